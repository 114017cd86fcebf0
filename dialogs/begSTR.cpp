/*
 * Builds the running-line (marquee) dialog and reads it into a MarqueeSettings value. Two group
 * boxes hold the scrolling kind and the direction, each an exclusive set of boxes with a "По
 * умолчанию" entry. The six numeric options come from the kNumberOptions table. The constructor,
 * FormShow and Settings all reach each option's box and spin edit through member pointers in that
 * table, so one table row drives its creation, layout, reset and reading. A colour option and the
 * text field follow. Settings feeds BuildMarquee through Markup, and insertion() picks Tag or
 * Plain from whether the text is empty.
 */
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

#include <iterator>
#include <utility>

namespace {

// Group captions carry trailing spaces for display. The accessible name is trimmed, and the group
// uses the dialog's label font.
QGroupBox* group(const QString& caption, QWidget* parent) {
    auto* g = new QGroupBox(caption, parent);
    g->setFont(DialogLook::labelFont());
    g->setAccessibleName(caption.trimmed());
    return g;
}

// One widget and the grid cell it goes to inside a group box.
struct Placed {
    QWidget* widget;
    int row;
    int column;
};

// Puts the listed widgets into a new grid owned by the box. The grid has no top margin and no
// vertical spacing, so the boxes sit tightly under the group caption.
void place(QGroupBox* box, std::initializer_list<Placed> items) {
    auto* g = new QGridLayout(box);
    g->setContentsMargins(8, 0, 8, 2);
    g->setVerticalSpacing(0);
    for (const Placed& p : items)
        g->addWidget(p.widget, p.row, p.column);
}

} // namespace

// The numeric options in the dialog's order: each box, when checked, enables its spin edit and
// writes its attribute.
struct Tbeg::NumberOption {
    // Member pointers let one loop over the table create, place, reset and read each dialog's box
    // and spin edit without naming them one by one.
    OptionCheckBox* Tbeg::*box;
    const char* boxName;
    const char* caption;
    const char* boxHint;
    SpinEdit* Tbeg::*input;
    const char* inputName;
    // Upper bound of the spin edit. The lower bound is always 1, set where the spin edit is
    // created.
    int max;
    const char* inputHint;
    // The MarqueeSettings field the value goes to. Settings fills it only when the box is checked,
    // so an unchecked option leaves it empty.
    std::optional<int> MarqueeSettings::*attribute;
};

// The row order fixes the grid position: entry i goes to row i / 2 and columns (i % 2) * 2 and the
// one after. Width, entry 3, lands in row 1, columns 2–3. The texts are UTF-8 and converted with
// QString::fromUtf8.
const Tbeg::NumberOption Tbeg::kNumberOptions[6] = {
    {&Tbeg::RzCheckBox1, "RzCheckBox1", "Сколько раз прокрутится строка",
     "Задать, сколько раз прокрутится строка ", &Tbeg::RzSpinEdit1, "RzSpinEdit1", 100,
     "Задать, сколько раз прокрутится строка ", &MarqueeSettings::loop},
    {&Tbeg::RzCheckBox2, "RzCheckBox2", "Скорость движения строки",
     "Скорость движения строки. Может принимать значения от 1 до 10.\n1 - самое медленное "
     "движение, 10 - самое быстрое",
     &Tbeg::RzSpinEdit2, "RzSpinEdit2", 10, "Введите скорость движения строки. От 1 до 10",
     &MarqueeSettings::scrollAmount},
    {&Tbeg::RzCheckBox4, "RzCheckBox4", "Высота в процентах ", "Задать высоту в  процентах ",
     &Tbeg::RzSpinEdit3, "RzSpinEdit3", 100, "Введите высоту в  процентах ",
     &MarqueeSettings::height},
    {&Tbeg::RzCheckBox5, "RzCheckBox5", "Ширина в процентах ", "Задать ширину в  процентах ",
     &Tbeg::RzSpinEdit4, "RzSpinEdit4", 100, "Введите ширину бегущей строки",
     &MarqueeSettings::width},
    {&Tbeg::RzCheckBox6, "RzCheckBox6", "Свободное место слева и справа ",
     "Определяет размер свободного места в пикселах слева и справа от бегущей строки ",
     &Tbeg::RzSpinEdit5, "RzSpinEdit5", 999,
     "Введите размер свободного места в пикселях слева и справа от бегущей строки ",
     &MarqueeSettings::hspace},
    {&Tbeg::RzCheckBox7, "RzCheckBox7", "Свободное место сверху и снизу ",
     "Определяет размер свободного места в пикселях сверху и снизу от бегущей строки ",
     &Tbeg::RzSpinEdit6, "RzSpinEdit6", 999,
     "Введите размер свободного места в пикселях сверху и снизу от бегущей строки ",
     &MarqueeSettings::vspace},
};

// reportsFailures is false here, matching hasOwnFailureHandler's exclusion of the marquee dialog.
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
    // Default and Slide share the first row, Alternate and Scroll the second.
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
    // Five direction boxes fill three rows of two, leaving Left alone in column 0 of the third
    // row.
    place(directionGroup, {{RzCheckBox16, 0, 0},
                           {RzCheckBox13, 0, 1},
                           {RzCheckBox11, 1, 0},
                           {RzCheckBox14, 1, 1},
                           {RzCheckBox12, 2, 0}});

    // The two groups are exclusive separately, so one kind and one direction can be checked at the
    // same time.
    exclusive({RzCheckBox15, RzCheckBox8, RzCheckBox9, RzCheckBox10});
    exclusive({RzCheckBox16, RzCheckBox11, RzCheckBox12, RzCheckBox13, RzCheckBox14});

    // For each table row: create the box, then a spin edit ranging from 1 to the row's max, then
    // tie the spin edit to its box.
    for (const NumberOption& o : kNumberOptions) {
        this->*o.box =
            checkBox(o.boxName, QString::fromUtf8(o.caption), QString::fromUtf8(o.boxHint));
        this->*o.input = spinEdit(o.inputName, 1, o.max, QString::fromUtf8(o.inputHint));
        (this->*o.box)->setDependents({this->*o.input});
    }
    RzCheckBox3 = checkBox("RzCheckBox3", QStringLiteral("Цвет фона бегущей строки"),
                           QStringLiteral("Цвет фона бегущей строки "));
    // The colour box is created with a black default swatch, but FormShow selects white on each
    // showing.
    RzColorComboBox1 = colorBox("RzColorComboBox1", ColorBox::DefaultSwatch::Black,
                                QStringLiteral("Выберите цвет фона бегущий строки"));
    RzEdit1 = edit("RzEdit1", QStringLiteral("Подсказка для таблицы "));

    RzCheckBox3->setDependents({RzColorComboBox1});

    // The layout runs top to bottom: the two groups side by side with equal stretch, the
    // "Расширенные параметры" heading, the option grid, the text row, and a closing stretch that
    // takes spare height.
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
    // Columns 1 and 3 hold the inputs and take the extra width. The check-box columns 0 and 2 keep
    // their natural width.
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    // Two options a line, in the order of the table; the colour has a line of its own.
    for (int i = 0; i < int(std::size(kNumberOptions)); ++i) {
        // For entry 5 (vspace): row 5 / 2 = 2, box in column 2, spin edit in column 3.
        g->addWidget(this->*kNumberOptions[i].box, i / 2, (i % 2) * 2);
        g->addWidget(this->*kNumberOptions[i].input, i / 2, (i % 2) * 2 + 1, Qt::AlignLeft);
    }
    // The six numeric options fill rows 0–2, so the colour option takes row 3 by itself.
    g->addWidget(RzCheckBox3, 3, 0);
    g->addWidget(RzColorComboBox1, 3, 1, Qt::AlignLeft);
    v->addLayout(g);
    auto* text = new QHBoxLayout;
    text->addWidget(label(QStringLiteral("Текст бегущей строки"), RzEdit1));
    text->addWidget(RzEdit1, 1);
    v->addLayout(text);
    v->addStretch(1);
}

// Resets the dialog for each showing: every option box unchecked, both "По умолчанию" boxes
// checked, every spin edit set to 1 and disabled, white selected but disabled, and the text empty.
void Tbeg::FormShow() {
    for (const NumberOption& o : kNumberOptions)
        (this->*o.box)->setState(false);
    RzCheckBox3->setState(false);
    // Every non-default kind and direction box is cleared, so only the two default boxes stay
    // checked.
    for (OptionCheckBox* box : {RzCheckBox8, RzCheckBox9, RzCheckBox10, RzCheckBox11, RzCheckBox12,
                                RzCheckBox13, RzCheckBox14})
        box->setState(false);
    RzCheckBox15->setState(true);
    RzCheckBox16->setState(true);
    // The spin edits are disabled here as well as having their boxes unchecked, so that they start
    // greyed out.
    for (const NumberOption& o : kNumberOptions) {
        (this->*o.input)->setValue(1);
        (this->*o.input)->setEnabled(false);
    }
    RzColorComboBox1->setEnabled(false);
    // 0xFF in all three channels is white.
    RzColorComboBox1->setSelected(varlo::rgb(0xFF, 0xFF, 0xFF));
    RzEdit1->clear();
}

// Tag means the empty element goes in with the caret between its tags. Plain means the finished
// element goes in with the caret after it.
ElementDialogFrame::Insertion Tbeg::insertion() const {
    // Without a text the caret goes between the tags, where the text belongs.
    return RzEdit1->text().isEmpty() ? Insertion::Tag : Insertion::Plain;
}

// Builds the settings from the widgets. Empty optional fields stand for attributes that are not
// written.
MarqueeSettings Tbeg::Settings() const {
    using B = MarqueeSettings::Behavior;
    using D = MarqueeSettings::Direction;
    MarqueeSettings s;
    // "По умолчанию" or no box of a group checked writes nothing for it.
    const std::pair<OptionCheckBox*, B> kinds[] = {
        {RzCheckBox8, B::Alternate}, {RzCheckBox9, B::Scroll}, {RzCheckBox10, B::Slide}};
    const std::pair<OptionCheckBox*, D> directions[] = {{RzCheckBox11, D::Down},
                                                        {RzCheckBox12, D::Left},
                                                        {RzCheckBox13, D::Right},
                                                        {RzCheckBox14, D::Up}};
    // A checked default box suppresses its whole group. Otherwise the last checked box in array
    // order wins, and with exclusive boxes at most one can be checked.
    for (const auto& [box, kind] : kinds)
        if (box->isChecked() && !RzCheckBox15->isChecked())
            s.behavior = kind;
    for (const auto& [box, direction] : directions)
        if (box->isChecked() && !RzCheckBox16->isChecked())
            s.direction = direction;
    // The numbers are the texts the spin edits show, read and clamped.
    for (const NumberOption& o : kNumberOptions)
        if ((this->*o.box)->isChecked())
            s.*o.attribute = (this->*o.input)->Value();
    // The background colour is taken only when its box is checked, not merely when a colour is
    // selected.
    if (RzCheckBox3->isChecked())
        s.background = RzColorComboBox1->Selected();
    // The text is always copied, even when empty. Whether it is empty is what insertion() decides
    // by.
    s.text = varlo::toBytes(RzEdit1->text());
    return s;
}
