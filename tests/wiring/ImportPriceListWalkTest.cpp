// An outside price list taken into the demo offer in the program's own window: the import button
// of the positions tab, the file chosen in the file window, a cost type picked, OK; the rows shown
// and stored from the current row down, the errors told, and Back stopping a long run.
#include "AcceptanceDocuments.h"

#include "TestEnv.h"
#include "TestShots.h"
#include "conditions/TpTSKonditionen.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxStrings.h"
#include "masterdata/TpFrmImportFremdKat.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/XlsWriter.h"
#include "platform/os/Paths.h"
#include "platform/richtext/PlainText.h"
#include "positions/PosiRaster.h"
#include "positions/TpTSPositionen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QToolButton>

namespace acceptance {
namespace {

namespace fs = std::filesystem;

class ImportPriceListWalk : public DocumentWalk {
protected:
    widgets::StringGrid* grid() { return window().pTSPositionen->pAdvSGPosiB; }
    static excel::Cell s(const char* v) { return excel::Cell::ofText(v); }
    static excel::Cell n(double v) { return excel::Cell::ofNumber(v); }
    static const std::vector<excel::Cell>& headings() {
        static const std::vector<excel::Cell> h = {s("ArtNr"), s("TxtLang"), s("Einheit"), s("Preis"), s("Bestellmenge")};
        return h;
    }
    // A workbook as the supplier sends it; its host path.
    fs::path workbook(const std::string& name, const std::vector<std::vector<excel::Cell>>& rows) {
        excel::Workbook b;
        b.sheets.push_back({"Liste", rows});
        const fs::path file = folder_ / name;
        std::string error;
        EXPECT_TRUE(excel::writeXls(file, b, error)) << error;
        return file;
    }
    // The demo offer on its positions tab, the first row without number and text current.
    int openOfferOnAFreeRow() {
        start();
        openFromBrowser("OF-001");
        openPositionsTab();
        widgets::StringGrid* g = grid();
        int free = -1;
        for (int r = 1; r < g->rowCount() && free < 0; ++r)
            if (g->cell(posi::cPosNr, r).empty() && g->cell(posi::cText, r).empty() && g->cell(posi::cMeh, r).empty())
                free = r;
        if (free > 0) clickCell(g, posi::cPosNr, free);
        return free;
    }
    // The import button; `inside` works the import window, which is left by Back if still open.
    void import(const std::function<void(TpFrmImportFremdKat&)>& inside) {
        whenModal([inside](QWidget* m) {
            auto* d = qobject_cast<TpFrmImportFremdKat*>(m);
            ASSERT_NE(d, nullptr) << m->metaObject()->className();
            inside(*d);
            if (d->isVisible()) click(d->pBBzurueck);
        });
        click(window().pTSPositionen->pLmdSBPosiIGH);
        settle();
        expectModalsAnswered();
    }
    static double number(const std::string& cell) { return JoxStrings::ToNumber(cell, false); }
    // A column of the stored position that the grid's row shows.
    std::string storedOf(const std::string& column, int row) {
        const auto key = static_cast<std::int64_t>(grid()->floats(posi::cPKey, row));
        return walkdata::stored("SELECT " + column + " FROM JoxPosi WHERE PKEY = " + std::to_string(key));
    }
    const fs::path folder_ = testenv::freshDir("pricelists");
};

TEST_F(ImportPriceListWalk, TheListBecomesPositionsFromTheCurrentRowWithTheChosenCostTypeAndRoundedPrices) {
    const fs::path file = workbook("Preisliste.xls", {headings(),
                                                      {s("A-1"), s("Farbe; weiss; matt"), s("l"), s("SFr. 12.34"), n(2)},
                                                      {s("A-2"), s(""), s(""), n(5), n(1)},  // no text, no unit: skipped
                                                      {s("A-3"), s("Rolle"), s(""), s("12.32 Fr."), s("")}});
    const int free = openOfferOnAFreeRow();
    ASSERT_GT(free, 1);
    // The conditions tab's rounding box, as the user ticks it.
    chooseTab(window().pTSKonditionen);
    if (!window().pTSKonditionen->pCBrunden->isChecked()) click(window().pTSKonditionen->pCBrunden);
    ASSERT_TRUE(window().pTSKonditionen->pCBrunden->isChecked());
    openPositionsTab();
    clickCell(grid(), posi::cPosNr, free);
    const std::string aboveNumber = storedOf("POSNR", free - 1), aboveUnit = storedOf("MEH", free - 1);
    const std::size_t from = messages().size();
    bool seen = false;
    import([&](TpFrmImportFremdKat& d) {
        seen = true;
        EXPECT_EQ(d.pCBoxImportKat->count(), 10);
        EXPECT_EQ(d.pCBoxImportKat->currentIndex(), 2);  // material preselected
        chooseInFileWindow(file);
        click(d.pSBFile);
        EXPECT_EQ(d.pLMDFileOpenEdit->text().toStdString(), os::toWindowsPath(file));
        d.grab().save(testenv::shot("masterdata", "importfremdkat.png"));
        d.pCBoxImportKat->setFocus();
        key(d.pCBoxImportKat, Qt::Key_Up);  // labour
        answerMessage();
        click(d.pBBok);
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_FALSE(d.pProgressBar1->isVisible());
    });
    ASSERT_TRUE(seen);
    ASSERT_EQ(messages().size(), from + 3);  // the import window, the file window, the notice
    EXPECT_NE(messages().back().find(IniTexte::Text("T_2044")), std::string::npos) << messages().back();

    widgets::StringGrid* g = grid();
    EXPECT_EQ(g->cell(posi::cPosNr, free), "A-1");
    EXPECT_EQ(g->cell(posi::cKeTyp, free), "L");
    EXPECT_EQ(richtext::rtfToPlainText(g->cell(posi::cText, free)), "Farbe;\nweiss;\nmatt");
    EXPECT_EQ(g->cell(posi::cMeh, free), "l");
    EXPECT_DOUBLE_EQ(number(g->cell(posi::cMenge, free)), 2);
    EXPECT_DOUBLE_EQ(number(g->cell(posi::cPreis, free)), 12.35);
    EXPECT_DOUBLE_EQ(number(g->cell(posi::cTotal, free)), 24.70);
    EXPECT_EQ(g->cell(posi::cPosNr, free + 1), "A-3");
    EXPECT_EQ(g->cell(posi::cMeh, free + 1), IniTexte::Text("T_1189"));
    EXPECT_DOUBLE_EQ(number(g->cell(posi::cPreis, free + 1)), 12.30);
    EXPECT_DOUBLE_EQ(number(g->cell(posi::cTotal, free + 1)), 0);
    EXPECT_EQ(g->cell(posi::cPosNr, free + 2), "");
    EXPECT_EQ(g->row(), free + 2);  // one below the last imported line
    QWidget* focus = window().focusWidget();
    EXPECT_TRUE(focus == g || (focus && g->isAncestorOf(focus))) << (focus ? focus->objectName().toStdString() : "none");
    // Each row stored at once, the row above untouched.
    EXPECT_EQ(storedOf("POSNR", free - 1), aboveNumber);
    EXPECT_EQ(storedOf("MEH", free - 1), aboveUnit);
    EXPECT_EQ(storedOf("POSNR", free), "A-1");
    EXPECT_EQ(storedOf("KETYP", free), "L");
    EXPECT_EQ(storedOf("PREIS", free + 1), "12.3");
    EXPECT_EQ(storedOf("FALL", free + 1), "1");
    EXPECT_EQ(JoxAppData().ReadString("Dataselect", "DateiName", ""), os::toWindowsPath(file));
}

TEST_F(ImportPriceListWalk, AMissingColumnOrFileIsToldAndNothingIsWritten) {
    testenv::writeFile(folder_ / "kaputt.xls", "not a workbook");
    const struct {
        std::vector<std::vector<excel::Cell>> rows;  // none: the file named below is taken as it is
        std::string file;                            // empty: no file name typed
        std::string told;                            // the start of the notice
    } cases[] = {
        {{}, "", IniTexte::Text("T_23")},
        {{{s("artnr"), s("TxtLang"), s("Einheit"), s("Preis"), s("Bestellmenge")}, {s("1"), s("x"), s("l"), n(1), n(1)}},
         "ohne_ArtNr.xls", IniTexte::Text("T_KAT15")},
        {{{s("ArtNr"), s("TxtLang"), s("Einheit"), s("Preis")}, {s("1"), s("x"), s("l"), n(1)}}, "ohne_Menge.xls",
         IniTexte::Text("T_KAT19")},
        {{}, "kaputt.xls", "kaputt.xls"},
    };
    const int free = openOfferOnAFreeRow();
    ASSERT_GT(free, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::string typed;
        if (!c.rows.empty()) typed = os::toWindowsPath(workbook(c.file, c.rows));
        else if (!c.file.empty()) typed = os::toWindowsPath(folder_ / c.file);
        std::string said;
        import([&](TpFrmImportFremdKat& d) {
            typeOver(d.pLMDFileOpenEdit, typed);
            if (typed.empty()) d.pLMDFileOpenEdit->clear();
            const std::size_t from = messages().size();
            answerMessage();
            click(d.pBBok);
            EXPECT_NE(d.result(), QDialog::Accepted);
            EXPECT_TRUE(d.isVisible());  // the window stays open
            ASSERT_EQ(messages().size(), from + 1);
            said = messages().back();
        });
        EXPECT_NE(said.find(c.told), std::string::npos) << said;
        EXPECT_EQ(grid()->cell(posi::cPosNr, free), "");
        EXPECT_EQ(storedOf("POSNR", free), grid()->floats(posi::cPKey, free) > 0 ? "" : "<none>");
    }
}

TEST_F(ImportPriceListWalk, BackStopsALongImportBetweenRowsAndKeepsWhatWasImported) {
    std::vector<std::vector<excel::Cell>> rows = {headings()};
    for (int i = 1; i <= 200; ++i) rows.push_back({excel::Cell::ofText("B-" + std::to_string(i)), s("Platte"), s("St"), n(i), n(1)});
    const fs::path file = workbook("lang.xls", rows);
    const int free = openOfferOnAFreeRow();
    ASSERT_GT(free, 0);
    int stoppedAt = -1;
    std::string said;
    import([&](TpFrmImportFremdKat& d) {
        typeOver(d.pLMDFileOpenEdit, os::toWindowsPath(file));
        // Back pressed while the rows go in: the run is under way, only Back is usable.
        QTimer::singleShot(0, &d, [&] {
            EXPECT_TRUE(d.pProgressBar1->isVisible());
            EXPECT_FALSE(d.pBBok->isEnabled());
            EXPECT_EQ(d.pBBzurueck->text().toStdString(), IniTexte::Text("T_FIN07"));
            stoppedAt = d.pProgressBar1->value();
            click(d.pBBzurueck);
        });
        const std::size_t from = messages().size();
        answerMessage();
        click(d.pBBok);
        EXPECT_TRUE(d.Abgebrochen());
        EXPECT_NE(d.result(), QDialog::Accepted);
        EXPECT_FALSE(d.pProgressBar1->isVisible());
        EXPECT_TRUE(d.pBBok->isEnabled());
        EXPECT_EQ(d.pBBzurueck->text().toStdString(), IniTexte::Text("T_7"));
        ASSERT_EQ(messages().size(), from + 1);
        said = messages().back();
    });
    ASSERT_GT(stoppedAt, 0);
    EXPECT_NE(said.find(IniTexte::Text("T_FIN08")), std::string::npos) << said;
    // The rows written before Back are in the grid and stored, the next ones nowhere.
    widgets::StringGrid* g = grid();
    int imported = 0;
    for (int r = free; r < g->rowCount() && !g->cell(posi::cPosNr, r).empty(); ++r) {
        EXPECT_EQ(g->cell(posi::cPosNr, r), "B-" + std::to_string(imported + 1));
        EXPECT_EQ(storedOf("POSNR", r), g->cell(posi::cPosNr, r));
        ++imported;
    }
    EXPECT_GT(imported, 0);
    EXPECT_LT(imported, 200);
    EXPECT_NE(said.find(std::to_string(imported) + " / 200"), std::string::npos) << said;
    EXPECT_EQ(walkdata::stored("SELECT COUNT(*) FROM JoxPosi WHERE POSNR LIKE 'B-%'"), std::to_string(imported));
}

}  // namespace
}  // namespace acceptance
