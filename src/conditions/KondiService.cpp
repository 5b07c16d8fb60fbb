#include "conditions/KondiService.h"
#include "documents/OpenDocument.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

#include "conditions/KondiLaden.h"
#include "datastore/SqlAktion.h"
#include "documents/Services.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"
#include "platform/ini/Cp1252.h"
#include "conditions/TpTSBlindKond.h"
#include "conditions/TpTSKonditionen.h"
#include "documents/DocumentWindow.h"
#include "platform/widgets/StringGrid.h"
#include "positions/Kostenarten.h"
#include "positions/PosiAktiv.h"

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

template <class T>
T* tab() {
    DocumentWindow* w = CurrentDocumentWindow();
    return w ? w->Tab<T>() : nullptr;
}

std::vector<QRadioButton*> radios(TpTSKonditionen& kt) {
    std::vector<QRadioButton*> out;
    if (kt.pRGMWSt)
        for (QRadioButton* r : kt.pRGMWSt->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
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

// The positions engine holds the rows the grid shows and stores: the classes are set there.
void posiMwstNormalisieren() { Posi_Mwst_normalisieren(); }

}  // namespace

namespace {
// What the cascade takes of the program: cost types, captions, VAT rates.
kondi::Umgebung umgebung(bool regie) {
    const JoxAppData ad;
    kondi::Umgebung u;
    const posi::Kostenarten ka = posi::Posi_Spalten_Kostenarten();
    u.kostenartBuchstaben = ka.buchstaben;
    u.kostenartNamen = ka.namen;
    u.extraRows = Hauptlayout().aKondiZusatzZeilen;
    u.mwstWort = IniTexte::Text("T_51");
    u.endbetragText = IniTexte::Text("T_917");
    u.regie = regie;
    u.mwstMehrere = ad.ReadFloat("MWSTMehrere", "aktiv") != 0;
    {
        const SqlAktion offen;  // both rates on one open of the VAT table
        u.satzA = MwstSatz_lesen("AN");
        u.satzB = MwstSatz_lesen("BN");
    }
    return u;
}
}  // namespace

double Kondi_Endbetrag_Dokument(const kondi::Dokument& doc, bool regie, const std::vector<std::string>& reports) {
    kondi::Kaskade k;
    kondi::Umgebung u = umgebung(regie);
    u.rapNrListe = regie ? reports : std::vector<std::string>{"000000"};
    // Without a stored "TZ" row the document opens with the rounding of the settings.
    k.schalter.runden = JoxAppData().ReadBool("Abzug", "runden", false);
    kondi::Neu_berechnen(doc, k, u);
    const int row = k.blockzeile(7);
    return row > 0 ? JoxStrings::ToNumber(k.kond.cell(10, row), false) : 0;
}

void Kondi_neu_berechnen_Hauptfenster() {
    kondi::Kaskade& k = kondi::AktiveKaskade();
    kondi::Umgebung u = umgebung(Dokument().RegieModus);
    u.total2 = Dokument().Total2Modus;
    const kondi::Dokument doc{Dokument().aKBezOrdner, Dokument().aAliasDoku};
    if (Dokument().RegieModus) {
        if (kondi::Kondi_Rapportkoepfe_zaehlen(doc) > 0) Posi_Total_anzeigen();
    } else {
        RapportNrListe = {"000000"};
    }
    u.rapNrListe = RapportNrListe;

    // The switches as the window shows them; a stored "TZ" row overrides them. What an earlier
    // document or window left in the cascade is no choice of this one.
    k.schalter = kondi::Schalter{};
    TpTSKonditionen* kt = tab<TpTSKonditionen>();
    if (kt) {
        const auto rg = radios(*kt);
        for (std::size_t i = 0; i < rg.size(); ++i)
            if (rg[i]->isChecked()) k.schalter.mwstModus = static_cast<int>(i);
        if (kt->pCBrunden) k.schalter.runden = kt->pCBrunden->isChecked();
        if (kt->pCBoxRabAbTot2) k.schalter.rabAbTot2 = kt->pCBoxRabAbTot2->isChecked();
        if (kt->pCBoxNettoPos) k.schalter.nettoPos = kt->pCBoxNettoPos->isChecked();
    }
    k.posiMwstNormalisieren = posiMwstNormalisieren;
    kondi::Neu_berechnen(doc, k, u);

    if (!kt) return;
    kt->KostAnalyseZeigen();
    const auto rg = radios(*kt);
    if (k.schalter.mwstModus >= 0 && static_cast<std::size_t>(k.schalter.mwstModus) < rg.size())
        rg[static_cast<std::size_t>(k.schalter.mwstModus)]->setChecked(true);
    // Set without their click handlers: the loading stores nothing.
    for (auto [box, on] : {std::pair{kt->pCBrunden, k.schalter.runden},
                           std::pair{kt->pCBoxRabAbTot2, k.schalter.rabAbTot2},
                           std::pair{kt->pCBoxNettoPos, k.schalter.nettoPos}})
        if (box) {
            const bool was = box->blockSignals(true);
            box->setChecked(on);
            box->blockSignals(was);
        }
    if (kt->pAdvSGKond) {
        rasterZeigen(k.kond, *kt->pAdvSGKond, true);
        kt->ShowLook();
    }
    if (TpTSBlindKond* bt = tab<TpTSBlindKond>()) rasterZeigen(k.blind, *bt->pAdvSGBlind, false);
    // The switches were set without their handlers: the positions' label follows them here.
    Posi_Total_anzeigen();
}

