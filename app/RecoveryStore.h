#pragma once

// The recovery folder on disk: one copy file per page with unsaved changes, written by the
// running instance and offered back after that instance died. Plain C++ and POSIX, no Qt.
//
// A copy file is a header of text lines followed by the page's text (its lines joined with
// CR LF, no line end after the last one, exactly the bytes that Text gives):
//
//     VARLO-RECOVERY 2
//     page +0000000003
//     caret +0000000012 +0000000005          line, column
//     file 1 +size +mtime-ns +inode +device   the file as the page last read or wrote it (0: none)
//     time +0000001765400000000               when the copy was taken, ms since 1970
//     length +000000000000000000123           bytes of text after the header
//     lines +000000000000000000004            the page's lines
//     caption <escaped UTF-8>
//     path <escaped UTF-8, empty when the page has no file>
//     (an empty line)
//
// The line count tells a page of no line from one of a single empty line (both have no text),
// and keeps a last empty line: the text is split again only at CR LF, since a line may hold a
// lone CR of its own (never an LF), and a text whose pieces do not match the count is damaged.
//
// Invariant: every number has a fixed width, so a header re-encoded with other numbers but the
// same caption and path has the same size; the writer reserves the header before the text and
// puts the final numbers in place when the text is complete.
//
// Names: "<instance>-<page>.vrc" for a whole copy, the same with ".tmp" while it is written
// (renamed over the copy when whole, so a copy is always whole), "<instance>.lock" held with
// flock for the instance's life. A copy whose instance lock can be taken belongs to an instance
// that is no longer running. A lock file is removed only by a holder of its lock, and a lock
// counts only while the name still leads to the locked file. Copies that cannot be read are
// moved into "damaged/", never deleted.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varlo {

// What a copy says about its page.
struct RecoveryRecord {
    int page = 0;
    int caretLine = 1;
    int caretColumn = 1;
    // The page's file as the page last read or wrote it; nothing known without a file.
    bool fileKnown = false;
    std::int64_t fileSize = 0;
    std::int64_t fileModifiedNs = 0;
    std::uint64_t fileInode = 0;
    std::uint64_t fileDevice = 0;
    std::int64_t takenAtMs = 0;
    std::int64_t textLength = 0;
    std::int64_t lineCount = 0;
    std::string caption; // UTF-8
    std::string path;    // UTF-8; empty: the page has no file

    bool operator==(const RecoveryRecord&) const = default;
};

// Why the file system refused: the system's error number and the file it concerned.
struct RecoveryError {
    int code = 0;
    std::string file;

    // "file: the system's reason", for the tooltip and the error output.
    std::string details() const;
};

namespace RecoveryFormat {
// Page numbers run from 1; a run makes far fewer pages than this, and a copy that names a
// higher one is damaged (the restore makes room for every number up to a restored page's).
constexpr int kMaxPage = 1000000;
std::string encodeHeader(const RecoveryRecord& record);
// The record and the header's size; nothing for bytes that do not start with a whole header.
std::optional<RecoveryRecord> decodeHeader(std::string_view bytes, std::size_t* headerSize);
} // namespace RecoveryFormat

class RecoveryStore {
public:
    // $XDG_STATE_HOME/varlo/recovery when that is an absolute path, else
    // $HOME/.local/state/varlo/recovery.
    static std::string defaultFolder(const char* xdgStateHome, const char* home);

    explicit RecoveryStore(std::string folder);
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    const std::string& folder() const { return folder_; }
    // Makes the folder (mode 0700, the user's own) and takes this instance's lock; true when
    // done, else false with the reason in `error`. Calling it again after success does nothing.
    bool open(RecoveryError* error);
    bool isOpen() const { return lockFd_ >= 0; }
    // Runs in open() between making the lock file and locking it (for tests of another
    // instance tidying meanwhile).
    std::function<void()> onLockFileMade;

    std::string copyPath(int page) const;
    std::string tempPath(int page) const;
    // Opens the page's temporary file, empty; -1 with the reason in `error` on failure.
    int createTemp(int page, RecoveryError* error) const;
    // Puts the temporary file on disk (fsync) and renames it over the page's copy, then closes
    // `fd`; on failure the temporary file is removed. Touches only the file system, so another
    // thread may run it.
    bool commit(int fd, int page, RecoveryError* error) const;
    // Removes this instance's copy of the page and any unfinished one.
    void removeCopy(int page) const;
    // Gives the lock back; the lock file goes when no copy of this instance is left.
    void close();

    // A whole copy left by an instance that is no longer running.
    struct Orphan {
        std::string file;
        RecoveryRecord record;
    };
    struct ScanResult {
        std::vector<Orphan> copies; // oldest page number first within an instance
        // Unreadable copies, each as the path it was moved to.
        std::vector<std::string> damaged;
    };
    // Copies of instances that are no longer running. Damaged ones are moved aside; their
    // unfinished temporary files (never whole copies) and lock files are removed.
    ScanResult scan() const;
    // Removes the lock files of instances that are no longer running and have no copies left,
    // each while holding its lock.
    void tidy() const;
    // The copy's text; nothing (and the copy moved aside, its new path in `movedTo`) when it
    // cannot be read whole or does not hold the recorded number of lines.
    std::optional<std::string> readText(const Orphan& orphan, std::string* movedTo) const;
    void discard(const Orphan& orphan) const;
    // Makes the orphan this instance's copy of `page`; false when it could not be renamed.
    bool adopt(const Orphan& orphan, int page) const;
    // Moves a file into the "damaged" folder; returns its new path (empty on failure).
    std::string moveAside(const std::string& file) const;

private:
    bool instanceRunning(const std::string& instance) const;

    std::string folder_;
    std::string instance_;
    int lockFd_ = -1;
};

} // namespace varlo
