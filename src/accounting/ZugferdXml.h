#pragma once
// The e-invoice: a UN/CEFACT Cross Industry Invoice (schema modules 100) for the EN 16931
// profile, written as Factur_<number>.xml. The invoice comes as plain data; the writer checks
// it against the rules of the profile, writes the valid form and lists what it had to change.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

struct ZugferdPartei {
    std::string name;
    std::string id;              // seller identifier (BT-29)
    std::string globalId;        // e.g. a GLN
    std::string globalIdSchema;  // ISO 6523 scheme, "0088" for a GLN
    std::string zusatz;          // supplement line
    std::string strasse;         // address line
    std::string plz;             // as typed; a country prefix ("DE-79539") gives the country
    std::string ort;
    std::string land;            // ISO 3166 code; empty: from the postal code, else "CH"
    std::string email;           // the party's own e-mail
    std::string kontaktName;
    std::string abteilung;
    std::string kontaktEmail;
    std::string mwstNummer;      // VAT number ("CHE-123.456.789 MWST")
    std::string mwstSchema;      // "VA" for a VAT number, "FC" for a tax number; empty: "VA"
};

// A VAT class of the document: category code and rate in percent.
struct ZugferdSteuer {
    std::string kategorie = "S";
    double satz = 0;
};

struct ZugferdPosition {
    std::string id;           // line number; empty: counted 1, 2, ...
    std::string artikelNr;
    std::string name;
    double menge = 1;
    std::string einheit = "C62";
    double nettoPreis = 0;    // per unit
    double nettoBetrag = 0;   // the line's net amount
    ZugferdSteuer steuer;
};

// A discount (allowance) or surcharge (charge) on the whole document, for one VAT class.
struct ZugferdZuAbschlag {
    bool zuschlag = false;
    double betrag = 0;
    double prozent = 0;       // 0: none given
    double basis = 0;         // the amount the percent applies to
    std::string grund;
    ZugferdSteuer steuer;
};

// The document's VAT per class as the totals cascade computed it.
struct ZugferdMwstZeile {
    ZugferdSteuer steuer;
    double steuerBetrag = 0;
    std::string befreiungsGrund;  // for "E", "AE", "K", "G", "O"
};

struct ZugferdRechnung {
    std::string guideline;     // empty: the EN 16931 core identifier
    std::string nummer;        // invoice number, else document number
    std::string typCode;       // UNTDID 1001, "380" invoice
    std::string datum;         // dd.mm.yyyy
    std::string faelligAm;     // dd.mm.yyyy; empty: the invoice date
    std::string lieferDatum;   // dd.mm.yyyy; empty: the invoice date
    std::string waehrung;      // ISO 4217 or the print dialog's sign ("€"); empty: "CHF"
    std::string kaeuferReferenz;
    std::string bestellNummer;
    ZugferdPartei verkaeufer;
    ZugferdPartei kaeufer;
    std::string zahlungsartCode = "1";  // UNTDID 4461
    std::string iban;          // QR-IBAN or IBAN, blanks allowed
    std::string kontoName;     // empty: the seller name
    std::string teilnehmerNr;  // ESR participant number
    std::string referenz;      // payment reference: the slip's reference as the QR payload wrote it
    std::string zahlungsbedingungen;
    std::vector<ZugferdPosition> positionen;
    std::vector<ZugferdZuAbschlag> zuAbschlaege;
    std::vector<ZugferdMwstZeile> mwst;
    double bereitsBezahlt = 0; // amounts already paid and deductions after VAT
    double zahlbetrag = 0;     // the final total of the document (after rounding to 0.05)
    bool zahlbetragGegeben = false;
    std::string platzhalter;   // a box text that stands for "no value" (the text of "T_1051")
};

enum class ZugferdKorrektur {
    Guideline,          // empty guideline: the EN 16931 core identifier
    TypCode,            // not a document type code of the profile: "380"
    Waehrung,           // not an ISO currency code: "CHF"
    Land,               // country missing or no ISO code: from the postal code or "CH"
    GlobalIdSchema,     // global identifier without a valid scheme: left out (or "0088" for a GLN)
    NullSatz,           // category "S" at rate 0: category "Z"
    SteuerBetrag,       // VAT of a class differs from basis x rate by more than a rounding: computed
    SteuerRundung,      // VAT of a class differs by a rounding difference: the document's amount kept
    MwstZeileFehlt,     // a VAT class of the lines has no VAT row: computed
    Rundung,            // the final total differs from the grand total: rounding amount written
    Datum,              // date missing or unreadable: 01.01.1900
    PflichtFehlt,       // a mandatory value is empty and cannot be made up (detail names it)
};

struct ZugferdHinweis {
    ZugferdKorrektur art;
    std::string detail;
    // Text key of what the user is told (the detail follows it); empty for a correction the
    // receiver accepts as it is written.
    std::string schluessel = {};
};

// The amounts as written, in centimes.
struct ZugferdSummen {
    long long positionen = 0;   // BT-106
    long long abschlaege = 0;   // BT-107
    long long zuschlaege = 0;   // BT-108
    long long steuerBasis = 0;  // BT-109
    long long steuer = 0;       // BT-110
    long long gesamt = 0;       // BT-112
    long long bezahlt = 0;      // BT-113
    long long rundung = 0;      // BT-114
    long long zahlbar = 0;      // BT-115
};

struct ZugferdErgebnis {
    std::string xml;
    std::filesystem::path pfad;  // the written file; empty when nothing was written
    std::filesystem::path ziel;  // the file it was to be
    std::string fehler;          // why it was not written (for the log); empty when it was
    ZugferdSummen summen;
    std::vector<ZugferdHinweis> hinweise;
    bool hat(ZugferdKorrektur art) const;
};

// The file name for an invoice number: "Factur_" + the number, trimmed, with every character a
// file name cannot hold made "_", + ".xml".
std::string ZugferdDateiname(const std::string& nummer);

// The XML text of the invoice, with the sums and the list of corrections.
ZugferdErgebnis ZugferdXmlText(const ZugferdRechnung& rechnung);

// Writes Factur_<number>.xml into the folder (a temporary file beside it, then renamed over any
// earlier one). The path stays empty when the folder is missing or the file cannot be written.
ZugferdErgebnis WriteZugferdInvoice(const ZugferdRechnung& rechnung, const std::filesystem::path& ordner);

// The PDF export parameters of a document print, in the order they are set: with the e-invoice
// switch on and a written file PDF/A-3 with the file attached, otherwise PDF/A-1.
std::vector<std::pair<std::string, std::string>> ZugferdPdfParameter(bool aktiv, const std::string& xmlPfad);
