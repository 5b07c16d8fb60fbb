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

class RapportTab : public RapportTenant {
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
    void clickRow(int row) {
        auto* g = tab->pAdvSGRapportListeK;
        const QRect r = g->visualRect(g->model()->index(row - 1, 2));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    }
    std::string column(int col) const {
        std::string out;
        for (int r = 1; !tab->pAdvSGRapportListeK->cell(1, r).empty(); ++r)
            out += (out.empty() ? "" : " ") + tab->pAdvSGRapportListeK->cell(col, r);
        return out;
    }
    void shot(const char* name) {
        QDir().mkpath("/tmp/shots-reports");
        host->grab().save(QString("/tmp/shots-reports/") + name + ".png");
    }

    std::unique_ptr<HostWindow> host;
    TpTSRapport* tab = nullptr;
    std::vector<std::string> messages;
};

TEST_F(RapportTab, OpeningShowsTheListAndFeedsTheTotals) {
    EXPECT_TRUE(host->document.RegieModus);
    EXPECT_EQ(tab->pAdvSGRapportListeK->rowCount(), 51);
    EXPECT_EQ(column(1), "000'005 000'007");
    EXPECT_EQ(tab->pLAnzRapporte->text(), "2");
    EXPECT_EQ(RapportNrListe, (std::vector<std::string>{"5", "7"}));  // no longer the ordinary document's
    EXPECT_EQ(tab->pPRapNr->text(), "7");
    EXPECT_EQ(rapport::CurrentReportNumber(), 7);
    EXPECT_EQ(tab->pLMDRERaptxt->plainText(), "sieben");
    host->resize(1200, 600);
    QTest::qWait(20);
    shot("tab");
}

TEST_F(RapportTab, NewReportByKeysAndTextStoredOnLeaving) {
    OnDialog<TpFrmRapNr>([](TpFrmRapNr& d) {
        QTest::keyClick(d.pNumericEdit1, Qt::Key_Return);  // the "intern" proposal
        EXPECT_EQ(d.pNumericEdit1->text(), "000'008");
        Type(d.pERapDat, "5.3.2024");
        QTest::keyClick(d.pERapDat, Qt::Key_Return);
    });
    QTest::mouseClick(tab->panelButton[0], Qt::LeftButton);
    EXPECT_EQ(column(1), "000'005 000'007 000'008");
    EXPECT_EQ(tab->pPRapNr->text(), "8");
    EXPECT_EQ(headers(doc1), "5:1 7:2 8:3");

    Type(tab->pLMDRERaptxt, "Maler\tarbeiten");
    QTest::keyClick(tab->pLMDRERaptxt, Qt::Key_Return);
    QTest::keyClicks(tab->pLMDRERaptxt, "zweite Zeile");
    clickRow(1);  // leaving the editor for the list stores the text under report 8
    EXPECT_EQ(tab->pPRapNr->text(), "5");
    const auto k = rapport::LoadHeaders(doc1);
    ASSERT_EQ(k.size(), 3u);
    EXPECT_EQ(k[2].hinweis, "Malerarbeiten");
    EXPECT_NE(k[2].beschrieb.find("zweite Zeile"), std::string::npos);
    EXPECT_EQ(k[0].hinweis, "fünf");
}

TEST_F(RapportTab, TheFormatBarFormatsTheSelectionAndTheTextIsStored) {
    clickRow(1);
    auto* re = tab->pLMDRERaptxt;
    re->setFocus();
    QTest::keyClick(re, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(re, " Malerei");
    QTest::keyClick(re, Qt::Key_Home, Qt::ShiftModifier);  // the whole line selected
    QTest::mouseClick(tab->FormatButton("pTBKursiv"), Qt::LeftButton);
    QTest::mouseClick(tab->pTBRegie, Qt::LeftButton);
    QTest::mouseClick(tab->FormatButton("pTBrechts"), Qt::LeftButton);
    EXPECT_TRUE(re->selItalic());
    EXPECT_TRUE(re->selBold());
    EXPECT_TRUE(tab->pTBRegie->isChecked());
    EXPECT_EQ(tab->FormatButton("pTBKursiv")->toolTip().toStdString(), IniTexte::Text("T_99712"));
    clickRow(2);  // leaving stores the formatted text of report 5
    const auto k = rapport::LoadHeaders(doc1);
    ASSERT_EQ(k.size(), 2u);
    EXPECT_EQ(k[0].hinweis, "fünf Malerei");
    for (const char* rtf : {"\\i", "\\b", "\\qr"}) EXPECT_NE(k[0].beschrieb.find(rtf), std::string::npos) << rtf;
    // The next report's plain text does not take the format over; the marks follow the cursor.
    EXPECT_FALSE(tab->pTBRegie->isChecked());
    clickRow(1);
    EXPECT_EQ(rapport::LoadHeaders(doc1)[1].beschrieb, "sieben");
    clickRow(1);
    re->setFocus();
    QTest::keyClick(re, Qt::Key_Home);
    QTest::keyClick(re, Qt::Key_Right);
    EXPECT_TRUE(tab->FormatButton("pTBKursiv")->isChecked());
}

TEST_F(RapportTab, NewReportRefusesATakenNumberAndCopyCarriesThePositions) {
    OnDialog<TpFrmRapNr>([this](TpFrmRapNr& d) {
        Type(d.pNumericEdit1, "5");
        Type(d.pERapDat, "1.1.2024");
        QTest::mouseClick(d.pLMDBok, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.back(), IniTexte::Text("T_1267") + ".");
        QTest::mouseClick(d.pLMDBzurueck, Qt::LeftButton);
    });
    QTest::mouseClick(tab->panelButton[0], Qt::LeftButton);
    EXPECT_EQ(headers(doc1), "5:1 7:2");

    clickRow(1);
    OnDialog<TpFrmRapNr>([](TpFrmRapNr& d) {
        EXPECT_TRUE(d.pCBoxMenge0->isVisibleTo(&d));
        Type(d.pNumericEdit1, "12");
        Type(d.pERapDat, "2.1.2024");
        QTest::mouseClick(d.pCBoxMenge0, Qt::LeftButton, {}, QPoint(8, d.pCBoxMenge0->height() / 2));
        EXPECT_TRUE(d.pCBoxMenge0->isChecked());
        QTest::mouseClick(d.pLMDBok, Qt::LeftButton);
    });
    QTest::mouseClick(tab->panelButton[3], Qt::LeftButton);
    EXPECT_EQ(column(1), "000'005 000'007 000'012");
    EXPECT_EQ(positions(doc1), "0/1=1 5/1=3 7/1=5 12/1=0");
    EXPECT_EQ(RapportNrListe, (std::vector<std::string>{"5", "7", "12"}));
}

TEST_F(RapportTab, ChangeDeleteAndOrder) {
    clickRow(1);
    OnDialog<TpFrmRapportAendern>([](TpFrmRapportAendern& d) {
        EXPECT_EQ(d.pEalteNr->text(), "000'005");
        Type(d.pNEneueNr, "15");
        QTest::keyClick(d.pNEneueNr, Qt::Key_Return);
    });
    QTest::mouseClick(tab->panelButton[1], Qt::LeftButton);
    EXPECT_EQ(column(1), "000'015 000'007");
    EXPECT_EQ(tab->pPRapNr->text(), "0");
    EXPECT_EQ(positions(doc1), "0/1=1 7/1=5 15/1=3");
    EXPECT_EQ(RapportNrListe, (std::vector<std::string>{"15", "7"}));

    clickRow(2);
    QTest::mouseClick(tab->pBBRapAuf, Qt::LeftButton);
    EXPECT_EQ(column(1), "000'007 000'015");
    EXPECT_EQ(headers(doc1), "7:1 15:2");

    // By period as dates: 9.2.2024 before 1.3.2024.
    QHeaderView* h = tab->pAdvSGRapportListeK->horizontalHeader();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(2) + 5, 5));
    EXPECT_EQ(column(2), "9.2.2024 1.3.2024");

    clickRow(2);
    QTest::mouseClick(tab->panelButton[2], Qt::LeftButton);  // the question is answered yes
    EXPECT_EQ(column(1), "000'007");
    EXPECT_EQ(tab->pPRapNr->text(), "7");
    EXPECT_EQ(positions(doc1), "0/1=1 7/1=5");
    QTest::mouseClick(tab->panelButton[2], Qt::LeftButton);
    EXPECT_EQ(column(1), "");
    EXPECT_EQ(tab->pPRapNr->text(), "0");
    EXPECT_EQ(positions(doc1), "0/1=1");
}

TEST_F(RapportTab, RenumberingFromTheDialog) {
    OnDialog<TpFrmRapNrDurchnummerieren>([](TpFrmRapNrDurchnummerieren& d) {
        EXPECT_EQ(d.pNumericEdit1->text(), "000'005");
        d.pNumericEdit1->clear();
        Type(d.pNumericEdit1, "10");
        QTest::mouseClick(d.pBBok, Qt::LeftButton);
    });
    ShowRapNrDurchnummerieren();
    EXPECT_EQ(column(1), "000'010 000'011");
    EXPECT_EQ(positions(doc1), "0/1=1 10/1=3 11/1=5");
    EXPECT_EQ(RapportNrListe, (std::vector<std::string>{"10", "11"}));
}

TEST_F(RapportTab, EmergencyNumberAcceptsOnlyANumberAboveZero) {
    TpFrmNotfallRapNr d(host.get(), 1234);
    EXPECT_NE(d.pLErklaerung->text().indexOf("001'234"), -1);
    d.show();
    QTest::mouseClick(d.pBBok, Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), IniTexte::Text("T_957") + ".");
    Type(d.pNeRapNr, "12");
    QTest::keyClick(d.pNeRapNr, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.number(), 12);
}

TEST_F(RapportTab, StepThroughTheReports) {
    clickRow(1);
    tab->StepReport(2);  // nothing before the first
    EXPECT_EQ(tab->pPRapNr->text(), "5");
    tab->StepReport(1);
    EXPECT_EQ(tab->pPRapNr->text(), "7");
    tab->StepReport(1);  // nothing after the last
    EXPECT_EQ(tab->pPRapNr->text(), "7");
}

TEST_F(RapportTab, NumberFormatDialog) {
    struct Case { const char* stored; const char* shown; } cases[] = {{"", "000000"}, {"0", "000001"}, {"42", "000042"}};
    for (const auto& c : cases) {
        if (*c.stored) JoxAppData().WriteString("Regie", "lastRapNr", true, c.stored);
        TpFrmRapportNr d(host.get());
        EXPECT_EQ(d.pERapNr->text().toStdString(), c.shown) << c.stored;
        EXPECT_EQ(d.pSEStellen->value(), 6);
    }
    TpFrmRapportNr d(host.get());
    d.show();
    d.pSEStellen->setFocus();
    for (int i = 0; i < 3; ++i) QTest::keyClick(d.pSEStellen, Qt::Key_Down);
    EXPECT_EQ(d.pERapNr->text(), "042");
    QTest::mouseClick(d.pBBok, Qt::LeftButton);
    EXPECT_EQ(JoxAppData().ReadString("Regie", "lastRapNr", ""), "042");

    TpFrmRapportNr e(host.get());
    e.show();
    EXPECT_EQ(e.pSEStellen->value(), 3);
    e.pSEStellen->setFocus();
    for (int i = 0; i < 3; ++i) QTest::keyClick(e.pSEStellen, Qt::Key_Up);
    EXPECT_EQ(e.pERapNr->text(), "000042");
    e.pERapNr->clear();
    Type(e.pERapNr, "001234");
    e.pSEStellen->setFocus();
    for (int i = 0; i < 3; ++i) QTest::keyClick(e.pSEStellen, Qt::Key_Down);
    EXPECT_EQ(e.pERapNr->text(), "1234");  // never cut
    QTest::mouseClick(e.pBBok, Qt::LeftButton);
    EXPECT_EQ(JoxAppData().ReadString("Regie", "lastRapNr", ""), "1234");
    EXPECT_EQ(JoxAppData().ReadInteger("Regie", "RapStellen", 0), 3);
}

TEST_F(RapportTab, ChoosingReportsToPrint) {
    report(doc1, 9, 3, "3.3.2024");
    LoadReportHeaders();
    auto rows = std::vector<std::pair<std::string, std::string>>{{"000'005", "a"}, {"000'007", "b"}, {"000'009", "c"}};
    {
        TpFrmRapportAuswahlPrn d(host.get(), rows);
        d.show();
        QTest::mouseClick(d.pBBzurueck, Qt::LeftButton);
        EXPECT_EQ(RapportNrListe, (std::vector<std::string>{"000'005", "000'007", "000'009"}));
    }
    {
        TpFrmRapportAuswahlPrn d(host.get(), rows);
        d.show();
        QTest::mouseClick(d.pBBselect, Qt::LeftButton);  // the first one only
        d.close();
        EXPECT_EQ(RapportNrListe, (std::vector<std::string>{"000'005"}));
    }
    {
        TpFrmRapportAuswahlPrn d(host.get(), rows);
        d.show();
        auto* l = d.pAdvSGRapportListe;
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(2)).center());
        QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::ControlModifier, l->visualItemRect(l->item(0)).center());
        QTest::mouseClick(d.pBBzurueck, Qt::LeftButton);
        EXPECT_EQ(RapportNrListe, (std::vector<std::string>{"000'005", "000'009"}));  // list order
    }
    BuildReportNumberList();
    EXPECT_EQ(RapportNrListe, (std::vector<std::string>{"5", "7", "9"}));
}

TEST_F(RapportTab, TheReportChoiceOpenedByItsNameListsTheOpenDocumentsReports) {
    std::vector<std::string> listed;
    QString title;
    SetDialogShowHook([&](QDialog* d) {
        auto* f = qobject_cast<TpFrmRapportAuswahlPrn*>(d);
        if (!f) return 0;
        f->show();
        title = f->windowTitle();
        for (int i = 0; i < f->pAdvSGRapportListe->count(); ++i)
            listed.push_back(f->pAdvSGRapportListe->item(i)->data(Qt::UserRole).toString().toStdString());
        return 0;
    });
    OpenPlacedDialog(host.get(), "TpFrmRapportAuswahlPrn", "pFrmRapportAuswahlPrn", false);
    SetDialogShowHook(nullptr);
    EXPECT_EQ(listed, (std::vector<std::string>{tab->pAdvSGRapportListeK->cell(1, 1), tab->pAdvSGRapportListeK->cell(1, 2)}));
    EXPECT_EQ(listed.size(), 2u);
    EXPECT_EQ(title.toStdString(), IniTexte::Text("T_1") + IniTexte::Text("T_432"));
    EXPECT_FALSE(IniTexte::Text("T_432").empty());
}

TEST_F(RapportTab, TotalsSumTheReportsAfterAnOrdinaryDocument) {
    // The ordinary document before left its own positions (report 0) in the list.
    RapportNrListe = {"000000"};
    host->document.RegieModus = false;
    SetRegieMode(1);
    LoadReportHeaders();
    kondi::Kaskade k;
    const std::array<std::string, 10> letters{"S", "L", "M", "G", "B", "W", "F", "X", "Y", "Z"};
    kondi::Kondi_Positionssummen({"Proj", "Doc1"}, k, RapportNrListe, false, letters);
    EXPECT_DOUBLE_EQ(k.dKeSumme[0][0][0], 30 + 50);  // reports 5 and 7, not the document's own 1
}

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

class RapportVerlagernTab : public RapportTab {
protected:
    void SetUp() override {
        RapportTab::SetUp();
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

TEST_F(RapportTab, EmptyRowsCannotBeChosenAndF5OnlyInRegieMode) {
    clickRow(1);
    clickRow(5);
    EXPECT_EQ(tab->pAdvSGRapportListeK->row(), 1);
    EXPECT_EQ(tab->pPRapNr->text(), "5");
    host->document.RegieModus = false;
    QTest::keyClick(tab->pAdvSGRapportListeK, Qt::Key_F5);  // nothing opens
    host->document.RegieModus = true;
    OnDialog<TpFrmRapNr>([](TpFrmRapNr& d) { QTest::mouseClick(d.pLMDBzurueck, Qt::LeftButton); });
    QTest::keyClick(tab->pAdvSGRapportListeK, Qt::Key_F5);
    EXPECT_EQ(headers(doc1), "5:1 7:2");
}

TEST_F(RapportTab, TextStoredAsUtf8AndReadAsAnsiIsShownDecoded) {
    // "Gerüst" written as UTF-8 bytes and taken for Windows-1252 reads "GerÃ¼st".
    exec(doc1, "UPDATE JoxRapKopf SET BESCHRIEB = ?1 WHERE PKEY = 5", {{1, std::string("Ger\xC3\x83\xC2\xBCst")}});
    LoadReportHeaders();
    clickRow(1);
    EXPECT_EQ(tab->pLMDRERaptxt->plainText(), "Ger\xC3\xBCst");
    EXPECT_EQ(rapport::LoadHeaders(doc1)[0].beschrieb, "Ger\xC3\x83\xC2\xBCst");  // not stored until edited
}

TEST_F(RapportTab, NumberingRaisedTextAndSearchReplaceOfTheFormatBarAreStored) {
    clickRow(1);
    auto* re = tab->pLMDRERaptxt;
    re->setFocus();
    QTest::keyClick(re, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(re, " 3 m2");
    QTest::keyClick(re, Qt::Key_Left, Qt::ShiftModifier);
    QTest::mouseClick(tab->FormatButton("pTBHochgestellt"), Qt::LeftButton);
    QTest::keyClick(re, Qt::Key_End);
    QTest::keyClick(re, Qt::Key_Return);
    QTest::keyClicks(re, "Decke");
    QTest::keyClick(re, Qt::Key_A, Qt::ControlModifier);
    QTest::mouseClick(tab->FormatButton("pTBNummerierung"), Qt::LeftButton);
    QTest::mouseClick(tab->FormatButton("pTBEinruecken"), Qt::LeftButton);
    // Search and replace through its window; the replacement marks the text as changed.
    QTest::mouseClick(tab->FormatButton("pTBErsetzen"), Qt::LeftButton);
    auto* d = re->findChild<widgets::SearchReplace*>();
    ASSERT_TRUE(d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    QTest::keyClicks(d->findField(), "Decke");
    QTest::keyClicks(d->replaceField(), "Wand");
    QTest::mouseClick(d->findChild<QPushButton*>("pBBAlleErsetzen"), Qt::LeftButton);
    d->close();
    for (const char* name : {"pTBNummerierung", "pTBHochgestellt", "pTBTiefgestellt", "pTBErsetzen"})
        EXPECT_NE(tab->FormatButton(name)->toolTip().toStdString(), "xx-xx") << name;
    shot("format-bar");
    clickRow(2);  // leaving stores report 5
    const std::string rtf = rapport::LoadHeaders(doc1)[0].beschrieb;
    for (const char* part : {"\\super 2", "{\\pntext 1.\\tab}", "{\\pntext 2.\\tab}", "\\li283", "Wand"})
        EXPECT_NE(rtf.find(part), std::string::npos) << part << "\n" << rtf;
    EXPECT_EQ(rtf.find("Decke"), std::string::npos);
}

