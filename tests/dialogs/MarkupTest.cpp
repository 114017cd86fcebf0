/*
 * Tests the pure text builders for table, font, list, select, link, background-sound and marquee
 * markup by comparing their output with expected Windows-1251 strings. Most builders run through
 * parameterised GoogleTest suites: a factory function or an inline Values list yields named cases
 * of settings plus expected text, and each case's name becomes its test name. The lines helper
 * builds multi-line expectations with the same bare CR separator the builders use. Separate plain
 * tests check upper bounds, such as a 25 by 25 table, 50 list items and 50 select rows, by
 * counting patterns with count instead of spelling out the whole text.
 */
#include "WorkedExamples.h"

#include "dialogs/FontMarkup.h"
#include "dialogs/LinkMarkup.h"
#include "dialogs/ListMarkup.h"
#include "dialogs/MarqueeMarkup.h"
#include "dialogs/SelectMarkup.h"
#include "dialogs/SoundMarkup.h"
#include "dialogs/TableMarkup.h"
#include "editor/base/Cp1251.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using varlo::operator""_w;
using varlo::rgb;

namespace {

// The expected texts are written in UTF-8 for reading; the builders produce Windows-1251.
std::string lines(const std::vector<std::string_view>& l) {
    std::string out;
    // A CR goes only between lines and never after the last, so {"a", "b"} becomes "a\rb". The
    // joined text then goes through w, so Cyrillic expectations compare byte for byte with the
    // builder output.
    for (std::size_t i = 0; i < l.size(); ++i) {
        if (i)
            out += '\r';
        out += l[i];
    }
    return w(out);
}

std::size_t count(const std::string& s, std::string_view what) {
    std::size_t n = 0;
    // Each search restarts at at + 1 rather than after the whole match, so overlapping occurrences
    // count: "aaa" holds "aa" twice.
    for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1))
        ++n;
    return n;
}

// One named case for the table suite. The name is used as the GoogleTest case name, so it must be
// unique and made only of letters, digits and underscores.
struct TableCase {
    const char* name;
    TableSettings settings;
    std::string expected;
};

// Attributes keep a fixed relative order: border, bgcolor, bordercolor, cellspacing, cellpadding,
// align, title. Unset ones are left out, so default settings give a single cell with only
// border="1".
std::vector<TableCase> tableCases() {
    std::vector<TableCase> cases;
    cases.push_back({"OneByOneDefault",
                     {},
                     lines({"<table border=\"1\">", "  <TR>", "     <TD>Яч. ст.1, ряд1</TD>",
                            "  </TR>", "</table>"})});
    // The header row closes with "  </TR>  <TR>" on one line. The first data row therefore has no
    // line break before its opening tag, unlike the later rows.
    cases.push_back({"WorkedExample", workedTableExample(),
                     lines({"<table border=\"1\" bgcolor=\"#FFFFFF\" cellspacing=\"0\" "
                            "cellpadding=\"5\" align=\"center\">",
                            "<caption>Заголовок таблицы</caption>", "  <TR>",
                            "     <TH>Заг. ст. 1</TH><TH>Заг. ст. 2</TH>", "  </TR>  <TR>",
                            "     <TD>Яч. ст.1, ряд1</TD>", "     <TD>Яч. ст.2, ряд1</TD>",
                            "  </TR>", "  <TR>", "     <TD>Яч. ст.1, ряд2</TD>",
                            "     <TD>Яч. ст.2, ряд2</TD>", "  </TR>", "</table>"})});
    // With defaultCells turned off, cellspacing and cellpadding both appear, here 3 and 0. The
    // OneByOneDefault and EmptyCaption cases print neither. A zero border is still printed as
    // border="0".
    TableSettings both;
    both.border = 0;
    both.background = rgb(0x80, 0, 0);
    both.lineColor = rgb(0, 0, 0xFF);
    both.defaultCells = false;
    both.spacing = 3;
    both.position = TableSettings::Position::Right;
    cases.push_back({"BothColoursBeforeCellsBorderZero", both,
                     lines({"<table border=\"0\" bgcolor=\"#800000\" bordercolor=\"#0000FF\" "
                            "cellspacing=\"3\" cellpadding=\"0\" align=\"right\">",
                            "  <TR>", "     <TD>Яч. ст.1, ряд1</TD>", "  </TR>", "</table>"})});
    // A caption set to an empty string still emits an empty caption element. Default settings emit
    // no caption at all.
    TableSettings emptyCaption;
    emptyCaption.caption = std::string();
    emptyCaption.position = TableSettings::Position::Left;
    cases.push_back({"EmptyCaption", emptyCaption,
                     lines({"<table border=\"1\" align=\"left\">", "<caption></caption>", "  <TR>",
                            "     <TD>Яч. ст.1, ряд1</TD>", "  </TR>", "</table>"})});
    // A double quote typed in the tooltip goes into the title attribute unchanged, as the expected
    // text shows.
    TableSettings quote;
    quote.title = w("Цены \"до\" скидки");
    quote.lineColor = rgb(0, 0x80, 0);
    cases.push_back({"TooltipWithQuoteAsTyped", quote,
                     lines({"<table border=\"1\" bordercolor=\"#008000\" title=\"Цены \"до\" "
                            "скидки\">",
                            "  <TR>", "     <TD>Яч. ст.1, ряд1</TD>", "  </TR>", "</table>"})});
    return cases;
}

class TableMarkupTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(TableMarkupTest, BuildsTheTableText) {
    EXPECT_EQ(BuildTable(GetParam().settings), GetParam().expected);
}

// The lambda names each instantiated case after its name field instead of its index.
INSTANTIATE_TEST_SUITE_P(Cases, TableMarkupTest, ::testing::ValuesIn(tableCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// With 25 columns, 25 rows and headers, the table has 625 data cells and 25 header cells. It also
// has 26 "  <TR>" openings followed by a CR: one for the header row and 25 for the data rows,
// including the one that shares a line with the header's closing. The text must contain no LF and
// must end at the final '>' with no trailing separator.
TEST(TableMarkup, LargestTableHasEveryCellOnItsOwnLine) {
    TableSettings s;
    s.columns = 25;
    s.rows = 25;
    s.columnHeaders = true;
    const std::string t = BuildTable(s);
    EXPECT_EQ(count(t, "<TD>"), 625u);
    EXPECT_EQ(count(t, "<TH>"), 25u);
    EXPECT_EQ(count(t, "  <TR>\r"), 26u);
    EXPECT_NE(t.find(w("<TD>Яч. ст.25, ряд25</TD>\r  </TR>\r</table>")), std::string::npos);
    EXPECT_EQ(t.find('\n'), std::string::npos);
    EXPECT_EQ(t.back(), '>');
}

struct FontCase {
    const char* name;
    FontSettings settings;
    std::string expected;
};

class FontMarkupTest : public ::testing::TestWithParam<FontCase> {};

TEST_P(FontMarkupTest, BuildsTheElement) {
    EXPECT_EQ(BuildFont(GetParam().settings), GetParam().expected);
}

// Each of face, size and colour may be given or left unset. An empty face string counts as set, so
// it is still printed.
FontSettings font(std::optional<std::string> face, std::optional<int> size,
                  std::optional<varlo::TColor> color) {
    FontSettings s;
    s.face = std::move(face);
    s.size = size;
    s.color = color;
    return s;
}

// Only set attributes appear, always in the order face, size, color. Colours print as #RRGGBB in
// uppercase hex, so rgb(0x12, 0xAB, 0x0C) gives #12AB0C. Default settings give an empty element
// with no attributes.
std::vector<FontCase> fontCases() {
    return {
        {"Bare", {}, "<font></font>"},
        {"WorkedExample", font("Arial", 3, rgb(0xFF, 0, 0)),
         "<font face=\"Arial\" size=\"3\" color=\"#FF0000\"></font>"},
        {"EmptyFace", font("", {}, {}), "<font face=\"\"></font>"},
        {"ColourAlone", font({}, {}, rgb(0xFF, 0xFF, 0xFF)), "<font color=\"#FFFFFF\"></font>"},
        {"SizeAndColourKeepTheirOrder", font({}, 7, rgb(0x12, 0xAB, 0x0C)),
         "<font size=\"7\" color=\"#12AB0C\"></font>"},
    };
}

INSTANTIATE_TEST_SUITE_P(Cases, FontMarkupTest, ::testing::ValuesIn(fontCases()),
                         [](const auto& info) { return std::string(info.param.name); });

struct ListCase {
    const char* name;
    ListSettings settings;
    std::string expected;
};

class ListMarkupTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListMarkupTest, BuildsTheList) {
    EXPECT_EQ(BuildList(GetParam().settings), GetParam().expected);
}

// The braces give, in order, the ordered-list flag, the marker index, the item count and the
// tooltip. The title attribute is printed even when empty. The last case asks for bullet marker 3,
// but the bullet table has only indices 0 to 2, so it falls back to disc at index 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListMarkupTest,
    ::testing::Values(
        ListCase{"Default", {}, lines({"<OL type=1 title=\"\">", "  <LI>вашь текст", "</OL>"})},
        ListCase{"BulletsWithTooltip",
                 {false, 2, 3, w("Меню")},
                 lines({"<UL type=square title=\"Меню\">", "  <LI>вашь текст", "  <LI>вашь текст",
                        "  <LI>вашь текст", "</UL>"})},
        ListCase{
            "RomanTwoItems",
            {true, 1, 2, ""},
            lines({"<OL type=I title=\"\">", "  <LI>вашь текст", "  <LI>вашь текст", "</OL>"})},
        ListCase{"LowerLetters",
                 {true, 3, 1, ""},
                 lines({"<OL type=a title=\"\">", "  <LI>вашь текст", "</OL>"})},
        ListCase{"MarkerOutsideItsKindFallsBackToTheFirst",
                 {false, 3, 1, ""},
                 lines({"<UL type=disc title=\"\">", "  <LI>вашь текст", "</UL>"})}),
    [](const auto& info) { return std::string(info.param.name); });

// The ordered marker table holds 1, I, A and a, matching the Default, RomanTwoItems and
// LowerLetters cases. The bullet table holds three entries. Every item follows a CR, so counting
// the pattern with its leading CR counts each of the 50 items exactly once.
TEST(ListMarkup, FiftyItemsAndTheMarkerTables) {
    const std::string l = BuildList({true, 0, 50, ""});
    EXPECT_EQ(count(l, w("\r  <LI>вашь текст")), 50u);
    ASSERT_EQ(ListMarkers(true).size(), 4u);
    ASSERT_EQ(ListMarkers(false).size(), 3u);
    EXPECT_EQ(ListMarkers(true)[2].type, "A");
    EXPECT_EQ(ListMarkers(false)[1].type, "circle");
}

TEST(SelectMarkup, DropDownScrollingAndFiftyRows) {
    // In both calls, size and the number of options equal the second field whatever the first
    // holds.
    EXPECT_EQ(BuildSelect({true, 1}), lines({"<select size=1>", "  <option>Строка", "</select>"}));
    EXPECT_EQ(BuildSelect({false, 3}),
              lines({"<select size=3>", "  <option>Строка", "  <option>Строка", "  <option>Строка",
                     "</select>"}));
    const std::string fifty = BuildSelect({true, 50});
    EXPECT_EQ(count(fifty, w("\r  <option>Строка")), 50u);
    EXPECT_EQ(fifty.find(w("Строка1")), std::string::npos); // options are not numbered
}

// --- Link

struct LinkCase {
    const char* name;
    LinkSettings settings;
    std::string expected;
};

LinkSettings link(LinkSettings::Kind kind) {
    LinkSettings s;
    s.kind = kind;
    return s;
}

// When address or text is empty, placeholders fill the href and the link text. TARGET and then
// title follow href, and each appears only when set.
std::vector<LinkCase> linkCases() {
    using K = LinkSettings::Kind;
    std::vector<LinkCase> cases;
    cases.push_back({"RightAfterOpening", {}, w("<a href=\"Адрес обязателен\">Текст ссылки</a>")});
    LinkSettings blank = link(K::Plain);
    blank.address = "index.html";
    blank.newWindow = true;
    blank.text = w("Главная");
    blank.title = w("Начало");
    cases.push_back({"NewWindowWithTooltip", blank,
                     w("<a href=\"index.html\" TARGET=\"_blank\" title=\"Начало\">Главная</a>")});
    LinkSettings placeholders = link(K::Plain);
    placeholders.newWindow = true;
    cases.push_back({"NewWindowWithPlaceholders", placeholders,
                     w("<a href=\"Адрес обязателен\" TARGET=\"_blank\">Текст ссылки</a>")});
    LinkSettings path = link(K::Plain);
    path.address = "/home/ann/site/a b.html";
    path.text = "<b>go</b>";
    cases.push_back(
        {"AddressAndTextAsTyped", path, "<a href=\"/home/ann/site/a b.html\"><b>go</b></a>"});

    LinkSettings preset = link(K::Mail);
    preset.email = std::string(LinkEmailPreset());
    // An email left at the preset prompt gives the same mailto placeholder as an empty one.
    cases.push_back({"MailPresetLeft", preset, w("<a href=\"mailto:адресс\">Текст ссылки</a>")});
    cases.push_back({"MailEmpty", link(K::Mail), w("<a href=\"mailto:адресс\">Текст ссылки</a>")});
    LinkSettings mail = link(K::Mail);
    mail.email = "abc";
    cases.push_back({"MailTyped", mail, w("<a href=\"mailto:abc\">Текст ссылки</a>")});
    // Email addresses keep apostrophes, hyphens, dots and underscores unchanged in the mailto
    // href.
    LinkSettings mailAll = link(K::Mail);
    mailAll.email = "o'neil-1.x@mail_box.ru";
    mailAll.address = "ignored.html";
    mailAll.newWindow = true; // applies to plain links only
    mailAll.text = w("Пишите");
    mailAll.title = w("Почта");
    cases.push_back({"MailIgnoresAddressAndNewWindow", mailAll,
                     w("<a href=\"mailto:o'neil-1.x@mail_box.ru\" title=\"Почта\">Пишите</a>")});

    // The anchor kind yields two CR-joined lines: the named target with filler text, then the link
    // pointing at it. With no anchor given, the name defaults to "name".
    cases.push_back({"AnchorWithoutName", link(K::Anchor),
                     lines({"<a name=\"name\">Здесь объект, любое слово</a>",
                            "<a href=\"#name\">Текст ссылки</a>"})});
    LinkSettings top = link(K::Anchor);
    top.anchor = "top";
    top.title = w("Наверх");
    cases.push_back({"AnchorNamedWithTooltip", top,
                     lines({"<a name=\"top\">Здесь объект, любое слово</a>",
                            "<a href=\"#top\" title=\"Наверх\">Текст ссылки</a>"})});

    // Kind None ignores address, text and title, and produces only the closing tag.
    LinkSettings none = link(K::None);
    none.address = "index.html";
    none.text = "t";
    none.title = "x";
    cases.push_back({"NoKindGivesTheClosingTagAlone", none, "</a>"});
    return cases;
}

class LinkMarkupTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkMarkupTest, BuildsTheLink) {
    EXPECT_EQ(BuildLink(GetParam().settings), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LinkMarkupTest, ::testing::ValuesIn(linkCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Background sound

struct SoundCase {
    const char* name;
    SoundSettings settings;
    std::string expected;
};

class SoundMarkupTest : public ::testing::TestWithParam<SoundCase> {};

TEST_P(SoundMarkupTest, BuildsTheTag) {
    EXPECT_EQ(BuildSound(GetParam().settings), GetParam().expected);
}

using Repeat = SoundSettings::Repeat;

// The braces give source, repeat mode and count. Forever gives loop=-1 and Once gives loop=0. Only
// Times uses the count, so Times with 3 gives loop=3 and Forever with 7 still gives -1. An empty
// source becomes the required-address placeholder.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundMarkupTest,
    ::testing::Values(
        SoundCase{"RightAfterOpening", {}, w("<bgsound src=\"Адрес обязателен\" loop=-1>")},
        SoundCase{
            "WorkedExample", {"music.mid", Repeat::Times, 3}, "<bgsound src=\"music.mid\" loop=3>"},
        SoundCase{"Once", {"a.wav", Repeat::Once, 7}, "<bgsound src=\"a.wav\" loop=0>"},
        SoundCase{"CountIgnoredUnlessExact",
                  {"a.wav", Repeat::Forever, 7},
                  "<bgsound src=\"a.wav\" loop=-1>"},
        SoundCase{"LargestCount",
                  {w("C:\\Музыка\\x.mp3"), Repeat::Times, 25},
                  w("<bgsound src=\"C:\\Музыка\\x.mp3\" loop=25>")}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Running line

struct MarqueeCase {
    const char* name;
    MarqueeSettings settings;
    std::string expected;
};

// Attributes appear only when set, in the order Behavior, Direction, loop, scrollamount, height,
// width, hspace, vspace, bgcolor. Height and width get a percent sign; hspace and vspace do not.
std::vector<MarqueeCase> marqueeCases() {
    using B = MarqueeSettings::Behavior;
    using D = MarqueeSettings::Direction;
    std::vector<MarqueeCase> cases;
    cases.push_back({"RightAfterOpening", {}, "<marquee></marquee>"});
    MarqueeSettings worked;
    worked.behavior = B::Alternate;
    worked.direction = D::Right;
    worked.loop = 3;
    worked.scrollAmount = 5;
    worked.width = 50;
    worked.background = rgb(0xFF, 0xFF, 0);
    worked.text = w("Новости");
    cases.push_back({"WorkedExample", worked,
                     w("<marquee Behavior=\"Alternate\" Direction=\"Right\" loop=\"3\" "
                       "scrollamount=\"5\" width=\"50%\" bgcolor=\"#FFFF00\">Новости</marquee>")});
    // Width 1 still prints as 1%, so small values are not dropped.
    MarqueeSettings sizes;
    sizes.height = 100;
    sizes.width = 1;
    cases.push_back(
        {"HeightAndWidthInPerCent", sizes, "<marquee height=\"100%\" width=\"1%\"></marquee>"});
    MarqueeSettings all;
    all.behavior = B::Slide;
    all.direction = D::Up;
    all.background = rgb(0, 0, 0);
    all.vspace = 999;
    all.hspace = 1;
    all.width = 100;
    all.height = 2;
    all.scrollAmount = 10;
    all.loop = 100;
    cases.push_back({"EveryAttributeInItsOrder", all,
                     "<marquee Behavior=\"Slide\" Direction=\"Up\" loop=\"100\" "
                     "scrollamount=\"10\" height=\"2%\" width=\"100%\" hspace=\"1\" "
                     "vspace=\"999\" bgcolor=\"#000000\"></marquee>"});
    MarqueeSettings scroll;
    scroll.behavior = B::Scroll;
    scroll.direction = D::Down;
    // Markup in the text goes inside the element unchanged.
    scroll.text = w("<b>Внимание</b>");
    cases.push_back(
        {"MarkupInTheTextAsTyped", scroll,
         w("<marquee Behavior=\"Scroll\" Direction=\"Down\"><b>Внимание</b></marquee>")});
    // With only a direction set, no Behavior attribute is printed.
    MarqueeSettings left;
    left.direction = D::Left;
    left.text = "x";
    cases.push_back({"DirectionAlone", left, "<marquee Direction=\"Left\">x</marquee>"});
    return cases;
}

class MarqueeMarkupTest : public ::testing::TestWithParam<MarqueeCase> {};

TEST_P(MarqueeMarkupTest, BuildsTheElement) {
    EXPECT_EQ(BuildMarquee(GetParam().settings), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, MarqueeMarkupTest, ::testing::ValuesIn(marqueeCases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
