#pragma once
// Services of the document editor, positions engine, conditions, work reports and measurements
// that the libraries below them call. The small list loaders and look-ups are built here; the rest
// are hooks that the library owning the routine sets at start-up (services::Name = ...), checked
// then (ServiceHooks.h). The document editor and the main window call those routines directly.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace services {
// --- document editor ---------------------------------------------------------------------------
extern std::function<void()> BasisdatenFromDokWerte;     // load header and addresses into the main window
extern std::function<void()> Basisdaten_speichern;       // store the flagged rows of the header
extern std::function<void()> Ablaufdatum_anzeigen;       // the due date in the document header


// --- totals and commercial conditions -------------------------------------------------------------
extern std::function<void()> Kondi_neu_berechnen;
// Writes the default payment condition into the payment-condition file (opened and closed by it).
extern std::function<void()> Zahlkond_Standard_anlegen;

// --- work reports ---------------------------------------------------------------------------------
extern std::function<void(int on)> SetRegieMode;
extern std::function<void()> LoadReportHeaders;
extern std::function<std::string()> LastReportNumberText;
extern std::function<std::int64_t()> CurrentReportNumber;  // the work report the positions show
extern std::function<void(int report)> SelectReportInList;
extern std::function<void(int report)> ShowReportNumber;
extern std::function<void(int row)> SaveReportText;
extern std::function<void()> BuildReportNumberList;
extern std::function<void()> ShowRapNrDurchnummerieren;
// A new work report from the positions grid (F5): the work-report tab comes to the front and asks
// for the report's number.
extern std::function<void()> NeuerRapport;

// --- measurements ---------------------------------------------------------------------------------
extern std::function<void(int position)> AusmassPercentCaption;

// Clears every hook of this list (tests).
void ResetHooks();
}  // namespace services

// The positions engine's price factor of the open document; 1 when none applies.
extern double PreisFaktor;


// --- calls through the hooks ------------------------------------------------------------------------
void Basisdaten_speichern();
void BasisdatenFromDokWerte();
void Ablaufdatum_anzeigen();
void ShowRapNrDurchnummerieren();
void Kondi_neu_berechnen();
void SaveReportText(int row);
void BuildReportNumberList();
void SetRegieMode(int on);
void LoadReportHeaders();
std::string LastReportNumberText();
void SelectReportInList(int report);
void ShowReportNumber(int report);
void AusmassPercentCaption(int position);

// --- built here ---------------------------------------------------------------------------------------
// The caption of the main window's project label pLaKBezOrdner: the project of the document being
// worked on ("" without a main window).
std::string KBezOrdnerCaption();
// Refills the main window's type list from the document-type table in the ticked interface
// language, stopping at the first row without a designation in it; an empty table gives "T_1134".
// The list keeps its position (0 when it had none).
void DokTypen_laden();
// Refills the main window's status list: an empty entry, then every status text in stored order,
// so an entry's index is its status number.
void Status_Liste_laden();
// Refills the main window's payment-terms list; an empty table first gets the default term
// (number 1, "T_2717", 30 days).
void Zahlkond_Liste_laden();
// Shows the received amount and payment date only for status 2 (emptying the amount otherwise),
// then reloads the base data.
void Status_Erhalten_anzeigen();
// The rate of a VAT type ("A", "B", "AN", "BN"); 0 when the type is missing.
double MwstSatz_lesen(const std::string& vatType);
// Payment days of the term numbered itemIndex + 1; 30 when there is none.
int ZahlKond_Tage(int itemIndex);
// Row of the main window's conditions grid whose column 1 holds the key of block 1 to 7
// ("KT", "AT", "MT", "LT", "TT", "NT", "ET"); 0 when none or for another number.
int Kondi_Blockzeile(int block);

// Makes a text usable as a file or alias name, in place: Ä, Ö, Ü (either case) become 7, 8, 9;
// every other character from code 32 up that is no ASCII letter or digit becomes "_"; control
// characters stay. UTF-8 in and out.
void Text_zu_Dateiname(std::string& text);
// The pure parts of the above, for callers and tests without a main window.
namespace servicelogic {
// Designations of the rows in stored order up to the first empty one; {"T_1134" text} when none.
struct DocTypeRow {
    std::string de, fr, it;
};
std::vector<std::string> DocTypeList(const std::vector<DocTypeRow>& rows, const std::string& language,
                                     const std::string& emptyText);
// Kondi_Blockzeile over the texts of column 1, row 0 first.
int BlockRow(const std::vector<std::string>& column1, int block);
}  // namespace servicelogic
