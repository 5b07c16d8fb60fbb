#pragma once
// Small controls of the desktop calculator's window: the status bar whose panels and size grip take
// the colour scheme, and the tape memo that refuses pasted text.
#include <QColor>
#include <QPlainTextEdit>
#include <QString>
#include <QWidget>
#include <vector>

class QSizeGrip;

namespace dravin {

class TColoredGripStatusBar : public QWidget {
    Q_OBJECT
public:
    explicit TColoredGripStatusBar(QWidget* parent = nullptr);

    QColor SizeGripColor() const { return sizeGripColor_; }
    void setSizeGripColor(const QColor& c);
    void setBarColor(const QColor& c) { barColor_ = c; update(); }
    void setTextColor(const QColor& c) { textColor_ = c; update(); }

    void setPanelWidth(int panel, int width);
    int panelWidth(int panel) const { return widths_.at(static_cast<std::size_t>(panel)); }
    void setPanelText(int panel, const QString& text);
    QString panelText(int panel) const { return texts_.at(static_cast<std::size_t>(panel)); }
    void setShowGrip(bool on);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    QColor sizeGripColor_, barColor_, textColor_;
    std::vector<int> widths_{450, 34, 50};
    std::vector<QString> texts_{QString(), QString(), QString()};
    QSizeGrip* grip_ = nullptr;
};

// The tape: Ctrl+V, the context menu and dropped text cannot paste into it.
class TNoPasteMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TNoPasteMemo(QWidget* parent = nullptr);

signals:
    void doubleClicked(const QString& word);

protected:
    bool canInsertFromMimeData(const QMimeData*) const override { return false; }
    void insertFromMimeData(const QMimeData*) override {}
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

}  // namespace dravin
