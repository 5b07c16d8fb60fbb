#include "printing/RegisterPrinting.h"

#include "datastore/TpSQLitefrm.h"
#include "documents/OpenDocument.h"
#include "foundation/JoxAppData.h"
#include "foundationui/DialogPlacement.h"
#include "printing/ArtikelSummeDruck.h"
#include "printing/DokDruckStatus.h"
#include "printing/DruckDatenVerbinden.h"
#include "printing/TpFrmAdrListe.h"
#include "printing/TpFrmArtListe.h"
#include "printing/TpFrmEtikettEan.h"
#include "printing/TpFrmPrnDoku1folge.h"
#include "printing/RegZusamPos.h"
#include "printing/RegieZusammenzug.h"
#include "printing/TpFrmPrnRapport1.h"

void RegisterPrintingForms() {
    DruckDatenVerbinden();
    RegisterAddressListPrint();
    RegisterArticleListPrint();
    RegisterArticleTotalsPrint();
    RegisterEanLabelPrint();
    RegisterDialog("TpFrmPrnDoku1folge", [](QWidget* owner) -> QDialog* { return new TpFrmPrnDoku1folge(owner); });
    RegisterDialog("TpFrmPrnRapport1", [](QWidget* owner) -> QDialog* { return new TpFrmPrnRapport1(owner); });
    // The summary's rows: the quantities of the chosen reports from the document's working database.
    RegieZusammenzugZeilenAnschluss() = [](report::Engine& e) {
        if (!TpSQLitefrm::JoxSqlConnect_DB(30, Dokument().aKBezOrdner, Dokument().aAliasDoku)) return;
        const DokDruckStatus& s = DruckStatus();
        RegZusamPos().PrintRegieSummary(e, TpSQLitefrm::connection(), s.RapportAuswahl, s.KostenartenMaske,
                                        JoxAppData().ReadBool("Regie", "Sort", false), DruckDatenJobAktuell().tabelle);
        TpSQLitefrm::CloseDataBase();
    };
}
