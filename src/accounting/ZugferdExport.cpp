#include "accounting/ZugferdExport.h"

#include "accounting/ZugferdStammDb.h"
#include "conditions/KondiRaster.h"
#include "positions/PosiRaster.h"
#include "foundation/JoxStrings.h"
#include <cmath>
#include <map>
#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "platform/os/Paths.h"
#include "platform/report/core/Declarations.h"
#include "platform/report/core/Engine.h"

bool ZugferdAktiv() { return JoxAppData().ReadBool("ZUGFeRD", "aktiv", false); }

std::filesystem::path ZugferdExportSetzen(report::Engine& engine, bool aktiv, const ZugferdRechnung& rechnung,
                                          const std::filesystem::path& dokumentOrdner) {
    engine.printSetOptionString(report::opt::kMedium, "PDF");
    std::filesystem::path written;
    if (aktiv) written = WriteZugferdInvoice(rechnung, dokumentOrdner).pfad;
    for (const auto& [key, value] :
         ZugferdPdfParameter(aktiv, written.empty() ? std::string() : os::toWindowsPath(written)))
        engine.setExportParameter("PDF", key, value);
    return written;
}

std::optional<std::filesystem::path> ZugferdDokumentOrdner(const std::string& ordner, const std::string& alias) {
    for (const std::string* part : {&ordner, &alias})
        if (part->empty() || *part == "." || part->find("..") != std::string::npos ||
            part->find_first_of("\\/:") != std::string::npos)
            return std::nullopt;
    return os::toHostPath(JoxPfade().DataPath() + "\\Dokumente\\" + ordner + "\\" + alias);
}

std::filesystem::path ZugferdExportSetzen(report::Engine& engine, bool aktiv, ZugferdRechnung rechnung,
                                          const std::string& ordner, const std::string& alias) {
    const auto folder = ZugferdDokumentOrdner(ordner, alias);
    if (aktiv && folder)
        if (const auto fall = ZugferdFallLaden(ordner, alias)) ZugferdWerteUebernehmen(*fall, rechnung);
    return ZugferdExportSetzen(engine, aktiv && folder.has_value(), rechnung, folder.value_or(std::filesystem::path()));
}

namespace {
// UN/ECE recommendation 20 codes of the units the positions use most.
std::string einheitCode(std::string unit) {
    for (char& c : unit) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static const std::map<std::string, std::string> codes = {
        {"m2", "MTK"}, {"m²", "MTK"}, {"m", "MTR"}, {"lm", "MTR"}, {"m3", "MTQ"}, {"h", "HUR"}, {"std", "HUR"},
        {"std.", "HUR"}, {"stk", "H87"}, {"stk.", "H87"}, {"st", "H87"}, {"kg", "KGM"}, {"l", "LTR"}, {"pauschal", "LS"},
        {"psch", "LS"}, {"gl", "LS"}};
    const auto it = codes.find(JoxStrings::Trim(unit));
    return it == codes.end() ? "C62" : it->second;
}
double rappen(double v) { return std::round(v * 100) / 100; }
}  // namespace

ZugferdRechnung ZugferdRechnungAusDruck(const ZugferdDruckDaten& d) {
    ZugferdRechnung r;
    r.nummer = d.nummer;
    r.typCode = "380";
    r.datum = d.datum;
    r.waehrung = d.waehrung == "SFr" || d.waehrung == "Fr." ? "CHF" : d.waehrung;
    r.verkaeufer = d.verkaeufer;
    r.kaeufer = d.kaeufer;
    r.iban = d.iban;
    r.referenz = d.referenz;
    if (!d.iban.empty()) r.zahlungsartCode = "58";
    // The VAT classes of the cascade: rows T1 to T3 with a basis.
    std::map<std::string, ZugferdSteuer> klassen;
    std::map<std::string, double> basis;
    if (d.kond) {
        const kondi::TextRaster& k = *d.kond;
        const int tt = kondi::Blockzeile(k, 5);
        for (int i = 0; tt > 0 && i < 3; ++i) {
            const int row = tt + 1 + i;
            if (k.cell(4, row).empty()) continue;
            const std::string klasse(1, static_cast<char>('A' + i));
            ZugferdMwstZeile z;
            z.steuer.satz = k.number(3, row);
            z.steuer.kategorie = z.steuer.satz == 0 ? "Z" : "S";
            z.steuerBetrag = JoxStrings::ToNumber(k.cell(9, row), true);
            klassen[klasse] = z.steuer;
            basis[klasse] = k.number(4, row);
            r.mwst.push_back(z);
        }
        const int et = kondi::Blockzeile(k, 7);
        if (et > 0 && !k.cell(10, et).empty()) {
            r.zahlbetrag = k.number(10, et);
            r.zahlbetragGegeben = true;
        }
    }
    const ZugferdSteuer ersteKlasse = klassen.empty() ? ZugferdSteuer{} : klassen.begin()->second;
    std::map<std::string, double> linien;
    if (d.posi) {
        const posi::PosiRaster& p = *d.posi;
        for (int row = 1; row < p.rowCount(); ++row) {
            const std::string fall = p.cell(posi::cFall, row);
            if (fall == "888" || fall == "777" || fall == "666") continue;   // subtotals and titles
            if (p.cell(posi::cTotal, row).empty() || p.cell(posi::cMenge, row).empty()) continue;  // texts
            ZugferdPosition z;
            z.id = JoxStrings::Trim(p.cell(posi::cPosNr, row));
            z.name = JoxStrings::Trim(p.cell(posi::cText, row));
            z.menge = p.number(posi::cMenge, row);
            z.einheit = einheitCode(p.cell(posi::cMeh, row));
            z.nettoBetrag = rappen(p.number(posi::cTotal, row));
            z.nettoPreis = z.menge != 0 ? z.nettoBetrag / z.menge : p.number(posi::cPreis, row);
            if (z.menge == 0) z.menge = 1;
            std::string klasse = JoxStrings::Trim(p.cell(posi::cMwst, row));
            if (!klassen.count(klasse)) klasse = klassen.empty() ? "A" : klassen.begin()->first;
            z.steuer = klassen.count(klasse) ? klassen[klasse] : ersteKlasse;
            linien[klasse] += z.nettoBetrag;
            if (z.name.empty()) z.name = "-";
            r.positionen.push_back(z);
        }
    }
    // The cascade's discounts and surcharges per class: what lies between the lines and the basis.
    for (const auto& [klasse, b] : basis) {
        const double diff = rappen(b - linien[klasse]);
        if (std::fabs(diff) < 0.005) continue;
        ZugferdZuAbschlag a;
        a.zuschlag = diff > 0;
        a.betrag = std::fabs(diff);
        a.grund = a.zuschlag ? "Zuschlag" : "Rabatt";
        a.steuer = klassen[klasse];
        r.zuAbschlaege.push_back(a);
    }
    return r;
}
