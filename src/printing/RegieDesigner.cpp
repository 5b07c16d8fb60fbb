/*
 * Fills an engine with the fields and variables of a print layout and opens the layout designer on
 * it. A declaring function sets up the engine and returns the layout's path; the matching opener
 * passes both to openDesigner, which loads the file and shows the dialog. Values come from the
 * current print job and from the functions registered in DruckDaten, where an unset function is
 * skipped.
 */
#include "printing/RegieDesigner.h"

#include <QComboBox>
#include <QWidget>
#include <exception>

#include "documents/DocumentWindow.h"
#include "documents/OpenDocument.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "foundationui/DialogPlacement.h"
#include "platform/os/Paths.h"
#include "platform/report/LayoutDesigner.h"
#include "platform/report/ReportEngine.h"
#include "printing/DokDruckA4Hoch01.h"
#include "printing/DruckDatenAnschluss.h"
#include "printing/DruckDatenVerbinden.h"
#include "printing/ExportDatei.h"
#include "printing/LLWerte.h"
#include "printing/RegieRechnung.h"
#include "printing/RegieSeiteFenster.h"

namespace {

// Gives an empty text when no document window is open or it has no such box.
std::string mwText(const char* name) {
    DocumentWindow* w = CurrentDocumentWindow();
    auto* c = w ? w->Control<QComboBox>(name) : nullptr;
    return c ? c->currentText().toStdString() : std::string();
}

}  // namespace

// An unknown mode still gets the copies, the watermark and the options; just the path stays empty,
// which RegieDesigner takes as the sign to open nothing.
std::string RegieDesignerDeklarieren(report::Engine& ll, int mode) {
    ll.defineVariableStart();
    ll.defineFieldStart();
    DruckDatenJob& dj = DruckDatenJobAktuell();
    const DruckDatenAnschluss& d = DruckDaten();
    const std::string lists = JoxPfade().ListsPath();
    std::string project;
    if (mode == 1) {
        if (d.Listen_DefineDocumentFrame) d.Listen_DefineDocumentFrame(ll);
        RegieRechnungWerte w;
        w.dokTyp = mwText("pCBDokTyp");
        const RegieSeitenDaten seite = RegieSeitenDatenAusFenster(false, 1, false, {});
        // The page block holds seite by reference, so RegieDefineAll has to run it before this
        // branch ends.
        RegieDefineAll(ll, 1, dj.schalter, dj.tabelle, w,
                       [&seite](report::Engine& e) { RegieSeiteDeklarieren(e, seite); }, nullptr);
        if (d.LLA4Ez_Define) d.LLA4Ez_Define(ll);
        project = DesignerListsPath() + "\\RegRech01.lst";
    } else if (mode == 2) {
        const DokDruckKopf& k = dj.kopf;
        const std::string projekt = Dokument().aKBezOrdner;
        RegieDefineAll(ll, 2, dj.schalter, dj.tabelle, {}, nullptr, [&](report::Engine& e) {
            LLA4Hoch01(e, dj.schalter, dj.tabelle)
                .DefineListenSeite(k.fakturaNr, k.dokNr, k.titelErgaenzung, k.titelErgaenzung, projekt);
        });
        project = DesignerListsPath() + "\\RegZusammenzug01.lst";
    }
    SetKopien(ll);
    LLA4Hoch01(ll, dj.schalter, dj.tabelle).DefineWasserzeichen();
    if (!project.empty()) project = JoxStrings::NormalizePath(project);
    // The printer defaults are looked for under ListsPath, while the layout itself is taken from
    // DesignerListsPath.
    ll.setPrinterDefaultsDir(os::toHostPath(lists));
    ll.setOption(18, 1);
    ll.setOption(135, 0);
    ll.setOption(171, 1);
    return project;
}

std::string DevisDesignerDeklarieren(report::Engine& ll) {
    ll.defineVariableStart();
    ll.defineFieldStart();
    const DruckDatenAnschluss& d = DruckDaten();
    if (d.Devis_Wasserzeichen) d.Devis_Wasserzeichen(ll);
    // The blocks run in the order written here; the list holds pointers, so the functions are not
    // copied.
    for (const auto* block : {&d.Listen_DefineDocumentFrame, &d.Devis_DefineVariablen, &d.Devis_DefinePositionen,
                              &d.LLA4Ez_Define, &d.Devis_DefineSeite})
        if (*block) (*block)(ll);
    const std::string lists = JoxPfade().ListsPath();
    ll.setPrinterDefaultsDir(os::toHostPath(lists));
    return JoxStrings::NormalizePath(DesignerListsPath() + "\\Devis.lst");
}

namespace {

// The designer works on the caller's engine, which must live until this function returns; both
// callers keep it in their own frame. A layout that fails to load ends in a message, and the
// dialog is not shown.
void openDesigner(report::ReportEngine& engine, const std::string& project, const char* title, QWidget* parent) {
    report::LayoutDesigner designer(engine, os::toHostPath(project), parent);
    designer.setWindowTitle(title);
    if (!designer.loaded()) {
        JoxMessage::Show(1, 2, designer.lastError(), 400, 300, 510, 500);
        return;
    }
    ShowPlacedDialog(&designer);
}

}  // namespace

// Engine, declaration and dialog share one try block, so a standard exception from any of them
// ends in a message instead of leaving through Qt's event handling.
void DevisDesigner(QWidget* parent) {
    try {
        report::ReportEngine engine;
        const std::string project = DevisDesignerDeklarieren(engine);
        // The print's own handler places the table under the texts above it, as a print does;
        // the sample keeps none of the values it sets.
        if (DruckDaten().Devis_DefineExport) engine.setCallback(DruckDaten().Devis_DefineExport(engine));
        openDesigner(engine, project, "Devis", parent);
    } catch (const std::exception& e) {
        JoxMessage::Show(1, 2, e.what(), 400, 300, 510, 500);
    }
}

void RegieDesigner(int mode, QWidget* parent) {
    try {
        report::ReportEngine engine;
        const std::string project = RegieDesignerDeklarieren(engine, mode);
        if (project.empty()) return;  // no layout of that mode
        openDesigner(engine, project, "Dazedazezaza", parent);
    } catch (const std::exception& e) {
        JoxMessage::Show(1, 2, e.what(), 400, 300, 510, 500);
    }
}
