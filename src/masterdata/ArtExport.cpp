/*
 * Builds a workbook in memory from a catalogue's article table and writes it to a file.
 * Spaltenfolge fixes the column order for the headings and the cells alike, and IstZahlSpalte
 * decides by column name whether a cell becomes a number or a text. Mappe does the reading and
 * Exportieren adds the writing; both report a failure through fehler.
 */
#include "masterdata/ArtExport.h"

#include "datastore/TpFrmSQLite.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxStrings.h"
#include "masterdata/Artikel.h"
#include "platform/db/Connection.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/XlsWriter.h"

#include <algorithm>

namespace artexport {

// Built once, at the first call: 11 leading names, 6 names for each of the 10 price columns and 6
// closing ones make 77.
const std::vector<std::string>& Spaltenfolge() {
    static const std::vector<std::string> folge = [] {
        std::vector<std::string> f{"ARTNR1", "SUCHTXT", "ARTNR2", "ARTTXT", "TYP", "VERBAND",
                                   "WAEHRUNG", "KARTBEL", "KARTENT", "KSTEBEL", "KSTEENT"};
        for (int n = 1; n <= 10; ++n)
            for (const char* c : {"ORI", "STXT", "MEH", "VK", "VKB", "MWST"}) {
                const std::string s = c;
                // The second price carries its number in the middle: for n = 3 the stem VKB gives
                // VK3B, while MEH gives MEH3.
                f.push_back(s == "VKB" ? "VK" + std::to_string(n) + "B" : s + std::to_string(n));
            }
        for (const char* c : {"EAN", "EAN_TXT", "EAN_GRKL", "LIEFADR", "PROD_LINK", "EU_LINK"}) f.push_back(c);
        return f;
    }();
    return folge;
}

bool IstZahlSpalte(const std::string& s) {
    // rfind with position 0 tests the beginning of the name, so VK covers both VK3 and VK3B.
    // VERBAND and TYP are matched whole.
    return s == "VERBAND" || s == "TYP" || s.rfind("MWST", 0) == 0 || s.rfind("VK", 0) == 0 || s.rfind("ORI", 0) == 0;
}

std::optional<excel::Workbook> Mappe(const std::string& katalog, bool nurEigene, std::string& fehler) {
    artikel::ArtikelKatalog k(katalog);
    db::Connection c;
    c.setBusyTimeout(TpSQLitefrm::connection().busyTimeout());
    if (k.Pfad().empty() || !c.open(k.Pfad(), db::OpenMode::CreateIfMissing)) {
        fehler = k.Pfad().empty() ? katalog : c.lastError();
        return std::nullopt;
    }
    if (!c.exec(TpFrmSQLite::CreateArticleTable())) {
        fehler = c.lastError();
        return std::nullopt;
    }
    db::DataSet d = c.select("SELECT * FROM ART_JoxRudud ORDER BY ARTNR1 ASC");
    if (!d.ok()) {
        fehler = d.error();
        return std::nullopt;
    }
    const std::vector<std::string>& folge = Spaltenfolge();
    std::vector<int> index;
    // A table without one of the columns gives -1 here; its cells then become 0 or an empty text
    // instead of failing the export.
    for (const std::string& s : folge) index.push_back(d.findField(s));
    excel::Workbook b;
    b.sheets.emplace_back();
    excel::Sheet& sh = b.sheets.back();
    for (std::size_t i = 0; i < folge.size(); ++i) sh.set(0, i, excel::Cell::ofText(folge[i]));
    std::size_t zeile = 1;
    const int artnr = d.findField("ARTNR1");
    for (const auto& row : d.rows()) {
        if (artnr < 0 || row[artnr].toString().empty()) continue;
        if (nurEigene) {
            bool anders = false;
            // One differing pair is enough and ends the loop. A missing price column counts as 0,
            // and the comparison is exact, without a tolerance.
            for (int n = 1; n <= 10 && !anders; ++n) {
                const int a = d.findField("VK" + std::to_string(n)), bb = d.findField("VK" + std::to_string(n) + "B");
                anders = (a < 0 ? 0.0 : row[a].toFloat()) != (bb < 0 ? 0.0 : row[bb].toFloat());
            }
            if (!anders) continue;
        }
        for (std::size_t i = 0; i < folge.size(); ++i) {
            if (IstZahlSpalte(folge[i])) {
                // The stored number itself: a text there reads as the regional number it shows.
                const db::Value* v = index[i] < 0 ? nullptr : &row[index[i]];
                const double z = !v || v->isNull() ? 0.0
                                 : v->type() == db::Value::Type::Text ? JoxStrings::ToNumber(v->toString(), false)
                                                   : v->toFloat();
                sh.set(zeile, i, excel::Cell::ofNumber(z));
            } else {
                sh.set(zeile, i, excel::Cell::ofText(index[i] < 0 ? std::string() : row[index[i]].toString()));
            }
        }
        // Advances only for a written article, so skipped rows leave no gaps in the sheet.
        ++zeile;
    }
    return b;
}

bool Exportieren(const std::string& katalog, bool nurEigene, const std::string& ziel, std::string& fehler) {
    auto b = Mappe(katalog, nurEigene, fehler);
    // Nothing is written when the workbook could not be built; fehler then holds the reason from
    // Mappe.
    return b && excel::writeWorkbook(ziel, *b, fehler);
}

}  // namespace artexport
