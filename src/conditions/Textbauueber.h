#pragma once
// Stores the whole preface, closing text or cover sheet (TextbauQuelle 1, 2, 3) as a text block
// under a number and search text the user types; the highest number so far is shown as a hint.
#include <QDialog>
#include <string>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace widgets {
class RichEdit;
}

class TpFrmTextbauUeber : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmTextbauUeber(QWidget* owner = nullptr);

    void FormActivate();
    void pBBokClick();
    void pBBzurueckClick();
    void pLMDCaptionButtons1Click();
    // The main window's editor that TextbauQuelle names; nullptr without a main window.
    static widgets::RichEdit* SourceEditor();
    // A source other than the main window's (tests); nullptr restores SourceEditor().
    void setSource(widgets::RichEdit* editor) { source_ = editor; }

    QLineEdit* pEKBez = nullptr;
    QLineEdit* pEBez = nullptr;
    QLabel* pPLastNr = nullptr;
    QLabel* pLTitel = nullptr;
    QLabel* pLKBez = nullptr;
    QLabel* pLBez = nullptr;
    QLabel* pLLastNr = nullptr;
    QPushButton* pBBok = nullptr;
    QPushButton* pBBzurueck = nullptr;
    QToolButton* pLMDCaptionButtons1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    widgets::RichEdit* source_ = nullptr;
    bool prepared_ = false;
};

// The copy buttons of the text tabs: TextbauQuelle := source, the window with the main window as
// owner, moved beside it when its left edge is under 5, shown modally and freed.
void TextbauUebernehmen(int source);
