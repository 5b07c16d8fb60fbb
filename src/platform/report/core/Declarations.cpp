/*
 * Stores declared names in four maps, one per kind, and numbered options in two more, integers and
 * strings apart. Access by kind goes through map(), and lookup() searches the kinds in order of
 * precedence. Pointers from find() point into the maps and end when that kind is cleared.
 */
#include "platform/report/core/Declarations.h"

namespace report {

std::map<std::string, Value, std::less<>>& Declarations::map(DeclKind kind) {
    switch (kind) {
    case DeclKind::Field: return fields_;
    case DeclKind::Sum: return sums_;
    case DeclKind::User: return user_;
    case DeclKind::Variable: break;
    }
    return variables_;
}

const std::map<std::string, Value, std::less<>>& Declarations::all(DeclKind kind) const {
    // The cast is sound because map() only picks a member, and the result is const again.
    return const_cast<Declarations*>(this)->map(kind);
}

void Declarations::set(DeclKind kind, std::string_view name, std::string_view content, ValueType type) {
    auto& m = map(kind);
    auto it = m.find(name);
    // An existing entry is reused, so a pointer from find() then shows the new content.
    if (it == m.end()) it = m.emplace(std::string(name), Value{}).first;
    it->second.type = type;
    it->second.content.assign(content);
}

const Value* Declarations::find(DeclKind kind, std::string_view name) const {
    const auto& m = all(kind);
    const auto it = m.find(name);
    return it == m.end() ? nullptr : &it->second;
}

const Value* Declarations::lookup(std::string_view name) const {
    for (DeclKind k : {DeclKind::Field, DeclKind::Variable, DeclKind::Sum, DeclKind::User})
        if (const Value* v = find(k, name)) return v;
    return nullptr;
}

long long OptionStore::get(int n, long long def) const {
    const auto it = ints_.find(n);
    return it == ints_.end() ? def : it->second;
}

std::string OptionStore::getString(int n) const {
    const auto it = strings_.find(n);
    return it == strings_.end() ? std::string() : it->second;
}

}  // namespace report
