#pragma once
// The catalogue picker of the main program: lists the tenant's catalogues (number, name, type),
// finds one by number or name while typing and leaves the chosen number in aAktKatInt and its type
// in aKatalogTyp.
#include <QDialog>

#include "platform/widgets/GridFormat.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
namespace widgets {
class FormSize;
class StringGrid;
}  // namespace widgets

class TpFrmKatSuchen : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmKatSuchen(QWidget* owner);
    ~TpFrmKatSuchen() override;

    void FormCreate();
    void FormActivate();
    void FormDeactivate();
    void pRBKatVerNumClick();
    void pRBKatVerAlphaClick();
    void pEKatVerNameChange();
    void pAdvSGKatSuchRowChanging(int newRow);
    void pAdvSGKatSuchDblClickCell(int row);
    void pBBokClick();
    void pBBzurueckClick();
    void SortMenuClick(int value);   // pUM_A_1_0Click .. pUM_A_1_3Click

    void Katalogliste_laden();
    void Numerisch_anzeigen();
    void Alphabetisch_anzeigen();
    void Eintrag_waehlen();

    // The sort style of every column for the layout and the ticked sort item (0 to 3).
    static widgets::SortStyle SortStyleFor(bool numeric, int sortItem);
    int SortItem() const { return sortItem_; }

    widgets::StringGrid* pAdvSGKatSuch = nullptr;
    QLineEdit* pEKatVerName = nullptr;
    QRadioButton* pRBKatVerNum = nullptr;
    QRadioButton* pRBKatVerAlpha = nullptr;
    QLabel* pLFilter = nullptr;
    QComboBox* pCBFilter = nullptr;
    QPushButton* pBBok = nullptr;
    QPushButton* pBBzurueck = nullptr;
    QMenu* pMM_A_0 = nullptr;
    QMenu* pMM_A_1 = nullptr;
    QAction* pUM_A_1[4] = {};

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool Numeric() const;
    void SortList();
    void SetLayoutColumns();
    std::string RowNumber(int row) const;

    int sortItem_ = 0;
    widgets::FormSize* pFormSize1 = nullptr;
};
