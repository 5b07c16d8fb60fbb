#pragma once
// The catalogue manager: every catalogue of the tenant in one list, sorted by number or name,
// found while typing; its buttons start every operation on a whole catalogue.
#include <QDialog>

#include <string>

class QAction;
class QLineEdit;
class QMenu;
class QRadioButton;
class QToolButton;
class QPushButton;
namespace widgets {
class FormSize;
class StringGrid;
}

class TpFrmKatVerwaltung : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmKatVerwaltung(QWidget* owner);
    ~TpFrmKatVerwaltung() override;

    void FormCreate();
    void FormActivate();
    void Katalogliste_laden();
    void Nummernfolge();
    void Namensfolge();
    void Katalog_finden(bool nachNrNeu);
    void SortMenuClick(int value);

    void pBBneuClick();
    void pBBbearbeitenClick();
    void pBBaendernClick();
    void pBBloeschenClick();
    void pBBkopierenClick();
    void pBBDifferenzClick();
    void pBBpreiseClick();
    void pBBaktualiClick();
    void pBBdruckenClick();
    void pBBexportClick();
    void pBBsichernClick();
    void pBBeinlesenClick();
    void pPMExcelImport1Click();
    void pPMDataSelectImport1Click();
    void pBBAppClick();
    void pBBMusterClick();

    // The selected catalogue: number (from the number column), name and type of the current row.
    std::string ZeileNr(int row) const;
    std::string ZeileName(int row) const;
    int ZeileTyp(int row) const;
    bool NameFirst() const { return !nummernfolge_; }

    widgets::StringGrid* pAdvSGKat = nullptr;
    QLineEdit* pEKatVerName = nullptr;
    QRadioButton* pRBKatVerNum = nullptr;
    QRadioButton* pRBKatVerAlpha = nullptr;
    QToolButton *pBBneu = nullptr, *pBBbearbeiten = nullptr, *pBBaendern = nullptr, *pBBloeschen = nullptr,
                *pBBkopieren = nullptr, *pBBpreise = nullptr, *pBBaktuali = nullptr, *pBBdrucken = nullptr,
                *pBBsichern = nullptr, *pBBeinlesen = nullptr, *pBBImport = nullptr, *pBBexport = nullptr,
                *pBBMuster = nullptr, *pBBApp = nullptr, *pBBDifferenz = nullptr;
    QPushButton* pBBschliessen = nullptr;
    QMenu* pPopupMenu1 = nullptr;
    QAction* pPMExcelImport1 = nullptr;
    QAction* pPMDataSelectImport1 = nullptr;
    QMenu* pMM_A_0 = nullptr;
    QMenu* pMM_A_1 = nullptr;
    QAction* pUM_A_1[4] = {};

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void done(int result) override;

private:
    void SortList();
    void AktuelleZeileUebernehmen();
    void NachNeu();
    int Oeffnen(QDialog* dialog, const char* formKey);
    void Fremd(const char* formClass, const char* formKey, bool withSize = false);

    bool nummernfolge_ = true;
    int sortItem_ = 0;
    std::string kopieNr_, kopieName_;
    // The current catalogue as the main window had it: the rows chosen here are the manager's, the
    // open document gets its own back when the manager closes.
    struct Vorher {
        std::string nr, name;
        int typ = 0;
    } vorher_;
    widgets::FormSize* pFormSize1 = nullptr;
};
