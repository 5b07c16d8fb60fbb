#pragma once
// A small "please wait" panel with a text, shown over its owner without blocking it.
#include <QString>
#include <QWidget>

class QLabel;

namespace widgets {

class WaitPanel : public QWidget {
    Q_OBJECT
public:
    explicit WaitPanel(QWidget* owner = nullptr, const QString& text = {});

    void setText(const QString& text);
    QString text() const;

    // Shows the panel centred over its owner and paints it at once, before the caller's long work.
    void showNow();

signals:
    // Twice per showing, so that a caller can time how long the panel stays up: at its first paint,
    // and at its next paint or, when none came, as it is hidden. Further paints (the window
    // system's exposes) are not told.
    void painted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QLabel* label_;
    int told_ = 0;  // paints told in this showing
};

}  // namespace widgets
