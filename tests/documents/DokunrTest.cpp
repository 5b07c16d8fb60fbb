// The document and invoice number counter dialogs.
#include "DokuIndexTenant.h"

#include "documents/Dokunr.h"
#include "documents/Faknummer.h"
#include "foundation/TabEintrag.h"
#include "platform/widgets/SpinEdit.h"

#include <QLineEdit>

namespace {

using Dokunr = DokuIndexTenant;

// A short number is filled with zeros on the left; a long one keeps only its last n characters.
// "RE-2024-0042" cut to 6 becomes "4-0042", so a prefix is lost, and an empty number becomes all
// zeros.
TEST(DokunrRule, NumberFittedToTheDigitCount) {
    const struct {
        const char* number;
        int n;
        const char* fitted;
    } cases[] = {{"42", 6, "000042"}, {"RE-2024-0042", 6, "4-0042"}, {"", 4, "0000"}, {"123", 3, "123"}};
    for (const auto& c : cases) EXPECT_EQ(counters::Stellen_anpassen(c.number, c.n), c.fitted) << c.number;
}

TEST_F(Dokunr, SpinRangesAndStepAdjustTheNumber) {
    TpFrmFakNummer fak;
    EXPECT_EQ(fak.pSEStellen->minimum(), 3);
    EXPECT_EQ(fak.pSEStellen->maximum(), 10);
    TpFrmDokuNr dok;
    EXPECT_EQ(dok.pSEStellen->minimum(), 1);
    EXPECT_EQ(dok.pSEStellen->maximum(), 15);

    TabEintrag().WriteString("Dokument", "DokNr", false, "42");
    // The stored count of 5 becomes the field's maximum length, but activation does not fit the
    // number itself: "42" is shown as read, not as "00042".
    TabEintrag().WriteFloat("Dokument", "DokStellen", 5);
    dok.FormActivate();
    EXPECT_EQ(dok.pEDokNr->text().toStdString(), "42");
    EXPECT_EQ(dok.pEDokNr->maxLength(), 5);
    // The step from 5 to 6 rewrites the number at the new width, which gives six characters.
    dok.pSEStellen->stepUp();
    EXPECT_EQ(dok.pEDokNr->text().toStdString(), "000042");
    dok.pSEStellen->setValue(3);  // typed, not stepped: the number stays
    EXPECT_EQ(dok.pEDokNr->text().toStdString(), "000042");
}

// Both fields are stored only by the Ok click. The first dialog gets "X" typed in and is left with
// the back click, so "RE-7" must still be stored.
TEST_F(Dokunr, OkWritesBothBackWritesNothing) {
    const TabEintrag tab;
    tab.WriteString("Faktura", "FakNr", false, "RE-7");
    tab.WriteFloat("Faktura", "FakStellen", 4);
    {
        TpFrmFakNummer fak;
        fak.FormActivate();
        fak.pEFakNr->setText("X");
        fak.pBBzurueckClick();
    }
    EXPECT_EQ(tab.ReadString("Faktura", "FakNr", false), "RE-7");
    TpFrmFakNummer fak;
    fak.FormActivate();
    fak.pBBokClick();  // unchanged values go back as read
    EXPECT_EQ(tab.ReadString("Faktura", "FakNr", false), "RE-7");
    EXPECT_EQ(tab.ReadFloat("Faktura", "FakStellen"), 4.0f);
    fak.FormActivate();
    fak.pEFakNr->setText("");
    // The count is set here, not stepped, so the emptied number stays empty and is stored that way
    // instead of as eight zeros.
    fak.pSEStellen->setValue(8);
    fak.pBBokClick();
    EXPECT_EQ(tab.ReadString("Faktura", "FakNr", false), "");
    EXPECT_EQ(tab.ReadFloat("Faktura", "FakStellen"), 8.0f);
}

}  // namespace
