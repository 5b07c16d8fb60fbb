#include "masterdata/RegisterMasterdata.h"

#include "foundationui/DialogPlacement.h"
#include "masterdata/TpFrmArtikel.h"

void RegisterArticleForms() {
    // Opened on the current catalogue; a handed-over article number opens it showing that article.
    RegisterDialog("TpFrmArtikel", [](QWidget* owner) -> QDialog* {
        return new TpFrmArtikel(owner, !artikel::aArtWahlNr.empty(), artikel::aAktKatInt);
    });
}
