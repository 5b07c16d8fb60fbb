/*
 * Lays out the settings grid and reads or resets the captions behind it. KostenartStamm turns the
 * index of a cost type into the key stem under which both Uebersicht and Standardwerte_schreiben
 * address section "Spaltentext". The factory captions come from a constant table with the same
 * index and pass through the language texts before they are stored.
 */
#include "masterdata/ArtikelMaske.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "masterdata/Artikel.h"

#include <algorithm>

namespace artmaske {

// Room is kept for at least six price columns: 4 gives 10 * 7 + 1 = 71 rows, 8 gives 91.
int Zeilen(int preise) { return 10 * (std::max(preise, 6) + 1) + 1; }

// Cost type 2 with 6 price columns starts at row 2 * 7 + 1 = 15.
int BlockZeile(int k, int preise) { return k * (std::max(preise, 0) + 1) + 1; }

std::vector<std::string> Uebersicht() {
    const JoxAppData ad;
    std::vector<std::string> zeilen;
    for (int k = 0; k < artikel::kKostenarten; ++k) {
        const std::string stamm = artikel::KostenartStamm(k);
        zeilen.push_back(std::to_string(k) + (k < 7 ? ". " : ".") + ad.ReadString("Spaltentext", stamm + "-0", ""));
    }
    return zeilen;
}

namespace {

struct Werk {
    const char* name;
    const char* typ;  // a text key, or a letter stored as it is
    const char* texte[10];
    const char* einheiten[10];
};

// The position in the table is the cost type, so the order matters; entries left out are null and
// are stored as empty texts.
const Werk kWerk[artikel::kKostenarten] = {
    {"T_40", "T_148", {}, {}},
    {"T_41", "T_137", {}, {"T_140"}},
    {"T_42", "T_149", {}, {}},
    {"T_43", "T_150", {"T_1186", "T_1187", "T_1188"}, {"T_1189", "T_1189", "T_140"}},
    {"T_45", "T_151", {nullptr, "T_1187", "T_1190"}, {}},
    {"T_46", "T_152", {"T_1191", "T_1190"}, {"T_969", "T_969"}},
    {"T_47", "T_153", {nullptr, nullptr, nullptr, "T_1192", "T_1193"}, {nullptr, nullptr, nullptr, "T_140", "T_969"}},
    {"T_47", "X", {}, {}},
    {"T_47", "Y", {}, {}},
    {"T_47", "Z", {}, {}},
};

// Only a "T_" prefix leads to a look-up, so "X" comes back unchanged.
std::string wert(const char* schluessel) {
    if (!schluessel) return "";
    const std::string s = schluessel;
    return s.rfind("T_", 0) == 0 ? IniTexte::Text(s) : s;
}

}  // namespace

void Standardwerte_schreiben() {
    const JoxAppData ad;
    for (int k = 0; k < artikel::kKostenarten; ++k) {
        const std::string stamm = artikel::KostenartStamm(k);
        const Werk& w = kWerk[k];
        ad.WriteString("Spaltentext", stamm + "-0", true, wert(w.name));
        ad.WriteString("Spaltentext", stamm + "Typ", true, wert(w.typ));
        for (int n = 1; n <= 10; ++n) ad.WriteString("Spaltentext", stamm + "-" + std::to_string(n), true, wert(w.texte[n - 1]));
        for (int n = 1; n <= 10; ++n)
            ad.WriteString("Spaltentext", stamm + "MEH-" + std::to_string(n), true, wert(w.einheiten[n - 1]));
    }
}

}  // namespace artmaske
