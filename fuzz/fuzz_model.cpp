// Drives the text model with edit sequences taken from the input, next to the naive reference
// model, and stops at the first difference a caller could see.

#include "editor/document/EditorModel.h"
#include "tests/support/ReferenceModel.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

using namespace varlo;

namespace {

// Reads the fuzz data as a byte stream. Once the data is used up, every read returns 0, so the
// generators still work on short inputs.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool more() const { return pos_ < size_; }
    int byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    // Maps one byte into [lo, hi] by modulo. For example, number(-4, 60) with byte 70 gives -4 +
    // 70 % 65 = 1.
    int number(int lo, int hi) { return lo + byte() % (hi - lo + 1); }
    std::string text(int maxLength) {
        static const char alphabet[] = "a \tY\r\n<>\0";
        std::string s;
        const int n = number(0, maxLength);
        for (int i = 0; i < n; ++i)
            s.push_back(alphabet[byte() % (sizeof(alphabet) - 1)]);
        return s;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Small numbers around the text mostly, sometimes the ends of the integer range.
std::int64_t wild(Input& in) {
    // Three of the eight byte classes give int min, int max or half the int64 max. The other five
    // give a number in -4..60.
    switch (in.byte() % 8) {
    case 0:
        return std::numeric_limits<int>::min();
    case 1:
        return std::numeric_limits<int>::max();
    case 2:
        return std::numeric_limits<std::int64_t>::max() / 2;
    default:
        return in.number(-4, 60);
    }
}

// Aborting turns any mismatch into a crash the fuzzer reports, along with the input that caused
// it.
void check(bool ok) {
    if (!ok)
        std::abort();
}

} // namespace

// Runs at most 399 operations on both models in step. After each one, it compares the text, caret,
// selection, modified flag and edit-notification count.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    EditorModel m;
    MemoryClipboard clip;
    m.setClipboard(&clip);
    int changes = 0;
    // changes counts the model's edit notifications for the whole run.
    const Subscription counting = m.subscribeEdits([&] { ++changes; });
    reference::Model r;
    // Undo and redo tell of each record they move; the reference knows groups, not records, so
    // it only asks that they tell when they changed something, and only then.
    auto replay = [&](auto model, auto ref) {
        const int modelBefore = changes, refBefore = r.changes;
        model();
        ref();
        check((changes > modelBefore) == (r.changes > refBefore));
        // After the check, changes takes the reference's count, so the equality at the end of the
        // step holds even when the model reported several records for one group.
        changes = r.changes;
    };
    int steps = 0;
    while (in.more() && ++steps < 400) {
        const int n = static_cast<int>(r.lines.size());
        auto position = [&] { return Position{in.number(0, 12), in.number(0, n + 1)}; };
        // Thirteen classes: cases 0 and 1 both set selected text, doubling its weight, and 12
        // falls to the default group break.
        switch (in.byte() % 13) {
        case 0:
        case 1: {
            const std::string s = in.text(6);
            m.setSelectedText(s);
            r.setSelectedText(s);
            break;
        }
        case 2: {
            const Position c = position(), b = position(), e = position();
            m.setCaretAndSelection(c, b, e);
            // The reference clamps each of the three positions itself. The check afterwards then
            // compares that clamping with the model's.
            r.caret = r.clampCaret(c), r.bb = r.clampSel(b), r.be = r.clampSel(e);
            break;
        }
        case 3: {
            const int v = in.number(-2, 40);
            m.setSelectionStart(v);
            r.setSelectionStart(v);
            break;
        }
        case 4: {
            const int v = in.number(-3, 30);
            m.setSelectionLength(v);
            r.setSelectionLength(v);
            break;
        }
        case 5:
            replay([&] { m.undo(); }, [&] { r.undo(); });
            break;
        case 6:
            replay([&] { m.redo(); }, [&] { r.redo(); });
            break;
        case 7: {
            const std::string s = in.text(10);
            m.setText(s);
            r.setText(s);
            break;
        }
        case 8: {
            const auto mode = static_cast<SelectionMode>(in.number(0, 2));
            m.setSelectionMode(mode);
            r.setMode(mode);
            break;
        }
        case 9: {
            const std::string s = in.text(5);
            std::optional<SelectionMode> mode;
            if (in.byte() % 2)
                mode = static_cast<SelectionMode>(in.number(0, 2));
            // The paste reads this clipboard content, and the reference gets the same text and
            // mode directly.
            clip.content = EditorClipboard::Content{s, mode};
            m.paste();
            r.paste(s, mode);
            break;
        }
        case 10: {
            const bool v = in.byte() % 2;
            m.setModified(v);
            r.setModified(v);
            break;
        }
        case 11: {
            // Read-only queries with any argument: they answer and leave everything as it was.
            const std::string before = m.text();
            const Position caret = m.caret(), b = m.blockAnchor(), e = m.blockEnd();
            const std::int64_t from = wild(in), to = wild(in);
            const auto length = static_cast<std::int64_t>(before.size());
            const std::int64_t f = std::clamp<std::int64_t>(from, 0, length);
            const std::int64_t t = std::clamp<std::int64_t>(to, f, length);
            // textBetween must match substr on the clamped range. For example, from 5 and to 2 on
            // 10 characters clamps t up to 5, so the expected result is empty.
            check(m.textBetween(from, to) == before.substr(f, t - f));
            const Position p{static_cast<int>(wild(in)), static_cast<int>(wild(in))};
            const std::int64_t inLine = m.textOffsetInLine(p);
            // For any position, even a wild one, the offset must fall within the text.
            check(inLine >= 0 && inLine <= length);
            m.textOffsetToPosition(from);
            m.positionToTextOffset(p);
            m.line(p.line);
            m.lineLength(p.line);
            m.linePart(p.line, p.column, static_cast<int>(wild(in)));
            m.displayColumn(p.line, p.column);
            m.columnAtDisplay(p.line, p.column);
            m.columnStartingAt(p.line, p.column);
            m.rangeText(p, Position{static_cast<int>(wild(in)), static_cast<int>(wild(in))},
                        static_cast<SelectionMode>(in.number(0, 2)));
            // The loop runs one index past each end to probe out-of-range indices, and every range
            // must lie inside the text.
            for (int i = -1; i <= m.selectionRangeCount(); ++i) {
                const auto [sb, se] = m.selectionRange(i);
                check(0 <= sb && sb <= se && se <= length);
            }
            m.bookmark(static_cast<int>(wild(in)));
            // None of the queries above may change the text, caret or block ends.
            check(m.text() == before && m.caret() == caret && m.blockAnchor() == b &&
                  m.blockEnd() == e);
            break;
        }
        default:
            m.groupBreak();
            r.groupBreak();
            // A line as the loader adds it, into a document with no history: the reference's
            // undo returns to whole snapshots, which such an unrecorded line would not be in.
            if (!r.hasHistory()) {
                m.addLine("x");
                r.addLine("x");
            }
            break;
        }
        check(m.text() == r.text());
        check(m.caret() == r.caret);
        check(m.selectionBegin() == r.selBegin() && m.selectionEnd() == r.selEnd());
        check(m.selectionStart() == r.selectionStart());
        check(m.selectionLength() == r.selectionLength());
        check(m.isModified() == r.modified);
        check(changes == r.changes);
    }
    return 0;
}
