// A day in the office on the demo tenant, one document after the other in one window: what is
// typed stays whichever way the user leaves it, each document opens with its own rounding and
// catalogue, and each print carries its own e-invoice or none, with nothing of the print before.
#include "AcceptanceRegie.h"

#include "conditions/TpTSKonditionen.h"
#include "documents/OpenDocument.h"
#include "documents/TpFrmProjekt.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "mainwindow/TpMainfrm.h"
#include "masterdata/KatalogIndex.h"
#include "platform/db/Connection.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"
#include "platform/report/PreviewWindow.h"
#include "platform/widgets/StringGrid.h"
#include "positions/PosiRaster.h"
#include "positions/TpTSPositionen.h"
#include "positions/Zahlformat.h"
#include "printing/TpFrmPrnDoku1folge.h"
#include "settings/TpFrmVoreinst2.h"
#include "TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QProgressDialog>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <chrono>
#include <iostream>
#include <filesystem>
#include <regex>

namespace fs = std::filesystem;

namespace acceptance {
namespace {

void later(std::function<void()> step, int ms = 0) { QTimer::singleShot(ms, std::move(step)); }

int documentRow(widgets::StringGrid* docs, const std::string& kbez) {
    for (int r = 1; r < docs->rowCount(); ++r)
        if (docs->cell(1, r) == kbez || docs->cell(2, r) == kbez) return r;
    return -1;
}

std::string shown(double v) { return posi::Format("#,###,##0.00", v); }

class WorkingDay : public RegieWalkBase {
protected:
    widgets::StringGrid* grid() { return window().pTSPositionen->pAdvSGPosiB; }
    QCheckBox* roundingBox() { return window().pTSKonditionen->pCBrunden; }


    // "Ordner" with the open document as it is; the browser's amount of `kbez` read, then the
    // document `next` opened by a double click (or the browser left by "zurück" when empty).
    std::string leaveByOrdner(const std::string& kbez, const std::string& next) {
        std::string amount;
        whenModal([&, kbez, next](QWidget* m) {
            auto* browser = qobject_cast<TpFrmProjekt*>(m);
            ASSERT_NE(browser, nullptr) << m->metaObject()->className();
            const int row = documentRow(browser->pAdvSGDoku, kbez);
            ASSERT_GT(row, 0) << kbez;
            amount = browser->pAdvSGDoku->cell(4, row);
            if (next.empty()) {
                click(browser->pBBzurueck);
                return;
            }
            const int to = documentRow(browser->pAdvSGDoku, next);
            ASSERT_GT(to, 0) << next;
            doubleClickCell(browser->pAdvSGDoku, 1, to);
        });
        click(window().pTBOrdner);
        settle();
        expectModalsAnswered();
        if (!next.empty()) EXPECT_EQ(Dokument().aKBezDoku, next);
        return amount;
    }

    // The conditions tab's rounding box clicked until it shows `on`; the positions tab again.
    void setRounding(bool on) {
        chooseTab(window().pTSKonditionen);
        for (int i = 0; i < 2 && roundingBox()->isChecked() != on; ++i) {
            QTest::mouseClick(roundingBox(), Qt::LeftButton, Qt::NoModifier, QPoint(8, roundingBox()->height() / 2));
            settle();
        }
        ASSERT_EQ(roundingBox()->isChecked(), on);
        openPositionsTab();
    }

    // A column of the open document's stored position of the grid row.
    std::string stored(const std::string& column, int row) {
        const std::string pkey = grid()->cell(posi::cPKey, row);
        std::string value = "<none>";
        const fs::path file = os::toHostPath(
            JoxPfade().DocumentDbPath(JoxStrings::CleanFileName(Dokument().aKBezOrdner), Dokument().aAliasDoku));
        db::Connection c;
        if (!pkey.empty() && c.open(file)) {
            db::DataSet d = c.select("SELECT " + column + " FROM JoxPosi WHERE PKEY = ?1", {{1, pkey}});
            if (d.ok() && !d.isEmpty()) value = d.rows().front()[0].toString();
        }
        return value;
    }
    int firstEmptyRow() {
        for (int r = grid()->rowCount() - 1; r >= 1; --r)
            if (!grid()->cell(posi::cMeh, r).empty() || !grid()->cell(posi::cText, r).empty()) return r + 1;
        return 1;
    }

    // The e-invoice switch of the settings window's general options, clicked as the user does.
    void setEInvoicing(bool on) {
        whenModal([&, on](QWidget* m) {
            auto* s = qobject_cast<TpFrmVoreinst2*>(m);
            ASSERT_NE(s, nullptr) << m->metaObject()->className();
            widgets::StringGrid* g = nullptr;
            for (int tab = 0; tab < s->pTSVorein2->count() && !g; ++tab) {
                QTest::mouseClick(s->pTSVorein2, Qt::LeftButton, {}, s->pTSVorein2->tabRect(tab).center());
                settleInput();
                for (auto* candidate : s->findChildren<widgets::StringGrid*>()) {
                    if (!candidate->isVisible()) continue;
                    for (int r = 1; r < candidate->rowCount(); ++r)
                        if (candidate->cell(4, r) == "ZUGFeRD" && candidate->cell(5, r) == "aktiv") g = candidate;
                }
            }
            ASSERT_NE(g, nullptr) << "no row of the e-invoice switch";
            int row = -1;
            for (int r = 1; r < g->rowCount(); ++r)
                if (g->cell(4, r) == "ZUGFeRD" && g->cell(5, r) == "aktiv") row = r;
            ASSERT_TRUE(g->hasCheckBox(3, row));
            if (g->checkBoxState(3, row) != on) {
                clickCell(g, 3, row);
                settleInput();
            }
            EXPECT_EQ(g->checkBoxState(3, row), on);
            click(s->pBBok);
        });
        // The switch takes effect at the next start: the program says so and ends.
        whenModal([](QWidget* m) { QMetaObject::invokeMethod(m, "accept", Qt::QueuedConnection); });
        window().pMMenuVoreinstDoku->trigger();
        settle();
        waitUntil([this] { return !window().isVisible(); });
        expectModalsAnswered();
        ASSERT_EQ(JoxAppData().ReadBool("ZUGFeRD", "aktiv", !on), on);
        closeWindow();
        start();
    }

    // The files embedded in a PDF, by pdfdetach.
    static std::string attachments(const fs::path& pdf) { return run("pdfdetach -list " + quoted(pdf)); }
    // The e-invoice embedded in a PDF ("" when none).
    static std::string embeddedInvoice(const fs::path& pdf) {
        const fs::path dir = testenv::freshDir("einvoice");
        run("pdfdetach -saveall -o " + quoted(dir) + " " + quoted(pdf));
        for (const auto& e : fs::directory_iterator(dir)) return testenv::readFile(e.path());
        return {};
    }
    // Every amount of an element of the e-invoice, in order.
    static std::vector<std::string> elements(const std::string& xml, const std::string& name) {
        std::vector<std::string> out;
        const std::regex re("<ram:" + name + "(?: [^>]*)?>([^<]*)<");
        for (auto it = std::sregex_iterator(xml.begin(), xml.end(), re); it != std::sregex_iterator(); ++it)
            out.push_back((*it)[1].str());
        return out;
    }
    // The e-invoice files the prints wrote into a document's folder.
    static fs::path documentFolder(const std::string& ordner, const std::string& alias) {
        return os::toHostPath(JoxPfade().DataPath() + "\\Dokumente\\" + JoxStrings::CleanFileName(ordner) + "\\" + alias);
    }
    static void removeInvoices(const std::string& ordner, const std::string& alias) {
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(documentFolder(ordner, alias), ec))
            if (e.path().extension() == ".xml") fs::remove(e.path(), ec);
    }
    static std::string writtenInvoice(const std::string& ordner, const std::string& alias) {
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(documentFolder(ordner, alias), ec))
            if (e.path().extension() == ".xml" && e.path().filename().string().rfind("Factur_", 0) == 0)
                return testenv::readFile(e.path());
        return {};
    }
    // What the invoice's lines add up to (each line's own total, not the document's sum).
    static double lineSum(const std::string& xml) {
        double sum = 0;
        const std::regex re(R"(<ram:SpecifiedTradeSettlementLineMonetarySummation>\s*<ram:LineTotalAmount>([^<]*)<)");
        for (auto it = std::sregex_iterator(xml.begin(), xml.end(), re); it != std::sregex_iterator(); ++it)
            sum += JoxStrings::ToNumber((*it)[1].str(), false);
        return sum;
    }
    std::string printDoc(const std::string& name) {
        const fs::path pdf = samplePdf(name);
        std::error_code ec;
        fs::remove(pdf, ec);
        EXPECT_TRUE(printRegieInvoice(pdf)) << name;
        EXPECT_TRUE(fs::exists(pdf)) << name;
        return pdf.string();
    }
};

TEST_F(WorkingDay, EachDocumentKeepsWhatWasTypedAndOpensAndPrintsAsItself) {
    start();
    // The invoice computes without rounding; the offer rounds to 5 centimes.
    openDocument("RE-001");
    setRounding(false);
    openDocument("OF-001");
    setRounding(true);

    // A quantity typed over 320 in the offer's second row, the cell still open: "Ordner".
    {
        SCOPED_TRACE("quantity left open, Ordner");
        ASSERT_EQ(grid()->cell(posi::cPosNr, 2), "1.1");
        clickCell(grid(), posi::cMenge, 2);
        type(grid(), "77");
        settle();
        ASSERT_TRUE(grid()->isEditing());
        const std::string listed = leaveByOrdner("OF-001", "OF-001");
        EXPECT_NE(listed, shown(19944.45)) << "the browser kept the old amount";
        openPositionsTab();
        EXPECT_EQ(grid()->shownText(posi::cMenge, 2), shown(77));
        EXPECT_DOUBLE_EQ(JoxStrings::ToNumber(stored("MENGE", 2), false), 77);
    }

    // The invoice opened after the offer: its own rounding, 3 x 1.23 is 3.69, shown and stored.
    std::string invoicePdf;
    {
        SCOPED_TRACE("the invoice after the offer");
        leaveByOrdner("OF-001", "RE-001");
        chooseTab(window().pTSKonditionen);
        EXPECT_FALSE(roundingBox()->isChecked());
        openPositionsTab();
        const int row = firstEmptyRow();
        typePosition(row, "Kleinmaterial", "Stk", "3", dec("1.23"));
        EXPECT_EQ(grid()->shownText(posi::cTotal, row), shown(3.69));
        leaveByOrdner("RE-001", "OF-001");
        leaveByOrdner("OF-001", "RE-001");
        openPositionsTab();
        EXPECT_EQ(grid()->shownText(posi::cTotal, row), shown(3.69));
        EXPECT_DOUBLE_EQ(JoxStrings::ToNumber(stored("TOTAL", row), false), 3.69);
        invoicePdf = printDoc("day-invoice");
        EXPECT_NE(attachments(invoicePdf).find("factur-x.xml"), std::string::npos) << attachments(invoicePdf);
        const std::string xml = embeddedInvoice(invoicePdf);
        EXPECT_NE(xml.find(">3.69<"), std::string::npos) << xml;
    }
    // The offer printed next is no invoice: nothing of the invoice's e-invoice rides along.
    {
        SCOPED_TRACE("the offer printed after the invoice");
        leaveByOrdner("RE-001", "OF-001");
        const fs::path pdf = printDoc("day-offer");
        EXPECT_EQ(attachments(pdf).find(".xml"), std::string::npos) << attachments(pdf);
    }

    // E-invoicing off: a time-and-material invoice with its own catalogue prints without any.
    ASSERT_TRUE(katalog::Neu("Gipser", "Gipserarbeiten", 1).ok());
    setEInvoicing(false);
    std::string keller, treppe;
    {
        SCOPED_TRACE("a time-and-material invoice without e-invoice");
        newRegieDocument("RG-501", "Tag Regie Keller");
        keller = Dokument().aAliasDoku;
        invoiceTo("Rechnung", "000101");
        newReportWith("14.12.2026", "Keller abdecken", "h", "2", "50");
        const fs::path pdf = printDoc("day-regie");
        EXPECT_EQ(attachments(pdf).find("factur-x.xml"), std::string::npos) << attachments(pdf);
        EXPECT_EQ(attachments(pdf).find(".xml"), std::string::npos) << attachments(pdf);
    }
    setEInvoicing(true);
    {
        SCOPED_TRACE("a second time-and-material invoice, two reports");
        newRegieDocument("RG-502", "Tag Regie Treppe");
        treppe = Dokument().aAliasDoku;
        invoiceTo("Rechnung", "000101");
        newReportWith("15.12.2026", "Treppe schleifen", "h", "1", "100");
        newReportWith("16.12.2026", "Treppe lackieren", "h", "3", "70");
        const fs::path pdf = printDoc("day-regie-two");
        const std::string xml = embeddedInvoice(pdf);
        ASSERT_FALSE(xml.empty()) << attachments(pdf);
        // Its lines add up to its net, 100.00 + 210.00, with no made-up rounding line.
        EXPECT_DOUBLE_EQ(lineSum(xml), 310.00) << xml;
        for (const std::string& a : elements(xml, "ActualAmount"))
            EXPECT_LE(JoxStrings::ToNumber(a, false), 0.05) << xml;
        EXPECT_FALSE(elements(xml, "Name").empty());
        const fs::path file = testenv::freshDir("day-xml") / "factur-x.xml";
        testenv::writeFile(file, xml);
        EXPECT_EQ(einvoiceCheck(file), "");
    }

    // Both time-and-material invoices in one batch from the invoice control: each e-invoice is
    // its own document's, its reports and its debtor.
    {
        SCOPED_TRACE("the batch of both");
        const std::string ordner = Dokument().aKBezOrdner;
        for (const std::string& alias : {keller, treppe}) removeInvoices(ordner, alias);
        // Their one PDF carries neither; its export says which to export singly.
        std::string notice;
        batchPrint({keller, treppe}, [&, this] {
            previewHandler([&, this](report::PreviewWindow&) { whenBatchNotice(notice); });
        });
        for (const char* name : {"RG-501", "RG-502"}) EXPECT_NE(notice.find(name), std::string::npos) << notice;
        const std::pair<std::string, double> expected[] = {{keller, 100.00}, {treppe, 310.00}};
        for (const auto& [alias, net] : expected) {
            const std::string xml = writtenInvoice(ordner, alias);
            ASSERT_FALSE(xml.empty()) << alias;
            EXPECT_DOUBLE_EQ(lineSum(xml), net) << xml;
            EXPECT_EQ(xml.find("Rundung"), std::string::npos) << xml;
            // The debtor's name (BR-07 of the check below asks for it too).
            const std::size_t buyer = xml.find("<ram:BuyerTradeParty>");
            ASSERT_NE(buyer, std::string::npos) << xml;
            EXPECT_EQ(xml.find("<ram:Name></ram:Name>", buyer), std::string::npos) << xml;
            const fs::path file = testenv::freshDir("day-batch") / "factur-x.xml";
            testenv::writeFile(file, xml);
            EXPECT_EQ(einvoiceCheck(file), "") << alias;
        }
    }

    // The offer once more: its own rounding and totals.
    {
        SCOPED_TRACE("the offer again");
        leaveByOrdner("RG-502", "OF-001");
        chooseTab(window().pTSKonditionen);
        EXPECT_TRUE(roundingBox()->isChecked());
        openPositionsTab();
        EXPECT_EQ(grid()->shownText(posi::cMenge, 2), shown(77));
    }
}

// A long document takes its time to print, and the progress box shows: when the preview opens the
// box is gone, and the preview's PDF button exports the document.
TEST_F(WorkingDay, ALongPrintLeavesNoProgressBoxInFrontOfItsPreview) {
    start();
    openDocument("OF-001");
    const std::string ordner = Dokument().aKBezOrdner, alias = Dokument().aAliasDoku;
    leaveByOrdner("OF-001", "");
    {
        // The offer's priced rows again and again: a document of some two hundred positions.
        db::Connection c;
        ASSERT_TRUE(c.open(os::toHostPath(JoxPfade().DocumentDbPath(JoxStrings::CleanFileName(ordner), alias))));
        ASSERT_TRUE(c.exec("CREATE TEMP TABLE z AS SELECT * FROM JoxPosi WHERE RAPNR = 0 AND MEH NOT LIKE 'T*%' "
                           "AND MEH NOT LIKE 'Z*%'"));
        for (int copy = 1; copy <= 40; ++copy)
            ASSERT_TRUE(c.execScript("UPDATE z SET PKEY = PKEY + 10000; INSERT INTO JoxPosi SELECT * FROM z;"));
    }
    openDocument("OF-001");
    bool boxShown = false;
    struct ShowSpy : QObject {
        bool* shown;
        explicit ShowSpy(bool* s) : shown(s) {}
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Show && qobject_cast<QProgressDialog*>(o)) *shown = true;
            return false;
        }
    } spy(&boxShown);
    qApp->installEventFilter(&spy);
    std::vector<std::string> left;
    const fs::path pdf = PrintingWalk::print("day-long", {}, [&](report::PreviewWindow&) {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (qobject_cast<QProgressDialog*>(t))
                left.push_back(t->isVisible() ? "a shown progress box" : "a hidden progress box not yet deleted");
    });
    qApp->removeEventFilter(&spy);
    EXPECT_TRUE(left.empty()) << left.front();
    ASSERT_FALSE(pdf.empty());
    EXPECT_GT(fs::file_size(pdf), 10000u);
    std::cout << "progress box shown: " << (boxShown ? "yes" : "no") << "\n";
}

}  // namespace
}  // namespace acceptance
