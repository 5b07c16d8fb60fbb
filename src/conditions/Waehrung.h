#pragma once
// The currency editor: an ordered list of at most ten labels, the first the default. Every way of
// leaving it stores the list.
#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QToolButton;
namespace widgets {
class StringGrid;
}

class TpFrmWaehrung : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmWaehrung(QWidget* owner = nullptr);

    void FormActivate();
    void SpeedButton1Click();  // down
    void SpeedButton2Click();  // up
    void pBBloeschenClick();
    void pBBokClick() { done(QDialog::Accepted); }
    void pBBzurueckClick() { done(QDialog::Rejected); }
    std::vector<std::string> labels() const;  // rows 1 to 20

    widgets::StringGrid* pAdvCGWaehrung = nullptr;
    QLabel* pLTitel = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QPushButton* pBBloeschen = nullptr;
    QPushButton* pBBok = nullptr;
    QPushButton* pBBzurueck = nullptr;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Show(const std::vector<std::string>& labels);
    bool stored_ = false;
};
