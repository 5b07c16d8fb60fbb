/*
 * Makes the print dialogs known by name, so that other windows can open them without including
 * their classes. It first runs DruckDatenVerbinden, then the lists' own register functions, and
 * adds two forms directly with factories that create a new dialog for the given owner.
 */
#include "printing/RegisterPrinting.h"

#include "foundationui/DialogPlacement.h"
#include "printing/ArtikelSummeDruck.h"
#include "printing/DruckDatenVerbinden.h"
#include "printing/TpFrmAdrListe.h"
#include "printing/TpFrmArtListe.h"
#include "printing/TpFrmEtikettEan.h"
#include "printing/TpFrmPrnDoku1folge.h"
#include "printing/TpFrmPrnRapport1.h"

void RegisterPrintingForms() {
    DruckDatenVerbinden();
    RegisterAddressListPrint();
    RegisterArticleListPrint();
    RegisterArticleTotalsPrint();
    RegisterEanLabelPrint();
    RegisterDialog("TpFrmPrnDoku1folge", [](QWidget* owner) -> QDialog* { return new TpFrmPrnDoku1folge(owner); });
    RegisterDialog("TpFrmPrnRapport1", [](QWidget* owner) -> QDialog* { return new TpFrmPrnRapport1(owner); });
}
