/*
 * Declares a Qt tab whose child widgets come from a single X-macro list, which the class body
 * expands instead of naming each control.
 */
#pragma once
// The preface tab of the open document: its rich text and format bar.
#include "foundationui/DocumentTab.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "platform/widgets/RichEdit.h"

struct OpenDocument;

// An entry added here reaches the class through that expansion, so its type has to be known from
// the includes above.
#define TPTSVORTXT_CONTROLS(X) \
    X(QPushButton, pBBKopVortxt) \
    X(QFontComboBox, pLMDFontCBoxVortxt) \
    X(QComboBox, pLMDFontSizeCBoxVortxt) \
    X(QLabel, pLmdLVortext) \
    X(widgets::RichEdit, pLMDREVortxt) \
    X(QFrame, pPVorTxt) \
    X(QWidget, pTBVortxt) \
    X(QToolButton, pTBVortxtFett) \
    X(QToolButton, pTBVortxtKur) \
    X(QToolButton, pToolButton9) \

class TpTSVortxt : public DocumentTab {
    Q_OBJECT
public:
    explicit TpTSVortxt(OpenDocument& document, QWidget* parent = nullptr);
    // Held by reference, so the document must outlive the tab.
    OpenDocument& document;
    TPTSVORTXT_CONTROLS(DOCUMENT_TAB_DECLARE)

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};
