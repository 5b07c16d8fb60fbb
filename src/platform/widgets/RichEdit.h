#pragma once
// The rich-text edit of the forms: a QTextEdit that loads and saves RTF and offers the format
// operations of the format bars. Selection operations act on the selection, or without one on the
// format typed next, as a rich edit does.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QTextEdit>
#include <string>
#include <string_view>
#include <vector>

#include "platform/richtext/Document.h"

namespace widgets {

class RichEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit RichEdit(QWidget* parent = nullptr);

    void loadRtf(std::string_view rtf);         // replaces the whole content
    void insertRtf(std::string_view rtf);       // at the cursor (text blocks)
    std::string rtf() const;                    // the whole content

    // Plain-text mode: loadRtf and insertRtf take the text as it stands (an RTF source shows as
    // its source) and rtf() gives the plain text, as a rich edit with plain text switched on.
    void setPlainTextMode(bool on) { plainMode_ = on; }
    bool plainTextMode() const { return plainMode_; }
    int lineCount() const;                      // paragraphs; 0 when empty
    std::string plainText() const;              // UTF-8, paragraphs separated by "\n"
    void setPlainTextUtf8(std::string_view text);
    void clearText();

    // Font of new text and of an empty edit.
    void setDefaultFont(const QString& family, double pointSize);

    // Character formats of the selection.
    void setSelFontName(const QString& family);
    void setSelFontSize(double pointSize);
    void setSelBold(bool on);
    void setSelItalic(bool on);
    void setSelUnderline(bool on);
    void setSelColor(const QColor& color);
    // Raised or lowered text; switching one on switches the other off.
    void setSelSuperscript(bool on);
    void setSelSubscript(bool on);
    bool selSuperscript() const;
    bool selSubscript() const;
    bool selBold() const;
    bool selItalic() const;
    bool selUnderline() const;
    QString selFontName() const;
    double selFontSize() const;
    QColor selColor() const;

    // Paragraph formats of the paragraphs of the selection.
    void setParaAlignment(richtext::Align align);
    richtext::Align paraAlignment() const;
    // Bullets and arabic numbering of the selected paragraphs; one replaces the other. Numbered
    // paragraphs join a numbered list just before or after them, so the numbers count on.
    void setBullets(bool on);
    bool bullets() const;
    void setNumbering(bool on);
    bool numbering() const;
    // Moves the left indent of the selected paragraphs by the step (never below 0).
    void changeIndent(int stepTwips);
    void setParaTabs(const std::vector<int>& twips);  // left tab stops
    std::vector<int> paraTabs() const;
    void setParaIndents(int leftTwips, int firstTwips, int rightTwips);

    void selectAllText();
    int selStart() const;
    int selLength() const;
    void setSelection(int start, int length);

    // Puts a picture at the cursor, shown at the given size in pixels (invalid size: its own size).
    // The picture is stored as PNG, or as the given JPEG bytes when those are given.
    void insertPicture(const QImage& image, QSize shownSize = {}, const QByteArray& jpegBytes = {});

    // Height the content asks for at the current width (what a self-sizing rich edit becomes).
    int contentHeight() const;

    // Height of an RTF text laid out at a width in pixels (row heights of the grids); the text
    // takes the given default font where it names none.
    using QTextEdit::heightForWidth;
    static int heightForWidth(std::string_view rtf, int width, const QFont& defaultFont = QFont());

signals:
    // The content asks for another height (the "resize request" of the original controls).
    void contentHeightChanged(int height);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void mergeSel(const QTextCharFormat& f);
    void setList(int style, bool on);  // style: a QTextListFormat::Style
    void emitHeightIfChanged();
    int lastHeight_ = -1;
    bool plainMode_ = false;
};

}  // namespace widgets
