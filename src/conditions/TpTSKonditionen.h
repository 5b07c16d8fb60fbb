#pragma once
// The conditions tab of the open document: the conditions grid, the VAT choice and the switches
// of the totals cascade. Every edit, box and switch hands its work to the cascade of the open
// document (kondi::AktiveKaskade) and says from which row to recompute.
#include "foundationui/DocumentTab.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "platform/widgets/StringGrid.h"

struct OpenDocument;

#define TPTSKONDITIONEN_CONTROLS(X) \
    X(widgets::StringGrid, pAdvSGKond) \
    X(QPushButton, pBBArtikelSumme) \
    X(QPushButton, pBBKostAnalyse) \
    X(QPushButton, pBBZeidel) \
    X(QCheckBox, pCBoxAutoNachrechnen) \
    X(QCheckBox, pCBoxkeineAnteilsberechnung) \
    X(QCheckBox, pCBoxNettoPos) \
    X(QCheckBox, pCBoxRabAbTot2) \
    X(QCheckBox, pCBrunden) \
    X(QLabel, pLBerechnungsart) \
    X(QLabel, pLBisher) \
    X(QLabel, pLmdLKondi) \
    X(QToolButton, pLMSSuchRabTxt) \
    X(QFrame, pPanel9) \
    X(QGroupBox, pRGMWSt) \

class TpTSKonditionen : public DocumentTab {
    Q_OBJECT
public:
    explicit TpTSKonditionen(OpenDocument& document, QWidget* parent = nullptr);
    OpenDocument& document;
    TPTSKONDITIONEN_CONTROLS(DOCUMENT_TAB_DECLARE)

    // --- events ------------------------------------------------------------------------------------
    bool pAdvSGKondCanEditCell(int row, int col);
    void pAdvSGKondKeyPress(int& key);
    void pAdvSGKondCellValidate(int col, int row, std::string& value);
    void pAdvSGKondCheckBoxClick(int col, int row, bool state);
    void pAdvSGKondClickCell(int row, int col);
    // The cost-analysis button: shown in a time-and-material document or with [Allgemein] "KESchalter".
    void KostAnalyseZeigen();
    void pRGMWStChange(int index);
    void pRGMWStClick();
    void pPopMenuMWStAltClick();
    void pPopMenuMWStNeuClick();
    void pCBrundenClick();
    void pCBoxNettoPosClick();
    void pCBoxRabAbTot2Click();
    void pLMSSuchRabTxtClick();
    void pBBZeidelClick();
    void pTSKonditionenExit();
    void pCBoxkeineAnteilsberechnungClick();
    void pCBoxAutoNachrechnenClick();  // [Ausmass] "Nachrechnen" and the measurement panels
    // The measurement tab's share panels as the two boxes say (Anteil_Panels).
    void AnteilPanelsSetzen();
    // The VAT index of the radio group (0 exclusive, 1 inclusive), the items the window laid down.
    int VatIndex() const;
    // Connects the VAT items laid down since the last call (also when the tab is shown).
    void BindVatItems();
    // Shows the cascade's grid again (every cell but the one being validated).
    void ShowCascade(int skipCol = -1, int skipRow = -1);
    // The colours, bold and italic cells and alignments of the cascade's grid.
    void ShowLook();
    // The captions of the switches and their label, in the language of now.
    void Beschriften();
    // Places the controls within the area: the grid where the window put it (its left and top
    // follow the window's width), as wide as its columns and down to the bottom; beside it the
    // switches and buttons one under the other; the title upright on the left edge.
    void Anordnen(const QRect& area);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool placing_ = false;
    QPoint gridAt_{80, 20};   // where the grid stands; the window moves it by its width band
    QPoint placed_;           // where the last placement put it
    void Bind();
    void SwitchesIntoCascade();
    void RecomputeFrom(int row);
    // The block of the row stored as the grid holds it.
    void BlockSpeichern(int row);
    void Notice(const std::string& key);
};

// Before a document print: the cost-type rows without discount (or, with [Doku] "KERab0ProzPrinten",
// without position amounts) are hidden; every other row is shown.
void Kondi_Druckzeilen_ausblenden();

// The share panels of the measurement tab by its two boxes: "keine Anteilsberechnung" hides all
// three; automatic mode shows the measured-so-far panel alone; otherwise all three show.
struct AnteilPanels {
    bool bisher = true;  // pPanel51
    bool rest = true;    // pPanel61 and pBGBrutto
};
AnteilPanels Anteil_Panels(bool keineAnteile, bool autoNachrechnen);
