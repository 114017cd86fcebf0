/*
 * Tracks the interpolated strings open while a highlighter scans a line, as a stack of up to eight
 * frames. Each frame holds the string's form, the part being scanned (text, expression or format)
 * and the bracket depth inside the expression. text(), expressionMark() and format() return token
 * ends and move the innermost frame between parts; text() and format() call each other, so one
 * token can run from the end of an expression through the text that follows. packed() and resume()
 * fold the innermost frames into an int so that a later line can start inside them.
 */
#include "editor/highlight/InterpolatedStrings.h"

#include <algorithm>

namespace varlo {

namespace {

std::size_t runOf(std::string_view line, std::size_t i, char c) {
    std::size_t n = 0;
    while (i + n < line.size() && line[i + n] == c)
        ++n;
    return n;
}

} // namespace

void InterpolatedStrings::open(const Form& form) {
    // When all eight frames are in use, frame 0 (the outermost string) is dropped, and the others
    // shift down one place.
    if (size_ == frames_.size()) {
        std::move(frames_.begin() + 1, frames_.end(), frames_.begin());
        --size_;
    }
    frames_[size_++] = Frame{form, Part::Text, 0};
}

int InterpolatedStrings::packed(std::size_t frames) const {
    const std::size_t count = std::min(size_, frames);
    // The low countBits(frames) bits hold the count less one. For frames=2, one string in
    // Expression at depth 3 packs as 0 | ((1 | 3<<2) << 1) = 26.
    int bits = static_cast<int>(count - 1);
    int shift = countBits(frames);
    for (std::size_t k = 0; k < count; ++k, shift += kFrameBits) {
        const Frame& f = frames_[size_ - 1 - k]; // the innermost first
        bits |= (static_cast<int>(f.part) | (std::min<int>(f.depth, 7) << 2)) << shift;
    }
    return bits;
}

void InterpolatedStrings::resume(const Form& form, int packed, std::size_t frames) {
    frames = std::min(frames, frames_.size());
    const int countMask = (1 << countBits(frames)) - 1;
    // With frames=2, 26 gives (26 & 1) + 1 = 1 string, then bits 13 give part 1 (Expression) and
    // depth 3.
    size_ = std::min(static_cast<std::size_t>(packed & countMask) + 1, frames);
    int shift = countBits(frames);
    for (std::size_t k = 0; k < size_; ++k, shift += kFrameBits) {
        const int bits = packed >> shift;
        const int part = bits & 3;
        // The part field has a fourth value, 3, which does not name a part and is read as Text, so
        // any packed value resumes to a valid state.
        frames_[size_ - 1 - k] = Frame{form, part <= 2 ? static_cast<Part>(part) : Part::Text,
                                       static_cast<std::uint8_t>((bits >> 2) & 7)};
    }
}

std::size_t InterpolatedStrings::text(std::string_view line, std::size_t i) {
    Frame& f = frames_[size_ - 1];
    if (f.part == Part::Format)
        return format(line, i);
    const Form& form = f.form;
    while (i < line.size()) {
        const char c = line[i];
        if (c == '\\' && form.backslashEscapes) {
            // A backslash escapes a quote or itself; "\{" still opens an expression.
            i += (i + 1 < line.size() && line[i + 1] == '{') ? 1u : 2u;
            continue;
        }
        if (c == form.quote) {
            const std::size_t n = runOf(line, i, c);
            // In a single-quote form with doubled quotes, each pair of quotes is one literal
            // quote, consumed two at a time.
            if (form.quotes == 1 && form.doubledQuotes && n >= 2) {
                i += 2;
                continue;
            }
            // A run shorter than the closing length is text; with quotes=3, a run of two quotes
            // stays inside the string.
            if (n >= form.quotes) {
                --size_;
                return i + (form.longerRunCloses ? n : form.quotes);
            }
            i += n;
            continue;
        }
        std::size_t opener = line.size();
        std::size_t length = 0;
        if (form.dollarBrace) {
            if (c == '$' && i + 1 < line.size() && line[i + 1] == '{') {
                opener = i;
                length = 2;
            }
        } else if (c == '{') {
            const std::size_t n = runOf(line, i, '{');
            if (form.doubledBraces && n >= 2) {
                i += 2;
                continue;
            }
            if (n < form.braces) {
                i += n;
                continue;
            }
            // In a raw string opened by $$, "{{{x}}" is a brace of text, then the expression.
            opener = form.doubledBraces ? i : i + n - form.braces;
            length = form.doubledBraces ? 1 : form.braces;
        }
        if (length == 0) {
            ++i;
            continue;
        }
        // The returned token ends after the opener, so the braces take the string's colour and the
        // expression begins at depth 0.
        f.part = Part::Expression;
        f.depth = 0;
        return opener + length;
    }
    return line.size();
}

InterpolatedStrings::Mark InterpolatedStrings::expressionMark(std::string_view line,
                                                              std::size_t i) {
    Frame& f = frames_[size_ - 1];
    const char next = i + 1 < line.size() ? line[i + 1] : '\0';
    switch (line[i]) {
    case '(':
    case '[':
    case '{':
        // The depth is capped at 255 to fit in the uint8_t; packed() keeps only up to 7.
        if (f.depth < 255)
            ++f.depth;
        return {i + 1, false};
    case ')':
    case ']':
        if (f.depth > 0)
            --f.depth;
        return {i + 1, false};
    case '}':
        if (f.depth > 0) {
            --f.depth;
            return {i + 1, false};
        }
        // At depth 0, a run of "}" shorter than `braces` (a single "}" in a string opened by $$)
        // is an ordinary character of the expression.
        if (runOf(line, i, '}') < f.form.braces)
            return {i + 1, false};
        f.part = Part::Text;
        // The closing braces and the text after them form one string token, and text() may close
        // the string or open the next expression in it.
        return {text(line, i + f.form.braces), true};
    case ':':
        // An end of 0 hands the character back to the language's scanner; this applies to a ":"
        // inside brackets or a form without format specifiers.
        if (!f.form.format || f.depth > 0)
            return {};
        if (next == ':')
            return {i + 2, false}; // global::System is a name
        return {format(line, i), true};
    case '!':
        if (!f.form.conversions || f.depth > 0 || next == '=')
            return {};
        return {format(line, i), true};
    default:
        return {};
    }
}

std::size_t InterpolatedStrings::format(std::string_view line, std::size_t i) {
    Frame& f = frames_[size_ - 1];
    f.part = Part::Format;
    std::size_t nested = 0; // Python's fields inside a format: {value:>{width}}
    // The part stays Format if the line ends first, so the next line resumes inside the format.
    for (; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '{') {
            ++nested;
        } else if (c == '}') {
            // A "}" closes a nested field first; only a run of `braces` braces at no nesting ends
            // the expression.
            if (nested > 0) {
                --nested;
            } else if (runOf(line, i, '}') >= f.form.braces) {
                f.part = Part::Text;
                return text(line, i + f.form.braces);
            }
        }
    }
    return line.size();
}

} // namespace varlo
