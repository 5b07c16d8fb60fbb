// The article, catalogue and tool commands of the positions tab: the article search window beside
// the grid, the catalogue picker, storing positions as articles, re-pricing, the recalculation
// factor, numbering, the calculators and the surcharge row.
#include "positions/TpPosiGrid.h"
#include "positions/TpPosiDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include <exception>

#include "documents/DocumentState.h"
#include "documents/DocumentWindow.h"
#include "documents/Dokumentfenster.h"
#include "positions/TpTSPositionen.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxForm.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"
#include "foundationui/DialogPlacement.h"
#include "platform/os/Processes.h"
#include "positions/PosiPreise.h"
#include "positions/PosiRegie.h"
#include "positions/PosiSicherung.h"
#include "positions/PosiSuchfenster.h"
#include "positions/PosiUebernahme.h"
#include "positions/TpFrmNachrechFaktor.h"
#include "positions/TpFrmNummerierung.h"
#include "positions/TpFrmPosiDragDrop.h"
#include "positions/TpFrmPosiKatPreiseAnpassen.h"

using namespace posi;

namespace {

// Runs f and turns any std::exception into a log entry and a message box, because an exception
// must not travel from a slot into Qt's event loop. Anything thrown that is not a std::exception
// passes through. Without a document window the box gets an empty rectangle.
template <class F>
void sicher(F&& f) {
    try {
        f();
    } catch (const std::exception& ex) {
        JoxLogfile::WriteLog("PosiGrid", "Fehler", ex.what());
        QWidget* w = DocumentWindowWidget();
        const QRect r = w ? w->geometry() : QRect();
        JoxMessage::Show(1, 2, IniTexte::Text("T_3080") + "\n" + ex.what(), r.x(), r.y(), r.width(), r.height());
    }
}

// Falls back to the tab's own top-level window, so that dialogs have an owner even without a
// document window.
QWidget* fenster(TpTSPositionen& tab) {
    QWidget* w = DocumentWindowWidget();
    return w ? w : tab.window();
}

void notiz(QWidget* ueber, const std::string& key) {
    const QRect r = ueber ? ueber->geometry() : QRect();
    JoxMessage::Show(1, 3, IniTexte::Text(key), r.x(), r.y(), r.width(), r.height());
}

}  // namespace

// The state of the article search is kept in the button's Tag: 0 is closed, 1 is open and taking
// keys, 2 is open but hidden by the surcharge command. A property that was never set reads as 0.
int TpPosiGrid::SuchTag() const { return tab.pSBArtikel->property("Tag").toInt(); }

// Moves the tab's existing buttons into the row, in the order of the table. The layout must
// already belong to a widget, since that widget becomes their parent. setParent hides a widget,
// which is why each one is shown again after it has been added.
void TpPosiGrid::befehleAnordnen(QHBoxLayout& sl) {
    struct Knopf {
        QAbstractButton* b;
        const char* text;
        const char* hint;
    };
    // The text is shown as it stands, the hint is a key for the ini texts. A null text gives an
    // empty caption; four captions are replaced after the loop by ini texts.
    const Knopf knoepfe[] = {
        {tab.pSBArtikel, "(F4)", "T_946"},          {tab.pLmdSBArtUeber, "\u2192 Art.", "T_622"},
        {tab.pSBPKatalog, nullptr, "T_480"},          {tab.pLMDPreiseAnpassen, "Panps", "H_018"},
        {tab.pBNachrechnen, "Nachrech", "H_122"},    {tab.pBBNummer, "1.2.3", "T_1625"},
        {tab.pLmdSBPosiDragDrop, "\u21C4", "T_1119"}, {tab.pLmdSBPosiIGH, "", "H_048"},
        {tab.pLmdSBRechner, "\u2211", "T_523"},       {tab.pLMDSBZuschlag, "F8 %", "T_1293"},
    };
    for (const Knopf& k : knoepfe) {
        k.b->setText(QString::fromUtf8(k.text));
        k.b->setToolTip(QString::fromStdString(IniTexte::Text(k.hint)));
        k.b->setParent(sl.parentWidget());
        sl.addWidget(k.b);
        k.b->show();
    }
    tab.pLMDPreiseAnpassen->setText(QString::fromStdString(IniTexte::Text("T_1277")));
    tab.pLmdSBPosiIGH->setText(QString::fromStdString(IniTexte::Text("T_86")));
    tab.pSBPKatalog->setText(QString::fromStdString(IniTexte::Text("T_EDT58")));
    tab.pBNachrechnen->setText(QString::fromStdString(IniTexte::Text("T_1293")));
    // Tag 0 with image 5 is the closed state of the search; Suche_schliessen and the window's end
    // signals set the same pair.
    tab.pSBArtikel->setProperty("Tag", 0);
    tab.pSBArtikel->setProperty("ImageIndex", 5);
    tab.pLPKatalog->setParent(sl.parentWidget());
    sl.addWidget(tab.pLPKatalog);
    tab.pLPKatalog->show();
    tab.pLPKatalog->setCursor(Qt::PointingHandCursor);
    tab.pLPKatalog->installEventFilter(this);
    tab.pCBoxSopro->setParent(sl.parentWidget());
    tab.pCBoxSopro->addItems({"35 %", "40 %", "45 %", "50 %"});
    sl.addWidget(tab.pCBoxSopro);
    // Stays hidden until Katalog_anzeigen finds soproSichtbar set in the engine.
    tab.pCBoxSopro->hide();
    tab.pLMDSBZuschlag->hide();  // time-and-material documents only
}

// Two kinds of wiring: knopf runs a handler through Benutzeraktion as one user action, mitFenster
// runs it under sicher alone. To be called once per grid, as a second call would connect every
// handler twice.
void TpPosiGrid::befehleVerbinden() {
    auto knopf = [this](QAbstractButton* b, void (TpPosiGrid::*fn)()) {
        connect(b, &QAbstractButton::clicked, this, [this, fn] { Benutzeraktion([this, fn] { (this->*fn)(); }); });
    };
    // A window whose own buttons store (and tell) while it stays open is no part of one action.
    auto mitFenster = [this](QAbstractButton* b, void (TpPosiGrid::*fn)()) {
        connect(b, &QAbstractButton::clicked, this, [this, fn] { sicher([this, fn] { (this->*fn)(); }); });
    };
    knopf(tab.pSBArtikel, &TpPosiGrid::pSBArtikelClick);
    knopf(tab.pLmdSBArtUeber, &TpPosiGrid::pLmdSBArtUeberClick);
    knopf(tab.pSBPKatalog, &TpPosiGrid::pSBPKatalogClick);
    mitFenster(tab.pLMDPreiseAnpassen, &TpPosiGrid::pLMDPreiseAnpassenClick);
    knopf(tab.pBNachrechnen, &TpPosiGrid::pBNachrechnenClick);
    mitFenster(tab.pBBNummer, &TpPosiGrid::pBBNummerClick);
    knopf(tab.pLmdSBPosiDragDrop, &TpPosiGrid::pLmdSBPosiDragDropClick);
    knopf(tab.pLmdSBPosiIGH, &TpPosiGrid::pLmdSBPosiIGHClick);
    knopf(tab.pLMDSBZuschlag, &TpPosiGrid::pLMDSBZuschlagClick);
    // One start gives one snapshot; afterwards the timer rests until Sicherung_vormerken starts it
    // again.
    pTimerPosTabSicherung.setSingleShot(true);
    connect(&pTimerPosTabSicherung, &QTimer::timeout, this, [this] { sicher([this] { pTimerPosTabSicherungTimer(); }); });
    connect(tab.pLmdSBRechner, &QAbstractButton::clicked, this, [this] { sicher([this] { Rechner_starten("Dravin"); }); });
    // The button's drop-down offers both calculators.
    auto* rechner = new QMenu(tab.pLmdSBRechner);
    rechner->setObjectName("pMPRechner");
    struct Eintrag {
        const char *name, *text, *programm;
    };
    for (const Eintrag& x : {Eintrag{"MSCalculator1", "MS", "Dravin"}, Eintrag{"HPCalculator1", "HP", "Quillet"}}) {
        QAction* a = rechner->addAction(x.text);
        a->setObjectName(x.name);
        // The lambda outlives the loop and its temporary list, so it captures the pointer to the
        // string literal, which lives as long as the program.
        const char* programm = x.programm;
        connect(a, &QAction::triggered, this, [this, programm] { sicher([&] { Rechner_starten(programm); }); });
    }
    tab.pLmdSBRechner->setMenu(rechner);
    tab.pLmdSBRechner->setPopupMode(QToolButton::MenuButtonPopup);
    // activated is emitted for a choice by the user only, so setting the index from code does not
    // write the settings.
    connect(tab.pCBoxSopro, &QComboBox::activated, this, [this](int i) { Benutzeraktion([&] { pCBoxSoproChange(i); }); });
    // The search window's take-over fills the engine of the grid on screen; the grid shows it after.
    // Without a document open the window's take-over fills nothing.
    ArtikelSuchfenster().engine = [] () -> Positionen* {
        // The hook hangs on the shared search object and captures nothing: the grid on screen is
        // looked up at each call, because it can be another one than at the time of wiring.
        TpPosiGrid* pg = AktivesPosiGrid();
        if (!pg || !pg->Dokument_offen()) return nullptr;
        // Queued, because the caller fills the engine only after this function has returned it; a
        // direct call would draw the rows as they were before. With pg as context the call is
        // dropped if the grid is destroyed first.
        QMetaObject::invokeMethod(pg, [pg] {
            sicher([pg] {
                pg->Zeigen();
                pg->Posi_Zeile_zeigen();
            });
        }, Qt::QueuedConnection);
        return &pg->e;
    };
}

// --- the article search window ------------------------------------------------------------------------

void TpPosiGrid::Suche_schliessen() {
    // A closed window is deleted only later, when the event loop comes back to it: forgotten now,
    // so that the next F4 opens a new one and the old one's end marks nothing closed.
    if (QPointer<QDialog> d = suche_) {
        suche_ = nullptr;
        QObject::disconnect(d, nullptr, this, nullptr);
        d->close();
    }
    // Done without a window too, so a call when nothing is open just puts the button in its closed
    // state.
    tab.pSBArtikel->setProperty("Tag", 0);
    tab.pSBArtikel->setProperty("ImageIndex", 5);
}

// Works as a switch: an open or hidden search is closed, otherwise a new window is made. Tag
// becomes 1 only at the end, so every early return leaves the search marked as closed.
void TpPosiGrid::pSBArtikelClick() {
    JoxLogfile::ShowVideoTopic("POSI29");
    if (SuchTag() != 0 || suche_) {
        Suche_schliessen();
        return;
    }
    std::string kat = e.w.katalog;
    // The document's own catalogue goes first, the main catalogue from the settings is the
    // fallback. With neither, the user is told and no window opens.
    if (kat.empty()) kat = JoxAppData().ReadString("Hauptkatalog", "Nr", "");
    QWidget* haupt = fenster(tab);
    if (kat.empty()) {
        notiz(haupt, "T_2670");
        return;
    }
    posi::Suchfenster& s = ArtikelSuchfenster();
    if (!s.erzeugen) {
        ShowNotAvailableYet(&tab);
        return;
    }
    QDialog* d = s.erzeugen(haupt, kat);
    if (!d) return;
    // Set before the window is registered, so that the close() after a refusal deletes it as well.
    d->setAttribute(Qt::WA_DeleteOnClose);
    // The document's window: it goes when the document is left.
    if (!FensterFuerDokument(d)) {
        d->close();
        return;
    }
    suche_ = d;
    tab.pSBArtikel->setProperty("ImageIndex", 19);
    JoxForm places;
    int left = places.Left("pFrmArtSuchenCloud"), top = places.Top("pFrmArtSuchenCloud");
    // A stored left edge of 10 or more counts as a saved place, and only then is the stored height
    // used. Otherwise the window goes to the upper right of its owner: with the owner at x 100 and
    // 1400 wide, left is 100 + 1400 - 490 = 1010.
    if (left >= 10) d->resize(d->width(), places.Height("pFrmArtSuchenCloud", 80));
    if (left < 10) {
        left = haupt->x() + haupt->width() - 490;
        top = haupt->y() + 10;
    }
    d->move(left, top);
    // Closing the window by its own means ends the open state too.
    connect(d, &QDialog::finished, this, [this] {
        tab.pSBArtikel->setProperty("Tag", 0);
        tab.pSBArtikel->setProperty("ImageIndex", 5);
    });
    connect(d, &QObject::destroyed, this, [this] {
        tab.pSBArtikel->setProperty("Tag", 0);
        tab.pSBArtikel->setProperty("ImageIndex", 5);
    });
    d->show();
    // Data rows start at 1. The inner max keeps the upper bound from dropping below the lower one
    // in a grid with one row or none, which std::clamp does not allow.
    const int r = std::clamp(g.row(), 1, std::max(1, g.rowCount() - 1));
    e.PosiZeile = r;
    if (s.suchtext) s.suchtext(d, e.grid.cell(cPosNr, r));
    e.PosiSpalte = 1;
    // From here on suchfensterTaste takes keys; the window is placed and has its first search text
    // by now.
    tab.pSBArtikel->setProperty("Tag", 1);
    g.setFocus();
    Posi_Zeile_zeigen();
}

// The keys that go to the open search window; true when the key was handled here.
bool TpPosiGrid::suchfensterTaste(int& key, int c, int r, bool shift) {
    // key is a reference, and a branch that uses the key up sets it to 0. The one case that
    // returns true with the key unchanged is Enter in the number column while the window is
    // hidden.
    const int tag = SuchTag();
    if (!suche_ || tag == 0) return false;
    posi::Suchfenster& s = ArtikelSuchfenster();
    const bool nav = key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_Home || key == Qt::Key_End ||
                     key == Qt::Key_PageDown || key == Qt::Key_PageUp;
    // In columns up to 3 these keys move the selection in the search window while the grid stays
    // on its row; from column 4 on they remain the grid's.
    if (nav && c <= 3) {
        if (s.zeileWaehlen) s.zeileWaehlen(suche_, key);
        key = 0;
        e.PosiZeile = r;
        e.PosiSpalte = 1;
        Posi_Zeile_zeigen();
        return true;
    }
    if (key == Qt::Key_Delete && shift && tag == 1) {
        if (s.suchtext) s.suchtext(suche_, "");
        key = 0;
        return true;
    }
    if (key == Qt::Key_F7 || key == Qt::Key_F11) {
        if (s.taste) s.taste(suche_, key);
        key = 0;
        return true;
    }
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // With the window hidden, Enter in the number column neither takes nor looks up: the grid has it.
    if (enter && tag == 2 && c == cPosNr) return true;
    // Past this point there is only Enter in the number column or in column 2, with the window
    // open and not hidden.
    if (!enter || tag != 1 || (c != cPosNr && c != 2)) return false;
    // The editor has to be closed before the cells of this row are read and rewritten below.
    if (g.isEditing()) g.hideEditor(true);
    key = 0;
    e.PosiZeile = r;
    // In column 2, Enter takes the selected article and goes on to cSpNr or cMenge, depending on
    // the aufSpNr setting. Shift+Enter takes nothing and goes to the text column.
    if (c == 2) {
        if (!shift) {
            if (s.uebernehmen) s.uebernehmen(suche_);
            e.PosiSpalte = JoxAppData().ReadBool("Regie", "aufSpNr", false) ? cSpNr : cMenge;
        } else {
            e.PosiSpalte = cText;
        }
        Zeigen();
        Posi_Zeile_zeigen();
        return true;
    }
    // Shift+Enter takes the selected article whatever was typed.
    if (shift && s.gewaehlt)
        if (const std::string nr = s.gewaehlt(suche_); !nr.empty()) e.grid.setCell(cPosNr, r, nr);
    // Read after the Shift+Enter step, so a number just taken from the selection is the one that
    // gets checked.
    const std::string getippt = JoxStrings::Trim(e.grid.cell(cPosNr, r));
    // If the number does not fit the search window, no article is taken and the cursor goes to the
    // text column. The notice comes only when the row already has text. Without the hook any
    // number is accepted.
    if (s.passt && !s.passt(suche_, getippt)) {
        // The cell holds RTF, whose markup is there even when no text is visible, so the test for
        // empty needs the plain text.
        if (!JoxStrings::Trim(RtfNachText(e.grid.cell(cText, r))).empty()) notiz(fenster(tab), "T_2958");
        e.PosiSpalte = cText;
        Posi_Zeile_zeigen();
        return true;
    }
    if (s.uebernehmen) s.uebernehmen(suche_);
    oeffnung.PosiNeueZeile = false;
    geaendert(true);
    // The follow-up hook runs only with the aufSpNr setting off and no '*' in the cMeh cell, and
    // it gets the number as it stands after the take-over.
    if (!JoxAppData().ReadBool("Regie", "aufSpNr", false) && e.grid.cell(cMeh, e.PosiZeile).find('*') == std::string::npos &&
        s.werkzeug)
        s.werkzeug(suche_, e.grid.cell(cPosNr, e.PosiZeile));
    meldungenZeigen();
    Zeigen();
    Posi_Zeile_zeigen();
    return true;
}

// --- catalogue ------------------------------------------------------------------------------------------

void TpPosiGrid::Katalog_anzeigen() {
    // What the positions work with is the main window's current catalogue (the new-document
    // dialog shows its name after a pick).
    if (!e.w.katalog.empty()) {
        ::Dokument().aKatalogNr = e.w.katalog;
        ::Dokument().aKatalogName = e.w.katalogName;
        ::Dokument().aKatalogTyp = e.VerbandKatalog;
    }
    tab.pLPKatalog->setText(QString::fromStdString(e.katalogLabel.empty() ? "- - -" : e.katalogLabel));
    // Colour and tool tip are set on every call, so neither is left over from a catalogue that was
    // marked red before.
    tab.pLPKatalog->setStyleSheet(e.katalogRot ? "color: red" : "");
    tab.pLPKatalog->setToolTip(e.katalogRot ? QString::fromStdString(IniTexte::Text("H_131")) : QString());
    tab.pCBoxSopro->setVisible(e.soproSichtbar);
}

void TpPosiGrid::Katalog_waehlen() {
    posi::Suchfenster& s = ArtikelSuchfenster();
    if (!s.katalogWaehlen) {
        ShowNotAvailableYet(&tab);
        return;
    }
    const std::string bisher = e.w.katalog;
    QWidget* haupt = fenster(tab);
    // A cancelled picker keeps the current catalogue.
    const bool gewechselt = e.Posi_Katalog_bestimmen(1, [&] {
        const std::string k = s.katalogWaehlen(haupt);
        return k.empty() ? bisher : k;
    });
    // Label and messages are brought up to date even if the catalogue stayed the same; only a
    // reported change opens the search again.
    Katalog_anzeigen();
    meldungenZeigen();
    if (gewechselt) Suche_neu_oeffnen();
}

// An open article search shows the catalogue just chosen: closed and opened again on it.
void TpPosiGrid::Suche_neu_oeffnen() {
    // Does nothing for a closed or hidden search, or with the grid's cursor in column 5 or beyond.
    // The order of the two calls matters: pSBArtikelClick would itself close an open window, and
    // opens one only after Suche_schliessen has reset the state.
    if (SuchTag() != 1 || g.col() >= 5) return;
    Suche_schliessen();
    pSBArtikelClick();
}

// In a time-and-material document the button leads to re-pricing instead of a plain change of
// catalogue, unless the MehrereKataloge setting is on.
void TpPosiGrid::pSBPKatalogClick() {
    JoxLogfile::ShowVideoTopic("POSI31");
    Suche_schliessen();
    if (istRegie() && !JoxAppData().ReadBool("Regie", "MehrereKataloge", false)) {
        pLMDPreiseAnpassenClick();
        return;
    }
    Katalog_waehlen();
}

void TpPosiGrid::pLMDPreiseAnpassenClick() {
    JoxLogfile::ShowVideoTopic("POSI37");
    if (g.isEditing()) g.hideEditor(true);
    Suche_schliessen();
    QWidget* haupt = fenster(tab);
    std::vector<std::string> fehlt;
    {
        // The dialog lives only in this block, so the list of positions not found is copied out
        // before it goes.
        TpFrmPosiKatPreiseAnpassen d(e, haupt);
        FensterFuerDokument(&d);
        PlaceSavedDialog(haupt, &d, "pFrmPosiKatPreiseAnpassen", false);
        ShowPlacedDialog(&d);
        fehlt = d.NichtGefundenListe();
    }
    // The dialog's result is not asked for: messages, grid, label and total are refreshed after a
    // cancel as well.
    meldungenZeigen();
    Zeigen();
    Katalog_anzeigen();
    Posi_Total_anzeigen();
    if (!fehlt.empty()) {
        // The list tells of this document's positions: it goes when the document is left.
        auto* n = new TpFrmNoFound(fehlt, haupt);
        // The list is modeless and outlives this method, so it deletes itself on closing. If
        // FensterFuerDokument refuses it, close() removes it without it ever being shown.
        n->setAttribute(Qt::WA_DeleteOnClose);
        if (FensterFuerDokument(n)) n->show();
        else n->close();
    }
    Posi_Zeile_zeigen();
}

// --- storing positions as articles -------------------------------------------------------------------

void TpPosiGrid::pLmdSBArtUeberClick() {
    if (g.isEditing()) g.hideEditor(true);
    e.PosiZeile = std::clamp(g.row(), 1, std::max(1, g.rowCount() - 1));
    posi::Suchfenster& s = ArtikelSuchfenster();
    if (!s.artikelSuchtext) {
        ShowNotAvailableYet(&tab);
        return;
    }
    const JoxAppData ad;
    // The setting is turned off for the run and back on afterwards, also when the run throws. The
    // value written is the last argument. A setting that was off already is not touched. The
    // missing hook is checked earlier, so no plain return lies between the two writes.
    const bool wechseln = ad.ReadBool("ArtikelSuche", "wechseln", false);
    if (wechseln) ad.WriteBool("ArtikelSuche", "wechseln", true, false);
    QWidget* haupt = fenster(tab);
    try {
        Posi_Artikel_alle_uebernehmen(e, [&](const std::string& nr, const std::string& vorschlag) {
            return s.artikelSuchtext(haupt, nr, vorschlag);
        });
    } catch (...) {
        if (wechseln) ad.WriteBool("ArtikelSuche", "wechseln", true, true);
        throw;
    }
    // An open search window is opened again to show the new articles; a hidden one stays closed.
    if (SuchTag() == 1 && suche_) {
        // Without this catch, an exception while reopening would skip the write below that turns
        // the setting back on.
        try {
            Suche_schliessen();
            pSBArtikelClick();
        } catch (...) {
        }
    } else {
        tab.pSBArtikel->setProperty("ImageIndex", 5);
    }
    // Comes after the reopening, so the setting is still off while pSBArtikelClick runs.
    if (wechseln) ad.WriteBool("ArtikelSuche", "wechseln", true, true);
    meldungenZeigen();
    Zeigen();
    g.setFocus();
    Posi_Zeile_zeigen();
}

// --- recalculation, numbering, tools -------------------------------------------------------------------

void TpPosiGrid::pBNachrechnenClick() {
    JoxLogfile::ShowVideoTopic("POSI54");
    if (g.isEditing()) g.hideEditor(true);
    // Time-and-material documents are not asked for a factor and are recalculated with 1.
    double faktor = 1;
    if (!istRegie()) {
        TpFrmNachrechFaktor d(fenster(tab));
        FensterFuerDokument(&d);
        PlaceSavedDialog(fenster(tab), &d, "pFrmNachrechFaktor", false);
        ShowPlacedDialog(&d);
        // Read however the dialog ended: the value it holds at that moment counts, and the
        // recalculation follows in each case.
        faktor = d.faktor;
    }
    Suche_schliessen();
    {
        TpWartepanel warten(&tab);
        // Qt keeps override cursors on a stack, so each set needs exactly one restore. The catch
        // does it for the failing run and passes the exception on to the wrapper around the click.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            Posi_Nachrechnen(e, faktor);
        } catch (...) {
            QApplication::restoreOverrideCursor();
            throw;
        }
        QApplication::restoreOverrideCursor();
    }
    meldungenZeigen();
    Zeigen();
    Posi_Total_anzeigen();
    Posi_Zeile_zeigen();
}

void TpPosiGrid::pBBNummerClick() {
    JoxLogfile::ShowVideoTopic("POSI28");
    if (g.isEditing()) g.hideEditor(true);
    const int r = std::clamp(g.row(), 1, std::max(1, g.rowCount() - 1));
    e.PosiZeile = r;
    TpFrmNummerierung d(e, e.grid.cell(cPosNr, r), fenster(tab));
    FensterFuerDokument(&d);
    // Lets the dialog have the grid redrawn while it is still open. The dialog lives on this
    // method's stack, so the callback cannot run after the method has ended.
    d.nachLauf = [this] {
        meldungenZeigen();
        Zeigen();
    };
    PlaceSavedDialog(fenster(tab), &d, "pFrmNummerierung", false);
    ShowPlacedDialog(&d);
    Zeigen();
    Posi_Zeile_zeigen();
}

// One take-over window at a time, beside the main window; closing it clears the mark.
void TpPosiGrid::pLmdSBPosiDragDropClick() {
    JoxLogfile::ShowVideoTopic("POSI32");
    if (tab.pLmdSBPosiDragDrop->property("Tag").toInt() == 99) return;
    tab.pLmdSBPosiDragDrop->setProperty("Tag", 99);
    QWidget* haupt = fenster(tab);
    auto* d = new TpFrmPosiDragDrop(e, haupt);
    d->setAttribute(Qt::WA_DeleteOnClose);
    if (!FensterFuerDokument(d)) {
        // The destroyed signal is not connected yet on this path, so the mark is cleared by hand;
        // otherwise the button would stay dead.
        tab.pLmdSBPosiDragDrop->setProperty("Tag", 0);
        d->close();
        return;
    }
    // The window outlives this method and the callback holds a plain this, so the grid must not go
    // before the window does.
    d->nachKopie = [this] {
        meldungenZeigen();
        Zeigen();
        Posi_Total_anzeigen();
        Posi_Zeile_zeigen();
    };
    PlaceSavedDialog(haupt, d, "pFrmPosiDragDrop", false);
    JoxForm places;
    if (places.Left("pFrmPosiDragDrop") >= 5) d->resize(d->width(), places.Height("pFrmPosiDragDrop", 80));
    // As wide as the grid, unless the list's titles want more.
    d->resize(std::max(g.width() + 18, d->width()), d->height());
    // destroyed covers every way the window can end, and with this as context the handler is
    // dropped if the grid goes first.
    connect(d, &QObject::destroyed, this, [this] { tab.pLmdSBPosiDragDrop->setProperty("Tag", 0); });
    d->show();
}

// The same window as a blocking dialog on the stack. It neither tests nor sets the button's mark
// 99, and its callback leaves out Posi_Zeile_zeigen.
void TpPosiGrid::Uebernahme_modal(QWidget* owner) {
    TpFrmPosiDragDrop d(e, owner);
    FensterFuerDokument(&d);
    d.nachKopie = [this] {
        meldungenZeigen();
        Zeigen();
        Posi_Total_anzeigen();
    };
    PlaceSavedDialog(owner, &d, "pFrmPosiDragDrop", false);
    JoxForm places;
    if (places.Left("pFrmPosiDragDrop") >= 5) d.resize(d.width(), places.Height("pFrmPosiDragDrop", 80));
    ShowPlacedDialog(&d);
}

void TpPosiGrid::pLmdSBPosiIGHClick() {
    JoxLogfile::ShowVideoTopic("POSI39");
    OpenPlacedDialog(fenster(tab), "TpFrmImportFremdKat", "pFrmImportFremdKat", false);
}

void TpPosiGrid::Rechner_starten(const char* programm) {
    const std::string datei = std::string(programm) + ".exe";
    const os::StartResult r = os::startProgram(datei, {});
    // A failed start is only logged; the user gets no message.
    if (!r.started) JoxLogfile::WriteLog("PosiGrid", "Rechner", datei + ": " + r.error);
}

void TpPosiGrid::pCBoxSoproChange(int index) {
    if (index < 0) return;
    const JoxAppData ad;
    // The same value goes into ten settings, PrimKE0 to PrimKE9. It is the list index shifted by
    // two: 35 % is index 0 and is stored as 2, 50 % is index 3 and is stored as 5.
    for (int k = 0; k <= 9; ++k) ad.WriteInteger("Regie", "PrimKE" + std::to_string(k), true, index + 2);
}

void TpPosiGrid::pLMDSBZuschlagClick() {
    JoxLogfile::ShowVideoTopic("REG20");
    // As F8 itself: only from the number column of a time-and-material document.
    if (!istRegie() || g.col() != cPosNr) return;
    // The surcharge row is typed in the grid, not looked up: the search steps aside.
    if (suche_ && SuchTag() == 1 && !suche_->isHidden()) {
        // Hidden rather than closed: with Tag 2, suchfensterTaste leaves Enter in the number
        // column to the grid. The next click on the search button closes the window, since any Tag
        // but 0 counts as open there.
        suche_->hide();
        tab.pSBArtikel->setProperty("Tag", 2);
    }
    if (g.isEditing()) g.hideEditor(true);
    e.PosiZeile = std::max(1, g.row());
    e.PosiSpalte = g.col();
    // The engine has been given the grid's row and column just before. If nothing is inserted, the
    // document is not marked as changed and the grid is not redrawn.
    if (Posi_Zuschlag_einfuegen(e)) {
        geaendert(true);
        Zeigen();
        g.setFocus();
        Posi_Zeile_zeigen();
    }
}

// --- snapshots ---------------------------------------------------------------------------------------

void TpPosiGrid::Sicherung_vormerken() {
    JoxLogfile::WriteLog("PosSicherung ein", "", "");
    // A running timer is not started again, so steady editing cannot push the snapshot away: with
    // 5 minutes, a call in minute 3 leaves it due in minute 5. Without an alias nothing is
    // scheduled.
    if (pTimerPosTabSicherung.isActive() || e.doc.alias.empty()) return;
    // The setting is in minutes and is raised to at least 1, so 0 or a negative entry cannot make
    // the timer fire at once. The default of 5 gives 5 * 60000 = 300000 milliseconds.
    const int minuten = std::max(1, JoxAppData().ReadInteger("Allgemein", "Debug3DBTimeDelta", 5));
    pTimerPosTabSicherung.start(minuten * 60000);
}

void TpPosiGrid::pTimerPosTabSicherungTimer() {
    // Tested again, because the document may have been left while the timer was running.
    if (e.doc.alias.empty()) return;
    if (DokWerte_Sicherung_anlegen(e.doc).empty()) JoxLogfile::WriteLog("PosiGrid", "Sicherung", "fehlgeschlagen");
}

// Reads the snapshot into the engine and redraws everything from it. The grid is refreshed even
// when loading returns false; the caller learns of that from the result.
bool TpPosiGrid::Letzte_Sicherung_laden() {
    // False here, unlike in the other commands: the rows are about to be replaced, so the cell
    // being edited no longer matters.
    if (g.isEditing()) g.hideEditor(false);
    bool ok = false;
    {
        TpWartepanel warten(&tab);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            ok = DokWerte_Sicherung_laden(e);
        } catch (...) {
            QApplication::restoreOverrideCursor();
            throw;
        }
        QApplication::restoreOverrideCursor();
    }
    geaendert(false);
    meldungenZeigen();
    Zeigen();
    Posi_Total_anzeigen();
    Posi_Zeile_zeigen();
    return ok;
}
