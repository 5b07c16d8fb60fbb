// The print of the app report log: fields, title and the print run over the selected log rows.
#include "exchange/AppRapLog.h"

#include <cmath>

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "platform/excel/Workbook.h"
#include "platform/ini/Cp1252.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"
#include "platform/report/core/Engine.h"
#include "platform/report/core/Types.h"
#include "printing/ListenSpalten.h"

namespace applog {

// Read when the fields are defined and again for each row of the print run, so it should keep one
// value from the start of Liste_drucken to its end.
bool AppRapLog_SeiteProArtikel = false;

using report::ValueType;

namespace {
// A value that is not finite prints as 0. The number text comes with a point, which gives way to
// the decimal sign of the regional format: with a comma there, 12.5 prints as "12,5". An empty
// sign leaves the point.
std::string quantity(double v) {
    std::string s = excel::numberText(std::isfinite(v) ? v : 0);
    const std::string dec = os::processFormat().decimalSign;
    if (const std::size_t p = s.find('.'); p != std::string::npos && !dec.empty()) s.replace(p, 1, dec);
    return s;
}

// Samples and real rows both go through here, so the designer and the print run know the same
// field names. Unit and quantity are each defined twice, under the vGF_ and the vDZ_ names. The
// break field is set only when withBreak is true, which is the sample call before the start; the
// rows leave it as it is.
void fields(report::Engine& ll, const std::string& nr, const std::string& txt, bool withBreak, const std::string& total,
            const std::string& meh, const std::string& menge, const std::string& datum, const std::string& rapnr,
            const std::string& bsnr, const std::string& bstxt) {
    ll.defineField("vGK_ArtikelNr", nr, ValueType::Text);
    ll.defineField("vGK_ArtikelTxt", txt, ValueType::Text);
    if (withBreak) ll.defineField("bGK_Seitenumnruch", AppRapLog_SeiteProArtikel ? "true" : "false", ValueType::Bool);
    ll.defineField("vGF_Total", total, ValueType::Text);
    ll.defineField("vGF_MEH", meh, ValueType::Text);
    ll.defineField("vGF_Menge", menge, ValueType::Number);
    ll.defineField("vDZ_Datum", datum, ValueType::Text);
    ll.defineField("vDZ_RapNr", rapnr, ValueType::Text);
    ll.defineField("vDZ_BSNr", bsnr, ValueType::Text);
    ll.defineField("vDZ_BSTxt", bstxt, ValueType::Text);
    ll.defineField("vDZ_Meh", meh, ValueType::Text);
    ll.defineField("vDZ_Menge", menge, ValueType::Number);
}
}  // namespace

void Felder_definieren(report::Engine& ll) {
    fields(ll, "x1.123.123", "Maler Muster, Anstrich Wand", true, "xTotal", "xMeh", "999.99", "x10.11.2018", "x1819",
           "x47851", "xSchwimmbad");
}

void Felder_fuellen(report::Engine& ll, const Row& r) {
    const std::string menge = quantity(r.menge);
    fields(ll, r.posnr, r.postxt, false, IniTexte::Text("T_123"), r.meh, menge, PrintDate(r.rapdat),
           PrintReportNumber(r.rapnr), r.bskbez, r.bsbez);
}

void Kopf_fuellen(report::Engine& ll) {
    const JoxAppData s;
    const std::string firma = s.ReadString("Liste", "Firma", "");
    std::string titel = IniTexte::Text("T_1582"), seite = IniTexte::Text("T_162"), datum = IniTexte::Text("T_164");
    // With the setting at 1 the three captions go to lower case; the company name stays as stored.
    if (s.ReadInteger("Rudud", "Kleinschrift", 0) == 1) {
        for (std::string* t : {&titel, &seite, &datum}) *t = cp1252::lower(*t);
    }
    ll.defineVariable("vFirma", firma, ValueType::Text);
    ll.defineVariable("vListenTitel", titel, ValueType::Text);
    ll.defineVariable("vTSeite", seite, ValueType::Text);
    // The caption ends with its colon once, also where the language text brings one.
    const bool colon = !datum.empty() && datum.back() == ':';
    ll.defineVariable("vTDatum", colon ? datum : datum + ":", ValueType::Text);
}

std::filesystem::path Project() {
    return os::toHostPath(JoxStrings::NormalizePath(JoxPfade().ProgramPath() + "\\Listen\\AppRapLog.lst"));
}

// The fields must be known before start, and the options and title before the first page. A
// negative code from start or from setting an option ends the job and is returned as it is.
int Liste_drucken(report::Engine& ll, const std::filesystem::path& project, const std::vector<Row>& rows,
                  const std::string& medium, const std::filesystem::path& file) {
    Liste_PrintSetup(ll);
    Liste_DefinePage(ll);
    Liste_DefineHeader(ll);
    Felder_definieren(ll);
    const int started = ll.start(project, "RUDUD");
    if (started < 0) return started;
    if (const int rc = ll.printSetOptionString(2, medium); rc < 0) return rc;
    if (!file.empty())
        if (const int rc = ll.setOptionString(28, file.string()); rc < 0) return rc;
    Liste_FillPage(ll);
    Kopf_fuellen(ll);
    while (ll.print() == report::kPageFull) {
    }
    // Null until the first row is through, so the first article does not begin with a page change.
    const std::string* previous = nullptr;
    for (const Row& r : rows) {
        // Our layouts know no break by a field, so the run starts each article's page itself.
        if (AppRapLog_SeiteProArtikel && previous && *previous != r.posnr)
            while (ll.print() == report::kPageFull) {
            }
        // Points into rows instead of copying, so the list must not change during the run. Only
        // neighbours are compared: articles A, A, B give one page change, while A, B, A would give
        // two.
        previous = &r.posnr;
        // A row that meets a full page is sent again after the page change, with its fields still
        // defined.
        Felder_fuellen(ll, r);
        while (ll.printFields() == report::kPageFull) ll.print();
    }
    // The last lines go out with the end of the table.
    while (ll.printFieldsEnd() == report::kPageFull) ll.print();
    return ll.printEnd();
}

}  // namespace applog
