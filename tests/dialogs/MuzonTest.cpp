/*
 * Drives the background-sound dialog TMuz through DialogFixture and checks what its controls feed
 * to BuildSound. This covers the three repetition choices, a count that is enabled only for the
 * exact-count choice, the address edit with its browse button, and the reset that reopening
 * performs. QuietDialogs scripts the file dialog. Insert replaces the editor's selection with the
 * built tag as a single undo step and hides the dialog.
 */
#include "DialogFixture.h"
#include "WorkedExamples.h"

#include "dialogs/ButtonEdit.h"
#include "dialogs/Muzon.h"
#include "dialogs/RadioGroup.h"

#include <gtest/gtest.h>

#include <QRadioButton>
#include <QToolButton>

namespace {

TEST(TMuz, RepetitionChoicesAndTheExactCount) {
    DialogFixture<TMuz> f;
    TMuz& m = *f.dialog;
    EXPECT_EQ(m.RadioGroup1->Items(),
              (QStringList{QStringLiteral("Постоянное воспроизведение звука"),
                           QStringLiteral("Только один раз"),
                           QStringLiteral("Установить точное число повторов")}));
    // The count is limited to 1 through 25. Later, 40 is typed and the value read back is 25.
    EXPECT_EQ(m.RzSpinEdit1->Min(), 1);
    EXPECT_EQ(m.RzSpinEdit1->Max(), 25);
    // The count sits inside the group's frame.
    EXPECT_TRUE(m.RadioGroup1->isAncestorOf(m.RzSpinEdit1));
    struct Row {
        int item;
        bool countEnabled;
        const char* loop;
    };
    // The count is entered as 7 once, before the loop. Each row then picks a choice: only item 2
    // enables the count and ends the tag in loop=7>. Item 1 gives loop=0> and item 0 gives
    // loop=-1>.
    const Row rows[] = {{2, true, " loop=7>"}, {1, false, " loop=0>"}, {0, false, " loop=-1>"}};
    leave(m.RzSpinEdit1, QStringLiteral("7"));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.item);
        m.RadioGroup1->button(r.item)->click();
        EXPECT_EQ(m.RzSpinEdit1->isEnabled(), r.countEnabled);
        const std::string tag = BuildSound(m.Settings());
        // Only the tail of the tag is compared, with its length taken from the expected loop text.
        EXPECT_EQ(tag.substr(tag.size() - std::strlen(r.loop)), r.loop);
    }
    leave(m.RzSpinEdit1, QStringLiteral("40"));
    m.RadioGroup1->button(2)->click();
    EXPECT_EQ(m.Settings().times, 25);
}

TEST(TMuz, ShowResetsAddressChoiceAndCount) {
    DialogFixture<TMuz> f;
    TMuz& m = *f.dialog;
    m.RzButtonEdit1->setText(QStringLiteral("a.wav"));
    m.RadioGroup1->button(2)->click();
    leave(m.RzSpinEdit1, QStringLiteral("9"));
    // Reopening clears the address, goes back to item 0, and resets the count to 1 and disables
    // it. An insert right after therefore gives the default tag.
    f.reopen();
    EXPECT_TRUE(m.RzButtonEdit1->text().isEmpty());
    EXPECT_EQ(m.RadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(m.RzSpinEdit1->Text(), QStringLiteral("1"));
    EXPECT_FALSE(m.RzSpinEdit1->isEnabled());
    f.insert();
    EXPECT_EQ(f.editor.text(), w("<bgsound src=\"Адрес обязателен\" loop=-1>"));
}

TEST(TMuz, BrowseWithTheSoundFiltersThenTheWorkedExampleInOneStep) {
    DialogFixture<TMuz> f("<p>old</p>", "old");
    TMuz& m = *f.dialog;
    // The first browse gets an empty name, which QuietDialogs treats as cancelled, so the edit
    // stays empty. The second browse gets the path.
    f.quiet.files = {QString(), QStringLiteral("/home/ann/Музыка/music.mid")};
    m.RzButtonEdit1->Button()->click();
    EXPECT_TRUE(m.RzButtonEdit1->text().isEmpty());
    m.RzButtonEdit1->Button()->click();
    EXPECT_EQ(m.RzButtonEdit1->text(), QStringLiteral("/home/ann/Музыка/music.mid"));
    ASSERT_EQ(f.quiet.fileRequests.size(), 2);
    EXPECT_EQ(f.quiet.fileRequests[0].title, QStringLiteral("Выберите музыку"));
    EXPECT_EQ(
        f.quiet.fileRequests[0].filter,
        QStringLiteral("Файлы (*.mp3, *.wav, *.wma)|*.mp3; *.wav; *.wma; |Все файлы (*.*)|*.*"));
    // qtFilters turns the pipe-separated description and pattern pairs into Qt filter strings. It
    // joins the patterns with spaces and drops the trailing separator.
    EXPECT_EQ(varlo::DialogService::qtFilters(f.quiet.fileRequests[0].filter),
              (QStringList{QStringLiteral("Файлы (*.mp3, *.wav, *.wma) (*.mp3 *.wav *.wma)"),
                           QStringLiteral("Все файлы (*.*) (*.*)")}));
    m.RadioGroup1->button(2)->click();
    leave(m.RzSpinEdit1, QStringLiteral("3"));
    f.insert();
    EXPECT_FALSE(m.isVisible());
    EXPECT_EQ(f.editor.text(), w("<p><bgsound src=\"/home/ann/Музыка/music.mid\" loop=3></p>"));
    // The selection start lands right after the inserted tag, four characters before the end, in
    // front of </p>.
    EXPECT_EQ(f.editor.selectionStart(), std::int64_t(f.editor.text().size() - 4));
    f.expectOneUndoStepBackTo("<p>old</p>");
}

} // namespace
