/*
 * Runs a list job into a preview or opens its layout in the designer, each on an engine that lives
 * only for the call. The caller supplies the list itself as a function that gets this engine, and
 * errors go out through `melden`. A failed preview display drops the layout's printer settings and
 * leads into the set-up dialog.
 */
#include "printing/ListenDialog.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundationui/DialogPlacement.h"
#include "platform/report/LayoutDesigner.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/Printer.h"
#include "platform/report/ReportEngine.h"
#include "printing/LLWerte.h"

#include <system_error>

namespace listen {

void inVorschau(QWidget* owner, const std::filesystem::path& project, const char* log,
                const std::function<int(report::Engine&)>& run, const Melden& melden) {
    report::ReportEngine engine;
    engine.setParent(owner);
    if (JoxAppData().ReadBool("Debug", "EinAus", false)) engine.setDebug(true);
    engine.setOption(77, 1);
    engine.setOption(25, LLWerte().VorschauZoom());
    if (run(engine) < 0) {
        JoxLogfile::WriteLog(log, project.string(), engine.lastError());
        melden(engine.lastError());
        return;
    }
    const int shown = engine.previewDisplay(report::previewFileOf(project), owner);
    // Comes before the result is looked at, so that the preview files also go after a failed
    // display.
    report::deletePreviewFiles(project.filename().string(), project.parent_path());
    if (shown == 0) return;
    melden(IniTexte::Text("T_940"));
    // The layout's printer settings may be what the preview could not use: they go, and the
    // printer set-up lays down new ones.
    std::error_code ec;
    // With the error code, a file that cannot be removed throws nothing and the set-up still
    // opens.
    std::filesystem::remove(project.parent_path() / (project.stem().string() + ".lsp"), ec);
    std::filesystem::remove(report::printerFileOf(engine.printerDefaultsDir(), project), ec);
    const int setup = engine.optionsDialog(owner, log);
    if (setup != 0 && setup != -1) melden(IniTexte::Text("T_954"));  // -1: the user cancelled
}

void imDesigner(QWidget* owner, const std::filesystem::path& project, const char* titel,
                const std::function<void(report::Engine&)>& design, const Melden& melden) {
    report::ReportEngine engine;
    // The names are declared before the designer is built on this engine and the layout.
    design(engine);
    report::LayoutDesigner designer(engine, project, owner);
    designer.setWindowTitle(titel);
    if (!designer.loaded()) {
        melden(designer.lastError());
        return;
    }
    ShowPlacedDialog(&designer);
}

}  // namespace listen
