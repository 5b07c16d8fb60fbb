#pragma once
// The read-only overview of every document's short name, designation and project, by short name.
#include "documents/Dokuuebersicht.h"

#include <QDialog>

class QPushButton;
namespace widgets {
class FormSize;
class StringGrid;
}

class TpFrmDokuUebersicht : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmDokuUebersicht(QWidget* owner = nullptr);

    void FormCreate();
    void FormActivate();
    void Uebersicht_laden();
    void pBBzurueckClick();

    widgets::StringGrid* pAdvSGDokuUebersicht = nullptr;
    QPushButton* pBBzurueck = nullptr;
    widgets::FormSize* pFormSize1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool activated_ = false;
};
