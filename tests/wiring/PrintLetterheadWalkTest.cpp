// The letterheads as the user keeps them in the letterhead editor (from the settings window) and
// chooses them in the print dialog: the chosen letterhead's own text heads the first page, and with
// its following-pages box the following pages too; another one without that box heads the first
// page only.
#include "PrintDialogWalk.h"

#include "printing/TpFrmKopfFuss.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

namespace acceptance {
namespace {

class PrintLetterheadWalk : public PrintDialogWalk {};

TEST_F(PrintLetterheadWalk, TheLetterheadChosenInTheDialogPrintsItsOwnTextOnItsPages) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext missing";
    SetDruckEngine(nullptr);  // the report engine and its preview
    start();
    openFromBrowser("RE-001");
    const struct { int button; const char* text; const char* oben; bool following; } heads[] = {
        {1, "Hauptsitz Seeweg 1", "15", true}, {2, "Filiale Thun Seeweg 5", "20", false}};
    inLetterheadEditor([&](TpFrmKopfFuss& k) {
        TpFrmKopfFuss* f = &k;
        auto at = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, 4)); };
        for (const auto& h : heads) {
            at(f->kopf.numbers[static_cast<std::size_t>(h.button)]);
            at(f->kopf.editor->viewport());
            QTest::keyClicks(f->kopf.editor, h.text);
            at(f->kopf.position);
            f->kopf.position->selectAll();
            QTest::keyClicks(f->kopf.position, h.oben);
            if (!f->kopf.firstPage->isChecked()) QTest::mouseClick(f->kopf.firstPage, Qt::LeftButton);
            if (f->kopf.followingPages->isChecked() != h.following) QTest::mouseClick(f->kopf.followingPages, Qt::LeftButton);
            at(f->kopf.name);   // leaving the panel writes its values
        }
        at(f->kopf.numbers[0]);   // leaving letterhead 3 stores it
        QTest::mouseClick(f->pBBok, Qt::LeftButton);
    });

    // Each print steps on from the letterhead the dialog chose last: 2, then 3.
    const struct { const char* own; const char* other; bool onFollowing; } cases[] = {
        {"Hauptsitz Seeweg 1", "Filiale Thun", true}, {"Filiale Thun Seeweg 5", "Hauptsitz Seeweg", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.own);
        const std::string text = printToPdf(dataFolder() / (std::string("letterhead-") + c.own + ".pdf"),
                                            [](TpFrmPrnDoku1folge& d) { click(d.LMDSpeedButton2); });
        const std::size_t ff = text.find('\f');
        ASSERT_NE(ff, std::string::npos) << text;
        const std::string first = text.substr(0, ff);
        const std::string second = text.substr(ff + 1, text.find('\f', ff + 1) - ff - 1);
        ASSERT_FALSE(second.empty()) << "more than one page";
        EXPECT_NE(first.find(c.own), std::string::npos) << first;
        EXPECT_EQ(text.find(c.other), std::string::npos) << text;
        EXPECT_EQ(second.find(c.own) != std::string::npos, c.onFollowing) << second;
    }
}

}  // namespace
}  // namespace acceptance
