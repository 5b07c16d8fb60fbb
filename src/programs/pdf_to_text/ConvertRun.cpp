/*
 * Converts a list of PDF files into text or simple HTML files, talking to the user only through
 * the RunHost it is given. ConvertFiles settles the encoding once, then opens each file, checks
 * its copy permission and page range, and writes the result. The functions before it supply the
 * result path, the escaping, the HTML head and the messages. A file that cannot be opened or
 * copied from is skipped with a message, whereas a stop request or a page range that does not fit
 * ends the whole run. The returned RunResult says how the run ended and what should be opened
 * afterwards.
 */
#include "programs/pdf_to_text/ConvertRun.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/os/AtomicFile.h"
#include "platform/os/Paths.h"
#include "platform/pdf/PdfDocument.h"
#include "programs/pdf_to_text/CPathInfo.h"

// The overload with an error code makes an unreadable path count as missing instead of throwing.
bool OutputDirectoryExists(const std::string& outputDirectory) {
    if (outputDirectory.empty()) return false;
    std::error_code ec;
    return std::filesystem::is_directory(os::toHostPath(outputDirectory), ec);
}

// An output directory that is empty or does not exist falls back to the PDF's own folder without a
// message: "C:\Docs\a.pdf" then gives "C:\Docs\a.txt", or "a.htm" in HTML mode.
std::string ResultPathFor(const std::string& pdfPath, const ConvertOptions& options) {
    const CPathInfo info(pdfPath);
    std::string folder;
    if (OutputDirectoryExists(options.outputDirectory)) {
        folder = options.outputDirectory;
        // back() is allowed here because OutputDirectoryExists has already ruled out an empty
        // string.
        if (folder.back() != '\\' && folder.back() != '/') folder += '\\';
    } else {
        folder = info.FolderPath();
    }
    return folder + info.FileTitle() + (options.outputMode == 1 ? ".htm" : ".txt");
}

// Works in one pass over the input, so the "&" of an inserted entity is not escaped a second time.
std::u32string HtmlEscaped(std::u32string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        switch (c) {
        case U'<': out += U"&lt;"; break;
        case U'>': out += U"&gt;"; break;
        case U'&': out += U"&amp;"; break;
        case U'"': out += U"&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

namespace {

// The top bits of the first byte give the sequence length, and each further byte adds six bits: E2
// 82 AC becomes 20AC. A byte that cannot start a sequence is taken as a code point of its own
// value, and a sequence cut off by the end of the string keeps the bits read so far.
std::u32string FromUtf8(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(n);
    }
    return out;
}

}  // namespace

std::string HtmlInfoHead(const pdf::Document& doc, const std::string& encoding) {
    std::string out;
    if (!doc.hasInfo()) return out;
    // An absent key gives nullopt and therefore no tag, while a value that cannot be encoded gives
    // an empty string and a tag with empty content.
    auto text = [&](const char* key) -> std::optional<std::string> {
        const auto raw = doc.infoString(key);
        if (!raw) return std::nullopt;
        // Without a map for the encoding the value has no bytes to write.
        // Escaped as code points, before the encoding: a "<" byte may belong to a character there.
        return pdf::encodeText(HtmlEscaped(pdf::decodeInfoString(*raw)), encoding).value_or(std::string());
    };
    if (auto t = text("Title")) out += "<title>" + *t + "</title>\n";
    for (const char* key : {"Subject", "Keywords", "Author", "Creator", "Producer"}) {
        if (auto t = text(key)) out += std::string("<meta name=\"") + key + "\" content=\"" + *t + "\">\n";
    }
    for (const char* key : {"CreationDate", "ModDate"}) {
        if (auto raw = doc.infoString(key)) {
            std::string d = *raw;
            // PDF dates usually start with "D:". Searching backwards from position 0 tests only
            // the start of the string, so those letters further on are left alone.
            if (d.rfind("D:", 0) == 0) d.erase(0, 2);
            const auto escaped = pdf::encodeText(HtmlEscaped(pdf::decodeInfoString(d)), encoding);
            out += std::string("<meta name=\"") + key + "\" content=\"" + escaped.value_or(std::string()) + "\">\n";
        }
    }
    return out;
}

std::string PageRangeMessage(const std::string& path, int pages) {
    return "The '" + path + "' file only contain " + std::to_string(pages) +
           " pages, please correct the page range in the setting dialog and try again.";
}

std::string EncodingMissingMessage(int textEncoding) {
    return std::string("The text encoding ") + GetEncodingName(textEncoding) + " is not available here. The text is written in " +
           GetEncodingName(0) + ", please choose another text encoding.";
}

// The percentage is cut, so 2 of 3 shows 66%. n must not be 0, which ConvertFiles ensures by
// returning early on an empty list.
std::string ProgressLabel(int i, int n) {
    return "File " + std::to_string(i) + " of " + std::to_string(n) + ", " + std::to_string(100 * i / n) + "%";
}

namespace {

// Beside and renamed: a failed or cut-off run never leaves half a result under the result's name.
bool writeResult(const std::filesystem::path& file, const std::string& bytes) {
    std::string error;
    return os::writeFileAtomically(file, bytes, error);
}

// Any number other than 1 and 2, including -1 for no selection, gives DOS line ends.
pdf::EndOfLine eolOf(int option) {
    if (option == 1) return pdf::EndOfLine::Unix;
    if (option == 2) return pdf::EndOfLine::Mac;
    return pdf::EndOfLine::Dos;
}

}  // namespace

RunResult ConvertFiles(const std::vector<RunFile>& files, const ConvertOptions& options, RunHost& host) {
    RunResult result;
    if (files.empty()) return result;
    const int n = static_cast<int>(files.size());
    std::set<int> written;  // the files whose result this run wrote
    // An encoding without a map would give an empty result: the default one, and the user told.
    std::string encoding = EngineEncodingName(options.textEncoding);
    if (!pdf::encodingAvailable(encoding)) {
        host.ShowMessage(EncodingMissingMessage(options.textEncoding));
        encoding = EngineEncodingName(0);
    }

    for (int i = 1; i <= n; ++i) {
        // Asked only between files, so a conversion in progress is completed and earlier results
        // stay on disk. Nothing is offered for opening after a stop.
        if (host.StopRequested()) {
            result.end = RunEnd::Stopped;
            return result;
        }
        const RunFile& file = files[static_cast<std::size_t>(i - 1)];
        const auto doc = pdf::Document::open(os::toHostPath(file.path), file.ownerPassword, file.userPassword);
        if (!doc) {
            host.ShowMessage(kNotValidPdf);
            // Skipping also passes over the progress label at the end of the loop, so the label
            // keeps the last converted file.
            continue;
        }
        if (!doc->permissions().copy) {
            host.ShowMessage(kCopyNotAllowed);
            continue;
        }
        const int pages = doc->pageCount();
        int first = 1, last = pages;
        if (options.pageRange == 1) {
            first = std::max(options.startPage, 1);
            // The chosen range is cut to the document: 0 to 1000 on 12 pages becomes 1 to 12. A
            // start of 20 on 12 pages stays at 20, ends up above the last page and is reported
            // below. A document with no pages takes the same path even for All Pages.
            last = std::min(options.endPage, pages);
        }
        if (first > last) {
            host.ShowMessage(PageRangeMessage(file.path, pages));
            result.end = RunEnd::PageRangeError;
            return result;
        }

        pdf::TextOptions text;
        // The stored numbers are list positions where 0 is "Yes", which is why the switches are
        // true on 0.
        text.physicalLayout = options.layout == 0;
        text.rawOrder = options.rawMode == 0;
        text.endOfLine = eolOf(options.endOfLine);
        text.pageBreaks = options.pageBreaks == 0;
        text.encoding = encoding;

        const std::string resultPath = ResultPathFor(file.path, options);
        const auto hostResult = os::toHostPath(resultPath);
        std::error_code ec;
        // The old result goes before the new text is extracted, so a failed write cannot leave an
        // earlier run's file looking like this one's. A file that is not there is no problem, as
        // the error code is ignored.
        std::filesystem::remove(hostResult, ec);

        if (options.outputMode == 1) {
            std::string head = "<html>\n<head>\n";
            if (options.htmlMeta == 0) head += HtmlInfoHead(*doc, text.encoding);
            head += "</head>\n<body>\n<pre>\n";
            // The PDF's text is data, not markup: escaped as code points, then encoded.
            pdf::TextOptions unicode = text;
            // FromUtf8 can read only this encoding, so the text is requested in it whatever the
            // user chose; the other text options are kept, and the chosen encoding is applied
            // after escaping.
            unicode.encoding = "UTF-8";
            const std::string body =
                pdf::encodeText(HtmlEscaped(FromUtf8(doc->text(first, last, unicode))), text.encoding).value_or("");
            if (writeResult(hostResult, head + body + "</pre>\n</body>\n</html>\n")) written.insert(i);
        } else if (writeResult(hostResult, doc->text(first, last, text))) {
            written.insert(i);
        }
        host.SetCurrentLabel(ProgressLabel(i, n));
    }

    result.end = RunEnd::Finished;
    host.SetCurrentLabel(kConvertFinished);
    // A skipped file left no result of this run: an old one of the same name is not opened.
    if (options.openResult == 0 && !written.empty()) {
        // A single file is opened itself; for several, the folder is shown. The folder is picked
        // by the same rule as in ResultPathFor, with the first PDF's folder standing in when there
        // is no usable output directory.
        if (n == 1) {
            result.openTarget = ResultPathFor(files[0].path, options);
        } else {
            result.exploreFolder = true;
            result.openTarget = OutputDirectoryExists(options.outputDirectory)
                                    ? options.outputDirectory
                                    : CPathInfo(files[0].path).FolderPath();
        }
    }
    return result;
}
