// The row tables of the settings tabs and the one filler that turns a table into grid rows.
#include "settings/Voreinst2Rows.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "platform/os/Regional.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace voreinst2 {

// The one Laufwerte object is created on the first call and lives until the program ends. Callers
// get a reference, so a change made through it is seen by the next caller.
Laufwerte& Lauf() {
    static Laufwerte values;
    return values;
}

// Languages 1 and 2 have their own keys; any other number, negative ones included, gives the plain
// key. "LZuschlag" is thus read as "LZuschlag-fr" for language 1 and as "LZuschlag" for language
// 0.
std::string LanguageSuffix(int language) {
    return language == 1 ? "-fr" : language == 2 ? "-it" : "";
}

std::string GeneralText(double value) {
    // The settings hold single-precision numbers: shown in their shortest form.
    char buf[64];
    // The cast decides the digits. A stored 18.1 comes back as a double near 18.1000004, and the
    // shortest text of that double would show the stray digits, while the shortest text of the
    // float is "18.1". Very large or small numbers may come out with an exponent, and the shortest
    // text of a float fits easily into the buffer.
    const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<float>(value));
    std::string out(buf, r.ptr);
    // to_chars writes a point whatever the regional settings are, so the sign is exchanged
    // afterwards: with a comma as decimal sign "18.5" becomes "18,5". A whole number has no point
    // and stays as it is.
    const std::string dec = os::regional().decimalSign;
    if (const auto p = out.find('.'); p != std::string::npos && dec != ".") out.replace(p, 1, dec);
    return out;
}

namespace {

// How a row's value is read and shown.
enum class Read {
    None,       // heading, or nothing shown
    Bool,       // check box from ReadBool (default false)
    IntSet,     // check box: ReadInteger (default) not 0
    FloatSet,   // check box: ReadFloat not 0
    Int,        // ReadInteger (default) as "%i"
    Float,      // ReadFloat in general format
    Float1,     // ReadFloat as "0.0"
    Str,        // ReadString (default)
    ShownLang,  // ReadString of the key in the program's language
    TextLang,   // ReadString of the key in the language of the window's buttons, else the fallback
    Colour,     // ReadString painted as colour
    FontSize,   // ReadInteger "Grad" (default) of the section in `alt` or the row's own
    Button,     // a cell button captioned by `alt`
};

// One line of a tab, written as data and turned into a GridRow by Build. It owns no text: each
// pointer must outlive the table, which holds for literals and for the static key vectors further
// down. A key composed in a local string would dangle as soon as the table function returns.
struct RowDef {
    const char* caption = "";  // parts joined by "|"; a part "T_<digits>" is looked up
    const char* section = nullptr;  // nullptr: heading row
    const char* key = "";
    int kind = 0, restart = 0, second = 0;
    Read read = Read::None;
    // Used by the IntSet, Int and FontSize reads. The Bool and float reads ignore it, so a default
    // given to such a row has no effect.
    int def = 0;
    const char* unit = "";
    // The meaning depends on `read`, so a row can have one of these and not two: a Str row cannot
    // also name a fallback text key, for instance.
    const char* alt = "";  // Str default, fallback text key, button caption key or size section
    // Stays -1 unless the row is wrapped in Coloured; Build copies it to the grid row unchanged.
    int captionColour = -1;
};

// Leaving the section null is what makes the row a heading; Build stops there and reads no setting
// for it.
RowDef H(const char* caption) { return RowDef{caption}; }
RowDef R(const char* caption, const char* section, const char* key, int kind, int restart, int second, Read read,
       int def = 0, const char* unit = "", const char* alt = "") {
    // The values are matched to the members of RowDef by position, so a member added or moved
    // there must be followed here. captionColour is left out and keeps its -1.
    return RowDef{caption, section, key, kind, restart, second, read, def, unit, alt};
}
RowDef Check(const char* caption, const char* section, const char* key, int restart, int second,
           Read read = Read::Bool) {
    // The default stays 0, so a missing key shows an unchecked box for the Bool and IntSet reads.
    // The choice of read has to fit the way the entry is stored, as the tables mix all three.
    return R(caption, section, key, kCheck, restart, second, read);
}
// Works on its own copy and returns it, so it can be wrapped around R inside a table.
RowDef Coloured(RowDef s, int rgb) {
    s.captionColour = rgb;
    return s;
}

// Needs "T_" and at least one digit with nothing after the digits: "T_33" is looked up, while
// "T_", "T_3a" and " / " are printed as they stand.
bool IsTextKey(const std::string& part) {
    if (part.size() < 3 || part.compare(0, 2, "T_") != 0) return false;
    for (std::size_t i = 2; i < part.size(); ++i)
        if (part[i] < '0' || part[i] > '9') return false;
    return true;
}

// Joins looked-up texts and literal parts. "T_33| / |T_2387" is cut into "T_33", " / " and
// "T_2387"; the first and last are replaced by their texts and the middle one is kept. A bar in a
// table caption always separates, so it cannot be shown itself.
std::string Caption(const std::string& captionText) {
    std::string out;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = captionText.find('|', start);
        const std::string part = captionText.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        out += IsTextKey(part) ? IniTexte::Text(part) : part;
        // The part after the last bar, or the whole caption if it has none, has been added by now.
        // An empty caption passes through once and gives an empty text.
        if (bar == std::string::npos) return out;
        start = bar + 1;
    }
}

// Reads the present value of one row from the settings and writes nothing. The result depends on
// the row definition, the context and the settings alone, which lets Adjust call it a second time
// with another default.
GridRow Build(const RowDef& s, const FillContext& ctx, const JoxAppData& app) {
    GridRow g;
    g.caption = Caption(s.caption);
    // Must come before the section and key are turned into strings, because a std::string cannot
    // be made from the null section of a heading.
    if (!s.section) {
        g.heading = true;
        return g;
    }
    g.unit = s.unit;
    g.section = s.section;
    // The key is passed on without a language suffix, even when the value shown was read from the
    // "-fr" or "-it" entry.
    g.key = s.key;
    g.kind = s.kind;
    g.restart = s.restart;
    g.second = s.second;
    g.captionColour = s.captionColour;
    const std::string sec = s.section, key = s.key;
    switch (s.read) {
        case Read::None: break;
        case Read::Bool: g.checked = app.ReadBool(sec, key, false); break;
        case Read::IntSet: g.checked = app.ReadInteger(sec, key, s.def) != 0; break;
        case Read::FloatSet: g.checked = app.ReadFloat(sec, key) != 0; break;
        case Read::Int: g.value = std::to_string(app.ReadInteger(sec, key, s.def)); break;
        case Read::Float: g.value = GeneralText(app.ReadFloat(sec, key)); break;
        case Read::Float1: {
            // Rounds to tenths before formatting: 12.34 becomes 123.4, then 123, then 12.3.
            // GeneralText alone would show all stored decimals.
            std::string t = GeneralText(std::round(app.ReadFloat(sec, key) * 10.0) / 10.0);
            // The shortest form of a whole number has no decimals, so 12 arrives as "12" and gets
            // the sign and a zero, "12,0" with a comma. The search covers both signs because
            // GeneralText has already put in the regional one.
            if (t.find_first_of(".,") == std::string::npos) t += os::regional().decimalSign + "0";
            g.value = t;
            break;
        }
        case Read::Str: g.value = app.ReadString(sec, key, s.alt); break;
        // The default is empty, so a text missing in the program's language shows as an empty cell
        // and not as the text of another language.
        case Read::ShownLang: g.value = app.ReadString(sec, key + LanguageSuffix(ctx.interfaceLanguage), ""); break;
        case Read::TextLang:
            // A negative text language skips the read altogether and leads straight to the
            // fallback below. Otherwise the fallback is used when the entry is missing or empty.
            if (ctx.textLanguage >= 0) g.value = app.ReadString(sec, key + LanguageSuffix(ctx.textLanguage), "");
            // The fallback only fills the display; the key stays empty.
            if (g.value.empty() && *s.alt) g.value = IniTexte::Text(s.alt);
            break;
        // The stored text goes into the colour and the value stays empty, so the cell is painted
        // and shows no words.
        case Read::Colour: g.colour = app.ReadString(sec, key, ""); break;
        // The row's own key is not read here. The font rows carry the key "Schriftart" but show
        // the size stored under "Grad", taken from the section in `alt` when one is named.
        case Read::FontSize: g.value = std::to_string(app.ReadInteger(*s.alt ? s.alt : sec, "Grad", s.def)); break;
        // The caption goes to the text lookup as one key; unlike a row caption it is not split at
        // bars. The setting behind the button, such as a path, is not read into the row.
        case Read::Button: g.button = IniTexte::Text(s.alt); break;
    }
    // Goes by the way of reading and not by the kind, so option rows of kind kOption get a box as
    // well as the check rows.
    if (s.read == Read::Bool || s.read == Read::IntSet || s.read == Read::FloatSet) g.box = true;
    return g;
}

using Table = std::vector<RowDef>;

// ---- measurement defaults (0) and EAN labels (9)

Table Measurement() {
    // These three boxes are read as numbers: anything other than 0 counts as set.
    return {H("T_2228"), Check("T_2229", "Ausmass", "DefaultBlatt", 0, 1, Read::FloatSet),
            Check("T_2230", "Ausmass", "DefaultLage", 0, 1, Read::FloatSet),
            Check("T_2231", "Ausmass", "DefaultDatum", 0, 1, Read::FloatSet)};
}

// Sixteen rows under four headings. Each key is group name, place and size suffix joined, so the
// first group gives "ArtTxtoben-kl", "ArtTxtlinks-kl", "ArtTxtBreite-kl" and "ArtTxtHoehe-kl".
Table EanLabels() {
    Table t;
    static const char* const groups[4][3] = {{"T_33| / |T_2387", "ArtTxt", "-kl"},
                                             {"T_36| / |T_2387", "Code", "-kl"},
                                             {"T_33| / |T_2386", "ArtTxt", "-gr"},
                                             {"T_36| / |T_2386", "Code", "-gr"}};
    static const char* const places[4][2] = {{"T_404", "oben"}, {"T_405", "links"}, {"T_1492", "Breite"},
                                             {"T_2291", "Hoehe"}};
    static std::vector<std::string> keys;  // the specs keep pointers into it
    // Filled on the first call and left alone afterwards. Adding to the vector later could move
    // its strings and leave the c_str pointers of earlier rows dangling, so all keys must be in
    // place before the first row takes one.
    if (keys.empty())
        for (const auto& g : groups)
            for (const auto& p : places) keys.push_back(std::string(g[1]) + p[1] + g[2]);
    // Counts through the keys in the order they were built. Both loop pairs must run over groups
    // outside and places inside, or captions and keys would no longer belong together.
    int k = 0;
    for (const auto& g : groups) {
        t.push_back(H(g[0]));
        for (const auto& p : places) t.push_back(R(p[0], "EANCode", keys[k++].c_str(), kWhole, 0, 0, Read::Int, 0, "mm"));
    }
    return t;
}

// ---- payment-slip print positions (1)

Table PaymentSlip() {
    // One caption for each slip field, in field order. Captions repeat, which is why FillTab adds
    // a running number to tell the fields apart.
    static const char* const fieldCaption[15] = {"T_2012", "T_2012", "T_2013", "T_2013", "T_343",
                                                 "T_343",  "T_2015", "T_2016", "T_2015", "T_2016",
                                                 "T_2017", "T_325",  "T_2017", "T_325",  "T_2017"};
    static std::vector<std::string> keys;
    if (keys.empty())
        for (int i = 1; i <= 15; ++i) {
            // The two keys of a field lie side by side: "Ob1", "Li1", "Ob2", "Li2" and so on up to
            // "Li15", thirty in all.
            keys.push_back("Ob" + std::to_string(i));
            keys.push_back("Li" + std::to_string(i));
        }
    const char* const s = "EZ";
    // These two rows put the first field heading on grid row 3. FillTab relies on that for its
    // numbering, so a row added or removed here must be matched there.
    Table t{H("T_2280"), Check("T_2281", s, "printseparat", 0, 1, Read::FloatSet)};
    // Three rows for each field: heading, "Ob" key, "Li" key. Field index 0 takes keys 0 and 1,
    // index 14 takes 28 and 29. The numbering in FillTab also counts on this step of three.
    for (int i = 0; i < 15; ++i) {
        t.push_back(H(fieldCaption[i]));
        t.push_back(R("T_404", s, keys[2 * i].c_str(), kWhole, 0, 0, Read::Int, 0, "mm"));
        t.push_back(R("T_405", s, keys[2 * i + 1].c_str(), kWhole, 0, 0, Read::Int, 0, "mm"));
    }
    // The rows after the fifteen fields start on grid row 48. Their order is free as far as the
    // field numbering is concerned, since that stops after the fifteenth field.
    const Table rest = {
        H("T_262"),
        R("T_2935", s, "FakNrPos", kWhole, 0, 0, Read::Int),
        R("T_2936", s, "FakNrLen", kWhole, 0, 0, Read::Int),
        Check("T_2014", s, "FakNrPrint", 0, 1, Read::FloatSet),
        Check("T_2740", s, "FakNrUnterAdr", 0, 1, Read::FloatSet),
        Check("T_2741", s, "ZuGunstenVon", 0, 1, Read::FloatSet),
        H("T_2696"),
        R("T_404", s, "LLPosY", kWhole, 0, 0, Read::Int),
        R("T_405", s, "LLPosX", kWhole, 0, 0, Read::Int),
        R("T_2694", s, "LLBreite", kWhole, 0, 0, Read::Int),
        R("T_2695", s, "LLHoehe", kWhole, 0, 0, Read::Int),
        R("T_2257", s, "Pfad", kButton, 0, 0, Read::Button, 0, "", "T_2258"),
        H("T_3110"),
        R("T_807", s, "SchriftEZ1EZ2", kWhole, 0, 0, Read::Int, 10),
    };
    // Copies the definitions; the texts they point to are literals, so nothing in them depends on
    // the local table after the return.
    t.insert(t.end(), rest.begin(), rest.end());
    return t;
}

// ---- time-and-material options (2)

const char* const kCostTypes[10] = {"Son", "Loh", "Mat", "Mas", "Bet", "Wer", "Fre", "Fr1", "Fr2", "Fr3"};

Table TimeMaterial() {
    const char* const s = "Regie";
    // The rows appear in the grid in this order. The four option rows under "T_2028" each have a
    // key of their own, and each is read by itself: the filler does not make sure that exactly one
    // of them is set.
    Table t = {
        H("T_735"),
        R("T_736", s, "LZuschlag", kText, 0, 0, Read::ShownLang),
        R("T_737", s, "AZuschlag", kText, 0, 0, Read::ShownLang),
        H("T_391|-|T_1411"),
        Check("T_2941", s, "ohneHochkomma", 0, 1),
        H("T_2122|-|T_1411"),
        Check("T_727", s, "R_Print", 0, 1),
        Check("T_1412", s, "Sort", 0, 1),
        Check("T_1479", s, "KETitelRap", 0, 1),
        Check("T_2462", s, "KERabKennzPrinten", 0, 1),
        H("T_1413"),
        Check("T_1409", s, "ArtNrVorschlagen", 0, 1),
        Check("T_1415", s, "30breit", 0, 1),
        Check("T_1481", s, "aufSpNr", 0, 0),
        Check("T_2110", s, "WerkzeugAus", 0, 0),
        H("T_2028"),
        R("T_2029", s, "HB", kOption, 0, 1, Read::Bool),
        R("T_2030", s, "TB", kOption, 0, 1, Read::Bool),
        R("T_2031", s, "UT", kOption, 0, 1, Read::Bool),
        R("T_2656", s, "NT", kOption, 0, 1, Read::Bool),
        H("T_2118"),
    };
    // The last character of each key is used by Adjust as the index into kCostTypes, so "PrimKE3"
    // belongs to "Mas". The keys must end in one digit from 0 to 9; a "PrimKE10" would be taken
    // for type 0.
    static const char* const primKeys[10] = {"PrimKE0", "PrimKE1", "PrimKE2", "PrimKE3", "PrimKE4",
                                             "PrimKE5", "PrimKE6", "PrimKE7", "PrimKE8", "PrimKE9"};
    // The caption of a cost-type row is composed from the settings when the rows are built.
    for (const char* key : primKeys) t.push_back(R("", s, key, kCombo, 0, 0, Read::Int));
    t.push_back(H("T_1500"));
    t.push_back(Check("T_2985", s, "MehrereKataloge", 0, 1));
    return t;
}

// ---- address texts (3)

Table AddressTexts() {
    // Forty keys, ten for each stem, kept static because the rows point into them. The guard below
    // keeps the vector from growing on later calls, which could move the strings.
    static std::vector<std::string> keys;
    static const char* const stems[4] = {"DebTxt", "GehtAnTxt", "ZKTxt", "AbsTxt"};
    if (keys.empty())
        for (const char* stem : stems)
            for (int n = 1; n <= 10; ++n) keys.push_back(stem + std::to_string(n));
    // In the same order as the stems, as both are picked by the same group number: the second
    // heading stands over the "GehtAnTxt" rows.
    static const char* const headings[4] = {"T_2252|: |T_778", "T_2252|: |T_270", "T_2252|: |T_271",
                                            "T_2252|: |T_268"};
    Table t;
    // Group g owns the keys from g * 10 to g * 10 + 9. With g = 1 and n = 0 this is key 10,
    // "GehtAnTxt1", as the key numbers start at 1 and the index at 0.
    for (int g = 0; g < 4; ++g) {
        t.push_back(H(headings[g]));
        for (int n = 0; n < 10; ++n)
            t.push_back(R("", "Adressen", keys[g * 10 + n].c_str(), kText, 0, 0, Read::ShownLang));
    }
    t.push_back(H("T_1397"));
    // The list is gone after the loop, but the rows keep pointers to string literals, which last
    // as long as the program. The captions are empty here too; on this tab the headings tell the
    // rows apart.
    for (const char* key : {"Adrname", "Adrzusatz", "Adrzeile1", "Adrzeile2", "Plz", "Ort"})
        t.push_back(R("", "Bestellung", key, kText, 0, 0, Read::ShownLang));
    t.push_back(H("T_2251"));
    t.push_back(R("", "Sicherung", "eMail", kText, 0, 1, Read::ShownLang));
    return t;
}

// ---- position table (4)

constexpr int kActiveBorder = 0xB4B4B4;

// Two entries shown here are laid down by BeforeFill if needed: "Dicke" and "TabAktiv". The rows
// "Tab4" to "Tab6" are built twice, the second time by Adjust, which recognises them by their
// keys, so renaming one of these keys takes a change there as well.
Table PositionTable() {
    const char* const p = "Positionen";
    return {
        H("T_883"),
        Coloured(R("T_884", "Seitenrand", "links", kWhole, 0, 0, Read::Int, 0, "mm"), kActiveBorder),
        Coloured(R("T_885", p, "Delta", kWhole, 0, 1, Read::Float, 0, "mm"), 0xFF0000),
        Coloured(R("T_886", p, "Breite", kDecimal, 0, 1, Read::Float1, 0, "mm"), 0x808000),
        Coloured(R("T_887", p, "Meh", kWhole, 0, 1, Read::Float, 0, "mm"), 0xFF00FF),
        Coloured(R("T_888", p, "Menge", kWhole, 0, 1, Read::Float, 0, "mm"), 0xFFFF00),
        Coloured(R("T_889", p, "Preis", kWhole, 0, 1, Read::Float, 0, "mm"), 0x008000),
        Coloured(R("T_890", p, "Total", kWhole, 0, 1, Read::Float, 0, "mm"), 0xFF80C0),
        H("T_1221"),
        R("T_1222", p, "SpaltenTxtFarbe", kPicked, 1, 1, Read::Colour),
        R("T_1223", p, "TotalFarbe", kPicked, 1, 1, Read::Colour),
        R("T_1224", p, "SeitenumbruchFarbe", kPicked, 1, 1, Read::Colour),
        R("T_660", p, "ZTotalFarbe", kPicked, 1, 1, Read::Colour),
        R("T_1330", p, "MarkZeileFarbe", kPicked, 1, 1, Read::Colour),
        H("T_2253"),
        Check("T_1416| (|T_2009|)*", "Regie", "weiterEnter", 0, 1, Read::FloatSet),
        Check("T_2722", "Regie", "TabImArtTxt", 0, 1, Read::FloatSet),
        H("T_231"),
        Check("T_2262", p, "Totaloben", 0, 1, Read::FloatSet),
        Check("T_2295", p, "Zusammenhalten", 0, 1, Read::FloatSet),
        H("T_2296"),
        R("T_2024", "TabRand", "Dicke", kWhole, 0, 1, Read::Int),
        Check("T_1083", "TabRand", "NoLinieOben", 0, 0),
        Check("T_1084", "TabRand", "NoLinieUnten", 0, 0),
        H("T_2329"),
        R("T_2329| (|T_2330|)", p, "PosAbstand", kDecimal, 0, 0, Read::Float, 0, "mm"),
        H("T_3120"),
        Check("T_3122", p, "TabAktiv", 0, 0),
        R("1. |T_3121", p, "Tab1", kWhole, 0, 0, Read::Int, 6, "pt"),
        R("2. |T_3121", p, "Tab2", kWhole, 0, 0, Read::Int, 144, "pt"),
        R("3. |T_3121", p, "Tab3", kWhole, 0, 0, Read::Int, 180, "pt"),
        // The default of the last three is the value of "Tab3", set when the rows are built.
        R("4. |T_3121", p, "Tab4", kWhole, 0, 0, Read::Int, 180, "pt"),
        R("5. |T_3121", p, "Tab5", kWhole, 0, 0, Read::Int, 180, "pt"),
        R("6. |T_3121", p, "Tab6", kWhole, 0, 0, Read::Int, 180, "pt"),
        H("T_557"),
        Check("T_1550", p, "zuPreis", 0, 0, Read::FloatSet),
    };
}

// ---- fonts (5)

Table Fonts() {
    // The rows differ in caption, section and restart mark, while key, kind and unit are the same
    // for all. What is shown is the size, and its default is 0 unless one is given.
    auto font = [](const char* caption, const char* section, int restart, const char* sizeSection = "",
                   int def = 0) {
        return R(caption, section, "Schriftart", kPicked, restart, 0, Read::FontSize, def, "px", sizeSection);
    };
    // Two rows leave the pattern. "FixTexte FontSpez" shows the size stored in "FixTexte Font", so
    // both rows show the same number, and "Wasser Font" shows 24 while no size is stored.
    return {
        H("T_442"),
        font("T_34", "Titel Font", 0),
        font("T_263", "Titelerg Font", 1),
        font("T_188", "Adressen Font", 0),
        font("T_444", "PosTitel Font", 0),
        font("T_458", "DokuNr Font", 1),
        font("T_1302", "PosUntertitel Font", 0),
        font("T_1303", "HauptZwischentotal Font", 1),
        font("T_1304", "UnterZwischentotal Font", 1),
        font("T_231| / |T_495", "Posi Font", 1),
        font("T_1345", "FixTexte Font", 1),
        font("T_1345|spez", "FixTexte FontSpez", 1, "FixTexte Font"),
        font("T_3129", "Wasser Font", 0, "", 24),
        Check("T_1163", "Rudud", "Kleinschrift", 1, 0, Read::IntSet),
        Check("T_2210", "AbzugsTexte", "Schriftgrad Fett", 0, 1, Read::FloatSet),
        Check("T_740", "FixTexte Font", "ZeiAbstand", 0, 0, Read::IntSet),
        H("T_2509"),
        R("T_2508", "Titel", "PosNrKorrektur", kText, 0, 0, Read::Int, 0, "mm"),
        R("T_2640", "Titel", "PosNrYKorrektur", kText, 0, 0, Read::Int, 0, "mm"),
        R("T_2507", "Titel", "LiLenKorrektur", kText, 0, 0, Read::Int, 0, "mm"),
    };
}

// ---- document print (6)

Table DocumentPrint() {
    // Most boxes of this tab lie in this one section and are read as booleans. Two are read as
    // numbers, "ZeiAbstKleinFak" and "0erPreise", so the read must be kept when a row is copied or
    // moved.
    const char* const v = "Voreinst";
    return {
        H("T_449"),
        Check("T_450", v, "nurMenge", 0, 1),
        Check("T_1162", v, "nurMenge+Preis", 0, 1),
        Check("T_1260", v, "Menge manuell", 0, 1),
        Check("T_287", v, "TotaleText", 0, 1),
        Check("T_585", v, "PreiseWegZTotan", 0, 1),  // the same entry as "PreiseWegZTotAn"
        Check("T_971", v, "PreisMengeWegZTotAn", 0, 1),
        Check("T_1225", v, "PosMeng0Weg", 0, 1),
        Check("T_451", v, "Preismanuell", 0, 1),
        Check("T_452", v, "TitelNr", 0, 1),
        Check("T_871", v, "PosNr", 0, 1),
        Check("T_1488", "Positionen", "ZeiAbstKleinFak", 0, 1, Read::FloatSet),
        Check("T_838", v, "0erPreise", 0, 1, Read::FloatSet),
        H("T_456"),
        Check("T_290", v, "Deckblatt", 0, 1),
        Check("T_1350", v, "DeckTxtVor", 0, 1),
        Check("T_458", v, "DokNr", 0, 1),
        Check("T_459", v, "MWStNr", 0, 1),
        Check("T_1331", "Mwst", "exklusive", 0, 1),
        Check("T_461", v, "MWStInfo", 0, 1),
        Check("T_460", v, "Uebertrag", 0, 1),
        Check("T_1342", v, "Abzdrucken", 0, 1),
        Check("T_877", v, "AbzUnterstrichen", 0, 1),
        Check("T_1478", v, "Minus", 0, 1),
        Check("T_982", v, "TfAbsender", 0, 1),
        Check("T_2720", v, "ZKdrucken", 0, 1),
        H("T_464"),
        R("T_464", "Vorschau", "Zoom", kWhole, 0, 1, Read::Float, 0, "%"),
        H("T_70| + PDF"),
        R("T_2570", "Export", "Pfad", kButton, 0, 0, Read::Button, 0, "", "T_2570"),
        Check("T_2947", "Export", "ExportUnterordner", 0, 0),
        Check("T_1485", "Export", "ExportUnterordnerDokNr", 0, 0),
        Check("T_1547", "Export", "ExportUnterordnerDokName", 0, 0),
        Check("T_2946", v, "PDFinklDokuNr", 0, 0),
        Check("T_2737", v, "PDFinklDokuKBez", 0, 0),
        H("LL-Settings"),
        Check("T_2690", "LL", "Lokal", 1, 1),
        H("T_2325"),
        Check("T_1551", "WasserZeichen", "druckenOrig", 0, 1),
        Check("T_2415", "WasserZeichen", "druckenKopie", 0, 1),
        R("T_2648", "WasserZeichen", "TextOrig", kText, 0, 0, Read::Str),
        R("T_2954", "WasserZeichen", "TextKopie", kText, 0, 0, Read::Str),
    };
}

// ---- print text constants (7)

Table TextConstants() {
    // Each line holds the caption, the key and the text key of the fallback. The bound must match
    // the number of lines: a spare line would hold null pointers, and Caption cannot make a string
    // from one.
    static const char* const rows[24][3] = {
        {"T_454", "MWStTxt", ""},
        {"T_1155", "MWStTxtMwstZeile", ""},
        {"T_2571", "MWStTxtTotInkl", ""},
        {"T_2920", "AbzugstitelNachMWSt", ""},
        {"T_2921", "ZuschlagstitelNachMWSt", ""},
        {"T_1086", "EndeTotalTxt", "T_123"},
        {"T_790", "RestanzTxt", ""},
        {"T_911", "RabattTxt", ""},
        {"T_1506", "DokTitErg", ""},
        {"T_2176", "RabattPosTxt", ""},
        {"T_2144", "ZuschlagPosTxt", ""},
        {"T_1075", "RabattPosMeh", ""},
        {"T_2463", "RegRapUnterzeichner", ""},
        {"T_2168", "Seitenuebertrag", ""},
        {"T_648", "RabattKE", ""},
        {"T_1422", "ZahlbarBis", ""},
        {"T_2721", "Skonto", ""},
        {"T_455", "PosNrTxt", "T_112"},
        {"T_1078", "SpTxtBez", "T_10"},
        {"T_1049", "SpTxtEH", "T_44"},
        {"T_1079", "SpTxtMenge", "T_121"},
        {"T_1080", "SpTxtPreis", "T_13"},
        {"T_1081", "SpTxtTotal", "T_123"},
        {"T_1082", "SpTxtFakt", "T_383"},
    };
    Table t{H("T_1313")};
    // With an empty "PosNrTxt" the row shows the text of "T_112"; a line without a fallback, such
    // as "RabattTxt", shows an empty cell. All rows use the language of the window's buttons and
    // not that of the program.
    for (const auto& r : rows) t.push_back(R(r[0], "Voreinst", r[1], kText, 0, 0, Read::TextLang, 0, "", r[2]));
    return t;
}

// ---- general options (8)

Table GeneralOptions() {
    // The tab gathers entries from many sections. Four boxes share the key "aktiv" with others and
    // differ by section alone, so a key by itself does not identify a row here.
    const char* const v = "Voreinst";
    const char* const a = "Allgemein";
    const char* const r = "Rudud";
    // Captions such as "Turbo" are no text keys and are shown as written. The texts given for
    // "WebAdresse" and "VollSichTime" are shown while the entry is missing; building the row does
    // not store them. "runden" at the end has been written by BeforeFill if it was absent.
    return {
        H("T_1040"),
        Check("T_587", "Regie", "aktiv", 1, 1),
        Check("T_1041", "Ausmass", "aktiv", 1, 1),
        Check("T_1042", "ZUGFeRD", "aktiv", 1, 1),
        Check("Turbo", "Positionen", "Turbo", 0, 1),
        H("T_2069"),
        Check("T_446", v, "LiveSpellVorNach", 0, 1),
        Check("T_231", v, "LiveSpellTabelle", 0, 1),
        R("T_2130", v, "LiveSpellEinst", kButton, 0, 0, Read::Button, 0, "", "T_2332"),
        H("T_1361"),
        R("T_2234", v, "Memobreite", kWhole, 0, 1, Read::Float, 0, "mm"),
        R("T_2235", v, "Memohoehe", kWhole, 0, 1, Read::Float, 0, "mm"),
        H("T_443"),
        R("T_2255", v, "NK3", kOption, 1, 1, Read::FloatSet),
        R("T_2431", v, "NK2", kOption, 1, 1, Read::Bool),
        R("T_2430", v, "NK0", kOption, 1, 1, Read::FloatSet),
        Check("T_2758", v, "PerMenge", 0, 0),
        H("T_2282"),
        Check("T_2218", "MWSTMehrere", "aktiv", 1, 1, Read::FloatSet),
        Check("A) |T_279", "MWST_A_anzeigen", "aktiv", 0, 1),
        H("T_2317"),
        Check("T_1508", "ArtikelSuche", "autoAufZu", 0, 1),
        Check("T_1408", "ArtikelSuche", "wechseln", 0, 1),
        Check("T_2550", "ArtikelSuche", "Move", 0, 1),
        Check("T_2655", "ArtikelSuche", "NoEnter", 0, 1),
        Check("T_3070", "ArtikelSuche", "DefaultOpen", 0, 1),
        H("T_188"),
        Check("T_2753", a, "AdrNumerierung", 0, 1),
        Check("T_2932", a, "EinAdrStamm", 0, 0, Read::IntSet),
        Check("T_1538", a, "KdMehrsprachig", 1, 0),
        R("T_1036", "SearchAPI", "WebAdresse", kText, 0, 1, Read::Str, 0, "", "https://tel.search.ch/api/"),
        H("T_2125"),
        Check("T_2427", a, "OrientNr", 1, 1),
        H("T_2474"),
        Check("T_2462", "Doku", "KERabKennzPrinten", 0, 1, Read::FloatSet),
        Check("T_2973", "Doku", "KERab0ProzPrinten", 0, 1),
        Check("T_1098", a, "KESchalter", 0, 1),
        H("T_2518"),
        Check("T_2519", v, "1xFett", 0, 0),
        Check("T_1097", v, "NoZUeberstrich", 0, 0),
        H("T_304"),
        Check("T_2653", a, "SucheProjekt", 0, 1, Read::FloatSet),
        Check("T_2751", a, "RefGrpKbez", 0, 1, Read::FloatSet),
        H("T_2708"),
        R("T_2708|-|T_2709", v, "Archiv", kButton, 0, 0, Read::Button, 0, "", "T_2332"),
        R("T_2766", a, "CloudSW", kText, 0, 0, Read::Str),
        R("T_2877|-|T_2709", r, "TagSichOrdner", kButton, 0, 1, Read::Button, 0, "", "T_2332"),
        Check("T_2678", r, "VollSichTaeglich", 0, 1),
        R("T_3039", r, "VollSichTime", kText, 0, 0, Read::Str, 0, "", "12.15"),
        Check("T_1052", r, "BackUpMaker", 0, 1),
        H("T_2879"),
        R("T_1027", r, "FotoAlterOrdner", kButton, 0, 1, Read::Button, 0, "", "T_1026"),
        R("T_1028|-|T_2709", r, "FotoNeuerOrdner", kButton, 0, 1, Read::Button, 0, "", "T_2332"),
        H("T_618"),
        Check("T_2673", "Abzug", "runden", 0, 1),
    };
}

// ---- page layouts of the second tab row (100-106), article mask (107), QR-bill (108), debugging (109)

RowDef Mm(const char* caption, const char* section, const char* key, int second = 0, Read read = Read::Int,
          int def = 0) {
    // A whole-number row in millimetres. To give a default, `second` and `read` must be spelled
    // out before it, as in the "A6PosY" row with 0, Read::Int, 192.
    return R(caption, section, key, kWhole, 0, second, read, def, "mm");
}
RowDef Pick(const char* caption, const char* section, const char* key, int second = 0, const char* button = "T_2258") {
    // Passes the button's text key in `alt`, where Build looks for it. The "schiebe" rows replace
    // the usual text with "T_2260" and get their button size from Adjust.
    return R(caption, section, key, kButton, 0, second, Read::Button, 0, "", button);
}

// The short keys "oben", "links" and "drucken" occur in many sections, so section and key must
// always be changed together. BeforeFill may have stored a value for "AbstTitErg" before it is
// read here, and Adjust colours the "Nummer" row.
Table DocumentFirstPage() {
    const char* l = "Logo1";
    return {
        H("T_160"),
        Mm("T_404", l, "oben", 1), Mm("T_405", l, "links", 1), Mm("T_920", l, "breite", 1), Mm("T_921", l, "hoehe", 1),
        Check("T_411", l, "drucken", 0, 1), Pick("T_1388", l, "Pfad", 1),
        H("T_401"),
        Mm("T_407", "Seitenrand", "unten", 1), Check("T_2347", "Seitenrand", "UebertragS1Weg", 0, 1, Read::IntSet),
        H("T_269"),
        Mm("T_404", "Debitor", "oben", 1), Mm("T_405", "Debitor", "links", 1),
        Pick("T_933", "Debitor", "schiebe", 1, "T_2260"),
        Check("T_2756", "Debitor", "AdrNr", 0, 1), Check("T_2770", "Debitor", "AdrNrOfferte", 0, 1),
        H("B)"), Mm("T_404", "Geht an", "oben", 1), Mm("T_405", "Geht an", "links", 1),
        H("C)"), Mm("T_404", "zK", "oben", 1), Mm("T_405", "zK", "links", 1),
        H("D)"), Mm("T_404", "Absender", "oben", 1), Mm("T_405", "Absender", "links", 1),
        H("T_459"),
        R("T_2261", "Mwst", "Nummer", kText, 0, 1, Read::Str),
        Mm("T_404", "Mwst", "oben", 1), Mm("T_405", "Mwst", "links", 1), Check("T_2274", "Mwst", "fix", 0, 1),
        H("T_359| + |T_164"),
        Mm("T_404", "Ort", "oben", 1), Mm("T_405", "Ort", "links", 1), Check("T_412", "Ort", "drucken", 0, 1),
        Check("T_2221", "Datum", "drucken", 0, 1), Check("T_1183", "Datum", "lang", 0, 1),
        H("T_34"), Mm("T_404", "Titel", "obenneu", 1), Mm("T_405", "Titel", "linksneu", 1),
        H("T_263"), Mm("T_1457", "TitelErg", "AbstTitel", 1), Mm("T_405", "TitelErg", "links", 1),
        H("T_495"), Mm("T_1261", "Vortxt", "AbstTitErg", 1),
        H("T_882"), Mm("T_1170", "Seitenrand", "AbstTabVortxt", 1),
        H("T_2922"),
        Mm("T_404", "FussLogo1", "oben", 1), Mm("T_405", "FussLogo1", "links", 1), Mm("T_920", "FussLogo1", "breite", 1),
        Mm("T_921", "FussLogo1", "hoehe", 1), Check("T_411", "FussLogo1", "drucken", 0, 1),
        Pick("T_2922", "FussLogo1", "Pfad", 1),
    };
}

Table DocumentFollowPages() {
    const char* s = "Seitenrand";
    // The local name keeps the rows short. Boxes without it on this tab fall back to the boolean
    // read of Check.
    const Read n = Read::IntSet;
    // The key "FSunterdrücken" has a letter outside ASCII, so the bytes that are looked up depend
    // on the encoding of this source. Saving the file in another encoding can make the row miss
    // its entry.
    return {
        H("T_160"),
        Mm("T_404", "Logo2", "oben"), Mm("T_405", "Logo2", "links"), Mm("T_920", "Logo2", "breite"),
        Mm("T_921", "Logo2", "hoehe"), Check("T_411", "Logo2", "drucken", 0, 0),
        Check("T_3109", "Logo2", "beiWerbung", 0, 0), Pick("T_1388", "Logo2", "Pfad"),
        H("T_401"), Mm("T_407", s, "FSunten"), Check("T_2347", s, "UebertragFSWeg", 0, 0, n),
        H("T_1459"), Mm("T_404", s, "FSDokBezoben"), Mm("T_405", s, "FSDokBezlinks"),
        Check("T_1460", s, "FSmehrzeiligerTitel", 0, 0, n), Check("T_2303", s, "FSTitelweg", 0, 0, n),
        H("T_1458"), Mm("T_404", s, "FSSeiNroben"), Mm("T_405", s, "FSSeiNrlinks"),
        Check("T_1462", s, "FSSnrDat1Zei", 0, 0, n), Check("T_1461", s, "FSDatumRechtsb", 0, 0, n),
        Check("T_972", s, "FSunterdrücken", 0, 0, n), Check("T_1085", s, "FSDatumWeg", 0, 0, n),
        H("T_2178"), Mm("T_1457", s, "AbstLiTitelFS"), Check("T_974", s, "Linie weg", 0, 0, n),
        H("T_882"), Mm("T_973", s, "AbstTabObFS"), Mm("T_2293", s, "AbstTabFSUebertrag"),
        H("T_289"), Mm("T_2082", s, "FSAbstSchlussTxt"),
        H("T_2325"), Check("T_1551", "WasserZeichen2", "druckenOrig", 0, 0),
        Check("T_2415", "WasserZeichen2", "druckenKopie", 0, 0),
    };
}

// First page and following pages share one section and are told apart by the key: "Logo1PosY" and
// "LogoFSPosY", "SeiRaOb1" and "SeiRaObFS". The captions are the same for both, so the headings
// are what tells the user which page a row is for.
Table WorkReportList() {
    const char* s = "ListeRap";
    const Read i = Read::IntSet, f = Read::FloatSet;
    return {
        H("T_398|: |T_160"),
        Mm("T_404", s, "Logo1PosY"), Mm("T_405", s, "Logo1PosX"), Mm("T_920", s, "Logo1Breite"),
        Mm("T_921", s, "Logo1Hoehe"), Check("T_411", s, "Logo1drucken", 0, 0, i), Pick("T_1388", s, "Pfad"),
        H("T_2270|: |T_160"),
        Mm("T_404", s, "LogoFSPosY"), Mm("T_405", s, "LogoFSPosX"), Mm("T_920", s, "LogoFSBreite"),
        Mm("T_921", s, "LogoFSHoehe"), Check("T_411", s, "LogoFSdrucken", 0, 0, i), Pick("T_1388", s, "PfadFS"),
        H("T_401"), Mm("T_405", s, "links"), Check("T_1488", "Regie", "ZeiAbstKlein", 0, 1, f),
        H("T_398|: |T_401"), Mm("T_404", s, "SeiRaOb1"), Mm("T_407", s, "SeiRaUn1"),
        H("T_2270|: |T_401"), Mm("T_404", s, "SeiRaObFS"), Mm("T_407", s, "SeiRaUnFS"), Mm("T_2278", s, "AbstTabObFS"),
        H("T_2356"), Check("T_2355", s, "Bauherrschaft links", 0, 1, f),
        Check("T_2728", s, "Unternehmer 2.Zeile weg", 0, 1, f),
        H("T_1398"), Check("T_1398| |T_279", s, "AbsenderDrucken", 0, 1, f),
        Check("T_3038", s, "AbsenderAlsListenKopf", 0, 1, f),
    };
}

// The column widths of the work-report table may have decimals: a whole-number editor would
// drop the decimal sign of "18,5" and store 185.
RowDef Dec(const char* caption, const char* section, const char* key) {
    // Pairs the decimal editor with the general format, so 18.5 is shown as "18,5" under a comma
    // setting and 18 as "18".
    return R(caption, section, key, kDecimal, 0, 0, Read::Float, 0, "mm");
}

// "AdrNr" and "AdrNrOfferte" are the entries of the section "Debitor" that DocumentFirstPage shows
// too, so both tabs display the same setting. They are read as integers here and as booleans
// there. "TitelErgPosY" shows 3 while it is missing; the other whole-number rows show 0.
Table TimeMaterialFirstPage() {
    const char* s = "RegieRechnung";
    const Read i = Read::IntSet;
    return {
        H("T_160"),
        Mm("T_404", s, "Logo1PosY"), Mm("T_405", s, "Logo1PosX"), Mm("T_920", s, "Logo1Breite"),
        Mm("T_921", s, "Logo1Hoehe"), Check("T_411", s, "Logo1drucken", 0, 0, i), Pick("T_1388", s, "Pfad"),
        H("T_401"), Mm("T_405", s, "SeiRaLiS1"), Mm("T_407", s, "SeiRaUnS1"),
        Check("T_2347", s, "UebertragS1Weg", 0, 0, i),
        H("T_269"), Mm("T_404", s, "DebiY"), Mm("T_405", s, "DebiX"), Pick("T_933", "DebitorRR", "schiebe", 0, "T_2260"),
        Check("T_2756", "Debitor", "AdrNr", 0, 0, i), Check("T_2770", "Debitor", "AdrNrOfferte", 0, 0, i),
        H("B)"), Mm("T_404", s, "GehtanY"), Mm("T_405", s, "GehtanX"),
        H("C)"), Mm("T_404", s, "ZKY"), Mm("T_405", s, "ZKX"),
        H("D)"), Mm("T_404", s, "AbsenderY"), Mm("T_405", s, "AbsenderX"),
        H("T_459"), Mm("T_404", s, "MwstY"), Mm("T_405", s, "MwstX"),
        H("T_359| + |T_164"), Mm("T_404", s, "OrtY"), Mm("T_405", s, "OrtX"), Check("T_412", s, "OrtPrint", 0, 0, i),
        Check("T_1183", s, "DatumLang", 0, 0),
        H("T_34"), Mm("T_404", s, "TitelY"), Mm("T_405", s, "TitelX"),
        H("T_263"), Mm("T_1457", s, "TitelErgPosY", 0, Read::Int, 3), Mm("T_405", s, "TitelErgPosX"),
        H("T_495"), Mm("T_1261", s, "AbstTitErg"),
        H("T_882"), Mm("T_1170", s, "AbstTabVortxt"), Mm("T_2277", s, "RapTxtBreite"), Mm("T_2331", s, "AbstZuTabKopf"),
        Mm("T_2569", s, "AbstRapKopfRapZeile"), Mm("T_2276", s, "AbstRapRap"),
        Dec("T_885", s, "Delta"), Dec("T_843", s, "Breite"),
        Dec("T_2441", s, "SpTxt"), Dec("T_2442", s, "Faktor"),
        Dec("T_2443", s, "Meh"), Dec("T_2444", s, "Menge"),
        Dec("T_2445", s, "Preis"), Dec("T_2446", s, "Total"),
        H("T_289"), Mm("T_2082", s, "AbstTabSchtxt"),
    };
}

// Its keys lie in the same section as those of the first page and need the "FS" part or another
// name to stay apart: "LogoFSPosY" here, "Logo1PosY" there.
Table TimeMaterialFollowPages() {
    const char* s = "RegieRechnung";
    const Read i = Read::IntSet;
    return {
        H("T_160"),
        Mm("T_404", s, "LogoFSPosY"), Mm("T_405", s, "LogoFSPosX"), Mm("T_920", s, "LogoFSBreite"),
        Mm("T_921", s, "LogoFSHoehe"), Check("T_411", s, "LogoFSdrucken", 0, 0, i),
        Check("T_3109", s, "beiWerbung", 0, 0), Pick("T_1388", s, "PfadFS"),
        H("T_401"), Mm("T_407", s, "untenFS"), Check("T_2347", s, "UebertragFSWeg", 0, 0, i),
        H("T_1459"), Mm("T_404", s, "DokBezobenFS"), Mm("T_405", s, "DokBezlinksFS"),
        Check("T_2303", s, "FSTitelweg", 0, 0, i), Check("T_1460", s, "FSmehrzeiligerTitel", 0, 0, i),
        H("T_1458"), Mm("T_404", s, "FSSeiNroben"), Mm("T_405", s, "FSSeiNrlinks"),
        Check("T_1462", s, "FSSnrDat1Zei", 0, 0), Check("T_1461", s, "FSDatumRechtsb", 0, 0, i),
        Check("T_972", s, "FSunterdrücken", 0, 0, i), Check("T_1085", s, "FSDatumWeg", 0, 0, i),
        H("T_2178"), Mm("T_1457", s, "AbstLiTitelFS"), Check("T_974", s, "LiniewegFS", 0, 0, i),
        H("T_882"), Mm("T_973", s, "AbstTabObFS"), Mm("T_816", s, "AbstNachUebertrag"),
        H("T_773"), Mm("T_2523", s, "AbstRabBloecke"),
    };
}

// Page margins and header positions lie in "Ausmass", the logo in a section of its own. Both use
// "T_404" and "T_405" as captions, so the heading above is needed to read a row correctly.
Table MeasurementProtocol() {
    const char* a = "Ausmass";
    const char* l = "LogoAus1";
    const Read i = Read::IntSet;
    return {
        H("T_2263"),
        Mm("T_405", a, "ProtSeiRaLi"), Mm("T_2266", a, "ProtSeiRaRe"), Mm("T_407", a, "S1ProtSeiRaUn"),
        H("T_398| |T_160"),
        Mm("T_404", l, "oben"), Mm("T_405", l, "links"), Mm("T_920", l, "breite"), Mm("T_921", l, "hoehe"),
        Check("T_411", l, "drucken", 0, 0, i), Pick("T_1388", l, "Pfad"),
        H("T_398| |T_2147"), Mm("T_404", a, "S1Kopfoben"), Mm("T_405", a, "S1Kopflinks"),
        Check("T_2267", a, "S1Kopfdrucken", 0, 0, i),
        H("T_2264"), Mm("T_404", a, "FSProtSeiRaOb"), Mm("T_407", a, "FSProtSeiRaUn"),
    };
}

// The two logo buttons have the keys "Logo" and "LogoFS" here, not "Pfad" and "PfadFS" as in
// WorkReportList. The "Firma" row is coloured by Adjust, which looks for this key on this tab.
Table Lists() {
    const char* s = "Liste";
    const Read i = Read::IntSet, f = Read::FloatSet;
    return {
        H("T_398|: |T_160"),
        Mm("T_404", s, "Logo1PosY"), Mm("T_405", s, "Logo1PosX"), Mm("T_920", s, "Logo1Breite"),
        Mm("T_921", s, "Logo1Hoehe"), Check("T_411", s, "Logo1drucken", 0, 0, i), Pick("T_1388", s, "Logo"),
        H("T_158"), R("T_2179", s, "Firma", kText, 0, 0, Read::Str),
        H("T_2270|: |T_160"),
        Mm("T_404", s, "LogoFSPosY"), Mm("T_405", s, "LogoFSPosX"), Mm("T_920", s, "LogoFSBreite"),
        Mm("T_921", s, "LogoFSHoehe"), Check("T_411", s, "LogoFSdrucken", 0, 1, f), Pick("T_1388", s, "LogoFS"),
        H("T_398|: |T_401"), Mm("T_404", s, "SeiRaOb1"), Mm("T_405", s, "SeiRaLi1"), Mm("T_407", s, "SeiRaUn1"),
        Mm("T_2266", s, "SeiRaRe1"), Check("T_2568", s, "LiniewegS1", 0, 1, f),
        H("T_2270|: |T_401"), Mm("T_404", s, "SeiRaObFS"), Mm("T_405", s, "SeiRaLiFS"), Mm("T_407", s, "SeiRaUnFS"),
        Check("T_974", s, "LiniewegFS", 0, 1, f),
    };
}

Table ArticleMask() {
    const char* s = "Artikelmaske";
    const Read i = Read::IntSet;
    // The three option rows share the key "EANTyp". Build would tick all three for any number
    // other than 0, so Adjust sets them again and tells them apart by the captions "T_2244" to
    // "T_2246". Changing one of these captions breaks that choice.
    return {
        H("T_593"),
        Check("T_1392", s, "Lieferant", 0, 0, i), R("T_620", s, "Preise", kWhole, 0, 0, Read::Int),
        Check("T_3085", s, "SpTxtAbfrage", 0, 0, i),
        H("T_36"), Check("T_36", s, "EanCode", 0, 0, i),
        R("T_2244", s, "EANTyp", kOption, 0, 0, i), R("T_2245", s, "EANTyp", kOption, 0, 0, i),
        R("T_2246", s, "EANTyp", kOption, 0, 0, i),
    };
}

// A missing key shows the value the readers use in its place (the QR payment part and the
// snapshots of an open document), not a number nobody acts on.
Table QrBill() {
    const char* q = "QR";
    // "Version" is a text row so that the leading zero of "0200" survives; an integer row would
    // show 200. "printseparat" is the same entry as on the payment-slip tab. The caption "QR-A6
    // |T_2610" is compared literally in Adjust, so it must be changed in both places.
    return {
        H("T_2280"),
        Check("T_2281", "EZ", "printseparat", 0, 1, Read::FloatSet),
        H("QR-|T_1134"),
        R("QR-|T_119", q, "Type", kText, 0, 0, Read::Str, 0, "", "SPC"),
        R("QR-|T_564", q, "Version", kText, 0, 0, Read::Str, 0, "", "0200"),
        R("QR-CodingTyp", q, "CodingType", kWhole, 0, 0, Read::Int, 1),
        R("QR-|T_3086", q, "RefType", kText, 0, 0, Read::Str, 0, "", "QRR"),
        R("QR-|T_1702", q, "Country", kText, 0, 0, Read::Str),
        H("QR-A6 |T_2610"),
        Mm("T_404", q, "A6PosY", 0, Read::Int, 192), Mm("T_884", q, "A6PosXs", 0, Read::Int, 5),
    };
}

Table Debugging() {
    const char* a = "Allgemein";
    // The two counted rows show 5 while nothing is stored; the boxes start unchecked.
    return {
        H("T_1030"),
        Check("T_1636", a, "DebugBlindGrid", 1, 0),
        R("T_1099", a, "DebugAnz3DB", kWhole, 0, 0, Read::Int, 5, "Stk"),
        R("T_1100", a, "Debug3DBTimeDelta", kWhole, 1, 0, Read::Int, 5, "Min"),
        Check("T_1622", a, "MikroDebugPosiTabelle", 0, 0),
    };
}

// What a tab lays down before its rows are read.
void BeforeFill(int code, const JoxAppData& app) {
    // Runs before the table is read, so the rows already show what is stored here. For code 100 an
    // absent key is found by reading it with two different defaults: a stored number comes back
    // the same both times, even if it is -1, and an absent one gives back -1 and then -2.
    if (code == 4) {
        // Absent and 0 are treated alike, so a stored 0 is also replaced by 1 whenever the tab is
        // filled.
        if (app.ReadInteger("TabRand", "Dicke", 0) == 0) app.WriteInteger("TabRand", "Dicke", true, 1);
        // Tests for existence instead of the value, so a box the user has switched off stays off.
        if (!app.ValueExists("Positionen", "TabAktiv")) app.WriteBool("Positionen", "TabAktiv", true, true);
    } else if (code == 8) {
        // The box would otherwise read as unchecked while the entry is missing, because the
        // boolean read defaults to false.
        if (!app.ValueExists("Abzug", "runden")) app.WriteBool("Abzug", "runden", true, true);
    } else if (code == 100) {
        // The distance to the preface starts out as the table distance; a 0 the user chose stays.
        if (app.ReadInteger("Vortxt", "AbstTitErg", -1) == -1 && app.ReadInteger("Vortxt", "AbstTitErg", -2) == -2)
            app.WriteInteger("Vortxt", "AbstTitErg", true, app.ReadInteger("Seitenrand", "AbstTab", 0));
    } else if (code == 107) {
        // As with the line width, a stored 0 counts as not set and becomes 6.
        if (app.ReadInteger("Artikelmaske", "Preise", 0) == 0) app.WriteInteger("Artikelmaske", "Preise", true, 6);
    }
}

// Rows whose caption or default depends on other settings.
void Adjust(int code, RowDef& rowDef, GridRow& row, const FillContext& ctx, const JoxAppData& app) {
    // Works on a row that Build has just finished. The kind check matters because headings and
    // check boxes on this tab have keys that do not end in a digit.
    if (code == 2 && row.kind == kCombo) {
        // '0' is subtracted to turn the digit into an index: "PrimKE0" gives 0 and "Son",
        // "PrimKE9" gives 9 and "Fr3".
        const std::string type = kCostTypes[row.key.back() - '0'];
        // For "PrimKE1" the two parts come from "LohTyp" and "Loh-0" in the section "Spaltentext",
        // the second one in brackets.
        row.caption = app.ReadString("Spaltentext", type + "Typ", "") + " (" +
                      app.ReadString("Spaltentext", type + "-0", "") + ")";
        // The choices are the texts "1" to "10"; the row's value was read as an integer and is a
        // text of the same form.
        for (int n = 1; n <= 10; ++n) row.items.push_back(std::to_string(n));
    }
    if (code == 3 && row.heading) {
        // The copy has to come before the clearing, or the heading would be lost.
        row.value = row.caption;  // the address tab shows its headings in the value column
        row.caption.clear();
    }
    // Applies to rows with a button caption on these four tabs. The "schiebe" rows are found by
    // key below and get their height on any tab, together with a width.
    if (!row.button.empty() && (code == 101 || code == 102 || code == 104 || code == 106)) row.buttonHeight = 15;
    if (row.key == "schiebe") {
        row.buttonWidth = 60;
        row.buttonHeight = 15;
    }
    // Uses the field that otherwise holds a colour read from the settings; neither row is a colour
    // row, so nothing is overwritten.
    if ((code == 100 && row.key == "Nummer") || (code == 106 && row.key == "Firma")) row.colour = "clRed";
    if (code == 107 && row.kind == kOption) {
        // Read with 0 for a missing entry, which selects the first option. 0 and 1 both tick
        // "T_2244", 2 ticks "T_2245" and 3 ticks "T_2246"; a larger number ticks none of them.
        const int type = app.ReadInteger("Artikelmaske", "EANTyp", 0);
        // Compares the caption as written in the table, since the row's caption has already been
        // replaced by the looked-up text. The reference holds a temporary string made from the
        // pointer, which lives until the end of this block.
        const std::string& c = rowDef.caption;
        row.checked = c == std::string("T_2244") ? type < 2 : c == std::string("T_2245") ? type == 2 : type == 3;
    }
    // The std::string makes this a comparison of characters; two plain pointers would be compared
    // by address, which need not match for equal literals.
    if (code == 108 && row.heading && rowDef.caption == std::string("QR-A6 |T_2610")) row.label = "1)";
    if (code == 4 && (row.key == "Tab4" || row.key == "Tab5" || row.key == "Tab6")) {
        // If "Tab3" is stored as 200, an absent "Tab4" shows 200, while a stored "Tab4" keeps its
        // own value. Without "Tab3" the default is 180, the same as in its own row.
        rowDef.def = app.ReadInteger("Positionen", "Tab3", 180);
        // Replaces the whole row, so anything set on it earlier in this function would be lost.
        // None of the steps above touches these three rows.
        row = Build(rowDef, ctx, app);
    }
}

std::vector<Table (*)()> const& Tables() {
    // The position in the list is the tab code, so the order must not change: EanLabels comes last
    // because its code is 9. The list holds functions, and a table is built when its tab is
    // filled.
    static const std::vector<Table (*)()> t = {Measurement,   PaymentSlip,   TimeMaterial,  AddressTexts,
                                               PositionTable, Fonts,         DocumentPrint, TextConstants,
                                               GeneralOptions, EanLabels};
    return t;
}

std::vector<Table (*)()> const& SecondRowTables() {
    // The same arrangement for the codes from 100 on, with the position being the code minus 100:
    // WorkReportList at position 2 serves code 102.
    static const std::vector<Table (*)()> t = {DocumentFirstPage,     DocumentFollowPages, WorkReportList,
                                               TimeMaterialFirstPage, TimeMaterialFollowPages, MeasurementProtocol,
                                               Lists,                 ArticleMask,         QrBill,
                                               Debugging};
    return t;
}

}  // namespace

// The two ranges must match the lengths of the two lists, ten entries each, because FillTab uses
// the code as an index without a further check. A new table needs its place in the list and a
// wider range here.
bool HasFiller(int code) { return (code >= 0 && code <= 9) || (code >= 100 && code <= 109); }

// Lays down missing entries, builds the table, then turns each definition into a row. Filling a
// tab can therefore change the settings through BeforeFill, even if the user edits nothing.
std::vector<GridRow> FillTab(int code, const FillContext& context) {
    std::vector<GridRow> out;
    // An unknown code gives an empty list, and returning before the settings object is made means
    // nothing is read or written for it.
    if (!HasFiller(code)) return out;
    const JoxAppData app;
    // Must stay ahead of the loop, or the first display of a tab would show the old or missing
    // values.
    BeforeFill(code, app);
    // A copy of its own that may be changed, as Adjust writes a new default into some definitions.
    Table table = code < 100 ? Tables()[static_cast<std::size_t>(code)]()
                             : SecondRowTables()[static_cast<std::size_t>(code - 100)]();
    // Rows are counted from 1, headings included, and the slip numbering below works with these
    // counts.
    int row = 1;
    for (RowDef& rowDef : table) {
        GridRow g = Build(rowDef, context, app);
        Adjust(code, rowDef, g, context, app);
        // Set after Adjust, which may have replaced the row by a newly built one without a number.
        g.row = row++;
        out.push_back(std::move(g));
    }
    if (code == 1) {
        // The fifteen slip fields carry their number in the fixed column.
        int field = 0;
        // Field headings stand on rows 3, 6 and so on up to 45, so the heading on row 3 gets "1)"
        // and the one on row 45 gets "15)". The limit on `field` is needed because the next
        // heading, on row 48, fits the pattern too and would become "16)".
        for (GridRow& g : out)
            if (g.heading && g.row > 1 && field < 15 && g.row == 3 * (field + 1)) g.label = std::to_string(++field) + ")";
    }
    return out;
}

}  // namespace voreinst2
