/*
 * Reacts to what the report engine announces while a document is printed and previewed. Places of
 * drawn objects come back as variables, so that objects printed later can use them. Two cells of a
 * table footer together deliver the carry-over sum, with a flag kept between the two calls. The
 * export button of the preview leads to ZugferdZumExport, whose answer goes back to the engine.
 */
#include "printing/DokDruckExport.h"

#include <cmath>

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxRegistry.h"
#include "foundation/JoxStrings.h"
#include "printing/LLWerte.h"
#include "platform/os/Numbers.h"
#include "platform/os/Paths.h"

namespace {
std::string real(double v) { return report::numberText(v); }
}  // namespace

// Only a preview button can give an answer other than 0.
int Devis_DefineExport::operator()(const report::Notification& n) {
    switch (n.kind) {
    case report::Notification::Kind::ObjectPrinted: objekt(n); break;
    case report::Notification::Kind::TableField: tabellenFeld(n); break;
    case report::Notification::Kind::PreviewButton: return vorschauKnopf(n.button);
    case report::Notification::Kind::TableLine: break;
    }
    return 0;
}

void Devis_DefineExport::objekt(const report::Notification& n) {
    using report::kTypeBool;
    using report::kTypeNumber;
    // The engine reports places in tenths of a millimetre; the layouts place by millimetres.
    if (n.name == "pTabPosi") {
        ll_.defineVariable("bVortxtIstAusgedruckt", "true", kTypeBool);
        ll_.defineVariable("iTrickOben1", real(n.top * 0.1), kTypeNumber);
    } else if (n.name == "pRTFVortxt" || n.name == "pRTFSchlusstxt") {
        ll_.defineVariable("iTrickUnten", real(n.bottom * 0.1), kTypeNumber);
        ll_.defineVariable("iAbstTabObFS", std::to_string(LLWerte().AbstTabObFS("D")), kTypeNumber);
    } else if (n.name == "pTTitergS1") {
        ll_.defineVariable("iTrickUnten2", real(n.bottom * 0.1), kTypeNumber);
    } else if (n.name == "pTTitelS1") {
        ll_.defineVariable("iTrickDummyDokNr", real(n.right * 0.1), kTypeNumber);
    } else if (n.name == "pBlind") {
        // Example: a top of 1950 is 195 mm, which lies beyond the default limit of 192 and asks
        // for a new page. A place that cannot be converted counts as 0 and asks for none.
        const int y = os::toInteger<int>(n.top * 0.1).value_or(0);
        if (y > JoxAppData().ReadInteger("QR", "A6PosY", 192)) ll_.defineVariable("bEZneueSeite", "true", kTypeBool);
    }
}

void Devis_DefineExport::tabellenFeld(const report::Notification& n) {
    if (n.lineType != report::kLineFooter) return;
    // The cells must arrive in column order: "xyz" in column 0 arms the flag, and column 1 uses it
    // up. A footer line without that mark therefore leaves the sum as it was.
    if (n.column == 0 && n.content == "xyz") {
        uebertragMarke_ = true;
    } else if (n.column == 1 && uebertragMarke_) {
        uebertragMarke_ = false;
        ll_.defineSumVariable("@Uebertrag", real(JoxStrings::ToNumber(n.content, false)));
    }
}

int Devis_DefineExport::vorschauKnopf(int button) {
    if (button == report::kButtonPrint || button == report::kButtonPrintAll) {
        ll_.defineVariable("bEzPicDrucken", "false", report::kTypeBool);
        return 0;
    }
    if (button != report::kButtonExport) return 0;
    return ZugferdZumExport(ll_, writeInvoice_, exportName_);
}

int ZugferdZumExport(report::Engine& ll, const std::function<DruckZugferd()>& writeInvoice,
                     const std::function<std::string()>& exportName) {
    JoxRegistry::SetReportExportDefault();
    ll.printSetOptionString(report::opt::kMedium, "PDF");
    const bool eRechnung = JoxAppData().ReadBool("ZUGFeRD", "aktiv", false);
    // Runs even when the e-invoice setting is off; the result is then not attached. Without a
    // callback an empty result stands in.
    const DruckZugferd z = writeInvoice ? writeInvoice() : DruckZugferd{};
    ll.setExportParameter("PDF", "PDF.FontMode", "1");
    ll.setExportParameter("PDF", "PDF.Title", "Rudud PDF");
    // Both branches set the same three parameters, so neither depends on what an earlier export
    // left behind.
    if (eRechnung && !z.pfad.empty()) {
        if (exportName) exportName();  // creates the export folders
        ll.setExportParameter("PDF", "PDF.FileAttachments", z.pfad + "|" + "Die ist die Rechnung");
        ll.setExportParameter("PDF", "PDF.PDFAMode", "3");
        ll.setExportParameter("PDF", "PDF.ZUGFeRDXmlPath", z.pfad);
    } else {
        // No e-invoice of an earlier print rides along.
        ll.setExportParameter("PDF", "PDF.FileAttachments", "");
        ll.setExportParameter("PDF", "PDF.ZUGFeRDXmlPath", "");
        ll.setExportParameter("PDF", "PDF.PDFAMode", "1");
    }
    ll.printSetOptionString(report::opt::kMedium, "PDF");
    // A missing e-invoice matters only while the setting is on; otherwise the plain PDF goes out.
    if (!eRechnung || !z.fehlt()) return 0;
    // An invoice does not leave as a plain PDF when its e-invoice is missing: the receiver would
    // book it without one, and nobody would know.
    JoxLogfile::WriteLog("ZUGFeRD", "Export", z.fehler);
    const std::string ziel = z.ziel.empty() ? std::string() : "\n\n" + os::toWindowsPath(z.ziel);
    JoxMessage::Show(1, 2, IniTexte::Text(kTextZugferdFehlt) + ziel, 0, 0, 0, 0, IniTexte::Text("T_24"));
    return 1;
}
