#pragma once
// The article mask settings: per cost type its letter and caption, and the captions and units of
// the price columns that its articles carry; stored in section "Spaltentext" on "ok".
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
namespace widgets {
class StringGrid;
}

class TpFrmArteinstellung : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmArteinstellung(QWidget* owner = nullptr);

    void FormActivate();
    void Tabelle_aufbauen();
    void Spaltentexte_laden();
    void Spaltentexte_speichern();
    void Preisfelder_anzeigen();
    void pBBspeichern2Click();
    void pBStandart2Click();
    static void Standardwerte_schreiben();

    widgets::StringGrid* pAdvSGArtKostElement = nullptr;
    QLabel* pLTitel = nullptr;
    QPlainTextEdit* pMSpaltentxt = nullptr;
    QPushButton *pBBspeichern2 = nullptr, *pBtexit_3 = nullptr, *pBStandart2 = nullptr;

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool istKostenartZeile(int row) const;
    bool aufgebaut_ = false;
};
