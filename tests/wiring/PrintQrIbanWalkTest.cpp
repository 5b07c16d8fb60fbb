// The demo invoice's bank with a plain IBAN while the factory settings ask for QR references:
// each print run tells the user once that the slip needs a QR-IBAN.
#include "PrintDialogWalk.h"

#include "datastore/TpSQLitefrm.h"
#include "printing/QrZahlteil.h"

#include <algorithm>

namespace acceptance {
namespace {

class PrintQrIbanWalk : public PrintDialogWalk {};

TEST_F(PrintQrIbanWalk, TheMissingQrIbanIsToldOncePerPrintRun) {
    SetDruckEngine(nullptr);  // the report engine and its preview
    start();
    // The bank's IBAN changed to a plain one behind the window, as the bank window stores it.
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(8, "", ""));
    EXPECT_TRUE(TpSQLitefrm::connection().exec("UPDATE JoxTable SET BA_BANKNR = 'CH93 0076 2011 6238 5295 7'"));
    TpSQLitefrm::CloseDataBase();
    openFromBrowser("RE-001");
    const std::string note = IniTexte::Text(kTextQrrOhneQrIban);
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        notices.clear();
        printToPdf(dataFolder() / ("qrr-" + std::to_string(run) + ".pdf"));
        EXPECT_EQ(std::count_if(notices.begin(), notices.end(), [&](const std::string& t) { return t.find(note) != std::string::npos; }), 1)
            << ::testing::PrintToString(notices);
    }
}

}  // namespace
}  // namespace acceptance
