/*
 * Drives regie documents through the main window with clicks and keys, then reads the results back
 * from grids, the working database and the PDFs. A window is answered by a handler given to
 * whenModal before the click that opens it; windows that open one another have nested handlers.
 * The click is then followed by settle and expectModalsAnswered, which come before the function
 * returns, so handlers may write into its locals. Values come from three places: the browser's
 * list, the invoice control's list, and the JoxPosi table of the document that Dokument() names as
 * open.
 */
#include "AcceptanceRegie.h"

#include "InvoiceListWait.h"

#include "accounting/TpFrmFakKontrolle.h"
#include "documents/Dokuneu.h"
#include "documents/OpenDocument.h"
#include "editor/TpTSAdressen.h"
#include "editor/TpTSBasisdaten.h"
#include "documents/TpFrmProjekt.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "mainwindow/TpMainfrm.h"
#include "platform/db/Connection.h"
#include "platform/os/Paths.h"
#include "platform/report/PreviewWindow.h"
#include "platform/widgets/StringGrid.h"
#include "positions/PosiRaster.h"
#include "positions/Positionen.h"
#include "printing/TpFrmPrnDoku1folge.h"
#include "printing/TpFrmPrnRapport1.h"
#include "reports/RapportDialoge.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

#include <ostream>

namespace fs = std::filesystem;

namespace acceptance {

// Lets a failed comparison show a position's values in its message, for example {report 2, "Text",
// 3, 45}.
std::ostream& operator<<(std::ostream& o, const ReportPosition& p) {
    return o << "{report " << p.report << ", \"" << p.text << "\", " << p.quantity << ", " << p.total << "}";
}

namespace {
// A modal window's handler runs in the modal poll; a step that opens another modal window runs
// after the handler returned, so that the poll sees the inner window too.
void later(std::function<void()> step) { QTimer::singleShot(0, std::move(step)); }

// Finds a document by the text of column 1 or column 2 and takes the first match.
int documentRow(widgets::StringGrid* docs, const std::string& shortName) {
    // The search starts below row 0, so a hit is at least 1 and callers test for a row greater
    // than 0.
    for (int r = 1; r < docs->rowCount(); ++r)
        if (docs->cell(1, r) == shortName || docs->cell(2, r) == shortName) return r;
    return -1;
}
}  // namespace

// Leaves the new document open: the double click on its row ends the browser's part, and the last
// check compares the open document's short name with the one asked for.
void RegieWalkBase::newRegieDocument(const std::string& shortName, const std::string& name) {
    whenModal([&](QWidget* m) {
        auto* browser = qobject_cast<TpFrmProjekt*>(m);
        ASSERT_NE(browser, nullptr) << m->metaObject()->className();
        // Copies its values, because the browser's handler has returned by the time this dialog is
        // answered. It is registered before the button is clicked in the later step, so it is in
        // place when the dialog shows.
        whenModal([=](QWidget* d) {
            auto* neu = qobject_cast<TpFrmDokuNeu*>(d);
            ASSERT_NE(neu, nullptr) << d->metaObject()->className();
            // Both fields are emptied first, so that nothing already standing there mixes with the
            // typed names.
            neu->pEKBez->clear();
            type(neu->pEKBez, shortName);
            neu->pEBez->clear();
            type(neu->pEBez, name);
            click(neu->pBBok);
        });
        later([=] {
            click(browser->pBDokuRegieNeu);
            // The list may show the new document only after a while. The row is looked up again
            // after the wait, since the wait itself yields no row number.
            waitUntil([&] { return documentRow(browser->pAdvSGDoku, shortName) > 0; });
            const int row = documentRow(browser->pAdvSGDoku, shortName);
            ASSERT_GT(row, 0) << shortName << " is not listed";
            EXPECT_EQ(browser->pAdvSGDoku->cell(0, row), "r");
            doubleClickCell(browser->pAdvSGDoku, 1, row);
        });
    });
    click(window().pTBOrdner);
    settle();
    expectModalsAnswered();
    ASSERT_EQ(Dokument().aKBezDoku, shortName);
}

// Sets the document type first and the debtor second, each on its own tab. The type is reached
// only by stepping down, so it must be the current entry or stand below it.
void RegieWalkBase::invoiceTo(const std::string& docType, const std::string& debtorNumber) {
    chooseTab(window().pTSBasisdaten);
    QComboBox* kind = window().pTSBasisdaten->pCBDokTyp;
    kind->setFocus();
    // At most count() key presses, so a type that the list lacks ends the loop and fails the check
    // below instead of looping forever.
    for (int i = 0; i < kind->count() && kind->currentText().toStdString() != docType; ++i) key(kind, Qt::Key_Down);
    ASSERT_EQ(kind->currentText().toStdString(), docType);
    TpTSAdressen* a = window().pTSAdressen;
    chooseTab(a);
    click(static_cast<QWidget*>(a->pEDAdrnr));
    // Selected so that the typed number replaces the one in the field.
    a->pEDAdrnr->selectAll();
    type(a->pEDAdrnr, debtorNumber);
    // Return takes the typed number over; the debtor's name is filled in from it, and a name still
    // empty after the wait fails the walk.
    key(a->pEDAdrnr, Qt::Key_Return);
    settleInput();
    waitUntil([a] { return !a->pEDName->text().isEmpty(); });
    ASSERT_FALSE(a->pEDName->text().isEmpty()) << "no debtor " << debtorNumber;
}

// Moves exactly one entry down. On the last entry the key changes nothing, so the caller needs
// terms with another entry below the current ones.
void RegieWalkBase::nextPaymentTerms() {
    chooseTab(window().pTSBasisdaten);
    QComboBox* terms = window().pTSBasisdaten->pCBZahlKond;
    terms->setFocus();
    key(terms, Qt::Key_Down);
    settleInput();
}

void RegieWalkBase::openDocument(const std::string& shortName) { openFromBrowser(shortName); }

// Gives one amount per short name, in the order asked for. A name that is not listed fails the
// test but still adds an empty string, so the positions in the result keep matching those in the
// request.
std::vector<std::string> RegieWalkBase::listedAmounts(const std::vector<std::string>& shortNames) {
    std::vector<std::string> out;
    whenModal([&](QWidget* m) {
        auto* browser = qobject_cast<TpFrmProjekt*>(m);
        ASSERT_NE(browser, nullptr) << m->metaObject()->className();
        for (const std::string& k : shortNames) {
            const int row = documentRow(browser->pAdvSGDoku, k);
            EXPECT_GT(row, 0) << k << " is not listed";
            // Column 4 holds the amount as displayed; plainAmount makes it independent of the
            // number format, so "1'234.50" becomes "1234.50".
            out.push_back(row > 0 ? plainAmount(browser->pAdvSGDoku->cell(4, row)) : std::string());
        }
        later([browser] { click(browser->pBBzurueck); });
    });
    click(window().pTBOrdner);
    settle();
    expectModalsAnswered();
    return out;
}

// Only registers the answer and returns, so it must be called before the click that opens the
// dialog. The period is copied because the handler runs after this call has ended.
void RegieWalkBase::answerNewReport(const std::string& period) {
    whenModal([period](QWidget* m) {
        auto* d = qobject_cast<TpFrmRapNr*>(m);
        ASSERT_NE(d, nullptr) << m->metaObject()->className();
        click(d->pLMDBneueNr);
        type(d->pERapDat, period);
        click(d->pLMDBok);
    });
}

void RegieWalkBase::chooseTab(QWidget* page) {
    QTabWidget* pages = window().pPCDokument;
    const int i = pages->indexOf(page);
    // indexOf gives -1 for a page that is not in the tab widget. The assertion leaves only this
    // function; a caller that depends on the tab has to check it itself, as openPositionsTab does.
    ASSERT_GE(i, 0);
    clickTab(pages->tabBar(), i);
    settleInput();
}

// The rapport tab has to be in front before its first panel button can be clicked, and the
// dialog's answer is registered between the two steps.
void RegieWalkBase::newReportOnTab(const std::string& period) {
    chooseTab(window().pTSRapport);
    answerNewReport(period);
    click(window().pTSRapport->panelButton[0]);
    settle();
    expectModalsAnswered();
}

void RegieWalkBase::openPositionsTab() {
    chooseTab(window().pTSPositionen);
    ASSERT_EQ(window().pPCDokument->currentWidget(), window().pTSPositionen);
}

// Types into row 1, the first below the header, so it counts on the new report's grid offering
// that row for its first position.
void RegieWalkBase::newReportWith(const std::string& period, const std::string& text, const std::string& unit,
                                  const std::string& quantity, const std::string& price) {
    newReportOnTab(period);
    openPositionsTab();
    typePosition(1, text, unit, quantity, price);
}

void RegieWalkBase::typePosition(int row, const std::string& text, const std::string& unit, const std::string& quantity,
                                 const std::string& price) {
    widgets::StringGrid* g = window().pTSPositionen->pAdvSGPosiB;
    // The text, then a click on the unit; Enter walks on to the quantity and the price.
    clickCell(g, posi::cText, row);
    // The keys go to the grid, not to a cell, so they land in whichever cell the preceding click
    // or Return made current.
    type(g, text);
    clickCell(g, posi::cMeh, row);
    // The order must follow the grid's own walk on Enter: unit, then quantity, then price. Another
    // order would put the values into the wrong columns.
    for (const std::string* v : {&unit, &quantity, &price}) {
        type(g, *v);
        key(g, Qt::Key_Return);
        settleInput();
    }
}

// Gives the cell's text without its RTF markup and trailing line breaks, so "abc\r\n" compares
// equal to "abc".
std::string RegieWalkBase::positionText(int row) {
    std::string t = posi::RtfNachText(window().pTSPositionen->pAdvSGPosiB->cell(posi::cText, row));
    while (!t.empty() && (t.back() == '\n' || t.back() == '\r')) t.pop_back();
    return t;
}

// Reads the positions from the document's database file through a connection of its own, so it
// shows what was saved and not what the grid displays. Rows without text are left out unless `all`
// is set. When the file can't be opened, the test fails and the result is empty.
std::vector<ReportPosition> RegieWalkBase::stored(bool all) const {
    const std::string path = JoxPfade().DocumentDbPath(JoxStrings::CleanFileName(Dokument().aKBezOrdner), Dokument().aAliasDoku);
    db::Connection c;
    std::vector<ReportPosition> out;
    if (!c.open(os::toHostPath(path))) {
        ADD_FAILURE() << "no working database at " << path;
        return out;
    }
    // The fields are read by index below, so the order of the selected columns must stay as it is.
    // Sorting by report and key gives callers a stable order to compare with.
    db::DataSet d = c.select("SELECT RAPNR, POSTXT, MENGE, TOTAL FROM JoxPosi ORDER BY RAPNR, PKEY");
    for (const auto& r : d.rows()) {
        ReportPosition p;
        p.report = r[0].toInteger();
        // The stored text is decoded first, and only the result is RTF that can be turned into
        // plain text.
        p.text = posi::RtfNachText(posi::Text_dekodieren(r[1].toString()));
        while (!p.text.empty() && (p.text.back() == '\n' || p.text.back() == '\r')) p.text.pop_back();
        if (p.text.empty() && !all) continue;
        p.quantity = r[2].toFloat();
        p.total = r[3].toFloat();
        out.push_back(p);
    }
    return out;
}

// One registration answers one window, so the handler registers itself again after a window that
// merely precedes the preview. `stopped` is held by reference and must outlive the whole print; it
// stays untouched when the preview comes.
void RegieWalkBase::answerPreview(const fs::path& pdf, std::string& stopped) {
    whenModal([this, pdf, &stopped](QWidget* m) {
        if (auto* preview = qobject_cast<report::PreviewWindow*>(m)) {
            // A PDF left from an earlier run is removed, so that the file's existence afterwards
            // proves this export.
            fs::remove(pdf);
            EXPECT_TRUE(preview->exportTo("PDF", pdf)) << preview->lastError();
            // Queued, so the window closes only after this handler has returned.
            QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
            return;
        }
        if (qobject_cast<QProgressDialog*>(m)) {  // the print's progress box: it closes itself
            answerPreview(pdf, stopped);
            return;
        }
        // Title, message text, labels and text fields are gathered before the window is closed,
        // both to recognise the notice and to report what stopped the print.
        std::string text = m->windowTitle().toStdString();
        if (auto* box = qobject_cast<QMessageBox*>(m)) text += ": " + box->text().toStdString();
        for (QLabel* l : m->findChildren<QLabel*>()) text += " " + l->text().toStdString();
        for (QTextEdit* e : m->findChildren<QTextEdit*>()) text += " " + e->toPlainText().toStdString();
        // Applies to the notice and to an unexpected message alike; either one left open would
        // hold up the walk.
        QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
        // What the e-invoice lacks is told before the PDF goes out, and the print goes on.
        if (text.find(IniTexte::Text("T_ZR01")) != std::string::npos) {
            told_.push_back(text);
            answerPreview(pdf, stopped);
            return;
        }
        // Any other message in place of the preview: the print stopped.
        stopped = text;
    });
}

// Its dialog's OK, the preview exported to `pdf`; whatever stops the print fails the walk.
template <class Dialog>
bool RegieWalkBase::printThrough(QAbstractButton* toolbarButton, const fs::path& pdf) {
    // Filled by the preview's handler, and therefore declared here, where it lives until all
    // windows have been answered.
    std::string stopped;
    whenModal([&](QWidget* m) {
        auto* d = qobject_cast<Dialog*>(m);
        ASSERT_NE(d, nullptr) << m->metaObject()->className();
        // Registered before OK is clicked, since that click is what leads to the preview.
        answerPreview(pdf, stopped);
        later([d] {
            click(d->pBBok);
            settleInput();
            // A dialog that stays open after its OK is closed here, so that the walk can get back
            // to the main window.
            if (d->isVisible()) d->reject();
        });
    });
    click(toolbarButton);
    settle();
    expectModalsAnswered();
    if (!stopped.empty()) {
        ADD_FAILURE() << "the print stopped: " << stopped;
        return false;
    }
    EXPECT_TRUE(fs::exists(pdf)) << pdf;
    return fs::exists(pdf);
}

// The template argument names the dialog that the button must open; a different window fails the
// cast and with it the test.
bool RegieWalkBase::printWorkReport(const fs::path& pdf) {
    return printThrough<TpFrmPrnRapport1>(window().pTBDruckenRegie, pdf);
}

bool RegieWalkBase::printRegieInvoice(const fs::path& pdf) {
    return printThrough<TpFrmPrnDoku1folge>(window().pTBFormular, pdf);
}

// The path is quoted for the shell: a quote inside it closes the string, is written escaped and
// opens the string again, so a'b becomes 'a'\''b'. The final "-" sends the text to standard
// output, where run picks it up.
std::string RegieWalkBase::pdfText(const fs::path& pdf) {
    std::string q = "'";
    for (char c : pdf.string()) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    q += "'";
    return run("pdftotext -layout " + q + " - 2>/dev/null");
}

// Expects the control's list to be filled already, because it looks the rows up by the alias in
// column 10.
void RegieWalkBase::markAndPrint(TpFrmFakKontrolle* control, const std::vector<std::string>& aliases,
                                 const std::function<void()>& printing) {
    widgets::StringGrid* g = control->pAdvSGFakKontrolle;
    // A plain click drops the marks the list opens with; the user marks each row with Ctrl.
    for (const std::string& alias : aliases) {
        int row = -1;
        for (int r = 1; r < g->rowCount(); ++r)
            if (g->cell(10, r) == alias) row = r;
        ASSERT_GT(row, 0) << alias << " is not listed";
        // Compares addresses, not texts, so the plain click happens only for the first element,
        // even if its alias occurs again.
        if (&alias == &aliases.front()) clickCell(g, 1, row);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier, g->cellRect(1, row).center());
        EXPECT_TRUE(g->isRowSelected(row)) << alias;
    }
    whenModal([=, this](QWidget* d) {
        auto* dialog = qobject_cast<TpFrmPrnDoku1folge*>(d);
        // A wrong window is told to close before the assertion leaves the handler; otherwise it
        // would stay open and block the walk.
        if (!dialog) QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
        ASSERT_NE(dialog, nullptr) << d->metaObject()->className() << ": "
                                   << (messages().empty() ? std::string() : messages().back());
        QAbstractButton* ok = buttonCaptioned(dialog, IniTexte::Text("T_83"));
        ASSERT_NE(ok, nullptr);
        // Registers the answers to the print run's windows, so it has to come before the click
        // that starts the run.
        printing();
        QTimer::singleShot(0, ok, [ok] { click(ok); });
    });
    // The batch entry of the print menu; the control is closed once the print is over.
    QAction* batch = control->findChild<QAction*>("pStappel");
    ASSERT_NE(batch, nullptr);
    batch->trigger();
    click(control->pBBzurueck);
}

// The result has one entry per alias in the given order. An alias that is not in the list leaves
// its entry empty without failing the test, so the caller sees the gap in the comparison.
std::vector<std::string> RegieWalkBase::controlAmounts(const std::vector<std::string>& aliases) {
    std::vector<std::string> out(aliases.size());
    whenModal([&, this](QWidget* m) {
        auto* browser = qobject_cast<TpFrmProjekt*>(m);
        ASSERT_NE(browser, nullptr) << m->metaObject()->className();
        whenModal([&](QWidget* c) {
            auto* control = qobject_cast<TpFrmFakKontrolle*>(c);
            ASSERT_NE(control, nullptr) << c->metaObject()->className();
            // The control shows before its rows are there, so reading waits for the filled list.
            // `control` is copied because the enclosing handler has ended by then, while `out` and
            // `aliases` belong to the waiting function.
            testenv::WhenInvoiceListFilled(control, [&, control] {
                widgets::StringGrid* g = control->pAdvSGFakKontrolle;
                for (std::size_t i = 0; i < aliases.size(); ++i)
                    for (int r = 1; r < g->rowCount(); ++r)
                        if (g->cell(10, r) == aliases[i]) out[i] = plainAmount(g->cell(7, r));
                click(control->pBBzurueck);
            });
        });
        later([browser] {
            click(browser->pBBRechKontrolle1);
            // Queued only once the click that opens the control has returned, and tied to the
            // browser, so it is dropped if the browser is gone.
            QTimer::singleShot(0, browser, [browser] { click(browser->pBBzurueck); });
        });
    });
    click(window().pTBOrdner);
    settle();
    expectModalsAnswered();
    return out;
}

// "Ordner", the invoice control, the rows of the given aliases marked, its batch print and
// the print dialog's "drucken"; `printing` answers what the print run shows.
void RegieWalkBase::batchPrint(const std::vector<std::string>& aliases, const std::function<void()>& printing,
                               const std::function<void(TpFrmFakKontrolle*)>& arrange) {
    // Copies the aliases and both callbacks, since they are passed on through nested handlers that
    // run one after another.
    whenModal([=, this](QWidget* m) {
        auto* browser = qobject_cast<TpFrmProjekt*>(m);
        ASSERT_NE(browser, nullptr) << m->metaObject()->className();
        whenModal([=, this](QWidget* c) {
            auto* control = qobject_cast<TpFrmFakKontrolle*>(c);
            ASSERT_NE(control, nullptr) << c->metaObject()->className();
            testenv::WhenInvoiceListFilled(control, [=, this] {
                // Optional. It runs on the filled list and before the rows are looked up, so it
                // may change the list's order or contents without the marks going to wrong rows.
                if (arrange) arrange(control);
                markAndPrint(control, aliases, printing);
            });
        });
        QTimer::singleShot(0, browser, [browser] {
            click(browser->pBBRechKontrolle1);
            QTimer::singleShot(0, browser, [browser] { click(browser->pBBzurueck); });
        });
    });
    click(window().pTBOrdner);
    settle();
    expectModalsAnswered();
}

}  // namespace acceptance
