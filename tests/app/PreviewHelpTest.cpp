// The preview, readme, tag reference and about commands of the main window, with stand-in
// programs for the browser and the desktop's handlers: each records the arguments it was started
// with, so a test sees exactly what a real browser would have been given.

#include "MainWindowTest.h"

#include "app/Unit1.h"
#include "editor/highlight/HtmlTagTable.h"
#include "editor/widget/TSynMemo.h"
#include "viewing/SvedProg.h"

#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using varlo::DialogService;
using varlo::StartOptions;
using varlo::TForm1;

namespace {

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    // Records whether the variable was set, and its old value, before overwriting it, so the
    // destructor can put back exactly what was there.
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnv() {
        // had_ tells an unset variable from one set to an empty value: a variable that was unset
        // goes back to unset, not to empty.
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    // Kept as the pointer it was given, not a copy, so the name must outlive the object; every use
    // in this file passes a string literal.
    const char* name_;
    bool had_;
    QByteArray old_;
};

class Preview : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        bin_ = dir_.filePath(QStringLiteral("bin"));
        QDir().mkpath(bin_);
        browser_ = recorder(QStringLiteral("browser"), 0);
        // Both variables are in place before the window is built, and w_ is declared after them,
        // so the window is destroyed before they are restored.
        env_ = std::make_unique<ScopedEnv>("BROWSER", browser_.toLocal8Bit());
        // The value is "<bin>:" followed by the old PATH; with an empty PATH it ends in a bare
        // colon.
        path_ = std::make_unique<ScopedEnv>("PATH", (bin_ + QLatin1Char(':')).toLocal8Bit() +
                                                        qgetenv("PATH"));
        w_ = std::make_unique<TForm1>(options());
    }

    // A program in bin/ that records its arguments in <name>.log (NUL-separated, the count
    // first), prints `output` and exits with `exitCode`.
    QString recorder(const QString& name, int exitCode, const QByteArray& output = {}) {
        const QString path = bin_ + QLatin1Char('/') + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The log is appended to, so each start adds one record: the argument count, then each
        // argument, every field ended by NUL. A start with the arguments "a b" and "c" adds "2\0a
        // b\0c\0".
        f.write("#!/bin/sh\nprintf '%s\\0' \"$#\" \"$@\" >> '" + logOf(name).toLocal8Bit() + "'\n");
        if (!output.isEmpty())
            f.write("printf '%s\\n' '" + output + "'\n");
        f.write("exit " + QByteArray::number(exitCode) + "\n");
        f.close();
        // Owner read, write and execute only; without ExeOwner the script could not be started at
        // all.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    QString logOf(const QString& name) const { return bin_ + QLatin1Char('/') + name + ".log"; }

    // The argument lists of every start of the program, in order.
    QList<QStringList> starts(const QString& name = QStringLiteral("browser")) const {
        QFile f(logOf(name));
        QList<QStringList> out;
        if (!f.open(QIODevice::ReadOnly))
            return out;
        QList<QByteArray> fields = f.readAll().split('\0');
        // Every field ends with NUL, so split leaves one empty element after the last one; an
        // empty or missing log yields no records.
        fields.removeLast(); // after the last separator
        // Reads a count, then that many arguments. For the fields [2, "a b", "c", 1, "p"] the
        // result is [["a b", "c"], ["p"]].
        for (qsizetype i = 0; i < fields.size();) {
            const int n = fields[i++].toInt();
            QStringList args;
            // The i bound stops a truncated record from reading past the end of the fields.
            for (int k = 0; k < n && i < fields.size(); ++k)
                args << QString::fromLocal8Bit(fields[i++]);
            out << args;
        }
        return out;
    }

    QString saved(const QString& name) { return file(name, "<p>saved</p>\r\n"); }

    // Exactly one message, captioned Error, and exactly one sound, Hand; callers clear the lists
    // first when they report more than once.
    void expectErrorReported() {
        ASSERT_EQ(dialogs_.messages.size(), 1);
        EXPECT_EQ(dialogs_.messages[0].caption, QStringLiteral("Error"));
        EXPECT_EQ(dialogs_.sounds, QList{DialogService::Sound::Hand});
    }

    QString bin_, browser_;
    std::unique_ptr<ScopedEnv> env_, path_;
    std::unique_ptr<TForm1> w_;
};

TEST_F(Preview, SavedPageOpensItsFileOnceAPreviewAndUnsavedEditsStayOutOfTheFile) {
    const QString path = saved(QStringLiteral("page.html"));
    w_->CurrentFileName = path;
    w_->OpenDocument();
    w_->ActiveEditor()->model().setSelectedText("unsaved ");
    // Two presses give two starts, each with the saved file's path, while the typed text never
    // reaches the file.
    w_->RzToolButton13Click();
    w_->RzToolButton13Click();
    EXPECT_EQ(starts(), (QList<QStringList>{{path}, {path}}));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("<p>saved</p>\r\n"));
    EXPECT_TRUE(dialogs_.messages.isEmpty());
}

TEST_F(Preview, NeverSavedPageBeepsAsksToSaveAndStartsNothing) {
    // The answer is queued for the information box the press shows.
    dialogs_.answers = {DialogService::Ok};
    w_->RzToolButton13Click();
    EXPECT_TRUE(starts().isEmpty());
    EXPECT_EQ(dialogs_.sounds, QList{DialogService::Sound::Asterisk});
    ASSERT_EQ(dialogs_.messages.size(), 1);
    const DialogService::Message& m = dialogs_.messages[0];
    EXPECT_EQ(m.caption, QStringLiteral("Information"));
    EXPECT_EQ(m.text, QStringLiteral("Сначала надо сохранить"));
    EXPECT_EQ(m.icon, DialogService::Icon::Information);
    EXPECT_EQ(m.buttons, QList{DialogService::Ok});
    EXPECT_EQ(m.centreOver, nullptr); // placed by the system
}

TEST_F(Preview, PathArrivesAsOneUnchangedArgument) {
    // Characters that a shell would split, quote, chain or expand.
    const QString path = saved(QStringLiteral("мой сайт 'a' \"b\" & c; $(touch x) `y` *.html"));
    w_->CurrentFileName = path;
    w_->OpenDocument();
    w_->RzToolButton13Click();
    EXPECT_EQ(starts(), QList<QStringList>{{path}});
    EXPECT_FALSE(QFile::exists(QStringLiteral("x")));
    EXPECT_TRUE(dialogs_.messages.isEmpty());
}

TEST_F(Preview, ReadmeOpensInTheBrowserWhetherOrNotItIsThere) {
    w_->N181Click();
    // The test never writes Readme.html, so the browser is given the path even though no such file
    // exists.
    EXPECT_EQ(starts(), QList<QStringList>{{fails_ + QStringLiteral("/Readme.html")}});
    EXPECT_TRUE(dialogs_.messages.isEmpty());
}

TEST_F(Preview, BrowserCommandWordsAndThePlaceOfThePath) {
    // Each case sets BROWSER to a command; the expected arguments are what follows the program,
    // with P standing for the readme path. Extra words go before the path, %s is replaced by the
    // path where it stands, and in a colon-separated list the first entry that exists is used,
    // here skipping the empty one.
    const struct {
        QByteArray browser;
        QStringList expected; // the arguments after the program
    } cases[] = {
        {"BIN/browser --new-window", {"--new-window", "P"}},
        {"BIN/browser --url %s --private", {"--url", "P", "--private"}},
        {":BIN/browser:other", {"P"}}, // the first entry that is there
    };
    const QString path = saved(QStringLiteral("p.html"));
    for (const auto& c : cases) {
        // The log is removed each round so that only this case's start is counted.
        QFile::remove(logOf(QStringLiteral("browser")));
        QByteArray value = c.browser;
        // BIN becomes the real bin/ folder, so ":BIN/browser:other" names the recorder second.
        value.replace("BIN", bin_.toLocal8Bit());
        ScopedEnv browser("BROWSER", value);
        w_->N181Click();
        QStringList expected = c.expected;
        expected.replaceInStrings(QStringLiteral("P"), fails_ + QStringLiteral("/Readme.html"));
        EXPECT_EQ(starts(), QList<QStringList>{expected}) << c.browser.constData();
    }
    EXPECT_TRUE(dialogs_.messages.isEmpty());
}

TEST_F(Preview, BrowserThatCannotStartIsReported) {
    const QString path = saved(QStringLiteral("page.html"));
    w_->CurrentFileName = path;
    w_->OpenDocument();
    // One browser that does not exist and one that starts but exits with 1; both must be reported
    // as an error.
    const QByteArray cases[] = {
        "/no/such/browser",
        recorder(QStringLiteral("failing"), 1).toLocal8Bit(),
    };
    for (const QByteArray& browser : cases) {
        // Cleared each round because expectErrorReported wants exactly one message and one sound.
        dialogs_.messages.clear();
        dialogs_.sounds.clear();
        dialogs_.answers = {DialogService::Ok};
        ScopedEnv env("BROWSER", browser);
        w_->RzToolButton13Click();
        expectErrorReported();
    }
}

TEST_F(Preview, WithoutBrowserVariableTheDesktopOpensThePage) {
    recorder(QStringLiteral("xdg-open"), 0);
    ScopedEnv env("BROWSER", "");
    w_->N181Click();
    EXPECT_EQ(starts(QStringLiteral("xdg-open")),
              QList<QStringList>{{fails_ + QStringLiteral("/Readme.html")}});
}

class TagReference : public Preview {
protected:
    void SetUp() override {
        Preview::SetUp();
        chm_ = fails_ + QStringLiteral("/tags.chm");
        index_ = fails_ + QStringLiteral("/tags/index.html");
    }
    // Creates an empty tags.chm: only its presence matters to the command.
    void shipReference() {
        QFile f(chm_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QString chm_, index_;
};

TEST_F(TagReference, MissingFileDoesNothingAndSaysNothing) {
    // The handler and opener are there, but with no tags.chm none of them is started.
    recorder(QStringLiteral("xdg-mime"), 0, "xchm.desktop");
    recorder(QStringLiteral("xdg-open"), 0);
    w_->N3Click();
    EXPECT_TRUE(starts(QStringLiteral("xdg-open")).isEmpty());
    EXPECT_TRUE(starts().isEmpty());
    EXPECT_TRUE(dialogs_.messages.isEmpty());
    EXPECT_TRUE(dialogs_.sounds.isEmpty());
}

TEST_F(TagReference, DesktopHandlerOpensTheCompiledFile) {
    shipReference();
    recorder(QStringLiteral("xdg-mime"), 0, "xchm.desktop");
    recorder(QStringLiteral("xdg-open"), 0);
    w_->N3Click();
    // The handler for the HTML Help type is asked for first, and the opener is then given the
    // compiled file, not the browser.
    EXPECT_EQ(starts(QStringLiteral("xdg-mime")),
              (QList<QStringList>{{"query", "default", "application/vnd.ms-htmlhelp"}}));
    EXPECT_EQ(starts(QStringLiteral("xdg-open")), QList<QStringList>{{chm_}});
    EXPECT_TRUE(starts().isEmpty());
    EXPECT_TRUE(dialogs_.messages.isEmpty());
}

TEST_F(TagReference, WithoutAHandlerThePagesOpenInTheBrowser) {
    shipReference();
    const struct {
        const char* label;
        QByteArray handler; // what xdg-mime answers; empty: no handler set
        int openExit;       // how xdg-open ends
        bool mimeTool;      // whether xdg-mime is there at all
    } cases[] = {
        {"no handler set", {}, 0, true},
        {"handler that fails", "broken.desktop", 4, true},
        {"no MIME database", {}, 0, false},
    };
    for (const auto& c : cases) {
        QFile::remove(logOf(QStringLiteral("browser")));
        QFile::remove(logOf(QStringLiteral("xdg-open")));
        QFile::remove(bin_ + QStringLiteral("/xdg-mime"));
        if (c.mimeTool)
            recorder(QStringLiteral("xdg-mime"), 0, c.handler);
        recorder(QStringLiteral("xdg-open"), c.openExit);
        // Only the stand-ins are on PATH, so a real xdg-mime cannot answer instead.
        ScopedEnv path("PATH", bin_.toLocal8Bit() + ":/bin");
        w_->N3Click();
        EXPECT_EQ(starts(), QList<QStringList>{{index_}}) << c.label;
        EXPECT_TRUE(dialogs_.messages.isEmpty()) << c.label;
    }
}

TEST_F(TagReference, ReferenceThatCannotBeShownIsReported) {
    shipReference();
    // xdg-mime prints nothing, so the pages go to the browser, which does not exist: an error is
    // expected.
    recorder(QStringLiteral("xdg-mime"), 0);
    dialogs_.answers = {DialogService::Ok};
    ScopedEnv env("BROWSER", "/no/such/browser");
    w_->N3Click();
    expectErrorReported();
}

TEST_F(Preview, AboutWindowIsMadeOnceAndKeepsItsPlace) {
    auto showAndClose = [&](auto&& whileShown) {
        // The zero timer fires inside the event loop that J3Click runs while the window is up, so
        // the checks see it shown, and pressing its button lets J3Click return.
        QTimer::singleShot(0, w_.get(), [&] {
            whileShown();
            w_->Sved->RzBitBtn1->click();
        });
        w_->J3Click();
    };
    w_->move(100, 100);
    QPoint placed;
    showAndClose([&] {
        ASSERT_NE(w_->Sved, nullptr);
        EXPECT_TRUE(w_->Sved->isModal());
        placed = w_->Sved->pos();
    });
    // The second showing must use the same object and keep the position it was moved to while
    // hidden.
    varlo::TSved* first = w_->Sved;
    first->move(placed + QPoint(40, 30));
    showAndClose([&] { EXPECT_EQ(w_->Sved->pos(), placed + QPoint(40, 30)); });
    EXPECT_EQ(w_->Sved, first);
    EXPECT_FALSE(first->isVisible());

    EXPECT_EQ(first->windowTitle(), QStringLiteral("О программе"));
    EXPECT_EQ(first->size(), QSize(442, 222));
    EXPECT_EQ(first->Image1->geometry(), QRect(-8, -8, 450, 250));
    EXPECT_EQ(first->Image1->pixmap().toImage().depth(), 32); // drawn from a 24-bit picture
    EXPECT_EQ(first->RzBitBtn1->text(), QStringLiteral("&Ок"));
    EXPECT_EQ(first->RzBitBtn1->geometry().topLeft(), QPoint(183, 189));
    EXPECT_EQ(first->RzBitBtn1->width(), 74);
    EXPECT_EQ(first->RzBitBtn1->toolTip(), QStringLiteral("Закрыть сведения о программе"));
    const QIcon glyph = first->RzBitBtn1->icon();
    // The glyph has a disabled look of its own, distinct from the normal one.
    EXPECT_NE(glyph.pixmap(16, QIcon::Normal).toImage(),
              glyph.pixmap(16, QIcon::Disabled).toImage());
    const Qt::WindowFlags flags = first->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(dialogs_.messages.isEmpty());
}

// The built data folder beside the executable holds the compiled reference with a page for every
// tag of the highlighter, its HTML pages and the readme.
TEST(ShippedHelp, CompiledReferenceListsEveryTagPage) {
    // VARLO_BINARY_DIR comes from the build, so this checks the data folder as built, not a test
    // copy.
    const QString fails = QStringLiteral(VARLO_BINARY_DIR "/app/Fails");
    QProcess chmls;
    QString program = QStandardPaths::findExecutable(QStringLiteral("chmls"));
    if (program.isEmpty())
        program = QStringLiteral("chmls-3.2.2");
    chmls.start(program, {QStringLiteral("list"), fails + "/tags.chm"});
    // Waits up to 30 seconds; a listing that never ends fails here.
    ASSERT_TRUE(chmls.waitForFinished(30000));
    ASSERT_EQ(chmls.exitCode(), 0);
    const QString listing = QString::fromLocal8Bit(chmls.readAllStandardOutput());
    QStringList expected = {QStringLiteral("index.html")};
    for (const auto& row : varlo::HtmlTagTable::rows()) {
        // Names starting with '/' are closing tags and have no page of their own.
        if (row.name.starts_with('/'))
            continue;
        // '!' is dropped and the name lowercased, so a row named BR expects br.html.
        expected << QString::fromLatin1(row.name.data(), static_cast<qsizetype>(row.name.size()))
                            .remove(QLatin1Char('!'))
                            .toLower() +
                        QStringLiteral(".html");
    }
    for (const QString& page : expected) {
        // The listing is matched as "/<page>\n", so a page's name must be a whole last path part:
        // "/a.html\n" does not match inside "/ta.html\n".
        EXPECT_TRUE(listing.contains(QLatin1Char('/') + page + QLatin1Char('\n')))
            << page.toStdString();
        EXPECT_TRUE(QFile::exists(fails + "/tags/" + page)) << page.toStdString();
    }
    QFile readme(fails + "/Readme.html");
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    EXPECT_TRUE(
        text.contains(QStringLiteral("<kbd>Ctrl+Shift+Z</kbd></td><td>вернуть отменённое")));
    EXPECT_TRUE(text.contains(QStringLiteral("history.ini")));
}

} // namespace
