#pragma once
// Moving the address file as a whole: the workbook import and export and the renumbering from a
// start number. Plain functions on the executor's connection; the windows only ask and report.
#include "platform/excel/Workbook.h"

#include <array>
#include <filesystem>
#include <functional>
#include <string>

namespace addresstransfer {

// --- import ----------------------------------------------------------------------------------------
struct ImportResult {
    bool ok = false;
    int stored = 0;
    std::string error;       // why nothing was changed
    std::string messageKey;  // the text for the user, where the file itself was refused
};
// Stores the rows of a sheet (row 1 the header; columns A to T as the export writes them) in one
// transaction. With replaceAll every existing address goes first. Any failure rolls back: the file
// is then as it was. The number length "LAdrNr" is written 6 when it reads 0.
// progress: after each stored row, the rows stored so far and the number just stored.
using ImportProgress = std::function<void(int stored, const std::string& number)>;
ImportResult ImportSheet(const excel::Sheet& sheet, bool replaceAll, const ImportProgress& progress = {});
// Reads the first sheet of the workbook before anything is changed; a file that cannot be read
// leaves the address file untouched.
ImportResult ImportFile(const std::filesystem::path& file, bool replaceAll, const ImportProgress& progress = {});

// --- export ----------------------------------------------------------------------------------------
// The caption keys of the twenty fields in field order (the number's caption plain, telephone 1/2
// with their suffix in ExportCaption).
std::string ExportCaption(int field);  // field 1 to 20, in the user's language
enum class ExportResult { Written, NoAddresses, Failed };
// Writes every address, in stored order, with the ticked fields as columns; field 1 always as
// text, the others as numbers when they read as one.
ExportResult ExportAddresses(const std::filesystem::path& file, const std::array<bool, 20>& ticked,
                             std::string& error);
// True when a cell written by content becomes a number.
bool ReadsAsNumber(const std::string& text, double& value);

// --- renumbering -------------------------------------------------------------------------------------
// Numbers every address anew from start in ascending text order of the old numbers, six digits
// (more when the numbers pass 999999). Bank rows follow their addresses. All or nothing: a failure
// leaves the address file as it was. False when it failed.
bool Renumber(int start);
// The confirmation text: every "x" or "X" of the message replaced by the start number ("000000").
std::string RenumberQuestion(const std::string& message, int start);

}  // namespace addresstransfer
