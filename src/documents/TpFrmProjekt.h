#pragma once
// The project browser: the project list on the left, the chosen project's documents on the right,
// the commands on projects and documents, and opening a document into the main window.
// The data rules live in documents/ProjektBrowser.h; this window fills its grids from them.
#include <QDialog>
#include <QElapsedTimer>

#include <functional>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QMenu;
class QGroupBox;
class QLabel;
class QFrame;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTimer;
class QToolButton;
namespace widgets {
class StringGrid;
class FormSize;
}

// The browser's state beside its window, for the whole run.
struct ProjektBrowserStand {
    // The browser's leave flag: 1 means closing the browser leaves no document shown. The back
    // button and the project dialogs' activation set it to 1; their confirmation and opening a
    // document set it to 0.
    int ProjektZurueck = 1;
    // Set while the browser's creation sets up its radio groups, so their handlers do not refill.
    bool ProjektAufbau = false;
    // The two counts that the progress panel shows for kind 6.
    int FortschrittAnzahl1 = 0;
    int FortschrittAnzahl2 = 0;
};
ProjektBrowserStand& Browserstand();

// A radio group with an item index, as the browser's layout switches use it.
class RadioGroup;

class TpFrmProjekt : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmProjekt(QWidget* owner = nullptr);
    ~TpFrmProjekt() override;

    // --- the selection in section "Aktiv" ------------------------------------------------------
    static void AktivDoku_speichern();
    static void AktivOrdner_speichern();

    // --- lists -----------------------------------------------------------------------------------
    void FillProjectList();
    void FillDocumentList();
    void TakeProjectRow(int row);
    void ShowDocumentInfo(int row);
    void SelectOpenDocumentRow();
    void SelectProjectByAlias();
    void SelectProjectByShortName();
    int FirstSelectedDocumentRow();
    void ApplyProjectSortStyle();
    void ApplyDocumentSortStyle();

    void pRGProjektClick();
    void pRGDokuClick();
    void pRBalleClick();
    void pRBaktuellesClick();
    void pRBletztesClick();
    void pCBversteckteClick();
    void pAdvSGOrdnerRowChanging(int newRow);
    void pAdvSGDokuRowChanging(int newRow);
    void pAdvSGDokuKeyDown(int& key);
    void pAdvSGOrdnerKeyDown(int& key);

    // --- opening ---------------------------------------------------------------------------------
    void pBBBearbeitenD1Click();
    // Opens the document of aKBezOrdner and aAliasDoku: mode 1 from the browser's list (uses the
    // browser pFrmProjekt when one is open), 2 from the print run, 3 from the invoice control.
    // False when the working database is missing; the user is told, in mode 2 by the print run.
    static bool Doku_oeffnen(int mode, int regie);

    // --- commands --------------------------------------------------------------------------------
    void pBBNeu1Click();
    void pBBAendern1Click();
    void pBBLoeschen1Click();
    void pBBSichern1Click();
    void pBBEinlesen1Click();
    void pBBDokuUeberClick();
    void pBBKEuebersichtClick();
    void pBBRechKontrolle1Click();
    void pBDokuNeuClick();
    void pBDokuRegieNeuClick();
    void NewDocument();
    void ChangeDocument();
    void DeleteDocument();
    void CopyDocument();
    void BackupDocuments();
    void ReadInDocuments();
    void SiaImportIntoDocument();
    void App_Import();   // the mobile app's work reports into the time-and-material document
    void MassDelete();
    void pBBzurueckClick();
    void pBDokuVerlagernClick();
    // Explorer on the archive folder of the project or of the selected document (created when missing).
    void OpenProjectExplorer();
    void OpenDocumentExplorer();
    std::string ArchiveFolder(bool ofDocument) const;
    // Moves the selected document into a project picked in the project picker.
    void Doku_verschieben();
    // 1 hides, 0 shows the selected project; the list is filled again.
    void Ordner_verstecken(int status);

    // --- column widths and sort styles ------------------------------------------------------------
    void Spalten_Standard();
    void OrdnerSpalten_setzen();
    void DokuSpalten_setzen();
    static void WidenToTitles(widgets::StringGrid* g, int first, int last);
    // The pair rule, then [DokuCols] and [GrpCols].
    void StoreColumnWidths();
    void OrdnerSort_anwenden() { ApplyProjectSortStyle(); }
    void DokuSort_anwenden() { ApplyDocumentSortStyle(); }
    // A click on a header of the document grid, before and after the grid sorts.
    void pAdvSGDokuCanSort(int col);
    void pAdvSGDokuClickSort(int col);
    void pLastDokuClick();
    void pMMSpStandardClick();
    void SetProjectSortValue(int value);
    void SetDocumentSortValue(int value);

    // --- controls ----------------------------------------------------------------------------------
    widgets::StringGrid* pAdvSGOrdner = nullptr;
    widgets::StringGrid* pAdvSGDoku = nullptr;
    RadioGroup* pRGProjekt = nullptr;
    RadioGroup* pRGDoku = nullptr;
    QGroupBox* pGBFilter = nullptr;
    QRadioButton* pRBalle = nullptr;
    QRadioButton* pRBaktuelles = nullptr;
    QRadioButton* pRBletztes = nullptr;
    QGroupBox* pGBFilterKontrolle = nullptr;
    QRadioButton* pRBalleKontrolle = nullptr;
    QRadioButton* pRBaktKontrolle = nullptr;
    QCheckBox* pCBversteckte = nullptr;
    QStatusBar* pSBProjekt = nullptr;
    std::vector<QLabel*> statusPanels;  // the four panels of pSBProjekt
    QLabel* pLDokTyp = nullptr;
    QLabel* pLmdDokStatus = nullptr;
    QProgressBar* pProgDoku = nullptr;
    QPushButton *pBBNeu1 = nullptr, *pBBAendern1 = nullptr, *pBBLoeschen1 = nullptr, *pBBSichern1 = nullptr,
                *pBBEinlesen1 = nullptr, *pBBRechKontrolle1 = nullptr, *pBBKEuebersicht = nullptr,
                *pBBDokuUeber = nullptr, *pBBzurueck = nullptr, *pBBBearbeitenD1 = nullptr;
    QPushButton *pBDokuNeu = nullptr, *pBDokuRegieNeu = nullptr, *pBDokuAendern = nullptr,
                *pBDokuLoeschen = nullptr, *pBDokuKopieren = nullptr, *pBDokuSichern = nullptr,
                *pBDokuEinlesen = nullptr, *pBDokuSiaImport = nullptr, *pBDokuMassenDel = nullptr,
                *pBDokuVerlagern = nullptr, *pBBApp1 = nullptr;
    // The search buttons: each shows its grid's search footer.
    QToolButton *pSBOrdner = nullptr, *pSBDoku = nullptr;
    QMenu* pMMEinstellungen1 = nullptr;  // project sort styles
    QMenu* pDoku2 = nullptr;             // document sort styles
    QMenu* pMMSpaltenbreite = nullptr;
    QAction* pMMSpStandard = nullptr;
    QAction* pLastDoku = nullptr;
    QMenu* pLMDPopupMenu1 = nullptr;     // the project grid's pop-up: hide, show, Explorer
    // The radio items of the two sort menus, by setting value.
    std::vector<QAction*> projectSortItems, documentSortItems;
    QAction* pDokuDatum = nullptr;
    QTimer* pTimerClose = nullptr;

    // The document status number of the current row (column 5).
    int DokStatus = 0;
    // Set when the row to open is known to be a time-and-material document.
    bool RegieBekannt = false;

    // The row height of both grids after the window was scaled by x and y of its design size
    // (1021 by 688): wider than 1.01 gives the whole part of 18 times y, otherwise 18.
    static int Zeilenhoehe(double x, double y);
    // Widens or narrows one column so that the visible columns fill the grid.
    static void StretchColumn(widgets::StringGrid* grid, int col);
    // The last visible document column follows the window once it was scaled.
    bool DokuStrecken = false;

    // Text of a status bar panel (0 to 3).
    std::string PanelText(int panel) const;
    // The selected document's local working folder: the day's open folder and the alias of panel 3.
    std::string WorkingFolder() const;

    // --- window messages -----------------------------------------------------------------------------
    // The progress panel over the document grid (94812) and the document progress bar (94813).
    static constexpr int kFortschrittPanel = 94812;
    static constexpr int kFortschrittBalken = 94813;
    // Handles the browser's own messages; false leaves any other to the default handling.
    bool Meldung(int nummer, int wParam, int lParam);
    // Kinds 1 to 98 show the panel, 99 hides it; above 0 the value is the maximum, 0 the position.
    void Fortschritt_Panel(int art, int wert);
    void Fortschritt_Balken(int maximum, int position);
    // The bar is drawn and pending messages run at most this often while a load sends its rows.
    static constexpr int kBalkenMs = 40;
    QFrame* pAdvSmPanel = nullptr;
    QLabel* pAdvSmPanelCaption = nullptr;
    QLabel* pAdvSmPanelText = nullptr;
    QProgressBar* pAdvSmPanelBar = nullptr;
    // 100 ms after a change of the project search: the found row is put at the top.
    QTimer* pTimer2 = nullptr;
    void pTimer2Timer();

protected:
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;  // activation
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();
    // The widths stored and the closing rule, whichever way the window is left.
    void Leaving();
    // Right click, hover and double click on the status bar's alias panel.
    bool StatusBarEvent(QWidget* watched, QEvent* event);
    void CreateControls();
    int ProjectLayout() const;
    int DocumentLayout() const;
    int DocSortValue() const;
    void SetPanel(int panel, const std::string& text);
    void FitPanels();
    void RefillKeepingProject();
    void RefillProjectsKeepingSelection();
    // With reselectProject the project row is found again first (that clears the document globals).
    void RefillKeepingDocument(bool reselectProject = false);
    void NewDocumentInSelectedProject(bool regie);
    void SelectProjectRow(int row);
    void SetYearFilter(float filter);
    void HideDocumentArea();
    bool Ask(const std::string& key) const;
    void Notice(const std::string& key) const;
    // A document row is there; otherwise the user is told so and the command does nothing.
    bool DocumentChosen() const;
    int OpenDialog(const std::string& formClass, const std::string& formKey, bool withSize);
    void SelectDocumentRow(int row);
    bool DocumentListEmpty() const;

    widgets::FormSize* pFormSize1 = nullptr;
    QElapsedTimer balkenUhr;
    // Draws the bar once more after values it took without drawing.
    QTimer* balkenNachzeichnen = nullptr;
};

// The browser while it is open (nullptr otherwise).
extern TpFrmProjekt* pFrmProjekt;

// The browser found by its caption (the text of "T_703"), nullptr when none is open.
TpFrmProjekt* Projektfenster();
// Sends a message to the browser found by its caption (the text of "T_703"), as the positions
// loader reports its progress; false when no browser has that caption or it does not handle it.
bool Projektfenster_senden(int nummer, int wParam, int lParam);
