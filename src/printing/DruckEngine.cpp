/*
 * Picks the engine for print calls: the replacement if one is set, else the program's own, built
 * on first use.
 */
#include "printing/DruckEngine.h"

#include "platform/report/ReportEngine.h"

namespace {

// Not owned; the engine must stay alive until nullptr or another one is set.
report::Engine* replaced = nullptr;

report::ReportEngine& programEngine() {
    static report::ReportEngine engine;
    return engine;
}

}  // namespace

report::Engine& DruckEngine() { return replaced ? *replaced : programEngine(); }

void SetDruckEngine(report::Engine* engine) { replaced = engine; }

int VorschauAnzeigen(const std::filesystem::path& file, QWidget* parent) {
    if (auto* e = dynamic_cast<report::ReportEngine*>(&DruckEngine())) return e->previewDisplay(file, parent);
    return 0;   // an engine without a window shows nothing
}

int DruckerWahl(QWidget* parent) {
    if (auto* e = dynamic_cast<report::ReportEngine*>(&DruckEngine())) return e->optionsDialog(parent, "RUDUD");
    return 0;
}

// Reaches the program's own engine even while a replacement is set.
void SetDruckFenster(QWidget* window) { programEngine().setParent(window); }

void DruckJobVerwerfen(report::Engine& engine) {
    if (auto* e = dynamic_cast<report::ReportEngine*>(&engine)) e->abandonJob();
}
