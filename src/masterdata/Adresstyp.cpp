/*
 * Runs three dialogs over the twenty address type names that addressbook keeps. The editor loads
 * the names into a grid each time it is shown and writes them back on OK, or on leaving when the
 * user agrees to save. The picker and the multi-select only read the names and put their answer
 * into the shared Adressen() object, as aAdrTyp and AdrTypFilter. Type numbers run from 1 to 20,
 * so type r sits in grid row r and at index r - 1 of the name list.
 */
#include "masterdata/Adresstyp.h"

#include "documents/DocumentDialogs.h"
#include "foundationui/WebAddresses.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "masterdata/AddressBook.h"
#include "platform/widgets/EditEnding.h"
#include "platform/widgets/StringGrid.h"

#include <QComboBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString tx(const char* key) { return QString::fromStdString(IniTexte::Text(key, "", 99)); }
}  // namespace

// --- editor ------------------------------------------------------------------------------------------

TpFrmAdressTyp::TpFrmAdressTyp(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmAdressTyp");
    setMinimumSize(260, 560);
    auto* layout = new QVBoxLayout(this);
    pAdvSGAdressTyp = new widgets::StringGrid(this);
    pAdvSGAdressTyp->setObjectName("pAdvSGAdressTyp");
    pBBok = new QPushButton(this);
    pBBok->setObjectName("pBBok");
    pBBzurueck = new QPushButton(this);
    pBBzurueck->setObjectName("pBBzurueck");
    layout->addWidget(pAdvSGAdressTyp, 1);
    layout->addWidget(pBBok);
    layout->addWidget(pBBzurueck);
    pLMDCaptionButtons1 = new QPushButton("?", this);
    pLMDCaptionButtons1->setObjectName("pLMDCaptionButtons1");
    layout->addWidget(pLMDCaptionButtons1);
    connect(pLMDCaptionButtons1, &QPushButton::clicked, this, [] { OpenHelpTopic(50); });
    widgets::StringGrid& g = *pAdvSGAdressTyp;
    g.setColCount(2);
    g.setRowCount(21);
    g.setFixedRows(1);
    g.setFixedCols(1);
    widgets::GridOptions o = g.options();
    o.editing = true;
    g.setOptions(o);
    g.setColWidth(0, 22);
    g.setColWidth(1, 200);
    g.setDefaultRowHeight(21);
    g.setFont(QFont("Arial", 9));
    g.setCell(1, 0, IniTexte::Text("T_10", "", 99));
    // Typing sets the flag, and so does the validation of a cell, even when its text stayed the
    // same. reject() asks about saving only when the flag is set.
    g.onEditChange = [this](int, int, const std::string&) { modified_ = true; };
    g.onCellValidate = [this](int, int, std::string&, bool&) { modified_ = true; };
    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { reject(); });
    // Ctrl+X: back to the least size, over the main window (as the picker and the multi-select).
    documentdialogs::PreviewCtrlX(this, minimumSize());
}

void TpFrmAdressTyp::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

// Runs at each showing, through showEvent, so a dialog shown again drops its former cell texts and
// starts from the stored names.
void TpFrmAdressTyp::FormActivate() {
    JoxLogfile::ShowVideoTopic("GRUND01");
    setWindowTitle(tx("T_2006"));
    pBBok->setText(tx("T_95"));
    pBBzurueck->setText(tx("T_7"));
    widgets::StringGrid& g = *pAdvSGAdressTyp;
    const std::vector<std::string> stored = addressbook::TypeNames();
    for (int r = 1; r <= 20; ++r) {
        g.setCell(0, r, std::to_string(r));
        const std::size_t i = static_cast<std::size_t>(r - 1);
        // A stored list shorter than twenty leaves the other rows empty: with 5 names, row 6 looks
        // for index 5 and gets an empty text.
        g.setCell(1, r, i < stored.size() ? stored[i] : std::string());
    }
    // Types 1 and 20 get a default name when theirs is empty. The defaults stand only in the grid:
    // the flag is cleared below, so they are stored with OK or with a saved edit, not by merely
    // opening and leaving.
    if (g.cell(1, 20).empty()) g.setCell(1, 20, IniTexte::Text("T_2008", "", 99));
    if (g.cell(1, 1).empty()) g.setCell(1, 1, IniTexte::Text("T_325", "", 99));
    modified_ = false;
    saved_ = false;
}

// Returns twenty entries, empty ones included, so that the position in the list keeps giving the
// type number.
std::vector<std::string> TpFrmAdressTyp::names() const {
    std::vector<std::string> n;
    for (int r = 1; r <= 20; ++r) n.push_back(pAdvSGAdressTyp->cell(1, r));
    return n;
}

void TpFrmAdressTyp::pBBokClick() {
    // A refused edit keeps the dialog open with nothing stored. This has to come before names(),
    // which reads the cells.
    if (!widgets::EndEdits(this)) return;
    pAdvSGAdressTyp->hideEditor(true);
    modified_ = false;
    addressbook::StoreTypeNames(names());
    saved_ = true;
    accept();
}

// Qt sends Escape and the window's close button here as well as the back button, so every such way
// out passes the question about unsaved names. Returning before QDialog::reject() keeps the dialog
// open.
void TpFrmAdressTyp::reject() {
    if (!widgets::EndEdits(this)) return;
    pAdvSGAdressTyp->hideEditor(true);
    // The message appears only for unsaved edits, since the conditions are tested from left to
    // right. An answer other than yes drops the edits and still closes.
    if (!saved_ && modified_ &&
        JoxMessage::Show(766, 1, IniTexte::Text("T_141", "", 99), x(), y(), width(), height()) == JoxMessage::kYes)
        addressbook::StoreTypeNames(names());
    modified_ = false;
    QDialog::reject();
}

// --- picker ------------------------------------------------------------------------------------------

TpFrmAdressTypAuswahl::TpFrmAdressTypAuswahl(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmAdressTypAuswahl");
    setMinimumSize(210, 290);
    auto* layout = new QVBoxLayout(this);
    pLMDComboBox1 = new QComboBox(this);
    pLMDComboBox1->setEditable(true);
    pLMDComboBox1->setMaxVisibleItems(20);
    pBBok = new QPushButton(this);
    layout->addWidget(pLMDComboBox1);
    layout->addWidget(pBBok);
    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    // activated comes only from a choice by the user, not from setCurrentIndex, so filling the
    // list in FormActivate does not close the dialog.
    connect(pLMDComboBox1, qOverload<int>(&QComboBox::activated), this, [this](int) { pBBokClick(); });
    documentdialogs::PreviewCtrlX(this, minimumSize());
}

void TpFrmAdressTypAuswahl::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void TpFrmAdressTypAuswahl::FormActivate() {
    setWindowTitle(tx("T_2006"));
    pBBok->setText(tx("T_95"));
    pLMDComboBox1->clear();
    int n = 0;
    for (const std::string& name : addressbook::TypeNames())
        pLMDComboBox1->addItem(QString::fromStdString(addressbook::TypeEntryText(++n, name)));
    pLMDComboBox1->setCurrentIndex(0);
    // Matches the preselected first entry: a caller that reads aAdrTyp after the dialog was closed
    // without OK finds type 1.
    Adressen().aAdrTyp = 1;
}

void TpFrmAdressTypAuswahl::pBBokClick() {
    // The box is editable, so the number is taken from its text and not from the selected index.
    Adressen().aAdrTyp = addressbook::TypeNumberOfEntry(pLMDComboBox1->currentText().toStdString());
    accept();
}

// --- multi-select ------------------------------------------------------------------------------------

TpFrmAdressTypSelect::TpFrmAdressTypSelect(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmAdressTypSelect");
    setMinimumSize(270, 470);
    setWindowTitle(tx("T_2007"));
    auto* layout = new QVBoxLayout(this);
    pAdvSGAdressTyp = new widgets::StringGrid(this);
    pBBok = new QPushButton(tx("T_95"), this);
    layout->addWidget(pAdvSGAdressTyp, 1);
    layout->addWidget(pBBok);
    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    pAdvSGAdressTyp->setFont(QFont("Arial", 8));
    // The heading box checks or unchecks every row.
    pAdvSGAdressTyp->onCheckBoxClick = [this](int col, int row, bool state) {
        if (col == 0 && row == 0)
            for (int r = 1; r <= 20; ++r) pAdvSGAdressTyp->setCheckBoxState(0, r, state);
    };
    // Filled once here and not on showing, so the ticks remain when the same dialog object is
    // shown again.
    Tabelle_laden();
    documentdialogs::PreviewCtrlX(this, minimumSize());
}

void TpFrmAdressTypSelect::Tabelle_laden() {
    widgets::StringGrid& g = *pAdvSGAdressTyp;
    g.clearCells();
    g.setColCount(3);
    g.setRowCount(21);
    g.setFixedRows(1);
    g.setDefaultRowHeight(17);
    g.setColWidth(0, 18);
    g.setColWidth(1, 20);
    g.setColWidth(2, 180);
    g.setCell(1, 0, IniTexte::Text("T_97", "", 99));
    g.setCell(2, 0, IniTexte::Text("T_10", "", 99));
    const std::vector<std::string> stored = addressbook::TypeNames();
    for (int r = 1; r <= 20; ++r) {
        g.setCell(1, r, std::to_string(r));
        const std::size_t i = static_cast<std::size_t>(r - 1);
        if (i < stored.size()) g.setCell(2, r, stored[i]);
    }
    // The default names appear only when no list is stored at all. With a stored list an empty
    // name stays empty here, while the editor fills rows 1 and 20 one by one.
    if (stored.empty()) {
        g.setCell(2, 1, IniTexte::Text("T_325", "", 99));
        g.setCell(2, 20, IniTexte::Text("T_2008", "", 99));
    }
    // Row 0 gets the heading box. Every box starts ticked, so OK without further clicks selects
    // all types.
    for (int r = 0; r <= 20; ++r) g.addCheckBox(0, r, true);
}

void TpFrmAdressTypSelect::pBBokClick() {
    // Index 0 takes the heading box and 1 to 20 the types, so the filter needs 21 places. It is
    // written only here: leaving without OK keeps the former filter.
    for (int r = 0; r <= 20; ++r)
        Adressen().AdrTypFilter[static_cast<std::size_t>(r)] = pAdvSGAdressTyp->checkBoxState(0, r) ? 1 : 0;
    accept();
}
