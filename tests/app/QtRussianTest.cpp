// Qt's own dialogs and buttons speak Russian once the program's translations are in, while the
// program's own message boxes keep the captions and button texts they are given.

#include "app/QtRussian.h"
#include "editing/DialogService.h"
#include "editing/Vspom.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QColorDialog>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

class QtRussian : public testing::Test {
protected:
    void SetUp() override {
        // Installs Qt's Russian translations into the running application and gives back the
        // translator, or null if none were found.
        translator_ = varlo::InstallQtRussian(*qApp);
        ASSERT_NE(translator_, nullptr) << "Qt's Russian translations are not installed";
    }
    void TearDown() override {
        // translator_ stays null when SetUp's assertion failed, so there is nothing to remove.
        if (translator_) {
            QCoreApplication::removeTranslator(translator_);
            delete translator_;
        }
        // locale_ holds the default locale from when the fixture was built; putting it back keeps
        // a locale set during a test out of later tests.
        QLocale::setDefault(locale_);
    }

    // Only Qt's own dialog widgets have QDialogButtonBox children, hence DontUseNativeDialog on
    // every dialog checked here.
    static QStringList buttonTexts(const QWidget& w) {
        QStringList out;
        for (const QDialogButtonBox* box : w.findChildren<QDialogButtonBox*>())
            for (const QAbstractButton* b : box->buttons())
                out << b->text();
        return out;
    }

    QLocale locale_;
    QTranslator* translator_ = nullptr;
};

TEST_F(QtRussian, StandardDialogsShowRussianButtons) {
    QFileDialog open(nullptr, QStringLiteral("Открыть"));
    open.setOption(QFileDialog::DontUseNativeDialog);
    open.setAcceptMode(QFileDialog::AcceptOpen);
    EXPECT_TRUE(buttonTexts(open).contains(QStringLiteral("&Открыть")))
        << buttonTexts(open).join(',').toStdString();
    EXPECT_TRUE(buttonTexts(open).contains(QStringLiteral("Отмена")));

    QFileDialog save(nullptr, QStringLiteral("Сохранить"));
    save.setOption(QFileDialog::DontUseNativeDialog);
    save.setAcceptMode(QFileDialog::AcceptSave);
    EXPECT_TRUE(buttonTexts(save).contains(QStringLiteral("&Сохранить")))
        << buttonTexts(save).join(',').toStdString();

    // The kind column of the file list, which Qt's own translations leave in English.
    const QAbstractFileIconProvider kinds;
    // The temporary folder is always a folder, so its kind is the folder name in Russian.
    EXPECT_EQ(kinds.type(QFileInfo(QDir::tempPath())), QStringLiteral("Папка"));

    QColorDialog colour;
    colour.setOption(QColorDialog::DontUseNativeDialog);
    EXPECT_TRUE(buttonTexts(colour).contains(QStringLiteral("Отмена")))
        << buttonTexts(colour).join(',').toStdString();
}

// Qt writes the file list's size and date in the system's locale, whichever it is; the program's
// file dialogs write them in Russian like the rest of the dialog.
TEST_F(QtRussian, FileDialogListsSizesAndDatesInRussian) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile page(dir.filePath(QStringLiteral("page.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    // Thirteen bytes: "<p>" 3, "text" 4, "</p>" 4, CR LF 2, hence "13 байт" below.
    page.write("<p>text</p>\r\n");
    page.close();
    const QDateTime modified = QFileInfo(page).lastModified();

    QString size;
    QString date;
    // Runs inside openFileName's modal loop. It finds the dialog's list, polls the model in 50 ms
    // steps for up to 10 seconds until page.html shows up, reads the size (column 1) and date
    // (column 3), then rejects so openFileName returns false.
    QTimer::singleShot(0, qApp, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(list, nullptr);
        // The folder is read in the background.
        QElapsedTimer waited;
        waited.start();
        QModelIndex row;
        while (!row.isValid() && waited.elapsed() < 10000) {
            QApplication::processEvents(QEventLoop::AllEvents, 50);
            const QAbstractItemModel* m = list->model();
            const QModelIndex root = list->rootIndex();
            for (int r = 0; r < m->rowCount(root); ++r)
                if (m->index(r, 0, root).data().toString() == QStringLiteral("page.html"))
                    row = m->index(r, 0, root);
        }
        if (row.isValid()) {
            size = row.siblingAtColumn(1).data().toString();
            date = row.siblingAtColumn(3).data().toString();
        }
        dialog->reject();
    });
    varlo::DialogService::FileRequest request;
    request.title = QStringLiteral("Открыть");
    // Description and pattern are separated by '|'; fileName starts the dialog in the page's
    // folder.
    request.filter = QStringLiteral("Все файлы|*.*");
    request.fileName = page.fileName();
    EXPECT_FALSE(varlo::DialogService::instance().openFileName(nullptr, request));

    const QLocale russian(QLocale::Russian, QLocale::Russia);
    EXPECT_EQ(size, QStringLiteral("13 байт")) << size.toStdString();
    // The date must match the Russian short format of the file's own modification time, whatever
    // the system's locale.
    EXPECT_EQ(date, russian.toString(modified, QLocale::ShortFormat)) << date.toStdString();
}

TEST_F(QtRussian, ProgramMessageBoxesKeepTheirOwnTexts) {
    struct Seen {
        QString caption;
        QStringList buttons;
    };
    auto capture = [](Seen& seen) {
        // Reads the box inside the modal loop of the call that follows, then rejects it so that
        // call returns.
        QTimer::singleShot(0, qApp, [&seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen.caption = box->windowTitle();
            for (QAbstractButton* b : box->buttons())
                seen.buttons << b->text();
            // The button row orders the buttons by their roles; the texts are what counts here.
            seen.buttons.sort();
            box->reject();
        });
    };
    Seen confirm;
    capture(confirm);
    Vspom::CenteredMessage(QStringLiteral("Сохранить?"), Vspom::MsgKind::Confirmation,
                           Vspom::mbYes | Vspom::mbNo | Vspom::mbCancel);
    EXPECT_EQ(confirm.caption, QStringLiteral("Confirm"));
    // Sorted, "&" comes before "C", giving &No, &Yes, Cancel. These English texts stay even with
    // the Russian translator installed.
    EXPECT_EQ(confirm.buttons, (QStringList{"&No", "&Yes", "Cancel"}));

    Seen error;
    capture(error);
    Vspom::ReportError();
    EXPECT_EQ(error.caption, QStringLiteral("Error"));
    EXPECT_EQ(error.buttons, QStringList{"OK"});
}

} // namespace
