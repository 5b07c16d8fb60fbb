/*
 * Prints article labels with an EAN barcode and builds the list of articles they are chosen from.
 * EtikettEan_Artikel turns document positions into one entry per catalogue and article number;
 * EtikettEan_Run sets up the engine, starts the project and lets EtikettEan_PrintLabels print one
 * page per label. Design defines the same variables with sample values, so that a layout can be
 * edited without a print. The label measures and the code type come from the application settings.
 */
#include "printing/EtikettEan.h"

#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "masterdata/Artikel.h"
#include "platform/os/Paths.h"
#include "platform/report/core/Engine.h"
#include "platform/report/core/Types.h"
#include <fmt/format.h>
#include "printing/ListenFelder.h"

#include <cmath>
#include <memory>
#include <map>
#include <optional>

namespace {
using report::ValueType;
constexpr auto num = listen::varNum;

// The barcode form's type number (LL_BARCODE_EAN13).
constexpr std::uint32_t kBarcodeEan13 = 1073741824u;


// The digits our barcode object takes: the barcode form without its separators.
std::string digitsOf(const std::string& barcodeText) {
    std::string d;
    for (char c : barcodeText)
        if (c != '|') d += c;
    return d;
}

// The same code goes out twice, for two kinds of barcode object: "42|60180|59044" as it stands,
// and as 426018059044 without separators. Both must change together, or a layout shows the code of
// an earlier label.
void declareCode(report::Engine& ll, const std::string& barcodeText) {
    ll.defineVariable("vEanNr", barcodeText, kBarcodeEan13);
    ll.defineVariable("vEanZiffern", digitsOf(barcodeText), ValueType::Ean13);
}
}  // namespace

void LLEanEtiketten1::DefineVariables(report::Engine& ll, int size) const {
    num(ll, "iTrickUnten", 160);
    num(ll, "iTrickUntenTab", 160);
    num(ll, "iTrickAbsVorTxt", 170);
    num(ll, "iFixSchrPt", 10);
    ll.defineVariable("bFixSchrFett", "false", ValueType::Bool);
    ll.defineVariable("bFixSchrKursiv", "false", ValueType::Bool);
    ll.defineVariable("vFontNameTxt", "Arial", ValueType::Text);
    ll.defineVariable("vArtText", "Testartikel", ValueType::Rtf);
    declareCode(ll, "42|60180|59044");
    // Any other size ends here, with the texts and sample code defined but none of the measures.
    if (size != 0 && size != 1) return;
    const std::string s = size == 0 ? "-kl" : "-gr";
    const std::pair<const char*, const char*> keys[] = {
        {"iAbstArtTxtOb", "ArtTxtoben"}, {"iAbstArtTxtLi", "ArtTxtlinks"}, {"iBreiteArtTxt", "ArtTxtBreite"},
        {"iHoeheArtTxt", "ArtTxtHoehe"}, {"iAbstEanOb", "Codeoben"},       {"iAbstEanLi", "Codelinks"},
        {"iBreiteEan", "CodeBreite"},    {"iHoeheEan", "CodeHoehe"}};
    const JoxAppData settings;
    // Size 0 reads for example "Codeoben-kl", size 1 "Codeoben-gr"; a missing setting gives 0.
    for (const auto& [name, key] : keys) num(ll, name, settings.ReadInteger("EANCode", key + s, 0));
}

void LLEanEtiketten1::Design(report::Engine& ll) const {
    ll.defineVariableStart();
    ll.defineFieldStart();
    DefineVariables(ll, 1);
    ll.setPrinterDefaultsDir(os::toHostPath(JoxPfade().ListsPath()));
    ll.setOption(18, 1);
    ll.setOption(171, 1);
    ll.setOption(135, 0);
}

std::string LLEanEtiketten1::EanText(int type, const std::string& code) {
    // Only the length is checked, not that all characters are digits. The thirteenth, the EAN
    // check digit, is dropped: "4012345678901" becomes "40|12345|67890". Other lengths and types
    // pass unchanged.
    if ((type != 1 && type != 2) || code.size() != 13) return code;
    const std::string twelve = code.substr(0, 12);
    return twelve.substr(0, 2) + "|" + twelve.substr(2, 5) + "|" + twelve.substr(7);
}

int EtikettEan_Typ() { return JoxAppData().ReadInteger("Artikelmaske", "EANTyp", 0); }

int EtikettEan_Anzahl(const std::string& text) {
    const double n = JoxStrings::ToNumber(text, false);
    // Written as a negation so that NaN is caught as well; negative numbers and infinity also give
    // no label. Below, fractions are cut off: 2.7 prints 2 labels, 0.5 none.
    if (!(n > 0) || !std::isfinite(n)) return 0;
    // A typo like "1e9" must not start a billion pages.
    return n > 9999 ? 9999 : static_cast<int>(std::floor(n));
}

void EtikettEan_PrintLabels(report::Engine& ll, const std::vector<EtikettZeile>& zeilen) {
    const int type = EtikettEan_Typ();
    for (const EtikettZeile& z : zeilen) {
        if (!z.markiert || z.artikel.empty()) continue;
        const int n = EtikettEan_Anzahl(z.anzahl);
        for (int i = 0; i < n; ++i) {
            // Text and code are defined again before every page, replacing the sample values from
            // DefineVariables.
            ll.defineVariable("vArtText", z.text, ValueType::Rtf);
            declareCode(ll, LLEanEtiketten1::EanText(type, z.ean));
            ll.print();
        }
    }
}

std::filesystem::path EtikettEan_Project() {
    return os::toHostPath(JoxStrings::NormalizePath(JoxPfade().ProgramPath() + "\\Listen\\EanEtiketten1.lst"));
}

int EtikettEan_Run(report::Engine& ll, const std::filesystem::path& project, int size, const std::vector<EtikettZeile>& zeilen,
                   const std::string& medium, const std::filesystem::path& datei) {
    // Variables, the defaults folder and the first options have to be in place before start(),
    // while medium and export file are set on the started job. A negative answer from any of these
    // three calls is returned as it came.
    ll.defineVariableStart();
    ll.defineFieldStart();
    if (JoxAppData().ReadBool("Debug", "EinAus", false)) ll.setDebug(true);
    LLEanEtiketten1().DefineVariables(ll, size);
    ll.setPrinterDefaultsDir(os::toHostPath(JoxPfade().ListsPath()));
    ll.setOption(18, 1);
    ll.setOption(135, 0);
    ll.setOption(77, 1);
    ll.setOption(171, 1);
    const int started = ll.start(project, "RUDUD");
    if (started < 0) return started;
    if (const int rc = ll.printSetOptionString(2, medium); rc < 0) return rc;
    // Without a file name the export option is left alone.
    if (!datei.empty())
        if (const int rc = ll.setOptionString(28, datei.string()); rc < 0) return rc;
    ll.setOption(217, 1);
    ll.printSetOption(0, 1);
    ll.printSetOption(5, 1);
    ll.printSetOptionString(3, "ORVEL RUDUD");
    ll.setOption(107, 0);
    EtikettEan_PrintLabels(ll, zeilen);
    return ll.printEnd();
}

namespace {
std::string mengeText(double m) {
    // Three decimals, then trailing zeros and a bare point go: 2.5 gives "2.5", 3 gives "3". The
    // zeros of 10 stay, because the point stops the loop.
    std::string t = fmt::format("{:.3f}", m);
    while (!t.empty() && t.back() == '0') t.pop_back();
    if (!t.empty() && t.back() == '.') t.pop_back();
    return t;
}
}  // namespace

std::vector<EtikettArtikel> EtikettEan_Artikel(const std::vector<EtikettPosition>& positionen,
                                              const std::string& aktuellerKatalog) {
    std::vector<EtikettArtikel> out;
    std::vector<double> summen;
    // The value is the article's index in `out`; an entry without one means it was looked up and
    // not found, so it is not read again.
    std::map<std::pair<std::string, std::string>, std::optional<std::size_t>> gesehen;   // look each up once
    std::map<std::string, std::unique_ptr<artikel::ArtikelKatalog>> kataloge;
    for (const EtikettPosition& p : positionen) {
        if (p.posnr.empty()) continue;
        // An empty catalogue and "0" both stand for the current one; if that is empty too, the
        // position is skipped.
        const std::string kat = p.katalog.empty() || p.katalog == "0" ? aktuellerKatalog : p.katalog;
        if (kat.empty()) continue;
        auto [it, neu] = gesehen.try_emplace({kat, p.posnr});
        if (neu) {
            auto [kIt, kNeu] = kataloge.try_emplace(kat);
            if (kNeu) {
                auto k = std::make_unique<artikel::ArtikelKatalog>(kat);
                if (k->Vorhanden()) kIt->second = std::move(k);   // a missing catalogue: no article of it
            }
            const std::optional<artikel::Artikel> a = kIt->second ? kIt->second->Lesen(p.posnr) : std::nullopt;
            // The entry in `gesehen` stays without an index, which later positions with this
            // number run into below.
            if (!a) continue;
            EtikettArtikel e;
            e.nr = a->artnr1;
            e.text = a->suchtxt;
            e.einheit = p.meh;
            e.anzahl = "1";
            // An article without an EAN gets its number as the code.
            e.ean = a->ean.empty() ? a->artnr1 : a->ean;
            e.gross = a->eanGrkl == 1;
            e.etikettText = a->eanTxt;
            // Taken before push_back, when the size is still the index of the new element.
            // `summen` grows in step, so one index serves both.
            it->second = out.size();
            out.push_back(std::move(e));
            summen.push_back(0);
        }
        if (!it->second) continue;
        const std::size_t i = *it->second;
        // Runs for the first position too: quantities 1.5 and 2 of one article end as "3.5". The
        // unit stays that of the first position, and the quantity does not change the proposed
        // single label.
        summen[i] += JoxStrings::ToNumber(p.menge, false);
        out[i].menge = mengeText(summen[i]);
    }
    return out;
}
