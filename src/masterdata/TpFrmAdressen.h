#pragma once
// The address window: one address at a time, with its number, type, language and, for type 20,
// its bank and payment-slip panel.
#include <QDialog>

#include <map>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QWidget;

class TpFrmAdressen : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmAdressen(QWidget* owner = nullptr);
    ~TpFrmAdressen() override;

    void FormCreate();
    void FormActivate();
    void Maske_leeren();
    void Adresse_laden(const std::string& number);
    void Adresse_speichern();
    void Bankdaten_laden();
    void Bankdaten_speichern();
    std::string LetzteNr_lesen();
    void Zaehler_anzeigen();

    void pBBNeuClick();
    void pBBSpeicherClick();
    void pBBLoeschenClick();
    void pCBAdressTypChange();
    void pLanguageClick(int language);
    void pSBtnNrRechClick();
    void pBBTwixtelClick();
    void pEAdrNrExit();
    void PageKey(bool down);
    void pAdvCBEzChange();
    void pEBankNrExit();
    void AdressText_kopieren(char separator);
    void pSBPasteEmailClick();
    void SpeedButton1Click();
    void pBBExportClick();
    void pPMImportExcelClick();
    void pBBokClick();  // renumbering
    // The address list in the order 1 (by number) or 2 (by search text), after the type selection.
    void AdressListe_drucken(int order);
    void Fenster_zuruecksetzen();
    // The closing question: with changes not saved, T_141; yes saves as Save does. False: the
    // window stays (the save was refused, and told).
    bool FormCloseQuery();
    bool modified() const { return modified_; }

    // Every way out ends the open edit and asks about what is not saved.
    void done(int result) override;

    // The address fields by column name (AD_MEMO is the memo).
    std::map<std::string, QLineEdit*> fields;
    QPlainTextEdit* pLMDREAdrMemo = nullptr;
    QComboBox* pCBAdressTyp = nullptr;
    QCheckBox *pCBDe = nullptr, *pCBFr = nullptr, *pCBIt = nullptr;
    QLabel *pLTotal = nullptr, *pPnlLNr = nullptr;
    QLabel* pLAnzAdr = nullptr;  // the caption of the count
    QLabel* Label15 = nullptr;   // the title of the bank panel
    QPushButton* pBBUebernahme = nullptr;
    QMenu* pPMKopie = nullptr;  // Word, Excel
    QMenu* pPMenuImport = nullptr;  // Excel-Import (ASCII-Import hidden)
    QMenu* pPMalpha = nullptr;  // Numerisch, Alphabetisch
    QPushButton *pBBNeu = nullptr, *pBBSpeicher = nullptr, *pBBLoeschen = nullptr, *pSBtnNrRech = nullptr;
    QWidget* pPaBankdaten = nullptr;
    QLineEdit *pEZeile1 = nullptr, *pEZeile2 = nullptr, *pETeilNr = nullptr, *pEKundenID = nullptr,
              *pEKonto = nullptr, *pEBankNr = nullptr;
    QLabel *pLblTnr = nullptr, *pLblKid = nullptr, *pLblKnr = nullptr, *pLBankNr = nullptr;
    QComboBox* pAdvCBEz = nullptr;

    QLineEdit* field(const std::string& column) const { return fields.at(column); }
    bool bankShown() const { return bankShown_; }
    std::string text(const std::string& column) const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Enter in a field moves on to the next control, as Tab does, instead of pressing a button.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseType(int number);
    void markLanguage(int language);
    int uiLanguage() const;
    bool bankShown_ = false;
    bool modified_ = false;
    bool filling_ = false;  // the memo is filled by the program, not typed into
    int keptKind_ = -1;  // a stored slip kind the kind list has no entry for (3, 4)
};
