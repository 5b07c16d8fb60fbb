// The editing walks: a position's quantity typed into the demo offer, rows added with the article
// search and the toolbar, and a new project with an invoice typed from scratch.
#include "AcceptanceEditing.h"

#include "documents/Dokuneu.h"
#include "documents/Services.h"
#include "documents/TpFrmProjektNeu.h"
#include "editor/TpTSAdressen.h"
#include "editor/TpTSBasisdaten.h"
#include "positions/TpTSPositionen.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxStrings.h"
#include "foundationui/TpMessagefrm.h"
#include "masterdata/Artikel.h"
#include "masterdata/TpFrmArtSuchenCloud.h"
#include "positions/TpFrmNummerierung.h"
#include "platform/report/PreviewWindow.h"
#include "printing/TpFrmPrnDoku1folge.h"
#include "positions/TpPosiGrid.h"
#include "positions/TpPosiPicker.h"
#include "positions/Zahlformat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QTextEdit>

#include <filesystem>
#include <functional>
#include <QPointer>
#include <QProgressDialog>
#include <QTest>


namespace acceptance {
namespace {

using posi::cMenge;
using posi::cTotal;

// An amount as the program shows it under the regional settings of this run.
std::string amount(double v) { return posi::Format("#,###,##0.00", v); }

class Editing : public EditingWalk {};

// Quantity 320 becomes 300 on "Wände streichen" (28.50): the row 8'550.00, the subtotal
// 17'880.00, the offer 17'880.00 + 8.1 % VAT = 19'328.28, rounded to 5 centimes 19'328.30. The
// program closes with the cell open.
// Every way of leaving the document: the window's close box, the toolbar's "Ende", and "Ordner",
// whose browser is left with "zurück".
enum class WayOut { CloseBox, Ende, Ordner };
class ClosingWithTheCellOpen : public EditingWalk, public ::testing::WithParamInterface<WayOut> {};

TEST_P(ClosingWithTheCellOpen, KeepsTheTypedQuantityAndGivesTheBrowserTheNewAmount) {
    start();
    std::string before;
    openFromBrowser("OF-001", &before);
    widgets::StringGrid* g = grid();
    ASSERT_EQ(g->cell(posi::cPosNr, 2), "1.1");
    const std::string subtotalBefore = g->cell(cTotal, 6);
    clickCell(g, cMenge, 2);
    type(g, "300");
    settle();
    ASSERT_TRUE(g->isEditing());
    EXPECT_EQ(g->shownText(cTotal, 2), amount(8550));
    EXPECT_EQ(g->shownText(cTotal, 6), amount(17880)) << subtotalBefore;
    EXPECT_EQ(totalLabel().substr(0, amount(17880).size()), amount(17880)) << totalLabel();
    const std::string alias = Dokument().aAliasDoku, group = Dokument().aKBezOrdner;
    if (GetParam() == WayOut::Ordner) {
        std::string shown;
        whenModal([&](QWidget* m) {
            auto* browser = qobject_cast<TpFrmProjekt*>(m);
            ASSERT_NE(browser, nullptr) << m->metaObject()->className();
            const int row = documentRow(browser, "OF-001");
            ASSERT_GT(row, 0);
            shown = browser->pAdvSGDoku->cell(4, row);
            click(browser->pBBzurueck);
        });
        click(window().pTBOrdner);
        settle();
        expectModalsAnswered();
        EXPECT_EQ(shown, amount(19328.30));
    }
    if (GetParam() == WayOut::Ende) {
        click(window().pTBEnde);
        // The closing runs from the close timer.
        waitUntil([this] { return !window().isVisible(); });
    }
    closeWindow();

    const auto rows = storedPositions(group, alias);
    ASSERT_GE(rows.size(), 6u);
    EXPECT_EQ(rows[1].menge, 300);
    EXPECT_DOUBLE_EQ(rows[1].total, 8550);

    start();
    const std::string after = browserAmount("OF-001");
    EXPECT_EQ(before, amount(19944.45));
    EXPECT_EQ(after, amount(19328.30));
    openFromBrowser("OF-001");
    EXPECT_EQ(grid()->shownText(cMenge, 2), amount(300));
    EXPECT_EQ(grid()->shownText(cTotal, 6), amount(17880));
    // The conditions tab of the reopened offer ends on the amount the browser shows.
    const auto* conditions = child<widgets::StringGrid>(window().pTSKonditionen, "pAdvSGKond");
    ASSERT_NE(conditions, nullptr);
    EXPECT_EQ(QString::fromStdString(conditions->shownText(10, Kondi_Blockzeile(7))).trimmed().toStdString(), after);
}

INSTANTIATE_TEST_SUITE_P(EditingWalk, ClosingWithTheCellOpen,
                         ::testing::Values(WayOut::CloseBox, WayOut::Ende, WayOut::Ordner), [](const auto& info) {
                             switch (info.param) {
                             case WayOut::Ende: return std::string("Ende");
                             case WayOut::Ordner: return std::string("Ordner");
                             default: return std::string("CloseBox");
                             }
                         });

// Below the demo offer's subtotal: a title from the toolbar, an article from the search beside the
// grid (F4, Down, Enter) with its quantity typed, a subtotal from the toolbar, then the numbering
// from the first row.
TEST_F(Editing, RowsAddedWithTheArticleSearchAndTheToolbarAreNumberedAndStored) {
    start();
    openFromBrowser("OF-001");
    widgets::StringGrid* g = grid();
    TpPosiGrid* pg = AktivesPosiGrid();
    ASSERT_NE(pg, nullptr);
    TpTSPositionen* tab = window().pTSPositionen;

    // The title on the first empty row.
    clickCell(g, posi::cPosNr, 7);
    click(tab->pLMDSBTitelH);
    settle();
    EXPECT_EQ(g->cell(posi::cMeh, 7), "T*");
    EXPECT_EQ(g->col(), posi::cPosNr);
    clickCell(g, posi::cText, 7);
    type(g, "Zusatzarbeiten");
    ASSERT_TRUE(g->isEditing());
    ASSERT_EQ(g->editorWidget(), g->richEditor());
    key(g->editorWidget(), Qt::Key_Tab);
    settle();
    EXPECT_EQ(g->shownText(posi::cText, 7), "Zusatzarbeiten");
    // The typed title has the title font of the settings, the font of every text of the demo.
    const std::string titleRtf = pg->e.grid.cell(posi::cText, 7);
    EXPECT_NE(titleRtf.find("Arial"), std::string::npos) << titleRtf;

    // The article.
    clickCell(g, posi::cPosNr, 8);
    key(g, Qt::Key_F4);
    auto* search = qobject_cast<TpFrmArtSuchenCloud*>(pg->Suchfenster());
    ASSERT_NE(search, nullptr);
    waitUntil([search] { return !search->ArtSucheLaedt && !search->pTimer1->isActive(); });
    ASSERT_FALSE(search->pAdvSGArtSuchen->cell(1, 1).empty());
    key(g, Qt::Key_Down);
    const std::string picked = artikel::Fenster().aArtWahlNr;
    ASSERT_FALSE(picked.empty());
    key(g, Qt::Key_Return);
    settle();
    EXPECT_EQ(g->cell(posi::cPosNr, 8), picked);
    EXPECT_EQ(g->col(), cMenge);
    type(g, "5");
    key(g->editorWidget() ? g->editorWidget() : g, Qt::Key_Return);
    settle();
    const double price = JoxStrings::ToNumber(g->cell(posi::cPreis, 8), false);
    EXPECT_GT(price, 0);
    EXPECT_EQ(g->shownText(cMenge, 8), amount(5));
    EXPECT_EQ(g->shownText(cTotal, 8), amount(5 * price));

    // The subtotal.
    clickCell(g, posi::cPosNr, 9);
    whenModal([](QWidget* m) {
        auto* d = qobject_cast<TpFrmZwischentotal*>(m);
        ASSERT_NE(d, nullptr) << m->metaObject()->className();
        click(d->pBZ[1]);
    });
    click(tab->pLmdSBSummeH);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(g->cell(posi::cMeh, 9), "Z*");
    EXPECT_EQ(g->shownText(cTotal, 9), amount(5 * price));

    // The numbering from the first row.
    clickCell(g, posi::cPosNr, 1);
    QPointer<TpFrmNummerierung> numbering;
    std::string preview;
    whenModal([&](QWidget* m) {
        numbering = qobject_cast<TpFrmNummerierung*>(m);
        ASSERT_NE(numbering, nullptr) << m->metaObject()->className();
        // Numbers without leading zeros; the main titles are counted from the start number.
        for (QCheckBox* fixed : {numbering->pCBoxHaupt, numbering->pCBoxUnter, numbering->pCBoxZusatz})
            if (fixed->isChecked()) clickBox(fixed);
        if (!numbering->pLMDCheckGroupTitel[2]->isChecked()) clickBox(numbering->pLMDCheckGroupTitel[2]);
        // Down to the last row, past the second title.
        clickBox(numbering->pLMDRadioGroupEnde[3]);
        preview = numbering->pMemoNr->toPlainText().toStdString();
        // The dialog's own message opens inside this click: it is answered from its own loop.
        later([&] { click(numbering->pBBok); });
    });
    std::string notice;
    whenModal([&](QWidget* m) {
        if (auto* box = qobject_cast<TpMessagefrm*>(m)) notice = box->pMemo1->toPlainText().toStdString();
        later([m] { QMetaObject::invokeMethod(m, "accept"); });
        later([&] { if (numbering) click(numbering->pBBzurueck); }, 50);
    });
    click(tab->pBBNummer);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(preview.substr(0, preview.find('\n')), "1");
    EXPECT_EQ(notice.rfind(IniTexte::Text("T_3045"), 0), 0u) << notice;

    // Title 1 and its positions 1.1 to 1.4, title 2 and its article 2.1; the subtotals keep no number.
    const std::vector<std::pair<std::string, std::string>> numbered = {
        {"1", "T*"}, {"1.1", "m2"}, {"1.2", "m2"}, {"1.3", "Stk"}, {"1.4", "psch"},
        {"", "Z*"}, {"2", "T*"}, {"2.1", g->cell(posi::cMeh, 8)}, {"", "Z*"}};
    for (int r = 1; r <= 9; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(g->cell(posi::cPosNr, r), numbered[r - 1].first);
        EXPECT_EQ(g->cell(posi::cMeh, r), numbered[r - 1].second);
    }
    EXPECT_EQ(g->shownText(posi::cText, 9), IniTexte::Text("T_123") + " Zusatzarbeiten");
    EXPECT_EQ(totalLabel().substr(0, amount(18450 + 5 * price).size()), amount(18450 + 5 * price));

    // Each row is in the document's database as it is made, before anything closes.
    std::map<std::string, StoredPosition> stored;
    int subtotals = 0;
    for (const StoredPosition& p : storedPositions(Dokument().aKBezOrdner, Dokument().aAliasDoku)) {
        if (p.meh == "Z*") ++subtotals;
        else if (!p.posnr.empty() || !p.meh.empty()) stored[p.posnr] = p;
    }
    EXPECT_EQ(subtotals, 2);
    ASSERT_EQ(stored.size(), 7u);
    EXPECT_EQ(stored["2"].meh, "T*");
    EXPECT_EQ(stored["2.1"].menge, 5);
    EXPECT_DOUBLE_EQ(stored["2.1"].preis, price);
    EXPECT_NEAR(stored["2.1"].total, 5 * price, 0.005);
    EXPECT_EQ(stored["1.1"].menge, 320);
}

// A new project and a new invoice, typed from scratch: the debtor from the address master by its
// number, one position typed into the grid, then the print.
TEST_F(Editing, ANewInvoiceInANewProjectIsTypedAndPrinted) {
    start();
    QPointer<TpFrmProjekt> browser;
    whenModal([&](QWidget* m) {
        browser = qobject_cast<TpFrmProjekt*>(m);
        ASSERT_NE(browser, nullptr) << m->metaObject()->className();
        later([&] { click(browser->pBBNeu1); });
    });
    whenModal([&](QWidget* m) {
        auto* d = qobject_cast<TpFrmProjektNeu*>(m);
        ASSERT_NE(d, nullptr) << m->metaObject()->className();
        type(d->pEProjNr, "Bergstrasse 3");
        type(d->pEProjName, "Neubau Familie Keller");
        later([d] { click(d->pBBProjok); });
        later([&] { click(browser->pBDokuNeu); }, 100);
    });
    whenModal([&](QWidget* m) {
        auto* d = qobject_cast<TpFrmDokuNeu*>(m);
        ASSERT_NE(d, nullptr) << m->metaObject()->className();
        d->pEKBez->selectAll();
        type(d->pEKBez, "RE-100");
        type(d->pEBez, "Rechnung Malerarbeiten");
        later([d] { click(d->pBBok); });
        later([&] {
            const int row = documentRow(browser, "RE-100");
            ASSERT_GT(row, 0);
            clickCell(browser->pAdvSGDoku, 1, row);
            click(browser->pBBBearbeitenD1);
        }, 100);
    });
    click(window().pTBOrdner);
    settle();
    expectModalsAnswered();
    ASSERT_EQ(Dokument().aKBezDoku, "RE-100");
    EXPECT_EQ(Dokument().aKBezOrdner, "Bergstrasse 3");
    const std::string alias = Dokument().aAliasDoku;

    // An invoice, chosen with the arrow keys in the document-type box.
    TpMainfrm& w = window();
    chooseDocumentType("Rechnung");

    // A new document takes the tenant's default sender: the tab shows it and tells nothing (a
    // message window would be one that nobody expects).
    TpTSAdressen* a = w.pTSAdressen;
    showTab(a);
    settle();
    const std::pair<QLineEdit*, const char*> sender[] = {
        {a->pEAName, "Malerei Muster AG"}, {a->pEAAdr1, "Werkstrasse 5"}, {a->pEAPlz, "3000"}, {a->pEAOrt, "Bern"}};
    for (const auto& [edit, text] : sender) EXPECT_EQ(edit->text().toStdString(), text);
    // The debtor from the address master by its number.
    click(static_cast<QWidget*>(a->pEDAdrnr));
    type(a->pEDAdrnr, "000101");
    key(a->pEDAdrnr, Qt::Key_Return);
    settle();
    EXPECT_EQ(a->pEDName->text().toStdString(), "Huber");
    EXPECT_EQ(a->pEDVorname->text().toStdString(), "Anna und Beat");
    EXPECT_EQ(a->pEDOrt->text().toStdString(), "Z\xC3\xBCrich");

    // One position typed: text, unit, quantity, price; Enter walks from the unit to the next row.
    typePosition(1, "Treppenhaus streichen", "m2", "50", "30");
    widgets::StringGrid* g = grid();
    EXPECT_EQ(g->row(), 2);
    EXPECT_EQ(g->col(), posi::cPosNr);
    EXPECT_EQ(g->shownText(posi::cText, 1), "Treppenhaus streichen");
    EXPECT_EQ(g->shownText(cMenge, 1), amount(50));
    EXPECT_EQ(g->shownText(posi::cPreis, 1), amount(30));
    EXPECT_EQ(g->shownText(cTotal, 1), amount(1500));

    // "Drucken", then the dialog's "drucken"; the preview's PDF export writes the sample.
    const std::filesystem::path pdf = samplePdf("new-invoice");
    std::filesystem::remove(pdf);
    std::vector<std::string> notices;
    bool previewed = false;
    std::function<void(QWidget*)> answer = [&](QWidget* m) {
        if (auto* preview = qobject_cast<report::PreviewWindow*>(m)) {
            previewed = true;
            EXPECT_TRUE(preview->exportTo("PDF", pdf)) << preview->lastError();
            later([m] { QMetaObject::invokeMethod(m, "reject"); });
            return;
        }
        whenModal(answer);
        // The engine's progress box closes by itself.
        if (qobject_cast<QProgressDialog*>(m)) return;
        if (auto* box = qobject_cast<TpMessagefrm*>(m)) notices.push_back(box->pMemo1->toPlainText().toStdString());
        else notices.push_back(m->metaObject()->className());
        later([m] { QMetaObject::invokeMethod(m, "accept"); });
    };
    whenModal([&](QWidget* m) {
        auto* d = qobject_cast<TpFrmPrnDoku1folge*>(m);
        ASSERT_NE(d, nullptr) << m->metaObject()->className();
        whenModal(answer);
        later([d] { click(d->pBBok); });
    });
    click(w.pTBFormular);
    waitUntil([&] { return previewed || !notices.empty(); });
    settle();
    std::string said;
    for (const std::string& n : notices) said += n + "\n";
    ASSERT_TRUE(previewed) << said;
    EXPECT_TRUE(notices.empty()) << said;
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string text = run("pdftotext -layout '" + pdf.string() + "' -");
    // The typed position, the debtor from the master, the sender's town before the date, the
    // amount with 8.1 % VAT.
    for (const std::string& expected : {std::string("Treppenhaus streichen"), std::string("Anna und Beat Huber"),
                                        std::string("Bern, "), amount(1500), amount(1621.50)})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    const auto rows = storedPositions("Bergstrasse 3", alias);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].menge, 50);
    EXPECT_DOUBLE_EQ(rows[0].total, 1500);
}

}  // namespace
}  // namespace acceptance
