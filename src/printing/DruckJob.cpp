#include "printing/DruckJob.h"
#include "printing/DruckLauf.h"
#include "printing/ExportDatei.h"

#include <algorithm>
#include <system_error>

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxStrings.h"
#include "platform/os/FileStamp.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"
#include "platform/report/core/Engine.h"
#include "platform/report/core/Pages.h"

namespace {

void setPrinterDir(report::Engine& engine, const std::string& lists) {
    engine.setPrinterDefaultsDir(os::toHostPath(lists));
}

void setXlsParameters(report::Engine& engine) {
    engine.setExportParameter("XLS", "PrintZooming", "100");
    engine.setExportParameter("XLS", "FontScalingPersent", "100");
    engine.setExportParameter("XLS", "Export.ShowResult", "1");
}

// The preview zoom: [Vorschau] Zoom, 100 written first when it reads 0.
int previewZoom() {
    const JoxAppData app;
    if (app.ReadInteger("Vorschau", "Zoom", 0) == 0) app.WriteInteger("Vorschau", "Zoom", true, 100);
    return app.ReadInteger("Vorschau", "Zoom", 100);
}

// The PDF parameters belong to one job: the engine outlives its jobs, and an invoice printed
// before must not lend this one its PDF/A mode, its attachment or its e-invoice.
void pdfParameterLeeren(report::Engine& engine) {
    engine.setExportParameter("PDF", "PDF.FileAttachments", "");
    engine.setExportParameter("PDF", "PDF.ZUGFeRDXmlPath", "");
    engine.setExportParameter("PDF", "PDF.PDFAMode", "1");
    engine.setExportParameter("PDF", "PDF.Title", "");
}

// The PDF parameters of a print in mode Drucken, with the e-invoice `xml` attached when there is one.
void zugferdParameter(report::Engine& engine, const std::string& xml, bool zugferd) {
    pdfParameterLeeren(engine);
    if (!xml.empty()) {
        engine.setExportParameter("PDF", "PDF.Fontmode", "1");
        engine.setExportParameter("PDF", "PDF.Title", "PDF Export");
        engine.setExportParameter("PDF", "PDF.FileAttachments", xml + "|Xml Rechnung");
        engine.setExportParameter("PDF", "PDF.PDFAMode", "3");
        engine.setExportParameter("PDF", "PDF.ZUGFeRDXmlPath", xml);
    } else {
        if (zugferd) engine.setExportParameter("PDF", "PDF.PDFAMode", "1");
        engine.setExportParameter("PDF", "Fontmode", "1");
    }
}

// The e-invoice the running job wrote (or was meant to and could not), with what identified its
// file then.
struct LaufRechnung {
    const report::Engine* engine = nullptr;
    std::string pfad;
    os::FileStamp stamp;
    DruckZugferd rechnung;
};

LaufRechnung& laufRechnung() {
    static LaufRechnung r;
    return r;
}

}  // namespace

void ZugferdNachZahlteil(report::Engine& engine, const JobStart& job) {
    if (job.modus != Druckmodus::Drucken || !job.zugferdNachZahlteil) return;
    const bool zugferd = JoxAppData().ReadBool("ZUGFeRD", "aktiv", false);
    if (!zugferd) return;   // ExportStart set the parameters of a print without e-invoice
    // The writer sets the medium to PDF, as at the job's start; the job goes on to the medium it has.
    const std::string medium = engine.printOptionString(report::opt::kMedium);
    engine.printSetOptionString(report::opt::kMedium, "PDF");
    // An invoice whose e-invoice cannot be written still goes to the preview and to paper; its
    // export asks for it once more and stops when it is still missing.
    const DruckZugferd rechnung = job.zugferdXml ? job.zugferdXml() : DruckZugferd{};
    const std::string& xml = rechnung.pfad;
    zugferdParameter(engine, xml, zugferd);
    engine.printSetOptionString(report::opt::kMedium, medium);
    LaufRechnung r;
    r.engine = &engine;
    r.rechnung = rechnung;
    if (const auto stamp = xml.empty() ? std::nullopt : os::fileStamp(os::toHostPath(xml)))
        r.pfad = xml, r.stamp = *stamp;
    else
        r.rechnung.pfad.clear();
    laufRechnung() = r;
}

std::string ZugferdDesLaufs(const report::Engine& engine) {
    const LaufRechnung& r = laufRechnung();
    if (r.engine != &engine || r.pfad.empty() || os::fileStamp(os::toHostPath(r.pfad)) != r.stamp) return {};
    return r.pfad;
}

bool ExportStart(report::Engine& engine, const JobStart& job, std::string& medium, std::string& meldung) {
    const JoxAppData app;
    setPrinterDir(engine, job.listenOrdner);
    engine.setOption(135, 0);
    engine.setOptionString(report::opt::kOfferedMedia, "PDF;PRN;RTF;XLS;");
    std::string exportName;
    auto name = [&]() -> const std::string& {
        if (exportName.empty() && job.exportDateiName) exportName = job.exportDateiName();
        return exportName;
    };
    const bool zugferd = app.ReadBool("ZUGFeRD", "aktiv", false);
    laufRechnung() = LaufRechnung{};   // a new job has written no e-invoice yet
    pdfParameterLeeren(engine);
    if (job.modus == Druckmodus::Drucken) {
        engine.printSetOptionString(report::opt::kMedium, "PDF");
        if (!zugferd || !job.zugferdNachZahlteil) {
            const std::string xml = zugferd && job.zugferdXml ? job.zugferdXml().pfad : std::string();
            if (!xml.empty()) name();
            zugferdParameter(engine, xml, zugferd);
        }
    } else if (job.modus == Druckmodus::RTF) {
        engine.printSetOptionString(report::opt::kMedium, "RTF");
        engine.setExportParameter("RTF", "Fontmode", "1");
    } else if (job.modus == Druckmodus::XLS) {
        setXlsParameters(engine);
        engine.printSetOptionString(report::opt::kMedium, "XLS");
    }
    setPrinterDir(engine, job.listenOrdner);
    engine.setOption(report::opt::kLineSpacing, app.ReadInteger("FixTexte Font", "ZeiAbstand", 0));
    if (app.ReadBool("Debug", "EinAus", false)) engine.setDebug(true);
    SetKopien(engine);
    const std::string project = JoxStrings::NormalizePath(job.projekt);
    setPrinterDir(engine, job.listenOrdner);
    int rc = engine.start(os::toHostPath(project), "RUDUD");
    if (rc == 0) {
        engine.setOption(18, 1);
        engine.setOption(135, 0);
        engine.setOption(77, 1);
        engine.setOption(171, 1);
        engine.setOption(217, 1);
        engine.printSetOption(5, 1);
        // The layout's own amounts (page carry, running totals) in the format of the positions.
        const os::RegionalSettings zahlen = os::processFormat();
        engine.setOptionString(report::opt::kDecimalSign, zahlen.decimalSign.empty() ? "." : zahlen.decimalSign);
        engine.setOptionString(report::opt::kThousandsSeparator, zahlen.thousandsSeparator);
        if (job.franzoesischesGebietsschema) engine.setOptionString(report::opt::kDecimalSign, ".");
        // A refused export file counts as well as a refused medium: otherwise the export would go
        // to the file of an earlier job.
        rc = engine.setOptionString(report::opt::kExportFile, name());
        int mediumRc = 0;
        if (job.modus == Druckmodus::Drucken) mediumRc = engine.printSetOptionString(report::opt::kMedium, "PRV");
        else if (job.modus == Druckmodus::RTF) mediumRc = engine.printSetOptionString(report::opt::kMedium, "RTF");
        else if (job.modus == Druckmodus::XLS) {
            setXlsParameters(engine);
            mediumRc = engine.printSetOptionString(report::opt::kMedium, "XLS");
        }
        if (rc == 0) rc = mediumRc;
    }
    if (rc != 0) {
        // The user reads the message in the own language; the engine's reason is for the log.
        meldung = project + ": " + IniTexte::Text("T_1216");
        JoxLogfile::WriteLog("ExportStart", project, engine.lastError());
        return false;
    }
    engine.setOption(report::opt::kPreviewZoom, previewZoom());
    medium = engine.printOptionString(report::opt::kMedium);
    engine.setOption(107, job.regieDoku ? 0 : (app.ReadFloat("Positionen", "Totaloben") != 0.0f ? 1 : 0));
    return true;
}

void PrintErsteSeite(report::Engine& engine) {
    while (engine.print() == report::kPageFull) engine.currentPage();
}

void PrintZeile(report::Engine& engine, int& fillResult) {
    int rc = engine.printFields();
    // Each repetition starts a new page, so the loop always ends.
    while (rc == report::kPageFull || fillResult == 1) {
        fillResult = 0;
        engine.print();
        rc = engine.printFields();
        engine.currentPage();
    }
}

void PrintTabellenEnde(report::Engine& engine) {
    do {
        engine.defineVariable("iWasserSeitenZaehler", std::to_string(engine.currentPage()), report::kTypeNumber);
    } while (engine.printFieldsEnd() == report::kPageFull);
}

bool VorschauSammlung::Sammeln(const std::filesystem::path& projekt, const std::string& name, const std::string& stempel,
                               const VorschauDokument& dokument) {

    const std::filesystem::path beside = report::previewFileOf(projekt);
    std::error_code ec;
    std::filesystem::create_directories(ordner_, ec);
    std::filesystem::path target = ordner_ / (JoxStrings::SafeName(name) + stempel + ".ll");
    // Two documents of one name in the same second must not share a file.
    for (int n = 2; std::filesystem::exists(target, ec); ++n)
        target = ordner_ / (JoxStrings::SafeName(name) + stempel + "_" + std::to_string(n) + ".ll");
    ec.clear();
    std::filesystem::rename(beside, target, ec);
    if (ec) {
        ec.clear();
        std::filesystem::copy_file(beside, target, ec);
        if (!ec) std::filesystem::remove(beside, ec);
    }
    if (!std::filesystem::exists(target)) {
        AbbruchMarke = 1;
        return false;
    }
    dateien_.push_back(target);
    // The document's e-invoice as its job left it: the export of the whole preview decides on it.
    const LaufRechnung& lauf = laufRechnung();
    rechnungen_.push_back(Rechnung{dokument, lauf.engine ? lauf.rechnung : DruckZugferd{}, lauf.stamp});
    if (erste_.empty()) {
        erste_ = target;
        return true;
    }
    std::string error;
    if (!report::appendPreview(erste_, target, error)) {
        AbbruchMarke = 1;
        return false;
    }
    return true;
}

size_t VorschauSammlung::Dokumente() const {
    std::vector<std::string> aliase;
    for (const Rechnung& r : rechnungen_)
        if (std::find(aliase.begin(), aliase.end(), r.dokument.alias) == aliase.end()) aliase.push_back(r.dokument.alias);
    return aliase.size();
}

DruckZugferd VorschauSammlung::EineRechnung(std::vector<std::string>& mehrere) const {
    mehrere.clear();
    // Per document the last of its prints (a cover-sheet pass prints one document twice).
    std::vector<const Rechnung*> gemeint;
    for (const Rechnung& r : rechnungen_) {
        auto same = std::find_if(gemeint.begin(), gemeint.end(),
                                 [&](const Rechnung* g) { return g->dokument.alias == r.dokument.alias; });
        if (same != gemeint.end()) gemeint.erase(same);
        if (r.rechnung.gemeint) gemeint.push_back(&r);
    }
    if (gemeint.size() > 1) {
        for (const Rechnung* r : gemeint) mehrere.push_back(r->dokument.titel);
        return {};
    }
    if (gemeint.empty()) return {};
    DruckZugferd z = gemeint.front()->rechnung;
    // Its file changed since its print: it may no longer describe this invoice.
    if (!z.pfad.empty() && os::fileStamp(os::toHostPath(z.pfad)) != gemeint.front()->stamp) {
        z.ziel = z.pfad;
        z.fehler = z.pfad + ": changed since the print";
        z.pfad.clear();
    }
    return z;
}

VorschauZeigen::VorschauZeigen(DruckLauf& lauf, const VorschauSammlung& sammlung) : lauf_(lauf) {
    lauf_.vorschau = &sammlung;
}

VorschauZeigen::~VorschauZeigen() { lauf_.vorschau = nullptr; }

const VorschauSammlung* GezeigteSammlung() {
    const DruckLauf* lauf = LaufenderDruck();
    return lauf ? lauf->vorschau : nullptr;
}

void VorschauSammlung::Loeschen() {
    std::error_code ec;
    for (const auto& f : dateien_) std::filesystem::remove(f, ec);
    dateien_.clear();
    erste_.clear();
}
