#include "accounting/ZugferdExport.h"

#include "accounting/ZugferdStammDb.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "platform/os/Paths.h"
#include "platform/report/core/Declarations.h"
#include "platform/report/core/Engine.h"

bool ZugferdAktiv() { return JoxAppData().ReadBool("ZUGFeRD", "aktiv", false); }

std::filesystem::path ZugferdExportSetzen(report::Engine& engine, bool aktiv, const ZugferdRechnung& rechnung,
                                          const std::filesystem::path& dokumentOrdner) {
    engine.printSetOptionString(report::opt::kMedium, "PDF");
    std::filesystem::path written;
    if (aktiv) written = WriteZugferdInvoice(rechnung, dokumentOrdner).pfad;
    for (const auto& [key, value] :
         ZugferdPdfParameter(aktiv, written.empty() ? std::string() : os::toWindowsPath(written)))
        engine.setExportParameter("PDF", key, value);
    return written;
}

std::optional<std::filesystem::path> ZugferdDokumentOrdner(const std::string& ordner, const std::string& alias) {
    for (const std::string* part : {&ordner, &alias})
        if (part->empty() || *part == "." || part->find("..") != std::string::npos ||
            part->find_first_of("\\/:") != std::string::npos)
            return std::nullopt;
    return os::toHostPath(JoxPfade().DataPath() + "\\Dokumente\\" + ordner + "\\" + alias);
}

std::filesystem::path ZugferdExportSetzen(report::Engine& engine, bool aktiv, ZugferdRechnung rechnung,
                                          const std::string& ordner, const std::string& alias) {
    const auto folder = ZugferdDokumentOrdner(ordner, alias);
    if (aktiv && folder)
        if (const auto fall = ZugferdFallLaden(ordner, alias)) ZugferdWerteUebernehmen(*fall, rechnung);
    return ZugferdExportSetzen(engine, aktiv && folder.has_value(), rechnung, folder.value_or(std::filesystem::path()));
}
