#pragma once
// The bank values of a payment slip and the ESR coding line with its 27-digit reference.
// Qt-free: the caller reads the bank row (address master and bank table) and hands it over;
// the slip values live in one EzWerte object that the print run owns and hands to the
// QR-bill and the e-invoice writer, so they see what the last print built.
#include <optional>
#include <string>

// One row of the bank table, as far as the slip reads it.
struct BankZeile {
    std::string zeile1;  // BA_ZEILE1
    std::string zeile2;  // BA_ZEILE2
    std::string tnr;     // BA_TNR, participant number as entered
    std::string kid;     // BA_KID, customer ID at the bank
    std::string bankNr;  // BA_BANKNR, the IBAN of the QR-bill
    int typ = 0;         // BA_TYP, index of the slip type
};

// The slip values of one print job; they start empty and keep their value until the next read or build.
struct EzWerte {
    std::string aBankZeile1;
    std::string aBankZeile2;
    std::string aBankTNR;
    std::string aBankKID;
    int EzTyp = 0;  // BA_TYP + 1: 1 "EZ orange", 2 "EZ rot", 3 "QR weiss", 4 "QR orange", 5 "QR rot"
    std::string aBankNr;
    std::string aESR1a;  // first part of the coding line (amount with check digit, or "042"/"319")
    std::string aESR2a;  // the reference with its check digit
    std::string aESR2b;  // the reference grouped for reading
    std::string aESR3a;  // participant-number block
    std::string aESR3;   // the whole coding line
};

class BANKTabelle {
public:
    // Takes the bank's row into the slip values. bankText is the bank chosen in the print
    // dialog, noBankText the text of the dialog's no-bank entry ("T_2020"): then every bank value
    // is emptied. Without a row the lines read "no AdrZ1"/"no AdrZ2" and the other four values are
    // empty (slip type 0: no slip), never those of the bank read before.
    static void BankDaten_lesen(EzWerte& werte, const std::string& bankText, const std::string& noBankText,
                                const std::optional<BankZeile>& zeile);

    // Builds reference, grouped reference and coding line into werte and returns the reference.
    // currency 1 = CHF, any other = EUR. An empty addressNumber takes debtorNumber (the debtor's
    // number of the open document). Writes the four "EZ15" log entries.
    static std::string EsrCodierzeile(EzWerte& werte, int currency, bool withoutAmount, long long francs,
                                      int cents, double invoiceNumber, const std::string& participantNumber,
                                      const std::string& customerId, const std::string& addressNumber,
                                      const std::string& debtorNumber);

    // The digits with their modulo-10 recursive check digit appended; any other text unchanged.
    static std::string EsrModulo10(const std::string& digits);

    // The parts of the line, for callers that need one of them alone.
    static std::string ErsterTeil(int currency, bool withoutAmount, long long francs, int cents);
    static std::string KundenIdBlock(const std::string& customerId);
    static std::string TeilnehmerBlock(const std::string& participantNumber);
    static std::string Gruppiert(const std::string& reference);
};
