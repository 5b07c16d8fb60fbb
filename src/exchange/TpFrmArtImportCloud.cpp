/*
 * Imports articles from an Excel workbook or a csv file into the catalogue named by the open
 * document. Choosing a file starts the import at once, and OK runs it for the path in the field.
 * Run reads the source into a grid of texts, has columns, rows and line breaks prepared by
 * artimport, shows the result and writes it to the catalogue. running_ keeps a second import from
 * starting while events are processed in between.
 */
#include "exchange/TpFrmArtImportCloud.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxStrings.h"
#include "foundationui/FormWindow.h"
#include "foundationui/WebAddresses.h"
#include "masterdata/KatalogIndex.h"
#include "masterdata/TpFrmKatImportSpalten.h"
#include "platform/os/Paths.h"
#include "platform/widgets/FormSize.h"
#include "platform/widgets/StringGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

using artimport::SourceKind;

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
QString QT(const std::string& key) { return Q(IniTexte::Text(key)); }

int Show(QWidget* w, int set, int picture, const std::string& text) {
    const FormRect r = FormWindow(w);
    return JoxMessage::Show(set, picture, text, r.left, r.top, r.width, r.height);
}

// Lets the article number and the busy bar repaint during the write. User input is held back, not
// dropped: Qt delivers it once events are processed without this flag.
void Pump() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }
}  // namespace

TpFrmArtImportCloud::TpFrmArtImportCloud(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmArtImportCloud");
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* l = new QGridLayout(this);
    QLabel* title = nullptr;
    l->addLayout(CreateTitleRow(this, title, pLMDCaptionButtons1), 0, 0, 1, 3);
    pPKatalog = new QLabel(this);
    pPKatalog->setObjectName("pPKatalog");
    pPKatalog->setFrameShape(QFrame::Panel);
    l->addWidget(pPKatalog, 1, 0);
    pLKatArt = new QLabel(this);
    pCBoxKatArt = new QComboBox(this);
    pCBoxKatArt->setObjectName("pCBoxKatArt");
    l->addWidget(pLKatArt, 1, 1);
    l->addWidget(pCBoxKatArt, 1, 2);
    pLKatalog = new QLabel(this);
    l->addWidget(pLKatalog, 2, 0, 1, 3);
    pEDatei = new QLineEdit(this);
    pEDatei->setObjectName("pEDatei");
    pBsuchen = new QPushButton("...", this);
    pBsuchen->setObjectName("pBsuchen");
    pBsuchen->setAutoDefault(false);
    pBsuchen->setFixedWidth(32);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(pEDatei);
    fileRow->addWidget(pBsuchen);
    l->addLayout(fileRow, 3, 0, 1, 3);
    pAdvSGDummyArtikelA = new widgets::StringGrid(this);
    pAdvSGDummyArtikelA->setObjectName("pAdvSGDummyArtikelA");
    pAdvSGDummyArtikelA->setColCount(2);
    pAdvSGDummyArtikelA->setRowCount(2);
    l->addWidget(pAdvSGDummyArtikelA, 4, 0, 1, 3);
    pLabelArtNr = new QLabel(this);
    pLabelArtNr->setAlignment(Qt::AlignCenter);
    pBarOrvel = new QProgressBar(this);
    // A range of 0 to 0 makes the bar a busy indicator, as no total is known to it.
    pBarOrvel->setRange(0, 0);
    pBarOrvel->hide();
    l->addWidget(pLabelArtNr, 5, 0, 1, 3);
    l->addWidget(pBarOrvel, 6, 0, 1, 3);
    AddOkBackRow(this, l, 7, 3, pBBok, pBBzurueck);
    pBBok->setObjectName("pBBok");
    pBBzurueck->setObjectName("pBBzurueck");
    l->setRowStretch(4, 1);
    l->setColumnStretch(1, 1);
    auto* place = new widgets::FormSize(this, "pFrmArtImportCloud");
    place->setRestoreSize(false);
    setFixedSize(663, 558);
    // Connected before FormCreate fills the box, so the handler already runs when the first entry
    // makes the index go from -1 to 0.
    connect(pCBoxKatArt, &QComboBox::currentIndexChanged, this, [this] { pCBoxKatArtChange(); });
    connect(pBsuchen, &QPushButton::clicked, this, [this] { pBsuchenClick(); });
    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, &QDialog::reject);
    connect(pLMDCaptionButtons1, &QToolButton::clicked, this, [] { OpenHelpTopic(480); });
    FormCreate();
}

void TpFrmArtImportCloud::FormCreate() {
    setWindowTitle(Q(IniTexte::Text("T_1") + IniTexte::Text("T_14")));
    pBBzurueck->setText(QT("T_7"));
    pBBok->setText(QT("T_FIN06"));  // T_22 reads "Kopieren" in our texts
    pLKatalog->setText(QT("T_39") + "(xls)");
    pLKatArt->setText(QT("T_686"));
    // The order of the entries is fixed: Kind() casts the index straight to SourceKind, so an
    // entry added or moved here has to match the values of that enum.
    for (const char* key : {"T_2208", "T_690", "T_692", "T_1571"}) pCBoxKatArt->addItem(QT(key));
    pCBoxKatArt->addItem(QT("T_1385") + " (csv)");
    for (const char* key : {"T_1066", "T_3058"}) pCBoxKatArt->addItem(QT(key));
    pCBoxKatArt->setCurrentIndex(0);
    pPKatalog->setText(Q(Dokument().aKatalogNr));
}

// An index of -1, meaning no selection, is read as the first kind.
SourceKind TpFrmArtImportCloud::Kind() const { return SourceKind(std::max(0, pCBoxKatArt->currentIndex())); }

void TpFrmArtImportCloud::pCBoxKatArtChange() {
    if (Kind() == SourceKind::AppCatalogueCsv) filter_ = 1;
}

// A cancelled choice gives an empty text and leaves the path field as it was. Any other choice
// goes into the field and starts the import without a further click on OK.
void TpFrmArtImportCloud::pBsuchenClick() {
    if (running_) return;
    std::string chosen;
    if (openDialog) {
        chosen = openDialog();
    } else {
        QString selected = filter_ == 1 ? "Import csv (*.csv)" : "Import Excel (*.xls)";
        chosen = QFileDialog::getOpenFileName(this, QT("T_39"), {},
                                              "Import Excel (*.xls *.xlsx);;Import csv (*.csv);;alle (*)", &selected)
                     .toStdString();
    }
    if (chosen.empty()) return;
    pEDatei->setText(Q(chosen));
    pBBokClick();
}

// Rows may differ in length, so the longest one sets the column count: rows of 3, 5 and 2 cells
// give 5 columns. At least one column and two rows are kept, even for an empty grid.
void TpFrmArtImportCloud::ShowGrid(const artimport::Grid& g) {
    std::size_t cols = 1;
    for (const auto& r : g) cols = std::max(cols, r.size());
    pAdvSGDummyArtikelA->setColCount(int(cols));
    pAdvSGDummyArtikelA->setRowCount(int(std::max<std::size_t>(g.size(), 2)));
    for (std::size_t r = 0; r < g.size(); ++r)
        for (std::size_t c = 0; c < g[r].size(); ++c) pAdvSGDummyArtikelA->setCell(int(c), int(r), g[r][c]);
}

// Catches what Run throws, so that the flag is cleared and a later import can start. The bar is
// hidden here as well, because Run can leave early while it is showing.
void TpFrmArtImportCloud::pBBokClick() {
    if (running_) return;
    running_ = true;
    try {
        Run();
    } catch (const std::exception& ex) {
        Show(this, 1, 2, ex.what());
    }
    pBarOrvel->hide();
    running_ = false;
}

void TpFrmArtImportCloud::Run() {
    const std::string file = pEDatei->text().toStdString();
    if (file.empty()) {
        Show(this, 1, 3, IniTexte::Text("T_1243"));
        return;
    }
    const SourceKind kind = Kind();
    const std::filesystem::path source = os::toHostPath(JoxStrings::NormalizePath(file));
    artimport::Grid grid;
    artimport::ReadError error;
    auto readSource = [&]() -> bool {
        const bool ok = kind == SourceKind::AppCatalogueCsv ? artimport::ReadCsvFile(source, grid, error)
                                                            : artimport::ReadWorkbook(source, grid, error);
        if (!ok) {
            // Nothing was changed: the catalogue stays as it was.
            Show(this, 1, 2, IniTexte::Text(error.textKey) + (error.detail.empty() ? "" : ":\n" + error.detail));
        }
        return ok;
    };
    if (kind == SourceKind::MappedWorkbook) {
        if (!readSource()) return;
        ShowGrid(grid);
        std::vector<std::string> headings;
        // Column 0 and empty headings are left out: a first row of A, B, an empty cell and D
        // offers B and D. The check for an empty grid comes first, as there is no row 0 to look at
        // then.
        for (std::size_t c = 1; !grid.empty() && c < grid[0].size(); ++c)
            if (!grid[0][c].empty()) headings.push_back(grid[0][c]);
        if (mappingWindow) {
            mappingWindow(headings);
        } else {
            TpFrmKatImportSpalten d(this, headings);
            d.exec();
        }
        if (Show(this, 764, 1, IniTexte::Text("T_3116")) != JoxMessage::kYes) return;
    }
    // Any answer but yes only turns replace off; the import goes on. The question before it, for a
    // mapped workbook, ends the import instead.
    const bool replace = Show(this, 764, 1, IniTexte::Text("T_253")) == JoxMessage::kYes;
    pBarOrvel->show();
    // A mapped workbook is read a second time here, after its mapping window; the other kinds are
    // read for the first time.
    if (!readSource()) return;
    ShowGrid(grid);
    JoxAppData settings;
    artimport::ArrangeColumns(grid, kind, [&](const std::string& t) { return settings.ReadString("xlsSpalten", t, ""); });
    artimport::CompleteCatalogueRows(grid, kind);
    if (kind != SourceKind::MultiLineWorkbook)
        artimport::WrapTexts(grid, [&](int stars) {
            // 0 stars take the first section, 1 the second, any other number the third. A setting
            // that is not stored gives an empty name, size 0 and plain style.
            const char* section = stars == 0 ? "Posi Font" : stars == 1 ? "PosTitel Font" : "PosUntertitel Font";
            artimport::PositionFont f;
            f.name = settings.ReadString(section, "Schriftart", "");
            f.points = settings.ReadInteger(section, "Grad", 0);
            f.bold = settings.ReadInteger(section, "Schriftgrad Fett", 0) == 1;
            f.italic = settings.ReadInteger(section, "Schriftgrad Kursiv", 0) == 1;
            f.underline = settings.ReadInteger(section, "Schriftgrad Unterstrichen", 0) == 1;
            return f;
        });
    ShowGrid(grid);
    const auto catalogue = katalog::HostPfad(pPKatalog->text().toStdString());
    artimport::WriteResult res;
    if (catalogue.empty()) {
        Show(this, 1, 2, IniTexte::Text("T_224") + " " + pPKatalog->text().toStdString());
    } else {
        // Does nothing for a folder that exists; if it cannot be created, the exception ends in
        // the message of pBBokClick and nothing is written.
        std::filesystem::create_directories(catalogue.parent_path());
        res = artimport::WriteArticles(catalogue, grid, kind == SourceKind::MultiLineWorkbook, replace,
                                       [this](const std::string& nr) {
                                           pLabelArtNr->setText(Q(nr));
                                           Pump();
                                       });
    }
    pBarOrvel->hide();
    if (res.ok) Show(this, 1, 0, IniTexte::Text("T_225"));
    else Show(this, 1, 3, IniTexte::Text("T_226") + (res.error.empty() ? "" : ":\n" + res.error));
}

// The size is set with setFixedSize() because the constructor fixed it, and a plain resize() would
// be held to the old limits. While pEDatei has the focus it takes Ctrl+X itself, as cut.
void TpFrmArtImportCloud::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_X && e->modifiers() == Qt::ControlModifier) {
        setFixedSize(669, 587);
        if (parentWidget()) move(parentWidget()->window()->geometry().center() - rect().center());
        return;
    }
    QDialog::keyPressEvent(e);
}
