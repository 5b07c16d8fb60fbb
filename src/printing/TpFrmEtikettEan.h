#pragma once
// The EAN label dialog: a grid of articles with a label count each, small or large labels, the
// select-all toggle, and the print of the selected rows into the preview.
#include <QDialog>

#include <vector>

#include "printing/EtikettEan.h"

class QCheckBox;
class QPushButton;
namespace widgets {
class StringGrid;
}

class TpFrmEANprintDoku : public QDialog {
    Q_OBJECT
public:
    using Artikel = EtikettArtikel;
    explicit TpFrmEANprintDoku(QWidget* owner = nullptr);
    // The opener's articles; every activation lays the grid out with them anew.
    void Artikel_setzen(std::vector<Artikel> artikel);

    void PrepareGrid();
    void ResetSelection();
    void SelectBySize();
    bool RowHasArticle(int row) const;
    void pBBalleClick();
    void pBBdruckenClick();
    void pBBDruckerClick();    // the printer of the label layout; nothing is printed
    void pBBDesignerClick();   // developers only
    std::vector<EtikettZeile> Zeilen() const;   // the grid rows as the label loop reads them

    widgets::StringGrid* pAdvSGEtiketten = nullptr;
    QCheckBox* pCBoxEanGrKl = nullptr;
    QPushButton *pBBdrucken = nullptr, *pBBalle = nullptr, *pBBzurueck = nullptr;
    QPushButton *pBBDrucker = nullptr, *pBBDesigner = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    std::vector<Artikel> artikel_;
    int alle_ = 1;
};

void RegisterEanLabelPrint();
