#pragma once
// The article list print dialog of the catalogue manager: all articles or a range, by article
// number or by search text, of the current catalogue, shown in the preview.
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TpFrmArtDrucken1 : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmArtDrucken1(QWidget* owner = nullptr);
    void pCBAllePosClick();
    void pBBDruckenClick();
    void Liste_drucken(int order);

    QLabel* pLTitel = nullptr;
    QLabel* pPKatalog = nullptr;
    QRadioButton* pRBnumerisch = nullptr;
    QRadioButton* pRBalpha = nullptr;
    QCheckBox* pCBAllePos = nullptr;
    QLabel *pLvon = nullptr, *pLbis = nullptr;
    QLineEdit *pEvon = nullptr, *pEbis = nullptr;
    QPushButton *pBBDrucken = nullptr, *pBBzurueck = nullptr, *pBBDesigner = nullptr;
    void pBBDesignerClick();

private:
    void Tell(const std::string& text);
};

void RegisterArticleListPrint();
