#pragma once
// Drives a job the way the print code does: first page, rows with the -998 loop, table end.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TestEnv.h"
#include "platform/report/core/Engine.h"
#include "platform/report/core/Pages.h"

namespace reporttest {

inline std::filesystem::path testLayout() { return std::filesystem::path(REPORT_TEST_DIR) / "Test.lst"; }

// A layout written from its text into a fresh folder of that name.
inline std::filesystem::path layoutFile(const char* folder, const char* name, const char* text) {
    const auto dir = testenv::freshDir(folder);
    std::ofstream(dir / name) << text;
    return dir / name;
}

struct Row {
    std::string posNr, text;
    double total = 0;
    int steuerung = 0;
};

// Runs the page loop over the rows; gives the number of print() calls (guarded against loops).
inline int runRows(report::Engine& e, const std::vector<Row>& rows) {
    int prints = 0;
    int guard = 0;
    while (e.print() == report::kPageFull && ++guard < 1000) ++prints;
    ++prints;
    for (const Row& r : rows) {
        e.defineField("PosNr", r.posNr, report::kTypeText);
        e.defineField("Bezeichnung", r.text, report::kTypeText);
        e.defineField("Total", report::numberText(r.total), report::kTypeNumber);
        e.defineField("iSteuerung", std::to_string(r.steuerung), report::kTypeNumber);
        int res = e.printFields();
        while (res == report::kPageFull && ++guard < 100000) {
            e.print();
            ++prints;
            res = e.printFields();
        }
    }
    e.defineVariable("iWasserSeitenZaehler", std::to_string(e.currentPage()), report::kTypeNumber);
    while (e.printFieldsEnd() == report::kPageFull && ++guard < 1000) {}
    return prints;
}

inline std::vector<Row> numberedRows(int n, double total = 10) {
    std::vector<Row> rows;
    for (int i = 1; i <= n; ++i) rows.push_back({std::to_string(i), "Position " + std::to_string(i), total, 0});
    return rows;
}

// The texts of a page, joined in drawing order with "|".
inline std::string pageText(const report::Page& p) {
    std::string s;
    for (const auto& d : p.items)
        if (d.kind == report::DrawItem::Kind::Text) s += d.text + "|";
    return s;
}

inline bool pageHas(const report::Page& p, const std::string& text) {
    for (const auto& d : p.items)
        if (d.kind == report::DrawItem::Kind::Text && d.text == text) return true;
    return false;
}

}  // namespace reporttest
