/*
 * Converts between the richtext model and a QTextDocument, in both directions; RTF is read into
 * the model and written from it. The model measures in twips and half points, Qt in pixels and
 * points, and the helpers here round so that values survive the way there and back. A picture is
 * decoded only for display, as a resource of the document, while its source bytes travel in
 * properties of the image format and are written back unchanged. The toQt() and fromQt() pairs
 * mirror each other and must be changed together.
 */
#include "platform/widgets/RtfQt.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>
#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

namespace widgets {

namespace {

// Twips per pixel at 96 dpi.
constexpr double kTwipsPerPixel = 15.0;

// Where an image keeps its picture, so that it is written back as it was read.
enum PictureProperty {
    // The values run on from here, so a new entry belongs at the end. documentToModel() takes the
    // presence of kPicData as the sign that the image was inserted by insertPicture().
    kPicData = QTextFormat::UserProperty + 101,
    kPicKind,
    kPicWidth,
    kPicHeight,
};

qreal px(int twips) { return twips / kTwipsPerPixel; }
// Rounded, not cut off: 100 twips are 6.67 pixels and must come back as 100, not 99.
int twips(qreal pixels) { return static_cast<int>(std::lround(pixels * kTwipsPerPixel)); }

QTextCharFormat toQt(const richtext::CharFormat& f) {
    QTextCharFormat q;
    if (!f.font.empty()) q.setFontFamilies(QStringList{QString::fromStdString(f.font)});
    // The model counts half points, so 23 becomes 11.5. The lower bound keeps the size above 0,
    // which Qt requires.
    q.setFontPointSize(std::max(1, f.halfPoints) / 2.0);
    q.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
    q.setFontItalic(f.italic);
    q.setFontUnderline(f.underline);
    // Without a colour no foreground is set, so the text follows the palette and fromQt() leaves
    // the colour empty again.
    if (f.color) q.setForeground(QColor(f.color->r, f.color->g, f.color->b));
    if (f.vertical == richtext::VerticalAlign::Super) q.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (f.vertical == richtext::VerticalAlign::Sub) q.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    return q;
}

// def fills in the family and size that the text does not name itself, so the model gets definite
// values for both.
richtext::CharFormat fromQt(const QTextCharFormat& q, const QFont& def) {
    richtext::CharFormat f;
    const QStringList families = q.hasProperty(QTextFormat::FontFamilies)
                                     ? q.property(QTextFormat::FontFamilies).toStringList()
                                     : QStringList{};
    f.font = (families.isEmpty() ? def.family() : families.first()).toStdString();
    const double pt = q.hasProperty(QTextFormat::FontPointSize) ? q.fontPointSize() : def.pointSizeF();
    // A default font sized in pixels reports -1 points; 24 half points, that is 12 points, are
    // used then.
    f.halfPoints = pt > 0 ? std::max(1, static_cast<int>(std::lround(pt * 2))) : 24;
    f.bold = q.fontWeight() >= QFont::DemiBold;
    f.italic = q.fontItalic();
    f.underline = q.fontUnderline();
    // A missing or empty brush means no colour of its own, which is not the same as black.
    if (q.hasProperty(QTextFormat::ForegroundBrush) && q.foreground().style() != Qt::NoBrush) {
        const QColor c = q.foreground().color();
        f.color = richtext::Color{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                                  static_cast<std::uint8_t>(c.blue())};
    }
    const auto va = q.verticalAlignment();
    if (va == QTextCharFormat::AlignSuperScript) f.vertical = richtext::VerticalAlign::Super;
    else if (va == QTextCharFormat::AlignSubScript) f.vertical = richtext::VerticalAlign::Sub;
    return f;
}

Qt::Alignment toQt(richtext::Align a) {
    switch (a) {
        case richtext::Align::Center: return Qt::AlignHCenter;
        case richtext::Align::Right: return Qt::AlignRight | Qt::AlignAbsolute;
        case richtext::Align::Justify: return Qt::AlignJustify;
        default: return Qt::AlignLeft | Qt::AlignAbsolute;
    }
}

richtext::Align fromQt(Qt::Alignment a) {
    const auto h = a & Qt::AlignHorizontal_Mask;
    if (h & Qt::AlignHCenter) return richtext::Align::Center;
    if (h & Qt::AlignRight) return richtext::Align::Right;
    if (h & Qt::AlignJustify) return richtext::Align::Justify;
    return richtext::Align::Left;
}

QTextBlockFormat blockFormat(const richtext::Paragraph& p) {
    QTextBlockFormat bf;
    bf.setAlignment(toQt(p.align));
    bf.setLeftMargin(px(p.leftIndent));
    bf.setRightMargin(px(p.rightIndent));
    bf.setTextIndent(px(p.firstIndent));
    QList<QTextOption::Tab> tabs;
    for (const auto& t : p.tabs) {
        QTextOption::TabType type = QTextOption::LeftTab;
        if (t.kind == richtext::TabStop::Kind::Center) type = QTextOption::CenterTab;
        else if (t.kind == richtext::TabStop::Kind::Right) type = QTextOption::RightTab;
        else if (t.kind == richtext::TabStop::Kind::Decimal) type = QTextOption::DelimiterTab;
        // A decimal tab lines text up at a delimiter, and Qt has to be told which character that
        // is.
        tabs.append(QTextOption::Tab(px(t.position), type, type == QTextOption::DelimiterTab ? QChar('.') : QChar()));
    }
    bf.setTabPositions(tabs);
    return bf;
}

QString qtText(const std::string& s) {
    QString t = QString::fromStdString(s);
    // A "\n" within a run is a line break inside the paragraph. insertText() would start a new
    // block at it, and one model paragraph would become two. documentToModel() turns the separator
    // back.
    t.replace(QChar('\n'), QChar::LineSeparator);
    return t;
}

QString newPictureName() {
    // Shared by all documents, so a picture copied into another document keeps a name not used
    // there by another inserted picture. Atomic, so threads cannot draw the same number.
    static std::atomic<int> counter{0};
    return QStringLiteral("rtfpic:%1").arg(++counter);
}

}  // namespace

// Decodes a picture for display. Data that cannot be decoded gives a null image, and
// insertPicture() still keeps the bytes.
QImage pictureImage(const richtext::Picture& p) {
    const QByteArray data = QByteArray::fromStdString(p.data);
    if (p.kind != richtext::Picture::Kind::Dib) return QImage::fromData(data);
    // A bitmap without its file header: put one in front.
    if (data.size() < 40) return {};
    const auto* d = reinterpret_cast<const uchar*>(data.constData());
    // These fields of the bitmap info header give its size, the bits per pixel, the compression
    // and the number of palette colours. The length test above covers the reads, which end at byte
    // 36.
    const quint32 headerSize = qFromLittleEndian<quint32>(d);
    const quint16 bitCount = qFromLittleEndian<quint16>(d + 14);
    const quint32 compression = qFromLittleEndian<quint32>(d + 16);
    const quint32 used = qFromLittleEndian<quint32>(d + 32);
    // A count of 0 means the full palette for up to 8 bits per pixel, and none above that.
    quint32 palette = used != 0 ? used : (bitCount <= 8 ? (1u << bitCount) : 0u);
    // Pixels start after the 14-byte file header, the info header and 4 bytes per palette colour.
    // An 8-bit picture with a 40-byte header and full palette starts at 14 + 40 + 1024 = 1078, a
    // 24-bit one without palette at 54.
    quint32 offset = 14 + headerSize + std::min<quint32>(palette, 256) * 4;
    // Compression 3 puts three colour masks of 4 bytes each behind a 40-byte header. Longer
    // headers hold the masks themselves.
    if (headerSize == 40 && compression == 3) offset += 12;
    QByteArray file("BM");
    uchar le[4];
    // The file header is "BM", the total length, 4 reserved zero bytes and the pixel offset: 2 + 4
    // + 4 + 4 = 14 bytes.
    qToLittleEndian<quint32>(static_cast<quint32>(14 + data.size()), le);
    file.append(reinterpret_cast<const char*>(le), 4);
    file.append(4, '\0');
    qToLittleEndian<quint32>(offset, le);
    file.append(reinterpret_cast<const char*>(le), 4);
    file.append(data);
    return QImage::fromData(file, "BMP");
}

void insertPicture(QTextCursor& cursor, const richtext::Picture& p) {
    QTextDocument* doc = cursor.document();
    const QImage image = pictureImage(p);
    const QString name = newPictureName();
    doc->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat f;
    f.merge(cursor.charFormat());  // the picture sits in the text's format
    f.setObjectType(QTextFormat::ImageObject);
    f.setName(name);
    // The goal size in twips decides the shown size, with the image's own pixels as fallback. If
    // both are 0, as for an undecodable picture without a goal size, no size is set.
    const double w = p.goalWidth > 0 ? px(p.goalWidth) : image.width();
    const double h = p.goalHeight > 0 ? px(p.goalHeight) : image.height();
    if (w > 0) f.setWidth(w);
    if (h > 0) f.setHeight(h);
    f.setProperty(kPicData, QByteArray::fromStdString(p.data));
    f.setProperty(kPicKind, static_cast<int>(p.kind));
    f.setProperty(kPicWidth, p.width);
    f.setProperty(kPicHeight, p.height);
    cursor.insertImage(f);
}

richtext::Picture pictureFromImage(const QImage& image, const QSize& shownSize, const QByteArray& jpegBytes) {
    richtext::Picture p;
    // Given JPEG bytes are stored as they are, which avoids a lossy second compression. The image
    // then supplies only the dimensions.
    if (!jpegBytes.isEmpty()) {
        p.kind = richtext::Picture::Kind::Jpeg;
        p.data = jpegBytes.toStdString();
    } else {
        QByteArray png;
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        image.save(&buf, "PNG");
        p.kind = richtext::Picture::Kind::Png;
        p.data = png.toStdString();
    }
    p.width = image.width();
    p.height = image.height();
    // A default QSize is invalid and stands for the image's own size. An image of 96 pixels gets a
    // goal of 1440 twips.
    const QSize shown = shownSize.isValid() ? shownSize : image.size();
    p.goalWidth = twips(shown.width());
    p.goalHeight = twips(shown.height());
    return p;
}

void modelToDocument(const richtext::Document& model, QTextDocument& doc) {
    // Built as one edit: a listener of the change signal (a self-sizing edit copies the document)
    // must not see a list half made. Loading is no step to undo.
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    // Clearing leaves one empty block. The first paragraph formats that block instead of inserting
    // another, or each load would begin with an empty line.
    doc.clear();
    QTextCursor c(&doc);
    c.beginEditBlock();
    QTextList* list = nullptr;
    bool first = true;
    for (const auto& p : model.paragraphs) {
        const QTextBlockFormat bf = blockFormat(p);
        const QTextCharFormat cf = p.runs.empty() ? QTextCharFormat() : toQt(p.runs.front().format);
        if (first) {
            c.setBlockFormat(bf);
            // The block's own character format keeps the look of the first run for the paragraph
            // as such, even apart from its text.
            c.setBlockCharFormat(cf);
            first = false;
        } else {
            c.insertBlock(bf, cf);
        }
        if (p.bullet || p.numbered) {
            // Paragraphs of one kind in a row are one list, so the numbers count on.
            const auto style = p.bullet ? QTextListFormat::ListDisc : QTextListFormat::ListDecimal;
            if (list && list->format().style() == style) {
                list->add(c.block());
            } else {
                QTextListFormat lf;
                lf.setStyle(style);
                list = c.createList(lf);
            }
        } else {
            // A plain paragraph ends the list, so numbered paragraphs after it start again at 1.
            list = nullptr;
        }
        for (const auto& r : p.runs) {
            const QTextCharFormat rf = toQt(r.format);
            if (r.picture) {
                // insertPicture() takes the text format from the cursor, so it has to be set
                // before the call.
                c.setCharFormat(rf);
                insertPicture(c, *r.picture);
            } else {
                c.insertText(qtText(r.text), rf);
            }
        }
    }
    c.endEditBlock();
    // Gives back the caller's setting, and not simply true, since a document may have had undo
    // switched off.
    doc.setUndoRedoEnabled(undo);
}

// Reads the document block by block, one paragraph for each, so an empty document gives one
// paragraph without runs.
richtext::Document documentToModel(const QTextDocument& doc) {
    richtext::Document model;
    const QFont def = doc.defaultFont();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        richtext::Paragraph p;
        const QTextBlockFormat bf = b.blockFormat();
        p.align = fromQt(bf.alignment());
        p.leftIndent = twips(bf.leftMargin());
        p.rightIndent = twips(bf.rightMargin());
        p.firstIndent = twips(bf.textIndent());
        for (const auto& t : bf.tabPositions()) {
            richtext::TabStop ts{twips(t.position), richtext::TabStop::Kind::Left};
            if (t.type == QTextOption::CenterTab) ts.kind = richtext::TabStop::Kind::Center;
            else if (t.type == QTextOption::RightTab) ts.kind = richtext::TabStop::Kind::Right;
            else if (t.type == QTextOption::DelimiterTab) ts.kind = richtext::TabStop::Kind::Decimal;
            p.tabs.push_back(ts);
        }
        if (QTextList* l = b.textList()) {
            const auto st = l->format().style();
            p.bullet = st == QTextListFormat::ListDisc || st == QTextListFormat::ListCircle ||
                       st == QTextListFormat::ListSquare;
            p.numbered = !p.bullet && st != QTextListFormat::ListStyleUndefined;  // every counting style
        }
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid()) continue;
            const QTextCharFormat cf = frag.charFormat();
            const richtext::CharFormat f = fromQt(cf, def);
            if (cf.isImageFormat()) {
                const QTextImageFormat img = cf.toImageFormat();
                richtext::Picture pic;
                if (img.hasProperty(kPicData)) {
                    pic.data = img.property(kPicData).toByteArray().toStdString();
                    // Brought into the range 0 to 2 before the cast, since the property is a plain
                    // integer.
                    pic.kind = static_cast<richtext::Picture::Kind>(std::clamp(img.intProperty(kPicKind), 0, 2));
                    pic.width = img.intProperty(kPicWidth);
                    pic.height = img.intProperty(kPicHeight);
                } else {
                    const QImage image = doc.resource(QTextDocument::ImageResource, QUrl(img.name())).value<QImage>();
                    // An image without stored bytes, for example a pasted one, is encoded as PNG
                    // from the document's resource.
                    pic = pictureFromImage(image, {}, {});
                }
                // The size in the format wins over the stored goal, so a picture resized in the
                // document is saved at its new size.
                if (img.width() > 0) pic.goalWidth = twips(img.width());
                if (img.height() > 0) pic.goalHeight = twips(img.height());
                // Neighbouring images of equal format share one fragment with one character each,
                // so a length of 2 means two pictures.
                for (int i = 0; i < frag.length(); ++i) p.runs.push_back(richtext::Run{f, {}, pic});
                continue;
            }
            QString text = frag.text();
            text.replace(QChar::LineSeparator, QChar('\n'));
            // What remains of this character here stands for objects other than images, which have
            // no text.
            text.remove(QChar::ObjectReplacementCharacter);
            richtext::appendText(p, f, text.toStdString());
        }
        model.paragraphs.push_back(std::move(p));
    }
    return model;
}

// Replaces the whole content of doc and, through modelToDocument(), drops its undo history.
void rtfToDocument(std::string_view rtf, QTextDocument& doc) { modelToDocument(richtext::readRtf(rtf), doc); }

std::string documentToRtf(const QTextDocument& doc) { return richtext::writeRtf(documentToModel(doc)); }

}  // namespace widgets
