#pragma once
// Entries of an outside file that were not taken, as the user is told of them: each by its line,
// what it belongs to and the field with its text as the file has it; the first ones by name, then
// the count of the rest.
#include "foundation/IniTexte.h"

#include <string>
#include <vector>

namespace refusedentries {

struct Entry {
    int line = 0;          // in the file, from 1; 0 where the format has no lines to name
    std::string item;      // what the field belongs to (a reference, an article number); may be empty
    std::string fieldKey;  // the text key naming the field
    std::string text;      // the field as the file has it
};

// Outside text, shown: 40 characters at most, and nothing that is not plain ASCII.
inline std::string shownText(const std::string& text) {
    std::string shown;
    for (unsigned char c : text.substr(0, 40)) shown += c < ' ' || c > '~' ? '?' : static_cast<char>(c);
    if (text.size() > 40) shown += "...";
    return shown;
}

// "Zeile 12, 4711: Preis "1'250.05"".
inline std::string entryText(const Entry& e) {
    std::string name = e.line > 0 ? IniTexte::Text("T_98403") + " " + std::to_string(e.line) : std::string();
    if (!e.item.empty()) name += (name.empty() ? "" : ", ") + shownText(e.item);
    return name + ": " + IniTexte::Text(e.fieldKey) + " \"" + shownText(e.text) + "\"";
}

// One line per entry, each led by a line break.
inline std::string listText(const std::vector<Entry>& entries) {
    constexpr std::size_t kNamed = 20;
    std::string text;
    for (std::size_t i = 0; i < entries.size() && i < kNamed; ++i) text += "\n" + entryText(entries[i]);
    if (entries.size() > kNamed)
        text += "\n+ " + std::to_string(entries.size() - kNamed) + " " + IniTexte::Text("T_98404");
    return text;
}

}  // namespace refusedentries
