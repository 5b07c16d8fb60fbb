#include "reports/AusmassSitRechnung.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "datastore/TpSQLitefrm.h"
#include "documents/DokuAlias.h"
#include "documents/DokuIndex.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "platform/os/AtomicFile.h"
#include "platform/os/Paths.h"

namespace ausmass {

std::string SitSuffix(int n) {
    char b[32];
    std::snprintf(b, sizeof b, "_S%03d", n);
    return b;
}

std::string ThinningPattern(const std::string& posNr) {
    if (posNr.empty()) return "";
    const auto dot = posNr.find('.');
    const int p = dot == std::string::npos ? static_cast<int>(posNr.size()) : static_cast<int>(dot) + 1;
    if (p <= 0) return "";
    return (p > 2 ? posNr.substr(0, static_cast<std::size_t>(p - 2)) : std::string()) + "%";
}

namespace {
// The new document leaves no trace when its creation failed half-way: index row and folder go.
void Entfernen(const std::string& alias, const std::filesystem::path& ordner) {
    if (TpSQLitefrm::JoxSqlConnect_DB(14, "", ""))
        TpSQLitefrm::connection().exec("DELETE FROM JoxTable WHERE DK_ALIASDOKU = ?1", {{1, alias}});
    TpSQLitefrm::CloseDataBase();
    std::error_code ec;
    std::filesystem::remove_all(ordner, ec);
}
}  // namespace

SitErgebnis SitRechnung_erstellen(const SitJob& job) {
    SitErgebnis out;
    const Doc alt{job.ordner, job.alias};
    if (PeriodSum(alt, "", job.filter) == 0) return out;

    // The measured sums per key and the positions measured only outside the period come first:
    // the user may stop at them, and then nothing is registered.
    struct Work { std::string key; double sum = 0; std::string posNr; std::optional<long long> pkey; };
    std::vector<Work> work;
    out.memo = IniTexte::Text("T_1613") + "\n" + std::string(41, '*') + "\n";
    for (const std::string& key : DistinctKeys(alt)) {
        JoxLogfile::WriteLog("SitRechnung", "slAusID", key);
        const double sum = PeriodSum(alt, key, job.filter);
        if (sum != 0) {
            work.push_back({key, sum, "", std::nullopt});
            continue;
        }
        for (const PosiRow& p : job.positionen)
            if (p.ausmass == key) {
                out.memo += IniTexte::Text("T_112") + " " + p.posNr + "\n";
                out.memoGefuellt = true;
                break;
            }
    }
    if (out.memoGefuellt && job.frage && job.frage("T_1614", out.memo) && !job.frage("T_1615", out.memo))
        return out;

    // Number, alias and the index row.
    int count = 0;
    if (TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) {
        TpSQLitefrm::CreateTable(14);
        db::DataSet s = TpSQLitefrm::connection().select(
            "SELECT COUNT(*) FROM JoxTable WHERE DK_GRUPPE = ?1 AND DK_KBEZ LIKE '%_S0%'", {{1, job.ordner}});
        if (!s.rows().empty()) count = static_cast<int>(s.rows()[0][0].toInteger());
    }
    TpSQLitefrm::CloseDataBase();
    const std::string suffix = SitSuffix(count + 1);
    out.kbez = job.kbez + suffix;
    const std::string alias = Doku_new_Alias();
    if (alias.empty()) {
        out.fehler = "Doku.3db";
        return out;
    }

    // Folder and the copied files first, each written beside and renamed when whole: a kill leaves
    // at most a folder no index row names, never a listed document with a torn database. A copy
    // that fails undoes the new document.
    const std::string base = JoxPfade().DataPath() + "\\Dokumente\\" + job.ordner + "\\";
    const std::filesystem::path von = os::toHostPath(base + job.alias), nach = os::toHostPath(base + alias);
    // The user is told which file; the reason, in the system's words, goes to the log.
    auto scheitern = [&](const std::string& datei, const std::string& grund = {}) {
        Entfernen(alias, nach);
        JoxLogfile::WriteLog("SitRechnung", datei, grund);
        out.fehler = datei;
        return out;
    };
    std::error_code ec;
    std::filesystem::create_directory(nach, ec);
    if (ec) return scheitern(nach.string(), ec.message());
    for (const char* f : {"DokWerte.3db", "DokRows.jxt"}) {
        const bool muss = std::string(f) == "DokWerte.3db";
        if (!muss && !std::filesystem::exists(von / f)) continue;
        if (std::filesystem::exists(nach / f, ec)) continue;  // never over a file already there
        std::string grund;
        if (!os::copyFileAtomically(von / f, nach / f, grund)) return scheitern((von / f).string(), grund);
    }
    Doku_insert_Index(alias, job.ordner, out.kbez, job.bez + suffix, job.aliasOrdner, "", job.katalog);

    // The positions of the new document, in one transaction: a statement that fails undoes all.
    if (!TpSQLitefrm::JoxSqlConnect_DB(30, job.ordner, alias)) {
        TpSQLitefrm::CloseDataBase();
        return scheitern((nach / "DokWerte.3db").string());
    }
    TpSQLitefrm::CreateTable(32);
    db::Connection& c = TpSQLitefrm::connection();
    bool ok = c.begin();
    auto exec = [&](std::string_view sql, const db::Params& p = {}) {
        if (ok) ok = c.exec(sql, p);
    };
    exec("UPDATE JoxPosi SET MENGE = 0, TOTAL = 0");
    for (const Work& w : work) exec("UPDATE JoxPosi SET MENGE = ?1 WHERE AUSMASS = ?2", {{1, w.sum}, {2, w.key}});
    for (Work& w : work)
        for (const PosiRow& p : job.positionen)
            if (p.ausmass == w.key) {
                w.posNr = p.posNr;
                w.pkey = p.pkey;
                break;
            }
    for (const Work& w : work)
        if (!w.pkey) JoxLogfile::WriteLog("AusmassID", w.key, "");
    std::vector<Work> anker;
    for (const Work& w : work)
        if (w.pkey) anker.push_back(w);
    std::sort(anker.begin(), anker.end(), [](const Work& a, const Work& b) { return *a.pkey < *b.pkey; });
    for (std::size_t d = anker.size(); d >= 1; --d) {
        const long long lower = d == 1 ? 101 : *anker[d - 2].pkey + 1, upper = *anker[d - 1].pkey;
        exec("DELETE FROM JoxPosi WHERE PKEY >= ?1 AND PKEY < ?2 AND POSNR NOT LIKE ?3 AND MEH NOT LIKE '%*' "
             "AND MENGE = 0",
             {{1, lower}, {2, upper}, {3, ThinningPattern(anker[d - 1].posNr)}});
    }
    const long long last = anker.empty() ? 0 : *anker.back().pkey;
    exec("DELETE FROM JoxPosi WHERE PKEY > ?1 AND PKEY < ?2", {{1, last}, {2, job.fuenftletzterKey}});

    // Nine empty rows behind the highest key.
    long long hoechster = 0;
    if (ok) {
        db::DataSet m = c.select("SELECT MAX(PKEY) FROM JoxPosi");
        ok = m.ok();
        hoechster = m.rows().empty() ? 0 : m.rows()[0][0].toInteger();
    }
    for (int i = 1; i <= 9; ++i)
        exec("INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, MENGE, PREIS, TOTAL, AUSMASS) VALUES (?1, 0, '', 0, 0, 0, 0)",
             {{1, hoechster + i}});
    if (ok) ok = c.commit();
    const std::string grund = ok ? std::string() : c.lastError();
    if (!ok) c.rollback();
    TpSQLitefrm::CloseDataBase();
    if (!ok) return scheitern((nach / "DokWerte.3db").string(), grund);
    out.alias = alias;
    out.erstellt = true;
    return out;
}

}  // namespace ausmass
