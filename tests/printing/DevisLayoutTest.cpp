// Our offer and invoice layouts on the report engine, with the names the document print data
// declares: letterhead, the four address blocks, title, place and date, positions with titles and
// subtotals over several pages with the carry-over, the totals cascade, closing text and footer.
#include "TestEnv.h"

#include "platform/os/NumberText.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/core/Layout.h"
#include "printing/DokDruckExport.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include <cstdio>

using namespace report;

namespace {

std::filesystem::path listen() { return testenv::fixture("../../resources/Listen"); }

// The text goes in as it stands, so callers can pass control words such as \b or \line; a literal
// brace or backslash would have to be escaped by them. The size \fs20 counts half points, so it is
// 10 point.
std::string rtf(const std::string& text) { return "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 " + text + "\\par}"; }

// A position row as the print data declare it: iSteuerung 0, a subtotal (888) in bold with
// the rule above.
void row(Engine& e, const std::string& nr, const std::string& text, const std::string& eh, const std::string& menge,
         const std::string& preis, double total, int control) {
    // Never the host's locale: "12.50" under de_DE too.
    const std::string t = os::numberText(total, 'f', 2);
    // All fields have to be declared before the loop at the end: when printFields() reports a full
    // page, print() moves on and the same line is offered again with these values.
    e.defineField("PosNr", nr, kTypeText);
    e.defineField("Bezeichnung", rtf(text), kTypeRtf);
    e.defineField("Eh", eh, kTypeText);
    e.defineField("Menge", menge, kTypeText);
    e.defineField("Preis", preis, kTypeText);
    // A title passes 0 and a control other than 0, so its total stays blank. A position with total
    // 0 would still show 0.00, and a subtotal shows its sum.
    e.defineField("Total", total == 0 && control != 0 ? std::string() : t, kTypeText);
    // Only positions carry their amount here. Titles and subtotals give 0, so adding up this field
    // counts the 675.00 of room 1 once, not a second time with its subtotal.
    e.defineField("dTotZeile", control == 0 ? t : "0", kTypeNumber);
    // The control argument only chooses the formatting in this function and is not passed on;
    // totals() does declare its own.
    e.defineField("iSteuerung", "0", kTypeNumber);
    e.defineField("bPreisfett", control == 888 ? "true" : "false", kTypeBool);
    e.defineField("bUeberstrich", control == 888 ? "true" : "false", kTypeBool);
    e.defineField("bPrintPic", "false", kTypeBool);
    while (e.printFields() == kPageFull) e.print();
}

// running: the running total the print data carries on every line; the end total shows it.
void totals(Engine& e, int control, const std::string& txt, const std::string& rate, const std::string& basis,
            const std::string& total, const std::string& running = "0") {
    e.defineField("AbzTxt", txt, kTypeText);
    e.defineField("AbzRabauf", rate, kTypeText);
    e.defineField("AbzWert1", basis, kTypeText);
    e.defineField("AbzWert2", "", kTypeText);
    e.defineField("AbzTotal", total, kTypeText);
    // The amounts of the cascade go into AbzTotal and dLaufendesTotal; this field stays 0 so that
    // they are not taken for positions.
    e.defineField("dTotZeile", "0", kTypeNumber);
    e.defineField("dLaufendesTotal", running, kTypeNumber);
    e.defineField("iSteuerung", std::to_string(control), kTypeNumber);
    while (e.printFields() == kPageFull) e.print();
}

// Prints one whole document and returns 0 or the first error code from start, the options or the
// end. The order matters: variables and callback first, then start, the output options, the first
// page, the table lines, and the end of the table before the end of the print.
int printDocument(ReportEngine& e, const std::filesystem::path& project, const std::string& title,
                  const std::filesystem::path& pdf) {
    e.defineVariableStart();
    e.defineFieldStart();
    e.defineVariable("iAnzCopies", "1", kTypeNumber);
    e.defineVariable("vRTFKopfS1", rtf("{\\b Maler Muster GmbH}\\line Farbweg 3, 3000 Bern\\line Tel. 031 123 45 67"), kTypeRtf);
    e.defineVariable("bKopfS1Ein", "true", kTypeBool);
    e.defineVariable("vTfAbsender", "Maler Muster GmbH, Farbweg 3, 3000 Bern", kTypeText);
    e.defineVariable("vAdrA", "Herr\nAnna Meier\nSeestrasse 12\n8002 Zürich", kTypeText);
    e.defineVariable("vAdrB", "Lieferadresse:\nBaustelle Seeblick\n8002 Zürich", kTypeText);
    e.defineVariable("bAdrAS1Ein", "true", kTypeBool);
    e.defineVariable("bAdrBS1Ein", "true", kTypeBool);
    e.defineVariable("vAdrC", "Kopie an: Verwaltung Immo AG, 8001 Zürich", kTypeText);
    e.defineVariable("vAdrD", "Sachbearbeiter: P. Muster", kTypeText);
    e.defineVariable("bAdrCS1Ein", "true", kTypeBool);
    e.defineVariable("bAdrDS1Ein", "true", kTypeBool);
    e.defineVariable("vOrtDatS1", "Bern, 16.12.2025", kTypeText);
    e.defineVariable("bMwstS1Ein", "true", kTypeBool);
    e.defineVariable("bOrtDatS1Ein", "true", kTypeBool);
    e.defineVariable("vMwstS1", "MWST-Nr. CHE-123.456.789 MWST", kTypeText);
    e.defineVariable("vTitelS1", title, kTypeText);
    e.defineVariable("vTitelS2", std::string(title) + "  2025-017", kTypeText);
    e.defineVariable("vDokuNr", "2025-017", kTypeText);
    e.defineVariable("vTitelErgS1", "Malerarbeiten Wohnung Seeblick", kTypeText);
    e.defineVariable("vDatumZ2", "16.12.2025", kTypeText);
    e.defineVariable("bVortxtPrinten", "true", kTypeBool);
    e.defineVariable("bSchlusstxtPrinten", "true", kTypeBool);
    e.defineVariable("bFusszeileEin2", "true", kTypeBool);
    // The places the print data declares before the print's callback reports the drawn ones.
    e.defineVariable("iTrickUnten", "110", kTypeNumber);
    e.defineVariable("iTrickUnten2", "115", kTypeNumber);
    e.defineVariable("iAbstTabVortxt", "5", kTypeNumber);
    e.defineVariable("bPosiaufneueSeite", "0", kTypeBool);
    e.defineVariable("iVortxtBreite", "171", kTypeNumber);
    e.defineVariable("vRTFVortxtS1", rtf("Sehr geehrte Frau Meier, wir danken für Ihren Auftrag."), kTypeRtf);
    e.defineVariable("vTSeite", "Seite", kTypeText);
    e.defineVariable("bFusszeileEin", "true", kTypeBool);
    e.defineVariable("vRTFFusszeile", rtf("Maler Muster GmbH | Bank: Berner Bank, IBAN CH44 3199 9123 0008 8901 2"), kTypeRtf);
    e.defineVariable("UebertragTxt", "Übertrag", kTypeText);
    for (const auto& [n, v] : std::initializer_list<std::pair<const char*, const char*>>{
             {"TiPosNr", "Pos."}, {"TiBez", "Bezeichnung"}, {"TiEh", "Einh."}, {"TiMenge", "Menge"}, {"TiPreis", "Preis"}, {"TiTotal", "Total"}})
        e.defineVariable(n, v, kTypeText);
    e.defineVariable("vRTFSchlusstxtFS",
                     rtf("Zahlbar innert 30 Tagen netto.\\par Freundliche Grüsse\\par Maler Muster GmbH"), kTypeRtf);
    // The callback object is a local of this function and the lambda holds only a reference to it,
    // while the engine belongs to the caller.
    Devis_DefineExport callback(e, {}, {});
    e.setCallback([&callback](const Notification& n) { return callback(n); });
    if (int r = e.start(project, title); r != 0) return r;
    // Medium and file are set on the started job, before the first print() produces a page.
    if (int r = e.printSetOptionString(opt::kMedium, "PDF"); r != 0) return r;
    if (int r = e.setOptionString(opt::kExportFile, pdf.string()); r != 0) return r;
    // Repeats while the page is reported full, so the table lines begin only once there is room
    // for them.
    while (e.print() == kPageFull) {
    }
    double sum = 0;
    for (int t = 1; t <= 3; ++t) {
        double room = 0;
        row(e, std::to_string(t), "Raum " + std::to_string(t) + ": Wände und Decke", "", "", "", 0, 2);
        for (int i = 1; i <= 9; ++i) {
            // The quantity is i + t at 12.50 each, so the rooms come to 675.00, 787.50 and 900.00,
            // together 2362.50. Multiples of 12.5 are exact in a double, so no rounding creeps
            // into the sums.
            const double total = 12.5 * (i + t);
            sum += total;
            room += total;
            row(e, std::to_string(t) + "." + std::to_string(i), "Wand grundieren und zweimal streichen, Position " + std::to_string(i),
                "m2", std::to_string(i + t), "12.50", total, 0);
        }
        row(e, "", "Zwischentotal Raum " + std::to_string(t), "", "", "", room, 888);
    }
    const std::string s = os::numberText(sum, 'f', 2);
    // Only these two fields are declared for the line of the overall total; the others were last
    // set by the subtotal of room 3, with dTotZeile at 0.
    e.defineField("Menge", "Total SFr", kTypeText);
    e.defineField("iSteuerung", "6", kTypeNumber);
    while (e.printFields() == kPageFull) e.print();
    totals(e, 11, "Rabatt", "", "", "");
    // Amounts that add up: 4 % of 2'362.50, then 8.1 % VAT on what remains.
    totals(e, 13, "Kundenrabatt", "4.00 %", s, "-94.50");
    // The discount goes in as the line's total and what remains as the running total: 2362.50 -
    // 94.50 = 2268. The running totals are plain numbers here, and the test looks for 2'268.00 and
    // 2'451.71, so the grouping has to come from the print.
    totals(e, 14, "Total nach Rabatt", "", "", "-94.50", "2268");
    totals(e, 12, "MWST A)", "8.10 % MWST", "2'268.00", "183.71");
    totals(e, 15, "Endtotal SFr", "", "", "0.00", "2451.71");
    // Takes the page on which the cascade ended. It has to be declared before the loop below,
    // which may still go on to further pages.
    e.defineVariable("iWasserSeitenZaehler", std::to_string(e.currentPage()), kTypeNumber);
    // Unlike the table lines, the end of the table is simply called again while the page is full,
    // with no print() in between.
    while (e.printFieldsEnd() == kPageFull) {
    }
    const int r = e.printEnd();
    // Detached only after printEnd(), which may still notify it, and before the object it refers
    // to goes out of scope. The result is kept in r meanwhile.
    e.setCallback(nullptr);
    return r;
}

// The -layout switch keeps label and amount of a line side by side, which the search in order
// depends on; the final dash sends the text to standard output.
std::string text(const std::filesystem::path& pdf) {
    QProcess p;
    p.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
    p.waitForFinished(60000);
    return p.readAllStandardOutput().toStdString();
}

TEST(DevisLayout, BothLayoutsRead) {
    for (const char* name : {"Devis.lst", "Devis_Quer.lst"}) {
        Layout l;
        std::string error;
        EXPECT_TRUE(loadLayout(listen() / name, l, error)) << error;
        EXPECT_TRUE(l.table.has_value()) << name;
    }
}

TEST(DevisLayout, OfferAndInvoiceOverSeveralPagesWithTheTotalsCascade) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext missing";
    // Layout fixtures fed by the test, not a document's print: they stay out of build/samples,
    // where the prints of real documents are.
    const std::filesystem::path samples = testenv::freshDir("devis-layout");
    for (const auto& [layout, title, file] : {std::tuple{"Devis.lst", "Offerte", "devis-offer.pdf"},
                                              std::tuple{"Devis_Quer.lst", "Rechnung", "devis-landscape-invoice.pdf"}}) {
        SCOPED_TRACE(layout);
        const auto dir = testenv::freshDir("devis");
        // The engine gets a copy in a fresh folder, so whatever it writes beside the project stays
        // out of the resources.
        std::filesystem::copy_file(listen() / layout, dir / layout);
        ReportEngine e;
        const auto pdf = samples / file;
        ASSERT_EQ(printDocument(e, dir / layout, title, pdf), 0) << e.lastError();
        const std::string t = text(pdf);
        size_t at = 0;
        // The texts are listed in the order they must appear. 2'268.00 stands before MWST A), so
        // it has to be found on the line of the total after discount; the same figure as the VAT
        // basis comes too late to count.
        for (const char* expected : {"Maler Muster GmbH", "Anna Meier", "Bern, 16.12.2025", "2025-017", "wir danken",
                                     "Raum 1: Wände", "Zwischentotal Raum 1", "Raum 3: Wände", "Total SFr",
                                     "Kundenrabatt", "-94.50", "Total nach Rabatt", "2'268.00", "MWST A)", "183.71", "Endtotal SFr", "2'451.71",
                                     "Zahlbar innert 30 Tagen"}) {
            const size_t found = t.find(expected, at);
            EXPECT_NE(found, std::string::npos) << expected << "\n" << t;
            // A missing text leaves the position where it was, so one failure does not make the
            // texts after it fail as well.
            if (found != std::string::npos) at = found;
        }
        // pdftotext ends each page with a form feed. With a single page the first and the last are
        // the same one, so different places prove at least two pages.
        EXPECT_NE(t.find('\f'), t.rfind('\f')) << "more than one page";
        EXPECT_NE(t.find("Übertrag"), std::string::npos) << "the carry-over between the pages";
        // The subtotal of room 1 (675.00) in bold.
        QProcess html;
        // The plain text has lost the bold type; the XML output keeps it as b tags. 675.00 is 12.5
        // times 54, the sum of the quantities 2 to 10.
        html.start("pdftohtml", {"-xml", "-i", "-stdout", QString::fromStdString(pdf.string())});
        html.waitForFinished(60000);
        if (html.exitCode() == 0) {
            EXPECT_NE(html.readAllStandardOutput().toStdString().find("<b>675.00</b>"), std::string::npos);
        }
    }
}

}  // namespace
