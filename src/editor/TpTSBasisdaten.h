#pragma once
// The base-data tab of the open document: number, dates, type, status, payment terms, reference,
// title supplement and the choice of addresses to print.
#include "foundationui/DocumentTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QToolButton>
#include <QWidget>

#include "editor/NumericEdit.h"
#include "platform/widgets/RichEdit.h"

struct OpenDocument;

#define TPTSBASISDATEN_CONTROLS(X) \
    X(QPushButton, pBBNummer) \
    X(QPushButton, pBBTextbau) \
    X(QPushButton, pBBVorDel) \
    X(QToolButton, pSBTitErg) \
    X(QCheckBox, pCBAausdrucken) \
    X(QCheckBox, pCBDausdrucken) \
    X(QComboBox, pCBDokTyp) \
    X(QCheckBox, pCBGausdrucken) \
    X(QComboBox, pCBStatus) \
    X(QComboBox, pCBZahlKond) \
    X(QCheckBox, pCBZausdrucken) \
    X(QLineEdit, pEBezDatum) \
    X(QLineEdit, pEBezOrdner) \
    X(QLineEdit, pEDoknr) \
    X(QLineEdit, pEErfdat) \
    X(TNumericEdit, pEerhalten) \
    X(QLineEdit, pEFakdat) \
    X(QLineEdit, pEFakNr) \
    X(QLineEdit, pEKbez) \
    X(QLineEdit, pEKBezOrdner) \
    X(QLineEdit, pERef) \
    X(QSplitter, pLMD2PaneSplitCtrl1) \
    X(QToolButton, pLMDBPrMeWeg) \
    X(widgets::RichEdit, pLMDRETiterg) \
    X(QWidget, pLMDSplitterPane3) \
    X(QWidget, pLMDSplitterPane4) \
    X(QLabel, pLTitErgAnzZeilen) \
    X(QPlainTextEdit, pMBasisdaten) \
    X(QFrame, pPanel11) \
    X(QFrame, pPBetr) \
    X(QFrame, pPBezDatum) \
    X(QFrame, pPBezOrdner) \
    X(QFrame, pPDokart) \
    X(QFrame, pPDoknr) \
    X(QFrame, pPErfdat) \
    X(QFrame, pPerhalten) \
    X(QFrame, pPFakdat) \
    X(QFrame, pPFaknr) \
    X(QFrame, pPKbez) \
    X(QFrame, pPKBezOrdner) \
    X(QFrame, pPRef) \
    X(QFrame, pPStatus) \
    X(QFrame, pPTiterg) \
    X(QFrame, pPZFrist) \
    X(QLabel, pLAblaufdat) \
    X(QLabel, pLmdLBasisdaten) \
    X(QRadioButton, pRBAzustellen) \
    X(QRadioButton, pRBDzustellen) \
    X(QRadioButton, pRBGzustellen) \
    X(QRadioButton, pRBZzustellen) \
    X(QToolButton, pSBAleeren) \
    X(QToolButton, pSBAueber) \
    X(QToolButton, pSBDleeren) \
    X(QToolButton, pSBDueber) \
    X(QToolButton, pSBFakNr) \
    X(QToolButton, pSBGleeren) \
    X(QToolButton, pSBGueber) \
    X(QToolButton, pSBZleeren) \
    X(QToolButton, pSBZueber) \
    X(QToolButton, pTBColorSch) \

class TpTSBasisdaten : public DocumentTab {
    Q_OBJECT
public:
    explicit TpTSBasisdaten(OpenDocument& document, QWidget* parent = nullptr);
    OpenDocument& document;
    TPTSBASISDATEN_CONTROLS(DOCUMENT_TAB_DECLARE)

    // --- events of the header fields -------------------------------------------------------------
    void pTSBasisdatenExit();  // index update and store
    void pCBDokTypChange();
    void pCBStatusChange();
    void pSBFakNrClick();
    void pEFakNrKeyDown(int key);
    void pEFakNrExit();
    void pEKbezDblClick();
    // Yes/no questions of the invoice counter (the message form; tests answer through its presenter).
    bool Ask(const std::string& text);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Arrange();
    void Bind();
    void Log(const char* label, const QString& text);
    int fakNrTag_ = 0;  // 1 after Page Up or Page Down stepped the number
};
