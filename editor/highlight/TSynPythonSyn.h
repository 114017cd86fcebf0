#pragma once

#include "editor/highlight/InterpolatedStrings.h"
#include "editor/highlight/KeywordTable.h"
#include "editor/highlight/TSynScanner.h"

namespace varlo {

// Python 3: keywords with async, await and the soft keywords match, case and type, the built-in
// functions and names, strings with every prefix (r, b, u, f and their pairs), triple-quoted
// strings over lines (a docstring when it opens a line), f-strings whose expressions read as
// code, numbers in every radix with underscores, and the characters and literals Python rejects
// marked as errors.
class TSynPythonSyn : public TSynScanner {
public:
    TSynPythonSyn();

    TSynHighlighterAttributes* const CommentAttri;
    TSynHighlighterAttributes* const IdentifierAttri;
    TSynHighlighterAttributes* const KeyAttri;
    TSynHighlighterAttributes* const NonKeyAttri;
    TSynHighlighterAttributes* const SystemAttri;
    TSynHighlighterAttributes* const NumberAttri;
    TSynHighlighterAttributes* const HexAttri;
    TSynHighlighterAttributes* const OctalAttri;
    TSynHighlighterAttributes* const FloatAttri;
    TSynHighlighterAttributes* const SpaceAttri;
    TSynHighlighterAttributes* const StringAttri;
    TSynHighlighterAttributes* const DocStringAttri;
    TSynHighlighterAttributes* const SymbolAttri;
    TSynHighlighterAttributes* const ErrorAttri;

    // 0 code; inside a triple-quoted string: bit 0 set, bit 1 the quote (0 ', 1 "),
    // bit 2 a docstring; inside a triple-quoted f-string: bit 3 set, bit 1 the quote, bits 4 to 8
    // where in it (InterpolatedStrings::packed)
    int rangeCount() const override { return 16 << InterpolatedStrings::packedBits(1); }

private:
    void lineStarted() override;
    void lineEnded() override;
    void scanToken() override;
    void scanString(std::size_t quote);
    // A token of an f-string's text or format, from run_ to end.
    void stringToken(std::size_t end);
    void continueTriple();

    KeywordTable words_;
    InterpolatedStrings strings_;
};

} // namespace varlo
