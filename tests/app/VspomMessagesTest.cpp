/*
 * Checks the dialogs Vspom's message helpers ask for, and DialogService's pure helpers for
 * centring boxes and turning Windows-style filter strings into Qt filters. Each message test keeps
 * a ScriptedDialogs in scope and queues its answers. It then calls Vspom and compares the recorded
 * messages and sounds field by field.
 */
#include "editing/Vspom.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

using varlo::DialogService;

namespace {

TEST(VspomMessages, ReportErrorShowsTheFixedErrorBox) {
    ScriptedDialogs dialogs;
    dialogs.answers = {DialogService::Ok};
    Vspom::ReportError();
    ASSERT_EQ(dialogs.messages.size(), 1);
    const DialogService::Message& m = dialogs.messages[0];
    // One Hand sound goes with the single box.
    EXPECT_EQ(dialogs.sounds, QList<DialogService::Sound>{DialogService::Sound::Hand});
    EXPECT_EQ(m.caption, QStringLiteral("Error"));
    EXPECT_EQ(m.text,
              QStringLiteral("Возникла ошибка. Сообщите автору\rпрограммы о данной ошибке"));
    EXPECT_EQ(m.icon, DialogService::Icon::Error);
    EXPECT_EQ(m.buttons, QList<DialogService::Button>{DialogService::Ok});
}

TEST(VspomMessages, CenteredMessageOrdersButtonsAndPicksDefaultAndCancel) {
    using B = DialogService::Button;
    struct Row {
        Vspom::MsgButtons asked;
        QList<B> shown;
        std::optional<B> byDefault;
        std::optional<B> onEscape;
    };
    // Whatever order the flags are joined in, the buttons show as Yes, No, Ok, Cancel. The default
    // is Ok when offered, else Yes, else none. Escape gives Cancel, else No, else Ok.
    const Row rows[] = {
        {Vspom::mbCancel | Vspom::mbNo | Vspom::mbYes,
         {B::Yes, B::No, B::Cancel},
         B::Yes,
         B::Cancel},
        {Vspom::mbYes | Vspom::mbNo, {B::Yes, B::No}, B::Yes, B::No},
        {Vspom::mbOK | Vspom::mbCancel, {B::Ok, B::Cancel}, B::Ok, B::Cancel},
        {Vspom::mbOK, {B::Ok}, B::Ok, B::Ok},
        {Vspom::mbYes | Vspom::mbOK, {B::Yes, B::Ok}, B::Ok, B::Ok},
        {Vspom::mbNo, {B::No}, std::nullopt, B::No},
    };
    for (const Row& r : rows) {
        ScriptedDialogs dialogs;
        // The scripted No comes back as mbNo in every row, even in rows where No was not offered.
        dialogs.answers = {B::No};
        EXPECT_EQ(Vspom::CenteredMessage(QStringLiteral("Закрыть?"), Vspom::MsgKind::Confirmation,
                                         r.asked),
                  Vspom::mbNo);
        ASSERT_EQ(dialogs.messages.size(), 1);
        const DialogService::Message& m = dialogs.messages[0];
        EXPECT_EQ(m.buttons, r.shown) << r.asked;
        EXPECT_EQ(m.defaultButton, r.byDefault) << r.asked;
        EXPECT_EQ(m.escapeButton, r.onEscape) << r.asked;
        EXPECT_EQ(m.caption, QStringLiteral("Confirm"));
        EXPECT_EQ(m.icon, DialogService::Icon::Question);
        EXPECT_EQ(dialogs.sounds, QList<DialogService::Sound>{DialogService::Sound::Asterisk});
    }
}

TEST(DialogService, CentresWithHalvesTruncatedTowardZero) {
    // The top-left is the window corner plus half the window minus half the box, by integer
    // division: 256 + 355 - 150 = 461 and 182 + 240 - 60 = 362. In the next call, -10 + 5 - 15 =
    // -20 and 0 + 1 - 0 = 1.
    EXPECT_EQ(DialogService::centredTopLeft(QRect(256, 182, 711, 481), QSize(300, 121)),
              QPoint(256 + 355 - 150, 182 + 240 - 60));
    // A box wider than the window goes left of it.
    EXPECT_EQ(DialogService::centredTopLeft(QRect(-10, 0, 11, 3), QSize(31, 1)), QPoint(-20, 1));
}

TEST(DialogService, WindowsFiltersBecomeQtFilters) {
    const QString open = QStringLiteral("Веб страница (*.html, *.htm)|*.html; *.htm|Все файлы|*.*");
    // Each description|patterns pair becomes the description followed by its patterns in
    // parentheses, with their "; " separators turned into single blanks.
    EXPECT_EQ(DialogService::qtFilters(open),
              (QStringList{QStringLiteral("Веб страница (*.html, *.htm) (*.html *.htm)"),
                           QStringLiteral("Все файлы (*.*)")}));
    const QString save = QStringLiteral("Веб страница (*.html)|.html|CSS (*.css)|.css");
    // Save filters list bare extensions such as .html, which come back as *.html patterns, one
    // list per entry.
    EXPECT_EQ(DialogService::filterPatterns(save),
              (QList<QStringList>{{QStringLiteral("*.html")}, {QStringLiteral("*.css")}}));
    // The image filter's last entry has no pattern part; it still is an entry, listing all files.
    const QString image = QStringLiteral("Изборажения (*.jpg, *.jpeg, *.gif, *.bmp)|*.jpg; *jpeg; "
                                         "*.gif; *.bmp|Другие форматы (*.*)");
    EXPECT_EQ(DialogService::qtFilters(image),
              (QStringList{QStringLiteral("Изборажения (*.jpg, *.jpeg, *.gif, *.bmp) (*.jpg *jpeg "
                                          "*.gif *.bmp)"),
                           QStringLiteral("Другие форматы (*.*) (*)")}));
    // patternExtension drops the leading *. and gives an empty string for wildcard patterns.
    EXPECT_EQ(DialogService::patternExtension(QStringLiteral("*.html")), QStringLiteral("html"));
    EXPECT_EQ(DialogService::patternExtension(QStringLiteral("*.*")), QString());
    EXPECT_EQ(DialogService::patternExtension(QStringLiteral("*")), QString());
}

} // namespace
