#pragma once
// The e-invoice master data window: the tenant's seventeen code lists, each in an editable box,
// and the values the open document picked from them.
#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;
namespace widgets {
class FormSize;
}

// The list the user entered last (1 to 17); save and delete work on it.
extern int aZugListe;

class TpFrmZUGFeRDStamm : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmZUGFeRDStamm(QWidget* owner = nullptr);

    QTabWidget* pPageSheet_A = nullptr;
    QWidget* pPage1 = nullptr;
    QWidget* pPage2 = nullptr;
    std::array<QComboBox*, 17> boxes{};   // by list number - 1
    std::array<QLabel*, 17> labels{};
    QWidget* pSPbuttons = nullptr;
    QToolButton* pBBsav = nullptr;
    QToolButton* pBBdel = nullptr;
    QPushButton* pBBok = nullptr;
    QPushButton* pBBzurueck = nullptr;
    widgets::FormSize* pFormSize1 = nullptr;

    QComboBox* box(int nr) const { return boxes[static_cast<size_t>(nr - 1)]; }

    void FormActivate();
    void LoadCodeLists();
    void BoxEnter(int nr);
    void pBBsavClick();
    void pBBdelClick();
    void pBBokClick();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool geladen_ = false;   // the first activation loaded the boxes
};
