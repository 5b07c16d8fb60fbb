// The recomputation of the open document's conditions on a tenant whose settings hold no cost-type
// letters, and a time-and-material document that decides by its own work-report headers.
#include "KondiNumbers.h"
#include "KondiTenant.h"
#include "conditions/KondiService.h"
#include "foundation/JoxStrings.h"
#include "documents/OpenDocument.h"
#include "foundation/MainGlobals.h"

namespace {
using namespace kondi;

class KondiMandant : public KondiTenant {
protected:
    void SetUp() override {
        KondiTenant::SetUp();
        ::Dokument().aKBezOrdner = "Proj";
        ::Dokument().aAliasDoku = "Doc1";
        ::Dokument().RegieModus = false;
    }
    void TearDown() override {
        ::Dokument().aKBezOrdner.clear();
        ::Dokument().aAliasDoku.clear();
        ::Dokument().RegieModus = false;
        RapportNrListe.clear();
        KondiTenant::TearDown();
    }
};

TEST_F(KondiMandant, LetteredPositionsCountWithoutLetterSettings) {
    posi("L", "Std", 100, 0, "A");
    posi("G", "h", 50, 0, "A");
    Kondi_neu_berechnen_Hauptfenster();
    const Kaskade& k = AktiveKaskade();
    EXPECT_DOUBLE_EQ(N(k.kond.cell(10, 0)), 150);
    EXPECT_DOUBLE_EQ(k.dKeRabattfaehig[1], 100);
    EXPECT_DOUBLE_EQ(k.dKeRabattfaehig[3], 50);
    EXPECT_FALSE(k.kond.cell(2, 1).empty());  // an empty caption setting shows its language text
}

TEST_F(KondiMandant, TimeAndMaterialDocumentCountsItsOwnReportHeaders) {
    posi("L", "Std", 100, 0, "A", 5);
    ::Dokument().RegieModus = true;
    RapportNrListe = {"5"};  // left behind by the previously open document
    Kondi_neu_berechnen_Hauptfenster();
    EXPECT_EQ(AktiveKaskade().kond.cell(10, 0), "");
    exec("CREATE TABLE IF NOT EXISTS JoxRapKopf (PKEY INTEGER PRIMARY KEY, IFOLGE INTEGER, PERIODE TEXT, "
         "HINWEIS TEXT, BESCHRIEB BLOB)");
    exec("INSERT INTO JoxRapKopf (PKEY) VALUES (5)");
    Kondi_neu_berechnen_Hauptfenster();
    EXPECT_DOUBLE_EQ(N(AktiveKaskade().kond.cell(10, 0)), 100);
}

}  // namespace
