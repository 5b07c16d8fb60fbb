#pragma once
// The twenty user constants of the stack calculator (section "Constants" of the settings file): entries
// with a button text and a value text, their edit, clear and undo, and the checks of an edit. Plain C++.
#include <array>
#include <filesystem>
#include <string>

namespace quillet {

struct ConstantSlot {
    std::string name;   // button text, "&" before the access letter
    std::string value;  // decimal number text
    std::string undoName, undoValue;
    bool edited = false;
    bool operator==(const ConstantSlot&) const = default;
    bool usable() const { return !name.empty() && !value.empty(); }
};

// The factory text of a slot ("name;value"), empty from slot 9 on.
std::string defaultConstantText(int slot);
// Splits "name;value" as a token scan does: leading separators skipped, a missing part empty.
void splitConstantText(const std::string& text, std::string& name, std::string& value);
// A value text read as an extended real; a text that is not a number the calculator can hold (not
// finite, or beyond its range) gives 0.
long double constantValueOf(const std::string& value);

// Where an edit was refused: field 0 the name, 1 the value, with the characters to select.
struct EditRefusal {
    bool refused = false;
    int field = 0;
    int selStart = 0, selLength = 0;
};
EditRefusal checkConstantEdit(const std::string& name, const std::string& value);

class ConstantStore {
public:
    std::array<ConstantSlot, 20> entries{};
    bool loaded = false;

    // Reads the entries the first time only (later calls keep what is in memory).
    void loadOnce(const std::filesystem::path& file);
    // Writes all twenty keys, an empty slot as ";"; false when the file cannot be written.
    bool save(const std::filesystem::path& file) const;

    void backup() { backup_ = entries; }
    void restore() { entries = backup_; }

    void edit(int i, const std::string& name, const std::string& value);
    void clear(int i);
    void undo(int i);
    bool undoAvailable(int i) const;
    bool clearAvailable(int i) const { return entries[static_cast<size_t>(i)].usable(); }
    // The information item of the slot's menu.
    std::string infoText(int i) const;

private:
    std::array<ConstantSlot, 20> backup_{};
};

}  // namespace quillet
