/*
 * Declares the names a print layout can use, fills them and drives the report engine row by row,
 * for the measurement protocol and for the list of positions without measurements. Names are
 * defined first with samples or stored settings, then the same names are defined again with the
 * values of the job, so the defining functions have to run before the filling ones. Rows of the
 * protocol share one set of fields; iZeilenTyp says which kind of row the current values form, and
 * it has to be set before the row is printed. Each print call goes through repeat, which handles
 * page breaks. The measurement lines come from FilteredLines, while the amounts are added up here.
 */
#include "reports/AusmassProtokoll.h"

#include <cmath>
#include <cstdio>

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxDatum.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "platform/os/NumberText.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"
#include "platform/os/Numbers.h"

namespace ausmass {
namespace {

using report::ValueType;

std::string T(const char* key, int language = 99) { return IniTexte::Text(key, "", language); }

// Defining a name again gives it a new value; that is how the samples of DefineHeader are later
// overwritten by FillHeader, FillPage and the print itself.
void var(report::Engine& e, const char* n, const std::string& v, ValueType t = ValueType::Text) {
    e.defineVariable(n, v, t);
}
void fld(report::Engine& e, const char* n, const std::string& v, ValueType t = ValueType::Text) {
    e.defineField(n, v, t);
}
// Numeric variables and fields are handed over as text with up to 15 significant digits, not in
// the grouped form of FormatAmount, which is meant for text fields.
std::string num(double v) { return os::numberText(v, 'g', 15); }
std::string b(bool v) { return v ? "true" : "false"; }

// Takes the engine method as a pointer so that print, printFields and printFieldsEnd share one
// page break. The caller defines its fields once: the call that met the full page is made again
// with the same values after print, so the row is not lost. The limit of 10000 rounds ends the
// loop should the engine keep reporting a full page. The result of the last call is returned.
int repeat(report::Engine& e, int (report::Engine::*call)()) {
    int r = (e.*call)();
    // A full page: a new page and the same call again; the engine always makes progress.
    for (int guard = 0; r == report::kPageFull && guard < 10000; ++guard) {
        e.print();
        r = (e.*call)();
    }
    return r;
}

}  // namespace

// Formats the absolute value first and puts the sign on at the end, so that the grouping counts
// digits only. With two decimals, an apostrophe as separator and a point as decimal sign,
// -1234567.891 becomes -1'234'567.89.
std::string FormatAmount(double v, int decimals) {
    const auto f = os::processFormat();
    const std::string s = os::numberText(std::fabs(v), 'f', decimals);
    const auto dot = s.find('.');
    // With 0 decimals there is no point in the text; dot is then npos and substr takes the whole
    // string.
    const std::string whole = s.substr(0, dot);
    std::string out;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A separator goes in wherever the number of digits still to come is a multiple of three,
        // but not before the first digit. For 1234567 that is at i = 1 (six left) and i = 4 (three
        // left).
        if (i && (whole.size() - i) % 3 == 0) out += f.thousandsSeparator;
        out += whole[i];
    }
    if (dot != std::string::npos) out += (f.decimalSign.empty() ? "." : f.decimalSign) + s.substr(dot + 1);
    // The sign depends on the rounded text, not on v alone: -0.001 with two decimals gives 0.00
    // and is written without a minus.
    const bool negative = v < 0 && os::parseNumber(s) != 0;
    return (negative ? "-" : "") + out;
}

// Mixes samples with final values. The titles and texts of the site, the object and the addresses
// are placeholders, but the company line vKopfS1, its font and bDatumFSprinten come from the
// settings here and are not set again by the fill functions, so a print needs this call too.
void AusmassProtokoll_DefineHeader(report::Engine& e) {
    JoxAppData s;
    var(e, "vBaustelleTitel", "Bau-Titel");
    var(e, "vBaustelleText", "Bau-Text");
    var(e, "vObjektTitel", "Objekt-Titel");
    var(e, "vObjektText", "Objekt-Text");
    var(e, "vObjektErg", "Titel-Ergänzung");
    var(e, "vTitelText", "Gesamtausmass-Protokoll");
    // The title switches of location and addresses start as false. They turn true only when the
    // job brings a value, so a sample such as AdrBauherr left in its variable goes with a switch
    // that is off.
    var(e, "bLageTitel", "false", ValueType::Bool);
    var(e, "vLageTitel", "Lage:");
    var(e, "vRTFLage", "Lage", ValueType::Rtf);
    var(e, "bBauherrTitel", "false", ValueType::Bool);
    var(e, "vBauherrTitel", "Bauherr:");
    var(e, "vBauherr", "AdrBauherr");
    var(e, "bBauleitungTitel", "false", ValueType::Bool);
    var(e, "vBauleitungTitel", "Bauleitung:");
    var(e, "vBauleitung", "AdrBauleitung");
    var(e, "bUnternehmerTitel", "false", ValueType::Bool);
    var(e, "vUnternehmerTitel", "Unternehmer:");
    var(e, "vUnternehmer", "Baustelle");
    var(e, "vKopfS1SchrArt", s.ReadString("Titelerg Font", "Schriftart", ""));
    var(e, "iKopfS1SchrPt", std::to_string(s.ReadInteger("Titelerg Font", "Grad", 0)), ValueType::Number);
    var(e, "bKopfS1SchrFett", b(s.ReadInteger("Titelerg Font", "Schriftgrad Fett", 0) == 1), ValueType::Bool);
    var(e, "bKopfS1SchrKursiv", b(s.ReadInteger("Titelerg Font", "Schriftgrad Kursiv", 0) == 1), ValueType::Bool);
    var(e, "iKopfS1X", "30", ValueType::Number);
    var(e, "iKopfS1Y", "10", ValueType::Number);
    var(e, "bKopfS1Ein", "true", ValueType::Bool);
    var(e, "vKopfS1", s.ReadString("Liste", "Firma", ""));
    var(e, "vKZeile1FS", T("T_1132"));
    var(e, "vDatumTitel", "Datum:");
    var(e, "vSeiteTitel", "Seite:");
    var(e, "bDatumFSprinten", b(s.ReadBool("Ausmass", "DatumPrint", false)), ValueType::Bool);
    var(e, "vFixSchrArt", s.ReadString("FixTexte Font", "Schriftart", "Arial"));
    var(e, "iFixSchrPt", std::to_string(s.ReadInteger("FixTexte Font", "Grad", 10)), ValueType::Number);
    var(e, "bFixSchrFett", s.ReadString("FixTexte Font", "Fett", "false"), ValueType::Bool);
    var(e, "bFixSchrKursiv", s.ReadString("FixTexte Font", "Kursiv", "false"), ValueType::Bool);
    var(e, "vPrintDatum", "1.1.2011");
}

// The language l applies to the column titles only. The texts of the closing rows further down use
// the default language of T, so a protocol can have titles in another language than its totals and
// signature lines.
void AusmassProtokoll_DefineColumns(report::Engine& e, int l) {
    fld(e, "iZeilenTyp", "1", ValueType::Number);
    // These ten widths are constants that no fill function replaces, so they hold for the real
    // print as well as for the designer.
    const std::pair<const char*, int> widths[] = {
        {"iBreitePosNr", 22}, {"iBreitePosTxt", 80}, {"iBreiteLeerspalte", 20}, {"iBreiteAusmass", 20},
        {"iBreiteLage", 18},  {"iBreiteMassA", 20},  {"iBreiteMassB", 20},      {"iBreiteMassC", 20},
        {"iBreiteFaktor", 20}, {"iBreiteBemerkung", 40}};
    for (const auto& [n, w] : widths) fld(e, n, std::to_string(w), ValueType::Number);
    fld(e, "TiPosNr", T("T_112", l));
    fld(e, "TiLage", T("T_802", l));
    fld(e, "TiMassA", T("T_803", l));
    fld(e, "TiMassB", T("T_804", l));
    fld(e, "TiMassC", T("T_805", l));
    fld(e, "TiFaktor", T("T_383", l));
    fld(e, "TiAusmass", T("T_796", l));
    fld(e, "TiBemerkung", T("T_806", l));
    fld(e, "ftPosNr", "9.999");
    fld(e, "ftBezeichnung", "Text", ValueType::Rtf);
    fld(e, "ftLage", "Lage");
    fld(e, "fdMassA", "1.00", ValueType::Number);
    fld(e, "ftMassFrei", "1+2");
    fld(e, "fdMassB", "2.00", ValueType::Number);
    fld(e, "fdMassC", "3.00", ValueType::Number);
    fld(e, "fdFaktor", "4.000", ValueType::Number);
    fld(e, "fdAusmass", "36.000", ValueType::Number);
    fld(e, "ftBemerkung", "Bemerkung");
    fld(e, "ftTotalFr", T("T_1344"));
    fld(e, "ftTotalBetragFr", "123.00");
    fld(e, "bTotalFr", "false", ValueType::Bool);
    fld(e, "ftfuerUnternehmung", T("T_1136"));
    fld(e, "ftfuerBauleitung", T("T_1137"));
    fld(e, "ftDatumUnterschrift", T("T_1138"));
}

void AusmassProtokoll_FillPage(report::Engine& e) {
    JoxAppData s;
    const int fsWeg = s.ReadInteger("Seitenrand", "FSunterdrücken", 0);
    var(e, "bSeitenNrFSweg", fsWeg == 1 ? "false" : "true", ValueType::Bool);
    var(e, "iAbstTabObFS", std::to_string(s.ReadInteger("Seitenrand", "AbstTabObFS", 0)), ValueType::Number);
    var(e, "bLinieKopfFSweg", fsWeg == 1 ? "1" : std::to_string(s.ReadInteger("Seitenrand", "Linie weg", 0)),
        ValueType::Bool);
    // A stored 0 margin is replaced by its default and written back.
    auto rand = [&](const char* key, float def) {
        float v = s.ReadFloat("Ausmass", key);
        if (v == 0) {
            v = def;
            s.WriteFloat("Ausmass", key, true, v);
        }
        return num(v);
    };
    var(e, "iSeiRaLi", rand("ProtSeiRaLi", 20), ValueType::Number);
    var(e, "iSeiRaRe", rand("ProtSeiRaRe", 10), ValueType::Number);
    var(e, "iSeiRaUntS1", rand("S1ProtSeiRaUn", 15), ValueType::Number);
    var(e, "iSeiRaUntFS", rand("FSProtSeiRaUn", 15), ValueType::Number);
    var(e, "iSeiRaObFS", rand("FSProtSeiRaOb", 10), ValueType::Number);
    var(e, "iAbstTab", std::to_string(s.ReadInteger("Seitenrand", "AbstTab", 0)), ValueType::Number);
    const float meh = s.ReadFloat("Positionen", "Meh"), menge = s.ReadFloat("Positionen", "Menge"),
                preis = s.ReadFloat("Positionen", "Preis"), total = s.ReadFloat("Positionen", "Total");
    var(e, "iBreiteMeh", num(meh), ValueType::Number);
    fld(e, "iBreiteMenge", num(menge), ValueType::Number);
    fld(e, "iBreitePreis", num(preis), ValueType::Number);
    fld(e, "iBreiteTotal", num(total), ValueType::Number);
    // The distance is reduced to an integer before it is used, and the line length below adds this
    // integer, so both values agree. A value that cannot be converted counts as 0.
    const int abst = os::toInteger<int>(s.ReadFloat("Positionen", "Delta")).value_or(0);
    fld(e, "iAbstNrTxt", std::to_string(abst), ValueType::Number);
    // Length of the line as the sum of the distance and all column widths: 5 + 80 + 15 + 20 + 20 +
    // 25 gives 165.
    const double len = abst + s.ReadFloat("Positionen", "Breite") + meh + menge + preis + total;
    var(e, "iLenLinObFS", std::to_string(os::toInteger<long long>(len).value_or(0)), ValueType::Number);
}

// Has to follow DefineHeader, whose samples it replaces. The position 30/10 and the switched-on
// company header given there are only samples: here they come from the settings, and a missing
// entry means 0 or off.
void AusmassProtokoll_FillHeader(report::Engine& e, const ProtokollJob& job) {
    JoxAppData s;
    var(e, "vBaustelleTitel", T("T_1130"));
    var(e, "vBaustelleText", job.baustelle);
    var(e, "vObjektTitel", T("T_1131"));
    var(e, "vObjektText", job.objekt);
    var(e, "vObjektErg", job.objektErg);
    var(e, "vTitelText", T("T_1132"));
    var(e, "iLogS1PosX", std::to_string(s.ReadInteger("LogoAus1", "links", 0)), ValueType::Number);
    var(e, "iLogS1PosY", std::to_string(s.ReadInteger("LogoAus1", "oben", 0)), ValueType::Number);
    var(e, "iLogS1hoehe", std::to_string(s.ReadInteger("LogoAus1", "hoehe", 0)), ValueType::Number);
    var(e, "iLogS1breite", std::to_string(s.ReadInteger("LogoAus1", "breite", 0)), ValueType::Number);
    var(e, "bLogS1Ein", b(s.ReadInteger("LogoAus1", "drucken", 0) != 0), ValueType::Bool);
    var(e, "iKopfS1X", std::to_string(s.ReadInteger("Ausmass", "S1Kopflinks", 0)), ValueType::Number);
    var(e, "iKopfS1Y", std::to_string(s.ReadInteger("Ausmass", "S1Kopfoben", 0)), ValueType::Number);
    var(e, "bKopfS1Ein", b(s.ReadInteger("Ausmass", "S1Kopfdrucken", 0) != 0), ValueType::Bool);
    var(e, "vILogoS1", s.ReadString("LogoAus1", "Pfad", ""), ValueType::Picture);
    var(e, "vFixSchrArt", s.ReadString("FixTexte Font", "Schriftart", "Arial"));
    var(e, "iFixSchrPt", std::to_string(s.ReadInteger("FixTexte Font", "Grad", 10)), ValueType::Number);
    var(e, "bFixSchrFett", s.ReadString("FixTexte Font", "Fett", "false"), ValueType::Bool);
    var(e, "bFixSchrKursiv", s.ReadString("FixTexte Font", "Kursiv", "false"), ValueType::Bool);
}

void AusmassProtokoll_Design(report::Engine& e) {
    e.defineVariableStart();
    e.defineFieldStart();
    AusmassProtokoll_DefineHeader(e);
    AusmassProtokoll_DefineColumns(e);
    e.setPrinterDefaultsDir(os::toHostPath(JoxPfade().ListsPath()));
    e.setOption(18, 1);
    e.setOption(171, 1);
    e.setOption(135, 0);
}

void AusmassProtokoll_FillAddresses(report::Engine& e, const ProtokollJob& job) {
    const std::pair<const char*, const std::string*> bloecke[] = {
        {"Bauherr", &job.adrBauherr}, {"Bauleitung", &job.adrBauleitung}, {"Unternehmer", &job.adrUnternehmer}};
    // The variable names are put together from the block name: Bauherr gives bBauherrTitel and
    // vBauherr. They must match the spelling in DefineHeader, or the switch and the text there
    // keep their first values.
    for (const auto& [name, text] : bloecke) {
        if (text->empty()) continue;
        e.defineVariable(std::string("b") + name + "Titel", "true", ValueType::Bool);
        e.defineVariable(std::string("v") + name, *text, ValueType::Text);
    }
}

int PrintProtokoll(report::Engine& e, const std::filesystem::path& layout, const Doc& doc, const ProtokollJob& job,
                   const std::string& medium, const std::filesystem::path& exportFile) {
    e.defineVariableStart();
    e.defineFieldStart();
    if (JoxAppData().ReadBool("Debug", "EinAus", false)) e.setDebug(true);
    AusmassProtokoll_DefineHeader(e);
    AusmassProtokoll_DefineColumns(e, job.adrSprache);
    e.setOption(77, 1);
    if (int r = e.start(layout, "RUDUD"); r != 0) return r;
    if (!medium.empty())
        if (int r = e.printSetOptionString(2, medium); r != 0) return r;
    if (!exportFile.empty())
        if (int r = e.setOptionString(28, exportFile.string()); r != 0) return r;
    e.setOption(18, 1);
    e.setOption(135, 0);
    e.setOption(217, 1);
    e.printSetOption(0, 1);
    e.printSetOption(5, 1);
    e.printSetOptionString(3, "ORVEL RUDUD");

    // Variables of the job.
    var(e, "iTest", "10", ValueType::Number);
    // Both calls overwrite samples, so they come after DefineHeader, and before the first print,
    // so that the first page already starts with the values of the job.
    AusmassProtokoll_FillPage(e);
    AusmassProtokoll_FillHeader(e, job);
    std::string lagen;
    // The chosen locations are put one below the other, with a line break only between two of
    // them. Without a choice the text stays empty, and defining it below still removes the sample.
    for (const auto& l : job.lagenGewaehlt) lagen += (lagen.empty() ? "" : "\n") + l;
    if (!job.lagenGewaehlt.empty()) {
        var(e, "bLageTitel", "true", ValueType::Bool);
        var(e, "vLageTitel", T("T_802") + ":");
    }
    var(e, "vRTFLage", lagen, ValueType::Rtf);
    AusmassProtokoll_FillAddresses(e, job);
    var(e, "vPrintDatum", job.printDatum);
    repeat(e, &report::Engine::print);

    double amountTotal = 0;
    const int n = std::max<int>(1, static_cast<int>(job.zeilen.size()));
    int counter = 1;
    for (const ProtokollZeile& z : job.zeilen) {
        // Progress in percent, counted over all rows of the grid. The counter moves on before
        // unmarked rows are skipped, so with four rows it shows 25, 50, 75 and 100 whichever of
        // them are printed.
        e.printSetBoxText(T("T_840"), counter * 100 / n);
        ++counter;
        if (z.text.empty() || !z.markiert) continue;
        fld(e, "ftPosNr", z.posNr);
        fld(e, "ftBezeichnung", z.text, ValueType::Rtf);
        fld(e, "iZeilenTyp", "1", ValueType::Number);
        // The heading row is printed before the measurement lines are read, so a marked position
        // without lines in the filter still appears with its number and text.
        repeat(e, &report::Engine::printFields);

        double total = 0;
        int printed = 0;
        for (const Zeile& l : FilteredLines(doc, z.key, job.filter)) {
            // Set anew for each line, because a formula line before it has changed the type to 22.
            fld(e, "iZeilenTyp", "2", ValueType::Number);
            // The number column of a measurement line shows sheet and date instead of a position
            // number. Sheet 0 means none: the column then holds the date alone, or nothing when
            // dates are not wanted.
            std::string pos = l.blatt ? T("T_1135") + ": " + std::to_string(l.blatt) : "";
            if (job.datum) pos += (pos.empty() ? "" : " ") + JoxDatum::ConvertDate(l.ausdat, 0);
            fld(e, "ftPosNr", pos);
            fld(e, "ftLage", l.lage);
            if (l.formel()) {
                fld(e, "iZeilenTyp", "22", ValueType::Number);
                fld(e, "ftMassFrei", l.freieErf);
                fld(e, "fdFaktor", num(l.faktor), ValueType::Number);
                fld(e, "fdAusmass", num(l.total), ValueType::Number);
                // A formula line counts with its stored total; the formula is printed as text and
                // not evaluated again.
                total += l.total;
            } else {
                fld(e, "fdFaktor", num(l.faktor), ValueType::Number);
                fld(e, "fdMassA", num(l.massA), ValueType::Number);
                fld(e, "fdMassB", num(l.massB), ValueType::Number);
                fld(e, "fdMassC", num(l.massC), ValueType::Number);
                // Worked out again from the dimensions instead of taken from l.total. The position
                // total adds this same value, so it is the sum of the amounts printed in the lines
                // above it.
                const double t = PrintedDimensionTotal(l);
                fld(e, "fdAusmass", num(t), ValueType::Number);
                total += t;
            }
            fld(e, "ftBemerkung", l.bemerkung);
            ++printed;
            repeat(e, &report::Engine::printFields);
        }
        // Without amounts, a position that has no lines ends after its heading. With amounts it
        // still gets a total row, showing 0.
        if (!job.totalFr && printed == 0) continue;

        fld(e, "iZeilenTyp", "3", ValueType::Number);
        fld(e, "ftPosNr", T("T_123") + "  " + z.meh);
        fld(e, "fdAusmass", num(total), ValueType::Number);
        // The last measurement line left its remark and location in these fields; clearing them
        // keeps both off the total row unless an amount or a difference is written below.
        fld(e, "ftBemerkung", "");
        fld(e, "ftLage", "");
        if (job.totalFr) {
            const double preis = JoxStrings::ToNumber(z.preis, false);
            const double amount = JoxStrings::RoundTo5(total * preis, 2, job.runden);
            fld(e, "ftLage", "   (" + T("T_13") + ": " + FormatAmount(preis, 2) + "        " + T("T_123") + " " +
                                 job.waehrung + " " + FormatAmount(amount, 2) + ")");
            // The rounded amounts are added, not the exact products, so the closing total fits the
            // amounts printed for the positions.
            amountTotal += amount;
        }
        if (job.delta) {
            // Measured quantity minus the quantity of the position: 12.5 measured against 12 gives
            // (0.500), 11.5 gives (-0.500). Differences below 0.001 either way are left out, which
            // also hides the tiny remainders of binary fractions.
            const double diff = total - JoxStrings::ToNumber(z.menge, false);
            if (diff >= 0.001 || diff <= -0.001) fld(e, "ftBemerkung", "(" + FormatAmount(diff, 3) + ")");
        }
        repeat(e, &report::Engine::printFields);
    }

    fld(e, "ftTotalFr", T("T_1344") + "  " + job.waehrung);
    // Rounded once more, since adding many doubles can leave a small remainder even when each
    // amount was rounded.
    amountTotal = JoxStrings::RoundTo5(amountTotal, 2, job.runden);
    fld(e, "ftTotalBetragFr", FormatAmount(amountTotal, 2));
    // The closing row is sent in both cases; type 9 marks it as a grand total, type 0 is used when
    // no amounts were asked for.
    fld(e, "iZeilenTyp", job.totalFr ? "9" : "0", ValueType::Number);
    fld(e, "ftLage", "");
    repeat(e, &report::Engine::printFields);
    fld(e, "iZeilenTyp", "4", ValueType::Number);
    repeat(e, &report::Engine::printFieldsEnd);
    fld(e, "iZeilenTyp", "5", ValueType::Number);
    repeat(e, &report::Engine::printFieldsEnd);
    return e.printEnd();
}

// Titles and the company line are final here; only the object, the date, the total and the five
// row fields hold samples, and PrintOhneAusmass replaces them. All values are text, so quantities
// and prices appear as the caller formatted them.
void OhneAusmass_Define(report::Engine& e) {
    var(e, "vKopfS1", JoxAppData().ReadString("Liste", "Firma", ""));
    var(e, "vTitelText", T("T_2984"));
    var(e, "vObjektTitel", T("T_1131"));
    var(e, "vObjektText", "Objekt-Text");
    var(e, "vDatumTitel", T("T_164"));
    var(e, "vPrintDatum", "1.1.2011");
    var(e, "vSeiteTitel", T("T_162"));
    var(e, "vTotalTitel", T("T_123"));
    var(e, "vTotal", "Fr  123.00");
    fld(e, "TiPosNr", T("T_112"));
    fld(e, "TiText", T("T_380"));
    fld(e, "TiMeh", T("T_44"));
    fld(e, "TiMenge", T("T_121"));
    fld(e, "TiPreis", T("T_13"));
    fld(e, "ftPosNr", "9.999");
    fld(e, "ftBezeichnung", "Text");
    fld(e, "ftMeh", "m2");
    fld(e, "ftMenge", "12.000");
    fld(e, "ftPreis", "24.50");
}

// Prints the list as it is given: nothing is filtered, added up or rounded here, and the total is
// a finished text from the caller.
int PrintOhneAusmass(report::Engine& e, const std::filesystem::path& layout, const OhneAusmassListe& liste,
                     const std::string& medium, const std::filesystem::path& exportFile) {
    e.defineVariableStart();
    e.defineFieldStart();
    OhneAusmass_Define(e);
    if (int r = e.start(layout, "RUDUD"); r != 0) return r;
    if (!medium.empty())
        if (int r = e.printSetOptionString(2, medium); r != 0) return r;
    if (!exportFile.empty())
        if (int r = e.setOptionString(28, exportFile.string()); r != 0) return r;
    // Set before the first print so that the first page does not start with the samples.
    var(e, "vObjektText", liste.objekt);
    var(e, "vPrintDatum", liste.printDatum);
    var(e, "vTotal", liste.total);
    repeat(e, &report::Engine::print);
    for (const OhneAusmassZeile& z : liste.zeilen) {
        fld(e, "ftPosNr", z.posNr);
        fld(e, "ftBezeichnung", z.text);
        fld(e, "ftMeh", z.meh);
        fld(e, "ftMenge", z.menge);
        fld(e, "ftPreis", z.preis);
        repeat(e, &report::Engine::printFields);
    }
    // Also reached with an empty list, which gives a report with header and total but no position
    // rows.
    repeat(e, &report::Engine::printFieldsEnd);
    return e.printEnd();
}

}  // namespace ausmass
