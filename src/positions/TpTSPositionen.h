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
    X(QToolButton, pLmdButton) \
    X(QToolButton, pLMDExcelExport) \
    X(QLabel, pLmdLPosi) \
    X(QToolButton, pLMDPreiseAnpassen) \
    X(QToolButton, pLMDSBab) \
    X(QToolButton, pLMDSBallePos) \
    X(QToolButton, pLmdSBArtUeber) \
    X(QToolButton, pLMDSBAuf) \
    X(QToolButton, pLmdSBGrossKlein) \
    X(QToolButton, pTBNummer) \
    X(QToolButton, pLmdSBKalk) \
    X(QToolButton, pLmdSBPosiDragDrop) \
    X(QToolButton, pLmdSBPosiIGH) \
    X(QToolButton, pLmdSBRechner) \
    X(QToolButton, pLMDSBStandard) \
    X(QToolButton, pLmdSBSummeH) \
    X(QToolButton, pLMDSBTitelH) \
    X(QToolButton, pLMDSBTitelU) \
    X(QToolButton, pLmdSBUmbruch) \
    X(QToolButton, pLmdSBZeileAb) \
    X(QToolButton, pLmdSBZeileAb1) \
    X(QToolButton, pLmdSBZeileAuf) \
    X(QToolButton, pLmdSBZeileAuf1) \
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
    X(QToolButton, pToolButton1) \
    X(QToolButton, pToolButton100) \
    X(QToolButton, pToolButton101) \
    X(QToolButton, pToolButton102) \
    X(QToolButton, pToolButton103) \
    X(QToolButton, pToolButton104) \
    X(QToolButton, pToolButton105) \
    X(QToolButton, pToolButton106) \
    X(QToolButton, pToolButton107) \
    X(QToolButton, pToolButton108) \
    X(QToolButton, pToolButton109) \
    X(QToolButton, pToolButton111) \
    X(QToolButton, pToolButton112) \
    X(QToolButton, pToolButton113) \
    X(QToolButton, pToolButton114) \
    X(QToolButton, pToolButton115) \
    X(QToolButton, pToolButton12) \
    X(QToolButton, pToolButton13) \
    X(QToolButton, pToolButton14) \
    X(QToolButton, pToolButton16) \
    X(QToolButton, pToolButton17) \
    X(QToolButton, pToolButton18) \
    X(QToolButton, pToolButton19) \
    X(QToolButton, pToolButton2) \
    X(QToolButton, pToolButton20) \
    X(QToolButton, pToolButton21) \
    X(QToolButton, pToolButton22) \
    X(QToolButton, pToolButton23) \
    X(QToolButton, pToolButton24) \
    X(QToolButton, pToolButton25) \
    X(QToolButton, pToolButton26) \
    X(QToolButton, pToolButton27) \
    X(QToolButton, pToolButton28) \
    X(QToolButton, pToolButton29) \
    X(QToolButton, pToolButton3) \
    X(QToolButton, pToolButton30) \
    X(QToolButton, pToolButton31) \
    X(QToolButton, pToolButton32) \
    X(QToolButton, pToolButton33) \
    X(QToolButton, pToolButton34) \
    X(QToolButton, pToolButton35) \
    X(QToolButton, pToolButton36) \
    X(QToolButton, pToolButton37) \
    X(QToolButton, pToolButton38) \
    X(QToolButton, pToolButton39) \
    X(QToolButton, pToolButton4) \
    X(QToolButton, pToolButton40) \
    X(QToolButton, pToolButton41) \
    X(QToolButton, pToolButton42) \
    X(QToolButton, pToolButton43) \
    X(QToolButton, pToolButton44) \
    X(QToolButton, pToolButton45) \
    X(QToolButton, pToolButton46) \
    X(QToolButton, pToolButton47) \
    X(QToolButton, pToolButton48) \
    X(QToolButton, pToolButton49) \
    X(QToolButton, pToolButton5) \
    X(QToolButton, pToolButton50) \
    X(QToolButton, pToolButton51) \
    X(QToolButton, pToolButton52) \
    X(QToolButton, pToolButton53) \
    X(QToolButton, pToolButton54) \
    X(QToolButton, pToolButton55) \
    X(QToolButton, pToolButton56) \
    X(QToolButton, pToolButton57) \
    X(QToolButton, pToolButton58) \
    X(QToolButton, pToolButton59) \
    X(QToolButton, pToolButton6) \
    X(QToolButton, pToolButton60) \
    X(QToolButton, pToolButton61) \
    X(QToolButton, pToolButton62) \
    X(QToolButton, pToolButton63) \
    X(QToolButton, pToolButton64) \
    X(QToolButton, pToolButton65) \
    X(QToolButton, pToolButton66) \
    X(QToolButton, pToolButton67) \
    X(QToolButton, pToolButton68) \
    X(QToolButton, pToolButton69) \
    X(QToolButton, pToolButton7) \
    X(QToolButton, pToolButton70) \
    X(QToolButton, pToolButton71) \
    X(QToolButton, pToolButton72) \
    X(QToolButton, pToolButton73) \
    X(QToolButton, pToolButton74) \
    X(QToolButton, pToolButton75) \
    X(QToolButton, pToolButton76) \
    X(QToolButton, pToolButton77) \
    X(QToolButton, pToolButton78) \
    X(QToolButton, pToolButton79) \
    X(QToolButton, pToolButton8) \
    X(QToolButton, pToolButton80) \
    X(QToolButton, pToolButton81) \
    X(QToolButton, pToolButton82) \
    X(QToolButton, pToolButton83) \
    X(QToolButton, pToolButton84) \
    X(QToolButton, pToolButton85) \
    X(QToolButton, pToolButton86) \
    X(QToolButton, pToolButton87) \
    X(QToolButton, pToolButton88) \
    X(QToolButton, pToolButton9) \
    X(QToolButton, pToolButton90) \
    X(QToolButton, pToolButton91) \
    X(QToolButton, pToolButton92) \
    X(QToolButton, pToolButton93) \
    X(QToolButton, pToolButton94) \
    X(QToolButton, pToolButton95) \
    X(QToolButton, pToolButton96) \
    X(QToolButton, pToolButton97) \
    X(QToolButton, pToolButton98) \
    X(QToolButton, pToolButton99) \

class TpTSPositionen : public DocumentTab {
    Q_OBJECT
public:
    explicit TpTSPositionen(OpenDocument& document, QWidget* parent = nullptr);
    ~TpTSPositionen() override;
    OpenDocument& document;
    TPTSPOSITIONEN_CONTROLS(DOCUMENT_TAB_DECLARE)
};
