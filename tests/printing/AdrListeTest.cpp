// The list frame and the address list: declarations against their tables, the table lines of a
// fixture address file, and the list printed to PDF on our layout.
#include "ListenTenant.h"

#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxAppData.h"
#include "platform/os/Paths.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/core/RecordingEngine.h"
#include "printing/AdrListe.h"
#include "printing/ListenRahmen.h"
#include "TestShots.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace {

using Row = std::map<std::string, std::string>;

// Checks the list frame and the address list from the declared variables to the printed PDF.
// fixture() writes address types and addresses through insert(); AdressListe_Run then prints them
// by sort order and type selection, into a RecordingEngine whose lines can be inspected or into
// the real report engine. After one header line an address takes three lines in a row, and the
// line indexes in the tests rest on that. The type names are state shared between runs and are
// reset in SetUp.
class AdrListeTest : public ListenTenant {
protected:
    void SetUp() override {
        ListenTenant::SetUp();
        // The names are held outside the fixture and would survive from one test to the next; the
        // test with the empty address file expects to find none.
        AdressListe_TypeNames() = {};
    }

    // Inserts one row into the database of the given kind, creating its table first. The column
    // names go into the statement text, while the values are bound as text parameters.
    void insert(int kind, const Row& row) {
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(kind, "", ""));
        TpSQLitefrm::CreateTable(kind);
        std::string cols, marks;
        // Names and markers are built in one pass over the same map, so column and parameter stay
        // paired.
        for (const auto& [c, v] : row) {
            cols += (cols.empty() ? "" : ", ") + c;
            marks += std::string(marks.empty() ? "" : ", ") + ":" + c;
        }
        auto& q = TpSQLitefrm::query();
        // The query object is shared, so text and parameters of an earlier statement have to be
        // removed first.
        q.clear();
        q.clearParams();
        q.add("INSERT INTO JoxTable (" + cols + ") VALUES (" + marks + ")");
        for (const auto& [c, v] : row) q.setParam(c, db::Value(v));
        ASSERT_TRUE(q.execSql()) << q.lastError();
        TpSQLitefrm::CloseDataBase();
    }
    // Numbers and search texts are entered out of order, so that only real sorting gives the
    // expected lists. Type 3 of address 1003 has no entry among the types, and 1004 has no type at
    // all.
    void fixture() {
        insert(7, {{"AY_NR", "1"}, {"AY_BEZEICHNUNG", "Kunde"}});
        insert(7, {{"AY_NR", "2"}, {"AY_BEZEICHNUNG", "Lieferant"}});
        insert(10, {{"AD_NR", "1002"}, {"AD_SUCHTEXT", "Zumstein"}, {"AD_ART", "1"}, {"AD_ANREDE", "Herr"},
                    {"AD_VORNAME", "Beat"}, {"AD_NAME", "Zumstein"}, {"AD_ADRESSE1", "Seeweg 4"}, {"AD_PLZ", "6000"},
                    {"AD_ORT", "Luzern"}, {"AD_TELEFON", "041 111 22 33"}, {"AD_MEMO", "Schluessel beim Hauswart"}});
        insert(10, {{"AD_NR", "1001"}, {"AD_SUCHTEXT", "alpha bau"}, {"AD_ART", "2"}, {"AD_NAME", "Alpha Bau AG"},
                    {"AD_ORT", "Zug"}, {"AD_EMAIL", "info@alpha.test"}, {"AD_MEMO", "?intern"}});
        insert(10, {{"AD_NR", "1003"}, {"AD_SUCHTEXT", "Meier"}, {"AD_ART", "3"}, {"AD_NAME", "Meier"}});
        insert(10, {{"AD_NR", "1004"}, {"AD_SUCHTEXT", "ohne Typ"}, {"AD_ART", ""}, {"AD_NAME", "Ohne Typ"}});
    }
};

TEST_F(AdrListeTest, ListFrameDeclaresSamplesThenSettings) {
    report::RecordingEngine e;
    Listen_DefineListFrame(e);
    std::vector<std::string> names;
    for (const auto& l : e.entries("variable")) names.push_back(l.name);
    // The complete list in its order: a variable that is added, dropped or moved makes this test
    // fail.
    const std::vector<std::string> expected = {
        "iLogS1PosX", "iLogS1PosY", "iLogS1breite", "iLogS1hoehe", "bLogS1Ein", "vILogoS1", "iLogFSPosX", "iLogFSPosY",
        "iLogFSbreite", "iLogFShoehe", "bLogFSEin", "vILogoFS", "iSeiRaLi1", "iSeiRaRe1", "iSeiRaOb1", "iSeiRaUnt1",
        "iSeiRaLiFS", "iSeiRaReFS", "iSeiRaObFS", "iSeiRaUntFS", "vFirma", "vTitel", "vTSeite", "bLinieKopfFSweg"};
    EXPECT_EQ(names, expected);
    // Before Listen_FillListFrame runs, the variables hold their sample values.
    EXPECT_EQ(e.value(report::DeclKind::Variable, "iSeiRaRe1"), "10");
    EXPECT_EQ(e.value(report::DeclKind::Variable, "vILogoFS"), "C:/WINDOWS/Angler.bmp");
    EXPECT_EQ(e.value(report::DeclKind::Variable, "vTSeite"), "Seite: ");

    // Logo switches as the settings window writes them: numbers; a text that is no number is off.
    const struct { const char* stored; const char* on; } cases[] = {{"1", "true"}, {"0", "false"}, {"abc", "false"}, {"0.5", "true"}};
    // A number other than zero switches the logo on, so "0.5" counts as on; "abc" is read as no
    // number and is off.
    for (const auto& c : cases) {
        JoxAppData().WriteString("Liste", "Logo1drucken", true, c.stored);
        JoxAppData().WriteInteger("Liste", "SeiRaUn1", true, 22);
        JoxAppData().WriteInteger("Liste", "LogoFSHoehe", true, 7);
        Listen_FillListFrame(e);
        EXPECT_EQ(e.value(report::DeclKind::Variable, "bLogS1Ein"), c.on) << c.stored;
        // No setting is written for this second logo switch, so it must stay off whatever the
        // first one does.
        EXPECT_EQ(e.value(report::DeclKind::Variable, "bLogFSEin"), "false");
        EXPECT_EQ(e.value(report::DeclKind::Variable, "iSeiRaUnt1"), "22");
        EXPECT_EQ(e.value(report::DeclKind::Variable, "iLogFShoehe"), "7");
        EXPECT_EQ(e.value(report::DeclKind::Variable, "bLinieKopfFSweg"), "true");
    }
}

TEST_F(AdrListeTest, LinesFollowSortAndTypeSelection) {
    fixture();
    struct Case {
        int sort;
        // Indexed by type number: 1 includes the type, 0 leaves it out. Entry 0 serves addresses
        // without a type.
        std::array<int, 21> typen;
        std::vector<std::string> first;   // vInhalt_1 of the head lines in order
        std::string titleSuffix;
    };
    std::array<int, 21> all{};
    all.fill(1);
    std::array<int, 21> noSupplier = all;
    // Drops 1001, the only address of type 2.
    noSupplier[2] = 0;
    // Sorting by search text ignores case: in plain byte order "Zumstein" would come before "alpha
    // bau".
    const Case cases[] = {
        {1, all, {"1001", "1002", "1003", "1004"}, "nach Nummer"},
        {2, all, {"alpha bau", "Meier", "ohne Typ", "Zumstein"}, "nach Suchtext"},
        {1, noSupplier, {"1002", "1003", "1004"}, "nach Nummer"},
    };
    for (const Case& c : cases) {
        report::RecordingEngine e;
        AdrListeAuswahl a;
        a.sortierung = c.sort;
        a.typen = c.typen;
        ASSERT_EQ(AdressListe_Run(e, AdressListe_Project(), a), 0);
        EXPECT_EQ(e.value(report::DeclKind::Variable, "vListenTitel"), "Adressliste " + c.titleSuffix);
        EXPECT_EQ(e.value(report::DeclKind::Variable, "vTitel"), "Titel f\xc3\xbcr Liste");
        EXPECT_EQ(e.value(report::DeclKind::Variable, "bTitelS1Ein"), "false");
        const auto ls = printedLines(e);
        // One header plus three lines per address: 13 lines for four addresses, 10 without the
        // supplier.
        ASSERT_EQ(ls.size(), 1 + 3 * c.first.size());
        EXPECT_EQ(ls[0].at("iZeilenTyp"), "1");
        EXPECT_EQ(ls[0].at("vTSpalte_3"), "Text-C");
        std::vector<std::string> heads;
        // Address i has its head at 1 + 3i, the address block at 2 + 3i and the closing line at 3
        // + 3i; for i = 2 these are 7, 8 and 9.
        for (std::size_t i = 0; i < c.first.size(); ++i) {
            EXPECT_EQ(ls[1 + 3 * i].at("iZeilenTyp"), "2");
            EXPECT_EQ(ls[2 + 3 * i].at("iZeilenTyp"), "3");
            EXPECT_EQ(ls[3 + 3 * i].at("iZeilenTyp"), "4");
            EXPECT_EQ(ls[3 + 3 * i].at("vInhalt_7"), " qqq ");
            heads.push_back(ls[1 + 3 * i].at("vInhalt_1"));
        }
        EXPECT_EQ(heads, c.first);
        // Progress counts the rows left out too: the last row gives 100.
        EXPECT_EQ(e.boxPercent(), 100);
    }
}

TEST_F(AdrListeTest, AddressBlockContactsAndMemo) {
    fixture();
    report::RecordingEngine e;
    AdrListeAuswahl a;
    a.typen.fill(1);
    ASSERT_EQ(AdressListe_Run(e, AdressListe_Project(), a), 0);
    const auto ls = printedLines(e);
    // 1001 Alpha Bau: no first name, town without postal code, memo "?" blanked, type 2.
    EXPECT_EQ(ls[1].at("vInhalt_2"), "alpha bau");
    EXPECT_EQ(ls[1].at("vInhalt_11"), "Lieferant");
    EXPECT_EQ(ls[1].at("iTrxArt"), "1");
    EXPECT_EQ(ls[1].at("bSeitenwechsel"), "false");
    // Missing parts of the address leave no empty line: the name is followed directly by the town.
    EXPECT_EQ(ls[2].at("vInhalt_3"), "Alpha Bau AG\r\nZug\r\n");
    // Missing contacts do keep their line, as a single blank, so that the five values stay level
    // with the five labels in vInhalt_4.
    EXPECT_EQ(ls[2].at("vInhalt_5"), " \r\n \r\n \r\ninfo@alpha.test\r\n \r\n");
    EXPECT_EQ(ls[2].at("vInhalt_4"), "Telefon\r\nFax\r\nNatel\r\nE-Mail\r\nWebseite\r\n");
    // The memo begins with "?" and is therefore not printed.
    EXPECT_EQ(ls[2].at("vInhalt_6"), "");
    // 1002 Zumstein: the full block.
    EXPECT_EQ(ls[5].at("vInhalt_3"), "Herr\r\nBeat Zumstein\r\nSeeweg 4\r\n6000 Luzern\r\n");
    EXPECT_EQ(ls[5].at("vInhalt_6"), "Schluessel beim Hauswart");
    // 1004 without a type: entry 0 of the selection and the name of type 1.
    EXPECT_EQ(ls[10].at("vInhalt_11"), "Kunde");
    // Fields the print never declares keep their designer sample.
    EXPECT_EQ(ls[10].at("vInhalt_9"), "Inhalt blau");
}

TEST_F(AdrListeTest, EmptyAddressFilePrintsTheHeaderLineOnly) {
    report::RecordingEngine e;
    AdrListeAuswahl a;
    a.typen.fill(1);
    ASSERT_EQ(AdressListe_Run(e, AdressListe_Project(), a), 0);
    EXPECT_EQ(printedLines(e).size(), 1u);
    // Without type records the run leaves the name of type 1 empty.
    EXPECT_EQ(AdressListe_TypeNames()[1], "");
}

TEST_F(AdrListeTest, PrintsToPdf) {
    fixture();
    JoxAppData().WriteString("Liste", "Firma", true, "Muster Sanitaer GmbH");
    report::ReportEngine e;
    const fs::path pdf = t.root / "Adressliste.pdf";
    AdrListeAuswahl a;
    a.typen.fill(1);
    a.sortierung = 2;
    ASSERT_EQ(AdressListe_Run(e, AdressListe_Project(), a, "PDF", pdf), 0) << e.lastError();
    ASSERT_TRUE(fs::exists(pdf));
    // The run and the existence of the file are already checked here; only the look at the text
    // needs the tool, so its absence skips the rest.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "no pdftotext";
    const std::string text = pdfText(pdf);
    for (const char* s : {"Muster Sanitaer GmbH", "Adressliste nach Suchtext", "Beat Zumstein", "6000 Luzern", "info@alpha.test",
                          "Lieferant", "Telefon", "041 111 22 33"})
        EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
    // The memo marked with "?" must not reach the paper either.
    EXPECT_EQ(text.find("?intern"), std::string::npos);
    EXPECT_LT(text.find("alpha bau"), text.find("Zumstein"));
    // Draws page 1 as a picture to look at; nothing is checked on it.
    run("pdftoppm", {"-png", "-r", "70", "-f", "1", "-l", "1", QString::fromStdString(pdf.string()), testenv::shot("lists", "adressliste")});
}

}  // namespace
