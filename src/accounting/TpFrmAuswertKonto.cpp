/*
 * Dialog that evaluates the invoiced quantity and amount of selected articles and shows, totals
 * and prints the result. The constructor builds the controls, fills them and loads the articles of
 * the preset catalogue. OK reads the controls, runs the evaluation and fills the grid; printing
 * then takes its rows from the grid, not from a new evaluation. Choosing a catalogue, ticking a
 * status or editing a date empties the grid, so a shown result always belongs to the period and
 * statuses on screen. The chosen catalogue number is kept in the shared Dokument(), not in the
 * dialog.
 */
#include "accounting/TpFrmAuswertKonto.h"

#include "conditions/ConditionTables.h"
#include "documents/Dokustatus.h"
#include "documents/OpenDocument.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxDatum.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"
#include "foundationui/DialogPlacement.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxRegistry.h"
#include "platform/report/LayoutDesigner.h"
#include "platform/os/Regional.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/ReportEngine.h"
#include "platform/widgets/FormSize.h"
#include "platform/widgets/StringGrid.h"
#include "platform/widgets/WaitPanel.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <set>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string T(const char* key) { return IniTexte::Text(key); }
// Title keys and widths go by column index, and column 0 is the fixed column without a title. A
// new column needs an entry in both arrays and a higher column count in Auswertung_leeren.
const char* const kHeaders[6] = {"", "T_112", "T_380", "T_44", "T_121", "T_468"};
const int kWidths[6] = {18, 90, 292, 90, 100, 104};
std::string money(double v) { return conditiontables::FormatNumber("#,###,##0.00", v); }

}  // namespace

TpFrmAuswertKonto::TpFrmAuswertKonto(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmAuswertKonto");
    pFormSize = new widgets::FormSize(this, "pFrmAuswertKonto");
    pFormSize->setSaveName(widgets::formPlacesFile());
    // The preset catalogue must be stored before the catalogue list is filled, because that loop
    // compares against it to find the entry to select.
    Dokument().aKatalogNr = JoxAppData().ReadString("Hauptkatalog", "Nr", "");

    pLTitel = new QLabel(this);
    QFont big = pLTitel->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    pLTitel->setFont(big);
    pPKatalog = new QComboBox(this);
    pPKatalog->setObjectName("pPKatalog");
    pCLBoxArtikel = new QTreeWidget(this);
    pCLBoxArtikel->setObjectName("pCLBoxArtikel");
    pCLBoxArtikel->setColumnCount(2);
    pCLBoxArtikel->setHeaderHidden(true);
    pCLBoxArtikel->setRootIsDecorated(false);
    pCLBoxArtikel->setSelectionMode(QAbstractItemView::ExtendedSelection);
    pCLBoxArtikel->setColumnWidth(0, 80);
    pCLBoxArtikel->setColumnWidth(1, 160);
    pCLBoxArtikel->setToolTip(Q(IniTexte::Text("H_KE.01", "Hinweise")));
    pLFilter = new QLabel(this);
    pLMDCBStatus = new QListWidget(this);
    pLMDCBStatus->setObjectName("pLMDCBStatus");
    pLStart = new QLabel(this);
    pLEnde = new QLabel(this);
    pCalStart = new QLineEdit(this);
    pCalEnde = new QLineEdit(this);
    for (QLineEdit* e : {pCalStart, pCalEnde}) {
        e->setInputMask("99.99.9999");
        e->setFixedWidth(90);
    }
    pProgressBarDokusGesammt = new QProgressBar(this);
    pProgressBarDokusGesammt->setTextVisible(true);
    pAdvSGKonti = new widgets::StringGrid(this);
    pAdvSGKonti->setObjectName("pAdvSGKonti");
    // Quantity and amount, columns 4 and 5, are set to the right; the title row keeps its
    // alignment.
    pAdvSGKonti->onGetAlignment = [](int col, int row, Qt::Alignment& a) {
        if (row > 0 && col >= 4) a = Qt::AlignRight | Qt::AlignVCenter;
    };
    // The cells already hold formatted text, so the grid is told not to treat them as numbers.
    pAdvSGKonti->onGetFloatFormat = [](int, int, std::string&, bool& isFloat) { isFloat = false; };
    pAdvSmPanel = new widgets::WaitPanel(this);
    pAdvSmPanel->hide();
    pPTotal = new QLabel(this);
    pPTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pPTotal->setFrameShape(QFrame::StyledPanel);
    pPTotal->setMinimumWidth(120);
    pBBok = new QPushButton(this);
    pBBzurueck = new QPushButton(this);
    pBBdrucken = new QPushButton(this);
    pBLLDesigner = new QPushButton(QStringLiteral("Designer"), this);
    pBLLDesigner->setObjectName("pBLLDesigner");
    // The layout designer can be reached only where the registry switch is set.
    pBLLDesigner->setVisible(JoxRegistry::ReadBool("JoX", "testen"));

    auto* left = new QVBoxLayout;
    left->addWidget(pPKatalog);
    left->addWidget(pCLBoxArtikel, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(pLFilter);
    right->addWidget(pLMDCBStatus, 1);
    auto* period = new QGridLayout;
    period->addWidget(pLStart, 0, 0);
    period->addWidget(pCalStart, 0, 1);
    period->addWidget(pLEnde, 1, 0);
    period->addWidget(pCalEnde, 1, 1);
    right->addLayout(period);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(pBBzurueck);
    buttons->addWidget(pBBdrucken);
    buttons->addWidget(pBLLDesigner);
    buttons->addStretch(1);
    buttons->addWidget(pPTotal);
    buttons->addWidget(pBBok);
    auto* all = new QVBoxLayout(this);
    all->addWidget(pLTitel);
    all->addLayout(top);
    all->addWidget(pProgressBarDokusGesammt);
    all->addWidget(pAdvSGKonti, 1);
    all->addLayout(buttons);
    resize(760, 720);

    // Set-up, once per opening.
    setWindowTitle(Q(T("T_1") + " " + T("T_862")));
    pLTitel->setText(Q(T("T_862")));
    pLFilter->setText(Q(T("T_633")));
    pLStart->setText(Q(JoxStrings::Trim(T("T_163"))));
    pLEnde->setText(Q(T("T_608")));
    pAdvSmPanel->setText(Q(T("T_3011")));
    pBBok->setText(Q(T("T_95")));
    pBBzurueck->setText(Q(T("T_7")));
    pBBdrucken->setText(Q(T("T_83")));
    // Status n sits at list row n - 1, and pBBokClick turns the row back into the status by adding
    // one. The list therefore stops at the first empty text instead of skipping it, which would
    // shift the numbers behind it. Statuses 2 and 3 start ticked.
    for (int n = 1; n <= 29; ++n) {
        const std::string text = Dokustatus_Text(n);
        if (text.empty()) break;
        auto* item = new QListWidgetItem(Q(text), pLMDCBStatus);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(n == 2 || n == 3 ? Qt::Checked : Qt::Unchecked);
    }
    os::setProcessShortDateFormat("dd.MM.yyyy");
    // The default period runs from 1 January of the current year to today.
    pCalStart->setText(QString("01.01.%1").arg(QDate::currentDate().year()));
    pCalEnde->setText(QDate::currentDate().toString("dd.MM.yyyy"));
    catalogues_ = kontoauswertung::LoadCatalogues();
    // Stays -1 when the preset catalogue is not in the index. The box then shows no choice, no
    // articles are loaded, and OK asks for a catalogue first.
    int current = -1;
    for (std::size_t i = 0; i < catalogues_.size(); ++i) {
        pPKatalog->addItem(Q(catalogues_[i].name));
        if (catalogues_[i].number == Dokument().aKatalogNr) current = static_cast<int>(i);
    }
    pPKatalog->setCurrentIndex(current);
    Auswertung_leeren();
    if (current >= 0) Artikel_laden();

    // The signals are connected after the controls are filled. itemChanged also fires for check
    // states set by code, so an earlier connection would empty the grid for the set-up's own
    // changes.
    connect(pPKatalog, &QComboBox::activated, this, [this](int i) { KatalogGewaehlt(i); });
    connect(pLMDCBStatus, &QListWidget::itemChanged, this, [this] { Auswertung_leeren(); });
    connect(pCalStart, &QLineEdit::textEdited, this, [this] { Auswertung_leeren(); });
    connect(pCalEnde, &QLineEdit::textEdited, this, [this] { Auswertung_leeren(); });
    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { reject(); });
    connect(pBBdrucken, &QPushButton::clicked, this, [this] { pBBdruckenClick(); });
    connect(pBLLDesigner, &QPushButton::clicked, this, [this] { pBLLDesignerClick(); });
}

void TpFrmAuswertKonto::keyPressEvent(QKeyEvent* event) {
    // Enter is handled here and not passed on, since QDialog would press its default button. It
    // triggers OK or Back only when that button has the focus; otherwise it moves on to the next
    // control.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (focusWidget() == pBBok) pBBokClick();
        else if (focusWidget() == pBBzurueck) reject();
        else focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TpFrmAuswertKonto::Tell(int picture, const std::string& text) {
    JoxMessage::Show(1, picture, text, x(), y(), width(), height());
}

void TpFrmAuswertKonto::pBBdruckenClick() {
    try {
        std::vector<std::array<std::string, 5>> rows;
        // Row 0 holds the titles and column 0 is blank, so both are left out. Blank rows at the
        // end are copied as well; the print stops at the first of them.
        for (int r = 1; r < pAdvSGKonti->rowCount(); ++r)
            rows.push_back({pAdvSGKonti->cell(1, r), pAdvSGKonti->cell(2, r), pAdvSGKonti->cell(3, r),
                            pAdvSGKonti->cell(4, r), pAdvSGKonti->cell(5, r)});
        const std::filesystem::path layout = kontoauswertung::PrintLayout();
        report::ReportEngine engine;
        engine.setParent(this);
        // The dates are read again from the input fields. They still match the grid, because
        // editing either one empties it.
        const std::string title = kontoauswertung::PeriodTitle(pCalStart->text().toStdString(), pCalEnde->text().toStdString());
        if (kontoauswertung::Print(engine, layout, title, rows) < 0) {
            JoxLogfile::WriteLog("AuswertKonto", layout.string(), engine.lastError());
            Tell(2, engine.lastError());
            return;
        }
        engine.previewDisplay(report::previewFileOf(layout), this);
        // The preview files are removed only after previewDisplay has returned, as the preview
        // reads them.
        report::deletePreviewFiles(layout.filename().string(), layout.parent_path());
    } catch (const std::exception& e) {
        Tell(2, e.what());
    }
}

void TpFrmAuswertKonto::pBLLDesignerClick() {
    try {
        report::ReportEngine engine;
        kontoauswertung::DesignSamples(engine);
        report::LayoutDesigner designer(engine, kontoauswertung::PrintLayout(), this);
        designer.setWindowTitle("Konto1");
        if (!designer.loaded()) {
            Tell(2, designer.lastError());
            return;
        }
        ShowPlacedDialog(&designer);
    } catch (const std::exception& e) {
        Tell(2, e.what());
    }
}

void TpFrmAuswertKonto::Auswertung_leeren() {
    auto* g = pAdvSGKonti;
    // Clearing the cells removes the titles too, so they are written again below. The grid is left
    // with the title row and 16 empty rows.
    g->setRowCount(1);
    g->clearCells();
    g->setColCount(6);
    g->setRowCount(17);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setDefaultRowHeight(18);
    for (int c = 0; c < 6; ++c) {
        g->setCell(c, 0, kHeaders[c][0] ? T(kHeaders[c]) : std::string());
        g->setColWidth(c, kWidths[c]);
    }
    pPTotal->setText("0.00");
}

void TpFrmAuswertKonto::KatalogGewaehlt(int index) {
    Auswertung_leeren();
    // With an index outside the list the stored catalogue number and the articles remain as they
    // were; only the result is gone.
    if (index < 0 || index >= static_cast<int>(catalogues_.size())) {
        Tell(0, T("T_105"));
        return;
    }
    Dokument().aKatalogNr = catalogues_[static_cast<std::size_t>(index)].number;
    Artikel_laden();
}

void TpFrmAuswertKonto::Artikel_laden() {
    if (!kontoauswertung::LoadArticles(Dokument().aKatalogNr, articles_)) {
        Tell(2, T("T_224"));
        return;
    }
    pCLBoxArtikel->clear();
    // Items are added in the order of articles_, and pBBokClick finds the article by the item's
    // position. Sorting or filtering the tree alone would pick the wrong articles.
    for (const auto& a : articles_) new QTreeWidgetItem(pCLBoxArtikel, {Q(a.number), Q(a.search)});
    if (!articles_.empty()) pCLBoxArtikel->topLevelItem(0)->setSelected(true);
    else JoxMessage::Show(1, 0, T("T_2685"), x(), y(), width(), height(), T("T_24"));
}

void TpFrmAuswertKonto::pBBokClick() {
    try {
        pProgressBarDokusGesammt->setValue(0);
        // The old result goes before the checks, so a refused run leaves an empty grid and a total
        // of 0.00 instead of outdated figures.
        Auswertung_leeren();
        if (pPKatalog->currentIndex() < 0) {
            Tell(0, T("T_857"));
            return;
        }
        const std::string start = pCalStart->text().toStdString(), end = pCalEnde->text().toStdString();
        if (!kontoauswertung::PeriodValid(start, end)) {
            Tell(0, T("T_3100"));
            pCalStart->setFocus();
            return;
        }
        std::set<int> statuses;
        for (int i = 0; i < pLMDCBStatus->count(); ++i)
            if (pLMDCBStatus->item(i)->checkState() == Qt::Checked) statuses.insert(i + 1);
        std::vector<kontoauswertung::Article> selected;
        // Position i stands for the same article in the tree and in articles_; the bound check
        // leaves out items without an entry there.
        for (int i = 0; i < pCLBoxArtikel->topLevelItemCount(); ++i)
            if (pCLBoxArtikel->topLevelItem(i)->isSelected() && i < static_cast<int>(articles_.size()))
                selected.push_back(articles_[static_cast<std::size_t>(i)]);
        pAdvSmPanel->showNow();
        // The input fields hold the day first, whereas the query compares dates as year-first
        // text, so both are converted here.
        const auto lines = kontoauswertung::Evaluate(
            JoxDatum::ConvertDate(start, 1), JoxDatum::ConvertDate(end, 1), statuses, selected,
            [this](int done, int count, const std::string& alias) {
                // The maximum is set before the value, because a progress bar ignores values
                // outside its range: document 150 of 250 would be dropped at the default maximum
                // of 100.
                pProgressBarDokusGesammt->setMaximum(count);
                pProgressBarDokusGesammt->setValue(done);
                pProgressBarDokusGesammt->setFormat(Q(alias));
                // The evaluation runs inside this click, so no event loop would carry out a
                // postponed update; repaint() draws the bar at once.
                pProgressBarDokusGesammt->repaint();
            });
        pAdvSmPanel->hide();
        pProgressBarDokusGesammt->setValue(0);
        pProgressBarDokusGesammt->setFormat(QString());
        auto* g = pAdvSGKonti;
        // The grid only grows here. Up to 16 lines fit the emptied grid, while 17 lines need 18
        // rows including the titles.
        if (static_cast<int>(lines.size()) + 1 > g->rowCount()) g->setRowCount(static_cast<int>(lines.size()) + 1);
        double total = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            const auto& l = lines[i];
            g->setCell(1, r, l.article);
            g->setCell(2, r, l.search);
            g->setCell(3, r, l.unit);
            g->setCell(4, r, money(l.quantity));
            g->setCell(5, r, money(l.amount));
            // The total adds the unrounded amounts, not the cell texts, so it can differ by a cent
            // from the sum of the rows shown.
            total += l.amount;
        }
        g->setCurrentCell(1, 1);
        pPTotal->setText(Q(money(total)));
        Tell(0, T("T_3099"));
    } catch (const std::exception& e) {
        // An exception skips the hide() after the evaluation, so the wait panel is taken away here
        // before the message appears.
        pAdvSmPanel->hide();
        Tell(2, e.what());
    }
}
