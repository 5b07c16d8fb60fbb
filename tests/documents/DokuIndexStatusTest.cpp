// Status, totals and payment data written into the index row in the three modes.
#include "DokuIndexTenant.h"
#include "documents/OpenDocument.h"

#include "documents/DokuInUse.h"
#include "documents/DokuIndexStatus.h"
#include "foundation/JoxPCloud.h"
#include "platform/os/NumberText.h"

namespace {

class DokuIndexStatus : public DokuIndexTenant {
protected:
    void SetUp() override {
        DokuIndexTenant::SetUp();
        exec("INSERT INTO JoxTable (DK_ALIASDOKU, DK_GRUPPE, DK_KBEZ, DK_STATUS, DK_BEZDAT, DK_NETTO, DK_BRUTTO2) "
             "VALUES ('55', 'Bau', 'R_S01', 1, '2023.05.05', 10, 7), ('55', 'Umbau', 'X', 1, '2023.05.05', 10, 7)");
        Dokument().aAliasDoku = "55";
        Dokument().aKBezOrdner = "Bau";
        Dokument().aKBezDoku = "R_S01";
        Dokument().aBezDoku = "Rechnung";
        Dokument().aAliasOrdner = "9";
    }
    Row row(const std::string& group) {
        for (const auto& r : rows())
            if (r.at("DK_GRUPPE") == group) return r;
        return {};
    }
    static dokustatusindex::HeaderValues header(const std::string& payment) {
        dokustatusindex::HeaderValues h;
        h.received = 150.5;
        h.total = 1234.55;
        h.invoiceDate = "2024.03.01";
        h.paymentDate = payment;
        h.entryDate = "2024.02.01";
        h.paymentDays = 10;
        h.invoiceNumber = "RE-7";
        h.type = "Rechnung";
        h.catalogue = "K1";
        return h;
    }
};

TEST(DokuIndexStatusRule, PaymentDateOfModeTwo) {
    EXPECT_EQ(dokustatusindex::PaymentDateFor(5, "15.03.2024"), "");
    EXPECT_EQ(dokustatusindex::PaymentDateFor(2, "15.03.2024"), "2024.03.15");
    EXPECT_EQ(dokustatusindex::PaymentDateFor(2, "2024.3.5"), "2024.03.05");
    EXPECT_EQ(dokustatusindex::PaymentDateFor(2, ""), dokuindex::TodayIndexDate());
}

TEST_F(DokuIndexStatus, ModeOneWritesTheHeaderValuesOfTheOpenDocumentOnly) {
    dokustatusindex::Write(1, 3, "ignored", 99, header("2024.03.15"));
    const Row r = row("Bau");
    EXPECT_EQ(r.at("DK_STATUS"), "3");
    EXPECT_EQ(os::parseNumber(r.at("DK_NETTO")), 150.5);
    EXPECT_EQ(os::parseNumber(r.at("DK_BRUTTO")), 1234.55);
    EXPECT_EQ(os::parseNumber(r.at("DK_BRUTTO2")), 0.0);
    EXPECT_EQ(r.at("DK_FAKDAT"), "2024.03.01");
    EXPECT_EQ(r.at("DK_BEZDAT"), "2024.03.15");
    EXPECT_EQ(r.at("DK_TAGE"), "10");
    EXPECT_EQ(r.at("DK_FAKNR"), "RE-7");
    EXPECT_EQ(r.at("DK_DOKUTYP"), "Rechnung");
    EXPECT_EQ(row("Umbau").at("DK_STATUS"), "1");  // same alias, other project: untouched
    EXPECT_TRUE(changes().empty());
}

TEST_F(DokuIndexStatus, ModeOneWithoutPaymentDateKeepsItLocallyAndSendsTheStandIn) {
    cloud();
    exec("INSERT INTO JoxTable (DK_ALIASDOKU, DK_GRUPPE, DK_KBEZ, DK_BEZDAT) VALUES ('55', 'Bau', 'R_S01', '2023.05.05')");
    dokustatusindex::Write(1, 3, "", 0, header(""));
    EXPECT_EQ(row("Bau").at("DK_BEZDAT"), "2023.05.05");
    EXPECT_EQ(row("Bau").at("DK_STATUS"), "3");
    ASSERT_EQ(changes().size(), 1u);
    const auto parsed = JoxPCloud::ParseChange(changes()[0].statement, 14);
    ASSERT_TRUE(parsed.has_value()) << changes()[0].statement;
    std::map<std::string, std::string> v;
    for (std::size_t i = 0; i < parsed->columns.size(); ++i) v[parsed->columns[i]] = parsed->values[i].text;
    EXPECT_EQ(v["DK_BEZDAT"], "1999.01.01");
    EXPECT_EQ(v["DK_SITRECHNUNG"], "2");  // the short name contains _S0
    EXPECT_EQ(v["DK_INUSEFROM"], "1");
    EXPECT_EQ(v["DK_BRUTTO"], "1234.55");
}

// The row goes out with its own catalogue, not the main one (a time-and-material document is priced
// from the catalogue it was made with); the main one only for a document without a row here.
TEST_F(DokuIndexStatus, ModeOneSendsTheRowsOwnCatalogue) {
    cloud();
    exec("INSERT INTO JoxTable (DK_ALIASDOKU, DK_GRUPPE, DK_KBEZ, DK_REGIE, DK_KATALOG) "
         "VALUES ('55', 'Bau', 'R_S01', 1, 'K7'), ('55', 'Umbau', 'X', 0, 'K9')");
    const std::pair<const char*, const char*> cases[] = {{"Bau", "K7"}, {"Umbau", "K9"}, {"Neubau", "K1"}};
    for (const auto& [project, catalogue] : cases) {
        clearChanges();
        Dokument().aKBezOrdner = project;
        dokustatusindex::Write(1, 3, "", 0, header(""));  // the header names the main catalogue, K1
        ASSERT_EQ(changes().size(), 1u) << project;
        const auto parsed = JoxPCloud::ParseChange(changes()[0].statement, 14);
        ASSERT_TRUE(parsed.has_value()) << changes()[0].statement;
        std::map<std::string, std::string> v;
        for (std::size_t i = 0; i < parsed->columns.size(); ++i) v[parsed->columns[i]] = parsed->values[i].text;
        EXPECT_EQ(v["DK_KATALOG"], catalogue) << project;
    }
}

// Another's mark stays theirs at the other users': a second user who opened the document all the
// same and leaves it sends the holder's mark along with the row, not the nameless "1".
TEST_F(DokuIndexStatus, ModeOneSendsTheRowsMarkAlong) {
    cloud();
    const std::string mark = dokuinuse::LockValue("bob", "05.03.2024 09:07:04");
    exec("INSERT INTO JoxTable (DK_ALIASDOKU, DK_GRUPPE, DK_KBEZ, DK_INUSEFROM) VALUES ('55', 'Bau', 'R_S01', '" +
         mark + "')");
    dokustatusindex::Write(1, 3, "", 0, header(""));
    ASSERT_EQ(changes().size(), 1u);
    const auto parsed = JoxPCloud::ParseChange(changes()[0].statement, 14);
    ASSERT_TRUE(parsed.has_value()) << changes()[0].statement;
    for (std::size_t i = 0; i < parsed->columns.size(); ++i) {
        if (parsed->columns[i] == "DK_INUSEFROM") {
            EXPECT_EQ(parsed->values[i].text, mark);
        }
    }
    EXPECT_EQ(row("Bau").at("DK_INUSEFROM"), mark);
}

TEST_F(DokuIndexStatus, ModesTwoAndThreeSetStatusAndPaymentData) {
    const struct {
        int mode, status;
        const char* date;
        double amount;
        const char* wantStatus;
        const char* wantDate;
        double wantNetto;
    } cases[] = {
        {2, 5, "15.03.2024", 0, "5", "", 10},
        {2, 2, "15.03.2024", 0, "2", "2024.03.15", 10},
        {3, 7, "2024.04.30", 88.25, "2", "2024.04.30", 88.25},  // always paid
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode * 100 + c.status);
        clearChanges();
        Tenant().CloudModus = false;
        cloud();
        exec("INSERT OR REPLACE INTO JoxTable (DK_ALIASDOKU, DK_GRUPPE, DK_STATUS, DK_BEZDAT, DK_NETTO) "
             "VALUES ('55', 'Bau', 1, '2023.05.05', 10)");
        dokustatusindex::Write(c.mode, c.status, c.date, c.amount, {});
        const Row r = row("Bau");
        EXPECT_EQ(r.at("DK_STATUS"), c.wantStatus);
        EXPECT_EQ(r.at("DK_BEZDAT"), c.wantDate);
        EXPECT_EQ(os::parseNumber(r.at("DK_NETTO")), c.wantNetto);
        ASSERT_EQ(changes().size(), 1u);
        const auto parsed = JoxPCloud::ParseChange(changes()[0].statement, 14);
        ASSERT_TRUE(parsed.has_value()) << changes()[0].statement;
        EXPECT_EQ(parsed->op, CloudChange::Op::Update);
    }
}

TEST_F(DokuIndexStatus, WithoutProjectLabelNothingIsWrittenAndTheProjectIsCleared) {
    // No main window: the label's caption is empty.
    Doku_set_Status(2, 2, "", 0);
    EXPECT_EQ(Dokument().aKBezOrdner, "");
    EXPECT_EQ(row("Bau").at("DK_STATUS"), "1");
}

}  // namespace
