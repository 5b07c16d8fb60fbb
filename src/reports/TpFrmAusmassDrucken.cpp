/*
 * Prints the measurement protocol of a document and, on a second panel, the list of positions that
 * have no measurement lines within the filter. Showing the dialog fills the sheet and location
 * filters and starts a short timer, after which LoadPrintRows sorts the tab's positions into the
 * two grids. Job and OhneListe turn these grids into print data, which the print methods hand to a
 * report engine with the matching layout file. The positions come from the measurement tab, which
 * must outlive the dialog, while the lines are looked up by document and position key.
 */
#include "reports/TpFrmAusmassDrucken.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>

#include <algorithm>
#include <exception>

#include "datastore/TpSQLitefrm.h"
#include "documents/DocumentWindow.h"
#include "documents/OpenDocument.h"
#include "foundation/JoxRegistry.h"
#include "foundationui/DialogPlacement.h"
#include "masterdata/AddressBook.h"
#include "platform/report/LayoutDesigner.h"
#include "platform/report/Printer.h"
#include "printing/DokDruckAdressen.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "platform/os/Paths.h"
#include "platform/report/ReportEngine.h"
#include "positions/TpPosiGrid.h"
#include "reports/TpTSAusmass.h"


namespace {
QString Txt(const char* key) { return QString::fromStdString(IniTexte::Text(key)); }

// The four address panels of the document window (empty without one).
DokDruckAdressen FensterAdressen() {
    DokDruckAdressen a;
    DocumentWindow* w = CurrentDocumentWindow();
    if (!w) return a;
    static const char kBuchstabe[] = {'D', 'A', 'Z', 'G'};
    for (int p = 0; p < 4; ++p) {
        auto text = [&](const char* feld) {
            // The control name is put together from the panel letter and the field, for example
            // "pE" + 'D' + "Name" = "pEDName". A field the window does not have gives an empty
            // text.
            const std::string name = std::string("pE") + kBuchstabe[p] + feld;
            auto* e = w->Control<QLineEdit>(name.c_str());
            return e ? e->text().toStdString() : std::string();
        };
        DokDruckAdressPanel& d = a.panel[static_cast<std::size_t>(p)];
        d.anrede = text("Anrede");
        d.vorname = text("Vorname");
        d.name = text("Name");
        d.zusatz = text("Zusatz");
        d.adresse1 = text("Adr1");
        d.adresse2 = text("Adr2");
        d.plz = text("Plz");
        d.ort = text("Ort");
    }
    return a;
}

// The address block of a panel (1 debtor, 2 sender, 4 "Geht an").
std::string AdressBlock(const DokDruckAdressen& a, int panel) {
    // The page engine breaks lines at a line feed.
    std::string t = DokDruckAdressText(a, panel);
    std::replace(t.begin(), t.end(), '\r', '\n');
    return t;
}
// Year first with padded month and day, so that comparing the texts compares the dates:
// "2024.03.09" sorts before "2024.11.01".
std::string ymd(const QDate& d) { return d.toString("yyyy.MM.dd").toStdString(); }
}  // namespace

TpFrmAusmassDrucken::TpFrmAusmassDrucken(TpTSAusmass& tab, QWidget* parent) : QDialog(parent), tab_(tab) {
    setObjectName("pFrmAusmassDrucken");
    setWindowTitle(Txt("T_1") + Txt("T_1101"));
    setFixedWidth(756);
    setMinimumHeight(753);
    auto* l = new QGridLayout(this);
    auto* title = new QLabel(Txt("T_1101"));
    title->setStyleSheet("font-weight: bold; font-size: 14pt");
    l->addWidget(title, 0, 0, 1, 4);
    l->addWidget(new QLabel(Txt("T_1122")), 1, 0);
    l->addWidget(new QLabel(Txt("T_802")), 1, 1);
    pLMDELBoxBlatt = new QListWidget;
    pLMDELBoxLage = new QListWidget;
    for (QListWidget* w : {pLMDELBoxBlatt, pLMDELBoxLage}) {
        w->setSelectionMode(QAbstractItemView::MultiSelection);
        w->setMaximumHeight(90);
    }
    l->addWidget(pLMDELBoxBlatt, 2, 0);
    l->addWidget(pLMDELBoxLage, 2, 1);
    l->addWidget(new QLabel(Txt("T_1120")), 1, 2);
    l->addWidget(new QLabel(Txt("T_1121")), 1, 3);
    pLMDDatVon = new QDateEdit;
    pLMDDatBis = new QDateEdit;
    for (QDateEdit* d : {pLMDDatVon, pLMDDatBis}) d->setDisplayFormat("dd.MM.yyyy");
    l->addWidget(pLMDDatVon, 2, 2, Qt::AlignTop);
    l->addWidget(pLMDDatBis, 2, 3, Qt::AlignTop);
    pBaktualisieren = new QPushButton(Txt("T_2915"));
    l->addWidget(pBaktualisieren, 3, 3);
    l->addWidget(new QLabel(Txt("T_231")), 3, 0);
    pAdvSGAusPosPrn = new widgets::StringGrid;
    widgets::GridOptions o;
    o.rowSelect = true;
    // Rows are selected independently of each other; the selection is what Job passes on as the
    // print mark of a row.
    o.disjunctRowSelect = true;
    pAdvSGAusPosPrn->setOptions(o);
    l->addWidget(pAdvSGAusPosPrn, 4, 0, 1, 4);
    pCBxTotalFr = new QCheckBox(Txt("T_1343"));
    pCBxDatum = new QCheckBox(Txt("T_2221"));
    pCBxDelta = new QCheckBox(Txt("T_2983"));
    pCBWhrng = new QComboBox;
    pCBWhrng->setEditable(true);
    l->addWidget(pCBxTotalFr, 5, 0);
    l->addWidget(new QLabel(Txt("T_56")), 5, 1);
    l->addWidget(pCBWhrng, 5, 2);
    l->addWidget(pCBxDatum, 6, 0);
    l->addWidget(pCBxDelta, 6, 1);
    l->addWidget(new QLabel(Txt("T_2449")), 6, 2);
    pLMDDatPrint = new QLineEdit(QDate::currentDate().toString("d.MM.yyyy"));
    l->addWidget(pLMDDatPrint, 6, 3);
    pBBalle = new QPushButton(Txt("T_1106"));
    pBBok = new QPushButton(Txt("T_95"));
    pBBzurueck = new QPushButton(Txt("T_7"));
    pBBDrucker = new QPushButton(Txt("T_870"));
    pLLDesigner = new QPushButton("Designer");
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(pBBalle);
    knoepfe->addWidget(pBBDrucker);
    knoepfe->addWidget(pLLDesigner);
    knoepfe->addStretch();
    l->addLayout(knoepfe, 7, 0, 1, 2);
    l->addWidget(pBBok, 7, 2);
    l->addWidget(pBBzurueck, 7, 3);
    for (QPushButton* b : {pBBalle, pBBDrucker, pLLDesigner}) b->setAutoDefault(false);
    // Enter closes the dialog, it does not print.
    pBBzurueck->setDefault(true);
    pBBok->setAutoDefault(false);
    pLMDBackPanel1 = new QFrame;
    pLMDBackPanel1->setFrameShape(QFrame::Box);
    auto* pl = new QGridLayout(pLMDBackPanel1);
    pl->addWidget(new QLabel(Txt("T_2984")), 0, 0);
    pAdvSGLog = new widgets::StringGrid;
    pl->addWidget(pAdvSGLog, 1, 0);
    pLTotalLogFr = new QLabel;
    pl->addWidget(pLTotalLogFr, 2, 0);
    pBBok2 = new QPushButton(Txt("T_186"));
    pBBok2->setAutoDefault(false);
    pBBzurueck2 = new QPushButton(Txt("T_7"));
    pBBzurueck2->setAutoDefault(false);
    auto* pk = new QHBoxLayout;
    pk->addWidget(pBBok2);
    pk->addWidget(pBBzurueck2);
    pl->addLayout(pk, 2, 1);
    // Only hides the panel. Its grid and total stay filled and are shown again after the next
    // print run.
    connect(pBBzurueck2, &QPushButton::clicked, pLMDBackPanel1, &QWidget::hide);
    pAdvSmPanel = new widgets::WaitPanel(this, Txt("T_3011"));
    pAdvSmPanel->hide();
    connect(pAdvSmPanel, &widgets::WaitPanel::painted, this, [] {
        if (DocumentWindow* w = CurrentDocumentWindow()) w->WaitPanelStopwatch();
    });
    l->addWidget(pLMDBackPanel1, 8, 0, 1, 4);
    pLMDBackPanel1->hide();

    // Currencies of the currency file, else the two defaults; the text starts as "Fr".
    std::vector<std::string> w;
    if (TpSQLitefrm::JoxSqlConnect_DB(4, "", "")) {
        TpSQLitefrm::CreateTable(4);
        db::DataSet s = TpSQLitefrm::connection().select("SELECT WA_WAEHRUNG FROM JoxTable");
        for (const auto& r : s.rows()) w.push_back(r[0].toString());
    }
    // Runs whether or not the connection succeeded. The names have been copied into w and the data
    // set ended with its block, so nothing here still needs the database.
    TpSQLitefrm::CloseDataBase();
    if (w.empty()) w = {"SFr", "€"};
    for (const auto& c : w) pCBWhrng->addItem(QString::fromStdString(c));
    pCBWhrng->setEditText("Fr");

    // The first load waits half a second after the dialog is shown. Until it has run, startup_
    // holds back the reloads that setting the dates in showEvent would otherwise start.
    pTimer1.setSingleShot(true);
    pTimer1.setInterval(500);
    connect(&pTimer1, &QTimer::timeout, this, [this] {
        LoadPrintRows();
        MarkAll();
        startup_ = false;
    });
    auto reload = [this] {
        if (!startup_) LoadPrintRows();
    };
    connect(pLMDELBoxBlatt, &QListWidget::itemSelectionChanged, this, reload);
    connect(pLMDELBoxLage, &QListWidget::itemSelectionChanged, this, reload);
    connect(pLMDDatVon, &QDateEdit::dateChanged, this, reload);
    connect(pLMDDatBis, &QDateEdit::dateChanged, this, reload);
    connect(pBaktualisieren, &QPushButton::clicked, this, [this] {
        LoadPrintRows();
        MarkAll();
    });
    connect(pBBalle, &QPushButton::clicked, this, [this] { MarkAll(); });
    connect(pBBzurueck, &QPushButton::clicked, this, &QDialog::reject);
    // Uses clicked, not toggled, so only the user's own click writes the setting; setChecked in
    // showEvent does not write it back.
    connect(pCBxDatum, &QCheckBox::clicked, this,
            [this](bool on) { JoxAppData().WriteBool("Ausmass", "DatumPrint", true, on); });
    connect(pBBok, &QPushButton::clicked, this, [this] { ok(); });
    connect(pLLDesigner, &QPushButton::clicked, this, [this] { pLLDesignerClick(); });
    connect(pBBDrucker, &QPushButton::clicked, this, [this] { pBBDruckerClick(); });
    connect(pBBok2, &QPushButton::clicked, this, [this] { pBBok2Click(); });
}

bool TpFrmAusmassDrucken::event(QEvent* e) {
    // The developer switch may have changed while the dialog was open.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        pLLDesigner->setVisible(JoxRegistry::ReadBool("JoX", "testen"));
    return QDialog::event(e);
}

// Runs at each showing, so the filter lists are rebuilt and the period goes back to 1.1.2000 until
// today. The flag has to be set before the dates, because a changed date calls the reload handler
// at once.
void TpFrmAusmassDrucken::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    startup_ = true;
    LoadBlattFilter();
    LoadLageFilter();
    pLMDDatVon->setDate(QDate(2000, 1, 1));
    pLMDDatBis->setDate(QDate::currentDate());
    // A stored true ticks the box; a stored false leaves it as it is.
    if (JoxAppData().ReadBool("Ausmass", "DatumPrint", false)) pCBxDatum->setChecked(true);
    pTimer1.start();
}

void TpFrmAusmassDrucken::LoadBlattFilter() {
    // Selecting the first entry would otherwise send itemSelectionChanged and start a reload.
    // Entry 0 always stands for "all", and CurrentFilter relies on its being there, so both lists
    // must be filled before a filter is read.
    const QSignalBlocker b(pLMDELBoxBlatt);
    pLMDELBoxBlatt->clear();
    pLMDELBoxBlatt->addItem(Txt("T_1126"));
    for (long long s : ausmass::DistinctSheets({tab_.document.aKBezOrdner, tab_.document.aAliasDoku}))
        pLMDELBoxBlatt->addItem(QString::number(s));
    pLMDELBoxBlatt->item(0)->setSelected(true);
}

void TpFrmAusmassDrucken::LoadLageFilter() {
    const QSignalBlocker b(pLMDELBoxLage);
    pLMDELBoxLage->clear();
    pLMDELBoxLage->addItem(Txt("T_1126"));
    for (const auto& s : ausmass::DistinctLocations({tab_.document.aKBezOrdner, tab_.document.aAliasDoku}))
        pLMDELBoxLage->addItem(QString::fromStdString(s));
    pLMDELBoxLage->item(0)->setSelected(true);
}

// An empty list in the result means no restriction. With sheets 3 and 5 selected, blaetter is {3,
// 5}; with "all" selected as well, it stays empty, so "all" wins over single entries.
ausmass::Filter TpFrmAusmassDrucken::CurrentFilter() const {
    ausmass::Filter f;
    f.von = ymd(pLMDDatVon->date());
    f.bis = ymd(pLMDDatBis->date());
    // The "all" entry selected, or nothing selected: that column is not filtered.
    if (!pLMDELBoxLage->item(0)->isSelected())
        for (int i = 1; i < pLMDELBoxLage->count(); ++i)
            if (pLMDELBoxLage->item(i)->isSelected()) f.lagen.push_back(pLMDELBoxLage->item(i)->text().toStdString());
    if (!pLMDELBoxBlatt->item(0)->isSelected())
        for (int i = 1; i < pLMDELBoxBlatt->count(); ++i)
            if (pLMDELBoxBlatt->item(i)->isSelected()) f.blaetter.push_back(pLMDELBoxBlatt->item(i)->text().toLongLong());
    return f;
}

// Splits the positions of the tab by the current filter: one with at least one matching line goes
// to the print grid, the others go to the log grid with their amount added up. Rows without a key
// are skipped. The hidden columns 3, 4, 5 and 9 of the print grid carry the values Job needs, so
// their numbers must agree with those read there.
void TpFrmAusmassDrucken::LoadPrintRows() {
    auto& g = *pAdvSGAusPosPrn;
    g.clearRowSelection();
    g.clearCells();
    g.setColCount(10);
    g.setRowCount(2);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setCell(1, 0, IniTexte::Text("T_112"));
    g.setCell(2, 0, IniTexte::Text("T_380"));
    g.setColWidth(0, 15);
    g.setColWidth(1, 84);
    g.setColWidth(2, 311);
    for (int c = 3; c < 10; ++c) g.hideColumn(c);
    auto& lg = *pAdvSGLog;
    lg.clearCells();
    lg.setColCount(6);
    lg.setRowCount(1);
    const int lw[] = {15, 84, 311, 50, 80, 80};
    for (int c = 0; c < 6; ++c) lg.setColWidth(c, lw[c]);
    const ausmass::Doc doc{tab_.document.aKBezOrdner, tab_.document.aAliasDoku};
    const ausmass::Filter f = CurrentFilter();
    TpPosiGrid* pg = AktivesPosiGrid();
    // Without an active position grid there is no rounding setting, and the amounts are not
    // rounded by it.
    const bool runden = pg && pg->e.runden;
    auto& v = *tab_.pAdvSGAusPos;
    int row = 1, logRow = 0;
    double sum = 0;
    for (int r = 1; r < v.rowCount(); ++r) {
        const std::string key = v.cell(TpTSAusmass::uKey, r);
        if (key.empty()) continue;
        if (!ausmass::FilteredLines(doc, key, f).empty()) {
            if (row >= g.rowCount()) g.setRowCount(row + 1);
            g.setCell(1, row, v.cell(1, r));
            g.setCell(2, row, v.cell(3, r));
            g.setCell(3, row, key);
            g.setCell(4, row, v.cell(6, r));
            g.setCell(5, row, v.cell(4, r));
            g.setCell(9, row, v.cell(5, r));
            ++row;
        } else {
            // logRow is raised first and the row count is one more because of row 0: the first
            // entry sets two rows and is written to row 1.
            lg.setRowCount(++logRow + 1);
            // Closes the gap left by tab column 2: column 1 stays 1, columns 3 to 6 become 2 to 5.
            for (int c : {1, 3, 4, 5, 6}) lg.setCell(c == 1 ? 1 : c - 1, logRow, v.cell(c, r));
            // Each product is rounded before it is added, so the total is the sum of rounded
            // amounts and not the rounded sum.
            sum += JoxStrings::RoundTo5(JoxStrings::ToNumber(v.cell(5, r), false) * JoxStrings::ToNumber(v.cell(6, r), false), 2,
                                        runden);
        }
    }
    // Keeps one row below the titles even when no position matches; that row is then empty.
    g.setRowCount(std::max(2, row));
    // The currency is the one shown at the time of loading. Choosing another one later changes
    // this text only at the next load.
    pLTotalLogFr->setText(pCBWhrng->currentText() + QString::fromStdString("  " + ausmass::FormatAmount(sum, 2)));
    // Selects the rows again after each load, so rows the user had taken out of the print come
    // back when a filter changes.
    MarkAll();
}

void TpFrmAusmassDrucken::MarkAll() {
    for (int r = 1; r < pAdvSGAusPosPrn->rowCount(); ++r) pAdvSGAusPosPrn->selectRow(r, true);
}

ausmass::ProtokollJob TpFrmAusmassDrucken::Job() const {
    ausmass::ProtokollJob j;
    const auto& g = *pAdvSGAusPosPrn;
    // Unselected rows are passed on too, with their mark set to false, so the print code sees the
    // full list and decides by the mark.
    for (int r = 1; r < g.rowCount(); ++r)
        j.zeilen.push_back({g.cell(1, r), g.cell(2, r), g.cell(3, r), g.cell(4, r), g.cell(5, r), g.cell(9, r),
                            g.isRowSelected(r)});
    j.totalFr = pCBxTotalFr->isChecked();
    j.delta = pCBxDelta->isChecked();
    j.datum = pCBxDatum->isChecked();
    j.waehrung = pCBWhrng->currentText().toStdString();
    j.printDatum = pLMDDatPrint->text().toStdString();
    j.filter = CurrentFilter();
    // Collected even if "all" is selected too, unlike filter.lagen. With "all" and one location
    // selected, filter.lagen is empty while this list holds that one location.
    for (int i = 1; i < pLMDELBoxLage->count(); ++i)
        if (pLMDELBoxLage->item(i)->isSelected()) j.lagenGewaehlt.push_back(pLMDELBoxLage->item(i)->text().toStdString());
    TpPosiGrid* pg = AktivesPosiGrid();
    j.runden = pg && pg->e.runden;
    j.baustelle = JoxAppData().ReadString("Aktiv", "BezOrdner", "");
    j.objekt = tab_.document.aKBezDoku;
    j.adrSprache = Adressen().DruckSprache;
    const DokDruckAdressen adressen = FensterAdressen();
    // The panel numbers count from 1, the array in FensterAdressen from 0: 1, 4 and 2 are the
    // letters D, G and A. Panel 3 is not used in this print.
    j.adrBauherr = AdressBlock(adressen, 1);
    j.adrBauleitung = AdressBlock(adressen, 4);
    j.adrUnternehmer = AdressBlock(adressen, 2);
    return j;
}

std::filesystem::path TpFrmAusmassDrucken::LayoutFile() {
    return os::toHostPath(JoxPfade().ProgramPath() + "\\Listen\\Ausmass.lst");
}

// Returns the result of the print, where the callers take 0 as success and anything else as a
// failure explained by the engine's lastError.
int TpFrmAusmassDrucken::Drucken(report::Engine& e, const std::string& medium, const std::filesystem::path& file) {
    return ausmass::PrintProtokoll(e, LayoutFile(), {tab_.document.aKBezOrdner, tab_.document.aAliasDoku}, Job(),
                                   medium, file);
}

void TpFrmAusmassDrucken::pLLDesignerClick() {
    try {
        report::ReportEngine engine;
        ausmass::AusmassProtokoll_Design(engine);
        report::LayoutDesigner designer(engine, LayoutFile(), this);
        designer.setWindowTitle("Ausmass");
        if (!designer.loaded()) {
            JoxMessage::Show(1, 3, designer.lastError(), 0, 0, 0, 0);
            return;
        }
        // Designer and engine are locals of this block, so the dialog has to run to its end inside
        // this call.
        ShowPlacedDialog(&designer);
    } catch (const std::exception& ex) {
        JoxMessage::Show(1, 3, ex.what(), 0, 0, 0, 0);
    }
}

void TpFrmAusmassDrucken::pBBDruckerClick() {
    try {
        // The printer chosen before is forgotten first: the set-up starts from the default printer.
        report::ReportEngine engine;
        std::error_code ec;
        // The error code form throws no exception if the file cannot be removed, and the set-up
        // goes on regardless. It must come before start, which is called with the same layout.
        std::filesystem::remove(report::printerFileOf(engine.printerDefaultsDir(), LayoutFile()), ec);
        if (engine.start(LayoutFile(), "Ausmass") != 0) {
            JoxMessage::Show(1, 3, IniTexte::Text("T_940") + " " + engine.lastError(), 0, 0, 0, 0);
            return;
        }
        engine.optionsDialog(this, "Ausmass");
    } catch (const std::exception& ex) {
        JoxMessage::Show(1, 3, ex.what(), 0, 0, 0, 0);
    }
}

void TpFrmAusmassDrucken::ok() {
    try {
        pAdvSmPanel->showNow();
        // Hides the wait panel on leaving the try block, also through an exception, so it is gone
        // before the catch block shows its message.
        struct Verbergen {
            widgets::WaitPanel* p;
            ~Verbergen() { p->hide(); }
        } verbergen{pAdvSmPanel};
        // The second panel is out of sight while printing and comes back afterwards, also when
        // Drucken reports a failure. Only an exception leaves it hidden.
        pLMDBackPanel1->hide();
        report::ReportEngine engine;
        engine.setParent(this);
        if (Drucken(engine) != 0) {
            JoxMessage::Show(1, 3, IniTexte::Text("T_940") + " " + engine.lastError(), 0, 0, 0, 0);
        } else {
            // The order matters: the preview files are what previewDisplay shows, so they are
            // deleted only after it has returned.
            engine.previewDisplay(report::previewFileOf(LayoutFile()), this);
            report::deletePreviewFiles(LayoutFile().filename().string(), LayoutFile().parent_path());
        }
        pLMDBackPanel1->show();
    } catch (const std::exception& ex) {
        JoxMessage::Show(1, 3, ex.what(), 0, 0, 0, 0);
    }
}

// Reads the log grid as the last LoadPrintRows left it. A row is left out only if number and text
// are both empty, and the total is taken over as the label's text, currency included.
ausmass::OhneAusmassListe TpFrmAusmassDrucken::OhneListe() const {
    ausmass::OhneAusmassListe l;
    const auto& g = *pAdvSGLog;
    for (int r = 1; r < g.rowCount(); ++r)
        if (!g.cell(1, r).empty() || !g.cell(2, r).empty())
            l.zeilen.push_back({g.cell(1, r), g.cell(2, r), g.cell(3, r), g.cell(4, r), g.cell(5, r)});
    l.total = pLTotalLogFr->text().toStdString();
    l.objekt = tab_.document.aKBezDoku;
    l.printDatum = pLMDDatPrint->text().toStdString();
    return l;
}

std::filesystem::path TpFrmAusmassDrucken::OhneLayoutFile() {
    return os::toHostPath(JoxPfade().ProgramPath() + "\\Listen\\AusmassOhne.lst");
}

// Same return convention as Drucken, but with its own layout file and without the filter, which
// has already shaped the log grid.
int TpFrmAusmassDrucken::DruckenOhne(report::Engine& e, const std::string& medium, const std::filesystem::path& file) {
    return ausmass::PrintOhneAusmass(e, OhneLayoutFile(), OhneListe(), medium, file);
}

void TpFrmAusmassDrucken::pBBok2Click() {
    try {
        report::ReportEngine engine;
        engine.setParent(this);
        // On a failure the method ends before the preview; the panel stays open, so the print can
        // be started again.
        if (DruckenOhne(engine) != 0) {
            JoxMessage::Show(1, 3, IniTexte::Text("T_940") + " " + engine.lastError(), 0, 0, 0, 0);
            return;
        }
        engine.previewDisplay(report::previewFileOf(OhneLayoutFile()), this);
        report::deletePreviewFiles(OhneLayoutFile().filename().string(), OhneLayoutFile().parent_path());
    } catch (const std::exception& ex) {
        JoxMessage::Show(1, 3, ex.what(), 0, 0, 0, 0);
    }
}
