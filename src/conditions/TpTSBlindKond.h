#pragma once
// The hidden conditions overview of the open document: the grid the totals cascade fills beside
// the shown one.
#include "foundationui/DocumentTab.h"


#include "platform/widgets/StringGrid.h"

struct OpenDocument;

#define TPTSBLINDKOND_CONTROLS(X) \
    X(widgets::StringGrid, pAdvSGBlind) \

class TpTSBlindKond : public DocumentTab {
    Q_OBJECT
public:
    explicit TpTSBlindKond(OpenDocument& document, QWidget* parent = nullptr);
    OpenDocument& document;
    TPTSBLINDKOND_CONTROLS(DOCUMENT_TAB_DECLARE)
};
