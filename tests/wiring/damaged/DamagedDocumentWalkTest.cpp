// A document whose working database cannot be read, through the real wiring on the demo tenant:
// opened from the project browser it is told and not opened, and nothing of it changes, neither its
// file nor its row of the document index, which the browser goes on listing with its amount and
// status. A document that only lacks a table a later version added opens as any other.
#include "AcceptanceDocuments.h"

#include "TestEnv.h"
#include "foundation/IniTexte.h"

#include <filesystem>
#include <string>
#include <vector>

namespace acceptance {
namespace {

namespace fs = std::filesystem;

constexpr const char* kOffer = "OF-001";

class DamagedWalk : public DocumentWalk {
protected:
    // The document index row of the document of that short name, every column as text.
    static std::vector<std::string> indexRow(const std::string& kbez) {
        std::vector<std::string> row;
        if (TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) {
            const db::DataSet d = TpSQLitefrm::connection().select("SELECT * FROM JoxTable WHERE DK_KBEZ = ?1", {{1, kbez}});
            if (d.ok() && d.rows().size() == 1)
                for (const auto& v : d.rows()[0]) row.push_back(v.toString());
        }
        TpSQLitefrm::CloseDataBase();
        return row;
    }
    // The working database of the document of that short name.
    static fs::path databaseOf(const std::string& kbez) {
        std::string group, alias;
        if (TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) {
            const db::DataSet d = TpSQLitefrm::connection().select(
                "SELECT DK_GRUPPE, DK_ALIASDOKU FROM JoxTable WHERE DK_KBEZ = ?1", {{1, kbez}});
            if (d.ok() && !d.rows().empty()) group = d.rows()[0][0].toString(), alias = d.rows()[0][1].toString();
        }
        TpSQLitefrm::CloseDataBase();
        return os::toHostPath(JoxPfade().DocumentDbPath(JoxStrings::CleanFileName(group), alias));
    }
    // "Ordner" and a double click on the document's row, the `told` message windows answered, then
    // "zurück" when the browser is still open.
    void tryOpen(const std::string& kbez, int told) {
        whenModal([kbez](QWidget* m) {
            QPointer<TpFrmProjekt> browser = qobject_cast<TpFrmProjekt*>(m);
            ASSERT_NE(browser, nullptr) << m->metaObject()->className();
            const int row = documentRow(browser, kbez);
            if (row <= 0) QMetaObject::invokeMethod(browser, "reject", Qt::QueuedConnection);
            ASSERT_GT(row, 0) << kbez << " is not listed";
            doubleClickCell(browser->pAdvSGDoku, 1, row);
            settleInput();
            if (browser && browser->isVisible()) click(browser->pBBzurueck);
        });
        answerAll(told);
        click(window().pTBOrdner);
        settleInput();
    }
    // Answers every message window until none is queued for: each told text counts.
    void answerAll(int n) {
        for (int i = 0; i < n; ++i) answerMessage();
    }
    static int documentRow(TpFrmProjekt* b, const std::string& kbez) {
        widgets::StringGrid* docs = b->pAdvSGDoku;
        for (int r = 1; r < docs->rowCount(); ++r)
            if (docs->cell(1, r) == kbez || docs->cell(2, r) == kbez) return r;
        return -1;
    }
    static std::string damagedText() { return IniTexte::Text("T_3962"); }
};

// Every way a database file is found damaged: cut, overwritten behind its header, only its header
// left, no database at all, empty. Each is told once at the opening, the document is not opened,
// and the file and the index row stay as they were, also when the program ends. A readable document
// opened before and after is opened as always.
TEST_F(DamagedWalk, ADamagedOrEmptyDatabaseIsToldNotOpenedAndNothingOfTheDocumentChanges) {
    TpMainfrm& w = start();
    const fs::path file = databaseOf(kOffer);
    const std::string whole = testenv::readFile(file);
    ASSERT_GT(whole.size(), 4096u);
    const std::vector<std::string> row = indexRow(kOffer);
    ASSERT_FALSE(row.empty());
    std::string garbage(whole.size() - 100, '\0');
    for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>((i * 2654435761u) >> 13);
    const std::pair<const char*, std::string> damages[] = {
        {"cut in half", whole.substr(0, whole.size() / 2)},
        {"garbage after its header", whole.substr(0, 100) + garbage},
        {"cut to its header", whole.substr(0, 100)},
        {"ten bytes", "0123456789"},
        {"no database", std::string(65536, 'x')},
        {"empty", ""},
    };
    openFromBrowser("RE-001");
    for (const auto& [what, bytes] : damages) {
        testenv::writeFile(file, bytes);
        const std::size_t from = messages().size();
        tryOpen(kOffer, 1);
        expectModalsAnswered();
        EXPECT_EQ(shownSince(from, damagedText()), 1) << what;
        EXPECT_TRUE(w.pPProjekt->isHidden()) << what << ": the document was opened";
        EXPECT_TRUE(testenv::readFile(file) == bytes) << what << ": " << testenv::readFile(file).size() << " bytes";
        EXPECT_EQ(indexRow(kOffer), row) << what;
    }
    // The browser lists it as before: its amount and its status.
    std::string amount, status;
    whenModal([&](QWidget* m) {
        auto* b = qobject_cast<TpFrmProjekt*>(m);
        ASSERT_NE(b, nullptr);
        const int r = documentRow(b, kOffer);
        ASSERT_GT(r, 0);
        amount = b->pAdvSGDoku->cell(4, r);
        status = b->pAdvSGDoku->cell(5, r);
        click(b->pBBzurueck);
    });
    click(w.pTBOrdner);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(amount, "19'944.45");
    EXPECT_EQ(status, "1");

    openFromBrowser("RE-001");  // the next document opens as always
    EXPECT_EQ(::Dokument().aKBezDoku, "RE-001");
    closeWindow();
    EXPECT_EQ(testenv::readFile(file), "");
    EXPECT_EQ(indexRow(kOffer), row);
}

// A document written before a table was added (the e-invoice and payment-slip tables) is no
// damaged one: it opens without a word, with its positions.
TEST_F(DamagedWalk, ADocumentThatOnlyLacksATableAddedLaterOpens) {
    TpMainfrm& w = start();
    const fs::path file = databaseOf(kOffer);
    ASSERT_TRUE(change(file, "DROP TABLE IF EXISTS JoxZUGFeRD"));
    ASSERT_TRUE(change(file, "DROP TABLE IF EXISTS ESRTable"));
    const std::size_t from = messages().size();
    openFromBrowser(kOffer);
    EXPECT_EQ(::Dokument().aKBezDoku, kOffer);
    EXPECT_FALSE(w.pPProjekt->isHidden());
    EXPECT_EQ(shownSince(from, damagedText()), 0);
    EXPECT_GT(w.pTSPositionen->pAdvSGPosiB->rowCount(), 2);
}

// The working database emptied behind the window's back while the document is open: leaving it
// stores nothing (no table is made in the empty file, the index row stays) and tells it, once.
TEST_F(DamagedWalk, ADatabaseEmptiedWhileTheDocumentIsOpenIsNotMadeAnewWhenItIsLeft) {
    TpMainfrm& w = start();
    const fs::path file = databaseOf(kOffer);
    const std::vector<std::string> row = indexRow(kOffer);
    openFromBrowser(kOffer);
    chooseTab(w.pTSPositionen);
    testenv::writeFile(file, "");
    const std::size_t from = messages().size();
    answerAll(1);
    whenModal([](QWidget* m) {
        auto* b = qobject_cast<TpFrmProjekt*>(m);
        ASSERT_NE(b, nullptr) << m->metaObject()->className();
        click(b->pBBzurueck);
    });
    click(w.pTBOrdner);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(shownSince(from, damagedText()), 1);
    EXPECT_EQ(testenv::readFile(file), "");
    EXPECT_EQ(indexRow(kOffer), row);
    closeWindow();
    EXPECT_EQ(shownSince(from, damagedText()), 1);
    EXPECT_EQ(testenv::readFile(file), "");
    EXPECT_EQ(indexRow(kOffer), row);
}

}  // namespace
}  // namespace acceptance
