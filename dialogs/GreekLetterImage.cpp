/*
 * Paints a Greek letter centred on the palette's grey in Times New Roman at a given pixel size,
 * with a focus frame while it holds the focus. Enter presses it, arrows are passed to the parent
 * page, and byMouse_ is true only while the mouse release that triggers clicked is being handled.
 */
#include "dialogs/GreekLetterImage.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

GreekLetterImage::GreekLetterImage(const QString& letter, int letterPixels, QWidget* parent)
    : QAbstractButton(parent) {
    setText(letter);
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(letterPixels);
    setFont(f);
    // Tab focus only: a mouse click does not move the focus away from the editor.
    setFocusPolicy(Qt::TabFocus);
}

void GreekLetterImage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kBackground);
    p.setPen(Qt::black);
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter, text());
    if (hasFocus()) {
        QStyleOptionFocusRect o;
        o.initFrom(this);
        // Shown also when the keyboard came to the palette with its command, not by Tab.
        o.state |= QStyle::State_KeyboardFocusChange;
        o.backgroundColor = kBackground;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &p, this);
    }
}

void GreekLetterImage::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Auto-repeat is ignored, so holding Enter inserts the letter only once.
        if (!event->isAutoRepeat())
            click();
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Ignored arrows go on to the parent LetterPage, which moves the focus through the grid.
        event->ignore();
        return;
    default:
        QAbstractButton::keyPressEvent(event);
    }
}

void GreekLetterImage::mouseReleaseEvent(QMouseEvent* event) {
    // QAbstractButton emits clicked from inside its release handler, so a slot reads
    // clickedByMouse() as true only for a click made with the mouse.
    byMouse_ = true;
    QAbstractButton::mouseReleaseEvent(event);
    byMouse_ = false;
}
