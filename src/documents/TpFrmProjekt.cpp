/*
 * Shows the projects on the left and the chosen project's documents on the right, and starts the
 * commands on both. The selection lives outside the window, in the shared Dokument() record: row
 * changes write it, the lists and the status panels follow it, and the dialogs opened here pass
 * their choice through it. Refilling a list overwrites parts of that record, so commands save the
 * names, refill, put them back and find the row again by its alias. Opening a document hands over
 * to the main window, and a short timer then closes this one.
 */
#include "documents/TpFrmProjekt.h"
#include "documents/DocumentDialogs.h"
#include "documents/OpenDocument.h"

#include "datastore/TpSQLitefrm.h"
#include "documents/DokuInUse.h"
#include "documents/Dokumentfenster.h"
#include "documents/Dokuauflisten2.h"
#include "documents/Dokustatus.h"
#include "documents/TpFrmMassDel.h"
#include "documents/ProjektBrowser.h"
#include "documents/ScrollHint.h"
#include "documents/Services.h"
#include "documents/TpFrmProjektNeu.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxFiles.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPCloud.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxRegistry.h"
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"
#include "foundationui/DialogPlacement.h"
#include "foundationui/WebAddresses.h"
#include "documents/DocumentWindow.h"
#include "platform/os/Numbers.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"
#include "platform/widgets/FormSize.h"
#include "platform/widgets/StringGrid.h"

#include <QActionGroup>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QClipboard>
#include <QFileDialog>
#include <QMouseEvent>
#include <QCursor>
#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

// One state for the whole program, made at the first call. It outlives the window, so its flags
// keep their last values until the next FormCreate sets them.
ProjektBrowserStand& Browserstand() {
    static ProjektBrowserStand stand;
    return stand;
}
// The browser window made last. The destructor clears it only when it still points to the window
// that goes, so an older window cannot wipe out a newer one's entry.
TpFrmProjekt* pFrmProjekt = nullptr;


// Two radio buttons in a frame, with the chosen index remembered. A click by the user and a call
// of setItemIndex both run onClick, so setting the index in code has the effects of a click. A
// caller that does not want them holds the handler back, by the tag or by the browser's set-up
// flag.
class RadioGroup : public QGroupBox {
public:
    RadioGroup(const QString& name, QWidget* parent) : QGroupBox(parent) {
        setObjectName(name);
        auto* l = new QHBoxLayout(this);
        for (int i = 0; i < 2; ++i) {
            items[i] = new QRadioButton(this);
            l->addWidget(items[i]);
            // clicked comes from the user's click and not from setChecked(), so setItemIndex below
            // runs onClick once and not twice.
            connect(items[i], &QRadioButton::clicked, this, [this, i] {
                index_ = i;
                if (onClick) onClick();
            });
        }
    }
    int itemIndex() const { return index_; }
    void setItemIndex(int i) {
        index_ = i;
        // An index other than 0 or 1 is remembered but checks no button; ProjectLayout() and
        // DocumentLayout() count it as 0.
        if (i >= 0 && i < 2) items[i]->setChecked(true);
        if (onClick) onClick();
    }
    QRadioButton* items[2] = {nullptr, nullptr};
    std::function<void()> onClick;
    int tag = 0;

private:
    // Starts at 0 although neither button is checked before the first setItemIndex or click.
    int index_ = 0;
};

namespace {
std::string Txt(const char* key) { return IniTexte::Text(key, "", 99); }
QString QTxt(const char* key) { return QString::fromStdString(Txt(key)); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Turns a stored number into a style. The table must keep the order of the menu entries in
// CreateControls, because an entry's position is what gets stored: 3 gives AlphaNoCase. A number
// outside 0 to 7 gives Natural.
widgets::SortStyle ListStyle(int v) {
    using S = widgets::SortStyle;
    static const S k[] = {S::Natural,      S::Numeric,            S::AlphaCase,     S::AlphaNoCase,
                          S::AlphaNumeric, S::AlphaNumericNoCase, S::AnsiAlphaCase, S::AnsiAlphaNoCase};
    return (v >= 0 && v < 8) ? k[v] : S::Natural;
}

// The document list's column-1 style: its own for 10 to 17; any other value keeps the project list's.
widgets::SortStyle DocumentListStyle(int v) {
    // The document menu stores 10 plus the entry's position: 13 is entry 3, AlphaNoCase. The
    // default 0 lies below that range and so follows the project list.
    if (v >= 10 && v <= 17) return ListStyle(v - 10);
    return ListStyle(JoxAppData().ReadInteger("OrdnerSort", "reinNumerisch", 0));
}


// A tab of the main window by its name (nullptr without a window).
QWidget* Page(const char* name) {
    DocumentWindow* w = CurrentDocumentWindow();
    return w && w->DocumentPages() ? w->DocumentPages()->findChild<QWidget*>(QString::fromLatin1(name)) : nullptr;
}
// A control of a tab of a subsystem above this one, by name.
template <class T>
T* TabControl(const char* name) {
    DocumentWindow* w = CurrentDocumentWindow();
    return w ? w->Control<T>(name) : nullptr;
}
}  // namespace

TpFrmProjekt::TpFrmProjekt(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmProjekt");
    // The browser chooses the document to open: it belongs to none.
    FensterOhneDokument(this);
    pFrmProjekt = this;
    pFormSize1 = new widgets::FormSize(this, "pFrmProjekt");
    // The controls must exist before FormCreate, which writes their texts and fills both grids.
    CreateControls();
    FormCreate();
    // Set after both steps, so that the filter reaches every control they made. eventFilter needs
    // it to see Ctrl+X before an edit does and to see the mouse over the status bar.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    // Without tracking, move events come only while a button is held, and the tool tip of the
    // alias would not follow the pointer.
    pSBProjekt->setMouseTracking(true);
    for (QLabel* l : statusPanels) l->setMouseTracking(true);
}

TpFrmProjekt::~TpFrmProjekt() {
    if (pFrmProjekt == this) pFrmProjekt = nullptr;
}

void TpFrmProjekt::AktivDoku_speichern() { projektbrowser::AktivDoku_speichern(); }
void TpFrmProjekt::AktivOrdner_speichern() { projektbrowser::AktivOrdner_speichern(); }

// --- window ------------------------------------------------------------------------------------------

void TpFrmProjekt::CreateControls() {
    // Builds the controls, grids, timers and menus and connects them. Nearly all texts come
    // afterwards in FormCreate, which reaches the controls by their members and the pop-up's
    // entries by the object names given here.
    auto* root = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    root->addLayout(body, 1);

    auto searchButton = [this](const char* name) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setText(QString::fromUtf8("\u2315"));
        return b;
    };
    auto* left = new QVBoxLayout;
    auto* projectHead = new QHBoxLayout;
    pRGProjekt = new RadioGroup("pRGProjekt", this);
    projectHead->addWidget(pRGProjekt, 1);
    pSBOrdner = searchButton("pSBOrdner");
    projectHead->addWidget(pSBOrdner, 0, Qt::AlignBottom);
    left->addLayout(projectHead);
    pAdvSGOrdner = new widgets::StringGrid(this);
    pAdvSGOrdner->setObjectName("pAdvSGOrdner");
    left->addWidget(pAdvSGOrdner, 1);
    pCBversteckte = new QCheckBox(this);
    left->addWidget(pCBversteckte);
    auto* projButtons = new QGridLayout;
    auto mk = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        // A push button in a dialog is otherwise auto-default, and Enter could press it while a
        // list is in use.
        b->setAutoDefault(false);
        return b;
    };
    pBBNeu1 = mk("pBBNeu1");
    pBBAendern1 = mk("pBBAendern1");
    pBBLoeschen1 = mk("pBBLoeschen1");
    pBBSichern1 = mk("pBBSichern1");
    pBBEinlesen1 = mk("pBBEinlesen1");
    pBBRechKontrolle1 = mk("pBBRechKontrolle1");
    pBBKEuebersicht = mk("pBBKEuebersicht");
    pBBDokuUeber = mk("pBBDokuUeber");
    QPushButton* pb[] = {pBBNeu1,           pBBAendern1,     pBBLoeschen1, pBBSichern1,
                         pBBEinlesen1,      pBBDokuUeber,    pBBKEuebersicht, pBBRechKontrolle1};
    // Four buttons to a row: entry 5, pBBDokuUeber, lands in row 1, column 1. The place in the
    // array decides the place on the screen.
    for (int i = 0; i < 8; ++i) projButtons->addWidget(pb[i], i / 4, i % 4);
    left->addLayout(projButtons);
    pGBFilterKontrolle = new QGroupBox(this);
    auto* fk = new QHBoxLayout(pGBFilterKontrolle);
    pRBalleKontrolle = new QRadioButton(pGBFilterKontrolle);
    pRBaktKontrolle = new QRadioButton(pGBFilterKontrolle);
    fk->addWidget(pRBalleKontrolle);
    fk->addWidget(pRBaktKontrolle);
    left->addWidget(pGBFilterKontrolle);
    body->addLayout(left, 2);

    auto* right = new QVBoxLayout;
    auto* top = new QHBoxLayout;
    pRGDoku = new RadioGroup("pRGDoku", this);
    top->addWidget(pRGDoku);
    pGBFilter = new QGroupBox(this);
    auto* f = new QHBoxLayout(pGBFilter);
    pRBalle = new QRadioButton(pGBFilter);
    pRBaktuelles = new QRadioButton(pGBFilter);
    pRBletztes = new QRadioButton(pGBFilter);
    f->addWidget(pRBalle);
    f->addWidget(pRBaktuelles);
    f->addWidget(pRBletztes);
    top->addWidget(pGBFilter);
    pSBDoku = searchButton("pSBDoku");
    top->addWidget(pSBDoku, 0, Qt::AlignBottom);
    right->addLayout(top);
    pAdvSGDoku = new widgets::StringGrid(this);
    pAdvSGDoku->setObjectName("pAdvSGDoku");
    right->addWidget(pAdvSGDoku, 1);
    auto* info = new QHBoxLayout;
    pLDokTyp = new QLabel(this);
    pLmdDokStatus = new QLabel(this);
    info->addWidget(pLDokTyp);
    info->addWidget(pLmdDokStatus);
    info->addStretch(1);
    right->addLayout(info);
    auto* docButtons = new QGridLayout;
    pBDokuNeu = mk("pBDokuNeu");
    pBDokuRegieNeu = mk("pBDokuRegieNeu");
    pBDokuAendern = mk("pBDokuAendern");
    pBDokuLoeschen = mk("pBDokuLoeschen");
    pBDokuKopieren = mk("pBDokuKopieren");
    pBDokuSichern = mk("pBDokuSichern");
    pBDokuEinlesen = mk("pBDokuEinlesen");
    pBDokuSiaImport = mk("pBDokuSiaImport");
    pBDokuMassenDel = mk("pBDokuMassenDel");
    pBDokuVerlagern = mk("pBDokuVerlagern");
    QPushButton* db[] = {pBDokuNeu,      pBDokuRegieNeu, pBDokuAendern,   pBDokuLoeschen,  pBDokuKopieren,
                         pBDokuSichern, pBDokuEinlesen, pBDokuSiaImport, pBDokuMassenDel, pBDokuVerlagern};
    for (int i = 0; i < 10; ++i) docButtons->addWidget(db[i], i / 5, i % 5);
    pBBApp1 = mk("pBBApp1");
    docButtons->addWidget(pBBApp1, 2, 0, 1, 2);  // its caption is the longest of the row
    right->addLayout(docButtons);
    body->addLayout(right, 3);

    auto* bottom = new QHBoxLayout;
    pProgDoku = new QProgressBar(this);
    pProgDoku->setRange(0, 100);
    pProgDoku->setValue(0);
    bottom->addWidget(pProgDoku, 1);
    pBBzurueck = mk("pBBzurueck");
    pBBBearbeitenD1 = mk("pBBBearbeitenD1");
    bottom->addWidget(pBBzurueck);
    bottom->addWidget(pBBBearbeitenD1);
    root->addLayout(bottom);
    pSBProjekt = new QStatusBar(this);
    // The panels hold, from left to right, the project's alias, the project, the document and the
    // document's alias. FitPanels works from the same four widths, so both lists must change
    // together.
    const int widths[] = {120, 480, 300, 105};
    for (int w : widths) {
        auto* l = new QLabel(pSBProjekt);
        l->setFixedWidth(w);
        pSBProjekt->addWidget(l, statusPanels.size() == 1 ? 1 : 0);  // the project's panel takes what room there is
        statusPanels.push_back(l);
    }
    // The document alias stands right, with its ten blanks keeping it off the edge.
    statusPanels[3]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    root->addWidget(pSBProjekt);

    // The progress panel lies over the document grid while a document is prepared.
    pAdvSmPanel = new QFrame(this);
    pAdvSmPanel->setObjectName("pAdvSmPanel");
    pAdvSmPanel->setFrameShape(QFrame::Panel);
    pAdvSmPanel->setFrameShadow(QFrame::Raised);
    pAdvSmPanel->setAutoFillBackground(true);
    {
        auto* v = new QVBoxLayout(pAdvSmPanel);
        pAdvSmPanelCaption = new QLabel(pAdvSmPanel);
        QFont f = pAdvSmPanelCaption->font();
        f.setBold(true);
        pAdvSmPanelCaption->setFont(f);
        pAdvSmPanelText = new QLabel(pAdvSmPanel);
        pAdvSmPanelBar = new QProgressBar(pAdvSmPanel);
        pAdvSmPanelBar->setRange(0, 100);
        v->addWidget(pAdvSmPanelCaption);
        v->addWidget(pAdvSmPanelText);
        v->addWidget(pAdvSmPanelBar);
    }
    // No layout manages this panel, so it keeps the size set here and stays where
    // Fortschritt_Panel moves it.
    pAdvSmPanel->resize(360, 110);
    pAdvSmPanel->hide();

    // Each change of the search text starts this timer anew, so the list scrolls once, 100 ms
    // after the last change, and not for every letter.
    pTimer2 = new QTimer(this);
    pTimer2->setSingleShot(true);
    pTimer2->setInterval(100);
    connect(pTimer2, &QTimer::timeout, this, [this] { pTimer2Timer(); });

    // Started when a document has been opened; the dialog then closes with accept() half a second
    // later.
    pTimerClose = new QTimer(this);
    pTimerClose->setSingleShot(true);
    pTimerClose->setInterval(500);
    connect(pTimerClose, &QTimer::timeout, this, [this] { accept(); });

    // Turns the bar's drawing on again after Fortschritt_Balken has put off a value, so that the
    // value appears even when no other follows.
    balkenNachzeichnen = new QTimer(this);
    balkenNachzeichnen->setSingleShot(true);
    balkenNachzeichnen->setInterval(kBalkenMs);
    connect(balkenNachzeichnen, &QTimer::timeout, this, [this] { pProgDoku->setUpdatesEnabled(true); });

    // Grids: whole-row selection, header row 0, fixed column 0.
    auto setupGrid = [](widgets::StringGrid* g, int cols) {
        g->setColCount(cols);
        g->setRowCount(2);
        g->setFixedRows(1);
        g->setFixedCols(1);
        g->setDefaultRowHeight(18);
        widgets::GridOptions o = g->options();
        o.rowSelect = true;
        o.colSizing = true;
        o.sortOnHeaderClick = true;
        g->setOptions(o);
        g->setSearchFooterVisible(true);
    };
    // Some columns serve as a store for the row and get hidden: column 3 of the project grid holds
    // the alias, columns 5, 6 and 7 of the document grid hold the status, the alias and the type.
    // Column 0 of the document grid carries the mark "r" of a time-and-material document. The rest
    // of the code reads these cells by number.
    setupGrid(pAdvSGOrdner, 4);
    setupGrid(pAdvSGDoku, 8);
    pAdvSGOrdner->setColWidth(0, 18);
    pAdvSGOrdner->setColWidth(1, 87);
    pAdvSGOrdner->setColWidth(2, 261);
    pAdvSGOrdner->setColWidth(3, 80);
    const int dw[] = {18, 90, 420, 110, 115, 80, 80, 80};
    for (int c = 0; c < 8; ++c) pAdvSGDoku->setColWidth(c, dw[c]);
    // A header click asks here for its style. Columns 3 and 4 keep their date and money styles in
    // both layouts; the others depend on whether the designation or the short name stands first.
    pAdvSGDoku->onGetSortStyle = [this](int col, widgets::SortStyle& style) {
        if (col == 3) style = widgets::SortStyle::Date;
        else if (col == 4) style = widgets::SortStyle::Financial;
        else if (DocumentLayout() == 1) style = widgets::SortStyle::AlphaNoCase;
        else style = DocumentListStyle(JoxAppData().ReadInteger("DokuSort", "reinNumerisch", 0));
    };
    pAdvSGOrdner->onGetSortStyle = [this](int, widgets::SortStyle& style) {
        style = ProjectLayout() == 1 ? widgets::SortStyle::AlphaNoCase
                                     : ListStyle(JoxAppData().ReadInteger("OrdnerSort", "reinNumerisch", 0));
    };
    pAdvSGDoku->onGetAlignment = [](int col, int row, Qt::Alignment& a) {
        if (row > 0 && (col == 3 || col == 4)) a = Qt::AlignRight | Qt::AlignVCenter;
    };

    pAdvSGOrdner->onRowChanging = [this](int, int newRow, bool&) { pAdvSGOrdnerRowChanging(newRow); };
    pAdvSGDoku->onRowChanging = [this](int, int newRow, bool&) { pAdvSGDokuRowChanging(newRow); };
    pAdvSGDoku->onDblClickCell = [this](int, int row) {
        // Row 0 holds the titles; a double click there must not open a document.
        if (row >= 1) pBBBearbeitenD1Click();
    };
    pAdvSGDoku->onKeyDown = [this](int& key, Qt::KeyboardModifiers) { pAdvSGDokuKeyDown(key); };
    pAdvSGOrdner->onKeyDown = [this](int& key, Qt::KeyboardModifiers) { pAdvSGOrdnerKeyDown(key); };
    pAdvSGOrdner->onKeyUp = [this](int, Qt::KeyboardModifiers) { pAdvSGOrdner->viewport()->update(); };
    if (QLineEdit* search = pAdvSGOrdner->searchFooter())
        connect(search, &QLineEdit::textChanged, this, [this] { pTimer2->start(); });
    for (auto [button, grid] : {std::pair{pSBOrdner, pAdvSGOrdner}, std::pair{pSBDoku, pAdvSGDoku}})
        connect(button, &QToolButton::clicked, this, [grid = grid] {
            grid->setSearchFooterVisible(true);
            grid->searchFooter()->setFocus();
        });
    dokeditor::InstallScrollHint(pAdvSGOrdner);
    dokeditor::InstallScrollHint(pAdvSGDoku);
    documentdialogs::ShowCutTexts(pAdvSGOrdner);
    documentdialogs::ShowCutTexts(pAdvSGDoku);

    // Connected before FormCreate runs, so its setItemIndex calls already reach these handlers;
    // the tag and ProjektAufbau hold them back.
    pRGProjekt->onClick = [this] { pRGProjektClick(); };
    pRGDoku->onClick = [this] { pRGDokuClick(); };
    connect(pRBalle, &QRadioButton::clicked, this, [this] { pRBalleClick(); });
    connect(pRBaktuelles, &QRadioButton::clicked, this, [this] { pRBaktuellesClick(); });
    connect(pRBletztes, &QRadioButton::clicked, this, [this] { pRBletztesClick(); });
    connect(pCBversteckte, &QCheckBox::clicked, this, [this] { pCBversteckteClick(); });

    auto on = [this](QPushButton* b, void (TpFrmProjekt::*m)()) { connect(b, &QPushButton::clicked, this, m); };
    on(pBBNeu1, &TpFrmProjekt::pBBNeu1Click);
    on(pBBAendern1, &TpFrmProjekt::pBBAendern1Click);
    on(pBBLoeschen1, &TpFrmProjekt::pBBLoeschen1Click);
    on(pBBSichern1, &TpFrmProjekt::pBBSichern1Click);
    on(pBBEinlesen1, &TpFrmProjekt::pBBEinlesen1Click);
    on(pBBDokuUeber, &TpFrmProjekt::pBBDokuUeberClick);
    on(pBBKEuebersicht, &TpFrmProjekt::pBBKEuebersichtClick);
    on(pBBRechKontrolle1, &TpFrmProjekt::pBBRechKontrolle1Click);
    on(pBDokuNeu, &TpFrmProjekt::pBDokuNeuClick);
    on(pBDokuRegieNeu, &TpFrmProjekt::pBDokuRegieNeuClick);
    on(pBDokuAendern, &TpFrmProjekt::ChangeDocument);
    on(pBDokuLoeschen, &TpFrmProjekt::DeleteDocument);
    on(pBDokuKopieren, &TpFrmProjekt::CopyDocument);
    on(pBDokuSichern, &TpFrmProjekt::BackupDocuments);
    on(pBDokuEinlesen, &TpFrmProjekt::ReadInDocuments);
    on(pBDokuSiaImport, &TpFrmProjekt::SiaImportIntoDocument);
    on(pBBApp1, &TpFrmProjekt::App_Import);
    on(pBDokuMassenDel, &TpFrmProjekt::MassDelete);
    on(pBDokuVerlagern, &TpFrmProjekt::pBDokuVerlagernClick);

    // Menus: the sort styles of both lists, the column widths and the last-document switch.
    auto* bar = new QMenuBar(this);
    root->setMenuBar(bar);
    pMMEinstellungen1 = bar->addMenu(QString());
    pMMEinstellungen1->setObjectName("pMMEinstellungen1");
    pDoku2 = bar->addMenu(QString());
    pDoku2->setObjectName("pDoku2");
    pMMSpaltenbreite = bar->addMenu(QString());
    pMMSpaltenbreite->setObjectName("pMMSpaltenbreite");
    const char* const styles[] = {"Natural", "Numeric", "AlphaCase", "AlphaNoCase", "AlphaNumeric",
                                  "AlphaNumericNoCase", "AnsiAlphaCase", "AnsiAlphaNoCase"};
    auto* projectGroup = new QActionGroup(this);
    auto* documentGroup = new QActionGroup(this);
    // Entry i stores i for the projects and 10 + i for the documents, so that a document value
    // below 10 can mean "as the project list". The document entries' object names get a 1 at the
    // end to keep the two sets apart: pNatural and pNatural1.
    for (int i = 0; i < 8; ++i) {
        QAction* p = pMMEinstellungen1->addAction(styles[i]);
        p->setObjectName(QString("p%1").arg(styles[i]));
        p->setCheckable(true);
        projectGroup->addAction(p);
        projectSortItems.push_back(p);
        connect(p, &QAction::triggered, this, [this, i] { SetProjectSortValue(i); });
        QAction* d = pDoku2->addAction(styles[i]);
        d->setObjectName(QString("p%1").arg(styles[i]) + "1");
        d->setCheckable(true);
        documentGroup->addAction(d);
        documentSortItems.push_back(d);
        connect(d, &QAction::triggered, this, [this, i] { SetDocumentSortValue(10 + i); });
    }
    pDokuDatum = pDoku2->addAction(QTxt("T_98111"));
    pDokuDatum->setObjectName("pDokuDatum");
    pDokuDatum->setCheckable(true);
    documentGroup->addAction(pDokuDatum);
    // 41 is the ascending date and 42 the descending one. From 40 on the list is not sorted by
    // column 1 but keeps the order in which ReadDocuments returns the rows.
    connect(pDokuDatum, &QAction::triggered, this, [this] { SetDocumentSortValue(41); });
    pDoku2->addSeparator();
    pLastDoku = pDoku2->addAction(QString());
    pLastDoku->setObjectName("pLastDoku");
    pLastDoku->setCheckable(true);
    connect(pLastDoku, &QAction::triggered, this, [this] { pLastDokuClick(); });
    pMMSpStandard = pMMSpaltenbreite->addAction(QString());
    pMMSpStandard->setObjectName("pMMSpStandard");
    connect(pMMSpStandard, &QAction::triggered, this, [this] { pMMSpStandardClick(); });
    connect(pMMEinstellungen1, &QMenu::aboutToShow, this, [] { JoxLogfile::ShowVideoTopic("DOKU14"); });
    connect(pDoku2, &QMenu::aboutToShow, this, [] { JoxLogfile::ShowVideoTopic("DOKU16"); });
    connect(pMMSpaltenbreite, &QMenu::aboutToShow, this, [] { JoxLogfile::ShowVideoTopic("DOKU15"); });
    // Entering the year filter: the focus comes into its box from outside it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // A step from one radio button to the next has both ends inside the box and does not count
        // as entering it.
        const auto inFilter = [this](QWidget* w) { return w && (w == pGBFilter || pGBFilter->isAncestorOf(w)); };
        if (inFilter(now) && !inFilter(old)) JoxLogfile::ShowVideoTopic("DOKU13");
    });

    // The project grid's pop-up: hide and show the project, Explorer.
    pLMDPopupMenu1 = new QMenu(this);
    pLMDPopupMenu1->setObjectName("pLMDPopupMenu1");
    QMenu* filter = pLMDPopupMenu1->addMenu(QString());
    filter->setObjectName("pPopMenuFilter");
    QAction* hide = filter->addAction(QString());
    hide->setObjectName("pPopMenuVerstecken");
    QAction* show = filter->addAction(QString());
    show->setObjectName("PPopMenuNichtVerstecken");
    pLMDPopupMenu1->addSeparator();
    QAction* explorer = pLMDPopupMenu1->addAction(QString());
    explorer->setObjectName("pMenuOpenExplorer");
    connect(hide, &QAction::triggered, this, [this] { Ordner_verstecken(1); });
    connect(show, &QAction::triggered, this, [this] { Ordner_verstecken(0); });
    connect(explorer, &QAction::triggered, this, [this] { OpenProjectExplorer(); });
    pAdvSGOrdner->onRightClickCell = [this](int, int) {
        pLMDPopupMenu1->popup(QCursor::pos() + QPoint(50, 50));
    };
    pAdvSGDoku->onRightClickCell = [this](int, int) { OpenDocumentExplorer(); };
    // Header clicks of the document grid: before the grid sorts, then after it.
    pAdvSGDoku->onFixedCellClick = [this](int col, int row) {
        if (row == 0) pAdvSGDokuCanSort(col);
    };
    connect(pAdvSGDoku->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int col) { pAdvSGDokuClickSort(col); });
    // A sorted column's arrow needs room beside its title (the grid sorted before this runs).
    connect(pAdvSGOrdner->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this] { WidenToTitles(pAdvSGOrdner, 1, 2); });
    on(pBBBearbeitenD1, &TpFrmProjekt::pBBBearbeitenD1Click);
    on(pBBzurueck, &TpFrmProjekt::pBBzurueckClick);
    resize(1021, 688);
    setMinimumSize(1021, 688);
}

// Sets the texts, restores the stored filters and the last selection, and fills both lists. The
// order counts: FillDocumentList takes the years from the radio buttons and the project from
// Dokument(), so both must be set before it runs.
void TpFrmProjekt::FormCreate() {
    // While this flag is set, the handlers of the two radio groups do not fill or store anything.
    // pRGDokuClick takes it back at its first call.
    Browserstand().ProjektAufbau = true;
    setWindowTitle(QTxt("T_703"));
    // 1 stands for leaving without an opened document, and Leaving() then hides the document area.
    // pBBBearbeitenD1Click sets 0 once a document is open.
    Browserstand().ProjektZurueck = 1;
    const struct {
        QWidget* w;
        const char* caption;
        const char* hint;
    } texts[] = {
        {pBBNeu1, "T_76", "H_162"},         {pBBAendern1, "T_FIN05", "H_163"},      {pBBLoeschen1, "T_79", "H_164"},
        {pBBSichern1, "T_84", "H_166"},     {pBBEinlesen1, "T_85", "H_167"},     {pBBRechKontrolle1, "T_631", "H_168"},
        {pBBKEuebersicht, "T_951", "H_251"}, {pBBDokuUeber, "T_1262", "H_169"},  {pBBzurueck, "T_7", nullptr},
        {pBBBearbeitenD1, "T_78", "H_174"}, {pBDokuNeu, "T_76", "H_175"},        {pBDokuRegieNeu, "T_1266", "H_176"},
        {pBDokuAendern, "T_FIN05", "H_177"},   {pBDokuLoeschen, "T_79", "H_178"},   {pBDokuKopieren, "T_80", "H_179"},
        {pBDokuSichern, "T_84", "H_180"},   {pBDokuEinlesen, "T_85", "H_181"},   {pBDokuSiaImport, "T_1219", "H_182"},
        {pBBApp1, "T_2978", "H_204"},
        {pBDokuMassenDel, "T_1104", "H_183"}, {pCBversteckte, "T_3075", "H_248"}, {pRBalle, "T_627", nullptr},
        {pRBalleKontrolle, "T_627", "H_205"}, {pRBaktKontrolle, "T_1000", "H_206"},
    };
    for (const auto& t : texts) {
        if (auto* b = qobject_cast<QAbstractButton*>(t.w)) b->setText(QTxt(t.caption));
        if (t.hint) t.w->setToolTip(QTxt(t.hint));
    }
    pSBOrdner->setToolTip(QTxt("H_170"));
    pSBDoku->setToolTip(QTxt("H_185"));
    for (widgets::StringGrid* g : {pAdvSGOrdner, pAdvSGDoku}) {
        g->searchFooterNext()->setText(QTxt("T_98113"));
        g->searchFooterPrevious()->setText(QTxt("T_98118"));
        g->searchFooterNext()->setToolTip(QTxt("H_171"));
        g->searchFooterPrevious()->setToolTip(QTxt("H_172"));
        g->searchFooterClose()->setToolTip(QTxt("H_173"));
    }
    pGBFilter->setTitle(QTxt("T_525"));
    pGBFilterKontrolle->setTitle(QTxt("T_525"));
    pRGProjekt->items[0]->setText(QTxt("T_306"));
    pRGProjekt->items[1]->setText(QTxt("T_10"));
    pRGDoku->items[0]->setText(QTxt("T_259"));
    pRGDoku->items[1]->setText(QTxt("T_306"));
    pBDokuVerlagern->setText(QTxt("T_1329"));
    pBDokuVerlagern->setToolTip(QTxt("H_184"));
    pMMEinstellungen1->setTitle(QTxt("T_3106"));
    pMMSpaltenbreite->setTitle(QTxt("T_2141"));
    pMMSpStandard->setText(QTxt("T_1623"));
    pDoku2->setTitle(QTxt("T_403"));
    pLastDoku->setText(QTxt("T_2911"));
    pLastDoku->setChecked(JoxAppData().ReadBool("Projekt", "LastRow", false));
    // These entries are not members; they are found by the object names from CreateControls. A
    // name changed only there makes findChild() return null here.
    pLMDPopupMenu1->findChild<QMenu*>("pPopMenuFilter")->setTitle(QTxt("T_3073"));
    pLMDPopupMenu1->findChild<QAction*>("pPopMenuVerstecken")->setText(QTxt("T_3074"));
    pLMDPopupMenu1->findChild<QAction*>("PPopMenuNichtVerstecken")->setText(QTxt("T_3076"));
    pLMDPopupMenu1->findChild<QAction*>("pMenuOpenExplorer")->setText(QTxt("T_2321"));
    // Without this key the standard widths and a window place are stored: 50 to 1087 makes 1037
    // across, 50 to 770 makes 720 down.
    if (!JoxRegistry::KeyExists("OrvelProjekt", "Gruppe")) {
        Spalten_Standard();
        JoxAppData f;
        for (const auto& [key, value] : {std::pair{"Left", "50"}, {"Top", "50"}, {"Right", "1087"}, {"Bottom", "770"}})
            f.WriteString("pFrmProjekt", key, true, value);
    }

    JoxAppData a;
    const int year = QDate::currentDate().year();
    pRBaktuelles->setText(QString::number(year));
    pRBletztes->setText(QString("%1").arg(year - 1, 4, 10, QChar('0')));
    pCBversteckte->setChecked(a.ReadInteger("Filter", "VersteckteAnzeigen", 0) != 0);
    // Both settings hold for the whole process, not for this window alone; a click on the date
    // column's title changes the format again.
    os::setProcessDateSeparator(".");
    os::setProcessShortDateFormat("dd.MM.yyyy");

    // Both filters are stored as floats. One that does not convert to an integer counts as 0,
    // which means all years here and the short name first for the documents.
    const int jahr = os::toInteger<int>(a.ReadFloat("Filter", "Jahr")).value_or(0);
    const int doku = os::toInteger<int>(a.ReadFloat("Filter", "Doku")).value_or(0);
    const int ordner = a.ReadInteger("Filter", "Ordner", 0);
    // A stored number other than 0, 1 or 2 checks none of the three buttons; FillDocumentList then
    // keeps its starting range, the one it also uses for all years.
    pRBalle->setChecked(jahr == 0);
    pRBaktuelles->setChecked(jahr == 1);
    pRBletztes->setChecked(jahr == 2);
    pRBalleKontrolle->setChecked(true);
    const bool regie = a.ReadBool("Regie", "aktiv", false);
    pBDokuRegieNeu->setVisible(regie);
    pBBApp1->setVisible(regie);

    // setItemIndex runs pRGProjektClick, which would store the filter and fill the list before the
    // names below are read. The tag, like the set-up flag, makes it return at once.
    pRGProjekt->tag = 1;
    pRGProjekt->setItemIndex(ordner == 1 ? 1 : 0);
    pRGProjekt->tag = 0;

    // The last selection as the settings keep it. The two aliases find the rows again; the lists
    // are filled only after they are in place.
    Dokument().aKBezOrdner = a.ReadString("Aktiv", "KBezOrdner", "");
    Dokument().aBezOrdner = a.ReadString("Aktiv", "BezOrdner", "");
    Dokument().aAliasOrdner = a.ReadString("Aktiv", "AliasOrdner", "");
    Dokument().aAliasDoku = a.ReadString("Aktiv", "AliasDoku", "");
    Dokument().aBezDoku = a.ReadString("Aktiv", "BezDoku", "");
    Dokument().aKBezDoku = a.ReadString("Aktiv", "KBezDoku", "");

    // The widths come before the filling, because FillProjectList measures the titles against them
    // and moves room between the columns.
    OrdnerSpalten_setzen();
    FillProjectList();
    SelectProjectByAlias();
    pRGDoku->setItemIndex(doku != 0 ? 1 : 0);  // clears the set-up flag
    Browserstand().ProjektAufbau = false;
    // The handler of pRGDoku only took back the flag and read nothing, so the documents are read
    // here.
    FillDocumentList();
    pAdvSGOrdner->setFocus();
}

// Layout 1 puts the designation in column 1 and the short name in column 2, layout 0 the other way
// round. Whoever reads a name from a row must ask for the layout first, or the two are swapped.
int TpFrmProjekt::ProjectLayout() const { return pRGProjekt->itemIndex() == 1 ? 1 : 0; }
int TpFrmProjekt::DocumentLayout() const { return pRGDoku->itemIndex() == 1 ? 1 : 0; }
// Read from the settings at each call. 10 to 17 are the list's own text styles, 41 and 42 the date
// orders; the other values below 40 follow the project list.
int TpFrmProjekt::DocSortValue() const { return JoxAppData().ReadInteger("DokuSort", "reinNumerisch", 0); }

void TpFrmProjekt::SetPanel(int panel, const std::string& text) {
    statusPanels[panel]->setText(Q(text));
    FitPanels();
}

// Each panel keeps its width unless its text needs more (a long alias); the room comes from the
// project's panel, so the bar stays as wide as before. The project's panel also gives up what a
// narrower bar lacks (down to 160), so that no panel lies over the next.
void TpFrmProjekt::FitPanels() {
    const int widths[] = {120, 480, 300, 105};
    int extra = 0;
    for (std::size_t i = 0; i < statusPanels.size(); ++i) {
        if (i == 1) continue;
        QLabel* l = statusPanels[i];
        // The margins and 6 more leave some air around the text. An alias that needs 140 in the
        // last panel adds 140 - 105 = 35 to extra, and the project's panel may then be at most 480
        // - 35 = 445 wide.
        const int w = std::max(widths[i], l->fontMetrics().horizontalAdvance(l->text()) + 2 * l->margin() + 6);
        extra += w - widths[i];
        l->setFixedWidth(w);
    }
    QLabel* project = statusPanels[1];
    project->setMinimumWidth(160);
    project->setMaximumWidth(std::max(160, widths[1] - extra));
    project->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

std::string TpFrmProjekt::PanelText(int panel) const { return statusPanels[panel]->text().toStdString(); }

// --- lists ------------------------------------------------------------------------------------------

void TpFrmProjekt::FillProjectList() {
    // The 1 that a checked pCBversteckte stores means leaving hidden projects out of the rows, not
    // showing them.
    const bool leaveOut = JoxAppData().ReadInteger("Filter", "VersteckteAnzeigen", 0) == 1;
    const auto projects = projektbrowser::ReadProjects();
    const int layout = ProjectLayout();
    const auto rows = projektbrowser::ProjectListRows(projects, layout, leaveOut);
    pAdvSGOrdner->beginUpdate();
    pAdvSGOrdner->clearCells();
    // The size counts all projects read plus the titles and four spare rows: 20 projects give 25
    // rows. Projects left out add more blank rows at the end, so a row the user can reach may hold
    // no project, and pAdvSGOrdnerRowChanging has to expect that.
    pAdvSGOrdner->setRowCount(static_cast<int>(projects.size()) + 5);
    pAdvSGOrdner->setCell(0, 0, "");
    pAdvSGOrdner->setCell(1, 0, Txt(layout == 1 ? "T_10" : "T_172"));
    pAdvSGOrdner->setCell(2, 0, Txt(layout == 1 ? "T_172" : "T_10"));
    pAdvSGOrdner->setCell(3, 0, layout == 1 ? "" : Txt("T_867"));
    WidenToTitles(pAdvSGOrdner, 1, 2);
    for (size_t i = 0; i < rows.size(); ++i)
        for (int c = 0; c < 4; ++c) pAdvSGOrdner->setCell(c, static_cast<int>(i) + 1, rows[i][c]);
    ApplyProjectSortStyle();
    pAdvSGOrdner->hideColumn(3);
    pAdvSGOrdner->endUpdate();
    // The search finds a typed text at the start of a cell, or anywhere in it when the user chose so.
    pAdvSGOrdner->setProperty("SearchFooterStartOnly", !JoxAppData().ReadBool("Allgemein", "SucheProjekt", false));
    // The document list may borrow its style from the project list's setting, which the call above
    // can have reset to 0, so it is sorted again as well.
    ApplyDocumentSortStyle();
}

// Reads the project's documents for the checked years, fills and sorts the grid and selects the
// row with the alias in Dokument(), or row 1 when that alias is not listed. It ends in
// ShowDocumentInfo, which writes that row's names over those in Dokument(); a caller that needs
// the earlier names must save them first.
void TpFrmProjekt::FillDocumentList() {
    if (auto* status = TabControl<QComboBox>("pCBStatus")) status->setCurrentIndex(-1);
    const int sortValue = DocSortValue();
    // A row change during the filling can reach pAdvSGDokuRowChanging, which clears the alias. The
    // copy is put back before the row is looked up.
    const std::string keptAlias = Dokument().aAliasDoku;
    const int layout = DocumentLayout();
    JoxAppData a;

    projektbrowser::DateRange range = projektbrowser::YearFilterRange(0, "", "");
    if (pRBaktuelles->isChecked()) range = projektbrowser::YearFilterRange(1, pRBaktuelles->text().toStdString(), "");
    if (pRBletztes->isChecked()) range = projektbrowser::YearFilterRange(2, "", pRBletztes->text().toStdString());
    if (pRBalle->isChecked()) range = projektbrowser::YearFilterRange(0, "", "");
    const auto docs = projektbrowser::ReadDocuments(Dokument().aKBezOrdner, range, a.ReadBool("Regie", "aktiv", false), sortValue);

    pAdvSGDoku->beginUpdate();
    pAdvSGDoku->clearCells();
    // Without documents a blank row stays below the titles: DocumentListEmpty() tests it, and code
    // that falls back to row 1 finds a row there.
    pAdvSGDoku->setRowCount(docs.empty() ? 2 : static_cast<int>(docs.size()) + 1);
    const char* heads[] = {"", layout == 1 ? "T_306" : "T_259", layout == 1 ? "T_259" : "T_306", "T_645",
                           layout == 1 ? "T_309" : "T_310", "T_148", "", ""};
    for (int c = 0; c < 8; ++c) pAdvSGDoku->setCell(c, 0, *heads[c] ? Txt(heads[c]) : "");
    for (size_t i = 0; i < docs.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const auto cells = projektbrowser::DocumentListRow(docs[i], layout);
        for (int c = 0; c < 8; ++c) {
            pAdvSGDoku->setCell(c, r, cells[c]);
            if (docs[i].regie == 1) pAdvSGDoku->setFontColor(c, r, QColor(255, 0, 0));
        }
    }
    for (int c = 5; c < 8; ++c) pAdvSGDoku->hideColumn(c);
    const int current = a.ReadBool("Projekt", "LastRow", false) ? pAdvSGDoku->rowCount() - 1 : 1;
    pAdvSGDoku->setCurrentCell(1, current);
    Dokument().aAliasDoku = keptAlias;
    // The date orders are left as ReadDocuments, which was given the same value, returned them.
    if (sortValue < 40) pAdvSGDoku->sortByColumn(1, DocumentListStyle(sortValue), true);
    WidenToTitles(pAdvSGDoku, 1, 4);
    // Sorting moves the rows, so the document's row can be found only after it.
    SelectOpenDocumentRow();
    pAdvSGDoku->endUpdate();
    pAdvSGDoku->setProperty("SearchFooterStartOnly", !a.ReadBool("Allgemein", "SucheProjekt", false));
}

void TpFrmProjekt::ApplyProjectSortStyle() {
    JoxAppData a;
    int v = a.ReadInteger("OrdnerSort", "reinNumerisch", 0);
    // The date orders are for documents only. Such a value in the projects' setting is put back to
    // 0 in the settings too, not just for this call.
    if (v >= 40) {
        v = 0;
        a.WriteInteger("OrdnerSort", "reinNumerisch", true, 0);
    }
    widgets::SortStyle style = ProjectLayout() == 1 ? widgets::SortStyle::AlphaNoCase : ListStyle(v);
    pAdvSGOrdner->sortByColumn(1, style, true);
    WidenToTitles(pAdvSGOrdner, 1, 2);  // the arrow takes room from the title
}

void TpFrmProjekt::ApplyDocumentSortStyle() {
    const int v = DocSortValue();
    if (v < 40) pAdvSGDoku->sortByColumn(1, DocumentListStyle(v), true);
    WidenToTitles(pAdvSGDoku, 1, 4);
}

void TpFrmProjekt::TakeProjectRow(int row) {
    const int layout = ProjectLayout();
    Dokument().aKBezOrdner = pAdvSGOrdner->cell(layout == 1 ? 2 : 1, row);
    Dokument().aBezOrdner = pAdvSGOrdner->cell(layout == 1 ? 1 : 2, row);
    Dokument().aAliasOrdner = pAdvSGOrdner->cell(3, row);
    SetPanel(1, Dokument().aKBezOrdner + " / " + Dokument().aBezOrdner);
    SetPanel(0, Dokument().aAliasOrdner);
}

// Makes the row's document the current one and shows its names, type and status. A row without an
// alias ends early: the names in Dokument() are then empty, while the panels and labels keep what
// they showed, which is why pAdvSGDokuRowChanging empties the panels first.
void TpFrmProjekt::ShowDocumentInfo(int row) {
    const int layout = DocumentLayout();
    Dokument().aKBezDoku = pAdvSGDoku->cell(layout == 1 ? 2 : 1, row);
    Dokument().aBezDoku = pAdvSGDoku->cell(layout == 1 ? 1 : 2, row);
    Dokument().aAliasDoku = pAdvSGDoku->cell(6, row);
    if (Dokument().aAliasDoku.empty()) return;
    SetPanel(2, Dokument().aKBezDoku + " / " + Dokument().aBezDoku);
    SetPanel(3, Dokument().aAliasDoku + std::string(10, ' '));
    // The type found goes into the hidden column 7, and the next call for this row hands it in
    // again.
    const std::string type = projektbrowser::DocumentTypeOf(Dokument().aKBezOrdner, Dokument().aAliasDoku, pAdvSGDoku->cell(7, row));
    pAdvSGDoku->setCell(7, row, type);
    pLDokTyp->setText(Q(type));
    DokStatus = JoxStrings::ToInteger(pAdvSGDoku->cell(5, row));
    Dokument().BrowserStatus = DokStatus;
    // Only a status above 0 has a text; otherwise the label is emptied, so that it does not keep
    // the previous document's.
    pLmdDokStatus->setText(DokStatus > 0 ? Q(Dokustatus_Text(DokStatus)) : QString());
}

void TpFrmProjekt::SelectDocumentRow(int row) {
    pAdvSGDoku->clearRowSelection();
    pAdvSGDoku->setCurrentCell(1, row);
    pAdvSGDoku->selectRow(row);
    // Keeps up to five rows in view above the chosen one: row 30 gives top row 25, row 3 gives 1.
    pAdvSGDoku->setTopRow(std::max(1, row - 5));
}

void TpFrmProjekt::SelectOpenDocumentRow() {
    // Row 1 stands when the alias is empty or not listed, for instance because the year filter
    // leaves the document out. ShowDocumentInfo then makes the document of row 1 the current one,
    // so the alias in Dokument() changes.
    int hit = 1;
    if (!Dokument().aAliasDoku.empty())
        for (int r = 1; r < pAdvSGDoku->rowCount(); ++r)
            if (pAdvSGDoku->cell(6, r) == Dokument().aAliasDoku) {
                hit = r;
                break;
            }
    SelectDocumentRow(hit);
    ShowDocumentInfo(hit);
}

namespace {
// The row whose cell holds the value: an exact match first, else the first that begins with it;
// empty cells never match. Row 1 when none.
int FindRow(const widgets::StringGrid* g, int col, const std::string& value) {
    if (value.empty()) return 1;
    for (int r = 1; r < g->rowCount(); ++r)
        if (g->cell(col, r) == value) return r;
    for (int r = 1; r < g->rowCount(); ++r) {
        // rfind() with position 0 tests only the beginning: "12" is found in "12-3" but not in
        // "312". This second pass runs after all rows have failed the exact test, so a longer name
        // further up cannot win over the exact one.
        const std::string c = g->cell(col, r);
        if (!c.empty() && c.rfind(value, 0) == 0) return r;
    }
    return 1;
}
}  // namespace

void TpFrmProjekt::SelectProjectRow(int row) {
    pAdvSGOrdner->clearRowSelection();
    pAdvSGOrdner->setCurrentCell(1, row);
    pAdvSGOrdner->selectRow(row);
    TakeProjectRow(row);
}

// An alias that is not in the list leads to row 1, and TakeProjectRow then puts that project's
// names into Dokument().
void TpFrmProjekt::SelectProjectByAlias() { SelectProjectRow(FindRow(pAdvSGOrdner, 3, Dokument().aAliasOrdner)); }

void TpFrmProjekt::SelectProjectByShortName() {
    SelectProjectRow(FindRow(pAdvSGOrdner, ProjectLayout() == 1 ? 2 : 1, Dokument().aKBezOrdner));
}

// Returns rowCount(), a row that does not exist, when nothing below the titles is selected.
// Callers test for it and take their own substitute: the deletion the current row, the copy row 1.
int TpFrmProjekt::FirstSelectedDocumentRow() {
    const auto sel = pAdvSGDoku->selectedRows();
    int row = pAdvSGDoku->rowCount();
    for (int r : sel)
        if (r >= 1) {
            row = r;
            break;
        }
    if (row < pAdvSGDoku->rowCount()) pAdvSGDoku->selectRow(row);
    return row;
}

bool TpFrmProjekt::DocumentListEmpty() const { return pAdvSGDoku->cell(1, 1).empty(); }

bool TpFrmProjekt::DocumentChosen() const {
    if (!DocumentListEmpty()) return true;
    JoxMessage::Show(1, 3, Txt("T_1432"), x(), y(), width(), height());
    return false;
}

void TpFrmProjekt::pAdvSGOrdnerRowChanging(int n) {
    // Emptied first, so that a blank row at the end of the list leaves no project chosen;
    // FillDocumentList then reads with an empty project name.
    Dokument().aAliasOrdner.clear();
    Dokument().aKBezOrdner.clear();
    Dokument().aBezOrdner.clear();
    SetPanel(1, "");
    SetPanel(0, "");
    if (pAdvSGOrdner->cell(1, n).empty()) {
        FillDocumentList();
        return;
    }
    TakeProjectRow(n);
    // The old document belongs to the project just left. With the alias emptied, the filling does
    // not search for it and settles on row 1; the row that counts is chosen below.
    Dokument().aAliasDoku.clear();
    FillDocumentList();
    // Seven documents make eight rows, so LastRow gives row 7. An empty list has two rows and
    // gives row 1 either way.
    const int row = JoxAppData().ReadBool("Projekt", "LastRow", false) ? pAdvSGDoku->rowCount() - 1 : 1;
    SelectDocumentRow(row);
    Dokument().aAliasDoku = pAdvSGDoku->cell(6, row);
    ShowDocumentInfo(row);
}

void TpFrmProjekt::pAdvSGDokuRowChanging(int n) {
    pProgDoku->setValue(0);
    Dokument().aAliasDoku.clear();
    Dokument().aKBezDoku.clear();
    Dokument().aBezDoku.clear();
    SetPanel(2, "");
    SetPanel(3, "");
    SelectDocumentRow(n);
    ShowDocumentInfo(n);
}

void TpFrmProjekt::pRGProjektClick() {
    if (Browserstand().ProjektAufbau || pRGProjekt->tag == 1) return;
    const int item = pRGProjekt->itemIndex();
    JoxLogfile::WriteLog("Klick Projekt 307", "ItemIndex", std::to_string(item));
    JoxAppData().WriteInteger("Filter", "Ordner", true, item);
    FillProjectList();  // the layout puts the columns in their order
    if (pAdvSGOrdner->searchFooter()) pAdvSGOrdner->searchFooter()->clear();
    SelectProjectByAlias();
}

void TpFrmProjekt::pRGDokuClick() {
    if (Browserstand().ProjektAufbau) {
        Browserstand().ProjektAufbau = false;
        return;
    }
    JoxAppData().WriteFloat("Filter", "Doku", true, static_cast<float>(pRGDoku->itemIndex()));
    // The filling writes the selected row's short name into Dokument(); the one from before the
    // change of layout is put back afterwards.
    const std::string keptKBez = Dokument().aKBezDoku;
    FillDocumentList();
    Dokument().aKBezDoku = keptKBez;
}

// 0 means all years, 1 the current and 2 the previous one. The number is only stored for the next
// start: FillDocumentList reads the radio buttons, which are already switched when their click
// arrives.
void TpFrmProjekt::SetYearFilter(float filter) {
    JoxAppData().WriteFloat("Filter", "Jahr", true, filter);
    FillDocumentList();
}

void TpFrmProjekt::pRBalleClick() {
    if (Browserstand().ProjektAufbau) JoxAppData().WriteFloat("Filter", "Jahr", true, 0);
    else SetYearFilter(0);
}
void TpFrmProjekt::pRBaktuellesClick() { SetYearFilter(1); }
void TpFrmProjekt::pRBletztesClick() { SetYearFilter(2); }

void TpFrmProjekt::pCBversteckteClick() {
    JoxAppData().WriteInteger("Filter", "VersteckteAnzeigen", true, pCBversteckte->isChecked() ? 1 : 0);
    FillProjectList();
    SelectProjectByAlias();
    // The row number can stay the same while another project now stands in that row, and a row
    // change would not report this. The direct call reads the documents of the project that is
    // there now.
    pAdvSGOrdnerRowChanging(pAdvSGOrdner->row());
}

void TpFrmProjekt::pAdvSGDokuKeyDown(int& key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        key = 0;
        pBBBearbeitenD1Click();
    } else if (key == Qt::Key_F6 || key == Qt::Key_F7) {
        // F6 puts the short name first and F7 the designation. setItemIndex runs the group's
        // handler, so the choice is stored and the list refilled as after a click.
        pRGDoku->setItemIndex(key == Qt::Key_F6 ? 0 : 1);
        key = 0;
    }
}

void TpFrmProjekt::pAdvSGOrdnerKeyDown(int& key) {
    if (key == Qt::Key_F6 || key == Qt::Key_F7) {
        pRGProjekt->setItemIndex(key == Qt::Key_F6 ? 0 : 1);
        key = 0;
    }
}

void TpFrmProjekt::keyPressEvent(QKeyEvent* event) {
    // Enter belongs to the lists, never to a default button of the dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
    if (documentdialogs::TakeCtrlX(this, event, QSize(1021, 688))) return;
    QDialog::keyPressEvent(event);
}

bool TpFrmProjekt::eventFilter(QObject* watched, QEvent* event) {
    // The window sees Ctrl+X before its controls (the search edits would cut with it).
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_X && (k->modifiers() & Qt::ControlModifier)) {
            // Qt first sends ShortcutOverride to ask whether the key is wanted. Accepting it makes
            // Ctrl+X arrive as an ordinary KeyPress, and only that one does the work, so it is not
            // done twice.
            if (event->type() == QEvent::KeyPress) documentdialogs::TakeCtrlX(this, k, QSize(1021, 688));
            event->accept();
            return true;
        }
    }
    // The panels are children of the bar and receive the mouse events over them, so events of both
    // kinds of widget are looked at.
    if (watched == pSBProjekt || (watched->parent() == pSBProjekt && watched->isWidgetType()))
        if (StatusBarEvent(static_cast<QWidget*>(watched), event)) return true;
    return QDialog::eventFilter(watched, event);
}

void TpFrmProjekt::closeEvent(QCloseEvent* event) {
    // A shown window's close box rejects, and done() does the leaving.
    if (!isVisible()) Leaving();
    QDialog::closeEvent(event);
}

// Every way out passes here: "zurück", the close timer after opening, the close box, the
// standard widths.
void TpFrmProjekt::done(int result) {
    Leaving();
    QDialog::done(result);
}

void TpFrmProjekt::Leaving() {
    // The widths are stored on every way out; what follows is only for leaving without an opened
    // document.
    StoreColumnWidths();
    if (Browserstand().ProjektZurueck == 1) {
        // Whether the pages are hidden must be asked before HideDocumentArea(), which hides them
        // and would make the answer yes in any case.
        if (DocumentWindow* w = CurrentDocumentWindow(); w && w->DocumentPages()->isHidden()) Dokument().aKBezDoku.clear();
        HideDocumentArea();
    }
}

void TpFrmProjekt::pBBzurueckClick() {
    Browserstand().ProjektZurueck = 1;
    reject();
}

// --- status bar: the document's local working folder ------------------------------------------------

std::string TpFrmProjekt::WorkingFolder() const {
    // The alias is read back from the panel, where ShowDocumentInfo put ten blanks behind it; they
    // must go before it becomes part of a path.
    return JoxPfade().OpenDayPath(true) + JoxStrings::Trim(PanelText(3));
}

bool TpFrmProjekt::StatusBarEvent(QWidget* watched, QEvent* event) {
    // An event may come from a panel and then counts from the panel's own corner; mapTo() turns it
    // into a place on the bar.
    const auto x = [&](const QMouseEvent* m) { return watched->mapTo(pSBProjekt, m->position().toPoint()).x(); };
    // The alias zone is the last 100 pixels of the bar: on a bar 1000 wide, 901 to 999.
    const auto inAlias = [&](int px) { return px > pSBProjekt->width() - 100 && px < pSBProjekt->width(); };
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(event);
        if (m->button() != Qt::RightButton || !inAlias(x(m))) return false;
        // The user looks into the folder; the file picked is not used.
        QFileDialog dialog(this);
        dialog.setObjectName("pOpenDialog1");
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::ExistingFile);
        // A folder not made yet opens at the nearest one that is there.
        std::filesystem::path folder = os::toHostPath(WorkingFolder());
        std::error_code ec;
        // The climb ends at an empty path or at the root, whose parent is the root itself; without
        // that comparison a missing drive would keep the loop running. With ec, a folder that
        // cannot be read counts as not there instead of throwing.
        while (!folder.empty() && folder != folder.parent_path() && !std::filesystem::is_directory(folder, ec))
            folder = folder.parent_path();
        dialog.setDirectory(QString::fromStdString(folder.string()));
        dialog.exec();
        return true;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(event);
        pSBProjekt->setToolTip(inAlias(x(m)) ? QString::fromStdString(WorkingFolder()) : QString());
        return false;
    }
    case QEvent::MouseButtonDblClick: {
        // The clipboard gets the alias without its ten blanks, wherever on the bar the double
        // click falls.
        const std::string alias = JoxStrings::Trim(PanelText(3));
        statusPanels[3]->setText(Q(alias));
        QApplication::clipboard()->setText(Q(alias));
        return true;
    }
    default:
        return false;
    }
}

void TpFrmProjekt::HideDocumentArea() {
    DocumentWindow* w = CurrentDocumentWindow();
    if (!w) return;
    w->DocumentPages()->hide();
    w->ShowProjectBar(false);
}

// --- opening a document ---------------------------------------------------------------------------

void TpFrmProjekt::pBBBearbeitenD1Click() {
    // Opens the document of the current row. It stores the choice, looks up who holds the
    // document, marks it as in use, has the main window load it and starts the timer that closes
    // the browser. The early returns leave the browser open and ProjektZurueck as it was.
    RegieBekannt = false;
    pProgDoku->setValue(0);
    TpSQLitefrm::CloseDataBase();
    // In cloud mode the exchange files are applied before ReadIndexInfo below asks for the
    // document's holder and status.
    if (Tenant().CloudModus) {
        TpSQLitefrm::JoxSqlConnect_DB(14, "", "");
        TpSQLitefrm::ApplyExchangeFiles(14);
        TpSQLitefrm::CloseDataBase();
    }
    JoxAppData a;
    if (DocumentWindow* w = CurrentDocumentWindow()) w->SetProjectCaption(Dokument().aKBezOrdner);
    // The current row may be the title row or none at all; row 1 is the lowest that can hold a
    // document.
    const int row = std::max(1, pAdvSGDoku->row());
    Dokument().aAliasDoku = pAdvSGDoku->cell(6, row);
    {
        JoxAppData::Batch batch;  // one rewrite of the settings file for the three values
        a.WriteString("Aktiv", "KBezOrdner", true, Dokument().aKBezOrdner);
        a.WriteString("Aktiv", "AliasDoku", true, Dokument().aAliasDoku);
        a.WriteBool("RowHeight", "klein", true, false);
    }
    if (DocumentListEmpty()) {
        JoxMessage::Show(1, 3, Txt("T_319"), x(), y(), width(), height());
        return;
    }
    Dokument().aBezDoku = pAdvSGDoku->cell(DocumentLayout() == 1 ? 1 : 2, row);
    Dokument().aKBezDoku = pAdvSGDoku->cell(DocumentLayout() == 1 ? 2 : 1, row);  // the row opened, whichever was shown
    const std::string marker = pAdvSGDoku->cell(0, row);
    if (marker == "r") RegieBekannt = true;

    projektbrowser::IndexInfo info;
    if (!Dokument().aAliasDoku.empty()) {
        // The catalogue is the opening's to choose, from the document's own kind.
        info = projektbrowser::ReadIndexInfo(Dokument().aAliasDoku);
        JoxLogfile::WriteLog("Inuse from", info.inUseFrom, "");
        if (!info.inUseFrom.empty()) {
            // substr() throws when its start lies behind the end of the text, hence the length
            // test; a start at 0 needs none.
            JoxLogfile::WriteLog("Inuse from", "Substring", info.inUseFrom.size() > 20 ? info.inUseFrom.substr(20, 19) : "");
            JoxLogfile::WriteLog("Inuse from", "Fingerprint", info.inUseFrom.substr(0, 15));
            // The question comes up only when HeldByOther() reports another holder. No drops the
            // alias and stays in the browser; with any other answer the document is opened all the
            // same.
            if (projektbrowser::HeldByOther(info.inUseFrom, projektbrowser::CurrentUserName()) &&
                JoxMessage::Show(766, 1, Txt("T_993"), x(), y(), width(), height()) == JoxMessage::kNo) {
                Dokument().aAliasDoku.clear();
                return;
            }
        }
        Doku_set_inUse(false);
    }
    Dokument().RegieModus = projektbrowser::MarkedRegie(marker);
    if (auto* aus = TabControl<widgets::StringGrid>("pAdvSGAus")) aus->setCurrentCell(aus->col(), 1);

    if (!Doku_oeffnen(1, RegieBekannt ? 1 : 0)) return;
    if (DocumentWindow* w = CurrentDocumentWindow()) {
        // Filling the list set this box to -1, no entry; the opened document's status, read from
        // the index above, goes in again.
        if (auto* status = TabControl<QComboBox>("pCBStatus")) status->setCurrentIndex(info.status);
        Status_Erhalten_anzeigen();
        w->ShowProjectBar(true);
        w->ShowWorkReportPrint(projektbrowser::MarkedRegie(marker));
        if (QWidget* b = Page("pTSBasisdaten")) w->DocumentPages()->setCurrentWidget(b);
    }
    // From here on the exit counts as an opening, so Leaving() does not hide the pages that are
    // shown below.
    Browserstand().ProjektZurueck = 0;
    pTimerClose->start();
    if (DocumentWindow* w = CurrentDocumentWindow()) {
        OpenDocument& d = Dokument();
        // Reset after the opening, so that nothing it wrote into the fields counts as a change
        // made by the user.
        d.BezDatumGeaendert = d.AdrNrGeaendert = d.NeueSeiteGeaendert = false;
        d.VortextGeaendert = d.DeckblattGeaendert = d.SchlusstextGeaendert = 0;
        w->DocumentPages()->show();
        if (auto* supplement = TabControl<QWidget>("pLMDRETiterg")) supplement->setFocus();
        // The pages' layouts settle before the first paint: a layout request left behind would
        // paint the header page a second time. Each pass delivers what the one before posted.
        for (int i = 0; i < 4; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
}

bool TpFrmProjekt::Doku_oeffnen(int mode, int regie) {
    // The opening is the editor's, above this library: the window hands it on.
    DocumentWindow* w = CurrentDocumentWindow();
    return w && w->Doku_oeffnen(mode, regie);
}

// --- commands -------------------------------------------------------------------------------------------

bool TpFrmProjekt::Ask(const std::string& key) const {
    const std::string text = Txt(key.c_str());
    QMessageBox box(QMessageBox::Question, QTxt("T_24"), Q(text), QMessageBox::Yes | QMessageBox::No,
                    const_cast<TpFrmProjekt*>(this));
    // With No as the default, Enter alone does not confirm a deletion.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void TpFrmProjekt::Notice(const std::string& key) const {
    const std::string text = Txt(key.c_str());
    QMessageBox box(QMessageBox::Information, QTxt("T_24"), Q(text), QMessageBox::Ok, const_cast<TpFrmProjekt*>(this));
    box.exec();
}

int TpFrmProjekt::OpenDialog(const std::string& formClass, const std::string& formKey, bool withSize) {
    return OpenPlacedDialog(this, formClass, formKey, withSize);
}

void TpFrmProjekt::RefillProjectsKeepingSelection() {
    // Filling and sorting can run the row handler, which replaces these names, so they are kept
    // and put back. The row is then found by the alias; a project no longer listed gives way to
    // row 1.
    const std::string k = Dokument().aKBezOrdner, b = Dokument().aBezOrdner, al = Dokument().aAliasOrdner;
    FillProjectList();
    Dokument().aKBezOrdner = k;
    Dokument().aBezOrdner = b;
    Dokument().aAliasOrdner = al;
    SelectProjectByAlias();
}

void TpFrmProjekt::RefillKeepingProject() {
    RefillProjectsKeepingSelection();
    FillDocumentList();
}

void TpFrmProjekt::RefillKeepingDocument(bool reselectProject) {
    // Dokument() holds the document the dialog has just worked on, and FillDocumentList replaces
    // its names by those of the row it selects. They are put back, so that the last selection
    // looks for that document once the sorting is done.
    const std::string k = Dokument().aKBezDoku, b = Dokument().aBezDoku, al = Dokument().aAliasDoku;
    // Moves the project list to the project now named in Dokument(), so that the filling reads
    // that project's documents.
    if (reselectProject) SelectProjectByAlias();
    FillDocumentList();
    Dokument().aKBezDoku = k;
    Dokument().aBezDoku = b;
    Dokument().aAliasDoku = al;
    if (DocSortValue() < 40) ApplyDocumentSortStyle();
    SelectOpenDocumentRow();
}

void TpFrmProjekt::pBBNeu1Click() {
    OpenDialog("TpFrmProjektNeu", "pFrmProjektNeu", false);
    if (Browserstand().ProjektZurueck != 1) RefillKeepingProject();
}

void TpFrmProjekt::pBBAendern1Click() {
    OpenDialog("TpFrmProjektAendern", "pFrmProjektAendern", false);
    if (Browserstand().ProjektZurueck != 1) RefillProjectsKeepingSelection();
}

void TpFrmProjekt::pBBLoeschen1Click() {
    JoxLogfile::ShowVideoTopic("GDOK04");
    if (pAdvSGDoku->rowCount() <= 1) {
        Notice("T_319");
        return;
    }
    if (Dokument().aAliasOrdner.empty()) return;
    // Both questions need a yes; after a no to the first the second is not asked.
    if (!Ask("T_320") || !Ask("T_2691")) return;
    HideDocumentArea();
    projektbrowser::DeleteProject(Dokument().aKBezOrdner);
    Dokument().aKBezDoku.clear();
    Dokument().aBezDoku.clear();
    Dokument().aAliasDoku.clear();
    // The tag keeps pRGProjektClick quiet. What it would do, storing the layout and filling the
    // list, follows below, after the deletion is complete.
    pRGProjekt->tag = 1;
    pRGProjekt->setItemIndex(0);
    pRGProjekt->tag = 0;
    JoxAppData().WriteInteger("Filter", "Ordner", true, 0);
    FillProjectList();
    // The deleted project's alias is no longer listed, so the choice normally falls on row 1, and
    // that project's documents are read next.
    SelectProjectByAlias();
    FillDocumentList();
    SelectOpenDocumentRow();
}

void TpFrmProjekt::pBBSichern1Click() {
    JoxLogfile::ShowVideoTopic("GDOK05");
    OpenDialog("TpFrmDokuAllSichern", "pFrmDokuAllSichern", false);
}

void TpFrmProjekt::pBBEinlesen1Click() {
    JoxLogfile::ShowVideoTopic("GDOK06");
    OpenDialog("TpFrmDokuAllEinlesen", "pFrmDokuAllEinlesen", false);
    RefillKeepingProject();
    SelectOpenDocumentRow();
}

void TpFrmProjekt::pBBDokuUeberClick() {
    // Set to 0 beforehand, so that a choice left from an earlier call is not taken for a new one.
    DokuPicker().DokuGewaehlt = 0;
    OpenDialog("TpFrmDokuAuflisten2", "pFrmDokuAuflisten2", false);
    if (DokuPicker().DokuGewaehlt == 0) return;
    const int before = pAdvSGOrdner->row();
    // Selecting the project and filling the list overwrite the alias of the chosen document, so it
    // is kept until they are done. The documents are read again only when the project row has
    // changed.
    const std::string alias = Dokument().aAliasDoku;
    SelectProjectByShortName();
    if (pAdvSGOrdner->row() != before) FillDocumentList();
    if (DocSortValue() < 40) ApplyDocumentSortStyle();
    Dokument().aAliasDoku = alias;
    SelectOpenDocumentRow();
    pBBBearbeitenD1Click();
}

void TpFrmProjekt::pBBKEuebersichtClick() { OpenDialog("TpFrmAuswertKonto", "pFrmAuswertKonto", false); }

void TpFrmProjekt::pBBRechKontrolle1Click() {
    os::setProcessShortDateFormat("dd.MM.yyyy");
    // The short name in Dokument() is changed for the dialog and may be empty after it; the alias,
    // taken from the grid, brings the same project back.
    const std::string alias = pAdvSGOrdner->cell(3, pAdvSGOrdner->row());
    const int docRow = pAdvSGDoku->row();
    // The dialog gets the current project's short name, or an empty one when it is not to keep to
    // a single project.
    if (pRBaktKontrolle->isChecked()) Dokument().aKBezOrdner = pAdvSGOrdner->cell(ProjectLayout() == 1 ? 2 : 1, pAdvSGOrdner->row());
    else Dokument().aKBezOrdner.clear();
    OpenDialog("TpFrmFakKontrolle", "pFrmFakKontrolle", true);
    Dokument().aAliasOrdner = alias;
    FillProjectList();
    SelectProjectByAlias();
    FillDocumentList();
    // The row comes back by its number, not by its alias; the test covers a list that has become
    // shorter.
    if (docRow >= 1 && docRow < pAdvSGDoku->rowCount()) {
        SelectDocumentRow(docRow);
        ShowDocumentInfo(docRow);
    }
}

void TpFrmProjekt::NewDocumentInSelectedProject(bool regie) {
    // A new document needs a project. The spare rows at the end of the list hold none, and their
    // first cell is blank.
    if (pAdvSGOrdner->cell(1, std::max(1, pAdvSGOrdner->row())).empty()) {
        JoxMessage::Show(1, 3, Txt("T_2768"), x(), y(), width(), height());
        return;
    }
    Dokument().RegieModus = regie;
    NewDocument();
}

void TpFrmProjekt::pBDokuNeuClick() { NewDocumentInSelectedProject(false); }
void TpFrmProjekt::pBDokuRegieNeuClick() { NewDocumentInSelectedProject(true); }

void TpFrmProjekt::NewDocument() {
    // Emptied so that names found after the dialog are those of the new document. If they are
    // still empty then, the refill settles on row 1.
    Dokument().aKBezDoku.clear();
    Dokument().aBezDoku.clear();
    Dokument().aAliasDoku.clear();
    OpenDialog("TpFrmDokuNeu", "pFrmDokuNeu", true);
    RefillKeepingDocument();
}

void TpFrmProjekt::ChangeDocument() {
    if (!DocumentChosen()) return;
    Dokument().aAliasDoku = pAdvSGDoku->cell(6, std::max(1, pAdvSGDoku->row()));
    OpenDialog("TpFrmDokuAendern", "pFrmDokuAendern", true);
    RefillKeepingDocument();
}

void TpFrmProjekt::DeleteDocument() {
    JoxLogfile::ShowVideoTopic("DOKU06");
    if (!DocumentChosen()) return;
    if (!Ask("T_393")) return;
    HideDocumentArea();
    int row = FirstSelectedDocumentRow();
    if (row >= pAdvSGDoku->rowCount()) row = std::max(1, pAdvSGDoku->row());
    Dokument().aAliasDoku = pAdvSGDoku->cell(6, row);
    projektbrowser::DeleteDocument(Dokument().aKBezOrdner, Dokument().aAliasDoku);
    const std::string al = Dokument().aAliasDoku;
    FillDocumentList();
    Dokument().aAliasDoku = al;
    Dokument().aKBezDoku.clear();
    Dokument().aBezDoku.clear();
    // The section names the deleted document as the last one opened; without it the next start
    // does not look for that document. The stored project names go with it.
    JoxAppData().EraseSection("Aktiv");
    // The row above takes over: after deleting row 5 it is row 4, after deleting row 1 it is the
    // new row 1.
    const int above = std::max(1, row - 1);
    SelectDocumentRow(above);
    ShowDocumentInfo(above);
}

void TpFrmProjekt::CopyDocument() {
    if (!DocumentChosen()) return;
    int row = FirstSelectedDocumentRow();
    if (row >= pAdvSGDoku->rowCount()) row = 1;
    Dokument().aAliasDoku = pAdvSGDoku->cell(6, row);
    const int layout = DocumentLayout();
    Dokument().aKBezDoku = pAdvSGDoku->cell(layout == 1 ? 2 : 1, row);
    Dokument().aBezDoku = pAdvSGDoku->cell(layout == 1 ? 1 : 2, row);
    Dokument().RegieModus = pAdvSGDoku->cell(0, std::max(1, pAdvSGDoku->row())) == "r";
    OpenDialog("TpFrmDokuKopieren", "pFrmDokuKopieren", true);
    RefillKeepingDocument(true);
}

void TpFrmProjekt::BackupDocuments() {
    if (!DocumentChosen()) return;
    OpenDialog("TpFrmDokuSichern", "pFrmDokuSichern", false);
}

void TpFrmProjekt::ReadInDocuments() {
    JoxLogfile::ShowVideoTopic("DOKU09");
    OpenDialog("TpFrmDokuAllEinlesen", "pFrmDokuAllEinlesen", true);
    RefillKeepingProject();
    SelectOpenDocumentRow();
}

void TpFrmProjekt::SiaImportIntoDocument() {
    JoxLogfile::ShowVideoTopic("DOKU12");
    const int row = std::max(1, pAdvSGDoku->row());
    Dokument().aAliasDoku = pAdvSGDoku->cell(6, row);
    if (Dokument().aAliasDoku.empty()) {
        JoxMessage::Show(1, 3, Txt("T_1327"), x(), y(), width(), height());
        return;
    }
    if (JoxMessage::Show(767, 1, Txt("T_661") + " " + Dokument().aBezDoku + " " + Txt("T_662"), x(), y(), width(), height()) ==
        JoxMessage::kNo)
        return;
    if (pAdvSGDoku->cell(0, row) != "r") OpenDialog("TpFrmSIAImport", "pFrmSIAImport", false);
    else JoxMessage::Show(1, 3, Txt("T_1499"), x(), y(), width(), height());
}

void TpFrmProjekt::App_Import() {
    JoxLogfile::ShowVideoTopic("MOB01");
    if (Dokument().aAliasDoku.empty()) {
        JoxMessage::Show(1, 3, Txt("T_1327"), x(), y(), width(), height());
        return;
    }
    const int row = std::max(1, pAdvSGDoku->row());
    std::string kind = JoxStrings::Trim(pAdvSGDoku->cell(0, row));
    // toupper() is not defined for negative values of char, hence the cast. With the blanks
    // trimmed, "r" and " R " count alike.
    for (char& c : kind) c = char(std::toupper(static_cast<unsigned char>(c)));
    if (kind != "R") {
        JoxMessage::Show(1, 3, Txt("T_3017"), x(), y(), width(), height());
        return;
    }
    OpenDialog("TpFrmAppImport", "pFrmAppImport", true);
}

void TpFrmProjekt::MassDelete() {
    // The year is the text on the checked filter button; an empty text stands for all years.
    const std::string year = pRBalle->isChecked()       ? std::string()
                             : pRBaktuelles->isChecked() ? pRBaktuelles->text().toStdString()
                                                         : pRBletztes->text().toStdString();
    auto* dialog = new TpFrmMassDel(this, year);
    PlaceSavedDialog(this, dialog, "pFrmMassDel", false);
    dialog->exec();
    delete dialog;
    FillDocumentList();
}

// --- column widths ------------------------------------------------------------------------------------

void TpFrmProjekt::Spalten_Standard() {
    // The standard widths belong to layout 0, so the layout goes back first; the tag keeps the
    // handler from filling the list meanwhile.
    pRGProjekt->tag = 1;
    pRGProjekt->setItemIndex(0);
    pRGProjekt->tag = 0;
    pAdvSGOrdner->setColWidth(0, 18);
    pAdvSGOrdner->setColWidth(3, 80);
    JoxLogfile::WriteLog("Filter", "Ordner", "Bey3");
    JoxAppData a;
    a.WriteInteger("Filter", "Ordner", false, 0);
    pAdvSGOrdner->setColWidth(1, 87);
    pAdvSGOrdner->setColWidth(2, 261);
    const auto w = projektbrowser::FactoryDocumentWidths(pAdvSGDoku->width());
    for (int c = 0; c < 4; ++c) pAdvSGDoku->setColWidth(c + 1, w[static_cast<std::size_t>(c)]);
    for (int c = 5; c < 8; ++c) pAdvSGDoku->setColWidth(c, 80);
    WidenToTitles(pAdvSGOrdner, 1, 2);
    WidenToTitles(pAdvSGDoku, 1, 4);
}

void TpFrmProjekt::OrdnerSpalten_setzen() {
    JoxAppData a;
    // At creation the window is not shown yet: its layout gives the grid its width first, or the
    // default widths would be shares of a grid that has no width.
    if (layout()) layout()->activate();
    const int w = pAdvSGOrdner->width();
    // The short name gets a quarter and the designation three quarters: a grid 400 wide gives 100
    // and 300. Layout 1 has the columns exchanged and so the shares too. They serve only as
    // defaults for widths not stored yet.
    int d1 = static_cast<int>(w * 0.01 * 25), d2 = static_cast<int>(w * 0.01 * 75);
    if (ProjectLayout() == 1) std::swap(d1, d2);
    pAdvSGOrdner->setColWidth(1, a.ReadInteger("GrpCols", "Col1", d1));
    pAdvSGOrdner->setColWidth(2, a.ReadInteger("GrpCols", "Col2", d2));
    pAdvSGOrdner->hideColumn(3);
}

// Columns first..last whose title their share cuts are widened; the widest of them gives the room,
// so the grid keeps its width.
void TpFrmProjekt::WidenToTitles(widgets::StringGrid* g, int first, int last) {
    // The giving column is settled before any width changes. Widths of 60, 300 and 90 with a first
    // title that needs 80: column one grows by 20 and the widest falls to 280, but not below its
    // own title. A column of width 0 is left alone, or a hidden one would appear again.
    int widest = first;
    for (int c = first; c <= last; ++c)
        if (g->colWidth(c) > g->colWidth(widest)) widest = c;
    for (int c = first; c <= last; ++c) {
        const int more = g->titleWidth(c) - g->colWidth(c);
        if (c == widest || g->colWidth(c) == 0 || more <= 0) continue;
        g->setColWidth(c, g->colWidth(c) + more);
        g->setColWidth(widest, std::max(g->titleWidth(widest), g->colWidth(widest) - more));
    }
}

void TpFrmProjekt::DokuSpalten_setzen() {
    JoxAppData a;
    auto f = projektbrowser::FactoryDocumentWidths(pAdvSGDoku->width());
    // The standard widths are given for the short name in front. Stored widths are not exchanged:
    // they belong to the column's place, not to what stands in it.
    if (DocumentLayout() == 1) std::swap(f[0], f[1]);
    const char* keys[] = {"Col1", "Col2", "Col3", "Col4"};
    for (int c = 0; c < 4; ++c) pAdvSGDoku->setColWidth(c + 1, a.ReadInteger("DokuCols", keys[c], f[static_cast<std::size_t>(c)]));
    for (int c = 5; c < 8; ++c) pAdvSGDoku->hideColumn(c);
    WidenToTitles(pAdvSGDoku, 1, 4);
}

void TpFrmProjekt::StoreColumnWidths() {
    // DokuSpalten_setzen and OrdnerSpalten_setzen read these widths by the same sections and keys;
    // a key renamed here must be renamed there.
    JoxAppData a;
    const auto [c1, c2] = projektbrowser::PairWidths(pAdvSGDoku->colWidth(1), pAdvSGDoku->colWidth(2));
    const auto [c3, c4] = projektbrowser::PairWidths(pAdvSGDoku->colWidth(3), pAdvSGDoku->colWidth(4));
    a.WriteInteger("DokuCols", "Col1", true, c1);
    a.WriteInteger("DokuCols", "Col2", true, c2);
    a.WriteInteger("DokuCols", "Col3", true, c3);
    a.WriteInteger("DokuCols", "Col4", true, c4);
    const auto [g1, g2] = projektbrowser::PairWidths(pAdvSGOrdner->colWidth(1), pAdvSGOrdner->colWidth(2));
    a.WriteInteger("GrpCols", "Col1", true, g1);
    a.WriteInteger("GrpCols", "Col2", true, g2);
}

void TpFrmProjekt::pTimer2Timer() {
    widgets::StringGrid* g = pAdvSGOrdner;
    const int current = g->row();
    if (current < 1) return;
    // At least 1, because it is the divisor of the next line.
    const int rowHeight = std::max(1, g->rowHeight(current));
    const int visible = std::max(1, g->viewport()->height() / rowHeight);
    // Near the end a full screen of rows stays in view.
    const int top = g->rowCount() - current < visible ? g->rowCount() - visible - 1 : current;
    // With 100 rows, 20 of them visible, row 95 has only 5 to the end, so the top is 100 - 20 - 1
    // = 79; row 40 goes to the top itself. A list of 10 rows gives -11, which is raised to the
    // first row below the titles.
    g->setTopRow(std::max(g->fixedRows(), top));
}

// Takes a progress message sent through Projektfenster_senden. False tells the sender that the
// number is not one of this window's.
bool TpFrmProjekt::Meldung(int nummer, int wParam, int lParam) {
    if (nummer == kFortschrittPanel) {
        Fortschritt_Panel(wParam, lParam);
        return true;
    }
    if (nummer == kFortschrittBalken) {
        Fortschritt_Balken(wParam, lParam);
        return true;
    }
    return false;
}

// art steers the panel: 1 to 98 show it over the document grid and start the bar with wert as its
// maximum, 0 moves the bar to wert, 99 hides the panel. 1 to 5 also choose a text, and 6 shows the
// two counters from Browserstand(), which the sender must have set before.
void TpFrmProjekt::Fortschritt_Panel(int art, int wert) {
    if (art >= 1 && art <= 98) {
        const QRect over = pAdvSGDoku->geometry();
        pAdvSmPanel->move(over.center() - QPoint(pAdvSmPanel->width() / 2, pAdvSmPanel->height() / 2));
        pAdvSmPanel->raise();
        pAdvSmPanel->show();
    }
    pAdvSmPanelCaption->setText(Q(Txt("T_2725")));
    if (art > 0) {
        // With a maximum and a minimum of 0 Qt shows a busy bar instead of a share.
        pAdvSmPanelBar->setMaximum(std::max(0, wert));
        pAdvSmPanelBar->setValue(0);
    } else if (art == 0) {
        // QProgressBar ignores a value outside its range, so one beyond the end is moved to the
        // end instead of leaving the bar where it was.
        pAdvSmPanelBar->setValue(std::clamp(wert, pAdvSmPanelBar->minimum(), pAdvSmPanelBar->maximum()));
    }
    static const char* const keys[] = {"T_258", "T_288", "T_231", "T_796", "T_391"};
    if (art >= 1 && art <= 5) pAdvSmPanelText->setText(Q(Txt(keys[art - 1])));
    else if (art == 6)
        pAdvSmPanelText->setText(Q(Txt("T_184") + "  ( " + std::to_string(Browserstand().FortschrittAnzahl1) + "  :  " +
                                   std::to_string(Browserstand().FortschrittAnzahl2) + " )"));
    if (art == 99) {
        pAdvSmPanel->repaint();
        pAdvSmPanel->hide();
    }
}

void TpFrmProjekt::Fortschritt_Balken(int maximum, int position) {
    // A load sends a row for each whole percent: the bar takes each value without drawing it, and is drawn every few
    // milliseconds and at the last row. Only the browser is drawn then: running the pending messages
    // would paint the main window half loaded, which the opening paints again when it is done.
    const int top = std::max(0, maximum);
    // A load's first row looks as the empty bar: the first drawing is a few milliseconds on.
    if (position <= 1 && position < top) balkenUhr.restart();
    // A value waits when the clock was started less than kBalkenMs ago and it is not the last. Of
    // 100 rows, 37 may be put off, while 100 is drawn at once. A clock never started does not hold
    // anything back.
    const bool later = balkenUhr.isValid() && !balkenUhr.hasExpired(kBalkenMs) && position < top;
    // Drawing is off while maximum and value change, so neither of them causes a drawing of its
    // own.
    if (pProgDoku->updatesEnabled()) pProgDoku->setUpdatesEnabled(false);
    pProgDoku->setMaximum(top);
    pProgDoku->setValue(std::clamp(position, 0, top));
    if (later) {
        // A running timer is not started again, or a quick run of rows would keep pushing the
        // drawing ahead of itself.
        if (!balkenNachzeichnen->isActive()) balkenNachzeichnen->start();
        return;
    }
    balkenUhr.restart();
    pProgDoku->setUpdatesEnabled(true);
    pProgDoku->repaint();
}

// Finds the browser among the top-level windows by its type and its title, so it is found only
// after FormCreate has set that title. Null when none is there.
TpFrmProjekt* Projektfenster() {
    const QString caption = Q(Txt("T_703"));
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* browser = qobject_cast<TpFrmProjekt*>(w);
        if (browser && browser->windowTitle() == caption) return browser;
    }
    return nullptr;
}

bool Projektfenster_senden(int nummer, int wParam, int lParam) {
    TpFrmProjekt* browser = Projektfenster();
    return browser && browser->Meldung(nummer, wParam, lParam);
}

// The height stays at 18 until the window is more than one percent wider than 1021, and then grows
// with the window's height, not its width. At 1531 by 860 the factors are about 1.5 and 1.25, and
// 18 * 1.25 = 22.5 becomes 22.
int TpFrmProjekt::Zeilenhoehe(double x, double y) { return x > 1.01 ? static_cast<int>(18 * y) : 18; }

// Gives the column what the other visible ones leave: a viewport of 600 with 250 in the others
// makes 350, and at least 20 in any case. A column number outside the grid, such as the -1
// resizeEvent starts from, changes nothing.
void TpFrmProjekt::StretchColumn(widgets::StringGrid* g, int col) {
    if (col < 0 || col >= g->colCount() || g->isColumnHidden(col)) return;
    int others = 0;
    for (int c = 0; c < g->colCount(); ++c)
        if (c != col && !g->isColumnHidden(c)) others += g->colWidth(c);
    g->setColWidth(col, std::max(20, g->viewport()->width() - others));
}

void TpFrmProjekt::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The column with the designation takes the spare room: column 1 in layout 1, otherwise column
    // 2.
    StretchColumn(pAdvSGOrdner, JoxAppData().ReadInteger("Filter", "Ordner", 0) != 0 ? 1 : 2);
    DokuSpalten_setzen();
    const int h = Zeilenhoehe(width() / 1021.0, height() / 688.0);
    for (widgets::StringGrid* g : {pAdvSGOrdner, pAdvSGDoku}) {
        // Most steps of a resize leave the height as it is; the test saves setting every row again
        // for each of them.
        if (g->defaultRowHeight() == h) continue;
        g->setDefaultRowHeight(h);
        for (int r = 0; r < g->rowCount(); ++r) g->setRowHeight(r, h);
    }
    // A scaled window: the document grid fills its width and its texts share the grid's size.
    if (event->oldSize().isValid() && event->oldSize() != event->size()) DokuStrecken = true;
    widgets::StringGrid* d = pAdvSGDoku;
    if (DokuStrecken) {
        // Looks for the last visible column, normally 4, since 5 to 7 are hidden. With none
        // visible it stays -1.
        int last = -1;
        for (int c = 0; c < d->colCount(); ++c)
            if (!d->isColumnHidden(c)) last = c;
        StretchColumn(d, last);
    }
    const qreal size = d->font().pointSizeF();
    for (int r = d->fixedRows(); r < d->rowCount(); ++r)
        for (int c = 1; c <= 4 && c < d->colCount(); ++c) {
            // The cell's own font is taken and only its size changed, so its other traits stay.
            QFont f = d->cellFont(c, r);
            if (f.pointSizeF() == size) continue;
            f.setPointSizeF(size);
            d->setCellFont(c, r, f);
        }
    pAdvSGOrdner->viewport()->update();
}

void TpFrmProjekt::pMMSpStandardClick() {
    resize(1021, 688);
    JoxLogfile::WriteLog("Filter", "Ordner", "Bey1");
    JoxAppData().WriteInteger("Filter", "Ordner", true, 0);
    Spalten_Standard();
    // Closing goes through Leaving(), which stores the standard widths just set.
    close();
}

void TpFrmProjekt::pLastDokuClick() {
    const bool last = pLastDoku->isChecked();
    JoxAppData().WriteBool("Projekt", "LastRow", true, last);
    const int row = last ? pAdvSGDoku->rowCount() - 1 : 1;
    SelectDocumentRow(row);
    ShowDocumentInfo(row);
}

// --- sort styles --------------------------------------------------------------------------------------

void TpFrmProjekt::SetProjectSortValue(int value) {
    JoxAppData().WriteInteger("OrdnerSort", "reinNumerisch", true, value);
    if (value >= 0 && value < static_cast<int>(projectSortItems.size())) projectSortItems[static_cast<std::size_t>(value)]->setChecked(true);
    ApplyProjectSortStyle();
}

void TpFrmProjekt::SetDocumentSortValue(int value) {
    JoxAppData().WriteInteger("DokuSort", "reinNumerisch", true, value);
    if (value == 41) {
        pDokuDatum->setChecked(true);
        ApplyProjectSortStyle();  // the documents follow the date at the next filling
        return;
    }
    if (value >= 10 && value < 18) documentSortItems[static_cast<std::size_t>(value - 10)]->setChecked(true);
    ApplyDocumentSortStyle();
}

void TpFrmProjekt::pAdvSGDokuCanSort(int col) {
    if (col == 3) os::setProcessShortDateFormat("d.M.yyyy");
    if (col == 1) {
        ApplyProjectSortStyle();
        JoxAppData().WriteInteger("DokuSort", "Column", true, 1);
    }
}

void TpFrmProjekt::pAdvSGDokuClickSort(int col) {
    WidenToTitles(pAdvSGDoku, 1, 4);
    // The grid has sorted by now, so sortAscending() gives the new direction. It is stored for the
    // next filling, where ReadDocuments receives it.
    if (col == 3) JoxAppData().WriteInteger("DokuSort", "reinNumerisch", true, pAdvSGDoku->sortAscending() ? 41 : 42);
    // After the sorting another document may stand in the current row, so the names, the type and
    // the status are shown anew.
    const int row = std::max(1, pAdvSGDoku->row());
    ShowDocumentInfo(row);
}

// --- hidden projects, moving, Explorer ----------------------------------------------------------------

void TpFrmProjekt::Ordner_verstecken(int status) {
    // Status 1 hides the project and 0 shows it again. When the refilled list no longer has it,
    // the first project becomes the current one.
    projektbrowser::SetProjectHidden(Dokument().aKBezOrdner, status);
    RefillProjectsKeepingSelection();
}

void TpFrmProjekt::pBDokuVerlagernClick() {
    if (!DocumentChosen()) return;
    Doku_verschieben();
    if (DocSortValue() < 40) ApplyDocumentSortStyle();
    SelectOpenDocumentRow();
}

void TpFrmProjekt::Doku_verschieben() {
    OpenDocument& d = Dokument();
    // The dialog writes the target project into Dokument(), so the source is kept here: the move
    // needs both, and the way back needs the old names.
    const std::string oldAlias = d.aAliasOrdner, oldKbez = d.aKBezOrdner, oldBez = d.aBezOrdner;
    d.aAliasDoku = pAdvSGDoku->cell(6, std::max(1, pAdvSGDoku->row()));
    const int result = OpenDialog("TpFrmGrpSuchen", "pFrmGrpSuchen", false);
    if (result != QDialog::Accepted || d.aAliasOrdner.empty() || d.aAliasOrdner == oldAlias) {
        // Nothing chosen: the browser keeps naming the project it shows.
        d.aAliasOrdner = oldAlias;
        d.aKBezOrdner = oldKbez;
        d.aBezOrdner = oldBez;
        return;
    }
    if (!projektbrowser::MoveDocument(oldKbez, d.aKBezOrdner, d.aAliasDoku)) {
        // The document has not moved, so the old project is named again before the message
        // appears.
        d.aAliasOrdner = oldAlias;
        d.aKBezOrdner = oldKbez;
        d.aBezOrdner = oldBez;
        const std::string text = Txt("T_467") + " Error";
        QMessageBox box(QMessageBox::Information, QTxt("T_24"), Q(text), QMessageBox::Ok, this);
        box.exec();
        return;
    }
    // After a move the target project stays the chosen one, and the list shows its documents.
    RefillProjectsKeepingSelection();
    RefillKeepingDocument();
}

namespace {
// One folder below the archive: a name of dots and blanks alone ("..", ". .") would name the
// folder above it, or on Windows lose its trailing dots, so it becomes "_".
std::string ArchiveFolderName(const std::string& name) {
    return JoxStrings::OwnFolderName(JoxStrings::SafeFileNameKeepDot(name));
}
}  // namespace

std::string TpFrmProjekt::ArchiveFolder(bool ofDocument) const {
    // The names come from Dokument(), so the folder follows the current selection and not the cell
    // under the pointer. Without a stored path the archive lies below the data folder; the
    // document's folder lies inside the project's.
    JoxAppData a;
    std::string root = a.ReadString("Archiv", "Pfad", "");
    if (root.empty()) root = JoxPfade().DataPath();
    root = JoxStrings::NormalizePath(JoxStrings::NormalizePath(root) + "/Archiv");
    std::string folder = JoxStrings::NormalizePath(root + "\\" + ArchiveFolderName(Dokument().aKBezOrdner) + "\\");
    if (ofDocument) folder = JoxStrings::NormalizePath(folder + ArchiveFolderName(Dokument().aKBezDoku) + "\\");
    return folder;
}

namespace {
void ExplorerOn(const std::string& folder) {
    std::error_code ec;
    // Makes all missing levels at once; folders that are already there are not an error, and with
    // ec a failure does not throw.
    std::filesystem::create_directories(os::toHostPath(folder), ec);  // a failure still opens Explorer
    ShellOpen(folder);
}
}  // namespace

void TpFrmProjekt::OpenProjectExplorer() { ExplorerOn(ArchiveFolder(false)); }
void TpFrmProjekt::OpenDocumentExplorer() { ExplorerOn(ArchiveFolder(true)); }

bool TpFrmProjekt::event(QEvent* e) {
    // This event comes at every return to the window, also after a dialog opened from here, not
    // only at the first show; what stands here must bear being repeated.
    if (e->type() == QEvent::WindowActivate) {
        JoxLogfile::ShowVideoTopic("GDOK01");
        pProgDoku->setValue(0);
        Dokument().PreisFaktor = 1.0;  // a new document starts without the last one's recalculation factor
        JoxAppData a;
        // The setting is written only when it is 1, which spares a write at each activation.
        if (a.ReadInteger("EinlesenJahrgang", "verlassen", 0) == 1) a.WriteInteger("EinlesenJahrgang", "verlassen", true, 0);
    }
    return QDialog::event(e);
}
