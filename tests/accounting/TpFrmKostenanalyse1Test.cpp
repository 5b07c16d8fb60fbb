// The cost analysis offscreen over a conditions grid and the positions of a document.
#include "ModalAnswers.h"
#include "TestEnv.h"
#include "TestShots.h"
#include "accounting/RegisterAccounting.h"
#include "accounting/TpFrmKostenanalyse1.h"
#include "datastore/TpSQLitefrm.h"
#include "documents/OpenDocument.h"
#include "foundation/JoxPfade.h"
#include "foundation/MainGlobals.h"
#include "foundationui/DialogPlacement.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"
#include "platform/widgets/StringGrid.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST(Kostenanalyse, AmountsDiscountsPerHourAndSharesOfTheCostTypes) {
    const fs::path root = testenv::freshDir("kostenanalyse");
    const fs::path data = root / "Daten" / "Firma";
    fs::create_directories(data / "Dokumente" / "Bau" / "1");
    fs::create_directories(data / "Stammdaten");
    os::setProgramFolder(root / "prog");
    testenv::writeFile(root / "prog" / "Mandanten.ini", "[Firma]\r\nRududIniPfad=" + os::toWindowsPath(data) + "\r\n");
    testenv::writeFile(root / "prog" / "Sprache" / "Texte.de", "[Texte]\r\nT_140=Std\r\nT_1466=h\r\nT_123=Total\r\n");
    const fs::path appdata = os::toHostPath(JoxPfade().AppDataPath(true));
    testenv::writeFile(appdata / "AktMandant.jox", "[Mandant]\r\naktiv=Firma\r\n");
    testenv::writeFile(appdata / "RududAppData_Firma.jox", "");
    Tenant().CloudModus = false;
    os::setProcessThousandsSeparator("'");
    os::setProcessDecimalSign(".");
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(30, "Bau", "1"));
    TpSQLitefrm::CreateTable(32);
    // labour in hours 10, any cost type in the second hour unit 2; material in the first unit does not count
    ASSERT_TRUE(TpSQLitefrm::connection().exec(
        "INSERT INTO JoxPosi (PKEY, KETYP, MEH, MENGE) VALUES ('1', 'L', 'Std', 10), ('2', 'M', 'h', 2), ('3', 'M', 'Std', 5)"));
    TpSQLitefrm::CloseDataBase();
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(4, "", ""));
    TpSQLitefrm::CreateTable(4);
    ASSERT_TRUE(TpSQLitefrm::connection().exec("INSERT INTO JoxTable (WA_NR, WA_WAEHRUNG) VALUES (1, 'Euro')"));
    TpSQLitefrm::CloseDataBase();
    Dokument().aKBezOrdner = "Bau";
    Dokument().aAliasDoku = "1";

    QWidget mainWindow;
    auto* kond = new widgets::StringGrid(&mainWindow);
    kond->setObjectName("pAdvSGKond");
    kond->setColCount(11);
    kond->setRowCount(5);
    const struct {
        int row;
        const char *key, *a, *b, *discount;
    } rows[] = {{1, "K0", "1'000.00", "200.00", "100.00"}, {2, "K1", "500.00", "", ""}, {3, "K9", "300.00", "0", "30.00"}};
    for (const auto& r : rows) {
        kond->setCell(1, r.row, r.key);
        kond->setCell(6, r.row, r.a);
        kond->setCell(7, r.row, r.b);
        kond->setCell(8, r.row, r.discount);
    }
    RegisterAccountingForms();
    bool shown = false;
    modal::Answers modal;
    modal.when([&](QWidget* d) {
        auto* f = qobject_cast<TpFrmKostenanalyse1*>(d);
        ASSERT_NE(f, nullptr) << d->metaObject()->className();
        shown = true;
        EXPECT_EQ(f->pAdvSGKopf->cell(6, 1), "12");
        auto* g = f->pAdvSGAnalyse;
        EXPECT_EQ(g->cell(3, 0).substr(g->cell(3, 0).size() - 3), "\xE2\x82\xAC");  // EURO shown as the euro sign
        EXPECT_EQ(g->rowTexts(1), (std::vector<std::string>{"S) " + g->cell(0, 1).substr(3), "1'200.00", "8.33", "100.00",
                                                            "1'100.00", "91.67", "58.83"}));
        EXPECT_EQ(g->rowTexts(2)[1], "500.00");
        EXPECT_EQ(g->rowTexts(2)[2], "");  // no discount
        EXPECT_EQ(g->rowTexts(2)[5], "41.67");
        EXPECT_EQ(g->rowTexts(3)[1], "");  // a cost type without a row keeps its label only
        EXPECT_EQ(g->rowTexts(3)[5], "");
        EXPECT_EQ(g->rowTexts(10)[4], "270.00");
        EXPECT_EQ(g->rowTexts(10)[6], "14.44");
        EXPECT_EQ(g->rowTexts(11), (std::vector<std::string>{"Total", "2'000.00", "18.33", "130.00", "1'870.00",
                                                             "155.84", "100.01"}));
        f->grab().save(testenv::shot("control", "kostenanalyse.png"));
        f->close();
    });
    OpenPlacedDialog(&mainWindow, "TpFrmKostenanalyse1", "pFrmKostenanalyse1", false);
    modal.expectAnswered();
    EXPECT_TRUE(shown);
    os::clearProcessFormat();
    os::setProgramFolder({});
}

}  // namespace
