#include "documents/ScrollHint.h"

#include "foundation/IniTexte.h"
#include "platform/widgets/StringGrid.h"

#include <QCursor>
#include <QScrollBar>
#include <QToolTip>

namespace dokeditor {

std::string ScrollHintText(int row) { return IniTexte::Text("T_777") + ": " + std::to_string(row); }

void InstallScrollHint(widgets::StringGrid* grid) {
    if (!grid || grid->property("ScrollHintInstalled").toBool()) return;
    grid->setProperty("ScrollHintInstalled", true);
    QScrollBar* bar = grid->verticalScrollBar();
    // The view scrolls first (it listens since its creation), so the top row is the new one.
    QObject::connect(bar, &QScrollBar::valueChanged, grid, [grid, bar](int) {
        if (!bar->isSliderDown()) return;
        const QString text = QString::fromStdString(ScrollHintText(grid->topRow()));
        grid->setProperty("ScrollHint", text);
        QToolTip::showText(QCursor::pos(), text, bar);
    });
}

}  // namespace dokeditor
