/*
 * Draws the display characters into one horizontal picture, a cell per entry of `kGlyphOrder`, and
 * tints it with two colours. The font branch and the bitmap branch each first produce a grey
 * picture in which white stands for ink, and report the cell size through `g`. The shared loop at
 * the end turns grey into colour. All cells are equally wide, so the character at index i starts
 * at x = i * g.width.
 */
#include "programs/calculators/QuilletGlyphs.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace quillet {

QImage renderGlyphStrip(const ViewProfile& p, const QColor& fg, const QColor& bg, GlyphSize& g) {
    // The literal's terminating null is not a glyph, hence the minus one.
    const int n = static_cast<int>(sizeof(kGlyphOrder) - 1);
    QImage mono;
    if (p.useFonts) {
        QFont f(QString::fromStdString(p.fontName));
        // A very small size can round to 0 pixels, which QFont does not accept.
        f.setPixelSize(std::max(1, glyphFontHeight(p.size)));
        f.setBold(p.bold != 0);
        const QFontMetrics fm(f);
        int cw = 1;
        // The widest character sets the cell, so a proportional font also fits into equal cells.
        for (int i = 0; i < n; ++i) cw = std::max(cw, fm.horizontalAdvance(QChar(kGlyphOrder[i])));
        QImage full(cw * n, std::max(1, fm.height()), QImage::Format_Grayscale8);
        full.fill(0);
        QPainter painter(&full);
        painter.setFont(f);
        painter.setPen(Qt::white);
        for (int i = 0; i < n; ++i)
            painter.drawText(QRect(i * cw, 0, cw, full.height()), Qt::AlignCenter, QString(QChar(kGlyphOrder[i])));
        painter.end();
        // Only the rows from the first to the last one with ink count.
        int top = full.height(), bottom = -1;
        for (int y = 0; y < full.height(); ++y)
            for (int x = 0; x < full.width(); ++x)
                if (qGray(full.pixel(x, y)) > 127) { top = std::min(top, y); bottom = std::max(bottom, y); break; }
        // Without any ink `bottom` is still -1; keeping the full height gives the copy below a
        // valid size.
        if (bottom < top) { top = 0; bottom = full.height() - 1; }
        mono = full.copy(0, top, full.width(), bottom - top + 1);
        g = GlyphSize{cw, bottom - top + 1};
    } else {
        g = bitmapGlyphs(p.bitmapName, p.size);
        // Truncation can give 0 (1 % of 15 pixels), and scaling to an empty size would leave no
        // picture.
        g.width = std::max(1, g.width);
        g.height = std::max(1, g.height);
        // The shipped glyph pictures: a bold fixed font drawn large and scaled into the cell.
        const int rw = 40, rh = 56;
        QImage ref(rw * n, rh, QImage::Format_Grayscale8);
        ref.fill(0);
        QPainter painter(&ref);
        QFont f("DejaVu Sans Mono");
        f.setPixelSize(54);
        f.setBold(true);
        painter.setFont(f);
        painter.setPen(Qt::white);
        for (int i = 0; i < n; ++i)
            painter.drawText(QRect(i * rw, 0, rw, rh), Qt::AlignCenter, QString(QChar(kGlyphOrder[i])));
        painter.end();
        mono = ref.scaled(g.width * n, g.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QImage strip(mono.size(), QImage::Format_RGB32);
    for (int y = 0; y < mono.height(); ++y)
        for (int x = 0; x < mono.width(); ++x) {
            // The grey value is the share of the digit colour: for a channel with fg 200 and bg
            // 100, v = 51 gives (200 * 51 + 100 * 204) / 255 = 120.
            const int v = qGray(mono.pixel(x, y));
            strip.setPixel(x, y, qRgb((fg.red() * v + bg.red() * (255 - v)) / 255, (fg.green() * v + bg.green() * (255 - v)) / 255,
                                      (fg.blue() * v + bg.blue() * (255 - v)) / 255));
        }
    return strip;
}

}  // namespace quillet
