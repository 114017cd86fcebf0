/*
 * Drives the main window's element menu items and checks the modal ElementDialogFrame each one
 * opens, and the markup it puts into the active editor. whenModal queues a step with a zero-delay
 * timer before an item is triggered. The step runs inside the dialog's own event loop, and any
 * dialog the step leaves open is rejected so the blocking trigger returns. Each row opens its
 * dialog twice, once per item. Only the second opening clicks RzBitBtn1, so every dialog inserts
 * once, in row order, each at the caret left by the one before.
 */
#include "MainWindowTest.h"

#include "app/Unit1.h"
#include "dialogs/ElementDialogFrame.h"
#include "editor/base/Cp1251.h"
#include "editor/widget/TSynMemo.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

using namespace varlo;

namespace {

// Runs `step` on the modal dialog once it is up, from inside its event loop.
void whenModal(std::function<void(ElementDialogFrame*)> step) {
    // The timer must be queued before trigger(), because trigger blocks in the dialog's loop; that
    // loop is what fires it, so activeModalWidget is the dialog by then.
    QTimer::singleShot(0, [step] {
        auto* d = qobject_cast<ElementDialogFrame*>(QApplication::activeModalWidget());
        step(d);
        // Without this reject, a step that only looks at the dialog would leave it open and the
        // test would hang in trigger().
        if (d && d->isVisible())
            d->reject();
    });
}

class ElementDialogMenu : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        window_ = std::make_unique<TForm1>(options());
        window_->show();
    }
    std::unique_ptr<TForm1> window_;
};

TEST_F(ElementDialogMenu, ItemsOpenTheirDialogOnceMadeAndInsertIntoTheActiveEditor) {
    ScriptedDialogs& dialogs = dialogs_;
    TForm1& w = *window_;

    struct Row {
        const char* item;
        const char* other; // the second item that opens the same dialog, if there is one
        const char* window;
        const char* shortcut;
    };
    const Row rows[] = {
        {"N159", "N51", "Table", "Ctrl+Q"},    {"N160", "N53", "Tekst", "Ctrl+Shift+F"},
        {"N161", "N54", "Spisok", "Ctrl+E"},   {"N163", "N55", "Select", "Ctrl+Shift+E"},
        {"N128", "C1", "Silka", "Ctrl+Alt+S"}, {"N162", "N64", "Muz", "Ctrl+B"},
        {"N172", nullptr, "beg", "Ctrl+J"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.item);
        QAction* item = w.findChild<QAction*>(QLatin1String(r.item));
        // For the last row, which has no second item, the same item is triggered twice, so the
        // reuse check compares two openings through one action.
        QAction* other = r.other ? w.findChild<QAction*>(QLatin1String(r.other)) : item;
        ASSERT_TRUE(item && other);
        EXPECT_TRUE(item->isEnabled());
        EXPECT_TRUE(other->isEnabled());
        // The key belongs to one of the two items; the other shows it in its caption.
        const QKeySequence key = item->shortcut().isEmpty() ? other->shortcut() : item->shortcut();
        EXPECT_EQ(key, QKeySequence(QString::fromLatin1(r.shortcut)));
        ElementDialogFrame* first = nullptr;
        whenModal([&](ElementDialogFrame* d) { first = d; });
        item->trigger();
        ASSERT_TRUE(first);
        EXPECT_EQ(first->objectName(), QLatin1String(r.window));
        EXPECT_EQ(first->parentWidget(), &w);
        ElementDialogFrame* second = nullptr;
        whenModal([&](ElementDialogFrame* d) {
            second = d;
            d->RzBitBtn1->click();
        });
        other->trigger();
        // Equal pointers show the dialog is made on first use and kept, not rebuilt, for the next
        // opening.
        EXPECT_EQ(second, first);
    }
    // One insertion from each dialog, in the order above, each at the caret.
    const std::string text = w.ActiveEditor()->model().text();
    // rfind with a start of 0 only matches at the very front, so this checks that the table markup
    // opens the text.
    EXPECT_EQ(text.rfind("<table border=\"1\">", 0), 0u);
    EXPECT_NE(text.find("<font>"), std::string::npos);
    EXPECT_NE(text.find("</font>"), std::string::npos);
    EXPECT_NE(text.find("<OL type=1 title=\"\">"), std::string::npos);
    EXPECT_NE(text.find("</select>"), std::string::npos);
    EXPECT_NE(text.find(cp1251::fromUtf8("<a href=\"Адрес обязателен\">Текст ссылки</a>").value()),
              std::string::npos);
    EXPECT_NE(text.find(cp1251::fromUtf8("<bgsound src=\"Адрес обязателен\" loop=-1>").value()),
              std::string::npos);
    // The running line without a text went in last, with the caret between its tags.
    const auto caret = std::size_t(w.ActiveEditor()->model().selectionStart());
    ASSERT_GE(caret, 9u);
    // "<marquee>" is 9 bytes and "</marquee>" 10, so the 19 bytes from caret - 9 are exactly both
    // tags when the caret sits between them.
    EXPECT_EQ(text.substr(caret - 9, 19), "<marquee></marquee>");
    EXPECT_TRUE(w.ActiveEditor()->model().isModified());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ElementDialogMenu, BrowseButtonsUseTheMainWindowsFileOpenDialog) {
    ScriptedDialogs& dialogs = dialogs_;
    TForm1& w = *window_;
    const QString sound = QStringLiteral("/home/ann/Музыка/fon.mp3");
    // The scripted answer for the next file-open request; fileRequests records each request that
    // is made.
    dialogs.fileAnswers = {sound};
    whenModal([](ElementDialogFrame* d) {
        d->findChild<QToolButton*>(QStringLiteral("browse"))->click();
        d->RzBitBtn1->click();
    });
    w.findChild<QAction*>(QStringLiteral("N162"))->trigger();
    ASSERT_EQ(dialogs.fileRequests.size(), 1);
    EXPECT_EQ(dialogs.fileRequests[0].title, QStringLiteral("Выберите музыку"));
    // OpenDM remembers the file chosen through it.
    EXPECT_EQ(w.OpenDM.FileName, sound);
    EXPECT_EQ(w.ActiveEditor()->model().text(),
              cp1251::fromUtf8("<bgsound src=\"/home/ann/Музыка/fon.mp3\" loop=-1>").value());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

} // namespace
