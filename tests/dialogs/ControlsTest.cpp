/*
 * Exercises the small controls the element dialogs are built from: SpinEdit reading and clamping
 * typed text and its step buttons, ColorBox with its swatch list and custom swatch, ButtonEdit
 * with its browse key and button, and FontListBox showing each family in its own typeface. Each
 * test builds a bare widget and drives it through public calls or events sent straight to it. In
 * the custom-colour test, QuietDialogs answers the colour picker from its queued colours and
 * counts the requests, and an empty queue plays the part of a cancelled picker.
 */
#include "QuietDialogs.h"

#include "dialogs/ButtonEdit.h"
#include "dialogs/ColorBox.h"
#include "dialogs/DialogLook.h"
#include "dialogs/FontListBox.h"
#include "dialogs/SpinEdit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QToolButton>

using varlo::rgb;

namespace {

// Sends the focus-out directly, so a test can trigger what leaving a field does without showing a
// window or moving real focus.
void loseFocus(QWidget* w) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &out);
}

// One clamp case: the text typed, the range passed to the SpinEdit constructor, and the text
// expected once the field is left.
struct SpinCase {
    const char* typed;
    int min, max;
    const char* shown;
};

class SpinEditClamp : public ::testing::TestWithParam<SpinCase> {};

TEST_P(SpinEditClamp, LeavingTheFieldReadsAndClampsTheText) {
    const SpinCase& c = GetParam();
    SpinEdit spin(c.min, c.max);
    // Clearing first matters because insert() adds at the cursor, so the typed text would
    // otherwise join the text already shown for the initial value.
    spin.Field()->clear();
    spin.Field()->insert(QString::fromUtf8(c.typed));
    // Typing is not held back by the range.
    EXPECT_EQ(spin.Field()->text(), QString::fromUtf8(c.typed));
    // The text is read and clamped only here, and afterwards the field and Text() must agree.
    loseFocus(&spin);
    EXPECT_EQ(spin.Field()->text(), QString::fromLatin1(c.shown));
    EXPECT_EQ(spin.Text(), QString::fromLatin1(c.shown));
}

// Out-of-range numbers clamp to the nearer end: 9 in 1..7 gives 7 and 0 gives 1. Text that cannot
// be read falls back to Min instead: empty, letters, a non-ASCII digit, and a twenty-digit number
// that would otherwise clamp to 50 all give Min.
INSTANTIATE_TEST_SUITE_P(Cases, SpinEditClamp,
                         ::testing::Values(SpinCase{"9", 1, 7, "7"}, SpinCase{"0", 1, 7, "1"},
                                           SpinCase{"", 1, 7, "1"}, SpinCase{"abc", 0, 100, "0"},
                                           SpinCase{"-5", 1, 25, "1"},
                                           SpinCase{"99999999999999999999", 1, 50, "1"},
                                           SpinCase{"12", 0, 100, "12"}, SpinCase{"٣", 1, 7, "1"}));

TEST(SpinEdit, StepsStopAtTheEndsAndReadTheTypedText) {
    SpinEdit spin(1, 7);
    spin.setValue(6);
    // From 6, a step of 5 would reach 11, but the step stops at Max, 7.
    spin.stepBy(5);
    EXPECT_EQ(spin.Text(), QStringLiteral("7"));
    // With "x" in the field the step starts from Min, 1, so one step gives 2.
    spin.Field()->setText(QStringLiteral("x"));
    // An unreadable text counts as Min before the step.
    spin.stepBy(1);
    EXPECT_EQ(spin.Text(), QStringLiteral("2"));
    // A value set in code is clamped too, to Min here.
    spin.setValue(-3);
    EXPECT_EQ(spin.Value(), 1);
}

// The flat look's style sheet draws the buttons as plain boxes; each must still show an arrow,
// greyed while it cannot step.
TEST(SpinEdit, ButtonsShowTheirArrowsInTheFlatLook) {
    // Probe only opens up the protected initStyleOption, so the style can be asked where each
    // button lies.
    class Probe : public SpinEdit {
    public:
        using SpinEdit::SpinEdit;
        QRect button(QStyle::SubControl which) {
            QStyleOptionSpinBox option;
            initStyleOption(&option);
            return style()->subControlRect(QStyle::CC_SpinBox, &option, which, this);
        }
    };
    Probe spin(1, 7);
    // The flat look goes on before sizing and polishing so that the grab is drawn with its style
    // sheet.
    DialogLook::makeFlat(&spin, true);
    spin.resize(80, 22);
    // At Min the down button cannot step, so its arrow is the greyed one, which must still be
    // visible.
    spin.setValue(1);
    spin.ensurePolished();
    const QImage shot = spin.grab().toImage();
    for (const auto which : {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown}) {
        const QRect r = spin.button(which);
        ASSERT_FALSE(r.isEmpty());
        // Inside the button's bevel the face is one colour but for the arrow at its centre.
        const QRect face = r.adjusted(2, 2, -2, -2);
        // The reference colour comes from the face's left edge, halfway down, away from the
        // centred arrow.
        const QRgb plain = shot.pixel(face.left(), face.center().y());
        int marked = 0;
        for (int y = face.top(); y <= face.bottom(); ++y)
            for (int x = face.left(); x <= face.right(); ++x)
                marked += shot.pixel(x, y) != plain;
        // More than three pixels that differ from the face count as an arrow, while a bare face
        // gives none.
        EXPECT_GT(marked, 3) << (which == QStyle::SC_SpinBoxUp ? "up" : "down");
    }
}

TEST(ColorBox, ListsTheStandardColoursAfterTheOptionalDefault) {
    ColorBox plain(ColorBox::DefaultSwatch::None);
    ColorBox withDefault(ColorBox::DefaultSwatch::Black);
    // There are 17 standard swatches, and the default swatch makes 18.
    EXPECT_EQ(plain.count(), 17);
    EXPECT_EQ(withDefault.count(), 18);
    // The default swatch shifts every standard swatch down by one, so red is at 9 without it and
    // at 10 with it.
    plain.setCurrentIndex(9);
    EXPECT_EQ(plain.Selected(), rgb(0xFF, 0, 0));
    withDefault.setCurrentIndex(10);
    EXPECT_EQ(withDefault.Selected(), rgb(0xFF, 0, 0));
    // Index 0 is the default swatch, which reads as black for DefaultSwatch::Black.
    withDefault.setCurrentIndex(0);
    EXPECT_EQ(withDefault.Selected(), rgb(0, 0, 0));
    // Every swatch has a name for screen readers although none is shown.
    for (int i = 0; i < withDefault.count(); ++i) {
        EXPECT_TRUE(withDefault.itemText(i).isEmpty());
        EXPECT_FALSE(withDefault.itemData(i, Qt::AccessibleTextRole).toString().isEmpty());
    }
}

TEST(ColorBox, ColourNotInTheListBecomesTheCustomColour) {
    ColorBox box(ColorBox::DefaultSwatch::None);
    // A colour found in the standard list selects its swatch, here index 7.
    box.setSelected(rgb(0x80, 0x80, 0x80));
    EXPECT_EQ(box.currentIndex(), 7);
    // A colour not in the list moves to the custom swatch and is also kept as CustomColor.
    box.setSelected(rgb(0x12, 0x34, 0x56));
    EXPECT_EQ(box.currentIndex(), box.CustomIndex());
    EXPECT_EQ(box.Selected(), rgb(0x12, 0x34, 0x56));
    EXPECT_EQ(box.CustomColor(), rgb(0x12, 0x34, 0x56));
}

TEST(ColorBox, CustomSwatchTakesTheColourPickedAndCancelKeepsTheOldChoice) {
    QuietDialogs dialogs;
    ColorBox box(ColorBox::DefaultSwatch::Black);
    // Green gives a standard swatch to fall back to later.
    box.setSelected(rgb(0, 0x80, 0));
    const int green = box.currentIndex();

    dialogs.colours.push_back(QColor(0x11, 0x22, 0x33));
    // A user's pick both moves the index and emits activated, and the activation is what asks
    // QuietDialogs for a colour.
    box.setCurrentIndex(box.CustomIndex());
    emit box.activated(box.CustomIndex());
    // The single request consumed the queued colour, which is now the selection.
    EXPECT_EQ(dialogs.colourRequests, 1);
    EXPECT_EQ(box.Selected(), rgb(0x11, 0x22, 0x33));
    // Choosing the custom swatch again and cancelling keeps it chosen.
    emit box.activated(box.CustomIndex());
    EXPECT_EQ(box.currentIndex(), box.CustomIndex());
    EXPECT_EQ(box.Selected(), rgb(0x11, 0x22, 0x33));

    // Choosing green first makes the previous choice a standard swatch.
    box.setCurrentIndex(green);
    emit box.activated(green);
    box.setCurrentIndex(box.CustomIndex());
    emit box.activated(box.CustomIndex()); // cancelled
    // The queue is now empty, so the picker counts as cancelled: the box goes back to green and
    // the custom swatch keeps the colour picked earlier.
    EXPECT_EQ(box.currentIndex(), green);
    EXPECT_EQ(box.CustomColor(), rgb(0x11, 0x22, 0x33));
}

TEST(ButtonEdit, F4AndTheButtonBrowseAndOtherKeysType) {
    ButtonEdit edit;
    edit.setButtonHint(QStringLiteral("Обзор"));
    edit.resize(200, 24);
    QSignalSpy browse(&edit, &ButtonEdit::browse);
    QTest::keyClick(&edit, Qt::Key_F4);
    EXPECT_EQ(browse.count(), 1);
    // Shift+F4 must not browse, so the count stays 1 through it and the typed text.
    QTest::keyClick(&edit, Qt::Key_F4, Qt::ShiftModifier);
    QTest::keyClicks(&edit, QStringLiteral("a.mid"));
    EXPECT_EQ(browse.count(), 1);
    EXPECT_EQ(edit.text(), QStringLiteral("a.mid"));
    edit.Button()->click();
    EXPECT_EQ(browse.count(), 2);
    // The button has a fixed width, and the hint becomes both its tooltip and its screen-reader
    // name.
    EXPECT_EQ(edit.Button()->width(), ButtonEdit::kButtonWidth);
    EXPECT_EQ(edit.Button()->toolTip(), QStringLiteral("Обзор"));
    EXPECT_EQ(edit.Button()->accessibleName(), QStringLiteral("Обзор"));
}

TEST(FontListBox, EachFamilyInItsOwnTypefaceAndEmptyWhenNothingIsSelected) {
    FontListBox list;
    list.setFamilies({QStringLiteral("Alpha Sans"), QStringLiteral("Beta Serif")});
    EXPECT_EQ(list.count(), 2);
    // Each row's font family is set to the name it shows.
    EXPECT_EQ(list.item(1)->font().family(), QStringLiteral("Beta Serif"));
    EXPECT_TRUE(list.SelectedName().isEmpty());
    QSignalSpy chosen(&list, &FontListBox::fontChosen);
    // Selecting by name emits fontChosen once.
    list.setSelectedName(QStringLiteral("Beta Serif"));
    EXPECT_EQ(list.SelectedName(), QStringLiteral("Beta Serif"));
    EXPECT_EQ(chosen.count(), 1);
    // An unknown name leaves nothing selected instead of keeping the previous family.
    list.setSelectedName(QStringLiteral("Gamma"));
    EXPECT_TRUE(list.SelectedName().isEmpty());
}

} // namespace
