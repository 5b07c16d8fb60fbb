#include "platform/os/SharedLibrary.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

// An outside library opened on first use: found, it serves its functions; missing, or without
// the function, the caller gets a reason naming both instead of a crash.
TEST(SharedLibrary, FindsTheFunctionOrSaysWhyNot) {
    using Version = const char* (*)();
    const auto version = reinterpret_cast<Version>(os::librarySymbol("libz.so.1", "zlibVersion"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(std::string(version()).substr(0, 2), "1.");

    const struct {
        const char* library;
        const char* name;
        const char* reason;
    } rows[] = {
        {"libnot-installed.so.7", "zlibVersion", "cannot load libnot-installed.so.7"},
        {"libz.so.1", "no_such_function", "libz.so.1 lacks no_such_function"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.library);
        try {
            os::librarySymbol(row.library, row.name);
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()).rfind(row.reason, 0), 0u) << e.what();
        }
    }
}
