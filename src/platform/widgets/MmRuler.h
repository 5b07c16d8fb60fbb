#pragma once
// The ruler above a rich-text editor, in millimetres from the text's left edge; it follows the
// editor's horizontal scrolling.
#include <QWidget>

namespace widgets {

class RichEdit;

class MmRuler : public QWidget {
public:
    MmRuler(RichEdit* editor, QWidget* parent);

    // Where the millimetre lies on the ruler, in its own pixels.
    double xOf(int mm) const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    RichEdit* editor_;
};

}  // namespace widgets
