// The print run behind the print dialog's OK in the program's own window on the demo tenant with
// its factory settings: "Drucken" on an open document, the dialog's choices, OK; the job frame,
// the loop over the position rows, the totals and the settings it stores.
#include "AcceptanceWiring.h"

#include "documents/ZtotDeckblatt.h"
#include "foundation/IniTexte.h"
#include "foundationui/TpMessagefrm.h"
#include "foundation/JoxAppData.h"
#include "platform/report/core/RecordingEngine.h"
#include "printing/DokDruckStatus.h"
#include "printing/DruckDatenVerbinden.h"
#include "printing/DruckEngine.h"
#include "printing/TpFrmPrnDoku1folge.h"

#include <QAction>
#include <QPushButton>
#include <QCheckBox>
#include <QSpinBox>
#include <QTest>

#include <algorithm>
#include <string_view>

namespace acceptance {
namespace {

class PrintRunWalk : public WiringWalk {
protected:
    void SetUp() override {
        WiringWalk::SetUp();
        SetDruckEngine(&rec);
    }
    void TearDown() override {
        SetDruckEngine(nullptr);
        WiringWalk::TearDown();
    }
    // "Drucken" on the open document: `f` works the dialog, which is closed afterwards if still open.
    void printDialog(const std::function<void(TpFrmPrnDoku1folge&)>& f) {
        whenModal([f](QWidget* m) {
            auto* d = qobject_cast<TpFrmPrnDoku1folge*>(m);
            ASSERT_NE(d, nullptr) << m->metaObject()->className();
            f(*d);
            if (d->isVisible()) QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
        });
        click(window().pTBFormular);
        wait(200);
        expectModalsAnswered();
    }
    // OK in the dialog after `choose`; the message windows the run shows are answered by `answers`
    // (true: the left button, yes), in order.
    void printWith(const std::function<void(TpFrmPrnDoku1folge&)>& choose, std::vector<bool> answers = {}) {
        printDialog([this, choose, answers](TpFrmPrnDoku1folge& d) {
            if (choose) choose(d);
            for (bool yes : answers) answerMessage(yes);
            click(d.pBBok);
            wait(50);
            EXPECT_FALSE(d.isVisible());  // the run ends with the dialog closed
        });
    }
    // The next message window answered by its left button (yes) or its right one (no; or its only one).
    void answerMessage(bool yes) {
        whenModal([yes](QWidget* m) {
            auto* msg = qobject_cast<TpMessagefrm*>(m);
            if (!msg) QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
            ASSERT_NE(msg, nullptr) << m->metaObject()->className();
            QPushButton* b = yes && msg->pBlinks->isVisible() ? msg->pBlinks : msg->pBrechts;
            QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection);
        });
    }
    // Whether a message window of the walk showed the text of `key`.
    bool asked(const char* key) const {
        const std::string text = IniTexte::Text(key);
        for (const auto& m : messages())
            if (m.find(text) != std::string::npos) return true;
        return false;
    }
    int calls(const char* name) const {
        int n = 0;
        for (const auto& e : rec.entries("call"))
            if (e.name == name) ++n;
        return n;
    }
    std::string printOptionText(int n) const {
        std::string v;
        for (const auto& e : rec.entries("printoption"))
            if (e.name == std::to_string(n) && e.type == "text") v = e.value;
        return v;
    }
    // A new document of the demo project with one position whose price is 0: nothing to add up.
    void documentWithoutAmounts() {
        newDocument("OF-900", "Ohne Preise");
        openPositionsTab();
        typePosition(1, "Wand streichen", "m2", "10", "0");
    }

    // The printer's side: the engine's calls recorded instead of printed.
    report::RecordingEngine rec;
};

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
    EXPECT_TRUE(DruckStatus().AdressTitelDrucken);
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
                for (int i = 0; i < 50 && z->pAdvSGZtot->cell(1, 1).empty() && z->pAdvSGZtot->cell(2, 1).empty(); ++i) wait(20);
                if (!choose) return click(z->pBBzurueck);
                EXPECT_TRUE(z->pCBox[0]->isChecked());  // every subtotal of level 1, as the dialog opens
                EXPECT_TRUE(z->pAdvSGZtot->checkBoxState(0, 1));
                click(z->pBBok);
            });
            click(d.pBBok);
            wait(50);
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
    documentWithoutAmounts();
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
        EXPECT_EQ(DruckStatus().DruckSprache, c.language);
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

}  // namespace
}  // namespace acceptance
