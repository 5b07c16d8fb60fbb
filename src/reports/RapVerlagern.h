#pragma once
// Moving and copying work reports between the open document and another time-and-material
// document: the chooser of the other document, then the dialog that shows both documents' reports
// and transfers the selected ones in either direction.
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

#include <cstdint>
#include <string>
#include <vector>

#include "reports/RapportDaten.h"

class TpTSRapport;
namespace widgets {
class StringGrid;
}

// The two documents of a move; lives for the whole run of the program.
struct RapVerlagernAuswahl {
    std::string obenOrdner, obenProjekt, obenProjektAlias, obenDokKurz, obenDok, obenAlias;
    std::string untenOrdner, untenProjekt, untenProjektAlias, untenDokKurz, untenDok, untenAlias;
};
struct RapVerlagernStand {
    RapVerlagernAuswahl VerlagernAuswahl;
    // The number under which the last report went over; the work-report list selects it afterwards.
    std::int64_t ReportToSelect = 0;
};
RapVerlagernStand& Verlagern();

// The chooser: the open document above, the other document (project, then document) below.
class TpFrmRapVerlagern : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmRapVerlagern(QWidget* owner = nullptr);

    void FormActivate();
    void pSBUntenGruppeClick();
    void pSBUntenRechnungClick();
    void pBBokClick();

    QLabel* pLOben;
    QLabel* pLObenGruppe;
    QLabel* pLObenGruppenBezSKL;
    QLabel* pLObenRechnung;
    QLabel* pLObenRechBez;
    QLabel* pImage1;  // the three pictures between the halves
    QLabel* Image1;
    QLabel* Image2;
    QLabel* pLUntenGruppe;
    QLabel* pLGruppe;
    QLabel* pLGruppenBezSKL;
    QToolButton* pSBUntenGruppe;
    QLabel* pLRechnung;
    QLabel* pLRechBez;
    QToolButton* pSBUntenRechnung;
    QLabel* pLObenGruppenBez;  // hidden: the names the checks of OK compare
    QLabel* pLGruppenBez;
    QPushButton* pBBok;
    QPushButton* pBBzurueck;
    QToolButton* pHilfe;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool ChooseTargetProject();  // false when the picker was left without a choice
    void RestoreOpenDocument();
    void notice(const char* key);
};

// Both documents' reports, one grid above the other, and the transfer between them.
class TpFrmRapVerlagern2 : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmRapVerlagern2(QWidget* owner = nullptr);

    enum Direction { Down, Up };
    void SetUpReportGrid(int side);
    void LoadReportGrid(int side);
    int CollectSelectedReports(int side);
    void MoveReports(Direction direction);

    QLabel* pLTRechnung1;
    QLabel* pLGruppe1;
    QLabel* pLRechnung1;
    widgets::StringGrid* pAdvSGOben;
    QCheckBox* pCBoxMenge;
    QToolButton* pSBAuf;
    QProgressBar* pAdvProgress1;
    QToolButton* pSBAb;
    QCheckBox* pCBoxKopie;
    QLabel* pLTRechnung2;
    QLabel* pLGruppe2;
    QLabel* pLRechnung2;
    widgets::StringGrid* pAdvSGUnten;
    QPushButton* pBBzurueck;
    QToolButton* pHilfe;

    bool untenGeaendert = false;  // the lower document received or lost reports

protected:
    void done(int r) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Qt::KeyboardModifiers klickTasten_;
    widgets::StringGrid* grid(int side) const { return side == 1 ? pAdvSGOben : pAdvSGUnten; }
    rapport::Doc doc(int side) const;
    int count_[3] = {};
    std::vector<std::string> numbers_;  // the selection of the current run
    bool running_ = false;
};

// The move flow of the tab: the chooser, then the list reloaded and the report selected again;
// the open document's selection texts are as before afterwards.
void ShowRapVerlagern(TpTSRapport& tab);
