/*
 * Holds the rules between the code lists, the document's row and the invoice, without touching
 * window or database. Entry keys and box defaults follow from a list's letter and rule, and the
 * row's fields are reached by column name, so the database code can loop over kZugferdFallSpalten.
 * The export finally copies the row into the invoice.
 */
#include "accounting/ZugferdStammdaten.h"

#include "accounting/ZugferdXml.h"
#include "foundation/JoxStrings.h"

const ZugferdListe* ZugferdListeNr(int nr) {
    return nr >= 1 && nr <= 17 ? &kZugferdListen[static_cast<std::size_t>(nr - 1)] : nullptr;
}

std::string ZugferdSchluessel(char buchstabe, const std::string& text) {
    const std::string t = JoxStrings::Trim(text);
    if (t.empty()) return {};
    return std::string(1, buchstabe) + "_" + JoxStrings::SafeFileNameKeepDot(t);
}

std::string ZugferdBoxVorgabe(const ZugferdListe& liste, const std::vector<std::string>& eintraege,
                              const std::string& text1051) {
    // The two fixed defaults return without looking at the entries, so they win even when the list
    // is filled.
    switch (liste.vorgabe) {
    case ZugferdVorgabe::Text1051: return text1051;
    case ZugferdVorgabe::VA: return "VA";
    case ZugferdVorgabe::ErsterEintrag: break;
    }
    if (eintraege.empty()) return {};
    // List A offers an empty entry as the core guideline identifier.
    if (liste.buchstabe == 'A' && eintraege.front().empty()) return kEn16931Kern;
    return eintraege.front();
}

// The pointers stand in the order of kZugferdFallSpalten, since the index found there picks the
// field: "ZUG_RECH_TYP" is index 2 in both. A new column must go into both at the same place. The
// pointer lives as long as this object.
std::string* ZugferdFall::WertPtr(const std::string& spalte) {
    std::string* const felder[] = {&ZUG_FALL,       &ZUG_ANW_ID,      &ZUG_RECH_TYP,  &ZUG_DAT_TYP,
                                   &ZUG_KWF_MAIL1,  &ZUG_KRED_NR,     &ZUG_GLN_RENR,  &ZUG_GLN_RETYP,
                                   &ZUG_MWST_RETYP, &ZUG_GLN_DEBINR,  &ZUG_GS1_NR,    &ZUG_KWF_NAME,
                                   &ZUG_KWF_ABT,    &ZUG_KWF_MAIL2,   &ZUG_MWST_DEBI, &ZUG_MWST_DEBITYP,
                                   &ZUG_KWF_BESTNR, &ZUG_EMAIL_FIRMA};
    for (std::size_t i = 0; i < kZugferdFallSpalten.size(); ++i)
        if (spalte == kZugferdFallSpalten[i]) return felder[i];
    return nullptr;
}

const std::string& ZugferdFall::Wert(const std::string& spalte) const {
    // Static, so the reference returned for an unknown name stays valid.
    static const std::string leer;
    const std::string* p = const_cast<ZugferdFall*>(this)->WertPtr(spalte);
    return p ? *p : leer;
}

// Copies empty values too: an empty ZUG_RECH_TYP replaces the "380" set by
// ZugferdRechnungAusDruck. ZUG_DAT_TYP is not taken over.
void ZugferdWerteUebernehmen(const ZugferdFall& f, ZugferdRechnung& r) {
    r.guideline = f.ZUG_ANW_ID;
    r.typCode = f.ZUG_RECH_TYP;
    r.kaeuferReferenz = f.ZUG_KWF_MAIL1;
    r.bestellNummer = f.ZUG_KWF_BESTNR;
    r.verkaeufer.id = f.ZUG_KRED_NR;
    r.verkaeufer.globalId = f.ZUG_GLN_RENR;
    r.verkaeufer.globalIdSchema = f.ZUG_GLN_RETYP;
    r.verkaeufer.mwstSchema = f.ZUG_MWST_RETYP;
    r.verkaeufer.email = f.ZUG_EMAIL_FIRMA;
    r.kaeufer.globalId = f.ZUG_GLN_DEBINR;
    // Despite its name the column holds the type chosen in list K, the scheme of the buyer's
    // identifier above.
    r.kaeufer.globalIdSchema = f.ZUG_GS1_NR;
    r.kaeufer.kontaktName = f.ZUG_KWF_NAME;
    r.kaeufer.abteilung = f.ZUG_KWF_ABT;
    r.kaeufer.kontaktEmail = f.ZUG_KWF_MAIL2;
    r.kaeufer.mwstNummer = f.ZUG_MWST_DEBI;
    r.kaeufer.mwstSchema = f.ZUG_MWST_DEBITYP;
}
