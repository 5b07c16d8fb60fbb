#include "programs/pdf_to_text/ConvertRun.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/os/Paths.h"
#include "platform/pdf/PdfDocument.h"
#include "programs/pdf_to_text/CPathInfo.h"

bool OutputDirectoryExists(const std::string& outputDirectory) {
    if (outputDirectory.empty()) return false;
    std::error_code ec;
    return std::filesystem::is_directory(os::toHostPath(outputDirectory), ec);
}

std::string ResultPathFor(const std::string& pdfPath, const ConvertOptions& options) {
    const CPathInfo info(pdfPath);
    std::string folder;
    if (OutputDirectoryExists(options.outputDirectory)) {
        folder = options.outputDirectory;
        if (folder.back() != '\\' && folder.back() != '/') folder += '\\';
    } else {
        folder = info.FolderPath();
    }
    return folder + info.FileTitle() + (options.outputMode == 1 ? ".htm" : ".txt");
}

std::string HtmlInfoHead(const pdf::Document& doc, const std::string& encoding) {
    std::string out;
    if (!doc.hasInfo()) return out;
    auto text = [&](const char* key) -> std::optional<std::string> {
        const auto raw = doc.infoString(key);
        if (!raw) return std::nullopt;
        // Without a map for the encoding the value has no bytes to write.
        return pdf::encodeText(pdf::decodeInfoString(*raw), encoding).value_or(std::string());
    };
    if (auto t = text("Title")) out += "<title>" + *t + "</title>\n";
    for (const char* key : {"Subject", "Keywords", "Author", "Creator", "Producer"}) {
        if (auto t = text(key)) out += std::string("<meta name=\"") + key + "\" content=\"" + *t + "\">\n";
    }
    for (const char* key : {"CreationDate", "ModDate"}) {
        if (auto raw = doc.infoString(key)) {
            std::string d = *raw;
            if (d.rfind("D:", 0) == 0) d.erase(0, 2);
            out += std::string("<meta name=\"") + key + "\" content=\"" + d + "\">\n";
        }
    }
    return out;
}

std::string PageRangeMessage(const std::string& path, int pages) {
    return "The '" + path + "' file only contain " + std::to_string(pages) +
           " pages, please correct the page range in the setting dialog and try again.";
}

std::string ProgressLabel(int i, int n) {
    return "File " + std::to_string(i) + " of " + std::to_string(n) + ", " + std::to_string(100 * i / n) + "%";
}

namespace {

bool appendBytes(const std::filesystem::path& file, const std::string& bytes, bool truncate) {
    std::ofstream out(file, std::ios::binary | (truncate ? std::ios::trunc : std::ios::app));
    if (!out) return false;
    out << bytes;
    return static_cast<bool>(out.flush());
}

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

    for (int i = 1; i <= n; ++i) {
        if (host.StopRequested()) {
            result.end = RunEnd::Stopped;
            return result;
        }
        const RunFile& file = files[static_cast<std::size_t>(i - 1)];
        const auto doc = pdf::Document::open(os::toHostPath(file.path), file.ownerPassword, file.userPassword);
        if (!doc) {
            host.ShowMessage(kNotValidPdf);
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
            last = std::min(options.endPage, pages);
        }
        if (first > last) {
            host.ShowMessage(PageRangeMessage(file.path, pages));
            result.end = RunEnd::PageRangeError;
            return result;
        }

        pdf::TextOptions text;
        text.physicalLayout = options.layout == 0;
        text.rawOrder = options.rawMode == 0;
        text.endOfLine = eolOf(options.endOfLine);
        text.pageBreaks = options.pageBreaks == 0;
        text.encoding = GetEncodingName(options.textEncoding);

        const std::string resultPath = ResultPathFor(file.path, options);
        const auto hostResult = os::toHostPath(resultPath);
        std::error_code ec;
        std::filesystem::remove(hostResult, ec);

        if (options.outputMode == 1) {
            std::string head = "<html>\n<head>\n";
            if (options.htmlMeta == 0) head += HtmlInfoHead(*doc, text.encoding);
            head += "</head>\n<body>\n<pre>\n";
            if (appendBytes(hostResult, head, true)) {
                doc->writeText(hostResult, first, last, text, true);
                appendBytes(hostResult, "</pre>\n</body>\n</html>\n", false);
            }
        } else {
            doc->writeText(hostResult, first, last, text, false);
        }
        host.SetCurrentLabel(ProgressLabel(i, n));
    }

    result.end = RunEnd::Finished;
    host.SetCurrentLabel(kConvertFinished);
    if (options.openResult == 0) {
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
