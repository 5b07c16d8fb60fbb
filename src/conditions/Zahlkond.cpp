/*
 * Edits the table of payment conditions and keeps the open document's choice pointing at the same
 * condition when rows move. The constructor loads the table into the grid; OK and the delete
 * button write it back through Tabelle_speichern. Alongside the grid, herkunft_ remembers for each
 * row which row it was at loading. When the dialog closes after a store, done() uses that record
 * to translate the header box's old index and refills the box. The free functions at the end do
 * the refilling, reading the texts from the database.
 */
#include "conditions/Zahlkond.h"

#include "datastore/TpSQLitefrm.h"
#include "documents/DocumentWindow.h"
#include "documents/OpenDocument.h"
#include "documents/Services.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxLogfile.h"
#include "foundationui/WebAddresses.h"
#include "platform/widgets/EditEnding.h"
#include "platform/widgets/StringGrid.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
std::string Text(const char* key) { return IniTexte::Text(key, "", 99); }
QString QText(const char* key) { return QString::fromStdString(Text(key)); }
constexpr int kRows = conditiontables::kPaymentRows;
// Indexed by grid column. The first two entries are invalid colours that keep the places of the
// number and text columns.
const QColor kColumnColors[9] = {QColor(),        QColor(),        QColor(0xD5EFFF), QColor(0xE6F5FF), QColor(0xFFFFAE),
                                 QColor(0xFFFFD9), QColor(0xA9D3D3), QColor(0xCBE4E4), QColor(0xFFE6F2)};
}  // namespace

TpFrmZahlKond::TpFrmZahlKond(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmZahlKond");
    auto* layout = new QVBoxLayout(this);
    pAdvSGZK = new widgets::StringGrid(this);
    pAdvSGZK->setObjectName("pAdvSGZK");
    pBBok = new QPushButton(this);
    pBBok->setObjectName("pBBok");
    pBBzurueck = new QPushButton(this);
    pBBzurueck->setObjectName("pBBzurueck");
    pBBZeiDel = new QPushButton(this);
    pBBZeiDel->setObjectName("pBBZeiDel");
    auto* help = new QPushButton("?", this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(pBBZeiDel);
    buttons->addStretch(1);
    buttons->addWidget(help);
    buttons->addWidget(pBBok);
    buttons->addWidget(pBBzurueck);
    layout->addWidget(pAdvSGZK, 1);
    layout->addLayout(buttons);
    resize(720, 560);

    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { pBBzurueckClick(); });
    connect(pBBZeiDel, &QPushButton::clicked, this, [this] { pBBZeiDelClick(); });
    connect(help, &QPushButton::clicked, this, [] {
        OpenHelpTopic(57);
    });
    // Columns 2 to 7 are three stages of days and percent: even columns take the days, odd ones
    // the percentage.
    pAdvSGZK->onGetEditorType = [](int col, int, widgets::CellEditor& e) {
        if (col == 2 || col == 4 || col == 6)
            e.type = widgets::EditorType::PositiveNumber;
        else if (col == 3 || col == 5 || col == 7)
            e.type = widgets::EditorType::Float;
        else
            e.type = widgets::EditorType::Normal;
    };
    pAdvSGZK->onGetCellColor = [](int col, int row, QColor& background, QColor&, QFont&) {
        // The column bounds keep the lookup inside the nine colours and leave the first two
        // columns and the title row with the grid's own background.
        if (row >= 1 && col >= 2 && col <= 8) background = kColumnColors[col];
    };

    setWindowTitle(QText("T_2716"));
    pBBok->setText(QText("T_95"));
    pBBzurueck->setText(QText("T_7"));
    pBBZeiDel->setText(QText("T_488"));
    // The grid must have its size and titles before loading, since Tabelle_laden fills only the
    // cells of existing conditions.
    Grid_einrichten();
    Tabelle_laden();
}

void TpFrmZahlKond::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

// Loads nothing, so showing the dialog again does not replace what is in the grid.
void TpFrmZahlKond::FormActivate() { JoxLogfile::ShowVideoTopic("GRUND08"); }

void TpFrmZahlKond::Grid_einrichten() {
    widgets::StringGrid& g = *pAdvSGZK;
    g.clearCells();
    g.setDefaultRowHeight(18);
    g.setRowCount(kRows + 1);
    g.setColCount(9);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setColWidth(0, 21);
    g.setColWidth(1, 260);
    for (int c = 2; c <= 7; ++c) g.setColWidth(c, 50);
    g.setColWidth(8, 60);
    g.setFont(QFont("Arial", 8));
    widgets::GridOptions o = g.options();
    o.editing = true;
    o.alwaysEdit = true;
    o.advanceOnEnter = true;
    g.setOptions(o);
    g.setActiveRowColor(QColor(0xFBE694));
    const char* headers[9] = {"", "T_2716", "T_702", "%", "T_702", "%", "T_702", "%", "T_217"};
    // Entries starting with T are text keys to look up; the percent sign is shown as it stands.
    for (int c = 1; c < 9; ++c) g.setCell(c, 0, headers[c][0] == 'T' ? Text(headers[c]) : std::string(headers[c]));
    // A title longer in the user's language than the column is wide ("Buchhaltungs-Alias") widens it.
    for (int c = 1; c < 9; ++c) g.widenToTitle(c);
    for (int r = 1; r <= kRows; ++r) g.setCell(0, r, std::to_string(r));
}

void TpFrmZahlKond::Tabelle_laden() {
    widgets::StringGrid& g = *pAdvSGZK;
    g.beginUpdate();
    const std::vector<conditiontables::PaymentCondition> rows = conditiontables::LoadPaymentConditions();
    // Slot 0 stands for the title row, so grid rows index the vector directly. The value 0 marks a
    // row that was not in the table at loading.
    herkunft_.assign(kRows + 1, 0);
    // Conditions beyond kRows are not shown; the limit also keeps the index within herkunft_.
    for (std::size_t i = 0; i < rows.size() && static_cast<int>(i) < kRows; ++i) {
        const int r = static_cast<int>(i) + 1;
        herkunft_[static_cast<std::size_t>(r)] = r;
        g.setCell(1, r, rows[i].text);
        for (int s = 0; s < 3; ++s) {
            // Stage s uses columns 2 + 2s and 3 + 2s: stage 0 fills 2 and 3, stage 2 fills 6 and
            // 7.
            g.setCell(2 + 2 * s, r, rows[i].days[s]);
            g.setCell(3 + 2 * s, r, rows[i].percent[s]);
        }
        g.setCell(8, r, rows[i].accountKey);
    }
    g.endUpdate();
}

// Stores the grid, then carries herkunft_ along to the new row order. With texts A, blank, C the
// origins 1 and 3 are collected; once the gap is closed C stands in row 2 with origin 3. Origins
// keep meaning the rows at loading, so several stores in one session add up correctly.
void TpFrmZahlKond::Tabelle_speichern() {
    widgets::StringGrid& g = *pAdvSGZK;
    g.hideEditor(true);
    std::vector<conditiontables::PaymentCondition> rows;
    std::vector<int> herkunft;
    for (int r = 1; r <= kRows; ++r) {
        // Only rows with a text keep an origin, to stay in step with the store, which closes the
        // gaps.
        if (!g.cell(1, r).empty()) herkunft.push_back(herkunft_[static_cast<std::size_t>(r)]);
        conditiontables::PaymentCondition c;
        c.text = g.cell(1, r);
        for (int s = 0; s < 3; ++s) {
            c.days[s] = g.cell(2 + 2 * s, r);
            c.percent[s] = g.cell(3 + 2 * s, r);
        }
        c.accountKey = g.cell(8, r);
        rows.push_back(std::move(c));
    }
    conditiontables::StorePaymentConditions(rows);
    gespeichert_ = true;
    // Must follow the store, which leaves in rows what was really kept. Rows without a collected
    // origin get 0.
    herkunft.resize(rows.size());
    herkunft_.assign(kRows + 1, 0);
    std::copy(herkunft.begin(), herkunft.end(), herkunft_.begin() + 1);
    // The grid shows what was stored: gaps closed, empty stage-1 days as 30.
    g.beginUpdate();
    g.clearRows(1, kRows);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        g.setRowTexts(r, {"", rows[i].text, rows[i].days[0], rows[i].percent[0], rows[i].days[1], rows[i].percent[1],
                          rows[i].days[2], rows[i].percent[2], rows[i].accountKey});
    }
    g.setRowCount(kRows + 1);
    // The row numbers are written again because the refilled rows were given an empty first
    // column.
    for (int r = 1; r <= kRows; ++r) g.setCell(0, r, std::to_string(r));
    g.endUpdate();
}

// Closes the database afterwards, so a caller has to connect again before reading.
void TpFrmZahlKond::Standard_anlegen() {
    conditiontables::WriteDefaultPaymentCondition();
    TpSQLitefrm::CloseDataBase();
}

// Translates a 0-based list position from loading time into the present one, or -1 if that
// condition is gone. If row 2 was deleted, position 2 (origin 3) is now found in row 2 and gives
// 1, while position 1 gives -1.
int TpFrmZahlKond::NeuePosition(int position) const {
    if (position < 0) return -1;
    for (std::size_t r = 1; r < herkunft_.size(); ++r)
        if (herkunft_[r] == position + 1) return static_cast<int>(r) - 1;
    return -1;
}

void TpFrmZahlKond::pBBokClick() {
    // If an edit cannot be ended, the dialog stays open and nothing is stored.
    if (!widgets::EndEdits(this)) return;
    Tabelle_speichern();
    accept();
}

void TpFrmZahlKond::done(int result) {
    // The header's list shows the table as stored (by OK, or by a deletion before back), and the open
    // document keeps the condition it had, wherever the store moved it.
    if (gespeichert_) {
        // The box still holds the list from before the store, so its index is read here, before
        // the refill. With no document window the position is -1 and the refill returns at once.
        DocumentWindow* w = CurrentDocumentWindow();
        const QComboBox* box = w ? w->Control<QComboBox>("pCBZahlKond") : nullptr;
        Zahlkond_Liste_laden(NeuePosition(box ? box->currentIndex() : -1));
    }
    QDialog::done(result);
}

void TpFrmZahlKond::pBBZeiDelClick() {
    const int row = pAdvSGZK->row();
    if (row < 1) return;
    pAdvSGZK->hideEditor(true);
    pAdvSGZK->removeRows(row, 1);
    // Removing a row shortens the grid; this restores the full kRows rows plus title.
    pAdvSGZK->setRowCount(kRows + 1);
    if (static_cast<std::size_t>(row) < herkunft_.size()) {
        // Origins shift up with the rows, and the 0 added at the end keeps the vector at kRows + 1
        // entries.
        herkunft_.erase(herkunft_.begin() + row);
        herkunft_.push_back(0);
    }
    // The deletion is stored at once, together with all other edits in the grid, so leaving by the
    // back button does not undo it.
    Tabelle_speichern();
}

namespace {
std::vector<std::string> Zahlkond_Texte();
}

// For a refill where the conditions kept their places: the same index is selected again, or none
// if the list has become too short.
void Zahlkond_Liste_laden() {
    DocumentWindow* w = CurrentDocumentWindow();
    QComboBox* box = w ? w->Control<QComboBox>("pCBZahlKond") : nullptr;
    if (!box) return;
    // The document keeps its term by its row (ZKON): the refill is no choice of the user's.
    const int position = box->currentIndex();
    const std::vector<std::string> items = Zahlkond_Texte();
    const QSignalBlocker still(box);
    box->clear();
    for (const auto& item : items) box->addItem(QString::fromStdString(item));
    if (position >= 0) box->setCurrentIndex(position < box->count() ? position : -1);
}

// For a refill after conditions may have moved: the caller gives the new index, and -1 or one past
// the end clears the choice.
void Zahlkond_Liste_laden(int position) {
    DocumentWindow* w = CurrentDocumentWindow();
    QComboBox* box = w ? w->Control<QComboBox>("pCBZahlKond") : nullptr;
    if (!box) return;
    const std::vector<std::string> items = Zahlkond_Texte();
    const int vorher = box->currentIndex();
    {
        // The refill itself is no choice of the user's.
        const QSignalBlocker still(box);
        box->clear();
        for (const auto& item : items) box->addItem(QString::fromStdString(item));
        // Set even for -1, because Qt may select the first item by itself when an empty box is
        // filled.
        box->setCurrentIndex(position < box->count() ? position : -1);
    }
    // With signals blocked no handler hears of the new index, so the document is marked as changed
    // here. A condition that moved from index 2 to 1 counts as a change, although its text is the
    // same.
    if (box->currentIndex() != vorher) Dokument().BasisGeaendert = 1;
}

namespace {
std::vector<std::string> Zahlkond_Texte() {
    std::vector<std::string> items;
    if (TpSQLitefrm::JoxSqlConnect_DB(1, "", "")) {
        TpSQLitefrm::CreateTable(1);
        auto& ds = TpSQLitefrm::dataSet();
        // Clears the list first, so the second read after creating the default starts from
        // nothing.
        auto read = [&] {
            items.clear();
            ds.setCommandText("select * from JoxTable");
            if (ds.open())
                for (; !ds.eof(); ds.next()) items.push_back(ds.fieldByName("ZK_TEXT").asString());
            ds.close();
        };
        read();
        // An empty file gets the default condition of the payment-condition table.
        if (items.empty()) {
            // The connection is closed before the default is written, then opened again for one
            // more read. If that connection fails, the list stays empty.
            TpSQLitefrm::CloseDataBase();
            TpFrmZahlKond::Standard_anlegen();
            if (TpSQLitefrm::JoxSqlConnect_DB(1, "", "")) read();
        }
    }
    // Reached on every path, also when connecting failed, so no connection is left open for the
    // caller.
    TpSQLitefrm::CloseDataBase();
    return items;
}
}  // namespace
