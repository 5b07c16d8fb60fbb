#pragma once
// The slip advertising: the rich text printed in the slip's advertising area, with the two slip
// pictures shown over it at their places, moved and resized with the mouse.
#include <QDialog>

#include <functional>
#include <string>

class QAction;
class QComboBox;
class QFontComboBox;
class QLabel;
class QFrame;
class QMenuBar;
class QPushButton;
class QToolBar;
class QToolButton;
namespace widgets {
class FormSize;
class MmRuler;
class RichEdit;
}

// The advertising file the form loaded last; it outlasts the form (New empties it).
std::string& EzWerbungAktuelleDatei();
void EsrWerbung_ResetLoadTitle();

class TpFrmEsrWerbung2 : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmEsrWerbung2(QWidget* owner = nullptr);

    widgets::RichEdit* pLMDRichEdit1 = nullptr;
    QFrame* pLMDSimplePanel1 = nullptr;
    QFrame* pLMDSimplePanel2 = nullptr;
    QLabel* pAdvPicture1 = nullptr;
    QLabel* pAdvPicture2 = nullptr;
    QToolBar* pAdvToolBarESRWerbung = nullptr;  // the shared rich-text actions
    QFontComboBox* LMDRichFontComboBox1 = nullptr;
    QComboBox* LMDRichFontSizeComboBox1 = nullptr;
    widgets::MmRuler* pLineal = nullptr;
    QToolButton* pLMDCaptionButtons1 = nullptr;  // help
    QMenuBar* menuBar = nullptr;
    QAction* pMainMenuDateiOpen = nullptr;
    QAction* pMainMenuDateiSpeichern = nullptr;
    QAction* pMainMenuDateiSpeichernunter = nullptr;
    QAction* pMainMenuDateiExit = nullptr;
    QAction* pMainMenuBild = nullptr;
    QAction* neu = nullptr;
    QPushButton* pBBok = nullptr;
    QPushButton* pBBzurueck = nullptr;
    widgets::FormSize* pFormSize = nullptr;

    void FormActivate();
    void pMainMenuBildClick();
    void pBBokClick();
    // Pixels per inch of the places (the screen's; tests set their own).
    void setPpi(double ppi) { ppi_ = ppi; }

    // How the file dialogs ask (tests): save or open, the proposed path in, the chosen out ("" cancels).
    using FileDialogHook = std::function<std::string(bool save, const std::string& proposed)>;
    static void SetFileDialogHook(FileDialogHook hook);

private:
    void FormCreate();
    void openFile();
    void load(const std::string& file);
    void saveAs(bool ask);
    bool writeRtf(const std::string& file);
    double ppi_ = 0;
};
