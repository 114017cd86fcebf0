/*
 * Builds the link dialog and turns its widgets into a LinkSettings value. The constructor creates
 * the address field with its browse button, the three link-kind boxes, the filtered e-mail and
 * anchor-name fields, and the text and tooltip fields. It makes the kind boxes exclusive, ties
 * each box to the fields it enables, and lays everything out in a three-column grid. FormShow puts
 * every widget back to its starting state. Settings reads all fields into LinkSettings, and Markup
 * in the header passes that to BuildLink.
 */
#include "dialogs/Ssilka.h"

#include "dialogs/ButtonEdit.h"
#include "dialogs/DialogLook.h"
#include "dialogs/FilteredEdit.h"
#include "dialogs/OptionCheckBox.h"
#include "editor/qtbridge/QtCp1251.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// Accepts only the ASCII digits 0–9 and the lowercase letters a–z. An uppercase "A", a space or
// any Cyrillic letter is refused. The anchor-name field uses it as its filter.
bool digitOrLowerLatin(QChar c) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

// Widens the anchor set by the five characters apostrophe, hyphen, dot, at sign and underscore.
// For example, "a.b@c" passes character by character, while "A@b" fails on the "A".
bool emailCharacter(QChar c) {
    return digitOrLowerLatin(c) || QStringLiteral("'-.@_").contains(c);
}

} // namespace

TSilka::TSilka(QWidget* owner, EditorSource editor)
    : ElementDialogFrame(owner, std::move(editor),
                         {QStringLiteral("Silka"), QStringLiteral("  Создание ссылки"),
                          QSize(481, 253), /*onTop=*/true, Insertion::Plain,
                          QStringLiteral("Вставить ссылку в документ"),
                          QStringLiteral("Не вставлять ссылку в документ")}) {
    // One string serves as both the visible heading above the address field and the field's
    // accessible name, so the two cannot drift apart.
    const QString addressCaption = QStringLiteral("Укажите адрес");
    RzButtonEdit2 = buttonEdit("RzButtonEdit2", QString(), QStringLiteral("Указать адрес ссылки"));
    RzButtonEdit2->setAccessibleName(addressCaption);
    RzCheckBox1 = checkBox("RzCheckBox1", QStringLiteral("Простая ссылка"),
                           QStringLiteral("Создаст обычную ссылку"));
    RzCheckBox3 = checkBox("RzCheckBox3", QStringLiteral("Открыть в новом окне"),
                           QStringLiteral("Загрузить ссылку в новом окне "));
    RzCheckBox2 = checkBox("RzCheckBox2", QStringLiteral("Ссылка на эмеил"),
                           QStringLiteral("Создаст ссылку на эмеил"));
    // Backspace is one of the e-mail field's accepted keys; the anchor field refuses it.
    RzEdit4 = edit(new FilteredEdit(emailCharacter, /*backspace=*/true, body()), "RzEdit4",
                   QStringLiteral("Введите эмейл"));
    RzCheckBox4 = checkBox("RzCheckBox4", QStringLiteral("На объекст этой же страницы"),
                           QStringLiteral("Создаст ссылку на объект этой же страницы"));
    RzEdit3 = edit(new FilteredEdit(digitOrLowerLatin, /*backspace=*/false, body()), "RzEdit3",
                   QStringLiteral("Введите имя объекта только англиские буквы"));
    RzEdit2 = edit("RzEdit2", QStringLiteral("Введите текст ссылки"));
    RzEdit1 = edit("RzEdit1", QStringLiteral("Введите подсказку для ссылки "));

    // The new-window box keeps its check mark while it is disabled.
    RzCheckBox1->setDependents({RzCheckBox3, RzButtonEdit2});
    // FormShow disables the e-mail and anchor fields itself, so that they start in step with their
    // unchecked boxes.
    RzCheckBox2->setDependents({RzEdit4});
    RzCheckBox4->setDependents({RzEdit3});
    // Checking any of the three kind boxes clears the other two. Unchecking the checked one leaves
    // none, and Settings then reports Kind::None.
    exclusive({RzCheckBox1, RzCheckBox2, RzCheckBox4});
    // The browse click runs inside handle() instead of calling the handler directly.
    connect(RzButtonEdit2, &ButtonEdit::browse, this,
            [this] { handle([&] { RzButtonEdit2ButtonClick(); }); });

    // The grid has three columns. A kind box sits in column 0 and the field it controls spans
    // columns 1–2. The anchor row is the exception: its "Имя объекта" label takes column 1 and the
    // name field takes column 2.
    auto* g = new QGridLayout(body());
    g->setContentsMargins(0, 0, 0, 0);
    g->setVerticalSpacing(4);
    int row = 0;
    g->addWidget(heading(addressCaption), row++, 0, 1, 3);
    g->addWidget(RzButtonEdit2, row++, 0, 1, 3);
    g->addWidget(heading(QStringLiteral("Параметры ссылки")), row++, 0, 1, 3);
    g->addWidget(RzCheckBox1, row, 0);
    g->addWidget(RzCheckBox3, row++, 1, 1, 2);
    g->addWidget(RzCheckBox2, row, 0);
    g->addWidget(RzEdit4, row++, 1, 1, 2);
    g->addWidget(RzCheckBox4, row, 0);
    g->addWidget(label(QStringLiteral("Имя объекта"), RzEdit3), row, 1);
    g->addWidget(RzEdit3, row++, 2);
    // A heading with no text separates the option rows from the text and tooltip rows.
    g->addWidget(heading(), row++, 0, 1, 3);
    g->addWidget(label(QStringLiteral("Текст ссылки"), RzEdit2), row, 0);
    g->addWidget(RzEdit2, row++, 1, 1, 2);
    g->addWidget(label(QStringLiteral("Подсказка"), RzEdit1), row, 0);
    g->addWidget(RzEdit1, row++, 1, 1, 2);
    // Only the last column stretches, so widening the dialog widens the fields and not the
    // check-box column.
    g->setColumnStretch(2, 1);
    // The stretch sits on the empty row after the last widget, so extra height collects below the
    // fields instead of spreading the rows apart.
    g->setRowStretch(row, 1);
}

// The filter string has one entry that matches every file. If the user cancels, openFile gives no
// value and the address already typed stays as it is.
void TSilka::RzButtonEdit2ButtonClick() {
    if (const auto path =
            openFile(QStringLiteral("Все файлы|*.*"), QStringLiteral("Создать ссылку на")))
        RzButtonEdit2->setText(*path);
}

// Starts each showing as a plain link with every text field empty. The e-mail field is the
// exception and gets the LinkEmailPreset text.
void TSilka::FormShow() {
    RzButtonEdit2->clear();
    RzCheckBox1->setState(true);
    RzCheckBox2->setState(false);
    RzCheckBox3->setState(false);
    RzCheckBox4->setState(false);
    RzEdit1->clear();
    RzEdit2->clear();
    RzEdit3->clear();
    // The preset is a byte string and is converted to QString for display. Because it is rewritten
    // here, anything typed into the e-mail field earlier is lost.
    RzEdit4->setText(varlo::fromBytes(LinkEmailPreset()));
    RzEdit3->setEnabled(false);
    RzEdit4->setEnabled(false);
}

// The kind is built from three independent checks rather than an if/else chain. With the boxes
// exclusive, at most one check can hit.
LinkSettings TSilka::Settings() const {
    LinkSettings s;
    // The kinds are looked at in the order plain, mail, anchor; the last one checked wins.
    s.kind = LinkSettings::Kind::None;
    if (RzCheckBox1->isChecked())
        s.kind = LinkSettings::Kind::Plain;
    if (RzCheckBox2->isChecked())
        s.kind = LinkSettings::Kind::Mail;
    if (RzCheckBox4->isChecked())
        s.kind = LinkSettings::Kind::Anchor;
    const QString address = RzButtonEdit2->text();
    // Only a plain link's address goes through pathForDocument. For mail and anchor kinds the
    // address text is converted unchanged, and it is read whatever the kind.
    s.address = s.kind == LinkSettings::Kind::Plain ? varlo::pathForDocument(address)
                                                    : varlo::toBytes(address);
    // Read whatever the kind is, so a mail or anchor link can still carry newWindow as true if the
    // box was checked before the kind changed.
    s.newWindow = RzCheckBox3->isChecked();
    // The e-mail, anchor, text and tooltip fields are always copied, even those the chosen kind
    // does not use.
    s.email = varlo::toBytes(RzEdit4->text());
    s.anchor = varlo::toBytes(RzEdit3->text());
    s.text = varlo::toBytes(RzEdit2->text());
    s.title = varlo::toBytes(RzEdit1->text());
    return s;
}
