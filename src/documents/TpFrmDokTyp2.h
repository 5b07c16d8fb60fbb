#pragma once
// The document-type editor: designations in three languages, the payment-slip and work-report
// flags, order and deletion of the types. The table logic is in Doktyp2.h.
#include "documents/Doktyp2.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QToolButton;
namespace widgets {
class StringGrid;
}

class TpFrmDokTyp2 : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmDokTyp2(QWidget* owner = nullptr);

    // The opener's size rule: 807 wide with a 722 grid in multilingual mode, else 570 with a
    // 350 grid and the buttons moved left.
    void ApplyOpenerSize(bool multilingual);

    void FormCreate();
    void FormActivate();
    void DokTyp_laden();
    void pBBokClick();
    void pBBzurueckClick();
    void pBBloeschenClick();
    void pSpeedButton2Click();  // up
    void pSpeedButton1Click();  // down
    void pLMDCaptionButtons1Click();

    bool changed() const { return changed_; }
    bool multilingual() const { return multilingual_; }
    // The grid's rows as the table holds them.
    doktyp::Grid GridRows() const;

    widgets::StringGrid* pAdvCGDokTyp = nullptr;
    QPushButton* pBBok = nullptr;
    QPushButton* pBBzurueck = nullptr;
    QPushButton* pBBloeschen = nullptr;
    QToolButton* pSpeedButton1 = nullptr;
    QToolButton* pSpeedButton2 = nullptr;
    QToolButton* pLMDCaptionButtons1 = nullptr;
    QLabel* pLTitel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showRows(const doktyp::Grid& rows);
    bool save();
    bool changed_ = false;
    bool multilingual_ = false;
    bool saving_ = false;
};
