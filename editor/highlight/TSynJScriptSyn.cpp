/*
 * Splits JavaScript lines into tokens on top of TSynScanner. Bit 0 of the stored range marks an
 * open block comment, and from bit 1 on it holds the state of open template literals. lineStarted
 * must see that stored range before the first scanToken of a line, because it unpacks it into
 * templates_, and lineEnded packs it back after the last token. Inside a template, scanToken first
 * lets templates_ claim text and marks and only then applies the ordinary rules. regexAllowed_
 * carries across tokens whether the previous token ended an operand, which decides whether "/"
 * opens a regular expression.
 */
#include "editor/highlight/TSynJScriptSyn.h"

#include "editor/highlight/CharClass.h"
#include "editor/highlight/HighlighterPalette.h"
#include "editor/highlight/NumberScan.h"

namespace varlo {

namespace {

enum Kind : std::size_t {
    kComment,
    kIdentifier,
    kReserved,
    kNonReserved,
    kEvent,
    kNumber,
    kSpace,
    kString,
    kSymbol
};

// With templates open, the range is kTemplateBit | packed << kTemplateShift, plus the comment bit.
// A packed value of 5 outside a comment is stored as 2 | 20 = 22, and lineStarted reads 22 >> 2 =
// 5 back.
enum Range { kCode, kBlockComment };
constexpr int kTemplateBit = 2;
constexpr int kTemplateShift = 2;

constexpr InterpolatedStrings::Form kTemplate{.quote = '`', .dollarBrace = true};

// Space-separated word lists, each added to words_ under its own category; lookups are
// case-sensitive, so "Null" is not a keyword.
constexpr const char* kReservedWords =
    "await break case catch class const continue debugger default delete do else enum export "
    "extends false finally for function if implements import in instanceof interface let new "
    "null package private protected public return static super switch this throw true try "
    "typeof var void while with yield";

constexpr const char* kNonReservedWords =
    "arguments as async constructor eval from get of set undefined NaN Infinity globalThis "
    "Array ArrayBuffer BigInt Boolean DataView Date Error EvalError Function JSON Map Math "
    "Number Object Promise Proxy RangeError ReferenceError Reflect RegExp Set String Symbol "
    "SyntaxError TypeError URIError WeakMap WeakRef WeakSet console document window navigator "
    "location history localStorage sessionStorage alert confirm prompt setTimeout setInterval "
    "clearTimeout clearInterval fetch parseInt parseFloat isNaN isFinite encodeURIComponent "
    "decodeURIComponent require module exports";

constexpr const char* kEvents =
    "onabort onafterprint onbeforeprint onbeforeunload onblur oncanplay onchange onclick "
    "oncontextmenu oncopy oncut ondblclick ondrag ondragend ondragenter ondragleave ondragover "
    "ondragstart ondrop onended onerror onfocus onhashchange oninput oninvalid onkeydown "
    "onkeypress onkeyup onload onloadeddata onmessage onmousedown onmouseenter onmouseleave "
    "onmousemove onmouseout onmouseover onmouseup onmousewheel onoffline ononline onpaste "
    "onpause onplay onpopstate onreset onresize onscroll onsearch onselect onstorage onsubmit "
    "ontoggle ontouchend ontouchmove ontouchstart onunload onwheel";

enum WordCategory { kWordReserved, kWordNonReserved, kWordEvent };

// Besides the word characters, "$" may start and continue a name, as in $el.
constexpr auto isIdentStart = [](unsigned char c) { return chars::isWordStart(c) || c == '$'; };
constexpr auto isIdent = [](unsigned char c) { return chars::isWord(c) || c == '$'; };

} // namespace

TSynJScriptSyn::TSynJScriptSyn()
    : TSynScanner("JavaScript", "Javascript Files (*.js)|*.js", "$"),
      CommentAttri(addKind("CommentAttri", "Comment", palette::kComment, fsItalic)),
      IdentifierAttri(addKind("IdentifierAttri", "Identifier", clNone)),
      KeyAttri(addKind("KeyAttri", "Reserved Word", palette::kKeyword, fsBold)),
      NonReservedKeyAttri(
          addKind("NonReservedKeyAttri", "Non-reserved Keyword", palette::kVariable)),
      EventAttri(addKind("EventAttri", "Event", palette::kEmbedded, fsBold)),
      NumberAttri(addKind("NumberAttri", "Number", palette::kNumber)),
      SpaceAttri(addKind("SpaceAttri", "Space", clNone)),
      StringAttri(addKind("StringAttri", "String", palette::kString)),
      SymbolAttri(addKind("SymbolAttri", "Symbol", clNone)), words_(KeywordTable::Case::Sensitive) {
    words_.add(kReservedWords, kWordReserved);
    words_.add(kNonReservedWords, kWordNonReserved);
    words_.add(kEvents, kWordEvent);
    setRoles(CommentAttri, IdentifierAttri, KeyAttri, StringAttri, SpaceAttri, SymbolAttri);
}

// Each line starts with a "/" read as a regular expression, and no column is barred from that,
// since size + 1 lies past every column. The template stack is rebuilt from the stored bits, and
// then range_ keeps only the comment bit, so scanToken sees kCode or kBlockComment.
void TSynJScriptSyn::lineStarted() {
    regexAllowed_ = true;
    noRegexFrom_ = line_.size() + 1;
    templates_.clear();
    if (range_ & kTemplateBit)
        templates_.resume(kTemplate, range_ >> kTemplateShift, kTemplatesCarried);
    range_ &= kBlockComment;
}

// Templates still open at the line's end are folded back into the range, at most kTemplatesCarried
// of them; with none open, the range stays kCode or kBlockComment.
void TSynJScriptSyn::lineEnded() {
    if (!templates_.empty())
        range_ |= kTemplateBit | (templates_.packed(kTemplatesCarried) << kTemplateShift);
}

void TSynJScriptSyn::scanToken() {
    if (range_ == kBlockComment)
        return blockComment(run_, "*/", kComment, kBlockComment, kCode);
    const unsigned char c = at(run_);
    // In template text, templates_.text gives where the piece ends, and the whole piece is one
    // string token. Inside ${...}, a mark reported at run_ becomes a string or a symbol token as
    // mark.string says, and anything else is scanned as plain code.
    if (!templates_.empty()) {
        if (templates_.part() != InterpolatedStrings::Part::Expression)
            return token(templates_.text(line_, run_), kString);
        const InterpolatedStrings::Mark mark = templates_.expressionMark(line_, run_);
        if (mark.end != 0) {
            // After a closing bracket an operand ended; after an opening one an operand may start.
            regexAllowed_ = !(c == ')' || c == ']' || c == '}');
            return token(mark.end, mark.string ? kString : kSymbol);
        }
    }
    if (chars::isBlank(c))
        return spaceToken(kSpace);
    if (slashComment(kComment, kBlockComment, kCode))
        return;
    // After a quoted string a "/" divides.
    if (c == '"' || c == '\'') {
        bool closed = false;
        regexAllowed_ = false;
        return token(quotedEnd(run_ + 1, static_cast<char>(c), true, closed), kString);
    }
    // A backtick pushes a new template, and the token runs from it through the template's first
    // text piece.
    if (c == '`') {
        regexAllowed_ = false;
        templates_.open(kTemplate);
        return token(templates_.text(line_, run_ + 1), kString);
    }
    // A dot followed by a digit starts a number too (.5). The syntax allows "_" separators, binary
    // and octal prefixes and the "n" suffix, as in 1_000n.
    if (chars::isDigit(c) || (c == '.' && chars::isDigit(at(run_ + 1)))) {
        NumberSyntax js;
        js.separator = '_';
        js.binaryPrefix = true;
        js.octalPrefix = true;
        js.suffixes = "n";
        regexAllowed_ = false;
        return token(scanNumber(line_, run_, js).end, kNumber);
    }
    if (c == '#' && isIdentStart(at(run_ + 1))) {
        regexAllowed_ = false;
        return token(runWhile(run_ + 1, isIdent), kIdentifier); // a private member: #items
    }
    // Example: "return /x/" reads a regular expression, while "a / b" and "this / 2" read a
    // division.
    if (isIdentStart(c)) {
        const std::size_t end = runWhile(run_, isIdent);
        const std::string_view word = line_.substr(run_, end - run_);
        const int category = words_.find(word);
        // After a keyword such as return or typeof an expression starts, so a "/" is a regular
        // expression; after a name it divides.
        regexAllowed_ = category == kWordReserved && word != "this" && word != "super" &&
                        word != "true" && word != "false" && word != "null";
        // A name after "." is a member, never a keyword of its own (obj.default, el.onclick is
        // still an event).
        const bool member = run_ > 0 && at(run_ - 1) == '.';
        // Example: "Math" alone is a non-reserved keyword, "obj.Math" is an identifier, and
        // "el.onclick" is still an event.
        switch (category) {
        case kWordReserved:
            return token(end, member ? kIdentifier : kReserved);
        case kWordNonReserved:
            return token(end, member ? kIdentifier : kNonReserved);
        case kWordEvent:
            return token(end, kEvent);
        default:
            return token(end, kIdentifier);
        }
    }
    // A column at or after noRegexFrom_ has already failed to find its closing "/", so it falls
    // through to symbols.
    if (c == '/' && regexAllowed_ && run_ < noRegexFrom_)
        return scanRegex();
    symbolRun(kSymbol, templates_.empty() ? std::string_view() : InterpolatedStrings::kMarks);
    // After ")" or "]" an operand ended; after any other symbol an operand may start.
    const unsigned char last = at(run_ - 1);
    regexAllowed_ = !(last == ')' || last == ']' || last == '}');
}

// A backslash skips the escaped byte, and a "/" inside [...] does not close the literal, so
// /[/]\// is one literal. Flag letters after the closing "/" join the token, as in /ab+/gi.
void TSynJScriptSyn::scanRegex() {
    std::size_t i = run_ + 1;
    bool inClass = false;
    while (i < line_.size()) {
        const char c = line_[i];
        if (c == '\\') {
            i += 2;
            continue;
        }
        if (c == '[')
            inClass = true;
        else if (c == ']')
            inClass = false;
        else if (c == '/' && !inClass)
            break;
        ++i;
    }
    if (i >= line_.size()) {
        // No closing "/" on the line: it was a division after all.
        regexAllowed_ = false;
        // Marking this column makes every later "/" on this line read as division without another
        // search.
        noRegexFrom_ = run_;
        return token(run_ + 1, kSymbol);
    }
    regexAllowed_ = false;
    token(runWhile(i + 1, chars::isAsciiLetter), kString);
}

} // namespace varlo
