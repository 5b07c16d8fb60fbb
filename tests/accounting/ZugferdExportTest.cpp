// The e-invoice embedded in the PDF of a print: the job's export parameters with the switch on
// and off, and a page printed through the report engine carrying the document folder's
// Factur_<nr>.xml as PDF/A-3 under the standard's name "factur-x.xml".
#include "accounting/ZugferdExport.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include "TestEnv.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/core/RecordingEngine.h"

namespace {

namespace fs = std::filesystem;

ZugferdRechnung invoice() {
    ZugferdRechnung r;
    r.nummer = "RE-2024/017";
    r.typCode = "380";
    r.datum = "15.03.2024";
    r.waehrung = "CHF";
    r.verkaeufer = {};
    r.verkaeufer.name = "Muster Maler AG";
    r.verkaeufer.strasse = "Bahnhofstrasse 12";
    r.verkaeufer.plz = "8001";
    r.verkaeufer.ort = "Zürich";
    r.verkaeufer.mwstNummer = "CHE-123.456.789 MWST";
    r.kaeufer.name = "Anna Müller";
    r.kaeufer.strasse = "Seeweg 3";
    r.kaeufer.plz = "3000";
    r.kaeufer.ort = "Bern";
    r.iban = "CH44 3199 9123 0008 8901 2";
    r.positionen = {{"", "LOH1", "Malerarbeiten", 10, "HUR", 100.00, 1000.00, {"S", 8.1}}};
    r.mwst = {{{"S", 8.1}, 81.00, ""}};
    r.zahlbetrag = 1081.00;
    r.zahlbetragGegeben = true;
    return r;
}

std::string tool(const QString& program, const QStringList& args, int* code = nullptr) {
    if (QStandardPaths::findExecutable(program).isEmpty()) return "<missing>";
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000)) { p.kill(); p.waitForFinished(); return "<timeout>"; }
    if (code) *code = p.exitCode();
    return p.readAllStandardOutput().toStdString();
}

QString q(const fs::path& p) { return QString::fromStdString(p.string()); }

TEST(ZugferdExport, SwitchOffGivesPdfA1WithoutFile) {
    const fs::path dir = testenv::freshDir("zugoff");
    report::RecordingEngine e;
    EXPECT_TRUE(ZugferdExportSetzen(e, false, invoice(), dir).empty());
    EXPECT_EQ(e.printOptionString(2), "PDF");
    EXPECT_EQ(e.exportParameter("PDF", "PDF.PDFAMode"), "1");
    EXPECT_EQ(e.exportParameter("PDF", "PDF.Title"), "Rudud PDF");
    EXPECT_EQ(e.exportParameter("PDF", "PDF.FileAttachments"), "");
    EXPECT_FALSE(fs::exists(dir / "Factur_RE-2024_017.xml"));
}

TEST(ZugferdExport, MissingFolderGivesPdfA1) {
    report::RecordingEngine e;
    EXPECT_TRUE(ZugferdExportSetzen(e, true, invoice(), testenv::freshDir("zugmiss") / "nicht da").empty());
    EXPECT_EQ(e.exportParameter("PDF", "PDF.PDFAMode"), "1");
}

TEST(ZugferdExport, PrintedPdfCarriesTheInvoiceAsPdfA3) {
    if (QStandardPaths::findExecutable("pdfdetach").isEmpty() || QStandardPaths::findExecutable("qpdf").isEmpty())
        GTEST_SKIP() << "poppler-utils or qpdf missing";
    const fs::path dir = testenv::freshDir("zugpdf");
    const fs::path layout = dir / "EzQR.lst";
    fs::copy_file(fs::path(TESSARO_FIXTURES).parent_path().parent_path() / "resources" / "Listen" / "EzQR.lst", layout);
    report::ReportEngine e;
    e.defineVariable("iQR1Ob", "192", report::kTypeNumber);
    e.defineVariable("vQR_Z_Titel_Txt", "Zahlteil", report::kTypeText);
    ASSERT_EQ(e.start(layout, "Rechnung RE-2024/017"), 0) << e.lastError();
    const fs::path xml = ZugferdExportSetzen(e, true, invoice(), dir);
    ASSERT_EQ(xml, dir / "Factur_RE-2024_017.xml");
    ASSERT_EQ(e.setOptionString(report::opt::kExportFile, (dir / "invoice.pdf").string()), 0);
    while (e.print() == report::kPageFull) {}
    ASSERT_EQ(e.printEnd(), 0) << e.lastError();

    const std::string list = tool("pdfdetach", {"-list", q(dir / "invoice.pdf")});
    EXPECT_NE(list.find("factur-x.xml"), std::string::npos) << list;
    EXPECT_EQ(list.find("Factur_"), std::string::npos) << list;
    tool("pdfdetach", {"-save", "1", "-o", q(dir / "out.xml"), q(dir / "invoice.pdf")});
    EXPECT_EQ(testenv::readFile(dir / "out.xml"), testenv::readFile(xml));
    int code = -1;
    tool("qpdf", {"--check", q(dir / "invoice.pdf")}, &code);
    EXPECT_EQ(code, 0);
    // The catalog's metadata: PDF/A-3 with the invoice schema naming the file.
    const std::string qdf = tool("qpdf", {"--qdf", "--object-streams=disable", q(dir / "invoice.pdf"), "-"});
    EXPECT_NE(qdf.find("pdfaid:part>3<"), std::string::npos);
    EXPECT_NE(qdf.find("<fx:DocumentFileName>factur-x.xml</fx:DocumentFileName>"), std::string::npos);
    EXPECT_NE(qdf.find("<fx:ConformanceLevel>EN 16931</fx:ConformanceLevel>"), std::string::npos);
    EXPECT_NE(qdf.find("/AFRelationship /Alternative"), std::string::npos);
    EXPECT_NE(qdf.find("/AF ["), std::string::npos);
}

}  // namespace

#include "TenantSetup.h"
#include "accounting/ZugferdStammDb.h"

namespace {

TEST(ZugferdExport, OpenDocumentTakesItsStoredValuesIntoTheFile) {
    const testenv::TenantFolders t = testenv::setUpTenant();
    fs::create_directories(t.data / "Dokumente" / "Bau" / "RE1");
    ZugferdFall fall;
    fall.ZUG_KWF_BESTNR = "B-4711";
    ASSERT_TRUE(ZugferdFallSpeichern("Bau", "RE1", fall));
    report::RecordingEngine e;
    const fs::path xml = ZugferdExportSetzen(e, true, invoice(), "Bau", "RE1");
    EXPECT_EQ(xml, t.data / "Dokumente" / "Bau" / "RE1" / "Factur_RE-2024_017.xml");
    EXPECT_NE(testenv::readFile(xml).find("B-4711"), std::string::npos);
    EXPECT_EQ(e.exportParameter("PDF", "PDF.PDFAMode"), "3");
    // A name that would leave the documents folder writes nothing.
    report::RecordingEngine f;
    EXPECT_TRUE(ZugferdExportSetzen(f, true, invoice(), "..", "RE1").empty());
    EXPECT_EQ(f.exportParameter("PDF", "PDF.PDFAMode"), "1");
    testenv::tearDownTenant();
}

// The XMP names the profile that the XML declares as its guideline.
TEST(ZugferdExport, TheConformanceLevelFollowsTheDeclaredGuideline) {
    if (QStandardPaths::findExecutable("qpdf").isEmpty()) GTEST_SKIP() << "qpdf missing";
    const fs::path layout = fs::path(TESSARO_FIXTURES).parent_path().parent_path() / "resources" / "Listen" / "EzQR.lst";
    const struct {
        const char* guideline;
        const char* level;
    } cases[] = {
        {"", "EN 16931"},
        {"urn:cen.eu:en16931:2017", "EN 16931"},
        {"urn:cen.eu:en16931:2017#compliant#urn:factur-x.eu:1p0:basic", "BASIC"},
        {"urn:cen.eu:en16931:2017#conformant#urn:factur-x.eu:1p0:extended", "EXTENDED"},
        {"urn:cen.eu:en16931:2017#compliant#urn:xeinkauf.de:kosit:xrechnung_3.0", "XRECHNUNG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guideline);
        const fs::path dir = testenv::freshDir("zuglevel");
        fs::copy_file(layout, dir / "EzQR.lst");
        report::ReportEngine e;
        ASSERT_EQ(e.start(dir / "EzQR.lst", "Rechnung"), 0) << e.lastError();
        ZugferdRechnung r = invoice();
        r.guideline = c.guideline;
        ASSERT_FALSE(ZugferdExportSetzen(e, true, r, dir).empty());
        ASSERT_EQ(e.setOptionString(report::opt::kExportFile, (dir / "invoice.pdf").string()), 0);
        while (e.print() == report::kPageFull) {}
        ASSERT_EQ(e.printEnd(), 0) << e.lastError();
        const std::string qdf = tool("qpdf", {"--qdf", "--object-streams=disable", q(dir / "invoice.pdf"), "-"});
        EXPECT_NE(qdf.find(std::string("<fx:ConformanceLevel>") + c.level + "</fx:ConformanceLevel>"), std::string::npos);
    }
}

}  // namespace
