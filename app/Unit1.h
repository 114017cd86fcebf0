#pragma once

// The main window: the menus, the toolbar, the page control with one editor per page, the
// status bar, the file commands, closing and quitting, the recent-files menu and the receiving
// side of the single-instance hand-off.

#include "app/HistoryMenu.h"
#include "app/TFileDialog.h"
#include "editing/EditingHost.h"
#include "editor/document/EditorTypes.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <vector>

class ElementDialogFrame;
class TForm4;
class QAction;
class QLabel;
class QMenu;
class QToolBar;

namespace varlo {

class HandOffServer;
class RecoveryWriter;
struct RecoveryRecord;
class IniWriteError;
class TAdvPageControl;
class TAdvTabSheet;
class TPodsvet;
class TSynCompletionProposal;
class TSynCustomHighlighter;
class TSynHTMLSyn;
class TSynMemo;
class TSved;

struct StartOptions {
    // The data folder with history.ini and handle.ini.
    QString failsDir;
    // The command-line arguments after the program's name.
    QStringList arguments;
    // Whether later starts can reach this window (the real program; tests leave it off).
    bool acceptHandOff = false;
    // The folder of recovery copies of unsaved pages; empty: none are written or offered.
    QString recoveryDir;
};

class TForm1 : public QMainWindow, public EditingHost {
    Q_OBJECT
public:
    // Runs the creation step.
    explicit TForm1(StartOptions options, QWidget* parent = nullptr);
    ~TForm1() override;

    // --- Program-wide state
    QStringList PathList;
    int NextPageNumber = 0;
    bool SkipTitleUpdate = false;
    QString CurrentFileName;

    // --- Controls
    QMenu* N_File = nullptr; // "Файл"
    QMenu* N1 = nullptr;     // "Правка"
    QMenu* N_Insert = nullptr;
    QMenu* N_Html = nullptr;
    QMenu* N_Service = nullptr;
    QMenu* N_Help = nullptr;
    QAction* N5 = nullptr;   // Новый
    QAction* N8 = nullptr;   // Открыть...
    QAction* N6 = nullptr;   // Сохранить...
    QAction* N7 = nullptr;   // Сохранить как...
    QAction* N180 = nullptr; // Закрыть всё
    QAction* N179 = nullptr; // Закрыть всё, кроме активного
    QAction* N178 = nullptr; // Закрыть всё, не сохраняя...
    QMenu* N185 = nullptr;   // История
    QAction* N10 = nullptr;  // Выход
    QAction* N187 = nullptr; // Подсветка кода...
    QAction* RzToolButton14 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QToolBar* RzToolbar1 = nullptr;
    QLabel* RzStatusPane[5] = {};
    TAdvPageControl* AdvPageControl1 = nullptr;
    TAdvTabSheet* AdvTabSheet1 = nullptr;
    TSynMemo* SynMemo1 = nullptr;
    TFileDialog OpenDialog1;
    TFileDialog SaveDialog1;
    TFileDialog OpenDM;
    // The tag completion popup that every editor shares; it outlives the pages.
    std::unique_ptr<TSynCompletionProposal> HtmlTEG;
    // The highlighter choice dialog, made on its first use.
    TPodsvet* Podsvet = nullptr;

    // The window title as the program sets it (Qt's title shows it verbatim).
    QString Title() const { return title_; }
    HistoryMenu& History() { return *history_; }

    // --- Pages
    void NewPage();
    TSynMemo* ActiveEditor() const;
    // The PathList entry of the active page.
    QString ActivePath() const;
    void AdvPageControl1Change();
    // After the close button's request has taken its page out.
    void AdvPageControl1Closed();

    // --- Files
    void OpenDocument();
    // True when the page was written; false when the user cancelled the Save dialog or the
    // write failed (reported).
    bool SaveDocument();
    // For each page whose file changed on disk since the user last heard of it: offers to load
    // a page without unsaved changes again, says so for a page with changes (keeping its text),
    // and says once that a file is gone. One stat per page; nothing is read unless asked.
    void CheckFilesOnDisk();
    void N5Click();
    void N8Click();
    void N6Click();
    void N7Click();

    // --- Closing
    enum class CloseResult { GoOn, Cancelled, LastPageKept };
    void AdvTabSheet1CanClose(bool& canClose);
    CloseResult ClosePageAt(int position);
    void N180Click();
    void N179Click();
    void N178Click();
    void N10Click();

    // --- Recent files
    void PushHistory();
    void NclickM(const QString& path);

    // --- Highlighters
    // "Подсветка кода...": the choice dialog, shown modally.
    void N187Click();
    // The components in the order of the dialog's list; each serves every editor that uses it.
    const std::vector<TSynCustomHighlighter*>& Highlighters() const { return highlighters_; }
    // Puts component `index` into the active page's editor; nothing for an index outside the
    // list.
    void ChooseHighlighter(int index);

    // --- Status bar
    void UpdateTextStats();
    void UpdateSelectionStats();
    void SynMemo1Change();
    void SynMemo1KeyUp();
    void SynMemo1MouseCursor();

    // --- Greek palette
    // "Греческий алфавит...": the palette, made on its first use, shown or brought forward.
    void N164Click();
    TForm4* Form4 = nullptr;

    // --- Preview, help and about
    void RzToolButton13Click();
    void N3Click();
    void N181Click();
    void J3Click();
    // The about window, made on its first use and kept.
    TSved* Sved = nullptr;

    // --- Recovery copies of unsaved pages
    // Offers the copies that a run which ended without saving left behind (after the window is
    // up, in the first instance only).
    void OfferRecovery();
    // Nullptr without a recovery folder.
    RecoveryWriter* Recovery() const { return recovery_.get(); }

    // --- Hand-off messages and bringing the window to the front
    void WMBringToFront();
    void WMCopyData(const QString& path);
    void ForceForeground();
    // The longest path that a hand-off may carry: the longest the system opens.
    static constexpr int kMaxHandOffPath = 4095;

    // --- EditingHost
    TSynMemo* activeEditor() override { return ActiveEditor(); }
    QWidget* mainWindow() override { return this; }
    QMenu* editMenu() override { return N1; }
    QMenu* insertMenu() override { return N_Insert; }
    QMenu* htmlMenu() override { return N_Html; }
    QMenu* popupMenu() override { return PopupMenu1; }
    QToolBar* toolBar() override { return RzToolbar1; }
    QAction* toolBarSlot(ToolBarGroup group) override;
    bool hasElementDialog(ElementDialog dialog) override;
    void openElementDialog(ElementDialog dialog) override;
    std::optional<QString> executeOpenDM(const QString& filter, const QString& title) override;
    void showModifiedInStatusBar() override;

    // The file name of a path: what follows its last "/".
    static QString fileNameOf(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    // The quit sequence; false when the user cancelled it.
    bool FormClose();

    void createMenus();
    void createToolBar();
    void createStatusBar();
    void createPageControl();
    void createCompletion();
    void finishEditingButtons();
    void configureEditor(TSynMemo* editor, bool designed);
    void hookEditor(TSynMemo* editor);
    TAdvTabSheet* makePage(const QString& caption);
    void setTitle(const QString& title);
    void setPane(int pane, const QString& text);
    void visitPage(int position);
    void destroyActivePage();
    bool activePageModified() const;
    QString savePrompt(const TAdvTabSheet* page) const;
    // The save prompt for the active page: Yes, No or Cancel.
    unsigned askToSave();
    void writeActiveEditor(const QString& path);
    bool saveUnderChosenName();
    void readInto(TSynMemo* editor, const QString& path);
    void loadFile(TAdvTabSheet* page, const QString& path);
    void rememberDiskState(TAdvTabSheet* page, const QString& path);
    void createRecovery();
    RecoveryRecord describePage(const TSynMemo* editor) const;
    // The page a recovery copy of `path` goes into: the page that holds the file when it has no
    // changes of its own (`besideOpenPage` is set when it has), else a blank active page or a
    // new one.
    TAdvTabSheet* pageForRestore(const QString& path, bool& besideOpenPage);
    // The page counter goes past `number`, so that no later page takes a caption with it;
    // PathList keeps one entry per number issued.
    void reservePageNumber(int number);
    // A note in the status bar for a while; `details` (a file and the system's reason) in its
    // tooltip and on the error output.
    void showNote(const QString& text, const QString& details = {});
    bool mayOverwrite(TAdvTabSheet* page, const QString& path);
    void focusActiveEditor();
    void writeHandle(qint64 handle);
    // Says once per run, in words, that the data folder takes no history or handle file.
    void tellFailsUnwritable(const IniWriteError& failure);
    QString iniPath(const char* name) const;

    StartOptions options_;
    QString title_;
    std::unique_ptr<TSynHTMLSyn> SynHTMLSyn1;
    // The thirteen components besides HTML, in the dialog's order after it.
    std::vector<std::unique_ptr<TSynCustomHighlighter>> otherHighlighters_;
    std::vector<TSynCustomHighlighter*> highlighters_;
    QStringList highlighterCaptions_;
    std::unique_ptr<HistoryMenu> history_;
    std::unique_ptr<RecoveryWriter> recovery_;
    HandOffServer* handOff_ = nullptr;
    QAction* undoRedoSlot_ = nullptr;
    QAction* tagsSlot_ = nullptr;
    bool shown_ = false;
    bool checkingFiles_ = false;
    bool failsUnwritable_ = false;
    bool creating_ = false;
    // The element dialogs made so far; each is made on its first use and kept to the end.
    std::map<ElementDialog, ElementDialogFrame*> elementDialogs_;
};

} // namespace varlo
