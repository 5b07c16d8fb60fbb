// Every slip kind of the demo invoice's bank prints its slip on the last page, and on a page of its
// own when the dialog asks for it or for the advertising above it, or when the totals leave no room
// for it: the orange and the red slip with the bank, the participant number and the payer, the
// QR-bill whole with its two parts and its code.
#include "PrintDialogWalk.h"

#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxAppData.h"
#include "platform/db/Connection.h"
#include "WalkData.h"

#include <QCheckBox>
#include <QStandardPaths>

namespace acceptance {
namespace {

class PrintSlipWalk : public PrintDialogWalk {};

TEST_F(PrintSlipWalk, EachSlipKindPrintsOnTheLastPageAndOnAPageOfItsOwnWhenAsked) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext missing";
    SetDruckEngine(nullptr);  // the report engine and its preview
    start();
    // The advertising text the dialog's box prints, as the user chose it last time.
    const std::filesystem::path werbung = dataFolder() / "werbung.rtf";
    testenv::writeFile(werbung, "{\\rtf1\\ansi Fr\\'fchlingsaktion: Fassaden 10% g\\'fcnstiger\\par}");
    JoxAppData().WriteString("EZ", "letzteDatei", true, os::toWindowsPath(werbung));
    // The invoice cut to its first position while it is closed, as another user's program could:
    // its totals end high enough on the first page for the slip below them.
    openFromBrowser("RE-001");
    const std::filesystem::path invoice = walkdata::workingDatabase();
    openFromBrowser("OF-001");
    {
        db::Connection db;
        ASSERT_TRUE(db.open(invoice));
        ASSERT_TRUE(db.exec("DELETE FROM JoxPosi WHERE PKEY > (SELECT MIN(PKEY) FROM JoxPosi)"));
    }
    openFromBrowser("RE-001");
    struct Case {
        const char* name;
        int typ;          // the bank's slip: 0 orange, 1 red, 2 QR-bill
        bool neueSeite;   // the dialog's new-page box
        bool werbung;     // the advertising box: its text above the slip, on a page of its own
        bool ohnePlatz;   // no room below the totals: the slip takes a page of its own
    };
    // The title at its factory place leaves room below the totals for the orange and the red slip,
    // not for the QR-bill with its cutting line above it.
    const Case cases[] = {
        {"orange slip", 0, false, false, false},
        {"red slip", 1, false, false, false},
        {"QR-bill without room below the totals", 2, false, false, true},
        {"QR-bill on a page of its own as asked", 2, true, false, false},
        {"orange slip with its advertising", 0, false, true, false},
    };
    std::size_t pagesBelow = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bank's slip kind and participant number, as the bank window stores them.
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(8, "", ""));
        TpSQLitefrm::connection().exec("ALTER TABLE JoxTable ADD COLUMN BA_TYP INTEGER");
        EXPECT_TRUE(TpSQLitefrm::connection().exec("UPDATE JoxTable SET BA_TYP = " + std::to_string(c.typ) +
                                                   ", BA_TNR = '01-12345-6'"));
        TpSQLitefrm::CloseDataBase();
        const std::filesystem::path pdf = dataFolder() / ("slip-" + std::to_string(&c - cases) + ".pdf");
        const std::string all = printToPdf(pdf,
                                           [&](TpFrmPrnDoku1folge& d) {
                                               if (d.pCBoxWerbung->isChecked() != c.werbung) click(d.pCBoxWerbung);
                                               if (d.pCBoxNeueSeite->isChecked() != (c.neueSeite || c.werbung))
                                                   click(d.pCBoxNeueSeite);
                                           });
        std::vector<std::string> pages;
        for (std::size_t from = 0, ff; (ff = all.find('\f', from)) != std::string::npos; from = ff + 1)
            pages.push_back(all.substr(from, ff - from));
        ASSERT_FALSE(pages.empty()) << all;
        const std::string& last = pages.back();
        if (&c == cases) pagesBelow = pages.size();
        const bool eigeneSeite = c.neueSeite || c.werbung || c.ohnePlatz;
        EXPECT_EQ(pages.size(), pagesBelow + (eigeneSeite ? 1 : 0)) << all;
        EXPECT_EQ(last.find("Total") == std::string::npos, eigeneSeite) << last;
        EXPECT_EQ(last.find("Frühlingsaktion") != std::string::npos, c.werbung) << last;
        EXPECT_EQ(all.find("Frühlingsaktion"), all.rfind("Frühlingsaktion")) << "on the slip's page only";
        for (std::size_t i = 0; i + 1 < pages.size(); ++i) {
            EXPECT_EQ(pages[i].find("Zahlteil"), std::string::npos) << i;
            EXPECT_EQ(pages[i].find("01-12345-6"), std::string::npos) << i;
        }
        EXPECT_EQ(last.find("Zahlteil") != std::string::npos, c.typ == 2) << last;
        if (c.typ == 2) {
            EXPECT_NE(last.find("Empfangsschein"), std::string::npos) << last;
            // Whole: its one code reads.
            const std::vector<std::string> codes = qrPayloads(pdf);
            ASSERT_EQ(codes.size(), 1u);
            EXPECT_EQ(codes[0].rfind("SPC", 0), 0u) << codes[0];
            continue;
        }
        for (const char* t : {"01-12345-6", "Malerei Muster AG", "Huber"}) EXPECT_NE(last.find(t), std::string::npos) << t << "\n" << last;
    }
}

}  // namespace
}  // namespace acceptance
