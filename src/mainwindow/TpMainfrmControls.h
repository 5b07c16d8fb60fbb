/*
 * Two lists written as macros that take another macro X and apply it to each row, so that one list
 * of names can yield members, creation code or bindings without being typed again. A row of the
 * first list gives a type, a name and a parent. The parents central, pToolBar1 and this are not
 * rows themselves and must be known wherever the list is expanded. pPProjekt is a row and also the
 * parent of later rows; since creation follows the list, it has to stay above them. Each last row
 * ends in a backslash, so the blank line after it belongs to the macro and must remain.
 */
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
    X(QAction, pKMNeuNummerieren, this) \
    X(QAction, LMDRichEditNew1, this) \
    X(QAction, LMDRichEditLoad1, this) \
    X(QMenu, pPMKontekRapNumerieren, this) \
    X(QAction, pPopMenuMWStAlt, this) \
    X(QAction, pPopMenuMWStNeu, this) \
    X(QMenu, pPopupMenuMWSt, this) \

// A row here is a name alone; type and parent are left to the macro passed as X. The handlers
// follow the pattern name plus Click: N1 goes with N1Click, pMMenuDateiNeu with
// pMMenuDateiNeuClick. Renaming an item therefore means renaming its handler too and, where the
// item opens a dialog, the text in kMenuDialogs and in the handler's OpenMenuDialog call. The
// compiler does not compare those texts with this list: a handler whose text has no row in the
// table simply opens nothing.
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

