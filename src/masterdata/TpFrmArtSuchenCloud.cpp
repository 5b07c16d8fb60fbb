/*
 * Runs the article list in one of two roles, fixed when the window is made: a picker that hands
 * one article back, or a companion that puts marked articles into the open document. The
 * constructor builds the widgets and starts two timers; the first loads the catalogue into zeilen_
 * and fills the grid, the second shows text and prices of the current row. Typing, keys and radio
 * buttons rearrange, filter or position that grid according to modus_. The chosen number travels
 * through the shared artikel::Fenster(), and ArtSucheLaedt keeps text changes made by code from
 * starting a search.
 */
#include "masterdata/TpFrmArtSuchenCloud.h"
#include "documents/DocumentDialogs.h"
#include "documents/OpenDocument.h"
#include "masterdata/Fensterknoepfe.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/MainGlobals.h"
#include "documents/DocumentWindow.h"
#include "documents/Dokumentfenster.h"
#include "foundationui/DialogPlacement.h"
#include "foundationui/FormWindow.h"
#include "masterdata/Artikel.h"
#include "masterdata/TpFrmArtikel.h"
#include "platform/widgets/FormSize.h"
#include "platform/widgets/RichEdit.h"
#include "platform/widgets/StringGrid.h"
#include "positions/Positionen.h"
#include "positions/PosiSuchfenster.h"
#include "positions/Zahlformat.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string str(const QString& s) { return s.toStdString(); }
std::string T(const char* key) { return IniTexte::Text(key); }

// The engine of the positions grid on screen, as the grid hands it to its search window.
posi::Positionen* engine() {
    // Both the hook and what it returns can be null, so callers test the result before they use
    // it. It is asked afresh on each call because the document on screen can change while this
    // window stays open.
    const posi::Suchfenster& s = posi::ArtikelSuchfenster();
    return s.engine ? s.engine() : nullptr;
}
std::function<void(const std::vector<std::string>&)>& werkzeugAnzeige() {
    // One hook shared by all search windows; as a static inside the function it exists from the
    // first call on, and it stays empty until SetWerkzeugAnzeige fills it.
    static std::function<void(const std::vector<std::string>&)> f;
    return f;
}

// This table and the two below run in parallel: entry i belongs to "Suchfolge" i + 1. Reordering
// one of them alone would give a menu item the wrong sort style, and reordering all three would
// change what a stored setting means.
const char* const kSortNamen[9] = {"pMenuAlphaCase", "pMenuAlphaNoCase", "pMenuGemischtNum", "pMenuAlphaNumericNoCase",
                                   "pMenuAnsiAlphaCase", "pMenuAnsiAlphaNoCase", "pMenuNumeric", "pMenuAlphabetic",
                                   "pMenuNatural"};
// The empty third text is filled from the text table in FormCreate.
const char* const kSortTexte[9] = {"AlphaCase", "AlphaNoCase", "", "AlphaNumericNoCase", "AnsiAlphaCase",
                                   "AnsiAlphaNoCase", "Numeric", "Alphabetic", "Natural"};
const widgets::SortStyle kSortStile[9] = {
    widgets::SortStyle::AlphaCase,     widgets::SortStyle::AlphaNoCase,     widgets::SortStyle::AlphaNumeric,
    widgets::SortStyle::AlphaNumericNoCase, widgets::SortStyle::AnsiAlphaCase, widgets::SortStyle::AnsiAlphaNoCase,
    widgets::SortStyle::Numeric,       widgets::SortStyle::Alphabetic,      widgets::SortStyle::Natural};

}  // namespace


posi::Positionen* TpFrmArtSuchenCloud::Positionen() { return engine(); }
void TpFrmArtSuchenCloud::SetWerkzeugAnzeige(std::function<void(const std::vector<std::string>&)> f) {
    werkzeugAnzeige() = std::move(f);
}

TpFrmArtSuchenCloud::TpFrmArtSuchenCloud(QWidget* owner, int suchfeld)
    : QDialog(owner), Suchfeld(suchfeld), waehlen_(artikel::Fenster().ArtAuswahlModus) {
    setObjectName("pFrmArtSuchenCloud");
    // The article handed over belongs to a pick: a picker starts on what its opener handed it, a
    // search beside the positions on no article (not on the last one of another document's search).
    if (!waehlen_) {
        artikel::Fenster().aArtWahlNr.clear();
        artikel::Fenster().aArtWahlText.clear();
    }
    // A picker serves the master-data window that opened it, no document.
    if (waehlen_) FensterOhneDokument(this);
    katalogui::HilfeKnopf(this, 0);
    katalogui::EinheitAufShiftF12(this, "ArtSuchenCloud");
    setFixedWidth(480);
    setMinimumHeight(550);
    setMaximumHeight(900);
    new widgets::FormSize(this);  // the place and size under the form's name
    auto* l = new QVBoxLayout(this);
    pMenu = new QMenuBar(this);
    pMenu->setObjectName("pMenu");
    QMenu* m = pMenu->addMenu("");
    pMenuUmschaltung = m->addAction("");
    pMenuUmschaltung->setObjectName("pMenuUmschaltung");
    pMenuUmschaltung->setCheckable(true);
    pMenuAutoAufZu = m->addAction("");
    pMenuAutoAufZu->setObjectName("pMenuAutoAufZu");
    pMenuAutoAufZu->setCheckable(true);
    m->addSeparator();
    // An action group is exclusive by default, so checking one sort item unchecks the one before.
    auto* gruppe = new QActionGroup(this);
    for (int i = 0; i < 9; ++i) {
        QAction* a = m->addAction(kSortTexte[i]);
        a->setObjectName(kSortNamen[i]);
        a->setCheckable(true);
        gruppe->addAction(a);
        sortItems.push_back(a);
        connect(a, &QAction::triggered, this, [this, i] { Sortierung(i + 1); });
    }
    l->setMenuBar(pMenu);

    pESuchen = new QLineEdit(this);
    pESuchen->setObjectName("pESuchen");
    l->addWidget(pESuchen);
    auto* rb = new QHBoxLayout;
    pRBNr1 = new QRadioButton(this);
    pRBNr1->setObjectName("pRBNr1");
    pRBNr2 = new QRadioButton(this);
    pRBNr2->setObjectName("pRBNr2");
    // Hidden and without a click handler, but still checked when arrangement 2 is on, so that the
    // other two buttons go off.
    pRBNr2->hide();
    pRBSuchTxt = new QRadioButton(this);
    pRBSuchTxt->setObjectName("pRBSuchTxt");
    pRBNr1->setChecked(true);
    rb->addWidget(pRBNr1);
    rb->addWidget(pRBNr2);
    rb->addWidget(pRBSuchTxt);
    rb->addStretch(1);
    l->addLayout(rb);

    pAdvSGArtSuchen = new widgets::StringGrid(this);
    pAdvSGArtSuchen->setObjectName("pAdvSGArtSuchen");
    widgets::GridOptions o;
    o.rowSelect = true;
    o.disjunctRowSelect = true;
    pAdvSGArtSuchen->setOptions(o);
    pAdvSGArtSuchen->setColCount(4);
    pAdvSGArtSuchen->setRowCount(2);
    pAdvSGArtSuchen->setFixedRows(1);
    pAdvSGArtSuchen->setFixedCols(1);
    pAdvSGArtSuchen->setDefaultRowHeight(18);
    l->addWidget(pAdvSGArtSuchen, 1);

    pAdvSGPreise = new widgets::StringGrid(this);
    pAdvSGPreise->setObjectName("pAdvSGPreise");
    pAdvSGPreise->setColCount(10);
    pAdvSGPreise->setRowCount(3);
    pAdvSGPreise->setFixedRows(1);
    pAdvSGPreise->setFixedCols(0);
    pAdvSGPreise->setDefaultRowHeight(18);
    pAdvSGPreise->setDefaultColWidth(70);
    pAdvSGPreise->setFixedHeight(3 * 18 + 20);
    l->addWidget(pAdvSGPreise);
    pLMDREArttxt = new widgets::RichEdit(this);
    pLMDREArttxt->setObjectName("pLMDREArttxt");
    pLMDREArttxt->setReadOnly(true);
    pLMDREArttxt->setFixedHeight(90);
    l->addWidget(pLMDREArttxt);

    auto* kn = new QHBoxLayout;
    pBBzurueck = new QPushButton(this);
    pBBzurueck->setObjectName("pBBzurueck");
    pBBok = new QPushButton(this);
    pBBok->setObjectName("pBBok");
    // Push buttons in a dialog are auto-default, and Enter would click one of them; here Enter
    // belongs to eventFilter.
    for (QPushButton* b : {pBBzurueck, pBBok}) b->setAutoDefault(false);
    kn->addWidget(pBBzurueck);
    kn->addStretch(1);
    kn->addWidget(pBBok);
    l->addLayout(kn);

    pPopupMenu1 = new QMenu(this);
    pMMmutieren = pPopupMenu1->addAction(q(T("T_98108")));
    pMMmutieren->setObjectName("pMMmutieren");
    pMMldelete = pPopupMenu1->addAction(q(T("T_98109")));
    pMMldelete->setObjectName("pMMldelete");

    pTimer1 = new QTimer(this);
    // Single shot matters for both timers: start() on a running timer begins the wait again.
    // Holding an arrow key down therefore reads one article, 100 ms after the last row change, and
    // not one for every row passed.
    pTimer1->setSingleShot(true);
    pTimer1->setInterval(30);
    pTimer2 = new QTimer(this);
    pTimer2->setSingleShot(true);
    pTimer2->setInterval(100);
    connect(pTimer1, &QTimer::timeout, this, [this] { pTimer1Timer(); });
    connect(pTimer2, &QTimer::timeout, this, [this] { pTimer2Timer(); });
    // textChanged also fires on setText from code, which is why pESuchenChange has to ask
    // ArtSucheLaedt first. The radio buttons use clicked, which setChecked does not send, so
    // Anordnen can check them without calling itself.
    connect(pESuchen, &QLineEdit::textChanged, this, [this] { pESuchenChange(); });
    connect(pRBNr1, &QRadioButton::clicked, this, [this] { Anordnen(1); });
    connect(pRBSuchTxt, &QRadioButton::clicked, this, [this] { Anordnen(3); });
    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { close(); });
    connect(pMMmutieren, &QAction::triggered, this, [this] { pMMmutierenClick(); });
    connect(pMMldelete, &QAction::triggered, this, [this] { pMMldeleteClick(); });
    connect(pMenuUmschaltung, &QAction::triggered, this,
            [this](bool on) { JoxAppData().WriteBool("ArtikelSuche", "AlphaAuto", true, on); });
    connect(pMenuAutoAufZu, &QAction::triggered, this,
            [this](bool on) { JoxAppData().WriteBool("ArtikelSuche", "autoAufZu", true, on); });
    // Runs before the grid has moved, so the number comes from the new row passed in, not from
    // row(). In arrangement 2 the shared number is left to pTimer2Timer, which sets it from the
    // article it reads.
    pAdvSGArtSuchen->onRowChanging = [this](int, int neu, bool&) {
        if (modus_ == 1 || modus_ == 3) artikel::Fenster().aArtWahlNr = artNr(neu);
        pTimer2->start();
    };
    // A plain click marks only its row; Ctrl+click adds rows to the marked ones.
    pAdvSGArtSuchen->onMouseDown = [this](Qt::MouseButton, QPoint, Qt::KeyboardModifiers mods) { klickMods_ = mods; };
    pAdvSGArtSuchen->onClickCell = [this](int, int row) {
        if (row < 1 || (klickMods_ & (Qt::ControlModifier | Qt::ShiftModifier))) return;
        pAdvSGArtSuchen->clearRowSelection();
        pAdvSGArtSuchen->selectRow(row);
    };
    pAdvSGArtSuchen->onDblClickCell = [this](int, int row) {
        if (row < 1) return;
        ArtAuswahlBestaetigt = true;
        pAdvSGArtSuchenDblClick();
    };
    pAdvSGArtSuchen->onRightClickCell = [this](int, int row) {
        if (row >= 1) pPopupMenu1->popup(QCursor::pos());
    };
    pESuchen->installEventFilter(this);
    pAdvSGArtSuchen->installEventFilter(this);
    // Ctrl+X puts the window back to its designed size, over the main window; no field cuts with it.
    documentdialogs::PreviewCtrlX(this, QSize(480, 713));
    // Has to come last: it writes to the widgets, menu items and timers made above.
    FormCreate();
}

void TpFrmArtSuchenCloud::FormCreate() {
    const JoxAppData ad;
    ArtAuswahlBestaetigt = false;
    // The companion of the positions grid takes its search text from the grid.
    pESuchen->setVisible(waehlen_);
    pBBzurueck->setText(q(T("T_7")));
    pBBok->setText(q(T("T_95")));
    pRBNr1->setText(q(T("T_243") + " (F11)"));
    pRBNr2->setText(q(T("T_244") + " (F12)"));
    pRBSuchTxt->setText(q(T("T_32") + " (F7)"));
    pMenu->actions().value(0)->setText(q(T("T_2292")));
    pMenuUmschaltung->setText(q(T("T_1349")));
    pMenuAutoAufZu->setText(q(T("T_1508")));
    sortItems[2]->setText(q(T("T_2875")));
    pMenuUmschaltung->setChecked(ad.ReadBool("ArtikelSuche", "AlphaAuto", false));
    pMenuAutoAufZu->setChecked(ad.ReadBool("ArtikelSuche", "autoAufZu", false));
    // The default holds unless a valid order from 1 to 9 is stored; then no sort item is checked.
    sortStil_ = static_cast<int>(widgets::SortStyle::Natural);
    // Turns the yes/no setting into order 3, the AlphaNumeric entry. This happens before
    // "Suchfolge" is read, so it counts at once, and deleting the key keeps it from overriding a
    // later choice at the next start.
    if (ad.ReadBool("ArtikelSuche", "gemischtNumerisch", false)) {
        ad.WriteInteger("ArtikelSuche", "Suchfolge", true, 3);
        ad.DeleteKey("ArtikelSuche", "gemischtNumerisch");
    }
    const int folge = ad.ReadInteger("ArtikelSuche", "Suchfolge", 0);
    if (folge >= 1 && folge <= 9) {
        sortStil_ = static_cast<int>(kSortStile[folge - 1]);
        sortItems[folge - 1]->setChecked(true);
    }
    // Set before the timers start: until pTimer1Timer clears it, text changes are kept but not
    // searched, as there is no list yet.
    ArtSucheLaedt = true;
    Spaltenkoepfe_setzen(1);
    // The load waits 30 ms and the preview 100 ms, so the constructor returns first, then the list
    // is filled, then its current row is shown. In the gap the caller can still pass a text
    // through Suchtext_getippt.
    pTimer2->start();
    pTimer1->start();
}

void TpFrmArtSuchenCloud::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void TpFrmArtSuchenCloud::FormActivate() { setWindowTitle(q(Dokument().aAktKatName)); }

void TpFrmArtSuchenCloud::Spaltenkoepfe_setzen(int modus) {
    // modus must be 1 to 3. Row 0 merely fills the place of the unused index and holds null
    // pointers, which must not reach T().
    static const char* const kKopf[4][3] = {{}, {"T_8", "T_32", "T_9"}, {"T_9", "T_32", "T_8"}, {"T_32", "T_8", "T_9"}};
    std::vector<std::string> koepfe{""};
    for (int c = 0; c < 3; ++c) koepfe.push_back(T(kKopf[modus][c]));
    pAdvSGArtSuchen->setRowTexts(0, koepfe);
    pAdvSGArtSuchen->setColWidth(0, 18);
    for (int c = 0; c < 3; ++c) {
        const std::string k = kKopf[modus][c];
        // The wide column follows the heading T_32: in arrangement 3 it is column 1, otherwise
        // column 2.
        pAdvSGArtSuchen->setColWidth(c + 1, k == "T_32" ? 310 : 120);
    }
}

std::string TpFrmArtSuchenCloud::zelle(int col, int row) const { return pAdvSGArtSuchen->cell(col, row); }
// The number changes its column with the arrangement, so a row has to be read while modus_ still
// matches what the grid shows.
std::string TpFrmArtSuchenCloud::artNr(int row) const { return zelle(artsuche::ArtNrSpalte(modus_), row); }

// Rebuilds the grid from zeilen_ for the current modus_ without reading the catalogue again. Set
// modus_ first; headings, cells and sorting depend on it.
void TpFrmArtSuchenCloud::fuellen() {
    widgets::StringGrid* g = pAdvSGArtSuchen;
    g->beginUpdate();
    g->clearFilter();
    // One heading row plus at least one list row: 5 articles give 6 rows, and an empty catalogue
    // gives 2, the second one blank. Code that reads a row must therefore expect an empty number.
    g->setRowCount(static_cast<int>(std::max<std::size_t>(zeilen_.size(), 1)) + 1);
    g->clearRows(1, g->rowCount() - 1);
    Spaltenkoepfe_setzen(modus_);
    const QColor braun(128, 0, 0);
    for (std::size_t i = 0; i < zeilen_.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const std::vector<std::string> s = artsuche::Spalten(zeilen_[i], modus_);
        for (int c = 0; c < 3; ++c) g->setCell(c + 1, r, s[c]);
        if (zeilen_[i].titel) {
            for (int c = 1; c <= 3; ++c) g->setFontColor(c, r, braun);
            g->setFontBold(1, r, true);
            g->setFontBold(2, r, true);
        }
    }
    // From here on grid row r no longer stands for zeilen_[r - 1]. Find an article by the number
    // in its row, not by its index.
    g->sortByColumn(1, static_cast<widgets::SortStyle>(sortStil_), true, true);
    g->endUpdate();
}

// Reads the catalogue and fills the list anew, at the start, after a change of sort order and
// after a deletion. When it returns early with a message, zeilen_ and the grid keep what they had.
void TpFrmArtSuchenCloud::Artikel_laden() {
    JoxLogfile::WriteLog("pFrmArtSuchenCloud", "Fall", std::to_string(Suchfeld));
    JoxLogfile::WriteLog("pFrmArtSuchenCloud", "aAktKatInt", Dokument().aKatalogNr);
    std::string fehler;
    artikel::ArtikelKatalog k(Dokument().aKatalogNr);
    if (k.Pfad().empty()) {
        const FormRect r = FormWindow(this);
        JoxMessage::Show(1, 2, T("T_224"), r.left, r.top, r.width, r.height);
        return;
    }
    auto z = artsuche::Laden(Dokument().aKatalogNr, fehler);
    if (!z) {
        // A missing file is an empty catalogue; one that cannot be read is told.
        if (!k.Vorhanden() && !std::filesystem::exists(k.Pfad())) z.emplace();
        else {
            const FormRect r = FormWindow(this);
            JoxMessage::Show(1, 2, T("T_224"), r.left, r.top, r.width, r.height);
            return;
        }
    }
    zeilen_ = std::move(*z);
    // Suchfeld 2 and 3 are taken as they are, any other value becomes 1, so modus_ stays a valid
    // index for the headings. A reload thus also returns to the arrangement the window was opened
    // with.
    modus_ = Suchfeld == 2 || Suchfeld == 3 ? Suchfeld : 1;
    fuellen();
    (modus_ == 3 ? pRBSuchTxt : modus_ == 2 ? pRBNr2 : pRBNr1)->setChecked(true);
    // A number typed while the list was loading wins over the start text.
    if (!getippt_) pESuchen->setText(q(artikel::Fenster().aArtWahlNr));
}

void TpFrmArtSuchenCloud::pTimer1Timer() {
    pTimer1->stop();
    Artikel_laden();
    // Cleared after a failed load too, or the search field would stay dead. As the text set during
    // the load was not searched, pESuchenChange is then called by hand.
    ArtSucheLaedt = false;
    getippt_ = false;
    pESuchenChange();
}

void TpFrmArtSuchenCloud::Suchtext_getippt(const std::string& text) {
    // An empty text takes the mark back, so the load uses its own start text again.
    if (ArtSucheLaedt) getippt_ = !text.empty();
    pESuchen->setText(q(text));
}

// Switches the arrangement and keeps the article in view. Arrangement 1 repeats its search even
// when it is already on; the other two return at once.
void TpFrmArtSuchenCloud::Anordnen(int modus) {
    if (ArtSucheLaedt && zeilen_.empty() && modus_ == modus) return;
    const int r = pAdvSGArtSuchen->row();
    if (modus == 1) {
        if (modus_ != 1) {
            // Read before modus_ changes and fuellen sorts the rows anew; afterwards r would point
            // at another article and another column.
            artikel::Fenster().aArtWahlNr = artNr(r);
            modus_ = 1;
            fuellen();
        }
        pRBNr1->setChecked(true);
        pESuchen->setText(q(artikel::Fenster().aArtWahlNr));
        Suchtext_finden();
        return;
    }
    if (modus_ == modus) return;
    // The article in view stays in view: its text (or number) positions the new arrangement.
    const std::string position = modus == 3 ? zelle(modus_ == 1 ? 2 : 2, r) : zelle(modus_ == 1 ? 3 : 3, r);
    if (modus == 2) artikel::Fenster().aArtWahlNr = position;
    modus_ = modus;
    fuellen();
    (modus == 3 ? pRBSuchTxt : pRBNr2)->setChecked(true);
    // Borrows the loading flag to mute pESuchenChange. With the automatic switch on, a text that
    // begins with a digit, say "3 mm", would otherwise send arrangement 3 straight back to 1. The
    // old value is put back, since a real load may still be running.
    const bool laedt = ArtSucheLaedt;
    ArtSucheLaedt = true;
    pESuchen->setText(q(position));
    ArtSucheLaedt = laedt;
    Suchtext_finden();
    // The field ends up empty for the next input; muted again, so the row just found stays as it
    // is.
    ArtSucheLaedt = true;
    pESuchen->clear();
    ArtSucheLaedt = laedt;
}

// Decides what a new text does: empty shows the whole list, a text without a star jumps to the
// first match, one with a star hides what does not match.
void TpFrmArtSuchenCloud::pESuchenChange() {
    if (ArtSucheLaedt) return;
    const std::string t = str(pESuchen->text());
    if (t.empty()) {
        pAdvSGArtSuchen->clearFilter();
        return;
    }
    if (pMenuUmschaltung->isChecked()) {
        // With the switch on, the first character picks the arrangement: "12" leaves arrangement 3
        // for 1, "Rohr" goes to 3. Arrangement 2 stays for digits.
        const bool ziffer = t[0] >= '0' && t[0] <= '9';
        if (!ziffer && modus_ != 3) {
            Anordnen(3);
            return;
        }
        if (ziffer && modus_ == 3) {
            Anordnen(1);
            return;
        }
    }
    if (t.find('*') == std::string::npos) {
        // The filter has to go first, because Suchtext_finden passes over hidden rows.
        pAdvSGArtSuchen->clearFilter();
        pAdvSGArtSuchen->viewport()->update();
        Suchtext_finden();
        return;
    }
    // Filters on column 1, the one the arrangement is sorted by. The added star makes the text
    // match as a beginning: "3*7" becomes "3*7*".
    pAdvSGArtSuchen->setFilter(1, t + "*");
    pAdvSGArtSuchen->clearRowSelection();
    for (int r = 1; r < pAdvSGArtSuchen->rowCount(); ++r)
        if (!pAdvSGArtSuchen->isRowHidden(r)) {
            pAdvSGArtSuchen->setCurrentCell(1, r);
            pAdvSGArtSuchen->selectRow(r);
            break;
        }
    // Without a match no row is marked, and the preview falls back on the grid's current row.
    pTimer2->start();
}

void TpFrmArtSuchenCloud::Suchtext_finden() {
    const std::string t = str(pESuchen->text());
    if (t.empty()) return;
    widgets::StringGrid* g = pAdvSGArtSuchen;
    // The column loop is the outer one, so a match in column 1 wins over an earlier row that
    // matches in column 2 or 3. With no match, row, marks and shared number stay as they are.
    for (int c = 1; c <= 3; ++c)
        for (int r = 1; r < g->rowCount(); ++r)
            if (!g->isRowHidden(r) && artsuche::BeginntMit(g->cell(c, r), t)) {
                g->clearRowSelection();
                g->setTopRow(r);
                g->setCurrentCell(1, r);
                g->selectRow(r);
                if (modus_ == 1 || modus_ == 3) artikel::Fenster().aArtWahlNr = artNr(r);
                pTimer2->start();
                return;
            }
}

// Moves along the visible rows only: with rows 1, 4 and 7 showing and 4 current, Down goes to 7
// and Up to 1. At either end it stays where it is. The page keys leave the row alone and just mark
// it.
void TpFrmArtSuchenCloud::Suchzeile_waehlen(int key) {
    widgets::StringGrid* g = pAdvSGArtSuchen;
    std::vector<int> sicht;
    for (int r = 1; r < g->rowCount(); ++r)
        if (!g->isRowHidden(r)) sicht.push_back(r);
    if (sicht.empty()) return;
    auto it = std::find(sicht.begin(), sicht.end(), g->row());
    // A current row that the filter has hidden counts as the first visible one.
    std::size_t i = it == sicht.end() ? 0 : static_cast<std::size_t>(it - sicht.begin());
    if (key == Qt::Key_Down && i + 1 < sicht.size()) ++i;
    else if (key == Qt::Key_Up && i > 0) --i;
    else if (key == Qt::Key_Home) i = 0;
    else if (key == Qt::Key_End) i = sicht.size() - 1;
    const int r = sicht[i];
    g->clearRowSelection();
    // Leaves ten rows above the target in view: row 200 puts row 190 on top, row 5 puts row 1
    // there.
    if (key == Qt::Key_Home || key == Qt::Key_End) g->setTopRow(std::max(1, r - 10));
    if (key != Qt::Key_PageDown && key != Qt::Key_PageUp) artikel::Fenster().aArtWahlNr = artNr(r);
    g->setCurrentCell(1, r);
    g->selectRow(r);
    pTimer2->start();
}

// Shows text and prices of the current row, read fresh from the catalogue, and sets the shared
// number and text from that article. If it cannot be read, the previous preview stays.
void TpFrmArtSuchenCloud::pTimer2Timer() {
    pTimer2->stop();
    widgets::StringGrid* g = pAdvSGArtSuchen;
    int r = g->row();
    // In a star search the first marked row counts, as pESuchenChange marks its match there.
    if (str(pESuchen->text()).find('*') != std::string::npos && !g->selectedRows().empty()) r = *g->selectedRows().begin();
    if (r < 1) return;
    auto a = artikel::ArtikelKatalog(Dokument().aKatalogNr).Lesen(artNr(r));
    if (!a) return;
    artikel::Fenster().aArtWahlNr = a->artnr1;
    artikel::Fenster().aArtWahlText = a->suchtxt;
    pLMDREArttxt->loadRtf(a->arttxt);
    for (int n = 0; n < artikel::kSpalten; ++n) {
        pAdvSGPreise->setCell(n, 0, a->spalten[n].text);
        pAdvSGPreise->setCell(n, 1, a->spalten[n].meh);
        // A price of zero is shown as a blank cell.
        pAdvSGPreise->setCell(n, 2, a->spalten[n].vk == 0 ? std::string() : posi::Format("0.00", a->spalten[n].vk));
    }
}

void TpFrmArtSuchenCloud::Waehlen(bool bestaetigt) {
    const int r = pAdvSGArtSuchen->row();
    if (r < 1) return;
    artikel::Fenster().aArtWahlNr = artNr(r);
    artikel::Fenster().aArtWahlText = zelle(modus_ == 3 ? 1 : 2, r);
    // Must be set before done(), which empties the number and text of an unconfirmed picker.
    if (bestaetigt) ArtAuswahlBestaetigt = true;
    done(QDialog::Accepted);
}

// A picker closed without a choice hands back empty strings, which tells its opener that nothing
// was picked. The companion leaves both as they are.
void TpFrmArtSuchenCloud::auswahlLeeren() {
    if (waehlen_ && !ArtAuswahlBestaetigt) {
        artikel::Fenster().aArtWahlNr.clear();
        artikel::Fenster().aArtWahlText.clear();
    }
}

void TpFrmArtSuchenCloud::done(int r) {
    // QDialog's close handling can itself end in done(), so both ways out share this flag and the
    // clearing runs once.
    if (!geschlossen_) {
        geschlossen_ = true;
        auswahlLeeren();
    }
    QDialog::done(r);
}

void TpFrmArtSuchenCloud::closeEvent(QCloseEvent* e) {
    if (!geschlossen_) {
        geschlossen_ = true;
        auswahlLeeren();
    }
    QDialog::closeEvent(e);
}

void TpFrmArtSuchenCloud::pBBokClick() {
    if (waehlen_) {
        Waehlen(true);
        return;
    }
    // Remembered because several rows may be marked: after the take-over this one alone is marked
    // again, so the next OK does not repeat the others.
    const int gemerkt = pAdvSGArtSuchen->row();
    Artikel_uebernehmen();
    pAdvSGArtSuchen->clearRowSelection();
    if (gemerkt >= 1) {
        pAdvSGArtSuchen->selectRow(gemerkt);
        pAdvSGArtSuchen->setTopRow(std::max(1, gemerkt - 10));
    }
    if (posi::Positionen* p = engine()) p->Posi_Preise_laden(p->PosiZeile);
}

void TpFrmArtSuchenCloud::pAdvSGArtSuchenDblClick() {
    if (waehlen_) {
        Waehlen(true);
        return;
    }
    const int r = pAdvSGArtSuchen->row();
    artikel::Fenster().aArtWahlNr = artNr(r);
    artikel::Fenster().aArtWahlText = zelle(modus_ == 3 ? 1 : 2, r);
    // The take-over comes before the filter is cleared and the list rearranged, since it reads the
    // marked rows by their present position.
    Artikel_uebernehmen();
    pAdvSGArtSuchen->clearFilter();
    Anordnen(1);
    Werkzeug_anbieten(artikel::Fenster().aArtWahlNr);
}

void TpFrmArtSuchenCloud::Artikel_uebernehmen() {
    posi::Positionen* p = engine();
    if (!p) {
        ShowNotAvailableYet(this);  // no open document's positions to fill
        return;
    }
    // Marked rows count first, and the current row stands in when none is marked. Rows hidden by
    // the filter and the blank row of an empty list are left out.
    std::set<int> rows = pAdvSGArtSuchen->selectedRows();
    if (rows.empty() && pAdvSGArtSuchen->row() >= 1) rows.insert(pAdvSGArtSuchen->row());
    std::vector<std::string> nummern;
    for (int r : rows)
        if (!pAdvSGArtSuchen->isRowHidden(r) && !artNr(r).empty()) nummern.push_back(artNr(r));
    if (nummern.empty()) return;
    if (nummern.size() == 1 && modus_ == 3 && !artikel::Fenster().aArtWahlNr.empty()) nummern[0] = artikel::Fenster().aArtWahlNr;
    artsuche::Artikel_uebernehmen(*p, nummern, JoxAppData().ReadBool("Regie", "aufSpNr", false));
    for (const std::string& m : p->meldungen) {
        const FormRect f = FormWindow(this);
        JoxMessage::Show(1, 3, m, f.left, f.top, f.width, f.height);
    }
    // The messages belong to the engine, which outlives this call; left in place they would be
    // shown again at the next take-over.
    p->meldungen.clear();
}

void TpFrmArtSuchenCloud::Werkzeug_anbieten(const std::string& artNr) {
    const JoxAppData ad;
    if (ad.ReadBool("Regie", "WerkzeugAus", false)) return;
    posi::Positionen* p = engine();
    const bool regie = p && p->RegieDoku;
    // The offer is made for numbers beginning with 3 in a document whose RegieDoku is set: "3120"
    // goes on, "4120" stops here.
    if (artNr.empty() || artNr[0] != '3' || !regie) return;
    WerkzeugListe = artsuche::Werkzeug_anbieten(Dokument().aKatalogNr, artNr, regie);
    // "WerkzeugMdg" silences just the display; the list has been gathered by then.
    if (!WerkzeugListe.empty() && !ad.ReadBool("Regie", "WerkzeugMdg", false) && werkzeugAnzeige())
        werkzeugAnzeige()(WerkzeugListe);
}

std::string TpFrmArtSuchenCloud::GewaehlteNr2() const {
    const std::string& nr = artikel::Fenster().aArtWahlNr;
    if (nr.empty()) return {};
    // Searches the loaded list and not the grid, so filter and sorting do not matter.
    for (const artsuche::Zeile& z : zeilen_)
        if (z.artnr1 == nr) return z.artnr2;
    return {};
}

void TpFrmArtSuchenCloud::pMMmutierenClick() {
    artikel::Fenster().aArtWahlNr = artNr(pAdvSGArtSuchen->row());
    TpFrmArtikel w(this, true, Dokument().aKatalogNr);
    ShowPlacedDialog(&w);
    // The article may have been changed in that window, so the preview is read again.
    pTimer2->start();
}

void TpFrmArtSuchenCloud::pMMldeleteClick() {
    artikel::ArtikelKatalog k(Dokument().aKatalogNr);
    if (!k.Vorhanden()) return;
    const FormRect f = FormWindow(this);
    if (JoxMessage::Show(766, 1, T("T_101"), f.left, f.top, f.width, f.height) != JoxMessage::kYes) return;
    const int oben = pAdvSGArtSuchen->topRow();
    std::set<int> rows = pAdvSGArtSuchen->selectedRows();
    if (rows.empty() && pAdvSGArtSuchen->row() >= 1) rows.insert(pAdvSGArtSuchen->row());
    // The row numbers stay valid through the loop because the grid is not refilled until
    // Artikel_laden.
    for (int r : rows) {
        const std::string nr = artNr(r);
        if (nr.empty()) break;
        k.Loesche(nr);  // one failure does not stop the others
    }
    // Cleared before the reload, which would otherwise put the deleted number into the search
    // field.
    artikel::Fenster().aArtWahlNr.clear();
    Artikel_laden();
    pAdvSGArtSuchen->clearRowSelection();
    // The list may have become shorter: if row 50 was on top and 41 rows remain with the heading,
    // row 40 is used.
    const int r = std::min(oben, pAdvSGArtSuchen->rowCount() - 1);
    pAdvSGArtSuchen->setTopRow(r);
    pAdvSGArtSuchen->setCurrentCell(1, r);
    pTimer2->start();
}

void TpFrmArtSuchenCloud::Sortierung(int folge) {
    sortItems[folge - 1]->setChecked(true);
    JoxAppData().WriteInteger("ArtikelSuche", "Suchfolge", true, folge);
    sortStil_ = static_cast<int>(kSortStile[folge - 1]);
    // Loads the list again instead of sorting it in place, so the new style takes effect in
    // fuellen.
    pTimer1->start();
}

void TpFrmArtSuchenCloud::zumPositionsraster() {
    // Clearing the text also lifts the filter, through pESuchenChange.
    pESuchen->clear();
    if (DocumentWindow* w = CurrentDocumentWindow())
        if (auto* posi = w->Control<widgets::StringGrid>("pAdvSGPosiB")) {
            posi->window()->activateWindow();
            posi->setFocus();
        }
}

// Sees the keys of the search field and the grid, the two widgets it is installed on. Returning
// true swallows the key, so neither the widget nor the dialog handles it a second time.
bool TpFrmArtSuchenCloud::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const int r = pAdvSGArtSuchen->row();
    // Beside the positions grid, Esc anywhere in the window hands the keys back to the grid.
    if (key == Qt::Key_Escape && !waehlen_) return zumPositionsraster(), true;
    if (key == Qt::Key_F11 || key == Qt::Key_F7) {
        artikel::Fenster().aArtWahlNr = zelle(2, r);
        pAdvSGArtSuchen->clearFilter();
        if (key == Qt::Key_F11) {
            if (modus_ != 1) Anordnen(1);
            else pESuchen->setText(q(artikel::Fenster().aArtWahlNr));
        } else {
            const bool laedt = ArtSucheLaedt;
            ArtSucheLaedt = true;
            pESuchen->setText(q(artikel::Fenster().aArtWahlNr));
            ArtSucheLaedt = laedt;
            Anordnen(3);
        }
        return true;
    }
    if (enter) {
        if (waehlen_) Waehlen(true);
        else {
            Artikel_uebernehmen();
            Werkzeug_anbieten(artikel::Fenster().aArtWahlNr);
        }
        return true;
    }
    if (watched == pESuchen) {
        if (key == Qt::Key_F4) return close(), true;
        if (key == Qt::Key_Escape) return zumPositionsraster(), true;
        // Home empties the field here instead of moving the cursor.
        if (key == Qt::Key_Home) return pESuchen->clear(), true;
        if (key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_PageDown || key == Qt::Key_PageUp) {
            // The arrow both enters the list and moves one row, so the first press already counts.
            pAdvSGArtSuchen->setFocus();
            Suchzeile_waehlen(key);
            return true;
        }
    } else if (watched == pAdvSGArtSuchen) {
        // The page keys are not caught here; the grid scrolls by itself.
        if (key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_Down || key == Qt::Key_Up) {
            Suchzeile_waehlen(key);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
