/*
 * Runs the fillers for VAT number, place and date, title and title supplement against a recording
 * engine and reads back the variables they declare. Settings go in through set(), switches and
 * header data sit in the fixture's s and k, and each filler then declares into the shared ll. The
 * log is not cleared within a test, so v() looks for the newest declaration, and later steps build
 * on the settings and switches that earlier ones left behind.
 */
#include "printing/DokDruckTitel.h"

#include <gtest/gtest.h>

#include "DokDruckTenant.h"
#include "platform/os/Regional.h"
#include "platform/report/core/RecordingEngine.h"

namespace {

// Font metrics stand-in: 2 mm per byte, bold or not.
class FesteBreite : public report::Measurer {
public:
    // The odd 0.9 shows that widths are cut, not rounded: "Rechnung Nr." has 12 bytes, gives 24.9
    // and must be declared as 24.
    double width(std::string_view text, const report::Font&) override { return 2.0 * text.size() + 0.9; }
    double ascent(const report::Font&) override { return 3; }
    double height(const report::Font&) override { return 4; }
};

class DokDruckTitelTest : public DokDruckTenant {
protected:
    std::string v(const std::string& name) const {
        for (auto it = ll.log().rbegin(); it != ll.log().rend(); ++it)
            if (it->kind == "variable" && it->name == name) return it->value;
        return "<none>";
    }
    DokDruckSchalter s;
    DokDruckKopf k;
    FesteBreite m;
    report::RecordingEngine ll;
};

TEST_F(DokDruckTitelTest, VatNumberLine) {
    // With the switch off, the filler declares the off flag and nothing else.
    Devis_FillMwst(ll, s, 40);
    ASSERT_EQ(ll.log().size(), 1u);
    EXPECT_EQ(v("bMwstS1Ein"), "false");

    s.DruckMwstNr = true;
    set("Voreinst", "MWStTxt", "MWST-Nr.");
    set("Mwst", "Nummer", "123 456");
    Devis_FillMwst(ll, s, 40);
    EXPECT_EQ(v("vMwstS1"), "MWST-Nr. 123 456");
    EXPECT_EQ(v("iMwstS1PosY"), "100");  // 140 moved up by two address blocks
    EXPECT_EQ(v("iMwstS1PosX"), "25");
    Devis_FillMwst(ll, s, 0);
    EXPECT_EQ(v("iMwstS1PosY"), "140");

    set("Briefkopf", "Lastdruck", "3");
    set("Briefkopf103", "MwstNr", "che-123.456.789 MWST");
    // Lastdruck 3 selects section Briefkopf103, whose number replaces both the label and the
    // number from Mwst.
    Devis_FillMwst(ll, s, 40);
    EXPECT_EQ(v("vMwstS1"), "che-123.456.789 MWST");  // the UID carries its own label

    s.DruckSprache = 1;  // no French label: none, not the German one
    set("Briefkopf103", "MwstNr", "");
    // The emptied letterhead entry counts as missing, so Mwst/Nummer is used again, with no
    // leading blank where the label would stand.
    Devis_FillMwst(ll, s, 40);
    EXPECT_EQ(v("vMwstS1"), "123 456");
}

TEST_F(DokDruckTitelTest, PlaceAndDate) {
    k.absenderOrt = " Bern ";
    k.fakturaDatum = "17.01.2025";
    k.referenz = "Ihre Anfrage";
    set("Ort", "drucken", "1");
    set("Ort", "oben", "140");
    set("Ort", "links", "130");
    // The blanks around the place are trimmed, but both separators stay when the date is missing.
    Devis_FillOrtDatum(ll, s, k, 40);
    EXPECT_EQ(v("vOrtDatS1"), "Bern,  / Ihre Anfrage");  // date not printed
    EXPECT_EQ(v("iOrtDatS1PosY"), "100");

    set("Datum", "drucken", "1");
    set("Datum", "lang", "1");
    s.DruckKleinschrift = 1;
    // Lower case reaches the combined line only; the separate date in vDatumZ2 keeps its capital.
    Devis_FillOrtDatum(ll, s, k, 40);
    EXPECT_EQ(v("vOrtDatS1"), "bern, 17. januar 2025 / ihre anfrage");
    EXPECT_EQ(v("vDatumZ2"), "17. Januar 2025");
    EXPECT_EQ(v("vDatumZ1"), "");

    set("Seitenrand", "FSSnrDat1Zei", "1");
    set("Ort", "fix", "1");
    // FSSnrDat1Zei moves the date from vDatumZ2 to vDatumZ1 and adds the separator, while a fixed
    // place ignores the shift of 40 and stays at 140.
    Devis_FillOrtDatum(ll, s, k, 40);
    EXPECT_EQ(v("vDatumZ1"), "17. Januar 2025 / ");
    EXPECT_EQ(v("vDatumZ2"), "");
    EXPECT_EQ(v("iOrtDatS1PosY"), "140");
    set("Seitenrand", "FSDatumWeg", "1");
    Devis_FillOrtDatum(ll, s, k, 40);
    EXPECT_EQ(v("vDatumZ1"), "");
    EXPECT_EQ(Monatsnamen_zu_Datum("3.9.2025"), "3. September 2025");
}

// After the place and date line the program formats dates its own way for the rest of the run;
// the regional settings file (and the host) stay as they were.
TEST_F(DokDruckTitelTest, PlaceAndDateLeaveTheProgramsDateFormatAndNotTheRegionalSettings) {
    os::clearProcessFormat();
    os::setShortDateFormat("dd/MM/yyyy");
    os::setDateSeparator("/");
    const std::filesystem::path regional = os::configFolder() / "regional.ini";
    const std::string before = testenv::readFile(regional);
    // Without this check the comparison of the file before and after could pass on a file that
    // never held the format.
    ASSERT_NE(before.find("dd/MM/yyyy"), std::string::npos) << before;
    const os::RegionalSettings was = os::processFormat();
    EXPECT_EQ(was.shortDateFormat, "dd/MM/yyyy");
    k.fakturaDatum = "17.01.2025";
    Devis_FillOrtDatum(ll, s, k, 40);
    const os::RegionalSettings now = os::processFormat();
    EXPECT_EQ(now.dateSeparator, ".");
    EXPECT_EQ(now.longDateFormat, "d.MMMM.yyyy");
    EXPECT_EQ(now.shortDateFormat, "d.M.yyyy");
    EXPECT_EQ(now.decimalSign, was.decimalSign) << "nothing else changes";
    EXPECT_EQ(testenv::readFile(regional), before);
    EXPECT_EQ(os::regional().shortDateFormat, "dd/MM/yyyy");
    EXPECT_EQ(os::regional().dateSeparator, "/");
    EXPECT_EQ(os::regional().longDateFormat, os::regionalDefaultsFor(os::regional().localeId).longDateFormat);
    // The format set by the filler holds for the process, so it is dropped here before other tests
    // format dates.
    os::clearProcessFormat();
}

TEST_F(DokDruckTitelTest, TitleNumberAndUnderline) {
    k.dokTyp = " Rechnung ";
    k.fakturaNr = "";
    k.dokNr = " 2025-17 ";
    k.dokBezeichnung = "Umbau Meier";
    set("Voreinst", "DokTitErg", " Nr.");
    set("Titel Font", "Schriftart", "Arial");
    set("Titel Font", "Grad", "14");
    set("Titel Font", "Schriftgrad Fett", "2");
    set("Titel Font", "Schriftgrad Unterstrichen", "1");
    set("DokuNr Font", "Schriftgrad Unterstrichen", "1");  // ignored without a font of its own
    set("Titel", "oben", "140");
    s.DruckDokNr = true;
    Devis_FillTitel(ll, s, k, 40, m);
    EXPECT_EQ(v("vTitelS1"), "Rechnung Nr.");
    EXPECT_EQ(v("iTitelLen"), "24");
    EXPECT_EQ(v("bTitelSchrFett"), "false");
    EXPECT_EQ(v("vDokuNr"), "2025-17");
    EXPECT_EQ(v("vTitelS2"), "Rechnung Nr.  2025-17");
    EXPECT_EQ(v("vDokuNrSchrArt"), "Arial");
    EXPECT_EQ(v("bTitelUnterlineEin"), "true");
    // The number's own underline would lengthen this to more than the 24 of the title.
    EXPECT_EQ(v("iTitelUnterlineLen"), "24");
    EXPECT_EQ(v("iTitelS1PosY"), "115");  // 155 less the address shift
    EXPECT_EQ(v("iTitelS1PosX"), "20");

    set("DokuNr Font", "Schriftart", "Verdana");
    set("Seitenrand", "FSmehrzeiligerTitel", "1");
    // With a font of its own the number's underline counts. Each width is cut before adding: 24.9
    // and 14.9 give 24 + 14 + 5 = 43, where the uncut sum would give 44.
    Devis_FillTitel(ll, s, k, 40, m);
    EXPECT_EQ(v("iTitelUnterlineLen"), "43");  // 24 + 14 + 5
    EXPECT_EQ(v("vTitelS2"), "Rechnung Nr.  2025-17\nUmbau Meier");

    s.DruckDokTitel = false;
    // Without the title, vTitelS2 still carries it and the number variable is emptied. The line
    // also stands 10 higher: 140 + 5 - 40 = 105 instead of 140 + 15 - 40 = 115.
    Devis_FillTitel(ll, s, k, 40, m);
    EXPECT_EQ(v("vTitelS1"), "");
    EXPECT_EQ(v("bTitelUnterlineEin"), "false");
    EXPECT_EQ(v("iTitelS1PosY"), "105");
    EXPECT_EQ(v("vTitelS2").substr(0, 8), "Rechnung");
    EXPECT_EQ(v("vDokuNr"), "");
}

TEST_F(DokDruckTitelTest, PreTextAndClosingTextWithACoverSheet) {
    // With a cover sheet exactly one of the two texts prints here, chosen by DeckblattVortext;
    // without one, both print.
    const struct {
        bool deckblatt, vortext;
        const char* schluss;
        const char* vor;
    } cases[] = {{true, true, "false", "true"}, {true, false, "true", "false"}, {false, true, "true", "true"}};
    for (const auto& c : cases) {
        s.DruckDeckblatt = c.deckblatt;
        s.DeckblattVortext = c.vortext;
        Devis_FillTitel(ll, s, k, 0, m);
        EXPECT_EQ(v("bSchlusstxtPrinten"), c.schluss);
        EXPECT_EQ(v("bVortxtPrinten"), c.vor);
    }
}

TEST_F(DokDruckTitelTest, TitleSupplement) {
    k.titelErgaenzung = "Zeile 1\r\nZeile 2";
    k.titelErgHoehe = 34;
    set("Titelerg Font", "Schriftgrad Unterstrichen", "1");
    // The stored height comes back as the return value, and each CR LF pair shrinks to a single
    // CR.
    EXPECT_EQ(Devis_FillTitelErg(ll, s, k), 34);
    EXPECT_EQ(v("vTitelErgS1"), "Zeile 1\rZeile 2");
    EXPECT_EQ(v("bTitelErgSchrUnter"), "true");
    EXPECT_EQ(v("iTitelErgDelta"), "10");
}

}  // namespace
