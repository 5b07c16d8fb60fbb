#pragma once
// The article list print dialog of the catalogue manager: all articles or a range, by article
// number or by search text, of the current catalogue, shown in the preview.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QToolButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TpFrmArtDrucken1 : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmArtDrucken1(QWidget* owner = nullptr);
    ~TpFrmArtDrucken1() override;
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
    // A bound picked in the article search: lower (1) or upper (2).
    void Artikel_waehlen(int bound);
    void pBBDruckerClick();
    QToolButton *pSBvon = nullptr, *pSBbis = nullptr;
    QLabel* pLTextzeilen = nullptr;
    QComboBox* pCBTextzeilen = nullptr;
    QPushButton* pBBDrucker = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Tell(const std::string& text);
};

void RegisterArticleListPrint();
