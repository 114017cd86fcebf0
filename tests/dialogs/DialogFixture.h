#pragma once

// A dialog of type T over an editor that holds `text` with `selected` selected, shown at once, and
// the ways a test drives its inputs as a user would.

#include "QuietDialogs.h"

#include "dialogs/SpinEdit.h"
#include "editor/document/EditorModel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <cstdint>
#include <string_view>

template <class T> struct DialogFixture {
    QuietDialogs quiet;
    varlo::EditorModel editor;
    QWidget owner;
    T* dialog;

    explicit DialogFixture(std::string_view text = {}, std::string_view selected = {}) {
        editor.setText(text);
        if (!selected.empty()) {
            editor.setSelectionStart(std::int64_t(text.find(selected)));
            editor.setSelectionLength(std::int64_t(selected.size()));
        }
        editor.undoList().clear();
        dialog = new T(&owner, [this] { return &editor; });
        dialog->show();
    }
    void reopen() {
        dialog->hide();
        dialog->show();
    }
    void insert() { dialog->RzBitBtn1->click(); }
    // The insertion was one undo step: undoing once gives `before` back and leaves nothing to undo.
    void expectOneUndoStepBackTo(std::string_view before) {
        editor.undo();
        EXPECT_EQ(editor.text(), before);
        EXPECT_FALSE(editor.canUndo());
    }
};

// Types into a spin edit and leaves it, which reads and clamps what was typed.
inline void leave(SpinEdit* spin, const QString& typed) {
    spin->Field()->setText(typed);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(spin, &out);
}

// Types each character as a key carrying that text, Cyrillic included.
inline void type(QWidget* w, const QString& text) {
    for (QChar c : text) {
        const int key = c.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}
