#pragma once
// The telephone-directory search window: name and place in, one request, the matches in a grid,
// the chosen entry handed over on the clipboard. Mode 1: opened by the address window, mode 2: by
// the document's address tab.
#include "masterdata/TelSearch.h"

#include <QDialog>

#include <chrono>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace widgets {
class StringGrid;
}

class TpAdressenWebFrm : public QDialog {
public:
    TpAdressenWebFrm(QWidget* owner, int mode);

    QLabel *pLTitel = nullptr, *pLName = nullptr, *pLOrt = nullptr, *pLAnzAdr = nullptr;
    QLineEdit *pEName = nullptr, *pEOrt = nullptr;
    QPushButton* pBBsuchen = nullptr;
    QToolButton *pLMDToolBar1Button0 = nullptr, *pLMDToolBar1Button1 = nullptr;
    widgets::StringGrid* pAdvSGAdr = nullptr;

    // The request's time-out (the service normally answers within a second or two).
    static std::chrono::milliseconds RequestTimeout;

    void pBBsuchenClick();
    void Zeile_in_Zwischenablage();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void FormCreate();
    void FormActivate();
    void Tabelle_einrichten();
    void ShowResult(const telsearch::Outcome& outcome);
    void takeOver();
    int notice(int set, int kind, const std::string& key);

    int mode_;
};

// Registers the search window (mode 1; the document tab passes 2 through its own opener) and the
// service key dialog.
void RegisterTelSearchForms();
