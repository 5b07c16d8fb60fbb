/*
 * Imports the articles of a supplier's XML text into an article database. Import scans the text
 * twice: the first pass only proves that it can be read, the second collects fields and writes a
 * row at each closing price or surcharge tag. Start tags set a state that tells where the next
 * text belongs, and some values are cut straight out of the tag. The rows share one prepared
 * statement and one transaction. An unreadable price costs one article, a database error ends the
 * import.
 */
#include "exchange/DataSelectXml.h"

#include "datastore/TpFrmSQLite.h"
#include "exchange/OutsideNumber.h"
#include "platform/db/Connection.h"
#include "platform/xml/XmlScanner.h"

#include <optional>

namespace supplierxml {

namespace {

std::string withoutQuotes(std::string s) {
    std::erase(s, '"');
    return s;
}

std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    // Moving on by the length of the new text keeps it from being searched again. An empty search
    // text would make the loop endless; the callers pass fixed ones.
    for (std::size_t p = 0; (p = s.find(from, p)) != std::string::npos; p += to.size()) s.replace(p, from.size(), to);
    return s;
}

// Counts characters, not bytes, by passing over UTF-8 continuation bytes (10xxxxxx). For "äbc" and
// n = 2 it stops at the fourth byte and returns the three bytes of "äb".
std::string firstChars(const std::string& s, std::size_t n) {
    std::size_t i = 0, seen = 0;
    for (; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && seen++ == n) break;
    return s.substr(0, i);
}

enum class State { None, Short, Long, Unit, Price, Quantity, Surcharge };

struct Collected {
    std::string nr, shortText, longText, unit, price;
    int priceLine = 0;
};

}  // namespace

// Takes what lies between the first quote and the first '>' and drops the quotes: <Artikel
// Nr="4711"> gives 4711. A tag without a quoted value gives an empty text.
std::string TagValue(const std::string& tag) {
    const std::size_t q = tag.find('"');
    const std::size_t end = tag.find('>');
    if (q == std::string::npos || end == std::string::npos || q > end) return {};
    return withoutQuotes(tag.substr(q, end - q));
}

std::string UnitValue(const std::string& tag) { return replaceAll(TagValue(tag), "Stück", "Stk"); }

std::string SurchargePrice(const std::string& tag) {
    const std::size_t p = tag.find("Preis=");
    if (p == std::string::npos) return {};
    std::size_t t = tag.find("Txt=", p);
    if (t == std::string::npos) t = tag.find('>', p);
    if (t == std::string::npos) t = tag.size();
    // The 6 is the length of "Preis=". From <AFZ_Nr Preis="12.50"> this cuts "12.50" with its
    // quotes, which are then removed.
    return withoutQuotes(tag.substr(p + 6, t - (p + 6)));
}

Result Import(const std::string& bytes, const std::filesystem::path& file, const artimport::PositionFont& font,
              const std::function<void(const std::string&)>& progress) {
    Result res;
    // The whole file is checked first, so that a broken one imports nothing.
    xml::ScanError scanError;
    std::size_t parts = 0;
    if (!xml::scan(bytes, [&](const xml::Part&) { return ++parts, true; }, scanError)) {
        res.textKey = "T_IMP01";
        res.line = scanError.line;
        res.error = (scanError.line > 0 ? "line " + std::to_string(scanError.line) + ": " : std::string()) + scanError.message;
        return res;
    }
    db::Connection c;
    // The table is created before the transaction begins, so it is not part of what a failed
    // import takes back.
    if (!c.open(file, db::OpenMode::CreateIfMissing) || !c.exec(TpFrmSQLite::CreateArticleTable())) {
        res.textKey = "T_224";
        res.error = c.lastError();
        return res;
    }
    db::Transaction tx(c);
    db::Query q(c, TpFrmSQLite::InsertSqlArticle());
    if (!tx.ok() || !q.prepare()) {
        res.textKey = "T_224";
        res.error = q.lastError();
        return res;
    }
    const auto& cols = artimport::TableColumns();
    State state = State::None;
    Collected a;
    bool failed = false;
    auto write = [&] {
        // The price in its own form, or the article is not written: the catalogue keeps what it had.
        const std::optional<double> price = a.price.empty() ? 0.0 : exchange::XmlDecimal(a.price);
        if (!price) {
            res.refused.push_back({a.priceLine, a.nr, a.price});
            a = {};
            // True lets the scan go on with the next article. The fields are reset first, so that
            // nothing of the refused one reaches it.
            return true;
        }
        // The statement is used for every row, so each column gets a default first; otherwise a
        // value of the previous article could remain. The real values must follow this loop. k
        // counts from 1, cols from 0.
        for (int k = 1; k <= artimport::kTableColumns; ++k) {
            const std::string& n = cols[std::size_t(k - 1)];
            const bool number = (k >= 15 && k <= 16) || (k >= 28 && k <= 57) || (k >= 64 && k <= 73) || k == 77;
            q.setParam(n, number ? db::Value(0) : db::Value(std::string()));
        }
        q.setParam("ARTNR1", a.nr);
        // Without a short text the first 80 characters of the long text serve for searching.
        q.setParam("SUCHTXT", a.shortText.empty() ? firstChars(a.longText, 80) : a.shortText);
        q.setParam("ARTTXT", artimport::TextToRtf(a.longText, font));
        q.setParam("VERBAND", 0);
        q.setParam("TYP", 2);
        q.setParam("WAEHRUNG", "Fr.");
        q.setParam("MEH1", a.unit);
        q.setParam("VK1", *price);
        if (!q.exec()) {
            res.error = q.lastError();
            failed = true;
            return false;
        }
        ++res.written;
        a = {};
        return true;
    };
    // The result of this scan is not needed: the same bytes passed the first one, and an insert
    // that stops it sets failed.
    xml::scan(bytes, [&](const xml::Part& p) {
        using K = xml::Part::Kind;
        if (p.kind == K::StartTag) {
            if (p.name == "Artikel") {
                a.nr = TagValue(p.text);
                if (progress) progress(a.nr);
            } else if (p.name == "Art_Txt_Kurz") state = State::Short;
            else if (p.name == "Art_Txt_Lang") state = State::Long;
            else if (p.name == "BM_Einheit_Code") state = State::Unit, a.unit = UnitValue(p.text);
            else if (p.name == "Preis_Pos") state = State::Price;
            else if (p.name == "Preis_Menge") state = State::Quantity;
            else if (p.name == "AFZ_Nr") state = State::Surcharge, a.price = SurchargePrice(p.text), a.priceLine = p.line;
        } else if (p.kind == K::EndTag) {
            if (p.name == "Preis_Pos" || p.name == "AFZ_Nr") return write();
        } else {
            // Unit, Quantity and Surcharge have no branch here, so a quantity is not mistaken for
            // a price.
            if (state == State::Short) a.shortText = p.text;
            else if (state == State::Long) a.longText = replaceAll(withoutQuotes(p.text), "&quot;", "");
            else if (state == State::Price) a.price = p.text, a.priceLine = p.line;
            // Only the first text after a known tag counts; a further one is ignored until the
            // next such tag.
            state = State::None;
        }
        return true;
    }, scanError);
    if (failed || !tx.commit()) {
        res.textKey = "T_226";
        // The message of a failed insert is already in res.error and must not be replaced; the
        // connection's own error is for a failed commit.
        if (res.error.empty()) res.error = c.lastError();
        // Rows inserted before the failure do not count as written.
        res.written = 0;
        return res;
    }
    res.ok = true;
    return res;
}

}  // namespace supplierxml
