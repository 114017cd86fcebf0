/*
 * Tests the conversion between QString and single-byte Windows-1251 text. By default a character
 * the code page cannot hold becomes '?'. Unheld::Skip drops it instead, and toBytesExactly returns
 * nullopt. heldByCodePage is checked against the Skip output. pathForDocument throws a
 * runtime_error that names both the path and the code page.
 */
#include "editor/qtbridge/QtCp1251.h"
#include "editor/base/Cp1251.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace varlo;

namespace {

TEST(QtCp1251, EveryByteSurvivesTheTripThroughQString) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const QString text = fromBytes(all);
    // Each byte becomes exactly one QChar, so all 256 bytes give 256 characters and convert back
    // unchanged.
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(toBytes(text), all);
    EXPECT_EQ(toBytesExactly(text), all);
    EXPECT_EQ(fromBytes("Привет, мир"_w), QStringLiteral("Привет, мир"));
}

TEST(QtCp1251, CharactersTheCodePageCannotHold) {
    struct Row {
        QString text;
        std::string question;
        std::string skipped;
        std::optional<std::string> exactly;
    };
    // The first row is fully held, so all three outputs agree. An empty QString gives an empty
    // string, not nullopt.
    const Row rows[] = {
        {QStringLiteral("Ёж №5 €"), std::string("Ёж №5 €"_w), std::string("Ёж №5 €"_w),
         std::string("Ёж №5 €"_w)},
        {QStringLiteral("a\u56feb"), "a?b", "ab", std::nullopt},
        // A character outside the basic plane is one character, not two halves.
        {QStringLiteral("x\U0001F600y"), "x?y", "xy", std::nullopt},
        {QStringLiteral("\u56fe"), "?", "", std::nullopt},
        {QString(), "", "", std::string()},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(toBytes(r.text), r.question) << r.text.toStdString();
        EXPECT_EQ(toBytes(r.text, Unheld::Skip), r.skipped) << r.text.toStdString();
        EXPECT_EQ(toBytesExactly(r.text), r.exactly) << r.text.toStdString();
        // Character by character, the held ones are the ones that survive.
        QString held;
        // Iterating QChar splits the emoji into two UTF-16 halves; the Skip output "xy" requires
        // heldByCodePage to reject both halves.
        for (QChar c : r.text)
            if (heldByCodePage(c))
                held += c;
        EXPECT_EQ(toBytes(held), r.skipped) << r.text.toStdString();
    }
}

TEST(QtCp1251, APathThatNoDocumentCanHoldIsRefusedByName) {
    EXPECT_EQ(pathForDocument(QStringLiteral("/дом/a b.html")), std::string("/дом/a b.html"_w));
    // A try/catch is used instead of EXPECT_THROW so the exception message can be inspected.
    try {
        pathForDocument(QStringLiteral("/tmp/\u56fe.gif"));
        ADD_FAILURE() << "no refusal";
    } catch (const std::runtime_error& e) {
        const QString message = QString::fromUtf8(e.what());
        EXPECT_TRUE(message.contains(QStringLiteral("/tmp/\u56fe.gif")));
        EXPECT_TRUE(message.contains(QStringLiteral("Windows-1251")));
    }
}

} // namespace
