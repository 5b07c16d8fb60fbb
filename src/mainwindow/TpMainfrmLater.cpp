#include "mainwindow/TpMainfrm.h"

// Handlers and services that later subsystems fill; each is present and does nothing yet.

void TpMainfrm::pTimerPreise1_6Timer(QObject*) { pTimerPreise1_6->stop(); }
void TpMainfrm::pTimerAusmassTimer(QObject*) { pTimerAusmass->stop(); }
void TpMainfrm::pTimerPosTabSicherungTimer(QObject*) { pTimerPosTabSicherung->stop(); }
void TpMainfrm::pResizeKit1ExitResize(QObject*) {}
void TpMainfrm::pSQLDSArt1BeforeOpen(QObject*) {}
void TpMainfrm::FormResize(QObject*) {}
void TpMainfrm::pLMDRETitergChange(QObject*) {}
void TpMainfrm::PosiEditorEnter(QObject*) {}
void TpMainfrm::PosiEditorExit(QObject*) {}
void TpMainfrm::PosiEditorChange(QObject*) {}
void TpMainfrm::PosiEditorSelChange(QObject*) {}
void TpMainfrm::PosiEditorMouseDown(QObject*) {}
void TpMainfrm::pTSAdressenExit(QObject*) {}
void TpMainfrm::pTSPositionenExit(QObject*) {}
void TpMainfrm::pTSKonditionenExit(QObject*) {}
void TpMainfrm::pTBSicherungClick(QObject*) {}
void TpMainfrm::pPopMenuMWStAltClick(QObject*) {}
void TpMainfrm::pPopMenuMWStNeuClick(QObject*) {}
void TpMainfrm::WendorClick(QObject*) {}
void TpMainfrm::LokaleeDBp1Click(QObject*) {}
void TpMainfrm::FormCloseQuery(QObject*, bool& canClose) { canClose = true; }
void TpMainfrm::SaveOpenDocument(int) {}
void TpMainfrm::QuitForRestart() {}
void TpMainfrm::OpenHelpTopic(int) {}
void TpMainfrm::ShowMessageDialog(const std::string&) {}
void TpMainfrm::SetLiveSpelling(bool) {}
void TpMainfrm::WaitPanelStopwatch() {}
bool TpMainfrm::ShowAusmassTab() { return false; }
void TpMainfrm::pAdvSGAusPosKeyDown(QObject*, int&, Qt::KeyboardModifiers) {}
void TpMainfrm::PosiEditorKeyDown(QObject*, int&, Qt::KeyboardModifiers) {}
void TpMainfrm::PosiEditorResizeRequest(QObject*, const QRect&) {}

void TpMainfrm::N1Click(QObject*) {}
void TpMainfrm::N17Click(QObject*) {}
void TpMainfrm::N19Click(QObject*) {}
void TpMainfrm::N2Click(QObject*) {}
void TpMainfrm::N20Click(QObject*) {}
void TpMainfrm::N21Click(QObject*) {}
void TpMainfrm::N22Click(QObject*) {}
void TpMainfrm::N23Click(QObject*) {}
void TpMainfrm::N24Click(QObject*) {}
void TpMainfrm::N25Click(QObject*) {}
void TpMainfrm::N26Click(QObject*) {}
void TpMainfrm::N27Click(QObject*) {}
void TpMainfrm::N3Click(QObject*) {}
void TpMainfrm::N4Click(QObject*) {}
void TpMainfrm::N5Click(QObject*) {}
void TpMainfrm::N6Click(QObject*) {}
void TpMainfrm::N7Click(QObject*) {}
void TpMainfrm::N9Click(QObject*) {}
void TpMainfrm::pMMEinstiegClick(QObject*) {}
void TpMainfrm::pMMenuClick(QObject*) {}
void TpMainfrm::pMMenuAufloesungClick(QObject*) {}
void TpMainfrm::pMMenuDateiClick(QObject*) {}
void TpMainfrm::pMMenuDateiBearbeitenClick(QObject*) {}
void TpMainfrm::pMMenuDateiBeendenClick(QObject*) {}
void TpMainfrm::pMMenuDateiNeuClick(QObject*) {}
void TpMainfrm::pMMenuDateiSpracheClick(QObject*) {}
void TpMainfrm::pMMenuDateiXLSXClick(QObject*) {}
void TpMainfrm::pMMenuDllRegClick(QObject*) {}
void TpMainfrm::pMMenuEinlesenAbgleichPcPCClick(QObject*) {}
void TpMainfrm::pMMenuEinlesenAdressenClick(QObject*) {}
void TpMainfrm::pMMenuEinlesenBasisdatenClick(QObject*) {}
void TpMainfrm::pMMenuEinlesenIniDatenClick(QObject*) {}
void TpMainfrm::pMMenuEinlesenJahrgangClick(QObject*) {}
void TpMainfrm::pMMenuEinlesenKatAlleClick(QObject*) {}
void TpMainfrm::pMMenuGrunddatenClick(QObject*) {}
void TpMainfrm::pMMenuGrunddatenDokuartClick(QObject*) {}
void TpMainfrm::pMMenuGrunddatenDokustatusClick(QObject*) {}
void TpMainfrm::pMMenuGrunddatenKundenartClick(QObject*) {}
void TpMainfrm::pMMenuGrunddatenMwstClick(QObject*) {}
void TpMainfrm::pMMenuGrunddatenRabatteClick(QObject*) {}
void TpMainfrm::pMMenuGrunddatenRabatteMengenrabattClick(QObject*) {}
void TpMainfrm::pMMenuGrunddatenRabatteStaffelrabattClick(QObject*) {}
void TpMainfrm::pMMenuGrunddatenRabattTxtClick(QObject*) {}
void TpMainfrm::pMMenuGrunddatenWaehrungClick(QObject*) {}
void TpMainfrm::pMMenuGrunddatenZKClick(QObject*) {}
void TpMainfrm::pMMenuInfoClick(QObject*) {}
void TpMainfrm::pMMenuMandantClick(QObject*) {}
void TpMainfrm::pMMenuMandantAendernClick(QObject*) {}
void TpMainfrm::pMMenuMandantBewirtschaftenClick(QObject*) {}
void TpMainfrm::pMMenuMandantIniClick(QObject*) {}
void TpMainfrm::pMMenupCloudClick(QObject*) {}
void TpMainfrm::pMMenuPCWechselClick(QObject*) {}
void TpMainfrm::pMMenuPCWechselAlterClick(QObject*) {}
void TpMainfrm::pMMenuPCWechselNeuerClick(QObject*) {}
void TpMainfrm::pMMenuSicherungClick(QObject*) {}
void TpMainfrm::pMMenuSicherungAdressenClick(QObject*) {}
void TpMainfrm::pMMenuSicherungBasisdatenClick(QObject*) {}
void TpMainfrm::pMMenuSicherungIniDatenClick(QObject*) {}
void TpMainfrm::pMMenuSicherungJahrgangClick(QObject*) {}
void TpMainfrm::pMMenuSicherungKatAlleClick(QObject*) {}
void TpMainfrm::pMMenuSicherungVollsicherungClick(QObject*) {}
void TpMainfrm::pMMenuSpracheDEClick(QObject*) {}
void TpMainfrm::pMMenuSpracheFRClick(QObject*) {}
void TpMainfrm::pMMenuSpracheITClick(QObject*) {}
void TpMainfrm::pMMenuStammdatenClick(QObject*) {}
void TpMainfrm::pMMenuStammdatenAdressenClick(QObject*) {}
void TpMainfrm::pMMenuStammdatenKatalogeClick(QObject*) {}
void TpMainfrm::pMMenuStammdatenTxtBaustClick(QObject*) {}
void TpMainfrm::pMMenuStammdatenZUGFeRDClick(QObject*) {}
void TpMainfrm::pMMenuSupportClick(QObject*) {}
void TpMainfrm::pMMenuSupportArtSuchKillenClick(QObject*) {}
void TpMainfrm::pMMenuSupportBetaClick(QObject*) {}
void TpMainfrm::pMMenuSupportDebugClick(QObject*) {}
void TpMainfrm::pMMenuSupportHilfeClick(QObject*) {}
void TpMainfrm::pMMenuSupportInianzeigenClick(QObject*) {}
void TpMainfrm::pMMenuSupportJoxLogClick(QObject*) {}
void TpMainfrm::pMMenuSupportPcInfoClick(QObject*) {}
void TpMainfrm::pMMenuSupportPellagoClick(QObject*) {}
void TpMainfrm::pMMenuSupportSucherungInfosClick(QObject*) {}
void TpMainfrm::pMMenuSupportUpdateerzwingenClick(QObject*) {}
void TpMainfrm::pMMenuSupportUpdateInfosClick(QObject*) {}
void TpMainfrm::pMMenuSupportVersionsinfoClick(QObject*) {}
void TpMainfrm::pMMenuVoreinstClick(QObject*) {}
void TpMainfrm::pMMenuVoreinstAdrSwClick(QObject*) {}
void TpMainfrm::pMMenuVoreinstAdrWebAPIClick(QObject*) {}
void TpMainfrm::pMMenuVoreinstArtikelClick(QObject*) {}
void TpMainfrm::pMMenuVoreinstAutoUpdateClick(QObject*) {}
void TpMainfrm::pMMenuVoreinstDokuClick(QObject*) {}
void TpMainfrm::pMMenuVoreinstDokuNrClick(QObject*) {}
void TpMainfrm::pMMenuVoreinstEsrWerbungClick(QObject*) {}
void TpMainfrm::pMMenuVoreinstFakNrClick(QObject*) {}
void TpMainfrm::pMMenuVoreinstHauptkatClick(QObject*) {}
void TpMainfrm::pMMenuVoreinstIhreFirmaClick(QObject*) {}
void TpMainfrm::pMMenuVoreinstIhreMwstClick(QObject*) {}
void TpMainfrm::pMMenuVoreinstMwstSatzClick(QObject*) {}
void TpMainfrm::pMMenuVoreinstMwstSatzAltClick(QObject*) {}
void TpMainfrm::pMMenuVoreinstMwstSatzNeuClick(QObject*) {}
void TpMainfrm::pMMenuVoreinstRapNrClick(QObject*) {}
void TpMainfrm::pMMeunEinlesenClick(QObject*) {}
void TpMainfrm::pMMeunEinlesenVollsicherungClick(QObject*) {}
void TpMainfrm::pMMeunLiveSchulungInfoClick(QObject*) {}
void TpMainfrm::pMMeunLiveSchulungStartenClick(QObject*) {}
void TpMainfrm::pMMFilmeClick(QObject*) {}
void TpMainfrm::pMMLastDokWerteDbClick(QObject*) {}
void TpMainfrm::pMMLiveSchulungClick(QObject*) {}
void TpMainfrm::pN1024x768Click(QObject*) {}
void TpMainfrm::pN1280x1024Click(QObject*) {}
void TpMainfrm::pN1280x720Click(QObject*) {}
void TpMainfrm::pN1680x1050Click(QObject*) {}
void TpMainfrm::pN1920x1080Click(QObject*) {}
void TpMainfrm::pN2660x1600Click(QObject*) {}
void TpMainfrm::pN3840x2160Click(QObject*) {}
