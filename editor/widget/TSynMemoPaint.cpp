// Painting of TSynMemo: the text rows with their tokens, the selection, the caret-line band,
// the right edge, the gutter and the caret.

#include "editor/base/Cp1251.h"
#include "editor/highlight/TSynCustomHighlighter.h"
#include "editor/highlight/TokenWalk.h"
#include "editor/widget/SystemColors.h"
#include "editor/widget/TSynMemo.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace varlo {

namespace {} // namespace

// What every row of one paint shares.
struct TSynMemo::RowColors {
    QColor background; // Color, or the whitespace attribute's background
    QColor activeLine; // invalid: no caret-line band
    QColor font;
    QColor selectedBackground;
    QColor selectedForeground;
};

namespace {

// A run of cells drawn with one set of colours.
struct Run {
    int cell = 0; // first cell, 1-based
    QString text;
    bool selected = false;
    bool regular = true; // every character is exactly one cell wide in the font
};

} // namespace

// Paints straight onto the viewport and hands on the event's damaged rectangle, so rows outside it
// are skipped.
void TSynMemo::paintEvent(QPaintEvent* e) {
    QPainter p(viewport());
    paintInto(p, e->rect());
}

// Scroll bars are updated first so that topLine, leftChar and the gutter width match what a real
// paint would use.
QImage TSynMemo::renderToImage() {
    updateScrollBars();
    QImage image(viewport()->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    paintInto(p, image.rect());
    return image;
}

// Records, for each of the 256 code-page bytes, whether its character may be drawn as part of one
// run string: it must be in the font and exactly one cell wide. It also empties the styled-font
// cache, because the letter spacing of those fonts depends on charWidth_. paintInto calls it
// whenever charWidth_ differs from the width cached at the last paint.
void TSynMemo::prepareGlyphTable() {
    const QFontMetrics fm(font());
    for (int b = 0; b < 256; ++b) {
        const QChar ch(cp1251::toUnicode(static_cast<unsigned char>(b)));
        // Bytes below 32, 127 and 0x98 are never regular, so any run holding one goes through
        // drawRun's one-by-one path.
        regularGlyph_[static_cast<std::size_t>(b)] = b >= 32 && b != 127 && b != 0x98 &&
                                                     fm.inFont(ch) &&
                                                     fm.horizontalAdvance(ch) == charWidth_;
    }
    fontVariants_.fill(QFont());
    fontVariantReady_.fill(false);
}

// Returns the editor font with the given style bits applied. Each combination is built once and
// cached until prepareGlyphTable clears the cache.
const QFont& TSynMemo::styledFont(FontStyles style) {
    // Masking to the four low bits keeps the index in 0..15; higher style bits are ignored.
    const auto i = static_cast<std::size_t>(style & 0x0F);
    if (!fontVariantReady_[i]) {
        QFont f = font();
        f.setBold(style & fsBold);
        f.setItalic(style & fsItalic);
        f.setUnderline(style & fsUnderline);
        f.setStrikeOut(style & fsStrikeOut);
        // A run is drawn as one string, so every glyph must advance exactly one whole cell: the
        // font's own advance is fractional (7.8 pixels for a cell of 8), and a long token would
        // end short of its last cell and leave a gap before the next one.
        const qreal advance = QFontMetricsF(f).horizontalAdvance(QLatin1Char('M'));
        // The spacing is the cell width minus the measured advance, so it turns negative when a
        // styled glyph is wider than a cell. In that case it narrows each step back to one cell.
        f.setLetterSpacing(QFont::AbsoluteSpacing, charWidth_ - advance);
        fontVariants_[i] = f;
        fontVariantReady_[i] = true;
    }
    return fontVariants_[i];
}

// Paints the rows, the right edge and the caret, clipped to the right of the gutter. The gutter is
// painted afterwards, outside that clip. Pending caret or scroll-bar work is flushed first, so the
// view state used here is current.
void TSynMemo::paintInto(QPainter& p, const QRect& clip) {
    if (caretPending_ || scrollBarsPending_)
        flushPending();
    const QRect area = viewport()->rect();
    const EditorView& v = commands_.view;
    const int count = model_->lineCount();
    // One row more than fits completely, so a partly visible bottom row is painted. For example, a
    // height of 100 with a line height of 16 gives 100 / 16 + 1 = 7 rows.
    const int rows = area.height() / lineHeight_ + 1;
    // Lines are 1-based, so topLine 5 with 7 rows shows lines up to 11, capped at the line count.
    const int lastShown = std::min(count, v.topLine + rows - 1); // 1-based
    // The glyph table and font cache depend on the cell width, so they are rebuilt only when it
    // has changed.
    if (charWidth_ != cachedCharWidth_) {
        cachedCharWidth_ = charWidth_;
        prepareGlyphTable();
    }

    // End states up to the last visible line first; the rest follows in idle time.
    const bool highlight = scanning();
    if (highlight && lastShown > 0) {
        // The argument is lastShown as a 0-based index, matching states_.startState(line - 1) in
        // paintLine.
        states_.ensureScanned(lastShown - 1);
        // A zero-interval timer continues the scan from the event loop. It is started only when
        // not already running, so repeated paints don't restart it.
        if (!states_.complete() && !idleScan_.isActive())
            idleScan_.start(0, this);
    }

    RowColors colors;
    colors.background = toQColor(color_);
    // A whitespace attribute with its own background overrides the Color property. If the colour
    // that results is not valid, the system window colour is used.
    if (highlight) {
        if (const auto* ws = highlighter_->getDefaultAttribute(AttributeRole::Whitespace);
            ws && ws->background() != clNone)
            colors.background = toQColor(ws->background());
    }
    if (!colors.background.isValid())
        colors.background = toQColor(clWindow);
    // Otherwise activeLine stays invalid, which tells backgroundOf to skip the band.
    if (activeLineColor_ != clNone)
        colors.activeLine = toQColor(activeLineColor_);
    colors.font = toQColor(fontColor_);
    colors.selectedBackground = toQColor(selectedBackground_);
    colors.selectedForeground = toQColor(selectedForeground_);

    const int gw = gutterWidth();
    p.save();
    // The clip keeps text drawing right of the gutter and inside the damaged rectangle. The max
    // keeps the width from going negative when the viewport is narrower than the gutter.
    p.setClipRect(QRect(gw, 0, std::max(0, area.width() - gw), area.height()) & clip);
    // This fill also covers the rows below the last line, which paintLine never touches.
    p.fillRect(QRect(gw, 0, area.width() - gw, area.height()), colors.background);
    for (int line = v.topLine; line <= lastShown; ++line) {
        const int y = (line - v.topLine) * lineHeight_;
        // QRect::bottom() is inclusive, so clip.bottom() + 1 is the first pixel below the clip.
        // Rows wholly above or below it are skipped.
        if (y >= clip.bottom() + 1 || y + lineHeight_ <= clip.top())
            continue;
        paintLine(p, line, y, colors);
    }
    if (rightEdge_ > 0) {
        // rightEdge_ counts columns from the line start, so it scrolls with the text. For example,
        // rightEdge 80 with leftChar 11 lands 70 cells right of textStart.
        const int x = textStart() + (rightEdge_ - (v.leftChar - 1)) * charWidth_;
        // Once scrolled left under the gutter, the edge is not drawn.
        if (x >= gw) {
            p.setPen(toQColor(rightEdgeColor_));
            p.drawLine(x, 0, x, area.height());
        }
    }
    paintCaret(p, colors);
    // Restoring drops the text-area clip, so the gutter can paint its own columns.
    p.restore();
    paintGutter(p, clip);
}

// Draws one row. It paints the band or background first, then the tokens as runs of cells sharing
// colours, then any selection past the text. Cells are 1-based display columns, with tabs expanded
// to the next multiple of tabWidth.
void TSynMemo::paintLine(QPainter& p, int line, int y, const RowColors& colors) {
    const EditorView& v = commands_.view;
    const std::string text = model_->line(line - 1);
    const bool caretLine = line == model_->caret().line;
    const int tw = model_->tabWidth();
    const int firstCell = v.leftChar;
    // endCell is exclusive and lies two cells past the visible width, so a partly visible last
    // cell is still drawn. For example, 400 pixels of text with 8-pixel cells and leftChar 1 give
    // 1 + 50 + 2 = 53.
    const int endCell = v.leftChar + (viewport()->width() - textStart()) / charWidth_ + 2;
    const int x0 = textStart();

    // The caret line is one band of ActiveLineColor behind everything.
    auto backgroundOf = [&](const TSynHighlighterAttributes* attr) {
        // The band beats token backgrounds but not selection, which drawRun checks before calling
        // this.
        if (caretLine && colors.activeLine.isValid())
            return colors.activeLine;
        if (attr && attr->background() != clNone)
            return toQColor(attr->background());
        return colors.background;
    };
    auto foregroundOf = [&](const TSynHighlighterAttributes* attr) {
        if (attr && attr->foreground() != clNone)
            return toQColor(attr->foreground());
        return colors.font;
    };

    // The whole row is filled first, so cells with no token, such as those past the text, still
    // get the band or background.
    p.fillRect(QRect(gutterWidth(), y, viewport()->width(), lineHeight_), backgroundOf(nullptr));

    // Selected cells of this row, [selFrom, selTo).
    int selFrom = 0;
    int selTo = 0;
    // With hideSelection_ set, the selection shows only while the widget has focus.
    const bool showSelection = model_->selectionAvailable() && (!hideSelection_ || hasFocus());
    if (showSelection) {
        const Position b = model_->selectionBegin();
        const Position e = model_->selectionEnd();
        if (line >= b.line && line <= e.line) {
            const int len = static_cast<int>(text.size());
            switch (model_->selectionMode()) {
            case SelectionMode::smNormal:
                // Selection columns are turned into display cells, so a selected tab covers all of
                // its cells.
                selFrom = model_->displayColumn(line, line == b.line ? b.column : 1);
                // A selected line break shows as one more cell.
                selTo = line == e.line ? model_->displayColumn(line, e.column)
                                       : model_->displayColumn(line, len + 1) + 1;
                break;
            case SelectionMode::smLine:
                // Line mode covers every cell from 1 through the line-break cell.
                selFrom = 1;
                selTo = model_->displayColumn(line, len + 1) + 1;
                break;
            case SelectionMode::smColumn: {
                // Column mode uses the same cell range on every line, built from both ends'
                // display columns with the smaller one first.
                const int xb = model_->displayColumn(b.line, b.column);
                const int xe = model_->displayColumn(e.line, e.column);
                selFrom = std::min(xb, xe);
                selTo = std::max(xb, xe);
                break;
            }
            }
        }
    }

    // Paints a run's background and text, then empties the run for reuse. An empty run draws
    // nothing, so callers may call this whenever a run might end.
    auto drawRun = [&](Run& run, const TSynHighlighterAttributes* attr) {
        if (run.text.isEmpty())
            return;
        const int x = x0 + (run.cell - firstCell) * charWidth_;
        // The width counts one cell per QChar. This holds because each byte adds one character and
        // each tab cell adds one space.
        const int width = static_cast<int>(run.text.size()) * charWidth_;
        p.fillRect(QRect(x, y, width, lineHeight_),
                   run.selected ? colors.selectedBackground : backgroundOf(attr));
        p.setFont(styledFont(attr ? attr->style() : 0));
        p.setPen(run.selected ? colors.selectedForeground : foregroundOf(attr));
        if (run.regular) {
            p.drawText(x, y + ascent_, run.text);
        } else {
            // Characters the font does not draw one cell wide go one by one; control bytes
            // show as a small box so that they are never invisible.
            for (qsizetype i = 0; i < run.text.size(); ++i) {
                const int cx = x + static_cast<int>(i) * charWidth_;
                const QChar ch = run.text[i];
                if (ch.unicode() < 32 || ch.unicode() == 127) {
                    // Inset one pixel from the left, a quarter of the line down and half a line
                    // tall, so the box stays inside its cell.
                    p.drawRect(cx + 1, y + lineHeight_ / 4, charWidth_ - 3, lineHeight_ / 2);
                } else {
                    p.drawText(cx, y + ascent_, QString(ch));
                }
            }
        }
        run.text.clear();
        run.regular = true;
    };

    // cell and index persist across visit calls. index is the byte offset reached in text, and
    // cell is the display cell where that byte starts.
    int cell = 1;
    int index = 0;
    // Called once per token with its byte offset. It returns false to stop the walk once the row's
    // visible cells are used up.
    auto visit = [&](int pos, std::string_view token, const TSynHighlighterAttributes* attr) {
        // Characters the highlighter skipped keep their cells.
        for (; index < pos && index < static_cast<int>(text.size()); ++index)
            cell += text[static_cast<std::size_t>(index)] == '\t' ? tw - (cell - 1) % tw : 1;
        index = pos;
        if (cell >= endCell)
            return false;
        Run run;
        for (char ch : token) {
            const auto byte = static_cast<unsigned char>(ch);
            const int w = ch == '\t' ? tw - (cell - 1) % tw : 1;
            if (cell >= endCell)
                break;
            for (int k = 0; k < w; ++k, ++cell) {
                // Cells left of leftChar still advance cell, keeping later columns right, but they
                // are not drawn.
                if (cell + 1 <= firstCell)
                    continue;
                const bool selected = cell >= selFrom && cell < selTo;
                // A change in selection state closes the current run, so each run has a single
                // background.
                if (!run.text.isEmpty() && selected != run.selected)
                    drawRun(run, attr);
                if (run.text.isEmpty()) {
                    run.cell = cell;
                    run.selected = selected;
                }
                if (ch == '\t') {
                    // Each tab cell becomes one space, keeping the rule of one character per cell.
                    run.text.append(QLatin1Char(' '));
                } else {
                    run.text.append(QChar(cp1251::toUnicode(byte)));
                    // A single irregular glyph sends the whole run to the per-character path.
                    run.regular = run.regular && regularGlyph_[byte];
                }
            }
            // index advances once per byte, while cell advances once per display cell.
            ++index;
        }
        drawRun(run, attr);
        return cell < endCell;
    };

    bool plain = !scanning();
    if (!plain) {
        const int i = line - 1;
        try {
            // The line index is 0-based. The first-line flag and the stored start state let the
            // walk begin mid-document.
            TokenWalk(*highlighter_).line(text, i, i == 0, states_.startState(i), visit);
        } catch (const std::runtime_error& e) {
            // The rest of the line goes out untokenised; the fault is reported once.
            if (lastPaintError_.isEmpty()) {
                lastPaintError_ = QString::fromUtf8(e.what());
                qWarning("%s", e.what());
            }
            // index marks how far the walk got, so only the untokenised remainder is drawn, with
            // no attribute.
            if (index < static_cast<int>(text.size()))
                visit(index, std::string_view(text).substr(static_cast<std::size_t>(index)),
                      nullptr);
        }
    } else {
        visit(0, text, nullptr);
    }

    // Selected cells past the text: the line break, free space of a column block.
    const int textEnd =
        std::max(cell, model_->displayColumn(line, static_cast<int>(text.size()) + 1));
    // Clamping to firstCell keeps the fill out of the area left of the text when the view is
    // scrolled.
    const int from = std::max({selFrom, textEnd, firstCell});
    if (selTo > from) {
        p.fillRect(QRect(x0 + (from - firstCell) * charWidth_, y, (selTo - from) * charWidth_,
                         lineHeight_),
                   colors.selectedBackground);
    }
}

// Draws the drop mark whenever it is shown, regardless of focus. The caret is drawn only with
// focus or while held, and only in its visible phase.
void TSynMemo::paintCaret(QPainter& p, const RowColors& colors) {
    if (dropShown_) {
        const QPoint d = pointOf(dropPosition_);
        p.fillRect(QRect(d.x(), d.y(), 2, lineHeight_), colors.font);
    }
    if (!(hasFocus() || caretHeld_) || !caretShown_)
        return;
    const QPoint c = pointOf(model_->caret());
    // A caret whose x falls inside the gutter is not drawn.
    if (c.x() < gutterWidth())
        return;
    if (model_->insertMode()) {
        // Insert mode shows a bar two pixels wide.
        p.fillRect(QRect(c.x(), c.y(), 2, lineHeight_), colors.font);
    } else {
        p.save();
        // Overwrite mode XORs the cell with white, inverting it while keeping the character
        // underneath readable.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.fillRect(QRect(c.x(), c.y(), charWidth_, lineHeight_), Qt::white);
        p.restore();
    }
}

// Paints the face or gradient, the line numbers, the tags of bookmarks 0 to 9 on visible lines,
// and a two-pixel border. It does nothing when the gutter has no width or the clip starts right of
// it.
void TSynMemo::paintGutter(QPainter& p, const QRect& clip) {
    const int w = gutterWidth();
    if (w <= 0 || clip.left() >= w)
        return;
    const int h = viewport()->height();
    const QColor face = toQColor(gutter_.Color);
    if (gutter_.Gradient) {
        // Clamping to at least 2 keeps steps - 1 in channel above zero.
        const int steps = std::clamp(gutter_.GradientSteps, 2, 256);
        const TColor s = resolveColor(gutter_.GradientStartColor);
        const TColor e = resolveColor(gutter_.GradientEndColor);
        for (int i = 0; i < steps; ++i) {
            // The integer band edges tile the width exactly. With w 30 and 4 steps, the edges are
            // 0, 7, 15, 22 and 30.
            const int x1 = i * w / steps;
            const int x2 = (i + 1) * w / steps;
            // Linear blend per channel: band 0 gets the start colour and band steps - 1 the end
            // colour.
            auto channel = [&](int a, int b) { return a + (b - a) * i / (steps - 1); };
            const QColor band(channel(redOf(s), redOf(e)), channel(greenOf(s), greenOf(e)),
                              channel(blueOf(s), blueOf(e)));
            p.fillRect(QRect(x1, 0, x2 - x1, h), band);
        }
    } else {
        p.fillRect(QRect(0, 0, w, h), face);
    }

    const EditorView& v = commands_.view;
    // At least one line, so an empty document still shows a number for its single row.
    const int count = std::max(1, model_->lineCount());
    const int rows = h / lineHeight_ + 1;
    const int last = std::min(count, v.topLine + rows - 1);
    if (gutter_.ShowLineNumbers) {
        const QFont& f = gutter_.UseFontStyle ? gutter_.Font : font();
        const QFontMetrics fm(f);
        // cw matches the chosen font, so labels right-align by their character count.
        const int cw = gutter_.UseFontStyle ? gutterCharWidth_ : charWidth_;
        p.setFont(f);
        p.setPen(gutter_.UseFontStyle ? toQColor(gutter_.FontColor) : toQColor(fontColor_));
        const int digits = gutterDigits();
        for (int line = v.topLine; line <= last; ++line) {
            const int number = line - 1 + gutter_.LineNumberStart;
            // Right-aligned in the digit field; wider numbers keep all their digits.
            QString label = QString::number(number);
            label = label.rightJustified(digits, gutter_.LeadingZeros ? QLatin1Char('0')
                                                                      : QLatin1Char(' '));
            const int y = (line - v.topLine) * lineHeight_;
            // The right end of the label sits RightOffset plus 2 pixels left of the gutter's edge.
            const int x = w - gutter_.RightOffset - 2 - static_cast<int>(label.size()) * cw;
            // Centres the font's height vertically within the row.
            const int baseline = y + (lineHeight_ - fm.height()) / 2 + fm.ascent();
            p.drawText(x, baseline, label);
        }
    }

    // Bookmark glyphs: a small numbered tag at the gutter's left.
    const QFontMetrics bm(gutter_.Font);
    for (int n = 0; n < 10; ++n) {
        const auto mark = model_->bookmark(n);
        if (!mark || mark->line < v.topLine || mark->line > last)
            continue;
        const int y = (mark->line - v.topLine) * lineHeight_;
        // The tag's side is capped at 13 pixels and stays 2 pixels under the row height.
        const int side = std::min(lineHeight_ - 2, 13);
        const QRect r(2, y + (lineHeight_ - side) / 2, side - 1, side - 1);
        p.setPen(QColor(0x00, 0x40, 0x80));
        p.setBrush(QColor(0xFF, 0xFF, 0xE0));
        p.drawRoundedRect(r, 2, 2);
        p.setBrush(Qt::NoBrush);
        p.setFont(gutter_.Font);
        p.drawText(r, Qt::AlignCenter, QString::number(n));
    }

    // The middle border.
    p.setPen(toQColor(gutter_.BorderColor));
    // The border colour at w - 2 and the face colour at w - 1 make up the two-pixel border.
    p.drawLine(w - 2, 0, w - 2, h);
    p.setPen(face);
    p.drawLine(w - 1, 0, w - 1, h);
}

} // namespace varlo
