#pragma once
// Scales the geometry and fonts of a form's controls with the form's size, relative to the size
// the form was designed at. Controls named in the exclusion lists keep their size or their font.
// Only named controls are handled, and only those placed by hand: a control inside a layout
// is left to the layout.
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace widgets {

class ResizeKit : public QObject {
    Q_OBJECT
public:
    explicit ResizeKit(QWidget* form);

    // The size the controls' geometries belong to; the form's size on enabling when not set.
    void setDesignSize(const QSize& size) { designSize_ = size; }
    void setScaleFonts(bool on) { scaleFonts_ = on; }
    // Control names separated by ";" ("pToolBar1;pTBOrdner;").
    void setExcludedControls(const QString& names);
    void setExcludedFonts(const QString& names);

    // Enabling records every control as it stands and scales to the form's current size.
    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    // Scales to the form's current size (the form's resizes do this by themselves).
    void apply();
    // For controls added since enabling: puts the recorded ones back as designed and records
    // them all again; the next apply scales them all.
    void recordAgain();

signals:
    // After each scaling.
    void exitResize();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Control {
        QPointer<QWidget> widget;
        QRect geometry;
        QFont font;
        bool scaleGeometry = false;
        bool scaleFont = false;
    };
    void record();

    QPointer<QWidget> form_;
    QSize designSize_;
    bool scaleFonts_ = true;
    bool enabled_ = false;
    QStringList excludedControls_;
    QStringList excludedFonts_;
    std::vector<Control> controls_;
    QSize lastApplied_;
};

}  // namespace widgets
