#pragma once
// Sixteen facts about this PC for support calls, printable.
#include <QDialog>

class QLabel;
class QPushButton;
class QToolButton;
namespace widgets {
class StringGrid;
}

class TpFrmPcInfo : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmPcInfo(QWidget* owner = nullptr);

    // Rebuilds the list from the PC's current state.
    void FormActivate();
    void pBBdruckenClick();
    void pBBzurueckClick();
    void pLMDCaptionButtons1Click();

    QLabel* pLTitel = nullptr;
    widgets::StringGrid* pAdvSGPcInfo = nullptr;
    QPushButton* pBBdrucken = nullptr;
    QPushButton* pBBzurueck = nullptr;
    QToolButton* pLMDCaptionButtons1 = nullptr;

protected:
    bool event(QEvent* event) override;
};
