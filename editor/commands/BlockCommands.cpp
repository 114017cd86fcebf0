/*
 * Implements the editor commands that work on selected lines or text through model_: indenting and
 * unindenting lines, case conversion through a code-page table, bracket matching across lines,
 * word selection at a position, and moving or copying the selection by drag and drop.
 * blockCommands() maps command codes to these methods and sends every case command to changeCase.
 * Each edit runs inside an UndoBlock. Indent and unindent first record the selection as it was,
 * then record one column-block change for all the lines. The caret and selection are set last,
 * from positions captured before the text changed.
 */
#include "editor/commands/EditorCommands.h"

#include "editor/base/Cp1251.h"
#include "editor/commands/CommandText.h"

#include <algorithm>
#include <array>

// Block indentation, case changes, bracket matching, and the mouse's word selection and drag and
// drop.

namespace varlo {

using namespace commandText;

namespace {

// Upper case of every byte value: the inverse of the code page's lower-case table.
const std::array<unsigned char, 256>& upperTable() {
    // Starts from the identity, then for each byte whose lower case differs, writes that byte at
    // its lower-case index. A byte with no distinct case maps to itself. If two bytes lower to the
    // same value, the higher one wins because it is written last.
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b);
        for (int b = 0; b < 256; ++b) {
            const unsigned char lower = cp1251::toLower(static_cast<unsigned char>(b));
            if (lower != b)
                t[lower] = static_cast<unsigned char>(b);
        }
        return t;
    }();
    return table;
}

struct BracketPair {
    char open;
    char close;
};
// Angle brackets are matched like the others, wherever they appear in the text.
constexpr BracketPair kBrackets[] = {{'(', ')'}, {'[', ']'}, {'{', '}'}, {'<', '>'}};

} // namespace

std::span<const EditorCommands::CommandRow> EditorCommands::blockCommands() {
    auto changeCase = [](EditorCommands& e, EditorCommand command, char) { e.changeCase(command); };
    static const CommandRow rows[] = {
        {ecBlockIndent, [](EditorCommands& e, EditorCommand, char) { e.blockIndent(); }},
        {ecBlockUnindent, [](EditorCommands& e, EditorCommand, char) { e.blockUnindent(); }},
        {ecMatchBracket, [](EditorCommands& e, EditorCommand, char) { e.matchBracket(); }},
        {ecUpperCase, changeCase},
        {ecLowerCase, changeCase},
        {ecToggleCase, changeCase},
        {ecTitleCase, changeCase},
        {ecUpperCaseBlock, changeCase},
        {ecLowerCaseBlock, changeCase},
        {ecToggleCaseBlock, changeCase},
    };
    return rows;
}

void EditorCommands::blockIndent() {
    if (!model_.selectionAvailable())
        return;
    const Position b = model_.selectionBegin();
    const Position e = model_.selectionEnd();
    const Position anchor = model_.blockAnchor();
    const Position moving = model_.blockEnd();
    const int first = b.line;
    int last = e.line;
    if (e.column == 1 && last > first)
        --last;
    const int tw = model_.tabWidth();
    const std::string indent = spaces(tw);
    std::string pieces;
    UndoBlock block(model_);
    // The selection entry goes in before the inserts so that it sits at the start of the group.
    model_.undoList().addChange(UndoKind::Selection, anchor, moving, {}, model_.selectionMode());
    for (int l = first; l <= last; ++l) {
        model_.insertText({1, l}, indent, SelectionMode::smNormal);
        if (l > first)
            pieces += "\r\n";
        pieces += indent;
    }
    // One entry covers all the lines as a column block from column 1 to tw+1. Its text is the
    // per-line indents joined by CRLF: three lines with tw 4 give three 4-wide pieces and two
    // CRLFs.
    model_.undoList().addChange(UndoKind::BlockIndent, {1, first}, {tw + 1, last},
                                std::move(pieces), SelectionMode::smColumn);
    // Only positions past column 1 on indented lines move right by tw. A selection starting at a
    // line start therefore keeps the new indent inside it.
    auto shifted = [&](Position p) {
        if (p.line >= first && p.line <= last && p.column > 1)
            p.column += tw;
        return p;
    };
    model_.setCaretAndSelection(shifted(moving), shifted(anchor), shifted(moving));
}

void EditorCommands::blockUnindent() {
    // Without a selection, the caret's own line is unindented.
    const bool selected = model_.selectionAvailable();
    const Position b = selected ? model_.selectionBegin() : model_.caret();
    const Position e = selected ? model_.selectionEnd() : model_.caret();
    const Position anchor = selected ? model_.blockAnchor() : model_.caret();
    const Position moving = selected ? model_.blockEnd() : model_.caret();
    const int first = b.line;
    // The end line is capped at lineCount, so a caret or selection end beyond the text is handled.
    int last = std::min(e.line, model_.lineCount());
    if (selected && e.column == 1 && last > first)
        --last;
    const int tw = model_.tabWidth();
    std::vector<int> removed;
    bool any = false;
    for (int l = first; l <= last; ++l) {
        const std::string s = lineOf(l);
        const int len = static_cast<int>(s.size());
        int n = 0;
        // Per line, a leading tab is removed alone; otherwise up to tw spaces are removed, plus
        // one tab if fewer than tw spaces came first. With tw 4, "  \tx" loses 3 characters and "
        // x" loses 4.
        if (len > 0 && s[0] == '\t') {
            n = 1;
        } else {
            while (n < tw && n < len && s[static_cast<std::size_t>(n)] == ' ')
                ++n;
            if (n < tw && n < len && s[static_cast<std::size_t>(n)] == '\t')
                ++n;
        }
        removed.push_back(n);
        any = any || n > 0;
    }
    // When no line has anything to remove, nothing is recorded and the selection is left as it
    // was.
    if (!any)
        return;
    UndoBlock block(model_);
    model_.undoList().addChange(UndoKind::Selection, anchor, moving, {}, model_.selectionMode());
    std::string pieces;
    int widest = 0;
    for (int l = first; l <= last; ++l) {
        const int n = removed[static_cast<std::size_t>(l - first)];
        if (l > first)
            pieces += "\r\n";
        // removeRange hands back the removed text, and it is joined per line with CRLF. widest is
        // the longest removal and gives the block's right edge.
        if (n > 0)
            pieces += model_.removeRange({1, l}, {n + 1, l}, SelectionMode::smNormal);
        widest = std::max(widest, n);
    }
    model_.undoList().addChange(UndoKind::BlockUnindent, {1, first}, {widest + 1, last},
                                std::move(pieces), SelectionMode::smColumn);
    auto shifted = [&](Position p) {
        if (p.line >= first && p.line <= last)
            p.column = std::max(1, p.column - removed[static_cast<std::size_t>(p.line - first)]);
        return p;
    };
    // The caret stays at the selection's moving end (the removals moved it to each line start).
    model_.setCaretAndSelection(shifted(moving), shifted(anchor), shifted(moving));
}

void EditorCommands::matchBracket() {
    const Position c = model_.caret();
    const std::string s = lineOf(c.line);
    // With the caret past the last character there is no bracket under it, and nothing happens.
    if (c.column > static_cast<int>(s.size()))
        return;
    const char here = s[static_cast<std::size_t>(c.column - 1)];
    for (const auto& pair : kBrackets) {
        if (here != pair.open && here != pair.close)
            continue;
        const bool forward = here == pair.open;
        const char mate = forward ? pair.close : pair.open;
        // The bracket under the caret counts as depth 1. Each further bracket of the same kind
        // adds one and each mate subtracts one, so "(a(b)c)" from column 1 reaches zero at column
        // 7.
        int depth = 0;
        int line = c.line;
        int i = c.column - 1;
        std::string text = s;
        for (;;) {
            const char ch = text[static_cast<std::size_t>(i)];
            if (ch == here) {
                ++depth;
            } else if (ch == mate && --depth == 0) {
                moveCaret({i + 1, line}, false);
                return;
            }
            // Step to the next character, crossing lines.
            if (forward) {
                // Setting i to -1 makes the next ++i land on index 0. An empty line fails the test
                // again and is skipped. Running past the last line gives up without moving.
                while (++i >= static_cast<int>(text.size())) {
                    if (++line > model_.lineCount())
                        return;
                    text = lineOf(line);
                    i = -1;
                }
            } else {
                while (--i < 0) {
                    if (--line < 1)
                        return;
                    text = lineOf(line);
                    i = static_cast<int>(text.size());
                }
            }
        }
    }
}

void EditorCommands::changeCase(EditorCommand command) {
    // Case commands only act on a selection.
    if (!model_.selectionAvailable())
        return;
    const Position anchor = model_.blockAnchor();
    const Position moving = model_.blockEnd();
    std::string text = model_.selectedText();
    const auto& upper = upperTable();
    bool wordStart = true;
    for (char& ch : text) {
        const auto u = static_cast<unsigned char>(ch);
        const unsigned char lower = cp1251::toLower(u);
        const unsigned char up = upper[u];
        // The block variants are handled the same way as the plain ones here.
        switch (command) {
        case ecUpperCase:
        case ecUpperCaseBlock:
            ch = static_cast<char>(up);
            break;
        case ecLowerCase:
        case ecLowerCaseBlock:
            ch = static_cast<char>(lower);
            break;
        case ecTitleCase:
            ch = static_cast<char>(wordStart ? up : lower);
            break;
        default:
            // Toggle: a byte that has a distinct lower case is lowered, and any other byte is
            // raised through the upper table.
            ch = static_cast<char>(lower != u ? lower : up);
            break;
        }
        // A word starts after any byte that is not a word character; the original byte decides
        // this, not the converted one.
        wordStart = !isWordChar(u);
    }
    UndoBlock block(model_);
    // The selection text is replaced within one undo group, and then the original anchor and
    // moving end are restored.
    model_.setSelectedText(text);
    model_.setCaretAndSelection(moving, anchor, moving);
}

void EditorCommands::selectWordAt(Position p) {
    const std::string s = lineOf(p.line);
    const int len = static_cast<int>(s.size());
    auto word = [&](int k) {
        return k >= 0 && k < len &&
               isWordChar(static_cast<unsigned char>(s[static_cast<std::size_t>(k)]));
    };
    int i = p.column - 1;
    // If the character at the caret is not a word character, the one before it is tried, so a
    // caret just after a word still selects it. If neither is a word character, the selection
    // collapses at p.
    if (!word(i)) {
        if (!word(i - 1)) {
            model_.setCaretAndSelection(p, p, p);
            return;
        }
        --i;
    }
    int from = i;
    int to = i;
    while (word(from - 1))
        --from;
    while (word(to))
        ++to;
    const Position b{from + 1, p.line};
    const Position e{to + 1, p.line};
    // In "foo bar" from column 5, from is 4 and to is 7, so columns 5 to 8 are selected with the
    // caret at the word's end.
    model_.setCaretAndSelection(e, b, e);
}

bool EditorCommands::dragDrop(Position drop, bool copy) {
    if (model_.readOnly || !model_.selectionAvailable())
        return false;
    const SelectionMode mode = model_.selectionMode();
    const Position b = model_.selectionBegin();
    const Position e = model_.selectionEnd();
    // Moving the selection onto a point inside itself does nothing and returns false, while
    // copying there is allowed.
    if (!copy && b <= drop && drop <= e)
        return false;
    const std::string text = model_.selectedText();
    UndoBlock block(model_);
    if (!copy) {
        std::string removed = model_.removeRange(b, e, mode);
        model_.undoList().addChange(UndoKind::Delete, b, e, std::move(removed), mode);
        // A drop on the selection's end line moves left by the selection's width onto its start
        // line: removing (3,2) to (7,2) turns a drop at (10,2) into (6,2). A drop on a later line
        // moves up by the line span. In column mode the drop is not adjusted.
        if (e <= drop && mode != SelectionMode::smColumn) {
            // The removal shifted everything behind the selection.
            if (drop.line == e.line)
                drop = {b.column + (drop.column - e.column), b.line};
            else
                drop.line -= e.line - b.line;
        }
    }
    model_.fillFreeSpaceRecorded(drop, text, mode);
    const Position end = model_.insertText(drop, text, mode);
    model_.undoList().addChange(UndoKind::DragDropInsert, drop, end,
                                mode == SelectionMode::smColumn ? text : std::string(), mode);
    // The inserted text becomes the selection, with the caret at its end.
    model_.setCaretAndSelection(end, drop, end);
    return true;
}

} // namespace varlo
