/*
 * The field's text is the only store of its value. Value() reads and clamps it on every call, and
 * setValue() writes it. Focus loss, stepping and Qt's fixup all pass through the same clamp, which
 * also decides which arrow buttons are live and how they are painted.
 */
#include "dialogs/SpinEdit.h"

#include <QLineEdit>
#include <QPainter>
#include <QPolygonF>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <algorithm>

SpinEdit::SpinEdit(int min, int max, QWidget* parent)
    : QAbstractSpinBox(parent), min_(min), max_(std::max(min, max)) {
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setAccelerated(true);
    lineEdit()->setText(QString::number(min_));
}

int SpinEdit::clamp(const QString& text, int min, int max) {
    bool ok = false;
    // Parsed as 64 bits so that a typed number beyond int, such as 99999999999, clamps to max
    // instead of failing; text beyond 64 bits fails to parse and gives min.
    const qlonglong v = text.trimmed().toLongLong(&ok);
    if (!ok)
        return min;
    return static_cast<int>(std::clamp<qlonglong>(v, min, max));
}

int SpinEdit::Value() const {
    return clamp(lineEdit()->text(), min_, max_);
}

void SpinEdit::setValue(int value) {
    const int v = std::clamp(value, min_, max_);
    // Compared as text: a field holding "07" set to 7 is rewritten to "7" and emits valueChanged,
    // even though the number is the same.
    const bool changed = lineEdit()->text() != QString::number(v);
    lineEdit()->setText(QString::number(v));
    if (changed)
        emit valueChanged(v);
}

void SpinEdit::normalize() {
    setValue(Value());
}

void SpinEdit::stepBy(int steps) {
    // The sum is formed in 64 bits: a large step near the ends cannot overflow.
    setValue(static_cast<int>(std::clamp<qlonglong>(qlonglong(Value()) + steps, min_, max_)));
    selectAll();
}

QValidator::State SpinEdit::validate(QString&, int&) const {
    // Typing is free; the text is judged when the field is left.
    return QValidator::Acceptable;
}

void SpinEdit::fixup(QString& input) const {
    input = QString::number(clamp(input, min_, max_));
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
    normalize();
    QAbstractSpinBox::focusOutEvent(event);
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const {
    // A disabled or read-only field offers no steps, and paintEvent then draws both arrows in the
    // disabled colour.
    if (!isEnabled() || isReadOnly())
        return StepNone;
    const int v = Value();
    StepEnabled e = StepNone;
    if (v < max_)
        e |= StepUpEnabled;
    if (v > min_)
        e |= StepDownEnabled;
    return e;
}

void SpinEdit::paintEvent(QPaintEvent* event) {
    QAbstractSpinBox::paintEvent(event);
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const StepEnabled enabled = stepEnabled();
    for (const bool up : {true, false}) {
        const QRect button = style()->subControlRect(
            QStyle::CC_SpinBox, &option, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, this);
        if (button.isEmpty())
            continue;
        const bool on = enabled & (up ? StepUpEnabled : StepDownEnabled);
        p.setBrush(palette().color(on ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        // A triangle half the button's height, pointing the way the button steps.
        const QPointF c = QRectF(button).center();
        // For a 20-pixel button h is 9, so the triangle spans 4.5 above and below the centre and
        // is at most 18 wide; h is never less than 2.
        const qreal h = std::max<qreal>(2.0, button.height() / 2.0 - 1.0);
        const qreal w = std::min<qreal>(h * 2.0, button.width() - 4.0);
        const qreal tip = up ? -h / 2.0 : h / 2.0;
        p.drawPolygon(QPolygonF{
            {c.x() - w / 2.0, c.y() - tip}, {c.x() + w / 2.0, c.y() - tip}, {c.x(), c.y() + tip}});
    }
}
