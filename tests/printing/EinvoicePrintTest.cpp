// The e-invoice and the QR-bill of printed invoices: each case runs through the print dialog's OK
// and the preview's PDF export; the attached XML passes the EN 16931 check, and its amounts, the
// printed totals and the QR payload read from the page image agree.
#include "PrintFixture.h"
#include "PrintTools.h"
#include "RegionalScope.h"

#include "conditions/KondiBerechnen.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxPfade.h"
#include "platform/widgets/RichEdit.h"
#include "platform/widgets/StringGrid.h"
#include "positions/PosiRaster.h"
#include "printing/DruckDatenAnschluss.h"
#include "printing/QrZahlteil.h"

#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

QString q(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

// Lets the test be skipped where an outside program is missing, instead of failing on it. The jar
// is looked up at a fixed path, as it is not a program on the search path.
bool toolsThere() {
    for (const char* t : {"pdftotext", "pdfdetach", "pdftoppm", "zbarimg", "pdfinfo", "java", "xmllint"})
        if (QStandardPaths::findExecutable(t).isEmpty()) return false;
    return std::filesystem::exists("/usr/share/java/Saxon-HE.jar");
}

// Every text of an element in the XML, in order.
std::vector<std::string> all(const std::string& xml, const std::string& element) {
    std::vector<std::string> out;
    // The two opening forms, closed at once or followed by a blank for attributes, keep an element
    // from matching a longer name that starts the same way.
    const std::string open = "<" + element + ">", open2 = "<" + element + " ", close = "</" + element + ">";
    for (size_t at = 0;;) {
        size_t a = xml.find(open, at), b = xml.find(open2, at);
        // npos is the largest value of its type, so the minimum picks whichever form was found,
        // and npos remains only when neither was.
        const size_t s = std::min(a, b);
        if (s == std::string::npos) break;
        // Starts after the end of the opening tag, so attributes such as a currency do not end up
        // in the text. The element needs a closing tag and must not contain one of its own name.
        const size_t start = xml.find('>', s) + 1, end = xml.find(close, start);
        out.push_back(xml.substr(start, end - start));
        at = end;
    }
    return out;
}
std::string one(const std::string& xml, const std::string& element) {
    const auto v = all(xml, element);
    return v.empty() ? std::string("<none>") : v.front();
}
// "1081.00" as the print groups it: "1'081.00".
std::string grouped(const std::string& amount) {
    std::string s = amount, sign;
    // The sign is taken off first so that it is not counted as a digit when grouping; an amount
    // such as ".50" then gets its leading zero.
    if (!s.empty() && s[0] == '-') { sign = "-"; s.erase(0, 1); }
    if (!s.empty() && s[0] == '.') s = "0" + s;
    // The amount must have a decimal point, because the final substr starts at it.
    const size_t point = s.find('.');
    std::string whole = s.substr(0, point), out;
    for (size_t i = 0; i < whole.size(); ++i) {
        // A separator goes in where the digits still to come are a multiple of three: in "1081"
        // that is before the 0, with three left.
        if (i > 0 && (whole.size() - i) % 3 == 0) out += "'";
        out += whole[i];
    }
    return sign + out + s.substr(point);
}
// The leading zero makes an empty text count as 0, and rounding absorbs binary fractions just
// under the cent. It takes amounts without a sign.
long long cents(const std::string& amount) { return std::llround(std::stod("0" + amount) * 100); }

class EinvoicePrint : public PrintFixture {
protected:
    struct Line {
        const char* text;
        const char* unit;
        double qty;
        double price;
        char vatClass;   // 'A', 'B' or 'C'
    };
    // Amounts left at 0 mean that the invoice has no such condition; lay() then leaves the row
    // empty. The rates belong to the classes A, B and C in this order.
    struct Invoice {
        std::vector<Line> lines;
        std::array<double, 3> rates{8.1, 2.6, 0};
        bool inclusive = false;
        bool round05 = false;
        double discountPercent = 0;   // discount A) on Total 2
        double surcharge = 0;         // fixed surcharge A)
        double deduction = 0;         // fixed deduction after VAT
    };

    void SetUp() override {
        PrintFixture::SetUp();
        // Folder and alias return as fixed text in documentFolder(), so a change here has to be
        // made there as well.
        host->document.aBezDoku = "Rechnung Meier";
        host->document.aKBezOrdner = "Meier";
        host->document.aAliasDoku = "D0001";
        std::filesystem::create_directories(documentFolder());
        auto edit = [this](const char* name, const char* value) {
            auto* e = host->pages->findChild<QLineEdit*>(name);
            // Inside the lambda this leaves only the lambda: a missing field is reported and the
            // remaining fields are still filled.
            ASSERT_NE(e, nullptr) << name;
            e->setText(QString::fromUtf8(value));
        };
        edit("pEAName", "Maler Muster GmbH");
        edit("pEAAdr1", "Farbweg 3");
        edit("pEAPlz", "3000");
        edit("pEAOrt", "Bern");
        edit("pEDVorname", "Anna");
        edit("pEDName", "Meier");
        edit("pEDAdr1", "Seestrasse 12");
        edit("pEDPlz", "8002");
        edit("pEDOrt", "Zürich");
        edit("pEDoknr", "2025-017");
        // The slash cannot be part of a file name; the test expects it as an underscore in the
        // stored XML's name.
        edit("pEFakNr", "RE-2025/017");
        edit("pEFakdat", "16.12.2025");
        host->basis->pCBDokTyp->clear();
        // The entry has the same text as the document type inserted into the table below, which
        // carries the setting for the QR-bill.
        host->basis->pCBDokTyp->addItem("Rechnung");
        host->basis->pCBDokTyp->setCurrentIndex(0);
        host->basis->pCBAausdrucken->setChecked(true);
        // The invoice type prints the QR-bill; the tenant's bank has a QR-IBAN.
        table(6, "INSERT INTO JoxTable (DT_NR, DT_BEZEICHNUNG, DT_BS) VALUES ('1', 'Rechnung', 2)");
        // Address and bank row share the number 900, which ties them together.
        table(10, "INSERT INTO JoxTable (AD_NR, AD_SUCHTEXT, AD_ART) VALUES ('900', 'Berner Bank', '20')");
        table(8, "INSERT INTO JoxTable (BA_NR, BA_ZEILE1, BA_ZEILE2, BA_BANKNR, BA_TYP) VALUES "
                 "('900', 'Berner Bank', '3000 Bern', 'CH44 3199 9123 0008 8901 2', 2)");
        JoxAppData().WriteInteger("EZ", "Bank", true, 1);
        set("ZUGFeRD", "aktiv", true);
        JoxAppData().WriteString("Mwst", "Nummer", true, "CHE-123.456.789 MWST");
        answer = JoxMessage::kYes;
    }

    static std::filesystem::path documentFolder() {
        return os::toHostPath(JoxPfade().DataPath() + "\\Dokumente\\Meier\\D0001");
    }
    void table(int kind, const char* insert) { PrintTable(kind, insert); }

    // The positions go into the document's grid; the conditions grid is what the totals cascade
    // computes of them with the document's switches.
    void lay(const Invoice& inv) {
        widgets::StringGrid* g = host->positions->pAdvSGPosiB;
        g->setColCount(21);
        // One row more than there are lines, because row 0 is the heading and positions start at
        // 1.
        g->setRowCount(static_cast<int>(inv.lines.size()) + 1);
        kondi::Kaskade k;
        // Set before the line totals are computed, as k.runden below is already used for them.
        k.schalter.runden = inv.round05;
        k.schalter.mwstModus = inv.inclusive ? 1 : 0;
        int r = 1;
        for (const Line& l : inv.lines) {
            // The same rounded total goes into the grid and into the class sum, so the positions
            // and the cascade cannot drift apart. For example, 40 times 27.025 gives 1081.00.
            const double total = k.runden(l.qty * l.price);
            g->setCell(posi::cPosNr, r, std::to_string(r));
            g->setCell(posi::cText, r, l.text);
            g->setCell(posi::cMeh, r, l.unit);
            g->setCell(posi::cMenge, r, kondi::Zahltext(l.qty));
            g->setCell(posi::cPreis, r, kondi::Zahltext(l.price));
            g->setCell(posi::cTotal, r, kondi::Zahltext(total));
            g->setCell(posi::cMwst, r, std::string(1, l.vatClass));
            // Turns 'A', 'B', 'C' into 0, 1, 2, the index of the class sums and of the rates.
            const auto c = static_cast<size_t>(l.vatClass - 'A');
            k.dKeSumme[0][c][0] = k.runden(k.dKeSumme[0][c][0] + total);
            // One line of class B or C is enough to make this a document with several VAT rates.
            k.mwstMehrere = k.mwstMehrere || c > 0;
            ++r;
        }
        k.dMwstSatzA = inv.rates[0];
        k.dMwstSatzB = inv.rates[1];
        k.endbetragText = IniTexte::Text("T_917");
        kondi::Raster_aufbauen(k.kond, 0, {}, "MWST");
        kondi::Uebersicht_beschriften(k.blind);
        // blockzeile gives the row before the block's first entry, hence the + 1 here and at the
        // conditions below.
        const int tt = k.blockzeile(5);
        for (int c = 0; c < 3; ++c) k.kond.setCell(3, tt + 1 + c, kondi::Zahltext(inv.rates[static_cast<size_t>(c)]));
        if (inv.discountPercent != 0) {
            k.kond.setCell(2, k.blockzeile(2) + 1, "Rabatt");
            k.kond.setCell(3, k.blockzeile(2) + 1, kondi::Zahltext(inv.discountPercent));
        }
        if (inv.surcharge != 0) {
            k.kond.setCell(2, k.blockzeile(4) + 1, "Kleinmengenzuschlag");
            k.kond.setCell(4, k.blockzeile(4) + 1, kondi::Zahltext(inv.surcharge));
        }
        if (inv.deduction != 0) {
            k.kond.setCell(2, k.blockzeile(6) + 1, "Akontozahlung");
            k.kond.setCell(4, k.blockzeile(6) + 1, kondi::Zahltext(inv.deduction));
        }
        k.Summen_uebernehmen();
        // Runs last, once class sums, rates and conditions are in the grid; its result is what the
        // dialog gets to see.
        k.Kondi_berechnen(0);
        ShowConditions(k.kond, conditions->pAdvSGKond);
        (inv.inclusive ? inclusive : exclusive)->setChecked(true);
        // The dialog has to carry the same rounding choice the figures were computed with.
        conditions->pCBrunden->setChecked(inv.round05);
    }

    struct Printed {
        std::filesystem::path pdf;
        std::string text;      // pdftotext -layout
        std::string xml;       // the attached e-invoice
        std::string payload;   // the QR-bill read from the last page
    };
    // OK, then the PDF export from the preview; `before` runs on the open dialog.
    Printed print(const std::function<void(TpFrmPrnDoku1folge&)>& before = {}) {
        Printed p;
        // A fresh folder for each print, so that a PDF found there can only come from this run.
        const std::filesystem::path out = testenv::freshDir("einvoice-out");
        JoxAppData().WriteString("Export", "Pfad", true, os::toWindowsPath(out));
        PreviewExport preview;
        auto d = open();
        if (before) before(*d);
        // Has to be in place before the click, because the result in preview is read right after
        // it.
        ExportFromPreview(modals, preview);
        QTest::mouseClick(d->pBBok, Qt::LeftButton);
        // Takes the handler away again, since it works on the local preview object.
        modals.whenEachDialog({});
        EXPECT_TRUE(preview.exported) << preview.error;
        // The factory settings put the export in the project's subfolder.
        for (const auto& f : std::filesystem::recursive_directory_iterator(out))
            if (f.is_regular_file() && f.path().extension() == ".pdf") p.pdf = f.path();
        // The texts stay empty when nothing was exported, and the caller stops on the empty XML.
        if (p.pdf.empty()) return p;
        // Left for a person to look at, into $TESSARO_SHOTS when it is set.
        if (const char* shots = std::getenv("TESSARO_SHOTS")) {
            // Counts on across all prints of the run, so that the cases do not overwrite each
            // other's copy.
            static int n = 0;
            std::filesystem::copy_file(p.pdf, std::filesystem::path(shots) / ("einvoice-" + std::to_string(++n) + ".pdf"),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        p.text = RunTool("pdftotext", {"-layout", q(p.pdf), "-"});
        const std::filesystem::path xml = out.parent_path() / "detached-factur-x.xml";
        // The name is the same for each case. A file left from the case before would pass for this
        // one's if the PDF had no attachment.
        std::filesystem::remove(xml);
        RunTool("pdfdetach", {"-savefile", "factur-x.xml", "-o", q(xml), q(p.pdf)});
        if (std::filesystem::exists(xml)) p.xml = testenv::readFile(xml);
        p.payload = LastPageQr(p.pdf);
        return p;
    }
    // The EN 16931 schema and business rules; the output names the failed rules.
    static bool passesCheck(const std::string& xml, std::string& report) {
        const std::filesystem::path f = testenv::freshDir("einvoice-check") / "invoice.xml";
        testenv::writeFile(f, xml);
        // Starts at a failing value, so the check passes only when the tool reports 0.
        int rc = -1;
        report = RunTool(TESSARO_EINVOICE_CHECK, {q(f)}, &rc);
        return rc == 0;
    }
    // The payload's amount and currency (elements 19 and 20).
    static std::pair<std::string, std::string> qrAmount(const std::string& payload) {
        std::vector<std::string> e;
        size_t at = 0;
        for (size_t n; (n = payload.find('\n', at)) != std::string::npos; at = n + 1) e.push_back(payload.substr(at, n - at));
        // The last element has no line break after it and is missed by the loop.
        e.push_back(payload.substr(at));
        return e.size() > 19 ? std::make_pair(e[18], e[19]) : std::make_pair(std::string("<none>"), std::string());
    }
    // The totals block: the printed text after the last position.
    static std::string totalsBlock(const std::string& text, const std::string& lastLine) {
        // The last occurrence counts, as the text of a position may also appear further up in the
        // document.
        const size_t at = text.rfind(lastLine);
        // The block ends where the payment slip begins. The slip repeats the amount due, and
        // finding it there would say nothing about the printed totals.
        const size_t slip = text.find("Empfangsschein", at == std::string::npos ? 0 : at);
        return at == std::string::npos ? std::string() : text.substr(at, slip == std::string::npos ? std::string::npos : slip - at);
    }
};

struct Case {
    const char* name;
    // Written per VAT rate: "rate:net:VAT", and the totals.
    std::vector<std::string> classes;
    const char* grand;
    const char* prepaid;    // nullptr: none
    const char* rounding;   // nullptr: none
    const char* due;
};

TEST_F(EinvoicePrint, TheAttachedInvoiceCarriesTheFiguresThePrintShows) {
    if (!DruckDaten().Devis_FillPosition) GTEST_SKIP() << "the document print data are not connected";
    if (!toolsThere()) GTEST_SKIP() << "poppler-utils, zbar-tools, java or Saxon missing";
    // Point and apostrophe are what grouped() writes, so the print has to use the same signs.
    RegionalScope swiss(".", "'");
    // One line for each VAT class, 1081.00, 107.70 and 250.00 in total.
    const std::vector<Line> three = {{"Wand streichen", "m2", 40, 27.0250, 'A'},
                                     {"Farbe", "Stk", 3, 35.90, 'B'},
                                     {"Reinigung", "h", 2.5, 100.00, 'C'}};
    struct Run {
        Case c;
        Invoice inv;
    };
    // In the discounted cases the lines make 1438.70; 5 % off and 12.00 surcharge leave 1378.75.
    // Exclusive, VAT of 83.90 and 2.70 is added, giving 1465.35, and the deduction of 500.00
    // leaves 965.35. Inclusive, 1378.75 is already the grand total, and net and VAT of each rate
    // add up to its gross share: 958.35 + 77.60 = 1035.95.
    const Run runs[] = {
        {{"exclusive, one rate", {"8.10:1000.00:81.00"}, "1081.00", nullptr, nullptr, "1081.00"},
         {{{"Wand streichen", "m2", 40, 25.00, 'A'}}}},
        // One gross line of 1081.00 at 8.1 %: net 1000.00, VAT contained 81.00.
        {{"inclusive, one gross line", {"8.10:1000.00:81.00"}, "1081.00", nullptr, nullptr, "1081.00"},
         {{{"Wand streichen", "m2", 40, 27.025, 'A'}}, {8.1, 2.6, 0}, true}},
        {{"exclusive, three rates, discount, surcharge, deduction, 0.05",
          {"2.60:103.20:2.70", "8.10:1035.95:83.90", "0.00:239.60:0.00"}, "1465.35", "500.00", nullptr, "965.35"},
         {three, {8.1, 2.6, 0}, false, true, 5, 12.00, 500}},
        {{"inclusive, three rates, discount, surcharge, deduction, 0.05",
          {"2.60:100.60:2.60", "8.10:958.35:77.60", "0.00:239.60:0.00"}, "1378.75", "500.00", nullptr, "878.75"},
         {three, {8.1, 2.6, 0}, true, true, 5, 12.00, 500}},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.c.name);
        lay(run.inv);
        // Messages of the case before would otherwise be searched again below.
        shown.clear();
        // With inclusive prices the contained VAT and its net appear only in the VAT information,
        // and the checks below look for these amounts in the print.
        const Printed p = print([&](TpFrmPrnDoku1folge& d) { d.pCBMwstInfo->setChecked(run.inv.inclusive); });
        // Ends the whole test and not just this case, as the checks below cut pieces out of the
        // XML.
        ASSERT_FALSE(p.xml.empty()) << "no factur-x.xml in the PDF";
        std::string report;
        EXPECT_TRUE(passesCheck(p.xml, report)) << report << p.xml;
        // The document's folder keeps the file under the invoice number.
        EXPECT_EQ(testenv::readFile(documentFolder() / "Factur_RE-2025_017.xml"), p.xml);
        for (const auto& m : shown) EXPECT_EQ(m.text.find(IniTexte::Text("T_ZR01")), std::string::npos) << m.text;

        // Net basis and VAT per rate as written, and each on the printed totals block.
        const std::string block = totalsBlock(p.text, run.inv.lines.back().text);
        // The invoice lines come earlier in the XML and name their rates with the same element, so
        // the search starts at the settlement of the whole invoice.
        const size_t header = p.xml.find("<ram:ApplicableHeaderTradeSettlement>");
        const std::vector<std::string> rates = all(p.xml.substr(header), "ram:RateApplicablePercent");
        const std::vector<std::string> bases = all(p.xml.substr(header), "ram:BasisAmount");
        const std::vector<std::string> vats = all(p.xml.substr(header), "ram:CalculatedAmount");
        std::vector<std::string> written;
        // Rate, basis and VAT are matched by position, and the order of the rates counts in the
        // comparison: 2.60, then 8.10, then 0.00.
        for (size_t i = 0; i < vats.size(); ++i) written.push_back(rates[i] + ":" + bases[i] + ":" + vats[i]);
        EXPECT_EQ(written, run.c.classes) << p.xml;
        for (size_t i = 0; i < vats.size(); ++i) {
            // A rate without VAT, such as class C at 0 %, is checked in the XML only and not
            // looked for in the print.
            if (cents(vats[i]) == 0) continue;
            EXPECT_NE(block.find(grouped(vats[i])), std::string::npos) << vats[i] << "\n" << block;
            // Exclusive prices print the basis, inclusive ones the net of the contained VAT.
            EXPECT_NE(block.find(grouped(bases[i])), std::string::npos) << bases[i] << "\n" << block;
        }
        EXPECT_EQ(one(p.xml, "ram:GrandTotalAmount"), run.c.grand);
        EXPECT_EQ(one(p.xml, "ram:TotalPrepaidAmount"), run.c.prepaid ? run.c.prepaid : "<none>");
        EXPECT_EQ(one(p.xml, "ram:RoundingAmount"), run.c.rounding ? run.c.rounding : "<none>");
        // The grand total still includes what was deducted after VAT; due is what remains, as in
        // 1465.35 - 500.00 = 965.35.
        EXPECT_EQ(one(p.xml, "ram:DuePayableAmount"), run.c.due);
        // Inclusive prices print no total between the VAT and the deductions after it.
        if (!run.inv.inclusive || run.inv.deduction == 0)
            EXPECT_NE(block.find(grouped(run.c.grand)), std::string::npos) << block;
        EXPECT_NE(block.find(grouped(run.c.due)), std::string::npos) << block;
        if (run.c.prepaid) EXPECT_NE(block.find(grouped(run.c.prepaid)), std::string::npos) << block;
        // The slip asks for what the invoice says is due.
        EXPECT_EQ(qrAmount(p.payload), std::make_pair(std::string(run.c.due), std::string("CHF"))) << p.payload;
        EXPECT_NE(p.xml.find(qrAmount(p.payload).first), std::string::npos);
    }
}

}  // namespace
