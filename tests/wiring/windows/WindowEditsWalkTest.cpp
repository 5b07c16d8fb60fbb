// Nothing typed is lost in the windows that store, other than the document window: the walk of
// WindowWalk.h over every window reached from the main window's menus and toolbar on the demo
// tenant, one test per window (the shards share them out).
#include "WindowWalk.h"

#include "accounting/ZugferdStammDb.h"
#include "accounting/ZugferdStammdaten.h"
#include "documents/Dokuneu.h"
#include "documents/Dokunr.h"
#include "documents/TpFrmProjekt.h"
#include "documents/OpenDocument.h"
#include "foundation/IniMandant.h"
#include "foundation/IniTexte.h"
#include "mainwindow/TpMainfrm.h"
#include "masterdata/Artikel.h"
#include "masterdata/TpFrmAdressen.h"
#include "platform/os/Paths.h"
#include "platform/report/core/RecordingEngine.h"
#include "platform/richtext/PlainText.h"
#include "printing/DruckEngine.h"
#include "printing/TpFrmEzBilder.h"
#include "printing/TpFrmEzWerbung.h"
#include "printing/TpFrmPrnDoku1folge.h"
#include "settings/TpFrmVoreinst2.h"

#include <QAction>
#include <QImage>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QToolButton>

#include <filesystem>
#include <optional>

namespace acceptance {
namespace windowwalk {
namespace {

using Inside = std::function<void(QDialog*)>;
using When = std::function<void(ModalAction)>;

// The window a menu item opens.
auto Menu(QAction* TpMainfrm::*item) {
    return [item](When when, TpMainfrm& main, Inside inside) {
        when([inside](QWidget* m) { inside(qobject_cast<QDialog*>(m)); });
        (main.*item)->trigger();
    };
}

// The window a toolbar button opens.
auto Toolbar(QToolButton* TpMainfrm::*button) {
    return [button](When when, TpMainfrm& main, Inside inside) {
        when([inside](QWidget* m) { inside(qobject_cast<QDialog*>(m)); });
        QTest::mouseClick(main.*button, Qt::LeftButton);
    };
}

// The window a button of another window opens (that one is closed afterwards).
template <class Opener>
auto Through(Opener first, const char* button) {
    return [first, button](When when, TpMainfrm& main, Inside inside) {
        first(when, main, [when, button, inside](QDialog* outer) {
            when([inside](QWidget* m) { inside(qobject_cast<QDialog*>(m)); });
            auto* b = outer->findChild<QAbstractButton*>(button);
            ASSERT_NE(b, nullptr) << button;
            QTest::mouseClick(b, Qt::LeftButton);
            outer->reject();
        });
    };
}

// A picture of the test's folder ('#' the way's digit).
std::string PictureFile(char way) {
    static const std::filesystem::path dir = testenv::freshDir("bilder");
    return (dir / (std::string("Bild") + way + ".bmp")).string();
}

// The windows and their fields.
std::vector<Window> Windows() {
    std::vector<Window> all;
    auto add = [&](std::string name, auto open) {
        Window w;
        w.name = std::move(name);
        w.open = open;
        all.push_back(std::move(w));
        return &all.back();
    };
    // A window of its fields, its storing button and its rule on the close box.
    auto window = [&](std::string name, auto open, std::string ok, Rule close, std::vector<Field> fields) {
        Window* w = add(std::move(name), open);
        w->ok = std::move(ok);
        w->close = close;
        w->fields = std::move(fields);
        return w;
    };
    {
        // The address of the row's number: Save needs a search text and a name, the bank panel the
        // address type 20; the number field is left by Tab, which loads that number's address.
        Window* w = add("TpFrmAdressen", Toolbar(&TpMainfrm::pTBAdressen));
        w->ok = "pBBSpeicher";
        w->close = Rule::Asks;
        const std::pair<const char*, const char*> fields[] = {
            {"pESuchtxt", "AD_SUCHTEXT"}, {"pEAnrede1", "AD_ANREDE"},   {"pEVorname", "AD_VORNAME"},
            {"pEName", "AD_NAME"},        {"pEZusatz", "AD_ZUSATZ"},    {"pEAdresse1", "AD_ADRESSE1"},
            {"pEAdresse2", "AD_ADRESSE2"}, {"pEPlz", "AD_PLZ"},          {"pEOrt", "AD_ORT"},
            {"pETelefon", "AD_TELEFON"},  {"pETelefon2", "AD_TELEFON2"}, {"pEFax", "AD_FAX"},
            {"pENatel", "AD_NATEL"},      {"pEEmail", "AD_EMAIL"},      {"pEWebseite", "AD_WEBSEITE"},
            {"pEBriefAnrede", "AD_BRIEFANREDE"}, {"pLMDREAdrMemo", "AD_MEMO"}};
        for (const auto& [widget, column] : fields) {
            const std::string value = std::string(widget + 2) + "#";
            w->fields.push_back({widget, value, Db(10, std::string("SELECT ") + column + " FROM JoxTable WHERE AD_NR = '00009#'"), value});
        }
        w->fields.push_back({"pEAdrNr", "12#", Has(10, "AD_NR", "00012#"), "00012#", "00012#"});
        const std::pair<const char*, const char*> bank[] = {{"pEZeile1", "BA_ZEILE1"}, {"pEZeile2", "BA_ZEILE2"},
                                                            {"pETeilNr", "BA_TNR"},     {"pEKundenID", "BA_KID"},
                                                            {"pEKonto", "BA_KONTO"},    {"pEBankNr", "BA_BANKNR"}};
        for (const auto& [widget, column] : bank) {
            const std::string value = std::string(widget + 2) + "#";
            w->fields.push_back({widget, value, Db(8, std::string("SELECT ") + column + " FROM JoxTable WHERE BA_NR = '00009#'"), value});
            // The bank number is grouped by fours when it is left.
            if (std::string(widget) == "pEBankNr") {
                w->fields.back().typed = "0900#";
                w->fields.back().expected = w->fields.back().shown = "0900 #";
            }
        }
        auto put = [](QLineEdit* e, const std::string& text) {
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, QString::fromStdString(text));
            QTest::keyClick(e, Qt::Key_Tab);
        };
        auto number = [](const Field& f, Way way) { return ForWay(f.widget == "pEAdrNr" ? f.typed : "9#", way); };
        w->prepare = [put, number](QDialog* d, const Field& f, Way way) {
            auto* a = qobject_cast<TpFrmAdressen*>(d);
            if (f.widget != "pEAdrNr") put(a->field("AD_NR"), number(f, way));
            if (f.widget != "pESuchtxt") put(a->field("AD_SUCHTEXT"), "Walk");
            if (f.widget != "pEName") put(a->field("AD_NAME"), "Walker");
            if (QWidget* target = FindWidget(d, f.widget); target && a->pPaBankdaten->isAncestorOf(target)) {
                a->pCBAdressTyp->setFocus();
                QTest::keyClick(a->pCBAdressTyp, Qt::Key_End);  // type 20: the bank panel
                ASSERT_TRUE(a->bankShown());
                // The slip kind that shows the field: the bank number only the third one.
                a->pAdvCBEz->setFocus();
                QTest::keyClick(a->pAdvCBEz, Qt::Key_Home);
                if (f.widget == "pEBankNr")
                    for (int i = 0; i < 2; ++i) QTest::keyClick(a->pAdvCBEz, Qt::Key_Down);
            }
        };
        w->reveal = [put, number](QDialog* d, const Field& f, Way way) {
            put(qobject_cast<TpFrmAdressen*>(d)->field("AD_NR"), number(f, way));
        };
        w->revealsInto = "pEAdrNr";
    }
    {
        Window* w = add("TpFrmKatVerwaltung", Toolbar(&TpMainfrm::pTBTarif));
        w->excluded["pEKatVerName"] = "finds a catalogue in the list as it is typed; stores nothing";
    }
    {
        // A new article of its own number per row; the search text is what a save needs besides.
        Window* w = add("TpFrmArtikel", Through(Toolbar(&TpMainfrm::pTBTarif), "pBBbearbeiten"));
        // The article mask with all its fields, as its tab of the settings window sets it: ten price
        // columns, the supplier and the EAN code.
        w->first = [](When when, TpMainfrm& main) {
            when([](QWidget* m) {
                auto* settings = qobject_cast<TpFrmVoreinst2*>(m);
                ASSERT_NE(settings, nullptr);
                QTabBar* bar = settings->pTSVorein2b;
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(7).center());
                widgets::StringGrid* g = settings->pAdvSGTypA;
                ASSERT_EQ(g->cell(4, 3), "Artikelmaske");
                g->setCurrentCell(3, 3);
                QTest::keyClick(g, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(g, "10");
                QTest::keyClick(g, Qt::Key_Return);
                for (int row : {2, 6}) {
                    g->setCurrentCell(3, row);
                    QTest::keyClick(g, Qt::Key_Space);
                }
                QTest::mouseClick(settings->pBBok, Qt::LeftButton);
            });
            main.pMMenuVoreinstDoku->trigger();
            ASSERT_EQ(JoxAppData().ReadString("Artikelmaske", "Preise", ""), "10");
        };
        w->ok = "pBBArtspeichern";
        w->storeNotices = 1;  // the save is confirmed
        w->close = Rule::Drops;
        using Get = std::function<std::string(const artikel::Artikel&)>;
        int n = 0;
        auto row = [&](const char* widget, std::string typed, Get get, std::string shown = "", std::string number = "") {
            const std::string nr = number.empty() ? "WK" + std::to_string(++n) + "#" : number;
            Field f(widget, typed, {}, typed, shown);
            f.extra = nr;
            f.stored = [get, nr](Way way) -> std::string {
                // In the catalogue the manager had chosen: in one of the tenant's catalogues.
                std::vector<std::string> numbers;
                if (TpSQLitefrm::JoxSqlConnect_DB(15, "", "")) {
                    db::DataSet d = TpSQLitefrm::connection().select("SELECT KT_KATNR FROM JoxTable");
                    if (d.ok())
                        for (const auto& r : d.rows()) numbers.push_back(r[0].toString());
                }
                TpSQLitefrm::CloseDataBase();
                for (const std::string& catalogue : numbers)
                    if (const auto a = artikel::ArtikelKatalog(catalogue).Lesen(ForWay(nr, way))) return get(*a);
                return "<no article>";
            };
            w->fields.push_back(std::move(f));
        };
        row("pEArtNr1", "WK0#", [](const artikel::Artikel& a) { return a.artnr1; }, "", "WK0#");
        row("pEArtNr2", "N2#", [](const artikel::Artikel& a) { return a.artnr2; });
        row("pEArtSuch", "Spachtel#", [](const artikel::Artikel& a) { return a.suchtxt; });
        row("pELAdr", "Lieferant#", [](const artikel::Artikel& a) { return a.liefadr; });
        row("pEKonto", "4400#", [](const artikel::Artikel& a) { return a.kartbel; });
        for (int i = 0; i < artikel::kSpalten; ++i) {
            const std::string k = std::to_string(i + 1);
            row(("pESpatxt" + k).c_str(), "Preis" + k + "#", [i](const artikel::Artikel& a) { return a.spalten[i].text; });
            row(("pEMeh" + k).c_str(), "m" + k + "#", [i](const artikel::Artikel& a) { return a.spalten[i].meh; });
            row(("pEVk" + k).c_str(), k + ".#", [i](const artikel::Artikel& a) { return artikel::PreisText(a.spalten[i].vk); },
                k + ".#0");
            w->fields.back().expected = k + ".#0";
        }
        row("pLMDREArtikel", "Abdecken#", [](const artikel::Artikel& a) { return richtext::rtfToPlainText(a.arttxt); });
        row("pLMDREean", "EAN Text#", [](const artikel::Artikel& a) { return richtext::rtfToPlainText(a.eanTxt); });
        auto put = [](QWidget* d, const char* name, const std::string& text, int leave) {
            auto* e = d->findChild<QLineEdit*>(name);
            ASSERT_NE(e, nullptr) << name;
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, QString::fromStdString(text));
            QTest::keyClick(e, static_cast<Qt::Key>(leave));
        };
        w->prepare = [put](QDialog* d, const Field& f, Way way) {
            QTest::mouseClick(d->findChild<QAbstractButton*>("pBBArtneu"), Qt::LeftButton);  // a new article
            if (f.widget == "pLMDREean") QTest::mouseClick(d->findChild<QAbstractButton*>("pBBEAN"), Qt::LeftButton);
            if (f.widget != "pEArtNr1") put(d, "pEArtNr1", ForWay(f.extra, way), Qt::Key_Tab);
            if (f.widget != "pEArtSuch") put(d, "pEArtSuch", "Walk", Qt::Key_Tab);
        };
        w->reveal = [put](QDialog* d, const Field& f, Way way) { put(d, "pEArtNr1", ForWay(f.extra, way), Qt::Key_Return); };
        w->revealsInto = "pEArtNr1";
    }
    // A dialog for a new catalogue, which needs both its number and its name: the field that is not
    // the row's gets the value of its own row's `extra`.
    auto newCatalogue = [&](std::string name, const char* button, Field number, Field title) {
        number.extra = "8#";
        title.extra = "Walk";
        Window* w = window(std::move(name), Through(Toolbar(&TpMainfrm::pTBTarif), button), "pBBspeichern", Rule::Drops,
                           {number, title});
        w->prepare = [fields = w->fields](QDialog* d, const Field& f, Way way) {
            for (const Field& other : fields)
                if (other.widget != f.widget)
                    QTest::keyClicks(d->findChild<QLineEdit*>(QString::fromStdString(other.widget)),
                                     QString::fromStdString(ForWay(other.extra, way)));
        };
    };
    newCatalogue("TpFrmKatNeu", "pBBneu", {"pEKatNr", "9#", Has(15, "KT_KATNR", "9#"), "9#", kShownElsewhere},
                 {"pEKatName", "Neuer Katalog#", Has(15, "KT_KATNAME", "Neuer Katalog#"), "Neuer Katalog#", kShownElsewhere});
    newCatalogue("TpFrmKatKopieren", "pBBkopieren", {"pEKBez", "7#", Has(15, "KT_KATNR", "7#"), "7#", kShownElsewhere},
                 {"pEKName", "Kopie#", Has(15, "KT_KATNAME", "Kopie#"), "Kopie#", kShownElsewhere});
    window("TpFrmKatAendern", Through(Toolbar(&TpMainfrm::pTBTarif), "pBBaendern"), "pBBspeichern", Rule::Drops,
           {{"pEKatAendernName", "Maler#", Has(15, "KT_KATNAME", "Maler#"), "Maler#"},
            {"pEKBez", "Maler#", Has(15, "KT_KATNR", "Maler#"), "Maler#"}});
    {
        // The block of number 90#: Save needs its number and a search text.
        Window* w = add("TpFrmTextbau", Toolbar(&TpMainfrm::pTBTextbau));
        w->ok = "pBBspeichern";
        w->close = Rule::Drops;
        w->fields = {{"pETxtNr", "91#", Has(13, "TB_NR", "91#"), "91#"},
                     {"pESuchtxt", "Block#", Db(13, "SELECT TB_SUCHTEXT FROM JoxTable WHERE TB_NR = '90#'"), "Block#"},
                     {"pLMDRETextbau", "Inhalt#", Contains(Db(13, "SELECT TB_TEXT FROM JoxTable WHERE TB_NR = '90#'"), "Inhalt#"),
                      "Inhalt#"}};
        w->excluded["ToolBar2/QFontComboBox"] = "the font of the editor's selection (its format bar)";
        w->excluded["ToolBar2/QComboBox"] = "the font size of the editor's selection (its format bar)";
        auto number = [](const Field& f, Way way) { return ForWay(f.widget == "pETxtNr" ? f.typed : "90#", way); };
        w->prepare = [number](QDialog* d, const Field& f, Way way) {
            auto* nr = d->findChild<QLineEdit*>("pETxtNr");
            if (f.widget != "pETxtNr") {
                nr->setFocus();
                nr->selectAll();
                QTest::keyClicks(nr, QString::fromStdString(number(f, way)));
                QTest::keyClick(nr, Qt::Key_Tab);
            }
            if (f.widget != "pESuchtxt") {
                auto* search = d->findChild<QLineEdit*>("pESuchtxt");
                search->setFocus();
                search->selectAll();
                QTest::keyClicks(search, "Walk");
            }
        };
        w->revealsInto = "pETxtNr";
        w->reveal = [number](QDialog* d, const Field& f, Way way) {
            auto* nr = d->findChild<QLineEdit*>("pETxtNr");
            nr->setFocus();
            nr->selectAll();
            QTest::keyClicks(nr, QString::fromStdString(number(f, way)));
            QTest::keyClick(nr, Qt::Key_Return);
        };
    }
    {
        // The e-invoice values of the open invoice, on the window's two pages.
        Window* w = add("TpFrmZUGFeRDStamm", Menu(&TpMainfrm::pMMenuStammdatenZUGFeRD));
        w->document = "RE-001";
        w->ok = "pBBok";
        w->close = Rule::Drops;
        for (const ZugferdListe& l : kZugferdListen) {
            const std::string column = l.spalte;
            const Stored stored = [column](Way) -> std::string {
                const auto fall = ZugferdFallLaden(::Dokument().aKBezOrdner, ::Dokument().aAliasDoku);
                return fall ? fall->Wert(column) : "<no row>";
            };
            const std::string value = "Z" + std::to_string(l.nr) + "-#";
            w->fields.push_back(Field(l.box, value, stored, value));
        }
    }
    {
        auto rate = [](const char* type) { return Db(11, std::string("SELECT MW_SATZ FROM JoxTable WHERE MW_TYP = '") + type + "'"); };
        auto alias = [](const char* type) { return Db(11, std::string("SELECT MW_ALIAS FROM JoxTable WHERE MW_TYP = '") + type + "'"); };
        window("TpFrmMwst", Menu(&TpMainfrm::pMMenuGrunddatenMwst), "pBBok", Rule::Stores,
               {{"pNESatzA", "7.#", rate("A"), "7.#", "7.#0"},   {"pNESatzAneu", "8.#", rate("AN"), "8.#", "8.#0"},
                {"pNESatzB", "2.#", rate("B"), "2.#", "2.#0"},   {"pNESatzBneu", "3.#", rate("BN"), "3.#", "3.#0"},
                {"pEdBhaliasA_6", "KA#", alias("A"), "KA#"},     {"pEdBhaliasB_6", "KB#", alias("B"), "KB#"},
                {"pEAliasC", "KC#", alias("C"), "KC#"}});
    }
    window("TpFrmWaehrung", Menu(&TpMainfrm::pMMenuGrunddatenWaehrung), "pBBok", Rule::Stores,
           {Field::Cell("pAdvCGWaehrung", 1, 3, "Yen#", Db(4, "SELECT WA_WAEHRUNG FROM JoxTable WHERE WA_NR = 3"), "Yen#")});
    window("TpFrmDokTyp2", Menu(&TpMainfrm::pMMenuGrunddatenDokuart), "pBBok", Rule::Asks,
           {Field::Cell("pAdvCGDokTyp", 1, 5, "Gutschrift#", Has(6, "DT_BEZEICHNUNG", "Gutschrift#"), "Gutschrift#")})
        ->storeNotices = 1;  // a changed list takes effect at the next start: the program ends
    window("TpFrmDokustatus", Menu(&TpMainfrm::pMMenuGrunddatenDokustatus), "pBBok", Rule::Asks,
           {Field::Cell("pAdvSGDokustatus", 1, 20, "gemahnt#", Has(9, "DS_STATUSTXT", "gemahnt#"), "gemahnt#")})
        ->fields.back().anyRow = true;  // the list closes its gaps
    window("TpFrmAdressTyp", Menu(&TpMainfrm::pMMenuGrunddatenKundenart), "pBBok", Rule::Asks,
           {Field::Cell("pAdvSGAdressTyp", 1, 2, "Lieferant#", Has(7, "AY_BEZEICHNUNG", "Lieferant#"), "Lieferant#")});
    window("TpFrmMengenrabatt", Menu(&TpMainfrm::pMMenuGrunddatenRabatteMengenrabatt), "pBBspeichern", Rule::Asks,
           {Field::Cell("pAdvSGMengRab", 2, 1, "50#", Db(2, "SELECT MR_BETRAG FROM JoxTable"), "50#", "50#.00")});
    window("TpFrmStaffelrabatt", Menu(&TpMainfrm::pMMenuGrunddatenRabatteStaffelrabatt), "pBBok", Rule::Asks,
           {Field::Cell("pAdvSGStaffRab", 2, 1, "60#", Db(3, "SELECT SR_BETRAG FROM JoxTable"), "60#", "60#.00")});
    window("TpFrmRabatttexte", Menu(&TpMainfrm::pMMenuGrunddatenRabattTxt), "pBBok", Rule::Asks,
           {Field::Cell("pAdvSGRabatt", 1, 1, "Treue#", Has(5, "RT_TEXT", "Treue#"), "Treue#")});
    window("TpFrmZahlKond", Menu(&TpMainfrm::pMMenuGrunddatenZK), "pBBok", Rule::Drops,
           {Field::Cell("pAdvSGZK", 1, 2, "60 Tage#", Has(1, "ZK_TEXT", "60 Tage#"), "60 Tage#")});
    {
        // Every value is stored as its cell is left; a tab change lays the grid out anew.
        Window* w = add("TpFrmVoreinst2", Menu(&TpMainfrm::pMMenuVoreinstDoku));
        w->ok = "pBBok";
        w->fields = {
            Field::Cell("pAdvSGTypA", 3, 2, "1#", Ini("Logo1", "oben"), "1#").on("pTSVorein2b:0"),
            Field::Cell("pAdvSGTypA", 3, 3, "7|8|9|6|5", Ini("Artikelmaske", "Preise"), "7|8|9|6|5").on("pTSVorein2b:7"),
            Field::Cell("pAdvSGTypA", 3, 8, "C#", Ini("QR", "Country"), "C#").on("pTSVorein2b:8"),
            Field::Cell("pAdvSGTypA", 3, 23, "Betrag#", Ini("Voreinst", "SpTxtPreis"), "Betrag#").on("pTSVorein2:7"),
        };
    }
    {
        // The letterhead and footer editor, which the settings window's letterhead tab opens.
        Window* w = add("TpFrmKopfFuss", [](When when, TpMainfrm& main, Inside inside) {
            when([when, inside](QWidget* m) {
                auto* settings = qobject_cast<TpFrmVoreinst2*>(m);
                ASSERT_NE(settings, nullptr) << m->metaObject()->className();
                QPointer<QWidget> s = settings;
                when([inside, s](QWidget* k) {
                    inside(qobject_cast<QDialog*>(k));
                    // The settings window is left once the editor has closed.
                    QTimer::singleShot(0, [s] {
                        if (s) QMetaObject::invokeMethod(s, "reject", Qt::QueuedConnection);
                    });
                });
                QTest::mouseClick(settings->pTSVorein2, Qt::LeftButton, {}, settings->pTSVorein2->tabRect(10).center());
            });
            main.pMMenuVoreinstDoku->trigger();
        });
        w->ok = "pBBok";
        const Stored letterhead = Db(16, "SELECT TEXT FROM XY_JoxRudud WHERE NR1 = '101'");
        const Stored footer = Db(16, "SELECT TEXT FROM XY_JoxRudud WHERE NR1 = '201'");
        w->fields = {
            Field("pEKopfBezeichnung", "Kopf#", Ini("Briefkopf101", "Bezeichnung"), "Kopf#").on("pPCVoreinstellungen:0"),
            Field("pNEBoben", "1#", Ini("Briefkopf101", "oben"), "1#").on("pPCVoreinstellungen:0"),
            Field("pEMwstNr", "CHE-999.888.77#", Ini("Briefkopf101", "MwstNr"), "CHE-999.888.77#").on("pPCVoreinstellungen:0"),
            Field("pLMDREBriefkopf", "Malerei Muster#", Contains(letterhead, "Malerei Muster#"), "Malerei Muster#")
                .on("pPCVoreinstellungen:0"),
            Field("pEFussBezeichnung", "Fuss#", Ini("Fusszeile201", "Bezeichnung"), "Fuss#").on("pPCVoreinstellungen:1"),
            Field("pNEobenF", "2#", Ini("Fusszeile201", "oben"), "2#").on("pPCVoreinstellungen:1"),
            Field("pLMDREFusszeile", "Bank Muster#", Contains(footer, "Bank Muster#"), "Bank Muster#").on("pPCVoreinstellungen:1"),
        };
        for (const char* format : {"pLMDFontComboBox1", "pLMDFontComboBox2", "pLMDFontSizeComboBox1", "pLMDFontSizeComboBox2",
                                   "pLMDColorComboBox1", "pLMDColorComboBox2"})
            w->excluded[format] = "the format of the editor's selection (its format bar)";
    }
    // The slip's advertising text, an RTF file the save dialog names (here the outside world's
    // choice: a file of the test's folder); opened without one, the window tells it is missing.
    const auto esrWerbung = [](When when, TpMainfrm& main, Inside inside) {
        static const std::string chosen = (testenv::freshDir("werbung") / "Werbung.rtf").string();
        TpFrmEsrWerbung2::SetFileDialogHook([](bool, const std::string&) { return chosen; });
        const std::string last = JoxAppData().ReadString("EZ", "letzteDatei", "");
        if (last.empty() || !std::filesystem::exists(os::toHostPath(last)))
            when([](QWidget* m) {
                auto* msg = qobject_cast<TpMessagefrm*>(m);
                ASSERT_NE(msg, nullptr) << m->metaObject()->className();
                QMetaObject::invokeMethod(msg->pBrechts, "click", Qt::QueuedConnection);
            });
        when([inside](QWidget* m) { inside(qobject_cast<QDialog*>(m)); });
        main.pMMenuVoreinstEsrWerbung->trigger();
    };
    {
        Window* w = add("TpFrmEsrWerbung2", esrWerbung);
        w->ok = "pBBok";
        w->close = Rule::Drops;
        const Stored file = [](Way) {
            return testenv::readFile(os::toHostPath(JoxAppData().ReadString("EZ", "letzteDatei", "")));
        };
        w->fields = {{"pLMDRichEdit1", "Malerei seit 190#", Contains(file, "Malerei seit 190#"), "Malerei seit 190#"}};
        for (const char* format : {"LMDRichFontComboBox1", "LMDRichFontSizeComboBox1"})
            w->excluded[format] = "the format of the editor's selection (its format bar)";
    }
    {
        // The slip's pictures, from the advertising window's menu: a picture of the test's folder
        // per way (its name taken when the field is left sizes it), its place and size in mm.
        Window* w = add("TpFrmEsrBilder", [esrWerbung](When when, TpMainfrm& main, Inside inside) {
            esrWerbung(when, main, [when, inside](QDialog* outer) {
                when([inside](QWidget* m) { inside(qobject_cast<QDialog*>(m)); });
                qobject_cast<TpFrmEsrWerbung2*>(outer)->pMainMenuBild->trigger();
                outer->reject();
            });
        });
        w->first = [](When, TpMainfrm&) {
            QImage picture(40, 20, QImage::Format_RGB32);
            picture.fill(Qt::white);
            for (char way : {'1', '2', '3'})
                ASSERT_TRUE(picture.save(QString::fromStdString(PictureFile(way)), "BMP"));
        };
        w->ok = "pBBok";
        w->close = Rule::Drops;
        for (const char* n : {"1", "2"}) {
            const std::string k = std::string("Picture") + n;
            const std::string file = PictureFile('#');
            w->fields.push_back({std::string("pLMDLabeledFileOpenEdit") + n, file, Ini("ESR", (k + "Name").c_str()), file});
            const std::pair<const char*, const char*> numbers[] = {
                {"pNEvonOb", "Ob"}, {"pNEvonLi", "Li"}, {"pNEbreite", "Breite"}, {"pNEhoehe", "Hoehe"}};
            for (const auto& [widget, key] : numbers)
                w->fields.push_back({widget + std::string(n), n + std::string("#"), Ini("ESR", (k + key).c_str()), n + std::string("#")});
        }
    }
    {
        // The print dialog of the open offer: OK prints it (on the recording engine).
        Window* w = add("TpFrmPrnDoku1folge", Toolbar(&TpMainfrm::pTBFormular));
        w->document = "OF-001";
        w->ok = "pBBok";
        w->fields = {{"pSECopies", "#", Ini("Kopien", "Anzahl"), "#"}};
    }
    {
        // The work-report print of a new time-and-material document: its report list, check boxes,
        // print kind and calendar are choices; it has no field a user types into.
        Window* w = add("TpFrmPrnRapport1", Toolbar(&TpMainfrm::pTBDruckenRegie));
        w->first = [](When when, TpMainfrm& main) {
            when([when](QWidget* m) {
                auto* browser = qobject_cast<TpFrmProjekt*>(m);
                ASSERT_NE(browser, nullptr) << m->metaObject()->className();
                when([](QWidget* d) {
                    auto* neu = qobject_cast<TpFrmDokuNeu*>(d);
                    ASSERT_NE(neu, nullptr) << d->metaObject()->className();
                    neu->pEKBez->clear();
                    QTest::keyClicks(neu->pEKBez, "RG-WALK");
                    neu->pEBez->clear();
                    QTest::keyClicks(neu->pEBez, "Walk");
                    QTest::mouseClick(neu->pBBok, Qt::LeftButton);
                });
                QPointer<TpFrmProjekt> b = browser;
                QTimer::singleShot(0, browser, [b] {
                    QTest::mouseClick(b->pBDokuRegieNeu, Qt::LeftButton);
                    widgets::StringGrid* docs = b->pAdvSGDoku;
                    for (int r = 1; r < docs->rowCount(); ++r)
                        if (docs->cell(1, r) == "RG-WALK" || docs->cell(2, r) == "RG-WALK") {
                            const QPoint at = docs->cellRect(1, r).center();
                            QTest::mouseClick(docs->viewport(), Qt::LeftButton, {}, at);
                            QTest::mouseDClick(docs->viewport(), Qt::LeftButton, {}, at);
                            return;
                        }
                    ADD_FAILURE() << "RG-WALK is not listed";
                    b->reject();
                });
            });
            QTest::mouseClick(main.pTBOrdner, Qt::LeftButton);
            ASSERT_TRUE(main.pTBDruckenRegie->isVisible());
        };
        w->excluded["qt_calendar_yearedit"] = "the calendar's year, which only turns it: a day chosen is the date of one print";
    }
    // The print and export windows whose fields are the choices of one run: nothing typed is stored.
    add("TpFrmEANprintDoku", [](When when, TpMainfrm& main, Inside inside) {
        Toolbar(&TpMainfrm::pTBFormular)(when, main, [when, inside](QDialog* print) {
            when([inside](QWidget* m) { inside(qobject_cast<QDialog*>(m)); });
            qobject_cast<TpFrmPrnDoku1folge*>(print)->pBBEtiketten->trigger();
            print->reject();
        });
    })->excluded["pFrmEANprintDoku/widgets::StringGrid"] = "the labels of one print";
    all.back().document = "OF-001";
    add("TpFrmArtDrucken1", Through(Toolbar(&TpMainfrm::pTBTarif), "pBBdrucken"))->excluded["pFrmArtDrucken1/QLineEdit"] =
        "the range of articles of one print";
    add("TpFrmArtExport", Through(Toolbar(&TpMainfrm::pTBTarif), "pBBexport"))->excluded["pETarget"] =
        "the file of one export";
    window("TpFrmArteinstellung", Menu(&TpMainfrm::pMMenuVoreinstArtikel), "pBBspeichern2", Rule::Drops,
           {Field::Cell("pAdvSGArtKostElement", 2, 2, "Walk#", Ini("Spaltentext", "Son-1"), "Walk#")});
    for (const counters::CounterKind* kind : {&counters::kDocumentNumber, &counters::kInvoiceNumber}) {
        const bool document = kind == &counters::kDocumentNumber;
        Window* w = add(document ? "TpFrmDokuNr" : "TpFrmFakNummer",
                        Menu(document ? &TpMainfrm::pMMenuVoreinstDokuNr : &TpMainfrm::pMMenuVoreinstFakNr));
        w->ok = "pBBok";
        w->close = Rule::Drops;
        const Stored value = [kind](Way) { return counters::Read(*kind).value; };
        const Stored digits = [kind](Way) { return std::to_string(counters::Read(*kind).digits); };
        w->fields = {{document ? "pEDokNr" : "pEFakNr", "40#", value, "40#"}, {"pSEStellen", "4|5|6|3|4", digits, "4|5|6|3|4"}};
    }
    {
        Window* w = add("TpFrmRapportNr", Menu(&TpMainfrm::pMMenuVoreinstRapNr));
        w->ok = "T_95";
        w->close = Rule::Drops;
        // The number is shown with the digits in force: six at first, five once OK has stored them.
        w->fields = {{"pERapNr", "12#", Ini("Regie", "lastRapNr"), "12#", "000121|000122|000123|000124|00125"},
                     {"pFrmRapportNr/QSpinBox", "4|5|3|2|6", Ini("Regie", "RapStellen"), "4|5|3|2|6"}};
    }
    {
        Window* w = add("TpFrmMwstNr", Menu(&TpMainfrm::pMMenuVoreinstIhreMwst));
        w->ok = "pBBok";
        w->close = Rule::Drops;
        w->fields = {{"pLMDLabeledEdit1", "CHE-111.222.33# MWST", Ini("Mwst", "Nummer"), "CHE-111.222.33# MWST"}};
    }
    {
        Window* w = add("TpFrmTelSearchAPI", Menu(&TpMainfrm::pMMenuVoreinstAdrWebAPI));
        w->ok = "pBBok";
        w->fields = {Field("pEAPIKey", "key#", Ini("SearchAPI", "Key"), "key#").closing(Rule::Drops),
                     {"pEWebadresse", "https://tel#.example", Ini("SearchAPI", "WebAdresse"), "https://tel#.example"}};
    }
    // The backup, restore and tenant windows.
    const std::pair<const char*, QAction* TpMainfrm::*> runs[] = {
        {"TpFrmSichVoll", &TpMainfrm::pMMenuSicherungVollsicherung},
        {"TpFrmAdrSicherung", &TpMainfrm::pMMenuSicherungAdressen},
        {"TpFrmKatAllSichern1", &TpMainfrm::pMMenuSicherungKatAlle},
        {"TpFrmBasisSichern", &TpMainfrm::pMMenuSicherungBasisdaten},
        {"TpFrmIniSichern", &TpMainfrm::pMMenuSicherungIniDaten},
        {"TpFrmSichernJahrgang", &TpMainfrm::pMMenuSicherungJahrgang},
        {"TpFrmEinlVoll", &TpMainfrm::pMMeunEinlesenVollsicherung},
        {"TpFrmAdrEinlesen", &TpMainfrm::pMMenuEinlesenAdressen},
        {"TpFrmKatAllEinlesen1", &TpMainfrm::pMMenuEinlesenKatAlle},
        {"TpFrmBasisEinlesen", &TpMainfrm::pMMenuEinlesenBasisdaten},
        {"TpFrmIniEinlesen", &TpMainfrm::pMMenuEinlesenIniDaten},
        {"TpFrmEinlesenJahrgang", &TpMainfrm::pMMenuEinlesenJahrgang},
        {"TpFrmMandNameAendern", &TpMainfrm::pMMenuMandantAendern},
        {"TpFrmMandEroeffnen", &TpMainfrm::pMMenuMandantBewirtschaften},
        {"TpFrmRududDataOrdner", &TpMainfrm::pMMenuMandantIni},
        {"TpFrmPcWechselSich", &TpMainfrm::pMMenuPCWechselAlter},
        {"TpFrmPcWechselEinl", &TpMainfrm::pMMenuPCWechselNeuer},
    };
    for (const auto& [name, item] : runs) add(name, Menu(item));
    auto windowOf = [&](const char* name) {
        for (Window& w : all)
            if (w.name == name) return &w;
        ADD_FAILURE() << name;
        return &all.front();
    };
    {
        // The full backup remembers the folder of the archive it wrote: a folder of drive d: per way.
        Window* w = windowOf("TpFrmSichVoll");
        w->first = [](When, TpMainfrm&) {
            for (char way = '1'; way <= '5'; ++way)
                std::filesystem::create_directories(os::toHostPath(std::string("d:\\Sich") + way));
        };
        w->ok = "pBBok";
        w->storeNotices = 1;  // the backup is done
        w->close = Rule::Drops;
        // Shown "-": the window proposes a new archive name in that folder.
        w->fields = {{"pETarget", "d:\\Sich#\\Voll.zip", Ini("Rudud", "VollSichOrdner"), "d:\\Sich#", kShownElsewhere}};
    }
    for (const char* name : {"TpFrmAdrSicherung", "TpFrmKatAllSichern1", "TpFrmBasisSichern", "TpFrmIniSichern", "TpFrmSichernJahrgang"})
        windowOf(name)->excluded["pETarget"] = "the archive of one backup, read by its OK; nothing is stored";
    windowOf("TpFrmSichernJahrgang")->excluded["pCBoxJahr"] = "the year of one backup";
    for (const char* name : {"TpFrmEinlVoll", "TpFrmAdrEinlesen", "TpFrmKatAllEinlesen1", "TpFrmBasisEinlesen", "TpFrmIniEinlesen"})
        windowOf(name)->excluded["pESource"] = "the archive of one restore, read by its OK";
    windowOf("TpFrmEinlesenJahrgang")->excluded["pLMDLFileOpenEdit"] = "the archive of one restore, read by its OK";
    {
        // The new name of the tenant the list shows first (the walk's own): asked, told, and the
        // program ends for its restart.
        Window* w = windowOf("TpFrmMandNameAendern");
        w->ok = "pBBok";
        w->storeNotices = 3;
        w->close = Rule::Drops;
        w->fields = {{"pENameNeu", "Walk#", [](Way) { return IniMandant().ActiveTenant(); }, "Walk#", kShownElsewhere}};
    }
    windowOf("TpFrmRududDataOrdner")->excluded["pEPfad"] =
        "the data folder that one run moves every tenant to, read by its OK (the walk keeps its tenant)";
    windowOf("TpFrmPcWechselSich")->excluded["pSave"] = "the file of one transfer, read by its OK";
    windowOf("TpFrmPcWechselEinl")->excluded["pSelect"] = "the file of one transfer, read by its OK";
    return all;
}

class WindowEditsWalk : public DocumentWalk, public ::testing::WithParamInterface<std::string> {
protected:
    // The printer's side of a print dialog's OK: the engine's calls recorded instead of printed.
    void SetUp() override {
        DocumentWalk::SetUp();
        SetDruckEngine(&printer_);
    }
    void TearDown() override {
        SetDruckEngine(nullptr);
        DocumentWalk::TearDown();
    }
    report::RecordingEngine printer_;

    const Window& current() const {
        static const std::vector<Window> all = Windows();
        for (const Window& w : all)
            if (w.name == GetParam()) return w;
        ADD_FAILURE() << GetParam();
        return all.front();
    }

    // The closing question T_141, answered yes (or no).
    void answerQuestion(bool yes = true) {
        whenModal([yes](QWidget* m) {
            auto* msg = qobject_cast<TpMessagefrm*>(m);
            ASSERT_NE(msg, nullptr) << m->metaObject()->className();
            EXPECT_EQ(msg->pMemo1->toPlainText().toStdString(), IniTexte::Text("T_141", "", 99) + "?");
            QMetaObject::invokeMethod(yes ? msg->pBlinks : msg->pBrechts, "click", Qt::QueuedConnection);
        });
    }

    // A notice answered by its button: the program's message window or a plain message box.
    void answerNotice() {
        whenModal([](QWidget* m) {
            if (auto* msg = qobject_cast<TpMessagefrm*>(m)) {
                QPushButton* b = msg->pBlinks->isVisible() ? msg->pBlinks : msg->pBrechts;
                QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection);
                return;
            }
            auto* box = qobject_cast<QMessageBox*>(m);
            ASSERT_NE(box, nullptr) << m->metaObject()->className();
            QAbstractButton* b = box->defaultButton() ? static_cast<QAbstractButton*>(box->defaultButton()) : box->buttons().value(0);
            ASSERT_NE(b, nullptr);
            QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection);
        });
    }

    // Opens the window as the user does and runs `inside` in it; returns when it has closed.
    // A first start, the window's document opened and its first steps taken.
    const Window& startAt() {
        start();
        const Window& w = current();
        if (!w.document.empty()) openFromBrowser(w.document);
        if (w.first) {
            w.first([this](ModalAction a) { whenModal(std::move(a)); }, Walk::window());
            expectModalsAnswered();
        }
        return w;
    }
    void open(const Window& w, const Inside& inside) {
        bool ran = false;
        w.open([this](ModalAction a) { whenModal(std::move(a)); }, Walk::window(), [&](QDialog* d) {
            ran = true;
            ASSERT_NE(d, nullptr);
            inside(d);
            if (d->isVisible()) d->close();
        });
        expectModalsAnswered();
        EXPECT_TRUE(ran) << w.name << " did not open";
    }
};

// Every editable widget of every window has its row, or its reason to have none.
TEST_P(WindowEditsWalk, EveryEditableWidgetHasItsRow) {
    const Window& w = startAt();
    open(w, [&](QDialog* d) {
        for (QWidget* e : EditableWidgets(d)) {
            const std::string key = KeyOf(e);
            bool listed = w.excluded.count(key) > 0;
            for (const Field& f : w.fields) listed = listed || f.widget == key;
            EXPECT_TRUE(listed) << w.name << ": " << key << " (" << e->metaObject()->className()
                                << ") is editable and has no row";
        }
    });
}

// Types the value as the user does: the focus put into the field, what it showed selected, the
// keys (a grid's cell opens its editor with the first key).
void TypeInto(QWidget* w, const Field& f, const std::string& text) {
    if (auto* g = qobject_cast<widgets::StringGrid*>(w)) {
        g->setCurrentCell(f.col, f.row);
        QTest::keyClicks(g, QString::fromStdString(text));
        ASSERT_TRUE(g->isEditing()) << f.widget << " opened no editor at " << f.col << "," << f.row;
        return;
    }
    ASSERT_TRUE(w->isVisible()) << f.widget << " is not shown";
    w->setFocus();
    QWidget* keys = w;
    if (auto* c = qobject_cast<QComboBox*>(w)) keys = c->lineEdit();
    if (auto* e = qobject_cast<QLineEdit*>(keys)) e->selectAll();
    else QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(keys, QString::fromStdString(text));
}

// The widget shows the text: the field's cell of a grid, or for a list that closes its gaps when
// it is stored some row of the field's column; any other field as a whole.
bool Shows(QWidget* w, const Field& f, const std::string& text) {
    if (auto* g = qobject_cast<widgets::StringGrid*>(w); g && f.anyRow) {
        for (int r = g->fixedRows(); r < g->rowCount(); ++r)
            if (g->cell(f.col, r) == text) return true;
        return false;
    }
    return ShownText(w, f) == text;
}

QTabBar* TabBarOf(QDialog* d, const std::string& page) {
    const std::string bar = page.substr(0, page.find(':'));
    for (QTabBar* b : d->findChildren<QTabBar*>()) {
        if (!bar.empty()) {
            QWidget* owner = qobject_cast<QTabWidget*>(b->parentWidget()) ? b->parentWidget() : b;
            if (KeyOf(owner) == bar || KeyOf(b) == bar) return b;
            continue;
        }
        if (b->isVisible() && b->count() > 1) return b;
    }
    return nullptr;
}

// The button by its name, or by its caption when a text key is given.
QAbstractButton* OkButton(QDialog* d, const std::string& ok) {
    if (auto* b = d->findChild<QAbstractButton*>(QString::fromStdString(ok))) return b;
    for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
        if (b->window() == d && b->text().remove('&').toStdString() == IniTexte::Text(ok, "", 99)) return b;
    return nullptr;
}

void ClickTab(QTabBar* b, int index) {
    ASSERT_TRUE(b->isTabVisible(index) && b->isTabEnabled(index)) << index;
    QTest::mouseClick(b, Qt::LeftButton, {}, b->tabRect(index).center());
}

// The tab of the field's page chosen by a click, while the window is the active one: the page
// named, or the page of a tab widget the field lies on.
void ChoosePage(QDialog* d, const Field& f) {
    if (f.page.empty()) {
        QWidget* w = FindWidget(d, f.widget);
        for (QWidget* p = w; p && p != d; p = p->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr);
                tabs && tabs->indexOf(p) >= 0) {
                ClickTab(tabs->tabBar(), tabs->indexOf(p));
                return;
            }
        return;
    }
    QTabBar* b = TabBarOf(d, f.page);
    ASSERT_NE(b, nullptr) << f.page;
    // Clicked also when it is the bar's current tab: a window of two bars shows the other bar's page.
    ClickTab(b, std::stoi(f.page.substr(f.page.find(':') + 1)));
}

std::vector<std::string> WindowNames() {
    std::vector<std::string> names;
    for (const Window& w : Windows()) names.push_back(w.name);
    return names;
}

// Each field, typed and left open, on each way out of its window; then the window opened again.
TEST_P(WindowEditsWalk, NothingTypedIsLostOnAnyWayOut) {
    const Window& w = startAt();
    bool tabs = false;
    bool enterIsOk = false;  // the window's default button is its OK
    std::set<std::string> lines;  // the fields of one line, which Enter leaves
    open(w, [&](QDialog* d) {
        tabs = TabBarOf(d, "") != nullptr;
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->window() == d && b->isDefault() && !w.ok.empty()) enterIsOk = b == OkButton(d, w.ok);
        for (const Field& f : w.fields) {
            QWidget* field = FindWidget(d, f.widget);
            if (qobject_cast<QLineEdit*>(field) || qobject_cast<QAbstractSpinBox*>(field) || qobject_cast<QComboBox*>(field))
                lines.insert(f.widget);
        }
    });
    std::vector<Way> ways;
    if (tabs) ways.push_back(Way::Tab);
    if (!w.ok.empty()) ways.push_back(Way::Ok);
    ways.push_back(Way::CloseBox);
    ways.push_back(Way::Escape);
    if (enterIsOk) ways.push_back(Way::Enter);
    for (Way way : ways) {
        SCOPED_TRACE(Name(way));
        const Field* previous = nullptr;
        std::string previousShown;
        bool previousDropped = false;
        for (std::size_t i = 0; i <= w.fields.size(); ++i) {
            const Field* f = i < w.fields.size() ? &w.fields[i] : nullptr;
            if (f && way == Way::Enter && !lines.count(f->widget)) continue;
            const Rule rule = f && f->closeSet ? f->close : w.close;
            // Only Escape cancels.
            const bool drops = (way == Way::CloseBox && rule == Rule::Drops) || way == Way::Escape;
            const std::string before = f && f->stored ? f->stored(way) : std::string();
            std::string shownBefore;
            open(w, [&](QDialog* d) {
                // The user works in the window: it is the active one.
                d->activateWindow();
                QApplication::setActiveWindow(d);
                // A value dropped is not looked for in the field the look-up is typed into.
                const bool lookUp = previous && previous->widget == w.revealsInto && previousDropped;
                if (previous && previousShown != kShownElsewhere && !lookUp) {
                    SCOPED_TRACE(previous->widget + " shown again");
                    ChoosePage(d, *previous);
                    if (w.reveal) w.reveal(d, *previous, way);
                    QWidget* again = FindWidget(d, previous->widget);
                    ASSERT_NE(again, nullptr);
                    EXPECT_TRUE(Shows(again, *previous, previousShown))
                        << "shows \"" << ShownText(again, *previous) << "\" instead of \"" << previousShown << "\"";
                }
                if (!f) return;
                SCOPED_TRACE(f->widget);
                ChoosePage(d, *f);
                if (w.prepare) w.prepare(d, *f, way);
                QWidget* target = FindWidget(d, f->widget);
                ASSERT_NE(target, nullptr);
                shownBefore = ShownText(target, *f);
                // Another window is active: nothing reaches this one but the keys and the clicks.
                QApplication::setActiveWindow(nullptr);
                ASSERT_FALSE(d->isActiveWindow());
                TypeInto(target, *f, ForWay(f->typed, way));
                const bool asks = rule == Rule::Asks;
                auto closeBox = [&] {
                    if (asks) answerQuestion();
                    if (rule != Rule::Drops)
                        for (int n = 0; n < w.storeNotices; ++n) answerNotice();
                    d->close();
                };
                auto ok = [&](bool notices = true) {
                    QAbstractButton* b = OkButton(d, w.ok);
                    ASSERT_NE(b, nullptr) << w.ok;
                    for (int n = 0; notices && n < w.storeNotices; ++n) answerNotice();
                    QTest::mouseClick(b, Qt::LeftButton);
                    if (d->isVisible()) d->close();
                };
                switch (way) {
                    case Way::Tab: {
                        QTabBar* bar = TabBarOf(d, f->page);
                        ASSERT_NE(bar, nullptr);
                        const int from = bar->currentIndex();
                        int to = (from + 1) % bar->count();
                        while (to != from && !(bar->isTabVisible(to) && bar->isTabEnabled(to))) to = (to + 1) % bar->count();
                        ClickTab(bar, to);
                        ClickTab(bar, from);
                        QWidget* back = FindWidget(d, f->widget);
                        ASSERT_NE(back, nullptr);
                        const std::string typed = ForWay(f->typed, way);
                        EXPECT_TRUE(Shows(back, *f, typed)) << "after the tab change \"" << ShownText(back, *f)
                                                            << "\" instead of \"" << typed << "\"";
                        if (!w.ok.empty()) ok();
                        else closeBox();
                        break;
                    }
                    case Way::Ok: ok(); break;
                    case Way::CloseBox: closeBox(); break;
                    case Way::Escape: {
                        // The question of a window that asks comes on Escape or on the close box after
                        // it: no, the user cancels.
                        if (asks) answerQuestion(false);
                        // A grid's editor takes the first itself, the window the next.
                        for (int n = 0; n < 2 && d->isVisible(); ++n)
                            QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, Qt::Key_Escape);
                        // A window that stays on Escape is left by its close box.
                        if (d->isVisible()) d->close();
                        break;
                    }
                    case Way::Enter:
                        for (int n = 0; n < w.storeNotices; ++n) answerNotice();
                        QTest::keyClick(d->focusWidget() ? d->focusWidget() : target, Qt::Key_Return);
                        // A field that takes Enter itself (it moves on) leaves OK to the button.
                        if (d->isVisible()) ok(false);
                        break;
                }
                EXPECT_FALSE(d->isVisible()) << "the window stayed open";
            });
            if (!f) break;
            if (f->stored) {
                EXPECT_EQ(f->stored(way), drops ? before : ForWay(f->expected, way)) << f->widget;
            }
            previous = f;
            previousDropped = drops;
            previousShown = f->shown == kShownElsewhere ? f->shown
                            : drops               ? shownBefore
                                                  : ForWay(f->shown.empty() ? f->typed : f->shown, way);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowEditsWalk, ::testing::ValuesIn(WindowNames()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
}  // namespace windowwalk
}  // namespace acceptance
