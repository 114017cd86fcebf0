/*
 * Implements the shared token walk. setLine resets the cursor and calls lineStarted. Each call to
 * next then sets tokenPos_ to run_, asks the derived scanToken for one token and forces run_
 * forward by at least one character. At the line's end, next calls lineEnded and clamps range_
 * before raising the end flag. Derived scanners build their kinds through addKind, either directly
 * or through CFamilyKinds and PlainOpening, and the kind passed to token picks the attribute that
 * is painted. The helpers below only read line_ and return positions, except token, blockComment
 * and slashComment, which deliver a token and may set range_.
 */
#include "editor/highlight/TSynScanner.h"

#include "editor/highlight/CharClass.h"
#include "editor/highlight/HighlighterPalette.h"

#include <cstdint>

namespace varlo {

TSynScanner::TSynScanner(const char* languageName, const char* defaultFilter,
                         std::string_view extraIdentChars)
    : languageName_(languageName), defaultFilter_(defaultFilter) {
    // Every byte value for which chars::isWord holds is marked as an identifier character, then
    // each character of extraIdentChars is added; a character listed twice is simply set twice.
    std::bitset<256> ident;
    for (int c = 0; c < 256; ++c)
        if (chars::isWord(static_cast<unsigned char>(c)))
            ident.set(static_cast<std::size_t>(c));
    for (char c : extraIdentChars)
        ident.set(static_cast<unsigned char>(c));
    setIdentChars(ident);
}

// Members are initialized in declaration order, so the attributes are created Asm 0 through Number
// 5, then the middle rows from kNextKind, then Space, String, Symbol and Preprocessor.
TSynScanner::CFamilyKinds::CFamilyKinds(TSynScanner* scanner, std::initializer_list<KindRow> middle)
    : AsmAttri(scanner->addKind("AsmAttri", "Assembler", palette::kEmbedded)),
      CommentAttri(scanner->addKind("CommentAttri", "Comment", palette::kComment, fsItalic)),
      IdentifierAttri(scanner->addKind("IdentifierAttri", "Identifier", clNone)),
      InvalidAttri(scanner->addKind("InvalidAttri", "Illegal Char", palette::kError, fsBold)),
      KeyAttri(scanner->addKind("KeyAttri", "Reserved Word", palette::kKeyword, fsBold)),
      NumberAttri(scanner->addKind("NumberAttri", "Number", palette::kNumber)),
      SpaceAttri(addAfter(scanner, middle, {"SpaceAttri", "Space", clNone})),
      StringAttri(scanner->addKind("StringAttri", "String", palette::kString)),
      SymbolAttri(scanner->addKind("SymbolAttri", "Symbol", clNone)),
      DirecAttri(scanner->addKind("DirecAttri", "Preprocessor", palette::kDirective)) {
    scanner->setRoles(CommentAttri, IdentifierAttri, KeyAttri, StringAttri, SpaceAttri,
                      SymbolAttri);
}

// Used as SpaceAttri's initializer so the middle rows land between Number and Space; with two
// middle rows they become kinds 6 and 7 and Space becomes kind 8.
TSynHighlighterAttributes* TSynScanner::CFamilyKinds::addAfter(TSynScanner* scanner,
                                                               std::initializer_list<KindRow> rows,
                                                               const KindRow& last) {
    for (const KindRow& row : rows)
        scanner->addKind(row.name, row.displayName, row.foreground, row.style);
    return scanner->addKind(last.name, last.displayName, last.foreground, last.style);
}

// The seven attributes become kinds 0 to 6 in the order of PlainOpening::Kind, and a language's
// own addKind calls continue at kNextKind 7, provided they come after this constructor runs.
TSynScanner::PlainOpening::PlainOpening(TSynScanner* scanner)
    : CommentAttri(scanner->addKind("CommentAttri", "Comment", palette::kComment, fsItalic)),
      IdentifierAttri(scanner->addKind("IdentifierAttri", "Identifier", clNone)),
      KeyAttri(scanner->addKind("KeyAttri", "Reserved Word", palette::kKeyword, fsBold)),
      NumberAttri(scanner->addKind("NumberAttri", "Number", palette::kNumber)),
      SpaceAttri(scanner->addKind("SpaceAttri", "Space", clNone)),
      StringAttri(scanner->addKind("StringAttri", "String", palette::kString)),
      SymbolAttri(scanner->addKind("SymbolAttri", "Symbol", clNone)) {
    scanner->setRoles(CommentAttri, IdentifierAttri, KeyAttri, StringAttri, SpaceAttri,
                      SymbolAttri);
}

// Each call appends to kinds_, so the n-th call made on a scanner gives kind n; addAttribute takes
// the attribute and kinds_ keeps the pointer it returns.
TSynHighlighterAttributes* TSynScanner::addKind(const char* name, const char* displayName,
                                                TColor foreground, FontStyles style) {
    auto a = std::make_unique<TSynHighlighterAttributes>(name, displayName);
    a->setForeground(foreground);
    a->setStyle(style);
    TSynHighlighterAttributes* raw = addAttribute(std::move(a));
    kinds_.push_back(raw);
    return raw;
}

// Resetting run_ and atEol_ before lineStarted lets the derived class see a fresh line, and range_
// is left as the previous line or setRange put it; the final next() delivers the first token, so
// getToken is valid right after setLine.
void TSynScanner::setLine(std::string_view line, int lineIndex) {
    line_ = line;
    lineIndex_ = lineIndex;
    run_ = 0;
    atEol_ = false;
    lineStarted();
    next();
}

// A state outside 0 .. rangeCount() - 1, such as -1 or rangeCount() itself, becomes the reset
// state 0.
void TSynScanner::setRange(int state) {
    range_ = (state >= 0 && state < rangeCount()) ? state : 0;
}

// The end-of-line step happens one call after the last token: the call that finds run_ at the
// line's length delivers no token and only sets atEol_, after which further calls do nothing until
// the next setLine.
void TSynScanner::next() {
    if (atEol_)
        return;
    tokenPos_ = run_;
    if (run_ >= line_.size()) {
        lineEnded();
        // What the editor stores for the line is always a state the highlighter can take back.
        if (range_ < 0 || range_ >= rangeCount())
            range_ = 0;
        atEol_ = true;
        return;
    }
    scanToken();
    // A scanner that did not move would stall the editor: its character becomes a token of its
    // own in whatever kind was chosen.
    if (run_ <= tokenPos_)
        run_ = tokenPos_ + 1;
    // An end beyond the line, whether from scanToken or from the forced one-character step, is cut
    // back to line_.size().
    if (run_ > line_.size())
        run_ = line_.size();
}

// An unknown kind falls back to 0, the first attribute created, so kind_ stays an index into
// kinds_ whenever at least one kind exists.
void TSynScanner::token(std::size_t end, std::size_t kind) {
    run_ = end;
    kind_ = kind < kinds_.size() ? kind : 0;
}

std::size_t TSynScanner::skipBlanks(std::size_t i) const {
    while (i < line_.size() && (line_[i] == ' ' || line_[i] == '\t'))
        ++i;
    return i;
}

bool TSynScanner::onlyBlanksBefore(std::size_t i) const {
    for (std::size_t j = 0; j < i && j < line_.size(); ++j)
        if (line_[j] != ' ' && line_[j] != '\t')
            return false;
    return true;
}

// Every character of code 32 or less counts, so control characters such as a carriage return join
// spaces and tabs in one blank run.
void TSynScanner::spaceToken(std::size_t kind) {
    token(runWhile(run_, [](unsigned char c) { return c <= 32; }), kind);
}

void TSynScanner::symbolRun(std::size_t kind, std::string_view excluded) {
    auto member = [&](std::size_t i) {
        const unsigned char c = at(i);
        return chars::isPlainPunct(c) && excluded.find(static_cast<char>(c)) == excluded.npos &&
               !(c == '.' && chars::isDigit(at(i + 1))); // ".5" is a number
    };
    // The first character is taken even when it is not a member, so an excluded character still
    // becomes a one-character token: with excluded "!?", the text "+=!" gives "+=", and the next
    // call gives "!".
    std::size_t end = run_ + 1;
    if (member(run_))
        while (end < line_.size() && member(end))
            ++end;
    token(end, kind);
}

std::size_t TSynScanner::findClose(std::size_t i, std::string_view close, bool& closed) const {
    const std::size_t at = line_.find(close, i);
    closed = at != std::string_view::npos;
    return closed ? at + close.size() : line_.size();
}

// FNV-1a over the label's bytes, with the upper half folded into the lower half and masked, so the
// result lies in 0 .. 65535.
int TSynScanner::labelHash(std::string_view label) {
    std::uint32_t h = 2166136261u;
    for (char c : label)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<int>((h ^ (h >> 16)) & 0xFFFF);
}

std::size_t TSynScanner::quotedEnd(std::size_t i, char quote, bool escapes, bool& closed) const {
    while (i < line_.size()) {
        const char c = line_[i];
        if (c == quote) {
            closed = true;
            return i + 1;
        }
        // A backslash skips the character after it, so an escaped quote does not close. A
        // backslash as the line's last character steps past the end, the loop stops and the string
        // counts as unclosed.
        i += (escapes && c == '\\') ? 2 : 1;
    }
    closed = false;
    return line_.size();
}

void TSynScanner::blockComment(std::size_t from, std::string_view close, std::size_t kind,
                               int inside, int after) {
    bool closed = false;
    const std::size_t end = findClose(from, close, closed);
    // The state chosen here is the one the next line starts in: inside while the close is missing,
    // after once it is found on this line.
    range_ = closed ? after : inside;
    token(end, kind);
}

bool TSynScanner::slashComment(std::size_t kind, int inside, int after) {
    // A lone '/' or one followed by anything else returns false without moving run_, leaving the
    // character to the caller's own scanning.
    if (at(run_) != '/')
        return false;
    if (at(run_ + 1) == '/') {
        token(line_.size(), kind);
        return true;
    }
    if (at(run_ + 1) == '*') {
        blockComment(run_ + 2, "*/", kind, inside, after);
        return true;
    }
    return false;
}

} // namespace varlo
