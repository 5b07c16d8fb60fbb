#pragma once
// The article and position totals of the open document.
#include <QDialog>

#include <functional>

#include <array>
#include <string>

class QProgressBar;
class QPushButton;
class QTimer;
namespace widgets {
class StringGrid;
}

class TpFrmArtikelSumme : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmArtikelSumme(QWidget* owner = nullptr);

    // The open document the totals are of (set by the opener; a test sets its fixture).
    struct Dokument {
        std::string ordner, alias;
        bool regie = false;
    };
    static void SetDokument(std::function<Dokument()> dokument);

    void FormActivate();
    void Tabelle_einrichten();
    void Summen_rechnen();

    widgets::StringGrid* pAdvSGArtSumme = nullptr;
    QProgressBar* pBarOrvel = nullptr;
    QPushButton *pBBdrucken = nullptr, *pBBzurueck = nullptr;
    QTimer* pTimer1 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};
