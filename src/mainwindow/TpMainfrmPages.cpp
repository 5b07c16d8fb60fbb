// The document page control's focus events and the set-up of the chosen tab that the page guard
// leaves to the window, and the small commands of the text, header and measurement tabs.
#include "mainwindow/MainCommands.h"
#include "conditions/KondiService.h"
#include "mainwindow/TpMainfrm.h"

#include "conditions/Textbau.h"
#include "documents/DokuInUse.h"
#include "documents/OpenDocument.h"
#include "documents/ScrollHint.h"
#include "documents/Services.h"
#include "editor/DokuOeffnen.h"
#include "editor/TextTabs.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundationui/DialogPlacement.h"
#include "foundationui/MainSpelling.h"
#include "positions/PosiAktiv.h"
#include "positions/PosiSuchfenster.h"
#include "positions/TpPosiGrid.h"

#include <QPointer>
#include <QApplication>
#include <QDialog>
#include <QClipboard>
#include <QEvent>
#include <QGridLayout>
#include <QBoxLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QKeyEvent>
#include <QSysInfo>
#include <QTextFrame>
#include <QToolButton>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <functional>

namespace {

std::string Host() { return QSysInfo::machineHostName().toStdString(); }
std::string Trimmed(const QString& s) { return s.trimmed().toStdString(); }

// Runs a handler and tells the user when it failed; what was typed stays where it is.
template <class F>
void Guarded(TpMainfrm* w, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        w->ShowNotice(3, e.what());
    } catch (...) {
        w->ShowNotice(3, IniTexte::Text("T_940", "", 99));
    }
}

// Announces a training topic while the mouse enters a control.
class MouseEnterTopic : public QObject {
public:
    MouseEnterTopic(QObject* parent, const char* topic) : QObject(parent), topic_(topic) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Enter) JoxLogfile::ShowVideoTopic(topic_);
        return QObject::eventFilter(watched, event);
    }

private:
    const char* topic_;
};

void TopicOnEnter(QWidget* w, const char* topic) {
    if (w) w->installEventFilter(new MouseEnterTopic(w, topic));
}

// Hands a control's key presses to a handler first; a key set to 0 is taken.
class KeyHook : public QObject {
public:
    using Handler = std::function<void(int& key, Qt::KeyboardModifiers mods)>;
    KeyHook(QObject* parent, Handler h) : QObject(parent), h_(std::move(h)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        auto* k = static_cast<QKeyEvent*>(event);
        int key = k->key();
        h_(key, k->modifiers());
        return key == 0;
    }

private:
    Handler h_;
};

// The layout below root that holds the widget directly.
QLayout* LayoutHolding(QLayout* root, QWidget* w) {
    if (!root) return nullptr;
    if (root->indexOf(w) >= 0) return root;
    for (int i = 0; i < root->count(); ++i)
        if (QLayout* inner = root->itemAt(i)->layout())
            if (QLayout* found = LayoutHolding(inner, w)) return found;
    return nullptr;
}

// A row of controls appended below the tab's own controls, whatever layout the tab has: a grid
// gets a row of its own, a box the row at its end; a tab that places its controls itself places
// the row as one of them.
void AppendRow(QWidget* tab, std::initializer_list<QWidget*> controls) {
    auto* row = new QWidget(tab);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    for (QWidget* c : controls) {
        if (!c) continue;
        if (QWidget* p = c->parentWidget(); p && p->layout()) p->layout()->removeWidget(c);
        c->setParent(row);
        h->addWidget(c);
        c->show();
    }
    h->addStretch(1);
    row->resize(row->sizeHint());
    if (auto* grid = qobject_cast<QGridLayout*>(tab->layout()))
        grid->addWidget(row, grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
    else if (QLayout* own = tab->layout())
        own->addWidget(row);
    else
        row->move(0, std::max(0, tab->height() - row->height()));
    row->show();
}

void SetRightMargin(widgets::RichEdit* e, int margin) {
    QTextFrame* root = e->document()->rootFrame();
    QTextFrameFormat f = root->frameFormat();
    f.setRightMargin(std::max(0, margin));
    root->setFrameFormat(f);
}

int RightMargin(const widgets::RichEdit* e) {
    return static_cast<int>(e->document()->rootFrame()->frameFormat().rightMargin());
}

// A tab's help button at its own size: in `within` (a bar of the tab) when given, else at the
// foot of a grid tab, at the top right of a box tab, and in a tab that places its controls
// itself among them; a tab without any layout gets one that holds the button alone, at the top
// right (the tab's own controls keep their places).
void PlaceHelpButton(QWidget* tab, QToolButton* b, QWidget* within = nullptr) {
    b->resize(b->sizeHint());
    if (within && within->layout()) {
        b->setParent(within);
        within->layout()->addWidget(b);
        return;
    }
    if (qobject_cast<QGridLayout*>(tab->layout())) {
        AppendRow(tab, {b});
        return;
    }
    b->setParent(tab);
    if (tab->layout() && !qobject_cast<QBoxLayout*>(tab->layout())) {
        tab->layout()->addWidget(b);
        return;
    }
    auto* box = qobject_cast<QBoxLayout*>(tab->layout());
    if (!box) {
        box = new QVBoxLayout(tab);
        box->addStretch(1);
    }
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(b);
    box->insertLayout(0, row);
}

}  // namespace

void TpMainfrm::PlaceHelpButtons() {
    struct Help {
        QWidget* tab;
        const char* name;
        int topic;
        QWidget* within = nullptr;
    };
    // The work report's header has a help of its own, beside the header text's bar; the tab's
    // help stands at its foot.
    const Help helps[] = {
        {pTSBasisdaten, "pLMDHilfeBasis", 36},      {pTSVortxt, "pLMDHilfeVorTxt", 38},
        {pTSRapport, "LMDSpeedButton5", 38},        {pTSPositionen, "pLMDHilfePositionen", 39},
        {pTSKonditionen, "pLMDHilfeKondi", 42},     {pTSSchlusstxt, "pLMDHilfeSchlussTxt", 45},
        {pTSDeckblatt, "pLMDHilfeDeckblatt", 46},   {pTSAdressen, "pLMDHilfeAdressen", 61},
        {pTSRapport, "pLMDHilfeRapKopf", 67, pTSRapport->pTBRegieLeiste},
    };
    for (const Help& h : helps) {
        if (!h.tab) continue;
        auto* b = new QToolButton;
        b->setObjectName(h.name);
        b->setText("?");
        b->setToolTip(QString::fromStdString(IniTexte::Text("T_1165")));
        PlaceHelpButton(h.tab, b, h.within);
        const int topic = h.topic;
        connect(b, &QToolButton::clicked, this, [this, b, topic] {
            Guarded(this, [&] {
                if (topic == 42) pLMDHilfeKondiClick(b);
                else if (topic == 46) pLMDHilfeDeckblattClick(b);
                else if (topic == 67) pLMDHilfeRapKopfClick(b);
                else OpenHelpTopic(topic);
            });
        });
    }
}

void TpMainfrm::PlaceTabControls() {
    // Preface: the new-page box and the narrower and wider buttons below the text.
    AppendRow(pTSVortxt, {pTSPositionen->pCBPosiaufneuerSeite, pTSPositionen->pBSschmaeler, pTSPositionen->pBSbreiter});
    // Preface: its text-block and empty buttons, which the header tab keeps out of sight.
    AppendRow(pTSVortxt, {pTSBasisdaten->pBBTextbau, pTSBasisdaten->pBBVorDel});
    // Header: the copy button beside the title supplement's text-block button.
    if (auto* row = qobject_cast<QBoxLayout*>(LayoutHolding(pTSBasisdaten->layout(), pTSBasisdaten->pSBTitErg))) {
        pTSPositionen->layout()->removeWidget(pTSPositionen->pSBCopy);
        row->insertWidget(row->indexOf(pTSBasisdaten->pSBTitErg) + 1, pTSPositionen->pSBCopy, 0, Qt::AlignTop);
        pTSPositionen->pSBCopy->show();
    }
    // Without the design's pictures the two buttons say what they do.
    if (pTSBasisdaten->pSBTitErg->text().isEmpty()) pTSBasisdaten->pSBTitErg->setText(QString::fromStdString(IniTexte::Text("T_791", "", 99)));
    pTSPositionen->pSBCopy->setText(QString::fromStdString(IniTexte::Text("T_EDT41", "", 99)));
    // Addresses: the default-sender button in the sender panel.
    pTSAdressen->AdoptSenderDefaultButton(pTSPositionen->pLMDSBStandard);
    // Work report: the spell check of the report text.
    AppendRow(pTSRapport, {pTSPositionen->pToolButton108});
    // Measurement: the filter "all positions" beside the others; the switches, the line moves, insert and help.
    LMDSpeedButton2 = new QPushButton("(F2)");
    LMDSpeedButton2->setObjectName("LMDSpeedButton2");
    pBBHilfeAusmass = new QPushButton("?");
    pBBHilfeAusmass->setObjectName("pBBHilfeAusmass");
    pTSPositionen->pLMDSBAuf->setArrowType(Qt::UpArrow);
    pTSPositionen->pLMDSBab->setArrowType(Qt::DownArrow);
    pTSAusmass->AddFilterButton(pTSPositionen->pLMDSBallePos);
    AppendRow(pTSAusmass, {pTSPositionen->pCBallePos, pTSPositionen->pCBoxFormel,
                           pTSKonditionen->pCBoxAutoNachrechnen, pTSKonditionen->pCBoxkeineAnteilsberechnung,
                           pTSPositionen->pLMDSBAuf, pTSPositionen->pLMDSBab, LMDSpeedButton2, pBBHilfeAusmass});
    pTSPositionen->pToolButton108->setText("ABC");
    // Positions: the picture button beside the Excel export.
    LMDSpeedButton4 = new QToolButton;
    LMDSpeedButton4->setObjectName("LMDSpeedButton4");
    LMDSpeedButton4->setText(QString::fromStdString(IniTexte::Text("T_EDT43", "", 99)));
    if (auto* row = qobject_cast<QBoxLayout*>(LayoutHolding(pTSPositionen->layout(), pTSPositionen->pLMDExcelExport)))
        row->insertWidget(row->indexOf(pTSPositionen->pLMDExcelExport) + 1, LMDSpeedButton4);
    else
        AppendRow(pTSPositionen, {LMDSpeedButton4});
}

void TpMainfrm::BindPageCommands() {
    PlaceTabControls();
    PlaceHelpButtons();
    using Handler = void (TpMainfrm::*)(QObject*);
    const std::pair<QAbstractButton*, Handler> buttons[] = {
        {pTSPositionen->pBSschmaeler, &TpMainfrm::pBSschmaelerClick},
        {pTSPositionen->pBSbreiter, &TpMainfrm::pBSbreiterClick},
        {pTSPositionen->pCBPosiaufneuerSeite, &TpMainfrm::pCBPosiaufneuerSeiteClick},
        {pTSPositionen->pSBCopy, &TpMainfrm::pSBCopyClick},
        {LMDSpeedButton2, &TpMainfrm::LMDSpeedButton2Click},
        {pBBHilfeAusmass, &TpMainfrm::pBBHilfeAusmassClick},
        {pTSPositionen->pBBsuchen, &TpMainfrm::pBBsuchenClick},
        {pTSPositionen->pToolButton108, &TpMainfrm::pToolButton108Click},
        {LMDSpeedButton4, &TpMainfrm::LMDSpeedButton4Click},
    };
    for (const auto& [button, handler] : buttons) {
        QAbstractButton* b = button;
        const Handler h = handler;
        connect(b, &QAbstractButton::clicked, this, [this, b, h] { Guarded(this, [&] { (this->*h)(b); }); });
    }
    // "Auto Nachrechnen" shows the measurement again with the quantities it now takes.
    connect(pTSKonditionen->pCBoxAutoNachrechnen, &QCheckBox::clicked, this,
            [this] { Guarded(this, [this] { pTSAusmass->ShowAusmass(); }); });
    connect(pTSAusmass, &TpTSAusmass::ProgressInvoiceMade, this, [this] { Guarded(this, [this] { AfterProgressInvoice(); }); });

    // The measurement grids: hints, alignment, topics and the keys the tab leaves to the window.
    TpTSAusmass& a = *pTSAusmass;
    dokeditor::InstallScrollHint(a.pAdvSGAusPos);
    dokeditor::InstallScrollHint(a.pAdvSGAus);
    a.pAdvSGAusPos->onGetAlignment = [](int c, int r, Qt::Alignment& al) {
        const Qt::Alignment h = c == 2 ? Qt::AlignHCenter : (c >= 5 && c <= 7) ? Qt::AlignRight : Qt::AlignLeft;
        al = h | Qt::AlignVCenter;
        // A position's text over the lines its row has room for, from the top (the grid wraps by the flag).
        if (c == TpTSAusmass::uText && r > 0) al = Qt::Alignment::fromInt(int(Qt::AlignLeft | Qt::AlignTop) | int(Qt::TextWordWrap));
    };
    TopicOnEnter(a.pAdvSGAusPos, "AUS02");
    TopicOnEnter(a.pGBAusPos, "AUS07");
    TopicOnEnter(a.pAdvSGAus, "AUS03");
    {
        auto own = a.pAdvSGAusPos->onKeyDown;
        a.pAdvSGAusPos->onKeyDown = [this, own](int& key, Qt::KeyboardModifiers mods) {
            pAdvSGAusPosKeyDown(pTSAusmass->pAdvSGAusPos, key, mods);
            if (key && own) own(key, mods);
        };
        a.pAdvSGAusPos->onSearchFooterAction = [this](int row) {
            if (row >= 1) pTSAusmass->pAdvSGAusPos->setCurrentCell(1, row);
        };
        // F12 in the search edit goes to the lines; the edit's other keys reach the grid's handler.
        if (QLineEdit* search = a.pAdvSGAusPos->searchFooter())
            search->installEventFilter(new KeyHook(search, [this](int& key, Qt::KeyboardModifiers mods) {
                if (key == Qt::Key_F12) {
                    key = 0;
                    pTSAusmass->pAdvSGAus->setFocus();
                } else if (key == Qt::Key_F11 || key == Qt::Key_Return || key == Qt::Key_Enter) {
                    pAdvSGAusPosKeyDown(pTSAusmass->pAdvSGAusPos, key, mods);
                    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                        key = 0;
                        pTSAusmass->pAdvSGAus->setFocus();
                    }
                }
            }));
    }
    {
        auto own = a.pAdvSGAus->onKeyDown;
        a.pAdvSGAus->onKeyDown = [this, own](int& key, Qt::KeyboardModifiers mods) {
            TpTSAusmass& t = *pTSAusmass;
            // The "*" of the number pad moves on to the next dimension of a dimension line.
            if (key == Qt::Key_Asterisk && (mods & Qt::KeypadModifier)) {
                const int r = t.pAdvSGAus->row();
                key = 0;
                if (!t.IsFormula(r)) {
                    t.AusmassLinienSpalte = std::min<int>(TpTSAusmass::aBem, t.AusmassLinienSpalte + 1);
                    t.pAdvSGAus->setCurrentCell(t.AusmassLinienSpalte, r);
                }
                return;
            }
            if (own) own(key, mods);
        };
    }

    // The page control's focus: entering remembers or restores its height and logs the header;
    // leaving stores a position text being edited and recomputes the totals.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (!pPCDokument || pPCDokument->isHidden()) return;
        const bool wasIn = old && (old == pPCDokument || pPCDokument->isAncestorOf(old));
        const bool isIn = now && (now == pPCDokument || pPCDokument->isAncestorOf(now));
        if (!wasIn && isIn) Guarded(this, [this] { pPCDokumentEnter(pPCDokument); });
        if (wasIn && !isIn && now && now->window() == this) Guarded(this, [this] { pPCDokumentExit(pPCDokument); });
    });
    pPCDokument->setProperty("WindowPrevious", pPCDokument->currentIndex());
    connect(pPCDokument, &QTabWidget::currentChanged, this, [this](int index) {
        const int previous = pPCDokument->property("WindowPrevious").toInt();
        // The page guard may have refused the change already: the old tab stays, and nothing is set up.
        if (pPCDokument->currentIndex() != index) return;
        pPCDokument->setProperty("WindowPrevious", index);
        if (index == previous) return;
        Guarded(this, [&] { pPCDokumentChange(pPCDokument, pPCDokument->widget(previous), pPCDokument->widget(index)); });
    });
}

// --- page control ---------------------------------------------------------------------------------

void TpMainfrm::pPCDokumentEnter(QObject*) {
    if (pPCDokumentHoehe == 0) pPCDokumentHoehe = pPCDokument->height();
    else if (pPCDokument->height() != pPCDokumentHoehe) pPCDokument->resize(pPCDokument->width(), pPCDokumentHoehe);
    const std::string h = Host();
    JoxLogfile::WriteMicroLog(h, "BA: Seite aufgerufen ....", "");
    JoxLogfile::WriteMicroLog(h, "BA: Dokutyp", Trimmed(pTSBasisdaten->pCBDokTyp->currentText()));
    JoxLogfile::WriteMicroLog(h, "BA: FakDat", Trimmed(pTSBasisdaten->pEFakdat->text()));
    JoxLogfile::WriteMicroLog(h, "BA: ZKondi", Trimmed(pTSBasisdaten->pCBZahlKond->currentText()));
    JoxLogfile::WriteMicroLog(h, "BA: Status", Trimmed(pTSBasisdaten->pCBStatus->currentText()));
    JoxLogfile::WriteMicroLog(h, "BA: Erhalten", Trimmed(pTSBasisdaten->pEerhalten->text()));
    JoxLogfile::WriteMicroLog(h, "BA: Bez.Dat", Trimmed(pTSBasisdaten->pEBezDatum->text()));
}

void TpMainfrm::pPCDokumentExit(QObject*) {
    if (pPCDokument->currentWidget() == pTSPositionen)
        if (TpPosiGrid* g = AktivesPosiGrid(); g && g->g.col() == posi::cText) {
            // The position text being typed is stored before the totals are taken.
            g->g.hideEditor(true);
            g->e.PosiGeaendert = true;
            g->g.setCurrentCell(1, g->g.row());
            g->e.Posi_Zeile_speichern(g->g.row());
        }
    Posi_Totale_DB_rechnen();
    Kondi_neu_berechnen_Hauptfenster();
}

void TpMainfrm::pPCDokumentChange(QObject*, QWidget* from, QWidget* to) {
    TpTSPositionen& p = *pTSPositionen;
    if (to != pTSPositionen && maincommands::Tag(p.pSBArtikel) > 0) {
        // The article search waits hidden until the positions tab is chosen again.
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == "pFrmArtSuchenCloud") t->hide();
        maincommands::SetTag(p.pSBArtikel, 2);
    }
    if (maincommands::Tag(p.pLmdSBPosiDragDrop) == 99) {
        maincommands::CloseWindowNamed("pFrmPosiDragDrop");
        maincommands::SetTag(p.pLmdSBPosiDragDrop, 0);
    }
    if (from == pTSPositionen)
        if (TpPosiGrid* g = AktivesPosiGrid(); g && g->g.col() == posi::cText) g->g.setCurrentCell(1, g->g.row());
    if (to != pTSPositionen) return;
    // The positions take the font of the settings.
    QFont f = p.pAdvSGPosiB->font();
    const std::string name = JoxAppData().ReadString("Posi Font", "Schriftart", "");
    const int size = JoxAppData().ReadInteger("Posi Font", "Grad", 0);
    if (!name.empty()) f.setFamily(QString::fromStdString(name));
    if (size > 0) f.setPointSize(size);
    p.pAdvSGPosiB->setFont(f);
    if (Dokument().RegieModus) {
        // The positions of the selected work report, never those shown before.
        pTSRapport->OpenReportPositions();
        return;
    }
    if (maincommands::Tag(p.pSBArtikel) > 0) {
        // Shown again with its whole list: a filter left from before would hide articles.
        const posi::Suchfenster& such = posi::ArtikelSuchfenster();
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == "pFrmArtSuchenCloud") {
                if (auto* d = qobject_cast<QDialog*>(t); d && such.filterAus) such.filterAus(d);
                t->show();
            }
        maincommands::SetTag(p.pSBArtikel, 1);
    } else if (JoxAppData().ReadBool("ArtikelSuche", "DefaultOpen", false)) {
        p.pSBArtikel->click();
    }
    TpPosiGrid* g = AktivesPosiGrid();
    if (!g) return;
    // After work on the measurement the positions show the position measured last.
    if (pTSAusmass->bAusmassBearbeitet && g->Posi_Text_suchen(pTSAusmass->CurrentKey())) return;
    g->g.viewport()->update();
    const int row = std::clamp(g->e.PosiZeile, 1, std::max(1, g->g.rowCount() - 1));
    g->g.setCurrentCell(1, row);
    g->e.PosiSpalte = 1;
    g->g.setFocus();
}

// --- text tabs and header ----------------------------------------------------------------------------

void TpMainfrm::pBSschmaelerClick(QObject*) {
    JoxAppData s;
    const int m = s.ReadInteger("Vortxt", "RechterRand", 0);
    SetRightMargin(pTSVortxt->pLMDREVortxt, RightMargin(pTSVortxt->pLMDREVortxt) + 1);
    s.WriteInteger("Vortxt", "RechterRand", true, m + 1);
    SetRightMargin(pTSSchlusstxt->pLMDRESchlusstxt, m + 1);
    SetRightMargin(pTSDeckblatt->pLMDREDecktxt, m + 1);
}

void TpMainfrm::pBSbreiterClick(QObject*) {
    JoxAppData s;
    const int m = s.ReadInteger("Vortxt", "RechterRand", 0);
    SetRightMargin(pTSVortxt->pLMDREVortxt, RightMargin(pTSVortxt->pLMDREVortxt) - 1);
    s.WriteInteger("Vortxt", "RechterRand", true, m - 1);
    SetRightMargin(pTSSchlusstxt->pLMDRESchlusstxt, m - 1);
    SetRightMargin(pTSDeckblatt->pLMDREDecktxt, m - 1);
}

void TpMainfrm::pCBPosiaufneuerSeiteClick(QObject*) { Dokument().VortextGeaendert = 1; }

void TpMainfrm::pSBCopyClick(QObject*) {
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(pTSBasisdaten->pLMDRETiterg->toPlainText());
}

// --- measurement tab ------------------------------------------------------------------------------

void TpMainfrm::LMDSpeedButton2Click(QObject*) {
    pTSAusmass->InsertAusmassLine(std::max(1, pTSAusmass->pAdvSGAus->row()));
    maincommands::SetTag(pTSKonditionen->pCBoxAutoNachrechnen, 1);
}

void TpMainfrm::pAdvSGAusPosKeyDown(QObject*, int& key, Qt::KeyboardModifiers) {
    // Enter, F12, Up and Down are the tab's own; F11 goes to the search edit.
    if (key == Qt::Key_F11) {
        key = 0;
        pTSAusmass->pAdvSGAusPos->setSearchFooterVisible(true);
        if (QLineEdit* e = pTSAusmass->pAdvSGAusPos->searchFooter()) e->setFocus();
    }
}

void TpMainfrm::pBBHilfeAusmassClick(QObject*) { OpenHelpTopic(840); }

bool TpMainfrm::Doku_oeffnen(int mode, int regie) { return editor::Doku_oeffnen(mode, regie); }

void TpMainfrm::AfterProgressInvoice() {
    // The measurement tab released the old document's mark already.
    pPCDokument->hide();
    pPProjekt->hide();
    pTBFormular->hide();
    // The user opens the next document, the new progress invoice or another, from the browser.
    DialogOpening how;
    how.height = true;
    how.width = true;
    OpenPlacedDialog(this, "TpFrmProjekt", "pFrmProjekt", how);
}

// --- positions and work report ----------------------------------------------------------------------

void TpMainfrm::pBBsuchenClick(QObject*) {
    JoxLogfile::ShowVideoTopic("POSI40");
    pTSPositionen->pAdvSGPosiB->setSearchFooterVisible(true);
    if (QLineEdit* e = pTSPositionen->pAdvSGPosiB->searchFooter()) e->setFocus();
}

void TpMainfrm::pToolButton108Click(QObject*) {
    mainspell::CheckWholeText(pTSRapport->pLMDRERaptxt, this);
    pTSRapport->pLMDRERaptxt->setFocus();
}

void TpMainfrm::LMDSpeedButton4Click(QObject*) {
    const std::string file = texttabs::Bilddatei_waehlen();
    if (file.empty()) return;
    TpPosiGrid* g = AktivesPosiGrid();
    if (!g) return;
    const int r = std::clamp(g->e.PosiZeile, 1, std::max(1, g->g.rowCount() - 1));
    if (!g->g.setPictureFile(posi::cText, r, std::filesystem::path(file), widgets::PictureFit::Original)) {
        ShowNotice(2, IniTexte::Text("T_EDT01", "", 99) + "\n\n" + file);
        return;
    }
    // The row takes the picture's height and a margin of 8.
    g->g.setRowHeight(r, std::max(g->g.defaultRowHeight(), g->g.contentHeight(posi::cText, r) + 8));
}
