#pragma once
// The frame of the catalogue picker that the main program and the catalogue app share: the list of
// the tenant's catalogues (number, name, type) with its sort menu, the filter field, the number and
// name layouts (F6, F7), OK and back, the window place. Each program lists the catalogues, follows
// the typed text and hands the chosen number on in its own way.
#include <QDialog>

#include <string>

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

class KatalogWahlFenster : public QDialog {
    Q_OBJECT
public:
    // sortNumerisch: the program's layout for the run, 1 number first, 0 name first.
    KatalogWahlFenster(QWidget* owner, int& sortNumerisch);
    ~KatalogWahlFenster() override;

    void FormCreate();
    void FormActivate();
    void FormDeactivate();
    void pRBKatVerNumClick();
    void pRBKatVerAlphaClick();
    void pBBokClick();
    void pBBzurueckClick();
    void SortMenuClick(int value);   // pUM_A_1_0Click .. pUM_A_1_3Click
    void Numerisch_anzeigen();
    void Alphabetisch_anzeigen();

    virtual void Katalogliste_laden() = 0;
    virtual void pEKatVerNameChange() = 0;
    virtual void pAdvSGKatSuchRowChanging(int newRow) = 0;
    virtual void pAdvSGKatSuchDblClickCell(int row) = 0;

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
    bool Numeric() const;
    void SortList();
    void SetLayoutColumns();
    std::string RowNumber(int row) const;
    // The empty list before it is filled: 100 rows, their heights and the columns of the layout.
    void ListeVorbereiten();
    // The row whose first column reads `text` becomes current and alone selected; false when none.
    bool ZeileMitText(const std::string& text);
    // An empty filter: the first row current and alone selected, scrolled into the middle.
    void ErsteZeileZeigen();
    // The first row whose first column starts with `text` (case ignored) becomes current, goes
    // through the row change, is scrolled into the middle and alone selected; false when none.
    bool ZeileAbText(const QString& text);
    // The catalogue of `row` chosen: its number into `nr` and the setting, then the window closes.
    void KatalogGewaehlt(int row, std::string& nr);

    int& sortNumerisch_;

private:
    // The layout 1 (number first) or 0 (name first) shown and sorted.
    void Spalten_anzeigen(int numerisch);
    int sortItem_ = 0;
    widgets::FormSize* pFormSize1 = nullptr;
};
