#pragma once
// The report engine of the programs: the layout engine measuring with Qt's fonts and writing its
// pages as preview file, PDF (PDF/A-1b or PDF/A-3b with attachments), printer job, RTF or XLSX.
#include <QElapsedTimer>
#include <QPointer>
#include <memory>
#include <optional>

#include "platform/os/FileStamp.h"
#include "platform/report/QtMeasurer.h"
#include "platform/report/core/LayoutEngine.h"

class QWidget;
class QProgressDialog;

namespace report {

struct PdfOptions;

class ReportEngine : public LayoutEngine, private Output {
public:
    ReportEngine();
    ~ReportEngine() override;

    // The progress box of the jobs is shown over this window (none: no box).
    void setParent(QWidget* parent);
    int start(const std::filesystem::path& project, std::string_view title) override;
    void printSetBoxText(std::string_view text, int percent) override;
    int printEnd() override;
    // A job refused after its start ends here, without pages: its progress box goes now.
    void abandonJob() { closeBox(); }

    // The printer choice of a started job, kept for the project. 0, or -1 when cancelled.
    int optionsDialog(QWidget* parent, const std::string& title);
    // Shows a preview file in a modal window; 0, or an error code when the file cannot be read.
    int previewDisplay(const std::filesystem::path& previewFile, QWidget* parent);

    // The PDF options the export parameters ask for ("PDF.Title", "PDF.PDFAMode",
    // "PDF.FileAttachments" = path|description, "PDF.ZUGFeRDXmlPath").
    PdfOptions pdfOptions() const;
    // Writes pages to a medium as the job would (the preview's exports and print use it).
    int writeMedium(const PageSet& pages, const std::string& medium, const std::filesystem::path& file, std::string& error);

private:
    int write(const PageSet& pages, const std::string& medium, const LayoutEngine& job, std::string& error) override;
    void closeBox();

    // The pages of the preview file the last job wrote, with what identified the file then.
    struct KeptPreview {
        os::FileStamp stamp;
        PageSet pages;
    };

    QtMeasurer measurer_;
    std::optional<KeptPreview> kept_;
    QPointer<QWidget> parent_;
    QPointer<QProgressDialog> box_;
    QElapsedTimer boxTold_;  // when the box was last given a value
    static constexpr qint64 kBoxInterval = 40;  // ms
};

}  // namespace report
