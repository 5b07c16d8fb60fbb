#pragma once
// An engine for headless tests of the print code: it logs every declaration and call in order and
// answers print(), printFields() and printFieldsEnd() from scripts (0 once a script runs out).
#include <deque>
#include <string>
#include <vector>

#include "platform/report/core/Engine.h"

namespace report {

struct LogEntry {
    std::string kind;    // "variable", "field", "sum", "user", "start", "call", "option", "box"
    std::string name;    // the declared name, the called routine, the option number
    std::string type;    // typeName() of a declaration
    std::string value;
    bool operator==(const LogEntry&) const = default;
};

class RecordingEngine : public Engine {
public:
    void defineVariableStart() override;
    void defineFieldStart() override;
    void defineVariable(std::string_view name, std::string_view content, ValueType type) override;
    void defineField(std::string_view name, std::string_view content, ValueType type) override;
    using Engine::defineField;
    using Engine::defineVariable;
    void defineSumVariable(std::string_view name, std::string_view content) override;
    void defineUserVariable(std::string_view name, std::string_view content) override;
    int setOption(int n, long long v) override;
    int setOptionString(int n, std::string_view v) override;
    int printSetOption(int n, long long v) override;
    int printSetOptionString(int n, std::string_view v) override;
    void setExportParameter(std::string_view exportName, std::string_view key, std::string_view value) override;

    int start(const std::filesystem::path& project, std::string_view title) override;
    int print() override;
    int printFields() override;
    int printFieldsEnd() override;
    int currentPage() const override { return page_; }
    void resetProjectState() override;
    int printEnd() override;
    void printSetBoxText(std::string_view text, int percent) override;

    // Scripts of results, used from the front; e.g. {0, kPageFull, 0}.
    void scriptPrint(std::vector<int> r) { print_.assign(r.begin(), r.end()); }
    void scriptPrintFields(std::vector<int> r) { fields_.assign(r.begin(), r.end()); }
    void scriptPrintFieldsEnd(std::vector<int> r) { end_.assign(r.begin(), r.end()); }
    void scriptStart(int result) { startResult_ = result; }
    // Fires a notification through the registered callback, as the layout engine would.
    int fire(const Notification& n) { return notify(n); }

    const std::vector<LogEntry>& log() const { return log_; }
    // Entries of one kind, in order.
    std::vector<LogEntry> entries(std::string_view kind) const;
    // The last content a name was declared with, as the next object would print it.
    std::string value(DeclKind kind, std::string_view name) const;
    void clearLog() { log_.clear(); }
    bool running() const { return running_; }

private:
    int next(std::deque<int>& script);
    void call(std::string name, int result);
    std::vector<LogEntry> log_;
    std::deque<int> print_, fields_, end_;
    int startResult_ = 0;
    int page_ = 0;
    bool full_ = false;
    bool running_ = false;
};

}  // namespace report
