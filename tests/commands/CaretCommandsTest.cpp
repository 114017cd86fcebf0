/*
 * Tests caret moves, bookmarks, shift-extended selection, paging and scrolling, and column
 * selection. Table rows run through checkCommandCase, so each row's moves must also leave an undo
 * history that restores the text exactly.
 */
#include "tests/commands/CommandsFixture.h"

using namespace varlo;
using namespace varlo::test;

// Caret moves, scrolling, bookmarks and selecting moves.

namespace {

// Positions are {column, line} from 1. The caret may stand past a line's end, where typing pads
// with blanks: "ab" plus two Rights and x becomes "ab  x". A first End stops after the last
// non-blank and a second goes to the true end. Ctrl+Right and Ctrl+Left cross line ends to the
// nearest word start or line end.
const std::vector<CommandCase> kCases = {
    // Caret moves.
    {"LeftStopsAtColumn1", {"a", "b"}, {1, 2}, {K(vk::Left)}, {"a", "b"}, {1, 2}},
    {"RightIntoFreeSpaceThenTypePads",
     {"ab"},
     {3, 1},
     {K(vk::Right), K(vk::Right), T("x")},
     {"ab  x"},
     {6, 1}},
    {"UpKeepsColumnPastEnd", {"a", "abcdef"}, {6, 2}, {K(vk::Up)}, {"a", "abcdef"}, {6, 1}},
    {"EndThenEndAgain", {"ab  "}, {1, 1}, {K(vk::End)}, {"ab  "}, {3, 1}},
    {"SecondEndGoesToTrueEnd", {"ab  "}, {1, 1}, {K(vk::End), K(vk::End)}, {"ab  "}, {5, 1}},
    {"HomeGoesToColumn1", {"  ab"}, {4, 1}, {K(vk::Home)}, {"  ab"}, {1, 1}},
    {"CtrlEndGoesToEndOfText", {"a", "bcd"}, {1, 1}, {K(vk::End, C)}, {"a", "bcd"}, {4, 2}},
    {"WordRight", {"foo bar", "baz"}, {1, 1}, {K(vk::Right, C)}, {"foo bar", "baz"}, {5, 1}},
    {"WordRightToLineEnd",
     {"foo bar", "baz"},
     {5, 1},
     {K(vk::Right, C)},
     {"foo bar", "baz"},
     {8, 1}},
    {"WordRightCrossesLine",
     {"foo bar", "  baz"},
     {8, 1},
     {K(vk::Right, C)},
     {"foo bar", "  baz"},
     {3, 2}},
    {"WordLeftCrossesLine",
     {"foo bar", "baz"},
     {1, 2},
     {K(vk::Left, C)},
     {"foo bar", "baz"},
     {8, 1}},
    {"WordLeftOverPunctuation",
     {"foo.bar"},
     {8, 1},
     {K(vk::Left, C), K(vk::Left, C)},
     {"foo.bar"},
     {1, 1}},
    {"CyrillicIsWord",
     {"\xEF\xF0\xE8 \xE2\xE5\xF2"},
     {1, 1},
     {K(vk::Right, C)},
     {"\xEF\xF0\xE8 \xE2\xE5\xF2"},
     {5, 1}},
    // Bookmarks.
    {"BookmarkSetAndGo",
     {"a", "b", "c"},
     {1, 3},
     {K('2', SC), K(vk::Up), K(vk::Up), K('2', C)},
     {"a", "b", "c"},
     {1, 3}},
};

class CaretCases : public CommandTable {};

TEST_P(CaretCases, LinesAndCaret) {
    checkCommandCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Keys, CaretCases, ::testing::ValuesIn(kCases), commandCaseName);

TEST(CommandSelection, ShiftMovesExtendFromAnchor) {
    Editor e({"abc", "def"}, {2, 1});
    e.run({K(vk::Right, S), K(vk::Down, S)});
    EXPECT_EQ(e.model.selectedText(), "bc\r\nde");
    e.run(K(vk::Left, S));
    EXPECT_EQ(e.model.selectedText(), "bc\r\nd");
    e.run(K(vk::Left));
    EXPECT_FALSE(e.model.selectionAvailable());
}

TEST(CommandView, PageAndScrollMoves) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 100; ++i)
        lines.push_back(std::to_string(i));
    Editor e(lines, {1, 1});
    e.commands.view.linesInWindow = 10;
    // With ten lines in the window, PageDown moves the caret and the top line by ten.
    // Ctrl+PageDown then goes to the window's last line, 11 + 10 - 1 = 20.
    e.run(K(vk::PageDown));
    EXPECT_EQ(e.model.caret().line, 11);
    EXPECT_EQ(e.commands.view.topLine, 11);
    e.run(K(vk::PageDown, C));
    EXPECT_EQ(e.model.caret().line, 20);
    e.run(K(vk::Down, C)); // the view scrolls; the caret stays while visible
    EXPECT_EQ(e.commands.view.topLine, 12);
    EXPECT_EQ(e.model.caret().line, 20);
    for (int i = 0; i < 10; ++i)
        e.run(K(vk::Down, C));
    EXPECT_EQ(e.commands.view.topLine, 22);
    EXPECT_EQ(e.model.caret().line, 22);
    e.run(K(vk::End, C)); // the view follows the caret
    EXPECT_EQ(e.commands.view.topLine, 91);
    e.run(K(vk::PageDown));
    EXPECT_EQ(e.model.caret().line, 100);
    EXPECT_EQ(e.commands.view.topLine, 91);
    e.run(K(vk::PageUp, C));
    EXPECT_EQ(e.model.caret().line, 91);
}

TEST(EditorCommandsSelection, AColumnSelectionGrowsUpThenSideways) {
    EditorModel model;
    EditorCommands commands(model);
    model.setText("abcd\r\nefgh");
    model.setCaretAndSelection({3, 2}, {3, 2}, {3, 2});
    commands.execute(ecColumnSelect);
    commands.execute(ecSelUp); // one line tall and no column wide: nothing selected yet
    EXPECT_FALSE(model.selectionAvailable());
    commands.execute(ecSelLeft);
    // Shift+Left widens the column to one character, column 2, on both lines, giving b and f
    // joined by CRLF.
    EXPECT_EQ(model.selectedText(), "b\r\nf");
}

} // namespace
