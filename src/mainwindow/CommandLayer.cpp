#include "mainwindow/CommandLayer.h"

#include "documents/OpenDocument.h"
#include "foundation/JoxLogfile.h"
#include "mainwindow/TpMainfrm.h"
#include "positions/TpTSPositionen.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolBox>

#include <map>

namespace commands {

namespace {

using N = Need;
using T = Trigger;

Command Declared(const std::string& name, Need need, bool windowOnly, Trigger trigger, bool replaces) {
    Command c;
    c.name = name;
    c.need = need;
    c.windowOnly = windowOnly;
    c.trigger = trigger;
    c.replaces = replaces;
    return c;
}
Command Item(const char* name, Need need, bool windowOnly = false, bool replaces = false) {
    return Declared(name, need, windowOnly, T::Menu, replaces);
}
Command Bar(const char* name, Need need, bool windowOnly = false, bool replaces = false) {
    return Declared(name, need, windowOnly, T::Toolbar, replaces);
}
Command Itself(Command c) {
    c.storesItself = true;
    return c;
}
// The class of the window the command opens.
Command Opening(Command c, const char* opens) {
    c.opens = opens;
    return c;
}
Command Tab(const char* name, Need need, bool windowOnly = false, bool replaces = false) {
    return Declared(name, need, windowOnly, T::TabButton, replaces);
}
Command Key(const char* control, int key, Need need, bool windowOnly = false,
            Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Command c = Declared(std::string(control) + " " + QKeySequence(key | modifiers).toString().toStdString(), need, windowOnly,
                         T::Key, false);
    c.control = control;
    c.key = key;
    c.modifiers = modifiers;
    return c;
}

// An item of a pop-up menu, shown by its control.
Command Popup(const char* name, const char* control, Need need, bool windowOnly = false, bool replaces = false) {
    Command c = Declared(name, need, windowOnly, T::Popup, replaces);
    c.control = control;
    return c;
}
// Shown by a click on the control's cell in the row whose column 1 reads the key `at`.
Command OnCell(Command c, const char* at, int column) {
    c.given = Given::Cell;
    c.at = at;
    c.column = column;
    return c;
}
// Shown by a click on the control's current row once the item `before` has chosen its rows.
Command After(Command c, const char* before, int column) {
    c.given = Given::Row;
    c.at = before;
    c.column = column;
    return c;
}

// The commands that are not dialogs of the menu's table.
std::vector<Command> Others() {
    std::vector<Command> c = {
        // --- the menu --------------------------------------------------------------------------
        Item("pMMenuDateiNeu", N::Leave, true),
        Item("pMMenuDateiBearbeiten", N::Leave, true),
        // A language ends the program.
        Item("pMMenuSpracheDE", N::Leave, false, true),
        Item("pMMenuSpracheFR", N::Leave, false, true),
        Item("pMMenuSpracheIT", N::Leave, false, true),
        Item("pMMenuDateiXLSX", N::Nothing),
        Item("pMMenuDateiBeenden", N::Leave, false, true),
        Item("pMMFilme", N::Nothing),
        Item("pMMenuStammdatenAdressen", N::StoreFirst, true),
        Item("pMMenuStammdatenTxtBaust", N::StoreFirst, true),
        Item("pMMenuVoreinstIhreFirma", N::StoreFirst, true),
        Item("pMMenuVoreinstAdrSw", N::Nothing),
        Item("pMMenuVoreinstMwstSatz", N::Nothing),
        Item("pMMenuVoreinstMwstSatzAlt", N::Nothing),
        Item("pMMenuVoreinstMwstSatzNeu", N::Nothing),
        Item("pMMenuVoreinstAutoUpdate", N::Nothing),
        Item("pMMenuPCWechsel", N::Nothing),
        Item("pMMenuMandantWaehlen", N::Leave, true),
        Item("pMMenuEinlesenAbgleichPcPC", N::Nothing),
        Item("pMMLiveSchulung", N::Nothing),
        Item("pMMeunLiveSchulungStarten", N::Nothing),
        Item("pMMeunLiveSchulungInfo", N::Nothing, true),
        // A window size takes effect at the next start: the program tells so and ends, as the
        // language switch does.
        Item("pN1024x768", N::Leave, false, true),
        Item("pN1280x720", N::Leave, false, true),
        Item("pN1280x1024", N::Leave, false, true),
        Item("pN1680x1050", N::Leave, false, true),
        Item("pN1920x1080", N::Leave, false, true),
        Item("pN2660x1600", N::Leave, false, true),
        Item("pN3840x2160", N::Leave, false, true),
        Item("pMMenuSupportHilfe", N::Nothing),
        Item("pMMenuSupportPellago", N::Nothing),
        Item("Wendor", N::Nothing),
        Item("pMMEinstieg", N::Nothing),
        Item("pMMenuSupportInianzeigen", N::Nothing),
        Item("pMMenuSupportSucherungInfos", N::Nothing, true),
        Item("pMMenuSupportUpdateInfos", N::Nothing),
        Item("pMMenuSupportJoxLog", N::Nothing),
        Item("pMMenuSupportVersionsinfo", N::Nothing, true),
        Item("pMMenuSupportPcInfo", N::Nothing, true),
        Item("pMMenuSupportDebug", N::Nothing),
        // The updater replaces the program: the document is stored as for a backup.
        Itself(Item("pMMenuSupportUpdateerzwingen", N::StoreFirst)),
        Itself(Item("pMMenuSupportBeta", N::StoreFirst)),
        Item("pMMenuSupportArtSuchKillen", N::Nothing),
        // The snapshot of the positions replaces the rows on screen, an edit open there included.
        Item("pMMLastDokWerteDb", N::Nothing, false, true),
        Item("pMMenuDllReg", N::Nothing),
        Item("pMMenupCloud", N::Nothing),
        // The databases copied to the cloud drive hold the document's index row.
        Item("LokaleeDBp1", N::StoreFirst),
        Item("LokaleDBPC1", N::Nothing),
        Item("pMMenuInfo", N::Nothing, true),
        // --- the toolbar -----------------------------------------------------------------------
        Bar("pTBOrdner", N::Leave, true),
        Bar("pTBTarif", N::StoreFirst, true),
        Itself(Bar("pTBDruckenRegie", N::StoreFirst, true)),
        Itself(Bar("pTBFormular", N::StoreFirst, true)),
        Bar("pTBAdressen", N::StoreFirst, true),
        Bar("pTBTextbau", N::StoreFirst, true),
        Itself(Bar("pTBUpdate", N::StoreFirst)),
        Itself(Bar("pTBSicherung", N::StoreFirst, true)),
        Bar("pTBSchulung", N::Nothing),
        Bar("pTBEnde", N::Leave, false, true),
        Bar("pTBnep1", N::Nothing),
    };
    // --- the buttons of the document's tabs ----------------------------------------------------
    // Windows over the tenant's data the document shows: the text blocks, the article totals and the
    // cost analysis, the e-invoice data, the export. The store runs inside the button's press and
    // leaves the held button down, so that its click still opens the window.
    for (auto [name, opens] : {std::pair{"pBBTextbau", "TpFrmTextbauSuch"}, {"pBBArtikelSumme", "TpFrmArtikelSumme"},
                               {"pBBKostAnalyse", "TpFrmKostenanalyse1"}, {"pBBZUGFeRD", "TpFrmZUGFeRDStamm"},
                               {"pLMDExcelExport", "QFileDialog"}})
        c.push_back(Opening(Tab(name, N::StoreFirst, true), opens));
    // The measurement bar's items: the protocol prints the stored lines, the progress invoice copies
    // the stored document with its lines into a new one.
    for (auto [name, opens] : {std::pair{"pLMDBBarAusItem0", "TpFrmAusmassDrucken"},
                               {"pLMDBBarAusItem1", "TpFrmAusmassSitRechnungErstellen"}})
        c.push_back(Opening(Tab(name, N::StoreFirst, true), opens));
    // Pickers and helpers that fill the document on screen, the report dialogs that store it themselves.
    for (auto [name, opens] : {std::pair{"pSBArtikel", "TpFrmArtSuchenCloud"}, {"pSBPKatalog", "TpFrmKatSuchen"},
                               {"pLmdSBPosiDragDrop", "TpFrmPosiDragDrop"}, {"pBBTwixtel", "TpAdressenWebFrm"},
                               {"pSBTitErg", "TpFrmTextbauSuch"}, {"pSBNachtxt1", "TpFrmTextbauSuch"}, {"pSBSchlusstxt", "TpFrmTextbauSuch"},
                               {"pBBTxtBauRapKopf", "TpFrmTextbauSuch"}, {"pLMSSuchRabTxt", "TpFrmSuchRabatt"},
                               {"pLmdSBArtUeber", "TpFrmArtUebernehmen"}})
        c.push_back(Opening(Tab(name, N::Nothing, true), opens));
    for (const char* panel : {"D", "A", "G", "Z"})
        for (const char* what : {"Adrnr", "Suchtxt"})
            c.push_back(Opening(Tab((std::string("pSB") + panel + what).c_str(), N::Nothing, true), "TpFrmSuchAdresse"));
    // The measurement lines taken over from a second window beside the document.
    c.push_back(Opening(Tab("pLMDSBAusmass2", N::Nothing, true), "TpFrmAusmass2Fenster"));
    // The clipboard's directory address fills the panel in place of what it held.
    for (const char* panel : {"D", "A", "G", "Z"})
        for (const char* what : {"leeren", "ueber", "Twix"})
            c.push_back(Tab((std::string("pSB") + panel + what).c_str(), N::Nothing, false, true));
    // The calculator is a program of its own.
    c.push_back(Tab("pLmdSBRechner", N::Nothing));
    // The report's positions shown on the positions tab, and the report list's search bar: the
    // document window itself, no window of their own.
    for (const char* name : {"pBBRapBearbeiten", "pSBRapportKsearch"}) c.push_back(Tab(name, N::Nothing));
    // They replace or remove what is on screen, a value typed there included.
    for (const char* name : {"pBBZeileDel", "pBBKopVortxt", "pBBKopSchlusstxt", "pBBKopDeck", "pBBVorDel", "pBBSchlusstxtDel",
                             "pBBDeckDel", "pBBZeileDelAusmass", "pBBZeidel", "pLMDBRapTxtDel", "pTBRueckgaengig",
                             "pTSVortxtRueckgaengig", "pTSSchlusstxtRueckgaengig", "pTSDeckblattRueckgaengig"})
        c.push_back(Tab(name, N::Nothing, false, true));
    // They rebuild the rows on screen: an editor left open there is taken first.
    for (const char* name : {"pLdmSBZeileEin", "pLMDSBab", "pLMDSBallePos", "pLMDSBAuf", "pLmdSBPosiIGH", "pLmdSBUmbruch",
                             "pLmdSBZeileAb", "pLmdSBZeileAuf", "pLMDSBTitelH",
                             "pLMDSBZuschlag", "pLMDBPrMeWeg", "pSBCopy", "pLMDSBAus10", "pLMDSBAus90", "pLMDSBAusfehlt"})
        c.push_back(Tab(name, N::EndEdits));
    // Their window chooses what the rows get: the subtotal's and the subtitle's level, the prices
    // from the catalogue, the numbering; left without a choice the rows stay as they were. The
    // recalculation's factor left is 1, which leaves rows already calculated as they were.
    for (auto [name, opens] : {std::pair{"pLmdSBSummeH", "TpFrmZwischentotal"}, {"pLMDSBTitelU", "TpFrmUntertitel"},
                               {"pLMDPreiseAnpassen", "TpFrmPosiKatPreiseAnpassen"}, {"pBBNummer", "TpFrmNummerierung"},
                               {"pBNachrechnen", "TpFrmNachrechFaktor"}})
        c.push_back(Opening(Tab(name, N::EndEdits, true), opens));
    // Work on the rows and texts on screen.
    for (const char* name : {"pBBsuchen", "pBSbreiter", "pBSschmaeler", "pLmdSBGrossKlein", "pTBNummer", "pSBFakNr", "pTBRegie",
                             "pTBBitmapSchlussTxt", "ppTBBitmapDeckTxt", "pTBColorSch", "pTBVortxtFett", "pTBVortxtKur",
                             "pLMDSBStandard", "pBBRapAuf", "pBBRapAb", "pBBRapUp", "pBBRapDn", "pSBZahlbarBis"})
        c.push_back(Tab(name, N::Nothing));
    // The buttons of the rich texts' format strips that keep their own names: the preface's picture,
    // the report's and the texts' spelling, the font dialogs.
    for (const char* name : {"pToolButton9", "pToolButton108", "pToolButton109", "pToolButton111", "pToolButton112", "pToolButton113",
                             "pToolButton114"})
        c.push_back(Tab(name, N::Nothing));
    for (const char* text : {"pTSVortxt", "pTSSchlusstxt", "pTSDeckblatt"})
        for (const char* what : {"Unterstrich", "Ausschneiden", "Kopieren", "Einfuegen",
                                 "Wiederholen", "Links", "Mitte", "Rechts", "Blocksatz", "Punkte", "Nummer", "EinzugPlus",
                                 "EinzugMinus", "Hoch", "Tief", "Ersetzen"})
            c.push_back(Tab((std::string(text) + what).c_str(), N::Nothing));
    for (const char* text : {"pTSSchlusstxt", "pTSDeckblatt"})
        for (const char* what : {"Fett", "Kursiv"}) c.push_back(Tab((std::string(text) + what).c_str(), N::Nothing));
    for (const char* name : {"pTBfett", "pTBkursiv", "pTBunterstrich", "pTBlinks", "pTBmitte", "pTBrechts", "pTBPunkte", "pTBcopy",
                             "pTBpast", "pTBreplace", "pTBColor", "pTBKursiv", "pTBUnterstrichen", "pTBFarbe", "pTBKopieren",
                             "pTBAusschneiden", "pTBEinfuegen", "pTBWiederholen", "pTBBlock", "pTBAufzaehlung",
                             "pTBNummerierung", "pTBEinruecken", "pTBAusruecken", "pTBTiefgestellt", "pTBHochgestellt",
                             "pTBErsetzen", "LMDSpeedButton2", "LMDSpeedButton4", "LMDSpeedButton5", "pLMDSBMWStex"})
        c.push_back(Tab(name, N::Nothing));
    // The report text's alignment, named apart from the positions text's.
    for (const char* name : {"pTBLinksbuendig", "pTBZentriert", "pTBRechtsbuendig"}) c.push_back(Tab(name, N::Nothing));
    c.push_back(Opening(Tab("pTBSpell", N::Nothing, true), "SpellDialog"));
    // The report panel's commands store the document themselves where they change its reports:
    // a new report's number, the report's change, a copy's number and the move to another
    // document each in a window left without change; the deletion asks first.
    for (auto [n, opens] : {std::pair{0, "TpFrmRapNr"}, {1, "TpFrmRapportAendern"}, {3, "TpFrmRapNr"}, {4, "TpFrmRapVerlagern"}})
        c.push_back(Opening(Tab(("pLMDBPRapBearb" + std::to_string(n)).c_str(), N::Nothing, true), opens));
    c.push_back(Tab("pLMDBPRapBearb2", N::Nothing));
    // The help buttons open the help outside the program.
    for (const char* name : {"pLMDHilfeBasis", "pLMDHilfeAdressen", "pLMDHilfeVorTxt", "pLMDHilfeSchlussTxt", "pLMDHilfeDeckblatt",
                             "pLMDHilfePositionen", "pLMDHilfeKondi", "pLMDHilfeRapKopf", "pBBHilfeAusmass"})
        c.push_back(Tab(name, N::Nothing));
    // --- the keys of the tabs' controls ----------------------------------------------------------
    // A row inserted, deleted or a surcharge put in: the grid's handler closes its editor, which is
    // taken first; the deletion removes the row with what was typed into it.
    for (int key : {Qt::Key_F2, Qt::Key_F8}) c.push_back(Key("pAdvSGPosiB", key, N::EndEdits));
    c.push_back(Key("pAdvSGPosiB", Qt::Key_F3, N::EndEdits));
    c.back().replaces = true;
    for (int key : {Qt::Key_F9, Qt::Key_F10}) c.push_back(Key("pAdvSGPosiB", key, N::Nothing));
    // The article search opens beside the document (from the text column the article list's
    // number goes into the row).
    c.push_back(Opening(Key("pAdvSGPosiB", Qt::Key_F4, N::Nothing, true), "TpFrmArtSuchenCloud"));
    // A new report stores the document's index row before the report is made.
    c.push_back(Opening(Key("pAdvSGPosiB", Qt::Key_F5, N::StoreFirst, true), "TpFrmRapNr"));
    // F3 in the report list shows the report's positions, as its button does.
    c.push_back(Key("pAdvSGRapportListeK", Qt::Key_F3, N::Nothing));
    c.push_back(Opening(Key("pAdvSGRapportListeK", Qt::Key_F5, N::StoreFirst, true), "TpFrmRapNr"));
    // F2 inserts a measurement line before the current one: the line's open edit taken first, as
    // Enter takes it, before the lines move.
    c.push_back(Key("pAdvSGAus", Qt::Key_F2, N::EndEdits));
    c.push_back(Key("pAdvSGAus", Qt::Key_F12, N::Nothing));
    // A measurement line deleted with what was typed into it.
    c.push_back(Key("pAdvSGAus", Qt::Key_F3, N::Nothing));
    c.back().replaces = true;
    // F12 moves between the two measurement grids.
    for (int key : {Qt::Key_F11, Qt::Key_F12}) c.push_back(Key("pAdvSGAusPos", key, N::Nothing));
    // The address search and the number search of each address panel.
    for (const char* panel : {"D", "A", "G", "Z"})
        for (const char* line : {"Adrnr", "Suchtxt"})
            c.push_back(Opening(Key((std::string("pE") + panel + line).c_str(), Qt::Key_F4, N::Nothing, true), "TpFrmSuchAdresse"));
    // --- the pop-up menus of the tabs' controls --------------------------------------------------
    // The report list's context menu: the renumbering of the document's reports, over the reports
    // as stored.
    c.push_back(Opening(Popup("pKMNeuNummerieren", "pAdvSGRapportListeK", N::StoreFirst, true), "TpFrmRapNrDurchnummerieren"));
    // The positions' marked rows: unmarking and marking rebuild the rows, the deletion removes them
    // after its question, the copy waits for the row to insert them at, where the insertion menu
    // shows.
    for (const char* name : {"pMarkierungweg1", "pMallemarkieren1"}) c.push_back(Popup(name, "pAdvSGPosiB", N::EndEdits));
    c.push_back(Popup("pLschen1", "pAdvSGPosiB", N::EndEdits, false, true));
    c.push_back(Popup("pKopieren1", "pAdvSGPosiB", N::Nothing));
    for (const char* name : {"pEinfuegen", "AktionEinfgenabbrechen1"})
        c.push_back(After(Popup(name, "pAdvSGPosiB", N::EndEdits), "pKopieren1", 2));
    // The VAT rates of the conditions' first VAT row put into their rows, the blocks recomputed.
    for (const char* name : {"pPopMenuMWStAlt", "pPopMenuMWStNeu"}) c.push_back(OnCell(Popup(name, "pAdvSGKond", N::EndEdits), "T1", 3));
    // The calculators of the calculator button's drop-down, programs of their own.
    for (const char* name : {"MSCalculator1", "HPCalculator1"}) c.push_back(Popup(name, "pLmdSBRechner", N::Nothing));
    return c;
}

std::vector<Command> Build() {
    std::vector<Command> all = MenuDialogCommands();
    for (Command& c : Others()) all.push_back(std::move(c));
    return all;
}

}  // namespace

bool IsCommandButton(const QAbstractButton* b, const QWidget* top) {
    if (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b)) return false;
    if (qobject_cast<const QToolBox*>(b->parentWidget()) && b->objectName() == QLatin1String("qt_toolbox_toolboxbutton")) return false;
    if (qobject_cast<const QToolBar*>(b->parentWidget()) && b->objectName() == QLatin1String("qt_toolbar_ext_button")) return false;
    for (const QWidget* p = b->parentWidget(); p && p != top; p = p->parentWidget())
        if (qobject_cast<const QTabBar*>(p) || qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QScrollBar*>(p) || qobject_cast<const QCalendarWidget*>(p) ||
            qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QLineEdit*>(p))
            return false;
    return true;
}

namespace {

// Runs the declared need of a key before the control's own key handler sees it; a refused value
// swallows the key. Owned by the window.
class KeyGate : public QObject {
public:
    KeyGate(TpMainfrm& window) : QObject(&window), window_(window) { setObjectName("commands.KeyGate"); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->isAutoRepeat() || k->key() < Qt::Key_F1 || k->key() > Qt::Key_F35) return false;
        auto* w = static_cast<QWidget*>(watched);
        if (w->window() != &window_) return false;
        const Qt::KeyboardModifiers mods = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        // The control the key is for: the widget itself or the grid whose editor has it.
        for (QWidget* p = w; p && p != &window_; p = p->parentWidget()) {
            if (p->objectName().isEmpty()) continue;
            for (const Command& c : All()) {
                if (c.trigger != Trigger::Key || c.key != k->key() || c.modifiers != mods) continue;
                if (p->objectName() != QLatin1String(c.control.c_str())) continue;
                bool ok = true;
                try {
                    ok = Prepare(window_, c.need);
                } catch (const std::exception& e) {
                    JoxLogfile::WriteLog("Befehl", c.name, e.what());
                }
                return !ok;
            }
        }
        return false;
    }

private:
    TpMainfrm& window_;
};

}  // namespace

const std::vector<Command>& All() {
    // Built once from tables that never change while the program runs.
    static const std::vector<Command> all = Build();
    return all;
}

const Command* Find(const std::string& name) {
    for (const Command& c : All())
        if (c.name == name) return &c;
    return nullptr;
}

const char* Name(Need need) {
    switch (need) {
    case Need::Nothing: return "nothing";
    case Need::StoreFirst: return "store first";
    case Need::Leave: return "leave";
    case Need::LeaveFirst: return "leave before a restore";
    case Need::EndEdits: return "end the edits";
    }
    return "?";
}

const char* Name(Trigger trigger) {
    switch (trigger) {
    case Trigger::Menu: return "menu";
    case Trigger::Toolbar: return "toolbar";
    case Trigger::TabButton: return "tab button";
    case Trigger::Key: return "key";
    case Trigger::Inner: return "inside a window";
    case Trigger::Popup: return "pop-up menu";
    }
    return "?";
}

void LeaveTextColumn(TpMainfrm& w) {
    if (!w.pTSPositionen || !w.pTSPositionen->pAdvSGPosiB || !w.pPCDokument) return;
    if (w.pTSPositionen->pAdvSGPosiB->col() == 4 && w.pPCDokument->currentWidget() == w.pTSPositionen)
        w.pTSPositionen->pAdvSGPosiB->setCurrentCell(1, w.pTSPositionen->pAdvSGPosiB->row());
}

bool Prepare(TpMainfrm& w, Need need) {
    // A command that leaves the document stores it on its own way out, in its own order (the end
    // of the program from its timer, "Ordner" after closing the document's windows).
    if (need == Need::Nothing || need == Need::Leave) return true;
    // Without a document shown and named only the edits of the window are ended.
    if (need == Need::EndEdits || w.pPProjekt->isHidden() || Dokument().aAliasDoku.empty() ||
        Dokument().aKBezOrdner.empty())
        return w.EndWindowEdits();
    LeaveTextColumn(w);
    if (need != Need::LeaveFirst) return w.StoreOpenDocument();
    // Left as "Ordner" leaves it: stored, its mark released, its windows closed, none shown.
    if (!w.LeaveDocument(true)) return false;
    w.pPCDokument->hide();
    w.pPProjekt->hide();
    w.pTBFormular->hide();
    w.pTBDruckenRegie->hide();
    return true;
}

void Run(TpMainfrm& w, const std::string& name, const std::function<void()>& work) {
    const Command* c = Find(name);
    if (!c) JoxLogfile::WriteLog("Befehl", name, "ohne Erklaerung");
    if (!(c && c->storesItself) && !Prepare(w, c ? c->need : Need::StoreFirst)) return;
    work();
}

void Install(TpMainfrm& w) {
    if (w.findChild<QObject*>("commands.KeyGate", Qt::FindDirectChildrenOnly)) return;
    qApp->installEventFilter(new KeyGate(w));
    InstallPopups(w);
    for (QAbstractButton* b : w.pPCDokument->findChildren<QAbstractButton*>()) {
        if (!IsCommandButton(b, w.pPCDokument)) continue;
        const Command* c = Find(b->objectName().toStdString());
        const Need need = c ? c->need : Need::StoreFirst;
        if (need == Need::Nothing) continue;
        // The press comes before the click, by mouse, key and program alike: a refused value takes
        // the button back up, so that its release clicks nothing.
        QPointer<QAbstractButton> button(b);
        QObject::connect(b, &QAbstractButton::pressed, &w, [&w, button, need] {
            const bool ok = Prepare(w, need);
            if (!button) return;
            if (!ok) button->setDown(false);
            // The store may move the focus (a grid's edit ended, the text column left), which takes
            // the button up: it stays down, so that its release still clicks.
            else if (!button->isDown() && button->isEnabled() && button->isVisible()) button->setDown(true);
        });
    }
}

}  // namespace commands
