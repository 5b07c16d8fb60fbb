/*
 * Lists the work reports of the open document and prints the selected ones through the shared
 * report engine. Showing the dialog runs FormActivate, which loads the texts and stored choices,
 * copies the reports out of the document's grid and marks the one whose number the document shows.
 * Clicks on the options are written to the app data at once, and drucken reads some of them back
 * from there. drucken declares variables and fields, starts a job on a copy of the layout, then
 * resets, refills and prints for each selected row before it ends the job. The printer choice and
 * the designer make the same declarations first.
 */
#include "printing/TpFrmPrnRapport1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <filesystem>

#include "conditions/TextbausteinEinfuegen.h"
#include "datastore/TpSQLitefrm.h"
#include "documents/DocumentWindow.h"
#include "documents/OpenDocument.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxFiles.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxRegistry.h"
#include "foundation/JoxStrings.h"
#include "foundationui/CaptionButtons.h"
#include "foundationui/DialogPlacement.h"
#include "platform/os/AtomicFile.h"
#include "platform/os/Numbers.h"
#include "platform/os/Paths.h"
#include "platform/report/LayoutDesigner.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/core/Declarations.h"
#include "platform/report/core/Pages.h"
#include "platform/richtext/PlainText.h"
#include "platform/richtext/RtfReader.h"
#include "platform/widgets/EditEnding.h"
#include "platform/widgets/FormSize.h"
#include "platform/widgets/RichEdit.h"
#include "platform/widgets/StringGrid.h"
#include "printing/DokDruckAdressen.h"
#include "printing/DokDruckStatus.h"
#include "printing/DruckEngine.h"
#include "printing/LLWerte.h"
#include "printing/RapportDruck.h"
#include "printing/TpFrmPrnDoku1folge.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string T(const char* key) { return IniTexte::Text(key); }

// Looks a control up by name in the current document window and gives null when no document is
// open, so callers test the result before use.
template <class T>
T* mw(const char* name) {
    DocumentWindow* w = CurrentDocumentWindow();
    return w ? w->Control<T>(name) : nullptr;
}
// Tries the name as a line edit first and as a label second, so callers need not know which of the
// two the document uses. Without a document or a matching control the text is empty, which reads
// the same as an empty field.
std::string mwText(const char* name) {
    if (auto* e = mw<QLineEdit>(name)) return e->text().toStdString();
    if (auto* l = mw<QLabel>(name)) return l->text().toStdString();
    return {};
}

// The hook sits in a function static so that the static setter and the dialog's methods reach the
// same one, and it is created on first use.
TpFrmPrnRapport1::FileDialogHook& fileHook() {
    static TpFrmPrnRapport1::FileDialogHook h;
    return h;
}

// The four address panels of the open document, as the print blocks number them.
DokDruckAdressen adressen() {
    // The position in this array is the panel index the print blocks use, so the order must stay.
    // With p = 1 the prefix becomes "pEA" and panel[1].ort is read from "pEAOrt", the control
    // dokument() also takes the sender's place from.
    static const char kLetters[4] = {'D', 'A', 'Z', 'G'};
    DokDruckAdressen a;
    for (int p = 0; p < 4; ++p) {
        const std::string e = std::string("pE") + kLetters[p];
        DokDruckAdressPanel& d = a.panel[static_cast<size_t>(p)];
        d.anrede = mwText((e + "Anrede").c_str());
        d.vorname = mwText((e + "Vorname").c_str());
        d.name = mwText((e + "Name").c_str());
        d.zusatz = mwText((e + "Zusatz").c_str());
        d.adresse1 = mwText((e + "Adr1").c_str());
        d.adresse2 = mwText((e + "Adr2").c_str());
        d.plz = mwText((e + "Plz").c_str());
        d.ort = mwText((e + "Ort").c_str());
    }
    return a;
}

// Gathers what the print blocks need from the open document into one value, read at the moment of
// the call. Parts whose control is absent keep the default of RapportDokument. The owner must
// outlive the result, because meldung keeps the bare pointer.
RapportDokument dokument(QWidget* owner) {
    RapportDokument d;
    d.ordner = Dokument().aKBezOrdner;
    d.alias = Dokument().aAliasDoku;
    d.absenderOrt = JoxStrings::Trim(mwText("pEAOrt"));
    if (DocumentWindow* w = CurrentDocumentWindow()) d.projektLabel = w->ProjectCaption();
    if (auto* e = mw<widgets::RichEdit>("pLMDRETiterg")) d.titelErg = e->plainText();
    d.adressen = adressen();
    if (auto* b = mw<QAbstractButton>("pCBrunden")) d.runden = b->isChecked();
    // The geometry is read when the message is shown, not when the lambda is made, so the box
    // follows a dialog that was moved meanwhile.
    d.meldung = [owner](const std::string& m) {
        JoxMessage::Show(1, 0, m, owner->x(), owner->y(), owner->width(), owner->height(), IniTexte::Text("T_24"));
    };
    return d;
}

// The item's three parts: number, period, note.
QStringList teile(const QTreeWidgetItem* it) { return {it->text(0), it->text(1), it->text(2)}; }

// Turns a report number into one common spelling by way of its numeric value, so that
// SelectCurrentReport compares numbers and not the way they were typed.
std::string zahlText(const std::string& t) { return report::numberText(JoxStrings::ToNumber(t, false)); }

}  // namespace

// A set hook takes the place of the file dialog in pSBUnterschriftClick. Setting an empty one
// brings the dialog back.
void TpFrmPrnRapport1::SetFileDialogHook(FileDialogHook hook) { fileHook() = std::move(hook); }

// Builds the widgets and connections but sets hardly any texts. The list and the panel start
// hidden, and FormActivate shows them once they have their contents.
TpFrmPrnRapport1::TpFrmPrnRapport1(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmPrnRapport1");
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedWidth(441);
    setMinimumHeight(500);
    setMaximumHeight(900);
    resize(441, 731);
    auto* v = new QVBoxLayout(this);
    pLTitel = new QLabel(this);
    pLTitel->setObjectName("pLTitel");
    QFont f = pLTitel->font();
    f.setBold(true);
    pLTitel->setFont(f);
    v->addWidget(pLTitel);
    pLMDListBox1 = new QTreeWidget(this);
    pLMDListBox1->setObjectName("pLMDListBox1");
    pLMDListBox1->setColumnCount(3);
    pLMDListBox1->setRootIsDecorated(false);
    // Several rows can be marked, and drucken prints them in one job, in list order.
    pLMDListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    pLMDListBox1->header()->setSectionResizeMode(QHeaderView::Fixed);
    pLMDListBox1->setColumnWidth(0, 80);
    pLMDListBox1->setColumnWidth(1, 80);
    pLMDListBox1->setColumnWidth(2, 255);
    pLMDListBox1->hide();
    v->addWidget(pLMDListBox1, 1);
    pPanel = new QWidget(this);
    pPanel->setObjectName("pPanel");
    pPanel->hide();
    auto* p = new QVBoxLayout(pPanel);
    // Puts one or two widgets on a line of the panel. The first takes the spare width, and the
    // second may be null for a line without a button.
    auto zeile = [&](QWidget* a, QWidget* b) {
        auto* h = new QHBoxLayout;
        h->addWidget(a, 1);
        if (b) h->addWidget(b);
        p->addLayout(h);
    };
    auto knopf = [&](const char* name) {
        auto* b = new QToolButton(pPanel);
        b->setObjectName(name);
        b->setAutoRaise(true);
        b->setText("...");
        return b;
    };
    pCBoxTextbau = new QCheckBox(pPanel);
    pCBoxTextbau->setObjectName("pCBoxTextbau");
    SpeedButton1 = knopf("SpeedButton1");
    zeile(pCBoxTextbau, SpeedButton1);
    pCBoxOhneText = new QCheckBox(pPanel);
    pCBoxOhneText->setObjectName("pCBoxOhneText");
    zeile(pCBoxOhneText, nullptr);
    pCBoxUnterschrift = new QCheckBox(pPanel);
    pCBoxUnterschrift->setObjectName("pCBoxUnterschrift");
    pSBUnterschrift = knopf("pSBUnterschrift");
    zeile(pCBoxUnterschrift, pSBUnterschrift);
    pCBoxDruckart = new QComboBox(pPanel);
    pCBoxDruckart->setObjectName("pCBoxDruckart");
    zeile(pCBoxDruckart, nullptr);
    pDateLabel1 = new QLabel(pPanel);
    pDateLabel1->setObjectName("pDateLabel1");
    pDateLabel1->setAlignment(Qt::AlignCenter);
    pDateLabel1->setFont(f);
    // A QLabel has no clicked signal, so a click on the date arrives through eventFilter.
    pDateLabel1->installEventFilter(this);
    pBBRapKalClick = knopf("pBBRapKalClick");
    zeile(pDateLabel1, pBBRapKalClick);
    pCalendarBezDat = new QCalendarWidget(pPanel);
    pCalendarBezDat->setObjectName("pCalendarBezDat");
    pCalendarBezDat->setSelectionMode(QCalendarWidget::SingleSelection);
    pCalendarBezDat->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    pCalendarBezDat->hide();
    p->addWidget(pCalendarBezDat);
    pPanel->installEventFilter(this);
    v->addWidget(pPanel);
    pLLDesigner = new QPushButton("LL Design", this);
    pLLDesigner->setObjectName("pLLDesigner");
    pLLDesigner->hide();
    auto* knoepfe = new QHBoxLayout;
    pBBok = new QPushButton(this);
    pBBok->setObjectName("pBBok");
    pBBok->setDefault(true);
    pBBDrucker = new QPushButton(this);
    pBBDrucker->setObjectName("pBBDrucker");
    pBBzurueck = new QPushButton(this);
    pBBzurueck->setObjectName("pBBzurueck");
    for (QPushButton* b : {pLLDesigner, pBBok, pBBDrucker, pBBzurueck}) knoepfe->addWidget(b);
    v->addLayout(knoepfe);
    pFormSize1 = new widgets::FormSize(this, "pFrmPrnRapport1");
    pLMDCaptionButtons1 = captionbuttons::HilfeKnopf(this, 934);

    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    // A double click takes the same path as the button, so it prints the current selection and not
    // specifically the row under the mouse.
    connect(pLMDListBox1, &QTreeWidget::itemDoubleClicked, this, [this] { pBBokClick(); });
    connect(pBBDrucker, &QPushButton::clicked, this, [this] { pBBDruckerClick(); });
    connect(pLLDesigner, &QPushButton::clicked, this, [this] { pLLDesignerClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, &QDialog::reject);
    // The activated signal comes from a choice by the user, not from setCurrentIndex. FormActivate
    // can therefore refill the box without overwriting the stored value. The check boxes below use
    // clicked, not toggled, to the same effect.
    connect(pCBoxDruckart, &QComboBox::activated, this,
            [](int i) { JoxAppData().WriteInteger("Rapport", "RapportDruck", true, i); });
    // This choice is stored as a float, 1.0 or 0.0, and both FormActivate and drucken read it with
    // ReadFloat. A change of type has to be made in all three places.
    connect(pCBoxUnterschrift, &QCheckBox::clicked, this,
            [](bool on) { JoxAppData().WriteFloat("Rapport", "UnterschriftPrinten", true, on ? 1.0f : 0.0f); });
    connect(pCBoxTextbau, &QCheckBox::clicked, this,
            [](bool on) { JoxAppData().WriteBool("Rapport", "TextbausteinPrinten", true, on); });
    connect(pCBoxOhneText, &QCheckBox::clicked, this,
            [](bool on) { JoxAppData().WriteBool("Rapport", "OhneRapKurzbeschrieb", true, on); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(pSBUnterschrift, &QToolButton::clicked, this, [this] { pSBUnterschriftClick(); });
    connect(pBBRapKalClick, &QToolButton::clicked, this, [this] { pBBRapKalClickClick(); });
    connect(pCalendarBezDat, &QCalendarWidget::activated, this, [this] { pCalendarBezDatDblClick(); });
}

// Every show event reloads the whole form, so the date goes back to today and the list is rebuilt
// from the document.
void TpFrmPrnRapport1::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

// Shows the number of the chosen text block in the check box and its search text as the tooltip.
// The connection has to succeed before the record is looked up. If either step fails the tooltip
// stays as it was, and the data set and database are closed in both cases.
void TpFrmPrnRapport1::textbausteinCaption() {
    const std::string nr = JoxAppData().ReadString("Rapport", "TextbausteinNr", "");
    pCBoxTextbau->setText(Q(T("T_189") + " " + T("T_2014") + " (" + nr + ")"));
    if (TpSQLitefrm::JoxSqlConnect_DB(13, "", "") && TpSQLitefrm::SelectRecord("TB_NR", nr, "JoxTable"))
        pCBoxTextbau->setToolTip(Q(TpSQLitefrm::dataSet().fieldByName("TB_SUCHTEXT").asString()));
    TpSQLitefrm::dataSet().close();
    TpSQLitefrm::CloseDataBase();
}

void TpFrmPrnRapport1::FormActivate() {
    JoxAppData a;
    setWindowTitle(Q(T("T_1") + " " + T("T_1352")));
    pLTitel->setText(Q(T("T_1339")));
    pBBok->setText(Q(T("T_83")));
    pBBzurueck->setText(Q(T("T_7")));
    pBBDrucker->setText(Q(T("T_870")));
    pCBoxUnterschrift->setText(Q(T("T_2434")));
    pCBoxOhneText->setText(Q(T("T_1048")));
    // The designer button appears only where the registry switch for testing is set.
    pLLDesigner->setVisible(JoxRegistry::ReadBool("JoX", "testen"));
    pCBoxUnterschrift->setChecked(a.ReadFloat("Rapport", "UnterschriftPrinten") != 0.0f);
    // The box is emptied first because this method runs again with each show. The position of an
    // entry is the report kind handed to the print blocks, and drucken takes index 3 for the empty
    // report, so the order of the keys matters.
    pCBoxDruckart->clear();
    for (const char* k : {"T_1354", "T_1355", "T_1356", "T_3036"}) pCBoxDruckart->addItem(Q(T(k)));
    textbausteinCaption();
    pCBoxTextbau->setChecked(a.ReadInteger("Rapport", "TextbausteinPrinten", 0) != 0);
    const int druckart = a.ReadInteger("Rapport", "RapportDruck", 0);
    // A stored value outside 0 to 3 falls back to the first entry. For example, 4 or -1 selects
    // index 0.
    pCBoxDruckart->setCurrentIndex(druckart >= 0 && druckart < 4 ? druckart : 0);
    pCBoxOhneText->setChecked(a.ReadInteger("Rapport", "OhneRapKurzbeschrieb", 0) != 0);
    pLMDListBox1->clear();
    pLMDListBox1->setHeaderLabels({Q(T("T_950")), Q(T("T_164")), Q(T("T_1353"))});
    RapportDruckLauf().KleinschriftDruck = a.ReadInteger("Rudud", "Kleinschrift", 0);
    // The list must be filled before a row can be selected, and it was cleared above so that a
    // second show does not double the rows.
    FillReportList();
    SelectCurrentReport();
    pDateLabel1->setText(QDate::currentDate().toString("dd.MM.yyyy"));
    pCalendarBezDat->hide();
    pPanel->show();
    pLMDListBox1->show();
}

// Reduces a note to plain text for the list. Line ends are cut at the end only, so "abc\r\n\r\n"
// becomes "abc" while breaks inside the text stay. A text of nothing but line ends becomes empty.
std::string TpFrmPrnRapport1::PlainText(const std::string& text) {
    std::string t = richtext::looksLikeRtf(text) ? richtext::rtfToPlainText(text) : text;
    while (!t.empty() && (t.back() == '\n' || t.back() == '\r')) t.pop_back();
    return t;
}

// Copies the reports from the document's grid. Nothing is added when the document has no alias or
// the grid is absent.
void TpFrmPrnRapport1::FillReportList() {
    if (Dokument().aAliasDoku.empty()) return;
    auto* g = mw<widgets::StringGrid>("pAdvSGRapportListeK");
    if (!g) return;
    // Row 0 is skipped, and the first row with an empty number ends the list, so rows behind a gap
    // are not taken. cell() takes the column first: grid columns 1 to 3 become list columns 0 to
    // 2.
    for (int r = 1; r < g->rowCount(); ++r) {
        if (g->cell(1, r).empty()) break;
        auto* it = new QTreeWidgetItem(pLMDListBox1);
        it->setText(0, Q(g->cell(1, r)));
        it->setText(1, Q(g->cell(2, r)));
        it->setText(2, Q(PlainText(g->cell(3, r))));
    }
}

// Marks the first row whose number equals the document's current one and scrolls it to the top.
// Without a match nothing is selected and the view goes to the end of the list.
void TpFrmPrnRapport1::SelectCurrentReport() {
    const std::string aktuell = zahlText(mwText("pPRapNr"));
    QTreeWidgetItem* gefunden = nullptr;
    for (int i = 0; i < pLMDListBox1->topLevelItemCount() && !gefunden; ++i) {
        QTreeWidgetItem* it = pLMDListBox1->topLevelItem(i);
        if (zahlText(it->text(0).toStdString()) == aktuell) gefunden = it;
    }
    if (gefunden) {
        gefunden->setSelected(true);
        pLMDListBox1->setCurrentItem(gefunden);
        pLMDListBox1->scrollToItem(gefunden, QAbstractItemView::PositionAtTop);
    } else if (pLMDListBox1->topLevelItemCount() > 0) {
        pLMDListBox1->scrollToBottom();
    }
}

void TpFrmPrnRapport1::SpeedButton1Click() {
    try {
        Textbaustein_einfuegen(6);
    } catch (const std::exception& e) {
        JoxMessage::Show(1, 0, e.what(), x(), y(), width(), height(), IniTexte::Text("T_24"));
    }
    // Runs after a failed insertion too, so the caption shows whichever number is stored now.
    textbausteinCaption();
}

// A path picked in the dialog is converted to Windows form before it is stored, while a path from
// the hook is stored as delivered. An empty path, as after a cancelled dialog, leaves the stored
// one untouched.
void TpFrmPrnRapport1::pSBUnterschriftClick() {
    std::string path;
    if (fileHook()) {
        path = fileHook()();
    } else {
        path = QFileDialog::getOpenFileName(this, QString(), QString(), "Bitmap (*.bmp);;jpg (*.jpg)").toStdString();
        if (!path.empty()) path = os::toWindowsPath(path);
    }
    if (!path.empty()) JoxAppData().WriteString("Rapport", "PfadUnterschrift", true, path);
}

void TpFrmPrnRapport1::pBBRapKalClickClick() {
    const QDate d = QDate::fromString(pDateLabel1->text(), "d.M.yyyy");
    // If the label does not parse as a date, the calendar opens with the selection it had before.
    if (d.isValid()) pCalendarBezDat->setSelectedDate(d);
    pCalendarBezDat->show();
}

void TpFrmPrnRapport1::pCalendarBezDatDblClick() {
    pCalendarBezDat->hide();
    // The label is the sole store of the chosen date, and drucken passes its text on to the
    // signature block. Day and month are written here without leading zeros, as in 5.3.2024.
    pDateLabel1->setText(pCalendarBezDat->selectedDate().toString("d.M.yyyy"));
}

// Both cases let the event go on to the base class, so the widgets still get their clicks. A
// double click on the panel opens the calendar without first taking over the date from the label.
bool TpFrmPrnRapport1::eventFilter(QObject* o, QEvent* e) {
    if (o == pDateLabel1 && e->type() == QEvent::MouseButtonRelease) pBBRapKalClickClick();
    if (o == pPanel && e->type() == QEvent::MouseButtonDblClick) pCalendarBezDat->show();
    return QDialog::eventFilter(o, e);
}

// Shift+F12 puts the form's name in the title, and Ctrl+F12 centres the dialog on its parent.
// Shift is tested first and wins when both are held. All other keys must reach QDialog, which
// handles Escape and Enter.
void TpFrmPrnRapport1::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F12 && (e->modifiers() & Qt::ShiftModifier)) {
        setWindowTitle("PrnRapport1");
        return;
    }
    if (e->key() == Qt::Key_F12 && (e->modifiers() & Qt::ControlModifier)) {
        if (QWidget* w = parentWidget()) move(w->geometry().center() - rect().center());
        return;
    }
    QDialog::keyPressEvent(e);
}

// A box without a selection reports -1, which counts as kind 0.
int TpFrmPrnRapport1::kind() const { return pCBoxDruckart->currentIndex() < 0 ? 0 : pCBoxDruckart->currentIndex(); }

// Copies the layout from the program folder to the app data and returns the path of the copy. The
// path is built with backslashes, so callers convert it with os::toHostPath before the engine
// opens it.
std::string TpFrmPrnRapport1::LayoutCopy() {
    JoxPfade p;
    const std::string quelle = JoxStrings::NormalizePath(p.ProgramPath() + "\\Listen\\Rapport1.lst");
    const std::string ziel = JoxStrings::NormalizePath(p.AppDataPath(true) + "\\Rapport1.lst");
    // Beside and renamed: a print running from the copy never reads half of it, and a link placed
    // at the copy's name is replaced, not followed.
    std::string error;
    os::copyFileAtomically(os::toHostPath(quelle), os::toHostPath(ziel), error);
    return ziel;  // an earlier copy serves when this one failed
}

void TpFrmPrnRapport1::pBBokClick() {
    // Pending edits are finished first, and a refusal there stops the print before anything is
    // touched.
    if (!widgets::EndEdits(this)) return;
    try {
        drucken();
    } catch (const std::exception& e) {
        JoxLogfile::WriteLog("PrnRapport1", "pBBokClick", e.what());   // the user reads the text, not the reason
        JoxMessage::Show(1, 0, IniTexte::Text("T_1216"), x(), y(), width(), height(), IniTexte::Text("T_24"));
    }
}

// Prints the selected rows as one job on the shared engine. The order matters: declare, start, set
// the job's options, print the reports, end the job, and then show the preview. Since the engine
// outlives this call, settings from an earlier print may still be on it, and some are reset
// explicitly here.
void TpFrmPrnRapport1::drucken() {
    JoxAppData a;
    RapportDruckStatus& st = RapportDruckLauf();
    report::Engine& ll = DruckEngine();
    // The engine's leftovers of this user in the list folder.
    std::string user = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME")).toStdString();
    // The name becomes part of a delete pattern. A separator in it would change the folder, and a
    // wildcard would widen the match: "a*b" is reduced to "ab", giving "ab_*.ll".
    std::erase_if(user, [](char c) { return c == '/' || c == '\\' || c == '*' || c == '?'; });
    if (!user.empty()) {
        JoxFiles f;
        f.SetPath(JoxPfade().ProgramPath() + "\\Listen\\" + user + "_*.ll");
        f.DeleteMatching();
    }
    st.RapportLaufsumme = 0;
    ll.defineVariableStart();
    ll.defineFieldStart();
    if (a.ReadBool("Debug", "EinAus", false)) ll.setDebug(true);
    const int k = kind();
    st.Leerrapport = k == 3;
    const std::string sprache = a.ReadString("Orvel Rudud", "Sprache", "de");
    // French is 1 and Italian is 2. Any other setting, including the default "de", prints as 0.
    st.DruckSprache = sprache == "fr" ? 1 : sprache == "it" ? 2 : 0;
    st.DruckWaehrung = DruckStatus().DruckWaehrung;
    const std::string datum = pDateLabel1->text().toStdString();
    // Read once, so all reports of this job share the same addresses and project data.
    const RapportDokument dok = dokument(this);
    RapportDruck_DefinePage(ll);
    RapportDruck_DefineHeader(ll, k);
    RapportDruck_DefineFields(ll, k, dok);
    const std::string projekt = LayoutCopy();
    for (int o : {18, 77, 171, 217}) ll.setOption(o, 1);
    ll.setOption(135, 0);
    if (ll.start(os::toHostPath(projekt), "RUDUD") != 0) {
        // Nothing can be printed into a job that did not start.
        JoxMessage::Show(1, 0, projekt + ": " + IniTexte::Text("T_1216"), x(), y(), width(), height(), IniTexte::Text("T_24"));
        return;
    }
    LLWerte w;
    const int kopien = w.KopienAnzahl();
    // The number of copies goes to one place only, to the layout or to the engine. With 3 copies
    // the first branch sets iAnzCopies to 3 and the engine to 1, and the second does the reverse.
    // Setting 3 in both would ask for the copies twice.
    if (w.KopieSonderSchacht()) {
        ll.defineVariable("iAnzCopies", std::to_string(kopien), report::kTypeNumber);
        ll.printSetOption(report::opt::kCopies, 1);
    } else {
        ll.defineVariable("iAnzCopies", "1", report::kTypeNumber);
        ll.printSetOption(report::opt::kCopies, kopien);
    }
    ll.setOptionString(28, TpFrmPrnDoku1folge::ExportDateiName());
    ll.printSetOption(5, 1);
    ll.printSetOptionString(3, "ORVEL RUDUD");
    ll.printSetOptionString(28, "D:/Temp/");
    ll.setOption(107, 0);
    // A work report carries no e-invoice: neither its own nor the one an invoice printed before it
    // in this session left on the engine.
    ll.setExportParameter("PDF", "PDF.FileAttachments", "");
    ll.setExportParameter("PDF", "PDF.ZUGFeRDXmlPath", "");
    ll.setExportParameter("PDF", "PDF.PDFAMode", "1");
    // The callback holds a reference to the engine and is taken off again after printEnd, so that
    // it does not act on a later job.
    ll.setCallback([&ll](const report::Notification& n) { return RapportLlCallback(ll, n); });
    ll.setOption(6, 335544320);
    ll.setOption(2, 1);
    ll.printSetOptionString(report::opt::kMedium, "PRV");
    ll.setOption(25, w.VorschauZoom());
    // Read back from the engine rather than assumed, since this value decides at the end whether a
    // preview is shown and its file deleted.
    const std::string medium = ll.printOptionString(report::opt::kMedium);
    st.KleinschriftDruck = a.ReadInteger("Rudud", "Kleinschrift", 0);

    // The signer in the user's language.
    const char* key = sprache == "fr" ? "RegRapUnterzeichner-fr" : sprache == "it" ? "RegRapUnterzeichner-it" : "RegRapUnterzeichner";
    RapportUnterschriftDaten u;
    u.unterzeichner = a.ReadString("Voreinst", key, "");
    u.ort = dok.absenderOrt;
    u.datum = datum;
    u.projektLabel = dok.projektLabel;
    u.dokNr = mwText("pEDoknr");
    u.referenz = JoxStrings::Trim(mwText("pERef"));
    u.kurzBezeichnung = Dokument().aKBezDoku;
    u.leer = st.Leerrapport;

    int n = 0;
    // Counts the selected rows in advance, because the progress display needs the total. Inside
    // the loop below n is at least 1, so the division there has a nonzero divisor.
    for (int i = 0; i < pLMDListBox1->topLevelItemCount(); ++i) n += pLMDListBox1->topLevelItem(i)->isSelected();
    // nr is declared outside the loop because the closing progress text uses the last number
    // printed. It stays 0 when no row is selected.
    int fertig = 0, nr = 0;
    for (int i = 0; i < pLMDListBox1->topLevelItemCount(); ++i) {
        QTreeWidgetItem* it = pLMDListBox1->topLevelItem(i);
        if (!it->isSelected()) continue;
        const QStringList t = teile(it);
        // The number comes from the list's text, and text that gives no integer counts as report
        // 0.
        nr = os::toInteger<int>(JoxStrings::ToNumber(t[0].toStdString(), false)).value_or(0);
        ++fertig;
        // Percentage of reports begun, cut to a whole number: the second of three gives 2 / 0.03,
        // shown as 66.
        ll.printSetBoxText(T("T_284") + " " + std::to_string(nr), static_cast<int>(fertig / (n * 0.01)));
        ll.printFieldsEnd();
        // Makes each report start afresh within the running job. The reset is followed by the same
        // three declarations as before the start, and then page number and running sum go back to
        // their initial values, so nothing is carried over from the report before.
        ll.resetProjectState();
        RapportDruck_DefinePage(ll);
        RapportDruck_DefineHeader(ll, k);
        RapportDruck_DefineFields(ll, k, dok);
        st.RapportSeitenNr = 1;
        // The page number is kept twice, in the run status and in the layout's variable, and both
        // have to restart at 1 together.
        ll.defineVariable("iSeiNr", "1", report::kTypeNumber);
        st.RapportLaufsumme = 0;
        RapportDruck_FillPage(ll, k);
        RapportDruck_FillHeader(ll, nr, t[1].toStdString(), dok);
        const RapportUnterschriften sig = RapportUnterschriftenBauen(u);
        ll.defineField("vFIUnternehmung", sig.unternehmung, report::kTypeText);
        ll.defineField("vFIBauherrschaft", sig.bauherrschaft, report::kTypeText);
        RapportDruck_PrintPositions(ll, nr, k, dok);
        // Taken from the stored setting and not from the check box. The two agree because a click
        // on the box is saved immediately.
        ll.defineVariable("bUnterschriftPrinten", a.ReadFloat("Rapport", "UnterschriftPrinten") != 0.0f ? "true" : "false",
                          report::kTypeBool);
        // Set after the positions, so the flag is on for the closing part printed by the next
        // printFieldsEnd.
        ll.defineField("bFusszeile", "true", report::kTypeBool);
        ll.defineVariable("vFIRapportTotal", T("T_1475"), report::kTypeText);
        // The table's closing line reads it as a field, where the declaration left it empty.
        ll.defineField("vFIRapportTotal", T("T_1475"), report::kTypeText);
        ll.printFieldsEnd();
    }
    ll.printSetBoxText(T("T_977") + " " + std::to_string(nr), 100);
    QApplication::processEvents();
    // A full page here means the end of the table did not fit, so the call is repeated once before
    // the job is closed.
    if (ll.printFieldsEnd() == report::kPageFull) ll.printFieldsEnd();
    ll.printEnd();
    ll.setCallback(nullptr);
    if (medium == "PRV") {
        const std::filesystem::path file = report::previewFileOf(os::toHostPath(projekt));
        VorschauAnzeigen(file, this);
        std::error_code ec;
        // The error_code form keeps a file that cannot be deleted from throwing, which would
        // otherwise bring up the print error message after a finished print.
        std::filesystem::remove(file, ec);
    }
}

// Starts a job on the same layout and declarations as a print, but fills in no report. The job is
// there for DruckerWahl, which runs once the start has succeeded.
void TpFrmPrnRapport1::pBBDruckerClick() {
    try {
        report::Engine& ll = DruckEngine();
        const std::string projekt = LayoutCopy();
        ll.defineVariableStart();
        ll.defineFieldStart();
        const int k = kind();
        RapportDruck_DefinePage(ll);
        RapportDruck_DefineHeader(ll, k);
        RapportDruck_DefineFields(ll, k, dokument(this));
        for (int o : {18, 77, 171}) ll.setOption(o, 1);
        ll.setOption(135, 0);
        if (ll.start(os::toHostPath(projekt), "RUDUD") != 0) {
            JoxMessage::Show(1, 0, projekt + ": " + IniTexte::Text("T_1216"), x(), y(), width(), height(),
                             IniTexte::Text("T_24"));
            return;
        }
        DruckerWahl(this);
    } catch (const std::exception& e) {
        JoxLogfile::WriteLog("PrnRapport1", "pBBDruckerClick", e.what());   // the user reads the text, not the reason
        JoxMessage::Show(1, 0, IniTexte::Text("T_1216"), x(), y(), width(), height(), IniTexte::Text("T_24"));
    }
}

// Opens the layout in the designer with the declarations of the chosen kind, so the fields it
// works with match those of a print. It edits the file in the designer's list folder, not the copy
// that LayoutCopy makes.
void TpFrmPrnRapport1::pLLDesignerClick() {
    try {
        // A separate engine keeps the designer's declarations off the shared one. It is declared
        // before the designer, which works on it, and is therefore destroyed after it.
        report::ReportEngine ll;
        const std::string projekt = JoxStrings::NormalizePath(DesignerListsPath() + "\\Rapport1.lst");
        ll.defineVariableStart();
        ll.defineFieldStart();
        const int k = kind();
        RapportDruck_DefinePage(ll);
        RapportDruck_DefineHeader(ll, k);
        RapportDruck_DefineFields(ll, k, dokument(this));
        ll.setPrinterDefaultsDir(os::toHostPath(JoxPfade().ListsPath()));
        report::LayoutDesigner designer(ll, os::toHostPath(projekt), this);
        designer.setWindowTitle("Rapport1");
        // A layout that did not load is reported with the designer's own error text, and the
        // method returns before the window opens or any lists are copied.
        if (!designer.loaded()) {
            JoxMessage::Show(1, 0, designer.lastError(), x(), y(), width(), height(), IniTexte::Text("T_24"));
            return;
        }
        ShowPlacedDialog(&designer);
        CopyLst_to_AppData();  // the edit reaches the local copies the print reads
    } catch (const std::exception& e) {
        JoxMessage::Show(1, 0, e.what(), x(), y(), width(), height(), IniTexte::Text("T_24"));
    }
}
