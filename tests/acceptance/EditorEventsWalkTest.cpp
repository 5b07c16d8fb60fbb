// The demo offer's header and address panels as the user works them: the invoice number's keys and
// counter, the number look-up and the next number, the take-over into the address master, the
// window address, the directory record, the grid file of the postal code, the search by number and
// the clear button.
#include "AcceptanceEditing.h"

#include "ModalAnswers.h"
#include "TestEnv.h"
#include "editor/Suchadresse.h"
#include "editor/TpTSAdressen.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxMessage.h"
#include "foundation/TabEintrag.h"
#include "foundationui/TpMessagefrm.h"
#include "masterdata/TpAdressenWebFrm.h"
#include "platform/db/Connection.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDate>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

#include <cstdlib>

namespace acceptance {
namespace {

class EditorEventsWalk : public EditingWalk {
protected:
    // The demo offer opened on its header page, with six-digit numbers in the address master
    // ([Rudud] "LAdrNr", as the settings give it). The window is the active one again, as after the
    // user's next click into it.
    void open(int numberWidth = 6) {
        JoxAppData().WriteInteger("Rudud", "LAdrNr", true, numberWidth);
        start();
        openFromBrowser("OF-001");
        window().activateWindow();
        QApplication::setActiveWindow(&window());
        showTab(window().pTSBasisdaten);
    }
    // The debtor's take-over button for a new master entry, and the customer type it asks for
    // answered with the one it offers.
    void takeOverNewDebtor() {
        whenModal([](QWidget* m) {
            key(m, Qt::Key_Return);
            if (m->isVisible()) QMetaObject::invokeMethod(m, "accept", Qt::QueuedConnection);
        });
        click(basis().pSBDueber);
        settle();
        expectModalsAnswered();
    }
    TpTSBasisdaten& basis() { return *window().pTSBasisdaten; }
    TpTSAdressen& addresses() { return *window().pTSAdressen; }
    // The next message window answered yes or no.
    void answer(int yesOrNo) {
        whenModal([yesOrNo](QWidget* m) {
            auto* box = qobject_cast<TpMessagefrm*>(m);
            ASSERT_NE(box, nullptr) << m->metaObject()->className();
            modal::answerMessage(box, yesOrNo);
        });
    }
    // The field's text replaced as the user does it: into the field, everything selected, typed.
    static void typeOver(QLineEdit* e, const std::string& text) {
        click(e);
        key(e, Qt::Key_A, Qt::ControlModifier);
        if (text.empty()) key(e, Qt::Key_Delete);
        else type(e, text);
    }
    // Each start typed into the invoice number and stepped with its key.
    struct Step {
        const char* start;
        Qt::Key key;
        const char* want;
    };
    void steps(std::initializer_list<Step> cases) {
        QLineEdit* n = basis().pEFakNr;
        for (const Step& c : cases) {
            typeOver(n, c.start);
            key(n, c.key);
            EXPECT_EQ(n->text().toStdString(), c.want) << c.start;
        }
    }
    // A column of an address master entry.
    static std::string master(const std::string& nr, const std::string& column) {
        std::string v = "<none>";
        if (TpSQLitefrm::JoxSqlConnect_DB(10, "", "")) {
            db::DataSet d = TpSQLitefrm::connection().select("SELECT " + column + " FROM JoxTable WHERE AD_NR = ?", {{1, nr}});
            if (d.ok() && !d.isEmpty()) v = d.fieldByName(column).isNull() ? "<null>" : d.fieldByName(column).asString();
        }
        TpSQLitefrm::CloseDataBase();
        return v;
    }
    // A column of a stored address row of the open document.
    static std::string storedAddress(const std::string& pkey, const std::string& column) {
        std::string v = "<none>";
        if (TpSQLitefrm::JoxSqlConnect_DB(20, Dokument().aKBezOrdner, Dokument().aAliasDoku)) {
            db::DataSet d = TpSQLitefrm::connection().select("SELECT " + column + " FROM JoxAdressen WHERE PKEY = ?", {{1, pkey}});
            if (d.ok() && !d.isEmpty()) v = d.fieldByName(column).isNull() ? "<null>" : d.fieldByName(column).asString();
        }
        TpSQLitefrm::CloseDataBase();
        return v;
    }
};

TEST_F(EditorEventsWalk, PageUpAndDownStepTheInvoiceNumberAndLeavingOffersToStoreIt) {
    open();
    QLineEdit* n = basis().pEFakNr;
    steps({{"000123", Qt::Key_PageUp, "000124"}, {"0", Qt::Key_PageDown, "0"}, {"000010", Qt::Key_PageDown, "000009"}});
    // The counter's width as the invoice-number settings give it.
    TabEintrag().WriteString("Faktura", "FakStellen", false, "6");
    typeOver(n, "");
    key(n, Qt::Key_PageUp);
    EXPECT_EQ(n->text(), "000001");
    const std::size_t before = messages().size();
    answer(JoxMessage::kYes);
    click(basis().pERef);  // leaving asks once
    settle();
    click(n);
    click(basis().pERef);  // leaving again without stepping does not
    settle();
    expectModalsAnswered();
    EXPECT_EQ(messages().size(), before + 1);
    EXPECT_EQ(TabEintrag().ReadString("Faktura", "FakNr", false), "000001");
}

TEST_F(EditorEventsWalk, SteppingANumberWithAPrefixKeepsPrefixAndWidthAndLeavingStoresItAsTheNButtonDoes) {
    open();
    QLineEdit* n = basis().pEFakNr;
    steps({{"RE-000123", Qt::Key_PageUp, "RE-000124"},   {"RE-000123", Qt::Key_PageDown, "RE-000122"},
           {"RE-000000", Qt::Key_PageDown, "RE-000000"}, {"R2024/0099", Qt::Key_PageUp, "R2024/0100"},
           {"RE-999", Qt::Key_PageUp, "RE-1000"},        {"RE-", Qt::Key_PageUp, "RE-1"},
           {"12345678901234567890", Qt::Key_PageUp, "12345678901234567891"}});
    typeOver(n, "RE-000123");
    key(n, Qt::Key_PageUp);
    answer(JoxMessage::kYes);
    click(basis().pERef);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(TabEintrag().ReadString("Faktura", "FakNr", false), "RE-000124");
    // The next number of the "N" button follows the stored one.
    answer(JoxMessage::kYes);
    click(basis().pSBFakNr);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(n->text(), "RE-000125");
}

TEST_F(EditorEventsWalk, TheNextNumberButtonAnsweredNoKeepsTheNumberAndDateTheFieldHeld) {
    open();
    TabEintrag().WriteString("Faktura", "FakNr", false, "RE-0041");
    answer(JoxMessage::kYes);
    click(basis().pSBFakNr);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(basis().pEFakNr->text(), "RE-0042");
    EXPECT_EQ(TabEintrag().ReadString("Faktura", "FakNr", false), "RE-0042");
    typeOver(basis().pEFakdat, "01.01.2020");
    answer(JoxMessage::kNo);
    click(basis().pSBFakNr);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(basis().pEFakNr->text(), "RE-0042");
    EXPECT_EQ(basis().pEFakdat->text(), "01.01.2020");
    EXPECT_EQ(TabEintrag().ReadString("Faktura", "FakNr", false), "RE-0042");
}

// The demo's address master holds 000101 "Huber"; 77 is no entry.
TEST_F(EditorEventsWalk, ANumberLookUpFillsUpWithZerosAndTellsWhenThereIsNoEntry) {
    open();
    showTab(window().pTSAdressen);
    TpTSAdressen& a = addresses();
    std::string told;
    whenModal([&told](QWidget* m) {
        told = modal::shownText(m);
        QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
    });
    typeOver(a.pEZAdrnr, "77");
    key(a.pEZAdrnr, Qt::Key_Return);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(a.pEZAdrnr->text(), "000077");
    EXPECT_FALSE(told.empty());  // no such entry: the user is told
    EXPECT_EQ(storedAddress("A04", "ADRN"), "000077");  // and the addresses are stored anyway
    whenModal([](QWidget* m) { QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection); });
    typeOver(a.pEZAdrnr, "1234567");
    key(a.pEZAdrnr, Qt::Key_Return);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(a.pEZAdrnr->text(), "1234567");  // longer than the width: left as typed
    // Tab looks up in the debtor's number only.
    typeOver(a.pEDAdrnr, "101");
    key(a.pEDAdrnr, Qt::Key_Tab);
    settle();
    EXPECT_EQ(a.pEDName->text(), "Huber");
}

// Automatic numbering switched off in the settings.
TEST_F(EditorEventsWalk, TheTakeOverIntoTheAddressMasterRefusesASenderWithoutNumberAndAsksBeforeOverwriting) {
    JoxAppData().WriteBool("Allgemein", "AdrNumerierung", true, false);
    open();
    showTab(window().pTSAdressen);
    TpTSAdressen& a = addresses();
    // The sender without a number and without numbering: refused with a notice.
    typeOver(a.pEAAdrnr, "");
    std::string told;
    whenModal([&told](QWidget* m) {
        told = modal::shownText(m);
        QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
    });
    click(basis().pSBAueber);
    settle();
    expectModalsAnswered();
    EXPECT_FALSE(told.empty());
    // The debtor without a number is stored under 000000, formatted six digits.
    typeOver(a.pEDAdrnr, "");
    typeOver(a.pEDSuchtxt, "NEU");
    typeOver(a.pEDName, "Neukunde");
    takeOverNewDebtor();
    EXPECT_EQ(a.pEDAdrnr->text(), "000000");
    EXPECT_EQ(master("000000", "AD_NAME"), "Neukunde");
    // Overwriting an existing entry asks; no leaves it.
    typeOver(a.pEDName, "Anders");
    answer(JoxMessage::kNo);
    click(basis().pSBDueber);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(master("000000", "AD_NAME"), "Neukunde");
}

// With eight-digit numbers in the master ([Rudud] "LAdrNr"), the look-up and the take-over use that
// width, and the take-over changes only the columns the panel shows.
TEST_F(EditorEventsWalk, TakingAPanelOverAnEntryChangesOnlyThePanelsColumnsUnderTheMastersNumberWidth) {
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(10, "", ""));
    ASSERT_TRUE(TpSQLitefrm::connection().exec(
        "INSERT INTO JoxTable (AD_NR, AD_SUCHTEXT, AD_NAME, AD_TELEFON, AD_EMAIL, AD_MEMO, AD_ART, AD_SPRACHE) "
        "VALUES ('00000042', 'HUBER', 'Huber', '044 111 22 33', 'huber@example.ch', 'Stammkunde', '3', 1)"));
    TpSQLitefrm::CloseDataBase();
    open(8);
    showTab(window().pTSAdressen);
    TpTSAdressen& a = addresses();
    typeOver(a.pEDAdrnr, "42");
    key(a.pEDAdrnr, Qt::Key_Return);  // looked up under the master's width
    settle();
    ASSERT_EQ(a.pEDAdrnr->text(), "00000042");
    ASSERT_EQ(a.pEDName->text(), "Huber");
    typeOver(a.pEDName, "Huber & Co");
    typeOver(a.pEDAdr1, "Seeweg 1");
    const std::size_t before = messages().size();
    answer(JoxMessage::kYes);  // overwrite the entry
    click(basis().pSBDueber);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(messages().size(), before + 1);  // the question only
    EXPECT_EQ(a.pEDAdrnr->text(), "00000042");
    EXPECT_EQ(master("00000042", "AD_NAME"), "Huber & Co");
    EXPECT_EQ(master("00000042", "AD_ADRESSE1"), "Seeweg 1");
    EXPECT_EQ(master("00000042", "AD_TELEFON"), "044 111 22 33");
    EXPECT_EQ(master("00000042", "AD_EMAIL"), "huber@example.ch");
    EXPECT_EQ(master("00000042", "AD_MEMO"), "Stammkunde");
    EXPECT_EQ(master("00000042", "AD_ART"), "3");
    EXPECT_NE(master("000101", "AD_NAME"), "Huber & Co");  // the demo's six-digit entry is another one
    // A new entry is stored under the master's width as well.
    typeOver(a.pEDAdrnr, "7");
    typeOver(a.pEDSuchtxt, "NEU");
    takeOverNewDebtor();
    EXPECT_EQ(a.pEDAdrnr->text(), "00000007");
    EXPECT_EQ(master("00000007", "AD_SUCHTEXT"), "NEU");
}

// A directory record on the clipboard fills the delivery panel by its clipboard button only after a
// search in the telephone directory (switched on in the settings); it is then taken off the
// clipboard.
TEST_F(EditorEventsWalk, TheDirectoryRecordFillsThePanelOnlyAfterADirectorySearch) {
    JoxAppData().WriteBool("TelSearch", "aktiv", true, true);
    open();
    showTab(window().pTSAdressen);
    TpTSAdressen& a = addresses();
    const QString record = QString::fromUtf8("Anna\tMuster\t\tSeeweg 1\t\t8000\tZ\xC3\xBCrich\tx\ty");
    QApplication::clipboard()->setText(record);
    QToolButton* twix = a.findChild<QToolButton*>("pSBGTwix");
    ASSERT_NE(twix, nullptr);
    click(twix);
    settle();
    EXPECT_TRUE(a.pEGName->text().isEmpty());
    EXPECT_EQ(QApplication::clipboard()->text(), record);
    // The directory search, left again with the record on the clipboard (its service is outside:
    // the record stands for the entry chosen there).
    whenModal([record](QWidget* m) {
        ASSERT_NE(dynamic_cast<TpAdressenWebFrm*>(m), nullptr) << m->metaObject()->className();
        QApplication::clipboard()->setText(record);
        key(m, Qt::Key_Escape);
    });
    click(a.pBBTwixtel);
    settle();
    expectModalsAnswered();
    click(twix);
    settle();
    EXPECT_EQ(a.pEGVorname->text(), "Anna");
    EXPECT_EQ(a.pEGName->text(), "Muster");
    EXPECT_EQ(a.pEGSuchtxt->text(), "Muster");
    EXPECT_EQ(a.pEGAdr1->text(), "Seeweg 1");
    EXPECT_EQ(a.pEGPlz->text(), "8000");
    EXPECT_EQ(a.pEGOrt->text(), QString::fromUtf8("Z\xC3\xBCrich"));
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
}

TEST_F(EditorEventsWalk, TheWindowAddressNeedsAPostalCodeAndIsAlwaysPrinted) {
    open();
    showTab(window().pTSAdressen);
    TpTSAdressen& a = addresses();
    TpTSBasisdaten& b = basis();
    typeOver(a.pEGPlz, "");
    click(b.pRBGzustellen);
    EXPECT_FALSE(b.pRBGzustellen->isChecked());
    EXPECT_TRUE(b.pRBDzustellen->isChecked());
    typeOver(a.pEZPlz, "8000");
    click(b.pRBZzustellen);
    EXPECT_TRUE(b.pRBZzustellen->isChecked());
    EXPECT_FALSE(b.pRBDzustellen->isChecked());
    EXPECT_TRUE(b.pCBZausdrucken->isChecked());
    click(b.pCBZausdrucken);  // the window address cannot be left unprinted
    EXPECT_TRUE(b.pCBZausdrucken->isChecked());
}

// The grid file of the addresses (DOKa_<alias>.bin) restores three panels on a double click on the
// debtor's postal code; without the file nothing changes.
TEST_F(EditorEventsWalk, ThePostalCodeDoubleClickRestoresThreePanelsFromTheGridFile) {
    open();
    showTab(window().pTSAdressen);
    TpTSAdressen& a = addresses();
    const std::string name = a.pEDName->text().toStdString();
    QTest::mouseDClick(a.pEDPlz, Qt::LeftButton);  // no file: nothing changes
    settle();
    EXPECT_EQ(a.pEDName->text().toStdString(), name);
    std::vector<std::string> cells(56);
    auto row = [&](const char* key, const char* who) {
        std::vector<std::string> r(cells);
        r[1] = key;
        r[14] = "000500";
        r[17] = who;
        r[22] = "Thun";
        r[55] = "Herr";
        std::string line;
        for (std::size_t i = 0; i < r.size(); ++i) line += (i ? "\t" : "") + r[i];
        return line + "\r\n";
    };
    const auto working = TpSQLitefrm::DatabasePath(20, Dokument().aKBezOrdner, Dokument().aAliasDoku);
    ASSERT_TRUE(working.has_value());
    const std::filesystem::path folder = os::toHostPath(*working).parent_path();
    testenv::writeFile(folder / ("DOKa_" + Dokument().aAliasDoku + ".bin"),
                       "head\r\n" + row("a1", "Klein") + row("A4", "Kopie") + row("A1", "Gross"));
    QTest::mouseDClick(a.pEDPlz, Qt::LeftButton);
    settle();
    EXPECT_EQ(a.pEDName->text(), "Gross");  // "a1" is not the debtor's key
    EXPECT_EQ(a.pEDAnrede->text(), "Herr");
    EXPECT_EQ(a.pEZName->text(), "Kopie");
    EXPECT_EQ(a.pEZOrt->text(), "Thun");
    EXPECT_EQ(Dokument().AdressenGeaendert, 1);
}

// The number button of the delivery panel opens the search by number with the typed number filled up
// to the master's width; the pick is loaded, a cancel leaves the panel as it was, the focus in the number.
TEST_F(EditorEventsWalk, TheNumberButtonOpensTheSearchByNumberAndLoadsThePick) {
    open();
    showTab(window().pTSAdressen);
    TpTSAdressen& a = addresses();
    std::vector<std::string> starts;
    auto search = [&](bool pick) {
        whenModal([&starts, pick](QWidget* m) {
            auto* f = qobject_cast<dokeditor::TpFrmSuchAdresse*>(m);
            ASSERT_NE(f, nullptr) << m->metaObject()->className();
            starts.push_back(f->pSuche->text().toStdString());
            if (pick) {
                key(f->pSuche, Qt::Key_A, Qt::ControlModifier);
                type(f->pSuche, "101");  // found anywhere in the number column
                key(f->pSuche, Qt::Key_Return);
            } else {
                click(f->pBitBtnCancel);
            }
        });
    };
    typeOver(a.pEGAdrnr, "101");
    search(true);
    click(a.findChild<QToolButton*>("pSBGAdrnr"));
    settle();
    expectModalsAnswered();
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.at(0), "000101");  // filled up to [Rudud] LAdrNr
    EXPECT_EQ(a.pEGAdrnr->text(), "000101");
    EXPECT_EQ(a.pEGName->text(), "Huber");
    search(false);
    click(a.findChild<QToolButton*>("pSBGAdrnr"));
    settle();
    expectModalsAnswered();
    EXPECT_EQ(a.pEGAdrnr->text(), "000101");
    EXPECT_EQ(a.pEGName->text(), "Huber");
    EXPECT_EQ(a.pEGAdrnr->window()->focusWidget(), a.pEGAdrnr);
}

// Customers in several languages ([Allgemein] "KdMehrsprachig") show the language boxes.
TEST_F(EditorEventsWalk, ClearingAPanelDeletesItsStoredRowAndTicksTheInterfaceLanguage) {
    JoxAppData().WriteBool("Allgemein", "KdMehrsprachig", true, true);
    open();
    showTab(window().pTSAdressen);
    TpTSAdressen& a = addresses();
    TpTSBasisdaten& b = basis();
    ASSERT_FALSE(a.pEDName->text().isEmpty());
    ASSERT_NE(storedAddress("A01", "NAME"), "<none>");
    click(a.pCBDFr);
    if (a.pCBDDe->isChecked()) click(a.pCBDDe);
    click(b.pSBDleeren);
    settle();
    EXPECT_TRUE(a.pEDName->text().isEmpty());
    EXPECT_TRUE(a.pCBDDe->isChecked());
    EXPECT_FALSE(a.pCBDFr->isChecked());
    EXPECT_TRUE(b.pCBDausdrucken->isChecked());  // the debtor keeps its print box
    EXPECT_EQ(storedAddress("A01", "NAME"), "<none>");
    // A language box ticked by the user leaves exactly one ticked in its panel.
    click(a.pCBGIt);
    EXPECT_TRUE(a.pCBGIt->isChecked());
    EXPECT_FALSE(a.pCBGDe->isChecked());
}

// The debtor's search button: a header click sorts by that column and brings its middle into view.
TEST_F(EditorEventsWalk, AHeaderClickInTheAddressSearchSortsAndCentresThatColumn) {
    open();
    showTab(window().pTSAdressen);
    whenModal([](QWidget* m) {
        auto* f = qobject_cast<dokeditor::TpFrmSuchAdresse*>(m);
        ASSERT_NE(f, nullptr) << m->metaObject()->className();
        widgets::StringGrid* g = f->pAdvSGAdressen;
        ASSERT_GT(g->rowCount(), 2);
        g->setColWidth(4, 300);
        g->setColWidth(5, 1200);  // wider than the view: the grid scrolls sideways
        settleInput();
        QHeaderView* h = g->horizontalHeader();
        const int col = 4;
        const int before = g->sortColumn();
        const auto offCentre = [&] {
            return std::abs(g->columnViewportPosition(col) + g->colWidth(col) / 2 - g->viewport()->width() / 2);
        };
        const int offBefore = offCentre();
        ASSERT_LT(h->sectionViewportPosition(col) + 5, h->viewport()->width());
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(col) + 5, 5));
        settleInput();
        EXPECT_NE(g->sortColumn(), before);
        EXPECT_EQ(g->sortColumn(), col);
        EXPECT_GT(g->horizontalScrollBar()->value(), 0);
        EXPECT_LT(offCentre(), offBefore);
        EXPECT_LT(offCentre(), g->colWidth(col) / 2);  // the column's middle is on screen, near the middle
        click(f->pBitBtnCancel);
    });
    click(addresses().findChild<QToolButton*>("pSBDSuchtxt"));
    settle();
    expectModalsAnswered();
}

}  // namespace
}  // namespace acceptance
