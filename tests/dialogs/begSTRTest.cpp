/*
 * Drives the Tbeg dialog through its fixture the way a user would, by clicking check boxes and
 * filling inputs, then checks what its settings build and what lands in the editor. The kind and
 * direction groups act like radio groups that can also be emptied, and each option box enables
 * exactly one input. Insertion writes a marquee element over the selection as a single undo step
 * and hides the dialog. Showing the dialog again resets every control, and a failing editor lookup
 * reaches the default error display while the dialog stays open.
 */
#include "DialogFixture.h"
#include "WorkedExamples.h"

#include "dialogs/OptionCheckBox.h"
#include "dialogs/begSTR.h"

#include <gtest/gtest.h>

#include <QGroupBox>

#include <stdexcept>

using varlo::rgb;

namespace {

// The first box is the one checked after show; RzCheckBox8 builds Behavior Alternate and
// RzCheckBox10, the last, builds Slide.
QList<OptionCheckBox*> kindBoxes(Tbeg& b) {
    return {b.RzCheckBox15, b.RzCheckBox8, b.RzCheckBox9, b.RzCheckBox10};
}
// RzCheckBox16 is checked after show; RzCheckBox13 builds Direction Right and RzCheckBox14, the
// last, builds Up.
QList<OptionCheckBox*> directionBoxes(Tbeg& b) {
    return {b.RzCheckBox16, b.RzCheckBox11, b.RzCheckBox12, b.RzCheckBox13, b.RzCheckBox14};
}
// Index i here belongs to index i of the option boxes in the second test, so the colour combo box,
// last, pairs with RzCheckBox3.
QList<QWidget*> attributeInputs(Tbeg& b) {
    return {b.RzSpinEdit1, b.RzSpinEdit2, b.RzSpinEdit3,     b.RzSpinEdit4,
            b.RzSpinEdit5, b.RzSpinEdit6, b.RzColorComboBox1};
}

TEST(Tbeg, GroupsClearTheirSiblingsAndMayEndUpEmpty) {
    DialogFixture<Tbeg> f;
    Tbeg& b = *f.dialog;
    // A box that is already checked is not clicked, because clicking it would uncheck it and leave
    // the group empty.
    for (const QList<OptionCheckBox*>& group : {kindBoxes(b), directionBoxes(b)}) {
        EXPECT_TRUE(group.front()->isChecked());
        for (OptionCheckBox* box : group) {
            SCOPED_TRACE(box->objectName().toStdString());
            if (!box->isChecked())
                box->click();
            for (OptionCheckBox* other : group)
                EXPECT_EQ(other->isChecked(), other == box);
        }
    }
    // The loops ended on the last box of each group, so these two values are what the settings
    // carry.
    EXPECT_EQ(BuildMarquee(b.Settings()),
              "<marquee Behavior=\"Slide\" Direction=\"Up\"></marquee>");
    // Checking "Scroll" and unchecking it leaves the kind group empty: no Behavior at all.
    b.RzCheckBox9->click();
    b.RzCheckBox9->click();
    for (OptionCheckBox* box : kindBoxes(b))
        EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(BuildMarquee(b.Settings()), "<marquee Direction=\"Up\"></marquee>");
    // The title is compared exactly, trailing space included.
    EXPECT_EQ(b.kindGroup->title(), QStringLiteral("Определите вид скроллинга "));
    // The boxes must really sit inside their group boxes, not only act as a group.
    EXPECT_TRUE(b.kindGroup->isAncestorOf(b.RzCheckBox10));
    EXPECT_TRUE(b.directionGroup->isAncestorOf(b.RzCheckBox12));
}

TEST(Tbeg, EachOptionSwitchesItsInputAndHasItsRange) {
    DialogFixture<Tbeg> f;
    Tbeg& b = *f.dialog;
    const OptionCheckBox* boxes[] = {b.RzCheckBox1, b.RzCheckBox2, b.RzCheckBox4, b.RzCheckBox5,
                                     b.RzCheckBox6, b.RzCheckBox7, b.RzCheckBox3};
    const QList<QWidget*> inputs = attributeInputs(b);
    // Each input starts disabled, and its box turns it on and off again.
    for (int i = 0; i < 7; ++i) {
        auto* box = const_cast<OptionCheckBox*>(boxes[i]);
        SCOPED_TRACE(box->text().toStdString());
        EXPECT_FALSE(inputs[i]->isEnabled());
        box->click();
        EXPECT_TRUE(inputs[i]->isEnabled());
        box->click();
        EXPECT_FALSE(inputs[i]->isEnabled());
    }
    // Every spin edit has a minimum of 1; the second, which feeds scrollamount, stops at 10 and
    // the last two at 999.
    const std::pair<SpinEdit*, int> maxima[] = {{b.RzSpinEdit1, 100}, {b.RzSpinEdit2, 10},
                                                {b.RzSpinEdit3, 100}, {b.RzSpinEdit4, 100},
                                                {b.RzSpinEdit5, 999}, {b.RzSpinEdit6, 999}};
    for (const auto& [spin, max] : maxima) {
        EXPECT_EQ(spin->Min(), 1);
        EXPECT_EQ(spin->Max(), max);
    }
}

TEST(Tbeg, WorkedExampleGoesInWithTheCaretAfterItAsOneStep) {
    // The expected text shows the element taking the place of the x, leaving both brackets.
    DialogFixture<Tbeg> f("[x]", "x");
    Tbeg& b = *f.dialog;
    b.RzCheckBox8->click();
    b.RzCheckBox13->click();
    b.RzCheckBox1->click();
    leave(b.RzSpinEdit1, QStringLiteral("3"));
    b.RzCheckBox2->click();
    leave(b.RzSpinEdit2, QStringLiteral("5"));
    b.RzCheckBox5->click();
    leave(b.RzSpinEdit4, QStringLiteral("50"));
    b.RzCheckBox3->click();
    // This colour comes out as bgcolor="#FFFF00" in the element.
    b.RzColorComboBox1->setSelected(rgb(0xFF, 0xFF, 0));
    // A value typed into an input whose box is off is not written.
    leave(b.RzSpinEdit3, QStringLiteral("70"));
    b.RzEdit1->setText(QStringLiteral("Новости"));
    f.insert();
    // A successful insertion hides the dialog.
    EXPECT_FALSE(b.isVisible());
    const std::string element =
        w("<marquee Behavior=\"Alternate\" Direction=\"Right\" loop=\"3\" scrollamount=\"5\" "
          "width=\"50%\" bgcolor=\"#FFFF00\">Новости</marquee>");
    EXPECT_EQ(f.editor.text(), "[" + element + "]");
    // The element starts at offset 1 after "[", so 1 + its size puts the caret just before "]".
    EXPECT_EQ(f.editor.selectionStart(), std::int64_t(1 + element.size()));
    // Every attribute and the text go in, and are taken out, with one undo.
    f.expectOneUndoStepBackTo("[x]");
}

TEST(Tbeg, ShowResetsEverythingAndAnEmptyTextLeavesTheCaretBetweenTheTags) {
    DialogFixture<Tbeg> f("ab", "b");
    Tbeg& b = *f.dialog;
    for (OptionCheckBox* box :
         {b.RzCheckBox9, b.RzCheckBox14, b.RzCheckBox1, b.RzCheckBox2, b.RzCheckBox3, b.RzCheckBox4,
          b.RzCheckBox5, b.RzCheckBox6, b.RzCheckBox7})
        box->click();
    // Values that differ from the defaults, so that the reset after reopening can be seen.
    leave(b.RzSpinEdit6, QStringLiteral("500"));
    b.RzColorComboBox1->setSelected(rgb(0xFF, 0, 0));
    b.RzEdit1->setText(QStringLiteral("t"));
    f.reopen();

    EXPECT_TRUE(b.RzCheckBox15->isChecked());
    EXPECT_TRUE(b.RzCheckBox16->isChecked());
    for (QWidget* input : attributeInputs(b))
        EXPECT_FALSE(input->isEnabled()) << input->objectName().toStdString();
    EXPECT_EQ(b.RzSpinEdit6->Text(), QStringLiteral("1"));
    EXPECT_EQ(b.RzColorComboBox1->Selected(), rgb(0xFF, 0xFF, 0xFF));
    EXPECT_TRUE(b.RzEdit1->text().isEmpty());
    f.insert();
    // The selected "b" is replaced by an empty element.
    EXPECT_EQ(f.editor.text(), "a<marquee></marquee>");
    // "a<marquee>" is 1 + 9 characters, so offset 10 lies between the opening and the closing tag.
    EXPECT_EQ(f.editor.selectionStart(), 10);
    EXPECT_EQ(f.editor.selectionLength(), 0);
    f.expectOneUndoStepBackTo("ab");
}

TEST(Tbeg, FailuresReachTheDefaultErrorDisplayWithTheirOwnMessage) {
    QuietDialogs quiet;
    QWidget owner;
    // The lookup throws, so insertion fails before anything reaches an editor.
    Tbeg b(&owner, []() -> varlo::EditorModel* { throw std::runtime_error("no editor"); });
    b.show();
    b.RzBitBtn1->click();
    // The display shows the exception's own message with a full stop added: "no editor" becomes
    // "no editor.".
    EXPECT_EQ(quiet.texts, QStringList{QStringLiteral("no editor.")});
    // Unlike a successful insertion, a failure leaves the dialog open.
    EXPECT_TRUE(b.isVisible());
}

} // namespace
