/*
 * Checks the text helpers behind a payment slip: splitting a typed total into francs and centimes,
 * grouping amounts for print, deriving the safe and reference forms of an invoice number, and
 * building the creditor block. The tests walk tables whose rows hold input and expected text, and
 * the message after an expectation in a loop names the row that failed. The two number helpers run
 * in sequence, the reference form being built from the safe form.
 */
#include "printing/EzDaten.h"

#include <gtest/gtest.h>

#include "RegionalScope.h"

namespace {

struct AmountCase {
    const char* decimal;
    const char* thousands;
    const char* text;
    const char* francs;
    const char* centimes;
    const char* pointed;
};

TEST(EzBetrag, SplitsTheFinalTotal) {
    const AmountCase cases[] = {
        {".", "'", "1'213.10", "1213", "10", "1213.10"},
        {".", "'", "1213.1", "1213", "10", "1213.10"},
        {".", "'", "0.05", "0", "05", "0.05"},
        {".", "'", "0.005", "0", "01", "0.01"},  // halves away from zero
        {".", "'", "", "0", "00", "0.00"},
        {".", "'", "abc", "0", "00", "0.00"},
        {",", ".", "1.213,10", "1213", "10", "1213.10"},  // a point whatever the locale
        {".", " ", "1 213.10", "1213", "10", "1213.10"},
    };
    for (const auto& c : cases) {
        // Has to stay alive until the parse below is done: "1.213,10" gives 1213.10 only while the
        // comma is the decimal sign and the point the thousands sign.
        RegionalScope regional(c.decimal, c.thousands);
        const EzBetrag b = EzBetragTeilen(std::string(c.text));
        EXPECT_EQ(b.frankenText, c.francs) << c.text;
        EXPECT_EQ(b.centimesText, c.centimes) << c.text;
        EXPECT_EQ(EzBetragPunkt(b.rappen), c.pointed) << c.text;
    }
}

struct NumberCase {
    const char* invoiceNumber;
    const char* documentNumber;
    const char* safe;
    const char* text;
    double number;
};

TEST(EzReferenzRechnungsnummer, SeparatorsCountAsZeroLettersDropOut) {
    const NumberCase cases[] = {
        {"RE-2024/017", "", "RE_2024_017", "RE020240017", 20240017},
        {"  4711 ", "", "4711", "4711", 4711},
        {"", "D-15", "D_15", "D015", 15},                               // document number when empty
        {"2024-000123456", "", "2024_000123456", "20240000123456", 123456},  // last ten digits
        {"A1B2", "", "A1B2", "A1B2", 12},
    };
    for (const auto& c : cases) {
        const std::string safe = EzRechnungsnummer(c.invoiceNumber, c.documentNumber);
        EXPECT_EQ(safe, c.safe) << c.invoiceNumber;
        // Works on the safe form, not on the typed number: "RE-2024/017" is first "RE_2024_017",
        // each underscore then becomes 0, and without the letters 020240017 is left, which is
        // 20240017.
        const EzReferenzNummer r = EzReferenzRechnungsnummer(safe);
        EXPECT_EQ(r.text, c.text) << c.invoiceNumber;
        EXPECT_DOUBLE_EQ(r.nummer, c.number) << c.invoiceNumber;
    }
}

TEST(EzBetrag, GroupedForPrinting) {
    const std::pair<long long, const char*> cases[] = {
        {121310, "1 213.10"}, {5, "0.05"}, {0, "0.00"}, {99999, "999.99"}, {123456789, "1 234 567.89"},
        {-121310, "-1 213.10"}};
    for (const auto& [rappen, text] : cases) EXPECT_EQ(EzBetragGruppiert(rappen), text) << rappen;
}

struct BlockCase {
    const char* name;
    int lines;
    // In order: print the invoice number line, put it under the address instead of above, print
    // the heading.
    EzBlockSchalter schalter;
    const char* expected;
};

TEST(EzKreditorBlock, InvoiceNumberLineAndHeading) {
    const std::vector<std::string> five = {"Herr", "Hans Muster", "Muster Maler AG", "Bahnhofstrasse 12", "8001 Zürich"};
    const BlockCase cases[] = {
        {"no switches", 4, {}, "Hans Muster\rMuster Maler AG\rBahnhofstrasse 12\r8001 Zürich"},
        {"line above", 4, {true, false, false},
         "Rechnung:    RE_17\rHans Muster\rMuster Maler AG\rBahnhofstrasse 12\r8001 Zürich"},
        {"line under", 4, {true, true, false},
         "Hans Muster\rMuster Maler AG\rBahnhofstrasse 12\r8001 Zürich\rRechnung:    RE_17"},
        {"five lines: no invoice-number line", 5, {true, true, false},
         "Herr\rHans Muster\rMuster Maler AG\rBahnhofstrasse 12\r8001 Zürich"},
        {"heading", 4, {false, false, true},
         "Zugunsten von:\rHans Muster\rMuster Maler AG\rBahnhofstrasse 12\r8001 Zürich"},
    };
    for (const auto& c : cases) {
        // Counts from the end, so four lines drop "Herr" and begin with "Hans Muster". A count
        // above five would step before the start of the vector.
        const std::vector<std::string> lines(five.end() - c.lines, five.end());
        EXPECT_EQ(EzKreditorBlock(lines, "RE_17", c.schalter, "Rechnung", "Zugunsten von"), c.expected) << c.name;
    }
    EXPECT_EQ(EzRechnungsnummerZeile("Rechnung Nr.", " RE-17 ", "D-3"), "Rechnung Nr.: RE-17");
    EXPECT_EQ(EzRechnungsnummerZeile("Rechnung Nr.", "", "D-3"), "Rechnung Nr.: D-3");
}

}  // namespace
