// The print run behind the print dialog's OK in the program's own window on the demo tenant with
// its factory settings: "Drucken" on an open document, the dialog's choices, OK; the job frame,
// the loop over the position rows, the totals and the settings it stores.
#include "PrintDialogWalk.h"

#include "documents/ZtotDeckblatt.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "platform/os/Paths.h"
#include "printing/DokDruckStatus.h"
#include "printing/DruckDatenVerbinden.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QTest>

#include <algorithm>
#include <string_view>

namespace acceptance {
namespace {

class PrintRunWalk : public PrintDialogWalk {};

TEST_F(PrintRunWalk, OkPrintsTheDocumentOnItsLayoutAndStoresTheChoices) {
    start();
    openFromBrowser("OF-001");
    rec.scriptPrintFields({report::kPageFull});
    printWith([](TpFrmPrnDoku1folge& d) {
        click(d.pCBoxAdrTitel);
        ASSERT_TRUE(d.pCBoxAdrTitel->isChecked());
        d.pSECopies->setValue(2);
    });
    const auto starts = rec.entries("start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(std::filesystem::path(starts[0].name).filename(), "Devis.lst");
    EXPECT_EQ(printOptionText(report::opt::kMedium), "PRV");
    EXPECT_EQ(rec.value(report::DeclKind::Variable, "iAnzCopies"), "3");
    // The positions' amounts (320 x 28.50, 140 x 32.00, 12 x 185.00 and the lump sum) make the
    // printed sum: no question about a print without amounts. The first row did not fit and
    // printed again after a new page.
    EXPECT_FALSE(asked("T_795"));
    EXPECT_DOUBLE_EQ(Flags().GedruckteSumme, 18450.0);
    EXPECT_FALSE(Flags().KeineTotale);
    EXPECT_GT(calls("printFields"), 4 + 1);
    EXPECT_GE(calls("print"), 2);
    EXPECT_EQ(calls("printFieldsEnd"), 1);
    EXPECT_EQ(calls("printEnd"), 1);
    EXPECT_FALSE(rec.hasCallback());
    EXPECT_EQ(JoxAppData().ReadInteger("Adressen", "Titeldruck", -1), 1);
    EXPECT_EQ(JoxAppData().ReadInteger("Briefkopf", "Lastdruck", -1), 1);
    EXPECT_EQ(JoxAppData().ReadInteger("Kopien", "Anzahl", -1), 2);
    EXPECT_TRUE(DruckDatenJobAktuell().schalter.AdressTitelDrucken);  // what the print took
}

TEST_F(PrintRunWalk, TheCoverSheetAsksForItsSubtotalsAndClosingTheChoicePrintsNothing) {
    start();
    openFromBrowser("OF-001");
    widgets::StringGrid* g = window().pTSPositionen->pAdvSGPosiB;
    int subtotal = -1;
    for (int r = 1; r < g->rowCount() && subtotal < 0; ++r)
        if (g->cell(7, r) == "Z*") subtotal = r;
    ASSERT_GT(subtotal, 0);
    for (const bool choose : {false, true}) {
        SCOPED_TRACE(choose);
        rec.clearLog();
        int shown = 0;
        printDialog([&](TpFrmPrnDoku1folge& d) {
            click(d.pCBDeckblatt);
            answerMessage(false);  // the document after the cover sheet: no
            whenModal([&](QWidget* m) {
                auto* z = qobject_cast<TpFrmZtotDeckblatt*>(m);
                if (!z) QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
                ASSERT_NE(z, nullptr) << m->metaObject()->className();
                ++shown;
                waitUntil([z] { return !z->pAdvSGZtot->cell(1, 1).empty() || !z->pAdvSGZtot->cell(2, 1).empty(); });
                if (!choose) return click(z->pBBzurueck);
                EXPECT_TRUE(z->pCBox[0]->isChecked());  // every subtotal of level 1, as the dialog opens
                EXPECT_TRUE(z->pAdvSGZtot->checkBoxState(0, 1));
                click(z->pBBok);
            });
            click(d.pBBok);
            settleInput();
        });
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(rec.entries("start").size(), choose ? 1u : 0u);
        if (choose) EXPECT_EQ(DruckDatenJobAktuell().lauf.DeckblattZeilen, "\t" + std::to_string(subtotal) + "\t");
    }
}

// Positions without amounts: the print asks whether the totals go on it all the same. Yes prints
// them with their header row, no the one empty row in their place.
TEST_F(PrintRunWalk, TheQuestionForATotalWithoutAmountsDecidesTheTotals) {
    start();
    documentWith("OF-900", "Wand streichen", "0");  // nothing to add up
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        rec.clearLog();
        const std::size_t before = messages().size();
        printWith({}, {yes});
        std::string shown;
        for (std::size_t i = before + 1; i < messages().size(); ++i) shown += messages()[i] + "\n";
        EXPECT_NE(shown.find(IniTexte::Text("T_795")), std::string::npos) << shown;
        EXPECT_EQ(Flags().KeineTotale, !yes);
        if (!yes) {
            EXPECT_EQ(rec.value(report::DeclKind::Variable, "iTabAuto"), "1");
            continue;
        }
        // The header of the totals: the row printed as the first with control value 6 (the VAT
        // choice on its first item) carries the totals label.
        std::string steuerung, menge, header;
        for (const report::LogEntry& e : rec.log()) {
            if (e.kind == "field" && e.name == "iSteuerung") steuerung = e.value;
            if (e.kind == "field" && e.name == "Menge") menge = e.value;
            if (e.kind == "call" && e.name == "printFields" && steuerung == "6" && header.empty()) header = menge;
        }
        EXPECT_EQ(header.rfind(IniTexte::Text("T_625", "", 0) + " ", 0), 0u) << header;
    }
}

TEST_F(PrintRunWalk, LetterFunctionAndQuantitiesOnlyPrintNoTotalsAndAskNothing) {
    start();
    openFromBrowser("OF-001");
    for (const char* option : {"pCBBrieffunktion", "pCBMenge"}) {
        SCOPED_TRACE(option);
        rec.clearLog();
        printWith([option](TpFrmPrnDoku1folge& d) {
            auto* b = d.findChild<QCheckBox*>(option);
            ASSERT_NE(b, nullptr);
            click(b);
        });
        EXPECT_FALSE(asked("T_795"));
        EXPECT_TRUE(Flags().KeineTotale);
        EXPECT_EQ(rec.value(report::DeclKind::Variable, "iTabAuto"), "1");  // the one empty row
    }
}

TEST_F(PrintRunWalk, ARefusedJobStartTellsTheUserAndPrintsNothing) {
    start();
    openFromBrowser("OF-001");
    rec.scriptStart(report::kErrLayoutMissing);  // the printer refuses the job
    printWith({}, {true});
    EXPECT_TRUE(asked("T_1216"));
    EXPECT_EQ(calls("printFields"), 0);
    EXPECT_EQ(calls("printEnd"), 0);
}

// The print language is that of the addressed panel's language boxes on the addresses tab.
TEST_F(PrintRunWalk, ThePrintLanguageFollowsTheAddressedPanel) {
    JoxAppData().WriteBool("Allgemein", "KdMehrsprachig", true, true);  // the settings' customers of several languages
    start();
    openFromBrowser("OF-001");
    struct Case {
        std::vector<const char*> boxes;
        int language;
    } cases[] = {{{"pCBDFr"}, 1},
                 {{"pCBDFr", "pCBDIt"}, 2},  // the later of German, French, Italian
                 {{}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        chooseTab(window().pTSAdressen);
        for (const char* name : {"pCBDDe", "pCBDFr", "pCBDIt"}) {
            auto* b = window().pTSAdressen->findChild<QCheckBox*>(name);
            ASSERT_NE(b, nullptr) << name;
            const bool on = std::find(c.boxes.begin(), c.boxes.end(), std::string_view(name)) != c.boxes.end();
            if (b->isChecked() != on) click(b);
            ASSERT_EQ(b->isChecked(), on) << name;
        }
        printWith({});
        EXPECT_EQ(DruckDatenJobAktuell().schalter.DruckSprache, c.language);
    }
}

TEST_F(PrintRunWalk, TheExportMenuPrintsToRtfAndKeepsTheDialogOpen) {
    start();
    openFromBrowser("OF-001");
    printDialog([this](TpFrmPrnDoku1folge& d) {
        d.pRTFexport->trigger();
        EXPECT_EQ(printOptionText(report::opt::kMedium), "RTF");
        EXPECT_TRUE(d.isVisible());
        std::string file;
        for (const auto& e : rec.entries("option"))
            if (e.name == std::to_string(report::opt::kExportFile)) file = e.value;
        ASSERT_GE(file.size(), 4u);
        EXPECT_EQ(file.substr(file.size() - 4), ".RTF");
    });
}

// Yes to the question after the cover sheet prints the document again without it.
TEST_F(PrintRunWalk, YesAfterTheCoverSheetPrintsTheDocumentAgainWithoutIt) {
    start();
    openFromBrowser("OF-001");
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        rec.clearLog();
        const std::size_t before = messages().size();
        printDialog([&](TpFrmPrnDoku1folge& d) {
            click(d.pCBDeckblatt);
            answerMessage(yes);  // the document after the cover sheet?
            whenModal([](QWidget* m) {
                auto* z = qobject_cast<TpFrmZtotDeckblatt*>(m);
                if (!z) QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
                ASSERT_NE(z, nullptr) << m->metaObject()->className();
                click(z->pBBok);  // every subtotal of level 1, as the dialog opens
            });
            click(d.pBBok);
            settleInput();
            EXPECT_EQ(d.pCBDeckblatt->isChecked(), !yes);
        });
        std::string shown;
        for (std::size_t i = before; i < messages().size(); ++i) shown += messages()[i] + "\n";
        EXPECT_NE(shown.find(IniTexte::Text("T_1646")), std::string::npos) << shown;
        EXPECT_EQ(started().size(), yes ? 2u : 1u);
    }
}

// Only a subtotal row ("Z*") gives the cover sheet something to list; a unit that merely begins
// with a Z, such as hundredweights, is none.
TEST_F(PrintRunWalk, ACoverSheetWithoutSubtotalsIsRefused) {
    start();
    for (const char* unit : {"m2", "Ztr"}) {
        SCOPED_TRACE(unit);
        newDocument(std::string("OF-9") + unit, std::string("Deckblatt ") + unit);
        openPositionsTab();
        typePosition(1, "Wand streichen", unit, "10", "12");
        const std::size_t before = messages().size();
        printWith([this](TpFrmPrnDoku1folge& d) {
            click(d.pCBDeckblatt);
            answerMessage(false);  // the document after the cover sheet: no
            answerMessage(true);   // told
        });
        ASSERT_GT(messages().size(), before);
        EXPECT_NE(messages().back().find(IniTexte::Text("T_1362")), std::string::npos) << messages().back();
        EXPECT_TRUE(started().empty());
    }
}

// The printer button starts the layout of the document's kind from the user's own copy of the
// layouts, for the printer choice only.
TEST_F(PrintRunWalk, ThePrinterButtonStartsTheLayoutOfTheDocumentKind) {
    start();
    openFromBrowser("OF-001");
    for (const bool regie : {false, true}) {
        SCOPED_TRACE(regie);
        if (regie) newRegieDocument("RG-DRUCKER", "Drucker");
        rec.clearLog();
        printDialog([&](TpFrmPrnDoku1folge& d) {
            click(d.pBBDrucker);
            EXPECT_EQ(started(), std::vector<std::string>{regie ? "RegRech01.lst" : "Devis.lst"});
            const auto starts = rec.entries("start");
            ASSERT_EQ(starts.size(), 1u);
            ASSERT_TRUE(std::filesystem::exists(starts[0].name)) << starts[0].name;
            EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::path(starts[0].name).parent_path(),
                                                    os::toHostPath(JoxPfade().ListsPath())));
            EXPECT_EQ(rec.entries("call").size(), 0u);  // the printer choice only: no page, no end
            EXPECT_EQ(rec.value(report::DeclKind::Variable, "iAnzCopies"), "1");
        });
    }
}

TEST_F(PrintRunWalk, CtrlXPutsTheDesignedSizeBack) {
    start();
    openFromBrowser("OF-001");
    printDialog([](TpFrmPrnDoku1folge& d) {
        d.resize(700, 650);
        key(&d, Qt::Key_X, Qt::ControlModifier);
        // The designed size, as far as the dialog's own controls let it shrink.
        EXPECT_EQ(d.height(), 604);
        EXPECT_LE(d.width(), std::max(635, d.minimumSizeHint().width()));
    });
}

// A letter document type opens the dialog with the letter function, a delivery note's with
// quantities only and the address title.
TEST_F(PrintRunWalk, LetterDocumentTypesOpenWithTheirOptions) {
    start();
    openFromBrowser("OF-001");
    QComboBox* type = window().pTSBasisdaten->pCBDokTyp;
    struct Case {
        std::string type;
        std::vector<const char*> checked;
    };
    const Case cases[] = {{IniTexte::Text("T_1531") + " an Kunde", {"pCBBrieffunktion"}},
                          {IniTexte::Text("T_747"), {"pCBMenge", "pCBoxAdrTitel"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Typed into the header's document type, which takes a type of its own.
        chooseTab(window().pTSBasisdaten);
        retype(type->lineEdit(), c.type);
        key(type->lineEdit(), Qt::Key_Tab);
        ASSERT_EQ(type->currentText().toStdString(), c.type);
        printDialog([&](TpFrmPrnDoku1folge& d) {
            for (const char* name : c.checked) {
                auto* b = d.findChild<QCheckBox*>(name);
                ASSERT_NE(b, nullptr) << name;
                EXPECT_TRUE(b->isChecked()) << name;
            }
        });
    }
}

}  // namespace
}  // namespace acceptance
