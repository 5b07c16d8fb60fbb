// The address window of the program's own window on the demo tenant: the first address list of a
// run, and a directory record taken into a document's address panel after the directory search
// was shown from the address window.
#include "AcceptanceDocuments.h"

#include "datastore/TpSQLitefrm.h"
#include "editor/TpTSAdressen.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "masterdata/Adresstyp.h"
#include "masterdata/TpAdressenWebFrm.h"
#include "masterdata/TpFrmAdressen.h"
#include "platform/report/PreviewWindow.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <QToolButton>

namespace acceptance {
namespace {

class AddressesWalk : public DocumentWalk {
protected:
    // The names of the address master's entries.
    static std::vector<std::string> addressNames() {
        std::vector<std::string> out;
        if (TpSQLitefrm::JoxSqlConnect_DB(10, "", "")) {
            const db::DataSet d = TpSQLitefrm::connection().select("SELECT AD_NAME FROM JoxTable WHERE AD_NAME <> ''");
            for (const auto& row : d.rows()) out.push_back(row[0].toString());
        }
        TpSQLitefrm::CloseDataBase();
        return out;
    }
    // "Adressen" on the toolbar: `inside` works the address window, which is closed afterwards.
    void inAddressWindow(const std::function<void(TpFrmAdressen*)>& inside) {
        whenModal([inside](QWidget* m) {
            auto* a = qobject_cast<TpFrmAdressen*>(m);
            ASSERT_NE(a, nullptr) << m->metaObject()->className();
            inside(a);
            QMetaObject::invokeMethod(a, "reject", Qt::QueuedConnection);
        });
        click(window().pTBAdressen);
        settle();
        expectModalsAnswered();
    }
};

// The first list of a run whose type selection is closed without OK lists every address: no
// type was unticked yet.
TEST_F(AddressesWalk, TheFirstAddressListOfARunListsEveryAddressWhenTheTypeSelectionIsClosed) {
    start();
    const std::vector<std::string> names = addressNames();
    ASSERT_FALSE(names.empty());
    const std::filesystem::path pdf = testenv::freshDir("adressliste") / "Liste.pdf";
    bool exported = false, selection = false;
    inAddressWindow([&](TpFrmAdressen* a) {
        whenModal([&](QWidget* m) {
            selection = qobject_cast<TpFrmAdressTypSelect*>(m) != nullptr;
            m->close();  // its close box, without OK
        });
        whenModal([&](QWidget* m) {
            auto* preview = qobject_cast<report::PreviewWindow*>(m);
            ASSERT_NE(preview, nullptr) << m->metaObject()->className();
            exported = preview->exportTo("PDF", pdf);
            click(child<QToolButton>(preview, "close"));
        });
        click(a->findChild<QPushButton*>("pBBDrucken"));
        ASSERT_TRUE(a->pPMalpha->isVisible());
        QAction* numerisch = a->pPMalpha->findChild<QAction*>("Numerisch1");
        ASSERT_NE(numerisch, nullptr);
        a->pPMalpha->close();
        numerisch->trigger();
    });
    EXPECT_TRUE(selection);
    ASSERT_TRUE(exported);
    const std::string printed = text(pdf);
    for (const std::string& name : names) EXPECT_NE(printed.find(name), std::string::npos) << name << "\n" << printed;
}

// The directory search shown from the address window makes a record on the clipboard one that
// a document's address panel takes.
TEST_F(AddressesWalk, AfterTheDirectorySearchOfTheAddressWindowAPanelTakesTheRecordOnTheClipboard) {
    start();
    openFromBrowser("OF-001");
    JoxAppData().WriteFloat("TelSearch", "aktiv", true, 1.0f);
    bool searchShown = false;
    inAddressWindow([&](TpFrmAdressen* a) {
        whenModal([&](QWidget* m) {
            searchShown = dynamic_cast<TpAdressenWebFrm*>(m) != nullptr;
            QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
        });
        click(a->findChild<QPushButton*>("pBBTwixtel"));
        settleInput();
    });
    ASSERT_TRUE(searchShown);
    TpTSAdressen* tab = window().pTSAdressen;
    chooseTab(tab);
    // The record as the directory search leaves it: first name, name, addition, address lines,
    // postal code and town.
    QApplication::clipboard()->setText(QString::fromUtf8("Anna\tMuster\t\tSeeweg 1\t\t8000\tZürich"));
    click(tab->pSBDTwix);
    EXPECT_EQ(tab->pEDVorname->text().toStdString(), "Anna");
    EXPECT_EQ(tab->pEDName->text().toStdString(), "Muster");
    EXPECT_EQ(tab->pEDSuchtxt->text().toStdString(), "Muster");
    EXPECT_EQ(tab->pEDOrt->text().toStdString(), "Zürich");
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
}

// A new tenant's address window offers the twenty factory types in the user's language before the
// type editor was ever saved: the bank type shows its panel and an address of it keeps its bank
// row; the type editor then shows the same names.
class FreshTypesWalk : public AddressesWalk, public ::testing::WithParamInterface<const char*> {};

TEST_P(FreshTypesWalk, ANewTenantOffersItsFactoryTypesInTheUsersLanguage) {
    JoxAppData().WriteString("Orvel Rudud", "Sprache", true, GetParam());
    start();
    const std::string first = "1)    " + IniTexte::Text("T_325"), bank = "20)  " + IniTexte::Text("T_2008");
    inAddressWindow([&](TpFrmAdressen* a) {
        ASSERT_EQ(a->pCBAdressTyp->count(), 20);
        EXPECT_EQ(a->pCBAdressTyp->currentText().toStdString(), first);
        a->pCBAdressTyp->setFocus();
        QTest::keyClick(a->pCBAdressTyp, Qt::Key_End);
        EXPECT_EQ(a->pCBAdressTyp->currentText().toStdString(), bank);
        ASSERT_TRUE(a->pPaBankdaten->isVisible());
        for (const auto& [column, text] : {std::pair{"AD_SUCHTEXT", "Bank Seeweg"}, {"AD_NAME", "Bank Seeweg"}}) {
            a->field(column)->setFocus();
            QTest::keyClicks(a->field(column), text);
        }
        a->pEZeile1->setFocus();
        QTest::keyClicks(a->pEZeile1, "Seeweg 1");
        click(a->pBBSpeicher);
    });
    std::vector<std::string> banks;
    if (TpSQLitefrm::JoxSqlConnect_DB(8, "", "")) {
        const db::DataSet d = TpSQLitefrm::connection().select("SELECT BA_ZEILE1 FROM JoxTable");
        for (const auto& row : d.rows()) banks.push_back(row[0].toString());
    }
    TpSQLitefrm::CloseDataBase();
    EXPECT_NE(std::find(banks.begin(), banks.end(), "Seeweg 1"), banks.end());
    std::vector<std::string> edited;
    whenModal([&](QWidget* m) {
        auto* types = qobject_cast<TpFrmAdressTyp*>(m);
        ASSERT_NE(types, nullptr) << m->metaObject()->className();
        edited = types->names();
        QMetaObject::invokeMethod(types, "reject", Qt::QueuedConnection);
    });
    window().pMMenuGrunddatenKundenart->trigger();
    expectModalsAnswered();
    ASSERT_EQ(edited.size(), 20u);
    EXPECT_EQ(edited.front(), IniTexte::Text("T_325"));
    EXPECT_EQ(edited.back(), IniTexte::Text("T_2008"));
}

INSTANTIATE_TEST_SUITE_P(Languages, FreshTypesWalk, ::testing::Values("de", "fr", "it"));

}  // namespace
}  // namespace acceptance
