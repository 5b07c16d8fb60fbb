// The positions grid of the positions tab worked as its user works it: keys typed into the grid of a
// document window over a fixture document and a fixture catalogue, rows stored and read back.
#include "HostWindow.h"
#include "QuestionAnswers.h"
#include "PosiTenant.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QAction>
#include <QToolButton>
#include <QHeaderView>
#include <QTest>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QMimeData>
#include <QSpinBox>
#include <QDialogButtonBox>
#include <QUrl>
#include <QDropEvent>

#include <memory>

#include "documents/Services.h"
#include "positions/PosiAktiv.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxMessage.h"
#include "foundationui/DialogPlacement.h"
#include "foundation/IniTexte.h"
#include "positions/TpFrmNachrechFaktor.h"
#include "positions/TpFrmNummerierung.h"
#include "positions/TpFrmPosiDragDrop.h"
#include "positions/TpFrmPosiKatPreiseAnpassen.h"
#include "masterdata/Artikel.h"
#include "masterdata/RegisterMasterdata.h"
#include "masterdata/TpFrmArtSuchenCloud.h"
#include "masterdata/TpFrmKatSuchen.h"
#include "positions/PosiSuchfenster.h"
#include "platform/widgets/RtfQt.h"
#include "positions/TpPosiGrid.h"
#include "positions/TpPosiPicker.h"
#include "foundation/MainGlobals.h"
#include "foundationui/MainSpelling.h"
#include "foundationui/WebAddresses.h"
#include "platform/widgets/SpellDialog.h"
#include "reports/RapportDialoge.h"
#include "reports/RegisterReports.h"
#include "reports/TpTSRapport.h"
#include "conditions/KondiService.h"
#include "editor/Basisdaten.h"
#include "conditions/TpTSKonditionen.h"
#include "documents/DocumentState.h"
#include <QColorDialog>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>

namespace {
using namespace posi;

class PosiGrid : public PosiTenant {
protected:
    std::string settings() const override {
        return "[Artikel]\r\nAktKatInt=7\r\n[Artikelmaske]\r\nPreise=" + preise_ + "\r\n" + extra_;
    }
    void SetUp() override {
        PosiTenant::SetUp();
        const std::filesystem::path src = std::filesystem::path(TESSARO_FIXTURES) / ".." / ".." / "resources" / "Sprache";
        std::filesystem::create_directories(t.root / "prog" / "Sprache");
        for (const auto& f : std::filesystem::directory_iterator(src))
            std::filesystem::copy_file(f.path(), t.root / "prog" / "Sprache" / f.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        modal = std::make_unique<modal::Answers>();
        modal->answerMessages(JoxMessage::kNo);
        article("100", {{1, {"m2", 12.5}}}, "Wand streichen");
        article("200", {{1, {"m", 3}}, {2, {"St", 4.2}}, {3, {"kg", 0}}}, "Sockel");
        insert({.pkey = 1, .ketyp = "S", .text = "Vorarbeiten", .meh = "Std", .menge = 2, .preis = 80, .total = 160});
    }
    void TearDown() override {
        w.reset();
        aKatalogNr.clear();  // the main window's current catalogue, which the grid publishes
        ::Dokument().aKatalogName.clear();
        services::ResetHooks();
        modal->expectAnswered();
        modal.reset();
        posi::ArtikelSuchfenster() = {};
        TpFrmArtSuchenCloud::SetPositionen({});
        PosiTenant::TearDown();
    }
    void article(const std::string& nr, std::map<int, std::pair<std::string, double>> cols, const std::string& text,
                 const std::string& katalog = "7") {
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(80, katalog, ""));
        TpSQLitefrm::CreateTable(80);
        db::Connection& c = TpSQLitefrm::connection();
        ASSERT_TRUE(c.exec("INSERT INTO ART_JoxRudud (ARTNR1, TYP, ARTTXT, MWST1, VERBAND) VALUES (?1, 1, ?2, 0, 1)",
                           {{1, nr}, {2, text}}));
        for (auto& [k, v] : cols) {
            const std::string s = std::to_string(k);
            ASSERT_TRUE(c.exec("UPDATE ART_JoxRudud SET MEH" + s + " = ?1, VK" + s + " = ?2, STXT" + s + " = ?3, VK" + s +
                                   "B = ?2 WHERE ARTNR1 = ?4",
                               {{1, v.first}, {2, v.second}, {3, "Sp" + s}, {4, nr}}));
        }
        TpSQLitefrm::CloseDataBase();
    }
    // Opens the document in a window as the project browser does.
    void open() {
        w.reset();
        w = std::make_unique<HostWindow>();
        w->document.aKBezOrdner = "Proj";
        w->document.aAliasDoku = "Doc1";
        w->document.RegieModus = regie_;
        w->resize(1300, 700);
        if (weitereTabs_) weitereTabs_(*w);
        w->pages->setCurrentWidget(w->positions);
        w->show();
        Posi_Dokument_laden();
        pg = AktivesPosiGrid();
        ASSERT_NE(pg, nullptr);
        g = &pg->g;
        g->setFocus();
    }
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(g, Qt::Key(k), m); }
    void type(const char* text) { QTest::keyClicks(g, text); }
    std::string storedOf(const std::string& column, int row) {
        const auto m = stored(column);
        const auto it = m.find(static_cast<std::int64_t>(g->floats(cPKey, row)));
        return it == m.end() ? "<none>" : it->second;
    }
    std::pair<int, int> at() const { return {g->col(), g->row()}; }
    QPoint centre(int col, int row) const { return g->visualRect(g->model()->index(row - 1, col)).center(); }
    void action(const char* name) {
        QAction* a = w->positions->findChild<QAction*>(name);
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }

    std::string extra_, preise_ = "10";
    std::function<void(HostWindow&)> weitereTabs_;  // tabs of other subsystems the window shows
    bool regie_ = false;  // the document opened is a time-and-material document
    std::unique_ptr<HostWindow> w;
    TpPosiGrid* pg = nullptr;
    widgets::StringGrid* g = nullptr;
    // The real message windows (answered no unless a handler waits) and dialogs, answered from their loops.
    std::unique_ptr<modal::Answers> modal;
    const std::vector<std::string>& messages() const { return modal->texts(); }
    // The next modal window is a dialog of class T: f works it (it closes it or it is cancelled after).
    template <class T, class F>
    void whenDialog(F f) {
        modal::whenDialog<T>(*modal, f);
    }
    // The catalogue picker's row of that number chosen and OK.
    static void pickCatalogue(QWidget* w, const std::string& nr) {
        auto* k = qobject_cast<TpFrmKatSuchen*>(w);
        ASSERT_NE(k, nullptr) << w->metaObject()->className();
        widgets::StringGrid* l = k->pAdvSGKatSuch;
        int row = -1;
        for (int r = 1; r < l->rowCount(); ++r)
            if (l->cell(1, r) == nr) row = r;
        ASSERT_GT(row, 0) << nr << " is not listed";
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(l->model()->index(row - 1, 1)).center());
        QTest::mouseClick(k->pBBok, Qt::LeftButton);
    }
};

TEST_F(PosiGrid, QuickPricesAppearHalfASecondAfterTheRowChangeAndAClickAppliesAColumn) {
    open();
    key(Qt::Key_Down);
    type("200");
    key(Qt::Key_Return);
    g->moveTo(1, 1);
    for (int n = 1; n <= 10; ++n) pg->Preis(n)->clear();
    g->moveTo(1, 2);
    QTest::qWait(200);
    EXPECT_EQ(pg->Preis(1)->text().toStdString(), "");
    QTest::qWait(450);
    EXPECT_EQ(pg->Preis(1)->text().toStdString(), "3.00");
    EXPECT_EQ(pg->Preis(2)->text().toStdString(), "4.20");
    EXPECT_EQ(pg->Preis(3)->text().toStdString(), "");  // a price of 0 stays empty
    EXPECT_EQ(pg->Gruppe(2)->title().toStdString(), "2:Sp2");
    EXPECT_EQ(pg->Einheit(2)->text().toStdString(), "St");
    QTest::mouseClick(pg->Preis(2), Qt::LeftButton);
    EXPECT_EQ(g->cell(cSpNr, 2), "2");
    EXPECT_EQ(g->cell(cSpTxt, 2), "Sp2");
    EXPECT_EQ(g->cell(cMeh, 2), "St");
    EXPECT_EQ(g->cell(cPreis, 2), "4.20");
    EXPECT_EQ(storedOf("MEH", 2), "St");
}

TEST_F(PosiGrid, ExcelExportWritesTheGridIntoTheProjectsArchiveFolder) {
    open();
    std::string proposed;
    const std::filesystem::path file = t.root / "Positionen.xlsx";
    whenDialog<QFileDialog>([&](QFileDialog* f) {
        proposed = f->directory().absolutePath().toStdString();
        auto* name = f->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->selectAll();
        QTest::keyClicks(name, QString::fromStdString(file.string()));
        QTest::keyClick(name, Qt::Key_Return);
    });
    w->positions->pLMDExcelExport->click();
    EXPECT_EQ(std::filesystem::path(proposed), t.data / "Archiv" / "Proj");
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_GT(std::filesystem::file_size(file), 100u);
    // Cancelled: nothing written.
    std::filesystem::remove(file);
    whenDialog<QFileDialog>([](QFileDialog* f) { f->reject(); });
    w->positions->pLMDExcelExport->click();
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(PosiGrid, TheExportFolderIsTheProjectsFileSafeNameAndNeverLeavesTheArchive) {
    open();
    const struct {
        const char* project;
        const char* folder;
    } cases[] = {{"..", "_"}, {".", "_"}, {"Bau/Nord", "Bau_Nord"}};
    for (const auto& c : cases) {
        w->document.aKBezOrdner = c.project;
        std::string proposed;
        whenDialog<QFileDialog>([&](QFileDialog* f) { proposed = f->directory().absolutePath().toStdString(); });
        w->positions->pLMDExcelExport->click();
        const std::filesystem::path archive = std::filesystem::weakly_canonical(t.data / "Archiv");
        const std::filesystem::path folder = std::filesystem::weakly_canonical(proposed);
        EXPECT_EQ(folder, archive / c.folder) << c.project;
        EXPECT_EQ(folder.parent_path(), archive) << c.project;
    }
}

TEST_F(PosiGrid, InAnAssociationCatalogueAPriceOtherThanTheSecondShowsRedAndMarksTheRow) {
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(15, "", ""));
    TpSQLitefrm::CreateTable(15);
    ASSERT_TRUE(TpSQLitefrm::connection().exec(
        "INSERT INTO JoxTable (KT_KATNR, KT_KATNAME, KT_KATTYP) VALUES ('7', 'Verband', 1)"));
    TpSQLitefrm::CloseDataBase();
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(80, "7", ""));
    ASSERT_TRUE(TpSQLitefrm::connection().exec("UPDATE ART_JoxRudud SET VK2B = 5 WHERE ARTNR1 = '200'"));
    TpSQLitefrm::CloseDataBase();
    open();
    key(Qt::Key_Down);
    type("200");
    key(Qt::Key_Return);
    g->moveTo(1, 1);
    g->moveTo(1, 2);
    QTest::qWait(600);
    const QColor blau(82, 106, 168), rot(255, 64, 64);
    EXPECT_EQ(pg->Preis(1)->palette().color(QPalette::Window), blau);
    EXPECT_EQ(pg->Preis(2)->palette().color(QPalette::Window), rot);
    QTest::mouseClick(pg->Preis(2), Qt::LeftButton);
    EXPECT_EQ(g->cell(cVerband, 2), "0");
    EXPECT_EQ(g->fontColor(cPreis, 2), QColor(Qt::red));
    QTest::mouseClick(pg->Preis(1), Qt::LeftButton);
    EXPECT_EQ(g->cell(cVerband, 2), "1");
}

// The rates are the document's VAT rows on the conditions tab, not the VAT table's.
TEST_F(PosiGrid, ThePriceWithoutVatOfTheRowsClass) {
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(11, "", ""));
    TpSQLitefrm::CreateTable(11);
    ASSERT_TRUE(TpSQLitefrm::connection().exec("INSERT INTO JoxTable (MW_TYP, MW_SATZ) VALUES ('A', 7.7), ('B', 2.5)"));
    TpSQLitefrm::CloseDataBase();
    JoxAppData().WriteFloat("MWSTMehrere", "aktiv", true, 1);
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(30, "Proj", "Doc1"));
    TpSQLitefrm::CreateTable(31);
    ASSERT_TRUE(TpSQLitefrm::connection().exec("INSERT INTO JoxKondi (PKEY, PRO01, PRO02, PRO03) VALUES ('TT', 8.1, 2.6, 0)"));
    TpSQLitefrm::CloseDataBase();
    insert({.pkey = 2, .ketyp = "S", .text = "Klasse B", .meh = "Std", .mwst = "B", .menge = 1, .preis = 102.6, .total = 102.6});
    weitereTabs_ = [](HostWindow& h) { h.pages->addTab(new TpTSKonditionen(h.document), "Konditionen"); };
    RegisterDocumentEditor();
    open();
    Kondi_neu_berechnen_Hauptfenster();
    auto exkl = [&](int row) {
        g->moveTo(cPreis, row);
        w->positions->findChild<QToolButton*>("pLMDSBMWStex")->click();
    };
    exkl(1);
    EXPECT_EQ(g->cell(cPreis, 1), "74.01");  // 80 / 1.081
    EXPECT_EQ(g->cell(cTotal, 1), "148.02");
    EXPECT_EQ(storedOf("PREIS", 1), "74.01");
    exkl(2);
    EXPECT_EQ(g->cell(cPreis, 2), "100.00");  // class B: 102.60 / 1.026
}

TEST_F(PosiGrid, TheSettingLimitsTheQuickPricePanels) {
    preise_ = "1";
    testenv::writeFile(t.appdata / "RududAppData_Firma.jox", settings());
    open();
    key(Qt::Key_Down);
    type("200");
    key(Qt::Key_Return);
    g->moveTo(1, 1);
    g->moveTo(1, 2);
    QTest::qWait(600);
    EXPECT_EQ(pg->Preis(1)->text().toStdString(), "3.00");
    EXPECT_EQ(pg->Preis(2)->text().toStdString(), "");  // column 2 has a price, but only one panel is shown
    EXPECT_FALSE(pg->Gruppe(2)->isVisibleTo(w.get()));
    EXPECT_TRUE(pg->Gruppe(1)->isVisibleTo(w.get()));
}

}  // namespace

namespace {
void bild(QWidget* w, const char* name) {
    std::filesystem::create_directories("/tmp/shots-posdlg");
    w->grab().save(QString("/tmp/shots-posdlg/") + name);
}
}  // namespace

TEST_F(PosiGrid, TheNumberingDialogPreviewsAndNumbersTheRowsFromTheCurrentOne) {
    insert({.pkey = 2, .ketyp = "S", .text = "Wand", .meh = "m2", .menge = 1, .preis = 10, .total = 10});
    insert({.pkey = 3, .fall = 777, .text = "Zwischentotal", .meh = "Z**"});
    insert({.pkey = 4, .ketyp = "S", .text = "Decke", .meh = "m2", .menge = 1, .preis = 10, .total = 10});
    open();
    whenDialog<TpFrmNummerierung>([&](TpFrmNummerierung* n) {
        QDialog* d = n;
        // The first run writes the designed formats.
        EXPECT_EQ(n->pSEHaupt->value(), 3);
        EXPECT_TRUE(n->pCBoxHaupt->isChecked());
        n->pEStart->selectAll();
        QTest::keyClicks(n->pEStart, "1");
        EXPECT_TRUE(n->pMemoNr->toPlainText().startsWith("001\n002\n003"));
        QTest::mouseClick(n->pLMDCheckGroupTitel[0], Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(n->pMemoNr->toPlainText().toStdString(),
                  "001\n002\n003\n004\n005\n005.001\n005.002\n005.003\n005.003.01\n005.003.02");
        bild(d, "nummerierung.png");
        // Items 0 and 2 exclude each other, with a notice.
        QTest::mouseClick(n->pLMDCheckGroupTitel[2], Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_FALSE(n->pLMDCheckGroupTitel[0]->isChecked());
        EXPECT_TRUE(n->pLMDCheckGroupTitel[2]->isChecked());
        ASSERT_FALSE(messages().empty());
        EXPECT_EQ(messages().back().rfind(IniTexte::Text("T_1069"), 0), 0u) << messages().back();
        QTest::mouseClick(n->pLMDCheckGroupTitel[2], Qt::LeftButton, {}, QPoint(5, 5));
        // Enter in the start field does not run the numbering.
        QTest::keyClick(n->pEStart, Qt::Key_Return);
        EXPECT_EQ(g->cell(cPosNr, 1), "");
        QTest::mouseClick(n->pBBok, Qt::LeftButton);
        EXPECT_EQ(messages().back().rfind(IniTexte::Text("T_3045"), 0), 0u) << messages().back();
        EXPECT_TRUE(d->isVisible());  // stays open for another run
        QTest::mouseClick(n->pBBzurueck, Qt::LeftButton);
    });
    QTest::mouseClick(pg->tab.pBBNummer, Qt::LeftButton);
    modal->expectAnswered();
    EXPECT_EQ(g->cell(cPosNr, 1), "001");
    EXPECT_EQ(g->cell(cPosNr, 2), "002");
    EXPECT_EQ(g->cell(cPosNr, 3), "");  // the subtotal keeps no number
    EXPECT_EQ(g->cell(cPosNr, 4), "003");
    EXPECT_EQ(storedOf("POSNR", 4), "003");
    // The choices are kept for the next time.
    EXPECT_FALSE(JoxAppData().ReadBool("Nummerierung", "TitelMeccano0", true));
    EXPECT_EQ(JoxAppData().ReadInteger("Nummerierung", "HauptNr", 0), 3);
}

TEST_F(PosiGrid, F4OpensTheArticleSearchBesideTheGridItsKeysSelectAndEnterTakesTheArticle) {
    RegisterArticleForms();
    open();
    key(Qt::Key_Down);
    ASSERT_EQ(at(), std::make_pair(1, 2));
    key(Qt::Key_F4);
    QDialog* s = pg->Suchfenster();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->objectName(), "pFrmArtSuchenCloud");
    EXPECT_EQ(pg->SuchTag(), 1);
    EXPECT_EQ(pg->tab.pSBArtikel->property("ImageIndex").toInt(), 19);
    auto* w = qobject_cast<TpFrmArtSuchenCloud*>(s);
    ASSERT_NE(w, nullptr);
    // The window loads its list on a short timer after it shows: wait for that, however busy the machine.
    for (int i = 0; i < 500 && (w->ArtSucheLaedt || w->pTimer1->isActive()); ++i) QTest::qWait(10);
    ASSERT_FALSE(w->ArtSucheLaedt);
    // Down in the number column moves the search window's selection, not the grid's cursor.
    key(Qt::Key_Down);
    EXPECT_EQ(at(), std::make_pair(1, 2));
    const std::string gewaehlt = artikel::aArtWahlNr;
    ASSERT_FALSE(gewaehlt.empty());
    key(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(g->cell(cPosNr, 2), gewaehlt);
    EXPECT_FALSE(RtfNachText(g->cell(cText, 2)).empty());
    EXPECT_EQ(g->col(), int(cMenge));
    // Back in the number column the search field follows the row.
    w->pESuchen->clear();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centre(cPosNr, 2));
    EXPECT_EQ(w->pESuchen->text().toStdString(), gewaehlt);
    // The window's own OK takes the selected article into the grid's current row as well.
    key(Qt::Key_Down);
    g->setCurrentCell(1, 3);
    pg->e.PosiZeile = 3;
    QTest::mouseClick(w->pBBok, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(g->cell(cPosNr, 3).empty());
    // F4 again closes it.
    g->setFocus();
    g->setCurrentCell(1, 4);
    key(Qt::Key_F4);
    QCoreApplication::processEvents();
    EXPECT_EQ(pg->SuchTag(), 0);
    EXPECT_EQ(pg->tab.pSBArtikel->property("ImageIndex").toInt(), 5);
    EXPECT_TRUE(!pg->Suchfenster() || !pg->Suchfenster()->isVisible());
    // Typed and stored as the grid stores.
    open();
    EXPECT_EQ(g->cell(cPosNr, 2), gewaehlt);
}

TEST_F(PosiGrid, TheCatalogueLabelOpensThePickerAndACancelKeepsTheCatalogue) {
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(15, "", ""));
    TpSQLitefrm::CreateTable(15);
    for (auto [nr, name] : {std::pair{"7", "Hausliste"}, {"9", "Sopro Farben"}})
        ASSERT_TRUE(TpSQLitefrm::connection().exec("INSERT INTO JoxTable (KT_KATNR, KT_KATNAME, KT_KATTYP) VALUES (?1, ?2, 0)",
                                                   {{1, nr}, {2, name}}));
    TpSQLitefrm::CloseDataBase();
    RegisterCatalogueForms();
    RegisterArticleForms();
    open();
    EXPECT_EQ(pg->tab.pLPKatalog->text(), "Hausliste");
    bool picker = false;
    whenDialog<TpFrmKatSuchen>([&](TpFrmKatSuchen* k) {
        picker = true;
        QTest::mouseClick(k->pBBzurueck, Qt::LeftButton);
    });
    QTest::mouseClick(pg->tab.pLPKatalog, Qt::LeftButton);
    EXPECT_TRUE(picker);
    EXPECT_EQ(pg->e.w.katalog, "7");
    EXPECT_EQ(pg->tab.pLPKatalog->text(), "Hausliste");
    // Chosen: the new catalogue with its name, and the Sopro levels for a Sopro catalogue.
    modal->when([](QWidget* m) { pickCatalogue(m, "9"); });
    QTest::mouseClick(pg->tab.pLPKatalog, Qt::LeftButton);
    EXPECT_EQ(pg->e.w.katalog, "9");
    EXPECT_EQ(pg->tab.pLPKatalog->text(), "Sopro Farben");
    EXPECT_FALSE(pg->tab.pCBoxSopro->isHidden());
    pg->tab.pCBoxSopro->setCurrentIndex(2);
    emit pg->tab.pCBoxSopro->activated(2);
    EXPECT_EQ(JoxAppData().ReadInteger("Regie", "PrimKE7", 0), 4);
}

// An opened document shows the catalogue its opening settled on (the main window's current
// catalogue), not the last one chosen in the article search; red only for type 1; a pick becomes
// the main window's current catalogue, whose name the new-document dialog shows.
TEST_F(PosiGrid, TheCatalogueShownIsTheOneTheOpeningSettledOn) {
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(15, "", ""));
    TpSQLitefrm::CreateTable(15);
    for (auto [nr, name, typ] : {std::tuple{"7", "Hausliste", 0}, {"8", "Neue Preise", 2}, {"9", "Verband", 1}})
        ASSERT_TRUE(TpSQLitefrm::connection().exec("INSERT INTO JoxTable (KT_KATNR, KT_KATNAME, KT_KATTYP) VALUES (?1, ?2, ?3)",
                                                   {{1, nr}, {2, name}, {3, typ}}));
    TpSQLitefrm::CloseDataBase();
    RegisterCatalogueForms();
    RegisterArticleForms();
    struct Case {
        const char* opened;
        const char* label;
        bool red;
    };
    for (const Case& c : {Case{"8", "Neue Preise", false}, Case{"9", "Verband", true}}) {
        SCOPED_TRACE(c.opened);
        aKatalogNr = c.opened;  // what the opening settled on ([Artikel] AktKatInt says 7)
        open();
        EXPECT_EQ(pg->e.w.katalog, c.opened);
        EXPECT_EQ(pg->tab.pLPKatalog->text().toStdString(), c.label);
        EXPECT_EQ(pg->tab.pLPKatalog->styleSheet().contains("red"), c.red);
    }
    modal->when([](QWidget* m) { pickCatalogue(m, "8"); });
    QTest::mouseClick(pg->tab.pLPKatalog, Qt::LeftButton);
    EXPECT_EQ(aKatalogNr, "8");
    EXPECT_EQ(::Dokument().aKatalogName, "Neue Preise");
    EXPECT_FALSE(pg->tab.pLPKatalog->styleSheet().contains("red"));
}

TEST_F(PosiGrid, RepricingTakesThePricesOfTheChosenCatalogueIntoTheGrid) {
    article("100", {{1, {"m2", 15}}}, "Wand streichen", "8");
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(15, "", ""));
    TpSQLitefrm::CreateTable(15);
    for (auto [nr, name] : {std::pair{"7", "Hausliste"}, {"8", "Neue Preise"}})
        ASSERT_TRUE(TpSQLitefrm::connection().exec("INSERT INTO JoxTable (KT_KATNR, KT_KATNAME, KT_KATTYP) VALUES (?1, ?2, 0)",
                                                   {{1, nr}, {2, name}}));
    TpSQLitefrm::CloseDataBase();
    insert({.pkey = 2, .spnr = 1, .posnr = "100", .ketyp = "S", .text = "Wand streichen", .meh = "m2", .katalog = "7",
            .menge = 2, .preis = 12.5, .total = 25});
    RegisterCatalogueForms();
    RegisterArticleForms();
    open();
    ASSERT_EQ(g->cell(cPreis, 2), "12.50");
    // The repricing window, in it the catalogue picker, then the question whether to reprice.
    whenDialog<TpFrmPosiKatPreiseAnpassen>([&](TpFrmPosiKatPreiseAnpassen* p) {
        EXPECT_TRUE(p->pPSoll->text().isEmpty());
        QTest::mouseClick(p->pSBSoll, Qt::LeftButton);
        EXPECT_EQ(p->pPSoll->text(), "Neue Preise");
        bild(p, "preise_anpassen.png");
        QTest::mouseClick(p->pBBok, Qt::LeftButton);
        EXPECT_EQ(p->result(), QDialog::Accepted);
    });
    modal->when([](QWidget* m) { pickCatalogue(m, "8"); });
    modal->whenMessage(JoxMessage::kYes);
    QTest::mouseClick(pg->tab.pLMDPreiseAnpassen, Qt::LeftButton);
    modal->expectAnswered();
    EXPECT_EQ(g->cell(cPreis, 2), "15.00");
    EXPECT_EQ(g->cell(cKatalog, 2), "8");
    EXPECT_EQ(storedOf("PREIS", 2), "15");
    EXPECT_EQ(pg->tab.pLPKatalog->text(), "Neue Preise");
    EXPECT_EQ(JoxAppData().ReadString("Artikel", "AktKatInt", ""), "8");
}

TEST_F(PosiGrid, TheTakeOverWindowListsAnotherDocumentAndCopiesTheMarkedRowsBelowTheCursor) {
    std::filesystem::create_directories(t.data / "Dokumente" / "Proj" / "Doc2");
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(30, "Proj", "Doc2"));
    TpSQLitefrm::CreateTable(32);
    for (auto [k, text, rap] : {std::tuple{1, "Fenster streichen", 0}, {2, "Türen lackieren", 0}, {3, "Rapportzeile", 4}})
        ASSERT_TRUE(TpSQLitefrm::connection().exec(
            "INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, KETYP, POSTXT, PICHOEHE, MEH, MENGE, PREIS, TOTAL, FALL, MWSTTYP, "
            "AUSMASS) VALUES (?1, ?2, '', 'S', ?3, 1, 'St', 3, 20, 60, 0, 'A', '1')",
            {{1, k}, {2, rap}, {3, Base64Encode(cp1252::fromUtf8(text))}}));
    TpSQLitefrm::CloseDataBase();
    open();
    QTest::mouseClick(pg->tab.pLmdSBPosiDragDrop, Qt::LeftButton);
    auto* d = w->findChild<TpFrmPosiDragDrop*>();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->pBBok->text().toStdString(), IniTexte::Text("T_FIN06"));  // takes the rows over
    QTest::mouseClick(pg->tab.pLmdSBPosiDragDrop, Qt::LeftButton);  // one window only
    EXPECT_EQ(w->findChildren<TpFrmPosiDragDrop*>().size(), 1u);
    d->pEGruppe->setText("Projekt");
    d->pEDoku->setText("Zweites Dokument");
    d->Dokument_lesen({"Proj", "Doc2", false});
    widgets::StringGrid* l = d->pAdvSGDragDrop;
    EXPECT_EQ(l->cell(cText, 1), "Fenster streichen");
    EXPECT_EQ(l->cell(cText, 2), "Türen lackieren");
    EXPECT_NE(l->cell(cText, 3), "Rapportzeile");  // only report 0 is offered
    EXPECT_EQ(::Dokument().aAliasDoku, "Doc1");      // the open document stays the open one
    // The user ticks the second row and presses OK, answering Yes.
    const QRect box = l->visualRect(l->model()->index(1, 0));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, box.center());
    ASSERT_TRUE(d->liste.liste.row(2).mark.an);
    bild(d, "uebernahme.png");
    modal->whenMessage(JoxMessage::kYes);
    QTest::mouseClick(d->pBBok, Qt::LeftButton);
    modal->expectAnswered();
    EXPECT_EQ(RtfNachText(g->cell(cText, 1)), "Vorarbeiten");
    EXPECT_EQ(RtfNachText(g->cell(cText, 2)), "Türen lackieren");
    EXPECT_EQ(g->cell(cTotal, 2), "60.00");
    EXPECT_NE(g->floats(cPKey, 2), 1.0);  // a key of its own in this document
    d->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(pg->tab.pLmdSBPosiDragDrop->property("Tag").toInt(), 0);
    open();
    EXPECT_EQ(RtfNachText(g->cell(cText, 2)), "Türen lackieren");
}

TEST_F(PosiGrid, StoringTheCurrentPositionAsAnArticleAsksForItsSearchTextOnce) {
    RegisterArticleForms();
    insert({.pkey = 2, .posnr = "900", .ketyp = "S", .text = "Neuer Anstrich", .meh = "m2", .menge = 1, .preis = 22,
            .total = 22});
    open();
    bild(w.get(), "positionen_tab.png");
    g->setCurrentCell(1, 2);
    std::string vorschlag;
    whenDialog<QDialog>([&](QDialog* d) {
        auto* le = d->findChild<QLineEdit*>("pESuchtext");
        ASSERT_NE(le, nullptr);
        vorschlag = le->text().toStdString();
        le->selectAll();
        QTest::keyClicks(le, "Anstrich neu");
        QTest::mouseClick(d->findChild<QPushButton*>("pBBok"), Qt::LeftButton);
    });
    QTest::mouseClick(pg->tab.pLmdSBArtUeber, Qt::LeftButton);
    modal->expectAnswered();
    EXPECT_EQ(vorschlag, "Neuer Anstrich");
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(80, "7", ""));
    db::DataSet d = TpSQLitefrm::connection().select("SELECT SUCHTXT FROM ART_JoxRudud WHERE ARTNR1 = '900'");
    TpSQLitefrm::CloseDataBase();
    ASSERT_FALSE(d.isEmpty());
    EXPECT_EQ(d.fieldByName("SUCHTXT").asString(), "Anstrich neu");
    EXPECT_FALSE(g->checkBoxState(cMark, 2));
}

TEST_F(PosiGrid, F4InTheTextTakesTheArticleHandedOverAndShowsItsPrices) {
    open();
    g->moveTo(cText, 2);
    type("Vor");
    ASSERT_EQ(g->editorWidget(), static_cast<QWidget*>(g->richEditor()));
    JoxAppData().WriteString("Artikel", "ArtNr", true, "200");  // as the article windows hand it over
    QTest::keyClick(g->richEditor(), Qt::Key_F4);
    EXPECT_FALSE(g->isEditing());
    EXPECT_EQ(g->cell(cPosNr, 2), "200");
    EXPECT_EQ(RtfNachText(g->cell(cText, 2)), "Sockel");
    EXPECT_EQ(pg->Preis(2)->text().toStdString(), "4.20");
    EXPECT_EQ(storedOf("POSNR", 2), "200");
    // Nothing handed over: the cursor goes to the number.
    g->moveTo(cText, 3);
    type("frei");
    QTest::keyClick(g->richEditor(), Qt::Key_F4);
    EXPECT_EQ(at(), std::make_pair(1, 3));
    EXPECT_EQ(g->cell(cPosNr, 3), "");
    EXPECT_EQ(RtfNachText(g->cell(cText, 3)), "frei");
    // F4 on the text cell without its editor open does the same.
    JoxAppData().WriteString("Artikel", "ArtNr", true, "200");
    g->moveTo(cText, 3);
    ASSERT_FALSE(g->isEditing());
    key(Qt::Key_F4);
    EXPECT_EQ(g->cell(cPosNr, 3), "200");
    EXPECT_EQ(storedOf("POSNR", 3), "200");
    // From the text of the last row a new row follows the article.
    const int last = g->rowCount() - 1;
    g->moveTo(cText, last);
    type("y");
    JoxAppData().WriteString("Artikel", "ArtNr", true, "100");
    QTest::keyClick(g->richEditor(), Qt::Key_F4);
    EXPECT_EQ(g->cell(cPosNr, last), "100");
    EXPECT_EQ(g->rowCount() - 1, last + 1);
    EXPECT_EQ(at(), std::make_pair(1, last + 1));
}

TEST_F(PosiGrid, TheRowsSearchButtonOpensTheArticleSearchWithItsNumber) {
    insert({.pkey = 2, .posnr = "100", .ketyp = "S", .text = "Wand streichen", .meh = "m2", .menge = 2, .preis = 12.5,
            .total = 25});
    RegisterArticleForms();
    open();
    ASSERT_TRUE(g->hasButton(cKnopf, 2));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centre(cKnopf, 2));
    QDialog* s = pg->Suchfenster();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(pg->SuchTag(), 1);
    auto* f = qobject_cast<TpFrmArtSuchenCloud*>(s);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->pESuchen->text().toStdString(), "100");
    EXPECT_EQ(at(), std::make_pair(1, 2));
    // A second click on another row keeps the window and takes that row's number.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centre(cKnopf, 1));
    EXPECT_EQ(pg->Suchfenster(), s);
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(f->pESuchen->text().toStdString(), "");
    EXPECT_TRUE(messages().empty());
}

TEST_F(PosiGrid, RepricingATimeAndMaterialDocumentWorksOnEveryReportAndListsTheMissingArticles) {
    article("100", {{1, {"m2", 15}}}, "Wand streichen", "8");
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(15, "", ""));
    TpSQLitefrm::CreateTable(15);
    for (auto [nr, name] : {std::pair{"7", "Hausliste"}, {"8", "Neue Preise"}})
        ASSERT_TRUE(TpSQLitefrm::connection().exec("INSERT INTO JoxTable (KT_KATNR, KT_KATNAME, KT_KATTYP) VALUES (?1, ?2, 0)",
                                                   {{1, nr}, {2, name}}));
    TpSQLitefrm::CloseDataBase();
    insert({.pkey = 2, .rap = 3, .spnr = 1, .posnr = "100", .ketyp = "S", .text = "Wand", .meh = "m2", .katalog = "7",
            .menge = 2, .preis = 12.5, .total = 25});
    insert({.pkey = 3, .rap = 4, .spnr = 1, .posnr = "555", .ketyp = "S", .text = "Fehlt", .meh = "St", .katalog = "7",
            .menge = 1, .preis = 5, .total = 5});
    insert({.pkey = 4, .rap = 4, .posnr = "100", .text = "Titel", .meh = "T*"});
    insert({.pkey = 5, .rap = 4, .spnr = 0, .posnr = "100", .ketyp = "S", .text = "Ohne Spalte", .meh = "m2",
            .menge = 1, .preis = 9, .total = 9});
    // A "%" row: its discount is a percentage of quantity times price.
    insert({.pkey = 6, .rap = 3, .spnr = 1, .posnr = "100", .ketyp = "S", .text = "Zuschlag", .meh = "m2",
            .sptxt = "Std %", .katalog = "7", .menge = 2, .preis = 12, .total = 19.2, .rabfakt = 80});
    RegisterCatalogueForms();
    RegisterArticleForms();
    regie_ = true;
    open();
    whenDialog<TpFrmPosiKatPreiseAnpassen>([&](TpFrmPosiKatPreiseAnpassen* p) {
        QTest::mouseClick(p->pSBSoll, Qt::LeftButton);
        QTest::mouseClick(p->pBBok, Qt::LeftButton);
        EXPECT_EQ(p->result(), QDialog::Accepted);
    });
    modal->when([](QWidget* m) { pickCatalogue(m, "8"); });
    modal->whenMessage(JoxMessage::kYes);
    QTest::mouseClick(pg->tab.pLMDPreiseAnpassen, Qt::LeftButton);
    modal->expectAnswered();
    // Every report's rows, in the database; titles and rows without a price column stay.
    EXPECT_EQ(stored("PREIS", 3)[2], "15");
    EXPECT_EQ(stored("TOTAL", 3)[2], "30");
    EXPECT_EQ(stored("TOTAL2", 3)[2], "30");
    EXPECT_EQ(stored("KATALOG", 3)[2], "8");
    EXPECT_EQ(stored("TOTAL", 3)[6], "24");  // 2 x 15 at 80 %
    EXPECT_EQ(stored("TOTAL2", 3)[6], "24");
    EXPECT_EQ(stored("PREIS", 4)[5], "9");
    EXPECT_EQ(stored("PREIS", 4)[3], "5");
    // The missing article is listed once, with its report, in the notice window.
    const auto& fehlt = TpFrmPosiKatPreiseAnpassen::NichtGefundenListe();
    ASSERT_EQ(fehlt.size(), 1u);
    EXPECT_NE(fehlt[0].find("555"), std::string::npos) << fehlt[0];
    EXPECT_NE(fehlt[0].find("\t4"), std::string::npos) << fehlt[0];
    TpFrmNoFound* n = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TpFrmNoFound*>(top); f && f->isVisible()) n = f;
    ASSERT_NE(n, nullptr);
    EXPECT_NE(n->pMemo->toPlainText().indexOf("555"), -1);
    n->close();
}

TEST_F(PosiGrid, TheDialogsHaveAHelpButtonAndShiftF12NamesTheirUnit) {
    open();
    std::vector<std::string> geoeffnet;
    SetShellOpenHook([&](const std::string& ziel) {
        geoeffnet.push_back(ziel);
        return true;
    });
    TpFrmNachrechFaktor f(w.get());
    TpFrmPosiKatPreiseAnpassen p(pg->e, w.get());
    TpFrmNummerierung n(pg->e, "", w.get());
    TpFrmZwischentotal z({0, 1, 0, 0, 0, 0}, w.get());
    TpFrmUntertitel u(w.get());
    for (QDialog* d : std::initializer_list<QDialog*>{&f, &p, &n, &z, &u}) {
        SCOPED_TRACE(d->objectName().toStdString());
        d->show();
        auto* hilfe = d->findChild<QToolButton*>("pBBHilfe");
        ASSERT_NE(hilfe, nullptr);
        geoeffnet.clear();
        QTest::mouseClick(hilfe, Qt::LeftButton);
        EXPECT_EQ(geoeffnet.size(), 1u);
        const QString vorher = d->windowTitle();
        QTest::keyClick(d, Qt::Key_F12, Qt::ShiftModifier);
        EXPECT_NE(d->windowTitle(), vorher);
        d->hide();
    }
    EXPECT_EQ(f.windowTitle(), "NachrechFaktor");
    SetShellOpenHook(nullptr);
}

TEST_F(PosiGrid, AnArticleThatBecameATitleHoldsTheCursorWhereItsNumberOrAPriceColumnIsLeft) {
    article("300", {{1, {"T*", 0}}}, "Malerarbeiten");
    open();
    auto titelEingeben = [&](int row) {
        g->moveTo(1, row);
        type("300");
        key(Qt::Key_Return);  // the article becomes a title: the cursor goes on to the next row
        ASSERT_EQ(at(), std::make_pair(1, row + 1));
        ASSERT_EQ(g->cell(cMeh, row), "T*");
        key(Qt::Key_Up);
        ASSERT_EQ(at(), std::make_pair(1, row));
    };
    // Another number typed over the title and the number left for the text: the article is taken
    // again and the cursor stays on the number.
    titelEingeben(2);
    type("100");
    g->moveTo(cText, 2);
    EXPECT_EQ(at(), std::make_pair(1, 2));
    EXPECT_EQ(RtfNachText(g->cell(cText, 2)), "Wand streichen");
    EXPECT_EQ(g->cell(cMeh, 2), "m2");
    EXPECT_EQ(g->cell(cPreis, 2), "12.50");

    // A valid price column typed into the title's column 5 holds the cursor there, except towards
    // the column the lookup chose; other numbers let it go.
    struct Case {
        const char* spalte;
        int ziel;
        bool gehalten;
    };
    const Case cases[] = {{"2", cMeh, true}, {"2", cMenge, false}, {"0", cMeh, false}};
    int row = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spalte) + " -> " + std::to_string(c.ziel));
        titelEingeben(row);
        g->moveTo(cSpNr, row + 1);
        key(Qt::Key_Up);
        ASSERT_EQ(at(), std::make_pair(int(cSpNr), row));
        type(c.spalte);
        g->moveTo(c.ziel, row);
        EXPECT_EQ(at(), std::make_pair(c.gehalten ? int(cSpNr) : c.ziel, row));
        row += 2;
    }
}
