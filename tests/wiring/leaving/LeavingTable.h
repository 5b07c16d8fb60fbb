#pragma once
// The table of the walk: every editable control of the document window's tabs, what is typed into
// it, where the document keeps it and what the totals show afterwards. A field keeps what is typed
// until its tab's store, so all fields of a tab are typed at once and the last one is left open; a
// grid cell has an editor of its own, so each is left open alone.
#include <optional>
#include <string>
#include <vector>

namespace acceptance::leaving {

// The parts of the walk: each starts from the demo tenant as it is laid down.
enum class Part { Header, Texts, Positions, Conditions, Measurement, Report };

inline const char* Name(Part p) {
    switch (p) {
    case Part::Header: return "Header";
    case Part::Texts: return "Texts";
    case Part::Positions: return "Positions";
    case Part::Conditions: return "Conditions";
    case Part::Measurement: return "Measurement";
    case Part::Report: return "Report";
    }
    return "?";
}

// How the value reaches the control: typed over what it holds, typed after it, a click, or the
// next item (of a list; a date's next or previous day, by the arrow keys).
enum class Input { Over, After, Click, NextItem };

// What the select gives: the value typed, a text that holds it, what the control showed (a date
// shown day first, stored year first), or the given text.
enum class Want { Typed, Holds, Shown, ShownDate, Given };

struct Row {
    Part part;
    const char* page;    // the tab's object name
    std::string widget;  // the control's object name; for a cell its grid's
    int col;             // a cell's column, -1 for a field
    const char* key;     // a cell's row: a condition's key, a position's number (of the positions above the
                         // measurement lines), a position's key
    Input input;
    std::string value;   // typed; a decimal point stands for the decimal sign of the run
    std::string select;  // the stored value (?1: the document's alias)
    Want want;
    std::string given = {};  // Want::Given: what the select gives
    bool index = false;  // the select reads the document index, not the working database
    double end = 0;      // the end amount it gives the document; 0: the demo's
    // Typed back with Enter after a row that changed the end amount (a choice: the first one).
    std::optional<std::string> demo = std::nullopt;
};

// The demo offer "OF-001": 1.1 walls 320 m2 at 28.50, 1.2 ceilings 140 m2 at 32.00, 1.3 windows 12
// pieces at 185.00, 1.4 a lump sum of 2'630.00; 18'450.00 with 8.1 % VAT, rounded to 5 centimes:
// 19'944.45. A line of the measurement holds its values from column 1 on ("IFOLGE" 1).
#define AUSMASS_1(column) \
    "SELECT " column " FROM JoxAusmass WHERE IFOLGE = 1 AND PKEY = (SELECT AUSMASS FROM JoxPosi WHERE POSNR = '1.1')"
#define POSITION_1_1(column) "SELECT " column " FROM JoxPosi WHERE PKEY = 102"
#define KONDI(column, key) "SELECT " column " FROM JoxKondi WHERE PKEY = '" key "'"
#define BASIS(column, key) "SELECT " column " FROM JoxBasis WHERE PKEY = '" key "'"

// The four address panels by the letter of their controls: their ten lines in the order of the
// stored columns, their title box, print box and window button.
struct Panel {
    const char* pkey;
    char letter;
    const char* title;
};
inline const Panel kPanels[] = {{"A01", 'D', "pCBDebitor"}, {"A02", 'A', "pCBAbsender"}, {"A03", 'G', "pCBgehtan"},
                                {"A04", 'Z', "pCBzk"}};
inline const char* const kAddressLines[10] = {"Adrnr", "Suchtxt", "Anrede", "Vorname", "Name",
                                              "Zusatz", "Adr1", "Adr2", "Plz", "Ort"};
inline const char* const kAddressColumns[10] = {"ADRN", "SUCH", "ANRE", "VORN", "NAME", "ZUSA", "ADR1", "ADR2", "PLZ", "ORT"};

inline std::vector<Row> Table() {
    std::vector<Row> t = {
        // The header: the status first, whose choice stores the header at once and shows the
        // received amount and the payment date of a paid document.
        {Part::Header, "pTSBasisdaten", "pCBStatus", -1, nullptr, Input::NextItem, "2", BASIS("STAT", "B01"), Want::Given, "2"},
        {Part::Header, "pTSBasisdaten", "pEerhalten", -1, nullptr, Input::Over, "500", BASIS("NETT", "B01"), Want::Typed},
        {Part::Header, "pTSBasisdaten", "pEBezDatum", -1, nullptr, Input::Over, "01.04.2024",
         "SELECT DK_BEZDAT FROM JoxTable WHERE DK_ALIASDOKU = ?1", Want::Given, "2024.04.01", true},
        {Part::Header, "pTSBasisdaten", "pCBDokTyp", -1, nullptr, Input::Over, "Nachtragsofferte", BASIS("DART", "B01"), Want::Typed},
        {Part::Header, "pTSBasisdaten", "pCBZahlKond", -1, nullptr, Input::NextItem, "", BASIS("ZKON", "B01"), Want::Shown},
        {Part::Header, "pTSBasisdaten", "pEFakdat", -1, nullptr, Input::Over, "15.03.2024", BASIS("FDAT", "B01"), Want::Typed},
        {Part::Header, "pTSBasisdaten", "pEFakNr", -1, nullptr, Input::Over, "RE-2024-77", BASIS("FNUM", "B01"), Want::Typed},
        {Part::Header, "pTSBasisdaten", "pMBasisdaten", -1, nullptr, Input::After, "Hund", BASIS("MEMO", "B01"), Want::Holds},
        {Part::Header, "pTSBasisdaten", "pLMDRETiterg", -1, nullptr, Input::After, "Nachtrag", BASIS("TITE", "B01"), Want::Holds},
        {Part::Header, "pTSBasisdaten", "pERef", -1, nullptr, Input::Over, "B-4711", BASIS("REFE", "B01"), Want::Typed},
        // The preface, closing text and cover sheet with their new-page boxes.
        {Part::Texts, "pTSVortxt", "pCBPosiaufneuerSeite", -1, nullptr, Input::Click, "", BASIS("SEIT", "V01"), Want::Given, "1"},
        {Part::Texts, "pTSVortxt", "pLMDREVortxt", -1, nullptr, Input::After, "Gartenhaus", BASIS("RTFT", "V01"), Want::Holds},
        {Part::Texts, "pTSSchlusstxt", "pCBaufneueSeite", -1, nullptr, Input::Click, "", BASIS("SEIT", "S01"), Want::Given, "1"},
        {Part::Texts, "pTSSchlusstxt", "pLMDRESchlusstxt", -1, nullptr, Input::After, "Gewaehr", BASIS("RTFT", "S01"), Want::Holds},
        {Part::Texts, "pTSDeckblatt", "pLMDREDecktxt", -1, nullptr, Input::After, "Deckblatt", BASIS("RTFT", "D01"), Want::Holds},
        // The positions grid, on position 1.1.
        {Part::Positions, "pTSPositionen", "pAdvSGPosiB", 11, "102", Input::Click, "", POSITION_1_1("NETTO"), Want::Given, "1"},
        {Part::Positions, "pTSPositionen", "pAdvSGPosiB", 3, "102", Input::Over, "M", POSITION_1_1("KETYP"), Want::Typed},
        {Part::Positions, "pTSPositionen", "pAdvSGPosiB", 4, "102", Input::After, "frisch", POSITION_1_1("POSTXT"), Want::Holds},
        {Part::Positions, "pTSPositionen", "pAdvSGPosiB", 6, "102", Input::Over, "Spezial", POSITION_1_1("SPTXT"), Want::Typed},
        {Part::Positions, "pTSPositionen", "pAdvSGPosiB", 7, "102", Input::Over, "m3", POSITION_1_1("MEH"), Want::Typed},
        {Part::Positions, "pTSPositionen", "pAdvSGPosiB", 8, "102", Input::Over, "300", POSITION_1_1("printf('%g %g', MENGE, TOTAL)"), Want::Given, "300 8550", false, 19328.30, "320"},
        {Part::Positions, "pTSPositionen", "pAdvSGPosiB", 9, "102", Input::Over, "30", POSITION_1_1("printf('%g %g', PREIS, TOTAL)"), Want::Given, "30 9600", false, 20463.35, "28.50"},
        {Part::Positions, "pTSPositionen", "pAdvSGPosiB", 20, "102", Input::Over, "10", POSITION_1_1("printf('%g %g', RABFAKT, TOTAL)"), Want::Given, "10 8208", false, 18958.60, ""},
        {Part::Positions, "pTSPositionen", "pAdvSGPosiB", 5, "102", Input::Over, "2", POSITION_1_1("SPNR"), Want::Typed},
        {Part::Positions, "pTSPositionen", "pAdvSGPosiB", 1, "102", Input::Over, "1.1a", POSITION_1_1("POSNR"), Want::Typed},
        // The conditions grid: the boxes of the quantity and graduated discounts first, the first to
        // store their block (the demo's tables give no percent, so no amount); then each cell that
        // takes a value (cost type 1, "Loh", is the demo's).
        {Part::Conditions, "pTSKonditionen", "pAdvSGKond", 5, "M1", Input::Click, "", KONDI("MERA", "TM"), Want::Given, "1"},
        {Part::Conditions, "pTSKonditionen", "pAdvSGKond", 5, "M2", Input::Click, "", KONDI("STRA", "TM"), Want::Given, "1"},
        {Part::Conditions, "pTSKonditionen", "pAdvSGKond", 3, "K1", Input::Over, "10", KONDI("PRO02", "TK"), Want::Typed, "", false, 17950.00, ""},
        {Part::Conditions, "pTSKonditionen", "pAdvSGKond", 4, "K1", Input::Over, "450", KONDI("FIX02", "TK"), Want::Typed, "", false, 19458.00, ""},
        {Part::Conditions, "pTSKonditionen", "pAdvSGKond", 2, "A1", Input::Over, "Objektrabatt", KONDI("TXT01", "TA"), Want::Typed},
        {Part::Conditions, "pTSKonditionen", "pAdvSGKond", 3, "A1", Input::Over, "10", KONDI("PRO01", "TA"), Want::Typed, "", false, 17950.00, ""},
        {Part::Conditions, "pTSKonditionen", "pAdvSGKond", 4, "A1", Input::Over, "50", KONDI("FIX01", "TA"), Want::Typed, "", false, 19890.40, ""},
        {Part::Conditions, "pTSKonditionen", "pAdvSGKond", 4, "M3", Input::Over, "1000", KONDI("FIX03", "TM"), Want::Typed, "", false, 18863.45, ""},
        {Part::Conditions, "pTSKonditionen", "pAdvSGKond", 2, "L1", Input::Over, "Kleinmengen", KONDI("TXT01", "TL"), Want::Typed},
        {Part::Conditions, "pTSKonditionen", "pAdvSGKond", 3, "L1", Input::Over, "10", KONDI("PRO01", "TL"), Want::Typed, "", false, 21938.90, ""},
        {Part::Conditions, "pTSKonditionen", "pAdvSGKond", 4, "L1", Input::Over, "100", KONDI("FIX01", "TL"), Want::Typed, "", false, 20052.55, ""},
        {Part::Conditions, "pTSKonditionen", "pAdvSGKond", 2, "N1", Input::Over, "Skonto", KONDI("TXT01", "TN"), Want::Typed},
        {Part::Conditions, "pTSKonditionen", "pAdvSGKond", 3, "N1", Input::Over, "2", KONDI("PRO01", "TN"), Want::Typed, "", false, 19545.55, ""},
        {Part::Conditions, "pTSKonditionen", "pAdvSGKond", 4, "N1", Input::Over, "100", KONDI("FIX01", "TN"), Want::Typed, "", false, 19844.45, ""},
        // The switches, after the cells whose amounts count with the factory switches.
        {Part::Conditions, "pTSKonditionen", "pCBoxNettoPos", -1, nullptr, Input::Click, "", KONDI("NETT", "TZ"), Want::Given, "1"},
        {Part::Conditions, "pTSKonditionen", "pCBoxRabAbTot2", -1, nullptr, Input::Click, "", KONDI("RAB2", "TZ"), Want::Given, "1"},
        {Part::Conditions, "pTSKonditionen", "pCBrunden", -1, nullptr, Input::Click, "", KONDI("RUND", "TZ"), Want::Given, "0"},
        // The second VAT choice: the prices include the VAT, so the positions' total is the end amount.
        {Part::Conditions, "pTSKonditionen", "pRGMWSt", -1, nullptr, Input::Click, "", KONDI("EXKL", "TZ"), Want::Given, "1", false, 18450.00, ""},
        // The measurement lines of position 1.1: the first line's dimension A comes first, every
        // other value is typed into the line it made.
        {Part::Measurement, "pTSAusmass", "pAdvSGAus", 3, "1.1", Input::Over, "6", AUSMASS_1("MASSA"), Want::Typed},
        {Part::Measurement, "pTSAusmass", "pAdvSGAus", 4, "1.1", Input::Over, "2", AUSMASS_1("TOTAL"), Want::Given, "12"},
        {Part::Measurement, "pTSAusmass", "pAdvSGAus", 5, "1.1", Input::Over, "3", AUSMASS_1("TOTAL"), Want::Given, "36"},
        {Part::Measurement, "pTSAusmass", "pAdvSGAus", 6, "1.1", Input::Over, "2", AUSMASS_1("FAKTOR"), Want::Typed},
        {Part::Measurement, "pTSAusmass", "pAdvSGAus", 1, "1.1", Input::Over, "3", AUSMASS_1("BLATT"), Want::Typed},
        {Part::Measurement, "pTSAusmass", "pAdvSGAus", 2, "1.1", Input::Over, "eg", AUSMASS_1("LAGE"), Want::Given, "EG"},
        {Part::Measurement, "pTSAusmass", "pAdvSGAus", 8, "1.1", Input::NextItem, "", AUSMASS_1("AUSDAT"), Want::ShownDate},
        {Part::Measurement, "pTSAusmass", "pAdvSGAus", 9, "1.1", Input::Over, "Nordseite", AUSMASS_1("BEMERKUNG"), Want::Typed},
        // In automatic mode the measured quantity of 1.2 (12 instead of 140 m2 at 32.00) is carried
        // into the position: its quantity, its total, the end amount and the browser's amount.
        {Part::Measurement, "pTSAusmass", "pAdvSGAus", 3, "1.2", Input::Over, "12",
         "SELECT printf('%g %g', MENGE, TOTAL) FROM JoxPosi WHERE POSNR = '1.2'", Want::Given, "12 384", false, 15516.65},
        // The time-and-material document's work report.
        {Part::Report, "pTSRapport", "pLMDRERaptxt", -1, nullptr, Input::After, "Fassade gestrichen",
         "SELECT HINWEIS FROM JoxRapKopf", Want::Holds},
    };
    // The address panels: each line, the title box, the print box and the window button.
    for (const Panel& p : kPanels) {
        const auto select = [&p](const char* column) {
            return std::string("SELECT ") + column + " FROM JoxAdressen WHERE PKEY = '" + p.pkey + "'";
        };
        const std::string letter(1, p.letter), digit(1, p.pkey[2]);
        for (int i = 0; i < 10; ++i) {
            // A postcode of digits, another address number; every other line a text of its own.
            const std::string value = i == 0 ? "47" + digit : i == 8 ? "80" + digit + "5" : letter + kAddressLines[i] + "-neu";
            t.push_back({Part::Texts, "pTSAdressen", "pE" + letter + kAddressLines[i], -1, nullptr, Input::Over, value,
                         select(kAddressColumns[i]), Want::Typed});
        }
        t.push_back({Part::Texts, "pTSAdressen", p.title, -1, nullptr, Input::NextItem, "", select("ADRT"), Want::Shown});
        t.push_back({Part::Texts, "pTSAdressen", "pCB" + letter + "ausdrucken", -1, nullptr, Input::Click, "", select("PRIN"),
                     Want::Shown});
        t.push_back({Part::Texts, "pTSAdressen", "pRB" + letter + "zustellen", -1, nullptr, Input::Click, "", select("FENS"),
                     Want::Shown});
    }
    return t;
}

}  // namespace acceptance::leaving
