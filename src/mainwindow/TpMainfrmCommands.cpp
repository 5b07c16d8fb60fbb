// The toolbar commands, the row-height and numbering buttons of the editor's strips, the unbound
// close command, and the steps they share before a dialog or another program opens.
#include "foundationui/DialogPlacement.h"
#include "documents/OpenDocument.h"
#include "mainwindow/CommandLayer.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainMenu.h"
#include "mainwindow/MainWindowLogic.h"
#include "mainwindow/TpMainfrm.h"

#include "documents/DokuInUse.h"
#include "documents/Services.h"
#include "editor/DokuOeffnen.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxCode.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxUpdate.h"
#include "foundation/MainGlobals.h"
#include "platform/os/Regional.h"
#include "datastore/TpSQLitefrm.h"
#include "platform/widgets/EditEnding.h"
#include "platform/widgets/ResizeKit.h"
#include "positions/PosiAktiv.h"
#include "positions/TpPosiGrid.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>

#include <sstream>

namespace mainsetup {

std::string UpdaterParameters(bool beta, bool forced, const std::string& versionText) {
    if (beta) return "/2 /6101.0.0";
    if (forced) return "/0 /6101.0.0";
    return "/0 /" + versionText;
}

std::vector<std::string> SplitParameters(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string part; in >> part;) out.push_back(part);
    return out;
}

std::string UpdateDateText(int day, int month, int year) {
    return std::to_string(day) + "." + std::to_string(month) + "." + std::to_string(year);
}

}  // namespace mainsetup

namespace {

using commands::LeaveTextColumn;

// Moving the focus runs the exit handlers of the control and tab that had it.
void TakeFocus(TpMainfrm& w, QWidget* button) {
    QWidget* before = QApplication::focusWidget();
    if (button) button->setFocus(Qt::OtherFocusReason);
    // Offscreen or before the window is shown the toolkit moves no focus: run the tab's exit step.
    if (before && before != button && QApplication::focusWidget() != button && w.pPCDokument) {
        QWidget* page = w.pPCDokument->currentWidget();
        if (page && page->isAncestorOf(before)) {
            if (page == w.pTSAdressen) w.pTSAdressenExit(page);
            else if (page == w.pTSPositionen) w.pTSPositionenExit(page);
            else if (page == w.pTSKonditionen) w.pTSKonditionenExit(page);
        }
    }
}

}  // namespace

void TpMainfrm::pTBEndeClick(QObject*) {
    // After a restore nothing of the window is stored: what is open is dropped. Else a value
    // refused keeps the program open with it.
    if (closingSavesNothing_) widgets::CancelEdits(this);
    else if (!EndWindowEdits()) return;
    if (pResizeKit1) pResizeKit1->setEnabled(false);
    if (!closingSavesNothing_) LeaveTextColumn(*this);
    // The closing sequence runs from the timer, after this click has returned.
    pTimerClose->start();
}

void TpMainfrm::pTBAdressenClick(QObject*) {
    LeaveTextColumn(*this);
    TakeFocus(*this, pTBAdressen);
    SaveOpenDocument(0);
    OpenPlacedDialog(this, "TpFrmAdressen", "pFrmAdressen", true);
}

// The full backup takes the open document as it is on screen.
void TpMainfrm::pTBSicherungClick(QObject*) {
    if (!EndWindowEdits()) return;
    LeaveTextColumn(*this);
    TakeFocus(*this, pTBSicherung);
    if (!LeaveDocument(false)) return;
    pMMenuSicherungVollsicherungClick(nullptr);
}

void TpMainfrm::pTBTarifClick(QObject*) {
    LeaveTextColumn(*this);
    TakeFocus(*this, pTBTarif);
    SaveOpenDocument(0);
    JoxAppData().WriteInteger("Katalog", "Filter", true, 0);
    FehlerStatus = 0;
    // The manager keeps its designed size.
    OpenPlacedDialog(this, "TpFrmKatVerwaltung", "pFrmKatVerwaltung", false);
}

void TpMainfrm::pTBUpdateClick(QObject*) {
    if (!EndWindowEdits()) return;
    LeaveTextColumn(*this);
    TakeFocus(*this, pTBUpdate);
    if (!LeaveDocument(false)) return;
    if (!JoxUpdate().TenantUpdateEnabled(Tenant().aMandant)) {
        ShowNotice(3, IniTexte::Text("T_2934", "", 99));
        return;
    }
    // The program's short dates keep this form for the rest of the run.
    os::setProcessShortDateFormat("d.M.yyyy");
    os::setProcessDateSeparator(".");
    const QDate today = QDate::currentDate();
    JoxAppData().WriteString("Rudud", "Update", true,
                             mainsetup::UpdateDateText(today.day(), today.month(), today.year()));

    pLMDStarter1.defaultDir.clear();
    pLMDStarter1.program = JoxPfade().ProgramPath() + "\\" + mainwindow_logic::kUpdaterProgram;
    pLMDStarter1.parameters =
        mainsetup::SplitParameters(mainsetup::UpdaterParameters(UpdateBeta, UpdateErzwingen, JoxCode::VersionText(1)));
    pLMDStarter1.hidden = false;
    pLMDStarter1.wait = false;
    pLMDStarter1.Execute();
}

void TpMainfrm::pTBExit1Click(QObject*) { close(); }

void TpMainfrm::pTBOrdnerClick(QObject*) {
    // Nothing is stored on the way out of a document that cannot be read, nor of one not shown (its
    // opening refused, or left before): the names may still point at it.
    const bool shown = !pPProjekt->isHidden();
    const bool unlesbar = shown && editor::Dokument_unlesbar();
    // Refused: the document stays, the value on screen.
    if (!unlesbar && !EndWindowEdits()) return;
    // The article search and the tools offered for its last article belong to the document left.
    TpPosiGrid* posiGrid = AktivesPosiGrid();
    if (posiGrid) posiGrid->Suche_schliessen();
    maincommands::CloseWindowNamed("pFrmWerkzeug");
    if (maincommands::Tag(pTSPositionen->pLmdSBPosiDragDrop) == 99) {
        // A take-over window that refuses to close stays open; the browser opens all the same.
        maincommands::CloseWindowNamed("pFrmPosiDragDrop");
        maincommands::SetTag(pTSPositionen->pLmdSBPosiDragDrop, 0);
    }
    // The row typed in is stored before the grid goes back to its first row: the leave below
    // would store the row remembered then.
    if (!unlesbar) StoreEditedRow();
    if (pTSPositionen->pAdvSGPosiB->rowCount() > 1 && pTSPositionen->pAdvSGPosiB->colCount() > 1) pTSPositionen->pAdvSGPosiB->setCurrentCell(1, 1);
    Posi_Zeile_merken(1, 1);
    if (shown && !unlesbar) Posi_Totale_DB_rechnen();
    TakeFocus(*this, pTBOrdner);
    if (pPCDokument->currentWidget() == pTSPositionen) {
        pTSPositionen->pAdvSGPosiB->viewport()->update();
        Posi_Zeile_zeigen();
    }
    if (!LeaveDocument(true)) return;
    pTBOrdner->show();
    pTBDruckenRegie->hide();
    pTSPositionen->pLMDExcelExport->show();
    os::setProcessDateSeparator(".");
    os::setProcessShortDateFormat("dd.MM.yyyy");
    // From here no document is open; the globals keep naming the last one until another opens.
    pPCDokument->hide();
    pPProjekt->hide();
    pTBFormular->hide();
    pTBDruckenRegie->hide();
    pTSPositionen->pLMDExcelExport->show();
    OpenPlacedDialog(this, "TpFrmProjekt", "pFrmProjekt", true);
}

void TpMainfrm::pTBFormularClick(QObject*) {
    // The print takes the document as it is on screen; a value refused keeps it there.
    if (!pPProjekt->isHidden() && !EndWindowEdits()) return;
    Dokument().aKBezOrdner = pLaKBezOrdner->text().toStdString();
    Posi_Totale_DB_rechnen();
    TakeFocus(*this, pTBFormular);
    if (pPProjekt->isHidden()) {
        ShowNotice(3, IniTexte::Text("T_433", "", 99));
        return;
    }
    TakeFocus(*this, pPProjekt);
    if (!StoreOpenDocument()) return;
    if (pTSKonditionen->pAdvSGKond->colCount() > 1 && pTSKonditionen->pAdvSGKond->rowCount() > 0) pTSKonditionen->pAdvSGKond->setCurrentCell(1, 0);
    // The article search closes for the print, hidden by a tab change or not.
    if (TpPosiGrid* posiGrid = AktivesPosiGrid()) posiGrid->Suche_schliessen();
    TpSQLitefrm::CloseDataBase();
    DruckDokListe.clear();
    DruckDokListe.push_back(Dokument().aAliasDoku);
    const bool separate = JoxAppData().ReadFloat("EZ", "printseparat") != 0.0f;
    DialogOpening how;
    how.prepare = [separate](QDialog* d) {
        // The dialog's two heights are its size constraints; an unconstrained one keeps its height.
        const int h = separate ? d->maximumHeight() : d->minimumHeight();
        if (h > 0 && h < QWIDGETSIZE_MAX) d->resize(d->width(), h);
    };
    OpenPlacedDialog(this, "TpFrmPrnDoku1folge", "pFrmPrnDoku1folge", how);
    pTBFormular->update();
}

void TpMainfrm::pTBDruckenRegieClick(QObject*) {
    if (!EndWindowEdits()) return;
    TakeFocus(*this, pTBDruckenRegie);
    LeaveTextColumn(*this);
    // The report print takes the document as it is on screen: every tab's values stored, the
    // fields of the tab shown too, as the document print stores them.
    if (!StoreOpenDocument()) return;
    DialogOpening how;
    how.height = true;
    OpenPlacedDialog(this, "TpFrmPrnRapport1", "pFrmPrnRapport1", how);
}

void TpMainfrm::pTBTextbauClick(QObject*) {
    LeaveTextColumn(*this);
    TakeFocus(*this, pTBTextbau);
    SaveOpenDocument(0);
    OpenPlacedDialog(this, "TpFrmTextbau", "pFrmTextbau", DialogOpening{});
}

void TpMainfrm::pTBSchulungClick(QObject*) {
    pLMDVersionAnzeigen.program = maincommands::kTrainingProgram;
    pLMDVersionAnzeigen.defaultDir = JoxPfade().ProgramPath();
    pLMDVersionAnzeigen.wait = false;
    StartProgram(pLMDVersionAnzeigen);
}

void TpMainfrm::pLmdSBGrossKleinClick(QObject*) {
    JoxLogfile::ShowVideoTopic("POSI25");
    pTSPositionen->pAdvSGPosiB->hideEditor();
    JoxAppData settings;
    const bool small = !settings.ReadBool("RowHeight", "klein", false);
    settings.WriteBool("RowHeight", "klein", true, small);
    settings.WriteBool("RowHeight", "immer klein", true, small);
    maincommands::SetImage(pTSPositionen->pLmdSBGrossKlein, small ? 9 : 10);
    Posi_Zeilenhoehen_umschalten();
}

void TpMainfrm::pTBNummerClick(QObject*) {
    const bool on = maincommands::Tag(pTSPositionen->pTBNummer) == 0;
    maincommands::SetTag(pTSPositionen->pTBNummer, on ? 1 : 0);
    pTSPositionen->pTBNummer->setCheckable(true);
    pTSPositionen->pTBNummer->setChecked(on);
    QTextCursor cursor = pTSPositionen->pAdvSGPosiB->richEditor()->textCursor();
    if (on) {
        QTextListFormat numbers;
        numbers.setStyle(QTextListFormat::ListDecimal);
        cursor.createList(numbers);
        return;
    }
    // Numbering off for every paragraph of the selection.
    QTextDocument* doc = cursor.document();
    QTextBlock block = doc->findBlock(cursor.selectionStart());
    const QTextBlock last = doc->findBlock(cursor.selectionEnd());
    cursor.beginEditBlock();
    while (block.isValid()) {
        if (QTextList* list = block.textList()) {
            list->remove(block);
            QTextCursor c(block);
            QTextBlockFormat f = c.blockFormat();
            f.setIndent(0);
            c.setBlockFormat(f);
        }
        if (block == last) break;
        block = block.next();
    }
    cursor.endEditBlock();
}

void TpMainfrm::LMDRichEditNew1AfterExecute(QObject*) {
    if (Hauptlayout().aRtfFormular == "pFrmEsrWerbung2") LMDRichEditLoad1->setProperty("DialogTitle", QString());
}

void TpMainfrm::BindCommands() {
    if (commandsBound_) return;
    commandsBound_ = true;
    using Handler = void (TpMainfrm::*)(QObject*);
    const std::pair<QToolButton*, Handler> buttons[] = {
        {pTBOrdner, &TpMainfrm::pTBOrdnerClick},
        {pTBFormular, &TpMainfrm::pTBFormularClick},
        {pTBDruckenRegie, &TpMainfrm::pTBDruckenRegieClick},
        {pTBTextbau, &TpMainfrm::pTBTextbauClick},
        {pTBSchulung, &TpMainfrm::pTBSchulungClick},
    };
    BindToolButtons(buttons);
    connect(LMDRichEditNew1, &QAction::triggered, this, [this] { LMDRichEditNew1AfterExecute(LMDRichEditNew1); });
    BindWindowCommands();
    if (DocumentTabsBuilt()) BindTabCommands();
}

void TpMainfrm::BindTabCommands() {
    const std::pair<QToolButton*, void (TpMainfrm::*)(QObject*)> buttons[] = {
        {pTSPositionen->pLmdSBGrossKlein, &TpMainfrm::pLmdSBGrossKleinClick},
        {pTSPositionen->pTBNummer, &TpMainfrm::pTBNummerClick},
    };
    BindToolButtons(buttons);
    BindEditorCommands();
    BindTextCommands();
    BindPageCommands();
    commands::Install(*this);
}

template <std::size_t N>
void TpMainfrm::BindToolButtons(const std::pair<QToolButton*, void (TpMainfrm::*)(QObject*)> (&buttons)[N]) {
    for (const auto& [button, handler] : buttons) {
        QToolButton* b = button;
        const auto h = handler;
        connect(b, &QToolButton::clicked, this,
                [this, b, h] { commands::Run(*this, b->objectName().toStdString(), [&] { (this->*h)(b); }); });
    }
}
