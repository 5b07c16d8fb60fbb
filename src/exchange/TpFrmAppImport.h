#pragma once
// Takes the work reports of the mobile app's workbook into the open time-and-material document:
// the workbook's rows as a marked list, OK writes the marked reports and their positions.
#include <QDialog>

#include <functional>
#include <string>

#include "exchange/AppImport.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
class QFrame;
namespace widgets {
class StringGrid;
}

class TpFrmAppImport : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmAppImport(QWidget* owner);

    void FormCreate();
    void Raster_aufbauen();
    void Daten_uebernehmen();
    void pSBSourceClick();
    void pAdvSGDatenCheckBoxChange(int row, bool state);
    void AdvGlowButton1Click();
    void pBBokClick();
    void pBBLogAuswertungClick();
    // The log writer; false (after telling the user) when the log could not be written.
    bool Log_schreiben();

    // The open dialog; tests give their own answer (an empty text is a cancel).
    std::function<std::string(const std::string& start)> openDialog;

    const appimport::List& Liste() const { return list_; }

    QLabel *pLTitel = nullptr, *pLImport = nullptr, *pLTitGruppe = nullptr, *pLGruppe = nullptr, *pLTitDoku = nullptr,
           *pLDoku = nullptr, *pAdvSmPanel = nullptr;
    QFrame *pPGruppe = nullptr, *pPDoku = nullptr;
    QLineEdit* pESource = nullptr;
    QToolButton *pSBSource = nullptr, *pLMDCaptionButtons1 = nullptr;
    widgets::StringGrid* pAdvSGDaten = nullptr;
    QProgressBar* pLMDProgressFill1 = nullptr;
    QPlainTextEdit* pMemo1 = nullptr;
    QPushButton *pBBok = nullptr, *pBBzurueck = nullptr, *pBBLogAuswertung = nullptr, *AdvGlowButton1 = nullptr;

    // After a resize: the list's rows follow the window's vertical scale (design size 920 x 755).
    void pResizeKit1ExitResize(double horizontal, double vertical);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void ShowMarks();
    int Tell(int set, int picture, const std::string& text);
    appimport::List list_;
    bool running_ = false;
};
