// What the screen hides: the main window at its smallest size, 1024 x 770, on the demo tenant, in
// German, French and Italian. Every tab of the document window is shown as a click on its tab
// shows it (the demo offer, the demo invoice, a time-and-material document, the measurement tab),
// and every window the toolbar and the menus open; each is photographed into build/samples/ and
// held to its rules: no control lies over another, no caption is cut, no button is blank, and no
// caption of the French or Italian walk reads as the German walk's caption of the same control.
#include "ScreenWalk.h"

#include "foundation/IniTexte.h"
#include "masterdata/TpFrmAdressen.h"

#include <QLabel>

namespace acceptance {
namespace {

class ScreenTour : public ScreenWalk {
protected:
    void everyWindow();
    void everyDocumentTab();
};

TEST_F(ScreenTour, EveryWindowOfTheMenusAndTheToolbarShowsEverythingItHolds) {
    inEveryLanguage([this] { everyWindow(); });
}

TEST_F(ScreenTour, EveryTabOfTheDemoDocumentsShowsEverythingItHolds) {
    inEveryLanguage([this] { everyDocumentTab(); });
}

void ScreenTour::everyWindow() {
    TpMainfrm& w = startSmall();
    openFromBrowser("OF-001");
    throughToolbar(w.pTBFormular);
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{w.pTBOrdner, w.pTBTarif, w.pTBTextbau, w.pTBSicherung})
        throughToolbar(b);
    for (QAction* item : {w.pMMenuGrunddatenMwst, w.pMMenuGrunddatenWaehrung, w.pMMenuGrunddatenDokuart, w.pMMenuGrunddatenDokustatus,
                          w.pMMenuGrunddatenRabatteMengenrabatt, w.pMMenuGrunddatenRabatteStaffelrabatt,
                          w.pMMenuGrunddatenRabattTxt, w.pMMenuGrunddatenZK, w.pMMenuVoreinstDoku, w.pMMenuVoreinstArtikel,
                          w.pMMenuVoreinstHauptkat, w.pMMenuVoreinstAdrWebAPI, w.pMMenuVoreinstDokuNr, w.pMMenuVoreinstFakNr,
                          w.pMMenuVoreinstRapNr, w.pMMenuVoreinstIhreMwst, w.pMMenuVoreinstIhreFirma,
                          w.pMMenuPCWechselAlter, w.pMMenuPCWechselNeuer, w.pMMenuSicherungVollsicherung, w.pMMenuSicherungAdressen,
                          w.pMMenuSicherungKatAlle, w.pMMenuSicherungBasisdaten, w.pMMenuSicherungIniDaten, w.pMMenuSicherungJahrgang,
                          w.pMMenuMandantAendern, w.pMMenuMandantIni, w.pMMeunEinlesenVollsicherung,
                          w.pMMenuEinlesenAdressen, w.pMMenuEinlesenKatAlle, w.pMMenuEinlesenBasisdaten, w.pMMenuEinlesenIniDaten,
                          w.pMMenuEinlesenJahrgang, w.pMMenuSupportInianzeigen, w.pMMenuSupportVersionsinfo, w.pMMenuSupportPcInfo,
                          w.pMMenuInfo})
        throughMenu(item);
    // The address window of the fresh tenant, and again with the bank type chosen: the panel of its
    // bank data shows.
    opens("pTBAdressen", [&] {
        whenModal([this](QWidget* m) {
            const ClosedAtTheEnd closed{m};
            auto* a = qobject_cast<TpFrmAdressen*>(m);
            ASSERT_NE(a, nullptr) << m->metaObject()->className();
            settle(a);
            look(a, "pTBAdressen");
            // The hand-over, the count's caption and the bank panel's title in the user's language.
            EXPECT_EQ(a->pBBUebernahme->text().toStdString(), IniTexte::Text("T_2052"));
            const auto shownLabel = [a](const char* name) {
                auto* l = a->findChild<QLabel*>(name);
                return l && l->isVisible() ? l->text().toStdString() : std::string("<not shown>");
            };
            EXPECT_EQ(shownLabel("pLAnzAdr"), IniTexte::Text("T_368"));
            a->pCBAdressTyp->setFocus();
            key(a->pCBAdressTyp, Qt::Key_End);
            settle(a);
            ASSERT_TRUE(a->pPaBankdaten->isVisible()) << "type " << a->pCBAdressTyp->currentText().toStdString();
            look(a, "pTBAdressen-Bank");
            EXPECT_EQ(shownLabel("Label15"), IniTexte::Text("T_336"));
            // The type chosen is an edit: leaving asks whether to keep it.
            expect(lookAt("pTBAdressen-close", Step::Notice));
        });
        click(w.pTBAdressen);
    }, {});
    throughMenu(w.pMMenuGrunddatenKundenart);
    throughMenu(w.pMMenuVoreinstEsrWerbung, {Step::Notice, Step::Window});
    throughMenu(w.pMMenuMandantBewirtschaften, {Step::Yes, Step::Window});
    throughMenu(w.pMMenuMandantWaehlen, {Step::Window, Step::Notice});
    newRegieDocument("RG-SCREEN", "Regie Bildschirm");
    throughToolbar(w.pTBDruckenRegie);
}

void ScreenTour::everyDocumentTab() {
    startSmall();
    openFromBrowser("OF-001");
    everyTab("offer");
    openFromBrowser("RE-001");
    everyTab("invoice");
    newRegieDocument("RG-SCREEN", "Regie Bildschirm");
    newReportOnTab("1.4.2024");
    everyTab("regie");
}

}  // namespace
}  // namespace acceptance
