#include "WindowFixture.h"
#include "documents/OpenDocument.h"

#include "documents/Services.h"
#include "foundation/JoxAppData.h"
#include "foundation/MainGlobals.h"
#include "mainwindow/RegionalCheck.h"
#include "platform/os/Paths.h"

#include <sys/stat.h>

#include <algorithm>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// Records the services the closing sequence calls, in order.
class Closing : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // The document editor and the work reports are not built: their seams record the calls.
        // The status, the in-use mark and the [Aktiv] texts are the real routines.
        services::Basisdaten_speichern = [this] { calls_.push_back("Basisdaten"); };
        services::SaveReportText = [this](int row) { calls_.push_back("Rapporttext " + std::to_string(row)); };
        services::BuildReportNumberList = [this] { calls_.push_back("Rapportnummern"); };
        Dokument().RegieModus = false;
        CloudModus = false;
    }
    void TearDown() override {
        Dokument().RegieModus = false;
        CloudModus = false;
        Dokument().aAliasDoku.clear();
        Dokument().aKBezOrdner.clear();
        WindowFixture::TearDown();
    }
    // A window after its creation sequence; with a document open when asked.
    std::unique_ptr<TpMainfrm> window(bool documentOpen) {
        auto w = std::make_unique<TpMainfrm>();
        w->FormCreate(w.get());
        if (documentOpen) w->pPProjekt->show();
        return w;
    }
    std::vector<std::string> close(TpMainfrm& w) {
        calls_.clear();
        bool canClose = false;
        w.FormCloseQuery(&w, canClose);
        EXPECT_TRUE(canClose);
        return calls_;
    }
    std::vector<std::string> calls_;
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(Closing, WithoutDocumentOnlyTheStepsThatNeedNoneRun) {
    // Without a document the base data are not stored: the alias names only the browser's last row.
    auto w = window(false);
    EXPECT_EQ(close(*w), Calls{});
}

TEST_F(Closing, StoresTheOpenDocumentAndProjectInTheActiveSection) {
    auto w = window(true);
    OpenDocument& d = Dokument();
    d.aAliasDoku = "D0007";
    d.aKBezDoku = "Offerte 7";
    d.aBezDoku = "Malerarbeiten";
    d.aKBezOrdner = "Bau";
    d.aBezOrdner = "Neubau";
    d.aAliasOrdner = "11";
    w->SetProjectCaption("Bau");
    close(*w);
    const JoxAppData a;
    const struct {
        const char* key;
        const char* value;
    } rows[] = {{"AliasDoku", "D0007"}, {"KBezDoku", "Offerte 7"}, {"BezDoku", "Malerarbeiten"},
                {"KBezOrdner", "Bau"},   {"BezOrdner", "Neubau"},   {"AliasOrdner", "11"}};
    for (const auto& r : rows) EXPECT_EQ(a.ReadString("Aktiv", r.key, ""), r.value) << r.key;
}

TEST_F(Closing, OpenDocumentLeavesItsTabAndStoresStatusBeforeReleasingTheMark) {
    struct Row {
        const char* name;
        bool regie;
        bool reportTab;
        const char* received;
        Calls expected;
    } rows[] = {
        {"work report tab, time and material", true, true, "99",
         {"Basisdaten", "Rapporttext 3", "Rapportnummern"}},
        {"header tab", false, false, "1'250.50", {"Basisdaten"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto w = window(true);
        Dokument().RegieModus = r.regie;
        w->pTSBasisdaten->pCBStatus->clear();
        w->pTSBasisdaten->pCBStatus->addItems({"", "offen", "bezahlt"});
        w->pTSBasisdaten->pCBStatus->setCurrentIndex(2);
        w->pTSBasisdaten->pEerhalten->setText(r.received);
        w->pTSRapport->pAdvSGRapportListeK->setRowCount(6);
        w->pTSRapport->pAdvSGRapportListeK->setColCount(4);
        w->pTSRapport->pAdvSGRapportListeK->setCurrentCell(1, 3);
        w->pPCDokument->setCurrentWidget(r.reportTab ? static_cast<QWidget*>(w->pTSRapport) : w->pTSBasisdaten);
        EXPECT_EQ(close(*w), r.expected);
    }
}

TEST_F(Closing, AFailingStepDoesNotStopTheOthers) {
    services::Basisdaten_speichern = [] { throw std::runtime_error("disk full"); };
    auto w = window(true);
    Dokument().aAliasDoku = "D0003";
    close(*w);
    EXPECT_EQ(JoxAppData().ReadString("Aktiv", "AliasDoku", ""), "D0003");
}

TEST_F(Closing, SaveOpenDocumentCopiesTheCloudWorkingCopyBackOnlyWhenAsked) {
    const fs::path temp = dir_ / "drives" / "c" / "pOrvelSynch" / "Temp" / "D0001";
    const fs::path doc = data_ / "Dokumente" / "Muster" / "D0001";
    const struct {
        bool cloud;
        int flag;
        bool copied;
    } rows[] = {{true, 1, true}, {true, 0, false}, {false, 1, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.cloud) + " " + std::to_string(r.flag));
        fs::remove_all(doc);
        testenv::writeFile(temp / "DokWerte.3db", "neu");
        testenv::writeFile(doc / "DokWerte.3db", "alt");
        auto w = window(true);
        Dokument().aAliasDoku = "D0001";  // the creation sequence starts with no document named
        Dokument().aKBezOrdner = "Muster";
        w->SetProjectCaption("Muster");  // the status write takes the project from the label
        CloudModus = r.cloud;
        w->SaveOpenDocument(r.flag);
        EXPECT_EQ(testenv::readFile(doc / "DokWerte.3db"), r.copied ? "neu" : "alt");
    }
    // No document open: nothing at all.
    auto w = window(false);
    CloudModus = true;
    calls_.clear();
    w->SaveOpenDocument(1);
    EXPECT_TRUE(calls_.empty());
}

TEST_F(Closing, DropboxIsStartedAgainWhateverTheCaseOfTheSetting) {
    // A stand-in cloud client that leaves a mark when it runs.
    const fs::path client = os::toHostPath(os::getEnv("APPDATA")) / "Dropbox" / "bin" / "Dropbox.exe";
    const fs::path mark = dir_ / "dropbox-ran";
    testenv::writeFile(client, "#!/bin/sh\ntouch '" + mark.string() + "'\n");
    ::chmod(client.c_str(), 0755);
    const struct {
        const char* value;
        bool started;
    } rows[] = {{"dropbox.exe", true}, {"DROPBOX.EXE", true}, {"OneDrive.exe", false}, {"", false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.value);
        fs::remove(mark);
        auto w = window(false);
        JoxAppData().WriteString("Allgemein", "CloudSW", true, r.value);
        close(*w);
        EXPECT_EQ(waitFor([&] { return fs::exists(mark); }, r.started ? 3000 : 300), r.started);
        if (r.started) {
            EXPECT_EQ(w->pLMDStarter1.program, os::getEnv("APPDATA") + "\\Dropbox\\bin\\Dropbox.exe");
            EXPECT_TRUE(w->pLMDStarter1.parameters.empty());
        }
    }
}

TEST_F(Closing, FrenchSeparatorsGoBackToThoseFoundAtTheStart) {
    const struct {
        int language;
        const char *decimal, *thousands;
        const char *atCloseDecimal, *atCloseThousands;
    } rows[] = {
        {1036, ",", " ", ",", " "},
        {1036, ".", ",", ".", ","},   // the user's own format, not a fixed one
        {2055, ".", "'", ".", "'"},   // the Swiss languages change nothing at closing
        {1031, ",", ".", ",", "."},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.language);
        os::setDefaultLanguageId(r.language);
        os::setDecimalSign(r.decimal);
        os::setThousandsSeparator(r.thousands);
        auto w = window(false);
        ASSERT_FALSE(w->Ended());
        if (r.language == 1036) {
            EXPECT_EQ(os::regional().decimalSign, ".");
            EXPECT_EQ(os::processFormat().thousandsSeparator, " ");
        }
        close(*w);
        EXPECT_EQ(os::regional().decimalSign, r.atCloseDecimal);
        EXPECT_EQ(os::regional().thousandsSeparator, r.atCloseThousands);
        EXPECT_EQ(os::processFormat().decimalSign, r.atCloseDecimal);
        regional_check::SetRunSeparators("", "");
    }
}

TEST_F(Closing, CloudWorkingFolderIsEmptiedOnlyOnThe30thAnd31st) {
    const fs::path temp = dir_ / "drives" / "c" / "pOrvelSynch" / "Temp";
    const struct {
        bool cloud;
        int day;
        bool deleted;
    } rows[] = {{true, 29, false}, {true, 30, true}, {true, 31, true}, {true, 1, false}, {false, 30, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.cloud) + " " + std::to_string(r.day));
        testenv::writeFile(temp / "D0001" / "DokWerte.3db", "x");
        auto w = window(false);
        CloudModus = r.cloud;
        TpMainfrm::SetDayOfMonthOverride(r.day);
        close(*w);
        EXPECT_EQ(!fs::exists(temp), r.deleted);
    }
}

TEST_F(Closing, EndButtonClosesThroughTheTimerOnce) {
    auto w = window(true);
    w->show();
    calls_.clear();
    w->pTBEndeClick(w.get());
    ASSERT_TRUE(w->pTimerClose->isActive());
    EXPECT_EQ(w->pTimerClose->interval(), 500);
    EXPECT_TRUE(calls_.empty());  // nothing runs inside the click
    EXPECT_TRUE(waitFor([&] { return !w->isVisible(); }, 3000));
    EXPECT_FALSE(w->pTimerClose->isActive());
    EXPECT_EQ(std::count(calls_.begin(), calls_.end(), "Basisdaten"), 1);
}
