#pragma once
// The e-invoice master data: the tenant's seventeen code lists (letters A to R without J) and the
// values one document picked from them, as plain data. The window and the database rows build
// on this; the XML writer takes the document's values through ZugferdWerteUebernehmen.
#include <array>
#include <string>
#include <vector>

struct ZugferdRechnung;

// The guideline identifier of the EN 16931 core invoice model; an empty entry of list A means it.
inline constexpr const char* kEn16931Kern = "urn:cen.eu:en16931:2017";
// ZUG_FALL of the one row a document holds.
inline constexpr const char* kZugferdFall = "DokuRudud";

// What a box shows when the list gives it nothing else.
enum class ZugferdVorgabe {
    ErsterEintrag,  // the first entry of its list, empty without one
    Text1051,       // the first entry, then the text of "T_1051"
    VA,             // the first entry, then "VA"
};

struct ZugferdListe {
    int nr;              // 1 to 17, the value of aZugListe
    char buchstabe;      // 'A' to 'R' without 'J'
    const char* box;     // the drop-down box of the window
    const char* spalte;  // column of the document's row
    const char* textKey; // label text key
    ZugferdVorgabe vorgabe;
};

inline constexpr std::array<ZugferdListe, 17> kZugferdListen = {{
    {1, 'A', "pCBoxDokAnwendungsempf", "ZUG_ANW_ID", "T_1587", ZugferdVorgabe::ErsterEintrag},
    {2, 'B', "pCBoxDokCodeTyp", "ZUG_RECH_TYP", "T_1588", ZugferdVorgabe::ErsterEintrag},
    {3, 'C', "pCBoxDateTyp", "ZUG_DAT_TYP", "T_1589", ZugferdVorgabe::ErsterEintrag},
    {4, 'D', "pCBoxMailKunde", "ZUG_KWF_MAIL1", "T_1590", ZugferdVorgabe::ErsterEintrag},
    {5, 'E', "pCBoxpLRechnungsstellerID", "ZUG_KRED_NR", "T_1591", ZugferdVorgabe::Text1051},
    {6, 'F', "pCBoxGLNNrSteller", "ZUG_GLN_RENR", "T_1592", ZugferdVorgabe::Text1051},
    {7, 'G', "pCBoxGLMTyp", "ZUG_GLN_RETYP", "T_1593", ZugferdVorgabe::Text1051},
    {8, 'H', "pCBoxMwStReTyp", "ZUG_MWST_RETYP", "T_1029", ZugferdVorgabe::VA},
    {9, 'I', "pCBoxGLNNrEmpf", "ZUG_GLN_DEBINR", "T_1594", ZugferdVorgabe::ErsterEintrag},
    {10, 'K', "pCBoxGLNTypEmpf", "ZUG_GS1_NR", "T_1595", ZugferdVorgabe::Text1051},
    {11, 'L', "pCBoxKWFKontaktperson", "ZUG_KWF_NAME", "T_1596", ZugferdVorgabe::ErsterEintrag},
    {12, 'M', "pCBoxKWFAbteilung", "ZUG_KWF_ABT", "T_1597", ZugferdVorgabe::ErsterEintrag},
    {13, 'N', "pCBoxKWFMail", "ZUG_KWF_MAIL2", "T_1598", ZugferdVorgabe::ErsterEintrag},
    {14, 'O', "pCBoxMwStEmpf", "ZUG_MWST_DEBI", "T_1599", ZugferdVorgabe::ErsterEintrag},
    {15, 'P', "pCBoxMwStIDTyp", "ZUG_MWST_DEBITYP", "T_1600", ZugferdVorgabe::ErsterEintrag},
    {16, 'Q', "pCBoxBestellNr", "ZUG_KWF_BESTNR", "T_1601", ZugferdVorgabe::ErsterEintrag},
    {17, 'R', "pCBoxEmailFirma", "ZUG_EMAIL_FIRMA", "T_1603", ZugferdVorgabe::ErsterEintrag},
}};

// The list of a number (1 to 17), or nullptr.
const ZugferdListe* ZugferdListeNr(int nr);

// The code-list key of an entry: letter, "_", the trimmed text made safe with the points kept.
// Empty when the trimmed text is empty (nothing is saved or deleted then).
std::string ZugferdSchluessel(char buchstabe, const std::string& text);

// The box text when nothing is stored: by the list's rule from its entries (in table order).
std::string ZugferdBoxVorgabe(const ZugferdListe& liste, const std::vector<std::string>& eintraege,
                              const std::string& text1051);

// The document's row: column name and value, in table order (ZUG_FALL first).
struct ZugferdFall {
    std::string ZUG_FALL = kZugferdFall;
    std::string ZUG_ANW_ID, ZUG_RECH_TYP, ZUG_DAT_TYP, ZUG_KWF_MAIL1, ZUG_KRED_NR, ZUG_GLN_RENR,
        ZUG_GLN_RETYP, ZUG_MWST_RETYP, ZUG_GLN_DEBINR, ZUG_GS1_NR, ZUG_KWF_NAME, ZUG_KWF_ABT, ZUG_KWF_MAIL2,
        ZUG_MWST_DEBI, ZUG_MWST_DEBITYP, ZUG_KWF_BESTNR, ZUG_EMAIL_FIRMA;

    // The value of a column by name; empty for an unknown name.
    const std::string& Wert(const std::string& spalte) const;
    std::string* WertPtr(const std::string& spalte);
};

// The column names of the document's row, in table order.
inline constexpr std::array<const char*, 18> kZugferdFallSpalten = {
    "ZUG_FALL",      "ZUG_ANW_ID",   "ZUG_RECH_TYP",   "ZUG_DAT_TYP",     "ZUG_KWF_MAIL1", "ZUG_KRED_NR",
    "ZUG_GLN_RENR",  "ZUG_GLN_RETYP", "ZUG_MWST_RETYP", "ZUG_GLN_DEBINR", "ZUG_GS1_NR",    "ZUG_KWF_NAME",
    "ZUG_KWF_ABT",   "ZUG_KWF_MAIL2", "ZUG_MWST_DEBI",  "ZUG_MWST_DEBITYP", "ZUG_KWF_BESTNR", "ZUG_EMAIL_FIRMA"};

// Takes the document's e-invoice values into the invoice: guideline, type code, buyer reference,
// the seller's and buyer's identifiers and schemes, contact, VAT numbers, order number, e-mail.
void ZugferdWerteUebernehmen(const ZugferdFall& fall, ZugferdRechnung& rechnung);
