/*
 * Builds the sound dialog's controls into the frame's body and keeps the exact-count field enabled
 * only while the third choice is selected. Everything is reset on each show, and the controls are
 * turned into SoundSettings, which Markup() turns into the tag.
 */
#include "dialogs/Muzon.h"

#include "dialogs/ButtonEdit.h"
#include "dialogs/RadioGroup.h"
#include "dialogs/SpinEdit.h"
#include "editor/qtbridge/QtCp1251.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// Index of the third item, the exact number of repeats; both Settings and the enable rule rely on
// this order of the items.
constexpr int kExactItem = 2;

} // namespace

TMuz::TMuz(QWidget* owner, EditorSource editor)
    : ElementDialogFrame(owner, std::move(editor),
                         {QStringLiteral("Muz"), QStringLiteral("  Настройка тега BGSOUND"),
                          QSize(450, 219), /*onTop=*/true, Insertion::Plain,
                          QStringLiteral("Вставить звуковой файл в документ"),
                          QStringLiteral("Не вставлять звуковой файл в документ")}) {
    const QString addressCaption = QStringLiteral("Укажите адрес звукового файла");
    RzButtonEdit1 = buttonEdit("RzButtonEdit1", QString(), QStringLiteral("Найти звуковой файл"));
    RadioGroup1 = new RadioGroup(QStringLiteral("RadioGroup1"),
                                 QStringLiteral("Установить число повторов"), 1, body());
    RadioGroup1->setItems({QStringLiteral("Постоянное воспроизведение звука"),
                           QStringLiteral("Только один раз"),
                           QStringLiteral("Установить точное число повторов")});
    RzSpinEdit1 = spinEdit("RzSpinEdit1", 1, 25, QStringLiteral("Укажите число повторов"));
    // Must come after setItems, since addBeside looks up the item's grid cell and places the field
    // to the right of it.
    RadioGroup1->addBeside(kExactItem, RzSpinEdit1);

    connect(RadioGroup1, &RadioGroup::itemChosen, this,
            [this](int index) { handle([&] { RadioGroup1Click(index); }); });
    connect(RzButtonEdit1, &ButtonEdit::browse, this,
            [this] { handle([&] { RzButtonEdit1ButtonClick(); }); });

    auto* v = new QVBoxLayout(body());
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(label(addressCaption, RzButtonEdit1));
    v->addWidget(RzButtonEdit1);
    v->addWidget(RadioGroup1);
    v->addStretch(1);
}

void TMuz::RadioGroup1Click(int index) {
    RzSpinEdit1->setEnabled(index == kExactItem);
}

void TMuz::RzButtonEdit1ButtonClick() {
    // A cancelled dialog returns no path and leaves the field as it was.
    if (const auto path = openFile(
            QStringLiteral("Файлы (*.mp3, *.wav, *.wma)|*.mp3; *.wav; *.wma; |Все файлы (*.*)|*.*"),
            QStringLiteral("Выберите музыку")))
        RzButtonEdit1->setText(*path);
}

void TMuz::FormShow() {
    RzButtonEdit1->clear();
    RadioGroup1->setItemIndex(0);
    RzSpinEdit1->setValue(1);
    // Disabled directly as well: if item 0 was already checked, setItemIndex changes nothing, so
    // no itemChosen is emitted and RadioGroup1Click does not run.
    RzSpinEdit1->setEnabled(false);
}

SoundSettings TMuz::Settings() const {
    SoundSettings s;
    s.address = varlo::pathForDocument(RzButtonEdit1->text());
    switch (RadioGroup1->ItemIndex()) {
    case 1:
        s.repeat = SoundSettings::Repeat::Once;
        break;
    case kExactItem:
        s.repeat = SoundSettings::Repeat::Times;
        break;
    // Covers item 0 and also -1, the index when no item is checked.
    default:
        s.repeat = SoundSettings::Repeat::Forever;
        break;
    }
    // The count is always copied; BuildSound writes it only for Repeat::Times.
    s.times = RzSpinEdit1->Value();
    return s;
}
