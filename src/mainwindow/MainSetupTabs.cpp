// Captions, hints and first states of the document tabs from the preface to the measurement tab,
// and the shared values of the positions text font and the price columns.
#include "foundation/MainGlobals.h"
#include "mainwindow/MainMenu.h"
#include "mainwindow/TpMainfrm.h"

#include <QLayout>
#include <algorithm>
#include <functional>

#include "foundation/JoxAppData.h"
#include "foundationui/DocumentTab.h"
#include "foundationui/UprightLabel.h"
#include "platform/widgets/StringGrid.h"

#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QToolBox>
#include <QVBoxLayout>


using mainsetup::Padded;
using mainsetup::TextRow;
using mainsetup::Txt;

namespace {

// A row with "" in the caption or hint column leaves that part of the control to other code.
// pCBPosiaufneuerSeite gets just its hint here; SetupDocumentTabs sets its caption from T_1626
// further down. The keys T_22/H_041, T_791/H_040 and T_907/H_233 come back in the closing and
// cover tables, so a changed language text shows on several tabs at once.
const std::vector<TextRow> kPreface = {
    {"pBBKopVortxt", "T_22", "H_041"},  {"pBBTextbau", "T_791", "H_040"},
    {"pLmdLVortext", "T_495", ""},      {"pBBVorDel", "T_907", "H_233"},
    {"pCBPosiaufneuerSeite", "", "H_234"},
    {"pBSschmaeler", "T_1620", ""},     {"pBSbreiter", "T_1621", ""},
};

const std::vector<TextRow> kReportTexts = {
    {"pBBTxtBauRapKopf", "T_791", "H_040"}, {"pPRapportListeK", "T_1339", ""},
    {"pLRapNr", "T_284", ""},               {"pLRapDat", "T_265", ""},
    {"pLRaptxt", "T_418", ""},              {"pLmdLRapport", "T_391", ""},
};
// Applied after the edit buttons are built. pBBRapBearbeiten has no caption key because its
// caption is put together in code, with " (F3)" behind the text of T_78.
const std::vector<TextRow> kReportTexts2 = {
    {"pBBRapBearbeiten", "", "H_235"}, {"pLRapSort", "T_1451", ""},
    {"pLMDBRapTxtDel", "T_907", "H_233"}, {"pLRapporte", "T_977", ""},
    {"pLTAnzRapporte", "T_424", ""},   {"pLTRapportTot", "T_481", ""},
    {"pBBRapAuf", "", "H_229"},        {"pBBRapAb", "", "H_230"},
    {"pSBRapportKsearch", "", "H_241"},
};

const std::vector<TextRow> kPositionsHead = {
    {"pLmdLPosi", "T_231", ""}, {"pLgewaehlterKat", "T_480", ""}, {"pLRapTotal", "T_481", ""},
};
// Just the first row names a file base for its hint; the others take the default "" of TextRow.
// The hint column may hold a T_ key as well as an H_ key, as with pSBArtikel.
const std::vector<TextRow> kPositionsButtons = {
    {"pAdvSGPosiB", "", "H_046", "Hinweise"},
    {"pLgesperrt", "T_1380", ""},          {"pLMDSBZuschlag", "", "H_131"},
    {"pLMDPreiseAnpassen", "T_1277", "H_018"}, {"pLdmSBZeileEin", "", "T_107"},
    {"pSBArtikel", "", "T_946"},           {"pBBZeileDel", "", "T_142"},
    {"pLmdSBZeileAuf", "", "T_489"},       {"pLmdSBZeileAb", "", "T_492"},
    {"pLmdSBUmbruch", "", "T_490"},        {"pLmdSBGrossKlein", "", "T_1565"},
    {"pLmdSBArtUeber", "", "T_622"},       {"pLmdSBSummeH", "", "H_121"},
    {"pLMDExcelExport", "", "H_125"},      {"pBNachrechnen", "T_1293", "H_122"},
    {"pLmdSBPosiDragDrop", "", "T_1119"},  {"pLmdSBRechner", "", "T_523"},
    {"pLMDSBTitelH", "", "H_020"},
    {"pLMDSBTitelU", "", "H_123"},         {"pBBNummer", "", "T_1625"},
};
const std::vector<TextRow> kPositionsButtons2 = {
    {"pLMDBPrMeWeg", "T_967", "H_052"}, {"pLMDSBMWStex", "", "H_044"},
    {"pBBsuchen", "", "H_124"},         {"pLmdSBPosiIGH", "", "H_048"},
    {"pKopieren1", "T_80", ""},         {"pLschen1", "T_2213", ""},
    {"pMarkierungweg1", "T_3078", ""},  {"pMallemarkieren1", "T_1106", ""},
};

// The three buttons pBBArtikelSumme, pBBKostAnalyse and pBBZeidel carry hints only, since their
// captions must also go into the property "Caption", which SetupDocumentTabs does by hand.
const std::vector<TextRow> kConditions = {
    {"pBBArtikelSumme", "", "H_K02"}, {"pBBKostAnalyse", "", "H_K01"},
    {"pCBoxRabAbTot2", "", "H_242"},  {"pCBoxNettoPos", "", "H_243"},
    {"pLmdLKondi", "T_288", ""},      {"pRGMWSt", "", "H_244"},
    {"pCBrunden", "", "H_245"},       {"pBBZeidel", "", "H_246"},
};

const std::vector<TextRow> kClosing = {
    {"pLmdLSchlusstxt", "T_289", ""},     {"pSBSchlusstxt", "T_791", "H_040"},
    {"pSBZahlbarBis", "T_1422", "H_247"}, {"pBBKopSchlusstxt", "T_22", "H_041"},
    {"pCBaufneueSeite", "T_771", "H_043"}, {"pBBSchlusstxtDel", "T_907", "H_233"},
};

const std::vector<TextRow> kCover = {
    {"pLmdLDeckblatt", "T_290", ""}, {"pBBKopDeck", "T_22", "H_041"},
    {"pSBNachtxt1", "T_791", "H_040"}, {"pBBDeckDel", "T_907", "H_233"},
};

const std::vector<TextRow> kMeasureTitles = {
    {"pLAusPosTitel", "T_231", ""}, {"pLAusTitel", "T_796", ""}, {"pLmdLAusmass", "T_796", ""},
    {"pLAusVerschieben", "T_994", ""},
};
const std::vector<TextRow> kMeasureTexts = {
    {"pLEHTitel", "T_12", ""},  {"pLMengeTitel", "T_121", ""}, {"pLEHh", "T_798", ""},
};
// Holds texts only. The ticks of these check boxes come from the settings, in separate lines of
// SetupDocumentTabs.
const std::vector<TextRow> kMeasureTexts2 = {
    {"pBBZeileDelAusmass", "", "H_111"}, {"pCBoxFormel", "T_2361", ""},
    {"pLBisher", "T_800", ""},        {"pLDelta", "T_801", ""},
    {"pCBoxkeineAnteilsberechnung", "T_1363", "H_071"},
    {"pCBoxAutoNachrechnen", "T_2238", "H_072"},
    {"pCBallePos", "T_1031", "H_074"},
    {"pLMDSBAuf", "", "H_112"}, {"pLMDSBab", "", "H_113"}, {"pLMDSBAusmass2", "", "H_114"},
};

// The buttons of a button panel, made on first use.
QToolButton* PanelButton(QWidget* panel, const QString& name) {
    // The object name is the identity of a button: a second call with the same name finds the
    // existing one and lets the caller set its text anew, instead of adding a twin. A new button
    // belongs to the panel, which deletes it.
    auto* b = panel->findChild<QToolButton*>(name);
    if (!b) {
        b = new QToolButton(panel);
        b->setObjectName(name);
        // A panel that already has a layout keeps it and the button is appended there; the
        // horizontal one is just the fallback.
        if (!panel->layout()) new QHBoxLayout(panel);
        panel->layout()->addWidget(b);
    }
    return b;
}
// The name is the panel's object name plus the index, so a panel "X" with index 2 gives "X2".
// Renaming the panel between two calls would make the lookup miss and add new buttons.
QToolButton* PanelButton(QWidget* panel, int index) { return PanelButton(panel, panel->objectName() + QString::number(index)); }

// A tab's title label upright on the tab's left edge, read from the bottom; the tab's layout keeps
// that strip free, so the title lies inside the tab at every window size.
class UprightTitle : public QObject {
public:
    static void On(QWidget& tab, QLabel& label) {
        if (!label.findChild<UprightTitle*>(QString(), Qt::FindDirectChildrenOnly)) new UprightTitle(tab, label);
    }

    // Watches two objects: the tab's size and show events move the label, the label's paint event
    // is replaced. Tab events return false, so the tab still handles them itself.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == &tab_ && (e->type() == QEvent::Resize || e->type() == QEvent::Show)) Place();
        if (watched == &label_ && e->type() == QEvent::Paint) {
            PaintUpright(label_);
            // Returning true keeps QLabel's own painting from running, which would draw the text a
            // second time, horizontally.
            return true;
        }
        return false;
    }

private:
    // Width of the strip in pixels. The label starts at 4 and is kStrip - 8 = 28 wide, which
    // leaves 4 free on its right as well.
    static constexpr int kStrip = 36;
    // The label is the parent, so this object lives exactly as long as the label needs it and
    // nobody has to delete it.
    UprightTitle(QWidget& tab, QLabel& label) : QObject(&label), tab_(tab), label_(label) {
        if (QLayout* l = tab.layout()) {
            QMargins m = l->contentsMargins();
            // The margin is widened but never narrowed: a left margin of 9 becomes 36, one of 40
            // stays.
            if (m.left() < kStrip) {
                m.setLeft(kStrip);
                l->setContentsMargins(m);
            }
        }
        tab.installEventFilter(this);
        label.installEventFilter(this);
        // Placed once by hand, because the tab may already have its size and then sends no resize
        // event soon.
        Place();
        label.show();
    }
    // The label is not part of the tab's layout, so its place is computed here. With a tab 600
    // high and a top margin of 9 the height is 600 - 9 - 4 = 587, ending 4 above the bottom edge.
    // The lower bound of 1 covers a tab that has hardly any height yet.
    void Place() {
        const int top = tab_.layout() ? tab_.layout()->contentsMargins().top() : 4;
        label_.setGeometry(4, top, kStrip - 8, std::max(1, tab_.height() - top - 4));
        // Keeps the title above sibling widgets that were created or raised later.
        label_.raise();
    }
    QWidget& tab_;
    QLabel& label_;
};

// The events of the positions grid's cell editor, handed to the main window.
class PosiEditorEvents : public QObject {
public:
    // The parent given by SetupDocumentTabs is the editor itself, so the filter goes away together
    // with the editor.
    PosiEditorEvents(TpMainfrm& w, QObject* parent) : QObject(parent), w_(w) {}
    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            // A local copy, since the event's own key cannot be changed through it. The value 0 is
            // the one answer that counts: if the handler puts another key in, the editor still
            // gets the original event.
            int key = k->key();
            w_.PosiEditorKeyDown(watched, key, k->modifiers());
            return key == 0;  // a handler that clears the key swallows it
        }
        // Filters run before the editor handles an event, so the window hears of a focus change
        // first; the event then goes on to the editor as usual.
        case QEvent::FocusIn:
            w_.PosiEditorEnter(watched);
            break;
        case QEvent::FocusOut:
            w_.PosiEditorExit(watched);
            break;
        case QEvent::MouseButtonPress:
            w_.PosiEditorMouseDown(watched);
            break;
        default:
            break;
        }
        return false;
    }

private:
    TpMainfrm& w_;
};

}  // namespace

// Works tab by tab: caption of the tab, then its text table, then states from the settings. Some
// steps build on earlier ones: the font name and size and the price column count are stored in
// Hauptlayout() first and read from there for the grid, its editor and the group boxes. The
// closing and cover editors take their width from the preface editor.
void TpMainfrm::SetupDocumentTabs() {
    JoxAppData settings;
    auto texts = [this](const std::vector<TextRow>& rows) { mainsetup::ApplyTexts(*this, rows); };

    // Preface.
    mainsetup::SetCaption(*this, pTSVortxt, Padded(Txt("T_280"), 1));
    texts(kPreface);

    // Work reports: hidden until a time-and-material document opens.
    ShowPage(pPCDokument, pTSRapport, false);
    pTSPositionen->pPanReg->setVisible(false);
    // Padded with the default three blanks on each side, like the tabs below; the preface tab
    // above uses one.
    mainsetup::SetCaption(*this, pTSRapport, Padded(Txt("T_391")));
    texts(kReportTexts);
    {
        // The position in this array becomes the index in the button's name, so reordering the
        // rows also changes which named button gets which text.
        const std::pair<QString, const char*> buttons[] = {
            {Txt("T_76") + " (F5)", "H_236"}, {Txt("T_9984"), "H_98100"}, {Txt("T_79"), "H_238"},
            {Txt("T_80"), "H_237"},           {Txt("T_9985"), "H_98101"}};
        // Looked at as a plain QObject so that both kinds of member compile. The QToolButton test
        // has to come first: a tool button is a QWidget too, and the second branch would put five
        // buttons inside it.
        QObject* panelObject = pTSRapport->pLMDBPRapBearb;
        if (auto* single = qobject_cast<QToolButton*>(panelObject)) {
            // A single button stands for the panel: it carries the first button's texts.
            single->setText(buttons[0].first);
            single->setToolTip(Txt(buttons[0].second));
        } else if (auto* panel = qobject_cast<QWidget*>(panelObject)) {
            // The bound must match the number of rows in buttons.
            for (int i = 0; i < 5; ++i) {
                QToolButton* b = PanelButton(panel, i);
                b->setText(buttons[i].first);
                b->setToolTip(Txt(buttons[i].second));
            }
        }
    }
    pTSRapport->pBBRapBearbeiten->setText(Txt("T_78") + " (F3)");
    // The search bars of the document's grids: next and previous in the user's words.
    for (widgets::StringGrid* g : {pTSPositionen->pAdvSGPosiB, pTSAusmass->pAdvSGAusPos, pTSRapport->pAdvSGRapportListeK})
        if (g) g->setSearchFooterWords(Txt("T_98113"), Txt("T_98118"), true);
    texts(kReportTexts2);
    // Takes back the hiding done at the start of the report part when [Regie] "aktiv" is set;
    // without the setting the panel stays hidden.
    pTSPositionen->pPanReg->setVisible(settings.ReadBool("Regie", "aktiv", false));
    pKMNeuNummerieren->setText(Txt("T_3023"));
    // The check keeps the item's place: in Qt, adding an action that a menu already has moves it
    // to the end.
    if (pPMKontekRapNumerieren && !pPMKontekRapNumerieren->actions().contains(pKMNeuNummerieren))
        pPMKontekRapNumerieren->addAction(pKMNeuNummerieren);
    // The report list's context menu: the renumbering is reached by the right mouse button.
    if (widgets::StringGrid* list = pTSRapport->pAdvSGRapportListeK; list && pPMKontekRapNumerieren &&
                                                                     list->contextMenuPolicy() != Qt::CustomContextMenu) {
        // The policy doubles as a mark that the signal is connected. Without the test above,
        // another run would connect again and one right click would open the menu twice.
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(list, &QWidget::customContextMenuRequested, this,
                [this, list](const QPoint& p) { pPMKontekRapNumerieren->popup(list->mapToGlobal(p)); });
    }

    // Positions.
    texts(kPositionsHead);
    mainsetup::SetCaption(*this, pTSPositionen, Padded(Txt("T_231")));
    UprightTitle::On(*pTSPositionen, *pTSPositionen->pLmdLPosi);
    Hauptlayout().PosiSchriftart = settings.ReadString("Posi Font", "Schriftart", "");
    // A missing setting gives 0, which both the grid and the editor below read as "keep your own
    // size".
    Hauptlayout().PosiGrad = settings.ReadInteger("Posi Font", "Grad", 0);
    {
        QFont f = pTSPositionen->pAdvSGPosiB->font();
        f.setFamily(QString::fromStdString(Hauptlayout().PosiSchriftart));
        // A size of 0 or less is no font size here: the grid keeps its own.
        if (Hauptlayout().PosiGrad > 0) f.setPointSize(Hauptlayout().PosiGrad);
        // Comes after the size from the settings so that it wins: with "Grad" 11 and SIA451 in the
        // base data the grid still ends at 8.
        if (pTSBasisdaten->pMBasisdaten->toPlainText().contains("SIA451")) f.setPointSize(8);
        pTSPositionen->pAdvSGPosiB->setFont(f);
    }
    texts(kPositionsButtons);
    {
        // The positions library lays out its own button rows; the design's strip is shown only
        // where a layout holds it, as an unplaced one would lie over the grid.
        std::function<bool(const QLayout*)> holds = [&](const QLayout* l) {
            // Ends the recursion: itemAt(i)->layout() is null for an item that is a widget or a
            // spacer. A tab without any layout also ends here, and the strip is hidden.
            if (!l) return false;
            // indexOf sees only the direct items of one layout, which is why the nested layouts
            // are searched one by one below.
            if (l->indexOf(pTSPositionen->pLmdButton) >= 0) return true;
            for (int i = 0; i < l->count(); ++i)
                if (holds(l->itemAt(i)->layout())) return true;
            return false;
        };
        pTSPositionen->pLmdButton->setVisible(holds(pTSPositionen->layout()));
    }
    texts(kPositionsButtons2);

    Hauptlayout().PreisSpaltenPosi = settings.ReadInteger("Artikelmaske", "Preise", 0);
    Hauptlayout().PreisSpaltenArtikel = Hauptlayout().PreisSpaltenPosi;
    // A value of 3 shows pGBSp1 to pGBSp3. Boxes above the number are not touched and keep the
    // visibility they had; a number without a box is skipped.
    for (int i = 1; i <= 10; ++i) {
        auto* g = findChild<QGroupBox*>("pGBSp" + QString::number(i));
        if (g && Hauptlayout().PreisSpaltenPosi >= i) g->setVisible(true);
    }

    FormatGeaendert = false;
    pTSPositionen->pRETemp->setLineWidth(3);

    widgets::RichEdit* editor = pTSPositionen->pAdvSGPosiB->richEditor();
    if (editor) {
        // The Tab key then types a tab into the text instead of moving the focus away.
        editor->setTabChangesFocus(false);
        editor->setAcceptRichText(true);
        editor->setLineWidth(3);
        editor->installEventFilter(new PosiEditorEvents(*this, editor));
        connect(editor, &QTextEdit::selectionChanged, this, [this, editor] { PosiEditorSelChange(editor); });
        // The signal brings just a height, so the rectangle is completed with the editor's current
        // width.
        connect(editor, &widgets::RichEdit::contentHeightChanged, this,
                [this, editor](int h) { PosiEditorResizeRequest(editor, QRect(0, 0, editor->width(), h)); });
        QFont f = editor->font();
        if (Hauptlayout().PosiGrad > 0) f.setPointSize(Hauptlayout().PosiGrad);
        f.setFamily(QString::fromStdString(Hauptlayout().PosiSchriftart));
        editor->setFont(f);
        // Connected after setFont, so that nothing the font change sets off can reach this
        // connection and count as typing.
        connect(editor, &QTextEdit::textChanged, this, [this, editor] { PosiEditorChange(editor); });
        // Stored as a QObject pointer, so that a reader of the property need not know the editor's
        // class.
        pTSPositionen->pCBFont->setProperty("FocusControl", QVariant::fromValue(static_cast<QObject*>(editor)));
    }

    // Conditions.
    mainsetup::SetCaption(*this, pTSKonditionen, Padded(Txt("T_288")));
    texts(kConditions);
    {
        // The old buttons are deleted because the loop below adds a fresh pair each time. Pointers
        // to the old ones are dead afterwards, and neither new button is checked, so a choice has
        // to be set later. T_654 comes first, T_653 second.
        for (QRadioButton* r : pTSKonditionen->pRGMWSt->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) delete r;
        if (!pTSKonditionen->pRGMWSt->layout()) new QVBoxLayout(pTSKonditionen->pRGMWSt);
        for (const char* key : {"T_654", "T_653"}) {
            auto* r = new QRadioButton(Txt(key), pTSKonditionen->pRGMWSt);
            pTSKonditionen->pRGMWSt->layout()->addWidget(r);
        }
    }
    // Kept as a number: 0 clears the tick, any other value sets it.
    pTSKonditionen->pCBrunden->setChecked(settings.ReadFloat("Abzug", "runden") != 0.0f);
    // As "Caption" too: the tab breaks a caption at its blanks where the column beside the grid is narrow.
    for (auto [button, key] : {std::pair{pTSKonditionen->pBBZeidel, "T_609"}, std::pair{pTSKonditionen->pBBKostAnalyse, "T_1469"},
                               std::pair{pTSKonditionen->pBBArtikelSumme, "T_2027"}}) {
        button->setProperty("Caption", Txt(key));
        button->setText(Txt(key));
    }

    // Closing text.
    mainsetup::SetCaption(*this, pTSSchlusstxt, Padded(Txt("T_289")));
    texts(kClosing);
    pTSPositionen->pCBPosiaufneuerSeite->setText(Txt("T_1626"));
    pTSSchlusstxt->pCBaufneueSeite->setChecked(false);
    // Takes over the width of the preface editor and keeps its own height, so the preface editor
    // must have its width by now.
    pTSSchlusstxt->pLMDRESchlusstxt->resize(pTSVortxt->pLMDREVortxt->width(), pTSSchlusstxt->pLMDRESchlusstxt->height());

    // Cover sheet.
    mainsetup::SetCaption(*this, pTSDeckblatt, Padded(Txt("T_290")));
    texts(kCover);
    pTSDeckblatt->pLMDREDecktxt->resize(pTSVortxt->pLMDREVortxt->width(), pTSDeckblatt->pLMDREDecktxt->height());

    // Measurement.
    mainsetup::SetCaption(*this, pTSAusmass, Padded(Txt("T_796")));
    texts(kMeasureTitles);
    pTSPositionen->pCBoxFormel->setChecked(settings.ReadBool("Ausmass", "freieErfassung", false));
    // The overview grid's tab is on the bar only with the switch: a hidden last tab makes the bar
    // scroll its tabs out of place and turn its arrows off when not all tabs fit (Qt 6.4).
    const bool blind = settings.ReadBool("Allgemein", "DebugBlindGrid", false);
    // Acts only when the bar differs from the switch: off and present removes the tab, on and
    // absent appends it, the other two cases change nothing. removeTab does not delete the page,
    // so pTSBlindKond can be added again later.
    if (const int at = pPCDokument->indexOf(pTSBlindKond); !blind && at >= 0) pPCDokument->removeTab(at);
    else if (blind && at < 0) pPCDokument->addTab(pTSBlindKond, "Konditionen");

    pTSAusmass->pGBAusPos->setTitle(Txt("T_820"));
    {
        // The four filter buttons form one group: pressing one releases the others.
        for (QToolButton* b : {pTSPositionen->pLMDSBallePos, pTSAusmass->pLMDSBAusfehlt, pTSAusmass->pLMDSBAus90, pTSAusmass->pLMDSBAus10}) {
            b->setCheckable(true);
            // Qt applies this between buttons that share a parent widget, so the parent decides
            // which of them release each other.
            b->setAutoExclusive(true);
        }
        pTSPositionen->pLMDSBallePos->setChecked(true);
        pTSPositionen->pLMDSBallePos->setText(Txt("T_194"));
        // The member may or may not be a real slider. If it is none, the value 10 is left in its
        // property "Position" instead.
        if (auto* bar = qobject_cast<QAbstractSlider*>(static_cast<QObject*>(pTSAusmass->pLMDSBarAus))) bar->setValue(10);
        else pTSAusmass->pLMDSBarAus->setProperty("Position", 10);
        pTSAusmass->pLMDSBAusfehlt->setText(Txt("T_819"));
        pTSAusmass->pLMDSBAus90->setText(Txt("T_817") + " 90%");
        pTSAusmass->pLMDSBAus10->setText(Txt("T_818") + " 10%");
    }

    texts(kMeasureTexts);
    pTSAusmass->pPAusmass->move(55, pTSAusmass->pPAusmass->y());
    texts(kMeasureTexts2);
    pTSKonditionen->pCBoxkeineAnteilsberechnung->setChecked(settings.ReadFloat("Ausmass", "Stückliste") != 0.0f);
    pTSKonditionen->pCBoxAutoNachrechnen->setChecked(settings.ReadFloat("Ausmass", "Nachrechnen") != 0.0f);
    pTSPositionen->pCBallePos->setChecked(settings.ReadFloat("Ausmass", "allePosi") != 0.0f);

    if (auto* bar = qobject_cast<QToolBox*>(static_cast<QObject*>(pTSAusmass->pLMDBBarAus))) {
        // Fills up to two pages, because the loop below uses widget(0) and widget(1) without a
        // null check. New pages start with an empty title, which that loop sets.
        while (bar->count() < 2) {
            auto* page = new QWidget(bar);
            new QVBoxLayout(page);
            bar->addItem(page, QString());
        }
        const std::pair<const char*, const char*> sections[] = {{"T_996", "T_1114"}, {"T_995", "T_1205"}};
        for (int i = 0; i < 2; ++i) {
            bar->setItemText(i, Txt(sections[i].first));
            QWidget* page = bar->widget(i);
            // Must come before PanelButton, which would otherwise give a page without a layout a
            // horizontal one.
            if (!page->layout()) new QVBoxLayout(page);
            // A set-up run again (the language changed) keeps the one item.
            PanelButton(page, QString("pLMDBBarAusItem%1").arg(i))->setText(Txt(sections[i].second));
        }
    }

    // Stands last, when the texts, ticks and sections of the measurement tab are set.
    ShowAusmassTab();
}
