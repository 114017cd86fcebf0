/*
 * Checks the Greek letter palette, a TForm4 the main window keeps in Form4. It does not exist
 * until the first Ctrl+G or menu item; after that the same window is shown again, keeping the page
 * last chosen, and a second command while it is visible adds no other window. Clicking a letter
 * image types its entity into whichever editor is active at the click, as an undo step of its own.
 * click() picks the palette page before pressing the numbered image, so the palette must already
 * be open.
 */
#include "MainWindowTest.h"

#include "app/TAdvPageControl.h"
#include "app/TAdvTabSheet.h"
#include "app/Unit1.h"
#include "dialogs/GreekLetterImage.h"
#include "dialogs/Grek_buk.h"
#include "editor/widget/TSynMemo.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTabWidget>
#include <QTest>

using namespace varlo;

namespace {

class GreekPaletteMenu : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        w_ = std::make_unique<TForm1>(options());
        w_->show();
    }

    QAction* item(const char* name) { return w_->findChild<QAction*>(QLatin1String(name)); }
    void click(int page, int number) {
        TForm4* p = w_->Form4;
        p->RzPageControl1->setCurrentIndex(page);
        QTest::mouseClick(p->findChild<GreekLetterImage*>(QStringLiteral("Image%1").arg(number)),
                          Qt::LeftButton);
    }
    static std::string text(TSynMemo* e) { return e->model().text(); }

    std::unique_ptr<TForm1> w_;
};

TEST_F(GreekPaletteMenu, BothItemsAndCtrlGOpenTheSameWindowOnThePageLastChosen) {
    QAction* n164 = item("N164");
    QAction* n122 = item("N122");
    ASSERT_TRUE(n164 && n122);
    EXPECT_TRUE(n164->isEnabled());
    EXPECT_TRUE(n122->isEnabled());
    EXPECT_EQ(n164->text().section(QLatin1Char('\t'), 0, 0),
              QStringLiteral("Греческий алфавит..."));
    // The key belongs to one item; the other shows it in its caption.
    EXPECT_EQ(n164->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));
    EXPECT_TRUE(n122->text().endsWith(QStringLiteral("\tCtrl+G")));

    EXPECT_FALSE(w_->Form4);
    // The key click only reaches the window's Ctrl+G once the window is active.
    w_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w_.get()));
    QTest::keyClick(w_->ActiveEditor(), Qt::Key_G, Qt::ControlModifier);
    TForm4* first = w_->Form4;
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->parentWidget(), w_.get());
    EXPECT_TRUE(text(w_->ActiveEditor()).empty()); // the key typed nothing

    first->RzPageControl1->setCurrentIndex(1);
    // Closing hides the window but keeps the object, so the reopening below gets the same pointer
    // with page 1 still chosen.
    first->close();
    EXPECT_FALSE(first->isVisible());
    n122->trigger();
    EXPECT_EQ(w_->Form4, first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->RzPageControl1->currentIndex(), 1);
    // A command while it shows only brings it forward.
    n164->trigger();
    EXPECT_EQ(w_->Form4, first);
    EXPECT_EQ(w_->findChildren<TForm4*>().size(), 1);
    EXPECT_TRUE(dialogs_.messages.isEmpty());
}

TEST_F(GreekPaletteMenu, ALetterGoesIntoTheEditorOfThePageActiveAtTheClick) {
    item("N164")->trigger();
    TSynMemo* first = w_->ActiveEditor();
    click(1, 49); // alpha
    // The new page becomes active, so the next clicks go to its editor and not the first one.
    w_->NewPage();
    TSynMemo* second = w_->ActiveEditor();
    ASSERT_NE(second, first);
    click(1, 38); // beta
    click(0, 24); // Omega
    EXPECT_EQ(text(first), "&alpha;");
    EXPECT_EQ(text(second), "&beta;&Omega;");
    EXPECT_TRUE(w_->Form4->isVisible());

    w_->AdvPageControl1->setActivePage(w_->AdvTabSheet1);
    ASSERT_EQ(w_->ActiveEditor(), first);
    click(0, 4); // Delta
    EXPECT_EQ(text(first), "&alpha;&Delta;");
    EXPECT_EQ(text(second), "&beta;&Omega;");

    // Each click is an undo step of its own, on its own page.
    first->model().undo();
    second->model().undo();
    EXPECT_EQ(text(first), "&alpha;");
    EXPECT_EQ(text(second), "&beta;");
    EXPECT_TRUE(dialogs_.messages.isEmpty());
}

} // namespace
