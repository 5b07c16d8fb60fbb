#include "platform/os/Numbers.h"
#include "positions/TpFrmPosiDragDrop.h"
#include "positions/TpPosiDialog.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <exception>

#include "documents/Dokuauflisten2.h"
#include "documents/OpenDocument.h"
#include "documents/Dokumentfenster.h"
#include "documents/TpFrmDokuAuflisten2.h"
#include "foundation/IniDaten.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"
#include "foundationui/DialogPlacement.h"
#include "foundationui/FormWindow.h"
#include "platform/widgets/StringGrid.h"

using namespace posi;

namespace {
QString T(const char* key) { return QString::fromStdString(IniTexte::Text(key)); }
const char* const kTitel[kSpalten] = {"", "T_112", "", "T_119", "T_380", "T_381", "T_382", "T_12", "T_121", "T_13", "T_123",
                                      "T_1245", "", "", "", "", "T_2219", "", "", "", "T_1251", ""};

// The widths of the positions grid's columns as the settings keep them; too narrow a value gives
// the fixed one.
std::array<int, kSpalten> Breiten(bool mwstMehrere) {
    std::array<int, kSpalten> b = {30, 82, 15, 26, 312, 18, 77, 65, 85, 80, 81, 20, 0, 0, 0, 0, 0, 0, 0, 0, 55, 0};
    const JoxAppData ad;
    const auto spalte = [&](int c, const char* key, int ab, int sonst) {
        const int v = ad.ReadInteger("Spalten", key, 0);
        b[static_cast<std::size_t>(c)] = v >= ab ? v : sonst;
    };
    spalte(cPosNr, "PosSGArtNr", 25, 82);
    spalte(cSpTxt, "PosSGSpTxt", 77, 77);
    spalte(cMeh, "PosSGMeh", 65, 65);
    spalte(cMenge, "PosSGMenge", 85, 85);
    spalte(cPreis, "PosSGPreis", 80, 80);
    spalte(cTotal, "PosSGTotal", 81, 81);
    const int text = os::toInteger<int>(ad.ReadFloat("Positionen", "BreiteTab")).value_or(0);
    b[cText] = text >= 313 ? text : 312;
    b[cMwst] = mwstMehrere ? 30 : 0;
    return b;
}
}  // namespace

TpFrmPosiDragDrop::TpFrmPosiDragDrop(Positionen& e, QWidget* owner) : QDialog(owner), e_(e) {
    setObjectName("pFrmPosiDragDrop");
    setWindowTitle(T("T_1184"));
    const OpenDocument& d = ::Dokument();
    kbezOrdner_ = d.aKBezOrdner, bezOrdner_ = d.aBezOrdner, aliasOrdner_ = d.aAliasOrdner;
    aliasDoku_ = d.aAliasDoku, kbezDoku_ = d.aKBezDoku, bezDoku_ = d.aBezDoku;

    auto* root = new QVBoxLayout(this);
    auto* felder = new QGridLayout;
    auto* lo = new QLabel(T("T_304"), this);
    lo->setObjectName("pLOrdner");
    pEGruppe = new QLineEdit(this);
    pEGruppe->setObjectName("pEGruppe");
    pEGruppe->setReadOnly(true);
    pSBGruppe = new QToolButton(this);
    pSBGruppe->setObjectName("pSBGruppe");
    pSBGruppe->setText("...");
    auto* ld = new QLabel(T("T_403"), this);
    ld->setObjectName("pLDoku");
    pEDoku = new QLineEdit(this);
    pEDoku->setObjectName("pEDoku");
    pEDoku->setReadOnly(true);
    pSBDoku = new QToolButton(this);
    pSBDoku->setObjectName("pSBDoku");
    pSBDoku->setText("...");
    felder->addWidget(lo, 0, 0);
    felder->addWidget(pEGruppe, 0, 1);
    felder->addWidget(pSBGruppe, 0, 2);
    felder->addWidget(ld, 1, 0);
    felder->addWidget(pEDoku, 1, 1);
    felder->addWidget(pSBDoku, 1, 2);
    root->addLayout(felder);

    pAdvSGDragDrop = new widgets::StringGrid(this);
    pAdvSGDragDrop->setObjectName("pAdvSGDragDrop");
    root->addWidget(pAdvSGDragDrop, 1);
    pPMKontexMarkiert = new QMenu(this);
    pPMKontexMarkiert->setObjectName("pPMKontexMarkiert");
    QAction* weg = pPMKontexMarkiert->addAction(T("T_3078"));
    weg->setObjectName("pMarkierungweg1");
    QAction* alle = pPMKontexMarkiert->addAction(T("T_1106"));
    alle->setObjectName("pMallemarkieren1");
    connect(weg, &QAction::triggered, this, [this] {
        Liste_alle_markieren(liste.liste, false);
        Liste_zeigen();
    });
    connect(alle, &QAction::triggered, this, [this] {
        Liste_alle_markieren(liste.liste, true);
        Liste_zeigen();
    });
    pAdvSGDragDrop->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pAdvSGDragDrop, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { pPMKontexMarkiert->popup(pAdvSGDragDrop->mapToGlobal(p)); });
    pAdvSGDragDrop->onCanEditCell = [](int c, int, bool& ok) { ok = c == 0; };
    pAdvSGDragDrop->onDblClickCell = [this](int, int r) { Zeile_umschalten(r); };
    pAdvSGDragDrop->onCheckBoxClick = [this](int c, int r, bool an) {
        if (c != 0) return;
        liste.liste.row(r).mark.an = an;
        Liste_Kasten_geklickt(liste.liste, r, QApplication::keyboardModifiers() & Qt::ShiftModifier, anker_);
        Liste_zeigen();
    };

    auto* k = new QHBoxLayout;
    pBBmarkieren = new QPushButton(T("T_1106"), this);
    pBBmarkieren->setObjectName("pBBmarkieren");
    k->addWidget(pBBmarkieren);
    k->addStretch(1);
    pBBok = new QPushButton(T("T_FIN06"), this);
    pBBok->setObjectName("pBBok");
    pBBzurueck = new QPushButton(T("T_7"), this);
    pBBzurueck->setObjectName("pBBzurueck");
    for (QPushButton* b : {pBBmarkieren, pBBok, pBBzurueck}) b->setAutoDefault(false);
    k->addWidget(pBBok);
    k->addWidget(pBBzurueck);
    root->addLayout(k);
    Dialog_Hilfe(*this, *k, "PosiDragDrop", 241);

    connect(pSBGruppe, &QToolButton::clicked, this, [this] { pSBGruppeClick(); });
    connect(pSBDoku, &QToolButton::clicked, this, [this] { pSBDokuClick(); });
    connect(pBBmarkieren, &QPushButton::clicked, this, [this] { pBBmarkierenClick(); });
    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { reject(); });
    breite_ = Breiten(e_.MwstMehrere);
    liste.liste.setRowCount(30);
    Liste_zeigen();
    // As wide as the list's columns, their titles' widths included.
    int breite = 22;
    for (int c = 0; c < kSpalten; ++c) breite += pAdvSGDragDrop->colWidth(c);
    resize(breite + 20, 520);
}

void TpFrmPosiDragDrop::Zeile_umschalten(int r) {
    if (r < 1 || r >= liste.liste.rowCount()) return;
    bool& an = liste.liste.row(r).mark.an;
    an = !an;
    Liste_zeigen();
    // The current row is highlighted while it is marked.
    pAdvSGDragDrop->setActiveRowColor(an ? QColor(0xE8, 0xEB, 0xF4) : QColor());
}

void TpFrmPosiDragDrop::identitaetZurueck() {
    OpenDocument& d = ::Dokument();
    d.aKBezOrdner = kbezOrdner_, d.aBezOrdner = bezOrdner_, d.aAliasOrdner = aliasOrdner_;
    d.aAliasDoku = aliasDoku_, d.aKBezDoku = kbezDoku_, d.aBezDoku = bezDoku_;
}

void TpFrmPosiDragDrop::melden(const std::string& key) {
    const FormRect f = FormWindow(this);
    JoxMessage::Show(1, 3, IniTexte::Text(key), f.left, f.top, f.width, f.height);
}

// The list as the positions grid shows its rows: number, plain text, unit, quantity, price, total.
void TpFrmPosiDragDrop::Liste_zeigen() {
    widgets::StringGrid& g = *pAdvSGDragDrop;
    const PosiRaster& l = liste.liste;
    g.setColCount(kSpalten);
    g.setRowCount(std::max(2, l.rowCount()));
    g.setFixedRows(1);
    for (int c = 0; c < kSpalten; ++c) {
        g.setCell(c, 0, kTitel[c][0] ? IniTexte::Text(kTitel[c]) : std::string());
        g.setColWidth(c, breite_[static_cast<std::size_t>(c)]);
    }
    // A title wider than its column ("Rabatt %" in 55) widens it.
    for (int c = 1; c < kSpalten; ++c)
        if (kTitel[c][0] && g.colWidth(c) > 0) g.widenToTitle(c);
    for (int r = 1; r < g.rowCount(); ++r) {
        for (int c = 1; c < kSpalten; ++c) g.setCell(c, r, c == cText ? RtfNachText(l.cell(c, r)) : l.cell(c, r));
        if (!g.hasCheckBox(0, r)) g.addCheckBox(0, r, false);
        g.setCheckBoxState(0, r, l.row(r).mark.an);
        g.setRowColor(r, l.row(r).mark.an ? QColor(0xE8, 0xEB, 0xF4) : QColor(Qt::white));
    }
}

void TpFrmPosiDragDrop::pSBGruppeClick() {
    pEDoku->clear();
    OpenDocument& d = ::Dokument();
    const std::string alias = d.aAliasOrdner, kbez = d.aKBezOrdner, bez = d.aBezOrdner;
    d.aAliasOrdner.clear();
    const int ok = OpenPlacedDialog(this, "TpFrmGrpSuchen", "pFrmGrpSuchen", true);
    if (ok == QDialog::Accepted && !d.aAliasOrdner.empty()) {
        gewaehltOrdner_ = JoxStrings::CleanFileName(d.aKBezOrdner);
        pEGruppe->setText(QString::fromStdString(d.aBezOrdner));
    } else {
        pEGruppe->clear();
        gewaehltOrdner_.clear();
    }
    liste = {};
    liste.liste.setRowCount(30);
    Liste_zeigen();
    d.aAliasOrdner = alias, d.aKBezOrdner = kbez, d.aBezOrdner = bez;
}

void TpFrmPosiDragDrop::pSBDokuClick() {
    if (pEGruppe->text().isEmpty() || gewaehltOrdner_.empty()) {
        melden("T_2768");
        pSBGruppe->setFocus();
        return;
    }
    OpenDocument& d = ::Dokument();
    d.aKBezOrdner = gewaehltOrdner_;
    d.aAliasDoku.clear();
    int ok = QDialog::Rejected;
    {
        TpFrmDokuAuflisten2 w(this, "1");
        FensterFuerDokument(&w);
        w.move(pos() + QPoint(100, 100));
        ok = ShowPlacedDialog(&w);
    }
    const posi::Dokument quelle{d.aKBezOrdner, d.aAliasDoku, Tenant().CloudModus};
    const std::string bez = d.aBezDoku;
    identitaetZurueck();
    if (ok != QDialog::Accepted || quelle.alias.empty()) return;
    pEDoku->setStyleSheet(DokuPicker().DokuPickedRegie ? "color: red" : "");
    if (DokuPicker().DokuPickedRegie) melden("T_1025");
    pEDoku->setText(QString::fromStdString(bez));
    Dokument_lesen(quelle);
}

void TpFrmPosiDragDrop::Dokument_lesen(const posi::Dokument& quelle) {
    liste = Posi_Fremddokument_lesen(e_, quelle);
    if (liste.liste.rowCount() < 2) liste.liste.setRowCount(30);
    for (const std::string& m : liste.meldungen) {
        const FormRect f = FormWindow(this);
        JoxMessage::Show(1, 2, m, f.left, f.top, f.width, f.height);
    }
    anker_ = 0;
    breite_[0] = 20;
    Liste_zeigen();
    pAdvSGDragDrop->setCurrentCell(1, 1);
    pAdvSGDragDrop->setFocus();
}

void TpFrmPosiDragDrop::pBBmarkierenClick() {
    pBBmarkieren->setText(QString::fromStdString(IniTexte::Text(Liste_Knopf_markieren(liste.liste, markTag_))));
    Liste_zeigen();
}

void TpFrmPosiDragDrop::pBBokClick() {
    // The rows go into the document the window was opened for, and only while it is open.
    if (!DokumentDesFenstersOffen(this)) return;
    try {
        if (Posi_Uebernahme_kopieren(e_, liste.liste) < 0) return;
    } catch (const std::exception& ex) {
        const FormRect f = FormWindow(this);
        JoxMessage::Show(1, 2, ex.what(), f.left, f.top, f.width, f.height);
    }
    Liste_alle_markieren(liste.liste, false);
    Liste_zeigen();
    if (nachKopie) nachKopie();
}

void TpFrmPosiDragDrop::done(int r) {
    try {
        IniDaten().WriteString("DragDoku", "Gruppe", pEGruppe->text().toStdString());
    } catch (const std::exception& ex) {
        // Only a last choice: closing goes on.
        JoxLogfile::WriteLog("PosiDragDrop", "DragDoku", ex.what());
    }
    identitaetZurueck();
    QDialog::done(r);
}
