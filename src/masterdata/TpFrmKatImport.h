#pragma once
// The import of an outside price list (CSV, .xls, .xlsx) into a catalogue: the file, a preview of
// its first lines, the column mapping, then the import with progress and cancel. A list that
// cannot be read, or a line that does not fit, is told with its line and column; nothing is
// written then.
#include <QDialog>

#include "masterdata/KatalogPreisliste.h"

#include <string>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
namespace widgets {
class StringGrid;
}

class TpFrmKatImport : public QDialog {
    Q_OBJECT
public:
    TpFrmKatImport(QWidget* owner, const std::string& katalogNr);

    // Reads the file of the file box into the preview; false (told) when it cannot be read.
    bool Datei_lesen();
    void pBBspaltenClick();   // the column mapping
    void pBBokClick();        // the import
    void pBBzurueckClick();   // closes, or cancels a running import

    // The message of a reader or import failure, with line and column.
    static std::string FehlerText(const katalog::ListenFehler& f);

    QLabel* pLKatalog = nullptr;
    QLabel* pLFile = nullptr;
    QLineEdit* pEDatei = nullptr;
    QToolButton* pSBDatei = nullptr;
    widgets::StringGrid* pAdvSGVorschau = nullptr;
    QPushButton *pBBspalten = nullptr, *pBBok = nullptr, *pBBzurueck = nullptr;
    QProgressBar* pProgressBar1 = nullptr;
    std::size_t importiert = 0;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    std::string katalog_;
    katalog::Preisliste liste_;
    std::string gelesen_;   // the file the preview shows
    bool laeuft_ = false;
    bool abbrechen_ = false;
};
