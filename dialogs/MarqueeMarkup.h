#pragma once

// The running line that the marquee dialog inserts: '<marquee ...>text</marquee>' with a
// scrolling kind, a direction and the optional attributes that are switched on, always in the
// same order. The text is Windows-1251 and is copied between the tags as typed.

#include "editor/base/TColor.h"

#include <optional>
#include <string>

struct MarqueeSettings {
    // Default writes no attribute.
    enum class Behavior { Default, Alternate, Scroll, Slide };
    enum class Direction { Default, Down, Left, Right, Up };

    Behavior behavior = Behavior::Default;
    Direction direction = Direction::Default;
    std::optional<int> loop;         // passes
    std::optional<int> scrollAmount; // speed
    std::optional<int> height;       // per cent
    std::optional<int> width;        // per cent
    std::optional<int> hspace;       // pixels left and right
    std::optional<int> vspace;       // pixels above and below
    std::optional<varlo::TColor> background;
    std::string text;
};

std::string BuildMarquee(const MarqueeSettings& s);
