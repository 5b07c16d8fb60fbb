#pragma once
// The catalogue archive dialogs: the backup of every catalogue (main menu) and the restore of the
// catalogues of an archive (main menu, catalogue manager).
#include "exchange/BackupFrame.h"
#include "exchange/CatalogueArchives.h"

class QListWidget;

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
