#pragma once
// The factor by which a recalculation multiplies every price of the open document. OK leaves the
// typed factor in `faktor` (only logged, never stored: the next recalculation starts at 1); back leaves 1.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TpFrmNachrechFaktor : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmNachrechFaktor(QWidget* owner = nullptr);
    double faktor = 1;

    QLineEdit* pEdit = nullptr;
    QLabel* pLabel1 = nullptr;
    QPushButton *pBBok = nullptr, *pBBzurueck = nullptr;

    void pBBokClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};
