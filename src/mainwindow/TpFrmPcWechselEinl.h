#pragma once
// PC move, new PC: unpacks a PC-move archive and puts each ticked part back in its place.
#include "mainwindow/PcMoveForm.h"

class TpFrmPcWechselEinl : public PcMoveForm {
    Q_OBJECT
public:
    explicit TpFrmPcWechselEinl(QWidget* owner = nullptr);

    void FormCreate();
    void pBBokClick();
    std::string WorkFolder() const;

    QLineEdit*& pSelect = pFile;

protected:
    void Start() override { pBBokClick(); }
};
