// The storing rules of the settings window: every change is written at once, overwriting.
#include "settings/Voreinst2Rows.h"
#include "platform/os/NumberText.h"
#include "settings/Voreinst2Defaults.h"

#include "foundation/ColourText.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "platform/db/Connection.h"
#include "platform/db/Snapshot.h"
#include "platform/ini/Temporaries.h"
#include "platform/os/AtomicFile.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <system_error>

namespace fs = std::filesystem;

namespace voreinst2 {

namespace {

// Both strings must end together: "Arial" against "Arial Narrow" stops at the fifth character with
// text left in b and is unequal. The casts to unsigned char matter because tolower has no defined
// result for negative char values.
bool EqualNoCase(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return i == a.size() && !b[i];
}

// Only raises the flag and never lowers it, so a later row without a restart mark cannot cancel an
// earlier request.
void MarkRestart(const RowRef& row) {
    if (row.restart == 1) Lauf().RestartRequired = 1;
}

// The typed text without blanks, apostrophes and the regional thousands separator.
std::string Compact(const std::string& text) {
    const std::string thousands = os::regional().thousandsSeparator;
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' || c == '\t' || c == '\'') continue;
        // A regional separator of "." or "," is kept, because ParseDecimal takes both as the
        // decimal sign. With "'" as separator, "1'234.50" becomes "1234.50"; with "." as
        // separator, "1.234" stays as typed and ParseWhole refuses it.
        if (!thousands.empty() && thousands != "." && thousands != "," &&
            text.compare(i, thousands.size(), thousands) == 0) {
            // The separator may be several bytes long; one less is added here because the loop's
            // own step adds the last one.
            i += thousands.size() - 1;
            continue;
        }
        out += c;
    }
    return out;
}

bool AllDigits(const std::string& s, std::size_t from = 0) {
    // Nothing left to test counts as no number, which is what makes IsSignedWhole refuse a lone
    // "-".
    if (from >= s.size()) return false;
    for (std::size_t i = from; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

// Whole number without sign; empty reads 0.
bool ParseWhole(const std::string& text, double& value) {
    const std::string s = Compact(text);
    if (s.empty()) return value = 0, true;
    // Signs and decimal signs fail AllDigits, so "-5" and "2.0" are refused. Nine digits at most
    // keep the value within a 32-bit integer. On refusal value is left untouched.
    if (!AllDigits(s) || s.size() > 9) return false;
    value = os::parseNumber(s);
    return true;
}

// A decimal number; "." and "," both count as the decimal sign, once. Empty reads 0.
bool ParseDecimal(const std::string& text, double& value) {
    std::string s = Compact(text);
    if (s.empty()) return value = 0, true;
    // A sign is accepted only in first place; further on it falls into the refusing branch below,
    // as letters do.
    std::size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
    int signs = 0, digits = 0;
    for (std::size_t k = i; k < s.size(); ++k) {
        if (s[k] == '.' || s[k] == ',') {
            // Rewritten in place so that parseNumber gets one form whichever sign was typed: "1,5"
            // is passed on as "1.5".
            s[k] = '.';
            ++signs;
        } else if (s[k] >= '0' && s[k] <= '9') {
            ++digits;
        } else {
            return false;
        }
    }
    // Digits are counted on both sides of the decimal sign, so ".5" passes, while "," or "-" alone
    // has none and is refused. "1,234.5" carries two signs and is refused rather than guessed at.
    if (signs > 1 || digits == 0 || digits > 15) return false;
    value = os::parseNumber(s);
    return true;
}

// Text rows that the rest of the system reads as whole numbers (with sign).
bool HoldsWholeNumber(const RowRef& row) {
    // These rows have the text kind, so the number checks of StoreTyped would pass them by; this
    // list brings them under IsSignedWhole. A further text row that must hold a whole number has
    // to be added here.
    return row.section == "Titel" &&
           (row.key == "PosNrKorrektur" || row.key == "PosNrYKorrektur" || row.key == "LiLenKorrektur");
}

bool IsSignedWhole(const std::string& text) {
    const std::string s = Compact(text);
    // An emptied cell is accepted, so the user can clear a correction; StoreTyped then writes an
    // empty text.
    if (s.empty()) return true;
    const std::size_t from = (s[0] == '-' || s[0] == '+') ? 1 : 0;
    // The sign does not count towards the nine digits: "-123456789" passes, "1234567890" does not.
    return AllDigits(s, from) && s.size() - from <= 9;
}

// The key a text row is written under: the print text constants follow the window's language
// buttons, the time-and-material and address tabs the language they show; the rest the plain key.
std::string TextKey(const RowRef& row, int& textLanguage, int interfaceLanguage) {
    if (row.tab == 7) {
        // The parameter is a reference, so the choice made here also reaches the caller and the
        // next text goes to the same language.
        if (textLanguage < 0) textLanguage = 0;
        return row.key + LanguageSuffix(textLanguage);
    }
    if (row.tab == 2 || row.tab == 3) return row.key + LanguageSuffix(interfaceLanguage);
    return row.key;
}

// Each file is written beside and renamed, so a kill leaves none or the whole one; a database is
// taken as a consistent snapshot. False with the reason when it could not be written.
bool CopyIfMissing(const fs::path& from, const fs::path& toFolder, std::string& why) {
    std::error_code ec;
    const fs::path target = toFolder / from.filename();
    // A source that does not exist counts as success, since there is nothing to bring. An existing
    // target is left alone, which also lets a repeated attempt pass over what was already copied.
    if (fs::exists(target, ec) || !fs::exists(from, ec)) return true;
    if (!db::isSqliteFile(from)) return os::copyFileAtomically(from, target, why);
    temporaries::removeStale(toFolder, target.filename().string());  // what a killed copy left
    const fs::path partial = temporaries::besides(target);
    bool ok = db::snapshotDatabase(from, partial, why);
    // The partial file lies in the target's own folder, so the rename stays on one file system and
    // the final name appears only once the snapshot is complete.
    if (ok) fs::rename(partial, target, ec);
    // The reason has to be taken before the remove below, which overwrites ec.
    if (ok && ec) why = target.string() + ": " + ec.message();
    // Runs on success too, when the rename has already taken the file away; after a failure it
    // clears the partial snapshot.
    fs::remove(partial, ec);
    return ok && fs::exists(target, ec);
}

// Tenants sharing one address file: the tenant's address files go to the folder above the data
// folders, never over a file that is there already. An address file there that is not a whole
// database (a copy torn by a kill) is told and not used: the setting stays off.
Outcome BringAddressesToSharedFolder() {
    JoxPfade paths;
    const fs::path source = os::toHostPath(paths.DataPath() + "\\Stammdaten");
    const fs::path target = os::toHostPath(paths.TenantRoot());
    const std::string shared = paths.TenantRoot() + "\\Adressen.3db";
    std::error_code ec;
    if (fs::exists(os::toHostPath(shared), ec)) {
        std::string why;
        // The size is tested separately because SQLite opens a file of zero bytes as a valid empty
        // database. The test of ec is needed as well: on error file_size returns the largest
        // possible value, which would pass as greater than 0.
        const bool whole = fs::file_size(os::toHostPath(shared), ec) > 0 && !ec &&
                           db::checkUntrustedFile(os::toHostPath(shared), why);
        db::closeIdleConnections();
        if (!whole) return {false, IniTexte::Text("T_98608") + "\n\n" + shared + (why.empty() ? "" : "\n\n" + why)};
    }
    // The database comes last, so a failure on one of the small files leaves no shared database
    // behind. The first failure ends the loop; files already brought stay there and are skipped at
    // the next attempt.
    for (const char* name : {"Adressen.bin", "AdressTyp.bin", "Adressen.3db"}) {
        std::string why;
        if (!CopyIfMissing(source / name, target, why))
            return {false, IniTexte::Text("T_98609") + "\n\n" + paths.TenantRoot() + "\\" + name + "\n\n" + why};
    }
    return {true, {}};
}

}  // namespace

void SweepSharedAddressFolder() {
    temporaries::removeStale(os::toHostPath(JoxPfade().TenantRoot()));
}

namespace {

// Per-user printer settings: copies of two layout files into the roaming folder.
Outcome CopyPrinterSettings() {
    // Returns stored as true even when the folder cannot be made: the check box keeps its new
    // state and the user only gets the message.
    JoxPfade paths;
    const std::string folder = paths.AppDataPath(true);
    const fs::path host = os::toHostPath(folder);
    std::error_code ec;
    // An existing Devis.lsp means this user already has settings of his own, which must not be
    // overwritten by the program's copies.
    if (fs::exists(host / "Devis.lsp", ec)) return {true, {}};
    fs::create_directories(host, ec);
    // Tests the folder itself because create_directories also returns false when the folder was
    // there before.
    if (!fs::is_directory(host, ec)) return {true, "Can not build: " + folder};
    const fs::path lists = os::toHostPath(paths.ProgramPath() + "\\Listen");
    std::string error;  // beside and renamed, a link placed there replaced and never followed
    for (const char* name : {"Devis.lsp", "RegRech01.lsp"}) os::copyFileAtomically(lists / name, host / name, error);
    return {true, {}};
}

}  // namespace

Outcome StoreTyped(const RowRef& row, const std::string& text, int& textLanguage, int interfaceLanguage) {
    const JoxAppData app;
    Outcome out;
    if (row.kind == kWhole || row.kind == kDecimal) {
        double value = 0;
        const bool ok = row.kind == kWhole ? ParseWhole(text, value) : ParseDecimal(text, value);
        // Leaves before MarkRestart, so a refused entry neither changes the file nor asks for a
        // restart.
        if (!ok) return {false, IniTexte::Text(row.kind == kWhole ? "T_V2Ganzzahl" : "T_V2Zahl")};
        app.WriteShortFloat(row.section, row.key, true, static_cast<float>(value));
        out.stored = true;
    } else if (row.kind == kText) {
        if (HoldsWholeNumber(row) && !IsSignedWhole(text)) return {false, IniTexte::Text("T_V2GanzzahlVZ")};
        // Whole numbers held as text are stored compacted, "- 12" as "-12", so their reader meets
        // no blanks or separators. Other text is stored exactly as typed, blanks included.
        app.WriteString(row.section, TextKey(row, textLanguage, interfaceLanguage), true,
                        HoldsWholeNumber(row) ? Compact(text) : text);
        out.stored = true;
    }
    MarkRestart(row);
    return out;
}

Outcome StoreCheck(const RowRef& row, bool state) {
    Outcome out{true, {}};
    // An option button cannot be stored alone, because the others of its group have to be switched
    // off with it.
    if (row.kind == kOption) return {false, {}};
    const JoxAppData app;
    // Must come before the write: when the address files cannot be brought, the setting keeps its
    // old value. Switching the option off needs no file work and copies nothing back.
    if (row.section == "Allgemein" && row.key == "EinAdrStamm" && state)
        if (Outcome brought = BringAddressesToSharedFolder(); !brought.stored) return brought;  // stays off
    app.WriteShortFloat(row.section, row.key, true, state ? 1.0f : 0.0f);
    // Rows that are written a second time as a boolean under the same key. That write follows the
    // numeric one and overwrites it, so the boolean form is what remains. A multimap is used
    // because one section has several such keys.
    static const std::multimap<std::string, std::string> alsoBool = {
        {"ArtikelSuche", "autoAufZu"}, {"ArtikelSuche", "wechseln"},  {"ArtikelSuche", "Move"},
        {"ArtikelSuche", "NoEnter"},   {"ArtikelSuche", "DefaultOpen"}, {"Rudud", "VollSichTaeglich"},
        {"Artikelmaske", "EanCode"},   {"Artikelmaske", "SpTxtAbfrage"}};
    const auto range = alsoBool.equal_range(row.section);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second == row.key) app.WriteBool(row.section, row.key, true, state);
    // Runs after the value is stored; its outcome replaces out only to carry a message to the
    // user.
    if (row.section == "LL" && row.key == "Lokal" && state) out = CopyPrinterSettings();
    MarkRestart(row);
    return out;
}

void StoreOption(const RowRef& row) {
    const JoxAppData app;
    if (row.section == "Regie") {
        // Each key is compared with the chosen one, so choosing "TB" writes true for TB and false
        // for HB, UT and NT. Writing just the chosen key would leave the former choice switched on
        // as well.
        for (const char* key : {"HB", "TB", "UT", "NT"}) app.WriteBool("Regie", key, true, row.key == key);
    } else if (row.section == "Voreinst") {
        // The group mixes two forms: NK0 and NK3 are written as numbers, NK2 as a boolean.
        app.WriteShortFloat("Voreinst", "NK0", true, row.key == "NK0" ? 1.0f : 0.0f);
        app.WriteBool("Voreinst", "NK2", true, row.key == "NK2");
        app.WriteShortFloat("Voreinst", "NK3", true, row.key == "NK3" ? 1.0f : 0.0f);
    } else if (row.section == "Artikelmaske") {
        // These options share the single key EANTyp and are told apart by their caption, so the
        // row must carry the text IniTexte gives at this moment. A caption that matches none
        // leaves type at 0 and writes nothing.
        int type = 0;
        if (row.caption == IniTexte::Text("T_2244")) type = 1;
        else if (row.caption == IniTexte::Text("T_2245")) type = 2;
        else if (row.caption == IniTexte::Text("T_2246")) type = 3;
        if (type) app.WriteInteger("Artikelmaske", "EANTyp", true, type);
    }
    MarkRestart(row);
}

void StoreCombo(const RowRef& row, const std::string& text) {
    double value = 0;
    // Unlike StoreTyped, nothing is refused here: an entry that is not a number from end to end,
    // such as "12 pt", is stored as 0.
    if (!ParseDecimal(text, value)) value = 0;
    JoxAppData().WriteShortFloat(row.section, row.key, true, static_cast<float>(value));
    MarkRestart(row);
}

void StoreColour(const RowRef& row, unsigned bgr) {
    // Set whatever the row's own restart mark says.
    Lauf().RestartRequired = 1;
    JoxAppData().WriteString("Positionen", row.key, true, ColourText(bgr));
}

FontGroup ReadFontGroup(const std::string& section, const std::string& defaultFace, int defaultSize) {
    const JoxAppData app;
    FontGroup f;
    f.face = app.ReadString(section, "Schriftart", defaultFace);
    f.size = app.ReadInteger(section, "Grad", defaultSize);
    f.bold = app.ReadInteger(section, "Schriftgrad Fett", 0) == 1;
    f.italic = app.ReadInteger(section, "Schriftgrad Kursiv", 0) == 1;
    f.underline = app.ReadInteger(section, "Schriftgrad Unterstrichen", 0) == 1;
    return f;
}

void StoreFont(const std::string& section, const FontGroup& font) {
    const JoxAppData app;
    app.WriteString(section, "Schriftart", true, font.face);
    // Size and styles are written as numbers that ReadFontGroup reads back as integers; a style
    // must be written as 1 to count as switched on there.
    app.WriteShortFloat(section, "Grad", true, static_cast<float>(font.size));
    app.WriteShortFloat(section, "Schriftgrad Fett", true, font.bold ? 1.0f : 0.0f);
    app.WriteShortFloat(section, "Schriftgrad Kursiv", true, font.italic ? 1.0f : 0.0f);
    app.WriteShortFloat(section, "Schriftgrad Unterstrichen", true, font.underline ? 1.0f : 0.0f);
    Lauf().RestartRequired = 1;
}

Outcome StorePickedFont(const std::string& section, const FontGroup& font,
                        const std::vector<std::string>& installedFaces) {
    // The face is stored in the spelling of the font passed in, not of the list entry it matched.
    // An empty list refuses every font.
    for (const std::string& face : installedFaces)
        if (EqualNoCase(face, font.face.c_str())) {
            StoreFont(section, font);
            return {true, {}};
        }
    return {false, IniTexte::Text("T_V2Schrift")};
}

Picker PickerOf(const RowRef& row) {
    // Rows of other kinds get an empty picker even if their section and key appear below, so
    // callers need not test the kind themselves.
    if (row.kind != kButton) return {};
    if (row.section == "EZ" && row.key == "Pfad") return {Picker::PictureFile, "EZ", "Pfad"};
    // The archive row keeps its folder where the archive functions read it.
    if (row.section == "Voreinst" && row.key == "Archiv") return {Picker::Folder, "Archiv", "Pfad"};
    if (row.section == "Export" && row.key == "Pfad") return {Picker::Folder, "Export", "Pfad"};
    if (row.section == "Rudud" &&
        (row.key == "TagSichOrdner" || row.key == "FotoAlterOrdner" || row.key == "FotoNeuerOrdner"))
        return {Picker::Folder, row.section, row.key};
    // The logos of the page layouts: the picture file under the row's own key.
    static const std::multimap<std::string, std::string> pictures = {
        {"Logo1", "Pfad"},    {"FussLogo1", "Pfad"},        {"Logo2", "Pfad"},           {"ListeRap", "Pfad"},
        {"ListeRap", "PfadFS"}, {"RegieRechnung", "Pfad"},  {"RegieRechnung", "PfadFS"}, {"LogoAus1", "Pfad"},
        {"Liste", "Logo"},    {"Liste", "LogoFS"}};
    // One section can own several picture keys, as "ListeRap" does with Pfad and PfadFS, so all
    // its entries are compared with the row's key.
    const auto range = pictures.equal_range(row.section);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second == row.key) return {Picker::PictureFile, row.section, row.key};
    return {};
}

bool OpensOnCellClick(const RowRef& row) {
    // The footer logo and the folder rows open only by their button.
    if (row.section == "FussLogo1") return false;
    // PickerOf knows nothing of this row, so it has to be answered before the picker is asked. The
    // FussLogo1 test must also stay ahead, since PickerOf would report a picture file for it.
    if (row.section == "Voreinst" && row.key == "LiveSpellEinst") return true;
    const Picker p = PickerOf(row);
    return p.what == Picker::PictureFile;
}

void StorePicked(const Picker& picker, const std::string& windowsPath) {
    // Works from the picker and not from the row, so a folder chosen on the archive row lands in
    // section "Archiv". An empty picker has no section or key to write to.
    if (picker.what == Picker::None) return;
    JoxAppData().WriteString(picker.section, picker.key, true, windowsPath);
}

std::string RowHint(const RowRef& row) {
    if (row.section == "Voreinst" && row.key == "LiveSpellEinst") {
        const std::string stored = JoxAppData().ReadString("Voreinst", "LiveSpellEinst", "");
        return stored.empty() ? IniTexte::Text("T_2949") : stored;
    }
    // Reads the place StorePicked writes to, so the hint shows the stored path even where it
    // differs from the row's own section and key. With nothing stored, the text T_2949 stands in.
    const Picker p = PickerOf(row);
    if (p.what == Picker::None) return {};
    const std::string stored = JoxAppData().ReadString(p.section, p.key, "");
    return stored.empty() ? IniTexte::Text("T_2949") : stored;
}

bool RemarkForRow(const RowRef& row, std::string& remark) {
    // Like the picture table in PickerOf but without FussLogo1, so moving onto that row leaves the
    // remark line as it is. The row's kind is not looked at.
    static const std::multimap<std::string, std::string> pictures = {
        {"Logo1", "Pfad"},         {"Logo2", "Pfad"},          {"LogoAus1", "Pfad"},
        {"ListeRap", "Pfad"},      {"ListeRap", "PfadFS"},     {"RegieRechnung", "Pfad"},
        {"RegieRechnung", "PfadFS"}, {"Liste", "Logo"},        {"Liste", "LogoFS"}};
    const auto range = pictures.equal_range(row.section);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second == row.key) {
            // True is returned even when no path is stored; the remark is then emptied instead of
            // keeping the path of the row before.
            remark = JoxAppData().ReadString(row.section, row.key, "");
            return true;
        }
    return false;
}

std::string VideoTopicOfRow(const RowRef& row) {
    // The section is compared without regard to case, the keys below exactly.
    std::string upper = row.section;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper != "VOREINST") return {};
    if (row.key == "MWStTxt") return "TXTK01";
    if (row.key == "MWStTxtMwstZeile") return "TXTK02";
    return {};
}

// Must name the same codes as the table in RunFactoryWriter; a writer added there needs its code
// admitted here.
bool HasFactoryValues(int code) { return (code >= 0 && code <= 8) || (code >= 100 && code <= 109); }

bool RunFactoryWriter(int tag) {
    namespace d = Voreinst2Defaults;
    // Codes 0 and 105 share one writer, so the Standard button on either tab resets the values of
    // both.
    static const std::map<int, void (*)()> writers = {
        {0, d::Default_Ausmass},        {1, d::Default_EZ},         {2, d::Default_RegieVoreinst},
        {3, d::Default_Adresstexte},    {4, d::Default_Tabelle},    {5, d::Default_Schriften},
        {6, d::Default_DokuDruck},      {7, d::Default_Textkonstanten}, {8, d::Default_Diverses},
        {100, d::Default_DokuS1},       {101, d::Default_DokuS2},   {102, d::Default_RegieRapport},
        {103, d::Default_RegieS1},      {104, d::Default_RegieS2},  {105, d::Default_Ausmass},
        {106, d::Default_Liste},        {107, d::Default_Artikelmaske}, {108, d::Default_QR},
        {109, d::Default_Debug}};
    const auto it = writers.find(tag);
    if (it == writers.end()) return false;
    it->second();
    // No row is involved here whose restart mark could ask for it, so the position table sets the
    // flag directly.
    if (tag == 4) Lauf().RestartRequired = 1;
    return true;
}

// ---- colour texts

std::string ColourText(unsigned bgr) { return colourtext::Text(bgr); }

bool ParseColour(const std::string& text, unsigned& bgr) { return colourtext::Parse(text, bgr); }

// ---- the column picture of the position table

ColumnPanel ComputeColumnPanel(const std::array<double, 7>& mm) {
    ColumnPanel p;
    double sum = 0;
    for (std::size_t i = 0; i < mm.size(); ++i) {
        // The cast cuts the fraction off: 12.7 mm gives 25.4 and so 25 pixels.
        p.widths[i] = static_cast<int>(mm[i] * 2);
        p.texts[i] = GeneralText(mm[i]);
        sum += mm[i];
    }
    // "###.#": one decimal at most, no trailing zero, no leading zero before the sign.
    const double rest = std::round((210.0 - sum) * 10.0) / 10.0;
    // With a sum of 180.25 the rest is 29.75, rounded to "29.8". A sum above 210 gives a negative
    // rest, which is shown with its sign.
    std::string t = os::numberText(rest, 'f', 1);
    // "30.0" becomes "30".
    if (t.size() > 2 && t.compare(t.size() - 2, 2, ".0") == 0) t.resize(t.size() - 2);
    // Columns that fill the 210 mm exactly leave the text empty; "-0" arises when rounding takes a
    // tiny negative rest to zero.
    if (t == "0" || t == "-0") t.clear();
    if (const auto dot = t.find('.'); dot != std::string::npos) {
        // 0.5 is shown as ".5" and -0.5 as "-.5"; the second case erases at position 1 to keep the
        // minus.
        if (t.compare(0, 2, "0.") == 0) t.erase(0, 1);
        else if (t.compare(0, 3, "-0.") == 0) t.erase(1, 1);
        const std::string dec = os::regional().decimalSign;
        // Searched again because the erase above may have moved the point. The regional sign goes
        // in last, since the steps before look for ".".
        const auto d2 = t.find('.');
        if (dec != ".") t.replace(d2, 1, dec);
    }
    p.remainder = t;
    return p;
}

}  // namespace voreinst2
