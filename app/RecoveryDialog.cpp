/*
 * Builds the start-up recovery question from the given rows: one checkable tree item per row, all
 * checked at first, then one button per kButtons entry, each stored into the public member that
 * the entry names. Every button goes through choose(), which records the choice and accepts; Later
 * goes through reject() instead, so Escape, the close button and Later all end with Later. The
 * dialog sizes itself once from the header and cell size hints, capped to the screen. The caller
 * reads choice() and checked() after exec().
 */
#include "app/RecoveryDialog.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace varlo {

namespace {

// One button: its object name, its UTF-8 caption, the choice it reports and the RecoveryDialog
// member that receives the created button.
struct ButtonRow {
    const char* name;
    const char* caption;
    RecoveryDialog::Choice choice;
    QPushButton* RecoveryDialog::*member;
};
// The entries' order is the buttons' left-to-right order and their tab order after the list.
constexpr ButtonRow kButtons[] = {
    {"RestoreAllButton", "Восстановить все", RecoveryDialog::Choice::RestoreAll,
     &RecoveryDialog::RestoreAllButton},
    {"RestoreCheckedButton", "Восстановить отмеченные", RecoveryDialog::Choice::RestoreChecked,
     &RecoveryDialog::RestoreCheckedButton},
    {"DiscardButton", "Удалить отмеченные копии", RecoveryDialog::Choice::DiscardChecked,
     &RecoveryDialog::DiscardButton},
    {"LaterButton", "Отложить", RecoveryDialog::Choice::Later, &RecoveryDialog::LaterButton},
};

} // namespace

RecoveryDialog::RecoveryDialog(const QList<Row>& rows, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("RecoveryDialog"));
    setWindowTitle(QStringLiteral("Varlo - восстановление страниц"));
    setAccessibleName(windowTitle());
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(
        QStringLiteral("Программа была завершена, не сохранив эти страницы. Найдены их копии.\n"
                       "Восстановленные страницы откроются как изменённые; сохраните их."),
        this);
    intro->setObjectName(QStringLiteral("RecoveryIntro"));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    List = new QTreeWidget(this);
    List->setObjectName(QStringLiteral("RecoveryList"));
    List->setAccessibleName(QStringLiteral("Копии страниц"));
    List->setRootIsDecorated(false);
    QStringList labels;
    // Labels are placed by Column index, so reordering the enum reorders the headers with it;
    // ColumnCount sizes the list.
    labels.resize(ColumnCount);
    labels[CaptionColumn] = QStringLiteral("Страница");
    labels[NoteColumn] = QStringLiteral("Примечание");
    labels[TimeColumn] = QStringLiteral("Время копии");
    labels[SizeColumn] = QStringLiteral("Размер");
    labels[FileColumn] = QStringLiteral("Файл");
    List->setHeaderLabels(labels);
    List->setTextElideMode(Qt::ElideMiddle);
    for (const Row& row : rows) {
        auto* item = new QTreeWidgetItem(List);
        item->setText(CaptionColumn, row.caption);
        item->setText(NoteColumn, row.note);
        item->setToolTip(NoteColumn, row.note);
        item->setText(TimeColumn, row.time);
        item->setText(SizeColumn, row.size);
        item->setTextAlignment(SizeColumn, Qt::AlignRight | Qt::AlignVCenter);
        item->setText(FileColumn,
                      row.path.isEmpty() ? QStringLiteral("(не сохранялась)") : row.path);
        item->setToolTip(FileColumn, row.path);
        // The check box sits in the caption column; checked() reads column 0, which is
        // CaptionColumn.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(CaptionColumn, Qt::Checked);
    }
    QHeaderView* header = List->header();
    header->setStretchLastSection(true);
    // Every column before the file column fits its content; the file column takes what is left
    // through the stretched last section and is elided in its middle.
    for (int c = 0; c < FileColumn; ++c)
        header->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    layout->addWidget(List);
    intro->setBuddy(List);

    auto* buttons = new QHBoxLayout;
    QWidget* previousWidget = List;
    for (const ButtonRow& row : kButtons) {
        auto* b = new QPushButton(QString::fromUtf8(row.caption), this);
        b->setObjectName(QLatin1String(row.name));
        b->setAccessibleName(b->text());
        // The choice is captured by value, so each button still reports its own entry's choice
        // after the loop has moved on.
        connect(b, &QPushButton::clicked, this, [this, choice = row.choice] { choose(choice); });
        buttons->addWidget(b);
        setTabOrder(previousWidget, b);
        previousWidget = b;
        // Fills the member named by the entry, which is why RestoreAllButton can be used just
        // below.
        this->*row.member = b;
    }
    layout->addLayout(buttons);
    RestoreAllButton->setDefault(true);
    // Runs after all rows and buttons exist, because it measures both.
    fitToContents();
    List->setFocus();
    // With no rows there is no first item to make current.
    if (!rows.isEmpty())
        List->setCurrentItem(List->topLevelItem(0));
}

void RecoveryDialog::fitToContents() {
    const int rows = List->topLevelItemCount();
    // Room for a vertical scroll bar is reserved up front, so columns are not squeezed when the
    // bar appears.
    int listWidth = 2 * List->frameWidth() + List->verticalScrollBar()->sizeHint().width();
    int rowHeight = 1;
    // A column's width is the largest of its header hint and its cells' hints, e.g. header 60,
    // cells 40 and 90 give 90; the row height is the tallest cell of any column.
    for (int c = 0; c < ColumnCount; ++c) {
        int column = List->header()->sectionSizeHint(c);
        for (int r = 0; r < rows; ++r) {
            const QSize cell = List->sizeHintForIndex(List->model()->index(r, c));
            column = std::max(column, cell.width());
            rowHeight = std::max(rowHeight, cell.height());
        }
        listWidth += column;
    }
    // At least three rows of space are kept; e.g. frame 1, header 24, two rows of 20 give 2 + 24 +
    // 60 + 4 = 90.
    const int listHeight = 2 * List->frameWidth() + List->header()->sizeHint().height() +
                           std::max(rows, 3) * rowHeight + 4;
    const QMargins m = layout()->contentsMargins();
    const QSize hint = sizeHint();
    // The height swaps the list's own hint inside the dialog's hint for the computed list height;
    // the width never falls below the dialog's hint.
    QSize wanted(std::max(hint.width(), listWidth + m.left() + m.right()),
                 hint.height() - List->sizeHint().height() + listHeight);
    // Without a screen the size stays unbounded.
    if (const QScreen* s = screen())
        wanted = wanted.boundedTo(s->availableGeometry().size() * 9 / 10);
    resize(wanted);
}

void RecoveryDialog::choose(Choice choice) {
    if (choice == Choice::Later) {
        reject();
        return;
    }
    choice_ = choice;
    accept();
}

// Resets any choice left by an earlier accept, so a later close or Escape reports Later.
void RecoveryDialog::reject() {
    choice_ = Choice::Later;
    QDialog::reject();
}

std::vector<bool> RecoveryDialog::checked() const {
    std::vector<bool> out;
    for (int i = 0; i < List->topLevelItemCount(); ++i)
        out.push_back(List->topLevelItem(i)->checkState(0) == Qt::Checked);
    return out;
}

} // namespace varlo
