#pragma once
// The e-invoice in the PDF of a document print: what the print run does on the export event
// (code 116) of the preview and before a PDF job. Writes Factur_<number>.xml into the document
// folder and sets the PDF parameters of the job: PDF/A-3 with the file attached when e-invoicing
// is on and the file was written, PDF/A-1 otherwise.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "accounting/ZugferdXml.h"

namespace report {
class Engine;
}

// [ZUGFeRD] "aktiv" of the tenant's settings.
bool ZugferdAktiv();

// Sets print option string 2 to "PDF" and the PDF export parameters on the job. Returns the
// written XML file (empty when the switch is off or the file could not be written).
// `hinweise` gets what the writer found (see ZugferdHinweiseText).
// `fehlt` gets, when the file is switched on but could not be written, the file it was to be and
// why (cleared otherwise).
struct ZugferdFehlt {
    std::filesystem::path ziel;
    std::string grund;
};
std::filesystem::path ZugferdExportSetzen(report::Engine& engine, bool aktiv, const ZugferdRechnung& rechnung,
                                          const std::filesystem::path& dokumentOrdner,
                                          std::vector<ZugferdHinweis>* hinweise = nullptr,
                                          std::optional<ZugferdFehlt>* fehlt = nullptr);

// What the print run calls for the open document (folder aKBezOrdner, alias aAliasDoku): the
// e-invoice values stored with the document are taken into the invoice, the file goes into the
// document's folder below the tenant's "Dokumente". A folder or alias that would leave its
// folder writes nothing.
std::filesystem::path ZugferdExportSetzen(report::Engine& engine, bool aktiv, ZugferdRechnung rechnung,
                                          const std::string& ordner, const std::string& alias,
                                          std::vector<ZugferdHinweis>* hinweise = nullptr,
                                          std::optional<ZugferdFehlt>* fehlt = nullptr);

// What the user is told of the writer's findings, in the user's language: a heading and one line
// per problem that a receiver's checks refuse or that makes the file differ from the print; empty
// when there is none.
std::string ZugferdHinweiseText(const std::vector<ZugferdHinweis>& hinweise);

// The document's folder, or nullopt for a name with a separator, "..", or a drive colon.
std::optional<std::filesystem::path> ZugferdDokumentOrdner(const std::string& ordner, const std::string& alias);

namespace posi {
class PosiRaster;
}
namespace kondi {
class TextRaster;
}

// What a document print knows of the invoice: its grids, header, parties and slip values.
struct ZugferdDruckDaten {
    const posi::PosiRaster* posi = nullptr;
    const kondi::TextRaster* kond = nullptr;
    std::string nummer;     // invoice number, else document number
    std::string datum;      // dd.mm.yyyy
    std::string waehrung;   // the print's currency text
    std::string referenz;   // the slip's reference as the QR-bill wrote it
    std::string iban;       // the bank's account of the slip
    bool mwstInklusive = false;  // prices include VAT: line totals and VAT bases are gross
    std::string leistung;   // the item name of a line that stands for a whole VAT class
    int zahlungszielTage = 0;          // days to the last stage of the payment terms; 0: due at once
    std::string zahlungsbedingungen;   // the payment terms as the print words them
    ZugferdPartei verkaeufer, kaeufer;
};
// The invoice of a printed document, from the figures the print shows: a line per position with
// an amount (titles, texts and subtotals left out; net also where prices include VAT), a VAT row
// per class of the cascade with its net basis and VAT, one allowance or charge per class for what
// the cascade's discounts and surcharges made of the lines, the deductions after VAT as paid
// amounts, and the final total (its difference to the rest is the rounding). Line names are the
// plain text of the positions' rich text; the due date is the invoice date plus the payment
// terms' days.
ZugferdRechnung ZugferdRechnungAusDruck(const ZugferdDruckDaten& d);
