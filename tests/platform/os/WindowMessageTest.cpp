#include "platform/os/WindowMessage.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <new>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

TEST(WindowMessageTest, ASenderReachesTheWindowByItsTitle) {
    const std::string title = "Rudud Lernvideo";
    EXPECT_FALSE(os::findWindow(title));
    EXPECT_FALSE(os::sendWindowMessage(title, 1));
    {
        os::WindowMessageReceiver window(title);
        ASSERT_TRUE(window.listening());
        EXPECT_TRUE(os::findWindow("rudud LERNVIDEO"));
        EXPECT_FALSE(os::findWindow("Rudud Lernvideo 2"));

        struct Case { std::uint32_t number; std::string text; };
        const Case cases[] = {{0x0111, "Play"}, {16, ""}, {7, std::string("a\0b", 3)}, {0xFFFFFFFF, std::string(60000, 'x')}};
        for (const auto& c : cases) {
            ASSERT_TRUE(os::sendWindowMessage(title, c.number, c.text));
            const auto m = window.receive(2000ms);
            ASSERT_TRUE(m.has_value()) << c.number;
            EXPECT_EQ(m->number, c.number);
            EXPECT_EQ(m->text, c.text);
        }
        EXPECT_FALSE(window.receive(50ms).has_value());

        os::WindowMessageReceiver second(title);
        EXPECT_FALSE(second.listening());
    }
    EXPECT_FALSE(os::findWindow(title));
    EXPECT_FALSE(os::sendWindowMessage(title, 1));
}

TEST(WindowMessageTest, AMessageFromAnotherThreadWaitsForTheReceiver) {
    os::WindowMessageReceiver window("Empfänger");
    ASSERT_TRUE(window.listening());
    std::thread sender([] {
        std::this_thread::sleep_for(100ms);
        EXPECT_TRUE(os::sendWindowMessage("EMPFÄNGER", 42, "später"));
    });
    const auto m = window.receive(3000ms);
    sender.join();
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->number, 42u);
    EXPECT_EQ(m->text, "später");
}

TEST(WindowMessageTest, ATitleLeftBehindByAnEndedWindowCanBeTakenAgain) {
    const std::string title = "Verwaist";
    // A window that ended without cleaning up (its destructor never runs): the socket file stays,
    // nobody listens. Kept in static storage so that its members stay reachable.
    alignas(os::WindowMessageReceiver) static unsigned char storage[sizeof(os::WindowMessageReceiver)];
    auto* crashed = new (storage) os::WindowMessageReceiver(title);
    ASSERT_TRUE(crashed->listening());
    ::close(crashed->fd());
    EXPECT_FALSE(os::findWindow(title));
    os::WindowMessageReceiver again(title);
    ASSERT_TRUE(again.listening());
    EXPECT_TRUE(os::sendWindowMessage(title, 5));
    EXPECT_EQ(again.receive(2000ms)->number, 5u);
}

// A window that stopped taking its messages (a hung player): its queue fills, and the next send
// gives up after a short wait and reports the failure instead of hanging the sender. Once the window
// takes them again, a send reaches it.
TEST(WindowMessageTest, ASendToAWindowThatStoppedTakingMessagesFailsInsteadOfHanging) {
    const std::string title = "Haengender Player";
    os::WindowMessageReceiver hung(title);
    ASSERT_TRUE(hung.listening());
    auto done = std::make_shared<std::promise<int>>();
    std::future<int> result = done->get_future();
    std::thread([done, title] {
        int sent = 0;
        while (sent < 1000 && os::sendWindowMessage(title, 1)) ++sent;
        done->set_value(sent);
    }).detach();
    // The bound only keeps a hanging sender from hanging the test run.
    ASSERT_EQ(result.wait_for(120s), std::future_status::ready) << "the sender hangs in its connect";
    EXPECT_LT(result.get(), 1000);
    while (hung.receive(0ms).has_value()) {
    }
    EXPECT_TRUE(os::sendWindowMessage(title, 2));
    const auto m = hung.receive(2000ms);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->number, 2u);
}

}  // namespace
