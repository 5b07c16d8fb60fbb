#pragma once
// Small tools that other subsystems call: month names in a printed date, deleting files by pattern in
// a folder tree, and the legacy regional number values. Text_zu_Dateiname is in documents/Services.h,
// SubstringToken in documents/AdressStamm.h.
#include <string>

// Every ".01." to ".12." (then ".1." to ".9.") of a dotted date becomes the month text of
// "T_1171" to "T_1182" in the user's language; the text carries its own separators.
void Monatsnamen_zu_Datum(std::string& date);

// Deletes, depth first, every file below the folder (a Windows-form path) whose name matches the
// pattern ("*.txt"; case ignored); folders stay, a file that cannot be deleted is passed over.
void Dateien_loeschen_rekursiv(const std::string& folder, const std::string& pattern);

struct RegionaleZahlen {
    int iLzero = 1, iDigits = 2, iMeasure = 0;
    std::string sThousand = ".", sDecimal = ",", sCurrency = "Fr.";
};
// Reads the regional number values into process-wide storage (nothing of the system reads them back).
void ReadRegionalNumberFormat();
const RegionaleZahlen& RegionalNumberFormat();
