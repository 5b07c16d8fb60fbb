/*
 * Stores the text blocks and holds the calculation rules that the editor and the search window
 * share. Each storage call opens the file, works through the one shared data set or its
 * connection, copies what it needs and closes the file again, so no call relies on an earlier one.
 * Failures come back as an empty result, 0 or false. The rules at the end touch no data and depend
 * on their arguments alone.
 */
#include "conditions/TextbauStore.h"

#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxStrings.h"
#include "platform/ini/Cp1252.h"
#include "platform/os/Numbers.h"

#include <cmath>

std::string aTextbauNr;
int TextbauQuelle = 1;

namespace textbau {
namespace {

// Opens the file of the text blocks, with its table when asked; the caller closes it.
bool open(bool createTable) {
    const bool ok = TpSQLitefrm::JoxSqlConnect_DB(kKind, "", "");
    if (ok && createTable) TpSQLitefrm::CreateTable(kKind);
    return ok;
}

// Copies the fields of the current record, so the block stays valid after the file is closed. The
// data set must stand on a record.
Block current() {
    SqlDataSet& ds = TpSQLitefrm::dataSet();
    return {ds.fieldByName("TB_NR").asString(), ds.fieldByName("TB_SUCHTEXT").asString(),
            ds.fieldByName("TB_TEXT").asString()};
}

// Shared frame of the three single-block reads. select runs only when the file is open and reports
// whether it found a record; the block is copied before the close, which happens on every path.
template <class Select>
std::optional<Block> lookUp(Select select) {
    std::optional<Block> found;
    if (open(true) && select()) found = current();
    TpSQLitefrm::CloseDataBase();
    return found;
}

}  // namespace

std::optional<Block> Lesen(const std::string& nr) {
    return lookUp([&] { return TpSQLitefrm::SelectRecord("TB_NR", nr, "JoxTable"); });
}

std::optional<Block> Naechster(const std::string& nr) {
    return lookUp([&] { return TpSQLitefrm::SelectNachfolgeRecord("TB_NR", nr); });
}

std::optional<Block> Vorheriger(const std::string& nr) {
    return lookUp([&] { return TpSQLitefrm::SelectVorherigenRecorf("TB_NR", nr); });
}

bool Speichern(const std::string& nr, const std::string& suchtext, const std::string& rtf) {
    bool ok = open(true);
    if (ok) {
        SqlDataSet& ds = TpSQLitefrm::dataSet();
        // The data set is shared, so a query still open from earlier use is ended before its
        // command is replaced.
        ds.close();
        ds.setCommandText(TpSQLitefrm::InsertSqlTextbau());
        ds.setParam("TB_NR", JoxStrings::Trim(nr));
        ds.setParam("TB_SUCHTEXT", JoxStrings::Trim(suchtext));
        ds.setParam("TB_TEXT", rtf);
        ok = ds.execSql();
        // The error text is fetched before the file is closed.
        if (!ok) JoxLogfile::WriteLog("SqLiteXE Error", "Textbau speichern", ds.lastError());
    }
    TpSQLitefrm::CloseDataBase();
    return ok;
}

bool Loeschen(const std::string& nr) {
    bool ok = open(false);
    if (ok) {
        db::Connection& c = TpSQLitefrm::connection();
        ok = c.exec("DELETE FROM JoxTable WHERE TB_NR = ?", {{1, JoxStrings::Trim(nr)}});
        if (!ok) JoxLogfile::WriteLog("SqLiteXE Error", "Textbau loeschen", c.lastError());
    }
    TpSQLitefrm::CloseDataBase();
    return ok;
}

std::vector<Block> Liste(int sortMode) {
    std::vector<Block> out;
    if (open(true)) {
        SqlDataSet& ds = TpSQLitefrm::dataSet();
        ds.close();
        // Any mode other than 2 sorts by number.
        ds.setCommandText(sortMode == 2 ? "SELECT * FROM JoxTable ORDER BY TB_SUCHTEXT ASC"
                                        : "SELECT * FROM JoxTable ORDER BY TB_NR ASC");
        if (ds.open())
            for (ds.first(); !ds.eof(); ds.next()) out.push_back(current());
    }
    TpSQLitefrm::CloseDataBase();
    return out;
}

int Anzahl() {
    int n = 0;
    if (open(true)) n = TpSQLitefrm::CountAllRecordsInTable("JoxTable");
    TpSQLitefrm::CloseDataBase();
    return n;
}

std::string HoechsteNr() {
    std::string nr;
    if (open(true)) {
        SqlDataSet& ds = TpSQLitefrm::dataSet();
        ds.close();
        ds.setCommandText("SELECT * FROM JoxTable ORDER BY TB_NR DESC");
        // The descending order puts the wanted number in the first record, so no loop is needed.
        // As texts, "9" sorts above "10" and is the one returned.
        if (ds.open() && !ds.eof()) nr = ds.fieldByName("TB_NR").asString();
    }
    TpSQLitefrm::CloseDataBase();
    return nr;
}

int RandMm(int stored) { return stored >= 1 ? stored : 20; }

// Example: 200 by 100 pixels at 96 ppi are 52.9 by 26.5 mm, cut to 52 by 26 mm, which gives 196 by
// 98 pixels. The factor 0.03937 is inches per millimetre. A resolution of 0 or less returns all
// zeros before it could be divided by.
Bildmass BildGroesse(int breitePx, int hoehePx, double ppi) {
    Bildmass m;
    if (ppi <= 0) return m;
    m.hoeheMm = os::toInteger<int>(hoehePx / ppi * 25.4).value_or(0);
    m.breiteMm = os::toInteger<int>(breitePx / ppi * 25.4).value_or(0);
    m.hoehePx = os::toInteger<int>(m.hoeheMm * ppi * 0.03937007874015748).value_or(0);
    m.breitePx = os::toInteger<int>(m.breiteMm * ppi * 0.03937007874015748).value_or(0);
    return m;
}

bool IstJpeg(const std::string& path) { return cp1252::upper(path).find(".JPG") != std::string::npos; }

int SortFuerEingabe(const std::string& text) {
    if (text.size() != 1) {
        // One character of more than one byte still switches (to numeric: it is no A-Z letter).
        const unsigned char lead = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
        // The first byte of a UTF-8 character tells its length. "ä" has two bytes and a lead of
        // 0xC3, so it counts as one character and gives 1; "ab" starts with a plain letter, gets
        // length 0 and gives 0.
        const std::size_t len = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        return len != 0 && text.size() == len ? 1 : 0;
    }
    const char c = text[0];
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ? 2 : 1;
}

// Two full passes give column 1 priority over row order: with rows ("5", "20 Tage") and ("20",
// "Gruss"), "20" hits row 2, column 1, although row 1 matches in column 2.
Treffer SucheZeile(const std::vector<std::pair<std::string, std::string>>& rows, const std::string& text) {
    if (text.empty()) return {};
    const std::string wanted = cp1252::lower(text);
    // rfind with position 0 tries only the start of the cell, which makes it a prefix test.
    auto begins = [&](const std::string& cell) { return cp1252::lower(cell).rfind(wanted, 0) == 0; };
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (begins(rows[i].first)) return {static_cast<int>(i) + 1, 1};
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (begins(rows[i].second)) return {static_cast<int>(i) + 1, 2};
    return {};
}

}  // namespace textbau
