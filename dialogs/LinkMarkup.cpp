/*
 * Builds the link dialog's markup as one string. Each kind writes its opening tag and then a
 * shared tail: the optional title, '>' and the link text. BuildLink appends '</a>' last, so the
 * None kind yields only the closing tag.
 */
#include "dialogs/LinkMarkup.h"

#include "editor/base/Cp1251.h"

using varlo::operator""_w;

namespace {

std::string quoted(std::string_view value) {
    std::string s(1, '"');
    s += value;
    s += '"';
    return s;
}

std::string orPlaceholder(const std::string& value, std::string_view placeholder) {
    return value.empty() ? std::string(placeholder) : value;
}

} // namespace

std::string_view LinkEmailPreset() {
    return "Введите эмеил"_w;
}

std::string BuildLink(const LinkSettings& s) {
    const std::string text = orPlaceholder(s.text, "Текст ссылки"_w);
    const std::string title = s.title.empty() ? std::string() : " title=" + quoted(s.title);
    // For example, title "t" and text "Home" give the tail ' title="t">Home'.
    const std::string tail = title + '>' + text;
    std::string open;
    switch (s.kind) {
    case LinkSettings::Kind::Plain:
        open = "<a href=" + quoted(orPlaceholder(s.address, "Адрес обязателен"_w));
        if (s.newWindow)
            open += " TARGET=" + quoted("_blank");
        open += tail;
        break;
    case LinkSettings::Kind::Mail:
        // The preset left in the field counts as no address.
        if (s.email.empty() || s.email == LinkEmailPreset())
            open = "<a href=" + quoted("mailto:адресс"_w);
        else
            open = "<a href=" + quoted("mailto:" + s.email);
        open += tail;
        break;
    case LinkSettings::Kind::Anchor: {
        const std::string name = orPlaceholder(s.anchor, "name");
        open = "<a name=" + quoted(name);
        open += ">Здесь объект, любое слово</a>"_w;
        // An anchor named "top" gives '<a name="top">…</a>', a carriage return, then '<a
        // href="#top"' with the tail; the final '</a>' appended by BuildLink closes this second
        // link.
        open += "\r<a href=" + quoted('#' + name) + tail;
        break;
    }
    case LinkSettings::Kind::None:
        break;
    }
    return open + "</a>";
}
