#include "editor/TpTSSchlusstxt.h"

#include "documents/DocumentWindow.h"
#include "editor/Basisdaten.h"
#include "documents/OpenDocument.h"
#include "documents/Services.h"
#include "editor/TextTabs.h"
#include "foundation/IniTexte.h"

#include <QShowEvent>

TpTSSchlusstxt::TpTSSchlusstxt(OpenDocument& d, QWidget* parent) : DocumentTab("pTSSchlusstxt", parent), document(d) {
    TPTSSCHLUSSTXT_CONTROLS(DOCUMENT_TAB_MAKE)
    texttabs::Anordnen(*this,
                       {pBBKopSchlusstxt, pBBSchlusstxtDel, pCBaufneueSeite, nullptr, pLMDFontCBoxSchlusstxt,
                        pLMDFontSizeCBoxSchlusstxt, pLmdLSchlusstxt},
                       pLMDRESchlusstxt, pPSchlussTxt2);
    connect(pLMDRESchlusstxt, &QTextEdit::textChanged, this, [this] { document.SchlusstextGeaendert = 1; });
    connect(pCBaufneueSeite, &QCheckBox::clicked, this, [this] { document.SchlusstextGeaendert = 1; });
    pTBBitmapSchlussTxt->setText(QString::fromStdString(IniTexte::Text("T_EDT43", "", 99)));
    connect(pTBBitmapSchlussTxt, &QToolButton::clicked, this, [] { texttabs::Bild_einfuegen(2); });
    connect(pBBSchlusstxtDel, &QPushButton::clicked, this, [this] { texttabs::Text_leeren(pLMDRESchlusstxt); });
}

void TpTSSchlusstxt::showEvent(QShowEvent* event) {
    DocumentTab::showEvent(event);
    if (event->spontaneous()) return;
    update();
    texttabs::Tab_betreten(pLMDRESchlusstxt);
}

void TpTSSchlusstxt::hideEvent(QHideEvent* event) {
    DocumentTab::hideEvent(event);
    if (!event->spontaneous() && CurrentDocumentWindow()) basisdaten::Basisdaten_speichern();
}
