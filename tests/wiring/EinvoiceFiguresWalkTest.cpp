// The attached e-invoice carries the figures the print shows: an invoice of the demo project with
// positions of three VAT classes (laid into its working database while it is closed), a discount,
// a surcharge, a deduction and the steps of 0.05 typed on its conditions tab, prices exclusive or
// inclusive of VAT.
#include "PrintDialogWalk.h"
#include "../printing/RegionalScope.h"

#include "conditions/TpTSKonditionen.h"
#include "foundation/JoxAppData.h"
#include "foundation/MainGlobals.h"
#include "datastore/Base64.h"
#include "platform/db/Connection.h"
#include "platform/ini/Cp1252.h"
#include "platform/os/Regional.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QStandardPaths>

#include <regex>

namespace acceptance {
namespace {

class EinvoiceFiguresWalk : public PrintDialogWalk {
protected:
    widgets::StringGrid* kond() { return window().pTSKonditionen->pAdvSGKond; }
    int kondRow(const std::string& key) {
        for (int r = 0; r < kond()->rowCount(); ++r)
            if (kond()->cell(1, r) == key) return r;
        return -1;
    }
    // Clicked, typed and Enter, the number in the user's decimal sign.
    void typeCondition(const std::string& name, int col, std::string number) {
        const os::RegionalSettings r = os::processFormat();
        for (char& c : number)
            if (c == '.' && !r.decimalSign.empty()) c = r.decimalSign[0];
        const int row = kondRow(name);
        ASSERT_GT(row, 0) << name;
        clickCell(kond(), col, row);
        type(kond()->focusWidget() ? kond()->focusWidget() : kond(), number);
        key(QApplication::focusWidget() ? QApplication::focusWidget() : kond(), Qt::Key_Return);
        settleInput();
    }
    static bool change(const std::filesystem::path& database, const std::string& sql) {
        db::Connection c;
        return c.open(database) && c.exec(sql);
    }
    // The values of every element `name` of the XML, in order.
    static std::vector<std::string> all(const std::string& xml, const std::string& name) {
        std::vector<std::string> out;
        const std::regex e("<" + name + "(?: [^>]*)?>([^<]*)<");
        for (auto it = std::sregex_iterator(xml.begin(), xml.end(), e); it != std::sregex_iterator(); ++it)
            out.push_back((*it)[1].str());
        return out;
    }
};

TEST_F(EinvoiceFiguresWalk, TheAttachedInvoiceCarriesTheFiguresThePrintShows) {
    for (const char* tool : {"pdftotext", "pdfdetach", "pdftoppm", "zbarimg"})
        if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << tool << " missing";
    RegionalScope swiss(".", "'");
    SetDruckEngine(nullptr);  // the report engine and its preview
    // A tenant that works with several VAT rates, as its settings keep it from an earlier session.
    JoxAppData().WriteFloat("MWSTMehrere", "aktiv", true, 1);
    start();
    ASSERT_TRUE(::Hauptlayout().aMwstMehrere);
    newDocument("RE-MWST", "Rechnung Mehrwertsteuer");
    invoiceTo("Rechnung", "000101");
    const std::filesystem::path invoice = walkdata::workingDatabase();
    // Its positions, one of each VAT class, written while it is closed, as another user's program could.
    openFromBrowser("RE-001");
    const struct { const char* text; const char* meh; const char* menge; const char* preis; const char* total; const char* mwst; } lines[] = {
        {"Wand streichen", "m2", "20", "54.05", "1081.00", "A"},
        {"Farbe", "Stk", "3", "35.90", "107.70", "B"},
        {"Reinigung", "h", "2.5", "100", "250.00", "C"},
    };
    ASSERT_TRUE(change(invoice, "DELETE FROM JoxPosi"));
    int pkey = 1;
    for (const auto& l : lines) {
        ASSERT_TRUE(change(invoice, "INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, KETYP, POSTXT, PICHOEHE, MEH, MENGE, PREIS, TOTAL, "
                                    "MWSTTYP) VALUES (" + std::to_string(pkey) + ", 0, '" + std::to_string(pkey) + "', 'L', '" +
                                    Base64Encode(cp1252::fromUtf8(l.text)) + "', 1, '" + l.meh + "', " + l.menge + ", " +
                                    l.preis + ", " + l.total + ", '" + l.mwst + "')"));
        ++pkey;
    }
    openFromBrowser("RE-MWST");
    chooseTab(window().pTSKonditionen);
    if (!window().pTSKonditionen->pCBrunden->isChecked()) click(window().pTSKonditionen->pCBrunden);
    typeCondition("T1", 3, "8.1");
    typeCondition("T2", 3, "2.6");
    typeCondition("T3", 3, "0");
    typeCondition("A1", 3, "5");
    typeCondition("L1", 4, "12");
    typeCondition("N1", 4, "500");
    const struct {
        const char* name;
        bool inclusive;
        std::vector<std::string> classes;   // rate:net:VAT
        const char* grand;
        const char* due;
    } cases[] = {
        {"exclusive", false, {"2.60:103.20:2.70", "8.10:1035.95:83.90", "0.00:239.60:0.00"}, "1465.35", "965.35"},
        {"inclusive", true, {"2.60:100.60:2.60", "8.10:958.35:77.60", "0.00:239.60:0.00"}, "1378.75", "878.75"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        chooseTab(window().pTSKonditionen);
        auto items = window().pTSKonditionen->pRGMWSt->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
        ASSERT_GT(items.size(), 1);
        if (!items[c.inclusive ? 1 : 0]->isChecked()) click(items[c.inclusive ? 1 : 0]);
        settle();
        const std::filesystem::path pdf = dataFolder() / (std::string("figures-") + c.name + ".pdf");
        const std::string printed = printToPdf(pdf, [&](TpFrmPrnDoku1folge& d) {
            if (d.pCBMwstInfo->isChecked() != c.inclusive) click(d.pCBMwstInfo);
        });
        const std::filesystem::path xml = dataFolder() / (std::string("figures-") + c.name + ".xml");
        run("pdfdetach -savefile factur-x.xml -o " + quoted(xml) + " " + quoted(pdf));
        ASSERT_TRUE(std::filesystem::exists(xml)) << "no factur-x.xml in the PDF";
        EXPECT_EQ(einvoiceCheck(xml), "");
        const std::string x = testenv::readFile(xml);
        const std::string head = x.substr(x.find("<ram:ApplicableHeaderTradeSettlement>"));
        const std::vector<std::string> rates = all(head, "ram:RateApplicablePercent");
        const std::vector<std::string> bases = all(head, "ram:BasisAmount");
        const std::vector<std::string> vats = all(head, "ram:CalculatedAmount");
        std::vector<std::string> written;
        for (std::size_t i = 0; i < vats.size() && i < rates.size() && i < bases.size(); ++i)
            written.push_back(rates[i] + ":" + bases[i] + ":" + vats[i]);
        EXPECT_EQ(written, c.classes) << x;
        // The print shows what the file says: each VAT amount and what is due.
        for (const std::string& vat : vats)
            if (vat != "0.00") EXPECT_NE(printed.find(vat), std::string::npos) << vat << "\n" << printed;
        EXPECT_NE(printed.find(c.due), std::string::npos) << printed;
        // The slip asks for what the file says is due.
        const std::vector<std::string> qr = qrPayloads(pdf);
        ASSERT_EQ(qr.size(), 1u);
        EXPECT_NE(qr.front().find("\n" + std::string(c.due) + "\nCHF\n"), std::string::npos) << qr.front();
        EXPECT_EQ(all(x, "ram:GrandTotalAmount"), std::vector<std::string>{c.grand});
        EXPECT_EQ(all(x, "ram:TotalPrepaidAmount"), std::vector<std::string>{"500.00"});
        EXPECT_EQ(all(x, "ram:DuePayableAmount"), std::vector<std::string>{c.due});
    }
}

}  // namespace
}  // namespace acceptance
