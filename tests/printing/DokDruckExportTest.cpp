/*
 * Drives the print job's notification callback and the logo and watermark helpers against a
 * recording engine, which keeps variables, options and export parameters so that they can be read
 * back by name. The callback tests hand the engine a Devis_DefineExport, fire object, field or
 * preview-button notifications and check what the engine holds afterwards. Settings come from the
 * temporary tenant of the base fixture, so a test can switch one between two calls and see the
 * result change.
 */
#include "printing/DokDruckExport.h"

#include <gtest/gtest.h>

#include "DokDruckTenant.h"
#include "RegionalScope.h"
#include "platform/report/core/RecordingEngine.h"
#include "printing/DokDruckLogos.h"

namespace {

using report::Notification;

class DokDruckExportTest : public DokDruckTenant {
protected:
    std::string v(const std::string& name) const { return ll.value(report::DeclKind::Variable, name); }
    report::RecordingEngine ll;
};

TEST_F(DokDruckExportTest, ObjectPlacesAndThePaymentSlip) {
    Devis_DefineExport cb(ll, {}, {});
    // std::ref makes the engine call this very object, so it has to live until the last fire of
    // the test.
    ll.setCallback(std::ref(cb));
    // Gives the variable a known start value, so the first pBlind check reads "false" whether the
    // callback writes it or leaves it alone.
    ll.defineVariable("bEZneueSeite", "false", report::kTypeBool);
    // Positions arrive as whole numbers and are stored divided by ten. Which one counts depends on
    // the object: the second for pTabPosi (1234 gives 123.4), the fourth for pRTFSchlusstxt (1456
    // gives 145.6), the third for pTTitelS1 (1015 gives 101.5).
    ll.fire(Notification::object("pTabPosi", 200, 1234, 1900, 2500, 1));
    EXPECT_EQ(v("bVortxtIstAusgedruckt"), "true");
    EXPECT_EQ(v("iTrickOben1"), "123.4");
    ll.fire(Notification::object("pRTFSchlusstxt", 200, 900, 1900, 1456, 1));
    EXPECT_EQ(v("iTrickUnten"), "145.6");
    EXPECT_EQ(v("iAbstTabObFS"), "0");
    ll.fire(Notification::object("pTTitelS1", 200, 900, 1015, 1000, 1));
    EXPECT_EQ(v("iTrickDummyDokNr"), "101.5");
    ll.fire(Notification::object("ptabposi", 0, 50, 0, 0, 1));  // names compare exactly
    EXPECT_EQ(v("iTrickOben1"), "123.4");

    // The limit for a new page lies between these two positions: 1925 still fits, 1935 does not.
    ll.fire(Notification::object("pBlind", 0, 1925, 0, 0, 1));
    EXPECT_EQ(v("bEZneueSeite"), "false");
    ll.fire(Notification::object("pBlind", 0, 1935, 0, 0, 1));
    EXPECT_EQ(v("bEZneueSeite"), "true");
}

TEST_F(DokDruckExportTest, CarryOverFromTheFooterLine) {
    RegionalScope regional(".", "'");
    Devis_DefineExport cb(ll, {}, {});
    ll.setCallback(std::ref(cb));
    // The marker text in field 0 decides whether the amount in field 1 of a footer line is taken:
    // after "abc" the 99.00 is ignored, after "xyz" the next footer amount becomes the carry-over.
    ll.fire(Notification::field(report::kLineFooter, 0, "abc", 1));
    ll.fire(Notification::field(report::kLineFooter, 1, "99.00", 1));
    EXPECT_EQ(ll.sumVariable("@Uebertrag"), "0");
    ll.fire(Notification::field(report::kLineFooter, 0, "xyz", 1));
    ll.fire(Notification::field(report::kLineData, 1, "5.00", 1));  // other lines leave the marker armed
    ll.fire(Notification::field(report::kLineFooter, 1, "1'234.50", 1));
    EXPECT_EQ(ll.sumVariable("@Uebertrag"), "1234.5");
}

TEST_F(DokDruckExportTest, PreviewButtons) {
    int geschrieben = 0, namen = 0;
    std::string xml = "c:\\Dokumente\\P\\D\\Factur_17.xml";
    // Captures xml by reference, so clearing the string further down changes what later calls
    // return.
    auto invoice = [&] {
        DruckZugferd z;
        z.pfad = xml;
        return z;
    };
    Devis_DefineExport cb(
        ll, [&] { ++geschrieben; return invoice(); }, [&] { ++namen; return std::string("x.pdf"); });
    ll.setCallback(std::ref(cb));
    ll.fire(Notification::previewButton(report::kButtonPrint));
    EXPECT_EQ(v("bEzPicDrucken"), "false");

    ll.fire(Notification::previewButton(report::kButtonExport));
    EXPECT_EQ(ll.printOptionString(report::opt::kMedium), "PDF");
    EXPECT_EQ(ll.exportParameter("PDF", "PDF.PDFAMode"), "1");
    EXPECT_EQ(ll.exportParameter("PDF", "PDF.FileAttachments"), "");
    EXPECT_EQ(ll.exportParameter("PDF", "PDF.Title"), "Rudud PDF");

    set("ZUGFeRD", "aktiv", "1");
    ll.fire(Notification::previewButton(report::kButtonExport));
    EXPECT_EQ(ll.exportParameter("PDF", "PDF.PDFAMode"), "3");
    EXPECT_EQ(ll.exportParameter("PDF", "PDF.FileAttachments"), xml + "|Die ist die Rechnung");
    EXPECT_EQ(ll.exportParameter("PDF", "PDF.ZUGFeRDXmlPath"), xml);
    // Two exports have gone through cb by now, yet the name function has run once in all.
    EXPECT_EQ(namen, 1);

    xml.clear();  // no XML for a document that carries none: PDF/A-1 even with the e-invoice on
    report::RecordingEngine ll2;
    Devis_DefineExport cb3(ll2, [&] { return invoice(); }, {});
    ll2.setCallback(std::ref(cb3));
    EXPECT_EQ(ll2.fire(Notification::previewButton(report::kButtonExport)), 0);
    EXPECT_EQ(ll2.exportParameter("PDF", "PDF.PDFAMode"), "1");
    // cb3 calls invoice without the counter, so both counts stem from cb alone.
    EXPECT_EQ(geschrieben, 2);

    // An invoice's e-invoice that could not be written: the export is refused, nothing attached.
    report::RecordingEngine ll3;
    // Here pfad stays at its default while gemeint, ziel and fehler are filled. That sets this
    // result apart from cb3's, where an empty pfad comes without an error and the export goes
    // through with 0.
    Devis_DefineExport cb4(ll3, [] {
        DruckZugferd z;
        z.gemeint = true;
        z.ziel = "/tmp/x/Factur_17.xml";
        z.fehler = "cannot replace";
        return z;
    }, {});
    ll3.setCallback(std::ref(cb4));
    EXPECT_NE(ll3.fire(Notification::previewButton(report::kButtonExport)), 0);
    EXPECT_EQ(ll3.exportParameter("PDF", "PDF.FileAttachments"), "");
    EXPECT_EQ(ll3.exportParameter("PDF", "PDF.ZUGFeRDXmlPath"), "");
}

TEST_F(DokDruckExportTest, LogosAndWatermark) {
    Devis_FillLogoS1(ll);
    // With the logo not switched on, the off switch is the single entry: no position, width or
    // path is declared.
    ASSERT_EQ(ll.log().size(), 1u);
    EXPECT_EQ(v("bLogS1Ein"), "false");
    set("Logo1", "drucken", "1");
    set("Logo1", "Pfad", "c:\\Logos\\firma.png");
    set("Logo1", "links", "150");
    Devis_FillLogoS1(ll);
    EXPECT_EQ(v("iLogS1PosX"), "150");
    // No width was set, so 20 is the default; the 15 for the second logo's position below comes
    // about the same way.
    EXPECT_EQ(v("iLogS1breite"), "20");
    EXPECT_EQ(v("vILogoS1"), "c:\\Logos\\firma.png");
    EXPECT_EQ(v("bLogS1Ein"), "true");
    set("Logo2", "drucken", "1");
    Devis_FillLogoS2(ll);
    EXPECT_EQ(v("iLogS2PosY"), "15");

    DokDruckSchalter s;
    ll.clearLog();
    // Both page logos are switched on in the settings by now, but the footer logo follows
    // DruckFusszeilen and stays off until that is set.
    Devis_FillFussLogo(ll, s);
    EXPECT_EQ(v("bFussLogS1Ein"), "false");
    s.DruckFusszeilen = true;
    Devis_FillFussLogo(ll, s);
    EXPECT_EQ(v("bFussLogS1Ein"), "true");
    EXPECT_EQ(v("iFussLogS1breite"), "0");

    set("WasserZeichen", "druckenOrig", "1");
    Devis_Wasserzeichen(ll);
    EXPECT_EQ(v("bWasserZeiOrig"), "true");
    EXPECT_EQ(v("bWasserZeiKopie"), "false");
}

}  // namespace
