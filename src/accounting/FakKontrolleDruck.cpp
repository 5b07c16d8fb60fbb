/*
 * Prints the rows of the invoice list through the report engine and supplies the sample values the
 * layout designer works with. A print keeps a fixed order: samples are declared, the job starts on
 * the layout, real titles replace the samples, then each printed row fills the fields and is
 * handed to the engine. Full pages are handled by one helper that repeats the call. Folder sums
 * are built up during the run, so only neighbouring rows of a folder share a sum line. The memo
 * variant also reads the working database of each document it prints.
 */
#include "accounting/FakKontrolleDruck.h"

#include "conditions/ConditionTables.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "platform/os/NumberText.h"
#include "platform/os/Paths.h"
#include "platform/report/core/Engine.h"
#include "platform/report/core/Types.h"

#include <algorithm>
#include <cstdio>

namespace fakdruck {

namespace {

using report::kPageFull;
using report::ValueType;
std::string T(const char* key) { return IniTexte::Text(key); }

// The layout's expressions name fields without "-": such a field is also declared with "_".
void field(report::Engine& e, const char* name, const std::string& v, ValueType type) {
    e.defineField(name, v, type);
    std::string plain = name;
    // "vDok-Nr" is declared a second time as "vDok_Nr", while "vKbez" stops here with one
    // declaration. Because later values also come through this function, both spellings stay
    // equal.
    if (plain.find('-') == std::string::npos) return;
    std::replace(plain.begin(), plain.end(), '-', '_');
    e.defineField(plain, v, type);
}
void text(report::Engine& e, const char* name, const std::string& v) { field(e, name, v, ValueType::Text); }
void number(report::Engine& e, const char* name, double v) {
    field(e, name, os::numberText(v, 'g', 15), ValueType::Number);
}

// These are placeholders. Print declares them before the job starts and overwrites the first four
// afterwards, so the sample period never reaches a printed page.
void frameAndPeriod(report::Engine& e) {
    e.defineVariable("vTSeite", "Seite", ValueType::Text);
    e.defineVariable("vTitel", "Titel", ValueType::Text);
    e.defineVariable("vFirma", "Firma", ValueType::Text);
    e.defineVariable("vPeriode", "Periode: 1.1.2006 - 31.1.2006", ValueType::Text);
    e.defineVariable("bDummyPosTabelle", "true", ValueType::Bool);
}

// The widths go out as numbers, not text, and both field sets share them, so a change here affects
// the control list and the memo layout alike.
void widths(report::Engine& e) {
    const std::pair<const char*, int> w[] = {{"iGruppe", 18}, {"iDok-Nr", 16}, {"iKbez", 49}, {"iFak-Nr", 16}, {"iFak-Dat", 19},
                                             {"iBetrag", 18}, {"iTage", 7},   {"iStatus", 28}, {"iLaufTotal", 19}};
    for (const auto& [name, v] : w) number(e, name, v);
}

void listFields(report::Engine& e, bool groupSums) {
    const std::pair<const char*, const char*> titles[] = {
        {"tGruppe", "gruppe"}, {"tDok-Nr", "dok-nr"}, {"tKbez", "Kurzbeteichnung"}, {"tFak-Nr", "fak-nr"},
        {"tFak-Dat", "fak-dat"}, {"tBetrag", "123.00"}, {"tTage", "30"}, {"tStatus", "status"},
        {"tLaufTotal", "123.00"}, {"vAbsTotal", "123.00"}};
    for (const auto& [name, v] : titles) text(e, name, v);
    widths(e);
    e.defineField("bGruppensumme", groupSums ? "true" : "false", ValueType::Bool);
    text(e, "vGruppensumme", T("T_3098"));
    // The group-sum line our layout prints at the end of each folder's rows.
    e.defineField("bGruppenzeile", "false", ValueType::Bool);
    text(e, "vGruppenTotal", "123'456.00");
    // sample row
    text(e, "vGruppe", "123456");
    text(e, "vDok-Nr", "234567");
    text(e, "vKbez", "Doku Kurzbezeichnung");
    text(e, "vFak-Nr", "123456");
    text(e, "vFak-Dat", "12.12.2006");
    text(e, "vBetrag", "123'456.00");
    number(e, "dBetrag", 456);
    number(e, "nTage", 30);
    text(e, "vStatus", "Rechnung offen");
    text(e, "vLaufTotal", "123'456.00");
}

// The memo layout's set leaves out the group-sum fields, which is why Print hands out no sum lines
// for variant 2.
void memoFields(report::Engine& e) {
    const std::pair<const char*, const char*> titles[] = {{"tGruppe", "gruppe"}, {"tDok-Nr", "dok-nr"},
                                                          {"tKbez", "Kurzbeteichnung"}, {"tFak-Dat", "fak-dat"},
                                                          {"tBetrag", "123.00"}, {"tStatus", "status"}, {"tMemo", "Memo"}};
    for (const auto& [name, v] : titles) text(e, name, v);
    widths(e);
    text(e, "vGruppe", "123456");
    text(e, "vDok-Nr", "234567");
    text(e, "vKbez", "Doku Kurzbezeichnung");
    text(e, "vFak-Dat", "12.12.2006");
    text(e, "vBetrag", "123'456.00");
    text(e, "vStatus", "Rechnung offen");
    text(e, "vMemo", "Memo");
}

// The memo of a document: the header row's MEMO of its working database, on one line.
std::string memoOf(const std::string& group, const std::string& alias) {
    std::string memo;
    const auto path = TpSQLitefrm::DatabasePath(30, group, alias);
    std::error_code ec;
    // A document without a working database gives an empty memo here, before any connection is
    // attempted.
    if (!path || !std::filesystem::exists(os::toHostPath(*path), ec)) return memo;
    if (TpSQLitefrm::JoxSqlConnect_DB(30, group, alias)) {
        if (TpSQLitefrm::ExistTable("JoxBasis") && TpSQLitefrm::SelectRecord("PKEY", "B01", "JoxBasis"))
            memo = TpSQLitefrm::dataSet().fieldByName("MEMO").asString();
        TpSQLitefrm::dataSet().close();
    }
    // Closing stands outside the if, so it also runs after a failed connection and the next row
    // starts from a closed database.
    TpSQLitefrm::CloseDataBase();
    // Both line-break characters are removed and nothing takes their place: "paid\r\nlate" becomes
    // "paidlate".
    memo.erase(std::remove(memo.begin(), memo.end(), '\n'), memo.end());
    memo.erase(std::remove(memo.begin(), memo.end(), '\r'), memo.end());
    return memo;
}

// A full page means the call has not been completed, so a new page is begun with print() and the
// same call is made again. Any other result, errors included, ends the loop and is returned.
int repeat(report::Engine& e, int (report::Engine::*call)()) {
    int r = (e.*call)();
    while (r == kPageFull) {
        e.print();
        r = (e.*call)();
    }
    return r;
}

}  // namespace

std::string ListFile(const char* name) { return JoxStrings::NormalizePath(JoxPfade().ProgramPath() + "\\Listen\\" + name); }

void DeclareSamples(report::Engine& e, bool groupSums) {
    e.defineVariableStart();
    e.defineFieldStart();
    frameAndPeriod(e);
    listFields(e, groupSums);
}

int Print(report::Engine& e, const std::filesystem::path& layout, const Job& job, const std::vector<GridRow>& rows) {
    // Both lists are restarted before anything is declared, so no variables or fields of an
    // earlier job on the same engine carry over into this one.
    e.defineVariableStart();
    e.defineFieldStart();
    frameAndPeriod(e);
    if (job.variant == 2) memoFields(e);
    else listFields(e, job.groupSums);
    e.setOption(77, 1);
    const int started = e.start(layout, "RUDUD");
    // A negative result ends the run before a title or row is sent; the caller gets the engine's
    // code unchanged.
    if (started < 0) return started;
    e.setPrinterDefaultsDir(os::toHostPath(JoxPfade().ListsPath()));

    // Head and titles.
    e.defineVariable("vTSeite", T("T_162"), ValueType::Text);
    e.defineVariable("vTitel", T(job.journal ? "T_2715" : "T_700"), ValueType::Text);
    e.defineVariable("vFirma", JoxAppData().ReadString("Liste", "Firma", ""), ValueType::Text);
    e.defineVariable("vPeriode", T("T_1248") + ": " + job.from + " - " + job.to, ValueType::Text);
    text(e, "tGruppe", T("T_134"));
    text(e, "tDok-Nr", T("T_259"));
    text(e, "tKbez", T("T_306"));
    text(e, "tFak-Nr", T("T_813"));
    text(e, "tFak-Dat", T("T_2343") + " " + T("T_266") + "\n" + T("T_2344") + " " + T("T_308"));
    text(e, "tBetrag", T("T_468"));
    text(e, "tTage", T("T_1249"));
    text(e, "tStatus", T("T_633"));
    text(e, "tLaufTotal", T("T_303"));
    text(e, "vAbsTotal", T("T_592"));
    repeat(e, &report::Engine::print);

    // One more than the row count, so that the percentage stays below 100 inside the loop: 4 rows
    // give n = 5, and the rows report 20, 40, 60 and 80. An empty list gives n = 1 and the loop is
    // skipped.
    const int n = std::max<int>(1, static_cast<int>(rows.size()) + 1);
    double total = 0;
    // With group sums, the rows of one folder end with a line of their sum; the layout has no
    // groups of its own, so the run hands the sum over as a line of its own.
    const bool groups = job.groupSums && job.variant != 2 && !job.journal;   // only the control list's layout has the line
    std::string group;
    bool inGroup = false;
    double groupTotal = 0;
    // Prints the sum line of the folder just finished and resets the sum. With rows A 100, A 50
    // and B 20, it prints 150 when B arrives and 20 after the loop. The line flag must go back to
    // "false" afterwards, or the following rows would carry it too.
    auto endGroup = [&] {
        if (!groups || !inGroup) return;
        e.defineField("bGruppenzeile", "true", ValueType::Bool);
        text(e, "vGruppe", group);
        text(e, "vGruppenTotal", conditiontables::FormatNumber("#,##0.00", groupTotal));
        repeat(e, &report::Engine::printFields);
        e.defineField("bGruppenzeile", "false", ValueType::Bool);
        inGroup = false;
        groupTotal = 0;
    };
    for (int r = 1; r < n; ++r) {
        const GridRow& row = rows[static_cast<std::size_t>(r - 1)];
        e.printSetBoxText(T("T_840"), r * 100 / n);
        // The first row without a document number ends the list, even if filled rows follow; the
        // progress is then set to 100.
        if (row.cells[2].empty()) {
            e.printSetBoxText(T("T_840"), 100);
            break;
        }
        // Unmarked rows are skipped before any adding up, so folder sums and the running total
        // cover the marked rows only.
        if (job.variant == 1 && !row.marked) continue;
        const auto& c = row.cells;
        const double amount = JoxStrings::ToNumber(c[7], false);
        // This has to come before the row's own fields are set, since endGroup puts the previous
        // folder into vGruppe. It also has to precede the addition below, or the new row's amount
        // would land in the old folder's sum.
        if (inGroup && c[1] != group) endGroup();
        group = c[1];
        inGroup = true;
        groupTotal += amount;
        total += amount;
        text(e, "vGruppe", c[1]);
        text(e, "vDok-Nr", c[2]);
        text(e, "vKbez", c[3]);
        text(e, "vFak-Nr", c[4]);
        // The payment date gets a second line only when there is one; without it the cell holds
        // just the invoice date.
        text(e, "vFak-Dat", T("T_2343") + " " + c[5] + (c[6].empty() ? "" : "\n" + T("T_2344") + " " + c[6]));
        text(e, "vBetrag", c[7]);
        number(e, "dBetrag", amount);
        number(e, "nTage", JoxStrings::ToNumber(c[8], false));
        text(e, "vStatus", c[9]);
        // This is the total up to and including the current row, so amounts of 100 and 50 show 100
        // and then 150.
        text(e, "vLaufTotal", conditiontables::FormatNumber("#,##0.00", total));
        if (job.variant == 2) text(e, "vMemo", memoOf(c[1], c[10]));
        repeat(e, &report::Engine::printFields);
    }
    // A change of folder closes only the folder before it, so the last one is closed here. Without
    // printed rows inGroup is still false and nothing is output.
    endGroup();
    repeat(e, &report::Engine::printFieldsEnd);
    return e.printEnd();
}

}  // namespace fakdruck
