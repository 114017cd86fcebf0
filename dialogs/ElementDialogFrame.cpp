/*
 * Builds the shared frame of the element dialogs and runs the handlers of the dialogs derived from
 * it. The constructor sets the window flags and fixed size, makes the body widget and the two
 * bottom buttons, and connects their clicks. Open centres the window over its owner's top-level
 * window, runs it modally and then reactivates the owner. Each handler goes through handle(),
 * which runHandler sends to varlo::guarded or varlo::unguarded according to the frame's
 * reportsFailures. The control factories parent every control to body_, so body_ must exist before
 * a derived dialog calls them, which the constructor ensures.
 */
#include "dialogs/ElementDialogFrame.h"

#include "dialogs/ButtonEdit.h"
#include "dialogs/DialogLook.h"
#include "dialogs/FilteredEdit.h"
#include "dialogs/OptionCheckBox.h"
#include "dialogs/SpinEdit.h"
#include "editing/DialogService.h"
#include "editing/EditingHost.h"
#include "editing/FailureHandler.h"
#include "editing/Vspom.h"
#include "editor/document/EditorModel.h"
#include "editor/qtbridge/QtCp1251.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// Makes one bottom button whose tooltip also serves as its accessible description, with the
// caption as its accessible name.
QPushButton* bottomButton(const char* name, const QString& caption, const QIcon& glyph,
                          const QString& hint, QWidget* parent) {
    auto* b = new QPushButton(glyph, caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    b->setAccessibleName(caption);
    b->setAccessibleDescription(hint);
    // In a QDialog a focused autoDefault button is pressed by Enter; turning off both autoDefault
    // and default, together with keyPressEvent, keeps Enter from pressing either button.
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setMinimumWidth(90);
    return b;
}

} // namespace

ElementDialogFrame::ElementDialogFrame(QWidget* owner, EditorSource editor, const Frame& frame)
    : QDialog(owner), editor_(std::move(editor)), insertion_(frame.insertion),
      reportsFailures_(frame.reportsFailures) {
    setObjectName(frame.objectName);
    // CustomizeWindowHint with only the title and close hints leaves the caption without minimize
    // or maximize buttons.
    Qt::WindowFlags flags =
        Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    // The window flags are set before the dialog is first shown, so the on-top choice needs no
    // re-show.
    if (frame.onTop)
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    setWindowTitle(frame.caption);
    // The caption may carry leading blanks for display, so screen readers get the trimmed text.
    setAccessibleName(frame.caption.trimmed());
    setModal(true);
    setFont(DialogLook::dialogFont());
    // A tool window shows tooltips also while it is not the active window.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    // The frame's clientSize is the only size the window ever has; the user cannot resize it.
    setFixedSize(frame.clientSize);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 8, 10, 8);
    body_ = new QWidget(this);
    // Stretch factor 1 gives all spare height to the body, not to the heading or the button row.
    outer->addWidget(body_, 1);
    // An untitled section heading stands between the body and the buttons.
    outer->addWidget(DialogLook::sectionHeading(QString(), this));
    auto* buttons = new QHBoxLayout;
    // The stretch in front pushes both buttons to the right edge.
    buttons->addStretch(1);
    RzBitBtn1 = bottomButton("RzBitBtn1", QStringLiteral("Вставить"), DialogLook::insertGlyph(),
                             frame.insertHint, this);
    RzBitBtn2 = bottomButton("RzBitBtn2", QStringLiteral("Отмена"), DialogLook::cancelGlyph(),
                             frame.cancelHint, this);
    buttons->addWidget(RzBitBtn1);
    buttons->addWidget(RzBitBtn2);
    outer->addLayout(buttons);
    connect(RzBitBtn1, &QPushButton::clicked, this, &ElementDialogFrame::RzBitBtn1Click);
    connect(RzBitBtn2, &QPushButton::clicked, this, &ElementDialogFrame::RzBitBtn2Click);
}

int ElementDialogFrame::Open() {
    // The parent may be a child widget of the main window; window() gives its top-level window, so
    // the dialog is centred over the whole window.
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (owner)
        move(varlo::DialogService::centredTopLeft(owner->frameGeometry(), frameGeometry().size()));
    // exec returns Accepted only when RzBitBtn1Click called accept(); Cancel, the caption's close
    // button and reject all give Rejected.
    const int result = exec();
    // The keyboard goes back to the main window, also where no window manager hands it back,
    // so the menu shortcuts work again at once.
    if (owner)
        owner->activateWindow();
    return result;
}

// With reportsFailures_ the result of varlo::guarded is returned as it is. Otherwise ran is set
// only after f returns, so the result is true only when the handler ran to its end.
bool ElementDialogFrame::runHandler(const std::function<void()>& f) const {
    if (reportsFailures_)
        return varlo::guarded(f);
    bool ran = false;
    varlo::unguarded([&] {
        f();
        ran = true;
    });
    return ran;
}

std::optional<QString> ElementDialogFrame::openFile(const QString& filter, const QString& title) {
    // A null parent makes dynamic_cast yield nullptr, so a dialog without an owner also takes the
    // DialogService path below.
    if (auto* host = dynamic_cast<EditingHost*>(parentWidget()))
        return host->executeOpenDM(filter, title);
    varlo::DialogService::FileRequest request;
    request.title = title;
    request.filter = filter;
    return varlo::DialogService::instance().openFileName(this, request);
}

// Markup() is called before the editor is looked up, so a failure while building it leaves
// handle() false and the dialog open. With no active editor the lambda still returns normally, so
// the dialog closes with nothing inserted.
void ElementDialogFrame::RzBitBtn1Click() {
    const bool inserted = handle([&] {
        const std::string markup = Markup();
        varlo::EditorModel* editor = editor_ ? editor_() : nullptr;
        if (!editor)
            return;
        // insertion() is virtual, so a dialog may choose Tag or Plain for each insertion from its
        // current inputs.
        if (insertion() == Insertion::Tag)
            Vspom::InsertTag(*editor, markup);
        else
            editor->setSelectedText(markup);
    });
    if (inserted)
        accept();
}

void ElementDialogFrame::RzBitBtn2Click() {
    reject();
}

// FormShow runs before startKeyboardInBody, so the controls it enables or hides already count when
// the first input is chosen.
void ElementDialogFrame::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window that the desktop restores is not a new showing.
    if (!event->spontaneous()) {
        handle([&] { FormShow(); });
        startKeyboardInBody();
    }
}

void ElementDialogFrame::startKeyboardInBody() {
    // The bottom buttons are made before the dialog's own controls, so the tab order would
    // start with them: they go to its end, and the keyboard starts in the first enabled input.
    QWidget* first = nullptr;
    QWidget* last = nullptr;
    // The focus chain is circular, so the walk starts after the dialog and stops on reaching it
    // again, visiting each widget once.
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        // Only body controls that Tab can reach take part; the bottom buttons and the heading are
        // skipped.
        if (!body_->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        // first must be enabled and visible, but last need not be. Example: body inputs A
        // (disabled), B and C give first = B and last = C, so Tab runs B, C, Insert, Cancel.
        if (!first && w->isEnabled() && w->isVisibleTo(this))
            first = w;
        last = w;
    }
    // With no tab-reachable control in the body, the tab order stays as it is and no focus is set.
    if (last) {
        setTabOrder(last, RzBitBtn1);
        setTabOrder(RzBitBtn1, RzBitBtn2);
    }
    if (first)
        first->setFocus(Qt::TabFocusReason);
}

// QDialog's own handler would reject on Esc and press a default button on Enter; accepting these
// keys here stops both, and all other keys go to QDialog.
void ElementDialogFrame::keyPressEvent(QKeyEvent* event) {
    // Neither bottom button answers Enter or Esc; the keys go no further.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

SpinEdit* ElementDialogFrame::spinEdit(const char* name, int min, int max, const QString& hint) {
    // body_ is the parent, so the control belongs to the body that the dialog lays out.
    auto* w = new SpinEdit(min, max, body_);
    w->setMinimumWidth(64);
    DialogLook::nameControl(w, QLatin1String(name), hint, hint);
    DialogLook::makeFlat(w, true);
    return w;
}

// The field lets Backspace through and takes only the characters varlo::heldByCodePage accepts;
// the template overload then gives it its name and look.
QLineEdit* ElementDialogFrame::edit(const char* name, const QString& hint) {
    // What is typed goes into a document: a character the code page cannot hold is not taken.
    return edit(new FilteredEdit(varlo::heldByCodePage, /*backspace=*/true, body_), name, hint);
}

// Shared by both edit overloads, so a field of the dialog's own type and a plain filtered field
// end up named and flat in the same way.
void ElementDialogFrame::dressEdit(QLineEdit* field, const char* name, const QString& hint) {
    DialogLook::nameControl(field, QLatin1String(name), hint, hint);
    DialogLook::makeFlat(field, false);
}

ButtonEdit* ElementDialogFrame::buttonEdit(const char* name, const QString& hint,
                                           const QString& buttonHint) {
    auto* w = new ButtonEdit(body_);
    DialogLook::nameControl(w, QLatin1String(name), hint, hint);
    DialogLook::makeFlat(w, false);
    w->setButtonHint(buttonHint);
    return w;
}

ColorBox* ElementDialogFrame::colorBox(const char* name, ColorBox::DefaultSwatch swatch,
                                       const QString& hint) {
    auto* w = new ColorBox(swatch, body_);
    DialogLook::nameControl(w, QLatin1String(name), hint, hint);
    DialogLook::makeFlat(w, true);
    return w;
}

// The tooltip is set only for a non-empty hint; unlike the other factories,
// DialogLook::nameControl is not called here.
OptionCheckBox* ElementDialogFrame::checkBox(const char* name, const QString& caption,
                                             const QString& hint) {
    auto* w = new OptionCheckBox(QLatin1String(name), caption, body_);
    if (!hint.isEmpty())
        w->setToolTip(hint);
    return w;
}

void ElementDialogFrame::exclusive(const QList<OptionCheckBox*>& boxes) {
    for (OptionCheckBox* box : boxes)
        connect(box, &QCheckBox::toggled, this, [this, box, boxes](bool on) {
            handle([&] {
                // Clearing the other boxes emits their toggled(false), which returns here at once,
                // so no chain of handlers follows. Example: with A checked, checking B clears A
                // and leaves C unchecked.
                if (!on)
                    return;
                for (OptionCheckBox* other : boxes)
                    if (other != box)
                        other->setChecked(false);
            });
        });
}

// The label is made in the body; a buddy passed in takes the label's text as its screen-reader
// name, as the header describes.
QLabel* ElementDialogFrame::label(const QString& text, QWidget* buddy) {
    return DialogLook::label(text, buddy, body_);
}

QWidget* ElementDialogFrame::heading(const QString& text) {
    return DialogLook::sectionHeading(text, body_);
}
