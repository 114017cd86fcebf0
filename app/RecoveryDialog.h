#pragma once

// The question at start when copies of unsaved pages were left by a run that ended without
// saving them: the pages in a list (caption, a note where the file changed on disk since, time
// of the copy, size, file), each with a check box, and the choice what to do with them. The
// dialog takes the size its list needs, within the screen.

#include <QDialog>
#include <QList>
#include <QString>

#include <vector>

class QPushButton;
class QTreeWidget;

namespace varlo {

class RecoveryDialog : public QDialog {
    Q_OBJECT
public:
    struct Row {
        QString caption;
        QString path; // empty: the page had no file
        QString time;
        QString size;
        QString note; // empty: nothing to say
    };
    // Later keeps every copy for the next start; the other choices act on the pages as named.
    enum class Choice { RestoreAll, RestoreChecked, DiscardChecked, Later };
    // The list's columns: the short ones first, so that a long file path (last, shortened in
    // its middle, whole in its tooltip) never pushes the note out of sight.
    enum Column { CaptionColumn, NoteColumn, TimeColumn, SizeColumn, FileColumn, ColumnCount };

    RecoveryDialog(const QList<Row>& rows, QWidget* parent);

    Choice choice() const { return choice_; }
    // One entry per row, in the rows' order.
    std::vector<bool> checked() const;

    QTreeWidget* List = nullptr;
    QPushButton* RestoreAllButton = nullptr;
    QPushButton* RestoreCheckedButton = nullptr;
    QPushButton* DiscardButton = nullptr;
    QPushButton* LaterButton = nullptr;

    // Escape and the window's close button put the question off, also after an earlier round.
    void reject() override;

private:
    void fitToContents();
    void choose(Choice choice);

    Choice choice_ = Choice::Later;
};

} // namespace varlo
