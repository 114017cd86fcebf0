#pragma once

#include "editor/highlight/InterpolatedStrings.h"
#include "editor/highlight/KeywordTable.h"
#include "editor/highlight/TSynScanner.h"

namespace varlo {

// C# up to version 12: records, init, required, pattern words, verbatim strings, raw string
// literals over lines, interpolated strings of every form with their expressions read as code,
// preprocessor lines (#region, #if), numbers with separators.
class TSynCSSyn : public TSynScanner, public TSynScanner::CFamilyKinds {
public:
    TSynCSSyn();

    // bits 0 to 1: 0 code, 1 block comment, 2 verbatim string, 3 raw string literal, with the
    // number of its quotes in bits 2 to 7. In code or a comment, bits 8 to 9: inside an
    // interpolated string that goes on over lines, 1 verbatim, 2 raw (its quotes in bits 2 to 7,
    // its dollars less one in bits 10 to 11); bits 12 to 16 where in it
    // (InterpolatedStrings::packed).
    int rangeCount() const override { return 1 << (12 + InterpolatedStrings::packedBits(1)); }

private:
    void lineStarted() override;
    void lineEnded() override;
    void scanToken() override;
    void scanString(std::size_t quote);

    KeywordTable keywords_;
    InterpolatedStrings strings_;
};

} // namespace varlo
