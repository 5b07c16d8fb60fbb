#pragma once
// The main-catalogue dialog: shows the number and name stored under "Hauptkatalog", lets the user
// choose another catalogue with the picker and stores the choice on "ok".
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace widgets {
class FormSize;
}

class TpFrmKatHaupt : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmKatHaupt(QWidget* owner);
    ~TpFrmKatHaupt() override;

    void FormCreate();
    void pSBKatClick();
    void pBBokClick();
    void pBBzurueckClick();

    QLabel* pLHauptkat = nullptr;
    QLineEdit* pEKatNr = nullptr;
    QToolButton* pSBKat = nullptr;
    QLineEdit* pEKattxt = nullptr;
    QPushButton* pBBok = nullptr;
    QPushButton* pBBzurueck = nullptr;

private:
    widgets::FormSize* pFormSize1 = nullptr;
};
