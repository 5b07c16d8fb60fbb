/*
 * Checks a flow layout by giving it a width and comparing the height it asks for and the place of
 * each box with worked-out values. The layout is driven directly through heightForWidth and
 * setGeometry, and the host is not shown.
 */
#include "platform/widgets/FlowLayout.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Three boxes of 100 x 20 (the middle one 30 high) with 10 between them.
struct Row {
    QWidget host;
    widgets::FlowLayout* flow = new widgets::FlowLayout(&host);
    QWidget* box[3];
    Row() {
        // With no margins and gaps of 10, one line needs 3 x 100 + 2 x 10 = 320, hence the cases
        // at 320 and 319.
        flow->setContentsMargins(0, 0, 0, 0);
        flow->setSpacing(10);
        for (int i = 0; i < 3; ++i) {
            box[i] = new QWidget(&host);
            box[i]->setFixedSize(100, i == 1 ? 30 : 20);
            flow->addWidget(box[i]);
        }
    }
    void layOut(int width) { flow->setGeometry(QRect(0, 0, width, flow->heightForWidth(width))); }
};

TEST(FlowLayout, GoesOnInTheNextLineWhereTheWidthRunsShortAndKeepsEveryWidgetsSize) {
    const struct {
        int width;
        QPoint at[3];
        int height;
    } cases[] = {
        {320, {{0, 5}, {110, 0}, {220, 5}}, 30},   // one line, each centred in its height
        {319, {{0, 5}, {110, 0}, {0, 40}}, 60},    // the third goes on below the taller line
        {100, {{0, 0}, {0, 30}, {0, 70}}, 90},     // one each
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        Row r;
        // At 319 the first line is 30 high, so the next starts at 40 and ends at 60. At 100 the
        // heights add up to 20 + 10 + 30 + 10 + 20 = 90.
        EXPECT_EQ(r.flow->heightForWidth(c.width), c.height);
        r.layOut(c.width);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(r.box[i]->geometry().topLeft(), c.at[i]) << i;
            EXPECT_EQ(r.box[i]->geometry().size(), QSize(100, i == 1 ? 30 : 20)) << i;
        }
    }
    Row r;
    EXPECT_EQ(r.flow->sizeHint(), QSize(320, 30));
    // The hint is the single line; the minimum is the widest by the tallest box.
    EXPECT_EQ(r.flow->minimumSize(), QSize(100, 30));
}

TEST(FlowLayout, AHiddenWidgetTakesNoPlace) {
    Row r;
    r.box[0]->hide();
    // The gap goes with the box: 2 x 100 + 10 = 210.
    EXPECT_EQ(r.flow->sizeHint(), QSize(210, 30));
    r.layOut(210);
    EXPECT_EQ(r.box[1]->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(r.box[2]->geometry().topLeft(), QPoint(110, 5));
}

}  // namespace
