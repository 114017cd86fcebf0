#pragma once

// Writes a recovery copy of each page with unsaved changes a short time after its last change.
//
// Invariants and reasons:
// - Nothing happens on the keystroke path: a change only counts and (re)starts a timer.
// - A copy is written on the GUI thread in slices that each hold the thread for about the slice
//   budget (1 ms), with a 1 ms pause between them: input is handled in the pauses, and a key
//   pressed during a slice waits for less than a slice. The model is read straight from its
//   lines (no snapshot: copying 100 MB at once would fault in fresh pages for far longer than a
//   frame).
// - A copy is the text as it is when its last slice ends. The lines before the copy's place
//   (and the line it has begun in pieces) must not change until then: an edit there spoils the
//   copy, which is dropped. An edit further on only moves the lines not written yet, which the
//   copy takes as it reaches them, so typing at or after its place never starts it over.
// - A spoiled copy starts over only after the idle time, or a whole longest wait from the drop:
//   typing that goes on before the copy's place would otherwise rewrite the file at every key.
// - The file is written under a temporary name; the fsync and the rename over the page's copy
//   run on a worker thread (an fsync of a large file can take long), so a copy on disk is always
//   whole. That thread touches only the file system; all state stays on the GUI thread.
// - One copy is written at a time, and a page's copy is never removed while its rename may
//   still come: a removal asked for meanwhile happens after it.
// - A failure to write never stops editing: the copy is dropped, the user is told once (until
//   every page whose copy failed has been copied) and that page's copy is tried again after the
//   retry delay; the other pages' copies go on meanwhile.

#include "app/RecoveryStore.h"
#include "editor/base/Subscription.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace varlo {

class EditorModel;
struct ModelChange;
class TSynMemo;

class RecoveryWriter : public QObject {
    Q_OBJECT
public:
    // What a copy records about its page besides the text; asked when a copy begins and again
    // when it is complete.
    using Describe = std::function<RecoveryRecord(const TSynMemo*)>;

    RecoveryWriter(std::unique_ptr<RecoveryStore> store, Describe describe,
                   QObject* parent = nullptr);
    // Waits for a copy being put on disk. The copies of pages still open stay (only a clean end
    // removes them).
    ~RecoveryWriter() override;

    RecoveryStore& store() { return *store_; }

    // Milliseconds: quiet time after the last change, longest wait while changes go on, and the
    // pause after a failure.
    void setDelays(int idleMs, int longestMs, int retryMs);
    void setSliceBudget(std::chrono::nanoseconds budget) { sliceBudget_ = budget; }

    // Follows the editor's changes; its copy goes when the editor is destroyed (its page closed).
    void watch(TSynMemo* editor);
    // The page was saved: its copy goes, and nothing is written until it changes again.
    void forget(const TSynMemo* editor);
    // A page restored from `orphan`: the copy becomes this page's, and is taken anew soon.
    void adopt(TSynMemo* editor, const RecoveryStore::Orphan& orphan);
    // Follows a change of the page's text.
    void changed(const TSynMemo* editor);

    // Told once when copies cannot be written (until every page whose copy failed has been
    // copied): a short note in words, and the file with the system's reason.
    std::function<void(const QString& note, const QString& details)> onProblem;
    // The note for a failure with the system's error number: the reason in words first, short
    // enough for the status bar of a window of the default size.
    static QString problemNote(int code);
    // After a copy became whole on disk (for measurements).
    std::function<void()> onCopied;

    // No copy is due, being written or being put on disk.
    bool settled() const;
    // The longest time one slice (or the step that completes a copy) held the thread.
    std::int64_t longestHoldNs() const { return longestHoldNs_; }
    void resetLongestHold() { longestHoldNs_ = 0; }
    // Copies begun (each one a temporary file written from its start) and the bytes written
    // into temporary files, since the last reset (for measurements).
    int copiesBegun() const { return copiesBegun_; }
    std::int64_t bytesWritten() const { return bytesWritten_; }
    void resetCounts() {
        copiesBegun_ = 0;
        bytesWritten_ = 0;
    }

private:
    struct Page {
        int number = 0;
        std::uint64_t changes = 0;
        std::uint64_t copied = 0;
        std::int64_t lastChangeMs = 0;
        std::int64_t firstUncopiedMs = -1; // -1: the copy on disk (or none) is current
        // The model's line changes, for the copy being written of this page.
        Subscription lines;
        // 0, or when a copy is tried again after its last one failed (none was written since).
        std::int64_t retryAtMs = 0;
    };
    struct Job;
    struct Commit;

    std::int64_t now() const { return clock_.elapsed(); }
    std::int64_t dueAt(const Page& p) const;
    void schedule();
    void onTimer();
    void linesChanged(const TSynMemo* editor, const ModelChange& change);
    void begin(const TSynMemo* editor);
    void slice();
    bool step(const EditorModel& model);
    // Writes into the copy being made, at its file's offset, or at `at` when that is 0 or more;
    // a failure drops the copy and is told.
    bool write(const std::string& bytes, std::int64_t at);
    bool flush();
    void complete(const EditorModel& model);
    void drop();
    void fail(const TSynMemo* editor, const RecoveryError& error);
    void committed();

    std::unique_ptr<RecoveryStore> store_;
    Describe describe_;
    std::map<const TSynMemo*, Page> pages_;
    std::unique_ptr<Job> job_;
    std::unique_ptr<Commit> commit_;
    QTimer timer_;
    QTimer sliceTimer_;
    QElapsedTimer clock_;
    std::string buffer_;
    int idleMs_ = 2000;
    int longestMs_ = 30000;
    int retryMs_ = 30000;
    std::chrono::nanoseconds sliceBudget_ = std::chrono::milliseconds(1);
    bool problemTold_ = false;
    std::int64_t longestHoldNs_ = 0;
    int copiesBegun_ = 0;
    std::int64_t bytesWritten_ = 0;
};

} // namespace varlo
