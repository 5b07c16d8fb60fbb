/*
 * Turns bank payments into list rows by looking them up in the document index, and books chosen
 * rows back into the index and the working databases. PaymentList::Add writes its findings into a
 * row's cells as text, and BookRows later takes the amounts, date, alias and folder from those
 * same cells, so cell positions and formats bind the two. Both work through the shared dataset of
 * TpSQLitefrm, so values are copied out before it is closed. In booking, SelectDocument comes
 * first, as it sets the Dokument() globals that the later steps use.
 */
#include "accounting/BankMatching.h"
#include "documents/OpenDocument.h"

#include "conditions/ConditionTables.h"
#include "datastore/TpSQLitefrm.h"
#include "documents/DokuInUse.h"
#include "documents/DokuIndexStatus.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxDatum.h"
#include "foundation/JoxPCloud.h"
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"
#include "foundation/TabEintrag.h"
#include "documents/DocumentWindow.h"
#include "platform/os/Numbers.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace bankmatch {

namespace {

using conditiontables::FormatNumber;

// Makes amounts comparable with == and !=: 0.1 + 0.2 is 0.30000000000000004 as a double and comes
// back as 0.3.
double centimes(double v) { return std::round(v * 100.0) / 100.0; }

std::string text(const SqlDataSet& d, const char* column) { return d.fieldByName(column).asString(); }

// The first index row whose column equals the value; fills nothing when the value is empty.
bool lookup(const char* column, const std::string& value) {
    if (value.empty()) return false;
    return TpSQLitefrm::SelectRecord(column, value, "JoxTable");
}

// The extra %c catches trailing text: "05.03.2024" gives 3 conversions, "05.03.2024x" gives 4 and
// is refused. One-digit days and months pass; ymd.ok() sorts out dates such as 31.02.2024.
std::optional<std::chrono::sys_days> parseDate(const std::string& t) {
    int d = 0, m = 0, y = 0;
    char tail = 0;
    if (std::sscanf(t.c_str(), "%2d.%2d.%4d%c", &d, &m, &y, &tail) != 3) return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(m)},
                                          std::chrono::day{static_cast<unsigned>(d)}};
    if (!ymd.ok()) return std::nullopt;
    return std::chrono::sys_days{ymd};
}

}  // namespace

ImportSettings ReadImportSettings() {
    ImportSettings s;
    const JoxAppData app;
    s.layout.position = app.ReadInteger("EZ", "FakNrPos", 0);
    s.layout.length = app.ReadInteger("EZ", "FakNrLen", 0);
    const TabEintrag tab;
    // Room for 19 digits; a value that is no number counts as none.
    const double width = std::min(static_cast<double>(tab.ReadFloat("Faktura", "FakStellen")), 19.0);
    s.pattern.width = std::max(0, os::toInteger<int>(width).value_or(0));
    s.pattern.lastNumber = tab.ReadString("Faktura", "FakNr", false);
    return s;
}

// The count is signed: 28.02.2024 to 01.03.2024 gives 2, the other way round -2. On false, days
// keeps its old value.
bool DaysBetween(const std::string& from, const std::string& to, long& days) {
    const auto a = parseDate(from);
    const auto b = parseDate(to);
    if (!a || !b) return false;
    days = static_cast<long>((*b - *a).count());
    return true;
}

bool PaymentList::Add(const bankfile::Payment& p) {
    if (p.camt && p.reference.find("CH") != std::string::npos) return false;
    Row row;
    auto& c = row.cells;
    const bankfile::InvoiceNumbers number = bankfile::FormatInvoiceNumber(p.digits, settings_.pattern);

    bool found = false;
    if (TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) {
        TpSQLitefrm::CreateTable(14);
        // Tried in this order, and the first hit ends the search: the number column before the
        // short name, the formatted number before the plain one. A hit by short name has
        // withNumber false, so cell 1 stays empty and nameOf falls back to cell 2.
        const struct {
            const char* column;
            const std::string& value;
            bool withNumber;
        } lookups[] = {{"DK_FAKNR", number.formatted, true},
                       {"DK_FAKNR", number.plain, true},
                       {"DK_KBEZ", number.formatted, false},
                       {"DK_KBEZ", number.plain, false}};
        for (const auto& l : lookups) {
            if (!lookup(l.column, l.value)) continue;
            const SqlDataSet& d = TpSQLitefrm::dataSet();
            found = true;
            if (l.withNumber) c[1] = text(d, "DK_FAKNR");
            c[2] = text(d, "DK_KBEZ");
            c[3] = text(d, "DK_BEZ");
            c[4] = text(d, "DK_GRUPPE");
            c[5] = JoxDatum::ConvertDate(text(d, "DK_FAKDAT"), 0);
            // Row::matched() tests cell 8, so it is filled for a found document alone. Without a
            // gross amount the net amount is listed.
            const double brutto = d.fieldByName("DK_BRUTTO").asFloat();
            c[8] = FormatNumber("", brutto != 0 ? brutto : d.fieldByName("DK_NETTO").asFloat());
            c[13] = text(d, "DK_ALIASDOKU");
            break;
        }
        TpSQLitefrm::dataSet().close();
    }
    c[6] = c[11] = p.date;
    c[9] = FormatNumber("##,###,##0.00", p.amount);
    c[12] = FormatNumber("#0.00", p.charges);
    if (found) {
        long days = 0;
        if (DaysBetween(c[5], c[6], days)) c[7] = FormatNumber("###0", static_cast<double>(days));
    }
    // Taken from the formatted cells, so it agrees with what the list shows: 95.50 paid on 100.00
    // gives -4.50. A camt row leaves cell 10 empty when the difference is 0; a record file row
    // gets the zero written out.
    const double difference =
        centimes(JoxStrings::ToNumber(c[9], false) - JoxStrings::ToNumber(c[8], false));
    if (!p.camt || difference != 0) c[10] = FormatNumber("#,###,##0.00", difference);
    if (!found) {
        c[1] = number.plain;
        c[3] = "<-- " + IniTexte::Text("T_3019") + " -->";
    }
    sum_ = centimes(sum_ + p.amount);
    rows_.push_back(std::move(row));
    return true;
}

// Alias and folder are matched together. The globals change only on a hit, so after false the
// previous document is still the current one and the caller must not go on.
bool SelectDocument(const std::string& alias, const std::string& group) {
    if (!TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) {
        TpSQLitefrm::CloseDataBase();
        return false;
    }
    SqlDataSet& d = TpSQLitefrm::dataSet();
    d.close();
    d.clearParams();
    d.setCommandText("SELECT * FROM JoxTable WHERE DK_ALIASDOKU = :ALIAS AND DK_GRUPPE = :GRUPPE");
    d.setParam("ALIAS", alias).setParam("GRUPPE", group);
    const bool found = d.open() && d.recordCount() > 0;
    if (found) {
        Dokument().aAliasDoku = text(d, "DK_ALIASDOKU");
        Dokument().aKBezDoku = text(d, "DK_KBEZ");
        Dokument().aBezDoku = text(d, "DK_BEZ");
        Dokument().aKBezOrdner = text(d, "DK_GRUPPE");
        Dokument().aAliasOrdner = text(d, "DK_ALIASINT");
        if (DocumentWindow* w = CurrentDocumentWindow()) w->SetProjectCaption(Dokument().aKBezOrdner);
    }
    d.close();
    d.clearParams();
    TpSQLitefrm::CloseDataBase();
    return found;
}

// Connects with the folder and alias held in the Dokument() globals, so SelectDocument must have
// succeeded for the same document just before.
bool UpdateBasisStatus(int status, double amount) {
    if (!TpSQLitefrm::JoxSqlConnect_DB(20, Dokument().aKBezOrdner, Dokument().aAliasDoku)) {
        TpSQLitefrm::CloseDataBase();
        return false;
    }
    TpSQLitefrm::CreateTable(21);
    SqlQuery& q = TpSQLitefrm::query();
    q.close();
    q.clear();
    q.clearParams();
    q.add("UPDATE JoxBasis SET STAT = :STAT, NETT = :NETT WHERE PKEY = :PKEY");
    q.setParam("STAT", status).setParam("NETT", amount).setParam("PKEY", "B01");
    const bool ok = q.execSql();
    q.close();
    q.clearParams();
    TpSQLitefrm::CloseDataBase();
    return ok;
}

namespace {

struct IndexState {
    bool found = false;
    long long status = 0;
    double received = 0;
    std::string paidOn;
};

// A failed connection or a missing row gives the default state with status 0, which BookRows
// cannot mistake for a written booking (status 2).
IndexState readIndexState(const std::string& alias, const std::string& group) {
    IndexState st;
    if (TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) {
        SqlDataSet& d = TpSQLitefrm::dataSet();
        d.close();
        d.clearParams();
        d.setCommandText("SELECT DK_STATUS, DK_NETTO, DK_BEZDAT FROM JoxTable WHERE DK_ALIASDOKU = :ALIAS AND DK_GRUPPE = :GRUPPE");
        d.setParam("ALIAS", alias).setParam("GRUPPE", group);
        if (d.open() && d.recordCount() > 0) {
            st.found = true;
            st.status = d.fieldByName("DK_STATUS").asInteger();
            st.received = d.fieldByName("DK_NETTO").asFloat();
            st.paidOn = d.fieldByName("DK_BEZDAT").asString();
        }
        d.close();
        d.clearParams();
    }
    TpSQLitefrm::CloseDataBase();
    return st;
}

std::string nameOf(const Row& row) { return !row.cells[1].empty() ? row.cells[1] : row.cells[2]; }

}  // namespace

// The checks that can turn a row away stand before the first write: the document is selected,
// tested for a holder and, in cloud mode, copied down. Index, working database and copy back
// follow. A row that fails is reported and the loop goes on with the next.
BookReport BookRows(const std::vector<Row>& rows) {
    BookReport report;
    for (const Row& row : rows) {
        const auto& c = row.cells;
        if (c[13].empty()) continue;
        // The alias alone is not unique across projects: the listed folder names the document.
        if (!SelectDocument(c[13], c[4])) {
            report.gone.push_back(nameOf(row));
            continue;
        }
        // An open document would be written back over the booking when it is left.
        if (const auto holder = dokuinuse::MarkedBy(c[13], c[4])) {
            report.failed.push_back(nameOf(row) + " (" + *holder + ")");
            continue;
        }
        const IndexState before = readIndexState(c[13], c[4]);
        const double invoiced = centimes(JoxStrings::ToNumber(c[8], false));
        const double paid = centimes(JoxStrings::ToNumber(c[9], false));
        const std::string date = JoxDatum::ConvertDate(c[11], 1);
        // Runs before the index write, so a failed download leaves the index as it was.
        if (Tenant().CloudModus && !JoxPCloud::CopyDocumentDown(Dokument().aAliasDoku, Dokument().aKBezOrdner).ok) {
            report.failed.push_back(nameOf(row));
            continue;
        }
        dokustatusindex::Write(3, 2, date, paid, {});
        // An exact payment stores 0 in the working database, any other the amount paid: 100.00 on
        // an invoice of 100.00 gives 0, 80.00 gives 80.00. The index is handed the paid amount in
        // both cases.
        const double received = paid == invoiced ? 0.0 : paid;
        const bool basis = UpdateBasisStatus(2, received);
        const bool back =
            !Tenant().CloudModus || JoxPCloud::CopyDocumentBack(Dokument().aAliasDoku, Dokument().aKBezOrdner).ok;
        // The index is read back, and a row counts as booked only when its status and amount, the
        // working database and the cloud copy are all in order.
        const IndexState after = readIndexState(c[13], c[4]);
        const bool indexWritten = after.status == 2 && centimes(after.received) == paid;
        if (!indexWritten || !basis || !back) {
            report.failed.push_back(nameOf(row));
            continue;
        }
        ++report.booked;
        if (before.status == 2) report.alreadyPaid.push_back(nameOf(row));
        if (paid < invoiced) report.partPayments.push_back(nameOf(row));
    }
    return report;
}

int Book(const std::vector<Row>& rows) { return BookRows(rows).booked; }

}  // namespace bankmatch
