/*
 * Builds the main menu from one table and gives it language texts, stored settings and click
 * handlers. SetupMainMenu creates the MainMenu, whose constructor takes over or creates an action
 * for each table row; translated captions, ticks and pictures are then laid over the designed
 * ones, so the actions must exist first. Some settings are written back while they are read. The
 * mainsetup helpers map control names to live objects, set captions and hints by the object's Qt
 * type, and build the document tabs when a name cannot be found without them.
 */
#include "mainwindow/MainMenu.h"

#include "mainwindow/CommandLayer.h"

#include "foundation/IniMandant.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxUpdate.h"
#include "mainwindow/TpMainfrm.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QTabWidget>
#include <QVariant>

#include <algorithm>

namespace {

// name, parent, text key, designed caption, image, radio, hidden, submenu, autoCheck
const std::vector<MenuItemDef> kTree = {
    {"pMMenuDatei", "", "T_644", "Datei", -1, false, false, true},
    {"pMMenuDateiNeu", "pMMenuDatei", "T_76", "Neu", 0},
    {"pMMenuDateiBearbeiten", "pMMenuDatei", "T_78", "Bearbeiten", 1},
    {"N6", "pMMenuDatei", "", "-", -1},
    {"pMMenuDateiSprache", "pMMenuDatei", "T_2367", "Sprache", 2, false, false, true},
    {"pMMenuSpracheDE", "pMMenuDateiSprache", "T_2368", "Deutsch", 42, true},
    {"pMMenuSpracheFR", "pMMenuDateiSprache", "T_2382", "Französich", 43, true},
    {"pMMenuSpracheIT", "pMMenuDateiSprache", "T_2693", "Italienisch", 44},
    {"N17", "pMMenuDatei", "", "-", -1},
    {"pMMenuDateiXLSX", "pMMenuDatei", "", "Katalog APP", 3, true},
    {"pMMenuDateiBeenden", "pMMenuDatei", "T_191", "Beenden", 4},

    {"pMMFilme", "", "T_959", "Filme", -1, false, true, true},

    {"pMMenuStammdaten", "", "T_676", "Stammdaten", -1, false, true, true},
    {"pMMenuStammdatenKataloge", "pMMenuStammdaten", "T_1167", "Kataloge", 0, false, true},
    {"pMMenuStammdatenAdressen", "pMMenuStammdaten", "T_188", "Adressen", 1, false, true},
    {"pMMenuStammdatenTxtBaust", "pMMenuStammdaten", "T_370", "Textbausteine", 2, false, true},
    {"pMMenuStammdatenZUGFeRD", "pMMenuStammdaten", "", "ZUGFeRD", 3},

    {"pMMenuGrunddaten", "", "T_1164", "Grunddaten", -1, false, false, true},
    {"pMMenuGrunddatenMwst", "pMMenuGrunddaten", "T_245", "MWSt", 0},
    {"pMMenuGrunddatenWaehrung", "pMMenuGrunddaten", "T_56", "Währung", 1},
    {"pMMenuGrunddatenDokuart", "pMMenuGrunddaten", "T_257", "Dokuart", 2},
    {"pMMenuGrunddatenDokustatus", "pMMenuGrunddaten", "T_2432", "Dokustatus", 3},
    {"pMMenuGrunddatenKundenart", "pMMenuGrunddaten", "T_2006", "Kundenart", 4},
    {"pMMenuGrunddatenRabatte", "pMMenuGrunddaten", "T_742", "Rabatte", 5, false, false, true},
    {"pMMenuGrunddatenRabatteMengenrabatt", "pMMenuGrunddatenRabatte", "T_296", "Mengenrabatt", 0},
    {"pMMenuGrunddatenRabatteStaffelrabatt", "pMMenuGrunddatenRabatte", "T_297", "Staffelrabatt", 1},
    {"pMMenuGrunddatenRabattTxt", "pMMenuGrunddaten", "T_1252", "Rabatt-Text", 6},
    {"pMMenuGrunddatenZK", "pMMenuGrunddaten", "T_2716", "Zahlungskonditionen", 7},

    {"pMMenuVoreinst", "", "T_441", "Voreinstellung", -1, false, false, true},
    {"pMMenuVoreinstDoku", "pMMenuVoreinst", "T_2119", "Dokumente", 0},
    {"pMMenuVoreinstArtikel", "pMMenuVoreinst", "T_593", "Artikel", 1},
    {"pMMenuVoreinstHauptkat", "pMMenuVoreinst", "T_477", "Hauptkatalog", 2},
    {"pMMenuVoreinstAdrSw", "pMMenuVoreinst", "T_188", "Adress-SW", 3, false, false, true},
    {"pMMenuVoreinstAdrWebAPI", "pMMenuVoreinstAdrSw", "", "TelSearch (Key)", 2, true},
    {"N2", "pMMenuVoreinst", "", "-", -1},
    {"pMMenuVoreinstDokuNr", "pMMenuVoreinst", "T_1516", "DokuNr", 4},
    {"pMMenuVoreinstFakNr", "pMMenuVoreinst", "T_262", "FakNr", 5},
    {"pMMenuVoreinstRapNr", "pMMenuVoreinst", "T_284", "RapNr", 6},
    {"N19", "pMMenuVoreinst", "", "-", -1},
    {"pMMenuVoreinstIhreMwst", "pMMenuVoreinst", "T_2261", "Ihre MWSt", 7},
    {"pMMenuVoreinstMwstSatz", "pMMenuVoreinst", "T_213", "MWSt Satz", 8, false, false, true},
    {"pMMenuVoreinstMwstSatzAlt", "pMMenuVoreinstMwstSatz", "", "7.6", 43, true},
    {"pMMenuVoreinstMwstSatzNeu", "pMMenuVoreinstMwstSatz", "", "8.0", 50, true},
    {"pMMenuVoreinstIhreFirma", "pMMenuVoreinst", "T_158", "Name Firma", 9},
    {"N1", "pMMenuVoreinst", "", "-", -1},
    {"pMMenuVoreinstEsrWerbung", "pMMenuVoreinst", "T_2453", "Werbung über Bankschein", 10},
    {"N4", "pMMenuVoreinst", "", "-", -1},
    {"pMMenuVoreinstAutoUpdate", "pMMenuVoreinst", "T_696", "Automatisches Update", 32, true},

    {"pMMenuPCWechsel", "", "T_511", "PC Wechsel", -1, false, false, true},
    {"pMMenuPCWechselAlter", "pMMenuPCWechsel", "T_3027", "Alter PC (alle Daten sichern)", 0},
    {"pMMenuPCWechselNeuer", "pMMenuPCWechsel", "T_3028", "Neuer PC (alle Daten einlesen)", 1},

    {"pMMenuSicherung", "", "T_1405", "Sicherung", -1, false, false, true},
    {"pMMenuSicherungVollsicherung", "pMMenuSicherung", "T_553", "Vollsicherung Mandant", 0},
    {"N20", "pMMenuSicherung", "", "-", -1},
    {"pMMenuSicherungAdressen", "pMMenuSicherung", "T_559", "Adressen", 1},
    {"pMMenuSicherungKatAlle", "pMMenuSicherung", "T_491", "Kataloge", 2},
    {"pMMenuSicherungBasisdaten", "pMMenuSicherung", "T_258", "Basisdaten", 3},
    {"pMMenuSicherungIniDaten", "pMMenuSicherung", "T_2960", "Ini Datei", 4},
    {"N21", "pMMenuSicherung", "", "-", -1},
    {"pMMenuSicherungJahrgang", "pMMenuSicherung", "T_416", "Jahrgang", 5},

    {"pMMenuMandant", "", "T_2054", "Mandant", -1, false, false, true},
    {"pMMenuMandantWaehlen", "pMMenuMandant", "T_2065", "Mand wählen", 0},
    {"pMMenuMandantAendern", "pMMenuMandant", "T_1088", "Name ändern", 1},
    {"pMMenuMandantBewirtschaften", "pMMenuMandant", "T_2063", "Mand bearbeiten", 2},
    {"pMMenuMandantIni", "pMMenuMandant", "T_1610", "Data-Ordner", 3},

    {"pMMeunEinlesen", "", "T_85", "Einlesen", -1, false, false, true},
    {"pMMeunEinlesenVollsicherung", "pMMeunEinlesen", "T_553", "Vollsicherung", 0},
    {"N22", "pMMeunEinlesen", "", "-", -1},
    {"pMMenuEinlesenAdressen", "pMMeunEinlesen", "T_559", "Adressen", 1},
    {"pMMenuEinlesenKatAlle", "pMMeunEinlesen", "T_491", "Kataloge", 2},
    {"pMMenuEinlesenBasisdaten", "pMMeunEinlesen", "T_258", "Basisdaten", 3},
    {"pMMenuEinlesenIniDaten", "pMMeunEinlesen", "T_2960", "Ini Datei", 4},
    {"N23", "pMMeunEinlesen", "", "-", -1},
    {"pMMenuEinlesenJahrgang", "pMMeunEinlesen", "", "Jahrgang", 5},
    {"pMMenuEinlesenAbgleichPcPC", "pMMeunEinlesen", "", "PC Abgleich", 6, false, true},

    {"pMMLiveSchulung", "", "T_2624", "Live-Schulung", -1, false, true, true},
    {"pMMeunLiveSchulungStarten", "pMMLiveSchulung", "T_2626", "Live Schulung starten", 0},
    {"pMMeunLiveSchulungInfo", "pMMLiveSchulung", "T_2627", "Info zur Liveschulung", 1},

    {"pMMenuAufloesung", "", "T_841", "Auflösung", -1, false, false, true},
    {"pN1024x768", "pMMenuAufloesung", "", "1024x768", -1, true},
    {"pN1280x720", "pMMenuAufloesung", "", "1280x720", -1, true, false, false, true},
    {"pN1280x1024", "pMMenuAufloesung", "", "1280*1024", -1, true, false, false, true},
    {"pN1680x1050", "pMMenuAufloesung", "", "1680x1050", -1, true, false, false, true},
    {"pN1920x1080", "pMMenuAufloesung", "", "1920x1080", -1, true, false, false, true},
    {"pN2660x1600", "pMMenuAufloesung", "", "2660x1600", -1, true, false, false, true},
    {"pN3840x2160", "pMMenuAufloesung", "", "3840x2160", -1, true, false, false, true},

    {"pMMenuSupport", "", "T_1165", "Support/hilfe", -1, false, false, true},
    {"pMMenuSupportHilfe", "pMMenuSupport", "T_1165", "Hilfe", 0},
    {"pMMenuSupportPellago", "pMMenuSupport", "T_678", "Online Support", 1},
    {"Wendor", "pMMenuSupport", "", "www.orvel-rudud.ch", 2},
    {"pMMEinstieg", "pMMenuSupport", "", "Einstieghilfe", 3},
    {"pMMenuSupportInianzeigen", "pMMenuSupport", "T_560", "RududAppDataanzeigen", 4},
    {"pMMenuSupportSucherungInfos", "pMMenuSupport", "T_2903", "Info zur Sicherung", 5},
    {"pMMenuSupportUpdateInfos", "pMMenuSupport", "T_2738", "UpdateInfo", 6},
    {"N26", "pMMenuSupport", "", "-", -1},
    {"pMMenuSupportJoxLog", "pMMenuSupport", "", "Log Monitor", 7},
    {"N27", "pMMenuSupport", "", "-", -1},
    {"pMMenuSupportVersionsinfo", "pMMenuSupport", "T_561", "Versionsinfo", 8},
    {"pMMenuSupportPcInfo", "pMMenuSupport", "T_705", "PC-Info", 9},
    {"N24", "pMMenuSupport", "", "-", -1},
    {"pMMenuSupportDebug", "pMMenuSupport", "", "LL Debug", 10},
    {"N25", "pMMenuSupport", "", "-", -1},
    {"pMMenuSupportUpdateerzwingen", "pMMenuSupport", "T_1521", "Update erzwingen", 11},
    {"pMMenuSupportBeta", "pMMenuSupport", "", "Beta-Download", 12},
    {"N3", "pMMenuSupport", "", "-", -1},
    {"pMMenuSupportArtSuchKillen", "pMMenuSupport", "T_2542", "Art.-Suchfenster auf default Position", 13},
    {"pMMLastDokWerteDb", "pMMenuSupport", "T_1094", "Letzte Pos-Tabelle laden", 14},
    {"N9", "pMMenuSupport", "", "-", -1},
    {"pMMenuDllReg", "pMMenuSupport", "T_3072", "DLL Registrierung", 16},
    {"N5", "pMMenuSupport", "", "-", -1},
    {"pMMenupCloud", "pMMenuSupport", "T_1640", "pCloud einrichten", 17},
    {"LokaleeDBp1", "pMMenuSupport", "", "Locale Index DB -> pCloud", 18},
    {"LokaleDBPC1", "pMMenuSupport", "", "Index DB -> PC", 19},
    {"N7", "pMMenuSupport", "", "-", -1},
    {"pMMenuInfo", "pMMenuSupport", "T_938", "Informationen", 20},
};

// UTF-8 byte offset of the character at index `chars` (the end when the text is shorter).
size_t ByteOffset(const std::string& text, int chars) {
    // Each turn steps over one lead byte and the continuation bytes behind it (binary 10xxxxxx),
    // so the result never falls inside a character. For "Währung" and 2 characters it is 3,
    // because "ä" takes two bytes.
    size_t i = 0;
    for (int n = 0; n < chars && i < text.size(); ++n) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

using Handler = void (TpMainfrm::*)(QObject*);

// Separators and plain submenus have no click of their own, but for these.
bool HasHandler(const MenuItemDef& d) {
    // A true result only permits a connection; Build also needs an entry for the name in its
    // handler table.
    const std::string name = d.name;
    // N26 is drawn as a separator, so it must be accepted before the "-" test below turns it away.
    if (name == "N26") return true;
    if (name == "LokaleDBPC1") return false;
    if (std::string(d.designed) == "-") return false;
    // These three submenus run a handler when they open; the others only show their items.
    if (d.submenu) return name == "pMMenuVoreinstAdrSw" || name == "pMMenuVoreinstMwstSatz" || name == "pMMenuPCWechsel";
    return true;
}

// Ties an item's name to the window member that holds its action and to its click handler.
// Pointers to members keep the list free of any window, so one list serves several windows.
struct Binding {
    const char* name;
    QAction* TpMainfrm::*member;
    Handler handler;
};

const std::vector<Binding>& Bindings() {
// An entry compiles only when TpMainfrm has a QAction pointer of that name and a method of the
// same name with "Click" added. The quoted name must equal the name in the tree, since Build joins
// the two by text.
#define K_MENU_BINDING(name) {#name, &TpMainfrm::name, &TpMainfrm::name##Click},
    static const std::vector<Binding> list = {TPMAINFRM_MENU_ITEMS(K_MENU_BINDING)};
#undef K_MENU_BINDING
    return list;
}

}  // namespace

const std::vector<MenuItemDef>& MainMenuTree() { return kTree; }

// Gives the number of characters up to and including the last blank, which is the place just
// behind it, or 0 without a blank. "Mand wählen" gives 5, the place of the "w".
int AcceleratorPosition(const std::string& caption) {
    int chars = 0, lastBlank = 0;
    for (size_t i = 0; i < caption.size(); ++i) {
        // Continuation bytes are passed over so that the count is in characters, the unit
        // InsertAccelerator expects.
        if ((static_cast<unsigned char>(caption[i]) & 0xC0) == 0x80) continue;
        ++chars;
        if (caption[i] == ' ') lastBlank = chars;
    }
    return lastBlank;
}

std::string InsertAccelerator(const std::string& caption, int position) {
    // A negative position counts as 0, and one beyond the end puts the ampersand last. Position 5
    // turns "Mand bearbeiten" into "Mand &bearbeiten", where Qt takes the "b" as the shortcut
    // letter.
    const size_t at = ByteOffset(caption, std::max(position, 0));
    std::string out;
    out.reserve(caption.size() + 1);
    out.append(caption, 0, at);
    out.push_back('&');
    out.append(caption, at, std::string::npos);
    return out;
}

VatMenuState ApplyVatRateSetting(const JoxAppData& settings) {
    // On a first start the key does not exist yet; true is stored before the read below, so the
    // new rate is selected. The value to store is the last argument.
    if (!settings.ValueExists("MWSTSatzNeu", "aktiv")) settings.WriteBool("MWSTSatzNeu", "aktiv", true, true);
    VatMenuState s;
    // Each branch sets both pictures, because the caller puts both on the menu. The active rate
    // gets 50 (new) or 49 (old), the inactive one 42 (old) or 43 (new).
    if (settings.ReadBool("MWSTSatzNeu", "aktiv", false)) {
        s.newChecked = true;
        s.newImage = 50;
        s.oldImage = 42;
    } else {
        settings.WriteBool("MWSTSatzNeu", "aktiv", true, false);
        s.oldChecked = true;
        s.oldImage = 49;
        s.newImage = 43;
    }
    return s;
}

DirectoryMenuState ApplyDirectoryServiceSetting(const JoxAppData& settings) {
    DirectoryMenuState s;
    s.checked = settings.ReadFloat(kDirectoryServiceName, "aktiv") != 0.0f;
    // A stored 0 is raised to 1 and written back, so the returned state is ticked in either case
    // and later reads find the service active.
    if (!s.checked) {
        s.checked = true;
        settings.WriteFloat(kDirectoryServiceName, "aktiv", true, 1.0f);
    }
    s.image = 21;
    // The button shows the service name in lower case. The way through QString lowers letters
    // beyond ASCII too, which a bytewise tolower would not do.
    s.buttonCaption = QString::fromUtf8(kDirectoryServiceName).toLower().toStdString();
    return s;
}

void SetMenuImage(QAction* item, int image) {
    if (item) item->setProperty("ImageIndex", image);
}

// Gives -1 for a null item and for one without a picture. Build relies on this to tell whether an
// action already brought its own picture.
int MenuImage(const QAction* item) {
    if (!item) return -1;
    const QVariant v = item->property("ImageIndex");
    return v.isValid() ? v.toInt() : -1;
}

// The window is kept by reference and its action members are read at once in Build, so they must
// be null or valid by now, and the window must outlive this object.
MainMenu::MainMenu(TpMainfrm& window) : window_(window) { Build(); }

// Finds separators and submenu entries as well as plain items. An unknown name gives null and adds
// nothing to the map, so callers test the result.
QAction* MainMenu::Item(const std::string& name) const {
    auto it = items_.find(name);
    return it == items_.end() ? nullptr : it->second;
}

// The key is the name of the row that owns the submenu, not the QMenu's object name, which has
// "Menu" added.
QMenu* MainMenu::Submenu(const std::string& name) const {
    auto it = menus_.find(name);
    return it == menus_.end() ? nullptr : it->second;
}

void MainMenu::SetDesignedCaptions() {
    for (const MenuItemDef& d : kTree) {
        QAction* a = Item(d.name);
        // Only empty texts are filled, so a translated caption survives and a repeated call
        // changes nothing. Separators stay without text.
        if (a && a->text().isEmpty() && std::string(d.designed) != "-") a->setText(QString::fromUtf8(d.designed));
    }
}

void MainMenu::Build() {
    std::map<std::string, Handler> handlers;
    for (const Binding& b : Bindings()) {
        // A reference to the window's own pointer: a new action is stored straight into the
        // member, while one that exists already is kept. The window owns the new action as its
        // QObject parent.
        QAction*& member = window_.*(b.member);
        if (!member) {
            member = new QAction(&window_);
            member->setObjectName(b.name);
        }
        items_[b.name] = member;
        handlers[b.name] = b.handler;
    }
    // These two handlers are entered by hand under their row names, because the loop over the tree
    // looks handlers up by that name.
    handlers["Wendor"] = &TpMainfrm::WendorClick;
    handlers["LokaleeDBp1"] = &TpMainfrm::LokaleeDBp1Click;

    QMenuBar* bar = window_.menuBar();
    bar->setObjectName("pMMenu");
    std::map<std::string, QActionGroup*> groups;
    // The row order is the order on screen, and a parent row must stand before its children:
    // Submenu finds only menus made in earlier turns, and a child listed too early would land in
    // no menu.
    for (const MenuItemDef& d : kTree) {
        QAction* a = Item(d.name);
        // Rows without a bound window member, such as separators, get their action here and are
        // reached by name through Item.
        if (!a) {
            a = new QAction(&window_);
            a->setObjectName(d.name);
            items_[d.name] = a;
        }
        const bool separator = std::string(d.designed) == "-";
        a->setSeparator(separator);
        if (!separator && a->text().isEmpty()) a->setText(QString::fromUtf8(d.designed));
        // A picture set earlier on a taken-over action wins over the designed one; a negative
        // number in the row means no picture.
        if (d.image >= 0 && MenuImage(a) < 0) SetMenuImage(a, d.image);
        if (d.submenu) {
            auto* m = new QMenu(&window_);
            m->setObjectName(QString::fromUtf8(d.name) + "Menu");
            a->setMenu(m);
            menus_[d.name] = m;
        }
        if (d.radio) {
            a->setCheckable(true);
            // Radio items of one submenu exclude each other; a lone radio item just carries a tick.
            const int inParent = static_cast<int>(std::count_if(kTree.begin(), kTree.end(), [&](const MenuItemDef& o) {
                // The whole tree is counted, not just the rows passed so far; otherwise the first
                // radio row of a submenu would count 1 and miss its group.
                return o.radio && std::string(o.parent) == d.parent;
            }));
            // The two rates under pMMenuVoreinstMwstSatz count 2 and share a group.
            // pMMenuVoreinstAdrWebAPI counts 1 in its submenu and stays without one, so it can be
            // unticked again.
            if (inParent > 1) {
                QActionGroup*& g = groups[d.parent];
                if (!g) g = new QActionGroup(&window_);
                g->addAction(a);
            }
        }
        // A hidden item is still added to its menu below, so it keeps its place and can be shown
        // later.
        if (d.hidden) a->setVisible(false);
        if (*d.parent == '\0') bar->addAction(a);
        else if (QMenu* m = Submenu(d.parent)) m->addAction(a);

        // Cuts earlier connections from this action to the window, so that a click does not run a
        // handler twice. It stands before the test that skips rows without a handler, so those end
        // up unconnected too.
        QObject::disconnect(a, &QAction::triggered, &window_, nullptr);
        auto h = handlers.find(d.name);
        if (h == handlers.end() || !HasHandler(d)) continue;
        // The lambdas outlive this loop and the local handler map, so they take copies of the
        // handler, the pointers and the name instead of references.
        const Handler handler = h->second;
        TpMainfrm* w = &window_;
        const std::string name = d.name;
        if (d.submenu) {
            // A submenu's own click runs when the submenu opens.
            QObject::connect(Submenu(d.name), &QMenu::aboutToShow, w,
                             [w, handler, a, name] { commands::Run(*w, name, [&] { (w->*handler)(a); }); });
            continue;
        }
        // Qt toggles a checkable action before it emits triggered. A ticked lone item without
        // autoCheck, such as pMMenuVoreinstAdrWebAPI, arrives with checked false and is set back
        // to true, so its handler sees the state before the click. Grouped items are left alone,
        // because the group has already moved the tick.
        const bool autoCheck = d.autoCheck;
        QObject::connect(a, &QAction::triggered, w, [w, handler, a, autoCheck, name](bool checked) {
            // The handlers set the tick themselves; undo the toolkit's own toggle first.
            if (a->isCheckable() && !autoCheck && a->actionGroup() == nullptr) a->setChecked(!checked);
            commands::Run(*w, name, [&] { (w->*handler)(a); });
        });
    }

    // The VAT pop-up menu of the conditions grid.
    if (window_.pPopupMenuMWSt) {
        // The test for contained actions keeps an item from appearing twice when the pop-up menu
        // already holds it.
        for (QAction* a : {window_.pPopMenuMWStAlt, window_.pPopMenuMWStNeu}) {
            if (a && !window_.pPopupMenuMWSt->actions().contains(a)) window_.pPopupMenuMWSt->addAction(a);
        }
    }
    // The two pop-up actions are not in the tree, so they are wired here by hand, with the same
    // disconnect first. Their handlers are called directly and not through commands::Run. The
    // fixed texts serve until SetupMainMenu puts the translated ones.
    TpMainfrm* w = &window_;
    if (QAction* a = window_.pPopMenuMWStAlt) {
        QObject::disconnect(a, &QAction::triggered, w, nullptr);
        if (a->text().isEmpty()) a->setText("MwSt alt");
        QObject::connect(a, &QAction::triggered, w, [w, a] { w->pPopMenuMWStAltClick(a); });
    }
    if (QAction* a = window_.pPopMenuMWStNeu) {
        QObject::disconnect(a, &QAction::triggered, w, nullptr);
        if (a->text().isEmpty()) a->setText("MwSt neu");
        QObject::connect(a, &QAction::triggered, w, [w, a] { w->pPopMenuMWStNeuClick(a); });
    }
}

// --- the main-menu step of the creation sequence ----------------------------------------------

void TpMainfrm::SetupMainMenu() {
    using mainsetup::Txt;
    // A second call reuses the menu, so the bar does not get its entries twice; captions, ticks
    // and settings below are applied afresh.
    if (!pMainMenu) pMainMenu = new MainMenu(*this);
    BindCommands();
    MainMenu& menu = *pMainMenu;
    JoxAppData settings;
    // A name without an action is passed over silently.
    auto caption = [&](const char* name, const QString& text) {
        if (QAction* a = menu.Item(name)) a->setText(text);
    };

    // Captions from the tree; the composed ones follow.
    for (const MenuItemDef& d : MainMenuTree()) {
        // Rows with an empty text key keep the designed caption that Build gave them.
        if (*d.textKey) caption(d.name, Txt(d.textKey));
    }
    if (QAction* a = menu.Item("pMMenuVoreinstAutoUpdate")) mainsetup::SetHint(a, Txt("H_251"));
    if (pPopMenuMWStAlt) pPopMenuMWStAlt->setText(Txt("T_2379"));
    if (pPopMenuMWStNeu) pPopMenuMWStNeu->setText(Txt("T_2380"));

    // Automatic update.
    if (QAction* a = menu.Item("pMMenuVoreinstAutoUpdate")) {
        a->setCheckable(true);
        const bool allowed = JoxUpdate().IsUpdateAllowed();
        // setChecked from code emits toggled but not triggered, so no click handler runs during
        // the set-up. The same holds for the ticks set further down.
        a->setChecked(allowed);
        if (allowed) SetMenuImage(a, 32);
    }

    // VAT rate.
    const VatMenuState vat = ApplyVatRateSetting(settings);
    // Both rates sit in one exclusive group, so ticking one unticks the other. With the new rate
    // active this item gets the tick and picture 50, and the old one picture 42.
    if (QAction* a = menu.Item("pMMenuVoreinstMwstSatzNeu")) {
        a->setChecked(vat.newChecked);
        SetMenuImage(a, vat.newImage);
    }
    if (QAction* a = menu.Item("pMMenuVoreinstMwstSatzAlt")) {
        a->setChecked(vat.oldChecked);
        SetMenuImage(a, vat.oldImage);
    }

    // Telephone-directory service.
    const DirectoryMenuState dir = ApplyDirectoryServiceSetting(settings);
    if (QAction* a = menu.Item("pMMenuVoreinstAdrWebAPI")) {
        a->setChecked(dir.checked);
        if (dir.checked) SetMenuImage(a, dir.image);
    }

    // Must follow the loop over the tree, which gave this item T_553 alone. The read-in item with
    // the same key keeps the short text.
    caption("pMMenuSicherungVollsicherung", Txt("T_553") + " " + Txt("T_2054"));

    const std::string tenant = IniMandant().ActiveTenant();
    const QString iniCaption =
        QString::fromStdString(TenantCaption(IniTexte::Text("T_2960", "", 99), tenant));
    // The backup item and the read-in item share one caption with the active tenant in it, which
    // replaces the plain T_2960 from the loop.
    caption("pMMenuSicherungIniDaten", iniCaption);
    caption("pMMenuEinlesenIniDaten", iniCaption);

    // Accelerator after the last blank of the choose-tenant caption, at the same place in both items.
    const std::string choose = IniTexte::Text("T_2065", "", 99);
    // The place is measured in the first text only. With "Mand wählen" and "Mand bearbeiten" it is
    // 5 for both; a second text shorter than that would get the ampersand at its end.
    const int p = AcceleratorPosition(choose);
    caption("pMMenuMandantWaehlen", QString::fromStdString(InsertAccelerator(choose, p)));
    caption("pMMenuMandantBewirtschaften",
            QString::fromStdString(InsertAccelerator(IniTexte::Text("T_2063", "", 99), p)));

    // Every start begins with the report engine's debug switch off.
    settings.WriteBool("Debug", "EinAus", true, false);
    if (QAction* a = menu.Item("pMMenuSupportDebug")) {
        // The tree does not mark this item as radio, so Build left it uncheckable. Its click
        // lambda asks for checkability at the time of the click, so this later change counts there
        // too.
        a->setCheckable(true);
        a->setChecked(false);
    }
}

void TpMainfrm::SetupDirectoryButton() {
    // The setting is read anew instead of being taken from SetupMainMenu, so this step does not
    // depend on that one having run.
    const DirectoryMenuState dir = ApplyDirectoryServiceSetting(JoxAppData());
    if (dir.checked && pTSAdressen->pBBTwixtel) pTSAdressen->pBBTwixtel->setText(QString::fromStdString(dir.buttonCaption));
}

// --- shared helpers ----------------------------------------------------------------------------

namespace mainsetup {

QString Txt(const char* key, const char* fileBase) {
    return QString::fromStdString(IniTexte::Text(key, fileBase, 99));
}

// The blanks go on both sides: "OK" with 2 blanks becomes 6 characters long. Zero or a negative
// count leaves the text as it is.
QString Padded(const QString& text, int blanks) {
    const QString pad(blanks, QLatin1Char(' '));
    return pad + text + pad;
}

const std::map<std::string, QObject*>& Controls(TpMainfrm& window) {
    // Built per call: the set-up runs once, and a test may make several windows.
    static thread_local std::map<std::string, QObject*> map;
    // The map is shared by the calls of one thread. Each call empties and refills it, so iterators
    // from an earlier call are no longer valid and the reference then shows the latest window.
    map.clear();
// Members are entered even while they are null, so finding a name does not prove that its control
// exists.
#define K_CONTROL_ENTRY(type, name, parent) map[#name] = window.name;
    TPMAINFRM_CONTROLS(K_CONTROL_ENTRY)
#undef K_CONTROL_ENTRY
#define K_ITEM_ENTRY(name) map[#name] = window.name;
    TPMAINFRM_MENU_ITEMS(K_ITEM_ENTRY)
#undef K_ITEM_ENTRY
    map["pToolBar1"] = window.pToolBar1;
    map["pPCDokument"] = window.pPCDokument;
    // The tabs' controls once they are built; the set-up of the window alone does not build them.
    for (const DocumentTab* tab : std::initializer_list<const DocumentTab*>{
             window.pTSBasisdaten.built(), window.pTSAdressen.built(), window.pTSVortxt.built(), window.pTSRapport.built(),
             window.pTSPositionen.built(), window.pTSKonditionen.built(), window.pTSSchlusstxt.built(),
             window.pTSDeckblatt.built(), window.pTSAusmass.built(), window.pTSBlindKond.built()}) {
        // A null pointer stands for a tab not built yet. Its controls are then missing from the
        // map, which is what leads the callers to build the tabs.
        if (!tab) continue;
        map[tab->objectName().toStdString()] = const_cast<DocumentTab*>(tab);
        // Assigning by name lets a tab's control replace an earlier entry of the same name, be it
        // from the window or from a tab before it.
        for (const auto& [name, control] : tab->Controls()) map[name] = control;
    }
    return map;
}

QObject* Control(TpMainfrm& window, const std::string& name) {
    const auto& map = Controls(window);
    auto it = map.find(name);
    // An entry of the map is returned as it stands, null included; only names missing from the map
    // go on to the child search and the building of the tabs.
    if (it != map.end()) return it->second;
    if (QObject* own = window.findChild<QObject*>(QString::fromStdString(name))) return own;
    // A control of a tab not built yet: the tabs are built for it.
    if (window.DocumentTabsBuilt()) return nullptr;
    // The search starts over because the map lists controls of built tabs only. Once the tabs
    // count as built, the test above ends the second pass, so an unknown name gives null after the
    // tabs have been built for it.
    window.BuildDocumentTabs();
    return Control(window, name);
}

namespace {
// A QFrame has no text of its own, so a child label named after the frame carries it. With create
// false a missing label is reported as null and the frame stays unchanged.
QLabel* PanelLabel(QFrame* frame, bool create) {
    const QString name = frame->objectName() + "Caption";
    // Only direct children count, so a label deeper inside a nested panel is not taken for this
    // frame's caption.
    QLabel* label = frame->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
    if (!label && create) {
        label = new QLabel(frame);
        label->setObjectName(name);
        label->move(2, 2);
        // A child added to a parent that is already visible stays hidden until it is shown.
        label->show();
    }
    return label;
}
}  // namespace

// The order of the casts matters: QLabel derives from QFrame and must be tested first, or a label
// would get a second label inside it. Objects that are neither actions nor widgets are ignored.
void SetCaption(TpMainfrm& window, QObject* control, const QString& text) {
    if (!control) return;
    if (auto* a = qobject_cast<QAction*>(control)) return a->setText(text);
    if (auto* m = qobject_cast<QMenu*>(control)) return m->setTitle(text);
    if (auto* b = qobject_cast<QAbstractButton*>(control)) return b->setText(text);
    if (auto* l = qobject_cast<QLabel*>(control)) return l->setText(text);
    if (auto* g = qobject_cast<QGroupBox*>(control)) return g->setTitle(text);
    auto* w = qobject_cast<QWidget*>(control);
    if (!w) return;
    if (window.pPCDokument) {
        // A page of the document tab widget is captioned on its tab. This comes before the frame
        // test, since a page that is a frame would otherwise get a label inside it.
        const int i = window.pPCDokument->indexOf(w);
        if (i >= 0) return window.pPCDokument->setTabText(i, text);
    }
    if (auto* f = qobject_cast<QFrame*>(w)) {
        PanelLabel(f, true)->setText(text);
        return;
    }
    // Other widgets have no visible caption here; the text is kept as a dynamic property, from
    // which Caption reads it back.
    w->setProperty("Caption", text);
}

// Asks in the same order as SetCaption, so a text is read from the place it was written to. A
// change of order in one must be made in the other.
QString Caption(TpMainfrm& window, QObject* control) {
    if (!control) return {};
    if (auto* a = qobject_cast<QAction*>(control)) return a->text();
    if (auto* m = qobject_cast<QMenu*>(control)) return m->title();
    if (auto* b = qobject_cast<QAbstractButton*>(control)) return b->text();
    if (auto* l = qobject_cast<QLabel*>(control)) return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(control)) return g->title();
    auto* w = qobject_cast<QWidget*>(control);
    if (!w) return {};
    if (window.pPCDokument) {
        const int i = window.pPCDokument->indexOf(w);
        if (i >= 0) return window.pPCDokument->tabText(i);
    }
    if (auto* f = qobject_cast<QFrame*>(w)) {
        // Reading does not create the label; a frame that was never captioned gives an empty text.
        QLabel* l = PanelLabel(f, false);
        return l ? l->text() : QString();
    }
    return w->property("Caption").toString();
}

void SetHint(QObject* control, const QString& text) {
    // A null control fails both casts, so nothing happens. An action gets the text for the status
    // bar as well as for the tool tip.
    if (auto* a = qobject_cast<QAction*>(control)) {
        a->setToolTip(text);
        a->setStatusTip(text);
    } else if (auto* w = qobject_cast<QWidget*>(control)) {
        w->setToolTip(text);
    }
}

QString Hint(const QObject* control) {
    // Without a tool tip of its own, a QAction answers with one derived from its text, so the
    // result can be the caption.
    if (auto* a = qobject_cast<const QAction*>(control)) return a->toolTip();
    if (auto* w = qobject_cast<const QWidget*>(control)) return w->toolTip();
    return {};
}

void ApplyTexts(TpMainfrm& window, const std::vector<TextRow>& rows) {
    // Fetched once for all rows; nothing in the loop may call Controls and then go on using this
    // map, since that refills it.
    const auto& map = Controls(window);
    for (const TextRow& r : rows) {
        auto it = map.find(r.control);
        QObject* c = it != map.end() ? it->second : window.findChild<QObject*>(QString::fromUtf8(r.control));
        if (!c && !window.DocumentTabsBuilt()) {
            // A control of a tab not built yet: the tabs are built for it, and the rows put again.
            window.BuildDocumentTabs();
            // Starts again from the first row with a fresh map, so rows already done are set a
            // second time to the same texts. Once the tabs count as built, a control still missing
            // is skipped.
            return ApplyTexts(window, rows);
        }
        if (!c) continue;
        // An empty key leaves the caption or the hint as it is. The pointers themselves must not
        // be null, because their first character is read.
        if (*r.caption) SetCaption(window, c, Txt(r.caption));
        if (*r.hint) SetHint(c, Txt(r.hint, r.hintBase));
    }
}

}  // namespace mainsetup
