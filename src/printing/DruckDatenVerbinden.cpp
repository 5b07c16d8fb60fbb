// The offer, order and invoice print data connected to the print run: each entry of the record
// takes the switches from the dialog's run state and the document from its window.
#include "printing/DruckDatenVerbinden.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>
#include <memory>
#include <optional>

#include "datastore/TpSQLitefrm.h"
#include "documents/DocumentWindow.h"
#include "documents/OpenDocument.h"
#include "documents/ZtotDeckblatt.h"
#include "foundationui/DialogPlacement.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxMessage.h"
#include "platform/report/QtMeasurer.h"
#include "platform/widgets/RichEdit.h"
#include "platform/widgets/StringGrid.h"
#include "printing/DokDruckAdressen.h"
#include "printing/DokDruckExport.h"
#include "printing/DokDruckLogos.h"
#include "printing/DokDruckPosition.h"
#include "printing/DruckJob.h"
#include "printing/DruckLauf.h"
#include "printing/DokDruckSeite.h"
#include "printing/DokDruckStatus.h"
#include "printing/DokDruckTotale.h"
#include "printing/DokDruckVariablen.h"
#include "printing/DruckDatenAnschluss.h"
#include "printing/EzDruck.h"
#include "printing/TpFrmPrnDoku1folge.h"

namespace {

// The document window's named controls of a print run, each name to its first holder in the order
// findChild finds it (a parent's children before their children), gathered at the first look-up.
struct FensterSuche {
    // The tabs the names were gathered from. The QPointer turns null when they are destroyed, so a
    // new window at the same address is not mistaken for the old one.
    QPointer<QTabWidget> pages;
    // A control deleted during the run leaves a null entry, not a dangling one; mw then falls back
    // to a direct search.
    QHash<QString, QPointer<QWidget>> namen;
};
// Hands out the pointer itself by reference, so that DruckFensterSuche can set and clear it. Null
// means that no search is active and mw looks up each control directly.
FensterSuche*& fensterSuche() {
    static FensterSuche* aktiv = nullptr;
    return aktiv;
}

// Needs two passes. If a panel holding a nested "x" stands before a direct child "x", the direct
// child has to win; recursing within the first loop would enter the nested one first. The first
// entry for a name stays, later ones are ignored.
void sammeln(const QObject* parent, QHash<QString, QPointer<QWidget>>& namen) {
    const QObjectList& kinder = parent->children();
    for (QObject* o : kinder)
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->objectName().isEmpty() && !namen.contains(w->objectName()))
            namen.insert(w->objectName(), w);
    for (QObject* o : kinder) sammeln(o, namen);
}

// The control a search of the window's tabs would find; one that is gone, of another kind or
// not gathered is searched for as before.
template <class T>
T* mw(const char* name) {
    DocumentWindow* w = CurrentDocumentWindow();
    // Without a document window the result is null, so the readers below return unchecked, empty
    // text or index 0.
    if (!w) return nullptr;
    if (FensterSuche* s = fensterSuche()) {
        QTabWidget* pages = w->DocumentPages();
        // Gathers at the first look-up and again when the current window has other tabs, as when a
        // run goes on to the next document.
        if (pages && s->pages != pages) {
            s->pages = pages;
            s->namen.clear();
            sammeln(pages, s->namen);
        }
        if (pages)
            if (auto it = s->namen.constFind(QString::fromLatin1(name)); it != s->namen.cend())
                if (T* t = qobject_cast<T*>(it->data())) return t;
    }
    return w->Control<T>(name);
}
bool checked(const char* name) {
    // A control that does not exist counts as not checked.
    auto* b = mw<QAbstractButton>(name);
    return b && b->isChecked();
}
// The text of a named line, choice, memo or rich text, in that order of kinds.
std::string text(const std::string& name) {
    // Keeps "not a kind that holds text" (no value) apart from "an empty field" (an empty string),
    // so an empty line edit does not set off the further searches.
    auto of = [](QWidget* w) -> std::optional<std::string> {
        if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().toStdString();
        if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText().toStdString();
        if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return m->toPlainText().toStdString();
        if (auto* r = qobject_cast<widgets::RichEdit*>(w)) return r->plainText();
        return std::nullopt;
    };
    // One walk over the tabs finds the control whatever its kind: a print reads a hundred of them.
    QWidget* found = mw<QWidget>(name.c_str());
    if (!found) return {};
    if (auto t = of(found)) return *t;
    // Another control of the name came first: the kinds one by one.
    if (auto t = of(mw<QLineEdit>(name.c_str()))) return *t;
    // A kind that is not there comes back as null; qobject_cast passes null through, so the next
    // kind is tried.
    if (auto t = of(mw<QComboBox>(name.c_str()))) return *t;
    if (auto t = of(mw<QPlainTextEdit>(name.c_str()))) return *t;
    if (auto t = of(mw<widgets::RichEdit>(name.c_str()))) return *t;
    return {};
}
// Gives the place of the chosen button among the direct children of the group, counted from 0. A
// missing group and a group without a choice both give 0. gridsAusFenster compares the result with
// 1, so inserting or reordering buttons in the group changes what the print calculates.
int vatIndex() {
    auto* g = mw<QGroupBox>("pRGMWSt");
    if (!g) return 0;
    int i = 0;
    for (QRadioButton* r : g->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        if (r->isChecked()) return i;
        ++i;
    }
    return 0;
}

// One job for the whole program: declarations, fills, rows and totals share it between calls. Two
// documents cannot be printed interleaved, because starting the second overwrites the state of the
// first.
DruckDatenJob& job() {
    static DruckDatenJob j;
    return j;
}

// Takes a snapshot of the switches from the print status, the printed document, the flags, the
// settings and the window's controls. Later changes there do not reach the job until this runs
// again, which happens at the start of a job and before the page texts are filled.
DokDruckSchalter schalterAusLauf() {
    const DokDruckStatus& st = DruckStatus();
    const DruckDokument& dok = GedrucktesDokument();
    const DruckFlags& f = Flags();
    const JoxAppData app;
    DokDruckSchalter s;
    s.DruckSprache = dok.DruckSprache;
    s.DruckKleinschrift = st.KleinschriftDruck;
    s.DruckWaehrung = st.DruckWaehrung;
    // Brings any non-zero flag to 1, because the declarations compare with exactly 1: a flag of 2
    // arrives as 1.
    s.OhneUebertrag = f.KeinUebertrag != 0 ? 1 : 0;
    s.DruckDeckblatt = f.Deckblatt != 0;
    s.DruckBrieffunktion = f.Brieffunktion != 0;
    s.DruckMenge = f.NurMenge;
    s.DruckMengePreis = f.MengePreis;
    s.NurPositionenQuer = app.ReadBool("A4Quer", "NurPositionen", false);
    s.AdressTitelDrucken = dok.AdressTitelDrucken;
    // The font name goes into the declarations as it is, so an empty one is replaced here.
    s.PosiFontName = st.PosiFont.empty() ? "Arial" : st.PosiFont;
    s.DruckBriefkopfNr = st.BriefkopfNr;
    s.DruckFusszeilen = st.FusszeilenDrucken;
    s.DruckAbzUnterstrichen = f.AbzUnterstrichen;
    s.DruckPreisManuell = f.PreisManuell;
    s.DruckMengeManuell = f.MengeManuell;
    s.Druck0erPreise = f.NullPreise;
    s.DruckTotalText = f.TotalText;
    s.DruckPreisePosweg = f.PreisePosweg;
    s.DruckPreMenWeg = f.PreMenWeg;
    s.DruckTitelNr = f.TitelNr != 0;
    s.DruckPosNr = f.PosNr != 0;
    s.DruckZeiAbstMinFak = f.ZeiAbstMinFak;
    s.MwstMehrere = app.ReadFloat("MWSTMehrere", "aktiv") != 0.0f;
    s.DruckMwstInfo = f.MwstInfo;
    s.DruckMinus = f.Minus;
    s.AbzDrucken = f.AbzDrucken;
    s.NettoPos = checked("pCBoxNettoPos");
    s.RapportFormat1 = dok.FormatTotal2();
    s.KostenartenAuswahl = st.KostenartenFilter;
    s.RegieModus = Dokument().RegieModus;
    const std::string lang = app.ReadString("Orvel Rudud", "Sprache", "de");
    // The menu language, numbered like the print language (1 French, 2 Italian, 0 otherwise) but
    // independent of DruckSprache.
    s.MenueSprache = lang == "fr" ? 1 : lang == "it" ? 2 : 0;
    s.DruckMwstNr = f.MwstNr != 0;
    s.DruckDokNr = f.DokNr != 0;
    s.DruckDokTitel = f.OhneDokutitel == 0;
    s.DeckblattVortext = st.DeckTxtAlsVortext;
    // The declarations search this text for "SIA451" to choose the size of the fixed texts.
    s.Basisdaten = text("pMBasisdaten");
    s.SchlusstextAufNeueSeite = checked("pCBaufneueSeite");
    return s;
}

// The document's positions grid of the running job, to which the rows give back the case codes
// they correct (found once per job, not for every row).
QPointer<widgets::StringGrid>& posiFenster() {
    // The QPointer becomes null when the window goes away during a run; the rows then print from
    // the job's copy and giving back the codes is left out.
    static QPointer<widgets::StringGrid> grid;
    return grid;
}

// Copies both grids into the job, cell by cell with the same row numbers, so the print reads its
// own copy and a row number is valid in both. Columns past the raster's width are left out, and a
// narrower grid leaves the remaining cells unset.
void gridsAusFenster(DruckDatenJob& j) {
    j.posi = posi::PosiRaster(1);
    posiFenster() = mw<widgets::StringGrid>("pAdvSGPosiB");
    if (widgets::StringGrid* g = posiFenster()) {
        // Keeps at least one row even when the grid has none.
        j.posi.setRowCount(std::max(1, g->rowCount()));
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < std::min(g->colCount(), posi::kSpalten); ++c) {
                j.posi.setCell(c, r, g->cell(c, r));
                // A picture row keeps its file and width in the comments of these two cells.
                if (c == posi::cKeTyp || c == posi::cSpNr) j.posi.row(r).z[c].kommentar = g->comment(c, r);
            }
    }
    // Starts empty, so a window without this grid leaves a raster with no rows and nothing from
    // the previous document.
    j.kond = kondi::TextRaster(0);
    if (auto* g = mw<widgets::StringGrid>("pAdvSGKond")) {
        j.kond.setRowCount(g->rowCount());
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < std::min(g->colCount(), kondi::kSpalten); ++c) j.kond.setCell(c, r, g->cell(c, r));
    }
    // Comes last because it is built from both filled copies. The last argument is true when the
    // second button of the VAT group is chosen.
    j.tabelle = DokDruckTabelleVon(j.posi, j.kond, checked("pCBrunden"), vatIndex() == 1);
}

DokDruckKopf kopfAusFenster() {
    DokDruckKopf k;
    k.absenderOrt = text("pEAOrt");
    k.fakturaDatum = text("pEFakdat");
    k.referenz = text("pERef");
    k.dokTyp = text("pCBDokTyp");
    k.fakturaNr = text("pEFakNr");
    k.dokNr = text("pEDoknr");
    k.dokBezeichnung = Dokument().aBezDoku;
    k.titelErgaenzung = text("pLMDRETiterg");
    // The height counts lines: "a" gives 1 and "a\nb" gives 2. An empty text keeps the record's
    // own default.
    if (!k.titelErgaenzung.empty()) k.titelErgHoehe = 1 + static_cast<int>(std::count(k.titelErgaenzung.begin(), k.titelErgaenzung.end(), '\n'));
    return k;
}

// Panels by number - 1: debtor, sender, "zK", "Geht an".
DokDruckAdressen adressenAusFenster() {
    // The letter builds the control names: 'D' gives "pEDName", "pRBDzustellen" and
    // "pCBDausdrucken". The order here is D, A, Z, G, while ezDokument uses D, G, Z, A, so an
    // index from one must not be used in the other.
    static const struct {
        char letter;
        const char* titel;
    } kPanels[4] = {{'D', "pCBDebitor"}, {'A', "pCBAbsender"}, {'Z', "pCBzk"}, {'G', "pCBgehtan"}};
    DokDruckAdressen a;
    for (int p = 0; p < 4; ++p) {
        const std::string e = std::string("pE") + kPanels[p].letter;
        DokDruckAdressPanel& d = a.panel[static_cast<size_t>(p)];
        d.anrede = text(e + "Anrede");
        d.vorname = text(e + "Vorname");
        d.name = text(e + "Name");
        d.zusatz = text(e + "Zusatz");
        d.adresse1 = text(e + "Adr1");
        d.adresse2 = text(e + "Adr2");
        d.plz = text(e + "Plz");
        d.ort = text(e + "Ort");
        d.adrNr = text(e + "Adrnr");
        d.titel = text(kPanels[p].titel);
        d.zustellen = checked((std::string("pRB") + kPanels[p].letter + "zustellen").c_str());
        d.drucken = checked((std::string("pCB") + kPanels[p].letter + "ausdrucken").c_str());
    }
    a.DokTypBS = GedrucktesDokument().DokTypBS();
    return a;
}

// The address blocks carry their lines separated by a carriage return; the page engine breaks
// lines at a line feed.
void zeilenumbrueche(report::Engine& e) {
    for (const char* name : {"vAdrA", "vAdrB", "vAdrC", "vAdrD", "vAdrATitel", "vAdrBTitel", "vAdrCTitel",
                             "vAdrDTitel", "vTfAbsender"}) {
        const report::Value* v = e.declarations().find(report::DeclKind::Variable, name);
        // Variables that are not declared or hold no carriage return are left untouched.
        if (!v || v->content.find('\r') == std::string::npos) continue;
        std::string t;
        // A lone carriage return becomes a line feed, and one before a line feed is dropped, so a
        // pair does not give a blank line: "A\rB" and "A\r\nB" both end as "A\nB".
        for (size_t i = 0; i < v->content.size(); ++i) {
            const char c = v->content[i];
            if (c != '\r') t += c;
            else if (i + 1 >= v->content.size() || v->content[i + 1] != '\n') t += '\n';
        }
        // Declares the variable again under the type it already had, so a rich text stays rich
        // text. The new content is built in a separate string because v points into the engine's
        // own declarations.
        e.defineVariable(name, t, v->type);
    }
}

EzLaufstatus ezLauf(const DokDruckSchalter& s) {
    const DokDruckStatus& st = DruckStatus();
    const DruckDokument& dok = GedrucktesDokument();
    EzLaufstatus l;
    l.EzWerbung = st.EzWerbung;
    l.EzNeueSeite = st.EzNeueSeite;
    l.KeinEZ = dok.KeinEZ;
    l.QrOhneLinien = st.QrOhneLinien;
    l.RegieDoku = dok.RegieDoku;
    // Slots count from 1; a number of 0 or below means none was set and selects the first.
    l.EzAdrNr = dok.EzAdrNr > 0 ? dok.EzAdrNr : 1;
    l.FensterAdrNr = dok.FensterAdrNr > 0 ? dok.FensterAdrNr : 1;
    l.EzAdressText = dok.EzAdressText;
    l.DruckSprache = s.DruckSprache;
    l.DruckWaehrung = st.DruckWaehrung;
    return l;
}

// The bank row of a bank's search text: its address number, then its row in the bank table.
std::optional<BankZeile> bankZeile(const std::string& bankText) {
    // Both look-ups use the same data set, so the number is copied out and the first table closed
    // before the second is opened. When a connection fails, the && skips the search, and closing
    // still runs.
    std::string nr;
    if (TpSQLitefrm::JoxSqlConnect_DB(10, "", "") && TpSQLitefrm::SelectRecord("AD_SUCHTEXT", bankText, "JoxTable"))
        nr = TpSQLitefrm::dataSet().fieldByName("AD_NR").asString();
    TpSQLitefrm::dataSet().close();
    TpSQLitefrm::CloseDataBase();
    // Without an address number there is nothing to look up, and the caller gets no bank row.
    if (nr.empty()) return std::nullopt;
    std::optional<BankZeile> out;
    if (TpSQLitefrm::JoxSqlConnect_DB(8, "", "") && TpSQLitefrm::SelectRecord("BA_NR", nr, "JoxTable")) {
        auto& d = TpSQLitefrm::dataSet();
        BankZeile z;
        z.zeile1 = d.fieldByName("BA_ZEILE1").asString();
        z.zeile2 = d.fieldByName("BA_ZEILE2").asString();
        z.tnr = d.fieldByName("BA_TNR").asString();
        z.kid = d.fieldByName("BA_KID").asString();
        z.bankNr = d.fieldByName("BA_BANKNR").asString();
        z.typ = static_cast<int>(d.fieldByName("BA_TYP").asInteger());
        // Set only when a record was found, so an empty result differs from a bank row with empty
        // fields.
        out = z;
    }
    TpSQLitefrm::dataSet().close();
    TpSQLitefrm::CloseDataBase();
    return out;
}

// Collects what the payment slip needs from the window, the document and the bank tables. It reads
// the end total from the job's copy of the conditions, so DruckDatenJobNeu must have run for this
// document.
EzDokumentDaten ezDokument(const std::string& bankText) {
    // This order sets the panel index the slip works with: debtor 0, "Geht an" 1, "zK" 2, sender
    // 3.
    static const char kSlots[4] = {'D', 'G', 'Z', 'A'};
    EzDokumentDaten d;
    for (int i = 0; i < 4; ++i) {
        const std::string e = std::string("pE") + kSlots[i];
        EzPanel& p = d.panels[static_cast<size_t>(i)];
        p.anrede = text(e + "Anrede");
        p.vorname = text(e + "Vorname");
        p.name = text(e + "Name");
        p.zusatz = text(e + "Zusatz");
        p.adresse1 = text(e + "Adr1");
        p.adresse2 = text(e + "Adr2");
        p.plz = text(e + "Plz");
        p.ort = text(e + "Ort");
    }
    const kondi::TextRaster& k = job().kond;
    const int et = kondi::Blockzeile(k, 7);
    // A block row of 0 or less means that no such row was found; column 10 of row 0 is used then.
    d.endTotalText = et > 0 ? k.cell(10, et) : k.cell(10, 0);
    d.fakNr = text("pEFakNr");
    d.dokNr = text("pEDoknr");
    d.debitorNr = text("pEDAdrnr");
    d.ordner = Dokument().aKBezOrdner;
    d.alias = Dokument().aAliasDoku;
    d.bank = bankZeile(bankText);
    return d;
}

}  // namespace

namespace {
// The subtotal rows chosen for the cover sheet of the current print, as the dialog hands them.
std::string& deckblattWahl() {
    // Lives outside the job, which is set up afresh for each document. Deckblatt_waehlen has to
    // store the choice before DruckDatenJobNeu copies it.
    static std::string rows;
    return rows;
}
}  // namespace

// Resets the shared job in place, so a reference obtained earlier stays valid but shows the new
// document. The window's controls are read here, which means the right document window must
// already be current.
DruckDatenJob& DruckDatenJobNeu() {
    DruckDatenJob& j = job();
    j.schalter = schalterAusLauf();
    gridsAusFenster(j);
    // A fresh run state, so that running totals of the previous document do not carry over.
    j.lauf = DokDruckLauf{};
    j.lauf.DruckSpaltTxt = Flags().Spalttxt;
    if (Flags().Deckblatt == 1) j.lauf.DeckblattZeilen = deckblattWahl();
    j.kopf = kopfAusFenster();
    j.adressen = adressenAusFenster();
    // The slip values, IBAN and reference are emptied because LLA4Ez_Fill sets the last two only
    // when a slip was filled; otherwise a document without one would show those of its
    // predecessor.
    j.ez = EzWerte{};
    j.iban.clear();
    j.referenz.clear();
    return j;
}

// Returns the same object without resetting it; before the first DruckDatenJobNeu it holds default
// values.
DruckDatenJob& DruckDatenJobAktuell() { return job(); }

DruckFensterSuche::DruckFensterSuche() {
    // Only the outermost object creates the search and remembers that in eigen_. Nested ones find
    // it there and share it.
    if (!fensterSuche()) fensterSuche() = new FensterSuche, eigen_ = true;
}

DruckFensterSuche::~DruckFensterSuche() {
    // An inner object must not delete the search, since the outer one still uses it. The creator
    // also sets the pointer back to null, after which mw searches directly again.
    if (!eigen_) return;
    delete fensterSuche();
    fensterSuche() = nullptr;
}

void Deckblatt_waehlen(QWidget* owner) {
    // The earlier choice and the cancel mark are cleared first, so neither a cancelled nor a
    // missing dialog leaves rows of a previous print behind.
    Ztotwahl().DeckblattZtotListe.clear();
    Ztotwahl().DialogAbgebrochen = 0;
    deckblattWahl().clear();
    if (!HasDialog("TpFrmZtotDeckblatt")) return;  // no choice to offer: the sheet lists none
    OpenPlacedDialog(owner, "TpFrmZtotDeckblatt", "pFrmZtotDeckblatt", false);
    // Cancelling passes the abort on through AbbruchMarke and leaves the choice empty.
    if (Ztotwahl().DialogAbgebrochen == 1) {
        AbbruchMarke = 1;
        return;
    }
    deckblattWahl() = Ztotwahl().DeckblattZtotListe;
}

// Has to run before the slip is declared or filled, because ezLauf takes both options from the
// print status.
void Zahlteil_Optionen_uebernehmen(const TpFrmPrnDoku1folge& dlg) {
    DruckStatus().EzWerbung = dlg.pCBoxWerbung->isChecked();
    DruckStatus().EzNeueSeite = dlg.pCBoxNeueSeite->isChecked();
}

// Gives the type of the bank chosen in the visible dialog plus 1: a stored 0 returns 1, a stored 2
// returns 3. Without a visible dialog or a bank row the answer is 3. Each call searches the bank
// tables again.
int EzBankTyp_gewaehlt() {
    const TpFrmPrnDoku1folge* dlg = nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* p = qobject_cast<TpFrmPrnDoku1folge*>(w); p && p->isVisible()) dlg = p;
    if (!dlg) return 3;
    const std::optional<BankZeile> z = bankZeile(dlg->pCBBank->currentText().toStdString());
    return z ? z->typ + 1 : 3;
}

// Tries three sources in turn: the single invoice of a collected preview, the XML the run has
// already written, and finally writing it now. The first that applies decides.
DruckZugferd ZugferdDesExports(report::Engine& engine) {
    // The preview of a batch is one PDF of all its documents: an e-invoice describes one invoice,
    // so it carries only that of its one invoice, and none of several, told before it goes out.
    if (const VorschauSammlung* sammlung = GezeigteSammlung(); sammlung && sammlung->Dokumente() > 1) {
        std::vector<std::string> mehrere;
        DruckZugferd z = sammlung->EineRechnung(mehrere);
        // The names are filled in when several invoices are in the collection; the user gets them
        // listed, one per line, before the result is returned.
        if (!mehrere.empty()) {
            std::string text = IniTexte::Text("T_StapelZugferd") + "\n";
            for (const std::string& name : mehrere) text += "\n" + name;
            JoxMessage::Show(1, 0, text, 0, 0, 0, 0, IniTexte::Text("T_24"));
        }
        return z;
    }
    // A file already written by this run is used again. Setting gemeint together with the path
    // makes fehlt() false.
    if (std::string xml = ZugferdDesLaufs(engine); !xml.empty()) {
        DruckZugferd z;
        z.gemeint = true;
        z.pfad = xml;
        return z;
    }
    // With the entry not filled, the default record says that no e-invoice was meant, so its
    // absence does not count as a failure.
    return DruckDaten().WriteZugferdInvoice ? DruckDaten().WriteZugferdInvoice() : DruckZugferd{};
}

// The entries capture nothing and ask for job() when they are called, so connecting once at the
// start is enough for later documents. What they rely on is the order of the calls:
// Listen_DefineDocumentFrame sets up the job that the declarations, fills and rows after it read.
void DruckDatenVerbinden() {
    DruckDatenAnschluss& d = DruckDaten();
    using E = report::Engine;
    // Takes the engine alone, so it can run before the job of the new document exists.
    d.Devis_Wasserzeichen = [](E& e) { Devis_Wasserzeichen(e); };
    // The first declaration of a job takes the dialog's switches and the document's grids.
    d.Listen_DefineDocumentFrame = [](E&) { DruckDatenJobNeu(); };
    d.Devis_DefineVariablen = [](E& e) { Devis_DefineVariablen(e, job().schalter); };
    d.Devis_DefinePositionen = [](E& e) { Devis_DefinePositionen(e, job().schalter); };
    d.LLA4Ez_Define = [](E& e) {
        // A document without a payment slip leaves the slip's declarations out altogether.
        if (GedrucktesDokument().KeinEZ) return;
        LLA4Ez(e, job().ez).Define(ezLauf(job().schalter));
    };
    d.Devis_DefineSeite = [](E& e) { Devis_DefineSeite(e, job().schalter); };
    d.Devis_FillSeitenText = [](E& e) {
        // The switches again: SetDruckFlags ran between the declarations and the fills.
        job().schalter = schalterAusLauf();
        Devis_FillSeitenText(e, job().schalter);
    };
    d.Devis_FillLogoS1 = [](E& e) { Devis_FillLogoS1(e); };
    d.Listen_FillBriefkopf = [](E& e, int nummer) { Listen_FillBriefkopf(e, nummer); };
    d.Devis_FillLogoS2 = [](E& e) { Devis_FillLogoS2(e); };
    // The job's addresses as the fill places them, with the offset the later blocks follow.
    d.Devis_FillAdressen = [](E& e) {
        // Starts from a fresh record, which Devis_FillAdressen then works on. The VAT, place and
        // title blocks below read AdressVersatzY from it, so they have to be filled after the
        // addresses.
        job().adressen = adressenAusFenster();
        Devis_FillAdressen(e, job().schalter, job().adressen);
        zeilenumbrueche(e);
    };
    d.Devis_FillMwst = [](E& e) { Devis_FillMwst(e, job().schalter, job().adressen.AdressVersatzY); };
    d.Devis_FillOrtDatum = [](E& e) { Devis_FillOrtDatum(e, job().schalter, job().kopf, job().adressen.AdressVersatzY); };
    d.Devis_FillTitel = [](E& e) {
        report::QtMeasurer m;
        Devis_FillTitel(e, job().schalter, job().kopf, job().adressen.AdressVersatzY, m);
    };
    d.Devis_FillTitelErg = [](E& e) { return Devis_FillTitelErg(e, job().schalter, job().kopf); };
    d.Devis_FillFusszeileS1 = [](E& e) { Devis_FillFusszeileS1(e, job().schalter); };
    d.Devis_FillFussLogo = [](E& e) { Devis_FillFussLogo(e, job().schalter); };
    d.Devis_FillFusszeileFS = [](E& e) { Devis_FillFusszeileFS(e, job().schalter); };
    d.LLA4Ez_Fill = [](E& e, int bank, const std::string& bankText, int slot, const std::string& currency, bool esrPlus) {
        const EzLaufstatus lauf = ezLauf(job().schalter);
        EzWerte& w = job().ez;
        // The values are written into the job's ez through the reference w; the returned record
        // says whether the slip was filled and which hints apply. The lines after this call depend
        // on both.
        const EzFillErgebnis r = LLA4Ez(e, w).Fill(lauf, ezDokument(bankText), bank, bankText, slot, currency, esrPlus);
        if (r.ohneBankeintrag && ErstesMalImLauf(kTextOhneBankeintrag))
            JoxMessage::Show(1, 0, IniTexte::Text(kTextOhneBankeintrag) + "\n" + bankText, 0, 0, 0, 0, IniTexte::Text("T_24"));
        // Leaves the job's IBAN and reference empty and the document's slip fields as they were.
        if (!r.gefuellt) return;
        job().iban = w.aBankNr;
        job().referenz = r.qr.referenz;
        // The slip's reference and bank values are also given to the open document, so they remain
        // available outside the print job.
        OpenDocument& doc = Dokument();
        doc.aESR2a = w.aESR2a;
        doc.aESR2b = w.aESR2b;
        doc.aESR3 = w.aESR3;
        doc.aBankTNR = w.aBankTNR;
        doc.aBankKID = w.aBankKID;
        // Told once per print run, not for every document of a batch print.
        if (r.qr.qrrOhneQrIban && w.EzTyp >= 3 && ErstesMalImLauf(kTextQrrOhneQrIban))
            JoxMessage::Show(1, 0, IniTexte::Text(kTextQrrOhneQrIban), 0, 0, 0, 0, IniTexte::Text("T_24"));
        if (w.EzTyp >= 3)
            for (const char* key : QrHinweise(r.qr))
                if (ErstesMalImLauf(key)) JoxMessage::Show(1, 0, IniTexte::Text(key), 0, 0, 0, 0, IniTexte::Text("T_24"));
    };

    // The record promises the last printable row itself, one less than the called function
    // returns: 8 becomes 7.
    d.Devis_LetztePosition = [] { return Devis_LetztePosition(job().posi) - 1; };
    // Fills one row, adds its amount to GedruckteSumme and gives a changed case code back to the
    // window's grid. A skipped row and a row with case code "4722" add nothing to the sum.
    d.Devis_FillPosition = [](E& e, int row) {
        DruckDatenJob& j = job();
        // Taken again for each row, so a change of the flag during the run takes effect at the
        // next row without rebuilding the other switches.
        j.schalter.OhneUebertrag = Flags().KeinUebertrag != 0 ? 1 : 0;
        const int rc = Devis_FillPosition(e, row, j.schalter, j.tabelle, j.lauf);
        // The sum of what the rows print decides whether the totals are asked for.
        if (rc != kDokZeileWeglassen && j.posi.cell(posi::cFall, row) != "4722") Flags().GedruckteSumme += j.lauf.ZeilenTotal;
        // Corrected case codes go back to the document's grid.
        if (widgets::StringGrid* g = posiFenster())
            if (g->cell(posi::cFall, row) != j.posi.cell(posi::cFall, row)) g->setCell(posi::cFall, row, j.posi.cell(posi::cFall, row));
        return rc;
    };
    d.Devis_FillRabattPosition = [](E& e, int row) {
        DruckDatenJob& j = job();
        Devis_FillRabattPosition(e, row, j.schalter, j.tabelle, j.lauf);
    };
    d.Devis_BlockZeilen = [](const std::string& block) { return Devis_BlockZeilen(job().kond, block); };
    d.Devis_AnzahlKERabatt = [](const std::string& block) { return Devis_AnzahlKERabatt(job().kond, block); };
    // The integer mark turns into the headingDone switch, any non-zero value meaning that the
    // heading is done. The result is passed through, so the caller sees the 99 of a skipped row.
    d.Devis_PrintRabatte = [](E& e, int first, int count, int remaining, int row, int spalttxt, int kind) {
        DruckDatenJob& j = job();
        return Devis_PrintRabatte(e, j.schalter, j.tabelle, j.lauf, first != 0, count, remaining, row, spalttxt, kind);
    };
    // The five numbers of the entry's signature are not used; the text column comes from the flags
    // instead.
    d.Devis_PrintMwstZeilen = [](E& e, int, int, int, int, int) {
        DruckDatenJob& j = job();
        Devis_PrintMwstZeilen(e, j.schalter, j.tabelle, j.lauf, Flags().Spalttxt);
    };
    d.Devis_PrintEndTotal = [](E& e) {
        DruckDatenJob& j = job();
        Devis_PrintEndTotal(e, j.schalter, j.tabelle, j.lauf);
    };
    d.Devis_DefineExport = [](E& e) -> report::Callback {
        // The handler is shared because a std::function may be copied, and the copies must work on
        // the same handler. It refers to the engine through the captured reference, so the engine
        // has to outlive the callback.
        auto handler = std::make_shared<Devis_DefineExport>(
            e,
            [&e] { return ZugferdDesExports(e); },
            [] { return TpFrmPrnDoku1folge::ExportDateiName(); });
        return [handler](const report::Notification& n) { return (*handler)(n); };
    };
}
