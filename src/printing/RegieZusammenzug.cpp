/*
 * Runs the summary as one report job: options, start, medium, first page, rows, table end, job
 * end. The caller's hooks in the job record add the page frame and the copies, and Zeilen brings
 * in the rows between the first page and the end of the table.
 */
#include "printing/RegieZusammenzug.h"

#include "datastore/TpSQLitefrm.h"
#include "documents/OpenDocument.h"
#include "foundation/JoxAppData.h"
#include "printing/DruckDatenVerbinden.h"
#include "printing/RegZusamPos.h"

namespace {

// The summary's rows: the quantities of the chosen reports from the document's working database.
void Zeilen(report::Engine& e, const RegieZusammenzugJob& job) {
    // If the working database can't be connected, no rows are printed, but the caller still closes
    // the table and the job.
    if (!TpSQLitefrm::JoxSqlConnect_DB(30, Dokument().aKBezOrdner, Dokument().aAliasDoku)) return;
    RegZusamPos().PrintRegieSummary(e, TpSQLitefrm::connection(), job.rapporte, job.kostenMaske,
                                    JoxAppData().ReadBool("Regie", "Sort", false), DruckDatenJobAktuell().tabelle);
    TpSQLitefrm::CloseDataBase();
}

}  // namespace

std::string RegieZusammenzugDrucken(report::Engine& ll, const RegieZusammenzugJob& job) {
    ll.setOption(2, 1);
    if (job.listenSeite) job.listenSeite(ll);
    ll.setPrinterDefaultsDir(job.listenOrdner);
    for (int n : {18, 77, 171, 217}) ll.setOption(n, 1);
    ll.setOption(135, 0);
    // A refused start leaves nothing to print into (the job would run on no project).
    if (ll.start(job.projekt, "RUDUD") != 0) return {};
    if (job.kopien) job.kopien(ll);
    ll.printSetOptionString(3, "ORVEL RUDUD");
    ll.setOption(107, 1);
    // Only RTF and XLS have a medium of their own; each other mode, Druckmodus::Drucken included,
    // runs as "PRV".
    const char* medium = job.modus == Druckmodus::RTF ? "RTF" : job.modus == Druckmodus::XLS ? "XLS" : "PRV";
    ll.printSetOptionString(report::opt::kMedium, medium);
    ll.setOption(25, job.zoom);
    if (job.listenSeite) job.listenSeite(ll);
    // Repeats while the engine reports a full page; the limit of 1000 rounds keeps an engine that
    // never gets past that state from hanging the program.
    for (int i = 0; i < 1000 && ll.print() == report::kPageFull; ++i) {
    }
    Zeilen(ll, job);
    ll.printFieldsEnd();
    ll.printEnd();
    return medium;
}
