#pragma once
// The document archive dialogs of the project window (backup of one document, restore into the
// project "TEMP") and the full backup and its restore of the main menu.
#include "exchange/BackupFrame.h"
#include "exchange/DocumentArchives.h"

#include <atomic>

class QListWidget;

// What the long runs share: a percentage meter, "zurück" that stops a run between files, and the
// window kept live while the work goes on.
class TpFrmArchiveRun : public TpFrmBackupFrame {
    Q_OBJECT
public:
    TpFrmArchiveRun(QWidget* owner, const Setup& setup);
    QProgressBar* pLMDProgressFill1 = nullptr;  // percentage meter

protected:
    docarchive::Progress RunProgress();
    void BeginRun();
    void EndRun();
    bool running_ = false;
    std::atomic<bool> cancel_{false};
};

class TpFrmDokuSichern : public TpFrmArchiveRun {
    Q_OBJECT
public:
    explicit TpFrmDokuSichern(QWidget* owner = nullptr);
    void FormCreate();
    void BrowseClick() override;  // pSBTargetClick
    void pBBokClick() override;
    void pBBemailClick();

    QPushButton* pBBemail = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool activated_ = false;
};

class TpFrmDokuAllSichern : public TpFrmArchiveRun {
    Q_OBJECT
public:
    explicit TpFrmDokuAllSichern(QWidget* owner = nullptr);
    void FormCreate();
    void BrowseClick() override;  // pSBTargetClick
    void pBBokClick() override;
    void pBBemailClick();

    QPushButton* pBBemail = nullptr;
};

class TpFrmDokuAllEinlesen : public TpFrmArchiveRun {
    Q_OBJECT
public:
    // place 1: the folder list, 2: the document list.
    explicit TpFrmDokuAllEinlesen(QWidget* owner = nullptr, int place = 1, const std::string& unused = {});
    void FormCreate();
    void BrowseClick() override;  // pSBTargetClick
    void pBBmarkierenClick();
    void pBBokClick() override;

    QListWidget* pLMDCLBox1 = nullptr;
    QPushButton* pBBmarkieren = nullptr;

private:
    void LoadIndex(const std::string& archive);
    int place_ = 1;
    std::vector<std::string> sections_;
};

class TpFrmSichVoll : public TpFrmArchiveRun {
    Q_OBJECT
public:
    explicit TpFrmSichVoll(QWidget* owner = nullptr);
    void FormCreate();
    std::string Zieldatei_vorschlagen() const;
    void BrowseClick() override;  // pSBTargetClick
    void pBBokClick() override;

    QLabel* pLEmpfehlung = nullptr;
    QLabel* pL100Fr = nullptr;
    QLabel* pLEmpfehlen = nullptr;

protected:
    void done(int result) override;  // FormClose
};

class TpFrmEinlVoll : public TpFrmArchiveRun {
    Q_OBJECT
public:
    explicit TpFrmEinlVoll(QWidget* owner = nullptr);
    void FormCreate();
    void BrowseClick() override;
    void pBBokClick() override;

    QLabel* pLLetzteVollsich = nullptr;
};

class QComboBox;

class TpFrmSichernJahrgang : public TpFrmArchiveRun {
    Q_OBJECT
public:
    explicit TpFrmSichernJahrgang(QWidget* owner = nullptr);
    void FormCreate();
    void Zieldatei_vorschlagen();
    void BrowseClick() override;  // pSBTargetClick
    void pBBokClick() override;

    QComboBox* pCBoxJahr = nullptr;
    QLabel* pAdvSmPanel = nullptr;  // waiting notice during the run
};

class QTableWidget;

class TpFrmEinlesenJahrgang : public TpFrmArchiveRun {
    Q_OBJECT
public:
    explicit TpFrmEinlesenJahrgang(QWidget* owner = nullptr);
    void FormCreate();
    void Spaltentitel_setzen();
    void Logfile_anzeigen();
    void BrowseClick() override;  // pLMDLFileOpenEditBrowse
    void pBBalleClick();
    void pBBokClick() override;

    QTableWidget* pAdvSGDokuEinlesen = nullptr;
    QPushButton* pBBalle = nullptr;
    QLabel* pAdvSmPanel = nullptr;

protected:
    void done(int result) override;  // FormCloseQuery

private:
    std::string listedArchive_;
    int listedRows_ = 0;
};

// The folder the full backup takes from in cloud mode.
inline constexpr const char* kCloudFolder = "c:\\pOrvelSynch";
