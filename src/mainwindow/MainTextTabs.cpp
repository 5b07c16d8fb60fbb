// The buttons around the document texts (preface, closing text, cover sheet, title supplement):
// text-block insertion and storing a text as a text block go to the text-block library through
// the service hooks; spell checking runs here.
#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QToolButton>

#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "mainwindow/MainCommands.h"
#include "foundationui/MainSpelling.h"
#include "mainwindow/TpMainfrm.h"
#include "conditions/TextbausteinEinfuegen.h"
#include "conditions/Textbau.h"
#include "conditions/Textbauueber.h"
#include "conditions/Zahlungstext.h"

#include "documents/Services.h"
#include "platform/widgets/RichEdit.h"

namespace {
// Runs a call when the watched editor gets the focus.
class FocusInFilter : public QObject {
public:
    FocusInFilter(QObject* parent, std::function<void()> onFocus) : QObject(parent), onFocus_(std::move(onFocus)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) onFocus_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onFocus_;
};

bool LiveSpellSetting() { return JoxAppData().ReadBool("Voreinst", "LiveSpellVorNach", false); }

void SpellCheckEditor(TpMainfrm& w, widgets::RichEdit* editor) {
    if (!editor) return;
    RechtschreibungLief = true;
    mainspell::CheckWholeText(editor, &w);
    editor->setFocus();
}
}  // namespace

void TpMainfrm::SetLiveSpelling(bool on) {
    // The editor just entered (also one of another window) is the one the marking watches.
    if (auto* edit = qobject_cast<QTextEdit*>(QApplication::focusWidget())) mainspell::SetLiveEditor(edit);
    mainspell::SetLiveActive(on);
}

void TpMainfrm::pBBTextbauClick(QObject*) { Textbaustein_einfuegen(1); }
void TpMainfrm::pSBSchlusstxtClick(QObject*) { Textbaustein_einfuegen(2); }
void TpMainfrm::pSBNachtxt1Click(QObject*) { Textbaustein_einfuegen(3); }
void TpMainfrm::pSBTitErgClick(QObject*) { Textbaustein_einfuegen(4); }
void TpMainfrm::pBBKopVortxtClick(QObject*) { TextbauUebernehmen(1); }
void TpMainfrm::pBBKopSchlusstxtClick(QObject*) { TextbauUebernehmen(2); }
void TpMainfrm::pBBKopDeckClick(QObject*) { TextbauUebernehmen(3); }
void TpMainfrm::pToolButton111Click(QObject*) { SpellCheckEditor(*this, pTSVortxt->pLMDREVortxt); }
void TpMainfrm::pToolButton112Click(QObject*) { SpellCheckEditor(*this, pTSSchlusstxt->pLMDRESchlusstxt); }
void TpMainfrm::pToolButton113Click(QObject*) { SpellCheckEditor(*this, pTSDeckblatt->pLMDREDecktxt); }

void TpMainfrm::BindTextCommands() {
    using Handler = void (TpMainfrm::*)(QObject*);
    const std::pair<QAbstractButton*, Handler> buttons[] = {
        {pTSBasisdaten->pBBTextbau, &TpMainfrm::pBBTextbauClick},
        {pTSSchlusstxt->pSBSchlusstxt, &TpMainfrm::pSBSchlusstxtClick},
        {pTSDeckblatt->pSBNachtxt1, &TpMainfrm::pSBNachtxt1Click},
        {pTSBasisdaten->pSBTitErg, &TpMainfrm::pSBTitErgClick},
        {pTSVortxt->pBBKopVortxt, &TpMainfrm::pBBKopVortxtClick},
        {pTSSchlusstxt->pBBKopSchlusstxt, &TpMainfrm::pBBKopSchlusstxtClick},
        {pTSDeckblatt->pBBKopDeck, &TpMainfrm::pBBKopDeckClick},
        {pTSPositionen->pToolButton111, &TpMainfrm::pToolButton111Click},
        {pTSPositionen->pToolButton112, &TpMainfrm::pToolButton112Click},
        {pTSPositionen->pToolButton113, &TpMainfrm::pToolButton113Click},
        {pTSKonditionen->pBBArtikelSumme, &TpMainfrm::pBBArtikelSummeClick},
    };
    for (const auto& [button, handler] : buttons) {
        if (!button) continue;
        QAbstractButton* b = button;
        const Handler h = handler;
        connect(b, &QAbstractButton::clicked, this, [this, b, h] { (this->*h)(b); });
    }
    connect(pTSSchlusstxt->pSBZahlbarBis, &QToolButton::clicked, this, [] { ZahlbarBis_einfuegen(); });
    // Entering a text editor makes it the live-spelling editor, switched by the setting.
    for (widgets::RichEdit* e : {pTSVortxt->pLMDREVortxt, pTSSchlusstxt->pLMDRESchlusstxt, pTSDeckblatt->pLMDREDecktxt, pTSBasisdaten->pLMDRETiterg}) {
        if (!e) continue;
        const bool title = e == pTSBasisdaten->pLMDRETiterg;
        e->installEventFilter(new FocusInFilter(e, [e, title] {
            if (title) JoxLogfile::ShowVideoTopic("BASIS03");
            mainspell::SetLiveEditor(e);
            mainspell::SetLiveActive(LiveSpellSetting());
        }));
    }
}
