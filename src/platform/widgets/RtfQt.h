#pragma once
// RTF <-> Qt's text document, through the rich-text model.
#include <string>
#include <string_view>

#include "platform/richtext/Document.h"

class QImage;
class QSize;
class QByteArray;
class QTextCursor;
class QTextDocument;

namespace widgets {

// Replaces the content of doc by the RTF (a text that is not RTF is shown as plain text).
void rtfToDocument(std::string_view rtf, QTextDocument& doc);
std::string documentToRtf(const QTextDocument& doc);

// The same through the model (lengths: 1 pixel = 15 twips, i.e. 96 dpi).
void modelToDocument(const richtext::Document& model, QTextDocument& doc);
richtext::Document documentToModel(const QTextDocument& doc);

// Puts a picture at the cursor (its bytes are kept, so it is written back unchanged).
void insertPicture(QTextCursor& cursor, const richtext::Picture& picture);
// A picture of an image: the JPEG bytes when given, else the image as PNG; shown at shownSize
// pixels (invalid: the image's own size).
richtext::Picture pictureFromImage(const QImage& image, const QSize& shownSize, const QByteArray& jpegBytes);
// The image of a picture (null when its data cannot be read).
QImage pictureImage(const richtext::Picture& picture);

}  // namespace widgets
