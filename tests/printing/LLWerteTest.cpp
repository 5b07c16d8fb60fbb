/*
 * Checks the getters for the print layout values against a settings file: which value comes back,
 * whether the call writes it to the file, and what a stored value changes. Two tables cover
 * getters that fill in a fixed value and getters that copy another key, and the other tests take
 * exceptions one by one. A test prepares keys with set() or JoxAppData, calls a getter of w, often
 * with a type code such as "D", "R", "RR" or "AP", and reads the file again. Some getters write
 * while they read, so the order of calls inside a test matters.
 */
#include "printing/LLWerte.h"

#include <gtest/gtest.h>

#include "DokDruckTenant.h"
#include "foundation/JoxPfade.h"

namespace {

using IntGetter = int32_t (LLWerte::*)(const std::string&) const;

class LLWerteTest : public DokDruckTenant {
protected:
    // gtest builds a new fixture for each test, so no test gets the object another one has used.
    LLWerte w;
};

// A getter, the type code to call it with and the place where its value belongs. The type code
// picks the place: SeitenrandLinks goes to Seitenrand/links for "D" but to Ausmass/ProtSeiRaLi for
// "AP".
struct FillCase {
    IntGetter getter;
    const char* typ;
    const char* section;
    const char* key;
    int32_t value;
};

// Every fill getter writes its factory value into an empty file and returns it.
TEST_F(LLWerteTest, FillGettersWriteTheirFactoryValue) {
    // Each section and key may appear only once here. The loop leaves 33 behind, and a second row
    // for the same key would find that instead of the factory value.
    const FillCase cases[] = {
        {&LLWerte::SeitenrandLinks, "D", "Seitenrand", "links", 20},
        {&LLWerte::SeitenrandRechts, "D", "Seitenrand", "rechts", 15},
        {&LLWerte::SeitenrandUntenS1, "D", "Seitenrand", "unten", 15},
        {&LLWerte::SeitenrandUntenFS, "D", "Seitenrand", "FSunten", 15},
        {&LLWerte::SeitenrandObenS1, "D", "Seitenrand", "oben", 15},
        {&LLWerte::SeitenrandObenFS, "D", "Seitenrand", "FSoben", 15},
        {&LLWerte::SeitenrandLinks, "AP", "Ausmass", "ProtSeiRaLi", 20},
        {&LLWerte::SeitenrandRechts, "AP", "Ausmass", "ProtSeiRaRe", 10},
        {&LLWerte::SeitenrandObenS1, "AP", "Ausmass", "S1ProtSeiRaOb", 10},
        {&LLWerte::SeitenrandUntenFS, "AP", "Ausmass", "FSProtSeiRaUn", 15},
        {&LLWerte::AbstLiTitelFS, "D", "Seitenrand", "AbstLiTitelFS", 20},
        {&LLWerte::AbstTab, "D", "Vortxt", "AbstTitErg", 10},
        {&LLWerte::AbstTabFSUebertrag, "D", "Seitenrand", "AbstTabFSUebertrag", 2},
        {&LLWerte::Logo1Breite, "D", "Logo1", "breite", 20},
        {&LLWerte::Logo1Hoehe, "D", "Logo1", "hoehe", 20},
        {&LLWerte::LogoFSPosX, "D", "Logo2", "links", 20},
        {&LLWerte::LogoFSPosY, "D", "Logo2", "oben", 15},
        {&LLWerte::LogoFSBreite, "D", "Logo2", "breite", 20},
        {&LLWerte::LogoFSHoehe, "D", "Logo2", "hoehe", 20},
        {&LLWerte::PosBreite, "D", "Positionen", "Breite", 80},
        {&LLWerte::PosSpTxt, "D", "Positionen", "SpTxt", 18},
        {&LLWerte::PosMeh, "D", "Positionen", "Meh", 14},
        {&LLWerte::PosMenge, "D", "Positionen", "Menge", 18},
        {&LLWerte::PosPreis, "D", "Positionen", "Preis", 18},
        {&LLWerte::PosTotal, "D", "Positionen", "Total", 20},
        {&LLWerte::PosFaktor, "D", "Positionen", "Faktor", 10},
        {&LLWerte::PosDelta, "RR", "RegieRechnung", "Delta", 20},
        {&LLWerte::PosBreite, "R", "RegieRechnung", "Breite", 70},
        {&LLWerte::PosMeh, "RR", "RegieRechnung", "Meh", 10},
        {&LLWerte::PosFaktor, "RR", "RegieRechnung", "Faktor", 10},
        {&LLWerte::FSSeiNrLinks, "D", "Seitenrand", "FSSeiNrlinks", 135},
        {&LLWerte::FSDokBezOben, "D", "Seitenrand", "FSDokBezoben", 10},
        {&LLWerte::FSDokBezLinks, "RR", "RegieRechnung", "DokBezlinksFS", 38},
        {&LLWerte::AbstTabVortxt, "D", "Seitenrand", "AbstTabVortxt", 5},
        {&LLWerte::DebiY, "D", "Debitor", "oben", 60},
        {&LLWerte::DebiX, "D", "Debitor", "links", 25},
        {&LLWerte::GehtanY, "D", "Geht an", "oben", 60},
        {&LLWerte::GehtanX, "D", "Geht an", "links", 125},
        {&LLWerte::ZKY, "D", "zK", "oben", 100},
        {&LLWerte::ZKX, "D", "zK", "links", 125},
        {&LLWerte::AbsenderY, "D", "Absender", "oben", 100},
        {&LLWerte::AbsenderX, "D", "Absender", "links", 25},
        {&LLWerte::MwstX, "D", "Mwst", "links", 25},
        {&LLWerte::MwstY, "D", "Mwst", "oben", 140},
        {&LLWerte::OrtY, "D", "Ort", "oben", 140},
        {&LLWerte::OrtX, "D", "Ort", "links", 130},
        {&LLWerte::TitelX, "D", "Titel", "linksneu", 20},
        {&LLWerte::AbstTitel, "D", "TitelErg", "AbstTitel", 10},
        {&LLWerte::AbstRapRap, "RR", "RegieRechnung", "AbstRapRap", 3},
        {&LLWerte::RapTxtBreite, "RR", "RegieRechnung", "RapTxtBreite", 160},
    };
    JoxAppData a;
    for (const auto& c : cases) {
        // Names the row in a failure message, since all rows fail at the same source lines.
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ((w.*c.getter)(c.typ), c.value);
        // Read as a decimal because some of these keys are stored as decimals; the cast makes them
        // comparable with the whole numbers of the table.
        EXPECT_EQ(static_cast<int32_t>(a.ReadFloat(c.section, c.key)), c.value);
        a.WriteInteger(c.section, c.key, true, 0);  // a stored 0 does not survive
        EXPECT_EQ((w.*c.getter)(c.typ), c.value);
        a.WriteInteger(c.section, c.key, true, 33);  // a stored value is kept
        EXPECT_EQ((w.*c.getter)(c.typ), 33);
    }
}

// Like FillCase, but the value comes from srcSection/srcKey, with add put on top of the number
// taken over.
struct CopyCase {
    IntGetter getter;
    const char* typ;
    const char* section;
    const char* key;
    const char* srcSection;
    const char* srcKey;
    int32_t add;
};

// A copy takes the source's stored number over once; a missing source gives 0 and is tried again.
TEST_F(LLWerteTest, CopyGettersTakeTheSourceOverOnce) {
    const CopyCase cases[] = {
        {&LLWerte::SeitenrandLinks, "R", "ListeRap", "links", "Seitenrand", "links", 0},
        {&LLWerte::SeitenrandLinks, "RR", "RegieRechnung", "SeiRaLiS1", "Seitenrand", "links", 0},
        {&LLWerte::SeitenrandRechts, "RR", "RegieRechnung", "rechts", "Seitenrand", "rechts", 0},
        {&LLWerte::SeitenrandUntenS1, "R", "ListeRap", "SeiRaUn1", "Seitenrand", "unten", 0},
        {&LLWerte::SeitenrandObenS1, "R", "ListeRap", "SeiRaOb1", "Liste", "SeiRaOb1", 0},
        {&LLWerte::SeitenrandObenFS, "RR", "RegieRechnung", "SeiRaObFS", "Seitenrand", "FSoben", 0},
        {&LLWerte::AbstLiTitelFS, "R", "Liste", "AbstLiTitelFS", "Seitenrand", "AbstLiTitelFS", 0},
        {&LLWerte::AbstTab, "RR", "RegieRechnung", "AbstTitErg", "Vortxt", "AbstTitErg", 0},
        {&LLWerte::AbstTabSchtxt, "RR", "RegieRechnung", "AbstTabSchtxt", "Seitenrand", "AbstTab", 0},
        {&LLWerte::AbstTabObFS, "R", "ListeRap", "AbstTabObFS", "Seitenrand", "AbstTab", 20},
        {&LLWerte::AbstTabObFS, "RR", "RegieRechnung", "AbstTabObFS", "Seitenrand", "AbstTab", 0},
        {&LLWerte::Logo1PosY, "R", "ListeRap", "Logo1PosY", "Liste", "Logo1PosY", 0},
        {&LLWerte::LogoFSHoehe, "RR", "RegieRechnung", "LogoFSHoehe", "Logo2", "hoehe", 0},
        {&LLWerte::FSSeiNrOben, "RR", "RegieRechnung", "FSSeiNroben", "Seitenrand", "FSSeiNroben", 0},
        {&LLWerte::DebiY, "RR", "RegieRechnung", "DebiY", "Debitor", "oben", 0},
        {&LLWerte::TitelErgPosX, "D", "TitelErg", "links", "Seitenrand", "links", 0},
        {&LLWerte::TitelErgPosX, "RR", "RegieRechnung", "TitelErgPosX", "Seitenrand", "links", 0},
        {&LLWerte::AbstTitel, "RR", "RegieRechnung", "AbstTitel", "TitelErg", "AbstTitel", 0},
    };
    JoxAppData a;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        // Rows share sections: Seitenrand/links is the source of several and still holds 30 from
        // the row before. Emptying both sections gives each row a fresh start.
        a.EraseSection(c.section);
        a.EraseSection(c.srcSection);
        EXPECT_EQ((w.*c.getter)(c.typ), c.add);  // no source: 0 (plus the offset) is written
        EXPECT_TRUE(a.ValueExists(c.section, c.key));
        a.WriteInteger(c.srcSection, c.srcKey, true, 25);
        // Rows with an offset are left out because their first call has already stored 20. That
        // isn't 0, so the getter keeps it and doesn't go back to the source.
        if (c.add == 0) {
            EXPECT_EQ((w.*c.getter)(c.typ), 25);  // tried again while 0
        }
        // Setting the copy to 0 makes rows of both kinds read the source again: 25 without an
        // offset, 25 + 20 = 45 with it.
        a.WriteInteger(c.section, c.key, true, 0);
        EXPECT_EQ((w.*c.getter)(c.typ), 25 + c.add);
        a.WriteInteger(c.srcSection, c.srcKey, true, 30);  // a snapshot: later changes stay out
        EXPECT_EQ((w.*c.getter)(c.typ), 25 + c.add);
    }
}

TEST_F(LLWerteTest, AbstTabObFSForTheListAddsTwenty) {
    set("Seitenrand", "AbstTab", "10");
    // The source 10 plus the offset of 20 that only the list gets. The invoice below takes the
    // same 10 without it, and each type keeps its copy in its own section.
    EXPECT_EQ(w.AbstTabObFS("R"), 30);
    EXPECT_EQ(get("ListeRap", "AbstTabObFS"), "30");
    EXPECT_EQ(w.AbstTabObFS("RR"), 10);
    EXPECT_EQ(w.AbstTabObFS("D"), 0);  // plain: nothing written
    EXPECT_FALSE(JoxAppData().ValueExists("Seitenrand", "AbstTabObFS"));
}

TEST_F(LLWerteTest, InvoiceLogoSizeAndPictureFallBackWithoutWriting) {
    // With nothing stored the answer is 0, and no factory value is put into the file.
    EXPECT_EQ(w.Logo1Breite("RR"), 0);
    set("Logo1", "breite", "42");
    set("Logo1", "Pfad", "c:\\Logos\\a.png");
    EXPECT_EQ(w.Logo1Breite("RR"), 42);
    EXPECT_EQ(w.Logo1Pfad("RR"), "c:\\Logos\\a.png");
    // The 42 was only looked up and not copied. A later change under Logo1 would therefore still
    // reach the invoice, unlike with the copying getters above.
    EXPECT_FALSE(JoxAppData().ValueExists("RegieRechnung", "Logo1Breite"));
    set("RegieRechnung", "Logo1Breite", "30");
    set("RegieRechnung", "Pfad", "c:\\Logos\\b.png");
    // The invoice's own values win over those of Logo1 as soon as they exist.
    EXPECT_EQ(w.Logo1Breite("RR"), 30);
    EXPECT_EQ(w.Logo1Pfad("RR"), "c:\\Logos\\b.png");
    set("Liste", "Logo", "c:\\Logos\\l.png");
    EXPECT_EQ(w.Logo1Pfad("R"), "c:\\Logos\\l.png");
}

TEST_F(LLWerteTest, DocumentColumnsAreDecimalsCutTowardZero) {
    JoxAppData a;
    EXPECT_EQ(w.PosMeh("D"), 14);
    EXPECT_EQ(a.ReadFloat("Positionen", "Meh"), 14.0f);
    a.WriteFloat("Positionen", "Meh", true, 17.9f);
    // Cut and not rounded: 17.9 gives 17.
    EXPECT_EQ(w.PosMeh("D"), 17);
    a.WriteFloat("Positionen", "Meh", true, 0.4f);
    // The test for 0 looks at the stored 0.4 and not at the cut result. The getter can therefore
    // return 0 and leave the file as it is.
    EXPECT_EQ(w.PosMeh("D"), 0);  // not 0, so not refilled
    EXPECT_EQ(a.ReadFloat("Positionen", "Meh"), 0.4f);
    // For the invoice this column has no factory value: it stays 0 and the key isn't created,
    // whereas the document gets its 18 two lines down.
    EXPECT_EQ(w.PosMenge("RR"), 0);
    EXPECT_FALSE(a.ValueExists("RegieRechnung", "Menge"));
    EXPECT_EQ(w.PosMenge("D"), 18);
    a.WriteFloat("Positionen", "Delta", true, 7.8f);
    EXPECT_EQ(w.PosDelta("D"), 7);
}

TEST_F(LLWerteTest, Switches) {
    // The list reads this switch the other way round: a missing key or 0 gives "true", a stored 1
    // gives "false".
    EXPECT_EQ(w.LinieWeg("R"), "true");
    set("ListeRap", "Linie weg", "0");
    EXPECT_EQ(w.LinieWeg("R"), "true");
    set("ListeRap", "Linie weg", "1");
    EXPECT_EQ(w.LinieWeg("R"), "false");
    // For the document a missing key gives "false", and the 2 stored next turns it to "true".
    EXPECT_EQ(w.LinieWeg("D"), "false");
    set("Seitenrand", "Linie weg", "2");
    EXPECT_EQ(w.LinieWeg("D"), "true");
    EXPECT_EQ(w.LinieWegFS("D"), "false");  // exactly 1 only
    set("RegieRechnung", "LiniewegFS", "2");
    // The invoice's own key accepts a 2, which the document's switch in the line before doesn't.
    EXPECT_EQ(w.LinieWegFS("RR"), "true");
    // An empty string, neither "true" nor "false", is the answer for a type that this switch
    // doesn't serve.
    EXPECT_EQ(w.LinieWegFS("R"), "");
    EXPECT_EQ(w.LinieWeg("RR"), "");

    EXPECT_EQ(w.FixTexteFett(), "false");
    set("FixTexte Font", "Schriftgrad Fett", "2");
    // The 2 doesn't count as on here either; only the 1 stored next does.
    EXPECT_EQ(w.FixTexteFett(), "false");
    set("FixTexte Font", "Schriftgrad Fett", "1");
    EXPECT_EQ(w.FixTexteFett(), "true");

    EXPECT_EQ(w.Logo1Drucken("AP"), "false");
    set("Logo2", "drucken", "1");
    // The logo of the following pages has its values under Logo2, the same section as its place
    // and size in the fill table.
    EXPECT_EQ(w.LogoFSDrucken("D"), "true");

    set("Voreinst", "1xFett", "1");
    // The type code plays no part in this switch, so even "x" and an empty code get "true".
    for (const char* typ : {"D", "R", "RR", "AP", "x", ""}) EXPECT_EQ(w.EinmalFett(typ), "true") << typ;
    EXPECT_EQ(w.NoZUeberstrich("D"), "false");
}

TEST_F(LLWerteTest, FontNamesGetArialWhenEmpty) {
    // The call itself writes the default, which the next line finds in the file.
    EXPECT_EQ(w.FixTexteSchriftart(), "Arial");
    EXPECT_EQ(get("FixTexte Font", "Schriftart"), "Arial");
    set("Adressen Font", "Schriftart", "Verdana");
    EXPECT_EQ(w.AdressenSchriftart(), "Verdana");
    EXPECT_EQ(w.FixTexteGrad(), 10);
}

TEST_F(LLWerteTest, ListHeadNameTakesTheSenderOnlyInRegieMode) {
    set("Liste", "Firma", "Muster AG");
    set("Absender", "Name", "Meier Bau");
    set("ListeRap", "AbsenderAlsListenKopf", "1");
    // The setting AbsenderAlsListenKopf alone isn't enough; the sender replaces the firm only once
    // RegieModus is on as well.
    EXPECT_EQ(w.ListenKopfName(), "Muster AG");
    // The mode belongs to the document and not to the settings file, so it is set directly.
    Dokument().RegieModus = true;
    EXPECT_EQ(w.ListenKopfName(), "Meier Bau");
    JoxAppData().DeleteKey("Absender", "Name");
    // Mode and setting are still on, but without a sender name the getter goes back to the firm.
    EXPECT_EQ(w.ListenKopfName(), "Muster AG");
}

// Another case or an unknown code is no list type: nothing is read or written.
TEST_F(LLWerteTest, UnservedTypesTouchNothing) {
    for (const char* typ : {"r", "d", "rr", "", "L"}) {
        SCOPED_TRACE(typ);
        EXPECT_EQ(w.SeitenrandLinks(typ), 0);
        EXPECT_EQ(w.AbstTabObFS(typ), 0);
        EXPECT_EQ(w.PosMeh(typ), 0);
        EXPECT_EQ(w.DebiY(typ), 0);
        EXPECT_EQ(w.TitelY(typ), 0);
        EXPECT_EQ(w.SeitenBreite(typ), 0);
        // What an unserved type gets depends on the getter: 0, an empty string, "false" or, for
        // the right edge of the pre-text, the usual 175. Callers can't test for one common value.
        EXPECT_EQ(w.Logo1Pfad(typ), "");
        EXPECT_EQ(w.FSUnterdruecken(typ), "false");
        EXPECT_EQ(w.ZeiAbstKlein(typ), "");
        EXPECT_FALSE(w.OrtDrucken(typ));
        EXPECT_EQ(w.VortxtRechterRand(typ), 175);
        EXPECT_FLOAT_EQ(w.PosAbstand(typ), 0.0f);
    }
    EXPECT_EQ(w.SeitenBreite("AP"), 0);
    EXPECT_EQ(w.SeitenHoehe("RR"), 297);
    // The whole file is still empty, so neither the unserved codes nor the two page size calls
    // above have written anything.
    EXPECT_EQ(settingsText(), "");
}

TEST_F(LLWerteTest, TitlePlaceMovesOnceAndStaysAbove30) {
    set("Titel", "oben", "140");
    // The place in "oben" is taken over on the first call, 140 becoming 155, and LL15 records that
    // this has been done.
    EXPECT_EQ(w.TitelY("D"), 155);
    EXPECT_TRUE(JoxAppData().ReadBool("Titel", "LL15", false));
    set("Titel", "oben", "50");
    // LL15 is set now, so the 50 in "oben" has no effect any more.
    EXPECT_EQ(w.TitelY("D"), 155);

    // A settings file without "oben" keeps the place it has; the move is marked done all the same.
    JoxAppData().EraseSection("Titel");
    set("Titel", "obenneu", "120");
    // The 120 from "obenneu" comes back unshifted, although LL15 was erased with the section and
    // the move ran again.
    EXPECT_EQ(w.TitelY("D"), 120);
    EXPECT_TRUE(JoxAppData().ReadBool("Titel", "LL15", false));
    set("Titel", "obenneu", "15");
    EXPECT_EQ(w.TitelY("D", true), 15);  // positions only: a small place stays
    // Without the second argument the same 15 is too small and gives 155.
    EXPECT_EQ(w.TitelY("D"), 155);

    set("RegieRechnung", "TitelY", "25");
    EXPECT_EQ(w.TitelY("RR"), 155);
    set("RegieRechnung", "TitelY", "30");
    // 30 itself is accepted, while the 25 before it was replaced by 155.
    EXPECT_EQ(w.TitelY("RR"), 30);
}

TEST_F(LLWerteTest, NumberFormatFromTheDecimalSwitches) {
    // nk3 and nk0 are the stored texts of the two switches; a null pointer means that the key is
    // missing.
    const struct {
        const char* nk3;
        const char* nk0;
        const char* format;
    } cases[] = {
        {nullptr, nullptr, "##,###,##0.00"},
        {"0", "1", "##,###,##0.##"},
        {"1", nullptr, "##,###,##0.000"},
        {"1", "1", "##,###,##0.###"},
    };
    JoxAppData a;
    for (const auto& c : cases) {
        // Clears the keys of the row before, otherwise a null pointer would not stand for a
        // missing key.
        a.EraseSection("Voreinst");
        if (c.nk3) set("Voreinst", "NK3", c.nk3);
        if (c.nk0) set("Voreinst", "NK0", c.nk0);
        // NK3 decides between two and three decimal places, and NK0 writes them as # instead of 0.
        // Both on gives "0.###", neither gives "0.00", and a missing key counts as off.
        EXPECT_EQ(w.ZahlenFormat(), c.format);
    }
}

TEST_F(LLWerteTest, ZoomDistancesSpacingAndPreTextWidth) {
    JoxAppData a;
    EXPECT_EQ(w.VorschauZoom(), 100);
    // The zoom writes its default into the file, whereas the distance to the table head below
    // returns its default 3 without creating the key.
    EXPECT_EQ(a.ReadFloat("Vorschau", "Zoom"), 100.0f);
    a.WriteFloat("Vorschau", "Zoom", true, 87.5f);
    EXPECT_EQ(w.VorschauZoom(), 87);

    EXPECT_EQ(w.AbstZuTabKopf("D"), 3);
    EXPECT_FALSE(a.ValueExists("Positionen", "AbstZuTabKopf"));
    a.WriteFloat("Positionen", "AbstZuTabKopf", true, 0.5f);
    // 0.5 is a stored value and is cut to 0; the default 3 is only for the missing key.
    EXPECT_EQ(w.AbstZuTabKopf("D"), 0);
    a.WriteFloat("Positionen", "AbstZuTabKopf", true, 4.9f);
    EXPECT_EQ(w.AbstZuTabKopf("D"), 4);
    set("RegieRechnung", "AbstNachUebertrag", "7");
    EXPECT_EQ(w.AbstNachUebertrag("RR"), 7);

    a.WriteFloat("Positionen", "PosAbstand", true, 12.0f);
    // 12 is too large and is replaced by 1.5, while 10 below is still accepted.
    EXPECT_FLOAT_EQ(w.PosAbstand("D"), 1.5f);
    a.WriteFloat("Positionen", "PosAbstand", true, 10.0f);
    EXPECT_FLOAT_EQ(w.PosAbstand("D"), 10.0f);
    a.WriteFloat("Positionen", "PosAbstand", true, 0.0f);
    a.WriteFloat("Positionen", "ZeiAbstKleinFak", true, 0.8f);
    // A stored 0 is kept while ZeiAbstKleinFak holds 0.8. Once that key is deleted, the same 0
    // gives 1.5.
    EXPECT_FLOAT_EQ(w.PosAbstand("D"), 0.0f);
    EXPECT_EQ(a.ReadFloat("Positionen", "PosAbstand"), 0.0f);
    a.DeleteKey("Positionen", "ZeiAbstKleinFak");
    EXPECT_FLOAT_EQ(w.PosAbstand("D"), 1.5f);

    // The stored number works as a code and not as a width: 9 gives 205 and 64 gives 150. The
    // neighbours 8 and 65 and a missing key all give 175.
    const std::pair<const char*, int32_t> widths[] = {{"9", 205}, {"8", 175}, {"64", 150}, {"65", 175}, {nullptr, 175}};
    for (const auto& [stored, width] : widths) {
        a.DeleteKey("Vortxt", "RechterRand");
        if (stored) set("Vortxt", "RechterRand", stored);
        EXPECT_EQ(w.VortxtRechterRand("D"), width) << (stored ? stored : "missing");
    }
}

TEST_F(LLWerteTest, FootersPlaceAndCopies) {
    EXPECT_EQ(w.FusszeileOben("AP", 201), 0);
    EXPECT_FALSE(JoxAppData().ValueExists("Fusszeile201", "oben"));
    set("Fusszeile201", "oben", "250");
    // "AP" does read a stored place; it only has no default of its own.
    EXPECT_EQ(w.FusszeileOben("AP", 201), 250);
    // The invoice writes the missing place into the file as 280. Row 202 is used because 201
    // already has its 250.
    EXPECT_EQ(w.FusszeileOben("RR", 202), 280);
    EXPECT_EQ(get("Fusszeile202", "oben"), "280");
    EXPECT_FALSE(w.FusszeileErsteSeite("D", 201));
    set("Fusszeile201", "erste Seite", "1");
    EXPECT_TRUE(w.FusszeileErsteSeite("RR", 201));
    // The list gets no footer on the first page even though the same key has just given true for
    // the invoice.
    EXPECT_FALSE(w.FusszeileErsteSeite("R", 201));

    EXPECT_EQ(w.KopienAnzahl(), 0);
    EXPECT_FALSE(w.KopieSonderSchacht());
    set("Kopien", "Anzahl", "2");
    set("Kopien", "SonderSchacht", "1");
    EXPECT_EQ(w.KopienAnzahl(), 2);
    EXPECT_TRUE(w.KopieSonderSchacht());
}

TEST_F(LLWerteTest, InvoicePlacePrintSwitchFollowsTheDocument) {
    set("RegieRechnung", "OrtPrint", "0");
    set("Ort", "drucken", "1");
    // The invoice's own OrtPrint is 0, but the document's switch decides. The getter also writes
    // the result back, so OrtPrint reads true in the next line.
    EXPECT_TRUE(w.OrtDrucken("RR"));
    EXPECT_TRUE(JoxAppData().ReadBool("RegieRechnung", "OrtPrint", false));
    EXPECT_TRUE(w.OrtDrucken("D"));
    EXPECT_FALSE(w.MwstFix("D"));
    set("Mwst", "fix", "1");
    EXPECT_TRUE(w.MwstFix("D"));
}

TEST_F(LLWerteTest, LocalLayoutCopies) {
    const auto listen = root / "prog" / "Listen";
    testenv::writeFile(listen / "Devis.lst", "neu");
    testenv::writeFile(listen / "GROSS.LST", "x");
    const auto local = os::toHostPath(JoxPfade().AppDataPath(false));
    // "alt" differs from the "neu" in the program folder, so the content tells whether a copy has
    // taken place.
    testenv::writeFile(local / "Devis.lst", "alt");

    CopyLst_to_AppData();  // "Lokal" off
    EXPECT_EQ(testenv::readFile(local / "Devis.lst"), "alt");

    set("LL", "Lokal", "1");
    CopyLst_to_AppData();
    // With "Lokal" on, the copy replaces a file that is already there.
    EXPECT_EQ(testenv::readFile(local / "Devis.lst"), "neu");
    // The extension is compared as written, so a name ending in .LST isn't copied.
    EXPECT_FALSE(std::filesystem::exists(local / "GROSS.LST"));

    // These three files show how far the deletion reaches: .lst and .ll files go, also in a
    // subfolder, and a file with another extension stays.
    testenv::writeFile(appdata / "Devis.lst", "a");
    testenv::writeFile(appdata / "sub" / "Rapport1.ll", "b");
    testenv::writeFile(appdata / "keep.txt", "c");
    w.DeleteLocalLists();
    EXPECT_FALSE(std::filesystem::exists(appdata / "Devis.lst"));
    EXPECT_FALSE(std::filesystem::exists(appdata / "sub" / "Rapport1.ll"));
    EXPECT_TRUE(std::filesystem::exists(appdata / "keep.txt"));
    // The copy made further up lies in the folder from AppDataPath(false), which
    // DeleteLocalLists() doesn't clear.
    EXPECT_TRUE(std::filesystem::exists(local / "Devis.lst"));
}

}  // namespace

#include "foundation/MainGlobals.h"
#include "positions/Positionen.h"

namespace {

// The tenant activation takes the format from the layout values; the positions engine uses it.
TEST_F(LLWerteTest, QuantityFormatReachesThePositionsEngine) {
    // Hauptlayout() is shared by the whole program and outlives the test, so its format is kept
    // here and put back at the end.
    const std::string vorher = Hauptlayout().aZahlenFormat;
    set("Voreinst", "NK3", "1");
    // Hands the format over by hand, as the tenant activation does; the getter alone doesn't
    // change Hauptlayout(). With NK3 on and NK0 missing it has three fixed decimals.
    Hauptlayout().aZahlenFormat = w.ZahlenFormat();
    EXPECT_EQ(posi::Werte_lesen().mengenFormat, "##,###,##0.000");
    // EXPECT_EQ doesn't end the test on a mismatch, so the old format is restored in that case
    // too.
    Hauptlayout().aZahlenFormat = vorher;
}

}  // namespace
