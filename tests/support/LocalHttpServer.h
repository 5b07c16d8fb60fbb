#pragma once
// Loopback servers for the network tests: a socket bound to 127.0.0.1 on a free port, and an HTTP
// server that answers each path with a canned response and records the last request head.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace testenv {

// A socket of the type (SOCK_STREAM, SOCK_DGRAM) bound to 127.0.0.1 on a free port; -1 on failure.
int bindLoopback(int socketType, int& port);

// Each connection's request head is recorded and answered with the response of its path; a path
// without one gets a 404, and an empty response means: say nothing and hold the line until the
// server ends.
class LocalHttpServer {
public:
    explicit LocalHttpServer(std::map<std::string, std::string> responses);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string url(const std::string& path) const;
    std::string lastRequest();

private:
    void run();

    std::map<std::string, std::string> responses_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::string last_;
    std::thread thread_;
};

}  // namespace testenv
