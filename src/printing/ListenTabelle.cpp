/*
 * Holds the common steps of a table list and the job that runs them. `lauf` starts the job, sets
 * medium and target file, prints the title block and then hands over to the caller's `zeilen`,
 * which can use kopfZeile and fortschritt for each entry. The line type and page-break fields keep
 * their last value from line to line, so each step sets what it needs.
 */
#include "printing/ListenTabelle.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "platform/report/core/Engine.h"
#include "platform/report/core/Types.h"
#include "printing/ListenFelder.h"

namespace listen {

namespace {
int liste(const char* key) { return JoxAppData().ReadInteger("Liste", key, 0); }
}  // namespace

void tabellenRand(report::Engine& ll, bool muster) {
    fldNum(ll, "iSeiRaLi", muster ? 15 : liste("SeiRaLi1"));
    fldNum(ll, "iSeiRaRe", muster ? 15 : liste("SeiRaRe1"));
    fldNum(ll, "iSeiBreite", 210);
}

void spaltenTitel(report::Engine& ll) {
    const char* titles[] = {"Text-A", "Text-B", "Text-C", "Text-D", "Text-E"};
    for (int i = 0; i < 5; ++i) fld(ll, ("vTSpalte_" + std::to_string(i + 1)).c_str(), titles[i]);
    fldNum(ll, "iZeilenTyp", 1);
}

void kopfZeile(report::Engine& ll, int sortierung, const std::string& nr, const std::string& such,
               const std::function<void()>& mehr) {
    // Order 1 puts the number first; any other value puts `such` first.
    fld(ll, "vInhalt_1", sortierung == 1 ? nr : such);
    fld(ll, "vInhalt_2", sortierung == 1 ? such : nr);
    fldNum(ll, "iZeilenTyp", 2);
    fldNum(ll, "iTrxArt", sortierung);
    mehr();
    // Less than 10.5 mm left in the table: the layout starts the entry on the next page, so that
    // its head line does not stand alone at the foot of this one.
    fldBool(ll, "bSeitenwechsel", ll.printGetRemainingSpacePerTable("vInhalt_2", 1) < 10500);
    printLine(ll);
    // Taken back at once, or the lines that follow would carry the page break too.
    fldBool(ll, "bSeitenwechsel", false);
}

void fortschritt(report::Engine& ll, int erledigt, double total) {
    // Cut to a whole percentage: 1 of 3 gives 33. A total of 0 shows 0 instead of dividing by it.
    ll.printSetBoxText(IniTexte::Text("T_840"), total > 0 ? static_cast<int>(erledigt / (total * 0.01)) : 0);
}

int lauf(report::Engine& ll, const std::filesystem::path& project, const std::string& medium,
         const std::filesystem::path& datei, const std::function<void()>& kopf, const std::function<void()>& zeilen) {
    const int started = ll.start(project, "RUDUD");
    if (started < 0) return started;
    if (const int rc = ll.printSetOptionString(2, medium); rc < 0) return rc;
    if (!datei.empty())
        if (const int rc = ll.setOptionString(28, datei.string()); rc < 0) return rc;
    // Has to come before the first print(), which puts out the title block with the values
    // declared by then.
    kopf();
    while (ll.print() == report::kPageFull) {
    }
    zeilen();
    while (ll.printFieldsEnd() == report::kPageFull) ll.print();
    return ll.printEnd();
}

}  // namespace listen
