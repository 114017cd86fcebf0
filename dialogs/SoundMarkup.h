#pragma once

// The background sound tag that the music dialog inserts: '<bgsound src="..." loop=N>', without
// a closing tag. An empty address is written as a visible placeholder.

#include <string>

struct SoundSettings {
    enum class Repeat { Forever, Once, Times };

    std::string address; // Windows-1251, copied as given
    Repeat repeat = Repeat::Forever;
    int times = 1; // written only for Repeat::Times
};

std::string BuildSound(const SoundSettings& s);
