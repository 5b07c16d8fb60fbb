#pragma once
// Finding a window by its title and sending it a message. A receiver registers a title as a local
// socket in $XDG_RUNTIME_DIR/Rudud/windows (a folder only the user can enter); a sender finds it by
// the title (without regard to case, as Windows compares titles) and sends a number and a text.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace os {

struct WindowMessage {
    std::uint32_t number = 0;
    std::string text;
};

class WindowMessageReceiver {
public:
    // Registers the title; listening() is false when another live receiver holds it or the socket fails.
    explicit WindowMessageReceiver(std::string_view title);
    ~WindowMessageReceiver();
    WindowMessageReceiver(const WindowMessageReceiver&) = delete;
    WindowMessageReceiver& operator=(const WindowMessageReceiver&) = delete;

    bool listening() const { return fd_ >= 0; }
    // The listening socket, for an event loop to watch (readable when a message waits).
    int fd() const { return fd_; }
    // The next message, waiting at most timeout; empty when none came.
    std::optional<WindowMessage> receive(std::chrono::milliseconds timeout = std::chrono::milliseconds(0));

private:
    int fd_ = -1;
    std::string path_;
};

// True when a receiver holds the title.
bool findWindow(std::string_view title);
// False when no receiver holds the title or the message could not be handed over.
bool sendWindowMessage(std::string_view title, std::uint32_t number, std::string_view text = {});

}  // namespace os
