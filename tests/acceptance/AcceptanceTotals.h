#pragma once
// The walks through the totals: a demo document opened from the project browser, its positions
// and conditions tabs worked by clicks and keys, the stored rows read back and the print taken
// through the dialog's "drucken" and the preview's PDF export.
#include "AcceptancePrint.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <charconv>
#include <map>

#include "datastore/TpSQLitefrm.h"
#include "documents/OpenDocument.h"
#include "documents/TpFrmProjekt.h"
#include "mainwindow/TpMainfrm.h"
#include "platform/os/Regional.h"
#include "platform/widgets/StringGrid.h"
#include "positions/PosiRaster.h"
#include "positions/TpPosiGrid.h"

namespace acceptance {

class TotalsWalk : public PrintingWalk {
protected:
    // Ordner, the document's row double-clicked: the document is open on its positions tab.
    TpMainfrm& openDocument(const std::string& kbez) {
        TpMainfrm& w = start();
        openFromBrowser(kbez);
        return w;
    }

    // The tab of the page control clicked as the user does.
    void showTab(QWidget* page) {
        QTabWidget* pages = window().pPCDokument;
        const int i = pages->indexOf(page);
        ASSERT_GE(i, 0);
        QTabBar* bar = pages->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(i).center());
        settleInput();
        ASSERT_EQ(pages->currentWidget(), page);
    }
    void showPositions() { showTab(window().pTSPositionen); }
    void showConditions() { showTab(window().pTSKonditionen); }

    widgets::StringGrid* posi() { return window().pTSPositionen->pAdvSGPosiB; }
    widgets::StringGrid* kond() { return window().pTSKonditionen->pAdvSGKond; }
    QCheckBox* roundingBox() { return window().pTSKonditionen->pCBrunden; }
    std::string totalLabel() {
        auto* l = child<QLabel>(window().pTSPositionen, "pLRapTot");
        return l ? l->text().toStdString() : "<no label>";
    }

    // A cell clicked where the grid shows it (grid rows count the title row).
    static void clickGridCell(widgets::StringGrid* g, int col, int row) {
        ASSERT_NE(g, nullptr);
        g->scrollTo(g->model()->index(row - (g->fixedRows() > 0 ? 1 : 0), col));
        clickCell(g, col, row);
        settleInput();
    }
    // Clicked, typed and Enter.
    static void typeCell(widgets::StringGrid* g, int col, int row, const std::string& text) {
        clickGridCell(g, col, row);
        type(g->focusWidget() ? g->focusWidget() : g, text);
        key(QApplication::focusWidget() ? QApplication::focusWidget() : g, Qt::Key_Return);
        settleInput();
    }

    // The row of the conditions grid whose key (column 1) is the text; -1 when none.
    int kondRow(const std::string& key) {
        for (int r = 0; r < kond()->rowCount(); ++r)
            if (kond()->cell(1, r) == key) return r;
        return -1;
    }
    double kondAmount(int col, const std::string& key) {
        const int r = kondRow(key);
        return r < 0 ? -1e9 : amount(kond()->cell(col, r));
    }
    // The ticked rounding box, clicked on the conditions tab as often as it takes.
    void setRounding(bool on) {
        showConditions();
        for (int i = 0; i < 2 && roundingBox()->isChecked() != on; ++i) click(roundingBox());
        settleInput();
        ASSERT_EQ(roundingBox()->isChecked(), on);
    }
    // The VAT choice of the conditions tab (0: prices exclusive of VAT, 1 inclusive).
    void setVatMode(int index) {
        showConditions();
        auto items = window().pTSKonditionen->pRGMWSt->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
        ASSERT_GT(items.size(), index);
        if (!items[index]->isChecked()) click(items[index]);
        settleInput();
        ASSERT_TRUE(items[index]->isChecked());
    }

    // An amount as the grids and labels show it: "18'450.00", "18,450.00", "18.450,00", "(8.10)".
    static double amount(std::string text) {
        while (!text.empty() && (text.back() == ' ' || text.back() == ')')) text.pop_back();
        std::string digits;
        const std::size_t last = text.find_last_of(".,");
        const bool decimals = last != std::string::npos && text.size() - last >= 2 &&
                              text.find_first_not_of("0123456789", last + 1) >= last + 3 && text.size() - last <= 4;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c >= '0' && c <= '9') digits += c;
            else if (c == '-') digits += c;
            else if (decimals && i == last) digits += '.';
        }
        double v = 0;  // never the host's locale: "3.70" is 3.70 under de_DE too
        std::from_chars(digits.data(), digits.data() + digits.size(), v);
        return v;
    }
    // Every amount in a text, in order.
    static std::vector<double> amountsIn(const std::string& text) {
        std::vector<double> out;
        for (std::size_t at = 0; (at = text.find_first_of("0123456789", at)) != std::string::npos;) {
            const std::size_t end = text.find_first_not_of("0123456789'.,", at);
            out.push_back(amount(text.substr(at, end == std::string::npos ? std::string::npos : end - at)));
            at = end;
        }
        return out;
    }
    // The amounts of the total label: the net and, in exclusive mode, the gross.
    static std::vector<double> labelAmounts(const std::string& label) {
        std::vector<double> out;
        std::size_t at = 0;
        while (at <= label.size()) {
            const std::size_t slash = label.find('/', at);
            const std::string part = label.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
            if (part.find_first_of("0123456789") != std::string::npos) out.push_back(amount(part));
            if (slash == std::string::npos) break;
            at = slash + 1;
        }
        return out;
    }

    // The printed lines that hold the text.
    static std::vector<std::string> linesWith(const std::string& printed, const std::string& part) {
        std::vector<std::string> out;
        std::size_t from = 0;
        while (from < printed.size()) {
            std::size_t end = printed.find('\n', from);
            if (end == std::string::npos) end = printed.size();
            const std::string line = printed.substr(from, end - from);
            from = end + 1;
            if (line.find(part) != std::string::npos) out.push_back(line);
        }
        return out;
    }
    // The last amount (a number with two decimals) of every printed line that holds the caption
    // and an amount, in order.
    static std::vector<double> lineTotals(const std::string& printed, const std::string& caption) {
        static const std::regex money(R"((\d{1,3}(?:['’.,]\d{3})*[.,]\d{2})(?!\d))");
        std::vector<double> out;
        for (const std::string& line : linesWith(printed, caption)) {
            std::string last;
            for (auto it = std::sregex_iterator(line.begin(), line.end(), money); it != std::sregex_iterator(); ++it)
                last = (*it)[1].str();
            if (!last.empty()) out.push_back(amount(last));
        }
        return out;
    }
    // The texts that the PDF prints in bold, as pdftohtml marks them.
    static std::vector<std::string> boldTexts(const std::filesystem::path& pdf) {
        const std::string xml = run("pdftohtml -xml -i -stdout " + quoted(pdf));
        std::vector<std::string> out;
        for (std::size_t at = 0; (at = xml.find("<b>", at)) != std::string::npos;) {
            const std::size_t end = xml.find("</b>", at);
            if (end == std::string::npos) break;
            out.push_back(xml.substr(at + 3, end - at - 3));
            at = end;
        }
        return out;
    }

    // The stored positions of the open document: PKEY to the column's text.
    static std::map<std::int64_t, std::string> stored(const std::string& column) {
        std::map<std::int64_t, std::string> out;
        if (TpSQLitefrm::JoxSqlConnect_DB(30, Dokument().aKBezOrdner, Dokument().aAliasDoku)) {
            db::DataSet d = TpSQLitefrm::connection().select("SELECT PKEY, " + column + " FROM JoxPosi WHERE RAPNR = 0");
            for (const auto& row : d.rows()) out[row[0].toInteger()] = row[1].toString();
        }
        TpSQLitefrm::CloseDataBase();
        return out;
    }
    std::string storedOfRow(const std::string& column, int row) {
        const auto m = stored(column);
        const auto it = m.find(static_cast<std::int64_t>(amount(posi()->cell(posi::cPKey, row))));
        return it == m.end() ? "<none>" : it->second;
    }
    // The first empty row below the stored ones.
    int firstEmptyRow() {
        for (int r = posi()->rowCount() - 1; r >= 1; --r)
            if (!posi()->cell(posi::cMeh, r).empty() || !posi()->cell(posi::cText, r).empty()) return r + 1;
        return 1;
    }
};

}  // namespace acceptance
