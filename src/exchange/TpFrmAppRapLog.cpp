/*
 * Narrows logged app reports down step by step and prints what is left. A period choice fills the
 * date fields and lists the matching sites, the marked sites decide which articles are listed, and
 * both sets of marks go with the period to applog, which delivers the rows. The grids hold the
 * state: marks are read back from them at each use, so sites have to be loaded before articles.
 * The two print actions share one path and differ only in a flag kept in applog.
 */
#include "exchange/TpFrmAppRapLog.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxRegistry.h"
#include "foundation/JoxStrings.h"
#include "foundationui/DialogPlacement.h"
#include "foundationui/FormWindow.h"
#include "foundationui/WebAddresses.h"
#include "platform/os/Paths.h"
#include "platform/report/LayoutDesigner.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/ReportEngine.h"
#include "platform/widgets/StringGrid.h"
#include "printing/LLWerte.h"
#include "printing/ListenSpalten.h"

#include <QDate>
#include <QGuiApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QVBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
QString QT(const char* key) { return Q(IniTexte::Text(key)); }
std::string T(const char* key) { return IniTexte::Text(key); }
bool Developer() { return JoxRegistry::ReadBool("JoX", "testen"); }

QDate DateOf(const std::string& text) { return QDate::fromString(Q(text), "dd.MM.yyyy"); }

// Both grids: two columns, whole rows selected and any set of rows at a time.
// The second column keeps its designed width while the grid has room for it; a first column
// widened to its title takes the room from it, so both stay in sight (never below its own title).
constexpr int kSiteNameWidth = 180, kArticleTextWidth = 250;

// The scroll bar's width is always taken off, since maximumViewportSize() counts the viewport as
// if no bar were there. With a viewport of 300, a bar of 15 and a first column of 80, 205 remain:
// a site name keeps its 180, an article text shrinks from 250 to 205, unless its title needs more.
void FitSecondColumn(widgets::StringGrid* g, int designed) {
    const int room = g->maximumViewportSize().width() - g->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, g);
    if (room <= 0) return;
    g->setColWidth(1, std::max(g->titleWidth(1), std::min(designed, room - g->colWidth(0))));
}

// Brings a grid back to its empty state: title row 0, 24 blank rows below, no marks. Both loaders
// start with it, so nothing of the previous load stays when no new rows are found.
void LayOut(widgets::StringGrid* g, const char* head0, const char* head1, int w0, int w1) {
    g->beginUpdate();
    g->clearCells();
    g->clearRowSelection();
    g->setColCount(2);
    g->setRowCount(25);
    g->setFixedRows(1);
    g->setFixedCols(0);
    g->setDefaultRowHeight(18);
    g->setRowHeight(0, 18);
    widgets::GridOptions o = g->options();
    o.editing = false;
    // Only the marked rows are drawn selected: the cursor row alone marks nothing.
    o.rowSelect = false;
    o.disjunctRowSelect = true;
    g->setOptions(o);
    g->setColWidth(0, w0);
    g->setColWidth(1, w1);
    g->setCell(0, 0, IniTexte::Text(head0));
    g->setCell(1, 0, IniTexte::Text(head1));
    // A title wider than its column widens it, in every language.
    for (int c = 0; c < 2; ++c) g->widenToTitle(c);
    // Has to follow the widening, as the room for column 1 depends on the final width of column 0.
    FitSecondColumn(g, w1);
    g->endUpdate();
}

// Returns column 0 of the marked rows, top to bottom. Blank filler rows are passed over, so a mark
// on one adds no empty text to the filter.
std::vector<std::string> Marked(const widgets::StringGrid* g) {
    std::vector<std::string> out;
    for (int r = 1; r < g->rowCount(); ++r)
        if (!g->cell(0, r).empty() && g->isRowSelected(r)) out.push_back(g->cell(0, r));
    return out;
}

bool AnyMarked(const widgets::StringGrid* g) {
    for (int r = 1; r < g->rowCount(); ++r)
        if (g->isRowSelected(r)) return true;
    return false;
}
}  // namespace

TpFrmAppRapLog::TpFrmAppRapLog(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmAppRapLog");
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* l = new QGridLayout(this);
    QLabel* title = nullptr;
    l->addLayout(CreateTitleRow(this, title, pLMDCaptionButtons1), 0, 0, 1, 4);
    title->setObjectName("pLTitel");
    auto radio = [&](QRadioButton*& b, const char* name, int col) {
        b = new QRadioButton(this);
        b->setObjectName(name);
        l->addWidget(b, 1, col);
    };
    radio(pRBalleJahre, "pRBalleJahre", 0);
    radio(pRBaktuelles, "pRBaktuelles", 1);
    radio(pRBletztes, "pRBletztes", 2);
    auto date = [&](QDateEdit*& e, QLabel*& label, const char* name, int col) {
        label = new QLabel(this);
        e = new QDateEdit(this);
        e->setObjectName(name);
        e->setDisplayFormat("dd.MM.yyyy");
        e->setCalendarPopup(true);
        auto* box = new QHBoxLayout;
        box->addWidget(label);
        box->addWidget(e, 1);
        l->addLayout(box, 2, col, 1, 2);
    };
    date(pLMDCEvon, pLvon, "pLMDCEvon", 0);
    date(pLMDCEbis, pLbis, "pLMDCEbis", 2);
    pLGruppe = new QLabel(this);
    l->addWidget(pLGruppe, 3, 0, 1, 4);
    pAdvSGBS = new widgets::StringGrid(this);
    pAdvSGBS->setObjectName("pAdvSGBS");
    pAdvSGArt = new widgets::StringGrid(this);
    pAdvSGArt->setObjectName("pAdvSGArt");
    auto button = [&](QPushButton*& b, const char* name) {
        b = new QPushButton(this);
        b->setObjectName(name);
        // A push button in a QDialog is auto-default otherwise, and Enter in a date field could
        // press it.
        b->setAutoDefault(false);
    };
    button(pBBalleBS, "pBBalleBS");
    button(pBBalleArt, "pBBalleArt");
    // Each mark button stands under its own list: both read "T_1106", the list above tells which.
    auto list = [&](widgets::StringGrid* g, QPushButton* b, int col) {
        auto* column = new QVBoxLayout;
        column->addWidget(g, 1);
        column->addWidget(b);
        l->addLayout(column, 4, col, 2, 2);
    };
    list(pAdvSGBS, pBBalleBS, 0);
    list(pAdvSGArt, pBBalleArt, 2);
    button(pBBprint, "pBBprint");
    button(pBBDrucker, "pBBDrucker");
    button(pLLDesigner, "pLLDesigner");
    pPMdrucken1 = new QMenu(this);
    pPMdrucken1->setObjectName("pPMdrucken1");
    pPMzusammen = pPMdrucken1->addAction(QString());
    pPMzusammen->setObjectName("pPMzusammen");
    pPM1Artikel = pPMdrucken1->addAction(QString());
    pPM1Artikel->setObjectName("pPM1Artikel");
    // A button with a menu opens it when pressed, so pBBprint has no click handler; the layout is
    // chosen through the two actions.
    pBBprint->setMenu(pPMdrucken1);
    auto* row = new QHBoxLayout;
    row->addWidget(pLLDesigner);
    row->addWidget(pBBDrucker);
    row->addStretch(1);
    row->addWidget(pBBprint);
    l->addLayout(row, 6, 0, 1, 4);
    l->setRowStretch(4, 1);
    pLLDesigner->setVisible(Developer());
    resize(743, 619);

    // Turns a std::exception from a handler into a message, as Qt does not support exceptions
    // leaving a slot. fn is captured by value because the returned lambda lives on in the
    // connection after the constructor has ended.
    auto guard = [this](auto fn) {
        return [this, fn] {
            try {
                (this->*fn)();
            } catch (const std::exception& e) {
                Tell(e.what());
            }
        };
    };
    connect(pRBalleJahre, &QRadioButton::clicked, this, guard(&TpFrmAppRapLog::pRBalleJahreClick));
    connect(pRBaktuelles, &QRadioButton::clicked, this, guard(&TpFrmAppRapLog::pRBaktuellesClick));
    connect(pRBletztes, &QRadioButton::clicked, this, guard(&TpFrmAppRapLog::pRBletztesClick));
    connect(pBBalleBS, &QPushButton::clicked, this, guard(&TpFrmAppRapLog::pBBalleBSClick));
    connect(pBBalleArt, &QPushButton::clicked, this, guard(&TpFrmAppRapLog::pBBalleArtClick));
    connect(pPMzusammen, &QAction::triggered, this, guard(&TpFrmAppRapLog::pPMzusammenClick));
    connect(pPM1Artikel, &QAction::triggered, this, guard(&TpFrmAppRapLog::pPM1ArtikelClick));
    connect(pBBDrucker, &QPushButton::clicked, this, guard(&TpFrmAppRapLog::pBBDruckerClick));
    connect(pLLDesigner, &QPushButton::clicked, this, guard(&TpFrmAppRapLog::pLLDesignerClick));
    connect(pLMDCaptionButtons1, &QToolButton::clicked, this, [] { OpenHelpTopic(1092); });
    // A plain click marks the row alone; Ctrl and Shift add to the marks.
    for (widgets::StringGrid* g : {pAdvSGBS, pAdvSGArt})
        g->onClickCell = [g](int, int row) {
            if (row >= 1 && !(QGuiApplication::keyboardModifiers() & (Qt::ControlModifier | Qt::ShiftModifier)))
                g->selectRow(row);
        };
    // A mouse action may have changed the marked sites, so the article list is rebuilt on release.
    // The callback takes arguments, which the lambda from guard does not, hence its own try block.
    pAdvSGBS->onMouseUp = [this](Qt::MouseButton, QPoint, Qt::KeyboardModifiers) {
        try {
            Artikel_laden();
        } catch (const std::exception& e) {
            Tell(e.what());
        }
    };
    FormCreate();
    if (owner) move(owner->window()->geometry().center() - rect().center());
}

void TpFrmAppRapLog::Tell(const std::string& text) {
    const FormRect r = FormWindow(this);
    JoxMessage::Show(1, 0, text, r.left, r.top, r.width, r.height);
}

void TpFrmAppRapLog::FormCreate() {
    CopyLst_to_AppData();
    setWindowTitle(QT("T_1582"));
    if (auto* title = findChild<QLabel*>("pLTitel")) title->setText(QT("T_1582"));
    // The button is checked before its handler is called by hand: setChecked() sends no clicked
    // signal, and Filter_Periode reads the button while the sites are being loaded.
    pRBalleJahre->setChecked(true);
    pRBalleJahreClick();
    Jahre_beschriften();
    pLvon->setText(QT("T_163"));
    pLbis->setText(QT("T_608"));
    pLGruppe->setText(QT("T_304"));
    pBBalleBS->setText(QT("T_1106"));
    pBBalleArt->setText(QT("T_1106"));
    pBBprint->setText(QT("T_83"));
    pBBDrucker->setText(QString::fromStdString(IniTexte::Text("T_870")));
    pLLDesigner->setText("Designer");
    pPMzusammen->setText(QT("T_3057"));
    pPM1Artikel->setText(QT("T_1581"));
}

// Labels the year buttons from today's date: in 2025 they read 2025 and 2024, the latter padded
// with zeros to four digits. The return value is the previous year; FormCreate ignores it.
int TpFrmAppRapLog::Jahre_beschriften() {
    year_ = QDate::currentDate().year();
    pRBaktuelles->setText(QString::number(year_));
    pRBalleJahre->setText(QT("T_984"));
    pRBletztes->setText(QString("%1").arg(year_ - 1, 4, 10, QChar('0')));
    return year_ - 1;
}

// Serves the three period buttons with choice 0, 1 or 2. The dates are set first because
// Filter_Periode reads them back from the fields for the site list, and the sites come before the
// articles because those are looked up by the marked sites.
void TpFrmAppRapLog::SetPeriod(int choice) {
    const int y = QDate::currentDate().year();
    const applog::Period p = applog::PeriodOf(choice, y, QDate::currentDate().toString("dd.MM.yyyy").toStdString());
    pLMDCEvon->setDate(DateOf(p.from));
    pLMDCEbis->setDate(DateOf(p.to));
    Baustellen_laden();
    Artikel_laden();
}

void TpFrmAppRapLog::pRBalleJahreClick() { SetPeriod(0); }
void TpFrmAppRapLog::pRBaktuellesClick() { SetPeriod(1); }
void TpFrmAppRapLog::pRBletztesClick() { SetPeriod(2); }

void TpFrmAppRapLog::RasterBaustellen_aufbauen() { LayOut(pAdvSGBS, "T_172", "T_10", 80, kSiteNameWidth); }
void TpFrmAppRapLog::RasterArtikel_aufbauen() { LayOut(pAdvSGArt, "T_112", "T_2629", 80, kArticleTextWidth); }

// Takes the period from the screen at the moment of the call, so dates typed in by hand count when
// the list is printed. from and to are filled even when all is true.
applog::Period TpFrmAppRapLog::Filter_Periode() const {
    applog::Period p;
    p.all = pRBalleJahre->isChecked();
    p.from = pLMDCEvon->text().toStdString();
    p.to = pLMDCEbis->text().toStdString();
    return p;
}

std::vector<std::string> TpFrmAppRapLog::Filter_Baustellen() const { return Marked(pAdvSGBS); }
std::vector<std::string> TpFrmAppRapLog::Filter_Artikel() const { return Marked(pAdvSGArt); }

void TpFrmAppRapLog::Baustellen_laden() {
    RasterBaustellen_aufbauen();
    const auto sites = applog::Sites(Filter_Periode());
    const int n = int(sites.size());
    auto* g = pAdvSGBS;
    g->beginUpdate();
    // Keeps at least 24 rows under the title row: 10 sites still give 25 rows, 30 sites give 31.
    g->setRowCount(n <= 24 ? 25 : n + 1);
    for (int r = 1; r <= n; ++r) {
        g->setCell(0, r, sites[std::size_t(r - 1)].shortName);
        g->setCell(1, r, sites[std::size_t(r - 1)].name);
    }
    g->clearRowSelection();
    for (int r = 1; r <= n; ++r) g->selectRow(r);
    if (n > 0) pBBalleBS->setText(QT("T_1326"));
    g->endUpdate();
}

// Rebuilds the list from the marked sites; earlier article marks are lost with it. Without a
// marked site the method stops after the reset and the grid stays blank. New articles come
// unmarked, and the caption goes back to T_1106 so that the next Toggle marks them.
void TpFrmAppRapLog::Artikel_laden() {
    RasterArtikel_aufbauen();
    const auto sites = Filter_Baustellen();
    if (sites.empty()) return;
    const auto articles = applog::Articles(sites);
    const int n = int(articles.size());
    auto* g = pAdvSGArt;
    g->beginUpdate();
    g->setRowCount(n <= 24 ? 25 : n + 1);
    for (int r = 1; r <= n; ++r) {
        g->setCell(0, r, articles[std::size_t(r - 1)].number);
        g->setCell(1, r, articles[std::size_t(r - 1)].text);
    }
    g->clearRowSelection();
    if (n > 0) pBBalleArt->setText(QT("T_1106"));
    g->endUpdate();
}

// The button's caption decides the direction: while it shows the T_1106 text a click marks,
// otherwise it clears. The caption is swapped afterwards for the next click.
void TpFrmAppRapLog::Toggle(widgets::StringGrid* g, QPushButton* b) {
    if (b->text() == QT("T_1106")) {
        int end = g->rowCount();
        // Finds where the filled rows end. With three articles, row 4 is the first with an empty
        // number, end becomes 4 and rows 1 to 3 are marked; a grid filled to its last row keeps
        // end at rowCount().
        for (int r = 1; r < g->rowCount(); ++r)
            if (g->cell(0, r).empty()) {
                end = r;
                break;
            }
        for (int r = 1; r < end; ++r) g->selectRow(r);
        b->setText(QT("T_1326"));
    } else {
        g->clearRowSelection();
        b->setText(QT("T_1106"));
    }
}

void TpFrmAppRapLog::pBBalleBSClick() {
    Toggle(pAdvSGBS, pBBalleBS);
    // Toggle changes the marks without a mouse release on the grid, so the articles for the new
    // set of sites are loaded here.
    Artikel_laden();
}

void TpFrmAppRapLog::pBBalleArtClick() { Toggle(pAdvSGArt, pBBalleArt); }

bool TpFrmAppRapLog::Auswahl_pruefen() {
    if (!AnyMarked(pAdvSGBS)) {
        Tell(T("T_1583"));
        return false;
    }
    return ArtikelAuswahl_pruefen();
}

bool TpFrmAppRapLog::ArtikelAuswahl_pruefen() {
    if (AnyMarked(pAdvSGArt)) return true;
    Tell(T("T_1584"));
    return false;
}

void TpFrmAppRapLog::pPMzusammenClick() {
    if (!Auswahl_pruefen()) return;
    // The flag lives in applog and outlasts the print, so each of the two actions sets it anew
    // before Liste_drucken.
    applog::AppRapLog_SeiteProArtikel = false;
    Liste_drucken();
}

void TpFrmAppRapLog::pPM1ArtikelClick() {
    if (!Auswahl_pruefen()) return;
    applog::AppRapLog_SeiteProArtikel = true;
    Liste_drucken();
}

void TpFrmAppRapLog::Liste_drucken() {
    const auto rows = applog::Rows(Filter_Periode(), Filter_Baustellen(), Filter_Artikel());
    const std::filesystem::path project = applog::Project();
    report::ReportEngine engine;
    engine.setParent(this);
    if (applog::Liste_drucken(engine, project, rows) < 0) {
        JoxLogfile::WriteLog("AppRapLog", project.string(), engine.lastError());
        Tell(engine.lastError());
        return;
    }
    const int shown = engine.previewDisplay(report::previewFileOf(project), this);
    // The files can go only after previewDisplay() has returned, as it shows one of them. They are
    // removed whether or not it succeeded.
    report::deletePreviewFiles(project.filename().string(), project.parent_path());
    if (shown != 0) Tell(T("T_940"));
}

void TpFrmAppRapLog::pBBDruckerClick() {
    const std::filesystem::path project = applog::Project();
    report::ReportEngine engine;
    Liste_PrintSetup(engine);
    Liste_DefinePage(engine);
    Liste_DefineHeader(engine);
    applog::Felder_definieren(engine);
    if (engine.start(project, "RUDUD") < 0) {
        Tell(engine.lastError());
        return;
    }
    engine.optionsDialog(this, "RUDUD");
    // The job only carried the printer choice; ending it stores that choice for the next print.
    engine.printEnd();
}

void TpFrmAppRapLog::pLLDesignerClick() {
    // Declared before the designer that is built on it, so it is destroyed after it.
    report::ReportEngine engine;
    engine.defineVariableStart();
    engine.defineFieldStart();
    Liste_PrintSetup(engine);
    Liste_DefinePage(engine);
    Liste_DefineHeader(engine);
    applog::Felder_definieren(engine);
    engine.defineVariable("xPosiY", "0", 0x20000002u);
    report::LayoutDesigner designer(engine, applog::Project(), this);
    designer.setWindowTitle("AppRapLog");
    if (!designer.loaded()) {
        Tell(designer.lastError());
        return;
    }
    ShowPlacedDialog(&designer);
}

void TpFrmAppRapLog::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    FitSecondColumn(pAdvSGBS, kSiteNameWidth);
    FitSecondColumn(pAdvSGArt, kArticleTextWidth);
}

// Ctrl+X gives the window a set size and centres it over the owner's window. With that window's
// centre at 960, 540, the offset of 374 and 323 puts the top left corner at 586, 217. Other keys
// go on to QDialog, which closes on Escape.
void TpFrmAppRapLog::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_X && e->modifiers() == Qt::ControlModifier) {
        resize(749, 648);
        if (parentWidget()) move(parentWidget()->window()->geometry().center() - rect().center());
        return;
    }
    QDialog::keyPressEvent(e);
}
