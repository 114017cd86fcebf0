/*
 * Keeps copies of unsaved pages in one folder, under an instance name made of process id, start
 * time in ms and a per-process counter. open() makes the folder private and holds an exclusive
 * flock on the instance's lock file for the store's life; other instances read a held lock as
 * "still running". A page copy is written to a temp name from createTemp(), then commit() syncs it
 * and renames it to its copy name. At start, scan() collects copies of instances that are not
 * running, moves bad ones into the damaged folder and calls tidy(); readText(), discard() and
 * adopt() then act on what it found.
 */
#include "app/RecoveryStore.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varlo {

namespace {

// The newline belongs to the magic, so the key lines start right after it.
constexpr char kMagic[] = "VARLO-RECOVERY 2\n";
constexpr char kCopySuffix[] = ".vrc";
constexpr char kTempSuffix[] = ".vrc.tmp";
constexpr char kLockSuffix[] = ".lock";
constexpr char kDamaged[] = "damaged";
// Captions are short and paths at most 4095 bytes; escaping at most doubles them.
constexpr std::size_t kLongestHeader = 32 * 1024;

// Explicit sign and zero padding to a fixed width, sign included: number(7, 11) gives
// "+0000000007", which strtoll reads back.
std::string number(std::int64_t v, int width) {
    char b[40];
    std::snprintf(b, sizeof b, "%+0*" PRId64, width, v);
    return b;
}

// The escaped text holds no CR or LF, so captions and paths stay on one header line and cannot end
// the header early; "a\nb" becomes a, backslash, n, b.
std::string escape(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

// A lone trailing backslash or any escape that escape() never writes makes the whole header
// invalid.
std::optional<std::string> unescape(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i == s.size())
            return std::nullopt;
        switch (s[i]) {
        case '\\':
            out += '\\';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

// Reads the numbers of one "key n n ..." line; false unless every field is a whole number.
bool numbers(std::string_view line, std::string_view key, std::int64_t* out, int count) {
    if (!line.starts_with(key))
        return false;
    // Copied so that strtoll gets a terminated string.
    std::string rest(line.substr(key.size()));
    const char* p = rest.c_str();
    for (int i = 0; i < count; ++i) {
        // Every field must start with a space; errno catches values out of the int64 range.
        if (*p != ' ')
            return false;
        ++p;
        char* end = nullptr;
        errno = 0;
        out[i] = std::strtoll(p, &end, 10);
        if (end == p || errno != 0)
            return false;
        p = end;
    }
    // Text after the last number fails the line.
    return *p == '\0';
}

// A text joined with CR LF holds `lines` lines: none is the empty text, n are n - 1 line ends
// (counted as the restore splits them again).
bool holdsLines(std::string_view text, std::int64_t lines) {
    // "a\r\nb" has one line end, so it holds 2 lines; the empty text holds 1 line as well as 0,
    // and the header tells which.
    if (lines == 0)
        return text.empty();
    std::int64_t ends = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string_view::npos;
         at = text.find("\r\n", at + 2))
        ++ends;
    return ends + 1 == lines;
}

// Attempts at the instance lock, and 1 ms waits for it in each.
constexpr int kLockRounds = 100;

// The open file is the one that the path leads to now.
bool sameFile(int fd, const std::string& path) {
    // Same device and inode: the path has not been replaced since the descriptor was opened.
    struct stat held = {};
    struct stat named = {};
    return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

} // namespace

std::string RecoveryError::details() const {
    return file + ": " + std::strerror(code);
}

// The order is fixed: decodeHeader expects exactly these eight lines after the magic, and the
// blank line after path ends the header. Inode and device go through int64 here and come back
// through the reverse cast.
std::string RecoveryFormat::encodeHeader(const RecoveryRecord& r) {
    std::string h = kMagic;
    h += "page " + number(r.page, 11) + "\n";
    h += "caret " + number(r.caretLine, 11) + " " + number(r.caretColumn, 11) + "\n";
    h += std::string("file ") + (r.fileKnown ? "1" : "0") + " " + number(r.fileSize, 21) + " " +
         number(r.fileModifiedNs, 21) + " " + number(static_cast<std::int64_t>(r.fileInode), 21) +
         " " + number(static_cast<std::int64_t>(r.fileDevice), 21) + "\n";
    h += "time " + number(r.takenAtMs, 21) + "\n";
    h += "length " + number(r.textLength, 21) + "\n";
    h += "lines " + number(r.lineCount, 21) + "\n";
    h += "caption " + escape(r.caption) + "\n";
    h += "path " + escape(r.path) + "\n\n";
    return h;
}

std::optional<RecoveryRecord> RecoveryFormat::decodeHeader(std::string_view bytes,
                                                           std::size_t* headerSize) {
    const std::string_view magic(kMagic);
    if (!bytes.starts_with(magic))
        return std::nullopt;
    // The search starts at the magic's own newline, so a blank line right after the magic is found
    // and then fails the line count.
    const std::size_t end = bytes.find("\n\n", magic.size() - 1);
    if (end == std::string_view::npos)
        return std::nullopt;
    std::vector<std::string_view> lines;
    // The last line taken is the one ending at end; at then passes end and the loop stops.
    for (std::size_t at = magic.size(); at <= end;) {
        const std::size_t nl = bytes.find('\n', at);
        lines.push_back(bytes.substr(at, nl - at));
        at = nl + 1;
    }
    if (lines.size() != 8)
        return std::nullopt;
    RecoveryRecord r;
    std::int64_t v[5];
    // The page must lie in 1..kMaxPage.
    if (!numbers(lines[0], "page", v, 1) || v[0] < 1 || v[0] > kMaxPage)
        return std::nullopt;
    r.page = static_cast<int>(v[0]);
    if (!numbers(lines[1], "caret", v, 2))
        return std::nullopt;
    r.caretLine = static_cast<int>(v[0]);
    r.caretColumn = static_cast<int>(v[1]);
    // The flag must be a literal 0 or 1; the four numbers after it are parsed by rebuilding a
    // "file" line without the flag.
    if (!lines[2].starts_with("file 0 ") && !lines[2].starts_with("file 1 "))
        return std::nullopt;
    r.fileKnown = lines[2][5] == '1';
    std::string fileLine = "file";
    fileLine += lines[2].substr(6);
    if (!numbers(fileLine, "file", v, 4))
        return std::nullopt;
    r.fileSize = v[0];
    r.fileModifiedNs = v[1];
    r.fileInode = static_cast<std::uint64_t>(v[2]);
    r.fileDevice = static_cast<std::uint64_t>(v[3]);
    if (!numbers(lines[3], "time", v, 1))
        return std::nullopt;
    r.takenAtMs = v[0];
    if (!numbers(lines[4], "length", v, 1) || v[0] < 0)
        return std::nullopt;
    r.textLength = v[0];
    // No line has no text; n lines hold n - 1 line ends.
    if (!numbers(lines[5], "lines", v, 1) || v[0] < 0 || (v[0] == 0 && r.textLength != 0) ||
        (v[0] > 0 && 2 * (v[0] - 1) > r.textLength))
        return std::nullopt;
    r.lineCount = v[0];
    if (!lines[6].starts_with("caption ") || !lines[7].starts_with("path "))
        return std::nullopt;
    std::optional<std::string> caption = unescape(lines[6].substr(8));
    std::optional<std::string> path = unescape(lines[7].substr(5));
    if (!caption || !path)
        return std::nullopt;
    r.caption = std::move(*caption);
    r.path = std::move(*path);
    // Counts through the blank line, so it is the offset of the text.
    if (headerSize)
        *headerSize = end + 2;
    return r;
}

// Example: XDG_STATE_HOME unset and home "/home/u" give "/home/u/.local/state/varlo/recovery"; a
// null home gives a path from the root.
std::string RecoveryStore::defaultFolder(const char* xdgStateHome, const char* home) {
    // A relative XDG_STATE_HOME is ignored, as the desktop's base-directory rules require.
    std::string base;
    if (xdgStateHome && xdgStateHome[0] == '/')
        base = xdgStateHome;
    else
        base = std::string(home ? home : "") + "/.local/state";
    return base + "/varlo/recovery";
}

RecoveryStore::RecoveryStore(std::string folder) : folder_(std::move(folder)) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    // Unique among the stores of all processes, also of two stores in one process.
    static std::atomic<int> serial{0};
    // scan() takes the part of a copy's name before its last '-' as this instance name.
    instance_ =
        std::to_string(::getpid()) + "_" + std::to_string(ms) + "_" + std::to_string(serial++);
}

RecoveryStore::~RecoveryStore() {
    close();
}

// A second call keeps the lock already held.
bool RecoveryStore::open(RecoveryError* error) {
    if (isOpen())
        return true;
    auto fail = [&](const std::string& file, int code) {
        if (error)
            *error = {code, file};
        return false;
    };
    // Each missing level is made private; levels that exist are left as their owner set them.
    std::string made;
    // Creates each prefix that ends before a '/', then the whole path: "/a/b" tries "/a", then
    // "/a/b"; existing levels are accepted.
    for (std::size_t at = 1; at <= folder_.size(); ++at) {
        if (at != folder_.size() && folder_[at] != '/')
            continue;
        made = folder_.substr(0, at);
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST)
            return fail(made, errno);
    }
    struct stat st = {};
    // lstat, so a symbolic link in the folder's place fails the directory check.
    if (::lstat(folder_.c_str(), &st) != 0)
        return fail(folder_, errno);
    if (!S_ISDIR(st.st_mode))
        return fail(folder_, ENOTDIR);
    // Another user's folder is never written into or read from: its copies are not ours.
    if (st.st_uid != ::geteuid())
        return fail(folder_, EPERM);
    // Only group and other bits are cleared, and only when one is set.
    if ((st.st_mode & 077) != 0 && ::chmod(folder_.c_str(), 0700) != 0)
        return fail(folder_, errno);
    // Another instance's tidy() may find the new lock file free and without copies and remove
    // it before it is locked: a lock counts only on the file that the name still leads to.
    const std::string lock = folder_ + "/" + instance_ + kLockSuffix;
    // A lock taken on a file whose name was removed meanwhile is worthless, so the file is made
    // again, up to kLockRounds times.
    for (int round = 0; round < kLockRounds; ++round) {
        const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            return fail(lock, errno);
        // Runs in the window between creating and locking the file, where another instance's
        // tidy() may remove it.
        if (onLockFileMade)
            onLockFileMade();
        // Others hold it only for a moment, to see whether it is held.
        int locked = ::flock(fd, LOCK_EX | LOCK_NB);
        // Only a busy lock is waited for, at most kLockRounds times 1 ms; any other error fails at
        // once.
        for (int wait = 0; locked != 0 && errno == EWOULDBLOCK && wait < kLockRounds; ++wait) {
            ::usleep(1000);
            locked = ::flock(fd, LOCK_EX | LOCK_NB);
        }
        if (locked != 0) {
            const int e = errno;
            ::close(fd);
            return fail(lock, e);
        }
        // The descriptor stays open in lockFd_; close() releases the lock.
        if (sameFile(fd, lock)) {
            lockFd_ = fd;
            return true;
        }
        ::close(fd);
    }
    // Every round found its file gone after locking it.
    return fail(lock, EAGAIN);
}

std::string RecoveryStore::copyPath(int page) const {
    return folder_ + "/" + instance_ + "-" + std::to_string(page) + kCopySuffix;
}

std::string RecoveryStore::tempPath(int page) const {
    return folder_ + "/" + instance_ + "-" + std::to_string(page) + kTempSuffix;
}

// O_TRUNC empties a temp file left by an earlier failed write of the same page. The descriptor
// goes to commit(), which closes it.
int RecoveryStore::createTemp(int page, RecoveryError* error) const {
    const std::string temp = tempPath(page);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 && error)
        *error = {errno, temp};
    return fd;
}

// Closes fd on every path; the data is synced before the rename, so the copy name only ever leads
// to written text. On failure the temp file is removed and the error names it.
bool RecoveryStore::commit(int fd, int page, RecoveryError* error) const {
    const std::string temp = tempPath(page);
    int failure = 0;
    if (::fsync(fd) != 0)
        failure = errno;
    if (::close(fd) != 0 && failure == 0)
        failure = errno;
    if (failure == 0 && std::rename(temp.c_str(), copyPath(page).c_str()) != 0)
        failure = errno;
    if (failure != 0) {
        ::unlink(temp.c_str());
        if (error)
            *error = {failure, temp};
        return false;
    }
    // The rename itself reaches the disk with the folder.
    const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

// Unlink errors, such as a missing file, are ignored.
void RecoveryStore::removeCopy(int page) const {
    ::unlink(copyPath(page).c_str());
    ::unlink(tempPath(page).c_str());
}

void RecoveryStore::close() {
    if (lockFd_ < 0)
        return;
    // Any name starting with this instance and '-' counts, copies and temp files alike; the lock
    // file is removed only without them, while still locked, and is otherwise left for tidy() once
    // its copies are gone.
    bool copiesLeft = false;
    std::error_code ec;
    const std::string prefix = instance_ + "-";
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix))
            copiesLeft = true;
    }
    if (!copiesLeft)
        ::unlink((folder_ + "/" + instance_ + kLockSuffix).c_str());
    ::close(lockFd_);
    lockFd_ = -1;
}

// Its own instance is running by definition. With no lock file the instance counts as stopped; a
// successful try releases the lock again when fd is closed, and only EWOULDBLOCK counts as held.
bool RecoveryStore::instanceRunning(const std::string& instance) const {
    if (instance == instance_)
        return true;
    const std::string lock = folder_ + "/" + instance + kLockSuffix;
    const int fd = ::open(lock.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

// Names are sorted so they are handled in a fixed order; running holds each instance's answer, so
// every lock file is probed once.
RecoveryStore::ScanResult RecoveryStore::scan() const {
    ScanResult result;
    std::error_code ec;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec))
        if (entry.is_regular_file(ec))
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    std::map<std::string, bool> running;
    auto isRunning = [&](const std::string& instance) {
        auto it = running.find(instance);
        if (it == running.end())
            it = running.emplace(instance, instanceRunning(instance)).first;
        return it->second;
    };
    for (const std::string& name : names) {
        const bool copy = name.ends_with(kCopySuffix);
        const bool temp = name.ends_with(kTempSuffix);
        if (!copy && !temp)
            continue;
        const std::size_t dash = name.rfind('-');
        if (dash == std::string::npos)
            continue;
        const std::string instance = name.substr(0, dash);
        if (isRunning(instance))
            continue;
        const std::string file = folder_ + "/" + name;
        // A temp file of a stopped instance is an unfinished write and is deleted.
        if (temp) {
            ::unlink(file.c_str());
            continue;
        }
        // At most kLongestHeader bytes are read; a longer header has no blank line in them and
        // counts as damaged.
        std::string head(kLongestHeader, '\0');
        std::size_t headerSize = 0;
        std::optional<RecoveryRecord> record;
        struct stat st = {};
        if (FILE* f = std::fopen(file.c_str(), "rb")) {
            head.resize(std::fread(head.data(), 1, head.size(), f));
            if (::fstat(::fileno(f), &st) == 0)
                record = RecoveryFormat::decodeHeader(head, &headerSize);
            std::fclose(f);
        }
        // The file must be exactly header plus text: header 300 and length 1200 need 1500 bytes.
        // An unopened file leaves no record and counts as damaged; if it cannot be moved, its own
        // path is reported.
        if (!record || static_cast<std::int64_t>(headerSize) + record->textLength != st.st_size) {
            const std::string moved = moveAside(file);
            result.damaged.push_back(moved.empty() ? file : moved);
            continue;
        }
        result.copies.push_back({file, std::move(*record)});
    }
    // Runs after the temp files are gone, so a stopped instance left with nothing loses its lock
    // file too.
    tidy();
    // Ordered by whole second of the copy, then by page; 1500 ms and 1999 ms share second 1. Equal
    // keys keep their name order.
    std::stable_sort(result.copies.begin(), result.copies.end(),
                     [](const Orphan& a, const Orphan& b) {
                         return a.record.takenAtMs / 1000 < b.record.takenAtMs / 1000 ||
                                (a.record.takenAtMs / 1000 == b.record.takenAtMs / 1000 &&
                                 a.record.page < b.record.page);
                     });
    return result;
}

void RecoveryStore::tidy() const {
    std::error_code ec;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec))
        names.push_back(entry.path().filename().string());
    for (const std::string& name : names) {
        if (!name.ends_with(kLockSuffix))
            continue;
        const std::string instance = name.substr(0, name.size() - std::strlen(kLockSuffix));
        const bool copies = std::any_of(names.begin(), names.end(), [&](const std::string& n) {
            return n.starts_with(instance + "-");
        });
        // The own lock and any lock with files of its instance are kept.
        if (copies || instance == instance_)
            continue;
        // Removed only while locked here: its owner, if it is still starting, cannot lock it
        // meanwhile, and finds the name gone once it can.
        const std::string lock = folder_ + "/" + name;
        const int fd = ::open(lock.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            continue;
        // Removed only when this store got the lock and the name still leads to the same file.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && sameFile(fd, lock))
            ::unlink(lock.c_str());
        ::close(fd);
    }
}

// The header is read again and must equal the scanned record, so a file changed since scan() is
// treated as damaged. The text must have exactly textLength bytes, none after them, and the
// header's line count; otherwise the file is moved aside and movedTo gets its new path, or its old
// one when the move failed.
std::optional<std::string> RecoveryStore::readText(const Orphan& orphan,
                                                   std::string* movedTo) const {
    std::optional<std::string> text;
    if (FILE* f = std::fopen(orphan.file.c_str(), "rb")) {
        std::string head(kLongestHeader, '\0');
        head.resize(std::fread(head.data(), 1, head.size(), f));
        std::size_t headerSize = 0;
        const std::optional<RecoveryRecord> record =
            RecoveryFormat::decodeHeader(head, &headerSize);
        if (record && *record == orphan.record &&
            std::fseek(f, static_cast<long>(headerSize), SEEK_SET) == 0) {
            std::string body(static_cast<std::size_t>(record->textLength), '\0');
            const std::size_t got = std::fread(body.data(), 1, body.size(), f);
            char extra;
            if (got == body.size() && std::fread(&extra, 1, 1, f) == 0 &&
                holdsLines(body, record->lineCount))
                text = std::move(body);
        }
        std::fclose(f);
    }
    if (!text) {
        const std::string moved = moveAside(orphan.file);
        if (movedTo)
            *movedTo = moved.empty() ? orphan.file : moved;
    }
    return text;
}

void RecoveryStore::discard(const Orphan& orphan) const {
    ::unlink(orphan.file.c_str());
}

// Renames the copy to this instance's name for page, so removeCopy(page) and commit() then act on
// it; false when the rename fails.
bool RecoveryStore::adopt(const Orphan& orphan, int page) const {
    return std::rename(orphan.file.c_str(), copyPath(page).c_str()) == 0;
}

// Returns the new path, or empty when the folder cannot be made or the rename fails; for a name
// already there, ".2", ".3" and so on are tried.
std::string RecoveryStore::moveAside(const std::string& file) const {
    const std::string aside = folder_ + "/" + kDamaged;
    if (::mkdir(aside.c_str(), 0700) != 0 && errno != EEXIST)
        return {};
    const std::string name = file.substr(file.rfind('/') + 1);
    std::string target = aside + "/" + name;
    // A copy moved aside earlier under the same name stays as it is.
    for (int n = 2; ::access(target.c_str(), F_OK) == 0; ++n)
        target = aside + "/" + name + "." + std::to_string(n);
    return std::rename(file.c_str(), target.c_str()) == 0 ? target : std::string();
}

} // namespace varlo
