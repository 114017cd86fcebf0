// Constructs that span lines, for every language that has them: each case is a few lines
// scanned the way the editor does it (each from the state the line above left), and names the
// attribute of the first token of every line. The cases that do not close (another label, fewer
// quotes) matter as much as those that do.

#include "editor/highlight/HighlighterCatalogue.h"
#include "editor/highlight/TSynXMLSyn.h"
#include "tests/highlight/CatalogueLanguages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace varlo;
using namespace varlo::test;

namespace {

// One multi-line scenario: the catalogue index of the highlighter, the lines fed in order, and the
// expected display name for the first token of each line. firstTokens must have exactly as many
// entries as lines, since the whole vector is compared at once.
struct Case {
    // Becomes the gtest name of the instance, so it must be unique in the table and made of
    // letters, digits and underscores only.
    const char* name;
    // An index into the catalogue, written with the Language enumerators so a case follows the
    // catalogue's order.
    std::size_t language;
    std::vector<std::string> lines;
    std::vector<std::string> firstTokens; // display name of each line's first token
};

// The display name of the first token of each line, and the state after the last line.
std::vector<std::string> firstAttributes(TSynCustomHighlighter& hl,
                                         const std::vector<std::string>& lines, int& endState) {
    std::vector<std::string> names;
    // Only the first line starts from the highlighter's reset state; every later line inherits the
    // state the line above ended in.
    hl.resetRange();
    for (std::size_t n = 0; n < lines.size(); ++n) {
        // Hands the previous line's end state back explicitly, the way the editor restores a
        // line's stored state before scanning it, so a construct carries over only if its state
        // survives the round trip through getRange and setRange.
        if (n > 0)
            hl.setRange(endState);
        // The line index passed along with the text is simply the line's position in the case.
        hl.setLine(lines[n], static_cast<int>(n));
        // Only the first token is recorded; a line with no tokens yields "" instead of asking for
        // an attribute that does not exist.
        names.push_back(hl.getEol() ? "" : hl.getTokenAttribute()->displayName());
        // The rest of the line must still be scanned, because the end state depends on every
        // token; stopping after the first would miss a comment or string opened later on the line.
        while (!hl.getEol())
            hl.next();
        // Read after the line's last token, this is what the next iteration feeds back; after the
        // loop it is the state after the last line, returned through endState, which keeps its
        // incoming value when lines is empty.
        endState = hl.getRange();
    }
    return names;
}

// Built once, on the first call, as a function-local static and returned by reference, so the
// table is not rebuilt each time it is asked for.
const std::vector<Case>& cases() {
    // Each case pins down where one construct ends. In CppRawStringClosesOnlyWithItsDelimiter,
    // after R"x(one the line )y" still begins as String because its delimiter is y, not x, and the
    // third line also begins as String, as only )x" closes it. In PhpHeredocClosesOnlyAtItsLabel,
    // EOTX is still text, while the indented EOT closes, so that line starts with Space.
    // Conversely, CSharpRegularInterpolatedStringEndsWithItsLine expects a keyword on the second
    // line, and the Ini and Asm cases keep an open quote or bracket to its own line.
    static const std::vector<Case> c = {
        {"CssCommentThenDeclaration",
         kCss,
         {"a { /* one", "two */ color: red; }", "b"},
         {"Text", "Comment", "Text"}},
        {"CssValueGoesOnOnTheNextLine",
         kCss,
         {"p { margin:", "  10px;", "  color: red }"},
         {"Text", "Space", "Space"}},
        {"PhpDoubleStringOverLines",
         kPhp,
         {"<?php $a = \"one", "two $b\";", "echo 1;"},
         {"Symbol", "String", "Reserved Word"}},
        {"PhpHeredocClosesOnlyAtItsLabel",
         kPhp,
         {"<?php $t = <<<EOT", "EOTX is text", "  EOT;", "echo $t;"},
         {"Symbol", "String", "Space", "Reserved Word"}},
        {"PhpPageTextAfterClosingTag",
         kPhp,
         {"<?php echo 1; ?>", "<p>text</p>"},
         {"Symbol", "Identifier"}},
        {"JsTemplateOverLinesWithItsExpression",
         kJs,
         {"let s = `a ${x", "+ 1} b", "c`; let"},
         {"Reserved Word", "Symbol", "String"}},
        {"JsTemplateExpressionKeepsItsBracesOverLines",
         kJs,
         {"s = `${items.map(x => {", "return x;", "})} done`;", "let"},
         {"Identifier", "Reserved Word", "Symbol", "Reserved Word"}},
        {"JsTemplateInsideATemplateOverLines",
         kJs,
         {"html = `<ul>${items.map(i => `", "  <li>${i}</li>`).join('')}</ul>`;", "let"},
         {"Identifier", "String", "Reserved Word"}},
        {"JsBlockComment", kJs, {"/* a", "b */ var"}, {"Comment", "Comment"}},
        {"PascalBraceCommentDoesNotEndAtStarParen",
         kPascal,
         {"{ one *)", "two } begin"},
         {"Comment", "Comment"}},
        {"PascalDirectiveOverLines",
         kPascal,
         {"{$IFDEF", "DEBUG}", "x"},
         {"Preprocessor", "Preprocessor", "Identifier"}},
        {"PascalAsmBlockEndsAtEnd",
         kPascal,
         {"asm", "mov eax, 1", "end;", "x"},
         {"Reserved Word", "Assembler", "Reserved Word", "Identifier"}},
        {"PascalPropertyDeclarationOverLines",
         kPascal,
         {"property Count: Integer { counted }", "read FCount", "default 3;", "Write(Count);"},
         {"Reserved Word", "Reserved Word", "Reserved Word", "Identifier"}},
        {"PascalArrayPropertyParametersOverLines",
         kPascal,
         {"property Cells[Col: Integer;", "Index: Integer]: string", "read GetCell;", "default;",
          "read(F);"},
         {"Reserved Word", "Identifier", "Reserved Word", "Reserved Word", "Identifier"}},
        {"PascalHandlersAfterExcept",
         kPascal,
         {"except", "on E: EConvertError do X := 0;", "on Exception do raise;", "On := True;"},
         {"Reserved Word", "Reserved Word", "Reserved Word", "Identifier"}},
        {"CppDirectiveContinuedByBackslash",
         kCpp,
         {"#define A \\", "  1 + 2", "int x;"},
         {"Preprocessor", "Preprocessor", "Reserved Word"}},
        {"CppRawStringClosesOnlyWithItsDelimiter",
         kCpp,
         {"auto s = R\"x(one", ")y\" still", ")x\"; int"},
         {"Reserved Word", "String", "String"}},
        {"CppStringContinuedByBackslash",
         kCpp,
         {"const char* s = \"a\\", "b\"; int"},
         {"Reserved Word", "String"}},
        {"CppAsmKeywordThenBraceOnTheNextLine",
         kCpp,
         {"__asm", "{", "  mov eax, 1", "}", "x"},
         {"Reserved Word", "Symbol", "Space", "Symbol", "Identifier"}},
        {"PerlPodBlock",
         kPerl,
         {"=pod", "text", "=cut", "my $x;"},
         {"Comment", "Comment", "Comment", "Reserved Word"}},
        {"PerlHeredocClosesOnlyAtItsLabel",
         kPerl,
         {"print <<END;", "ENDX", "END", "my"},
         {"Reserved Word", "String", "Identifier", "Reserved Word"}},
        {"PerlIndentedHeredoc",
         kPerl,
         {"my $t = <<~EOT;", "  body", "  EOT", "1"},
         {"Reserved Word", "String", "Identifier", "Number"}},
        {"PerlQwListOverLines",
         kPerl,
         {"my @a = qw(", "  one two", ");"},
         {"Reserved Word", "String", "String"}},
        {"JavaDocCommentApartFromBlockComment",
         kJava,
         {"/** doc", "*/ /* c", "*/ int"},
         {"Documentation", "Documentation", "Comment"}},
        {"JavaTextBlock",
         kJava,
         {"String s = \"\"\"", "  text \\\"\"\" still", "  \"\"\";"},
         {"Identifier", "String", "String"}},
        {"CSharpVerbatimStringWithDoubledQuotes",
         kCSharp,
         {"var s = @\"one", "\"\"two\"\"\";"},
         {"Reserved Word", "String"}},
        {"CSharpRawStringNeedsAsManyQuotes",
         kCSharp,
         {"var s = \"\"\"\"", "  \"\"\" still", "  \"\"\"\"; var"},
         {"Reserved Word", "String", "String"}},
        {"CSharpInterpolatedVerbatimStringOverLines",
         kCSharp,
         {"var s = $@\"one {a}", "{b} two \"\" {{", "\"; var", "var"},
         {"Reserved Word", "String", "String", "Reserved Word"}},
        {"CSharpInterpolationExpressionOverLinesKeepsItsBrackets",
         kCSharp,
         {"var n = $@\"{new[] {", "1 }.Length", "+ 1} text", "\"; var"},
         {"Reserved Word", "Number", "Symbol", "String"}},
        {"CSharpCommentInsideAnInterpolationOverLines",
         kCSharp,
         {"var s = $@\"{a /* c", "d */ + b} t", "\"; var", "var"},
         {"Reserved Word", "Comment", "String", "Reserved Word"}},
        {"CSharpRawInterpolatedStringOverLines",
         kCSharp,
         {"var j = $$\"\"\"", "{\"a\": {{v}}}", "\"\" still", "\"\"\"; var", "var"},
         {"Reserved Word", "String", "String", "String", "Reserved Word"}},
        {"CSharpRegularInterpolatedStringEndsWithItsLine",
         kCSharp,
         {"var s = $\"{a", "var"},
         {"Reserved Word", "Reserved Word"}},
        {"XmlCommentCDataAndDoctypeSubset",
         kXml,
         {"<!-- a", "b --><![CDATA[x", "]]><!DOCTYPE d [", "<!ENTITY e \"v\">", "]><r/>"},
         {"Comment", "Comment", "CDATA Section", "DOCTYPE Section", "DOCTYPE Section"}},
        {"XmlAttributeValueOverLines",
         kXml,
         {"<a href=\"one", "two\" id='x'>text"},
         {"Symbol", "Attribute Value"}},
        {"SqlStringAndQuotedNameOverLines",
         kSql,
         {"select 'a", "b', \"c", "d\" from t"},
         {"Reserved Word", "String", "Delimited Identifier"}},
        {"SqlConditionalComment",
         kSql,
         {"/*!40101 set", "names */ select"},
         {"Conditional Comment", "Conditional Comment"}},
        {"PythonDocstringAndString",
         kPython,
         {"    '''doc", "'''", "x = \"\"\"a", "b\"\"\""},
         {"Space", "Documentation", "Identifier", "String"}},
        {"PythonOtherQuotesDoNotClose",
         kPython,
         {"s = '''a", "\"\"\" still", "'''"},
         {"Identifier", "String", "String"}},
        {"PythonTripleQuotedFStringOverLines",
         kPython,
         {"q = f\"\"\"SELECT {", "cols} FROM {fn(", "t)} '''", "\"\"\"", "x = 1"},
         {"Identifier", "Identifier", "Identifier", "String", "Identifier"}},
        {"IniLinesStandAlone", kIni, {"[s", "key=\"open", "k=1"}, {"Symbol", "Key", "Key"}},
        {"AsmLinesStandAlone", kAsm, {"db 'open", "mov ax, 1"}, {"Reserved Word", "Reserved Word"}},
        {"HtmlCommentStillWorks", kHtml, {"<!-- a", "b -->"}, {"Comment", "Comment"}},
    };
    return c;
}

// A parameterised fixture with nothing of its own; each Case of the table becomes one test
// instance.
class MultiLine : public ::testing::TestWithParam<Case> {};

TEST_P(MultiLine, EachLineStartsInTheRightPlace) {
    const Case& c = GetParam();
    // The highlighter comes from the catalogue by index, so each instance gets its own and no
    // state passes between cases.
    const auto hl = createConfiguredHighlighter(c.language);
    // Set to 0 only to have a defined value; firstAttributes overwrites it after every line.
    int endState = 0;
    EXPECT_EQ(firstAttributes(*hl, c.lines, endState), c.firstTokens);
    // Whatever construct is left open, the final state must lie in [0, rangeCount()), the range
    // the highlighter itself reports.
    EXPECT_GE(endState, 0);
    EXPECT_LT(endState, hl->rangeCount());
}

// Registers every case of the table under the Languages prefix; the name generator replaces
// gtest's numeric suffix with the case name, so a failure points straight at its row.
INSTANTIATE_TEST_SUITE_P(Languages, MultiLine, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

// With braces parsed, "{" and "}" in text and values are symbols of their own (the expressions
// of XSLT attribute value templates stand out); the main window's XML highlighter leaves them to
// the text.
TEST(TSynXMLSyn, WantBracesParsedDecidesWhetherBracesAreSymbols) {
    // Tokenises one line from the reset state into "DisplayName:text" pairs, so both the attribute
    // and the exact split of each token are compared.
    auto tokens = [](TSynXMLSyn& hl, std::string_view line) {
        std::vector<std::string> out;
        hl.resetRange();
        hl.setLine(line, 0);
        for (; !hl.getEol(); hl.next())
            out.push_back(hl.getTokenAttribute()->displayName() + ":" + std::string(hl.getToken()));
        return out;
    };
    // Default-constructed, this highlighter parses braces: as the expected list shows, the value
    // "{x}" splits into its opening quote, {, x, } and closing quote, and the text t{y} into t, {,
    // y and }.
    TSynXMLSyn parsed;
    EXPECT_EQ(tokens(parsed, "<a b=\"{x}\">t{y}</a>"),
              (std::vector<std::string>{
                  "Symbol:<", "Element Name:a", "Whitespace: ", "Attribute Name:b",
                  "Symbol:=", "Attribute Value:\"", "Symbol:{", "Attribute Value:x", "Symbol:}",
                  "Attribute Value:\"", "Symbol:>", "Text:t", "Symbol:{", "Text:y", "Symbol:}",
                  "Symbol:</", "Element Name:a", "Symbol:>"}));
    TSynXMLSyn plain;
    // With the program's settings applied, "{x}" stays one Attribute Value token, quotes included,
    // and t{y} one Text token; the tags around them tokenise the same in both runs.
    TSynXMLSyn::applyProgramSettings(plain);
    // Only the braces' tokens differ from the first expectation: eighteen tokens become eleven.
    EXPECT_EQ(
        tokens(plain, "<a b=\"{x}\">t{y}</a>"),
        (std::vector<std::string>{"Symbol:<", "Element Name:a", "Whitespace: ", "Attribute Name:b",
                                  "Symbol:=", "Attribute Value:\"{x}\"", "Symbol:>", "Text:t{y}",
                                  "Symbol:</", "Element Name:a", "Symbol:>"}));
}

} // namespace
