#pragma once

// The Greek alphabet palette: a small tool window of the main window with a picture of every
// Greek letter, the capitals on one page and the small letters on another. A click on a letter
// puts its named character entity into the editor of the page that is active at that moment, by
// plain insertion (the selection is replaced, the caret ends after the entity), each click one
// undo step of its own. The palette is not modal and keeps its state for the whole run: it is
// made once, and closing it only hides it, on the page last chosen.
//
// It is a dialog only for screen readers, which announce it as one; it never runs modally.
//
// A letter click has no failure handler of its own: a failure reaches the main loop's default
// error display.

#include <QDialog>

#include <functional>
#include <string_view>

class GreekLetterImage;
class QTabWidget;

namespace varlo {
class TSynMemo;
}

class TForm4 : public QDialog {
    Q_OBJECT
public:
    // ActiveEditor at the moment of a click; nullptr while there is none.
    using EditorSource = std::function<varlo::TSynMemo*()>;

    TForm4(QWidget* owner, EditorSource editor);

    // Shows the palette where it was left (at first where it was laid out), or brings it
    // forward when it is showing; the keyboard goes to it.
    void Open();

    QTabWidget* RzPageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr; // "Заглавные"
    QWidget* TabSheet2 = nullptr; // "Строчные"

    // The capitals in alphabetical order.
    GreekLetterImage* Image1 = nullptr;
    GreekLetterImage* Image2 = nullptr;
    GreekLetterImage* Image3 = nullptr;
    GreekLetterImage* Image4 = nullptr;
    GreekLetterImage* Image5 = nullptr;
    GreekLetterImage* Image6 = nullptr;
    GreekLetterImage* Image7 = nullptr;
    GreekLetterImage* Image8 = nullptr;
    GreekLetterImage* Image9 = nullptr;
    GreekLetterImage* Image10 = nullptr;
    GreekLetterImage* Image11 = nullptr;
    GreekLetterImage* Image12 = nullptr;
    GreekLetterImage* Image13 = nullptr;
    GreekLetterImage* Image14 = nullptr;
    GreekLetterImage* Image15 = nullptr;
    GreekLetterImage* Image16 = nullptr;
    GreekLetterImage* Image17 = nullptr;
    GreekLetterImage* Image18 = nullptr;
    GreekLetterImage* Image19 = nullptr;
    GreekLetterImage* Image20 = nullptr;
    GreekLetterImage* Image21 = nullptr;
    GreekLetterImage* Image22 = nullptr;
    GreekLetterImage* Image23 = nullptr;
    GreekLetterImage* Image24 = nullptr;
    // The small letters, numbered as they were laid out: alpha is Image49, beta Image38, gamma
    // to iota run down from Image31 to Image25, kappa to sigma from Image48 to Image39, tau to
    // omega from Image37 to Image32.
    GreekLetterImage* Image25 = nullptr;
    GreekLetterImage* Image26 = nullptr;
    GreekLetterImage* Image27 = nullptr;
    GreekLetterImage* Image28 = nullptr;
    GreekLetterImage* Image29 = nullptr;
    GreekLetterImage* Image30 = nullptr;
    GreekLetterImage* Image31 = nullptr;
    GreekLetterImage* Image32 = nullptr;
    GreekLetterImage* Image33 = nullptr;
    GreekLetterImage* Image34 = nullptr;
    GreekLetterImage* Image35 = nullptr;
    GreekLetterImage* Image36 = nullptr;
    GreekLetterImage* Image37 = nullptr;
    GreekLetterImage* Image38 = nullptr;
    GreekLetterImage* Image39 = nullptr;
    GreekLetterImage* Image40 = nullptr;
    GreekLetterImage* Image41 = nullptr;
    GreekLetterImage* Image42 = nullptr;
    GreekLetterImage* Image43 = nullptr;
    GreekLetterImage* Image44 = nullptr;
    GreekLetterImage* Image45 = nullptr;
    GreekLetterImage* Image46 = nullptr;
    GreekLetterImage* Image47 = nullptr;
    GreekLetterImage* Image48 = nullptr;
    GreekLetterImage* Image49 = nullptr;

    // The click on a letter picture: `entity` goes into ActiveEditor. A click by mouse gives the
    // keyboard back to the main window, so that typing goes on in the editor.
    void ImageClick(std::string_view entity, bool byMouse);

protected:
    // Esc closes the palette like its caption button; the keyboard goes back to the main window.
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void giveKeyboardBack();

    EditorSource editor_;
};
