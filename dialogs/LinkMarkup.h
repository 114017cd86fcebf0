#pragma once

// The hyperlink that the link dialog inserts: a link to an address (optionally into a new
// window), a mail link, or a named anchor followed by a link that jumps to it. An empty input is
// written as a visible placeholder, so every setting gives a link. Strings are Windows-1251 bytes
// and are copied into the markup as typed, without escaping.

#include <string>
#include <string_view>

struct LinkSettings {
    // The kind whose box is checked; None writes the closing tag alone.
    enum class Kind { None, Plain, Mail, Anchor };

    Kind kind = Kind::Plain;
    std::string address;    // Plain: empty writes "Адрес обязателен"
    bool newWindow = false; // Plain only
    std::string email;      // Mail: empty or the field's preset writes "mailto:адресс"
    std::string anchor;     // Anchor: empty writes "name"
    std::string text;       // empty writes "Текст ссылки"
    std::string title;      // the tooltip; empty writes no title attribute
};

// The e-mail field's preset text, in Windows-1251.
std::string_view LinkEmailPreset();

std::string BuildLink(const LinkSettings& s);
