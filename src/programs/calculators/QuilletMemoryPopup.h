#pragma once
// The memory popup: an owned tool window listing the ten memory registers with their values.
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <QPointer>
#include <QRubberBand>

#include <optional>

#include "programs/calculators/QuilletEngine.h"
#include "programs/calculators/QuilletLayout.h"
#include "programs/calculators/QuilletSettings.h"

namespace quillet {

// Sizes of the popup for a scale in percent, a column count and the measured text "0: " + 34 zeros.
struct PopupMetrics {
    int fontPixels = 14;
    int gap = 4;
    int lineWidth = 0, lineHeight = 0;
    int width = 0, height = 0;
    int columns = 2;
    // Place of memory line n inside the popup.
    QRect lineRect(int n) const;
};
PopupMetrics popupMetrics(int sizePercent, int columns, int textWidth, int textHeight);
// The font height a scale gives (14 pixels at 100 %).
inline int popupFontPixels(int sizePercent) { return 14 * sizePercent / 100; }

// Which grip of the popup lies under a point: two L shapes in the lower corners, 2 pixels in from
// the edges, arms as long as the cursor, `thickness` thick.
Grip popupGripAt(int width, int height, int thickness, const QPoint& p);

class QuilletMemoryPopup : public QWidget {
    Q_OBJECT
public:
    QuilletMemoryPopup(Engine& engine, Settings& settings, QWidget* owner);
    // Makes the font and the metrics anew (after a change of size or columns).
    void layoutPopup();
    const PopupMetrics& metrics() const { return metrics_; }

signals:
    void changed();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    int lineAt(const QPoint& p) const;
    void endDrag();
    Engine& engine_;
    Settings& settings_;
    PopupMetrics metrics_;
    QFont font_;
    // A move or a resize runs on an outline; the popup takes its place when the button is released.
    bool moving_ = false, firstMove_ = false;
    QPoint moveStart_, moveOrigin_, moveTo_;
    std::optional<GripDrag> grip_;
    QPointer<QRubberBand> outline_;
};

}  // namespace quillet
