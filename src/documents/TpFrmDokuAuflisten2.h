#pragma once
// The document picker: lists the documents of its mode (all, one project, one project's
// time-and-material documents) and hands the chosen one to its caller (Dokuauflisten2.h).
#include "documents/Dokuauflisten2.h"

#include <QDialog>

#include <string>

class QPushButton;
namespace widgets {
class StringGrid;
}

class TpFrmDokuAuflisten2 : public QDialog {
    Q_OBJECT
public:
    // mode: "0" all documents, "1" those of the project aKBezOrdner, "2" its time-and-material ones.
    TpFrmDokuAuflisten2(QWidget* owner, const std::string& modeText);

    int mode() const { return mode_; }

    void FormCreate();
    // Refills the main window's type list and the grid; closes when nothing is listed.
    void FormActivate();
    // False (after telling the user) when the mode's query found nothing.
    bool Dokus_laden();
    void pBBokClick();
    void pBBzurueckClick();

    widgets::StringGrid* pAdvSGDokus = nullptr;
    QPushButton* pBBok = nullptr;
    QPushButton* pBBzurueck = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    int mode_ = 0;
    bool activated_ = false;
};
