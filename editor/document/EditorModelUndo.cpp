/*
 * Replays undo and redo records against the model, turning each popped record into the opposite
 * record on the other list. undo() and redo() pop records one at a time through undoItem() and
 * redoItem(), and stop where a group ends: at a change-number boundary, at a paste's begin or end
 * marker, or, with group undo, where the record kind changes. Column records are replayed by
 * screen column, through columnRecordCorner(), insertColumn() and removeColumn(). The Replaying
 * guard holds replaying_ true for the length of each replayed record.
 */
#include "editor/document/EditorModel.h"

#include <algorithm>
#include <tuple>

namespace varlo {

namespace {

bool isInsertKind(UndoKind k) {
    switch (k) {
    case UndoKind::Insert:
    case UndoKind::Paste:
    case UndoKind::DragDropInsert:
    case UndoKind::LineBreak:
    case UndoKind::BlockIndent:
        return true;
    default:
        return false;
    }
}

bool isRemoveKind(UndoKind k) {
    switch (k) {
    case UndoKind::Delete:
    case UndoKind::DeleteBackward:
    case UndoKind::DeleteForward:
    case UndoKind::BlockUnindent:
        return true;
    default:
        return false;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Undo and redo

// A record's text was joined by the model, so its lone CRs and LFs are bytes of its lines.
class Replaying {
public:
    // The previous value is saved and restored on destruction, so a nested guard leaves the flag
    // true until the outermost one ends.
    explicit Replaying(bool& flag) : flag_(flag), saved_(flag) { flag_ = true; }
    ~Replaying() { flag_ = saved_; }
    Replaying(const Replaying&) = delete;
    Replaying& operator=(const Replaying&) = delete;

private:
    bool& flag_;
    bool saved_;
};

// Lines removed up to the last one keep its line end in the text kept for the other list, as a
// deletion of the selection records them, so that putting them back gives whole lines, an empty
// last line included.
std::string EditorModel::removeKeepingLineEnds(const TSynUndoItem& item) {
    // This is decided before the removal, while lineCount() still counts the lines about to go.
    const bool toLastLine =
        item.mode == SelectionMode::smLine && maxPosition(item.start, item.end).line >= lineCount();
    std::string removed = removeRange(item.start, item.end, item.mode);
    if (toLastLine)
        removed += "\r\n";
    return removed;
}

void EditorModel::undoItem() {
    const Replaying replaying(replaying_);
    TSynUndoItem item = undo_.pop();
    if (isInsertKind(item.kind)) {
        // A column insertion is undone by the lengths of its pieces at its screen column, so
        // item.text must hold the text that was inserted.
        std::string removed =
            item.mode == SelectionMode::smColumn
                ? removeColumn(item.start, displayColumn(item.start.line, item.start.column),
                               item.text)
                : removeKeepingLineEnds(item);
        setCaretAndSelection(item.start, item.start, item.start);
        // The redo record carries the removed text, which redoItem() inserts again at item.start.
        redo_.addChange(item.kind, item.start, item.end, std::move(removed), item.mode);
    } else if (isRemoveKind(item.kind)) {
        const bool column = item.mode == SelectionMode::smColumn;
        Position at = minPosition(item.start, item.end);
        Position after;
        if (column) {
            int x = 0;
            // The corner gives both the top line's character column and the rectangle's left
            // screen column; the two differ when a tab straddles the edge.
            std::tie(at, x) = columnRecordCorner(item.start, item.end);
            insertColumn(at, x, item.text);
            after = caret_;
        } else {
            after = insertText(at, item.text, item.mode);
        }
        // A Delete brings back the selection that was deleted, in its own mode, with the caret at
        // its end; a backward delete leaves the caret after the restored text; every other removal
        // leaves it at the insertion point.
        switch (item.kind) {
        case UndoKind::Delete:
            activeSelectionMode_ = item.mode;
            setCaretAndSelection(item.end, item.start, item.end);
            break;
        case UndoKind::DeleteBackward:
            setCaretAndSelection(after, after, after);
            break;
        default:
            setCaretAndSelection(at, at, at);
            break;
        }
        // Only a column redo needs the text, for its piece lengths; other removals are redone by
        // the positions alone.
        redo_.addChange(item.kind, item.start, item.end, column ? item.text : std::string(),
                        item.mode);
    } else if (item.kind == UndoKind::Caret) {
        // The record swaps places with the current caret, so replaying it from the other list
        // moves the caret back.
        redo_.addChange(item.kind, caret_, caret_, {}, activeSelectionMode_);
        setCaret(item.start);
    } else if (item.kind == UndoKind::Selection) {
        redo_.addChange(item.kind, blockBegin_, blockEnd_, {}, activeSelectionMode_);
        setCaretAndSelection(caret_, item.start, item.end);
    } else if (item.kind == UndoKind::GroupBreak) {
        redo_.push(std::move(item));
    } else {
        redo_.addChange(item.kind, item.start, item.end, {}, item.mode);
    }
}

void EditorModel::redoItem() {
    const Replaying replaying(replaying_);
    TSynUndoItem item = redo_.pop();
    if (isInsertKind(item.kind)) {
        insertText(item.start, item.text, item.mode);
        // As in undoItem(), a column record keeps its text because removeColumn() needs the piece
        // lengths; other insertions are undone by positions.
        undo_.addChange(item.kind, item.start, item.end,
                        item.mode == SelectionMode::smColumn ? item.text : std::string(),
                        item.mode);
    } else if (isRemoveKind(item.kind)) {
        std::string removed;
        if (item.mode == SelectionMode::smColumn) {
            const auto [at, x] = columnRecordCorner(item.start, item.end);
            removed = removeColumn(at, x, item.text);
        } else {
            removed = removeKeepingLineEnds(item);
        }
        undo_.addChange(item.kind, item.start, item.end, std::move(removed), item.mode);
    } else if (item.kind == UndoKind::Caret) {
        undo_.addChange(item.kind, caret_, caret_, {}, activeSelectionMode_);
        setCaret(item.start);
    } else if (item.kind == UndoKind::Selection) {
        undo_.addChange(item.kind, blockBegin_, blockEnd_, {}, activeSelectionMode_);
        setCaretAndSelection(caret_, item.start, item.end);
    } else if (item.kind == UndoKind::GroupBreak) {
        // Consecutive group breaks would leave an empty group for the next undo to step through.
        if (undo_.lastKind() != UndoKind::GroupBreak)
            undo_.push(std::move(item));
    } else {
        undo_.addChange(item.kind, item.start, item.end, {}, item.mode);
    }
}

namespace {
// A group goes on through the records of the change it reached (one edit's records share a
// number), so that it never stops inside an edit, and, with group undo, into an earlier change
// that ended with the kind of record it reached.
struct Reached {
    UndoKind kind;
    std::int32_t changeNumber;
};
bool continuesGroup(const TSynUndoItem& next, Reached last, EditorOptions options) {
    // With group undo, two Insert changes numbered 5 and 6 undo together: after change 6, the next
    // record is an Insert with a different number but the same kind, so the loop goes on.
    if (next.changeNumber == last.changeNumber)
        return true;
    return (options & eoGroupUndo) && next.kind == last.kind &&
           last.kind != UndoKind::BlockIndent && last.kind != UndoKind::BlockUnindent;
}
} // namespace

void EditorModel::undo() {
    if (readOnly)
        return;
    // A break on top only marks a boundary. It moves to redo first, and the saved-state check runs
    // again, because the list's last record has changed.
    if (undo_.lastKind() == UndoKind::GroupBreak) {
        redo_.push(undo_.pop());
        updateModified();
    }
    const TSynUndoItem* top = undo_.peek();
    if (!top)
        return;
    const std::int32_t first = top->changeNumber;
    const bool pasteGroup = top->kind == UndoKind::PasteEnd;
    const std::int32_t saved = redo_.blockChangeNumber();
    // Every redo record made while this group is undone takes the number of the group's first
    // record, so redo() later treats them as one change.
    redo_.setBlockChangeNumber(first);
    for (;;) {
        const Reached undone{undo_.peek()->kind, undo_.peek()->changeNumber};
        undoItem();
        const TSynUndoItem* next = undo_.peek();
        if (!next)
            break;
        // A paste group runs from PasteEnd back to PasteBegin, whatever the change numbers of the
        // records between.
        const bool more = pasteGroup ? next->kind != UndoKind::PasteBegin
                                     : continuesGroup(*next, undone, options);
        if (!more)
            break;
    }
    // The PasteBegin marker that stopped the loop is undone too, so that it moves to redo, where
    // redo() starts its own paste group from it.
    if (pasteGroup && undo_.lastKind() == UndoKind::PasteBegin) {
        undoItem();
        updateModified();
    }
    redo_.setBlockChangeNumber(saved);
}

void EditorModel::redo() {
    if (readOnly)
        return;
    const TSynUndoItem* top = redo_.peek();
    if (!top)
        return;
    const std::int32_t first = top->changeNumber;
    const bool pasteGroup = top->kind == UndoKind::PasteBegin;
    const std::int32_t saved = undo_.blockChangeNumber();
    // All undo records created during this redo share one change number, so a later undo takes
    // them back together.
    undo_.setBlockChangeNumber(first);
    undo_.insideRedo = true;
    for (;;) {
        const Reached redone{redo_.peek()->kind, redo_.peek()->changeNumber};
        redoItem();
        const TSynUndoItem* next = redo_.peek();
        if (!next)
            break;
        const bool more =
            pasteGroup ? next->kind != UndoKind::PasteEnd : continuesGroup(*next, redone, options);
        if (!more)
            break;
    }
    if (pasteGroup && redo_.lastKind() == UndoKind::PasteEnd) {
        redoItem();
        updateModified();
    }
    undo_.insideRedo = false;
    undo_.setBlockChangeNumber(saved);
    // The break that ended this group on the way back moves to undo, so that the next undo stops
    // at the same boundary.
    if (redo_.lastKind() == UndoKind::GroupBreak) {
        TSynUndoItem gb = redo_.pop();
        if (undo_.lastKind() != UndoKind::GroupBreak)
            undo_.push(std::move(gb));
        // The saved state may be marked by that very break, as undo finds it on its way back.
        updateModified();
    }
}

} // namespace varlo
