#pragma once
// Factory values of the settings groups. Each writer overwrites its whole group in the active
// tenant's settings file (every write with the "always" flag) and needs no settings window, so
// tenant activation and the settings window's "Standard" button call the same functions.
#include <functional>

namespace Voreinst2Defaults {

// The group writers.
void Default_Schriften();       // print fonts ("Titel Font" ...), title corrections
void Default_DokuS1();          // document first page
void Default_DokuS2();          // document follow pages
void Default_Tabelle();         // position table: margin, widths, grid colours, tab stops
void Default_RegieS1();         // time-and-material invoice, first page
void Default_RegieS2();         // time-and-material invoice, follow pages
void Default_RegieVoreinst();   // time-and-material options (also the article mask captions)
void Default_DokuDruck();       // document print options
void Default_Diverses();        // general options
void Default_EZ();              // payment-slip print positions
void Default_RegieRapport();    // work-report list layout
void Default_Liste();           // lists layout
void Default_Adresstexte();     // captions of the address blocks
void Default_Textkonstanten();  // print text constants, German, French and Italian keys
void Default_Ausmass();         // measurement switches and protocol layout
// Only from the settings window, never at tenant activation:
void Default_Debug();
void Default_Artikelmaske();
void Default_QR();

// Tenant activation: tests each group's sentinel in the fixed order and runs the writer of every
// group that is missing (sentinel reads 0 as an integer, or for four groups: key does not exist).
// All its writes reach the settings file in one rewrite at the end (JoxAppData::Batch).
void LayDownMissingGroups();

// After the interface language was changed: every factory text that follows the interface
// language and still reads as the former language laid it down takes the text of the new one;
// texts the user wrote stay. former: 0 German, 1 French, 2 Italian.
void FollowInterfaceLanguage(int former);

// The article-mask captions of section "Spaltentext" belong to the article settings
// (TpFrmArteinstellung::Standardwerte_schreiben); Default_RegieVoreinst calls the writer set
// here at its place in the order. Empty (nothing written there) until the owner sets it.
void SetArticleMaskCaptionsWriter(std::function<void()> writer);

}  // namespace Voreinst2Defaults
