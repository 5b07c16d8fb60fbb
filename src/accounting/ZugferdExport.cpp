#include "accounting/ZugferdExport.h"

#include "foundation/JoxAppData.h"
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
