// What the commands do with a value typed into the open document and left open, in the cases a
// user met: a window over the tenant's data opened and closed again, the menu's backups, a switch
// to another tenant, the windows the tabs' buttons open over the stored document.
#include "CommandScan.h"
#include "CommandsWalk.h"

#include "accounting/TpFrmKostenanalyse1.h"
#include "conditions/TextbauStore.h"
#include "conditions/Textbausuch.h"
#include "conditions/TpTSKonditionen.h"
#include "editor/TpTSAdressen.h"
#include "editor/TpTSBasisdaten.h"
#include "editor/TpTSVortxt.h"
#include "exchange/DocumentForms.h"
#include "foundation/IniMandant.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"
#include "mainwindow/TpFrmMandWaehlen.h"
#include "mainwindow/TpFrmPcWechselSich.h"
#include "masterdata/TpFrmAdressen.h"
#include "masterdata/TpFrmArtikelSumme.h"
#include "platform/widgets/InspectorBar.h"
#include "platform/widgets/RichEdit.h"
#include "positions/PosiRaster.h"
#include "positions/Positionen.h"
#include "positions/TpTSPositionen.h"

#include <QClipboard>
#include <QFileDialog>
#include <QKeySequence>
#include <QTextCursor>
#include <QTreeWidget>

namespace acceptance::commandswalk {
namespace {

class CommandFaults : public CommandsWalk {};

// "10" typed into A1's percent, "Adressen" opened and closed, "Ordner", the offer opened again.
TEST_F(CommandFaults, AConditionLeftOpenSurvivesTheAddressWindowAndTheBrowser) {
    TpMainfrm& w = begin();
    open("OF-001");
    tab(w.pTSKonditionen);
    widgets::StringGrid* k = w.pTSKonditionen->pAdvSGKond;
    const int a1 = keyRow(k, "A1");
    ASSERT_GT(a1, 0);
    typeOpen(k, 3, a1, "10");
    deactivate();
    std::string whenShown = "<not shown>";
    whenModal([&](QWidget* m) {
        EXPECT_NE(qobject_cast<TpFrmAdressen*>(m), nullptr) << m->metaObject()->className();
        whenShown = storedValue(KONDI_VALUE("PRO01", "TA"));
        QTimer::singleShot(0, m, [m] { m->close(); });  // its close box
    });
    click(w.pTBAdressen);
    settle();
    expectModalsAnswered();
    EXPECT_NEAR(JoxStrings::ToNumber(whenShown, false), 10, 0.001) << whenShown;
    EXPECT_NEAR(JoxStrings::ToNumber(k->cell(3, a1), false), 10, 0.001) << k->cell(3, a1);
    open("OF-001");
    tab(w.pTSKonditionen);
    EXPECT_NEAR(JoxStrings::ToNumber(k->cell(3, keyRow(k, "A1")), false), 10, 0.001) << k->cell(3, keyRow(k, "A1"));
    EXPECT_NEAR(JoxStrings::ToNumber(storedValue(KONDI_VALUE("PRO01", "TA")), false), 10, 0.001);
}

// "Best 4711" typed into the header's reference and left open, then "Sicherung > Vollsicherung
// Mandant" run to its end: the archive holds it, read back from the file.
TEST_F(CommandFaults, TheMenuFullBackupArchivesTheReferenceLeftOpen) {
    TpMainfrm& w = begin();
    open("OF-001");
    tab(w.pTSBasisdaten);
    typeOpen(w.pTSBasisdaten->pERef, "Best 4711");
    deactivate();
    const std::string target = "d:\\CmdSich\\Voll.zip";
    std::filesystem::create_directories(os::toHostPath("d:\\CmdSich"));
    std::string whenShown = "<not shown>";
    whenModal([&](QWidget* m) {
        auto* backup = qobject_cast<TpFrmSichVoll*>(m);
        ASSERT_NE(backup, nullptr) << m->metaObject()->className();
        whenShown = storedValue("SELECT REFE FROM JoxBasis WHERE PKEY = 'B01'");
        QTimer::singleShot(0, backup, [backup, target] {
            backup->pEPath->setText(QString::fromStdString(target));
            click(backup->pBBok);
        });
    });
    whenModal(answer);  // the backup's end is told
    chooseMenuItem(w.menuBar(), w.pMMenuSicherungVollsicherung);
    ASSERT_TRUE(waitUntil([] { return QApplication::activeModalWidget() == nullptr; }));
    settle();
    expectModalsAnswered();
    EXPECT_EQ(whenShown, "Best 4711");
    EXPECT_EQ(archived(os::toHostPath(target), "SELECT REFE FROM JoxBasis WHERE PKEY = 'B01'"), "Best 4711");
    EXPECT_EQ(w.pTSBasisdaten->pERef->text().toStdString(), "Best 4711");
}

// The PC move's backup: the working database holds the reference when its window opens.
TEST_F(CommandFaults, ThePcMoveBackupFindsTheReferenceStored) {
    TpMainfrm& w = begin();
    open("RE-001");
    tab(w.pTSBasisdaten);
    typeOpen(w.pTSBasisdaten->pERef, "Best 4711");
    deactivate();
    std::string whenShown = "<not shown>";
    whenModal([&](QWidget* m) {
        EXPECT_NE(qobject_cast<TpFrmPcWechselSich*>(m), nullptr) << m->metaObject()->className();
        whenShown = storedValue("SELECT REFE FROM JoxBasis WHERE PKEY = 'B01'");
        key(m, Qt::Key_Escape);
    });
    chooseMenuItem(w.menuBar(), w.pMMenuPCWechselAlter);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(whenShown, "Best 4711");
    EXPECT_TRUE(owned());
}

// A switch to a second tenant, then the program closed: the second tenant's settings name none of
// the first tenant's documents.
TEST_F(CommandFaults, ATenantSwitchLeavesNoDocumentNamesOfTheFirstTenant) {
    TpMainfrm& w = begin();
    // A second tenant: a copy of the demo's data folder, with settings of its own.
    const std::string firstData = JoxPfade().DataPath();
    const std::filesystem::path second = os::toHostPath("d:\\Zweitdaten");
    std::filesystem::remove_all(second);
    std::filesystem::create_directories(second.parent_path());
    std::filesystem::copy(os::toHostPath(firstData), second, std::filesystem::copy_options::recursive);
    IniMandant().WriteString("Zweit", "RududIniPfad", "d:\\Zweitdaten");
    IniMandant().WriteString("Zweit", "UserAPName", IniMandant().ActiveUserName());
    open("OF-001");
    ASSERT_EQ(::Dokument().aKBezDoku, "OF-001");
    const std::string first = ::Tenant().aMandant;
    whenModal([](QWidget* d) {
        auto* choice = qobject_cast<TpFrmMandWaehlen*>(d);
        ASSERT_NE(choice, nullptr) << d->metaObject()->className();
        QTimer::singleShot(0, choice, [choice] {
            QTreeWidget* tree = choice->pInspectorBar1->view();
            const auto items = tree->findItems("Zweit", Qt::MatchExactly | Qt::MatchRecursive);
            if (!items.isEmpty()) {
                tree->scrollToItem(items.front());
                const QRect r = tree->visualItemRect(items.front());
                // A real double click: press and release, then the second press.
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
                QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
                return;
            }
            ADD_FAILURE() << "no tenant Zweit in the list";
            choice->reject();
        });
    });
    whenModal(answer);  // the switch is told
    chooseMenuItem(w.menuBar(), w.pMMenuMandantWaehlen);
    settle();
    until([&w] { return !w.pTimerNachActivate->isActive(); });
    expectModalsAnswered();
    ASSERT_EQ(::Tenant().aMandant, "Zweit");
    ASSERT_NE(::Tenant().aMandant, first);
    EXPECT_TRUE(owned());
    closeWindow();
    // Read as the next start reads them: the second tenant is the active one.
    const JoxAppData a;
    EXPECT_NE(a.ReadString("Aktiv", "KBezOrdner", ""), "Seeweg 12");
    EXPECT_NE(a.ReadString("Aktiv", "KBezDoku", ""), "OF-001");
}

// A text field's own edit menu is the toolkit's, not a command: the header's reference typed and
// left open, then right-clicked and an item of its menu chosen. The item does its work on the
// field, and the document is neither stored nor asked about.
TEST_F(CommandFaults, ATextFieldsOwnEditMenuWorksOnTheFieldAndStoresNothing) {
    struct Case {
        const char* item;
        QKeySequence::StandardKey key;  // the toolkit's item shows the key that does the same
        const char* field;              // what the field reads after the item
        bool selected;                  // its whole text selected
    };
    const Case cases[] = {
        {"select all", QKeySequence::SelectAll, "B-47", true},
        {"paste", QKeySequence::Paste, "B-4711", false},
    };
    const char* const ref = "SELECT REFE FROM JoxBasis WHERE PKEY = 'B01'";
    TpMainfrm& w = begin();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        open("OF-001");
        tab(w.pTSBasisdaten);
        const std::string stored = storedValue(ref);
        QApplication::clipboard()->setText("11");
        QLineEdit* line = w.pTSBasisdaten->pERef;
        typeOpen(line, "B-47");
        ASSERT_EQ(line->cursorPosition(), line->text().size());
        const auto until = [](const std::function<bool()>& done) { return waitUntil(done); };
        const QString shortcut = "\t" + QKeySequence(c.key).toString(QKeySequence::NativeText);
        const auto is = [&shortcut](const QAction* a) { return a->text().endsWith(shortcut); };
        EXPECT_TRUE(choosePopupItem(c.item, is, [line] { commandscan::RightClick(line, line->rect().center()); }, until))
            << "the reference shows no edit menu";
        settle();
        EXPECT_EQ(line->text().toStdString(), c.field);
        EXPECT_EQ(line->hasSelectedText() && line->selectedText() == line->text(), c.selected) << line->selectedText().toStdString();
        EXPECT_EQ(storedValue(ref), stored) << "the edit menu stored the document";
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
    expectModalsAnswered();
}

// --- the windows of the tabs' buttons over the stored document ---------------------------------

// A value typed on a button's tab and left open, then the button clicked: the window it opens is
// met when it shows, what the working database (or the document index) holds read then and `work`
// done in it. What the select gave when the window showed.
// The end amount of the open document as the project browser lists it.
const char* const kIndexTotal = "SELECT DK_BRUTTO FROM JoxTable WHERE DK_ALIASDOKU = ?1";

class TabWindowFaults : public CommandFaults {
protected:
    std::string clickAndMeet(QAbstractButton* button, const std::string& select, const std::function<void(QWidget*)>& work,
                             bool index = false) {
        deactivate();
        std::string whenShown = "<not shown>";
        whenModal([&](QWidget* m) {
            whenShown = storedValue(select, index);
            work(m);
            // A window the work failed in is not left open over the walk.
            if (::testing::Test::HasFailure()) QTimer::singleShot(0, m, [m] { m->close(); });
        });
        click(button);
        settle();
        expectModalsAnswered();
        return whenShown;
    }
};

// " Gartenhaus" typed at the end of the preface and selected, the first text block chosen: the
// preface is stored when the picker shows, and the block takes the place of the selection. Then
// " Gartenhaus" typed again with the cursor left inside it: the next block goes in at the cursor.
TEST_F(TabWindowFaults, TheTextBlockGoesInAtTheCursorOfAPrefaceStoredFirst) {
    TpMainfrm& w = begin();
    // A block of the tenant's, laid down as its master data window stores one.
    ASSERT_TRUE(textbau::Speichern("1", "Gruss", "{\\rtf1\\ansi Freundliche Gruesse}"));
    open("OF-001");
    tab(w.pTSVortxt);
    widgets::RichEdit* e = w.pTSVortxt->pLMDREVortxt;
    for (const bool selected : {true, false}) {
        SCOPED_TRACE(selected ? "over the selection" : "at the cursor");
        click(e);
        key(e, Qt::Key_End, Qt::ControlModifier);
        type(e, " Gartenhaus");
        if (selected) {
            key(e, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
            ASSERT_EQ(e->textCursor().selectedText(), "Gartenhaus");
        } else {
            for (int n = 0; n < 4; ++n) key(e, Qt::Key_Left);  // "Garten|haus"
        }
        const QString before = e->toPlainText();
        const int from = e->textCursor().selectionStart(), to = e->textCursor().selectionEnd();
        QString block;
        const std::string whenShown = clickAndMeet(w.pTSBasisdaten->pBBTextbau, BASIS("RTFT", "V01"), [&](QWidget* m) {
            auto* s = qobject_cast<TpFrmTextbauSuch*>(m);
            ASSERT_NE(s, nullptr) << m->metaObject()->className();
            // The first block of the list, its text previewed, then OK.
            ASSERT_TRUE(waitUntil([s] { return s->pAdvSGTxt->isVisible() && s->pAdvSGTxt->rowCount() > 1 && !s->NrOfRow(1).empty(); }));
            clickCell(s->pAdvSGTxt, 1, 1);
            ASSERT_TRUE(waitUntil([s] { return !s->pLMDREText->toPlainText().trimmed().isEmpty(); }));
            block = s->pLMDREText->toPlainText().trimmed();
            click(s->pBBok);
        });
        EXPECT_NE(posi::RtfNachText(whenShown).find("Gartenhaus"), std::string::npos) << whenShown;
        ASSERT_FALSE(block.isEmpty());
        const QString now = e->toPlainText();
        EXPECT_EQ(now.left(from), before.left(from)) << now.toStdString();
        EXPECT_EQ(now.indexOf(block, from), from) << now.toStdString();
        EXPECT_TRUE(now.endsWith(before.mid(to))) << now.toStdString();
        EXPECT_EQ(now.count("Gartenhaus"), 0) << now.toStdString();
    }
}

// "10" typed into A1's percent and left open: the totals' window finds the end amount it gives
// in the document index and lists the units of the offer's positions.
TEST_F(TabWindowFaults, TheArticleTotalsListTheRowsWithAConditionStoredFirst) {
    TpMainfrm& w = begin();
    open("OF-001");
    std::vector<std::string> units;
    widgets::StringGrid* positions = w.pTSPositionen->pAdvSGPosiB;
    for (int r = 1; r < positions->rowCount(); ++r) {
        const std::string meh = positions->cell(posi::cMeh, r);
        if (!meh.empty() && meh.find('*') == std::string::npos && !JoxStrings::Trim(positions->cell(posi::cText, r)).empty())
            units.push_back(meh);
    }
    ASSERT_FALSE(units.empty());
    tab(w.pTSKonditionen);
    widgets::StringGrid* k = w.pTSKonditionen->pAdvSGKond;
    typeOpen(k, 3, keyRow(k, "A1"), "10");
    std::vector<std::string> listed;
    const std::string whenShown = clickAndMeet(w.pTSKonditionen->pBBArtikelSumme, kIndexTotal, [&](QWidget* m) {
        auto* a = qobject_cast<TpFrmArtikelSumme*>(m);
        ASSERT_NE(a, nullptr) << m->metaObject()->className();
        widgets::StringGrid* g = a->pAdvSGArtSumme;
        // Computed once the window shows: until its grand total row stands.
        const auto total = [g] {
            for (int r = 1; r < g->rowCount(); ++r)
                if (g->cell(2, r) == IniTexte::Text("T_123")) return true;
            return false;
        };
        ASSERT_TRUE(waitUntil(total));
        for (int r = 1; r < g->rowCount(); ++r)
            if (!g->cell(3, r).empty()) listed.push_back(g->cell(3, r));
        click(a->pBBzurueck);
    }, true);
    EXPECT_NEAR(JoxStrings::ToNumber(whenShown, false), 17950, 0.001) << whenShown;
    std::sort(units.begin(), units.end());
    units.erase(std::unique(units.begin(), units.end()), units.end());
    std::sort(listed.begin(), listed.end());
    listed.erase(std::unique(listed.begin(), listed.end()), listed.end());
    EXPECT_EQ(listed, units);
}

// "10" typed into K1's percent and left open: the cost analysis finds the end amount it gives in
// the document index and shows its cost types.
TEST_F(TabWindowFaults, TheCostAnalysisFindsAConditionStoredFirst) {
    JoxAppData().WriteBool("Allgemein", "KESchalter", true, true);
    TpMainfrm& w = begin();
    open("OF-001");
    tab(w.pTSKonditionen);
    widgets::StringGrid* k = w.pTSKonditionen->pAdvSGKond;
    typeOpen(k, 3, keyRow(k, "K1"), "10");
    std::string total = "<not shown>";
    const std::string whenShown = clickAndMeet(w.pTSKonditionen->pBBKostAnalyse, kIndexTotal, [&](QWidget* m) {
        auto* a = qobject_cast<TpFrmKostenanalyse1*>(m);
        ASSERT_NE(a, nullptr) << m->metaObject()->className();
        total = a->pAdvSGAnalyse->cell(0, 11);
        click(a->pBBzurueck);
    }, true);
    EXPECT_NEAR(JoxStrings::ToNumber(whenShown, false), 17950, 0.001) << whenShown;
    EXPECT_EQ(total, IniTexte::Text("T_123"));
}

// The debtor's name typed and left open: the e-invoice data open on the one click and find it
// stored.
TEST_F(TabWindowFaults, TheEInvoiceDataOpenOnOneClickWithTheAddressStoredFirst) {
    JoxAppData().WriteBool("ZUGFeRD", "aktiv", true, true);
    TpMainfrm& w = begin();
    open("RE-001");
    tab(w.pTSAdressen);
    typeOpen(w.pTSAdressen->pEDName, "Keller-Neu");
    bool opened = false;
    const std::string whenShown =
        clickAndMeet(w.pTSAdressen->pBBZUGFeRD, "SELECT NAME FROM JoxAdressen WHERE PKEY = 'A01'", [&](QWidget* m) {
            opened = m->objectName() == "pFrmZUGFeRDStamm";
            EXPECT_TRUE(opened) << m->objectName().toStdString();
            QTimer::singleShot(0, m, [m] { m->close(); });
        });
    EXPECT_TRUE(opened);
    EXPECT_EQ(whenShown, "Keller-Neu");
}

// " frisch" typed after position 1.1's text and left open in the text's editor: the export's save
// dialog shows and the working database holds the text by then.
TEST_F(TabWindowFaults, TheExcelExportShowsItsSaveDialogWithAPositionStoredFirst) {
    TpMainfrm& w = begin();
    open("OF-001");
    tab(w.pTSPositionen);
    widgets::StringGrid* g = w.pTSPositionen->pAdvSGPosiB;
    const int row = keyRow(g, "102", posi::cPKey);
    ASSERT_GT(row, 0);
    clickCell(g, posi::cText, row);
    if (!g->isEditing()) type(g, " ");
    ASSERT_TRUE(g->isEditing());
    key(g->editorWidget(), Qt::Key_End, Qt::ControlModifier);
    type(g->editorWidget(), " frisch");
    bool saving = false;
    const std::string whenShown = clickAndMeet(w.pTSPositionen->pLMDExcelExport, POSITION_1_1("POSTXT"), [&](QWidget* m) {
        auto* d = qobject_cast<QFileDialog*>(m);
        saving = d && d->acceptMode() == QFileDialog::AcceptSave;
        EXPECT_TRUE(saving) << m->metaObject()->className();
        QTimer::singleShot(0, m, [m] { key(m, Qt::Key_Escape); });
    });
    EXPECT_TRUE(saving);
    EXPECT_NE(posi::RtfNachText(posi::Text_dekodieren(whenShown)).find("frisch"), std::string::npos) << whenShown;
}

}  // namespace
}  // namespace acceptance::commandswalk
