#pragma once
// The closing-text tab of the open document: its rich text, format bar and new-page box.
#include "foundationui/DocumentTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "platform/widgets/RichEdit.h"

struct OpenDocument;

#define TPTSSCHLUSSTXT_CONTROLS(X) \
    X(QPushButton, pBBKopSchlusstxt) \
    X(QPushButton, pBBSchlusstxtDel) \
    X(QCheckBox, pCBaufneueSeite) \
    X(QFontComboBox, pLMDFontCBoxSchlusstxt) \
    X(QComboBox, pLMDFontSizeCBoxSchlusstxt) \
    X(QLabel, pLmdLSchlusstxt) \
    X(widgets::RichEdit, pLMDRESchlusstxt) \
    X(QFrame, pPSchlussTxt2) \
    X(QToolButton, pSBSchlusstxt) \
    X(QToolButton, pSBZahlbarBis) \
    X(QToolButton, pTBBitmapSchlussTxt) \
    X(QWidget, pTBSchlusstxt) \

class TpTSSchlusstxt : public DocumentTab {
    Q_OBJECT
public:
    explicit TpTSSchlusstxt(OpenDocument& document, QWidget* parent = nullptr);
    OpenDocument& document;
    TPTSSCHLUSSTXT_CONTROLS(DOCUMENT_TAB_DECLARE)

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};
