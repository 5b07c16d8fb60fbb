/*
 * Sets up a fresh tenant for each test and offers short forms of the reportrows helpers, which
 * write to and read from the document passed in. A derived fixture that overrides SetUp must call
 * this one first, since the folders of both documents and the settings file are made here.
 */
#pragma once
// A temporary tenant with two time-and-material documents, Proj/Doc1 and Proj/Doc2, whose
// working databases the work-report tests fill.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "ReportRows.h"
#include "TenantSetup.h"
#include "datastore/TpSQLitefrm.h"
#include "platform/os/Regional.h"
#include "reports/RapportDaten.h"

class RapportTenant : public ::testing::Test {
protected:
    void SetUp() override {
        t = testenv::setUpTenant();
        os::setProcessThousandsSeparator("'");
        for (const char* d : {"Doc1", "Doc2"}) std::filesystem::create_directories(t.data / "Dokumente" / "Proj" / d);
        testenv::writeFile(t.appdata / "RududAppData_Firma.jox", "[Regie]\r\naktiv=1\r\n" + settings());
    }
    void TearDown() override { testenv::tearDownTenant(); }
    // Appended to the [Regie] section while SetUp runs; an override adds lines that end in \r\n.
    virtual std::string settings() const { return ""; }

    void exec(const rapport::Doc& d, const std::string& sql, const db::Params& p = {}) { reportrows::exec(d, sql, p); }
    void report(const rapport::Doc& d, std::int64_t nr, std::int64_t ifolge, const std::string& periode = "",
                const std::string& hinweis = "") {
        reportrows::report(d, nr, ifolge, periode, hinweis);
    }
    // Tests that give no quantity rely on the default 2 in texts such as "5/1=2".
    void position(const rapport::Doc& d, std::int64_t pkey, std::int64_t rap, double menge = 2, double preis = 10) {
        reportrows::position(d, pkey, rap, menge, preis);
    }
    std::string headers(const rapport::Doc& d) { return reportrows::headers(d); }
    std::string positions(const rapport::Doc& d) { return reportrows::positions(d); }

    testenv::TenantFolders t;
    const rapport::Doc doc1{"Proj", "Doc1"}, doc2{"Proj", "Doc2"};
};
