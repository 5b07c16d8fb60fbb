#pragma once
// The backup and restore dialogs of the address files, the master-data folder and the tenant's
// settings file, opened from the main menu.
#include "exchange/BackupFrame.h"

class TpFrmAdrSicherung : public TpFrmBackupFrame {
    Q_OBJECT
public:
    explicit TpFrmAdrSicherung(QWidget* owner = nullptr);
    void FormCreate();
    void BrowseClick() override;  // pSBTargetClick
    void pBBokClick() override;
};

class TpFrmAdrEinlesen : public TpFrmBackupFrame {
    Q_OBJECT
public:
    explicit TpFrmAdrEinlesen(QWidget* owner = nullptr);
    void FormCreate();
    void BrowseClick() override;  // pSBSourceClick
    void pBBokClick() override;
};

class TpFrmBasisSichern : public TpFrmBackupFrame {
    Q_OBJECT
public:
    explicit TpFrmBasisSichern(QWidget* owner = nullptr);
    void FormCreate();
    void BrowseClick() override;  // pSBBasisdatenClick
    void pBBokClick() override;
};

// Sets itself up when its modal run starts (FormActivate), not when it is created.
class TpFrmBasisEinlesen : public TpFrmBackupFrame {
    Q_OBJECT
public:
    explicit TpFrmBasisEinlesen(QWidget* owner = nullptr);
    void FormActivate();
    void BrowseClick() override;  // pSBSourceClick
    void pBBokClick() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool setUp_ = false;
};

class TpFrmIniSichern : public TpFrmBackupFrame {
    Q_OBJECT
public:
    explicit TpFrmIniSichern(QWidget* owner = nullptr);
    void FormCreate();
    void BrowseClick() override;  // pSBTargetClick
    void pBBokClick() override;
};

class TpFrmIniEinlesen : public TpFrmBackupFrame {
    Q_OBJECT
public:
    explicit TpFrmIniEinlesen(QWidget* owner = nullptr);
    void FormCreate();
    void BrowseClick() override;  // SpeedButton1Click
    void pBBokClick() override;
};

// The active tenant's settings file, Windows form.
std::string ActiveSettingsFile();
