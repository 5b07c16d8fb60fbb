#include "platform/os/Processes.h"

#include <gtest/gtest.h>

#include <unistd.h>

// Ending the calling process by its pid is refused; it keeps running and can end itself with its own code.
TEST(OwnProcess, IsNeverEndedBySignal) {
    EXPECT_EQ(os::currentPid(), static_cast<int>(::getpid()));
    EXPECT_EQ(os::endProcess(os::currentPid(), std::chrono::milliseconds(10)), os::EndResult::NotPermitted);
}
