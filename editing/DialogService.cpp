/*
 * Implements the DialogService interface with Qt dialogs: message boxes, file open and save
 * dialogs, and the colour picker. instance() returns a service set through install(), or a
 * built-in desktop one. Static helpers turn a "description|patterns|description|patterns" filter
 * string into Qt name filters and pattern lists, find a default extension in a pattern, and
 * compute the corner that centres one rectangle over another. The two file dialogs share
 * prepare(), which configures Qt's own (non-native) file dialog.
 */
#include "editing/DialogService.h"

#include "editing/FileListColumns.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>

namespace varlo {

namespace {

// Links an abstract button to its push-button text and the QMessageBox role that places it.
struct ButtonRow {
    DialogService::Button button;
    const char* text;
    QMessageBox::ButtonRole role;
};
// Maps each abstract button to its text and role. A button missing from this table gets no push
// button in a message box.
constexpr ButtonRow kButtons[] = {
    {DialogService::Yes, "&Yes", QMessageBox::YesRole},
    {DialogService::No, "&No", QMessageBox::NoRole},
    {DialogService::Ok, "OK", QMessageBox::AcceptRole},
    {DialogService::Cancel, "Cancel", QMessageBox::RejectRole},
};

// Any value other than Error, Question or Warning, Information included, falls through to
// Information.
QMessageBox::Icon qtIcon(DialogService::Icon icon) {
    switch (icon) {
    case DialogService::Icon::Error:
        return QMessageBox::Critical;
    case DialogService::Icon::Question:
        return QMessageBox::Question;
    case DialogService::Icon::Warning:
        return QMessageBox::Warning;
    case DialogService::Icon::Information:
        break;
    }
    return QMessageBox::Information;
}

class DesktopDialogService final : public DialogService {
public:
    void beep(Sound) override { QApplication::beep(); }

    // Shows a modal message box and returns which abstract button ended it.
    Button showMessage(const Message& message) override {
        QMessageBox box(message.centreOver);
        box.setWindowTitle(message.caption);
        box.setIcon(qtIcon(message.icon));
        QString text = message.text;
        // A carriage return becomes a line feed, so line breaks written with '\r' still break the
        // text.
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        box.setText(text);
        // Plain-text format shows characters such as "<" literally instead of reading them as rich
        // text.
        box.setTextFormat(Qt::PlainText);
        if (!message.details.isEmpty())
            box.setDetailedText(message.details);
        // Maps each created push button back to the abstract button it stands for, so
        // clickedButton() can be translated after exec().
        QHash<QAbstractButton*, Button> pressed;
        // The outer loop runs over message.buttons, so the caller's order decides the order in
        // which buttons are added.
        for (Button b : message.buttons) {
            for (const ButtonRow& row : kButtons) {
                if (row.button != b)
                    continue;
                QPushButton* push = box.addButton(QString::fromLatin1(row.text), row.role);
                pressed.insert(push, b);
                if (message.defaultButton == b)
                    box.setDefaultButton(push);
                if (message.escapeButton == b)
                    box.setEscapeButton(push);
            }
        }
        // Centring happens only when a widget is given. adjustSize() runs first so the box's frame
        // size is final before the corner is computed, and the box is centred over that widget's
        // top-level window.
        if (message.centreOver) {
            box.adjustSize();
            const QWidget* over = message.centreOver->window();
            box.move(centredTopLeft(over->frameGeometry(), box.frameGeometry().size()));
        }
        box.exec();
        // If the box closed without a mapped push button, the result falls back to the escape
        // button. Without one, it is the last listed button, or Ok when none are listed; with Yes
        // and No listed and no escape button set, No is returned.
        const auto it = pressed.constFind(box.clickedButton());
        if (it != pressed.constEnd())
            return it.value();
        return message.escapeButton.value_or(message.buttons.isEmpty() ? Ok
                                                                       : message.buttons.last());
    }

    std::optional<QString> openFileName(QWidget* parent, const FileRequest& request) override {
        QFileDialog dialog(parent, request.title);
        prepare(dialog, request);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::AnyFile); // the named file need not exist
        // Cancelling, or accepting with no selection, gives no value. Otherwise the first selected
        // path is returned.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }

    std::optional<QString> saveFileName(QWidget* parent, const FileRequest& request) override {
        QFileDialog dialog(parent, request.title);
        prepare(dialog, request);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // When the request does not ask for an overwrite prompt, the dialog accepts an existing
        // name without asking.
        if (!request.overwritePrompt)
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        // A name typed without an extension gets the selected entry's; the dialog adds it before
        // it asks about overwriting, so the question names the file really written.
        const QList<QStringList> patterns = filterPatterns(request.filter);
        const QStringList names = qtFilters(request.filter);
        // The dialog may report an entry with or without its hidden pattern list.
        auto suffixFor = [&](const QString& nameFilter) {
            // First try an exact match against the full filter names. If that fails, look for an
            // entry that starts with the reported text followed by " (", which is how a name
            // reported without its pattern list is recognised.
            qsizetype i = names.indexOf(nameFilter);
            for (qsizetype k = 0; i < 0 && k < names.size(); ++k)
                if (names[k].startsWith(nameFilter + QStringLiteral(" (")))
                    i = k;
            QString ext;
            // The extension comes from the entry's first pattern only. For "HTML|*.htm;*.html",
            // the entry "HTML" gives "htm". A wildcard pattern such as "*.*" gives nothing, and
            // defaultExt is used instead.
            if (i >= 0 && !patterns[i].isEmpty())
                ext = patternExtension(patterns[i].constFirst());
            return ext.isEmpty() ? request.defaultExt : ext;
        };
        // An out-of-range filterIndex falls back to the first entry, the same choice prepare()
        // leaves in place.
        const int first = request.filterIndex >= 0 && request.filterIndex < names.size()
                              ? request.filterIndex
                              : 0;
        dialog.setDefaultSuffix(names.isEmpty() ? request.defaultExt : suffixFor(names[first]));
        // The suffix follows the filter the user selects. The lambda captures locals by reference,
        // which is valid because they outlive the exec() call below.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&](const QString& f) { dialog.setDefaultSuffix(suffixFor(f)); });
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }

    std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) override {
        // Cancelling the colour dialog returns an invalid colour, which becomes no value.
        const QColor c = QColorDialog::getColor(initial, parent);
        if (!c.isValid())
            return std::nullopt;
        return c;
    }

private:
    // Qt's own dialog is required here: the proxy model and the "treeView" child lookup depend on
    // it. Hidden filter details show only each entry's description.
    static void prepare(QFileDialog& dialog, const FileRequest& request) {
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        // The proxy model is parented to the dialog, so it is destroyed with the dialog.
        dialog.setProxyModel(new FileListColumns(&dialog));
        // The size, kind and date take the room their texts need; the name gets the rest.
        if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
            QHeaderView* header = list->header();
            header->setSectionResizeMode(0, QHeaderView::Stretch);
            for (int c = 1; c < header->count(); ++c)
                header->setSectionResizeMode(c, QHeaderView::ResizeToContents);
        }
        const QStringList names = qtFilters(request.filter);
        dialog.setNameFilters(names);
        // An out-of-range index leaves the dialog's own choice of filter.
        if (request.filterIndex >= 0 && request.filterIndex < names.size())
            dialog.selectNameFilter(names[request.filterIndex]);
        if (!request.fileName.isEmpty())
            dialog.selectFile(request.fileName);
    }
};

// Null means the built-in desktop service is in use. install() stores the pointer without taking
// ownership, so the installed service must stay alive while it is in use.
DialogService* installed = nullptr;

} // namespace

// The desktop service is a function-local static, created on the first call. Installing null
// switches back to it.
DialogService& DialogService::instance() {
    static DesktopDialogService desktop;
    return installed ? *installed : desktop;
}

void DialogService::install(DialogService* service) {
    installed = service;
}

// A one-button message: Ok is the only button, and pressing Enter or Escape both give Ok.
DialogService::Message DialogService::Message::ok(const QString& caption, const QString& text,
                                                  Icon icon) {
    Message m;
    m.caption = caption;
    m.text = text;
    m.icon = icon;
    m.buttons = {Ok};
    m.defaultButton = Ok;
    m.escapeButton = Ok;
    return m;
}

DialogService::Message DialogService::Message::information(const QString& text) {
    return ok(QGuiApplication::applicationDisplayName(), text, Icon::Information);
}

DialogService::Message DialogService::Message::confirmation(const QString& text) {
    return ok(QStringLiteral("Confirm"), text, Icon::Question);
}

// Error boxes are centred over the active window. When there is no active window, centreOver is
// null and showMessage leaves the box where Qt puts it.
DialogService::Message DialogService::Message::error(const QString& caption, const QString& text) {
    Message m = ok(caption, text, Icon::Error);
    m.centreOver = QApplication::activeWindow();
    return m;
}

// Returns one pattern list per description. For "Text|*.txt|All", the parts are [Text, *.txt,
// All], giving [*.txt] and then [*] for the trailing description that has no pattern part. A
// filter ending in "|" leaves an empty last part, which stops the loop instead of adding an entry.
QList<QStringList> DialogService::filterPatterns(const QString& windowsFilter) {
    QList<QStringList> result;
    const QStringList parts = windowsFilter.split(QLatin1Char('|'));
    // Every description is an entry; one that ends the filter without a pattern part lists
    // every file.
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        if (i + 1 == parts.size() && parts[i].trimmed().isEmpty())
            break;
        QStringList patterns;
        const QString list = i + 1 < parts.size() ? parts[i + 1] : QString();
        // Blank patterns are skipped. A pattern that starts with a dot gets a leading star, so
        // ".htm" becomes "*.htm".
        for (QString p : list.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            p = p.trimmed();
            if (p.isEmpty())
                continue;
            if (p.startsWith(QLatin1Char('.')))
                p.prepend(QLatin1Char('*'));
            patterns << p;
        }
        if (patterns.isEmpty())
            patterns << QStringLiteral("*");
        result << patterns;
    }
    return result;
}

// Pairs each description with its patterns in Qt's "Description (p1 p2)" form. For
// "Text|*.txt|All" the result is "Text (*.txt)" and "All (*)". Indexes line up with
// filterPatterns.
QStringList DialogService::qtFilters(const QString& windowsFilter) {
    const QStringList parts = windowsFilter.split(QLatin1Char('|'));
    const QList<QStringList> patterns = filterPatterns(windowsFilter);
    QStringList result;
    for (qsizetype i = 0; i < patterns.size(); ++i)
        result << parts[2 * i].trimmed() + QStringLiteral(" (") +
                      patterns[i].join(QLatin1Char(' ')) + QLatin1Char(')');
    return result;
}

// Takes what follows the last dot. "*.html" gives "html". "*", "*.*" and a name ending in a dot
// give an empty string.
QString DialogService::patternExtension(const QString& pattern) {
    const qsizetype dot = pattern.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return {};
    const QString ext = pattern.mid(dot + 1);
    if (ext.isEmpty() || ext.contains(QLatin1Char('*')) || ext.contains(QLatin1Char('?')))
        return {};
    return ext;
}

// Uses integer halves. For an outer rectangle at (100,100) sized 400×300 and a box sized 200×100,
// the corner is (100+200−100, 100+150−50) = (200,200).
QPoint DialogService::centredTopLeft(const QRect& outer, const QSize& box) {
    return {outer.left() + outer.width() / 2 - box.width() / 2,
            outer.top() + outer.height() / 2 - box.height() / 2};
}

} // namespace varlo
