#pragma once
// The catalogue archive dialogs: the backup of every catalogue (main menu), of one catalogue
// (catalogue manager) and the restore of the catalogues of an archive (main menu, catalogue manager).
#include "exchange/BackupFrame.h"
#include "exchange/CatalogueArchives.h"

class QListWidget;
class QToolButton;

// The backup of the catalogue selected in the catalogue manager (KatalogWahl().AktKatalogNr).
class TpFrmKatSicherung1 : public TpFrmBackupFrame {
    Q_OBJECT
public:
    explicit TpFrmKatSicherung1(QWidget* owner = nullptr);
    void FormCreate();
    void BrowseClick() override;  // pSBTargetClick
    void pBBokClick() override;

    QToolButton* LMDSpeedButton1 = nullptr;  // the second help button
};

class TpFrmKatAllSichern1 : public TpFrmBackupFrame {
    Q_OBJECT
public:
    explicit TpFrmKatAllSichern1(QWidget* owner = nullptr);
    void FormCreate();
    void BrowseClick() override;  // pSBTargetClick
    void pBBokClick() override;
};

class TpFrmKatAllEinlesen1 : public TpFrmBackupFrame {
    Q_OBJECT
public:
    // place 1: the main menu, 2: the catalogue manager.
    explicit TpFrmKatAllEinlesen1(QWidget* owner = nullptr, int place = 1);
    void FormCreate();
    void BrowseClick() override;  // pSBTargetClick
    void pBBokClick() override;

    QListWidget* pLMDCLBox1 = nullptr;

private:
    int place_ = 1;
    std::vector<catarchive::Catalogue> listed_;
};
