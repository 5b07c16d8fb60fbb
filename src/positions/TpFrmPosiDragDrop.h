#pragma once
// The take-over window: the report-0 positions of another document of any project, listed as
// the positions grid shows them; OK copies the marked rows below the grid's current row. The
// other document is only read, and the open document's identity is put back after every pick.
#include <QDialog>

#include <array>
#include <functional>
#include <string>

#include "positions/PosiUebernahme.h"

class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
namespace widgets {
class StringGrid;
}

class TpFrmPosiDragDrop : public QDialog {
    Q_OBJECT
public:
    TpFrmPosiDragDrop(posi::Positionen& e, QWidget* owner = nullptr);

    void pSBGruppeClick();
    void pSBDokuClick();
    void Dokument_lesen(const posi::Dokument& quelle);
    void pBBmarkierenClick();
    void pBBokClick();
    void Liste_zeigen();
    void Zeile_umschalten(int r);  // a double click: the row's mark on or off

    posi::Uebernahmeliste liste;
    std::function<void()> nachKopie;  // the grid shows the copied rows

    QLineEdit *pEGruppe = nullptr, *pEDoku = nullptr;
    QToolButton *pSBGruppe = nullptr, *pSBDoku = nullptr;
    widgets::StringGrid* pAdvSGDragDrop = nullptr;
    QPushButton *pBBmarkieren = nullptr, *pBBok = nullptr, *pBBzurueck = nullptr;
    QMenu* pPMKontexMarkiert = nullptr;

protected:
    void done(int r) override;

private:
    void identitaetZurueck();
    void melden(const std::string& key);
    posi::Positionen& e_;
    // The open document's identity as it was at creation.
    std::string kbezOrdner_, bezOrdner_, aliasOrdner_, aliasDoku_, kbezDoku_, bezDoku_;
    int markTag_ = 0, anker_ = 0;
    std::array<int, posi::kSpalten> breite_{};  // the list's column widths
    std::string gewaehltOrdner_;  // the chosen project's folder
};
