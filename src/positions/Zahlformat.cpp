#include "positions/Zahlformat.h"

#include <cmath>
#include <cstdio>
#include <charconv>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "foundation/JoxStrings.h"
#include "platform/os/NumberText.h"
#include "platform/os/Regional.h"

namespace posi {

namespace {
thread_local int tiefe = 0;
thread_local std::optional<os::RegionalSettings> zeichen;
thread_local std::unordered_map<std::string, double> gelesen;

const os::RegionalSettings& regional() {
    thread_local os::RegionalSettings jetzt;
    if (tiefe == 0) return jetzt = os::processFormat();
    if (!zeichen) zeichen = os::processFormat();
    return *zeichen;
}
}  // namespace

Zahlenstand::Zahlenstand() { ++tiefe; }

Zahlenstand::~Zahlenstand() {
    if (--tiefe == 0) {
        zeichen.reset();
        gelesen.clear();
    }
}

namespace {
// A plain number as the grid writes it ("-1'250.50" with the regional signs); nullopt for any
// other text, which the full reading takes.
std::optional<double> schlicht(const std::string& t, const os::RegionalSettings& r) {
    const std::string& dec = r.decimalSign.empty() ? std::string(".") : r.decimalSign;
    const std::string& th = r.thousandsSeparator;
    char buf[64];
    std::size_t n = 0, i = 0;
    if (t[0] == '-') buf[n++] = t[i++];
    bool ziffer = false, punkt = false;
    while (i < t.size()) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            if (n >= sizeof buf - 1) return std::nullopt;
            buf[n++] = c;
            ziffer = true;
            ++i;
        } else if (!punkt && t.compare(i, dec.size(), dec) == 0) {
            buf[n++] = '.';
            punkt = true;
            i += dec.size();
        } else if (!punkt && ziffer && ((!th.empty() && t.compare(i, th.size(), th) == 0) || c == '\'')) {
            i += c == '\'' ? 1 : th.size();
        } else {
            return std::nullopt;
        }
    }
    if (!ziffer) return std::nullopt;
    buf[n] = '\0';
    double v = 0;
    const auto res = std::from_chars(buf, buf + n, v);  // independent of the C locale
    if (res.ec != std::errc() || res.ptr != buf + n) return std::nullopt;
    return v;
}
}  // namespace

double Zahl(const std::string& text) {
    if (text.empty()) return 0;
    if (tiefe == 0) return JoxStrings::ToNumber(text, false);
    if (const std::optional<double> s = schlicht(text, regional())) return *s;
    // Other texts take the full reading, once each.
    const auto it = gelesen.find(text);
    if (it != gelesen.end()) return it->second;
    const double v = JoxStrings::ToNumber(text, false);
    if (gelesen.size() < 4096) gelesen.emplace(text, v);
    return v;
}

namespace {
// A picture taken apart once: the grid formats every cell with one of a handful of pictures.
struct Bild {
    std::string prefix, suffix;
    bool tausender = false, zahl = false;
    int minGanz = 0, minBruch = 0, maxBruch = 0;
};

const Bild& bildVon(const std::string& picture) {
    thread_local std::unordered_map<std::string, Bild> bilder;
    const auto it = bilder.find(picture);
    if (it != bilder.end()) return it->second;
    Bild b;
    const std::size_t a = picture.find_first_of("#0,.");
    if (a == std::string::npos) {
        b.prefix = picture;
    } else {
        std::size_t e = a;
        while (e < picture.size() && std::string_view("#0,.").find(picture[e]) != std::string_view::npos) ++e;
        b.zahl = true;
        b.prefix = picture.substr(0, a);
        b.suffix = picture.substr(e);
        const std::string body = picture.substr(a, e - a);
        const std::size_t dot = body.find('.');
        const std::string ganz = body.substr(0, dot), bruch = dot == std::string::npos ? "" : body.substr(dot + 1);
        b.tausender = ganz.find(',') != std::string::npos;
        for (char c : ganz) b.minGanz += c == '0';
        for (char c : bruch) {
            b.minBruch += c == '0';
            b.maxBruch += c == '0' || c == '#';
        }
    }
    if (bilder.size() > 64) bilder.clear();
    return bilder.emplace(picture, std::move(b)).first->second;
}
}  // namespace

std::string Format(const std::string& picture, double value) {
    const Bild& bild = bildVon(picture);
    if (!bild.zahl) return picture;
    const std::string& prefix = bild.prefix;
    const std::string& suffix = bild.suffix;
    const bool tausender = bild.tausender;
    const int minGanz = bild.minGanz, minBruch = bild.minBruch, maxBruch = bild.maxBruch;
    const double p = std::pow(10.0, maxBruch);
    const double skaliert = std::floor(std::fabs(value) * p + 0.5 + 1e-7);
    const double gerundet = skaliert / p;
    std::string intPart, frac;
    if (skaliert < 9e15) {
        // Whole digits of the scaled value: exact, and no printf.
        std::string d = std::to_string(static_cast<long long>(skaliert));
        if (static_cast<int>(d.size()) <= maxBruch) d.insert(0, static_cast<std::size_t>(maxBruch + 1) - d.size(), '0');
        intPart = d.substr(0, d.size() - static_cast<std::size_t>(maxBruch));
        frac = d.substr(d.size() - static_cast<std::size_t>(maxBruch));
    } else {
        const std::string s = os::numberText(gerundet, 'f', maxBruch);
        intPart = s.substr(0, s.find('.'));
        frac = maxBruch ? s.substr(s.find('.') + 1) : "";
    }
    while (static_cast<int>(frac.size()) > minBruch && !frac.empty() && frac.back() == '0') frac.pop_back();
    if (intPart == "0" && minGanz == 0) intPart.clear();
    while (static_cast<int>(intPart.size()) < minGanz) intPart.insert(intPart.begin(), '0');
    const os::RegionalSettings& r = regional();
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
