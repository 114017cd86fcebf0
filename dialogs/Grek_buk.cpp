/*
 * Builds the Greek letter palette, a tool window without modality holding two tab pages of letter
 * buttons, capitals and small letters, made from constant tables. Member pointers in the tables
 * store each page and each picture in TForm4's own fields. A click inserts the letter's HTML
 * entity into the current editor as its own undo step, and after a mouse click the keyboard goes
 * back to the main window. Open shows and raises the palette, Esc or the caption's close button
 * hides it, and arrow keys move through a page's grid.
 */
#include "dialogs/Grek_buk.h"

#include "dialogs/DialogLook.h"
#include "dialogs/GreekLetterImage.h"
#include "editing/FailureHandler.h"
#include "editor/document/EditorModel.h"
#include "editor/widget/TSynMemo.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <span>
#include <vector>

namespace {

struct LetterRow {
    // A member pointer lets one loop fill 49 distinct fields, 24 capitals and 25 small letters.
    GreekLetterImage* TForm4::*image;
    int number; // of the picture's name, "Image<number>"
    const char* letter;
    const char* tooltip; // as shown, trailing blanks included
    const char* entity;
};

// In alphabetical order, as the pictures stand row by row.
constexpr LetterRow kCapitals[] = {
    {&TForm4::Image1, 1, "Α", "заглавная альфа", "&Alpha;"},
    {&TForm4::Image2, 2, "Β", "заглавная бета ", "&Beta;"},
    {&TForm4::Image3, 3, "Γ", "заглавная гамма ", "&Gamma;"},
    {&TForm4::Image4, 4, "Δ", "заглавная дельта ", "&Delta;"},
    {&TForm4::Image5, 5, "Ε", "заглавная эпсилон ", "&Epsilon;"},
    {&TForm4::Image6, 6, "Ζ", "заглавная дзета", "&Zeta;"},
    {&TForm4::Image7, 7, "Η", "заглавная эта ", "&Eta;"},
    {&TForm4::Image8, 8, "Θ", "заглавная тета ", "&Theta;"},
    {&TForm4::Image9, 9, "Ι", "заглавная иота ", "&Iota;"},
    {&TForm4::Image10, 10, "Κ", "заглавная каппа ", "&Kappa;"},
    {&TForm4::Image11, 11, "Λ", "заглавная лямбда", "&Lambda;"},
    {&TForm4::Image12, 12, "Μ", "заглавная мю ", "&Mu;"},
    {&TForm4::Image13, 13, "Ν", "заглавная ню ", "&Nu;"},
    {&TForm4::Image14, 14, "Ξ", "заглавная кси ", "&Xi;"},
    {&TForm4::Image15, 15, "Ο", "заглавная омикрон ", "&Omicron;"},
    {&TForm4::Image16, 16, "Π", "заглавная пи ", "&Pi;"},
    {&TForm4::Image17, 17, "Ρ", "заглавная ро ", "&Rho;"},
    {&TForm4::Image18, 18, "Σ", "заглавная сигма ", "&Sigma;"},
    {&TForm4::Image19, 19, "Τ", "заглавная тау ", "&Tau;"},
    {&TForm4::Image20, 20, "Υ", "заглавная ипсилон ", "&Upsilon;"},
    {&TForm4::Image21, 21, "Φ", "заглавная фи ", "&Phi;"},
    {&TForm4::Image22, 22, "Χ", "заглавная хи ", "&Chi;"},
    {&TForm4::Image23, 23, "Ψ", "заглавная пси ", "&Psi;"},
    {&TForm4::Image24, 24, "Ω", "заглавная омега ", "&Omega;"},
};

// In alphabetical order, the final sigma before sigma.
constexpr LetterRow kSmall[] = {
    {&TForm4::Image49, 49, "α", "строчная альфа", "&alpha;"},
    {&TForm4::Image38, 38, "β", "строчная бета ", "&beta;"},
    {&TForm4::Image31, 31, "γ", "строчная гамма", "&gamma;"},
    {&TForm4::Image30, 30, "δ", "строчная дельта ", "&delta;"},
    {&TForm4::Image29, 29, "ε", "строчная эпсилон", "&epsilon;"},
    {&TForm4::Image28, 28, "ζ", "строчная дзета", "&zeta;"},
    {&TForm4::Image27, 27, "η", "строчная эта ", "&eta;"},
    {&TForm4::Image26, 26, "θ", "строчная тета ", "&theta;"},
    {&TForm4::Image25, 25, "ι", "строчная иота", "&iota;"},
    {&TForm4::Image48, 48, "κ", "строчная каппа ", "&kappa;"},
    {&TForm4::Image47, 47, "λ", "строчная лямбда ", "&lambda;"},
    {&TForm4::Image46, 46, "μ", "строчная мю ", "&mu;"},
    {&TForm4::Image45, 45, "ν", "строчная ню", "&nu;"},
    {&TForm4::Image44, 44, "ξ", "строчная кси ", "&xi;"},
    {&TForm4::Image43, 43, "ο", "строчная омикрон ", "&omicron;"},
    {&TForm4::Image42, 42, "π", "строчная пи ", "&pi;"},
    {&TForm4::Image41, 41, "ρ", "строчная ро ", "&rho;"},
    {&TForm4::Image40, 40, "ς", "строчная сигма (final) ", "&sigmaf;"},
    {&TForm4::Image39, 39, "σ", "строчная сигма ", "&sigma;"},
    {&TForm4::Image37, 37, "τ", "строчная тау ", "&tau;"},
    {&TForm4::Image36, 36, "υ", "строчная ипсилон ", "&upsilon;"},
    {&TForm4::Image35, 35, "φ", "строчная фи ", "&phi;"},
    {&TForm4::Image34, 34, "χ", "строчная хи ", "&chi;"},
    {&TForm4::Image33, 33, "ψ", "строчная пси ", "&psi;"},
    {&TForm4::Image32, 32, "ω", "строчная омега ", "&omega;"},
};

// A row's index in letters, not its picture number, decides the picture's place in the grid.
struct PageLayout {
    QWidget* TForm4::*sheet;
    const char* name;
    const char* caption;
    std::span<const LetterRow> letters;
    int columns;
    QPoint first; // top left of the first picture; the pictures stand 32 pixels apart
    QSize size;   // of each picture
    int letterPixels;
};

// A picture's top left is first + (i % columns * 32, i / columns * 32); for capitals (6 columns,
// first at 16,4) omega, i = 23, stands at (176, 100).
constexpr int kPitch = 32;
constexpr int kTabHeight = 19;

// The tabs are kept 19 pixels high.
class PaletteTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override {
        // The natural width of each tab is kept and only its height is fixed.
        return {QTabBar::tabSizeHint(index).width(), kTabHeight};
    }
};

class PaletteTabs : public QTabWidget {
public:
    explicit PaletteTabs(QWidget* parent) : QTabWidget(parent) {
        // The tab bar is replaced in the constructor because QTabWidget needs setTabBar before any
        // tab is added.
        setTabBar(new PaletteTabBar(this));
    }
};

// A page of pictures in a grid; the arrow keys move the focus through it.
class LetterPage : public QWidget {
public:
    LetterPage(int columns, QWidget* parent) : QWidget(parent), columns_(columns) {}
    std::vector<GreekLetterImage*> images;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // The index of the focused picture is found by searching the page's list; step is ±1
        // across and ±columns down or up.
        const auto at = std::find(images.begin(), images.end(), focusWidget());
        int step = 0;
        switch (event->key()) {
        case Qt::Key_Left:
            step = -1;
            break;
        case Qt::Key_Right:
            step = 1;
            break;
        case Qt::Key_Up:
            step = -columns_;
            break;
        case Qt::Key_Down:
            step = columns_;
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
        }
        // Arrows pressed while no picture of the page has the focus are left to QWidget.
        if (at == images.end())
            return QWidget::keyPressEvent(event);
        const auto next = (at - images.begin()) + step;
        // Out-of-range targets are dropped, so Down from the last row does nothing; the index is
        // linear, so Left from a row's first picture goes to the end of the row above.
        if (next >= 0 && next < static_cast<std::ptrdiff_t>(images.size()))
            images[static_cast<std::size_t>(next)]->setFocus(Qt::TabFocusReason);
    }

private:
    int columns_;
};

void paintGrey(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, GreekLetterImage::kBackground);
    w->setPalette(p);
    // autoFillBackground makes the widget paint its palette's Window colour, the grey, behind the
    // pictures.
    w->setAutoFillBackground(true);
}

} // namespace

TForm4::TForm4(QWidget* owner, EditorSource editor)
    : QDialog(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      editor_(std::move(editor)) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral(" Греческий алфавит"));
    setAccessibleName(windowTitle().trimmed());
    setFont(DialogLook::dialogFont());
    paintGrey(this);
    // A tool window shows tooltips also while it is not the active window.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    // Both size and position are fixed screen values, not derived from the owner.
    setFixedSize(225, 153);
    move(663, 320);

    RzPageControl1 = new PaletteTabs(this);
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    RzPageControl1->setDocumentMode(true);
    // The tab widget covers the whole client area, which never changes size.
    RzPageControl1->setGeometry(rect());

    // The first caption ends in a line break, which a one-line tab does not show.
    const PageLayout pages[] = {
        {&TForm4::TabSheet1, "TabSheet1", "Заглавные", kCapitals, 6, {16, 4}, {30, 24}, 20},
        {&TForm4::TabSheet2, "TabSheet2", "Строчные", kSmall, 7, {0, 0}, {30, 31}, 22},
    };
    for (const PageLayout& layout : pages) {
        auto* page = new LetterPage(layout.columns, RzPageControl1);
        page->setObjectName(QLatin1String(layout.name));
        page->setAccessibleName(QString::fromUtf8(layout.caption));
        paintGrey(page);
        // The page is stored through the layout's member pointer into TabSheet1 or TabSheet2.
        this->*layout.sheet = page;
        RzPageControl1->addTab(page, QString::fromUtf8(layout.caption));
        int i = 0;
        for (const LetterRow& row : layout.letters) {
            auto* image =
                new GreekLetterImage(QString::fromUtf8(row.letter), layout.letterPixels, page);
            image->setObjectName(QStringLiteral("Image%1").arg(row.number));
            const QString tooltip = QString::fromUtf8(row.tooltip);
            image->setToolTip(tooltip);
            // The tooltip keeps its trailing blanks as shown, while the screen-reader name is
            // trimmed.
            image->setAccessibleName(tooltip.trimmed());
            image->setGeometry(QRect(
                layout.first + QPoint(i % layout.columns * kPitch, i / layout.columns * kPitch),
                layout.size));
            // The view refers to a string literal in a static table, so the lambda's copy of it
            // stays valid for the program's life.
            const std::string_view entity = row.entity;
            connect(image, &QAbstractButton::clicked, this,
                    [this, image, entity] { ImageClick(entity, image->clickedByMouse()); });
            this->*row.image = image;
            page->images.push_back(image);
            ++i;
        }
    }
    RzPageControl1->setCurrentIndex(0);
}

void TForm4::Open() {
    // The keyboard lands on the first letter of the chosen page, unless it already is in the
    // palette.
    auto* page = static_cast<LetterPage*>(RzPageControl1->currentWidget());
    // The focus is placed only when it is outside the palette, so reopening keeps the picture the
    // user left. The static_cast holds because every tab the constructor adds is a LetterPage.
    if (!isAncestorOf(focusWidget()) && page && !page->images.empty())
        page->images.front()->setFocus(Qt::ActiveWindowFocusReason);
    show();
    raise();
    activateWindow();
}

void TForm4::ImageClick(std::string_view entity, bool byMouse) {
    // Failures in the insertion are left to varlo::unguarded; with no active editor nothing is
    // inserted, but the keyboard may still be given back below.
    varlo::unguarded([&] {
        varlo::TSynMemo* memo = editor_ ? editor_() : nullptr;
        if (!memo)
            return;
        varlo::EditorModel& editor = memo->model();
        // Letters clicked one after another are undone one at a time.
        editor.groupBreak();
        // The entity replaces any selection at the caret, and ensureCaretVisible then scrolls the
        // caret into view.
        editor.setSelectedText(entity);
        memo->ensureCaretVisible();
    });
    // Only a mouse click on the active palette gives the keyboard back, so a user choosing letters
    // by keyboard stays in the palette.
    if (byMouse && isActiveWindow())
        giveKeyboardBack();
}

void TForm4::giveKeyboardBack() {
    // The owner's top-level window is activated so that typing goes on in the editor.
    if (QWidget* owner = parentWidget())
        owner->window()->activateWindow();
}

void TForm4::keyPressEvent(QKeyEvent* event) {
    // Only a bare Esc closes the window; Esc with modifiers goes on to QDialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm4::closeEvent(QCloseEvent* event) {
    // Closing hides the window; it is shown again as it was.
    event->accept();
    // The keyboard is given back only when the palette was the active window, so closing it while
    // it is inactive takes activation from no other window.
    if (isActiveWindow())
        giveKeyboardBack();
}
