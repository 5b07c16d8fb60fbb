/*
 * Shows the invoices of one folder or of all folders in a grid and starts what can be done with
 * them: changing a status, entering a payment date, printing, exporting and opening a document.
 * The filter row feeds Kontrolle_laden, which fills the grid; from then on the other methods read
 * the grid's cells rather than the loaded result, because sorting moves rows. The current row is
 * mirrored into the shared Dokument(), and the marked rows are collected into the shared lists of
 * fakkontrolle before a batch print or an export. Most changes end in pBBanzeigenClick, which
 * loads the list again and chooses a current row.
 */
#include "accounting/TpFrmFakKontrolle.h"

#include "accounting/FakKontrolle.h"
#include "accounting/FakKontrolleDruck.h"
#include "printing/DokDruckStatus.h"
#include "foundation/JoxRegistry.h"
#include "platform/report/LayoutDesigner.h"
#include "accounting/TpFrmBankV11c.h"
#include "datastore/TpSQLitefrm.h"
#include "documents/DocumentWindow.h"
#include "documents/OpenDocument.h"
#include "documents/TpFrmProjekt.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxDatum.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "conditions/ConditionTables.h"
#include "foundationui/DialogPlacement.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/core/Pages.h"
#include "platform/widgets/FormSize.h"
#include "platform/widgets/StringGrid.h"
#include "platform/widgets/WaitPanel.h"
#include "platform/os/Numbers.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

namespace {

// The column numbers are written as plain figures all over the form: 1 goes to aKBezOrdner, 2 to
// aKBezDoku, 3 to aBezDoku, 7 is the amount that gets summed, 10 the alias that identifies the
// document and 12 the status number. Moving a column means changing each of these places together
// with the widths and headers below.
constexpr int kCols = fakkontrolle::kColumns;
const int kWidths[kCols] = {34, 74, 93, 315, 93, 72, 81, 90, 40, 150, 150, 150, 80};
// Text keys for columns 0 to 9; an empty key leaves the header cell blank. Columns 10 to 12 have
// no entry here, so a loop over the headers has to stop at 10 and not at kCols.
const char* const kHeaders[10] = {"", "T_701", "T_259", "T_306", "T_262", "T_266", "T_308", "T_468", "T_702", "T_633"};

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string T(const char* key) { return IniTexte::Text(key); }

// The optional lives in a function static, so one override holds for the whole process and for
// each instance of the form until ClearToday resets it.
std::optional<std::chrono::sys_days>& TodayOverride() {
    static std::optional<std::chrono::sys_days> day;
    return day;
}
// Without an override the day is the system clock floored to whole days, which is the day in UTC.
// The year ranges, the year captions and the load all take their day from here, so an override
// shifts them together.
std::chrono::sys_days Today() {
    if (TodayOverride()) return *TodayOverride();
    return std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
}

// Holds the replacement for the save dialog of ExcelExport. While it is empty, the real file
// dialog is shown.
TpFrmFakKontrolle::FileDialogHook& DialogHook() {
    static TpFrmFakKontrolle::FileDialogHook hook;
    return hook;
}

bool rightAligned(int col) { return col >= 5 && col <= 8; }

}  // namespace

void TpFrmFakKontrolle::SetToday(std::chrono::sys_days day) { TodayOverride() = day; }
void TpFrmFakKontrolle::ClearToday() { TodayOverride().reset(); }
void TpFrmFakKontrolle::SetFileDialogHook(FileDialogHook hook) { DialogHook() = std::move(hook); }

// Builds the widgets, wires them and fills the captions, but loads no invoices. Loading starts
// only from FormActivate once the form is shown, because the folder and the stored year are read
// there.
TpFrmFakKontrolle::TpFrmFakKontrolle(QWidget* owner, bool allFolders) : QDialog(owner), allFolders_(allFolders) {
    setObjectName("pFrmFakKontrolle");
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setMinimumSize(1037, 720);
    pFormSize = new widgets::FormSize(this, "pFrmFakKontrolle");
    pFormSize->setSaveName(widgets::formPlacesFile());
    JoxLogfile::WriteLog("Fakturakontrolle", std::string(48, '-'), "");
    // This sets the short date format for the whole process, not just for this form.
    os::setProcessShortDateFormat("dd.MM.yyyy");

    pLTitel = new QLabel(this);
    QFont big = pLTitel->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    pLTitel->setFont(big);
    pLFilter = new QLabel(this);
    pCBStatus = new QComboBox(this);
    pCBStatus->setObjectName("pCBStatus");
    pCBStatus->setMaxVisibleItems(20);
    pCBStatus->setMinimumWidth(160);  // leaves the filter row room for the longer French and Italian captions
    pRBalleKontrolle = new QRadioButton(this);
    pRBalleKontrolle->setChecked(true);
    pRBaktuelles = new QRadioButton(this);
    pRBletztes = new QRadioButton(this);
    pLvon = new QLabel(this);
    pLbis = new QLabel(this);
    pLMDCEvon = new QLineEdit(this);
    pLMDCEvon->setObjectName("pLMDCEvon");
    pLMDCEbis = new QLineEdit(this);
    pLMDCEbis->setObjectName("pLMDCEbis");
    for (QLineEdit* e : {pLMDCEvon, pLMDCEbis}) {
        e->setFixedWidth(90);
        // With this mask an empty field does not read as an empty string: the blanks drop out and
        // the two dots remain. FormActivate therefore compares with ".." to find an empty date.
        e->setInputMask("99.99.9999");
        e->installEventFilter(this);
    }
    pCBoxAuswahlBezDat = new QCheckBox(this);
    pLTips = new QLabel(this);
    pBBanzeigen = new QPushButton(this);
    pBBzurueck = new QPushButton(this);
    pBBPrint = new QToolButton(this);
    pBBPrint->setPopupMode(QToolButton::InstantPopup);
    pBBExcel = new QToolButton(this);
    pBBExcel->setPopupMode(QToolButton::InstantPopup);
    pBBBankV11c = new QPushButton(this);
    pBBBankV11c->setObjectName("pBBBankV11c");
    pBBDrucker = new QPushButton(this);
    pBBDrucker->setObjectName("pBBDrucker");
    pLLDesigner = new QPushButton(QStringLiteral("Designer"), this);
    pLLDesigner->setObjectName("pLLDesigner");

    pAdvSGFakKontrolle = new widgets::StringGrid(this);
    pAdvSGFakKontrolle->setObjectName("pAdvSGFakKontrolle");
    widgets::GridOptions o = pAdvSGFakKontrolle->options();
    o.rowSelect = true;
    o.disjunctRowSelect = true;
    o.sortOnHeaderClick = true;
    o.autoNumber = true;
    pAdvSGFakKontrolle->setOptions(o);
    pAdvSGFakKontrolle->setColCount(kCols);
    pAdvSGFakKontrolle->setRowCount(51);
    pAdvSGFakKontrolle->setFixedRows(1);
    pAdvSGFakKontrolle->setFixedCols(1);
    pAdvSGFakKontrolle->hide();
    // Until the first display the grid's place stays free, so the title and the panels keep their height.
    QSizePolicy keep = pAdvSGFakKontrolle->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    pAdvSGFakKontrolle->setSizePolicy(keep);
    // Row 0 is left out so that the headers keep the grid's own alignment.
    pAdvSGFakKontrolle->onGetAlignment = [](int col, int row, Qt::Alignment& a) {
        if (row > 0 && rightAligned(col)) a = Qt::AlignRight | Qt::AlignVCenter;
    };
    // Only the amounts in column 7 may be treated as floating-point numbers; for the other columns
    // the flag is switched off.
    pAdvSGFakKontrolle->onGetFloatFormat = [](int col, int, std::string&, bool& isFloat) {
        if (col != 7) isFloat = false;
    };
    // Columns 5 and 6 hold dates as text. Sorted as text, 02.01.2024 would come before 31.12.2023;
    // the date style puts them in time order. Columns not named here keep the style the grid
    // proposes.
    pAdvSGFakKontrolle->onGetSortStyle = [](int col, widgets::SortStyle& style) {
        if (col == 5 || col == 6) style = widgets::SortStyle::Date;
        else if (col == 7) style = widgets::SortStyle::Financial;
    };

    pPMStatus = new QMenu(this);
    pPMStatus->setObjectName("pPMStatus");
    // Entries 1 to 30 start hidden and become visible further down when a status text exists for
    // them. Entry 31 is the payment date, set apart by a separator and always visible. Entry n
    // sits at index n - 1 of pPMStatusEntries.
    for (int n = 1; n <= 31; ++n) {
        if (n == 31) pPMStatus->addSeparator();
        QAction* a = pPMStatus->addAction(QString());
        a->setObjectName(QString("pPMStatus%1").arg(n));
        a->setVisible(n == 31);
        connect(a, &QAction::triggered, this, [this, n] {
            if (n == 31) PaymentDateEntry();
            else StatusEntry(n);
        });
        pPMStatusEntries.push_back(a);
    }
    pPMPrint = new QMenu(this);
    QAction* pFaktura = pPMPrint->addAction(Q(T("T_1482")));
    QAction* pFakturaMitGruppensumme = pPMPrint->addAction(Q(T("T_3097")));
    QAction* pFakturaKontrol = pPMPrint->addAction(Q(T("T_1001")));
    QAction* pDokuMemo = pPMPrint->addAction(Q(T("T_2564")));
    QAction* pStappel = pPMPrint->addAction(Q(T("T_1414")));
    pFaktura->setObjectName("pFaktura");
    pFakturaMitGruppensumme->setObjectName("pFakturaMitGruppensumme");
    pFakturaKontrol->setObjectName("pFakturaKontrol");
    pDokuMemo->setObjectName("pDokuMemo");
    pStappel->setObjectName("pStappel");
    // The group-sum flag is shared state that ListPrint reads when it builds its job, so it has to
    // be set before the call. The two entries for the plain list and the list with group sums set
    // it; the other list prints leave it as the last choice made it.
    connect(pFaktura, &QAction::triggered, this, [this] {
        fakkontrolle::MitGruppensumme() = false;
        ListPrint("FakKontrolle.lst", 0);
    });
    connect(pFakturaMitGruppensumme, &QAction::triggered, this, [this] {
        fakkontrolle::MitGruppensumme() = true;
        ListPrint("FakKontrolle.lst", 0);
    });
    connect(pFakturaKontrol, &QAction::triggered, this, [this] { ListPrint("FakKontrolle.lst", 1); });
    connect(pDokuMemo, &QAction::triggered, this, [this] { ListPrint("FakKontrolleMemo.lst", 2); });
    connect(pStappel, &QAction::triggered, this, [this] {
        Markierte_sammeln();
        if (fakkontrolle::MarkAlias().empty()) {
            Tell(0, T("T_1483"));
            return;
        }
        // The document print dialog prints the marked documents one after another, each as its
        // own print would: its print list holds them and nothing of the document open before.
        DruckListe() = fakkontrolle::MarkAlias();
        // The flag stays on after the dialog call returns. FormActivate and SaveSettings switch it
        // off again, so that a later print covers a single document.
        DruckStatus().Stapeldruck = true;
        DialogOpening how;
        how.top = true;
        OpenPlacedDialog(this, "TpFrmPrnDoku1folge", "pFrmPrnDoku1folge", how);
    });
    pBBPrint->setMenu(pPMPrint);
    pPMExport = new QMenu(this);
    pPMExportExcel = pPMExport->addAction(Q(T("T_1433")));
    pPMExportAbacusFibu = pPMExport->addAction(Q(T("T_2455")));
    pTopal1 = pPMExport->addAction("Topal");
    pTopal1->setVisible(false);
    pPMExportSage = pPMExport->addAction("Sage");
    pPMExportExcel->setObjectName("pPMExportExcel");
    pPMExportAbacusFibu->setObjectName("pPMExportAbacusFibu");
    pTopal1->setObjectName("pTopal1");
    pPMExportSage->setObjectName("pPMExportSage");
    connect(pPMExportExcel, &QAction::triggered, this, [this] { ExcelExport(); });
    connect(pPMExportAbacusFibu, &QAction::triggered, this,
            [this] { DebtorExport("TpFrmSchnittBuchhaltAbaDebi", "pFrmSchnittBuchhaltAbaDebi"); });
    connect(pTopal1, &QAction::triggered, this,
            [this] { DebtorExport("TpFrmSchnittBuchhaltTopal", "pFrmSchnittBuchhaltTopal"); });
    connect(pPMExportSage, &QAction::triggered, this,
            [this] { DebtorExport("TpFrmSchnittBuchhaltSageDebi", "pFrmSchnittBuchhaltSageDebi"); });
    pBBExcel->setMenu(pPMExport);
    // Marks can change in ways that do not run the click or key handlers, so the marked total is
    // worked out afresh before the export menu appears.
    connect(pPMExport, &QMenu::aboutToShow, this, [this] { Markierte_summieren(); });

    // The calendar is a child of the grid, so its geometry counts from the grid's corner and it
    // lies over the rows instead of taking a place in the layout.
    pCalendarBezDat = new QCalendarWidget(pAdvSGFakKontrolle);
    pCalendarBezDat->setObjectName("pCalendarBezDat");
    pCalendarBezDat->setGeometry(300, 60, 300, 200);
    pCalendarBezDat->hide();
    // Double click or Enter on a day.
    connect(pCalendarBezDat, &QCalendarWidget::activated, this,
            [this](QDate d) { PaymentDateChosen(d.year(), d.month(), d.day()); });

    // The panels give way when the window is narrower than their widths together, so the filter
    // row above keeps the room its captions need.
    pSBPanel1 = new QLabel(this);
    pSBPanel1->setMaximumWidth(400);
    pSBPanel2 = new QLabel(this);
    pSBPanel2->setMaximumWidth(350);
    pSBPanel3 = new QLabel(this);
    pSBPanel3->setMaximumWidth(300);
    for (QLabel* l : {pSBPanel1, pSBPanel2, pSBPanel3}) l->setMinimumWidth(40);
    pAdvSmPanel = new widgets::WaitPanel(this);
    pAdvSmPanel->hide();
    connect(pAdvSmPanel, &widgets::WaitPanel::painted, this, [] {
        if (DocumentWindow* w = CurrentDocumentWindow()) w->WaitPanelStopwatch();
    });
    // A single shot after 300 ms lets the window appear before the load begins. Starting the timer
    // again while it is running merely restarts the wait.
    pTimerLaden = new QTimer(this);
    pTimerLaden->setSingleShot(true);
    pTimerLaden->setInterval(300);
    connect(pTimerLaden, &QTimer::timeout, this, [this] { Kontrolle_laden(); });

    auto* filters = new QHBoxLayout;
    filters->addWidget(pLFilter);
    filters->addWidget(pCBStatus);
    filters->addSpacing(4);  // narrow gaps leave the French caption of the payment-date box its room
    for (QRadioButton* b : {pRBalleKontrolle, pRBaktuelles, pRBletztes}) filters->addWidget(b);
    filters->addSpacing(4);
    filters->addWidget(pLvon);
    filters->addWidget(pLMDCEvon);
    filters->addWidget(pLbis);
    filters->addWidget(pLMDCEbis);
    filters->addWidget(pCBoxAuswahlBezDat);
    filters->addStretch(1);
    filters->addWidget(pBBanzeigen);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(pLTips, 1);
    for (QWidget* b : std::initializer_list<QWidget*>{pLLDesigner, pBBDrucker, pBBPrint, pBBExcel, pBBBankV11c, pBBzurueck})
        buttons->addWidget(b);
    auto* status = new QHBoxLayout;
    // The stretch weights equal the maximum widths of the three panels, so they shrink and grow in
    // the same proportion.
    const int weights[] = {400, 350, 300};
    int i = 0;
    for (QLabel* l : {pSBPanel1, pSBPanel2, pSBPanel3}) {
        l->setFrameShape(QFrame::StyledPanel);
        status->addWidget(l, weights[i++]);
    }
    status->addStretch(1);
    auto* all = new QVBoxLayout(this);
    all->addWidget(pLTitel);
    all->addLayout(filters);
    all->addWidget(pAdvSGFakKontrolle, 1);
    all->addLayout(buttons);
    all->addLayout(status);
    resize(1037, 720);

    connect(pBBanzeigen, &QPushButton::clicked, this, [this] { pBBanzeigenClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { close(); });
    connect(pBBBankV11c, &QPushButton::clicked, this, [this] { BankImport(); });
    connect(pBBDrucker, &QPushButton::clicked, this, [this] { pBBDruckerClick(); });
    connect(pLLDesigner, &QPushButton::clicked, this, [this] { pLLDesignerClick(); });
    // The signal is clicked, not toggled, so it fires for the user but not for setChecked in code.
    // That is why FormActivate has to call YearClick itself after it checks a button.
    connect(pRBalleKontrolle, &QRadioButton::clicked, this, [this] { YearClick(1); });
    connect(pRBaktuelles, &QRadioButton::clicked, this, [this] { YearClick(2); });
    connect(pRBletztes, &QRadioButton::clicked, this, [this] { YearClick(3); });
    connect(pCBStatus, &QComboBox::activated, this, [this] { StatusChange(); });
    connect(pCBoxAuswahlBezDat, &QCheckBox::clicked, this, [this] { pBBanzeigenClick(); });

    auto* grid = pAdvSGFakKontrolle;
    // Keeps the shared document in step with the grid as the current row moves. The values are
    // read from newRow, since the grid has not finished the change at this moment.
    grid->onRowChanging = [this, grid](int, int newRow, bool&) {
        currentRow_ = newRow;
        Dokument().aKBezDoku = grid->cell(2, newRow);
        Dokument().aKBezOrdner = grid->cell(1, newRow);
        Dokument().aAliasDoku = grid->cell(10, newRow);
        JoxLogfile::WriteLog("Fakkontrolle AiasDoku", Dokument().aAliasDoku, "");
    };
    grid->onClickCell = [this](int, int) {
        pCalendarBezDat->hide();
        Markierte_summieren();
    };
    grid->onKeyUp = [this](int, Qt::KeyboardModifiers) { Markierte_summieren(); };
    // Runs after the grid's own sort of a header click: the marks made before would now name
    // other invoices, so the first row alone is marked and is the current document.
    connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this, grid](int) {
        if (grid->rowCount() < 2) return;
        grid->clearRowSelection();
        grid->selectRow(1);
        currentRow_ = 1;
        // The short name is emptied on purpose: OpenCurrentDocument takes an empty one as the sign
        // to fill short name and folder from row 1.
        Dokument().aKBezDoku.clear();
        Dokument().aAliasDoku = grid->cell(10, 1);
        Markierte_summieren();
    });
    grid->onDblClickCell = [this](int, int row) {
        if (row >= 1) OpenCurrentDocument();
    };
    grid->onMouseDown = [this, grid](Qt::MouseButton button, QPoint pos, Qt::KeyboardModifiers) {
        if (button != Qt::RightButton) return;
        OpenStatusMenu(grid->viewport()->mapToGlobal(pos));
    };
    // The menu key opens the status menu at the current row, as the right mouse button does.
    grid->onKeyDown = [this, grid](int& key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_Menu) return;
        key = 0;
        OpenStatusMenu(grid->mapToGlobal(QPoint(grid->width() / 3, grid->height() / 3)));
    };

    // Captions and the status choice.
    setWindowTitle(Q(T("T_1") + " " + T("T_700")));
    pLTitel->setText(Q(T("T_700")));
    pLFilter->setText(Q(T("T_633")));
    pLvon->setText(Q(T("T_163")));
    pLbis->setText(Q(T("T_608")));
    pLTips->setText(Q(T("T_822")));
    pBBPrint->setText(Q(T("T_83")));
    pBBExcel->setText(Q(T("T_70")));
    pBBBankV11c->setText(Q(T("T_2041")));
    pBBDrucker->setText(Q(T("T_870")));
    pLLDesigner->setVisible(JoxRegistry::ReadBool("JoX", "testen"));
    pBBanzeigen->setText(Q(T("T_2759")));
    pBBzurueck->setText(Q(T("T_7")));
    pCBoxAuswahlBezDat->setText(Q(T("T_2352")));
    pLMDCEbis->setText(Q(fakkontrolle::YearRange(1, Today()).second));
    // The two fixed entries take choices 0 and 1, so the status texts start at choice 2. They must
    // be added before the status texts, because the filter, the hidden column and the stored
    // setting all work with these positions.
    pCBStatus->addItem(Q(T("T_627")));
    pCBStatus->addItem(Q(T("T_1247")));
    statusTexts_ = fakkontrolle::LoadStatusTexts();
    // The same text has two numbers: statusTexts_[n] is choice n + 2 in the filter and entry n + 1
    // in the menu. For n = 4 that is choice 6 and entry 5. Texts from the 31st on can be filtered
    // by but get no menu entry, since entry 31 is the payment date.
    for (std::size_t n = 0; n < statusTexts_.size(); ++n) {
        pCBStatus->addItem(Q(statusTexts_[n]));
        if (n < 30) {
            pPMStatusEntries[n]->setText(Q(statusTexts_[n]));
            pPMStatusEntries[n]->setVisible(true);
        }
    }
    pPMStatusEntries[30]->setText(Q(T("T_2353")));
    const JoxAppData app;
    // The stored choice is checked against the present number of entries, because the list of
    // status texts may have become shorter. A stored 12 with only 8 entries falls back to 0, as
    // does a value that is not an integer.
    const int stored = os::toInteger<int>(app.ReadFloat("FakKontrolle", "Status")).value_or(0);
    pCBStatus->setCurrentIndex(stored >= 0 && stored < pCBStatus->count() ? stored : 0);
    const std::chrono::year_month_day ymd{Today()};
    pRBaktuelles->setText(QString::number(static_cast<int>(ymd.year())));
    pRBletztes->setText(QString::asprintf("%04d", static_cast<int>(ymd.year()) - 1));
    pRBalleKontrolle->setText(Q(T("T_984")));
    pLMDCEvon->setText(Q(fakkontrolle::YearRange(1, Today()).first));
}

void TpFrmFakKontrolle::Tell(int picture, const std::string& text) {
    JoxMessage::Show(1, picture, text, x(), y(), width(), height());
}

// Each showing runs the activation again, not only the first, so what FormActivate does has to
// bear repetition.
void TpFrmFakKontrolle::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void TpFrmFakKontrolle::FormActivate() {
    DruckStatus().Stapeldruck = false;
    // The names are remembered only at the first activation. By a second one the fields have
    // already been emptied below, and saving them again would lose the document that was open
    // before the list.
    if (!openBefore_) {
        const OpenDocument& d = Dokument();
        openBefore_ = OpenNames{d.aKBezOrdner, d.aBezOrdner, d.aAliasOrdner, d.aKBezDoku, d.aBezDoku, d.aAliasDoku};
    }
    // The names of the document are emptied, but aKBezOrdner is kept: when the form shows a single
    // folder, Kontrolle_laden takes that folder from it.
    Dokument().aKBezDoku.clear();
    Dokument().aBezDoku.clear();
    Dokument().aAliasDoku.clear();
    Dokument().aAliasOrdner.clear();
    Dokument().aBezOrdner.clear();
    pCalendarBezDat->setSelectedDate(QDate::currentDate());
    pCalendarBezDat->hide();
    const int year = os::toInteger<int>(JoxAppData().ReadFloat("FakKontrolle", "Jahr")).value_or(0);
    // Stored 2 means the current year and 3 the last one; anything else, including a missing or
    // unreadable value, selects the button for all years.
    QRadioButton* button = year == 2 ? pRBaktuelles : year == 3 ? pRBletztes : pRBalleKontrolle;
    if (!button->isChecked()) {
        button->setChecked(true);
        YearClick(year == 2 || year == 3 ? year : 1);
    } else {
        // The wanted button is already checked here, so only the dates are refreshed. The end date
        // is replaced only when it is empty, which keeps a date already entered.
        const auto [from, to] = fakkontrolle::YearRange(YearButton(), Today());
        pLMDCEvon->setText(Q(from));
        if (YearButton() != 3 && pLMDCEbis->text().trimmed() == "..") pLMDCEbis->setText(Q(to));
    }
    documentOpened_ = false;
    // The load waits for the timer, so that the form is on screen before the rows are read.
    pTimerLaden->start();
}

int TpFrmFakKontrolle::YearButton() const {
    return pRBaktuelles->isChecked() ? 2 : pRBletztes->isChecked() ? 3 : 1;
}

void TpFrmFakKontrolle::SaveSettings() {
    DruckStatus().Stapeldruck = false;   // the list closes: the next print is of one document again
    // Closing can pass here twice, since QDialog's own handling of a close event ends in done as
    // well. The flag makes sure that the names are restored and the settings written once only.
    if (saved_) return;
    saved_ = true;
    // Only while no document was opened meanwhile (from the list or by a batch print, which leaves the
    // last printed one open) do the names of the document open before come back.
    if (openBefore_ && !documentOpened_ && Dokument().aAliasDoku.empty()) {
        OpenDocument& d = Dokument();
        d.aKBezOrdner = openBefore_->kbezOrdner, d.aBezOrdner = openBefore_->bezOrdner;
        d.aAliasOrdner = openBefore_->aliasOrdner, d.aKBezDoku = openBefore_->kbezDoku;
        d.aBezDoku = openBefore_->bezDoku, d.aAliasDoku = openBefore_->aliasDoku;
    }
    const JoxAppData app;
    app.WriteFloat("FakKontrolle", "Jahr", true, static_cast<float>(YearButton()));
    // With no entry selected the index is -1; it is stored as 0, the first choice.
    app.WriteFloat("FakKontrolle", "Status", true, static_cast<float>(std::max(0, pCBStatus->currentIndex())));
}

void TpFrmFakKontrolle::closeEvent(QCloseEvent* event) {
    SaveSettings();
    QDialog::closeEvent(event);
}

void TpFrmFakKontrolle::done(int result) {
    SaveSettings();
    QDialog::done(result);
}

void TpFrmFakKontrolle::keyPressEvent(QKeyEvent* event) {
    // Enter moves on to the next field instead of pressing the default button, which is what
    // QDialog would do with it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    // Ctrl+X brings back the starting size and centres the form over its parent. With the parent's
    // centre at (800, 500) and the form's own centre at (518, 359), the corner goes to (282, 141).
    // The size must be set first, because rect() is read afterwards.
    if (event->key() == Qt::Key_X && event->modifiers() == Qt::ControlModifier) {
        resize(1037, 720);
        if (QWidget* p = parentWidget()) move(p->geometry().center() - rect().center());
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TpFrmFakKontrolle::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pLMDCEvon || watched == pLMDCEbis) {
        // Entering a date field empties the list, so that rows loaded for the old range do not
        // stand beside dates being changed. The event is still passed on, and the field works as
        // usual.
        if (event->type() == QEvent::FocusIn) Grid_vorbereiten();
        if (event->type() == QEvent::KeyRelease) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) pBBanzeigenClick();
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Brings the grid back to an empty state with headers and 50 blank rows. Those blank rows count in
// rowCount(), so methods that walk the grid or act on a row have to test a cell for content and
// cannot rely on the row number alone.
void TpFrmFakKontrolle::Grid_vorbereiten() {
    auto* g = pAdvSGFakKontrolle;
    g->beginUpdate();
    pAdvSmPanel->hide();
    g->clearRowSelection();
    // Shrinking to the header row before growing to 51 drops the rows of the last load, whatever
    // their number was.
    g->setRowCount(1);
    g->clearCells();
    g->setRowCount(51);
    g->setFixedRows(1);
    g->setFixedCols(1);
    for (int c = 0; c < 10; ++c) g->setCell(c, 0, kHeaders[c][0] ? T(kHeaders[c]) : std::string());
    pLTips->setText(Q(T("T_822")));
    for (int c = 0; c < kCols; ++c) g->setColWidth(c, kWidths[c]);
    const int choice = pCBStatus->currentIndex();
    // Column 6 is shown only for choices 0 to 3. For any other choice it is hidden and column 3
    // gets 20 pixels more, 335 instead of 315. The branch below has to undo the hiding, since the
    // grid keeps it from one load to the next.
    if (choice < 0 || choice > 3) {
        g->setColWidth(3, 335);
        g->hideColumn(6);
    } else {
        g->unhideColumn(6);
        g->setColWidth(6, 81);
    }
    // The alias, the folder's alias and the status number stay in sight, without header.
    for (int c = 10; c < kCols; ++c) g->unhideColumn(c);
    g->setDefaultRowHeight(18);
    g->endUpdate();
    g->show();
}

// Reads the filter row, loads the matching invoices and writes them to the grid. It neither sorts
// nor chooses a current row; pBBanzeigenClick does that after calling it.
void TpFrmFakKontrolle::Kontrolle_laden() {
    const int choice = pCBStatus->currentIndex();
    // Leaves before the grid is emptied, so without a choice the rows shown stay as they are.
    if (choice < 0) return;
    Grid_vorbereiten();
    pAdvSmPanel->setText(Q(T("T_3011")));
    pAdvSmPanel->showNow();
    fakkontrolle::Filter filter;
    filter.choice = choice;
    filter.byPaymentDate = pCBoxAuswahlBezDat->isChecked();
    filter.from = JoxDatum::ConvertDate(pLMDCEvon->text().toStdString(), 1);
    filter.to = JoxDatum::ConvertDate(pLMDCEbis->text().toStdString(), 1);
    // An empty folder in the filter is what the form passes when it was opened for all folders.
    if (!allFolders_) filter.folder = Dokument().aKBezOrdner;
    const fakkontrolle::Result result = fakkontrolle::Load(filter, statusTexts_, Today());
    pAdvSmPanel->hide();
    // A failed load leaves the emptied grid standing. A message appears only if the result carries
    // a text.
    if (!result.ok) {
        if (!result.error.empty()) Tell(2, result.error);
        return;
    }
    if (result.rows.empty()) return;
    auto* g = pAdvSGFakKontrolle;
    g->beginUpdate();
    // One row more than the result, for the header: 12 invoices give 13 rows, and result i goes to
    // grid row i + 1.
    g->setRowCount(static_cast<int>(result.rows.size()) + 1);
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const auto& row = result.rows[i];
        // Column 0 is skipped because the grid numbers its rows itself.
        for (int c = 1; c < kCols; ++c) g->setCell(c, r, row.cells[static_cast<std::size_t>(c)]);
        if (row.days != fakkontrolle::DaysColour::None)
            g->setFontColor(8, r, row.days == fakkontrolle::DaysColour::Green ? QColor(0, 128, 0) : QColor(255, 0, 0));
        // An amount cell may hold several lines, which the default height of 18 would cut off, so
        // only such rows are fitted to their content.
        if (row.cells[7].find('\n') != std::string::npos) g->autoSizeRow(r);
    }
    g->endUpdate();
    pSBPanel3->setText(Q(T("T_123") + conditiontables::FormatNumber(":  ##,###,##0.00  ", result.total)));
}

// Loads and sorts the list, then settles on one marked row and makes it the current document.
// Filters, status changes, payment dates and the bank import all come through here, so after each
// of them the marks made before are gone.
void TpFrmFakKontrolle::pBBanzeigenClick() {
    pSBPanel2->clear();
    Kontrolle_laden();
    auto* g = pAdvSGFakKontrolle;
    g->sortByColumn(1, widgets::SortStyle::Automatic);
    g->clearRowSelection();
    g->setFocus();
    int r = g->row();
    // The grid's row is kept only if it still holds an invoice. With row 40 current and 12
    // invoices loaded, rowCount() is 13 and 40 is too large; after an empty load row 40 exists but
    // its alias is blank. Both cases end on row 1.
    if (r < 1 || r >= g->rowCount() || g->cell(10, r).empty()) r = 1;
    currentRow_ = r;
    g->setCurrentCell(1, r);
    g->selectRow(r);
    // Set explicitly, because the row may be the same as before the load and then no row change
    // would update the document.
    Dokument().aAliasDoku = g->cell(10, r);
    Dokument().aKBezOrdner = g->cell(1, r);
}

// The dates are written before the load because Kontrolle_laden reads them back from the two
// fields.
void TpFrmFakKontrolle::YearClick(int button) {
    const auto [from, to] = fakkontrolle::YearRange(button, Today());
    pLMDCEvon->setText(Q(from));
    pLMDCEbis->setText(Q(to));
    if (button == 3) Grid_vorbereiten();
    pBBanzeigenClick();
}

void TpFrmFakKontrolle::StatusChange() {
    const int choice = pCBStatus->currentIndex();
    // Filtering by payment date is kept only for choices 1 and 3, the latter being the second
    // status text. For the others the box is cleared first, as the load reads it.
    if (choice != 1 && choice != 3) pCBoxAuswahlBezDat->setChecked(false);
    pBBanzeigenClick();
}

void TpFrmFakKontrolle::Markierte_summieren() {
    double total = 0;
    auto* g = pAdvSGFakKontrolle;
    for (int r : g->selectedRows())
        if (r >= 1 && r < g->rowCount()) total += JoxStrings::ToNumber(g->cell(7, r), false);
    // Rounding to cents removes the binary remainder of the additions: 0.1 + 0.2 gives
    // 0.30000000000000004, times 100 rounds to 30, and the total becomes 0.3.
    markedTotal_ = std::round(total * 100.0) / 100.0;
    pSBPanel2->setText(Q(T("T_1133") + conditiontables::FormatNumber("  ##,###,##0.00  ", markedTotal_)));
}

// Fills the two shared lists in the order the grid shows, with the same index in both for the same
// invoice. They are cleared first, so callers can tell from an empty alias list that nothing was
// marked.
void TpFrmFakKontrolle::Markierte_sammeln() {
    auto& aliases = fakkontrolle::MarkAlias();
    auto& groups = fakkontrolle::MarkGruppe();
    aliases.clear();
    groups.clear();
    auto* g = pAdvSGFakKontrolle;
    // The walk ends at the first row without a document name, so marked blank rows below the
    // invoices are not collected.
    for (int r = 1; r < g->rowCount() && !g->cell(2, r).empty(); ++r) {
        if (!g->isRowSelected(r)) continue;
        aliases.push_back(g->cell(10, r));
        groups.push_back(g->cell(1, r));
    }
}

// Makes the grid's current row the shared document, whatever rows are marked. SetStatus is given
// its alias and folder from there, so this has to run before it.
void TpFrmFakKontrolle::Zeile_uebernehmen() {
    auto* g = pAdvSGFakKontrolle;
    currentRow_ = g->row();
    Dokument().aAliasDoku = g->cell(10, currentRow_);
    Dokument().aBezDoku = g->cell(3, currentRow_);
    Dokument().aKBezOrdner = g->cell(1, currentRow_);
    if (DocumentWindow* w = CurrentDocumentWindow()) w->SetProjectCaption(Dokument().aKBezOrdner);
}

bool TpFrmFakKontrolle::Einzelauswahl_pruefen() {
    // No mark at all passes as well, because the action works on the current row and not on the
    // marks.
    if (pAdvSGFakKontrolle->selectedRows().size() < 2) return true;
    Tell(0, T("T_2952"));
    return false;
}

void TpFrmFakKontrolle::OpenStatusMenu(const QPoint& at) {
    auto* g = pAdvSGFakKontrolle;
    const int r = g->row();
    // The header and the blank filler rows get no menu, as there would be no invoice to change.
    if (r < 1 || r >= g->rowCount() || g->cell(1, r).empty()) return;
    pPMStatus->popup(at);
}

// Handles menu entries 1 to 30 for the current row. Entries that refuse several marks are stopped
// before anything is changed. A text returned by SetStatus is shown but does not end the method;
// whether the list is loaded again depends on the entry alone.
void TpFrmFakKontrolle::StatusEntry(int entry) {
    try {
        if (fakkontrolle::RefusesSeveralMarks(entry) && !Einzelauswahl_pruefen()) return;
        Zeile_uebernehmen();
        if (const std::string said = fakkontrolle::SetStatus(Dokument().aAliasDoku, Dokument().aKBezOrdner, entry);
            !said.empty())
            Tell(1, said);
        if (fakkontrolle::ShowsAgainAfter(entry)) pBBanzeigenClick();
    } catch (const std::exception& e) {
        Tell(2, e.what());
    }
}

// Only opens the calendar; the date is written when a day is activated there. An invoice whose
// status in column 12 is not 2 gets a message instead, and a calendar still open from another row
// is closed.
void TpFrmFakKontrolle::PaymentDateEntry() {
    auto* g = pAdvSGFakKontrolle;
    const int status = os::toInteger<int>(JoxStrings::ToNumber(g->cell(12, g->row()), false)).value_or(0);
    if (status != 2) {
        pCalendarBezDat->hide();
        Tell(0, T("T_3041"));
        return;
    }
    pCalendarBezDat->show();
    pCalendarBezDat->raise();
    pCalendarBezDat->setFocus();
}

void TpFrmFakKontrolle::PaymentDateChosen(int year, int month, int day) {
    try {
        pCalendarBezDat->hide();
        auto* g = pAdvSGFakKontrolle;
        // The row is read when the day is chosen, not when the calendar was opened, so the date
        // goes to the row that is current at that moment.
        const std::string alias = g->cell(10, g->row());
        if (alias.empty()) {
            JoxMessage::Show(1, 0, T("T_1046"), x(), y(), width(), height(), T("T_24"));
            return;
        }
        std::string error;
        // The list is loaded again even when the date could not be stored, so the grid shows what
        // is really in the data.
        if (!fakkontrolle::SetPaymentDate(alias, year, month, day, error) && !error.empty()) Tell(2, error);
        pBBanzeigenClick();
    } catch (const std::exception& e) {
        Tell(2, e.what());
    }
}

// Opens the current row's document and closes the list. The grid supplies only the alias; the
// names come from the document's database record. If no record is found, the list stays open.
void TpFrmFakKontrolle::OpenCurrentDocument() {
    try {
        auto* g = pAdvSGFakKontrolle;
        const int r = g->row();
        if (Dokument().aKBezDoku.empty()) {
            Dokument().aKBezDoku = g->cell(2, 1);
            Dokument().aKBezOrdner = g->cell(1, 1);
        }
        const std::string alias = g->cell(10, r);
        JoxLogfile::WriteLog("pAdvSGFakKontrolleDblClick", "AliasDoku", alias);
        if (alias.empty()) return;
        bool found = false;
        // Any value other than 0 in DK_REGIE is passed on as 1.
        int regie = 0;
        if (TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) {
            TpSQLitefrm::CreateTable(14);
            if (TpSQLitefrm::SelectRecord("DK_ALIASDOKU", alias, "JoxTable")) {
                const SqlDataSet& d = TpSQLitefrm::dataSet();
                found = true;
                Dokument().aAliasDoku = d.fieldByName("DK_ALIASDOKU").asString();
                Dokument().aKBezDoku = d.fieldByName("DK_KBEZ").asString();
                Dokument().aBezDoku = d.fieldByName("DK_BEZ").asString();
                Dokument().aKBezOrdner = d.fieldByName("DK_GRUPPE").asString();
                Dokument().aAliasOrdner = d.fieldByName("DK_ALIASINT").asString();
                regie = d.fieldByName("DK_REGIE").asInteger() != 0 ? 1 : 0;
            }
            TpSQLitefrm::dataSet().close();
        }
        // TpSQLitefrm works through static functions with one data set, so the fields are copied
        // out and the database closed before the next one is connected. The close stands outside
        // the if and also runs when connecting failed.
        TpSQLitefrm::CloseDataBase();
        if (!found) return;
        // Emptied first, so that a folder without a record ends with an empty name and not with
        // that of the folder before.
        Dokument().aBezOrdner.clear();
        if (TpSQLitefrm::JoxSqlConnect_DB(12, "", "")) {
            if (TpSQLitefrm::SelectRecord("PR_KBEZ", Dokument().aKBezOrdner, "JoxTable"))
                Dokument().aBezOrdner = TpSQLitefrm::dataSet().fieldByName("PR_BEZ").asString();
            TpSQLitefrm::dataSet().close();
        }
        TpSQLitefrm::CloseDataBase();
        TpFrmProjekt::AktivDoku_speichern();
        TpFrmProjekt::AktivOrdner_speichern();
        // Must be set before accept(), which leads through done to SaveSettings: the flag keeps
        // the names of the earlier document from being written over the one just opened.
        documentOpened_ = true;
        TpFrmProjekt::Doku_oeffnen(3, regie);
        if (DocumentWindow* w = CurrentDocumentWindow()) {
            w->ShowProjectBar(true);
            w->SetProjectCaption(Dokument().aKBezOrdner);
        }
        accept();
    } catch (const std::exception& e) {
        Tell(2, e.what());
    }
}

// The marked invoices reach the export form through the shared lists, so they are collected before
// it opens, and with nothing marked it does not open at all.
void TpFrmFakKontrolle::DebtorExport(const char* formClass, const char* formKey) {
    Markierte_sammeln();
    if (fakkontrolle::MarkAlias().empty()) {
        Tell(0, T("T_2470"));
        return;
    }
    // Reset before the dialog, so that a value of 11 found afterwards can only come from this run.
    // Only then is the journal printed, and the marks are still those of the export.
    if (std::string(formClass) == "TpFrmSchnittBuchhaltTopal") fakkontrolle::JournalFlag() = 0;
    DialogOpening how;
    how.fallback = true;
    OpenPlacedDialog(this, formClass, formKey, how);
    if (std::string(formClass) == "TpFrmSchnittBuchhaltTopal" && fakkontrolle::JournalFlag() == 11)
        ListPrint("FakKontrolleMemo.lst", 1, true);
}

void TpFrmFakKontrolle::ExcelExport() {
    try {
        Markierte_sammeln();
        if (fakkontrolle::MarkAlias().empty()) {
            Tell(0, T("T_2470"));
            return;
        }
        const std::string proposed = T("T_700") + ".xlsx";
        std::string file;
        // An empty name, from the hook or the dialog, means no file was chosen, and the method
        // ends without a message.
        if (DialogHook()) file = DialogHook()(proposed);
        else file = QFileDialog::getSaveFileName(this, QString(), Q(proposed)).toStdString();
        if (file.empty()) return;
        auto* g = pAdvSGFakKontrolle;
        pAdvSmPanel->setText(Q(T("T_3011")));
        pAdvSmPanel->showNow();
        g->beginUpdate();
        // The export is narrowed to the marked rows by hiding the rest of them. Row 0 is left out
        // and the header stays visible.
        for (int r = g->rowCount() - 1; r >= 1; --r)
            if (!g->isRowSelected(r)) g->hideRow(r);
        widgets::ExportOptions options;
        std::string error;
        const bool ok = g->exportXlsx(os::toHostPath(file), "RUDUD", error, options);
        // The rows are brought back before the result is looked at, so a failed export leaves the
        // list complete too.
        for (int r = 1; r < g->rowCount(); ++r) g->unhideRow(r);
        g->endUpdate();
        pAdvSmPanel->hide();
        if (!ok) {
            JoxLogfile::WriteLog("Fakturakontrolle", file, error);
            Tell(2, T("T_2472") + ": " + file);
            return;
        }
        Tell(0, T("T_365"));
        g->setCurrentCell(1, 1);
    } catch (const std::exception& e) {
        Tell(2, e.what());
    }
}

void TpFrmFakKontrolle::BankImport() {
    TpFrmBankV11c bank(this);
    bank.move(pos() + QPoint(65, 65));
    ShowPlacedDialog(&bank);
    // The list is loaded again however the dialog was left, as an import may have changed the
    // invoices.
    pBBanzeigenClick();
}

void TpFrmFakKontrolle::pBBDruckerClick() {
    try {
        const std::filesystem::path layout = os::toHostPath(fakdruck::ListFile("FakKontrolle.lst"));
        report::ReportEngine engine;
        engine.setParent(this);
        fakdruck::DeclareSamples(engine, fakkontrolle::MitGruppensumme());
        engine.setPrinterDefaultsDir(os::toHostPath(JoxPfade().ListsPath()));
        engine.setOption(18, 1);
        engine.setOption(135, 0);
        engine.setOption(77, 1);
        // A negative result is a failure: the layout path and the engine's text go to the log, and
        // the text is shown to the user.
        if (engine.start(layout, "RUDUD") < 0) {
            JoxLogfile::WriteLog("Fakturakontrolle", layout.string(), engine.lastError());
            Tell(2, engine.lastError());
            return;
        }
        // What is chosen is kept for the layout in the printers folder; nothing is printed.
        if (engine.optionsDialog(this, "RUDUD") < -1) Tell(2, engine.lastError());
    } catch (const std::exception& e) {
        Tell(2, e.what());
    }
}

void TpFrmFakKontrolle::pLLDesignerClick() {
    try {
        // The designer is built on this engine, so the engine is declared first: locals are
        // destroyed in reverse order, and it outlives the designer.
        report::ReportEngine engine;
        fakdruck::DeclareSamples(engine, fakkontrolle::MitGruppensumme());
        engine.defineVariable("xPosiY", "0", 0x20000002u);
        engine.setPrinterDefaultsDir(os::toHostPath(JoxPfade().ListsPath()));
        engine.setOption(18, 1);
        engine.setOption(171, 1);
        report::LayoutDesigner designer(engine, os::toHostPath(fakdruck::ListFile("FakKontrolle.lst")), this);
        designer.setWindowTitle("FakKontrolle");
        if (!designer.loaded()) {
            Tell(2, designer.lastError());
            return;
        }
        ShowPlacedDialog(&designer);
    } catch (const std::exception& e) {
        Tell(2, e.what());
    }
}

// Hands the grid in its present order to the printing code, then shows the result as a preview.
// The rows not marked go along too, each with its mark as a flag, so choosing between them is left
// to Print.
void TpFrmFakKontrolle::ListPrint(const char* file, int variant, bool journal) {
    try {
        auto* g = pAdvSGFakKontrolle;
        std::vector<fakdruck::GridRow> rows;
        for (int r = 1; r < g->rowCount(); ++r) {
            fakdruck::GridRow row;
            // Columns 1 to 10 are copied to the same index, which leaves cell 0 unset. The
            // folder's alias and the status number in columns 11 and 12 are not passed on.
            for (int c = 1; c <= 10; ++c) row.cells[static_cast<std::size_t>(c)] = g->cell(c, r);
            row.marked = g->isRowSelected(r);
            rows.push_back(std::move(row));
        }
        fakdruck::Job job;
        job.variant = variant;
        job.groupSums = fakkontrolle::MitGruppensumme();
        job.journal = journal;
        job.from = pLMDCEvon->text().toStdString();
        job.to = pLMDCEbis->text().toStdString();
        const std::filesystem::path layout = os::toHostPath(fakdruck::ListFile(file));
        report::ReportEngine engine;
        engine.setParent(this);
        if (fakdruck::Print(engine, layout, job, rows) < 0) {
            JoxLogfile::WriteLog("Fakturakontrolle", layout.string(), engine.lastError());
            Tell(2, engine.lastError());
            return;
        }
        engine.previewDisplay(report::previewFileOf(layout), this);
        // The preview files may be deleted only after previewDisplay has returned, since the
        // preview is shown from them.
        report::deletePreviewFiles(layout.filename().string(), layout.parent_path());
    } catch (const std::exception& e) {
        Tell(2, e.what());
    }
}
