#pragma once
// The measurement tab of the open document: above, the positions that can be measured; below, the
// measurement lines of the chosen position, typed with dimensions or a formula. The measured
// quantity is carried into the position's quantity in automatic mode.
#include "foundationui/DocumentTab.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <string>
#include <vector>

#include "platform/widgets/StringGrid.h"
#include "reports/AusmassDaten.h"

struct OpenDocument;

#define TPTSAUSMASS_CONTROLS(X) \
    X(widgets::StringGrid, pAdvSGAus) \
    X(widgets::StringGrid, pAdvSGAusPos) \
    X(QPushButton, pBBZeileDelAusmass) \
    X(QGroupBox, pGBAusPos) \
    X(QLabel, pLAusPosTitel) \
    X(QLabel, pLAusTitel) \
    X(QLabel, pLAusVerschieben) \
    X(QToolBox, pLMDBBarAus) \
    X(QLabel, pLmdLAusmass) \
    X(QSlider, pLMDSBarAus) \
    X(QToolButton, pLMDSBAus10) \
    X(QToolButton, pLMDSBAus90) \
    X(QToolButton, pLMDSBAusfehlt) \
    X(QToolButton, pLMDSBAusmass2) \
    X(QFrame, pPAus3) \
    X(QFrame, pPAusmass) \
    X(QFrame, pPAusmassPosiDaten) \
    X(QLabel, pLkeinAusmass) \
    X(QLabel, pLMengeA) \
    X(QLabel, pLMehA) \
    X(QLabel, pLProzentA) \
    X(QLabel, pLMengeD) \
    X(QLabel, pLMehD) \
    X(QLabel, pLProzentD) \
    X(QLabel, pLIstFr) \
    X(QLabel, pLBruttoSollFr) \
    X(QLabel, pLIstPro) \
    X(QLabel, pLBruttoSollFrTxt) \
    X(QLabel, pLBruttoIstFrTxt) \
    X(QLabel, pLBruttoIstProTxt) \
    X(QLabel, pLBisherAus) \
    X(QLabel, pLDeltaAus) \
    X(QFrame, pPanel51) \
    X(QFrame, pPanel61) \
    X(QGroupBox, pBGBrutto) \

class TpTSAusmass : public DocumentTab {
    Q_OBJECT
public:
    explicit TpTSAusmass(OpenDocument& document, QWidget* parent = nullptr);
    OpenDocument& document;
    TPTSAUSMASS_CONTROLS(DOCUMENT_TAB_DECLARE)

    // Upper grid columns and lower grid columns.
    enum { uPosNr = 1, uKeTyp = 2, uText = 3, uMeh = 4, uMenge = 5, uPreis = 6, uTotal = 7, uKey = 9 };
    enum { aBlatt = 1, aLage = 2, aA = 3, aB = 4, aC = 5, aF = 6, aTotal = 7, aDatum = 8, aBem = 9, aIfolge = 13 };

    QTimer pTimerAusmass;       // 290 ms after a row change of the upper grid
    int AusmassPosZeile = 1;     // the upper-grid row the timer shows next
    int AusmassLinienZeile = 1;  // the lines-grid row the cursor moves to
    int AusmassLinienSpalte = 1; // the lines-grid column last asked whether it may be edited
    // The pressed filter of the upper grid: none or all, over 100 - P %, under P %, no lines yet.
    enum class Filter { Alle, Ueber, Unter, Fehlt };
    Filter filter = Filter::Alle;
    int schwelle = 10;          // P, the position of pLMDSBarAus
    void FilterClick(Filter f);
    bool bAusmassBearbeitet = false;

    // --- the tab ---------------------------------------------------------------------------------
    // Whether the open document gets the tab (setting "aktiv", not a progress invoice); shows or
    // hides it on the page control and prepares the grids.
    bool ShowAusmassTab();
    // The measurement menu: the protocol print and the progress invoice (modal dialogs).
    void OpenPrintDialog();
    void OpenProgressInvoice();
    void Dim_Positionen();
    void ShowAusmass();                 // the upper grid from the positions grid
    void Enter();                       // the tab becomes the active page
    void Leave();                       // the tab is left: positions recomputed and stored
    void AusmassPositionChanged(int row);
    void ShowAusmassBisher(int row);
    void ShowAusmassDelta(int row);
    void CarryAusmassQuantity(double m);
    void SumAusmassTotal();
    void RecalcAusmassSums();
    // The so-far, rest and document panels as the conditions tab's two boxes want them: automatic
    // mode shows only what was measured so far, "keine Anteilsberechnung" none of them.
    void AnteilPanelsZeigen();
    bool KeineAnteile() const;
    void IstZeigen(double amount);    // the measured amount and its share of the positions total
    void BruttoSollSetzen();          // the positions total of the conditions tab
    void AusmassPercentCaption(int p);

    // --- the lines ---------------------------------------------------------------------------------
    void ResetAusmassLines();
    void SetAusmassLinesHeader();
    void LoadAusmassLines(int upperRow);
    void SaveAusmassLine(int row, bool force);
    void SaveAusmassLines();
    void InsertAusmassLine(int row);
    void DeleteAusmassLine();
    void CalcAusmassLine(int col, int row);
    bool AusmassCanEditCell(int col, int row);
    bool InheritAusmassDefaults(int row);
    void SetAusmassDefaults(int row);
    void MakeFormulaLine(int row);
    void MoveAusmassLineUp(int row);
    void MoveAusmassLineDown();
    // The formula box was clicked: the current line follows it where it can.
    void ToggleAusmassFormula();
    void AusmassCellClick(int row, int col);
    // The lines grid's cursor leaves a cell of the row.
    void AusmassEditCell(int row);
    // The positions grid's current position brought into view in the upper grid.
    void ScrollToAusmassPosition();
    // The fixed cells of a grid show whether it has the focus.
    void HighlightAusmassPositions();
    void NormalAusmassPositions();
    void HighlightAusmassLines();
    void NormalAusmassLines();
    static inline const QColor kFixedActive{166, 202, 240}, kFixedInactive{242, 242, 242};
    // Connects the window's measurement controls (on the positions and conditions tabs) once.
    void WireWindowControls();
    // The window's "alle Positionen" joins the other filters of the upper grid.
    void AddFilterButton(QToolButton* b);

    bool IsLine(int row) const { return !pAdvSGAus->cell(aTotal, row).empty(); }
    bool IsFormula(int row) const { return pAdvSGAus->isMerged(aA, row); }
    std::string CurrentKey() const;
    double LinesSum() const;

    // The text column of the upper grid and the remark column of the lines take the width the
    // grids have beyond their other columns: more than they were given where the window is wide,
    // less (down to a least width) where the side panels would else cover the columns right of them.
    void FitColumns();
    // The widths a grid needs at least: its columns as given, that column at its least width.
    std::vector<int> LeastColumnWidths(const widgets::StringGrid* g) const;

    // Switches of the window (the check boxes by name when the window has them, else the settings).
    bool FormelModus() const;
    bool AutoModus() const;

signals:
    // A new progress invoice was made and the user told: the window shows no document and lets
    // the user open the next one from the project browser.
    void ProgressInvoiceMade();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildLayout();
    struct Stretch {
        int col, base, fitted;
        int least;  // what the column keeps when the grid has less room than its columns
    };
    Stretch stretch_[2] = {{uText, 0, -1, 150}, {aBem, 0, -1, 60}};  // upper grid, lines grid
    Stretch& StretchOf(const widgets::StringGrid* g) { return stretch_[g == pAdvSGAus ? 1 : 0]; }
    // The editor of a lines cell, as the column and the kind of line ask.
    void LinesEditor(int col, int row, widgets::CellEditor& e);
    // A row change of the upper grid: remembered, the timer armed unless it already runs.
    void PositionsRowChanging(int newRow);
    QVBoxLayout* filterButtons_ = nullptr;
    QToolButton* allePos_ = nullptr;
    ausmass::Doc doc() const;
    double basis_ = 0;
};
