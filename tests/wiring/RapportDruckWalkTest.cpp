// The work-report print dialog as its user works it in the program's own window on the demo tenant:
// a time-and-material document made in the project browser, its reports listed with the current
// one chosen, the options stored at once, OK printing the selected reports one after the other.
// The exact names go to a recording engine in place of the printer; the PDF comes from the real
// engine through the preview.
#include "AcceptanceWiring.h"
#include "FakeOpener.h"
#include "ReportRows.h"
#include "TestEnv.h"
#include "TestShots.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxHelp.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxRegistry.h"
#include "platform/ini/Cp1252.h"
#include "platform/os/Paths.h"
#include "platform/report/LayoutDesigner.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/core/RecordingEngine.h"
#include "printing/DruckEngine.h"
#include "printing/RapportDruck.h"
#include "printing/TpFrmPrnRapport1.h"
#include "foundationui/WebAddresses.h"
#include "reports/TpTSRapport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <QTest>
#include <QTreeWidget>

namespace acceptance {
namespace {

class RapportDruckWalk : public WiringWalk {
protected:
    void SetUp() override {
        WiringWalk::SetUp();
        start();
        newRegieDocument("RG-DRUCK", "Umbau");
        doc = {::Dokument().aKBezOrdner, ::Dokument().aAliasDoku};
        reportrows::exec(doc, "INSERT INTO JoxRapKopf (PKEY, IFOLGE, PERIODE, BESCHRIEB) VALUES"
                              " (4, 1, 'Mai 2025', 'Fenster einsetzen'), (7, 2, 'Juni 2025', ''),"
                              " (9, 3, 'Juli 2025', 'Fassade')");
        reportrows::exec(doc,
                         "INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, KETYP, POSTXT, SPNR, SPTXT, MEH, MENGE, PREIS, TOTAL, NETTO,"
                         " FALL, RABFAKT, PICHOEHE, PREISCOLOR) VALUES"
                         " (101, 4, '1.010', 'L', 'Maurer', 1, 'Preis', 'Std', 2.5, 40, 0, 0, 0, 1, 0, 0),"
                         " (102, 4, '1.020', 'L', 'Zuschlag', 1, '%', 'Std', 1, 8, 0, 0, 0, 2.5, 0, 0),"
                         " (103, 4, '1.030', 'L', 'Text', 1, '', '', 0, 0, 0, 0, 0, 0, 0, 0),"
                         " (104, 7, '2.010', 'M', 'Kies', 1, 'Preis', 'm3', 3, 10, 30, 0, 0, 0, 0, 0),"
                         " (105, 9, '2.020', 'M', '', 1, 'Preis', 'm3', 1, 5, 5, 0, 0, 0, 0, 0)");
        openDocument("RG-DRUCK");
        // The sender's place, the reference and the debtor typed in (the document number is the
        // short name, which the basic data show read-only).
        for (const auto& [name, text] : {std::pair{"pEAOrt", "Bern"}, {"pERef", "Seeblick"}, {"pEDName", "Bau AG Meier"}})
            typeInto(name, text);
        // Report 9 chosen on the work-report tab.
        chooseTab(window().pTSRapport);
        reportrows::clickRow(window().pTSRapport->pAdvSGRapportListeK, 3);
        ASSERT_EQ(window().pTSRapport->pPRapNr->text(), "9");
    }
    void TearDown() override {
        SetDruckEngine(nullptr);
        TpFrmPrnRapport1::SetFileDialogHook({});
        WiringWalk::TearDown();
    }
    // The print dialog of "Regierapport", answered by `f` and closed by it or by Back.
    void printDialog(const std::function<void(TpFrmPrnRapport1&)>& f) {
        whenModal([f](QWidget* m) {
            auto* d = qobject_cast<TpFrmPrnRapport1*>(m);
            ASSERT_NE(d, nullptr) << m->metaObject()->className();
            f(*d);
            if (d->isVisible()) QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
        });
        click(window().pTBDruckenRegie);
        settle();
        expectModalsAnswered();
    }
    // OK of the dialog; `notices` message windows the print shows are answered.
    void printWith(const std::function<void(TpFrmPrnRapport1&)>& choose, int notices = 0) {
        printDialog([this, choose, notices](TpFrmPrnRapport1& d) {
            choose(d);
            for (int i = 0; i < notices; ++i) whenModal([](QWidget* m) { QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection); });
            click(d.pBBok);
            settleInput();
        });
    }
    static void ctrlClick(TpFrmPrnRapport1& d, int row) {
        QTreeWidget* l = d.pLMDListBox1;
        const QRect r = l->visualItemRect(l->topLevelItem(row));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::ControlModifier, r.center());
    }
    // The values a name was declared with, the designer's samples left out.
    std::vector<std::string> values(const char* kind, const char* name) const {
        std::vector<std::string> out;
        for (const auto& e : rec.log())
            if (e.kind == kind && e.name == name && e.value.rfind("Inhalt ", 0) != 0) out.push_back(e.value);
        return out;
    }
    int calls(const char* name) const {
        int n = 0;
        for (const auto& e : rec.log()) n += e.kind == "call" && e.name == name;
        return n;
    }
    static std::string T(const char* key) { return IniTexte::Text(key); }
    static std::string today() { return QDate::currentDate().toString("dd.MM.yyyy").toStdString(); }
    std::string project() { return window().ProjectCaption(); }

    rapport::Doc doc;
    // The printer's side: the engine's calls recorded instead of printed.
    report::RecordingEngine rec;
};

TEST_F(RapportDruckWalk, TheListShowsTheReportsWithTheCurrentOneChosen) {
    printDialog([](TpFrmPrnRapport1& d) {
        QTreeWidget* l = d.pLMDListBox1;
        ASSERT_EQ(l->topLevelItemCount(), 3);
        EXPECT_EQ(l->topLevelItem(1)->text(1).toStdString(), "Juni 2025");
        EXPECT_TRUE(l->topLevelItem(2)->isSelected());
        EXPECT_FALSE(l->topLevelItem(0)->isSelected());
        EXPECT_EQ(d.pDateLabel1->text().toStdString(), today());
        EXPECT_EQ(d.pCBoxDruckart->count(), 4);
        d.grab().save(testenv::shot("tmprint", "rapport-dialog.png"));
    });
}

TEST_F(RapportDruckWalk, OptionsAreStoredTheMomentTheyChange) {
    JoxAppData settings;
    printDialog([&](TpFrmPrnRapport1& d) {
        click(d.pCBoxUnterschrift);
        EXPECT_EQ(settings.ReadFloat("Rapport", "UnterschriftPrinten"), 1.0f);
        click(d.pCBoxOhneText);
        EXPECT_TRUE(settings.ReadBool("Rapport", "OhneRapKurzbeschrieb", false));
        EXPECT_EQ(settings.ReadInteger("Rapport", "OhneRapKurzbeschrieb", 0), 1);  // read as a bool and an integer alike
        d.pCBoxDruckart->setFocus();
        QTest::keyClick(d.pCBoxDruckart, Qt::Key_Down);
        EXPECT_EQ(settings.ReadInteger("Rapport", "RapportDruck", 0), 1);
        settings.WriteString("Rapport", "PfadUnterschrift", true, "c:\\Bilder\\alt.bmp");
        // The system's file chooser, cancelled.
        TpFrmPrnRapport1::SetFileDialogHook([] { return std::string(); });
        click(d.pSBUnterschrift);
        EXPECT_EQ(settings.ReadString("Rapport", "PfadUnterschrift", ""), "c:\\Bilder\\alt.bmp");
    });
    settings.WriteShortFloat("Rapport", "UnterschriftPrinten", true, 0.5f);
    printDialog([](TpFrmPrnRapport1& d) {
        EXPECT_TRUE(d.pCBoxUnterschrift->isChecked());
        EXPECT_TRUE(d.pCBoxOhneText->isChecked());
        EXPECT_EQ(d.pCBoxDruckart->currentIndex(), 1);
    });
}

TEST_F(RapportDruckWalk, OkPrintsTheSelectedReportsEachFromItsFirstPage) {
    SetDruckEngine(&rec);
    JoxAppData settings;
    settings.WriteInteger("Kopien", "Anzahl", true, 3);
    settings.WriteBool("Kopien", "SonderSchacht", true, true);
    // Report 9's position has a total and no text: the user is told.
    printWith([](TpFrmPrnRapport1& d) { ctrlClick(d, 0); }, 1);  // 4 and 9 chosen, 7 between them not
    EXPECT_EQ(calls("resetProjectState"), 2);
    EXPECT_EQ(values("variable", "iAnzCopies"), std::vector<std::string>{"3"});
    EXPECT_EQ(rec.printOption(report::opt::kCopies), 1);
    std::vector<std::string> box;
    for (const auto& e : rec.entries("box")) box.push_back(e.name + "|" + e.value);
    const std::string rap = T("T_284");
    EXPECT_EQ(box, (std::vector<std::string>{rap + " 4|50", rap + " 9|100", T("T_977") + " 9|100"}));
    // Rows of 4 and 9 only; the text row is left out; the factor recomputes the totals.
    EXPECT_EQ(values("field", "vSIPosNr"), (std::vector<std::string>{"1.010", "1.020", "2.020"}));
    const auto totals = values("field", "vSITotal");
    ASSERT_EQ(totals.size(), 3u);
    EXPECT_EQ(totals[0], "100.00");
    EXPECT_EQ(totals[1], "0.20");
    EXPECT_EQ(totals[2], "5.00");
    std::string meldung = T("T_3095");
    for (std::size_t y = meldung.find('y'); y != std::string::npos; y = meldung.find('y', y + 1)) meldung.replace(y, 1, "9");
    ASSERT_FALSE(messages().empty());
    EXPECT_NE(messages().back().find(meldung), std::string::npos) << messages().back();
    EXPECT_EQ(rec.value(report::DeclKind::Field, "vSIPosTxt"), "*********************");
    // The signature blocks of the ordinary print.
    const std::string D(66, '.');
    EXPECT_EQ(rec.value(report::DeclKind::Field, "vFIUnternehmung"),
              "Bern, " + today() + "\n" + project() + " / RG-DRUCK / Seeblick\n" + T("T_1136") + "\n\n\n" + D);
    EXPECT_EQ(rec.value(report::DeclKind::Field, "vFIBauherrschaft"), "\n\n" + T("T_1360") + "\n\n\n" + D);
    EXPECT_EQ(rec.value(report::DeclKind::Variable, "vFIRapportTotal"), T("T_1475"));
    // Each report restarts its page count.
    int nachReset = 0;
    bool warteAufSeite = false;
    for (const auto& e : rec.log()) {
        if (e.kind == "call" && e.name == "resetProjectState") warteAufSeite = true;
        if (warteAufSeite && e.kind == "variable" && e.name == "iSeiNr") {
            EXPECT_EQ(e.value, "1");
            ++nachReset;
            warteAufSeite = false;
        }
    }
    EXPECT_EQ(nachReset, 2);
}

TEST_F(RapportDruckWalk, CopiesAndSignatureArrangementBySettings) {
    SetDruckEngine(&rec);
    JoxAppData settings;
    settings.WriteInteger("Kopien", "Anzahl", true, 3);
    settings.WriteShortFloat("ListeRap", "Bauherrschaft links", true, 1);
    settings.WriteShortFloat("ListeRap", "Unternehmer 2.Zeile weg", true, 1);
    settings.WriteString("Voreinst", "RegRapUnterzeichner", true, "Hans Muster");
    settings.WriteInteger("Rudud", "Kleinschrift", true, 1);
    printWith([](TpFrmPrnRapport1&) {}, 1);  // report 9 alone, its position without text told
    EXPECT_EQ(values("variable", "iAnzCopies"), std::vector<std::string>{"1"});
    EXPECT_EQ(rec.printOption(report::opt::kCopies), 3);
    const std::string D(66, '.');
    EXPECT_EQ(rec.value(report::DeclKind::Field, "vFIUnternehmung"), "\n\nhans muster\n\n\n" + D);
    EXPECT_EQ(rec.value(report::DeclKind::Field, "vFIBauherrschaft"),
              "bern, " + today() + "\n\n" + cp1252::lower(T("T_1136")) + "\n\n\n" + D);
}

// Every print lays the layout down as the user's own copy beside and renamed: a link placed at the
// copy's name is replaced, the file it points at untouched; a print after a print finds the copy.
TEST_F(RapportDruckWalk, ThePrintsLayoutCopyReplacesALinkInItsPlace) {
    SetDruckEngine(&rec);
    const std::filesystem::path copy = os::toHostPath(JoxPfade().AppDataPath(true)) / "Rapport1.lst";
    const std::filesystem::path victim = testenv::freshDir("outside") / "opfer.txt";
    testenv::writeFile(victim, "victim");
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::remove(copy);
    std::filesystem::create_symlink(victim, copy);
    for (int print = 0; print < 2; ++print) {
        printWith([](TpFrmPrnRapport1&) {}, 1);
        EXPECT_EQ(testenv::readFile(victim), "victim");
        EXPECT_FALSE(std::filesystem::is_symlink(copy));
        EXPECT_EQ(testenv::readFile(copy), testenv::readFile(programFolder() / "Listen" / "Rapport1.lst"));
    }
}

TEST_F(RapportDruckWalk, TheBlankFormPrintsDottedLinesAndNoPlaceOrDate) {
    SetDruckEngine(&rec);
    JoxAppData().WriteBool("Regie", "Sort", true, true);
    printWith([](TpFrmPrnRapport1& d) {
        d.pCBoxDruckart->setFocus();
        for (int i = 0; i < 3; ++i) QTest::keyClick(d.pCBoxDruckart, Qt::Key_Down);
        ASSERT_EQ(d.pCBoxDruckart->currentIndex(), 3);
    }, 1);  // report 9's rows print too, its position without text told
    const std::string D(66, '.'), S = " " + std::string(37, '.');
    EXPECT_EQ(rec.value(report::DeclKind::Field, "vFIUnternehmung"),
              "\n\n" + T("T_2137") + S + "\n\n\n" + T("T_1136") + "\n\n\n" + D);
    EXPECT_EQ(rec.value(report::DeclKind::Field, "vFIBauherrschaft"), "\n\n\n\n\n" + T("T_1360") + "\n\n\n" + D);
    EXPECT_EQ(rec.value(report::DeclKind::Variable, "vDate"), "");
    EXPECT_EQ(rec.value(report::DeclKind::Variable, "vAdrB"), "");
    // Fifteen dotted rows after the report's rows.
    const auto nr = values("field", "vSIPosNr");
    ASSERT_GE(nr.size(), 15u);
    EXPECT_EQ(nr.back(), std::string(19, '.'));
}

TEST_F(RapportDruckWalk, TheReportsPrintToPdfWithTheirRowsAndTotals) {
    const std::filesystem::path pdf = samplePdf("rapportdruck");
    std::string stopped;
    printDialog([&](TpFrmPrnRapport1& d) {
        ctrlClick(d, 0);
        ctrlClick(d, 1);
        // Report 9's position without text is told, then the preview comes.
        whenModal([&](QWidget* m) { QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection); });
        whenModal([&](QWidget* m) {
            auto* preview = qobject_cast<report::PreviewWindow*>(m);
            if (!preview) {
                stopped = m->metaObject()->className();
                QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
                return;
            }
            std::filesystem::remove(pdf);
            EXPECT_TRUE(preview->exportTo("PDF", pdf)) << preview->lastError();
            QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
        });
        click(d.pBBok);
        settleInput();
    });
    ASSERT_EQ(stopped, "");
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string text = pdfText(pdf);
    std::size_t at = 0;
    const std::vector<std::string> wants = {"Mai 2025", T("T_1358") + " 4", "Fenster einsetzen", "Maurer", "100.00",
                                            "Zuschlag", "0.20", T("T_1475"), "100.20", T("T_1358") + " 7", "Kies", "30.00",
                                            T("T_1358") + " 9", "*********************", "5.00"};
    for (const std::string& want : wants) {
        const std::size_t f = text.find(want, at);
        ASSERT_NE(f, std::string::npos) << want << "\n" << text;
        at = f + 1;
    }
    // Each report from its own first page.
    EXPECT_GE(std::count(text.begin(), text.end(), '\f'), 3);
}

// The designer button shows only with the developer switch and opens our designer on the
// work-report layout with the page, head and row names of the chosen kind.
TEST_F(RapportDruckWalk, DesignerOpensTheWorkReportLayoutWithItsNames) {
    printDialog([](TpFrmPrnRapport1& d) { EXPECT_FALSE(d.pLLDesigner->isVisible()); });
    JoxRegistry::WriteBool("JoX", "testen", true, true);
    std::string title, names;
    bool loaded = false;
    printDialog([&](TpFrmPrnRapport1& d) {
        ASSERT_TRUE(d.pLLDesigner->isVisible());
        whenModal([&](QWidget* m) {
            auto* designer = qobject_cast<report::LayoutDesigner*>(m);
            ASSERT_NE(designer, nullptr) << m->metaObject()->className();
            title = designer->windowTitle().toStdString();
            loaded = designer->loaded();
            if (auto* t = designer->findChild<QTableWidget*>())
                for (int r = 0; r < t->rowCount(); ++r)
                    if (t->item(r, 1)) names += t->item(r, 1)->text().toStdString() + " ";
            designer->resize(1100, 800);
            designer->grab().save(testenv::shot("tmprint2", "designer-rapport.png"));
            QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
        });
        click(d.pLLDesigner);
        settleInput();
    });
    JoxRegistry::WriteBool("JoX", "testen", false, true);
    EXPECT_EQ(title, "Rapport1");
    EXPECT_TRUE(loaded);
    for (const char* name : {"vTitArbeit ", "vTitBetrifft "})
        EXPECT_NE(names.find(name), std::string::npos) << name << "\n" << names;
}

// The "?" of the title bar opens the help page of the work-report print.
TEST_F(RapportDruckWalk, TheTitleBarsHelpButtonOpensTheWorkReportPrintsPage) {
    testenv::FakeOpener opener;  // the user's web browser
    printDialog([](TpFrmPrnRapport1& d) {
        auto* help = d.findChild<QToolButton*>("pLMDCaptionButtons1");
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        click(help);
    });
    EXPECT_EQ(opener.opened(), std::vector<std::string>{maincommands::WebAddress(maincommands::Web::Help) +
                                                        JoxHelp().TopicPage(934)});
}

}  // namespace
}  // namespace acceptance
