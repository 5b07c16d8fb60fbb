#pragma once
// The amounts of the positions grid as Format("#,###,##0.00") writes them: a text in exactly that
// form stands for its digits / 100 as Zahl reads it, and formatting that value gives the text back.
// The totals pass every row of a document for each key typed; most of their cells hold such a text.
#include <cstdint>
#include <optional>
#include <string>

#include "positions/Zahlformat.h"

namespace posi {

class Betragstext {
public:
    // The signs of the open Zahlenstand, taken from what Format writes with them. Signs of more
    // than one byte, or signs that could stand for each other, leave every text to the full reading.
    Betragstext() {
        const std::string eins = Format("#,###,##0.00", 1.5), tausend = Format("#,###,##0.00", 1234.5);
        if (eins.size() != 4 || eins[0] != '1' || eins[2] != '5' || eins[3] != '0') return;
        dez_ = eins[1];
        if (tausend == "1234" + std::string(1, dez_) + "50") {
            tsd_ = '\0';
        } else if (tausend.size() == 8 && tausend.compare(2, 6, "234" + std::string(1, dez_) + "50") == 0) {
            tsd_ = tausend[1];
        } else {
            return;
        }
        const auto zeichen = [](char c) { return c != '-' && (c < '0' || c > '9'); };
        ok_ = zeichen(dez_) && zeichen(tsd_) && dez_ != tsd_ && dez_ != '\0';
    }

    // The value of a text in that form (Zahl's, to the bit); nothing for any other text.
    std::optional<double> lesen(const std::string& t) const {
        const std::size_t n = t.size();
        if (!ok_ || n < 4) return std::nullopt;  // "0.00" is the shortest
        const char* p = t.data();
        const char* const e = p + n;
        const auto ziffer = [](char c) { return c >= '0' && c <= '9'; };
        if (e[-3] != dez_ || !ziffer(e[-2]) || !ziffer(e[-1])) return std::nullopt;
        const char* const ganzEnde = e - 3;
        const bool minus = *p == '-';
        p += minus;
        if (p == ganzEnde || (*p == '0' && p + 1 != ganzEnde)) return std::nullopt;
        std::uint64_t ganz = 0;
        int ziffern = 0, gruppe = 0;
        bool getrennt = false;
        for (; p < ganzEnde; ++p) {
            const char c = *p;
            if (ziffer(c)) {
                ganz = ganz * 10 + static_cast<std::uint64_t>(c - '0');
                ++ziffern;
                ++gruppe;
            } else if (tsd_ && c == tsd_ && gruppe > 0 && gruppe <= 3 && (!getrennt || gruppe == 3)) {
                gruppe = 0;
                getrennt = true;
            } else {
                return std::nullopt;
            }
        }
        // The first group holds up to three digits, every further group three.
        if (tsd_ && (getrennt ? gruppe != 3 : gruppe > 3)) return std::nullopt;
        ganz = ganz * 100 + static_cast<std::uint64_t>(e[-2] - '0') * 10 + static_cast<std::uint64_t>(e[-1] - '0');
        // Up to 15 digits the value and its scaled rounding are exact: Format gives the text back.
        if (ziffern > 13 || (minus && ganz == 0)) return std::nullopt;
        const double v = static_cast<double>(ganz) / 100.0;
        return minus ? -v : v;
    }

private:
    char dez_ = '.', tsd_ = '\0';
    bool ok_ = false;
};

}  // namespace posi
