#include "tools/DemoKatalog.h"

#include "foundation/JoxAppData.h"
#include "masterdata/Artikel.h"
#include "masterdata/ArtikelMaske.h"
#include "masterdata/KatalogIndex.h"
#include "settings/Voreinst2Defaults.h"

#include <iostream>
#include <string>

namespace tools {

namespace {

constexpr const char* kNummer = "Maler";
constexpr const char* kName = "Malerarbeiten Muster";

// Plain UTF-8 text as the rich text an article carries; letters beyond ASCII as \u escapes.
std::string Rtf(const std::string& text) {
    std::string body;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        unsigned code = c;
        std::size_t len = 1;
        if (c >= 0xE0 && i + 2 < text.size()) {
            code = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6) |
                   (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
            len = 3;
        } else if (c >= 0xC0 && i + 1 < text.size()) {
            code = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
            len = 2;
        }
        i += len;
        if (code == '\\' || code == '{' || code == '}') body += '\\', body += static_cast<char>(code);
        else if (code < 0x80) body += static_cast<char>(code);
        else body += "\\u" + std::to_string(code > 0x7FFF ? static_cast<int>(code) - 0x10000 : static_cast<int>(code)) + "?";
    }
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 " + body + "\\par}";
}

struct Muster {
    const char *nr, *such, *text, *meh;
    double preis;
};

// Prices in francs, VAT class A.
const Muster kArtikel[] = {
    {"1001", "Abdecken", "Boden und Einrichtung mit Folie abdecken, nach den Arbeiten entfernen", "m2", 2.80},
    {"1002", "Abkleben", "Fenster, T\xC3\xBCren und Anschl\xC3\xBCsse mit Malerband abkleben", "m", 1.90},
    {"1010", "Grundieren", "Untergrund mit Tiefengrund grundieren", "m2", 4.50},
    {"1020", "Spachteln", "Risse und L\xC3\xB6" "cher spachteln und schleifen", "m2", 9.80},
    {"1030", "Decke", "Decke mit Dispersion weiss zweimal streichen", "m2", 14.50},
    {"1031", "Wand", "W\xC3\xA4nde mit Dispersion weiss zweimal streichen", "m2", 13.20},
    {"1032", "Wand farbig", "W\xC3\xA4nde mit Dispersion nach Farbkarte zweimal streichen", "m2", 16.40},
    {"1040", "Tapete", "Raufasertapete liefern und kleben", "m2", 18.00},
    {"1050", "Fenster", "Holzfenster schleifen und zweimal lackieren", "Stk", 95.00},
    {"1051", "T\xC3\xBCr", "T\xC3\xBCr mit Zarge schleifen und zweimal lackieren", "Stk", 145.00},
    {"1060", "Sockel", "Sockelleisten lackieren", "m", 6.50},
    {"1090", "Regie", "Malerarbeiten nach Aufwand", "h", 78.00},
};

}  // namespace

bool DemoKatalogAnlegen() {
    katalog::Eintrag vorhanden;
    if (!katalog::Finden(kNummer, vorhanden)) {
        const katalog::Ergebnis r = katalog::Neu(kNummer, kName, 0);
        if (!r.ok()) {
            std::cerr << "TessaroDemo: the catalogue was not created: " << r.textKey << " " << r.detail << "\n";
            return false;
        }
        artikel::ArtikelKatalog kat(kNummer);
        for (const Muster& m : kArtikel) {
            artikel::Artikel a;
            a.artnr1 = m.nr;
            a.suchtxt = m.such;
            a.arttxt = Rtf(m.text);
            a.waehrung = "SFr";
            for (artikel::Preisspalte& s : a.spalten) s.mwst = -1;
            a.spalten[0].meh = m.meh;
            a.spalten[0].mwst = 0;
            a.spalten[0].vk = m.preis;
            if (!kat.Speichere(a, {})) {
                std::cerr << "TessaroDemo: article " << m.nr << " was not written: " << kat.Fehler() << "\n";
                return false;
            }
        }
    }
    // The first start lays the factory values of every missing settings group down, the main and
    // the current catalogue among them ("Eigener", which the demo tenant has not): laid down here
    // first, they no longer replace the demo's choice at that start.
    // The time-and-material group writes the article mask's captions through the writer that the
    // program's start registers; laid down here, before any start, it is registered here too, or
    // the captions would never be written (the group's sentinel then stands).
    Voreinst2Defaults::SetArticleMaskCaptionsWriter(&artmaske::Standardwerte_schreiben);
    Voreinst2Defaults::LayDownMissingGroups();
    JoxAppData settings;
    settings.WriteString("Hauptkatalog", "Nr", true, kNummer);
    settings.WriteString("Hauptkatalog", "Bezeichnung", true, kName);
    // The positions' article search takes the current catalogue before the main one.
    settings.WriteString("Artikel", "AktKatInt", true, kNummer);
    settings.WriteString("Artikel", "AktKatIntName", true, kName);
    return true;
}

}  // namespace tools
