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

}  // namespace

