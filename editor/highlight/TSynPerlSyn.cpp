#include "editor/highlight/TSynPerlSyn.h"

#include "editor/highlight/CharClass.h"
#include "editor/highlight/HighlighterPalette.h"
#include "editor/highlight/NumberScan.h"

#include <algorithm>
#include <array>

namespace varlo {

namespace {

// The token kinds passed to token, in the same order as the attributes the constructor registers
// with addKind.
enum Kind : std::size_t {
    kComment,
    kIdentifier,
    kIllegal,
    kReserved,
    kNumber,
    kOperator,
    kPragma,
    kSpace,
    kString,
    kSymbol,
    kVariable
};

// Place values fill the low three bits. The bits above them are reused according to place: a
// quote-like keeps its closing character from bit 4, and a here-document keeps kIndentBit at bit 4
// and its label fingerprint from bit 5. kInterpolateBit is used by both and is also set for
// double-quoted strings.
enum Place { kCode, kPod, kDoubleString, kSingleString, kQuoteLike, kHeredoc, kData };
constexpr int kPlaceMask = 7;
constexpr int kInterpolateBit = 8;
constexpr int kCloseShift = 4; // quote-like: the closing character
constexpr int kIndentBit = 16; // here-document: <<~ allows the label to be indented
constexpr int kLabelShift = 5; // here-document: the label's fingerprint

enum WordCategory { kWordReserved, kWordOperator, kWordPragma, kWordRegexAfter };

constexpr const char* kReservedWords =
    "if elsif else unless while until for foreach do last next redo return sub my our local "
    "state package use no require BEGIN END INIT CHECK UNITCHECK AUTOLOAD DESTROY defined undef "
    "print printf say die warn eval ref bless shift unshift push pop splice keys values each "
    "exists delete open close chomp chop chr ord lc uc lcfirst ucfirst length substr index "
    "rindex sprintf wantarray scalar exit time localtime gmtime sleep system exec binmode read "
    "sysread syswrite seek tell eof unlink mkdir rmdir opendir readdir closedir chdir rename "
    "reverse sort abs int sqrt rand srand sprintf lock __FILE__ __LINE__ __PACKAGE__ __SUB__ STDIN "
    "STDOUT STDERR ARGV ENV";

// After these words an expression starts, so "/" opens a pattern.
constexpr const char* kRegexAfterWords =
    "split grep map join return and or not if unless while until";

constexpr const char* kWordOperators = "eq ne lt gt le ge cmp and or not xor x";

constexpr const char* kPragmas =
    "strict warnings utf8 constant lib parent base vars integer feature bigint bignum bigrat "
    "overload open sort subs autodie diagnostics encoding less locale threads fields";

// Longest first within each length, so that the first match is the longest operator.
constexpr std::array<std::string_view, 31> kOperators = {
    "<=>", "**=", "||=", "&&=", "//=", "...", "<<=", ">>=", "=~", "!~", "->",
    "=>",  "**",  "&&",  "||",  "//",  "..",  "++",  "--",  "==", "!=", "<=",
    ">=",  ".=",  "+=",  "-=",  "*=",  "/=",  "<<",  ">>",  "::"};

// Characters that begin an operator token in scanCode; the symbol run there is told to stop at
// them.
constexpr bool isOperatorChar(unsigned char c) {
    return c == '+' || c == '-' || c == '*' || c == '/' || c == '%' || c == '=' || c == '<' ||
           c == '>' || c == '!' || c == '&' || c == '|' || c == '^' || c == '~' || c == '.' ||
           c == '?' || c == ':';
}

// The characters that follow "$" in a variable of their own: ${ $: $# $$ and the punctuation
// variables $& $` $' $+ $! $@ $/ $\ $, $; $.
constexpr bool isPunctuationVariable(unsigned char c) {
    switch (c) {
    case '{':
    case ':':
    case '#':
    case '$':
    case '&':
    case '`':
    case '\'':
    case '+':
    case '!':
    case '@':
    case '/':
    case '\\':
    case ',':
    case ';':
    case '.':
        return true;
    default:
        return false;
    }
}

constexpr auto isIdentStart = [](unsigned char c) { return chars::isAsciiLetter(c) || c == '_'; };
constexpr auto isIdent = [](unsigned char c) { return isIdentStart(c) || chars::isDigit(c); };

// A bracket closes with its partner and any other character closes with itself: q{...} ends at
// '}', q!...! at '!'. Nesting is not counted, so the first closer ends the part.
char closingOf(char open) {
    switch (open) {
    case '(':
        return ')';
    case '[':
        return ']';
    case '{':
        return '}';
    case '<':
        return '>';
    default:
        return open;
    }
}

} // namespace

TSynPerlSyn::TSynPerlSyn()
    : TSynScanner("Perl", "Perl Files (*.pl;*.pm;*.cgi)|*.pl;*.pm;*.cgi", "$@%"),
      CommentAttri(addKind("CommentAttri", "Comment", palette::kComment, fsItalic)),
      IdentifierAttri(addKind("IdentifierAttri", "Identifier", clNone)),
      InvalidAttri(addKind("InvalidAttri", "Illegal Char", palette::kError, fsBold)),
      KeyAttri(addKind("KeyAttri", "Reserved Word", palette::kKeyword, fsBold)),
      NumberAttri(addKind("NumberAttri", "Number", palette::kNumber)),
      OperatorAttri(addKind("OperatorAttri", "Operator", palette::kEmbedded)),
      PragmaAttri(addKind("PragmaAttri", "Pragma", palette::kDirective, fsBold)),
      SpaceAttri(addKind("SpaceAttri", "Space", clNone)),
      StringAttri(addKind("StringAttri", "String", palette::kString)),
      SymbolAttri(addKind("SymbolAttri", "Symbol", clNone)),
      VariableAttri(addKind("VariableAttri", "Variable", palette::kVariable)),
      words_(KeywordTable::Case::Sensitive) {
    words_.add(kWordOperators, kWordOperator)
        .add(kRegexAfterWords, kWordRegexAfter)
        .add(kReservedWords, kWordReserved)
        .add(kPragmas, kWordPragma);
    setRoles(CommentAttri, IdentifierAttri, KeyAttri, StringAttri, SpaceAttri, SymbolAttri);
}

// Each line starts fresh and expecting an operand, so a "/" at the start of a line opens a
// pattern.
void TSynPerlSyn::lineStarted() {
    regexAllowed_ = true;
    pragmaNext_ = false;
    pendingHeredoc_ = -1;
}

// Applies only if the line ended in code: if a string or quote-like opened later on the line is
// still open, its range stays. Only the last "<<LABEL" on a line is kept, because scanHeredocStart
// overwrites pendingHeredoc_.
void TSynPerlSyn::lineEnded() {
    // The here-document's body starts on the line after its "<<LABEL".
    if (pendingHeredoc_ >= 0 && (range_ & kPlaceMask) == kCode)
        range_ = pendingHeredoc_;
}

// Decides from two characters whether a variable begins at i. "$ " and "@." are not variables, so
// scanCode passes them on to its other branches.
bool TSynPerlSyn::variableAt(std::size_t i) const {
    const unsigned char c = at(i);
    const unsigned char d = at(i + 1);
    if (c == '$')
        return isIdentStart(d) || chars::isDigit(d) || isPunctuationVariable(d);
    if (c == '@')
        return isIdentStart(d) || d == '{' || d == '$' || d == ':';
    return false;
}

// Examples: "$#array" skips the '#' and "$$ref" skips the extra '$'. "${name}" and "@{$r}" run
// through the first '}' or to the line end. "$Foo::Bar::baz" follows each "::" that has a name
// after it. "$1" takes its digits.
void TSynPerlSyn::scanVariable() {
    std::size_t i = run_ + 1;
    if (at(run_) == '$' && at(i) == '#')
        ++i; // $#array, the last index
    while (at(i) == '$')
        ++i; // $$ref
    if (at(i) == '{') {
        const std::size_t close = line_.find('}', i);
        return token(close == std::string_view::npos ? line_.size() : close + 1, kVariable);
    }
    if (isIdentStart(at(i)) || at(i) == ':') {
        // Package names: $Foo::Bar::baz
        while (isIdent(at(i)) || (at(i) == ':' && at(i + 1) == ':' && isIdentStart(at(i + 2))))
            i += at(i) == ':' ? 2u : 1u;
        // The loop moves over ':' only when "::" and a name follow, so for "$:" it has not
        // advanced; this step takes the colon.
        if (i == run_ + 1 && at(i) == ':')
            ++i;
        return token(i, kVariable);
    }
    if (chars::isDigit(at(i)))
        return token(runWhile(i, chars::isDigit), kVariable);
    // A punctuation variable: $_ $0 $@ $! $/ $; ...
    return token(i > run_ + 1 ? i : run_ + 2, kVariable);
}

// Delivers one piece of string text from run_: a variable if one starts there, otherwise text up
// to the closer, the next variable or the line end. openRange is stored when the line ends first,
// so the next line resumes the same string.
void TSynPerlSyn::stringPiece(char close, bool interpolate, int openRange) {
    // A '$' just before the closer is not a variable: in m/abc$/, "$/" is the end anchor and the
    // pattern's close, not the variable $/.
    if (interpolate && variableAt(run_) &&
        !(at(run_) == '$' && at(run_ + 1) == static_cast<unsigned char>(close)))
        return scanVariable();
    std::size_t i = run_;
    while (i < line_.size()) {
        const char c = line_[i];
        // A backslash skips the next character, so \" and \/ do not close the string.
        if (c == '\\') {
            i += 2;
            continue;
        }
        if (c == close) {
            range_ = kCode;
            // A finished string is an operand, so a "/" after it is division.
            regexAllowed_ = false;
            return token(i + 1, kString);
        }
        // Only after some text (i > run_), so a piece is never empty; the next call finds the
        // variable at run_ and takes the first branch.
        if (interpolate && i > run_ && variableAt(i))
            return token(i, kString);
        ++i;
    }
    range_ = openRange;
    token(line_.size(), kString);
}

void TSynPerlSyn::scanHeredocLine() {
    // The terminator is the label alone on its line (after blanks with <<~).
    std::size_t from = 0;
    if (range_ & kIndentBit)
        from = skipBlanks(0);
    // Tested only at the start of the line, and the whole rest of the line is hashed, so a label
    // followed by anything else on that line is body text. The terminator line is delivered as an
    // identifier and the range returns to code.
    if (run_ == 0 && labelHash(line_.substr(from)) == (range_ >> kLabelShift)) {
        range_ = kCode;
        return token(line_.size(), kIdentifier);
    }
    const bool interpolate = (range_ & kInterpolateBit) != 0;
    if (interpolate && variableAt(run_))
        return scanVariable();
    // Starting one past run_ guarantees progress, because the character at run_ either begins no
    // variable or interpolation is off. A backslash steps two, which can pass the line end, hence
    // the min below.
    std::size_t i = run_ + 1;
    while (i < line_.size() && !(interpolate && variableAt(i)))
        i += line_[i] == '\\' ? 2u : 1u;
    token(std::min(i, line_.size()), kString);
}

// Example: for print <<~"EOT"; the label is EOT, quoted with '"' so it interpolates, and '~'
// allows an indented terminator. The token "<<~"EOT"" is a string, and the rest of the line stays
// code. Returning false delivers nothing, so scanCode reads "<< 1", "<<=" or a quoted label with
// no closing quote as an operator.
bool TSynPerlSyn::scanHeredocStart() {
    // <<"LABEL", <<'LABEL', <<LABEL, <<~LABEL; "<< 1" and "<<=" are shifts.
    std::size_t i = run_ + 2;
    const bool indent = at(i) == '~';
    if (indent)
        ++i;
    bool interpolate = true;
    std::size_t labelStart = i;
    std::size_t labelEnd = i;
    std::size_t end = i;
    if (at(i) == '"' || at(i) == '\'') {
        interpolate = at(i) == '"';
        const std::size_t close = line_.find(static_cast<char>(at(i)), i + 1);
        if (close == std::string_view::npos)
            return false;
        labelStart = i + 1;
        labelEnd = close;
        end = close + 1;
    } else if (isIdentStart(at(i))) {
        // A bare label keeps interpolate true, like a double-quoted one.
        labelEnd = end = runWhile(i, isIdent);
    } else {
        return false;
    }
    // Held until lineEnded, because the body begins on the next line while the rest of this line
    // is still code.
    pendingHeredoc_ = kHeredoc | (interpolate ? kInterpolateBit : 0) | (indent ? kIndentBit : 0) |
                      (labelHash(line_.substr(labelStart, labelEnd - labelStart)) << kLabelShift);
    regexAllowed_ = false;
    token(end, kString);
    return true;
}

// Scans from past the delimiter through the closers the operator needs, then its modifier letters.
// Interpolation is off for q, qw and any apostrophe delimiter. With one character for both parts,
// as in s/a/b/g, the middle delimiter closes the first part and opens the second; with brackets,
// as in s{a} {b}, blanks and the second opener are skipped. On this line the whole construct is
// one string token.
bool TSynPerlSyn::scanQuoteLike(std::string_view op, std::size_t delimiter) {
    const char open = static_cast<char>(at(delimiter));
    const char close = closingOf(open);
    const bool interpolate = op != "q" && op != "qw" && open != '\'';
    const bool twoParts = op == "s" || op == "tr" || op == "y";
    // Through the first part's close, and for s, tr and y through the second part.
    std::size_t i = delimiter + 1;
    int parts = twoParts ? 2 : 1;
    while (i < line_.size() && parts > 0) {
        const char c = line_[i];
        if (c == '\\') {
            i += 2;
            continue;
        }
        ++i;
        if (c == close) {
            --parts;
            if (parts > 0 && close != open) {
                // s{...}{...}: the second part has brackets of its own.
                i = skipBlanks(i);
                if (i < line_.size())
                    ++i;
            }
        }
    }
    // A pattern or quoted string is an operand, so a following "/" is division.
    regexAllowed_ = false;
    // The line ended inside the construct: the place, interpolation and closer are stored so
    // stringPiece resumes it on the next line.
    if (parts > 0) {
        range_ = kQuoteLike | (interpolate ? kInterpolateBit : 0) |
                 (static_cast<unsigned char>(close) << kCloseShift);
        token(line_.size(), kString);
        return true;
    }
    token(runWhile(i, chars::isAsciiLetter), kString); // the modifiers: /gimsx, /e, /r
    return true;
}

void TSynPerlSyn::scanToken() {
    switch (range_ & kPlaceMask) {
    case kPod:
        // The "=cut" line itself is still POD; code resumes on the next line.
        if (run_ == 0 && startsWith(0, "=cut"))
            range_ = kCode;
        return token(line_.size(), kComment);
    // No branch of scanToken leaves kData, so every line after __END__ or __DATA__ is one comment.
    case kData:
        return token(line_.size(), kComment);
    case kDoubleString:
        return stringPiece('"', true, range_);
    case kSingleString:
        return stringPiece('\'', false, range_);
    case kQuoteLike:
        return stringPiece(static_cast<char>((range_ >> kCloseShift) & 0xFF),
                           (range_ & kInterpolateBit) != 0, range_);
    case kHeredoc:
        return scanHeredocLine();
    default:
        return scanCode();
    }
}

void TSynPerlSyn::scanCode() {
    const unsigned char c = at(run_);
    if (chars::isBlank(c))
        return spaceToken(kSpace);
    // Only at column 0 and with a letter after "=", so "==" or "= 1" at the start of a line stay
    // operators.
    if (run_ == 0 && c == '=' && chars::isAsciiLetter(at(1))) {
        // A POD block runs from "=head1", "=pod", ... through "=cut".
        range_ = startsWith(0, "=cut") ? kCode : kPod;
        return token(line_.size(), kComment);
    }
    if (run_ == 0 && (startsWith(0, "__END__") || startsWith(0, "__DATA__"))) {
        range_ = kData;
        return token(line_.size(), kComment);
    }
    if (c == '#')
        return token(line_.size(), kComment);
    if (c == '$' || c == '@') {
        if (variableAt(run_)) {
            regexAllowed_ = false;
            return scanVariable();
        }
    }
    // '%' is a hash sigil only where an operand is expected: "%h = ()" at the start of a statement
    // is a hash, but in "$a %b" the '%' follows an operand and is modulo.
    if (c == '%' && regexAllowed_ &&
        (isIdentStart(at(run_ + 1)) || at(run_ + 1) == '{' || at(run_ + 1) == '$')) {
        regexAllowed_ = false;
        return scanVariable(); // %hash
    }
    // run_ is moved past the opening quote so stringPiece cannot take it as the closer. tokenPos_
    // is put back so the piece it delivers begins at the quote.
    if (c == '"') {
        range_ = kDoubleString | kInterpolateBit;
        run_ += 1;
        const std::size_t start = tokenPos_;
        stringPiece('"', true, range_);
        tokenPos_ = start;
        return;
    }
    if (c == '\'') {
        range_ = kSingleString;
        run_ += 1;
        const std::size_t start = tokenPos_;
        stringPiece('\'', false, range_);
        tokenPos_ = start;
        return;
    }
    if (c == '`') {
        bool closed = false;
        regexAllowed_ = false;
        // No range is set, so an unclosed command does not continue onto the next line.
        return token(quotedEnd(run_ + 1, '`', true, closed), kString);
    }
    // If no here-document label follows, "<<" falls through to the shift operator below.
    if (c == '<' && at(run_ + 1) == '<' && scanHeredocStart())
        return;
    // Where an operand is expected, as in split /,/ or after "(", a '/' opens a pattern; after a
    // variable or ")" it is division.
    if (c == '/' && regexAllowed_)
        if (scanQuoteLike("m", run_))
            return;
    if (chars::isDigit(c)) {
        // '_' groups digits, and 0b binary and leading-zero octal are recognised. With trailingDot
        // off, "1..5" is not read as "1." followed by ".5".
        NumberSyntax perl;
        perl.separator = '_';
        perl.binaryPrefix = true;
        perl.leadingZeroOctal = true;
        perl.trailingDot = false;
        regexAllowed_ = false;
        return token(scanNumber(line_, run_, perl).end, kNumber);
    }
    if (isIdentStart(c))
        return scanWord();
    if (isOperatorChar(c)) {
        std::size_t end = run_ + 1;
        // Longer operators are searched only when the next character could continue one.
        // kOperators lists the three-character operators first, so "<=>" wins over "<=" and "**="
        // wins over "**".
        if (isOperatorChar(at(run_ + 1)) || at(run_ + 1) == '~')
            for (std::string_view op : kOperators)
                if (op[0] == static_cast<char>(c) && startsWith(run_, op)) {
                    end = run_ + op.size();
                    break;
                }
        // After any operator an operand is expected.
        regexAllowed_ = true;
        return token(end, kOperator);
    }
    // Bytes of 128 and up outside strings and comments form one illegal run.
    if (c >= 128)
        return token(runWhile(run_, [](unsigned char d) { return d >= 128; }), kIllegal);
    // Operator characters are operators of their own; the run takes brackets and separators.
    symbolRun(kSymbol, "+-*/%=<>!&|^~.?:");
    // The run stops at operator characters, so the branch above gets them on the next call. A run
    // ending in ')', ']' or '}' has finished an operand, so '/' after it is division; after '(',
    // ',' or ';' it opens a pattern.
    const unsigned char last = at(run_ - 1);
    regexAllowed_ = !(last == ')' || last == ']' || last == '}');
}

void TSynPerlSyn::scanWord() {
    std::size_t end = runWhile(run_, isIdent);
    while (at(end) == ':' && at(end + 1) == ':' && isIdentStart(at(end + 2)))
        end = runWhile(end + 2, isIdent); // Package::Name
    const std::string_view word = line_.substr(run_, end - run_);
    // A hash key before "=>" is a plain word, whatever it spells.
    const std::size_t next = skipBlanks(end);
    const bool fatComma = at(next) == '=' && at(next + 1) == '>';
    // The first-character test skips the string compares for most words.
    const bool quoteLike =
        word.size() <= 2 &&
        (word[0] == 'q' || word[0] == 'm' || word[0] == 's' || word[0] == 't' || word[0] == 'y') &&
        (word == "q" || word == "qq" || word == "qw" || word == "qx" || word == "m" ||
         word == "qr" || word == "s" || word == "tr" || word == "y");
    // $point{y}, $obj->s(...) and {q} name a key or a method, not a quote-like operator.
    const bool key = run_ > 0 && (at(run_ - 1) == '{' || at(run_ - 1) == '>');
    if (quoteLike && !fatComma && !key && end < line_.size()) {
        const unsigned char d = at(end);
        // A word character, a blank, '=', ',', ';', ')' or '}' after the word leaves it a plain
        // word, so "q (text)" and "y = 1" are not quote-like. Any other character is taken as the
        // delimiter, as in s/a/b/ or qw(a b).
        if (!isIdent(d) && !chars::isBlank(d) && d != '=' && d != ',' && d != ';' && d != ')' &&
            d != '}')
            return void(scanQuoteLike(word, end));
    }
    const bool pragma = pragmaNext_;
    pragmaNext_ = word == "use" || word == "no";
    if (fatComma) {
        regexAllowed_ = false;
        return token(end, kIdentifier);
    }
    const int category = words_.find(word);
    if (pragma && category == kWordPragma)
        return token(end, kPragma);
    // Operators and reserved words leave an operand expected, so after "split" or "return" a '/'
    // opens a pattern. Plain names end an operand, so a '/' after them is division.
    switch (category) {
    case kWordOperator:
        regexAllowed_ = true;
        return token(end, kOperator);
    case kWordRegexAfter:
        regexAllowed_ = true;
        return token(end, kReserved);
    case kWordReserved:
        regexAllowed_ = true;
        return token(end, kReserved);
    default:
        regexAllowed_ = false;
        return token(end, kIdentifier);
    }
}

} // namespace varlo
