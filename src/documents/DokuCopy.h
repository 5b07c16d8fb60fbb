#pragma once
// Copying a document: read the source's index values, insert the copy's index row under a new
// alias, copy its working database (and work reports) into the target project's folder and reset
// the copy's header row. The copy dialog decides which values are taken over and passes them in.
#include <string>

// Set by the copy dialog: short names of the project receiving the copy and of the source's project.
struct KopierOrdner {
    std::string CopyTargetFolder;
    std::string CopySourceFolder;
};
KopierOrdner& Kopierordner();

// The index values of a document that a copy can take over.
struct DokuIndexValues {
    double netto = 0, brutto = 0, netto2 = 0, brutto2 = 0;
    std::string fakdat, pfad, gruppe, dokutyp, faknr, katalog, bezdat;
    int status = 0, regie = 0, sitrechnung = 0;
};

// Fills values from the row of alias; leaves them as they are when the alias is not in the index.
void Doku_read_Index(const std::string& alias, DokuIndexValues& values);

// Inserts the copy's row into the open project (aKBezOrdner, aAliasOrdner). Status 0 gives no
// payment date ("1900.01.01") and no amount received. False, after notice "T_1643", when no project
// is open, and false when the row could not be written (the executor logged why): the caller then
// copies no files. In cloud mode the change text goes out after the local insert. Sets aKBezDoku
// to the short name.
bool Doku_insert_Copy(const std::string& shortName, const std::string& description, const std::string& alias,
                      double brutto, double netto, double brutto2, double netto2, const std::string& path,
                      const std::string& documentType, int status, const std::string& invoiceDate, int progressFlag,
                      const std::string& invoiceNumber, const std::string& catalogue, const std::string& paymentDate);

// Copies the source document's working database (and, for a time-and-material document, its
// "Rapporte" folder) from CopySourceFolder into a new folder of CopyTargetFolder and resets the
// copy's header row; without keepMeasurements the copy's measurements are emptied.
// Returns false when the copy has no working database afterwards (nothing further was done).
bool Doku_copy_Files(const std::string& sourceAlias, const std::string& targetAlias, bool dateToday,
                     bool keepMeasurements, int status);
