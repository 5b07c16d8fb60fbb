#pragma once
// The article and position totals of the open document.
#include <QDialog>

#include <functional>

#include <array>
#include <string>
#include <vector>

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
    // The print of the list (the lists printing registers it): title, the heading row, the rows
    // (position number, text, unit, quantity, total as shown) and which rows are bold.
    using Druck = std::function<void(QWidget* owner, const std::string& titel, const std::vector<std::vector<std::string>>& kopf,
                                     const std::vector<std::vector<std::string>>& zeilen, const std::vector<bool>& fett)>;
    static void SetDruck(Druck druck);

    void FormActivate();
    void Tabelle_einrichten();
    void Summen_rechnen();
    void pBBdruckenClick();

    widgets::StringGrid* pAdvSGArtSumme = nullptr;
    QProgressBar* pBarOrvel = nullptr;
    QPushButton *pBBdrucken = nullptr, *pBBzurueck = nullptr;
    QTimer* pTimer1 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};
