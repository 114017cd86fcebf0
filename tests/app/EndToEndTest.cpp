// Starts the real program twice on a private X display, with a private runtime folder, state
// folder (for the recovery copies) and a private copy of the program folder (so its Fails folder
// is this test's own).

#include "app/IniFile.h"
#include "app/RecoveryStore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <map>
#include <tuple>

#include <unistd.h>

using varlo::IniFile;

namespace {

// Each fact goes to stdout as NAME=value for parse. The first instance runs in the background, and
// later starts run in the foreground, so their exit codes show whether they handed their file over
// and quit. c.html and d.html start together to race each other.
const char kScript[] = R"sh(
./app/varlo a.html &
first=$!
wait_for 'grep -q "Handle=[1-9]" app/Fails/handle.ini 2>/dev/null'
echo "HANDLE=$(sed -n 's/^Handle=\([0-9]*\).*/\1/p' app/Fails/handle.ini)"
wait_for 'xdotool search --name "^Varlo - a.html$" >/dev/null'
echo "WINDOW=$(xdotool search --name '^Varlo - a.html$' | head -1)"
./app/varlo "b c.html" ignored.html
echo "SECOND=$?"
wait_for 'xdotool search --name "^Varlo - b c.html$" >/dev/null' && echo "SHOWN=yes"
./app/varlo
echo "FRONT=$?"
./app/varlo c.html & c=$!
./app/varlo d.html & d=$!
wait $c; echo "C=$?"
wait $d; echo "D=$?"
echo "WINDOWS=$(xdotool search --name '^Varlo - ' | wc -l)"
kill -TERM $first
wait $first
echo "FIRST=$?"
)sh";

// Keys are the text before the first '=', trimmed. A line with no '=', or one starting with '=',
// is skipped, and a repeated key keeps its last value. For example, "a=b=c" gives key "a" with
// value "b=c".
std::map<std::string, std::string> parse(const QByteArray& out) {
    std::map<std::string, std::string> facts;
    for (const QByteArray& line : out.split('\n')) {
        const qsizetype eq = line.indexOf('=');
        if (eq > 0)
            facts[line.left(eq).trimmed().toStdString()] = line.mid(eq + 1).trimmed().toStdString();
    }
    return facts;
}

// A private copy of the program folder with the given files, a runtime folder and the script;
// returns the script's output. When the tests run as root, `as_user` in the script drops to
// nobody, who then owns the whole folder, so that permissions count as for any user.
class ProgramRun {
public:
    // Must run before run(), path(), write() or bytes(), since it sets r_. It stops at the first
    // failing step and returns false; the folders, the program copy and the listed files may then
    // be only partly made.
    bool prepare(const char* script, std::initializer_list<const char*> files) {
        r_ = QDir(root_.path());
        if (!r_.mkpath(QStringLiteral("app/Fails")) || !r_.mkpath(QStringLiteral("rt")))
            return false;
        // Gives the runtime folder owner-only access, as the XDG base directory rules ask of
        // XDG_RUNTIME_DIR, which run() points here.
        QFile::setPermissions(r_.filePath(QStringLiteral("rt")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (!QFile::copy(QStringLiteral(VARLO_BINARY_DIR "/app/varlo"),
                         r_.filePath(QStringLiteral("app/varlo"))))
            return false;
        for (const char* name : files) {
            QFile f(r_.filePath(QString::fromUtf8(name)));
            if (!f.open(QIODevice::WriteOnly))
                return false;
            f.write(kPage);
        }
        // The script file gets no execute bit; run() hands it to bash.
        QFile s(r_.filePath(QStringLiteral("run.sh")));
        if (!s.open(QIODevice::WriteOnly))
            return false;
        // The prelude comes first, so wait_for and as_user exist before any test script line uses
        // them.
        s.write(kAsUser);
        s.write(script);
        return true;
    }

    // Runs the script on a private X display, behind the given command (a session bus, say),
    // with the given variables set and the named ones removed.
    QByteArray run(const QStringList& behind = {}, const std::map<QString, QString>& set = {},
                   const QStringList& unset = {}) {
        // The server picks a free display number itself and tells it: runs at the same time
        // never share a display (as numbers picked by looking for a free one can). It takes
        // local clients without a key, so the dropped user reaches it too.
        QProcess x;
        x.setStandardErrorFile(QProcess::nullDevice());
        // -displayfd 1 makes the server write its chosen display number, ended by a newline, to
        // its standard output.
        x.start(QStandardPaths::findExecutable(QStringLiteral("Xvfb")),
                {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                 QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                 QStringLiteral("tcp")});
        QByteArray display;
        // Each wait allows 20 s of silence; the loop ends once a whole line has come or the server
        // goes quiet.
        while (!display.contains('\n') && x.waitForReadyRead(20000))
            display += x.readAllStandardOutput();
        if (!display.contains('\n')) {
            x.kill();
            x.waitForFinished();
            // Returned in place of script output, so parse finds no facts, every check fails, and
            // the SCOPED_TRACE shows this text.
            return "the X server did not start";
        }
        struct Stop {
            QProcess& x;
            // Runs on every return below, so no server outlives the run: it gets a polite stop
            // first, then a kill after 5 s.
            ~Stop() {
                x.terminate();
                if (!x.waitForFinished(5000)) {
                    x.kill();
                    x.waitForFinished();
                }
            }
        } stop{x};

        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // For example, a display number of 7 gives DISPLAY=:7.
        env.insert(QStringLiteral("DISPLAY"),
                   QLatin1Char(':') + QString::fromLatin1(display.trimmed()));
        // No cookie file is named, in line with a server that takes local clients without one.
        env.remove(QStringLiteral("XAUTHORITY"));
        // Caller variables go in after the system ones, and removals after that, so unset wins
        // over both. ROOT and the XDG folders are set last and so cannot be overridden.
        for (const auto& [name, value] : set)
            env.insert(name, value);
        for (const QString& name : unset)
            env.remove(name);
        env.insert(QStringLiteral("ROOT"), root_.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), r_.filePath(QStringLiteral("rt")));
        env.insert(QStringLiteral("XDG_STATE_HOME"), r_.filePath(QStringLiteral("state")));
        // The program then takes no platform choice inherited from the test process and uses the X
        // display above.
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        p.setProcessEnvironment(env);
        // Standard error is merged in, so messages from the tools and the program appear in the
        // trace too.
        p.setProcessChannelMode(QProcess::MergedChannels);
        QStringList command = behind;
        command << QStringLiteral("bash") << r_.filePath(QStringLiteral("run.sh"));
        // With no command in front, this starts bash run.sh; with {dbus-run-session, --} it starts
        // dbus-run-session -- bash run.sh.
        p.start(command.takeFirst(), command);
        // A three-minute limit on the whole script; past it, the output so far is dropped.
        if (!p.waitForFinished(180000))
            return "the run did not end";
        return p.readAll();
    }

    QString path(const char* name) const { return r_.filePath(QString::fromUtf8(name)); }
    bool write(const char* name, const QByteArray& bytes) const {
        QFile f(path(name));
        // True only if the file opened and every byte was written.
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }
    QByteArray bytes(const char* name) const {
        QFile f(path(name));
        // A readable marker instead of empty bytes, so a missing file shows up plainly when it
        // fails a comparison.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // The content of every file prepare() writes; tests compare files against it to show the
    // program left them unchanged.
    static constexpr char kPage[] = "<p>text</p>\r\n";

private:
    // Changes to ROOT, then defines wait_for, which evals its condition up to 150 times with 0.1 s
    // sleeps (about 15 s) and fails if it never holds. Under uid 0 the tree is given to uid 65534,
    // and as_user runs commands as that uid with no groups; otherwise as_user just runs them.
    static constexpr char kAsUser[] = R"sh(
cd "$ROOT"
wait_for() { for i in $(seq 1 150); do eval "$1" && return 0; sleep 0.1; done; return 1; }
if [ "$(id -u)" = 0 ]; then
    chown -R 65534:65534 "$ROOT"
    chmod 755 "$ROOT"
    as_user() { setpriv --reuid=65534 --regid=65534 --clear-groups -- "$@"; }
else
    as_user() { "$@"; }
fi
)sh";

    // Removed with all its contents when the ProgramRun goes away.
    QTemporaryDir root_;
    QDir r_;
};

// Fills why for GTEST_SKIP when a needed tool is absent; setpriv is only needed under uid 0, where
// as_user calls it.
bool canRun(std::string& why) {
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        why = "Xvfb or xdotool is not installed";
        return false;
    }
    if (::geteuid() == 0 && QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty()) {
        why = "running as root without setpriv to become an ordinary user";
        return false;
    }
    return true;
}

TEST(EndToEnd, SecondStartHandsItsFileToTheFirst) {
    std::string why;
    if (!canRun(why))
        GTEST_SKIP() << why;
    ProgramRun run;
    // "b c.html" has a space, so the hand-over must keep the argument whole.
    ASSERT_TRUE(run.prepare(kScript, {"a.html", "b c.html", "c.html", "d.html"}));
    const QByteArray out = run.run();
    auto facts = parse(out);
    SCOPED_TRACE(out.toStdString());

    // Without a handle, the comparison below would pass on two empty strings.
    ASSERT_FALSE(facts["HANDLE"].empty());
    EXPECT_EQ(facts["HANDLE"], facts["WINDOW"]) << "handle.ini names the running window";
    EXPECT_EQ(facts["SECOND"], "0");
    EXPECT_EQ(facts["SHOWN"], "yes") << "the first instance shows the handed-over file";
    EXPECT_EQ(facts["FRONT"], "0");
    EXPECT_EQ(facts["C"], "0") << "two later starts at once both get through";
    EXPECT_EQ(facts["D"], "0");
    EXPECT_EQ(facts["WINDOWS"], "1") << "no later start showed a window";
    EXPECT_EQ(facts["FIRST"], "0");

    const QString fails = run.path("app/Fails");
    // After the TERM the record holds 0; -1 would mean the key was not found.
    EXPECT_EQ(IniFile(fails + QStringLiteral("/handle.ini")).readInteger("Program", "Handle", -1),
              0);
    const IniFile history(fails + QStringLiteral("/history.ini"));
    const std::string c = run.path("c.html").toStdString();
    const std::string d = run.path("d.html").toStdString();
    const std::string first = history.readString("History", "Open_1");
    const std::string second = history.readString("History", "Open_2");
    // c and d raced, so either can be the newest entry in Open_1; b c and a, opened earlier,
    // follow them.
    EXPECT_TRUE((first == d && second == c) || (first == c && second == d))
        << first << " " << second;
    EXPECT_EQ(history.readString("History", "Open_3"), run.path("b c.html").toStdString());
    EXPECT_EQ(history.readString("History", "Open_4"), run.path("a.html").toStdString());
    // Four files were opened, so there is no fifth entry: ignored.html and the start with no file
    // added none.
    EXPECT_EQ(history.readString("History", "Open_5"), "");
}

// Fault cases, run one after another against the same folder. Each start goes through as_user. The
// sock helper counts runtime entries whose names end in -N, and first_pid gives the pid owning the
// first program window.
const char kFaultsScript[] = R"sh(
first_pid() { xdotool search --name '^Varlo - ' getwindowpid 2>/dev/null | head -1; }
shown() { xdotool search --name "^Varlo - $1\$" >/dev/null 2>&1; }
sock() { ls rt | grep -c -- "-$1\$"; }

# Five first starts at once: one becomes the window, the four others hand their files over.
: > codes
for i in 1 2 3 4 5; do ( as_user ./app/varlo f$i.html; echo "$?" >> codes ) & done
wait_for '[ "$(wc -l < codes)" -ge 4 ]'
echo "CODES=$(sort codes | tr '\n' ' ')"
wait_for '[ "$(sed -n "s/^Handle=//p" app/Fails/handle.ini)" != "" ]'
echo "WINDOWS=$(xdotool search --name '^Varlo - ' | wc -l)"

# A handle record holding garbage, then a stale number: the start still reaches the window.
printf '[Program]\r\nHandle=garbage\r\n' > app/Fails/handle.ini
as_user ./app/varlo g.html; echo "GARBAGE=$?"
wait_for 'shown g.html' && echo "GARBAGE_SHOWN=yes"
printf '[Program]\r\nHandle=12345\r\n' > app/Fails/handle.ini
as_user ./app/varlo h.html; echo "STALE=$?"
wait_for 'shown h.html' && echo "STALE_SHOWN=yes"
pid=$(first_pid)
kill -TERM $pid; wait_for '! kill -0 $pid 2>/dev/null'
echo "HISTORY=$(grep -c '^Open_[0-9]*=.*[a-z0-9]\.html' app/Fails/history.ini)"

# A killed instance leaves its socket; the next start removes it.
as_user ./app/varlo k.html &
wait_for 'shown k.html'
old=$(sed -n 's/^Handle=\([0-9]*\).*/\1/p' app/Fails/handle.ini)
kill -KILL $(first_pid); sleep 0.5
# The next window may be given the same id; the left socket is renamed to stand for another.
for f in rt/*-$old; do mv "$f" "${f%-$old}-99999"; done
echo "LEFT=$(sock 99999)"
as_user ./app/varlo m.html &
wait_for 'shown m.html' && echo "AFTER_KILL_SHOWN=yes"
echo "LEFT_AFTER=$(sock 99999)"
pid=$(first_pid)
kill -TERM $pid; wait_for '! kill -0 $pid 2>/dev/null'

# An unreadable file on the command line and a data folder that takes no files: the window
# comes up, says so, and later starts still reach it.
chmod 000 x.html
chmod 555 app/Fails
rm -f app/Fails/handle.ini
as_user ./app/varlo x.html 2> first.err &
wait_for 'shown "страница 1"' && echo "UNREADABLE_WINDOW=yes"
as_user ./app/varlo y.html; echo "Y=$?"
wait_for 'shown y.html' && echo "Y_SHOWN=yes"
kill -KILL $(first_pid)
chmod 755 app/Fails; chmod 644 x.html
grep -q "x.html" first.err && echo "REASON_ON_STDERR=yes"
true
)sh";

// Every file is prepared up front, including x.html, which the script itself makes unreadable and
// later restores.
TEST(EndToEnd, StartsUnderFaultsStillHandOver) {
    std::string why;
    if (!canRun(why))
        GTEST_SKIP() << why;
    ProgramRun run;
    ASSERT_TRUE(
        run.prepare(kFaultsScript, {"f1.html", "f2.html", "f3.html", "f4.html", "f5.html", "g.html",
                                    "h.html", "k.html", "m.html", "x.html", "y.html"}));
    const QByteArray out = run.run();
    auto facts = parse(out);
    SCOPED_TRACE(out.toStdString());

    // The codes are sorted and joined with spaces, and parse trims the trailing one, so four exits
    // of 0 read "0 0 0 0". Only four are awaited, since the start that becomes the window keeps
    // running.
    EXPECT_EQ(facts["CODES"], "0 0 0 0") << "the four later starts delivered";
    EXPECT_EQ(facts["WINDOWS"], "1");
    EXPECT_EQ(facts["GARBAGE"], "0");
    EXPECT_EQ(facts["GARBAGE_SHOWN"], "yes");
    EXPECT_EQ(facts["STALE"], "0");
    EXPECT_EQ(facts["STALE_SHOWN"], "yes");
    // Seven entries: f1 to f5, g.html and h.html; the later k, m, x and y steps come after the
    // count.
    EXPECT_EQ(facts["HISTORY"], "7") << "five first starts, the garbage and the stale handle";
    EXPECT_EQ(facts["LEFT"], "1");
    EXPECT_EQ(facts["AFTER_KILL_SHOWN"], "yes");
    EXPECT_EQ(facts["LEFT_AFTER"], "0") << "the stale socket was removed";
    EXPECT_EQ(facts["UNREADABLE_WINDOW"], "yes");
    EXPECT_EQ(facts["Y"], "0");
    EXPECT_EQ(facts["Y_SHOWN"], "yes");
    EXPECT_EQ(facts["REASON_ON_STDERR"], "yes");
    // The program must not have written into the files it opened, including x.html after its
    // permissions are restored.
    for (const char* name : {"f1.html", "f5.html", "x.html", "y.html"})
        EXPECT_EQ(run.bytes(name), QByteArray(ProgramRun::kPage)) << name;
}

// The program on a private display and accessibility bus, edited with random keys for 30 s while
// a screen-reader-like client reads along.
const char kScreenReaderScript[] = R"sh(
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
sleep 1
./app/varlo page.html >/dev/null 2>&1 &
p=$!
for i in $(seq 1 100); do xdotool search --name "^Varlo - page.html$" >/dev/null && break; sleep 0.1; done
sleep 1
/usr/bin/python3 "$CLIENT" $p 7 30
kill $p 2>/dev/null
)sh";

TEST(EndToEnd, EditingWithAScreenReaderReadingAlong) {
    std::string why;
    if (!canRun(why))
        GTEST_SKIP() << why;
    const QString session = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
    // The run needs its own session bus, the accessibility bus launcher and python3 with pyatspi;
    // if any is missing, the test is skipped.
    if (session.isEmpty() || !QFile::exists(QStringLiteral("/usr/libexec/at-spi-bus-launcher")) ||
        QProcess::execute(QStringLiteral("/usr/bin/python3"),
                          {QStringLiteral("-c"), QStringLiteral("import pyatspi")}) != 0)
        GTEST_SKIP() << "dbus, at-spi2-core or python3-pyatspi is missing";
    ProgramRun run;
    ASSERT_TRUE(run.prepare(kScreenReaderScript, {}));
    // Indented lines, a blank line and a last line with no line end.
    ASSERT_TRUE(run.write("page.html", "        <html>\r\n        <body bgcolor=\"#FFFFFF\">\r\n  "
                                       "<p>text</p>\r\n\r\nlast line"));
    // The script runs behind dbus-run-session --, so the program, the bus launcher and the client
    // share a fresh session bus; the test's own bus address is removed from the environment.
    const QByteArray out =
        run.run({session, QStringLiteral("--")},
                {{QStringLiteral("CLIENT"), QStringLiteral(VARLO_TEST_DATA "/screen_reader.py")}},
                {QStringLiteral("DBUS_SESSION_BUS_ADDRESS")});
    auto facts = parse(out);
    SCOPED_TRACE(out.toStdString());
    // RESULT, EVENTS and NAME are printed by the client script named in CLIENT.
    EXPECT_EQ(facts["RESULT"], "ok");
    EXPECT_GT(std::atoi(facts["EVENTS"].c_str()), 100) << "the client heard the editor";
    EXPECT_EQ(facts["NAME"], "page.html") << "the editor is named after its page";
}

// Typing into a saved page and a new one (ending in a line end), killed once the recovery copies
// are there, started again: the restore brings back both pages, and a copy taken by the restored
// program matches the first one byte for byte (with one marker typed at the restored caret). Then
// the copies are discarded. With the file changed on disk in between, the page still gets the
// copy's text.
const char kRecoveryScript[] = R"sh(
rec="$XDG_STATE_HOME/varlo/recovery"
copies() { ls "$rec" 2>/dev/null | grep -c '\.vrc$'; }
win() { xdotool search --name "^Varlo - $1\$" 2>/dev/null | head -1; }
focus() { title=$1; wait_for '[ -n "$(win "$title")" ]' && xdotool windowfocus --sync "$(win "$title")" && sleep 0.3; }
keys() { xdotool key --delay 30 "$@"; }
type() { xdotool type --delay 30 "$1"; }
# The program's own pid (as_user runs it in a subshell): the one that owns its windows.
killed() { pid=$(xdotool search --name '^Varlo - ' getwindowpid 2>/dev/null | head -1); kill -KILL $pid; wait_for '! kill -0 $pid 2>/dev/null'; }
as_user ./app/varlo a.html &
focus a.html && echo "STARTED=yes"
type "ab"
keys ctrl+n
focus "страница 2"
type "new page"; keys Return; type "second line"; keys Return Up Home
wait_for '[ "$(copies)" = 2 ]' && echo "COPIED=yes"
killed
cp -r "$rec" first
[ "$CHANGE" = 1 ] && printf '<p>changed</p>\r\n' > a.html

as_user ./app/varlo &
focus "восстановление страниц" && echo "OFFERED=yes"
keys Return
focus "страница 2 " && echo "RESTORED=yes"
type "Z"
wait_for 'grep -lq "Zsecond" "$rec"/*.vrc' && echo "RECOPIED=yes"
killed
cp -r "$rec" second

as_user ./app/varlo &
focus "восстановление страниц" && echo "OFFERED_AGAIN=yes"
# The list has the focus; the third button discards, and the question defaults to Yes.
keys Tab Tab Tab space
sleep 1
keys Return
focus "страница 1" && echo "DISCARDED=$(copies)"
pid=$(xdotool search --name '^Varlo - ' getwindowpid | head -1)
kill -TERM $pid; wait_for '! kill -0 $pid 2>/dev/null' && echo "QUIT=0"
echo "LEFT=$(ls -A "$rec" | grep -v '^damaged$' | wc -l)"
)sh";

// The records and texts of the copies in one folder, by page number.
std::map<int, std::pair<varlo::RecoveryRecord, std::string>> copiesIn(const QString& folder) {
    // Files that cannot be opened, or whose header decodeHeader rejects, are left out; for two
    // copies of one page, the later one in the listing wins.
    std::map<int, std::pair<varlo::RecoveryRecord, std::string>> out;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.vrc")}, QDir::Files)) {
        QFile f(QDir(folder).filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const std::string bytes = f.readAll().toStdString();
        std::size_t size = 0;
        // decodeHeader sets size to the header's length, so the text is everything after it.
        if (const auto r = varlo::RecoveryFormat::decodeHeader(bytes, &size))
            out[r->page] = {*r, bytes.substr(size)};
    }
    return out;
}

// The parameter says whether a.html is rewritten on disk between the kill and the first restart.
class EndToEndRecovery : public testing::TestWithParam<bool> {};

TEST_P(EndToEndRecovery, KilledProgramGetsItsPagesBack) {
    std::string why;
    if (!canRun(why))
        GTEST_SKIP() << why;
    const bool changed = GetParam();
    ProgramRun run;
    // CHANGE is set on the first line after the prelude, and the script tests it before the
    // restart.
    const std::string script =
        std::string("CHANGE=") + (changed ? "1" : "0") + "\n" + kRecoveryScript;
    ASSERT_TRUE(run.prepare(script.c_str(), {"a.html"}));
    const QByteArray out = run.run();
    auto facts = parse(out);
    SCOPED_TRACE(out.toStdString());
    for (const char* step :
         {"STARTED", "COPIED", "OFFERED", "RESTORED", "RECOPIED", "OFFERED_AGAIN"})
        EXPECT_EQ(facts[step], "yes") << step;
    EXPECT_EQ(facts["DISCARDED"], "0") << "no copy left after the discard";
    EXPECT_EQ(facts["QUIT"], "0");
    EXPECT_EQ(facts["LEFT"], "0") << "nothing left in the folder after a clean quit";

    const auto first = copiesIn(run.path("first"));
    const auto second = copiesIn(run.path("second"));
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 2u);
    const auto& [saved, savedText] = first.at(1);
    // "ab" was typed at the start of the saved page's text.
    EXPECT_EQ(savedText, "ab<p>text</p>");
    EXPECT_EQ(saved.caption, "a.html ");
    EXPECT_EQ(saved.path, run.path("a.html").toStdString());
    // Columns count from 1: after typing "ab" at column 1, the caret is at 3.
    EXPECT_EQ(saved.caretColumn, 3);
    EXPECT_TRUE(saved.fileKnown);
    const auto& [fresh, freshText] = first.at(2);
    EXPECT_EQ(freshText, "new page\r\nsecond line\r\n") << "the last line is empty";
    EXPECT_EQ(fresh.caption, "страница 2 ");
    EXPECT_EQ(fresh.path, "");
    EXPECT_EQ(fresh.caretLine, 2);
    EXPECT_EQ(fresh.caretColumn, 1);

    // What the restored program held: the same pages, texts, captions, paths and carets.
    const auto& [again, againText] = second.at(1);
    EXPECT_EQ(againText, savedText);
    EXPECT_EQ(again.caption, saved.caption);
    EXPECT_EQ(again.path, saved.path);
    EXPECT_EQ(std::pair(again.caretLine, again.caretColumn),
              std::pair(saved.caretLine, saved.caretColumn));
    // Checked in both cases, so in ChangedMeanwhile the restored page still holds the size, time
    // and inode of the first read, not those of the rewritten file.
    EXPECT_EQ(std::tuple(again.fileSize, again.fileModifiedNs, again.fileInode),
              std::tuple(saved.fileSize, saved.fileModifiedNs, saved.fileInode))
        << "the page still knows the file as it read it";
    const auto& [page2, page2Text] = second.at(2);
    EXPECT_EQ(page2Text, "new page\r\nZsecond line\r\n")
        << "the marker went in at the caret, the last empty line came back";
    EXPECT_EQ(page2.caption, fresh.caption);
    EXPECT_EQ(page2.path, "");
    // Neither the restore nor the discard writes to a.html.
    EXPECT_EQ(run.bytes("a.html"),
              changed ? QByteArray("<p>changed</p>\r\n") : QByteArray(ProgramRun::kPage))
        << "the file itself is not touched";
}

// Names the two instances after the parameter.
INSTANTIATE_TEST_SUITE_P(FileOnDisk, EndToEndRecovery, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "ChangedMeanwhile" : "Unchanged";
                         });

} // namespace
