/*
 * Shows the totals of the open document in a grid: a row for each group, a grand total and a row
 * for each cost type. The constructor builds the controls and starts a one-shot timer; showing the
 * window sets the captions and lays out the columns, and the timeout then runs the calculation and
 * fills the rows. The document data and the printing come in through two callbacks shared by all
 * instances, which other code registers and which are looked up only at the moment of use.
 */
#include "masterdata/TpFrmArtikelSumme.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxMessage.h"
#include "foundationui/DialogPlacement.h"
#include "foundationui/FormWindow.h"
#include "documents/DocumentWindow.h"
#include "masterdata/ArtikelSumme.h"
#include "masterdata/Fensterknoepfe.h"
#include "platform/widgets/FormSize.h"
#include "platform/widgets/StringGrid.h"
#include "positions/Kostenarten.h"
#include "positions/Zahlformat.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QStyle>
#include <QVBoxLayout>

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
std::string T(const char* key) { return IniTexte::Text(key); }
std::string betrag(double v) { return posi::Format("#,###,##0.00", v); }
// A function-local static exists from its first use, so a callback can be registered even while
// other static objects are still being initialised.
TpFrmArtikelSumme::Druck& druck() {
    static TpFrmArtikelSumme::Druck d;
    return d;
}
std::function<TpFrmArtikelSumme::Dokument()>& dokument() {
    static std::function<TpFrmArtikelSumme::Dokument()> d;
    return d;
}
}  // namespace

void TpFrmArtikelSumme::SetDokument(std::function<Dokument()> d) { dokument() = std::move(d); }
void TpFrmArtikelSumme::SetDruck(Druck d) { druck() = std::move(d); }

TpFrmArtikelSumme::TpFrmArtikelSumme(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmArtikelSumme");
    katalogui::EinheitAufShiftF12(this, "ArtikelSumme");
    resize(676, 648);
    new widgets::FormSize(this);
    auto* l = new QVBoxLayout(this);
    pAdvSGArtSumme = new widgets::StringGrid(this);
    pAdvSGArtSumme->setObjectName("pAdvSGArtSumme");
    l->addWidget(pAdvSGArtSumme, 1);
    pBarOrvel = new QProgressBar(this);
    pBarOrvel->setObjectName("pBarOrvel");
    pBarOrvel->setRange(0, 0);
    pBarOrvel->hide();
    l->addWidget(pBarOrvel);
    auto* k = new QHBoxLayout;
    pBBdrucken = new QPushButton(this);
    pBBdrucken->setObjectName("pBBdrucken");
    pBBzurueck = new QPushButton(this);
    pBBzurueck->setObjectName("pBBzurueck");
    // A push button in a QDialog is auto-default otherwise, and Enter in the grid could then print
    // or close the window.
    for (QPushButton* b : {pBBdrucken, pBBzurueck}) b->setAutoDefault(false);
    k->addWidget(pBBdrucken);
    k->addStretch(1);
    k->addWidget(pBBzurueck);
    l->addLayout(k);
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { close(); });
    connect(pBBdrucken, &QPushButton::clicked, this, [this] { pBBdruckenClick(); });
    katalogui::HilfeKnopf(this, 0);
    pTimer1 = new QTimer(this);
    pTimer1->setSingleShot(true);
    // The 200 ms count from construction, but the timeout needs a running event loop. The window
    // can so be painted before the calculation occupies the thread.
    pTimer1->setInterval(200);
    connect(pTimer1, &QTimer::timeout, this, [this] { Summen_rechnen(); });
    pTimer1->start();
}

void TpFrmArtikelSumme::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void TpFrmArtikelSumme::FormActivate() {
    setWindowTitle(q(T("T_2027")));
    pBBzurueck->setText(q(T("T_7")));
    pBBdrucken->setText(q(T("T_83")));
    Tabelle_einrichten();
}

void TpFrmArtikelSumme::Tabelle_einrichten() {
    widgets::StringGrid* g = pAdvSGArtSumme;
    g->clearCells();
    g->setDefaultRowHeight(18);
    g->setColCount(7);
    g->setRowCount(35);
    g->setFixedRows(1);
    g->setFixedCols(1);
    const int breiten[7] = {18, 82, 312, 65, 82, 82, 20};
    for (int c = 0; c < 7; ++c) g->setColWidth(c, breiten[c]);
    g->hideColumn(6);
    // The list's vertical bar takes its room from the designation, so that every column shows.
    const int bar = g->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, g);
    // Example: the visible columns add up to 641. With a frame of 1 and a bar of 16 that makes
    // 659; in a grid 650 wide, over is 9 and column 2 shrinks from 312 to 303. Hidden column 6 is
    // not counted.
    if (const int over = 18 + 82 + 312 + 65 + 82 + 82 + 2 * g->frameWidth() + bar - g->width(); over > 0)
        g->setColWidth(2, breiten[2] - over);
    g->setOptions(widgets::GridOptions{});
    g->setRowTexts(0, {"", T("T_112"), T("T_380"), T("T_12"), T("T_121"), T("T_123"), ""});
}

void TpFrmArtikelSumme::Summen_rechnen() {
    // A direct call also cancels a timeout that is still pending, so the calculation does not run
    // a second time. Only rows are changed here; the seven columns and the headings must already
    // stand from Tabelle_einrichten.
    pTimer1->stop();
    widgets::StringGrid* g = pAdvSGArtSumme;
    g->setRowCount(2);
    pBarOrvel->show();
    g->beginUpdate();
    // With no provider registered the calculation gets empty strings and regie false.
    const Dokument d = dokument() ? dokument()() : Dokument{};
    const posi::Kostenarten ka = posi::Posi_Spalten_Kostenarten();
    const artsumme::Ergebnis e = artsumme::Summen_rechnen(d.ordner, d.alias, d.regie, ka.buchstaben);
    if (!e.ok) {
        // Each way out has to pair the beginUpdate above and hide the bar, so this early return
        // does both before the message opens.
        g->endUpdate();
        pBarOrvel->hide();
        const FormRect r = FormWindow(this);
        JoxMessage::Show(1, 2, T("T_ART07") + "\n" + e.fehler, r.left, r.top, r.width, r.height);
        return;
    }
    const int n = static_cast<int>(e.gruppen.size());
    // The 4 are the heading, two empty rows and the grand total. With 3 groups and 2 cost types
    // there are 9 rows: groups in 1 to 3, the grand total in 5, cost types in 7 and 8.
    g->setRowCount(n + 4 + static_cast<int>(e.kostenarten.size()));
    g->clearRows(1, g->rowCount() - 1);
    for (int i = 0; i < n; ++i) {
        const artsumme::Gruppe& x = e.gruppen[i];
        const int r = i + 1;
        // ketyp goes into hidden column 6; it stays with the row but is neither seen nor printed.
        g->setRowTexts(r, {"", x.posnr, x.text, x.meh, betrag(x.menge), betrag(x.total), x.ketyp});
    }
    for (int r = 1; r < g->rowCount(); ++r) {
        g->setAlignment(1, r, Qt::AlignLeft | Qt::AlignVCenter);
        g->setAlignment(4, r, Qt::AlignRight | Qt::AlignVCenter);
        g->setAlignment(5, r, Qt::AlignRight | Qt::AlignVCenter);
    }
    // an empty row, the grand total, an empty row, the cost types
    const int gesamt = n + 2;
    g->setRowColor(gesamt, Qt::gray);
    for (int c : {2, 5}) {
        g->setFontColor(c, gesamt, Qt::white);
        g->setFontBold(c, gesamt, true);
    }
    g->setCell(2, gesamt, T("T_123"));
    g->setCell(5, gesamt, betrag(e.gesamt));
    int r = gesamt + 2;
    for (const auto& [k, summe] : e.kostenarten) {
        // The map key is used as index into ka.namen, so the names must come from the same ka
        // whose letters went into the calculation.
        g->setCell(2, r, T("T_123") + " " + ka.namen[static_cast<std::size_t>(k)]);
        g->setCell(5, r, betrag(summe));
        g->setFontBold(2, r, true);
        g->setFontBold(5, r, true);
        ++r;
    }
    pBarOrvel->hide();
    g->endUpdate();
    // Scrolls towards the totals at the end: 50 rows give top row 20, and up to 31 rows give 1, so
    // the heading row is never the top row.
    g->setTopRow(std::max(1, g->rowCount() - 30));
}

void TpFrmArtikelSumme::pBBdruckenClick() {
    if (!druck()) {
        ShowNotAvailableYet(this);
        return;
    }
    DocumentWindow* w = CurrentDocumentWindow();
    const std::string titel = T("T_438") + " (" + (w ? w->ProjectCaption() : std::string()) + ")";
    const widgets::StringGrid* g = pAdvSGArtSumme;
    // Takes the cell texts as displayed, columns 1 to 5, so the print shows the same formatted
    // amounts as the grid.
    auto zeile = [g](int r) {
        std::vector<std::string> z;
        for (int c = 1; c <= 5; ++c) z.push_back(g->cell(c, r));
        return z;
    };
    std::vector<std::vector<std::string>> zeilen;
    std::vector<bool> fett;
    for (int r = 1; r < g->rowCount(); ++r) {
        zeilen.push_back(zeile(r));
        // fett runs parallel to zeilen: entry i of both belongs to grid row i + 1. The empty
        // separator rows are passed on too.
        fett.push_back(g->cellFont(5, r).bold() || g->cellFont(2, r).bold());
    }
    druck()(this, titel, {zeile(0)}, zeilen, fett);
}

void TpFrmArtikelSumme::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_X && (e->modifiers() & Qt::ControlModifier)) {
        resize(676, 648);
        // Ctrl+X restores the initial size and centres the window over its owner; without an owner
        // only the size changes.
        if (const QWidget* o = parentWidget()) move(o->frameGeometry().center() - QPoint(width() / 2, height() / 2));
        return;
    }
    QDialog::keyPressEvent(e);
}
