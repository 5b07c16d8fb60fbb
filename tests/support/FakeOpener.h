#pragma once
// The desktop's opener (xdg-open) as a test meets it: a script first on PATH that writes down what
// it was asked to open. The PATH is put back when the fake goes.
#include "TestEnv.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace testenv {

class FakeOpener {
public:
    FakeOpener() : dir_(freshDir("opener")) {
        const std::filesystem::path script = dir_ / "xdg-open";
        writeFile(script, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + (dir_ / "opened").string() + "'\n");
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        const char* path = std::getenv("PATH");
        had_ = path != nullptr;
        path_ = path ? path : "";
        ::setenv("PATH", (dir_.string() + ":" + path_).c_str(), 1);
    }
    ~FakeOpener() {
        if (had_) ::setenv("PATH", path_.c_str(), 1);
        else ::unsetenv("PATH");
    }
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    // What it was asked to open, in order; waits a little for a first request.
    std::vector<std::string> opened(int patienceMs = 3000) const {
        QElapsedTimer clock;
        clock.start();
        // The script's shell makes the file before it writes the line.
        auto written = [this] {
            std::error_code ec;
            return std::filesystem::file_size(dir_ / "opened", ec) > 0 && !ec;
        };
        while (!written() && clock.elapsed() < patienceMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::vector<std::string> out;
        std::istringstream in(readFile(dir_ / "opened"));
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }

private:
    std::filesystem::path dir_;
    bool had_ = false;
    std::string path_;
};

}  // namespace testenv
