// Recovery copies of a 100 MB page: the longest time one slice of the copy holds the GUI thread,
// the time until the copy is whole on disk, keystroke-to-repaint while a copy is being written,
// and what steady typing (a few keys a second, past the longest wait) gets: copies made whole,
// copies begun and bytes written into temporary files. Baselines from the same run: writing the
// same page with one save (what a copy written at once would cost the thread), and
// keystroke-to-repaint with no copy being written.

#include "app/DocumentFile.h"
#include "app/RecoveryStore.h"
#include "app/RecoveryWriter.h"
#include "editor/widget/TSynMemo.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace varlo;
using Clock = std::chrono::steady_clock;

namespace {

double msBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

std::string makeLine(int i) {
    return "<p class=\"row\">Line " + std::to_string(i) + " &amp; text</p>      ";
}

struct Times {
    double median = 0;
    double worst = 0;
};

Times summary(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v.back()};
}

// Keystrokes that arrive at random moments from outside the GUI thread, as input does; each is
// timed from its arrival to the repaint that shows it.
Times keystrokes(QApplication& app, TSynMemo& memo, int rounds, bool copying,
                 RecoveryWriter& writer) {
    std::mt19937 random(7);
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        if (copying) {
            // A copy is under way (the previous keystroke started it over).
            while (writer.settled())
                app.processEvents();
        }
        const std::int64_t before = memo.model().textLength();
        const int delayUs = std::uniform_int_distribution<int>(0, 8000)(random);
        std::atomic<std::int64_t> postedNs{0};
        std::thread input([&] {
            std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
            postedNs = Clock::now().time_since_epoch().count();
            QCoreApplication::postEvent(
                &memo, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x"));
        });
        while (memo.model().textLength() == before)
            app.processEvents();
        memo.renderToImage();
        const auto end = Clock::now();
        input.join();
        times.push_back(msBetween(Clock::time_point(Clock::duration(postedNs.load())), end));
    }
    return summary(times);
}

struct Typing {
    int whole = 0;
    double firstWholeMs = -1;
    int begun = 0;
    double writtenMb = 0;
};

// Keys typed at the caret every `everyMs` for `forMs`, each key in the GUI thread's loop as
// input arrives; the copies made meanwhile are counted.
Typing steadyTyping(QApplication& app, TSynMemo& memo, RecoveryWriter& writer, int everyMs,
                    int forMs) {
    Typing out;
    const auto start = Clock::now();
    writer.onCopied = [&] {
        if (out.whole++ == 0)
            out.firstWholeMs = msBetween(start, Clock::now());
    };
    writer.resetCounts();
    for (int key = 0; msBetween(start, Clock::now()) < forMs;) {
        if (msBetween(start, Clock::now()) >= key * everyMs) {
            QCoreApplication::postEvent(
                &memo, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x"));
            ++key;
        }
        app.processEvents();
    }
    out.begun = writer.copiesBegun();
    out.writtenMb = static_cast<double>(writer.bytesWritten()) / 1e6;
    writer.onCopied = nullptr;
    // The copy after the typing stops is not counted.
    while (!writer.settled())
        app.processEvents();
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The first key event makes the keyboard device, which must belong to the GUI thread.
    QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    const int kLines = argc > 1 ? std::atoi(argv[1]) : 2'000'000;
    QTemporaryDir dir;

    TSynMemo memo;
    memo.resize(1000, 700);
    memo.show();
    std::int64_t bytes = 0;
    for (int i = 0; i < kLines; ++i) {
        const std::string l = makeLine(i);
        bytes += static_cast<std::int64_t>(l.size()) + 2;
        memo.model().addLine(l);
    }
    memo.model().setModified(true);
    memo.setFocus();
    std::printf("page: %d lines, %.1f MB\n", kLines, static_cast<double>(bytes) / 1e6);

    // Baseline: the page written at once, as a save does.
    auto t = Clock::now();
    DocumentFile::write(dir.filePath(QStringLiteral("saved.html")), memo.model());
    const double saveMs = msBetween(t, Clock::now());

    RecoveryWriter writer(
        std::make_unique<RecoveryStore>(dir.filePath(QStringLiteral("recovery")).toStdString()),
        [](const TSynMemo*) { return RecoveryRecord{}; });
    writer.setDelays(0, 0, 60000);
    writer.watch(&memo);
    Clock::time_point whole;
    writer.onCopied = [&] { whole = Clock::now(); };

    // The event loop's own view of the hold: the longest time between two turns of a zero
    // timer that takes turns with the slices.
    double longestGap = 0;
    auto last = Clock::now();
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const auto now = Clock::now();
        longestGap = std::max(longestGap, msBetween(last, now));
        last = now;
    });
    probe.start();
    for (int i = 0; i < 100; ++i) // the loop's own first turns are not the copy's
        app.processEvents();
    longestGap = 0;
    writer.resetLongestHold();
    t = Clock::now();
    writer.changed(&memo);
    while (!writer.settled())
        app.processEvents();
    probe.stop();
    const double wholeMs = msBetween(t, whole);
    const double holdMs = static_cast<double>(writer.longestHoldNs()) / 1e6;
    std::printf("one save of the page (a copy written at once): %.0f ms\n", saveMs);
    std::printf("longest hold of the GUI thread by one slice: %.2f ms (event loop's longest "
                "gap %.2f ms; ratio to the save %.3f; target < 20 ms)\n",
                holdMs, longestGap, holdMs / saveMs);
    std::printf("copy whole on disk after %.0f ms of idle time (%.1fx the save; target < 1000 "
                "ms)\n",
                wholeMs, wholeMs / saveMs);

    const int rounds = 60;
    writer.setDelays(60 * 60 * 1000, 60 * 60 * 1000, 60000); // no copy while the baseline runs
    const Times quiet = keystrokes(app, memo, rounds, false, writer);
    writer.setDelays(0, 0, 60000);
    writer.resetLongestHold();
    const Times busy = keystrokes(app, memo, rounds, true, writer);
    std::printf("keystroke to repaint, no copy written: median %.2f ms, worst %.2f ms\n",
                quiet.median, quiet.worst);
    std::printf("keystroke to repaint while a copy is written: median %.2f ms (ratio %.2fx), "
                "worst %.2f ms (ratio %.2fx); longest slice meanwhile %.2f ms\n",
                busy.median, busy.median / quiet.median, busy.worst, busy.worst / quiet.worst,
                static_cast<double>(writer.longestHoldNs()) / 1e6);

    // Typing goes on at 5 and at 8 keys a second, so the page is never idle for 2 s; the longest
    // wait is 1 s here (30 s in the program) so that a few of them fit into the run.
    writer.setDelays(2000, 1000, 60000);
    const int typingMs = 6000;
    struct Where {
        const char* name;
        Position caret;
    };
    const Where places[] = {
        {"at the end", Position{memo.model().lineLength(kLines - 1) + 1, kLines}},
        {"in the middle", Position{1, kLines / 2}},
    };
    for (const int keysPerSecond : {5, 8}) {
        for (const Where& where : places) {
            memo.model().setCaret(where.caret);
            const Typing typed = steadyTyping(app, memo, writer, 1000 / keysPerSecond, typingMs);
            std::printf("steady typing %s, %d keys/s for %d s (longest wait 1 s): %d copies "
                        "whole (first after %.0f ms), %d copies begun, %.0f MB written to "
                        "temporary files\n",
                        where.name, keysPerSecond, typingMs / 1000, typed.whole, typed.firstWholeMs,
                        typed.begun, typed.writtenMb);
        }
    }
    return 0;
}
