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

    // The documents library holds no process-wide hook besides: its callers above reach the
    // subsystems directly, those below through the document editor.
    const std::regex hook(R"((^|\n)(extern )?std::function<[^;\n]*>\s+[\w:]+\s*(;|=))");
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TESSARO_SOURCE) / "documents")) {
        const std::string text = testenv::readFile(entry.path());
        EXPECT_FALSE(std::regex_search(text, hook)) << entry.path().filename().string();
    }
}

}  // namespace
