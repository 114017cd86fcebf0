/*
 * Tests the Greek letter palette, a tool window with two pages of letter pictures, where each
 * picture inserts a named HTML entity into the editor found through a source function.
 * PaletteFixture shows a main window holding one TSynMemo and creates the palette over it. The
 * fixture's source can be reassigned mid-test to give the palette a failing editor or none at all.
 * The tests check each picture's page, place, tooltip and entity, and the window's flags and
 * accessibility. They also check that every click is one undo step, that a mouse click hands the
 * keyboard back to the editor while keyboard use keeps it in the palette, and how failures reach
 * ScriptedDialogs.
 */
#include "tests/support/ScriptedDialogs.h"

#include "dialogs/GreekLetterImage.h"
#include "dialogs/Grek_buk.h"
#include "editor/base/Cp1251.h"
#include "editor/document/EditorModel.h"
#include "editor/widget/TSynMemo.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <span>
#include <stdexcept>

using varlo::operator""_w;

namespace {

// A main window with one editor and the palette it owns.
struct PaletteFixture {
    // Records the messages shown on failure and answers them from its queued answers.
    ScriptedDialogs dialogs;
    QWidget owner;
    varlo::TSynMemo* memo = new varlo::TSynMemo;
    // The palette's lambda calls source on each use, so reassigning source later changes the
    // editor the palette sees.
    std::function<varlo::TSynMemo*()> source = [this] { return memo; };
    TForm4* palette = new TForm4(&owner, [this] { return source(); });

    PaletteFixture() {
        (new QVBoxLayout(&owner))->addWidget(memo);
        owner.resize(400, 300);
        owner.show();
        // The editor holds the keyboard before the palette is used.
        memo->setFocus();
    }
    varlo::EditorModel& editor() { return memo->model(); }
    // Pictures are found by object name "Image<number>", and null comes back for a number with no
    // picture.
    GreekLetterImage* image(int number) {
        return palette->findChild<GreekLetterImage*>(QStringLiteral("Image%1").arg(number));
    }
    // Shows the page and clicks the picture with the mouse, as a user does.
    void click(int page, int number) {
        palette->RzPageControl1->setCurrentIndex(page);
        QTest::mouseClick(image(number), Qt::LeftButton);
    }
};

// A picture's object number, its tooltip as shown (some with a trailing space), and the entity it
// inserts.
struct Letter {
    int image;
    const char* tooltip;
    const char* entity;
};

// Row by row as the pictures stand on their page.
const Letter kCapitals[] = {
    {1, "заглавная альфа", "&Alpha;"},       {2, "заглавная бета ", "&Beta;"},
    {3, "заглавная гамма ", "&Gamma;"},      {4, "заглавная дельта ", "&Delta;"},
    {5, "заглавная эпсилон ", "&Epsilon;"},  {6, "заглавная дзета", "&Zeta;"},
    {7, "заглавная эта ", "&Eta;"},          {8, "заглавная тета ", "&Theta;"},
    {9, "заглавная иота ", "&Iota;"},        {10, "заглавная каппа ", "&Kappa;"},
    {11, "заглавная лямбда", "&Lambda;"},    {12, "заглавная мю ", "&Mu;"},
    {13, "заглавная ню ", "&Nu;"},           {14, "заглавная кси ", "&Xi;"},
    {15, "заглавная омикрон ", "&Omicron;"}, {16, "заглавная пи ", "&Pi;"},
    {17, "заглавная ро ", "&Rho;"},          {18, "заглавная сигма ", "&Sigma;"},
    {19, "заглавная тау ", "&Tau;"},         {20, "заглавная ипсилон ", "&Upsilon;"},
    {21, "заглавная фи ", "&Phi;"},          {22, "заглавная хи ", "&Chi;"},
    {23, "заглавная пси ", "&Psi;"},         {24, "заглавная омега ", "&Omega;"},
};
// Numbers on this page do not follow letter order: alpha is 49 and gamma is 31. Each position is
// therefore paired with its own number.
const Letter kSmall[] = {
    {49, "строчная альфа", "&alpha;"},
    {38, "строчная бета ", "&beta;"},
    {31, "строчная гамма", "&gamma;"},
    {30, "строчная дельта ", "&delta;"},
    {29, "строчная эпсилон", "&epsilon;"},
    {28, "строчная дзета", "&zeta;"},
    {27, "строчная эта ", "&eta;"},
    {26, "строчная тета ", "&theta;"},
    {25, "строчная иота", "&iota;"},
    {48, "строчная каппа ", "&kappa;"},
    {47, "строчная лямбда ", "&lambda;"},
    {46, "строчная мю ", "&mu;"},
    {45, "строчная ню", "&nu;"},
    {44, "строчная кси ", "&xi;"},
    {43, "строчная омикрон ", "&omicron;"},
    {42, "строчная пи ", "&pi;"},
    {41, "строчная ро ", "&rho;"},
    {40, "строчная сигма (final) ", "&sigmaf;"},
    {39, "строчная сигма ", "&sigma;"},
    {37, "строчная тау ", "&tau;"},
    {36, "строчная ипсилон ", "&upsilon;"},
    {35, "строчная фи ", "&phi;"},
    {34, "строчная хи ", "&chi;"},
    {33, "строчная пси ", "&psi;"},
    {32, "строчная омега ", "&omega;"},
};

// Page layout: columns per row, the first picture's top-left corner and the picture size, with
// pictures 32 px apart each way.
struct PageCase {
    std::span<const Letter> letters;
    int columns;
    QPoint first;
    QSize size;
};
// Example: the eighth capital, theta at i = 7, falls in column 1 and row 1, so it sits at (16 +
// 32, 4 + 32) = (48, 36).
const PageCase kPages[] = {
    {kCapitals, 6, {16, 4}, {30, 24}},
    {kSmall, 7, {0, 0}, {30, 31}},
};

TEST(GreekPalette, EveryLetterStandsInItsPlaceWithItsTooltipAndInsertsItsEntity) {
    PaletteFixture f;
    f.palette->show();
    // 24 capitals and 25 small letters make 49 pictures.
    EXPECT_EQ(f.palette->findChildren<GreekLetterImage*>().size(), 49);
    QWidget* sheets[] = {f.palette->TabSheet1, f.palette->TabSheet2};
    for (int page = 0; page < 2; ++page) {
        const PageCase& c = kPages[page];
        for (std::size_t i = 0; i < c.letters.size(); ++i) {
            const Letter& l = c.letters[i];
            SCOPED_TRACE(l.entity);
            GreekLetterImage* image = f.image(l.image);
            ASSERT_TRUE(image);
            EXPECT_EQ(image->parentWidget(), sheets[page]);
            const int col = int(i) % c.columns;
            const int row = int(i) / c.columns;
            EXPECT_EQ(image->geometry(), QRect(c.first + QPoint(32 * col, 32 * row), c.size));
            EXPECT_EQ(image->toolTip(), QString::fromUtf8(l.tooltip));
            // The screen-reader name is the tooltip without its trailing space.
            EXPECT_EQ(image->accessibleName(), QString::fromUtf8(l.tooltip).trimmed());

            // Clearing before each click leaves exactly one entity to compare.
            f.editor().setText({});
            f.click(page, l.image);
            EXPECT_EQ(f.editor().text(), l.entity);
        }
    }
    // The entities carry nothing after their semicolon.
    f.editor().setText({});
    f.click(0, 1);
    // "&Alpha;" is 7 characters, so nothing follows the semicolon.
    EXPECT_EQ(f.editor().text().size(), 7u);
    // No click in the loop may raise a message.
    EXPECT_TRUE(f.dialogs.messages.isEmpty());
}

TEST(GreekPalette, IsAToolWindowOfItsOwnerWithTwoGreyPagesOfBlackLetters) {
    PaletteFixture f;
    TForm4& p = *f.palette;
    p.show();
    EXPECT_EQ(p.windowTitle(), QStringLiteral(" Греческий алфавит"));
    // Masking keeps only the window type, which must be exactly Tool.
    EXPECT_EQ(p.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(p.windowFlags() & Qt::WindowStaysOnTopHint) << "kept on top of other windows";
    EXPECT_EQ(p.parentWidget(), &f.owner);
    EXPECT_TRUE(p.isWindow());
    EXPECT_FALSE(p.isModal());
    EXPECT_EQ(p.size(), QSize(225, 153));
    EXPECT_EQ(p.pos(), QPoint(663, 320));
    EXPECT_EQ(p.RzPageControl1->geometry(), p.rect());
    EXPECT_EQ(p.RzPageControl1->currentIndex(), 0);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&p);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->role(), QAccessible::Dialog);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Греческий алфавит"));
    QTabBar* tabs = p.RzPageControl1->tabBar();
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->height(), 19);
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(tabs);
    ASSERT_TRUE(bar);
    const char* captions[] = {"Заглавные", "Строчные"};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(tabs->tabText(i), QString::fromUtf8(captions[i]));
        ASSERT_TRUE(bar->child(i));
        EXPECT_EQ(bar->child(i)->text(QAccessible::Name), QString::fromUtf8(captions[i]));
    }
    // Each picture presents itself to screen readers as a button.
    QAccessibleInterface* alpha = QAccessible::queryAccessibleInterface(f.image(49));
    ASSERT_TRUE(alpha);
    EXPECT_EQ(alpha->role(), QAccessible::Button);
    EXPECT_EQ(alpha->text(QAccessible::Name), QStringLiteral("строчная альфа"));

    // The picture: the grey background, the letter drawn in black.
    const QImage picture = f.image(1)->grab().toImage();
    // The corner shows the grey background.
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(0xCC, 0xCC, 0xCC));
    int dark = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            dark += picture.pixelColor(x, y).lightness() < 0x40;
    EXPECT_GT(dark, 20);
}

TEST(GreekPalette, EachClickIsOneUndoStepAndReplacesTheSelection) {
    PaletteFixture f;
    f.palette->show();
    f.editor().setText("один слово"_w);
    // Start 5 and length 5 select the second word, after the 5-character first word and space.
    f.editor().setSelectionStart(5);
    f.editor().setSelectionLength(5);
    f.click(0, 24);
    EXPECT_EQ(f.editor().text(), "один &Omega;"_w);
    // The caret follows the entity: 5 + 7 = 12.
    EXPECT_EQ(f.editor().selectionStart(), 12);
    EXPECT_EQ(f.editor().selectionLength(), 0);

    f.editor().setText({});
    for (int i = 0; i < 3; ++i)
        f.click(1, 49);
    EXPECT_EQ(f.editor().text(), "&alpha;&alpha;&alpha;");
    // Three 7-character entities put the caret at 21.
    EXPECT_EQ(f.editor().selectionStart(), 21);
    EXPECT_EQ(f.editor().selectionLength(), 0);
    // Each undo removes one entity, so each click was its own step, and redo restores one.
    f.editor().undo();
    EXPECT_EQ(f.editor().text(), "&alpha;&alpha;");
    f.editor().undo();
    EXPECT_EQ(f.editor().text(), "&alpha;");
    f.editor().redo();
    EXPECT_EQ(f.editor().text(), "&alpha;&alpha;");
}

TEST(GreekPalette, AMouseClickLeavesTheKeyboardWithTheEditor) {
    PaletteFixture f;
    f.owner.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.owner));
    // Open, unlike show, makes the palette the active window.
    f.palette->Open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.palette));
    f.click(0, 3);
    EXPECT_EQ(f.editor().text(), "&Gamma;");
    // After the click the main window is active again, with the keyboard in the memo.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&f.owner));
    EXPECT_EQ(QApplication::focusWidget(), f.memo);
}

TEST(GreekPalette, KeyboardReachesEveryLetterAndPressesItWithSpaceOrEnter) {
    PaletteFixture f;
    // The page is chosen before opening, so the keyboard lands on that page's first letter,
    // picture 49.
    f.palette->RzPageControl1->setCurrentIndex(1);
    f.palette->Open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.palette));
    auto focused = [] { return QApplication::focusWidget(); };
    // The keyboard lands on the first letter of the chosen page.
    EXPECT_EQ(focused(), f.image(49));
    QTest::keyClick(focused(), Qt::Key_Space);
    // Right moves to the next position, beta (38).
    QTest::keyClick(focused(), Qt::Key_Right);
    EXPECT_EQ(focused(), f.image(38));
    QTest::keyClick(focused(), Qt::Key_Return);
    // Down moves one row of 7, from position 1 to position 8, which is iota.
    QTest::keyClick(focused(), Qt::Key_Down);
    EXPECT_EQ(focused(), f.image(25)); // iota, one row further
    QTest::keyClick(focused(), Qt::Key_Enter);
    QTest::keyClick(focused(), Qt::Key_Up);
    QTest::keyClick(focused(), Qt::Key_Left);
    // Up goes back to position 1 and Left to position 0, alpha.
    EXPECT_EQ(focused(), f.image(49));
    // Space, Return and Enter each pressed the letter in focus at the time.
    EXPECT_EQ(f.editor().text(), "&alpha;&beta;&iota;");
    // The keyboard stays in the palette for the next letter.
    EXPECT_EQ(QApplication::activeWindow(), f.palette);

    // Tab walks every letter of the page.
    int reached = 1;
    // Tab must move every time until omega, the last position, and starting from alpha every small
    // letter is counted once.
    for (QWidget* w = focused(); w != f.image(32); w = focused()) {
        QTest::keyClick(w, Qt::Key_Tab);
        ASSERT_NE(focused(), w);
        reached += qobject_cast<GreekLetterImage*>(focused()) != nullptr;
    }
    EXPECT_EQ(reached, 25);

    // Esc closes the palette; nothing else changes.
    QTest::keyClick(focused(), Qt::Key_Escape);
    // Esc hides the palette and leaves the editor unchanged.
    EXPECT_FALSE(f.palette->isVisible());
    EXPECT_EQ(f.editor().text(), "&alpha;&beta;&iota;");
}

TEST(GreekPalette, ALetterClickLeavesItsFailureToTheMainLoopsDisplay) {
    PaletteFixture f;
    f.palette->show();
    // The source now throws, as a missing editor would.
    f.source = []() -> varlo::TSynMemo* { throw std::runtime_error("Нет редактора"); };
    // The queued Ok answers the message box the failure raises.
    f.dialogs.answers.push_back(varlo::DialogService::Ok);
    f.click(0, 1);
    ASSERT_EQ(f.dialogs.messages.size(), 1);
    // The message is the exception's text with a full stop added, and it carries no details.
    EXPECT_EQ(f.dialogs.messages[0].text, QStringLiteral("Нет редактора."));
    EXPECT_TRUE(f.dialogs.messages[0].details.isEmpty());

    // Without any page the click does nothing.
    f.source = [] { return nullptr; };
    f.click(0, 1);
    EXPECT_EQ(f.dialogs.messages.size(), 1);
    EXPECT_EQ(f.editor().text(), "");
}

} // namespace
