#include "editor/TpTSVortxt.h"

#include "documents/DocumentWindow.h"
#include "editor/Basisdaten.h"
#include "documents/OpenDocument.h"
#include "documents/Services.h"
#include "editor/TextTabs.h"
#include "foundation/IniTexte.h"

#include <QShowEvent>

TpTSVortxt::TpTSVortxt(OpenDocument& d, QWidget* parent) : DocumentTab("pTSVortxt", parent), document(d) {
    TPTSVORTXT_CONTROLS(DOCUMENT_TAB_MAKE)
    texttabs::Anordnen(*this, {pBBKopVortxt, nullptr, pLMDFontCBoxVortxt, pLMDFontSizeCBoxVortxt, pLmdLVortext},
                       pLMDREVortxt, pPVorTxt);
    pToolButton9->setText(QString::fromStdString(IniTexte::Text("T_EDT43", "", 99)));
    connect(pLMDREVortxt, &QTextEdit::textChanged, this, [this] { document.VortextGeaendert = 1; });
    connect(pToolButton9, &QToolButton::clicked, this, [] { texttabs::Bild_einfuegen(1); });
}

void TpTSVortxt::showEvent(QShowEvent* event) {
    DocumentTab::showEvent(event);
    if (!event->spontaneous()) texttabs::Tab_betreten(pLMDREVortxt);
}

void TpTSVortxt::hideEvent(QHideEvent* event) {
    DocumentTab::hideEvent(event);
    if (!event->spontaneous() && CurrentDocumentWindow()) basisdaten::Basisdaten_speichern();
}
