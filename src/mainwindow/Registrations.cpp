#include "mainwindow/Registrations.h"

#include <algorithm>

#include "accounting/RegisterAccounting.h"
#include "accounting/ZugferdExport.h"
#include "accounting/ZugferdStammDb.h"
#include "conditions/KondiService.h"
#include "conditions/RegisterConditions.h"
#include "conditions/Zahlungstext.h"
#include "documents/DocumentWindow.h"
#include "editor/Basisdaten.h"
#include "editor/TpTSBasisdaten.h"
#include "documents/Register.h"
#include "exchange/RegisterExchange.h"
#include "exchange/RegisterImports.h"
#include "mainwindow/TenantDialogs.h"
#include "masterdata/RegisterMasterdata.h"
#include "masterdata/TpAdressenWebFrm.h"
#include "printing/TpFrmKopfFuss.h"
#include "printing/EzRegister.h"
#include "printing/DruckDatenAnschluss.h"
#include "printing/DruckDatenVerbinden.h"
#include "printing/DruckEngine.h"
#include "printing/RegisterPrinting.h"
#include "reports/RegisterReports.h"
#include "documents/OpenDocument.h"
#include "printing/DokDruckStatus.h"
#include "printing/DruckLauf.h"
#include "printing/DruckLauf.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxMessage.h"
#include "foundation/MainGlobals.h"
#include "foundationui/DialogPlacement.h"
#include "settings/TpFrmVoreinst2.h"

namespace {

// The settings window from the menu: a change that needs a restart answers as the other
// restart dialogs do, through DialogOk.
void RegisterSettingsWindow() {
    RegisterDialog("TpFrmVoreinst2", [](QWidget* owner) -> QDialog* {
        voreinst2::Lauf().RestartRequired = 0;
        auto* w = new TpFrmVoreinst2(owner);
        QObject::connect(w, &QDialog::finished, w, [](int) {
            if (voreinst2::Lauf().RestartRequired == 1) DialogOk = 1;
        });
        return w;
    });
}

ZugferdPartei partei(const DokDruckAdressPanel& p) {
    ZugferdPartei z;
    z.name = p.name;
    if (!p.vorname.empty()) z.name = p.vorname + " " + p.name;
    z.zusatz = p.zusatz;
    z.strasse = p.adresse1;
    z.plz = p.plz;
    z.ort = p.ort;
    return z;
}

}  // namespace

void RegisterEInvoicePrint() {
    DruckDaten().WriteZugferdInvoice = [] {
        const DruckDatenJob& j = DruckDatenJobAktuell();
        ZugferdDruckDaten z;
        // A time-and-material invoice prints its reports, not the positions grid (which may still
        // hold another document's rows): its e-invoice is one line of its net per VAT class.
        z.posi = GedrucktesDokument().RegieDoku ? nullptr : &j.posi;
        z.kond = &j.kond;
        z.nummer = j.kopf.fakturaNr.empty() ? j.kopf.dokNr : j.kopf.fakturaNr;
        z.datum = j.kopf.fakturaDatum;
        z.waehrung = DruckStatus().DruckWaehrung;
        z.referenz = j.referenz;
        z.iban = j.iban;
        z.verkaeufer = partei(j.adressen.panel[1]);
        z.verkaeufer.mwstNummer = JoxAppData().ReadString("Mwst", "Nummer", "");
        z.kaeufer = partei(j.adressen.panel[0]);
        z.mwstInklusive = j.tabelle.mwstInklusive;
        z.leistung = IniTexte::Text("T_1047");
        // The payment terms of the header tab: their text, and the due date of their last stage.
        if (DocumentWindow* w = CurrentDocumentWindow())
            if (const TpTSBasisdaten* b = w->Tab<TpTSBasisdaten>()) {
                z.zahlungsbedingungen = b->pCBZahlKond->currentText().toStdString();
                if (const auto zk = kondi::Zahlkondition_lesen(b->pCBZahlKond->currentIndex()))
                    for (int tage : zk->tage) z.zahlungszielTage = std::max(z.zahlungszielTage, tage);
            }
        // Only what asks for payment is an invoice: a document whose type prints a payment slip, a
        // time-and-material invoice, or one whose e-invoice values the user stored. An offer or
        // an order confirmation would otherwise reach the receiver's books as an invoice.
        const DruckDokument& s = GedrucktesDokument();
        const bool aktiv = ZugferdAktiv() && (s.DokTypBS() > 0 || s.RegieDoku ||
                                              ZugferdFallLaden(Dokument().aKBezOrdner, Dokument().aAliasDoku).has_value());
        std::vector<ZugferdHinweis> hinweise;
        std::optional<ZugferdFehlt> fehlt;
        const std::filesystem::path xml = ZugferdExportSetzen(DruckEngine(), aktiv, ZugferdRechnungAusDruck(z), Dokument().aKBezOrdner,
                                                              Dokument().aAliasDoku, &hinweise, &fehlt);
        // Told before the PDF goes out, once per print run.
        if (const std::string text = ZugferdHinweiseText(hinweise);
            !text.empty() && ErstesMalImLauf(text))
            JoxMessage::Show(1, 0, text, 0, 0, 0, 0, IniTexte::Text("T_24"));
        DruckZugferd r;
        r.gemeint = aktiv;
        r.pfad = xml.string();
        if (fehlt) r.ziel = fehlt->ziel.string(), r.fehler = fehlt->grund;
        return r;
    };
}

void RegisterSubsystems() {
    RegisterTenantDialogs();
    RegisterDocumentForms();
    RegisterDocumentEditor();
    RegisterConditionForms();
    RegisterTextBlockForms();
    RegisterAddressForms();
    RegisterCatalogueForms();
    RegisterArticleForms();
    RegisterExchangeForms();
    RegisterImportForms();
    RegisterEzForms();
    RegisterAccountingForms();
    RegisterSettingsWindow();
    RegisterPrintingForms();
    RegisterReports();
    RegisterEInvoicePrint();
    RegisterTelSearchForms();
    RegisterKopfFussForm();
}
