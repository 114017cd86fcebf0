/*
 * Passes every way the user puts text into the QLineEdit through accepts_: typed keys,
 * input-method commits, pasting by key or menu, middle-click selection pasting and drops. Typed
 * and composed text is refused whole when any of its characters fails, while pasted and dropped
 * text keeps only its accepted characters. Only these event handlers filter, so text set with
 * setText goes in unchecked.
 */
#include "dialogs/FilteredEdit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <memory>

FilteredEdit::FilteredEdit(Accepts accepts, bool backspace, QWidget* parent)
    : QLineEdit(parent), accepts_(std::move(accepts)), backspace_(backspace) {}

// Keeps order and drops each rejected character; for example, with an accepts_ that takes only
// letters, "a1b" gives "ab".
QString FilteredEdit::filtered(const QString& text) const {
    QString out;
    for (QChar c : text)
        if (accepts_(c))
            out += c;
    return out;
}

void FilteredEdit::insertFiltered(const QString& text) {
    const QString kept = filtered(text);
    // When nothing survives the filter, nothing is inserted and any selection stays as it was. The
    // read-only check is needed because insert() is called directly here.
    if (!kept.isEmpty() && !isReadOnly())
        insert(kept);
}

void FilteredEdit::pasteFiltered() {
    insertFiltered(QApplication::clipboard()->text(QClipboard::Clipboard));
}

void FilteredEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Backspace && !backspace_) {
        event->accept();
        return;
    }
    // Paste is caught before QLineEdit sees it, so the field's own unfiltered paste never runs.
    if (event->matches(QKeySequence::Paste)) {
        pasteFiltered();
        event->accept();
        return;
    }
    // A typed character is printable text without Ctrl (Ctrl+C and the like keep working); the
    // rule is the one by which the field itself decides what to insert.
    const QString typed = event->text();
    // The keypad modifier is removed so keypad digits count as typed characters and not as
    // shortcuts.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool shortcut =
        mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier);
    // A character is refused when the filter changes it; because QLineEdit never receives the key,
    // a selected text is not replaced.
    if (!typed.isEmpty() && typed.at(0).isPrint() && !shortcut && filtered(typed) != typed) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void FilteredEdit::inputMethodEvent(QInputMethodEvent* event) {
    // A composed text counts as typed: refused whole unless every character is accepted.
    if (!event->commitString().isEmpty() &&
        filtered(event->commitString()) != event->commitString()) {
        // The replacement event keeps the preedit text and its attributes but has no commit
        // string, so the composition ends without inserting anything.
        QInputMethodEvent stripped(event->preeditString(), event->attributes());
        QLineEdit::inputMethodEvent(&stripped);
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void FilteredEdit::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the primary selection where the desktop has one.
    if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        // The caret moves to the clicked point and the selection is cleared, so the text goes in
        // at the click instead of replacing the selection.
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        deselect();
        insertFiltered(QApplication::clipboard()->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void FilteredEdit::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData kept;
    kept.setText(filtered(event->mimeData()->text()));
    // Ignoring a drop that filters to nothing tells the drag source that nothing was dropped.
    if (kept.text().isEmpty()) {
        event->ignore();
        return;
    }
    // QLineEdit receives a copy that carries the filtered text; its drop action and acceptance are
    // then copied back so the drag source learns the outcome.
    QDropEvent copy(event->position(), event->possibleActions(), &kept, event->buttons(),
                    event->modifiers(), event->type());
    copy.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&copy);
    event->setDropAction(copy.dropAction());
    event->setAccepted(copy.isAccepted());
}

QMenu* FilteredEdit::createContextMenu() {
    QMenu* menu = createStandardContextMenu();
    // Newer Qt versions name the menu's paste action; older ones are known by its caption, the
    // text before the shortcut.
    const QString caption = QLineEdit::tr("&Paste");
    for (QAction* action : menu->actions()) {
        if (action->objectName() != QLatin1String("edit-paste") &&
            action->text().section(QLatin1Char('\t'), 0, 0) != caption)
            continue;
        // Every receiver of triggered is cut off first, so only the filtered paste runs when the
        // action is chosen.
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, &FilteredEdit::pasteFiltered);
    }
    return menu;
}

void FilteredEdit::contextMenuEvent(QContextMenuEvent* event) {
    // The menu is owned here and deleted once exec returns.
    std::unique_ptr<QMenu> menu(createContextMenu());
    menu->exec(event->globalPos());
}
