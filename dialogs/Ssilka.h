#pragma once

// The link dialog: a link to an address (typed or picked with the file-open dialog, optionally
// opening in a new window), a mail link or a named anchor with a link to it, each with a link
// text and a tooltip. The three kinds are check boxes that clear each other, so at most one is
// checked and the user may leave none. The e-mail and anchor name fields take only the
// characters that such names may hold.

#include "dialogs/ElementDialogFrame.h"
#include "dialogs/LinkMarkup.h"

class FilteredEdit;
class QLineEdit;

class TSilka : public ElementDialogFrame {
    Q_OBJECT
public:
    TSilka(QWidget* owner, EditorSource editor);

    LinkSettings Settings() const;

    ButtonEdit* RzButtonEdit2;   // address
    OptionCheckBox* RzCheckBox1; // plain link
    OptionCheckBox* RzCheckBox3; // new window
    OptionCheckBox* RzCheckBox2; // mail link
    FilteredEdit* RzEdit4;       // e-mail
    OptionCheckBox* RzCheckBox4; // anchor on this page
    FilteredEdit* RzEdit3;       // anchor name
    QLineEdit* RzEdit2;          // link text
    QLineEdit* RzEdit1;          // tooltip

    // The address browse button: the chosen file's full path goes into the address field.
    void RzButtonEdit2ButtonClick();

protected:
    void FormShow() override;
    std::string Markup() override { return BuildLink(Settings()); }
};
