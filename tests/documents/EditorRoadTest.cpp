// The editor's main road: a document opened from the project browser shows its base data and
// addresses; edits typed into the header and the address panels reach the working database when
// the user leaves the tab, and are there again when the document is opened anew.
#include "EditorHost.h"

#include "documents/TpFrmProjekt.h"
#include "foundation/JoxAppData.h"
#include "platform/os/NumberText.h"
#include "platform/widgets/StringGrid.h"

#include <QApplication>
#include <QDate>
#include <QTest>

namespace {

class EditorRoad : public EditorTenant {
protected:
    // Opens the document as a double click in the browser's document list does.
    void open(EditorHost& host) {
        DokTypen_laden();
        Status_Liste_laden();
        Zahlkond_Liste_laden();
        TpFrmProjekt browser(&host);
        ASSERT_EQ(browser.pAdvSGDoku->cell(6, 1), kAlias);
        browser.pAdvSGDoku->onDblClickCell(1, 1);
        QApplication::processEvents();
    }
    static void typeInto(QWidget* w, const QString& text) {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w, text);
    }
};

TEST_F(EditorRoad, OpenShowsTheStoredHeaderTextsAndAddressesWithTheirFallbacks) {
    EditorHost host(Dokument());
    host.show();
    open(host);
    TpTSBasisdaten& b = *host.basis;
    EXPECT_EQ(b.pCBDokTyp->currentText(), "Offerte");
    EXPECT_EQ(b.pLmdLBasisdaten->text(), "Offerte");
    EXPECT_EQ(b.pEErfdat->text(), "05.03.2024");  // stored year first
    EXPECT_EQ(b.pEFakdat->text(), "05.03.2024");  // no invoice date: the entry date
    EXPECT_EQ(b.pEFakNr->text(), "R-17");
    EXPECT_EQ(b.pCBZahlKond->currentIndex(), 1);
    EXPECT_EQ(b.pLAblaufdat->text(), "15.03.2024");  // ten days of the second term
    EXPECT_EQ(b.pCBStatus->currentText(), "offen");
    EXPECT_EQ(b.pERef->text(), "ABC");
    EXPECT_EQ(b.pMBasisdaten->toPlainText(), "Notiz");
    EXPECT_EQ(b.pLMDRETiterg->plainText(), "Malerarbeiten");
    EXPECT_TRUE(b.pEerhalten->isHidden());
    EXPECT_EQ(host.preface->pLMDREVortxt->plainText(), "Vortext-ORIGINAL");
    EXPECT_EQ(host.closing->pLMDRESchlusstxt->plainText(), "Schluss-ORIGINAL");
    TpTSAdressen& a = *host.addresses;
    EXPECT_EQ(a.pEDName->text(), "Keller");
    EXPECT_EQ(a.pEDOrt->text(), "Bern");
    EXPECT_TRUE(a.pCBDDe->isChecked());            // no language stored: German
    EXPECT_EQ(a.pEAName->text(), "Maler Muster AG");  // no sender row: the firm from the settings
    EXPECT_EQ(a.pEAOrt->text(), "Bern");
    EXPECT_TRUE(b.pRBDzustellen->isChecked());     // no window address stored: the debtor
    EXPECT_EQ(Dokument().BasisGeaendert, 0);
    EXPECT_EQ(Dokument().VortextGeaendert, 0);
}

TEST_F(EditorRoad, EditsTypedIntoHeaderTextsAndPanelsAreThereWhenTheDocumentIsOpenedAgain) {
    {
        EditorHost host(Dokument());
        host.show();
        open(host);
        TpTSBasisdaten& b = *host.basis;
        typeInto(b.pERef, "XY-9");
        typeInto(b.pMBasisdaten, "Neue Notiz");
        typeInto(b.pEFakNr, "R-18");
        EXPECT_EQ(Dokument().BasisGeaendert, 1);
        host.pages->setCurrentWidget(host.closing);  // leaving the header stores it
        EXPECT_EQ(cell("JoxBasis", "B01", "REFE"), "XY-9");
        EXPECT_EQ(Dokument().BasisGeaendert, 0);
        typeInto(host.closing->pLMDRESchlusstxt, "Freundliche Gruesse");
        host.pages->setCurrentWidget(host.addresses);
        TpTSAdressen& a = *host.addresses;
        typeInto(a.pEDName, "Keller-Meier");
        // A number typed into the delivery panel and Enter: filled up, looked up, stored.
        typeInto(a.pEGAdrnr, "42");
        QTest::keyClick(a.pEGAdrnr, Qt::Key_Return);
        EXPECT_EQ(a.pEGAdrnr->text(), "000042");
        EXPECT_EQ(a.pEGName->text(), "Huber");
        EXPECT_TRUE(a.pCBGFr->isChecked());
        EXPECT_EQ(cell("JoxAdressen", "A03", "NAME"), "Huber");
        EXPECT_EQ(cell("JoxAdressen", "A01", "NAME"), "Keller-Meier");
        // The window leaves the document: what is still flagged is stored, as closing does.
        host.pages->setCurrentWidget(host.basis);
        Basisdaten_speichern();
    }
    Dokument().ClearChangeFlags();
    EditorHost again(Dokument());
    again.show();
    open(again);
    EXPECT_EQ(again.basis->pERef->text(), "XY-9");
    EXPECT_EQ(again.basis->pMBasisdaten->toPlainText(), "Neue Notiz");
    EXPECT_EQ(again.basis->pEFakNr->text(), "R-18");
    EXPECT_EQ(again.closing->pLMDRESchlusstxt->plainText(), "Freundliche Gruesse");
    EXPECT_EQ(again.addresses->pEDName->text(), "Keller-Meier");
    EXPECT_EQ(again.addresses->pEGName->text(), "Huber");
    EXPECT_EQ(again.addresses->pEGOrt->text(), "Zürich");
    EXPECT_EQ(again.addresses->pEAName->text(), "Maler Muster AG");
    EXPECT_EQ(cell("JoxBasis", "B01", "ERFD"), "2024.03.05");
    EXPECT_EQ(JoxAppData().ReadString("Basisdaten", "Referenz", ""), "XY-9");
}

TEST_F(EditorRoad, OnlyTheFlaggedRowsAreRewritten) {
    EditorHost host(Dokument());
    host.show();
    open(host);
    typeInto(host.basis->pERef, "NEU");
    host.pages->setCurrentWidget(host.addresses);
    // The header was replaced whole; the texts nobody touched keep their stored RTF byte for byte.
    EXPECT_EQ(cell("JoxBasis", "B01", "REFE"), "NEU");
    EXPECT_EQ(cell("JoxBasis", "V01", "RTFT"), "{\\rtf1 Vortext-ORIGINAL}");
    EXPECT_EQ(cell("JoxBasis", "S01", "RTFT"), "{\\rtf1 Schluss-ORIGINAL}");
    EXPECT_EQ(cell("JoxBasis", "D01", "RTFT"), "<none>");
    // The loaded panels are written once; the sender's row only with a name.
    EXPECT_EQ(cell("JoxAdressen", "A01", "NAME"), "Keller");
    EXPECT_EQ(cell("JoxAdressen", "A02", "NAME"), "Maler Muster AG");
    EXPECT_EQ(cell("JoxAdressen", "A01", "SPRACHE"), "0");
    // With nothing flagged, nothing is opened or written: a text changed behind the editor's back stays.
    run(20, 21, {"UPDATE JoxBasis SET REFE = 'AUSSEN' WHERE PKEY = 'B01'"}, "P-1", kAlias);
    host.pages->setCurrentWidget(host.basis);
    host.pages->setCurrentWidget(host.preface);
    EXPECT_EQ(cell("JoxBasis", "B01", "REFE"), "AUSSEN");
}

TEST_F(EditorRoad, TheStatusChoiceStoresAndThePaidStatusShowsAmountAndDate) {
    EditorHost host(Dokument());
    host.show();
    open(host);
    TpTSBasisdaten& b = *host.basis;
    b.pCBStatus->setCurrentIndex(2);
    b.pCBStatusChange();  // as the user's choice of "bezahlt"
    EXPECT_FALSE(b.pEerhalten->isHidden());
    EXPECT_FALSE(b.pEBezDatum->isHidden());
    EXPECT_EQ(cell("JoxBasis", "B01", "STAT"), "2");
    EXPECT_EQ(b.pEBezDatum->text(), QDate::currentDate().toString("dd.MM.yyyy"));  // none stored: today
    typeInto(b.pEerhalten, "1250.40");
    typeInto(b.pEBezDatum, "20.04.2024");
    host.pages->setCurrentWidget(host.addresses);
    EXPECT_DOUBLE_EQ(os::parseNumber(cell("JoxBasis", "B01", "NETT")), 1250.40);
    const auto index = rows();
    ASSERT_EQ(index.size(), 1u);
    EXPECT_EQ(index[0].at("DK_BEZDAT"), "2024.04.20");
}

TEST_F(EditorRoad, ADamagedWorkingDatabaseIsToldAndLeftAsItWas) {
    const auto file = data / "Dokumente" / "P-1" / kAlias / "DokWerte.3db";
    testenv::writeFile(file, std::string(4096, 'x'));
    EditorHost host(Dokument());
    host.show();
    shown.clear();
    open(host);
    EXPECT_FALSE(shown.empty());
    typeInto(host.basis->pERef, "NEU");
    host.pages->setCurrentWidget(host.addresses);
    EXPECT_EQ(testenv::readFile(file), std::string(4096, 'x'));
}

TEST_F(EditorRoad, AnInvoiceDateThatIsNoDateIsToldAndKeepsTheDueDate) {
    EditorHost host(Dokument());
    host.show();
    open(host);
    TpTSBasisdaten& b = *host.basis;
    shown.clear();
    typeInto(b.pEFakdat, "32.13.x");
    EXPECT_TRUE(shown.empty());  // nothing while typing
    b.pERef->setFocus();         // leaving the field
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(b.pLAblaufdat->text(), "15.03.2024");
}

}  // namespace
