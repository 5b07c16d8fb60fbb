// The generic column list: the job set-up with its copies, the page and title blocks against
// their tables, the lower-case switch, and a list of rows printed to PDF on our layout.
#include "ListenTenant.h"

#include "foundation/JoxAppData.h"
#include "platform/os/Paths.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/core/RecordingEngine.h"
#include "printing/ListenSpalten.h"
#include "TestShots.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Runs the Liste_ functions against two engines: a RecordingEngine, whose declared values can be
// read back by name without printing, and the real ReportEngine, which writes a PDF. The settings
// are the input: each test writes them through JoxAppData before the call that is expected to
// reflect them. The base class removes the settings file before each test, so nothing carries over
// between tests, but inside a test a written setting stays until it is overwritten.
class ListenSpaltenTest : public ListenTenant {
protected:
    std::string var(const report::RecordingEngine& e, const char* n) { return e.value(report::DeclKind::Variable, n); }
};

TEST_F(ListenSpaltenTest, CopiesGoToTheJobOrToTheLayout) {
    // Variables are read back as text and print options as numbers, hence "3" beside 3. In both
    // cases the two figures multiply to 3, so the copies are asked for in one place and not twice.
    const struct { int anzahl; bool schacht; const char* layoutCopies; long long jobCopies; } cases[] = {
        {3, false, "1", 3}, {3, true, "3", 1}};
    for (const auto& c : cases) {
        JoxAppData().WriteInteger("Kopien", "Anzahl", true, c.anzahl);
        JoxAppData().WriteBool("Kopien", "SonderSchacht", true, c.schacht);
        // A new engine for each case, so a copy count recorded in the first pass cannot satisfy
        // the second.
        report::RecordingEngine e;
        Liste_PrintSetup(e);
        EXPECT_EQ(var(e, "iAnzCopies"), c.layoutCopies);
        EXPECT_EQ(e.printOption(0), c.jobCopies);
        EXPECT_EQ(e.option(6), 335544320);
        EXPECT_EQ(e.option(217), 1);
        EXPECT_EQ(e.printOptionString(3), "ORVEL RUDUD");
    }
}

TEST_F(ListenSpaltenTest, SamplesThenPrintValues) {
    JoxAppData().WriteString("FixTexte Font", "Schriftart", true, "Verdana");
    JoxAppData().WriteInteger("FixTexte Font", "Schriftgrad Kursiv", true, 1);
    JoxAppData().WriteInteger("Liste", "LiniewegS1", true, 1);
    JoxAppData().WriteInteger("Liste", "Logo1drucken", true, 1);
    JoxAppData().WriteInteger("Liste", "SeiRaUn1", true, 12);
    report::RecordingEngine e;
    Liste_Design(e);
    std::vector<std::string> names;
    for (const auto& l : e.entries("variable")) names.push_back(l.name);
    // The count covers what Liste_Design alone has declared, before the fill calls below.
    // Declaring one more variable there changes this total.
    EXPECT_EQ(names.size(), 12u + 21u);
    EXPECT_EQ(var(e, "vAllgSchrArt"), "Verdana");
    EXPECT_EQ(var(e, "bAllgSchrKursiv"), "true");
    EXPECT_EQ(e.value(report::DeclKind::Field, "vInhalt_3"), "123.00");
    EXPECT_EQ(e.value(report::DeclKind::Field, "vTSpalte_6"), "Text-F");
    // The settings written at the top show up from here on: "SeiRaUn1" 12 comes back as
    // iSeiRaUntS1 "12". The line switch for the following pages was not set, so it reads "false".
    Liste_FillPage(e);
    Liste_FillHeader(e, "Rapportauswertung", "nach Baustelle");
    EXPECT_EQ(var(e, "bLinieKopfS1"), "true");
    EXPECT_EQ(var(e, "bLinieKopfFS"), "false");
    EXPECT_EQ(var(e, "iSeiRaUntS1"), "12");
    EXPECT_EQ(var(e, "vTDatum"), "Datum::");
    // Logo 1 on: its switch keeps the declare block's "true"; the other goes off.
    EXPECT_EQ(var(e, "bLogS1Ein"), "true");
    EXPECT_EQ(var(e, "bLogFSEin"), "false");
    EXPECT_EQ(var(e, "vTitel"), "nach Baustelle");
    EXPECT_EQ(e.value(report::DeclKind::Field, "vTSpalte_5"), "Betrag");
    // Liste_FillHeader puts "Betrag" over the sample in column 5 but leaves the sample "Text-F" in
    // column 6. A list with a sixth column therefore has to define that heading itself, as
    // RowsPrintToPdf does with "Stunden".
    EXPECT_EQ(e.value(report::DeclKind::Field, "vTSpalte_6"), "Text-F");

    // The value 2 is there because the switch is not a plain yes or no: 1 gives small letters,
    // while 2 and 0 keep the title as passed.
    const struct { int klein; const char* titel; } cases[] = {{1, "rapportauswertung"}, {2, "Rapportauswertung"}, {0, "Rapportauswertung"}};
    for (const auto& c : cases) {
        JoxAppData().WriteInteger("Rudud", "Kleinschrift", true, c.klein);
        Liste_FillHeader(e, "Rapportauswertung", "x");
        EXPECT_EQ(var(e, "vListenTitel"), c.titel) << c.klein;
    }
}

TEST_F(ListenSpaltenTest, RowsPrintToPdf) {
    JoxAppData().WriteString("Liste", "Firma", true, "Muster Sanitaer GmbH");
    report::ReportEngine e;
    Liste_Design(e);
    Liste_PrintSetup(e);
    Liste_Design(e);   // the set-up starts the declarations anew
    const fs::path pdf = t.root / "Spaltenliste.pdf";
    ASSERT_EQ(e.start(t.root / "prog" / "Listen" / "Spaltenliste.lst", "RUDUD"), 0) << e.lastError();
    ASSERT_EQ(e.printSetOptionString(2, "PDF"), 0);
    ASSERT_EQ(e.setOptionString(28, pdf.string()), 0);
    Liste_FillPage(e);
    Liste_FillHeader(e, "Rapportauswertung", "nach Baustelle");
    // Has to follow Liste_Design, which declares a sample under this name, and come before the
    // rows are printed.
    e.defineField("vTSpalte_6", "Stunden", report::ValueType::Text);
    e.print();
    const struct { const char* nr; const char* text; const char* betrag; int stunden; } rows[] = {
        {"1", "Montage Bad", "420.00", 6}, {"2", "Service Heizung", "180.00", 2}};
    // The fields are defined once per row. When printFields reports a full page, print() moves on
    // and the same values are tried again, so the row that did not fit is not lost.
    for (const auto& r : rows) {
        e.defineField("vInhalt_1", r.nr, report::ValueType::Text);
        e.defineField("vInhalt_2", r.text, report::ValueType::Text);
        e.defineField("vInhalt_3", r.betrag, report::ValueType::Text);
        e.defineField("vInhalt_4", "h", report::ValueType::Text);
        e.defineField("vInhalt_5", "1", report::ValueType::Text);
        e.defineField("dInhalt_6", std::to_string(r.stunden), report::ValueType::Number);
        while (e.printFields() == report::kPageFull) e.print();
    }
    while (e.printFieldsEnd() == report::kPageFull) e.print();
    // The job is closed before the PDF is read, because the file need not be complete until then.
    ASSERT_EQ(e.printEnd(), 0) << e.lastError();
    // The skip comes after the printing steps, so a machine without pdftotext still checks that
    // the job starts and ends without an error.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "no pdftotext";
    const std::string text = pdfText(pdf);
    for (const char* s : {"Rapportauswertung", "nach Baustelle", "Betrag", "Stunden", "Montage Bad", "420.00", "Service Heizung"})
        EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
    // Only makes a picture of page 1 for a person to look at; its result is not checked.
    run("pdftoppm", {"-png", "-r", "70", "-f", "1", "-l", "1", QString::fromStdString(pdf.string()), testenv::shot("lists", "spaltenliste")});
}

}  // namespace
