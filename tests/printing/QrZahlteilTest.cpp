/*
 * Checks the text behind the QR code of a Swiss payment slip, from the payment data to a symbol
 * read back by a scanner program. Most tests take the payable record of invoice(), change one
 * thing, let QRCodeText build the payload and look at a single element through elements(). Others
 * look at the result's flags, at the notes QrHinweise derives from them, and at the IBAN and
 * reference helpers on their own. The last test needs zbarimg and is skipped without it.
 */
#include "printing/QrZahlteil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>
#include <zint.h>

#include "RegionalScope.h"
#include "TestEnv.h"

namespace {

// The payable base case, returned by value so that a change in one test never reaches another. The
// account is a QR-IBAN (31999 after the check digits) and the reference has 27 digits with a valid
// last one; both are needed for the type QRR.
QrZahlteilDaten invoice() {
    QrZahlteilDaten d;
    d.iban = "CH44 3199 9123 0008 8901 2";
    d.kreditor = {"", "Muster Maler AG", "Bahnhofstrasse 12", "", "8001", "Zürich"};
    d.debitor = {"Anna", "Müller", "Seeweg 3", "", "DE-79539", "Lörrach"};
    d.betrag = 1213.1;
    d.waehrung = "CHF";
    d.referenz = "12 34560 00000 00420 00202 40174";
    return d;
}

std::vector<std::string> elements(const std::string& payload) {
    // Starts with one empty element, so n line feeds give n + 1 elements and empty ones keep their
    // place: 30 feeds make 31.
    std::vector<std::string> out(1);
    for (char c : payload) {
        if (c == '\n') out.emplace_back();
        else out.back() += c;
    }
    return out;
}

TEST(QRCodeText, WholePayloadToTheByte) {
    const QrCodeErgebnis r = QRCodeText(invoice());
    // Elements 5 to 11 are the creditor, 12 to 18 stay empty, 19 and 20 are amount and currency,
    // 21 to 27 the debtor, 28 and 29 the reference type and reference. The country comes from the
    // postal code's prefix.
    EXPECT_EQ(r.payload,
              "SPC\n0200\n1\nCH4431999123000889012\n"
              "S\nMuster Maler AG\nBahnhofstrasse 12\n\n8001\nZuerich\nCH\n"
              "\n\n\n\n\n\n\n"
              "1213.10\nCHF\n"
              "S\nAnna Mueller\nSeeweg 3\n\n79539\nLoerrach\nDE\n"
              "QRR\n123456000000004200020240174\n\nEPD");
    EXPECT_EQ(r.referenzTyp, "QRR");
    EXPECT_EQ(r.referenz, "123456000000004200020240174");
    EXPECT_FALSE(r.qrrOhneQrIban);
    EXPECT_FALSE(r.referenzUngueltig);
}

struct ElementCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*change)(QrZahlteilDaten&);
    int element;  // 1-based, as the standard counts
    const char* expected;
};

TEST(QRCodeText, Elements) {
    // Some results depend on the order of steps. 68 A, two blanks and five B are cut to 70
    // characters, then lose the blanks: 68 A. 66 A and "Müller" become 73 characters with
    // "Mueller" before the cut, leaving "Muel". The 17 digits of the short reference get ten zeros
    // in front. CR and LF each turn into a blank, so the element count holds.
    const ElementCase cases[] = {
        {"creditor name of 75 characters cut to 70, trailing blanks go",
         [](QrZahlteilDaten& d) { d.kreditor.name = std::string(68, 'A') + "  BBBBB"; }, 6,
         "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
        {"first name, a blank and name", [](QrZahlteilDaten& d) { d.kreditor.vorname = "Hans"; }, 6,
         "Hans Muster Maler AG"},
        {"DE-79539 country", [](QrZahlteilDaten& d) { d.kreditor.plz = "DE-79539"; }, 11, "DE"},
        {"DE-79539 postal code", [](QrZahlteilDaten& d) { d.kreditor.plz = "DE-79539"; }, 9, "79539"},
        {"D-79539 is Germany", [](QrZahlteilDaten& d) { d.debitor.plz = "D-79539"; }, 27, "DE"},
        {"plain postal code is Swiss", [](QrZahlteilDaten& d) { d.debitor.plz = " 3000 "; }, 27, "CH"},
        {"building number given apart", [](QrZahlteilDaten& d) { d.kreditor.hausnummer = "12a"; }, 8, "12a"},
        {"ESR plus: no amount", [](QrZahlteilDaten& d) { d.ohneBetrag = true; }, 19, ""},
        {"ESR plus keeps the currency", [](QrZahlteilDaten& d) { d.ohneBetrag = true; d.waehrung = "€"; }, 20,
         "EUR"},
        {"amount 0", [](QrZahlteilDaten& d) { d.betrag = 0; }, 19, "0.00"},
        {"euro sign", [](QrZahlteilDaten& d) { d.waehrung = " € "; }, 20, "EUR"},
        {"the text EUR is euro", [](QrZahlteilDaten& d) { d.waehrung = "EUR"; }, 20, "EUR"},
        {"in any case", [](QrZahlteilDaten& d) { d.waehrung = " eur"; }, 20, "EUR"},
        {"francs", [](QrZahlteilDaten& d) { d.waehrung = "SFr"; }, 20, "CHF"},
        {"bank without IBAN", [](QrZahlteilDaten& d) { d.iban = ""; }, 4, ""},
        {"line break inside a value", [](QrZahlteilDaten& d) { d.debitor.strasse = "Seeweg 3\r\nHinterhaus"; }, 23,
         "Seeweg 3  Hinterhaus"},
        {"settings", [](QrZahlteilDaten& d) { d.einstellungen.version = "0200x"; }, 2, "0200"},
        {"QR-IBAN takes QRR whatever the setting", [](QrZahlteilDaten& d) { d.einstellungen.refType = "NON"; }, 28,
         "QRR"},
        {"a shorter QR reference is padded", [](QrZahlteilDaten& d) { d.referenz = "00 00420 00000 00173"; }, 29,
         "000000000000004200000000173"},
        {"umlauts spelt out within the maximum",
         [](QrZahlteilDaten& d) { d.kreditor.name = std::string(66, 'A') + "Müller"; }, 6,
         "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAMuel"},
        {"payer without name: empty debtor", [](QrZahlteilDaten& d) { d.debitor = {}; }, 21, ""},
    };
    for (const auto& c : cases) {
        QrZahlteilDaten d = invoice();
        c.change(d);
        const std::vector<std::string> e = elements(QRCodeText(d).payload);
        // Has to hold before the index below; a line feed slipping through from a value would also
        // shift the elements behind it.
        ASSERT_EQ(e.size(), 31u) << c.name;
        EXPECT_EQ(e[c.element - 1], c.expected) << c.name;
    }
}

TEST(QRCodeText, AmountWithAPointUnderEveryLocale) {
    // The amount must not follow the regional settings: a decimal comma or a grouping sign would
    // change the element.
    RegionalScope regional(",", ".");
    EXPECT_EQ(elements(QRCodeText(invoice()).payload)[18], "1213.10");
}

TEST(QRCodeText, ReferenceTypeFollowsTheAccount) {
    QrZahlteilDaten d = invoice();
    // The digits 00762 lie outside the QR range. With the default setting the QR reference is
    // dropped and the flag reports it.
    d.iban = "CH93 0076 2011 6238 5295 7";  // an ordinary IBAN
    QrCodeErgebnis r = QRCodeText(d);
    EXPECT_EQ(r.referenzTyp, "NON");
    EXPECT_TRUE(r.qrrOhneQrIban);
    EXPECT_EQ(elements(r.payload)[28], "");

    d.einstellungen.refType = "SCOR";
    r = QRCodeText(d);
    EXPECT_EQ(r.referenzTyp, "SCOR");
    EXPECT_FALSE(r.qrrOhneQrIban);
    const std::string rf = elements(r.payload)[28];
    EXPECT_TRUE(IstRfReferenz(rf)) << rf;
    // The first four characters are "RF" and two check digits. The rest is the 27-digit reference
    // without its first ten digits and its last one.
    EXPECT_EQ(rf.substr(4), "0000420002024017");  // address and invoice number

    d.rfBasis = "RF18 5390 0754 7034";  // a ready RF reference is taken as it is
    EXPECT_EQ(elements(QRCodeText(d).payload)[28], "RF18539007547034");

    // Here NON is chosen, not fallen back to, so the flag stays off; the RF reference still set in
    // d is not used.
    d.einstellungen.refType = "NON";
    r = QRCodeText(d);
    EXPECT_EQ(r.referenzTyp, "NON");
    EXPECT_FALSE(r.qrrOhneQrIban);

    // A QR-IBAN with a reference that is no QR reference cannot be paid: flagged.
    d = invoice();
    // Differs from the base case in the check digit alone, 5 instead of 4.
    d.referenz = "12 34560 00000 00420 00202 40175";
    r = QRCodeText(d);
    EXPECT_TRUE(r.referenzUngueltig);
    EXPECT_EQ(r.referenzTyp, "NON");
}

TEST(QRCodeText, AmountOutsideTheSlipIsLeftEmpty) {
    // One amount below zero and one with ten digits before the point. An amount of 0 is different:
    // it is written as "0.00".
    for (double amount : {-5.0, 1234567890.0}) {
        QrZahlteilDaten d = invoice();
        d.betrag = amount;
        const QrCodeErgebnis r = QRCodeText(d);
        EXPECT_TRUE(r.betragUngueltig) << amount;
        EXPECT_EQ(elements(r.payload)[18], "") << amount;
    }
}

// What makes the slip unpayable is what the print tells: each key once, in this order.
TEST(QRCodeText, AnUnpayableSlipNamesItsNotes) {
    QrZahlteilDaten d = invoice();
    EXPECT_TRUE(QrHinweise(QRCodeText(d)).empty());
    // Two faults at once, to pin the order: the reference note comes before the amount note.
    d.referenz = "";
    d.betrag = -20;
    const std::vector<const char*> keys = QrHinweise(QRCodeText(d));
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_STREQ(keys[0], kTextReferenzUngueltig);
    EXPECT_STREQ(keys[1], kTextBetragUngueltig);
    // An ordinary IBAN without reference is payable ("NON"); its note is the QRR one.
    d = invoice();
    d.iban = "CH93 0076 2011 6238 5295 7";
    EXPECT_TRUE(QrHinweise(QRCodeText(d)).empty());
}

TEST(QRCodeText, ThirtyLineFeedsAndEpdLast) {
    // Even a record with nothing filled in keeps all its elements, and no line feed follows EPD.
    const std::string p = QRCodeText(QrZahlteilDaten{}).payload;
    EXPECT_EQ(std::count(p.begin(), p.end(), '\n'), 30);
    EXPECT_EQ(p.substr(p.size() - 4), "\nEPD");
}

TEST(QrHelpers, IbanKindsAndCreditorReferences) {
    EXPECT_TRUE(IstQrIban("CH44 3199 9123 0008 8901 2"));
    // 30000 is the lowest number of the range; lower case and the lack of blanks do not matter.
    // The check digits play no part, as 44 stands before two different accounts here.
    EXPECT_TRUE(IstQrIban("ch4430000123000889012"));
    EXPECT_FALSE(IstQrIban("CH93 0076 2011 6238 5295 7"));
    EXPECT_FALSE(IstQrIban("CH44 3200 0123 0008 8901 2"));  // 32000 lies outside
    EXPECT_FALSE(IstQrIban("DE44 3199 9123 0008 8901 2"));
    EXPECT_FALSE(IstQrIban(""));
    // The check digits are 98 minus the remainder by 97 of the reference followed by 271500 (R =
    // 27, F = 15, then 00): the remainder is 80, so 18.
    EXPECT_EQ(RfReferenz("539007547034"), "RF18539007547034");
    // Nothing is left once signs other than letters and digits are gone, so no reference is made.
    EXPECT_EQ(RfReferenz("-- "), "");
    EXPECT_TRUE(IstRfReferenz("RF18 5390 0754 7034"));
    EXPECT_FALSE(IstRfReferenz("RF19539007547034"));
    EXPECT_EQ(RfReferenz("A").size(), 5u);
    EXPECT_TRUE(IstRfReferenz(RfReferenz("RE2024X017")));
}

// Runs a command and returns what it wrote to standard output, byte for byte.
std::string runOutput(const std::string& command) {
    std::string out;
    // If no pipe opens, the result is empty text.
    if (FILE* p = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n = 0;
        while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
        pclose(p);
    }
    return out;
}

TEST(QRCodeText, EncodedSymbolDecodesToThePayload) {
    if (std::system("command -v zbarimg >/dev/null 2>&1") != 0) GTEST_SKIP() << "zbarimg is not installed";
    QrZahlteilDaten d = invoice();
    // Unlike ü, the è is not spelt out and takes two bytes, so the symbol has to carry real UTF-8.
    d.debitor.ort = "Genève";  // stays UTF-8 in the symbol
    const std::string payload = QRCodeText(d).payload;
    const std::filesystem::path png = testenv::freshDir("qr") / "qr.png";

    zint_symbol* symbol = ZBarcode_Create();
    ASSERT_NE(symbol, nullptr);
    symbol->symbology = BARCODE_QRCODE;
    symbol->option_1 = 2;  // error correction M
    symbol->input_mode = UNICODE_MODE;
    symbol->eci = 26;      // UTF-8
    symbol->scale = 4;
    std::snprintf(symbol->outfile, sizeof symbol->outfile, "%s", png.c_str());
    const int rc = ZBarcode_Encode_and_Print(symbol, reinterpret_cast<const unsigned char*>(payload.data()),
                                             static_cast<int>(payload.size()), 0);
    // Freed before the ASSERT, which would leave the test at once; rc already holds the result.
    ZBarcode_Delete(symbol);
    // Codes below ZINT_ERROR are warnings, after which the image is still written.
    ASSERT_LT(rc, ZINT_ERROR) << rc;

    EXPECT_EQ(runOutput("zbarimg --nodbus -q --raw -Sbinary '" + png.string() + "'"), payload);
}

}  // namespace
