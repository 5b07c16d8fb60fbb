/*
 * Turns a workbook's first sheet into an editable list and writes the marked part of that list
 * into a document's database. ReadWorkbook delivers the sheet, BuildList lays its rows out in
 * fixed cells with the numbers already formatted, ChangeMark and ClearMarks choose what is taken,
 * and Import reads the cells back through Number and Whole. The order of the rows carries the
 * structure: a position belongs to the report above it and is priced from the catalogue opened
 * last. Import checks the whole list before it opens the database, then writes inside one
 * transaction.
 */
#include "exchange/AppImport.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "datastore/TableKinds.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxStrings.h"
#include "platform/db/Connection.h"
#include "platform/excel/Workbook.h"
#include "platform/ini/Utf8.h"
#include "platform/os/NumberText.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"
#include "positions/Positionen.h"

namespace appimport {

// NaN and infinity become 0, so callers can compare, truncate and multiply the result without a
// check of their own.
double Number(const std::string& text) {
    const double v = JoxStrings::ToNumber(text, false);
    return std::isfinite(v) ? v : 0;
}

// Cuts towards zero, so -2.9 gives -2. The bounds are tested while the value is still a double,
// because casting one that does not fit the integer type is undefined.
std::int64_t Whole(const std::string& text) {
    const double v = std::trunc(Number(text));
    if (v > 2147483647.0) return 2147483647;
    if (v < -2147483647.0) return -2147483647;
    return static_cast<std::int64_t>(v);
}

std::string CreationIfMissing(int kind) {
    // rfind with position 0 is a prefix test. "CREATE TABLE X (...)" becomes "CREATE TABLE IF NOT
    // EXISTS X (...)"; a text that starts differently or already has the clause is returned as it
    // is.
    const std::string t = tablekinds::creationText(kind);
    const std::string head = "CREATE TABLE";
    return t.rfind(head, 0) == 0 && t.find("IF NOT EXISTS") == std::string::npos
               ? "CREATE TABLE IF NOT EXISTS" + t.substr(head.size())
               : t;
}

namespace {

// Formats with "." first and uses that dot to split the text, then puts in the regional signs:
// 1234.5 with 2 decimals becomes "1234.50", then "1", the thousands separator, "234", the decimal
// sign and "50". Values that are not finite or reach 1e15 are shown as 0.
std::string formatted(double v, int decimals) {
    const os::RegionalSettings r = os::processFormat();
    if (!std::isfinite(v) || std::fabs(v) >= 1e15) v = 0;
    const std::string s = os::numberText(std::fabs(v), 'f', decimals);
    const std::size_t dot = s.find('.');
    const std::string intPart = s.substr(0, dot);
    std::string out;
    for (std::size_t i = 0; i < intPart.size(); ++i) {
        if (i && (intPart.size() - i) % 3 == 0) out += r.thousandsSeparator;
        out += intPart[i];
    }
    // A value that rounds to zero gets no minus: -0.001 with 2 decimals has no digit from 1 to 9
    // in its text.
    bool zero = true;
    for (char c : s)
        if (c >= '1' && c <= '9') zero = false;
    return (v < 0 && !zero ? "-" : "") + out + (r.decimalSign.empty() ? "." : r.decimalSign) + s.substr(dot + 1);
}

// Excel's limit counts characters: the cut never splits one.
std::string cutCell(std::string s) {
    // A text has at least as many bytes as characters, so one within the limit in bytes needs no
    // counting.
    if (s.size() > kMaxCellChars) s.resize(utf8::offsetOfChar(s, kMaxCellChars));
    return s;
}

}  // namespace

// sheet is assigned only on success; after a failure the caller's sheet is unchanged and error is
// filled.
bool ReadWorkbook(const std::filesystem::path& file, excel::Sheet& sheet, ReadError& error) {
    excel::Workbook book;
    std::string why;
    excel::ReadFailure failure = excel::ReadFailure::None;
    if (!excel::readWorkbook(file, book, why, failure) || book.sheets.empty()) {
        // A workbook that was read but holds no sheets carries no failure code of its own and is
        // reported as NotWorkbook.
        error = {excel::textKey(failure == excel::ReadFailure::None ? excel::ReadFailure::NotWorkbook : failure), why};
        return false;
    }
    // The grid reader takes the first sheet, whichever was active when the app saved it.
    const excel::Sheet& first = book.sheets.front();
    if (first.rows.size() > kMaxSheetRows) {
        error = {excel::textKey(excel::ReadFailure::TooLarge),
                 "row " + std::to_string(first.rows.size()) + " > " + std::to_string(kMaxSheetRows)};
        return false;
    }
    sheet = first;
    return true;
}

std::string QuantityText(double q, bool nk3) { return formatted(q, nk3 ? 3 : 2); }
// Import reads the empty text back as 0 and then leaves the factor out of the total.
std::string FactorText(double f) { return f == 0 ? std::string() : formatted(f, 3); }

// c is the list row to fill next and runs apart from the sheet row r, since empty rows set the
// blocks apart. A header, "B", "K", "R" and "P" on sheet rows 1 to 5 land in list rows 1, 2, 4 and
// 5, the header being dropped; a following "B" goes to row 7 and leaves row 6 empty.
List BuildList(const excel::Sheet& sheet, bool nk3) {
    List list(kMinListRows);
    // Makes room for the target row and at least one empty row behind it, so the write stays
    // within the list.
    auto put = [&](std::size_t at, ListRow row) {
        // A long workbook grows the list instead of losing its last rows.
        if (at + 2 > list.size()) list.resize(at + 2);
        list[at] = std::move(row);
    };
    std::size_t c = 1;
    for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
        const std::string kind = sheet.text(r, 0);
        if (kind.empty()) continue;
        // Once c has passed 40, each sheet row with a text in its first column adds an empty row
        // at the end, even if its kind is skipped on the next line.
        if (c > 40) list.emplace_back();
        if (kind != "B" && kind != "K" && kind != "R" && kind != "P") continue;
        ListRow row;
        row.kind = kind;
        row.marked = true;
        // Kept because list rows and sheet rows drift apart; Import reports a refused row by this
        // number.
        row.sheetRow = r + 1;
        row.cell[2] = kind;
        auto col = [&](std::size_t sheetCol) { return cutCell(sheet.text(r, sheetCol)); };
        row.cell[3] = col(1);
        row.cell[4] = col(2);
        if (kind == "R") row.cell[5] = col(3);
        if (kind == "P") {
            const std::int64_t spalte = Whole(col(3));
            // An empty, unreadable or zero price column becomes 1, so Import looks up VK1 for it.
            row.cell[5] = std::to_string(spalte == 0 ? 1 : spalte);
            row.cell[6] = col(4);
            row.cell[7] = col(5);
            // Import reads this rounded text, not the sheet's value: without nk3 a quantity of
            // 2.3456 is imported as 2.35.
            row.cell[8] = QuantityText(Number(col(6)), nk3);
            row.cell[9] = FactorText(Number(col(7)));
        }
        if (kind == "B") {
            // A site on one of the first two sheet rows, with or without a header above it, stays
            // in list row 1; a later one leaves an empty row before itself.
            if (r + 1 > 2) ++c;
            put(c, std::move(row));
        } else if (kind == "K" || kind == "R") {
            put(c + 1, std::move(row));
            c += 2;
        } else {
            put(c, std::move(row));
            ++c;
        }
    }
    return list;
}

// Row 0 is the header and is ignored, as is a row outside the list. A "K" or "P" row changes just
// itself. Marking a position does not mark its report, and Import passes over marked positions
// below an unmarked report.
void ChangeMark(List& list, int row, bool state) {
    if (row < 1 || row >= int(list.size())) return;
    list[std::size_t(row)].marked = state;
    const std::string kind = list[std::size_t(row)].kind;
    if (kind != "B" && kind != "R") return;
    for (std::size_t r = std::size_t(row) + 1; r < list.size(); ++r) {
        const std::string& k = list[r].kind;
        // The empty rows that BuildList leaves between blocks do not end the range.
        if (k.empty()) continue;
        if (k == "B" || (kind == "R" && k == "R")) break;
        list[r].marked = state;
    }
}

void ClearMarks(List& list) {
    for (auto& r : list)
        if (!r.kind.empty()) r.marked = false;
}

bool HasRows(const List& list) {
    for (std::size_t r = 1; r < list.size(); ++r)
        if (!list[r].cell[3].empty()) return true;
    return false;
}

ImportOutcome Import(const List& list, const ImportSetup& setup) {
    using Result = ImportOutcome::Result;
    ImportOutcome out;
    auto progress = [&](int v) {
        if (setup.progress) setup.progress(v);
    };

    // First the rows that would end up in the wrong place: they refuse the workbook as a whole.
    {
        // Set by unmarked reports too, so a marked position below one is not refused; the write
        // pass skips it. A new site ends the report, a catalogue row does not.
        bool inReport = false;
        for (std::size_t r = 1; r < list.size(); ++r) {
            const ListRow& row = list[r];
            if (row.kind == "B") inReport = false;
            if (row.kind == "R") {
                inReport = true;
                // A report number must be positive because the write pass uses 0 for "no report".
                if (row.marked && Whole(row.cell[3]) <= 0) {
                    out.result = Result::Refused;
                    out.row = int(row.sheetRow);
                    out.textKey = "T_APP01";
                    return out;
                }
            }
            if (row.kind == "P" && row.marked && !row.cell[3].empty() && !inReport) {
                out.result = Result::Refused;
                out.row = int(row.sheetRow);
                out.textKey = "T_APP02";
                return out;
            }
        }
    }

    const auto windowsPath = TpSQLitefrm::DatabasePath(30, setup.ordner, setup.alias);
    if (!windowsPath) {
        out.result = Result::WriteFailed;
        out.detail = setup.ordner + "\\" + setup.alias;
        return out;
    }
    const bool anyReport = [&] {
        for (const auto& r : list)
            if (r.kind == "R" && r.marked) return true;
        return false;
    }();
    // Without a marked report the database is not opened. Progress still runs through all rows,
    // and the outcome is Done with zero counts.
    if (!anyReport) {
        for (std::size_t r = 1; r < list.size(); ++r) progress(int(r));
        return out;
    }
    std::int64_t order = setup.maxReportOrder ? setup.maxReportOrder() : 0;

    db::Connection c;
    // Both tables are made before the transaction begins, so they remain even if the import is
    // rolled back.
    if (!c.open(os::toHostPath(*windowsPath), db::OpenMode::CreateIfMissing) || !c.execScript(CreationIfMissing(34)) ||
        !c.execScript(CreationIfMissing(32))) {
        out.result = Result::WriteFailed;
        out.detail = c.lastError();
        return out;
    }
    db::Transaction tx(c);
    db::Query insertPosi(c, TpSQLitefrm::InsertSqlJoxPosi());
    db::Query insertHead(c, TpSQLitefrm::InsertSqlJoxRapKopf());
    // Preparing both statements here makes a statement that does not fit the tables fail before a
    // row is written.
    if (!tx.ok() || !insertPosi.prepare() || !insertHead.prepare()) {
        out.result = Result::WriteFailed;
        out.detail = c.lastError().empty() ? insertPosi.lastError() + insertHead.lastError() : c.lastError();
        return out;
    }
    auto failed = [&](const std::string& why) {
        out.result = Result::WriteFailed;
        out.detail = why;
        // The counts return to 0 because the rows they stand for are discarded.
        out.reports = out.positions = 0;
        return out;   // the transaction rolls back
    };
    auto catalogueFailed = [&](const ListRow& row, const std::string& why) {
        out.result = Result::CatalogueFailed;
        out.catalogue = row.cell[3];
        out.detail = why;
        out.reports = out.positions = 0;
        return out;
    };
    const auto posiDefs = tablekinds::find(32);
    // Gives every column a value of its type, so columns a caller does not set are stored as "" or
    // 0 instead of NULL. It has to run before the values of each row are set, or those of the row
    // before would carry over.
    auto clearParams = [&] {
        insertPosi.clearParams();
        for (const auto& col : posiDefs->columns) {
            const std::string name(col.name);
            if (col.type == "TEXT" || col.type == "BLOB") insertPosi.setParam(name, std::string());
            else if (col.type == "REAL" || col.type == "DOUBLE") insertPosi.setParam(name, 0.0);
            else insertPosi.setParam(name, 0);
        }
    };

    db::Connection catalogue;
    std::optional<db::Query> article;
    std::int64_t report = 0;   // the report whose positions follow; 0 for none
    int j = 0;
    // Pads the finished report with empty rows. After 12 positions the limit is 30 and k runs from
    // 13 to 29, which makes 17 rows; after 35 it is 45 and 9 rows follow. As k is greater than j,
    // the keys 1200 * k lie above the position keys 100 + j of the same report.
    auto endPositions = [&]() -> bool {
        if (report == 0) return true;   // a report without positions gets its empty rows too
        const int limit = j > 30 ? j + 10 : 30;
        for (int k = j + 1; k < limit; ++k) {
            clearParams();
            insertPosi.setParam("PKEY", std::int64_t(1200) * k);
            insertPosi.setParam("RAPNR", report);
            if (!insertPosi.exec()) return false;
        }
        j = 0;
        return true;
    };

    for (std::size_t r = 1; r < list.size(); ++r) {
        progress(int(r));
        const ListRow& row = list[r];
        if (row.kind == "B" || row.kind == "R") {
            // The padding has to come first, while report and j still describe the finished
            // report. Setting report to 0 afterwards makes the positions below an unmarked report
            // drop out.
            if (!endPositions()) return failed(insertPosi.lastError());
            report = 0;
        }
        if (row.kind == "K" && row.marked && setup.useCatalogues) {
            const std::filesystem::path file = setup.catalogueFile ? setup.catalogueFile(row.cell[3]) : std::filesystem::path();
            // The query belongs to the catalogue connection, so it goes before the connection is
            // closed. An unmarked "K" row does not get here and leaves the previous catalogue in
            // use.
            article.reset();
            catalogue.close();
            if (file.empty() || !catalogue.open(file, db::OpenMode::Existing)) return catalogueFailed(row, catalogue.lastError());
            // COLLATE BINARY makes the match exact, upper and lower case included, whatever
            // collation the column has.
            article.emplace(catalogue, "SELECT * FROM ART_JoxRudud WHERE ARTNR1 = ?1 COLLATE BINARY ORDER BY ARTNR1 ASC LIMIT 1");
            if (!article->prepare()) return catalogueFailed(row, article->lastError());
        } else if (row.kind == "R" && row.marked) {
            const std::int64_t n = Whole(row.cell[3]);
            const std::string periode = row.cell[4], text = row.cell[5];
            db::DataSet found = c.select("SELECT PKEY FROM JoxRapKopf WHERE PKEY = ?1", {{1, n}});
            if (!found.ok()) return failed(found.error());
            // A known report gets new texts but keeps its IFOLGE; a new one takes the next number,
            // so with a highest order of 7 the first new report gets 8.
            if (found.recordCount() > 0) {
                if (!c.exec("UPDATE JoxRapKopf SET PERIODE = ?1, BESCHRIEB = ?2, HINWEIS = ?3 WHERE PKEY = ?4",
                            {{1, periode}, {2, text}, {3, text}, {4, n}}))
                    return failed(c.lastError());
            } else {
                insertHead.clearParams();
                insertHead.setParam("PKEY", n);
                insertHead.setParam("IFOLGE", ++order);
                insertHead.setParam("PERIODE", periode);
                insertHead.setParam("HINWEIS", text);
                insertHead.setParam("BESCHRIEB", text);
                if (!insertHead.exec()) return failed(insertHead.lastError());
            }
            // Clears the report's old positions and padding, so importing it again replaces them.
            // If a number occurs twice in the list, the later report's positions remain.
            if (!c.exec("DELETE FROM JoxPosi WHERE RAPNR = ?1", {{1, n}})) return failed(c.lastError());
            ++out.reports;
            report = n;
            j = 0;
        } else if (row.kind == "P" && row.marked && report != 0 && !row.cell[3].empty()) {
            // A position without an article number is left out; the report's numbering goes on.
            clearParams();
            ++j;
            const std::string posText = posi::Text_kodieren(row.cell[4]);
            const std::int64_t spalte = Whole(row.cell[5]);
            const double menge = Number(row.cell[8]);
            const double faktor = row.cell[9].empty() ? 0 : Number(row.cell[9]);
            // "S" and price 0 stay in place when catalogues are switched off or the lookup yields
            // no price.
            std::string ketyp = "S";
            double preis = 0;
            if (setup.useCatalogues) {
                if (!article) {
                    out.errorMark = true;
                    out.memo.push_back(row.cell[3] + " " + posText);
                } else {
                    article->setParam(1, row.cell[3]);
                    db::DataSet a = article->select();
                    if (!a.ok()) {
                        out.errorMark = true;
                        out.memo.push_back(row.cell[3] + " " + posText);
                    } else if (a.recordCount() > 0) {
                        a.first();
                        const std::string field = "VK" + std::to_string(spalte);
                        // Column 3 reads VK3. The field test is needed besides the range, as the
                        // article table need not have a column for each number up to 10.
                        if (spalte >= 1 && spalte <= 10 && a.hasField(field)) {
                            preis = a.fieldByName(field).value().toFloat();
                            if (!std::isfinite(preis)) preis = 0;
                            const db::Value typ = a.hasField("TYP") ? a.fieldByName("TYP").value() : db::Value();
                            // TYP may be stored as text or as a number, and NULL counts as 0. Only
                            // a whole value from 0 to 9 may index the ten letters; 2.5 or 12
                            // leaves "S".
                            const double t = typ.isNull() ? 0 : typ.type() == db::Value::Type::Text ? Number(typ.toString()) : typ.toFloat();
                            if (t == std::trunc(t) && t >= 0 && t <= 9) ketyp = setup.costLetters[std::size_t(t)];
                        } else {
                            out.errorMark = true;
                            out.memo.push_back(row.cell[3] + " " + posText);
                        }
                    }
                }
            }
            insertPosi.setParam("PKEY", std::int64_t(100) + j);
            insertPosi.setParam("RAPNR", report);
            insertPosi.setParam("POSNR", row.cell[3]);
            insertPosi.setParam("KETYP", ketyp);
            insertPosi.setParam("POSTXT", posText);
            insertPosi.setParam("PICHOEHE", 1);
            insertPosi.setParam("SPNR", spalte);
            insertPosi.setParam("SPTXT", row.cell[6]);
            insertPosi.setParam("MEH", row.cell[7]);
            insertPosi.setParam("MENGE", menge);
            insertPosi.setParam("RABFAKT", faktor);
            insertPosi.setParam("PREIS", preis);
            // A factor of 0 means none and counts as 1: price 10 and quantity 2 give 20, with
            // factor 0.9 they give 18.
            insertPosi.setParam("TOTAL", preis * menge * (faktor == 0 ? 1 : faktor));
            if (!insertPosi.exec()) return failed(insertPosi.lastError());
            ++out.positions;
        }
    }
    // The last report has no following "B" or "R" row to close it, so its padding is written here.
    if (!endPositions()) return failed(insertPosi.lastError());
    if (!tx.commit()) return failed(c.lastError());
    return out;
}

}  // namespace appimport
