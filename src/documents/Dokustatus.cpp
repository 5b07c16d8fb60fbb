/*
 * Reads, edits and rewrites the status texts. The three database functions work alike: connect to
 * kind 9, create the table if needed, use the shared dataset and close the database again, so no
 * connection is held while the dialog is open. The dialog keeps its working copy in the grid:
 * FormActivate fills it from Load, the grid's events raise changed_, and OK or a confirmed closing
 * hands texts() to Save.
 */
#include "documents/Dokustatus.h"

#include "datastore/TpSQLitefrm.h"
#include "documents/Register.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundationui/CaptionButtons.h"
#include "foundationui/DialogPlacement.h"
#include "platform/widgets/StringGrid.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TpFrmDokustatus* pFrmDokustatus = nullptr;

namespace dokustatus {

// The order of the keys is the numbering: the key at index 0 gives status 1, the one at index 10
// status 11. A larger kFixedRows needs a key for each new slot, or a null pointer goes to the text
// lookup.
std::vector<std::string> DefaultTexts() {
    static const char* const keys[kFixedRows] = {"T_635", "T_634", "T_640", "T_637", "T_638", "T_639",
                                                 "T_641", "T_785", "T_786", "T_787", "T_976"};
    std::vector<std::string> texts;
    for (const char* key : keys) texts.push_back(IniTexte::Text(key, "", 99));
    return texts;
}

// Rows are taken in the order the table returns them, without looking at DS_NR. A failed
// connection ends like an empty table, with the default texts.
std::vector<std::string> Load() {
    std::vector<std::string> stored;
    if (TpSQLitefrm::JoxSqlConnect_DB(9, "", "")) {
        TpSQLitefrm::CreateTable(9);
        SqlDataSet& ds = TpSQLitefrm::dataSet();
        ds.setCommandText("select * from JoxTable");
        if (ds.open())
            for (; !ds.eof() && stored.size() < kStatusRows; ds.next())
                stored.push_back(ds.fieldByName("DS_STATUSTXT").asString());
        ds.close();
    }
    TpSQLitefrm::CloseDataBase();
    if (stored.empty()) stored = DefaultTexts();
    // Pads with empty texts, for instance 11 defaults to 30, because Status_laden reads indexes 0
    // to 29 without a check.
    stored.resize(kStatusRows);
    return stored;
}

bool Save(const std::vector<std::string>& texts) {
    bool ok = TpSQLitefrm::JoxSqlConnect_DB(9, "", "");
    if (ok) {
        TpSQLitefrm::CreateTable(9);
        ok = TpSQLitefrm::connection().exec("DELETE FROM JoxTable");
        SqlDataSet& ds = TpSQLitefrm::dataSet();
        ds.close();
        int n = 0;
        for (std::size_t r = 0; ok && r < texts.size() && r < kStatusRows; ++r) {
            // An empty text uses up no number, as n rises only on an insert: "A", "", "B" are
            // stored as A = 1 and B = 2, so B moves from status 3 to 2.
            if (texts[r].empty()) continue;
            ds.setCommandText(TpSQLitefrm::InsertSqlDokustatus());
            ds.setParam("DS_NR", ++n).setParam("DS_STATUSTXT", texts[r]);
            ok = ds.execSql();
        }
        ds.close();
    }
    TpSQLitefrm::CloseDataBase();
    return ok;
}

}  // namespace dokustatus

std::string Dokustatus_Text(int number) {
    std::string text;
    if (TpSQLitefrm::JoxSqlConnect_DB(9, "", "")) {
        TpSQLitefrm::CreateTable(9);
        if (TpSQLitefrm::SelectRecord("DS_NR", std::to_string(number), "JoxTable"))
            text = TpSQLitefrm::dataSet().fieldByName("DS_STATUSTXT").asString();
        TpSQLitefrm::dataSet().close();
    }
    TpSQLitefrm::CloseDataBase();
    return text;
}

// --- the editor --------------------------------------------------------------------------------------

TpFrmDokustatus::TpFrmDokustatus(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmDokustatus");
    pFrmDokustatus = this;
    auto* layout = new QVBoxLayout(this);
    pLTitel = new QLabel(this);
    pLTitel->setObjectName("pLTitel");
    pAdvSGDokustatus = new widgets::StringGrid(this);
    pAdvSGDokustatus->setObjectName("pAdvSGDokustatus");
    pBBok = new QPushButton(this);
    pBBok->setObjectName("pBBok");
    layout->addWidget(pLTitel);
    layout->addWidget(pAdvSGDokustatus, 1);
    layout->addWidget(pBBok, 0, Qt::AlignRight);
    resize(360, 620);

    captionbuttons::HilfeKnopf(this, 53);
    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    // The lock only ever takes the permission away; rows from 12 on keep the answer the grid came
    // with.
    pAdvSGDokustatus->onCanEditCell = [this](int, int row, bool& canEdit) {
        if (locked_ && row >= 1 && row <= dokustatus::kFixedRows) canEdit = false;
    };
    pAdvSGDokustatus->onKeyDown = [this](int& key, Qt::KeyboardModifiers) {
        if (key == dokustatus::kServiceKey) locked_ = false;
    };
    pAdvSGDokustatus->onEditChange = [this](int, int, const std::string&) { changed_ = true; };
    pAdvSGDokustatus->onCellValidate = [this](int, int, std::string&, bool&) { changed_ = true; };
}

TpFrmDokustatus::~TpFrmDokustatus() {
    // A later editor may have put itself into the global pointer; that one must stay reachable.
    if (pFrmDokustatus == this) pFrmDokustatus = nullptr;
}

void TpFrmDokustatus::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

// Runs on each showing, so a dialog shown again is locked anew and reloads the stored texts.
// changed_ is cleared last, so that filling the grid cannot count as an edit.
void TpFrmDokustatus::FormActivate() {
    JoxLogfile::ShowVideoTopic("GRUND04");
    locked_ = true;
    saved_ = false;
    const QString title = QString::fromStdString(IniTexte::Text("T_2432", "", 99));
    setWindowTitle(title);
    pLTitel->setText(title);
    pBBok->setText(QString::fromStdString(IniTexte::Text("T_90", "", 99)));
    Grid_einrichten();
    Status_laden();
    changed_ = false;
}

void TpFrmDokustatus::Grid_einrichten() {
    widgets::StringGrid& g = *pAdvSGDokustatus;
    g.setColCount(5);
    // One row more for the title, so that grid row n is status n.
    g.setRowCount(dokustatus::kStatusRows + 1);
    g.setFixedRows(1);
    g.setFixedCols(1);
    widgets::GridOptions o = g.options();
    o.editing = true;
    o.alwaysEdit = false;
    o.rowSelect = false;
    o.autoNumber = true;
    g.setOptions(o);
    g.setDefaultRowHeight(18);
    g.setColWidth(0, 18);
    g.setColWidth(1, 265);
    for (int c = 2; c <= 4; ++c) {
        g.setColWidth(c, 50);
        g.hideColumn(c);
    }
    const QFont arial("Arial", 8);
    g.setFont(arial);
    g.setCell(1, 0, IniTexte::Text("T_2432", "", 99));
}

void TpFrmDokustatus::Status_laden() {
    widgets::StringGrid& g = *pAdvSGDokustatus;
    const std::vector<std::string> texts = dokustatus::Load();
    for (int r = 1; r <= dokustatus::kStatusRows; ++r) g.setCell(1, r, texts[static_cast<std::size_t>(r - 1)]);
    const QColor button = palette().color(QPalette::Button);
    for (int r = 1; r <= dokustatus::kFixedRows; ++r) g.setRowColor(r, button);
}

// The inverse of Status_laden: grid row r goes to index r - 1, empty rows included, since Save
// does the closing up.
std::vector<std::string> TpFrmDokustatus::texts() const {
    std::vector<std::string> t;
    for (int r = 1; r <= dokustatus::kStatusRows; ++r) t.push_back(pAdvSGDokustatus->cell(1, r));
    return t;
}

void TpFrmDokustatus::pBBokClick() {
    // The cell editor is closed before texts() reads the cells.
    pAdvSGDokustatus->hideEditor(true);
    dokustatus::Save(texts());
    changed_ = false;
    saved_ = true;
    accept();
}

// Closing through the frame or Escape: unsaved edits are stored only when the user says so.
void TpFrmDokustatus::reject() {
    // Closed before changed_ is tested, because ending an edit can still raise it through
    // onCellValidate.
    pAdvSGDokustatus->hideEditor(true);
    if (!saved_ && changed_ &&
        JoxMessage::Show(766, 1, IniTexte::Text("T_141", "", 99), x(), y(), width(), height()) == JoxMessage::kYes)
        dokustatus::Save(texts());
    changed_ = false;
    QDialog::reject();
}
