/*
 * Lets the user choose a period, sheets and locations and makes a progress invoice from the
 * measurements that match. Showing the dialog refills its lists from the document's stored lines.
 * Ok turns the controls and the active positions grid into a job, stops when the period sums to 0,
 * and otherwise passes the job on to be made. The outcome goes two ways: into the dialog's own
 * result fields, and into the alias of the open document, although the tab behind still shows the
 * document the invoice came from.
 */
#include "reports/TpFrmAusmassSitRechnungErstellen.h"

#include <QGridLayout>
#include <QLabel>

#include <exception>

#include "documents/DocumentWindow.h"
#include "documents/OpenDocument.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxMessage.h"
#include "positions/TpPosiGrid.h"
#include "reports/TpTSAusmass.h"

namespace {
QString Txt(const char* key) { return QString::fromStdString(IniTexte::Text(key)); }
}  // namespace

TpFrmAusmassSitRechnungErstellen::TpFrmAusmassSitRechnungErstellen(TpTSAusmass& tab, QWidget* parent)
    : QDialog(parent), tab_(tab) {
    setObjectName("pFrmAusmassSitRechnungErstellen");
    setWindowTitle("Orvel RUDUD " + Txt("T_1205"));
    setMinimumSize(328, 540);
    auto* l = new QGridLayout(this);
    l->addWidget(new QLabel(Txt("T_1205")), 0, 0, 1, 2);
    l->addWidget(new QLabel(Txt("T_1122")), 1, 0);
    l->addWidget(new QLabel(Txt("T_802")), 1, 1);
    pLMDELBoxBlatt = new QListWidget;
    pLMDELBoxLage = new QListWidget;
    for (QListWidget* w : {pLMDELBoxBlatt, pLMDELBoxLage}) w->setSelectionMode(QAbstractItemView::MultiSelection);
    l->addWidget(pLMDELBoxBlatt, 2, 0);
    l->addWidget(pLMDELBoxLage, 2, 1);
    pMnichtImRange = new QPlainTextEdit;
    pMnichtImRange->setReadOnly(true);
    pMnichtImRange->hide();
    l->addWidget(pMnichtImRange, 2, 0, 1, 2);
    l->addWidget(new QLabel(Txt("T_1120")), 3, 0);
    l->addWidget(new QLabel(Txt("T_1121")), 3, 1);
    pLMDDatVon = new QDateEdit;
    pLMDDatBis = new QDateEdit(QDate::currentDate());  // a period up to today takes every measurement so far
    for (QDateEdit* d : {pLMDDatVon, pLMDDatBis}) d->setDisplayFormat("dd.MM.yyyy");
    l->addWidget(pLMDDatVon, 4, 0);
    l->addWidget(pLMDDatBis, 4, 1);
    pBBok = new QPushButton(Txt("T_95"));
    pBBzurueck = new QPushButton(Txt("T_7"));
    // With auto default off, Enter pressed in a list or a date field cannot start the making of
    // the invoice.
    pBBok->setAutoDefault(false);
    l->addWidget(pBBok, 5, 0);
    l->addWidget(pBBzurueck, 5, 1);
    connect(pBBzurueck, &QPushButton::clicked, this, [this] {
        erstellt = false;
        reject();
    });
    connect(pBBok, &QPushButton::clicked, this, [this] { Ok(); });
    pAdvSmPanel = new widgets::WaitPanel(this, QString::fromStdString(IniTexte::Text("T_3011")));
    pAdvSmPanel->setObjectName("pAdvSmPanel");
    pAdvSmPanel->hide();
    connect(pAdvSmPanel, &widgets::WaitPanel::painted, this, [] {
        if (DocumentWindow* w = CurrentDocumentWindow()) w->WaitPanelStopwatch();
    });
}

void TpFrmAusmassSitRechnungErstellen::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    erstellt = false;
    const ausmass::Doc d{tab_.document.aKBezOrdner, tab_.document.aAliasDoku};
    pLMDELBoxBlatt->clear();
    pLMDELBoxBlatt->addItem(Txt("T_1126"));
    for (long long s : ausmass::DistinctSheets(d)) pLMDELBoxBlatt->addItem(QString::number(s));
    pLMDELBoxLage->clear();
    pLMDELBoxLage->addItem(Txt("T_1126"));
    for (const auto& s : ausmass::DistinctLocations(d)) pLMDELBoxLage->addItem(QString::fromStdString(s));
    pLMDELBoxBlatt->item(0)->setSelected(true);
    pLMDELBoxLage->item(0)->setSelected(true);
    // Only the start date is set again at each showing; the end date keeps what the constructor or
    // the user gave it.
    pLMDDatVon->setDate(QDate(2010, 1, 1));
}

ausmass::SitJob TpFrmAusmassSitRechnungErstellen::Job() const {
    ausmass::SitJob j;
    const OpenDocument& o = tab_.document;
    JoxAppData s;
    j.ordner = o.aKBezOrdner;
    j.alias = o.aAliasDoku;
    // Names the open document does not carry are taken from the stored "Aktiv" settings, so the
    // job is filled in both cases.
    j.kbez = o.aKBezDoku.empty() ? s.ReadString("Aktiv", "KBezDoku", "") : o.aKBezDoku;
    j.bez = o.aBezDoku.empty() ? s.ReadString("Aktiv", "BezDoku", "") : o.aBezDoku;
    j.aliasOrdner = o.aAliasOrdner.empty() ? s.ReadString("Aktiv", "AliasOrdner", "") : o.aAliasOrdner;
    j.filter.von = pLMDDatVon->date().toString("yyyy.MM.dd").toStdString();
    j.filter.bis = pLMDDatBis->date().toString("yyyy.MM.dd").toStdString();
    // Entry 0 overrides the rest: while it is selected, the filter list stays empty even if others
    // are marked too. With only the second and third entries marked, the list holds those two
    // texts. Nothing marked gives an empty list as well, the same job as entry 0.
    if (!pLMDELBoxLage->item(0)->isSelected())
        for (int i = 1; i < pLMDELBoxLage->count(); ++i)
            if (pLMDELBoxLage->item(i)->isSelected()) j.filter.lagen.push_back(pLMDELBoxLage->item(i)->text().toStdString());
    if (!pLMDELBoxBlatt->item(0)->isSelected())
        for (int i = 1; i < pLMDELBoxBlatt->count(); ++i)
            if (pLMDELBoxBlatt->item(i)->isSelected()) j.filter.blaetter.push_back(pLMDELBoxBlatt->item(i)->text().toLongLong());
    if (TpPosiGrid* pg = AktivesPosiGrid()) {
        const posi::PosiRaster& p = pg->e.grid;
        j.katalog = pg->e.w.katalog;
        for (int r = 1; r < p.rowCount(); ++r)
            j.positionen.push_back({p.cell(posi::cPosNr, r), static_cast<long long>(p.number(posi::cPKey, r)),
                                    p.cell(posi::cAusmass, r)});
        j.fuenftletzterKey = static_cast<long long>(p.number(posi::cPKey, p.rowCount() - 5));
    }
    // The making calls this back for its questions, and only a Yes answer returns true. For T_1615
    // the memo is laid over the two lists, whose grid cells it shares, before the question
    // appears. The callback holds the dialog's this, so the job must not outlive the dialog.
    j.frage = [this](const std::string& key, const std::string& memo) {
        if (key == "T_1615") {
            pMnichtImRange->setPlainText(QString::fromStdString(memo));
            pMnichtImRange->show();
        }
        return JoxMessage::Show(766, 1, IniTexte::Text(key), 0, 0, 0, 0) == JoxMessage::kYes;
    };
    return j;
}

void TpFrmAusmassSitRechnungErstellen::Ok() {
    try {
        const ausmass::SitJob job = Job();
        if (ausmass::PeriodSum({job.ordner, job.alias}, "", job.filter) == 0) {
            JoxMessage::Show(1, 2, IniTexte::Text("T_1209"), 0, 0, 0, 0);
            return;
        }
        pAdvSmPanel->showNow();
        // Painted once more and hidden on every way out of the making.
        struct Hide {
            widgets::WaitPanel* p;
            ~Hide() {
                p->repaint();
                p->hide();
            }
        } hide{pAdvSmPanel};
        const ausmass::SitErgebnis r = ausmass::SitRechnung_erstellen(job);
        // Set before the outcome is known, so a filled neuerKbez does not mean success; erstellt
        // does, and neuerAlias is written only on that way.
        neuerKbez = r.kbez;
        if (!r.fehler.empty()) {
            // Nothing was created: the user hears which file failed.
            JoxMessage::Show(1, 3, IniTexte::Text("T_9980") + "\n\n" + r.fehler, x(), y(), width(), height());
            return;
        }
        if (!r.erstellt) return;
        neuerAlias = r.alias;
        // The shared document now names the new invoice. The tab's OpenProgressInvoice therefore
        // keeps the former alias and puts it back while it leaves the old document.
        tab_.document.aAliasDoku = r.alias;
        JoxAppData().WriteString("Aktiv", "AliasDoku", true, r.alias);
        erstellt = true;
        accept();
    } catch (const std::exception& e) {
        JoxMessage::Show(1, 3, e.what(), 0, 0, 0, 0);
    }
}
