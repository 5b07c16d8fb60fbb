#pragma once
// The progress invoice from measurements: the period, sheets and locations, and OK creating the
// new document of the same project.
#include <QDateEdit>
#include <QDialog>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <string>

#include "platform/widgets/WaitPanel.h"
#include "reports/AusmassSitRechnung.h"

class TpTSAusmass;

class TpFrmAusmassSitRechnungErstellen : public QDialog {
    Q_OBJECT
public:
    TpFrmAusmassSitRechnungErstellen(TpTSAusmass& tab, QWidget* parent = nullptr);

    QListWidget *pLMDELBoxBlatt = nullptr, *pLMDELBoxLage = nullptr;
    QDateEdit *pLMDDatVon = nullptr, *pLMDDatBis = nullptr;
    QPlainTextEdit* pMnichtImRange = nullptr;
    QPushButton *pBBok = nullptr, *pBBzurueck = nullptr;
    // "... bitte warten ..." while the invoice is made; its paints go through the main window's
    // stopwatch, which keeps it readable.
    widgets::WaitPanel* pAdvSmPanel = nullptr;

    bool erstellt = false;
    std::string neuerKbez, neuerAlias;

    ausmass::SitJob Job() const;
    void Ok();

protected:
    void showEvent(QShowEvent* e) override;

private:
    TpTSAusmass& tab_;
};
