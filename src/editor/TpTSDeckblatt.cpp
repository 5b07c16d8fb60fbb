#include "editor/TpTSDeckblatt.h"

#include "documents/DocumentWindow.h"
#include "editor/Basisdaten.h"
#include "documents/OpenDocument.h"
#include "documents/Services.h"
#include "editor/TextTabs.h"
#include "foundation/IniTexte.h"

#include <QShowEvent>

TpTSDeckblatt::TpTSDeckblatt(OpenDocument& d, QWidget* parent) : DocumentTab("pTSDeckblatt", parent), document(d) {
    TPTSDECKBLATT_CONTROLS(DOCUMENT_TAB_MAKE)
    texttabs::Anordnen(*this, {pBBKopDeck, pBBDeckDel, nullptr, pLMDFontCBoxDecktxt, pLMDFontSizeCBoxDecktxt, pLmdLDeckblatt},
                       pLMDREDecktxt, pPDeckTxt);
    connect(pLMDREDecktxt, &QTextEdit::textChanged, this, [this] { document.DeckblattGeaendert = 1; });
    ppTBBitmapDeckTxt->setText(QString::fromStdString(IniTexte::Text("T_EDT43", "", 99)));
    connect(ppTBBitmapDeckTxt, &QToolButton::clicked, this, [] { texttabs::Bild_einfuegen(3); });
    connect(pBBDeckDel, &QPushButton::clicked, this, [this] { texttabs::Text_leeren(pLMDREDecktxt); });
}

void TpTSDeckblatt::showEvent(QShowEvent* event) {
    DocumentTab::showEvent(event);
    if (event->spontaneous()) return;
    update();
    texttabs::Tab_betreten(pLMDREDecktxt);
}

void TpTSDeckblatt::hideEvent(QHideEvent* event) {
    DocumentTab::hideEvent(event);
    if (!event->spontaneous() && CurrentDocumentWindow()) basisdaten::Basisdaten_speichern();
}
