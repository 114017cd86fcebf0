#pragma once

// A DialogService that opens nothing: message boxes are counted and answered with OK, and the
// file-open and colour dialogs answer from scripts (cancelled when the script is empty).

#include "editing/DialogService.h"

#include <deque>

class QuietDialogs : public varlo::DialogService {
public:
    QuietDialogs() { install(this); }
    ~QuietDialogs() override { install(nullptr); }

    int messages = 0;
    QStringList texts; // of the messages, in order
    int colourRequests = 0;
    std::deque<std::optional<QColor>> colours;
    QList<FileRequest> fileRequests;
    std::deque<QString> files; // an empty name stands for a cancelled dialog

    void beep(Sound) override {}
    Button showMessage(const Message& m) override {
        ++messages;
        texts << m.text;
        return Ok;
    }
    std::optional<QString> openFileName(QWidget*, const FileRequest& request) override {
        fileRequests << request;
        if (files.empty())
            return std::nullopt;
        const QString f = files.front();
        files.pop_front();
        if (f.isEmpty())
            return std::nullopt;
        return f;
    }
    std::optional<QString> saveFileName(QWidget*, const FileRequest&) override { return {}; }
    std::optional<QColor> chooseColor(QWidget*, const QColor&) override {
        ++colourRequests;
        if (colours.empty())
            return std::nullopt;
        auto c = colours.front();
        colours.pop_front();
        return c;
    }
};
