// The payment-terms block of a printed document and the due-date caption.
#include <stdexcept>

#include "KondiTenant.h"
#include "conditions/Zahlungstext.h"
#include "foundation/JoxAppData.h"
#include "platform/os/Regional.h"

namespace {
using namespace kondi;

// Adds to the tenant a set of print values that would give a complete block. Each test changes
// only the values it is about.
class Zahlungstext : public KondiTenant {
protected:
    void SetUp() override {
        KondiTenant::SetUp();
        // Date and amount formats are fixed for the process, so the expected texts do not depend
        // on the regional settings of the machine. TearDown has to clear them again, or they would
        // reach later tests.
        os::setProcessDateSeparator(".");
        os::setProcessThousandsSeparator("'");
        os::setProcessDecimalSign(".");
        w.endbetrag = 1000;
        w.fakdat = "01.03.2024";
        w.waehrung = "CHF";
        w.zahlbarBis = "zahlbar bis";
        w.ueberschrift = "Zahlungskonditionen";
        w.entfernen1 = "Betrag";
        w.skontoStandard = "Skonto";
    }
    void TearDown() override {
        os::clearProcessFormat();
        KondiTenant::TearDown();
    }
    // Builds a condition of up to three stages. Stage i has its days in tage[i] and its discount
    // in percent in proz[i], and 0 days leave the stage out. The text holds the wording of all
    // stages, divided by ",".
    static Zahlkondition zk(std::array<int, 3> tage, std::array<double, 3> proz, const std::string& text) {
        Zahlkondition z;
        for (int i = 0; i < 3; ++i) {
            z.tage[i] = tage[size_t(i)];
            z.proz[i] = proz[size_t(i)];
        }
        z.text = text;
        return z;
    }
    ZahlungstextWerte w;
};

TEST_F(Zahlungstext, TwoStagesWithCashDiscount) {
    // Days are counted from the invoice date: 1 March plus 10 is 11 March, plus 30 is 31 March.
    // Stage 1 takes 2% off 1000, which leaves 980.00; stage 2 has no percentage and asks for the
    // full amount.
    const std::string t = Zahlungstext_bauen(zk({10, 30, 0}, {2, 0, 0}, "10 Tage 2%,30 Tage netto,"), w);
    EXPECT_EQ(t,
              "Zahlungskonditionen:\r\n"
              "10 Tage 2% Skonto\tzahlbar bis: \t11.03.2024 \tCHF  980.00 \r\n"
              "30 Tage netto\tzahlbar bis: \t31.03.2024 \tCHF  1'000.00 \r\n");
}

TEST_F(Zahlungstext, StagesHeadingAndTabsFollowTheDaysAndPercentages) {
    // Without stage 1 there is no heading; stage 3 without percentage has no tab before the caption.
    EXPECT_EQ(Zahlungstext_bauen(zk({0, 0, 60}, {0, 0, 0}, "a,b,c;"), w),
              "czahlbar bis: \t30.04.2024 \tCHF  1'000.00 \r\n");
    // With a percentage stage 3 does get its tab, and 1% off leaves 990.00.
    EXPECT_EQ(Zahlungstext_bauen(zk({0, 0, 1}, {0, 0, 1}, "a,b,c;"), w),
              "c\tzahlbar bis: \t02.03.2024 \tCHF  990.00 \r\n");
    // No ",": all of it (with its ";") is part 1; a "," after the second delimiter is removed.
    EXPECT_EQ(Zahlungstext_bauen(zk({5, 0, 7}, {0, 0, 0}, "x;y"), w),
              "Zahlungskonditionen:\r\nx;y\tzahlbar bis: \t06.03.2024 \tCHF  1'000.00 \r\n"
              "zahlbar bis: \t08.03.2024 \tCHF  1'000.00 \r\n");
    // Part 3 begins after the second "," and ends at the ";", so "r,s" becomes "rs" and the "t" is
    // dropped.
    EXPECT_EQ(Zahlungstext_bauen(zk({0, 0, 7}, {0, 0, 0}, "p, q ,r,s;t"), w),
              "rszahlbar bis: \t08.03.2024 \tCHF  1'000.00 \r\n");
}

TEST_F(Zahlungstext, NoTermsForNoConditionOrNoAmount) {
    EXPECT_EQ(Zahlungstext_bauen(std::nullopt, w), "");
    // Stage 1 has its days and percentage here, so it is the amount alone that suppresses the
    // block.
    for (double f : {0.0, -5.0}) {
        w.endbetrag = f;
        EXPECT_EQ(Zahlungstext_bauen(zk({10, 0, 0}, {2, 0, 0}, "a"), w), "");
    }
}

TEST_F(Zahlungstext, RoundingLowerCaseRemovedTextsAndBadDate) {
    w.endbetrag = 1234.56;
    w.runden = true;
    w.skonto = "Rabatt";
    w.kleinschrift = true;
    // 2% off 1234.56 leaves 1209.87, rounded to the nearest 0.05 as 1209.85. "Betrag" is taken
    // out, "Skonto" gives way to "Rabatt", and lower case reaches the heading and the currency as
    // well.
    EXPECT_EQ(Zahlungstext_bauen(zk({10, 0, 0}, {2, 0, 0}, "Betrag 2% Skonto"), w),
              "zahlungskonditionen:\r\n 2% rabatt \tzahlbar bis: \t11.03.2024 \tchf  1'209.85 \r\n");
    // The date is read only once a stage needs it. A single stage with days makes the call throw,
    // so callers must be ready for std::invalid_argument.
    w.fakdat = "kein Datum";
    EXPECT_THROW(Zahlungstext_bauen(zk({10, 0, 0}, {0, 0, 0}, "a"), w), std::invalid_argument);
    EXPECT_EQ(Zahlungstext_bauen(zk({0, 0, 0}, {0, 0, 0}, "a"), w), "");  // no stage needs the date
}

TEST_F(Zahlungstext, ConditionIsReadByItsNumberAndCaptionByLanguage) {
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(1, "", ""));
    TpSQLitefrm::CreateTable(1);
    ASSERT_TRUE(TpSQLitefrm::connection().exec(
        "INSERT INTO JoxTable (ZK_NR, ZK_TEXT, ZK_TAGE1, ZK_TAGE2, ZK_TAGE3, ZK_PROZ1, ZK_PROZ2, ZK_PROZ3) "
        "VALUES ('2', 'zehn,dreissig;', 10, 30, 0, 2, 0, 0)"));
    TpSQLitefrm::CloseDataBase();
    // The argument is one below the stored number: 1 finds the row with ZK_NR '2', and 0 finds
    // nothing because there is no row '1'.
    const auto z = Zahlkondition_lesen(1);
    ASSERT_TRUE(z.has_value());
    EXPECT_EQ(z->tage[1], 30);
    EXPECT_DOUBLE_EQ(z->proz[0], 2);
    EXPECT_EQ(z->text, "zehn,dreissig;");
    EXPECT_FALSE(Zahlkondition_lesen(0).has_value());

    // The caption is kept in one setting per language, with the language code at the end of its
    // name. Without a setting for the language, or without a language, the caller's fallback is
    // used.
    JoxAppData().WriteString("Voreinst", "ZahlbarBis-fr", true, "payable jusqu'au");
    EXPECT_EQ(ZahlbarBis_Text("fr", "Fallback"), "payable jusqu'au");
    EXPECT_EQ(ZahlbarBis_Text("de", "Fallback"), "Fallback");
    EXPECT_EQ(ZahlbarBis_Text("", "Fallback"), "Fallback");
}

}  // namespace
