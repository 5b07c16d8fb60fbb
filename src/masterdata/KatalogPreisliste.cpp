/*
 * Reads an outside price list into headings and equally wide rows, and merges such a list into the
 * article table of a catalogue. LeseDatei tells workbooks from text by their leading bytes and
 * hands text to LeseCsv; both ways end in Uebernehmen, which gives the rows the shape that
 * Importieren relies on when it indexes cells. Importieren takes a map from article fields to
 * headings, converts all lines before it writes, and works on a temporary copy that replaces the
 * catalogue file as the last step. Failures come back as a ListenFehler: a message key and, where
 * a cell or line is to blame, its position counted from 1.
 */
#include "masterdata/KatalogPreisliste.h"

#include "datastore/TableKinds.h"
#include "datastore/TpFrmSQLite.h"
#include "foundation/JoxLogfile.h"
#include "platform/db/Connection.h"
#include "platform/excel/Workbook.h"
#include "platform/ini/Cp1252.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <system_error>

namespace katalog {

namespace {

// 256 MiB; LeseDatei tests it before reading, since the whole file is held in memory.
constexpr std::size_t kMaxBytes = 256u << 20;   // a price list larger than this is no price list
constexpr std::size_t kMaxColumns = 1024;

// Decides between UTF-8 and Windows-1252 by the form of the bytes. The leading byte gives the
// length of a sequence, and each following byte must begin with the bits 10. An "ü" stored as C3
// BC passes as two bytes; stored as the single byte FC it fits no length, n is 0, and the text is
// converted from Windows-1252.
bool GueltigesUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

std::string Trim(std::string s) {
    const auto blank = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(static_cast<unsigned char>(s.back()))) s.pop_back();
    std::size_t i = 0;
    while (i < s.size() && blank(static_cast<unsigned char>(s[i]))) ++i;
    return s.substr(i);
}

ListenFehler Fehler(const char* key, std::size_t zeile = 0, std::size_t spalte = 0, std::string text = {}) {
    return {key, zeile, spalte, std::move(text)};
}

// The separator the heading line uses most, outside quotes; 0 when it uses none.
char Trennzeichen(std::string_view s) {
    std::size_t semi = 0, comma = 0, tab = 0;
    // A doubled quote flips this twice and so changes nothing. In Nr;"Text, lang";Preis the comma
    // is not counted, which leaves two semicolons against none.
    bool quoted = false;
    for (char c : s) {
        if (c == '"') quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r')) break;
        else if (!quoted && c == ';') ++semi;
        else if (!quoted && c == ',') ++comma;
        else if (!quoted && c == '\t') ++tab;
    }
    if (semi == 0 && comma == 0 && tab == 0) return 0;
    // On a tie the semicolon wins over both others, and the comma over the tab.
    if (semi >= comma && semi >= tab) return ';';
    return tab > comma ? '\t' : ',';
}

// True for a row without cells too; a cell holding only blanks does not count as empty here.
bool AlleLeer(const std::vector<std::string>& row) {
    return std::all_of(row.begin(), row.end(), [](const std::string& c) { return c.empty(); });
}

// Heading and data lines from rows of texts; fehler for a list without headings or a line wider
// than the headings.
bool Uebernehmen(std::vector<std::vector<std::string>>&& rows, std::vector<std::size_t>&& lines, Preisliste& out,
                 ListenFehler& fehler) {
    // Empty rows above the headings are skipped, so the first row with content becomes the heading
    // line.
    std::size_t first = 0;
    while (first < rows.size() && AlleLeer(rows[first])) ++first;
    if (first == rows.size()) {
        fehler = Fehler("T_KAT06");
        return false;
    }
    Preisliste p;
    // Headings are trimmed, data cells stay as they were read; Importieren compares headings
    // exactly, so the mapping must use the trimmed form.
    for (auto& h : rows[first]) p.kopf.push_back(Trim(h));
    while (!p.kopf.empty() && p.kopf.back().empty()) p.kopf.pop_back();
    for (std::size_t r = first + 1; r < rows.size(); ++r) {
        auto& row = rows[r];
        if (AlleLeer(row)) continue;
        while (row.size() > p.kopf.size() && row.back().empty()) row.pop_back();
        // Only cells with content beyond the last heading are an error. With 5 headings, a row of
        // 7 cells whose last two are empty is cut to 5; if the seventh holds text, the line is
        // refused with its width and the number of headings.
        if (row.size() > p.kopf.size()) {
            fehler = Fehler("T_KAT07", lines[r], row.size(), std::to_string(p.kopf.size()));
            return false;
        }
        // Short rows are filled with empty cells. From here on each row has exactly as many cells
        // as there are headings, and zeilen and dateizeile keep the same index.
        row.resize(p.kopf.size());
        p.zeilen.push_back(std::move(row));
        p.dateizeile.push_back(lines[r]);
    }
    out = std::move(p);
    return true;
}

// The 43 article columns that get 0 and not an empty text when an import adds an article without a
// value for them.
const std::vector<std::string>& Zahlenspalten() {
    static const std::vector<std::string> c = [] {
        std::vector<std::string> v{"VERBAND", "TYP", "EAN_GRKL"};
        for (int i = 1; i <= 10; ++i)
            for (const char* s : {"MWST", "VK", "ORI"}) v.push_back(s + std::to_string(i));
        for (int i = 1; i <= 10; ++i) v.push_back("VK" + std::to_string(i) + "B");
        return v;
    }();
    return c;
}

}  // namespace

bool LeseCsv(std::string_view bytes, Preisliste& out, ListenFehler& fehler) {
    out = {};
    if (bytes.size() > kMaxBytes) {
        fehler = Fehler("T_KAT04");
        return false;
    }
    // The byte order mark would otherwise become part of the first heading, and no mapping would
    // find it.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    std::string text = GueltigesUtf8(bytes) ? std::string(bytes) : cp1252::toUtf8(bytes);
    if (Trim(text).empty()) {
        fehler = Fehler("T_KAT06");
        return false;
    }
    const char sep = Trennzeichen(text);
    if (sep == 0) {
        fehler = Fehler("T_KAT05", 1);
        return false;
    }
    std::vector<std::vector<std::string>> rows;
    std::vector<std::size_t> lines;
    std::vector<std::string> row;
    std::string field;
    // line counts physical lines, rowLine is the line on which the current row began. They differ
    // once a quoted field contains line breaks, and messages about a row name its beginning.
    std::size_t line = 1, rowLine = 1;
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto endField = [&] {
        row.push_back(std::move(field));
        field.clear();
        return row.size() <= kMaxColumns;
    };
    // Moving leaves row in an unspecified state, hence the clear before it is filled again.
    auto endRow = [&] {
        rows.push_back(std::move(row));
        lines.push_back(rowLine);
        row.clear();
    };
    while (i < n) {
        // A quote opens a quoted field only at the start of a field; in 3/4" Rohr it is an
        // ordinary character.
        if (field.empty() && text[i] == '"') {
            // A quoted field: up to the closing quote, "" is one quote.
            const std::size_t startLine = line;
            ++i;
            for (;;) {
                if (i >= n) {
                    fehler = Fehler("T_KAT03", startLine, row.size() + 1);
                    return false;
                }
                const char c = text[i++];
                if (c == '"') {
                    if (i < n && text[i] == '"') {
                        field += '"';
                        ++i;
                        continue;
                    }
                    break;
                }
                // CR LF inside quotes counts as one line: the CR is passed over when an LF
                // follows, and the LF counts. Both characters stay in the field.
                if (c == '\n') ++line;
                else if (c == '\r' && !(i < n && text[i] == '\n')) ++line;
                field += c;
            }
            // After the closing quote only a separator, a line end or the end of the text may
            // follow; "ab"c is refused.
            if (i < n && text[i] != sep && text[i] != '\n' && text[i] != '\r') {
                fehler = Fehler("T_KAT03", line, row.size() + 1);
                return false;
            }
            if (i >= n) break;
            // The separator or line end is still unread, and the code below closes the field as it
            // does for an unquoted one.
            continue;
        }
        const char c = text[i++];
        if (c == sep) {
            if (!endField()) {
                fehler = Fehler("T_KAT07", line, row.size(), std::to_string(kMaxColumns));
                return false;
            }
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && i < n && text[i] == '\n') ++i;
            endField();
            endRow();
            rowLine = ++line;
        } else {
            field += c;
        }
    }
    // The last line may lack a line end. After a final line end both are empty, so no extra row
    // appears.
    if (!field.empty() || !row.empty()) {
        endField();
        endRow();
    }
    return Uebernehmen(std::move(rows), std::move(lines), out, fehler);
}

bool LeseDatei(const std::filesystem::path& file, Preisliste& out, ListenFehler& fehler) {
    out = {};
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    // ec is tested first because the second call overwrites it.
    if (ec || !std::filesystem::is_regular_file(file, ec)) {
        fehler = Fehler("T_KAT08", 0, 0, file.string());
        return false;
    }
    if (size > kMaxBytes) {
        fehler = Fehler("T_KAT04");
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) {
        fehler = Fehler("T_KAT08", 0, 0, file.string());
        return false;
    }
    // The content decides, not the extension: a workbook saved as .csv is still read as a
    // workbook.
    const bool zip = bytes.rfind("PK\x03\x04", 0) == 0;
    const bool ole = bytes.rfind("\xD0\xCF\x11\xE0", 0) == 0;
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (zip || ole) {
        excel::Workbook wb;
        std::string error;
        excel::ReadFailure failure = excel::ReadFailure::None;
        const bool ok = zip ? excel::readXlsxData(bytes, wb, error) : excel::readXlsData(bytes, wb, error, failure);
        if (!ok || wb.sheets.empty()) {
            // readXlsxData reports no kind of failure, and a workbook without sheets leaves it at
            // None as well, so both cases count as broken.
            if (failure == excel::ReadFailure::None) failure = excel::ReadFailure::Broken;
            fehler = Fehler(excel::textKey(failure), 0, 0, error);
            return false;
        }
        // The sheet last active is read; an index outside the workbook falls back to the first
        // sheet.
        const excel::Sheet& sheet = wb.sheets[wb.activeSheet < wb.sheets.size() ? wb.activeSheet : 0];
        std::vector<std::vector<std::string>> rows;
        std::vector<std::size_t> lines;
        const std::size_t cols = std::min(sheet.columnCount(), kMaxColumns);
        for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
            std::vector<std::string> row;
            for (std::size_t c = 0; c < cols; ++c) row.push_back(sheet.text(r, c));
            rows.push_back(std::move(row));
            lines.push_back(r + 1);
        }
        return Uebernehmen(std::move(rows), std::move(lines), out, fehler);
    }
    // Reached only without a workbook signature: a text file with an Excel extension is refused
    // and not tried as CSV.
    if (ext == ".xls" || ext == ".xlsx" || ext == ".xlsm") {
        fehler = Fehler(excel::textKey(excel::ReadFailure::NotWorkbook), 0, 0, file.string());
        return false;
    }
    return LeseCsv(bytes, out, fehler);
}

// The order matters: Importieren collects its columns in this order and takes the first one as the
// article number, so ARTNR1 must stay in front. With the ten groups of STXT, MEH and VK there are
// 34 fields.
const std::vector<std::string>& ImportFelder() {
    static const std::vector<std::string> f = [] {
        std::vector<std::string> v{"ARTNR1", "SUCHTXT", "ARTTXT", "TYP"};
        for (int k = 1; k <= 10; ++k)
            for (const char* s : {"STXT", "MEH", "VK"}) v.push_back(s + std::to_string(k));
        return v;
    }();
    return f;
}

// VK1 to VK10 are prices here; VK1B and the like are excluded by their last letter.
bool IstPreisfeld(const std::string& field) {
    return field.size() >= 3 && field.rfind("VK", 0) == 0 && field.back() != 'B';
}

// Reads "CHF 1'234.50" as 1234.5 and "1.234,50" as 1234.5. An empty cell, or one with only a
// currency mark, is a valid 0. value may be used only after true, since "12abc" returns false with
// 12 already stored.
bool PreisLesen(std::string_view text, double& value) {
    std::string s;
    std::string t(text);
    // "SFr." has to come before "Fr.", or the shorter mark would leave an "S" behind that makes
    // the number unreadable.
    for (const char* mark : {"SFr.", "Fr.", "CHF", "\xE2\x82\xAC", "EUR"}) {
        for (std::size_t p; (p = t.find(mark)) != std::string::npos;) t.erase(p, std::char_traits<char>::length(mark));
    }
    // Blanks, apostrophes (also the typographic one) and no-break spaces group thousands.
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == ' ' || c == '\'' || c == '\t') continue;
        // These characters take three bytes in UTF-8, the no-break space below two; the loop's own
        // ++i passes the last of them.
        if (t.compare(i, 3, "\xE2\x80\x99") == 0 || t.compare(i, 3, "\xE2\x80\xAF") == 0) { i += 2; continue; }
        if (t.compare(i, 2, "\xC2\xA0") == 0) { ++i; continue; }
        s += c;
    }
    value = 0;
    if (s.empty()) return true;
    // Of "." and "," the last one is the decimal sign, the other groups thousands.
    const std::size_t dot = s.rfind('.'), comma = s.rfind(',');
    // With both signs present the earlier kind is removed. A comma standing alone is the decimal
    // sign, so "12,5" is 12.5.
    if (dot != std::string::npos && comma != std::string::npos) {
        const char group = dot > comma ? ',' : '.';
        s.erase(std::remove(s.begin(), s.end(), group), s.end());
    }
    std::replace(s.begin(), s.end(), ',', '.');
    // Several signs of one kind, as in "1.234.567", are refused and not guessed at.
    if (std::count(s.begin(), s.end(), '.') > 1) return false;
    const char* b = s.data();
    // from_chars accepts a leading minus but no plus.
    if (*b == '+') ++b;
    const auto [p, ec] = std::from_chars(b, s.data() + s.size(), value);
    return ec == std::errc() && p == s.data() + s.size();
}

ImportErgebnis Importieren(const std::string& katalogNr, const Preisliste& liste,
                           const std::map<std::string, std::string>& zuordnung,
                           const std::function<bool(std::size_t, std::size_t)>& fortschritt) {
    ImportErgebnis r;
    auto heading = [&](const std::string& f) {
        const auto it = zuordnung.find(f);
        return it == zuordnung.end() ? std::string() : it->second;
    };
    static const std::pair<const char*, const char*> kPflicht[] = {
        {"ARTNR1", "T_3117"}, {"SUCHTXT", "T_3118"}, {"ARTTXT", "T_3119"}};
    // Article number, search text and article text must be mapped; each has its own message.
    for (const auto& [f, key] : kPflicht)
        if (heading(f).empty()) {
            r.fehler = Fehler(key);
            return r;
        }
    // Field -> column of the list.
    std::vector<std::pair<std::string, std::size_t>> spalten;
    for (const std::string& f : ImportFelder()) {
        const std::string h = heading(f);
        if (h.empty()) continue;
        // If a heading occurs twice, the leftmost column is used.
        const auto it = std::find(liste.kopf.begin(), liste.kopf.end(), h);
        if (it == liste.kopf.end()) {
            r.fehler = Fehler("T_KAT09", 0, 0, h);
            return r;
        }
        spalten.emplace_back(f, static_cast<std::size_t>(it - liste.kopf.begin()));
    }
    // The number is mandatory and leads ImportFelder, so the first entry is always its column.
    const std::size_t cArt = spalten.front().second;

    // Every line is checked before anything is written.
    std::vector<std::vector<db::Value>> werte;
    werte.reserve(liste.zeilen.size());
    for (std::size_t z = 0; z < liste.zeilen.size(); ++z) {
        const auto& row = liste.zeilen[z];
        // Lines without an article number are counted as skipped, and their other cells are not
        // checked.
        if (Trim(row[cArt]).empty()) {
            ++r.uebersprungen;
            continue;
        }
        std::vector<db::Value> v;
        for (const auto& [f, c] : spalten) {
            const std::string& cell = row[c];
            if (IstPreisfeld(f) || f == "TYP") {
                double d = 0;
                // TYP must be a whole number from 0 to 9: "3" and "3.0" pass, "2.5" and "12" do
                // not, and an empty cell gives 0.
                const bool ok = PreisLesen(cell, d) && (f != "TYP" || (d >= 0 && d <= 9 && d == static_cast<int>(d)));
                if (!ok) {
                    r.fehler = Fehler(f == "TYP" ? "T_KAT11" : "T_KAT10", liste.dateizeile[z], c + 1, cell);
                    return r;
                }
                if (f == "TYP") v.emplace_back(static_cast<int>(d));
                else v.emplace_back(d);
            } else {
                v.emplace_back(f == "ARTNR1" ? Trim(cell) : cell);
            }
        }
        werte.push_back(std::move(v));
    }

    const std::filesystem::path file = HostPfad(katalogNr);
    if (file.empty()) {
        r.fehler = Fehler("T_224", 0, 0, katalogNr);
        return r;
    }
    // The import goes into a copy; the catalogue is replaced only by a complete copy.
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path temp = TempBeside(file, "import");
    // Common way out once temp has been named: removes the copy, logs, and sets the count to 0,
    // because the catalogue itself was not changed.
    auto scheitern = [&](const char* key, const std::string& detail) {
        std::filesystem::remove(temp, ec);
        JoxLogfile::WriteLog("Katalog Import", key, detail);
        r.fehler = Fehler(key, 0, 0, detail);
        r.importiert = 0;
        return r;
    };
    if (std::filesystem::exists(file, ec)) {
        std::filesystem::copy_file(file, temp, std::filesystem::copy_options::overwrite_existing, ec);
        if (ec) return scheitern("T_KAT01", ec.message());
    }
    {
        db::Connection c;
        if (!c.open(temp, db::OpenMode::CreateIfMissing) || !c.exec(TpFrmSQLite::CreateArticleTable()))
            return scheitern("T_224", c.lastError());
        // New articles get every column, numbers 0; existing ones only the mapped columns.
        std::string cols, vals, set;
        int n = 0;
        std::map<std::string, int> param;
        // Parameter numbers follow the order of spalten, the same order in which each entry of
        // werte was filled; the binding loop below depends on it.
        for (const auto& [f, col] : spalten) param[f] = ++n;
        // With ARTNR1, SUCHTXT, ARTTXT and VK1 mapped, these become ?1 to ?4, MWST1 gets 0 and
        // STXT1 an empty text. The update part lists only SUCHTXT, ARTTXT and VK1, so an existing
        // article keeps its other columns.
        for (const std::string& col : tablekinds::columnNames(80)) {
            cols += (cols.empty() ? "" : ",") + col;
            const auto it = param.find(col);
            const bool zahl = std::find(Zahlenspalten().begin(), Zahlenspalten().end(), col) != Zahlenspalten().end();
            vals += std::string(vals.empty() ? "" : ",") +
                    (it != param.end() ? "?" + std::to_string(it->second) : zahl ? "0" : "''");
            if (it != param.end() && col != "ARTNR1")
                set += (set.empty() ? "" : ",") + col + "=excluded." + col;
        }
        // "excluded" is SQLite's name for the row that could not be inserted. If a number appears
        // twice in the list, the later line overwrites the mapped columns of the earlier one, and
        // both are counted as imported.
        std::string sql = "INSERT INTO ART_JoxRudud (" + cols + ") VALUES (" + vals + ") ON CONFLICT(ARTNR1) DO ";
        sql += set.empty() ? "NOTHING" : "UPDATE SET " + set;
        db::Transaction t(c);
        if (!t.ok()) return scheitern("T_KAT01", c.lastError());
        db::Query q(c, sql);
        for (std::size_t i = 0; i < werte.size(); ++i) {
            // Asked before each line with the lines done and the total; false cancels. A cancelled
            // import leaves the catalogue unchanged and sets abgebrochen, not fehler.
            if (fortschritt && !fortschritt(i, werte.size())) {
                r.abgebrochen = true;
                q.close();
                t.rollback();
                c.close();
                std::filesystem::remove(temp, ec);
                r.importiert = 0;
                return r;
            }
            for (std::size_t k = 0; k < werte[i].size(); ++k) q.setParam(static_cast<int>(k + 1), werte[i][k]);
            if (!q.exec()) return scheitern("T_KAT01", q.lastError());
            ++r.importiert;
        }
        // The query is closed first, so none of its statements is still open when the transaction
        // ends.
        q.close();
        if (!t.commit()) return scheitern("T_KAT01", c.lastError());
    }
    std::string error;
    if (!Ersetzen(temp, file, error)) return scheitern("T_KAT01", error);
    return r;
}

}  // namespace katalog
