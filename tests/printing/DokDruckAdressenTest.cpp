/*
 * Checks how four address panels are spread over the blocks A to D of a printed page, with their
 * titles, address numbers and a telephone block. Each test sets panels and settings, calls fill(),
 * and reads the recorded variables through v() or, for all four blocks at once, bloecke(). Filling
 * also writes back into the address data: it sets the vertical shift and can tick a panel's print
 * box, so changes from one fill carry over to the next within a test.
 */
#include "printing/DokDruckAdressen.h"

#include <gtest/gtest.h>

#include "DokDruckTenant.h"
#include "platform/report/core/RecordingEngine.h"

namespace {

class DokDruckAdressenTest : public DokDruckTenant {
protected:
    // The panel order is fixed: 0 debtor, 1 sender, 2 zK, 3 Geht an. Just the first and the last
    // get an address number, so a number in the output tells which panel it came from.
    void SetUp() override {
        DokDruckTenant::SetUp();
        const char* namen[] = {"Debitor", "Absender", "ZK", "GehtAn"};
        for (int i = 0; i < 4; ++i) {
            auto& p = a.panel[static_cast<std::size_t>(i)];
            p.name = namen[i];
            p.ort = "Bern";
            p.plz = "3000";
            p.titel = std::string("Titel ") + namen[i];
        }
        a.panel[0].adrNr = "4711";
        a.panel[3].adrNr = "815";
    }
    void fill() {
        ll.clearLog();
        Devis_FillAdressen(ll, s, a);
    }
    std::string v(const std::string& name) const {
        for (auto it = ll.log().rbegin(); it != ll.log().rend(); ++it)
            if (it->kind == "variable" && it->name == name) return it->value;
        return "<none>";
    }
    // Block texts and switches A to D: "text/switch".
    std::string bloecke() const {
        std::string out;
        for (const char* x : {"A", "B", "C", "D"}) {
            const std::string b = x;
            std::string text = v("vAdr" + b);
            // Keeps the first line, which is the panel's name here. Without a CR, find() gives
            // npos and the whole text stays.
            text = text.substr(0, text.find('\r'));
            out += b + "=" + text + "/" + v("bAdr" + b + "S1Ein") + " ";
        }
        return out;
    }

    DokDruckAdressen a;
    DokDruckSchalter s;
    report::RecordingEngine ll;
};

struct PanelCase {
    const char* name;
    int debitorLinks;
    int zustellen;       // panel number, 0 none
    int drucken;         // bits
    const char* bloecke;
    // 40 when neither C nor D is switched on, so what follows can move up, and 0 as soon as one of
    // them is in use.
    int versatz;
};

TEST_F(DokDruckAdressenTest, PanelsToBlocks) {
    // The debtor's left edge chooses the side: 100 still puts the debtor in block A, 101 in block
    // B. In the last case nobody is the delivery address, so A is switched on but gets no text.
    const PanelCase cases[] = {
        {"debtor only", 100, 1, 1, "A=Debitor/true B=<none>/false C=<none>/false D=<none>/false ", 40},
        {"debtor right", 101, 1, 1, "A=<none>/false B=Debitor/true C=<none>/false D=<none>/false ", 40},
        {"sender and Geht an", 20, 1, 1 | 2 | 8, "A=Debitor/true B=Absender/true C=GehtAn/true D=<none>/false ", 0},
        {"zK and Geht an, debtor right", 120, 1, 1 | 4 | 8,
         "A=ZK/true B=Debitor/true C=GehtAn/true D=<none>/false ", 0},
        {"no delivery", 20, 0, 1 | 2 | 4 | 8, "A=<none>/true B=Absender/true C=Debitor/true D=ZK/true ", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        set("Debitor", "links", std::to_string(c.debitorLinks));
        for (int i = 0; i < 4; ++i) {
            a.panel[static_cast<std::size_t>(i)].zustellen = c.zustellen == i + 1;
            // Bit i stands for panel i: 1 | 4 | 8 = 13 prints panels 0, 2 and 3 but not the
            // sender.
            a.panel[static_cast<std::size_t>(i)].drucken = (c.drucken >> i) & 1;
        }
        fill();
        EXPECT_EQ(bloecke(), c.bloecke);
        EXPECT_EQ(a.AdressVersatzY, c.versatz);
    }
    // These checks see the last case, since fill() clears the log. The sender's title is defined
    // even though address titles are not switched on.
    EXPECT_EQ(v("vAdrBTitel"), "Titel Absender");
    EXPECT_EQ(v("vAdrA"), "<none>");  // no delivery panel: the sample stays
}

TEST_F(DokDruckAdressenTest, BlockTextLinesAndTitles) {
    a.panel[0] = {"Herr", " Hans ", "Muster", "", "Bahnhofstrasse 1", " ", "3000", "Bern", true, true, "An", "4711"};
    set("Debitor", "links", "20");
    fill();
    // Blanks around the first name are trimmed, and the empty extra line and the blank second
    // street line leave no gap.
    EXPECT_EQ(v("vAdrA"), "Herr\rHans Muster\rBahnhofstrasse 1\r3000 Bern");
    EXPECT_EQ(v("vAdrATitel"), "<none>");  // address titles not printed
    EXPECT_EQ(v("bAdrATitS1Ein"), "false");
    s.AdressTitelDrucken = true;
    s.DruckKleinschrift = 1;
    fill();
    EXPECT_EQ(v("vAdrATitel"), "an");
    EXPECT_EQ(v("bAdrATitS1Ein"), "true");
    EXPECT_EQ(v("vAdrA").substr(0, 4), "Herr");  // address lines keep their case
}

TEST_F(DokDruckAdressenTest, AddressNumbers) {
    set("Debitor", "links", "20");
    a.panel[0].zustellen = a.panel[0].drucken = true;
    fill();
    EXPECT_EQ(v("vAdrANr"), "");
    // Document type 2 prints the address number without further settings; with type 0 it takes
    // AdrNrOfferte.
    a.DokTypBS = 2;
    fill();
    EXPECT_EQ(v("vAdrANr"), "Adress-Nr.: 4711");

    a.DokTypBS = 0;
    a.panel[0].zustellen = false;
    a.panel[3].zustellen = a.panel[3].drucken = true;
    fill();
    EXPECT_EQ(v("vAdrANr"), "<none>");
    set("Debitor", "links", "120");
    set("Debitor", "AdrNrOfferte", "1");
    fill();
    // The number belongs to the delivery panel, now Geht an, and it moves to block B with the
    // debtor's place on the right.
    EXPECT_EQ(v("vAdrBNr"), "Adress-Nr.: 815");
}

TEST_F(DokDruckAdressenTest, SenderPlaceholder) {
    set("Debitor", "links", "20");
    set("Absender", "Platzhalter", "1");
    a.panel[0].zustellen = a.panel[0].drucken = true;
    set("Voreinst", "TfAbsender", "1");
    fill();
    EXPECT_TRUE(a.panel[1].drucken);  // the placeholder ticks the sender's box
    EXPECT_EQ(v("bAdrBS1Ein"), "true");
    EXPECT_EQ(v("vAdrB"), "");
    EXPECT_EQ(v("vAdrBTitel"), "");
    EXPECT_EQ(v("bTfAbs"), "true");

    set("Absender", "Platzhalter", "2");
    a.panel[1].drucken = true;
    fill();
    EXPECT_EQ(v("vAdrB"), "");
    EXPECT_EQ(v("bTfAbs"), "false");  // a printed sender leaves no room
}

TEST_F(DokDruckAdressenTest, TelephoneBlock) {
    set("Debitor", "links", "20");
    set("Debitor", "oben", "55");
    set("Seitenrand", "rechts", "15");
    a.panel[0].zustellen = a.panel[0].drucken = true;
    fill();
    EXPECT_EQ(v("bTfAbs"), "false");
    EXPECT_EQ(v("vTfAbsender"), "<none>");

    set("Voreinst", "TfAbsender", "1");
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(10, "", ""));
    TpSQLitefrm::CreateTable(10);
    auto& q = TpSQLitefrm::query();
    q.clear();
    q.add("INSERT INTO JoxTable (AD_NR, AD_TELEFON, AD_FAX, AD_NATEL, AD_EMAIL) VALUES (:N, :T, :F, :M, :E)");
    // The key must equal the adrNr of panel 0, by which the telephone data are found.
    q.setParam("N", db::Value(std::string("4711")));
    q.setParam("T", db::Value(std::string("031 111 11 11")));
    q.setParam("F", db::Value(std::string("")));
    q.setParam("M", db::Value(std::string("079 222 22 22")));
    q.setParam("E", db::Value(std::string("Info@Muster.CH")));
    ASSERT_TRUE(q.execSql());
    TpSQLitefrm::CloseDataBase();

    fill();
    // An empty fax number keeps its line and label.
    EXPECT_EQ(v("vTfAbsender"), "Telefon:\t031 111 11 11\r\nFax:\t\r\nNatel:\t079 222 22 22\r\nE-Mail:\tInfo@Muster.CH");
    EXPECT_EQ(v("iTfAbsY"), "55");
    EXPECT_EQ(v("iTfAbsX"), "125");
    EXPECT_EQ(v("bTfAbs"), "true");
    s.DruckKleinschrift = 1;
    fill();
    // Small print is checked on the label, the first eight characters.
    EXPECT_EQ(v("vTfAbsender").substr(0, 8), "telefon:");

    a.panel[0].adrNr = "9999";  // no such address: an empty block, still on
    fill();
    EXPECT_EQ(v("vTfAbsender"), "");
    EXPECT_EQ(v("bTfAbs"), "true");
}

TEST_F(DokDruckAdressenTest, FixedTextFonts) {
    set("FixTexte Font", "Grad", "11");
    // The size 8 applies when the text contains "SIA451" anywhere. The comparison minds case, so
    // "sia451" falls back to the configured 11.
    s.Basisdaten = "xSIA451y";
    fill();
    EXPECT_EQ(v("iFixSchrPt"), "8");
    s.Basisdaten = "sia451";
    fill();
    EXPECT_EQ(v("iFixSchrPt"), "11");
}

}  // namespace
