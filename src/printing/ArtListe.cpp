/*
 * Prints the articles of one catalogue and borrows the page and header definitions of the address
 * list, setting again what differs. The design declares the samples, then listen::lauf gets
 * callbacks for the real values and for the table. The table print opens its own connection to the
 * catalogue file, selects all rows or a range in the sort order, and writes a head, a body and a
 * closing line per article, with the article text cut to the wanted number of lines.
 */
#include "printing/ArtListe.h"

#include "conditions/ConditionTables.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "masterdata/Artikel.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "platform/os/Paths.h"
#include "platform/report/core/Engine.h"
#include "platform/report/core/Types.h"
#include "printing/ListenFelder.h"
#include "printing/ListenTabelle.h"
#include "platform/richtext/PlainText.h"
#include "printing/AdrListe.h"

#include <vector>

namespace {
using report::ValueType;
using listen::fld;
using listen::fldBool;
using listen::fldNum;
using listen::lines;
using listen::printLine;
using listen::varNum;

int liste(const char* key) { return JoxAppData().ReadInteger("Liste", key, 0); }
std::string T(const char* key) { return IniTexte::Text(key); }

}  // namespace

void ArtikelListe_DefinePage(report::Engine& ll) {
    AdressListe_DefinePage(ll);
    varNum(ll, "iSeiRaUntS1", liste("SeiRaUn1"));
}

void ArtikelListe_FillPage(report::Engine& ll) {
    varNum(ll, "iSeiBreite", 210);
    varNum(ll, "iSeiHoehe", 297);
    varNum(ll, "iSeiRaLi", liste("SeiRaLi1"));
    varNum(ll, "iSeiRaRe", liste("SeiRaRe1"));
    varNum(ll, "iSeiRaObS1", liste("SeiRaOb1"));
    varNum(ll, "iSeiRaUnS1", liste("SeiRaUn1"));
    varNum(ll, "iAbstTabObS1", 18);
    ll.defineVariable("bLinieKopfS1", "true", ValueType::Bool);
    varNum(ll, "iSeiRaObFS", liste("SeiRaObFS"));
    varNum(ll, "iSeiRaUnFS", liste("SeiRaUnFS"));
    varNum(ll, "iAbstTabObFS", 18);
    ll.defineVariable("bLinieKopfFS", "true", ValueType::Bool);
}

void ArtikelListe_DefineHeader(report::Engine& ll) { AdressListe_DefineHeader(ll); }

// The address list's header sets its own list title, so the article title has to be defined after
// that call; in the reverse order the list would be headed as an address list.
void ArtikelListe_FillHeader(report::Engine& ll, int sortierung) {
    AdressListe_FillHeader(ll, sortierung);
    ll.defineVariable("vListenTitel", T("T_520") + " " + T(sortierung == 1 ? "T_503" : "T_504"), ValueType::Text);
}

void ArtikelListe_DefineColumns(report::Engine& ll) {
    listen::tabellenRand(ll, true);
    fldBool(ll, "bFett", false);
    listen::spaltenTitel(ll);
    fld(ll, "vInhalt_1", "Inhalt rot");
    fld(ll, "vInhalt_2", "Inhalt gr\xc3\xbcn");
    fld(ll, "vInhalt_3", "Inhalt schwarz", ValueType::Rtf);
    fld(ll, "vInhalt_4", "Inhalt blau");
    fld(ll, "vInhalt_5", "Inhalt gelb");
    fld(ll, "vInhalt_6", "Inhalt rot", ValueType::Rtf);
    fld(ll, "vInhalt_7", "Inhalt 7");
    fld(ll, "vInhalt_8", "Inhalt schwarz");
    fld(ll, "vInhalt_9", "Inhalt blau");
    fld(ll, "vInhalt_10", "Inhalt gelb");
    fldNum(ll, "iZeilenTyp", 2);
    fldNum(ll, "iTrxArt", 1);
    fldBool(ll, "bSeitenwechsel", false);
}

void ArtikelListe_Design(report::Engine& ll) {
    ll.defineVariableStart();
    ll.defineFieldStart();
    ArtikelListe_DefinePage(ll);
    ArtikelListe_DefineHeader(ll);
    ArtikelListe_DefineColumns(ll);
    ll.setPrinterDefaultsDir(os::toHostPath(JoxPfade().ListsPath()));
    ll.setOption(18, 1);
    ll.setOption(171, 1);
}

// Gives false when the catalogue has no path, its file does not open or the count fails, in each
// case before a table line is printed. The connection is declared ahead of both datasets, so it is
// destroyed after them.
bool ArtikelListe_Print(report::Engine& ll, const std::string& katalog, int sort, const ArtListeBereich& bereich) {
    listen::tabellenRand(ll, false);
    const std::string pfad = artikel::ArtikelKatalog(katalog).Pfad();
    db::Connection c;
    if (pfad.empty() || !c.open(os::toHostPath(pfad), db::OpenMode::Existing)) return false;
    // Counts the whole table, also when a range is printed; the result is used for the progress
    // display.
    db::DataSet all = c.select("SELECT COUNT(*) FROM ART_JoxRudud");
    if (!all.ok()) return false;
    all.first();
    const double total = static_cast<double>(all.field(0).asInteger());

    // A column name cannot be bound as a parameter, so the key is picked from two literals. The
    // bounds come from the dialog and go in as :VON and :BIS.
    const std::string key = sort == 1 ? "ARTNR1" : "SUCHTXT";
    std::string sql = "SELECT * FROM ART_JoxRudud";
    db::Params p;
    // With sort 1 and both bounds this gives "ARTNR1 >= :VON AND ARTNR1 <= :BIS". With the upper
    // bound alone the AND drops out, and with both empty there is no WHERE, so a range without
    // bounds prints the same rows as all.
    if (!bereich.alle) {
        std::string where;
        if (!bereich.von.empty()) {
            where = key + " >= :VON";
            p.set("VON", db::Value(bereich.von));
        }
        if (!bereich.bis.empty()) {
            where += (where.empty() ? "" : " AND ") + key + " <= :BIS";
            p.set("BIS", db::Value(bereich.bis));
        }
        if (!where.empty()) sql += " WHERE " + where;
    }
    sql += " ORDER BY " + key + " ASC";
    db::DataSet d = c.select(sql, p);
    const std::string fett = T("T_1301");
    int m = 0;
    for (d.first(); !d.eof(); d.next(), ++m) {
        auto col = [&d](const std::string& n) { return d.fieldByName(n).asString(); };
        listen::fortschritt(ll, m, total);
        listen::kopfZeile(ll, sort, col("ARTNR1"), col("SUCHTXT"),
                          [&] { fldBool(ll, "bFett", col("MEH1").find(fett) != std::string::npos); });

        // The three lists grow together, one entry per used slot, so that text, unit and price
        // stand on the same line. A slot with neither text nor unit is skipped even if it has a
        // price.
        std::vector<std::string> texte, einheiten, preise;
        for (int k = 1; k <= 10; ++k) {
            const std::string n = std::to_string(k);
            const std::string text = col("STXT" + n), meh = col("MEH" + n);
            if (text.empty() && meh.empty()) continue;
            texte.push_back(text);
            einheiten.push_back(meh);
            const double vk = d.fieldByName("VK" + n).asFloat();
            // An asterisk in the unit hides the price of the first slot; in slots 2 to 10 the
            // price is still shown. The empty text is pushed all the same, or the later prices
            // would move up one line.
            preise.push_back(k == 1 && meh.find('*') != std::string::npos ? ""
                                                                           : conditiontables::FormatNumber("##,###,##0.00", vk));
        }
        // The text is turned into plain text before it is cut, because line breaks inside the RTF
        // source are not the lines a reader sees.
        fld(ll, "vInhalt_3", ArtListe_Textzeilen(richtext::rtfToPlainText(col("ARTTXT")), bereich.textzeilen), ValueType::Rtf);
        fld(ll, "vInhalt_4", lines(texte));
        fld(ll, "vInhalt_5", lines(einheiten));
        fld(ll, "vInhalt_6", lines(preise));
        fld(ll, "vInhalt_7", "");
        fldNum(ll, "iZeilenTyp", 3);
        printLine(ll);
        fld(ll, "vInhalt_8", "qq");
        fldNum(ll, "iZeilenTyp", 4);
        printLine(ll);
    }
    return true;
}

// ArtikelListe_Print does not read this; its limit is bereich.textzeilen, which the caller has to
// fill.
int ArtDruckTextzeilen = 0;

// Searches for the break that ends the last wanted line and cuts there. For "a\nb\nc" and 2 lines
// the breaks are found at 1 and 3, and the first three characters, "a\nb", remain. A text with
// fewer breaks than that comes back whole.
std::string ArtListe_Textzeilen(const std::string& text, int zeilen) {
    if (zeilen <= 0) return text;
    std::size_t at = 0;
    for (int n = 0; n < zeilen; ++n) {
        at = text.find('\n', at);
        if (at == std::string::npos) return text;
        // Steps past a break to find the next one, but not past the last, so that the cut leaves
        // that break out.
        if (n + 1 < zeilen) ++at;
    }
    std::string out = text.substr(0, at);
    // With CRLF line ends the cut falls between the two characters, and the carriage return left
    // over is removed here.
    if (!out.empty() && out.back() == '\r') out.pop_back();
    return out;
}

std::filesystem::path ArtikelListe_Project() {
    return os::toHostPath(JoxStrings::NormalizePath(JoxPfade().ProgramPath() + "\\Listen\\ArtikelListe.lst"));
}

int ArtikelListe_Run(report::Engine& ll, const std::filesystem::path& project, const std::string& katalog, int sortierung,
                     const ArtListeBereich& bereich, const std::string& medium, const std::filesystem::path& datei) {
    ArtikelListe_Design(ll);
    return listen::lauf(
        ll, project, medium, datei,
        [&] {
            ArtikelListe_FillPage(ll);
            ArtikelListe_FillHeader(ll, sortierung);
        },
        [&] { ArtikelListe_Print(ll, katalog, sortierung, bereich); });
}
