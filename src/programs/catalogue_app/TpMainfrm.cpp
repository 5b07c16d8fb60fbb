/*
 * Builds the main window around one grid of catalogue rows and carries these between the catalogue
 * database, a csv file, an xls export and the printer. Both loaders empty the grid with _DimGrid,
 * fill it row by row and let Nachbearbeiten classify each row as main title, subtitle or position.
 * Saving and exporting run pBcheckClick first, which leaves its verdict in Brisolt().bPruefFehler.
 * openedFile_ remembers which file belongs to the grid, and Brisolt().bTabelleGeaendert whether
 * closing has to ask. Commands that read or move rows call EndOpenEdit first, so a half-typed cell
 * is not missed.
 */
#include "programs/catalogue_app/TpMainfrm.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QIcon>
#include <QPixmap>
#include <QVBoxLayout>

#include <fstream>
#include <sstream>

#include "datastore/TpFrmSQLite.h"
#include "foundation/IniMandant.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxCode.h"
#include "foundation/JoxForm.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPCloud.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "foundationui/UntoldWrites.h"
#include "platform/ini/Cp1252.h"
#include "platform/os/Paths.h"
#include "platform/os/Processes.h"
#include "platform/richtext/PlainText.h"
#include "platform/widgets/EditEnding.h"
#include "platform/widgets/FormSize.h"
#include "platform/widgets/SpinEdit.h"
#include "programs/catalogue_app/BrisoltGlobals.h"
#include "programs/catalogue_app/CatalogueFile.h"
#include "programs/catalogue_app/TpFrmArtSuchenCloud.h"
#include "programs/catalogue_app/TpFrmKatSuchen.h"
#include "programs/catalogue_app/TpFrmMandWaehlen.h"

TpMainfrm* pMainfrm = nullptr;

namespace {

std::string T(const std::string& key) { return IniTexte::Text(key, "", 99); }
QString Q(const std::string& s) { return QString::fromStdString(s); }
void Log(const std::string& tag, const std::string& key = "") { JoxLogfile::WriteLog(tag, key, ""); }

const QColor kMainTitle(166, 202, 240);     // sky blue
const QColor kSubTitle(215, 228, 242);      // gradient inactive caption
constexpr int kLastCol = brisolt::kColumns - 1;

// The grid repeats a group of four columns six times, for n = 1 to 6: number at 4n, short text at
// 4n+1, unit at 4n+2 and price at 4n+3. Price columns are therefore 7, 11, 15, 19, 23 and 27, and
// number columns 4, 8, 12, 16, 20 and 24. Loops elsewhere use the same arithmetic, so a changed
// layout has to be changed there too.
bool IsPriceCol(int c) { return c >= 7 && c <= 27 && c % 4 == 3; }
bool IsNumberCol(int c) { return c >= 4 && c <= 24 && c % 4 == 0; }

// The pictures of the side buttons, drawn so the program needs no picture files.
enum class Picture { NewRow, DeleteRows, Up, Down, AllRows, TitlesOnly, MainTitle, Subtitle, Position, Check };

// Draws on a transparent square of 20 by 20 pixels, the icon size set in BarButton; all
// coordinates below are pixels in that square.
QIcon BarPicture(Picture what) {
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor navy(0, 0, 128), green(0, 130, 60), red(190, 30, 30), grey(120, 120, 120);
    // Lines are 2 pixels high and start 4 apart. Five lines from 2 start at 2, 6, 10, 14 and 18,
    // so the last one just ends inside the picture.
    auto rows = [&](int from, int count, const QColor& c) {  // lines of a table
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        for (int i = 0; i < count; ++i) p.drawRect(3, from + i * 4, 14, 2);
    };
    auto letter = [&](const QString& text, const QColor& c) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(225, 232, 245));
        p.drawRoundedRect(1, 1, 18, 18, 3, 3);
        QFont f("Arial");
        f.setPixelSize(14);
        f.setBold(true);
        p.setFont(f);
        p.setPen(c);
        p.drawText(QRect(0, 0, 20, 20), Qt::AlignCenter, text);
    };
    switch (what) {
        case Picture::NewRow:
        case Picture::DeleteRows: {  // two rows of a table and a green plus or a red cross below
            rows(3, 2, grey);
            const bool add = what == Picture::NewRow;
            p.setPen(QPen(add ? green : red, 3));
            p.drawLine(add ? QLine(10, 9, 10, 19) : QLine(5, 10, 15, 18));
            p.drawLine(add ? QLine(5, 14, 15, 14) : QLine(15, 10, 5, 18));
            break;
        }
        case Picture::Up:
        case Picture::Down: {
            p.setPen(Qt::NoPen);
            p.setBrush(navy);
            const bool up = what == Picture::Up;
            // Both arrows share one drawing, mirrored top to bottom: the tip lies at 3 or 17, the
            // base of the head at 11 or 9.
            const QPointF tip(10, up ? 3 : 17), left(3, up ? 11 : 9), right(17, up ? 11 : 9);
            const QPointF arrow[3] = {tip, left, right};
            p.drawPolygon(arrow, 3);
            p.drawRect(up ? QRect(7, 11, 6, 7) : QRect(7, 2, 6, 7));
            break;
        }
        case Picture::AllRows:
            rows(2, 5, navy);
            break;
        case Picture::TitlesOnly:
            p.setPen(Qt::NoPen);
            p.setBrush(navy);
            p.drawRect(3, 3, 14, 3);
            p.drawRect(3, 12, 14, 3);
            p.setBrush(QColor(200, 200, 200));
            p.drawRect(6, 8, 11, 2);
            p.drawRect(6, 17, 11, 2);
            break;
        case Picture::MainTitle: letter("H", navy); break;
        case Picture::Subtitle: letter("U", QColor(0, 100, 160)); break;
        case Picture::Position: letter("P", grey); break;
        case Picture::Check:
            p.setPen(QPen(green, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawLine(3, 11, 8, 16);
            p.drawLine(8, 16, 17, 4);
            break;
    }
    return QIcon(pm);
}

// Buttons stand in the bar in the order of these calls. The click is connected later in the
// constructor, once the button is stored in its member.
QToolButton* BarButton(QWidget* parent, QVBoxLayout* bar, Picture picture) {
    auto* b = new QToolButton(parent);
    b->setIcon(BarPicture(picture));
    b->setIconSize(QSize(20, 20));
    b->setFixedSize(32, 28);
    bar->addWidget(b);
    return b;
}

}  // namespace

// The order matters here: widgets and menus are created first, then the signals are connected,
// then the window size is restored, and FormCreate comes last because it sets texts on widgets
// that must exist by then. Since the signals are already live at that point, FormCreate has to
// guard the values it sets itself.
TpMainfrm::TpMainfrm(QWidget* owner) : QMainWindow(owner) {
    setFont(QFont("Tahoma", 8));
    setMinimumSize(1000, 600);
    setMaximumWidth(1800);
    resize(1135, 731);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto* central = new QWidget(this);
    auto* outer = new QVBoxLayout(central);
    auto* top = new QHBoxLayout;
    pLKatKurzName = new QLabel(central);
    pEKurzName = new QLineEdit(central);
    pEKurzName->setObjectName("pEKurzName");
    pLKatBezeichnung = new QLabel(central);
    pEKatBez = new QLineEdit(central);
    pEKatBez->setObjectName("pEKatBez");
    pLMaxHaupt = new QLabel(central);
    pSEHaupt = new widgets::SpinEdit(central, 1, 4, 1);
    pSEHaupt->setObjectName("pSEHaupt");
    pLMaxUnter = new QLabel(central);
    pSEUnter = new widgets::SpinEdit(central, 1, 10, 4);
    pSEUnter->setObjectName("pSEUnter");
    pNmail = new QPushButton("Mail", central);
    pMMok = new QPushButton("OK", central);
    top->addWidget(pLKatKurzName);
    top->addWidget(pEKurzName, 1);
    top->addWidget(pLKatBezeichnung);
    top->addWidget(pEKatBez, 3);
    top->addWidget(pLMaxHaupt);
    top->addWidget(pSEHaupt);
    top->addWidget(pLMaxUnter);
    top->addWidget(pSEUnter);
    top->addStretch();
    top->addWidget(pNmail);
    top->addWidget(pMMok);
    outer->addLayout(top);

    auto* middle = new QHBoxLayout;
    auto* bar = new QVBoxLayout;
    pBneueZeile = BarButton(central, bar, Picture::NewRow);
    pBdelezeZeile = BarButton(central, bar, Picture::DeleteRows);
    pBauf = BarButton(central, bar, Picture::Up);
    pBab = BarButton(central, bar, Picture::Down);
    pBallesAnzeigen = BarButton(central, bar, Picture::AllRows);
    pBnurTitel = BarButton(central, bar, Picture::TitlesOnly);
    pBHt = BarButton(central, bar, Picture::MainTitle);
    pBHu = BarButton(central, bar, Picture::Subtitle);
    pBPosi = BarButton(central, bar, Picture::Position);
    pBcheck = BarButton(central, bar, Picture::Check);
    bar->addStretch();
    middle->addLayout(bar);
    pAdvSGArtikel = new widgets::StringGrid(central);
    pAdvSGArtikel->setObjectName("pAdvSGArtikel");
    middle->addWidget(pAdvSGArtikel, 1);
    outer->addLayout(middle, 1);
    pLMDProgressFill1 = new QProgressBar(central);
    pLMDProgressFill1->setTextVisible(false);
    pLMDProgressFill1->setFixedHeight(12);
    outer->addWidget(pLMDProgressFill1);
    setCentralWidget(central);

    widgets::GridOptions o = pAdvSGArtikel->options();
    o.editing = true;
    o.advanceOnEnter = true;
    o.sortOnHeaderClick = false;   // a click on a heading never sorts
    pAdvSGArtikel->setOptions(o);
    pAdvSGArtikel->setFixedRows(1);
    pAdvSGArtikel->setFixedCols(1);
    pAdvSGArtikel->setColCount(brisolt::kColumns);
    pAdvSGArtikel->setRowCount(2);
    pAdvSGArtikel->setColWidth(0, 20);
    pAdvSGArtikel->setActiveRowColor(QColor(255, 255, 204));
    pAdvSGArtikel->setSearchFooterVisible(true);
    // The grid asks these hooks by column, so the editor, the number format and the alignment
    // follow from the column alone and need no setting when rows are inserted or moved.
    pAdvSGArtikel->onGetEditorType = [](int c, int, widgets::CellEditor& e) {
        e.type = IsNumberCol(c) ? widgets::EditorType::PositiveNumber
                 : IsPriceCol(c) ? widgets::EditorType::Float
                                 : widgets::EditorType::Normal;
    };
    pAdvSGArtikel->onGetFloatFormat = [](int c, int, std::string& format, bool& isFloat) {
        if (IsPriceCol(c)) {
            format = "%.2n";
            isFloat = true;
        } else {
            if (IsNumberCol(c)) format = "%.0n";
            isFloat = false;
        }
    };
    pAdvSGArtikel->onGetAlignment = [](int c, int, Qt::Alignment& a) {
        if (IsPriceCol(c)) a = Qt::AlignRight | Qt::AlignVCenter;
        else if (IsNumberCol(c)) a = Qt::AlignHCenter | Qt::AlignVCenter;
    };
    // Used only to note that a cell was edited. The text and the flag passed by reference stay
    // untouched, so this hook refuses no value.
    pAdvSGArtikel->onCellValidate = [](int, int, std::string&, bool&) { Brisolt().bTabelleGeaendert = true; };

    // Menus.
    Datei1 = menuBar()->addMenu("Datei");
    pMRududKataloge = Datei1->addMenu("");
    pMUinsSuchfenster = pMRududKataloge->addAction("");
    pMUinTabelle = pMRududKataloge->addAction("");
    pMKatCsvEinlesen = Datei1->addAction("");
    pMKatSpeichern = Datei1->addAction("");
    pMKatSpeichernUnter = Datei1->addAction("");
    KatalogalsXLS1 = Datei1->addAction("Katalog als XLS speichern unter");
    pMEnde = menuBar()->addAction("");
    pMMandant = menuBar()->addAction("");
    pMLeeren = menuBar()->addAction("");
    Drucken1 = menuBar()->addAction("Drucken");
    // The title-bar buttons of help and training video sit at the right of the menu bar.
    auto* caption = new QMenuBar(this);
    pHelp = caption->addAction("?");
    pVideo = caption->addAction(QString::fromUtf8("\u25B6"));
    menuBar()->setCornerWidget(caption);
    pPopupMenu1 = new QMenu(this);
    pMKopieren = pPopupMenu1->addAction("");
    pMEinfuegen = pPopupMenu1->addAction("");
    pPopupMenu1->addSeparator();
    auto* printItem = pPopupMenu1->addAction(Q(T("T_425")));
    pAdvSGArtikel->onRightClickCell = [this](int, int) { pPopupMenu1->popup(QCursor::pos()); };

    connect(pMUinsSuchfenster, &QAction::triggered, this, [this] { pMUinsSuchfensterClick(); });
    connect(pMUinTabelle, &QAction::triggered, this, [this] { pMUinTabelleClick(); });
    connect(pMKatCsvEinlesen, &QAction::triggered, this, [this] { pMKatCsvEinlesenClick(); });
    connect(pMKatSpeichern, &QAction::triggered, this, [this] { pMKatSpeichernClick(); });
    connect(pMKatSpeichernUnter, &QAction::triggered, this, [this] { pMKatSpeichernUnterClick(); });
    connect(KatalogalsXLS1, &QAction::triggered, this, [this] { KatalogalsXLS1Click(); });
    connect(pMEnde, &QAction::triggered, this, [this] { close(); });
    connect(pMMandant, &QAction::triggered, this, [this] { pMMandantClick(); });
    connect(pMLeeren, &QAction::triggered, this, [this] { pMLeerenClick(); });
    connect(Drucken1, &QAction::triggered, this, [this] { Drucken1Click(); });
    connect(printItem, &QAction::triggered, this, [this] { Drucken1Click(); });
    connect(pMKopieren, &QAction::triggered, this, [this] { pMKopierenClick(); });
    connect(pMEinfuegen, &QAction::triggered, this, [this] { pMEinfuegenClick(); });
    connect(pHelp, &QAction::triggered, this, [this] { pLMDCaptionButtons1Click(); });
    connect(pVideo, &QAction::triggered, this, [this] { pLMDCaptionButtons1Buttons1Click(); });
    connect(pBneueZeile, &QToolButton::clicked, this, [this] { pBneueZeileClick(); });
    connect(pBdelezeZeile, &QToolButton::clicked, this, [this] { pBdelezeZeileClick(); });
    connect(pBauf, &QToolButton::clicked, this, [this] { pBaufClick(); });
    connect(pBab, &QToolButton::clicked, this, [this] { pBabClick(); });
    connect(pBallesAnzeigen, &QToolButton::clicked, this, [this] { pBallesAnzeigenClick(); });
    connect(pBnurTitel, &QToolButton::clicked, this, [this] { pBnurTitelClick(); });
    connect(pBHt, &QToolButton::clicked, this, [this] { pBHtClick(); });
    connect(pBHu, &QToolButton::clicked, this, [this] { pBHuClick(); });
    connect(pBPosi, &QToolButton::clicked, this, [this] { pBPosiClick(); });
    connect(pBcheck, &QToolButton::clicked, this, [this] { pBcheckClick(); });
    connect(pNmail, &QPushButton::clicked, this, [this] { pNmailClick(); });
    connect(pMMok, &QPushButton::clicked, this, [this] { pMMokClick(); });
    // The short name and the description are saved with the rows: typing them is a change, so that
    // closing asks to save them too.
    for (QLineEdit* e : {pEKurzName, pEKatBez})
        connect(e, &QLineEdit::textEdited, this, [] { Brisolt().bTabelleGeaendert = true; });
    // While limitsLoading_ is set the program itself is changing the spin boxes; without the test
    // such a change would be stored as if the user had made it.
    connect(pSEHaupt, &QSpinBox::valueChanged, this, [this] { if (!limitsLoading_) pSEHauptChange(); });
    connect(pSEUnter, &QSpinBox::valueChanged, this, [this] { if (!limitsLoading_) pSEUnterChange(); });

    pFormSize1 = new widgets::FormSize(this, "Brisolt");
    pFormSize1->setSaveName(os::toHostPath(JoxPfade().AppDataPath(true) + "\\RududForm.jox"));
    pFormSize1->restore();   // centred by the window system when nothing is saved yet
    new UntoldWrites(this);  // the settings store reports no failed write itself
    // A cell typed into and not left is ended before the window closes, a button acts or a
    // command works on the grid, also when the window is not the active one.
    widgets::InstallEditGuard();
    FormCreate();
}

TpMainfrm::~TpMainfrm() {
    // The global pointer is reset only if it points to this window, so destroying another instance
    // does not take it away from the one in use.
    if (pMainfrm == this) pMainfrm = nullptr;
}

// Sets the texts in the user's language and brings the window to its starting state. Stored limits
// are read under limitsLoading_, then the grid gets its headings, then the changed mark is
// cleared. The cost type texts are read here as well, because _SqlArtzeile_anzeigen looks them up
// when a catalogue is loaded from the database.
void TpMainfrm::FormCreate() {
    Log("TpMainfrm::FormCreate");
    setWindowTitle(Q(brisolt::WindowTitle(T("T_3000"), JoxCode::ProgramVersion())));
    Brisolt().bPruefFehler = false;
    pBneueZeile->setToolTip(Q(T("T_107")));
    pBdelezeZeile->setToolTip(Q(T("T_609")));
    pBauf->setToolTip(Q(T("T_489")));
    pBab->setToolTip(Q(T("T_492")));
    pBallesAnzeigen->setToolTip(Q(T("T_2998")));
    pBnurTitel->setToolTip(Q(T("T_2997")));
    pBHt->setToolTip(Q(T("T_1309")));
    pBHu->setToolTip(Q(T("T_1302")));
    pBcheck->setToolTip(Q(T("T_2999")));
    pLKatKurzName->setText(Q(T("T_3012")));
    pLKatBezeichnung->setText(Q(T("T_3013")));
    pLMaxHaupt->setText(Q(T("T_3104") + " <="));
    pLMaxUnter->setText(Q(T("T_3105") + " <="));

    // Without this guard, setting the main limit would run pSEHauptChange, which overwrites the
    // stored sub limit with main + 1 before it is read two lines further down.
    limitsLoading_ = true;
    JoxAppData ad;
    pSEHaupt->setValue(brisolt::MainLimitFromStore(ad.ReadInteger("Länge", "AppHaupt", 0)));
    pSEUnter->setValue(brisolt::SubLimitFromStore(ad.ReadInteger("Länge", "AppUnter", 0)));
    limitsLoading_ = false;

    pMRududKataloge->setTitle(Q(T("T_3001")));
    pMUinsSuchfenster->setText(Q(T("T_3009")));
    pMUinTabelle->setText(Q(T("T_3010")));
    pMKatCsvEinlesen->setText(Q(T("T_3003")));
    pMKatSpeichern->setText(Q(T("T_3002")));
    pMKatSpeichernUnter->setText(Q(T("T_3006")));
    // The design-time German captions, in the user's language.
    Datei1->setTitle(Q(T("T_644")));
    KatalogalsXLS1->setText(Q(T("T_98700")));
    Drucken1->setText(Q(T("T_425")));
    pMEnde->setText(Q(T("T_3004")));
    pMMandant->setText(Q(T("T_2065")));
    pMLeeren->setText(Q(T("T_3008")));
    pMKopieren->setText(Q(T("T_80")));
    pMEinfuegen->setText(Q(T("T_107")));
    // The search bar stays below the grid for the whole run: its words, no close button; it finds
    // the cells that begin with the typed text.
    pAdvSGArtikel->setSearchFooterWords(Q("&" + T("T_98113")), Q("&" + T("T_98118")), false);
    pAdvSGArtikel->setProperty("SearchFooterStartOnly", true);

    _DimGrid();
    // Comes after _DimGrid, so that nothing done while the grid is set up counts as a change by
    // the user.
    Brisolt().bTabelleGeaendert = false;
    // With no tenant in the list there is nothing to choose, so the menu item disappears.
    if (IniMandant().TenantCount() < 1) pMMandant->setVisible(false);
    _ArtTyp_lesen();
}

// Empties the grid and writes the headings and column widths. An open cell edit is cancelled, not
// ended, since its text belongs to content that is going away. The number of rows is not set here;
// both loaders set it afterwards for their own data.
void TpMainfrm::_DimGrid() {
    Log("TpMainfrm::_DimGrid");
    static const struct { int width; const char* key; } kCols[] = {
        {20, ""}, {80, "T_243"}, {21, "T_119"}, {250, "T_33"},
    };
    widgets::StringGrid& g = *pAdvSGArtikel;
    widgets::CancelEdits(&g);
    // The grid no longer holds the file read last: OK must not write another catalogue into it.
    openedFile_.clear();
    g.beginUpdate();
    // Rows hidden by the titles-only view must show again, or the next catalogue would be loaded
    // into hidden rows. filterActive_ is reset together with them, because pBdelezeZeileClick
    // refuses to work while it is set.
    for (int r = 1; r < g.rowCount(); ++r) g.unhideRow(r);
    filterActive_ = false;
    g.clearCells();
    g.setColCount(brisolt::kColumns);
    for (int c = 0; c < 4; ++c) {
        g.setColWidth(c, kCols[c].width);
        if (*kCols[c].key) g.setCell(c, 0, T(kCols[c].key));
    }
    for (int n = 1; n <= 6; ++n) {
        static const int kW[4] = {22, 70, 50, 80};
        static const char* const kK[4] = {"T_307", "T_382", "T_44", "T_13"};
        for (int i = 0; i < 4; ++i) {
            // With n = 2 and i = 3 this is column 11, the second price column, matching
            // IsPriceCol.
            g.setColWidth(4 * n + i, kW[i]);
            g.setCell(4 * n + i, 0, T(kK[i]));
        }
    }
    g.setColWidth(kLastCol, 64);
    const QFont arial("Arial", 8);
    g.setFont(arial);
    g.endUpdate();
}

// Reads ten stored texts and turns them into the table that _SqlArtzeile_anzeigen indexes with the
// cost type of an article. The position in kKeys is the position in stored, so the order of the
// keys must not change.
void TpMainfrm::_ArtTyp_lesen() {
    Log("TpMainfrm::_ArtTyp_lesen");
    static const char* const kKeys[10] = {"SonTyp", "LohTyp", "MatTyp", "MasTyp", "BetTyp",
                                          "WerTyp", "FreTyp", "Fr1Typ", "Fr2Typ", "Fr3Typ"};
    JoxAppData ad;
    std::array<std::string, 10> stored;
    for (int i = 0; i < 10; ++i) stored[i] = ad.ReadString("Spaltentext", kKeys[i], "");
    Brisolt().aArtTypText = brisolt::DistinctCostTypes(stored, T);
}

// Reduces the selection to the current row and puts the cursor in column 1. The commands that
// insert, delete or move rows end with it, so that no old selection is left on rows that have
// shifted.
void TpMainfrm::UnselectRow() {
    Log("TpMainfrm::UnselectRow");
    widgets::StringGrid& g = *pAdvSGArtikel;
    g.clearRowSelection();
    g.selectRow(g.row());
    g.setCurrentCell(1, g.row());
}

int TpMainfrm::MainLimit() const { return pSEHaupt->value(); }
int TpMainfrm::SubLimit() const { return pSEUnter->value(); }

void TpMainfrm::Notice(const std::string& text, int picture) const {
    const QRect r = frameGeometry();
    JoxMessage::Show(1, picture, text, r.left(), r.top(), r.width(), r.height());
}

bool TpMainfrm::Ask(const std::string& text) const {
    const QRect r = frameGeometry();
    // Only an explicit yes counts; any other result of the message is taken as no.
    return JoxMessage::Show(766, 1, text, r.left(), r.top(), r.width(), r.height()) == JoxMessage::kYes;
}

// ---------------------------------------------------------------- title levels and check

void TpMainfrm::Nachbearbeiten(int row) {
    Log("TpMainfrm::Nachbearbeiten", std::to_string(row));
    widgets::StringGrid& g = *pAdvSGArtikel;
    // A row with neither kind nor text is treated as empty and left alone. A freshly inserted row
    // is not skipped, because pBneueZeileClick gives it the kind "P" at once.
    if (g.cell(0, row).empty() && g.cell(3, row).empty()) return;
    for (int n = 1; n <= 6; ++n) g.setAlignment(4 * n + 3, row, Qt::AlignRight | Qt::AlignVCenter);
    // The kind is worked out anew from the number in column 1 and the two limits, and whatever
    // column 0 held is replaced. Changing a limit therefore takes effect on the rows at the next
    // check, not at once.
    const std::string kind = brisolt::RowKind(g.cell(1, row), MainLimit(), SubLimit());
    g.setCell(0, row, kind);
    if (kind != "P") {
        // The group numbers are removed here because MarkTitle clears only from column 6 on and
        // would leave the one in column 4 standing.
        for (int n = 1; n <= 6; ++n) g.setCell(4 * n, row, "");
        if (kind == "H") _faerbe_Haupttitel(row);
        else _faerbe_Untertitel(row);
        return;
    }
    for (int n = 1; n <= 6; ++n) {
        // For n = 2 this rewrites the price in column 11 in its normal form and puts "2" into
        // column 8.
        g.setCell(4 * n + 3, row, brisolt::NormalisePrice(g.cell(4 * n + 3, row)));
        g.setCell(4 * n, row, std::to_string(n));
    }
}

namespace {
// Turns a row into a title: clears units, numbers and prices from column 6 on, then sets colour,
// bold type, the title unit and the kind. The unit has to be written after the clearing, as it
// goes into column 6 itself. Columns 1 to 5 keep their content, so the number and the text
// survive.
void MarkTitle(widgets::StringGrid& g, int row, const QColor& colour, const char* unit, const char* kind) {
    for (int c = 6; c < g.colCount(); ++c) g.setCell(c, row, "");
    g.setRowColor(row, colour);
    g.setFontBold(1, row, true);
    g.setFontBold(4, row, true);
    g.setCell(6, row, unit);
    g.setCell(0, row, kind);
}
}  // namespace

void TpMainfrm::_faerbe_Haupttitel(int row) {
    Log("TpMainfrm::_faerbe_Haupttitel", std::to_string(row));
    MarkTitle(*pAdvSGArtikel, row, kMainTitle, "T*", "H");
}

void TpMainfrm::_faerbe_Untertitel(int row) {
    Log("TpMainfrm::_faerbe_Untertitel", std::to_string(row));
    MarkTitle(*pAdvSGArtikel, row, kSubTitle, "T**", "U");
}

// Clearing the units and prices cannot be taken back, hence the question. The kind set by hand
// lasts until the next run of Nachbearbeiten, which derives it from the number again; pBHuClick
// and pBPosiClick behave the same way.
void TpMainfrm::pBHtClick() {
    Log("TpMainfrm::pBHtClick");
    if (!EndOpenEdit()) return;
    if (Ask(T("T_2996"))) _faerbe_Haupttitel(pAdvSGArtikel->row());
}

void TpMainfrm::pBHuClick() {
    Log("TpMainfrm::pBHuClick");
    if (!EndOpenEdit()) return;
    if (Ask(T("T_2996"))) _faerbe_Untertitel(pAdvSGArtikel->row());
}

void TpMainfrm::pBPosiClick() {
    Log("TpMainfrm::pBPosiClick");
    if (!EndOpenEdit()) return;
    widgets::StringGrid& g = *pAdvSGArtikel;
    const int r = g.row();
    g.setRowColor(r, Qt::white);
    g.setFontBold(1, r, false);
    g.setFontBold(3, r, false);
    g.setCell(0, r, "P");
    // Restores the six group numbers that a title row does not have; units and prices cleared by
    // MarkTitle do not come back.
    for (int n = 1; n <= 6; ++n) g.setCell(4 * n, r, std::to_string(n));
}

// Stores the main limit and moves the sub limit to one above it, so a main limit of 2 gives a sub
// limit of 3. The sub limit can be changed on its own afterwards.
void TpMainfrm::pSEHauptChange() {
    Log("TpMainfrm::pSEHauptChange");
    const int main = pSEHaupt->value();
    JoxAppData().WriteInteger("Länge", "AppHaupt", true, main);
    limitsLoading_ = true;
    pSEUnter->setValue(main + 1);
    // The signal is held back during setValue and pSEUnterChange is called directly. That stores
    // the sub limit exactly once, even when its value stays the same and the spin box would send
    // no signal.
    limitsLoading_ = false;
    pSEUnterChange();
}

void TpMainfrm::pSEUnterChange() {
    Log("TpMainfrm::pSEUnterChange");
    JoxAppData().WriteInteger("Länge", "AppUnter", true, pSEUnter->value());
}

// Makes the row current, marks it alone and scrolls to it. pBcheckClick calls it before its error
// messages, so the row in question is already in view while the message is open.
void TpMainfrm::SetPosition(int row) {
    widgets::StringGrid& g = *pAdvSGArtikel;
    g.setCurrentCell(g.col(), row);
    g.clearRowSelection();
    g.selectRow(row);
    g.scrollTo(g.model()->index(std::max(0, row - 1), 1));
}

// Classifies all rows, then tests three rules in turn and reports only the first one broken: row 1
// is a main title, a row with text has a number, and a main title is not directly followed by a
// position. The result stays in Brisolt().bPruefFehler for the commands that save or export. It
// also changes the grid, by filling in group numbers and removing empty rows.
void TpMainfrm::pBcheckClick() {
    Log("TpMainfrm::pBcheckClick");
    if (!EndOpenEdit()) return;
    widgets::StringGrid& g = *pAdvSGArtikel;
    const int last = g.rowCount() - 1;
    g.clearRowSelection();
    g.selectRow(1);
    // Has to run before the rules, because they read the kind in column 0, which may be outdated
    // or blank until then.
    for (int r = 1; r <= last; ++r) Nachbearbeiten(r);
    g.setCurrentCell(2, g.row());
    Brisolt().bPruefFehler = false;

    // Works from the bottom up, so removing a row does not shift those still to be looked at.
    // Column 3 alone decides what is empty, and row 1 is kept in any case.
    auto removeEmptyRows = [&] {
        g.beginUpdate();
        for (int r = g.rowCount() - 1; r >= 2; --r)
            if (g.cell(3, r).empty()) g.removeRows(r, 1);
        g.endUpdate();
    };
    // A catalogue has to open with a main title. This and the next rule return at once, so in
    // those cases the empty rows stay in the grid.
    if (g.cell(0, 1) != "H") {
        SetPosition(1);
        Notice(T("T_2993"));
        Brisolt().bPruefFehler = true;
        return;
    }
    for (int r = 1; r <= last; ++r) {
        // Rows without number and text pass this rule, as they are removed further down.
        if (g.cell(1, r).empty() && !g.cell(3, r).empty()) {
            g.setCurrentCell(1, r);
            SetPosition(r);
            Notice(T("T_1387"));
            Brisolt().bPruefFehler = true;
            return;
        }
    }
    for (int k = 1; k <= last; ++k) {
        // The kinds H, P in two adjoining rows stop the check at the first of them, while H, U, P
        // passes because a subtitle stands between. The loop ends here, but the empty rows are
        // still removed afterwards.
        if (g.cell(0, k) == "H" && g.cell(0, k + 1) == "P") {
            SetPosition(k);
            Notice(brisolt::ReplaceX(T("T_2994"), g.cell(0, k) + " " + g.cell(2, k)));
            Brisolt().bPruefFehler = true;
            break;
        }
        // A group that has a unit gets its number: a unit in column 10 (n = 2) puts "2" into
        // column 8. A title row has its title unit in column 6, so it gets "1" in column 4.
        for (int n = 1; n <= 6; ++n)
            if (!g.cell(4 * n + 2, k).empty()) g.setCell(4 * n, k, std::to_string(n));
    }
    removeEmptyRows();
    if (!Brisolt().bPruefFehler) Notice(brisolt::ReplaceX(T("T_631") + " OK", ""));
}

// ---------------------------------------------------------------- editing commands

void TpMainfrm::pBneueZeileClick() {
    Log("TpMainfrm::pBneueZeileClick");
    if (!EndOpenEdit()) return;
    widgets::StringGrid& g = *pAdvSGArtikel;
    const int r = g.row() + 1;
    g.insertRows(r, 1);
    g.setCurrentCell(g.col(), r);
    // The kind is set at once so that Nachbearbeiten does not pass over the row as empty while it
    // has no text yet.
    g.setCell(0, r, "P");
    // Inserting a row is not an edit of a cell, so the mark is set here and not left to
    // onCellValidate.
    Brisolt().bTabelleGeaendert = true;
    UnselectRow();
}

// Deletes the selected rows together with the current one, then finds a valid row to stand on. The
// question comes only when the current row has text in column 3; the other selected rows are not
// looked at for it.
void TpMainfrm::pBdelezeZeileClick() {
    Log("TpMainfrm::pBdelezeZeileClick");
    if (!EndOpenEdit()) return;
    widgets::StringGrid& g = *pAdvSGArtikel;
    if (g.rowCount() <= 1) return;
    // In the titles-only view the selection could include positions the user cannot see, so
    // nothing is deleted until all rows are shown again.
    if (filterActive_) {
        Notice(T("T_3038"));
        return;
    }
    if (!g.cell(3, g.row()).empty() && !Ask(T("T_3007"))) return;
    g.beginUpdate();
    const int top = g.topRow();
    int r = g.row();
    const int c = g.rowCount();
    // The set is sorted and is walked from its end: removing row 7 before row 4 keeps the number 4
    // valid, while the other order would hit the wrong row.
    std::set<int> selected = g.selectedRows();
    selected.insert(r);   // the current row is always part of the selection
    for (auto it = selected.rbegin(); it != selected.rend(); ++it)
        if (*it >= 1 && *it < g.rowCount()) g.removeRows(*it, 1);
    // If the current row was the last one, the cursor goes up by one. With a heading and a single
    // row, c is 2 and r is 1, so r becomes 0; an empty row is then added and r set back to 1,
    // because the grid keeps at least one row for typing.
    if (c == r + 1) r = r - 1;
    if (r <= 0) {
        g.setRowCount(g.rowCount() + 1);
        r = 1;
    }
    // Several rows may have gone at once, so r can still lie beyond the new end; the top row is
    // limited in the same way.
    r = std::min(r, g.rowCount() - 1);
    g.setTopRow(std::min(top, g.rowCount() - 1));
    g.setCurrentCell(1, r);
    UnselectRow();
    g.endUpdate();
}

void TpMainfrm::pBaufClick() {
    Log("TpMainfrm::pBaufClick");
    if (!EndOpenEdit()) return;
    widgets::StringGrid& g = *pAdvSGArtikel;
    const int r = g.row();
    // Row 1 stays where it is, as a swap with row 0 would move the heading into the data.
    // pBabClick has the matching limit at the last row.
    if (r <= 1) return;
    g.swapRows(r, r - 1);
    g.setCurrentCell(g.col(), r - 1);
    UnselectRow();
}

void TpMainfrm::pBabClick() {
    Log("TpMainfrm::pBabClick");
    if (!EndOpenEdit()) return;
    widgets::StringGrid& g = *pAdvSGArtikel;
    const int r = g.row();
    if (r >= g.rowCount() - 1) return;
    g.swapRows(r, r + 1);
    g.setCurrentCell(g.col(), r + 1);
    UnselectRow();
}

// Hides the rows whose column 0 is neither "H" nor "U". It trusts the kind as last set and does
// not work it out again, so a number changed since then shows its effect only after a check.
void TpMainfrm::pBnurTitelClick() {
    Log("TpMainfrm::pBnurTitelClick");
    if (!EndOpenEdit()) return;
    widgets::StringGrid& g = *pAdvSGArtikel;
    g.beginUpdate();
    for (int r = 1; r < g.rowCount(); ++r) {
        const std::string kind = g.cell(0, r);
        if (kind == "H" || kind == "U") g.unhideRow(r);
        else g.hideRow(r);
    }
    // Tells pBdelezeZeileClick that rows may be hidden; pBallesAnzeigenClick and _DimGrid take it
    // back.
    filterActive_ = true;
    g.endUpdate();
}

void TpMainfrm::pBallesAnzeigenClick() {
    Log("TpMainfrm::pBallesAnzeigenClick");
    if (!EndOpenEdit()) return;
    widgets::StringGrid& g = *pAdvSGArtikel;
    g.beginUpdate();
    for (int r = 1; r < g.rowCount(); ++r) g.unhideRow(r);
    filterActive_ = false;
    g.endUpdate();
}

void TpMainfrm::pMKopierenClick() {
    Log("TpMainfrm::pMKopierenClick");
    if (!EndOpenEdit()) return;
    // The copy replaces the one before. It holds columns 1 to 28 of the current row, so column c
    // is found at index c - 1 when pasting. The kind in column 0 is left out, which means a pasted
    // row keeps the kind it had until the next check.
    Brisolt().pZeilenKopie.clear();
    for (int c = 1; c <= 28; ++c) Brisolt().pZeilenKopie.push_back(pAdvSGArtikel->cell(c, pAdvSGArtikel->row()));
}

void TpMainfrm::pMEinfuegenClick() {
    Log("TpMainfrm::pMEinfuegenClick");
    if (!EndOpenEdit()) return;
    if (Brisolt().pZeilenKopie.empty()) return;   // nothing copied yet: the row stays as it is
    const int r = pAdvSGArtikel->row();
    for (int c = 1; c <= 28 && c - 1 < static_cast<int>(Brisolt().pZeilenKopie.size()); ++c)
        pAdvSGArtikel->setCell(c, r, Brisolt().pZeilenKopie[c - 1]);
}

void TpMainfrm::pMLeerenClick() {
    Log("TpMainfrm::pMLeerenClick");
    // No EndOpenEdit is needed before this, because _DimGrid cancels an open edit whose cell is
    // about to be emptied.
    _DimGrid();
}

// ---------------------------------------------------------------- loading from a catalogue file

bool TpMainfrm::RunPicker() {
    // The catalogues of a tenant the tenant list does not hold would be looked for in a folder
    // nobody chose, and the look-up would add the tenant to the list.
    if (const std::string tenant = IniMandant().ActiveTenant(); !TenantListed(tenant)) {
        // A number left from an earlier choice is dropped too, so that it cannot be taken for one
        // made under this tenant.
        Brisolt().aKatalogNr.clear();
        Notice(T("T_BRI02") + "\n" + tenant);
        return false;
    }
    TpFrmKatSuchen picker(this);
    // Back leaves the number of the row last moved to in Brisolt().aKatalogNr; loading it then would
    // replace the grid the user left the picker to keep.
    return picker.exec() == QDialog::Accepted;
}

// Opens the database file of one catalogue. No path for the number, a failed open and an exception
// all come back as false, so the caller has one case to handle.
bool TpMainfrm::_ConnectArt1DB(const std::string& number) {
    Log("TpMainfrm::_ConnectArt1DB", number);
    const std::string path = CatalogueFilePath(number);
    if (path.empty()) return false;
    try {
        return qSQLConnectArt1.open(os::toHostPath(path), db::OpenMode::CreateIfMissing);
    } catch (...) {
        return false;
    }
}

// Replaces the grid with the articles of the chosen catalogue. The query runs before _DimGrid, so
// when it fails the rows already in the grid stay. As _DimGrid also forgets the opened file, the
// next OK asks for a file name.
void TpMainfrm::pMUinTabelleClick() {
    Log("TpMainfrm::pMUinTabelleClick");
    if (!RunPicker() || Brisolt().aKatalogNr.empty()) return;
    pEKurzName->setText(Q(Brisolt().aKatalogNr));
    pEKatBez->clear();
    if (!_ConnectArt1DB(Brisolt().aKatalogNr)) {
        Notice(T("T_224"));
        return;
    }
    db::DataSet rows = qSQLConnectArt1.select(BrisoltArticleListSql());
    if (!rows.ok()) {
        qSQLConnectArt1.close();
        return;
    }
    // At least 1, so that a catalogue without articles still leaves one empty row under the
    // heading: 0 records give 2 rows, 250 records give 251.
    const int n = std::max<int>(1, static_cast<int>(rows.recordCount()));
    _DimGrid();
    widgets::StringGrid& g = *pAdvSGArtikel;
    g.beginUpdate();
    g.setRowCount(n + 1);
    rows.first();
    pLMDProgressFill1->setMaximum(n);
    pLMDProgressFill1->setValue(0);
    for (int r = 1; !rows.eof(); ++r) {
        pLMDProgressFill1->setValue(pLMDProgressFill1->value() + 1);
        _SqlArtzeile_anzeigen(r, rows);
        rows.next();
    }
    qSQLConnectArt1.close();
    g.endUpdate();
}

// Writes one record into one grid row. The group with n = 3 takes STXT3, MEH3 and VK3 into columns
// 13, 14 and 15, with its number in column 12. The article text is stored as RTF and is shown as
// plain text.
void TpMainfrm::_SqlArtzeile_anzeigen(int row, const db::DataSet& rows) {
    Log("TpMainfrm::_SqlArtzeile_anzeigen", std::to_string(row));
    widgets::StringGrid& g = *pAdvSGArtikel;
    g.setCell(1, row, rows.fieldByName("ARTNR1").asString());
    g.setCell(3, row, richtext::rtfToPlainText(rows.fieldByName("ARTTXT").asString(), "\r\n"));
    for (int n = 1; n <= 6; ++n) {
        const std::string k = std::to_string(n);
        g.setCell(4 * n, row, k);
        g.setCell(4 * n + 1, row, rows.fieldByName("STXT" + k).asString());
        g.setCell(4 * n + 2, row, rows.fieldByName("MEH" + k).asString());
        g.setCell(4 * n + 3, row, brisolt::PlainPriceText(rows.fieldByName("VK" + k).asFloat()));
    }
    // A cost type outside the table shows no text.
    const std::int64_t typ = rows.hasField("TYP") ? rows.fieldByName("TYP").asInteger() : 0;
    // A table without a TYP column counts as type 0. The limits keep the index inside 0 to 10, so
    // a type of 11 leaves the cell blank instead of reading past the table.
    g.setCell(2, row, typ >= 0 && typ <= 10 ? Brisolt().aArtTypText[static_cast<std::size_t>(typ)] : std::string());
    // Last, because the row is classified by the number in column 1 and would be skipped with both
    // kind and text still blank.
    Nachbearbeiten(row);
}

void TpMainfrm::pMUinsSuchfensterClick() {
    Log("TpMainfrm::pMUinsSuchfensterClick");
    if (!RunPicker() || Brisolt().aKatalogNr.empty()) return;
    pFrmArtSuchenCloud = new TpFrmArtSuchenCloud(this, 1);
    JoxForm f;
    const int h = f.Height("pFrmArtSuchenCloud", 80);
    // Without a stored place the window system decides where the window appears.
    if (f.HasForm("pFrmArtSuchenCloud")) pFrmArtSuchenCloud->move(f.Left("pFrmArtSuchenCloud"), f.Top("pFrmArtSuchenCloud"));
    // Keeps the height usable whatever was stored: 80 becomes 550 and 1000 becomes 900. The width
    // stays as the window itself set it.
    pFrmArtSuchenCloud->resize(pFrmArtSuchenCloud->width(), std::clamp(h, 550, 900));
    pFrmArtSuchenCloud->show();
}

// ---------------------------------------------------------------- app catalogue file

std::string TpMainfrm::ChooseFile(int which) {
    // When fileDialog_ is set it answers instead of the dialogs, and its path is used as it is,
    // with no ending added.
    if (fileDialog_) return fileDialog_(which);
    QString f;
    if (which == 1)
        f = QFileDialog::getOpenFileName(this, {}, {}, "APP Katalog (*.csv);;Alle (*.*)");
    else if (which == 2)
        f = QFileDialog::getSaveFileName(this, {}, {}, "Katalog (*.csv);;Alle (*.*)");
    else
        f = QFileDialog::getSaveFileName(this, {}, {}, "Katalog (*.xls);;Alle (*.*)");
    // An empty result means the user cancelled; the callers stop on it without a message.
    if (f.isEmpty()) return {};
    // Only a name without any ending gets one: "preise" becomes "preise.csv" for which = 2, while
    // "preise.txt" is left alone.
    if ((which == 2 || which == 3) && QFileInfo(f).suffix().isEmpty()) f += which == 2 ? ".csv" : ".xls";
    return f.toStdString();
}

// Writes the grid to a csv file. Mode 1 uses the file the grid belongs to, other modes ask for a
// name. True is returned only after a completed write; a blank short name or description, a
// cancelled dialog and a failed write all give false, on which pMMokClick keeps the changed mark.
bool TpMainfrm::_Katalog_als_csv_schreiben(int mode) {
    Log("TpMainfrm::_Katalog_als_csv_schreiben", std::to_string(mode));
    for (QLineEdit* e : {pEKurzName, pEKatBez}) {
        if (e->text().isEmpty()) {
            Notice(T("T_3014"));
            e->setFocus();
            return false;
        }
    }
    Brisolt().aKatKurzName = pEKurzName->text().toStdString();
    Brisolt().aKatBezeichnung = pEKatBez->text().toStdString();
    std::string target = mode == 1 ? openedFile_ : std::string();
    if (target.empty()) {
        // Save without an app catalogue file read into this grid (the catalogue came from the
        // database, or replaced the one read): ask where, rather than write nothing and drop the
        // changes' mark.
        pLMDProgressFill1->setValue(0);
        target = ChooseFile(2);
        if (target.empty()) return false;
    }
    std::vector<std::vector<std::string>> rows;
    const widgets::StringGrid& g = *pAdvSGArtikel;
    for (int r = 1; r < g.rowCount(); ++r) {
        // Rows without a number are not written. After a passed check these can only be rows
        // without text, but when the user saves in spite of a failed check, rows with text and no
        // number are left out as well.
        if (g.cell(1, r).empty()) continue;
        std::vector<std::string> cells(brisolt::kColumns);
        for (int c = 0; c < brisolt::kColumns; ++c) cells[c] = g.cell(c, r);
        rows.push_back(std::move(cells));
    }
    std::string error;
    if (!brisolt::WriteCatalogueFile(target, Brisolt().aKatKurzName, Brisolt().aKatBezeichnung, rows, error)) {
        Log("TpMainfrm::_Katalog_als_csv_schreiben", error);
        Notice(T("T_BRI01"), 2);   // the old file stays; no success is reported
        return false;
    }
    // The grid's first file: OK writes there from now on and the mail item sends it.
    if (openedFile_.empty()) openedFile_ = target;
    Notice(T("T_2471"));
    return true;
}

// Empties the grid, then reads the whole file and sorts its lines by their row code. If the file
// cannot be opened the grid stays empty and without a file, because openedFile_ is set only after
// the opening succeeded.
bool TpMainfrm::_Csv_lesen(const std::string& path) {
    Log("TpMainfrm::_Csv_lesen", path);
    _DimGrid();
    // Binary mode keeps the line ends exactly as they are in the file, so splitting does not
    // depend on the platform.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream buf;
    buf << in.rdbuf();
    const std::vector<std::string> pieces = brisolt::ReadPieces(buf.str());
    openedFile_ = path;
    const int p = static_cast<int>(pieces.size());
    widgets::StringGrid& g = *pAdvSGArtikel;
    pLMDProgressFill1->setMaximum(std::max(0, p - 1));
    // Room for the case that each piece is a row of its own. Twelve pieces with one name line give
    // 13 grid rows, of which the last stays empty; the next check that gets as far as the clean-up
    // removes it.
    g.setRowCount(p + 1);
    // _fuelle_Gridzeile counts this up before writing, so the first row read goes to grid row 1,
    // just below the heading.
    readRow_ = 0;
    pLMDProgressFill1->setValue(0);
    g.beginUpdate();
    for (const std::string& piece : pieces) {
        pLMDProgressFill1->setValue(std::min(pLMDProgressFill1->maximum(), pLMDProgressFill1->value() + 1));
        // Without its line end: the last field of a line without a final ";" would carry it.
        std::string line = cp1252::toUtf8(piece);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        const int code = brisolt::RowCode(line);
        // Code 2 is the line with the catalogue's names, 3 and above are grid rows. Lines with a
        // lower code are skipped and use up no grid row.
        if (code == 2) _KatalogName_lesen(line);
        else if (code >= 3) _fuelle_Gridzeile(line);
    }
    g.endUpdate();
    g.setCurrentCell(1, 1);
    g.setTopRow(1);
    // The grid now matches the file, so closing has nothing to ask about.
    Brisolt().bTabelleGeaendert = false;
    return true;
}

void TpMainfrm::_KatalogName_lesen(const std::string& line) {
    Log("TpMainfrm::_KatalogName_lesen");
    const std::vector<std::string> f = brisolt::SplitFields(line);
    // Field 0 is the row code. Missing fields give empty names rather than an error; saving then
    // insists that they are filled in. Setting the text from here does not send textEdited, so
    // loading does not count as a change.
    Brisolt().aKatKurzName = f.size() > 1 ? f[1] : "";
    Brisolt().aKatBezeichnung = f.size() > 2 ? f[2] : "";
    pEKurzName->setText(Q(Brisolt().aKatKurzName));
    pEKatBez->setText(Q(Brisolt().aKatBezeichnung));
}

void TpMainfrm::_fuelle_Gridzeile(const std::string& line) {
    Log("TpMainfrm::_fuelle_Gridzeile");
    widgets::StringGrid& g = *pAdvSGArtikel;
    const int r = ++readRow_;
    const std::vector<std::string> f = brisolt::SplitFields(line);
    const int n = static_cast<int>(f.size());
    auto field = [&](int i) { return f[static_cast<std::size_t>(i - 1)]; };   // 1-based
    // A short line leaves the remaining cells blank, and fields after the 28th are ignored.
    for (int i = 1; i <= std::min(n, 28); ++i) {
        std::string v = field(i);
        // The file has the kind first, then the number, and the text for column 2 at the very end.
        // Field 1 goes to column 0, field 2 to column 1 and field 28 to column 2, while fields 3
        // to 27 keep their number as the column. Field 7 is thus the first price.
        int col = i == 1 ? 0 : i == 2 ? 1 : i == 28 ? 2 : i;
        if (i == 1) v = cp1252::upper(v);
        // Prices are read in the notation of the file and written back as the grid shows them.
        // This tests the column, not the field, so it must come after the mapping above.
        if (IsPriceCol(col)) v = brisolt::PriceText(brisolt::ReadExchangePrice(v));
        g.setCell(col, r, v);
    }
    Nachbearbeiten(r);
}

// Checks and then writes to the grid's own file. Unlike the save-as and export commands it does
// not offer to go on after a failed check.
void TpMainfrm::pMMokClick() {
    Log("TpMainfrm::pMMokClick");
    if (!EndOpenEdit()) return;
    pBcheckClick();
    if (Brisolt().bPruefFehler) {
        Notice(T("T_3132"));
        return;
    }
    // Cleared only on success, so after a cancelled dialog or a failed write the window still asks
    // when it is closed.
    if (_Katalog_als_csv_schreiben(1)) Brisolt().bTabelleGeaendert = false;
}

void TpMainfrm::pMKatSpeichernUnterClick() {
    Log("TpMainfrm::pMKatSpeichernUnterClick");
    if (!EndOpenEdit()) return;
    pBcheckClick();
    // A failed check does not forbid saving here; the user decides, which lets unfinished work be
    // kept.
    if (Brisolt().bPruefFehler && !Ask(T("T_2995"))) return;
    _Katalog_als_csv_schreiben(2);
}

void TpMainfrm::pMKatCsvEinlesenClick() {
    Log("TpMainfrm::pMKatCsvEinlesenClick");
    pLMDProgressFill1->setValue(0);
    const std::string file = ChooseFile(1);
    // Tested before _Csv_lesen, since that empties the grid as its first step and a cancelled
    // dialog must leave the rows alone.
    if (file.empty()) return;
    if (!_Csv_lesen(file)) Notice(T("T_673") + "\n" + file);
}

// ---------------------------------------------------------------- XLS, print, mail, help

void TpMainfrm::KatalogalsXLS1Click() {
    Log("TpMainfrm::KatalogalsXLS1Click");
    if (!EndOpenEdit()) return;
    pBcheckClick();
    if (Brisolt().bPruefFehler && !Ask(T("T_2995"))) return;
    pLMDProgressFill1->setValue(0);
    const std::string file = ChooseFile(3);
    if (file.empty()) return;
    std::string error;
    widgets::ExportOptions options;
    options.keepOtherSheets = false;   // the sheet is cleared before the export
    bool ok = false;
    // An exception from the export is treated like a reported failure, so the user gets the same
    // message in both cases.
    try {
        ok = pAdvSGArtikel->exportXlsx(file, "", error, options);
    } catch (...) {
        ok = false;
    }
    if (!ok) {
        Notice(T("T_72"), 2);
        return;
    }
    Notice(T("T_27"));
}

// Prints the visible rows, scaled to the page width. It walks the rows twice: once to count the
// pages, so that the footer can say "1/3" on the first page, and once to draw. Both walks must
// break pages by the same test, or the total in the footer would be wrong.
void TpMainfrm::Drucken1Click() {
    Log("TpMainfrm::Drucken1Click");
    if (!EndOpenEdit()) return;
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    QPainter painter(&printer);
    painter.setFont(QFont("Tahoma", 8));
    const QRect page = painter.viewport();
    const QString footer = QDate::currentDate().toString("dd/MM/yyyy");
    const widgets::StringGrid& g = *pAdvSGArtikel;
    const int lineHeight = painter.fontMetrics().height() + 4;
    // A row goes on the page while it ends above the footer's two lines.
    const int room = page.height() - 2 * lineHeight;
    // Row 0 is the heading and is printed in any case; rows hidden by the titles-only view are
    // left out.
    auto shown = [&g](int r) { return r == 0 || !g.isRowHidden(r); };
    int pages = 1;
    for (int r = 0, y = 0; r < g.rowCount(); ++r) {
        if (!shown(r)) continue;
        // With a page height of 1000 and a line height of 20, room is 960, which takes 48 lines;
        // the 49th starts page 2.
        if (y + lineHeight > room) {
            ++pages;
            y = 0;
        }
        y += lineHeight;
    }
    int y = 0, pageNo = 1;
    auto pageFooter = [&] {
        painter.drawText(QRect(0, page.height() - lineHeight, page.width(), lineHeight), Qt::AlignLeft, footer);
        painter.drawText(QRect(0, page.height() - lineHeight, page.width(), lineHeight), Qt::AlignRight,
                         QString("%1/%2").arg(pageNo).arg(pages));
    };
    int total = 0;
    for (int c = 0; c < g.colCount(); ++c) total += g.colWidth(c);
    // Column widths on screen are stretched or shrunk by one factor, so a total of 1200 on a page
    // 2400 wide prints a column of 250 at 500. Widths are rounded down, which keeps the last
    // column from running over the edge.
    const double scale = total > 0 ? double(page.width()) / total : 1.0;
    for (int r = 0; r < g.rowCount(); ++r) {
        if (!shown(r)) continue;
        if (y + lineHeight > room) {
            // The footer is drawn before newPage, while the painter is still on the page it
            // belongs to and pageNo has its number.
            pageFooter();
            printer.newPage();
            ++pageNo;
            y = 0;
        }
        int x = 0;
        for (int c = 0; c < g.colCount(); ++c) {
            const int w = int(g.colWidth(c) * scale);
            if (w <= 0) continue;
            // A printed row is one line high, so line breaks inside a cell become spaces.
            QString text = Q(g.cell(c, r)).replace("\r\n", " ");
            painter.drawText(QRect(x, y, w, lineHeight), Qt::AlignVCenter | Qt::AlignLeft, text);
            x += w;
        }
        y += lineHeight;
    }
    // The loop draws a footer only when it changes pages, so the last page gets its own here.
    pageFooter();
}

void TpMainfrm::pNmailClick() {
    Log("TpMainfrm::pNmailClick");
    // The mail carries a file, not the grid: without a file read or saved there is nothing to
    // attach, and changes not yet written to it are not in the mail.
    if (openedFile_.empty()) {
        Notice(T("T_2545"));
        return;
    }
    const std::string subject = T("T_3005") + " " + openedFile_;
    // When mail_ is set it receives the subject and the file in place of the mail program.
    if (mail_) {
        mail_(subject, openedFile_);
        return;
    }
    os::sendMail("", subject, "", openedFile_);
}

std::string TpMainfrm::TrainingVideoAddress() {
    return JoxAppData().ReadString("Brisolt", "VideoAdresse", "https://www.orvel.ch/schulung/app-katalog");
}

void TpMainfrm::pLMDCaptionButtons1Click() {
    Log("TpMainfrm::pLMDCaptionButtons1Click");
    os::openDocument(JoxPfade().ProgramPath() + "\\HilfeAppMobile\\Brisolt_Hilfe.pdf");
}

void TpMainfrm::pLMDCaptionButtons1Buttons1Click() {
    Log("TpMainfrm::pLMDCaptionButtons1Buttons1Click");
    const std::string address = TrainingVideoAddress();
    // Only a web address is handed to the shell.
    if (address.rfind("https://", 0) == 0 || address.rfind("http://", 0) == 0) os::openDocument(address);
}

void TpMainfrm::pMMandantClick() {
    Log("TpMainfrm::pMMandantClick");
    TpFrmMandWaehlen w(this, 1);
    // The result is not needed, because the dialog stores the choice itself and RunPicker asks for
    // the active tenant each time it is called.
    w.exec();
}

// ---------------------------------------------------------------- closing

bool TpMainfrm::FormCloseQuery() {
    Log("TpMainfrm::FormCloseQuery");
    // The cell still open counts as a change; a value its check refuses keeps the window open.
    if (!EndOpenEdit()) return false;
    if (Brisolt().bTabelleGeaendert && Ask(T("T_141"))) pMKatSpeichernUnterClick();
    return true;
}

// Ends the cell edits open in this window and returns false if one could not be ended. Commands
// then stop at once, since the grid does not yet hold what the user typed.
bool TpMainfrm::EndOpenEdit() { return widgets::EndEdits(this); }

void TpMainfrm::closeEvent(QCloseEvent* e) {
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    // Size and place are stored only when the window really closes, not on an attempt that
    // FormCloseQuery turns down.
    pFormSize1->save();
    e->accept();
}
