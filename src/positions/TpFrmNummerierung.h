#pragma once
// The numbering dialog: new position numbers from the grid's current row down, in the formats
// chosen here, with a ten-line preview. OK may run any number of times; the dialog stays open.
#include <QDialog>

#include <array>
#include <functional>
#include <string>

#include "positions/Nummerierung.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TpFrmNummerierung : public QDialog {
    Q_OBJECT
public:
    // The engine whose grid is numbered; after a run `nachLauf` shows the new numbers.
    TpFrmNummerierung(posi::Positionen& e, const std::string& startNummer, QWidget* owner = nullptr);

    void Beispiel_zeigen();
    void Nummerieren();
    void Einstellungen_speichern();

    posi::Nummerierung n;
    std::function<void()> nachLauf;

    QLineEdit* pEStart = nullptr;
    QPlainTextEdit* pMemoNr = nullptr;
    QSpinBox *pSEHaupt = nullptr, *pSEUnter = nullptr, *pSEZusatz = nullptr;
    QCheckBox *pCBoxHaupt = nullptr, *pCBoxUnter = nullptr, *pCBoxZusatz = nullptr;
    QCheckBox* pLMDCheckGroupPos0 = nullptr;
    std::array<QCheckBox*, 3> pLMDCheckGroupTitel{};
    std::array<QRadioButton*, 4> pLMDRadioGroupEnde{};
    QPushButton *pBBok = nullptr, *pBBzurueck = nullptr;

protected:
    void done(int r) override;

private:
    void steuerungLesen();
    void steuerungSetzen();
    void titelKlick(int item);
    void melden(const std::string& key);
    posi::Positionen& e_;
    bool setzt_ = false;
    bool gespeichert_ = false;
};
