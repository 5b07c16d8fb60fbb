// Every seam between the subsystems is set once the program has opened its main window: an unset
// one is a feature that silently does nothing.
#include "Acceptance.h"

#include "documents/ServiceHooks.h"
#include "documents/Services.h"
#include "TestEnv.h"

#include <algorithm>
#include <regex>
#include <set>

namespace {

class HookWiring : public acceptance::Walk {};

TEST_F(HookWiring, EveryServiceHookIsSetWhenTheProgramHasStarted) {
    // What an earlier test of this program left set does not count.
    services::ResetHooks();
    ASSERT_FALSE(services::UnsetHooks().empty());
    start();

    // The list the check goes through holds every hook the header declares.
    const std::string header = testenv::readFile(std::filesystem::path(TESSARO_SOURCE) / "documents" / "Services.h");
    std::set<std::string> declared;
    const std::regex hook(R"(extern std::function<[^;]*> (\w+);)");
    for (auto it = std::sregex_iterator(header.begin(), header.end(), hook); it != std::sregex_iterator(); ++it)
        declared.insert((*it)[1]);
    const std::vector<std::string> names = services::HookNames();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), declared);

    std::vector<std::string> unset = services::UnsetHooks();
    EXPECT_EQ(unset, std::vector<std::string>{});
}

}  // namespace
