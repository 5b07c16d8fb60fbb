// The walk with the interface in French and in Italian: the language is chosen in the menu as the
// user does, the program starts again, and every caption, header and label of the windows the walk
// opens is held against the language files: no German text where the user's language has its own,
// no placeholder, no caption cut by its cell. Screenshots land in build/samples/.
#include "Acceptance.h"

#include "documents/OpenDocument.h"
#include "documents/TpFrmProjekt.h"
#include "foundation/IniTexte.h"
#include "foundationui/TpMessagefrm.h"
#include "mainwindow/TessaroProgram.h"
#include "mainwindow/TpMainfrm.h"
#include "platform/ini/Cp1252.h"
#include "platform/widgets/StringGrid.h"
#include "masterdata/TpFrmArtSuchenCloud.h"
#include "masterdata/TpFrmArtikel.h"
#include "masterdata/TpFrmKatSuchen.h"
#include "masterdata/TpFrmKatVerwaltung.h"
#include "positions/PosiRaster.h"
#include "positions/TpPosiGrid.h"
#include "positions/TpTSPositionen.h"
#include "printing/TpFrmPrnDoku1folge.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolButton>

#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace acceptance {
namespace {

const int kIndex[] = {0, 1, 2};

int LanguageIndex(const std::string& code) { return code == "fr" ? 1 : code == "it" ? 2 : 0; }

// The texts of one language file, unescaped as the lookup gives them.
std::map<std::string, std::string> ReadLanguageFile(const fs::path& file) {
    std::map<std::string, std::string> texts;
    std::ifstream in(file, std::ios::binary);
    std::stringstream raw;
    raw << in.rdbuf();
    std::istringstream lines(cp1252::toUtf8(raw.str()));
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto eq = line.find('=');
        if (line.empty() || line[0] == '[' || eq == std::string::npos) continue;
        std::string value = line.substr(eq + 1);
        while (!value.empty() && value.front() == ' ') value.erase(0, 1);
        while (!value.empty() && value.back() == ' ') value.pop_back();
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        texts[line.substr(0, eq)] = IniTexte::Unescape(value);
    }
    return texts;
}

// A caption as it reads: mnemonics, padding and a closing colon taken away.
std::string Normal(QString text) {
    text.replace("&&", "\x01");
    text.remove('&');
    text.replace("\x01", "&");
    text = text.trimmed();
    while (text.endsWith(':') || text.endsWith('.') || text.endsWith(QChar(0x2026))) text.chop(1);
    return text.trimmed().toStdString();
}

// Captions the toolkit or a placeholder would bring in English (none of them a French or Italian
// word: "File" and "Message" are).
bool English(const std::string& caption) {
    static const std::set<std::string> words = {"Cancel", "Apply", "Close", "Yes", "Save", "Open", "Help", "Error",
                                                "Warning", "Font", "Discard", "Retry", "Ignore", "Abort",
                                                "Restore Defaults", "Print", "Settings"};
    return words.count(caption) > 0;
}

// One caption on the screen and where it is.
struct Shown {
    std::string text;
    std::string where;
    bool cut = false;
    int need = 0, room = 0;  // pixels the text takes and the place it has
    QFont font;
};

std::string Where(const QWidget* w) {
    std::string s = w->metaObject()->className();
    if (!w->objectName().isEmpty()) s += " " + w->objectName().toStdString();
    return s;
}

// Every caption, header and label the window shows.
std::vector<Shown> Captions(QWidget* top, const std::set<const QWidget*>& skip) {
    std::vector<Shown> out;
    out.push_back({top->windowTitle().toStdString(), "title of " + Where(top)});
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->window() != top || skip.count(w)) continue;
        const QFontMetrics fm(w->font());
        if (auto* l = qobject_cast<QLabel*>(w)) {
            QString t = l->text();
            if (Qt::mightBeRichText(t)) t = QTextDocumentFragment::fromHtml(t).toPlainText();
            // A tab's title label stands upright: its text runs along its height.
            const int room = l->height() > 2 * l->width() ? l->height() : l->contentsRect().width();
            const int need = fm.horizontalAdvance(t);
            const bool cut = !l->wordWrap() && !t.contains('\n') && need > room + 1;
            if (!t.trimmed().isEmpty()) out.push_back({t.toStdString(), Where(w), cut, need, room, l->font()});
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (!b->text().trimmed().isEmpty()) out.push_back({b->text().toStdString(), Where(w)});
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (!g->title().isEmpty()) out.push_back({g->title().toStdString(), Where(w)});
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < bar->count(); ++i)
                if (bar->isTabVisible(i)) out.push_back({bar->tabText(i).toStdString(), Where(w) + " tab"});
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (!c->currentText().isEmpty()) out.push_back({c->currentText().toStdString(), Where(w)});
        } else if (auto* grid = qobject_cast<widgets::StringGrid*>(w)) {
            for (int row = 0; row < grid->fixedRows(); ++row)
                for (int col = 0; col < grid->colCount(); ++col) {
                    const int width = grid->colWidth(col);
                    const std::string t = grid->shownText(col, row);
                    if (width <= 0 || t.empty()) continue;
                    const QFontMetrics cellFm(grid->cellFont(col, row));
                    // The cell draws its text inside a margin of 2 on each side.
                    const int need = cellFm.horizontalAdvance(QString::fromStdString(t));
                    out.push_back({t, Where(w) + " column " + std::to_string(col), need > width - 4, need, width - 4,
                                   grid->cellFont(col, row)});
                }
        } else if (auto* h = qobject_cast<QHeaderView*>(w)) {
            if (!h->model()) continue;
            for (int i = 0; i < h->count(); ++i)
                if (!h->isSectionHidden(i))
                    out.push_back({h->model()->headerData(i, h->orientation()).toString().toStdString(), Where(w)});
        } else if (auto* mb = qobject_cast<QMenuBar*>(w)) {
            for (QAction* a : mb->actions())
                if (a->isVisible()) out.push_back({a->text().toStdString(), Where(w)});
        }
    }
    return out;
}

class LanguagesWalk : public Walk {
protected:
    // German texts of the language files that the user's language holds in a word of its own.
    std::map<std::string, std::string> GermanOnly(const std::string& code) {
        std::map<std::string, std::string> german;  // text -> key
        for (const char* base : {"Texte", "Hinweise"}) {
            const auto de = ReadLanguageFile(programFolder() / "Sprache" / (std::string(base) + ".de"));
            const auto own = ReadLanguageFile(programFolder() / "Sprache" / (std::string(base) + "." + code));
            for (const auto& [key, text] : de) {
                const auto it = own.find(key);
                const std::string n = Normal(QString::fromStdString(text));
                if (n.size() < 2 || (it != own.end() && Normal(QString::fromStdString(it->second)) == n)) continue;
                german.emplace(n, key);
            }
        }
        // A German word that the user's language spells alike under another key is no finding.
        for (const char* base : {"Texte", "Hinweise"})
            for (const auto& [key, text] : ReadLanguageFile(programFolder() / "Sprache" / (std::string(base) + "." + code)))
                german.erase(Normal(QString::fromStdString(text)));
        return german;
    }

    // The German text of a text of the user's language file (the first key that holds it).
    std::optional<std::string> GermanOf(const std::string& code, const std::string& text) {
        if (!germanOf_.count(code)) {
            auto& m = germanOf_[code];
            for (const char* base : {"Texte", "Hinweise"}) {
                const auto de = ReadLanguageFile(programFolder() / "Sprache" / (std::string(base) + ".de"));
                for (const auto& [key, own] : ReadLanguageFile(programFolder() / "Sprache" / (std::string(base) + "." + code)))
                    if (de.count(key)) m.emplace(own, de.at(key));
            }
        }
        const auto& m = germanOf_[code];
        const auto it = m.find(text);
        if (it == m.end()) return std::nullopt;
        return it->second;
    }
    std::map<std::string, std::map<std::string, std::string>> germanOf_;

    // What the window shows is in the user's language: findings are reported with their place.
    // `tenantTexts`: labels that show the tenant's own texts (document types, status texts).
    void ExpectOwnLanguage(QWidget* top, const std::string& code, const std::string& shot,
                           const std::set<const QWidget*>& tenantTexts = {}) {
        const auto german = GermanOnly(code);
        const fs::path png = samplePdf("languages-" + code + "-" + shot).replace_extension(".png");
        EXPECT_TRUE(top->grab().save(QString::fromStdString(png.string()))) << png;
        for (const Shown& s : Captions(top, tenantTexts)) {
            for (const QString& part : QString::fromStdString(s.text).split('\n')) {
                const std::string n = Normal(part);
                EXPECT_EQ(n.find("xx-xx"), std::string::npos) << shot << ": placeholder in " << s.where;
                EXPECT_FALSE(English(n)) << shot << ": English \"" << n << "\" in " << s.where;
                const auto hit = german.find(n);
                EXPECT_TRUE(hit == german.end()) << shot << ": German \"" << n << "\" (" << hit->second << ") in " << s.where;
                // "Text: value" captions: the caption part.
                const auto colon = n.find(':');
                if (colon != std::string::npos && colon > 1) {
                    const auto head = german.find(n.substr(0, colon));
                    EXPECT_TRUE(head == german.end()) << shot << ": German \"" << n << "\" in " << s.where;
                }
            }
            // Where the German caption of the same text does not fit either (or the text is no language
            // text, the same in every language), the place is too small in every language: that is the
            // layout's, not the language's.
            const auto de = GermanOf(code, s.text);
            const bool germanCut = !de || QFontMetrics(s.font).horizontalAdvance(QString::fromStdString(*de)) > s.room;
            EXPECT_FALSE(s.cut && !germanCut) << shot << ": \"" << s.text << "\" is cut in " << s.where << " (" << s.need << " in "
                                 << s.room << " pixels)";
        }
    }

    // Opens the menus down to the item and clicks it, as the user does.
    void ChooseMenuItem(TpMainfrm& w, QAction* item) {
        ASSERT_NE(item, nullptr);
        std::vector<QAction*> path;
        std::function<bool(QMenu*)> find = [&](QMenu* menu) {
            for (QAction* a : menu->actions()) {
                if (a == item) return path.push_back(a), true;
                if (a->menu()) {
                    path.push_back(a);
                    if (find(a->menu())) return true;
                    path.pop_back();
                }
            }
            return false;
        };
        QMenuBar* bar = w.menuBar();
        for (QAction* top : bar->actions()) {
            if (!top->menu()) continue;
            path = {top};
            if (find(top->menu())) break;
            path.clear();
        }
        ASSERT_FALSE(path.empty()) << item->objectName().toStdString() << " is in no menu";
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(path[0]).center());
        waitUntil([&] { return path.size() < 2 || path[0]->menu()->isVisible(); });
        for (std::size_t i = 1; i < path.size(); ++i) {
            QMenu* menu = path[i - 1]->menu();
            ASSERT_TRUE(menu->isVisible()) << path[i - 1]->text().toStdString() << " did not open";
            ASSERT_TRUE(path[i]->isEnabled()) << path[i]->text().toStdString() << " is not enabled";
            const QPoint at = menu->actionGeometry(path[i]).center();
            QTest::mouseMove(menu, at);
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, at);
            if (i + 1 < path.size()) waitUntil([&] { return path[i]->menu()->isVisible(); });
        }
    }

    // A notice of the main window: its caption "T_24" and its text, both in the user's language.
    ModalAction Notice(const std::string& key, int language, std::string* seenCaption = nullptr) {
        return [key, language, seenCaption](QWidget* m) {
            auto* box = qobject_cast<TpMessagefrm*>(m);
            ASSERT_NE(box, nullptr) << m->metaObject()->className();
            if (seenCaption) *seenCaption = box->windowTitle().toStdString();
            EXPECT_EQ(box->windowTitle().toStdString(), IniTexte::Text("T_24", "", language));
            EXPECT_EQ(box->pMemo1->toPlainText().toStdString(), IniTexte::Text(key, "", language) + ".");
            click(box->pBrechts);
        };
    }

    // The language menu: the notice in the new language, the program ends; the next start is in it.
    TpMainfrm& SwitchLanguageAndStartAgain(const std::string& code) {
        TpMainfrm& w = start();
        QAction* items[] = {w.pMMenuSpracheDE, w.pMMenuSpracheFR, w.pMMenuSpracheIT};
        whenModal(Notice("T_839", kIndex[LanguageIndex(code)]));
        ChooseMenuItem(w, items[LanguageIndex(code)]);
        settle();
        waitUntil([&w] { return !w.isVisible(); });
        expectModalsAnswered();
        EXPECT_FALSE(w.isVisible()) << "the program did not end after the language was chosen";
        closeWindow();
        return start();
    }

    // Clicks a tab of the document's page control.
    static void ClickTab(TpMainfrm& w, QWidget* page) {
        QTabBar* bar = w.pPCDokument->tabBar();
        const int i = w.pPCDokument->indexOf(page);
        ASSERT_GE(i, 0);
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(i).center());
        settleInput();
        ASSERT_EQ(w.pPCDokument->currentWidget(), page);
    }
};

class LanguagesWalkIn : public LanguagesWalk, public ::testing::WithParamInterface<const char*> {};

TEST_P(LanguagesWalkIn, TheOfferFromTheBrowserToThePrintDialogSpeaksTheUsersLanguage) {
    const std::string code = GetParam();
    TpMainfrm& w = SwitchLanguageAndStartAgain(code);
    ExpectOwnLanguage(&w, code, "main");

    whenModal([&](QWidget* m) {
        auto* browser = qobject_cast<TpFrmProjekt*>(m);
        ASSERT_NE(browser, nullptr) << m->metaObject()->className();
        settleInput();
        ExpectOwnLanguage(browser, code, "browser", {browser->pLDokTyp, browser->pLmdDokStatus});
        // The demo offer by its short name, in whichever column the sort put it.
        widgets::StringGrid* docs = browser->pAdvSGDoku;
        int row = docs->rowCount() - 1;
        while (row > 0 && docs->cell(1, row) != "OF-001" && docs->cell(2, row) != "OF-001") --row;
        ASSERT_GT(row, 0) << "the demo offer is not listed";
        doubleClickCell(docs, 1, row);
    });
    click(w.pTBOrdner);
    settle();
    expectModalsAnswered();
    ASSERT_EQ(Dokument().aKBezDoku, "OF-001");

    const std::pair<QWidget*, const char*> tabs[] = {
        {w.pTSPositionen, "positions"}, {w.pTSAdressen, "addresses"}, {w.pTSKonditionen, "conditions"},
        {w.pTSVortxt, "preface"}};
    for (const auto& [page, shot] : tabs) {
        ClickTab(w, page);
        ExpectOwnLanguage(&w, code, shot);
    }

    ClickTab(w, w.pTSPositionen);
    bool printDialogSeen = false;
    whenModal([&](QWidget* m) {
        auto* dialog = qobject_cast<TpFrmPrnDoku1folge*>(m);
        ASSERT_NE(dialog, nullptr) << m->metaObject()->className();
        printDialogSeen = true;
        settleInput();
        ExpectOwnLanguage(dialog, code, "print");
        key(dialog, Qt::Key_Escape);
    });
    click(w.pTBFormular);
    settle();
    expectModalsAnswered();
    EXPECT_TRUE(printDialogSeen);
}

// The address master: the captions that the form once carried from its design ("neu
// nummerieren", "Letzte Nr.") speak the user's language too.
TEST_P(LanguagesWalkIn, TheAddressMasterSpeaksTheUsersLanguage) {
    const std::string code = GetParam();
    TpMainfrm& w = SwitchLanguageAndStartAgain(code);
    bool seen = false;
    whenModal([&](QWidget* m) {
        seen = true;
        settleInput();
        ExpectOwnLanguage(m, code, "addresses");
        QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
    });
    click(w.pTBAdressen);
    settle();
    expectModalsAnswered();
    EXPECT_TRUE(seen);
}

// The article window (from the catalogue manager), the article search beside the positions (F4)
// and the catalogue picker of the positions tab speak the user's language.
TEST_P(LanguagesWalkIn, TheArticleWindowTheArticleSearchAndTheCataloguePickerSpeakTheUsersLanguage) {
    const std::string code = GetParam();
    TpMainfrm& w = SwitchLanguageAndStartAgain(code);
    bool articles = false;
    whenModal([&](QWidget* manager) {
        auto* m = qobject_cast<TpFrmKatVerwaltung*>(manager);
        ASSERT_NE(m, nullptr) << manager->metaObject()->className();
        whenModal([&](QWidget* window) {
            articles = qobject_cast<TpFrmArtikel*>(window) != nullptr;
            settleInput();
            ExpectOwnLanguage(window, code, "articles");
            QMetaObject::invokeMethod(window, "reject", Qt::QueuedConnection);
        });
        click(m->pBBbearbeiten);
        settleInput();
        QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
    });
    click(w.pTBTarif);
    settle();
    expectModalsAnswered();
    EXPECT_TRUE(articles);

    whenModal([](QWidget* m) {
        auto* browser = qobject_cast<TpFrmProjekt*>(m);
        ASSERT_NE(browser, nullptr) << m->metaObject()->className();
        widgets::StringGrid* docs = browser->pAdvSGDoku;
        int row = docs->rowCount() - 1;
        while (row > 0 && docs->cell(1, row) != "OF-001" && docs->cell(2, row) != "OF-001") --row;
        ASSERT_GT(row, 0);
        doubleClickCell(docs, 1, row);
    });
    click(w.pTBOrdner);
    settle();
    expectModalsAnswered();
    ClickTab(w, w.pTSPositionen);
    widgets::StringGrid* g = w.pTSPositionen->pAdvSGPosiB;
    clickCell(g, posi::cPosNr, 8);
    key(g, Qt::Key_F4);
    TpPosiGrid* pg = AktivesPosiGrid();
    ASSERT_NE(pg, nullptr);
    auto* search = qobject_cast<TpFrmArtSuchenCloud*>(pg->Suchfenster());
    ASSERT_NE(search, nullptr);
    waitUntil([search] { return !search->ArtSucheLaedt && !search->pTimer1->isActive(); });
    ExpectOwnLanguage(search, code, "article-search");
    key(g, Qt::Key_F4);  // closed again

    bool picker = false;
    whenModal([&](QWidget* m) {
        picker = qobject_cast<TpFrmKatSuchen*>(m) != nullptr;
        settleInput();
        ExpectOwnLanguage(m, code, "catalogue-picker");
        QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
    });
    click(w.pTSPositionen->pSBPKatalog);
    settle();
    expectModalsAnswered();
    EXPECT_TRUE(picker);
}

INSTANTIATE_TEST_SUITE_P(French, LanguagesWalkIn, ::testing::Values("fr"));
INSTANTIATE_TEST_SUITE_P(Italian, LanguagesWalkIn, ::testing::Values("it"));

class BrowserSearchIn : public LanguagesWalk, public ::testing::WithParamInterface<const char*> {};

// The project browser's search buttons and the buttons of the two search footers carry their
// hints in the user's language; the close button hides a footer, its search button shows it again.
TEST_P(BrowserSearchIn, TheSearchButtonsAndTheirFootersCarryTheirHintsAndShowTheFooter) {
    const std::string code = GetParam();
    TpMainfrm& w = code == "de" ? start() : SwitchLanguageAndStartAgain(code);
    const int language = kIndex[LanguageIndex(code)];
    whenModal([&](QWidget* m) {
        auto* b = qobject_cast<TpFrmProjekt*>(m);
        ASSERT_NE(b, nullptr) << m->metaObject()->className();
        widgets::StringGrid* docs = b->pAdvSGDoku;
        const std::pair<QWidget*, const char*> hints[] = {
            {b->pSBOrdner, "H_170"},
            {b->pSBDoku, "H_185"},
            {b->pAdvSGOrdner->searchFooterNext(), "H_171"},
            {b->pAdvSGOrdner->searchFooterPrevious(), "H_172"},
            {b->pAdvSGOrdner->searchFooterClose(), "H_173"},
            {docs->searchFooterNext(), "H_171"},
            {docs->searchFooterPrevious(), "H_172"},
            {docs->searchFooterClose(), "H_173"},
        };
        for (const auto& [control, key] : hints) {
            const std::string text = IniTexte::Text(key, "", language);
            EXPECT_FALSE(text.empty()) << key;
            EXPECT_EQ(control->toolTip().toStdString(), text) << key;
        }
        // The footers' "nächstes" and "vorheriges" in the user's words.
        for (widgets::StringGrid* grid : {b->pAdvSGOrdner, docs}) {
            EXPECT_EQ(grid->searchFooterNext()->text().toStdString(), IniTexte::Text("T_98113", "", language));
            EXPECT_EQ(grid->searchFooterPrevious()->text().toStdString(), IniTexte::Text("T_98118", "", language));
        }
        // The browser is the active window, as the desktop makes a modal window.
        b->activateWindow();
        QApplication::setActiveWindow(b);
        ASSERT_TRUE(docs->searchFooterVisible());  // shown from the start
        click(docs->searchFooterClose());
        EXPECT_FALSE(docs->searchFooterVisible());
        click(b->pSBDoku);
        ASSERT_TRUE(docs->searchFooterVisible());
        EXPECT_TRUE(docs->searchFooter()->hasFocus());
        type(docs->searchFooter(), "OF-001");
        EXPECT_TRUE(docs->cell(1, docs->row()) == "OF-001" || docs->cell(2, docs->row()) == "OF-001");
        EXPECT_EQ(docs->searchFooterResult()->text().toStdString(), "(1 of 1)");
        click(b->pBBzurueck);
    });
    click(w.pTBOrdner);
    settle();
    expectModalsAnswered();
}

INSTANTIATE_TEST_SUITE_P(Languages, BrowserSearchIn, ::testing::Values("de", "fr", "it"));

// The main window's notices carry the caption "T_24" in the user's language.
TEST_F(LanguagesWalk, MainWindowNoticesCarryTheirCaptionInTheUsersLanguage) {
    TpMainfrm& w = SwitchLanguageAndStartAgain("fr");

    // A second start while this one runs: the notice, and no second window.
    whenModal(Notice("T_1701", 1));
    EXPECT_EQ(OpenTessaroWindow(), nullptr);
    expectModalsAnswered();

    // Another tenant chosen (here: the dialog closed without a choice).
    whenModal([](QWidget* m) { key(m, Qt::Key_Escape); });
    whenModal(Notice("T_3067", 1));
    ChooseMenuItem(w, w.pMMenuMandantWaehlen);
    settle();
    expectModalsAnswered();

    // A window-size preset: the notice, then the program ends.
    QAction* preset = nullptr;
    for (QAction* a : {w.pN1024x768, w.pN1280x720, w.pN1280x1024})
        if (!preset && a->isEnabled()) preset = a;
    ASSERT_NE(preset, nullptr);
    whenModal(Notice("T_839", 1));
    ChooseMenuItem(w, preset);
    settle();
    waitUntil([&w] { return !w.isVisible(); });
    expectModalsAnswered();
    EXPECT_FALSE(w.isVisible());
}

}  // namespace
}  // namespace acceptance
