#pragma once

// The background sound dialog: a sound file, typed or picked with the file-open dialog, and how
// often it plays: without end, once, or an exact number of times from 1 to 25.

#include "dialogs/ElementDialogFrame.h"
#include "dialogs/SoundMarkup.h"

class RadioGroup;

class TMuz : public ElementDialogFrame {
    Q_OBJECT
public:
    TMuz(QWidget* owner, EditorSource editor);

    SoundSettings Settings() const;

    ButtonEdit* RzButtonEdit1; // sound file
    RadioGroup* RadioGroup1;   // repetitions
    SpinEdit* RzSpinEdit1;     // exact number, inside the group beside its third item

    // The browse button: the chosen file's full path goes into the address field.
    void RzButtonEdit1ButtonClick();
    // The exact number counts only while its item is selected.
    void RadioGroup1Click(int index);

protected:
    void FormShow() override;
    std::string Markup() override { return BuildSound(Settings()); }
};
