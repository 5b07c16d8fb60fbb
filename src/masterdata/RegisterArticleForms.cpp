#include "masterdata/RegisterMasterdata.h"

#include "documents/OpenDocument.h"
#include "foundationui/DialogPlacement.h"
#include "masterdata/ArtikelMaske.h"
#include "masterdata/TpFrmArtExport.h"
#include "masterdata/TpFrmArtPreis.h"
#include "masterdata/TpFrmArtSuchenCloud.h"
#include "masterdata/TpFrmArtikelSumme.h"
#include "masterdata/TpFrmWerkzeugAngebot.h"
#include "platform/widgets/StringGrid.h"
#include "masterdata/TpFrmArteinstellung.h"
#include "masterdata/TpFrmArtikel.h"
#include "settings/Voreinst2Defaults.h"

void RegisterArticleForms() {
    // Opened on the current catalogue; a handed-over article number opens it showing that article.
    RegisterDialog("TpFrmArtikel", [](QWidget* owner) -> QDialog* {
        return new TpFrmArtikel(owner, !artikel::aArtWahlNr.empty(), artikel::aAktKatInt);
    });
    RegisterDialog("TpFrmArtSuchenCloud", [](QWidget* owner) -> QDialog* { return new TpFrmArtSuchenCloud(owner, 1); });
    RegisterDialog("TpFrmArtPreis", [](QWidget* owner) -> QDialog* { return new TpFrmArtPreis(owner, artikel::aAktKatInt); });
    TpFrmArtikelSumme::SetDokument([] {
        const auto& d = Dokument();
        return TpFrmArtikelSumme::Dokument{d.aKBezOrdner, d.aAliasDoku, d.RegieModus};
    });
    RegisterDialog("TpFrmArtikelSumme", [](QWidget* owner) -> QDialog* { return new TpFrmArtikelSumme(owner); });
    RegisterDialog("TpFrmArtExport", [](QWidget* owner) -> QDialog* { return new TpFrmArtExport(owner, artikel::aAktKatInt); });
    RegisterDialog("TpFrmArtUebernehmen", [](QWidget* owner) -> QDialog* { return new TpFrmArtUebernehmen(owner, artikel::aAktKatName); });
    RegisterDialog("TpFrmArteinstellung", [](QWidget* owner) -> QDialog* { return new TpFrmArteinstellung(owner); });
    // The one tool window of the run, shown by each offer.
    TpFrmArtSuchenCloud::SetWerkzeugAnzeige([](const std::vector<std::string>& liste) {
        static TpFrmWerkzeugAngebot* w = [] {
            auto* f = new TpFrmWerkzeugAngebot(nullptr);
            f->pAdvSGWerkzeug->onDblClickCell = [f](int, int) { f->pAdvSGWerkzeugDblClick(TpFrmArtSuchenCloud::Positionen()); };
            return f;
        }();
        w->FormActivate(liste);
        w->show();
    });
    // The settings editor lays the factory captions down with the time-and-material options.
    Voreinst2Defaults::SetArticleMaskCaptionsWriter(&artmaske::Standardwerte_schreiben);
}
