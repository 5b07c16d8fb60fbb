/*
 * Runs the tab with the four address panels, numbered by slot 1 to 4 and matched to the letters D,
 * A, G and Z in the control names. The constructor creates, arranges and connects the controls;
 * the print, window, take-over and clear controls come from the TpTSBasisdaten tab when this tab
 * is first shown. Buttons and keys lead to a search whose number goes into the panel's first
 * field, from which Adresse_laden loads the address. Changes set document.AdressenGeaendert, and
 * moving the focus out of a panel or hiding the tab stores the data.
 */
#include "editor/TpTSAdressen.h"

#include "documents/AdressStamm.h"
#include "editor/Basisadressen.h"
#include "documents/DocumentWindow.h"
#include "editor/Basisdaten.h"
#include "documents/DokWerte.h"
#include "documents/OpenDocument.h"
#include "documents/Services.h"
#include "editor/TpTSBasisdaten.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxStrings.h"
#include "foundationui/DialogPlacement.h"

#include <QApplication>
#include <algorithm>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
using basisdaten::Panel;
using basisdaten::PanelOf;

// Indexed by the position of an edit in its panel, 0 for the number up to 9 for the town. The
// addition and both address lines (5 to 7) share one topic, as do postal code and town (8 and 9).
const char* const kTopics[10] = {"ADRE11", "ADRE13", "ADRE14", "ADRE15", "ADRE16",
                                 "ADRE17", "ADRE17", "ADRE17", "ADRE18", "ADRE18"};
}  // namespace

TpTSAdressen::TpTSAdressen(OpenDocument& d, QWidget* parent) : DocumentTab("pTSAdressen", parent), document(d) {
    // The controls must exist before Arrange places them and before Bind looks some of them up by
    // object name.
    TPTSADRESSEN_CONTROLS(DOCUMENT_TAB_MAKE)
    Arrange();
    Bind();
}

// The application object outlives the tab, and destroying child widgets can move the focus.
// Without this the handler could still run when panels_ is already gone, because QObject drops its
// connections later than that.
TpTSAdressen::~TpTSAdressen() { QObject::disconnect(focusWatch_); }

void TpTSAdressen::Arrange() {
    // A widget takes one layout at a time, so the one from the base class has to go before the new
    // root layout is set. The controls themselves survive this.
    delete layout();
    auto* root = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    QFont big = pLmdLAdressen->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    pLmdLAdressen->setFont(big);
    head->addWidget(pLmdLAdressen);
    head->addStretch(1);
    head->addWidget(pBBTwixtel);
    pBBZUGFeRD->setText("ZUGFeRD");
    head->addWidget(pBBZUGFeRD);
    root->addLayout(head);

    auto* panels = new QGridLayout;
    QFrame* frames[4] = {pPanelDebitor, pPanelAbsender, pPgehtan, pPzk};
    QComboBox* titles[4] = {pCBDebitor, pCBAbsender, pCBgehtan, pCBzk};
    QLabel* stamm[4] = {pLStammD, pLStammA, pLStammG, pLStammZ};
    struct Row {
        QLabel* label;
        QLineEdit* edit;
        QToolButton* button;
    };
    // The outer index is slot - 1 and the inner one the position of the field, in the order that
    // kTopics and the event filter count by. The town has no label, as it stands behind the postal
    // code.
    const Row rows[4][10] = {
        {{pLDAdrnr, pEDAdrnr, pSBDAdrnr}, {pLDSuchtxt, pEDSuchtxt, pSBDSuchtxt}, {pLDAnrede, pEDAnrede, nullptr},
         {pLDVorname, pEDVorname, nullptr}, {pLDName, pEDName, nullptr}, {pLDZusatz, pEDZusatz, nullptr},
         {pLDAdr1, pEDAdr1, nullptr}, {pLDAdr2, pEDAdr2, nullptr}, {pLDPlz, pEDPlz, nullptr}, {nullptr, pEDOrt, pSBDTwix}},
        {{pLAAdrnr, pEAAdrnr, pSBAAdrnr}, {pLASuchtxt, pEASuchtxt, pSBASuchtxt}, {pLAAnrede, pEAAnrede, nullptr},
         {pLAVorname, pEAVorname, nullptr}, {pLAName, pEAName, nullptr}, {pLAZusatz, pEAZusatz, nullptr},
         {pLAAdr1, pEAAdr1, nullptr}, {pLAAdr2, pEAAdr2, nullptr}, {pLAPlz, pEAPlz, nullptr}, {nullptr, pEAOrt, pSBATwix}},
        {{pLGAdrnr, pEGAdrnr, pSBGAdrnr}, {pLGSuchtxt, pEGSuchtxt, pSBGSuchtxt}, {pLGAnrede, pEGAnrede, nullptr},
         {pLGVorname, pEGVorname, nullptr}, {pLGName, pEGName, nullptr}, {pLGZusatz, pEGZusatz, nullptr},
         {pLGAdr1, pEGAdr1, nullptr}, {pLGAdr2, pEGAdr2, nullptr}, {pLGPlz, pEGPlz, nullptr}, {nullptr, pEGOrt, pSBGTwix}},
        {{pLZAdrnr, pEZAdrnr, pSBZAdrnr}, {pLZSuchtxt, pEZSuchtxt, pSBZSuchtxt}, {pLZAnrede, pEZAnrede, nullptr},
         {pLZVorname, pEZVorname, nullptr}, {pLZName, pEZName, nullptr}, {pLZZusatz, pEZZusatz, nullptr},
         {pLZAdr1, pEZAdr1, nullptr}, {pLZAdr2, pEZAdr2, nullptr}, {pLZPlz, pEZPlz, nullptr}, {nullptr, pEZOrt, pSBZTwix}},
    };
    // The second panel has no language boxes; its empty braces give null pointers, which the loop
    // below skips.
    QCheckBox* languages[4][3] = {{pCBDDe, pCBDFr, pCBDIt}, {}, {pCBGDe, pCBGFr, pCBGIt}, {pCBZDe, pCBZFr, pCBZIt}};
    for (int s = 0; s < 4; ++s) {
        QFrame* f = frames[s];
        f->setFrameShape(QFrame::StyledPanel);
        auto* box = new QVBoxLayout(f);
        auto* top = new QHBoxLayout;
        top->addWidget(titles[s], 1);
        top->addWidget(stamm[s]);
        box->addLayout(top);
        auto* g = new QGridLayout;
        g->setVerticalSpacing(2);
        for (int i = 0; i < 10; ++i) {
            const Row& r = rows[s][i];
            // The postal code and the town share one row.
            const int line = i == 9 ? 8 : i;
            if (r.label) g->addWidget(r.label, line, 0);
            if (i == 8) {
                auto* h = new QHBoxLayout;
                r.edit->setMaximumWidth(70);
                h->addWidget(r.edit);
                h->addWidget(rows[s][9].edit, 1);
                g->addLayout(h, 8, 1);
            } else if (i != 9) {
                g->addWidget(r.edit, line, 1);
            }
            if (r.button) {
                r.button->setText(i == 9 ? "T" : "...");
                g->addWidget(r.button, line, 2);
            }
        }
        box->addLayout(g);
        auto* flags = new QHBoxLayout;
        // AdoptPanelControls and AdoptSenderDefaultButton find this row again by its name, flagsD,
        // flagsA, flagsG or flagsZ, so the names must stay in step.
        flags->setObjectName(QString("flags%1").arg("DAGZ"[s]));
        for (QCheckBox* c : languages[s])
            if (c) {
                flags->addWidget(c);
                c->setAutoExclusive(false);
            }
        pCBDDe->setText("D"), pCBDFr->setText("F"), pCBDIt->setText("I");
        pCBGDe->setText("D"), pCBGFr->setText("F"), pCBGIt->setText("I");
        pCBZDe->setText("D"), pCBZFr->setText("F"), pCBZIt->setText("I");
        flags->addStretch(1);
        box->addLayout(flags);
        // Two panels per row: s = 2 gives row 1, column 0, below the first panel.
        panels->addWidget(f, s / 2, s % 2);
        panels_[s] = f;
    }
    root->addLayout(panels);
    root->addStretch(1);
}

// Moves the controls from the other tab into the panels and connects them. The flag lets it run
// once; a second run would connect every button twice, and one click would then act twice.
void TpTSAdressen::AdoptPanelControls(TpTSBasisdaten& h) {
    if (adopted_) return;
    adopted_ = true;
    // The column order is binding: check box, radio button and two tool buttons. The static casts
    // below rely on it and do not check the type.
    QWidget* own[4][4] = {{h.pCBDausdrucken, h.pRBDzustellen, h.pSBDueber, h.pSBDleeren},
                          {h.pCBAausdrucken, h.pRBAzustellen, h.pSBAueber, h.pSBAleeren},
                          {h.pCBGausdrucken, h.pRBGzustellen, h.pSBGueber, h.pSBGleeren},
                          {h.pCBZausdrucken, h.pRBZzustellen, h.pSBZueber, h.pSBZleeren}};
    for (int s = 0; s < 4; ++s) {
        auto* flags = panels_[s]->findChild<QHBoxLayout*>(QString("flags%1").arg("DAGZ"[s]));
        for (int i = 0; i < 4; ++i) {
            QWidget* w = own[s][i];
            // Changing the parent hides a widget in Qt, which is why show() follows.
            w->setParent(panels_[s]);
            // Positions 0 to 3 put the four controls in front of the language boxes and the
            // stretch.
            if (flags) flags->insertWidget(i, w);
            w->show();
        }
        static_cast<QToolButton*>(own[s][2])->setText(static_cast<QToolButton*>(own[s][2])->text().isEmpty() ? "→" : static_cast<QToolButton*>(own[s][2])->text());
        static_cast<QToolButton*>(own[s][3])->setText(static_cast<QToolButton*>(own[s][3])->text().isEmpty() ? "×" : static_cast<QToolButton*>(own[s][3])->text());
        const int slot = s + 1;
        connect(static_cast<QToolButton*>(own[s][2]), &QToolButton::clicked, this, [slot] {
            Adresse_uebernehmen(slot);
            PanelOf(slot).print->setFocus();
        });
        connect(static_cast<QToolButton*>(own[s][3]), &QToolButton::clicked, this, [this, slot] { ClearButtonClick(slot); });
        connect(static_cast<QRadioButton*>(own[s][1]), &QRadioButton::clicked, this, [this, slot] { WindowButtonClick(slot); });
        connect(static_cast<QCheckBox*>(own[s][0]), &QCheckBox::clicked, this, [this, slot] { PrintBoxClick(slot); });
    }
}

void TpTSAdressen::AdoptSenderDefaultButton(QToolButton* button) {
    auto* flags = panels_[1] ? panels_[1]->findChild<QHBoxLayout*>("flagsA") : nullptr;
    if (!button || !flags) return;
    if (QWidget* p = button->parentWidget(); p && p->layout()) p->layout()->removeWidget(button);
    button->setParent(panels_[1]);
    // Works before and after AdoptPanelControls. Before it the row holds the stretch alone, so the
    // index is 0 and the four controls later go in front of the button; after it the row has five
    // items and the index is 4.
    flags->insertWidget(std::max(0, flags->count() - 1), button);  // before the stretch
    button->show();
    connect(button, &QToolButton::clicked, this, [] {
        JoxLogfile::ShowVideoTopic("ADRE19");
        Absender_als_Standard();
    });
}

void TpTSAdressen::Bind() {
    for (int slot = 1; slot <= 4; ++slot) {
        const char letter = "DAGZ"[slot - 1];
        // The names are built from the slot's letter, such as pSBDAdrnr for slot 1. The results
        // are used unchecked, so renaming a control means changing this pattern too.
        QToolButton* number = findChild<QToolButton*>(QString("pSB%1Adrnr").arg(letter));
        QToolButton* search = findChild<QToolButton*>(QString("pSB%1Suchtxt").arg(letter));
        QToolButton* twix = findChild<QToolButton*>(QString("pSB%1Twix").arg(letter));
        connect(number, &QToolButton::clicked, this, [this, slot] { NumberButtonClick(slot); });
        connect(search, &QToolButton::clicked, this, [this, slot] { SearchButtonClick(slot); });
        connect(twix, &QToolButton::clicked, this, [slot] {
            Adresse_aus_Zwischenablage(slot);
            PanelOf(slot).edits[0]->setFocus();
        });
        QComboBox* title = std::array<QComboBox*, 4>{pCBDebitor, pCBAbsender, pCBgehtan, pCBzk}[static_cast<std::size_t>(slot - 1)];
        // The activated signal comes from a choice by the user and not from setCurrentIndex, so
        // filling the box from code writes no setting.
        connect(title, &QComboBox::activated, this, [this, slot] { TitleComboChange(slot); });
    }
    const std::array<std::array<QCheckBox*, 3>, 3> langs{{{pCBDDe, pCBDFr, pCBDIt}, {pCBGDe, pCBGFr, pCBGIt}, {pCBZDe, pCBZFr, pCBZIt}}};
    // Maps the three groups of language boxes to their slots, leaving out slot 2, which has none.
    // The second group, p = 1, therefore belongs to slot 3.
    const int langSlots[3] = {1, 3, 4};
    for (int p = 0; p < 3; ++p)
        for (int l = 0; l < 3; ++l) {
            QCheckBox* c = langs[static_cast<std::size_t>(p)][static_cast<std::size_t>(l)];
            const int slot = langSlots[p];
            // clicked is not emitted by setChecked, so boxes set from code do not come back into
            // LanguageBoxClick.
            connect(c, &QCheckBox::clicked, this, [this, slot, l] { LanguageBoxClick(slot, l); });
        }
    // Every edit of every panel marks the addresses changed, also while a document is loaded.
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        // The inner line edit of an editable combo box is no address field; TitleComboChange deals
        // with the title boxes.
        if (qobject_cast<QComboBox*>(e->parent())) continue;
        connect(e, &QLineEdit::textChanged, this, [this] { document.AdressenGeaendert = 1; });
        e->installEventFilter(this);
    }
    connect(pBBTwixtel, &QPushButton::clicked, this, [this] { pBBTwixtelClick(); });
    // The e-invoice master data, at its saved place.
    connect(pBBZUGFeRD, &QPushButton::clicked, this,
            [this] { OpenPlacedDialog(window(), "TpFrmZUGFeRDStamm", "pFrmZUGFeRDStamm", false); });
    // Leaving a panel stores the addresses.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (!old || !isVisible()) return;
        for (QWidget* p : panels_)
            if (p->isAncestorOf(old) && !(now && p->isAncestorOf(now))) {
                basisdaten::Basisdaten_speichern();
                return;
            }
    });
}

// Finds the slot from the edit's pointer. Returns 0 for an object that is no address field, and
// then leaves *index unchanged.
int TpTSAdressen::SlotOfEdit(QObject* o, int* index) const {
    for (int slot = 1; slot <= 4; ++slot) {
        const Panel p = PanelOf(slot);
        for (int i = 0; i < 10; ++i)
            if (p.edits[i] == o) {
                if (index) *index = i;
                return slot;
            }
    }
    return 0;
}

bool TpTSAdressen::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type t = event->type();
    // Other events pass straight on, which spares the search through all forty edits for each
    // paint or mouse move.
    if (t != QEvent::KeyPress && t != QEvent::FocusIn && t != QEvent::MouseButtonDblClick)
        return DocumentTab::eventFilter(watched, event);
    int index = -1;
    const int slot = SlotOfEdit(watched, &index);
    if (slot == 0) return DocumentTab::eventFilter(watched, event);
    const Panel p = PanelOf(slot);
    if (t == QEvent::FocusIn) {
        JoxLogfile::ShowVideoTopic(kTopics[index]);
    } else if (t == QEvent::MouseButtonDblClick) {
        if (slot == 1 && index == 8) pEDPlzDblClick();
    } else {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        // Enter in the number field loads the address in every panel, Tab does so in slot 1 alone.
        // Returning true swallows the key; otherwise Tab would move the focus once more after it
        // was set here.
        if (index == 0 && (enter || (slot == 1 && key == Qt::Key_Tab))) {
            Adresse_laden(slot);
            p.edits[1]->setFocus();
            return true;
        }
        // F4 acts like the button beside the field, in the number (0) and search text (1) fields.
        if (key == Qt::Key_F4 && index <= 1) {
            if (index == 0) NumberButtonClick(slot);
            else SearchButtonClick(slot);
            return true;
        }
        // Enter steps to the next field. The limit of 8 keeps index + 1 within the ten edits: from
        // the postal code it goes to the town (9), where Enter gets the default handling.
        if (enter && index >= 1 && index <= 8) {
            p.edits[index + 1]->setFocus();
            return true;
        }
    }
    return DocumentTab::eventFilter(watched, event);
}

void TpTSAdressen::pTSAdressenExit() { basisdaten::Basisdaten_speichern(); }

// Searches by number, starting from what is typed in the panel. Afterwards the focus goes to the
// print box, except in slot 3, where it returns to the number field.
void TpTSAdressen::NumberButtonClick(int slot) {
    const Panel p = PanelOf(slot);
    panels_[slot - 1]->setFocus();
    const std::string typed = adressstamm::MitNullen(JoxStrings::Trim(p.edits[0]->text().toStdString()), JoxAppData().ReadInteger("Rudud", "LAdrNr", 0));
    const std::string chosen = AdresseSuchen(window(), typed, 'n');
    // A cancelled search changes nothing: the panel keeps its address.
    if (chosen.empty()) return (slot == 3 ? static_cast<QWidget*>(p.edits[0]) : static_cast<QWidget*>(p.print))->setFocus();
    p.edits[0]->setText(QString::fromStdString(chosen));
    const bool found = !p.edits[0]->text().isEmpty();
    if (found) Adresse_laden(slot);
    if (slot != 3 || found) document.AdressenGeaendert = 1;
    // Slot 1 is stored at once; the other panels wait until the focus leaves them or the tab is
    // hidden.
    if (slot == 1) basisdaten::Basisdaten_speichern();
    (slot == 3 ? static_cast<QWidget*>(p.edits[0]) : static_cast<QWidget*>(p.print))->setFocus();
}

// Same course as NumberButtonClick, but the search starts with the search text in mode 'a', and
// the focus ends on the print box in every slot.
void TpTSAdressen::SearchButtonClick(int slot) {
    const Panel p = PanelOf(slot);
    panels_[slot - 1]->setFocus();
    const std::string chosen = AdresseSuchen(window(), JoxStrings::Trim(p.edits[1]->text().toStdString()), 'a');
    // A cancelled search changes nothing: the panel keeps its address.
    if (chosen.empty()) return p.print->setFocus();
    p.edits[0]->setText(QString::fromStdString(chosen));
    if (!p.edits[0]->text().isEmpty()) Adresse_laden(slot);
    document.AdressenGeaendert = 1;
    if (slot == 1) basisdaten::Basisdaten_speichern();
    p.print->setFocus();
}

// Empties the panel and also deletes its address from the document, under the panel's key.
// Clearing a field that held text sets AdressenGeaendert through the textChanged connection made
// in Bind.
void TpTSAdressen::ClearButtonClick(int slot) {
    const Panel p = PanelOf(slot);
    for (QLineEdit* e : p.edits) e->clear();
    // Slots 1 and 2 keep their print mark when they are emptied.
    if (slot >= 3) p.print->setChecked(false);
    p.edits[0]->setFocus();
    JoxLogfile::ShowVideoTopic("ADRE22");
    if (slot != 2) basisdaten::SetLanguage(p, basisdaten::InterfaceLanguageIndex());
    dokwerte::AdresseLoeschen(document.aKBezOrdner, document.aAliasDoku, p.pkey);
}

void TpTSAdressen::WindowButtonClick(int slot) {
    JoxLogfile::ShowVideoTopic("ADRE21");
    document.AdressenGeaendert = 1;
    const Panel p = PanelOf(slot);
    // Slots 2 to 4 need a postal code to become the window address; slot 1 is accepted without
    // one. A refusal returns before the loop, so the choice in the other panels stays.
    if (slot != 1 && p.edits[8]->text().isEmpty()) {
        p.window->setChecked(false);
        return;
    }
    // Qt makes radio buttons exclusive among siblings, but each of these has its own panel as
    // parent. The loop therefore keeps the choice to a single panel.
    for (int s = 1; s <= 4; ++s) PanelOf(s).window->setChecked(s == slot);
    p.print->setChecked(true);
}

void TpTSAdressen::PrintBoxClick(int slot) {
    JoxLogfile::ShowVideoTopic("ADRE20");
    document.AdressenGeaendert = 1;
    const Panel p = PanelOf(slot);
    // The window address is always printed: unticking its print box is undone here, in line with
    // WindowButtonClick, which ticks it.
    if (p.window->isChecked()) p.print->setChecked(true);
}

// `language` is the position of the box in its panel, 0 for D, 1 for F and 2 for I, as connected
// in Bind. A click on a box without the focus changes nothing else.
void TpTSAdressen::LanguageBoxClick(int slot, int language) {
    const Panel p = PanelOf(slot);
    if (!p.languages[language]->hasFocus()) return;
    basisdaten::SetLanguage(p, language);
    document.AdressenGeaendert = 1;
}

void TpTSAdressen::TitleComboChange(int slot) {
    const Panel p = PanelOf(slot);
    // The chosen title is kept in the application's settings under the panel's key, not in the
    // document.
    JoxAppData().WriteInteger("Adressen", p.titleKey, true, p.title->currentIndex());
    document.AdressenGeaendert = 1;
}

void TpTSAdressen::pBBTwixtelClick() {
    // Reset first, so that it stays false when the search is switched off or its dialog is not
    // available. It becomes true after the dialog has been opened.
    dokeditor::Adresswahl().TelSucheMainfrm = false;
    JoxLogfile::ShowVideoTopic("ADRE03");
    if (!JoxAppData().ReadBool("TelSearch", "aktiv", false) || !HasDialog("TpAdressenWebFrm")) return;
    OpenPlacedDialog(window(), "TpAdressenWebFrm", "pAdressenWebFrm", false);
    dokeditor::Adresswahl().TelSucheMainfrm = true;
}

// Refills slots 1, 3 and 4 from the address grid of the document. Slot 2 has no key in the list
// and stays as it is, and without a grid nothing happens.
void TpTSAdressen::pEDPlzDblClick() {
    const auto grid = dokwerte::AdressRaster(document.aKBezOrdner, document.aAliasDoku);
    if (!grid) return;
    auto cell = [](const std::vector<std::string>& row, std::size_t col) {
        // A row may be shorter than the highest column used, 55; missing cells count as empty
        // text.
        return col < row.size() ? JoxStrings::Trim(row[col]) : std::string();
    };
    const std::pair<const char*, int> keys[] = {{"A1", 1}, {"A3", 3}, {"A4", 4}};
    // Number, search text, salutation, first name, name, addition, lines 1, 2, postal code, town.
    const std::size_t cols[10] = {14, 15, 55, 16, 17, 18, 19, 20, 21, 22};
    for (const auto& [key, slot] : keys) {
        for (std::size_t r = 1; r < grid->size(); ++r) {
            const auto& row = (*grid)[r];
            // Column 1 holds the key. The search starts at row 1, and the first match wins because
            // of the break. A key that is not found leaves its panel unchanged.
            if (row.size() < 2 || row[1] != key) continue;
            const Panel p = PanelOf(slot);
            // cols[i] belongs to edits[i], so the two orders must agree: i = 2, the salutation,
            // reads column 55, and i = 3, the first name, column 16.
            for (int i = 0; i < 10; ++i) p.edits[i]->setText(QString::fromStdString(cell(row, cols[i])));
            break;
        }
    }
    document.AdressenGeaendert = 1;
}

void TpTSAdressen::showEvent(QShowEvent* event) {
    DocumentTab::showEvent(event);
    // Done on showing because the other tab is looked up through the top-level window, which this
    // tab must have joined by then. If it is not found, the next showing tries again.
    if (QWidget* top = window(); !adopted_ && top)
        if (auto* header = top->findChild<TpTSBasisdaten*>()) AdoptPanelControls(*header);
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored; the focus then stays where it was.
    if (!event->spontaneous()) pEDAdrnr->setFocus();
}

void TpTSAdressen::hideEvent(QHideEvent* event) {
    DocumentTab::hideEvent(event);
    // Switching to another tab stores the addresses, minimising the window does not. Without a
    // current document window nothing is stored.
    if (!event->spontaneous() && CurrentDocumentWindow()) pTSAdressenExit();
}
