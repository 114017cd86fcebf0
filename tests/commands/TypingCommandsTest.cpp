/*
 * Tests typing, line breaks, Tab and Shift+Tab, Backspace and deletions, overwrite mode, undo
 * grouping and the clipboard through keys. Table rows go through checkCommandCase, which undoes
 * every step and expects the starting lines back. The undo tests check step boundaries, the caret
 * after undo, change notifications and the modified flag, including edits that pad free space with
 * blanks.
 */
#include "tests/commands/CommandsFixture.h"

#include <functional>

using namespace varlo;
using namespace varlo::test;

// Typing, line breaks, tabs, deletions, and the clipboard and undo through keys.

namespace {

// Positions are {column, line} from 1, with tab stops every eight columns: Tab at column 4 of xyz
// pads to column 9. Enter copies the indent as blanks, a tab becoming eight. Backspace in leading
// blanks steps back to the indent of the line above. Deleting past a line's end pads it before
// joining, so ab with the caret at column 4 and cd become "ab cd". Ctrl+Y on the last line empties
// it.
const std::vector<CommandCase> kCases = {
    // Tab: the smart width comes from the line above, else the next tab stop.
    {"TabFirstLineColumn1", {}, {1, 1}, {K(vk::Tab)}, {"        "}, {9, 1}},
    {"TabToWordAbove", {"abc  def", "ab"}, {3, 2}, {K(vk::Tab)}, {"abc  def", "ab   "}, {6, 2}},
    {"TabToStopWhenAboveIsShort", {"ab", "xyz"}, {4, 2}, {K(vk::Tab)}, {"ab", "xyz     "}, {9, 2}},
    {"TabReplacesSelection",
     {"abcdef"},
     {1, 1},
     {K(vk::Right, S), K(vk::Right, S), K(vk::Tab)},
     {"        cdef"},
     {9, 1}},
    // Shift+Tab: back to the word start above, else the previous tab stop; only blanks go.
    {"ShiftTabToWordAbove",
     {"  ab  cd", "        x"},
     {7, 2},
     {K(vk::Tab, S)},
     {"  ab  cd", "    x"},
     {3, 2}},
    {"ShiftTabToStop", {"          x"}, {11, 1}, {K(vk::Tab, S)}, {"        x"}, {9, 1}},
    {"ShiftTabKeepsWords",
     {"abcdefghij", "foo bar"},
     {8, 2},
     {K(vk::Tab, S)},
     {"abcdefghij", "foo bar"},
     {8, 2}},
    // Enter with auto-indent.
    {"EnterCopiesIndent", {"    x"}, {6, 1}, {K(vk::Return)}, {"    x", "    "}, {5, 2}},
    {"EnterPastEndDoesNotPad", {"ab"}, {6, 1}, {K(vk::Return)}, {"ab", ""}, {1, 2}},
    {"EnterSplitsWithIndent", {"  abcd"}, {5, 1}, {K(vk::Return)}, {"  ab", "  cd"}, {3, 2}},
    {"EnterSplitTabIndentAsSpaces",
     {"\tab"},
     {3, 1},
     {K(vk::Return)},
     {"\ta", "        b"},
     {9, 2}},
    {"EnterAtColumn1", {"abc"}, {1, 1}, {K(vk::Return)}, {"", "abc"}, {1, 2}},
    {"EnterOnEmptyLineIndents", {"    x", ""}, {1, 2}, {K(vk::Return)}, {"    x", "", ""}, {5, 3}},
    {"EnterInEmptyEditor", {}, {1, 1}, {K(vk::Return)}, {"", ""}, {1, 2}},
    {"CtrlMIsLineBreak", {"ab"}, {2, 1}, {K('M', C)}, {"a", "b"}, {1, 2}},
    {"InsertLineKeepsCaret", {"ab"}, {2, 1}, {K('N', C)}, {"a", "b"}, {2, 1}},
    // Backspace.
    {"BackspaceUnindents", {"  a", "    b"}, {5, 2}, {K(vk::Backspace)}, {"  a", "  b"}, {3, 2}},
    {"BackspaceUnindentsToColumn1", {"    b"}, {5, 1}, {K(vk::Backspace)}, {"b"}, {1, 1}},
    {"BackspaceOneChar", {"  ab"}, {5, 1}, {K(vk::Backspace)}, {"  a"}, {4, 1}},
    {"BackspaceJoinsLines", {"ab", "cd"}, {1, 2}, {K(vk::Backspace)}, {"abcd"}, {3, 1}},
    {"BackspaceAtStartOfText", {"ab"}, {1, 1}, {K(vk::Backspace)}, {"ab"}, {1, 1}},
    {"BackspacePastEndGoesToEnd", {"ab"}, {7, 1}, {K(vk::Backspace)}, {"ab"}, {3, 1}},
    {"BackspaceEmptyLineToIndent",
     {"    a", ""},
     {9, 2},
     {K(vk::Backspace)},
     {"    a", ""},
     {5, 2}},
    // Deletions.
    {"DeleteJoinsAndPads", {"ab", "cd"}, {4, 1}, {K(vk::Delete)}, {"ab cd"}, {4, 1}},
    {"DeleteChar", {"abc"}, {2, 1}, {K(vk::Delete)}, {"ac"}, {2, 1}},
    {"DeleteWordWithSpaces", {"foo bar baz"}, {5, 1}, {K('T', C)}, {"foo baz"}, {5, 1}},
    {"DeleteWordOnPunctuation", {"a.  b"}, {2, 1}, {K('T', C)}, {"ab"}, {2, 1}},
    {"DeleteWordAtLineEnd", {"ab", "   cd"}, {3, 1}, {K('T', C)}, {"abcd"}, {3, 1}},
    {"DeleteLastWord", {"foo bar"}, {8, 1}, {K(vk::Backspace, C)}, {"foo "}, {5, 1}},
    {"DeleteEOL", {"abcdef"}, {3, 1}, {K('Y', SC)}, {"ab"}, {3, 1}},
    {"DeleteLine", {"a", "b", "c"}, {1, 2}, {K('Y', C)}, {"a", "c"}, {1, 2}},
    {"DeleteLastLineEmptiesIt", {"a", "b"}, {2, 2}, {K('Y', C)}, {"a", ""}, {1, 2}},
    // Overwrite mode and control characters.
    {"OverwriteReplacesChar", {"abc"}, {1, 1}, {K(vk::Insert), T("XY")}, {"XYc"}, {3, 1}},
    {"OverwriteAtEndAppends", {"ab"}, {3, 1}, {K(vk::Insert), T("c")}, {"abc"}, {4, 1}},
    {"ControlCharsIgnored", {"ab"}, {1, 1}, {T("\x01\x7F")}, {"ab"}, {1, 1}},
};

class TypingCases : public CommandTable {};

TEST_P(TypingCases, LinesAndCaret) {
    checkCommandCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Keys, TypingCases, ::testing::ValuesIn(kCases), commandCaseName);

TEST(CommandUndo, TypedRunThenArrowThenTypedUndoesSeparately) {
    Editor e({});
    // The typed run abc is one undo step; the Left arrow closes it, so x starts another.
    e.run({T("abc"), K(vk::Left), T("x")});
    EXPECT_EQ(e.lines(), std::vector<std::string>{"abxc"});
    e.model.undo();
    EXPECT_EQ(e.lines(), std::vector<std::string>{"abc"});
    e.model.undo();
    EXPECT_EQ(e.lines(), std::vector<std::string>{}); // the text of no line it began with
    // Undoing back to the opening state clears the modified flag.
    EXPECT_FALSE(e.model.isModified());
    e.model.redo();
    e.model.redo();
    EXPECT_EQ(e.lines(), std::vector<std::string>{"abxc"});
}

TEST(CommandUndo, LineBreakUndoesAsOneStep) {
    Editor e({"    abcd"}, {7, 1});
    int changes = 0;
    const Subscription counting = e.model.subscribeEdits([&] { ++changes; });
    e.run(K(vk::Return));
    EXPECT_EQ(e.lines(), (std::vector<std::string>{"    ab", "    cd"}));
    // Splitting the line and adding the indent reach edit listeners as a single change.
    EXPECT_EQ(changes, 1);
    e.model.undo();
    EXPECT_EQ(e.lines(), std::vector<std::string>{"    abcd"});
    // The undo also puts the caret back at column 7.
    EXPECT_EQ(e.model.caret(), (Position{7, 1}));
    e.model.redo();
    EXPECT_EQ(e.lines(), (std::vector<std::string>{"    ab", "    cd"}));
}

TEST(CommandUndo, BackspaceUndoPutsCaretBack) {
    Editor e({"ab", "cd"}, {1, 2});
    e.run(K(vk::Backspace));
    e.model.undo();
    EXPECT_EQ(e.lines(), (std::vector<std::string>{"ab", "cd"}));
    // Undoing the join returns the caret to the start of the second line.
    EXPECT_EQ(e.model.caret(), (Position{1, 2}));
}

TEST(CommandUndo, DeleteWithPaddingUndoesWhole) {
    Editor e({"ab", "cd"}, {5, 1});
    // The caret at column 5 is two past the end of ab, so two blanks are padded before the join,
    // and one undo takes both back.
    e.run(K(vk::Delete));
    EXPECT_EQ(e.lines(), std::vector<std::string>{"ab  cd"});
    e.model.undo();
    EXPECT_EQ(e.lines(), (std::vector<std::string>{"ab", "cd"}));
}

// Edits that pad lines with blanks, or add lines, in free space: one undo gives back exactly
// the lines there were, and the modified flag agrees.
TEST(CommandUndo, FreeSpaceEditsUndoByteForByte) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        // Each edit must change the lines, so an edit that does nothing cannot pass the undo
        // checks.
        std::function<void(Editor&)> edit;
    };
    const Case cases[] = {
        {"typing",
         {"ab", "cd"},
         [](Editor& e) {
             e.model.setCaret({7, 1});
             e.run(T("x"));
         }},
        {"tab",
         {"ab"},
         [](Editor& e) {
             e.model.setCaret({5, 1});
             e.run(K(vk::Tab));
         }},
        {"columnPaste",
         {"abcdef", "a", "", "abc"},
         [](Editor& e) {
             e.clipboard.content =
                 EditorClipboard::Content{"XY\r\nZ\r\n\r\nW\r\nV", SelectionMode::smColumn};
             e.model.setCaret({4, 1});
             e.model.paste();
         }},
        {"columnSelectedText",
         {"abcdef", "ab"},
         [](Editor& e) {
             // In column mode with no selection, the three rows go down from column 5, past the
             // end of ab and past the last line.
             e.model.setSelectionMode(SelectionMode::smColumn);
             e.model.setCaret({5, 1});
             e.model.setSelectedText("1\r\n2\r\n3");
         }},
        {"dragDropPastTheEnd",
         {"abc", "de"},
         [](Editor& e) {
             e.model.setCaretAndSelection({3, 1}, {1, 1}, {3, 1});
             // The drop at column 6 lies past the end of de.
             e.commands.dragDrop({6, 2}, false);
         }},
        {"everyLineInLineMode",
         {"a", "", "b"},
         [](Editor& e) {
             e.model.setSelectionMode(SelectionMode::smLine);
             e.model.setCaretAndSelection({1, 3}, {1, 1}, {1, 3});
             // This removes every line, and one undo must bring them all back, the empty middle
             // line included.
             e.model.setSelectedText({});
         }},
        {"theOnlyLineInLineMode",
         {"abc"},
         [](Editor& e) {
             e.model.setSelectionMode(SelectionMode::smLine);
             e.model.setCaretAndSelection({1, 1}, {1, 1}, {2, 1});
             e.model.cut();
         }},
    };
    for (const Case& c : cases) {
        Editor e(c.lines);
        c.edit(e);
        const std::vector<std::string> edited = e.lines();
        EXPECT_NE(edited, c.lines) << c.name;
        e.model.undo();
        EXPECT_EQ(e.lines(), c.lines) << c.name;
        // A clear modified flag and no further undo show the edit was recorded as exactly one
        // step.
        EXPECT_FALSE(e.model.isModified()) << c.name;
        EXPECT_FALSE(e.model.canUndo()) << c.name;
        e.model.redo();
        // Redo must rebuild the edited lines, padding included.
        EXPECT_EQ(e.lines(), edited) << c.name;
    }
}

TEST(CommandSelection, CopyCutPasteThroughKeys) {
    Editor e({"abc"}, {1, 1});
    // Ctrl+C copies ab, End goes past c, and Ctrl+V pastes there.
    e.run({K(vk::Right, S), K(vk::Right, S), K('C', C), K(vk::End), K('V', C)});
    EXPECT_EQ(e.lines(), std::vector<std::string>{"abcab"});
    e.run({K(vk::Home), K(vk::Right, S), K('X', C)});
    EXPECT_EQ(e.lines(), std::vector<std::string>{"bcab"});
    ASSERT_TRUE(e.clipboard.content.has_value());
    // The cut replaces the copied ab on the clipboard with a.
    EXPECT_EQ(e.clipboard.content->text, "a");
}

} // namespace
