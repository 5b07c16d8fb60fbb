// The telephone-directory search against a directory service on this machine: the request, the
// reply in the grid, the take-over line, the failures, the key dialog and the address window's
// button.
#include "AddressTenant.h"
#include "LocalHttpServer.h"

#include "foundation/JoxAppData.h"
#include "foundationui/DialogPlacement.h"
#include "foundationui/WebAddresses.h"
#include "masterdata/AddressBook.h"
#include "masterdata/TelSearch.h"
#include "masterdata/TpAdressenWebFrm.h"
#include "masterdata/TpFrmAdressen.h"
#include "masterdata/TpFrmTelSearchAPI.h"
#include "platform/widgets/StringGrid.h"
#include "TestShots.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace std::chrono_literals;

namespace {

using Replies = std::map<std::string, std::string>;
// The request paths in this file spell the key out, so they have to change together with it.
const char* kKey = "SECRET-KEY-42";

// Builds a whole HTTP reply; status is code and phrase, such as "200 OK". The length is counted in
// bytes, so a UTF-8 umlaut counts as two.
std::string Http(const std::string& status, const std::string& body) {
    return "HTTP/1.1 " + status + "\r\nContent-Type: application/atom+xml; charset=utf-8\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}
std::string Fixture(const std::string& name) { return testenv::readFile(testenv::fixture("telsearch/" + name)); }
// The request path of a search for Hans Muster in Zürich.
const std::string kPath = "/api/?was=Hans+Muster&wo=Zuerich&maxnum=200&key=SECRET-KEY-42";

class TelSearch : public AddressTenant {
protected:
    // The base set-up runs first because the text file goes below its root. The timeout is static
    // and would otherwise keep the 400 ms that the failure test sets.
    void SetUp() override {
        AddressTenant::SetUp();
        testenv::writeFile(root / "prog" / "Sprache" / "Texte.de",
                           "[Texte]\r\nT_368=Gefunden\r\nT_2645=Name fehlt\r\nT_2869=Ort fehlt\r\nT_1038=Schluessel fehlt\r\n"
                           "T_3133=Abgelehnt\r\nT_1039=Nicht erreichbar\r\nT_99361=Nur https\r\nT_99362=Unlesbar\r\n");
        TpAdressenWebFrm::RequestTimeout = 20s;
    }
    // Replaces the whole settings file. Callers do this before they build the window. An empty key
    // stands for a user who has not entered one yet.
    void service(const std::string& base, const std::string& key = kKey) {
        settings("[Allgemein]\r\nAdrNumerierung=1\r\nSchreibeLog=1\r\n[SearchAPI]\r\nWebAdresse=" + base + "\r\nKey=" +
                 key + "\r\n[TelSearch]\r\naktiv=1\r\n");
    }
    // Key presses of a text, also of letters the test keyboard lacks.
    static void type(QWidget* w, const QString& text) {
        for (QChar ch : text) {
            // QTest types the ASCII letters. The ü of Zürich is code 252, so it goes out as a bare
            // key press with no key code, carrying only its text.
            if (ch.unicode() < 128) {
                QTest::keyClicks(w, QString(ch));
                continue;
            }
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QCoreApplication::sendEvent(w, &press);
        }
    }
    // Types name and place as the user does and presses Enter in the place field.
    static void search(TpAdressenWebFrm& w, const QString& name = "Hans Muster", const QString& place = "Zürich") {
        w.pEName->setFocus();
        type(w.pEName, name);
        // Typing adds to what the field already holds: a second search has to clear the name
        // first, and an empty place keeps the earlier one.
        type(w.pEOrt, place);
        QTest::keyClick(w.pEOrt, Qt::Key_Return);
    }
    std::string log() { return testenv::readFile(os::toHostPath(JoxPfade().SystemTempPath() + "\\RududLog.txt")); }
};

TEST(TelSearchRequest, AddressFromItsPiecesAndOnlyOverHttps) {
    struct Case {
        const char* base;
        const char* name;
        const char* place;
        const char* key;
        const char* url;
    } cases[] = {
        {"https://tel.search.ch", "Hans Muster", "Zürich", "k1",
         "https://tel.search.ch/api/?was=Hans+Muster&wo=Zuerich&maxnum=200&key=k1"},
        // Blanks only: an empty search word; a name cannot add parameters of its own.
        {"https://d.example", "   ", "Bern", "k", "https://d.example/api/?was=&wo=Bern&maxnum=200&key=k"},
        {"https://d.example", "Meier&key=x", "St. Gallen", "a&b",
         "https://d.example/api/?was=Meier%26key%3Dx&wo=St.%20Gallen&maxnum=200&key=a%26b"},
        {"http://127.0.0.1:8080", "Öz", "Lü", "k", "http://127.0.0.1:8080/api/?was=Oez&wo=Lue&maxnum=200&key=k"},
        // The key would travel in the clear.
        {"http://tel.search.ch", "A", "B", "k", ""},
        {"http://127.0.0.1.evil.example", "A", "B", "k", ""},
        {"ftp://tel.search.ch", "A", "B", "k", ""},
        {"", "A", "B", "k", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        EXPECT_EQ(telsearch::RequestUrl(c.base, c.name, c.place, c.key), c.url);
    }
}

TEST(TelSearchRequest, PhoneNumbersGroupedForSwitzerlandAndLiechtenstein) {
    // The country must match in lower case: with "ch" the +41 turns into a leading 0 and the
    // digits are grouped 3-3-2-2, while "CH" or "de" leaves the number as it came. 0791234567 is
    // already in national form and is only grouped.
    struct Case {
        const char* number;
        const char* country;
        const char* shown;
    } cases[] = {
        {"+41441234567", "ch", "044 123 45 67"}, {"+41441234567", "de", "+41441234567"},
        {"+4232345678", "li", "+42 323 456 78"},  {"0791234567", "ch", "079 123 45 67"},
        {"12", "ch", "12   "},                   {"+41441234567", "CH", "+41441234567"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(telsearch::FormatPhone(c.number, c.country), c.shown);
    }
}

TEST(TelSearchRequest, RedactMasksTheKeyPlainAndEncoded) {
    // Only the key itself is masked; the text behind it, here ";y", stays readable.
    EXPECT_EQ(telsearch::Redact("x?key=a&b;y", "a&b"), "x?key=***;y");
    EXPECT_EQ(telsearch::Redact("x?key=a%26b", "a&b"), "x?key=***");
    // An empty key must change nothing, since an empty search text would be found at every
    // position.
    EXPECT_EQ(telsearch::Redact("nothing", ""), "nothing");
}

TEST(TelSearchReply, EntitiesAndOutsideFilesAreNeverRead) {
    const auto dir = testenv::freshDir("xxe");
    testenv::writeFile(dir / "secret.txt", "GEHEIM");
    // Entity x points to the file just written, and b repeats a eight times, which would give 80
    // letters. Neither the file's text nor the repeated letters may turn up in a cell.
    const std::string reply = "<?xml version=\"1.0\"?><!DOCTYPE feed [<!ENTITY x SYSTEM \"file://" +
                              (dir / "secret.txt").string() +
                              "\"><!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
                              "<feed xmlns:tel=\"t\"><entry><tel:name>&x;</tel:name><tel:city>&b;</tel:city>"
                              "<tel:zip>8000</tel:zip></entry></feed>";
    const telsearch::Scan s = telsearch::ScanReply(reply);
    for (const telsearch::Row& row : s.rows)
        for (const std::string& cell : row) {
            EXPECT_EQ(cell.find("GEHEIM"), std::string::npos);
            EXPECT_EQ(cell.find("aaaa"), std::string::npos);
        }
    // The loop above would also pass without any rows, so this makes sure the entry was read; its
    // plain zip code still arrives in cell 5.
    ASSERT_EQ(s.rows.size(), 1u);
    EXPECT_EQ(s.rows[0][5], "8000");
}

TEST_F(TelSearch, GoodReplyFillsTheGridAndTheTakeOverLine) {
    testenv::LocalHttpServer server(Replies{{kPath, Http("200 OK", Fixture("good.xml"))}});
    service(server.url(""));
    // The second argument decides which take-over button is offered: 1 shows Button1, 2 shows
    // Button0, as the empty-reply test checks.
    TpAdressenWebFrm w(nullptr, 1);
    w.show();
    EXPECT_FALSE(w.pLMDToolBar1Button0->isVisible());
    EXPECT_TRUE(w.pLMDToolBar1Button1->isVisible());
    search(w);
    const std::string request = server.lastRequest();
    // Searching backwards from position 0 finds a match only at the very start, so this is a
    // "begins with" check on the request line.
    EXPECT_EQ(request.rfind("GET " + kPath + " HTTP/1.1\r\n", 0), 0u) << request;
    EXPECT_NE(request.find("User-Agent: WebData"), std::string::npos);
    EXPECT_TRUE(shown.empty());

    widgets::StringGrid* g = w.pAdvSGAdr;
    // One heading row plus the reported total of 3. The grid is sized by the total, so row 3
    // exists but stays empty, as the check of cell(2, 3) confirms.
    EXPECT_EQ(g->rowCount(), 4);  // the service counts 3 and delivers 2
    EXPECT_EQ(w.pLAnzAdr->text(), "Gefunden: 3");
    const std::vector<std::string> first = {"", "Hans", "Muster", "", "Bahnhofstrasse 12a", "8001", "Zürich",
                                            "044 123 45 67"};
    // cell takes the column first, then the row. Column 0 is empty, and street and house number
    // share column 4.
    for (int c = 0; c < 8; ++c) EXPECT_EQ(g->cell(c, 1), first[c]) << c;
    EXPECT_EQ(g->cell(2, 2), "Muster & Söhne Malerei");
    EXPECT_EQ(g->cell(3, 2), "Malergeschäft");
    EXPECT_EQ(g->cell(7, 2), "+42 323 456 78");
    EXPECT_EQ(g->cell(2, 3), "");
    EXPECT_TRUE(g->isColumnHidden(8));
    w.grab().save(testenv::shot("letterhead", "directory-search.png"));

    // The key of the reply's echoed request never reaches the log; the reply's parts do.
    const std::string written = log();
    // Shows that the log was really written; without this the check for the missing key would also
    // pass on an empty log.
    EXPECT_NE(written.find("Bahnhofstrasse"), std::string::npos);
    EXPECT_EQ(written.find(kKey), std::string::npos);

    // A double-click on the second row hands it over and closes the window.
    // The heading row is the grid's header: grid row 2 is the view's second row.
    const QRect cell = g->visualRect(g->model()->index(1, 2));
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, cell.center());
    // The take-over line is separated by tabs, and unused fields keep their place. An entry
    // without a first name therefore starts with a tab, and the line ends in 20 more tabs.
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              "\tMuster & Söhne Malerei\tMalergeschäft\tDorfweg 3\t\t9490\tVaduz\t\t+42 323 456 78\t\t\tF\t\tM\t\t\t" +
                  std::string(20, '\t'));
    EXPECT_FALSE(w.isVisible());
    // Reads the line back with the address book's own parser, so a field moved on one side only
    // shows up here.
    const auto parsed = addressbook::ParseClipboardAddress(QGuiApplication::clipboard()->text().toStdString());
    EXPECT_EQ(parsed.at("AD_TELEFON"), "+42 323 456 78");
    EXPECT_EQ(parsed.at("AD_ORT"), "Vaduz");
}

TEST_F(TelSearch, EmptyReplyLeavesTheHeadingAloneAndTakesNothingOver) {
    testenv::LocalHttpServer server(Replies{{kPath, Http("200 OK", Fixture("empty.xml"))}});
    service(server.url(""));
    // Puts a text on the clipboard first, so that finding it empty after construction shows that
    // the window cleared it.
    QGuiApplication::clipboard()->setText("vorher");
    TpAdressenWebFrm w(nullptr, 2);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "");  // opening empties it
    w.show();
    EXPECT_TRUE(w.pLMDToolBar1Button0->isVisible());
    EXPECT_FALSE(w.pLMDToolBar1Button1->isVisible());
    search(w);
    EXPECT_EQ(w.pAdvSGAdr->rowCount(), 1);
    EXPECT_EQ(w.pLAnzAdr->text(), "Gefunden: 0");
    // With no entry to take over, the button still closes the window and leaves the clipboard
    // empty.
    QTest::mouseClick(w.pLMDToolBar1Button0, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
    EXPECT_FALSE(w.isVisible());
}

TEST_F(TelSearch, AHugeCountIsShownButTheGridHoldsNoMoreThanWasAskedForAndACountBeyondRangeIsRefused) {
    std::string good = Fixture("good.xml");
    // Changes only the reported total; the entries of the reply stay the same. The fixture must
    // contain the searched text exactly, or replace throws out_of_range.
    const auto withTotal = [&](const std::string& total) {
        std::string xml = good;
        const std::string from = "<openSearch:totalResults>3<";
        xml.replace(xml.find(from), from.size(), "<openSearch:totalResults>" + total + "<");
        return Http("200 OK", xml);
    };
    // 10000000 is shown in full while the grid stops at kMaxResults. The 20-digit number does not
    // fit into 64 bits, and 4294967297 is 2^32 + 1, which would pass as 1 if it were cut to 32
    // bits.
    const struct {
        const char* total;
        int rows;             // grid rows without the heading; -1: refused
        const char* counted;  // the count label
    } cases[] = {{"10000000", telsearch::kMaxResults, "Gefunden: 10000000"},
                 {"200", 200, "Gefunden: 200"},
                 {"99999999999999999999", -1, ""},
                 {"4294967297", -1, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        testenv::LocalHttpServer server(Replies{{kPath, withTotal(c.total)}});
        service(server.url(""));
        TpAdressenWebFrm w(nullptr, 1);
        w.show();
        shown.clear();
        search(w);
        if (c.rows < 0) {
            ASSERT_EQ(shown.size(), 1u);
            // Only the beginning is compared, as more text may follow the message.
            EXPECT_EQ(shown[0].rfind("Unlesbar", 0), 0u) << shown[0];
            for (int r = 1; r < w.pAdvSGAdr->rowCount(); ++r) EXPECT_EQ(w.pAdvSGAdr->cell(2, r), "") << r;
            continue;
        }
        EXPECT_TRUE(shown.empty());
        // The heading adds one: a total of 200 gives 201 rows.
        EXPECT_EQ(w.pAdvSGAdr->rowCount(), c.rows + 1);
        EXPECT_EQ(w.pLAnzAdr->text().toStdString(), c.counted);
        EXPECT_EQ(w.pAdvSGAdr->cell(2, 1), "Muster");
    }
}

TEST(TelSearchReply, EntriesBeyondTheAskedNumberAreNotKept) {
    std::string xml = "<feed xmlns:tel=\"t\" xmlns:openSearch=\"o\"><openSearch:totalResults>300</openSearch:totalResults>";
    // 250 entries are more than the grid asks for and fewer than the reported 300, so the number
    // of rows can come neither from the entries nor from the total.
    for (int i = 1; i <= 250; ++i) xml += "<entry><tel:name>N" + std::to_string(i) + "</tel:name></entry>";
    const telsearch::Scan s = telsearch::ScanReply(xml + "</feed>");
    ASSERT_TRUE(s.readable);
    EXPECT_EQ(s.total, 300);
    ASSERT_EQ(s.rows.size(), static_cast<std::size_t>(telsearch::kMaxResults));
    // The first 200 entries are kept in their order and the later ones dropped.
    EXPECT_EQ(s.rows.back()[2], "N200");
}

TEST_F(TelSearch, FailuresTellTheUserAndLeaveNoResults) {
    const std::string good = Http("200 OK", Fixture("good.xml"));
    struct Case {
        const char* what;
        std::string response;  // "" : the service never answers
        std::string message;
    } cases[] = {
        {"broken reply", Http("200 OK", Fixture("broken.xml")), "Unlesbar"},
        {"refused", Http("400 Bad Request", ""), "Abgelehnt"},
        {"server error", Http("500 Internal Server Error", ""), "Nicht erreichbar"},
        {"slow", "", "Nicht erreichbar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Two searches with two replies: the one for "Erst" succeeds, the one for Hans Muster gets
        // the failure of the case.
        testenv::LocalHttpServer server(Replies{{"/api/?was=Hans+Muster&wo=Zuerich&maxnum=200&key=SECRET-KEY-42", c.response},
                                         {"/api/?was=Erst&wo=Zuerich&maxnum=200&key=SECRET-KEY-42", good}});
        service(server.url(""));
        // Kept short because the slow case waits the whole time before it gives up.
        TpAdressenWebFrm::RequestTimeout = 400ms;
        TpAdressenWebFrm w(nullptr, 1);
        w.show();
        search(w, "Erst");  // a first search fills the grid
        // The grid has to be filled at this point, or the empty cells checked after the failure
        // would prove nothing.
        ASSERT_EQ(w.pAdvSGAdr->cell(2, 1), "Muster");
        shown.clear();
        w.pEName->clear();
        // The place stays "Zürich" from the first search, which the second request path needs;
        // only Enter is pressed there.
        search(w, "Hans Muster", "");
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].rfind(c.message, 0), 0u) << shown[0];
        // Starts at row 1 to skip the heading; it allows rows to remain as long as their name
        // cells are empty.
        for (int r = 1; r < w.pAdvSGAdr->rowCount(); ++r) EXPECT_EQ(w.pAdvSGAdr->cell(2, r), "") << r;
        EXPECT_EQ(log().find(kKey), std::string::npos);
    }
}

TEST_F(TelSearch, MissingInputKeyOrSafeAddressSendsNoRequest) {
    testenv::LocalHttpServer server(Replies{});
    struct Case {
        QString name, place;
        std::string base, key, message;
    } cases[] = {
        {"", "Bern", server.url(""), kKey, "Name fehlt"},
        {"Hans", "", server.url(""), kKey, "Ort fehlt"},
        {"Hans", "Bern", server.url(""), "", "Schluessel fehlt"},
        {"Hans", "Bern", "http://tel.search.ch", kKey, "Nur https"},
    };
    // Each case lacks one thing and expects exactly one message, so the checks must stop at the
    // first thing missing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        service(c.base, c.key);
        shown.clear();
        TpAdressenWebFrm w(nullptr, 1);
        w.show();
        w.pEName->setText(c.name);
        w.pEOrt->setText(c.place);
        QTest::mouseClick(w.pBBsuchen, Qt::LeftButton);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].rfind(c.message, 0), 0u) << shown[0];
    }
    // Covers the three cases whose address is this server: none of them may have reached it.
    EXPECT_EQ(server.lastRequest(), "");
}

TEST_F(TelSearch, KeyDialogStoresTheKeyOnOkOnlyAndTheAddressOnEveryClose) {
    // With empty settings the dialog has to offer the default address and no key.
    settings("");
    {
        TpFrmTelSearchAPI d(nullptr);
        EXPECT_EQ(d.pEAPIKey->text(), "");
        EXPECT_EQ(d.pEWebadresse->text().toStdString(), telsearch::kDefaultAddress);
        EXPECT_EQ(d.pEAPIKey->echoMode(), QLineEdit::Password);  // the key is not shown in the clear
        d.show();
        QTest::keyClicks(d.pEAPIKey, "neu");
        d.pEWebadresse->setText("https://andere.example");
        // Closing without OK stores the new address but drops the typed "neu".
        d.reject();  // the close box
    }
    const JoxAppData app;
    EXPECT_EQ(app.ReadString("SearchAPI", "WebAdresse", ""), "https://andere.example");
    EXPECT_FALSE(app.ValueExists("SearchAPI", "Key"));
    {
        TpFrmTelSearchAPI d(nullptr);
        d.show();
        EXPECT_EQ(d.pEWebadresse->text(), "https://andere.example");
        QTest::keyClicks(d.pEAPIKey, kKey);
        d.grab().save(testenv::shot("letterhead", "service-key.png"));
        QTest::mouseClick(d.pBBok, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    }
    // app was created before the second dialog and still sees its key, so values are read when
    // asked for. OK also sets aktiv to 1.
    EXPECT_EQ(app.ReadString("SearchAPI", "Key", ""), kKey);
    EXPECT_EQ(app.ReadFloat("TelSearch", "aktiv"), 1.0f);
    std::string opened;
    // The hook catches the address instead of opening a browser. It refers to the local variable
    // opened, so it is removed right after the click.
    SetShellOpenHook([&](const std::string& target) {
        opened = target;
        return true;
    });
    TpFrmTelSearchAPI d(nullptr);
    QTest::mouseClick(d.pBBbestellung, Qt::LeftButton);
    SetShellOpenHook(nullptr);
    EXPECT_EQ(opened, std::string(telsearch::kDefaultAddress) + "/api/getkey");
}

TEST_F(TelSearch, AddressWindowTakesTheFoundEntryAsANewAddress) {
    testenv::LocalHttpServer server(Replies{{kPath, Http("200 OK", Fixture("good.xml"))}});
    service(server.url(""));
    RegisterTelSearchForms();
    bool searched = false;
    // Has to be set before the click below: the search window is modal, so the click returns only
    // after this handler has closed it.
    modals.when([&](QWidget* d) {
        auto* w = dynamic_cast<TpAdressenWebFrm*>(d);
        // A failed ASSERT leaves only the handler, so the test checks searched afterwards to know
        // that it ran to its end.
        ASSERT_NE(w, nullptr) << modal::shownText(d);
        search(*w);
        // Picks the first result row; the button takes over the current row, where the other test
        // used a double-click.
        w->pAdvSGAdr->setCurrentCell(1, 1);
        QTest::mouseClick(w->pLMDToolBar1Button1, Qt::LeftButton);
        searched = true;
    });
    TpFrmAdressen a(nullptr);
    a.show();
    auto* button = a.findChild<QPushButton*>("pBBTwixtel");
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    modals.expectAnswered();
    ASSERT_TRUE(searched);
    EXPECT_TRUE(Adressen().WebSucheAdr);
    EXPECT_EQ(a.fields.at("AD_NAME")->text(), "Muster");
    EXPECT_EQ(a.fields.at("AD_TELEFON")->text(), "044 123 45 67");
    // Reads the table itself: exactly one row shows that the entry was stored as an address and
    // not just put into the fields.
    const std::vector<std::string> names = column(10, "SELECT AD_NAME FROM JoxTable");
    EXPECT_EQ(names, (std::vector<std::string>{"Muster"}));
}

}  // namespace
