// The address window as its user works it: Enter moves on, a typed number is saved with the typed
// fields, renumbering asks with No first, slip kinds without a list entry survive a save, and the
// e-mail button hands over only the address.
#include "AddressTenant.h"

#include "foundation/MainGlobals.h"
#include "foundationui/DialogPlacement.h"
#include "masterdata/AddressBook.h"
#include "masterdata/TpAdrNummerieren.h"
#include "masterdata/TpFrmAdressen.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>

namespace {

// Receives the addresses the window hands to the desktop instead of a mail program.
class MailCatcher : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> urls;
public slots:
    // The desktop services call this by its name "open", so it must stay a slot that takes one
    // QUrl.
    void open(const QUrl& url) { urls.push_back(url); }
};

class AddressWindow : public AddressTenant {
protected:
    void SetUp() override {
        AddressTenant::SetUp();
        // The text file has to be in place before a window asks for its texts; the caption
        // "Titel24" expected further down comes from it.
        testenv::writeFile(root / "prog" / "Sprache" / "Texte.de", "[Texte]\r\nT_24=Titel24\r\nT_1609=Ab xxx?\r\n");
        // Every message is recorded before it is answered, so a test can check what was asked as
        // well as that nothing was asked.
        modals.answerMessagesWith([this](TpMessagefrm* m) {
            requests.push_back(m->request());
            return answer;
        });
    }
    void put(const std::string& nr, const std::string& search, const std::string& type = "1") {
        addressbook::Address a;
        a.set("AD_SUCHTEXT", search);
        a.set("AD_NAME", search);
        a.set("AD_ART", type);
        ASSERT_TRUE(addressbook::Store(nr, a));
    }
    // The window shown and active, the number typed and left with Tab: that address is loaded.
    void openAt(TpFrmAdressen& w, const std::string& nr) {
        // Keys and focus changes reach the fields reliably only in an active window, hence the
        // wait. Leaving the number with Tab is what loads the address, and a typed "1" finds
        // "000001".
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QLineEdit* number = w.field("AD_NR");
        number->setFocus();
        QTest::keyClicks(number, QString::fromStdString(nr));
        QTest::keyClick(number, Qt::Key_Tab);
    }
    // The old text is selected first so that the typed keys replace it. Real key presses are used
    // instead of setText so that the window sees an edit by its user.
    static void retype(QLineEdit* e, const std::string& text) {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QString::fromStdString(text));
    }
    std::vector<JoxMessage::Request> requests;
};

TEST_F(AddressWindow, EnterMovesToTheNextFieldAndKeepsTheAddress) {
    put("000001", "Meier");
    TpFrmAdressen w;
    openAt(w, "1");
    ASSERT_EQ(w.text("AD_NAME"), "Meier");
    for (const char* column : {"AD_SUCHTEXT", "AD_NAME", "AD_EMAIL"}) {
        QLineEdit* e = w.field(column);
        e->setFocus();
        // Return must neither load the address anew nor empty it, and the focus has to leave the
        // field.
        QTest::keyClick(e, Qt::Key_Return);
        EXPECT_EQ(w.text("AD_NR"), "000001") << column;
        EXPECT_EQ(w.text("AD_NAME"), "Meier") << column;
        EXPECT_NE(QApplication::focusWidget(), e) << column;
    }
    w.field("AD_NAME")->setFocus();
    // Qt has two codes for this key: Key_Return for the main one and Key_Enter for the one on the
    // number pad. Both must move on.
    QTest::keyClick(w.field("AD_NAME"), Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), w.field("AD_ZUSATZ"));
}

TEST_F(AddressWindow, ANumberTypedBeforeSaveKeepsTheTypedFields) {
    put("000001", "Meier");
    TpFrmAdressen w;
    openAt(w, "1");
    retype(w.field("AD_NAME"), "Keller");
    retype(w.field("AD_SUCHTEXT"), "Keller");
    // The number is typed last and left by the click on the save button, with no Tab between.
    // Leaving the field must not load or clear an address at that moment, or the typed "Keller"
    // would be lost.
    retype(w.field("AD_NR"), "7");
    QTest::mouseClick(w.pBBSpeicher, Qt::LeftButton);
    // The text after << is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(requests.empty()) << requests.front().text;
    const std::optional<addressbook::Address> stored = addressbook::Load("000007");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->get("AD_NAME"), "Keller");
    // Saving under another number makes a second address; the one loaded before keeps its stored
    // name.
    EXPECT_EQ(addressbook::Load("000001")->get("AD_NAME"), "Meier");
    EXPECT_EQ(w.text("AD_NR"), "000007");
}

TEST_F(AddressWindow, RenumberingAsksWithNoFirst) {
    put("000005", "A");
    TpFrmAdressen w;
    // The start number 100 typed into the renumbering dialog and OK.
    modals.when([](QWidget* d) {
        auto* n = dynamic_cast<TpAdrNummerieren*>(d);
        ASSERT_NE(n, nullptr) << modal::shownText(d);
        // The dialog may already offer a start number, so it is selected and overwritten;
        // otherwise 100 would be added to its digits.
        n->pNumericEdit1->selectAll();
        QTest::keyClicks(n->pNumericEdit1, "100");
        QTest::mouseClick(n->pBBok, Qt::LeftButton);
    });
    // The answer has to be set before the click handler runs, because the question comes up inside
    // that call. On No the address keeps 000005 instead of moving to 000100.
    answer = JoxMessage::kNo;
    w.pBBokClick();
    modals.expectAnswered();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].set, 767);  // No on the right, with the focus
    EXPECT_EQ(requests[0].caption, "Titel24");
    EXPECT_EQ(column(10, "SELECT AD_NR FROM JoxTable"), std::vector<std::string>{"000005"});
}

TEST_F(AddressWindow, SlipKindsWithoutAnEntryInTheListSurviveASave) {
    for (int kind : {3, 4, 1}) {
        // Each kind gets an address of its own, 000023 for kind 3, so the runs do not share a bank
        // row.
        const std::string nr = "00002" + std::to_string(kind);
        put(nr, "Bank " + std::to_string(kind), "20");
        addressbook::Bank b;
        b.zeile1 = "Zeile";
        b.typ = kind;
        ASSERT_TRUE(addressbook::StoreBank(nr, b));
        TpFrmAdressen w;
        openAt(w, nr);
        ASSERT_TRUE(w.bankShown());
        EXPECT_EQ(w.pEZeile1->text(), "Zeile");
        // Nothing is changed before saving. The kind written back therefore has to be the stored
        // one, even if the list cannot show it.
        QTest::mouseClick(w.pBBSpeicher, Qt::LeftButton);
        EXPECT_EQ(column(8, "SELECT BA_TYP FROM JoxTable WHERE BA_NR = '" + nr + "'"),
                  std::vector<std::string>{std::to_string(kind)});
    }
}

TEST_F(AddressWindow, TheMailButtonHandsOverOnlyTheAddress) {
    MailCatcher catcher;
    // URL handlers apply to the whole process. This one is taken out again before the results are
    // checked, since a failed ASSERT leaves the test at once.
    QDesktopServices::setUrlHandler("mailto", &catcher, "open");
    TpFrmAdressen w;
    // In a mailto link a question mark starts the query, which can add recipients and a body. The
    // field's text holds such characters on purpose.
    w.field("AD_EMAIL")->setText("a@b.ch?bcc=x@evil.ch&body=Hallo");
    auto* mail = w.findChild<QPushButton*>("pSBPasteEmail");
    ASSERT_NE(mail, nullptr);
    QTest::mouseClick(mail, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler("mailto");
    ASSERT_EQ(catcher.urls.size(), 1u);
    const QUrl& u = catcher.urls[0];
    EXPECT_EQ(u.scheme(), "mailto");
    EXPECT_FALSE(u.hasQuery()) << u.toString().toStdString();
    // path() gives the decoded text, so the whole content of the field must come back here as one
    // address. Together with the missing query this shows that the question mark was encoded.
    EXPECT_EQ(u.path().toStdString(), "a@b.ch?bcc=x@evil.ch&body=Hallo");
}

}  // namespace

#include "AddressWindowFaultsTest.moc"
