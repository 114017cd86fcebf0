#pragma once

#include "editor/highlight/KeywordTable.h"
#include "editor/highlight/TSynScanner.h"

namespace varlo {

// Object Pascal: case-insensitive reserved words and directives, the three comment forms ({ },
// (* *) and //), compiler directives {$...} and (*$...*), strings with doubled apostrophes,
// character codes (#13, #$0A), $hex, &octal and %binary numbers, and asm ... end blocks. The
// property directives (read, write, default ...) are words of the language only inside a
// property declaration, and "on" only where it starts an exception handler.
class TSynPasSyn : public TSynScanner {
public:
    TSynPasSyn();

    // The comment colour the main window gives its Pascal highlighter.
    static void applyProgramColours(TSynPasSyn& highlighter);

    TSynHighlighterAttributes* const AsmAttri;
    TSynHighlighterAttributes* const CommentAttri;
    TSynHighlighterAttributes* const DirecAttri;
    TSynHighlighterAttributes* const IdentifierAttri;
    TSynHighlighterAttributes* const KeyAttri;
    TSynHighlighterAttributes* const NumberAttri;
    TSynHighlighterAttributes* const FloatAttri;
    TSynHighlighterAttributes* const HexAttri;
    TSynHighlighterAttributes* const SpaceAttri;
    TSynHighlighterAttributes* const StringAttri;
    TSynHighlighterAttributes* const CharAttri;
    TSynHighlighterAttributes* const SymbolAttri;

    // bits 0 to 1: 0 none, 1 inside { }, 2 inside (* *); bit 2: the comment is a directive;
    // bit 3: inside an asm block; bits 4 to 5: in a property declaration, 0 none, 1 before its
    // name, 2 after it, 3 just after its ";"; bit 6: inside the declaration's [ ]
    int rangeCount() const override { return 128; }

private:
    void scanToken() override;
    void scanComment(std::size_t from, int form, bool directive);
    // A word from run_ to end: a reserved word, a directive where it is one, or a name.
    void scanWord(std::size_t end);
    // Follows the symbols just delivered through a property declaration.
    void propertySymbols();
    // Whether the words after an "on" that ends at i make an exception handler.
    bool startsHandler(std::size_t i) const;

    KeywordTable keywords_;
};

} // namespace varlo
