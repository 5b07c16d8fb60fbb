// Reading the bank credit files: record layout, camt levels, hostile XML and archives.
#include "TestEnv.h"
#include "accounting/BankFiles.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"
#include "platform/zip/Zip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace bankfile;
const ReferenceLayout kFactory{17, 10};

// A 100-character credit record: reference (27), amount in Rappen (10), date YYMMDD, charges (4).
std::string record(const std::string& code, const std::string& ref, const std::string& amount,
                   const std::string& date, const std::string& charges) {
    std::string l = code + std::string(12 - code.size(), '0') + ref + amount;
    l += std::string(71 - l.size(), ' ') + date;
    l += std::string(96 - l.size(), ' ') + charges;
    return l;
}

TEST(BankRecordFile, FieldsOfTheRecordsAndTheTotalRecordPassedOver) {
    const std::string ref = "0000000000000000123456789" "75";  // digits at reference 17..26
    const std::string text = record("002", ref, "0000012550", "240331", "0075") + "\r\n" +
                             record("002", std::string(27, '0'), "0000000100", "231201", "") + "\n" +
                             record("999", std::string(27, '9'), "9999999999", "240401", "9999") + "\n";
    const ReadResult r = ParseRecordText(text, kFactory);
    EXPECT_TRUE(r.refused.empty());
    const auto& p = r.payments;
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].digits, "1234567897");  // record positions 29..38; 39 is not part of it
    EXPECT_EQ(p[0].amount, 125.50);
    EXPECT_EQ(p[0].date, "31.03.2024");
    EXPECT_EQ(p[0].charges, 0.75);
    EXPECT_FALSE(p[0].camt);
    EXPECT_EQ(p[1].amount, 1.00);
    EXPECT_EQ(p[1].charges, 0.0);  // charges field missing
}

TEST(BankRecordFile, ShortAndLongLines) {
    // A line too short for its amount or date is refused, not read as 0.00.
    struct Case {
        std::string text;
        std::size_t payments, refused;
        std::string firstDigits;
    } cases[] = {
        {std::string(28, '0') + "12" + std::string(9, '0') + "1234567890" + std::string(22, ' ') + "240331", 1, 0,
         "1200000000"},                                            // charges missing
        {std::string(28, '0') + "12", 0, 1, ""},                   // no amount
        {"002", 0, 1, ""},                                         // starts past the end
        {"99 total only\n", 0, 0, ""},
        {"", 0, 0, ""},
        {"\r\n  \r\n", 0, 0, ""},                                  // blank lines hold no entry
    };
    // A field that reaches past the end of the line is cut there; one that starts past it is empty.
    EXPECT_EQ(Field(std::string(28, '0') + "12", 29, 10), "12");
    EXPECT_EQ(Field("002", 29, 10), "");
    for (const auto& c : cases) {
        const ReadResult r = ParseRecordText(c.text, kFactory);
        ASSERT_EQ(r.payments.size(), c.payments) << c.text;
        EXPECT_EQ(r.refused.size(), c.refused) << c.text;
        if (!r.payments.empty()) {
            EXPECT_EQ(r.payments[0].digits, c.firstDigits);
        }
    }
}

// A record runs to 100 or 128 characters, blanks at its end included; a line of more than 511, or
// one holding more than blanks after its 128th character, is no record: refused whole with its line
// and length, never read as its first record nor cut into records nobody paid. A record whose
// amount is all zeros pays no invoice.
TEST(BankRecordFile, LinesOfEveryLength) {
    const std::string ref = "0000000000000000123456789" "75";
    const std::string good = record("002", ref, "0000012550", "240331", "0075");
    ASSERT_EQ(good.size(), 100u);
    const std::string digits(50u * 1024 * 1024, '1');  // one line of 50 MB
    struct Case {
        const char* what;
        std::string line;
        std::size_t payments;
        Refusal::Field field;
        std::string shown;
    } cases[] = {
        {"100 characters", good, 1, {}, ""},
        {"100 with trailing blanks", record("002", ref, "0000012550", "240331", "    "), 1, {}, ""},
        {"128 with trailing blanks", good + std::string(28, ' '), 1, {}, ""},
        {"511 characters", good + std::string(411, ' '), 1, {}, ""},
        {"128 padded with blanks and tabs", good + std::string(28, '7') + std::string(200, ' ') + "\t ", 1, {}, ""},
        {"a 129th character", good + std::string(28, ' ') + "x", 0, Refusal::Field::Length, "129"},
        {"two records on one line", good + good, 0, Refusal::Field::Length, "200"},
        {"two records and blanks", good + good + std::string(150, ' '), 0, Refusal::Field::Length, "200"},
        {"two 128-character records", good + std::string(28, ' ') + good + std::string(28, ' '), 0,
         Refusal::Field::Length, "228"},
        {"512 characters", good + std::string(412, ' '), 0, Refusal::Field::Length, "512"},
        {"one 50 MB line of digits", digits, 0, Refusal::Field::Length, std::to_string(digits.size())},
        {"an amount of 0.00", record("002", ref, "0000000000", "240331", "0075"), 0, Refusal::Field::Amount,
         "0000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The line under test between two records: the records after it keep their line numbers.
        const ReadResult r = ParseRecordText(good + "\r\n" + c.line + "\r\n" + good + "\n", kFactory);
        ASSERT_TRUE(r.ok);
        ASSERT_EQ(r.payments.size(), c.payments + 2);
        for (const Payment& p : r.payments) {
            EXPECT_EQ(p.amount, 125.50);
            EXPECT_EQ(p.digits, "1234567897");
        }
        if (c.payments == 1) {
            EXPECT_TRUE(r.refused.empty());
            continue;
        }
        ASSERT_EQ(r.refused.size(), 1u);
        EXPECT_EQ(r.refused[0].field, c.field);
        EXPECT_EQ(r.refused[0].text, c.shown);
        EXPECT_EQ(r.refused[0].line, 2);
    }
}

// A line ends at LF, at CR LF (one line end) or at a CR alone: each record is read, and a refusal
// names the line as an editor counts it.
TEST(BankRecordFile, EveryLineEndEndsARecord) {
    const auto rec = [](const std::string& digits, const std::string& amount) {
        return record("002", std::string(16, '0') + digits + "7", amount, "240331", "0075");
    };
    const std::string a = rec("0000000815", "0000001000"), b = rec("0000000816", "0000002000"),
                      c = rec("0000004711", "0000012550"), bad = rec("0000000817", "00000000x0");
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> digits;
        int refusedLine;
    } cases[] = {
        {"CR alone", a + "\r" + b + "\r" + c + "\r", {"0000000815", "0000000816", "0000004711"}, 0},
        {"CR alone, no end after the last", a + "\r" + b + "\r" + c, {"0000000815", "0000000816", "0000004711"}, 0},
        {"CR LF", a + "\r\n" + b + "\r\n" + c + "\r\n", {"0000000815", "0000000816", "0000004711"}, 0},
        {"LF", a + "\n" + b + "\n" + c, {"0000000815", "0000000816", "0000004711"}, 0},
        {"mixed, the refused line counted", a + "\r" + b + "\r\n" + bad + "\n" + c + "\r",
         {"0000000815", "0000000816", "0000004711"}, 3},
        {"CR CR is an empty line between", a + "\r\r" + bad + "\r", {"0000000815"}, 3},
        {"LF CR is an empty line between", a + "\n\r" + bad, {"0000000815"}, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const ReadResult r = ParseRecordText(k.text, kFactory);
        ASSERT_TRUE(r.ok);
        std::vector<std::string> digits;
        for (const Payment& p : r.payments) digits.push_back(p.digits);
        EXPECT_EQ(digits, k.digits);
        if (k.refusedLine == 0) {
            EXPECT_TRUE(r.refused.empty());
        } else {
            ASSERT_EQ(r.refused.size(), 1u);
            EXPECT_EQ(r.refused[0].line, k.refusedLine);
            EXPECT_EQ(r.refused[0].field, Refusal::Field::Amount);
        }
    }
}

// Entries whose amount or date cannot be right are refused by line and reference with the field as
// the file has it; the good ones beside them are read.
TEST(BankRecordFile, EntriesWithoutAPlainAmountOrARealDateAreRefused) {
    const std::string ref = "0000000000000000123456789" "75";
    struct Case {
        const char* what;
        std::string amount, date, charges;
        Refusal::Field field;
        std::string shown;
    } cases[] = {
        {"letters in the amount", "00000A2550", "240331", "0075", Refusal::Field::Amount, "00000A2550"},
        {"a negative amount", "-000012550", "240331", "0075", Refusal::Field::Amount, "-000012550"},
        {"blanks for the amount", "          ", "240331", "0075", Refusal::Field::Amount, "          "},
        {"a thirteenth month", "0000012550", "241331", "0075", Refusal::Field::Date, "241331"},
        {"the 30th of February", "0000012550", "240230", "0075", Refusal::Field::Date, "240230"},
        {"letters in the date", "0000012550", "24O331", "0075", Refusal::Field::Date, "24O331"},
        {"a negative charge", "0000012550", "240331", "-075", Refusal::Field::Charges, "-075"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = record("002", std::string(27, '0'), "0000000100", "240229", "0000") + "\r\n" +
                                 record("002", ref, c.amount, c.date, c.charges) + "\r\n";
        const ReadResult r = ParseRecordText(text, kFactory);
        EXPECT_TRUE(r.ok);
        ASSERT_EQ(r.payments.size(), 1u);
        EXPECT_EQ(r.payments[0].date, "29.02.2024");  // a leap day is a real date
        ASSERT_EQ(r.refused.size(), 1u);
        EXPECT_EQ(r.refused[0].field, c.field);
        EXPECT_EQ(r.refused[0].text, c.shown);
        EXPECT_EQ(r.refused[0].reference, ref);
        EXPECT_EQ(r.refused[0].line, 2);
    }
}

TEST(BankRecordFile, MissingFileIsAnError) {
    const auto r = ReadRecordFile((testenv::freshDir("v11") / "none.v11").string(), kFactory);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.payments.empty());
}

std::string camt(const std::string& entries) {
    return "<?xml version=\"1.0\"?><Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.054.001.04\">"
           "<BkToCstmrDbtCdtNtfctn><Ntfctn>" + entries + "</Ntfctn></BkToCstmrDbtCdtNtfctn></Document>";
}
const std::string kRef1 = "000000000000000012345678901";
const std::string kRef2 = "000000000000000055555555501";

TEST(BankCamtFile, LevelsAmountsDatesAndReferences) {
    const std::string xml = camt(
        "<Ntry><Amt Ccy=\"CHF\">999.00</Amt><ValDt><Dt>2024-03-31</Dt></ValDt><NtryDtls><TxDtls>"
        "<AmtDtls><TxAmt><Amt Ccy=\"CHF\">  125.50 </Amt></TxAmt></AmtDtls>"
        "<Chrgs><Rcrd><Amt Ccy=\"CHF\">0.75</Amt></Rcrd></Chrgs>"
        "<RmtInf><Strd><CdtrRefInf><Ref>" + kRef1 + "</Ref></CdtrRefInf><CdtrRefInf><Ref>" + kRef2 +
        "</Ref></CdtrRefInf></Strd></RmtInf></TxDtls>"
        "<TxDtls><Amt>7.00</Amt><RmtInf><Ustrd>free text</Ustrd></RmtInf></TxDtls>"
        "<TxDtls><RmtInf><Strd><CdtrRefInf><Ref>RF18CH539007547034</Ref></CdtrRefInf></Strd></RmtInf></TxDtls>"
        "</NtryDtls></Ntry>");
    std::vector<std::string> logged;
    const auto r = ParseCamtText(xml, kFactory, [&](const std::string& n) { logged.push_back(n); });
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.payments.size(), 3u);
    EXPECT_EQ(r.payments[0].digits, "1234567890");
    EXPECT_EQ(r.payments[0].reference, kRef1);
    EXPECT_EQ(r.payments[0].amount, 125.50);  // neither the entry's amount nor the charges
    EXPECT_EQ(r.payments[0].date, "31.03.2024");
    EXPECT_EQ(r.payments[1].amount, 125.50);  // second Ref of the same transaction
    EXPECT_EQ(r.payments[2].amount, 7.00);    // no own amount: the last one read carries over
    EXPECT_TRUE(r.payments[2].camt);
    EXPECT_EQ(logged.front(), "Document");
}

// Entries alternate between dates: each payment carries its own entry's date; a comment with
// "!" in it is no declaration.
TEST(BankCamtFile, EachPaymentHasTheDateOfItsEntry) {
    std::string entries = "<!-- Achtung! Testdatei -->";
    for (const char* day : {"2024-03-31", "2024-04-02", "2024-03-31", "2024-04-02"})
        entries += std::string("<Ntry><ValDt><Dt>") + day + "</Dt></ValDt><NtryDtls><TxDtls><Amt>1.00</Amt><RmtInf><Ref>" +
                   kRef1 + "</Ref></RmtInf></TxDtls></NtryDtls></Ntry>";
    const auto r = ParseCamtText(camt(entries), kFactory);
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.payments.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(r.payments[i].date, i % 2 ? "02.04.2024" : "31.03.2024") << i;
}

// With the activity log on, every entry's date leaves its conversion's trace, also where the date
// was converted before; with it off, nothing is written.
TEST(BankCamtFile, TheActivityLogTracesEveryEntrysDate) {
    os::setProgramFolder(testenv::freshDir("camt-log"));
    JoxAppData().WriteString("Daten", "DatenPfad", true, os::toWindowsPath(testenv::freshDir("camt-log-data")));
    const std::filesystem::path log = os::toHostPath(JoxPfade().SystemTempPath() + "\\RududLog.txt");
    std::string entries;
    for (const char* day : {"2024-03-31", "2024-04-02", "2024-03-31"})
        entries += std::string("<Ntry><ValDt><Dt>") + day + "</Dt></ValDt><NtryDtls><TxDtls><Amt>1.00</Amt><RmtInf><Ref>" +
                   kRef1 + "</Ref></RmtInf></TxDtls></NtryDtls></Ntry>";
    for (const bool on : {false, true}) {
        std::filesystem::remove(log);
        JoxAppData().WriteBool("Allgemein", "SchreibeLog", true, on);
        ASSERT_TRUE(ParseCamtText(camt(entries), kFactory).ok);
        std::size_t traces = 0;
        const std::string text = std::filesystem::exists(log) ? testenv::readFile(log) : std::string();
        for (auto at = text.find("Datum heute"); at != std::string::npos; at = text.find("Datum heute", at + 1)) ++traces;
        EXPECT_EQ(traces, on ? 3u : 0u) << text;
        EXPECT_EQ(text.find("2024.03.31") != std::string::npos, on);  // the date as handed to the conversion
    }
    JoxAppData().EraseSection("Allgemein");
    os::setProgramFolder({});
}

TEST(BankCamtFile, ADateBeyondAnyNumberIsRefused) {
    const std::string xml = camt("<Ntry><ValDt><Dt>2024-01-99999999999999999999</Dt></ValDt><NtryDtls><TxDtls><Amt>10.05</Amt>"
                                 "<RmtInf><Ref>" + kRef1 + "</Ref></RmtInf></TxDtls></NtryDtls></Ntry>");
    const auto r = ParseCamtText(xml, kFactory);
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.payments.empty());
    ASSERT_EQ(r.refused.size(), 1u);
    EXPECT_EQ(r.refused[0].field, Refusal::Field::Date);
    EXPECT_EQ(r.refused[0].text, "2024-01-99999999999999999999");
    EXPECT_EQ(r.refused[0].reference, kRef1);
}

// An amount that is not a plain decimal within range, or a value date that is not a real date, is
// refused by its reference, also where a later transaction would take it over; a good entry after it
// is read.
TEST(BankCamtFile, EntriesWithoutAPlainAmountOrARealDateAreRefused) {
    struct Case {
        std::string amount, date;
        Refusal::Field field;
        std::string shown;
    } cases[] = {
        {"1e308", "2024-03-31", Refusal::Field::Amount, "1e308"},
        {std::string(400, '9'), "2024-03-31", Refusal::Field::Amount, std::string(400, '9')},
        {"NaN", "2024-03-31", Refusal::Field::Amount, "NaN"},
        {"inf", "2024-03-31", Refusal::Field::Amount, "inf"},
        {"-125.50", "2024-03-31", Refusal::Field::Amount, "-125.50"},
        {"125,50", "2024-03-31", Refusal::Field::Amount, "125,50"},
        {"1'250.50", "2024-03-31", Refusal::Field::Amount, "1'250.50"},
        {"0x1p4", "2024-03-31", Refusal::Field::Amount, "0x1p4"},
        {"125.505", "2024-03-31", Refusal::Field::Amount, "125.505"},
        {"1000000000000.00", "2024-03-31", Refusal::Field::Amount, "1000000000000.00"},
        {".", "2024-03-31", Refusal::Field::Amount, "."},
        {"0.00", "2024-03-31", Refusal::Field::Amount, "0.00"},  // a payment of nothing pays no invoice
        {"+000.000", "2024-03-31", Refusal::Field::Amount, "+000.000"},
        {"125.50", "2024-13-45", Refusal::Field::Date, "2024-13-45"},
        {"125.50", "2023-02-29", Refusal::Field::Date, "2023-02-29"},
        {"125.50", "31.03.2024", Refusal::Field::Date, "31.03.2024"},
        {"125.50", "0024-03-31", Refusal::Field::Date, "0024-03-31"},
        {"125.50", "2024-03-31X", Refusal::Field::Date, "2024-03-31X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount + " " + c.date);
        const std::string xml = camt(
            "<Ntry><ValDt><Dt>" + c.date + "</Dt></ValDt><NtryDtls><TxDtls><Amt>" + c.amount + "</Amt><RmtInf><Ref>" + kRef1 +
            "</Ref></RmtInf></TxDtls><TxDtls><RmtInf><Ref>" + kRef2 + "</Ref></RmtInf></TxDtls></NtryDtls></Ntry>"
            "<Ntry><ValDt><Dt>2024-02-29</Dt></ValDt><NtryDtls><TxDtls><Amt>7.5</Amt><RmtInf><Ref>" + kRef2 +
            "</Ref></RmtInf></TxDtls></NtryDtls></Ntry>");
        const auto r = ParseCamtText(xml, kFactory);
        ASSERT_TRUE(r.ok) << r.error;
        ASSERT_EQ(r.refused.size(), 2u);  // the second transaction takes the bad field over
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(r.refused[i].field, c.field);
            EXPECT_EQ(r.refused[i].text, c.shown);
            EXPECT_EQ(r.refused[i].line, 0);
        }
        EXPECT_EQ(r.refused[0].reference, kRef1);
        EXPECT_EQ(r.refused[1].reference, kRef2);
        ASSERT_EQ(r.payments.size(), 1u);
        EXPECT_EQ(r.payments[0].amount, 7.50);
        EXPECT_EQ(r.payments[0].date, "29.02.2024");
    }
}

// The forms a bank may write: a sign "+", trailing zeros of five decimals, a time or a time zone after
// the date, a comment inside the amount; a reference before any amount or date has neither.
TEST(BankCamtFile, PlainAmountsAndDatesInTheirForms) {
    struct Case {
        std::string amount, date;
        double read;
        std::string shown;
    } cases[] = {
        {"+125.50", "2024-03-31", 125.50, "31.03.2024"},
        {"125.50000", "2024-03-31+01:00", 125.50, "31.03.2024"},
        {"0125", "2024-03-31T10:15:00", 125.00, "31.03.2024"},
        {"12<!-- x -->5.5", "2024-03-31Z", 125.50, "31.03.2024"},
        {"999999999999.99", "1900-01-01", 999999999999.99, "01.01.1900"},
        {"0.01", "2024-12-31", 0.01, "31.12.2024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount + " " + c.date);
        const auto r = ParseCamtText(camt("<Ntry><ValDt><DtTm>" + c.date + "</DtTm></ValDt><NtryDtls><TxDtls><Amt>" + c.amount +
                                          "</Amt><RmtInf><Ref>" + kRef1 + "</Ref></RmtInf></TxDtls></NtryDtls></Ntry>"),
                                     kFactory);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_TRUE(r.refused.empty());
        ASSERT_EQ(r.payments.size(), 1u);
        EXPECT_EQ(r.payments[0].amount, c.read);
        EXPECT_EQ(r.payments[0].date, c.shown);
    }
    const auto none = ParseCamtText(camt("<Ntry><NtryDtls><TxDtls><RmtInf><Ref>" + kRef1 + "</Ref></RmtInf></TxDtls>"
                                         "</NtryDtls></Ntry>"), kFactory);
    ASSERT_EQ(none.refused.size(), 1u);
    EXPECT_EQ(none.refused[0].field, Refusal::Field::Amount);
    EXPECT_EQ(none.refused[0].text, "");
    EXPECT_TRUE(none.payments.empty());
}

TEST(BankCamtFile, PrefixedNamesGiveNothing) {
    const std::string xml =
        "<ns:Document xmlns:ns=\"urn:x\"><ns:Ntry><ns:NtryDtls><ns:TxDtls><ns:Amt>5.00</ns:Amt><ns:RmtInf>"
        "<ns:Ref>" + kRef1 + "</ns:Ref></ns:RmtInf></ns:TxDtls></ns:NtryDtls></ns:Ntry></ns:Document>";
    const auto r = ParseCamtText(xml, kFactory);
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.payments.empty());
}

TEST(BankCamtFile, HostileOrBrokenXmlIsRefusedWhole) {
    const auto dir = testenv::freshDir("camt");
    testenv::writeFile(dir / "secret.txt", "000000000000000099999999901");
    const std::string body = "<Ntry><NtryDtls><TxDtls><Amt>1.00</Amt><RmtInf><Ref>" + kRef1 + "</Ref></RmtInf>";
    const std::string cases[] = {
        "<!DOCTYPE d [<!ENTITY x SYSTEM \"file://" + (dir / "secret.txt").string() + "\">]>" + camt(body + "<Ref>&x;</Ref></RmtInf></TxDtls></NtryDtls></Ntry>"),
        "<!DOCTYPE d [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;\">]><d>&b;</d>",
        camt(body),  // not closed
        "not xml at all",
    };
    for (const auto& xml : cases) {
        const auto r = ParseCamtText(xml, kFactory);
        EXPECT_FALSE(r.ok) << xml;
        EXPECT_TRUE(r.payments.empty()) << xml;
        EXPECT_FALSE(r.error.empty());
    }
}

TEST(BankZipFile, ReadsTheTopFilesOnlyAndRefusesUnsafeArchives) {
    const auto dir = testenv::freshDir("zip");
    const std::string one = camt("<Ntry><ValDt><Dt>2024-01-05</Dt></ValDt><NtryDtls><TxDtls><Amt>10.05</Amt><RmtInf><Ref>" +
                                 kRef1 + "</Ref></RmtInf></TxDtls></NtryDtls></Ntry>");
    testenv::writeFile(dir / "a.xml", one);
    testenv::writeFile(dir / "b.txt", one);
    ASSERT_TRUE(ziparc::createArchive(dir / "ok.zip", {{dir / "a.xml", "a.xml"}, {dir / "b.txt", "b.txt"},
                                                        {dir / "a.xml", "sub/c.xml"}}));
    const std::string folder = os::toWindowsPath(dir / "RududXml");
    testenv::writeFile(dir / "RududXml" / "stale.xml", "<broken");
    auto r = ReadZipFile(os::toWindowsPath(dir / "ok.zip"), folder, kFactory);
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.payments.size(), 2u);  // a.xml and b.txt, not sub/c.xml, not the stale file
    EXPECT_TRUE(r.refused.empty());
    EXPECT_EQ(r.payments[0].amount, 10.05);
    EXPECT_EQ(r.payments[0].date, "05.01.2024");

    // The archiver refuses to write such a name: write a harmless one of the same length and patch it.
    ASSERT_TRUE(ziparc::createArchive(dir / "bad.zip", {{dir / "a.xml", "a.xml"}, {dir / "a.xml", "zz/evil.xml"}}));
    std::string bytes = testenv::readFile(dir / "bad.zip");
    for (std::size_t at = bytes.find("zz/evil.xml"); at != std::string::npos; at = bytes.find("zz/evil.xml", at))
        bytes.replace(at, 2, "..");
    testenv::writeFile(dir / "bad.zip", bytes);
    r = ReadZipFile(os::toWindowsPath(dir / "bad.zip"), folder, kFactory);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.payments.empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "evil.xml"));

    testenv::writeFile(dir / "junk.zip", "PK not really");
    EXPECT_FALSE(ReadZipFile(os::toWindowsPath(dir / "junk.zip"), folder, kFactory).ok);
}

TEST(BankFileKind, ExactExtension) {
    EXPECT_EQ(KindOfPath("C:\\Bank\\x.zip"), FileKind::Zip);
    EXPECT_EQ(KindOfPath("C:\\Bank\\x.xml"), FileKind::Camt);
    EXPECT_EQ(KindOfPath("C:\\Bank\\x.XML"), FileKind::Record);
    EXPECT_EQ(KindOfPath("C:\\Bank\\x.ZIP"), FileKind::Record);
    EXPECT_EQ(KindOfPath("C:\\Bank.xml\\x.v11"), FileKind::Record);
}

TEST(BankInvoiceNumber, PatternAndSeparators) {
    struct Case {
        std::string digits;
        int width;
        std::string last;
        std::string formatted, plain;
    } cases[] = {
        {"0000000708", 3, "7-4", "7-8", "708"},
        {"0000000502", 3, "5.1", "5.2", "502"},
        {"0000000042", 6, "", "000042", "42"},
        {"0000000042", 0, "", "42", "42"},
        {"0000000000", 4, "", "0000", ""},
        {"", 2, "1.2.3-4", "0.", ""},
        {"12", 2, "123-45", "12", "12"},  // separator place beyond the end
    };
    for (const auto& c : cases) {
        const auto n = FormatInvoiceNumber(c.digits, {c.width, c.last});
        EXPECT_EQ(n.formatted, c.formatted) << c.digits << " " << c.width << " " << c.last;
        EXPECT_EQ(n.plain, c.plain) << c.digits;
    }
}

}  // namespace
