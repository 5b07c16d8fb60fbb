/*
 * Runs two dialogs around taking over an article. The tool list is filled by its caller through
 * FormActivate, stays open beside the other windows, and on a double click writes the chosen
 * number into the position engine's current row before hiding. The search-text dialog labels
 * itself on every show and reports its outcome twice: through the dialog result and through the
 * global ArtUebernahmeStatus, which is set before the dialog closes so that the caller finds it
 * ready.
 */
#include "masterdata/TpFrmWerkzeugAngebot.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxStrings.h"
#include "foundationui/FormWindow.h"
#include "masterdata/Artikel.h"
#include "platform/widgets/FormSize.h"
#include "platform/widgets/StringGrid.h"
#include "positions/Positionen.h"
#include "positions/Zahlformat.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

int ArtUebernahmeStatus = 0;

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
std::string T(const char* key) { return IniTexte::Text(key); }
}  // namespace

// Non-modal and on top, so the user can go on working in the other windows while the offer stays
// visible. The grid and the FormSize helper are children of the dialog and are deleted with it.
TpFrmWerkzeugAngebot::TpFrmWerkzeugAngebot(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmWerkzeug");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(false);
    resize(374, 400);
    new widgets::FormSize(this);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    pAdvSGWerkzeug = new widgets::StringGrid(this);
    pAdvSGWerkzeug->setObjectName("pAdvSGWerkzeug");
    widgets::GridOptions o;
    o.rowSelect = true;
    pAdvSGWerkzeug->setOptions(o);
    l->addWidget(pAdvSGWerkzeug);
}

// Each entry is "number;text", and row 0 holds the headings, so entry i lands in row i + 1. With
// 40 entries the grid gets max(30, 41) = 41 rows.
void TpFrmWerkzeugAngebot::FormActivate(const std::vector<std::string>& liste) {
    setWindowTitle(q(T("T_2050")));
    widgets::StringGrid* g = pAdvSGWerkzeug;
    g->beginUpdate();
    g->clearCells();
    // 29 offers fit; a longer offer grows the list rather than losing lines.
    g->setRowCount(std::max<int>(30, static_cast<int>(liste.size()) + 1));
    g->setColCount(3);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setDefaultRowHeight(18);
    g->setColWidth(0, 17);
    g->setColWidth(1, 95);
    g->setColWidth(2, 220);
    g->setRowTexts(0, {"", T("T_112"), T("T_46")});
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const std::string& z = liste[i];
        // The first semicolon divides: "4711;Drill;8 mm" gives "4711" and "Drill;8 mm". An entry
        // without one goes whole into column 1 and leaves column 2 empty.
        const std::size_t p = z.find(';');
        g->setCell(1, static_cast<int>(i) + 1, z.substr(0, p));
        g->setCell(2, static_cast<int>(i) + 1, p == std::string::npos ? "" : JoxStrings::CutTo(z.substr(p + 1), 100));
    }
    g->endUpdate();
}

void TpFrmWerkzeugAngebot::pAdvSGWerkzeugDblClick(posi::Positionen* p) {
    // Rows below the last offer have an empty number; a double click there just hides the window.
    const std::string nr = pAdvSGWerkzeug->cell(1, pAdvSGWerkzeug->row());
    if (!nr.empty() && p) {
        artikel::Fenster().aArtWahlNr = nr;
        // The row is copied once, so the steps below stay on the same row whatever the engine does
        // with PosiZeile meanwhile.
        const int r = p->PosiZeile;
        p->grid.setCell(posi::cPosNr, r, nr);
        // The number must be in the grid before this call. On false, price and total are left
        // alone, but the cursor column still moves to the quantity.
        if (p->Posi_B(true)) {
            p->Posi_Verband_markieren(3, r);
            p->Posi_Preise_laden(r);
            const double menge = JoxStrings::ToNumber(p->grid.cell(posi::cMenge, r), false);
            // Runs after the price call because it reads the price cell: quantity 3 at 12.5 gives
            // 37.5, written with two decimals. A quantity of 0 leaves the total cell as it was.
            if (menge != 0)
                p->grid.setCell(posi::cTotal, r,
                                posi::Format("#,###,##0.00", menge * JoxStrings::ToNumber(p->grid.cell(posi::cPreis, r), false)));
        }
        p->PosiSpalte = posi::cMenge;
    }
    hide();
}

TpFrmArtUebernehmen::TpFrmArtUebernehmen(QWidget* owner, const std::string& katalogName)
    : QDialog(owner), katalogName_(katalogName) {
    setObjectName("pFrmArtUebernehmen");
    setFixedSize(414, 194);
    auto* fs = new widgets::FormSize(this);
    fs->setRestoreSize(false);
    auto* g = new QGridLayout(this);
    pLTitel = new QLabel(this);
    pLTitel->setObjectName("pLTitel");
    pLArtNr = new QLabel(this);
    pLArtNr->setObjectName("pLArtNr");
    pLMDSLArtNr = new QLabel(this);
    pLMDSLArtNr->setObjectName("pLMDSLArtNr");
    pLSuchtext = new QLabel(this);
    pLSuchtext->setObjectName("pLSuchtext");
    pESuchtext = new QLineEdit(this);
    pESuchtext->setObjectName("pESuchtext");
    pBBok = new QPushButton(this);
    pBBok->setObjectName("pBBok");
    pBBzurueck = new QPushButton(this);
    pBBzurueck->setObjectName("pBBzurueck");
    // Without auto-default, Enter in the search field does not press a button.
    for (QPushButton* b : {pBBok, pBBzurueck}) b->setAutoDefault(false);
    g->addWidget(pLTitel, 0, 0, 1, 3);
    g->addWidget(pLArtNr, 1, 0);
    g->addWidget(pLMDSLArtNr, 1, 1, 1, 2);
    g->addWidget(pLSuchtext, 2, 0);
    g->addWidget(pESuchtext, 2, 1, 1, 2);
    g->addWidget(pBBzurueck, 3, 0);
    g->addWidget(pBBok, 3, 2);
    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] {
        ArtUebernahmeStatus = 0;
        reject();
    });
}

void TpFrmArtUebernehmen::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void TpFrmArtUebernehmen::FormActivate() {
    setWindowTitle(q(T("T_1") + T("T_623")));
    pLTitel->setText(q(T("T_389") + " " + katalogName_));
    pLArtNr->setText(q(T("T_8")));
    pLSuchtext->setText(q(T("T_32")));
    pBBzurueck->setText(q(T("T_7")));
    pBBok->setText(q(T("T_FIN06")));
    pESuchtext->setFocus();
}

void TpFrmArtUebernehmen::pBBokClick() {
    // An empty field keeps the dialog open and the status unchanged; the message is placed
    // relative to this window.
    if (pESuchtext->text().isEmpty()) {
        const FormRect r = FormWindow(this);
        JoxMessage::Show(1, 3, T("T_2094"), r.left, r.top, r.width, r.height);
        return;
    }
    ArtUebernahmeStatus = 999;
    accept();
}

void TpFrmArtUebernehmen::keyPressEvent(QKeyEvent* e) {
    // Arrives here when the focused widget has not used the key itself. The dialog grows from
    // 414x194 to 420x223 and is centred on its parent again.
    if (e->key() == Qt::Key_X && e->modifiers() == Qt::ControlModifier) {
        setFixedSize(420, 223);
        if (QWidget* p = parentWidget()) move(p->geometry().center() - rect().center());
        return;
    }
    QDialog::keyPressEvent(e);
}
