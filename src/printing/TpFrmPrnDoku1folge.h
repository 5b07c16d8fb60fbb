#pragma once
// The document print dialog: how the open document (or the invoices of a batch) is printed:
// document and position options with their rules, currency, bank and payment slip, the window and
// slip addresses, letterhead, copies and, for a time-and-material invoice, format and cost types.
// OK runs the print; the special menu exports to RTF or XLS; the printer button chooses the printer.
#include <QDialog>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "printing/DokDruckStatus.h"
#include "printing/DruckLauf.h"
#include "printing/EzOptionen.h"

class QCheckBox;
class TpEzOptionen;
class QComboBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class QWidget;
class QGroupBox;
class QAction;

namespace report {
class Engine;
}
namespace widgets {
class FormSize;
}

class TpFrmPrnDoku1folge : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmPrnDoku1folge(QWidget* owner);
    ~TpFrmPrnDoku1folge() override;

    void OptionenRegeln(QCheckBox* box, bool checked);
    void OptionenLaden();
    void SetDruckFlags();
    void PrintDruckListe(DruckLauf& lauf);
    // The document the dialog was set up for: the one open on the main window when it opened.
    const DruckDokument& dialogDokument() const { return dokument_; }
    // The export file of the open document for the current job mode; the folders are made on the way.
    // Static: the print data's notification callback asks for it too.
    static std::string ExportDateiName();
    // Slot operations of the window (target 1) and slip (target 2) addresses: 1 debtor,
    // 2 delivery address, 3 copy recipient, 4 sender.
    void AdresseZeigen(DruckDokument& dokument, int slot, int target);
    static std::string AdressBlock(const std::string& vorname, const std::string& name, const std::string& zusatz,
                                   const std::string& adr1, const std::string& adr2, const std::string& plz,
                                   const std::string& ort);

    // Document options.
    QCheckBox *pCBDeckblatt, *pCBDokNr, *pCBMwstNr, *pCBoUeber, *pCBMwstInfo, *pCBAbzUnterstrichen, *pCBAbzdrucken;
    QCheckBox *pCBBrieffunktion, *pCBDokutitel, *pCBoxZK;
    // Position options.
    QCheckBox *pCBMenge, *pCBMengePreis, *pCBMengeManuell, *pCBTotalText, *pCBPreisePosweg, *pCBPreMenWeg;
    QCheckBox *pCBPreise, *pCBTitelNr, *pCBoxZeiAbstMinFak, *pCBPosNr, *pCB0MengenWeg, *pCB0erPreise;
    // Currency, bank, payment slip.
    QLabel *pLWhrung, *pLBank;
    QComboBox *pCBWhrng, *pCBBank;
    QCheckBox *pCBKeinBS, *pCBoxEsrPlus, *pCBoxNeueSeite, *pCBoxWerbung, *pCBoxEsrPic, *pCBnoQrLinien;
    QCheckBox *pCBBitmap1, *pCBBitmap2, *pCBFusszeilen;
    // The slip options widget; the slip boxes above are its boxes.
    TpEzOptionen* pEzOptionen = nullptr;
    EzOptionenLauf ezLauf_;
    // Addresses.
    QLabel *pPFensterAdr, *pPEZAdresse;
    QPlainTextEdit *pMAdresse, *pMEZAdresse;
    QToolButton *pBBup, *pBBdown, *pBBEZup, *pBBEZdown;
    QCheckBox* pCBoxAdrTitel;
    // Letterhead.
    QWidget* pPKopf;
    QLabel *pLKopf, *pLMDLKopf, *pLKopfBezeichnung;
    QToolButton *LMDSpeedButton1, *LMDSpeedButton2;
    // Time-and-material panel.
    QGroupBox* pPRegie;
    QWidget* pPRegie2;
    QLabel* pLFormat;
    QComboBox* pCBFormat;
    QRadioButton *pRBmRapTxt, *pRBoRapTxt;
    QPushButton *pBBKe, *pBBRapportSelektion;
    // Copies and buttons.
    QLabel* pLCopies;
    QSpinBox* pSECopies;
    QCheckBox* pCBSonderSchacht;
    QPushButton *pBBok, *pBStandard, *pBBDrucker, *pBBDesigner, *pMwstAnzeige;
    QToolButton* pBBsonder;
    QMenu* pPopupMenu;
    QAction *pXLSExport, *pRTFexport, *pBBEtiketten;
    QLabel* pAdvSmPanel;
    QGroupBox *pPOptDoku, *pPOptPos;
    widgets::FormSize* pFormSize1;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    bool event(QEvent* e) override;

public:
    // Every way of closing (OK's end, the close box, Escape) stores what outlives the dialog.
    void done(int result) override;

protected:

private:
    void build();
    void FormCreate();
    void FormActivate();
    void FormCloseQuery();
    void pBBokClick();
    void pBStandardClick();
    void pBBDruckerClick();
    void pCBKeinBSClick();
    void pCBBankChange(int index);
    void pCBFormatSelect();
    void pRBRapTxtClick();
    void pBBKeClick();
    void pBBRapportSelektionClick();
    void pBBEtikettenClick();
    void pSECopiesChange();
    void Briefkopf(int step);
    void pBBokMouseEnter();
    void exportClick(Druckmodus modus);
    void PrintEinDokument(int index, class VorschauSammlung& sammlung, report::Engine& engine);
    bool PrintDevis(const std::string& projekt, report::Engine& engine);
    // The time-and-material invoice job; false when its start was refused.
    bool PrintRegieRechnung(int index, class VorschauSammlung& sammlung, report::Engine& engine);
    // The summary of the work-report positions; it ends the print run.
    void PrintRegieZusammenzug(report::Engine& engine);
    void FillDokumentTexte(report::Engine& engine);
    void guarded(const char* what, const std::function<void()>& f);
    void tell(const std::string& key, int picture = 0);
    std::string listenOrdner() const;
    // The run's choices: the dialog as the user leaves it at the run's start.
    void LaufWahlen(DruckLauf& lauf);

    // One print of one document. What the dialog proposes from the document open on the main
    // window: the single print sets itself up with it, a batch runs it for each of its documents
    // once the document is open (StapelDokument), with the run's choices over it.
    void DokumentVorschlagen(DruckDokument& dokument);
    // The letter function for a letter's type (each activation).
    void BriefVorschlagen(const DruckDokument& dokument);
    // What a time-and-material invoice prints of its reports: every report of the document, the
    // stored format (a batch, which shows no format list: entry 0) and the stored report texts.
    static void RegieVorschlagen(DruckDokument& dokument, bool stapel);
    // A document of a batch, open on the main window: what its own print would propose, with the
    // boxes the user set against the dialog's proposal.
    void StapelDokument(DruckDokument& dokument, const DruckLauf& lauf);
    // What OK decides from the open document (its language, the debtor printed when no address
    // is, the slip address) and what the document decides for itself with the run's choices (its
    // slip, payment terms, ESR plus, totals).
    void DokumentUebernehmen(DruckDokument& dokument, DruckLauf& lauf);
    // The coding line of an orange slip needs its font: without it the document prints no slip.
    void ZahlteilSchriftPruefen(DruckDokument& dokument, DruckLauf& lauf);

    // The option boxes each document proposes for itself, and their states as the set-up proposed
    // them for the dialog's document; the boxes the user clicked, the last clicked last.
    std::vector<QCheckBox*> VorschlagsSchalter() const;
    void VorschlagMerken();
    std::vector<std::pair<QCheckBox*, bool>> vorschlag_;
    std::vector<QCheckBox*> geklickt_;
    int vorschlagEzAdrNr_ = 0;  // the slip address as the set-up proposed it
    bool vorschlagGemerkt_ = false;

    DruckDokument dokument_;
    DruckDokumentHalter dokumentHalter_{dokument_};
    bool regieBeiErstellung_ = false;
    bool runGoing_ = false;
    bool inRun_ = false;   // a print run is going (also one the export menu started)
    bool closed_ = false;
};
