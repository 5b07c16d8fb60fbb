/*
 * Builds the surroundings for tests of the app workbook import and reads back what the import
 * stored. SetUp fixes the number format, makes the folders and points the shared Dokument() at
 * project P1 and document D1. Tests then write input with Xls and Catalogue, take matching
 * parameters from Setup, and check the SQLite files through Query and One. The names P1 and D1 are
 * repeated in SetUp, WorkingDb and Setup and have to stay equal there, or the checks would look at
 * a different database.
 */
#pragma once
// A tenant with an open time-and-material document, a catalogue and workbook sheets built by the test.
#include "ImportFormsFixture.h"
#include "datastore/TpFrmSQLite.h"
#include "datastore/TpSQLitefrm.h"
#include "documents/OpenDocument.h"
#include "exchange/AppImport.h"
#include "platform/db/Connection.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/XlsWriter.h"
#include "AppWorkbook.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"
#include "reports/RapportDaten.h"

#include <string>
#include <vector>

class AppImportTest : public ImportFormsTest {
protected:
    void SetUp() override {
        ImportFormsTest::SetUp();
        // Set explicitly so that number texts do not depend on the regional settings of the
        // machine running the tests.
        os::setDecimalSign(".");
        os::setThousandsSeparator("'");
        std::filesystem::create_directories(t.data / "Dokumente" / "P1" / "D1");
        std::filesystem::create_directories(t.root / "prog" / "Listen");
        std::filesystem::copy_file(std::filesystem::path(TESSARO_FIXTURES) / ".." / ".." / "resources" / "Listen" / "AppRapLog.lst",
                                   t.root / "prog" / "Listen" / "AppRapLog.lst",
                                   std::filesystem::copy_options::overwrite_existing);
        Dokument().aKBezOrdner = "P1";
        Dokument().aBezOrdner = "Schulhaus";
        Dokument().aAliasDoku = "D1";
        Dokument().aKBezDoku = "R-17";
        Dokument().aBezDoku = "Regie Mai";
        Dokument().RapporttextGeaendert = 0;
    }
    void TearDown() override {
        // Dokument() outlives the single test, so it is replaced by a fresh object to keep the
        // next test from seeing P1 and D1.
        Dokument() = OpenDocument();
        ImportFormsTest::TearDown();
    }

    static excel::Sheet Sheet(const std::vector<std::vector<std::string>>& rows) { return appworkbook::sheet(rows); }
    std::filesystem::path Xls(const std::string& name, const std::vector<std::vector<std::string>>& rows) {
        excel::Workbook b;
        b.sheets.push_back(Sheet(rows));
        const auto file = t.root / name;
        std::string error;
        // EXPECT rather than ASSERT because a fatal assertion needs a function returning void; the
        // path is returned even when writing failed.
        EXPECT_TRUE(excel::writeXls(file, b, error)) << error;
        return file;
    }

    struct Art {
        std::string nr;
        std::string typ;
        double vk1, vk2;
    };
    void Catalogue(const std::string& nr, const std::vector<Art>& arts) {
        db::Connection c;
        ASSERT_TRUE(c.open(t.data / "Kataloge" / ("ART_" + nr + ".3db"), db::OpenMode::CreateIfMissing));
        ASSERT_TRUE(c.execScript(TpFrmSQLite::CreateArticleTable())) << c.lastError();
        for (const Art& a : arts)
            ASSERT_TRUE(c.exec("INSERT INTO ART_JoxRudud (ARTNR1, TYP, VK1, VK2) VALUES (?1, ?2, ?3, ?4)",
                               {{1, a.nr}, {2, a.typ}, {3, a.vk1}, {4, a.vk2}}))
                << c.lastError();
    }
    std::filesystem::path WorkingDb() const { return t.data / "Dokumente" / "P1" / "D1" / "DokWerte.3db"; }
    std::vector<std::vector<std::string>> Query(const std::string& sql, const std::filesystem::path& file = {}) const {
        db::Connection c;
        std::vector<std::vector<std::string>> out;
        if (!c.open(file.empty() ? WorkingDb() : file)) return out;
        const db::DataSet ds = c.select(sql);
        for (const auto& row : ds.rows()) {
            // Nulls become the text "NULL", which keeps them apart from empty strings.
            out.emplace_back();
            for (const auto& v : row) out.back().push_back(v.isNull() ? "NULL" : v.toString());
        }
        return out;
    }
    // The first value of a query; "0" when the file or table is not there.
    std::string One(const std::string& sql, const std::filesystem::path& file = {}) const {
        const auto rows = Query(sql, file);
        return rows.empty() || rows[0].empty() ? std::string("0") : rows[0][0];
    }
    static std::filesystem::path LogDb(const testenv::TenantFolders& t) { return t.data / "Dokumente" / "AppRapLog.3db"; }

    appimport::ImportSetup Setup(bool catalogues = true) const {
        appimport::ImportSetup s;
        s.ordner = "P1";
        s.alias = "D1";
        s.useCatalogues = catalogues;
        // The lambda captures the fixture, so the setup must not be used after the test object is
        // gone. A name such as "7" maps to ART_7.3db; a name with a slash or without a file gives
        // an empty path.
        s.catalogueFile = [this](const std::string& name) {
            const auto f = t.data / "Kataloge" / ("ART_" + name + ".3db");
            return name.find('/') == std::string::npos && std::filesystem::exists(f) ? f : std::filesystem::path();
        };
        s.costLetters = {"S", "L", "M", "G", "B", "W", "F", "X", "Y", "Z"};
        // Evaluated when the import calls it, so it sees the reports stored by then, not those
        // present when Setup ran.
        s.maxReportOrder = [] { return rapport::MaxReportOrder({"P1", "D1"}); };
        return s;
    }
};
