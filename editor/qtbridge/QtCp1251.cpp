/*
 * Converts between QString and Windows-1251 bytes through the cp1251 tables. Decoding maps each
 * byte to one character, and the encoders share encode, which walks the text by code point and
 * lets each caller decide what becomes of a character without a byte. toBytes substitutes or drops
 * such characters, toBytesExactly rejects the whole text, and pathForDocument turns that rejection
 * into an exception.
 */
#include "editor/qtbridge/QtCp1251.h"

#include "editor/base/Cp1251.h"

#include <QList>

#include <stdexcept>

namespace varlo {

namespace {

// Calls `put` with the byte of every character the code page holds and `unheld` for the others;
// stops early when `unheld` returns false.
template <class Put, class Unheld> void encode(const QString& text, Put put, Unheld unheld) {
    // toUcs4 joins surrogate pairs, so a character outside the Basic Multilingual Plane reaches
    // fromUnicode as one code point and triggers unheld once.
    for (const char32_t cp : text.toUcs4()) {
        const int b = cp1251::fromUnicode(cp);
        if (b >= 0)
            put(static_cast<char>(b));
        else if (!unheld())
            return;
    }
}

} // namespace

QString fromBytes(std::string_view cp1251) {
    QString out;
    out.reserve(static_cast<qsizetype>(cp1251.size()));
    for (const char b : cp1251)
        out.append(QChar(cp1251::toUnicode(static_cast<unsigned char>(b))));
    return out;
}

std::string toBytes(const QString& text, Unheld unheld) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    encode(
        text, [&](char b) { out.push_back(b); },
        [&] {
            // With any other Unheld value the character is dropped without a replacement.
            if (unheld == Unheld::Question)
                out.push_back('?');
            return true;
        });
    return out;
}

std::optional<std::string> toBytesExactly(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    bool held = true;
    encode(
        text, [&](char b) { out.push_back(b); },
        [&] {
            held = false;
            return false;
        });
    if (!held)
        return std::nullopt;
    return out;
}

// A surrogate half is rejected outright, since one UTF-16 unit of a pair is not a character on its
// own.
bool heldByCodePage(QChar c) {
    return !c.isSurrogate() && cp1251::fromUnicode(c.unicode()) >= 0;
}

std::string pathForDocument(const QString& path) {
    if (auto bytes = toBytesExactly(path))
        return *std::move(bytes);
    throw std::runtime_error(
        QStringLiteral("Путь \"%1\" нельзя вставить в документ: в кодировке Windows-1251 нет "
                       "некоторых его символов")
            .arg(path)
            .toStdString());
}

} // namespace varlo
