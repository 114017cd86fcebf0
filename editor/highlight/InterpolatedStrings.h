#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace varlo {

// The strings with expressions in their text that are open at a point of a line, innermost last:
// JavaScript's template literals (`a ${x} b`), C#'s interpolated strings ($"a {x} b" and their
// verbatim and raw forms) and Python's f-strings (f"a {x!r:>8} b"). The highlighter that owns
// one delivers the text, the braces around an expression and its format as string tokens through
// text() and expressionMark(), and scans the expression itself by its own rules, so that the
// expression reads as code; a string that opens inside an expression nests.
//
// The innermost strings live on past the end of a line as far as the highlighter's state has room
// for them (packed() and resume()); the outer ones beyond are forgotten.
class InterpolatedStrings {
public:
    struct Form {
        char quote = '"';
        std::uint8_t quotes = 1;      // this many quotes in a row close the string
        std::uint8_t braces = 1;      // this many "{" open an expression, as many "}" close it
        bool dollarBrace = false;     // an expression opens with "${" (JavaScript)
        bool backslashEscapes = true; // "\" keeps the next character from closing the string
        bool doubledQuotes = false;   // "" stands for a quote (C# verbatim strings)
        bool doubledBraces = false;   // "{{" and "}}" stand for braces
        bool longerRunCloses = false; // a longer run of quotes closes it too, all of it (C# raw)
        bool format = false;          // a ":" at an expression's top level starts its format
        bool conversions = false;     // so does a "!" before r, s or a (Python)
    };
    enum class Part : std::uint8_t { Text, Expression, Format };

    // The characters that a run of symbols inside an expression must leave to expressionMark.
    static constexpr std::string_view kMarks = "()[]:!";
    // The width of packed(frames): how many strings, then each one's part and bracket depth.
    static constexpr int packedBits(std::size_t frames) {
        return countBits(frames) + kFrameBits * static_cast<int>(frames);
    }

    bool empty() const { return size_ == 0; }
    Part part() const { return frames_[size_ - 1].part; }
    const Form& form() const { return frames_[size_ - 1].form; }
    void clear() { size_ = 0; }

    // A string of `form` opens; its text comes next. Past the nesting limit the outermost string
    // is forgotten.
    void open(const Form& form);
    // The innermost strings, at most `frames` of them, each with its part and bracket depth, in
    // packedBits(frames) bits; and a line that starts inside them (any value of those bits is
    // taken). Only the innermost string's form is kept: more than one frame suits a language
    // whose strings of this kind all have one form.
    int packed(std::size_t frames = 1) const;
    void resume(const Form& form, int packed, std::size_t frames = 1);

    // The string token from i in the text: through the opening of the next expression, through
    // the closing quotes, which close the string, or to the end of the line. In a format: through
    // the brace that ends the expression and the text after it. (One token where the colour
    // stays the same makes a faster scan.)
    std::size_t text(std::string_view line, std::size_t i);
    // In an expression, the token of the character at i when it nests or ends the expression (a
    // bracket, the closing brace, the start of the format); end 0 leaves the character to the
    // language. A string token is the closing brace or the format, with the text after them.
    struct Mark {
        std::size_t end = 0;
        bool string = false;
    };
    Mark expressionMark(std::string_view line, std::size_t i);

private:
    static constexpr int kFrameBits = 5; // the part in 2 bits, the depth up to 7 in 3
    static constexpr int countBits(std::size_t frames) {
        return frames <= 1 ? 0 : frames <= 2 ? 1 : frames <= 4 ? 2 : 3;
    }

    struct Frame {
        Form form;
        Part part = Part::Text;
        std::uint8_t depth = 0; // brackets opened in the expression and not closed yet
    };
    // The format from i through the brace that ends the expression, or to the end of the line.
    std::size_t format(std::string_view line, std::size_t i);

    std::array<Frame, 8> frames_{};
    std::size_t size_ = 0;
};

} // namespace varlo
