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
    // Each paint (a caller can time how long the panel stays up).
    void painted();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* label_;
};

}  // namespace widgets
