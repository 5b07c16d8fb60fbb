#pragma once
// The conditions tab of the open document: the conditions grid, the VAT choice and the switches
// of the totals cascade.
#include "foundationui/DocumentTab.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "platform/widgets/StringGrid.h"

struct OpenDocument;

#define TPTSKONDITIONEN_CONTROLS(X) \
    X(widgets::StringGrid, pAdvSGKond) \
    X(QPushButton, pBBArtikelSumme) \
    X(QPushButton, pBBKostAnalyse) \
    X(QPushButton, pBBZeidel) \
    X(QPushButton, pBNachrechnen) \
    X(QCheckBox, pCBoxAutoNachrechnen) \
    X(QCheckBox, pCBoxkeineAnteilsberechnung) \
    X(QCheckBox, pCBoxNettoPos) \
    X(QCheckBox, pCBoxRabAbTot2) \
    X(QCheckBox, pCBrunden) \
    X(QLabel, pLBerechnungsart) \
    X(QLabel, pLBisher) \
    X(QLabel, pLmdLKondi) \
    X(QToolButton, pLMDSBMWStex) \
    X(QToolButton, pLMDSBZuschlag) \
    X(QFrame, pPanel9) \
    X(QGroupBox, pRGMWSt) \

class TpTSKonditionen : public DocumentTab {
    Q_OBJECT
public:
    explicit TpTSKonditionen(OpenDocument& document, QWidget* parent = nullptr);
    OpenDocument& document;
    TPTSKONDITIONEN_CONTROLS(DOCUMENT_TAB_DECLARE)
};
