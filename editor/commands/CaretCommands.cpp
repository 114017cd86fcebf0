/*
 * Defines the caret-move table, whose functions map the current caret to a target position, and
 * the table of commands that scroll, select, copy, switch modes, handle bookmarks or ask for
 * context help. Both tables pair command codes with lambdas that call into EditorCommands and
 * model_. Page moves shift the view as well as the caret and rely on clampView to bring topLine
 * and leftChar back into range. scrollBy pulls the caret into the view, and ensureCaretVisible
 * moves the view to the caret. Word moves scan the current line with isWordChar and cross to a
 * neighbouring line only at a line edge.
 */
#include "editor/commands/EditorCommands.h"

#include "editor/commands/CommandText.h"

#include <algorithm>

// Caret moves, scrolling, bookmarks, the editing and selection modes, and the commands that only
// select or copy.

namespace varlo {

using namespace commandText;

std::span<const EditorCommands::CaretMove> EditorCommands::caretMoves() {
    static const CaretMove rows[] = {
        {ecLeft,
         [](EditorCommands&, Position c) {
             // Left stops at column 1 and does not wrap to the previous line.
             return Position{std::max(1, c.column - 1), c.line};
         }},
        {ecRight,
         [](EditorCommands&, Position c) {
             // Right may pass the line's end, up to one column past kMaxScrollWidth.
             return Position{std::min(kMaxScrollWidth + 1, c.column + 1), c.line};
         }},
        {ecUp,
         [](EditorCommands&, Position c) {
             return Position{c.column, std::max(1, c.line - 1)};
         }},
        {ecDown,
         [](EditorCommands& e, Position c) {
             return Position{c.column, std::min(e.lastLine(), c.line + 1)};
         }},
        {ecWordLeft, [](EditorCommands& e, Position c) { return e.wordStartBefore(c); }},
        {ecWordRight, [](EditorCommands& e, Position c) { return e.wordStartAfter(c); }},
        {ecLineStart,
         [](EditorCommands&, Position c) {
             return Position{1, c.line};
         }},
        {ecLineEnd,
         [](EditorCommands& e, Position c) {
             return Position{e.lineEndColumn(c), c.line};
         }},
        {ecPageUp,
         [](EditorCommands& e, Position c) {
             // The caret and the view both move by a window's height. topLine may drop below 1
             // until clampView restores it.
             const Position to{c.column, std::max(1, c.line - e.view.linesInWindow)};
             e.view.topLine -= e.view.linesInWindow;
             e.clampView();
             return to;
         }},
        {ecPageDown,
         [](EditorCommands& e, Position c) {
             const Position to{c.column, std::min(e.lastLine(), c.line + e.view.linesInWindow)};
             e.view.topLine += e.view.linesInWindow;
             e.clampView();
             return to;
         }},
        {ecPageLeft,
         [](EditorCommands& e, Position c) {
             const Position to{std::max(1, c.column - e.view.charsInWindow), c.line};
             e.view.leftChar -= e.view.charsInWindow;
             e.clampView();
             return to;
         }},
        {ecPageRight,
         [](EditorCommands& e, Position c) {
             const Position to{std::min(kMaxScrollWidth + 1, c.column + e.view.charsInWindow),
                               c.line};
             e.view.leftChar += e.view.charsInWindow;
             e.clampView();
             return to;
         }},
        {ecPageTop,
         [](EditorCommands& e, Position c) {
             // Page top is the view's first line, capped at the last line.
             return Position{c.column, std::min(e.lastLine(), e.view.topLine)};
         }},
        {ecPageBottom,
         [](EditorCommands& e, Position c) {
             return Position{c.column,
                             std::min(e.lastLine(), e.view.topLine + e.view.linesInWindow - 1)};
         }},
        {ecEditorTop,
         [](EditorCommands&, Position) {
             return Position{1, 1};
         }},
        {ecEditorBottom,
         [](EditorCommands& e, Position) {
             // lineLength is indexed from zero, hence lastLine() - 1. The caret goes just after
             // that line's last character.
             return Position{e.model_.lineLength(e.lastLine() - 1) + 1, e.lastLine()};
         }},
    };
    return rows;
}

std::span<const EditorCommands::CommandRow> EditorCommands::viewCommands() {
    static const CommandRow rows[] = {
        {ecSelWord,
         [](EditorCommands& e, EditorCommand, char) { e.selectWordAt(e.model_.caret()); }},
        {ecSelectAll, [](EditorCommands& e, EditorCommand, char) { e.model_.selectAll(); }},
        {ecCopy, [](EditorCommands& e, EditorCommand, char) { e.model_.copy(); }},
        {ecScrollUp, [](EditorCommands& e, EditorCommand, char) { e.scrollBy(-1); }},
        {ecScrollDown, [](EditorCommands& e, EditorCommand, char) { e.scrollBy(1); }},
        {ecScrollLeft,
         [](EditorCommands& e, EditorCommand, char) {
             --e.view.leftChar;
             e.clampView();
         }},
        {ecScrollRight,
         [](EditorCommands& e, EditorCommand, char) {
             ++e.view.leftChar;
             e.clampView();
         }},
        {ecInsertMode,
         [](EditorCommands& e, EditorCommand, char) { e.model_.setInsertMode(true); }},
        {ecOverwriteMode,
         [](EditorCommands& e, EditorCommand, char) { e.model_.setInsertMode(false); }},
        {ecToggleMode, [](EditorCommands& e, EditorCommand,
                          char) { e.model_.setInsertMode(!e.model_.insertMode()); }},
        {ecNormalSelect, [](EditorCommands& e, EditorCommand,
                            char) { e.model_.setSelectionMode(SelectionMode::smNormal); }},
        {ecColumnSelect, [](EditorCommands& e, EditorCommand,
                            char) { e.model_.setSelectionMode(SelectionMode::smColumn); }},
        {ecLineSelect, [](EditorCommands& e, EditorCommand,
                          char) { e.model_.setSelectionMode(SelectionMode::smLine); }},
        {ecGotoMarker0,
         [](EditorCommands& e, EditorCommand command, char) {
             // The marker number is the command's offset from the first marker code, so the third
             // goto command opens marker 2.
             e.gotoMarker(command - ecGotoMarker0);
         },
         10},
        {ecSetMarker0,
         [](EditorCommands& e, EditorCommand command, char) {
             e.setMarker(command - ecSetMarker0);
         },
         10},
        {ecContextHelp,
         [](EditorCommands& e, EditorCommand, char) {
             // Context help does nothing unless a callback is set.
             if (e.onContextHelp)
                 e.onContextHelp();
         }},
    };
    return rows;
}

// The End key: with eoEnhanceEndKey it stops after the last non-blank character first, then goes
// on to the true end of the line.
int EditorCommands::lineEndColumn(Position c) const {
    const std::string s = lineOf(c.line);
    int k = static_cast<int>(s.size());
    const int trueEnd = k + 1;
    if (!(model_.options & eoEnhanceEndKey))
        return trueEnd;
    while (k > 0 && isBlank(s[static_cast<std::size_t>(k - 1)]))
        --k;
    // With the option on, "ab  " from column 1 goes to column 3, and a second press there goes to
    // the true end, column 5.
    return c.column == k + 1 ? trueEnd : k + 1;
}

void EditorCommands::gotoXY(Position p, bool select) {
    // A mouse placement: no group break.
    if (select) {
        // Extending keeps the existing anchor and moves only the selection's moving end.
        const Position anchor = selectionAnchor();
        model_.setCaretAndSelection(p, anchor, p);
    } else {
        model_.setCaretAndSelection(p, p, p);
    }
}

Position EditorCommands::wordStartAfter(Position p) const {
    std::string s = lineOf(p.line);
    int len = static_cast<int>(s.size());
    int i = p.column - 1;
    int line = p.line;
    // At or past the line end, the move goes to the start of the next line and then skips non-word
    // characters there. On the last line the position stays put.
    if (i >= len) {
        if (line >= model_.lineCount())
            return p;
        ++line;
        s = lineOf(line);
        len = static_cast<int>(s.size());
        i = 0;
    } else {
        // Inside a line, the rest of the current word is skipped, then the gap: "foo  bar" from
        // column 2 lands on column 6.
        while (i < len && isWordChar(static_cast<unsigned char>(s[static_cast<std::size_t>(i)])))
            ++i;
    }
    while (i < len && !isWordChar(static_cast<unsigned char>(s[static_cast<std::size_t>(i)])))
        ++i;
    return {i + 1, line};
}

Position EditorCommands::wordStartBefore(Position p) const {
    const std::string s = lineOf(p.line);
    // A column beyond the line's text is treated as the line's end.
    int i = std::min(p.column - 1, static_cast<int>(s.size()));
    if (i == 0) {
        if (p.line <= 1)
            return {1, 1};
        // At a line start, the caret goes to the end of the previous line; lineLength takes the
        // zero-based index.
        return {model_.lineLength(p.line - 2) + 1, p.line - 1};
    }
    auto word = [&](int k) {
        return isWordChar(static_cast<unsigned char>(s[static_cast<std::size_t>(k)]));
    };
    // Gaps are skipped back first, then the word: "foo  bar" from column 9 lands on column 6.
    while (i > 0 && !word(i - 1))
        --i;
    while (i > 0 && word(i - 1))
        --i;
    return {i + 1, p.line};
}

void EditorCommands::clampView() {
    const int count = std::max(1, model_.lineCount());
    view.linesInWindow = std::max(1, view.linesInWindow);
    view.charsInWindow = std::max(1, view.charsInWindow);
    // The top line is capped so the last page stays full: 100 lines with a 30-line window allow
    // top lines up to 71.
    const int maxTop = std::max(1, count - view.linesInWindow + 1);
    view.topLine = std::clamp(view.topLine, 1, maxTop);
    view.leftChar = std::clamp(view.leftChar, 1, kMaxScrollWidth);
}

void EditorCommands::ensureCaretVisible() {
    const Position c = model_.caret();
    // The view scrolls only as far as needed to bring the caret's line and display column into the
    // window.
    if (c.line < view.topLine)
        view.topLine = c.line;
    else if (c.line > view.topLine + view.linesInWindow - 1)
        view.topLine = c.line - view.linesInWindow + 1;
    const int x = model_.displayColumn(c.line, c.column);
    if (x < view.leftChar)
        view.leftChar = x;
    else if (x > view.leftChar + view.charsInWindow - 1)
        view.leftChar = x - view.charsInWindow + 1;
    clampView();
}

void EditorCommands::scrollBy(int lines) {
    view.topLine += lines;
    clampView();
    Position c = model_.caret();
    const int last = view.topLine + view.linesInWindow - 1;
    const Position before = c;
    c.line = std::clamp(c.line, view.topLine, std::max(view.topLine, last));
    c.line = std::min(c.line, std::max(1, model_.lineCount()));
    if (!(c == before))
        moveCaret(c, false);
}

void EditorCommands::setMarker(int n) {
    const Position c = model_.caret();
    const auto mark = model_.bookmark(n);
    // Setting a marker on the line it already marks clears it; otherwise the marker is set to, or
    // moved to, the caret.
    if (mark && mark->line == c.line)
        model_.setBookmark(n, std::nullopt);
    else
        model_.setBookmark(n, c);
}

void EditorCommands::gotoMarker(int n) {
    // An unset marker leaves the caret where it is.
    if (const auto mark = model_.bookmark(n))
        moveCaret(*mark, false);
}

} // namespace varlo
