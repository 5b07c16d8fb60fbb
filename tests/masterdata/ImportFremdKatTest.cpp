// The outside price list import worked as its user works it: the import button of the positions
// tab over a fixture document, the file chosen, a cost type picked, OK; the rows shown and stored.
#include "../positions/PosiTenant.h"
#include "HostWindow.h"
#include "ModalAnswers.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxMessage.h"
#include "foundationui/DialogPlacement.h"
#include "masterdata/RegisterMasterdata.h"
#include "masterdata/TpFrmArtSuchenCloud.h"
#include "masterdata/TpFrmImportFremdKat.h"
#include "masterdata/TpFrmKatVerwaltung.h"
#include "masterdata/TpFrmWerkzeugAngebot.h"
#include "platform/excel/XlsWriter.h"
#include "platform/excel/Workbook.h"
#include "platform/os/NumberText.h"
#include "platform/os/Paths.h"
#include "platform/richtext/PlainText.h"
#include "positions/PosiSuchfenster.h"
#include "positions/TpPosiGrid.h"
#include "documents/Services.h"
#include "positions/PosiAktiv.h"

namespace {
using namespace posi;

class ImportFremdKat : public PosiTenant {
protected:
    void SetUp() override {
        PosiTenant::SetUp();
        const std::filesystem::path src = std::filesystem::path(TESSARO_FIXTURES) / ".." / ".." / "resources" / "Sprache";
        std::filesystem::create_directories(t.root / "prog" / "Sprache");
        for (const auto& f : std::filesystem::directory_iterator(src))
            std::filesystem::copy_file(f.path(), t.root / "prog" / "Sprache" / f.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        modals.answerMessagesWith([this](TpMessagefrm* m) {
            messages.push_back(m->request().text);
            return JoxMessage::kNo;
        });
        RegisterCatalogueForms();
        RegisterArticleForms();
        insert({.pkey = 1, .ketyp = "S", .text = "Vorarbeiten", .meh = "Std", .menge = 2, .preis = 80, .total = 160});
    }
    void TearDown() override {
        w.reset();
        services::ResetHooks();
        modals.expectAnswered();
        // The desktop's file dialog stands outside the program.
        TpFrmImportFremdKat::SetFileDialogHook({});
        posi::ArtikelSuchfenster() = {};
        TpFrmArtSuchenCloud::SetPositionen({});
        PosiTenant::TearDown();
    }
    void open() {
        w = std::make_unique<HostWindow>();
        w->document.aKBezOrdner = "Proj";
        w->document.aAliasDoku = "Doc1";
        w->resize(1300, 700);
        w->pages->setCurrentWidget(w->positions);
        w->show();
        Posi_Dokument_laden();
        pg = AktivesPosiGrid();
        ASSERT_NE(pg, nullptr);
        g = &pg->g;
        g->setFocus();
    }
    std::string workbook(const std::vector<std::vector<excel::Cell>>& rows) {
        excel::Workbook b;
        b.sheets.push_back({"Liste", rows});
        const std::filesystem::path file = t.root / "Preisliste.xls";
        std::string error;
        EXPECT_TRUE(excel::writeXls(file, b, error)) << error;
        return os::toWindowsPath(file);
    }
    // The import button of the positions tab: the import window opens, `onImport` works it, and
    // the user closes what stays open.
    void import() {
        modals.when([this](QWidget* d) {
            dialogs.push_back(d->objectName().toStdString());
            auto* f = qobject_cast<TpFrmImportFremdKat*>(d);
            ASSERT_NE(f, nullptr) << modal::shownText(d);
            if (onImport) onImport(*f);
            if (f->isVisible()) f->close();
        });
        QTest::mouseClick(w->positions->pLmdSBPosiIGH, Qt::LeftButton);
        modals.expectAnswered();
    }
    static excel::Cell s(const char* v) { return excel::Cell::ofText(v); }
    static excel::Cell n(double v) { return excel::Cell::ofNumber(v); }
    std::string storedOf(const std::string& column, int row) {
        const auto m = stored(column);
        const auto it = m.find(static_cast<std::int64_t>(g->floats(cPKey, row)));
        return it == m.end() ? "<none>" : it->second;
    }

    modal::Answers modals;
    std::unique_ptr<HostWindow> w;
    TpPosiGrid* pg = nullptr;
    widgets::StringGrid* g = nullptr;
    std::vector<std::string> messages, dialogs;
    std::function<void(TpFrmImportFremdKat&)> onImport;
};

TEST_F(ImportFremdKat, TheListBecomesPositionsFromTheCurrentRowWithTheChosenCostTypeAndRoundedPrices) {
    const std::string file = workbook({{s("ArtNr"), s("TxtLang"), s("Einheit"), s("Preis"), s("Bestellmenge")},
                                       {s("A-1"), s("Farbe; weiss; matt"), s("l"), s("SFr. 12.34"), n(2)},
                                       {s("A-2"), s(""), s(""), n(5), n(1)},  // no text and no unit: skipped
                                       {s("A-3"), s("Rolle"), s(""), s("12.32 Fr."), s("")}});
    open();
    pg->e.runden = true;  // the conditions tab's rounding box
    QTest::keyClick(g, Qt::Key_Down);
    ASSERT_EQ(g->row(), 2);
    TpFrmImportFremdKat::SetFileDialogHook([&](const std::string&) { return file; });
    bool seen = false;
    onImport = [&](TpFrmImportFremdKat& d) {
        seen = true;
        EXPECT_EQ(d.pCBoxImportKat->count(), 10);
        EXPECT_EQ(d.pCBoxImportKat->currentIndex(), 2);  // Mat preselected
        QTest::mouseClick(d.pSBFile, Qt::LeftButton);
        EXPECT_EQ(d.pLMDFileOpenEdit->text().toStdString(), file);
        d.pCBoxImportKat->setFocus();
        QTest::keyClick(d.pCBoxImportKat, Qt::Key_Up);  // Loh
        QTest::mouseClick(d.pBBok, Qt::LeftButton);
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_FALSE(d.pProgressBar1->isVisible());
    };
    import();
    ASSERT_TRUE(seen);
    QApplication::processEvents();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind(IniTexte::Text("T_2044"), 0), 0u) << messages[0];

    EXPECT_EQ(g->cell(cPosNr, 2), "A-1");
    EXPECT_EQ(g->cell(cKeTyp, 2), "L");
    EXPECT_EQ(richtext::rtfToPlainText(g->cell(cText, 2)), "Farbe;\nweiss;\nmatt");
    EXPECT_EQ(g->cell(cMeh, 2), "l");
    EXPECT_EQ(g->cell(cMenge, 2), "2.00");
    EXPECT_EQ(g->cell(cPreis, 2), "12.35");
    EXPECT_EQ(g->cell(cTotal, 2), "24.70");
    EXPECT_EQ(g->cell(cPosNr, 3), "A-3");
    EXPECT_EQ(g->cell(cMeh, 3), IniTexte::Text("T_1189"));
    EXPECT_EQ(g->cell(cPreis, 3), "12.30");
    EXPECT_EQ(g->cell(cTotal, 3), "0.00");
    EXPECT_EQ(g->cell(cPosNr, 4), "");
    EXPECT_EQ(g->row(), 4);  // one below the last imported line
    EXPECT_EQ(w->focusWidget(), g);  // the focus back in the positions grid
    // Each row stored at once, the row above untouched.
    EXPECT_EQ(storedOf("POSNR", 1), "");  // the stored first row keeps its own number
    EXPECT_EQ(storedOf("MEH", 1), "Std");
    EXPECT_EQ(storedOf("POSNR", 2), "A-1");
    EXPECT_EQ(storedOf("KETYP", 2), "L");
    EXPECT_DOUBLE_EQ(os::parseNumber(storedOf("PREIS", 3)), 12.3);
    EXPECT_EQ(storedOf("FALL", 3), "1");
    EXPECT_EQ(JoxAppData().ReadString("Dataselect", "DateiName", ""), file);
}

TEST_F(ImportFremdKat, AMissingColumnOrFileIsToldAndNothingIsWritten) {
    struct Case {
        std::vector<std::vector<excel::Cell>> rows;  // empty: no file name
        const char* key;
    };
    const std::vector<Case> cases = {
        {{}, "T_23"},
        {{{s("artnr"), s("TxtLang"), s("Einheit"), s("Preis"), s("Bestellmenge")}, {s("1"), s("x"), s("l"), n(1), n(1)}},
         "T_KAT15"},
        {{{s("ArtNr"), s("TxtLang"), s("Einheit"), s("Preis")}, {s("1"), s("x"), s("l"), n(1)}}, "T_KAT19"},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        messages.clear();
        const std::string file = c.rows.empty() ? std::string() : workbook(c.rows);
        onImport = [&](TpFrmImportFremdKat& d) {
            d.pLMDFileOpenEdit->setText(QString::fromStdString(file));
            QTest::mouseClick(d.pBBok, Qt::LeftButton);
            EXPECT_NE(d.result(), QDialog::Accepted);  // the window stays open
        };
        import();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].rfind(IniTexte::Text(c.key), 0), 0u) << messages[0];
        EXPECT_EQ(storedOf("POSNR", 2), "");
    }
    // A file that is no workbook: told with its name, nothing written.
    messages.clear();
    testenv::writeFile(t.root / "kaputt.xls", "not a workbook");
    onImport = [&](TpFrmImportFremdKat& d) {
        d.pLMDFileOpenEdit->setText(QString::fromStdString(os::toWindowsPath(t.root / "kaputt.xls")));
        QTest::mouseClick(d.pBBok, Qt::LeftButton);
    };
    import();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("kaputt.xls"), std::string::npos) << messages[0];
    EXPECT_EQ(storedOf("POSNR", 2), "");
}

TEST_F(ImportFremdKat, BackStopsALongImportBetweenRowsAndKeepsWhatWasImported) {
    std::vector<std::vector<excel::Cell>> rows = {{s("ArtNr"), s("TxtLang"), s("Einheit"), s("Preis"), s("Bestellmenge")}};
    for (int i = 1; i <= 200; ++i) {
        const std::string nr = "B-" + std::to_string(i);
        rows.push_back({excel::Cell::ofText(nr), s("Platte"), s("St"), n(i), n(1)});
    }
    const std::string file = workbook(rows);
    open();
    QTest::keyClick(g, Qt::Key_Down);
    int abgebrochenNach = -1;
    onImport = [&](TpFrmImportFremdKat& d) {
        d.pLMDFileOpenEdit->setText(QString::fromStdString(file));
        // Back pressed while the rows go in: the run is under way, only Back is usable.
        QTimer::singleShot(0, &d, [&] {
            EXPECT_TRUE(d.pProgressBar1->isVisible());
            EXPECT_FALSE(d.pBBok->isEnabled());
            EXPECT_EQ(d.pBBzurueck->text().toStdString(), IniTexte::Text("T_FIN07"));
            abgebrochenNach = d.pProgressBar1->value();
            std::filesystem::create_directories("/tmp/shots-finish");
            d.grab().save("/tmp/shots-finish/import-running.png");
            QTest::mouseClick(d.pBBzurueck, Qt::LeftButton);
        });
        QTest::mouseClick(d.pBBok, Qt::LeftButton);
        EXPECT_TRUE(d.Abgebrochen());
        EXPECT_NE(d.result(), QDialog::Accepted);
        EXPECT_FALSE(d.pProgressBar1->isVisible());
        EXPECT_TRUE(d.pBBok->isEnabled());
        EXPECT_EQ(d.pBBzurueck->text().toStdString(), IniTexte::Text("T_7"));
    };
    import();
    QApplication::processEvents();
    ASSERT_GT(abgebrochenNach, 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind(IniTexte::Text("T_FIN08"), 0), 0u) << messages[0];
    // The rows written before the cancel are in the grid and stored, the next ones nowhere.
    int imported = 0;
    for (int r = 2; r < g->rowCount() && !g->cell(cPosNr, r).empty(); ++r) {
        EXPECT_EQ(g->cell(cPosNr, r), "B-" + std::to_string(r - 1));
        EXPECT_EQ(storedOf("POSNR", r), g->cell(cPosNr, r));
        ++imported;
    }
    EXPECT_GT(imported, 0);
    EXPECT_LT(imported, 200);
    EXPECT_NE(messages[0].find(std::to_string(imported) + " / 200"), std::string::npos) << messages[0];
    int gespeichert = 0;
    for (const auto& [key, nr] : stored("POSNR")) gespeichert += nr.rfind("B-", 0) == 0 ? 1 : 0;
    EXPECT_EQ(gespeichert, imported);
}

// Buttons whose older text key reads as something else in our language files.
TEST_F(ImportFremdKat, TheChangeAndTakeOverButtonsSayWhatTheyDo) {
    TpFrmKatVerwaltung m(nullptr);
    m.show();
    QApplication::processEvents();
    EXPECT_EQ(m.pBBaendern->text().toStdString(), "Ändern");
    EXPECT_EQ(m.pBBkopieren->text().toStdString(), "Kopieren");
    std::filesystem::create_directories("/tmp/shots-finish");
    m.grab().save("/tmp/shots-finish/catalogue-manager.png");
    TpFrmArtUebernehmen u(nullptr, "Elektro");
    u.show();
    EXPECT_EQ(u.pBBok->text().toStdString(), "Übernehmen");
}

TEST_F(ImportFremdKat, Screenshot) {
    open();
    TpFrmImportFremdKat d(w.get());
    d.show();
    d.pLMDFileOpenEdit->setText("c:\\Preislisten\\Lieferant.xls");
    std::filesystem::create_directories("/tmp/shots-masterdata");
    EXPECT_TRUE(d.grab().save("/tmp/shots-masterdata/importfremdkat.png"));
}

}  // namespace
