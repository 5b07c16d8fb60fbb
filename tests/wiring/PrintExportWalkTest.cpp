// The print run on the program's report engine from the program's own window on the demo offer:
// OK, the collected preview, and the PDF the user exports from it under the export name; what the
// user is told when the export folder or the layout is not usable.
#include "PrintDialogWalk.h"

#include "TestEnv.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "platform/os/Paths.h"
#include "platform/report/PreviewWindow.h"

#include <unistd.h>

namespace acceptance {
namespace {

class PrintExportWalk : public PrintDialogWalk {
protected:
    void SetUp() override {
        PrintDialogWalk::SetUp();
        SetDruckEngine(nullptr);  // the report engine and its preview
    }
    // "Drucken", OK; the preview (if one opens) exported under the export name as its button does,
    // and closed; `told` message windows answered on the way.
    void printAndExport(int told = 0) {
        printDialog([this, told](TpFrmPrnDoku1folge& d) {
            for (int i = 0; i < told; ++i) answerMessage(true);
            if (told == 0 || expectPreview)
                whenModal([this](QWidget* m) {
                    auto* p = qobject_cast<report::PreviewWindow*>(m);
                    if (!p) QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
                    ASSERT_NE(p, nullptr) << m->metaObject()->className();
                    tried = true;
                    exported = p->exportTo("PDF");
                    error = p->lastError();
                    QMetaObject::invokeMethod(p, "accept", Qt::QueuedConnection);
                });
            click(d.pBBok);
            settleInput();
            EXPECT_FALSE(d.isVisible());
        });
    }
    static void exportFolder(const std::filesystem::path& folder) {
        JoxAppData().WriteString("Export", "Pfad", true, os::toWindowsPath(folder));
    }
    static std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
        std::vector<std::filesystem::path> out;
        for (const auto& f : std::filesystem::recursive_directory_iterator(folder))
            if (f.is_regular_file()) out.push_back(f.path());
        return out;
    }
    bool expectPreview = false, tried = false;
    std::string error;
};

// With the factory settings the first print takes the layouts from the user's own copy, which the
// dialog lays down when it opens; the PDF lands under the document's name and nothing of the run's
// collected preview is left.
TEST_F(PrintExportWalk, OkShowsThePreviewAndItsPdfLandsUnderTheExportName) {
    start();
    ASSERT_TRUE(JoxAppData().ReadBool("LL", "Lokal", false));  // as the tenant's activation lays it down
    openFromBrowser("OF-001");
    const std::filesystem::path out = testenv::freshDir("export");
    exportFolder(out);
    const std::filesystem::path local = os::toHostPath(JoxPfade().ListsPath());
    printDialog([&](TpFrmPrnDoku1folge&) {
        for (const char* layout : {"Devis.lst", "Devis_Quer.lst", "RegRech01.lst", "RegZusammenzug01.lst"})
            EXPECT_TRUE(std::filesystem::exists(local / layout)) << layout;
    });
    printAndExport();
    ASSERT_TRUE(exported) << error;
    EXPECT_FALSE(std::any_of(messages().begin(), messages().end(),
                             [](const std::string& m) { return m.find(IniTexte::Text("T_1216")) != std::string::npos; }));
    const std::vector<std::filesystem::path> files = filesIn(out);
    ASSERT_EQ(files.size(), 1u);  // no temporary left beside it
    const std::string name = files[0].filename().string();
    EXPECT_EQ(name.rfind(::Dokument().aBezDoku + "_", 0), 0u) << name;
    EXPECT_EQ(files[0].extension(), ".pdf");
    const std::string text = PrintingWalk::text(files[0]);
    EXPECT_NE(text.find("Wir danken"), std::string::npos) << text;
    EXPECT_NE(text.find("Freundliche Gr"), std::string::npos) << text;
    for (const auto& f : std::filesystem::recursive_directory_iterator(os::toHostPath(JoxPfade().AppDataPath(true))))
        EXPECT_NE(f.path().extension(), ".ll") << f.path();
}

// An export folder that is missing, a file, or cannot be written: the user is told, or the export
// fails in the preview; no file is left behind and nothing is made in its place.
TEST_F(PrintExportWalk, AnUnusableExportFolderIsToldAndLeavesNoFile) {
    start();
    openFromBrowser("OF-001");
    enum class Kind { Missing, AFile, ReadOnly };
    for (const Kind kind : {Kind::Missing, Kind::AFile, Kind::ReadOnly}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const std::filesystem::path out = testenv::freshDir("unusable");
        std::filesystem::path folder = out / "missing" / "deeper";
        if (kind == Kind::AFile) {
            folder = out / "Export";
            testenv::writeFile(folder, "not a folder");
        }
        if (kind == Kind::ReadOnly) {
            folder = out;
            std::filesystem::permissions(out, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
            if (::access(out.c_str(), W_OK) == 0) {
                std::filesystem::permissions(out, std::filesystem::perms::owner_all);
                continue;  // the folder stays writable for this user (root)
            }
        }
        exportFolder(folder);
        tried = exported = false;
        error.clear();
        const std::size_t before = messages().size();
        expectPreview = kind == Kind::ReadOnly;
        printAndExport(kind == Kind::ReadOnly ? 0 : 1);
        EXPECT_FALSE(exported);
        EXPECT_EQ(tried, kind == Kind::ReadOnly);  // a job that could not start shows no preview
        std::string shown;
        for (std::size_t i = before; i < messages().size(); ++i) shown += messages()[i] + "\n";
        EXPECT_EQ(shown.find(IniTexte::Text("T_1216")) != std::string::npos, kind != Kind::ReadOnly) << shown;
        if (kind == Kind::ReadOnly) {
            EXPECT_FALSE(error.empty());
        }
        if (kind == Kind::Missing) {
            EXPECT_FALSE(std::filesystem::exists(out / "missing"));
        }
        if (kind == Kind::AFile) {
            EXPECT_EQ(testenv::readFile(folder), "not a folder");
        }
        std::filesystem::permissions(out, std::filesystem::perms::owner_all);
        EXPECT_EQ(filesIn(out).size(), kind == Kind::AFile ? 1u : 0u);  // nothing half-written
    }
}

// A layout that is missing (nor an older copy in the user's own lists folder), broken, or with an
// expression too long to evaluate: the user reads the layout's path and the text in the own
// language, and nothing is printed.
TEST_F(PrintExportWalk, AMissingOrBrokenLayoutIsToldAndPrintsNothing) {
    start();
    openFromBrowser("OF-001");
    const std::filesystem::path layout = programFolder() / "Listen" / "Devis.lst";
    std::string chain = "1";
    for (int i = 1; i < 30000; ++i) chain += "&1";
    const std::string longChain = "[layout]\norientation = portrait\n\n[text pT]\nat = 20, 20, 120, 10\nvalue = " + chain + "\n";
    // The user's own copy, laid down when the dialog opens, is taken away for the missing and the
    // broken layout; the long one is printed from it.
    struct Case {
        std::string text;
        bool ownCopy;
    };
    for (const Case& c : {Case{"", false}, Case{"[layout]\norientation = sideways\n[table pTabPosi\n", false},
                          Case{longChain, true}}) {
        const std::string& broken = c.text;
        SCOPED_TRACE(broken.substr(0, 40));
        if (!broken.empty()) testenv::writeFile(layout, broken);
        else std::filesystem::remove(layout);
        const std::filesystem::path local = os::toHostPath(JoxPfade().ListsPath()) / "Devis.lst";
        tried = false;
        const std::size_t before = messages().size();
        printDialog([&](TpFrmPrnDoku1folge& d) {
            if (!c.ownCopy) std::filesystem::remove(local);  // laid down when the dialog opened
            answerMessage(true);
            click(d.pBBok);
            settleInput();
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_FALSE(tried);
        // The engine's reason (in English) is for the log only.
        const std::string told = "Devis.lst: " + IniTexte::Text("T_1216");
        bool exact = false;
        for (std::size_t i = before; i < messages().size(); ++i) {
            const std::size_t at = messages()[i].find(told);
            exact = exact || (at != std::string::npos &&
                              messages()[i].find_first_not_of(". \t\r\n", at + told.size()) == std::string::npos);
        }
        EXPECT_TRUE(exact) << (messages().empty() ? std::string() : messages().back());
    }
}

}  // namespace
}  // namespace acceptance
