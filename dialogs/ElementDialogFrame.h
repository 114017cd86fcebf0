#pragma once

// The frame every element dialog is built on: a fixed-size tool window owned by the main window,
// created on its first use and shown again for every later one, centred over its owner, modal,
// on top of other windows unless the dialog says otherwise. At the bottom sit "Вставить" (green
// tick) and "Отмена" (red cross); neither is a default or a cancel button, so Enter and Esc press
// neither, and closing the window with its caption button is the same as "Отмена".
//
// A dialog derives from the frame, lays its controls out in body(), resets its inputs in
// FormShow() and builds its markup in Markup(). "Вставить" asks for the markup first and only then
// touches the editor, so a failure while building leaves the editor as it was and the dialog
// open; it is reported with ReportError, or, for a dialog that catches none, by the main loop's
// default error display.

#include "dialogs/ColorBox.h"

#include <QDialog>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class ButtonEdit;
class OptionCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SpinEdit;

namespace varlo {
class EditorModel;
}

class ElementDialogFrame : public QDialog {
    Q_OBJECT
public:
    // ActiveEditor's model at the moment of insertion; nullptr while there is none.
    using EditorSource = std::function<varlo::EditorModel*()>;

    enum class Insertion {
        Plain, // assigned to SelectedText; the caret ends after the markup
        Tag,   // InsertTag: the caret goes in front of the markup's last tag
    };

    struct Frame {
        QString objectName; // the window class without its "T": "Table", "Tekst"
        QString caption;    // as shown, leading blanks included
        QSize clientSize;
        bool onTop = true;
        Insertion insertion = Insertion::Plain;
        QString insertHint; // tooltips of the two buttons
        QString cancelHint;
        // False: the dialog's handlers leave their failures to the main loop's default display.
        bool reportsFailures = true;
    };

    ElementDialogFrame(QWidget* owner, EditorSource editor, const Frame& frame);

    // Centres the window over its owner and shows it modally; the show handler runs first.
    int Open();

    QPushButton* RzBitBtn1 = nullptr; // "Вставить"
    QPushButton* RzBitBtn2 = nullptr; // "Отмена"

    // "Вставить": builds the markup, inserts it into ActiveEditor and closes the dialog.
    void RzBitBtn1Click();
    // "Отмена": closes the dialog; nothing is inserted.
    void RzBitBtn2Click();

protected:
    // Resets what the dialog's own reset list names, on every showing.
    virtual void FormShow() = 0;
    // The markup of the current inputs, in Windows-1251.
    virtual std::string Markup() = 0;
    // How the markup of the current inputs goes in; the frame's setting unless a dialog decides.
    virtual Insertion insertion() const { return insertion_; }

    // Runs one of the dialog's handlers inside the dialog's failure handling; true when it ran
    // to its end.
    template <class F> bool handle(F&& f) const;
    // The main window's file-open dialog with a filter in "text|patterns|..." form and a title;
    // the chosen path, or nothing when the user cancelled. A dialog owned by another window asks
    // the desktop directly.
    std::optional<QString> openFile(const QString& filter, const QString& title);

    // The area above the buttons; the dialog gives it a layout of its own.
    QWidget* body() const { return body_; }

    // Controls in the dialogs' look, children of body(), with their objectName and tooltip. Each
    // is named for screen readers by its tooltip until label() gives it its label's text.
    SpinEdit* spinEdit(const char* name, int min, int max, const QString& hint);
    // A text field that takes only the characters a document can hold.
    QLineEdit* edit(const char* name, const QString& hint);
    // The same for a text field of a kind of its own, made by the dialog with body() as parent.
    template <class T> T* edit(T* field, const char* name, const QString& hint) {
        dressEdit(field, name, hint);
        return field;
    }
    ButtonEdit* buttonEdit(const char* name, const QString& hint, const QString& buttonHint);
    ColorBox* colorBox(const char* name, ColorBox::DefaultSwatch swatch, const QString& hint);
    OptionCheckBox* checkBox(const char* name, const QString& caption,
                             const QString& hint = QString());
    QLabel* label(const QString& text, QWidget* buddy = nullptr);
    // Mutually exclusive choices: a box that becomes checked clears the others; one that becomes
    // unchecked leaves them, so the group may end up with none checked.
    void exclusive(const QList<OptionCheckBox*>& boxes);
    QWidget* heading(const QString& text = QString());

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void dressEdit(QLineEdit* field, const char* name, const QString& hint);
    void startKeyboardInBody();
    bool runHandler(const std::function<void()>& f) const;

    EditorSource editor_;
    Insertion insertion_;
    bool reportsFailures_;
    QWidget* body_ = nullptr;
};

template <class F> bool ElementDialogFrame::handle(F&& f) const {
    return runHandler(std::function<void()>(std::forward<F>(f)));
}
