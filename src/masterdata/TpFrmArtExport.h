#pragma once
// The article export of the current catalogue into a workbook.
#include <QDialog>

#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TpFrmArtExport : public QDialog {
    Q_OBJECT
public:
    TpFrmArtExport(QWidget* owner, const std::string& katalog);

    // The file choice of the search button (a test answers it; unset: the save dialog).
    static void SetDateiwahl(std::function<std::string(const std::string& vorschlag)> wahl);

    void pBsuchenClick();
    void pBBokClick();

    QLabel *pLTitel = nullptr, *pLKatalog = nullptr, *pPKatalog = nullptr, *pLArtNr = nullptr;
    QLineEdit* pETarget = nullptr;
    QToolButton* pBsuchen = nullptr;
    QCheckBox* pCBnurEigenPos = nullptr;
    QPushButton *pBBok = nullptr, *pBBzurueck = nullptr;
};
