#include "conditions/KondiService.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

#include "conditions/KondiLaden.h"
#include "documents/Services.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/MainGlobals.h"
#include "platform/ini/Cp1252.h"
#include "mainwindow/TpMainfrm.h"
#include "platform/widgets/StringGrid.h"
#include "positions/Kostenarten.h"

bool Total2Modus = false;

namespace kondi {

void Neu_berechnen(const Dokument& doc, Kaskade& k, const Umgebung& u) {
    k.mwstMehrere = u.mwstMehrere;
    k.regieDoku = u.regie;
    k.dMwstSatzA = u.satzA;
    k.dMwstSatzB = u.satzB;
    k.endbetragText = u.endbetragText;
    k.blockSpeichern = [doc, &k](const std::string& key, int first, int last) {
        Kondi_Block_speichern(doc, k, key, first, last);
    };
    Raster_aufbauen(k.kond, u.extraRows, u.kostenartNamen, u.mwstWort);
    Uebersicht_beschriften(k.blind);
    // The document's own report headers decide, not the list the last document left behind.
    if (u.regie && Kondi_Rapportkoepfe_zaehlen(doc) == 0) return;  // no reports: no figures

    LadeWerte w;
    w.kostenartNamen = u.kostenartNamen;
    w.mwstWort = u.mwstWort;
    w.positionssummen = [&] { Kondi_Positionssummen(doc, k, u.rapNrListe, u.total2, u.kostenartBuchstaben); };
    Kondi_laden(doc, k, w);
    Kondi_Zeilen_bereinigen(k);
    k.Kondi_berechnen(0);
}

Kaskade& AktiveKaskade() {
    static Kaskade k;
    return k;
}

}  // namespace kondi

namespace {

std::vector<QRadioButton*> radios() {
    std::vector<QRadioButton*> out;
    if (pMainfrm && pMainfrm->pRGMWSt)
        for (QRadioButton* r : pMainfrm->pRGMWSt->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            out.push_back(r);
    return out;
}

void rasterZeigen(const kondi::TextRaster& src, widgets::StringGrid& dst, bool boxes) {
    dst.beginUpdate();
    if (boxes)
        for (int r = 0; r < dst.rowCount(); ++r)
            if (dst.hasCheckBox(5, r)) dst.removeCheckBox(5, r);
    dst.clearCells();
    if (dst.colCount() < kondi::kSpalten) dst.setColCount(kondi::kSpalten);
    dst.setRowCount(src.rowCount());
    for (int r = 0; r < src.rowCount(); ++r) {
        for (int c = 0; c < kondi::kSpalten; ++c) dst.setCell(c, r, src.cell(c, r));
        if (boxes && src.hasCheckBox(r)) dst.addCheckBox(5, r, src.checked(r));
    }
    dst.endUpdate();
}

void posiMwstNormalisieren() {
    if (!pMainfrm || !pMainfrm->pAdvSGPosiB) return;
    widgets::StringGrid& g = *pMainfrm->pAdvSGPosiB;
    for (int r = 1; r < g.rowCount(); ++r) {
        if (g.cell(7, r).find('*') != std::string::npos) continue;
        const std::string c = cp1252::upper(g.cell(16, r));
        if (c != "A" && c != "B" && c != "C") g.setCell(16, r, "A");
    }
}

}  // namespace

void Kondi_neu_berechnen_Hauptfenster() {
    kondi::Kaskade& k = kondi::AktiveKaskade();
    const JoxAppData ad;
    kondi::Umgebung u;
    const posi::Kostenarten ka = posi::Posi_Spalten_Kostenarten();
    u.kostenartBuchstaben = ka.buchstaben;
    u.kostenartNamen = ka.namen;
    u.extraRows = aKondiZusatzZeilen;
    u.mwstWort = IniTexte::Text("T_51");
    u.endbetragText = IniTexte::Text("T_917");
    u.total2 = Total2Modus;
    u.regie = RegieModus;
    u.mwstMehrere = ad.ReadFloat("MWSTMehrere", "aktiv") != 0;
    u.satzA = MwstSatz_lesen("AN");
    u.satzB = MwstSatz_lesen("BN");
    const kondi::Dokument doc{aKBezOrdner, aAliasDoku};
    if (RegieModus) {
        if (kondi::Kondi_Rapportkoepfe_zaehlen(doc) > 0) Posi_Total_anzeigen();
    } else {
        RapportNrListe = {"000000"};
    }
    u.rapNrListe = RapportNrListe;

    // The switches as the window shows them; a stored "TZ" row overrides them.
    if (pMainfrm) {
        const auto rg = radios();
        for (std::size_t i = 0; i < rg.size(); ++i)
            if (rg[i]->isChecked()) k.schalter.mwstModus = static_cast<int>(i);
        if (pMainfrm->pCBrunden) k.schalter.runden = pMainfrm->pCBrunden->isChecked();
        if (pMainfrm->pCBoxRabAbTot2) k.schalter.rabAbTot2 = pMainfrm->pCBoxRabAbTot2->isChecked();
        if (pMainfrm->pCBoxNettoPos) k.schalter.nettoPos = pMainfrm->pCBoxNettoPos->isChecked();
    }
    k.posiMwstNormalisieren = posiMwstNormalisieren;
    kondi::Neu_berechnen(doc, k, u);

    if (!pMainfrm) return;
    const auto rg = radios();
    if (k.schalter.mwstModus >= 0 && static_cast<std::size_t>(k.schalter.mwstModus) < rg.size())
        rg[static_cast<std::size_t>(k.schalter.mwstModus)]->setChecked(true);
    // Set without their click handlers: the loading stores nothing.
    for (auto [box, on] : {std::pair{pMainfrm->pCBrunden, k.schalter.runden},
                           std::pair{pMainfrm->pCBoxRabAbTot2, k.schalter.rabAbTot2},
                           std::pair{pMainfrm->pCBoxNettoPos, k.schalter.nettoPos}})
        if (box) {
            const bool was = box->blockSignals(true);
            box->setChecked(on);
            box->blockSignals(was);
        }
    if (pMainfrm->pAdvSGKond) rasterZeigen(k.kond, *pMainfrm->pAdvSGKond, true);
    if (pMainfrm->pAdvSGBlind) rasterZeigen(k.blind, *pMainfrm->pAdvSGBlind, false);
}

void RegisterConditionServices() { services::Kondi_neu_berechnen = Kondi_neu_berechnen_Hauptfenster; }
