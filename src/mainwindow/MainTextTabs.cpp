// The buttons around the document texts (preface, closing text, cover sheet, title supplement):
// text-block insertion and storing a text as a text block go to the text-block library through
// the service hooks; spell checking runs here.
#include <QApplication>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QEvent>
#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QToolButton>

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "mainwindow/MainCommands.h"
#include "foundationui/MainSpelling.h"
#include "mainwindow/TpMainfrm.h"
#include "conditions/TextbausteinEinfuegen.h"
#include "conditions/Textbau.h"
#include "conditions/Textbauueber.h"
#include "conditions/Zahlungstext.h"

#include "documents/Dokumentfenster.h"
#include "documents/Services.h"
#include "platform/widgets/RichEdit.h"
#include "platform/widgets/SearchReplace.h"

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
    QToolButton* bar;     // the design's toolbar place holder
};

// The left indent of the paragraphs of the selection, in steps of a quarter inch (never below 0);
// the stored RTF keeps it as \li.
constexpr int kIndentStep = 360;  // twips

QString LanguageText(const char* key) { return QString::fromStdString(IniTexte::Text(key, "", 99)); }

void BuildTextBar(TpMainfrm& w, const TextBar& t) {
    auto* grid = qobject_cast<QGridLayout*>(t.tab->layout());
    if (!grid || !t.editor) return;
    auto* row = new QWidget(t.tab);
    row->setObjectName(t.tab->objectName() + "Formatleiste");
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    widgets::RichEdit* e = t.editor;
    auto add = [&](QToolButton* b, const QString& caption, const char* name, const char* hint, std::function<void()> run) {
        if (!b) {
            b = new QToolButton(row);
            b->setObjectName(t.tab->objectName() + name);
        } else {
            if (QWidget* p = b->parentWidget(); p && p->layout()) p->layout()->removeWidget(b);
            b->setParent(row);
        }
        b->setText(caption);
        b->setToolTip(QString::fromStdString(IniTexte::Text(hint, "", 99)));
        b->setFocusPolicy(Qt::NoFocus);  // the selection stays in the text
        h->addWidget(b);
        b->show();
        QObject::connect(b, &QToolButton::clicked, e, [e, run] {
            run();
            e->setFocus();
        });
        return b;
    };
    QFont f;
    f.setBold(true);
    add(t.bold, QString::fromStdString(IniTexte::Text("T_EDT47", "", 99)), "Fett", "T_99711", [e] { e->setSelBold(!e->selBold()); })->setFont(f);
    f.setBold(false);
    f.setItalic(true);
    add(t.italic, QString::fromStdString(IniTexte::Text("T_EDT48", "", 99)), "Kursiv", "T_99712", [e] { e->setSelItalic(!e->selItalic()); })->setFont(f);
    f.setItalic(false);
    f.setUnderline(true);
    add(nullptr, QString::fromStdString(IniTexte::Text("T_EDT49", "", 99)), "Unterstrich", "T_99713", [e] { e->setSelUnderline(!e->selUnderline()); })->setFont(f);
    add(nullptr, QString::fromUtf8("✂"), "Ausschneiden", "T_99716", [e] { e->cut(); });
    add(nullptr, QString::fromStdString(IniTexte::Text("T_EDT41", "", 99)), "Kopieren", "T_EDT44", [e] { e->copy(); });
    add(nullptr, QString::fromStdString(IniTexte::Text("T_EDT42", "", 99)), "Einfuegen", "T_99717", [e] { e->paste(); });
    add(nullptr, QString::fromUtf8("↶"), "Rueckgaengig", "T_99718", [e] { e->undo(); });
    add(nullptr, QString::fromUtf8("↷"), "Wiederholen", "T_99719", [e] { e->redo(); });
    add(nullptr, QString::fromUtf8("≡"), "Links", "T_99720", [e] { e->setParaAlignment(richtext::Align::Left); });
    add(nullptr, QString::fromUtf8("≣"), "Mitte", "T_99721", [e] { e->setParaAlignment(richtext::Align::Center); });
    add(nullptr, QString::fromUtf8("≢"), "Rechts", "T_99722", [e] { e->setParaAlignment(richtext::Align::Right); });
    add(nullptr, QString::fromUtf8("☰"), "Blocksatz", "T_99723", [e] { e->setParaAlignment(richtext::Align::Justify); });
    add(nullptr, QString::fromUtf8("•"), "Punkte", "T_99724", [e] { e->setBullets(!e->bullets()); });
    add(nullptr, "1.", "Nummer", "T_RTF12", [e] { e->setNumbering(!e->numbering()); });
    add(nullptr, QString::fromUtf8("⇥"), "EinzugPlus", "T_99725", [e] { e->changeIndent(kIndentStep); });
    add(nullptr, QString::fromUtf8("⇤"), "EinzugMinus", "T_99726", [e] { e->changeIndent(-kIndentStep); });
    add(nullptr, QString::fromUtf8("x²"), "Hoch", "T_RTF13", [e] { e->setSelSuperscript(!e->selSuperscript()); });
    add(nullptr, QString::fromUtf8("x₂"), "Tief", "T_RTF14", [e] { e->setSelSubscript(!e->selSubscript()); });
    // The search window keeps the focus; the editor shows what it finds.
    QToolButton* replace = add(nullptr, QString::fromUtf8("⌕"), "Ersetzen", "T_RTF01", [] {});
    QObject::connect(replace, &QToolButton::clicked, e, [e] { FensterFuerDokument(widgets::SearchReplace::Open(e, LanguageText)); },
                     Qt::QueuedConnection);
    add(t.fontDialog, "A", "Schrift", "T_EDT45", [e, &w] {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, e->currentFont(), &w);
        if (!ok) return;
        e->setSelFontName(chosen.family());
        if (chosen.pointSizeF() > 0) e->setSelFontSize(chosen.pointSizeF());
        e->setSelBold(chosen.bold());
        e->setSelItalic(chosen.italic());
        e->setSelUnderline(chosen.underline());
    });
    if (t.spell) {
        // The spell button keeps the handler bound by the text commands.
        if (QWidget* p = t.spell->parentWidget(); p && p->layout()) p->layout()->removeWidget(t.spell);
        t.spell->setParent(row);
        t.spell->setText("ABC");
        t.spell->setToolTip(QString::fromStdString(IniTexte::Text("T_EDT46", "", 99)));
        t.spell->setFocusPolicy(Qt::NoFocus);
        h->addWidget(t.spell);
        t.spell->show();
    }
    h->addStretch(1);
    grid->addWidget(row, grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
    if (t.bar) t.bar->hide();  // the bar above stands in for it

    // The font boxes follow the cursor and change the selection.
    if (t.fontSize && t.fontSize->count() == 0)
        for (int size : {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 28, 36})
            t.fontSize->addItem(QString::number(size));
    if (t.fontName)
        QObject::connect(t.fontName, &QFontComboBox::activated, e, [e, box = t.fontName](int) {
            e->setSelFontName(box->currentFont().family());
            e->setFocus();
        });
    if (t.fontSize)
        QObject::connect(t.fontSize, &QComboBox::activated, e, [e, box = t.fontSize](int) {
            const double size = box->currentText().toDouble();
            if (size > 0) e->setSelFontSize(size);
            e->setFocus();
        });
    QObject::connect(e, &QTextEdit::currentCharFormatChanged, e, [name = t.fontName, size = t.fontSize](const QTextCharFormat& c) {
        if (name) {
            const QSignalBlocker quiet(name);
            const QStringList families = c.fontFamilies().toStringList();
            if (!families.isEmpty()) name->setCurrentFont(QFont(families.front()));
        }
        if (size && c.fontPointSize() > 0) {
            const QSignalBlocker quiet(size);
            size->setCurrentText(QString::number(c.fontPointSize()));
        }
    });
}

}  // namespace

void TpMainfrm::BuildTextToolbars() {
    BuildTextBar(*this, {pTSVortxt, pTSVortxt->pLMDREVortxt, pTSPositionen->pToolButton111, pTSPositionen->pToolButton114,
                         pTSVortxt->pLMDFontCBoxVortxt, pTSVortxt->pLMDFontSizeCBoxVortxt, pTSVortxt->pTBVortxtFett,
                         pTSVortxt->pTBVortxtKur, pTSVortxt->pTBVortxt});
    BuildTextBar(*this, {pTSSchlusstxt, pTSSchlusstxt->pLMDRESchlusstxt, pTSPositionen->pToolButton112,
                         pTSBasisdaten->pTBColorSch, pTSSchlusstxt->pLMDFontCBoxSchlusstxt,
                         pTSSchlusstxt->pLMDFontSizeCBoxSchlusstxt, nullptr, nullptr, pTSSchlusstxt->pTBSchlusstxt});
    BuildTextBar(*this, {pTSDeckblatt, pTSDeckblatt->pLMDREDecktxt, pTSPositionen->pToolButton113,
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
