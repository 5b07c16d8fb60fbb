#include "conditions/KondiDaten.h"

#include <algorithm>
#include <cmath>

#include "datastore/SqlAktion.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxStrings.h"
#include "platform/os/Numbers.h"

namespace kondi {

namespace {
std::string nn(int i) { return (i < 10 ? "0" : "") + std::to_string(i); }

bool oeffnen(const Dokument& doc) {
    if (!TpSQLitefrm::JoxSqlConnect_DB(30, doc.ordner, doc.alias)) return false;
    TpSQLitefrm::CreateTable(31);
    return true;
}

double prozentAusTabelle(int kind, const char* betrag, const char* prozent, double amount) {
    double result = 0;
    if (TpSQLitefrm::JoxSqlConnect_DB(kind, "", "")) {
        TpSQLitefrm::CreateTable(kind);
        // Stored order (the editor writes its grid order), not the order of the amount's key.
        db::DataSet rows = TpSQLitefrm::connection().select(std::string("SELECT ") + betrag + ", " + prozent +
                                                            " FROM JoxTable ORDER BY rowid");
        for (rows.first(); !rows.eof(); rows.next())
            if (rows.fieldByName(betrag).asFloat() > amount) {
                result = rows.fieldByName(prozent).asFloat();
                break;
            }
    }
    TpSQLitefrm::CloseDataBase();
    return result;
}
}  // namespace

namespace {
std::string grossAscii(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

KondiSatz satzAus(const db::DataSet& d) {
    KondiSatz s;
    s.pkey = d.fieldByName("PKEY").asString();
    for (int i = 1; i <= 10; ++i) {
        const auto x = static_cast<std::size_t>(i - 1);
        s.txt[x] = d.fieldByName("TXT" + nn(i)).asString();
        s.pro[x] = d.fieldByName("PRO" + nn(i)).asFloat();
        s.fix[x] = d.fieldByName("FIX" + nn(i)).asFloat();
    }
    s.stra = static_cast<int>(d.fieldByName("STRA").asInteger());
    s.mera = static_cast<int>(d.fieldByName("MERA").asInteger());
    s.rab2 = static_cast<int>(d.fieldByName("RAB2").asInteger());
    s.nett = static_cast<int>(d.fieldByName("NETT").asInteger());
    s.exkl = static_cast<int>(d.fieldByName("EXKL").asInteger());
    s.rund = static_cast<int>(d.fieldByName("RUND").asInteger());
    return s;
}
}  // namespace

KondiSaetze Saetze_lesen(const Dokument& doc) {
    KondiSaetze out;
    if (oeffnen(doc)) {
        // The table's own order, as a lookup of one key scans it.
        db::DataSet d = TpSQLitefrm::connection().select("SELECT * FROM JoxKondi");
        if (!d.ok()) JoxLogfile::WriteLog("SqLiteXE Error", "Saetze_lesen", TpSQLitefrm::connection().lastError());
        for (d.first(); !d.eof(); d.next())
            if (!d.fieldByName("PKEY").isNull()) out.emplace(grossAscii(d.fieldByName("PKEY").asString()), satzAus(d));
    }
    TpSQLitefrm::CloseDataBase();
    return out;
}

std::optional<KondiSatz> Satz_aus(const KondiSaetze& saetze, const std::string& key) {
    const auto it = saetze.find(grossAscii(key));
    if (it == saetze.end()) return std::nullopt;
    return it->second;
}

std::optional<KondiSatz> Satz_lesen(const Dokument& doc, const std::string& key) { return Satz_aus(Saetze_lesen(doc), key); }

bool Satz_schreiben(const Dokument& doc, const KondiSatz& s) {
    if (!oeffnen(doc)) {
        TpSQLitefrm::CloseDataBase();
        return false;
    }
    // One statement replaces the row of the key, so a failed write keeps the previous one; inside a
    // user action it is part of the action's transaction.
    SqlSchreiben t(TpSQLitefrm::connection());
    SqlDataSet& d = TpSQLitefrm::dataSet();
    d.setCommandText(TpSQLitefrm::InsertSqlJoxKondi());
    TpSQLitefrm::ClearJoxKondiParams();
    d.setParam("PKEY", s.pkey);
    for (int i = 1; i <= 10; ++i) {
        const auto x = static_cast<std::size_t>(i - 1);
        d.setParam("TXT" + nn(i), s.txt[x]);
        d.setParam("PRO" + nn(i), s.pro[x]);
        d.setParam("FIX" + nn(i), s.fix[x]);
    }
    d.setParam("STRA", s.stra);
    d.setParam("MERA", s.mera);
    d.setParam("RAB2", s.rab2);
    d.setParam("NETT", s.nett);
    d.setParam("EXKL", s.exkl);
    d.setParam("RUND", s.rund);
    const bool ok = t.ok() && d.execSql() && t.commit();
    d.close();
    if (!ok) t.rollback();
    TpSQLitefrm::CloseDataBase();
    return ok;
}

KondiSatz Block_Satz(const TextRaster& kond, const std::string& key, int first, int last,
                     const std::optional<KondiSatz>& gespeichert) {
    // Entries without a grid row (a cost type without positions, deductions beyond the rows of a
    // short screen, VAT classes B and C with one rate) keep what is stored.
    KondiSatz s = gespeichert && key != "TM" ? *gespeichert : KondiSatz{};
    s.pkey = key;
    s.stra = s.mera = s.rab2 = s.nett = s.exkl = s.rund = 0;
    auto entry = [&](std::size_t x, int row) {
        if (x >= 10) return;
        s.txt[x] = kond.cell(2, row);
        s.pro[x] = kond.number(3, row);
        s.fix[x] = kond.number(4, row);
    };
    if (key == "TK") {
        for (int r = first + 1; r < last; ++r) {
            const int k = os::toInteger<int>(JoxStrings::ToNumber(JoxStrings::NumericCharsOnly(kond.cell(1, r), false), false)).value_or(-1);
            if (k >= 0 && k <= 9) entry(static_cast<std::size_t>(k), r);
        }
    } else if (key == "TM") {
        if (kond.checked(first + 1)) {
            s.mera = 1;
            s.pro[0] = kond.number(3, first + 1);
        }
        if (kond.checked(first + 2)) {
            s.stra = 1;
            s.pro[1] = kond.number(3, first + 2);
        }
        s.fix[2] = kond.number(4, first + 3);
    } else {
        std::size_t x = 0;
        for (int r = first + 1; r < last; ++r) entry(x++, r);
    }
    return s;
}

KondiSatz Schalter_Satz(const Schalter& sw) {
    KondiSatz s;
    s.pkey = "TZ";
    s.rab2 = sw.rabAbTot2 ? 1 : 0;
    s.nett = sw.nettoPos ? 1 : 0;
    s.exkl = sw.mwstModus;
    s.rund = sw.runden ? 1 : 0;
    return s;
}

void Kondi_Block_speichern(const Dokument& doc, const Kaskade& k, const std::string& key, int first, int last) {
    if (!k.kondiGeaendert) return;
    Satz_schreiben(doc, Block_Satz(k.kond, key, first, last, Satz_lesen(doc, key)));
}

void Kondi_Schalter_speichern(const Dokument& doc, const Schalter& s) { Satz_schreiben(doc, Schalter_Satz(s)); }

namespace {
// Whether the comparisons of the sums' select can be decided from the raw values: KETYP compares
// bytes (no collation declared) and texts reach us as stored (UTF-8).
bool rohWerteEntscheiden(db::Connection& c) {
    bool ja = false;
    c.eachRow("SELECT (SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'JoxPosi'), "
              "(SELECT * FROM pragma_encoding)",
              {}, [&](const db::RowView& r) {
                  std::string sql(r.text(0));
                  for (char& ch : sql)
                      if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
                  ja = !sql.empty() && sql.find("COLLATE") == std::string::npos && r.text(1) == "UTF-8";
              });
    return ja;
}

// The sums' select of one row, decided as SQLite decides it: the cost types it counts for (a bit
// each), its net flag and class (-1: none); false when the values' types leave that to SQLite.
// KETYP = ? OR KETYP = 'k': a text equals byte for byte (whatever the column's affinity, a text
// stored in it does not read as a number), a blob or NULL never; a number is converted by the
// affinity. NETTO = 0 / = 1: a number compares as a number, NULL never; a text or blob would be
// converted by the affinity. UPPER(MWSTTYP): the ASCII letters of its text, a number's text is no
// single letter; a blob is left to SQLite.
struct Kennung {
    std::vector<std::pair<std::string, unsigned>> typen;  // text and the cost types it stands for
    bool entscheiden(const db::RowView& r, unsigned& kt, int& n, int& cl) const {
        kt = 0;
        switch (r.type(0)) {
        case db::Value::Type::Text: {
            const std::string_view t = r.text(0);
            for (const auto& [text, bits] : typen)
                if (t == text) kt = bits;
            break;
        }
        case db::Value::Type::Integer:
        case db::Value::Type::Float: return false;
        default: break;
        }
        switch (r.type(1)) {
        case db::Value::Type::Integer: {
            const std::int64_t v = r.integer(1);
            n = v == 0 ? 0 : v == 1 ? 1 : -1;
            break;
        }
        case db::Value::Type::Float: {
            const double v = r.real(1);
            n = v == 0 ? 0 : v == 1 ? 1 : -1;
            break;
        }
        case db::Value::Type::Null: n = -1; break;
        default: return false;
        }
        cl = -1;
        const db::Value::Type m = r.type(2);
        if (m == db::Value::Type::Blob) return false;
        if (m == db::Value::Type::Text) {
            const std::string_view t = r.text(2);
            if (t.size() == 1) {
                const char u = t[0] >= 'a' && t[0] <= 'z' ? static_cast<char>(t[0] - 'a' + 'A') : t[0];
                cl = u == 'A' ? 0 : u == 'B' ? 1 : u == 'C' ? 2 : -1;
            }
        }
        return true;
    }
};
}  // namespace

void Kondi_Positionssummen(const Dokument& doc, Kaskade& k, const std::vector<std::string>& rapNrListe, bool total2,
                           const std::array<std::string, 10>& letters) {
    k.dKeSumme = {};
    if (TpSQLitefrm::JoxSqlConnect_DB(30, doc.ordner, doc.alias)) {
        TpSQLitefrm::CreateTable(32);
        db::Connection& c = TpSQLitefrm::connection();
        // Rows already "A" are left alone: a recalculation writes nothing when no class is to be set.
        c.exec("UPDATE JoxPosi SET MWSTTYP = 'A' WHERE MWSTTYP IS NOT 'A' AND "
               "(MWSTTYP IS NULL OR (MWSTTYP NOT LIKE 'B' AND MWSTTYP NOT LIKE 'C'))");
        std::vector<std::string> reports = rapNrListe;
        if (reports.empty()) reports.push_back("0");
        // One pass over the positions, each row added to the sums it belongs to in the order SUM
        // would add it: the same figures as one SUM select per cost type, net flag and class. The
        // conditions are SQLite's: its comparisons and conversions decide as before, from the raw
        // values where their types allow it (see Kennung), else by SQLite's own expressions.
        db::Params p;
        std::string von = " FROM JoxPosi WHERE RAPNR IN (";
        for (std::size_t i = 0; i < reports.size(); ++i) {
            von += (i ? ", ?" : "?") + std::to_string(i + 11);
            p.set(static_cast<int>(i + 11), os::toInteger<std::int64_t>(JoxStrings::ToNumber(reports[i], false)).value_or(0));
        }
        von += ") AND COALESCE(MEH, '') NOT LIKE '%*' AND COALESCE(FALL, 0) <> 4722";
        const std::string betrag = total2 ? "TOTAL2" : "TOTAL";
        double sums[2][3][10] = {};
        bool ok = false, roh = rohWerteEntscheiden(c);
        if (roh) {
            Kennung kennung;
            auto dazu = [&](const std::string& text, int kt) {
                for (auto& [t, bits] : kennung.typen)
                    if (t == text) {
                        bits |= 1u << kt;
                        return;
                    }
                kennung.typen.emplace_back(text, 1u << kt);
            };
            for (int kt = 0; kt < 10; ++kt) {
                dazu(letters[static_cast<std::size_t>(kt)], kt);
                dazu(std::to_string(kt), kt);
            }
            ok = c.eachRow("SELECT KETYP, NETTO, MWSTTYP, " + betrag + von, p, [&](const db::RowView& r) {
                unsigned kt = 0;
                int n = -1, cl = -1;
                if (!roh) return;
                if (!kennung.entscheiden(r, kt, n, cl)) {
                    roh = false;
                    return;
                }
                if (n < 0 || cl < 0 || r.isNull(3)) return;
                for (int i = 0; i < 10; ++i)
                    if (kt >> i & 1u) sums[n][cl][i] += r.real(3);
            });
            if (!roh) std::fill(&sums[0][0][0], &sums[0][0][0] + 60, 0.0);
        }
        if (!roh) {
            std::string sql = "SELECT ";
            for (int kt = 0; kt < 10; ++kt) {
                p.set(kt + 1, letters[static_cast<std::size_t>(kt)]);
                sql += "KETYP = ?" + std::to_string(kt + 1) + " OR KETYP = '" + std::to_string(kt) + "', ";
            }
            sql += "CASE WHEN NETTO = 0 THEN 0 WHEN NETTO = 1 THEN 1 ELSE -1 END, "
                   "CASE UPPER(MWSTTYP) WHEN 'A' THEN 0 WHEN 'B' THEN 1 WHEN 'C' THEN 2 ELSE -1 END, " +
                   betrag + von;
            ok = c.eachRow(sql, p, [&](const db::RowView& r) {
                const std::int64_t n = r.integer(10), cl = r.integer(11);
                if (n < 0 || cl < 0 || r.isNull(12)) return;
                for (int kt = 0; kt < 10; ++kt)
                    if (r.integer(kt) == 1) sums[n][cl][kt] += r.real(12);
            });
        }
        for (std::size_t n = 0; n < 2; ++n)
            for (std::size_t cl = 0; cl < 3; ++cl)
                for (std::size_t kt = 0; kt < 10; ++kt) {
                    const double v = ok ? sums[n][cl][kt] : 0.0;
                    k.dKeSumme[n][cl][kt] = k.runden(std::isfinite(v) ? v : 0.0);
                }
    }
    TpSQLitefrm::CloseDataBase();
    k.Summen_uebernehmen();
}

int Kondi_Rapportkoepfe_zaehlen(const Dokument& doc) {
    int n = 0;
    if (TpSQLitefrm::JoxSqlConnect_DB(30, doc.ordner, doc.alias)) {
        TpSQLitefrm::CreateTable(34);
        n = TpSQLitefrm::CountAllRecordsInTable("JoxRapKopf");
    }
    TpSQLitefrm::CloseDataBase();
    return n;
}

double Mengenrabatt_Prozent(double amount) { return prozentAusTabelle(2, "MR_BETRAG", "MR_PROZENT", amount); }
double Staffelrabatt_Prozent(double amount) { return prozentAusTabelle(3, "SR_BETRAG", "SR_PROZENT", amount); }

void Kondi_MengenStaffel_schalten(const Dokument& doc, Kaskade& k, int row, bool state) {
    const int m = k.blockzeile(3);
    k.kond.setChecked(row, state);
    k.Kondi_MengenStaffel_Prozent(Mengenrabatt_Prozent, Staffelrabatt_Prozent);
    if (row == m + 1 || row == m + 2) {
        const bool quantity = row == m + 1;
        bool updated = false;
        if (TpSQLitefrm::JoxSqlConnect_DB(30, doc.ordner, doc.alias)) {
            TpSQLitefrm::CreateTable(31);
            const double p = state ? k.kond.number(3, row) : 0.0;
            const std::string sql = quantity ? "UPDATE JoxKondi SET MERA = ?1, PRO01 = ?2 WHERE PKEY = 'TM'"
                                             : "UPDATE JoxKondi SET STRA = ?1, PRO02 = ?2 WHERE PKEY = 'TM'";
            db::Connection& c = TpSQLitefrm::connection();
            updated = c.exec(sql, {{1, state ? 1 : 0}, {2, p}}) && c.changes() > 0;
        }
        TpSQLitefrm::CloseDataBase();
        // A document without the row (one laid down before it had all seven) gets the block whole,
        // both boxes and the amount already invoiced as the grid holds them. A failing write is
        // ignored, as the update's is.
        if (!updated) Satz_schreiben(doc, Block_Satz(k.kond, "TM", m, k.blockzeile(4)));
    }
    k.Kondi_berechnen(row);
}

}  // namespace kondi
