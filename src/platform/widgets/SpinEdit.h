#pragma once
// A whole-number field with up and down buttons, kept within its range.
#include <QSpinBox>

namespace widgets {

class SpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr, int minValue = 0, int maxValue = 100, int value = 0);

    void setMinValue(int v) { setMinimum(v); }
    void setMaxValue(int v) { setMaximum(v); }
    void setIncrement(int step) { setSingleStep(step); }
};

}  // namespace widgets
