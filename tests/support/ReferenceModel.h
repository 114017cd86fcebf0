#pragma once

// A naive editor model for the differential test: a vector of strings, offsets found by walking
// the lines from the first. Slow and obviously right.
//
// Undo knows nothing of change records: every undo group keeps the whole state before it and
// after it, undo goes back to the first and redo forward to the second. What is left to decide
// is which edits share a group; that is kept to one plain rule (see joinsTop).

#include "editor/document/EditorTypes.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace reference {

using varlo::Position;
using varlo::SelectionMode;

// How an edit begins and ends, for the grouping rule.
enum class Change { Insert, Delete };

// A caret and a selection in its active mode.
struct Place {
    Position caret, bb, be;
    SelectionMode active = SelectionMode::smNormal;
};

struct State {
    std::vector<std::string> lines;
    Place place;
};

// One undo group: the whole state before its first edit and after its last one.
struct Group {
    State before, after;
    // Where undo leaves the caret: at the group's first change, selecting again (in its mode)
    // what that change removed if it removed a selection.
    Place undone;
    bool reselects = false;
    Change last = Change::Insert;
    bool paste = false;
    bool breakAfter = false; // a keyboard caret move or a save came after it
    int id = 0;
    bool nothing = false; // a paste of nothing over no selection: redo leaves the caret alone
};

class Model {
public:
    std::vector<std::string> lines;
    Position caret, bb, be;
    SelectionMode mode = SelectionMode::smNormal, active = SelectionMode::smNormal;
    std::vector<Group> undoGroups, redoGroups;
    bool modified = false;
    int changes = 0;
    int tabWidth = 8;

    // --- walks
    std::string text() const {
        std::string t;
        for (std::size_t i = 0; i < lines.size(); ++i)
            t += (i ? "\r\n" : "") + lines[i];
        return t;
    }
    int len(int line1) const {
        return line1 >= 1 && line1 <= (int)lines.size() ? (int)lines[line1 - 1].size() : 0;
    }
    Position offsetToPos(std::int64_t v) const {
        v = std::max<std::int64_t>(v, 0); // an offset before the text is its start
        std::int64_t consumed = 0;
        for (std::size_t y = 0; y < lines.size(); ++y) {
            const std::int64_t L = (std::int64_t)lines[y].size();
            if (consumed + L + 2 > v)
                return Position{(int)(v - consumed + 1), (int)y + 1};
            consumed += L + 2;
        }
        return Position{1, (int)lines.size() + 1};
    }
    std::int64_t posToOffset(Position p) const {
        const int m = std::min((int)lines.size(), p.line);
        std::int64_t sum = 0;
        for (int i = 1; i <= m - 1; ++i)
            sum += (std::int64_t)lines[i - 1].size() + 2;
        return sum + p.column - 1;
    }
    Position clampCaret(Position p) const {
        p.line = std::clamp(p.line, 1, std::max((int)lines.size(), 1));
        p.column = std::clamp(p.column, 1, std::max(1025, len(p.line) + 1));
        return p;
    }
    Position clampSel(Position p) const {
        p.line = std::clamp(p.line, 1, std::max((int)lines.size(), 1));
        if (active == SelectionMode::smNormal)
            p.column = p.line <= (int)lines.size() ? std::clamp(p.column, 1, len(p.line) + 1) : 1;
        else
            p.column = clampCaret(p).column;
        return p;
    }
    bool avail() const {
        return bb.column != be.column || (bb.line != be.line && active != SelectionMode::smColumn);
    }
    Position selBegin() const { return be < bb ? be : bb; }
    Position selEnd() const { return bb < be ? be : bb; }
    void collapse() {
        caret = clampCaret(caret);
        bb = be = clampSel(caret);
    }
    int disp(int line1, int col) const {
        const std::string s = line1 >= 1 && line1 <= (int)lines.size() ? lines[line1 - 1] : "";
        int x = 0, i = 0;
        for (; i < col - 1 && i < (int)s.size(); ++i)
            x += s[i] == '\t' ? tabWidth - x % tabWidth : 1;
        return x + 1 + std::max(0, col - 1 - (int)s.size());
    }
    // The first column starting at screen cell x or right of it.
    int colAt(int line1, int x) const {
        const std::string s = line1 >= 1 && line1 <= (int)lines.size() ? lines[line1 - 1] : "";
        int pos = 0;
        for (int i = 0; i < (int)s.size(); ++i) {
            if (pos + 1 >= x)
                return i + 1;
            pos += s[i] == '\t' ? tabWidth - pos % tabWidth : 1;
        }
        return (int)s.size() + 1 + std::max(0, x - 1 - pos);
    }
    static std::vector<std::string> split(const std::string& s) {
        std::vector<std::string> out{""};
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '\r' || s[i] == '\n') {
                if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')
                    ++i;
                out.push_back("");
            } else {
                out.back() += s[i];
            }
        }
        return out;
    }
    // --- the history
    int nextId = 0, savedId = 0;
    int currentId() const { return undoGroups.empty() ? 0 : undoGroups.back().id; }
    State state() const { return State{lines, Place{caret, bb, be, active}}; }
    void restore(const State& st) {
        lines = st.lines;
        caret = st.place.caret, bb = st.place.bb, be = st.place.be, active = st.place.active;
    }
    void recompute() { modified = currentId() != savedId; }
    void clearHistory() {
        undoGroups.clear();
        redoGroups.clear();
    }
    bool hasHistory() const { return !undoGroups.empty() || !redoGroups.empty(); }
    void groupBreak() {
        if (!undoGroups.empty())
            undoGroups.back().breakAfter = true;
    }
    void setModified(bool v) {
        if (v == modified)
            return;
        if (!v) {
            groupBreak();
            savedId = currentId();
        } else if (savedId == currentId()) {
            savedId = -1; // no state of the history is the saved one any more
        }
        modified = v;
    }
    // The grouping rule: an edit joins the group on top when nothing broke it off, neither is a
    // paste, and the edit begins with the kind of change the group ended with (typing after
    // typing, deleting after deleting). Anything else starts a group.
    bool joinsTop(Change first, bool paste) const {
        if (undoGroups.empty())
            return false;
        const Group& top = undoGroups.back();
        return !top.breakAfter && !top.paste && !paste && top.last == first;
    }
    // Called after every edit that is recorded, with the state before it and where undo of it
    // leaves the caret.
    void recorded(const State& before, const Place& undone, bool reselects, Change first,
                  Change last, bool paste, bool nothing = false) {
        if (!joinsTop(first, paste))
            undoGroups.push_back(
                Group{before, {}, undone, reselects, last, paste, false, ++nextId, nothing});
        Group& g = undoGroups.back();
        g.after = state();
        g.last = last;
        redoGroups.clear();
        recompute();
        ++changes;
    }
    void undo() {
        if (undoGroups.empty())
            return;
        Group g = undoGroups.back();
        undoGroups.pop_back();
        const SelectionMode keep = active;
        restore(g.before);
        active = g.reselects ? g.undone.active : keep;
        caret = clampCaret(g.undone.caret);
        bb = clampSel(g.undone.bb), be = clampSel(g.undone.be);
        redoGroups.push_back(g);
        recompute();
        ++changes;
    }
    void redo() {
        if (redoGroups.empty())
            return;
        const Group g = redoGroups.back();
        redoGroups.pop_back();
        if (!g.nothing) {
            const SelectionMode keep = active;
            restore(g.after);
            active = keep;
            collapse();
        }
        undoGroups.push_back(g);
        recompute();
        ++changes;
    }

    // --- primitive edits
    // Clamps a range's lines to the text and puts its ends in order; false for a text of no line.
    bool order(Position& b, Position& e) const {
        if (lines.empty())
            return false;
        const int n = (int)lines.size();
        b.line = std::clamp(b.line, 1, n);
        e.line = std::clamp(e.line, 1, n);
        if (e < b)
            std::swap(b, e);
        return true;
    }
    // The screen cells of a rectangle's left and right edges.
    std::pair<int, int> edges(Position b, Position e) const {
        const int x1 = disp(b.line, b.column), x2 = disp(e.line, e.column);
        return {std::min(x1, x2), std::max(x1, x2)};
    }
    // The columns [first, last) that the cells [xl, xr) cover on line y.
    std::pair<int, int> row(int y, std::pair<int, int> x) const {
        return {std::min(colAt(y, x.first), len(y) + 1), std::min(colAt(y, x.second), len(y) + 1)};
    }
    std::string rangeText(Position b, Position e, SelectionMode m) const {
        if (!order(b, e))
            return "";
        const int n = (int)lines.size();
        std::string out;
        if (m == SelectionMode::smColumn) {
            const auto x = edges(b, e);
            for (int y = b.line; y <= e.line; ++y) {
                const auto [cl, cr] = row(y, x);
                out += (y > b.line ? "\r\n" : "") + lines[y - 1].substr(cl - 1, cr - cl);
            }
            return out;
        }
        if (m == SelectionMode::smLine) {
            for (int y = b.line; y <= e.line; ++y)
                out += lines[y - 1] + (y < n ? "\r\n" : "");
            return out;
        }
        const int bc = std::clamp(b.column, 1, len(b.line) + 1);
        const int ec = std::clamp(e.column, 1, len(e.line) + 1);
        if (b.line == e.line)
            return lines[b.line - 1].substr(bc - 1, ec - bc);
        out = lines[b.line - 1].substr(bc - 1);
        for (int y = b.line + 1; y < e.line; ++y)
            out += "\r\n" + lines[y - 1];
        return out + "\r\n" + lines[e.line - 1].substr(0, ec - 1);
    }
    void removeRange(Position b, Position e, SelectionMode m) {
        if (!order(b, e))
            return;
        if (m == SelectionMode::smColumn) {
            const auto x = edges(b, e);
            for (int y = b.line; y <= e.line; ++y) {
                const auto [cl, cr] = row(y, x);
                lines[y - 1].erase(cl - 1, cr - cl);
            }
            caret = Position{colAt(b.line, x.first), b.line};
        } else if (m == SelectionMode::smLine) {
            if (e.line - b.line + 1 == (int)lines.size())
                lines.assign(1, "");
            else
                lines.erase(lines.begin() + b.line - 1, lines.begin() + e.line);
            caret = Position{1, b.line};
        } else {
            const int bc = std::clamp(b.column, 1, len(b.line) + 1);
            const int ec = std::clamp(e.column, 1, len(e.line) + 1);
            const std::string joined =
                lines[b.line - 1].substr(0, bc - 1) + lines[e.line - 1].substr(ec - 1);
            lines.erase(lines.begin() + b.line, lines.begin() + e.line);
            lines[b.line - 1] = joined;
            caret = Position{bc, b.line};
        }
        collapse();
    }
    Position insert(Position p, const std::string& s, SelectionMode m) {
        if (s.empty())
            return p;
        std::vector<std::string> pieces = split(s);
        if (m == SelectionMode::smLine) {
            if (pieces.size() > 1 && pieces.back().empty())
                pieces.pop_back();
            const int y = std::clamp(p.line - 1, 0, (int)lines.size());
            lines.insert(lines.begin() + y, pieces.begin(), pieces.end());
            caret = Position{1, y + (int)pieces.size() + 1};
            collapse();
            return Position{(int)pieces.back().size() + 1, y + (int)pieces.size()};
        }
        if (lines.empty())
            lines.push_back("");
        p.line = std::clamp(p.line, 1, (int)lines.size());
        p.column = std::max(p.column, 1);
        if (m == SelectionMode::smColumn) {
            const int x = disp(p.line, p.column);
            Position after = p;
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                const int y = p.line + (int)i;
                if (y > (int)lines.size())
                    lines.push_back("");
                const int col = colAt(y, x);
                if (!pieces[i].empty()) {
                    std::string& l = lines[y - 1];
                    if ((int)l.size() < col - 1)
                        l.resize(col - 1, ' ');
                    l.insert(col - 1, pieces[i]);
                }
                after = Position{col + (int)pieces[i].size(), y};
            }
            caret = after;
            collapse();
            return after;
        }
        std::string line = lines[p.line - 1];
        std::string left = line.substr(0, std::min<std::size_t>(p.column - 1, line.size()));
        if ((int)left.size() < p.column - 1)
            left.resize(p.column - 1, ' ');
        const std::string right =
            (int)line.size() > p.column - 1 ? line.substr(p.column - 1) : std::string();
        const int k = (int)pieces.size() - 1;
        std::vector<std::string> fresh;
        for (int i = 0; i <= k; ++i)
            fresh.push_back((i == 0 ? left : "") + pieces[i] + (i == k ? right : ""));
        lines.erase(lines.begin() + p.line - 1);
        lines.insert(lines.begin() + p.line - 1, fresh.begin(), fresh.end());
        caret = Position{(int)fresh.back().size() - (int)right.size() + 1, p.line + k};
        collapse();
        return caret;
    }
    // --- operations
    // A new text starts a new history.
    void setText(const std::string& s) {
        if (!lines.empty()) {
            lines.clear();
            caret = Position{};
        }
        clearHistory();
        auto pieces = split(s);
        if (pieces.back().empty())
            pieces.pop_back();
        lines = pieces;
        collapse();
    }
    void addLine(const std::string& s) {
        lines.push_back(s);
        collapse();
    }
    void setSelectionStart(std::int64_t v) {
        caret = clampCaret(offsetToPos(v));
        bb = be = clampSel(caret);
    }
    void setSelectionLength(std::int64_t n) {
        const Position b = selBegin();
        const Position q = offsetToPos(std::max<std::int64_t>(0, posToOffset(b) + n));
        caret = clampCaret(q);
        if (n >= 0)
            bb = clampSel(b), be = clampSel(q);
        else
            bb = clampSel(q), be = clampSel(b);
    }
    std::int64_t selectionStart() const { return posToOffset(avail() ? selBegin() : caret); }
    std::int64_t selectionLength() const {
        return avail() ? posToOffset(selEnd()) - posToOffset(selBegin()) : 0;
    }
    // Removes the selection; returns the caret and selection that undo of it gives back, with
    // their mode. Removing every line in line mode leaves one empty line, and undo then selects
    // the lines above the last one (or, with only one line, the text it held).
    std::optional<Place> deleteSelection() {
        const int n = (int)lines.size();
        if (n == 0)
            return std::nullopt; // a selection in an empty text holds nothing to remove
        Place undone{selEnd(), selBegin(), selEnd(), active};
        if (active == SelectionMode::smLine && selBegin().line <= 1 && selEnd().line >= n) {
            undone = n > 1
                         ? Place{{1, n - 1}, {1, 1}, {1, n - 1}, SelectionMode::smLine}
                         : Place{{len(1) + 1, 1}, {1, 1}, {len(1) + 1, 1}, SelectionMode::smNormal};
            lines.assign(1, "");
            caret = Position{};
            collapse();
        } else {
            removeRange(selBegin(), selEnd(), active);
        }
        return undone;
    }
    // Puts blanks and lines where an insertion of s at p puts text in free space: blanks up to
    // where a piece goes in, and the lines a column adds below the text. Returns where the first
    // of them went in.
    std::optional<Position> fillFreeSpace(Position p, const std::string& s, SelectionMode m) {
        if (s.empty() || m == SelectionMode::smLine)
            return std::nullopt;
        std::optional<Position> first;
        if (lines.empty()) {
            lines.push_back("");
            first = Position{1, 1};
        }
        const int n = (int)lines.size();
        p.line = std::clamp(p.line, 1, n);
        auto pad = [&](int y, int column) {
            if (column - 1 <= len(y))
                return;
            const Position at{len(y) + 1, y};
            insert(at, std::string(column - 1 - len(y), ' '), SelectionMode::smNormal);
            first = first.value_or(at);
        };
        if (m == SelectionMode::smNormal) {
            pad(p.line, p.column);
            return first;
        }
        const auto pieces = split(s);
        const int x = disp(p.line, p.column);
        const int missing = p.line - 1 + (int)pieces.size() - n;
        if (missing > 0) {
            first = first.value_or(Position{len(n) + 1, n});
            for (int i = 0; i < missing; ++i)
                lines.push_back("");
        }
        for (std::size_t i = 0; i < pieces.size(); ++i)
            if (!pieces[i].empty())
                pad(p.line + (int)i, colAt(p.line + (int)i, x));
        return first;
    }
    void setMode(SelectionMode m) {
        mode = active = m;
        bb = clampSel(bb);
        be = clampSel(be);
    }
    // Typing or a program's insertion (setSelectedText), and paste: the selection goes, then t
    // goes in at the caret. A paste is recorded even when it changes nothing.
    void replaceSelection(const std::string& t, std::optional<SelectionMode> m, bool paste) {
        const State before = state();
        std::optional<Place> undone;
        bool reselects = false;
        if (avail()) {
            undone = deleteSelection();
            reselects = undone.has_value();
        } else {
            active = mode;
        }
        const Change first = reselects ? Change::Delete : Change::Insert;
        const SelectionMode im =
            paste ? (t.empty() ? SelectionMode::smNormal : m.value_or(active)) : active;
        const Position start = caret;
        const bool nothing = paste && t.empty() && !undone;
        if (!t.empty()) {
            const std::optional<Position> padded = fillFreeSpace(start, t, im);
            insert(start, t, im);
            if (!undone) {
                const Position at = padded.value_or(start);
                undone = Place{at, at, at, active};
            }
        } else if (paste && !undone) {
            undone = Place{start, start, start, active};
        }
        if (undone)
            recorded(before, *undone, reselects, first, t.empty() ? first : Change::Insert, paste,
                     nothing);
    }
    void setSelectedText(const std::string& s) { replaceSelection(s, std::nullopt, false); }
    void paste(const std::string& t, std::optional<SelectionMode> m) {
        replaceSelection(t, m, true);
    }
    void clearAll() {
        lines.clear();
        clearHistory();
        caret = bb = be = Position{};
        setModified(false);
    }
};

} // namespace reference
