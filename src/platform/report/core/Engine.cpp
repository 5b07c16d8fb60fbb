/*
 * Keeps what the print code declares and sets, in protected members that the derived engine's job
 * reads. Declarations go to one store with a map per kind; general options and print options have
 * a store each, so the same number can hold different values in both. Nothing here lays out or
 * prints.
 */
#include "platform/report/core/Engine.h"

#include <cctype>

namespace report {
namespace {
// Folds both parts to one spelling, so setting and reading meet on the same key whatever case the
// caller uses. The cast to unsigned char is needed because toupper and tolower are undefined for
// negative values.
std::string paramKey(std::string_view exportName, std::string_view key) {
    std::string k;
    for (char c : exportName) k.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    k.push_back('|');
    for (char c : key) k.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return k;
}
}  // namespace

// Fields, sums and user variables stay.
void Engine::defineVariableStart() { decl_.clearVariables(); }
void Engine::defineFieldStart() { decl_.clearFields(); }

void Engine::defineVariable(std::string_view name, std::string_view content, ValueType type) {
    decl_.set(DeclKind::Variable, name, content, type);
}
void Engine::defineField(std::string_view name, std::string_view content, ValueType type) {
    decl_.set(DeclKind::Field, name, content, type);
}
// The content goes through a number and back, so the stored text is in the form numberText()
// gives.
void Engine::defineSumVariable(std::string_view name, std::string_view content) {
    decl_.set(DeclKind::Sum, name, numberText(numberValue(content)), ValueType::Number);
}
std::string Engine::sumVariable(std::string_view name) const {
    const Value* v = decl_.find(DeclKind::Sum, name);
    return v ? v->content : "0";
}
void Engine::defineUserVariable(std::string_view name, std::string_view content) {
    decl_.set(DeclKind::User, name, content, ValueType::Text);
}
std::string Engine::userVariable(std::string_view name) const {
    const Value* v = decl_.find(DeclKind::User, name);
    return v ? v->content : std::string();
}

int Engine::setOption(int n, long long v) { options_.set(n, v); return 0; }
int Engine::setOptionString(int n, std::string_view v) { options_.setString(n, std::string(v)); return 0; }
int Engine::printSetOption(int n, long long v) { printOptions_.set(n, v); return 0; }
// Copies that were never set read as 1, other options as 0.
long long Engine::printOption(int n) const { return printOptions_.get(n, n == opt::kCopies ? 1 : 0); }
int Engine::printSetOptionString(int n, std::string_view v) {
    printOptions_.setString(n, std::string(v));
    return 0;
}

void Engine::setExportParameter(std::string_view exportName, std::string_view key, std::string_view value) {
    exportParams_[paramKey(exportName, key)] = std::string(value);
}
std::string Engine::exportParameter(std::string_view exportName, std::string_view key) const {
    const auto it = exportParams_.find(paramKey(exportName, key));
    return it == exportParams_.end() ? std::string() : it->second;
}

void Engine::printSetBoxText(std::string_view text, int percent) {
    boxText_.assign(text);
    // The percentage is kept within 0 to 100: -5 becomes 0 and 130 becomes 100.
    boxPercent_ = percent < 0 ? 0 : percent > 100 ? 100 : percent;
}

}  // namespace report
