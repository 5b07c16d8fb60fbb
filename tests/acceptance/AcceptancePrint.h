// The print road as a walk drives it: "Drucken", the dialog's choices and "drucken", the
// preview's PDF export, and the readers of what came out (text, amounts, the end total).
#pragma once

#include "Acceptance.h"

#include "TestEnv.h"
#include "documents/OpenDocument.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "mainwindow/TpMainfrm.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"
#include "platform/report/PreviewWindow.h"
#include "platform/widgets/StringGrid.h"
#include "printing/TpFrmPrnDoku1folge.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTextEdit>
#include <QProgressDialog>
#include <QTimer>
#include <QToolButton>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace acceptance {

inline std::string quoted(const std::filesystem::path& p) {
    std::string s = "'";
    for (char c : p.string()) s += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return s + "'";
}

// "19,944.45", "19'944.45", "19.944,45" or "19944.45" as the plain "19944.45": the last
// separator before two digits is the decimal sign, whatever the regional settings make of it.
inline std::string plainAmount(const std::string& shown) {
    std::string digits;
    size_t decimals = std::string::npos;
    for (char c : shown) {
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
        else if (c == '.' || c == ',') decimals = digits.size();
    }
    if (decimals != std::string::npos && digits.size() - decimals == 2) digits.insert(decimals, ".");
    return digits;
}

// The amounts of a text, each as plainAmount gives it.
inline std::set<std::string> amounts(const std::string& text) {
    std::set<std::string> out;
    static const std::regex amount(R"((\d{1,3}(?:['’.,]\d{3})*[.,]\d{2})(?!\d))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), amount); it != std::sregex_iterator(); ++it)
        out.insert(plainAmount((*it)[1].str()));
    return out;
}

// The first line where two texts differ, for a failure message: "line n:" and the two lines, each
// after its label.
inline std::string firstDifference(const std::string& a, const std::string& b, const std::string& labelA = "fresh",
                                   const std::string& labelB = "after") {
    std::istringstream x(a), y(b);
    std::string l, m;
    for (int n = 1;; ++n) {
        const bool gotX = static_cast<bool>(std::getline(x, l)), gotY = static_cast<bool>(std::getline(y, m));
        if (!gotX && !gotY) return "(equal)";
        if (!gotX || !gotY || l != m)
            return "line " + std::to_string(n) + ":\n  " + labelA + ": " + (gotX ? l : "(end)") + "\n  " + labelB + ": " +
                   (gotY ? m : "(end)");
    }
}

class PrintingWalk : public Walk {
protected:
    // A decimal number as the user types it: with the decimal sign of the program's number format.
    static std::string dec(std::string text) {
        const os::RegionalSettings r = os::processFormat();
        const char sign = r.decimalSign.empty() ? '.' : r.decimalSign[0];
        for (char& c : text)
            if (c == '.') c = sign;
        return text;
    }
    std::vector<std::string> told;  // the e-invoice notices the prints gave on their way

    static std::string WindowText(QWidget* m) {
        std::string text = m->windowTitle().toStdString();
        for (QLabel* l : m->findChildren<QLabel*>()) text += " " + l->text().toStdString();
        for (QTextEdit* e : m->findChildren<QTextEdit*>()) text += " " + e->toPlainText().toStdString();
        return text;
    }
    static bool IsEInvoiceNotice(QWidget* m) { return WindowText(m).find(IniTexte::Text("T_ZR01")) != std::string::npos; }

    // The end total of the conditions tab, as the user reads it there.
    std::string conditionsTotal() {
        auto* kond = child<widgets::StringGrid>(&window(), "pAdvSGKond");
        if (!kond) return {};
        for (int r = 0; r < kond->rowCount(); ++r)
            if (kond->cell(1, r) == "ET") return plainAmount(kond->cell(10, r));
        return {};
    }

    // "Drucken", the choices of `choose` in the dialog, its "drucken", and the PDF export of the
    // preview; the exported PDF copied to samplePdf(name).
    // `atPreview` looks at the run while its preview is open, before the export.
    std::filesystem::path print(const std::string& name, const std::function<void(TpFrmPrnDoku1folge&)>& choose = {},
                                const std::function<void(report::PreviewWindow&)>& atPreview = {}) {
        const auto before = std::chrono::system_clock::now();
        whenModal([&](QWidget* m) {
            auto* dialog = qobject_cast<TpFrmPrnDoku1folge*>(m);
            ASSERT_NE(dialog, nullptr) << m->metaObject()->className();
            if (choose) choose(*dialog);
            QAbstractButton* ok = buttonCaptioned(dialog, IniTexte::Text("T_83"));
            ASSERT_NE(ok, nullptr);
            // Clicked once this handler has returned: the preview it opens is a window of its own
            // for the walk to answer.
            QTimer::singleShot(0, ok, [ok] { click(ok); });
        });
        previewHandler(atPreview);
        click(window().pTBFormular);
        settle();
        expectModalsAnswered();
        const std::filesystem::path pdf = newestPdf(before);
        if (pdf.empty()) {
            ADD_FAILURE() << "no PDF was exported";
            return {};
        }
        std::filesystem::copy_file(pdf, samplePdf(name), std::filesystem::copy_options::overwrite_existing);
        run("pdftoppm -png -r 80 " + quoted(samplePdf(name)) + " " + quoted(samplePdf(name).replace_extension("")));
        return samplePdf(name);
    }

    // What the export of one PDF of several invoices tells, why it carries no e-invoice: its text
    // into `notice` (which outlives the answer), the message closed.
    void whenBatchNotice(std::string& notice) {
        whenModal([&notice](QWidget* n) {
            notice = WindowText(n);
            QMetaObject::invokeMethod(n, "reject", Qt::QueuedConnection);
        });
    }

    // The preview: its PDF export and its close. A window on the way is a fault of the road: it is
    // reported and closed, and the preview is still waited for.
    void previewHandler(const std::function<void(report::PreviewWindow&)>& atPreview = {}) {
        whenModal([this, atPreview](QWidget* m) {
            auto* preview = qobject_cast<report::PreviewWindow*>(m);
            if (qobject_cast<QProgressDialog*>(m)) {   // the print's progress box: it closes itself
                previewHandler(atPreview);
                return;
            }
            if (!preview && IsEInvoiceNotice(m)) {  // told before the PDF goes out; the print goes on
                told.push_back(WindowText(m));
                previewHandler(atPreview);
                QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
                return;
            }
            if (!preview) {
                ADD_FAILURE() << "a window on the print road: " << m->metaObject()->className() << " "
                              << (messages().empty() ? std::string() : messages().back());
                previewHandler(atPreview);
                QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
                return;
            }
            if (atPreview) atPreview(*preview);
            click(child<QToolButton>(preview, "exportPDF"));
            click(child<QToolButton>(preview, "close"));
        });
    }

    // The export file the preview wrote: in the export folder of the settings, or the temporary
    // one when none is set, named after the document.
    static std::filesystem::path newestPdf(std::chrono::system_clock::time_point since) {
        std::string folder = JoxAppData().ReadString("Export", "Pfad", "");
        if (folder.empty() || folder == "0") folder = JoxPfade().SystemTempPath();
        const std::string name = Dokument().aBezDoku;
        std::filesystem::path best;
        std::filesystem::file_time_type bestTime;
        const auto limit = std::filesystem::file_time_type::clock::now() - (std::chrono::system_clock::now() - since) - std::chrono::seconds(1);
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(os::toHostPath(folder), std::filesystem::directory_options::skip_permission_denied, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (it.depth() > 3) it.disable_recursion_pending();
            const std::filesystem::path& p = it->path();
            if (!it->is_regular_file(ec) || p.extension() != ".pdf" || p.filename().string().rfind(name, 0) != 0) continue;
            const auto t = it->last_write_time(ec);
            if (ec || t < limit) continue;
            if (best.empty() || t > bestTime) {
                best = p;
                bestTime = t;
            }
        }
        return best;
    }

    static std::string text(const std::filesystem::path& pdf, const std::string& options = "-layout") {
        return run("pdftotext " + options + " " + quoted(pdf) + " -");
    }
};

}  // namespace acceptance
