#pragma once
// The program's own copy of the regional settings made afresh from a host locale for one test, as a
// new user on that host gets it ("de_DE.UTF-8": "," as the decimal sign, "." between thousands); the
// suite's Swiss copy comes back at scope end. The C library's locale is not touched.
#include "TestEnv.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"

#include <filesystem>
#include <string>

namespace testenv {

class HostRegionalCopy {
public:
    explicit HostRegionalCopy(const char* locale)
        : all_("LC_ALL", locale), had_(std::filesystem::exists(file())), kept_(readFile(file())) {
        std::filesystem::remove(file());
    }
    ~HostRegionalCopy() {
        if (had_) writeFile(file(), kept_);
        else std::filesystem::remove(file());
    }
    HostRegionalCopy(const HostRegionalCopy&) = delete;
    HostRegionalCopy& operator=(const HostRegionalCopy&) = delete;

private:
    static std::filesystem::path file() { return os::configFolder() / "regional.ini"; }
    ScopedEnv all_;
    bool had_;
    std::string kept_;
};

}  // namespace testenv
