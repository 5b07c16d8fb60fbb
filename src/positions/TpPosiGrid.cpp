#include "positions/TpPosiGrid.h"
#include "documents/TpFrmProjekt.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QFontDatabase>
#include <QToolButton>
#include <QFileDialog>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextBlock>
#include <QTextLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QGuiApplication>
#include <QSignalBlocker>
#include <QColorDialog>
#include <QFontMetrics>
#include <QToolTip>
#include <QIcon>
#include <QStyle>
#include <QPushButton>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QFormLayout>

#include <algorithm>
#include <filesystem>
#include <unordered_map>
#include <optional>
#include <cmath>
#include <utility>
#include <exception>

#include "datastore/TpSQLitefrm.h"
#include "documents/DocumentEditor.h"
#include "documents/DocumentWindow.h"
#include "documents/OpenDocument.h"
#include "documents/Services.h"
#include "positions/TpTSPositionen.h"
#include "foundation/ColourText.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxPCloud.h"
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"
#include "foundationui/DialogPlacement.h"
#include "foundationui/MainSpelling.h"
#include "platform/ini/Cp1252.h"
#include "platform/os/Paths.h"
#include "platform/widgets/FlowLayout.h"
#include "platform/widgets/RichEdit.h"
#include "platform/widgets/RtfQt.h"
#include "platform/richtext/RtfReader.h"
#include "positions/PosiRegie.h"
#include "positions/PosiSuchfenster.h"
#include "positions/TpFrmPicGroesse.h"
#include "positions/TpPosiPicker.h"
#include "positions/Zahlformat.h"

using namespace posi;

namespace {

// A picture file shown `breite` pixels wide, aspect kept, at most 800 pixels high (as a row of the
// grid takes it); null when the file cannot be read as a picture.
QImage bildInBreite(const std::string& datei, int breite) {
    QImage bild(QString::fromStdString(os::toHostPath(datei).string()));
    if (bild.isNull() || bild.width() < 1 || bild.height() < 1) return {};
    QSize s = bild.size();
    s.scale(QSize(std::max(1, breite), 800), Qt::KeepAspectRatio);
    return bild.scaled(s.expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

int bildHoehe(const std::string& datei, int breite) {
    const QImage b = bildInBreite(datei, breite);
    return b.isNull() ? -1 : b.height();
}

// A text of one paragraph in one format with nothing but printable characters: what it shows.
std::optional<QString> einFormat(const richtext::Document& d) {
    if (d.paragraphs.size() != 1) return std::nullopt;
    const richtext::Paragraph& p = d.paragraphs.front();
    if (p.runs.empty() || p.bullet || p.numbered || !p.tabs.empty() || p.leftIndent || p.rightIndent || p.firstIndent)
        return std::nullopt;
    std::string text;
    for (const richtext::Run& r : p.runs) {
        if (r.picture || !(r.format == p.runs.front().format)) return std::nullopt;
        text += r.text;
    }
    const QString q = QString::fromStdString(text);
    for (const char32_t u : q.toUcs4()) {
        const QChar::Category k = QChar::category(u);
        if (!QChar::isPrint(u) || u == QChar::ObjectReplacementCharacter || k == QChar::Separator_Line ||
            k == QChar::Separator_Paragraph)
            return std::nullopt;
    }
    if (q.isEmpty()) return std::nullopt;
    return q;
}

// A text in one format at one width, as laid out once. Another text of that format, in glyphs of
// that font alone (another font may be higher), breaks into lines as a layout of its own breaks
// it, each as high as these were: it is as high as its line count tells.
struct Zeilenart {
    richtext::CharFormat format;
    int width = 0;
    QFont schrift;        // the font the lines were laid out in
    QFont eigen;          // the same, its glyphs alone
    QTextOption option;   // the document's wrapping
    qreal platz = 0;      // the width a line has
    qreal zeile = 0;      // the height of a line
    qreal rand = 0;       // the document's height above and below its lines
    bool breiteStimmt = false;   // the metrics find the width the layout found
    int hoehe(int zeilen) const { return static_cast<int>(rand + zeilen * zeile); }
};

// Room to spare where the metrics alone say a text takes one line: they and the layout may round
// a little apart.
constexpr qreal kSpielraum = 4;

bool eigeneGlyphen(const QFontMetricsF& fm, const QString& text) {
    for (const char32_t u : text.toUcs4())
        if (!fm.inFontUcs4(u)) return false;
    return true;
}

// The lines a text takes in the font and wrapping of the kind; 0 when they are not all alike.
// `breite`: the width of the first line's text.
int zeilen(const Zeilenart& a, const QString& text, qreal* breite = nullptr) {
    QTextLayout l(text, a.schrift);
    l.setTextOption(a.option);
    l.beginLayout();
    int n = 0;
    bool gleich = true;
    for (QTextLine line = l.createLine(); line.isValid(); line = l.createLine(), ++n) {
        line.setLineWidth(a.platz);
        gleich = gleich && line.height() == a.zeile;
        if (n == 0 && breite) *breite = line.naturalTextWidth();
    }
    l.endLayout();
    return gleich ? n : 0;
}

// The height a position's text takes at a width. Every load measures all rows again, and laying
// out thousands of texts is most of a load, so the heights of texts already measured are kept:
// by the width and the text, and valid for the font and resolution they were measured with.
// A first load lays out one text of each format as a document; the others only as lines.
int textHoehe(const std::string& rtf, int width) {
    width = std::max(width, 20);
    const auto messen = [&](const richtext::Document& model, QTextDocument& d) {
        widgets::modelToDocument(model, d);
        d.setTextWidth(width);
        return static_cast<int>(d.size().height());
    };
    // A text with a picture is long and seldom repeated.
    constexpr std::size_t kLang = 4096, kHoechstens = 16u << 20;
    if (rtf.size() > kLang) {
        QTextDocument d;
        return messen(richtext::readRtf(rtf), d);
    }
    struct Gemessen {
        std::unordered_map<int, std::unordered_map<std::string, int>> hoehen;  // by width, then text
        std::vector<Zeilenart> arten;
        std::size_t bytes = 0;
        QFont schrift;
        qreal dpi = 0;
    };
    static Gemessen& m = *new Gemessen;  // never destroyed: no font outlives the application
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInchY() : 0;
    if (QFont() != m.schrift || dpi != m.dpi || m.bytes > kHoechstens) {
        m.hoehen.clear();
        m.arten.clear();
        m.bytes = 0;
        m.schrift = QFont();
        m.dpi = dpi;
    }
    std::unordered_map<std::string, int>& bekannt = m.hoehen[width];
    if (const auto it = bekannt.find(rtf); it != bekannt.end()) return it->second;
    const richtext::Document model = richtext::readRtf(rtf);
    const std::optional<QString> text = einFormat(model);
    const Zeilenart* art = nullptr;
    if (text) {
        const richtext::CharFormat& f = model.paragraphs.front().runs.front().format;
        for (const Zeilenart& a : m.arten)
            if (a.width == width && a.format == f) art = &a;
    }
    int h = -1;
    if (art && art->zeile > 0) {
        const QFontMetricsF fm(art->eigen);
        if (eigeneGlyphen(fm, *text)) {
            if (art->breiteStimmt && fm.horizontalAdvance(*text) <= art->platz - kSpielraum) h = art->hoehe(1);
            else if (const int n = zeilen(*art, *text); n > 0) h = art->hoehe(n);
        }
    }
    if (h < 0) {
        QTextDocument d;
        h = messen(model, d);
        const QTextBlock b = d.begin();
        QTextLayout* l = b.isValid() ? b.layout() : nullptr;
        if (text && !art && m.arten.size() < 64 && l && !b.next().isValid() && l->lineCount() > 0) {
            // The lines' font as the layout took it. The kind stands only if a layout of its own
            // finds the same lines and the height follows from their count; else its texts are
            // always laid out as documents.
            QTextCursor c(b);
            c.movePosition(QTextCursor::NextCharacter);
            Zeilenart a{model.paragraphs.front().runs.front().format, width};
            a.schrift = c.charFormat().font().resolve(d.defaultFont());
            a.eigen = a.schrift;
            a.eigen.setStyleStrategy(QFont::StyleStrategy(a.eigen.styleStrategy() | QFont::NoFontMerging));
            a.option = d.defaultTextOption();
            const QTextLine erste = l->lineAt(0);
            a.platz = erste.width();
            a.zeile = erste.height();
            a.rand = d.size().height() - l->lineCount() * a.zeile;
            const QFontMetricsF fm(a.eigen);
            a.breiteStimmt = l->lineCount() == 1 && std::abs(fm.horizontalAdvance(*text) - erste.naturalTextWidth()) < 0.5;
            if (eigeneGlyphen(fm, *text)) {  // else the next text of the format teaches it
                qreal breite = -1;
                if (zeilen(a, *text, &breite) != l->lineCount() || breite != erste.naturalTextWidth() ||
                    a.hoehe(l->lineCount()) != h)
                    a.zeile = 0;
                m.arten.push_back(std::move(a));
            }
        }
    }
    m.bytes += rtf.size();
    bekannt.emplace(rtf, h);
    return h;
}

QColor winFarbe(std::int64_t v) {
    if (v < 0) return {};
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

bool gleich(const Zelle& a, const Zelle& b) {
    return a.text == b.text && a.schrift == b.schrift && a.fett == b.fett && a.farbe == b.farbe &&
           a.kommentar == b.kommentar;
}

bool gleich(const Zeile& a, const Zeile& b) {
    if (a.farbe != b.farbe || a.hoehe != b.hoehe || a.knopf != b.knopf || a.mark.da != b.mark.da ||
        a.mark.an != b.mark.an || a.netto.da != b.netto.da || a.netto.an != b.netto.an)
        return false;
    for (std::size_t c = 0; c < a.z.size(); ++c)
        if (!gleich(a.z[c], b.z[c])) return false;
    return true;
}

// A colour setting may name its colour ("clInfoBk") as well as give its number.
std::int64_t farbeAus(const char* key, std::int64_t def) {
    const std::string s = JoxAppData().ReadString("Positionen", key, "");
    return s.empty() ? def : static_cast<std::int64_t>(colourtext::ParseOr(s, static_cast<unsigned>(def)));
}

std::int64_t markFarbe() { return farbeAus("MarkZeileFarbe", 14811135); }  // info background

bool istZwischentotal(const std::string& fall) { return fall == "888" || fall == "777"; }

// Chooses a font of the settings in the font box. A name the system knows only by a substitute
// ("Arial" drawn as Liberation Sans) is offered under its own name, so the texts keep the name
// the settings and the documents use; without it the box would stay on its first family.
void schriftWaehlen(QComboBox* box, const QString& name) {
    if (name.isEmpty()) return;
    int i = box->findText(name, Qt::MatchFixedString);
    if (i < 0) {
        box->insertItem(0, name);
        i = 0;
    }
    box->setCurrentIndex(i);
}

void fehlerZeigen(const std::exception& ex) {
    JoxLogfile::WriteLog("PosiGrid", "Fehler", ex.what());
    QWidget* w = DocumentWindowWidget();
    const QRect r = w ? w->geometry() : QRect();
    JoxMessage::Show(1, 2, IniTexte::Text("T_3080") + "\n" + ex.what(), r.x(), r.y(), r.width(), r.height());
}

// Runs a handler that stores nothing; an error is told to the user and the rows stay as they are.
template <class F>
void sicher(F&& f) {
    try {
        f();
    } catch (const std::exception& ex) {
        fehlerZeigen(ex);
    }
}

}  // namespace

namespace {
// The work report the work-report tab shows; 0 without the document editor.
std::int64_t aktuelleRapportNummer() {
    DocumentEditor* editor = CurrentDocumentEditor();
    return editor ? editor->CurrentReportNumber() : 0;
}
}  // namespace

// The grid outlives this: its tab's base class closes it afterwards, and an open editor then hands
// its value on and the focus leaves. None of the handlers set here may reach this any more.
TpPosiGrid::~TpPosiGrid() {
    // The windows of the open document go with it; the search window's end no longer reaches the tab.
    if (OffeneDokumentfenster() == &oeffnung.fenster) SetOffeneDokumentfenster(nullptr);
    if (suche_) QObject::disconnect(suche_, nullptr, this, nullptr);
    oeffnung.fenster.schliessen();
    // The rows not yet needed are written while what they show is still here.
    g.fillDeferredRows();
    g.setRowFiller(nullptr);
    const auto los = [](auto&... h) { ((h = nullptr), ...); };
    los(g.onKeyDown, g.onKeyUp, g.onRichEditorKeyDown, g.onEditorEnter, g.onCanEditCell, g.onGetEditorType,
        g.onSetEditText, g.onEditChange, g.onCellValidate, g.onCellChanging, g.onRowChanging, g.onColChanging,
        g.onCheckBoxClick, g.onCheckBoxChange, g.onClickCell, g.onMouseDown, g.onDblClickCell, g.onRowMoved,
        g.onDragOver, g.onDropFile, g.onMouseUp, g.onGridHint, g.onSearchFooterAction, g.onExit, g.onEndEdit, g.onEditorExit,
        g.onClipboardPaste, g.onGetCellColor, g.onGetAlignment, g.onColumnSize);
}

TpPosiGrid* AktivesPosiGrid() {
    DocumentWindow* w = CurrentDocumentWindow();
    TpTSPositionen* t = w ? w->Tab<TpTSPositionen>() : nullptr;
    return t ? t->findChild<TpPosiGrid*>() : nullptr;
}

TpPosiGrid::TpPosiGrid(TpTSPositionen& t) : QObject(&t), tab(t), g(*t.pAdvSGPosiB) {
    setObjectName("TpPosiGrid");
    // The tab's openings own the windows opened for the document.
    SetOffeneDokumentfenster(&oeffnung.fenster);
    g.setRowFiller([this](int r) { zeileNachholen(r); });
    pTimerPreise1_6.setSingleShot(true);
    pTimerPreise1_6.setInterval(500);
    connect(&pTimerPreise1_6, &QTimer::timeout, this, [this] { sicher([this] { pTimerPreise1_6Timer(); }); });
    e.frage = [this](const std::string& text) { return fragen(text); };
    // The browser is looked up at a load's first row, not for each of its thousands. Its bar shows
    // whole percents: it is told the first row of each, and the last; each value it takes costs it
    // the measuring of its groove, as much as filling the row.
    e.ladefortschritt = [browser = QPointer<TpFrmProjekt>(), prozent = -1](int count, int row) mutable {
        if (row <= 1) {
            browser = Projektfenster();
            prozent = -1;
        }
        const int p = count > 0 ? static_cast<int>(static_cast<std::int64_t>(row) * 100 / count) : 0;
        if (p == prozent && row < count) return;
        prozent = p;
        if (browser) browser->Meldung(TpFrmProjekt::kFortschrittBalken, count, row);
    };
    e.mwstSatz = [](const std::string& typ) { return MwstSatz_lesen(typ); };
    e.textHoehe = textHoehe;
    e.bildHoehe = bildHoehe;
    e.spaltenEinrichten = [this] { Spalten_einrichten(); };
    anordnen();
    verbinden();
    Posi_Grid_einrichten();
    tab.installEventFilter(this);
}

// --- layout ------------------------------------------------------------------------------------------

void TpPosiGrid::anordnen() {
    auto* gl = qobject_cast<QGridLayout*>(tab.layout());
    if (!gl) return;
    // Every control stays a child of the tab; the grid takes the middle, the buttons a strip above
    // and the quick-price panels a row below.
    for (const auto& [name, obj] : tab.Controls())
        if (auto* w = qobject_cast<QWidget*>(obj)) {
            gl->removeWidget(w);
            w->hide();
        }
    auto* strip = new QWidget(&tab);
    strip->setObjectName("pPosiLeiste");
    // More buttons than a narrow window has room for: the format bar goes on in a second line.
    auto* sl = new widgets::FlowLayout(strip);
    sl->setContentsMargins(0, 0, 0, 0);
    rapportPanel(*sl);
    struct Knopf {
        QAbstractButton* b;
        const char* text;
        const char* hint;
    };
    const Knopf knoepfe[] = {
        {tab.pLdmSBZeileEin, "(F2)", "T_107"},  {tab.pBBZeileDel, "(F3)", "T_142"},
        {tab.pLmdSBZeileAuf, "\u25B2", "T_489"}, {tab.pLmdSBZeileAb, "\u25BC", "T_492"},
        {tab.pLmdSBUmbruch, "\u21B5", "T_490"},  {tab.pLMDSBTitelH, "T*", "T_34"},
        {tab.pLMDSBTitelU, "T**", "H_123"},     {tab.pLmdSBSummeH, "Z*", "H_121"},
        {tab.pLMDExcelExport, "Excel", "H_125"}, {tab.pLmdSBGrossKlein, "\u2195", "T_1565"},
    };
    for (const Knopf& k : knoepfe) {
        k.b->setText(QString::fromUtf8(k.text));
        k.b->setToolTip(QString::fromStdString(IniTexte::Text(k.hint)));
        k.b->setParent(strip);
        sl->addWidget(k.b);
        k.b->show();
    }
    // The grid's search bar, shown by its button as the report list's is.
    tab.pBBsuchen->setIcon(tab.style()->standardIcon(QStyle::SP_FileDialogContentsView));
    tab.pBBsuchen->setParent(strip);
    sl->addWidget(tab.pBBsuchen);
    tab.pBBsuchen->show();
    auto* exkl = new QToolButton(strip);
    exkl->setObjectName("pLMDSBMWStex");
    exkl->setText(QString::fromStdString(IniTexte::Text("T_654")));
    sl->addWidget(exkl);
    connect(exkl, &QToolButton::clicked, this, [this] { Benutzeraktion([this] { pLMDSBMWStexClick(); }); });
    auto* weg = new QToolButton(strip);
    weg->setObjectName("pLMDBPrMeWeg");
    weg->setText(QString::fromStdString(IniTexte::Text("T_967")));
    weg->setToolTip(QString::fromStdString(IniTexte::Text("H_052")));
    sl->addWidget(weg);
    connect(weg, &QToolButton::clicked, this, [this] { Benutzeraktion([this] { pLMDBPrMeWegClick(); }); });
    formatleiste(*sl);
    gl->addWidget(strip, 0, 0, 1, 4);
    gl->addWidget(&g, 1, 0, 1, 4);
    g.show();
    gl->setRowStretch(1, 1);
    for (int c = 0; c < 4; ++c) gl->setColumnStretch(c, 1);
    g.setMinimumWidth(0);
    g.setMaximumWidth(QWIDGETSIZE_MAX);
    g.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto* preise = new QWidget(&tab);
    preise->setObjectName("Panel9");
    auto* pl = new QHBoxLayout(preise);
    pl->setContentsMargins(0, 0, 0, 0);
    for (int n = 1; n <= 10; ++n) {
        QGroupBox* gb = Gruppe(n);
        gb->setParent(preise);
        gb->setTitle(QString::number(n % 10) + ":");
        auto* vl = new QVBoxLayout(gb);
        vl->setContentsMargins(2, 2, 2, 2);
        auto* m = new QLabel(gb);
        m->setObjectName(QString("pLMeh%1").arg(n));
        auto* p = new QLabel(gb);
        p->setObjectName(QString("pPSp%1").arg(n));
        p->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        p->setAutoFillBackground(true);
        p->setMinimumWidth(60);
        vl->addWidget(m);
        vl->addWidget(p);
        meh_[static_cast<std::size_t>(n - 1)] = m;
        preis_[static_cast<std::size_t>(n - 1)] = p;
        // A click on the box or on its price applies the column.
        gb->installEventFilter(this);
        p->installEventFilter(this);
        pl->addWidget(gb);
    }
    gl->addWidget(preise, 2, 0, 1, 4);
    auto* unten = new QWidget(&tab);
    unten->setObjectName("pLmdButtonLeiste");
    auto* ul = new QHBoxLayout(unten);
    ul->setContentsMargins(0, 0, 0, 0);
    befehleAnordnen(*ul);
    ul->addStretch(1);
    // The row clicked last, by its number.
    tab.pLAktPos->setParent(unten);
    ul->addWidget(tab.pLAktPos);
    tab.pLAktPos->show();
    // The grid's total has a label of its own below the grid's right end, where the row of
    // commands leaves room at every window width (the tab's title label is the window's).
    total_ = new QLabel(unten);
    total_->setObjectName("pLRapTot");
    // A fixed width: a new total while typing repaints the label alone, not the whole tab.
    total_->setFixedWidth(220);
    total_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ul->addWidget(total_);
    total_->show();
    gl->addWidget(unten, 3, 0, 1, 4);
    preiseZeigen();

    markiert_ = new QMenu(&tab);
    markiert_->setObjectName("pPMKontexMarkiert");
    auto add = [this](QMenu* m, const char* name, const std::string& text, auto fn) {
        QAction* a = m->addAction(QString::fromStdString(text));
        a->setObjectName(name);
        // A menu of the document left does nothing.
        connect(a, &QAction::triggered, this, [this, fn] {
            if (Dokument_offen()) Benutzeraktion([this, fn] { (this->*fn)(); });
        });
    };
    add(markiert_, "pMarkierungweg1", IniTexte::Text("T_3078"), &TpPosiGrid::MarkierungWeg);
    add(markiert_, "pMallemarkieren1", IniTexte::Text("T_98116"), &TpPosiGrid::AlleMarkieren);
    QAction* kop = markiert_->addAction(QString::fromStdString(IniTexte::Text("T_80")));
    kop->setObjectName("pKopieren1");
    connect(kop, &QAction::triggered, this, [this] {
        if (!Dokument_offen()) return;
        oeffnung.PosiKopierModus = 11;
        oeffnung.PosiTitelAusArtikel = false;
    });
    QAction* del = markiert_->addAction(QString::fromStdString(IniTexte::Text("T_2213")));
    del->setObjectName("pLschen1");
    connect(del, &QAction::triggered, this, [this] {
        if (!Dokument_offen()) return;
        Benutzeraktion([this] {
            e.Posi_markierte_loeschen();
            oeffnung.PosiKopierModus = 0;
            meldungenZeigen();
            Zeigen();
        });
    });
    einfuegen_ = new QMenu(&tab);
    einfuegen_->setObjectName("pPMKontexEinfuegen");
    add(einfuegen_, "pEinfuegen", IniTexte::Text("T_98117"), &TpPosiGrid::MarkierteEinfuegen);
    QAction* ab = einfuegen_->addAction(QString::fromStdString(IniTexte::Text("T_98114")));
    ab->setObjectName("AktionEinfgenabbrechen1");
    connect(ab, &QAction::triggered, this, [this] {
        if (!Dokument_offen()) return;
        MarkierungWeg();
        oeffnung.PosiKopierModus = 0;
    });
}

// The format bar of the position text: it works on the open text editor and never takes the focus
// from it.
void TpPosiGrid::formatleiste(QLayout& sl) {
    auto* bar = new QWidget(&tab);
    bar->setObjectName("pTBSchrift");
    auto* l = new QHBoxLayout(bar);
    l->setContentsMargins(8, 0, 8, 0);
    auto knopf = [&](const char* name, const QString& text, auto fn) {
        auto* b = new QToolButton(bar);
        b->setObjectName(name);
        b->setText(text);
        b->setFocusPolicy(Qt::NoFocus);
        l->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, fn] {
            sicher([this, fn] {
                widgets::RichEdit* ed = g.richEditor();
                if (!g.isEditing() || g.editorWidget() != ed) return;
                fn(*ed);
                geaendert(true);
            });
        });
        return b;
    };
    QFont f;
    f.setBold(true);
    QToolButton* fett = knopf("pTBfett", QString::fromStdString(IniTexte::Text("T_EDT47")), [](widgets::RichEdit& ed) { ed.setSelBold(!ed.selBold()); });
    fett->setFont(f);
    f.setBold(false);
    f.setItalic(true);
    QToolButton* kursiv = knopf("pTBkursiv", QString::fromStdString(IniTexte::Text("T_EDT48")), [](widgets::RichEdit& ed) { ed.setSelItalic(!ed.selItalic()); });
    kursiv->setFont(f);
    f.setItalic(false);
    f.setUnderline(true);
    QToolButton* unter = knopf("pTBunterstrich", QString::fromStdString(IniTexte::Text("T_EDT49")), [](widgets::RichEdit& ed) { ed.setSelUnderline(!ed.selUnderline()); });
    unter->setFont(f);
    for (QToolButton* b : {fett, kursiv, unter}) b->setCheckable(true);
    knopf("pTBlinks", "≡", [](widgets::RichEdit& ed) { ed.setParaAlignment(richtext::Align::Left); });
    knopf("pTBmitte", "≣", [](widgets::RichEdit& ed) { ed.setParaAlignment(richtext::Align::Center); });
    knopf("pTBrechts", "≢", [](widgets::RichEdit& ed) { ed.setParaAlignment(richtext::Align::Right); });
    knopf("pTBPunkte", "•", [](widgets::RichEdit& ed) { ed.setBullets(!ed.bullets()); });
    // The numbering button belongs to the tab; its command is the window's.
    tab.pTBNummer->setParent(bar);
    tab.pTBNummer->setObjectName("pTBNummer");
    if (tab.pTBNummer->text().isEmpty()) tab.pTBNummer->setText("1.");
    tab.pTBNummer->setFocusPolicy(Qt::NoFocus);
    l->addWidget(tab.pTBNummer);
    tab.pTBNummer->show();
    // Copy, paste and replace work on the open text like the editor's own keys.
    auto editKnopf = [&](const char* name, const char* icon, const char* text, const char* hint, auto fn) {
        auto* b = new QToolButton(bar);
        b->setObjectName(name);
        b->setIcon(QIcon::fromTheme(icon));
        b->setText(QString::fromUtf8(text));  // shown where the theme has no such icon
        b->setToolTip(QString::fromStdString(IniTexte::Text(hint)));
        b->setFocusPolicy(Qt::NoFocus);
        l->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, fn] {
            sicher([this, fn] {
                widgets::RichEdit* ed = g.richEditor();
                if (!g.isEditing() || g.editorWidget() != ed) return;
                fn(*ed);
            });
        });
    };
    editKnopf("pTBcopy", "edit-copy", "C", "T_2052", [](widgets::RichEdit& ed) { ed.copy(); });
    editKnopf("pTBpast", "edit-paste", "V", "T_99717", [this](widgets::RichEdit& ed) {
        ed.paste();
        geaendert(true);
    });
    editKnopf("pTBreplace", "edit-find-replace", "⇄", "T_FIN01", [this](widgets::RichEdit& ed) { Ersetzen(ed); });
    QComboBox* font = tab.pCBFont;
    QComboBox* grad = tab.pCBoxFontSize;
    font->setParent(bar);
    grad->setParent(bar);
    font->setFocusPolicy(Qt::NoFocus);
    grad->setFocusPolicy(Qt::NoFocus);
    font->addItems(QFontDatabase::families());
    for (int sz : {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36}) grad->addItem(QString::number(sz));
    const std::string schrift = JoxAppData().ReadString("Posi Font", "Schriftart", "");
    schriftWaehlen(font, schrift.empty() ? QApplication::font().family() : QString::fromStdString(schrift));
    const int g0 = JoxAppData().ReadInteger("Posi Font", "Grad", 0);
    grad->setCurrentText(QString::number(g0 > 0 ? g0 : 10));
    PosiEditorGrad = g0 > 0 ? g0 : 10;
    l->addWidget(font);
    l->addWidget(grad);
    font->show();
    grad->show();
    // A font, size or colour chosen while a text is open applies to its selection; the row
    // follows the new height and the caret stands behind the former selection.
    auto waehlen = [this](const std::function<void(widgets::RichEdit&)>& fn) {
        widgets::RichEdit* ed = g.richEditor();
        if (!g.isEditing() || g.editorWidget() != ed) return;
        PosiHoeheAnpassen = true;
        const int start = ed->selStart(), laenge = ed->selLength();
        fn(*ed);
        PosiFormatGewaehlt = true;
        geaendert(true);
        uebernehmen(cText, g.row(), ed->rtf());
        ed->setSelection(start + laenge, 0);
        ed->setFocus();
        PosiHoeheAnpassen = true;
    };
    connect(font, &QComboBox::activated, this, [this, font, waehlen](int) {
        sicher([&] { waehlen([font](widgets::RichEdit& ed) { ed.setSelFontName(font->currentText()); }); });
    });
    connect(grad, &QComboBox::activated, this, [this, grad, waehlen](int) {
        sicher([&] { waehlen([grad](widgets::RichEdit& ed) { ed.setSelFontSize(grad->currentText().toDouble()); }); });
    });
    // The size of new texts follows the box even while no text is open.
    connect(grad, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (t.toInt() > 0) PosiEditorGrad = t.toInt();
    });
    auto* farbe = new QToolButton(bar);
    farbe->setObjectName("pTBColor");
    // The letter stands for the text colour in every language; the hint names it.
    farbe->setText("A");
    farbe->setToolTip(QString::fromStdString(IniTexte::Text("T_99714")));
    farbe->setFocusPolicy(Qt::NoFocus);
    l->addWidget(farbe);
    connect(farbe, &QToolButton::clicked, this, [this, waehlen] {
        sicher([&] {
            if (!g.isEditing() || g.editorWidget() != g.richEditor()) return;
            QColorDialog d(letzteFarbe_, DocumentWindowWidget());
            d.setObjectName("pColorDialog1");
            d.setOption(QColorDialog::DontUseNativeDialog);
            textFenster_ = true;
            ShowPlacedDialog(&d);
            textFenster_ = false;
            // Cancel too applies the colour the dialog shows, the one chosen last.
            letzteFarbe_ = d.currentColor();
            const QColor f = letzteFarbe_;
            waehlen([f](widgets::RichEdit& ed) { ed.setSelColor(f); });
        });
    });
    auto* spell = new QToolButton(bar);
    spell->setObjectName("pTBSpell");
    spell->setText("ABC");
    spell->setFocusPolicy(Qt::NoFocus);
    l->addWidget(spell);
    connect(spell, &QToolButton::clicked, this, [this] { sicher([this] { pTBSpellClick(); }); });
    sl.addWidget(bar);
}

QGroupBox* TpPosiGrid::Gruppe(int n) const {
    QGroupBox* const boxen[] = {tab.pGBSp1, tab.pGBSp2, tab.pGBSp3, tab.pGBSp4, tab.pGBSp5,
                                tab.pGBSp6, tab.pGBSp7, tab.pGBSp8, tab.pGBSp9, tab.pGBSp10};
    return boxen[n - 1];
}

bool TpPosiGrid::eventFilter(QObject* o, QEvent* ev) {
    // Leaving the positions tab stores the open row; coming back sets the column titles.
    if (o == &tab && ev->type() == QEvent::Hide) Benutzeraktion([this] { Lasche_verlassen(); });
    if (o == &tab && ev->type() == QEvent::Show) sicher([this] { Posi_Spaltentitel_setzen(); });
    if (o == tab.pLPKatalog && ev->type() == QEvent::MouseButtonRelease) {
        sicher([this] { Katalog_waehlen(); });
        return true;
    }
    if (ev->type() == QEvent::MouseButtonRelease)
        for (int n = 1; n <= 10; ++n)
            if (o == Gruppe(n) || o == Preis(n)) {
                Benutzeraktion([&] { PreisspalteKlick(n); });
                return true;
            }
    return QObject::eventFilter(o, ev);
}

void TpPosiGrid::verbinden() {
    auto knopf = [this](QAbstractButton* b, void (TpPosiGrid::*fn)()) {
        connect(b, &QAbstractButton::clicked, this, [this, fn] { Benutzeraktion([this, fn] { (this->*fn)(); }); });
    };
    knopf(tab.pLdmSBZeileEin, &TpPosiGrid::pLdmSBZeileEinClick);
    knopf(tab.pBBZeileDel, &TpPosiGrid::pBBZeileDelClick);
    connect(tab.pLmdSBZeileAuf, &QAbstractButton::clicked, this, [this] { Benutzeraktion([this] { ZeileVerschieben(1); }); });
    connect(tab.pLmdSBZeileAb, &QAbstractButton::clicked, this, [this] { Benutzeraktion([this] { ZeileVerschieben(2); }); });
    knopf(tab.pLmdSBUmbruch, &TpPosiGrid::pLmdSBUmbruchClick);
    knopf(tab.pLmdSBSummeH, &TpPosiGrid::pLmdSBSummeHClick);
    knopf(tab.pLMDSBTitelU, &TpPosiGrid::pLMDSBTitelUClick);
    knopf(tab.pLMDSBTitelH, &TpPosiGrid::pLMDSBTitelHClick);
    knopf(tab.pLMDExcelExport, &TpPosiGrid::pLMDExcelExportClick);
    befehleVerbinden();

    g.onKeyDown = [this](int& k, Qt::KeyboardModifiers m) { Benutzeraktion([&] { keyDown(k, m); }); };
    g.onKeyUp = [this](int k, Qt::KeyboardModifiers m) { Benutzeraktion([&] { keyUp(k, m); }); };
    g.onRichEditorKeyDown = [this](int& k, Qt::KeyboardModifiers m) { Benutzeraktion([&] { textKeyDown(k, m); }); };
    widgets::RichEdit* ed = g.richEditor();
    connect(ed, &widgets::RichEdit::contentHeightChanged, this, [this](int h) { sicher([&] { editorResize(h); }); });
    connect(ed, &QTextEdit::cursorPositionChanged, this, [this] { sicher([this] { editorSelChange(); }); });
    g.onEditorEnter = [this](int c, int r) {
        sicher([&] {
            if (c == cText && g.editorWidget() == g.richEditor()) editorEnter(r);
        });
    };
    g.onCanEditCell = [this](int c, int r, bool& ok) { canEdit(c, r, ok); };
    g.onGetEditorType = [this](int c, int r, widgets::CellEditor& ed) { editorType(c, r, ed); };
    g.onSetEditText = [this](int c, int r, const std::string& v) { sicher([&] { setEditText(c, r, v); }); };
    g.onEditChange = [this](int c, int r, const std::string& v) { Benutzeraktion([&] { editChange(c, r, v); }); };
    g.onCellValidate = [this](int c, int r, std::string& v, bool& ok) { Benutzeraktion([&] { validate(c, r, v, ok); }); };
    g.onCellChanging = [this](int oc, int orow, int nc, int nr, bool& a) {
        sicher([&] { cellChanging(oc, orow, nc, nr, a); });
    };
    g.onRowChanging = [this](int o, int n, bool& a) { Benutzeraktion([&] { rowChanging(o, n, a); }); };
    g.onColChanging = [this](int o, int n, bool& a) { Benutzeraktion([&] { colChanging(o, n, a); }); };
    g.onCheckBoxClick = [this](int c, int r, bool s) { Benutzeraktion([&] { checkBoxClick(c, r, s); }); };
    g.onCheckBoxChange = [this](int, int r, bool) {
        Benutzeraktion([&] {
            e.Posi_Zeile_speichern(r);
            meldungenZeigen();
        });
    };
    g.onClickCell = [this](int c, int r) { Benutzeraktion([&] { clickCell(c, r); }); };
    // The row's search button is a click on its cell (clickCell).
    g.onMouseDown = [this](Qt::MouseButton b, QPoint p, Qt::KeyboardModifiers m) { sicher([&] { mouseDown(b, p, m); }); };
    g.onDblClickCell = [this](int, int) { g.hideEditor(true); };
    g.onRowMoved = [this](int from, int to) { Benutzeraktion([&] { zeileGezogen(from, to); }); };
    g.onDragOver = [this](int c, int, bool& allow) { allow = c == cText && !istRegie(); };
    g.onDropFile = [this](int c, int r, const std::filesystem::path& f, bool& allow) {
        Benutzeraktion([&] { bildEinfuegen(c, r, f, allow); });
    };
    g.onMouseUp = [this](Qt::MouseButton, QPoint p, Qt::KeyboardModifiers) { sicher([&] { mouseUp(p); }); };
    // Cell hints only near the grid's top edge: the comments of the rows (picture files, widths)
    // are no hints.
    g.onGridHint = [this](int, int, std::string& hint) {
        if (g.mapFromGlobal(QCursor::pos()).y() >= 16) hint.clear();
    };
    g.onSearchFooterAction = [this](int r) {
        sicher([&] {
            if (r < 1) return;
            e.PosiZeile = r;
            e.PosiSpalte = 1;
            Posi_Zeile_zeigen();
        });
    };
    g.onEndEdit = [this] {
        // A quantity or price typed for a unit that takes none is refused on a way out, told as
        // Enter tells it; the value stays on screen and the way out stops, rather than storing the
        // row without it.
        const int c = g.col(), r = g.row();
        if ((c == cMenge || c == cPreis) && keinMengenEinheit(r) && !JoxStrings::Trim(g.editorText()).empty()) {
            hinweis("T_3060");
            if (QWidget* editor = g.editorWidget()) editor->setFocus();
            return false;
        }
        // A text left open after Down inside it is ended as leaving the tab ends it: stored, and
        // the row moves on as Down would have.
        if (!(PosiEditorTaste == Qt::Key_Down && g.editingRichText())) return g.takeEdit();
        sicher([this] { Lasche_verlassen(); });
        return !g.isEditing();
    };
    // Escape takes back what the keys put into the row while it was typed: the row keeps what
    // the cell shows again, and its total follows.
    g.onEditorExit = [this](int c, int r) {
        sicher([&] {
            // The cell back at the text it had: Escape, or a validate that put it back.
            const std::string shown = g.cell(c, r);
            if (r < 1 || !e.grid.valid(r) || shown != g.editStartText() || e.grid.cell(c, r) == shown) return;
            uebernehmen(c, r, shown);
            if (c >= cMenge) {
                e.Totale_beim_Tippen(r, c, shown);
                meldungenZeigen();
            }
            ZeigenSumme(r);
        });
    };
    // The focus in a window the format bar opened over the open text does not leave the grid.
    g.onExit = [this] {
        if (!textFenster_) Benutzeraktion([this] { Speichern_beim_Verlassen(); });
    };
    // Dragging the scroll bar names the row it reaches; an open editor closes first.
    connect(g.verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int) {
        if (!g.verticalScrollBar()->isSliderDown()) return;
        sicher([this] {
            if (g.isEditing()) g.hideEditor(true);
            const int row = std::max(1, g.rowAt(0) + 1);
            ScrollHinweis = IniTexte::Text("T_777") + ": " + std::to_string(row) + "     ";
            QToolTip::showText(QCursor::pos(), QString::fromStdString(ScrollHinweis), &g);
        });
    });
    g.onClipboardPaste = [this](bool& allow) {
        allow = false;  // pasted into the rows here, so the stored rows get what is shown
        Benutzeraktion([this] { einfuegenAusZwischenablage(); });
    };
    // Subtotal and page-break rows show in their colours; prices and totals on their own ground.
    g.onGetCellColor = [this](int c, int r, QColor& bg, QColor&, QFont&) {
        if (r < 1 || !e.grid.valid(r)) return;
        const std::string& fall = e.grid.cell(cFall, r);
        const bool zwischen = istZwischentotal(fall);
        if (c == cText) {
            if (zwischen) bg = winFarbe(e.w.totalFarbe);
            else if (fall == "1000") bg = winFarbe(e.w.umbruchFarbe);
            else if (e.grid.at(cText, r).farbe == kKeineFarbe) bg = Qt::white;
        } else if (!zwischen && c == cTotal) {
            bg = winFarbe(e.w.totalFarbe);
        } else if (!zwischen && (c == cSpNr || c == cSpTxt)) {
            bg = winFarbe(e.w.spaltenFarbe);
        }
    };
    g.onGetAlignment = [](int c, int r, Qt::Alignment& a) {
        if (r < 1) return;
        switch (c) {
            case 0: case 2: case 3: case 5: case 11: a = Qt::AlignHCenter | Qt::AlignVCenter; break;
            case 8: case 9: case 10: case 20: a = Qt::AlignRight | Qt::AlignVCenter; break;
            default: a = Qt::AlignLeft | Qt::AlignVCenter; break;
        }
    };
}

void TpPosiGrid::Posi_Grid_einrichten() {
    g.beginUpdate();
    g.setColCount(kSpalten);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setDefaultRowHeight(30);
    widgets::GridOptions o = g.options();
    o.colSizing = true;
    o.rowSizing = true;
    o.rowMoving = true;
    o.editing = false;
    o.tabs = false;
    o.editorGrowsRow = false;
    // [Allgemein] "OrientNr": column 0 shows each row's number.
    o.autoNumber = Hauptlayout().aOrientNr;
    g.setOptions(o);
    g.setActiveRowColor(winFarbe(markFarbe()));
    g.onColumnSize = [this](int c, bool& allow) {
        const bool mwst = e.MwstMehrere;
        const bool regie = istRegie();
        allow = c == 1 || c == 4 || c == 6 || c == 7 || c == 8 || c == 9 || c == 10 ||
                (c == 20 && (!regie || mwst)) || (c == 11 && (!mwst || regie));
    };
    g.refreshColumnSizing();
    Posi_Spaltentitel_setzen();
    Posi_Spaltenbreiten_setzen();
    g.endUpdate();
    e.Posi_Zeilenhoehe_sichern();
    katalogLesen();
    e.MwstMehrere = JoxAppData().ReadFloat("MWSTMehrere", "aktiv") != 0;
    // [Artikelmaske] "Preise": how many of the ten price columns the panels show.
    e.PreisspaltenAnzahl = std::clamp(JoxAppData().ReadInteger("Artikelmaske", "Preise", 0), 0, 10);
    for (int n = 1; n <= 10; ++n) Gruppe(n)->setVisible(n <= e.PreisspaltenAnzahl);
    e.Posi_Preisgruppen_beschriften();
}

void TpPosiGrid::Posi_Spaltentitel_setzen() {
    e.RegieMarkiert = ::Dokument().RegieModus;
    const auto titel = Posi_Spaltentitel(e.RegieMarkiert);
    // Each showing of the tab comes here: titles the grid shows already, at the widths and in the
    // font they were fitted to, are left as they are (a changed title makes the header measure
    // its sections again before the tab's first paint).
    bool gleich = true;
    for (int c = 0; c < kSpalten; ++c) {
        const std::string& t = titel[static_cast<std::size_t>(c)];
        if (g.cell(c, 0) == t) continue;
        g.setCell(c, 0, t);
        gleich = false;
    }
    if (gleich && titelEingepasst_ == titelEinpassung()) return;
    Posi_Titel_einpassen();
}

TpPosiGrid::Einpassung TpPosiGrid::titelEinpassung() const {
    Einpassung e{g.font(), {}};
    for (int c = 0; c < kSpalten; ++c) e.breiten[static_cast<std::size_t>(c)] = g.colWidth(c);
    return e;
}

// A title wider than its column gets a smaller font (not under 6 points), so it is not cut at both
// ends; the widths stay those of the column table.
void TpPosiGrid::Posi_Titel_einpassen() {
    for (int c = 0; c < kSpalten; ++c) {
        const QString t = QString::fromStdString(g.cell(c, 0));
        const int room = g.colWidth(c) - 4;
        QFont f = g.font();
        while (!t.isEmpty() && room > 0 && f.pointSize() > 6 && QFontMetrics(f).horizontalAdvance(t) > room)
            f.setPointSize(f.pointSize() - 1);
        g.setCellFont(c, 0, f);
    }
    titelEingepasst_ = titelEinpassung();
}

void TpPosiGrid::Posi_Spaltenbreiten_setzen() {
    QWidget* w = DocumentWindowWidget();
    const auto b = Posi_Spaltenbreiten(w ? w->width() : 1200, e.MwstMehrere);
    for (int c = 0; c < kSpalten; ++c) g.setColWidth(c, b[static_cast<std::size_t>(c)]);
    if (JoxLogfile::Logging())
        for (int c = 0; c < kSpalten; ++c) JoxLogfile::WriteLog("SpaltX CWeite", std::to_string(c), std::to_string(g.colWidth(c)));
    e.PosiTextBreite = std::max(g.colWidth(cText), 50);
    Posi_Titel_einpassen();
}

void TpPosiGrid::Dokument_geoeffnet() {
    Dokument_verlassen();
    oeffnung.fenster = Dokumentfenster::Oeffnung(::Dokument().aKBezOrdner + "/" + ::Dokument().aAliasDoku);
}

void TpPosiGrid::Dokument_verlassen() {
    Suche_schliessen();
    if (einfuegen_) einfuegen_->hide();
    // Every window opened for the document goes with its opening.
    oeffnung = {};
    // The current position named is a row of the document before.
    tab.pLAktPos->clear();
    // So are the rows shown: they go now. A time-and-material document shows its report's rows when
    // its positions tab is entered, and nothing until then, as after a start.
    if (g.isEditing()) g.hideEditor(false);
    g.clearRows(1, g.rowCount() - 1);
    allesNeu_ = true;
}

void TpPosiGrid::Einstellungen_gespeichert() {
    katalogLesen();
    Zeigen();
}

// The engine works on the open document. When another one was opened, the rows of the previous
// one are dropped first: they must never be stored into the new document.
void TpPosiGrid::dokumentSetzen() {
    schalterLesen();
    const posi::Dokument d{::Dokument().aKBezOrdner, ::Dokument().aAliasDoku, Tenant().CloudModus};
    e.RegieDoku = ::Dokument().RegieModus;
    if (d.ordner == e.doc.ordner && d.alias == e.doc.alias && d.cloud == e.doc.cloud) return;
    e.doc = d;
    // A report number of the previous document never names rows of this one.
    e.rapNr = e.RegieDoku ? static_cast<int>(aktuelleRapportNummer()) : 0;
    g.hideEditor(false);
    e.grid.setRowCount(1);
    e.PosiZeile = e.PosiSpalte = 1;
    geaendert(false);
    allesNeu_ = true;
}

// The tenant values, keeping the document's catalogue; without one the last chosen or the main one.
// True when the catalogue is in the index.
bool TpPosiGrid::katalogLesen() {
    const std::string nr = e.w.katalog, name = e.w.katalogName;
    e.w = Werte_lesen();
    e.w.katalog = nr;
    e.w.katalogName = name;
    if (e.w.katalog.empty()) e.w.katalog = JoxAppData().ReadString("Artikel", "AktKatInt", "");
    if (e.w.katalog.empty()) e.w.katalog = JoxAppData().ReadString("Hauptkatalog", "Nr", "");
    // The catalogue's type from the index: type 1 marks prices that differ from the second price.
    e.VerbandKatalog = 0;
    bool gefunden = false;
    if (!e.w.katalog.empty() && TpSQLitefrm::JoxSqlConnect_DB(15, "", "")) {
        db::DataSet d = TpSQLitefrm::connection().select(
            "SELECT KT_KATNAME, KT_KATTYP FROM JoxTable WHERE KT_KATNR = ?1", {{1, e.w.katalog}});
        if (d.ok() && !d.isEmpty()) {
            gefunden = true;
            e.VerbandKatalog = static_cast<int>(d.fieldByName("KT_KATTYP").asInteger());
            e.w.katalogName = d.fieldByName("KT_KATNAME").asString();
        }
    }
    TpSQLitefrm::CloseDataBase();
    return gefunden;
}

// The catalogue the opening settled on (the document's, else the main catalogue) is the one the
// positions work with and the tab shows.
void TpPosiGrid::oeffnungsKatalog() {
    if (::Dokument().aKatalogNr.empty()) {
        // No catalogue for this document: none of the document before stays.
        e.w.katalog.clear();
        e.w.katalogName.clear();
        e.katalogLabel = "- - -";
        e.VerbandKatalog = 0;
        e.katalogRot = false;
        return;
    }
    e.w.katalog = ::Dokument().aKatalogNr;
    bool gefunden = katalogLesen();
    const std::string haupt = JoxAppData().ReadString("Hauptkatalog", "Nr", "");
    if (!gefunden && !haupt.empty() && haupt != e.w.katalog) {
        e.w.katalog = haupt;
        gefunden = katalogLesen();
    }
    e.katalogLabel = gefunden && !e.w.katalogName.empty() ? e.w.katalogName : "- - -";
    if (!gefunden) e.VerbandKatalog = 0;
    e.katalogRot = e.VerbandKatalog == 1;
}

void TpPosiGrid::schalterLesen() {
    DocumentWindow* w = CurrentDocumentWindow();
    if (!w) return;
    auto* runden = w->Control<QCheckBox>("pCBrunden");
    auto* mwst = w->Control<QGroupBox>("pRGMWSt");
    if (runden) e.runden = runden->isChecked();
    const auto items = mwst ? mwst->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly) : QList<QRadioButton*>();
    for (int i = 0; i < items.size(); ++i)
        if (items[i]->isChecked()) e.mwstModus = i;
    auto verbinden = [this](QAbstractButton* b) {
        for (const auto& v : schalterVerbunden_)
            if (v == b) return;
        schalterVerbunden_.emplace_back(b);
        connect(b, &QAbstractButton::toggled, this, [this] {
            schalterLesen();
            Posi_Total_anzeigen();
        });
    };
    if (runden) verbinden(runden);
    for (QRadioButton* b : items) verbinden(b);
}

bool TpPosiGrid::istRegie() const { return ::Dokument().RegieModus; }

// --- the rows on screen ----------------------------------------------------------------------------

void TpPosiGrid::Zeigen() {
    if (inZeigen_) return;
    inZeigen_ = true;
    const int n = e.grid.rowCount();
    if (g.colCount() != kSpalten) {
        // The window's set-up may have changed the column count: the layout comes back whole.
        g.setColCount(kSpalten);
        Posi_Spaltentitel_setzen();
        Posi_Spaltenbreiten_setzen();
        allesNeu_ = true;
    }
    const bool alle = allesNeu_ || g.rowCount() != n || static_cast<int>(shown_.size()) != n;
    if (alle) {
        allesNeu_ = false;
        g.beginUpdate();
        // A row of the grid beyond the engine's is left as it is, as it was shown.
        if (n < 2) g.fillDeferredRows();
        g.setRowCount(std::max(n, 2));
        shown_.assign(static_cast<std::size_t>(n), Zeile{});
        // Of thousands of rows a few are in sight: each row's cells are written when the grid
        // first needs them, from what it shows of the row (its height at once, the scroll bar
        // needs it). A picture row and the row being edited are written now.
        for (int r = 1; r < n; ++r) {
            const Zeile& z = e.grid.row(r);
            if (z.z[cFall].text == "666" || (g.isEditing() && g.row() == r)) {
                zeileZeigen(r, true);
                continue;
            }
            shown_[static_cast<std::size_t>(r)] = z;
            g.setRowHeight(r, z.hoehe);
            g.deferRow(r);
        }
        g.endUpdate();
    } else {
        // A keystroke changes a few cells: those are repainted alone; many changed rows at once
        // are written in one batch and the grid repainted once.
        std::vector<int> anders;
        for (int r = 1; r < n; ++r)
            if (!gleich(e.grid.row(r), shown_[static_cast<std::size_t>(r)])) anders.push_back(r);
        const bool batch = anders.size() > 8;
        if (batch) g.beginUpdate();
        for (int r : anders) zeileZeigen(r, false);
        if (batch) g.endUpdate();
    }
    if (total_) total_->setText(QString::fromStdString(e.totalLabel));
    ::Dokument().PosiZeileGeaendert = e.PosiGeaendert ? 1 : 0;
    inZeigen_ = false;
}

void TpPosiGrid::zeileZeigen(int r, bool alle) { zeileSchreiben(r, e.grid.row(r), alle, true); }

// The grid's deferred row r as the last showing left it.
void TpPosiGrid::zeileNachholen(int r) {
    if (r < 1 || r >= static_cast<int>(shown_.size())) return;
    zeileSchreiben(r, shown_[static_cast<std::size_t>(r)], true, false);
}

// z may be the row's own shown_ entry (a deferred row written as it was shown).
void TpPosiGrid::zeileSchreiben(int r, const Zeile& z, bool alle, bool hoehe) {
    Zeile& s = shown_[static_cast<std::size_t>(r)];
    const bool editiert = g.isEditing() && g.row() == r;
    // A cell without a colour of its own shows the row's colour.
    const bool zeilenfarbe = alle || s.farbe != z.farbe;
    if (hoehe && (alle || s.hoehe != z.hoehe)) g.setRowHeight(r, z.hoehe);
    // A row written whole goes in one write: the grid sets its cells in place, with no lookup or
    // repaint of each. Most cells have black text on the row's colour: those colours are made once.
    const bool ganz = alle && !editiert;
    if (ganz) {
        static const QColor schwarz = winFarbe(kSchwarz);
        const QColor zeile = winFarbe(z.farbe);
        std::array<widgets::CellWrite, kSpalten> w;
        for (int c = 0; c < kSpalten; ++c) {
            const Zelle& a = z.z[static_cast<std::size_t>(c)];
            widgets::CellWrite& x = w[static_cast<std::size_t>(c)];
            x.text = a.text;
            x.fontColor = a.schrift == kSchwarz ? schwarz : winFarbe(a.schrift);
            // the fixed mark column keeps the grid's own
            if (a.farbe != kKeineFarbe) x.background = winFarbe(a.farbe);
            else if (c != cMark) x.background = zeile;
            x.bold = a.fett;
            x.comment = a.kommentar;
            s.z[static_cast<std::size_t>(c)] = a;
        }
        g.setRowCells(r, w);
    }
    for (int c = 0; c < kSpalten && !ganz; ++c) {
        const Zelle& a = z.z[static_cast<std::size_t>(c)];
        Zelle& b = s.z[static_cast<std::size_t>(c)];
        if (!zeilenfarbe && gleich(a, b)) continue;
        if (editiert && c == g.col()) {
            b.text = a.text;  // the open editor holds this text already
            continue;
        }
        if (alle || a.text != b.text) g.setCell(c, r, a.text);
        if (alle || a.schrift != b.schrift) g.setFontColor(c, r, winFarbe(a.schrift));
        if (alle || a.fett != b.fett) g.setFontBold(c, r, a.fett);
        if (zeilenfarbe || a.farbe != b.farbe) {
            const std::int64_t f = a.farbe != kKeineFarbe ? a.farbe : c == cMark ? kKeineFarbe : z.farbe;
            g.setCellColor(c, r, winFarbe(f));  // the fixed mark column keeps the grid's own
        }
        if (alle || a.kommentar != b.kommentar) g.setComment(c, r, a.kommentar);
        b = a;
    }
    if (alle || s.knopf != z.knopf) {
        if (z.knopf && !g.hasButton(cKnopf, r)) g.addButton(cKnopf, r, 18, 18, z.knopfText.empty() ? "..." : z.knopfText);
        if (!z.knopf && g.hasButton(cKnopf, r)) g.removeButton(cKnopf, r);
    }
    auto kasten = [&](int c, const Kasten& k, Kasten& alt) {
        if (!alle && k.da == alt.da && k.an == alt.an) return;
        if (k.da) {
            if (!g.hasCheckBox(c, r)) g.addCheckBox(c, r, k.an);
            else g.setCheckBoxState(c, r, k.an);
        } else if (g.hasCheckBox(c, r)) {
            g.removeCheckBox(c, r);
        }
        alt = k;
    };
    // A picture row shows its file in the text cell.
    // The picture is as wide as chosen for it (millimetres at 96 pixels per inch), aspect kept.
    const std::string& bild = z.bild.empty() ? z.z[cKeTyp].kommentar : z.bild;
    const bool bildZeile = z.z[cFall].text == "666";
    if (bildZeile && !bild.empty()) {
        std::string gezeigt = bild + "|" + z.z[cSpNr].kommentar;
        if (alle || !g.hasPicture(cText, r) || bildGezeigt_[r] != gezeigt) {
            const int breite = static_cast<int>(Zahl(z.z[cSpNr].kommentar) * 3.7795275590549999);
            g.setPicture(cText, r, bildInBreite(bild, breite), widgets::PictureFit::Shrink);
            bildGezeigt_[r] = std::move(gezeigt);
        }
    } else if (!bildZeile && g.hasPicture(cText, r)) {
        g.removePicture(cText, r);
        bildGezeigt_.erase(r);
    }
    kasten(cMark, z.mark, s.mark);
    kasten(cNetto, z.netto, s.netto);
    s.farbe = z.farbe;
    s.hoehe = z.hoehe;
    s.knopf = z.knopf;
}

void TpPosiGrid::uebernehmen(int col, int row, const std::string& text) {
    if (!e.grid.valid(row) || row < 1) return;
    e.grid.setCell(col, row, text);
    if (row < static_cast<int>(shown_.size())) shown_[static_cast<std::size_t>(row)].z[static_cast<std::size_t>(col)].text = text;
}

void TpPosiGrid::geaendert(bool on) {
    e.PosiGeaendert = on;
    ::Dokument().PosiZeileGeaendert = on ? 1 : 0;
}

void TpPosiGrid::meldungenZeigen() {
    if (aktionTiefe_ > 0) return;  // shown when the action is over, with what its end adds
    std::vector<std::string> f;
    f.swap(e.fehler);
    for (const std::string& t : f) {
        QWidget* w = DocumentWindowWidget();
        const QRect r = w ? w->geometry() : QRect();
        JoxMessage::Show(1, 2, t, r.x(), r.y(), r.width(), r.height(), IniTexte::Text("T_24"));
    }
    std::vector<std::string> m;
    m.swap(e.meldungen);
    for (const std::string& t : m) {
        QWidget* w = DocumentWindowWidget();
        const QRect r = w ? w->geometry() : QRect();
        JoxMessage::Show(1, 0, t, r.x(), r.y(), r.width(), r.height(), IniTexte::Text("T_24"));
    }
}

void TpPosiGrid::hinweis(const std::string& key) {
    e.meldungen.push_back(IniTexte::Text(key));
    meldungenZeigen();
}

bool TpPosiGrid::fragen(const std::string& text) {
    QWidget* w = DocumentWindowWidget();
    const QRect r = w ? w->geometry() : QRect();
    return JoxMessage::Show(766, 1, text, r.x(), r.y(), r.width(), r.height(), IniTexte::Text("T_24")) ==
           JoxMessage::kYes;
}

void TpPosiGrid::preiseZeigen() {
    for (int n = 1; n <= 10; ++n) {
        const auto& f = e.preisfelder[static_cast<std::size_t>(n - 1)];
        Gruppe(n)->setTitle(QString::fromStdString(f.gruppe.empty() ? std::to_string(n % 10) + ":" : f.gruppe));
        Einheit(n)->setText(QString::fromStdString(f.meh));
        QLabel* p = Preis(n);
        p->setText(QString::fromStdString(f.preis));
        p->setAutoFillBackground(!f.preis.empty());
        const bool rot = f.farbe == 4210943 && !f.preis.empty();
        preisRot_[static_cast<std::size_t>(n - 1)] = rot;
        QPalette pal = p->palette();
        pal.setColor(QPalette::Window, rot ? QColor(255, 64, 64) : QColor(82, 106, 168));
        pal.setColor(QPalette::WindowText, Qt::white);
        p->setPalette(pal);
    }
}

void TpPosiGrid::Benutzeraktion(const std::function<void()>& f) {
    // An error ends the handler, not the event loop it runs in: a handler of a window opened inside
    // the action is told and fails the action too.
    auto fehler = [this](const std::exception& ex) {
        fehlerGezeigt_ = true;
        const int tiefe = std::exchange(aktionTiefe_, 0);
        fehlerZeigen(ex);
        aktionTiefe_ = tiefe;
    };
    if (aktionTiefe_ > 0) {
        try {
            const Positionen::Aktion teil(e);
            f();
        } catch (const std::exception& ex) {
            fehler(ex);
        }
        return;
    }
    struct Tiefe {
        TpPosiGrid& g;
        explicit Tiefe(TpPosiGrid& p) : g(p) {
            g.aktionTiefe_ = 1;
            g.fehlerGezeigt_ = false;
        }
        ~Tiefe() { g.aktionTiefe_ = 0; }
    };
    {
        const Tiefe tiefe(*this);
        try {
            const Positionen::Aktion aktion(e);
            f();
        } catch (const std::exception& ex) {
            fehler(ex);
        }
        // The error window named the failure: the action's own notice of it is not shown again.
        if (fehlerGezeigt_) std::erase(e.meldungen, IniTexte::Text("T_3080"));
    }
    meldungenZeigen();
}

// --- services ------------------------------------------------------------------------------------------

void TpPosiGrid::Posi_Dokument_laden() {
    dokumentSetzen();
    // A time-and-material document shows the rows of its current work report.
    e.rapNr = e.RegieDoku ? static_cast<int>(aktuelleRapportNummer()) : 0;
    e.PositionenSichtbar = true;
    katalogLesen();
    if (e.katalogLabel.empty()) e.katalogLabel = e.w.katalogName;
    oeffnungsKatalog();
    Katalog_anzeigen();
    tab.pLMDSBZuschlag->setVisible(e.RegieDoku);
    g.hideEditor(false);
    e.Posi_Dokument_laden();
    geaendert(false);
    allesNeu_ = true;
    Zeigen();
    preiseZeigen();
    meldungenZeigen();
    g.setCurrentCell(1, 1);
}

void TpPosiGrid::Posi_Zeile_anhaengen(int count, int flag) {
    dokumentSetzen();
    e.Posi_Zeile_anhaengen(count, flag);
    meldungenZeigen();
    Zeigen();
}

void TpPosiGrid::Posi_alle_speichern(int mode) {
    dokumentSetzen();
    e.Posi_alle_speichern(mode);
    meldungenZeigen();
    Zeigen();
}

void TpPosiGrid::Posi_Totale_rechnen(int) {
    dokumentSetzen();
    e.Posi_Totale_rechnen();
    meldungenZeigen();
    Zeigen();
}

void TpPosiGrid::Posi_Titel_Totale_rechnen() {
    schalterLesen();
    e.Posi_Titel_Totale_rechnen();
    Zeigen();
}

void TpPosiGrid::Posi_Total_anzeigen() {
    schalterLesen();
    e.Posi_Total_anzeigen();
    if (total_) total_->setText(QString::fromStdString(e.totalLabel));
}

bool TpPosiGrid::Posi_Text_suchen(const std::string& text) {
    if (text.empty()) return false;
    for (int r = 1; r < e.grid.rowCount(); ++r)
        for (int c = 0; c < kSpalten; ++c)
            if (e.grid.cell(c, r) == text) {
                e.PosiZeile = r;
                e.PosiSpalte = 1;
                g.viewport()->update();
                g.setCurrentCell(1, r);
                g.scrollTo(g.model()->index(r - g.fixedRows(), 1), QAbstractItemView::PositionAtCenter);
                g.setFocus();
                return true;
            }
    return false;
}

void TpPosiGrid::Posi_Zeile_zeigen() {
    const int r = std::clamp(e.PosiZeile, 1, std::max(1, g.rowCount() - 1));
    const int c = std::clamp(e.PosiSpalte, 1, kSpalten - 1);
    widgets::GridOptions o = g.options();
    if (o.editing || o.advanceOnEnter || o.alwaysEdit) {
        o.editing = false;
        o.advanceOnEnter = false;
        o.alwaysEdit = false;
        g.setOptions(o);
    }
    if (g.isEditing()) g.hideEditor(true);
    if (g.row() != r || g.col() != c) g.moveTo(c, r);
    e.PosiZeile = r;
    e.PosiSpalte = c;
    Zeigen();
    g.setFocus();
}

void TpPosiGrid::Posi_Zeile_merken(int row, int col) {
    e.PosiZeile = row;
    e.PosiSpalte = col;
}

void TpPosiGrid::Posi_Totale_DB_rechnen() {
    dokumentSetzen();
    e.Posi_Totale_DB_rechnen();
    meldungenZeigen();
}

void TpPosiGrid::Posi_Zeilenhoehen_umschalten() {
    e.Posi_Zeilenhoehen_umschalten(JoxAppData().ReadBool("RowHeight", "klein", false));
    Zeigen();
}

// The open row is stored before anything else sees the document: the closing sequence writes the
// amount into the document index right after this.
void TpPosiGrid::Lasche_verlassen() {
    // The tab left while a text was open after Down inside it: the row moves on as Down
    // would have; a Down that already left the text moved it itself.
    const bool weiter = PosiEditorTaste == Qt::Key_Down && g.isEditing() && g.editorWidget() == g.richEditor();
    PosiEditorTaste = 0;
    Speichern_beim_Verlassen();
    if (weiter) {
        if (g.isEditing()) g.hideEditor(true);
        e.PosiZeile = std::min(e.PosiZeile + 1, std::max(1, g.rowCount() - 1));
        Posi_Zeile_zeigen();
    }
}

void TpPosiGrid::Speichern_beim_Verlassen() {
    if (!e.PosiGeaendert) return;
    // The row and the conditions it changes: one action, also as a step of the closing.
    Benutzeraktion([this] {
        if (g.isEditing()) g.hideEditor(true);
        e.Posi_Zeile_speichern(e.PosiZeile);
        if (DocumentEditor* editor = CurrentDocumentEditor()) editor->Kondi_neu_berechnen();
    });
    ::Dokument().PosiZeileGeaendert = e.PosiGeaendert ? 1 : 0;  // as the action's end left it
}

// --- editing ---------------------------------------------------------------------------------------------

std::string TpPosiGrid::einheitKlein(int r) const {
    std::string u = e.grid.cell(cMeh, r);
    if (e.w.kleinschrift) u = cp1252::lower(u);
    return u;
}

bool TpPosiGrid::keinMengenEinheit(int r) const {
    const std::string u = einheitKlein(r);
    if (u.empty()) return false;
    for (const char* k : {"T_34", "T_1301"}) {
        std::string t = IniTexte::Text(k);
        if (e.w.kleinschrift) t = cp1252::lower(t);
        if (!t.empty() && u == t) return true;
    }
    return false;
}

void TpPosiGrid::canEdit(int c, int r, bool& ok) {
    const std::string fall = e.grid.cell(cFall, r);
    if (c == cRabatt && fall == "4722") ok = false;
    else if (fall == "1000" || c == cTotal) ok = false;
    else if (istZwischentotal(fall)) ok = c == cPosNr || c == cText;
    else if (e.grid.cell(cMeh, r).find('*') != std::string::npos) ok = c >= 1 && c <= cMeh;
    else ok = c >= 1;
}

void TpPosiGrid::editorType(int c, int, widgets::CellEditor& ed) {
    widgets::GridOptions o = g.options();
    const bool tabs = c != cText || JoxAppData().ReadFloat("Regie", "TabImArtTxt") != 1;
    if (o.tabs != tabs || o.editorGrowsRow) {
        o.tabs = tabs;
        o.editorGrowsRow = false;  // the text column's height follows editorResize
        g.setOptions(o);
    }
    switch (c) {
        case cPosNr: ed = {widgets::EditorType::Normal, 12, true, {}}; break;
        case cKeTyp: ed = {widgets::EditorType::Normal, 1, true, {}}; break;
        case cText: {
            int max = 0;
            if (istRegie() && e.VerbandKatalog == 1 && !JoxAppData().ReadBool("Regie", "30breit", false)) max = 30;
            ed = {widgets::EditorType::RichText, max, false, {}};
            break;
        }
        case cSpNr:
            ed = {widgets::EditorType::PositiveNumber, 1, true, {}};
            g.setGeneralNumberFormat("%.0");
            break;
        case cSpTxt: ed = {widgets::EditorType::Normal, 12, false, {}}; break;
        case cMeh: ed = {widgets::EditorType::Normal, 10, false, {}}; break;
        case cMenge: ed = {widgets::EditorType::Float, 10, true, {}}; break;
        case cPreis:
            ed = {widgets::EditorType::Float, 10, true, {}};
            g.setGeneralNumberFormat("%.2");
            break;
        case cTotal: g.setGeneralNumberFormat("%.2"); break;
        case cMwst: ed = {widgets::EditorType::DropDownList, 0, false, {"A", "B", "C"}}; break;
        case cRabatt:
            ed.type = widgets::EditorType::Float;
            g.setGeneralNumberFormat("%.2n");
            break;
        default: break;
    }
}

void TpPosiGrid::setEditText(int c, int r, const std::string& v) {
    oeffnung.PosiLetzteEditZeile = r;
    uebernehmen(c, r, v);
    if (v.empty() && c >= 2 && c <= 7) return;
    // The shown search follows the number as it is typed; a hidden one takes the row's number when
    // the cursor brings it back.
    if (c == cPosNr && suche_ && SuchTag() == 1 && !suche_->isHidden()) {
        const posi::Suchfenster& s = posi::ArtikelSuchfenster();
        if (s.getippt) s.getippt(suche_, e.grid.cell(cPosNr, oeffnung.PosiLetzteEditZeile));
    }
    if (c == cMenge || c == cPreis) e.PosiSpalte = c;
    if (c == cTotal && e.grid.cell(cMeh, r).empty())
        for (int k : {cPreis, cTotal, cRabatt}) e.grid.setCell(k, r, "");
    if (c == cRabatt) {
        if (keinMengenEinheit(r))
            for (int k : {cMenge, cTotal, cRabatt}) e.grid.setCell(k, r, "");
        else if (e.grid.cell(cMeh, r).empty())
            for (int k : {cPreis, cTotal, cRabatt}) e.grid.setCell(k, r, "");
    }
}

void TpPosiGrid::editChange(int c, int r, const std::string& v) {
    uebernehmen(c, r, v);
    // Every keystroke recomputes the row total from the text being typed.
    if (c >= cMenge) {
        e.Totale_beim_Tippen(r, c, v);
        meldungenZeigen();
    }
    PosiVorherigeSpalte = c;
    geaendert(true);
    if (c >= cMenge) ZeigenSumme(r);
}

// After a keystroke only the row, the row below (its quantity may come from above) and the title
// and subtotal rows can differ.
void TpPosiGrid::ZeigenSumme(int row) {
    if (allesNeu_ || g.rowCount() != e.grid.rowCount() || static_cast<int>(shown_.size()) != e.grid.rowCount()) {
        Zeigen();
        return;
    }
    for (int r = 1; r < e.grid.rowCount(); ++r) {
        if (r != row && r != row + 1 && e.grid.cell(cMeh, r).find('*') == std::string::npos) continue;
        if (!gleich(e.grid.row(r), shown_[static_cast<std::size_t>(r)])) zeileZeigen(r, false);
    }
    if (total_) total_->setText(QString::fromStdString(e.totalLabel));
}

void TpPosiGrid::validate(int c, int r, std::string& v, bool& valid) {
    valid = true;
    if (r != g.row() && c != g.col()) {
        v = g.editStartText();
        e.PosiSpalte = g.col();
        e.PosiZeile = g.row();
        return;
    }
    auto ohneKostenart = [&] { return e.grid.cell(cKeTyp, r).empty(); };
    auto setzen = [&](int k, const std::string& t) { e.grid.setCell(k, r, t); };
    if (c == cText) {
        uebernehmen(c, r, v);
        if (ohneKostenart()) setzen(cKeTyp, "S");
        e.ZeilenhoeheGesperrt = false;
        e.Posi_RowHoehe_bestimmen(r);
        e.Posi_Zeile_speichern(r);
        meldungenZeigen();
        Zeigen();
        return;
    }
    if (c == cKeTyp) v = e.Posi_Kostenart_aus_Typ(v, r);
    if (c == cMenge) {
        if (e.grid.cell(cMeh, r).empty()) {
            if (!e.Posi_Text_leer(r)) v.clear();
            uebernehmen(c, r, v);
            return;
        }
        if (e.MwstMehrere && e.grid.cell(cMwst, r).empty()) setzen(cMwst, "A");
        if (keinMengenEinheit(r)) {
            hinweis("T_3060");
            v.clear();
        } else if (!JoxStrings::Trim(v).empty() && v != e.w.vonOben) {
            const bool nk3 = JoxAppData().ReadFloat("Voreinst", "NK3") != 0;
            v = Format(nk3 ? "#,###,##0.000" : "#,###,##0.00", Zahl(v));
            if (ohneKostenart()) setzen(cKeTyp, "S");
        }
        if (ohneKostenart()) setzen(cKeTyp, IniTexte::Text("T_148"));
    }
    if (c == cPreis) {
        if (e.grid.cell(cMeh, r).empty()) {
            v.clear();
            for (int k : {cPreis, cTotal, cRabatt}) setzen(k, "");
            uebernehmen(c, r, v);
            Zeigen();
            return;
        }
        if (keinMengenEinheit(r)) {
            hinweis("T_3060");
            v.clear();
            for (int k : {cMenge, cTotal, cRabatt}) setzen(k, "");
        } else if (!JoxStrings::Trim(v).empty()) {
            v = Format("#,###,##0.00", Zahl(v));
        }
    }
    setzen(cKatalog, e.w.katalog);
    uebernehmen(c, r, v);
    if (c == cMenge || c == cPreis || c == cRabatt) {
        // The total follows the value as it stands after the correction.
        e.SpaltenRabatt_Totale_rechnen(r, c, v);
        // The percentage a time-and-material row takes (or refuses) is the one the cell keeps.
        if (c == cRabatt) v = e.grid.cell(cRabatt, r);
        meldungenZeigen();
    }
    Zeigen();
}

void TpPosiGrid::cellChanging(int oldCol, int, int newCol, int newRow, bool&) {
    e.PosiSpalte = newCol;
    PosiVorherigeSpalte = oldCol;
    // The open search window follows the cursor: shown again in the first columns with the row's
    // number, hidden further right when it closes by itself.
    if (suche_ && SuchTag() > 0) {
        const posi::Suchfenster& s = posi::ArtikelSuchfenster();
        if (newCol <= cText) {
            if (suche_->isHidden()) suche_->show();
            tab.pSBArtikel->setProperty("Tag", 1);
            if (s.filterAus) s.filterAus(suche_);
            if (s.suchtext) s.suchtext(suche_, e.grid.cell(cPosNr, newRow));
            g.setFocus();
        } else if (JoxAppData().ReadBool("ArtikelSuche", "autoAufZu", false)) {
            suche_->hide();
            tab.pSBArtikel->setProperty("Tag", 2);
        }
    }
    tab.pLgesperrt->hide();
}

void TpPosiGrid::colChanging(int oldCol, int newCol, bool& allow) {
    static const std::pair<int, const char*> topics[] = {{3, "POSI42"}, {4, "POSI43"}, {5, "POSI44"},
                                                         {6, "POSI45"}, {11, "POSI46"}, {20, "POSI47"}};
    // The factor of a time-and-material row has a topic of its own, unless the surcharge's was the last.
    const bool nachZuschlag = JoxAppData().ReadString("Schulung", "Point", "") == "REG20";
    for (const auto& [c, t] : topics)
        if (c == newCol) JoxLogfile::ShowVideoTopic(t);
    if (newCol == cRabatt && istRegie() && !nachZuschlag) JoxLogfile::ShowVideoTopic("REG21");
    Gridschrift_setzen();
    e.PosiSpalte = newCol;
    const int r = e.PosiZeile;
    // An article just typed that became a title: leaving its number elsewhere than to the column
    // the lookup chose takes the article again and keeps the cursor.
    const bool ausArtikel = r == oeffnung.PosiLetzteEditZeile && r == g.row() && newCol != PosiArtikelZielSpalte && oeffnung.PosiTitelAusArtikel;
    if (ausArtikel && oldCol == cPosNr && e.Posi_B(true)) {
        allow = false;
        e.PosiSpalte = oldCol;
        e.Posi_Preise_laden(r);
        preiseZeigen();
        meldungenZeigen();
        Zeigen();
        if (r >= g.rowCount() - 1)
            QTimer::singleShot(0, this, [this] { Benutzeraktion([this] { pLdmSBZeileEinClick(); }); });
        return;
    }
    if (ausArtikel && oldCol == cSpNr) {
        const int n = static_cast<int>(e.grid.number(cSpNr, r));
        if (n >= 1 && n <= 10) {
            allow = false;
            e.PosiSpalte = oldCol;
            return;
        }
    }
    if (oldCol == cText) e.grid.at(cText, r).farbe = markFarbe();
    if (oldCol == cText) {
        if (e.grid.cell(cKeTyp, r).empty() && !e.Posi_Text_leer(r))
            e.grid.setCell(cKeTyp, r, e.w.kostenarten.buchstaben[0].empty() ? "S" : e.w.kostenarten.buchstaben[0]);
    }
    if (e.grid.cell(cFall, r) == "1000") e.grid.setCell(cKeTyp, r, "");
    e.Posi_Zeile_speichern(r);
    meldungenZeigen();
}

void TpPosiGrid::rowChanging(int oldRow, int newRow, bool&) {
    if (e.PosiGeaendert) e.Posi_Zeile_speichern(oldRow);
    // A new row starts without the alignment, numbering and bullets of the row left.
    Formatknoepfe_loesen({"pTBlinks", "pTBmitte", "pTBrechts", "pTBPunkte", "pTBNummer"});
    if (e.grid.valid(oldRow) && oldRow > 0 && e.grid.cell(cKeTyp, oldRow).empty() && !e.Posi_Text_leer(oldRow)) {
        e.grid.setCell(cKeTyp, oldRow, "S");
    }
    // The text cell of the row left loses the highlight; subtotals and page breaks keep their colour.
    if (e.grid.valid(oldRow) && oldRow > 0 && oldRow != newRow) {
        const std::string& fall = e.grid.cell(cFall, oldRow);
        if (!istZwischentotal(fall) && fall != "1000") e.grid.at(cText, oldRow).farbe = kKeineFarbe;
    }
    e.PosiZeile = newRow;
    PosiHoeheAnpassen = false;
    g.clearRowSelection();
    Gridschrift_setzen();
    if (!JoxStrings::Trim(e.grid.cell(cPosNr, newRow)).empty()) {
        if (!pTimerPreise1_6.isActive()) pTimerPreise1_6.start();
    } else {
        e.Posi_Preisanzeige_zuruecksetzen();
        e.grid.at(cPosNr, newRow).schrift = kSchwarz;
        preiseZeigen();
    }
    meldungenZeigen();
    ::Dokument().PosiZeileGeaendert = e.PosiGeaendert ? 1 : 0;
}

void TpPosiGrid::checkBoxClick(int c, int r, bool state) {
    if (!e.grid.valid(r) || r < 1) return;
    if (c == cNetto) {
        e.grid.row(r).netto.an = state;
        shown_[static_cast<std::size_t>(r)].netto.an = state;
        geaendert(true);
        e.Posi_Zeile_speichern(r);
    } else if (c == cMark) {
        e.grid.row(r).mark.an = state;
        shown_[static_cast<std::size_t>(r)].mark.an = state;
        // The click's own Shift counts too: a bare Shift press may report no modifier.
        PosiShiftGedrueckt = PosiShiftGedrueckt || (QApplication::keyboardModifiers() & Qt::ShiftModifier);
        if (state && !PosiShiftGedrueckt) oeffnung.PosiMarkAnker = r;
        if (!state) oeffnung.PosiMarkAnker = 0;
        if (PosiShiftGedrueckt) {
            e.Posi_Bereich_markieren(r, oeffnung.PosiMarkAnker);
            PosiShiftGedrueckt = false;
        }
        e.PosiZeile = r;
        e.PosiSpalte = 1;
        Zeigen();
    }
    meldungenZeigen();
}

void TpPosiGrid::clickCell(int c, int r) {
    if (r < 1) return;
    Sicherung_vormerken();
    if (g.richEditor()->toPlainText().isEmpty()) {
        const JoxAppData ad;
        const std::string f = ad.ReadString("Posi Font", "Schriftart", "");
        const int sz = ad.ReadInteger("Posi Font", "Grad", 0);
        if (sz > 0) tab.pCBoxFontSize->setCurrentText(QString::number(sz));
        schriftWaehlen(tab.pCBFont, QString::fromStdString(f));
    }
    e.PosiZeile = r;
    e.PosiSpalte = c;
    tab.pRapListBox->hide();
    tab.pLAktPos->setText(QString::fromStdString(IniTexte::Text("T_651") + ": " + std::to_string(r)));
    if (c == cMark) {
        // A click on the mark column starts no editing: the cursor waits on the total.
        g.hideEditor(true);
        e.PosiSpalte = cTotal;
        if (g.row() != r || g.col() != cTotal) g.moveTo(cTotal, r);
        return;
    }
    if (c == cKnopf) Posi_Artikelsuche_F4(r);
    if (c != cMark && oeffnung.PosiKopierModus == 11) {
        if (FensterFuerDokument(einfuegen_)) einfuegen_->popup(QCursor::pos());
        return;
    }
    if (r >= g.rowCount() - 12 && e.Posi_Leerzeilen_zaehlen() < 12) {
        e.Posi_Zeilen_anfuegen(15);
        Zeigen();
    }
}

void TpPosiGrid::mouseDown(Qt::MouseButton b, QPoint pos, Qt::KeyboardModifiers) {
    oeffnung.PosiTitelAusArtikel = false;
    if (b != Qt::RightButton) return;
    bool eine = false;
    for (int r = 1; r < e.grid.rowCount(); ++r) eine = eine || e.grid.row(r).mark.an;
    if (!eine && e.grid.valid(e.PosiZeile)) {
        e.grid.row(e.PosiZeile).mark.an = true;
        Zeigen();
    }
    if (FensterFuerDokument(markiert_)) markiert_->popup(g.mapToGlobal(pos));
}

// The current row's price without the VAT of its class: the rates of the document's VAT rows.
void TpPosiGrid::pLMDSBMWStexClick() {
    JoxLogfile::ShowVideoTopic("POSI34");
    g.hideEditor(true);
    e.PosiZeile = std::max(1, g.row());
    if (!e.grid.valid(e.PosiZeile)) return;
    std::vector<std::pair<std::string, double>> saetze;
    DocumentWindow* w = CurrentDocumentWindow();
    if (auto* kond = w ? w->Control<widgets::StringGrid>("pAdvSGKond") : nullptr) {
        const int tt = Kondi_Blockzeile(5), nt = Kondi_Blockzeile(6);
        for (int r = tt + 1; tt > 0 && r < nt && r <= tt + 3 && r < kond->rowCount(); ++r)
            saetze.emplace_back(kond->cell(2, r), JoxStrings::ToNumber(kond->cell(3, r), false));
    }
    e.Posi_Preis_exkl_MWST(saetze);
    meldungenZeigen();
    Zeigen();
    Posi_Zeile_zeigen();
}

// A picture dropped on a text becomes a picture row, as wide as chosen in the size dialog.
void TpPosiGrid::bildEinfuegen(int c, int r, const std::filesystem::path& file, bool& allow) {
    allow = c == cText && !istRegie() && e.grid.valid(r) && r > 0;
    if (!allow) return;
    JoxLogfile::WriteLog("pAdvSGPosiBOleDropFile", "Filename", file.string());
    const QImage bild(QString::fromStdString(file.string()));
    if (bild.isNull() || bild.width() < 1) {
        // Nothing was stored or lost: the file is no picture the row could show.
        allow = false;
        e.fehler.push_back(IniTexte::Text("T_2315") + "  " + os::toWindowsPath(file));
        meldungenZeigen();
        return;
    }
    // The proposal: the picture's own millimetres at 96 pixels per inch; the dialog takes the last
    // chosen width in these proportions.
    int breite = std::max(1, static_cast<int>(bild.width() / 3.7795275590549999));
    int hoehe = std::max(1, static_cast<int>(bild.height() / 3.7795275590549999));
    if (TpFrmPicGroesse::Zeigen(hoehe, breite, DocumentWindowWidget()) != QDialog::Accepted) {
        allow = false;
        return;
    }
    BildBreiteMm = breite;
    // The height the picture takes at that width, aspect kept: the same as when the document is
    // opened again.
    const int px = static_cast<int>(BildBreiteMm * 3.7795275590549999);
    const int h = std::max(16, bildHoehe(os::toWindowsPath(file), px));
    Zeile& z = e.grid.row(r);
    z.hoehe = h;
    z.bild = os::toWindowsPath(file);
    z.z[cFall].text = "666";
    z.z[cKeTyp].kommentar = os::toWindowsPath(file);
    z.z[cSpNr].kommentar = std::to_string(BildBreiteMm);
    z.z[cMark].text = ".";
    JoxLogfile::WriteLog("PosiB_14", "RowHeight", std::to_string(h));
    geaendert(true);
    JoxLogfile::WriteLog("DragDrop", "Row", std::to_string(r));
    e.Posi_Zeile_speichern(r);
    meldungenZeigen();
    Zeigen();
}

// Ctrl+V: the clipboard's cells (tabs and lines) into the editable cells from the cursor on; a
// quantity or price pasted recomputes its row.
void TpPosiGrid::einfuegenAusZwischenablage() {
    const QString text = QApplication::clipboard()->text();
    if (text.isEmpty()) return;
    const QStringList zeilen = text.split(QRegularExpression(QStringLiteral("\r?\n")));
    std::vector<int> geaenderte;
    int r = g.row();
    for (int i = 0; i < zeilen.size() && r < e.grid.rowCount(); ++i, ++r) {
        if (i == zeilen.size() - 1 && zeilen[i].isEmpty()) break;
        int c = g.col();
        for (const QString& v : zeilen[i].split(QLatin1Char('\t'))) {
            bool ok = true;
            canEdit(c, r, ok);
            if (c < kSpalten && ok) {
                const std::string wert = (c == cMenge || c == cPreis ? v.left(29) : v).toStdString();
                e.grid.setCell(c, r, wert);
                if (c == cMenge || c == cPreis || c == cRabatt) e.SpaltenRabatt_Totale_rechnen(r, c, wert);
                if (geaenderte.empty() || geaenderte.back() != r) geaenderte.push_back(r);
            }
            ++c;
        }
    }
    for (int z : geaenderte) {
        e.PosiGeaendert = true;
        e.Posi_Zeile_speichern(z);
    }
    geaendert(e.PosiGeaendert);
    meldungenZeigen();
    Zeigen();
}

// A row dragged to another place: the engine's rows follow the grid and are stored in the new
// order, so what is shown is what is stored.
void TpPosiGrid::zeileGezogen(int from, int to) {
    if (!e.grid.valid(from) || !e.grid.valid(to) || from < 1 || to < 1) return;
    const Zeile z = e.grid.row(from);
    e.grid.removeRow(from);
    e.grid.insertRows(to, 1);
    e.grid.row(to) = z;
    if (static_cast<int>(shown_.size()) == e.grid.rowCount()) {
        const Zeile s = shown_[static_cast<std::size_t>(from)];
        shown_.erase(shown_.begin() + from);
        shown_.insert(shown_.begin() + to, s);
    }
    bildGezeigt_.clear();
    for (int r = 1; r < e.grid.rowCount(); ++r)
        if (g.hasPicture(cText, r)) bildGezeigt_[r] = e.grid.at(cKeTyp, r).kommentar;
    e.Posi_alle_speichern(1);
    e.Posi_Titel_Totale_rechnen();
    e.PosiZeile = to;
    meldungenZeigen();
    Zeigen();
}

// A click or resize in the title row stores the widths the user may change.
void TpPosiGrid::mouseUp(QPoint p) {
    const int kopf = g.rowHeight(0);
    if (p.y() <= 0 || p.y() >= kopf + 10) return;
    const JoxAppData ad;
    const std::pair<int, const char*> spalten[] = {{cPosNr, "PosSGArtNr"}, {cSpTxt, "PosSGSpTxt"}, {cMeh, "PosSGMeh"},
                                                   {cMenge, "PosSGMenge"}, {cPreis, "PosSGPreis"}, {cTotal, "PosSGTotal"},
                                                   {cRabatt, "PosSGFaktor"}};
    for (const auto& [c, key] : spalten) ad.WriteInteger("Spalten", key, true, g.colWidth(c));
    ad.WriteString("Positionen", "BreiteTab", true, std::to_string(g.colWidth(cText)));
    int summe = 0;
    for (int c = 0; c < kSpalten; ++c) {
        JoxLogfile::WriteLog("Weite CTabB", std::to_string(c), std::to_string(g.colWidth(c)));
        summe += g.colWidth(c);
    }
    JoxLogfile::WriteLog("Weite TabB", "", std::to_string(summe + 22));
    e.PosiTextBreite = std::max(g.colWidth(cText), 50);
}

// --- keys -------------------------------------------------------------------------------------------------

void TpPosiGrid::leaveCheck(bool nachEnter, bool& spalte20) {
    spalte20 = false;
    const int r = e.PosiZeile;
    std::string t = e.grid.cell(cSpTxt, r);
    t.erase(std::remove_if(t.begin(), t.end(), [](char ch) { return ch == ':' || ch == '.'; }), t.end());
    const std::string w = cp1252::upper(IniTexte::Text("T_1418"));
    if (!w.empty() && cp1252::upper(t).rfind(w, 0) == 0) {
        e.grid.at(cNetto, r).schrift = kSchwarz;
        e.grid.at(cRabatt, r).schrift = kSchwarz;
        if (nachEnter) {
            e.PosiSpalte = cRabatt;
            spalte20 = true;
        }
        return;
    }
    if (e.VerbandKatalog != 0 && !JoxStrings::Trim(e.grid.cell(cPosNr, r)).empty())
        e.Posi_Artikel_pruefen(static_cast<int>(e.grid.number(cSpNr, r)), r, e.grid.number(cPreis, r));
    else if (e.VerbandKatalog == 0)
        e.grid.setCell(cVerband, r, "0");
}

void TpPosiGrid::keyDown(int& key, Qt::KeyboardModifiers mods) {
    const bool ctrl = mods & Qt::ControlModifier, shift = mods & Qt::ShiftModifier;
    const int c = g.col(), r = g.row();
    if (ctrl && key == Qt::Key_A) {
        key = 0;
        return;
    }
    if (ctrl && !shift) return;
    PosiShiftGedrueckt = shift || key == Qt::Key_Shift;
    if (c == cRabatt && e.grid.cell(cFall, r) == "4722") {
        key = 0;
        return;
    }
    if (suchfensterTaste(key, c, r, shift)) return;
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    auto zeigen = [&] {
        key = 0;
        Posi_Zeile_zeigen();
    };
    auto schliessen = [&] {
        if (g.isEditing()) g.hideEditor(true);
    };
    if (key == Qt::Key_Down && r >= g.rowCount() - 1) {
        key = 0;
        return;
    }
    if (key == Qt::Key_Escape) {
        e.PosiZeile = r;
        e.PosiSpalte = 1;
        zeigen();
        return;
    }
    if (c == cTotal) return;
    if (c >= 11 && key == Qt::Key_Right) return;
    bool alsEnter = enter || (key == Qt::Key_Right && c <= 10) || key == Qt::Key_Tab;
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        if (shift || c <= 3) {
            schliessen();
            e.PosiSpalte = 1;
            e.PosiZeile = key == Qt::Key_Down ? r + 1 : (r > 1 ? r - 1 : r);
            zeigen();
            return;
        }
        if (istRegie()) {
            e.PosiZeile = r;
            bool s20;
            leaveCheck(false, s20);
        }
    }
    if (ctrl && shift && (key == Qt::Key_V || key == Qt::Key_C)) {
        QApplication::clipboard()->clear();
        if (key == Qt::Key_V) geaendert(true);
        key = 0;
        return;
    }
    e.PosiZeile = r;
    switch (key) {
        case Qt::Key_F9:
            if (c == cPosNr && !JoxStrings::Trim(e.grid.cell(cPosNr, r)).empty()) {
                schliessen();
                e.PosiSpalte = 1;
                if (oeffnung.PosiNeueZeile) {
                    if (e.Posi_B(true)) {
                        e.Posi_Preise_laden(r);
                        preiseZeigen();
                        e.grid.setCell(cPosNr, r, "");
                        e.PosiSpalte = 1;
                        geaendert(true);  // the row is stored as it is shown
                    } else {
                        e.PosiSpalte = cKeTyp;
                    }
                } else {
                    pTimerPreise1_6.setInterval(80);
                    pTimerPreise1_6.start();
                    e.PosiSpalte = cKeTyp;
                }
                oeffnung.PosiNeueZeile = false;
                meldungenZeigen();
                zeigen();
            }
            return;
        case Qt::Key_F4:
            key = 0;
            if (c == cPosNr) pSBArtikelClick();
            else if (c == cText) Artikelliste_einfuegen(false);
            return;
        case Qt::Key_F2:
            key = 0;
            pLdmSBZeileEinClick();
            return;
        case Qt::Key_F3:
            key = 0;
            pBBZeileDelClick();
            return;
        case Qt::Key_F5:
            if (istRegie()) {
                key = 0;
                Suche_schliessen();
                pLMDSBNeuerRapportClick();
            }
            return;
        case Qt::Key_F8:
            if (istRegie() && c == cPosNr) {
                key = 0;
                if (g.isEditing()) g.hideEditor(true);
                e.PosiZeile = r;
                if (Posi_Zuschlag_einfuegen(e)) {
                    geaendert(true);
                    Zeigen();
                    g.setFocus();
                    Posi_Zeile_zeigen();
                }
            }
            return;
        default: break;
    }
    if (alsEnter) {
        schliessen();
        e.PosiZeile = r;
        bool s20 = false;
        switch (c) {
            case cPosNr: {
                const bool noEnter = JoxAppData().ReadBool("ArtikelSuche", "NoEnter", false);
                if (!noEnter && e.Posi_B(true)) {
                    e.Posi_Preise_laden(r);
                    preiseZeigen();
                    const std::string meh = e.grid.cell(cMeh, r);
                    PosiArtikelZielSpalte = meh.empty() ? cMeh : cMenge;
                    if (JoxAppData().ReadBool("Regie", "aufSpNr", false)) {
                        e.PosiSpalte = cSpNr;
                    } else if (meh.find('*') == std::string::npos) {
                        e.PosiSpalte = cMenge;
                    } else {
                        e.grid.setCell(cPreis, r, "");
                        oeffnung.PosiTitelAusArtikel = true;
                        e.PosiSpalte = 1;
                        e.PosiZeile = r + 1;
                    }
                } else {
                    e.PosiSpalte = cText;
                }
                oeffnung.PosiNeueZeile = false;
                meldungenZeigen();
                break;
            }
            case cKeTyp: e.PosiSpalte = cText; break;
            case cText: e.PosiSpalte = cMeh; break;
            case cSpNr: {
                e.PosiSpalte = cSpTxt;
                const int n = static_cast<int>(e.grid.number(cSpNr, r));
                if (n >= 1 && n <= 10) {
                    e.Posi_Preisspalte_setzen(n, e.preisfelder[static_cast<std::size_t>(n - 1)].meh);
                    e.PosiSpalte = cSpTxt;
                    meldungenZeigen();
                }
                break;
            }
            case cSpTxt: e.PosiSpalte = cMeh; break;
            case cMeh: e.PosiSpalte = cMenge; break;
            case cMenge: {
                e.PosiSpalte = cPreis;
                if (istRegie()) {
                    leaveCheck(true, s20);
                    if (s20) break;
                }
                const std::string p = JoxStrings::Trim(e.grid.cell(cPreis, r));
                if (p.empty() || Zahl(p) == 0 || JoxAppData().ReadBool("Positionen", "zuPreis", false)) {
                    e.PosiSpalte = cPreis;
                } else {
                    e.PosiSpalte = 1;
                    e.PosiZeile = r + 1;
                }
                break;
            }
            case cPreis:
                if (istRegie()) {
                    leaveCheck(true, s20);
                    if (s20) break;
                }
                e.PosiSpalte = 1;
                e.PosiZeile = r + 1;
                break;
            case cRabatt:
                e.PosiSpalte = 1;
                e.PosiZeile = r + 1;
                break;
            default:
                if (enter || key == Qt::Key_Tab) return;  // the other columns leave Enter to the grid
                return;
        }
        if (e.PosiZeile >= g.rowCount()) {
            e.Posi_Zeile_anhaengen(10, 0);
            meldungenZeigen();
            Zeigen();
        }
        zeigen();
        return;
    }
    if (key == Qt::Key_P && c == cMenge && !e.w.vonOben.empty()) {
        if (g.isEditing()) g.hideEditor(false);
        uebernehmen(cMenge, r, e.w.vonOben);
        e.grid.setCell(cTotal, r, "");
        e.grid.setCell(cRabatt, r, "");
        e.grid.setCell(cFall, r, "4711");
        e.SpaltenRabatt_Totale_rechnen(r, cMenge, e.w.vonOben);
        e.PosiSpalte = cMenge;
        geaendert(true);
        e.Posi_Zeile_speichern(r);
        meldungenZeigen();
        g.setCell(cMenge, r, e.w.vonOben);
        zeigen();
        return;
    }
    widgets::GridOptions o = g.options();
    if (key == Qt::Key_Down || key == Qt::Key_Up) {
        if (o.advanceOnEnter || o.alwaysEdit) {
            o.advanceOnEnter = false;
            o.alwaysEdit = false;
            g.setOptions(o);
        }
        schliessen();
        return;
    }
    if (key == Qt::Key_Left) {
        g.setFocus();
        return;
    }
    if (key >= Qt::Key_Shift && key <= Qt::Key_ScrollLock) return;  // a bare modifier
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35) return;
    // Setting the options repaints the whole grid: only when they change, not on every character.
    if (!o.editing || !o.advanceOnEnter || !o.alwaysEdit) {
        o.editing = true;
        o.advanceOnEnter = true;
        o.alwaysEdit = true;
        g.setOptions(o);
    }
    if (e.PosiSpalte == 1 && r >= g.rowCount() - 12 && e.Posi_Leerzeilen_zaehlen() < 12) {
        e.Posi_Zeile_anhaengen(10, 0);
        meldungenZeigen();
        Zeigen();
    }
    oeffnung.PosiNeueZeile = true;
}

void TpPosiGrid::keyUp(int key, Qt::KeyboardModifiers) {
    PosiShiftGedrueckt = false;
    if (key == Qt::Key_Control) {
        widgets::GridOptions o = g.options();
        o.disjunctRowSelect = false;
        g.setOptions(o);
    }
    if (key == Qt::Key_F10 && !istRegie()) {
        const int r = e.PosiZeile;
        if (!e.grid.valid(r) || r < 1) return;
        e.grid.setCell(cFall, r, e.grid.cell(cFall, r) == "4722" ? "" : "4722");
        e.SpaltenRabatt_Totale_rechnen(r, cMenge, e.grid.cell(cMenge, r));
        geaendert(true);
        e.Posi_Zeile_speichern(r);
        meldungenZeigen();
        Zeigen();
    }
}

// Keys in the open text editor: the arrows leave the text at its edges, Enter goes on with
// [Regie] "weiterEnter", F2 and F3 work as in the grid.
void TpPosiGrid::textKeyDown(int& key, Qt::KeyboardModifiers mods) {
    widgets::RichEdit* ed = g.richEditor();
    if (!ed) return;
    const int c = g.col(), r = g.row();
    const QTextCursor cur = ed->textCursor();
    auto weiter = [&](int row, int col) {
        key = 0;
        g.hideEditor(true);
        e.PosiZeile = row;
        e.PosiSpalte = col;
        Posi_Zeile_zeigen();
    };
    const bool scroll = ed->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    QTextCursor probe = cur;
    PosiEditorTaste = key;
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (JoxAppData().ReadFloat("Regie", "weiterEnter") != 0 && !(mods & Qt::ControlModifier)) {
                // The row takes the height of the finished text before the cursor goes on.
                const int h = widgets::RichEdit::heightForWidth(ed->rtf(), std::max(20, e.PosiTextBreite - 8), ed->font()) + 8;
                JoxLogfile::WriteLog("PosiB_13", "RowHeight", std::to_string(h));
                weiter(r, c + 1);
                e.grid.row(r).hoehe = h;
                Zeigen();
            } else {
                PosiHoeheAnpassen = true;
                if (mods & Qt::ControlModifier) {
                    // Ctrl+Enter is a line break too (the editor itself ignores it).
                    key = 0;
                    ed->textCursor().insertBlock();
                }
            }
            break;
        case Qt::Key_Right:
            if (!cur.hasSelection() && cur.atEnd()) weiter(r, c + 1);
            break;
        case Qt::Key_Left:
            if (!cur.hasSelection() && cur.atStart()) weiter(r, c - 1);
            break;
        case Qt::Key_Up:
            if (!scroll && r > 1 && !probe.movePosition(QTextCursor::Up)) weiter(r - 1, cText);
            break;
        case Qt::Key_Down:
            if (!scroll && r < g.rowCount() - 1 && !probe.movePosition(QTextCursor::Down)) weiter(r + 1, cText);
            else if (!scroll) PosiHoeheAnpassen = true;
            break;
        case Qt::Key_F2:
            key = 0;
            g.hideEditor(true);
            pLdmSBZeileEinClick();
            break;
        case Qt::Key_F3:
            key = 0;
            g.hideEditor(true);
            pBBZeileDelClick();
            break;
        case Qt::Key_F4:
            key = 0;
            Artikelliste_einfuegen(true);
            break;
        default: PosiHoeheAnpassen = true; break;
    }
}

// The header memo marks a document imported from a tender: its texts start in size 8.
bool TpPosiGrid::ausAusschreibung() const {
    DocumentWindow* w = CurrentDocumentWindow();
    auto* m = w ? w->Control<QPlainTextEdit>("pMBasisdaten") : nullptr;
    return m && m->toPlainText().contains(QStringLiteral("SIA451"));
}

// The editor asks for the height its text needs: the row grows with it, up to the visible grid;
// beyond that the row stays as high as the grid allows and the editor scrolls.
void TpPosiGrid::editorResize(int h) {
    widgets::RichEdit* ed = g.richEditor();
    if (!PosiHoeheAnpassen) return;
    PosiHoeheAnpassen = false;
    if (h == PosiLetzteGroesse) return;
    PosiLetzteGroesse = h;
    if (!g.isEditing() || g.editorWidget() != ed || h <= 0) return;
    const int r = g.row();
    if (!e.grid.valid(r) || r < 1) return;
    const int sel = ed->selStart();
    const int sicht = g.viewport()->height() + g.rowHeight(0);
    auto zeilenHoehe = [&](int hoehe) {
        e.grid.row(r).hoehe = hoehe;
        g.setRowHeight(r, hoehe);
        if (r < static_cast<int>(shown_.size())) shown_[static_cast<std::size_t>(r)].hoehe = hoehe;
    };
    // Closed and opened again so that the editor takes its new frame; the caret stays.
    auto neuOeffnen = [&](bool balken) {
        g.hideEditor(true);
        e.PosiSpalte = cText;
        ed->setVerticalScrollBarPolicy(balken ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        if (balken) zeilenHoehe(sicht - 48);
        g.setFocus();
        if (g.row() != r || g.col() != cText) g.moveTo(cText, r);
        widgets::GridOptions o = g.options();
        o.editing = o.advanceOnEnter = o.alwaysEdit = true;
        g.setOptions(o);
        g.showEditor();
        ed->setSelection(std::min(sel, static_cast<int>(ed->toPlainText().size())), 0);
    };
    if (h > sicht - g.rowHeight(0) - 50) {
        if (ed->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOn) {
            neuOeffnen(true);
            e.grid.setCell(18, r, std::to_string(sicht - 48));
        }
        return;
    }
    if (ed->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn) neuOeffnen(false);
    const QRect zelle = g.visualRect(g.model()->index(r - 1, cText));
    // At the lower edge the rows move up, so the growing text stays in sight while typing.
    if (zelle.top() + h + g.rowHeight(0) > sicht - 34 && r + 1 < g.rowCount())
        g.scrollTo(g.model()->index(r, cText), QAbstractItemView::PositionAtCenter);
    zeilenHoehe(h < 30 ? 30 : h + 11);
}

// The font boxes follow the caret; an empty text shows the fonts it will start with.
void TpPosiGrid::editorSelChange() {
    widgets::RichEdit* ed = g.richEditor();
    if (!g.isEditing() || g.editorWidget() != ed || inSelChange_) return;
    inSelChange_ = true;
    const int r = g.row();
    const bool leer = ed->toPlainText().isEmpty();
    QComboBox* font = tab.pCBFont;
    QComboBox* grad = tab.pCBoxFontSize;
    auto zeige = [&](const QString& f, double sz) {
        schriftWaehlen(font, f);
        if (sz > 0) grad->setCurrentText(QString::number(static_cast<int>(sz + 0.5)));
    };
    // The style buttons stand down while the caret's text has that style.
    auto stil = [&](const char* name, bool an) {
        if (auto* b = tab.findChild<QToolButton*>(name)) b->setChecked(an);
    };
    auto stile = [&] {
        stil("pTBfett", ed->selBold());
        stil("pTBkursiv", ed->selItalic());
        stil("pTBunterstrich", ed->selUnderline());
    };
    if (!leer || g.col() != cText) {
        stile();
        zeige(ed->selFontName(), ed->selFontSize());
    } else {
        // An empty text starts over: position font in the size of new texts, every button up,
        // then the style buttons as the caret's style is.
        const JoxAppData ad;
        const QString pf = QString::fromStdString(ad.ReadString("Posi Font", "Schriftart", ""));
        const int pg = PosiEditorGrad;
        if (!pf.isEmpty() || pg > 0) ed->setDefaultFont(pf.isEmpty() ? ed->font().family() : pf, pg > 0 ? pg : 10);
        zeige(pf, pg);
        Formatknoepfe_loesen({"pTBfett", "pTBkursiv", "pTBunterstrich", "pTBlinks", "pTBmitte", "pTBrechts",
                              "pTBPunkte", "pTBNummer", "pTBSpell", "pTBcopy", "pTBpast", "pTBreplace"});
        stile();
        if (istTitelZeile(r)) {
            zeige(QString::fromStdString(ad.ReadString("PosTitel Font", "Schriftart", "")),
                  ad.ReadInteger("PosTitel Font", "Grad", 0));
        } else if (ausAusschreibung()) {
            grad->setCurrentText("8");
        }
    }
    inSelChange_ = false;
}

// Entering a text: the live spelling works on it, an empty text takes the fonts it starts with,
// and the tab stops of the settings apply.
void TpPosiGrid::editorEnter(int r) {
    widgets::RichEdit* ed = g.richEditor();
    const JoxAppData ad;
    // A new text starts its own height requests; only a row at the grid's limit keeps the scroll bar.
    PosiLetzteGroesse = -1;
    if (g.rowHeight(r) < g.viewport()->height() + g.rowHeight(0) - 48)
        ed->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The live marking moves to the position text when the setting wants it there (the
    // dictionary is loaded only then).
    const bool live = ad.ReadBool("Voreinst", "LiveSpellTabelle", false);
    if (live) mainspell::SetLiveEditor(ed);
    if (DocumentWindow* w = CurrentDocumentWindow()) w->SetLiveSpelling(live);
    QPalette pal = ed->palette();
    pal.setColor(QPalette::Base, Qt::white);
    ed->setPalette(pal);
    ed->moveCursor(QTextCursor::End);
    QComboBox* font = tab.pCBFont;
    QComboBox* grad = tab.pCBoxFontSize;
    const bool leer = ed->toPlainText().isEmpty();
    const QSignalBlocker block(ed);  // fonts of an empty text and tab stops change no row
    auto boxen = [&] {
        const double sz = grad->currentText().toDouble();
        ed->setDefaultFont(font->currentText(), sz > 0 ? sz : 10);
        ed->setSelFontName(font->currentText());
        if (sz > 0) ed->setSelFontSize(sz);
    };
    if (leer && istTitelZeile(r)) {
        const std::string f = ad.ReadString("PosTitel Font", "Schriftart", "");
        const int sz = ad.ReadInteger("PosTitel Font", "Grad", 0);
        schriftWaehlen(font, QString::fromStdString(f));
        if (sz > 0) grad->setCurrentText(QString::number(sz));  // also the size of new texts
        boxen();
    } else if (leer) {
        if (ausAusschreibung()) grad->setCurrentText("8");
        boxen();
    }
    if (PosiFormatGewaehlt) {
        boxen();
        PosiFormatGewaehlt = false;
    } else if (!leer) {
        schriftWaehlen(font, ed->selFontName());
        grad->setCurrentText(QString::number(static_cast<int>(ed->selFontSize() + 0.5)));
    } else if (!istTitelZeile(r)) {
        // An empty position starts in the position font (a tender's texts in their size 8).
        const QString f = QString::fromStdString(ad.ReadString("Posi Font", "Schriftart", ""));
        const int sz = ausAusschreibung() ? 8 : PosiEditorGrad;
        if (!f.isEmpty()) {
            schriftWaehlen(font, f);
            ed->setSelFontName(f);
        }
        if (sz > 0) {
            grad->setCurrentText(QString::number(sz));
            ed->setSelFontSize(sz);
        }
        ed->setDefaultFont(f.isEmpty() ? font->currentText() : f, sz > 0 ? sz : grad->currentText().toDouble());
        ed->setSelBold(false);
        ed->setSelUnderline(false);
    }
    if (ad.ValueExists("Positionen", "TabAktiv") && ad.ReadBool("Positionen", "TabAktiv", false)) {
        const std::vector<int> stops = Tabstopps();
        std::vector<int> twips;
        for (int t : stops) twips.push_back(t * 20);
        QTextCursor alle = ed->textCursor();
        const int pos = alle.position();
        ed->selectAllText();
        ed->setParaTabs(twips);
        alle.setPosition(pos);
        ed->setTextCursor(alle);
    }
}

std::vector<int> TpPosiGrid::Tabstopps() {
    const JoxAppData ad;
    const int t3 = ad.ReadInteger("Positionen", "Tab3", 180);
    return {ad.ReadInteger("Positionen", "Tab1", 6), ad.ReadInteger("Positionen", "Tab2", 144), t3,
            ad.ReadInteger("Positionen", "Tab4", t3), ad.ReadInteger("Positionen", "Tab5", t3),
            ad.ReadInteger("Positionen", "Tab6", t3)};
}

// The positions as a workbook in the archive folder of the project, one sheet "RUDUD".
void TpPosiGrid::pLMDExcelExportClick() {
    JoxLogfile::ShowVideoTopic("POSI36");
    std::string ordner = JoxAppData().ReadString("Archiv", "Pfad", "");
    if (ordner.empty()) ordner = JoxPfade().DataPath();
    ordner = JoxStrings::NormalizePath(ordner);
    while (!ordner.empty() && ordner.back() == '\\') ordner.pop_back();
    if (cp1252::upper(ordner).find("\\ARCHIV") == std::string::npos)
        ordner += "\\Archiv";
    std::error_code ec;
    std::filesystem::create_directory(os::toHostPath(ordner), ec);
    // The project's name made file-safe: a name like ".." must not lead out of the archive folder.
    std::string projekt = JoxStrings::CleanFileName(::Dokument().aKBezOrdner);
    if (!JoxPCloud::IsPlainName(projekt)) projekt = "_";
    ordner += "\\" + projekt;
    std::filesystem::create_directory(os::toHostPath(ordner), ec);
    QFileDialog d(DocumentWindowWidget(), QString(), QString::fromStdString(os::toHostPath(ordner).string()));
    d.setObjectName("pFileSaveDialog1");
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setOption(QFileDialog::DontUseNativeDialog);
    // The dialog's own size grip would lie over its OK and cancel buttons; its frame still sizes it.
    d.setSizeGripEnabled(false);
    // The name's ending chooses the writer: ".xls" an Excel 97-2003 workbook, ".xlsx" the newer one.
    d.setNameFilters({"Excel 97-2003 (*.xls)", "Excel (*.xlsx)"});
    d.selectFile("Positionen.xls");
    if (ShowPlacedDialog(&d) != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
    std::string fehler;
    widgets::ExportOptions o;
    o.firstRow = 0;
    if (!g.exportXlsx(std::filesystem::path(d.selectedFiles().first().toStdString()), "RUDUD", fehler, o)) {
        e.meldungen.push_back(fehler);
        meldungenZeigen();
    }
}

// F4 in the text: the articles handed over by the article windows ([Artikel] "ArtNr") fill the
// row; a row with an article number shows its prices, one without goes back to the number.
void TpPosiGrid::Artikelliste_einfuegen(bool ausEditor) {
    const int r = std::clamp(g.row(), 1, std::max(1, g.rowCount() - 1));
    e.PosiZeile = r;
    if (g.isEditing()) g.hideEditor(true);
    e.Posi_Artikelliste_einfuegen();
    meldungenZeigen();
    Zeigen();
    if (!JoxStrings::Trim(e.grid.cell(cPosNr, r)).empty()) {
        e.Posi_Preise_laden(r);
        preiseZeigen();
        meldungenZeigen();
        // From the text of the last row a new row follows, so typing can go on.
        if (ausEditor && r >= g.rowCount() - 1) pLdmSBZeileEinClick();
    } else {
        e.PosiSpalte = 1;
    }
    g.setFocus();
    Posi_Zeile_zeigen();
}

// The button of a row: the article search for that row, opened or brought back with its number.
void TpPosiGrid::Posi_Artikelsuche_F4(int r) {
    if (!e.grid.valid(r) || r < 1) return;
    if (g.isEditing()) g.hideEditor(true);
    e.PosiZeile = r;
    e.PosiSpalte = 1;
    Posi_Zeile_zeigen();
    if (!suche_) {
        pSBArtikelClick();
        return;
    }
    const posi::Suchfenster& s = posi::ArtikelSuchfenster();
    if (suche_->isHidden()) suche_->show();
    tab.pSBArtikel->setProperty("Tag", 1);
    if (s.suchtext) s.suchtext(suche_, e.grid.cell(cPosNr, r));
    g.setFocus();
}

// F5 in a time-and-material document: the open row is stored, then the work reports make the new
// report; a new one starts on its first row.
void TpPosiGrid::pLMDSBNeuerRapportClick() {
    DocumentEditor* editor = CurrentDocumentEditor();
    if (!editor) {
        ShowNotAvailableYet(&tab);
        return;
    }
    if (g.isEditing()) g.hideEditor(true);
    Speichern_beim_Verlassen();
    // The new report's steps store the document's status and amount first.
    const std::int64_t vorher = editor->CurrentReportNumber();
    editor->NeuerRapport();
    const std::int64_t jetzt = editor->CurrentReportNumber();
    if (jetzt != vorher && jetzt != 0) {
        e.PosiZeile = 1;
        e.PosiSpalte = 1;
    }
}

// Replaces every occurrence in the open text, case ignored; each replacement keeps the format of
// the text it replaces.
int TpPosiGrid::Ersetzen(widgets::RichEdit& ed) {
    QDialog d(DocumentWindowWidget());
    d.setObjectName("pFrmErsetzen");
    d.setWindowTitle(QString::fromStdString(IniTexte::Text("T_FIN01")));
    auto* form = new QFormLayout(&d);
    auto* suchen = new QLineEdit(&d);
    suchen->setObjectName("pESuchen");
    suchen->setText(ed.textCursor().selectedText());
    auto* durch = new QLineEdit(&d);
    durch->setObjectName("pEErsetzen");
    form->addRow(QString::fromStdString(IniTexte::Text("T_FIN02")), suchen);
    form->addRow(QString::fromStdString(IniTexte::Text("T_FIN03")), durch);
    auto* knoepfe = new QDialogButtonBox(&d);
    QPushButton* ok = knoepfe->addButton(QString::fromStdString(IniTexte::Text("T_95")), QDialogButtonBox::AcceptRole);
    ok->setObjectName("pBBOK");
    ok->setDefault(true);
    knoepfe->addButton(QString::fromStdString(IniTexte::Text("T_7")), QDialogButtonBox::RejectRole)->setObjectName("pBBZurueck");
    connect(knoepfe, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    form->addRow(knoepfe);
    textFenster_ = true;  // the window and its "nothing found" stay over the open text
    const int antwort = ShowPlacedDialog(&d);
    if (antwort != QDialog::Accepted || suchen->text().isEmpty()) {
        textFenster_ = false;
        return 0;
    }
    int n = 0;
    QTextCursor c(ed.document());
    c.beginEditBlock();
    for (;;) {
        const QTextCursor f = ed.document()->find(suchen->text(), c);
        if (f.isNull()) break;
        c = f;
        c.insertText(durch->text());
        ++n;
    }
    c.endEditBlock();
    if (n == 0) {
        hinweis("T_FIN04");
        textFenster_ = false;
    } else {
        textFenster_ = false;
        geaendert(true);
        uebernehmen(cText, g.row(), ed.rtf());
    }
    ed.setFocus();
    return n;
}

// The grid shows the position font in size 10 (a tender's document in 8); the size new texts
// start in is the position size again.
void TpPosiGrid::Gridschrift_setzen() {
    const JoxAppData ad;
    const std::string name = ad.ReadString("Posi Font", "Schriftart", "");
    QFont f = g.font();
    if (!name.empty()) f.setFamily(QString::fromStdString(name));
    f.setPointSize(ausAusschreibung() ? 8 : 10);
    if (f != g.font()) g.setFont(f);
    const int grad = ad.ReadInteger("Posi Font", "Grad", 0);
    PosiEditorGrad = grad > 0 ? grad : 10;
}

void TpPosiGrid::Formatknoepfe_loesen(std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (auto* b = tab.findChild<QToolButton*>(n)) {
            const QSignalBlocker block(b);
            b->setChecked(false);
            b->setDown(false);
            if (b->property("Tag").isValid()) b->setProperty("Tag", 0);  // a mode of its own ends too
        }
}

// The spell check runs over the whole text of the current row in its editor.
void TpPosiGrid::pTBSpellClick() {
    const int r = std::clamp(g.row(), 1, std::max(1, g.rowCount() - 1));
    if (!g.isEditing() || g.editorWidget() != g.richEditor()) {
        if (g.isEditing()) g.hideEditor(true);
        g.clearRowSelection();
        if (g.row() != r || g.col() != cText) g.moveTo(cText, r);
        widgets::GridOptions o = g.options();
        o.editing = true;
        g.setOptions(o);
        if (!g.showEditor() || g.editorWidget() != g.richEditor()) return;
    }
    textFenster_ = true;  // the spell window stays over the open text
    mainspell::CheckWholeText(g.richEditor(), DocumentWindowWidget());
    textFenster_ = false;
    uebernehmen(cText, r, g.richEditor()->rtf());
    g.setFocus();
}

// "PrMeWeg": prices and, when confirmed, quantities off every row.
void TpPosiGrid::pLMDBPrMeWegClick() {
    JoxLogfile::ShowVideoTopic("POSI38");
    if (g.isEditing()) g.hideEditor(true);
    e.Posi_Preise_Mengen_entfernen();
    meldungenZeigen();
    Zeigen();
    Posi_Zeile_zeigen();
}

// --- row commands -------------------------------------------------------------------------------------------

void TpPosiGrid::pLdmSBZeileEinClick() {
    JoxLogfile::ShowVideoTopic("POSI20");
    const int r = std::max(1, g.row());
    e.PosiZeile = r;
    g.hideEditor(true);
    e.grid.at(cText, r).farbe = kKeineFarbe;
    e.grid.row(r).mark.an = false;
    e.Posi_Zeilen_einfuegen(r + 1, 1, 1);
    e.PosiZeile = r + 1;
    e.grid.at(cText, r + 1).farbe = markFarbe();
    meldungenZeigen();
    Zeigen();
    e.PosiSpalte = 1;
    e.PosiZeile = r + 1;
    Posi_Zeile_zeigen();
}

void TpPosiGrid::pBBZeileDelClick() {
    JoxLogfile::ShowVideoTopic("POSI21");
    g.hideEditor(true);
    e.PosiZeile = std::max(1, g.row());
    e.Posi_Zeile_loeschen();
    pTimerPreise1_6.start();
    meldungenZeigen();
    Zeigen();
    Posi_Zeile_zeigen();
}

void TpPosiGrid::ZeileVerschieben(int richtung) {
    JoxLogfile::ShowVideoTopic(richtung == 1 ? "POSI23" : "POSI24");
    g.hideEditor(true);
    e.PosiZeile = std::max(1, g.row());
    g.clearRowSelection();
    e.Posi_Zeile_verschieben(richtung);
    meldungenZeigen();
    Zeigen();
    e.PosiSpalte = 1;
    Posi_Zeile_zeigen();
}

void TpPosiGrid::pLmdSBUmbruchClick() {
    JoxLogfile::ShowVideoTopic("POSI30");
    g.hideEditor(true);
    e.PosiZeile = std::max(1, g.row());
    e.Posi_Umbruch_einfuegen();
    meldungenZeigen();
    Zeigen();
    Posi_Zeile_zeigen();
}

void TpPosiGrid::pLmdSBSummeHClick() {
    JoxLogfile::ShowVideoTopic("POSI55");
    g.hideEditor(true);
    e.PosiNachLadenSpeichern = false;
    e.PosiZeile = std::max(1, g.row());
    int ebene = 99;
    e.Posi_Zwischentotal_einfuegen([this, &ebene](const std::array<int, 6>& n) {
        return ebene = TpFrmZwischentotal::Waehlen(n, DocumentWindowWidget());
    });
    // A cancelled pick changes nothing, the document's changed mark neither.
    if (ebene >= 1 && ebene <= 5) {
        geaendert(true);
        zwischentotalSchrift(e.PosiZeile - 1, ebene);
    }
    e.PosiNachLadenSpeichern = false;
    e.Posi_Titel_Totale_rechnen();
    meldungenZeigen();
    Zeigen();
    e.PosiSpalte = 1;
    Posi_Zeile_zeigen();
}


// The fonts of a row made a title (or back to a position): name and size from the title font
// settings, the styles from their switches; the row's text is restyled as a whole.
void TpPosiGrid::titelSchrift(int r, int level, bool zurueck) {
    const JoxAppData ad;
    const std::string sek = zurueck ? "Posi Font" : level == 1 ? "PosTitel Font" : "PosUntertitel Font";
    auto an = [&](const char* key) { return !zurueck && ad.ReadFloat(sek, key) == 1; };
    schriftSetzen(r, sek, [&](QTextCharFormat& f) {
        f.setFontWeight(an("Schriftgrad Fett") ? QFont::Bold : QFont::Normal);
        f.setFontItalic(an("Schriftgrad Kursiv"));
        f.setFontUnderline(an("Schriftgrad Unterstrichen"));
    });
}

// A subtotal's text in the subtotal font of its level: bold and italic added by their switches,
// never underlined.
void TpPosiGrid::zwischentotalSchrift(int r, int level) {
    if (!e.grid.valid(r) || r < 1) return;
    const JoxAppData ad;
    const std::string sek = level == 1 ? "HauptZwischentotal Font" : "UnterZwischentotal Font";
    schriftSetzen(r, sek, [&](QTextCharFormat& f) {
        if (ad.ReadFloat(sek, "Schriftgrad Fett") == 1) f.setFontWeight(QFont::Bold);
        if (ad.ReadFloat(sek, "Schriftgrad Kursiv") == 1) f.setFontItalic(true);
        f.setFontUnderline(false);
    });
}

// The row's text restyled as a whole: font name and size from the settings section, then the style.
void TpPosiGrid::schriftSetzen(int r, const std::string& sek, const std::function<void(QTextCharFormat&)>& stil) {
    const JoxAppData ad;
    const std::string name = ad.ReadString(sek, "Schriftart", "");
    const int grad = ad.ReadInteger(sek, "Grad", 0);
    QTextDocument d;
    widgets::rtfToDocument(e.grid.cell(cText, r), d);
    QTextCursor c(&d);
    c.select(QTextCursor::Document);
    QTextCharFormat f;
    if (!name.empty()) f.setFontFamilies({QString::fromStdString(name)});
    if (grad > 0) f.setFontPointSize(grad);
    stil(f);
    c.mergeCharFormat(f);
    e.grid.setCell(cText, r, widgets::documentToRtf(d));
    e.ZeilenhoeheGesperrt = false;
    e.Posi_RowHoehe_bestimmen(r);
}

bool TpPosiGrid::istTitelZeile(int r) const {
    const std::string u = cp1252::upper(e.grid.cell(cMeh, r));
    return u.find("T*") != std::string::npos ||
           (!e.w.titelwort.empty() && u.find(cp1252::upper(e.w.titelwort)) != std::string::npos);
}

void TpPosiGrid::pLMDSBTitelUClick() {
    JoxLogfile::ShowVideoTopic("POSI27");
    const bool vorher = e.PosiNachLadenSpeichern;
    e.PosiNachLadenSpeichern = false;
    const int level = TpFrmUntertitel::Waehlen(DocumentWindowWidget());
    if (level == 99) {
        e.PosiNachLadenSpeichern = vorher;
        return;
    }
    g.hideEditor(true);
    e.PosiZeile = std::max(1, g.row());
    e.PosiSpalte = cText;
    const bool zurueck = istTitelZeile(e.PosiZeile) && level == 11;
    if (e.Posi_Titel_einfuegen(level)) titelSchrift(e.PosiZeile, level, zurueck);
    e.grid.at(cText, e.PosiZeile).farbe = markFarbe();
    meldungenZeigen();
    Zeigen();
    Posi_Zeile_zeigen();
}

void TpPosiGrid::pLMDSBTitelHClick() {
    JoxLogfile::ShowVideoTopic("POSI26");
    const bool vorher = e.PosiNachLadenSpeichern;
    e.PosiNachLadenSpeichern = false;
    g.hideEditor(true);
    e.PosiZeile = std::max(1, g.row());
    e.PosiSpalte = cText;
    const bool zurueck = istTitelZeile(e.PosiZeile);
    if (e.Posi_Titel_einfuegen(1)) titelSchrift(e.PosiZeile, 1, zurueck);
    e.grid.at(cText, e.PosiZeile).farbe = markFarbe();
    e.PosiNachLadenSpeichern = vorher;
    meldungenZeigen();
    Zeigen();
    Posi_Zeile_zeigen();
}

void TpPosiGrid::MarkierungWeg() {
    for (int r = 1; r < e.grid.rowCount(); ++r) e.grid.row(r).mark.an = false;
    Zeigen();
    Posi_Zeile_zeigen();
}

void TpPosiGrid::AlleMarkieren() {
    for (int r = e.grid.rowCount() - 1; r >= 1; --r)
        if (!e.Posi_Text_leer(r)) e.grid.row(r).mark.an = true;
    Zeigen();
}

void TpPosiGrid::MarkierteEinfuegen() {
    oeffnung.PosiKopierModus = 0;
    e.Posi_markierte_einfuegen();
    for (int r = 1; r < e.grid.rowCount(); ++r) e.grid.row(r).mark.an = false;
    meldungenZeigen();
    Zeigen();
    e.PosiSpalte = 1;
    Posi_Zeile_zeigen();
}

// --- quick prices ---------------------------------------------------------------------------------------------

void TpPosiGrid::pTimerPreise1_6Timer() {
    pTimerPreise1_6.stop();
    e.Posi_Katalog_wechseln(e.PosiZeile, JoxAppData().ReadString("Hauptkatalog", "Nr", ""));
    e.Posi_Preisanzeige_zuruecksetzen();
    e.Posi_Preise_laden(e.PosiZeile);
    preiseZeigen();
    meldungenZeigen();
    Zeigen();
}

void TpPosiGrid::PreisspalteKlick(int n) {
    const int r = e.PosiZeile;
    if (!e.grid.valid(r) || r < 1 || e.grid.cell(cKatalog, r).empty()) return;
    JoxLogfile::ShowVideoTopic("POSI41");
    g.hideEditor(true);
    e.Posi_Preisspalte_setzen(n, Einheit(n)->text().toStdString());
    meldungenZeigen();
    Zeigen();
    Posi_Zeile_zeigen();
}
