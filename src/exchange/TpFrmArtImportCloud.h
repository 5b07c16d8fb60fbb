#pragma once
// Loads an article list (an Excel workbook in one of six layouts or the app catalogue file) into
// the current catalogue.
#include <QDialog>

#include <functional>
#include <string>

#include "exchange/ArtImportCloud.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
namespace widgets {
class StringGrid;
}

class TpFrmArtImportCloud : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmArtImportCloud(QWidget* owner);

    void FormCreate();
    void pCBoxKatArtChange();
    void pBsuchenClick();
    void pBBokClick();

    artimport::SourceKind Kind() const;
    // The file dialog and the column mapping window; tests answer them themselves.
    std::function<std::string()> openDialog;
    std::function<void(const std::vector<std::string>& headings)> mappingWindow;

    QLabel *pPKatalog = nullptr, *pLKatalog = nullptr, *pLKatArt = nullptr, *pLabelArtNr = nullptr;
    QComboBox* pCBoxKatArt = nullptr;
    QLineEdit* pEDatei = nullptr;
    QPushButton *pBsuchen = nullptr, *pBBok = nullptr, *pBBzurueck = nullptr;
    QToolButton* pLMDCaptionButtons1 = nullptr;
    widgets::StringGrid* pAdvSGDummyArtikelA = nullptr;
    QProgressBar* pBarOrvel = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Run();
    void ShowGrid(const artimport::Grid& grid);
    int filter_ = 0;   // the open dialog's starting filter
    bool running_ = false;
};
