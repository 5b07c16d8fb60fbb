// The positions' tab stops ("TabAktiv", on in the demo tenant's factory values) on the demo offer in
// the program's own window: a text the small rich-text model holds whole gets the six stops, one
// with formatting the model drops is stored as it came, byte for byte, after an opening and "Ordner".
#include "AcceptanceDocuments.h"

#include "datastore/Base64.h"
#include "foundation/JoxAppData.h"
#include "platform/ini/Cp1252.h"

#include <QMetaObject>

#include <string>
#include <vector>

namespace acceptance {
namespace {

class TabStopsWalk : public DocumentWalk {
protected:
    // The positions of the rows given, as they were written and as they are stored now.
    struct Row {
        std::string posnr, rtf, stored;
    };
    static std::string storedText(const std::string& posnr) {
        return walkdata::stored("SELECT POSTXT FROM JoxPosi WHERE RAPNR = 0 AND POSNR = '" + posnr + "'");
    }
    // "Ordner", and the browser left by its back button: the open document is stored and left.
    void toTheBrowserAndBack() {
        whenModal([](QWidget* m) { QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection); });
        click(window().pTBOrdner);
        settle();
        expectModalsAnswered();
    }
};

TEST_F(TabStopsWalk, OnlyATextTheModelHoldsWholeGetsTheStopsTheOthersAreStoredAsTheyCame) {
    start();
    ASSERT_TRUE(JoxAppData().ReadBool("Positionen", "TabAktiv", false));
    openFromBrowser("OF-001");
    const std::filesystem::path offer = walkdata::workingDatabase();
    openFromBrowser("RE-001");
    const std::string head = R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fnil\fcharset0 Arial;}}\viewkind4\uc1)";
    std::vector<Row> rows = {
        {"901", head + R"(\pard\f0\fs20 Decke\tab 12 m2\par})", ""},
        {"902", head + R"(\pard\f0\fs20 Alt\tab\strike entfernt\strike0  neu\par})", ""},
        {"903", head + R"(\trowd\cellx3000\cellx6000\pard\intbl\f0\fs20 Wand\tab A\cell Boden\cell\row})", ""},
        {"904", head + R"(\pard\sa200\sl276\slmult1\f0\fs20 Sockel\tab\highlight3 gelb\highlight0\par})", ""},
    };
    // Written while the offer is closed, as a tender import or another user's program writes them.
    for (Row& r : rows) {
        r.stored = Base64Encode(r.rtf);
        ASSERT_TRUE(change(offer, "INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, POSTXT, PICHOEHE, MEH, KETYP, MENGE, PREIS, "
                                  "TOTAL) SELECT MAX(PKEY) + 1, 0, '" + r.posnr + "', '" + r.stored +
                                  "', 1, 'm2', 'M', 1, 10, 10 FROM JoxPosi"));
    }
    openFromBrowser("OF-001");
    openPositionsTab();
    toTheBrowserAndBack();
    openFromBrowser("OF-001");

    const std::string plain = cp1252::toUtf8(Base64Decode(storedText("901")));
    EXPECT_NE(plain.find(R"(\tx120\tx2880\tx3600\tx4200\tx4800\tx5400)"), std::string::npos) << plain;
    EXPECT_NE(plain.find("Decke"), std::string::npos) << plain;
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_EQ(storedText(rows[i].posnr), rows[i].stored) << rows[i].rtf << "\nis stored as\n"
                                                            << Base64Decode(storedText(rows[i].posnr));
}

}  // namespace
}  // namespace acceptance
