#include "accounting/ZugferdExport.h"

#include "accounting/ZugferdStammDb.h"
#include "conditions/KondiRaster.h"
#include "positions/PosiRaster.h"
#include "foundation/JoxStrings.h"
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>
#include <unordered_map>
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "platform/os/Paths.h"
#include "platform/richtext/PlainText.h"
#include "platform/report/core/Declarations.h"
#include "platform/report/core/Engine.h"

bool ZugferdAktiv() { return JoxAppData().ReadBool("ZUGFeRD", "aktiv", false); }

std::filesystem::path ZugferdExportSetzen(report::Engine& engine, bool aktiv, const ZugferdRechnung& rechnung,
                                          const std::filesystem::path& dokumentOrdner,
                                          std::vector<ZugferdHinweis>* hinweise, std::optional<ZugferdFehlt>* fehlt) {
    engine.printSetOptionString(report::opt::kMedium, "PDF");
    std::filesystem::path written;
    if (fehlt) fehlt->reset();
    if (aktiv) {
        ZugferdErgebnis e = WriteZugferdInvoice(rechnung, dokumentOrdner);
        written = e.pfad;
        if (hinweise) *hinweise = std::move(e.hinweise);
        if (fehlt && written.empty()) *fehlt = ZugferdFehlt{e.ziel, e.fehler};
    }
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
                                          const std::string& ordner, const std::string& alias,
                                          std::vector<ZugferdHinweis>* hinweise, std::optional<ZugferdFehlt>* fehlt) {
    const auto folder = ZugferdDokumentOrdner(ordner, alias);
    if (aktiv && folder)
        if (const auto fall = ZugferdFallLaden(ordner, alias)) ZugferdWerteUebernehmen(*fall, rechnung);
    const std::filesystem::path written = ZugferdExportSetzen(engine, aktiv && folder.has_value(), rechnung,
                                                              folder.value_or(std::filesystem::path()), hinweise, fehlt);
    // A document whose folder a name would leave gets no file: meant, and not written.
    if (fehlt && aktiv && !folder) *fehlt = ZugferdFehlt{{}, ordner + "\\" + alias + ": no document folder"};
    return written;
}

std::string ZugferdHinweiseText(const std::vector<ZugferdHinweis>& hinweise) {
    std::string zeilen;
    for (const ZugferdHinweis& h : hinweise) {
        if (h.schluessel.empty()) continue;
        std::string zeile = IniTexte::Text(h.schluessel);
        if (!h.detail.empty()) zeile += " " + h.detail;
        // The same problem of several lines or classes is one line.
        if (zeilen.find(zeile + "\n") == std::string::npos) zeilen += zeile + "\n";
    }
    if (zeilen.empty()) return {};
    zeilen.pop_back();
    return IniTexte::Text("T_ZR01") + "\n" + zeilen;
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

// A VAT row of the conditions grid as the print shows it: the class's basis (net, or gross when
// prices include VAT) and its VAT.
struct Klasse {
    ZugferdSteuer steuer;
    double netto = 0;
    double mwst = 0;
    double linienBrutto = 0;   // what the lines of the class add up to, as typed
    double linienNetto = 0;    // the same as written
};

// A position's rich text as the one line an item name is: paragraphs and line breaks become
// blanks, runs of blanks one.
std::string einzeiligGelesen(const std::string& rtfOrText) {
    std::string out;
    for (char c : richtext::rtfToPlainText(rtfOrText, " ")) {
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    return JoxStrings::Trim(out);
}

// A print writes its invoice at its start and again at the export, of the same position texts:
// each text is read once.
std::string einzeilig(const std::string& rtfOrText) {
    static std::mutex mutex;
    static std::unordered_map<std::string, std::string> gelesen;
    std::lock_guard lock(mutex);
    if (const auto it = gelesen.find(rtfOrText); it != gelesen.end()) return it->second;
    if (gelesen.size() >= 4096) gelesen.clear();
    return gelesen.emplace(rtfOrText, einzeiligGelesen(rtfOrText)).first->second;
}

// "dd.mm.yyyy" plus days; empty for a text that is no date.
std::string plusTage(const std::string& datum, int tage) {
    int d = 0, m = 0, y = 0;
    if (std::sscanf(JoxStrings::Trim(datum).c_str(), "%2d.%2d.%4d", &d, &m, &y) != 3) return {};
    const std::chrono::year_month_day ymd{std::chrono::year(y), std::chrono::month(static_cast<unsigned>(m)),
                                          std::chrono::day(static_cast<unsigned>(d))};
    if (!ymd.ok()) return {};
    const std::chrono::year_month_day f{std::chrono::sys_days(ymd) + std::chrono::days(tage)};
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02u.%02u.%04d", static_cast<unsigned>(f.day()), static_cast<unsigned>(f.month()),
                  static_cast<int>(f.year()));
    return buf;
}

// Net of a gross amount at rate r, with the VAT contained r x b / (100 + r) rounded to centimes.
double nettoVon(double brutto, double satz) { return rappen(brutto - rappen(satz * (brutto / (100 + satz)))); }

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
    if (d.zahlungszielTage > 0) r.faelligAm = plusTage(d.datum, d.zahlungszielTage);
    r.zahlungsbedingungen = einzeilig(d.zahlungsbedingungen);
    // The VAT classes of the cascade: rows T1 to T3 with a basis.
    std::map<std::string, Klasse> klassen;
    bool zuAbschlagZeilen = false;
    if (d.kond) {
        const kondi::TextRaster& k = *d.kond;
        const int tt = kondi::Blockzeile(k, 5), nt = kondi::Blockzeile(k, 6), et = kondi::Blockzeile(k, 7);
        for (int row = tt + 1; tt > 0 && row < nt; ++row) {
            const std::string key = k.cell(1, row);
            if (key != "T1" && key != "T2" && key != "T3") continue;
            if (k.cell(4, row).empty()) continue;
            Klasse c;
            const double basis = rappen(k.number(4, row));
            // Class C carries no VAT in the cascade, whatever rate its row shows.
            c.mwst = key == "T3" ? 0 : rappen(JoxStrings::ToNumber(k.cell(9, row), true));
            c.steuer.satz = key == "T3" ? 0 : k.number(3, row);
            c.steuer.kategorie = c.steuer.satz == 0 ? "Z" : "S";
            c.netto = d.mwstInklusive ? rappen(basis - c.mwst) : basis;
            ZugferdMwstZeile z;
            z.steuer = c.steuer;
            z.steuerBetrag = c.mwst;
            r.mwst.push_back(z);
            klassen[std::string(1, static_cast<char>('A' + (key[1] - '1')))] = c;
        }
        // Rows of discounts and surcharges before VAT (title rows carry no amount of their own).
        for (int row = 1; row < tt; ++row)
            if (k.number(8, row) != 0) zuAbschlagZeilen = true;
        double abzuege = 0;
        for (int row = nt + 1; nt > 0 && row < et; ++row) abzuege += k.number(8, row);
        r.bereitsBezahlt = rappen(abzuege);
        if (et > 0 && !k.cell(10, et).empty()) {
            r.zahlbetrag = k.number(10, et);
            r.zahlbetragGegeben = true;
        }
    }
    std::vector<std::string> linienKlasse;
    if (d.posi) {
        const posi::PosiRaster& p = *d.posi;
        for (int row = 1; row < p.rowCount(); ++row) {
            const std::string fall = p.cell(posi::cFall, row);
            if (fall == "888" || fall == "777" || fall == "666") continue;   // subtotals and titles
            if (p.cell(posi::cTotal, row).empty() || p.cell(posi::cMenge, row).empty()) continue;  // texts
            ZugferdPosition z;
            z.id = JoxStrings::Trim(p.cell(posi::cPosNr, row));
            z.name = einzeilig(p.cell(posi::cText, row));
            z.menge = p.number(posi::cMenge, row);
            z.einheit = einheitCode(p.cell(posi::cMeh, row));
            z.nettoBetrag = rappen(p.number(posi::cTotal, row));
            if (z.menge == 0) z.menge = 1;
            std::string klasse = JoxStrings::Trim(p.cell(posi::cMwst, row));
            if (!klassen.count(klasse)) klasse = klassen.empty() ? "A" : klassen.begin()->first;
            if (klassen.count(klasse)) z.steuer = klassen[klasse].steuer;
            if (z.name.empty()) z.name = "-";
            linienKlasse.push_back(klasse);
            r.positionen.push_back(z);
        }
    }
    // With prices including VAT a line's amount is gross: its net is taken from the running gross
    // sum of its class, so that the nets of a class add up to the net of the class's gross sum.
    for (std::size_t i = 0; i < r.positionen.size(); ++i) {
        ZugferdPosition& z = r.positionen[i];
        Klasse& c = klassen[linienKlasse[i]];
        if (d.mwstInklusive) {
            const double vorher = nettoVon(c.linienBrutto, z.steuer.satz);
            c.linienBrutto += z.nettoBetrag;
            z.nettoBetrag = rappen(nettoVon(c.linienBrutto, z.steuer.satz) - vorher);
        }
        c.linienNetto = rappen(c.linienNetto + z.nettoBetrag);
        z.nettoPreis = z.nettoBetrag / z.menge;
    }
    // Without discount or surcharge rows only the cascade's rounding lies between the lines and
    // the class's net, 5 centimes at most: lines that miss it by more are not the rows this
    // document printed, and the class is told as one line of its net instead.
    if (!zuAbschlagZeilen)
        for (auto& [klasse, c] : klassen) {
            if (std::fabs(rappen(c.netto - c.linienNetto)) <= 0.05 + 1e-9) continue;
            for (std::size_t i = r.positionen.size(); i-- > 0;)
                if (linienKlasse[i] == klasse) {
                    r.positionen.erase(r.positionen.begin() + static_cast<std::ptrdiff_t>(i));
                    linienKlasse.erase(linienKlasse.begin() + static_cast<std::ptrdiff_t>(i));
                }
            c.linienNetto = 0;
            c.linienBrutto = 0;
        }
    // A class without lines (a time-and-material invoice lists its reports, not positions) is
    // one line of its net.
    for (auto& [klasse, c] : klassen) {
        if (c.netto == 0) continue;
        bool hatLinien = false;
        for (const std::string& l : linienKlasse) hatLinien = hatLinien || l == klasse;
        if (hatLinien) continue;
        ZugferdPosition z;
        z.name = d.leistung.empty() ? "-" : d.leistung;
        z.nettoBetrag = c.netto;
        z.nettoPreis = c.netto;
        z.steuer = c.steuer;
        c.linienNetto = c.netto;
        r.positionen.push_back(z);
    }
    // The cascade's discounts and surcharges per class: what lies between the lines' nets and the
    // class's net. Without discount or surcharge rows it is what the cascade's rounding made.
    for (const auto& [klasse, c] : klassen) {
        const double diff = rappen(c.netto - c.linienNetto);
        if (std::fabs(diff) < 0.005) continue;
        ZugferdZuAbschlag a;
        a.zuschlag = diff > 0;
        a.betrag = std::fabs(diff);
        a.grund = !zuAbschlagZeilen ? "Rundung" : a.zuschlag ? "Zuschlag" : "Rabatt";
        a.steuer = c.steuer;
        r.zuAbschlaege.push_back(a);
    }
    return r;
}
