#pragma once
// The measurement protocol print dialog: the positions of the measurement tab that have lines in
// the chosen period, sheets and locations, marked for the print, and the print options.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <filesystem>

#include "platform/report/core/Engine.h"
#include "platform/widgets/StringGrid.h"
#include "platform/widgets/WaitPanel.h"
#include "reports/AusmassProtokoll.h"

class TpTSAusmass;

class TpFrmAusmassDrucken : public QDialog {
    Q_OBJECT
public:
    TpFrmAusmassDrucken(TpTSAusmass& tab, QWidget* parent = nullptr);

    QListWidget *pLMDELBoxBlatt = nullptr, *pLMDELBoxLage = nullptr;
    QDateEdit *pLMDDatVon = nullptr, *pLMDDatBis = nullptr;
    QPushButton *pBaktualisieren = nullptr, *pBBalle = nullptr, *pBBok = nullptr, *pBBzurueck = nullptr;
    QPushButton *pBBDrucker = nullptr, *pLLDesigner = nullptr, *pBBzurueck2 = nullptr, *pBBok2 = nullptr;
    widgets::WaitPanel* pAdvSmPanel = nullptr;
    widgets::StringGrid* pAdvSGAusPosPrn = nullptr;
    QCheckBox *pCBxTotalFr = nullptr, *pCBxDatum = nullptr, *pCBxDelta = nullptr;
    QComboBox* pCBWhrng = nullptr;
    QLineEdit* pLMDDatPrint = nullptr;
    QFrame* pLMDBackPanel1 = nullptr;
    widgets::StringGrid* pAdvSGLog = nullptr;
    QLabel* pLTotalLogFr = nullptr;
    QTimer pTimer1;

    void LoadLageFilter();
    void LoadBlattFilter();
    void LoadPrintRows();
    void MarkAll();
    // The job as the dialog's controls give it.
    ausmass::ProtokollJob Job() const;
    ausmass::Filter CurrentFilter() const;
    // Prints on an engine; the dialog's OK uses the report engine with its preview.
    int Drucken(report::Engine& e, const std::string& medium = "PRV", const std::filesystem::path& file = {});
    static std::filesystem::path LayoutFile();
    // The list of positions without measurement lines, as the panel shows it, and its print.
    ausmass::OhneAusmassListe OhneListe() const;
    int DruckenOhne(report::Engine& e, const std::string& medium = "PRV", const std::filesystem::path& file = {});
    static std::filesystem::path OhneLayoutFile();
    void pBBok2Click();
    void pLLDesignerClick();
    void pBBDruckerClick();

protected:
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;

private:
    void ok();
    TpTSAusmass& tab_;
    bool startup_ = true;
};
