// The payment terms on the invoice print in the program's own window on the demo tenant: with an
// invoice date that is no date the user is told, the print goes on without the terms, and the
// header keeps the date as typed.
#include "AcceptanceDocuments.h"

#include "ModalAnswers.h"
#include "editor/TpTSBasisdaten.h"
#include "foundation/IniTexte.h"
#include "printing/TpFrmPrnDoku1folge.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QProgressDialog>
#include <QToolButton>

#include <algorithm>
#include <chrono>

namespace acceptance {
namespace {

class ConditionsDateWalk : public DocumentWalk {
protected:
    // "Drucken" with the payment terms ticked, "drucken", and the preview's PDF export; the texts
    // of the message windows on the way are kept (each answered by its left or only button).
    std::filesystem::path printWithTerms(std::vector<std::string>& said) {
        const auto before = std::chrono::system_clock::now();
        whenModal([this](QWidget* m) {
            auto* d = qobject_cast<TpFrmPrnDoku1folge*>(m);
            ASSERT_NE(d, nullptr) << m->metaObject()->className();
            if (!d->pCBoxZK->isChecked()) click(d->pCBoxZK);
            ASSERT_TRUE(d->pCBoxZK->isChecked());
            QAbstractButton* ok = buttonCaptioned(d, IniTexte::Text("T_83"));
            ASSERT_NE(ok, nullptr);
            // A print that stops leaves the dialog open: closed, so that the walk goes on.
            QTimer::singleShot(0, ok, [ok, dialog = QPointer<QWidget>(d)] {
                click(ok);
                if (dialog && dialog->isVisible()) QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
            });
        });
        onPrintRoad(said);
        click(window().pTBFormular);
        settle();
        expectModalsAnswered();
        return newestPdf(before);
    }
    void onPrintRoad(std::vector<std::string>& said) {
        whenModal([this, &said](QWidget* m) {
            if (qobject_cast<QProgressDialog*>(m)) {  // closes itself
                onPrintRoad(said);
                return;
            }
            if (auto* msg = qobject_cast<TpMessagefrm*>(m)) {
                said.push_back(modal::messageText(msg));
                onPrintRoad(said);
                QPushButton* b = msg->pBlinks->isVisible() ? msg->pBlinks : msg->pBrechts;
                QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection);
                return;
            }
            auto* preview = qobject_cast<report::PreviewWindow*>(m);
            if (!preview && IsEInvoiceNotice(m)) {  // told before the PDF goes out; the print goes on
                onPrintRoad(said);
                QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
                return;
            }
            ASSERT_NE(preview, nullptr) << m->metaObject()->className();
            click(child<QToolButton>(preview, "exportPDF"));
            click(child<QToolButton>(preview, "close"));
        });
    }
};

TEST_F(ConditionsDateWalk, AnUnreadableInvoiceDateIsToldAndThePrintLeavesTheTermsOut) {
    TpMainfrm& w = start();
    openFromBrowser("RE-001");
    QLineEdit* date = w.pTSBasisdaten->pEFakdat;
    const std::string heading = IniTexte::Text("T_2716");
    const struct {
        std::string typed;  // empty: the demo invoice's own date
        bool readable;
    } cases[] = {{"", true}, {"31.13.2024", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        chooseTab(w.pTSBasisdaten);
        if (!c.typed.empty()) typeOver(date, c.typed);
        const std::string shownDate = date->text().toStdString();
        std::vector<std::string> said;
        // "Drucken" ends the date left open as leaving the field does, which tells it first.
        if (!c.readable)
            whenModal([&said](QWidget* m) {
                auto* msg = qobject_cast<TpMessagefrm*>(m);
                ASSERT_NE(msg, nullptr) << m->metaObject()->className();
                said.push_back(modal::messageText(msg));
                QMetaObject::invokeMethod(msg->pBrechts, "click", Qt::QueuedConnection);
            });
        const std::filesystem::path pdf = printWithTerms(said);
        ASSERT_FALSE(pdf.empty()) << "no PDF was exported";
        const std::string printed = text(pdf);
        EXPECT_EQ(printed.find(heading) != std::string::npos, c.readable) << printed;
        const std::string told = IniTexte::Text("T_3952") + "\n" + shownDate;
        const auto toldDate = std::count_if(said.begin(), said.end(), [&](const std::string& s) { return s.rfind(told, 0) == 0; });
        EXPECT_EQ(toldDate, c.readable ? 0 : 1);
        const auto toldLeaving = std::count_if(said.begin(), said.end(), [&](const std::string& s) {
            return s.rfind(IniTexte::Text("T_3961"), 0) == 0 && s.find(shownDate) != std::string::npos;
        });
        EXPECT_EQ(toldLeaving, c.readable ? 0 : 1);
        EXPECT_EQ(date->text().toStdString(), shownDate);
    }
}

}  // namespace
}  // namespace acceptance
