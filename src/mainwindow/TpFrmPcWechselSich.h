#pragma once
// PC move, old PC: packs the tenants' data, the settings folder, the tenant list and the
// dictionaries into one PC-move archive in a folder the user chooses.
#include "mainwindow/PcMoveForm.h"

class TpFrmPcWechselSich : public PcMoveForm {
    Q_OBJECT
public:
    explicit TpFrmPcWechselSich(QWidget* owner = nullptr);

    void FormCreate();
    // The default target in its folder on drive C, created when missing.
    void FormActivate();
    void pBBokClick();
    std::string WorkFolder() const;
    static std::string StampedName();

    // The default target of a run.
    static constexpr const char* kDefaultTarget = "c:\\RududPcWechsel\\Movo_6100.zip";

    QLineEdit*& pSave = pFile;

protected:
    void Start() override { pBBokClick(); }
    void showEvent(QShowEvent* event) override;

private:
    bool activated_ = false;
};
