#pragma once
// The measurement tab of the open document: the measurement grids and their commands.
#include "foundationui/DocumentTab.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBox>
#include <QToolButton>

#include "platform/widgets/StringGrid.h"

struct OpenDocument;

#define TPTSAUSMASS_CONTROLS(X) \
    X(widgets::StringGrid, pAdvSGAus) \
    X(widgets::StringGrid, pAdvSGAusPos) \
    X(QPushButton, pBBZeileDelAusmass) \
    X(QGroupBox, pGBAusPos) \
    X(QLabel, pLAusPosTitel) \
    X(QLabel, pLAusTitel) \
    X(QLabel, pLAusVerschieben) \
    X(QToolBox, pLMDBBarAus) \
    X(QLabel, pLmdLAusmass) \
    X(QScrollBar, pLMDSBarAus) \
    X(QToolButton, pLMDSBAus10) \
    X(QToolButton, pLMDSBAus90) \
    X(QToolButton, pLMDSBAusfehlt) \
    X(QToolButton, pLMDSBAusmass2) \
    X(QFrame, pPAus3) \
    X(QFrame, pPAusmass) \
    X(QFrame, pPAusmassPosiDaten) \

class TpTSAusmass : public DocumentTab {
    Q_OBJECT
public:
    explicit TpTSAusmass(OpenDocument& document, QWidget* parent = nullptr);
    OpenDocument& document;
    TPTSAUSMASS_CONTROLS(DOCUMENT_TAB_DECLARE)
};
