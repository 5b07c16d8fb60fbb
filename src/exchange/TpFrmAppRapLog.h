/*
 * Declares a dialog whose click handlers, filters and widgets are public, so other code can drive
 * it the way a user does. Choosing a period loads the sites, the marked sites load the articles,
 * and the Filter methods read the current marks straight from the grids instead of a stored copy.
 * Both print actions pass Auswahl_pruefen before Liste_drucken runs.
 */
#pragma once
// The app report log evaluation: a period, the logged sites and their articles marked, and the
// matching log rows printed as one list or one article per page.
#include <QDialog>

#include <string>
#include <vector>

#include "exchange/AppRapLog.h"

class QDateEdit;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QToolButton;
namespace widgets {
class StringGrid;
}

class TpFrmAppRapLog : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmAppRapLog(QWidget* owner);

    void FormCreate();
    int Jahre_beschriften();
    void pRBalleJahreClick();
    void pRBaktuellesClick();
    void pRBletztesClick();
    void RasterBaustellen_aufbauen();
    void RasterArtikel_aufbauen();
    void Baustellen_laden();
    void Artikel_laden();
    void pBBalleBSClick();
    void pBBalleArtClick();
    bool Auswahl_pruefen();
    bool ArtikelAuswahl_pruefen();
    // Only pRBalleJahre decides the all flag; the other two radio buttons act through the dates
    // they set.
    applog::Period Filter_Periode() const;
    std::vector<std::string> Filter_Baustellen() const;
    std::vector<std::string> Filter_Artikel() const;
    void pPMzusammenClick();
    void pPM1ArtikelClick();
    void Liste_drucken();
    void pBBDruckerClick();
    void pLLDesignerClick();

    QRadioButton *pRBalleJahre = nullptr, *pRBaktuelles = nullptr, *pRBletztes = nullptr;
    QDateEdit *pLMDCEvon = nullptr, *pLMDCEbis = nullptr;
    QLabel *pLvon = nullptr, *pLbis = nullptr, *pLGruppe = nullptr;
    widgets::StringGrid *pAdvSGBS = nullptr, *pAdvSGArt = nullptr;
    QPushButton *pBBalleBS = nullptr, *pBBalleArt = nullptr, *pBBprint = nullptr, *pBBDrucker = nullptr,
                *pLLDesigner = nullptr;
    QMenu* pPMdrucken1 = nullptr;
    QAction *pPMzusammen = nullptr, *pPM1Artikel = nullptr;
    QToolButton* pLMDCaptionButtons1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void SetPeriod(int choice);
    void Toggle(widgets::StringGrid* grid, QPushButton* button);
    void Tell(const std::string& text);
    // The initial value lasts only until the constructor runs FormCreate, where Jahre_beschriften
    // stores the current year. SetPeriod asks the clock itself.
    int year_ = 2000;
};
