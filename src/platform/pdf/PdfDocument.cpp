/*
 * Opens PDFs from a file or from memory through poppler and reads their page data, information
 * entries and text. Both ways of opening start poppler's process-wide parameters first, and
 * setDataFolder has an effect only before that start. The two text methods set the process-wide
 * encoding and convert under one lock, differing only in whether the output device writes to a
 * file or a string. Information strings leave a document as raw bytes; decodeInfoString turns them
 * into code points and encodeText puts code points into a chosen encoding, neither needing an open
 * document.
 */
#include "platform/pdf/PdfDocument.h"

#include <GlobalParams.h>
#include <PDFDoc.h>
#include <Stream.h>
#include <TextOutputDev.h>
#include <UnicodeMap.h>
#include <goo/GooString.h>

#include <mutex>
#include <vector>

namespace pdf {

namespace {

// Guards the data folder and the started flag, which setDataFolder and ensureEngine share.
std::mutex g_setupMutex;
std::filesystem::path g_dataFolder;
bool g_started = false;

// The text encoding is one value of poppler's process-wide parameters: conversions take turns.
std::mutex g_textMutex;

// The first caller creates globalParams and later calls return at once.
void ensureEngine() {
    std::lock_guard lock(g_setupMutex);
    if (g_started) return;
    std::error_code ec;
    // With an error code, is_directory reports a missing or unreadable folder as false instead of
    // throwing, so the built-in default is used.
    if (!g_dataFolder.empty() && std::filesystem::is_directory(g_dataFolder, ec))
        globalParams = std::make_unique<GlobalParams>(g_dataFolder.string().c_str());
    else
        globalParams = std::make_unique<GlobalParams>();
    // Damaged files are answered by the caller; poppler's own complaints would only reach stderr.
    globalParams->setErrQuiet(true);
    // Set last: if creating the parameters throws, the next call starts over.
    g_started = true;
}

std::optional<GooString> goo(const std::optional<std::string>& s) {
    if (!s) return std::nullopt;
    return GooString(*s);
}

EndOfLineKind eolKind(EndOfLine e) {
    switch (e) {
    case EndOfLine::Dos: return eolDOS;
    case EndOfLine::Mac: return eolMac;
    case EndOfLine::Unix: break;
    }
    // Outside the switch, so that a value beyond the three enumerators also gets Unix line ends.
    return eolUnix;
}

// The output device hands over its text piece by piece; stream is the std::string that text()
// passed in. The length must be used, because UTF-16 output contains zero bytes.
void appendToString(void* stream, const char* text, int len) {
    static_cast<std::string*>(stream)->append(text, static_cast<std::size_t>(len));
}

}  // namespace

void setDataFolder(const std::filesystem::path& folder) {
    std::lock_guard lock(g_setupMutex);
    // Once the engine runs, a new folder is ignored without notice.
    if (!g_started) g_dataFolder = folder;
}

struct Document::Impl {
    // Declared before doc so that it is destroyed after it; the other order would leave the stream
    // pointing at freed bytes.
    std::vector<char> buffer;  // a memory document's bytes; the stream reads them until the end
    std::unique_ptr<PDFDoc> doc;

    // Clamps the range before converting: 0 to 999 in a five-page document becomes 1 to 5. A
    // request for 7 to 9 there becomes 7 to 5 and converts nothing, which writeText still reports
    // as success.
    void convert(TextOutputDev& out, int first, int last, const TextOptions& o) {
        out.setTextEOL(eolKind(o.endOfLine));
        out.setTextPageBreaks(o.pageBreaks);
        const int pages = doc->getNumPages();
        if (first < 1) first = 1;
        if (last > pages) last = pages;
        if (first > last) return;
        // 72 dpi, no rotation, the crop box, cropped, not printing.
        doc->displayPages(&out, first, last, 72, 72, 0, false, true, false);
    }
};

Document::Document(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Document::~Document() = default;

std::unique_ptr<Document> Document::open(const std::filesystem::path& file,
                                         const std::optional<std::string>& ownerPassword,
                                         const std::optional<std::string>& userPassword) {
    ensureEngine();
    auto impl = std::make_unique<Impl>();
    impl->doc = std::make_unique<PDFDoc>(std::make_unique<GooString>(file.string()), goo(ownerPassword),
                                         goo(userPassword));
    if (!impl->doc->isOk()) return nullptr;
    return std::unique_ptr<Document>(new Document(std::move(impl)));
}

std::unique_ptr<Document> Document::openMemory(std::string_view bytes,
                                               const std::optional<std::string>& ownerPassword,
                                               const std::optional<std::string>& userPassword) {
    ensureEngine();
    auto impl = std::make_unique<Impl>();
    // The bytes are copied, so the caller's view need not outlive this call.
    impl->buffer.assign(bytes.begin(), bytes.end());
    if (impl->buffer.empty()) return nullptr;
    // PDFDoc takes ownership of the raw stream pointer, but the stream only borrows the buffer.
    auto* stream = new MemStream(impl->buffer.data(), 0, static_cast<Goffset>(impl->buffer.size()), Object(objNull));
    impl->doc = std::make_unique<PDFDoc>(stream, goo(ownerPassword), goo(userPassword));
    if (!impl->doc->isOk()) return nullptr;
    return std::unique_ptr<Document>(new Document(std::move(impl)));
}

int Document::pageCount() const { return impl_->doc->getNumPages(); }
int Document::majorVersion() const { return impl_->doc->getPDFMajorVersion(); }
int Document::minorVersion() const { return impl_->doc->getPDFMinorVersion(); }

double Document::pageMediaWidth(int page) const {
    if (page < 1 || page > pageCount()) return 0;
    return impl_->doc->getPageMediaWidth(page);
}

double Document::pageMediaHeight(int page) const {
    if (page < 1 || page > pageCount()) return 0;
    return impl_->doc->getPageMediaHeight(page);
}

Permissions Document::permissions() const {
    PDFDoc& d = *impl_->doc;
    return {d.okToPrint(), d.okToChange(), d.okToCopy(), d.okToAddNotes()};
}

bool Document::hasInfo() const { return impl_->doc->getDocInfo().isDict(); }

std::optional<std::string> Document::infoString(std::string_view key) const {
    Object info = impl_->doc->getDocInfo();
    if (!info.isDict()) return std::nullopt;
    // The key is copied because a string_view need not end in a zero byte, which the C string
    // passed here must have.
    Object value = info.dictLookup(std::string(key).c_str());
    if (!value.isString()) return std::nullopt;
    return value.getString()->toStr();
}

bool Document::writeText(const std::filesystem::path& file, int first, int last, const TextOptions& options,
                         bool append) const {
    std::lock_guard lock(g_textMutex);
    // No ensureEngine is needed, since a Document exists only after open or openMemory has run it.
    // The lock stays held until the conversion ends, or another thread could switch the encoding
    // midway.
    globalParams->setTextEncoding(options.encoding.c_str());
    TextOutputDev out(file.string().c_str(), options.physicalLayout, 0, options.rawOrder, append);
    if (!out.isOk()) return false;
    impl_->convert(out, first, last, options);
    return true;
}

std::string Document::text(int first, int last, const TextOptions& options) const {
    std::lock_guard lock(g_textMutex);
    globalParams->setTextEncoding(options.encoding.c_str());
    std::string result;
    TextOutputDev out(&appendToString, &result, options.physicalLayout, 0, options.rawOrder);
    // A device that is not ready gives an empty string, the same as pages without text.
    if (out.isOk()) impl_->convert(out, first, last, options);
    return result;
}

std::u32string decodeInfoString(std::string_view bytes) {
    std::u32string out;
    // After the mark, 00 41 gives U+0041. An odd last byte is dropped, and a surrogate pair comes
    // out as two separate values.
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFE &&
        static_cast<unsigned char>(bytes[1]) == 0xFF) {
        // Two bytes per character, as the original read them (no surrogate pairing).
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2)
            out.push_back((static_cast<unsigned char>(bytes[i]) << 8) | static_cast<unsigned char>(bytes[i + 1]));
    } else {
        // The cast keeps high bytes positive: E9 becomes U+00E9, where a signed char would extend
        // to FFFFFFE9.
        for (char c : bytes) out.push_back(static_cast<unsigned char>(c));
    }
    return out;
}

bool encodingAvailable(const std::string& encoding) {
    ensureEngine();
    return globalParams->getUnicodeMap(encoding) != nullptr;
}

std::optional<std::string> encodeText(std::u32string_view text, const std::string& encoding) {
    ensureEngine();
    const UnicodeMap* map = globalParams->getUnicodeMap(encoding);
    if (!map) return std::nullopt;
    std::string out;
    char buf[8];
    for (char32_t c : text) {
        // The return value is the number of bytes written, and buf has no terminating zero. A
        // character that the map lacks gives 0 bytes and so drops out of the result.
        const int n = map->mapUnicode(static_cast<Unicode>(c), buf, sizeof buf);
        out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
}

}  // namespace pdf
