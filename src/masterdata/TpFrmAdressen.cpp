/*
 * Runs the address master window: a form whose inputs are keyed by record column, a bank panel for
 * the bank type, and the ways to import, export, renumber and copy addresses. Leaving the number
 * field or paging from it loads a record with Adresse_laden and then Bankdaten_laden;
 * pBBSpeicherClick checks the form before Adresse_speichern writes it. The shared Adressen() state
 * carries type, print language and the number shown before. modified_ decides whether done() asks
 * before closing, and bankShown_ whether the bank methods act at all.
 */
#include "masterdata/TpFrmAdressen.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxStrings.h"
#include "foundationui/WebAddresses.h"
#include "masterdata/AddressBook.h"
#include "masterdata/AddressTransfer.h"
#include "masterdata/TpAdrNummerieren.h"
#include "masterdata/TpFrmAdrExport.h"
#include "masterdata/TpFrmSuchAdresse.h"
#include "masterdata/TelSearch.h"
#include "foundation/JoxForm.h"
#include "foundationui/DialogPlacement.h"
#include "platform/widgets/EditEnding.h"
#include "platform/widgets/FormSize.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QCursor>
#include <QMenu>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>

#include <functional>
#include <memory>

namespace {
QString tx(const char* key) { return QString::fromStdString(IniTexte::Text(key, "", 99)); }
// The result is UTF-8, so its length counts bytes and not characters.
std::string str(const QString& s) { return s.toStdString(); }

// Hands the key presses of one field to a handler; true from the handler swallows the key.
class KeyWatch : public QObject {
public:
    KeyWatch(QObject* parent, std::function<bool(int key)> handler) : QObject(parent), handler_(std::move(handler)) {}
    // Of several filters on one object, Qt runs the last installed first. The window installs its
    // own filter on the fields after these, so Enter and Ctrl+X are taken there and do not reach
    // the handler.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && handler_(static_cast<QKeyEvent*>(event)->key())) return true;
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(int key)> handler_;
};

// Place and size saved under the key (height at least 80, width at least 100).
void placeSaved(QWidget* dialog, const std::string& key) {
    const JoxForm places;
    dialog->resize(places.Width(key, 100), places.Height(key, 80));
    dialog->move(places.Left(key), places.Top(key));
}

// One row of the form: the record column, the object name of the input, the greatest length in
// characters and the text key of the label, empty for a row without one.
struct FieldDef {
    const char* column;
    const char* widget;
    int maxLength;
    const char* label;
};
// The order here is the order of the rows on the form. The column is also the key in the fields
// map, so it must be unique and be the name that addressbook::Address uses in get and set. AD_MEMO
// is missing because it has a multi-line widget of its own, which text(), loading, saving and
// emptying each treat separately.
const FieldDef kFields[] = {
    {"AD_NR", "pEAdrNr", 10, "T_328"},        {"AD_SUCHTEXT", "pESuchtxt", 40, "T_32"},
    {"AD_ANREDE", "pEAnrede1", 40, "T_844"},   {"AD_VORNAME", "pEVorname", 40, "T_272"},
    {"AD_NAME", "pEName", 40, "T_273"},        {"AD_ZUSATZ", "pEZusatz", 40, "T_274"},
    {"AD_ADRESSE1", "pEAdresse1", 40, "T_275"}, {"AD_ADRESSE2", "pEAdresse2", 40, "T_276"},
    {"AD_PLZ", "pEPlz", 10, "T_277"},          {"AD_ORT", "pEOrt", 40, ""},
    {"AD_TELEFON", "pETelefon", 20, "T_329"},  {"AD_TELEFON2", "pETelefon2", 20, "T_329"},
    {"AD_FAX", "pEFax", 20, "T_330"},          {"AD_NATEL", "pENatel", 20, "T_331"},
    {"AD_EMAIL", "pEEmail", 40, "T_332"},      {"AD_WEBSEITE", "pEWebseite", 40, "T_333"},
    {"AD_BRIEFANREDE", "pEBriefAnrede", 40, "T_335"}};
}  // namespace

// The order of the steps matters: field() needs the map that the first loop fills, the connections
// need their widgets, and the findChildren loop near the end reaches the widgets that exist by
// then. A widget created after that loop would not get the window's handling of Enter. Buttons
// left without a text here get it in FormActivate.
TpFrmAdressen::TpFrmAdressen(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmAdressen");
    (new widgets::FormSize(this, "pFrmAdressen"))->setSaveName(widgets::formPlacesFile());
    setMinimumSize(895, 700);
    auto* top = new QHBoxLayout(this);
    auto* form = new QFormLayout;
    top->addLayout(form, 2);
    for (const FieldDef& f : kFields) {
        auto* e = new QLineEdit(this);
        e->setObjectName(f.widget);
        e->setMaxLength(f.maxLength);
        fields[f.column] = e;
        QString label = *f.label ? tx(f.label) : QString();
        // Both telephone columns share the label T_329; the added 2 tells them apart.
        if (std::string(f.column) == "AD_TELEFON2") label += " 2";
        form->addRow(label, e);
    }
    pLMDREAdrMemo = new QPlainTextEdit(this);
    pLMDREAdrMemo->setObjectName("pLMDREAdrMemo");
    form->addRow(tx("T_334"), pLMDREAdrMemo);
    pCBAdressTyp = new QComboBox(this);
    pCBAdressTyp->setMaxVisibleItems(20);
    form->addRow(tx("T_2006"), pCBAdressTyp);
    auto* langs = new QHBoxLayout;
    pCBDe = new QCheckBox("D", this);
    pCBFr = new QCheckBox("F", this);
    pCBIt = new QCheckBox("I", this);
    for (QCheckBox* b : {pCBDe, pCBFr, pCBIt}) {
        // The three boxes act as one choice: markLanguage shows the chosen one as partially
        // checked, which is a state of tristate boxes. They stay hidden unless FormCreate finds
        // the multilingual setting on.
        b->setTristate(true);
        b->setVisible(false);
        langs->addWidget(b);
    }
    form->addRow(QString(), langs);

    auto* side = new QVBoxLayout;
    top->addLayout(side, 1);
    pLTotal = new QLabel(this);
    pPnlLNr = new QLabel(this);
    pLAnzAdr = new QLabel(this);
    pLAnzAdr->setObjectName("pLAnzAdr");
    side->addWidget(new QLabel(tx("T_98101"), this));
    side->addWidget(pPnlLNr);
    side->addWidget(pLAnzAdr);
    side->addWidget(pLTotal);
    // The buttons two by two, so that the bank panel below them has its room in the least window.
    auto* buttons = new QGridLayout;
    side->addLayout(buttons);
    auto button = [&](QPushButton*& b, const char* name) {
        b = new QPushButton(this);
        b->setObjectName(name);
        // The count before adding is the position: button 0 goes to row 0, column 0, and button 3
        // to row 1, column 1. The order of the calls below is therefore the layout.
        const int n = buttons->count();
        buttons->addWidget(b, n / 2, n % 2);
        return b;
    };
    button(pBBNeu, "pBBNeu");
    button(pBBSpeicher, "pBBSpeicher");
    button(pBBLoeschen, "pBBLoeschen");
    button(pSBtnNrRech, "pSBtnNrRech");
    QPushButton *byNumber = nullptr, *byText = nullptr;
    button(byNumber, "pSBNr")->setText(tx("T_97"));
    button(byText, "pSBAlpha")->setText("A-Z");
    QPushButton *exportBtn = nullptr, *importBtn = nullptr, *renumber = nullptr, *back = nullptr, *mail = nullptr,
                *web = nullptr;
    button(exportBtn, "pBBExport")->setText(tx("T_87"));
    button(importBtn, "pBBImport")->setText(tx("T_86"));
    button(renumber, "pBBok")->setText(tx("T_98102"));
    button(pBBUebernahme, "pBBUebernahme");
    button(mail, "pSBPasteEmail")->setText("@");
    button(web, "SpeedButton1")->setText("www");
    QPushButton* print = nullptr;
    button(print, "pBBDrucken")->setText(tx("T_83"));
    button(back, "pBBZurueck")->setText(tx("T_7"));
    QPushButton* twixtel = nullptr;
    button(twixtel, "pBBTwixtel")->setText(QString::fromUtf8(telsearch::kServiceSection));
    connect(twixtel, &QPushButton::clicked, this, [this] { pBBTwixtelClick(); });
    QPushButton* help = nullptr;
    button(help, "pLMDCaptionButtons1")->setText("?");
    connect(help, &QPushButton::clicked, this, [] { OpenHelpTopic(1171); });
    // The hand-over and the list print open their menus where the mouse is.
    auto menu = [this](const char* name) {
        auto* m = new QMenu(this);
        m->setObjectName(name);
        return m;
    };
    auto item = [](QMenu* m, const QString& text, const char* name) {
        QAction* a = m->addAction(text);
        a->setObjectName(name);
        return a;
    };
    pPMKopie = menu("pPMKopie");
    QAction* word = item(pPMKopie, "Word", "pWord1");
    QAction* excel = item(pPMKopie, "Excel", "pExcel1");
    pPMalpha = menu("pPMalpha");
    QAction* numerisch = item(pPMalpha, tx("T_98103"), "Numerisch1");
    QAction* alphabetisch = item(pPMalpha, tx("T_98104"), "Alphabetisch1");
    // The import button offers its menu; only the Excel import is there to choose.
    pPMenuImport = menu("pPMenuImport");
    QAction* importExcel = item(pPMenuImport, "Excel-Import", "pPMImportExcel");
    item(pPMenuImport, "ASCII-Import", "pPMImportTxt")->setVisible(false);
    const std::pair<QWidget*, const char*> hints[] = {
        {pBBNeu, "H_501"}, {pBBSpeicher, "H_502"}, {pBBLoeschen, "H_503"}, {print, "H_504"},
        {exportBtn, "H_505"}, {importBtn, "H_506"}, {pBBUebernahme, "H_507"}, {field("AD_BRIEFANREDE"), "H_510"},
        {pSBtnNrRech, "H_511"}, {twixtel, "H_508"}};  // no second directory service is offered: H_509 never
    for (const auto& [w, key] : hints) w->setToolTip(tx(key));

    pPaBankdaten = new QWidget(this);
    // pAdvCBEzChange uses this name as the style sheet selector; under another name the panel
    // would not take its colour.
    pPaBankdaten->setObjectName("pPaBankdaten");
    auto* bank = new QFormLayout(pPaBankdaten);
    Label15 = new QLabel(pPaBankdaten);
    Label15->setObjectName("Label15");
    Label15->setStyleSheet("font-weight: bold");
    bank->addRow(Label15);
    pEZeile1 = new QLineEdit(pPaBankdaten);
    pEZeile2 = new QLineEdit(pPaBankdaten);
    pETeilNr = new QLineEdit(pPaBankdaten);
    pEKundenID = new QLineEdit(pPaBankdaten);
    pEKonto = new QLineEdit(pPaBankdaten);
    pEBankNr = new QLineEdit(pPaBankdaten);
    pAdvCBEz = new QComboBox(pPaBankdaten);
    const std::pair<QWidget*, const char*> bankNames[] = {{pEZeile1, "pEZeile1"},     {pEZeile2, "pEZeile2"},
                                                          {pETeilNr, "pETeilNr"},     {pEKundenID, "pEKundenID"},
                                                          {pEKonto, "pEKonto"},       {pEBankNr, "pEBankNr"},
                                                          {pAdvCBEz, "pAdvCBEz"}};
    for (const auto& [w, name] : bankNames) w->setObjectName(name);
    // Each field holds a Swiss IBAN with its blanks in sight, at the window's least size too.
    for (QLineEdit* e : {pEZeile1, pEZeile2, pETeilNr, pEKundenID, pEKonto, pEBankNr})
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance("CH00 0000 0000 0000 0000 0") + 16);
    pLblTnr = new QLabel(tx("T_341"), pPaBankdaten);
    pLblKid = new QLabel(tx("T_342"), pPaBankdaten);
    pLblKnr = new QLabel(tx("T_343"), pPaBankdaten);
    pLBankNr = new QLabel(tx("T_2714"), pPaBankdaten);
    bank->addRow(tx("T_339"), pEZeile1);
    bank->addRow(tx("T_340"), pEZeile2);
    bank->addRow(pLblTnr, pETeilNr);
    bank->addRow(pLblKid, pEKundenID);
    bank->addRow(pLblKnr, pEKonto);
    bank->addRow(pLBankNr, pEBankNr);
    bank->addRow(tx("T_2249"), pAdvCBEz);
    side->addWidget(pPaBankdaten);
    pPaBankdaten->setVisible(false);

    connect(byNumber, &QPushButton::clicked, this, [this] { AdressSucheStarten(*this, false); });
    connect(byText, &QPushButton::clicked, this, [this] { AdressSucheStarten(*this, true); });
    // F4 searches, Page Down/Up step through the numbers; every key notes the number shown before it.
    field("AD_NR")->installEventFilter(new KeyWatch(this, [this](int key) {
        Adressen().aAdrNrGewaehlt = text("AD_NR");
        if (key == Qt::Key_F4) AdressSucheStarten(*this, false);
        else if (key == Qt::Key_PageDown) PageKey(true);
        else if (key == Qt::Key_PageUp) PageKey(false);
        else return false;
        // True keeps the search and paging keys from the line edit; the false above lets the rest
        // through to be typed.
        return true;
    }));
    field("AD_SUCHTEXT")->installEventFilter(new KeyWatch(this, [this](int key) {
        if (key != Qt::Key_F4) return false;
        AdressSucheStarten(*this, true);
        return true;
    }));
    connect(pBBNeu, &QPushButton::clicked, this, [this] { pBBNeuClick(); });
    connect(pBBSpeicher, &QPushButton::clicked, this, [this] { pBBSpeicherClick(); });
    connect(pBBLoeschen, &QPushButton::clicked, this, [this] { pBBLoeschenClick(); });
    connect(pSBtnNrRech, &QPushButton::clicked, this, [this] { pSBtnNrRechClick(); });
    connect(exportBtn, &QPushButton::clicked, this, [this] { pBBExportClick(); });
    connect(importBtn, &QPushButton::clicked, this, [this] { pPMenuImport->popup(QCursor::pos()); });
    connect(importExcel, &QAction::triggered, this, [this] { pPMImportExcelClick(); });
    connect(renumber, &QPushButton::clicked, this, [this] { pBBokClick(); });
    connect(pBBUebernahme, &QPushButton::clicked, this, [this] { pPMKopie->popup(QCursor::pos()); });
    connect(word, &QAction::triggered, this, [this] { AdressText_kopieren('\n'); });
    connect(excel, &QAction::triggered, this, [this] { AdressText_kopieren('\t'); });
    connect(mail, &QPushButton::clicked, this, [this] { pSBPasteEmailClick(); });
    connect(web, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(print, &QPushButton::clicked, this, [this] { pPMalpha->popup(QCursor::pos()); });
    connect(numerisch, &QAction::triggered, this, [this] { AdressListe_drucken(1); });
    connect(alphabetisch, &QAction::triggered, this, [this] { AdressListe_drucken(2); });
    // accept() ends in done(), so this way out asks about unsaved changes too.
    connect(back, &QPushButton::clicked, this, &QDialog::accept);
    connect(pCBAdressTyp, qOverload<int>(&QComboBox::activated), this, [this](int) { pCBAdressTypChange(); });
    // The window's filter swallows Enter and moves the focus on, so the signal comes from the
    // focus leaving the field, whether by key or by mouse.
    connect(field("AD_NR"), &QLineEdit::editingFinished, this, [this] { pEAdrNrExit(); });
    connect(pEBankNr, &QLineEdit::editingFinished, this, [this] { pEBankNrExit(); });
    connect(pAdvCBEz, qOverload<int>(&QComboBox::activated), this, [this](int) {
        keptKind_ = -1;  // the user chose a listed kind
        pAdvCBEzChange();
    });
    connect(pCBDe, &QCheckBox::clicked, this, [this] { pLanguageClick(0); });
    connect(pCBFr, &QCheckBox::clicked, this, [this] { pLanguageClick(1); });
    connect(pCBIt, &QCheckBox::clicked, this, [this] { pLanguageClick(2); });
    // What the user changes marks the address as not saved; loading, emptying and saving clear it.
    const auto changed = [this] { modified_ = true; };
    // textEdited, and activated and clicked further down, come from the user's input and not from
    // setText, setCurrentIndex or setCheckState. Code that fills the form therefore does not set
    // the mark.
    for (auto& [column, edit] : fields) connect(edit, &QLineEdit::textEdited, this, changed);
    for (QLineEdit* e : {pEZeile1, pEZeile2, pETeilNr, pEKundenID, pEKonto, pEBankNr})
        connect(e, &QLineEdit::textEdited, this, changed);
    // The memo's textChanged also comes when code sets the text. filling_ is raised around those
    // places so that a loaded memo does not count as a change.
    connect(pLMDREAdrMemo, &QPlainTextEdit::textChanged, this, [this] {
        if (!filling_) modified_ = true;
    });
    connect(pCBAdressTyp, qOverload<int>(&QComboBox::activated), this, changed);
    connect(pAdvCBEz, qOverload<int>(&QComboBox::activated), this, changed);
    for (QCheckBox* b : {pCBDe, pCBFr, pCBIt}) connect(b, &QCheckBox::clicked, this, changed);
    // Every field and list sees Enter first; the memo keeps it for its line breaks.
    for (QWidget* w : findChildren<QWidget*>())
        if (w != pLMDREAdrMemo && !pLMDREAdrMemo->isAncestorOf(w) && !qobject_cast<QMenu*>(w)) w->installEventFilter(this);
    FormCreate();
}

// A window freed while shown loses the focus in QDialog's destructor: no field may load then.
TpFrmAdressen::~TpFrmAdressen() {
    for (auto& [column, edit] : fields) edit->disconnect(this);
}

// The list print lies above the address master: its registered form prints in the given order.
void TpFrmAdressen::AdressListe_drucken(int order) {
    // The form is created by its registered name and called by method name through Qt's
    // meta-object system, so the method there must be invokable with one int. The direct
    // connection runs it to its end before unique_ptr deletes the form.
    std::unique_ptr<QDialog> list(CreateRegisteredDialog("TpFrmAdrListe", this));
    if (!list) {
        ShowNotAvailableYet(this);
        return;
    }
    QMetaObject::invokeMethod(list.get(), "AdressListe_drucken", Qt::DirectConnection, Q_ARG(int, order));
}

// Ctrl+X: the window at its least size, centred over its owner.
void TpFrmAdressen::Fenster_zuruecksetzen() {
    // A maximised or minimised window has to return to its normal state before the size can apply.
    // Without an owner its own size at the origin stands in, which puts it in the top left corner
    // of the screen.
    showNormal();
    resize(895, 700);
    const QWidget* o = parentWidget();
    const QRect over = o ? o->frameGeometry() : QRect(QPoint(0, 0), size());
    move(over.center() - QPoint(width() / 2, height() / 2));
}

void TpFrmAdressen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_X && event->modifiers() == Qt::ControlModifier) {
        Fenster_zuruecksetzen();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Sits on every child except the memo and the menus. Ctrl+X is taken before a line edit can use it
// as Cut. Enter goes to the next widget instead of pressing the dialog's default button; that
// holds for a focused button as well, which the space bar still presses.
bool TpFrmAdressen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        const int key = k->key();
        // The window sees its keys before its fields.
        if (key == Qt::Key_X && k->modifiers() == Qt::ControlModifier) {
            Fenster_zuruecksetzen();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Unlike a once-only set-up, this runs at each showing, so a window shown again starts with an
// empty form and the first type.
void TpFrmAdressen::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

// A column the form does not have gives an empty string, which looks the same as an empty field.
std::string TpFrmAdressen::text(const std::string& column) const {
    if (column == "AD_MEMO") return str(pLMDREAdrMemo->toPlainText());
    auto it = fields.find(column);
    return it == fields.end() ? std::string() : str(it->second->text());
}

// The numbers follow the order of the boxes D, F, I: 1 for fr, 2 for it, and 0 for any other
// interface language.
int TpFrmAdressen::uiLanguage() const {
    const std::string language = InterfaceLanguage();
    if (language == "fr") return 1;
    if (language == "it") return 2;
    return 0;
}

// The clipboard is emptied because pSBtnNrRechClick takes whatever text lies there for a new
// address; a text copied before the window opened must not become one.
void TpFrmAdressen::FormCreate() {
    if (QClipboard* c = QGuiApplication::clipboard()) c->clear();
    const bool multi = JoxAppData().ReadBool("Allgemein", "KdMehrsprachig", false);
    for (QCheckBox* b : {pCBDe, pCBFr, pCBIt}) b->setVisible(multi);
}

// Brings the window to its starting state. The type list must be filled and an entry selected
// before pCBAdressTypChange, which reads the current entry. The focus is set after that call,
// since it can move the focus into the bank panel, and modified_ is cleared at the very end.
void TpFrmAdressen::FormActivate() {
    JoxLogfile::ShowVideoTopic("ADRE02");
    setWindowTitle(tx("T_347"));
    pBBNeu->setText("&" + tx("T_76"));
    pBBSpeicher->setText(tx("T_90"));
    pBBLoeschen->setText(tx("T_79"));
    pSBtnNrRech->setText(tx("T_346"));
    pBBUebernahme->setText(tx("T_2052"));
    pLAnzAdr->setText(tx("T_368"));
    Label15->setText(tx("T_336"));
    pPaBankdaten->setVisible(false);
    bankShown_ = false;
    pAdvCBEz->clear();
    // The position in this list, 0 to 2, is the kind number stored with the bank data, so new
    // kinds belong at the end.
    for (const char* k : {"T_337", "T_338", "T_3089"}) pAdvCBEz->addItem(tx(k));
    pAdvCBEz->setCurrentIndex(0);
    Maske_leeren();
    pCBAdressTyp->clear();
    LetzteNr_lesen();
    // Types count from 1. The number goes into the entry's text and TypeNumberOfEntry reads it
    // back from there, so the index in the list is not the type number: the first entry has index
    // 0 and type 1.
    int n = 0;
    for (const std::string& name : addressbook::TypeNames())
        pCBAdressTyp->addItem(QString::fromStdString(addressbook::TypeEntryText(++n, name)));
    addressbook::NumberWidth();
    pCBAdressTyp->setCurrentIndex(pCBAdressTyp->count() > 0 ? 0 : -1);
    pCBAdressTypChange();
    field("AD_NR")->setFocus();
    modified_ = false;
}

// Sets all three boxes anew, so at most one is marked; a number outside 0 to 2 would leave none
// marked.
void TpFrmAdressen::markLanguage(int language) {
    const QCheckBox* boxes[] = {pCBDe, pCBFr, pCBIt};
    for (int i = 0; i < 3; ++i)
        const_cast<QCheckBox*>(boxes[i])->setCheckState(i == language ? Qt::PartiallyChecked : Qt::Unchecked);
}

// Empties the inputs and puts the print language back to that of the interface, the starting value
// for a new address. The type, the bank kind and the visibility of the bank panel stay as they
// are, for the caller to settle.
void TpFrmAdressen::Maske_leeren() {
    for (auto& [column, edit] : fields) edit->clear();
    filling_ = true;
    pLMDREAdrMemo->clear();
    filling_ = false;
    modified_ = false;
    for (QLineEdit* e : {pEZeile1, pEZeile2, pETeilNr, pEKundenID, pEKonto, pEBankNr}) e->clear();
    Adressen().DruckSprache = uiLanguage();
    markLanguage(Adressen().DruckSprache);
}

// Finds the entry by the number in its text, not by its index. setCurrentIndex does not raise
// activated, so pCBAdressTypChange does not run and the type and the panel are set here. Unlike
// that method, this one leaves the focus alone, which suits loading and paging.
void TpFrmAdressen::chooseType(int number) {
    for (int i = 0; i < pCBAdressTyp->count(); ++i)
        if (addressbook::TypeNumberOfEntry(str(pCBAdressTyp->itemText(i))) == number) {
            pCBAdressTyp->setCurrentIndex(i);
            break;
        }
    Adressen().aAdrTyp = number;
    bankShown_ = number == addressbook::kBankType;
    pPaBankdaten->setVisible(bankShown_);
}

// The form is emptied first, so nothing of the previous address remains under an unknown number.
// In that case just the number is put back, ready for a new address of the type chosen last.
// Callers follow up with Bankdaten_laden, which relies on the bankShown_ that chooseType sets
// here.
void TpFrmAdressen::Adresse_laden(const std::string& number) {
    Maske_leeren();
    const std::optional<addressbook::Address> a = addressbook::Load(number);
    int type = Adressen().aAdrTyp;
    if (a) {
        for (auto& [column, edit] : fields) edit->setText(QString::fromStdString(a->get(column)));
        filling_ = true;
        pLMDREAdrMemo->setPlainText(QString::fromStdString(a->get("AD_MEMO")));
        filling_ = false;
        const std::string art = a->get("AD_ART");
        // A record without a type counts as type 1; "3" becomes 3.
        type = art.empty() ? 1 : JoxStrings::ToInteger(art);
        Adressen().DruckSprache = static_cast<int>(a->language);
        // A language outside 0 to 2 gets no mark of its own, so the box set by Maske_leeren stays
        // marked. DruckSprache still keeps the value, and saving writes it back.
        if (Adressen().DruckSprache >= 0 && Adressen().DruckSprache <= 2) markLanguage(Adressen().DruckSprache);
    } else {
        field("AD_NR")->setText(QString::fromStdString(number));
    }
    chooseType(type);
    modified_ = false;
}

// Writes the whole form without checking it; pBBSpeicherClick does that beforehand. The number is
// brought into its stored form and put back into the field first, because the loop below copies
// AD_NR from there and Bankdaten_speichern reads it there too. Otherwise the key and the AD_NR
// column could differ.
void TpFrmAdressen::Adresse_speichern() {
    const std::string number = addressbook::StoredNumber(text("AD_NR"));
    field("AD_NR")->setText(QString::fromStdString(number));
    addressbook::Address a;
    for (const auto& [column, edit] : fields) a.set(column, str(edit->text()));
    a.set("AD_MEMO", text("AD_MEMO"));
    // The type comes from the list entry itself; no selection is stored as type 0.
    const int type = pCBAdressTyp->currentIndex() < 0 ? 0
                                                      : addressbook::TypeNumberOfEntry(str(pCBAdressTyp->currentText()));
    a.set("AD_ART", std::to_string(type));
    a.language = Adressen().DruckSprache;
    addressbook::Store(number, a);
    if (type == addressbook::kBankType) Bankdaten_speichern();
    modified_ = false;
}

// The entry is selected before pCBAdressTypChange reads it, and the focus is set last because that
// call can move it into the bank panel.
void TpFrmAdressen::pBBNeuClick() {
    Maske_leeren();
    pCBAdressTyp->setCurrentIndex(pCBAdressTyp->count() > 0 ? 0 : -1);
    pCBAdressTypChange();
    field("AD_NR")->setFocus();
}

// Both checks return with modified_ untouched, and it is cleared in Adresse_speichern alone on
// this path. FormCloseQuery relies on that to tell a save from a refusal.
void TpFrmAdressen::pBBSpeicherClick() {
    if (!widgets::EndEdits(this)) return;
    // An address typed without a number gets the next one, so a new entry can be saved without
    // asking for a number first.
    if (text("AD_NR").empty()) {
        const std::string next = addressbook::NextNumber();
        if (!next.empty()) field("AD_NR")->setText(QString::fromStdString(next));
    }
    // The search-text test is on the untrimmed text, as typed.
    if (text("AD_SUCHTEXT").empty()) {
        JoxMessage::Show(1, 0, IniTexte::Text("T_349", "", 99), x(), y(), width(), height(),
                         IniTexte::Text("T_24"));
        field("AD_SUCHTEXT")->setFocus();
        return;
    }
    if (text("AD_NAME").empty()) {
        JoxMessage::Show(1, 0, IniTexte::Text("T_574", "", 99), x(), y(), width(), height(),
                         IniTexte::Text("T_24"));
        return;
    }
    Adresse_speichern();
    Zaehler_anzeigen();
    field("AD_NR")->setFocus();
}

// Any answer other than yes keeps the record. After deleting, the counter is read again and the
// form emptied, which also clears modified_, so closing does not offer to save the deleted
// address.
void TpFrmAdressen::pBBLoeschenClick() {
    const std::string number = JoxStrings::Trim(text("AD_NR"));
    if (text("AD_NR").empty()) return;
    if (JoxMessage::Show(766, 1, number + " " + IniTexte::Text("T_350", "", 99), x(), y(), width(), height()) !=
        JoxMessage::kYes)
        return;
    addressbook::Delete(number);
    Zaehler_anzeigen();
    pBBNeuClick();
}

// True lets the window close. No gives the changes up; yes saves, and the answer then depends on
// modified_: if the name is missing, for example, the save is refused, modified_ stays true and
// the window stays open.
bool TpFrmAdressen::FormCloseQuery() {
    if (!modified_) return true;
    if (JoxMessage::Show(766, 1, IniTexte::Text("T_141", "", 99), x(), y(), width(), height()) != JoxMessage::kYes)
        return true;
    pBBSpeicherClick();
    return !modified_;
}

// QDialog leads accept(), reject() and the close box here, so one place guards all these ways out.
// Returning without the base call keeps the window open. The mark is cleared because after a no it
// is still set.
void TpFrmAdressen::done(int result) {
    if (!widgets::EndEdits(this) || !FormCloseQuery()) return;
    modified_ = false;
    QDialog::done(result);
}

// For a choice the user makes in the list. bankShown_ is kept apart from the panel's isVisible(),
// which is false as long as the window itself is not shown.
void TpFrmAdressen::pCBAdressTypChange() {
    const int n = pCBAdressTyp->currentIndex() < 0 ? 0 : addressbook::TypeNumberOfEntry(str(pCBAdressTyp->currentText()));
    Adressen().aAdrTyp = n;
    bankShown_ = n == addressbook::kBankType;
    pPaBankdaten->setVisible(bankShown_);
    if (bankShown_) pEZeile1->setFocus();
}

// The click has already moved the box to its next state; marking all three again corrects that, so
// clicking the chosen language once more leaves it chosen.
void TpFrmAdressen::pLanguageClick(int language) {
    Adressen().DruckSprache = language;
    markLanguage(language);
}

// Refreshes the counter labels first and then reads the highest number off its label, so the
// result is what the user sees.
std::string TpFrmAdressen::LetzteNr_lesen() {
    Zaehler_anzeigen();
    return str(pPnlLNr->text());
}

void TpFrmAdressen::Zaehler_anzeigen() {
    const addressbook::Counter c = addressbook::ReadCounter();
    pLTotal->setText(QString::number(c.count));
    pPnlLNr->setText(QString::fromStdString(c.highest));
}

// Puts the next number into the form and, if the clipboard holds a text, fills the fields from it
// and saves at once. pBBTwixtelClick uses the same path to store the entry it found.
void TpFrmAdressen::pSBtnNrRechClick() {
    const std::string next = addressbook::NextNumber();
    if (!next.empty()) field("AD_NR")->setText(QString::fromStdString(next));
    // The question comes only while the setting is off. Yes turns it on and ends here, with the
    // clipboard neither read nor emptied; any other answer goes on to the clipboard, as does a
    // setting already on.
    if (!JoxAppData().ReadBool("Allgemein", "AdrNumerierung", false) &&
        JoxMessage::Show(766, 1, IniTexte::Text("T_1074", "", 99), x(), y(), width(), height()) == JoxMessage::kYes) {
        JoxAppData().WriteBool("Allgemein", "AdrNumerierung", true, true);
        return;
    }
    QClipboard* clip = QGuiApplication::clipboard();
    // At most the first 299 bytes are used, and no clipboard counts as an empty text.
    const std::string clipText = clip ? str(clip->text()).substr(0, 299) : std::string();
    field("AD_SUCHTEXT")->setFocus();
    // A text of just "0" is not taken for an address; it also stays on the clipboard.
    if (clipText == "0") return;
    if (!clipText.empty()) {
        // Columns without an input on this form are skipped, so field() is asked for known ones
        // alone.
        for (const auto& [column, value] : addressbook::ParseClipboardAddress(clipText))
            if (fields.count(column)) field(column)->setText(QString::fromStdString(value));
        pBBSpeicherClick();
    }
    // Emptied after use, so that the next press does not store the same entry again under another
    // number.
    if (clip) clip->clear();
}

// Does nothing more than reset WebSucheDok while the service setting is 0 or the search window is
// not registered. The two flags mark the search as started from the address side. pSBtnNrRechClick
// reads the clipboard right after the opening call, so the search must be over when that call
// returns.
void TpFrmAdressen::pBBTwixtelClick() {
    Adressen().WebSucheDok = false;
    if (JoxAppData().ReadFloat(telsearch::kServiceSection, "aktiv") == 0.0f || !HasDialog("TpAdressenWebFrmAdr")) return;
    Adressen().WebSucheAdr = true;
    OpenPlacedDialog(this, "TpAdressenWebFrmAdr", "pAdressenWebFrm", false);
    // The entry the search left on the clipboard becomes a new address under the next number.
    pSBtnNrRechClick();
}

void TpFrmAdressen::pEAdrNrExit() {
    // Leaving the number for one of these buttons keeps the typed fields: Save stores them under it.
    // So does a way out that ends the edit with the focus still in the field (the close box): the
    // question then offers to save them. The window's own focus child is known also while it is
    // not the active window.
    const QWidget* to = focusWidget();
    if (to == field("AD_NR")) return;
    // The buttons are recognised by the object names given in the constructor; renaming one there
    // without changing it here would make its click load the typed number over the entered fields.
    for (const char* name : {"pBBNeu", "pBBZurueck", "pBBLoeschen", "pBBSpeicher", "pBBDrucken", "pBBExport",
                             "pBBImport", "pBBUebernahme"})
        if (to && to->objectName() == name) return;
    const std::string typed = text("AD_NR");
    if (typed.empty()) return;
    // With AdrNrOhneNullen set, the number is used as typed apart from surrounding blanks;
    // otherwise FormatTypedNumber brings it into its form before the search.
    const std::string number = Adressen().AdrNrOhneNullen ? JoxStrings::Trim(typed) : addressbook::FormatTypedNumber(typed);
    field("AD_NR")->setText(QString::fromStdString(number));
    // In this order, because Bankdaten_laden looks at the bankShown_ that the loaded type has just
    // set and takes the number from the field.
    Adresse_laden(number);
    Bankdaten_laden();
}

// From an empty field, Page Up does nothing, while Page Down asks for the neighbour of the empty
// number. Where there is no neighbour, the form stays as it is. Either way the number shown before
// is noted at the end.
void TpFrmAdressen::PageKey(bool down) {
    const std::string shown = text("AD_NR");
    if (shown.empty() && !down) return;
    const std::string n = addressbook::Neighbour(shown, down);
    if (!n.empty()) {
        field("AD_NR")->setText(QString::fromStdString(n));
        Adresse_laden(n);
        Bankdaten_laden();
    }
    Adressen().aAdrNrGewaehlt = shown;
}

// Acts for the bank type alone. The fields are emptied before the search, so an address without
// bank data shows none from the address before it.
void TpFrmAdressen::Bankdaten_laden() {
    if (!bankShown_) return;
    for (QLineEdit* e : {pEZeile1, pEZeile2, pETeilNr, pEKundenID, pEKonto, pEBankNr}) e->clear();
    const std::optional<addressbook::Bank> b = addressbook::LoadBank(JoxStrings::Trim(text("AD_NR")));
    if (!b) return;
    pEZeile1->setText(QString::fromStdString(b->zeile1));
    pEZeile2->setText(QString::fromStdString(b->zeile2));
    pETeilNr->setText(QString::fromStdString(b->tnr));
    pEKundenID->setText(QString::fromStdString(b->kid));
    pEKonto->setText(QString::fromStdString(b->konto));
    pEBankNr->setText(QString::fromStdString(b->banknr));
    // A kind beyond the list must survive a save. With three entries, kind 1 selects the second
    // and keptKind_ becomes -1; kind 7 selects nothing, and keptKind_ holds 7 until it is written
    // back or the user picks a listed kind.
    const bool listed = b->typ >= 0 && b->typ < pAdvCBEz->count();
    pAdvCBEz->setCurrentIndex(listed ? b->typ : -1);
    keptKind_ = listed ? -1 : b->typ;
    pAdvCBEzChange();
}

// Runs after Adresse_speichern has put the stored form of the number into the field, since that
// field supplies the key here. The kind is the selected index or, with nothing selected, the one
// kept from loading.
void TpFrmAdressen::Bankdaten_speichern() {
    if (!bankShown_) return;
    addressbook::Bank b;
    b.zeile1 = str(pEZeile1->text());
    b.zeile2 = str(pEZeile2->text());
    b.tnr = str(pETeilNr->text());
    b.kid = str(pEKundenID->text());
    b.konto = str(pEKonto->text());
    b.banknr = str(pEBankNr->text());
    b.typ = pAdvCBEz->currentIndex() >= 0 ? pAdvCBEz->currentIndex() : keptKind_;
    addressbook::StoreBank(text("AD_NR"), b);
}

// Fits the panel to the selected kind or, with none selected, to the kept one. A kind that
// LookOfKind does not know changes nothing, so the panel keeps its previous look.
void TpFrmAdressen::pAdvCBEzChange() {
    const addressbook::BankLook look =
        addressbook::LookOfKind(pAdvCBEz->currentIndex() >= 0 ? pAdvCBEz->currentIndex() : keptKind_);
    if (!look.valid) return;
    // The colour is written as six hexadecimal digits with leading zeros: 0x00ff00 gives #00ff00,
    // where unpadded digits would give #ff00, a different notation. The selector names the panel,
    // so the inputs inside keep their own background.
    pPaBankdaten->setStyleSheet(QString("QWidget#pPaBankdaten { background: #%1; }").arg(look.colour, 6, 16, QChar('0')));
    pPaBankdaten->setAutoFillBackground(true);
    pLblTnr->setVisible(look.tnrShown);
    pETeilNr->setVisible(look.tnrShown);
    pLblKnr->setVisible(look.kontoShown);
    pEKonto->setVisible(look.kontoShown);
    pLblKid->setVisible(look.kidLabelShown);
    // The two Kept flags mean that the kind says nothing about these widgets: they stay as the
    // kind before left them.
    if (!look.kidFieldKept) pEKundenID->setVisible(look.kidShown);
    if (!look.bankNrKept) {
        pLBankNr->setVisible(look.bankNrShown);
        pEBankNr->setVisible(look.bankNrShown);
    }
}

// Regroups the number once the field is left, not during typing. setText raises no textEdited, so
// this alone does not mark the address as changed.
void TpFrmAdressen::pEBankNrExit() {
    pEBankNr->setText(QString::fromStdString(addressbook::GroupBankNumber(str(pEBankNr->text()))));
}

// A line feed puts each part on its own line for Word, a tab into its own cell for Excel. The text
// is built from the inputs as they stand, unsaved changes included; memo, type and language are
// not passed along.
void TpFrmAdressen::AdressText_kopieren(char separator) {
    addressbook::Address a;
    for (const auto& [column, edit] : fields) a.set(column, str(edit->text()));
    if (QClipboard* c = QGuiApplication::clipboard()) {
        c->clear();
        c->setText(QString::fromStdString(addressbook::AddressText(a, separator)));
    }
}

void TpFrmAdressen::pSBPasteEmailClick() {
    // The address is the mail's recipient only: "?" or "&" in it must not add a subject, body or copy.
    QUrl url;
    url.setScheme("mailto");
    // DecodedMode takes the text as plain characters: a "?" is encoded as %3F and stays part of
    // the path instead of starting a query.
    url.setPath(field("AD_EMAIL")->text().trimmed(), QUrl::DecodedMode);
    QDesktopServices::openUrl(url);
}

// Opens what SafeWebUrl returns and not the typed text itself; an empty result opens nothing.
void TpFrmAdressen::SpeedButton1Click() {
    const std::string url = addressbook::SafeWebUrl(text("AD_WEBSEITE"));
    if (!url.empty()) QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

// The form is emptied and the bank panel closed before the export window opens. The export gets a
// path and the ticked fields from that window and nothing from this form. The saved place is
// applied before the dialog is shown.
void TpFrmAdressen::pBBExportClick() {
    Maske_leeren();
    pPaBankdaten->setVisible(false);
    bankShown_ = false;
    TpFrmAdrExport dlg(this);
    placeSaved(&dlg, "pFrmAdrExport");
    ShowPlacedDialog(&dlg);
}

// Starts from an empty form, since the import may change the address that was on view. A cancelled
// file choice leaves the name empty and skips the import.
void TpFrmAdressen::pPMImportExcelClick() {
    Maske_leeren();
    pPaBankdaten->setVisible(false);
    bankShown_ = false;
    QFileDialog dialog(this, "Excel-Import");
    dialog.setObjectName("pODialogExcel");
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter("Excel (*.xls *.xlsx)");
    dialog.setDefaultSuffix("xls");
    const QString file =
        ShowPlacedDialog(&dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first() : QString();
    if (!file.isEmpty()) {
        // Only a yes replaces; any other answer runs the import too, but with replaceAll false.
        const bool replaceAll =
            JoxMessage::Show(766, 1, IniTexte::Text("T_1515", "", 99), x(), y(), width(), height()) == JoxMessage::kYes;
        // The count and the number just stored follow each row, so a long import shows how far it is.
        const addresstransfer::ImportResult r =
            addresstransfer::ImportFile(file.toStdString(), replaceAll, [this](int stored, const std::string& number) {
                pLTotal->setText(QString::number(stored));
                pPnlLNr->setText(QString::fromStdString(number));
                // repaint() draws at once. A plain update would wait for the event loop, to which
                // this method returns only after the import.
                pLTotal->repaint();
                pPnlLNr->repaint();
            });
        // A failure that has a text key is shown in the interface language, one without a key by
        // its raw error text.
        if (r.ok)
            JoxMessage::Show(1, 0, IniTexte::Text("T_1365", "", 99), x(), y(), width(), height());
        else
            JoxMessage::Show(1, 2, r.messageKey.empty() ? r.error : IniTexte::Text(r.messageKey, "", 99), x(), y(),
                             width(), height());
    }
    // The labels last showed the progress of the rows, so the real count and highest number are
    // read again, after a failure too.
    Zaehler_anzeigen();
}

void TpFrmAdressen::pBBokClick() {
    {
        // The dialog's outcome is read from AdrStartwert below, not from a return value;
        // kAdrStartAbbruch there means no renumbering. The inner block destroys the dialog before
        // the question appears.
        TpAdrNummerieren dlg(this);
        placeSaved(&dlg, "pAdrNummerieren");
        ShowPlacedDialog(&dlg);
    }
    if (Adressen().AdrStartwert == kAdrStartAbbruch) return;
    // No is the default: renumbering rewrites every address.
    if (JoxMessage::Show(767, 1, addresstransfer::RenumberQuestion(IniTexte::Text("T_1609", "", 99), Adressen().AdrStartwert),
                         x(), y(), width(), height(), IniTexte::Text("T_24", "", 99)) != JoxMessage::kYes)
        return;
    addresstransfer::Renumber(Adressen().AdrStartwert);
    // The stored numbers have changed, so the counter is read anew and the form emptied: the
    // number it showed may now belong to another address, and saving would write under it.
    LetzteNr_lesen();
    pBBNeuClick();
}
