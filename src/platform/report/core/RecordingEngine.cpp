/*
 * Logs declarations, options and print calls in one ordered list, and plays back scripted results
 * where a real engine would lay out pages. Declarations and options also go to the base Engine, so
 * its stored state stays usable by value(). The print calls draw nothing: they take a result from
 * their own queue, and the page number follows from kPageFull results through full_.
 */
#include "platform/report/core/RecordingEngine.h"

namespace report {

void RecordingEngine::defineVariableStart() {
    Engine::defineVariableStart();
    log_.push_back({"call", "defineVariableStart", "", ""});
}
void RecordingEngine::defineFieldStart() {
    Engine::defineFieldStart();
    log_.push_back({"call", "defineFieldStart", "", ""});
}
void RecordingEngine::defineVariable(std::string_view name, std::string_view content, ValueType type) {
    Engine::defineVariable(name, content, type);
    log_.push_back({"variable", std::string(name), std::string(typeName(type)), std::string(content)});
}
void RecordingEngine::defineField(std::string_view name, std::string_view content, ValueType type) {
    Engine::defineField(name, content, type);
    log_.push_back({"field", std::string(name), std::string(typeName(type)), std::string(content)});
}
// Logs what the base holds after the declaration, not the content passed in, so the base call has
// to come first.
void RecordingEngine::defineSumVariable(std::string_view name, std::string_view content) {
    Engine::defineSumVariable(name, content);
    log_.push_back({"sum", std::string(name), "number", sumVariable(name)});
}
void RecordingEngine::defineUserVariable(std::string_view name, std::string_view content) {
    Engine::defineUserVariable(name, content);
    log_.push_back({"user", std::string(name), "text", std::string(content)});
}
int RecordingEngine::setOption(int n, long long v) {
    log_.push_back({"option", std::to_string(n), "number", std::to_string(v)});
    return Engine::setOption(n, v);
}
int RecordingEngine::setOptionString(int n, std::string_view v) {
    log_.push_back({"option", std::to_string(n), "text", std::string(v)});
    return Engine::setOptionString(n, v);
}
int RecordingEngine::printSetOption(int n, long long v) {
    log_.push_back({"printoption", std::to_string(n), "number", std::to_string(v)});
    return Engine::printSetOption(n, v);
}
int RecordingEngine::printSetOptionString(int n, std::string_view v) {
    log_.push_back({"printoption", std::to_string(n), "text", std::string(v)});
    return Engine::printSetOptionString(n, v);
}
void RecordingEngine::setExportParameter(std::string_view exportName, std::string_view key, std::string_view value) {
    Engine::setExportParameter(exportName, key, value);
    log_.push_back({"parameter", std::string(exportName) + ":" + std::string(key), "text", std::string(value)});
}

// The attempt is logged even when it fails. Scripts and earlier log entries stay, and a scripted
// start result applies to later starts too until scriptStart() changes it.
int RecordingEngine::start(const std::filesystem::path& project, std::string_view title) {
    log_.push_back({"start", project.string(), "", std::string(title)});
    page_ = 0;
    full_ = false;
    running_ = startResult_ == 0;
    if (!running_) return fail(startResult_, "scripted start failure");
    return 0;
}

int RecordingEngine::next(std::deque<int>& script) {
    if (script.empty()) return 0;
    const int r = script.front();
    script.pop_front();
    return r;
}

// Only sets full_, never clears it, so callers must clear it before they call this.
void RecordingEngine::call(std::string name, int result) {
    log_.push_back({"call", std::move(name), "", std::to_string(result)});
    if (result == kPageFull) full_ = true;
}

// A full page is turned by the following call, not by the one that reported it. With the script
// {0, kPageFull, 0} the three calls end on pages 1, 1 and 2.
int RecordingEngine::print() {
    if (page_ == 0 || full_) ++page_;
    full_ = false;
    const int r = next(print_);
    call("print", r);
    return r;
}
// Leaves full_ standing: repeated calls stay on the same page until print() or printFieldsEnd()
// turns it.
int RecordingEngine::printFields() {
    if (page_ == 0) page_ = 1;
    const int r = next(fields_);
    call("printFields", r);
    return r;
}
// Each kPageFull here costs another page: after a full page 1, the script {kPageFull, 0} ends on
// page 3.
int RecordingEngine::printFieldsEnd() {
    if (full_) ++page_;
    full_ = false;
    const int r = next(end_);
    call("printFieldsEnd", r);
    return r;
}
void RecordingEngine::resetProjectState() {
    page_ = 0;
    full_ = false;
    log_.push_back({"call", "resetProjectState", "", ""});
}
// page_ is kept, so currentPage() still gives the last page afterwards.
int RecordingEngine::printEnd() {
    running_ = false;
    log_.push_back({"call", "printEnd", "", ""});
    return 0;
}
void RecordingEngine::printSetBoxText(std::string_view text, int percent) {
    Engine::printSetBoxText(text, percent);
    log_.push_back({"box", std::string(text), "", std::to_string(boxPercent())});
}

std::vector<LogEntry> RecordingEngine::entries(std::string_view kind) const {
    std::vector<LogEntry> out;
    for (const auto& e : log_)
        if (e.kind == kind) out.push_back(e);
    return out;
}

// Reads the declarations, not the log, so clearLog() doesn't affect it. An undeclared name and an
// empty content both give an empty string.
std::string RecordingEngine::value(DeclKind kind, std::string_view name) const {
    const Value* v = decl_.find(kind, name);
    return v ? v->content : std::string();
}

}  // namespace report
