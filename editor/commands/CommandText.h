#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

// Small text helpers shared by the command files (a namespace of their own: the highlighters
// have an isBlank of another meaning).

namespace varlo::commandText {

inline bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

inline std::string spaces(int n) {
    return std::string(static_cast<std::size_t>(std::max(0, n)), ' ');
}

} // namespace varlo::commandText
