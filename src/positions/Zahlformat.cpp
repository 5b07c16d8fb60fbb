#include "positions/Zahlformat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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
    thread_local std::shared_ptr<const os::RegionalSettings> jetzt;
    if (tiefe == 0) return *(jetzt = os::processFormatSnapshot());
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
constexpr double kZehner[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                               1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A plain number as the grid writes it ("-1'250.50" with the regional signs); nullopt for any
// other text, which the full reading takes.
std::optional<double> schlicht(const std::string& t, const os::RegionalSettings& r) {
    static const std::string kPunkt = ".";
    const std::string& dec = r.decimalSign.empty() ? kPunkt : r.decimalSign;
    const std::string& th = r.thousandsSeparator;
    // Signs of one byte (the rule) are compared as characters: every number cell passes here.
    const char dec1 = dec.size() == 1 ? dec[0] : '\0', th1 = th.size() == 1 ? th[0] : '\0';
    auto istDec = [&](std::size_t i) { return dec1 ? t[i] == dec1 : t.compare(i, dec.size(), dec) == 0; };
    auto istTh = [&](std::size_t i) { return th1 ? t[i] == th1 : !th.empty() && t.compare(i, th.size(), th) == 0; };
    char buf[64];
    std::size_t n = 0, i = 0;
    if (t[0] == '-') buf[n++] = t[i++];
    bool ziffer = false, punkt = false;
    // The digits as a whole number too: up to 15 of them it and its power of ten are exact, so
    // their quotient is the correctly rounded value that from_chars would give, at a fraction of its cost.
    std::uint64_t ganz = 0;
    int stellen = 0, bruch = 0;
    while (i < t.size()) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            if (n >= sizeof buf - 1) return std::nullopt;
            buf[n++] = c;
            ziffer = true;
            if (ganz != 0 || c != '0') ++stellen;
            ganz = ganz * 10 + static_cast<std::uint64_t>(c - '0');
            bruch += punkt;
            ++i;
        } else if (!punkt && istDec(i)) {
            buf[n++] = '.';
            punkt = true;
            i += dec.size();
        } else if (!punkt && ziffer && (c == '\'' || istTh(i))) {
            i += c == '\'' ? 1 : th.size();
        } else {
            return std::nullopt;
        }
    }
    if (!ziffer) return std::nullopt;
    if (stellen <= 15 && bruch <= 22) {
        const double v = static_cast<double>(ganz) / kZehner[bruch];
        return t[0] == '-' ? -v : v;
    }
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
    // Most calls ask for the picture of the call before.
    thread_local std::string letztes;
    thread_local const Bild* letztesBild = nullptr;
    if (letztesBild && picture == letztes) return *letztesBild;
    const auto it = bilder.find(picture);
    if (it != bilder.end()) {
        letztes = picture;
        letztesBild = &it->second;
        return it->second;
    }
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
    letztes = picture;
    letztesBild = &bilder.emplace(picture, std::move(b)).first->second;
    return *letztesBild;
}
}  // namespace

std::string Format(const std::string& picture, double value) {
    const Bild& bild = bildVon(picture);
    if (!bild.zahl) return picture;
    const int minGanz = bild.minGanz, minBruch = bild.minBruch, maxBruch = bild.maxBruch;
    const double p = maxBruch < 23 ? kZehner[maxBruch] : std::pow(10.0, maxBruch);
    const double skaliert = std::floor(std::fabs(value) * p + 0.5 + 1e-7);
    const double gerundet = skaliert / p;
    // Every cell of a document passes here: the digits go into buffers, not into string pieces.
    char ziffern[400];
    std::string_view intPart, frac;
    std::string gross;  // values too large for a whole number
    if (skaliert < 9e15 && maxBruch < 380) {
        // Whole digits of the scaled value: exact, and no printf.
        char* ende = ziffern + sizeof ziffern;
        char* a = ende;
        for (auto v = static_cast<long long>(skaliert); v != 0 || ende - a <= maxBruch; v /= 10)
            *--a = static_cast<char>('0' + v % 10);
        const std::string_view d(a, static_cast<std::size_t>(ende - a));
        intPart = d.substr(0, d.size() - static_cast<std::size_t>(maxBruch));
        frac = d.substr(d.size() - static_cast<std::size_t>(maxBruch));
    } else {
        gross = os::numberText(gerundet, 'f', maxBruch);
        intPart = std::string_view(gross).substr(0, gross.find('.'));
        frac = maxBruch ? std::string_view(gross).substr(gross.find('.') + 1) : std::string_view();
    }
    while (static_cast<int>(frac.size()) > minBruch && !frac.empty() && frac.back() == '0') frac.remove_suffix(1);
    if (intPart == "0" && minGanz == 0) intPart = {};
    const os::RegionalSettings& r = regional();
    const int n = static_cast<int>(intPart.size());
    const int nullen = std::max(0, minGanz - n);  // leading zeros the picture asks for
    const int stellen = n + nullen;
    std::string out;
    out.reserve(bild.prefix.size() + bild.suffix.size() + static_cast<std::size_t>(stellen) * 2 + frac.size() + 4);
    out += bild.prefix;
    if (value < 0 && gerundet != 0) out += '-';
    for (int i = 0; i < stellen; ++i) {
        if (bild.tausender && i > 0 && (stellen - i) % 3 == 0) out += r.thousandsSeparator;
        out += i < nullen ? '0' : intPart[static_cast<std::size_t>(i - nullen)];
    }
    if (!frac.empty()) {
        if (r.decimalSign.empty())
            out += '.';
        else
            out += r.decimalSign;
        out += frac;
    }
    out += bild.suffix;
    return out;
}

}  // namespace posi
