/*
 * Carries out typing, line breaks, tabs and the deletions, while clearing, undo, redo, cut and
 * paste go straight to the model. Each handler reads the caret and its line and works out a range
 * or a text. It then edits through setSelectedText(), through insertText() with its own record, or
 * through removeRecorded(). Edits of several steps hold an UndoBlock so that they undo together.
 * The auto-indent, smart-tab, tabs-to-spaces and smart-delete options choose among the cases.
 */
#include "editor/commands/EditorCommands.h"

#include "editor/commands/CommandText.h"

#include <algorithm>

// Typing, line breaks, tabs, the deletions, and the clipboard and undo commands that edit.

namespace varlo {

using namespace commandText;

std::span<const EditorCommands::CommandRow> EditorCommands::typingCommands() {
    static const CommandRow rows[] = {
        {ecChar, [](EditorCommands& e, EditorCommand, char ch) { e.typeChar(ch); }},
        {ecLineBreak, [](EditorCommands& e, EditorCommand, char) { e.lineBreak(true); }},
        {ecInsertLine, [](EditorCommands& e, EditorCommand, char) { e.lineBreak(false); }},
        {ecTab, [](EditorCommands& e, EditorCommand, char) { e.tab(); }},
        {ecShiftTab, [](EditorCommands& e, EditorCommand, char) { e.shiftTab(); }},
        {ecDeleteLastChar, [](EditorCommands& e, EditorCommand, char) { e.deleteLastChar(); }},
        {ecDeleteChar, [](EditorCommands& e, EditorCommand, char) { e.deleteChar(); }},
        {ecDeleteWord, [](EditorCommands& e, EditorCommand, char) { e.deleteWord(); }},
        {ecDeleteLastWord, [](EditorCommands& e, EditorCommand, char) { e.deleteLastWord(); }},
        {ecDeleteBOL, [](EditorCommands& e, EditorCommand, char) { e.deleteToLineStart(); }},
        {ecDeleteEOL, [](EditorCommands& e, EditorCommand, char) { e.deleteToLineEnd(); }},
        {ecDeleteLine, [](EditorCommands& e, EditorCommand, char) { e.deleteLine(); }},
        {ecClearAll, [](EditorCommands& e, EditorCommand, char) { e.model_.clearAll(); }},
        {ecUndo, [](EditorCommands& e, EditorCommand, char) { e.model_.undo(); }},
        {ecRedo, [](EditorCommands& e, EditorCommand, char) { e.model_.redo(); }},
        {ecCut, [](EditorCommands& e, EditorCommand, char) { e.model_.cut(); }},
        {ecPaste, [](EditorCommands& e, EditorCommand, char) { e.model_.paste(); }},
    };
    return rows;
}

void EditorCommands::typeChar(char ch) {
    const auto u = static_cast<unsigned char>(ch);
    // Control characters and DEL are not typed.
    if (u < 32 || u == 127)
        return;
    // Overwrite mode selects the character under the caret so that typing replaces it: on "abcd"
    // with the caret at column 3, 'x' gives "abxd". At or past the line end the character is
    // inserted instead.
    if (!model_.insertMode() && !model_.selectionAvailable()) {
        const Position c = model_.caret();
        if (c.column <= model_.lineLength(c.line - 1))
            model_.setCaretAndSelection({c.column + 1, c.line}, c, {c.column + 1, c.line});
    }
    model_.setSelectedText(std::string_view(&ch, 1));
}

void EditorCommands::lineBreak(bool moveCaretDown) {
    // One undo block covers the deletion of the selection and the break; the caret is read after
    // the deletion.
    UndoBlock block(model_);
    deleteSelectionRecorded();
    const Position c = model_.caret();
    const bool autoIndent = model_.options & eoAutoIndent;
    Position at{1, 1};
    std::string text = "\r\n";
    Position caretAfter{1, 2};
    // With no line at all the defaults apply: insertText creates a line, the break adds a second,
    // and the caret goes to the second.
    if (model_.lineCount() > 0) {
        const std::string s = lineOf(c.line);
        const int len = static_cast<int>(s.size());
        // On an empty line the break goes at column 1. With auto-indent the caret lands in free
        // space at the indent width of the nearest non-empty line above, and no blanks are
        // inserted.
        if (len == 0) {
            at = {1, c.line};
            int column = 1;
            if (autoIndent) {
                for (int l = c.line - 2; l >= 0; --l) {
                    if (model_.lineLength(l) > 0) {
                        column = indentWidth(l) + 1;
                        break;
                    }
                }
            }
            caretAfter = {column, c.line + 1};
        } else if (c.column > len) {
            at = {len + 1, c.line};
            const int lead = autoIndent ? leadingBlanks(c.line - 1) : 0;
            text += s.substr(0, static_cast<std::size_t>(lead));
            caretAfter = {lead + 1, c.line + 1};
        } else if (c.column == 1) {
            at = {1, c.line};
            caretAfter = {1, c.line + 1};
        } else {
            // Inside the text only the blanks before the caret count, turned into spaces of equal
            // width. Two spaces and a tab before "foo", with tab width 4 and the split before f,
            // give 4 spaces and caret column 5.
            at = c;
            int width = 0;
            if (autoIndent) {
                const int tw = model_.tabWidth();
                for (int i = 0; i < c.column - 1 && isBlank(s[static_cast<std::size_t>(i)]); ++i)
                    width = s[static_cast<std::size_t>(i)] == '\t' ? width + tw - width % tw
                                                                   : width + 1;
            }
            text += spaces(width);
            caretAfter = {width + 1, c.line + 1};
        }
    }
    const Position end = model_.insertText(at, text, SelectionMode::smNormal);
    model_.undoList().addChange(UndoKind::LineBreak, at, end, {}, SelectionMode::smNormal);
    // ecInsertLine keeps the caret at its old position.
    const Position caret = moveCaretDown ? caretAfter : c;
    model_.setCaretAndSelection(caret, caret, caret);
}

void EditorCommands::tab() {
    UndoBlock block(model_);
    const Position c = model_.caret();
    int width = 0;
    // With smart tabs, the width reaches the next word start in the nearest line above that
    // reaches the caret column. Above "int  value", from column 1, the width is 5.
    if (model_.options & eoSmartTabs) {
        for (int l = c.line - 2; l >= 0; --l) {
            const std::string s = model_.line(l);
            const int len = static_cast<int>(s.size());
            if (len < c.column)
                continue;
            int i = c.column - 1;
            while (i < len && !isBlank(s[static_cast<std::size_t>(i)]))
                ++i;
            while (i < len && isBlank(s[static_cast<std::size_t>(i)]))
                ++i;
            width = i - (c.column - 1);
            break;
        }
    }
    // The plain width below uses the caret that the deletion leaves.
    deleteSelectionRecorded();
    const int tw = model_.tabWidth();
    // With tab width 4, column 6 gives 3, reaching the stop at column 9.
    if (width == 0)
        width = tw - (model_.caret().column - 1) % tw;
    // Otherwise one tab character is typed.
    if (model_.options & eoTabsToSpaces)
        model_.setSelectedText(spaces(width));
    else
        model_.setSelectedText("\t");
}

void EditorCommands::shiftTab() {
    const Position c = model_.caret();
    if (c.column <= 1)
        return;
    const std::string s = lineOf(c.line);
    const int len = static_cast<int>(s.size());
    int target = 0;
    // With smart tabs, the target is the start of the word at or before the column left of the
    // caret, in the nearest line above that is long enough. Above "if  (x)" with the caret at
    // column 6, the target is 5, the '('.
    if (model_.options & eoSmartTabs) {
        for (int l = c.line - 2; l >= 0; --l) {
            const std::string above = model_.line(l);
            if (static_cast<int>(above.size()) < c.column - 1)
                continue;
            int k = c.column - 1; // 1-based column being looked at
            while (k >= 1 && above[static_cast<std::size_t>(k - 1)] == ' ')
                --k;
            while (k >= 1 && above[static_cast<std::size_t>(k - 1)] != ' ')
                --k;
            target = k + 1;
            break;
        }
    }
    if (target == 0) {
        const int tw = model_.tabWidth();
        // This is the stop before the caret: with tab width 4, column 7 gives 5 and column 5 gives
        // 1. In free space the caret goes to the stop; after a tab only the tab goes; otherwise
        // spaces are taken back down to the stop.
        const int stop = tw * ((c.column - 2) / tw) + 1;
        if (len < c.column - 1) {
            target = stop;
        } else if (s[static_cast<std::size_t>(c.column - 2)] == '\t') {
            target = c.column - 1;
        } else {
            target = c.column;
            while (target > stop && s[static_cast<std::size_t>(target - 2)] == ' ')
                --target;
        }
    }
    if (target >= c.column)
        return;
    // Shift+Tab takes back indentation only: it never deletes the characters of a word, so the
    // target stops after the last non-blank character before the caret.
    int k = std::min(c.column - 1, len);
    while (k > 0 && isBlank(s[static_cast<std::size_t>(k - 1)]))
        --k;
    target = std::max(target, k + 1);
    if (target >= c.column)
        return;
    const Position begin{target, c.line};
    // Free space is crossed, not removed: on "ab" with the caret at column 9 and tab width 4,
    // begin 5 lies after end 3, so the caret only moves.
    const Position end{std::min(c.column, len + 1), c.line};
    if (begin < end) {
        removeRecorded(UndoKind::DeleteBackward, begin, end, begin);
    } else {
        model_.setCaretAndSelection(begin, begin, begin);
    }
}

void EditorCommands::deleteLastChar() {
    if (model_.selectionAvailable()) {
        deleteSelectionRecorded();
        return;
    }
    const Position c = model_.caret();
    if (model_.lineCount() == 0)
        return;
    const std::string s = lineOf(c.line);
    const int len = static_cast<int>(s.size());
    const bool smart = model_.options & eoSmartTabDelete;
    // The column to which smart deletion goes back: the indentation of the nearest line above
    // that is indented less than `than` columns.
    auto smallerIndent = [&](int than) {
        // Leading blanks are counted as characters; when no such line exists the result is column
        // 1.
        for (int l = c.line - 2; l >= 0; --l) {
            if (model_.lineLength(l) == 0)
                continue;
            const int lead = leadingBlanks(l);
            if (lead < than)
                return lead + 1;
        }
        return 1;
    };
    // With the caret in free space nothing is deleted. The caret moves to the end of a non-empty
    // line. On an empty line it moves one column left, or with smart delete to a smaller indent
    // above.
    if (c.column > len + 1) {
        int column = len + 1;
        if (len == 0)
            column = smart ? smallerIndent(c.column - 1) : c.column - 1;
        const Position to{column, c.line};
        model_.setCaretAndSelection(to, to, to);
        return;
    }
    if (c.column == 1) {
        if (c.line > 1) {
            const Position joint{model_.lineLength(c.line - 2) + 1, c.line - 1};
            removeRecorded(UndoKind::DeleteBackward, joint, c, joint);
        }
        return;
    }
    const int lead = leadingBlanks(c.line - 1);
    // Eight blanks with the caret at column 9, under a line indented four: smart delete goes back
    // to column 5, removing four blanks.
    if (smart && lead == c.column - 1) {
        const Position to{smallerIndent(lead), c.line};
        removeRecorded(UndoKind::DeleteBackward, to, c, to);
        return;
    }
    const Position prev{c.column - 1, c.line};
    removeRecorded(UndoKind::DeleteBackward, prev, c, prev);
}

void EditorCommands::padToCaretRecorded(Position c, int len) {
    // Line length 3, caret column 7: three spaces go in at column 4, ending at column 7.
    if (c.column <= len + 1)
        return;
    const Position lineEnd{len + 1, c.line};
    const Position padded =
        model_.insertText(lineEnd, spaces(c.column - 1 - len), SelectionMode::smNormal);
    model_.undoList().addChange(UndoKind::Insert, lineEnd, padded, {}, SelectionMode::smNormal);
}

void EditorCommands::deleteChar() {
    if (model_.selectionAvailable()) {
        deleteSelectionRecorded();
        return;
    }
    const Position c = model_.caret();
    const int len = model_.lineLength(c.line - 1);
    if (c.column <= len) {
        removeRecorded(UndoKind::DeleteForward, c, {c.column + 1, c.line}, c);
        return;
    }
    // The last line has no break after it to remove.
    if (c.line >= model_.lineCount())
        return;
    // Padding first keeps the joined text at the caret's column; the padding and the join undo as
    // one step.
    UndoBlock block(model_);
    padToCaretRecorded(c, len);
    removeRecorded(UndoKind::DeleteForward, c, {1, c.line + 1}, c);
}

void EditorCommands::deleteWord() {
    const Position c = model_.caret();
    const std::string s = lineOf(c.line);
    const int len = static_cast<int>(s.size());
    // At or past the end, the next line joins at the caret without its leading spaces; tabs stay.
    if (c.column > len) {
        if (c.line >= model_.lineCount())
            return;
        UndoBlock block(model_);
        padToCaretRecorded(c, len);
        const std::string next = lineOf(c.line + 1);
        int lead = 0;
        while (lead < static_cast<int>(next.size()) && next[static_cast<std::size_t>(lead)] == ' ')
            ++lead;
        removeRecorded(UndoKind::DeleteForward, c, {lead + 1, c.line + 1}, c);
        return;
    }
    // Removes a run of word characters, or else one other character, then the spaces after it:
    // "foo  bar" from column 1 loses "foo  ".
    int i = c.column - 1;
    if (isWordChar(static_cast<unsigned char>(s[static_cast<std::size_t>(i)]))) {
        while (i < len && isWordChar(static_cast<unsigned char>(s[static_cast<std::size_t>(i)])))
            ++i;
    } else {
        ++i;
    }
    while (i < len && s[static_cast<std::size_t>(i)] == ' ')
        ++i;
    removeRecorded(UndoKind::DeleteForward, c, {i + 1, c.line}, c);
}

void EditorCommands::deleteLastWord() {
    const Position c = model_.caret();
    const Position from = wordStartBefore(c);
    Position to = c;
    // Only real characters up to the line end are removed; when none lie between, the caret just
    // moves.
    to.column = std::min(to.column, model_.lineLength(c.line - 1) + 1);
    if (from < to)
        removeRecorded(UndoKind::DeleteBackward, from, to, from);
    else
        model_.setCaretAndSelection(from, from, from);
}

void EditorCommands::deleteToLineStart() {
    const Position c = model_.caret();
    // Removes from column 1 to the caret, or the whole text of the line when the caret is past its
    // end.
    const Position to{std::min(c.column, model_.lineLength(c.line - 1) + 1), c.line};
    removeRecorded(UndoKind::DeleteBackward, {1, c.line}, to, {1, c.line});
}

void EditorCommands::deleteToLineEnd() {
    const Position c = model_.caret();
    const int len = model_.lineLength(c.line - 1);
    if (c.column <= len)
        removeRecorded(UndoKind::DeleteForward, c, {len + 1, c.line}, c);
}

void EditorCommands::deleteLine() {
    const Position c = model_.caret();
    const int count = model_.lineCount();
    if (count == 0)
        return;
    const Position home{1, c.line};
    // A line with a line after it is removed together with its break. The last line is emptied but
    // kept. An empty last line only sends the caret home.
    if (c.line < count) {
        removeRecorded(UndoKind::DeleteForward, home, {1, c.line + 1}, home);
    } else if (model_.lineLength(c.line - 1) > 0) {
        removeRecorded(UndoKind::DeleteForward, home, {model_.lineLength(c.line - 1) + 1, c.line},
                       home);
    } else {
        model_.setCaretAndSelection(home, home, home);
    }
}

} // namespace varlo
