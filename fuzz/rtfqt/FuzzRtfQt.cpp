// RTF into Qt's text document and back, and picture decoding, on arbitrary bytes. The first byte
// picks: 0-15 the rest as RTF (pictures inside are decoded too), else the rest as a picture's
// bytes of the kind the byte names (bitmap without file header, PNG, JPEG).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <QGuiApplication>
#include <QImage>
#include <QSize>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/widgets/RtfQt.h"

namespace {
QGuiApplication& app() {
    static int argc = 1;
    static char name[] = "fuzz_rtfqt";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* a = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    return *a;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)app();
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] < 16) {
        QTextDocument doc;
        widgets::rtfToDocument(rest, doc);
        const std::string back = widgets::documentToRtf(doc);
        QTextDocument again;
        widgets::rtfToDocument(back, again);
    } else {
        richtext::Picture p;
        const int k = data[0] % 3;
        p.kind = k == 0 ? richtext::Picture::Kind::Dib : k == 1 ? richtext::Picture::Kind::Png : richtext::Picture::Kind::Jpeg;
        p.data = std::string(rest);
        const QImage image = widgets::pictureImage(p);
        if (!image.isNull()) {
            QTextDocument doc;
            QTextCursor cursor(&doc);
            widgets::insertPicture(cursor, p);
            (void)widgets::documentToRtf(doc);
        }
    }
    return 0;
}
