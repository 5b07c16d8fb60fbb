#pragma once
// The print dialog of the program's own window on the demo tenant with its factory settings, as
// the print walks work it: "Drucken" on the open document, the dialog's choices, OK, the message
// windows of the run answered by their buttons. The printer's side is a recording engine.
#include "AcceptanceWiring.h"

#include "foundation/IniTexte.h"
#include "foundationui/TpMessagefrm.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/core/RecordingEngine.h"
#include "printing/DruckEngine.h"
#include "printing/TpFrmPrnDoku1folge.h"

#include <QProgressDialog>
#include <QPushButton>

#include <filesystem>

#include <functional>
#include <string>
#include <vector>

namespace acceptance {

class PrintDialogWalk : public WiringWalk {
protected:
    void SetUp() override {
        WiringWalk::SetUp();
        SetDruckEngine(&rec);
    }
    void TearDown() override {
        SetDruckEngine(nullptr);
        WiringWalk::TearDown();
    }
    // "Drucken" on the open document: `f` works the dialog, which is closed afterwards if still open.
    void printDialog(const std::function<void(TpFrmPrnDoku1folge&)>& f) {
        whenModal([f](QWidget* m) {
            auto* d = qobject_cast<TpFrmPrnDoku1folge*>(m);
            ASSERT_NE(d, nullptr) << m->metaObject()->className();
            f(*d);
            if (d->isVisible()) QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
        });
        click(window().pTBFormular);
        settle();
        expectModalsAnswered();
    }
    // OK in the dialog after `choose`; the message windows the run shows are answered by `answers`
    // (true: the left button, yes), in order.
    void printWith(const std::function<void(TpFrmPrnDoku1folge&)>& choose, std::vector<bool> answers = {}) {
        printDialog([this, choose, answers](TpFrmPrnDoku1folge& d) {
            if (choose) choose(d);
            for (bool yes : answers) answerMessage(yes);
            click(d.pBBok);
            settleInput();
            EXPECT_FALSE(d.isVisible());  // the run ends with the dialog closed
        });
    }
    // The next message window answered by its left button (yes) or its right one (no; or its only one).
    void answerMessage(bool yes) {
        whenModal([yes](QWidget* m) {
            auto* msg = qobject_cast<TpMessagefrm*>(m);
            if (!msg) QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
            ASSERT_NE(msg, nullptr) << m->metaObject()->className();
            QPushButton* b = yes && msg->pBlinks->isVisible() ? msg->pBlinks : msg->pBrechts;
            QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection);
        });
    }
    // The windows of a print run on the report engine up to its preview, which is exported to `pdf`
    // and closed; the progress box closes itself, a notice on the way is kept in `notices` and closed.
    void answerPrintRun(const std::filesystem::path& pdf) {
        whenModal([this, pdf](QWidget* m) {
            if (qobject_cast<QProgressDialog*>(m)) return answerPrintRun(pdf);
            auto* preview = qobject_cast<report::PreviewWindow*>(m);
            if (!preview) {
                notices.push_back(messages().empty() ? std::string() : messages().back());
                answerPrintRun(pdf);
                QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
                return;
            }
            exported = preview->exportTo("PDF", pdf);
            exportError = preview->lastError();
            QMetaObject::invokeMethod(preview, "accept", Qt::QueuedConnection);
        });
    }
    // On the report engine: "Drucken", `choose`, OK; the preview exported to `pdf`; the PDF's text.
    std::string printToPdf(const std::filesystem::path& pdf, const std::function<void(TpFrmPrnDoku1folge&)>& choose = {}) {
        exported = false;
        printDialog([&](TpFrmPrnDoku1folge& d) {
            if (choose) choose(d);
            answerPrintRun(pdf);
            click(d.pBBok);
            settleInput();
        });
        EXPECT_TRUE(exported) << exportError;
        return exported ? PrintingWalk::text(pdf) : std::string();
    }
    // Whether a message window of the walk showed the text of `key`.
    bool asked(const char* key) const {
        const std::string text = IniTexte::Text(key);
        for (const auto& m : messages())
            if (m.find(text) != std::string::npos) return true;
        return false;
    }
    int calls(const char* name) const {
        int n = 0;
        for (const auto& e : rec.entries("call"))
            if (e.name == name) ++n;
        return n;
    }
    std::string printOptionText(int n) const {
        std::string v;
        for (const auto& e : rec.entries("printoption"))
            if (e.name == std::to_string(n) && e.type == "text") v = e.value;
        return v;
    }
    // A new document of the demo project with one position typed.
    void documentWith(const std::string& shortName, const std::string& text, const std::string& price) {
        newDocument(shortName, "Druck " + shortName);
        openPositionsTab();
        typePosition(1, text, "m2", "10", price);
    }
    std::vector<std::string> started() const {
        std::vector<std::string> out;
        for (const auto& e : rec.entries("start")) out.push_back(std::filesystem::path(e.name).filename().string());
        return out;
    }

    // The printer's side: the engine's calls recorded instead of printed.
    report::RecordingEngine rec;
    std::vector<std::string> notices;
    bool exported = false;
    std::string exportError;
};

}  // namespace acceptance
