// The first-page letterhead of the document print: its switch and place from the letterhead's
// section, its text from the letterhead table by the last printed letterhead.
#include "DokDruckTenant.h"

#include "platform/report/core/RecordingEngine.h"
#include "printing/DokDruckSeite.h"

namespace {

class Briefkopf : public DokDruckTenant {};

TEST_F(Briefkopf, TheSectionSwitchesItAndTheLastPrintedLetterheadGivesItsText) {
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(16, "", ""));
    TpSQLitefrm::CreateTable(16);
    ASSERT_TRUE(TpSQLitefrm::connection().exec(
        "INSERT INTO XY_JoxRudud (NR1, TEXT) VALUES ('101', 'Kopf eins'), ('103', '{\\rtf1 Kopf drei}')"));
    TpSQLitefrm::CloseDataBase();
    struct Case {
        int ersteSeite, oben, lastdruck;
        const char *ein, *posY, *text;   // text: a part of the declared rich text
    } cases[] = {{0, 15, 3, "false", "0", ""},
                 {1, 15, 0, "true", "15", "Kopf eins"},   // 0 is read as letterhead 1
                 {1, 20, 3, "true", "20", "{\\rtf1 Kopf drei}"},
                 {1, 0, 7, "true", "0", "\\rtf"}};        // no row: an empty text
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastdruck);
        const JoxAppData a;
        a.WriteInteger("Briefkopf105", "erste Seite", true, c.ersteSeite);
        a.WriteInteger("Briefkopf105", "oben", true, c.oben);
        a.WriteInteger("Briefkopf", "Lastdruck", true, c.lastdruck);
        report::RecordingEngine e;
        Listen_FillBriefkopf(e, 105);
        EXPECT_EQ(e.value(report::DeclKind::Variable, "bKopfS1Ein"), c.ein);
        EXPECT_EQ(e.value(report::DeclKind::Variable, "iBriefS1PosY"), c.posY);
        const std::string text = e.value(report::DeclKind::Variable, "vRTFKopfS1");
        if (*c.text) EXPECT_NE(text.find(c.text), std::string::npos) << text;
        else EXPECT_EQ(text, "");
    }
}

}  // namespace
