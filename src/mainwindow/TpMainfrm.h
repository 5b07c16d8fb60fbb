#pragma once
// The main window of Tessaro: owner of the document tabs, grids, timers, the second connection for
// catalogue files and the single-instance guard. The constructor restores the window place and
// activates the tenant; FormCreate runs the creation sequence; FormActivate the first activation.
// Set-up of toolbar, tabs and menu (captions, hints, fonts, grid columns) lives in MainSetup*.cpp,
// MainMenu.* and TpMainfrmCommands.cpp; handlers of later subsystems do nothing yet.
#include "mainwindow/TpMainfrmControls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolBox>
#include <QToolButton>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "conditions/TpTSBlindKond.h"
#include "conditions/TpTSKonditionen.h"
#include "documents/DocumentWindow.h"
#include "documents/OpenDocument.h"
#include "editor/TpTSAdressen.h"
#include "editor/TpTSBasisdaten.h"
#include "editor/TpTSDeckblatt.h"
#include "positions/TpTSPositionen.h"
#include "editor/TpTSSchlusstxt.h"
#include "editor/TpTSVortxt.h"
#include "platform/widgets/RichEdit.h"
#include "platform/widgets/StringGrid.h"
#include "reports/TpTSAusmass.h"
#include "reports/TpTSRapport.h"

namespace widgets {
class FormSize;
class ResizeKit;
class SingleInstance;
}  // namespace widgets
class MainMenu;
namespace db {
class Connection;
}
class SqlDataSet;
class SqlQuery;

// A program starter as the main window's starter components keep it: the values of the last use
// stay unless a command sets them.
struct ProgramStarter {
    std::string program;        // Windows-form path or a bare name ("Sarnet.exe")
    std::vector<std::string> parameters;
    std::string defaultDir;     // working folder, Windows form
    bool hidden = false;
    bool wait = false;
    // Starts through platform/os; false when the program is missing or does not start.
    bool Execute() const;
};

class UntoldWrites;
class TpMainfrm;

// A document tab of the main window, built on first reach: the slot reads as the tab's pointer.
template <class T>
class DocumentTabSlot {
public:
    explicit DocumentTabSlot(TpMainfrm& window) : window_(window) {}
    DocumentTabSlot(const DocumentTabSlot&) = delete;
    DocumentTabSlot& operator=(const DocumentTabSlot&) = delete;
    DocumentTabSlot& operator=(T* tab) {
        tab_ = tab;
        return *this;
    }
    T* get() const;  // builds the tabs when they are not yet
    T* operator->() const { return get(); }
    operator T*() const { return get(); }
    T* built() const { return tab_; }  // null before the tabs are built

private:
    TpMainfrm& window_;
    T* tab_ = nullptr;
};

class TpMainfrm : public QMainWindow, public DocumentWindow {
    Q_OBJECT
public:
    // Sets pMainfrm first, then runs the construction steps. A second instance shows "T_1701"
    // and halts (through the end-program hook) before any tenant is activated.
    explicit TpMainfrm(QWidget* owner = nullptr);
    ~TpMainfrm() override;

    // --- hooks (tests observe them instead of losing the process) ------------------------------
    // Ends the program at once with the exit code, without the closing sequence. Default: std::exit.
    using EndProgramHook = std::function<void(int exitCode)>;
    static void SetEndProgramHook(EndProgramHook hook);
    static void EndProgram(int exitCode);
    // Ends the first running process of an image name ("Rudud.exe"). Default: JoxProcess.
    using TerminateHook = std::function<void(const std::string& imageName)>;
    static void SetTerminateHook(TerminateHook hook);
    // Ends the first running "Rudud.exe" through the terminate hook.
    static void TerminateRudud();
    // The screen size the window-size menu and the tenant activation look at (tests set it).
    static void SetScreenSizeOverride(int width, int height);  // 0, 0: the real screen

    // True after the single-instance guard refused this start, or after the tenant activation or
    // the creation sequence ended the program: nothing further must run.
    bool Ended() const { return ended_; }
    // The activation count (the form's Tag).
    int Tag = 0;

    // --- start-up -------------------------------------------------------------------------------
    void ActivateTenant();
    // The header's status, payment-terms and document-type lists read again from the tenant's files.
    void RefillHeaderLists();
    void FormCreate(QObject* sender);
    void FormActivate(QObject* sender);
    void FormCloseQuery(QObject* sender, bool& canClose);
    void FormResize(QObject* sender);
    void pLMDOneInstance1Custom(QObject* sender);
    void CheckRegionalSettings();
    void RunAutoUpdate();

    // --- timers ---------------------------------------------------------------------------------
    void pTimerNachActivateTimer(QObject* sender);
    void pTimerSicherungTimer(QObject* sender);
    void pTimerPreise1_6Timer(QObject* sender);
    void pTimerAusmassTimer(QObject* sender);
    void pTimerPosTabSicherungTimer(QObject* sender);
    void pTimerCloseTimer(QObject* sender);
    void pResizeKit1ExitResize(QObject* sender);
    void pSQLDSArt1BeforeOpen(QObject* sender);

    // --- set-up stretches of FormCreate (bodies in MainSetup*.cpp / MainMenu.cpp) ----------------
    void SetupToolbarHints();          // toolbar buttons and tenant label hints
    void SetupToolbarCaptions();       // toolbar captions, measurement-tab move label
    void SetupHeaderCaptions();        // document-header panels
    void SetupHeaderHints();           // document-header fields
    void SetupAddressTabCaption();     // address tab caption and heading
    void SetupAddressRoleLists();      // role lists of the four address panels
    void SetupAddressRoles();          // chosen role of each panel
    void SetupSenderLabels();          // sender panel labels
    void SetupOtherAddressPanels();    // other address panels, send and print choices
    void SetupAddressHints();          // fields and buttons of the address panels
    void SetupRoleHints();             // the four role combo boxes
    void SetupDocumentTabs();          // preface, work report, positions, conditions, closing, cover, measurement
    void SetupMainMenu();              // menu bar, captions, ticks
    void SetupDirectoryButton();       // the address tab's directory-service button

    // --- toolbar commands (TpMainfrmCommands.cpp) --------------------------------------------------
    void pTBEndeClick(QObject* sender);
    void pTBAdressenClick(QObject* sender);
    void pTBTarifClick(QObject* sender);
    void pTBUpdateClick(QObject* sender);
    void pTBExit1Click(QObject* sender);

    // --- menu, toolbar and support commands (TpMainfrmCommands/MenuCommands/Support/Switches.cpp) --
    void pTBOrdnerClick(QObject* sender);
    void pTBFormularClick(QObject* sender);
    void pTBDruckenRegieClick(QObject* sender);
    void pTBTextbauClick(QObject* sender);
    void pTBSchulungClick(QObject* sender);
    void pLmdSBGrossKleinClick(QObject* sender);
    void pTBNummerClick(QObject* sender);
    void LMDRichEditNew1AfterExecute(QObject* sender);
    void pImageOrvelSWDblClick(QObject* sender);
    void pWebCopy1FileDone(QObject* sender, int index);
    void pWebCopy1ErrorInfo(QObject* sender, int code, const std::string& text);
    void pEGAdrnrChange(QObject* sender);
    void pEAAdrnrChange(QObject* sender);
    void pEZAdrnrChange(QObject* sender);
    void pCBZahlKondChange(QObject* sender);
    void pLMDREDecktxtChange(QObject* sender);
    void pTSVortxtExit(QObject* sender);
    void pBBTxtBauRapKopfClick(QObject* sender);
    void pKMNeuNummerierenClick(QObject* sender);
    void pLMDHilfeRapKopfClick(QObject* sender);
    void pLMDHilfeKondiClick(QObject* sender);
    void pLMDHilfeDeckblattClick(QObject* sender);
    void pAdvSGKondGetAlignment(QObject* sender, int row, int col, Qt::Alignment& horizontal,
                                Qt::Alignment& vertical);
    void pLMDSBarAusScroll(QObject* sender, int code, int position);
    // The menu items whose form is not built yet (no form registered under their class): they tell
    // the user so when chosen.
    static std::vector<std::string> MenuItemsNotBuilt();
    // Each item of the menu's dialog table with the form class it opens.
    static std::vector<std::pair<std::string, std::string>> MenuDialogItems();
    // Connects the toolbar and window controls to their handlers (once, from SetupMainMenu).
    void BindCommands();
    void BindWindowCommands();
    // Connects the controls of the tabs to their handlers (once, with the window's commands or,
    // when the tabs are built later, with their set-up).
    void BindTabCommands();
    template <std::size_t N>
    void BindToolButtons(const std::pair<QToolButton*, void (TpMainfrm::*)(QObject*)> (&buttons)[N]);
    void BindEditorCommands();
    // The text tabs' text-block, copy and spell buttons and live spelling (MainTextTabs.cpp).
    void BindTextCommands();
    // The format bars of the preface, closing text and cover sheet (MainTextTabs.cpp).
    void BuildTextToolbars();
    void pBBTextbauClick(QObject* sender);
    void pSBSchlusstxtClick(QObject* sender);
    void pSBNachtxt1Click(QObject* sender);
    void pSBTitErgClick(QObject* sender);
    void pBBKopVortxtClick(QObject* sender);
    void pBBKopSchlusstxtClick(QObject* sender);
    void pBBKopDeckClick(QObject* sender);
    void pToolButton111Click(QObject* sender);
    void pBBArtikelSummeClick(QObject* sender);
    void pToolButton112Click(QObject* sender);
    void pToolButton113Click(QObject* sender);
    // The download of the remote-training program: url to a host file; false with a reason when it
    // failed. Unset: an HTTPS GET through platform/web (tests set their own).
    using DownloadHook = std::function<bool(const std::string& url, const std::string& hostTarget, std::string& error)>;
    static void SetDownloadHook(DownloadHook hook);
    // Starts a starter's program; a program that does not start is reported to the user.
    bool StartProgram(const ProgramStarter& starter);
    // A notice centred over the window: one OK button, the caption "T_24".
    void ShowNotice(int picture, const std::string& text);
    ProgramStarter pLMDVersionAnzeigen{{}, {}, {}, false, true};  // show normal, wait for the end
    std::string pWebCopy1Target;  // the downloaded remote-training program (host path)
    bool commandsBound_ = false;

    // --- services of later subsystems: present, doing nothing yet (TpMainfrmLater.cpp) ----------
    bool SaveOpenDocument(int mode) override;
    // The one way out of the open document: every open edit of the window ended, the active tab's
    // leave step, the header, address, text and conditions tabs, the work-report text and report
    // list, the status in the index, the cloud copy; release: the in-use mark too (the document is
    // left), else it stays open and marked (backup, update). Nothing when no document is open or
    // after a restore. False when a value typed was refused: told, it stays on screen, nothing is
    // stored and the caller goes no further.
    bool LeaveDocument(bool release) override;
    // Every open edit of the window ended as Enter ends it, while the document's names are still
    // its own; false when a value was refused (told, its editor stays open with it).
    bool EndWindowEdits();
    // The leave step of the active tab: the positions row, the work-report text, the conditions,
    // the measurement with the quantities it carried into the positions.
    void LeaveActiveTab();
    // The positions row being edited stored, before anything moves the grid's row.
    void StoreEditedRow();
    // What LeaveDocument stores, without the cloud copy and the mark: before a print, which may
    // open other documents of a batch in the same tabs. False as LeaveDocument.
    bool StoreOpenDocument();
    void CopyDocumentBack();
    // dataReplaced: the files were just restored, so the closing saves nothing over them.
    void QuitForRestart(bool dataReplaced = false);
    void OpenHelpTopic(int topic);
    // The help buttons of the document tabs, each opening its topic.
    void PlaceHelpButtons();
    void ShowMessageDialog(const std::string& text);
    void SetLiveSpelling(bool on) override;
    // First call starts the wait panels' stopwatch, the next stops it and holds the caller about
    // half a second when less than 0.6 s passed, so that a panel can be read.
    void WaitPanelStopwatch() override;
    bool ShowAusmassTab() override;
    // The article file of a price catalogue, open on the window's own connection beside the
    // executor's: 1 when open, 0 with the user told "T_224" and the number.
    int OpenCatalogueDatabase(const std::string& catalogueNumber);
    // Opens pSQLDSArt1 with the SQL the caller put into it (an open data set is closed first).
    bool OpenCatalogueDataSet();
    void CloseCatalogueDatabase();
    QElapsedTimer pLMDStopWatch1;
    int pLMDStopWatch1Tag = 0;  // 1 while the stopwatch runs
    // --- what the document services see of the window (DocumentWindow) -------------------------
    QWidget* Widget() override { return this; }
    QTabWidget* DocumentPages() override {
        BuildDocumentTabs();
        return pPCDokument;
    }
    void ShowProjectBar(bool shown) override;
    std::string ProjectCaption() const override;
    void SetProjectCaption(const std::string& caption) override;
    void SetDocumentCaption(const std::string& caption) override;
    void ShowWorkReportPrint(bool shown) override;
    bool NetworkDateShown() const override;
    void ShowVatRates(const std::string& oldCaption, const std::string& newCaption, bool newShown) override;
    bool Doku_oeffnen(int mode, int regie) override;
    void pLMDRETitergChange(QObject* sender);
    void pAdvSGAusPosKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void PosiEditorKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void PosiEditorEnter(QObject* sender);
    void PosiEditorExit(QObject* sender);
    void PosiEditorChange(QObject* sender);
    void PosiEditorSelChange(QObject* sender);
    void PosiEditorMouseDown(QObject* sender);
    void PosiEditorResizeRequest(QObject* sender, const QRect& rect);
    void pTSAdressenExit(QObject* sender);
    void pTSPositionenExit(QObject* sender);
    void pTSKonditionenExit(QObject* sender);
    void pTBSicherungClick(QObject* sender);
    void pPopMenuMWStAltClick(QObject* sender);
    void pPopMenuMWStNeuClick(QObject* sender);
#define TPMAINFRM_DECLARE_CLICK(name) void name##Click(QObject* sender);
    TPMAINFRM_MENU_ITEMS(TPMAINFRM_DECLARE_CLICK)
#undef TPMAINFRM_DECLARE_CLICK
    void WendorClick(QObject* sender);
    void LokaleeDBp1Click(QObject* sender);
    void pAdvSLMandant1Click(QObject* sender);

    // --- the document page control and the small commands of its tabs (TpMainfrmPages.cpp) ---------
    void BindPageCommands();
    // Puts the controls of the preface, header and measurement tabs that the tabs' libraries make
    // elsewhere onto their own tab, and adds the measurement tab's insert and help buttons.
    void PlaceTabControls();
    void pPCDokumentEnter(QObject* sender);
    void pPCDokumentExit(QObject* sender);
    // The set-up of the chosen tab that the page guard leaves to the window (article search, font).
    void pPCDokumentChange(QObject* sender, QWidget* from, QWidget* to);
    void pBSschmaelerClick(QObject* sender);
    void pBSbreiterClick(QObject* sender);
    void pCBPosiaufneuerSeiteClick(QObject* sender);
    void pSBCopyClick(QObject* sender);
    void LMDSpeedButton2Click(QObject* sender);
    void pBBHilfeAusmassClick(QObject* sender);
    void pBBsuchenClick(QObject* sender);
    void pToolButton108Click(QObject* sender);
    // A picture shown in the current position's text cell (the grid only; the row store keeps
    // pictures of picture rows alone).
    void LMDSpeedButton4Click(QObject* sender);
    QToolButton* LMDSpeedButton4 = nullptr;
    // After the measurement tab made a progress invoice: no document is shown, the browser opens.
    void AfterProgressInvoice();
    QPushButton* LMDSpeedButton2 = nullptr;   // "(F2)" of the measurement tab
    QPushButton* pBBHilfeAusmass = nullptr;
    int pPCDokumentHoehe = 0;                 // the page control's height at its first entry

    // --- closing, timers, layout, network date (TpMainfrmClosing.cpp, TpMainfrmTimers.cpp,
    //     TpMainfrmLayout.cpp) ------------------------------------------------------------------
    // The day of the month the closing sequence takes for today (tests); 0: the real date.
    static void SetDayOfMonthOverride(int day);
    // The layout by window width (or layoutWidth) after a rescale; scale is the resize kit's
    // vertical factor.
    void ApplyScreenLayout(double scale, int layoutWidth = 0);
    // Sets a window-size preset (menu "Auflösung"), notes it, tells the user and ends the program.
    void ChooseWindowSize(int width, int height);
    // The date of the time server as "dd.mm.yyyy"; "" when there is no answer.
    std::string QueryNetworkDate();
    void pTBnep1Click(QObject* sender);

    // --- the open document and its tabs ---------------------------------------------------------
    // The window owns the open document's state and hands it to the tabs and the services.
    OpenDocument document;
    QTabWidget* pPCDokument = nullptr;
    // The tabs are built together on their first use, or right after the first paint, which
    // shows none of them.
    DocumentTabSlot<TpTSBasisdaten> pTSBasisdaten{*this};
    DocumentTabSlot<TpTSAdressen> pTSAdressen{*this};
    DocumentTabSlot<TpTSVortxt> pTSVortxt{*this};
    DocumentTabSlot<TpTSRapport> pTSRapport{*this};
    DocumentTabSlot<TpTSPositionen> pTSPositionen{*this};
    DocumentTabSlot<TpTSKonditionen> pTSKonditionen{*this};
    DocumentTabSlot<TpTSSchlusstxt> pTSSchlusstxt{*this};
    DocumentTabSlot<TpTSDeckblatt> pTSDeckblatt{*this};
    DocumentTabSlot<TpTSAusmass> pTSAusmass{*this};
    DocumentTabSlot<TpTSBlindKond> pTSBlindKond{*this};
    // Builds the document tabs and runs their set-up, once; every reach for a tab does it first.
    void BuildDocumentTabs();
    bool DocumentTabsBuilt() const { return tabsBuilt_; }

    // --- controls of the window itself -----------------------------------------------------------
    QToolBar* pToolBar1 = nullptr;
#define TPMAINFRM_DECLARE_CONTROL(type, name, parent) type* name = nullptr;
    TPMAINFRM_CONTROLS(TPMAINFRM_DECLARE_CONTROL)
#undef TPMAINFRM_DECLARE_CONTROL
#define TPMAINFRM_DECLARE_ITEM(name) QAction* name = nullptr;
    TPMAINFRM_MENU_ITEMS(TPMAINFRM_DECLARE_ITEM)
#undef TPMAINFRM_DECLARE_ITEM
    MainMenu* pMainMenu = nullptr;  // the main-menu set-up's own object, when it keeps one

    // --- timers (one-shot: every handler disables its own timer first) --------------------------
    QTimer* pTimerNachActivate = nullptr;     // 300 ms
    QTimer* pTimerSicherung = nullptr;        // 18000 ms
    QTimer* pTimerPreise1_6 = nullptr;        // 500 ms
    QTimer* pTimerAusmass = nullptr;          // 290 ms
    QTimer* pTimerPosTabSicherung = nullptr;  // 300000 ms, then Debug3DBTimeDelta minutes
    QTimer* pTimerClose = nullptr;            // 500 ms

    // --- non-visual components --------------------------------------------------------------------
    db::Connection* pSQLConnectionXY = nullptr;  // the executor's connection (TpSQLitefrm)
    SqlDataSet* pSQLDataSetXY = nullptr;
    SqlQuery* pSQLQueryXY = nullptr;
    std::unique_ptr<db::Connection> qSQLConnectArt1;  // catalogue article files
    std::unique_ptr<SqlDataSet> pSQLDSArt1;
    std::unique_ptr<SqlQuery> pSQLQueryArt1;
    widgets::FormSize* pFormSize1 = nullptr;
    widgets::ResizeKit* pResizeKit1 = nullptr;
    std::unique_ptr<widgets::SingleInstance> pLMDOneInstance1;
    ProgramStarter pLMDStarter1;
    ProgramStarter pLMDStarterTagSicherung;
    ProgramStarter pLMDStarterUpdata;
    std::string SpellDialogLanguage = "de";  // dialog language of the spell checker
    bool UpdateErzwingen = false;            // the next update command forces an update
    bool UpdateBeta = false;                 // the next update command asks for the beta channel

    // True while the window's own changes of the document header are marked (cleared by the
    // after-activation timer): base data, preface, address number, new page, cover sheet.
    bool FormatGeaendert = false;

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowTenantChoice();
    void CreateControls();
    void CreateDocumentTabs();
    void CreateTimers();
    // The set-up steps of the construction and the creation sequence that work on the tabs; they
    // run when the tabs are built, after the construction.
    void SetupDocumentTabControls();
    bool tabsBuilt_ = false;
    bool tabsQueued_ = false;    // the build after the first paint is on its way
    int bandWidthBeforeTabs_ = 0;  // the last window width with a layout band before the build
    bool ended_ = false;
    bool created_ = false;
    bool closingSavesNothing_ = false;
    UntoldWrites* untoldWrites_ = nullptr;  // settings writes that failed without a caller to tell
};

// The main window; set by its constructor before anything else runs.
extern TpMainfrm* pMainfrm;

template <class T>
T* DocumentTabSlot<T>::get() const {
    if (!tab_) window_.BuildDocumentTabs();
    return tab_;
}

