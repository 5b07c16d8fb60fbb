#pragma once
// The slip pictures: for each of the two pictures the file, whether it is printed, and its place
// and size in millimetres over the advertising text.
#include <QDialog>

#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace widgets {
class FormSize;
}

class TpFrmEsrBilder : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmEsrBilder(QWidget* owner = nullptr);

    struct Gruppe {
        QLabel* label = nullptr;
        QLineEdit* datei = nullptr;       // pLMDLabeledFileOpenEdit1 / 2
        QToolButton* suchen = nullptr;
        QCheckBox* drucken = nullptr;     // pCheckBox1 / 2
        QLineEdit* ob = nullptr;          // pNEvonOb1 / 2
        QLineEdit* li = nullptr;          // pNEvonLi1 / 2
        QLineEdit* breite = nullptr;      // pNEbreite1 / 2
        QLineEdit* hoehe = nullptr;       // pNEhoehe1 / 2
        QLabel *lOb = nullptr, *lLi = nullptr, *lBreite = nullptr, *lHoehe = nullptr;
    };
    Gruppe bild[2];
    QPushButton* pBBok = nullptr;
    QPushButton* pBBzurueck = nullptr;
    widgets::FormSize* pFormSize = nullptr;

    struct Mass {
        int breite = 0, hoehe = 0;
    };
    // The proposed size of a picture file; a file that cannot be read is told the user (0 x 0).
    Mass PictureSizeMm(const std::string& file, double ppi);
    // The file name of a group changed (chosen or typed): width and height proposed anew.
    void DateiGeaendert(int nr);
    void pBBokClick();

    // How the browse button asks for a file (tests): the current name in, the chosen out ("" cancels).
    using FileDialogHook = std::function<std::string(const std::string& current)>;
    static void SetFileDialogHook(FileDialogHook hook);

private:
    void FormCreate();
};
