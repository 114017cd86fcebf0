#pragma once

// One letter picture of the Greek palette: the letter in black on the palette's grey, drawn from
// a serif font at the picture's size. It is a button for the keyboard and for screen readers
// (Tab reaches it, Space or Enter presses it, its accessible name is its tooltip), but a mouse
// click does not take the focus: the editor keeps typing where it was.

#include <QAbstractButton>
#include <QColor>

class GreekLetterImage : public QAbstractButton {
    Q_OBJECT
public:
    // #CCCCCC, the palette's background.
    static inline const QColor kBackground{0xCC, 0xCC, 0xCC};

    GreekLetterImage(const QString& letter, int letterPixels, QWidget* parent);

    // True while the click being handled came from the mouse.
    bool clickedByMouse() const { return byMouse_; }

    QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Enter and Return press the picture like Space; the arrows go to the page, which moves the
    // focus through its grid.
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool byMouse_ = false;
};
