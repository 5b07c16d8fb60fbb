// The catalogue picker, the article search window and the tenant window on a temporary tenant.
#include "BrisoltFixture.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>

#include "foundation/JoxAppData.h"
#include "platform/ini/IniFile.h"
#include "platform/widgets/InspectorBar.h"
#include "programs/catalogue_app/TpFrmArtSuchenCloud.h"
#include "programs/catalogue_app/TpFrmKatSuchen.h"
#include "programs/catalogue_app/TpFrmMandWaehlen.h"

namespace {

namespace fs = std::filesystem;

class PickerTest : public BrisoltTest {
protected:
    // The base SetUp comes first because it creates the tenant folder that catalogueIndex writes
    // into. The rows are out of order and differ in form (blanks around 10, letters in AB7, a
    // lower-case name), so that sorting, trimming and case show in the results.
    void SetUp() override {
        BrisoltTest::SetUp();
        catalogueIndex({{"20", "Gipser", 1}, {" 10 ", "Maler", 2}, {"AB7", "abbruch", 3}});
        open();
    }
    std::vector<std::string> column(TpFrmKatSuchen& p, int col) {
        std::vector<std::string> out;
        for (int r = 1; r < p.pAdvSGKatSuch->rowCount(); ++r) out.push_back(p.pAdvSGKatSuch->cell(col, r));
        return out;
    }
};

TEST_F(PickerTest, ListsTheIndexAndOkTakesRowOneTrimmedAndStoresIt) {
    TpFrmKatSuchen p(window.get());
    p.FormActivate();
    EXPECT_EQ(column(p, 1), (std::vector<std::string>{" 10 ", "20", "AB7"}));
    EXPECT_EQ(column(p, 2), (std::vector<std::string>{"Maler", "Gipser", "abbruch"}));
    EXPECT_EQ(column(p, 3), (std::vector<std::string>{"2", "1", "3"}));
    EXPECT_TRUE(Brisolt().aKatalogNr.empty());   // selecting row 1 on activation chooses nothing
    p.pBBokClick();
    // The grid keeps the number as stored, blanks included; only the choice is trimmed.
    EXPECT_EQ(Brisolt().aKatalogNr, "10");
    EXPECT_EQ(JoxAppData().ReadString("Artikel", "AktKatInt", ""), "10");
    EXPECT_EQ(p.result(), QDialog::Accepted);
    EXPECT_FALSE(TpSQLitefrm::connection().isOpen());   // the index is closed again
}

// Typing already writes the found number to Brisolt(), without OK, and Back does not undo it: only
// result() tells the two ways out apart.
TEST_F(PickerTest, IncrementalSearchAndBackKeepTheLastRow) {
    TpFrmKatSuchen p(window.get());
    p.FormActivate();
    p.pEKatVerName->setText("ab");
    EXPECT_EQ(p.pAdvSGKatSuch->row(), 3);
    EXPECT_EQ(Brisolt().aKatalogNr, "AB7");
    p.pEKatVerName->setText("zz");   // no hit: the last row is current, the choice stays
    EXPECT_EQ(p.pAdvSGKatSuch->row(), 3);
    EXPECT_EQ(p.pAdvSGKatSuch->selectedRows().size(), 3u);
    EXPECT_EQ(Brisolt().aKatalogNr, "AB7");
    p.pEKatVerName->setText("2");
    EXPECT_EQ(Brisolt().aKatalogNr, "20");
    p.pBBzurueckClick();
    EXPECT_EQ(Brisolt().aKatalogNr, "20");
    EXPECT_EQ(p.result(), QDialog::Rejected);
}

TEST_F(PickerTest, AlphabeticalLayoutSwapsColumnsAndIsKeptForTheNextPicker) {
    {
        // The layout is kept in Brisolt().KatSortNumerisch, not in the window, so it outlasts this
        // picker, which is gone at the end of the block.
        TpFrmKatSuchen p(window.get());
        p.FormActivate();
        p.pRBKatVerAlpha->setChecked(true);
        EXPECT_EQ(Brisolt().KatSortNumerisch, 0);
        // Case is ignored: by character code abbruch would come after Maler.
        EXPECT_EQ(column(p, 1), (std::vector<std::string>{"abbruch", "Gipser", "Maler"}));
        p.pEKatVerName->setText("gip");
        EXPECT_EQ(Brisolt().aKatalogNr, "20");   // the number column of the alphabetical layout
    }
    TpFrmKatSuchen next(window.get());
    EXPECT_TRUE(next.pRBKatVerAlpha->isChecked());
    next.FormActivate();
    EXPECT_EQ(column(next, 2), (std::vector<std::string>{"AB7", "20", " 10 "}));
    next.pBBokClick();
    EXPECT_EQ(Brisolt().aKatalogNr, "AB7");
}

TEST_F(PickerTest, SortStylesFollowTheLayoutAndTheMenu) {
    using S = widgets::SortStyle;
    // Item 1 means Numeric only in the numeric layout; in the alphabetical one the same item gives
    // AlphaNoCase.
    const std::tuple<bool, int, S> cases[] = {
        {false, 1, S::AlphaNoCase}, {true, 0, S::Automatic}, {true, 1, S::Numeric},
        {true, 2, S::Alphabetic},   {true, 3, S::AlphaNoCase},
    };
    for (const auto& [numeric, item, style] : cases) EXPECT_EQ(TpFrmKatSuchen::SortStyleFor(numeric, item), style);

    // These rows join the three from SetUp, whose index file is still there, so five are listed
    // below.
    catalogueIndex({{"9", "Neun", 0}, {"2", "Zwei", 0}});
    TpFrmKatSuchen p(window.get());
    p.SortMenuClick(1);
    EXPECT_EQ(JoxAppData().ReadInteger("KatVerwaltung", "KatNrSort", 0), 1);
    EXPECT_EQ(column(p, 1), (std::vector<std::string>{"AB7", "2", "9", " 10 ", "20"}));   // no number: 0
    TpFrmKatSuchen again(window.get());
    EXPECT_EQ(again.SortItem(), 1);
}

TEST_F(PickerTest, AnEmptyIndexTakesNothing) {
    // SetUp has already filled the index and catalogueIndex only adds rows, so the file has to go
    // first.
    fs::remove(data / "Kataloge" / "Katalog.3db");
    catalogueIndex({});
    TpFrmKatSuchen p(window.get());
    p.FormActivate();
    EXPECT_EQ(p.pAdvSGKatSuch->rowCount(), 1);
    p.pBBokClick();
    EXPECT_TRUE(Brisolt().aKatalogNr.empty());
    EXPECT_NE(p.result(), QDialog::Accepted);
}

TEST_F(BrisoltTest, SearchWindowFindsAndTakesArticlesBelowTheCurrentRow) {
    catalogue("12", {{"ARTI10", "{\\rtf1 Zehn}", 10, 0, 0, "farbe"}, {"ARTI2", "Zwei", 2, 0, 0, "Putz"},
                     {"ARTI1", "Eins", 1, 3, 0, "Boden"}});
    TpMainfrm& w = open();
    rows({{"1", "Titel"}, {"10", "Sub"}});
    grid().setCurrentCell(1, 2);
    Brisolt().aKatalogNr = "12";
    TpFrmArtSuchenCloud s(&w, 1);
    EXPECT_TRUE(s.Loading());
    // The timer's handler is called directly, so the list is loaded without waiting for the event
    // loop.
    s.pTimer1Timer();
    EXPECT_FALSE(s.Loading());
    widgets::StringGrid& g = *s.pAdvSGArtSuchen;
    ASSERT_EQ(g.rowCount(), 4);
    EXPECT_EQ(g.cell(1, 1), "ARTI1");   // natural order
    EXPECT_EQ(g.cell(1, 2), "ARTI2");
    EXPECT_EQ(g.cell(1, 3), "ARTI10");

    s.pESuchen->setText("FARB");   // no number begins so: the search text does
    EXPECT_EQ(g.row(), 3);
    s.pTimer2Timer();
    EXPECT_EQ(s.pAdvSGPreise->cell(0, 2), "10.00");
    EXPECT_EQ(s.pAdvSGPreise->cell(1, 2), "");      // price 2 is 0
    EXPECT_EQ(s.pLMDREArttxt->toPlainText(), "Zehn");

    g.setCurrentCell(1, 1);
    g.clearRowSelection();
    g.selectRow(1);
    g.selectRow(3);
    s.pBBokClick();
    // The heading, the two rows from above and two articles make five. The articles follow row 2
    // in list order, and the last one becomes the current row.
    ASSERT_EQ(grid().rowCount(), 5);
    EXPECT_EQ(grid().cell(1, 3), "ARTI1");
    EXPECT_EQ(grid().cell(1, 4), "ARTI10");
    EXPECT_EQ(grid().cell(0, 4), "P");
    EXPECT_EQ(grid().cell(3, 4), "Zehn");
    EXPECT_EQ(grid().cell(7, 4), "10.00");
    EXPECT_EQ(grid().cell(11, 3), "3.00");
    EXPECT_EQ(grid().row(), 4);
    EXPECT_TRUE(g.selectedRows().empty());

    // An empty current row: the article goes above it.
    grid().setRowCount(6);
    grid().setCurrentCell(1, 5);
    g.setCurrentCell(1, 2);
    g.selectRow(2);
    s.pBBokClick();
    // Row 5 was empty, so ARTI2 takes its place and the empty row moves to 6, which makes seven
    // rows with the heading.
    EXPECT_EQ(grid().cell(1, 5), "ARTI2");
    EXPECT_EQ(grid().cell(1, 6), "");

    // Nothing selected: nothing taken.
    s.pBBokClick();
    // Still seven, because the OK before has cleared the selection.
    EXPECT_EQ(grid().rowCount(), 7);
}

TEST_F(BrisoltTest, SearchWindowSortsMixedWhenAskedAndReportsAStrangeCatalogue) {
    catalogue("12", {{"A10", "x"}, {"A2", "y"}, {"A1", "z"}});
    settings("[ArtikelSuche]\r\ngemischtNumerisch=1\r\n");
    TpMainfrm& w = open();
    Brisolt().aKatalogNr = "12";
    TpFrmArtSuchenCloud s(&w, 1);
    s.pTimer1Timer();
    // With this setting the numbers are compared character by character: A1, A10, A2. The natural
    // order would show A2 here.
    EXPECT_EQ(s.pAdvSGArtSuchen->cell(1, 2), "A10");

    Brisolt().aKatalogNr = "../12";
    TpFrmArtSuchenCloud bad(&w, 1);
    // A number with path parts in it is refused: one notice, answered by the poll while this call
    // is running, and no rows.
    bad.pTimer1Timer();
    EXPECT_EQ(messages, std::vector<std::string>{Notice("T_224")});
    EXPECT_TRUE(bad.pAdvSGArtSuchen->cell(1, 1).empty());
}

TEST_F(BrisoltTest, TenantWindowListsTenantsAndWritesTheChoice) {
    tenants("[Muster]\r\nRududIniPfad=c:\\Muster\r\n[Demo]\r\nRududIniPfad=c:\\Demo\r\n");
    TpMainfrm& w = open();
    TpFrmMandWaehlen t(&w, 1);
    t.FormActivate();
    ASSERT_EQ(t.pInspectorBar1->itemCount(0), 2);
    EXPECT_EQ(t.pInspectorBar1->itemCaption(0, 0), "Muster");
    EXPECT_EQ(t.pInspectorBar1->itemCaption(0, 1), "Demo");
    EXPECT_EQ(t.pInspectorBar1->itemHint(0, 1), "c:\\Demo");
    t.pInspectorBar1ItemDblClick(0, 1);
    EXPECT_EQ(ini::IniFile(appdata / "AktMandant.jox").readString("Mandant", "aktiv", ""), "Demo");

    tenants("");
    TpFrmMandWaehlen none(&w, 1);
    none.FormActivate();
    ASSERT_EQ(none.pInspectorBar1->itemCount(0), 1);
    EXPECT_EQ(none.pInspectorBar1->itemCaption(0, 0).toStdString(), T("T_2407"));
    // That item names no tenant: the active one stays.
    none.pInspectorBar1ItemDblClick(0, 0);
    // Demo is the choice made in the first half, so this click wrote nothing.
    EXPECT_EQ(ini::IniFile(appdata / "AktMandant.jox").readString("Mandant", "aktiv", ""), "Demo");
}

// Mandanten.ini holds only Firma here. No handler is queued, so pollModal would report a picker as
// an unexpected window and fail the test.
TEST_F(BrisoltTest, AnActiveTenantTheListDoesNotHoldIsRefused) {
    testenv::writeFile(appdata / "AktMandant.jox", "[Mandant]\r\naktiv=Fremd\r\n");
    TpMainfrm& w = open();
    const std::string listBefore = testenv::readFile(prog / "Mandanten.ini");
    w.pMUinTabelle->trigger();   // refused before the picker: no picker window opens
    // back() needs at least one message, hence the check that ends the test.
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find(T("T_BRI02")), std::string::npos) << messages.back();
    EXPECT_NE(messages.back().find("Fremd"), std::string::npos);
    EXPECT_TRUE(Brisolt().aKatalogNr.empty());
    EXPECT_EQ(testenv::readFile(prog / "Mandanten.ini"), listBefore);  // not added to the list
}

// Both tenants get a catalogue 12, so the number cannot tell them apart; the names and articles
// show whose files were read.
TEST_F(BrisoltTest, AfterATenantChangeTheNextLoadReadsTheNewTenantsCatalogue) {
    const fs::path demo = root / "Daten" / "Demo";
    fs::create_directories(demo / "Kataloge");
    tenants("[Firma]\r\nRududIniPfad=" + os::toWindowsPath(data) + "\r\n[Demo]\r\nRududIniPfad=" +
            os::toWindowsPath(demo) + "\r\n");
    // catalogueIndex and catalogue write to the tenant that is active at that moment, so Demo is
    // made active for its files, and Firma again before the window opens.
    testenv::writeFile(appdata / "AktMandant.jox", "[Mandant]\r\naktiv=Demo\r\n");
    catalogueIndex({{"12", "Demo-Katalog", 0}});
    catalogue("12", {{"DEMO10", "Demo"}});
    testenv::writeFile(appdata / "AktMandant.jox", "[Mandant]\r\naktiv=Firma\r\n");
    catalogueIndex({{"12", "Firma-Katalog", 0}});
    catalogue("12", {{"FIRMA10", "Firma"}});

    TpMainfrm& w = open();
    std::string offered;
    // Works like pick, but first notes the name in row 1. The handler runs while trigger() has not
    // yet returned, so its reference to offered is still valid.
    auto pickShowingName = [&] {
        whenModal([&offered](QWidget* m) {
            auto* p = qobject_cast<TpFrmKatSuchen*>(m);
            ASSERT_NE(p, nullptr) << m->metaObject()->className();
            offered = p->pAdvSGKatSuch->cell(2, 1);   // the index of the active tenant
            QTest::keyClicks(p->pEKatVerName, "12");
            QTest::keyClick(p->pEKatVerName, Qt::Key_Return);
        });
    };
    // Queued before the trigger, which does not return until the picker is closed.
    pickShowingName();
    w.pMUinTabelle->trigger();
    // Checked at once: a handler left over here would answer the second picker instead.
    expectModalsAnswered();
    EXPECT_EQ(offered, "Firma-Katalog");
    EXPECT_EQ(grid().cell(1, 1), "FIRMA10");
    TpFrmMandWaehlen t(&w, 1);
    t.FormActivate();
    // Item 1 is Demo, the second section of the list. The double click changes the active tenant
    // and leaves the loaded rows alone.
    t.pInspectorBar1ItemDblClick(0, 1);
    EXPECT_EQ(grid().cell(1, 1), "FIRMA10");   // nothing is reloaded
    pickShowingName();
    w.pMUinTabelle->trigger();
    expectModalsAnswered();
    EXPECT_EQ(offered, "Demo-Katalog");
    // The same number 12 now leads to the other folder, so the load did not hold on to the first
    // tenant's path.
    EXPECT_EQ(grid().cell(1, 1), "DEMO10");
}

}  // namespace
