/*
 * Splits each line of Object Pascal into coloured tokens. scanToken reads the token that begins at
 * run_ and chooses its kind from the character there and from range_, which packs an open
 * comment's form and directive flag, an asm block, and the progress of a property declaration.
 * These bits carry over between tokens and lines, so comments, asm blocks and property
 * declarations can span line breaks. scanWord looks words up in keywords_ and, together with
 * propertySymbols, moves the property phase forward. startsHandler looks ahead on the line to
 * decide whether "on" is reserved.
 */
#include "editor/highlight/TSynPasSyn.h"

#include "editor/highlight/CharClass.h"
#include "editor/highlight/HighlighterPalette.h"
#include "editor/highlight/NumberScan.h"

namespace varlo {

namespace {

// The token kinds passed to token, in the same order as the attributes the constructor registers
// with addKind.
enum Kind : std::size_t {
    kAsm,
    kComment,
    kDirective,
    kIdentifier,
    kReserved,
    kNumber,
    kFloat,
    kHex,
    kSpace,
    kString,
    kChar,
    kSymbol
};

// kFormMask picks out kBrace or kParenStar for a comment still open at a line end. kDirectiveBit
// keeps a {$ or (*$ comment in the directive colour on its following lines. kAsmBit marks an asm
// block.
constexpr int kFormMask = 3;
constexpr int kBrace = 1;
constexpr int kParenStar = 2;
constexpr int kDirectiveBit = 4;
constexpr int kAsmBit = 8;
// Where in a property declaration the scan is: its directives (read, write, default ...) are words
// of the language there and names everywhere else.
constexpr int kPropertyShift = 4;
constexpr int kPropertyMask = 3 << kPropertyShift;
constexpr int kPropertyName = 1 << kPropertyShift; // "property" came; its name is next
constexpr int kPropertyBody = 2 << kPropertyShift; // the type and the directives
// Just after its ";": an array property's "default" may follow.
constexpr int kPropertyEnded = 3 << kPropertyShift;
// Set by '[' and cleared by ']' in propertySymbols. While it is set, ';' does not end the
// declaration and directive words stay names.
constexpr int kParametersBit = 1 << (kPropertyShift + 2); // inside the declaration's [ ]

// Reserved in every context. "property", "end" and "asm" also appear here, but the constructor
// adds them first under their own categories.
constexpr const char* kKeywords =
    "and array as asm begin case class const constructor destructor dispinterface div do "
    "downto else end except exports file finalization finally for function goto if "
    "implementation in inherited initialization inline interface is label library mod nil not "
    "object of or out packed procedure program property raise record repeat resourcestring set "
    "shl shr string then threadvar to try type unit until uses var while with xor "
    "abstract assembler automated cdecl deprecated dynamic external final forward helper "
    "overload override pascal platform private protected public published reference register "
    "reintroduce safecall sealed static stdcall strict varargs virtual operator";

// The words with a part of their own; the table holds them before the plain reserved words.
enum WordCategory {
    kWordReserved,
    kWordProperty,
    kWordEnd,
    kWordAsm,
    kWordDirective,
    kWordDefault,
    kWordOn
};

// Reserved only in a property declaration's body outside its [ ]; everywhere else scanWord
// delivers them as identifiers.
constexpr const char* kPropertyDirectives =
    "read write nodefault stored implements index readonly writeonly dispid";

constexpr auto isIdent = [](unsigned char c) {
    return chars::isAsciiLetter(c) || chars::isDigit(c) || c == '_';
};

} // namespace

TSynPasSyn::TSynPasSyn()
    : TSynScanner("Object Pascal",
                  "Pascal Files (*.pas;*.pp;*.dpr;*.dpk;*.inc)|*.pas;*.pp;*.dpr;*.dpk;*.inc"),
      AsmAttri(addKind("AsmAttri", "Assembler", palette::kEmbedded)),
      CommentAttri(addKind("CommentAttri", "Comment", palette::kComment, fsItalic)),
      DirecAttri(addKind("DirecAttri", "Preprocessor", palette::kDocumentation)),
      IdentifierAttri(addKind("IdentifierAttri", "Identifier", clNone)),
      KeyAttri(addKind("KeyAttri", "Reserved Word", palette::kKeyword, fsBold)),
      NumberAttri(addKind("NumberAttri", "Number", palette::kNumber)),
      FloatAttri(addKind("FloatAttri", "Float", palette::kNumber)),
      HexAttri(addKind("HexAttri", "Hexadecimal", palette::kNumber)),
      SpaceAttri(addKind("SpaceAttri", "Space", clNone)),
      StringAttri(addKind("StringAttri", "String", palette::kString)),
      CharAttri(addKind("CharAttri", "Character", palette::kString)),
      SymbolAttri(addKind("SymbolAttri", "Symbol", clNone)),
      keywords_(KeywordTable::Case::Insensitive) {
    // "property", "end" and "asm" are added under their own categories before kKeywords repeats
    // them. scanWord reaches its cases for these words only through the category added first.
    keywords_.add("property", kWordProperty)
        .add("end", kWordEnd)
        .add("asm", kWordAsm)
        .add(kPropertyDirectives, kWordDirective)
        .add("default", kWordDefault)
        .add("on", kWordOn)
        .add(kKeywords, kWordReserved);
    setRoles(CommentAttri, IdentifierAttri, KeyAttri, StringAttri, SpaceAttri, SymbolAttri);
}

// Only the comment foreground changes; every other attribute keeps the colour the constructor gave
// it.
void TSynPasSyn::applyProgramColours(TSynPasSyn& highlighter) {
    highlighter.CommentAttri->setForeground(rgb(0x36, 0x46, 0xDA));
}

// Scans to the closer of the given form, or to the line end if it is missing. outside keeps the
// asm and property bits, so a comment inside an asm block or a property declaration leaves that
// state alone. An unclosed comment stores its form and directive flag, so the next line resumes in
// scanToken's first branch.
void TSynPasSyn::scanComment(std::size_t from, int form, bool directive) {
    const int outside = range_ & ~(kFormMask | kDirectiveBit);
    bool closed = false;
    const std::size_t end = findClose(from, form == kBrace ? "}" : "*)", closed);
    range_ = closed ? outside : (outside | form | (directive ? kDirectiveBit : 0));
    token(end, directive ? kDirective : kComment);
}

// Examples: in "on E: EAbort do", E is followed by ":" rather than ":=", which gives true; in "on
// EAbort do" the name is followed by "do", also true; "on := 1" fails at the first test and "on
// begin" at the reserved-word test.
bool TSynPasSyn::startsHandler(std::size_t i) const {
    // An exception handler reads "on E: EClass do" or "on EClass do"; a name "on" is followed
    // by ":=", "(", "." or ";" instead.
    i = skipBlanks(i);
    if (!chars::isAsciiLetter(at(i)) && at(i) != '_')
        return false;
    std::size_t end = runWhile(i, isIdent);
    // Only plain reserved words are rejected; a word with a category of its own, such as "read",
    // still counts as a name here.
    if (keywords_.find(line_.substr(i, end - i)) == kWordReserved)
        return false;
    while (at(end) == '.' && isIdent(at(end + 1)))
        end = runWhile(end + 1, isIdent);
    i = skipBlanks(end);
    if (at(i) == ':')
        return at(i + 1) != '=';
    // Setting bit 0x20 lowers an ASCII capital, so DO, Do and do all match. The character after
    // "do" must not continue a word, so "done" does not count.
    return (at(i) | 0x20) == 'd' && (at(i + 1) | 0x20) == 'o' && !isIdent(at(i + 2));
}

void TSynPasSyn::propertySymbols() {
    // Walks each character of the symbol run just delivered, from tokenPos_ to run_, and rereads
    // the phase for each one, because a ';' earlier in the same run may already have moved it to
    // kPropertyEnded.
    for (std::size_t i = tokenPos_; i < run_; ++i) {
        const int phase = range_ & kPropertyMask;
        switch (line_[i]) {
        case '[':
            if (phase == kPropertyName || phase == kPropertyBody)
                range_ |= kParametersBit;
            break;
        case ']':
            range_ &= ~kParametersBit;
            break;
        case ';':
            if ((phase == kPropertyName || phase == kPropertyBody) && !(range_ & kParametersBit))
                range_ = (range_ & ~kPropertyMask) | kPropertyEnded;
            break;
        default:
            if (phase == kPropertyEnded)
                range_ &= ~(kPropertyMask | kParametersBit);
            break;
        }
    }
}

// The phase is read before it is advanced, so the word right after "property" is judged in the
// Name phase. In "property Read: Integer read FRead;" the first Read is the name and comes out an
// identifier, while the second Read, in the Body, is reserved.
void TSynPasSyn::scanWord(std::size_t end) {
    const int phase = range_ & kPropertyMask;
    // After "." any word is a member name (Obj.Type, Stream.Read).
    const bool member = run_ > 0 && at(run_ - 1) == '.';
    // -1 matches no case, so a member name reaches the default branch and becomes an identifier.
    const int category = member ? -1 : keywords_.find(line_.substr(run_, end - run_));
    if (phase == kPropertyName)
        range_ = (range_ & ~kPropertyMask) | kPropertyBody; // the name itself is any word
    else if (phase == kPropertyEnded && category != kWordDefault)
        range_ &= ~(kPropertyMask | kParametersBit);
    switch (category) {
    case kWordReserved:
        return token(end, kReserved);
    case kWordProperty:
        range_ = (range_ & ~(kPropertyMask | kParametersBit)) | kPropertyName;
        return token(end, kReserved);
    case kWordEnd:
        range_ &= ~(kPropertyMask | kParametersBit);
        return token(end, kReserved);
    case kWordAsm:
        // Replaces the whole range: the property state is dropped and only the asm bit stays until
        // the block's "end".
        range_ = kAsmBit;
        return token(end, kReserved);
    case kWordDefault:
        // In "property Items[I: Integer]: string read Get; default;", the "default" after the
        // first ";" reopens the Body, so the second ";" ends the declaration again. Anywhere else,
        // default behaves like "read".
        if (phase == kPropertyEnded) {
            range_ = (range_ & ~kPropertyMask) | kPropertyBody;
            return token(end, kReserved);
        }
        [[fallthrough]];
    case kWordDirective: {
        // The parameters of an array property are names: property Items[Index: Integer].
        const bool directive = phase == kPropertyBody && !(range_ & kParametersBit);
        return token(end, directive ? kReserved : kIdentifier);
    }
    case kWordOn:
        return token(end, startsHandler(end) ? kReserved : kIdentifier);
    default:
        return token(end, kIdentifier);
    }
}

void TSynPasSyn::scanToken() {
    const int form = range_ & kFormMask;
    if (form == kBrace || form == kParenStar)
        return scanComment(run_, form, (range_ & kDirectiveBit) != 0);
    // A stored directive bit is meaningless once no comment form is open, so it goes too.
    range_ &= ~(kFormMask | kDirectiveBit); // no comment is open here
    const unsigned char c = at(run_);
    if (chars::isBlank(c))
        return spaceToken(kSpace);
    if (c == '{')
        return scanComment(run_ + 1, kBrace, at(run_ + 1) == '$');
    if (c == '(' && at(run_ + 1) == '*')
        return scanComment(run_ + 2, kParenStar, at(run_ + 2) == '$');
    // A // comment takes the rest of the line and sets no range, so it never carries over.
    if (c == '/' && at(run_ + 1) == '/')
        return token(line_.size(), kComment);
    // Blanks and comments return above without reaching this test, so the Ended phase survives
    // them and "default" may follow on the next line.
    if ((range_ & kPropertyMask) == kPropertyEnded && !chars::isAsciiLetter(c) && c != '_')
        range_ &= ~(kPropertyMask | kParametersBit); // only a word may go on the declaration
    if (range_ & kAsmBit) {
        // Inside asm ... end everything but comments is assembler, up to the word "end".
        std::size_t i = run_;
        // Stops at a comment opener so the next call colours the comment; the asm bit survives it
        // because scanComment keeps the bits outside the form. Only whole words are compared with
        // "end", so "endp" or "legend" stay assembler.
        while (i < line_.size()) {
            const unsigned char d = at(i);
            if (d == '{' || (d == '(' && at(i + 1) == '*') || (d == '/' && at(i + 1) == '/'))
                break;
            if (isIdent(d) && (i == 0 || !isIdent(at(i - 1)))) {
                const std::size_t e = runWhile(i, isIdent);
                if (e - i == 3 && (at(i) | 0x20) == 'e' && (at(i + 1) | 0x20) == 'n' &&
                    (at(i + 2) | 0x20) == 'd') {
                    // Assembler text before "end" is delivered first; the next call meets "end" at
                    // run_, delivers it as reserved and clears the range.
                    if (i > run_)
                        return token(i, kAsm);
                    range_ = 0;
                    return token(e, kReserved);
                }
                i = e;
                continue;
            }
            ++i;
        }
        return token(i, kAsm);
    }
    // Example: in 'it''s', the apostrophe pair is stepped over and the token ends after the final
    // apostrophe. A missing closing apostrophe runs the string to the line end without setting a
    // range, so the next line starts as code.
    if (c == '\'') {
        // '' inside a string is one apostrophe.
        std::size_t i = run_ + 1;
        while (i < line_.size()) {
            if (line_[i] == '\'') {
                if (at(i + 1) != '\'')
                    return token(i + 1, kString);
                ++i;
            }
            ++i;
        }
        return token(line_.size(), kString);
    }
    // #13 takes decimal digits and #$0D takes hex digits. A bare # is a one-character token
    // because runWhile returns its start.
    if (c == '#') {
        // A character by its code: #13, #$0D.
        const std::size_t end = at(run_ + 1) == '$' ? runWhile(run_ + 2, chars::isHexDigit)
                                                    : runWhile(run_ + 1, chars::isDigit);
        return token(end, kChar);
    }
    // $FF_FF: hex digits, which may be grouped with '_'.
    if (c == '$' && chars::isHexDigit(at(run_ + 1)))
        return token(
            runWhile(run_ + 1, [](unsigned char d) { return chars::isHexDigit(d) || d == '_'; }),
            kHex);
    // %1010_0001: binary digits, which may be grouped with '_'.
    if (c == '%' && (at(run_ + 1) == '0' || at(run_ + 1) == '1'))
        return token(
            runWhile(run_ + 1, [](unsigned char d) { return d == '0' || d == '1' || d == '_'; }),
            kNumber);
    // &17 is octal; an 8 or 9 ends the token.
    if (c == '&' && chars::isDigit(at(run_ + 1)))
        return token(runWhile(run_ + 1, [](unsigned char d) { return d >= '0' && d <= '7'; }),
                     kNumber);
    if (chars::isDigit(c)) {
        // '_' may group digits, and Pascal has no 0x prefix.
        NumberSyntax pascal;
        pascal.separator = '_';
        pascal.hexPrefix = false;
        pascal.trailingDot = false; // 1..10 is a range
        const NumberToken n = scanNumber(line_, run_, pascal);
        return token(n.end, n.kind == NumberKind::Float ? kFloat : kNumber);
    }
    if (chars::isAsciiLetter(c) || c == '_' || (c == '&' && chars::isAsciiLetter(at(run_ + 1)))) {
        // &begin is the name "begin", not the reserved word.
        if (c == '&') {
            // A name written with & still counts as the property's name, as in scanWord.
            if ((range_ & kPropertyMask) == kPropertyName)
                range_ = (range_ & ~kPropertyMask) | kPropertyBody;
            return token(runWhile(run_ + 1, isIdent), kIdentifier);
        }
        return scanWord(runWhile(run_, isIdent));
    }
    // '(' is passed to symbolRun, which keeps it out of the run, so a "(*" opener later in a run
    // of symbols is still reached at run_ by the check above.
    symbolRun(kSymbol, "(");
    // Only while a property declaration is open do the run's characters need to be followed.
    if (range_ & kPropertyMask)
        propertySymbols();
}

} // namespace varlo
