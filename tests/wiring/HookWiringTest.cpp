// The one seam the libraries below the document editor call through is set once the program has
// opened its main window: an unset one would be features that silently do nothing.
#include "Acceptance.h"

#include "documents/ServiceHooks.h"
#include "documents/Services.h"
#include "TestEnv.h"

#include <regex>
#include <filesystem>

namespace {

class HookWiring : public acceptance::Walk {};

TEST_F(HookWiring, TheDocumentEditorIsHandedOverWhenTheProgramHasStarted) {
    // What an earlier test of this program left set does not count.
    services::ResetHooks();
    ASSERT_EQ(services::UnsetHooks(), services::HookNames());
    start();
    EXPECT_EQ(services::UnsetHooks(), std::vector<std::string>{});

    // Below the main window and the document editor no library holds a process-wide function:
    // callers above reach the subsystems directly, those below through the document editor.
    const std::regex hook(R"((^|\n)(extern )?std::function<[^;\n]*>\s+[\w:]+\s*(;|=))");
    const std::filesystem::path src(TESSARO_SOURCE);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const std::string relative = entry.path().lexically_relative(src).generic_string();
        if (!entry.is_regular_file() || relative.starts_with("mainwindow/") || relative.starts_with("editor/")) continue;
        EXPECT_FALSE(std::regex_search(testenv::readFile(entry.path()), hook)) << relative;
    }
}

}  // namespace
