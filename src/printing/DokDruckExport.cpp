#include "printing/DokDruckExport.h"

#include <cmath>

#include "foundation/JoxAppData.h"
#include "foundation/JoxRegistry.h"
#include "foundation/JoxStrings.h"
#include "printing/LLWerte.h"
#include "platform/os/Numbers.h"

namespace {
std::string real(double v) { return report::numberText(v); }
}  // namespace

int Devis_DefineExport::operator()(const report::Notification& n) {
    switch (n.kind) {
    case report::Notification::Kind::ObjectPrinted: objekt(n); break;
    case report::Notification::Kind::TableField: tabellenFeld(n); break;
    case report::Notification::Kind::PreviewButton: vorschauKnopf(n.button); break;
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
        const int y = os::toInteger<int>(n.top * 0.1).value_or(0);
        if (y > JoxAppData().ReadInteger("QR", "A6PosY", 192)) ll_.defineVariable("bEZneueSeite", "true", kTypeBool);
    }
}

void Devis_DefineExport::tabellenFeld(const report::Notification& n) {
    if (n.lineType != report::kLineFooter) return;
    if (n.column == 0 && n.content == "xyz") {
        uebertragMarke_ = true;
    } else if (n.column == 1 && uebertragMarke_) {
        uebertragMarke_ = false;
        ll_.defineSumVariable("@Uebertrag", real(JoxStrings::ToNumber(n.content, false)));
    }
}

void Devis_DefineExport::vorschauKnopf(int button) {
    if (button == report::kButtonPrint || button == report::kButtonPrintAll) {
        ll_.defineVariable("bEzPicDrucken", "false", report::kTypeBool);
        return;
    }
    if (button != report::kButtonExport) return;
    JoxRegistry::SetReportExportDefault();
    ll_.printSetOptionString(report::opt::kMedium, "PDF");
    const bool eRechnung = JoxAppData().ReadBool("ZUGFeRD", "aktiv", false);
    const std::string xml = writeInvoice_ ? writeInvoice_() : std::string();
    ll_.setExportParameter("PDF", "PDF.FontMode", "1");
    ll_.setExportParameter("PDF", "PDF.Title", "Rudud PDF");
    if (eRechnung && !xml.empty()) {
        if (exportName_) exportName_();  // creates the export folders
        ll_.setExportParameter("PDF", "PDF.FileAttachments", xml + "|" + "Die ist die Rechnung");
        ll_.setExportParameter("PDF", "PDF.PDFAMode", "3");
        ll_.setExportParameter("PDF", "PDF.ZUGFeRDXmlPath", xml);
    } else {
        // No e-invoice of an earlier print rides along.
        ll_.setExportParameter("PDF", "PDF.FileAttachments", "");
        ll_.setExportParameter("PDF", "PDF.ZUGFeRDXmlPath", "");
        ll_.setExportParameter("PDF", "PDF.PDFAMode", "1");
    }
    ll_.printSetOptionString(report::opt::kMedium, "PDF");
}
