/*
 * Lists the articles of one catalogue file, previews the current one and inserts the chosen ones
 * into the main window's grid. Construction loads no articles; pTimer1 does so once shortly
 * afterwards, and then the search text picks a row. A row change stores the article number in
 * Brisolt().aAktArtikelText and restarts pTimer2, which reads text and prices for the preview.
 * Enter in the search box or a double click goes through Artikel_uebernehmen to
 * Artikelzeile_einfuegen. Loading, preview and insertion share the connection qSQLConnectArt1 and
 * close it when done, so the next of them opens it again.
 */
#include "programs/catalogue_app/TpFrmArtSuchenCloud.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "platform/os/Paths.h"
#include "platform/richtext/PlainText.h"
#include "platform/widgets/FormSize.h"
#include "platform/widgets/StringGrid.h"
#include "programs/catalogue_app/BrisoltGlobals.h"
#include "programs/catalogue_app/CatalogueFile.h"
#include "programs/catalogue_app/TpMainfrm.h"

namespace {
std::string T(const std::string& key) { return IniTexte::Text(key, "", 99); }
QString Q(const std::string& s) { return QString::fromStdString(s); }
void Log(const std::string& tag) { JoxLogfile::WriteLog(tag, "", ""); }
}  // namespace

// The search box and the list's viewport get this window as event filter, because the box's keys
// and the list's wheel are handled in eventFilter. FormCreate runs before pTimer1 starts, so
// loading_ is set and the headings stand when the load begins.
TpFrmArtSuchenCloud::TpFrmArtSuchenCloud(QWidget* owner, int mode) : QWidget(owner, Qt::Window), mode_(mode) {
    setWindowTitle("pFrmArtSuchenCloud");
    setFixedWidth(480);
    setMinimumHeight(550);
    setMaximumHeight(900);
    resize(480, 600);
    auto* layout = new QVBoxLayout(this);
    pAdvSGArtSuchen = new widgets::StringGrid(this);
    pESuchen = new QLineEdit(this);
    pESuchen->setFixedHeight(22);
    pAdvSGPreise = new widgets::StringGrid(this);
    pAdvSGPreise->setFixedHeight(71);
    pAdvSGPreise->setFocusPolicy(Qt::NoFocus);
    pLMDREArttxt = new QTextEdit(this);
    pLMDREArttxt->setFixedHeight(118);
    pLMDREArttxt->setReadOnly(true);
    auto* bottom = new QHBoxLayout;
    pBBzurueck = new QPushButton(this);
    pBBok = new QPushButton(this);
    bottom->addWidget(pBBzurueck);
    bottom->addStretch();
    bottom->addWidget(pBBok);
    layout->addWidget(pAdvSGArtSuchen, 1);
    layout->addWidget(pESuchen);
    layout->addWidget(pAdvSGPreise);
    layout->addWidget(pLMDREArttxt);
    layout->addLayout(bottom);

    widgets::GridOptions o = pAdvSGArtSuchen->options();
    o.rowSelect = true;
    o.disjunctRowSelect = true;
    o.sortOnHeaderClick = true;
    pAdvSGArtSuchen->setOptions(o);
    pAdvSGArtSuchen->setFixedRows(1);
    pAdvSGArtSuchen->setFixedCols(1);
    pAdvSGArtSuchen->setColCount(4);
    pAdvSGArtSuchen->setRowCount(50);
    pAdvSGArtSuchen->onGetSortStyle = [this](int, widgets::SortStyle& s) {
        s = static_cast<widgets::SortStyle>(sortStyle_);
    };
    pAdvSGArtSuchen->onRowChanging = [this](int, int newRow, bool&) { pAdvSGArtSuchenRowChanging(newRow); };
    pAdvSGArtSuchen->onDblClickCell = [this](int, int) { pAdvSGArtSuchenDblClick(); };
    pAdvSGArtSuchen->onKeyDown = [this](int&, Qt::KeyboardModifiers) { pAdvSGArtSuchenKeyDown(); };
    pAdvSGPreise->setFixedRows(1);
    pAdvSGPreise->setFixedCols(0);
    pAdvSGPreise->setColCount(10);
    pAdvSGPreise->setRowCount(3);

    pTimer1 = new QTimer(this);
    pTimer1->setInterval(30);
    pTimer2 = new QTimer(this);
    pTimer2->setInterval(100);
    connect(pTimer1, &QTimer::timeout, this, [this] { pTimer1Timer(); });
    connect(pTimer2, &QTimer::timeout, this, [this] { pTimer2Timer(); });
    connect(pESuchen, &QLineEdit::textChanged, this, [this] { pESuchenChange(); });
    pESuchen->installEventFilter(this);
    pAdvSGArtSuchen->viewport()->installEventFilter(this);
    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { pBBzurueckClick(); });

    pFormSize1 = new widgets::FormSize(this, "pFrmArtSuchenCloud");
    pFormSize1->setSaveName(os::toHostPath(JoxPfade().AppDataPath(true) + "\\RududForm.jox"));
    FormCreate();
    pTimer1->start();
}

// Saves here as well, since a window destroyed along with its owner need not have gone through
// closeEvent.
TpFrmArtSuchenCloud::~TpFrmArtSuchenCloud() { pFormSize1->save(); }

void TpFrmArtSuchenCloud::FormCreate() {
    Log("TpFrmArtSuchenCloud::FormCreate");
    pESuchen->setVisible(true);
    wheelMoves_ = !JoxAppData().ReadBool("ArtikelSuche", "NoMove", false);
    pBBzurueck->setText(Q(T("T_7")));
    pBBok->setText(Q(T("T_95")));
    // Holds back pESuchenChange until pTimer1Timer clears it; there are no articles to search
    // before that.
    loading_ = true;
    Spalten_einrichten();
    Brisolt().aAktArtikelText = pAdvSGArtSuchen->cell(1, pAdvSGArtSuchen->row());
    pAdvSGArtSuchen->clearRowSelection();
    pAdvSGArtSuchen->selectRow(1);
    pTimer2->start();
}

bool TpFrmArtSuchenCloud::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) FormActivate();
    return QWidget::event(e);
}

void TpFrmArtSuchenCloud::FormActivate() {
    Log("TpFrmArtSuchenCloud::FormActivate");
    JoxAppData ad;
    wheelMoves_ = ad.ReadBool("ArtikelSuche", "Move", false);
    sortStyle_ = static_cast<int>(ad.ReadBool("ArtikelSuche", "gemischtNumerisch", false) ? widgets::SortStyle::AlphaNoCase
                                                                                          : widgets::SortStyle::Natural);
}

void TpFrmArtSuchenCloud::Spalten_einrichten() {
    Log("TpFrmArtSuchenCloud::Spalten_einrichten");
    widgets::StringGrid& g = *pAdvSGArtSuchen;
    g.setColWidth(0, 18);
    g.setColWidth(1, 120);
    g.setColWidth(2, 310);
    g.setColWidth(3, 120);
    g.setCell(1, 0, T("T_8"));
    g.setCell(2, 0, T("T_32"));
    g.setCell(3, 0, T("T_9"));
}

void TpFrmArtSuchenCloud::pTimer1Timer() {
    Log("TpFrmArtSuchenCloud::pTimer1Timer");
    // A QTimer repeats by default; stopping it here makes this a single load.
    pTimer1->stop();
    // Must be cleared before Artikel_laden, whose setText on the search box can trigger the first
    // search through pESuchenChange.
    loading_ = false;
    Artikel_laden();
    pESuchenChange();
    FormActivate();   // the sort style of the settings, also before the first activation
    pAdvSGArtSuchen->sortByColumn(1, static_cast<widgets::SortStyle>(sortStyle_), true, true);
}

bool TpFrmArtSuchenCloud::Katalog_verbinden() {
    Log("TpFrmArtSuchenCloud::Katalog_verbinden");
    // An empty path (no catalogue chosen, or a number that is no plain name) skips the open and
    // ends in the same message as an open that fails or throws.
    const std::string path = CatalogueFilePath(Brisolt().aKatalogNr);
    bool ok = false;
    if (!path.empty()) {
        try {
            ok = qSQLConnectArt1.open(os::toHostPath(path), db::OpenMode::CreateIfMissing);
        } catch (...) {
            ok = false;
        }
    }
    if (!ok) {
        const QRect r = frameGeometry();
        JoxMessage::Show(1, 0, T("T_224"), r.left(), r.top(), r.width(), r.height());
    }
    return ok;
}

bool TpFrmArtSuchenCloud::Artikel_oeffnen(db::DataSet& rows) {
    Log("TpFrmArtSuchenCloud::Artikel_oeffnen");
    // Opens the file when needed: Artikel_laden comes with an open connection,
    // Artikelzeile_einfuegen normally with a closed one. On false the rows are not usable, and
    // closing the connection is left to the caller.
    if (!qSQLConnectArt1.isOpen() && !Katalog_verbinden()) return false;
    rows = qSQLConnectArt1.select(BrisoltArticleListSql());
    return rows.ok();
}

void TpFrmArtSuchenCloud::Artikel_laden() {
    Log("TpFrmArtSuchenCloud::Artikel_laden");
    if (!Katalog_verbinden()) return;
    db::DataSet rows;
    if (!Artikel_oeffnen(rows)) {
        qSQLConnectArt1.close();
        return;
    }
    widgets::StringGrid& g = *pAdvSGArtSuchen;
    g.beginUpdate();
    // One heading row plus the articles, and no fewer than 2 rows, so an empty catalogue still
    // leaves a blank row below the heading: 0 records give 2 rows, 120 give 121.
    g.setRowCount(std::max<int>(2, static_cast<int>(rows.recordCount()) + 1));
    int r = 1;
    for (rows.first(); !rows.eof(); rows.next(), ++r) {
        g.setCell(1, r, rows.fieldByName("ARTNR1").asString());
        g.setCell(2, r, rows.fieldByName("SUCHTXT").asString());
        g.setCell(3, r, rows.fieldByName("ARTNR2").asString());
    }
    g.endUpdate();
    qSQLConnectArt1.close();
    pESuchen->setText(Q(Brisolt().aAktArtikelText));
}

void TpFrmArtSuchenCloud::pESuchenChange() {
    // An empty box leaves the current row as it is; without this test the first row would match,
    // since every text starts with the empty one.
    if (loading_ || pESuchen->text().isEmpty()) return;
    Suchzeile_waehlen();
}

void TpFrmArtSuchenCloud::Suchzeile_waehlen() {
    Log("TpFrmArtSuchenCloud::Suchzeile_waehlen");
    widgets::StringGrid& g = *pAdvSGArtSuchen;
    const QString text = pESuchen->text();
    g.beginUpdate();
    // Columns outrank rows: an article number in row 40 that starts with the text wins over an
    // article text in row 2. The first hit ends the search; with no hit the selection stays.
    for (int c = 1; c <= 3; ++c) {
        for (int r = 1; r < g.rowCount(); ++r) {
            if (!Q(g.cell(c, r)).startsWith(text, Qt::CaseInsensitive)) continue;
            g.setCurrentCell(c, r);
            pAdvSGArtSuchenRowChanging(r);
            g.clearRowSelection();
            g.setTopRow(r);
            g.selectRow(r);
            g.endUpdate();
            return;
        }
    }
    g.endUpdate();
}

void TpFrmArtSuchenCloud::pAdvSGArtSuchenRowChanging(int newRow) {
    Brisolt().aAktArtikelText = pAdvSGArtSuchen->cell(1, newRow);
    // Starting a running QTimer begins its 100 ms anew, so moving quickly through the list reads
    // the preview once, for the row reached last.
    pTimer2->start();
}

void TpFrmArtSuchenCloud::pTimer2Timer() {
    pTimer2->stop();
    // This runs from a timer, so an exception ends here instead of reaching the Qt event loop; the
    // preview then keeps what it shows at that point.
    try {
        if (!qSQLConnectArt1.isOpen()) {
            const std::string path = CatalogueFilePath(Brisolt().aKatalogNr);
            if (path.empty() || !qSQLConnectArt1.open(os::toHostPath(path), db::OpenMode::Existing)) return;
        }
        db::DataSet rows = qSQLConnectArt1.select("SELECT * FROM ART_JoxRudud");
        const std::string number = pAdvSGArtSuchen->cell(1, pAdvSGArtSuchen->row());
        if (rows.ok()) {
            for (rows.first(); !rows.eof(); rows.next()) {
                if (rows.fieldByName("ARTNR1").asString() != number) continue;
                pLMDREArttxt->setPlainText(Q(richtext::rtfToPlainText(rows.fieldByName("ARTTXT").asString())));
                // Group k fills column k - 1 from top to bottom with STXT, MEH and VK: STXT3, MEH3
                // and VK3 land in column 2. A zero price stays blank.
                for (int k = 1; k <= 10; ++k) {
                    const std::string n = std::to_string(k);
                    for (int r = 0; r < 3; ++r) pAdvSGPreise->setCell(k - 1, r, "");
                    pAdvSGPreise->setCell(k - 1, 0, rows.fieldByName("STXT" + n).asString());
                    pAdvSGPreise->setCell(k - 1, 1, rows.fieldByName("MEH" + n).asString());
                    const double vk = rows.fieldByName("VK" + n).asFloat();
                    pAdvSGPreise->setCell(k - 1, 2, vk == 0 ? std::string() : brisolt::PlainPriceText(vk));
                }
                break;
            }
        }
    } catch (...) {
    }
    qSQLConnectArt1.close();
}

bool TpFrmArtSuchenCloud::eventFilter(QObject* watched, QEvent* e) {
    if (watched == pAdvSGArtSuchen->viewport() && e->type() == QEvent::Wheel && wheelMoves_) {
        // The wheel moves the current row instead of scrolling the list.
        const int step = static_cast<QWheelEvent*>(e)->angleDelta().y() > 0 ? -1 : 1;
        widgets::StringGrid& g = *pAdvSGArtSuchen;
        // Keeps the row between 1 and the last one, clear of heading row 0: with 50 rows, 1 to 49.
        // At either end the result equals g.row(), so nothing moves, and the wheel event is still
        // consumed.
        const int row = std::clamp(g.row() + step, 1, std::max(1, g.rowCount() - 1));
        if (row != g.row() && g.moveTo(g.col(), row)) {
            g.clearRowSelection();
            g.selectRow(row);
        }
        return true;
    }
    if (watched == pESuchen && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // The window's own handling comes first; the keys listed below then stop here, so that the
        // QLineEdit does not act on them too. Function keys and typed characters go on to it.
        pESuchenKeyDown(key);
        switch (key) {
            case Qt::Key_Down: case Qt::Key_Up: case Qt::Key_PageDown: case Qt::Key_PageUp:
            case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Escape: case Qt::Key_Home:
                return true;
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void TpFrmArtSuchenCloud::SetCurrentText(const std::string& text) {
    Brisolt().aAktArtikelText = text;
    // When this changes the box, textChanged runs the search, and a hit replaces aAktArtikelText
    // by that row's article number through pAdvSGArtSuchenRowChanging. Without a hit the text
    // stays as set above.
    pESuchen->setText(Q(text));
}

void TpFrmArtSuchenCloud::pESuchenKeyDown(int key) {
    widgets::StringGrid& g = *pAdvSGArtSuchen;
    switch (key) {
        case Qt::Key_F4: close(); break;
        case Qt::Key_F7: case Qt::Key_F11: SetCurrentText(g.cell(2, g.row())); break;
        case Qt::Key_F12: SetCurrentText(g.cell(3, g.row())); break;
        case Qt::Key_Escape: case Qt::Key_Home: pESuchen->clear(); break;
        case Qt::Key_Down: case Qt::Key_Up: case Qt::Key_PageDown: case Qt::Key_PageUp: g.setFocus(); break;
        case Qt::Key_Return: case Qt::Key_Enter:
            Artikel_uebernehmen();
            focusNextChild();
            break;
        default: break;
    }
}

void TpFrmArtSuchenCloud::pAdvSGArtSuchenKeyDown() {
    SetCurrentText(pAdvSGArtSuchen->cell(2, pAdvSGArtSuchen->row()));
}

void TpFrmArtSuchenCloud::pAdvSGArtSuchenDblClick() {
    Brisolt().aAktArtikelText = pAdvSGArtSuchen->cell(1, pAdvSGArtSuchen->row());
    Artikel_uebernehmen();
}

void TpFrmArtSuchenCloud::Artikel_uebernehmen() {
    Log("TpFrmArtSuchenCloud::Artikel_uebernehmen");
    widgets::StringGrid& g = *pAdvSGArtSuchen;
    const std::set<int> selected = g.selectedRows();
    if (selected.empty() || !pMainfrm) return;
    try {
        if (selected.size() == 1) {
            Artikelzeile_einfuegen(g.cell(1, g.row()));
        } else {
            // The set yields its rows in ascending order, and each insertion leaves the new row
            // current in the main grid, so the articles arrive there in the order of the list.
            for (int r : selected) Artikelzeile_einfuegen(g.cell(1, r));
        }
    } catch (...) {
    }
    g.clearRowSelection();
    pMainfrm->UnselectRow();
}

void TpFrmArtSuchenCloud::Artikelzeile_einfuegen(const std::string& articleNumber) {
    Log("TpFrmArtSuchenCloud::Artikelzeile_einfuegen");
    db::DataSet rows;
    if (articleNumber.empty() || !Artikel_oeffnen(rows)) {
        qSQLConnectArt1.close();
        return;
    }
    bool found = false;
    for (rows.first(); !rows.eof(); rows.next())
        if (rows.fieldByName("ARTNR1").asString() == articleNumber) {
            found = true;
            break;
        }
    if (!found) {
        qSQLConnectArt1.close();
        return;
    }
    widgets::StringGrid& m = *pMainfrm->pAdvSGArtikel;
    // Row 0 is the heading, hence at least 1. A current row without a number gives its place to
    // the article and moves down; otherwise the article goes below it, so with a filled row 5
    // current it becomes row 6.
    int r = std::max(1, m.row());
    if (!m.cell(1, r).empty()) ++r;
    m.insertRows(r, 1);
    m.setCurrentCell(1, r);
    m.setCell(0, r, "P");
    m.setCell(1, r, rows.fieldByName("ARTNR1").asString());
    const std::string rtf = rows.fieldByName("ARTTXT").asString();
    pLMDREArttxt->setPlainText(Q(richtext::rtfToPlainText(rtf)));
    m.setCell(3, r, richtext::rtfToPlainText(rtf, "\r\n"));
    // The row carries its type text like a row loaded by the main window.
    const std::int64_t typ = rows.hasField("TYP") ? rows.fieldByName("TYP").asInteger() : 0;
    // aArtTypText has 11 entries, so a TYP from 0 to 10 has its text there and another value gives
    // an empty cell. A list without the TYP column counts as 0.
    m.setCell(2, r, typ >= 0 && typ <= 10 ? Brisolt().aArtTypText[static_cast<std::size_t>(typ)] : std::string());
    // The six groups take columns 4 to 27, four each: group 1 has 4 to 7 and group 6 has 24 to 27,
    // with the price last, where RowLine expects it.
    for (int k = 1; k <= 6; ++k) {
        const std::string n = std::to_string(k);
        m.setCell(4 * k, r, n);
        m.setCell(4 * k + 1, r, rows.fieldByName("STXT" + n).asString());
        m.setCell(4 * k + 2, r, rows.fieldByName("MEH" + n).asString());
        m.setCell(4 * k + 3, r, brisolt::PlainPriceText(rows.fieldByName("VK" + n).asFloat()));
    }
    QFont f = m.font();
    f.setPointSize(8);
    m.setFont(f);
    pMainfrm->Nachbearbeiten(r);
    // Sets the current cell once more after Nachbearbeiten, so that a further insertion from
    // Artikel_uebernehmen lands below this row.
    m.setCurrentCell(1, r);
    qSQLConnectArt1.close();
}

void TpFrmArtSuchenCloud::closeEvent(QCloseEvent* e) {
    Log("TpFrmArtSuchenCloud::FormClose");
    pFormSize1->save();
    e->accept();
}
