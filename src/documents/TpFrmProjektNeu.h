#pragma once
// The new-project and change-project dialogs of the project browser, with their storing rules as
// plain functions (projekte::) that tests call without a window.
#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace widgets {
class FormSize;
}

namespace projekte {
// A new project alias: digits of the date-time value, unique over PR_ALIASINT.
std::string Projekt_new_Alias();

// What a check or the storing found; the message key to show (empty on success).
struct Outcome {
    bool ok = false;
    std::string messageKey;  // "T_313", "T_314", "T_315", "T_2953"
    int focusField = 0;      // 1 short name, 2 designation
};

// Creates the project row and its folder; on success sets aAliasOrdner, aKBezOrdner, aBezOrdner.
// The short name and designation are trimmed; an apostrophe in the short name becomes a blank.
Outcome CreateProject(const std::string& shortName, const std::string& designation);
std::string CreateProjectStatement(const std::string& kbez, const std::string& bez, const std::string& alias);

// Changes the project of aAliasOrdner: new names in its row, the documents' DK_GRUPPE and the
// folder follow a new short name. oldShown is the short name the dialog showed at activation.
Outcome ChangeProject(const std::string& oldShown, const std::string& shortName, const std::string& designation);

// "__" becomes "_" in one pass from the left.
std::string CollapseDoubleUnderscores(const std::string& text);
}  // namespace projekte

class TpFrmProjektNeu : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmProjektNeu(QWidget* owner = nullptr);
    void FormActivate();
    void pBBProjokClick();
    void pEProjNrChange();

    QLabel *pLTitel = nullptr, *pLKBez = nullptr, *pLBez = nullptr;
    QLineEdit *pEProjNr = nullptr, *pEProjName = nullptr;
    QPushButton *pBBProjok = nullptr, *pBBzurueck = nullptr;
    QToolButton* pLMDCaptionButtons1 = nullptr;  // help

protected:
    void showEvent(QShowEvent* event) override;

private:
    widgets::FormSize* pFormSize1 = nullptr;
};

class TpFrmProjektAendern : public QDialog {
    Q_OBJECT
public:
    TpFrmProjektAendern(QWidget* owner, const std::string& shortName, const std::string& designation);
    void FormActivate();
    void pBBokClick();
    void pEKBezChange();
    void pEKBezExit();

    QLabel *pLTitel = nullptr, *pLKBez = nullptr, *pLBez = nullptr;
    QLineEdit *pEKBez = nullptr, *pEBez = nullptr;
    QPushButton *pBBok = nullptr, *pBBzurueck = nullptr;
    QToolButton* pLMDCaptionButtons1 = nullptr;  // help

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    widgets::FormSize* pFormSize1 = nullptr;
    std::string shownShortName_;
};
