/*
 * Registers the article windows by name and connects them with the open document and the positions
 * grid. The factories read Dokument() when a window is asked for, so each window gets the
 * catalogue current at that moment, not the one at registration. The positions side knows only the
 * callbacks of posi::Suchfenster, filled in here, and so steers the search window through plain
 * QDialog pointers.
 */
#include "masterdata/RegisterMasterdata.h"

#include "documents/Dokumentfenster.h"
#include "documents/OpenDocument.h"
#include "foundationui/DialogPlacement.h"
#include "masterdata/ArtikelMaske.h"
#include "masterdata/TpFrmArtExport.h"
#include "masterdata/TpFrmArtPreis.h"
#include "masterdata/TpFrmArtSuchenCloud.h"
#include "masterdata/TpFrmArtikelSumme.h"
#include "masterdata/TpFrmWerkzeugAngebot.h"
#include "platform/widgets/StringGrid.h"
#include "positions/PosiSuchfenster.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include "masterdata/TpFrmArteinstellung.h"
#include "masterdata/TpFrmArtikel.h"
#include "settings/Voreinst2Defaults.h"

void RegisterArticleForms() {
    // Opened on the current catalogue, empty: only the search's "Artikel mutieren" hands it an
    // article, and it makes the window itself.
    RegisterDialog("TpFrmArtikel", [](QWidget* owner) -> QDialog* {
        return new TpFrmArtikel(owner, false, Dokument().aKatalogNr);
    });
    RegisterDialog("TpFrmArtSuchenCloud", [](QWidget* owner) -> QDialog* { return new TpFrmArtSuchenCloud(owner, 1); });
    RegisterDialog("TpFrmArtPreis", [](QWidget* owner) -> QDialog* { return new TpFrmArtPreis(owner, Dokument().aKatalogNr); });
    // The summary window gets its document data as a copy of three values, fetched anew whenever
    // it calls this function.
    TpFrmArtikelSumme::SetDokument([] {
        const auto& d = Dokument();
        return TpFrmArtikelSumme::Dokument{d.aKBezOrdner, d.aAliasDoku, d.RegieModus};
    });
    RegisterDialog("TpFrmArtikelSumme", [](QWidget* owner) -> QDialog* { return new TpFrmArtikelSumme(owner); });
    RegisterDialog("TpFrmArtExport", [](QWidget* owner) -> QDialog* { return new TpFrmArtExport(owner, Dokument().aKatalogNr); });
    RegisterDialog("TpFrmArtUebernehmen", [](QWidget* owner) -> QDialog* { return new TpFrmArtUebernehmen(owner, Dokument().aAktKatName); });
    RegisterDialog("TpFrmArteinstellung", [](QWidget* owner) -> QDialog* { return new TpFrmArteinstellung(owner); });
    // The tools offered for an article taken into the document: one window of the document's,
    // shown by each offer, gone when the document is left.
    TpFrmArtSuchenCloud::SetWerkzeugAnzeige([](const std::vector<std::string>& liste) {
        auto* w = qobject_cast<TpFrmWerkzeugAngebot*>(FensterDesDokuments("pFrmWerkzeug"));
        if (!w) {
            // It has no parent, so closing it is what deletes it; a later offer finds an open one
            // by its name and refills it instead of making a second.
            w = new TpFrmWerkzeugAngebot(nullptr);
            w->setAttribute(Qt::WA_DeleteOnClose);
            // If the document does not take the window, close() also disposes of it; the void()
            // after the comma lets this lambda, which returns nothing, leave in the same
            // statement.
            if (!FensterFuerDokument(w)) return w->close(), void();
            w->pAdvSGWerkzeug->onDblClickCell = [w](int, int) { w->pAdvSGWerkzeugDblClick(TpFrmArtSuchenCloud::Positionen()); };
        }
        w->FormActivate(liste);
        w->show();
    });
    // The positions grid opens and steers the search window and the catalogue picker through these.
    posi::Suchfenster& s = posi::ArtikelSuchfenster();
    // The cast is unchecked: the callbacks below may be given only a window that erzeugen made.
    auto fenster = [](QDialog* d) { return static_cast<TpFrmArtSuchenCloud*>(d); };
    s.erzeugen = [](QWidget* owner, const std::string& katalog) -> QDialog* {
        // The document's current catalogue is switched along with the window and stays switched
        // after it closes.
        Dokument().aKatalogNr = katalog;
        return new TpFrmArtSuchenCloud(owner, 1);
    };
    // The [=] copies the local helper fenster into the callback, which is called long after this
    // function has returned.
    s.suchtext = [=](QDialog* d, const std::string& t) { fenster(d)->pESuchen->setText(QString::fromStdString(t)); };
    s.getippt = [=](QDialog* d, const std::string& t) { fenster(d)->Suchtext_getippt(t); };
    s.zeileWaehlen = [=](QDialog* d, int key) { fenster(d)->Suchzeile_waehlen(key); };
    // sendEvent delivers at once and does not take the event over, so it may live on the stack and
    // the search field has handled the key on return.
    s.taste = [=](QDialog* d, int key) {
        QKeyEvent ev(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(fenster(d)->pESuchen, &ev);
    };
    s.uebernehmen = [=](QDialog* d) { fenster(d)->Artikel_uebernehmen(); };
    // Unless pRBNr1 is checked, every text fits. Otherwise the chosen number must begin with the
    // text: "471" fits "4711" but not "1471".
    s.passt = [=](QDialog* d, const std::string& t) {
        return !fenster(d)->pRBNr1->isChecked() || t.empty() || artikel::Fenster().aArtWahlNr.rfind(t, 0) == 0;
    };
    s.werkzeug = [=](QDialog* d, const std::string& nr) { fenster(d)->Werkzeug_anbieten(nr); };
    s.filterAus = [=](QDialog* d) { fenster(d)->pAdvSGArtSuchen->clearFilter(); };
    // The picker leaves its choice in the document, from where it is read back; an empty text
    // means it was cancelled.
    s.katalogWaehlen = [](QWidget* owner) {
        return OpenPlacedDialog(owner, "TpFrmKatSuchen", "pFrmKatSuchen", false) == QDialog::Accepted ? Dokument().aKatalogNr
                                                                                                       : std::string();
    };
    // The text is read while the dialog still exists. A cancel and an accepted empty text both
    // come back as "".
    s.artikelSuchtext = [](QWidget* owner, const std::string& nr, const std::string& vorschlag) {
        TpFrmArtUebernehmen d(owner, Dokument().aAktKatName);
        d.pLMDSLArtNr->setText(QString::fromStdString(nr));
        d.pESuchtext->setText(QString::fromStdString(vorschlag));
        return ShowPlacedDialog(&d) == QDialog::Accepted ? d.pESuchtext->text().toStdString() : std::string();
    };
    // The settings editor lays the factory captions down with the time-and-material options.
    Voreinst2Defaults::SetArticleMaskCaptionsWriter(&artmaske::Standardwerte_schreiben);
}
