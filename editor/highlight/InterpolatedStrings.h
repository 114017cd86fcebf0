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
// Only the innermost string lives on past the end of a line (packed() and resume()); a string
// opened in an expression of another one that is still open at the line's end forgets the outer.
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
    // The width of packed().
    static constexpr int kPackedBits = 5;

    bool empty() const { return size_ == 0; }
    Part part() const { return frames_[size_ - 1].part; }
    const Form& form() const { return frames_[size_ - 1].form; }
    void clear() { size_ = 0; }

    // A string of `form` opens; its text comes next. Past the nesting limit the outermost string
    // is forgotten.
    void open(const Form& form);
    // The innermost string's part and bracket depth in kPackedBits bits, and a line that starts
    // inside such a string (any value of those bits is taken).
    int packed() const;
    void resume(const Form& form, int packed);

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
