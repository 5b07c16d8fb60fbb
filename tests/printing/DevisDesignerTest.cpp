// The layout designer of the offer and invoice print shows its sample table where a print puts
// it: under the texts above it, not at the places the sample values give.
#include "PrintFixture.h"

#include "platform/report/LayoutDesigner.h"
#include <QTableWidget>
#include "printing/RegieDesigner.h"

namespace {

double yOf(const report::Page& p, const std::string& text) {
    for (const auto& d : p.items)
        if (d.kind == report::DrawItem::Kind::Text && d.text == text) return d.y;
    return -1;
}

class DevisDesignerTest : public PrintFixture {};

}  // namespace

TEST_F(DevisDesignerTest, TheSampleTableFollowsTheTitleAsInAPrint) {
    report::Page shown;
    std::string listed;
    bool opened = false;
    modals.when([&](QWidget* dialog) {
        auto* designer = qobject_cast<report::LayoutDesigner*>(dialog);
        ASSERT_NE(designer, nullptr) << modal::shownText(dialog);
        opened = true;
        shown = designer->shownPage();
        for (auto* t : designer->findChildren<QTableWidget*>())
            for (int r = 0; r < t->rowCount(); ++r)
                if (t->item(r, 1) && t->item(r, 1)->text() == "iTrickUnten2" && t->item(r, 3))
                    listed = t->item(r, 3)->text().toStdString();
        std::filesystem::create_directories("/tmp/shots-rtfprint");
        dialog->grab().save("/tmp/shots-rtfprint/designer.png");
        designer->reject();
    });
    auto d = open();   // its designer button: the dialog has laid the layouts into the lists folder
    DevisDesigner(d.get());
    modals.expectAnswered();
    ASSERT_TRUE(opened);
    EXPECT_TRUE(shown.items.size() > 0);
    const double title = yOf(shown, "Titel-Ergänzung");
    const double head = yOf(shown, "Bezeichnung");
    const double row = yOf(shown, "9.999.999");
    ASSERT_GT(title, 0);
    ASSERT_GT(head, 0);
    // The sample places give the table a top above the title; the print's handler moves it on.
    EXPECT_GT(head, title + 3) << "the table head under the title supplement";
    EXPECT_LT(head, title + 15) << "and right under it";
    EXPECT_GT(row, head);
    // The values the handler set for the sample are not left in the declarations it lists.
    EXPECT_EQ(listed, "115");
}
