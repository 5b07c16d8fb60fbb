#pragma once
// A progress invoice from the measurements of the open document: a new document of the same
// project whose positions carry the measured quantities of a period and of chosen sheets and
// locations. Plain C++ over the data store; the dialog asks its questions through the hook.
#include <functional>
#include <string>
#include <vector>

#include "reports/AusmassDaten.h"

namespace ausmass {

// A row of the open document's positions grid as the run reads it.
struct PosiRow {
    std::string posNr;
    long long pkey = 0;
    std::string ausmass;  // the measurement key
};

struct SitJob {
    std::string ordner, alias, kbez, bez, aliasOrdner, katalog;
    Filter filter;
    std::vector<PosiRow> positionen;      // the positions grid in row order, title row excluded
    long long fuenftletzterKey = 0;       // the position key in the grid's fifth-last row
    // Questions "T_1614" and "T_1615": true to go on; unset: yes.
    std::function<bool(const std::string& key, const std::string& memo)> frage;
};

struct SitErgebnis {
    bool erstellt = false;
    std::string kbez, alias;
    std::string memo;   // the positions measured only outside the period (header lines first)
    bool memoGefuellt = false;
    // Not empty when a file or a statement failed: nothing of the new document is left behind.
    std::string fehler;
};

// "_S" and the number, at least three digits with leading zeros.
std::string SitSuffix(int n);
// The thinning pattern of an anchor's position number: its characters before the place two left
// of the first "." followed by "%"; empty for an empty number.
std::string ThinningPattern(const std::string& posNr);

// Runs the creation; nothing is created when the filters hold no measured quantity (PeriodSum 0),
// when the user stops at "T_1615", or when a copy or a statement fails (then `fehler` says what).
SitErgebnis SitRechnung_erstellen(const SitJob& job);

}  // namespace ausmass
