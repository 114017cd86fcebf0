#pragma once

#include "editor/highlight/HighlighterCatalogue.h"

#include <cstddef>

namespace varlo::test {

// The highlighters' places in the catalogue, for tables of cases by language.
enum Language : std::size_t {
    kHtml,
    kCss,
    kPhp,
    kJs,
    kPascal,
    kCpp,
    kPerl,
    kJava,
    kAsm,
    kCSharp,
    kXml,
    kSql,
    kPython,
    kIni
};
static_assert(kIni + 1 == kHighlighterCount);

} // namespace varlo::test
