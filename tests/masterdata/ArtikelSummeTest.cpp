// The article and position totals of a document: groups by number, unit and cost type, sums held
// to two decimals, the rows left out, orphan report positions, the totals window. Its print is
// walked in the program's own window.
#include "ArtikelTenant.h"

#include "datastore/Base64.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "documents/OpenDocument.h"
#include "masterdata/ArtikelSumme.h"
#include "masterdata/RegisterMasterdata.h"
#include "masterdata/TpFrmArtikelSumme.h"
#include "platform/ini/Cp1252.h"
#include "platform/os/Regional.h"
#include "platform/widgets/StringGrid.h"
#include "TestShots.h"

#include <QApplication>
#include <QTest>

namespace {

class ArtikelSumme : public ArtikelTenant {
protected:
    void SetUp() override {
        ArtikelTenant::SetUp();
        // The signs are fixed so that amounts such as "1'200.00" do not depend on the machine's
        // regional settings.
        os::setDecimalSign(".");
        os::setThousandsSeparator("'");
        settings("[Spaltentext]\r\nSonTyp=S\r\nLohTyp=L\r\nMatTyp=M\r\nLoh-0=Lohn\r\nMat-0=Material\r\n");
        std::filesystem::create_directories(t.data / "Dokumente" / "Proj" / "Doc1");
        // The document's folder has to exist before its database is opened. The connection is
        // shared, so it is closed again after each use here and in posi and kopf.
        EXPECT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(30, "Proj", "Doc1"));
        TpSQLitefrm::CreateTable(32);
        TpSQLitefrm::CreateTable(34);
        TpSQLitefrm::CloseDataBase();
    }
    void TearDown() override {
        // The open document and the print hook are shared with other tests, so what openDocument
        // sets is taken back here.
        Dokument().aKBezOrdner.clear();
        Dokument().aAliasDoku.clear();
        TpFrmArtikelSumme::SetDruck(nullptr);
        ArtikelTenant::TearDown();
    }
    // The program's article forms, with the document "Doc1" of project "Proj" open.
    static void openDocument() {
        RegisterArticleForms();
        Dokument().aKBezOrdner = "Proj";
        Dokument().aAliasDoku = "Doc1";
        Dokument().RegieModus = false;
    }
    int pkey = 0;
    // Adds one position. A report number of 0 marks the document's own positions. The text is
    // stored as Base64 of its Windows-1252 bytes, so a plain UTF-8 text in the column would not
    // match what the program reads.
    void posi(int rap, const std::string& nr, const std::string& text, const std::string& meh, const std::string& typ,
              double menge, double total) {
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(30, "Proj", "Doc1"));
        EXPECT_TRUE(TpSQLitefrm::connection().exec(
            "INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, POSTXT, PICHOEHE, MEH, KETYP, MENGE, TOTAL) VALUES "
            "(?1, ?2, ?3, ?4, 1, ?5, ?6, ?7, ?8)",
            {{1, ++pkey}, {2, rap}, {3, nr}, {4, Base64Encode(cp1252::fromUtf8(text))}, {5, meh}, {6, typ}, {7, menge},
             {8, total}}));
        TpSQLitefrm::CloseDataBase();
    }
    // Adds the head of a report. Positions whose report number has no such head are the orphans.
    void kopf(int rap) {
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(30, "Proj", "Doc1"));
        EXPECT_TRUE(TpSQLitefrm::connection().exec("INSERT INTO JoxRapKopf (PKEY) VALUES (?1)", {{1, rap}}));
        TpSQLitefrm::CloseDataBase();
    }
    // The place of a letter is the number of its cost type in the result: "L" at place 1 comes
    // back as 1 in kostenarten.
    std::array<std::string, 10> buchstaben{"S", "L", "M", "G", "B", "W", "F", "X", "Y", "Z"};
};

TEST_F(ArtikelSumme, GroupsSumToTwoDecimalsAndLeaveTitlesOut) {
    // The text is not part of the group: all three rows fall together under the first one's text,
    // "Kabel". The quantity is cut to two decimals as it adds up, 0.33, 0.66, 0.99, whereas
    // rounding only the final 0.999 would give 1.00.
    for (int i = 0; i < 3; ++i) posi(0, "10", i == 0 ? "Kabel" : "Kabel neu", "m", "M", 0.333, 1.111);
    posi(0, "10", "Kabel", "Rolle", "M", 1, 20);   // another unit
    posi(0, "10", "Kabel", "m", "L", 2, 50);       // another cost type
    posi(0, "9", "Montage", "h", "L", 1.5, 120);
    posi(0, "A", "Zuschlag", "Pauschal", "S", 1, 5);
    posi(0, "", "Titel", "T*", "", 0, 0);
    // The rows left out carry amounts of 99 and 7 on purpose, so that one slipping through would
    // show in the grand total.
    posi(0, "11", "Untertitel", "Untertitel", "", 0, 99);
    posi(0, "12", "", "m", "M", 1, 7);              // no text
    posi(0, "13", "Ohne Einheit", "", "M", 1, 7);
    const artsumme::Ergebnis e = artsumme::Summen_rechnen("Proj", "Doc1", false, buchstaben);
    ASSERT_TRUE(e.ok) << e.fehler;
    ASSERT_EQ(e.gruppen.size(), 5u);
    // By value 9 comes before 10, while as text it would come after. The three groups numbered 10
    // are expected in the order in which they were added.
    EXPECT_EQ(e.gruppen[0].posnr, "9");  // numbers by value, then texts
    EXPECT_EQ(e.gruppen[1].posnr, "10");
    EXPECT_EQ(e.gruppen[1].text, "Kabel");
    EXPECT_DOUBLE_EQ(e.gruppen[1].menge, 0.99);
    EXPECT_DOUBLE_EQ(e.gruppen[1].total, 3.33);
    EXPECT_EQ(e.gruppen[2].meh, "Rolle");
    EXPECT_EQ(e.gruppen[3].ketyp, "L");
    EXPECT_EQ(e.gruppen[4].posnr, "A");
    EXPECT_NEAR(e.gesamt, 3.33 + 20 + 50 + 120 + 5, 1e-9);
    // Only cost types that occur are listed, three of the ten. Labour is 50 + 120 = 170 and
    // material 3.33 + 20 = 23.33.
    ASSERT_EQ(e.kostenarten.size(), 3u);
    EXPECT_EQ(e.kostenarten[0].first, 0);
    EXPECT_EQ(e.kostenarten[1].first, 1);
    EXPECT_NEAR(e.kostenarten[1].second, 170, 1e-9);
    EXPECT_NEAR(e.kostenarten[2].second, 23.33, 1e-9);
}

TEST_F(ArtikelSumme, OrphanReportPositionsGoInTimeAndMaterialOnlyAndTheDocumentsOwnStay) {
    kopf(1);
    posi(0, "1", "Eigene", "Stk", "M", 1, 10);
    posi(1, "1", "Rapport 1", "Stk", "M", 2, 20);
    posi(2, "1", "Rapport 2 ohne Kopf", "Stk", "M", 4, 40);
    // This call has to come first: it leaves the orphan in place and counts 1 + 2 + 4 = 7. The
    // call with true removes the rows of report 2, after which both would give 1 + 2 = 3.
    auto e = artsumme::Summen_rechnen("Proj", "Doc1", false, buchstaben);
    ASSERT_EQ(e.gruppen.size(), 1u);
    EXPECT_DOUBLE_EQ(e.gruppen[0].menge, 7);
    e = artsumme::Summen_rechnen("Proj", "Doc1", true, buchstaben);
    ASSERT_EQ(e.gruppen.size(), 1u);
    EXPECT_DOUBLE_EQ(e.gruppen[0].menge, 3);  // report 2 deleted; the document's own positions kept
}

TEST_F(ArtikelSumme, TheWindowListsTheGroupsTheGrandTotalAndTheCostTypes) {
    posi(0, "10", "Kabel", "m", "M", 2, 30);
    posi(0, "9", "Montage", "h", "L", 1.5, 1200);
    // The window takes no document as an argument, so the document is set as the open one before
    // the window is built.
    openDocument();
    TpFrmArtikelSumme w;
    w.show();
    widgets::StringGrid* g = w.pAdvSGArtSumme;
    // Row 0 is the title, rows 1 and 2 the groups, row 4 the grand total of 1200 + 30, rows 6 and
    // 7 the cost types.
    QTRY_COMPARE_WITH_TIMEOUT(g->rowCount(), 8, 2000);
    EXPECT_EQ(g->cell(1, 1), "9");
    EXPECT_EQ(g->cell(2, 1), "Montage");
    EXPECT_EQ(g->cell(5, 1), "1'200.00");
    EXPECT_EQ(g->cell(4, 2), "2.00");
    EXPECT_EQ(g->cell(1, 3), "");
    EXPECT_EQ(g->cell(5, 4), "1'230.00");
    EXPECT_EQ(g->cell(2, 6), "Total Lohn");
    EXPECT_EQ(g->cell(2, 7), "Total Material");
    EXPECT_TRUE(g->isColumnHidden(6));
    EXPECT_TRUE(w.grab().save(testenv::shot("articles", "artikelsumme.png")));
}

}  // namespace
