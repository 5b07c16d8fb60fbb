/*
 * Checks the coding line of a payment slip against fixed tables, from the check digit and the
 * single blocks up to the whole line, and then the bank data copied into the slip values. The same
 * check digit closes both the amount part and the reference, so a change to it shows in the line
 * tests too. Results go into an EzWerte that the caller owns; where a test reuses one, a later
 * call has to replace what an earlier one left.
 */
#include "printing/BANKTabelle.h"

#include <gtest/gtest.h>

namespace {

struct Modulo10Case {
    const char* digits;
    const char* expected;
};

TEST(EsrModulo10, AppendsTheRecursiveCheckDigit) {
    const Modulo10Case cases[] = {
        {"12000000000023447894321689", "120000000000234478943216899"},
        {"010000394975", "0100003949753"},
        {"010000125040", "0100001250406"},
        {"12345600000000420002024017", "123456000000004200020240174"},
        {"010000000000", "0100000000005"},
        {"", "0"},
        {"01-0000000500", "01-0000000500"},  // not all digits: unchanged
        {"12 34", "12 34"},
    };
    for (const auto& c : cases) EXPECT_EQ(BANKTabelle::EsrModulo10(c.digits), c.expected) << c.digits;
}

struct LineCase {
    const char* name;
    int currency;
    bool withoutAmount;
    long long francs;
    int cents;
    double invoiceNumber;
    const char* participant;
    const char* customerId;
    const char* addressNumber;
    const char* debtorNumber;
    const char* reference;
    const char* grouped;
    const char* line;
};

TEST(EsrCodierzeile, BuildsReferenceGroupsAndLine) {
    // The reference is the customer block, the address number at six digits, the invoice number at
    // ten and a check digit: 1234560000, 000042, 0002024017 and 4. With an amount the line opens
    // with 01, then 1250.40 as 0000125040 and its check digit 6. Without one, two digits and a
    // check digit remain: 04 and 2 for currency 1, 31 and 9 for currency 2, although the euro case
    // passes 1250 and 40.
    const LineCase cases[] = {
        {"worked example", 1, false, 1250, 40, 2024017, "01-12345-6", "123456", "42", "",
         "123456000000004200020240174", "12 34560 00000 00420 00202 40174",
         "0100001250406>123456000000004200020240174+ 010123456>"},
        {"euro without amount", 2, true, 1250, 40, 2024017, "01-12345-6", "123456", "42", "",
         "123456000000004200020240174", "12 34560 00000 00420 00202 40174",
         "319>123456000000004200020240174+ 010123456>"},
        {"chf without amount", 1, true, 0, 0, 2024017, "01-12345-6", "123456", "42", "",
         "123456000000004200020240174", "12 34560 00000 00420 00202 40174",
         "042>123456000000004200020240174+ 010123456>"},
        {"empty address number takes the debtor's", 1, false, 1250, 40, 2024017, "01-12345-6", "123456", "", "42",
         "123456000000004200020240174", "12 34560 00000 00420 00202 40174",
         "0100001250406>123456000000004200020240174+ 010123456>"},
        {"zero amount", 1, false, 0, 0, 2024017, "01-12345-6", "123456", "42", "",
         "123456000000004200020240174", "12 34560 00000 00420 00202 40174",
         "0100000000005>123456000000004200020240174+ 010123456>"},
    };
    for (const auto& c : cases) {
        EzWerte w;
        const std::string ref = BANKTabelle::EsrCodierzeile(w, c.currency, c.withoutAmount, c.francs, c.cents,
                                                            c.invoiceNumber, c.participant, c.customerId,
                                                            c.addressNumber, c.debtorNumber);
        EXPECT_EQ(ref, c.reference) << c.name;
        EXPECT_EQ(w.aESR2a, c.reference) << c.name;
        EXPECT_EQ(w.aESR2b, c.grouped) << c.name;
        EXPECT_EQ(w.aESR3, c.line) << c.name;
    }
    EzWerte w;
    BANKTabelle::EsrCodierzeile(w, 1, false, 1250, 40, 2024017, "01-12345-6", "123456", "42", "");
    // 13 characters of amount part, 27 of reference and 9 of participant, plus two >, a + and a
    // blank, make 53. Without an amount the first part has 3 characters, hence 43 below.
    EXPECT_EQ(w.aESR3.size(), 53u);
    BANKTabelle::EsrCodierzeile(w, 2, true, 1250, 40, 2024017, "01-12345-6", "123456", "42", "");
    EXPECT_EQ(w.aESR3.size(), 43u);
}

TEST(EsrCodierzeile, PartsOutsideTheirWidth) {
    EXPECT_EQ(BANKTabelle::ErsterTeil(1, false, -5, 0), "01-0000000500");  // minus sign, no check digit
    EzWerte w;
    // Seven characters of address number count as none.
    BANKTabelle::EsrCodierzeile(w, 1, false, 1, 0, 17, "01-12345-6", "123456", "1234567", "");
    // The address number follows the ten digits of the customer block. It has room for six, and a
    // longer one is replaced by zeros, not cut.
    EXPECT_EQ(w.aESR2a.substr(10, 6), "000000");
    // A ten-digit customer ID gives no block: 17 digits.
    BANKTabelle::EsrCodierzeile(w, 1, false, 1, 0, 17, "01-12345-6", "1234567890", "42", "");
    EXPECT_EQ(w.aESR2a, BANKTabelle::EsrModulo10("0000420000000017"));
    // Grouping still takes two digits and then fives, 2 + 5 + 5 + 5; the two groups with nothing
    // left add only their separating blanks.
    EXPECT_EQ(w.aESR2b, "00 00420 00000 00173  ");  // the blanks stay
    // An invoice number above ten digits makes the reference longer.
    BANKTabelle::EsrCodierzeile(w, 1, false, 1, 0, 12345678901.0, "01-12345-6", "123456", "42", "");
    EXPECT_EQ(w.aESR2a.size(), 28u);
}

struct BlockCase {
    const char* input;
    const char* expected;
};

TEST(EsrCodierzeile, CustomerIdAndParticipantBlocks) {
    // A short ID is first filled to six digits on the left, then to ten on the right: 54321
    // becomes 054321 and then 0543210000. In 12-346 a zero takes the hyphen's place, 120346. Nine
    // digits still give a block, ten give an empty text.
    const BlockCase customer[] = {
        {"123456", "1234560000"}, {"54321", "0543210000"}, {"987654321", "9876543210"},
        {"12-346", "1203460000"}, {"12345678", "1234567800"}, {"1234567", "1234567000"},
        {"", "0000000000"},       {"1234567890", ""},
    };
    for (const auto& c : customer) EXPECT_EQ(BANKTabelle::KundenIdBlock(c.input), c.expected) << c.input;
    // The middle part is filled to six digits, 12345 to 012345, and the hyphens go. Empty input
    // gives seven zeros, not nine.
    const BlockCase participant[] = {
        {"01-12345-6", "010123456"}, {"01-000162-8", "010001628"}, {"", "0000000"}, {"010123456", "010123456"},
    };
    for (const auto& c : participant) EXPECT_EQ(BANKTabelle::TeilnehmerBlock(c.input), c.expected) << c.input;
}

TEST(BankDatenLesen, RowNoRowAndNoBank) {
    EzWerte w;
    const BankZeile row{"Musterbank AG", "8001 Zürich", "01-12345-6", "123456", "CH44 3199 9123 0008 8901 2", 4};
    BANKTabelle::BankDaten_lesen(w, "Musterbank", "keine Bank", row);
    EXPECT_EQ(w.aBankZeile1, "Musterbank AG");
    EXPECT_EQ(w.aBankZeile2, "8001 Zürich");
    EXPECT_EQ(w.aBankTNR, "01-12345-6");
    EXPECT_EQ(w.aBankKID, "123456");
    EXPECT_EQ(w.aBankNr, "CH44 3199 9123 0008 8901 2");
    // The row's last value 4 comes back as 5; 0 stands for no slip type below.
    EXPECT_EQ(w.EzTyp, 5);

    // No bank row: the lines say so, and nothing of the bank read before stays (no slip type, no
    // account): the slip must not pay another bank's account.
    BANKTabelle::BankDaten_lesen(w, "Unbekannt", "keine Bank", std::nullopt);
    EXPECT_EQ(w.aBankZeile1, "no AdrZ1");
    EXPECT_EQ(w.aBankZeile2, "no AdrZ2");
    EXPECT_EQ(w.aBankTNR, "");
    EXPECT_EQ(w.aBankKID, "");
    EXPECT_EQ(w.aBankNr, "");
    EXPECT_EQ(w.EzTyp, 0);

    // The no-bank entry: everything empty, nothing read even when a row is given.
    BANKTabelle::BankDaten_lesen(w, "Musterbank", "keine Bank", row);
    BANKTabelle::BankDaten_lesen(w, "keine Bank", "keine Bank", BankZeile{"x", "y", "z", "k", "n", 0});
    EXPECT_EQ(w.aBankZeile1, "");
    EXPECT_EQ(w.aBankZeile2, "");
    EXPECT_EQ(w.aBankTNR, "");
    EXPECT_EQ(w.aBankNr, "");
    EXPECT_EQ(w.EzTyp, 0);
}

}  // namespace
