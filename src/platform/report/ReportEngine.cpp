#include "platform/report/ReportEngine.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QWidget>

#include <utility>

#include "platform/os/Paths.h"
#include "platform/report/DocumentExport.h"
#include "platform/report/PdfExport.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/ReportTexts.h"
#include "platform/report/Printer.h"

namespace report {

ReportEngine::ReportEngine() : LayoutEngine(&measurer_, this) {}

ReportEngine::~ReportEngine() { closeBox(); }

void ReportEngine::setParent(QWidget* parent) { parent_ = parent; }

// Hidden and deleted now: a deleteLater waits for an event loop that a modal preview opened next
// never returns to, and the box would stay in front of it.
void ReportEngine::closeBox() {
    QProgressDialog* box = std::exchange(box_, nullptr);
    if (!box) return;
    box->hide();
    delete box;
}

int ReportEngine::start(const std::filesystem::path& project, std::string_view title) {
    closeBox();
    const int r = LayoutEngine::start(project, title);
    if (r == 0 && parent_) {
        box_ = new QProgressDialog(QString::fromStdString(std::string(title)), QString(), 0, 100, parent_);
        box_->setWindowModality(Qt::WindowModal);
        box_->setWindowTitle(QString::fromStdString(texts().progress));
        box_->setMinimumDuration(500);
        box_->setValue(0);
        boxTold_.invalidate();
    }
    return r;
}

void ReportEngine::printSetBoxText(std::string_view text, int percent) {
    LayoutEngine::printSetBoxText(text, percent);
    if (box_) {
        // A shown modal box repaints and runs the event loop at every new value: a print of many rows
        // tells it a few times a second, and always its last value.
        if (boxTold_.isValid() && !boxTold_.hasExpired(kBoxInterval) && boxPercent() < 100) return;
        boxTold_.start();
        // A print sets the same text for every row: a new label lays the box out again.
        const QString label = QString::fromUtf8(text.data(), static_cast<int>(text.size()));
        if (label != box_->labelText()) box_->setLabelText(label);
        box_->setValue(boxPercent());
    }
}

int ReportEngine::printEnd() {
    const int r = LayoutEngine::printEnd();
    closeBox();
    kept_.reset();
    // The preview window shows these pages next: kept, so that it need not read back the file just written.
    if (r == 0 && medium() == "PRV") {
        if (const auto stamp = os::fileStamp(previewFileOf(project()))) kept_ = KeptPreview{*stamp, pages()};
    }
    return r;
}

PdfOptions ReportEngine::pdfOptions() const {
    PdfOptions o;
    o.title = exportParameter("PDF", "PDF.Title");
    if (o.title.empty()) o.title = title();
    o.pdfaMode = exportParameter("PDF", "PDF.PDFAMode") == "3" ? 3 : 1;
    const std::string invoice = exportParameter("PDF", "PDF.ZUGFeRDXmlPath");
    const std::string files = exportParameter("PDF", "PDF.FileAttachments");
    if (!files.empty()) {
        const size_t bar = files.find('|');
        PdfAttachment a;
        a.file = os::toHostPath(files.substr(0, bar));
        a.description = bar == std::string::npos ? a.file.filename().string() : files.substr(bar + 1);
        a.invoice = !invoice.empty() && os::toHostPath(invoice) == a.file;
        o.attachments.push_back(a);
    }
    if (!invoice.empty() && (o.attachments.empty() || !o.attachments.front().invoice))
        o.attachments.push_back(PdfAttachment{os::toHostPath(invoice), "Rechnung", true});
    if (o.pdfaMode != 3) o.attachments.clear();
    return o;
}

int ReportEngine::writeMedium(const PageSet& pages, const std::string& medium, const std::filesystem::path& file,
                              std::string& error) {
    if (medium == "PRN") {
        const PrinterSettings s = readPrinterSettings(printerFileOf(printerDefaultsDir(), project()));
        return printPages(pages, s, static_cast<int>(printOption(opt::kCopies)), printOptionString(opt::kJobName).empty() ? title() : printOptionString(opt::kJobName), error)
                   ? 0 : kErrOutput;
    }
    if (file.empty()) { error = medium + ": no export file is set"; return kErrExportPath; }
    bool ok = false;
    if (medium == "PDF") ok = writePdf(pages, file, pdfOptions(), error);
    else if (medium == "RTF") ok = writeRtf(pages, file, exportParameter("RTF", "RTF.Flowing") == "1", error);
    else if (medium == "XLS") ok = writeXlsx(pages, file, error);
    else { error = medium + ": unknown medium"; return kErrMedium; }
    return ok ? 0 : kErrOutput;
}

int ReportEngine::write(const PageSet& pages, const std::string& medium, const LayoutEngine&, std::string& error) {
    return writeMedium(pages, medium, exportFile(), error);
}

int ReportEngine::optionsDialog(QWidget* parent, const std::string& title) {
    const std::filesystem::path file = printerFileOf(printerDefaultsDir(), project());
    PrinterSettings s = readPrinterSettings(file);
    QPrinter printer(QPrinter::HighResolution);
    if (!s.printer.empty()) printer.setPrinterName(QString::fromStdString(s.printer));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QString::fromStdString(title));
    if (dialog.exec() != QDialog::Accepted) return -1;
    s.printer = printer.printerName().toStdString();
    std::string err;
    return writePrinterSettings(file, s, err) ? 0 : fail(kErrOutput, err);
}

int ReportEngine::previewDisplay(const std::filesystem::path& previewFile, QWidget* parent) {
    PageSet pages;
    std::string err;
    const std::filesystem::path file = os::toHostPath(previewFile.string());
    // The file the last job wrote, not replaced or changed since: its pages.
    if (const auto now = os::fileStamp(file); kept_ && now && *now == kept_->stamp)
        pages = std::move(kept_->pages);
    else if (!readPreview(file, pages, err))
        return fail(kErrOutput, err);
    kept_.reset();
    PreviewWindow w(*this, std::move(pages), parent);
    w.exec();
    return 0;
}

}  // namespace report
