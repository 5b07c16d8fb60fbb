// Profile-file reader and rewriter on arbitrary bytes: every lookup and edit must hold up, and
// a rewrite must read back with the same sections and the edited value.
#include "platform/ini/Cp1252.h"
#include "platform/ini/IniDocument.h"
#include "platform/ini/IniFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ini::IniDocument doc(bytes);

    const auto sections = doc.sections();
    for (const auto& s : sections) {
        if (!doc.hasSection(s)) std::abort();
        for (const auto& k : doc.keys(s)) {
            const auto v = doc.value(s, k);
            if (!v || v->size() > ini::kMaxValueLength) std::abort();
        }
        doc.values(s);
    }

    // Use the input's first line as a section and key, its tail as a value.
    const auto cut = bytes.find('\n');
    const std::string_view head = bytes.substr(0, cut == std::string_view::npos ? bytes.size() : cut);
    const std::string_view tail = cut == std::string_view::npos ? std::string_view{} : bytes.substr(cut + 1);
    const std::string section = head.empty() ? "S" : std::string(head.substr(0, 16));
    const std::string key = head.size() > 16 ? std::string(head.substr(16, 16)) : "k";
    doc.set(section, key, tail.substr(0, 64));

    ini::IniDocument again(doc.serialize());
    if (again.serialize() != doc.serialize()) std::abort();
    if (again.value(section, key) != doc.value(section, key)) std::abort();
    if (again.sections() != doc.sections()) std::abort();
    doc.deleteKey(section, key);
    doc.eraseSection(section);

    const std::string utf8 = cp1252::toUtf8(bytes);
    if (cp1252::fromUtf8(utf8) != bytes) std::abort();
    cp1252::fromUtf8(bytes);
    cp1252::upper(bytes);
    return 0;
}
