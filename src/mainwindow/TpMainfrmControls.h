#pragma once
// The controls of the main window: type, name and the control they are placed on. The main
// window declares each as a member under its name and creates them in this order.
// Menu items are actions that the main-menu set-up puts into the menu bar.

#define TPMAINFRM_CONTROLS(X) \
    X(QPushButton, pAdvSLMandant1, central) \
    X(QLabel, pImageOrvelSW, central) \
    X(QFrame, pPProjekt, central) \
    X(QToolButton, pTBAdressen, pToolBar1) \
    X(QToolButton, pTBDruckenRegie, pToolBar1) \
    X(QToolButton, pTBEnde, pToolBar1) \
    X(QToolButton, pTBFormular, pToolBar1) \
    X(QToolButton, pTBnep1, pToolBar1) \
    X(QToolButton, pTBOrdner, pToolBar1) \
    X(QToolButton, pTBSchulung, pToolBar1) \
    X(QToolButton, pTBSicherung, pToolBar1) \
    X(QToolButton, pTBTarif, pToolBar1) \
    X(QToolButton, pTBTextbau, pToolBar1) \
    X(QToolButton, pTBUpdate, pToolBar1) \
    X(QPushButton, pBBExplorer, pPProjekt) \
    X(QLabel, pLaKBezOrdner, pPProjekt) \
    X(QLabel, pLRegiebetrieb, pPProjekt) \
    X(QWidget, pTSAdressen, pPCDokument) \
    X(QWidget, pTSAusmass, pPCDokument) \
    X(QWidget, pTSBasisdaten, pPCDokument) \
    X(QWidget, pTSBlindKond, pPCDokument) \
    X(QWidget, pTSDeckblatt, pPCDokument) \
    X(QWidget, pTSKonditionen, pPCDokument) \
    X(QWidget, pTSPositionen, pPCDokument) \
    X(QWidget, pTSRapport, pPCDokument) \
    X(QWidget, pTSSchlusstxt, pPCDokument) \
    X(QWidget, pTSVortxt, pPCDokument) \
    X(QPushButton, pBBTwixtel, pTSAdressen) \
    X(QPushButton, pBBZUGFeRD, pTSAdressen) \
    X(QComboBox, pCBAbsender, pTSAdressen) \
    X(QCheckBox, pCBDDe, pTSAdressen) \
    X(QComboBox, pCBDebitor, pTSAdressen) \
    X(QCheckBox, pCBDFr, pTSAdressen) \
    X(QCheckBox, pCBDIt, pTSAdressen) \
    X(QCheckBox, pCBGDe, pTSAdressen) \
    X(QComboBox, pCBgehtan, pTSAdressen) \
    X(QCheckBox, pCBGFr, pTSAdressen) \
    X(QCheckBox, pCBGIt, pTSAdressen) \
    X(QCheckBox, pCBZDe, pTSAdressen) \
    X(QCheckBox, pCBZFr, pTSAdressen) \
    X(QCheckBox, pCBZIt, pTSAdressen) \
    X(QComboBox, pCBzk, pTSAdressen) \
    X(QLineEdit, pEAAdr1, pTSAdressen) \
    X(QLineEdit, pEAAdr2, pTSAdressen) \
    X(QLineEdit, pEAAdrnr, pTSAdressen) \
    X(QLineEdit, pEAAnrede, pTSAdressen) \
    X(QLineEdit, pEAName, pTSAdressen) \
    X(QLineEdit, pEAOrt, pTSAdressen) \
    X(QLineEdit, pEAPlz, pTSAdressen) \
    X(QLineEdit, pEASuchtxt, pTSAdressen) \
    X(QLineEdit, pEAVorname, pTSAdressen) \
    X(QLineEdit, pEAZusatz, pTSAdressen) \
    X(QLineEdit, pEDAdr1, pTSAdressen) \
    X(QLineEdit, pEDAdr2, pTSAdressen) \
    X(QLineEdit, pEDAdrnr, pTSAdressen) \
    X(QLineEdit, pEDAnrede, pTSAdressen) \
    X(QLineEdit, pEDName, pTSAdressen) \
    X(QLineEdit, pEDOrt, pTSAdressen) \
    X(QLineEdit, pEDPlz, pTSAdressen) \
    X(QLineEdit, pEDSuchtxt, pTSAdressen) \
    X(QLineEdit, pEDVorname, pTSAdressen) \
    X(QLineEdit, pEDZusatz, pTSAdressen) \
    X(QLineEdit, pEGAdr1, pTSAdressen) \
    X(QLineEdit, pEGAdr2, pTSAdressen) \
    X(QLineEdit, pEGAdrnr, pTSAdressen) \
    X(QLineEdit, pEGAnrede, pTSAdressen) \
    X(QLineEdit, pEGName, pTSAdressen) \
    X(QLineEdit, pEGOrt, pTSAdressen) \
    X(QLineEdit, pEGPlz, pTSAdressen) \
    X(QLineEdit, pEGSuchtxt, pTSAdressen) \
    X(QLineEdit, pEGVorname, pTSAdressen) \
    X(QLineEdit, pEGZusatz, pTSAdressen) \
    X(QLineEdit, pEZAdr1, pTSAdressen) \
    X(QLineEdit, pEZAdr2, pTSAdressen) \
    X(QLineEdit, pEZAdrnr, pTSAdressen) \
    X(QLineEdit, pEZAnrede, pTSAdressen) \
    X(QLineEdit, pEZName, pTSAdressen) \
    X(QLineEdit, pEZOrt, pTSAdressen) \
    X(QLineEdit, pEZPlz, pTSAdressen) \
    X(QLineEdit, pEZSuchtxt, pTSAdressen) \
    X(QLineEdit, pEZVorname, pTSAdressen) \
    X(QLineEdit, pEZZusatz, pTSAdressen) \
    X(QLabel, pLAAdr1, pTSAdressen) \
    X(QLabel, pLAAdr2, pTSAdressen) \
    X(QLabel, pLAAdrnr, pTSAdressen) \
    X(QLabel, pLAAnrede, pTSAdressen) \
    X(QLabel, pLAName, pTSAdressen) \
    X(QLabel, pLAPlz, pTSAdressen) \
    X(QLabel, pLASuchtxt, pTSAdressen) \
    X(QLabel, pLAVorname, pTSAdressen) \
    X(QLabel, pLAZusatz, pTSAdressen) \
    X(QLabel, pLDAdr1, pTSAdressen) \
    X(QLabel, pLDAdr2, pTSAdressen) \
    X(QLabel, pLDAdrnr, pTSAdressen) \
    X(QLabel, pLDAnrede, pTSAdressen) \
    X(QLabel, pLDName, pTSAdressen) \
    X(QLabel, pLDPlz, pTSAdressen) \
    X(QLabel, pLDSuchtxt, pTSAdressen) \
    X(QLabel, pLDVorname, pTSAdressen) \
    X(QLabel, pLDZusatz, pTSAdressen) \
    X(QLabel, pLGAdr1, pTSAdressen) \
    X(QLabel, pLGAdr2, pTSAdressen) \
    X(QLabel, pLGAdrnr, pTSAdressen) \
    X(QLabel, pLGAnrede, pTSAdressen) \
    X(QLabel, pLGName, pTSAdressen) \
    X(QLabel, pLGPlz, pTSAdressen) \
    X(QLabel, pLGSuchtxt, pTSAdressen) \
    X(QLabel, pLGVorname, pTSAdressen) \
    X(QLabel, pLGZusatz, pTSAdressen) \
    X(QLabel, pLmdLAdressen, pTSAdressen) \
    X(QLabel, pLStammA, pTSAdressen) \
    X(QLabel, pLStammD, pTSAdressen) \
    X(QLabel, pLStammG, pTSAdressen) \
    X(QLabel, pLStammZ, pTSAdressen) \
    X(QLabel, pLZAdr1, pTSAdressen) \
    X(QLabel, pLZAdr2, pTSAdressen) \
    X(QLabel, pLZAdrnr, pTSAdressen) \
    X(QLabel, pLZAnrede, pTSAdressen) \
    X(QLabel, pLZName, pTSAdressen) \
    X(QLabel, pLZPlz, pTSAdressen) \
    X(QLabel, pLZSuchtxt, pTSAdressen) \
    X(QLabel, pLZVorname, pTSAdressen) \
    X(QLabel, pLZZusatz, pTSAdressen) \
    X(QFrame, pPanelAbsender, pTSAdressen) \
    X(QFrame, pPanelDebitor, pTSAdressen) \
    X(QFrame, pPgehtan, pTSAdressen) \
    X(QFrame, pPzk, pTSAdressen) \
    X(QToolButton, pSBAAdrnr, pTSAdressen) \
    X(QToolButton, pSBASuchtxt, pTSAdressen) \
    X(QToolButton, pSBATwix, pTSAdressen) \
    X(QToolButton, pSBDAdrnr, pTSAdressen) \
    X(QToolButton, pSBDSuchtxt, pTSAdressen) \
    X(QToolButton, pSBDTwix, pTSAdressen) \
    X(QToolButton, pSBGAdrnr, pTSAdressen) \
    X(QToolButton, pSBGSuchtxt, pTSAdressen) \
    X(QToolButton, pSBGTwix, pTSAdressen) \
    X(QToolButton, pSBZAdrnr, pTSAdressen) \
    X(QToolButton, pSBZSuchtxt, pTSAdressen) \
    X(QToolButton, pSBZTwix, pTSAdressen) \
    X(widgets::StringGrid, pAdvSGAus, pTSAusmass) \
    X(widgets::StringGrid, pAdvSGAusPos, pTSAusmass) \
    X(QPushButton, pBBZeileDelAusmass, pTSAusmass) \
    X(QGroupBox, pGBAusPos, pTSAusmass) \
    X(QLabel, pLAusPosTitel, pTSAusmass) \
    X(QLabel, pLAusTitel, pTSAusmass) \
    X(QLabel, pLAusVerschieben, pTSAusmass) \
    X(QToolBox, pLMDBBarAus, pTSAusmass) \
    X(QLabel, pLmdLAusmass, pTSAusmass) \
    X(QScrollBar, pLMDSBarAus, pTSAusmass) \
    X(QToolButton, pLMDSBAus10, pTSAusmass) \
    X(QToolButton, pLMDSBAus90, pTSAusmass) \
    X(QToolButton, pLMDSBAusfehlt, pTSAusmass) \
    X(QToolButton, pLMDSBAusmass2, pTSAusmass) \
    X(QFrame, pPAus3, pTSAusmass) \
    X(QFrame, pPAusmass, pTSAusmass) \
    X(QFrame, pPAusmassPosiDaten, pTSAusmass) \
    X(QPushButton, pBBNummer, pTSBasisdaten) \
    X(QPushButton, pBBTextbau, pTSBasisdaten) \
    X(QPushButton, pBBVorDel, pTSBasisdaten) \
    X(QToolButton, pSBTitErg, pTSBasisdaten) \
    X(QCheckBox, pCBAausdrucken, pTSBasisdaten) \
    X(QCheckBox, pCBDausdrucken, pTSBasisdaten) \
    X(QComboBox, pCBDokTyp, pTSBasisdaten) \
    X(QCheckBox, pCBGausdrucken, pTSBasisdaten) \
    X(QComboBox, pCBStatus, pTSBasisdaten) \
    X(QComboBox, pCBZahlKond, pTSBasisdaten) \
    X(QCheckBox, pCBZausdrucken, pTSBasisdaten) \
    X(QLineEdit, pEBezDatum, pTSBasisdaten) \
    X(QLineEdit, pEBezOrdner, pTSBasisdaten) \
    X(QLineEdit, pEDoknr, pTSBasisdaten) \
    X(QLineEdit, pEErfdat, pTSBasisdaten) \
    X(QLineEdit, pEerhalten, pTSBasisdaten) \
    X(QLineEdit, pEFakdat, pTSBasisdaten) \
    X(QLineEdit, pEFakNr, pTSBasisdaten) \
    X(QLineEdit, pEKbez, pTSBasisdaten) \
    X(QLineEdit, pEKBezOrdner, pTSBasisdaten) \
    X(QLineEdit, pERef, pTSBasisdaten) \
    X(QSplitter, pLMD2PaneSplitCtrl1, pTSBasisdaten) \
    X(QToolButton, pLMDBPrMeWeg, pTSBasisdaten) \
    X(widgets::RichEdit, pLMDRETiterg, pTSBasisdaten) \
    X(QWidget, pLMDSplitterPane3, pTSBasisdaten) \
    X(QWidget, pLMDSplitterPane4, pTSBasisdaten) \
    X(QLabel, pLTitErgAnzZeilen, pTSBasisdaten) \
    X(QPlainTextEdit, pMBasisdaten, pTSBasisdaten) \
    X(QFrame, pPanel11, pTSBasisdaten) \
    X(QFrame, pPBetr, pTSBasisdaten) \
    X(QFrame, pPBezDatum, pTSBasisdaten) \
    X(QFrame, pPBezOrdner, pTSBasisdaten) \
    X(QFrame, pPDokart, pTSBasisdaten) \
    X(QFrame, pPDoknr, pTSBasisdaten) \
    X(QFrame, pPErfdat, pTSBasisdaten) \
    X(QFrame, pPerhalten, pTSBasisdaten) \
    X(QFrame, pPFakdat, pTSBasisdaten) \
    X(QFrame, pPFaknr, pTSBasisdaten) \
    X(QFrame, pPKbez, pTSBasisdaten) \
    X(QFrame, pPKBezOrdner, pTSBasisdaten) \
    X(QFrame, pPRef, pTSBasisdaten) \
    X(QFrame, pPStatus, pTSBasisdaten) \
    X(QFrame, pPTiterg, pTSBasisdaten) \
    X(QFrame, pPZFrist, pTSBasisdaten) \
    X(QRadioButton, pRBAzustellen, pTSBasisdaten) \
    X(QRadioButton, pRBDzustellen, pTSBasisdaten) \
    X(QRadioButton, pRBGzustellen, pTSBasisdaten) \
    X(QRadioButton, pRBZzustellen, pTSBasisdaten) \
    X(QToolButton, pSBAleeren, pTSBasisdaten) \
    X(QToolButton, pSBAueber, pTSBasisdaten) \
    X(QToolButton, pSBDleeren, pTSBasisdaten) \
    X(QToolButton, pSBDueber, pTSBasisdaten) \
    X(QToolButton, pSBFakNr, pTSBasisdaten) \
    X(QToolButton, pSBGleeren, pTSBasisdaten) \
    X(QToolButton, pSBGueber, pTSBasisdaten) \
    X(QToolButton, pSBZleeren, pTSBasisdaten) \
    X(QToolButton, pSBZueber, pTSBasisdaten) \
    X(QToolButton, pTBColorSch, pTSBasisdaten) \
    X(widgets::StringGrid, pAdvSGBlind, pTSBlindKond) \
    X(QPushButton, pBBDeckDel, pTSDeckblatt) \
    X(QPushButton, pBBKopDeck, pTSDeckblatt) \
    X(QFontComboBox, pLMDFontCBoxDecktxt, pTSDeckblatt) \
    X(QComboBox, pLMDFontSizeCBoxDecktxt, pTSDeckblatt) \
    X(QLabel, pLmdLDeckblatt, pTSDeckblatt) \
    X(widgets::RichEdit, pLMDREDecktxt, pTSDeckblatt) \
    X(QFrame, pPDeckTxt, pTSDeckblatt) \
    X(QToolButton, ppTBBitmapDeckTxt, pTSDeckblatt) \
    X(QToolButton, pSBNachtxt1, pTSDeckblatt) \
    X(QToolButton, pTBDeckblatt, pTSDeckblatt) \
    X(widgets::StringGrid, pAdvSGKond, pTSKonditionen) \
    X(QPushButton, pBBArtikelSumme, pTSKonditionen) \
    X(QPushButton, pBBKostAnalyse, pTSKonditionen) \
    X(QPushButton, pBBZeidel, pTSKonditionen) \
    X(QPushButton, pBNachrechnen, pTSKonditionen) \
    X(QCheckBox, pCBoxAutoNachrechnen, pTSKonditionen) \
    X(QCheckBox, pCBoxkeineAnteilsberechnung, pTSKonditionen) \
    X(QCheckBox, pCBoxNettoPos, pTSKonditionen) \
    X(QCheckBox, pCBoxRabAbTot2, pTSKonditionen) \
    X(QCheckBox, pCBrunden, pTSKonditionen) \
    X(QLabel, pLBerechnungsart, pTSKonditionen) \
    X(QLabel, pLBisher, pTSKonditionen) \
    X(QLabel, pLmdLKondi, pTSKonditionen) \
    X(QToolButton, pLMDSBMWStex, pTSKonditionen) \
    X(QToolButton, pLMDSBZuschlag, pTSKonditionen) \
    X(QFrame, pPanel9, pTSKonditionen) \
    X(QGroupBox, pRGMWSt, pTSKonditionen) \
    X(widgets::StringGrid, pAdvSGPosiB, pTSPositionen) \
    X(QPushButton, pBBsuchen, pTSPositionen) \
    X(QPushButton, pBBZeileDel, pTSPositionen) \
    X(QPushButton, pBSbreiter, pTSPositionen) \
    X(QPushButton, pBSschmaeler, pTSPositionen) \
    X(QCheckBox, pCBallePos, pTSPositionen) \
    X(QComboBox, pCBFont, pTSPositionen) \
    X(QComboBox, pCBoxFontSize, pTSPositionen) \
    X(QCheckBox, pCBoxFormel, pTSPositionen) \
    X(QCheckBox, pCBPosiaufneuerSeite, pTSPositionen) \
    X(QGroupBox, pGBSp, pTSPositionen) \
    X(QGroupBox, pGBSp1, pTSPositionen) \
    X(QGroupBox, pGBSp10, pTSPositionen) \
    X(QGroupBox, pGBSp2, pTSPositionen) \
    X(QGroupBox, pGBSp3, pTSPositionen) \
    X(QGroupBox, pGBSp4, pTSPositionen) \
    X(QGroupBox, pGBSp5, pTSPositionen) \
    X(QGroupBox, pGBSp6, pTSPositionen) \
    X(QGroupBox, pGBSp7, pTSPositionen) \
    X(QGroupBox, pGBSp8, pTSPositionen) \
    X(QGroupBox, pGBSp9, pTSPositionen) \
    X(QLabel, pLDelta, pTSPositionen) \
    X(QToolButton, pLdmSBZeileEin, pTSPositionen) \
    X(QLabel, pLEHh, pTSPositionen) \
    X(QLabel, pLEHTitel, pTSPositionen) \
    X(QLabel, pLgesperrt, pTSPositionen) \
    X(QLabel, pLgewaehlterKat, pTSPositionen) \
    X(QToolButton, pLmdButton, pTSPositionen) \
    X(QToolButton, pLMDExcelExport, pTSPositionen) \
    X(QLabel, pLmdLPosi, pTSPositionen) \
    X(QToolButton, pLMDPreiseAnpassen, pTSPositionen) \
    X(QToolButton, pLMDSBab, pTSPositionen) \
    X(QToolButton, pLMDSBallePos, pTSPositionen) \
    X(QToolButton, pLmdSBArtUeber, pTSPositionen) \
    X(QToolButton, pLMDSBAuf, pTSPositionen) \
    X(QToolButton, pLmdSBGrossKlein, pTSPositionen) \
    X(QToolButton, pTBNummer, pTSPositionen) \
    X(QToolButton, pLmdSBKalk, pTSPositionen) \
    X(QToolButton, pLmdSBPosiDragDrop, pTSPositionen) \
    X(QToolButton, pLmdSBPosiIGH, pTSPositionen) \
    X(QToolButton, pLmdSBRechner, pTSPositionen) \
    X(QToolButton, pLMDSBStandard, pTSPositionen) \
    X(QToolButton, pLmdSBSummeH, pTSPositionen) \
    X(QToolButton, pLMDSBTitelH, pTSPositionen) \
    X(QToolButton, pLMDSBTitelU, pTSPositionen) \
    X(QToolButton, pLmdSBUmbruch, pTSPositionen) \
    X(QToolButton, pLmdSBZeileAb, pTSPositionen) \
    X(QToolButton, pLmdSBZeileAb1, pTSPositionen) \
    X(QToolButton, pLmdSBZeileAuf, pTSPositionen) \
    X(QToolButton, pLmdSBZeileAuf1, pTSPositionen) \
    X(QLabel, pLMengeTitel, pTSPositionen) \
    X(QLabel, pLPosIntern, pTSPositionen) \
    X(QFrame, pPanelPosi, pTSPositionen) \
    X(QFrame, pPanelPosiOben, pTSPositionen) \
    X(QFrame, pPKatalog, pTSPositionen) \
    X(widgets::RichEdit, pRETemp, pTSPositionen) \
    X(QToolButton, pSBArtikel, pTSPositionen) \
    X(QToolButton, pSBCopy, pTSPositionen) \
    X(QToolButton, pToolButton1, pTSPositionen) \
    X(QToolButton, pToolButton100, pTSPositionen) \
    X(QToolButton, pToolButton101, pTSPositionen) \
    X(QToolButton, pToolButton102, pTSPositionen) \
    X(QToolButton, pToolButton103, pTSPositionen) \
    X(QToolButton, pToolButton104, pTSPositionen) \
    X(QToolButton, pToolButton105, pTSPositionen) \
    X(QToolButton, pToolButton106, pTSPositionen) \
    X(QToolButton, pToolButton107, pTSPositionen) \
    X(QToolButton, pToolButton108, pTSPositionen) \
    X(QToolButton, pToolButton109, pTSPositionen) \
    X(QToolButton, pToolButton111, pTSPositionen) \
    X(QToolButton, pToolButton112, pTSPositionen) \
    X(QToolButton, pToolButton113, pTSPositionen) \
    X(QToolButton, pToolButton114, pTSPositionen) \
    X(QToolButton, pToolButton115, pTSPositionen) \
    X(QToolButton, pToolButton12, pTSPositionen) \
    X(QToolButton, pToolButton13, pTSPositionen) \
    X(QToolButton, pToolButton14, pTSPositionen) \
    X(QToolButton, pToolButton16, pTSPositionen) \
    X(QToolButton, pToolButton17, pTSPositionen) \
    X(QToolButton, pToolButton18, pTSPositionen) \
    X(QToolButton, pToolButton19, pTSPositionen) \
    X(QToolButton, pToolButton2, pTSPositionen) \
    X(QToolButton, pToolButton20, pTSPositionen) \
    X(QToolButton, pToolButton21, pTSPositionen) \
    X(QToolButton, pToolButton22, pTSPositionen) \
    X(QToolButton, pToolButton23, pTSPositionen) \
    X(QToolButton, pToolButton24, pTSPositionen) \
    X(QToolButton, pToolButton25, pTSPositionen) \
    X(QToolButton, pToolButton26, pTSPositionen) \
    X(QToolButton, pToolButton27, pTSPositionen) \
    X(QToolButton, pToolButton28, pTSPositionen) \
    X(QToolButton, pToolButton29, pTSPositionen) \
    X(QToolButton, pToolButton3, pTSPositionen) \
    X(QToolButton, pToolButton30, pTSPositionen) \
    X(QToolButton, pToolButton31, pTSPositionen) \
    X(QToolButton, pToolButton32, pTSPositionen) \
    X(QToolButton, pToolButton33, pTSPositionen) \
    X(QToolButton, pToolButton34, pTSPositionen) \
    X(QToolButton, pToolButton35, pTSPositionen) \
    X(QToolButton, pToolButton36, pTSPositionen) \
    X(QToolButton, pToolButton37, pTSPositionen) \
    X(QToolButton, pToolButton38, pTSPositionen) \
    X(QToolButton, pToolButton39, pTSPositionen) \
    X(QToolButton, pToolButton4, pTSPositionen) \
    X(QToolButton, pToolButton40, pTSPositionen) \
    X(QToolButton, pToolButton41, pTSPositionen) \
    X(QToolButton, pToolButton42, pTSPositionen) \
    X(QToolButton, pToolButton43, pTSPositionen) \
    X(QToolButton, pToolButton44, pTSPositionen) \
    X(QToolButton, pToolButton45, pTSPositionen) \
    X(QToolButton, pToolButton46, pTSPositionen) \
    X(QToolButton, pToolButton47, pTSPositionen) \
    X(QToolButton, pToolButton48, pTSPositionen) \
    X(QToolButton, pToolButton49, pTSPositionen) \
    X(QToolButton, pToolButton5, pTSPositionen) \
    X(QToolButton, pToolButton50, pTSPositionen) \
    X(QToolButton, pToolButton51, pTSPositionen) \
    X(QToolButton, pToolButton52, pTSPositionen) \
    X(QToolButton, pToolButton53, pTSPositionen) \
    X(QToolButton, pToolButton54, pTSPositionen) \
    X(QToolButton, pToolButton55, pTSPositionen) \
    X(QToolButton, pToolButton56, pTSPositionen) \
    X(QToolButton, pToolButton57, pTSPositionen) \
    X(QToolButton, pToolButton58, pTSPositionen) \
    X(QToolButton, pToolButton59, pTSPositionen) \
    X(QToolButton, pToolButton6, pTSPositionen) \
    X(QToolButton, pToolButton60, pTSPositionen) \
    X(QToolButton, pToolButton61, pTSPositionen) \
    X(QToolButton, pToolButton62, pTSPositionen) \
    X(QToolButton, pToolButton63, pTSPositionen) \
    X(QToolButton, pToolButton64, pTSPositionen) \
    X(QToolButton, pToolButton65, pTSPositionen) \
    X(QToolButton, pToolButton66, pTSPositionen) \
    X(QToolButton, pToolButton67, pTSPositionen) \
    X(QToolButton, pToolButton68, pTSPositionen) \
    X(QToolButton, pToolButton69, pTSPositionen) \
    X(QToolButton, pToolButton7, pTSPositionen) \
    X(QToolButton, pToolButton70, pTSPositionen) \
    X(QToolButton, pToolButton71, pTSPositionen) \
    X(QToolButton, pToolButton72, pTSPositionen) \
    X(QToolButton, pToolButton73, pTSPositionen) \
    X(QToolButton, pToolButton74, pTSPositionen) \
    X(QToolButton, pToolButton75, pTSPositionen) \
    X(QToolButton, pToolButton76, pTSPositionen) \
    X(QToolButton, pToolButton77, pTSPositionen) \
    X(QToolButton, pToolButton78, pTSPositionen) \
    X(QToolButton, pToolButton79, pTSPositionen) \
    X(QToolButton, pToolButton8, pTSPositionen) \
    X(QToolButton, pToolButton80, pTSPositionen) \
    X(QToolButton, pToolButton81, pTSPositionen) \
    X(QToolButton, pToolButton82, pTSPositionen) \
    X(QToolButton, pToolButton83, pTSPositionen) \
    X(QToolButton, pToolButton84, pTSPositionen) \
    X(QToolButton, pToolButton85, pTSPositionen) \
    X(QToolButton, pToolButton86, pTSPositionen) \
    X(QToolButton, pToolButton87, pTSPositionen) \
    X(QToolButton, pToolButton88, pTSPositionen) \
    X(QToolButton, pToolButton9, pTSPositionen) \
    X(QToolButton, pToolButton90, pTSPositionen) \
    X(QToolButton, pToolButton91, pTSPositionen) \
    X(QToolButton, pToolButton92, pTSPositionen) \
    X(QToolButton, pToolButton93, pTSPositionen) \
    X(QToolButton, pToolButton94, pTSPositionen) \
    X(QToolButton, pToolButton95, pTSPositionen) \
    X(QToolButton, pToolButton96, pTSPositionen) \
    X(QToolButton, pToolButton97, pTSPositionen) \
    X(QToolButton, pToolButton98, pTSPositionen) \
    X(QToolButton, pToolButton99, pTSPositionen) \
    X(widgets::StringGrid, pAdvSGRapportListeK, pTSRapport) \
    X(QPushButton, pBBRapAb, pTSRapport) \
    X(QPushButton, pBBRapAuf, pTSRapport) \
    X(QPushButton, pBBRapBearbeiten, pTSRapport) \
    X(QPushButton, pBBTxtBauRapKopf, pTSRapport) \
    X(QFrame, pLMDBPRapBearb, pTSRapport) \
    X(QFrame, pPRapKopf1, pTSRapport) \
    X(QToolButton, pLMDBRapTxtDel, pTSRapport) \
    X(QComboBox, pLMDFontSizeComboBoxRaptxt, pTSRapport) \
    X(QLabel, pLmdLRapport, pTSRapport) \
    X(widgets::RichEdit, pLMDRERaptxt, pTSRapport) \
    X(QLabel, pLRapDat, pTSRapport) \
    X(QLabel, pLRapNr, pTSRapport) \
    X(QLabel, pLRapporte, pTSRapport) \
    X(QLabel, pLRapSort, pTSRapport) \
    X(QLabel, pLRapTotal, pTSRapport) \
    X(QLabel, pLRaptxt, pTSRapport) \
    X(QLabel, pLTAnzRapporte, pTSRapport) \
    X(QLabel, pLTRapportTot, pTSRapport) \
    X(QFrame, pPanReg, pTSRapport) \
    X(QFrame, pPRapportListeK, pTSRapport) \
    X(QFrame, pPRapTotal, pTSRapport) \
    X(QToolButton, pSBRapportKsearch, pTSRapport) \
    X(QToolButton, pTBRegie, pTSRapport) \
    X(QPushButton, pBBKopSchlusstxt, pTSSchlusstxt) \
    X(QPushButton, pBBSchlusstxtDel, pTSSchlusstxt) \
    X(QCheckBox, pCBaufneueSeite, pTSSchlusstxt) \
    X(QFontComboBox, pLMDFontCBoxSchlusstxt, pTSSchlusstxt) \
    X(QComboBox, pLMDFontSizeCBoxSchlusstxt, pTSSchlusstxt) \
    X(QLabel, pLmdLSchlusstxt, pTSSchlusstxt) \
    X(widgets::RichEdit, pLMDRESchlusstxt, pTSSchlusstxt) \
    X(QFrame, pPSchlussTxt2, pTSSchlusstxt) \
    X(QToolButton, pSBSchlusstxt, pTSSchlusstxt) \
    X(QToolButton, pSBZahlbarBis, pTSSchlusstxt) \
    X(QToolButton, pTBBitmapSchlussTxt, pTSSchlusstxt) \
    X(QToolButton, pTBSchlusstxt, pTSSchlusstxt) \
    X(QPushButton, pBBKopVortxt, pTSVortxt) \
    X(QFontComboBox, pLMDFontCBoxVortxt, pTSVortxt) \
    X(QComboBox, pLMDFontSizeCBoxVortxt, pTSVortxt) \
    X(QLabel, pLmdLVortext, pTSVortxt) \
    X(widgets::RichEdit, pLMDREVortxt, pTSVortxt) \
    X(QFrame, pPVorTxt, pTSVortxt) \
    X(QToolButton, pTBVortxt, pTSVortxt) \
    X(QToolButton, pTBVortxtFett, pTSVortxt) \
    X(QToolButton, pTBVortxtKur, pTSVortxt) \
    X(QAction, pKMNeuNummerieren, this) \
    X(QAction, LMDRichEditNew1, this) \
    X(QAction, LMDRichEditLoad1, this) \
    X(QAction, pKopieren1, this) \
    X(QAction, pLschen1, this) \
    X(QAction, pMallemarkieren1, this) \
    X(QAction, pMarkierungweg1, this) \
    X(QMenu, pPMKontekRapNumerieren, this) \
    X(QMenu, pPMKontexMarkiert, this) \
    X(QAction, pPopMenuMWStAlt, this) \
    X(QAction, pPopMenuMWStNeu, this) \
    X(QMenu, pPopupMenuMWSt, this) \

#define TPMAINFRM_MENU_ITEMS(X) \
    X(N1) \
    X(N17) \
    X(N19) \
    X(N2) \
    X(N20) \
    X(N21) \
    X(N22) \
    X(N23) \
    X(N24) \
    X(N25) \
    X(N26) \
    X(N27) \
    X(N3) \
    X(N4) \
    X(N5) \
    X(N6) \
    X(N7) \
    X(N9) \
    X(pMMEinstieg) \
    X(pMMenu) \
    X(pMMenuAufloesung) \
    X(pMMenuDatei) \
    X(pMMenuDateiBearbeiten) \
    X(pMMenuDateiBeenden) \
    X(pMMenuDateiNeu) \
    X(pMMenuDateiSprache) \
    X(pMMenuDateiXLSX) \
    X(pMMenuDllReg) \
    X(pMMenuEinlesenAbgleichPcPC) \
    X(pMMenuEinlesenAdressen) \
    X(pMMenuEinlesenBasisdaten) \
    X(pMMenuEinlesenIniDaten) \
    X(pMMenuEinlesenJahrgang) \
    X(pMMenuEinlesenKatAlle) \
    X(pMMenuGrunddaten) \
    X(pMMenuGrunddatenDokuart) \
    X(pMMenuGrunddatenDokustatus) \
    X(pMMenuGrunddatenKundenart) \
    X(pMMenuGrunddatenMwst) \
    X(pMMenuGrunddatenRabatte) \
    X(pMMenuGrunddatenRabatteMengenrabatt) \
    X(pMMenuGrunddatenRabatteStaffelrabatt) \
    X(pMMenuGrunddatenRabattTxt) \
    X(pMMenuGrunddatenWaehrung) \
    X(pMMenuGrunddatenZK) \
    X(pMMenuInfo) \
    X(pMMenuMandant) \
    X(pMMenuMandantAendern) \
    X(pMMenuMandantBewirtschaften) \
    X(pMMenuMandantIni) \
    X(pMMenuMandantWaehlen) \
    X(pMMenupCloud) \
    X(pMMenuPCWechsel) \
    X(pMMenuPCWechselAlter) \
    X(pMMenuPCWechselNeuer) \
    X(pMMenuSicherung) \
    X(pMMenuSicherungAdressen) \
    X(pMMenuSicherungBasisdaten) \
    X(pMMenuSicherungIniDaten) \
    X(pMMenuSicherungJahrgang) \
    X(pMMenuSicherungKatAlle) \
    X(pMMenuSicherungVollsicherung) \
    X(pMMenuSpracheDE) \
    X(pMMenuSpracheFR) \
    X(pMMenuSpracheIT) \
    X(pMMenuStammdaten) \
    X(pMMenuStammdatenAdressen) \
    X(pMMenuStammdatenKataloge) \
    X(pMMenuStammdatenTxtBaust) \
    X(pMMenuStammdatenZUGFeRD) \
    X(pMMenuSupport) \
    X(pMMenuSupportArtSuchKillen) \
    X(pMMenuSupportBeta) \
    X(pMMenuSupportDebug) \
    X(pMMenuSupportHilfe) \
    X(pMMenuSupportInianzeigen) \
    X(pMMenuSupportJoxLog) \
    X(pMMenuSupportPcInfo) \
    X(pMMenuSupportPellago) \
    X(pMMenuSupportSucherungInfos) \
    X(pMMenuSupportUpdateerzwingen) \
    X(pMMenuSupportUpdateInfos) \
    X(pMMenuSupportVersionsinfo) \
    X(pMMenuVoreinst) \
    X(pMMenuVoreinstAdrSw) \
    X(pMMenuVoreinstAdrWebAPI) \
    X(pMMenuVoreinstArtikel) \
    X(pMMenuVoreinstAutoUpdate) \
    X(pMMenuVoreinstDoku) \
    X(pMMenuVoreinstDokuNr) \
    X(pMMenuVoreinstEsrWerbung) \
    X(pMMenuVoreinstFakNr) \
    X(pMMenuVoreinstHauptkat) \
    X(pMMenuVoreinstIhreFirma) \
    X(pMMenuVoreinstIhreMwst) \
    X(pMMenuVoreinstMwstSatz) \
    X(pMMenuVoreinstMwstSatzAlt) \
    X(pMMenuVoreinstMwstSatzNeu) \
    X(pMMenuVoreinstRapNr) \
    X(pMMeunEinlesen) \
    X(pMMeunEinlesenVollsicherung) \
    X(pMMeunLiveSchulungInfo) \
    X(pMMeunLiveSchulungStarten) \
    X(pMMFilme) \
    X(pMMLastDokWerteDb) \
    X(pMMLiveSchulung) \
    X(pN1024x768) \
    X(pN1280x1024) \
    X(pN1280x720) \
    X(pN1680x1050) \
    X(pN1920x1080) \
    X(pN2660x1600) \
    X(pN3840x2160) \

