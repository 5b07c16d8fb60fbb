// Export file names, copies and the special tray.
#include "printing/ExportDatei.h"

#include "TenantSetup.h"
#include "foundation/JoxAppData.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"
#include "platform/report/core/RecordingEngine.h"

#include <gtest/gtest.h>

namespace {

// Checks the path that ExportDateiName builds from the document data, the print mode and a given
// time, and how SetKopien divides copies between the layout and the printer. Each test gets its
// own tenant folders, no settings file and a fixed time format, so the expected strings do not
// depend on the machine. TearDown gives back the format and the folders.
class ExportName : public ::testing::Test {
protected:
    void SetUp() override {
        t = testenv::setUpTenant();
        JoxAppData();   // each test starts from empty settings
        // Does not fail when there is no settings file yet.
        std::filesystem::remove(os::toHostPath(JoxAppData::FilePath()));
        // The expected names carry this time with dots for the colons, which Windows does not
        // allow in file names: 09:05:07 becomes 09.05.07.
        os::setProcessLongTimeFormat("HH:mm:ss");   // the Swiss workstation's time of day
    }
    void TearDown() override {
        // The format holds for the whole process and would otherwise reach into later tests.
        os::clearProcessFormat();
        testenv::tearDownTenant();
    }
    testenv::TenantFolders t;
};

// std::tm counts months from 0 and years from 1900, so 16.12.2025 is stored as month 11 and year
// 125. The weekday and the day of the year stay 0.
std::tm at(int d, int m, int y, int hh, int mm, int ss) {
    std::tm when{};
    when.tm_mday = d;
    when.tm_mon = m - 1;
    when.tm_year = y - 1900;
    when.tm_hour = hh;
    when.tm_min = mm;
    when.tm_sec = ss;
    return when;
}

TEST_F(ExportName, FolderSubfoldersNumberTypeAndStamp) {
    struct Case {
        const char* name;
        ExportNamensDaten d;
        Druckmodus modus;
        const char* expected;
    };
    ExportNamensDaten base;
    base.tempOrdner = "C:\\Temp";
    base.dokName = "Offerte";
    base.dokKurzname = "OF-17";
    base.projektOrdner = "Kunde Meier";
    base.dokNr = "2024/17";
    base.dokTyp = "Offerte";
    // Changes a copy of the base data, so no case inherits a setting from the one before.
    auto with = [&](auto change) {
        ExportNamensDaten d = base;
        change(d);
        return d;
    };
    // In the first case the project adds a subfolder, the slash in "2024/17" becomes a blank, and
    // number, name, date and time are joined by underscores. Separators inside a name must never
    // open a new folder level, and a folder of dots only becomes "_", since ".." would lead out of
    // the export folder. Forward slashes in the base path come back as backslashes.
    const Case cases[] = {
        {"the example", with([](auto& d) { d.pfad = "C:\\Export"; d.unterordnerProjekt = true; d.inklDokuNr = true; }),
         Druckmodus::Drucken, "C:\\Export\\Kunde Meier\\2024 17_Offerte_16.12.2025_09.05.07.pdf"},
        {"empty path: temporary folder", with([](auto&) {}), Druckmodus::Drucken, "C:\\Temp\\Offerte_16.12.2025_09.05.07.pdf"},
        {"path 0: temporary folder", with([](auto& d) { d.pfad = "0"; }), Druckmodus::RTF, "C:\\Temp\\Offerte_16.12.2025_09.05.07.RTF"},
        {"comma goes, blank stays", with([](auto& d) { d.pfad = "C:\\Export"; d.dokName = "A, B"; }), Druckmodus::XLS,
         "C:\\Export\\A B_16.12.2025_09.05.07.XLS"},
        {"type in front", with([](auto& d) { d.pfad = "C:/Export/"; d.inklDokuKBez = true; }), Druckmodus::Drucken,
         "C:\\Export\\Offerte_Offerte_16.12.2025_09.05.07.pdf"},
        {"short-name and name subfolders", with([](auto& d) { d.pfad = "C:\\Export"; d.unterordnerDokNr = true; d.unterordnerDokName = true; }),
         Druckmodus::Drucken, "C:\\Export\\OF-17\\Offerte\\Offerte_16.12.2025_09.05.07.pdf"},
        {"separators in the name stay in the folder", with([](auto& d) { d.pfad = "C:\\Export"; d.dokName = "..\\..\\A/B"; }),
         Druckmodus::Drucken, "C:\\Export\\.. .. A B_16.12.2025_09.05.07.pdf"},
        {"no mode: the folder", with([](auto& d) { d.pfad = "C:\\Export"; }), Druckmodus::Keiner, "C:\\Export"},
        {"a project of dots only: \"_\" inside", with([](auto& d) { d.pfad = "C:\\Export"; d.unterordnerProjekt = true; d.projektOrdner = ".."; }),
         Druckmodus::Drucken, "C:\\Export\\_\\Offerte_16.12.2025_09.05.07.pdf"},
        {"a short name of dots only: \"_\" inside", with([](auto& d) { d.pfad = "C:\\Export"; d.unterordnerDokNr = true; d.dokKurzname = "..."; }),
         Druckmodus::Drucken, "C:\\Export\\_\\Offerte_16.12.2025_09.05.07.pdf"},
    };
    std::filesystem::create_directories(os::toHostPath("C:\\Export"));   // the base folder is the user's
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ExportDateiName(c.d, c.modus, at(16, 12, 2025, 9, 5, 7)), c.expected);
    }
    // The folders are made on the way.
    EXPECT_TRUE(std::filesystem::is_directory(os::toHostPath("C:\\Export\\Kunde Meier")));
    // Both levels are made in one call, the short name outside and the document name inside.
    EXPECT_TRUE(std::filesystem::is_directory(os::toHostPath("C:\\Export\\OF-17\\Offerte")));
}

TEST_F(ExportName, CopiesWithAndWithoutTheSpecialTray) {
    // The total is the stored count plus one. Without the special tray it goes to the layout, so a
    // count of 2 gives layout 3 and printer 1. With the tray the two change places.
    struct Case {
        int anzahl;
        bool tray;
        int layout, printer;
    } cases[] = {{0, false, 1, 1}, {2, false, 3, 1}, {2, true, 1, 3}, {0, true, 1, 1}};
    for (const Case& c : cases) {
        // Puts both inputs into one number: count 2 with the tray shows as 21.
        SCOPED_TRACE(c.anzahl * 10 + c.tray);
        JoxAppData().WriteInteger("Kopien", "Anzahl", true, c.anzahl);
        JoxAppData().WriteBool("Kopien", "SonderSchacht", true, c.tray);
        // A new engine for each case keeps the values of the previous one from passing the check.
        report::RecordingEngine e;
        SetKopien(e);
        EXPECT_EQ(e.value(report::DeclKind::Variable, "iAnzCopies"), std::to_string(c.layout));
        EXPECT_EQ(e.printOption(report::opt::kCopies), c.printer);
    }
}

}  // namespace
