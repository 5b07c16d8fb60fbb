/*
 * Arranges the document tabs for a window width: the width selects a band, and the band's values
 * set sizes, positions, fonts and column widths. ApplyScreenLayout works in stages whose order
 * matters: defaults for every width, then the band's values over them, then grid widths summed
 * from the resulting columns, and last the small-scale correction. Until the tabs are built it
 * only notes the width in bandWidthBeforeTabs_. The window-size presets resize the window, store
 * the choice and then start the closing of the program through pTBEndeClick.
 */
#include "mainwindow/ScreenLayout.h"
#include "mainwindow/TpMainfrm.h"

#include "documents/Services.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "positions/PosiAktiv.h"

#include <QTabBar>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextFrameFormat>

#include <algorithm>

// The layout of the document tabs by the window's width after every rescale, the window-size
// presets, the logo on resizing and the font boxes of the positions editor.

namespace {

// Sets minimum and maximum alike, so a layout cannot stretch or squeeze the control afterwards.
void SetWidth(QWidget* w, int width) { w->setFixedWidth(width); }
// Keeps the other coordinate, as SetTop does, so the two can be called in either order.
void SetLeft(QWidget* w, int left) { w->move(left, w->y()); }
void SetTop(QWidget* w, int top) { w->move(w->x(), top); }

void SetFontSize(QWidget* w, int size) {
    // Works on a copy of the present font, so family and style stay and only the size changes.
    QFont f = w->font();
    f.setPointSize(size);
    w->setFont(f);
}

// The margins a control keeps to its neighbours when it is aligned; they place a free control.
void SetAlignMargins(QWidget* w, std::optional<int> left, std::optional<int> top) {
    // A missing value leaves both the stored margin and the coordinate alone: with left 20 and no
    // top, the control moves to x 20 and keeps its y.
    if (left) w->setProperty("AlignMarginLeft", *left);
    if (top) w->setProperty("AlignMarginTop", *top);
    w->move(left.value_or(w->x()), top.value_or(w->y()));
}

// The fixed rows get the height one by one as well as through the default. The smaller of the two
// counts keeps the loop inside a grid that has fewer rows than it has fixed ones.
void SetRowHeights(widgets::StringGrid* g, int height) {
    g->setDefaultRowHeight(height);
    for (int r = 0; r < std::min(g->fixedRows(), g->rowCount()); ++r) g->setRowHeight(r, height);
}

void ApplyGrid(widgets::StringGrid* g, const screen_layout::GridValues& v) {
    SetRowHeights(g, v.rowHeight);
    SetFontSize(g, v.fontSize);
    // Stops at the shorter of the two: with 5 widths for 8 columns, columns 5 to 7 keep the width
    // they had.
    for (int c = 0; c < std::min<int>(static_cast<int>(v.columns.size()), g->colCount()); ++c)
        g->setColWidth(c, v.columns[static_cast<std::size_t>(c)]);
}

// Reads the widths back from the grid instead of the band's table, so columns the band did not set
// are counted too.
std::vector<int> ColumnWidths(const widgets::StringGrid* g) {
    std::vector<int> widths;
    for (int c = 0; c < g->colCount(); ++c) widths.push_back(g->colWidth(c));
    return widths;
}

void SetRightPageMargin(widgets::RichEdit* e, int margin) {
    // The margin belongs to the root frame of the text document, not to the control; another
    // document put into the control brings its own.
    QTextFrame* root = e->document()->rootFrame();
    QTextFrameFormat f = root->frameFormat();
    f.setRightMargin(margin);
    root->setFrameFormat(f);
}

}  // namespace

void TpMainfrm::pResizeKit1ExitResize(QObject*) {
    // The kit scales by width and height; its second factor is the vertical one.
    ApplyScreenLayout(double(height()) / 711.0);
}

// A layoutWidth of 0 stands for the window's present width. The scale plays no part in choosing
// the band; it is used only at the end, for the conditions grid.
void TpMainfrm::ApplyScreenLayout(double scale, int layoutWidth) {
    using namespace screen_layout;
    const int width = layoutWidth ? layoutWidth : this->width();
    // The layout is all the tabs'; their build applies it. A window narrower than every band keeps
    // the band it had, so the last one asked for before the build is noted.
    if (!DocumentTabsBuilt()) {
        if (ValuesOf(BandOf(width))) bandWidthBeforeTabs_ = width;
        return;
    }
    JoxAppData settings;

    // RightMarginOf turns the stored number, 0 if there is none, into the margin to use and says
    // whether that margin has to be written back.
    const RightMargin margin = RightMarginOf(settings.ReadInteger("Vortxt", "RechterRand", 0));
    if (margin.store) settings.WriteInteger("Vortxt", "RechterRand", true, margin.value);
    for (widgets::RichEdit* e : {pTSVortxt->pLMDREVortxt, pTSSchlusstxt->pLMDRESchlusstxt, pTSDeckblatt->pLMDREDecktxt}) SetRightPageMargin(e, margin.value);

    // Values for every width.
    for (QWidget* p : {static_cast<QWidget*>(pTSVortxt->pPVorTxt), static_cast<QWidget*>(pTSSchlusstxt->pPSchlussTxt2),
                       static_cast<QWidget*>(pTSDeckblatt->pPDeckTxt)})
        SetWidth(p, 200);
    for (QWidget* c : std::initializer_list<QWidget*>{pTSBasisdaten->pBBTextbau, pTSVortxt->pBBKopVortxt, pTSBasisdaten->pBBVorDel, pTSPositionen->pCBPosiaufneuerSeite,
                                                     pTSSchlusstxt->pSBSchlusstxt, pTSSchlusstxt->pBBKopSchlusstxt, pTSSchlusstxt->pSBZahlbarBis, pTSSchlusstxt->pBBSchlusstxtDel,
                                                     pTSSchlusstxt->pCBaufneueSeite, pTSDeckblatt->pSBNachtxt1, pTSDeckblatt->pBBKopDeck, pTSDeckblatt->pBBDeckDel})
        SetFontSize(c, 10);
    for (QWidget* c : std::initializer_list<QWidget*>{pTSKonditionen->pBBKostAnalyse, pTSKonditionen->pBBArtikelSumme, pTSKonditionen->pBBZeidel, pTSKonditionen->pCBrunden}) {
        // Of these four buttons a band can change only the width of pBBKostAnalyse; the other
        // values set here are final.
        SetWidth(c, 115);
        SetFontSize(c, 8);
    }
    // The two widths and the top of 50 last only where no band matches, since every band sets all
    // three again below.
    SetWidth(pTSKonditionen->pCBoxNettoPos, 230);
    SetWidth(pTSKonditionen->pCBoxRabAbTot2, 230);
    SetTop(pTSKonditionen->pCBoxRabAbTot2, 50);

    // Null for a width below every band: the defaults above then stand and the rest stays as it
    // was. Inside the block, the tested values are optional ones, and an empty one leaves its
    // control untouched.
    if (const BandValues* v = ValuesOf(BandOf(width))) {
        for (QWidget* p : {static_cast<QWidget*>(pTSVortxt->pPVorTxt), static_cast<QWidget*>(pTSSchlusstxt->pPSchlussTxt2)}) {
            SetAlignMargins(p, v->textMarginLeft, v->textMarginTop);
            if (v->textPanelWidth) SetWidth(p, *v->textPanelWidth);
        }
        SetAlignMargins(pTSDeckblatt->pPDeckTxt, v->deckMarginLeft, v->deckMarginTop);
        for (widgets::RichEdit* e : {pTSVortxt->pLMDREVortxt, pTSSchlusstxt->pLMDRESchlusstxt}) {
            SetWidth(e, v->editWidth);
            SetLeft(e, v->editLeft);
        }
        // The toolbars take the left edge of the text fields beneath them, so both have to move
        // together.
        SetLeft(pTSVortxt->pTBVortxt, v->editLeft);
        SetLeft(pTSSchlusstxt->pTBSchlusstxt, v->editLeft);
        SetWidth(pTSDeckblatt->pLMDREDecktxt, v->deckEditWidth);
        SetLeft(pTSDeckblatt->pLMDREDecktxt, v->deckEditLeft);
        SetLeft(pTSDeckblatt->pTBDeckblatt, v->deckEditLeft);
        if (v->posiNeueSeiteTop) SetTop(pTSPositionen->pCBPosiaufneuerSeite, *v->posiNeueSeiteTop);

        QFont tabFont = pPCDokument->tabBar()->font();
        tabFont.setPointSize(v->tabFontSize);
        pPCDokument->tabBar()->setFont(tabFont);
        pPCDokument->setProperty("TabWidth", v->tabWidth);
        // Only a minimum: with a tabWidth of 90 a tab is at least 90 pixels wide, and a longer
        // caption may still widen it.
        pPCDokument->tabBar()->setStyleSheet(QString("QTabBar::tab { min-width: %1px; }").arg(v->tabWidth));

        Posi_Spaltenbreiten_setzen();

        if (v->kondLeft) SetLeft(pTSKonditionen->pAdvSGKond, *v->kondLeft);
        if (v->kondTop) SetTop(pTSKonditionen->pAdvSGKond, *v->kondTop);
        if (v->splitWidth) SetWidth(pTSBasisdaten->pLMD2PaneSplitCtrl1, *v->splitWidth);
        SetAlignMargins(pTSBasisdaten->pLMD2PaneSplitCtrl1, v->splitMarginLeft, v->splitMarginTop);
        if (v->splitTop) SetTop(pTSBasisdaten->pLMD2PaneSplitCtrl1, *v->splitTop);
        if (v->splitterPane3Top) SetTop(pTSBasisdaten->pLMDSplitterPane3, *v->splitterPane3Top);
        SetWidth(pTSKonditionen->pCBoxNettoPos, v->nettoPosWidth);
        SetWidth(pTSKonditionen->pCBoxRabAbTot2, v->rabAbTotWidth);
        SetTop(pTSKonditionen->pCBoxRabAbTot2, v->rabAbTotTop);
        if (v->kostAnalyseWidth) SetWidth(pTSKonditionen->pBBKostAnalyse, *v->kostAnalyseWidth);
        ApplyGrid(pTSKonditionen->pAdvSGKond, v->kond);

        ApplyGrid(pTSRapport->pAdvSGRapportListeK, v->rapportListe);
        SetWidth(pTSRapport->pPRapKopf1, v->rapKopfWidth);
        pTSRapport->pLMDBPRapBearb->setProperty("ButtonWidth", v->rapButtonWidth);
        // The band's button width is the most a button takes: the row shares what the panel has.
        for (QToolButton* b : pTSRapport->pLMDBPRapBearb->findChildren<QToolButton*>()) {
            // The height is fixed but the width is not: the Expanding policy lets a button grow up
            // to the maximum set here.
            b->setMinimumWidth(0);
            b->setMaximumWidth(v->rapButtonWidth);
            b->setFixedHeight(v->rapButtonHeight);
            b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            SetFontSize(b, v->rapButtonFont);
        }
        if (v->rapTextButtonWidth) {
            SetWidth(pTSRapport->pBBTxtBauRapKopf, *v->rapTextButtonWidth);
            SetWidth(pTSRapport->pLMDBRapTxtDel, *v->rapTextButtonWidth);
        }
        SetAlignMargins(pTSRapport->pTBRegie, v->regieMarginLeft, std::nullopt);
        ApplyGrid(pTSAusmass->pAdvSGAusPos, v->ausPos);
        ApplyGrid(pTSAusmass->pAdvSGAus, v->aus);
        // The columns the tab keeps hidden stay hidden; the band lists their widths too.
        for (int c : {8, 9}) pTSAusmass->pAdvSGAusPos->hideColumn(c);
        for (int c = 10; c < 14; ++c) pTSAusmass->pAdvSGAus->hideColumn(c);
    }

    // Has to follow ApplyGrid, because the width comes from the columns as they now stand. It also
    // runs when no band matched.
    SetWidth(pTSKonditionen->pAdvSGKond, KondGridWidth(ColumnWidths(pTSKonditionen->pAdvSGKond)));
    // The measurement grids reach the side panels: their text and remark columns take what the
    // window gives beyond the band's widths, and give up room where the window is too narrow for
    // them beside the panels, so that the panels never cover a column.
    pTSAusmass->pAdvSGAusPos->setMaximumWidth(QWIDGETSIZE_MAX);
    pTSAusmass->pAdvSGAus->setMaximumWidth(QWIDGETSIZE_MAX);
    // One sum function serves twice: over the least column widths it gives the grid's minimum,
    // over the present widths its size. The maxima are lifted first, so that no earlier limit cuts
    // the new size.
    const auto size = [this](widgets::StringGrid* g, int (*of)(const std::vector<int>&)) {
        g->setMinimumWidth(of(pTSAusmass->LeastColumnWidths(g)));
        g->resize(of(ColumnWidths(g)), g->height());  // the band's width until the tab's layout places it
    };
    size(pTSAusmass->pAdvSGAusPos, AusPosGridWidth);
    size(pTSAusmass->pAdvSGAus, AusGridWidth);
    pTSAusmass->FitColumns();

    // Has a value only for some scales. Where it has one, it replaces the row height and font the
    // band gave this grid, so it must come after the band; the column widths stay.
    if (const auto small = SmallScaleOf(scale)) {
        SetRowHeights(pTSKonditionen->pAdvSGKond, small->rowHeight);
        SetFontSize(pTSKonditionen->pAdvSGKond, small->fontSize);
    }
}

void TpMainfrm::FormResize(QObject*) { pImageOrvelSW->setVisible(true); }

// The height ends as a minimum and the width as a maximum: the window can later be made taller or
// narrower, but not lower or wider. The preset is stored before pTBEndeClick, which returns early
// when an edited value is refused; the program then stays open with the choice already saved.
void TpMainfrm::ChooseWindowSize(int width, int height) {
    resize(this->width(), height);
    setMinimumHeight(height);
    resize(width, this->height());
    setMaximumWidth(width);
    JoxAppData().WriteInteger("Auflösung", "gesetzt", true, screen_layout::PresetValue(width, height));
    FormResize(this);
    ShowNotice(0, IniTexte::Text("T_839", "", 99));
    pTBEndeClick(this);
}

void TpMainfrm::pN1024x768Click(QObject*) { ChooseWindowSize(1024, 768); }
void TpMainfrm::pN1280x720Click(QObject*) { ChooseWindowSize(1280, 720); }
void TpMainfrm::pN1280x1024Click(QObject*) { ChooseWindowSize(1280, 1024); }
void TpMainfrm::pN1680x1050Click(QObject*) { ChooseWindowSize(1680, 1050); }
void TpMainfrm::pN1920x1080Click(QObject*) { ChooseWindowSize(1920, 1080); }
void TpMainfrm::pN2660x1600Click(QObject*) { ChooseWindowSize(2660, 1600); }
void TpMainfrm::pN3840x2160Click(QObject*) { ChooseWindowSize(3840, 2160); }

void TpMainfrm::PosiEditorMouseDown(QObject* sender) {
    auto* editor = qobject_cast<widgets::RichEdit*>(sender);
    if (!editor) return;
    // findText gives -1 for a text that is not listed. A box with a fixed list then gets it as a
    // new last entry, so an unlisted size 13 is added and selected; an editable box only shows it
    // in its input line, and its list does not grow.
    const auto show = [](QComboBox* box, const QString& text) {
        int i = box->findText(text);
        if (i < 0 && !box->isEditable()) {
            box->addItem(text);
            i = box->count() - 1;
        }
        if (i >= 0) box->setCurrentIndex(i);
        else box->setCurrentText(text);
    };
    show(pTSPositionen->pCBFont, editor->selFontName());
    show(pTSPositionen->pCBoxFontSize, QString::number(editor->selFontSize()));
}
