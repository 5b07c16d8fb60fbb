#include "WindowFixture.h"

#include "foundation/JoxAppData.h"
#include "foundation/MainGlobals.h"
#include "mainwindow/RegionalCheck.h"
#include "platform/os/Paths.h"

#include <sys/stat.h>

#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// Records the services the closing sequence calls, in order.
class Closing : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        auto& s = TpMainfrm::Services();
        s.Basisdaten_speichern = [this] { calls_.push_back("Basisdaten"); };
        s.SaveReportText = [this](int row) { calls_.push_back("Rapporttext " + std::to_string(row)); };
        s.BuildReportNumberList = [this] { calls_.push_back("Rapportnummern"); };
        s.Doku_set_Status = [this](int mode, int status, const std::string& date, double amount) {
            calls_.push_back("Status " + std::to_string(mode) + " " + std::to_string(status) + " '" + date + "' " +
                             std::to_string(amount));
        };
        s.Doku_set_inUse = [this](bool release) { calls_.push_back(release ? "frei" : "besetzt"); };
        s.AktivDoku_speichern = [this] { calls_.push_back("AktivDoku"); };
        s.AktivOrdner_speichern = [this] { calls_.push_back("AktivOrdner"); };
        RegieModus = false;
        CloudModus = false;
    }
    void TearDown() override {
        RegieModus = false;
        CloudModus = false;
        aAliasDoku.clear();
        aKBezOrdner.clear();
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
    auto w = window(false);
    EXPECT_EQ(close(*w), (Calls{"Basisdaten", "frei", "AktivDoku", "AktivOrdner"}));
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
         {"Basisdaten", "Rapporttext 3", "Rapportnummern", "Status 1 2 '' 0.000000", "frei", "AktivDoku",
          "AktivOrdner"}},
        {"header tab, received amount", false, false, "1'250.50",
         {"Basisdaten", "Status 1 2 '' 1250.500000", "frei", "AktivDoku", "AktivOrdner"}},
        {"unreadable amount counts 0", false, false, "viel",
         {"Basisdaten", "Status 1 2 '' 0.000000", "frei", "AktivDoku", "AktivOrdner"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto w = window(true);
        RegieModus = r.regie;
        w->pCBStatus->clear();
        w->pCBStatus->addItems({"", "offen", "bezahlt"});
        w->pCBStatus->setCurrentIndex(2);
        w->pEerhalten->setText(r.received);
        w->pAdvSGRapportListeK->setRowCount(6);
        w->pAdvSGRapportListeK->setColCount(4);
        w->pAdvSGRapportListeK->setCurrentCell(1, 3);
        w->pPCDokument->setCurrentWidget(r.reportTab ? w->pTSRapport : w->pTSBasisdaten);
        EXPECT_EQ(close(*w), r.expected);
    }
}

TEST_F(Closing, AFailingStepDoesNotStopTheOthers) {
    TpMainfrm::Services().Basisdaten_speichern = [] { throw std::runtime_error("disk full"); };
    auto w = window(true);
    EXPECT_EQ(close(*w), (Calls{"Status 1 0 '' 0.000000", "frei", "AktivDoku", "AktivOrdner"}));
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
        aAliasDoku = "D0001";  // the creation sequence starts with no document named
        aKBezOrdner = "Muster";
        CloudModus = r.cloud;
        calls_.clear();
        w->SaveOpenDocument(r.flag);
        EXPECT_EQ(calls_.size(), 1u);  // the status, always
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
    auto w = window(false);
    w->show();
    calls_.clear();
    w->pTBEndeClick(w.get());
    ASSERT_TRUE(w->pTimerClose->isActive());
    EXPECT_EQ(w->pTimerClose->interval(), 500);
    EXPECT_TRUE(calls_.empty());  // nothing runs inside the click
    EXPECT_TRUE(waitFor([&] { return !w->isVisible(); }, 3000));
    EXPECT_FALSE(w->pTimerClose->isActive());
    EXPECT_EQ(calls_, (Calls{"Basisdaten", "frei", "AktivDoku", "AktivOrdner"}));
}
