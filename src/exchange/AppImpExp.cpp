/*
 * Builds the export of a price catalogue as one string in memory and writes it to the target in a
 * single step at the end, so a failure while reading leaves the target untouched. The line
 * builders work in UTF-8 and return lines without an end; ExportCatalogue converts each line to
 * Windows-1252 and adds CR LF. LineKind decides how an article line is filled, and joined turns
 * the fields into semicolon separated text.
 */
#include "exchange/AppImpExp.h"

#include <cmath>
#include <cstdio>

#include "datastore/TpFrmSQLite.h"
#include "platform/db/Connection.h"
#include "platform/os/AtomicFile.h"
#include "platform/os/NumberText.h"
#include "platform/richtext/PlainText.h"
#include "platform/richtext/Utf8.h"

namespace appexport {

namespace {

// Control characters count as blanks too. The cast matters: where char is signed, UTF-8 bytes from
// 0x80 up would compare as negative and be trimmed away.
std::string trimmed(const std::string& s) {
    std::size_t a = 0, b = s.size();
    while (a < b && static_cast<unsigned char>(s[a]) <= ' ') ++a;
    while (b > a && static_cast<unsigned char>(s[b - 1]) <= ' ') --b;
    return s.substr(a, b - a);
}

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so a two-byte umlaut counts
// once.
std::size_t chars(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

std::string firstChars(const std::string& s, std::size_t n) {
    std::size_t i = 0, seen = 0;
    for (; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            // Stops at the first byte of character n + 1, so the last character kept still has all
            // its bytes.
            if (seen == n) break;
            ++seen;
        }
    }
    return s.substr(0, i);
}

std::string toAnsi(const std::string& s) {
    std::string out;
    std::size_t pos = 0;
    while (pos < s.size()) {
        // nextCodePoint moves pos forward, which is what ends the loop. A character without a
        // Windows-1252 code comes back negative and is written as "?".
        const int b = richtext::detail::toCp1252(richtext::detail::nextCodePoint(s, pos));
        out += b >= 0 ? char(b) : '?';
    }
    return out;
}

// Fields end with TAB first; every TAB of the line, one inside a value too, becomes ";".
std::string joined(const std::vector<std::string>& fields) {
    std::string line;
    for (const auto& f : fields) line += f + '\t';
    for (char& c : line)
        if (c == '\t') c = ';';
    return line;
}

}  // namespace

// The order of the tests decides: "**" has to come before "*", which would match it as well, and a
// short number outranks a single star. Number "12.3" loses its dot, has 3 characters and gives "U"
// even when the unit is "*".
std::string LineKind(const std::string& meh1, const std::string& nr) {
    if (meh1.find("**") != std::string::npos) return "U";
    std::string n = trimmed(nr);
    std::erase(n, '.');
    if (chars(n) == 3 || chars(n) == 4) return "U";
    if (meh1.find('*') != std::string::npos) return "H";
    return "P";
}

std::string ArticleText(const std::string& rtf) {
    // The cut comes before the clean-up, so the result can be shorter than 40 characters, and a
    // paragraph break uses up two of them. A CR whose LF fell behind the cut is removed by
    // trimmed.
    std::string t = firstChars(richtext::rtfToPlainText(rtf, "\r\n"), 40);
    std::erase(t, '\\');
    std::string out;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') {
            out += ' ';
            ++i;
        } else {
            out += t[i];
        }
    }
    return trimmed(out);
}

// Groups the digits from the right: 1234567.5 becomes "1234567.50", a separator goes in where 6
// and 3 digits remain, and the result is "1'234'567.50". A value that is not finite gives an empty
// field.
std::string PriceField(const db::Value& v) {
    if (v.isNull() || (v.type() == db::Value::Type::Text && v.toString().empty())) return {};
    const double value = v.toFloat();
    if (!std::isfinite(value)) return {};
    std::string s = os::numberText(std::fabs(value), 'f', 2);
    const std::size_t dot = s.find('.');
    std::string whole = s.substr(0, dot), grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i && (whole.size() - i) % 3 == 0) grouped += '\'';
        grouped += whole[i];
    }
    // The rounded text decides on the sign, so -0.001 is written as "0.00" without a minus.
    const bool negative = value < 0 && s != "0.00";
    return (negative ? "-" : "") + grouped + s.substr(dot);
}

std::string HeaderLine() {
    std::vector<std::string> f = {"S", "ARTNR1", "ARTTXT"};
    // Six groups of four, SPNR1 to PREIS6, in the order in which ArticleLine fills them.
    for (int n = 1; n <= 6; ++n)
        for (const char* p : {"SPNR", "SPTXT", "MEH", "PREIS"}) f.push_back(p + std::to_string(n));
    f.push_back("Typ");
    return joined(f);
}

std::string CatalogueLine(const std::string& number, const std::string& name) {
    std::vector<std::string> f = {"K", number, name};
    // Padded with empty fields to 30, while the header and article lines have 28.
    f.resize(30);
    return joined(f);
}

bool Exported(const Article& a) {
    if (a.artnr1.empty()) return false;
    for (const auto& m : a.meh)
        if (!m.empty()) return true;
    return false;
}

// Only a "P" line carries its six price columns. Titles keep the same number of fields, with "T*"
// in the first unit field and the other column fields empty, so the cost letter stays in the last
// place.
std::string ArticleLine(const Article& a, const std::array<std::string, 10>& letters) {
    const std::string kind = LineKind(a.meh[0], a.artnr1);
    std::vector<std::string> f = {kind, a.artnr1, ArticleText(a.arttxt)};
    for (int n = 0; n < 6; ++n) {
        if (kind == "P") {
            f.push_back(std::to_string(n + 1));
            f.push_back(a.stxt[std::size_t(n)]);
            f.push_back(a.meh[std::size_t(n)]);
            f.push_back(PriceField(a.vk[std::size_t(n)]));
        } else {
            f.insert(f.end(), {"", "", n == 0 ? "T*" : "", ""});
        }
    }
    // A NULL type counts as 0 and takes the first letter; a type outside 0 to 9 leaves the field
    // empty instead of indexing past the ten letters.
    const long typ = a.typ.isNull() ? 0 : long(a.typ.toInteger());
    f.push_back(typ >= 0 && typ <= 9 ? letters[std::size_t(typ)] : std::string());
    return joined(f);
}

ExportResult ExportCatalogue(const std::filesystem::path& catalogueFile, const std::string& number,
                             const std::string& name, const std::array<std::string, 10>& letters,
                             const std::filesystem::path& target, const std::function<void(const std::string&)>& progress) {
    ExportResult res;
    std::string text = toAnsi(HeaderLine()) + "\r\n" + toAnsi(CatalogueLine(number, name)) + "\r\n";
    db::Connection c;
    // A catalogue file that did not exist is created with its article table, and the export then
    // holds just the header and catalogue lines.
    if (!c.open(catalogueFile, db::OpenMode::CreateIfMissing) || !c.exec(TpFrmSQLite::CreateArticleTable())) {
        res.error = c.lastError();
        return res;
    }
    db::DataSet ds = c.select("SELECT * from ART_JoxRudud order by ARTNR1 asc");
    if (!ds.ok()) {
        res.error = ds.error();
        return res;
    }
    auto str = [&](const char* n) { return ds.fieldByName(n).value().isNull() ? std::string() : ds.fieldByName(n).asString(); };
    for (ds.first(); !ds.eof(); ds.next()) {
        Article a;
        a.artnr1 = str("ARTNR1");
        a.arttxt = str("ARTTXT");
        for (int n = 0; n < 6; ++n) {
            const std::string s = std::to_string(n + 1);
            a.stxt[std::size_t(n)] = str(("STXT" + s).c_str());
            a.meh[std::size_t(n)] = str(("MEH" + s).c_str());
            a.vk[std::size_t(n)] = ds.fieldByName("VK" + s).value();
        }
        a.typ = ds.fieldByName("TYP").value();
        // Skipped articles are neither counted nor passed to progress.
        if (!Exported(a)) continue;
        if (progress) progress(a.artnr1);
        text += toAnsi(ArticleLine(a, letters)) + "\r\n";
        ++res.lines;
    }
    c.close();
    // On a failed write, lines still holds the count of the lines built; ok is what tells whether
    // the file was written.
    if (!os::writeFileAtomically(target, text, res.error)) return res;
    res.ok = true;
    return res;
}

// Only a backslash counts as a separator: "C:\out\app.csv" gives "C:\out\", a bare file name gives
// "".
std::string ExportFolder(const std::string& t) {
    const std::size_t p = t.rfind('\\');
    return p == std::string::npos ? std::string() : t.substr(0, p + 1);
}

}  // namespace appexport
