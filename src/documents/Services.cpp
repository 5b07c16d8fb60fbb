/*
 * Fills the type and status lists of the document window and looks up VAT rates, payment days and
 * rows of the conditions grid. The functions that work on a control find it first and give up
 * quietly when it is missing. Table access follows one order: connect by table number, create the
 * table, read, close the data set, close the database. The loaders gather their rows before they
 * touch the box, then refill it with its signals blocked. What can be decided without a window or
 * database sits in servicelogic and works on plain values.
 */
#include "documents/Services.h"
#include "documents/ServiceHooks.h"

#include "datastore/TpSQLitefrm.h"
#include "documents/DocumentEditor.h"
#include "documents/DokuInUse.h"
#include "documents/DokuIndexStatus.h"
#include "foundation/IniTexte.h"
#include "documents/DocumentWindow.h"
#include "foundationui/WebAddresses.h"
#include "platform/widgets/StringGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <array>

namespace services {
// The one seam the libraries below the editor call through (documents/DocumentEditor.h).
void ResetHooks() { SetDocumentEditor(nullptr); }

// This name and the one UnsetHooks returns are written out separately, so a new seam has to be
// added to both functions and to ResetHooks.
std::vector<std::string> HookNames() { return {"DocumentEditor"}; }

std::vector<std::string> UnsetHooks() {
    if (!CurrentDocumentEditor()) return {"DocumentEditor"};
    return {};
}
}  // namespace services

// --- pure parts ------------------------------------------------------------------------------------

namespace servicelogic {

// The text emptyText stands in only when there are no rows at all. Any language other than "fr"
// and "it" reads the de designation.
std::vector<std::string> DocTypeList(const std::vector<DocTypeRow>& rows, const std::string& language,
                                     const std::string& emptyText) {
    if (rows.empty()) return {emptyText};
    std::vector<std::string> list;
    for (const auto& row : rows) {
        const std::string& name = language == "fr" ? row.fr : language == "it" ? row.it : row.de;
        // The list ends at the first gap: designations "A", "", "C" give only "A". With a gap in
        // the first row the list is empty.
        if (name.empty()) break;
        list.push_back(name);
    }
    return list;
}

// Compares the whole text, and the first matching row wins. Block 3 looks for keys[2], "MT": in a
// column "", "KT", "AT", "MT" that is row 3.
int BlockRow(const std::vector<std::string>& column1, int block) {
    static constexpr std::array<const char*, 7> keys{"KT", "AT", "MT", "LT", "TT", "NT", "ET"};
    // Must come before the loop, because block - 1 is used as an index into the seven keys.
    if (block < 1 || block > 7) return 0;
    for (std::size_t row = 0; row < column1.size(); ++row)
        if (column1[row] == keys[static_cast<std::size_t>(block - 1)]) return static_cast<int>(row);
    return 0;
}

}  // namespace servicelogic

// --- list loaders and look-ups on the main window ----------------------------------------------------

namespace {
// A control of the base-data tab, which is the editor's above this library (nullptr without it).
template <class T>
T* Basis(const char* name) {
    // The window is asked for anew on each call, so no control pointer is kept beyond the function
    // that uses it. Callers test the result for nullptr.
    DocumentWindow* w = CurrentDocumentWindow();
    return w ? w->Control<T>(name) : nullptr;
}

void fillCombo(QComboBox* box, const std::vector<std::string>& items) {
    box->clear();
    for (const auto& item : items) box->addItem(QString::fromStdString(item));
}

// A refill is no choice of the user's: it runs without the box's handlers, so it marks nothing
// changed and stores nothing.
struct Nachfuellen {
    // The signals stay blocked for as long as this object lives, so it has to be a named local
    // declared before the refill, not a temporary.
    explicit Nachfuellen(QComboBox* b) : still(b) {}
    QSignalBlocker still;
};
}  // namespace

std::string KBezOrdnerCaption() {
    DocumentWindow* w = CurrentDocumentWindow();
    return w ? w->ProjectCaption() : std::string();
}

void DokTypen_laden() {
    QComboBox* box = Basis<QComboBox>("pCBDokTyp");
    if (!box) return;
    // The document keeps its type by its text (DART): also one typed by hand or of another language,
    // which the list does not hold. An empty box takes the first type.
    const QString typ = box->currentText();
    std::vector<servicelogic::DocTypeRow> rows;
    // If the connection fails, rows stays empty and the box is filled with the "T_1134" entry,
    // just as for an empty table.
    if (TpSQLitefrm::JoxSqlConnect_DB(6, "", "")) {
        TpSQLitefrm::CreateTable(6);
        TpSQLitefrm::Spalte_einfuegen_Doktyp_Sprache();
        auto& ds = TpSQLitefrm::dataSet();
        ds.setCommandText("select * from JoxTable");
        if (ds.open()) {
            for (; !ds.eof(); ds.next())
                rows.push_back({ds.fieldByName("DT_BEZEICHNUNG").asString(),
                                ds.fieldByName("DT_BEZEICHNUNGFR").asString(),
                                ds.fieldByName("DT_BEZEICHNUNGIT").asString()});
        }
        ds.close();
    }
    // Stands outside the condition, so it runs after a failed connection too.
    TpSQLitefrm::CloseDataBase();
    // Lives to the end of the function and so covers the clearing, the filling and the choice of
    // the entry below.
    const Nachfuellen n(box);
    fillCombo(box, servicelogic::DocTypeList(rows, InterfaceLanguage(), IniTexte::Text("T_1134", "", 99)));
    // Three cases: an empty text takes the first entry, or none if the list is empty; a text found
    // in the list takes its index; any other text is written back into an editable box.
    if (typ.isEmpty()) box->setCurrentIndex(box->count() > 0 ? 0 : -1);
    else if (const int i = box->findText(typ); i >= 0) box->setCurrentIndex(i);
    else if (box->isEditable()) box->setEditText(typ);
}

void Status_Liste_laden() {
    QComboBox* box = Basis<QComboBox>("pCBStatus");
    if (!box) return;
    // A status is its number, its position in the list: the document keeps it.
    const int status = box->currentIndex();
    // The empty entry takes index 0, so the first stored status text gets index 1 and the third
    // gets index 3.
    std::vector<std::string> items{""};
    if (TpSQLitefrm::JoxSqlConnect_DB(9, "", "")) {
        TpSQLitefrm::CreateTable(9);
        auto& ds = TpSQLitefrm::dataSet();
        ds.setCommandText("select * from JoxTable");
        if (ds.open())
            for (; !ds.eof(); ds.next()) items.push_back(ds.fieldByName("DS_STATUSTXT").asString());
        ds.close();
    }
    TpSQLitefrm::CloseDataBase();
    const Nachfuellen n(box);
    fillCombo(box, items);
    // The old index is kept if the new list reaches that far. With three entries, status 2 stays
    // 2, while 4, or -1 for no selection, becomes 0.
    box->setCurrentIndex(status >= 0 && status < box->count() ? status : 0);
}

void Status_Erhalten_anzeigen() {
    const QComboBox* status = Basis<QComboBox>("pCBStatus");
    if (!status) return;
    // Index 2 is the second stored status text, since the empty entry takes index 0.
    const bool paid = status->currentIndex() == 2;
    auto* received = Basis<QLineEdit>("pEerhalten");
    for (QWidget* w : std::initializer_list<QWidget*>{Basis<QWidget>("pPerhalten"), received,
                                                      Basis<QWidget>("pPBezDatum"), Basis<QWidget>("pEBezDatum")})
        if (w) w->setVisible(paid);
    // This clear is not blocked like the refills, so handlers on the field's text run if it held
    // something. The editor is called last, once visibility and amount are settled.
    if (!paid && received) received->clear();
    if (DocumentEditor* editor = CurrentDocumentEditor()) editor->BasisdatenFromDokWerte();
}

// The rate starts at 0 and is replaced only when a record is found, so a failed connection also
// gives 0.
double MwstSatz_lesen(const std::string& vatType) {
    double rate = 0;
    if (TpSQLitefrm::JoxSqlConnect_DB(11, "", "")) {
        TpSQLitefrm::CreateTable(11);
        if (TpSQLitefrm::SelectRecord("MW_TYP", vatType, "JoxTable"))
            rate = TpSQLitefrm::dataSet().fieldByName("MW_SATZ").asFloat();
        TpSQLitefrm::dataSet().close();
    }
    TpSQLitefrm::CloseDataBase();
    return rate;
}

// The list index counts from 0 and ZK_NR from 1: index 2 looks up number "3". The 30 days also
// stand when the connection fails.
int ZahlKond_Tage(int itemIndex) {
    int days = 30;
    if (TpSQLitefrm::JoxSqlConnect_DB(1, "", "")) {
        TpSQLitefrm::CreateTable(1);
        if (TpSQLitefrm::SelectRecord("ZK_NR", std::to_string(itemIndex + 1), "JoxTable"))
            days = static_cast<int>(TpSQLitefrm::dataSet().fieldByName("ZK_TAGE1").asInteger());
        TpSQLitefrm::dataSet().close();
    }
    TpSQLitefrm::CloseDataBase();
    return days;
}

int Kondi_Blockzeile(int block) {
    DocumentWindow* w = CurrentDocumentWindow();
    const auto* conditions = w ? w->Control<widgets::StringGrid>("pAdvSGKond") : nullptr;
    if (!conditions) return 0;
    const auto& grid = *conditions;
    std::vector<std::string> column1;
    column1.reserve(static_cast<std::size_t>(grid.rowCount()));
    // Every row is copied, title rows included, so that a position in column1 is also the row
    // number in the grid.
    for (int row = 0; row < grid.rowCount(); ++row) column1.push_back(grid.cell(1, row));
    return servicelogic::BlockRow(column1, block);
}
