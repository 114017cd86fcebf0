/*
 * Assembles the marquee tag by appending attributes to '<marquee' in a fixed order, then the text
 * and the closing tag; optional values that are unset add nothing.
 */
#include "dialogs/MarqueeMarkup.h"

#include "editing/Vspom.h"

#include <string_view>

namespace {

// Both tables are indexed by the enum's integer value, so entry 0 (Default) is empty and each
// table must keep one entry per enumerator in declaration order; for example, Direction::Left is
// index 2.
constexpr std::string_view kBehavior[] = {"", " Behavior=\"Alternate\"", " Behavior=\"Scroll\"",
                                          " Behavior=\"Slide\""};
constexpr std::string_view kDirection[] = {"", " Direction=\"Down\"", " Direction=\"Left\"",
                                           " Direction=\"Right\"", " Direction=\"Up\""};

// Writes name="value" followed by the unit; for example, height 50 with unit "%" gives '
// height="50%"'.
void attribute(std::string& out, std::string_view name, const std::optional<int>& value,
               std::string_view unit = {}) {
    if (!value)
        return;
    out += name;
    out += "=\"";
    out += std::to_string(*value);
    out += unit;
    out += '"';
}

} // namespace

std::string BuildMarquee(const MarqueeSettings& s) {
    std::string out = "<marquee";
    out += kBehavior[static_cast<int>(s.behavior)];
    out += kDirection[static_cast<int>(s.direction)];
    attribute(out, " loop", s.loop);
    attribute(out, " scrollamount", s.scrollAmount);
    attribute(out, " height", s.height, "%");
    attribute(out, " width", s.width, "%");
    attribute(out, " hspace", s.hspace);
    attribute(out, " vspace", s.vspace);
    if (s.background)
        out += " bgcolor=\"" + Vspom::ColorToHtml(*s.background) + '"';
    out += '>';
    out += s.text;
    out += "</marquee>";
    return out;
}
