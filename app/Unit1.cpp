/*
 * Builds the main editor window (menus, toolbar, status bar, tag completion popup, recovery
 * watcher and a tabbed page control with one editor per page), then runs the creation step. That
 * step resets the page state, loads the recent-files list, opens the file named on the command
 * line and starts listening for later starts. Each editor's change, key-up and cursor signals feed
 * the status bar updaters, which always read the active page's editor rather than the sender. An
 * editor's Tag is its page number, so PathList[Tag - 1] holds that page's path. The construction
 * steps must run in order: the completion popup and the recovery writer must exist before the
 * first page is hooked.
 */
#include "app/Unit1.h"

#include "app/DocumentFile.h"
#include "app/IniFile.h"
#include "app/RecoveryWriter.h"
#include "app/SingleInstance.h"
#include "app/TAdvPageControl.h"
#include "app/TAdvTabSheet.h"
#include "app/ToolbarImages.h"
#include "dialogs/ElementDialogs.h"
#include "dialogs/Grek_buk.h"
#include "editing/FailureHandler.h"
#include "editor/highlight/HighlighterCatalogue.h"
#include "editor/highlight/TSynHTMLSyn.h"
#include "editor/widget/HtmlTagProposals.h"
#include "editor/widget/Podsvetka.h"
#include "editor/widget/SystemColors.h"
#include "editor/widget/TSynCompletionProposal.h"
#include "editor/widget/TSynMemo.h"
#include "resources/Pictures.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cstdio>

namespace varlo {

namespace {

// No file named on the command line, or none of that name: the start goes on without a message.
struct NothingToOpen {};

// Section and key under which writeHandle stores the window id in handle.ini.
constexpr char kProgram[] = "Program";
constexpr char kHandle[] = "Handle";

// Caption of an unnamed page. The trailing space matches the one FormCreate appends to a file name
// caption; for example, page(3) gives "страница 3 ".
QString page(int n) {
    return QStringLiteral("страница %1 ").arg(n);
}

// One Help menu entry: its object name, its caption and the member that createMenus connects to
// it.
struct HelpItem {
    const char* name;
    const char* caption;
    void (TForm1::*handler)();
};
// Help menu entries in the order they appear.
constexpr HelpItem kHelpItems[] = {
    {"N3", "Справочник по тегам...", &TForm1::N3Click},
    {"N181", "Readme...", &TForm1::N181Click},
    {"J3", "О программе...", &TForm1::J3Click},
};

// One toolbar button: its object name, its index into ToolbarImage, and a hint used both as the
// action text and as its tooltip.
struct ToolRow {
    const char* name;
    int image;
    const char* hint;
};
// The toolbar's own buttons; the separators and the editing groups go between them.
constexpr ToolRow kFileButtons[] = {
    {"RzToolButton1", 0, "Новый файл"}, {"RzToolButton2", 1, "Открыть"},
    {"RzToolButton3", 2, "Сохранить"},  {"RzToolButton4", 3, "Сохранить как"},
    {"RzToolButton5", 4, "Выход"},
};
// Image 13. It goes after the tags group's separator.
constexpr ToolRow kPreviewButton = {"RzToolButton13", 13,
                                    "Просмотреть в браузере. Для этого сначла надо сохранить"};
// Image 14. Its action runs N187Click, the same handler as the Service menu entry.
constexpr ToolRow kHighlighterButton = {"RzToolButton14", 14, "Подсветка кода"};

} // namespace

// Each create step relies on the ones before it. createCompletion and createRecovery come before
// createPageControl because hookEditor and AddEditor use them on the first editor. The toolbar
// slots must exist before installEditingCommands asks for them. FormCreate runs last because it
// uses the first page, its editor and history_.
TForm1::TForm1(StartOptions options, QWidget* parent)
    : QMainWindow(parent), options_(std::move(options)),
      SynHTMLSyn1(std::make_unique<TSynHTMLSyn>()) {
    setObjectName(QStringLiteral("Form1"));
    move(256, 182);
    resize(711, 481);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    // An editor's own key and drag-and-drop failures reach the main loop's default display.
    TSynMemo::setFailureDisplay(&showDefaultErrorOf);
    TSynHTMLSyn::applyProgramColours(*SynHTMLSyn1);
    // highlighterCaptions_ and highlighters_ are filled in catalogue order, so a dialog index
    // picks the same slot in both. The HTML slot reuses SynHTMLSyn1; every other component is
    // owned by otherHighlighters_, and highlighters_ holds only non-owning pointers.
    for (std::size_t i = 0; i < kHighlighterCount; ++i) {
        highlighterCaptions_ << QString::fromUtf8(highlighterCatalogue()[i].caption);
        if (i == kHtmlHighlighterIndex) {
            highlighters_.push_back(SynHTMLSyn1.get());
            continue;
        }
        otherHighlighters_.push_back(createConfiguredHighlighter(i));
        highlighters_.push_back(otherHighlighters_.back().get());
    }
    OpenDialog1.kind = TFileDialog::Kind::Open;
    // Pairs of description and patterns, separated by "|"; several patterns are separated by "; ".
    OpenDialog1.Filter = QStringLiteral(
        "Веб страница (*.html, *.htm)|*.html; *.htm|Текстовые файлы (*.txt)|*.txt|PHP "
        "(*.php)|*.php|CSS (*.css)|*.css|JavaScript (*.js)|*.js|Все файлы|*.*");
    SaveDialog1.kind = TFileDialog::Kind::Save;
    // Each Save entry maps a description to one extension that starts with a dot.
    SaveDialog1.Filter =
        QStringLiteral("Веб страница (*.html)|.html|Веб страница (*.htm)|.htm|Текстовые файлы "
                       "(*.txt)|.txt|PHP (*.php)|.php|CSS (*.css)|.css|JavaScript (*.js)|.js");
    SaveDialog1.DefaultExt = QStringLiteral("1");
    SaveDialog1.OverwritePrompt = true;
    // OpenDM gets its filter and title only when executeOpenDM runs.
    OpenDM.kind = TFileDialog::Kind::Open;

    createMenus();
    createToolBar();
    createStatusBar();
    createCompletion();
    createRecovery();
    createPageControl();
    installEditingCommands(*this);
    finishEditingButtons();
    FormCreate();
}

TForm1::~TForm1() {
    // Pages that go with the window were not closed: their recovery copies stay.
    recovery_.reset();
    // The editors use the highlighter and the menus that this window owns: they go first.
    delete AdvPageControl1;
    // Nulled so that ActiveEditor returns nullptr if anything asks for a page while the window is
    // being torn down.
    AdvPageControl1 = nullptr;
}

void TForm1::createMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    N_File = bar->addMenu(QStringLiteral("Файл"));
    N_File->setObjectName(QStringLiteral("N_File"));
    N1 = bar->addMenu(QStringLiteral("Правка"));
    N1->setObjectName(QStringLiteral("N1"));
    N_Insert = bar->addMenu(QStringLiteral("Вставить"));
    N_Insert->setObjectName(QStringLiteral("N_Insert"));
    N_Html = bar->addMenu(QStringLiteral("HTML"));
    N_Html->setObjectName(QStringLiteral("N_Html"));
    N_Service = bar->addMenu(QStringLiteral("Сервис"));
    N_Service->setObjectName(QStringLiteral("N_Service"));
    N_Help = bar->addMenu(QStringLiteral("Справка"));
    N_Help->setObjectName(QStringLiteral("N_Help"));

    // Every item is added to N_File, so this helper serves only File menu entries.
    auto item = [this](const char* name, const QString& caption, const QKeySequence& keys,
                       void (TForm1::*handler)()) {
        QAction* a = N_File->addAction(caption);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(keys);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    N5 = item("N5", QStringLiteral("Новый"), QKeySequence(Qt::CTRL | Qt::Key_N), &TForm1::N5Click);
    N8 = item("N8", QStringLiteral("Открыть..."), QKeySequence(Qt::CTRL | Qt::Key_O),
              &TForm1::N8Click);
    N6 = item("N6", QStringLiteral("Сохранить..."), QKeySequence(Qt::CTRL | Qt::Key_S),
              &TForm1::N6Click);
    N7 = item("N7", QStringLiteral("Сохранить как..."),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &TForm1::N7Click);
    N_File->addSeparator();
    // The three close commands have no shortcut; {} is an empty key sequence.
    N180 = item("N180", QStringLiteral("Закрыть всё"), {}, &TForm1::N180Click);
    N179 = item("N179", QStringLiteral("Закрыть всё, кроме активного"), {}, &TForm1::N179Click);
    N178 = item("N178", QStringLiteral("Закрыть всё, не сохраняя..."), {}, &TForm1::N178Click);
    N_File->addSeparator();
    // The History submenu. Its menu and its menu action both carry the name, so a lookup by name
    // finds either.
    N185 = N_File->addMenu(QStringLiteral("История"));
    N185->setObjectName(QStringLiteral("N185"));
    N185->menuAction()->setObjectName(QStringLiteral("N185"));
    N_File->addSeparator();
    N10 =
        item("N10", QStringLiteral("Выход"), QKeySequence(Qt::ALT | Qt::Key_X), &TForm1::N10Click);

    // Made only after N185 exists. Choosing an entry opens that path through NclickM.
    history_ = std::make_unique<HistoryMenu>(N185);
    history_->onChosen = [this](const QString& path) { unguarded([&] { NclickM(path); }); };

    N187 = N_Service->addAction(QStringLiteral("Подсветка кода..."));
    N187->setObjectName(QStringLiteral("N187"));
    connect(N187, &QAction::triggered, this, &TForm1::N187Click);
    for (const HelpItem& row : kHelpItems) {
        QAction* a = N_Help->addAction(QString::fromUtf8(row.caption));
        a->setObjectName(QLatin1String(row.name));
        connect(a, &QAction::triggered, this, row.handler);
    }

    // The editors' context menu. It is parented to the window, so it is deleted with it;
    // configureEditor hands it to each editor.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
}

void TForm1::createToolBar() {
    RzToolbar1 = addToolBar(QStringLiteral("RzToolbar1"));
    RzToolbar1->setObjectName(QStringLiteral("RzToolbar1"));
    RzToolbar1->setMovable(false);
    RzToolbar1->setFloatable(false);
    RzToolbar1->setFixedHeight(29);
    RzToolbar1->setIconSize(QSize(16, 16));
    RzToolbar1->setContextMenuPolicy(Qt::PreventContextMenu);
    // The name goes on both the action and its tool button, so finishEditingButtons can match
    // either one.
    auto button = [this](const ToolRow& row) {
        QAction* a = RzToolbar1->addAction(ToolbarImage(row.image), QString::fromUtf8(row.hint));
        a->setObjectName(QLatin1String(row.name));
        a->setToolTip(QString::fromUtf8(row.hint));
        if (QWidget* w = RzToolbar1->widgetForAction(a))
            w->setObjectName(QLatin1String(row.name));
        return a;
    };
    // Index-parallel with kFileButtons: both have five entries, and a new button needs its handler
    // at the same position.
    void (TForm1::*fileHandlers[])() = {&TForm1::N5Click, &TForm1::N8Click, &TForm1::N6Click,
                                        &TForm1::N7Click, &TForm1::N10Click};
    for (std::size_t i = 0; i < std::size(kFileButtons); ++i)
        connect(button(kFileButtons[i]), &QAction::triggered, this, fileHandlers[i]);
    RzToolbar1->addSeparator();
    // undoRedoSlot_ and tagsSlot_ are marker separators that toolBarSlot hands out to place the
    // editing command groups.
    undoRedoSlot_ = RzToolbar1->addSeparator();
    tagsSlot_ = RzToolbar1->addSeparator();
    connect(button(kPreviewButton), &QAction::triggered, this, &TForm1::RzToolButton13Click);
    RzToolbar1->addSeparator();
    // Kept as a member, unlike the other buttons, whose actions are reachable only by name.
    RzToolButton14 = button(kHighlighterButton);
    connect(RzToolButton14, &QAction::triggered, this, &TForm1::N187Click);
    // The button that shows the buttons a narrow window cannot hold.
    if (auto* more = RzToolbar1->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(QStringLiteral("Другие кнопки"));
}

// The Greek palette is opened by N164Click rather than by ElementDialogs, so it always counts as
// present.
bool TForm1::hasElementDialog(ElementDialog dialog) {
    return dialog == ElementDialog::Greek || ElementDialogs::Exists(dialog);
}

void TForm1::openElementDialog(ElementDialog dialog) {
    // The palette is no dialog: it stays open beside the editor.
    if (dialog == ElementDialog::Greek)
        return N164Click();
    // The first lookup default-inserts a null entry. A created window is stored and reused; if
    // Create returns null, the entry stays null, the next call tries again, and Open is skipped.
    ElementDialogFrame*& window = elementDialogs_[dialog];
    if (!window)
        window = ElementDialogs::Create(dialog, this, [this]() -> EditorModel* {
            TSynMemo* editor = ActiveEditor();
            return editor ? &editor->model() : nullptr;
        });
    if (window)
        window->Open();
}

void TForm1::N164Click() {
    // Made once, parented to the window. Later clicks only Open it again.
    if (!Form4)
        Form4 = new TForm4(this, [this] { return ActiveEditor(); });
    Form4->Open();
}

// Gives the editing commands' buttons their pictures and icon-only style, matching each toolbar
// action by its own name or its widget's name.
void TForm1::finishEditingButtons() {
    // The editing commands bring their buttons; the pictures are the toolbar's.
    static constexpr struct {
        const char* name;
        int image;
    } kImages[] = {{"RzToolButton6", 5},  {"RzToolButton7", 6},  {"RzToolButton8", 7},
                   {"RzToolButton9", 8},  {"RzToolButton10", 9}, {"RzToolButton11", 10},
                   {"RzToolButton12", 12}};
    for (QAction* a : RzToolbar1->actions()) {
        QWidget* w = RzToolbar1->widgetForAction(a);
        for (const auto& row : kImages) {
            const QLatin1String name(row.name);
            if (a->objectName() != name && !(w && w->objectName() == name))
                continue;
            // An icon the command already set is kept.
            if (a->icon().isNull())
                a->setIcon(ToolbarImage(row.image));
            if (auto* b = qobject_cast<QToolButton*>(w))
                b->setToolButtonStyle(Qt::ToolButtonIconOnly);
            // The line-break button stands apart from the four text-style buttons.
            if (row.image == 12) {
                const QList<QAction*> all = RzToolbar1->actions();
                const qsizetype i = all.indexOf(a);
                if (i > 0 && !all[i - 1]->isSeparator())
                    RzToolbar1->insertSeparator(a);
            }
        }
    }
}

QAction* TForm1::toolBarSlot(ToolBarGroup group) {
    // Every group other than UndoRedo gets the tags slot.
    return group == ToolBarGroup::UndoRedo ? undoRedoSlot_ : tagsSlot_;
}

namespace {
// The panes' widths as designed; a longer text widens its pane so that no digit is cut.
constexpr int kPaneWidths[5] = {145, 169, 139, 158, 66};
} // namespace

void TForm1::createStatusBar() {
    const auto& kWidths = kPaneWidths;
    // The fifth pane starts empty; it shows the modified mark.
    static const char* const kDesigned[5] = {"Всего символов ", "Выделеные символы",
                                             "Количество строк", "Символов на строке", ""};
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("RzStatusBar1"));
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(19);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setStyleSheet(QStringLiteral("QStatusBar::item { border: none; }"));
    // RzStatusPane[i] is pane i + 1 in setPane's numbering.
    for (int i = 0; i < 5; ++i) {
        auto* pane = new QLabel(QString::fromUtf8(kDesigned[i]), bar);
        pane->setObjectName(QStringLiteral("RzStatusPane%1").arg(i + 1));
        pane->setTextFormat(Qt::PlainText);
        pane->setFixedSize(kWidths[i], 19);
        RzStatusPane[i] = pane;
        bar->addWidget(pane);
    }
    // Only the modified-mark pane gets black text and its own font.
    QPalette p = RzStatusPane[4]->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    RzStatusPane[4]->setPalette(p);
    RzStatusPane[4]->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
}

void TForm1::createCompletion() {
    // Parented to the window but owned by the unique_ptr. Every editor is added to it through
    // AddEditor.
    HtmlTEG = std::make_unique<TSynCompletionProposal>(this);
    HtmlTEG->ItemList = HtmlTagProposals::itemList();
    HtmlTEG->InsertList = HtmlTagProposals::insertList();
    HtmlTEG->TriggerChars = "<";
    HtmlTEG->EndOfTokenChr = "()< ";
    HtmlTEG->TimerInterval = 100;
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(11);
    HtmlTEG->setFont(f);
}

void TForm1::createPageControl() {
    AdvPageControl1 = new TAdvPageControl(this);
    AdvPageControl1->setObjectName(QStringLiteral("AdvPageControl1"));
    AdvPageControl1->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    // The active tab in Tahoma on a gradient from the inactive caption text colour to sky blue,
    // the tab row on the button face.
    AdvPageControl1->setStyleSheet(
        QStringLiteral("QTabBar { background: %1; }"
                       "QTabBar::tab { padding: 3px 6px; border: 1px solid %2;"
                       " border-bottom: none; background: %1; margin-right: 0px; }"
                       "QTabBar::tab:selected { font-family: Tahoma; font-size: 11px;"
                       " background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                       " stop:0 %3, stop:1 #A6CAF0); }")
            .arg(toQColor(clBtnFace).name(), toQColor(clBtnShadow).name(),
                 toQColor(clInactiveCaptionText).name()));
    // Page switches and finished closes are routed to this window's handlers.
    AdvPageControl1->OnChange = [this] { unguarded([&] { AdvPageControl1Change(); }); };
    AdvPageControl1->OnClosed = [this] { unguarded([&] { AdvPageControl1Closed(); }); };
    setCentralWidget(AdvPageControl1);

    // The first page is built here with its own names. Its Tag is 1, matching the single PathList
    // entry that FormCreate adds.
    AdvTabSheet1 = makePage(page(1));
    AdvTabSheet1->setObjectName(QStringLiteral("AdvTabSheet1"));
    SynMemo1 = new TSynMemo;
    SynMemo1->setObjectName(QStringLiteral("SynMemo1"));
    AdvTabSheet1->placeEditor(SynMemo1);
    configureEditor(SynMemo1, true);
    SynMemo1->setTag(1);
    hookEditor(SynMemo1);
    HtmlTEG->AddEditor(SynMemo1);
}

// Every page's close request goes to AdvTabSheet1CanClose, whichever page it is. The page is added
// but not made active; NewPage activates it.
TAdvTabSheet* TForm1::makePage(const QString& caption) {
    auto* sheet = new TAdvTabSheet;
    sheet->setCaption(caption);
    sheet->OnCanClose = [this](bool& canClose) {
        unguarded([&] { AdvTabSheet1CanClose(canClose); });
    };
    AdvPageControl1->addPage(sheet);
    return sheet;
}

void TForm1::configureEditor(TSynMemo* editor, bool designed) {
    // designed is true only for the first page, which gets one background colour and Courier New
    // at 13 px. Later pages get another colour and keep their default font.
    editor->setColor(designed ? 16119285 : 16382457);
    editor->setActiveLineColor(16772573);
    if (designed) {
        QFont f(QStringLiteral("Courier New"));
        f.setPixelSize(13);
        editor->setFont(f);
    }
    editor->setHighlighter(SynHTMLSyn1.get());
    editor->setPopupMenu(PopupMenu1);
    editor->setSelectedColor(clHighlight);
    editor->setTabWidth(8);
    editor->setWantReturns(true);
    editor->setWantTabs(true);
    editor->setFocusPolicy(Qt::StrongFocus);
    // The gutter is copied, changed and written back; changing g without setGutter would not reach
    // the editor.
    TSynGutter g = editor->Gutter();
    g.ShowLineNumbers = true;
    g.BorderColor = clMenuHighlight;
    g.Gradient = true;
    g.GradientStartColor = clInactiveCaptionText;
    g.GradientEndColor = 15780518;
    QFont gutterFont(QStringLiteral("Courier New"));
    gutterFont.setPixelSize(11);
    g.Font = gutterFont;
    editor->setGutter(g);
}

void TForm1::hookEditor(TSynMemo* editor) {
    // Every editor connects to the same handlers, which act on the active editor. An editor on a
    // background page updates the status bar from the active one.
    connect(editor, &TSynMemo::OnChange, this, [this] { unguarded([&] { SynMemo1Change(); }); });
    connect(editor, &TSynMemo::OnKeyUp, this, [this] { unguarded([&] { SynMemo1KeyUp(); }); });
    connect(editor, &TSynMemo::OnMouseCursor, this,
            [this] { unguarded([&] { SynMemo1MouseCursor(); }); });
    // recovery_ is null when there is no recovery folder; such editors are not watched.
    if (recovery_)
        recovery_->watch(editor);
}

QString TForm1::iniPath(const char* name) const {
    // For example, a failsDir of "/d" with "history.ini" gives "/d/history.ini".
    return options_.failsDir + QLatin1Char('/') + QLatin1String(name);
}

void TForm1::setTitle(const QString& title) {
    // title_ keeps the unescaped text, so Title() returns exactly what was passed in.
    title_ = title;
    // "[*]" is Qt's placeholder for the modified mark; doubled it shows as it is.
    QString shown = title;
    shown.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(shown);
}

QString TForm1::fileNameOf(const QString& path) {
    // Without any "/", lastIndexOf gives -1 and the whole string comes back; a trailing "/" gives
    // an empty name. For example, "/x/y.html" gives "y.html". Backslashes are not treated as
    // separators.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

void TForm1::FormCreate() {
    creating_ = true;
    // Created clears creating_ on every exit, including an exception, so tellFailsUnwritable
    // defers its box only while this runs.
    struct Created {
        bool& flag;
        ~Created() { flag = false; }
    } created{creating_};
    // Each step that may fail has its own failure handler: a file that cannot be opened, or a
    // data folder that cannot be written, must not keep the window from being reachable by
    // later starts.
    guarded([&] {
        PathList.clear();
        // One empty entry for page 1 (Tag 1). NextPageNumber is 1, so NewPage's pre-increment
        // gives the next page number 2.
        PathList << QString();
        setTitle(QStringLiteral("Varlo - страница 1"));
        UpdateTextStats();
        UpdateSelectionStats();
        NextPageNumber = 1;
        SkipTitleUpdate = false;
    });
    guarded([&] {
        try {
            IniFile history(iniPath("history.ini"));
            history_->load(history);
        } catch (const IniWriteError& e) {
            tellFailsUnwritable(e);
        }
    });
    // A file that cannot be read is reported once the window is up, so that the box neither
    // comes before the window nor keeps later starts waiting for the receiver.
    std::exception_ptr openFailure;
    try {
        // Only the first argument is looked at. A missing path or a folder counts as nothing to
        // open.
        if (options_.arguments.isEmpty() || !QFileInfo(options_.arguments.constFirst()).isFile())
            throw NothingToOpen();
        // Kept absolute, so that the page saves, and the history reopens, the same file
        // whatever folder a later command runs in.
        const QString path = QFileInfo(options_.arguments.constFirst()).absoluteFilePath();
        // The check runs before CurrentFileName, the title or the caption change.
        DocumentFile::checkReadable(path);
        CurrentFileName = path;
        const QString name = fileNameOf(CurrentFileName);
        // The title and caption are restored if loading fails; CurrentFileName keeps the new path.
        const QString oldTitle = title_;
        const QString oldCaption = AdvTabSheet1->Caption();
        setTitle(QStringLiteral("Varlo - ") + name);
        AdvTabSheet1->setCaption(name + QLatin1Char(' '));
        try {
            loadFile(AdvTabSheet1, CurrentFileName);
        } catch (...) {
            setTitle(oldTitle);
            AdvTabSheet1->setCaption(oldCaption);
            throw;
        }
        // SynMemo1's Tag is 1, so this writes PathList[0].
        PathList[SynMemo1->Tag() - 1] = CurrentFileName;
        PushHistory();
        UpdateTextStats();
        UpdateSelectionStats();
    } catch (const NothingToOpen&) {
    } catch (...) {
        // Any other failure, from the readability check or the load, is kept to be shown later.
        openFailure = std::current_exception();
    }
    // Rethrown inside guarded from a zero-delay timer, which fires only once the event loop runs.
    if (openFailure)
        QTimer::singleShot(
            0, this, [openFailure] { guarded([&] { std::rethrow_exception(openFailure); }); });
    // Read once, so the hand-off server listens on the same value that writeHandle stores.
    const qint64 handle = static_cast<qint64>(winId());
    guarded([&] {
        // Without hand-off no server is made, but the handle is still written by the next step.
        if (!options_.acceptHandOff)
            return;
        // Parented to the window, which deletes it.
        handOff_ = new HandOffServer(this);
        handOff_->onBringToFront = [this] { WMBringToFront(); };
        handOff_->onOpen = [this](const QString& path) { WMCopyData(path); };
        // When listening fails, guarded gets a runtime_error naming the runtime folder.
        if (!handOff_->listen(handle))
            throw std::runtime_error(
                QStringLiteral("Приём файлов от следующих запусков программы: не удалось открыть "
                               "сокет в папке %1")
                    .arg(SingleInstance::runtimeDir())
                    .toStdString());
    });
    guarded([&] {
        try {
            writeHandle(handle);
        } catch (const IniWriteError& e) {
            tellFailsUnwritable(e);
        }
    });
}

void TForm1::tellFailsUnwritable(const IniWriteError& failure) {
    // The history load and the handle write can both fail. Only the first failure is printed and
    // shown; any later one is silent.
    if (failsUnwritable_)
        return;
    failsUnwritable_ = true;
    const QString reason = QString::fromStdString(failure.what());
    std::fprintf(stderr, "Varlo: %s\n", failure.what());
    // The text uses "\r" for its line breaks; %2 is the failure's own message.
    const QString text =
        QStringLiteral("Не удаётся записать файлы истории и окна в папку \"%1\".\rПрограмма "
                       "работает, но список \"История\" не сохранится.\r\r%2")
            .arg(QDir::toNativeSeparators(options_.failsDir), reason);
    auto tell = [text] { Vspom::CenteredMessage(text, Vspom::MsgKind::Warning, Vspom::mbOK); };
    // While the window is being created, the box waits for it: it must not keep later starts
    // waiting for the receiver.
    if (creating_)
        QTimer::singleShot(0, this, tell);
    else
        tell();
}

void TForm1::writeHandle(qint64 handle) {
    IniFile ini(iniPath("handle.ini"));
    // Stored as a 64-bit integer under [Program] Handle.
    ini.writeInteger(kProgram, kHandle, handle);
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // FormShow runs only on the first show; a later show, such as a restore from minimized, skips
    // it.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // After the event: the check asks questions, which must not run inside the activation.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        QTimer::singleShot(0, this, [this] { CheckFilesOnDisk(); });
}

void TForm1::focusActiveEditor() {
    if (TSynMemo* e = ActiveEditor())
        e->setFocus();
}

void TForm1::FormShow() {
    TSynMemo* editor = ActiveEditor();
    // Focus is given only to an enabled editor that accepts focus.
    if (editor && editor->isEnabled() && editor->focusPolicy() != Qt::NoFocus)
        editor->setFocus();
}

void TForm1::WMBringToFront() {
    // ForceForeground has its own guarded step inside this one.
    guarded([&] { ForceForeground(); });
}

void TForm1::WMCopyData(const QString& path) {
    guarded([&] {
        ForceForeground();
        // A path that does not fit is refused whole rather than cut into the name of another
        // file.
        if (path.size() > kMaxHandOffPath)
            throw std::length_error(
                (QStringLiteral("Открытие файла: путь длиннее %1 символов").arg(kMaxHandOffPath))
                    .toStdString());
        // OpenDocument is run after CurrentFileName has been set to the handed-off path.
        CurrentFileName = path;
        OpenDocument();
    });
}

void TForm1::ForceForeground() {
    guarded([&] {
        // A minimized window is restored before it is raised and activated.
        if (isMinimized())
            showNormal();
        raise();
        activateWindow();
    });
}

std::optional<QString> TForm1::executeOpenDM(const QString& filter, const QString& title) {
    // The shared OpenDM gets a new filter and title on every call.
    OpenDM.Filter = filter;
    OpenDM.Title = title;
    return OpenDM.Execute(this);
}

void TForm1::showModifiedInStatusBar() {
    setPane(5, QStringLiteral("изменено"));
}

void TForm1::setPane(int pane, const QString& text) {
    // pane is 1 to 5. For example, a text 200 pixels wide in a label with no margin needs 204,
    // which widens pane 1 from 145 to 204; a shorter text brings the pane back to its designed
    // width.
    QLabel* label = RzStatusPane[pane - 1];
    label->setText(text);
    const int needed = label->fontMetrics().horizontalAdvance(text) + 2 * label->margin() + 4;
    label->setFixedWidth(std::max(kPaneWidths[pane - 1], needed));
}

// --- Status bar

void TForm1::UpdateTextStats() {
    TSynMemo* e = ActiveEditor();
    // Thrown when no page is active; callers that may run without a page must catch it.
    if (!e)
        throw std::logic_error("no active page");
    const EditorModel& m = e->model();
    setPane(1, QStringLiteral("Всего символов  %1  ").arg(m.textLength()));
    setPane(3, QStringLiteral("Количество строк  %1  ").arg(m.lineCount()));
    // The fifth pane shows "изменено" only while the model is modified.
    setPane(5, m.isModified() ? QStringLiteral("изменено") : QString());
}

void TForm1::UpdateSelectionStats() {
    TSynMemo* e = ActiveEditor();
    if (!e)
        throw std::logic_error("no active page");
    const EditorModel& m = e->model();
    const int caretLine = m.caret().line;
    const int onLine =
        caretLine >= 1 && caretLine <= m.lineCount() ? m.lineLength(caretLine - 1) : 0;
    setPane(2, QStringLiteral("Выделеные символы  %1  ").arg(m.selectionLength()));
    setPane(4, QStringLiteral("Символов на строке  %1  ").arg(onLine));
}

void TForm1::SynMemo1Change() {
    // A change can alter both the selection and the totals, so both panes are refreshed.
    UpdateSelectionStats();
    UpdateTextStats();
}

void TForm1::SynMemo1KeyUp() {
    UpdateSelectionStats();
}

void TForm1::SynMemo1MouseCursor() {
    UpdateSelectionStats();
}

// --- Pages

TSynMemo* TForm1::ActiveEditor() const {
    // nullptr when the page control is gone or holds no active page.
    TAdvTabSheet* p = AdvPageControl1 ? AdvPageControl1->ActivePage() : nullptr;
    return p ? p->editor() : nullptr;
}

QString TForm1::ActivePath() const {
    TSynMemo* e = ActiveEditor();
    // A Tag outside 1 to PathList.size() gives an empty path rather than an out-of-range read.
    if (!e || e->Tag() < 1 || e->Tag() > PathList.size())
        return {};
    return PathList[e->Tag() - 1];
}

void TForm1::NewPage() {
    // Numbers are never reused: after pages 1 to 3, closing page 3 and making a new one gives page
    // 4.
    ++NextPageNumber;
    const int n = NextPageNumber;
    TAdvTabSheet* sheet = makePage(page(n));
    AdvPageControl1->setActivePage(sheet);
    auto* editor = new TSynMemo;
    editor->setObjectName(QStringLiteral("SynMemo%1").arg(n));
    sheet->placeEditor(editor);
    editor->model().setText({});
    configureEditor(editor, false);
    editor->setFocus();
    editor->setTag(n);
    hookEditor(editor);
    HtmlTEG->AddEditor(editor);
    // Appending keeps index n - 1 for Tag n, as long as PathList has one entry per number issued
    // so far.
    PathList << QString();
    setTitle(QStringLiteral("Varlo - страница %1").arg(n));
    // A new page starts unmodified, so the modified mark is cleared.
    setPane(5, QString());
}

// --- Highlighters

void TForm1::N187Click() {
    guarded([&] {
        // The dialog is made once, with the captions collected in the constructor; later calls
        // only show it again, modally.
        if (!Podsvet) {
            Podsvet = new TPodsvet(this, highlighterCaptions_);
            Podsvet->OnChoose = [this](int index) { guarded([&] { ChooseHighlighter(index); }); };
            Podsvet->RzBitBtn1->setIcon(ButtonGlyphIcon(ButtonGlyph::Tick));
            Podsvet->RzBitBtn2->setIcon(ButtonGlyphIcon(ButtonGlyph::Cross));
        }
        Podsvet->exec();
    });
}

void TForm1::ChooseHighlighter(int index) {
    TSynMemo* editor = ActiveEditor();
    // An index outside highlighters_, or having no active page, leaves every editor unchanged.
    if (!editor || index < 0 || index >= static_cast<int>(highlighters_.size()))
        return;
    // Components are shared, so the same one may serve several editors at once.
    editor->setHighlighter(highlighters_[static_cast<std::size_t>(index)]);
}

void TForm1::AdvPageControl1Closed() {
    // The page-change handling of the close request ran for the page that was noted before the
    // close; when a replacement page was made, that is the closed page itself, which took the
    // focus and the status bar with it. Both follow the page that is active now.
    if (TSynMemo* e = ActiveEditor()) {
        e->setFocus();
        UpdateTextStats();
        UpdateSelectionStats();
    }
}

void TForm1::AdvPageControl1Change() {
    if (TSynMemo* e = ActiveEditor())
        e->setFocus();
    UpdateTextStats();
    UpdateSelectionStats();
    // SkipTitleUpdate suppresses the title for one change only: it is cleared after every change,
    // so it must be set just before the page switch it is meant for.
    if (!SkipTitleUpdate)
        setTitle(QStringLiteral("Varlo - ") + AdvPageControl1->ActivePage()->Caption());
    SkipTitleUpdate = false;
}

} // namespace varlo
