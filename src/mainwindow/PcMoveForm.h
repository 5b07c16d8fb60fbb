#pragma once
// What the two PC-move windows share: title, target file edit, the two path labels, the four part
// boxes, start and close buttons and the progress meter.
#include "mainwindow/PcMove.h"

#include <QDialog>

#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

class PcMoveForm : public QDialog {
    Q_OBJECT
public:
    PcMoveForm(QWidget* owner, const char* objectName, int helpTopic, int resetHeight);

    // The browse dialog: given the current file name, the chosen one or empty. Tests set it.
    using BrowseHook = std::function<std::string(const std::string& current)>;
    static void SetBrowseHook(BrowseHook hook);

    pcmove::Parts TickedParts() const;
    void pBBzurueckClick();
    void pLMDCaptionButtons1Buttons0Click();
    // Ctrl+X: back to the design size, centred over the main window.
    void FormKeyDown(QKeyEvent* event);

    QLabel* pLTitel = nullptr;
    QLabel* pLFile = nullptr;      // label of the file edit
    QLineEdit* pFile = nullptr;    // pSave or pSelect
    QToolButton* pBrowse = nullptr;
    QLabel* pLDaten = nullptr;
    QLabel* pLDPfad = nullptr;
    QLabel* pLProgramm = nullptr;
    QLabel* pLPPfad = nullptr;
    QCheckBox* pCBDaten = nullptr;
    QCheckBox* pCBMandantenIni = nullptr;
    QCheckBox* pCBEinstellungen = nullptr;
    QCheckBox* pCBWoerterbucher = nullptr;
    QPushButton* pBBok = nullptr;
    QToolButton* pBBzurueck = nullptr;
    QProgressBar* pLMDProgressFill1 = nullptr;
    QToolButton* pLMDCaptionButtons1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Sets the process's date format and the texts of both windows.
    void CreateCommon(const char* titleFirst, const char* titleSecond, const char* fileKey, const std::string& filter);
    virtual void Start() = 0;
    std::string Browse(bool save);
    void Notice(const std::string& text, int picture = 0);
    bool AskYes(int set, const std::string& text);
    // The meter's caption: the current file.
    void ShowFile(const std::string& name);
    std::string filter_;

private:
    int helpTopic_;
    int resetHeight_;
};
