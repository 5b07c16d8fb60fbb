/*
 * Loads a bank credit file into a grid, lets the user mark rows and passes the marked ones to
 * bankmatch for booking; the same grid feeds the printout and the xlsx export. Opening a file
 * empties the grid, picks a bankfile reader by the kind of the path, runs the payments through a
 * bankmatch::PaymentList and copies its row cells into the grid. From then on the grid text is the
 * data: booking and printing read it back by column number, so the column order must agree
 * everywhere. A failed read ends with an empty list again.
 */
#include "accounting/TpFrmBankV11c.h"

#include "accounting/BankFiles.h"
#include "accounting/BankMatching.h"
#include "conditions/ConditionTables.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "foundation/RefusedEntries.h"
#include "foundationui/WebAddresses.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"
#include "platform/widgets/FormSize.h"
#include "platform/widgets/StringGrid.h"
#include "platform/widgets/WaitPanel.h"

#include <QDateTime>
#include <QFileDialog>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Column 0 is the fixed column of the grid and carries no payment data; loops over payment cells
// therefore start at 1. Both tables below need exactly one entry per column.
constexpr int kCols = 14;
// Used twice: as the starting widths on screen, which titles may widen, and as the unwidened
// proportions of the printout.
const int kWidths[kCols] = {18, 80, 60, 220, 125, 65, 65, 50, 85, 85, 65, 65, 50, 120};
// Text keys, not titles. An empty string means no lookup; column 8 is empty here because its title
// is joined from two texts in SetGridHeaders.
const char* const kHeaders[kCols] = {"", "T_813", "T_259", "T_306", "T_134", "T_266", "T_2032",
                                     "T_2033", "", "T_2034", "T_2035", "T_308", "T_2036", ""};
const QColor kInfoBk(255, 255, 225);

// QString::fromStdString reads the bytes as UTF-8, so strings handed to it have to be in that
// encoding.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string T(const char* key) { return IniTexte::Text(key); }

// The hook lives in a function-local static, so it is constructed on first use and shared by all
// instances of the window. While it is empty, AskFile shows the real dialogs.
TpFrmBankV11c::FileDialogHook& DialogHook() {
    static TpFrmBankV11c::FileDialogHook hook;
    return hook;
}

// Asked by both the grid and the printout, so that a column is aligned the same way in each.
bool rightAligned(int col) { return (col >= 7 && col <= 10) || col == 12; }

// One refused entry as the user finds it in the file: the line of a record file, the reference, and
// the field with its text as the file has it.
refusedentries::Entry refusalEntry(const bankfile::Refusal& x) {
    using F = bankfile::Refusal::Field;
    // Amount, date and length have their own field names; any other field value falls through to
    // T_2036, which is also the title of column 12.
    const char* field = x.field == F::Amount ? "T_98401" : x.field == F::Date ? "T_98402" : x.field == F::Length ? "T_98405" : "T_2036";
    return {x.line, x.reference, field, x.text};
}

std::string refusalText(const bankfile::Refusal& x) { return refusedentries::entryText(refusalEntry(x)); }

// The refused entries for the message, the first ones by name and the count of the rest.
std::string refusedList(const std::vector<bankfile::Refusal>& all) {
    std::vector<refusedentries::Entry> entries;
    for (const bankfile::Refusal& x : all) entries.push_back(refusalEntry(x));
    return refusedentries::listText(entries);
}

std::string statusLine(int count, double sum) {
    return T("T_2043") + ": " + std::to_string(count) + "  /  " + T("T_592") + ": " +
           conditiontables::FormatNumber("##,###,##0.00", sum) + "   ";
}

}  // namespace

void TpFrmBankV11c::SetFileDialogHook(FileDialogHook hook) { DialogHook() = std::move(hook); }

TpFrmBankV11c::TpFrmBankV11c(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmBankV11c");
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    pFormSize = new widgets::FormSize(this, "pFrmBankV11c");
    pFormSize->setSaveName(widgets::formPlacesFile());

    pLDatei = new QLabel(this);
    pEDatei = new QLineEdit(this);
    pBBoeffnen = new QToolButton(this);
    pBBoeffnen->setText("...");
    pBBoeffnen->setToolTip(QString::fromUtf8("1. Datei wählen"));
    pBBmarkiere = new QPushButton(this);
    pBBbezahlt = new QToolButton(this);
    pBBdrucken = new QToolButton(this);
    pBBExcel = new QToolButton(this);
    pBBzurueck = new QToolButton(this);
    pPanel2 = new QLabel(this);
    pLAliasDoku = new QLabel(this);
    pLGruppe = new QLabel(this);
    pAdvSGBankV11 = new widgets::StringGrid(this);
    pAdvSGBankV11->setObjectName("pAdvSGBankV11");
    pAdvSmPanel = new widgets::WaitPanel(this);
    pAdvSmPanel->hide();
    // Columns 1, 2, 4 and 7 hold numbers that are names or counts: shown as they stand.
    pAdvSGBankV11->onGetFloatFormat = [](int col, int, std::string& format, bool& isFloat) {
        if (col == 1 || col == 2 || col == 4 || col == 7) isFloat = false;
        else format = (col == 8 || col == 9) ? "%.2n" : "%.2f";
    };

    auto* top = new QHBoxLayout;
    top->addWidget(pLDatei);
    top->addWidget(pEDatei, 1);
    top->addWidget(pBBoeffnen);
    top->addWidget(pBBmarkiere);
    auto* buttons = new QHBoxLayout;
    for (QToolButton* b : {pBBbezahlt, pBBdrucken, pBBExcel, pBBzurueck}) buttons->addWidget(b);
    buttons->addWidget(pLAliasDoku);
    buttons->addWidget(pLGruppe);
    buttons->addStretch(1);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(pAdvSGBankV11, 1);
    all->addWidget(pPanel2);
    all->addLayout(buttons);
    resize(1200, 500);

    connect(pBBoeffnen, &QToolButton::clicked, this, [this] { pBBoeffnenClick(); });
    connect(pBBmarkiere, &QPushButton::clicked, this, [this] { pBBmarkiereClick(); });
    connect(pBBbezahlt, &QToolButton::clicked, this, [this] { pBBbezahltClick(); });
    connect(pBBdrucken, &QToolButton::clicked, this, [this] { pBBdruckenClick(); });
    connect(pBBExcel, &QToolButton::clicked, this, [this] { pBBExcelClick(); });
    connect(pBBzurueck, &QToolButton::clicked, this, [this] { pBBzurueckClick(); });
    // Called here already, before the window is shown, because the width calculated below depends
    // on columns that have been widened to their translated titles.
    FormActivate();
    // Room for every column, widened to its title, beside the scroll bar of the empty list.
    const QMargins m = all->contentsMargins();
    const int room = pAdvSGBankV11->horizontalHeader()->length() + 2 * pAdvSGBankV11->frameWidth() +
                     style()->pixelMetric(QStyle::PM_ScrollBarExtent) + m.left() + m.right();
    // Only ever enlarges: if the columns need 1300 the window grows to that, but if they need 1100
    // it keeps the 1200 set above.
    if (room > width()) resize(room, height());
}

void TpFrmBankV11c::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Texts and list are set up on the first show only. A later show of the same window must not
    // run FormActivate, since that would empty a list already read.
    if (!activated_) FormActivate();
    activated_ = true;
}

void TpFrmBankV11c::keyPressEvent(QKeyEvent* event) {
    // Enter moves to the next control, as Tab does. Passing it on to QDialog would let it press a
    // default button instead.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Besides setting the captions this empties the grid through InitGrid, so calling it discards the
// listed payments. It leaves markTag_ alone and picks the button caption that belongs to its
// present value.
void TpFrmBankV11c::FormActivate() {
    setWindowTitle(Q(T("T_2037")));
    pLDatei->setText(Q(T("T_2037")));
    // The button takes both of its captions whole, not only the one it shows first.
    int markWidth = 0;
    for (const char* key : {"T_1106", "T_1326"}) {
        pBBmarkiere->setText(Q(T(key)));
        markWidth = std::max(markWidth, pBBmarkiere->sizeHint().width());
    }
    pBBmarkiere->setMinimumWidth(markWidth);
    // The measuring loop leaves the second caption on the button, so the right one has to be set
    // again afterwards.
    pBBmarkiere->setText(Q(T(markTag_ == 0 ? "T_1106" : "T_1326")));
    pBBmarkiere->setToolTip(Q(IniTexte::Text("H_192", "Hinweise")));
    pBBbezahlt->setText(Q(T("T_2039")));
    pBBdrucken->setText(Q(T("T_83")));
    pBBExcel->setText("Excel");
    pBBzurueck->setText(Q(T("T_7")));
    pPanel2->setText(Q(T("T_2043") + ": 0  /  " + T("T_592") + ": 0.00"));
    InitGrid();
}

void TpFrmBankV11c::InitGrid() {
    widgets::StringGrid* g = pAdvSGBankV11;
    g->clearRowSelection();
    g->clearCells();
    // An empty list shows a title row and 49 blank rows; ReadBankFile later cuts the grid to the
    // rows it really has.
    g->setRowCount(50);
    g->setColCount(kCols);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setDefaultRowHeight(18);
    for (int c = 0; c < kCols; ++c) g->setColWidth(c, kWidths[c]);
    g->setFont(QFont("Arial", 8));
    widgets::GridOptions o = g->options();
    o.editing = false;
    o.rowSelect = true;
    o.disjunctRowSelect = false;
    g->setOptions(o);
    listed_ = 0;
    SetGridHeaders();
}

// Runs again after each read, because the read can change the number of rows and alignment and
// colour are set row by row. The title row is aligned too but does not get the background colour.
void TpFrmBankV11c::SetGridHeaders() {
    widgets::StringGrid* g = pAdvSGBankV11;
    for (int c = 0; c < kCols; ++c) g->setCell(c, 0, c == 8 ? T("T_1359") + T("T_657") : (*kHeaders[c] ? T(kHeaders[c]) : ""));
    // A title wider than its column widens it, in every language.
    for (int c = 1; c < kCols; ++c) g->widenToTitle(c);
    for (int r = 0; r < g->rowCount(); ++r) {
        for (int c = 0; c < kCols; ++c)
            if (rightAligned(c)) g->setAlignment(c, r, Qt::AlignRight | Qt::AlignVCenter);
        if (r > 0) g->setRowColor(r, kInfoBk);
    }
}

// Paths go in and come out in Windows form; only the Qt dialogs see host paths. A cancelled dialog
// gives an empty string, which the callers take as the sign to do nothing.
std::string TpFrmBankV11c::AskFile(bool save, const std::string& proposed) {
    if (DialogHook()) return DialogHook()(save, proposed);
    const QString start = proposed.empty() ? QString() : Q(os::toHostPath(proposed).string());
    const QString chosen = save ? QFileDialog::getSaveFileName(this, QString(), start, "Excel (*.xlsx)")
                                : QFileDialog::getOpenFileName(this, QString(), start,
                                                               "Gutschriftdatei (*.xml *.zip *.v11 *.esr)");
    return chosen.isEmpty() ? std::string() : os::toWindowsPath(fs::path(chosen.toStdString()));
}

// The position and size of this window go along with the message. In this file picture 0 goes with
// a booking without trouble, 2 with failures and 3 with notices.
void TpFrmBankV11c::Tell(int picture, const std::string& text) {
    JoxMessage::Show(1, picture, text, x(), y(), width(), height());
}

// Cancelling returns before anything is touched, so the present list stays. Otherwise the path has
// to be in the edit before ReadBankFile runs, because that method takes it from there, and the
// grid is emptied first so that no cells of the previous file remain.
void TpFrmBankV11c::pBBoeffnenClick() {
    const std::string last = JoxAppData().ReadString("Bankdatei", "DateiName", "");
    const std::string file = AskFile(false, last);
    if (file.empty()) return;
    pEDatei->setText(Q(file));
    JoxAppData().WriteString("Bankdatei", "DateiName", true, file);
    InitGrid();
    ReadBankFile();
    SetGridHeaders();
    pAdvSGBankV11->setCurrentCell(1, 1);
    pAdvSGBankV11->setTopRow(1);
    pBBmarkiereClick();
}

void TpFrmBankV11c::ReadBankFile() {
    os::setProcessShortDateFormat("dd/MM/yyyy");
    widgets::StringGrid* g = pAdvSGBankV11;
    const bankmatch::ImportSettings settings = bankmatch::ReadImportSettings();
    bankmatch::PaymentList list(settings);
    // From here to endUpdate there is no early return: failures are only noted in variables and
    // reported at the end. A return in between would leave the grid in its update state and the
    // wait panel on screen.
    g->beginUpdate();
    pAdvSmPanel->setText(Q(T("T_3011")));
    pAdvSmPanel->showNow();

    const std::string path = pEDatei->text().toStdString();
    std::string failure;  // the message key of a file that gave nothing
    std::vector<std::string> skipped;
    std::vector<bankfile::Refusal> refused;
    // The log switch is asked once per file: a camt file has hundreds of thousands of tags.
    std::function<void(const std::string&)> logName;
    // Left empty when logging is off. The readers receive it either way, and the test further down
    // uses it to decide whether refused entries are logged.
    if (JoxAppData().ReadBool("Allgemein", "SchreibeLog", false))
        logName = [](const std::string& name) { JoxLogfile::WriteLog("CurName", name, ""); };
    // A temporary stream merely tests whether the file can be opened, so an unreadable path gets
    // its own message (T_58) instead of the general one for a failed read (T_3931).
    if (!std::ifstream(os::toHostPath(path), std::ios::binary)) {
        failure = "T_58";
    } else {
        bankfile::ReadResult read;
        switch (bankfile::KindOfPath(path)) {
            case bankfile::FileKind::Record: read = bankfile::ReadRecordFile(path, settings.layout); break;
            case bankfile::FileKind::Camt: read = bankfile::ReadCamtFile(path, settings.layout, logName); break;
            case bankfile::FileKind::Zip: {
                const fs::path folder = os::toHostPath(JoxPfade().SystemTempPath() + "\\RududXml");
                std::error_code ec;
                // With the error code argument a failure here does not throw; the result is
                // ignored and the reader is called regardless.
                fs::create_directories(folder, ec);
                read = bankfile::ReadZipFile(path, folder.string(), settings.layout, logName);
                break;
            }
        }
        if (!read.ok) {
            JoxLogfile::WriteLog("Bankdatei", path, read.error);
            // An archive can also succeed in part: ok is then true but skipped has names, which
            // leads to a notice below while the payments that were read stay listed.
            failure = "T_3931";
        } else if (!read.skipped.empty()) {
            JoxLogfile::WriteLog("Bankdatei", path, read.error);
            skipped = read.skipped;
        }
        // Entries whose amount or date cannot be right are never listed, so never booked.
        refused = std::move(read.refused);
        if (logName)
            for (const bankfile::Refusal& x : refused) JoxLogfile::WriteLog("Bankdatei", "nicht gelesen", refusalText(x));
        for (const bankfile::Payment& p : read.payments) list.Add(p);
    }

    const auto& rows = list.rows();
    listed_ = static_cast<int>(rows.size());
    // The grid must be large enough before it is filled, and is cut to size afterwards. With 3
    // payments the 50 rows stay for now and become 4 later; with 60 payments they grow to 61 at
    // once.
    if (g->rowCount() < listed_ + 1) g->setRowCount(listed_ + 1);
    // Payment r goes to grid row r + 1, since row 0 holds the titles.
    for (int r = 0; r < listed_; ++r)
        for (int c = 1; c < kCols; ++c) g->setCell(c, r + 1, rows[static_cast<std::size_t>(r)].cells[static_cast<std::size_t>(c)]);
    pPanel2->setText(Q(statusLine(listed_, list.Sum())));
    TpSQLitefrm::CloseDataBase();
    g->setRowCount(listed_ + 1);
    for (int r = 1; r <= listed_; ++r) g->selectRow(r);
    g->endUpdate();
    pAdvSmPanel->hide();
    // The grid is released and the panel hidden before any message appears. After a failure
    // FormActivate empties the list; after a mere notice about skipped or refused entries it stays
    // and can be booked.
    if (!failure.empty()) {
        Tell(2, T(failure.c_str()));
        FormActivate();
    } else if (!skipped.empty() || !refused.empty()) {
        std::string text;
        if (!skipped.empty()) {
            text = T("T_4101") + ": ";
            // Comparing addresses finds the first element, so a comma precedes every name but that
            // one, even if two names are equal.
            for (const std::string& n : skipped) text += (&n == &skipped.front() ? "" : ", ") + n;
        }
        if (!refused.empty()) text += (text.empty() ? "" : "\n") + T("T_98400") + ":" + refusedList(refused);
        Tell(3, text);
    }
}

// Switches between two markings. At markTag_ 0 it selects from row 1 down to the first row with an
// empty column 8, so with that column filled, empty, filled only row 1 is selected. At 1 it
// reduces the selection to row 1. The flag flips each time and the caption follows its new value.
void TpFrmBankV11c::pBBmarkiereClick() {
    widgets::StringGrid* g = pAdvSGBankV11;
    g->clearRowSelection();
    if (markTag_ == 0) {
        for (int r = 1; r < g->rowCount() && !g->cell(8, r).empty(); ++r) g->selectRow(r);
        markTag_ = 1;
    } else {
        // With only the title row present there is no row 1 to select.
        if (g->rowCount() > 1) g->selectRow(1);
        markTag_ = 0;
    }
    pBBmarkiere->setText(Q(T(markTag_ == 0 ? "T_1106" : "T_1326")));
}

// Books what the grid shows, not the result of the read: each selected row is rebuilt from its
// cell texts. At least one selected row must have text in column 8; otherwise a notice appears,
// the list is emptied and nothing is booked.
void TpFrmBankV11c::pBBbezahltClick() {
    widgets::StringGrid* g = pAdvSGBankV11;
    std::vector<int> rows;
    int matched = 0;
    for (int r : g->selectedRows()) {
        // The title row and row numbers beyond the grid are dropped, so the cell access below
        // stays within range.
        if (r < 1 || r >= g->rowCount()) continue;
        rows.push_back(r);
        if (!g->cell(8, r).empty()) ++matched;
    }
    if (matched == 0) {
        Tell(3, T("T_1327"));
        FormActivate();
        return;
    }
    bankmatch::BookReport report;
    for (int r : rows) {
        bankmatch::Row row;
        // Cell index and grid column are the same number, as when the grid was filled; cell 0
        // keeps its default.
        for (int c = 1; c < kCols; ++c) row.cells[static_cast<std::size_t>(c)] = g->cell(c, r);
        // Rows without text in column 13 are passed over without being counted or reported, even
        // when other selected rows are booked.
        if (row.cells[13].empty()) continue;
        pLAliasDoku->setText(Q(row.cells[13]));
        pLGruppe->setText(Q(row.cells[4]));
        // One call per row lets the two labels be set to the row in hand. The single reports are
        // then added up: the counts are summed and the name lists appended in row order.
        const bankmatch::BookReport one = bankmatch::BookRows({row});
        report.booked += one.booked;
        for (auto [to, from] : {std::pair{&report.partPayments, &one.partPayments}, {&report.alreadyPaid, &one.alreadyPaid},
                                {&report.failed, &one.failed}, {&report.gone, &one.gone}})
            to->insert(to->end(), from->begin(), from->end());
    }
    // The user learns how many were booked and which rows need a look.
    std::string text = T("T_2042") + ": " + std::to_string(report.booked);
    // Adds one line of names to the message and logs the same names under the text key. An empty
    // list leaves no trace in either.
    const auto add = [&text](const char* key, const std::vector<std::string>& names) {
        if (names.empty()) return;
        std::string list;
        for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
        text += "\n" + T(key) + ": " + list;
        JoxLogfile::WriteLog("Bankdatei", key, list);
    };
    add("T_4102", report.partPayments);
    add("T_4103", report.alreadyPaid);
    add("T_4104", report.failed);
    add("T_4105", report.gone);
    JoxLogfile::WriteLog("Bankdatei", "gebucht", std::to_string(report.booked));
    // Part payments and invoices already paid are listed in the message but do not count as
    // trouble; failed and gone rows do.
    const bool trouble = !report.failed.empty() || !report.gone.empty();
    Tell(trouble ? 2 : 0, text);
    // The window closes after a booking run whatever its outcome, unlike the notice above, which
    // leaves it open.
    pBBzurueckClick();
}

void TpFrmBankV11c::pBBdruckenClick() {
    QPrinter printer;
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    widgets::StringGrid* g = pAdvSGBankV11;
    // The sum is 1153 and includes the 18 of column 0, which is not printed. On a page 2306 wide
    // the scale is 2: the printed columns take 2270 and 36 remain free at the right edge.
    int total = 0;
    for (int c = 0; c < kCols; ++c) total += kWidths[c];
    QPainter p(&printer);
    p.setFont(QFont("Arial", 8));
    const QRect page = p.viewport();
    const double scale = static_cast<double>(page.width()) / total;  // fitted to the page width
    const int line = p.fontMetrics().height() + 4;
    // Leaves room for the page title, the column titles and the footer. With a line of 20 and a
    // page of 1000 this gives (1000 - 100) / 20 - 1 = 44 rows, the last ending at 940, above the
    // footer at 980. A very low page still gets one row, so the division below never meets zero.
    const int perPage = std::max(1, (page.height() - 5 * line) / line - 1);
    const int dataRows = g->rowCount() - 1;
    // Rounds up: 90 rows at 44 per page give (90 + 43) / 44 = 3 pages. A list without rows still
    // prints one page with its titles.
    const int pages = std::max(1, (dataRows + perPage - 1) / perPage);
    const QString date = QDate::currentDate().toString("dd/MM/yyyy");
    const QString time = QTime::currentTime().toString("HH:mm");
    auto printRow = [&](int r, int y) {
        double xPos = 0;
        for (int c = 1; c < kCols; ++c) {
            // The 2 taken off the width keep neighbouring texts apart; xPos advances by the full
            // width and stays a double, so rounding does not add up across the columns.
            const QRect cell(static_cast<int>(xPos), y, static_cast<int>(kWidths[c] * scale) - 2, line);
            p.drawText(cell, static_cast<int>(rightAligned(c) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                       Q(g->cell(c, r)));
            xPos += kWidths[c] * scale;
        }
    };
    for (int n = 0; n < pages; ++n) {
        // The painter already starts on the first page, so a new one is begun only from the second
        // on.
        if (n > 0) printer.newPage();
        p.drawText(QRect(0, 0, page.width(), line), Qt::AlignHCenter, "Bank-File");
        p.drawText(QRect(0, 0, page.width(), line), Qt::AlignRight, date);
        printRow(0, 2 * line);
        for (int i = 0; i < perPage; ++i) {
            // Continues where the page before stopped: at 44 rows per page the second page starts
            // with row 45.
            const int r = 1 + n * perPage + i;
            if (r > dataRows) break;
            printRow(r, (3 + i) * line);
        }
        p.drawText(QRect(0, page.height() - line, page.width(), line), Qt::AlignLeft, time);
        p.drawText(QRect(0, page.height() - line, page.width(), line), Qt::AlignRight,
                   QString("%1/%2").arg(n + 1).arg(pages));
    }
}

void TpFrmBankV11c::pBBExcelClick() {
    const std::string file = AskFile(true, T("T_336") + ".xlsx");
    if (file.empty()) return;
    widgets::ExportOptions options;
    options.keepOtherSheets = false;
    std::string error;
    // A failed export is logged with its error text and reported to the user; only a file that was
    // written gets opened afterwards.
    if (!pAdvSGBankV11->exportXlsx(os::toHostPath(file), "RUDUD", error, options)) {
        JoxLogfile::WriteLog("Bankdatei", file, error);
        Tell(2, T("T_72"));
        return;
    }
    ShellOpen(os::toHostPath(file).string());
}

void TpFrmBankV11c::pBBzurueckClick() { close(); }
