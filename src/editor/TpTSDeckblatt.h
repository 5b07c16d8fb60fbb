#pragma once
// The cover-sheet tab of the open document: its rich text and format bar.
#include "foundationui/DocumentTab.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "platform/widgets/RichEdit.h"

struct OpenDocument;

#define TPTSDECKBLATT_CONTROLS(X) \
    X(QPushButton, pBBDeckDel) \
    X(QPushButton, pBBKopDeck) \
    X(QFontComboBox, pLMDFontCBoxDecktxt) \
    X(QComboBox, pLMDFontSizeCBoxDecktxt) \
    X(QLabel, pLmdLDeckblatt) \
    X(widgets::RichEdit, pLMDREDecktxt) \
    X(QFrame, pPDeckTxt) \
    X(QToolButton, ppTBBitmapDeckTxt) \
    X(QToolButton, pSBNachtxt1) \
    X(QWidget, pTBDeckblatt) \

class TpTSDeckblatt : public DocumentTab {
    Q_OBJECT
public:
    explicit TpTSDeckblatt(OpenDocument& document, QWidget* parent = nullptr);
    OpenDocument& document;
    TPTSDECKBLATT_CONTROLS(DOCUMENT_TAB_DECLARE)

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};
