/*
 * Turns command numbers into calls. run() looks each command up in dispatch arrays built once from
 * the per-kind tables: caret moves and their selecting variants (100 higher) go through
 * moveCaret(), and other commands go to their row's handler. execute() then brings the caret into
 * view. The remaining functions are helpers the handlers share: indentation counts and recorded
 * removal.
 */
#include "editor/commands/EditorCommands.h"

#include "editor/base/Cp1251.h"
#include "editor/commands/CommandText.h"

#include <algorithm>
#include <array>

namespace varlo {

using namespace commandText;

std::bitset<256> EditorCommands::defaultWordChars() {
    return cp1251::letterCharacters();
}

EditorCommands::EditorCommands(EditorModel& model)
    : model_(model), wordChars_(defaultWordChars()) {}

namespace {

// Every command's row, indexed by its number; built once from the tables of each kind.
struct Dispatch {
    std::array<Position (*)(EditorCommands&, Position), ecGotoXY + 1> moves{};
    // Indexed by command number; commands from ecUserFirst up have no slot and do nothing.
    std::array<void (*)(EditorCommands&, EditorCommand, char), ecUserFirst> handlers{};
};

} // namespace

// Mirrors run()'s lookup: ecSelLeft (101) counts the caret-move row of ecLeft (1), and a row of
// count n counts once for each of its n commands.
int EditorCommands::rowsFor(EditorCommand command) {
    const bool select = command > ecSelection && command <= ecSelGotoXY;
    const int move = select ? command - ecSelection : command;
    int rows = 0;
    for (const CaretMove& row : caretMoves())
        rows += row.command == move ? 1 : 0;
    for (const auto table : {viewCommands(), typingCommands(), blockCommands()})
        for (const CommandRow& row : table)
            rows += command >= row.command && command < row.command + row.count ? 1 : 0;
    return rows;
}

void EditorCommands::run(EditorCommand command, char ch) {
    // Filled on the first call only; a command listed twice keeps the row read last.
    static const Dispatch dispatch = [] {
        Dispatch d;
        for (const CaretMove& row : caretMoves())
            d.moves[static_cast<std::size_t>(row.command)] = row.target;
        for (const auto table : {viewCommands(), typingCommands(), blockCommands()})
            for (const CommandRow& row : table)
                for (int k = 0; k < row.count; ++k)
                    d.handlers[static_cast<std::size_t>(row.command + k)] = row.run;
        return d;
    }();
    // A read-only document refuses every command from ecDeleteLastChar (501) up, while moves,
    // scrolling and copy still run.
    const bool editing = command >= ecDeleteLastChar && command < ecUserFirst;
    if (editing && model_.readOnly)
        return;
    const bool select = command > ecSelection && command <= ecSelGotoXY;
    const int move = select ? command - ecSelection : command;
    // ecSelection (100) is not itself a selecting command, so its move stays 100, which is above
    // ecGotoXY, and it falls through to the handler table.
    if (command > ecNone && command <= ecSelGotoXY && move <= ecGotoXY) {
        // ecGotoXY has no row: it needs a position (gotoXY()).
        if (const auto target = dispatch.moves[static_cast<std::size_t>(move)])
            moveCaret(target(*this, model_.caret()), select);
        return;
    }
    if (command > ecNone && command < ecUserFirst) {
        if (const auto handler = dispatch.handlers[static_cast<std::size_t>(command)])
            handler(*this, command, ch);
    }
}

void EditorCommands::execute(EditorCommand command, char ch) {
    run(command, ch);
    // Scroll commands move the view on purpose, and ensureCaretVisible() would pull it back to the
    // caret.
    switch (command) {
    case ecScrollUp:
    case ecScrollDown:
    case ecScrollLeft:
    case ecScrollRight:
    case ecCopy:
    case ecContextHelp:
        break;
    default:
        ensureCaretVisible();
        break;
    }
}

int EditorCommands::leadingBlanks(int line) const {
    const std::string s = model_.line(line);
    int n = 0;
    while (n < static_cast<int>(s.size()) && isBlank(s[static_cast<std::size_t>(n)]))
        ++n;
    return n;
}

// A tab advances to the next multiple of the tab width: with width 4, a space, a tab and a space
// give 1, then 4, then 5.
int EditorCommands::indentWidth(int line) const {
    const std::string s = model_.line(line);
    const int tw = model_.tabWidth();
    int width = 0;
    for (char c : s) {
        if (c == ' ')
            ++width;
        else if (c == '\t')
            width += tw - width % tw;
        else
            break;
    }
    return width;
}

// Where a selecting move starts from: the anchor of the selection being made, which a column
// selection keeps even while it is only a line tall and no columns wide (Shift+Up, then
// Shift+Left must give a rectangle), else the caret.
Position EditorCommands::selectionAnchor() const {
    const bool extending =
        model_.selectionAvailable() || !(model_.blockAnchor() == model_.blockEnd());
    return extending ? model_.blockAnchor() : model_.caret();
}

void EditorCommands::moveCaret(Position to, bool select) {
    // Adds a group break (when the undo list is not empty) so that edits on either side of a move
    // are not grouped together.
    model_.groupBreak();
    if (select) {
        const Position anchor = selectionAnchor();
        model_.setCaretAndSelection(to, anchor, to);
    } else {
        model_.setCaretAndSelection(to, to, to);
    }
}

void EditorCommands::deleteSelectionRecorded() {
    if (model_.selectionAvailable())
        model_.setSelectedText({});
}

void EditorCommands::removeRecorded(UndoKind kind, Position begin, Position end,
                                    Position caretAfter) {
    // An empty or reversed range changes nothing, the caret included.
    if (!(begin < end))
        return;
    UndoBlock block(model_);
    std::string removed = model_.removeRange(begin, end, SelectionMode::smNormal);
    model_.undoList().addChange(kind, begin, end, std::move(removed), SelectionMode::smNormal);
    // The caller's caret replaces the one that removeRange left at the clamped begin.
    model_.setCaretAndSelection(caretAfter, caretAfter, caretAfter);
}

} // namespace varlo
