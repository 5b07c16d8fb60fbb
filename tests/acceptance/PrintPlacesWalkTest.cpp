// Places and lines of the document print's first page as the user set them: the title where the
// settings window put it before the first print, and the date without a sender's town alone.
#include "AcceptanceTotals.h"

#include "ModalAnswers.h"
#include "editor/TpTSAdressen.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "platform/os/NumberText.h"
#include "settings/TpFrmVoreinst2.h"

#include <QLineEdit>

#include <regex>

namespace acceptance {
namespace {

class PrintPlaces : public TotalsWalk {
protected:
    // "Voreinstellungen Dokumente", the first-page tab: the title's place typed in mm, OK.
    void setTitlePlace(const std::string& mm) {
        whenModal([&](QWidget* m) {
            auto* s = qobject_cast<TpFrmVoreinst2*>(m);
            ASSERT_NE(s, nullptr) << m->metaObject()->className();
            QTest::mouseClick(s->pTSVorein2b, Qt::LeftButton, {}, s->pTSVorein2b->tabRect(0).center());
            settleInput();
            widgets::StringGrid* g = s->pAdvSGTypA;
            int row = -1;
            for (int r = 1; r < g->rowCount(); ++r)
                if (g->cell(5, r) == "obenneu") row = r;
            if (row < 0) QMetaObject::invokeMethod(s, "reject", Qt::QueuedConnection);
            ASSERT_GT(row, 0) << "no title place on the tab";
            clickGridCell(g, 3, row);
            QWidget* editor = g->editorWidget();
            if (!editor) QMetaObject::invokeMethod(s, "reject", Qt::QueuedConnection);
            ASSERT_NE(editor, nullptr);
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(editor, QString::fromStdString(mm));
            QTest::keyClick(editor, Qt::Key_Return);
            settleInput();
            click(s->pBBok);
        });
        window().pMMenuVoreinstDoku->trigger();
        settle();
        expectModalsAnswered();
    }
    // The top of the first page's first word `word`, in points; -1 when it is not there.
    static double top(const std::filesystem::path& pdf, const std::string& word) {
        const std::string box = run("pdftotext -bbox -f 1 -l 1 " + quoted(pdf) + " -");
        const std::size_t at = box.find(">" + word + "</word>");
        if (at == std::string::npos) return -1.0;
        const std::size_t y = box.rfind("yMin=\"", at);
        return os::parseNumber(box.substr(y + 6));
    }
};

// A place set before the first print is where the first print puts the title; a second place,
// 40 mm lower, moves it by 40 mm.
TEST_F(PrintPlaces, TheTitlePlaceSetBeforeTheFirstPrintHolds) {
    openDocument("OF-001");
    ASSERT_FALSE(JoxAppData().ReadBool("Titel", "LL15", false)) << "not a first print";
    setTitlePlace("205");
    ASSERT_EQ(JoxAppData().ReadInteger("Titel", "obenneu", 0), 205);
    const std::filesystem::path first = print("title-place-205");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(JoxAppData().ReadInteger("Titel", "obenneu", 0), 205) << "the first print moved the title";
    EXPECT_TRUE(JoxAppData().ReadBool("Titel", "LL15", false));
    setTitlePlace("165");
    const std::filesystem::path second = print("title-place-165");
    ASSERT_FALSE(second.empty());
    const double at205 = top(first, "Wohnhaus"), at165 = top(second, "Wohnhaus");  // the title supplement
    ASSERT_GT(at205, 0) << text(first);
    ASSERT_GT(at165, 0) << text(second);
    EXPECT_NEAR(at205 - at165, 40 / 25.4 * 72, 1.0);
}

// Without a sender's town the place-and-date line is the date alone.
TEST_F(PrintPlaces, AnEmptySenderTownPrintsTheDateAlone) {
    openDocument("OF-001");
    static const std::regex date(R"(\d{1,2}\.\d{1,2}\.\d{4})"), commaDate(R"(,\s*\d{1,2}\.\d{1,2}\.\d{4})");
    const std::string withTown = text(print("sender-town"));
    ASSERT_TRUE(std::regex_search(withTown, commaDate)) << "the town before the date\n" << withTown;

    showTab(window().pTSAdressen);
    QLineEdit* town = window().pTSAdressen->pEAOrt;
    click(static_cast<QWidget*>(town));
    QTest::keyClick(town, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(town, Qt::Key_Delete);
    QTest::keyClick(town, Qt::Key_Tab);
    settle();
    ASSERT_TRUE(town->text().isEmpty());
    // The sender without a town is stored on the way to the positions, and the user is told of the gap.
    whenModal([](QWidget* m) {
        EXPECT_NE(modal::shownText(m).find(IniTexte::Text("T_3096")), std::string::npos) << modal::shownText(m);
        QMetaObject::invokeMethod(m, "accept", Qt::QueuedConnection);
    });
    showPositions();
    expectModalsAnswered();
    const std::string printed = text(print("no-sender-town"));
    EXPECT_TRUE(std::regex_search(printed, date)) << printed;
    EXPECT_FALSE(std::regex_search(printed, commaDate)) << printed;
}

}  // namespace
}  // namespace acceptance
