// The print run of the document print dialog: OK, the run over the print list, one document's
// job, the export menu items and the printer button.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QLineEdit>
#include <QGroupBox>
#include <memory>
#include <QTextCursor>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "conditions/TpTSKonditionen.h"
#include "conditions/Zahlungstext.h"
#include "documents/DocumentWindow.h"
#include "documents/OpenDocument.h"
#include "documents/DocumentEditor.h"
#include "documents/Services.h"
#include "documents/TpFrmProjekt.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxFiles.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"
#include "foundationui/DialogPlacement.h"
#include "platform/os/Numbers.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"
#include "platform/report/core/Engine.h"
#include "platform/widgets/EditEnding.h"
#include "platform/widgets/RichEdit.h"
#include "platform/widgets/StringGrid.h"
#include "printing/DruckDatenAnschluss.h"
#include "printing/DruckEngine.h"
#include "printing/DruckJob.h"
#include "printing/DruckSchleife.h"
#include "printing/DruckStammdaten.h"
#include "printing/ExportDatei.h"
#include "printing/EzDruck.h"
#include "printing/TpFrmPrnDoku1folge.h"
#include "datastore/TpSQLitefrm.h"
#include "printing/DruckDatenVerbinden.h"
#include "printing/RegieRechnung.h"
#include "printing/RegieSeiteFenster.h"
#include "printing/RegieZusammenzug.h"
#include "printing/DokDruckA4Hoch01.h"
#include "printing/DokDruckExport.h"
#include "platform/report/core/Pages.h"
#include "printing/LLWerte.h"

namespace {

template <class T>
T* mw(const char* name) {
    DocumentWindow* w = CurrentDocumentWindow();
    return w ? w->Control<T>(name) : nullptr;
}
bool mwChecked(const char* name) {
    auto* b = mw<QAbstractButton>(name);
    return b && b->isChecked();
}
std::string mwText(const char* name) {
    if (auto* c = mw<QComboBox>(name)) return c->currentText().toStdString();
    if (auto* e = mw<QLineEdit>(name)) return e->text().toStdString();
    return {};
}
std::string mwRtf(const char* name) {
    auto* e = mw<widgets::RichEdit>(name);
    return e ? e->rtf() : std::string();
}
int vatIndex() {
    auto* g = mw<QGroupBox>("pRGMWSt");
    if (!g) return -1;
    int i = 0;
    for (QRadioButton* r : g->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        if (r->isChecked()) return i;
        ++i;
    }
    return -1;
}
void setVatIndex(int index) {
    auto* g = mw<QGroupBox>("pRGMWSt");
    if (!g) return;
    const auto radios = g->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    if (index >= 0 && index < radios.size()) radios[index]->setChecked(true);
}
int kondiBlockzeile(widgets::StringGrid* grid, int block) {
    static const char* const keys[] = {"KT", "AT", "MT", "LT", "TT", "NT", "ET"};
    if (!grid || block < 1 || block > 7) return 0;
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->cell(1, r) == keys[block - 1]) return r;
    return 0;
}

struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

std::tm now() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

std::string lowered(std::string s) {
    return QString::fromStdString(s).toLower().toStdString();
}

// Deletes every "*.ll" file below the folder.
void deletePreviewFilesBelow(const std::filesystem::path& folder) {
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec) && lowered(it->path().extension().string()) == ".ll") std::filesystem::remove(it->path(), ec);
}

// The open document's preview file into the run's collection, under the name its export takes,
// with the e-invoice its job wrote.
void dokumentSammeln(VorschauSammlung& sammlung, const std::string& project) {
    const OpenDocument& d = Dokument();
    std::string name = d.aBezDoku;
    if (JoxAppData().ReadFloat("Voreinst", "PDFinklDokuNr") == 1.0f) name = mwText("pCBDokTyp") + "_" + name;
    if (name.empty()) name = "Dokument";
    sammlung.Sammeln(os::toHostPath(project), name, JoxFiles().TimeStamp(false),
                     VorschauDokument{d.aAliasDoku, d.aKBezDoku + "  " + d.aBezDoku});
}

}  // namespace

std::string TpFrmPrnDoku1folge::ExportDateiName() {
    ExportNamensDaten d = ExportNamensEinstellungen();
    d.tempOrdner = JoxPfade().SystemTempPath();
    d.dokName = Dokument().aBezDoku;
    d.dokKurzname = Dokument().aKBezDoku;
    d.projektOrdner = Dokument().aKBezOrdner;
    d.dokNr = mwText("pEDoknr");
    d.dokTyp = mwText("pCBDokTyp");
    return ::ExportDateiName(d, DruckStatus().Modus, now());
}

void TpFrmPrnDoku1folge::pBBokClick() {
    // A value typed into the dialog and not left is the one printed.
    if (!widgets::EndEdits(this)) return;
    DokDruckStatus& s = DruckStatus();
    s.Modus = Druckmodus::Drucken;
    if (runGoing_) return;
    // The run: dropped at whatever end it takes.
    DruckLaufHalter halter;
    DruckLauf& lauf = halter.lauf();
    const JoxAppData app;
    Flags().GedruckteSumme = 0;
    deletePreviewFilesBelow(os::toHostPath(JoxPfade().AppDataPath(true)));
    if (s.Stapeldruck) pAdvSmPanel->show();
    s.FusszeilenDrucken = pCBFusszeilen->isChecked();
    Flags().KeineTotale = false;
    runGoing_ = true;
    struct Guard {
        TpFrmPrnDoku1folge* d;
        ~Guard() {
            d->runGoing_ = false;
            d->pAdvSmPanel->hide();
            // The second totals are the run's: after it the document sums its own totals again.
            Dokument().Total2Modus = false;
        }
    } guard{this};
    pCBFormatSelect();
    s.BankText = pCBBank->currentText().toStdString();
    s.QrOhneLinien = pCBnoQrLinien->isChecked();
    if (pCBDeckblatt->isChecked() &&
        JoxMessage::Show(767, 1, IniTexte::Text("T_1646"), x(), y(), width(), height(), IniTexte::Text("T_24")) ==
            JoxMessage::kYes) {
        lauf.deckblattMitDokument = true;
        DruckListe().push_back(Dokument().aAliasDoku);
    }
    app.WriteInteger("Briefkopf", "Lastdruck", true, pLMDLKopf->text().toInt());
    LaufWahlen(lauf);
    DocumentEditor* editor = CurrentDocumentEditor();
    // A batch opens each of its documents for its print, which sums the document's totals; the
    // document open here is none of them (and a batch names the row last chosen in the invoice
    // control, which is not open: nothing here may make an empty working database for it).
    if (!s.Stapeldruck) {
        SetzeTotal2(Dokument().aKBezOrdner, Dokument().aAliasDoku);
        Dokument().Total2Modus = dokument_.FormatTotal2();
        if (editor && ArbeitsDbVorhanden(Dokument().aKBezOrdner, Dokument().aAliasDoku)) editor->Kondi_neu_berechnen();
    }
    PrintDruckListe(lauf);
    Dokument().Total2Modus = false;
    if (editor && ArbeitsDbVorhanden(Dokument().aKBezOrdner, Dokument().aAliasDoku)) editor->Kondi_neu_berechnen();
    runGoing_ = false;
    close();
}

void TpFrmPrnDoku1folge::exportClick(Druckmodus modus) {
    DruckStatus().Modus = modus;
    DruckLaufHalter halter;
    LaufWahlen(halter.lauf());
    PrintDruckListe(halter.lauf());
}

void TpFrmPrnDoku1folge::LaufWahlen(DruckLauf& lauf) {
    lauf.bank = pCBBank->currentIndex();
    lauf.banken = pCBBank->count();
    // A box the user set against what the dialog proposed for its document is the run's choice;
    // a box left as proposed lets each document propose for itself.
    const DruckVorschlag dialog = DruckVorschlagFuer(dokument_.DokTypBS(), lauf.bank, lauf.banken,
                                                     JoxAppData().ReadBool("Voreinst", "ZKdrucken", false),
                                                     dokument_.ZahlKond, pCBBrieffunktion->isChecked());
    lauf.zahlteil = DruckWahlAus(!pCBKeinBS->isChecked(), dialog.Zahlteil);
    lauf.zahlKond = DruckWahlAus(pCBoxZK->isChecked(), dialog.ZahlKond);
    lauf.esrPlus = DruckWahlAus(pCBoxEsrPlus->isChecked(), dialog.EsrPlus);
    for (QCheckBox* b : geklickt_) {
        const auto v = std::find_if(vorschlag_.begin(), vorschlag_.end(), [b](const auto& p) { return p.first == b; });
        if (v != vorschlag_.end() && b->isChecked() != v->second) lauf.schalter.emplace_back(b->objectName().toStdString(), b->isChecked());
    }
    if (dokument_.EzAdrNr != vorschlagEzAdrNr_) lauf.ezAdrNr = dokument_.EzAdrNr;
}

void TpFrmPrnDoku1folge::DokumentUebernehmen(DruckDokument& d, DruckLauf& lauf) {
    // The print language follows the addressed panel's ticked language; the sender's is the program's.
    d.DruckSprache = 0;
    auto language = [&](char p) {
        const char* langs[] = {"De", "Fr", "It"};
        for (int i = 0; i < 3; ++i) {
            const std::string name = std::string("pCB") + p + langs[i];
            if (mwChecked(name.c_str())) d.DruckSprache = i;
        }
    };
    if (mwChecked("pRBDzustellen")) language('D');
    if (mwChecked("pRBGzustellen")) language('G');
    if (mwChecked("pRBZzustellen")) language('Z');
    if (mwChecked("pRBAzustellen")) {
        const std::string lang = JoxAppData().ReadString("Orvel Rudud", "Sprache", "de");
        d.DruckSprache = lang == "fr" ? 1 : lang == "it" ? 2 : 0;
    }
    if (!mwChecked("pCBDausdrucken") && !mwChecked("pCBGausdrucken") && !mwChecked("pCBZausdrucken"))
        if (auto* b = mw<QCheckBox>("pCBDausdrucken")) b->setChecked(true);
    d.EzAdressText = pMEZAdresse->toPlainText().toStdString();
    d.AdressTitelDrucken = pCBoxAdrTitel->isChecked();
    // Its slip, payment terms and ESR plus: as it proposes them, or the run's choice.
    const bool brief = pCBBrieffunktion->isChecked();
    d.ZahlKond = mwText("pCBZahlKond");
    d.Vorschlag = DruckVorschlagFuer(DruckDokTypBS(mwText("pCBDokTyp")), lauf.bank, lauf.banken,
                                     JoxAppData().ReadBool("Voreinst", "ZKdrucken", false), d.ZahlKond, brief);
    // A letter, the summary and the cover pass of a document printed after its cover sheet carry no slip.
    const bool deckblattDurchgang = lauf.deckblattMitDokument && pCBDeckblatt->isChecked() && !d.RegieDoku;
    d.KeinEZ = !lauf.zahlteil.fuer(d.Vorschlag.Zahlteil) || brief || d.FormatZusammenzug() || deckblattDurchgang;
    d.ZahlKondDrucken = lauf.zahlKond.fuer(d.Vorschlag.ZahlKond);
    d.EsrPlus = lauf.esrPlus.fuer(d.Vorschlag.EsrPlus);
    // "No totals" answers for one document.
    Flags().KeineTotale = false;
}

void TpFrmPrnDoku1folge::ZahlteilSchriftPruefen(DruckDokument& d, DruckLauf& lauf) {
    if (d.KeinEZ || pCBBank->currentIndex() <= 0 || EzBankTyp_gewaehlt() >= 3) return;
    const QStringList families = QFontDatabase::families();
    if (families.contains("OCR-B-10 BT", Qt::CaseInsensitive) || families.contains("OCR B", Qt::CaseInsensitive)) return;
    tell("T_2023");
    pCBBank->setCurrentIndex(0);
    pCBKeinBS->setChecked(true);
    d.KeinEZ = true;
    lauf.zahlteil.wert = false;  // nor does any document after it
}

void TpFrmPrnDoku1folge::PrintDruckListe(DruckLauf& lauf) {
    DokDruckStatus& s = DruckStatus();
    report::Engine& engine = DruckEngine();
    WaitCursor cursor;
    inRun_ = true;
    SetDruckFenster(this);
    struct RunMark {
        bool& mark;
        ~RunMark() {
            mark = false;
            SetDruckFenster(nullptr);
        }
    } runMark{inRun_};
    const DruckFensterSuche suche;
    VorschauSammlung sammlung(os::toHostPath(JoxPfade().AppDataPath(true)));
    const size_t count = DruckListe().size();
    std::string medium;
    OpenDocument gezeigt;  // the names of the last document a batch opened
    // The document printed last: the export of the preview writes its e-invoice again when its
    // print could not, from its values and its job's.
    DruckDokument zuletzt = dokument_;
    for (size_t i = 0; i < count; ++i) {
        const os::RegionalHold regional;  // one document is printed in one number and date format
        const std::string alias = DruckListe()[i];
        const DokIndexZeile z = LeseDokIndex(alias);
        if (z.gefunden) {
            Dokument().aKBezDoku = z.kbez;
            Dokument().aKBezOrdner = z.gruppe;
            Dokument().aBezDoku = z.bez;
        }
        // In a batch every document is opened for its print, so that its own header, slip and
        // totals are printed; one that cannot be opened ends the run, and the user hears which.
        auto oeffnen = [&] {
            auto abbruch = [&](const std::string& grund) {
                const std::string name = z.gefunden ? z.kbez + "  " + z.bez : alias;
                // The window still shows the document this run opened last, else the one the
                // caller gives back (the invoice control its own): the lost one is not named open.
                OpenDocument& d = Dokument();
                d.aKBezOrdner = gezeigt.aKBezOrdner, d.aAliasDoku = gezeigt.aAliasDoku;
                d.aKBezDoku = gezeigt.aKBezDoku, d.aBezDoku = gezeigt.aBezDoku;
                JoxMessage::Show(1, 2, IniTexte::Text("T_StapelAbbruch") + "\n\n" + name + "\n\n" + grund, x(), y(),
                                 width(), height(), IniTexte::Text("T_24"));
                return false;
            };
            if (!z.gefunden) return abbruch(IniTexte::Text("T_3019"));
            Dokument().aAliasDoku = alias;
            // A batch prints a time-and-material invoice in format entry 0: its totals are those
            // of its positions, and its second totals are set as its own print sets them.
            Dokument().Total2Modus = false;
            if (!TpFrmProjekt::Doku_oeffnen(2, z.regie ? 1 : 0))
                return abbruch(IniTexte::Text("T_3019") + "\n" +
                               JoxPfade().DocumentDbPath(JoxStrings::CleanFileName(z.gruppe), alias));
            SetzeTotal2(z.gruppe, alias);
            DocumentEditor* editor = CurrentDocumentEditor();
            if (editor) editor->BasisdatenFromDokWerte();
            gezeigt = Dokument();
            if (editor) editor->SetRegieMode(z.regie ? 1 : 0);
            if (z.regie && editor) {
                // Its report list, and its totals worked out again now that the list is loaded.
                editor->LoadReportHeaders();
                editor->Kondi_neu_berechnen();
            }
            return true;
        };
        // This document's own print: a single print's is the document the dialog was set up for;
        // a batch opens each and sets it up as its own print would, with the run's choices.
        DruckDokument dok = dokument_;
        const DruckDokumentHalter dokHalter(dok);
        if (s.Stapeldruck) {
            if (!oeffnen()) return;
            StapelDokument(dok, lauf);
        }
        // The index row tells the kind the document is printed as.
        if (z.gefunden) dok.RegieDoku = z.regie;
        DokumentUebernehmen(dok, lauf);
        if (vatIndex() == -1) setVatIndex(JoxAppData().ReadBool("Basisdaten", "MWSTexkl", false) ? 1 : 0);
        engine.defineVariableStart();
        engine.defineFieldStart();
        if (DruckDaten().Devis_Wasserzeichen) DruckDaten().Devis_Wasserzeichen(engine);
        // The preview's export of a time-and-material invoice attaches its e-invoice as that of an
        // ordinary document does, and stops when it cannot be written (the summary is no invoice).
        const bool zusammenzug = dok.FormatZusammenzug();
        auto mitExport = [&engine, zusammenzug](report::Callback inner) -> report::Callback {
            if (zusammenzug) return inner;
            return [&engine, inner](const report::Notification& n) {
                if (n.kind == report::Notification::Kind::PreviewButton && n.button == report::kButtonExport)
                    return ZugferdZumExport(engine, [&engine] { return ZugferdDesExports(engine); },
                                            [] { return ExportDateiName(); });
                return inner(n);
            };
        };
        if (dok.RegieDoku && (dok.Format == 1 || zusammenzug)) {
            DruckDatenJob& rj = DruckDatenJobAktuell();
            auto a4 = std::make_shared<LLA4Hoch01>(engine, rj.schalter, rj.tabelle);
            engine.setCallback(mitExport([a4](const report::Notification& n) { return a4->DefineTrickLinie(n); }));
        } else if (dok.RegieDoku) {
            engine.setCallback(mitExport([&engine](const report::Notification& n) { return RegieTrickLinien(engine, n); }));
        } else if (DruckDaten().Devis_DefineExport) {
            engine.setCallback(DruckDaten().Devis_DefineExport(engine));
        }
        engine.printSetOption(10, 1);
        engine.printSetOption(42, 1);
        engine.setOption(6, 0x12000015);
        Flags().GedruckteSumme = 0;
        if (dok.RegieDoku && zusammenzug) {
            // The summary ends the run: it shows its own preview.
            PrintRegieZusammenzug(engine);
            engine.setCallback(nullptr);
            return;
        }
        if (dok.RegieDoku) {
            ZahlteilSchriftPruefen(dok, lauf);
            // The time-and-material invoice has its own job; a refused start ends the whole run.
            if (!PrintRegieRechnung(static_cast<int>(i) + 1, sammlung, engine)) break;
            zuletzt = dok;
            continue;
        }
        if (pCBDeckblatt->isChecked()) {
            Flags().Deckblatt = 1;
            int subtotals = 0;
            if (auto* grid = mw<widgets::StringGrid>("pAdvSGPosiB"))
                for (int r = 1; r < grid->rowCount(); ++r)
                    if (QString::fromStdString(grid->cell(7, r)).contains("Z*", Qt::CaseInsensitive)) ++subtotals;
            if (subtotals == 0) {
                tell("T_1362");
                engine.setCallback(nullptr);
                return;
            }
            AbbruchMarke = 0;
            Deckblatt_waehlen(this);
            if (AbbruchMarke != 0) {
                engine.setCallback(nullptr);
                return;
            }
        }
        AbbruchMarke = 0;
        Dokument().aAliasDoku = alias;
        SetDruckFlags();
        // The next print of one document opens with the address titles as this one printed them;
        // a batch leaves the setting as the user left it.
        if (!s.Stapeldruck) JoxAppData().WriteInteger("Adressen", "Titeldruck", true, pCBoxAdrTitel->isChecked() ? 1 : 0);
        dok.AdressTitelDrucken = pCBoxAdrTitel->isChecked();
        ZahlteilSchriftPruefen(dok, lauf);
        PrintEinDokument(static_cast<int>(i) + 1, sammlung, engine);
        zuletzt = dok;
        if (lauf.deckblattMitDokument) {
            pCBDeckblatt->setChecked(false);
            pCBDeckblatt->update();
        }
    }
    medium = engine.printOptionString(report::opt::kMedium);
    if (medium == "PRV" && !sammlung.Erste().empty()) {
        const VorschauZeigen vorschau(lauf, sammlung);
        const DruckDokumentHalter dokHalter(zuletzt);
        if (VorschauAnzeigen(sammlung.Erste(), this) != 0) {
            sammlung.Loeschen();
            tell("T_940");
            return;
        }
    }
    engine.setCallback(nullptr);
    sammlung.Loeschen();
}

void TpFrmPrnDoku1folge::PrintEinDokument(int index, VorschauSammlung& sammlung, report::Engine& engine) {
    DokDruckStatus& s = DruckStatus();
    if (s.Stapeldruck) {
        pAdvSmPanel->setText(QString("%1  %2  %3").arg(index).arg(QString::fromStdString(IniTexte::Text("T_163"))).arg(DruckListe().size()));
        QApplication::processEvents();
    }
    if (GedrucktesDokument().RegieDoku) return;
    const std::string project = JoxStrings::NormalizePath(
        listenOrdner() + (JoxAppData().ReadBool("A4Quer", "NurPositionen", false) ? "\\Devis_Quer.lst" : "\\Devis.lst"));
    // A job that did not start leaves no preview of its own; an older file beside the layout is not this document's.
    if (!PrintDevis(project, engine)) return;
    if (s.Modus != Druckmodus::Drucken) return;   // the exports leave no preview file
    dokumentSammeln(sammlung, project);
}

bool TpFrmPrnDoku1folge::PrintDevis(const std::string& projekt, report::Engine& engine) {
    DokDruckStatus& s = DruckStatus();
    const DruckDokument& dok = GedrucktesDokument();
    const DruckDatenAnschluss& d = DruckDaten();
    SetKopien(engine);
    for (const auto* block : {&d.Listen_DefineDocumentFrame, &d.Devis_DefineVariablen, &d.Devis_DefinePositionen,
                              &d.LLA4Ez_Define, &d.Devis_DefineSeite})
        if (*block) (*block)(engine);
    JobStart job;
    job.projekt = projekt;
    job.listenOrdner = listenOrdner();
    job.modus = s.Modus;
    job.regieDoku = dok.RegieDoku;
    job.exportDateiName = [] { return ExportDateiName(); };
    job.zugferdXml = d.WriteZugferdInvoice;
    job.zugferdNachZahlteil = true;
    std::string medium, message;
    if (!ExportStart(engine, job, medium, message)) {
        DruckJobVerwerfen(engine);
        JoxMessage::Show(1, 0, message, x(), y(), width(), height(), IniTexte::Text("T_24"));
        return false;
    }
    FillDokumentTexte(engine);
    engine.defineVariable("bEzSeite", "false", report::kTypeBool);
    engine.defineVariable("bEzLetzteSeite", "false", report::kTypeBool);
    double zahlteilOben = 0;
    if (!dok.KeinEZ) {
        s.EzNeueSeite = pCBoxNeueSeite->isChecked();
        s.EzWerbung = pCBoxWerbung->isChecked();
        const bool separate = JoxAppData().ReadFloat("EZ", "printseparat") != 0.0f;
        if (d.LLA4Ez_Fill)
            d.LLA4Ez_Fill(engine, pCBBank->currentIndex(), pCBBank->currentText().toStdString(),
                          separate ? dok.EzAdrNr : dok.FensterAdrNr, pCBWhrng->currentText().toStdString(), dok.EsrPlus);
        // The slip's places are those of the portrait page; the landscape layout has it as many mm higher
        // as its page is lower.
        const double quer = JoxAppData().ReadBool("A4Quer", "NurPositionen", false) ? 297 - 210 : 0;
        if (const double oben = EzOberkante(engine.declarations()); oben > 0) zahlteilOben = oben - quer;
    }
    // The e-invoice carries the slip's reference and account: written once the slip is filled.
    ZugferdNachZahlteil(engine, job);
    PrintErsteSeite(engine);

    auto* posi = mw<widgets::StringGrid>("pAdvSGPosiB");
    auto* kond = mw<widgets::StringGrid>("pAdvSGKond");
    DevisSchleifenDaten w;
    w.posiZeilen = [posi] { return posi ? posi->rowCount() : 0; };
    w.posiZelle = [posi](int c, int r) { return posi ? posi->cell(c, r) : std::string(); };
    w.posiZelleSetzen = [posi](int c, int r, const std::string& v) {
        if (posi) posi->setCell(c, r, v);
    };
    w.kondiZelle = [kond](int c, int r) { return kond ? kond->cell(c, r) : std::string(); };
    w.kondiBlockzeile = [kond](int block) { return kondiBlockzeile(kond, block); };
    w.kondiDruckzeilenAusblenden = [] { Kondi_Druckzeilen_ausblenden(); };
    w.kondiZusatzZeilen = kond && kond->rowCount() > 37 ? kond->rowCount() - 37 : 0;
    w.mwstErsteOption = vatIndex() == 0;
    w.nullMengenWeg = pCB0MengenWeg->isChecked();
    w.ueber = pCBoUeber->isChecked();
    w.preisePosweg = pCBPreisePosweg->isChecked();
    w.preMenWeg = pCBPreMenWeg->isChecked();
    w.preise = pCBPreise->isChecked();
    w.menge = pCBMenge->isChecked();
    w.brieffunktion = pCBBrieffunktion->isChecked();
    w.zahlteilOben = zahlteilOben;
    // The advertising fills the page above the slip: below the totals it would run over them.
    w.zahlteilNeueSeite = s.EzNeueSeite || s.EzWerbung;
    w.totaleDrucken = [this] {
        return JoxMessage::Show(767, 1, IniTexte::Text("T_795"), x(), y(), width(), height(), IniTexte::Text("T_24")) == JoxMessage::kYes;
    };
    w.fortschritt = [&engine](const std::string& text, int percent) { engine.printSetBoxText(text, percent); };
    std::string label = IniTexte::Text("T_625", "", dok.DruckSprache) + " " + s.DruckWaehrung;
    if (s.KleinschriftDruck) label = lowered(label);
    w.totaleBeschriftung = label;
    PrintPositionenUndTotale(engine, d, w, dok.RapportAuswahl, Flags());
    return true;
}

void TpFrmPrnDoku1folge::FillDokumentTexte(report::Engine& e) {
    DokDruckStatus& s = DruckStatus();
    const DruckDatenAnschluss& d = DruckDaten();
    DruckFlags& f = Flags();
    e.defineVariable("iTest", "10", report::kTypeNumber);
    for (const auto* block : {&d.Devis_DefineSeite, &d.Devis_FillSeitenText, &d.Devis_FillLogoS1, &d.Devis_FillLogoS2})
        if (*block) (*block)(e);
    if (d.Listen_FillBriefkopf) d.Listen_FillBriefkopf(e, JoxAppData().ReadInteger("Briefkopf", "Lastdruck", 0) + 100);
    for (const auto* block : {&d.Devis_FillAdressen, &d.Devis_FillMwst, &d.Devis_FillOrtDatum, &d.Devis_FillTitel})
        if (*block) (*block)(e);
    e.defineVariable("iVortxtS1AnzZei", std::to_string(d.Devis_FillTitelErg ? d.Devis_FillTitelErg(e) : 0), report::kTypeNumber);
    int right = JoxAppData().ReadInteger("Vortxt", "RechterRand", 0);
    int width = (right < 150 || right >= 206) ? 175 : 214 - right;
    e.defineVariable("iVortxtBreite", std::to_string(width > 9 ? width : 171), report::kTypeNumber);
    const bool cover = pCBDeckblatt->isChecked();
    const std::string preface = mwRtf("pLMDREVortxt");
    if (cover && s.DeckTxtAlsVortext) e.defineVariable("vRTFVortxtS1", mwRtf("pLMDREDecktxt"), report::kTypeRtf);
    else if (!cover) {
        e.defineVariable("vRTFVortxtS1", preface, report::kTypeRtf);
        e.setOption(171, 1);
    }
    bool printPreface;
    if (cover) printPreface = s.DeckTxtAlsVortext;
    else {
        auto* ed = mw<widgets::RichEdit>("pLMDREVortxt");
        printPreface = ed && ed->plainText().size() >= 2;
    }
    e.defineVariable("bVortxtPrinten", printPreface ? "true" : "false", report::kTypeBool);
    e.defineField("bVortxtPrinten", printPreface ? "true" : "false", report::kTypeBool);
    e.defineVariable("bDummyPosTabelle", "true", report::kTypeBool);
    f.Brieffunktion = pCBBrieffunktion->isChecked();
    f.Spalttxt = f.Brieffunktion ? 0 : 1;
    for (const auto* block : {&d.Devis_FillFusszeileS1, &d.Devis_FillFussLogo, &d.Devis_FillFusszeileFS})
        if (*block) (*block)(e);
    if (cover) {
        if (!s.DeckTxtAlsVortext) e.defineVariable("vRTFSchlusstxtFS", mwRtf("pLMDREDecktxt"), report::kTypeRtf);
    } else {
        widgets::RichEdit closing;
        std::string text;
        if (GedrucktesDokument().ZahlKondDrucken)
            if (auto* zk = mw<QComboBox>("pCBZahlKond")) text = Zahlungskondition_Text(zk->currentIndex());
        if (!text.empty()) closing.setPlainText(QString::fromStdString(text + "\n"));
        const std::string own = mwRtf("pLMDRESchlusstxt");
        if (!own.empty()) {
            QTextCursor c = closing.textCursor();
            c.movePosition(QTextCursor::End);
            closing.setTextCursor(c);
            closing.insertRtf(own);
        }
        e.defineVariable("vRTFSchlusstxtFS", closing.rtf(), report::kTypeRtf);
    }
    f.AbzDrucken = pCBAbzdrucken->isChecked();
    f.AbzUnterstrichen = pCBAbzUnterstrichen->isChecked();
}

void TpFrmPrnDoku1folge::pBBDruckerClick() {
    const bool regie = dokument_.RegieDoku;
    const std::string project = JoxStrings::NormalizePath(listenOrdner() + (regie ? "\\RegRech01.lst" : "\\Devis.lst"));
    JoxLogfile::WriteLog("PrnDoku1folge", "pBBDruckerClick Dateiname", project);
    report::Engine& engine = DruckEngine();
    const DruckDatenAnschluss& d = DruckDaten();
    if (!regie)
        for (const auto* block : {&d.Listen_DefineDocumentFrame, &d.Devis_DefineVariablen, &d.Devis_DefinePositionen,
                                  &d.LLA4Ez_Define, &d.Devis_DefineSeite})
            if (*block) (*block)(engine);
    if (regie) {
        // Every block of the invoice, whatever the format box shows.
        if (d.Listen_DefineDocumentFrame) d.Listen_DefineDocumentFrame(engine);
        RegieRechnungWerte w;
        w.dokTyp = mwText("pCBDokTyp");
        DruckDatenJob& dj = DruckDatenJobAktuell();
        const RegieSeitenDaten seite = RegieSeitenDatenAusFenster(pCBoxAdrTitel->isChecked(), 1, false, {});
        RegieDefineAll(engine, 1, dj.schalter, dj.tabelle, w,
                       [&seite](report::Engine& e) { RegieSeiteDeklarieren(e, seite); }, nullptr);
        if (d.LLA4Ez_Define) d.LLA4Ez_Define(engine);
    }
    SetKopien(engine);
    engine.setPrinterDefaultsDir(os::toHostPath(listenOrdner()));
    engine.setOption(18, 1);
    engine.setOption(135, 0);
    engine.setOption(77, 1);
    if (engine.start(os::toHostPath(project), "RUDUD") != 0) {
        JoxMessage::Show(1, 0, project + ": " + IniTexte::Text("T_1216"), x(), y(), width(), height(), IniTexte::Text("T_24"));
        return;
    }
    JoxLogfile::WriteLog("PrnDoku1folge", "pBBDruckerClick LlPrint Box Start Dateiname", project);
    DruckerWahl(this);
}

bool TpFrmPrnDoku1folge::PrintRegieRechnung(int index, VorschauSammlung& sammlung, report::Engine& engine) {
    DokDruckStatus& s = DruckStatus();
    const DruckDokument& dok = GedrucktesDokument();
    const DruckDatenAnschluss& d = DruckDaten();
    const std::string project = JoxStrings::NormalizePath(listenOrdner() + "\\RegRech01.lst");
    SetDruckFlags();  // number, title and price switches of the dialog reach the page blocks
    SetKopien(engine);
    if (d.Listen_DefineDocumentFrame) d.Listen_DefineDocumentFrame(engine);
    DruckDatenJob& dj = DruckDatenJobAktuell();
    DokDruckSchalter schalter = dj.schalter;
    schalter.DruckZeiAbstMinFak = pCBoxZeiAbstMinFak->isChecked() ? 1 : 0;
    schalter.DruckMwstInfo = pCBMwstInfo->isChecked() ? 1 : 0;
    RegieRechnungWerte w;
    w.rapporte = dok.RapportAuswahl;
    w.format = dok.Format == 1 || dok.Format == 2 ? dok.Format : 0;
    w.mwstInklusive = vatIndex() == 1;
    w.rapportText = dok.RapportMitText;
    w.abzUnterstrichen = pCBAbzUnterstrichen->isChecked();
    w.keineZeilen = [this] { tell("T_2545"); };
    w.dokTyp = mwText("pCBDokTyp");
    RegieLauf lauf;
    lauf.kostenMaske = s.KostenartenMaske;
    lauf.posSortierung = JoxAppData().ReadBool("Regie", "Sort", false) || w.format == 1;
    lauf.runden = dj.tabelle.runden;
    lauf.mengenFormat = LLWerte().ZahlenFormat();
    lauf.meldung = [this](const std::string& m) {
        JoxMessage::Show(1, 2, m, 400, 300, 510, 500, IniTexte::Text("T_24"));
    };
    const RegieSeitenDaten seite = RegieSeitenDatenAusFenster(
        pCBoxAdrTitel->isChecked(), os::toInteger<int>(JoxStrings::ToNumber(pLMDLKopf->text().toStdString(), false)).value_or(0),
        w.format == 1, dok.RapportAuswahl);
    RegieSeiteDeklarieren(engine, seite);
    RegieRechnungDeklarieren(engine, schalter, dj.tabelle, lauf, w);
    if (d.LLA4Ez_Define) d.LLA4Ez_Define(engine);
    JobStart job;
    job.projekt = project;
    job.listenOrdner = listenOrdner();
    job.modus = s.Modus;
    job.regieDoku = true;
    job.exportDateiName = [] { return ExportDateiName(); };
    job.zugferdXml = d.WriteZugferdInvoice;
    job.zugferdNachZahlteil = true;
    std::string medium, message;
    if (!ExportStart(engine, job, medium, message)) {
        DruckJobVerwerfen(engine);
        JoxMessage::Show(1, 0, message, x(), y(), width(), height(), IniTexte::Text("T_24"));
        return false;
    }
    // The document texts give the closing text; this invoice's page blocks then replace the rest.
    FillDokumentTexte(engine);
    RegieSeiteFuellen(engine, seite);
    RegieFillUebertrag(engine, schalter);
    auto* schluss = mw<widgets::RichEdit>("pLMDRESchlusstxt");
    RegieFillSchlusstext(engine, dok.ZahlKondDrucken, mwRtf("pLMDRESchlusstxt"), schluss && !schluss->plainText().empty(),
                         Flags().NurMenge != 0);
    // The slip as on an invoice: below the totals on the last page, or on a page of its own.
    engine.defineVariable("bEzSeite", "false", report::kTypeBool);
    engine.defineVariable("bEzLetzteSeite", "false", report::kTypeBool);
    double zahlteilOben = 0;
    if (!dok.KeinEZ && d.LLA4Ez_Fill) {
        s.EzNeueSeite = pCBoxNeueSeite->isChecked();
        s.EzWerbung = pCBoxWerbung->isChecked();
        const bool separate = JoxAppData().ReadFloat("EZ", "printseparat") != 0.0f;
        d.LLA4Ez_Fill(engine, pCBBank->currentIndex(), pCBBank->currentText().toStdString(),
                      separate ? dok.EzAdrNr : dok.FensterAdrNr, pCBWhrng->currentText().toStdString(), dok.EsrPlus);
        zahlteilOben = EzOberkante(engine.declarations());
    }
    ZugferdNachZahlteil(engine, job);
    PrintErsteSeite(engine);
    const bool offen = TpSQLitefrm::JoxSqlConnectExisting_DB(30, Dokument().aKBezOrdner, Dokument().aAliasDoku);
    db::Connection leer;
    if (w.format == 1 && offen) w.liste = RegieListeSammeln(TpSQLitefrm::connection(), dok.RapportAuswahl, schalter, dj.tabelle, lauf);
    RegieRechnungDrucken(engine, offen ? TpSQLitefrm::connection() : leer, schalter, dj.tabelle, lauf, w);
    if (offen) TpSQLitefrm::CloseDataBase();
    ZahlteilPlatzieren(engine, zahlteilOben, s.EzNeueSeite || s.EzWerbung);
    engine.printEnd();
    if (s.Modus != Druckmodus::Drucken) return true;
    dokumentSammeln(sammlung, project);
    (void)index;
    return true;
}

void TpFrmPrnDoku1folge::PrintRegieZusammenzug(report::Engine& engine) {
    DokDruckStatus& s = DruckStatus();
    DruckDatenJob& dj = DruckDatenJobNeu();
    RegieZusammenzugJob job;
    job.projekt = os::toHostPath(JoxStrings::NormalizePath(listenOrdner() + "\\RegZusammenzug01.lst"));
    job.listenOrdner = os::toHostPath(listenOrdner());
    job.modus = s.Modus;
    job.zoom = LLWerte().VorschauZoom();
    job.kopien = [](report::Engine& e) { SetKopien(e); };
    job.rapporte = GedrucktesDokument().RapportAuswahl;
    job.kostenMaske = s.KostenartenMaske;
    const std::string dokNr = mwText("pEDoknr"), fakNr = mwText("pEFakNr"), projekt = Dokument().aKBezOrdner;
    const std::string titelErg = dj.kopf.titelErgaenzung;
    job.listenSeite = [&](report::Engine& e) {
        LLA4Hoch01(e, dj.schalter, dj.tabelle).DefineListenSeite(fakNr, dokNr, titelErg, titelErg, projekt);
    };
    // The summary is no invoice: it carries no e-invoice, not even the one an invoice printed
    // before it in this session left on the engine.
    engine.setExportParameter("PDF", "PDF.FileAttachments", "");
    engine.setExportParameter("PDF", "PDF.ZUGFeRDXmlPath", "");
    engine.setExportParameter("PDF", "PDF.PDFAMode", "1");
    const std::string medium = RegieZusammenzugDrucken(engine, job);
    if (medium == "PRV") {
        VorschauAnzeigen(report::previewFileOf(job.projekt), this);
        std::error_code ec;
        std::filesystem::remove(report::previewFileOf(job.projekt), ec);
    }
}
