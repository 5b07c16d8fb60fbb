#pragma once
// The catalogue update window: a source and a target catalogue chosen with the picker; "ok" brings
// the target up to date from the source in one transaction.
#include <QDialog>

#include <string>

class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;
namespace widgets {
class FormSize;
}

class TpFrmKatAktualisieren : public QDialog {
    Q_OBJECT
public:
    TpFrmKatAktualisieren(QWidget* owner, const std::string& katalogNr);
    ~TpFrmKatAktualisieren() override;

    void FormActivate();
    void pSpeedButton2Click();
    void SpeedButton1Click();
    void pBBokClick();
    void Katalog_aktualisieren();

    QLabel *pLSource = nullptr, *pPSource = nullptr, *pLTarget = nullptr, *pPTarget = nullptr;
    QToolButton *pSpeedButton2 = nullptr, *SpeedButton1 = nullptr;
    QProgressBar* pBP1 = nullptr;
    QLabel *pLArtNrSource = nullptr, *pLSchritt = nullptr;
    QPushButton *pBBok = nullptr, *pBBzurueck = nullptr;
    std::string quelle, ziel;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool laeuft_ = false;
    widgets::FormSize* pFormSize1 = nullptr;
};
