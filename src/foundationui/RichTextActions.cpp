/*
 * Turns a table of kinds into actions that work on one rich-text editor. Aktion takes its names,
 * caption and hint from the row of the kind and connects the trigger to Ausfuehren, which carries
 * out the command on the editor. InLeiste does this for a list of kinds and puts the results on a
 * tool bar. SchriftBoxen ties a font box and a size box to the editor in both directions. The
 * formatting state stays in the editor: toggles and boxes read it back through the editor's
 * signals.
 */
#include "foundationui/RichTextActions.h"

#include "foundation/IniTexte.h"
#include "platform/widgets/RichEdit.h"
#include "platform/widgets/SearchReplace.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFontComboBox>
#include <QFontDialog>
#include <QStyle>
#include <QToolBar>

namespace richtextactions {

namespace {

QString Text(const char* key) { return QString::fromStdString(IniTexte::Text(key, "", 99)); }

// One step of the indent buttons: a quarter inch, kept in the stored RTF as \li.
constexpr int kIndentStep = 360;  // twips

struct Eintrag {
    Art art;
    const char* name;     // the shared action's
    const char* kurz;     // the text bars' button
    const char* caption;  // a key of the language table when it starts with "T_", else the sign itself
    const char* hint;
};

// The first row also serves as the answer for a kind without a row. Neu and Laden have an empty
// caption because Aktion shows their hint text instead.
const Eintrag kEintraege[] = {
    {Art::Neu, "LMDRichEditNew1", "Neu", "", "T_76"},
    {Art::Laden, "LMDRichEditLoad1", "Laden", "", "T_362"},
    {Art::Fett, "LMDRichEditTextBold1", "Fett", "T_EDT47", "T_99711"},
    {Art::Kursiv, "LMDRichEditTextItalic1", "Kursiv", "T_EDT48", "T_99712"},
    {Art::Unterstrichen, "LMDRichEditTextUnderline1", "Unterstrich", "T_EDT49", "T_99713"},
    {Art::Kopieren, "LMDRichEditCopy1", "Kopieren", "T_EDT41", "T_EDT44"},
    {Art::Einfuegen, "LMDRichEditPaste1", "Einfuegen", "T_EDT42", "T_99717"},
    {Art::Ausschneiden, "LMDRichEditCut1", "Ausschneiden", "✂", "T_99716"},
    {Art::Rueckgaengig, "LMDRichEditUndo1", "Rueckgaengig", "↶", "T_99718"},
    {Art::Wiederholen, "LMDRichEditRedo1", "Wiederholen", "↷", "T_99719"},
    {Art::Links, "LMDRichEditParaAlignLeft1", "Links", "≡", "T_99720"},
    {Art::Mitte, "LMDRichEditParaAlignCenter1", "Mitte", "≣", "T_99721"},
    {Art::Rechts, "LMDRichEditParaAlignRight1", "Rechts", "≢", "T_99722"},
    {Art::Blocksatz, "LMDRichEditParaAlign1", "Blocksatz", "☰", "T_99723"},
    {Art::Punkte, "LMDRichEditNumberingBullet1", "Punkte", "•", "T_99724"},
    {Art::Nummern, "LMDRichEditNumberingArabicNumbers1", "Nummer", "1.", "T_RTF12"},
    {Art::EinzugPlus, "LMDRichEditIndent1", "EinzugPlus", "⇥", "T_99725"},
    {Art::EinzugMinus, "LMDRichEditUnindent1", "EinzugMinus", "⇤", "T_99726"},
    {Art::Tiefgestellt, "LMDRichEditTextSubscript1", "Tief", "x₂", "T_RTF14"},
    {Art::Hochgestellt, "LMDRichEditTextSuperscript1", "Hoch", "x²", "T_RTF13"},
    {Art::Ersetzen, "LMDRichEditReplace1", "Ersetzen", "⌕", "T_RTF01"},
    {Art::Suchen, "LMDRichEditFind1", "Suchen", "⌕", "T_RTF11"},
    {Art::Attribute, "LMDRichEditTextAttributes1", "Schrift", "A", "T_EDT45"},
};

// Art::Trenner has no row and would get that of Neu, so InLeiste handles separators before it asks
// for an action.
const Eintrag& EintragVon(Art art) {
    for (const Eintrag& e : kEintraege)
        if (e.art == art) return e;
    return kEintraege[0];
}

// The fallback when the form gives no Optionen::laden. A cancelled dialog returns an empty name;
// then, as with a file that cannot be opened, the text stays as it is.
void Laden(widgets::RichEdit* e) {
    const QString file = QFileDialog::getOpenFileName(e->window(), QString(), QString(), "RTF (*.rtf)");
    if (file.isEmpty()) return;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return;
    e->loadRtf(in.readAll().toStdString());
}

void Attribute(widgets::RichEdit* e) {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, e->currentFont(), e->window());
    if (!ok) return;
    e->setSelFontName(chosen.family());
    // A font defined in pixels reports a point size of -1; the selection then keeps its size.
    if (chosen.pointSizeF() > 0) e->setSelFontSize(chosen.pointSizeF());
    e->setSelBold(chosen.bold());
    e->setSelItalic(chosen.italic());
    e->setSelUnderline(chosen.underline());
}

// What the action does; true when it opens a window of its own, which keeps the focus.
bool Ausfuehren(Art art, widgets::RichEdit* e, const Optionen& o) {
    using widgets::SearchReplace;
    switch (art) {
    case Art::Neu: e->clearText(); break;
    case Art::Laden: o.laden ? o.laden() : Laden(e); return true;
    // The toggles invert the state read from the editor, not the checked state of the action, so
    // they also work for kinds whose action is not checkable.
    case Art::Fett: e->setSelBold(!e->selBold()); break;
    case Art::Kursiv: e->setSelItalic(!e->selItalic()); break;
    case Art::Unterstrichen: e->setSelUnderline(!e->selUnderline()); break;
    case Art::Kopieren: e->copy(); break;
    case Art::Einfuegen: e->paste(); break;
    case Art::Ausschneiden: e->cut(); break;
    case Art::Rueckgaengig: e->undo(); break;
    case Art::Wiederholen: e->redo(); break;
    case Art::Links: e->setParaAlignment(richtext::Align::Left); break;
    case Art::Mitte: e->setParaAlignment(richtext::Align::Center); break;
    case Art::Rechts: e->setParaAlignment(richtext::Align::Right); break;
    case Art::Blocksatz: e->setParaAlignment(richtext::Align::Justify); break;
    case Art::Punkte: e->setBullets(!e->bullets()); break;
    case Art::Nummern: e->setNumbering(!e->numbering()); break;
    // The step is relative: two clicks ask for 2 x 360 = 720 twips, half an inch, and EinzugMinus
    // passes the same step negated.
    case Art::EinzugPlus: e->changeIndent(kIndentStep); break;
    case Art::EinzugMinus: e->changeIndent(-kIndentStep); break;
    case Art::Tiefgestellt: e->setSelSubscript(!e->selSubscript()); break;
    case Art::Hochgestellt: e->setSelSuperscript(!e->selSuperscript()); break;
    case Art::Ersetzen:
    case Art::Suchen: {
        // Both kinds share one window class and differ in the mode only. Text is handed over as
        // the function that looks up the window's captions.
        SearchReplace* w = SearchReplace::Open(e, Text, art == Art::Suchen ? SearchReplace::Mode::FindOnly
                                                                            : SearchReplace::Mode::Replace);
        if (o.geoeffnet) o.geoeffnet(w);
        return true;
    }
    case Art::Attribute: Attribute(e); break;
    case Art::Trenner: break;
    }
    return false;
}

// Bold, italic and underline show the state of the text at the caret.
void Folgen(QAction* a, Art art, widgets::RichEdit* e) {
    // A kind other than Fett and Kursiv is read as underline, so Folgen may be called for the
    // three toggles only.
    auto zeigen = [a, art, e] {
        a->setChecked(art == Art::Fett ? e->selBold() : art == Art::Kursiv ? e->selItalic() : e->selUnderline());
    };
    a->setCheckable(true);
    QObject::connect(e, &QTextEdit::currentCharFormatChanged, a, zeigen);
    // A checkable action flips its own check mark when triggered. Reading the editor again
    // afterwards makes the mark show what the text really has.
    QObject::connect(a, &QAction::triggered, a, zeigen);
    zeigen();
}

}  // namespace

const char* Kurz(Art art) { return EintragVon(art).kurz; }

QAction* Aktion(Art art, widgets::RichEdit* editor, QObject* owner, const Optionen& optionen) {
    const Eintrag& d = EintragVon(art);
    auto* a = new QAction(owner);
    a->setObjectName(d.name);
    const std::string_view caption = d.caption;
    // Only a "T_" at the very start marks a key: "T_EDT47" is looked up in the language table,
    // while "1." is shown as it stands.
    a->setText(caption.rfind("T_", 0) == 0 ? Text(d.caption) : QString::fromUtf8(d.caption));
    a->setToolTip(Text(d.hint));
    QStyle* style = editor->style();
    if (art == Art::Neu) a->setIcon(style->standardIcon(QStyle::SP_FileIcon));
    if (art == Art::Laden) a->setIcon(style->standardIcon(QStyle::SP_DialogOpenButton));
    if (art == Art::Neu || art == Art::Laden) a->setText(Text(d.hint));
    if (art == Art::Fett || art == Art::Kursiv || art == Art::Unterstrichen) {
        QFont f = a->font();
        // Each property is set by comparison, so the caption of Fett is bold only, that of Kursiv
        // italic only.
        f.setBold(art == Art::Fett);
        f.setItalic(art == Art::Kursiv);
        f.setUnderline(art == Art::Unterstrichen);
        a->setFont(f);
    }
    // The options are captured by value because the caller's object may be a temporary, as the
    // default argument is. With the editor as context, the connection ends when the editor is
    // destroyed.
    QObject::connect(a, &QAction::triggered, editor, [art, editor, optionen] {
        // The buttons take no focus; a click that took it gives it back to the text.
        if (!Ausfuehren(art, editor, optionen)) editor->setFocus();
    });
    // Must come after the connection above: slots run in the order they were connected, so the
    // check mark is read once the command has changed the text.
    if (art == Art::Fett || art == Art::Kursiv || art == Art::Unterstrichen) Folgen(a, art, editor);
    return a;
}

std::vector<QAction*> InLeiste(QToolBar* bar, widgets::RichEdit* editor, std::initializer_list<Art> arten,
                               const Optionen& optionen) {
    std::vector<QAction*> out;
    for (Art art : arten) {
        // Separators are not part of the result: Fett, Trenner, Links gives two actions, so
        // positions in the returned list can differ from those in the given one.
        if (art == Art::Trenner) {
            bar->addSeparator();
            continue;
        }
        QAction* a = Aktion(art, editor, bar, optionen);
        bar->addAction(a);
        if (QWidget* b = bar->widgetForAction(a)) {
            // The tool bar creates the button itself; the name is derived so that it can be found,
            // for example "LMDRichEditCopy1Knopf".
            b->setObjectName(QString::fromUtf8(EintragVon(art).name) + "Knopf");
            b->setFocusPolicy(Qt::NoFocus);  // the selection stays in the text
        }
        out.push_back(a);
    }
    return out;
}

// Either box may be null. Both are captured as plain pointers by the editor's connections, so a
// box that is given must live as long as the editor sends signals.
void SchriftBoxen(widgets::RichEdit* editor, QFontComboBox* name, QComboBox* size) {
    if (size && size->count() == 0)
        for (int s : {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72}) size->addItem(QString::number(s));
    if (name)
        QObject::connect(name, &QFontComboBox::activated, editor, [editor, name](int) {
            editor->setSelFontName(name->currentFont().family());
            editor->setFocus();
        });
    if (size)
        QObject::connect(size, &QComboBox::activated, editor, [editor, size](int) {
            // Text that is not a number converts to 0 and leaves the size alone; the focus still
            // goes back to the editor.
            const double points = size->currentText().toDouble();
            if (points > 0) editor->setSelFontSize(points);
            editor->setFocus();
        });
    auto folgen = [editor, name, size] {
        if (name) {
            // The box is only following the caret here; blocking its signals keeps this from
            // looking like a change of font to its listeners.
            const QSignalBlocker quiet(name);
            name->setCurrentFont(QFont(editor->selFontName()));
        }
        // Without a positive size to show, the box keeps its last value.
        if (size && editor->selFontSize() > 0) {
            const QSignalBlocker quiet(size);
            size->setCurrentText(QString::number(editor->selFontSize()));
        }
    };
    QObject::connect(editor, &QTextEdit::currentCharFormatChanged, editor, folgen);
    // The caret can move without a change of the current format, so both signals are followed.
    QObject::connect(editor, &QTextEdit::cursorPositionChanged, editor, folgen);
}

}  // namespace richtextactions
