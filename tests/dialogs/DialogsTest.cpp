/*
 * Tests the element dialogs, which gather settings from their widgets, build markup and insert it
 * into the editor. It covers the shared ElementDialogFrame: its size, caption and window flags,
 * its two buttons, screen-reader names, tab order, Esc and Enter, and failure reporting. It then
 * checks each concrete dialog for its reset on show, the inputs and tooltips its options switch,
 * and the settings read from its widgets. Most tests use DialogFixture, which shows the dialog at
 * once over an EditorModel holding the given text and selection. Settings are compared through the
 * Build* functions against worked examples or literal markup. Insertion is expected to replace the
 * selection as one undo step, while cancelling or a failure leaves the editor untouched.
 */
#include "DialogFixture.h"
#include "WorkedExamples.h"

#include "dialogs/ElementDialogs.h"
#include "dialogs/FontListBox.h"
#include "dialogs/OptionCheckBox.h"
#include "dialogs/RadioGroup.h"
#include "dialogs/SpinEdit.h"
#include "dialogs/Spis.h"
#include "dialogs/Spisok_Select.h"
#include "dialogs/TaB.h"
#include "dialogs/Text.h"
#include "editor/base/Cp1251.h"
#include "editor/document/EditorModel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>
#include <stdexcept>
#include <vector>

using varlo::rgb;

namespace {

// --- The frame, seen through each dialog

TEST(ElementDialogFrame, FrameOfEveryDialog) {
    struct Row {
        ElementDialog kind;
        QSize size;
        bool onTop;
        const char* caption;
    };
    // Table is the only dialog not kept on top, and SelectList shares its caption with List.
    const Row rows[] = {
        {ElementDialog::Table, {498, 391}, false, "  Создание таблицы"},
        {ElementDialog::Font, {565, 309}, true, "  Настройка шрифта"},
        {ElementDialog::List, {433, 312}, true, "  Создание списка"},
        {ElementDialog::SelectList, {285, 161}, true, "  Создание списка"},
        {ElementDialog::Link, {481, 253}, true, "  Создание ссылки"},
        {ElementDialog::Music, {450, 219}, true, "  Настройка тега BGSOUND"},
        {ElementDialog::Marquee, {673, 296}, true, "  Бегущая строка"},
    };
    QuietDialogs quiet;
    QWidget owner;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.caption);
        // The frame is checked with an editor source that yields nullptr, so no editor is behind
        // it.
        std::unique_ptr<ElementDialogFrame> d(
            ElementDialogs::Create(r.kind, &owner, [] { return nullptr; }));
        ASSERT_TRUE(d);
        EXPECT_EQ(d->parentWidget(), &owner);
        EXPECT_EQ(d->size(), r.size);
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8(r.caption));
        // Each dialog is a modal tool window without a minimise button.
        EXPECT_TRUE(d->windowFlags().testFlag(Qt::Tool));
        EXPECT_EQ(d->windowFlags().testFlag(Qt::WindowStaysOnTopHint), r.onTop);
        EXPECT_FALSE(d->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_TRUE(d->isModal());
        EXPECT_EQ(d->RzBitBtn1->text(), QStringLiteral("Вставить"));
        EXPECT_EQ(d->RzBitBtn2->text(), QStringLiteral("Отмена"));
        EXPECT_FALSE(d->RzBitBtn1->icon().isNull());
        for (QPushButton* b : {d->RzBitBtn1, d->RzBitBtn2}) {
            // Neither button may be default or auto-default, so the dialog has no button for Enter
            // to press.
            EXPECT_FALSE(b->isDefault());
            EXPECT_FALSE(b->autoDefault());
        }
        // Every control a user can reach is named for screen readers.
        for (QWidget* c : d->findChildren<QWidget*>()) {
            // Drop-down popups are windows of their own, named by their boxes.
            if (c->window() != d.get() || c->focusPolicy() == Qt::NoFocus ||
                qobject_cast<QLabel*>(c) ||
                c->objectName() == QLatin1String("qt_spinbox_lineedit") ||
                c->parentWidget()->inherits("QComboBox") || c->inherits("QScrollBar"))
                continue;
            if (c->parentWidget()->inherits("QAbstractScrollArea"))
                continue; // the viewport of a list or a text field
            // On failure the message names the control's class and object name.
            EXPECT_FALSE(c->accessibleName().isEmpty())
                << c->metaObject()->className() << " " << c->objectName().toStdString();
        }
    }
}

// The keyboard starts in the dialog's first input, and Tab reaches the two buttons last.
TEST(ElementDialogFrame, KeyboardStartsInTheFirstInputAndReachesTheButtonsLast) {
    QuietDialogs quiet;
    QWidget owner;
    for (ElementDialog kind :
         {ElementDialog::Table, ElementDialog::Font, ElementDialog::List, ElementDialog::SelectList,
          ElementDialog::Link, ElementDialog::Music, ElementDialog::Marquee}) {
        std::unique_ptr<ElementDialogFrame> d(
            ElementDialogs::Create(kind, &owner, [] { return nullptr; }));
        SCOPED_TRACE(d->windowTitle().toStdString());
        d->show();
        // After show, focusWidget is where the keyboard starts, and it must be an input rather
        // than a button.
        QWidget* focus = d->focusWidget();
        ASSERT_TRUE(focus);
        EXPECT_NE(focus, d->RzBitBtn1);
        EXPECT_NE(focus, d->RzBitBtn2);
        std::vector<QWidget*> tabs;
        // Walks the focus chain once round from the start, keeping only widgets Tab would stop on:
        // enabled, visible in the dialog, taking tab focus, and not passing focus to a proxy, so
        // that a control and the widget behind it are not counted twice.
        for (QWidget* w = focus->nextInFocusChain(); w != focus; w = w->nextInFocusChain())
            if (w->isEnabled() && w->isVisibleTo(d.get()) && (w->focusPolicy() & Qt::TabFocus) &&
                !w->focusProxy())
                tabs.push_back(w);
        ASSERT_GE(tabs.size(), 2u);
        // The walk ends just before the start again, so the last two stops must be Insert and then
        // Cancel.
        EXPECT_EQ(tabs[tabs.size() - 2], d->RzBitBtn1);
        EXPECT_EQ(tabs.back(), d->RzBitBtn2);
        d->hide();
    }
}

TEST(ElementDialogFrame, EnterAndEscPressNeitherButtonAndCancelInsertsNothing) {
    DialogFixture<TSelect> f("abc");
    // Neither key may close the dialog or press a button.
    QTest::keyClick(f.dialog, Qt::Key_Escape);
    QTest::keyClick(f.dialog, Qt::Key_Return);
    EXPECT_TRUE(f.dialog->isVisible());
    f.dialog->RzBitBtn2->click();
    EXPECT_FALSE(f.dialog->isVisible());
    EXPECT_EQ(f.dialog->result(), QDialog::Rejected);
    // The caption's close button is the same as "Отмена".
    f.reopen();
    // close() returning true means the close went through, with the same Rejected result as
    // Cancel.
    EXPECT_TRUE(f.dialog->close());
    EXPECT_EQ(f.dialog->result(), QDialog::Rejected);
    // The editor still holds its text and has no undo step, so nothing was inserted.
    EXPECT_EQ(f.editor.text(), "abc");
    EXPECT_FALSE(f.editor.canUndo());
}

// A dialog whose handlers fail: the failure is reported and nothing reaches the editor.
template <bool reports> class FailingDialog : public ElementDialogFrame {
public:
    // The last entry of the frame's settings is the template flag, which decides whether the
    // dialog's own failure handler reports the error.
    FailingDialog(QWidget* owner, EditorSource editor)
        : ElementDialogFrame(owner, std::move(editor),
                             {QStringLiteral("Failing"), QStringLiteral("  x"), QSize(200, 100),
                              true, Insertion::Plain, QString(), QString(), reports}) {}
    // Counts FormShow calls, so a test can see that FormShow ran on show even though it throws.
    int shows = 0;

protected:
    // Fails on every show, before the dialog can fill its widgets.
    void FormShow() override {
        ++shows;
        throw std::runtime_error("show");
    }
    // Fails when the insertion asks for markup, so nothing can reach the editor.
    std::string Markup() override { throw std::runtime_error("build"); }
};

template <class D>
void expectFailuresLeaveTheDialogOpenAndTheEditorAlone(const QStringList& texts) {
    // The fixture selects "b" so that any insertion would visibly replace it.
    DialogFixture<D> f("abc", "b");
    EXPECT_EQ(f.dialog->shows, 1);
    f.insert();
    // One message comes from the failed show and one from the failed insert, in that order.
    EXPECT_EQ(f.quiet.texts, texts);
    EXPECT_TRUE(f.dialog->isVisible());
    EXPECT_EQ(f.editor.text(), "abc");
    EXPECT_EQ(f.editor.selectionLength(), 1);
    EXPECT_FALSE(f.editor.canUndo());
}

TEST(ElementDialogFrame, FailuresAreReportedAndLeaveTheDialogOpenAndTheEditorAlone) {
    // The dialogs' failure handler shows the fixed error text; a dialog without one leaves the
    // failure to the main loop's display, which shows the failure's own message.
    const QString fixed =
        QStringLiteral("Возникла ошибка. Сообщите автору\rпрограммы о данной ошибке");
    // With the handler, both messages are the fixed text; without it, each is the exception's own
    // message with a full stop added, so "show" is shown as "show.".
    expectFailuresLeaveTheDialogOpenAndTheEditorAlone<FailingDialog<true>>({fixed, fixed});
    expectFailuresLeaveTheDialogOpenAndTheEditorAlone<FailingDialog<false>>(
        {QStringLiteral("show."), QStringLiteral("build.")});
}

// --- Table

TEST(TTable, ShowResetsEverythingTheUserChanged) {
    DialogFixture<TTable> f;
    TTable& t = *f.dialog;
    t.RzSpinEdit1->setValue(5);
    t.RzSpinEdit2->setValue(6);
    t.RzSpinEdit3->setValue(7);
    t.RzCheckBox4->setChecked(false);
    t.RzSpinEdit4->setValue(3);
    t.RzSpinEdit5->setValue(4);
    t.RzComboBox1->setCurrentIndex(2);
    for (OptionCheckBox* c : {t.RzCheckBox1, t.RzCheckBox2, t.RzCheckBox3, t.RzCheckBox5})
        c->setChecked(true);
    t.RzColorComboBox1->setSelected(rgb(0xFF, 0, 0));
    t.RzColorComboBox2->setSelected(rgb(0, 0, 0xFF));
    t.RzEdit1->setText(QStringLiteral("x"));
    t.RzEdit2->setText(QStringLiteral("y"));
    // Hiding and showing again runs the reset that every showing performs.
    f.reopen();

    EXPECT_EQ(t.focusWidget(), t.RzSpinEdit1);
    // Comparing the built markup checks every setting that reaches the output at once.
    EXPECT_EQ(BuildTable(t.Settings()), BuildTable(TableSettings{}));
    EXPECT_EQ(t.RzEdit2->text(), QStringLiteral("Заголовок таблицы"));
    EXPECT_TRUE(t.RzEdit1->text().isEmpty());
    EXPECT_EQ(t.RzColorComboBox1->Selected(), rgb(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(t.RzColorComboBox2->Selected(), rgb(0, 0, 0));
    EXPECT_EQ(t.RzSpinEdit4->Text(), QStringLiteral("0"));
    // These inputs start disabled because the options that switch them are reset as well.
    for (QWidget* off :
         {static_cast<QWidget*>(t.RzSpinEdit4), static_cast<QWidget*>(t.RzSpinEdit5),
          static_cast<QWidget*>(t.RzColorComboBox1), static_cast<QWidget*>(t.RzColorComboBox2),
          static_cast<QWidget*>(t.RzEdit2)})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    EXPECT_EQ(t.RzCheckBox1->toolTip(),
              QStringLiteral("Не вставлять в таблицу заголовки столбцов"));
    EXPECT_EQ(t.RzCheckBox4->toolTip(), QStringLiteral("Параметры ячеек по умолчанию"));
    EXPECT_EQ(t.RzCheckBox5->toolTip(), QStringLiteral("Не добавлять заголовок к таблице"));
}

TEST(TTable, OptionsSwitchTheirInputsAndTooltips) {
    DialogFixture<TTable> f;
    TTable& t = *f.dialog;
    // A row holds an option, the inputs it switches, whether they are enabled while it is checked,
    // and its tooltip for each state.
    struct Row {
        OptionCheckBox* box;
        QList<QWidget*> inputs;
        bool enabledWhenChecked;
        const char* onTip;
        const char* offTip;
    };
    const Row rows[] = {
        {t.RzCheckBox4,
         {t.RzSpinEdit4, t.RzSpinEdit5},
         false,
         "Параметры ячеек по умолчанию",
         "Изменить параметры ячеек"},
        {t.RzCheckBox2,
         {t.RzColorComboBox1},
         true,
         "Задать фон таблицы",
         "Оставить фон таблицы по умолчанию"},
        {t.RzCheckBox3,
         {t.RzColorComboBox2},
         true,
         "Задать цвет линий таблицы",
         "Оставить цвет линий таблицы по умолчанию"},
        {t.RzCheckBox5,
         {t.RzEdit2},
         true,
         "Добавить заголовок к таблице",
         "Не добавлять заголовок к таблице"},
        {t.RzCheckBox1,
         {},
         true,
         "Вставить в таблицу заголовки столбцов",
         "Не вставлять в таблицу заголовки столбцов"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.box->text().toStdString());
        const QString caption = r.box->text();
        const bool initial = r.box->isChecked();
        // Two clicks, first to the opposite state and then back, leave each option as shown, so
        // the next row starts from the defaults.
        for (bool checked : {!initial, initial}) {
            r.box->click();
            ASSERT_EQ(r.box->isChecked(), checked);
            EXPECT_EQ(r.box->toolTip(), QString::fromUtf8(checked ? r.onTip : r.offTip));
            for (QWidget* in : r.inputs)
                EXPECT_EQ(in->isEnabled(), checked == r.enabledWhenChecked);
        }
        // Clicking changes only the tooltip, never the caption.
        EXPECT_EQ(r.box->text(), caption);
    }
}

TEST(TTable, GathersTheWorkedExampleFromTheWidgets) {
    DialogFixture<TTable> f;
    TTable& t = *f.dialog;
    // Each value goes in through leave(), so it is read and clamped as if typed by a user.
    leave(t.RzSpinEdit1, QStringLiteral("2"));
    leave(t.RzSpinEdit2, QStringLiteral("2"));
    t.RzCheckBox1->click();
    t.RzCheckBox4->click();
    leave(t.RzSpinEdit5, QStringLiteral("5"));
    t.RzComboBox1->setCurrentIndex(2);
    t.RzCheckBox2->click();
    t.RzCheckBox5->click();
    EXPECT_EQ(BuildTable(t.Settings()), BuildTable(workedTableExample()));
    // A count typed out of range is clamped before it is used.
    leave(t.RzSpinEdit1, QStringLiteral("40"));
    // The clamp shows the column count is limited to 25.
    EXPECT_EQ(t.Settings().columns, 25);
}

TEST(TTable, InsertReplacesTheSelectionAsOneUndoStep) {
    DialogFixture<TTable> f("before OLD after", "OLD");
    f.insert();
    EXPECT_FALSE(f.dialog->isVisible());
    const std::string table = BuildTable(TableSettings{});
    // The table is built with the shown defaults and joined to the text around the selection.
    std::string expected = "before " + table + " after";
    // The editor keeps lines; its text joins them with CR LF.
    std::string joined;
    for (char c : expected)
        joined += c == '\r' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(f.editor.text(), joined);
    EXPECT_EQ(f.editor.selectionLength(), 0);
    // The fixture cleared the undo list, so one undo must restore the text and leave nothing
    // further to undo.
    f.editor.undo();
    EXPECT_EQ(f.editor.text(), "before OLD after");
    EXPECT_FALSE(f.editor.canUndo());
}

// --- Font

TEST(TTekst, FirstUseInsertsABareElementWithTheCaretInside) {
    DialogFixture<TTekst> f("x");
    f.editor.setSelectionStart(1);
    f.insert();
    // With no option checked, the element is bare.
    EXPECT_EQ(f.editor.text(), "x<font></font>");
    // The caret sits between the tags: 1 for "x" plus 6 for "<font>" gives 7.
    EXPECT_EQ(f.editor.selectionStart(), 7);
    EXPECT_EQ(f.editor.selectionLength(), 0);
}

TEST(TTekst, OptionsSwitchInputsLabelsAndTooltips) {
    DialogFixture<TTekst> f;
    TTekst& t = *f.dialog;
    // The family list and preview stay disabled until the name option is checked.
    EXPECT_FALSE(t.RzFontListBox1->isEnabled());
    EXPECT_FALSE(t.RzMemo1->isEnabled());
    EXPECT_FALSE(t.Label4->isVisible());
    t.RzCheckBox1->click();
    EXPECT_TRUE(t.RzFontListBox1->isEnabled());
    EXPECT_TRUE(t.RzMemo1->isEnabled());
    EXPECT_TRUE(t.Label4->isVisible());
    EXPECT_TRUE(t.Label5->isVisible());
    EXPECT_EQ(t.RzCheckBox1->toolTip(), QStringLiteral("Добавить имя шрифта"));
    t.RzCheckBox2->click();
    EXPECT_TRUE(t.RzColorComboBox2->isEnabled());
    EXPECT_EQ(t.RzCheckBox2->toolTip(), QStringLiteral("Добавить цвет шрифта"));
    t.RzCheckBox3->click();
    EXPECT_TRUE(t.RzSpinEdit1->isEnabled());
    EXPECT_EQ(t.RzCheckBox3->toolTip(), QStringLiteral("Добавить размер шрифта"));
    // Nothing selected yet, colour untouched on the first use: face="" and the initial white.
    leave(t.RzSpinEdit1, QStringLiteral("9"));
    // The size 9 clamps to 7, the top of the range.
    EXPECT_EQ(BuildFont(t.Settings()), "<font face=\"\" size=\"7\" color=\"#FFFFFF\"></font>");
    leave(t.RzSpinEdit1, QStringLiteral("0"));
    // 0 clamps to 1, the bottom of the range.
    EXPECT_EQ(t.Settings().size, 1);
}

TEST(TTekst, FontAndColourSurviveTheNextShowingButAreWrittenOnlyWhenCheckedAgain) {
    DialogFixture<TTekst> f;
    TTekst& t = *f.dialog;
    ASSERT_GT(t.RzFontListBox1->count(), 1);
    // The second row is used, so the choice differs from whatever row is current by default.
    QListWidgetItem* item = t.RzFontListBox1->item(1);
    const QString family = item->text();
    t.RzCheckBox1->click();
    // Chosen with the mouse: the click moves the current row before it selects.
    QTest::mouseClick(t.RzFontListBox1->viewport(), Qt::LeftButton, {},
                      t.RzFontListBox1->visualItemRect(item).center());
    ASSERT_EQ(t.RzFontListBox1->SelectedName(), family);
    EXPECT_EQ(t.Label5->text(), family);
    EXPECT_EQ(t.RzMemo1->font().family(), family);
    // The preview uses the chosen family at 16 pixels.
    EXPECT_EQ(t.RzMemo1->font().pixelSize(), 16);
    t.RzCheckBox2->click();
    t.RzColorComboBox2->setSelected(rgb(0xFF, 0, 0));
    t.RzCheckBox3->click();
    leave(t.RzSpinEdit1, QStringLiteral("3"));
    f.reopen();

    // Showing again clears the options and the size, but the chosen family, its label and the
    // preview stay.
    EXPECT_FALSE(t.RzCheckBox1->isChecked());
    EXPECT_EQ(t.RzCheckBox1->toolTip(), QStringLiteral("Не добавлять имя шрифта"));
    EXPECT_FALSE(t.Label4->isVisible());
    EXPECT_FALSE(t.RzSpinEdit1->isEnabled());
    EXPECT_EQ(t.RzSpinEdit1->Text(), QStringLiteral("1"));
    // All three options are off, so the element is bare even though a family and a colour were
    // chosen.
    EXPECT_EQ(BuildFont(t.Settings()), "<font></font>");
    EXPECT_EQ(t.RzFontListBox1->SelectedName(), family);
    EXPECT_EQ(t.Label5->text(), family);
    EXPECT_EQ(t.RzMemo1->font().family(), family);
    // Only name and colour are checked again, so no size attribute is written.
    t.RzCheckBox1->click();
    t.RzCheckBox2->click();
    // The face is expected in CP1251, and value_or gives "?" for a name with no CP1251 form.
    const std::string face = varlo::cp1251::fromUtf8(family.toStdString()).value_or("?");
    EXPECT_EQ(BuildFont(t.Settings()), "<font face=\"" + face + "\" color=\"#FF0000\"></font>");
}

// --- List

QStringList markerNames(const TSpisok& s) {
    // The captions of the marker choices the radio group offers now.
    return s.RadioGroup1->Items();
}

TEST(TSpisok, KindsClearEachOtherAndReloadTheMarkers) {
    DialogFixture<TSpisok> f;
    TSpisok& s = *f.dialog;
    const QStringList numbered = {QStringLiteral("Арабские цифры"), QStringLiteral("Римские цифры"),
                                  QStringLiteral("Заглавные буквы"),
                                  QStringLiteral("Строчные буквы")};
    const QStringList bullets = {QStringLiteral("Закрашенный кружок"),
                                 QStringLiteral("Незакрашенный кружок"),
                                 QStringLiteral("Квадратик")};
    EXPECT_EQ(markerNames(s), numbered);
    EXPECT_EQ(s.RadioGroup1->ItemIndex(), 0);

    // Checking the bulleted kind unchecks the numbered one and loads the three bullet names.
    s.RzCheckBox2->click();
    EXPECT_FALSE(s.RzCheckBox1->isChecked());
    EXPECT_EQ(markerNames(s), bullets);
    s.RadioGroup1->button(2)->click();
    leave(s.RzSpinEdit1, QStringLiteral("3"));
    s.RzCheckBox3->click();
    EXPECT_TRUE(s.RzEdit1->isEnabled());
    EXPECT_EQ(s.RzCheckBox3->toolTip(), QStringLiteral("Добавить подсказку в список"));
    s.RzEdit1->setText(QStringLiteral("Меню"));
    // Expected from the values set above: the bulleted kind, the third marker, three items and the
    // title.
    EXPECT_EQ(BuildList(s.Settings()), BuildList({false, 2, 3, w("Меню")}));
    // The kinds never switch their own tooltips.
    EXPECT_EQ(s.RzCheckBox2->toolTip(), QStringLiteral("Добавить ненумерованный список"));

    // Checking the numbered kind again reloads its names and resets the marker to the first.
    s.RzCheckBox1->click();
    EXPECT_FALSE(s.RzCheckBox2->isChecked());
    EXPECT_EQ(markerNames(s), numbered);
    EXPECT_EQ(s.RadioGroup1->ItemIndex(), 0);
}

TEST(TSpisok, WithNeitherKindCheckedTheNamesShownMatchTheListWritten) {
    DialogFixture<TSpisok> f;
    TSpisok& s = *f.dialog;
    // Unchecking the numbered kind: bullet names, the first selected, a bulleted list.
    s.RzCheckBox1->click();
    EXPECT_FALSE(s.RzCheckBox2->isChecked());
    EXPECT_EQ(s.RadioGroup1->Items().constFirst(), QStringLiteral("Закрашенный кружок"));
    // rfind(prefix, 0) == 0 tests that the markup starts with the prefix.
    EXPECT_EQ(BuildList(s.Settings()).rfind("<UL type=disc title=", 0), 0u);
    // Unchecking the bulleted kind by hand keeps the bullets and the marker chosen.
    s.RzCheckBox2->click();
    s.RadioGroup1->button(1)->click();
    // The second click unchecks the bulleted kind, which keeps the bullets and the chosen marker.
    s.RzCheckBox2->click();
    EXPECT_FALSE(s.RzCheckBox1->isChecked());
    EXPECT_FALSE(s.RzCheckBox2->isChecked());
    EXPECT_EQ(s.RadioGroup1->Items().size(), 3);
    EXPECT_EQ(s.RadioGroup1->ItemIndex(), 1);
    // Marker 1, the second bullet, gives a circle.
    EXPECT_EQ(BuildList(s.Settings()).rfind("<UL type=circle title=", 0), 0u);
}

TEST(TSpisok, ShowResetsAndInsertGoesInAsOneStep) {
    DialogFixture<TSpisok> f("[sel]", "sel");
    TSpisok& s = *f.dialog;
    s.RzCheckBox2->click();
    s.RzCheckBox3->click();
    s.RzEdit1->setText(QStringLiteral("t"));
    // 60 clamps to 50, the most items a list may have.
    leave(s.RzSpinEdit1, QStringLiteral("60"));
    EXPECT_EQ(s.Settings().items, 50);
    // Showing again restores the numbered kind with its four markers, the title option off and its
    // text empty.
    f.reopen();
    EXPECT_TRUE(s.RzCheckBox1->isChecked());
    EXPECT_FALSE(s.RzCheckBox2->isChecked());
    EXPECT_FALSE(s.RzEdit1->isEnabled());
    EXPECT_TRUE(s.RzEdit1->text().isEmpty());
    EXPECT_EQ(s.RzCheckBox3->toolTip(), QStringLiteral("Не добавлять подсказку в список"));
    EXPECT_EQ(s.RadioGroup1->Items().size(), 4);
    f.insert();
    // The default list (numbered, one item, empty title) replaces "sel" inside the brackets.
    EXPECT_EQ(f.editor.text(), w("[<OL type=1 title=\"\">\r\n  <LI>вашь текст\r\n</OL>]"));
    f.editor.undo();
    // One undo returns to the original text, so the insert was a single step.
    EXPECT_EQ(f.editor.text(), "[sel]");
}

// --- Select list

TEST(TSelect, KindsClearEachOtherOnlyWhenCheckedAndShowResets) {
    DialogFixture<TSelect> f;
    TSelect& s = *f.dialog;
    EXPECT_TRUE(s.RzCheckBox1->isChecked());
    s.RzCheckBox2->click();
    EXPECT_FALSE(s.RzCheckBox1->isChecked());
    s.RzCheckBox2->click();
    EXPECT_FALSE(s.RzCheckBox1->isChecked()); // unchecking does nothing
    leave(s.RzSpinEdit1, QStringLiteral("3"));
    // The spin edit was given 3, and the dropdown kind is now off.
    EXPECT_EQ(BuildSelect(s.Settings()), BuildSelect({false, 3}));
    s.RzCheckBox1->click();
    EXPECT_EQ(BuildSelect(s.Settings()), BuildSelect({true, 3}));
    EXPECT_EQ(s.RzCheckBox1->toolTip(), QStringLiteral("Добавить выпадающий список"));
    // The test ends with the second kind checked, to show that showing again restores the first.
    s.RzCheckBox2->click();
    f.reopen();
    EXPECT_TRUE(s.RzCheckBox1->isChecked());
    EXPECT_FALSE(s.RzCheckBox2->isChecked());
    EXPECT_EQ(s.RzSpinEdit1->Text(), QStringLiteral("1"));
    f.insert();
    // The default list has size 1 and a single option, and inserting it closes the dialog.
    EXPECT_EQ(f.editor.text(), w("<select size=1>\r\n  <option>Строка\r\n</select>"));
    EXPECT_FALSE(f.dialog->isVisible());
}

} // namespace
