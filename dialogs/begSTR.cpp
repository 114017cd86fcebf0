#include "dialogs/begSTR.h"

#include "dialogs/DialogLook.h"
#include "dialogs/OptionCheckBox.h"
#include "dialogs/SpinEdit.h"
#include "editor/qtbridge/QtCp1251.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

QGroupBox* group(const QString& caption, QWidget* parent) {
    auto* g = new QGroupBox(caption, parent);
    g->setFont(DialogLook::labelFont());
    g->setAccessibleName(caption.trimmed());
    return g;
}

struct Placed {
    QWidget* widget;
    int row;
    int column;
};

void place(QGroupBox* box, std::initializer_list<Placed> items) {
    auto* g = new QGridLayout(box);
    g->setContentsMargins(8, 0, 8, 2);
    g->setVerticalSpacing(0);
    for (const Placed& p : items)
        g->addWidget(p.widget, p.row, p.column);
}

std::optional<int> ifChecked(const OptionCheckBox* box, const SpinEdit* value) {
    if (!box->isChecked())
        return std::nullopt;
    return value->Value();
}

} // namespace

Tbeg::Tbeg(QWidget* owner, EditorSource editor)
    : ElementDialogFrame(owner, std::move(editor),
                         {QStringLiteral("beg"), QStringLiteral("  Бегущая строка"),
                          QSize(673, 296), /*onTop=*/true, Insertion::Plain,
                          QStringLiteral("Вставить бегущую строку в документ"),
                          QStringLiteral("Отмена вставки"), /*reportsFailures=*/false}) {
    kindGroup = group(QStringLiteral("Определите вид скроллинга "), body());
    RzCheckBox15 = checkBox("RzCheckBox15", QStringLiteral("По умолчанию"),
                            QStringLiteral("По умолчанию Scroll"));
    RzCheckBox8 = checkBox("RzCheckBox8", QStringLiteral("Alternate"),
                           QStringLiteral("Колебательные движения налево и направо "));
    RzCheckBox9 = checkBox("RzCheckBox9", QStringLiteral("Scroll"),
                           QStringLiteral("Перемещение текста в указанном направлении. Достигнув "
                                          "края \nэкрана, надпись появляется снова с "
                                          "противоположной стороны"));
    RzCheckBox10 = checkBox("RzCheckBox10", QStringLiteral("Slide"),
                            QStringLiteral("Перемещение текста в указанном направлении. Текст \n"
                                           "перемещается только один раз и останавливается "));
    place(kindGroup,
          {{RzCheckBox15, 0, 0}, {RzCheckBox10, 0, 1}, {RzCheckBox8, 1, 0}, {RzCheckBox9, 1, 1}});

    directionGroup = group(QStringLiteral("Определите направление скроллинга "), body());
    RzCheckBox16 = checkBox("RzCheckBox16", QStringLiteral("По умолчанию"),
                            QStringLiteral("По умолчанию Left"));
    RzCheckBox11 =
        checkBox("RzCheckBox11", QStringLiteral("Down"), QStringLiteral("Движение вниз"));
    RzCheckBox12 =
        checkBox("RzCheckBox12", QStringLiteral("Left"), QStringLiteral("Движение справа налево"));
    RzCheckBox13 =
        checkBox("RzCheckBox13", QStringLiteral("Right"), QStringLiteral("Движение слева направо"));
    RzCheckBox14 =
        checkBox("RzCheckBox14", QStringLiteral("Up"), QStringLiteral("Движение вверх "));
    place(directionGroup, {{RzCheckBox16, 0, 0},
                           {RzCheckBox13, 0, 1},
                           {RzCheckBox11, 1, 0},
                           {RzCheckBox14, 1, 1},
                           {RzCheckBox12, 2, 0}});

    exclusive({RzCheckBox15, RzCheckBox8, RzCheckBox9, RzCheckBox10});
    exclusive({RzCheckBox16, RzCheckBox11, RzCheckBox12, RzCheckBox13, RzCheckBox14});

    const QString passes = QStringLiteral("Задать, сколько раз прокрутится строка ");
    RzCheckBox1 = checkBox("RzCheckBox1", QStringLiteral("Сколько раз прокрутится строка"), passes);
    RzSpinEdit1 = spinEdit("RzSpinEdit1", 1, 100, passes);
    RzCheckBox2 = checkBox("RzCheckBox2", QStringLiteral("Скорость движения строки"),
                           QStringLiteral("Скорость движения строки. Может принимать значения от 1 "
                                          "до 10.\n1 - самое медленное движение, 10 - самое "
                                          "быстрое"));
    RzSpinEdit2 = spinEdit("RzSpinEdit2", 1, 10,
                           QStringLiteral("Введите скорость движения строки. От 1 до 10"));
    RzCheckBox4 = checkBox("RzCheckBox4", QStringLiteral("Высота в процентах "),
                           QStringLiteral("Задать высоту в  процентах "));
    RzSpinEdit3 = spinEdit("RzSpinEdit3", 1, 100, QStringLiteral("Введите высоту в  процентах "));
    RzCheckBox5 = checkBox("RzCheckBox5", QStringLiteral("Ширина в процентах "),
                           QStringLiteral("Задать ширину в  процентах "));
    RzSpinEdit4 = spinEdit("RzSpinEdit4", 1, 100, QStringLiteral("Введите ширину бегущей строки"));
    RzCheckBox6 = checkBox("RzCheckBox6", QStringLiteral("Свободное место слева и справа "),
                           QStringLiteral("Определяет размер свободного места в пикселах слева и "
                                          "справа от бегущей строки "));
    RzSpinEdit5 = spinEdit("RzSpinEdit5", 1, 999,
                           QStringLiteral("Введите размер свободного места в пикселях слева и "
                                          "справа от бегущей строки "));
    RzCheckBox7 = checkBox("RzCheckBox7", QStringLiteral("Свободное место сверху и снизу "),
                           QStringLiteral("Определяет размер свободного места в пикселях сверху и "
                                          "снизу от бегущей строки "));
    RzSpinEdit6 = spinEdit("RzSpinEdit6", 1, 999,
                           QStringLiteral("Введите размер свободного места в пикселях сверху и "
                                          "снизу от бегущей строки "));
    RzCheckBox3 = checkBox("RzCheckBox3", QStringLiteral("Цвет фона бегущей строки"),
                           QStringLiteral("Цвет фона бегущей строки "));
    RzColorComboBox1 = colorBox("RzColorComboBox1", ColorBox::DefaultSwatch::Black,
                                QStringLiteral("Выберите цвет фона бегущий строки"));
    RzEdit1 = edit("RzEdit1", QStringLiteral("Подсказка для таблицы "));

    const std::pair<OptionCheckBox*, QWidget*> options[] = {
        {RzCheckBox1, RzSpinEdit1},     {RzCheckBox2, RzSpinEdit2}, {RzCheckBox4, RzSpinEdit3},
        {RzCheckBox5, RzSpinEdit4},     {RzCheckBox6, RzSpinEdit5}, {RzCheckBox7, RzSpinEdit6},
        {RzCheckBox3, RzColorComboBox1}};
    for (const auto& [box, input] : options)
        box->setDependents({input});

    auto* v = new QVBoxLayout(body());
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(3);
    auto* groups = new QHBoxLayout;
    groups->addWidget(kindGroup, 1);
    groups->addWidget(directionGroup, 1);
    v->addLayout(groups);
    v->addWidget(heading(QStringLiteral("Расширенные параметры")));
    auto* g = new QGridLayout;
    g->setVerticalSpacing(2);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    // Two options a line, in the order of the table above; the colour has a line of its own.
    for (int i = 0; i < 6; ++i) {
        g->addWidget(options[i].first, i / 2, (i % 2) * 2);
        g->addWidget(options[i].second, i / 2, (i % 2) * 2 + 1, Qt::AlignLeft);
    }
    g->addWidget(RzCheckBox3, 3, 0);
    g->addWidget(RzColorComboBox1, 3, 1, Qt::AlignLeft);
    v->addLayout(g);
    auto* text = new QHBoxLayout;
    text->addWidget(label(QStringLiteral("Текст бегущей строки"), RzEdit1));
    text->addWidget(RzEdit1, 1);
    v->addLayout(text);
    v->addStretch(1);
}

void Tbeg::FormShow() {
    for (OptionCheckBox* box : {RzCheckBox1, RzCheckBox2, RzCheckBox3, RzCheckBox4, RzCheckBox5,
                                RzCheckBox6, RzCheckBox7, RzCheckBox8, RzCheckBox9, RzCheckBox10,
                                RzCheckBox11, RzCheckBox12, RzCheckBox13, RzCheckBox14})
        box->setState(false);
    RzCheckBox15->setState(true);
    RzCheckBox16->setState(true);
    for (SpinEdit* spin :
         {RzSpinEdit1, RzSpinEdit2, RzSpinEdit3, RzSpinEdit4, RzSpinEdit5, RzSpinEdit6}) {
        spin->setValue(1);
        spin->setEnabled(false);
    }
    RzColorComboBox1->setEnabled(false);
    RzColorComboBox1->setSelected(varlo::rgb(0xFF, 0xFF, 0xFF));
    RzEdit1->clear();
}

ElementDialogFrame::Insertion Tbeg::insertion() const {
    // Without a text the caret goes between the tags, where the text belongs.
    return RzEdit1->text().isEmpty() ? Insertion::Tag : Insertion::Plain;
}

MarqueeSettings Tbeg::Settings() const {
    using B = MarqueeSettings::Behavior;
    using D = MarqueeSettings::Direction;
    MarqueeSettings s;
    // "По умолчанию" or no box of a group checked writes nothing for it.
    if (!RzCheckBox15->isChecked()) {
        if (RzCheckBox8->isChecked())
            s.behavior = B::Alternate;
        else if (RzCheckBox9->isChecked())
            s.behavior = B::Scroll;
        else if (RzCheckBox10->isChecked())
            s.behavior = B::Slide;
    }
    if (!RzCheckBox16->isChecked()) {
        if (RzCheckBox11->isChecked())
            s.direction = D::Down;
        else if (RzCheckBox12->isChecked())
            s.direction = D::Left;
        else if (RzCheckBox13->isChecked())
            s.direction = D::Right;
        else if (RzCheckBox14->isChecked())
            s.direction = D::Up;
    }
    s.loop = ifChecked(RzCheckBox1, RzSpinEdit1);
    s.scrollAmount = ifChecked(RzCheckBox2, RzSpinEdit2);
    s.height = ifChecked(RzCheckBox4, RzSpinEdit3);
    s.width = ifChecked(RzCheckBox5, RzSpinEdit4);
    s.hspace = ifChecked(RzCheckBox6, RzSpinEdit5);
    s.vspace = ifChecked(RzCheckBox7, RzSpinEdit6);
    if (RzCheckBox3->isChecked())
        s.background = RzColorComboBox1->Selected();
    s.text = varlo::toBytes(RzEdit1->text());
    return s;
}
