/*
 * Tests the behaviour every highlighter shares, through a small line-token subclass. Attributes
 * are kept sorted by display name, and a repeated name is refused. A new attribute starts blank.
 * Listeners registered with subscribeChanges hear each real change to an attribute or to enabled.
 * The Subscription handle controls how long a listener stays registered. The tests also check the
 * default identifier and word-break character sets.
 */
#include "editor/highlight/TSynCustomHighlighter.h"
#include "tests/support/LineTokenHighlighter.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace varlo;

namespace {

using PlainHighlighter = test::LineTokenHighlighter;

// Returns the names in the order attributes() yields them, so a single vector comparison checks
// the sort.
std::vector<std::string> displayNames(const TSynCustomHighlighter& h) {
    std::vector<std::string> names;
    for (const auto* a : h.attributes())
        names.push_back(a->displayName());
    return names;
}

TEST(TSynCustomHighlighter, KeepsAttributesSortedByDisplayNameWhateverTheOrderOfCreation) {
    PlainHighlighter h;
    for (const char* name : {"Symbol", "Comment", "value", "Reserved Word", "Escape Ampersand"})
        h.add(name);
    EXPECT_EQ(displayNames(h), (std::vector<std::string>{"Comment", "Escape Ampersand",
                                                         "Reserved Word", "Symbol", "value"}));
    ASSERT_NE(h.attribute("Reserved Word"), nullptr);
    EXPECT_EQ(h.attribute("Reserved Word")->displayName(), "Reserved Word");
    EXPECT_EQ(h.attribute("Missing"), nullptr);
}

TEST(TSynCustomHighlighter, RejectsADuplicateDisplayNameAndKeepsTheFirst) {
    PlainHighlighter h;
    TSynHighlighterAttributes* first = h.add("Comment");
    // The name check ignores case, so "COMMENT" is refused just as "Comment" is; both throw, and
    // the checks below show the list still holds only the first pointer.
    EXPECT_THROW(h.add("Comment"), std::logic_error);
    EXPECT_THROW(h.add("COMMENT"), std::logic_error);
    ASSERT_EQ(h.attributes().size(), 1u);
    EXPECT_EQ(h.attributes()[0], first);
}

TEST(TSynCustomHighlighter, NewAttributeHasNoColoursAndNoStyle) {
    PlainHighlighter h;
    const auto* a = h.add("Text");
    EXPECT_EQ(a->foreground(), clNone);
    EXPECT_EQ(a->background(), clNone);
    EXPECT_EQ(a->style(), 0);
}

// Each of the three setters makes a real change, so both counters reach 3. Setting the same colour
// again adds nothing. Switching enabled off twice notifies only once, so first goes to 4. After
// two.reset() only the first listener keeps counting.
TEST(TSynCustomHighlighter, TellsEveryListenerOfEachRealChangeOfAnAttributeOrOfEnabled) {
    PlainHighlighter h;
    TSynHighlighterAttributes* a = h.add("Text");
    int first = 0;
    int second = 0;
    const Subscription one = h.subscribeChanges([&] { ++first; });
    Subscription two = h.subscribeChanges([&] { ++second; });

    a->setForeground(clRed);
    a->setBackground(clYellow);
    a->setStyle(fsBold | fsItalic);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 3);

    a->setForeground(clRed); // no change, no repaint
    EXPECT_EQ(first, 3);

    EXPECT_TRUE(h.enabled());
    h.setEnabled(false);
    EXPECT_FALSE(h.enabled());
    h.setEnabled(false);
    EXPECT_EQ(first, 4);

    two.reset();
    a->setStyle(0);
    EXPECT_EQ(first, 5);
    EXPECT_EQ(second, 4);
}

TEST(TSynCustomHighlighter, ListenerMayRemoveItselfWhileBeingTold) {
    PlainHighlighter h;
    TSynHighlighterAttributes* a = h.add("Text");
    int calls = 0;
    Subscription self;
    // The listener resets its own handle from inside the callback, so the second change reaches
    // nobody and the registry ends up empty.
    self = h.subscribeChanges([&] {
        ++calls;
        self.reset();
    });
    a->setForeground(clRed);
    a->setForeground(clBlue);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(h.listenerCount(), 0u);
}

// A handle detaches on destruction, and may outlive the highlighter.
TEST(TSynCustomHighlighter, ASubscriptionDetachesWhenItGoesAndMayOutliveTheHighlighter) {
    // The highlighter is on the heap so that h.reset() can destroy it while the moved handle still
    // lives.
    auto h = std::make_unique<PlainHighlighter>();
    TSynHighlighterAttributes* a = h->add("Text");
    int calls = 0;
    {
        const Subscription s = h->subscribeChanges([&] { ++calls; });
        EXPECT_EQ(h->listenerCount(), 1u);
        a->setForeground(clRed);
    }
    EXPECT_EQ(h->listenerCount(), 0u);
    a->setForeground(clBlue);
    EXPECT_EQ(calls, 1);
    Subscription late = h->subscribeChanges([&] { ++calls; });
    // Moving the handle carries the one registration along, so the count stays at 1.
    Subscription moved = std::move(late);
    EXPECT_EQ(h->listenerCount(), 1u);
    h.reset();
    // Once the highlighter is gone the handle reports inactive, and resetting it afterwards is
    // still allowed.
    EXPECT_FALSE(moved.active());
    moved.reset();
}

TEST(TSynCustomHighlighter, DefaultIdentifierAndWordBreakCharacters) {
    PlainHighlighter h;
    // By default every byte from 33 up is an identifier character, so space and the control bytes
    // are not.
    for (int c = 0; c < 256; ++c)
        EXPECT_EQ(h.isIdentChar(static_cast<unsigned char>(c)), c >= 33) << c;
    std::string breaks;
    for (int c = 0; c < 256; ++c)
        if (h.isWordBreakChar(static_cast<unsigned char>(c)))
            breaks += static_cast<char>(c);
    // The loop walks the bytes in ascending order, so the word-break set comes out in byte order.
    EXPECT_EQ(breaks, "!\"'()*+,-./:;=?[\\]^{|}");
}

} // namespace
