#pragma once
// The import column mapping: the 34 article fields beside the headings of the list; OK stores the
// assignment under "xlsSpalten", where the import reads it.
#include <QDialog>

#include <string>
#include <vector>

class QPushButton;
namespace widgets {
class StringGrid;
}

class TpFrmKatImportSpalten : public QDialog {
    Q_OBJECT
public:
    // ueberschriften: the non-empty headings of the list's first line, left to right.
    TpFrmKatImportSpalten(QWidget* owner, const std::vector<std::string>& ueberschriften);

    void FormCreate();
    void pBBliClick();
    void pBBreClick();
    void pBBokClick();

    widgets::StringGrid* pAdvSGSpalten = nullptr;
    widgets::StringGrid* pAdvSGxls = nullptr;
    QPushButton *pBBli = nullptr, *pBBre = nullptr, *pBBok = nullptr, *pBBzurueck = nullptr;

private:
    std::vector<std::string> ueberschriften_;
};
