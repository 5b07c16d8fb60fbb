// The work-report tab as its user works it: the panel buttons, the dialogs typed into, the list
// clicked, the report text typed and left.
#include "HostWindow.h"
#include "RapportTenant.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <functional>

#include "conditions/KondiDaten.h"
#include "documents/Services.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxMessage.h"
#include "foundation/MainGlobals.h"
#include "foundationui/DialogPlacement.h"
#include "documents/GrpSuchen.h"
#include "documents/TpFrmDokuAuflisten2.h"
#include "documents/OpenDocument.h"
#include "reports/RapVerlagern.h"
#include "reports/RapportDialoge.h"
#include "reports/RegisterReports.h"
#include "reports/TpTSRapport.h"
#include "platform/widgets/SearchReplace.h"

#include <QPushButton>

namespace {

// Runs f on the next modal dialog of type T once it is shown.
template <class T, class F>
void OnDialog(F f) {
    QTimer::singleShot(0, [f] {
        for (int i = 0; i < 100; ++i) {
            if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) {
                f(*d);
                return;
            }
            QTest::qWait(10);
        }
        ADD_FAILURE() << "no dialog";
    });
}

void Type(QWidget* w, const char* text) {
    w->setFocus();
    QTest::keyClicks(w, text);
}

}  // namespace

class RapportHostTab : public RapportTenant {
protected:
    void SetUp() override {
        RapportTenant::SetUp();
        report(doc1, 5, 1, "1.3.2024", "fünf");
        report(doc1, 7, 2, "9.2.2024", "sieben");
        position(doc1, 1, 5, 3);
        position(doc1, 1, 7, 5);
        position(doc1, 1, 0, 1);
        std::filesystem::create_directories(t.root / "prog" / "Sprache");
        for (const auto& f : std::filesystem::directory_iterator(std::filesystem::path(TESSARO_FIXTURES) / ".." / ".." / "resources" / "Sprache"))
            std::filesystem::copy_file(f.path(), t.root / "prog" / "Sprache" / f.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        host = std::make_unique<HostWindow>();
        host->document.aKBezOrdner = "Proj";
        host->document.aAliasDoku = "Doc1";
        tab = new TpTSRapport(host->document);
        host->pages->addTab(tab, "Rapport");
        host->resize(1000, 700);
        host->show();
        RegisterReports();
        JoxMessage::SetPresenter([this](const JoxMessage::Request& r) {
            messages.push_back(r.text);
            return JoxMessage::kYes;
        });
        // What the project window runs when it opens a time-and-material document.
        RapportNrListe = {"000000"};
        SetRegieMode(1);
        LoadReportHeaders();
        SelectReportInList(static_cast<int>(rapport::NumberOf(LastReportNumberText())));
        host->pages->setCurrentWidget(tab);
    }
    void TearDown() override {
        JoxMessage::SetPresenter({});
        services::ResetHooks();
        host.reset();
        RapportTenant::TearDown();
    }
    void clickRow(int row) { reportrows::clickRow(tab->pAdvSGRapportListeK, row); }
    std::string column(int col) const { return reportrows::column(tab->pAdvSGRapportListeK, col); }
    void shot(const char* name) {
        QDir().mkpath("/tmp/shots-reports");
        host->grab().save(QString("/tmp/shots-reports/") + name + ".png");
    }

    std::unique_ptr<HostWindow> host;
    TpTSRapport* tab = nullptr;
    std::vector<std::string> messages;
};


// Clicks a data row of a grid of the move dialogs (Ctrl held: added to the selection).
void ClickGridRow(widgets::StringGrid* g, int row, Qt::KeyboardModifiers m = {}) {
    const QRect r = g->visualRect(g->model()->index(row - 1, 2));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, m, r.center());
}

std::string GridColumn(const widgets::StringGrid* g, int col) {
    std::string out;
    for (int r = 1; r < g->rowCount() && !g->cell(1, r).empty(); ++r)
        out += (out.empty() ? "" : " ") + g->cell(col, r);
    return out;
}

class RapportVerlagernTab : public RapportHostTab {
protected:
    void SetUp() override {
        RapportHostTab::SetUp();
        host->caption = "Proj";  // the window's project label
        host->document.aBezOrdner = "Projekt";
        host->document.aAliasOrdner = "P1";
        host->document.aKBezDoku = "A1";
        host->document.aBezDoku = "Eins";
        report(doc2, 7, 1, "3.3.2024", "sieben unten");
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(14, "", ""));
        TpSQLitefrm::CreateTable(14);
        ASSERT_TRUE(TpSQLitefrm::connection().exec(
            "INSERT INTO JoxTable (DK_KBEZ, DK_GRUPPE, DK_ALIASDOKU, DK_BEZ, DK_REGIE) VALUES "
            "('A1', 'Proj', 'Doc1', 'Eins', 1), ('A2', 'Proj', 'Doc2', 'Zwei', 1), ('A3', 'Proj', 'Doc3', 'Offerte', 0)"));
        TpSQLitefrm::CloseDataBase();
    }
    // Picks the document of picker row `row` (sorted by short name: 1 Eins, 2 Zwei); the move
    // dialog that the pick opens goes to `moving`.
    void pickDocument(TpFrmRapVerlagern& c, int row, std::function<void(TpFrmRapVerlagern2&)> moving = {}) {
        OnDialog<TpFrmDokuAuflisten2>([row, moving](TpFrmDokuAuflisten2& p) {
            EXPECT_EQ(GridColumn(p.pAdvSGDokus, 2), "Eins Zwei");  // time-and-material documents only
            ClickGridRow(p.pAdvSGDokus, row);
            if (moving) OnDialog<TpFrmRapVerlagern2>(moving);
            QTest::mouseClick(p.pBBok, Qt::LeftButton);
        });
        QTest::mouseClick(c.pSBUntenRechnung, Qt::LeftButton);
    }
    std::string T(const char* key) { return IniTexte::Text(key); }
};

TEST_F(RapportVerlagernTab, ChooserAsksForADocumentAndRefusesTheOpenOne) {
    OnDialog<TpFrmRapVerlagern>([this](TpFrmRapVerlagern& c) {
        // The way down, the document and the way up between the halves, each a picture.
        for (QLabel* l : {c.Image1, c.pImage1, c.Image2}) {
            ASSERT_FALSE(l->pixmap().isNull()) << l->objectName().toStdString();
            EXPECT_TRUE(l->isVisible());
        }
        EXPECT_NE(c.Image1->pixmap().toImage(), c.Image2->pixmap().toImage());
        EXPECT_EQ(c.pLObenGruppenBezSKL->text(), "Proj / Projekt");
        EXPECT_EQ(c.pLObenRechBez->text().toStdString(), "Eins");
        EXPECT_EQ(c.pLGruppenBezSKL->text(), "Proj / Projekt");
        EXPECT_EQ(c.pLRechBez->text().toStdString(), T("T_2333"));
        QDir().mkpath("/tmp/shots-reports");
        c.grab().save("/tmp/shots-reports/chooser.png");
        QTest::mouseClick(c.pBBok, Qt::LeftButton);
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.back(), T("T_1428") + ".");
        pickDocument(c, 1);  // the open document itself: OK runs and refuses
        EXPECT_EQ(messages.back(), T("T_1426") + ".");
        EXPECT_TRUE(c.isVisible());
        // Leaving the picker without a choice keeps the lower document and the open document's names.
        OnDialog<TpFrmDokuAuflisten2>([](TpFrmDokuAuflisten2& p) { QTest::mouseClick(p.pBBzurueck, Qt::LeftButton); });
        QTest::mouseClick(c.pSBUntenRechnung, Qt::LeftButton);
        EXPECT_EQ(c.pLRechBez->text().toStdString(), "Eins");
        EXPECT_EQ(Dokument().aAliasDoku, "Doc1");
        QTest::keyClick(&c, Qt::Key_F12, Qt::ShiftModifier);
        EXPECT_EQ(c.windowTitle(), "Rapverlagern");
        QTest::mouseClick(c.pBBzurueck, Qt::LeftButton);
    });
    QTest::mouseClick(tab->panelButton[4], Qt::LeftButton);
    EXPECT_EQ(Dokument().aAliasDoku, "Doc1");
    EXPECT_EQ(Dokument().aBezDoku, "Eins");
    EXPECT_EQ(headers(doc1), "5:1 7:2");
    EXPECT_EQ(headers(doc2), "7:1");
}

TEST_F(RapportVerlagernTab, AnotherProjectEmptiesTheDocumentAndItsDocumentsAreOffered) {
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(12, "", ""));
    TpSQLitefrm::CreateTable(12);
    ASSERT_TRUE(TpSQLitefrm::connection().exec(
        "INSERT INTO JoxTable (PR_KBEZ, PR_BEZ, PR_ALIASINT) VALUES ('Proj', 'Projekt', 'P1'), ('Zwei', 'Projekt Zwei', 'P2')"));
    TpSQLitefrm::CloseDataBase();
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(14, "", ""));
    ASSERT_TRUE(TpSQLitefrm::connection().exec(
        "INSERT INTO JoxTable (DK_KBEZ, DK_GRUPPE, DK_ALIASDOKU, DK_BEZ, DK_REGIE) VALUES ('B1', 'Zwei', 'Doc4', 'Vier', 1)"));
    TpSQLitefrm::CloseDataBase();
    bool moving = false;
    OnDialog<TpFrmRapVerlagern>([this, &moving](TpFrmRapVerlagern& c) {
        OnDialog<TpFrmGrpSuchen>([](TpFrmGrpSuchen& p) {
            int row = 1;
            while (row < p.pAdvSGOrdner1->rowCount() && p.pAdvSGOrdner1->cell(1, row) != "Zwei") ++row;
            ClickGridRow(p.pAdvSGOrdner1, row);
            QTest::mouseClick(p.pBBok, Qt::LeftButton);
        });
        QTest::mouseClick(c.pSBUntenGruppe, Qt::LeftButton);
        EXPECT_EQ(c.pLGruppenBezSKL->text().toStdString(), "Zwei / Projekt Zwei");
        EXPECT_TRUE(c.pLRechBez->text().isEmpty());
        QTest::mouseClick(c.pBBok, Qt::LeftButton);
        EXPECT_EQ(messages.back(), T("T_1428") + ".");
        OnDialog<TpFrmDokuAuflisten2>([&moving](TpFrmDokuAuflisten2& p) {
            EXPECT_EQ(GridColumn(p.pAdvSGDokus, 2), "Vier");
            OnDialog<TpFrmRapVerlagern2>([&moving](TpFrmRapVerlagern2& d) {
                moving = true;
                // While reports go over, the open document is still named as the open one.
                EXPECT_EQ(Dokument().aKBezOrdner, "Proj");
                EXPECT_EQ(Dokument().aAliasDoku, "Doc1");
                EXPECT_EQ(d.pLGruppe2->text().toStdString(), "Projekt Zwei");
                EXPECT_EQ(d.pLRechnung2->text().toStdString(), "Vier");
                EXPECT_EQ(GridColumn(d.pAdvSGOben, 1), "000'005 000'007");
                EXPECT_EQ(GridColumn(d.pAdvSGUnten, 1), "");
                QTest::mouseClick(d.pBBzurueck, Qt::LeftButton);
            });
            QTest::mouseClick(p.pBBok, Qt::LeftButton);
        });
        QTest::mouseClick(c.pSBUntenRechnung, Qt::LeftButton);
    });
    QTest::mouseClick(tab->panelButton[4], Qt::LeftButton);
    EXPECT_TRUE(moving);
    // The open document's names are back, whatever the pickers chose.
    EXPECT_EQ(Dokument().aKBezOrdner, "Proj");
    EXPECT_EQ(Dokument().aBezOrdner, "Projekt");
    EXPECT_EQ(Dokument().aAliasOrdner, "P1");
    EXPECT_EQ(Dokument().aAliasDoku, "Doc1");
    EXPECT_EQ(column(1), "000'005 000'007");
}

TEST_F(RapportVerlagernTab, MoveDownAsksForAFreeNumberAndCopyUpComesBack) {
    // The document shows status 3; the flow's index write must not reset it.
    auto* status = host->basis->pCBStatus;
    for (const char* t : {"", "offen", "bestellt", "erledigt"}) status->addItem(t);
    status->setCurrentIndex(3);
    OnDialog<TpFrmRapVerlagern>([this](TpFrmRapVerlagern& c) {
        pickDocument(c, 2, [this](TpFrmRapVerlagern2& d) {
            EXPECT_EQ(GridColumn(d.pAdvSGOben, 1), "000'005 000'007");
            EXPECT_EQ(GridColumn(d.pAdvSGUnten, 1), "000'007");
            EXPECT_EQ(GridColumn(d.pAdvSGUnten, 3), "sieben unten");
            EXPECT_EQ(d.pLRechnung2->text(), "Zwei");
            EXPECT_TRUE(d.pAdvProgress1->isHidden());
            // Nothing selected below: the up arrow says so and nothing moves.
            QTest::mouseClick(d.pSBAuf, Qt::LeftButton);
            EXPECT_EQ(messages.back(), T("T_3026") + ".");
            QTest::mouseClick(d.pCBoxKopie, Qt::LeftButton, {}, QPoint(8, d.pCBoxKopie->height() / 2));  // move
            ClickGridRow(d.pAdvSGOben, 2);
            OnDialog<TpFrmNotfallRapNr>([&d](TpFrmNotfallRapNr& n) {
                EXPECT_TRUE(d.pAdvProgress1->isVisible());  // the run has begun, one step per report
                EXPECT_EQ(d.pAdvProgress1->maximum(), 1);
                EXPECT_EQ(d.pAdvProgress1->value(), 0);
                EXPECT_NE(n.pLErklaerung->text().indexOf("000'007"), -1);
                Type(n.pNeRapNr, "21");
                QTest::keyClick(n.pNeRapNr, Qt::Key_Return);
            });
            QTest::mouseClick(d.pSBAb, Qt::LeftButton);
            EXPECT_EQ(GridColumn(d.pAdvSGOben, 1), "000'005");
            EXPECT_EQ(GridColumn(d.pAdvSGUnten, 1), "000'007 000'021");
            EXPECT_TRUE(d.pAdvSGOben->selectedRows().empty());
            EXPECT_TRUE(d.pAdvProgress1->isHidden());
            QDir().mkpath("/tmp/shots-reports");
            d.grab().save("/tmp/shots-reports/move-dialog.png");
            // Copy the lower report 7 up: clicking into the lower grid drops the upper selection.
            QTest::mouseClick(d.pCBoxKopie, Qt::LeftButton, {}, QPoint(8, d.pCBoxKopie->height() / 2));  // copy
            ClickGridRow(d.pAdvSGOben, 1);
            ClickGridRow(d.pAdvSGUnten, 1);
            EXPECT_TRUE(d.pAdvSGOben->selectedRows().empty());
            QTest::mouseClick(d.pSBAuf, Qt::LeftButton);
            EXPECT_EQ(GridColumn(d.pAdvSGOben, 1), "000'005 000'007");
            EXPECT_EQ(GridColumn(d.pAdvSGUnten, 1), "000'007 000'021");
            QTest::mouseClick(d.pBBzurueck, Qt::LeftButton);
        });
    });
    QTest::mouseClick(tab->panelButton[4], Qt::LeftButton);
    EXPECT_EQ(headers(doc2), "7:1 21:2");
    EXPECT_EQ(positions(doc2), "21/1=5");
    EXPECT_EQ(headers(doc1), "5:1 7:2");
    EXPECT_EQ(positions(doc1), "0/1=1 5/1=3");  // the copy up brings report 7 without positions of its own
    EXPECT_EQ(column(1), "000'005 000'007");
    EXPECT_EQ(tab->pPRapNr->text(), "7");  // the report that went over last
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(14, "", ""));
    db::DataSet index = TpSQLitefrm::connection().select("SELECT DK_STATUS FROM JoxTable WHERE DK_ALIASDOKU = 'Doc1'");
    TpSQLitefrm::CloseDataBase();
    ASSERT_EQ(index.rows().size(), 1u);
    EXPECT_EQ(index.rows()[0][0].toInteger(), 3);
    EXPECT_EQ(Dokument().aAliasDoku, "Doc1");
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find("Zwei"), std::string::npos);
}

TEST_F(RapportVerlagernTab, CopyingUpGoesInGridOrderWithQuantitiesZeroAndGivesNoNotice) {
    report(doc2, 8, 2);
    position(doc2, 4, 8, 6);
    OnDialog<TpFrmRapVerlagern>([this](TpFrmRapVerlagern& c) {
        pickDocument(c, 2, [this](TpFrmRapVerlagern2& d) {
            ClickGridRow(d.pAdvSGUnten, 2);
            ClickGridRow(d.pAdvSGUnten, 3, Qt::ControlModifier);  // empty: not transferred
            ClickGridRow(d.pAdvSGUnten, 1, Qt::ControlModifier);
            EXPECT_EQ(d.pAdvSGUnten->selectedRows(), (std::set<int>{1, 2, 3}));
            OnDialog<TpFrmNotfallRapNr>([](TpFrmNotfallRapNr& n) {  // 7 is taken above
                Type(n.pNeRapNr, "30");
                QTest::keyClick(n.pNeRapNr, Qt::Key_Return);
            });
            QTest::mouseClick(d.pCBoxMenge, Qt::LeftButton, {}, QPoint(8, d.pCBoxMenge->height() / 2));
            QTest::mouseClick(d.pSBAuf, Qt::LeftButton);
            EXPECT_EQ(GridColumn(d.pAdvSGOben, 1), "000'005 000'007 000'030 000'008");
            messages.clear();
            QTest::mouseClick(d.pBBzurueck, Qt::LeftButton);
            EXPECT_TRUE(messages.empty());  // only copied up: the lower document is unchanged
        });
    });
    QTest::mouseClick(tab->panelButton[4], Qt::LeftButton);
    EXPECT_EQ(headers(doc1), "5:1 7:2 30:3 8:4");
    EXPECT_EQ(positions(doc1), "0/1=1 5/1=3 7/1=5 8/4=0");
    EXPECT_EQ(headers(doc2), "7:1 8:2");
    EXPECT_EQ(positions(doc2), "8/4=6");
    EXPECT_EQ(tab->pPRapNr->text(), "8");
}

