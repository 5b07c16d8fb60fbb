#pragma once
// The work-report tab of a time-and-material document: the report list, the report text and its
// commands.
#include "foundationui/DocumentTab.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "platform/widgets/RichEdit.h"
#include "platform/widgets/StringGrid.h"
#include "reports/RapportDaten.h"

#include <cstdint>
#include <string>
#include <vector>

struct OpenDocument;
class TpTSPositionen;

#define TPTSRAPPORT_CONTROLS(X) \
    X(widgets::StringGrid, pAdvSGRapportListeK) \
    X(QPushButton, pBBRapAb) \
    X(QPushButton, pBBRapAuf) \
    X(QPushButton, pBBRapBearbeiten) \
    X(QPushButton, pBBTxtBauRapKopf) \
    X(QFrame, pLMDBPRapBearb) \
    X(QFrame, pPRapKopf1) \
    X(QToolButton, pLMDBRapTxtDel) \
    X(QComboBox, pLMDFontSizeComboBoxRaptxt) \
    X(QLabel, pLmdLRapport) \
    X(widgets::RichEdit, pLMDRERaptxt) \
    X(QLabel, pLRapDat) \
    X(QLabel, pLRapNr) \
    X(QLabel, pLRapporte) \
    X(QLabel, pLRapSort) \
    X(QLabel, pLRapTotal) \
    X(QLabel, pLRaptxt) \
    X(QLabel, pLTAnzRapporte) \
    X(QLabel, pLTRapportTot) \
    X(QFrame, pPRapportListeK) \
    X(QFrame, pPRapTotal) \
    X(QToolButton, pSBRapportKsearch) \
    X(QToolButton, pTBRegie) \
    X(QLabel, pPRapNr) \
    X(QLabel, pPRapPeriode) \
    X(QLabel, pLAnzRapporte) \

class TpTSRapport : public DocumentTab {
    Q_OBJECT
public:
    explicit TpTSRapport(OpenDocument& document, QWidget* parent = nullptr);
    OpenDocument& document;
    TPTSRAPPORT_CONTROLS(DOCUMENT_TAB_DECLARE)
    QToolButton* panelButton[5] = {};  // new, change, delete, copy, move
    // The report text's format bar beside the bold button pTBRegie, by action name.
    QFrame* pTBRegieLeiste = nullptr;
    QToolButton* FormatButton(const char* name) const;

    // --- the list (the hooks of the document services run these) ----------------------------
    void LoadReportHeaders();
    void SetUpReportListGrid();
    int SelectReportInList(std::int64_t number);
    void ShowReportHeaderRow(int row);
    void ShowReportNumber(std::int64_t number);
    std::int64_t CurrentReportNumber() const;
    void TakeReportText();
    void SaveReportText(int row);
    void BuildReportNumberList();
    std::string LastReportNumberText() const;
    int FindReportRow(std::int64_t number) const;
    std::vector<std::int64_t> ListNumbers() const;
    void SetRegieMode(int on);

    // --- list operations ---------------------------------------------------------------------
    void MoveReportUp(int row);
    void MoveReportDown(int row);
    void SortReportList(int col);
    void DeleteFlow();
    void NewReport(int mode);  // 0 new, 1 copy of the current report
    void ChangeReport();
    void StepReport(int direction);
    void OpenReportPositions();
    void ShowRapNrDurchnummerieren();
    void ClearReportText();

    rapport::Doc Doc() const;

    // The report panel and pick list of the positions tab step through this tab's reports.
    void VerbindePositionen(TpTSPositionen& positionen);
    // The pick list's entry i (from 0): that report's positions are shown.
    void Rap_aus_Listbox_waehlen(int index);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void wire();
    void BuildFormatBar();
    void SyncFormatMarks();
    // Shows the window's wait panel while f runs.
    template <class F>
    void Waiting(F f);
    void Arrange();
};
