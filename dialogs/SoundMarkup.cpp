/*
 * Writes the bgsound tag with the address or its placeholder and a loop value: -1 for endless
 * play, 0 for once, or the count; for example, Times with 3 gives 'loop=3>'.
 */
#include "dialogs/SoundMarkup.h"

#include "editor/base/Cp1251.h"

using varlo::operator""_w;

namespace {

std::string loopValue(const SoundSettings& s) {
    switch (s.repeat) {
    case SoundSettings::Repeat::Once:
        return "0";
    case SoundSettings::Repeat::Times:
        return std::to_string(s.times);
    case SoundSettings::Repeat::Forever:
        break;
    }
    return "-1";
}

} // namespace

std::string BuildSound(const SoundSettings& s) {
    std::string out = "<bgsound src=\"";
    out += s.address.empty() ? "Адрес обязателен"_w : std::string_view(s.address);
    out += "\" loop=" + loopValue(s) + '>';
    return out;
}
