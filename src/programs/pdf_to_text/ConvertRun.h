#pragma once
// One conversion run over the ticked files: opening, checks, page range, result naming, the HTML frame
// and its head of document information. The window side supplies messages, the label and the stop test.
#include <string>
#include <vector>

#include "programs/pdf_to_text/ConvertOptions.h"

namespace pdf {
class Document;
}

struct RunFile {
    std::string path;  // Windows form
    std::string ownerPassword;
    std::string userPassword;
};

class RunHost {
public:
    virtual ~RunHost() = default;
    // Modal; returns when the user closed the message.
    virtual void ShowMessage(const std::string& text) = 0;
    virtual void SetCurrentLabel(const std::string& text) = 0;
    // Tested once before each file.
    virtual bool StopRequested() = 0;
};

enum class RunEnd { Empty, Finished, Stopped, PageRangeError };

struct RunResult {
    RunEnd end = RunEnd::Empty;
    // After a finished run with "Open Result" on: what to open, and whether as a folder.
    std::string openTarget;
    bool exploreFolder = false;
};

inline constexpr const char* kNotValidPdf = "Not a valid pdf file!";
inline constexpr const char* kCopyNotAllowed = "Copying of text from this document is not allowed.";
inline constexpr const char* kConvertFinished = "Convert Finished";

// The result file of a PDF file (Windows form).
std::string ResultPathFor(const std::string& pdfPath, const ConvertOptions& options);
// The output directory when it names an existing folder, else empty.
bool OutputDirectoryExists(const std::string& outputDirectory);
// The entries of the information dictionary written into the HTML head.
std::string HtmlInfoHead(const pdf::Document& doc, const std::string& encoding);
std::string PageRangeMessage(const std::string& path, int pages);
// The chosen text encoding has no map here: the run writes Latin1 and says so.
std::string EncodingMissingMessage(int textEncoding);
std::string ProgressLabel(int i, int n);

RunResult ConvertFiles(const std::vector<RunFile>& files, const ConvertOptions& options, RunHost& host);
