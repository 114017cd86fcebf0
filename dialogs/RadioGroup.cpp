/*
 * Wraps a group box around an exclusive button group whose button ids equal the item indices, so
 * the checked id is the selected index. A grid lays the buttons out top to bottom, column by
 * column.
 */
#include "dialogs/RadioGroup.h"

#include "dialogs/DialogLook.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

RadioGroup::RadioGroup(const QString& objectName, const QString& caption, int columns,
                       QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)), grid_(new QGridLayout(this)),
      columns_(columns < 1 ? 1 : columns) {
    setObjectName(objectName);
    setFont(DialogLook::labelFont());
    setAccessibleName(caption.trimmed());
    grid_->setContentsMargins(8, 4, 8, 4);
    grid_->setVerticalSpacing(2);
    // idToggled fires for the button turned off as well as the one turned on; forwarding only the
    // checked one gives one itemChosen per change.
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            emit itemChosen(id);
    });
}

void RadioGroup::setItems(const QStringList& items) {
    for (QAbstractButton* b : group_->buttons()) {
        group_->removeButton(b);
        delete b;
    }
    items_ = items;
    // Rounded up: 5 items in 2 columns give 3 per column, so item 4 lands at row 1, column 1. With
    // no items the loop never runs, so a zero here is never divided by.
    const int perColumn = (items.size() + columns_ - 1) / columns_;
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        b->setObjectName(QStringLiteral("item%1").arg(i));
        b->setAccessibleName(items[i]);
        b->setToolTip(toolTip());
        group_->addButton(b, i);
        grid_->addWidget(b, i % perColumn, i / perColumn);
    }
}

int RadioGroup::ItemIndex() const {
    return group_->checkedId();
}

void RadioGroup::setItemIndex(int index) {
    if (QAbstractButton* b = group_->button(index))
        b->setChecked(true);
}

QRadioButton* RadioGroup::button(int index) const {
    return static_cast<QRadioButton*>(group_->button(index));
}

void RadioGroup::addBeside(int index, QWidget* widget) {
    int row = 0, column = 0, rows = 0, columns = 0;
    grid_->getItemPosition(grid_->indexOf(button(index)), &row, &column, &rows, &columns);
    grid_->addWidget(widget, row, column + columns, Qt::AlignLeft | Qt::AlignVCenter);
}
