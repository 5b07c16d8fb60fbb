// Lays down the demo tenant "Muster" when the program folder's tenant list names no tenant, so that
// a new user's first start of Tessaro opens the main window. Does nothing otherwise.
#include "platform/os/Paths.h"
#include "tools/DemoMandant.h"

#include <iostream>

int main() {
    std::string error;
    switch (tools::DemoMandantAnlegen(error)) {
    case tools::DemoResult::Failed:
        std::cerr << "TessaroDemo: " << error << "\n";
        return 1;
    case tools::DemoResult::LaidDown:
        std::cout << "TessaroDemo: demo tenant \"" << tools::kDemoTenant << "\" in "
                  << os::toHostPath(tools::kDemoDataFolder).string() << "\n";
        return 0;
    case tools::DemoResult::AlreadyThere:
        return 0;
    }
    return 0;
}
