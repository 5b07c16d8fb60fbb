// What the exports and the printer choice write over a file already there: a new whole file in its
// place, never written through a link lying there.
#include "platform/report/DocumentExport.h"
#include "platform/report/Printer.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

#include <functional>

namespace fs = std::filesystem;

namespace {

// Each writer is given a path where a symbolic link already lies, pointing to a file in another
// directory. Afterwards that file must be untouched and the link replaced by a regular result.
TEST(SavedFiles, ExportsAndThePrinterChoiceReplaceALinkAtTheTargetInsteadOfWritingThroughIt) {
    report::PageSet pages;
    pages.pages.emplace_back();
    report::DrawItem text;
    text.x = 20;
    text.y = 30;
    text.text = "Offerte 1042";
    pages.pages.back().items.push_back(text);
    struct Case {
        const char* what;
        std::function<bool(const fs::path&, std::string&)> write;
        // A piece of the expected content, so that an empty or half-written file does not pass.
        const char* holds;
    };
    const Case cases[] = {
        {"RTF export", [&](const fs::path& f, std::string& e) { return report::writeRtf(pages, f, false, e); }, "Offerte 1042"},
        {"printer choice", [](const fs::path& f, std::string& e) { return report::writePrinterSettings(f, {"Buero", "Fach 2"}, e); }, "Printer=Buero"},
    };
    for (const Case& c : cases) {
        // The linked file lies in a directory of its own, which keeps the count of entries in
        // `dir` meaningful.
        const fs::path dir = testenv::freshDir("saved"), outside = testenv::freshDir("outside") / "victim";
        testenv::writeFile(outside, "keep me");
        fs::create_symlink(outside, dir / "target");
        std::string error;
        ASSERT_TRUE(c.write(dir / "target", error)) << c.what << ": " << error;
        EXPECT_EQ(testenv::readFile(outside), "keep me") << c.what;
        EXPECT_FALSE(fs::is_symlink(dir / "target")) << c.what;
        EXPECT_NE(testenv::readFile(dir / "target").find(c.holds), std::string::npos) << c.what;
        // Only the target itself remains: a temporary file left beside it would make this 2.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << c.what;
    }
}

}  // namespace
