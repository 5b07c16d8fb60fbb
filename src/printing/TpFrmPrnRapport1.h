#pragma once
// The work-report print dialog: the open document's work reports, the print kind, the signature
// date and picture, a text block and the short-description switch. OK prints the selected
// reports into one preview on the layout Rapport1.lst, each report from its own page 1.
#include <QDialog>

#include <functional>
#include <string>

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QWidget;
namespace report {
class Engine;
}
namespace widgets {
class FormSize;
}

class TpFrmPrnRapport1 : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmPrnRapport1(QWidget* owner = nullptr);

    QLabel* pLTitel = nullptr;
    QTreeWidget* pLMDListBox1 = nullptr;
    QWidget* pPanel = nullptr;
    QCheckBox* pCBoxTextbau = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QCheckBox* pCBoxOhneText = nullptr;
    QCheckBox* pCBoxUnterschrift = nullptr;
    QToolButton* pSBUnterschrift = nullptr;
    QPushButton* pLLDesigner = nullptr;
    QComboBox* pCBoxDruckart = nullptr;
    QLabel* pDateLabel1 = nullptr;
    QToolButton* pBBRapKalClick = nullptr;
    QCalendarWidget* pCalendarBezDat = nullptr;
    QPushButton* pBBok = nullptr;
    QPushButton* pBBzurueck = nullptr;
    QPushButton* pBBDrucker = nullptr;
    widgets::FormSize* pFormSize1 = nullptr;
    QToolButton* pLMDCaptionButtons1 = nullptr;  // help

    void FormActivate();
    void FillReportList();
    void SelectCurrentReport();
    static std::string PlainText(const std::string& text);
    // The working copy of the layout in the user's roaming folder; its path.
    static std::string LayoutCopy();
    void pBBokClick();
    void pBBDruckerClick();
    void pLLDesignerClick();  // developers only: our designer on Rapport1.lst
    void pBBRapKalClickClick();
    void pCalendarBezDatDblClick();
    void SpeedButton1Click();
    void pSBUnterschriftClick();

    // How the picture file is chosen (tests): the chosen path, "" when cancelled.
    using FileDialogHook = std::function<std::string()>;
    static void SetFileDialogHook(FileDialogHook hook);

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void textbausteinCaption();
    void drucken();
    int kind() const;
};
