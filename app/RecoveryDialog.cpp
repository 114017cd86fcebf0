#include "app/RecoveryDialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace varlo {

namespace {

struct ButtonRow {
    const char* name;
    const char* caption;
    RecoveryDialog::Choice choice;
};
constexpr ButtonRow kButtons[] = {
    {"RestoreAllButton", "Восстановить все", RecoveryDialog::Choice::RestoreAll},
    {"RestoreCheckedButton", "Восстановить отмеченные", RecoveryDialog::Choice::RestoreChecked},
    {"DiscardButton", "Удалить отмеченные копии", RecoveryDialog::Choice::DiscardChecked},
    {"LaterButton", "Отложить", RecoveryDialog::Choice::Later},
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
    List->setHeaderLabels({QStringLiteral("Страница"), QStringLiteral("Файл"),
                           QStringLiteral("Время копии"), QStringLiteral("Размер"),
                           QStringLiteral("Примечание")});
    for (const Row& row : rows) {
        auto* item = new QTreeWidgetItem(
            List, {row.caption, row.path.isEmpty() ? QStringLiteral("(не сохранялась)") : row.path,
                   row.time, row.size, row.note});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Checked);
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    }
    List->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    List->setMinimumWidth(640);
    layout->addWidget(List);
    intro->setBuddy(List);

    auto* buttons = new QHBoxLayout;
    QWidget* previousWidget = List;
    for (const ButtonRow& row : kButtons) {
        auto* b = new QPushButton(QString::fromUtf8(row.caption), this);
        b->setObjectName(QLatin1String(row.name));
        b->setAccessibleName(b->text());
        connect(b, &QPushButton::clicked, this, [this, choice = row.choice] { choose(choice); });
        buttons->addWidget(b);
        setTabOrder(previousWidget, b);
        previousWidget = b;
        if (row.choice == Choice::RestoreAll)
            RestoreAllButton = b;
        else if (row.choice == Choice::RestoreChecked)
            RestoreCheckedButton = b;
        else if (row.choice == Choice::DiscardChecked)
            DiscardButton = b;
        else
            LaterButton = b;
    }
    layout->addLayout(buttons);
    RestoreAllButton->setDefault(true);
    List->setFocus();
    if (!rows.isEmpty())
        List->setCurrentItem(List->topLevelItem(0));
}

void RecoveryDialog::choose(Choice choice) {
    if (choice == Choice::Later) {
        reject();
        return;
    }
    choice_ = choice;
    accept();
}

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
