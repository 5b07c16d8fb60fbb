#pragma once
// The addresses tab of the open document: the debtor, sender, "goes to" and delivery panels.
#include "foundationui/DocumentTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>


struct OpenDocument;

#define TPTSADRESSEN_CONTROLS(X) \
    X(QPushButton, pBBTwixtel) \
    X(QPushButton, pBBZUGFeRD) \
    X(QComboBox, pCBAbsender) \
    X(QCheckBox, pCBDDe) \
    X(QComboBox, pCBDebitor) \
    X(QCheckBox, pCBDFr) \
    X(QCheckBox, pCBDIt) \
    X(QCheckBox, pCBGDe) \
    X(QComboBox, pCBgehtan) \
    X(QCheckBox, pCBGFr) \
    X(QCheckBox, pCBGIt) \
    X(QCheckBox, pCBZDe) \
    X(QCheckBox, pCBZFr) \
    X(QCheckBox, pCBZIt) \
    X(QComboBox, pCBzk) \
    X(QLineEdit, pEAAdr1) \
    X(QLineEdit, pEAAdr2) \
    X(QLineEdit, pEAAdrnr) \
    X(QLineEdit, pEAAnrede) \
    X(QLineEdit, pEAName) \
    X(QLineEdit, pEAOrt) \
    X(QLineEdit, pEAPlz) \
    X(QLineEdit, pEASuchtxt) \
    X(QLineEdit, pEAVorname) \
    X(QLineEdit, pEAZusatz) \
    X(QLineEdit, pEDAdr1) \
    X(QLineEdit, pEDAdr2) \
    X(QLineEdit, pEDAdrnr) \
    X(QLineEdit, pEDAnrede) \
    X(QLineEdit, pEDName) \
    X(QLineEdit, pEDOrt) \
    X(QLineEdit, pEDPlz) \
    X(QLineEdit, pEDSuchtxt) \
    X(QLineEdit, pEDVorname) \
    X(QLineEdit, pEDZusatz) \
    X(QLineEdit, pEGAdr1) \
    X(QLineEdit, pEGAdr2) \
    X(QLineEdit, pEGAdrnr) \
    X(QLineEdit, pEGAnrede) \
    X(QLineEdit, pEGName) \
    X(QLineEdit, pEGOrt) \
    X(QLineEdit, pEGPlz) \
    X(QLineEdit, pEGSuchtxt) \
    X(QLineEdit, pEGVorname) \
    X(QLineEdit, pEGZusatz) \
    X(QLineEdit, pEZAdr1) \
    X(QLineEdit, pEZAdr2) \
    X(QLineEdit, pEZAdrnr) \
    X(QLineEdit, pEZAnrede) \
    X(QLineEdit, pEZName) \
    X(QLineEdit, pEZOrt) \
    X(QLineEdit, pEZPlz) \
    X(QLineEdit, pEZSuchtxt) \
    X(QLineEdit, pEZVorname) \
    X(QLineEdit, pEZZusatz) \
    X(QLabel, pLAAdr1) \
    X(QLabel, pLAAdr2) \
    X(QLabel, pLAAdrnr) \
    X(QLabel, pLAAnrede) \
    X(QLabel, pLAName) \
    X(QLabel, pLAPlz) \
    X(QLabel, pLASuchtxt) \
    X(QLabel, pLAVorname) \
    X(QLabel, pLAZusatz) \
    X(QLabel, pLDAdr1) \
    X(QLabel, pLDAdr2) \
    X(QLabel, pLDAdrnr) \
    X(QLabel, pLDAnrede) \
    X(QLabel, pLDName) \
    X(QLabel, pLDPlz) \
    X(QLabel, pLDSuchtxt) \
    X(QLabel, pLDVorname) \
    X(QLabel, pLDZusatz) \
    X(QLabel, pLGAdr1) \
    X(QLabel, pLGAdr2) \
    X(QLabel, pLGAdrnr) \
    X(QLabel, pLGAnrede) \
    X(QLabel, pLGName) \
    X(QLabel, pLGPlz) \
    X(QLabel, pLGSuchtxt) \
    X(QLabel, pLGVorname) \
    X(QLabel, pLGZusatz) \
    X(QLabel, pLmdLAdressen) \
    X(QLabel, pLStammA) \
    X(QLabel, pLStammD) \
    X(QLabel, pLStammG) \
    X(QLabel, pLStammZ) \
    X(QLabel, pLZAdr1) \
    X(QLabel, pLZAdr2) \
    X(QLabel, pLZAdrnr) \
    X(QLabel, pLZAnrede) \
    X(QLabel, pLZName) \
    X(QLabel, pLZPlz) \
    X(QLabel, pLZSuchtxt) \
    X(QLabel, pLZVorname) \
    X(QLabel, pLZZusatz) \
    X(QFrame, pPanelAbsender) \
    X(QFrame, pPanelDebitor) \
    X(QFrame, pPgehtan) \
    X(QFrame, pPzk) \
    X(QToolButton, pSBAAdrnr) \
    X(QToolButton, pSBASuchtxt) \
    X(QToolButton, pSBATwix) \
    X(QToolButton, pSBDAdrnr) \
    X(QToolButton, pSBDSuchtxt) \
    X(QToolButton, pSBDTwix) \
    X(QToolButton, pSBGAdrnr) \
    X(QToolButton, pSBGSuchtxt) \
    X(QToolButton, pSBGTwix) \
    X(QToolButton, pSBZAdrnr) \
    X(QToolButton, pSBZSuchtxt) \
    X(QToolButton, pSBZTwix) \

class TpTSBasisdaten;
class QCheckBox;
class QRadioButton;

class TpTSAdressen : public DocumentTab {
    Q_OBJECT
public:
    explicit TpTSAdressen(OpenDocument& document, QWidget* parent = nullptr);
    ~TpTSAdressen() override;
    OpenDocument& document;
    TPTSADRESSEN_CONTROLS(DOCUMENT_TAB_DECLARE)

    // The print boxes, window buttons and master/clear buttons of the panels live on the header
    // tab's control list; the panels show them (once the header tab is there).
    void AdoptPanelControls(TpTSBasisdaten& header);
    // The sender panel's button that stores the sender as the default sender (it lives on the
    // window's control list and is shown in the panel).
    void AdoptSenderDefaultButton(QToolButton* button);

    // --- events of the panels (slot 1 debtor, 2 sender, 3 delivery, 4 copy) ------------------------
    void pTSAdressenExit();
    void NumberButtonClick(int slot);
    void SearchButtonClick(int slot);
    void ClearButtonClick(int slot);
    void WindowButtonClick(int slot);
    void PrintBoxClick(int slot);
    void LanguageBoxClick(int slot, int language);
    void TitleComboChange(int slot);
    void pBBTwixtelClick();
    void pEDPlzDblClick();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Arrange();
    void Bind();
    int SlotOfEdit(QObject* o, int* index) const;
    QWidget* panels_[4] = {};
    bool adopted_ = false;
    QMetaObject::Connection focusWatch_;
};
