/*
 * Turns the items of a laid-out page into QPainter calls, in their stored order, so later items
 * cover earlier ones. Positions are in millimetres and become device pixels through one scale
 * factor plus an origin, which lets the same code serve a PDF, a printer or a preview. Pictures
 * are made opaque before drawing, and barcodes are computed as shapes and stretched into their
 * box. The image function sets up a white canvas of the right resolution and runs the same
 * painting on it.
 */
#include "platform/report/PagePainter.h"

#include <QImage>
#include <QImageReader>

#include "platform/report/Barcode.h"
#include "platform/report/QtMeasurer.h"

namespace report {
namespace {

// The colour is packed as 0xRRGGBB: 0xFF8000 gives red 255, green 128, blue 0.
QColor rgb(unsigned c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

// A null image passes through unchanged, so callers can test the result for a failed load.
QImage flatten(QImage img) {
    if (img.isNull()) return img;
    if (img.hasAlphaChannel()) {
        // No transparency in PDF/A-1: the picture goes onto white.
        QImage flat(img.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter p(&flat);
        p.drawImage(0, 0, img);
        return flat;
    }
    return img.convertToFormat(QImage::Format_RGB32);
}

QImage embeddedPicture(const std::string& data) { return flatten(report::decodePicture(data)); }

QImage loadPicture(const std::string& path) {
    QImageReader reader(QString::fromStdString(path));
    // Applies the orientation stored in the picture, so that a photo taken sideways stands
    // upright.
    reader.setAutoTransform(true);
    return flatten(reader.read());
}

void paintBarcode(QPainter& p, const DrawItem& d, double k, QPointF o) {
    BarcodeShape shape;
    std::string err;
    // Text that makes no barcode draws nothing, and the size test keeps the divisions below from
    // dividing by zero.
    if (!makeBarcode(d.kind, d.text, shape, err) || shape.width <= 0 || shape.height <= 0) return;
    const QRectF box(o.x() + d.x * k, o.y() + d.y * k, d.w * k, d.h * k);
    // Device pixels per unit of the shape. Linear codes may stretch differently in each direction
    // to fill the box.
    double sx = box.width() / shape.width, sy = box.height() / shape.height;
    QPointF at = box.topLeft();
    if (d.kind == DrawItem::Kind::Qr) {
        // Square modules, centred in the box.
        const double s = std::min(sx, sy);
        at += QPointF((box.width() - shape.width * s) / 2, (box.height() - shape.height * s) / 2);
        sx = sy = s;
    }
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (const auto& b : shape.bars) p.drawRect(QRectF(at.x() + b.x * sx, at.y() + b.y * sy, b.w * sx, b.h * sy));
    for (const auto& l : shape.labels) {
        Font f;
        // The label height goes from shape units to pixels, then millimetres, then points, at
        // least 1. With k for 1200 dpi, a height of 80 pixels is 1.69 mm or 4.8 points.
        f.size = std::max(1.0, l.size * sy / k * 72.0 / 25.4);
        QFont qf = qtFont(f);
        p.setFont(qf);
        p.setPen(Qt::black);
        const QString t = QString::fromUtf8(l.text.c_str());
        // Measured for the painter's own device, because the pixel width of a point size depends
        // on its resolution.
        const double w = QFontMetricsF(qf, p.device()).horizontalAdvance(t);
        // Align 0 centres the label on its x, 2 ends it there, and other values start it there.
        const double x = at.x() + l.x * sx - (l.align == 0 ? w / 2 : l.align == 2 ? w : 0);
        p.drawText(QPointF(x, at.y() + l.y * sy), t);
    }
    p.restore();
}

}  // namespace

void paintPage(QPainter& p, const Page& page, double k, QPointF o) {
    QFont current;
    Font currentFont;
    bool haveFont = false;
    for (const DrawItem& d : page.items) {
        switch (d.kind) {
        case DrawItem::Kind::Text: {
            // Consecutive texts often share a font, so it is rebuilt and set only when it differs
            // from the last one.
            if (!haveFont || !(currentFont == d.font)) {
                current = qtFont(d.font);
                currentFont = d.font;
                haveFont = true;
                p.setFont(current);
            }
            p.setPen(rgb(d.color));
            const QString t = QString::fromUtf8(d.text.data(), static_cast<int>(d.text.size()));
            if (d.angle != 0) {
                p.save();
                // The origin moves to the text's start before rotating, so the text turns about
                // that point. Qt turns clockwise for positive angles, hence the minus: a positive
                // angle here runs counter-clockwise.
                p.translate(o.x() + d.x * k, o.y() + d.y * k);
                p.rotate(-d.angle);
                p.drawText(QPointF(0, 0), t);
                p.restore();
            } else {
                p.drawText(QPointF(o.x() + d.x * k, o.y() + d.y * k), t);
            }
            break;
        }
        case DrawItem::Kind::Line: {
            QPen pen(rgb(d.color));
            // At least 0.05 mm, since Qt draws a pen of width 0 one pixel wide at any resolution.
            pen.setWidthF(std::max(0.05, d.lineWidth) * k);
            p.setPen(pen);
            p.drawLine(QPointF(o.x() + d.x * k, o.y() + d.y * k), QPointF(o.x() + d.w * k, o.y() + d.h * k));
            break;
        }
        case DrawItem::Kind::Rect: {
            const QRectF r(o.x() + d.x * k, o.y() + d.y * k, d.w * k, d.h * k);
            // A negative fill means none; otherwise it is a grey from 0 (black) to 1 (white), so
            // 0.5 gives level 127. The fill comes first, so the border lies on top.
            if (d.fill >= 0) {
                const int g = static_cast<int>(std::clamp(d.fill, 0.0, 1.0) * 255);
                p.fillRect(r, QColor(g, g, g));
            }
            if (d.lineWidth > 0) {
                QPen pen(rgb(d.color));
                pen.setWidthF(d.lineWidth * k);
                p.setPen(pen);
                p.setBrush(Qt::NoBrush);
                p.drawRect(r);
            }
            break;
        }
        case DrawItem::Kind::Picture: {
            // Embedded bytes win; otherwise the item's text is the path of the picture file. A
            // picture that cannot be read is left out.
            const QImage img = d.data.empty() ? loadPicture(d.text) : embeddedPicture(d.data);
            if (img.isNull()) break;
            QRectF r(o.x() + d.x * k, o.y() + d.y * k, d.w * k, d.h * k);
            // Keep the picture's proportions inside its box, at the top left.
            const double s = std::min(r.width() / img.width(), r.height() / img.height());
            // A 200 x 100 picture in a 40 x 40 box gets the factor 0.2 and is drawn 40 x 20.
            r.setSize(QSizeF(img.width() * s, img.height() * s));
            p.drawImage(r, img);
            break;
        }
        case DrawItem::Kind::Qr:
        case DrawItem::Kind::Ean13:
        case DrawItem::Kind::Ean8:
            paintBarcode(p, d, k, o);
            haveFont = false;
            break;
        }
    }
}

QImage pageImage(const Page& page, double dpi) {
    const double k = dpi / 25.4;
    // Adding 0.5 rounds to the nearest pixel: an A4 page at 80 dpi becomes 661 x 935.
    QImage img(static_cast<int>(page.width * k + 0.5), static_cast<int>(page.height * k + 0.5), QImage::Format_RGB32);
    // Fonts sized in points take their pixel size from the image's resolution, so it must be set
    // before the painter starts. 80 dpi is 3150 dots per metre.
    const int dpm = static_cast<int>(dpi / 0.0254 + 0.5);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintPage(p, page, k);
    return img;
}

}  // namespace report
