/*
 * Drives the link dialog TSilka through DialogFixture. It covers the three link-kind check boxes,
 * which exclude each other and enable only their own inputs, and the filtered anchor and email
 * fields. It checks that text fields drop characters Windows-1251 cannot hold on typing, paste and
 * drop, and it covers the browse button. Settings read from the dialog go through BuildLink, so
 * expected editor texts match the link builder cases. Insert replaces the selection in one undo
 * step, while a refusal message from QuietDialogs keeps the dialog open and the editor unchanged.
 */
#include "DialogFixture.h"
#include "WorkedExamples.h"

#include "dialogs/ButtonEdit.h"
#include "dialogs/FilteredEdit.h"
#include "dialogs/OptionCheckBox.h"
#include "dialogs/Ssilka.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <QClipboard>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QToolButton>

namespace {

// The editor keeps lines; its text joins them with CR LF.
std::string joined(std::string_view withCr) {
    // Each CR becomes CR LF and other characters are copied, so a builder's CR-separated text can
    // be compared with the editor's text.
    std::string out;
    for (char c : withCr)
        out += c == '\r' ? std::string("\r\n") : std::string(1, c);
    return out;
}

TEST(TSilka, ShowResetsEverythingTheUserChanged) {
    DialogFixture<TSilka> f;
    TSilka& s = *f.dialog;
    s.RzButtonEdit2->setText(QStringLiteral("a.html"));
    s.RzCheckBox3->click();
    s.RzCheckBox4->click();
    s.RzEdit3->setText(QStringLiteral("top"));
    s.RzEdit2->setText(QStringLiteral("t"));
    s.RzEdit1->setText(QStringLiteral("h"));
    s.RzCheckBox2->click();
    s.RzEdit4->setText(QStringLiteral("x@y"));
    // After reopening, only the plain-link box is checked and every text field is empty. The email
    // field shows its prompt again, and only the plain kind's inputs, the new-window box and the
    // address, are enabled.
    f.reopen();

    EXPECT_TRUE(s.RzCheckBox1->isChecked());
    for (OptionCheckBox* off : {s.RzCheckBox2, s.RzCheckBox3, s.RzCheckBox4})
        EXPECT_FALSE(off->isChecked()) << off->objectName().toStdString();
    for (QLineEdit* empty : {static_cast<QLineEdit*>(s.RzButtonEdit2), s.RzEdit1, s.RzEdit2,
                             static_cast<QLineEdit*>(s.RzEdit3)})
        EXPECT_TRUE(empty->text().isEmpty()) << empty->objectName().toStdString();
    EXPECT_EQ(s.RzEdit4->text(), QStringLiteral("Введите эмеил"));
    EXPECT_TRUE(s.RzCheckBox3->isEnabled());
    EXPECT_TRUE(s.RzButtonEdit2->isEnabled());
    EXPECT_FALSE(s.RzEdit3->isEnabled());
    EXPECT_FALSE(s.RzEdit4->isEnabled());
    f.insert();
    EXPECT_EQ(f.editor.text(), w("<a href=\"Адрес обязателен\">Текст ссылки</a>"));
}

TEST(TSilka, KindsClearEachOtherAndSwitchTheirInputs) {
    DialogFixture<TSilka> f;
    TSilka& s = *f.dialog;
    struct Row {
        OptionCheckBox* click;
        OptionCheckBox* checked; // nullptr: none of the three
        bool newWindowAndAddress, email, anchor;
    };
    // Checking a kind unchecks the other two and enables only that kind's inputs. Clicking the
    // checked box again leaves no kind, which disables every kind-specific input.
    const Row rows[] = {
        {s.RzCheckBox2, s.RzCheckBox2, false, true, false},
        {s.RzCheckBox4, s.RzCheckBox4, false, false, true},
        {s.RzCheckBox1, s.RzCheckBox1, true, false, false},
        {s.RzCheckBox2, s.RzCheckBox2, false, true, false},
        {s.RzCheckBox2, nullptr, false, false, false}, // unchecked by hand: none is left
    };
    // The new-window box is checked before the rows, so each row can show it keeps its mark.
    s.RzCheckBox3->click();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.click->text().toStdString());
        r.click->click();
        for (OptionCheckBox* kind : {s.RzCheckBox1, s.RzCheckBox2, s.RzCheckBox4})
            EXPECT_EQ(kind->isChecked(), kind == r.checked) << kind->objectName().toStdString();
        EXPECT_EQ(s.RzCheckBox3->isEnabled(), r.newWindowAndAddress);
        EXPECT_EQ(s.RzButtonEdit2->isEnabled(), r.newWindowAndAddress);
        EXPECT_EQ(s.RzEdit4->isEnabled(), r.email);
        EXPECT_EQ(s.RzEdit3->isEnabled(), r.anchor);
        // Disabled or not, the new-window box keeps its check mark.
        EXPECT_TRUE(s.RzCheckBox3->isChecked());
    }
    // With no kind checked, the builder gives only the closing tag, and that is what insert puts
    // into the editor.
    EXPECT_EQ(s.Settings().kind, LinkSettings::Kind::None);
    f.insert();
    EXPECT_EQ(f.editor.text(), "</a>");
}

TEST(TSilka, AnchorFieldTakesDigitsAndLowerLatinOnlyAndRefusesBackspace) {
    DialogFixture<TSilka> f;
    FilteredEdit* e = f.dialog->RzEdit3;
    f.dialog->RzCheckBox4->click();
    // Only digits and lowercase Latin letters survive, so from this input only a, 1, z and 9 are
    // kept.
    type(e, QStringLiteral("aA1ЯяZ_.@ -'z9"));
    EXPECT_EQ(e->text(), QStringLiteral("a1z9"));
    // Backspace is refused in this field, so the text stays the same.
    QTest::keyClick(e, Qt::Key_Backspace);
    EXPECT_EQ(e->text(), QStringLiteral("a1z9"));
    // A refused character leaves a selection as it was; Delete and typing over it still work.
    e->setSelection(1, 2);
    // The refused "A" keeps "1z" selected. Then "b" replaces the selection, giving "ab9".
    type(e, QStringLiteral("A"));
    EXPECT_EQ(e->selectedText(), QStringLiteral("1z"));
    type(e, QStringLiteral("b"));
    EXPECT_EQ(e->text(), QStringLiteral("ab9"));
    QTest::keyClick(e, Qt::Key_Home);
    QTest::keyClick(e, Qt::Key_Delete);
    EXPECT_EQ(e->text(), QStringLiteral("b9"));
}

TEST(TSilka, EmailFieldTakesItsCharactersAndBackspace) {
    DialogFixture<TSilka> f;
    FilteredEdit* e = f.dialog->RzEdit4;
    f.dialog->RzCheckBox2->click();
    e->clear();
    // Lowercase Latin letters, digits and ' - . @ _ are kept. The uppercase A, the Cyrillic
    // letter, the space and the comma are dropped. Unlike the anchor field, Backspace works here.
    type(e, QStringLiteral("Ao'neil-1.xЯ@mail_box.ru ,"));
    EXPECT_EQ(e->text(), QStringLiteral("o'neil-1.x@mail_box.ru"));
    QTest::keyClick(e, Qt::Key_Backspace);
    EXPECT_EQ(e->text(), QStringLiteral("o'neil-1.x@mail_box.r"));
    f.insert();
    EXPECT_EQ(f.editor.text(), w("<a href=\"mailto:o'neil-1.x@mail_box.r\">Текст ссылки</a>"));
}

TEST(TSilka, PastedAndDroppedTextsKeepTheirAcceptedCharacters) {
    DialogFixture<TSilka> f;
    TSilka& s = *f.dialog;
    struct Row {
        FilteredEdit* edit;
        QString pasted;
        QString expected;
    };
    // Pasting over the selected "sel" inside the brackets keeps only each field's accepted
    // characters. If none are accepted, the selection is left in place.
    const Row rows[] = {
        {s.RzEdit3, QStringLiteral("Top-Ящик_2"), QStringLiteral("[op2]")},
        {s.RzEdit4, QStringLiteral("Ann.Lee@Почта.ru"), QStringLiteral("[nn.ee@.ru]")},
        // Nothing accepted: the selection stays.
        {s.RzEdit3, QStringLiteral("ЯЯ"), QStringLiteral("[sel]")},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.pasted.toStdString());
        r.edit->setEnabled(true);
        r.edit->setText(QStringLiteral("[sel]"));
        r.edit->setSelection(1, 3);
        QApplication::clipboard()->setText(r.pasted);
        QTest::keyClick(r.edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(r.edit->text(), r.expected);
        // The same through the context menu's paste.
        r.edit->setText(QStringLiteral("[sel]"));
        r.edit->setSelection(1, 3);
        // The context menu's paste action is found by its translated caption, ignoring any
        // shortcut text after a tab. This runs the same filter through the menu path.
        std::unique_ptr<QMenu> menu(r.edit->createContextMenu());
        const QString caption = QLineEdit::tr("&Paste");
        const QList<QAction*> actions = menu->actions();
        const auto paste = std::find_if(actions.begin(), actions.end(), [&](QAction* a) {
            return a->text().section(QLatin1Char('\t'), 0, 0) == caption;
        });
        ASSERT_NE(paste, actions.end());
        (*paste)->trigger();
        EXPECT_EQ(r.edit->text(), r.expected) << "through the menu";
    }
    // A drop keeps the accepted characters too.
    s.RzEdit3->setText(QStringLiteral("x"));
    s.RzEdit3->setCursorPosition(1);
    QMimeData data;
    data.setText(QStringLiteral("A-b Я c"));
    // The drop point near the right edge puts the insertion after the existing "x". From the
    // dropped text only "b" and "c" are kept.
    QDropEvent drop(QPointF(s.RzEdit3->width() - 4, s.RzEdit3->height() / 2), Qt::CopyAction, &data,
                    Qt::LeftButton, Qt::NoModifier);
    // Straight to the field: the application passes a drop on only during a drag.
    static_cast<QObject*>(s.RzEdit3)->event(&drop);
    EXPECT_EQ(s.RzEdit3->text(), QStringLiteral("xbc"));
}

TEST(TSilka, BrowsePutsTheChosenPathIntoTheAddressAndTheLinkCarriesIt) {
    DialogFixture<TSilka> f("[x]", "x");
    TSilka& s = *f.dialog;
    const QString path = QStringLiteral("/home/аня/site/о нас.html");
    // The button browse returns the path. The F4 browse gets an empty name, which counts as
    // cancelled.
    f.quiet.files = {path, QString()};
    s.RzButtonEdit2->Button()->click();
    EXPECT_EQ(s.RzButtonEdit2->text(), path);
    // Cancelled from the keyboard (F4): nothing changes.
    QTest::keyClick(s.RzButtonEdit2, Qt::Key_F4);
    EXPECT_EQ(s.RzButtonEdit2->text(), path);
    ASSERT_EQ(f.quiet.fileRequests.size(), 2);
    EXPECT_EQ(f.quiet.fileRequests[0].title, QStringLiteral("Создать ссылку на"));
    EXPECT_EQ(f.quiet.fileRequests[0].filter, QStringLiteral("Все файлы|*.*"));
    s.RzCheckBox3->click();
    s.RzEdit2->setText(QStringLiteral("О нас"));
    f.insert();
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(f.editor.text(),
              w("[<a href=\"/home/аня/site/о нас.html\" TARGET=\"_blank\">О нас</a>]"));
    // The selection lands right after the link, in front of the closing bracket.
    EXPECT_EQ(f.editor.selectionStart(), std::int64_t(f.editor.text().size() - 1));
    f.expectOneUndoStepBackTo("[x]");
}

// The anchor's two CR-joined lines go into the editor as two lines joined by CR LF, replacing the
// selected "b".
TEST(TSilka, AnchorGoesInAsTwoLinesInOneStep) {
    DialogFixture<TSilka> f("ab", "b");
    TSilka& s = *f.dialog;
    s.RzCheckBox4->click();
    type(s.RzEdit3, QStringLiteral("top"));
    f.insert();
    EXPECT_EQ(f.editor.text(), joined(w("a<a name=\"top\">Здесь объект, любое слово</a>\r<a "
                                        "href=\"#top\">Текст ссылки</a>")));
    f.expectOneUndoStepBackTo("ab");
}

// The text fields take only characters a document can hold: a typed one that it cannot is not
// taken, and a pasted text keeps the others.
TEST(TSilka, TextFieldsTakeOnlyCharactersADocumentCanHold) {
    DialogFixture<TSilka> f;
    TSilka& s = *f.dialog;
    // Greek alpha and the CJK character are outside Windows-1251 and are dropped as typed.
    // Cyrillic letters and the euro sign are kept.
    type(s.RzEdit2, QStringLiteral("αЖ\u65e5ok€"));
    EXPECT_EQ(s.RzEdit2->text(), QStringLiteral("Жok€"));
    s.RzEdit1->clear();
    // The emoji in the pasted text is dropped; the other characters, including the numero sign,
    // are kept.
    QApplication::clipboard()->setText(QStringLiteral("a\U0001F600b№"));
    QTest::keyClick(s.RzEdit1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(s.RzEdit1->text(), QStringLiteral("ab№"));
    f.insert();
    EXPECT_EQ(f.editor.text(), w("<a href=\"Адрес обязателен\" title=\"ab№\">Жok€</a>"));
}

TEST(TSilka, AnAddressThatNoDocumentCanHoldIsRefusedAndTheDialogStays) {
    DialogFixture<TSilka> f("abc");
    // Setting the text directly skips the typing filter. On insert, the address that cannot be
    // represented raises exactly one message. The dialog stays open, and both the editor and the
    // field keep their text.
    f.dialog->RzButtonEdit2->setText(QStringLiteral("/tmp/日本.html"));
    f.insert();
    EXPECT_EQ(f.quiet.messages, 1);
    EXPECT_TRUE(f.dialog->isVisible());
    EXPECT_EQ(f.editor.text(), "abc");
    EXPECT_EQ(f.dialog->RzButtonEdit2->text(), QStringLiteral("/tmp/日本.html"));
}

} // namespace
