// The header's invoice-number keys and counter, and the address panels' number look-up, next number,
// take-over into the address master, directory record, window and language rules and grid file.
#include "EditorHost.h"

#include "conditions/Zahlkond.h"
#include "documents/AdressStamm.h"
#include "editor/Basisadressen.h"
#include "documents/TpFrmProjekt.h"
#include "foundation/JoxAppData.h"
#include "foundation/TabEintrag.h"
#include "platform/widgets/StringGrid.h"

#include <QApplication>

#include <cstdlib>
#include <QClipboard>
#include <QDate>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

namespace {

class EditorEvents : public EditorTenant {
protected:
    void SetUp() override {
        EditorTenant::SetUp();
        host = std::make_unique<EditorHost>(Dokument());
        host->show();
        DokTypen_laden();
        Status_Liste_laden();
        Zahlkond_Liste_laden();
        TpFrmProjekt browser(host.get());
        ASSERT_EQ(browser.pAdvSGDoku->cell(6, 1), kAlias);
        browser.pAdvSGDoku->onDblClickCell(1, 1);
        QApplication::processEvents();
        modal->answerMessages(JoxMessage::kYes);
    }
    void TearDown() override {
        host.reset();
        EditorTenant::TearDown();
    }
    void settings(const std::string& extra) {
        testenv::writeFile(appdata / "RududAppData_Firma.jox", extra);
    }
    std::unique_ptr<EditorHost> host;
};

TEST_F(EditorEvents, PageUpAndDownStepTheInvoiceNumberAndLeavingOffersToStoreIt) {
    QLineEdit* n = host->basis->pEFakNr;
    const struct {
        const char* start;
        Qt::Key key;
        const char* want;
    } cases[] = {{"000123", Qt::Key_PageUp, "000124"}, {"0", Qt::Key_PageDown, "0"}, {"000010", Qt::Key_PageDown, "000009"}};
    for (const auto& c : cases) {
        n->setText(c.start);
        n->setFocus();
        QTest::keyClick(n, c.key);
        EXPECT_EQ(n->text().toStdString(), c.want) << c.start;
    }
    TabEintrag().WriteString("Faktura", "FakStellen", false, "6");
    n->clear();
    QTest::keyClick(n, Qt::Key_PageUp);
    EXPECT_EQ(n->text(), "000001");
    modal->clearTexts();
    host->basis->pERef->setFocus();  // leaving asks once
    host->basis->pEFakNr->setFocus();
    host->basis->pERef->setFocus();  // leaving again without stepping does not
    EXPECT_EQ(shown().size(), 1u);
    EXPECT_EQ(TabEintrag().ReadString("Faktura", "FakNr", false), "000001");
}

TEST_F(EditorEvents, SteppingANumberWithAPrefixKeepsPrefixAndWidthAndLeavingStoresItAsTheNButtonDoes) {
    QLineEdit* n = host->basis->pEFakNr;
    const struct {
        const char* start;
        Qt::Key key;
        const char* want;
    } cases[] = {{"RE-000123", Qt::Key_PageUp, "RE-000124"},   {"RE-000123", Qt::Key_PageDown, "RE-000122"},
                 {"RE-000000", Qt::Key_PageDown, "RE-000000"}, {"R2024/0099", Qt::Key_PageUp, "R2024/0100"},
                 {"RE-999", Qt::Key_PageUp, "RE-1000"},        {"RE-", Qt::Key_PageUp, "RE-1"},
                 {"12345678901234567890", Qt::Key_PageUp, "12345678901234567891"}};
    for (const auto& c : cases) {
        n->setText(c.start);
        n->setFocus();
        QTest::keyClick(n, c.key);
        EXPECT_EQ(n->text().toStdString(), c.want) << c.start;
    }
    n->setText("RE-000123");
    QTest::keyClick(n, Qt::Key_PageUp);
    modal->answerMessages(JoxMessage::kYes);
    modal->clearTexts();
    host->basis->pERef->setFocus();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(TabEintrag().ReadString("Faktura", "FakNr", false), "RE-000124");
    // The next number of the "N" button follows the stored one.
    host->basis->pSBFakNr->click();
    EXPECT_EQ(n->text(), "RE-000125");
}

TEST_F(EditorEvents, TheNextNumberButtonAnsweredNoEmptiesTheNumberAndDatesToday) {
    TabEintrag().WriteString("Faktura", "FakNr", false, "RE-0041");
    modal->answerMessages(JoxMessage::kYes);
    host->basis->pSBFakNr->click();
    EXPECT_EQ(host->basis->pEFakNr->text(), "RE-0042");
    EXPECT_EQ(TabEintrag().ReadString("Faktura", "FakNr", false), "RE-0042");
    modal->answerMessages(JoxMessage::kNo);
    host->basis->pEFakdat->setText("01.01.2020");
    host->basis->pSBFakNr->click();
    EXPECT_TRUE(host->basis->pEFakNr->text().isEmpty());
    EXPECT_EQ(host->basis->pEFakdat->text(), QDate::currentDate().toString("dd.MM.yyyy"));
}

TEST_F(EditorEvents, ANumberLookUpFillsUpWithZerosAndTellsWhenThereIsNoEntry) {
    TpTSAdressen& a = *host->addresses;
    modal->clearTexts();
    a.pEZAdrnr->setText("77");
    a.pEZAdrnr->setFocus();
    QTest::keyClick(a.pEZAdrnr, Qt::Key_Return);
    EXPECT_EQ(a.pEZAdrnr->text(), "000077");
    EXPECT_EQ(shown().size(), 1u);                            // no such entry: the user is told
    EXPECT_EQ(cell("JoxAdressen", "A04", "ADRN"), "000077");  // and the addresses are stored anyway
    a.pEZAdrnr->setText("1234567");
    QTest::keyClick(a.pEZAdrnr, Qt::Key_Return);
    EXPECT_EQ(a.pEZAdrnr->text(), "1234567");
    // Tab looks up in the debtor's number only.
    a.pEDAdrnr->setText("42");
    a.pEDAdrnr->setFocus();
    QTest::keyClick(a.pEDAdrnr, Qt::Key_Tab);
    EXPECT_EQ(a.pEDName->text(), "Huber");
}

TEST_F(EditorEvents, NextNumbersAndTheTakeOverIntoTheAddressMaster) {
    EXPECT_EQ(AdrNr_naechste(), "");  // automatic numbering off
    run(10, 10, {"INSERT INTO JoxTable (AD_NR, AD_SUCHTEXT) VALUES ('99', 'A'), ('100000', 'B')"});
    EXPECT_EQ(AdrNr_hoechste(), "99");  // text order
    EXPECT_EQ(adressstamm::NaechsteNummer("99", 6), "000100");
    EXPECT_EQ(adressstamm::NaechsteNummer("", 6), "000001");
    EXPECT_EQ(adressstamm::NaechsteNummer("000123", 8), "00000124");
    EXPECT_EQ(adressstamm::NaechsteNummer("123", 0), "124");

    TpTSAdressen& a = *host->addresses;
    // The sender without a number and without numbering: refused with a notice.
    a.pEAAdrnr->clear();
    modal->clearTexts();
    Adresse_uebernehmen(2);
    EXPECT_EQ(shown().size(), 1u);
    // The debtor without a number is stored under 000000, formatted six digits.
    a.pEDAdrnr->clear();
    a.pEDSuchtxt->setText("NEU");
    a.pEDName->setText("Neukunde");
    Adresse_uebernehmen(1);
    EXPECT_EQ(a.pEDAdrnr->text(), "000000");
    const auto e = adressstamm::Finden("000000");
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->name, "Neukunde");
    // Overwriting an existing entry asks; no leaves it.
    modal->answerMessages(JoxMessage::kNo);
    a.pEDName->setText("Anders");
    Adresse_uebernehmen(1);
    EXPECT_EQ(adressstamm::Finden("000000")->name, "Neukunde");
}

TEST_F(EditorEvents, TakingAPanelOverAnEntryChangesOnlyThePanelsColumnsUnderTheMastersNumberWidth) {
    settings("[Rudud]\r\nLAdrNr=8\r\n");
    run(10, 10, {"INSERT INTO JoxTable (AD_NR, AD_SUCHTEXT, AD_NAME, AD_TELEFON, AD_EMAIL, AD_MEMO, AD_ART, AD_SPRACHE) "
                 "VALUES ('00000042', 'HUBER', 'Huber', '044 111 22 33', 'huber@example.ch', 'Stammkunde', '3', 1)"});
    TpTSAdressen& a = *host->addresses;
    a.pEDAdrnr->setText("42");
    a.pEDAdrnr->setFocus();
    QTest::keyClick(a.pEDAdrnr, Qt::Key_Return);  // looked up under the master's width
    ASSERT_EQ(a.pEDAdrnr->text(), "00000042");
    ASSERT_EQ(a.pEDName->text(), "Huber");
    a.pEDName->setText("Huber & Co");
    a.pEDAdr1->setText("Seeweg 1");
    modal->answerMessages(JoxMessage::kYes);  // overwrite the entry
    modal->clearTexts();
    host->basis->pSBDueber->click();
    ASSERT_EQ(shown().size(), 1u);  // the question only
    EXPECT_EQ(a.pEDAdrnr->text(), "00000042");
    const auto column = [this](const std::string& nr, const std::string& name) {
        std::string v = "<none>";
        EXPECT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(10, "", ""));
        db::DataSet d = TpSQLitefrm::connection().select("SELECT " + name + " FROM JoxTable WHERE AD_NR = ?", {{1, nr}});
        if (d.ok() && !d.isEmpty()) v = d.fieldByName(name).isNull() ? "<null>" : d.fieldByName(name).asString();
        TpSQLitefrm::CloseDataBase();
        return v;
    };
    EXPECT_EQ(column("00000042", "AD_NAME"), "Huber & Co");
    EXPECT_EQ(column("00000042", "AD_ADRESSE1"), "Seeweg 1");
    EXPECT_EQ(column("00000042", "AD_TELEFON"), "044 111 22 33");
    EXPECT_EQ(column("00000042", "AD_EMAIL"), "huber@example.ch");
    EXPECT_EQ(column("00000042", "AD_MEMO"), "Stammkunde");
    EXPECT_EQ(column("00000042", "AD_ART"), "3");
    EXPECT_NE(column("000042", "AD_NAME"), "Huber & Co");  // the six-digit entry is another one, untouched
    // A new entry is stored under the master's width as well.
    a.pEDAdrnr->setText("7");
    a.pEDSuchtxt->setText("NEU");
    host->basis->pSBDueber->click();
    EXPECT_EQ(a.pEDAdrnr->text(), "00000007");
    EXPECT_EQ(column("00000007", "AD_SUCHTEXT"), "NEU");
}

TEST_F(EditorEvents, TheDirectoryRecordFillsThePanelOnlyAfterADirectorySearch) {
    QApplication::clipboard()->setText("Anna\tMuster\t\tSeeweg 1\t\t8000\tZ\xC3\xBCrich\tx\ty");
    TpTSAdressen& a = *host->addresses;
    dokeditor::Adresswahl().TelSucheMainfrm = false;
    Adresse_aus_Zwischenablage(3);
    EXPECT_TRUE(a.pEGName->text().isEmpty());
    EXPECT_FALSE(QApplication::clipboard()->text().isEmpty());
    dokeditor::Adresswahl().TelSucheMainfrm = true;
    Adresse_aus_Zwischenablage(3);
    dokeditor::Adresswahl().TelSucheMainfrm = false;
    EXPECT_EQ(a.pEGVorname->text(), "Anna");
    EXPECT_EQ(a.pEGName->text(), "Muster");
    EXPECT_EQ(a.pEGSuchtxt->text(), "Muster");
    EXPECT_EQ(a.pEGAdr1->text(), "Seeweg 1");
    EXPECT_EQ(a.pEGPlz->text(), "8000");
    EXPECT_EQ(a.pEGOrt->text(), QString::fromUtf8("Z\xC3\xBCrich"));
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
}

TEST(SubstringTokenSplit, TokensOfOneAndSeveralCharacterDelimiters) {
    const struct {
        const char* text;
        const char* delimiter;
        std::vector<std::string> want;
    } cases[] = {{"a;;b", ";", {"a", "", "b"}}, {"a;b;", ";", {"a", "b"}}, {"", ";", {""}}, {"a, b", ", ", {"a", "b"}}};
    for (const auto& c : cases) {
        std::vector<std::string> got;
        for (auto t = SubstringToken(std::string(c.text), c.delimiter); t; t = SubstringToken(std::nullopt, c.delimiter))
            got.push_back(*t);
        EXPECT_EQ(got, c.want) << c.text;
    }
}

TEST_F(EditorEvents, TheWindowAddressNeedsAPostalCodeAndIsAlwaysPrinted) {
    TpTSAdressen& a = *host->addresses;
    TpTSBasisdaten& b = *host->basis;
    a.pEGPlz->clear();
    b.pRBGzustellen->click();
    EXPECT_FALSE(b.pRBGzustellen->isChecked());
    EXPECT_TRUE(b.pRBDzustellen->isChecked());
    a.pEZPlz->setText("8000");
    b.pRBZzustellen->click();
    EXPECT_TRUE(b.pRBZzustellen->isChecked());
    EXPECT_FALSE(b.pRBDzustellen->isChecked());
    EXPECT_TRUE(b.pCBZausdrucken->isChecked());
    b.pCBZausdrucken->click();  // the window address cannot be left unprinted
    EXPECT_TRUE(b.pCBZausdrucken->isChecked());
}

TEST_F(EditorEvents, ThePostalCodeDoubleClickRestoresThreePanelsFromTheGridFile) {
    TpTSAdressen& a = *host->addresses;
    a.pEDPlzDblClick();  // no file: nothing changes
    EXPECT_EQ(a.pEDName->text(), "Keller");
    std::vector<std::string> cells(56);
    auto row = [&](const char* key, const char* name) {
        std::vector<std::string> r(cells);
        r[1] = key;
        r[14] = "000500";
        r[17] = name;
        r[22] = "Thun";
        r[55] = "Herr";
        std::string line;
        for (std::size_t i = 0; i < r.size(); ++i) line += (i ? "\t" : "") + r[i];
        return line + "\r\n";
    };
    testenv::writeFile(data / "Dokumente" / "P-1" / kAlias / (std::string("DOKa_") + kAlias + ".bin"),
                       "head\r\n" + row("a1", "Klein") + row("A4", "Kopie") + row("A1", "Gross"));
    a.pEDPlzDblClick();
    EXPECT_EQ(a.pEDName->text(), "Gross");  // "a1" is not the debtor's key
    EXPECT_EQ(a.pEDAnrede->text(), "Herr");
    EXPECT_EQ(a.pEZName->text(), "Kopie");
    EXPECT_EQ(a.pEZOrt->text(), "Thun");
    EXPECT_EQ(Dokument().AdressenGeaendert, 1);
}

}  // namespace

#include "editor/Suchadresse.h"
#include "foundationui/DialogPlacement.h"

namespace {

TEST_F(EditorEvents, TheNumberButtonOpensTheSearchByNumberAndLoadsThePick) {
    run(10, 10, {"INSERT INTO JoxTable (AD_NR, AD_SUCHTEXT, AD_NAME) VALUES ('000007', 'AAA', 'Erster')"});
    TpTSAdressen& a = *host->addresses;
    std::vector<std::string> starts;
    // The search as it opens (its activation fills the grid and puts the start text into the search
    // field): the first time a number typed and Enter, the second time cancelled.
    auto search = [&](bool pick) {
        modal->when([&starts, pick](QWidget* d) {
            auto* f = qobject_cast<dokeditor::TpFrmSuchAdresse*>(d);
            ASSERT_NE(f, nullptr) << d->metaObject()->className();
            starts.push_back(f->pSuche->text().toStdString());
            if (pick) {
                QTest::keyClick(f->pSuche, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(f->pSuche, "42");  // found anywhere in the number column
                QTest::keyClick(f->pSuche, Qt::Key_Return);
            } else {
                f->pBitBtnCancelClick();
            }
        });
    };
    a.pEGAdrnr->setText("42");
    search(true);
    a.NumberButtonClick(3);
    modal->expectAnswered();
    EXPECT_EQ(starts.at(0), "000042");  // filled up to [Rudud] LAdrNr
    EXPECT_EQ(a.pEGAdrnr->text(), "000042");
    EXPECT_EQ(a.pEGName->text(), "Huber");
    // Cancel empties the number and keeps the focus in it (delivery panel).
    search(false);
    a.NumberButtonClick(3);
    modal->expectAnswered();
    EXPECT_TRUE(a.pEGAdrnr->text().isEmpty());
    // The focus its window gives back when it is active again (offscreen, no window is active after
    // a modal one closes).
    EXPECT_EQ(a.pEGAdrnr->window()->focusWidget(), a.pEGAdrnr);
}

}  // namespace

namespace {

TEST_F(EditorEvents, ClearingAPanelDeletesItsStoredRowAndTicksTheInterfaceLanguage) {
    TpTSAdressen& a = *host->addresses;
    TpTSBasisdaten& b = *host->basis;
    host->pages->setCurrentWidget(host->preface);  // the loaded addresses are stored once
    ASSERT_EQ(cell("JoxAdressen", "A01", "NAME"), "Keller");
    a.pCBDFr->setChecked(true);
    a.pCBDDe->setChecked(false);
    b.pSBDleeren->click();
    EXPECT_TRUE(a.pEDName->text().isEmpty());
    EXPECT_TRUE(a.pCBDDe->isChecked());
    EXPECT_FALSE(a.pCBDFr->isChecked());
    EXPECT_TRUE(b.pCBDausdrucken->isChecked());  // the debtor keeps its print box
    EXPECT_EQ(cell("JoxAdressen", "A01", "NAME"), "<none>");
    // A language box ticked by the user leaves exactly one ticked in its panel.
    a.pCBGIt->setFocus();
    a.pCBGIt->click();
    EXPECT_TRUE(a.pCBGIt->isChecked());
    EXPECT_FALSE(a.pCBGDe->isChecked());
}

}  // namespace

namespace {

TEST_F(EditorEvents, AHeaderClickInTheAddressSearchSortsAndCentresThatColumn) {
    run(10, 10, {"INSERT INTO JoxTable (AD_NR, AD_SUCHTEXT, AD_NAME) VALUES ('000007', 'BBB', 'Zweiter')",
                 "INSERT INTO JoxTable (AD_NR, AD_SUCHTEXT, AD_NAME) VALUES ('000008', 'AAA', 'Erster')"});
    dokeditor::TpFrmSuchAdresse f(nullptr, "", 'a');
    f.show();
    QApplication::processEvents();
    widgets::StringGrid* g = f.pAdvSGAdressen;
    ASSERT_GT(g->rowCount(), 2);
    g->setColWidth(4, 300);
    g->setColWidth(5, 1200);  // wider than the view: the grid scrolls sideways
    QApplication::processEvents();
    QHeaderView* h = g->horizontalHeader();
    const int col = 4;
    const int before = g->sortColumn();
    const auto offCentre = [&] { return std::abs(g->columnViewportPosition(col) + g->colWidth(col) / 2 - g->viewport()->width() / 2); };
    const int offBefore = offCentre();
    ASSERT_LT(h->sectionViewportPosition(col) + 5, h->viewport()->width());
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(col) + 5, 5));
    QApplication::processEvents();
    EXPECT_NE(g->sortColumn(), before);
    EXPECT_EQ(g->sortColumn(), col);
    EXPECT_GT(g->horizontalScrollBar()->value(), 0);
    EXPECT_LT(offCentre(), offBefore);
    EXPECT_LT(offCentre(), g->colWidth(col) / 2);  // the column's middle is on screen, near the middle
}

}  // namespace
