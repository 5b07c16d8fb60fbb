/*
 * Declares the positions tab from a single list of controls that is expanded twice: in the class
 * to declare the members and in the constructor to make them. The constructor creates the
 * TpPosiGrid only after that, since the grid works on these members through its reference to the
 * tab. The destructor deletes the grid before the members and the base class go.
 */
#pragma once
// The positions tab of the open document: the positions grid, its format bar and row commands,
// the catalogue panel and the quick-price buttons. The controls are made here; the positions grid
// (TpPosiGrid) fits itself over them.
#include "foundationui/DocumentTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "platform/widgets/RichEdit.h"
#include "platform/widgets/StringGrid.h"

struct OpenDocument;

// Each entry is a type and a member name, so a new control takes one line here and its type's
// header above. The last entry also ends in a backslash: the blank line after it closes the macro
// and has to stay. A // comment between the entries would swallow the rest of the list.
#define TPTSPOSITIONEN_CONTROLS(X) \
    X(widgets::StringGrid, pAdvSGPosiB) \
    X(QPushButton, pBBsuchen) \
    X(QPushButton, pBBZeileDel) \
    X(QPushButton, pBSbreiter) \
    X(QPushButton, pBSschmaeler) \
    X(QCheckBox, pCBallePos) \
    X(QComboBox, pCBFont) \
    X(QComboBox, pCBoxFontSize) \
    X(QCheckBox, pCBoxFormel) \
    X(QCheckBox, pCBPosiaufneuerSeite) \
    X(QGroupBox, pGBSp) \
    X(QGroupBox, pGBSp1) \
    X(QGroupBox, pGBSp10) \
    X(QGroupBox, pGBSp2) \
    X(QGroupBox, pGBSp3) \
    X(QGroupBox, pGBSp4) \
    X(QGroupBox, pGBSp5) \
    X(QGroupBox, pGBSp6) \
    X(QGroupBox, pGBSp7) \
    X(QGroupBox, pGBSp8) \
    X(QGroupBox, pGBSp9) \
    X(QLabel, pLDelta) \
    X(QToolButton, pLdmSBZeileEin) \
    X(QLabel, pLEHh) \
    X(QLabel, pLEHTitel) \
    X(QLabel, pLgesperrt) \
    X(QLabel, pLgewaehlterKat) \
    X(QWidget, pLmdButton) \
    X(QToolButton, pLMDExcelExport) \
    X(QLabel, pLmdLPosi) \
    X(QToolButton, pLMDPreiseAnpassen) \
    X(QToolButton, pLMDSBab) \
    X(QToolButton, pLMDSBallePos) \
    X(QToolButton, pLmdSBArtUeber) \
    X(QToolButton, pLMDSBAuf) \
    X(QToolButton, pLmdSBGrossKlein) \
    X(QToolButton, pTBNummer) \
    X(QToolButton, pLmdSBPosiDragDrop) \
    X(QToolButton, pLmdSBPosiIGH) \
    X(QToolButton, pLmdSBRechner) \
    X(QToolButton, pLMDSBStandard) \
    X(QToolButton, pLmdSBSummeH) \
    X(QToolButton, pLMDSBTitelH) \
    X(QToolButton, pLMDSBTitelU) \
    X(QToolButton, pLmdSBUmbruch) \
    X(QToolButton, pLmdSBZeileAb) \
    X(QToolButton, pLmdSBZeileAuf) \
    X(QLabel, pLMengeTitel) \
    X(QLabel, pLPosIntern) \
    X(QLabel, pLAktPos) \
    X(QFrame, pPanelPosi) \
    X(QFrame, pPanelPosiOben) \
    X(QFrame, pPKatalog) \
    X(widgets::RichEdit, pRETemp) \
    X(QToolButton, pSBArtikel) \
    X(QToolButton, pSBPKatalog) \
    X(QLabel, pLPKatalog) \
    X(QToolButton, pBBNummer) \
    X(QToolButton, pBNachrechnen) \
    X(QToolButton, pLMDSBZuschlag) \
    X(QComboBox, pCBoxSopro) \
    X(QToolButton, pSBCopy) \
    X(QFrame, pPanReg) \
    X(QToolButton, pBBRapUp) \
    X(QLabel, pLRapNrGross) \
    X(QToolButton, pBBRapDn) \
    X(QLabel, pLRapDatPos) \
    X(QListWidget, pRapListBox) \
    X(QToolButton, pToolButton108) \
    X(QToolButton, pToolButton109) \
    X(QToolButton, pToolButton111) \
    X(QToolButton, pToolButton112) \
    X(QToolButton, pToolButton113) \
    X(QToolButton, pToolButton114) \

class TpTSPositionen : public DocumentTab {
    Q_OBJECT
public:
    explicit TpTSPositionen(OpenDocument& document, QWidget* parent = nullptr);
    // Defined in the source file, because deleting the grid needs the complete TpPosiGrid type,
    // which this header does not include.
    ~TpTSPositionen() override;
    // Only referred to, not owned: the document has to outlive the tab, and a tab cannot be
    // switched to another one.
    OpenDocument& document;
    // Public, as TpPosiGrid reaches the controls by name, such as tab.pPanReg, and moves some to
    // other parents.
    TPTSPOSITIONEN_CONTROLS(DOCUMENT_TAB_DECLARE)
};
