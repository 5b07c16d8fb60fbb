/*
 * Imports reports from a workbook into the open document by way of a list in which the user marks
 * rows. The shared state is list_: choosing a source file replaces it, Daten_uebernehmen draws it,
 * and check box clicks change it before ShowMarks brings the grid into line. Grid row r shows
 * list_[r], with row 0 kept for the headings. The OK button writes the log, checks the marked
 * catalogues and hands list_ to appimport::Import, whose result decides between closing and
 * staying open. During the import running_ is set, because progress calls process events.
 */
#include "exchange/TpFrmAppImport.h"

#include "documents/DocumentWindow.h"
#include "documents/OpenDocument.h"
#include "documents/Services.h"
#include "exchange/AppRapLog.h"
#include "exchange/TpFrmAppRapLog.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/MainGlobals.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "foundationui/DialogPlacement.h"
#include "foundationui/FormWindow.h"
#include "foundationui/WebAddresses.h"
#include "masterdata/KatalogIndex.h"
#include "platform/excel/Workbook.h"
#include "platform/os/Paths.h"
#include "platform/widgets/FormSize.h"
#include "platform/widgets/RichEdit.h"
#include "platform/widgets/StringGrid.h"
#include "positions/Kostenarten.h"
#include "reports/RapportDaten.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QResizeEvent>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include <filesystem>

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
QString QT(const std::string& key) { return Q(IniTexte::Text(key)); }
std::string T(const char* key) { return IniTexte::Text(key); }
// Lets Qt repaint during the import while clicks and keys stay queued.
void Pump() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

// The catalogue name of a "K" row as its file is named: trimmed and made file-name safe.
std::string CatalogueName(const std::string& shortName) {
    std::string name = JoxStrings::Trim(shortName);
    // Changes the name in place. The check before the import and the import's own catalogue lookup
    // both get their name here, so they look for the same file.
    Text_zu_Dateiname(name);
    return name;
}

// The path as text for the log and the question to the user. Whether the file exists is decided in
// ExistingCatalogue, by way of katalog::HostPfad.
std::string CataloguePathText(const std::string& name) {
    return JoxStrings::NormalizePath(JoxPfade().DataPath() + "/Kataloge/ART_" + name + ".3db");
}

// An empty result means that the catalogue is not there. With the error code overload a path that
// cannot be examined also counts as missing instead of throwing.
std::filesystem::path ExistingCatalogue(const std::string& name) {
    const std::filesystem::path file = katalog::HostPfad(name);
    std::error_code ec;
    return !file.empty() && std::filesystem::is_regular_file(file, ec) ? file : std::filesystem::path();
}

// Hands the two labels back through the reference parameters. They belong to the frame and the
// frame to the owner, so Qt deletes them together.
QFrame* Panel(QWidget* owner, const char* name, QLabel*& title, QLabel*& value) {
    auto* p = new QFrame(owner);
    p->setObjectName(name);
    p->setFrameShape(QFrame::StyledPanel);
    auto* l = new QHBoxLayout(p);
    l->setContentsMargins(6, 2, 6, 2);
    title = new QLabel(p);
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    value = new QLabel(p);
    l->addWidget(title);
    l->addWidget(value, 1);
    return p;
}
}  // namespace

TpFrmAppImport::TpFrmAppImport(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmAppImport");
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* l = new QGridLayout(this);
    l->addLayout(CreateTitleRow(this, pLTitel, pLMDCaptionButtons1), 0, 0, 1, 4);
    pPGruppe = Panel(this, "pPGruppe", pLTitGruppe, pLGruppe);
    pPDoku = Panel(this, "pPDoku", pLTitDoku, pLDoku);
    l->addWidget(pPGruppe, 1, 0, 1, 2);
    l->addWidget(pPDoku, 1, 2, 1, 2);
    pLImport = new QLabel(this);
    l->addWidget(pLImport, 2, 0, 1, 4);
    pESource = new QLineEdit(this);
    pESource->setObjectName("pESource");
    pSBSource = new QToolButton(this);
    pSBSource->setObjectName("pSBSource");
    pSBSource->setText("...");
    auto* file = new QHBoxLayout;
    file->addWidget(pESource, 1);
    file->addWidget(pSBSource);
    l->addLayout(file, 3, 0, 1, 4);
    pAdvSGDaten = new widgets::StringGrid(this);
    pAdvSGDaten->setObjectName("pAdvSGDaten");
    l->addWidget(pAdvSGDaten, 4, 0, 1, 4);
    // The error memo lies over the list.
    pMemo1 = new QPlainTextEdit(this);
    pMemo1->setObjectName("pMemo1");
    pMemo1->setReadOnly(true);
    pMemo1->hide();
    l->addWidget(pMemo1, 4, 0, 1, 4);
    pAdvSmPanel = new QLabel(this);
    pAdvSmPanel->setObjectName("pAdvSmPanel");
    pAdvSmPanel->setAlignment(Qt::AlignCenter);
    pAdvSmPanel->setFrameShape(QFrame::Box);
    pAdvSmPanel->setStyleSheet("background: #fff8d0; font-size: 14pt; padding: 20px;");
    pAdvSmPanel->hide();
    l->addWidget(pAdvSmPanel, 4, 1, 1, 2, Qt::AlignCenter);
    pLMDProgressFill1 = new QProgressBar(this);
    pLMDProgressFill1->setObjectName("pLMDProgressFill1");
    l->addWidget(pLMDProgressFill1, 5, 0, 1, 4);
    AdvGlowButton1 = new QPushButton(this);
    AdvGlowButton1->setObjectName("AdvGlowButton1");
    AdvGlowButton1->setAutoDefault(false);
    pBBLogAuswertung = new QPushButton(this);
    pBBLogAuswertung->setObjectName("pBBLogAuswertung");
    pBBLogAuswertung->setAutoDefault(false);
    l->addWidget(AdvGlowButton1, 6, 0);
    l->addWidget(pBBLogAuswertung, 6, 1);
    AddOkBackRow(this, l, 6, 4, pBBok, pBBzurueck);
    pBBok->setObjectName("pBBok");
    pBBzurueck->setObjectName("pBBzurueck");
    l->setRowStretch(4, 1);
    l->setColumnStretch(2, 1);
    new widgets::FormSize(this, "pFrmAppImport");
    setMinimumSize(920, 755);
    resize(920, 755);

    // Turns a member function into a slot that ends exceptions as a message, since none may pass
    // through Qt's event handling. It also clears running_ and hides the waiting panel: after an
    // import broken off by an exception, OK would otherwise do nothing and the panel would go on
    // covering the list.
    auto guarded = [this](auto fn) {
        return [this, fn] {
            try {
                (this->*fn)();
            } catch (const std::exception& e) {
                running_ = false;
                pAdvSmPanel->hide();
                Tell(1, 2, e.what());
            }
        };
    };
    connect(pSBSource, &QToolButton::clicked, this, guarded(&TpFrmAppImport::pSBSourceClick));
    connect(AdvGlowButton1, &QPushButton::clicked, this, guarded(&TpFrmAppImport::AdvGlowButton1Click));
    connect(pBBok, &QPushButton::clicked, this, guarded(&TpFrmAppImport::pBBokClick));
    connect(pBBLogAuswertung, &QPushButton::clicked, this, guarded(&TpFrmAppImport::pBBLogAuswertungClick));
    connect(pBBzurueck, &QPushButton::clicked, this, &QDialog::reject);
    connect(pLMDCaptionButtons1, &QToolButton::clicked, this, [] { OpenHelpTopic(1091); });
    // The column can be ignored because check boxes are added in column 1 alone. This callback is
    // not a Qt slot made by guarded, so it has its own catch.
    pAdvSGDaten->onCheckBoxChange = [this](int, int row, bool state) {
        try {
            pAdvSGDatenCheckBoxChange(row, state);
        } catch (const std::exception& e) {
            Tell(1, 2, e.what());
        }
    };
    FormCreate();
}

// Places the message by this dialog's window and returns the answer. The calls with set 766 and
// 767 compare it with kYes; those with set 1 ignore it.
int TpFrmAppImport::Tell(int set, int picture, const std::string& text) {
    const FormRect r = FormWindow(this);
    return JoxMessage::Show(set, picture, text, r.left, r.top, r.width, r.height);
}

void TpFrmAppImport::FormCreate() {
    setWindowTitle(QT("T_2978"));
    pLTitel->setText(QT("T_2978"));
    pLTitGruppe->setText(QT("T_134"));
    pLTitDoku->setText(QT("T_403"));
    const OpenDocument& d = Dokument();
    pLGruppe->setText(Q(d.aKBezOrdner + " / " + d.aBezOrdner));
    pLDoku->setText(Q(d.aKBezDoku + " / " + d.aBezDoku));
    pLImport->setText(Q(T("T_39") + " (xls)"));
    pBBok->setText(QT("T_95"));
    pBBzurueck->setText(QT("T_7"));
    pBBLogAuswertung->setText(QT("T_3056"));
    AdvGlowButton1->setText(QT("T_APP03"));
    pLMDProgressFill1->setRange(0, 100);
    pLMDProgressFill1->setValue(0);
    // Before a workbook is read the list holds as many blank rows as Raster_aufbauen gives the
    // grid, so the row numbers of both agree from the start.
    list_.assign(appimport::kMinListRows, {});
    Raster_aufbauen();
}

// Puts the grid back to its blank form with headings and kMinListRows rows. It clears the cells,
// so filling has to come after it.
void TpFrmAppImport::Raster_aufbauen() {
    auto* g = pAdvSGDaten;
    g->beginUpdate();
    g->clearCells();
    g->setColCount(appimport::kListCols);
    g->setRowCount(appimport::kMinListRows);
    g->setFixedRows(1);
    g->setFixedCols(1);
    widgets::GridOptions o = g->options();
    o.editing = false;
    o.rowSelect = false;
    o.disjunctRowSelect = false;
    g->setOptions(o);
    g->setDefaultRowHeight(18);
    g->setRowHeight(0, 18);
    g->setFont(QFont("Arial", 8));
    g->setColWidth(0, 18);
    const int widths[] = {25, 50, 100, 200, 180, 80, 60};
    // The widths start at column 1, so column 4 takes widths[3], which is 200. Columns 8 and 9
    // have no entry here and get their room from widenToTitle below.
    for (int c = 1; c <= 7; ++c) g->setColWidth(c, widths[c - 1]);
    g->setCell(1, 0, "A");
    g->setCell(2, 0, "B");
    const char* heads[] = {"T_112", "T_380", "T_418", "T_11", "T_12", "T_121", "T_383"};
    // The titles start at column 3: column 5 takes heads[2], "T_418".
    for (int c = 3; c <= 9; ++c) g->setCell(c, 0, IniTexte::Text(heads[c - 3]));
    // The titles whole in every language; the list has the room.
    for (int c = 3; c <= 9; ++c) g->widenToTitle(c);
    g->setActiveRowColor(QColor());
    g->endUpdate();
}

void TpFrmAppImport::Daten_uebernehmen() {
    auto* g = pAdvSGDaten;
    g->beginUpdate();
    Raster_aufbauen();
    // Must follow Raster_aufbauen, which sets the row count to kMinListRows; in the other order a
    // longer list would lose its extra rows.
    g->setRowCount(int(list_.size()));
    const QColor site(232, 235, 244);
    const QColor report = palette().color(QPalette::Midlight);
    for (int r = 1; r < int(list_.size()); ++r) {
        const appimport::ListRow& row = list_[std::size_t(r)];
        // Rows without a kind are fillers and stay blank, without a check box. ShowMarks skips
        // them for that reason.
        if (row.kind.empty()) continue;
        g->addCheckBox(1, r, row.marked);
        // List cells and grid columns share their numbers. Column 1 holds the check box, so the
        // texts start at 2.
        for (int c = 2; c < appimport::kListCols; ++c)
            if (!row.cell[std::size_t(c)].empty()) g->setCell(c, r, row.cell[std::size_t(c)]);
        auto bold = [&](int points) {
            for (int c = 3; c <= 4; ++c) {
                QFont f("Arial", points);
                f.setBold(true);
                g->setCellFont(c, r, f);
            }
        };
        if (row.kind == "B") {
            // Three pixels more than the default height, for the 12 point text of this kind.
            g->setRowHeight(r, g->defaultRowHeight() + 3);
            bold(12);
            // Joins three columns, 5 to 7, so that a long text has room; "R" rows below join four,
            // 5 to 8.
            g->mergeCells(5, r, 3, 1);
            g->setRowColor(r, site);
        } else if (row.kind == "K") {
            bold(10);
        } else if (row.kind == "R") {
            bold(10);
            g->mergeCells(5, r, 4, 1);
            g->setRowColor(r, report);
        } else {
            // Kinds other than "B", "K" and "R" keep the normal font and have columns 8 and 9 set
            // to the right.
            for (int c = 8; c <= 9; ++c) g->setAlignment(c, r, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    g->endUpdate();
    g->setFocus();
}

// Copies the marks from list_ to the check boxes, never the other way. The loop stops at the
// shorter of list and grid.
void TpFrmAppImport::ShowMarks() {
    for (int r = 1; r < int(list_.size()) && r < pAdvSGDaten->rowCount(); ++r)
        if (pAdvSGDaten->hasCheckBox(1, r)) pAdvSGDaten->setCheckBoxState(1, r, list_[std::size_t(r)].marked);
}

void TpFrmAppImport::pSBSourceClick() {
    const std::string start = JoxStrings::NormalizePath(pESource->text().toStdString());
    pESource->setText(Q(start));
    std::string chosen;
    if (openDialog) {
        chosen = openDialog(start);
    } else {
        const QString dir = start.empty() ? QString() : Q(os::toHostPath(start).string());
        const QString picked = QFileDialog::getOpenFileName(this, QT("T_39"), dir, "XLS Rapport (*.xls);;alle (*.*)");
        // The file dialog gives a host path, while the field holds the Windows form; toHostPath
        // turns it back for reading. An answer from openDialog is taken as it comes.
        chosen = picked.isEmpty() ? std::string() : os::toWindowsPath(picked.toStdString());
    }
    if (chosen.empty()) return;   // cancelled: nothing changes
    pESource->setText(Q(chosen));
    // A text of blanks alone passes the test for a cancelled dialog and is caught here.
    if (JoxStrings::Trim(chosen).empty()) {
        Tell(1, 3, T("T_1243"));
        pESource->setFocus();
        return;
    }
    excel::Sheet sheet;
    appimport::ReadError error;
    if (!appimport::ReadWorkbook(os::toHostPath(JoxStrings::NormalizePath(chosen)), sheet, error)) {
        // The list keeps what it showed.
        Tell(1, 2, T(error.textKey.c_str()) + "\n" + chosen + (error.detail.empty() ? "" : "\n" + error.detail));
        return;
    }
    // Any value other than 0 turns the setting on. BuildList gets it while building the rows, so a
    // later change takes effect when a workbook is read again.
    const bool nk3 = JoxAppData().ReadFloat("Voreinst", "NK3") != 0;
    list_ = appimport::BuildList(sheet, nk3);
    // The memo of an earlier import lies over the list and would hide the new rows.
    pMemo1->hide();
    Daten_uebernehmen();
}

void TpFrmAppImport::pAdvSGDatenCheckBoxChange(int row, bool state) {
    // The marks in list_ are the ones the import uses. ChangeMark is handed the whole list, so the
    // boxes of all rows are refreshed afterwards, not just the clicked one.
    appimport::ChangeMark(list_, row, state);
    ShowMarks();
}

void TpFrmAppImport::AdvGlowButton1Click() {
    appimport::ClearMarks(list_);
    ShowMarks();
}

// Returns false after it has logged the failure and told the user, so callers just leave.
bool TpFrmAppImport::Log_schreiben() {
    std::string error;
    if (applog::WriteLog(list_, pESource->text().toStdString(), error)) return true;
    JoxLogfile::WriteLog("AppRapLog", "Fehler", error);
    Tell(1, 2, T("T_APP04") + "\n" + error);
    return false;
}

void TpFrmAppImport::pBBLogAuswertungClick() {
    // The log is written before the question, so it holds the present list even when the user then
    // answers no.
    if (!Log_schreiben()) return;
    if (Tell(767, 1, T("T_1585")) != JoxMessage::kYes) {
        pESource->setFocus();
        return;
    }
    TpFrmAppRapLog w(this);
    ShowPlacedDialog(&w);
}

void TpFrmAppImport::pBBokClick() {
    // The progress callback processes events while the import is under way; the flag keeps a
    // second import from starting inside the first.
    if (running_) return;
    // The maximum is at least 1, because a range of 0 to 0 would turn the bar into a busy
    // indicator.
    pLMDProgressFill1->setRange(0, std::max(1, int(list_.size())));
    pLMDProgressFill1->setValue(0);
    // Without a written log there is no import.
    if (!Log_schreiben()) return;

    // Every marked catalogue must be there, or the user takes the reports over without prices.
    bool useCatalogues = true;
    for (const auto& row : list_) {
        // Unmarked catalogues are not checked. Cell 3 of a "K" row holds the short name from which
        // the file name is made.
        if (row.kind != "K" || !row.marked) continue;
        const std::string name = CatalogueName(row.cell[3]);
        const std::string path = CataloguePathText(name);
        JoxLogfile::WriteLog("Katalog Kurzbezeichnung", "vor Sonderzeichen", row.cell[3]);
        JoxLogfile::WriteLog("Katalog Kurzbezeichnung", "nach Sonderzeichen", name);
        JoxLogfile::WriteLog("Katalogpfad", path, "");
        if (!ExistingCatalogue(name).empty()) continue;
        // One yes settles the matter for the whole import. With A, B and C marked and B missing,
        // the user is asked about B; after a yes catalogues are switched off altogether and C is
        // no longer checked. Any other answer leaves before the import, though the log has been
        // written by then.
        if (Tell(766, 1, name + "   " + T("T_2992") + "\n\n " + path) != JoxMessage::kYes) return;
        useCatalogues = false;
        break;
    }

    // Set after the checks above, since their early returns would otherwise leave it set and block
    // the next click on OK.
    running_ = true;
    pAdvSmPanel->setText(QT("T_3011"));
    pAdvSmPanel->show();
    pAdvSmPanel->raise();
    // Painted at once, because the import runs in this same call and events are processed at every
    // 200th progress step only.
    pAdvSmPanel->repaint();
    pMemo1->clear();
    pMemo1->appendPlainText(QT("T_3127"));
    pMemo1->appendPlainText(QString(37, '*'));
    pMemo1->appendPlainText(" ");

    // The report text editor of the window takes the positions font, as the imported texts do.
    if (!list_.empty())
        if (DocumentWindow* w = CurrentDocumentWindow())
            if (auto* editor = w->Control<widgets::RichEdit>("pLMDRERaptxt")) {
                QFont f = editor->font();
                // A size of 0 or an empty font name in the layout leaves that part of the editor's
                // font as it is.
                if (Hauptlayout().PosiGrad > 0) f.setPointSize(Hauptlayout().PosiGrad);
                if (!Hauptlayout().PosiSchriftart.empty()) f.setFamily(Q(Hauptlayout().PosiSchriftart));
                editor->setFont(f);
            }

    appimport::ImportSetup setup;
    setup.ordner = Dokument().aKBezOrdner;
    setup.alias = Dokument().aAliasDoku;
    setup.useCatalogues = useCatalogues;
    // Gives an empty path for a missing catalogue.
    setup.catalogueFile = [](const std::string& shortName) { return ExistingCatalogue(CatalogueName(shortName)); };
    setup.costLetters = posi::Posi_Spalten_Kostenarten().buchstaben;
    // Holds setup by reference and reads ordner and alias when it is called, so setup has to stay
    // alive until Import returns.
    setup.maxReportOrder = [&setup] { return rapport::MaxReportOrder({setup.ordner, setup.alias}); };
    int passed = 0;
    setup.progress = [this, &passed](int v) {
        // Qt ignores a value above the maximum, so a larger one is brought down to it.
        pLMDProgressFill1->setValue(std::min(v, pLMDProgressFill1->maximum()));
        // Events are processed at steps 200, 400 and so on, as doing it at each step would slow
        // the import.
        if (++passed % 200 == 0) Pump();
    };
    const appimport::ImportOutcome res = appimport::Import(list_, setup);
    running_ = false;
    pAdvSmPanel->hide();
    pLMDProgressFill1->setValue(pLMDProgressFill1->maximum());
    for (const std::string& line : res.memo) pMemo1->appendPlainText(Q(line));
    // Comes before the result messages, because after Done the dialog closes as soon as its
    // message is answered. The mark does not depend on the result: a finished import can carry it
    // too.
    if (res.errorMark) {
        pMemo1->show();
        pMemo1->raise();
    }
    using R = appimport::ImportOutcome::Result;
    // Done leaves the method here. The other three results first name their cause and then fall
    // through to the common message after the switch.
    switch (res.result) {
        case R::Done:
            // The report-text mark stays as it was: set, the work-report tab would store its
            // old text of the current report over the text just imported.
            Tell(1, 0, T(res.errorMark ? "T_3128" : "T_225"));
            accept();
            return;
        case R::CatalogueFailed:
            Tell(1, 3, res.catalogue + "   " + T("T_224"));
            break;
        case R::Refused:
            Tell(1, 3, T(res.textKey.c_str()) + " " + std::to_string(res.row));
            break;
        case R::WriteFailed:
            JoxLogfile::WriteLog("AppImport", "Fehler", res.detail);
            Tell(1, 2, T("T_72") + "\n" + res.detail);
            break;
    }
    // Nothing of the workbook was stored; the list stays as it was.
    Tell(1, 2, T("T_226"));
}

// Scales the row height by the vertical factor, but only once the window is more than 1 % wider
// than 920. At 1380 by 1510 the factors are 1.5 and 2.0 and rows become 44 high; at width 920 they
// stay at 22 however tall the window is. Fractions are cut off.
void TpFrmAppImport::pResizeKit1ExitResize(double horizontal, double vertical) {
    const int h = horizontal > 1.01 ? static_cast<int>(22 * vertical) : 22;
    pAdvSGDaten->setDefaultRowHeight(h);
    pAdvSGDaten->viewport()->update();
}

void TpFrmAppImport::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // Only a resize of the shown window scales; the first layout keeps the list as it was set up.
    if (isVisible() && e->oldSize().isValid() && e->oldSize() != e->size())
        pResizeKit1ExitResize(width() / 920.0, height() / 755.0);
}

void TpFrmAppImport::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_X && e->modifiers() == Qt::ControlModifier) {
        // Resizing a shown window passes through resizeEvent, where both factors are then 1.0, so
        // the row height goes back to 22 as well.
        resize(920, 755);
        if (parentWidget()) move(parentWidget()->window()->geometry().center() - rect().center());
        return;
    }
    QDialog::keyPressEvent(e);
}
