/*
 * Recalculates the ten selling prices of the articles in a number range. Preise_aendern reads the
 * rows inside a transaction, passes each price through NeuerPreis and writes all ten back by
 * article number. A return before the commit leaves the table unchanged.
 */
#include "masterdata/ArtPreis.h"

#include "datastore/TpSQLitefrm.h"
#include "masterdata/Artikel.h"
#include "platform/db/Connection.h"

#include <cmath>
#include <cstdint>
#include <filesystem>

namespace artpreis {

double Preis_runden(double x) {
    // Works in steps of 0.05: 12.33 * 20 = 246.6, plus 0.5 is 247.1, cut to 247, which gives
    // 12.35. The cast cuts towards zero, so a negative price needs 0.5 taken away instead.
    double y = x * 20;
    y = y >= 0 ? y + 0.5 : y - 0.5;
    return static_cast<std::int32_t>(y) * 0.05;
}

double NeuerPreis(double alt, double wert, bool prozent, bool runden) {
    // Tested first, so that a fixed amount does not give a price to a column that has none.
    if (alt == 0) return 0;
    if (!prozent) return alt + wert;
    // Returns before the rounding: with 0 percent a price of 12.33 stays 12.33 and does not become
    // 12.35.
    if (wert == 0) return alt;
    const double d = alt * wert * 0.01;
    // For 19.90 and 3 percent d is 0.597; the sum 20.497 is rounded to 20.50, or kept when runden
    // is false. Fixed amounts are never rounded.
    return runden ? Preis_runden(d + alt) : d + alt;
}

int Preise_aendern(const std::string& katalog, const Auftrag& a, std::string& fehler) {
    artikel::ArtikelKatalog k(katalog);
    const std::string pfad = k.Pfad();
    std::error_code ec;
    db::Connection c;
    c.setBusyTimeout(TpSQLitefrm::connection().busyTimeout());
    if (pfad.empty() || !std::filesystem::exists(pfad, ec) || !c.open(pfad, db::OpenMode::Existing)) {
        fehler = pfad.empty() ? katalog : c.lastError();
        return -1;
    }
    // Rows without a number are left out. The limits are inclusive and compare as text, so "10"
    // comes before "9".
    std::string where = " WHERE ARTNR1 <> ''";
    db::Params p;
    if (!a.von.empty()) {
        where += " AND ARTNR1 >= :von";
        p.set("von", a.von);
    }
    if (!a.bis.empty()) {
        where += " AND ARTNR1 <= :bis";
        p.set("bis", a.bis);
    }
    db::Transaction t(c);
    if (!t.ok()) {
        fehler = c.lastError();
        return -1;
    }
    std::string sql = "SELECT ARTNR1";
    for (int n = 1; n <= 10; ++n) sql += ",VK" + std::to_string(n);
    db::DataSet d = c.select(sql + " FROM ART_JoxRudud" + where + " ORDER BY ARTNR1 ASC", p);
    if (!d.ok()) {
        fehler = d.error();
        return -1;
    }
    std::string upd = "UPDATE ART_JoxRudud SET ";
    // Parameter n belongs to VKn, and 11 is the article number. The SELECT puts ARTNR1 at index 0,
    // so row[n] is VKn as well, while werte counts from 0.
    for (int n = 1; n <= 10; ++n) upd += (n > 1 ? "," : "") + ("VK" + std::to_string(n)) + "=?" + std::to_string(n);
    db::Query q(c, upd + " WHERE ARTNR1=?11");
    int anzahl = 0;
    for (const auto& row : d.rows()) {
        q.clearParams();
        for (int n = 1; n <= 10; ++n)
            q.setParam(n, NeuerPreis(row[n].toFloat(), a.werte[n - 1], a.prozent, a.runden));
        q.setParam(11, row[0].toString());
        if (!q.exec()) {
            fehler = q.lastError();
            return -1;  // the transaction rolls back: no article half-changed
        }
        // Counts each updated row, also one whose prices came out the same.
        ++anzahl;
    }
    // Closed before the commit, so that this statement is no longer open when the transaction
    // ends.
    q.close();
    if (!t.commit()) {
        fehler = c.lastError();
        return -1;
    }
    return anzahl;
}

}  // namespace artpreis
