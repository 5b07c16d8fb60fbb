#pragma once
// Switches the C library's locale for one test body and puts the old one back at scope end, so a test
// shows in one process what a German or French host does to printf and strtod. `active()` is false
// when the host lacks the locale (the install step generates de_DE, de_CH, fr_CH and it_CH).
#include <clocale>
#include <string>

namespace testenv {

class ScopedCLocale {
public:
    explicit ScopedCLocale(const char* name, int category = LC_ALL) : category_(category) {
        if (const char* old = std::setlocale(category, nullptr)) old_ = old;
        active_ = std::setlocale(category, name) != nullptr;
    }
    ~ScopedCLocale() { std::setlocale(category_, old_.c_str()); }
    ScopedCLocale(const ScopedCLocale&) = delete;
    ScopedCLocale& operator=(const ScopedCLocale&) = delete;
    bool active() const { return active_; }

private:
    int category_;
    std::string old_;
    bool active_ = false;
};

}  // namespace testenv
