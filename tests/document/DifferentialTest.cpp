// Drives the model and the naive reference with the same long random sequences of operations
// and compares everything a caller can see after every step.

#include "editor/document/EditorModel.h"
#include "tests/support/ReferenceModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <random>
#include <sstream>

using namespace varlo;

namespace {

// Feeds one model and one reference the same random operations drawn from a seeded generator, so a
// failing seed replays step for step.
class Driver {
public:
    explicit Driver(unsigned seed) : rng_(seed) {
        // Each edit notification from the model adds one to modelChanges_, which compare() checks
        // against ref_.changes.
        counting_ = model_.subscribeEdits([this] { ++modelChanges_; });
        model_.setClipboard(&clipboard_);
    }

    // Both bounds are inclusive.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    std::string randomText(int maxLength) {
        // CR, LF and CRLF pairs all occur, so random text covers every kind of line break; sizeof
        // - 2 skips the terminating NUL, giving indices 0 to 11.
        static const char alphabet[] = "ab \tXY\r\n\r\n<>";
        std::string s;
        const int n = pick(0, maxLength);
        for (int i = 0; i < n; ++i)
            s.push_back(alphabet[pick(0, sizeof(alphabet) - 2)]);
        return s;
    }
    Position randomPosition() {
        const int n = static_cast<int>(ref_.lines.size());
        int maxLen = 0;
        for (const auto& l : ref_.lines)
            maxLen = std::max(maxLen, static_cast<int>(l.size()));
        // About one time in 21 the column lands far past any line (1000 to 1100); otherwise it
        // goes at most 4 past the longest line. Lines run from 0 to two past the last.
        const int column = pick(0, 20) == 0 ? pick(1000, 1100) : pick(0, maxLen + 4);
        return Position{column, pick(0, n + 2)};
    }
    // Offsets and positions a client outside may ask for: around the text, or far outside it.
    std::int64_t wildOffset() {
        // Each int extreme has a one-in-ten chance; the other cases fall within 3 of the text's
        // two ends, negatives included.
        switch (pick(0, 9)) {
        case 0:
            return std::numeric_limits<int>::min();
        case 1:
            return std::numeric_limits<int>::max();
        default:
            return pick(-3, static_cast<int>(ref_.text().size()) + 3);
        }
    }
    SelectionMode randomMode() { return static_cast<SelectionMode>(pick(0, 2)); }

    // One random operation on both; returns its description for the failure log.
    std::string step() {
        std::ostringstream op;
        // The bands are percentages: 30 insert, 10 caret moves, 8 selections, 5 and 5 offset
        // setters, 10 undo, 7 redo, 2 setText, and so on down to 4 for selectAll.
        const int which = pick(0, 99);
        if (which < 30) {
            // One insertion in four may be up to 12 characters; the rest are at most 2, like
            // typing.
            const std::string s = randomText(pick(0, 3) == 0 ? 12 : 2);
            op << "setSelectedText(" << escape(s) << ")";
            model_.setSelectedText(s);
            ref_.setSelectedText(s);
        } else if (which < 40) {
            const Position p = randomPosition();
            const bool keyboard = pick(0, 1) == 1;
            op << "moveCaret(" << p.column << "," << p.line << (keyboard ? ",key" : "") << ")";
            // A keyboard move closes the current undo group first, so typing after it starts a new
            // group.
            if (keyboard) {
                model_.groupBreak();
                ref_.groupBreak();
            }
            model_.setCaret(p);
            // The model's selection collapses onto its own clamped caret. The reference clamps the
            // caret and the selection point separately, because their limits can differ.
            model_.setSelectionBegin(model_.caret());
            ref_.caret = ref_.clampCaret(p);
            ref_.bb = ref_.be = ref_.clampSel(ref_.caret);
        } else if (which < 48) {
            // Three independent positions, so the caret need not be either end of the selection.
            const Position c = randomPosition(), b = randomPosition(), e = randomPosition();
            op << "select(" << b.column << "," << b.line << " - " << e.column << "," << e.line
               << ")";
            model_.setCaretAndSelection(c, b, e);
            ref_.caret = ref_.clampCaret(c);
            ref_.bb = ref_.clampSel(b);
            ref_.be = ref_.clampSel(e);
        } else if (which < 53) {
            const auto v =
                static_cast<std::int64_t>(pick(-2, static_cast<int>(ref_.text().size()) + 5));
            op << "setSelectionStart(" << v << ")";
            model_.setSelectionStart(v);
            ref_.setSelectionStart(v);
        } else if (which < 58) {
            const auto v =
                static_cast<std::int64_t>(pick(-3, static_cast<int>(ref_.text().size()) + 3));
            op << "setSelectionLength(" << v << ")";
            model_.setSelectionLength(v);
            ref_.setSelectionLength(v);
        } else if (which < 68) {
            op << "undo";
            replay([this] { model_.undo(); }, [this] { ref_.undo(); });
        } else if (which < 75) {
            op << "redo";
            replay([this] { model_.redo(); }, [this] { ref_.redo(); });
        } else if (which < 77) {
            const std::string s = randomText(16);
            op << "setText(" << escape(s) << ")";
            model_.setText(s);
            ref_.setText(s);
        } else if (which < 80 && !ref_.hasHistory()) {
            // A line as the loader makes it, into a document with no history: it may hold a
            // lone CR, never an LF.
            std::string s = randomText(4);
            std::replace(s.begin(), s.end(), '\n', 'Y');
            op << "addLine(" << escape(s) << ")";
            model_.addLine(s);
            ref_.addLine(s);
        } else if (which < 84) {
            // Once there is history, the addLine band falls through to this one, which then covers
            // 77 to 83.
            const bool v = pick(0, 1) == 1;
            op << "setModified(" << v << ")";
            model_.setModified(v);
            ref_.setModified(v);
        } else if (which < 85) {
            op << "clearAll";
            model_.clearAll();
            ref_.clearAll();
        } else if (which < 89) {
            // Three times in four the mode is normal; otherwise any mode, normal included.
            const SelectionMode m = pick(0, 3) == 0 ? randomMode() : SelectionMode::smNormal;
            op << "setSelectionMode(" << static_cast<int>(m) << ")";
            model_.setSelectionMode(m);
            ref_.setMode(m);
        } else if (which < 96) {
            const std::string s = randomText(6);
            std::optional<SelectionMode> m;
            if (pick(0, 2) == 0)
                m = randomMode();
            op << "paste(" << escape(s) << "," << (m ? static_cast<int>(*m) : -1) << ")";
            // The model reads the clipboard it was given in the constructor; the reference
            // receives the same text and mode directly. A missing mode is logged as -1.
            clipboard_.content = EditorClipboard::Content{s, m};
            model_.paste();
            ref_.paste(s, m);
        } else {
            op << "selectAll";
            model_.selectAll();
            const int n = static_cast<int>(ref_.lines.size());
            // For lines "ab" and "c", n is 2 and len(2) is 1, so last is {2,2}. An empty document
            // takes the default position.
            const Position last = n == 0 ? Position{} : Position{ref_.len(n) + 1, n};
            ref_.caret = ref_.clampCaret(last);
            ref_.bb = ref_.clampSel(Position{});
            ref_.be = ref_.clampSel(last);
        }
        return op.str();
    }

    // Undo and redo tell of each record they move; the reference knows groups, not records, so
    // it only asks that they tell when they changed something, and only then.
    template <class M, class R> void replay(M model, R ref) {
        const int modelBefore = modelChanges_, refBefore = ref_.changes;
        model();
        ref();
        // If both sides changed, or neither did, the model's count is aligned with the
        // reference's. Example: undoing a group of two records adds 2 on one side and 1 on the
        // other, and the counts are aligned. Only a disagreement leaves them apart, and compare()
        // then reports OnChange.
        if ((modelChanges_ > modelBefore) == (ref_.changes > refBefore))
            modelChanges_ = ref_.changes;
    }

    // Empty when the two agree.
    std::string compare() {
        std::ostringstream d;
        // The reference keeps every group; the texts here never fill the model's list.
        if (model_.undoList().size() >= TSynUndoList::kMaxUndo)
            d << "the undo list filled up; ";
        std::vector<std::string> lines;
        for (int i = 0; i < model_.lineCount(); ++i)
            lines.push_back(model_.line(i));
        if (lines != ref_.lines)
            d << "lines: model " << escape(model_.text()) << " ref " << escape(ref_.text()) << "; ";
        if (model_.text() != ref_.text() ||
            model_.textLength() != static_cast<std::int64_t>(ref_.text().size()))
            d << "text; ";
        if (!(model_.caret() == ref_.caret))
            d << "caret " << model_.caret().column << "," << model_.caret().line << " vs "
              << ref_.caret.column << "," << ref_.caret.line << "; ";
        if (!(model_.selectionBegin() == ref_.selBegin()) ||
            !(model_.selectionEnd() == ref_.selEnd()))
            d << "selection; ";
        if (model_.selectionAvailable() != ref_.avail())
            d << "avail; ";
        if (model_.selectionStart() != ref_.selectionStart())
            d << "SelectionStart " << model_.selectionStart() << " vs " << ref_.selectionStart()
              << "; ";
        if (model_.selectionLength() != ref_.selectionLength())
            d << "SelectionLength; ";
        const std::string refSel =
            ref_.avail() ? ref_.rangeText(ref_.selBegin(), ref_.selEnd(), ref_.active) : "";
        if (model_.selectedText() != refSel)
            d << "SelectedText " << escape(model_.selectedText()) << " vs " << escape(refSel)
              << "; ";
        // Caret lines are 1-based, hence the - 1; an empty document or a caret line past the last
        // line expects an empty string.
        if (model_.caretLineText() !=
            (ref_.caret.line <= static_cast<int>(ref_.lines.size()) && !ref_.lines.empty()
                 ? ref_.lines[ref_.caret.line - 1]
                 : std::string()))
            d << "CaretLineText; ";
        if (model_.isModified() != ref_.modified)
            d << "IsModified " << model_.isModified() << "; ";
        if (modelChanges_ != ref_.changes)
            d << "OnChange " << modelChanges_ << " vs " << ref_.changes << "; ";
        const std::string text = ref_.text();
        for (int i = 0; i < 3; ++i) {
            const std::int64_t from = wildOffset(), to = wildOffset();
            const auto length = static_cast<std::int64_t>(text.size());
            // from is clamped to [0, length] and to is clamped to [from, length], so a reversed
            // pair reads as empty. Example: length 10, from 5, to 2 gives f = t = 5 and "".
            const std::int64_t f = std::clamp<std::int64_t>(from, 0, length);
            const std::int64_t t = std::clamp<std::int64_t>(to, f, length);
            if (model_.textBetween(from, to) != text.substr(f, t - f))
                d << "textBetween(" << from << "," << to << "); ";
            const Position wild{static_cast<int>(wildOffset()), static_cast<int>(wildOffset())};
            // These queries run with wild arguments only to prove they tolerate them. Their
            // results are ignored; the check after the loop requires that text and caret did not
            // move.
            model_.rangeText(wild, randomPosition(), randomMode());
            model_.linePart(wild.line, wild.column, static_cast<int>(wildOffset()));
            model_.displayColumn(wild.line, wild.column);
            model_.columnStartingAt(wild.line, wild.column);
            model_.textOffsetInLine(wild);
            model_.selectionRange(static_cast<int>(wildOffset()));
        }
        if (model_.text() != text || !(model_.caret() == ref_.caret))
            d << "a query changed the model; ";
        for (int i = 0; i < 3; ++i) {
            const auto v =
                static_cast<std::int64_t>(pick(-2, static_cast<int>(ref_.text().size()) + 4));
            // Offsets from -2 to four past the end cover both clamped sides.
            if (!(model_.textOffsetToPosition(v) == ref_.offsetToPos(v)))
                d << "TextOffsetToPosition(" << v << "); ";
            const Position p = randomPosition();
            if (model_.positionToTextOffset(p) != ref_.posToOffset(p))
                d << "PositionToTextOffset; ";
        }
        return d.str();
    }

    // Used for trace output only: the text followed by every undo record as
    // kind/mode(start-end)text#changeNumber.
    std::string modelText() const {
        std::string out = escape(model_.text()) + "  undo:";
        for (const auto& r : model_.undoList().items())
            out += " " + std::to_string(static_cast<int>(r.kind)) + "/" +
                   std::to_string(static_cast<int>(r.mode)) + "(" + std::to_string(r.start.column) +
                   "," + std::to_string(r.start.line) + "-" + std::to_string(r.end.column) + "," +
                   std::to_string(r.end.line) + ")" + escape(r.text) + "#" +
                   std::to_string(r.changeNumber);
        return out;
    }
    std::string refText() const { return ref_.text(); }

    // Quotes the text and makes CR, LF and tab visible, so line-break mix-ups can be read in the
    // log.
    static std::string escape(const std::string& s) {
        std::string out = "'";
        for (char c : s)
            out += c == '\r'   ? std::string("\\r")
                   : c == '\n' ? std::string("\\n")
                   : c == '\t' ? std::string("\\t")
                               : std::string(1, c);
        return out + "'";
    }

private:
    std::mt19937 rng_;
    EditorModel model_;
    MemoryClipboard clipboard_;
    reference::Model ref_;
    int modelChanges_ = 0;
    // Declared after model_, so it is destroyed before the model it subscribes to.
    Subscription counting_;
};

} // namespace

TEST(Differential, ModelAgreesWithTheNaiveReference) {
    // 125,000 steps in all; VARLO_DIFFERENTIAL_SEEDS runs more for a longer soak.
    const char* more = std::getenv("VARLO_DIFFERENTIAL_SEEDS");
    // By default this is 50 seeds of kSteps steps each. atoi yields 0 for a non-number, so then no
    // seed runs.
    const unsigned seeds = more ? static_cast<unsigned>(std::atoi(more)) : 50;
    constexpr int kSteps = 2500;
    const char* traced = std::getenv("VARLO_DIFFERENTIAL_TRACE");
    // Seeds start at 1, so the default of 0 traces none.
    const unsigned trace = traced ? static_cast<unsigned>(std::atoi(traced)) : 0;
    for (unsigned seed = 1; seed <= seeds; ++seed) {
        Driver d(seed);
        std::vector<std::string> log;
        for (int i = 0; i < kSteps; ++i) {
            log.push_back(d.step());
            if (trace == seed)
                std::printf("%d %s\n   model %s\n   ref   %s\n", i, log.back().c_str(),
                            d.modelText().c_str(), Driver::escape(d.refText()).c_str());
            const std::string diff = d.compare();
            if (!diff.empty()) {
                std::string tail;
                // Only the last 12 operations go into the message. FAIL stops the test at the
                // first disagreement.
                for (std::size_t j = log.size() > 12 ? log.size() - 12 : 0; j < log.size(); ++j)
                    tail += "  " + log[j] + "\n";
                FAIL() << "seed " << seed << " step " << i << ": " << diff << "\nlast steps:\n"
                       << tail;
            }
        }
    }
}
