/*
 * Loads golden lists from fixture files and compares them with what a recording engine logged.
 * goldenList parses a file and declarations filters an engine's log, so both sides end up as
 * report::LogEntry vectors in order, which EXPECT_DECLARATIONS then compares through describe.
 */
#pragma once
// Golden declaration lists: one declaration a line, "kind<TAB>name<TAB>type<TAB>value", lines
// starting with "#" are comments.
#include <fstream>
#include <string>
#include <vector>

#include "TestEnv.h"
#include "platform/report/core/RecordingEngine.h"

inline std::vector<report::LogEntry> goldenList(const std::string& fixture) {
    // Binary mode leaves the bytes as they are in the file. A file that cannot be opened gives an
    // empty list.
    std::ifstream in(testenv::fixture("printing/" + fixture), std::ios::binary);
    std::vector<report::LogEntry> out;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        report::LogEntry e;
        std::string* parts[] = {&e.kind, &e.name, &e.type, &e.value};
        std::size_t start = 0;
        for (int i = 0; i < 4; ++i) {
            // The fourth column takes the rest of the line, so a value may itself contain tabs.
            // The three tabs before it have to be there, even when a column is empty.
            const std::size_t tab = i < 3 ? line.find('\t', start) : std::string::npos;
            *parts[i] = line.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
            start = tab + 1;
        }
        out.push_back(e);
    }
    return out;
}

// The declarations of a log, without the calls and options between them.
inline std::vector<report::LogEntry> declarations(const report::RecordingEngine& ll) {
    // Log order is kept, so the number in a failure message counts declarations and not log
    // entries.
    std::vector<report::LogEntry> out;
    for (const auto& e : ll.log())
        if (e.kind == "variable" || e.kind == "field") out.push_back(e);
    return out;
}

// The brackets make blanks and empty values visible: a value of " 1" shows as [ 1], an empty one
// as [].
inline std::string describe(const report::LogEntry& e) {
    return e.kind + " " + e.name + " " + e.type + " [" + e.value + "]";
}

// Compares entry by entry so that a failure names the first declaration that differs.
#define EXPECT_DECLARATIONS(actual, expected)                                                   \
    do {                                                                                        \
        const auto& a_ = (actual);                                                              \
        const auto& e_ = (expected);                                                            \
        for (std::size_t i_ = 0; i_ < std::min(a_.size(), e_.size()); ++i_)                     \
            EXPECT_EQ(describe(a_[i_]), describe(e_[i_])) << "declaration " << i_ + 1;          \
        EXPECT_EQ(a_.size(), e_.size());                                                        \
    } while (0)
