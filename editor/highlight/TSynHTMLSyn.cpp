/*
 * Splits one HTML line into coloured tokens while a range state records what the scanner is
 * inside: text, comment, tag name, tag, expected value, quoted value or pending entity. That state
 * carries from token to token and from line to line. setLine stores the line and scans the first
 * token. Each next starts the new token at run_ and picks a bulk scanner for a comment, text or
 * quoted-value run, or else falls back to scanByCharacter, whose "<", "=", ">" and quote cases
 * move the state through a tag. Text stops before an entity that follows other text and parks it
 * in EntityPending, so the next call emits the entity alone.
 */
#include "editor/highlight/TSynHTMLSyn.h"

#include "editor/base/Cp1251.h"
#include "editor/highlight/HtmlEntityTable.h"
#include "editor/highlight/HtmlTagTable.h"

namespace varlo {

namespace {

// Builds an attribute with its colour and font style; the caller passes it to addAttribute, which
// takes ownership.
std::unique_ptr<TSynHighlighterAttributes> makeAttribute(const char* name, const char* displayName,
                                                         TColor foreground, FontStyles style) {
    auto a = std::make_unique<TSynHighlighterAttributes>(name, displayName);
    a->setForeground(foreground);
    a->setStyle(style);
    return a;
}

// Character classes, one table each, so that every scanning loop costs one lookup per byte.
enum : unsigned char {
    kSpace = 1u << 0,     // the run of a space token: 0 to 8, 11, 12, 14 to 32
    kTextStop = 1u << 1,  // ends a text token: below 32, "<", "&"
    kNameEnd = 1u << 2,   // ends an attribute name: 32 or less, double quote, "=", ">"
    kValueEnd = 1u << 3,  // ends an unquoted value: 32 or less, ">"
    kTagLetter = 1u << 4, // letters, "!" and "/" of a tag name
    kDigit = 1u << 5,
    kCommentStop = 1u << 6, // ">", CR, LF
};

// Built at compile time. One byte may carry several flags: the space (32) is in kSpace, kNameEnd
// and kValueEnd. CR and LF are kept out of kSpace, so line breaks become tokens of their own in
// scanByCharacter.
constexpr std::array<unsigned char, 256> makeClasses() {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c) {
        unsigned char k = 0;
        if (c <= 32 && c != '\n' && c != '\r')
            k |= kSpace;
        if (c < 32 || c == '<' || c == '&')
            k |= kTextStop;
        if (c <= 32 || c == '"' || c == '=' || c == '>')
            k |= kNameEnd;
        if (c <= 32 || c == '>')
            k |= kValueEnd;
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '!' || c == '/')
            k |= kTagLetter;
        if (c >= '0' && c <= '9')
            k |= kDigit;
        if (c == '>' || c == '\r' || c == '\n')
            k |= kCommentStop;
        t[static_cast<std::size_t>(c)] = k;
    }
    return t;
}
constexpr auto kClass = makeClasses();

// The parameter is an unsigned char, so the index always lies within the 256 entries.
constexpr bool is(unsigned char c, unsigned char cls) {
    return (kClass[c] & cls) != 0;
}

// A letter weighs its low five bits whatever its case, so "body" and "BODY" both sum to 2 + 15 + 4
// + 25 = 46 in scanTagName. The sum is only a hash handed to HtmlTagTable::classify together with
// the name itself.
constexpr int tagLetterValue(unsigned char c) {
    if (c == '!')
        return 123;
    if (c == '/')
        return 122;
    return c & 0x1F; // A and a give 1, Z and z give 26
}

// Only &#x references use this; decimal references test kDigit alone.
bool isHexDigit(unsigned char c) {
    return is(c, kDigit) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

// Display names must stay distinct, because addAttribute throws std::logic_error on a repeat. The
// base takes ownership, and these members keep the returned raw pointers.
TSynHTMLSyn::TSynHTMLSyn()
    : AndAttri(addAttribute(makeAttribute("AndAttri", "Escape Ampersand", clLime, fsBold))),
      CommentAttri(addAttribute(makeAttribute("CommentAttri", "Comment", clNone, 0))),
      IdentifierAttri(addAttribute(makeAttribute("IdentifierAttri", "Identifier", clNone, fsBold))),
      KeyAttri(
          addAttribute(makeAttribute("KeyAttri", "Reserved Word", rgb(0x80, 0x00, 0xFF), fsBold))),
      SpaceAttri(addAttribute(makeAttribute("SpaceAttri", "Space", clNone, 0))),
      SymbolAttri(addAttribute(makeAttribute("SymbolAttri", "Symbol", clNone, fsBold))),
      TextAttri(addAttribute(makeAttribute("TextAttri", "Text", clNone, 0))),
      UndefKeyAttri(addAttribute(makeAttribute("UndefKeyAttri", "Unknown Word", clRed, fsBold))),
      ValueAttri(addAttribute(makeAttribute("ValueAttri", "Value", rgb(0x00, 0x80, 0xFF), 0))) {
    // isWordChar then treats these letters as word characters, unless they are also marked as word
    // breaks.
    setIdentChars(cp1251::letterCharacters());
    // attributeOfKind_ is indexed by the token kind's value. EndOfLine has no attribute, so a
    // lookup for it yields null.
    auto bind = [this](HtmlTokenKind kind, const TSynHighlighterAttributes* a) {
        attributeOfKind_[static_cast<std::size_t>(kind)] = a;
    };
    bind(HtmlTokenKind::Entity, AndAttri);
    bind(HtmlTokenKind::Comment, CommentAttri);
    bind(HtmlTokenKind::Identifier, IdentifierAttri);
    bind(HtmlTokenKind::Key, KeyAttri);
    bind(HtmlTokenKind::EndOfLine, nullptr);
    bind(HtmlTokenKind::Space, SpaceAttri);
    bind(HtmlTokenKind::Symbol, SymbolAttri);
    bind(HtmlTokenKind::Text, TextAttri);
    bind(HtmlTokenKind::UndefinedKey, UndefKeyAttri);
    bind(HtmlTokenKind::Value, ValueAttri);
}

// Replaces three foreground colours on an already built highlighter; the other attributes keep the
// colours the constructor gave them.
void TSynHTMLSyn::applyProgramColours(TSynHTMLSyn& highlighter) {
    highlighter.AndAttri->setForeground(clBlue);
    highlighter.CommentAttri->setForeground(rgb(0x65, 0x6B, 0x70));
    highlighter.ValueAttri->setForeground(rgb(0x00, 0x70, 0xDF));
}

// This highlighter has no string attribute, so the String role returns null and callers must cope
// with that.
const TSynHighlighterAttributes* TSynHTMLSyn::getDefaultAttribute(AttributeRole role) const {
    switch (role) {
    case AttributeRole::Comment:
        return CommentAttri;
    case AttributeRole::Identifier:
        return IdentifierAttri;
    case AttributeRole::Keyword:
        return KeyAttri;
    case AttributeRole::Whitespace:
        return SpaceAttri;
    case AttributeRole::Symbol:
        return SymbolAttri;
    case AttributeRole::String:
        break;
    }
    return nullptr;
}

std::string TSynHTMLSyn::languageName() const {
    return "HTML";
}

std::string TSynHTMLSyn::defaultFilter() const {
    return "HTML Documents (*.htm;*.html)|*.htm;*.html";
}

std::string TSynHTMLSyn::sampleSource() const {
    return "<!-- Syntax highlighting -->\r\n"
           "<html>\r\n"
           "<body bgcolor=\"red\">\r\n"
           "<form name=\"frmLogin\" action=\"doSomething.asp\">\r\n"
           "<input name=\"user\" value=''>\r\n"
           "</form>\r\n"
           "<invalid>Sample HTML code &copy; 2001</invalid>\r\n"
           "</body>\r\n"
           "</html>";
}

// range_ is left untouched, because the editor sets it from the line above before this call.
// Calling next at once makes the first token ready for getToken. Clearing entityLength_ drops an
// entity found on an earlier line.
void TSynHTMLSyn::setLine(std::string_view line, int /*lineIndex*/) {
    line_ = line;
    run_ = 0;
    entityLength_ = 0;
    next();
}

// Only 0 to 8 are taken as states; anything else, such as -1 or 9, starts the line as plain text.
void TSynHTMLSyn::setRange(int state) {
    range_ = (state >= 0 && state <= 8) ? static_cast<HtmlRange>(state) : HtmlRange::Text;
}

// Every token spans tokenPos_ to run_. A bulk scanner only takes a token whose first byte fits it.
// In Text, a control byte or "<" goes to scanByCharacter, and so does a CR or LF inside a comment
// or quoted value, which keeps the line break a token of its own.
void TSynHTMLSyn::next() {
    tokenPos_ = run_;
    if (run_ >= line_.size()) {
        kind_ = HtmlTokenKind::EndOfLine;
        return;
    }
    const unsigned char c = at(run_);
    switch (range_) {
    case HtmlRange::Comment:
        if (c != '\r' && c != '\n')
            return scanComment();
        break;
    case HtmlRange::Text:
        if (c >= 32 && c != '<')
            return scanText();
        break;
    case HtmlRange::SingleQuotedValue:
    case HtmlRange::DoubleQuotedValue:
        if (c != '\r' && c != '\n')
            return scanQuotedValue(range_ == HtmlRange::SingleQuotedValue ? '\'' : '"');
        break;
    default:
        break;
    }
    scanByCharacter();
}

// The comment ends after a ">" that follows "--", and the state switches back to Text. CR, LF or
// the line's end stops the token but keeps the Comment state, so the next line goes on as comment.
// A ">" without the dashes, as in "a > b", stays part of the comment.
void TSynHTMLSyn::scanComment() {
    kind_ = HtmlTokenKind::Comment;
    std::size_t i = run_;
    while (i < line_.size()) {
        const unsigned char c = at(i);
        if (is(c, kCommentStop)) {
            if (c != '>')
                break;
            // The dashes may be those of the opening "<!--", so "<!-->" is a whole comment.
            if (i >= 2 && line_[i - 1] == '-' && line_[i - 2] == '-') {
                run_ = i + 1;
                range_ = HtmlRange::Text;
                return;
            }
        }
        ++i;
    }
    run_ = i;
}

// Returns the length of a complete reference that starts with the "&" at i, counting "&" and ";",
// or 0. Named references are matched by HtmlEntityTable against the rest of the line. "&#169;"
// gives 6. "&#169 " gives 0 with numericWithoutEnd 5, the length up to the last digit. A hex
// reference without ";" and an "&#" without digits give 0 and leave numericWithoutEnd at 0.
std::size_t TSynHTMLSyn::entityAt(std::size_t i, std::size_t& numericWithoutEnd) const {
    numericWithoutEnd = 0;
    if (i + 1 >= line_.size())
        return 0;
    if (line_[i + 1] != '#')
        return HtmlEntityTable::match(line_.substr(i));
    std::size_t j = i + 2;
    if (j < line_.size() && (line_[j] == 'x' || line_[j] == 'X')) {
        ++j;
        while (j < line_.size() && isHexDigit(at(j)))
            ++j;
        return (j < line_.size() && line_[j] == ';') ? j + 1 - i : 0;
    }
    while (j < line_.size() && is(at(j), kDigit))
        ++j;
    if (j < line_.size() && line_[j] == ';')
        return j + 1 - i;
    if (j > i + 2)
        numericWithoutEnd = j - i;
    return 0;
}

// A text token runs up to a control byte, a "<" or a complete entity. For "a &amp; b" it ends
// after "a ", stores the entity's position and length, and sets EntityPending. The next call then
// emits "&amp;" through scanPendingEntity without matching it again. An "&" that starts no entity
// stays part of the text.
void TSynHTMLSyn::scanText() {
    kind_ = HtmlTokenKind::Text;
    std::size_t i = run_;
    while (i < line_.size()) {
        const unsigned char c = at(i);
        if (!is(c, kTextStop)) {
            ++i;
            continue;
        }
        if (c != '&')
            break;
        std::size_t numericWithoutEnd = 0;
        const std::size_t length = entityAt(i, numericWithoutEnd);
        if (length > 0) {
            if (i == tokenPos_) {
                // No text before the entity: the entity itself is this token, so that the
                // editor never meets an empty token.
                kind_ = HtmlTokenKind::Entity;
                run_ = i + length;
                return;
            }
            entityPos_ = i;
            entityLength_ = length;
            range_ = HtmlRange::EntityPending;
            run_ = i;
            return;
        }
        // A decimal reference that lacks its ";" ends the text token right after its digits:
        // "x&#12 y" gives "x&#12" as one token.
        if (numericWithoutEnd > 0) {
            run_ = i + numericWithoutEnd;
            return;
        }
        ++i;
    }
    run_ = i;
}

// run_ arrives past the opening quote, so the token still includes that quote. The closing quote
// joins the token and leads back to Tag. A line break or the line's end leaves the quoted state in
// place, so the value carries on to the next line.
void TSynHTMLSyn::scanQuotedValue(unsigned char quote) {
    kind_ = HtmlTokenKind::Value;
    std::size_t i = run_;
    while (i < line_.size()) {
        const unsigned char c = at(i);
        if (c == '\r' || c == '\n')
            break;
        ++i;
        if (c == quote) {
            range_ = HtmlRange::Tag;
            break;
        }
    }
    run_ = i;
}

// The first byte is already known to be a space, hence the start at run_ + 1.
void TSynHTMLSyn::scanSpace() {
    kind_ = HtmlTokenKind::Space;
    std::size_t i = run_ + 1;
    while (i < line_.size() && is(at(i), kSpace))
        ++i;
    run_ = i;
}

// Normally the length stored by scanText is reused, and entityPos_ == run_ checks that it belongs
// to this spot. Either way the state returns to Text, and the stored length is cleared so it is
// used at most once.
void TSynHTMLSyn::scanPendingEntity() {
    std::size_t length = 0;
    std::size_t numericWithoutEnd = 0;
    if (entityLength_ > 0 && entityPos_ == run_)
        length = entityLength_;
    else
        length = entityAt(run_, numericWithoutEnd);
    entityLength_ = 0;
    range_ = HtmlRange::Text;
    if (length > 0) {
        kind_ = HtmlTokenKind::Entity;
        run_ += length;
    } else {
        // Only a stored state that does not belong to this line gets here: a numeric reference
        // without its ";" is text, any other "&" a text character of its own.
        kind_ = HtmlTokenKind::Text;
        // For example, "&#x4" with no ";" becomes one text token of four bytes: "&#x" plus the hex
        // digit.
        if (numericWithoutEnd > 0)
            run_ += numericWithoutEnd;
        else if (run_ + 2 < line_.size() && line_[run_ + 1] == '#' &&
                 (line_[run_ + 2] == 'x' || line_[run_ + 2] == 'X')) {
            run_ += 3;
            while (run_ < line_.size() && isHexDigit(at(run_)))
                ++run_;
        } else
            run_ += 1;
    }
}

// Handles the first byte of any token the bulk scanners did not take; CR LF counts as one two-byte
// space token.
void TSynHTMLSyn::scanByCharacter() {
    const unsigned char c = at(run_);
    switch (c) {
    case '\n':
        kind_ = HtmlTokenKind::Space;
        run_ += 1;
        return;
    case '\r':
        kind_ = HtmlTokenKind::Space;
        run_ += (run_ + 1 < line_.size() && line_[run_ + 1] == '\n') ? 2u : 1u;
        return;
    // A quote after "=" opens a quoted value, which is scanned in the same call; a quote anywhere
    // else is read as part of a name.
    case '"':
    case '\'':
        if (range_ == HtmlRange::ValueExpected) {
            range_ = c == '"' ? HtmlRange::DoubleQuotedValue : HtmlRange::SingleQuotedValue;
            run_ += 1;
            scanQuotedValue(c);
            return;
        }
        return scanName();
    case '&':
        if (range_ == HtmlRange::EntityPending)
            return scanPendingEntity();
        // An "&" straight after "<" means no tag started: it becomes one text byte and the state
        // goes back to Text.
        if (range_ == HtmlRange::TagName) {
            kind_ = HtmlTokenKind::Text;
            run_ += 1;
            range_ = HtmlRange::Text;
            return;
        }
        return scanName();
    case '<':
        // run_ is below the line's length here, so substr never gets a start past the end, and a
        // shorter remainder simply fails to compare equal. Any other "<" is a tag's opening
        // symbol, and the tag name comes next.
        if (line_.substr(run_ + 1, 3) == "!--") {
            kind_ = HtmlTokenKind::Comment;
            run_ += 4;
            range_ = HtmlRange::Comment;
        } else {
            kind_ = HtmlTokenKind::Symbol;
            run_ += 1;
            range_ = HtmlRange::TagName;
        }
        return;
    // "=" and ">" change the state wherever scanByCharacter sees them; in Text they never get
    // here, because scanText takes them.
    case '=':
        kind_ = HtmlTokenKind::Symbol;
        run_ += 1;
        range_ = HtmlRange::ValueExpected;
        return;
    case '>':
        kind_ = HtmlTokenKind::Symbol;
        run_ += 1;
        range_ = HtmlRange::Text;
        return;
    // Tabs and the other control bytes except CR and LF run together as space; any other byte
    // starts a name or a value.
    default:
        if (is(c, kSpace))
            return scanSpace();
        return scanName();
    }
}

// Sums tagLetterValue over the letters, "!" and "/", then adds the digits' values: "h1" gives 8 +
// 1 = 9 and "/p" gives 122 + 16 = 138. The state becomes Tag before classifying, so the tokens
// that follow are attribute names.
void TSynHTMLSyn::scanTagName() {
    std::size_t i = run_;
    int hash = 0;
    while (i < line_.size() && is(at(i), kTagLetter))
        hash += tagLetterValue(at(i++));
    while (i < line_.size() && is(at(i), kDigit))
        hash += at(i++) - '0';
    range_ = HtmlRange::Tag;
    if (i == run_)
        return scanName(); // no name here: the character starts the tag's first attribute
    switch (HtmlTagTable::classify(line_.substr(run_, i - run_), hash)) {
    case HtmlTagTable::Kind::Key:
        kind_ = HtmlTokenKind::Key;
        break;
    case HtmlTagTable::Kind::UndefinedKey:
        kind_ = HtmlTokenKind::UndefinedKey;
        break;
    case HtmlTagTable::Kind::Identifier:
        kind_ = HtmlTokenKind::Identifier;
        break;
    }
    run_ = i;
}

// The first byte is taken unconditionally, so each call moves forward even when that byte would
// end a name, such as a stray quote. After "=", an unquoted value runs to a space or ">"
// (width=100> gives "100") and returns to Tag. Otherwise an attribute name runs to a space, a
// double quote, "=" or ">".
void TSynHTMLSyn::scanName() {
    if (range_ == HtmlRange::TagName)
        return scanTagName();
    std::size_t i = run_ + 1;
    if (range_ == HtmlRange::ValueExpected) {
        while (i < line_.size() && !is(at(i), kValueEnd))
            ++i;
        kind_ = HtmlTokenKind::Value;
        range_ = HtmlRange::Tag;
    } else {
        while (i < line_.size() && !is(at(i), kNameEnd))
            ++i;
        kind_ = HtmlTokenKind::Identifier;
    }
    run_ = i;
}

} // namespace varlo
