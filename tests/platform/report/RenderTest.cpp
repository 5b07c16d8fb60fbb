// The test layout rendered: PDF (checked with qpdf, pdftotext, zbarimg), PDF/A-3 with an
// attachment, RTF and XLSX exports, printing to a PDF printer and the preview window.
#include <gtest/gtest.h>

#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QLabel>
#include <QComboBox>

#include "EngineTestSupport.h"
#include "TestEnv.h"
#include "platform/excel/Workbook.h"
#include "platform/report/PagePainter.h"
#include "platform/report/PdfExport.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/Printer.h"
#include "platform/report/ReportEngine.h"

using namespace report;
using namespace reporttest;

namespace {

// The scanned text is compared with this string exactly, so its blank lines, the UTF-8 ü and the
// last newline all count. The amount in it is fixed and does not follow the printed rows, which
// add up to 1657.50 for 20 rows.
const std::string kQrPayload = "SPC\n0200\n1\nCH4431999123000889012\nS\nMuster AG\nBahnhofstrasse\n1\n8001\nZürich\nCH\n"
                               "\n\n\n\n\n\n\n1949.75\nCHF\n";

// A code of -1 means the program gave no result: it was not found, did not start or ran past the
// time limit. Tests can so tell an absent tool from one that ran and reported an error.
struct ToolRun {
    int code = -1;
    std::string out;
};

// Runs a tool and waits for it. Only standard output is returned, so messages a tool writes to
// standard error do not show up in out.
ToolRun run(const QString& program, const QStringList& args) {
    ToolRun r;
    if (QStandardPaths::findExecutable(program).isEmpty()) return r;
    QProcess p;
    p.start(program, args);
    // The limit is 60 seconds. After the kill a second wait lets the process end before QProcess
    // is destroyed, and the result stays at -1 with no output.
    if (!p.waitForFinished(60000)) { p.kill(); p.waitForFinished(); return r; }
    r.code = p.exitCode();
    r.out = p.readAllStandardOutput().toStdString();
    return r;
}

QString q(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

// Fills the test layout as a document print does and runs 20 rows to the medium.
int printInvoice(ReportEngine& e, const std::filesystem::path& project, const std::string& medium,
                 const std::filesystem::path& exportFile, int rows = 20) {
    // The picture goes beside the layout file before the job starts, since the engine is given no
    // path to it. Variables are also defined before start, while medium and export file are set
    // after it. The first of the checked steps to fail ends the job and its code is returned.
    const auto logo = project.parent_path() / "logo.png";
    QImage img(60, 30, QImage::Format_ARGB32);
    img.fill(QColor(30, 90, 160, 200));
    img.save(q(logo));
    e.defineVariable("vDokNr", "4711", kTypeText);
    e.defineVariable("vAdrA", "Muster AG\nBahnhofstrasse 1\n8001 Zürich", kTypeText);
    e.defineVariable("vQRCodeTxt", kQrPayload, kTypeQr);
    // Twelve digits without the check digit. With weights 1 and 3 they give 32 + 3 * 26 = 110, a
    // multiple of ten, so the check digit is 0 and the scanner must read 7612345678900.
    e.defineVariable("vEAN", "761234567890", kTypeEan13);
    e.defineVariable("vWasserzeichen", "KOPIE", kTypeText);
    // The ü is written as the RTF escape \'fc. The PDF test looks for the words with a real ü,
    // which shows that the escape was decoded and not printed as it stands.
    e.defineVariable("vRTFVortxtS1", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Wir danken f\\'fcr Ihren "
                     "Auftrag und stellen in Rechnung:\\par}", kTypeRtf);
    e.defineVariable("vRTFSchlusstxtFS", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Zahlbar innert "
                     "{\\b 30 Tagen} netto.\\par}", kTypeRtf);
    (void)logo;
    if (int r = e.start(project, "Rechnung 4711"); r != 0) return r;
    if (int r = e.printSetOptionString(opt::kMedium, medium); r != 0) return r;
    // Jobs for the preview pass an empty path and leave the export file option untouched.
    if (!exportFile.empty())
        if (int r = e.setOptionString(opt::kExportFile, exportFile.string()); r != 0) return r;
    std::vector<Row> list;
    // Rows 1, 8, 15 and so on are titles with amount 0, the others carry 97.5. With 20 rows there
    // are 3 titles and 17 amounts, 1657.50 in all; with 5 rows one title and 4 amounts, 390.
    for (int i = 1; i <= rows; ++i)
        list.push_back({std::to_string(i), i % 7 == 1 ? "Titel Malerarbeiten " + std::to_string(i) : "Wände streichen, zweimal, Raum " + std::to_string(i),
                        i % 7 == 1 ? 0 : 97.5, i % 7 == 1 ? 1 : 0});
    runRows(e, list);
    return e.printEnd();
}

// Gives a test its own copy of the layout, because logo, preview, printer settings and exports are
// written next to it. copy_file without options throws if the target exists, so the directory must
// not hold a Test.lst yet.
std::filesystem::path renderProjectCopy() {
    const auto dir = testenv::freshDir("render");
    std::filesystem::copy_file(testLayout(), dir / "Test.lst");
    return dir / "Test.lst";
}

}  // namespace

// Goes the whole way from the layout to a scanned page: the file's structure, its text, then both
// bar codes read from a picture of page one. The PDF is written to the samples directory and stays
// there after the test.
TEST(ReportRender, TestLayoutToPdfChecksDecodesAndIsLeftAsSample) {
    ReportEngine e;
    const auto project = renderProjectCopy();
    const std::filesystem::path samples = REPORT_SAMPLES_DIR;
    std::filesystem::create_directories(samples);
    const auto pdf = samples / "engine.pdf";
    ASSERT_EQ(printInvoice(e, project, "PDF", pdf), 0) << e.lastError();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    // The name used during writing is the full file name plus a suffix, engine.pdf.part.pdf, and
    // must be gone once the export has succeeded.
    EXPECT_FALSE(std::filesystem::exists(pdf.string() + ".part.pdf"));

    // qpdf ends with 0 only when it finds neither errors nor warnings, so a mere warning fails the
    // test as well.
    const ToolRun check = run("qpdf", {"--check", q(pdf)});
    ASSERT_NE(check.code, -1) << "qpdf missing";
    EXPECT_EQ(check.code, 0) << check.out;

    // The dash sends the text to standard output, where run picks it up; -layout keeps the words
    // of a table line on one line, so phrases can be searched as a whole.
    const ToolRun text = run("pdftotext", {"-layout", q(pdf), "-"});
    ASSERT_EQ(text.code, 0);
    // 1'657.50 is the sum of the 17 amounts of 97.5, with the apostrophe as thousands separator.
    // The page texts also pin the length to three pages, so a change of row heights in the layout
    // can fail here.
    for (const char* t : {"Rechnung 4711", "Muster AG", "8001 Zürich", "Übertrag", "Seite 1 von 3", "Seite 3 von 3",
                          "Wände streichen, zweimal, Raum 2", "1'657.50", "Zahlbar innert", "Wir danken für Ihren"})
        EXPECT_NE(text.out.find(t), std::string::npos) << t << "\n" << text.out;

    // pdftoppm adds the page number to the name itself. With one page written to a directory of
    // its own, the loop below finds the picture without having to know that name.
    const auto dir = testenv::freshDir("png");
    ASSERT_EQ(run("pdftoppm", {"-r", "300", "-png", "-f", "1", "-l", "1", q(pdf), q(dir / "page")}).code, 0);
    std::filesystem::path png;
    for (const auto& f : std::filesystem::directory_iterator(dir)) png = f.path();
    // The page carries two kinds of code. All kinds are switched off first and one is switched on,
    // so the output holds just the wanted code. The binary setting keeps the bytes as they are in
    // the code, which the ü needs.
    const ToolRun qr = run("zbarimg", {"--nodbus", "-q", "--raw", "-Sdisable", "-Sqrcode.enable", "-Sbinary", q(png)});
    ASSERT_NE(qr.code, -1) << "zbarimg missing";
    EXPECT_EQ(qr.out, kQrPayload);
    const ToolRun ean = run("zbarimg", {"--nodbus", "-q", "--raw", "-Sdisable", "-Sean13.enable", q(png)});
    EXPECT_EQ(ean.out, "7612345678900\n");   // zint added the check digit
}

// Export parameters are set before the job starts. The same XML is named twice: once as an
// attachment, with its description after the bar, and once as the e-invoice, which brings in the
// metadata checked at the end.
TEST(ReportRender, PdfA3HoldsTheAttachmentByteEqual) {
    ReportEngine e;
    const auto project = renderProjectCopy();
    const auto xml = project.parent_path() / "factur-x.xml";
    const std::string invoice = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rsm:CrossIndustryInvoice>Zürich 1949.75"
                                "</rsm:CrossIndustryInvoice>\n";
    testenv::writeFile(xml, invoice);
    e.setExportParameter("PDF", "PDF.Title", "PDF Export");
    e.setExportParameter("PDF", "PDF.FileAttachments", xml.string() + "|Xml Rechnung");
    e.setExportParameter("PDF", "PDF.PDFAMode", "3");
    e.setExportParameter("PDF", "PDF.ZUGFeRDXmlPath", xml.string());
    const auto pdf = project.parent_path() / "Rechnung.pdf";
    ASSERT_EQ(printInvoice(e, project, "PDF", pdf, 3), 0) << e.lastError();
    EXPECT_EQ(run("qpdf", {"--check", q(pdf)}).code, 0);
    const ToolRun list = run("pdfdetach", {"-list", q(pdf)});
    EXPECT_NE(list.out.find("factur-x.xml"), std::string::npos) << list.out;
    const auto saved = project.parent_path() / "detached.xml";
    // pdfdetach counts attachments from 1. The saved copy is compared with the string and not only
    // listed, so a changed line end or encoding would be noticed.
    ASSERT_EQ(run("pdfdetach", {"-save", "1", "-o", q(saved), q(pdf)}).code, 0);
    EXPECT_EQ(testenv::readFile(saved), invoice);
    // The searches below need plain text. qpdf's QDF form unpacks the streams, and without object
    // streams the dictionaries stand in the file as readable text; in the exported file itself
    // they may be compressed.
    const auto qdf = project.parent_path() / "qdf.pdf";
    ASSERT_EQ(run("qpdf", {"--qdf", "--object-streams=disable", q(pdf), q(qdf)}).code, 0);
    const std::string raw = testenv::readFile(qdf);
    EXPECT_NE(raw.find("<pdfaid:part>3</pdfaid:part>"), std::string::npos);
    // The metadata must name one PDF/A part only. A second entry for part 1 beside part 3 would
    // contradict it.
    EXPECT_EQ(raw.find("<pdfaid:part>1</pdfaid:part>"), std::string::npos);
    EXPECT_NE(raw.find("/AFRelationship /Alternative"), std::string::npos);
    EXPECT_NE(raw.find("/AF ["), std::string::npos);
    EXPECT_NE(raw.find("/OutputIntents"), std::string::npos);
    EXPECT_NE(raw.find("<fx:DocumentFileName>factur-x.xml</fx:DocumentFileName>"), std::string::npos);
    EXPECT_NE(raw.find("%PDF-1.7"), std::string::npos);
    // Nothing of the writing is left beside the file.
    for (const auto& f : std::filesystem::directory_iterator(project.parent_path()))
        if (f.path().extension() == ".pdf") {
            EXPECT_TRUE(f.path() == pdf || f.path() == qdf) << f.path();
        }
}

// The job must return an error from one of its steps, name the absent file in the message and
// leave no PDF under any name, neither the final one nor one used during writing. Other files,
// such as the logo, may stay.
TEST(ReportRender, MissingAttachmentFailsAndLeavesNoFile) {
    ReportEngine e;
    const auto project = renderProjectCopy();
    e.setExportParameter("PDF", "PDF.PDFAMode", "3");
    e.setExportParameter("PDF", "PDF.FileAttachments", (project.parent_path() / "fehlt.xml").string() + "|x");
    const auto pdf = project.parent_path() / "Rechnung.pdf";
    EXPECT_NE(printInvoice(e, project, "PDF", pdf, 1), 0);
    EXPECT_NE(e.lastError().find("fehlt.xml"), std::string::npos) << e.lastError();
    for (const auto& f : std::filesystem::directory_iterator(project.parent_path()))
        EXPECT_EQ(f.path().extension() == ".pdf", false) << f.path();
}

TEST(ReportRender, RtfAndXlsxExportsReadBack) {
    const auto project = renderProjectCopy();
    const auto rtf = project.parent_path() / "Rechnung.RTF";
    const auto xls = project.parent_path() / "Rechnung.XLS";
    {
        // Each export has an engine of its own, destroyed before the files are read, so no options
        // or variables carry over from one format to the other.
        ReportEngine e;
        ASSERT_EQ(printInvoice(e, project, "RTF", rtf, 5), 0) << e.lastError();
    }
    {
        ReportEngine e;
        ASSERT_EQ(printInvoice(e, project, "XLS", xls, 5), 0) << e.lastError();
    }
    const std::string r = testenv::readFile(rtf);
    // rfind with start position 0 can match only at the very beginning, so this asks whether the
    // text starts with the RTF mark.
    EXPECT_EQ(r.rfind("{\\rtf1", 0), 0u);
    EXPECT_NE(r.find("\\posx"), std::string::npos);
    // RTF writes ä as its decimal code point, 228, followed by a question mark for readers that do
    // not know Unicode.
    EXPECT_NE(r.find("W\\u228?nde streichen"), std::string::npos);
    excel::Workbook book;
    std::string err;
    ASSERT_TRUE(excel::readWorkbook(xls, book, err)) << err;
    const excel::Sheet& s = book.sheets.at(0);
    // The whole sheet is searched, because the test does not fix the cell in which a text lands.
    // The amount must be a number cell: a text cell reading 390 would not count. The exact
    // comparison is sound, as 97.5 and 390 have exact binary forms.
    bool title = false, amount = false;
    for (size_t row = 0; row < s.rows.size(); ++row)
        for (size_t c = 0; c < s.rows[row].size(); ++c) {
            title = title || s.text(row, c) == "Rechnung 4711";
            amount = amount || (s.at(row, c).kind == excel::Cell::Kind::Number && s.at(row, c).number == 390);
        }
    EXPECT_TRUE(title);
    EXPECT_TRUE(amount);   // the total of four rows as a number
    // From here on the test depends on an installed program. The skip leaves the test at once, but
    // the checks above have already run and a failure among them still counts.
    if (QStandardPaths::findExecutable("soffice").isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
    const auto out = testenv::freshDir("soffice");
    std::vector<std::filesystem::path> files{xls};
    // Writer is a package of its own; without it LibreOffice cannot load RTF.
    const bool writer = std::filesystem::exists("/usr/lib/libreoffice/program/libswlo.so");
    if (writer) files.push_back(rtf);
    QStringList args{"--headless", "--convert-to", "pdf", "--outdir", q(out)};
    for (size_t i = 0; i < files.size(); ++i) {
        // Both are named "Rechnung": give each its own name so that both PDFs stay.
        const auto named = out.parent_path() / ("export" + std::to_string(i) + files[i].extension().string());
        // The copies go to the parent of the fresh directory, where those of an earlier run may
        // still lie, hence the overwriting. The workbook becomes export0 and the RTF export1.
        std::filesystem::copy_file(files[i], named, std::filesystem::copy_options::overwrite_existing);
        files[i] = named;
        args << q(named);
    }
    // The exit code is not looked at; what counts is that a PDF with the stem of each input exists
    // afterwards.
    run("soffice", args);
    for (const auto& f : files) EXPECT_TRUE(std::filesystem::exists(out / (f.stem().string() + ".pdf"))) << f;
    // Comes last so that the workbook's conversion is checked even where the RTF file could not be
    // included.
    if (!writer) GTEST_SKIP() << "LibreOffice Writer is not installed: the RTF export was not opened";
}

TEST(ReportPrinter, PrintsToAPdfPrinterAndKeepsThePrinterPerProject) {
    ReportEngine e;
    const auto project = renderProjectCopy();
    // The preview medium needs no export file. The job leaves its finished pages in the engine,
    // and these are then painted on the printer.
    ASSERT_EQ(printInvoice(e, project, "PRV", {}, 2), 0) << e.lastError();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const auto out = project.parent_path() / "printed.pdf";
    printer.setOutputFileName(q(out));
    std::string err;
    ASSERT_TRUE(printOn(printer, e.pages(), 2, "", err)) << err;
    EXPECT_EQ(printer.copyCount(), 2);
    const ToolRun text = run("pdftotext", {q(out), "-"});
    EXPECT_NE(text.out.find("Rechnung 4711"), std::string::npos);

    // The settings file takes the layout's name with another extension, so Test.lst leads to
    // Test.printer and each layout in a directory keeps its own printer and tray.
    const auto file = printerFileOf(project.parent_path(), project);
    EXPECT_EQ(file.filename(), "Test.printer");
    ASSERT_TRUE(writePrinterSettings(file, {"Buero-Laser", "Tray2"}, err));
    const PrinterSettings back = readPrinterSettings(file);
    EXPECT_EQ(back.printer, "Buero-Laser");
    EXPECT_EQ(back.copyTray, "Tray2");
    // A printer name the system does not know must end in an error that names it, rather than in
    // output on some other printer.
    EXPECT_FALSE(printPages(e.pages(), {"Gibt-es-nicht", ""}, 1, "x", err));
    EXPECT_NE(err.find("Gibt-es-nicht"), std::string::npos);
}

// Follows a user through the preview: the pages are read back from the preview file, turned with
// the buttons and exported from the window, while the callback plays the part of the program
// around it.
TEST(ReportPreviewWindow, PagesZoomAndExportFromThePreview) {
    ReportEngine e;
    const auto project = renderProjectCopy();
    e.setOption(opt::kPreviewZoom, 75);
    e.setOptionString(opt::kOfferedMedia, "PDF;PRN;RTF;XLS;");
    const auto xml = project.parent_path() / "zugferd.xml";
    testenv::writeFile(xml, "<x/>");
    std::vector<int> buttons;
    // The export settings are made only when the export button is reported. The export checked
    // below must therefore call back first and read its settings afterwards; settings read earlier
    // would give a PDF without the attachment. Other notifications are answered with 0 and change
    // nothing.
    e.setCallback([&](const Notification& n) {
        if (n.kind != Notification::Kind::PreviewButton) return 0;
        buttons.push_back(n.button);
        if (n.button == kButtonExport) {
            e.printSetOptionString(opt::kMedium, "PDF");
            e.setExportParameter("PDF", "PDF.PDFAMode", "3");
            e.setExportParameter("PDF", "PDF.FileAttachments", xml.string() + "|Die ist die Rechnung");
            e.setExportParameter("PDF", "PDF.ZUGFeRDXmlPath", xml.string());
        }
        return 0;
    });
    ASSERT_EQ(printInvoice(e, project, "PRV", {}, 20), 0) << e.lastError();
    const auto preview = previewFileOf(project);
    ASSERT_TRUE(std::filesystem::exists(preview));
    PageSet pages;
    std::string err;
    ASSERT_TRUE(readPreview(preview, pages, err));
    PreviewWindow w(e, pages);
    w.show();
    auto* label = w.findChild<QLabel*>("pageLabel");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "1 / 3");
    EXPECT_EQ(w.zoom(), 75);
    QTest::mouseClick(w.findChild<QToolButton*>("next"), Qt::LeftButton);
    EXPECT_EQ(label->text(), "2 / 3");
    QTest::mouseClick(w.findChild<QToolButton*>("next"), Qt::LeftButton);
    // The third click comes on the last page and must leave it there: 1, 2, 3, 3.
    QTest::mouseClick(w.findChild<QToolButton*>("next"), Qt::LeftButton);
    EXPECT_EQ(label->text(), "3 / 3");
    ASSERT_TRUE(w.findChild<QToolButton*>("exportPDF"));
    ASSERT_TRUE(w.findChild<QToolButton*>("exportXLS"));
    const auto pdf = project.parent_path() / "aus-vorschau.pdf";
    ASSERT_TRUE(w.exportTo("PDF", pdf)) << w.lastError();
    // Exactly one button was reported: turning pages sends no button notification, and the export
    // sends its own once.
    EXPECT_EQ(buttons, std::vector<int>{kButtonExport});
    // The e-invoice goes in under the standard's name, whatever its file is called.
    EXPECT_NE(run("pdfdetach", {"-list", q(pdf)}).out.find("factur-x.xml"), std::string::npos);
    // Page numbers passed to the window start at 0, those in the label at 1. Going back to the
    // first page gives the sample picture the same content on each run.
    w.showPage(0);
    const std::filesystem::path samples = REPORT_SAMPLES_DIR;
    std::filesystem::create_directories(samples);
    w.grab().save(q(samples / "preview.png"));
    deletePreviewFiles(project.filename().string(), project.parent_path());
    EXPECT_FALSE(std::filesystem::exists(preview));
}

namespace {
// The page count the preview window of previewDisplay shows, read as it opens; the window is closed.
std::string shownPageLabel(ReportEngine& e, const std::filesystem::path& preview) {
    std::string label;
    // previewDisplay blocks until its window is closed, so the timer must be set before the call
    // and fires inside the window's own event loop. Capturing by reference is sound because label
    // outlives that call.
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        // The text is copied before the click, as closing may destroy the window and its label. If
        // no modal window is up, label stays empty and the caller's comparison fails.
        if (auto* l = w->findChild<QLabel*>("pageLabel")) label = l->text().toStdString();
        QTest::mouseClick(w->findChild<QToolButton*>("close"), Qt::LeftButton);
    });
    EXPECT_EQ(e.previewDisplay(preview, nullptr), 0) << e.lastError();
    return label;
}
}  // namespace

TEST(ReportPreviewWindow, ShowsTheJobsPagesAndAPreviewFileChangedSinceAsItIsNow) {
    ReportEngine e;
    const auto project = renderProjectCopy();
    const auto preview = previewFileOf(project);
    ASSERT_EQ(printInvoice(e, project, "PRV", {}, 20), 0) << e.lastError();
    EXPECT_EQ(shownPageLabel(e, preview), "1 / 3");
    EXPECT_EQ(shownPageLabel(e, preview), "1 / 3");  // read from the file this time
    ASSERT_EQ(printInvoice(e, project, "PRV", {}, 20), 0) << e.lastError();
    PageSet one;
    std::string err;
    ASSERT_TRUE(readPreview(preview, one, err)) << err;
    // The file is cut to one page while the engine still holds the three pages of its job. A label
    // of 1 / 1 proves that the changed file was shown and not the pages in memory.
    one.pages.resize(1);
    ASSERT_TRUE(writePreview(preview, one, err)) << err;
    EXPECT_EQ(shownPageLabel(e, preview), "1 / 1");
}

// Drives the engine step by step instead of through printInvoice, with a layout of its own and 60
// lines over four pages.
TEST(ReportRender, DocumentLayoutPrintsAnOffer) {
    const auto dir = testenv::freshDir("devis");
    const auto project = dir / "Devis.lst";
    // A document layout of the engine's own tests: the program's Devis layouts follow the print data.
    std::filesystem::copy_file(std::filesystem::path(REPORT_TEST_DIR) / "DocumentSample.lst", project);
    ReportEngine e;
    for (const auto& [n, v] : std::vector<std::pair<const char*, const char*>>{
             {"vTitelS1", "Offerte"}, {"vTitelS2", "Offerte"}, {"vDokuNr", "2024/17"}, {"vTSeite", "Seite"},
             {"vAdrA", "Muster AG\nBahnhofstrasse 1\n8001 Zürich"}, {"vDatumS1", "Zürich, 17.12.2026"},
             {"vTfAbsender", "Maler Beispiel GmbH, Seestrasse 5, 8700 Küsnacht"}, {"vMWSt", "MWST CHE-123.456.789"},
             {"TiPosNr", "Pos."}, {"TiBez", "Bezeichnung"}, {"TiEh", "Eh"}, {"TiMenge", "Menge"}, {"TiPreis", "Preis"},
             {"TiTotal", "Total CHF"}, {"UebertragTxt", "Übertrag"}})
        e.defineVariable(n, v, kTypeText);
    e.defineVariable("bVortxtPrinten", "true", kTypeBool);
    e.defineVariable("vQRCodeTxt", kQrPayload, kTypeQr);
    e.defineVariable("vRTFVortxtS1", "{\\rtf1\\ansi Sehr geehrte Damen und Herren\\par\\par Wir offerieren Ihnen:\\par}", kTypeRtf);
    e.defineVariable("vRTFSchlusstxtFS", "{\\rtf1\\ansi Freundliche Gr\\'fcsse\\par}", kTypeRtf);
    ASSERT_EQ(e.start(project, "Offerte"), 0) << e.lastError();
    const std::filesystem::path samples = REPORT_SAMPLES_DIR;
    std::filesystem::create_directories(samples);
    const auto pdf = samples / "devis.pdf";
    e.printSetOptionString(opt::kMedium, "PDF");
    ASSERT_EQ(e.setOptionString(opt::kExportFile, pdf.string()), 0);
    // A result of kPageFull means that there is more to print and the call has to be repeated. The
    // page must be open before the first line is sent.
    while (e.print() == kPageFull) {}
    for (int i = 1; i <= 60; ++i) {
        const bool title = i % 20 == 1;
        e.defineField("PosNr", title ? std::to_string(i / 20 + 1) : std::to_string(i / 20 + 1) + "." + std::to_string(i % 20), kTypeText);
        e.defineField("Bezeichnung", title ? "Malerarbeiten Geschoss " + std::to_string(i / 20 + 1) : "Wände und Decken streichen, Dispersion matt, zweimal, inkl. Abdecken", kTypeRtf);
        e.defineField("Eh", title ? "" : "m2", kTypeText);
        e.defineField("Menge", title ? "" : "12.50", kTypeText);
        e.defineField("Preis", title ? "" : "18.40", kTypeText);
        e.defineField("Total", title ? "" : "230.00", kTypeText);
        // The amount goes in twice: as finished text for the column and as a number for adding up.
        // Titles pass 0 here, so they leave the sums unchanged.
        e.defineField("dTotZeile", title ? "0" : "230", kTypeNumber);
        // When a line does not fit, the loop below opens the next page and sends the same line
        // again. The fields stay defined meanwhile, so they need not be set a second time.
        e.defineField("iSteuerung", title ? "2" : "0", kTypeNumber);
        while (e.printFields() == kPageFull) e.print();
    }
    while (e.printFieldsEnd() == kPageFull) {}
    ASSERT_EQ(e.printEnd(), 0) << e.lastError();
    const ToolRun text = run("pdftotext", {"-layout", q(pdf), "-"});
    for (const char* t : {"Offerte 2024/17", "Übertrag", "2'990.00", "8'740.00", "Freundliche Grüsse", "Seite 1 / 4"})
        EXPECT_NE(text.out.find(t), std::string::npos) << t << "\n" << text.out;
    // The QR code with the Swiss cross over its middle still reads.
    const auto png = testenv::freshDir("devis-png");
    // Only page 4, the last, is turned into a picture, since the payment code is expected there.
    // If the offer grows or shrinks by a page, this number has to change with it.
    ASSERT_EQ(run("pdftoppm", {"-r", "300", "-png", "-f", "4", "-l", "4", q(pdf), q(png / "page")}).code, 0);
    std::filesystem::path file;
    for (const auto& f : std::filesystem::directory_iterator(png)) file = f.path();
    EXPECT_EQ(run("zbarimg", {"--nodbus", "-q", "--raw", "-Sdisable", "-Sqrcode.enable", "-Sbinary", q(file)}).out, kQrPayload);
}
