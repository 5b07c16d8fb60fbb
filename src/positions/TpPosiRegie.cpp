// The positions tab of a time-and-material document: its buttons, the report panel and pick
// list, and the first rows of a new work report. What the panel's buttons do with the reports is
// wired by the work reports, which sit above this library.
#include "positions/TpPosiGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include "datastore/TpSQLitefrm.h"
#include "documents/OpenDocument.h"
#include "foundation/MainGlobals.h"
#include "positions/TpTSPositionen.h"
#include "foundation/IniTexte.h"
#include "positions/PosiRegie.h"

using namespace posi;

void TpPosiGrid::rapportPanel(QLayout& sl) {
    QWidget* strip = sl.parentWidget();
    QFrame* p = tab.pPanReg;
    p->setParent(strip);
    p->setFrameShape(QFrame::StyledPanel);
    auto* h = new QHBoxLayout(p);
    h->setContentsMargins(2, 0, 2, 0);
    h->setSpacing(2);
    tab.pBBRapUp->setText(QString::fromUtf8("\u25B2"));
    tab.pBBRapDn->setText(QString::fromUtf8("\u25BC"));
    // The hints "H_229"/"H_230" are the report list's sort buttons'; these step through the reports.
    tab.pBBRapUp->setToolTip(QString());
    tab.pBBRapDn->setToolTip(QString());
    QFont big = tab.pLRapNrGross->font();
    big.setBold(true);
    big.setPointSize(std::max(big.pointSize(), 9) + 3);
    tab.pLRapNrGross->setFont(big);
    tab.pLRapNrGross->setMinimumWidth(60);
    tab.pLRapNrGross->setAlignment(Qt::AlignCenter);
    tab.pLRapNrGross->setToolTip(QString::fromStdString(IniTexte::Text("T_977")));
    for (QWidget* w : {static_cast<QWidget*>(tab.pBBRapUp), static_cast<QWidget*>(tab.pLRapNrGross),
                       static_cast<QWidget*>(tab.pBBRapDn), static_cast<QWidget*>(tab.pLRapDatPos)}) {
        w->setParent(p);
        h->addWidget(w);
        w->show();
    }
    sl.addWidget(p);
    p->hide();  // time-and-material documents only
    // The pick list lies over the grid's top left corner until a report is chosen.
    tab.pRapListBox->setParent(&tab);
    tab.pRapListBox->setMouseTracking(true);
    tab.pRapListBox->hide();
}

void TpPosiGrid::Posi_Schaltflaechen_Regie() {
    const RegieSchaltflaechen r = posi::Posi_Schaltflaechen_Regie(istRegie());
    auto zeigen = [](QWidget* w, bool an) {
        if (w) w->setVisible(an);
    };
    zeigen(tab.pLmdSBUmbruch, r.umbruch);
    zeigen(tab.pLMDSBTitelH, r.titelH);
    zeigen(tab.pLMDSBTitelU, r.titelU);
    zeigen(tab.pLmdSBSummeH, r.summeH);
    zeigen(tab.pLmdSBPosiIGH, r.importFremd);
    zeigen(tab.findChild<QWidget*>("pLMDSBMWStex"), r.mwstEx);
    zeigen(tab.pBNachrechnen, r.nachrechnen);
    zeigen(tab.pBBNummer, r.nummer);
    zeigen(tab.pLMDSBZuschlag, r.zuschlag);
    if (r.preiseWegZeigen) zeigen(tab.findChild<QWidget*>("pLMDBPrMeWeg"), true);
    if (r.dragDropZeigen) zeigen(tab.pLmdSBPosiDragDrop, true);
    if (!istRegie()) tab.pRapListBox->hide();
}

namespace {
// Whether the catalogue index holds a catalogue of that number (its name may be empty).
bool imKatalogIndex(const std::string& nr) {
    if (nr.empty()) return false;
    TpSQLitefrm::JoxSqlConnect_DB(15, "", "");
    const bool da = TpSQLitefrm::SelectRecord("KT_KATNR", nr, "JoxTable");
    TpSQLitefrm::CloseDataBase();
    return da;
}
}  // namespace

void TpPosiGrid::Posi_Sopro_Rabatte() {
    // The positions, the label and the box follow the catalogue the opening chose for the
    // document, "- - -" when it found none: never the catalogue of the document before. Found or
    // not is its number's: a catalogue without a name is still the one its articles come from.
    const OpenDocument& d = ::Dokument();
    const bool keiner = !imKatalogIndex(d.aKatalogNr);
    e.w.katalog = keiner ? std::string() : d.aKatalogNr;
    e.w.katalogName = keiner ? std::string() : d.aKatalogName;
    e.katalogLabel = keiner || d.aKatalogName.empty() ? "- - -" : d.aKatalogName;
    e.VerbandKatalog = keiner ? 0 : d.aKatalogTyp;
    e.katalogRot = e.VerbandKatalog == 1;
    e.Posi_Sopro_Rabatte();
    Katalog_anzeigen();
}

void TpPosiGrid::Rapport_Zeilen_anlegen(int rapNr) {
    Offene_Zeile_speichern();
    dokumentSetzen();
    // The rows shown belong to the report shown before: the new report starts from an empty grid.
    g.hideEditor(false);
    e.rapNr = rapNr;
    e.grid.setRowCount(1);
    e.Posi_Zeile_anhaengen(30, 0);
    meldungenZeigen();
    Posi_Grid_einrichten();
    Zeigen();
}

void TpPosiGrid::Offene_Zeile_speichern() {
    if (g.isEditing()) {
        g.hideEditor(true);
        geaendert(true);
    }
    Speichern_beim_Verlassen();
}

void TpPosiGrid::Rap_Listbox_zeigen(const std::vector<std::string>& eintraege) {
    QListWidget* l = tab.pRapListBox;
    l->clear();
    for (const std::string& s : eintraege) l->addItem(QString::fromStdString(s));
    const QPoint oben = g.mapTo(&tab, QPoint(0, 0));
    l->setGeometry(oben.x(), oben.y(), 320, std::min(std::max(g.height(), 60), 400));
    l->show();
    l->raise();
}
