#pragma once

#include "editor/highlight/InterpolatedStrings.h"
#include "editor/highlight/KeywordTable.h"
#include "editor/highlight/TSynScanner.h"

namespace varlo {

// JavaScript as browsers run it today: let, const, class, async functions, template literals
// over several lines with their ${...} parts, regular expression literals, BigInt and separated
// numbers, and the on... event handler names of the page's objects.
class TSynJScriptSyn : public TSynScanner {
public:
    TSynJScriptSyn();

    TSynHighlighterAttributes* const CommentAttri;
    TSynHighlighterAttributes* const IdentifierAttri;
    TSynHighlighterAttributes* const KeyAttri;
    TSynHighlighterAttributes* const NonReservedKeyAttri;
    TSynHighlighterAttributes* const EventAttri;
    TSynHighlighterAttributes* const NumberAttri;
    TSynHighlighterAttributes* const SpaceAttri;
    TSynHighlighterAttributes* const StringAttri;
    TSynHighlighterAttributes* const SymbolAttri;

    // Templates nested in the ${...} of others that go on over lines with them
    // (html = `<ul>${items.map(i => `<li>...`)}</ul>`), counted from the innermost.
    static constexpr std::size_t kTemplatesCarried = 4;

    // bit 0: inside a block comment; bit 1: inside a template literal, bits 2 on where in it and
    // in the templates around it (InterpolatedStrings::packed)
    int rangeCount() const override {
        return 4 << InterpolatedStrings::packedBits(kTemplatesCarried);
    }

private:
    void lineStarted() override;
    void lineEnded() override;
    void scanToken() override;
    void scanRegex();

    KeywordTable words_;
    InterpolatedStrings templates_;
    bool regexAllowed_ = true; // a "/" here starts a regular expression, not a division
    // A "/" at or after this column has no closing "/" left on the line, so it divides; this
    // keeps a line full of slashes from being searched again for each of them.
    std::size_t noRegexFrom_ = 0;
};

} // namespace varlo
