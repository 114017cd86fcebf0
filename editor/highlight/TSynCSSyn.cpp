#include "editor/highlight/TSynCSSyn.h"

#include "editor/highlight/CharClass.h"
#include "editor/highlight/HighlighterPalette.h"
#include "editor/highlight/NumberScan.h"

#include <algorithm>
#include <cstdint>

namespace varlo {

namespace {

// The kinds in the C family's list.
enum Kind : std::size_t {
    kSpace = TSynScanner::CFamilyKinds::kNextKind,
    kString,
    kSymbol,
    kPreprocessor
};

enum Range { kCode, kBlockComment, kVerbatim, kRaw };
constexpr int kPlaceMask = 3;
constexpr int kQuoteShift = 2;
constexpr int kQuoteMask = 63 << kQuoteShift;
// The interpolated string a line goes on in, and where in it.
enum Interpolated { kNotInterpolated, kInterpolatedVerbatim, kInterpolatedRaw };
constexpr int kInterpolatedShift = 8;
constexpr int kDollarShift = 10; // a raw string's dollars less one
constexpr int kPositionShift = 12;

constexpr InterpolatedStrings::Form kRegularForm{.doubledBraces = true, .format = true};
constexpr InterpolatedStrings::Form kVerbatimForm{
    .backslashEscapes = false, .doubledQuotes = true, .doubledBraces = true, .format = true};

// A raw interpolated string: as many quotes close it as opened it, and as many braces as it has
// dollars open an expression.
InterpolatedStrings::Form rawForm(std::size_t quotes, std::size_t dollars) {
    InterpolatedStrings::Form form;
    form.quotes = static_cast<std::uint8_t>(std::clamp<std::size_t>(quotes, 3, 63));
    form.braces = static_cast<std::uint8_t>(std::clamp<std::size_t>(dollars, 1, 4));
    form.backslashEscapes = false;
    form.longerRunCloses = true;
    form.format = true;
    return form;
}

constexpr const char* kKeywords =
    "abstract as base bool break byte case catch char checked class const continue decimal "
    "default delegate do double else enum event explicit extern false finally fixed float for "
    "foreach goto if implicit in int interface internal is lock long namespace new null object "
    "operator out override params private protected public readonly ref return sbyte sealed "
    "short sizeof stackalloc static string struct switch this throw true try typeof uint ulong "
    "unchecked unsafe ushort using virtual void volatile while add alias and ascending async "
    "await by descending dynamic equals file from get global group init into join let managed "
    "nameof nint not notnull nuint on or orderby partial record remove required scoped select "
    "set unmanaged value var when where with yield";

// The run of quotes at i.
std::size_t quoteRun(std::string_view s, std::size_t i) {
    std::size_t n = 0;
    while (i + n < s.size() && s[i + n] == '"')
        ++n;
    return n;
}

} // namespace

TSynCSSyn::TSynCSSyn()
    : TSynScanner("C#", "C# Files (*.cs)|*.cs", "@"), TSynScanner::CFamilyKinds(this),
      keywords_(KeywordTable::Case::Sensitive) {
    keywords_.add(kKeywords);
}

void TSynCSSyn::lineStarted() {
    strings_.clear();
    const int place = range_ & kPlaceMask;
    const int position = range_ >> kPositionShift;
    if (place == kCode || place == kBlockComment) {
        switch ((range_ >> kInterpolatedShift) & 3) {
        case kInterpolatedVerbatim:
            strings_.resume(kVerbatimForm, position);
            break;
        case kInterpolatedRaw:
            strings_.resume(rawForm(static_cast<std::size_t>((range_ & kQuoteMask) >> kQuoteShift),
                                    static_cast<std::size_t>((range_ >> kDollarShift) & 3) + 1),
                            position);
            break;
        default:
            break;
        }
    }
    range_ &= place == kRaw ? kPlaceMask | kQuoteMask : kPlaceMask;
}

void TSynCSSyn::lineEnded() {
    // A regular string ends with its line, and the strings around it with it. A plain verbatim
    // or raw string that goes on from an expression keeps the line's state to itself.
    if (strings_.empty() || (range_ & kPlaceMask) > kBlockComment ||
        (strings_.form().quotes == 1 && strings_.form().backslashEscapes))
        return;
    const InterpolatedStrings::Form& form = strings_.form();
    if (form.quotes == 1)
        range_ |= kInterpolatedVerbatim << kInterpolatedShift;
    else
        range_ |= (kInterpolatedRaw << kInterpolatedShift) | (form.quotes << kQuoteShift) |
                  ((form.braces - 1) << kDollarShift);
    range_ |= strings_.packed() << kPositionShift;
}

void TSynCSSyn::scanToken() {
    switch (range_ & kPlaceMask) {
    case kBlockComment:
        return blockComment(run_, "*/", kComment, kBlockComment, kCode);
    case kVerbatim:
        // In a verbatim string "" is a quote; the first lone " ends it.
        for (std::size_t i = run_; i < line_.size(); ++i) {
            if (line_[i] != '"')
                continue;
            if (at(i + 1) == '"') {
                ++i;
                continue;
            }
            range_ = kCode;
            return token(i + 1, kString);
        }
        return token(line_.size(), kString);
    case kRaw: {
        // A raw string ends at a run of at least as many quotes as opened it.
        const std::size_t quotes = static_cast<std::size_t>(range_ >> kQuoteShift);
        for (std::size_t i = run_; i < line_.size(); ++i) {
            const std::size_t n = quoteRun(line_, i);
            if (n >= quotes) {
                range_ = kCode;
                return token(i + n, kString);
            }
            i += n;
        }
        return token(line_.size(), kString);
    }
    default:
        break;
    }
    if (!strings_.empty()) {
        if (strings_.part() != InterpolatedStrings::Part::Expression)
            return token(strings_.text(line_, run_), kString);
        const InterpolatedStrings::Mark mark = strings_.expressionMark(line_, run_);
        if (mark.end != 0)
            return token(mark.end, mark.string ? kString : kSymbol);
    }
    const unsigned char c = at(run_);
    if (chars::isBlank(c))
        return spaceToken(kSpace);
    if (slashComment(kComment, kBlockComment, kCode))
        return;
    if (c == '#' && onlyBlanksBefore(run_)) {
        const std::size_t comment = line_.find("//", run_);
        return token(comment == std::string_view::npos ? line_.size() : comment, kPreprocessor);
    }
    // String prefixes: $ (interpolated; $$ and more before a raw string), @ (verbatim), in
    // either order.
    if (c == '"' || c == '$' || c == '@') {
        std::size_t quote = runWhile(run_, [](unsigned char d) { return d == '$'; });
        if (at(quote) == '@')
            quote = runWhile(quote + 1, [](unsigned char d) { return d == '$'; });
        if (at(quote) == '"')
            return scanString(quote);
    }
    if (c == '@' && chars::isWordStart(at(run_ + 1)))
        return token(runWhile(run_ + 1, chars::isWord), kIdentifier); // @class is a name
    if (c == '\'') {
        bool closed = false;
        return token(quotedEnd(run_ + 1, '\'', true, closed), kString);
    }
    if (chars::isDigit(c) || (c == '.' && chars::isDigit(at(run_ + 1)))) {
        NumberSyntax cs;
        cs.separator = '_';
        cs.binaryPrefix = true;
        cs.trailingDot = false;
        cs.suffixes = "ulfdm";
        return token(scanNumber(line_, run_, cs).end, kNumber);
    }
    if (chars::isWordStart(c)) {
        const std::size_t end = runWhile(run_, chars::isWord);
        return token(end,
                     keywords_.contains(line_.substr(run_, end - run_)) ? kReserved : kIdentifier);
    }
    if (c == '`' || c == '\\' || c == '$' || c == '@' || c >= 127)
        return token(run_ + 1, kIllegal);
    return symbolRun(kSymbol, strings_.empty() ? std::string_view() : InterpolatedStrings::kMarks);
}

void TSynCSSyn::scanString(std::size_t quote) {
    const std::string_view prefix = line_.substr(run_, quote - run_);
    const bool verbatim = prefix.find('@') != std::string_view::npos;
    const std::size_t dollars = prefix.size() - (verbatim ? 1 : 0);
    const std::size_t quotes = quoteRun(line_, quote);
    if (dollars > 0) {
        // Interpolated: the text and its expressions follow as tokens of their own.
        if (quotes >= 3)
            strings_.open(rawForm(quotes, dollars));
        else
            strings_.open(verbatim ? kVerbatimForm : kRegularForm);
        return token(strings_.text(line_, quote + (quotes >= 3 ? quotes : 1)), kString);
    }
    if (quotes >= 3) {
        // A raw string literal: closed on this line by as many quotes, or it goes on.
        for (std::size_t i = quote + quotes; i < line_.size(); ++i) {
            const std::size_t n = quoteRun(line_, i);
            if (n >= quotes)
                return token(i + n, kString);
            i += n;
        }
        range_ = kRaw | static_cast<int>(std::min<std::size_t>(quotes, 63) << kQuoteShift);
        return token(line_.size(), kString);
    }
    if (!verbatim) {
        bool closed = false;
        return token(quotedEnd(quote + 1, '"', true, closed), kString);
    }
    for (std::size_t i = quote + 1; i < line_.size(); ++i) {
        if (line_[i] != '"')
            continue;
        if (at(i + 1) != '"')
            return token(i + 1, kString);
        ++i; // "" stands for one quote
    }
    range_ = kVerbatim;
    token(line_.size(), kString);
}

} // namespace varlo
