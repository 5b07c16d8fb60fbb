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

struct OpenDocument;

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
    X(QFrame, pPanReg) \
    X(QFrame, pPRapportListeK) \
    X(QFrame, pPRapTotal) \
    X(QToolButton, pSBRapportKsearch) \
    X(QToolButton, pTBRegie) \

class TpTSRapport : public DocumentTab {
    Q_OBJECT
public:
    explicit TpTSRapport(OpenDocument& document, QWidget* parent = nullptr);
    OpenDocument& document;
    TPTSRAPPORT_CONTROLS(DOCUMENT_TAB_DECLARE)
};
