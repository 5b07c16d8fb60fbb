#pragma once
// A child process that tells its parent each step it took through a pipe, and is killed by the
// parent at a random moment after one of them: the parent waits for a step, never for a time.
#include "platform/db/Connection.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <functional>
#include <random>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

namespace testenv {

// What the child tells: the step it took, and a number.
struct Signal {
    char what = 0;
    int number = 0;
};

class Signals {
public:
    Signals() { EXPECT_EQ(pipe(fd_), 0); }
    ~Signals() {
        for (int f : fd_)
            if (f >= 0) close(f);
    }
    Signals(const Signals&) = delete;
    Signals& operator=(const Signals&) = delete;
    void child() { close(fd_[0]), fd_[0] = -1; }
    void parent() { close(fd_[1]), fd_[1] = -1; }
    void send(char what, int number) {
        const Signal s{what, number};
        if (write(fd_[1], &s, sizeof s) != sizeof s) _exit(3);
    }
    // The next signal; false when the child ended.
    bool next(Signal& s) {
        for (;;) {
            const ssize_t n = read(fd_[0], &s, sizeof s);
            if (n == sizeof s) return true;
            if (n < 0 && errno == EINTR) continue;
            return false;
        }
    }

private:
    int fd_[2] = {-1, -1};
};

class ChildProcess {
public:
    // Runs `work` in a child process, which ends when it returns; it tells its steps through
    // `tell`. No handle of the parent's databases goes along into the child.
    explicit ChildProcess(const std::function<void(Signals& tell)>& work) {
        db::closeIdleConnections();
        pid_ = fork();
        if (pid_ == 0) {
            steps_.child();
            work(steps_);
            _exit(0);
        }
        steps_.parent();
    }
    ~ChildProcess() { kill(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    bool started() const { return pid_ > 0; }

    // Waits for `count` steps (each handed to `seen`), then kills the child a random while of up
    // to `upTo` later; the steps it told. Fewer when the child ended first.
    int killAfter(int count, std::chrono::microseconds upTo, std::mt19937& random,
                  const std::function<void(const Signal&)>& seen = {}) {
        int told = 0;
        Signal s;
        while (told < count && steps_.next(s)) {
            ++told;
            if (seen) seen(s);
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<long long>(0, upTo.count())(random)));
        kill();
        return told;
    }
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) continue;
        pid_ = -1;
    }

private:
    Signals steps_;
    pid_t pid_ = -1;
};

}  // namespace testenv
