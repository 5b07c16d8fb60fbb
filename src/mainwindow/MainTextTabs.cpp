// The buttons around the document texts (preface, closing text, cover sheet, title supplement):
// text-block insertion and storing a text as a text block go to the text-block library through
// the service hooks; spell checking runs here.
#include <QApplication>
#include <QComboBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QEvent>
#include <QPushButton>
#include <QToolButton>

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "mainwindow/MainCommands.h"
#include "foundationui/MainSpelling.h"
#include "foundationui/RichTextActions.h"
#include "mainwindow/TpMainfrm.h"
#include "conditions/TextbausteinEinfuegen.h"
#include "conditions/Textbau.h"
#include "conditions/Textbauueber.h"
#include "conditions/Zahlungstext.h"

#include "documents/Dokumentfenster.h"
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
    mainspell::CheckWholeText(editor, &w);
    editor->setFocus();
}
// The format bar of a text tab: the editor's standard actions, its spell and font-dialog buttons,
// and the font name and size boxes bound to the selection.
struct TextBar {
    QWidget* tab;
    widgets::RichEdit* editor;
    QToolButton* spell;
    QToolButton* fontDialog;
    QFontComboBox* fontName;
    QComboBox* fontSize;
    QToolButton* bold;    // the tab's own bold and italic buttons, when it has them
    QToolButton* italic;
    QWidget* bar;         // the design's toolbar place holder
};

void BuildTextBar(const TextBar& t) {
    auto* grid = qobject_cast<QGridLayout*>(t.tab->layout());
    if (!grid || !t.editor) return;
    auto* row = new QWidget(t.tab);
    row->setObjectName(t.tab->objectName() + "Formatleiste");
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    // Moves one of the tab's own buttons (or a new one) into the bar.
    auto place = [&](QToolButton* b, const QString& name) {
        if (!b) {
            b = new QToolButton(row);
            b->setObjectName(name);
        } else {
            if (QWidget* p = b->parentWidget(); p && p->layout()) p->layout()->removeWidget(b);
            b->setParent(row);
        }
        b->setFocusPolicy(Qt::NoFocus);  // the selection stays in the text
        h->addWidget(b);
        b->show();
        return b;
    };
    using richtextactions::Art;
    richtextactions::Optionen options;
    // The search window goes with the document.
    options.geoeffnet = [](QWidget* w) { FensterFuerDokument(w); };
    for (Art art : {Art::Fett, Art::Kursiv, Art::Unterstrichen, Art::Ausschneiden, Art::Kopieren, Art::Einfuegen,
                    Art::Rueckgaengig, Art::Wiederholen, Art::Links, Art::Mitte, Art::Rechts, Art::Blocksatz,
                    Art::Punkte, Art::Nummern, Art::EinzugPlus, Art::EinzugMinus, Art::Hochgestellt,
                    Art::Tiefgestellt, Art::Ersetzen, Art::Attribute}) {
        QToolButton* own = art == Art::Fett ? t.bold : art == Art::Kursiv ? t.italic : art == Art::Attribute ? t.fontDialog : nullptr;
        QToolButton* b = place(own, t.tab->objectName() + richtextactions::Kurz(art));
        b->setDefaultAction(richtextactions::Aktion(art, t.editor, row, options));
    }
    if (t.spell) {
        // The spell button keeps the handler bound by the text commands.
        place(t.spell, {});
        t.spell->setText("ABC");
        t.spell->setToolTip(QString::fromStdString(IniTexte::Text("T_EDT46", "", 99)));
    }
    h->addStretch(1);
    grid->addWidget(row, grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
    if (t.bar) t.bar->hide();  // the bar above stands in for it
    richtextactions::SchriftBoxen(t.editor, t.fontName, t.fontSize);
}

}  // namespace

void TpMainfrm::BuildTextToolbars() {
    BuildTextBar({pTSVortxt, pTSVortxt->pLMDREVortxt, pTSPositionen->pToolButton111, pTSPositionen->pToolButton114,
                         pTSVortxt->pLMDFontCBoxVortxt, pTSVortxt->pLMDFontSizeCBoxVortxt, pTSVortxt->pTBVortxtFett,
                         pTSVortxt->pTBVortxtKur, pTSVortxt->pTBVortxt});
    BuildTextBar({pTSSchlusstxt, pTSSchlusstxt->pLMDRESchlusstxt, pTSPositionen->pToolButton112,
                         pTSBasisdaten->pTBColorSch, pTSSchlusstxt->pLMDFontCBoxSchlusstxt,
                         pTSSchlusstxt->pLMDFontSizeCBoxSchlusstxt, nullptr, nullptr, pTSSchlusstxt->pTBSchlusstxt});
    BuildTextBar({pTSDeckblatt, pTSDeckblatt->pLMDREDecktxt, pTSPositionen->pToolButton113,
                         pTSPositionen->pToolButton109, pTSDeckblatt->pLMDFontCBoxDecktxt,
                         pTSDeckblatt->pLMDFontSizeCBoxDecktxt, nullptr, nullptr, pTSDeckblatt->pTBDeckblatt});
}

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
    BuildTextToolbars();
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
