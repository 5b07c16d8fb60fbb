#include "positions/Zahlformat.h"

#include <cmath>
#include <cstdio>

#include "platform/os/Regional.h"

namespace posi {

std::string Format(const std::string& picture, double value) {
    const std::size_t a = picture.find_first_of("#0,.");
    if (a == std::string::npos) return picture;
    std::size_t b = a;
    while (b < picture.size() && std::string("#0,.").find(picture[b]) != std::string::npos) ++b;
    const std::string prefix = picture.substr(0, a), body = picture.substr(a, b - a), suffix = picture.substr(b);
    const std::size_t dot = body.find('.');
    const std::string ganz = body.substr(0, dot), bruch = dot == std::string::npos ? "" : body.substr(dot + 1);
    const bool tausender = ganz.find(',') != std::string::npos;
    int minGanz = 0, minBruch = 0, maxBruch = 0;
    for (char c : ganz) minGanz += c == '0';
    for (char c : bruch) {
        minBruch += c == '0';
        maxBruch += c == '0' || c == '#';
    }
    const double p = std::pow(10.0, maxBruch);
    const double gerundet = std::floor(std::fabs(value) * p + 0.5 + 1e-7) / p;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", maxBruch, gerundet);
    std::string s = buf;
    std::string intPart = s.substr(0, s.find('.')), frac = maxBruch ? s.substr(s.find('.') + 1) : "";
    while (static_cast<int>(frac.size()) > minBruch && !frac.empty() && frac.back() == '0') frac.pop_back();
    if (intPart == "0" && minGanz == 0) intPart.clear();
    while (static_cast<int>(intPart.size()) < minGanz) intPart.insert(intPart.begin(), '0');
    const os::RegionalSettings r = os::processFormat();
    if (tausender) {
        std::string g;
        const int n = static_cast<int>(intPart.size());
        for (int i = 0; i < n; ++i) {
            if (i > 0 && (n - i) % 3 == 0) g += r.thousandsSeparator;
            g += intPart[static_cast<std::size_t>(i)];
        }
        intPart = g;
    }
    std::string out = intPart;
    if (!frac.empty()) out += (r.decimalSign.empty() ? std::string(".") : r.decimalSign) + frac;
    const bool negativ = value < 0 && gerundet != 0;
    return prefix + (negativ ? "-" : "") + out + suffix;
}

}  // namespace posi
