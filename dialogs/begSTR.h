#pragma once

// The running-line dialog: a scrolling kind and a direction (each a group of check boxes that
// clear each other, "По умолчанию" writing nothing), up to seven optional attributes each
// switched on by its own box, and the text. With a text the finished element goes in with the
// caret after it; without one the empty element goes in through InsertTag, so the caret waits
// between the tags. This dialog catches no failures of its own: they reach the main loop's
// default error display.

#include "dialogs/ElementDialogFrame.h"
#include "dialogs/MarqueeMarkup.h"

class QGroupBox;
class QLineEdit;

class Tbeg : public ElementDialogFrame {
    Q_OBJECT
public:
    Tbeg(QWidget* owner, EditorSource editor);

    MarqueeSettings Settings() const;

    // Scrolling kind
    QGroupBox* kindGroup;
    OptionCheckBox* RzCheckBox15; // default
    OptionCheckBox* RzCheckBox8;  // Alternate
    OptionCheckBox* RzCheckBox9;  // Scroll
    OptionCheckBox* RzCheckBox10; // Slide
    // Direction
    QGroupBox* directionGroup;
    OptionCheckBox* RzCheckBox16; // default
    OptionCheckBox* RzCheckBox11; // Down
    OptionCheckBox* RzCheckBox12; // Left
    OptionCheckBox* RzCheckBox13; // Right
    OptionCheckBox* RzCheckBox14; // Up
    // Optional attributes, each box with its input
    OptionCheckBox* RzCheckBox1; // loop
    SpinEdit* RzSpinEdit1;
    OptionCheckBox* RzCheckBox2; // scrollamount
    SpinEdit* RzSpinEdit2;
    OptionCheckBox* RzCheckBox4; // height
    SpinEdit* RzSpinEdit3;
    OptionCheckBox* RzCheckBox5; // width
    SpinEdit* RzSpinEdit4;
    OptionCheckBox* RzCheckBox6; // hspace
    SpinEdit* RzSpinEdit5;
    OptionCheckBox* RzCheckBox7; // vspace
    SpinEdit* RzSpinEdit6;
    OptionCheckBox* RzCheckBox3; // bgcolor
    ColorBox* RzColorComboBox1;
    QLineEdit* RzEdit1; // the text

protected:
    void FormShow() override;
    std::string Markup() override { return BuildMarquee(Settings()); }
    Insertion insertion() const override;

private:
    struct NumberOption;
    static const NumberOption kNumberOptions[6];
};
