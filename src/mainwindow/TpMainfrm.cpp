/*
 * Takes the main window from start to first activation. The constructor turns away a second
 * instance, creates controls and timers, restores the window's place and activates the tenant.
 * FormCreate then puts the settings into menus and toolbar, and FormActivate does the work of the
 * first activation. The document tabs are built later, after the first paint or when the project
 * bar is first shown, from layout values that the earlier steps left in Hauptlayout(). The shared
 * flag ended_ marks a program that is to stop: FormCreate then does nothing and closing asks no
 * question.
 */
#include "mainwindow/CommandLayer.h"
#include "mainwindow/TpMainfrm.h"
#include "documents/OpenDocument.h"

#include "datastore/SqlComponents.h"
#include "datastore/TpSQLitefrm.h"
#include "platform/db/Connection.h"
#include "foundation/ColourText.h"
#include "foundation/IniMandant.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxCode.h"
#include "foundation/JoxDatum.h"
#include "foundation/JoxFiles.h"
#include "foundation/JoxForm.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxProcess.h"
#include "foundation/JoxRegistry.h"
#include "foundation/JoxUpdate.h"
#include "foundation/MainGlobals.h"
#include "foundationui/DialogPlacement.h"
#include "foundationui/ThemePictures.h"
#include "foundationui/UntoldWrites.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainWindowLogic.h"
#include "mainwindow/RegionalCheck.h"
#include "mainwindow/TpFrmMandWaehlen.h"
#include "platform/os/Paths.h"
#include "platform/os/Processes.h"
#include "platform/os/Regional.h"
#include "platform/os/Registry.h"
#include "platform/widgets/FormSize.h"
#include "platform/widgets/ResizeKit.h"
#include "platform/widgets/SingleInstance.h"
#include "positions/TpPosiGrid.h"
#include "printing/DruckEngineSprache.h"
#include "printing/LLWerte.h"
#include "settings/Voreinst2Defaults.h"
#include "settings/Voreinst2Rows.h"
#include "platform/os/Numbers.h"

#include <QStyle>
#include <QApplication>
#include <QPushButton>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPalette>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <map>
#include <tuple>
#include <system_error>
#include <type_traits>

TpMainfrm* pMainfrm = nullptr;


namespace {

// These hold for the whole process, not for one window. An empty hook or an override width of 0
// means that the real action is taken or the real screen is asked.
TpMainfrm::EndProgramHook endProgramHook;
TpMainfrm::TerminateHook terminateHook;
int screenWidthOverride = 0;
int screenHeightOverride = 0;

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string Text(const char* key) { return IniTexte::Text(key, "", 99); }

QSize ScreenSize() {
    // The width alone decides whether the override counts, so SetScreenSizeOverride(0, 0) goes
    // back to the primary screen. 1024 x 768 stands in when Qt knows no screen.
    if (screenWidthOverride > 0) return {screenWidthOverride, screenHeightOverride};
    if (const QScreen* s = QGuiApplication::primaryScreen()) return s->size();
    return {1024, 768};
}

// A colour text of the settings (a number, red in the low byte, or a colour's name); none for a
// text that names no colour.
QColor ColorFromText(const std::string& text) {
    // The text "16508897" is 0xFBE7E1, which gives red 225, green 231 and blue 251. A text that
    // cannot be parsed gives an invalid QColor, not black.
    unsigned bgr = 0;
    if (!colourtext::Parse(text, bgr)) return {};
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

}  // namespace

// Returns false without starting anything when the program cannot be resolved. Otherwise the
// result tells whether the start worked, not how the program ended.
bool ProgramStarter::Execute() const {
    const std::filesystem::path exe = os::resolveProgram(program);
    if (exe.empty()) return false;
    const std::filesystem::path dir = defaultDir.empty() ? std::filesystem::path() : os::toHostPath(defaultDir);
    return os::startProgram(exe.string(), parameters, dir, hidden, wait).started;
}

void TpMainfrm::SetEndProgramHook(EndProgramHook hook) { endProgramHook = std::move(hook); }
void TpMainfrm::EndProgram(int exitCode) {
    // With a hook installed this returns to the caller. Callers therefore set ended_ before the
    // call and do no further work after it. Without a hook std::exit does not return, and it
    // destroys no local objects of the functions still running.
    if (endProgramHook) {
        endProgramHook(exitCode);
        return;
    }
    std::exit(exitCode);
}
void TpMainfrm::SetTerminateHook(TerminateHook hook) { terminateHook = std::move(hook); }
void TpMainfrm::SetScreenSizeOverride(int width, int height) {
    screenWidthOverride = width;
    screenHeightOverride = height;
}

void TpMainfrm::ShowTenantChoice() {
    TpFrmMandWaehlen dlg(this);
    JoxForm form;
    dlg.move(form.Left("pFrmMandWaehlen"), form.Top("pFrmMandWaehlen"));
    // A left edge below 5 does not count as a usable stored place; the dialog then opens 10 pixels
    // in from the window's own corner.
    if (dlg.x() < 5) dlg.move(x() + 10, y() + 10);
    // Modal, so the callers can end the program right after this call, once the user has answered.
    dlg.exec();
}

void TpMainfrm::TerminateRudud() {
    if (terminateHook) {
        terminateHook("Rudud.exe");
        return;
    }
    JoxProcess::TerminateProcessByName("Rudud.exe");
}

// ---------------------------------------------------------------------------------------------
// Construction

TpMainfrm::TpMainfrm(QWidget* owner) : QMainWindow(owner) {
    pMainfrm = this;
    setObjectName("TpMainfrm");
    setWindowTitle("Orvel RUDUD");
    setMinimumSize(1024, 770);
    setFont(QFont("Arial", 9));

    // A second copy stops here, before any tenant is activated or any setting written.
    pLMDOneInstance1 = std::make_unique<widgets::SingleInstance>("Tessaro");
    if (!pLMDOneInstance1->acquire()) {
        pLMDOneInstance1Custom(this);
        // Keeps FormCreate and the close query away from the controls, which were never created on
        // this path.
        ended_ = true;
        EndProgram(0);
        return;
    }

    CreateControls();
    CreateTimers();
    untoldWrites_ = new UntoldWrites(this);
    // These three point at objects that TpSQLitefrm hands out and are not owned here. The article
    // connection, data set and query below belong to the window, and the connection is created
    // first because the other two are built on it.
    pSQLConnectionXY = &TpSQLitefrm::connection();
    pSQLDataSetXY = &TpSQLitefrm::dataSet();
    pSQLQueryXY = &TpSQLitefrm::query();
    qSQLConnectArt1 = std::make_unique<db::Connection>();
    pSQLDSArt1 = std::make_unique<SqlDataSet>(*qSQLConnectArt1);
    pSQLQueryArt1 = std::make_unique<SqlQuery>(*qSQLConnectArt1);
    pLMDStarterTagSicherung.hidden = true;

    // The settings store first: it records the first tenant of the list as active when none is.
    JoxAppData settings;
    JoxForm form;

    pFormSize1 = new widgets::FormSize(this, "pMainfrmRudud");
    pFormSize1->setSaveName(os::toHostPath(JoxPfade().AppDataPath(true) + "\\RududForm.jox"));
    // The minimum size set above still applies to a stored size: 800 x 600 comes out as 1024 x
    // 770. Without a stored form the window starts maximized.
    if (form.HasForm("pMainfrmRudud")) {
        move(form.Left("pMainfrmRudud"), form.Top("pMainfrmRudud"));
        resize(form.Width("pMainfrmRudud", 100), form.Height("pMainfrmRudud", 80));
    } else {
        setWindowState(windowState() | Qt::WindowMaximized);
    }

    Dokument().RegieModus = false;

    pResizeKit1 = new widgets::ResizeKit(this);
    pResizeKit1->setDesignSize(QSize(1031, 711));
    pResizeKit1->setScaleFonts(true);
    pResizeKit1->setExcludedControls(Q(mainwindow_logic::ResizeExcludedControls()));
    pResizeKit1->setExcludedFonts(Q(mainwindow_logic::ResizeExcludedFonts()));
    connect(pResizeKit1, &widgets::ResizeKit::exitResize, this, [this] { pResizeKit1ExitResize(pResizeKit1); });
    // Switched on last, once the design size, the exclusions and the handler are in place.
    pResizeKit1->setEnabled(true);

    ActivateTenant();
    // Without a tenant's data folder the activation has already closed the window, so neither
    // title nor version is written.
    if (ended_) return;

    setWindowTitle(Q("Orvel RUDUD " + JoxCode::VersionText(2)));
    settings.WriteString("Rudud", "Version", true, JoxCode::VersionText(1));
}

TpMainfrm::~TpMainfrm() {
    // The windows it owns are destroyed after its controls: one that still shows (the article
    // search beside the positions) moves the focus as it goes, which must not reach the page
    // control's handler any more.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    // Each of the three global references is cleared only while it still points at this window or
    // its document, so a window that registered later keeps its place. The document is a member
    // and goes away with the window, so nothing may refer to it afterwards.
    if (pMainfrm == this) pMainfrm = nullptr;
    if (&Dokument() == &document) SetDokument(nullptr);
    if (CurrentDocumentWindow() == this) SetDocumentWindow(nullptr);
}

// Names a new control and gives it its place by kind. Objects that are no widgets get the window
// as parent; widgets for "central" enter the central layout, which also makes them children of the
// central widget. Other widgets are only named here and have no parent until CreateControls puts
// them into their rows.
template <class T>
static void Adopt(TpMainfrm* w, T* control, const char* name, const char* parent, QWidget* central) {
    control->setObjectName(name);
    if constexpr (std::is_same_v<T, QMenu>) {
        // A menu is a widget too, so it is singled out before the general case. setParent resets
        // the window flags; passing Qt::Popup keeps the menu a floating window instead of a part
        // of the main window's surface.
        control->setParent(w, Qt::Popup);
    } else if constexpr (!std::is_base_of_v<QWidget, T>) {
        control->setParent(w);
    } else {
        const std::string p = parent;
        if (p == "pToolBar1") {
            // placed in their order once all exist
        } else if (p == "central") {
            central->layout()->addWidget(control);
        } else if (p == "pPProjekt") {
            // placed once the bar exists
        }
    }
}

// Builds the toolbar, the central column and the project bar. The central layout must exist before
// the control list is expanded, because Adopt adds to it. The page control stays empty until
// BuildDocumentTabs.
void TpMainfrm::CreateControls() {
    pToolBar1 = new QToolBar(this);
    pToolBar1->setObjectName("pToolBar1");
    pToolBar1->setMovable(false);
    pToolBar1->setFixedHeight(50);
    addToolBar(Qt::TopToolBarArea, pToolBar1);

    auto* central = new QWidget(this);
    central->setObjectName("pCentral");
    auto* top = new QVBoxLayout(central);
    top->setContentsMargins(0, 0, 0, 0);
    setCentralWidget(central);
    // The tenant label, the logo and the project bar go into the central layout in creation
    // order; the page control fills the rest.
    pPCDokument = new QTabWidget(central);
    pPCDokument->setObjectName("pPCDokument");

    // Makes this window and its document the current ones for code that asks through Dokument() or
    // CurrentDocumentWindow(). The destructor takes both back.
    SetDokument(&document);
    SetDocumentWindow(this);

// Expanded for each entry of the control list. #name turns the member's identifier into its object
// name, and the toolbar handlers pass that name to commands::Run, so renaming a member also
// changes the command name.
#define TPMAINFRM_MAKE(type, name, parent)                                  \
    name = new type();                                                      \
    Adopt(this, name, #name, #parent, central);
    TPMAINFRM_CONTROLS(TPMAINFRM_MAKE)
#undef TPMAINFRM_MAKE
#define TPMAINFRM_MAKE_ITEM(name) \
    name = new QAction(this);     \
    name->setObjectName(#name);
    TPMAINFRM_MENU_ITEMS(TPMAINFRM_MAKE_ITEM)
#undef TPMAINFRM_MAKE_ITEM
    pPProjekt->setFixedHeight(22);
    auto* projektRow = new QHBoxLayout(pPProjekt);
    projektRow->setContentsMargins(2, 0, 2, 0);
    // The casts give the list one common pointer type, without which the loop would not compile.
    for (QWidget* c : {static_cast<QWidget*>(pLRegiebetrieb), static_cast<QWidget*>(pBBExplorer),
                       static_cast<QWidget*>(pLaKBezOrdner)})
        projektRow->addWidget(c);
    // The bar's caption names the open document, in the middle of the bar.
    auto* projektCaption = new QLabel(pPProjekt);
    // SetDocumentCaption finds the label again by this name.
    projektCaption->setObjectName("pPProjektCaption");
    projektRow->addStretch(1);
    projektRow->addWidget(projektCaption);
    projektRow->addStretch(1);
    pBBExplorer->setToolTip("Windows Explorer");
    // The project's archive folder button exports the positions as the tab's Excel button does;
    // it stays shown in Regie mode, where that button is hidden.
    connect(pBBExplorer, &QPushButton::clicked, this, [this] {
        // The exception is caught here because Qt does not support one that leaves a slot.
        // ShowProjectBar builds the tabs before it shows this bar, which gives pTSPositionen its
        // value; without a grid in the tab the click does nothing.
        try {
            if (TpPosiGrid* g = pTSPositionen->findChild<TpPosiGrid*>()) g->pLMDExcelExportClick();
        } catch (const std::exception& e) {
            ShowNotice(3, e.what());
        }
    });
    top->addWidget(pPCDokument, 1);

    struct Button {
        QToolButton* button;
        const char* caption;
        const char* picture;  // freedesktop icon name
    };
    // The order of the entries is the order in the bar.
    const Button buttons[] = {
        {pTBOrdner, "Ordner", "folder-open"},
        {pTBFormular, "Drucken", "document-print"},
        {pTBDruckenRegie, "Regierapport", "x-office-document"},
        {pTBTarif, "Kataloge", "x-office-spreadsheet"},
        {pTBAdressen, "Adressen", "x-office-address-book"},
        {pTBTextbau, "Textbau", "accessories-text-editor"},
        {pTBUpdate, "Update", "system-software-update"},
        {pTBSicherung, "Sicherung", "document-save"},
        {pTBSchulung, "Schulung", "help-browser"},
        {pTBEnde, "Ende", "application-exit"},
        {pTBnep1, "", ""}};
    // The buttons sit in a plain row, so hiding a button hides it in the bar too.
    auto* row = new QWidget(pToolBar1);
    row->setObjectName("pToolBar1Row");
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(0);
    pToolBar1->addWidget(row);
    for (const auto& [b, caption, picture] : buttons) {
        rowLayout->addWidget(b);
        b->setText(caption);
        // The design's width, or what a longer caption of the user's language needs.
        b->setMinimumWidth(90);
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        // An empty picture name, as pTBnep1 has, leaves the button without an icon.
        if (*picture) b->setIcon(ThemePicture(picture));
        b->setIconSize(QSize(24, 24));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
    }
    // Each through the command layer, which stores or leaves the open document as the command needs.
    const std::pair<QToolButton*, void (TpMainfrm::*)(QObject*)> commandButtons[] = {
        {pTBEnde, &TpMainfrm::pTBEndeClick},       {pTBAdressen, &TpMainfrm::pTBAdressenClick},
        {pTBTarif, &TpMainfrm::pTBTarifClick},     {pTBUpdate, &TpMainfrm::pTBUpdateClick},
        {pTBSicherung, &TpMainfrm::pTBSicherungClick}, {pTBnep1, &TpMainfrm::pTBnep1Click},
    };
    for (const auto& [button, handler] : commandButtons) {
        // Named copies, because a C++17 lambda cannot capture a structured binding. The lambda
        // captures them by value, as it outlives both the loop and the local array.
        QToolButton* b = button;
        const auto h = handler;
        connect(b, &QToolButton::clicked, this,
                [this, b, h] { commands::Run(*this, b->objectName().toStdString(), [&] { (this->*h)(b); }); });
    }

    pAdvSLMandant1->setFlat(true);
    // Stays hidden until ActivateTenant has a tenant name to put on it.
    pAdvSLMandant1->hide();
    connect(pAdvSLMandant1, &QPushButton::clicked, this, [this] { pAdvSLMandant1Click(pAdvSLMandant1); });

    // FormCreate ticks the language and window-size entries among these; a tick does not show on
    // an action that is not checkable.
    for (QAction* a : {pMMenuSpracheDE, pMMenuSpracheFR, pMMenuSpracheIT, pMMenuVoreinstAutoUpdate,
                       pN1024x768, pN1280x720, pN1280x1024, pN1680x1050, pN1920x1080, pN2660x1600, pN3840x2160})
        a->setCheckable(true);
}

// Creates the pages and hangs them into the page control. BuildDocumentTabs calls it once and
// afterwards lets the resize kit record the new controls, so fonts and sizes that belong to the
// design state must be set in here.
void TpMainfrm::CreateDocumentTabs() {
    // The tabs of the subsystems, each with its controls, all over the one open document.
    pTSBasisdaten = new TpTSBasisdaten(document);
    pTSAdressen = new TpTSAdressen(document);
    pTSVortxt = new TpTSVortxt(document);
    pTSRapport = new TpTSRapport(document);
    pTSPositionen = new TpTSPositionen(document);
    // Links the two tabs, so it has to wait until both exist.
    pTSRapport->VerbindePositionen(*pTSPositionen);
    {
        // The tab's upright title as large as the conditions tab's; set before the resize kit
        // records the fonts it scales.
        QFont title = pTSPositionen->pLmdLPosi->font();
        title.setBold(true);
        title.setPointSize(14);
        pTSPositionen->pLmdLPosi->setFont(title);
    }
    pTSKonditionen = new TpTSKonditionen(document);
    connect(pTSKonditionen->pBBKostAnalyse, &QPushButton::clicked, this, [this] {
        JoxLogfile::ShowVideoTopic("KONDI09");
        OpenPlacedDialog(this, "TpFrmKostenanalyse1", "pFrmKostenanalyse1", false);
    });
    pTSSchlusstxt = new TpTSSchlusstxt(document);
    pTSDeckblatt = new TpTSDeckblatt(document);
    pTSAusmass = new TpTSAusmass(document);
    pTSBlindKond = new TpTSBlindKond(document);

    // Tabs in their order; design captions until the set-up puts the language texts.
    const std::pair<QWidget*, const char*> tabs[] = {
        {pTSBasisdaten, "Basisdaten"}, {pTSAdressen, "Adressen"},     {pTSVortxt, "Vortext"},
        {pTSRapport, "Rapport"},       {pTSPositionen, "Positionen"}, {pTSKonditionen, "Konditionen"},
        {pTSSchlusstxt, "Schlusstext"}, {pTSDeckblatt, "Deckblatt"},  {pTSAusmass, "Ausmass"},
        {pTSBlindKond, "Konditionen"}};
    // addTab makes each page a child of the page control, which from then on owns it. The order of
    // the array is the order of the tabs.
    for (const auto& [page, caption] : tabs) pPCDokument->addTab(page, caption);
    // The project bar shows with the tabs only; the style's icon lookup is slow for a first paint.
    pBBExplorer->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    // The first tab gets its language text at once, with three blanks on each side. The page is
    // looked up rather than addressed by a fixed index.
    pPCDokument->setTabText(pPCDokument->indexOf(pTSBasisdaten), Q("   " + Text("T_258") + "   "));

    // Hidden to begin with; SetupDocumentTabControls shows the same nine boxes again when
    // "KdMehrsprachig" is set.
    for (QWidget* c : {static_cast<QWidget*>(pTSAdressen->pCBDDe), static_cast<QWidget*>(pTSAdressen->pCBDFr), static_cast<QWidget*>(pTSAdressen->pCBDIt),
                       static_cast<QWidget*>(pTSAdressen->pCBGDe), static_cast<QWidget*>(pTSAdressen->pCBGFr), static_cast<QWidget*>(pTSAdressen->pCBGIt),
                       static_cast<QWidget*>(pTSAdressen->pCBZDe), static_cast<QWidget*>(pTSAdressen->pCBZFr), static_cast<QWidget*>(pTSAdressen->pCBZIt)})
        c->hide();
}

// Builds and sets up the tabs once, for whichever comes first: the timer started after the first
// paint, or ShowProjectBar(true). The steps depend on their order: create, record the design
// state, set up, lay out, scale, and put the change marks back at the very end.
void TpMainfrm::BuildDocumentTabs() {
    // There is no page control when the constructor stopped at a second instance.
    if (tabsBuilt_ || !pPCDokument) return;
    // Set before the work, so that a call arriving in the middle returns at once instead of
    // creating the tabs twice.
    tabsBuilt_ = true;
    CreateDocumentTabs();
    // The kit scales the tabs' controls from their design state, as it does the window's own.
    if (pResizeKit1) pResizeKit1->recordAgain();
    // The set-up changes no document: what its texts and fonts mark as changed is put back, as
    // the after-activation timer clears it when the set-up runs before.
    OpenDocument& d = Dokument();
    // The tuple holds copies of the seven marks, and std::tie below writes them back by position.
    // A further mark has to be added to both lists at the same place.
    const auto marks = std::tuple(d.VortextGeaendert, d.SchlusstextGeaendert, d.DeckblattGeaendert, d.BasisGeaendert,
                                  d.BezDatumGeaendert, d.AdrNrGeaendert, d.NeueSeiteGeaendert);
    SetupDocumentTabControls();
    // The factor is the height over the design height of 711, so a window 1422 pixels high gives
    // 2.0. While bandWidthBeforeTabs_ is 0 this step is left out.
    if (bandWidthBeforeTabs_) ApplyScreenLayout(double(height()) / 711.0, bandWidthBeforeTabs_);
    if (pResizeKit1) pResizeKit1->apply();
    std::tie(d.VortextGeaendert, d.SchlusstextGeaendert, d.DeckblattGeaendert, d.BasisGeaendert, d.BezDatumGeaendert,
             d.AdrNrGeaendert, d.NeueSeiteGeaendert) = marks;
}

// Creates and connects the timers but starts none: FormActivate starts pTimerNachActivate, and
// FormCreate starts pTimerSicherung if its setting asks for it. The intervals are milliseconds,
// and each timer repeats until it is stopped. The handler gets its own timer as the argument.
void TpMainfrm::CreateTimers() {
    const std::tuple<QTimer**, const char*, int, void (TpMainfrm::*)(QObject*)> timers[] = {
        {&pTimerNachActivate, "pTimerNachActivate", 300, &TpMainfrm::pTimerNachActivateTimer},
        {&pTimerSicherung, "pTimerSicherung", 18000, &TpMainfrm::pTimerSicherungTimer},
        {&pTimerPreise1_6, "pTimerPreise1_6", 500, &TpMainfrm::pTimerPreise1_6Timer},
        {&pTimerAusmass, "pTimerAusmass", 290, &TpMainfrm::pTimerAusmassTimer},
        {&pTimerPosTabSicherung, "pTimerPosTabSicherung", 300000, &TpMainfrm::pTimerPosTabSicherungTimer},
        {&pTimerClose, "pTimerClose", 500, &TpMainfrm::pTimerCloseTimer}};
    for (const auto& [slot, name, interval, handler] : timers) {
        QTimer* t = new QTimer(this);
        t->setObjectName(name);
        t->setInterval(interval);
        auto h = handler;
        connect(t, &QTimer::timeout, this, [this, t, h] { (this->*h)(t); });
        *slot = t;
    }
}

// ---------------------------------------------------------------------------------------------
// Tenant activation

void TpMainfrm::ActivateTenant() {
    db::closeIdleConnections();  // nothing of the tenant before stays open
    JoxPfade paths;
    JoxFiles files;
    const std::string appData = paths.AppDataPath(true);
    const std::string activeFile = appData + "\\AktMandant.jox";
    // Copied in only when it is missing; a file already there is left as it is.
    if (!files.Exists(activeFile))
        files.CopyFile(paths.ProgramPath() + "\\Mandant\\AktMandant.jox", activeFile, true);

    IniMandant tenants;
    // Worked on as a copy and assigned back in one go, so Tenant() never holds a half-filled
    // state.
    ActiveTenant t = Tenant();
    t.aMandant = tenants.ActiveTenant();
    // No tenant named anywhere: there is no data folder to work in.
    const std::string dataPath = t.aMandant.empty() ? std::string() : tenants.TenantDataPath(t.aMandant);

    if (!t.aMandant.empty() && tenants.ReadBool(t.aMandant, "pCloud")) {
        t.aMandantOrdner = tenants.TenantFolderName(t.aMandant);
        t.CloudDbFolder = "c:\\pOrvelSynch\\SQL_DB\\" + t.aMandantOrdner;
        std::error_code ec;
        std::string folder = "p:\\pOrvelSynch";
        // create_directory makes one level only, so each level is created in turn. User "AP1" and
        // folder "Muster" end at p:\pOrvelSynch\AP1\Muster. The error code keeps an unreachable
        // drive from throwing, and the activation goes on.
        std::filesystem::create_directory(os::toHostPath(folder), ec);
        folder += "\\" + tenants.ReadString(t.aMandant, "UserAPName");
        std::filesystem::create_directory(os::toHostPath(folder), ec);
        folder += "\\" + t.aMandantOrdner;
        std::filesystem::create_directory(os::toHostPath(folder), ec);
        t.CloudExchangeFolder = folder;
        t.CloudModus = true;
    } else {
        // Only the switch changes here; the folder fields keep what they held, so CloudModus tells
        // whether they apply.
        t.CloudModus = false;
    }
    Tenant() = t;

    // Covers both cases: no tenant is named, or no path was found for the one that is.
    if (dataPath.empty()) {
        // The choice is used at the next start; nothing is laid down for the tenant of now.
        ShowTenantChoice();
        TerminateRudud();
        // Set before close(), so that closeEvent accepts without calling FormCloseQuery.
        ended_ = true;
        close();
        return;
    }

    pAdvSLMandant1->setText(Q(Text("T_2054") + ": " + Tenant().aMandant));
    pAdvSLMandant1->show();

    Voreinst2Defaults::LayDownMissingGroups();
    voreinst2::SweepSharedAddressFolder();

    JoxAppData settings;
    Hauptlayout().aKleinschrift = settings.ReadInteger("Rudud", "Kleinschrift", 0);
    IniTexte::SetLowerCaseSwitch(Hauptlayout().aKleinschrift);
    JoxLogfile::WriteLog("RUDUD Kleinschrift", std::to_string(Hauptlayout().aKleinschrift), "");
    Hauptlayout().aMwstMehrere = settings.ReadFloat("MWSTMehrere", "aktiv") != 0.0f;
    // A screen 768 pixels high gives 0, one of 1080 gives 4.
    Hauptlayout().aKondiZusatzZeilen = ScreenSize().height() > 800 ? 4 : 0;

    Hauptlayout().aSpaltenTxtFarbe = settings.ReadString("Positionen", "SpaltenTxtFarbe", "15658734");
    Hauptlayout().aZTotalFarbe = settings.ReadString("Positionen", "ZTotalFarbe", "16508897");
    Hauptlayout().aTotalFarbe = settings.ReadString("Positionen", "TotalFarbe", "16508897");
    Hauptlayout().aSeitenumbruchFarbe = settings.ReadString("Positionen", "SeitenumbruchFarbe", "12774354");
    Hauptlayout().aMarkZeileFarbe = settings.ReadString("Positionen", "MarkZeileFarbe", "-16777192");

    // 0 stands in when the stored number cannot be converted. The window's present width goes into
    // the calculation too.
    Hauptlayout().aBreiteTab = mainwindow_logic::TextColumnWidth(
        os::toInteger<int>(settings.ReadFloat("Positionen", "BreiteTab")).value_or(0), width());

    const std::pair<const char*, int> widths[] = {{"Meh", 16}, {"Menge", 20}, {"Preis", 18}, {"Total", 21}};
    // Zero counts as not set: "Meh" at 0 becomes 16, while a stored 25 stays.
    for (const auto& [key, value] : widths)
        if (settings.ReadFloat("Positionen", key) == 0.0f) settings.WriteInteger("Positionen", key, true, value);

    // The number picture of quantities follows the tenant's decimals setting.
    Hauptlayout().aZahlenFormat = LLWerte().ZahlenFormat();
    Hauptlayout().aTitelMarke = Text("T_34");
    Hauptlayout().aOrientNr = settings.ReadBool("Allgemein", "OrientNr", false);
}

// ---------------------------------------------------------------------------------------------
// Creation sequence

void TpMainfrm::FormCreate(QObject*) {
    // The body runs once at most, and not at all after the constructor gave up. From created_ on,
    // resizeEvent also passes its events to FormResize.
    if (ended_ || created_) return;
    created_ = true;
    JoxAppData settings;
    JoxPfade paths;
    JoxFiles files;

    Dokument().aKBezOrdner.clear();
    Dokument().aBezOrdner.clear();
    Dokument().aKBezDoku.clear();
    Dokument().aBezDoku.clear();
    Dokument().aAliasOrdner.clear();
    Dokument().aAliasDoku.clear();

    std::string lang = settings.ReadString("Orvel Rudud", "Sprache", "");
    // The cast is needed because std::toupper is undefined for negative values, which umlauts have
    // where char is signed.
    for (char& c : lang) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // An empty setting counts as German and is stored as "de". A text that is none of the three
    // languages ticks no entry and is left as it stands.
    if (lang == "DE" || lang.empty()) {
        pMMenuSpracheDE->setChecked(true);
        settings.WriteString("Orvel Rudud", "Sprache", true, "de");
    } else if (lang == "FR") {
        pMMenuSpracheFR->setChecked(true);
    } else if (lang == "IT") {
        pMMenuSpracheIT->setChecked(true);
    }
    // Read afresh instead of taken from lang, which is in upper case and may still be empty
    // although "de" has just been stored.
    DruckEngineSprache(settings.ReadString("Orvel Rudud", "Sprache", ""));

    settings.WriteInteger("Rudud", "OpenDay", true, JoxDatum::TodayDayOfWeek());

    CheckRegionalSettings();
    // With a hook installed EndProgram returns, so the flag has to be checked here.
    if (ended_) return;

    const std::string dataPath = paths.DataPath();
    const std::string projectDb = dataPath + "\\Stammdaten\\Projekt.3db";
    // ActivateTenant only made sure that a data path is named; here the project database in it
    // must exist too. If it does not, the user is offered the tenant choice and the program ends,
    // so that nothing below works on a missing folder.
    if (!files.Exists(projectDb)) {
        JoxLogfile::WriteLog("Main: Datei not exist: ", projectDb, "");
        ShowNotice(3, Text("T_2752") + "\n\n" + dataPath + "\n");
        ShowTenantChoice();
        TerminateRudud();
        ended_ = true;
        EndProgram(0);
        return;
    }

    std::string cloud = settings.ReadString("Allgemein", "CloudSW", "");
    for (char& c : cloud) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Only this one program is ended, in whatever case the setting spells it; another name there
    // has no effect.
    if (cloud == "DROPBOX.EXE") JoxProcess::TerminateProcessByName(cloud);

    pToolBar1->show();

    if (settings.ReadBool("Rudud", "BackUpMaker", false)) {
        const std::string command = mainwindow_logic::QuotedCommand(
            os::Registry().readString("Software\\ASCOMP\\BackUp Maker", "HandleMsg", ""));
        if (!command.empty()) {
            // The command comes in quotes, and substr takes off the first and the last character:
            // "abc.exe" with its quotes has 9 characters, of which 7 remain. The result of Execute
            // is not used, so a program that does not start holds nothing up.
            ProgramStarter backupMaker{command.substr(1, command.size() - 2), {"/start", "/invisible"}, "", false, false};
            backupMaker.Execute();
        }
    }

    const bool testSwitch = JoxRegistry::ReadBool("JoX", "testen");
    // Both come back with a document: ShowProjectBar shows pTBFormular, and ShowWorkReportPrint
    // shows pTBDruckenRegie.
    pTBFormular->hide();
    pTBDruckenRegie->hide();
    // NetworkDateShown later takes its answer from this button's state.
    pTBnep1->setVisible(testSwitch);

    SetupToolbarHints();
    pPCDokument->hide();
    pPProjekt->hide();
    SetupToolbarCaptions();

    SetLiveSpelling(settings.ReadBool("Voreinst", "LiveSpellVorNach", false));
    Hauptlayout().aTitErgAnzZeilen = Text("T_3079");
    JoxLogfile::WriteLog("FormMainCreate: ", "Lasche Adressen", "");
    SetupMainMenu();

    // Window-size menu by the screen.
    const QSize screen = ScreenSize();
    const auto menu = mainwindow_logic::WindowSizeMenu(screen.width(), screen.height(),
                                                       settings.ReadInteger("Auflösung", "gesetzt", 0));
    // The order must match the entries that WindowSizeMenu returns, since both are walked with the
    // same index.
    QAction* const sizes[] = {pN1024x768, pN1280x720, pN1280x1024, pN1680x1050, pN1920x1080, pN2660x1600, pN3840x2160};
    for (int i = 0; i < 7; ++i) {
        // Three states: Keep leaves the entry as it was created, the others switch it on or off.
        // menu.ticked counts from 1, so 3 ticks sizes[2], which is pN1280x1024.
        if (menu.enabled[i] != mainwindow_logic::Keep) sizes[i]->setEnabled(menu.enabled[i] == mainwindow_logic::On);
        if (menu.ticked == i + 1) sizes[i]->setChecked(true);
    }

    // Kept in Hauptlayout() because the text fields that use them belong to the tabs;
    // SetupDocumentTabControls applies them.
    Hauptlayout().PosiSchriftart = settings.ReadString("Posi Font", "Schriftart", "");
    Hauptlayout().PosiGrad = settings.ReadInteger("Posi Font", "Grad", 0);
    ::Dokument().AusmassGeaendert = false;
    JoxLogfile::ShowVideoTopic("RUDUD01");

    // A missing switch is written as true, so the timer starts unless false has been stored.
    if (!settings.ValueExists("Rudud", "VollSichTaeglich")) settings.WriteBool("Rudud", "VollSichTaeglich", true, true);
    if (settings.ReadBool("Rudud", "VollSichTaeglich", false)) pTimerSicherung->start();
}

// Puts colours, texts, fonts and visibility on the newly built tabs. It relies on ActivateTenant
// having filled the row colour and the column width in Hauptlayout(), and it touches controls of
// several pages, so all pages must exist before it runs.
void TpMainfrm::SetupDocumentTabControls() {
    pTSPositionen->pAdvSGPosiB->setActiveRowColor(ColorFromText(Hauptlayout().aMarkZeileFarbe));
    pTSPositionen->pAdvSGPosiB->setSelectionRectangleColor(ColorFromText("8421504"));  // mid grey
    pTSPositionen->pAdvSGPosiB->setColWidth(4, Hauptlayout().aBreiteTab);

    JoxAppData settings;
    if (settings.ReadBool("Allgemein", "KdMehrsprachig", false))
        for (QWidget* c : {static_cast<QWidget*>(pTSAdressen->pCBDDe), static_cast<QWidget*>(pTSAdressen->pCBDFr), static_cast<QWidget*>(pTSAdressen->pCBDIt),
                           static_cast<QWidget*>(pTSAdressen->pCBGDe), static_cast<QWidget*>(pTSAdressen->pCBGFr), static_cast<QWidget*>(pTSAdressen->pCBGIt),
                           static_cast<QWidget*>(pTSAdressen->pCBZDe), static_cast<QWidget*>(pTSAdressen->pCBZFr), static_cast<QWidget*>(pTSAdressen->pCBZIt)})
            c->show();

    SetupHeaderCaptions();

    const float memoWidth = settings.ReadFloat("Voreinst", "Memobreite");
    // Only a width above 0 replaces the design's size; the height is then taken from the settings
    // with it, and both become fixed.
    if (memoWidth > 0.0f) {
        pTSBasisdaten->pMBasisdaten->setFixedWidth(os::toInteger<int>(memoWidth).value_or(0));
        pTSBasisdaten->pMBasisdaten->setFixedHeight(os::toInteger<int>(settings.ReadFloat("Voreinst", "Memohoehe")).value_or(0));
    }

    // Starts from the control's own font and changes only what the settings name, so a missing
    // face or a size of 0 keeps the design's.
    QFont titleFont = pTSBasisdaten->pLMDRETiterg->font();
    const std::string titleFace = settings.ReadString("Titelerg Font", "Schriftart", "");
    if (!titleFace.empty()) titleFont.setFamily(Q(titleFace));
    if (const int size = settings.ReadInteger("Titelerg Font", "Grad", 0); size > 0) titleFont.setPointSize(size);
    if (settings.ReadBool("Titelerg Font", "Schriftgrad Fett", false)) titleFont.setBold(true);
    if (settings.ReadBool("Titelerg Font", "Schriftgrad Kursiv", false)) titleFont.setItalic(true);
    // Unlike bold and italic, underline is read as a number, and only 1 counts.
    if (settings.ReadInteger("Titelerg Font", "Schriftgrad Unterstrichen", 0) == 1) titleFont.setUnderline(true);
    pTSBasisdaten->pLMDRETiterg->setFont(titleFont);

    SetupHeaderHints();
    SetupAddressTabCaption();
    pTSAdressen->pBBZUGFeRD->setVisible(settings.ReadBool("ZUGFeRD", "aktiv", false));
    SetupAddressRoleLists();
    SetupAddressRoles();
    SetupSenderLabels();
    pTSBasisdaten->pCBDausdrucken->setChecked(true);
    pTSBasisdaten->pRBDzustellen->setChecked(true);
    SetupOtherAddressPanels();
    SetupAddressHints();
    SetupRoleHints();

    SetupDocumentTabs();
    SetupDirectoryButton();
    // The tabs' commands are bound with the window's, by the creation sequence.
    if (commandsBound_) BindTabCommands();

    const QSize screen = ScreenSize();
    // The four text editors share the font of the positions. A size of 0 or an empty face leaves
    // that part of the editor's font alone.
    for (widgets::RichEdit* e : {pTSVortxt->pLMDREVortxt, pTSRapport->pLMDRERaptxt, pTSSchlusstxt->pLMDRESchlusstxt, pTSDeckblatt->pLMDREDecktxt}) {
        QFont f = e->font();
        if (Hauptlayout().PosiGrad > 0) f.setPointSize(Hauptlayout().PosiGrad);
        if (!Hauptlayout().PosiSchriftart.empty()) f.setFamily(Q(Hauptlayout().PosiSchriftart));
        e->setFont(f);
    }

    // 96 dpi is a text scaling of 100 percent. On a screen exactly 1024 pixels wide with a larger
    // scaling these controls get fixed tops; their left edges stay.
    if (screen.width() == 1024 && logicalDpiX() > 96) {
        const std::pair<QWidget*, int> tops[] = {{pTSDeckblatt->pSBNachtxt1, 14}, {pTSDeckblatt->pBBKopDeck, 34}, {pTSSchlusstxt->pSBSchlusstxt, 14},
                                                 {pTSSchlusstxt->pBBKopSchlusstxt, 34}, {pTSSchlusstxt->pCBaufneueSeite, 74},
                                                 {pTSBasisdaten->pBBTextbau, 14}, {pTSVortxt->pBBKopVortxt, 34}};
        for (const auto& [w, y] : tops) w->move(w->x(), y);
    }

    pTSPositionen->pLPosIntern->setVisible(JoxRegistry::ReadBool("JoX", "testen"));
}

void TpMainfrm::CheckRegionalSettings() {
    // Apply reports through the callback and returns true when the program has to end.
    const bool end = regional_check::Apply([this](const std::string& text) { ShowNotice(0, text); });
    if (!end) return;
    // Comes before EndProgram, which does not return unless a hook is installed.
    TerminateRudud();
    ended_ = true;
    EndProgram(0);
}

// ---------------------------------------------------------------------------------------------
// First activation

void TpMainfrm::FormActivate(QObject*) {
    // Counts the activations, and only the first goes on. It is raised before the work because
    // closing a message shown below activates the window again, which must not start the work a
    // second time.
    ++Tag;
    if (Tag > 1) return;
    JoxAppData settings;

    Dokument().aKatalogNr = settings.ReadString("Hauptkatalog", "Nr", "");
    SpellDialogLanguage = mainwindow_logic::SpellLanguageFor(os::regional().defaultLanguageId, SpellDialogLanguage);

    if (JoxUpdate().TenantUpdateEnabled(Tenant().aMandant)) RunAutoUpdate();

    // "TabAktiv" stands for the whole set: as long as it exists none of the seven values is
    // written, and stops the user has changed are kept.
    if (!settings.ValueExists("Positionen", "TabAktiv")) {
        const std::pair<const char*, int> stops[] = {{"TabAktiv", 1}, {"Tab1", 6},   {"Tab2", 144}, {"Tab3", 180},
                                                     {"Tab4", 210},   {"Tab5", 240}, {"Tab6", 270}};
        for (const auto& [key, value] : stops) settings.WriteInteger("Positionen", key, true, value);
    }

    // A scheduled backup that failed left its reason; it is told once, the schedule stays.
    if (const std::string failed = settings.ReadString("Rudud", "SarnetFehler", ""); !failed.empty()) {
        // Deleted before the message opens, so it is not told again even if the program ends while
        // the message is showing.
        settings.DeleteKey("Rudud", "SarnetFehler");
        ShowNotice(0, Text("T_9903") + "\n\n" + failed);
    }

    pTimerNachActivate->start();
    // The setting is in minutes: the default of 5 gives 5 * 60000 = 300000 ms, the same as the
    // interval from CreateTimers. The timer is not started here.
    pTimerPosTabSicherung->setInterval(settings.ReadInteger("Allgemein", "Debug3DBTimeDelta", 5) * 60000);
}

// ---------------------------------------------------------------------------------------------
// Events

bool TpMainfrm::event(QEvent* event) {
    // The base class goes first, so the paint has been handled by the time the tabs are queued.
    const bool handled = QMainWindow::event(event);
    // The first paint shows none of the tabs: they are built right after it, on a timer so that
    // the events already waiting go first.
    if (event->type() == QEvent::Paint && !tabsBuilt_ && !tabsQueued_) {
        // Keeps further paints from queueing a second build before the timer fires. ShowProjectBar
        // may still build sooner; the queued call then finds tabsBuilt_ set and returns.
        tabsQueued_ = true;
        // With the window as context object the call is dropped if the window is destroyed first.
        QTimer::singleShot(1, this, [this] { BuildDocumentTabs(); });
    }
    return handled;
}

void TpMainfrm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // ActivationChange comes when the window gains the focus and when it loses it; the second test
    // lets only the gain through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate(this);
}

void TpMainfrm::closeEvent(QCloseEvent* event) {
    bool canClose = true;
    // FormCloseQuery can refuse by setting canClose to false. Once ended_ is set nobody is asked
    // and the window closes.
    if (!ended_) FormCloseQuery(this, canClose);
    if (canClose)
        event->accept();
    else
        event->ignore();
}

void TpMainfrm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Resize events already arrive while the constructor restores the size; they are held back
    // until FormCreate has begun.
    if (created_) FormResize(this);
}

void TpMainfrm::pLMDOneInstance1Custom(QObject*) {
    ShowNotice(0, Text("T_1701"));
}

void TpMainfrm::ShowNotice(int picture, const std::string& text) {
    JoxMessage::Show(1, picture, text, x(), y(), width(), height(), Text("T_24"));
}

// --- what the document services see of the window --------------------------------------------------

void TpMainfrm::ShowProjectBar(bool shown) {
    // A project can be opened before the timer has built the tabs, so they are built now. Once
    // they exist the call returns at once, and hiding the bar builds nothing.
    if (shown) BuildDocumentTabs();
    pPProjekt->setVisible(shown);
    pTBFormular->setVisible(shown);
}
std::string TpMainfrm::ProjectCaption() const { return pLaKBezOrdner->text().toStdString(); }
void TpMainfrm::SetProjectCaption(const std::string& caption) { pLaKBezOrdner->setText(Q(caption)); }
void TpMainfrm::SetDocumentCaption(const std::string& caption) {
    // Looks for the label CreateControls put directly into the bar; if there is none, the call
    // does nothing.
    if (auto* l = pPProjekt->findChild<QLabel*>("pPProjektCaption", Qt::FindDirectChildrenOnly)) l->setText(Q(caption));
}
void TpMainfrm::ShowWorkReportPrint(bool shown) {
    pTBDruckenRegie->setVisible(shown);
    // The tag repeats the visible state as 1 or 0, so the two have to change together.
    maincommands::SetTag(pTBDruckenRegie, shown ? 1 : 0);
}
// isHidden looks at the button's own state. isVisible would also be false while the toolbar or the
// whole window is not shown.
bool TpMainfrm::NetworkDateShown() const { return !pTBnep1->isHidden(); }
void TpMainfrm::ShowVatRates(const std::string& oldCaption, const std::string& newCaption, bool newShown) {
    pMMenuVoreinstMwstSatzAlt->setText(Q(oldCaption));
    pMMenuVoreinstMwstSatzNeu->setText(Q(newCaption));
    // The entry and pPopMenuMWStNeu follow the same switch. The caption is set even when the entry
    // is hidden, so an old text cannot reappear with it.
    pMMenuVoreinstMwstSatzNeu->setVisible(newShown);
    pPopMenuMWStNeu->setVisible(newShown);
}
