#pragma once
// The walks through the totals: a demo document opened from the project browser, its positions
// and conditions tabs worked by clicks and keys, the stored rows read back and the print taken
// through the dialog's "drucken" and the preview's PDF export.
#include "Acceptance.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxAppData.h"

#include <QCheckBox>
#include <QTimer>
#include <chrono>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <map>
#include <optional>

#include "datastore/TpSQLitefrm.h"
#include "documents/OpenDocument.h"
#include "documents/TpFrmProjekt.h"
#include "mainwindow/TpMainfrm.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"
#include "platform/report/PreviewWindow.h"
#include "platform/widgets/StringGrid.h"
#include "positions/PosiRaster.h"
#include "positions/TpPosiGrid.h"
#include "printing/TpFrmPrnDoku1folge.h"

namespace acceptance {

class TotalsWalk : public Walk {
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
        wait(50);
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
        wait(20);
    }
    // Clicked, typed and Enter.
    static void typeCell(widgets::StringGrid* g, int col, int row, const std::string& text) {
        clickGridCell(g, col, row);
        type(g->focusWidget() ? g->focusWidget() : g, text);
        key(QApplication::focusWidget() ? QApplication::focusWidget() : g, Qt::Key_Return);
        wait(20);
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
        wait(50);
        ASSERT_EQ(roundingBox()->isChecked(), on);
    }
    // The VAT choice of the conditions tab (0: prices exclusive of VAT, 1 inclusive).
    void setVatMode(int index) {
        showConditions();
        auto items = window().pTSKonditionen->pRGMWSt->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
        ASSERT_GT(items.size(), index);
        if (!items[index]->isChecked()) click(items[index]);
        wait(50);
        ASSERT_TRUE(items[index]->isChecked());
    }

    // A decimal number as the user types it: with the decimal sign of the program's number format.
    static std::string dec(std::string text) {
        const os::RegionalSettings r = os::processFormat();
        const char sign = r.decimalSign.empty() ? '.' : r.decimalSign[0];
        for (char& c : text)
            if (c == '.') c = sign;
        return text;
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

    // "Drucken", the dialog's "drucken" and the preview's PDF export; the PDF copied to
    // build/samples/acceptance-<name>.pdf. Empty when no PDF came out (the messages say why).
    std::filesystem::path printPdf(const std::string& name) {
        const auto since = std::filesystem::file_time_type::clock::now() - std::chrono::seconds(1);
        target_ = samplePdf(name);
        std::filesystem::remove(target_);
        whenModal([&](QWidget* m) {
            auto* d = qobject_cast<TpFrmPrnDoku1folge*>(m);
            ASSERT_NE(d, nullptr) << m->metaObject()->className();
            // Clicked once this handler has returned: the preview it opens is answered in turn.
            QTimer::singleShot(0, d->pBBok, [b = d->pBBok] { QTest::mouseClick(b, Qt::LeftButton); });
        });
        whenModal(previewOrQuestion());
        click(window().pTBFormular);
        wait(300);
        // The export folder of the settings, or the temporary one when none is set.
        std::string exportFolder = JoxAppData().ReadString("Export", "Pfad", "");
        if (exportFolder.empty() || exportFolder == "0") exportFolder = JoxPfade().SystemTempPath();
        std::filesystem::path newest;
        std::filesystem::file_time_type at{};
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(os::toHostPath(exportFolder), ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (it->path().extension() != ".pdf" || !it->is_regular_file()) continue;
            const auto t = it->last_write_time();
            if (t >= since && t >= at) {
                at = t;
                newest = it->path();
            }
        }
        if (newest.empty()) return {};
        std::filesystem::copy_file(newest, target_, std::filesystem::copy_options::overwrite_existing);
        return target_;
    }
    // The text of a PDF as pdftotext lays it out.
    static std::string pdfText(const std::filesystem::path& pdf) { return run("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null"); }
    std::string printMessage_;  // what the print said instead of showing its preview
    std::filesystem::path target_;  // the PDF the preview's export writes
    // The windows of the print after its dialog: the preview is exported to PDF and closed; a
    // progress window is waited for; a question is answered Yes; a message ends the print.
    ModalAction previewOrQuestion() {
        return [this](QWidget* m) {
            auto* pdf = m->findChild<QToolButton*>("exportPDF");
            auto* close = m->findChild<QToolButton*>("close");
            if (auto* files = qobject_cast<QFileDialog*>(m)) {  // where the export goes
                files->selectFile(QString::fromStdString(target_.string()));
                QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
                return;
            }
            if (pdf) {
                pdf->click();
                if (auto* p = qobject_cast<report::PreviewWindow*>(m); p && !p->lastError().empty())
                    printMessage_ += "the export: " + p->lastError() + "\n";
                if (close) close->click();
                else QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
                return;
            }
            std::string text = m->windowTitle().toStdString();
            for (QLabel* l : m->findChildren<QLabel*>()) text += "\t" + l->text().toStdString();
            for (QTextEdit* t : m->findChildren<QTextEdit*>()) text += "\t" + t->toPlainText().toStdString();
            for (QPlainTextEdit* t : m->findChildren<QPlainTextEdit*>()) text += "\t" + t->toPlainText().toStdString();
            QAbstractButton* ja = nullptr;
            for (const char* c : {"Ja", "Yes", "Oui", "S\xc3\xac"})
                if (!ja) ja = buttonCaptioned(m, c);
            if (m->findChild<QProgressBar*>() || m->findChildren<QAbstractButton*>().isEmpty()) {  // progress: it closes itself
                whenModal(previewOrQuestion());
                return;
            }
            printMessage_ += text + "\n";
            if (ja) {
                whenModal(previewOrQuestion());
                QMetaObject::invokeMethod(ja, [ja] { ja->click(); }, Qt::QueuedConnection);
                return;
            }
            QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
        };
    }
    // Every message the walk met, one a line.
    std::string allMessages() const {
        std::string out = printMessage_.empty() ? "" : "the print: " + printMessage_ + "\n";
        for (const std::string& m : messages()) out += m + "\n";
        return out;
    }
    // The message that names the missing layout, when the print stopped there.
    std::string layoutMissing() const {
        for (const std::string& m : messages())
            if (m.find("Devis.lst") != std::string::npos) return m;
        if (printMessage_.find("Devis.lst") != std::string::npos) return printMessage_;
        return {};
    }
};

}  // namespace acceptance
