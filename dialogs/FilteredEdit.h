#pragma once

// A text field that takes only some characters from the user. A typed character outside the set
// is discarded whole (a selection stays as it was); a pasted or dropped text keeps its accepted
// characters and loses the others, and goes in only when something is left. Backspace may be
// refused as well; Delete and typing over a selection still remove text. Text set by the program
// is not filtered, so a preset may hold any characters.

#include <QLineEdit>

#include <functional>

class QMenu;

class FilteredEdit : public QLineEdit {
    Q_OBJECT
public:
    using Accepts = std::function<bool(QChar)>;

    FilteredEdit(Accepts accepts, bool backspace, QWidget* parent = nullptr);

    // The accepted characters of `text`, in their order.
    QString filtered(const QString& text) const;
    // Inserts the accepted characters of the clipboard's text at the caret, over the selection.
    void pasteFiltered();
    // The field's context menu, whose paste goes through the filter too; the caller owns it.
    QMenu* createContextMenu();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void insertFiltered(const QString& text);

    Accepts accepts_;
    bool backspace_;
};
