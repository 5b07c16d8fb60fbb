#pragma once
// The catalogue editor's main window: the article grid of one catalogue, its title levels, the
// row check, the app catalogue file, XLS export, print, mail and the tenant choice.
#include <QMainWindow>

#include <functional>
#include <memory>
#include <string>

#include "platform/db/Connection.h"
#include "platform/widgets/StringGrid.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QToolButton;
class TpFrmArtSuchenCloud;
namespace widgets {
class FormSize;
class SpinEdit;
}  // namespace widgets

class TpMainfrm : public QMainWindow {
    Q_OBJECT
public:
    explicit TpMainfrm(QWidget* owner = nullptr);
    ~TpMainfrm() override;

    void FormCreate();
    void _DimGrid();
    void _ArtTyp_lesen();
    void UnselectRow();
    void Nachbearbeiten(int row);

    // Title levels, marking and check.
    void _faerbe_Haupttitel(int row);
    void _faerbe_Untertitel(int row);
    void pBHtClick();
    void pBHuClick();
    void pBPosiClick();
    void pSEHauptChange();
    void pSEUnterChange();
    void pBcheckClick();

    // Editing commands.
    void pBneueZeileClick();
    void pBdelezeZeileClick();
    void pBaufClick();
    void pBabClick();
    void pBnurTitelClick();
    void pBallesAnzeigenClick();
    void pMKopierenClick();
    void pMEinfuegenClick();
    void pMLeerenClick();
    bool FilterActive() const { return filterActive_; }

    // Loading from a catalogue file.
    void pMUinTabelleClick();
    void pMUinsSuchfensterClick();
    bool _ConnectArt1DB(const std::string& number);
    void _SqlArtzeile_anzeigen(int row, const db::DataSet& rows);

    // App catalogue file.
    // False when nothing was written (a field empty, no file chosen, the write failed).
    bool _Katalog_als_csv_schreiben(int mode);
    bool _Csv_lesen(const std::string& path);
    void _KatalogName_lesen(const std::string& line);
    void _fuelle_Gridzeile(const std::string& line);
    void pMMokClick();
    void pMKatSpeichernClick() { pMMokClick(); }
    void pMKatSpeichernUnterClick();
    void pMKatCsvEinlesenClick();

    // XLS, print, mail, help.
    void KatalogalsXLS1Click();
    void Drucken1Click();
    void pNmailClick();
    void pLMDCaptionButtons1Click();
    void pLMDCaptionButtons1Buttons1Click();

    void pMMandantClick();

    // The file last chosen in the open dialog (the target of a save with OK).
    const std::string& OpenedFile() const { return openedFile_; }
    // Notices and questions, centred over the window.
    void Notice(const std::string& text, int picture = 0) const;
    bool Ask(const std::string& text) const;

    // The outside world, for tests: the system's file chooser returns the chosen path ("" for
    // cancel); the mail client gets the subject and the attachment.
    using FileDialog = std::function<std::string(int which)>;   // 1 open csv, 2 save csv, 3 save xls
    void SetFileDialogHook(FileDialog hook) { fileDialog_ = std::move(hook); }
    using MailHook = std::function<void(const std::string& subject, const std::string& attachment)>;
    void SetMailHook(MailHook hook) { mail_ = std::move(hook); }
    // Where the training video lies (a setting of the installation).
    static std::string TrainingVideoAddress();

    widgets::StringGrid* pAdvSGArtikel = nullptr;
    QLineEdit* pEKurzName = nullptr;
    QLineEdit* pEKatBez = nullptr;
    QLabel* pLKatKurzName = nullptr;
    QLabel* pLKatBezeichnung = nullptr;
    QLabel* pLMaxHaupt = nullptr;
    QLabel* pLMaxUnter = nullptr;
    widgets::SpinEdit* pSEHaupt = nullptr;
    widgets::SpinEdit* pSEUnter = nullptr;
    QToolButton* pBneueZeile = nullptr;
    QToolButton* pBdelezeZeile = nullptr;
    QToolButton* pBauf = nullptr;
    QToolButton* pBab = nullptr;
    QToolButton* pBallesAnzeigen = nullptr;
    QToolButton* pBnurTitel = nullptr;
    QToolButton* pBHt = nullptr;
    QToolButton* pBHu = nullptr;
    QToolButton* pBPosi = nullptr;
    QToolButton* pBcheck = nullptr;
    QProgressBar* pLMDProgressFill1 = nullptr;
    QPushButton* pNmail = nullptr;
    QPushButton* pMMok = nullptr;
    QMenu* Datei1 = nullptr;
    QMenu* pMRududKataloge = nullptr;
    QAction* pMUinsSuchfenster = nullptr;
    QAction* pMUinTabelle = nullptr;
    QAction* pMKatCsvEinlesen = nullptr;
    QAction* pMKatSpeichern = nullptr;
    QAction* pMKatSpeichernUnter = nullptr;
    QAction* KatalogalsXLS1 = nullptr;
    QAction* pMEnde = nullptr;
    QAction* pMMandant = nullptr;
    QAction* pMLeeren = nullptr;
    QAction* Drucken1 = nullptr;
    QAction* pMKopieren = nullptr;
    QAction* pMEinfuegen = nullptr;
    QAction* pHelp = nullptr;
    QAction* pVideo = nullptr;
    QMenu* pPopupMenu1 = nullptr;
    db::Connection qSQLConnectArt1;
    TpFrmArtSuchenCloud* pFrmArtSuchenCloud = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    bool FormCloseQuery();
    // Ends the cell edit still open (its validate marks the grid changed); false: refused.
    bool EndOpenEdit();
    std::string ChooseFile(int which);
    // The catalogue picker, modal; true when a catalogue was taken (its number in Brisolt().aKatalogNr).
    bool RunPicker();
    void SetPosition(int row);
    int MainLimit() const;
    int SubLimit() const;

    std::string openedFile_;
    bool filterActive_ = false;
    bool limitsLoading_ = false;
    int readRow_ = 0;
    FileDialog fileDialog_;
    MailHook mail_;
    widgets::FormSize* pFormSize1 = nullptr;
};

extern TpMainfrm* pMainfrm;
