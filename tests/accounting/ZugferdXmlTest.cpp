/*
 * Turns one sample invoice into ZUGFeRD XML and checks the text, the file written from it and the
 * PDF settings that attach it. Tests take a fresh copy from fixture(), change the fields they are
 * about, pass it to ZugferdXmlText or WriteZugferdInvoice, and read the XML back through the XPath
 * helper Xml. Amounts are compared as whole cents or as exact text, so a sum that is one cent out
 * shows. The expected figures hang on the fixture's numbers: change an amount there and the totals
 * spelled out in the tests change with it. The file tests each work in a folder of their own and
 * also count what is left in it.
 */
#include "accounting/ZugferdXml.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>
#include <memory>
#include <regex>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TestEnv.h"
#include "platform/os/Regional.h"

namespace {

// Two VAT rates, a discount on the one and a surcharge on the other, the cascade's VAT a
// centime off on the first rate and the final total rounded to 0.05.
ZugferdRechnung fixture() {
    ZugferdRechnung r;
    r.nummer = "RE-2024/017";
    r.typCode = "380";
    r.datum = "15.03.2024";
    r.waehrung = "CHF";
    r.verkaeufer.name = "Muster Maler AG";
    r.verkaeufer.strasse = "Bahnhofstrasse 12";
    r.verkaeufer.plz = "8001";
    r.verkaeufer.ort = "Zürich";
    r.verkaeufer.mwstNummer = "CHE-123.456.789 MWST";
    r.verkaeufer.mwstSchema = "VA";
    r.verkaeufer.email = "info@muster-maler.ch";
    // The ampersand, angle brackets and umlaut are there for the escaping test, which looks for
    // this name both as raw bytes and as parsed text.
    r.kaeufer.name = "Bau & Söhne <GmbH>";
    r.kaeufer.strasse = "Seeweg 3";
    // The prefix is the buyer's only hint of a country here, since land is not set: the writer is
    // expected to split this into country DE and postal code 79539.
    r.kaeufer.plz = "DE-79539";
    r.kaeufer.ort = "Lörrach";
    // IBAN and reference are grouped with blanks as on paper; the XML has to carry them without.
    r.iban = "CH44 3199 9123 0008 8901 2";
    r.referenz = "12 34560 00000 00420 00202 40174";
    r.zahlungsbedingungen = "30 Tage netto";
    // The lines add up to 1062.50 + 135.60 + 48.00 = 1246.10, of which 1198.10 falls under 8.1 %
    // and 48.00 under 2.6 %.
    r.positionen = {
        {"", "LOH1", "Malerarbeiten", 12.5, "HUR", 85.00, 1062.50, {"S", 8.1}},
        {"", "FAR7", "Dispersionsfarbe", 3, "C62", 45.20, 135.60, {"S", 8.1}},
        {"", "BUCH", "Farbfibel", 1, "C62", 48.00, 48.00, {"S", 2.6}},
    };
    // The flag tells a charge (true) from an allowance (false). The discount is 5 % of 1198.10 =
    // 59.905, given as 59.91; the surcharge is a bare amount without percentage or basis. The
    // class bases become 1198.10 - 59.91 = 1138.19 and 48.00 + 10.02 = 58.02.
    r.zuAbschlaege = {
        {false, 59.91, 5, 1198.10, "Rabatt", {"S", 8.1}},
        {true, 10.02, 0, 0, "Kleinmengenzuschlag", {"S", 2.6}},
    };
    // 8.1 % of 1138.19 is 92.19, so the 92.20 given here is the one-cent difference the writer
    // must keep. 2.6 % of 58.02 is 1.5085, which agrees with 1.51.
    r.mwst = {{{"S", 8.1}, 92.20, ""}, {{"S", 2.6}, 1.51, ""}};
    // Basis 1196.21 plus VAT 93.71 makes 1289.92; the amount to pay is 0.02 lower, and that
    // difference has to appear as the rounding amount. It counts only while zahlbetragGegeben is
    // set.
    r.zahlbetrag = 1289.90;
    r.zahlbetragGegeben = true;
    return r;
}

using DocPtr = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

// Parsed invoice with an XPath context that knows the prefixes rsm, ram and udt. The unique_ptr
// member makes it non-copyable, so the raw context pointer has one owner.
class Xml {
public:
    // The length is passed on its own, so the text needs no terminator, and XML_PARSE_NONET keeps
    // the parser from fetching anything over the network. Text that is not well-formed leaves doc_
    // and ctx_ null, which ok() reports.
    explicit Xml(const std::string& text)
        : doc_(xmlReadMemory(text.data(), static_cast<int>(text.size()), "invoice.xml", nullptr, XML_PARSE_NONET),
               &xmlFreeDoc) {
        if (!doc_) return;
        ctx_ = xmlXPathNewContext(doc_.get());
        // XPath 1.0 has no default namespace: an unprefixed name matches only elements in no
        // namespace. The prefixes are local to these queries; it is the URIs that must equal those
        // in the XML.
        xmlXPathRegisterNs(ctx_, BAD_CAST "rsm",
                           BAD_CAST "urn:un:unece:uncefact:data:standard:CrossIndustryInvoice:100");
        xmlXPathRegisterNs(
            ctx_, BAD_CAST "ram",
            BAD_CAST "urn:un:unece:uncefact:data:standard:ReusableAggregateBusinessInformationEntity:100");
        xmlXPathRegisterNs(ctx_, BAD_CAST "udt",
                           BAD_CAST "urn:un:unece:uncefact:data:standard:UnqualifiedDataType:100");
    }
    // The context refers to the document, so it goes first; doc_ is released afterwards, when the
    // members are destroyed.
    ~Xml() {
        if (ctx_) xmlXPathFreeContext(ctx_);
    }
    bool ok() const { return doc_ != nullptr; }

    // Gives the text of each matching node, elements and attributes alike, with entities already
    // resolved. No match and an expression that cannot be evaluated both give an empty list.
    std::vector<std::string> all(const std::string& path) const {
        std::vector<std::string> out;
        xmlXPathObjectPtr o = xmlXPathEvalExpression(BAD_CAST path.c_str(), ctx_);
        if (o && o->nodesetval)
            for (int i = 0; i < o->nodesetval->nodeNr; ++i) {
                // xmlNodeGetContent hands over an allocated copy, hence the xmlFree once the
                // string is stored.
                xmlChar* s = xmlNodeGetContent(o->nodesetval->nodeTab[i]);
                out.emplace_back(s ? reinterpret_cast<const char*>(s) : "");
                xmlFree(s);
            }
        xmlXPathFreeObject(o);
        return out;
    }
    // For paths that must match exactly once. Otherwise the result is a text such as "<0 nodes>"
    // or "<2 nodes>", which equals no expected value and shows the count in the failure message.
    std::string one(const std::string& path) const {
        const auto v = all(path);
        return v.size() == 1 ? v[0] : "<" + std::to_string(v.size()) + " nodes>";
    }
    // A missing or repeated element is noticed here too, because the text from one() does not fit
    // the amount pattern in centsOf.
    long long cents(const std::string& path) const { return centsOf(one(path)); }
    // No match adds up to 0, so a sum alone does not prove that the elements exist.
    long long sum(const std::string& path) const {
        long long s = 0;
        for (const std::string& v : all(path)) s += centsOf(v);
        return s;
    }
    // Integer cents make the sums exact, which doubles would not. The pattern demands a point and
    // two decimals, so "1246.1" or "1'246.10" is reported as a failure.
    static long long centsOf(const std::string& v) {
        static const std::regex amount(R"(-?\d+\.\d\d)");
        EXPECT_TRUE(std::regex_match(v, amount)) << v;
        // The sign is taken off before the parts are converted: in "-0.02" the whole part "-0"
        // would become 0 and lose it. So "0.02" gives 0 * 100 + 2 = 2, returned as -2.
        const bool neg = !v.empty() && v[0] == '-';
        const std::string d = neg ? v.substr(1) : v;
        const long long c = std::stoll(d.substr(0, d.size() - 3)) * 100 + std::stoll(d.substr(d.size() - 2));
        return neg ? -c : c;
    }

private:
    DocPtr doc_;
    xmlXPathContextPtr ctx_ = nullptr;
};

// Ends in the prefix, so a bare element name is appended; kHeaderTax below ends in an element and
// takes a "/ram:..." step or a predicate.
const std::string kSum = "//ram:SpecifiedTradeSettlementHeaderMonetarySummation/ram:";
const std::string kHeaderTax = "//ram:ApplicableHeaderTradeSettlement/ram:ApplicableTradeTax";

TEST(ZugferdXml, MandatoryElementsOfTheProfile) {
    const ZugferdErgebnis e = ZugferdXmlText(fixture());
    EXPECT_EQ(e.xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>", 0), 0u);
    const Xml x(e.xml);
    ASSERT_TRUE(x.ok());
    const char* mandatory[] = {
        "//rsm:ExchangedDocumentContext/ram:GuidelineSpecifiedDocumentContextParameter/ram:ID",
        "/rsm:CrossIndustryInvoice/rsm:ExchangedDocument/ram:ID",
        "/rsm:CrossIndustryInvoice/rsm:ExchangedDocument/ram:TypeCode",
        "//rsm:ExchangedDocument/ram:IssueDateTime/udt:DateTimeString[@format='102']",
        "//ram:SellerTradeParty/ram:Name",
        "//ram:SellerTradeParty/ram:PostalTradeAddress/ram:CountryID",
        "//ram:SellerTradeParty/ram:SpecifiedTaxRegistration/ram:ID[@schemeID='VA']",
        "//ram:BuyerTradeParty/ram:Name",
        "//ram:BuyerTradeParty/ram:PostalTradeAddress/ram:CountryID",
        "//ram:ApplicableHeaderTradeSettlement/ram:InvoiceCurrencyCode",
        "//ram:SpecifiedTradeSettlementPaymentMeans/ram:TypeCode",
        "//ram:PayeePartyCreditorFinancialAccount/ram:IBANID",
        "//ram:SpecifiedTradePaymentTerms/ram:DueDateDateTime/udt:DateTimeString",
        "//ram:SpecifiedTradeSettlementHeaderMonetarySummation/ram:LineTotalAmount",
        "//ram:SpecifiedTradeSettlementHeaderMonetarySummation/ram:TaxBasisTotalAmount",
        "//ram:SpecifiedTradeSettlementHeaderMonetarySummation/ram:TaxTotalAmount[@currencyID='CHF']",
        "//ram:SpecifiedTradeSettlementHeaderMonetarySummation/ram:GrandTotalAmount",
        "//ram:SpecifiedTradeSettlementHeaderMonetarySummation/ram:DuePayableAmount",
    };
    // Exactly one hit is asked for, so a duplicate fails as well as a missing element.
    for (const char* path : mandatory) EXPECT_EQ(x.all(path).size(), 1u) << path;
    // These values change form on the way: 15.03.2024 becomes 20240315, and the IBAN and reference
    // lose their blanks.
    EXPECT_EQ(x.one("//rsm:ExchangedDocument/ram:ID"), "RE-2024/017");
    EXPECT_EQ(x.one("//rsm:ExchangedDocument/ram:IssueDateTime/udt:DateTimeString"), "20240315");
    EXPECT_EQ(x.one("//ram:PayeePartyCreditorFinancialAccount/ram:IBANID"), "CH4431999123000889012");
    EXPECT_EQ(x.one("//ram:ApplicableHeaderTradeSettlement/ram:PaymentReference"), "123456000000004200020240174");

    // Every line carries its id, name, price, quantity with unit, VAT class and total.
    const std::string line = "//ram:IncludedSupplyChainTradeLineItem";
    EXPECT_EQ(x.all(line).size(), 3u);
    for (const char* part : {"/ram:AssociatedDocumentLineDocument/ram:LineID", "/ram:SpecifiedTradeProduct/ram:Name",
                             "/ram:SpecifiedLineTradeAgreement/ram:NetPriceProductTradePrice/ram:ChargeAmount",
                             "/ram:SpecifiedLineTradeDelivery/ram:BilledQuantity[@unitCode]",
                             "/ram:SpecifiedLineTradeSettlement/ram:ApplicableTradeTax/ram:CategoryCode",
                             "/ram:SpecifiedLineTradeSettlement/ram:ApplicableTradeTax/ram:RateApplicablePercent",
                             "/ram:SpecifiedLineTradeSettlement/ram:SpecifiedTradeSettlementLineMonetarySummation/"
                             "ram:LineTotalAmount"})
        EXPECT_EQ(x.all(line + part).size(), 3u) << part;
    // Each VAT class: tax, type, basis, category and rate.
    for (const char* part : {"/ram:CalculatedAmount", "/ram:TypeCode[.='VAT']", "/ram:BasisAmount",
                             "/ram:CategoryCode[.='S']", "/ram:RateApplicablePercent"})
        EXPECT_EQ(x.all(kHeaderTax + part).size(), 2u) << part;
    // Allowance and charge name their reason and VAT class.
    EXPECT_EQ(x.all("//ram:SpecifiedTradeAllowanceCharge[ram:Reason][ram:CategoryTradeTax/ram:CategoryCode]").size(),
              2u);
    // No empty element: the profile allows none.
    EXPECT_EQ(x.all("//*[not(*) and normalize-space(.)='']").size(), 0u);
}

TEST(ZugferdXml, SumsAgreeToTheCentime) {
    const ZugferdErgebnis e = ZugferdXmlText(fixture());
    const Xml x(e.xml);
    ASSERT_TRUE(x.ok());
    // The element name with "Line" in it limits the sum to the positions; the header's own
    // LineTotalAmount sits under a different parent and is compared with it below.
    const long long lines = x.sum("//ram:SpecifiedTradeSettlementLineMonetarySummation/ram:LineTotalAmount");
    const long long allowances =
        x.sum("//ram:SpecifiedTradeAllowanceCharge[ram:ChargeIndicator/udt:Indicator='false']/ram:ActualAmount");
    const long long charges =
        x.sum("//ram:SpecifiedTradeAllowanceCharge[ram:ChargeIndicator/udt:Indicator='true']/ram:ActualAmount");
    // The first group ties the totals to each other, whatever the figures are. The second pins the
    // figures, since totals that are wrong in the same way would still agree.
    EXPECT_EQ(x.cents(kSum + "LineTotalAmount"), lines);
    EXPECT_EQ(x.cents(kSum + "AllowanceTotalAmount"), allowances);
    EXPECT_EQ(x.cents(kSum + "ChargeTotalAmount"), charges);
    EXPECT_EQ(x.cents(kSum + "TaxBasisTotalAmount"), lines - allowances + charges);
    EXPECT_EQ(x.sum(kHeaderTax + "/ram:BasisAmount"), x.cents(kSum + "TaxBasisTotalAmount"));
    EXPECT_EQ(x.sum(kHeaderTax + "/ram:CalculatedAmount"), x.cents(kSum + "TaxTotalAmount"));
    EXPECT_EQ(x.cents(kSum + "GrandTotalAmount"), x.cents(kSum + "TaxBasisTotalAmount") + x.cents(kSum + "TaxTotalAmount"));
    // The rounding amount carries its sign and is added: 128992 + (-2) = 128990 cents.
    EXPECT_EQ(x.cents(kSum + "DuePayableAmount"), x.cents(kSum + "GrandTotalAmount") + x.cents(kSum + "RoundingAmount"));

    // The amounts the invoice prints.
    EXPECT_EQ(x.one(kSum + "LineTotalAmount"), "1246.10");
    EXPECT_EQ(x.one(kSum + "AllowanceTotalAmount"), "59.91");
    EXPECT_EQ(x.one(kSum + "ChargeTotalAmount"), "10.02");
    EXPECT_EQ(x.one(kSum + "TaxBasisTotalAmount"), "1196.21");
    EXPECT_EQ(x.one(kSum + "TaxTotalAmount"), "93.71");
    EXPECT_EQ(x.one(kSum + "GrandTotalAmount"), "1289.92");
    EXPECT_EQ(x.one(kSum + "RoundingAmount"), "-0.02");
    EXPECT_EQ(x.one(kSum + "DuePayableAmount"), "1289.90");
    // The predicate compares text, so the rate has to be written with two decimals; "8.1" would
    // not be found.
    EXPECT_EQ(x.one(kHeaderTax + "[ram:RateApplicablePercent='8.10']/ram:BasisAmount"), "1138.19");
    EXPECT_EQ(x.one(kHeaderTax + "[ram:RateApplicablePercent='8.10']/ram:CalculatedAmount"), "92.20");
    EXPECT_EQ(x.one(kHeaderTax + "[ram:RateApplicablePercent='2.60']/ram:BasisAmount"), "58.02");
    EXPECT_EQ(x.one(kHeaderTax + "[ram:RateApplicablePercent='2.60']/ram:CalculatedAmount"), "1.51");
    // The one-cent difference, 92.20 against 92.19, is kept and listed as SteuerRundung.
    // SteuerBetrag is for a figure too far off to keep, as in the case with 5.00 further down.
    EXPECT_TRUE(e.hat(ZugferdKorrektur::SteuerRundung));
    EXPECT_TRUE(e.hat(ZugferdKorrektur::Rundung));
    EXPECT_FALSE(e.hat(ZugferdKorrektur::SteuerBetrag));
    EXPECT_EQ(e.summen.zahlbar, 128990);
}

TEST(ZugferdXml, SameFileUnderEveryLocale) {
    const std::string point = ZugferdXmlText(fixture()).xml;
    // The regional settings are shared by the whole process. They are put back before the
    // comparison, so a failing check cannot leave the comma behind for later tests.
    const os::RegionalSettings old = os::regional();
    os::setDecimalSign(",");
    os::setThousandsSeparator(".");
    const std::string comma = ZugferdXmlText(fixture()).xml;
    os::setDecimalSign(old.decimalSign);
    os::setThousandsSeparator(old.thousandsSeparator);
    EXPECT_EQ(point, comma);
}

TEST(ZugferdXml, TextsEscapedAndUtf8) {
    const ZugferdErgebnis e = ZugferdXmlText(fixture());
    // Checks the raw bytes, since a parser would undo the escaping. The hex escape ends before the
    // "h" because that is no hex digit; a letter from a to f there would be read as part of it.
    EXPECT_NE(e.xml.find("Bau &amp; S\xC3\xB6hne &lt;GmbH&gt;"), std::string::npos);
    const Xml x(e.xml);
    EXPECT_EQ(x.one("//ram:BuyerTradeParty/ram:Name"), "Bau & Söhne <GmbH>");
    // The country prefix of the postal code gives the country.
    EXPECT_EQ(x.one("//ram:BuyerTradeParty/ram:PostalTradeAddress/ram:CountryID"), "DE");
    EXPECT_EQ(x.one("//ram:BuyerTradeParty/ram:PostalTradeAddress/ram:PostcodeCode"), "79539");
    EXPECT_EQ(x.one("//ram:SellerTradeParty/ram:PostalTradeAddress/ram:LineOne"), "Bahnhofstrasse 12");
    ZugferdRechnung r = fixture();
    r.kaeufer.name = std::string(300, 'x');
    // An overlong name is cut to 253 characters. With plain ASCII the byte count equals the
    // character count.
    EXPECT_EQ(Xml(ZugferdXmlText(r).xml).one("//ram:BuyerTradeParty/ram:Name").size(), 253u);
}

// One row of the table test: change spoils the invoice, art must then be reported, and path must
// yield expected. As change is a plain function pointer, its lambdas cannot capture.
struct CorrectionCase {
    const char* name;
    void (*change)(ZugferdRechnung&);
    ZugferdKorrektur art;  // the correction that is listed
    const char* path;
    const char* expected;
};

TEST(ZugferdXml, InvalidValuesGiveTheValidForm) {
    const CorrectionCase cases[] = {
        {"no country anywhere", [](ZugferdRechnung& r) { r.kaeufer.land = "Schweiz"; r.kaeufer.plz = "3000"; },
         ZugferdKorrektur::Land, "//ram:BuyerTradeParty/ram:PostalTradeAddress/ram:CountryID", "CH"},
        {"standard rate 0", [](ZugferdRechnung& r) {
             // Each position and allowance goes to 0 %, so no class with a rate remains. The VAT
             // rows and the amount to pay still reckon with VAT and would bring in corrections of
             // their own, so they are dropped. The category S at rate 0 must come out as Z.
             for (auto& p : r.positionen) p.steuer.satz = 0;
             for (auto& a : r.zuAbschlaege) a.steuer.satz = 0;
             r.mwst.clear();
             r.zahlbetragGegeben = false;
         },
         ZugferdKorrektur::NullSatz, "//ram:ApplicableHeaderTradeSettlement/ram:ApplicableTradeTax/ram:CategoryCode",
         "Z"},
        {"VAT far from basis x rate", [](ZugferdRechnung& r) { r.mwst[1].steuerBetrag = 5.00; },
         ZugferdKorrektur::SteuerBetrag, "//ram:ApplicableTradeTax[ram:RateApplicablePercent='2.60']/ram:CalculatedAmount",
         "1.51"},
        {"VAT class without row", [](ZugferdRechnung& r) { r.mwst.pop_back(); }, ZugferdKorrektur::MwstZeileFehlt,
         "//ram:ApplicableTradeTax[ram:RateApplicablePercent='2.60']/ram:CalculatedAmount", "1.51"},
        {"no type code", [](ZugferdRechnung& r) { r.typCode = ""; }, ZugferdKorrektur::TypCode,
         "//rsm:ExchangedDocument/ram:TypeCode", "380"},
        {"no guideline", [](ZugferdRechnung& r) { r.guideline = ""; }, ZugferdKorrektur::Guideline,
         "//ram:GuidelineSpecifiedDocumentContextParameter/ram:ID", "urn:cen.eu:en16931:2017"},
        {"no invoice date", [](ZugferdRechnung& r) { r.datum = ""; }, ZugferdKorrektur::Datum,
         "//ram:DueDateDateTime/udt:DateTimeString", "19000101"},
        {"currency sign", [](ZugferdRechnung& r) { r.waehrung = "Franken"; }, ZugferdKorrektur::Waehrung,
         "//ram:InvoiceCurrencyCode", "CHF"},
        {"GLN without scheme", [](ZugferdRechnung& r) { r.verkaeufer.globalId = "7612345000004"; },
         ZugferdKorrektur::GlobalIdSchema, "//ram:SellerTradeParty/ram:GlobalID/@schemeID", "0088"},
        {"no seller VAT number", [](ZugferdRechnung& r) { r.verkaeufer.mwstNummer = ""; },
         ZugferdKorrektur::PflichtFehlt, "//ram:SellerTradeParty/ram:Name", "Muster Maler AG"},
    };
    // Each case starts from a fresh fixture, so changes do not add up. The missing VAT number has
    // no replacement value; its row shows that the hint is given while the rest, here the seller's
    // name, is still written.
    for (const auto& c : cases) {
        ZugferdRechnung r = fixture();
        c.change(r);
        const ZugferdErgebnis e = ZugferdXmlText(r);
        EXPECT_TRUE(e.hat(c.art)) << c.name;
        const Xml x(e.xml);
        ASSERT_TRUE(x.ok()) << c.name;
        const auto values = x.all(c.path);
        ASSERT_FALSE(values.empty()) << c.name;
        // The first match is enough, as a path may hit several nodes.
        EXPECT_EQ(values[0], c.expected) << c.name;
    }
}

// An invoice without the debtor's name cannot pass EN 16931 (BR-07): the writer tells it by its key.
TEST(ZugferdXml, AMissingBuyerNameIsTold) {
    ZugferdRechnung r = fixture();
    r.kaeufer.name.clear();
    const ZugferdErgebnis e = ZugferdXmlText(r);
    // PflichtFehlt is also reported for other missing fields, such as the seller's VAT number, so
    // the flag alone does not say which one. The key does.
    EXPECT_TRUE(e.hat(ZugferdKorrektur::PflichtFehlt));
    bool told = false;
    for (const ZugferdHinweis& h : e.hinweise) told = told || h.schluessel == "T_ZR06";
    EXPECT_TRUE(told);
}

TEST(ZugferdXml, SingleRateAmounts) {
    struct Case {
        double net;
        const char* tax;
        const char* grand;
        const char* net_text;
    } cases[] = {{200.00, "16.20", "216.20", "200.00"}, {0.40, "0.03", "0.43", "0.40"}};
    for (const auto& c : cases) {
        ZugferdRechnung r = fixture();
        r.positionen = {{"", "", "Arbeiten", 1, "C62", c.net, c.net, {"S", 8.1}}};
        r.zuAbschlaege.clear();
        r.mwst.clear();
        r.zahlbetragGegeben = false;
        const Xml x(ZugferdXmlText(r).xml);
        EXPECT_EQ(x.one(kSum + "TaxTotalAmount"), c.tax);
        EXPECT_EQ(x.one(kSum + "GrandTotalAmount"), c.grand);
        EXPECT_EQ(x.one(kSum + "DuePayableAmount"), c.grand);
        EXPECT_EQ(x.one(kSum + "TaxBasisTotalAmount"), c.net_text);
        EXPECT_EQ(x.one(kHeaderTax + "/ram:RateApplicablePercent"), "8.10");
    }
}

TEST(ZugferdXml, PlaceholderCountsAsNoValue) {
    ZugferdRechnung r = fixture();
    // A field holding exactly the text of platzhalter is treated as empty, so its element is left
    // out instead of carrying "keine".
    r.platzhalter = "keine";
    r.verkaeufer.id = "keine";
    r.verkaeufer.globalId = "keine";
    const Xml x(ZugferdXmlText(r).xml);
    EXPECT_TRUE(x.all("//ram:SellerTradeParty/ram:ID").empty());
    EXPECT_TRUE(x.all("//ram:SellerTradeParty/ram:GlobalID").empty());
}

TEST(WriteZugferdInvoice, WritesTheFileInPlaceOfAnEarlierOne) {
    const std::filesystem::path dir = testenv::freshDir("zugferd");
    // Outer blanks are trimmed, and the slash, which would otherwise name a subfolder, becomes an
    // underscore.
    EXPECT_EQ(ZugferdDateiname(" RE-2024/017 "), "Factur_RE-2024_017.xml");
    EXPECT_EQ(ZugferdDateiname(""), "Factur_.xml");
    testenv::writeFile(dir / "Factur_RE-2024_017.xml", "old");
    const ZugferdErgebnis e = WriteZugferdInvoice(fixture(), dir);
    ASSERT_EQ(e.pfad, dir / "Factur_RE-2024_017.xml");
    EXPECT_EQ(testenv::readFile(e.pfad), e.xml);
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 1u);  // no temporary file left behind
    // A missing folder is not created; the empty path is how the caller learns that nothing was
    // written.
    EXPECT_TRUE(WriteZugferdInvoice(fixture(), dir / "missing").pfad.empty());
}

// A disk that takes no more (here a file-size limit, in a child process) leaves the earlier file
// whole and no part of the new one, and the writer says which file it could not write and why.
TEST(WriteZugferdInvoice, AFullDiskLeavesTheEarlierFileAndSaysWhy) {
    const std::filesystem::path dir = testenv::freshDir("zugferd-full");
    const std::filesystem::path target = dir / "Factur_RE-2024_017.xml";
    testenv::writeFile(target, "old");
    // The limit holds for the whole process, and a lowered hard limit cannot be raised again
    // without privileges, so it is set in a child.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // By default SIGXFSZ ends the process. Ignored, it lets the write return an error instead,
        // which is what the writer has to handle.
        signal(SIGXFSZ, SIG_IGN);
        // 512 bytes, soft and hard limit alike, is less than the invoice needs, so the write
        // breaks off partway.
        const rlimit limit{512, 512};
        setrlimit(RLIMIT_FSIZE, &limit);
        const ZugferdErgebnis e = WriteZugferdInvoice(fixture(), dir);
        // Checks made in the child would not reach the parent's test result, so the outcome
        // travels as the exit code. _exit skips the exit handlers and the flushing of output
        // buffers copied from the parent.
        _exit(e.pfad.empty() && e.ziel == target && !e.fehler.empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // WEXITSTATUS means something only after a normal exit, so a child ended by a signal counts as
    // failed too.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the write was not refused, or not told";
    EXPECT_EQ(testenv::readFile(target), "old");
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 1u) << "a part of the new file was left";
    EXPECT_FALSE(WriteZugferdInvoice(fixture(), dir / "missing").fehler.empty());
}

// The same invoice asked for twice leaves the file as it is; a changed one (or a file changed in
// between) gets the new text.
TEST(WriteZugferdInvoice, ASecondWriteHoldsTheInvoiceAsItIsNow) {
    const std::filesystem::path dir = testenv::freshDir("zugferd-again");
    const ZugferdErgebnis first = WriteZugferdInvoice(fixture(), dir);
    ASSERT_FALSE(first.pfad.empty());
    EXPECT_EQ(WriteZugferdInvoice(fixture(), dir).pfad, first.pfad);
    EXPECT_EQ(testenv::readFile(first.pfad), first.xml);
    ZugferdRechnung changed = fixture();
    // The invoice number stays the same, and with it the file name, so this write meets the first
    // file.
    changed.kaeufer.name = "Neue Kundin";
    const ZugferdErgebnis second = WriteZugferdInvoice(changed, dir);
    EXPECT_NE(second.xml, first.xml);
    EXPECT_EQ(testenv::readFile(second.pfad), second.xml);
    // Comparing sizes alone would take this file for the current one; only a look at the content,
    // or writing anew, brings the invoice back.
    testenv::writeFile(second.pfad, std::string(second.xml.size(), 'x'));  // the same length, other bytes
    EXPECT_EQ(testenv::readFile(WriteZugferdInvoice(changed, dir).pfad), second.xml);
}

TEST(ZugferdPdfParameter, AttachmentOnlyWithSwitchAndFile) {
    using P = std::vector<std::pair<std::string, std::string>>;
    // The attachment entry joins path and description with a bar. The lists are compared as
    // vectors, so the order of the entries counts as well as their values.
    const P attached = {{"PDF.FontMode", "1"},
                        {"PDF.Title", "Rudud PDF"},
                        {"PDF.FileAttachments", "/d/Factur_7.xml|Die ist die Rechnung"},
                        {"PDF.PDFAMode", "3"},
                        {"PDF.ZUGFeRDXmlPath", "/d/Factur_7.xml"}};
    // A print without e-invoice clears what an earlier one attached.
    const P plain = {{"PDF.FontMode", "1"},
                     {"PDF.Title", "Rudud PDF"},
                     {"PDF.FileAttachments", ""},
                     {"PDF.ZUGFeRDXmlPath", ""},
                     {"PDF.PDFAMode", "1"}};
    // Both the switch and a path are needed; if either is missing, the plain list results.
    EXPECT_EQ(ZugferdPdfParameter(true, "/d/Factur_7.xml"), attached);
    EXPECT_EQ(ZugferdPdfParameter(true, ""), plain);
    EXPECT_EQ(ZugferdPdfParameter(false, "/d/Factur_7.xml"), plain);
}

}  // namespace
