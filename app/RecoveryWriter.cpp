#include "app/RecoveryWriter.h"

#include "app/WriteAll.h"

#include "editor/widget/TSynMemo.h"

#include <QDateTime>

#include <algorithm>
#include <cerrno>
#include <limits>

#include <unistd.h>

namespace varlo {

namespace {

// The buffer is written out when it holds this much, and a longer line goes in pieces of it:
// one step stays well inside a slice even where every page of the buffer is touched afresh.
constexpr std::size_t kChunk = 64 * 1024;
// Lines looked at per step: enough that short lines cost no call each, few enough that the
// step's time is checked often.
constexpr int kBatchLines = 1024;

// The common reasons in the user's words; the system's own text goes to the details.
QString reasonInWords(int code) {
    switch (code) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("нет места на диске");
    case EFBIG:
        return QStringLiteral("файл слишком велик");
    case EACCES:
    case EPERM:
        return QStringLiteral("нет прав на запись");
    case EROFS:
        return QStringLiteral("диск только для чтения");
    default:
        return QStringLiteral("ошибка записи");
    }
}

} // namespace

struct RecoveryWriter::Job {
    const TSynMemo* editor = nullptr;
    int page = 0;
    int fd = -1;
    std::size_t headerSize = 0;
    // Where the next step goes on: the line and, inside a long line, the column (0-based). The
    // lines before it are in the file (with the first `col` bytes of this one).
    int line = 0;
    int col = 0;
    std::int64_t written = 0;
    // An edit changed what is in the file already.
    bool spoiled = false;
};

struct RecoveryWriter::Commit {
    std::thread thread;
    const TSynMemo* editor = nullptr;
    int page = 0;
    // The page's changes that the copy holds, and when its text was taken.
    std::uint64_t changes = 0;
    std::int64_t takenMs = 0;
    bool forgotten = false;
    // Set by the thread before it signals; read after the join.
    bool ok = false;
    RecoveryError error;
};

RecoveryWriter::RecoveryWriter(std::unique_ptr<RecoveryStore> store, Describe describe,
                               QObject* parent)
    : QObject(parent), store_(std::move(store)), describe_(std::move(describe)) {
    clock_.start();
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &RecoveryWriter::onTimer);
    sliceTimer_.setSingleShot(true);
    sliceTimer_.setInterval(1);
    sliceTimer_.setTimerType(Qt::PreciseTimer);
    connect(&sliceTimer_, &QTimer::timeout, this, &RecoveryWriter::slice);
}

RecoveryWriter::~RecoveryWriter() {
    if (job_) {
        ::close(job_->fd);
        ::unlink(store_->tempPath(job_->page).c_str());
    }
    if (commit_) {
        commit_->thread.join();
        if (commit_->forgotten)
            store_->removeCopy(commit_->page);
    }
    store_->close();
}

void RecoveryWriter::setDelays(int idleMs, int longestMs, int retryMs) {
    idleMs_ = idleMs;
    longestMs_ = longestMs;
    retryMs_ = retryMs;
    for (auto& [editor, p] : pages_)
        if (p.retryAtMs > 0)
            p.retryAtMs = std::min(p.retryAtMs, now() + retryMs_);
    schedule();
}

void RecoveryWriter::watch(TSynMemo* editor) {
    Page& p = pages_[editor];
    p.number = editor->Tag();
    p.lines = editor->model().subscribe(
        [this, editor](const ModelChange& change) { linesChanged(editor, change); });
    connect(editor, &TSynMemo::OnChange, this, [this, editor] { changed(editor); });
    connect(editor, &QObject::destroyed, this, [this, editor] {
        forget(editor);
        pages_.erase(editor);
    });
}

void RecoveryWriter::changed(const TSynMemo* editor) {
    auto it = pages_.find(editor);
    if (it == pages_.end())
        return;
    Page& p = it->second;
    ++p.changes;
    p.lastChangeMs = now();
    if (p.firstUncopiedMs < 0)
        p.firstUncopiedMs = p.lastChangeMs;
    // Only the timer is touched here: a copy in progress goes on (see linesChanged).
    if (!job_ && !commit_)
        schedule();
}

// On the keystroke path: only marks the copy in progress when the edit reached what it wrote.
void RecoveryWriter::linesChanged(const TSynMemo* editor, const ModelChange& change) {
    if (!job_ || job_->editor != editor || !(change.what & ModelChange::Lines))
        return;
    if ((change.what & ModelChange::Cleared) || change.line < job_->line ||
        (change.line == job_->line && job_->col > 0))
        job_->spoiled = true;
}

void RecoveryWriter::forget(const TSynMemo* editor) {
    auto it = pages_.find(editor);
    if (it == pages_.end())
        return;
    Page& p = it->second;
    if (job_ && job_->editor == editor)
        drop();
    if (commit_ && commit_->page == p.number)
        commit_->forgotten = true;
    if (store_->isOpen())
        store_->removeCopy(p.number);
    p.copied = p.changes;
    p.firstUncopiedMs = -1;
    p.retryAtMs = 0;
    schedule();
}

void RecoveryWriter::adopt(TSynMemo* editor, const RecoveryStore::Orphan& orphan) {
    auto it = pages_.find(editor);
    if (it == pages_.end())
        return;
    RecoveryError error;
    if (store_->open(&error))
        store_->adopt(orphan, it->second.number);
    // The copy's header still names the old page; a fresh copy follows after the idle time.
    changed(editor);
}

bool RecoveryWriter::settled() const {
    if (job_ || commit_)
        return false;
    return std::none_of(pages_.begin(), pages_.end(), [](const auto& entry) {
        return entry.second.changes != entry.second.copied;
    });
}

std::int64_t RecoveryWriter::dueAt(const Page& p) const {
    const std::int64_t due = std::min(p.lastChangeMs + idleMs_, p.firstUncopiedMs + longestMs_);
    return std::max(due, p.retryAtMs);
}

void RecoveryWriter::schedule() {
    if (job_ || commit_)
        return;
    std::int64_t due = std::numeric_limits<std::int64_t>::max();
    for (const auto& [editor, p] : pages_)
        if (p.changes != p.copied)
            due = std::min(due, dueAt(p));
    if (due == std::numeric_limits<std::int64_t>::max()) {
        timer_.stop();
        return;
    }
    timer_.start(static_cast<int>(std::clamp<std::int64_t>(due - now(), 0, 1 << 30)));
}

void RecoveryWriter::onTimer() {
    if (job_ || commit_)
        return;
    const TSynMemo* chosen = nullptr;
    std::int64_t earliest = std::numeric_limits<std::int64_t>::max();
    for (const auto& [editor, p] : pages_) {
        if (p.changes != p.copied && dueAt(p) < earliest) {
            earliest = dueAt(p);
            chosen = editor;
        }
    }
    if (!chosen || earliest > now()) {
        schedule();
        return;
    }
    begin(chosen);
}

void RecoveryWriter::begin(const TSynMemo* editor) {
    QElapsedTimer held;
    held.start();
    Page& p = pages_[editor];
    const EditorModel& model = editor->model();
    // Back at the saved text (undone, or saved by a path that does not tell): no copy needed.
    if (!model.isModified()) {
        if (store_->isOpen())
            store_->removeCopy(p.number);
        p.copied = p.changes;
        p.firstUncopiedMs = -1;
        p.retryAtMs = 0;
        schedule();
        return;
    }
    RecoveryError error;
    if (!store_->open(&error)) {
        fail(editor, error);
        return;
    }
    RecoveryRecord record = describe_(editor);
    record.page = p.number;
    record.textLength = model.textLength();
    record.lineCount = model.lineCount();
    const std::string header = RecoveryFormat::encodeHeader(record);
    const int fd = store_->createTemp(p.number, &error);
    if (fd < 0) {
        fail(editor, error);
        return;
    }
    ++copiesBegun_;
    job_ = std::make_unique<Job>();
    job_->editor = editor;
    job_->page = p.number;
    job_->fd = fd;
    job_->headerSize = header.size();
    if (!write(header, -1))
        return;
    buffer_.clear();
    if (buffer_.capacity() < 2 * kChunk)
        buffer_.reserve(2 * kChunk);
    longestHoldNs_ = std::max<std::int64_t>(longestHoldNs_, held.nsecsElapsed());
    sliceTimer_.start();
}

void RecoveryWriter::slice() {
    if (!job_)
        return;
    QElapsedTimer held;
    held.start();
    if (job_->spoiled) {
        if (auto it = pages_.find(job_->editor); it != pages_.end())
            it->second.firstUncopiedMs = now();
        drop();
        schedule();
        return;
    }
    const EditorModel& model = job_->editor->model();
    while (job_->line < model.lineCount()) {
        if (!step(model))
            return;
        if (held.nsecsElapsed() >= sliceBudget_.count()) {
            longestHoldNs_ = std::max<std::int64_t>(longestHoldNs_, held.nsecsElapsed());
            sliceTimer_.start();
            return;
        }
    }
    complete(model);
    longestHoldNs_ = std::max<std::int64_t>(longestHoldNs_, held.nsecsElapsed());
}

// Puts one batch of short lines, or one piece of a long line, into the buffer.
bool RecoveryWriter::step(const EditorModel& model) {
    Job& j = *job_;
    const int length = model.lineLength(j.line);
    if (j.col > 0 || static_cast<std::size_t>(length) > kChunk) {
        if (j.col == 0 && j.line > 0)
            buffer_ += "\r\n";
        const int n = std::min(static_cast<int>(kChunk), length - j.col);
        buffer_ += model.linePart(j.line, j.col, n);
        j.col += n;
        if (j.col >= length) {
            j.col = 0;
            ++j.line;
        }
    } else {
        int next = j.line;
        bool stopped = false;
        model.forEachLine(j.line, j.line + kBatchLines, [&](std::string_view s) {
            if (stopped || s.size() > kChunk || buffer_.size() >= kChunk) {
                stopped = true;
                return;
            }
            if (next > 0)
                buffer_ += "\r\n";
            buffer_.append(s);
            ++next;
        });
        j.line = next;
    }
    return buffer_.size() < kChunk || flush();
}

bool RecoveryWriter::write(const std::string& bytes, std::int64_t at) {
    const int fd = job_->fd;
    if ((at < 0 || ::lseek(fd, at, SEEK_SET) >= 0) && writeAll(fd, bytes.data(), bytes.size()))
        return true;
    const int code = errno;
    fail(job_->editor, {code, store_->tempPath(job_->page)});
    return false;
}

bool RecoveryWriter::flush() {
    if (!write(buffer_, -1))
        return false;
    job_->written += static_cast<std::int64_t>(buffer_.size());
    bytesWritten_ += static_cast<std::int64_t>(buffer_.size());
    buffer_.clear();
    return true;
}

void RecoveryWriter::complete(const EditorModel& model) {
    if (!flush())
        return;
    RecoveryRecord record = describe_(job_->editor);
    record.page = job_->page;
    record.textLength = job_->written;
    record.lineCount = model.lineCount();
    record.takenAtMs = QDateTime::currentMSecsSinceEpoch();
    const std::string header = RecoveryFormat::encodeHeader(record);
    // The caption or path changed without a text change: the reserved header does not fit, so
    // the copy is taken again.
    if (header.size() != job_->headerSize || job_->written != model.textLength()) {
        const TSynMemo* editor = job_->editor;
        drop();
        begin(editor);
        return;
    }
    if (!write(header, 0))
        return;
    commit_ = std::make_unique<Commit>();
    commit_->editor = job_->editor;
    commit_->page = job_->page;
    commit_->changes = pages_[job_->editor].changes;
    commit_->takenMs = now();
    const int fd = job_->fd;
    job_.reset();
    Commit* c = commit_.get();
    c->thread = std::thread([this, c, fd] {
        c->ok = store_->commit(fd, c->page, &c->error);
        QMetaObject::invokeMethod(this, &RecoveryWriter::committed, Qt::QueuedConnection);
    });
}

void RecoveryWriter::committed() {
    if (!commit_)
        return;
    commit_->thread.join();
    std::unique_ptr<Commit> c = std::move(commit_);
    if (c->forgotten) {
        store_->removeCopy(c->page);
    } else if (!c->ok) {
        fail(c->editor, c->error);
        return;
    } else if (auto it = pages_.find(c->editor); it != pages_.end()) {
        Page& p = it->second;
        p.copied = c->changes;
        // Changes since the copy's text was taken wait at most a longest wait from then.
        p.firstUncopiedMs = p.changes == p.copied ? -1 : c->takenMs;
        p.retryAtMs = 0;
        // Told again only after every page that could not be copied has been.
        if (std::none_of(pages_.begin(), pages_.end(),
                         [](const auto& entry) { return entry.second.retryAtMs > 0; }))
            problemTold_ = false;
        if (onCopied)
            onCopied();
    }
    schedule();
}

void RecoveryWriter::drop() {
    if (!job_)
        return;
    ::close(job_->fd);
    ::unlink(store_->tempPath(job_->page).c_str());
    job_.reset();
    sliceTimer_.stop();
}

QString RecoveryWriter::problemNote(int code) {
    return QStringLiteral("Копии страниц не записываются: %1. Правка продолжается, запись будет "
                          "повторена.")
        .arg(reasonInWords(code));
}

void RecoveryWriter::fail(const TSynMemo* editor, const RecoveryError& error) {
    // Only this page waits: another page's copy may still fit.
    if (auto it = pages_.find(editor); it != pages_.end())
        it->second.retryAtMs = now() + retryMs_;
    drop();
    if (!problemTold_) {
        problemTold_ = true;
        if (onProblem)
            onProblem(problemNote(error.code), QString::fromLocal8Bit(error.details().c_str()));
    }
    schedule();
}

} // namespace varlo
