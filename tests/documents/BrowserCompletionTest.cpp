// The project browser's column widths, header clicks, hidden projects, moving a document to another
// project and renaming a project's folder, on a tenant with two projects.
#include "EditorHost.h"

#include "documents/DocumentDialogs.h"
#include "documents/GrpSuchen.h"
#include "documents/ProjektBrowser.h"
#include "documents/Register.h"
#include "documents/TpFrmProjekt.h"
#include "documents/TpFrmProjektNeu.h"
#include "foundation/JoxAppData.h"
#include "foundationui/DialogPlacement.h"
#include "platform/widgets/StringGrid.h"

#include <cstdlib>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

TEST(ProjectBrowserWidths, ThePairRuleKeepsEachColumnAtLeastTwentyPixels) {
    const struct {
        int a, b, wantA, wantB;
    } cases[] = {{10, 15, 5, 20}, {10, 300, 20, 290}, {100, 200, 100, 200}, {300, 5, 285, 20}, {20, 20, 20, 20}};
    for (const auto& c : cases) {
        const auto [a, b] = projektbrowser::PairWidths(c.a, c.b);
        EXPECT_EQ(a, c.wantA) << c.a << "/" << c.b;
        EXPECT_EQ(b, c.wantB) << c.a << "/" << c.b;
    }
    EXPECT_EQ(projektbrowser::FactoryDocumentWidths(1000), (std::array<int, 4>{112, 525, 141, 145}));
}

// A header too wide for its column shows its beginning while it is cut and its designed alignment
// once the column is wide enough; a cut cell shows its whole text as a hint.
TEST(ListHeaders, ACutHeaderShowsItsBeginningAndACutCellItsTextAsAHint) {
    widgets::StringGrid g;
    g.setColCount(3);
    g.setRowCount(3);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setColWidth(1, 40);
    g.setColWidth(2, 300);
    g.setCell(1, 0, "Kurzbezeichnung Ordner");
    g.setCell(2, 0, "Bezeichnung");
    g.setCell(1, 1, "Umbau Wohnhaus Familie Huber");
    g.setCell(2, 1, "kurz");
    g.onGridHint = [](int col, int, std::string& hint) {
        if (col == 2) hint = "eigener Hinweis";
    };
    documentdialogs::ShowCutTexts(&g);
    g.resize(400, 200);
    g.show();
    QApplication::processEvents();
    const auto horizontal = [&](int col) { return g.alignment(col, 0) & Qt::AlignHorizontal_Mask; };
    EXPECT_EQ(horizontal(1), Qt::AlignLeft);
    EXPECT_EQ(horizontal(2), Qt::Alignment());  // fits: the grid's centred header
    g.setColWidth(1, 250);
    g.horizontalHeader()->viewport()->repaint();
    QApplication::processEvents();
    EXPECT_EQ(horizontal(1), Qt::Alignment());
    g.setColWidth(1, 40);
    std::string hint;
    g.onGridHint(1, 1, hint);
    EXPECT_EQ(hint, "Umbau Wohnhaus Familie Huber");
    hint.clear();
    g.onGridHint(2, 1, hint);
    EXPECT_EQ(hint, "eigener Hinweis");  // the grid's own hint first
}

class BrowserCompletion : public EditorTenant {
protected:
    void SetUp() override {
        EditorTenant::SetUp();
        run(12, 12, {"INSERT INTO JoxTable (PR_KBEZ, PR_BEZ, PR_STATUS, PR_ALIASINT) VALUES ('P-2', 'Neubau', 0, '901')"});
        std::filesystem::create_directories(data / "Dokumente" / "P-2");
        RegisterProjectBrowser();  // the project picker, as the program registers it
    }
    std::string group() {
        for (const auto& r : rows())
            if (r.at("DK_ALIASDOKU") == kAlias) return r.at("DK_GRUPPE");
        return {};
    }
    // The project picker as the user answers it: the row of P-2 chosen, or cancelled.
    void pickProject(bool choose) {
        modal->when([choose](QWidget* d) {
            auto* picker = qobject_cast<TpFrmGrpSuchen*>(d);
            ASSERT_NE(picker, nullptr) << d->metaObject()->className();
            if (!choose) {
                QTest::mouseClick(picker->pBBZurueck, Qt::LeftButton);
                return;
            }
            widgets::StringGrid* g = picker->pAdvSGOrdner1;
            int row = 1;
            while (row < g->rowCount() && g->cell(1, row) != "P-2") ++row;
            ASSERT_LT(row, g->rowCount()) << "P-2 is not listed";
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(1, row).center());
            QTest::mouseClick(picker->pBBok, Qt::LeftButton);
        });
    }
    void TearDown() override { EditorTenant::TearDown(); }
};

TEST_F(BrowserCompletion, ClosingStoresTheWidthsByThePairRule) {
    {
        TpFrmProjekt browser;
        browser.pAdvSGDoku->setColWidth(1, 10);
        browser.pAdvSGDoku->setColWidth(2, 15);
        browser.pAdvSGOrdner->setColWidth(1, 10);
        browser.pAdvSGOrdner->setColWidth(2, 300);
        browser.close();
    }
    JoxAppData a;
    EXPECT_EQ(a.ReadInteger("DokuCols", "Col1", 0), 5);
    EXPECT_EQ(a.ReadInteger("DokuCols", "Col2", 0), 20);
    EXPECT_EQ(a.ReadInteger("GrpCols", "Col1", 0), 20);
    EXPECT_EQ(a.ReadInteger("GrpCols", "Col2", 0), 290);
    EXPECT_EQ(a.ReadString("pFrmProjekt", "Right", ""), "1087");  // first start: the factory place
}

TEST_F(BrowserCompletion, AHeaderClickOnTheDateStoresTheDateOrder) {
    run(14, 14, {"INSERT INTO JoxTable (DK_GRUPPE, DK_KBEZ, DK_ALIASDOKU, DK_FAKDAT, DK_REGIE) "
                 "VALUES ('P-1', 'R-1', '45000124', '2024.05.01', 0)"});
    TpFrmProjekt browser;
    browser.pAdvSGDoku->horizontalHeader()->sectionClicked(3);
    EXPECT_EQ(JoxAppData().ReadInteger("DokuSort", "reinNumerisch", 0), 41);
    browser.pAdvSGDoku->horizontalHeader()->sectionClicked(3);
    EXPECT_EQ(JoxAppData().ReadInteger("DokuSort", "reinNumerisch", 0), 42);
}

TEST_F(BrowserCompletion, TheProjectPopUpHidesAndShowsTheSelectedProject) {
    JoxAppData().WriteInteger("Filter", "VersteckteAnzeigen", true, 1);  // the box ticked: hidden ones stay out
    TpFrmProjekt browser;
    auto projectsListed = [&] {
        std::vector<std::string> out;
        for (int r = 1; r < browser.pAdvSGOrdner->rowCount(); ++r)
            if (!browser.pAdvSGOrdner->cell(1, r).empty()) out.push_back(browser.pAdvSGOrdner->cell(1, r));
        return out;
    };
    ASSERT_EQ(Dokument().aKBezOrdner, "P-1");
    browser.pLMDPopupMenu1->findChild<QAction*>("pPopMenuVerstecken")->trigger();
    EXPECT_EQ(projectsListed(), std::vector<std::string>{"P-2"});
    Dokument().aKBezOrdner = "P-1";
    browser.pLMDPopupMenu1->findChild<QAction*>("PPopMenuNichtVerstecken")->trigger();
    EXPECT_EQ(projectsListed(), (std::vector<std::string>{"P-1", "P-2"}));
}

TEST_F(BrowserCompletion, MovingADocumentRenamesItsFolderAndChangesItsProject) {
    TpFrmProjekt browser;
    pickProject(false);
    browser.pBDokuVerlagernClick();  // cancelled: nothing moves
    EXPECT_EQ(group(), "P-1");
    EXPECT_EQ(Dokument().aKBezOrdner, "P-1");
    pickProject(true);
    browser.pBDokuVerlagernClick();
    EXPECT_TRUE(std::filesystem::exists(data / "Dokumente" / "P-2" / kAlias / "DokWerte.3db"));
    EXPECT_FALSE(std::filesystem::exists(data / "Dokumente" / "P-1" / kAlias));
    EXPECT_EQ(group(), "P-2");
    EXPECT_EQ(projektbrowser::MoveDocumentStatement("O'Brien", kAlias),
              "UPDATE JoxTable SET DK_GRUPPE = 'O''Brien' WHERE DK_ALIASDOKU = '45000123'");
    EXPECT_EQ(browser.PanelText(3).substr(0, 8), kAlias);  // the moved document is the selected row
}

TEST_F(BrowserCompletion, AFolderInTheWayIsNeverDeletedAndTheMoveIsReported) {
    // Something of the target project already lies under the document's alias.
    testenv::writeFile(data / "Dokumente" / "P-2" / kAlias / "Notiz.txt", "bleibt");
    std::vector<std::string> notices;
    TpFrmProjekt browser;
    pickProject(true);
    modal->when([&](QWidget* d) {
        auto* box = qobject_cast<QMessageBox*>(d);
        ASSERT_NE(box, nullptr) << d->metaObject()->className();
        notices.push_back(box->text().toStdString());
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    EXPECT_FALSE(projektbrowser::MoveDocument("P-1", "P-2", kAlias, 1));
    browser.pBDokuVerlagernClick();
    modal->expectAnswered();
    EXPECT_EQ(notices.size(), 1u);
    EXPECT_EQ(testenv::readFile(data / "Dokumente" / "P-2" / kAlias / "Notiz.txt"), "bleibt");
    EXPECT_TRUE(std::filesystem::exists(data / "Dokumente" / "P-1" / kAlias / "DokWerte.3db"));
    EXPECT_EQ(group(), "P-1");
    EXPECT_EQ(Dokument().aKBezOrdner, "P-1");
}

TEST_F(BrowserCompletion, AProjectFolderThatCannotBeRenamedChangesNothing) {
    Dokument().aKBezOrdner = "P-1";
    Dokument().aAliasOrdner = "900";
    // A name no file system takes as a folder name: the rename fails.
    const projekte::Outcome o = projekte::ChangeProject("P-1", std::string(300, 'Q'), "Umbau Seeweg");
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.messageKey, "T_3965");
    EXPECT_EQ(group(), "P-1");
    EXPECT_TRUE(std::filesystem::exists(data / "Dokumente" / "P-1" / kAlias));
    const auto projects = [&] {
        std::vector<std::string> out;
        TpSQLitefrm::JoxSqlConnect_DB(12, "", "");
        db::DataSet d = TpSQLitefrm::connection().select("SELECT PR_KBEZ FROM JoxTable WHERE PR_ALIASINT = '900'");
        for (; !d.eof(); d.next()) out.push_back(d.fieldByName("PR_KBEZ").asString());
        TpSQLitefrm::CloseDataBase();
        return out;
    }();
    EXPECT_EQ(projects, std::vector<std::string>{"P-1"});
}

}  // namespace

static int visibleWidth(const widgets::StringGrid* g) {
    int sum = 0;
    for (int c = 0; c < g->colCount(); ++c)
        if (!g->isColumnHidden(c)) sum += g->colWidth(c);
    return sum;
}

TEST_F(BrowserCompletion, AScaledWindowFillsBothGridsAndGivesTheDocumentTextsTheGridsSize) {
    TpFrmProjekt browser;
    browser.show();
    QApplication::processEvents();
    widgets::StringGrid* d = browser.pAdvSGDoku;
    ASSERT_GT(d->rowCount(), 1);
    QFont big = d->font();
    big.setPointSizeF(d->font().pointSizeF() + 8);
    d->setCellFont(2, 1, big);
    browser.resize(browser.width() + 300, browser.height() + 150);
    QApplication::processEvents();
    EXPECT_EQ(visibleWidth(d), d->viewport()->width());
    EXPECT_EQ(visibleWidth(browser.pAdvSGOrdner), browser.pAdvSGOrdner->viewport()->width());
    EXPECT_EQ(d->cellFont(2, 1).pointSizeF(), d->font().pointSizeF());
    if (const char* dir = std::getenv("TESSARO_SHOTS")) browser.grab().save(QString::fromUtf8(dir) + "/browser-scaled.png");
    const int wider = d->colWidth(4);
    browser.resize(browser.width() - 200, browser.height());
    QApplication::processEvents();
    EXPECT_EQ(visibleWidth(d), d->viewport()->width());  // stretching stays on
    EXPECT_LT(d->colWidth(4), wider);
}
