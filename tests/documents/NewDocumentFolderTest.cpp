// A new document whose project folder is missing: the folder is made again, or nothing is written.
#include "DocumentDialogTenant.h"

#include "documents/DokuneuLogic.h"

namespace {

namespace fs = std::filesystem;

// Creates the same document in every test and collects the notices that come back, so that
// outcome, folder and index row can be checked together. Each test first spoils the folder of
// project P-1.
class NewDocumentFolder : public DocumentDialogTenant {
protected:
    void SetUp() override {
        DocumentDialogTenant::SetUp();
        const fs::path texts = root / "prog" / "Sprache" / "Texte.de";
        // The texts are read and written back with the new line at the end, so the keys already in
        // the file stay. The marker text names its own key, which shows in a notice which text was
        // asked for.
        testenv::writeFile(texts, testenv::readFile(texts) + "T_3951=<T_3951>\r\n");
    }
    dokuneu::Result create() {
        dokuneu::Ui ui;
        ui.notice = [this](const std::string& t) { notices.push_back(t); };
        return dokuneu::CreateDocument({"A-1", "Fassade", dokuneu::NumberMode::None, false}, ui);
    }
    std::vector<std::string> notices;
};

TEST_F(NewDocumentFolder, AMissingProjectFolderIsMadeAgainWithTheDocument) {
    fs::remove_all(data / "Dokumente" / "P-1");
    const dokuneu::Result r = create();
    ASSERT_EQ(r.outcome, dokuneu::Outcome::Created) << (notices.empty() ? "" : notices[0]);
    EXPECT_TRUE(fs::is_regular_file(data / "Dokumente" / "P-1" / r.alias / "DokWerte.3db"));
    ASSERT_EQ(index().size(), 1u);
    EXPECT_EQ(index()[0].at("DK_ALIASDOKU"), r.alias);
}

TEST_F(NewDocumentFolder, AFolderThatCannotBeMadeRefusesTheDocumentWithoutAnIndexRow) {
    fs::remove_all(data / "Dokumente" / "P-1");
    // A file and a folder cannot share one name, so making P-1 must fail here without any change
    // to access rights.
    testenv::writeFile(data / "Dokumente" / "P-1", "a file where the folder should be");
    const dokuneu::Result r = create();
    EXPECT_EQ(r.outcome, dokuneu::Outcome::NoFolder);
    EXPECT_EQ(notices, std::vector<std::string>{"<T_3951>"});
    EXPECT_TRUE(index().empty());
}

}  // namespace
