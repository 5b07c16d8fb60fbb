/*
 * Puts RTF and plain text in and out of a QTextEdit and gives format bars their operations on the
 * selection. Content passes through the conversions of RtfQt, except that plain mode takes text in
 * directly. The character setters each fill one property and go through mergeSel(), and the
 * matching getters read through selFormat(). Text changes, layout changes and resizes lead to
 * emitHeightIfChanged(), which signals only a height that differs from the last one. Lengths given
 * in twips are divided by 15 to get pixels.
 */
#include "platform/widgets/RichEdit.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/richtext/PlainText.h"
#include "platform/widgets/RtfQt.h"

namespace widgets {

namespace {

// Calls f for every block the cursor's selection touches.
template <class F>
void forSelectedBlocks(const QTextCursor& c, F f) {
    // Without a selection start and end are equal, so f runs once, for the cursor's paragraph. A
    // selection that ends right at the start of a paragraph includes that paragraph.
    QTextDocument* doc = c.document();
    QTextBlock b = doc->findBlock(c.selectionStart());
    const QTextBlock last = doc->findBlock(c.selectionEnd());
    while (b.isValid()) {
        f(b);
        if (b == last) break;
        b = b.next();
    }
}

// A copied fragment carries only the name of an image, while the pixels stay in the resources of
// its document. Without this step inserted pictures would have no image to show. Names come from a
// running counter in RtfQt, so they do not replace pictures already in the target.
void copyImageResources(const QTextDocument& from, QTextDocument& to) {
    for (QTextBlock b = from.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat cf = it.fragment().charFormat();
            if (!cf.isImageFormat()) continue;
            const QString name = cf.toImageFormat().name();
            to.addResource(QTextDocument::ImageResource, QUrl(name),
                           from.resource(QTextDocument::ImageResource, QUrl(name)));
        }
}

// The format of the selection's first character, whichever way it was drawn; without a selection
// the format typed next.
QTextCharFormat selFormat(const QTextEdit& e) {
    QTextCursor c = e.textCursor();
    if (!c.hasSelection()) return e.currentCharFormat();
    // A cursor reports the format of the character before it, so it is put one step past the
    // start: for a selection from 3 to 7 it stands at 4 and gives the format of character 3. The
    // cursor is a copy, so the visible selection stays.
    c.setPosition(c.selectionStart());
    c.movePosition(QTextCursor::NextCharacter);
    return c.charFormat();
}

}  // namespace

RichEdit::RichEdit(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(true);
    // One edit can raise both signals; emitHeightIfChanged() drops the repeat.
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this](const QSizeF&) { emitHeightIfChanged(); });
    connect(document(), &QTextDocument::contentsChanged, this, [this] { emitHeightIfChanged(); });
}

void RichEdit::loadRtf(std::string_view rtf) {
    if (plainMode_) setPlainTextUtf8(rtf);
    else rtfToDocument(rtf, *document());
    moveCursor(QTextCursor::Start);
}

void RichEdit::insertRtf(std::string_view rtf) {
    if (plainMode_) {
        insertPlainText(QString::fromUtf8(rtf.data(), static_cast<int>(rtf.size())));
        return;
    }
    // Parsed into a document of its own, because rtfToDocument() clears its target.
    QTextDocument part;
    part.setDefaultFont(document()->defaultFont());
    rtfToDocument(rtf, part);
    copyImageResources(part, *document());
    textCursor().insertFragment(QTextDocumentFragment(&part));
}

std::string RichEdit::rtf() const { return plainMode_ ? plainText() : documentToRtf(*document()); }

// Counts paragraphs, not wrapped lines. An empty document still has one block, hence the separate
// 0.
int RichEdit::lineCount() const { return document()->isEmpty() ? 0 : document()->blockCount(); }

// Goes through the model, which leaves out pictures and turns line breaks inside a paragraph into
// "\n".
std::string RichEdit::plainText() const { return richtext::toPlainText(documentToModel(*document())); }

void RichEdit::setPlainTextUtf8(std::string_view text) { setPlainText(QString::fromUtf8(text.data(), static_cast<int>(text.size()))); }

void RichEdit::clearText() { clear(); }

void RichEdit::setDefaultFont(const QString& family, double pointSize) {
    QFont f(family);
    // A size of 0 or less leaves the size that QFont picks itself.
    if (pointSize > 0) f.setPointSizeF(pointSize);
    document()->setDefaultFont(f);
    // The document font does not reach the format typed next, so an empty edit gets it here too.
    if (document()->isEmpty()) setCurrentFont(f);
}

// Merging changes only the properties present in f. A selection of mixed fonts made bold therefore
// keeps its fonts, and for this reason the setters start from an empty format.
void RichEdit::mergeSel(const QTextCharFormat& f) { mergeCurrentCharFormat(f); }

void RichEdit::setSelFontName(const QString& family) {
    QTextCharFormat f;
    f.setFontFamilies(QStringList{family});
    mergeSel(f);
}

void RichEdit::setSelFontSize(double pointSize) {
    if (pointSize <= 0) return;
    QTextCharFormat f;
    f.setFontPointSize(pointSize);
    mergeSel(f);
}

void RichEdit::setSelBold(bool on) {
    QTextCharFormat f;
    f.setFontWeight(on ? QFont::Bold : QFont::Normal);
    mergeSel(f);
}

void RichEdit::setSelItalic(bool on) {
    QTextCharFormat f;
    f.setFontItalic(on);
    mergeSel(f);
}

void RichEdit::setSelUnderline(bool on) {
    QTextCharFormat f;
    f.setFontUnderline(on);
    mergeSel(f);
}

void RichEdit::setSelColor(const QColor& color) {
    QTextCharFormat f;
    f.setForeground(color);
    mergeSel(f);
}

void RichEdit::setSelSuperscript(bool on) {
    QTextCharFormat f;
    // Raised and lowered are values of one property, so setting either replaces the other.
    f.setVerticalAlignment(on ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignNormal);
    mergeSel(f);
}

void RichEdit::setSelSubscript(bool on) {
    QTextCharFormat f;
    f.setVerticalAlignment(on ? QTextCharFormat::AlignSubScript : QTextCharFormat::AlignNormal);
    mergeSel(f);
}

bool RichEdit::selSuperscript() const {
    return selFormat(*this).verticalAlignment() == QTextCharFormat::AlignSuperScript;
}
bool RichEdit::selSubscript() const {
    return selFormat(*this).verticalAlignment() == QTextCharFormat::AlignSubScript;
}


// The same threshold as fromQt() in RtfQt, so the state shown here agrees with the RTF written.
bool RichEdit::selBold() const { return selFormat(*this).fontWeight() >= QFont::DemiBold; }
bool RichEdit::selItalic() const { return selFormat(*this).fontItalic(); }
bool RichEdit::selUnderline() const { return selFormat(*this).fontUnderline(); }

QString RichEdit::selFontName() const {
    const QTextCharFormat f = selFormat(*this);
    // Text without a family of its own shows in the document's default font, so that one is
    // reported.
    const QStringList families = f.property(QTextFormat::FontFamilies).toStringList();
    return families.isEmpty() ? document()->defaultFont().family() : families.first();
}

double RichEdit::selFontSize() const {
    const QTextCharFormat f = selFormat(*this);
    // fontPointSize() gives 0 when no size is set, hence the test for the property.
    return f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : document()->defaultFont().pointSizeF();
}

QColor RichEdit::selColor() const {
    const QTextCharFormat f = selFormat(*this);
    return f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : palette().color(QPalette::Text);
}

void RichEdit::setParaAlignment(richtext::Align align) {
    // AlignAbsolute keeps left and right as they are in right-to-left text, where Qt would
    // otherwise swap them.
    Qt::Alignment a = Qt::AlignLeft | Qt::AlignAbsolute;
    if (align == richtext::Align::Center) a = Qt::AlignHCenter;
    else if (align == richtext::Align::Right) a = Qt::AlignRight | Qt::AlignAbsolute;
    else if (align == richtext::Align::Justify) a = Qt::AlignJustify;
    setAlignment(a);
}

richtext::Align RichEdit::paraAlignment() const {
    // The mask drops the vertical bits. An alignment that matches none of the tests counts as
    // left.
    const auto h = textCursor().blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    if (h & Qt::AlignHCenter) return richtext::Align::Center;
    if (h & Qt::AlignRight) return richtext::Align::Right;
    if (h & Qt::AlignJustify) return richtext::Align::Justify;
    return richtext::Align::Left;
}

// Puts the selected paragraphs into one list of the given style, or takes them out of it. With A
// and D numbered and B and C plain between them, numbering B and C adds them to A's list and then
// moves D over, so the four count 1 to 4.
void RichEdit::setList(int style, bool on) {
    const auto st = static_cast<QTextListFormat::Style>(style);
    QTextCursor c = textCursor();
    // One edit block makes this a single undo step and holds back the change signal, so
    // contentHeight() does not copy a list that is half made.
    c.beginEditBlock();
    if (on) {
        std::vector<QTextBlock> blocks;
        forSelectedBlocks(c, [&](const QTextBlock& b) { blocks.push_back(b); });
        // A list of the kind just before the selection goes on.
        QTextList* list = nullptr;
        if (const QTextBlock before = blocks.front().previous(); before.isValid() && before.textList() &&
                                                                 before.textList()->format().style() == st)
            list = before.textList();
        for (const QTextBlock& b : blocks) {
            if (QTextList* l = b.textList()) {
                if (l->format().style() == st) {
                    // With no list to continue from above, the first selected paragraph already in
                    // a list of this style supplies the target.
                    if (!list) list = l;
                    if (l == list) continue;
                }
                // A paragraph in another list leaves it before it joins the target.
                l->remove(b);
            }
            if (list) {
                list->add(b);
            } else {
                QTextCursor bc(b);
                QTextBlockFormat bf = bc.blockFormat();
                // Cleared so that an indent left over from an earlier list does not add to the new
                // list's own.
                bf.setIndent(0);
                bc.setBlockFormat(bf);
                QTextListFormat lf;
                lf.setStyle(st);
                list = bc.createList(lf);
            }
        }
        // ... and takes in one of the same kind just after it.
        const QTextBlock after = blocks.back().next();
        if (QTextList* next = after.isValid() ? after.textList() : nullptr;
            next && next != list && next->format().style() == st) {
            std::vector<QTextBlock> rest;
            // Copied first, because each removal shifts the items and the count of next. The list
            // is not used again once its last item has left.
            for (int i = 0; i < next->count(); ++i) rest.push_back(next->item(i));
            for (const QTextBlock& b : rest) {
                next->remove(b);
                list->add(b);
            }
        }
    } else {
        forSelectedBlocks(c, [&](const QTextBlock& b) {
            // Only lists of this style are undone: switching numbering off leaves a bulleted
            // paragraph alone.
            if (QTextList* l = b.textList(); l && l->format().style() == st) {
                l->remove(b);
                QTextCursor bc(b);
                QTextBlockFormat bf = bc.blockFormat();
                bf.setIndent(0);  // removing from a list keeps its indent otherwise
                bc.setBlockFormat(bf);
            }
        });
    }
    c.endEditBlock();
}

void RichEdit::setBullets(bool on) { setList(QTextListFormat::ListDisc, on); }

void RichEdit::setNumbering(bool on) { setList(QTextListFormat::ListDecimal, on); }

bool RichEdit::numbering() const {
    const QTextList* l = textCursor().currentList();
    return l && l->format().style() == QTextListFormat::ListDecimal;
}

void RichEdit::changeIndent(int stepTwips) {
    QTextCursor c = textCursor();
    c.beginEditBlock();
    // Each paragraph moves from its own margin, so one merge over the whole selection would not
    // do. A step of 360 twips is 24 pixels; a margin of 10 pixels moved by -360 stops at 0.
    forSelectedBlocks(c, [&](const QTextBlock& b) {
        QTextCursor bc(b);
        QTextBlockFormat bf;
        bf.setLeftMargin(std::max(0.0, b.blockFormat().leftMargin() + stepTwips / 15.0));
        bc.mergeBlockFormat(bf);
    });
    c.endEditBlock();
}

bool RichEdit::bullets() const {
    const QTextList* l = textCursor().currentList();
    return l && l->format().style() != QTextListFormat::ListDecimal;
}

void RichEdit::setParaTabs(const std::vector<int>& twips) {
    // 720 twips become a stop at 48 pixels, and paraTabs() rounds it back to 720.
    QList<QTextOption::Tab> tabs;
    for (int t : twips) tabs.append(QTextOption::Tab(t / 15.0, QTextOption::LeftTab));
    QTextBlockFormat bf;
    bf.setTabPositions(tabs);
    textCursor().mergeBlockFormat(bf);
}

std::vector<int> RichEdit::paraTabs() const {
    std::vector<int> out;
    for (const auto& t : textCursor().blockFormat().tabPositions())
        out.push_back(static_cast<int>(std::lround(t.position * 15.0)));
    return out;
}

void RichEdit::setParaIndents(int leftTwips, int firstTwips, int rightTwips) {
    QTextBlockFormat bf;
    bf.setLeftMargin(leftTwips / 15.0);
    bf.setTextIndent(firstTwips / 15.0);
    bf.setRightMargin(rightTwips / 15.0);
    // Only the three indents are merged, so alignment, tabs and list membership stay.
    textCursor().mergeBlockFormat(bf);
}

void RichEdit::selectAllText() { selectAll(); }

int RichEdit::selStart() const { return textCursor().selectionStart(); }

int RichEdit::selLength() const { return textCursor().selectionEnd() - textCursor().selectionStart(); }

void RichEdit::setSelection(int start, int length) {
    // characterCount() includes the closing paragraph mark, so the last cursor position is one
    // less. For "abc" it is 3, and setSelection(2, 10) selects from 2 to 3.
    const int end = std::max(0, document()->characterCount() - 1);
    start = std::clamp(start, 0, end);
    QTextCursor c = textCursor();
    c.setPosition(start);
    c.setPosition(std::clamp(start + std::max(0, length), 0, end), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void RichEdit::insertPicture(const QImage& image, QSize shownSize, const QByteArray& jpegBytes) {
    QTextCursor c = textCursor();
    // Qualified, because the member of the same name hides the free function. Working on a copy of
    // the cursor, it needs setTextCursor() afterwards to move the visible one behind the picture.
    widgets::insertPicture(c, pictureFromImage(image, shownSize, jpegBytes));
    setTextCursor(c);
}

int RichEdit::contentHeight() const {
    // Measured on a copy: a hidden edit (the scratch controls) does not lay its text out. An empty
    // text is measured on an empty document of its font: the toolkit's copy of an empty text that
    // holds a list (the numbering switched on before anything is typed) fails.
    std::unique_ptr<QTextDocument> copy;
    if (document()->isEmpty()) {
        copy = std::make_unique<QTextDocument>();
        copy->setDefaultFont(document()->defaultFont());
        copy->setDocumentMargin(document()->documentMargin());
    } else {
        copy.reset(document()->clone());
    }
    // The frame takes its width on both sides: 200 pixels with a frame of 1 leave 198. At least 1
    // is kept, since a negative text width means no wrapping to Qt.
    copy->setTextWidth(std::max(1, width() - 2 * frameWidth()));
    return static_cast<int>(std::ceil(copy->size().height())) + 2 * frameWidth();
}

// Lays the text out in a temporary document, so no widget is needed. The result includes the
// document's margin but no frame, unlike contentHeight().
int RichEdit::heightForWidth(std::string_view rtf, int width, const QFont& defaultFont) {
    QTextDocument doc;
    doc.setDefaultFont(defaultFont);
    rtfToDocument(rtf, doc);
    doc.setTextWidth(std::max(1, width));
    return static_cast<int>(std::ceil(doc.size().height()));
}

void RichEdit::resizeEvent(QResizeEvent* e) {
    QTextEdit::resizeEvent(e);
    // Another width wraps the text differently, so the height may change without any edit.
    emitHeightIfChanged();
}

void RichEdit::emitHeightIfChanged() {
    const int h = contentHeight();
    if (h == lastHeight_) return;
    // Stored before the signal: a slot that resizes the edit comes back here through resizeEvent()
    // and stops at the comparison once the height is the same.
    lastHeight_ = h;
    emit contentHeightChanged(h);
}

}  // namespace widgets
