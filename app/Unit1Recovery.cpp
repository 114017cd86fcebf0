// Recovery copies of unsaved pages: what a copy records about its page, and the offer at start
// to bring back the pages that a run which ended without saving left behind.

#include "app/FileIdentity.h"
#include "app/RecoveryDialog.h"
#include "app/RecoveryWriter.h"
#include "app/TAdvPageControl.h"
#include "app/TAdvTabSheet.h"
#include "app/Unit1.h"
#include "editing/FailureHandler.h"
#include "editing/SizeText.h"
#include "editor/document/LineSplit.h"
#include "editor/widget/TSynMemo.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStatusBar>

#include <cstdio>

namespace varlo {

namespace {

// How long a note stays in the status bar.
constexpr int kNoteMs = 15000;

QString fromUtf8(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::optional<FileIdentity> identityOf(const RecoveryRecord& r) {
    if (!r.fileKnown)
        return std::nullopt;
    return FileIdentity{true, r.fileSize, r.fileModifiedNs, r.fileInode, r.fileDevice};
}

// What the dialog says about the page's file now: changed or gone since the page read or wrote
// it; empty when it is as the page last saw it.
QString fileNote(const RecoveryRecord& r) {
    if (r.path.empty())
        return {};
    const FileIdentity now = FileIdentity::of(fromUtf8(r.path));
    if (!now.exists)
        return QStringLiteral("файла нет на диске");
    const std::optional<FileIdentity> then = identityOf(r);
    if (then && *then != now)
        return QStringLiteral("файл изменён на диске");
    return {};
}

// Puts back exactly the lines the page had: split only where the copy joined them, the last
// piece kept even when empty, and no line at all for a page that had none. The page's history
// goes; its records name another text.
void restoreLines(EditorModel& model, std::string_view text, std::int64_t lineCount) {
    model.setText({});
    if (lineCount > 0)
        model.addLines(splitJoinedLines(text));
}

// The number in a caption that a new page was given ("страница 3 "); 0 for any other caption.
int pageNumberIn(const QString& caption) {
    static const QRegularExpression kNewPage(QStringLiteral("^страница ([1-9][0-9]{0,8}) $"));
    const QRegularExpressionMatch m = kNewPage.match(caption);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace

void TForm1::createRecovery() {
    if (options_.recoveryDir.isEmpty())
        return;
    recovery_ = std::make_unique<RecoveryWriter>(
        std::make_unique<RecoveryStore>(QFile::encodeName(options_.recoveryDir).toStdString()),
        [this](const TSynMemo* editor) { return describePage(editor); });
    recovery_->onProblem = [this](const QString& note, const QString& details) {
        showNote(note, details);
    };
    // The details belong to the note: they go with it.
    connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString& message) {
        if (message.isEmpty())
            statusBar()->setToolTip({});
    });
}

void TForm1::showNote(const QString& text, const QString& details) {
    statusBar()->showMessage(text, kNoteMs);
    statusBar()->setToolTip(details);
    if (!details.isEmpty())
        std::fprintf(stderr, "Varlo: %s\n", details.toLocal8Bit().constData());
}

RecoveryRecord TForm1::describePage(const TSynMemo* editor) const {
    RecoveryRecord r;
    r.page = editor->Tag();
    const Position caret = editor->model().caret();
    r.caretLine = caret.line;
    r.caretColumn = caret.column;
    if (r.page >= 1 && r.page <= PathList.size())
        r.path = PathList[r.page - 1].toStdString();
    for (int i = 0; i < AdvPageControl1->PageCount(); ++i) {
        const TAdvTabSheet* sheet = AdvPageControl1->Page(i);
        if (sheet->editor() != editor)
            continue;
        r.caption = sheet->Caption().toStdString();
        if (sheet->DiskState && sheet->DiskState->exists) {
            r.fileKnown = true;
            r.fileSize = sheet->DiskState->size;
            r.fileModifiedNs = sheet->DiskState->modifiedNs;
            r.fileInode = sheet->DiskState->inode;
            r.fileDevice = sheet->DiskState->device;
        }
    }
    return r;
}

TAdvTabSheet* TForm1::pageForRestore(const QString& path, bool& besideOpenPage) {
    besideOpenPage = false;
    for (int i = 0; i < AdvPageControl1->PageCount() && !path.isEmpty(); ++i) {
        TAdvTabSheet* page = AdvPageControl1->Page(i);
        const int n = page->editor()->Tag();
        if (n < 1 || n > PathList.size() || PathList[n - 1] != path)
            continue;
        if (page->editor()->model().isModified()) {
            besideOpenPage = true;
            break;
        }
        AdvPageControl1->setActivePage(page);
        return page;
    }
    const bool blank = ActivePath().isEmpty() && !ActiveEditor()->model().isModified() &&
                       ActiveEditor()->model().lineCount() == 0;
    if (!blank)
        NewPage();
    return AdvPageControl1->ActivePage();
}

void TForm1::reservePageNumber(int number) {
    if (number <= NextPageNumber || number > RecoveryFormat::kMaxPage)
        return;
    while (PathList.size() < number)
        PathList << QString();
    NextPageNumber = number;
}

void TForm1::OfferRecovery() {
    if (!recovery_)
        return;
    guarded([&] {
        RecoveryStore& store = recovery_->store();
        RecoveryError error;
        if (!store.open(&error)) {
            showNote(QStringLiteral("Копии страниц не проверены: папка копий недоступна."),
                     QString::fromLocal8Bit(error.details().c_str()));
            return;
        }
        RecoveryStore::ScanResult found = store.scan();
        std::vector<std::string> damaged = std::move(found.damaged);
        std::vector<RecoveryStore::Orphan> chosen;
        if (!found.copies.empty()) {
            QList<RecoveryDialog::Row> rows;
            for (const RecoveryStore::Orphan& o : found.copies)
                rows << RecoveryDialog::Row{fromUtf8(o.record.caption), fromUtf8(o.record.path),
                                            QDateTime::fromMSecsSinceEpoch(o.record.takenAtMs)
                                                .toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")),
                                            sizeText(o.record.textLength), fileNote(o.record)};
            // One dialog for every round: going back to the list keeps the user's check marks.
            RecoveryDialog dialog(rows, this);
            for (;;) {
                dialog.exec();
                const std::vector<bool> checked = dialog.checked();
                auto pick = [&](bool all) {
                    for (std::size_t i = 0; i < found.copies.size(); ++i)
                        if (all || checked[i])
                            chosen.push_back(found.copies[i]);
                };
                switch (dialog.choice()) {
                case RecoveryDialog::Choice::RestoreAll:
                    pick(true);
                    break;
                case RecoveryDialog::Choice::RestoreChecked:
                    pick(false);
                    break;
                case RecoveryDialog::Choice::DiscardChecked:
                    // Losing the text is asked once more; No goes back to the list.
                    if (Vspom::CenteredMessage(
                            QStringLiteral("Удалить отмеченные копии? Их текст будет потерян."),
                            Vspom::MsgKind::Confirmation,
                            Vspom::mbYes | Vspom::mbNo) != Vspom::mbYes)
                        continue;
                    for (std::size_t i = 0; i < found.copies.size(); ++i)
                        if (checked[i])
                            store.discard(found.copies[i]);
                    break;
                case RecoveryDialog::Choice::Later:
                    break;
                }
                break;
            }
        }
        int restored = 0;
        // Files whose open page has changes of its own: their copies went into pages beside it.
        QStringList beside;
        for (const RecoveryStore::Orphan& o : chosen) {
            std::string movedTo;
            const std::optional<std::string> text = store.readText(o, &movedTo);
            if (!text) {
                damaged.push_back(movedTo);
                continue;
            }
            const QString path = fromUtf8(o.record.path);
            const QString caption = fromUtf8(o.record.caption);
            bool besideOpenPage = false;
            TAdvTabSheet* page = pageForRestore(path, besideOpenPage);
            if (besideOpenPage)
                beside << fileNameOf(path);
            TSynMemo* editor = page->editor();
            editor->setUpdatesEnabled(false);
            restoreLines(editor->model(), *text, o.record.lineCount);
            editor->model().setModified(true);
            editor->model().setCaret(Position{o.record.caretColumn, o.record.caretLine});
            editor->setUpdatesEnabled(true);
            editor->ensureCaretVisible();
            PathList[editor->Tag() - 1] = path;
            page->setCaption(caption);
            // A later page must not take the caption the page brings back.
            reservePageNumber(std::max(o.record.page, pageNumberIn(caption)));
            // A save over a file that changed since the page read it asks first; the dialog
            // already told of the change.
            page->DiskState = path.isEmpty() ? std::nullopt : identityOf(o.record);
            page->SeenState =
                path.isEmpty() ? std::optional<FileIdentity>() : FileIdentity::of(path);
            recovery_->adopt(editor, o);
            setTitle(QStringLiteral("Varlo - ") + page->Caption());
            ++restored;
        }
        // The runs whose copies were all taken over or discarded leave no lock file behind.
        store.tidy();
        if (restored > 0) {
            UpdateTextStats();
            UpdateSelectionStats();
            focusActiveEditor();
            showNote(QStringLiteral("Восстановлено страниц из копий: %1. Они не сохранены.")
                         .arg(restored));
        }
        if (!beside.isEmpty())
            Vspom::CenteredMessage(
                QStringLiteral("Эти файлы открыты на страницах с несохранёнными изменениями, "
                               "поэтому их копии восстановлены на отдельных страницах:\r%1")
                    .arg(beside.join(QLatin1Char('\r'))),
                Vspom::MsgKind::Information, Vspom::mbOK);
        if (!damaged.empty()) {
            QStringList names;
            for (const std::string& f : damaged)
                names << QDir::toNativeSeparators(QFile::decodeName(f.c_str()));
            Vspom::CenteredMessage(
                QStringLiteral("Копии страниц, которые не удалось прочитать, отложены и не "
                               "удалены:\r%1")
                    .arg(names.join(QLatin1Char('\r'))),
                Vspom::MsgKind::Warning, Vspom::mbOK);
        }
        // The keyboard goes back to the window, also where no window manager hands it back, so
        // the menu shortcuts work at once.
        if (!found.copies.empty() || !damaged.empty()) {
            activateWindow();
            focusActiveEditor();
        }
    });
}

} // namespace varlo
