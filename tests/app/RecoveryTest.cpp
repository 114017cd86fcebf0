// Recovery copies of unsaved pages: the files on disk, and the main window writing, removing and
// offering them.

#include "MainWindowTest.h"

#include "app/FileIdentity.h"
#include "app/RecoveryDialog.h"
#include "app/RecoveryStore.h"
#include "app/RecoveryWriter.h"
#include "app/TAdvPageControl.h"
#include "app/TAdvTabSheet.h"
#include "app/Unit1.h"
#include "editor/widget/TSynMemo.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using varlo::RecoveryDialog;
using varlo::RecoveryRecord;
using varlo::RecoveryStore;
using varlo::StartOptions;
using varlo::TForm1;
using B = varlo::DialogService::Button;
namespace RecoveryFormat = varlo::RecoveryFormat;

namespace {

std::string bytesOf(const std::string& path) {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("<missing>");
}

// The lines of a text joined with CR LF, an empty text taken as no line.
std::int64_t linesOf(const std::string& text) {
    std::int64_t n = text.empty() ? 0 : 1;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos;
         at = text.find("\r\n", at + 2))
        ++n;
    return n;
}

// Writes a whole copy of `text` as the store's own instance would; `lines` when given is
// recorded instead of the text's own count.
void putCopy(const RecoveryStore& store, RecoveryRecord r, const std::string& text,
             std::int64_t lines = -1) {
    r.textLength = static_cast<std::int64_t>(text.size());
    r.lineCount = lines >= 0 ? lines : linesOf(text);
    const std::string bytes = RecoveryFormat::encodeHeader(r) + text;
    const int fd = store.createTemp(r.page, nullptr);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ASSERT_TRUE(store.commit(fd, r.page, nullptr));
}

QStringList filesIn(const QString& dir, const QString& pattern = QStringLiteral("*.vrc")) {
    return QDir(dir).entryList({pattern}, QDir::Files, QDir::Name);
}

// The largest file this process may write, for the scope (a disk that fills up); a write past
// it fails instead of raising a signal.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        struct rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    struct rlimit old_ = {};
    void (*handler_)(int);
};

RecoveryRecord sampleRecord() {
    RecoveryRecord r;
    r.page = 12;
    r.caretLine = 3;
    r.caretColumn = 7;
    r.fileKnown = true;
    r.fileSize = 1234;
    r.fileModifiedNs = 1765400000123456789;
    r.fileInode = 99;
    r.fileDevice = 2049;
    r.takenAtMs = 1765400000123;
    r.textLength = 42;
    r.lineCount = 3;
    r.caption = "страница\n12 \\ ";
    r.path = "/tmp/a b/\r\\n.html";
    return r;
}

TEST(RecoveryStore, HeaderRoundTripsAndKeepsItsSizeWhenNumbersChange) {
    const RecoveryRecord r = sampleRecord();
    const std::string header = RecoveryFormat::encodeHeader(r);
    std::size_t size = 0;
    const auto back = RecoveryFormat::decodeHeader(header + "text", &size);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, r);
    EXPECT_EQ(size, header.size());

    RecoveryRecord other = r;
    other.caretLine = 1234567;
    other.textLength = 100000000000;
    other.takenAtMs = 1;
    other.fileModifiedNs = -5;
    EXPECT_EQ(RecoveryFormat::encodeHeader(other).size(), header.size());

    RecoveryRecord noLines = r;
    noLines.lineCount = 0; // no line holds no text
    RecoveryRecord tooMany = r;
    tooMany.lineCount = 23; // 22 line ends take more than 42 bytes
    RecoveryRecord noPage = r;
    noPage.page = 0;
    RecoveryRecord farPage = r;
    farPage.page = RecoveryFormat::kMaxPage + 1;
    for (const std::string& broken :
         {std::string(header).replace(0, 16, "VARLO-RECOVERY 1"),
          header.substr(0, header.size() - 1),
          std::string(header).replace(header.find("caret"), 5, "carot"),
          std::string(header).replace(header.find("\\n"), 2, "\\x"),
          RecoveryFormat::encodeHeader(noLines), RecoveryFormat::encodeHeader(tooMany),
          RecoveryFormat::encodeHeader(noPage), RecoveryFormat::encodeHeader(farPage)})
        EXPECT_FALSE(RecoveryFormat::decodeHeader(broken, nullptr)) << broken;
}

TEST(RecoveryStore, DefaultFolderFollowsTheStateHome) {
    struct Row {
        const char* state;
        const char* home;
        const char* folder;
    };
    for (const Row& row : {Row{"/x/state", "/home/u", "/x/state/varlo/recovery"},
                           Row{nullptr, "/home/u", "/home/u/.local/state/varlo/recovery"},
                           Row{"", "/home/u", "/home/u/.local/state/varlo/recovery"},
                           Row{"relative", "/home/u", "/home/u/.local/state/varlo/recovery"}})
        EXPECT_EQ(RecoveryStore::defaultFolder(row.state, row.home), row.folder);
}

TEST(RecoveryStore, FolderIsMadePrivateAndAnotherUsersFolderIsRefused) {
    QTemporaryDir dir;
    const std::string folder = dir.filePath(QStringLiteral("state/varlo/recovery")).toStdString();
    RecoveryStore store(folder);
    ASSERT_TRUE(store.open(nullptr));
    struct stat st = {};
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    store.close();

    ::chmod(folder.c_str(), 0755);
    RecoveryStore again(folder);
    ASSERT_TRUE(again.open(nullptr));
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u) << "opened to others: made private again";
    again.close();

    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
        RecoveryStore foreign(folder);
        varlo::RecoveryError error;
        EXPECT_FALSE(foreign.open(&error));
        EXPECT_EQ(error.file, folder);
        EXPECT_EQ(error.code, EPERM);
    }
}

TEST(RecoveryStore, ScanOffersCopiesOfEndedRunsAndSetsDamagedOnesAside) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    RecoveryStore running(folder), ended(folder), scanner(folder);
    ASSERT_TRUE(running.open(nullptr));
    ASSERT_TRUE(ended.open(nullptr));
    RecoveryRecord r = sampleRecord();
    putCopy(running, r, "running");
    putCopy(ended, r, "line 1\r\nline 2");
    r.page = 13;
    putCopy(ended, r, "");
    // An unfinished copy is never whole: it goes.
    const int unfinished = ended.createTemp(14, nullptr);
    ASSERT_GE(unfinished, 0);
    ::close(unfinished);
    // Damaged copies of the ended run: too short, too long, not a copy at all.
    r.page = 15;
    putCopy(ended, r, "whole");
    const std::string full = bytesOf(ended.copyPath(15));
    const std::pair<int, std::string> damaged[] = {
        {15, full.substr(0, full.size() - 1)}, {16, full + "x"}, {17, "<html>"}};
    for (const auto& [page, bytes] : damaged) {
        QFile f(QString::fromStdString(ended.copyPath(page)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    ended.close();

    ASSERT_TRUE(scanner.open(nullptr));
    const RecoveryStore::ScanResult found = scanner.scan();
    ASSERT_EQ(found.copies.size(), 2u) << "the running instance's copy is not offered";
    EXPECT_EQ(found.copies[0].record.page, 12);
    EXPECT_EQ(found.copies[0].record.caption, sampleRecord().caption);
    EXPECT_EQ(scanner.readText(found.copies[0], nullptr), "line 1\r\nline 2");
    EXPECT_EQ(scanner.readText(found.copies[1], nullptr), "");
    ASSERT_EQ(found.damaged.size(), 3u);
    for (const auto& [page, bytes] : damaged) {
        const std::string aside =
            folder + "/damaged/" + ended.copyPath(page).substr(ended.copyPath(page).rfind('/') + 1);
        EXPECT_EQ(bytesOf(aside), bytes) << "kept aside as it was";
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(ended.tempPath(14))));

    // Adopted and discarded copies leave the ended run's lock behind no longer.
    EXPECT_TRUE(scanner.adopt(found.copies[0], 1));
    EXPECT_EQ(bytesOf(scanner.copyPath(1)).substr(bytesOf(scanner.copyPath(1)).size() - 6),
              "line 2");
    scanner.discard(found.copies[1]);
    EXPECT_TRUE(scanner.scan().copies.empty());
    EXPECT_EQ(filesIn(dir.path(), QStringLiteral("*.lock")).size(), 2)
        << "the running instance's and the scanner's";
}

// Another instance tidies the folder just after this one made its lock file and before it
// locked it: the file it locks must still be the one its name leads to, or its live copies
// would look like those of an ended run.
TEST(RecoveryStore, ALockFileRemovedBeforeItIsLockedIsMadeAgain) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    RecoveryStore owner(folder), other(folder), scanner(folder);
    ASSERT_TRUE(other.open(nullptr));
    int made = 0;
    owner.onLockFileMade = [&] {
        if (made++ == 0)
            other.tidy();
    };
    ASSERT_TRUE(owner.open(nullptr));
    EXPECT_EQ(made, 2) << "made again after the tidy removed it";
    putCopy(owner, sampleRecord(), "live");
    ASSERT_TRUE(scanner.open(nullptr));
    EXPECT_TRUE(scanner.scan().copies.empty()) << "the owner runs: its copy is not offered";
    other.tidy();
    EXPECT_EQ(filesIn(dir.path(), QStringLiteral("*.lock")).size(), 3);
}

// The note that the file changed stays readable however long the path is, and the dialog is as
// wide as its list needs, within the screen.
TEST(RecoveryDialogLayout, TheNoteStaysReadableBesideALongPath) {
    QString longPath = QStringLiteral("/home/user");
    while (longPath.size() < 300)
        longPath += QStringLiteral("/очень длинное имя папки");
    longPath += QStringLiteral("/page.html");
    const QString note = QStringLiteral("файл изменён на диске");
    const QString shortPath = QStringLiteral("/tmp/a.html");
    struct Case {
        QString path;
        bool wholePath;
    };
    for (const Case& c : {Case{longPath, false}, Case{shortPath, true}}) {
        RecoveryDialog d({{QStringLiteral("page.html "), c.path,
                           QStringLiteral("01.02.2025 10:20:30"), QStringLiteral("1.0 КБ"), note},
                          {QStringLiteral("страница 2 "),
                           QString(),
                           QStringLiteral("01.02.2025 10:20:31"),
                           QStringLiteral("5 байт"),
                           {}}},
                         nullptr);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        const QFontMetrics metrics(d.List->font());
        auto cell = [&](int column) {
            return d.List->visualRect(d.List->model()->index(0, column));
        };
        const QRect visible = d.List->viewport()->rect();
        EXPECT_TRUE(visible.contains(cell(RecoveryDialog::NoteColumn))) << c.path.size();
        EXPECT_GE(cell(RecoveryDialog::NoteColumn).width(), metrics.horizontalAdvance(note));
        EXPECT_LE(d.frameGeometry().width(), d.screen()->availableGeometry().width());
        EXPECT_EQ(d.List->topLevelItem(0)->toolTip(RecoveryDialog::FileColumn), c.path);
        EXPECT_EQ(cell(RecoveryDialog::FileColumn).width() >= metrics.horizontalAdvance(c.path),
                  c.wholePath)
            << "a path that fits is shown whole: " << c.path.size();
    }
}

// --- The main window

class Recovery : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        recovery_ = dir_.filePath(QStringLiteral("state/varlo/recovery"));
    }

    std::unique_ptr<TForm1> start(const QString& recoveryDir = {},
                                  const QStringList& arguments = {}) {
        StartOptions o = options(arguments);
        o.recoveryDir = recoveryDir.isEmpty() ? recovery_ : recoveryDir;
        auto w = std::make_unique<TForm1>(o);
        w->Recovery()->setDelays(0, 0, 0);
        return w;
    }

    static void settle(TForm1& w) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.Recovery()->settled(); }, 20000));
    }

    QStringList copies() const { return filesIn(recovery_); }

    // The record and text of the one copy whose page number is `page`.
    std::pair<RecoveryRecord, std::string> copyOf(int page) const {
        for (const QString& name : copies()) {
            const std::string bytes = bytesOf(QDir(recovery_).filePath(name).toStdString());
            std::size_t size = 0;
            const auto r = RecoveryFormat::decodeHeader(bytes, &size);
            if (r && r->page == page)
                return {*r, bytes.substr(size)};
        }
        ADD_FAILURE() << "no copy of page " << page;
        return {};
    }

    // Answers the next restore dialog once it is up: checks what it lists, then presses a
    // button.
    static void whenOffered(std::function<void(RecoveryDialog&)> act) {
        auto* poll = new QTimer;
        poll->setInterval(0);
        QObject::connect(poll, &QTimer::timeout, [poll, act = std::move(act)] {
            auto* d = qobject_cast<RecoveryDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible())
                return;
            poll->stop();
            poll->deleteLater();
            act(*d);
        });
        poll->start();
    }

    QString recovery_;
};

TEST_F(Recovery, CopiesAppearAfterIdleAndGoOnSaveCloseAndQuit) {
    auto w = start();
    const QString a = file(QStringLiteral("a.html"));
    open(*w, a);
    type(*w, "new ");
    w->NewPage();
    type(*w, "first\r\nsecond");
    w->NewPage(); // unchanged: no copy
    settle(*w);
    ASSERT_EQ(copies().size(), 2);
    const auto [saved, savedText] = copyOf(1);
    EXPECT_EQ(savedText, "new line");
    EXPECT_EQ(saved.caption, "a.html ");
    EXPECT_EQ(saved.path, a.toStdString());
    EXPECT_EQ(saved.caretColumn, 5);
    EXPECT_TRUE(saved.fileKnown);
    EXPECT_EQ(saved.fileSize, 6);
    const auto [fresh, freshText] = copyOf(2);
    EXPECT_EQ(freshText, "first\r\nsecond");
    EXPECT_EQ(fresh.caption, "страница 2 ");
    EXPECT_EQ(fresh.path, "");
    EXPECT_EQ(fresh.caretLine, 2);
    EXPECT_FALSE(fresh.fileKnown);

    // A later change is copied again.
    w->AdvPageControl1->setActivePageIndex(1);
    type(*w, "!");
    settle(*w);
    EXPECT_EQ(copyOf(2).second, "first\r\nsecond!");
    w->AdvPageControl1->setActivePageIndex(0);
    w->N6Click();
    settle(*w);
    EXPECT_EQ(copies().size(), 1) << "saved: its copy went";
    w->AdvPageControl1->setActivePageIndex(1);
    dialogs_.answers = {B::No};
    w->AdvPageControl1->closeRequest();
    EXPECT_TRUE(copies().isEmpty()) << "closed without saving: its copy went";

    // Undoing back to the saved text leaves no copy.
    w->AdvPageControl1->setActivePageIndex(0);
    type(*w, "x");
    settle(*w);
    w->ActiveEditor()->model().undo();
    settle(*w);
    EXPECT_TRUE(copies().isEmpty()) << "back at the saved text";

    w->NewPage();
    type(*w, "unsaved");
    settle(*w);
    EXPECT_EQ(copies().size(), 1);
    dialogs_.answers = {B::No};
    EXPECT_TRUE(w->close());
    w.reset();
    EXPECT_TRUE(QDir(recovery_).entryList(QDir::Files).isEmpty())
        << "a completed quit leaves nothing, lock file included";
}

TEST_F(Recovery, CancelledQuitKeepsTheCopiesOfThePagesLeftOpen) {
    auto w = start();
    type(*w, "one");
    w->NewPage();
    type(*w, "two");
    settle(*w);
    ASSERT_EQ(copies().size(), 2);
    dialogs_.answers = {B::No, B::Cancel};
    EXPECT_FALSE(w->close());
    EXPECT_EQ(copies().size(), 1) << "page 2 was closed by No, page 1 stays";
    EXPECT_EQ(copyOf(1).second, "one");
    w.reset();
    EXPECT_EQ(copies().size(), 1) << "a window that goes without a quit keeps its copies";
}

TEST_F(Recovery, AChangeWhileACopyIsWrittenStartsItOver) {
    auto w = start();
    w->Recovery()->setSliceBudget(std::chrono::nanoseconds(0)); // one step per slice
    std::string big;
    for (int i = 0; i < 100000; ++i)
        big += "<p>line " + std::to_string(i) + "</p>\r\n";
    type(*w, big.c_str());
    // The copy has begun: its unfinished file is there. The page changes between two slices,
    // in the lines already written.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Recovery()->bytesWritten() > 0; }, 20000));
    EXPECT_TRUE(copies().isEmpty());
    w->Recovery()->resetCounts();
    w->ActiveEditor()->model().setCaret({1, 1});
    type(*w, "end");
    settle(*w);
    EXPECT_EQ(w->Recovery()->copiesBegun(), 1) << "started over once";
    EXPECT_EQ(copyOf(1).second, w->ActiveEditor()->model().text());
    EXPECT_TRUE(filesIn(recovery_, QStringLiteral("*.tmp")).isEmpty());
}

// Steady typing into a large page past the longest wait: keys at or after the copy's place go
// into the copy as it reaches them, so it becomes whole without starting over, as the text was
// when it ended. Keys before its place start it over, but only after a whole longest wait (or
// the idle time), so the file is not rewritten at every key.
TEST_F(Recovery, TypingOnALargePageDoesNotKeepStartingTheCopyOver) {
    auto w = start();
    varlo::RecoveryWriter& writer = *w->Recovery();
    writer.setSliceBudget(std::chrono::nanoseconds(0)); // one step per slice
    std::string big;
    for (int i = 0; i < 100000; ++i)
        big += "<p>line " + std::to_string(i) + "</p>\r\n";
    type(*w, big.c_str());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !filesIn(recovery_, QStringLiteral("*.tmp")).isEmpty(); }, 20000));
    writer.resetCounts();

    // Keys at the end (the caret's place) while the copy is written, until it is whole.
    int copied = 0;
    int begunWhenWhole = -1;
    writer.onCopied = [&] {
        if (copied++ == 0)
            begunWhenWhole = writer.copiesBegun();
    };
    int keys = 0;
    QTimer typing;
    typing.setInterval(2);
    QObject::connect(&typing, &QTimer::timeout, [&] {
        if (copied > 0 || keys == 40)
            return typing.stop();
        type(*w, "x");
        ++keys;
    });
    typing.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return copied > 0; }, 20000));
    EXPECT_EQ(begunWhenWhole, 0) << "the copy went on through " << keys << " keys";
    const auto [record, text] = copyOf(1);
    ASSERT_GT(text.size(), big.size());
    EXPECT_EQ(text.substr(0, big.size()), big);
    EXPECT_EQ(text.find_first_not_of('x', big.size()), std::string::npos)
        << "the keys typed until it ended, and only those";
    EXPECT_EQ(record.lineCount, 100001);
    settle(*w);
    EXPECT_EQ(copyOf(1).second, w->ActiveEditor()->model().text());

    // Keys on the first line, before the copy's place, for a second; the copy waits a longest
    // wait (300 ms) after each drop.
    writer.setDelays(60000, 300, 0);
    writer.resetCounts();
    type(*w, "y");
    ASSERT_TRUE(QTest::qWaitFor([&] { return writer.bytesWritten() > 0; }, 20000));
    writer.resetCounts();
    w->ActiveEditor()->model().setCaret({1, 1});
    QElapsedTimer clock;
    clock.start();
    std::int64_t nextBegunMs = -1;
    int begun = 0;
    typing.disconnect();
    QObject::connect(&typing, &QTimer::timeout, [&] {
        if (writer.copiesBegun() > begun) {
            begun = writer.copiesBegun();
            if (nextBegunMs < 0)
                nextBegunMs = clock.elapsed();
        }
        if (clock.elapsed() < 1000)
            type(*w, "z");
    });
    typing.setInterval(10);
    typing.start();
    QTest::qWait(1200);
    typing.stop();
    EXPECT_GE(nextBegunMs, 250) << "the copy started over at once";
    EXPECT_LE(writer.copiesBegun(), 5)
        << "started over at every key (the first after " << nextBegunMs << " ms)";
    writer.setDelays(0, 0, 0);
    settle(*w);
    EXPECT_EQ(copyOf(1).second, w->ActiveEditor()->model().text());
}

TEST_F(Recovery, AFolderThatCannotBeWrittenLeavesEditingAndSaysSoOnce) {
    // A file where the folder should be: no copy can be made, whoever runs the test.
    const QString blocked = file(QStringLiteral("state"), "not a folder");
    auto w = start(blocked + QStringLiteral("/varlo/recovery"));
    int told = 0;
    QString said;
    QObject::connect(w->statusBar(), &QStatusBar::messageChanged, [&](const QString& m) {
        if (!m.isEmpty()) {
            ++told;
            said = m;
        }
    });
    for (const char* text : {"a", "b", "c"}) {
        type(*w, text);
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }
    EXPECT_EQ(w->ActiveEditor()->model().text(), "abc");
    EXPECT_EQ(told, 1);
    // The note in words; the file and the system's reason in its tooltip.
    EXPECT_EQ(said, QStringLiteral("Копии страниц не записываются: ошибка записи. Правка "
                                   "продолжается, запись будет повторена."));
    EXPECT_TRUE(w->statusBar()->toolTip().startsWith(blocked) &&
                w->statusBar()->toolTip().endsWith(QString::fromLocal8Bit(std::strerror(ENOTDIR))))
        << w->statusBar()->toolTip().toStdString();

    // The folder becomes possible: copies are written again.
    ASSERT_TRUE(QFile::remove(blocked));
    settle(*w);
    EXPECT_EQ(copyOf(1).second, "abc");

    // A disk that fills up in the middle of a copy: the unfinished file goes, told once more.
    w->Recovery()->setDelays(0, 0, 60000);
    std::string big(1 << 20, 'x');
    {
        FileSizeLimit limit(64 * 1024);
        type(*w, big.c_str());
        EXPECT_TRUE(QTest::qWaitFor([&] { return told == 2; }, 20000));
    }
    EXPECT_EQ(said, varlo::RecoveryWriter::problemNote(EFBIG));
    EXPECT_TRUE(
        said.startsWith(QStringLiteral("Копии страниц не записываются: файл слишком велик")));
    EXPECT_TRUE(w->statusBar()->toolTip().contains(QStringLiteral(".vrc.tmp: ")))
        << w->statusBar()->toolTip().toStdString();
    EXPECT_TRUE(filesIn(recovery_, QStringLiteral("*.tmp")).isEmpty());
    EXPECT_EQ(copyOf(1).second, "abc") << "the last whole copy stays";
    w->Recovery()->setDelays(0, 0, 0);
    settle(*w);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(copyOf(1).second.size(), big.size() + 3);
}

// One page's copy fits and another's does not: the small page's copies go on, and the note is
// not told again each time one of them succeeds; once the large page is copied too, a new
// failure is told again.
TEST_F(Recovery, APageThatDoesNotFitIsToldOnceWhileAnotherIsCopied) {
    auto w = start();
    w->Recovery()->setDelays(0, 0, 20);
    // Counted where the window is told: the same note twice leaves the status bar as it is.
    int told = 0;
    w->Recovery()->onProblem = [&, show = w->Recovery()->onProblem](const QString& note,
                                                                    const QString& details) {
        ++told;
        show(note, details);
    };
    std::string small = "small";
    type(*w, small.c_str());
    settle(*w);
    {
        FileSizeLimit limit(64 * 1024);
        w->NewPage();
        type(*w, std::string(107 * 1024, 'x').c_str());
        ASSERT_TRUE(QTest::qWaitFor([&] { return told == 1; }, 20000));
        for (int round = 0; round < 3; ++round) {
            w->AdvPageControl1->setActivePageIndex(0);
            type(*w, "+");
            small += "+";
            ASSERT_TRUE(QTest::qWaitFor([&] { return copyOf(1).second == small; }, 20000));
            QTest::qWait(50); // the large page fails again meanwhile
        }
        EXPECT_EQ(told, 1);
    }
    settle(*w);
    EXPECT_EQ(copyOf(2).second.size(), 107u * 1024);
    EXPECT_EQ(told, 1);

    FileSizeLimit limit(64 * 1024);
    w->AdvPageControl1->setActivePageIndex(1);
    type(*w, "x");
    EXPECT_TRUE(QTest::qWaitFor([&] { return told == 2; }, 20000)) << "every page was copied";
}

// The note comes first with the reason in words and ends with what the user needs to know;
// all of it fits the status bar of a window of the default size, whatever the reason.
TEST_F(Recovery, TheFaultNoteFitsTheStatusBar) {
    auto w = start();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    const QFontMetrics metrics(w->statusBar()->font());
    struct Row {
        int code;
        const char* words;
    };
    for (const Row& row : {Row{ENOSPC, "нет места на диске"}, Row{EDQUOT, "нет места на диске"},
                           Row{EACCES, "нет прав на запись"}, Row{EPERM, "нет прав на запись"},
                           Row{EROFS, "диск только для чтения"}, Row{EFBIG, "файл слишком велик"},
                           Row{EIO, "ошибка записи"}, Row{ENOTDIR, "ошибка записи"}}) {
        const QString note = varlo::RecoveryWriter::problemNote(row.code);
        EXPECT_EQ(note, QStringLiteral("Копии страниц не записываются: %1. Правка продолжается, "
                                       "запись будет повторена.")
                            .arg(QString::fromUtf8(row.words)));
        // The bar draws the message a few pixels in from its left edge.
        EXPECT_LE(metrics.horizontalAdvance(note) + 16, w->statusBar()->width())
            << note.toStdString();
    }
}

TEST_F(Recovery, RestoreBringsThePagesBackAsTheyWere) {
    const QString a = file(QStringLiteral("a.html"), "<p>text</p>\r\n");
    {
        auto crashed = start();
        open(*crashed, a);
        crashed->ActiveEditor()->model().setCaret({4, 1});
        type(*crashed, "NEW");
        crashed->NewPage();
        // A line with a lone CR of its own (as a file read with one gives), and a text ending
        // in a line end: its last line is empty.
        crashed->ActiveEditor()->model().addLine("lone\rCR");
        crashed->ActiveEditor()->model().setCaret({8, 1});
        type(*crashed, "\r\nfirst\r\n\tsecond \x01\x1a\xff\r\n");
        crashed->ActiveEditor()->model().setCaret({2, 1});
        crashed->NewPage();
        type(*crashed, "third");
        settle(*crashed);
        ASSERT_EQ(copies().size(), 3);
    } // ends without a quit, as a killed program does
    // The file changes on disk after the copy was taken.
    file(QStringLiteral("a.html"), "<p>changed elsewhere</p>\r\n");

    auto w = start();
    whenOffered([&](RecoveryDialog& d) {
        ASSERT_EQ(d.List->topLevelItemCount(), 3);
        QStringList rows;
        for (int i = 0; i < 3; ++i) {
            const QTreeWidgetItem* item = d.List->topLevelItem(i);
            rows << item->text(RecoveryDialog::CaptionColumn) + "|" +
                        item->text(RecoveryDialog::FileColumn) + "|" +
                        item->text(RecoveryDialog::SizeColumn) + "|" +
                        item->text(RecoveryDialog::NoteColumn);
            EXPECT_FALSE(item->text(RecoveryDialog::TimeColumn).isEmpty());
        }
        EXPECT_EQ(rows, (QStringList{"a.html |" + a + "|14 байт|файл изменён на диске",
                                     "страница 2 |(не сохранялась)|29 байт|",
                                     "страница 3 |(не сохранялась)|5 байт|"}));
        d.List->topLevelItem(2)->setCheckState(0, Qt::Unchecked);
        d.RestoreCheckedButton->click();
    });
    w->OfferRecovery();

    ASSERT_EQ(w->AdvPageControl1->PageCount(), 2);
    auto* first = w->AdvPageControl1->Page(0);
    auto* second = w->AdvPageControl1->Page(1);
    EXPECT_EQ(first->Caption(), QStringLiteral("a.html "));
    EXPECT_EQ(first->editor()->model().text(), "<p>NEWtext</p>");
    EXPECT_EQ(first->editor()->model().caret(), (varlo::Position{7, 1}));
    EXPECT_TRUE(first->editor()->model().isModified());
    EXPECT_EQ(w->PathList[first->editor()->Tag() - 1], a);
    const std::string secondText = "lone\rCR\r\nfirst\r\n\tsecond \x01\x1a\xff\r\n";
    EXPECT_EQ(second->Caption(), QStringLiteral("страница 2 "));
    EXPECT_EQ(second->editor()->model().text(), secondText);
    EXPECT_EQ(second->editor()->model().lineCount(), 4);
    EXPECT_EQ(second->editor()->model().line(0), "lone\rCR");
    EXPECT_EQ(second->editor()->model().caret(), (varlo::Position{2, 1}));
    EXPECT_EQ(w->PathList[second->editor()->Tag() - 1], QString());
    EXPECT_EQ(w->Title(), QStringLiteral("Varlo - страница 2 "));
    EXPECT_TRUE(w->statusBar()->currentMessage().startsWith(
        QStringLiteral("Восстановлено страниц из копий: 2")));

    // The restored pages' copies are this window's now; the unchecked one waits for later.
    settle(*w);
    EXPECT_EQ(copies().size(), 3);
    EXPECT_EQ(copyOf(2).second, secondText);
    EXPECT_EQ(copyOf(2).first.lineCount, 4);

    // Saving over the file that changed since asks first.
    w->AdvPageControl1->setActivePageIndex(0);
    dialogs_.answers = {B::Cancel};
    w->N6Click();
    EXPECT_TRUE(dialogs_.messages.last().text.contains(QStringLiteral("изменён на диске")));
    EXPECT_EQ(bytesOf(a.toStdString()), "<p>changed elsewhere</p>\r\n");
}

// A copy gives back the page's lines exactly: no line and one empty line are told apart, a
// last empty line stays, a lone CR stays inside its line. A copy whose text does not hold the
// lines it records is damaged: reported and kept aside.
TEST_F(Recovery, RestoreGivesBackExactlyTheLines) {
    struct Row {
        std::string text;
        std::int64_t lines;
        std::vector<std::string> restored;
    };
    const std::vector<Row> rows = {
        {"", 0, {}},
        {"", 1, {""}},
        {"a\r\n", 2, {"a", ""}},
        {"\r\n\r\n", 3, {"", "", ""}},
        {"x\ry\r\r\n\n", 2, {"x\ry\r", "\n"}},
    };
    QDir().mkpath(recovery_);
    {
        RecoveryStore ended(recovery_.toStdString());
        ASSERT_TRUE(ended.open(nullptr));
        RecoveryRecord r;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            r.page = static_cast<int>(i) + 1;
            r.caption = "страница " + std::to_string(r.page) + " ";
            putCopy(ended, r, rows[i].text, rows[i].lines);
        }
        r.page = static_cast<int>(rows.size()) + 1;
        putCopy(ended, r, "a\r\nb", 3); // one line end for three lines
    }
    auto w = start();
    whenOffered([](RecoveryDialog& d) { d.RestoreAllButton->click(); });
    dialogs_.answers = {B::Ok};
    w->OfferRecovery();
    ASSERT_EQ(w->AdvPageControl1->PageCount(), static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const varlo::EditorModel& m =
            w->AdvPageControl1->Page(static_cast<int>(i))->editor()->model();
        std::vector<std::string> lines;
        for (int l = 0; l < m.lineCount(); ++l)
            lines.push_back(m.line(l));
        EXPECT_EQ(lines, rows[i].restored) << "row " << i;
    }
    ASSERT_EQ(dialogs_.messages.size(), 1);
    EXPECT_TRUE(dialogs_.messages[0].text.contains(QStringLiteral("damaged/")));
    EXPECT_EQ(filesIn(QDir(recovery_).filePath(QStringLiteral("damaged"))).size(), 1);
}

TEST_F(Recovery, LaterKeepsTheCopiesAndDiscardRemovesThemAfterAsking) {
    {
        auto crashed = start();
        type(*crashed, "kept");
        settle(*crashed);
    }
    auto w = start();
    whenOffered([](RecoveryDialog& d) { d.LaterButton->click(); });
    w->OfferRecovery();
    EXPECT_EQ(copies().size(), 1);
    EXPECT_EQ(w->ActiveEditor()->model().text(), "");

    // Asked again, then confirmed: gone.
    whenOffered([&](RecoveryDialog& d) {
        whenOffered([](RecoveryDialog& again) { again.DiscardButton->click(); });
        d.DiscardButton->click();
    });
    dialogs_.answers = {B::No, B::Yes};
    w->OfferRecovery();
    EXPECT_EQ(dialogs_.texts(),
              QStringList(2, QStringLiteral("Удалить отмеченные копии? Их текст будет потерян.")));
    EXPECT_TRUE(copies().isEmpty());
    EXPECT_EQ(w->ActiveEditor()->model().text(), "");
}

// Going back to the list from the question keeps the user's check marks; Escape then puts the
// question off.
TEST_F(Recovery, GoingBackToTheListKeepsTheCheckMarks) {
    {
        auto crashed = start();
        type(*crashed, "one");
        crashed->NewPage();
        type(*crashed, "two");
        settle(*crashed);
    }
    auto w = start();
    RecoveryDialog* first = nullptr;
    std::vector<bool> marksAgain;
    whenOffered([&](RecoveryDialog& d) {
        first = &d;
        whenOffered([&](RecoveryDialog& again) {
            EXPECT_EQ(&again, first);
            marksAgain = again.checked();
            QTest::keyClick(&again, Qt::Key_Escape);
        });
        d.List->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
        d.DiscardButton->click();
    });
    dialogs_.answers = {B::No};
    w->OfferRecovery();
    EXPECT_EQ(marksAgain, (std::vector<bool>{true, false}));
    EXPECT_EQ(copies().size(), 2) << "put off: nothing discarded";
    EXPECT_EQ(w->AdvPageControl1->PageCount(), 1) << "nor restored";
}

// A copy of a file that a page holds already goes into that page when it has no changes of its
// own; otherwise into a page beside it, and the user is told.
TEST_F(Recovery, ACopyOfAnOpenFileGoesIntoItsPage) {
    const QString a = file(QStringLiteral("a.html"), "<p>text</p>\r\n");
    {
        auto crashed = start();
        open(*crashed, a);
        type(*crashed, "NEW");
        settle(*crashed);
    }
    {
        auto w = start({}, {a});
        ASSERT_EQ(w->ActivePath(), a);
        whenOffered([](RecoveryDialog& d) { d.RestoreAllButton->click(); });
        w->OfferRecovery();
        ASSERT_EQ(w->AdvPageControl1->PageCount(), 1) << "no second page for a.html";
        EXPECT_EQ(w->ActiveEditor()->model().text(), "NEW<p>text</p>");
        EXPECT_TRUE(w->ActiveEditor()->model().isModified());
        EXPECT_EQ(w->AdvPageControl1->Page(0)->Caption(), QStringLiteral("a.html "));
        EXPECT_TRUE(dialogs_.messages.isEmpty());
        settle(*w);
    } // ends without a quit: the copy, now this run's, is left again

    auto w = start({}, {a});
    type(*w, "mine");
    whenOffered([](RecoveryDialog& d) { d.RestoreAllButton->click(); });
    dialogs_.answers = {B::Ok};
    w->OfferRecovery();
    ASSERT_EQ(w->AdvPageControl1->PageCount(), 2);
    EXPECT_EQ(w->AdvPageControl1->Page(0)->editor()->model().text(), "mine<p>text</p>")
        << "the page's own changes stay";
    const auto* beside = w->AdvPageControl1->Page(1);
    EXPECT_EQ(beside->editor()->model().text(), "NEW<p>text</p>");
    EXPECT_EQ(beside->Caption(), QStringLiteral("a.html "));
    EXPECT_EQ(w->PathList[beside->editor()->Tag() - 1], a);
    ASSERT_EQ(dialogs_.messages.size(), 1);
    EXPECT_TRUE(dialogs_.messages[0].text.contains(QStringLiteral("\ra.html")))
        << dialogs_.messages[0].text.toStdString();
}

// Restored pages keep their captions; the page counter goes past every restored page's number
// (also one in a caption that a page restored in an earlier run kept), so no later page takes
// one of them, and PathList keeps one entry per number.
TEST_F(Recovery, NewPagesAfterARestoreTakeNoRestoredCaption) {
    QDir().mkpath(recovery_);
    {
        RecoveryStore ended(recovery_.toStdString());
        ASSERT_TRUE(ended.open(nullptr));
        RecoveryRecord r;
        r.page = 3;
        r.caption = "страница 3 ";
        putCopy(ended, r, "three");
        r.page = 2;
        r.caption = "страница 7 ";
        putCopy(ended, r, "seven");
    }
    auto w = start();
    whenOffered([](RecoveryDialog& d) { d.RestoreAllButton->click(); });
    w->OfferRecovery();
    ASSERT_EQ(w->AdvPageControl1->PageCount(), 2);
    w->N5Click();
    w->N5Click();
    QStringList captions;
    for (int i = 0; i < w->AdvPageControl1->PageCount(); ++i)
        captions << w->AdvPageControl1->Page(i)->Caption();
    // The copy of page 2 went into the blank first page, the other into page 8.
    EXPECT_EQ(captions.join('|').toStdString(), "страница 7 |страница 3 |страница 9 |страница 10 ");
    EXPECT_EQ(w->NextPageNumber, 10);
    EXPECT_EQ(w->PathList.size(), 10);
}

TEST_F(Recovery, ADamagedCopyIsReportedAndKeptAside) {
    QDir().mkpath(recovery_);
    const QString broken = QDir(recovery_).filePath(QStringLiteral("1_2-3.vrc"));
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("VARLO-RECOVERY 1\npage");
    }
    auto w = start();
    dialogs_.answers = {B::Ok};
    w->OfferRecovery();
    ASSERT_EQ(dialogs_.messages.size(), 1);
    EXPECT_TRUE(dialogs_.messages[0].text.contains(QStringLiteral("damaged/1_2-3.vrc")))
        << dialogs_.messages[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(broken));
    EXPECT_TRUE(QFile::exists(QDir(recovery_).filePath(QStringLiteral("damaged/1_2-3.vrc"))));
}

} // namespace
