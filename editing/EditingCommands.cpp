/*
 * Connects the command catalogue to the host window. The constructor creates the find and replace
 * windows, fills the edit, insert, HTML and context menus from catalogue rows, and adds the
 * toolbar buttons. Each menu item or button resolves its row and runs it through run(). run()
 * chooses whether failures are caught here (guarded) or left to the main loop (unguarded), then
 * runCommand() dispatches to an element dialog, a find window, a text insert, an editor operation
 * or a special action on the active editor. The find and replace callbacks drive FindReplace steps
 * and report results through DialogService.
 */
#include "editing/EditingCommands.h"

#include "editing/CatalogueInsert.h"
#include "editing/DialogService.h"
#include "editing/FailureHandler.h"
#include "editing/FindReplace.h"
#include "editing/TFindDialog.h"
#include "editing/TReplaceDialog.h"
#include "editing/Vspom.h"
#include "editor/base/Cp1251.h"
#include "editor/qtbridge/QtCp1251.h"
#include "editor/widget/SystemColors.h"
#include "editor/widget/TSynMemo.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QMenu>
#include <QToolBar>

#include <map>

using namespace CommandCatalogue;
using varlo::DialogService;
using varlo::fromBytes;
using varlo::guarded;
using varlo::TSynMemo;
using varlo::unguarded;
using varlo::operator""_w;

namespace {

// Selects the guarded path in run(). The answer is yes for element dialogs other than the marquee,
// and for the image, find and replace actions; every other action runs unguarded.
bool hasOwnFailureHandler(const CommandRow& row) {
    switch (row.action) {
    case Action::Dialog:
        // The running-line dialog and its command leave failures to the main loop.
        return row.dialog != ElementDialog::Marquee;
    case Action::Image:
    case Action::Find:
    case Action::Replace:
        return true;
    default:
        return false;
    }
}

// The text drawn for a caption: a literal "&" is doubled so that it is not taken as a mnemonic.
QString menuText(std::string_view caption) {
    // For example, "Save & Exit" becomes "Save && Exit", which the menu draws as a single
    // ampersand.
    return fromBytes(caption).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// Actions passed straight to the editor's command processor with no extra handling.
const std::map<Action, varlo::EditorCommand> kEditorOperations = {
    {Action::Undo, varlo::ecUndo},   {Action::Redo, varlo::ecRedo},
    {Action::Copy, varlo::ecCopy},   {Action::Cut, varlo::ecCut},
    {Action::Paste, varlo::ecPaste}, {Action::SelectAll, varlo::ecSelectAll},
};

} // namespace

// --- EditingHost defaults

QIcon EditingHost::toolBarImage(int) {
    // By default the host supplies no toolbar image for any index.
    return {};
}

void installEditingCommands(EditingHost& host) {
    // The object is parented to the main window, which owns it and destroys it with itself, so the
    // returned pointer need not be kept.
    new EditingCommands(host);
}

// --- EditingCommands

EditingCommands::EditingCommands(EditingHost& host) : QObject(host.mainWindow()), host_(host) {
    setObjectName(QStringLiteral("EditingCommands"));
    // Both find windows are created once, parented to the main window, and reused by every
    // openFindWindow call.
    FindDialog1 = new TFindDialog(host.mainWindow());
    ReplaceDialog1 = new TReplaceDialog(host.mainWindow());
    // Each find-window signal runs its handler through guarded().
    connect(FindDialog1, &FindWindowBase::OnFind, this,
            [this] { guarded([&] { FindDialog1Find(); }); });
    connect(ReplaceDialog1, &FindWindowBase::OnFind, this,
            [this] { guarded([&] { ReplaceDialog1Find(); }); });
    connect(ReplaceDialog1, &TReplaceDialog::OnReplace, this,
            [this] { guarded([&] { ReplaceDialog1Replace(); }); });

    // The window's own menus first, so that their items carry the shortcuts; the context menu
    // only shows them.
    buildMenu(host.editMenu(), editMenu());
    buildMenu(host.insertMenu(), insertMenu());
    buildMenu(host.htmlMenu(), htmlMenu());
    buildMenu(host.popupMenu(), popupMenu());
    buildToolBar();
}

// A submenu row must come before the rows that name it as their parent, because the parent is
// looked up with map::at and an unknown name throws. The submenu map is local, so parents resolve
// only within the same row list.
void EditingCommands::buildMenu(QMenu* menu, std::span<const CommandRow> rows) {
    if (!menu)
        return;
    std::map<std::string_view, QMenu*> submenus;
    for (const CommandRow& row : rows) {
        QMenu* parent = row.parent.empty() ? menu : submenus.at(row.parent);
        if (row.action == Action::Separator) {
            parent->addSeparator();
            continue;
        }
        if (row.action == Action::Submenu) {
            QMenu* sub = parent->addMenu(menuText(row.caption));
            sub->setObjectName(QString::fromLatin1(row.name));
            sub->menuAction()->setObjectName(QString::fromLatin1(row.name));
            submenus[row.name] = sub;
            continue;
        }
        QAction* a = parent->addAction(menuText(row.caption));
        a->setObjectName(QString::fromLatin1(row.name));
        if (!row.shortcut.empty()) {
            // The shortcut text is parsed in portable form, so the catalogue's key names do not
            // depend on the locale.
            const QKeySequence key(QString::fromLatin1(row.shortcut), QKeySequence::PortableText);
            // One action per key: a second one would make the key ambiguous and dead.
            if (menu != host_.popupMenu() && !registeredShortcuts_.contains(key)) {
                registeredShortcuts_.append(key);
                a->setShortcut(key);
            } else {
                a->setText(a->text() + QLatin1Char('\t') + key.toString(QKeySequence::NativeText));
            }
        }
        // The enabled state follows the resolved row, so an item that points to another row is
        // enabled according to that row's dialog.
        const CommandRow& target = resolve(row);
        if (target.action == Action::Dialog)
            a->setEnabled(host_.hasElementDialog(target.dialog));
        // The lambda keeps a reference to the catalogue row, so the rows must outlive the action.
        connect(a, &QAction::triggered, this, [this, &row] { run(row); });
    }
}

void EditingCommands::buildToolBar() {
    QToolBar* bar = host_.toolBar();
    if (!bar)
        return;
    // Each button is placed before its group's slot action, and its widget gets the same object
    // name as the action.
    for (const ToolButtonRow& b : toolButtons()) {
        const CommandRow* row = findRow(b.command);
        auto* a = new QAction(host_.toolBarImage(b.image), fromBytes(b.tooltip), bar);
        a->setObjectName(QString::fromLatin1(b.name));
        a->setToolTip(fromBytes(b.tooltip));
        bar->insertAction(host_.toolBarSlot(b.group), a);
        if (QWidget* w = bar->widgetForAction(a))
            w->setObjectName(QString::fromLatin1(b.name));
        connect(a, &QAction::triggered, this, [this, row] { run(*row); });
    }
}

// The row is resolved once here and runCommand gets the target. Only the target decides whether
// failures are caught here.
void EditingCommands::run(const CommandRow& row) {
    const CommandRow& target = resolve(row);
    if (hasOwnFailureHandler(target)) {
        guarded([&] { runCommand(target); });
        return;
    }
    unguarded([&] { runCommand(target); });
}

// Element dialogs and find windows need no editor. Every other action needs an active editor and
// returns silently without one.
void EditingCommands::runCommand(const CommandRow& row) {
    switch (row.action) {
    case Action::Dialog:
        host_.openElementDialog(row.dialog);
        return;
    case Action::Find:
    case Action::Replace:
        openFindWindow(row.action == Action::Replace);
        return;
    default:
        break;
    }
    TSynMemo* memo = host_.activeEditor();
    if (!memo)
        return;
    varlo::EditorModel& editor = memo->model();
    // Text-inserting rows are checked first, so an action listed both as an insert and as an
    // editor operation is handled as an insert.
    if (insertsText(row)) {
        insertRow(editor, row);
    } else if (const auto op = kEditorOperations.find(row.action); op != kEditorOperations.end()) {
        memo->CommandProcessor(op->second);
    } else {
        switch (row.action) {
        case Action::Clear:
            // The text goes with both histories: "Отменить" cannot bring it back.
            memo->CommandProcessor(varlo::ecClearAll);
            // The document is marked modified by hand, and the status bar is updated to show it.
            editor.setModified(true);
            host_.showModifiedInStatusBar();
            break;
        case Action::DateTime:
            // The date-time text replaces the selection, or is inserted at the caret when nothing
            // is selected.
            editor.setSelectedText(
                dateTimeText(QDateTime::currentDateTime(), systemTimeSeparator()));
            break;
        case Action::Color:
            insertColor();
            break;
        case Action::Image:
            insertImage();
            break;
        default:
            break;
        }
    }
    // After every editor action the view scrolls so the caret can be seen.
    memo->ensureCaretVisible();
}

// Builds "dd.MM.yyyy", a fixed literal, then hours, minutes and seconds joined by the given
// separator, plus a trailing space. If the text cannot be converted to bytes exactly, the result
// is empty.
std::string EditingCommands::dateTimeText(const QDateTime& when, QChar timeSeparator) {
    const QString sep(timeSeparator);
    const QString text = when.toString(QStringLiteral("dd.MM.yyyy")) +
                         QStringLiteral(" год. Время - ") + when.toString(QStringLiteral("HH")) +
                         sep + when.toString(QStringLiteral("mm")) + sep +
                         when.toString(QStringLiteral("ss")) + QLatin1Char(' ');
    return varlo::toBytesExactly(text).value_or(std::string());
}

// Takes the locale's short time format and scans from its first 'h' or 'H'. For "HH:mm" the scan
// passes both H's and returns ':'. Letters and quote marks are skipped, a format with no 'h' is
// scanned from its start, and ':' is the fallback.
QChar EditingCommands::systemTimeSeparator() {
    const QString format = QLocale::system().timeFormat(QLocale::ShortFormat);
    // The first character after the hours that is not part of a field.
    qsizetype h = format.indexOf(QLatin1Char('h'), 0, Qt::CaseInsensitive);
    for (qsizetype i = h < 0 ? 0 : h; i < format.size(); ++i) {
        const QChar c = format[i];
        if (!c.isLetter() && c != QLatin1Char('\''))
            return c;
    }
    return QLatin1Char(':');
}

// The last chosen colour is where the picker starts next time. Cancelling leaves it unchanged, and
// a chosen colour is remembered even when there is no active editor to insert it into.
void EditingCommands::insertColor() {
    const auto chosen =
        DialogService::instance().chooseColor(host_.mainWindow(), varlo::toQColor(lastColor_));
    if (!chosen)
        return;
    lastColor_ = varlo::fromQColor(*chosen);
    if (TSynMemo* memo = host_.activeEditor())
        memo->model().setSelectedText(Vspom::ColorToHtml(lastColor_));
}

void EditingCommands::insertImage() {
    // Returns no value if the open dialog is cancelled, and then nothing is inserted.
    const auto path = host_.executeOpenDM(
        QStringLiteral("Изборажения (*.jpg, *.jpeg, *.gif, *.bmp)|*.jpg; *jpeg; *.gif; "
                       "*.bmp|Другие форматы (*.*)"),
        QStringLiteral("Вставить изображение"));
    if (!path)
        return;
    // The path goes in as the dialog gives it.
    const std::string bytes = varlo::pathForDocument(QDir::toNativeSeparators(*path));
    if (TSynMemo* memo = host_.activeEditor())
        memo->model().setSelectedText(
            std::string("<IMG src=\"") + bytes +
            std::string("\" alt=\"подсказка\" height=\"\" width=\"\">"_w));
}

// The current selection, or an empty string when no editor is active, is passed to the window as
// its starting text.
void EditingCommands::openFindWindow(bool replace) {
    FindWindowBase* window = replace ? static_cast<FindWindowBase*>(ReplaceDialog1)
                                     : static_cast<FindWindowBase*>(FindDialog1);
    TSynMemo* memo = host_.activeEditor();
    const std::string selection = memo ? memo->model().selectedText() : std::string();
    // The window opens at a corner derived from the active window's frame, falling back to the
    // main window when no window is active.
    QWidget* active = QApplication::activeWindow();
    if (!active)
        active = host_.mainWindow();
    window->open(selection, FindWindowBase::openingCorner(active->frameGeometry()));
}

namespace {
// The query holds string views into find and replace, so both must outlive it. Callers keep them
// as locals for the whole step. A missing find text becomes an empty view.
FindReplace::Query queryOf(const std::optional<std::string>& find, const std::string& replace,
                           unsigned options) {
    return {find ? std::string_view(*find) : std::string_view(), replace,
            (options & FindWindowBase::frMatchCase) != 0};
}
} // namespace

void EditingCommands::FindDialog1Find() {
    TSynMemo* memo = host_.activeEditor();
    if (!memo)
        return;
    const auto find = FindDialog1->FindText();
    const unsigned options = FindDialog1->Options();
    // The search direction comes from the dialog's down flag. When the search misses, an
    // information box names the text that was searched for.
    const bool found = FindReplace::findStep(memo->model(), queryOf(find, {}, options),
                                             (options & FindWindowBase::frDown) != 0);
    memo->ensureCaretVisible();
    if (!found)
        DialogService::instance().showMessage(DialogService::Message::information(
            fromBytes(FindReplace::findNotFoundMessage(find.value_or(std::string())))));
}

void EditingCommands::ReplaceDialog1Find() {
    TSynMemo* memo = host_.activeEditor();
    if (!memo)
        return;
    const auto find = ReplaceDialog1->FindText();
    // The replace window's Find button searches without replacing. Only a NotFound outcome is
    // reported.
    const auto outcome = FindReplace::replaceSearchStep(
        memo->model(), queryOf(find, {}, ReplaceDialog1->Options()), false);
    memo->ensureCaretVisible();
    if (outcome == FindReplace::Outcome::NotFound)
        DialogService::instance().showMessage(DialogService::Message::confirmation(
            fromBytes(FindReplace::replaceNotFoundMessage(find.value_or(std::string())))));
}

void EditingCommands::ReplaceDialog1Replace() {
    TSynMemo* memo = host_.activeEditor();
    if (!memo)
        return;
    const auto find = ReplaceDialog1->FindText();
    const std::string replace = ReplaceDialog1->ReplaceText();
    const unsigned options = ReplaceDialog1->Options();
    // With the replace-all flag set, one call replaces every match. A message is shown only when
    // the outcome is ReplacedAll.
    const auto outcome = FindReplace::replaceStep(memo->model(), queryOf(find, replace, options),
                                                  (options & FindWindowBase::frReplaceAll) != 0);
    memo->ensureCaretVisible();
    if (outcome == FindReplace::Outcome::ReplacedAll)
        DialogService::instance().showMessage(DialogService::Message::confirmation(
            fromBytes(FindReplace::replacedAllMessage(find.value_or(std::string()), replace))));
}
