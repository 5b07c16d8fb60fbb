/*
 * Declares a dialog that keeps its catalogue and article lists as private values and exposes its
 * controls as public pointers. The control classes are only forward declared here, so code that
 * reaches into a control has to include that control's own header.
 */
#pragma once
// The account evaluation: how much of the marked articles of one catalogue the firm invoiced in a
// period, by document status.
#include <QDialog>

#include <string>
#include <vector>

#include "accounting/Kontoauswertung.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTreeWidget;
namespace widgets {
class StringGrid;
class WaitPanel;
class FormSize;
}  // namespace widgets

class TpFrmAuswertKonto : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmAuswertKonto(QWidget* owner = nullptr);

    // Each control pointer starts as null, so it may be used only after it has been assigned.
    QLabel* pLTitel = nullptr;
    QComboBox* pPKatalog = nullptr;  // the catalogue choice
    QTreeWidget* pCLBoxArtikel = nullptr;
    QLabel* pLFilter = nullptr;
    QListWidget* pLMDCBStatus = nullptr;
    QLabel* pLStart = nullptr;
    QLabel* pLEnde = nullptr;
    QLineEdit* pCalStart = nullptr;
    QLineEdit* pCalEnde = nullptr;
    QProgressBar* pProgressBarDokusGesammt = nullptr;
    widgets::StringGrid* pAdvSGKonti = nullptr;
    widgets::WaitPanel* pAdvSmPanel = nullptr;
    QLabel* pPTotal = nullptr;
    QPushButton* pBBok = nullptr;
    QPushButton* pBBzurueck = nullptr;
    QPushButton* pBBdrucken = nullptr;
    QPushButton* pBLLDesigner = nullptr;   // developers only
    widgets::FormSize* pFormSize = nullptr;

    void Auswertung_leeren();
    void Artikel_laden();
    void KatalogGewaehlt(int index);
    void pBBokClick();
    void pBBdruckenClick();
    void pBLLDesignerClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Tell(int picture, const std::string& text);
    // Held by value as vectors of kontoauswertung types, which is why that header is included in
    // full while the widgets are only forward declared.
    std::vector<kontoauswertung::Catalogue> catalogues_;
    std::vector<kontoauswertung::Article> articles_;
};
