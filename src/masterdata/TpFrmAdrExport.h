#pragma once
// The address export window: the user ticks the fields that become the workbook's columns.
#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
namespace widgets {
class StringGrid;
}

class TpFrmAdrExport : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmAdrExport(QWidget* owner = nullptr);

    void FormCreate();
    void FormActivate();
    void Felder_anzeigen();
    void pBBSuchenClick();
    void pBBokClick();
    void pBBzurueckClick() { reject(); }
    // The fields ticked in the list, field 1 first.
    std::array<bool, 20> ticked() const;

    widgets::StringGrid* pAdvSGAdrExport = nullptr;
    QLabel *pLTitel = nullptr, *pLTarget = nullptr;
    QLineEdit* pEDatei = nullptr;
    QPushButton *pBBSuchen = nullptr, *pBBok = nullptr, *pBBzurueck = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool activated_ = false;
};
