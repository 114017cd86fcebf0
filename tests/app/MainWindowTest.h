#pragma once

// The main window over a data folder of its own in a temporary folder, with the desktop's
// dialogs scripted, and the files and commands the window's tests share.

#include "app/Unit1.h"
#include "editor/widget/TSynMemo.h"
#include "tests/support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class MainWindowTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        fails_ = dir_.filePath(QStringLiteral("Fails"));
        QDir().mkpath(fails_);
    }

    // What a start of the program over the test's data folder is given.
    varlo::StartOptions options(QStringList arguments = {}) const {
        varlo::StartOptions o;
        o.failsDir = fails_;
        o.arguments = std::move(arguments);
        return o;
    }

    // A file of the test's folder holding `bytes`; its path.
    QString file(const QString& name, const QByteArray& bytes = "line\r\n") {
        const QString path = dir_.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    static QByteArray read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // The file commands' way in: the path goes into CurrentFileName first.
    static void open(varlo::TForm1& w, const QString& path) {
        w.CurrentFileName = path;
        w.OpenDocument();
    }

    // Text typed into the active page, as one edit.
    static void type(varlo::TForm1& w, const char* text = "x") {
        w.ActiveEditor()->model().setSelectedText(text);
    }

    QTemporaryDir dir_;
    QString fails_;
    ScriptedDialogs dialogs_;
};
