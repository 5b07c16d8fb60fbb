#include "positions/Zahlformat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <charconv>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "foundation/JoxAppData.h"
#include "foundation/JoxStrings.h"
#include "platform/os/NumberText.h"
#include "platform/os/Regional.h"

namespace posi {

namespace {
thread_local int tiefe = 0;
thread_local std::optional<os::RegionalSettings> zeichen;
thread_local std::unordered_map<std::string, double> gelesen;

// The signs read for the open operation: a plain pointer, so that every cell's reading reaches
// them without the initialisation check of a thread_local object.
thread_local const os::RegionalSettings* gelesenZeichen = nullptr;

const os::RegionalSettings& regional() {
    if (gelesenZeichen) return *gelesenZeichen;
    thread_local std::shared_ptr<const os::RegionalSettings> jetzt;
    if (tiefe == 0) return *(jetzt = os::processFormatSnapshot());
    zeichen = os::processFormat();
    gelesenZeichen = &*zeichen;
    return *zeichen;
}
}  // namespace

Zahlenstand::Zahlenstand() { ++tiefe; }

Zahlenstand::~Zahlenstand() {
    if (--tiefe == 0) {
        gelesenZeichen = nullptr;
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

// schlicht for the signs of one byte and the usual cell ("1'250.50", "-3", "12.5"): one pass over
// the text, no copy of its digits. Nullopt where schlicht is to decide.
std::optional<double> kurz(const std::string& t, char dec, char th) {
    const std::size_t n = t.size();
    if (n > 40) return std::nullopt;  // schlicht's own limits apply
    std::size_t i = t[0] == '-';
    std::uint64_t ganz = 0;
    int ziffern = 0, bruch = 0;
    bool punkt = false;
    for (; i < n; ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            ++ziffern;
            ganz = ganz * 10 + static_cast<std::uint64_t>(c - '0');
            bruch += punkt;
        } else if (!punkt && c == dec) {
            punkt = true;
        } else if (!punkt && ziffern && (c == '\'' || (th && c == th))) {
        } else {
            return std::nullopt;
        }
    }
    // Up to 19 digits the whole number cannot overflow; up to 2^53 it and its power of ten are
    // exact, so their quotient is the correctly rounded value, as schlicht gives it.
    if (!ziffern || ziffern > 19 || ganz > (std::uint64_t{1} << 53) || bruch > 22) return std::nullopt;
    const double v = static_cast<double>(ganz) / kZehner[bruch];
    return t[0] == '-' ? -v : v;
}
}  // namespace

double Zahl(const std::string& text) {
    if (text.empty()) return 0;
    if (tiefe == 0) return JoxStrings::ToNumber(text, false);
    const os::RegionalSettings& r = regional();
    const std::string& dec = r.decimalSign, &th = r.thousandsSeparator;
    if ((dec.size() == 1 || dec.empty()) && th.size() <= 1)
        if (const std::optional<double> s = kurz(text, dec.empty() ? '.' : dec[0], th.empty() ? '\0' : th[0]))
            return *s;
    if (const std::optional<double> s = schlicht(text, r)) return *s;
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

const Bild& bildVon(std::string_view picture) {
    // A handful of pictures: looked up in a short list, the picture of the call before first.
    thread_local std::deque<std::pair<std::string, Bild>> bilder;
    thread_local const std::pair<std::string, Bild>* letztes = nullptr;
    if (letztes && picture == letztes->first) return letztes->second;
    for (const auto& e : bilder)
        if (picture == e.first) {
            letztes = &e;
            return e.second;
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
        const std::string_view body = picture.substr(a, e - a);
        const std::size_t dot = body.find('.');
        const std::string_view ganz = body.substr(0, dot), bruch = dot == std::string::npos ? "" : body.substr(dot + 1);
        b.tausender = ganz.find(',') != std::string::npos;
        for (char c : ganz) b.minGanz += c == '0';
        for (char c : bruch) {
            b.minBruch += c == '0';
            b.maxBruch += c == '0' || c == '#';
        }
    }
    if (bilder.size() > 64) bilder.clear();
    letztes = &bilder.emplace_back(std::string(picture), std::move(b));
    return letztes->second;
}
}  // namespace

std::string Format(std::string_view picture, double value) {
    const Bild& bild = bildVon(picture);
    if (!bild.zahl) return std::string(picture);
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
    const std::string_view th = r.thousandsSeparator;
    const std::string_view dec = r.decimalSign.empty() ? std::string_view(".") : std::string_view(r.decimalSign);
    const bool minus = value < 0 && gerundet != 0;
    const int trenner = bild.tausender && stellen > 0 ? (stellen - 1) / 3 : 0;
    // Written in place at its exact length: most results then fit the string itself, no allocation.
    std::string out(bild.prefix.size() + minus + static_cast<std::size_t>(stellen) +
                        static_cast<std::size_t>(trenner) * th.size() + (frac.empty() ? 0 : dec.size() + frac.size()) +
                        bild.suffix.size(),
                    '\0');
    char* o = out.data();
    // The pieces are a few bytes each: copied by hand, not by a call.
    auto schreiben = [&o](std::string_view t) {
        for (const char c : t) *o++ = c;
    };
    schreiben(bild.prefix);
    if (minus) *o++ = '-';
    for (int i = 0; i < stellen; ++i) {
        if (bild.tausender && i > 0 && (stellen - i) % 3 == 0) schreiben(th);
        *o++ = i < nullen ? '0' : intPart[static_cast<std::size_t>(i - nullen)];
    }
    if (!frac.empty()) {
        schreiben(dec);
        schreiben(frac);
    }
    schreiben(bild.suffix);
    return out;
}

std::string Mengenformat() {
    const JoxAppData& a = JoxAppData::Current();
    const bool nk3 = a.ReadFloat("Voreinst", "NK3") != 0.0f;
    const bool nk0 = a.ReadFloat("Voreinst", "NK0") != 0.0f;
    if (nk3) return nk0 ? "##,###,##0.###" : "##,###,##0.000";
    return nk0 ? "##,###,##0.##" : "##,###,##0.00";
}

}  // namespace posi
