#include "platform/widgets/SpinEdit.h"

namespace widgets {

SpinEdit::SpinEdit(QWidget* parent, int minValue, int maxValue, int value) : QSpinBox(parent) {
    setRange(minValue, maxValue);
    setValue(value);
    // Typing out of range is corrected to the nearest bound when the field is left.
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    setAccelerated(true);
}

}  // namespace widgets
