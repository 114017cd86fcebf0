#pragma once

// A framed group of radio buttons whose items the program loads; exactly one item is selected
// once items are loaded. The frame's caption is also the group's name for screen readers.

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& objectName, const QString& caption, int columns, QWidget* parent);

    // Replaces the items; nothing is selected until setItemIndex().
    void setItems(const QStringList& items);
    QStringList Items() const { return items_; }
    int ItemIndex() const;
    void setItemIndex(int index);
    QRadioButton* button(int index) const;
    // Puts a control inside the frame, to the right of an item that is already loaded.
    void addBeside(int index, QWidget* widget);

signals:
    // An item became the selected one, by a click or by the program.
    void itemChosen(int index);

private:
    QButtonGroup* group_;
    QGridLayout* grid_;
    QStringList items_;
    int columns_;
};
