/*
 * Tests bracket matching, block indent and unindent, and mouse word selection with drag and drop.
 * Table rows go through checkCommandCase, which also undoes every step. The other tests drive an
 * Editor directly, setting caret and selection with setCaretAndSelection(caret, begin, end);
 * positions are {column, line} from 1.
 */
#include "tests/commands/CommandsFixture.h"

using namespace varlo;
using namespace varlo::test;

// Block indentation, brackets, and the mouse's word selection and drag and drop.

namespace {

// Ctrl+Shift+B moves the caret from a bracket onto its partner, across lines and over nested
// pairs, and leaves it in place when nothing closes the bracket.
const std::vector<CommandCase> kCases = {
    // Brackets.
    {"MatchBracketForward", {"(a[b]", "c)"}, {1, 1}, {K('B', SC)}, {"(a[b]", "c)"}, {2, 2}},
    {"MatchBracketBackward", {"<a<b>>"}, {6, 1}, {K('B', SC)}, {"<a<b>>"}, {1, 1}},
    {"MatchBracketUnmatched", {"(ab"}, {1, 1}, {K('B', SC)}, {"(ab"}, {1, 1}},
};

class BlockCases : public CommandTable {};

TEST_P(BlockCases, LinesAndCaret) {
    checkCommandCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Keys, BlockCases, ::testing::ValuesIn(kCases), commandCaseName);

TEST(CommandBlock, IndentAndUnindentWithUndo) {
    Editor e({"a", "\tb", "   c", "d"}, {1, 1});
    // Select lines 1-3 and into line 4 at column 1: line 4 is left out.
    e.model.setCaretAndSelection({1, 4}, {1, 1}, {1, 4});
    e.run(K('I', SC));
    EXPECT_EQ(e.lines(),
              (std::vector<std::string>{"        a", "        \tb", "           c", "d"}));
    EXPECT_TRUE(e.model.selectionAvailable());
    EXPECT_EQ(e.model.selectionBegin(), (Position{1, 1}));
    e.run(K('U', SC));
    EXPECT_EQ(e.lines(), (std::vector<std::string>{"a", "\tb", "   c", "d"}));
    // A second unindent removes the leading tab of the second line and the three blanks of the
    // third, each within one indent width.
    e.run(K('U', SC));
    EXPECT_EQ(e.lines(), (std::vector<std::string>{"a", "b", "c", "d"}));
    // Block steps never merge with their neighbours: one undo per command.
    e.model.undo();
    EXPECT_EQ(e.lines(), (std::vector<std::string>{"a", "\tb", "   c", "d"}));
    e.model.undo();
    EXPECT_EQ(e.lines(),
              (std::vector<std::string>{"        a", "        \tb", "           c", "d"}));
    // The third undo also restores the selection the first indent was made from.
    e.model.undo();
    EXPECT_EQ(e.lines(), (std::vector<std::string>{"a", "\tb", "   c", "d"}));
    EXPECT_EQ(e.model.selectionBegin(), (Position{1, 1}));
    EXPECT_EQ(e.model.selectionEnd(), (Position{1, 4}));
    e.model.redo();
    EXPECT_EQ(e.lines(),
              (std::vector<std::string>{"        a", "        \tb", "           c", "d"}));
}

TEST(CommandBlock, UnindentKeepsTheCaretAtTheMovingEnd) {
    Editor e({"  a", "  b", "c"});
    e.model.setCaretAndSelection({1, 3}, {1, 1}, {1, 3});
    e.run(K('U', SC));
    EXPECT_EQ(e.lines(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(e.model.caret(), (Position{1, 3}));
    EXPECT_EQ(e.model.blockEnd(), (Position{1, 3}));
    // Backwards: the moving end is the top one.
    Editor up({"  a", "  b", "c"});
    up.model.setCaretAndSelection({3, 1}, {3, 2}, {3, 1});
    up.run(K('U', SC));
    EXPECT_EQ(up.model.caret(), (Position{1, 1}));
    EXPECT_EQ(up.model.blockEnd(), up.model.caret());
}

TEST(CommandBlock, UnindentSpacesThenTabWithinLimit) {
    Editor e({"  \tx", "         y"}, {1, 1});
    e.model.setCaretAndSelection({3, 2}, {1, 1}, {3, 2});
    e.run(K('U', SC));
    // Unindent takes up to eight columns of leading blanks and tabs. Two blanks plus a tab to the
    // next stop make eight, leaving x. Nine blanks lose eight, leaving one blank before y.
    EXPECT_EQ(e.lines(), (std::vector<std::string>{"x", " y"}));
}

TEST(CommandBlock, IndentWithoutSelectionDoesNothing) {
    Editor e({"a"}, {1, 1});
    e.run(K('I', SC));
    EXPECT_EQ(e.lines(), std::vector<std::string>{"a"});
    // With no selection there is no change and no undo step.
    EXPECT_FALSE(e.model.canUndo());
}

TEST(CommandMouse, SelectWordAndDragDropMoveIsOneStep) {
    Editor e({"one two three"}, {1, 1});
    e.commands.selectWordAt({6, 1});
    EXPECT_EQ(e.model.selectedText(), "two");
    ASSERT_TRUE(e.commands.dragDrop({14, 1}, false));
    // Moving two to column 14, the end of the line, removes the word but not the blanks around it.
    // The dropped text stays selected, and one undo reverts the whole move.
    EXPECT_EQ(e.lines(), std::vector<std::string>{"one  threetwo"});
    EXPECT_EQ(e.model.selectedText(), "two");
    e.model.undo();
    EXPECT_EQ(e.lines(), std::vector<std::string>{"one two three"});
    // Dropping into the selection itself moves nothing; a copy duplicates.
    e.commands.selectWordAt({1, 1});
    EXPECT_FALSE(e.commands.dragDrop({2, 1}, false));
    ASSERT_TRUE(e.commands.dragDrop({1, 1}, true));
    EXPECT_EQ(e.lines(), std::vector<std::string>{"oneone two three"});
}

} // namespace
