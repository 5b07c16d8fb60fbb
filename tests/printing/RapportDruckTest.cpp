// The work-report print dialog as its user works it: the document's reports listed with the
// current one chosen, the options stored at once, OK printing the selected reports one after the
// other (recording engine for the exact names, the real engine for the PDF).
#include "PrintFixture.h"
#include "RegionalScope.h"

#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxRegistry.h"
#include "foundationui/DialogPlacement.h"
#include "platform/report/LayoutDesigner.h"
#include "platform/ini/Cp1252.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/core/RecordingEngine.h"
#include "printing/DruckEngine.h"
#include "printing/RapportDruck.h"
#include "printing/TpFrmPrnRapport1.h"
#include "reports/TpTSRapport.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Waits at most 60 seconds for the program and returns its standard output. The exit code is not
// looked at: a program that cannot start gives an empty string, so the caller checks first that it
// is installed.
std::string tool(const char* name, const QStringList& args) {
    QProcess p;
    p.start(name, args);
    p.waitForFinished(60000);
    return p.readAllStandardOutput().toStdString();
}

// Each test starts with reports 4, 7 and 9 in list rows 0 to 2 and with 9 as the current one.
// Tests that check declared names hand rec to SetDruckEngine themselves; the others leave the
// engine alone.
class RapportDruck : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        RegisterPrintingForms();
        rapport = new TpTSRapport(host->document);
        host->pages->addTab(rapport, "Rapporte");
        host->document.aKBezOrdner = "Meier";
        host->document.aAliasDoku = "R0001";
        host->document.aKBezDoku = "Umbau";
        std::filesystem::create_directories(os::toHostPath(JoxPfade().DataPath() + "\\Dokumente\\Meier\\R0001"));
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(30, "Meier", "R0001"));
        db::Connection& c = TpSQLitefrm::connection();
        TpSQLitefrm::CreateTable(32);
        TpSQLitefrm::CreateTable(34);
        // IFOLGE runs with PKEY, so row 0 of the dialog's list is report 4, row 1 is report 7 and
        // row 2 is report 9. The tests address the reports by these rows.
        ASSERT_TRUE(c.exec("INSERT INTO JoxRapKopf (PKEY, IFOLGE, PERIODE, BESCHRIEB) VALUES"
                           " (4, 1, 'Mai 2025', 'Fenster einsetzen'), (7, 2, 'Juni 2025', ''),"
                           " (9, 3, 'Juli 2025', 'Fassade')"));
        // Positions 1 and 2 carry TOTAL 0 and a factor in RABFAKT; the print must show 2.5 × 40 ×
        // 1 = 100.00 for the first and 1 × 8 × 2.5 / 100 = 0.20 for the percent row. Position 3
        // has neither unit nor quantity and gets no row. Positions 4 and 5 have factor 0 and print
        // their stored totals; position 5 has no text, which brings up a message.
        ASSERT_TRUE(c.exec(
            "INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, KETYP, POSTXT, SPNR, SPTXT, MEH, MENGE, PREIS, TOTAL, NETTO, FALL,"
            " RABFAKT, PICHOEHE, PREISCOLOR) VALUES"
            " (1, 4, '1.010', 'L', 'Maurer', 1, 'Preis', 'Std', 2.5, 40, 0, 0, 0, 1, 0, 0),"
            " (2, 4, '1.020', 'L', 'Zuschlag', 1, '%', 'Std', 1, 8, 0, 0, 0, 2.5, 0, 0),"
            " (3, 4, '1.030', 'L', 'Text', 1, '', '', 0, 0, 0, 0, 0, 0, 0, 0),"
            " (4, 7, '2.010', 'M', 'Kies', 1, 'Preis', 'm3', 3, 10, 30, 0, 0, 0, 0, 0),"
            " (5, 9, '2.020', 'M', '', 1, 'Preis', 'm3', 1, 5, 5, 0, 0, 0, 0, 0)"));
        TpSQLitefrm::CloseDataBase();
        rapport->LoadReportHeaders();
        // Makes report 9 the current one. The dialog preselects its row, so a test that clicks no
        // row prints report 9 alone.
        rapport->pPRapNr->setText("9");
        auto edit = [&](const char* name, const char* text) { host->Control<QLineEdit>(name)->setText(text); };
        edit("pEAOrt", "Bern");
        edit("pEDoknr", "8005");
        edit("pERef", "Seeblick");
        edit("pEDName", "Bau AG Meier");
        host->SetProjectCaption("Meier");
    }
    void TearDown() override {
        // rec is a member and dies with the fixture, while the pointer given to SetDruckEngine
        // would stay. Clearing it keeps a later print from reaching a destroyed engine.
        SetDruckEngine(nullptr);
        PrintFixture::TearDown();
    }
    // Events are processed once after show() so that the list is laid out before a test asks for
    // item rectangles or clicks. The caller owns the dialog; as a local of the test body it is
    // gone before TearDown runs.
    std::unique_ptr<TpFrmPrnRapport1> dialog() {
        auto d = std::make_unique<TpFrmPrnRapport1>(host.get());
        d->show();
        QApplication::processEvents();
        return d;
    }
    // Ctrl toggles this one row and keeps the rest of the selection, where a plain click would
    // replace it; a row already selected is taken out. The rectangle is in viewport coordinates,
    // so the click goes to the viewport and not to the tree widget.
    void ctrlClick(TpFrmPrnRapport1& d, int row) {
        QTreeWidget* l = d.pLMDListBox1;
        const QRect r = l->visualItemRect(l->topLevelItem(row));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::ControlModifier, r.center());
    }
    // The values a name was declared with, the designer's samples left out.
    std::vector<std::string> values(const char* kind, const char* name) const {
        std::vector<std::string> out;
        // Keeps the log's order and its repeats, one entry per declaration, so the comparisons
        // check how often a name was declared as well as its values.
        for (const auto& e : rec.log())
            if (e.kind == kind && e.name == name && e.value.rfind("Inhalt ", 0) != 0) out.push_back(e.value);
        return out;
    }
    // A click on the box's indicator, where the user clicks.
    static void tick(QCheckBox* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }
    int calls(const char* name) const {
        int n = 0;
        for (const auto& e : rec.log()) n += e.kind == "call" && e.name == name;
        return n;
    }

    TpTSRapport* rapport = nullptr;
    report::RecordingEngine rec;
};

TEST_F(RapportDruck, TheListShowsTheReportsWithTheCurrentOneChosen) {
    auto d = dialog();
    QTreeWidget* l = d->pLMDListBox1;
    ASSERT_EQ(l->topLevelItemCount(), 3);
    EXPECT_EQ(l->topLevelItem(1)->text(1).toStdString(), "Juni 2025");
    EXPECT_TRUE(l->topLevelItem(2)->isSelected());
    EXPECT_FALSE(l->topLevelItem(0)->isSelected());
    EXPECT_EQ(d->pDateLabel1->text(), QDate::currentDate().toString("dd.MM.yyyy"));
    EXPECT_EQ(d->pCBoxDruckart->count(), 4);
    std::filesystem::create_directories("/tmp/shots-tmprint");
    d->grab().save("/tmp/shots-tmprint/rapport-dialog.png");
}

TEST_F(RapportDruck, OptionsAreStoredTheMomentTheyChange) {
    auto d = dialog();
    tick(d->pCBoxUnterschrift);
    EXPECT_EQ(JoxAppData().ReadFloat("Rapport", "UnterschriftPrinten"), 1.0f);
    tick(d->pCBoxOhneText);
    EXPECT_TRUE(JoxAppData().ReadBool("Rapport", "OhneRapKurzbeschrieb", false));
    EXPECT_EQ(JoxAppData().ReadInteger("Rapport", "OhneRapKurzbeschrieb", 0), 1);  // read as a bool and an integer alike
    d->pCBoxDruckart->setFocus();
    QTest::keyClick(d->pCBoxDruckart, Qt::Key_Down);
    EXPECT_EQ(JoxAppData().ReadInteger("Rapport", "RapportDruck", 0), 1);
    // A path is stored beforehand, so a cancelled file choice that cleared or replaced it would
    // show in the check below.
    JoxAppData().WriteString("Rapport", "PfadUnterschrift", true, "c:\\Bilder\\alt.bmp");
    TpFrmPrnRapport1::SetFileDialogHook([] { return std::string(); });  // cancelled
    QTest::mouseClick(d->pSBUnterschrift, Qt::LeftButton);
    TpFrmPrnRapport1::SetFileDialogHook({});
    EXPECT_EQ(JoxAppData().ReadString("Rapport", "PfadUnterschrift", ""), "c:\\Bilder\\alt.bmp");
    d->close();
    // 0.5 is neither 0 nor the 1.0 the dialog writes, and the reopened box must still be ticked:
    // reading the option may not mean comparing it with 1.
    JoxAppData().WriteShortFloat("Rapport", "UnterschriftPrinten", true, 0.5f);
    auto again = dialog();
    EXPECT_TRUE(again->pCBoxUnterschrift->isChecked());
    EXPECT_TRUE(again->pCBoxOhneText->isChecked());
    EXPECT_EQ(again->pCBoxDruckart->currentIndex(), 1);
}

TEST_F(RapportDruck, OkPrintsTheSelectedReportsEachFromItsFirstPage) {
    SetDruckEngine(&rec);
    // With SonderSchacht on, the three copies go into the variable iAnzCopies and the engine's
    // copy option stays 1. CopiesAndSignatureArrangementBySettings shows the reverse, variable 1
    // and option 3, so just one of the two carries the number.
    JoxAppData().WriteInteger("Kopien", "Anzahl", true, 3);
    JoxAppData().WriteBool("Kopien", "SonderSchacht", true, true);
    auto d = dialog();
    ctrlClick(*d, 0);  // 4 and 9 chosen, 7 between them not
    QTest::mouseClick(d->pBBok, Qt::LeftButton);
    EXPECT_EQ(calls("resetProjectState"), 2);
    EXPECT_EQ(values("variable", "iAnzCopies"), std::vector<std::string>{"3"});
    EXPECT_EQ(rec.printOption(report::opt::kCopies), 1);
    // Progress goes by reports: the first of two gives 1 / 2 = 50 percent, the second 100, and a
    // closing entry with another text stays at 100.
    std::vector<std::string> box;
    for (const auto& e : rec.entries("box")) box.push_back(e.name + "|" + e.value);
    const std::string rap = IniTexte::Text("T_284");
    EXPECT_EQ(box, (std::vector<std::string>{rap + " 4|50", rap + " 9|100", IniTexte::Text("T_977") + " 9|100"}));
    // Rows of 4 and 9 only; the text row is left out; the factor recomputes the totals.
    EXPECT_EQ(values("field", "vSIPosNr"), (std::vector<std::string>{"1.010", "1.020", "2.020"}));
    const auto totals = values("field", "vSITotal");
    ASSERT_EQ(totals.size(), 3u);
    EXPECT_EQ(totals[0], "100.00");
    EXPECT_EQ(totals[1], "0.20");
    EXPECT_EQ(totals[2], "5.00");
    // Report 9's position has a total and no text: the user hears of it, the row prints asterisks.
    std::string meldung = IniTexte::Text("T_3095");
    // The letter y stands where the report number goes. The search resumes behind the inserted
    // digit, which is as long as the letter, so no position shifts.
    for (std::size_t y = meldung.find('y'); y != std::string::npos; y = meldung.find('y', y + 1)) meldung.replace(y, 1, "9");
    int gemeldet = 0;
    for (const auto& r : shown) gemeldet += r.text.rfind(meldung, 0) == 0;  // with its final sign
    EXPECT_EQ(gemeldet, 1);
    // Report 9 is printed last, so the field still holds the value of its only row.
    EXPECT_EQ(rec.value(report::DeclKind::Field, "vSIPosTxt"), "*********************");
    // The signature blocks of the ordinary print.
    const std::string D(66, '.');
    const std::string datum = QDate::currentDate().toString("dd.MM.yyyy").toStdString();
    EXPECT_EQ(rec.value(report::DeclKind::Field, "vFIUnternehmung"),
              "Bern, " + datum + "\nMeier / 8005 / Seeblick\n" + IniTexte::Text("T_1136") + "\n\n\n" + D);
    EXPECT_EQ(rec.value(report::DeclKind::Field, "vFIBauherrschaft"), "\n\n" + IniTexte::Text("T_1360") + "\n\n\n" + D);
    EXPECT_EQ(rec.value(report::DeclKind::Variable, "vFIRapportTotal"), IniTexte::Text("T_1475"));
    // Each report restarts its page count.
    int nachReset = 0;
    // Set by a reset and cleared by the first page number after it, so just that number is
    // compared with 1 and the later pages of a report may count on.
    bool warteAufSeite = false;
    for (const auto& e : rec.log()) {
        if (e.kind == "call" && e.name == "resetProjectState") warteAufSeite = true;
        if (warteAufSeite && e.kind == "variable" && e.name == "iSeiNr") {
            EXPECT_EQ(e.value, "1");
            ++nachReset;
            warteAufSeite = false;
        }
    }
    // Without this count the loop would also pass if no page number ever followed a reset.
    EXPECT_EQ(nachReset, 2);
}

TEST_F(RapportDruck, CopiesAndSignatureArrangementBySettings) {
    SetDruckEngine(&rec);
    JoxAppData().WriteInteger("Kopien", "Anzahl", true, 3);
    // Against the ordinary print the two fields change places: vFIBauherrschaft now gets place,
    // date and the T_1136 caption, and vFIUnternehmung the signer's name where T_1360 stood. The
    // reference line is emptied but keeps its line break, so the caption stays on line three.
    JoxAppData().WriteShortFloat("ListeRap", "Bauherrschaft links", true, 1);
    JoxAppData().WriteShortFloat("ListeRap", "Unternehmer 2.Zeile weg", true, 1);
    JoxAppData().WriteString("Voreinst", "RegRapUnterzeichner", true, "Hans Muster");
    JoxAppData().WriteInteger("Rudud", "Kleinschrift", true, 1);
    auto d = dialog();
    QTest::mouseClick(d->pBBok, Qt::LeftButton);
    EXPECT_EQ(values("variable", "iAnzCopies"), std::vector<std::string>{"1"});
    EXPECT_EQ(rec.printOption(report::opt::kCopies), 3);
    const std::string D(66, '.');
    const std::string datum = QDate::currentDate().toString("dd.MM.yyyy").toStdString();
    EXPECT_EQ(rec.value(report::DeclKind::Field, "vFIUnternehmung"), "\n\nhans muster\n\n\n" + D);
    EXPECT_EQ(rec.value(report::DeclKind::Field, "vFIBauherrschaft"),
              "bern, " + datum + "\n\n" + cp1252::lower(IniTexte::Text("T_1136")) + "\n\n\n" + D);
    // The setting and the run's shared state are both put back, because neither ends with the
    // dialog.
    JoxAppData().WriteInteger("Rudud", "Kleinschrift", true, 0);
    RapportDruckLauf().KleinschriftDruck = 0;
}

TEST_F(RapportDruck, TheBlankFormPrintsDottedLinesAndNoPlaceOrDate) {
    SetDruckEngine(&rec);
    JoxAppData().WriteBool("Regie", "Sort", true, true);
    auto d = dialog();
    d->pCBoxDruckart->setFocus();
    // Three steps from entry 0 reach entry 3, the last of the four print kinds. The assertion
    // below makes sure of it before OK prints.
    for (int i = 0; i < 3; ++i) QTest::keyClick(d->pCBoxDruckart, Qt::Key_Down);
    ASSERT_EQ(d->pCBoxDruckart->currentIndex(), 3);
    QTest::mouseClick(d->pBBok, Qt::LeftButton);
    const std::string D(66, '.'), S = " " + std::string(37, '.');
    EXPECT_EQ(rec.value(report::DeclKind::Field, "vFIUnternehmung"),
              "\n\n" + IniTexte::Text("T_2137") + S + "\n\n\n" + IniTexte::Text("T_1136") + "\n\n\n" + D);
    EXPECT_EQ(rec.value(report::DeclKind::Field, "vFIBauherrschaft"), "\n\n\n\n\n" + IniTexte::Text("T_1360") + "\n\n\n" + D);
    EXPECT_EQ(rec.value(report::DeclKind::Variable, "vDate"), "");
    EXPECT_EQ(rec.value(report::DeclKind::Variable, "vAdrB"), "");
    // Fifteen dotted rows after the report's rows.
    const auto nr = values("field", "vSIPosNr");
    ASSERT_GE(nr.size(), 15u);
    EXPECT_EQ(nr.back(), std::string(19, '.'));
    RapportDruckLauf().Leerrapport = false;
}

TEST_F(RapportDruck, TheReportsPrintToPdfWithTheirRowsAndTotals) {
    // Amounts are searched as text below, so their separators are fixed here and do not depend on
    // the machine.
    RegionalScope swiss(".", "'");
    const std::filesystem::path out = testenv::freshDir("rapport");
    JoxAppData().WriteString("Export", "Pfad", true, os::toWindowsPath(out));
    bool exported = false, tried = false;
    std::string error;
    // The click on OK does not return while a message box or the preview is open. The timer ticks
    // inside those nested event loops and plays the user, so it has to be running before the
    // click.
    auto* timer = new QTimer(host.get());
    QObject::connect(timer, &QTimer::timeout, timer, [&, timer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            box->accept();
        } else if (auto* w = qobject_cast<report::PreviewWindow*>(modal); w && !tried) {
            // Set before the export, because a tick during it could otherwise start a second one.
            tried = true;
            exported = w->exportTo("PDF", out / "Rapporte.pdf");  // the user names the file
            error = w->lastError();
            w->accept();
            timer->stop();
        }
    });
    timer->start(10);
    auto d = dialog();
    ctrlClick(*d, 0);
    ctrlClick(*d, 1);
    QTest::mouseClick(d->pBBok, Qt::LeftButton);
    ASSERT_TRUE(exported) << error;
    const std::vector<std::filesystem::path> files = exportedFiles(out);
    ASSERT_EQ(files.size(), 1u);
    std::filesystem::create_directories("/tmp/shots-tmprint");
    std::filesystem::copy_file(files[0], "/tmp/shots-tmprint/rapport.pdf", std::filesystem::copy_options::overwrite_existing);
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "no pdftotext";
    const std::string text = tool("pdftotext", {"-layout", QString::fromStdString(files[0].string()), "-"});
    std::size_t at = 0;
    const std::vector<std::string> wants = {"Mai 2025", IniTexte::Text("T_1358") + " 4", "Fenster einsetzen", "Maurer", "100.00",
                                   "Zuschlag", "0.20", IniTexte::Text("T_1475"), "100.20", IniTexte::Text("T_1358") + " 7", "Kies", "30.00",
                                   IniTexte::Text("T_1358") + " 9", "*********************", "5.00"};
    for (const std::string& want : wants) {
        // Each search starts behind the previous hit, so the list checks order as well as
        // presence, and T_1358 has to be found anew for each report. 100.20 is report 4's total,
        // 100.00 + 0.20.
        const std::size_t f = text.find(want, at);
        ASSERT_NE(f, std::string::npos) << want << "\n" << text;
        at = f + 1;
    }
    // Each report from its own first page.
    EXPECT_GE(std::count(text.begin(), text.end(), '\f'), 3);
}

// The designer button shows only with the developer switch and opens our designer on the
// work-report layout with the page, head and row names of the chosen kind.
TEST_F(RapportDruck, DesignerOpensTheWorkReportLayoutWithItsNames) {
    {
        auto d = dialog();
        EXPECT_FALSE(d->pLLDesigner->isVisible());
    }
    JoxRegistry::WriteBool("JoX", "testen", true, true);
    std::string title, names;
    bool loaded = false;
    // The hook gets the dialog in place of a user, reads what the test needs and returns 0, the
    // value of QDialog::Rejected. Dialogs other than the designer are not read.
    SetDialogShowHook([&](QDialog* dlg) {
        if (auto* designer = qobject_cast<report::LayoutDesigner*>(dlg)) {
            title = designer->windowTitle().toStdString();
            loaded = designer->loaded();
            if (auto* t = designer->findChild<QTableWidget*>())
                for (int r = 0; r < t->rowCount(); ++r)
                    if (t->item(r, 1)) names += t->item(r, 1)->text().toStdString() + " ";
            std::filesystem::create_directories("/tmp/shots-tmprint2");
            designer->resize(1100, 800);
            designer->grab().save("/tmp/shots-tmprint2/designer-rapport.png");
        }
        return 0;
    });
    auto d = dialog();
    ASSERT_TRUE(d->pLLDesigner->isVisible());
    d->grab().save("/tmp/shots-tmprint2/rapport-dialog-designer.png");
    QTest::mouseClick(d->pLLDesigner, Qt::LeftButton);
    // Hook and switch outlive the dialog, so both are put back before the results are compared.
    SetDialogShowHook(nullptr);
    JoxRegistry::WriteBool("JoX", "testen", false, true);
    EXPECT_EQ(title, "Rapport1");
    EXPECT_TRUE(loaded);
    // The names were joined with a blank after each, so the blank in the search text marks the end
    // of a name and a longer name does not match.
    for (const char* name : {"vTitArbeit ", "vTitBetrifft "})
        EXPECT_NE(names.find(name), std::string::npos) << name << "\n" << names;
}

}  // namespace
