#include "settings/TpFrmVoreinst2.h"
#include "settings/Voreinst2Defaults.h"
#include "settings/Voreinst2Rows.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "foundationui/MessagePresenter.h"
#include "foundationui/TpMessagefrm.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"

#include "TestEnv.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace fs = std::filesystem;

namespace {

const fs::path kSource = fs::path(TESSARO_FIXTURES).parent_path().parent_path();

class SettingsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = testenv::freshDir("settings");
        const fs::path prog = root_ / "prog";
        os::setProgramFolder(prog);
        os::setDecimalSign(".");
        os::setThousandsSeparator("'");
        testenv::writeFile(prog / "Mandanten.ini",
                           "[Firma]\r\nRududIniPfad=" + os::toWindowsPath(root_ / "Daten") + "\r\n");
        fs::create_directories(prog / "Sprache");
        for (const char* f : {"Texte.de", "Texte.fr", "Texte.it", "Hinweise.de", "Hinweise.fr", "Hinweise.it"})
            fs::copy_file(kSource / "resources" / "Sprache" / f, prog / "Sprache" / f);
        const fs::path appdata = os::toHostPath(JoxPfade().AppDataPath(true));
        testenv::writeFile(appdata / "AktMandant.jox", "[Mandant]\r\naktiv=Firma\r\n");
        fs::remove(appdata / "RududAppData_Firma.jox");
        fs::remove(appdata / "RududForm.jox");
        InstallMessagePresenter();
        voreinst2::RestartRequired = 0;
    }
    void TearDown() override {
        JoxMessage::SetPresenter({});
        os::setProgramFolder({});
    }

    static std::string stored(const std::string& section, const std::string& key) {
        return JoxAppData().ReadString(section, key, "<none>");
    }

    // The next message window: its text is kept, the button of that caption is pressed.
    void answerNextMessage(const QString& button, std::string* text = nullptr) {
        auto* timer = new QTimer(qApp);
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [timer, button, text] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* m = qobject_cast<TpMessagefrm*>(w);
                // answered once active: a late activation would set the answer back to "no"
                if (!m || !m->isVisible() || QApplication::activeWindow() != m) continue;
                timer->stop();
                timer->deleteLater();
                if (text) *text = m->pMemo1->toPlainText().toStdString();
                for (QPushButton* b : {m->pBlinks, m->pBrechts})
                    // by key: mouse clicks in quick succession at one place would read as a double click
                    if (b->isVisible() && b->text() == button) QTest::keyClick(b, Qt::Key_Space);
                return;
            }
        });
        timer->start();
    }

    // Lets the messages that grid events leave for later come up and be answered.
    static void settle() {
        for (int i = 0; i < 5; ++i) QTest::qWait(20);
    }

    static QRect cellRect(widgets::StringGrid* g, int col, int row) {
        const QModelIndex i = g->model()->index(row - 1, col);
        g->scrollTo(i);
        return g->visualRect(i);
    }
    static void click(widgets::StringGrid* g, int col, int row) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cellRect(g, col, row).center());
    }
    static void clickBox(widgets::StringGrid* g, int row) {
        const QRect r = cellRect(g, 3, row);
        // the check box sits at the cell's centre unless aligned otherwise
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    }
    static void type(widgets::StringGrid* g, int row, const QString& text) {
        click(g, 3, row);
        QWidget* editor = g->editorWidget();
        ASSERT_NE(editor, nullptr) << "no editor on row " << row;
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }
    static void clickTab(QTabBar* bar, int index) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }

    fs::path root_;
};

// One change per tab, made as the user makes it; the window closes and a new one shows it again.
struct TabCase {
    int tab;
    int row;
    enum { Type, Box, Option } action;
    QString typed;
    const char* section;
    const char* key;
    const char* stored;
    const char* shown;  // column 3 after reopening; nullptr for a box
};

TEST_F(SettingsWindow, EachTabStoresAChangeAtOnceAndShowsItWhenReopened) {
    const TabCase cases[] = {
        {0, 2, TabCase::Box, "", "Ausmass", "DefaultBlatt", "1", nullptr},
        {1, 4, TabCase::Type, "123", "EZ", "Ob1", "123", "123"},
        {2, 3, TabCase::Type, "Lohnzuschlag", "Regie", "AZuschlag", "Lohnzuschlag", "Lohnzuschlag"},
        {2, 18, TabCase::Option, "", "Regie", "TB", "1", nullptr},
        {3, 5, TabCase::Type, "Bauherr", "Adressen", "DebTxt4", "Bauherr", "Bauherr"},
        {4, 4, TabCase::Type, "80,5", "Positionen", "Breite", "80.5", "80.5"},
        {5, 19, TabCase::Type, "-3", "Titel", "PosNrYKorrektur", "-3", "-3"},
        {6, 42, TabCase::Type, "KOPIE", "WasserZeichen", "TextKopie", "KOPIE", "KOPIE"},
        {7, 2, TabCase::Type, "MWST-Nr.", "Voreinst", "MWStTxt", "MWST-Nr.", "MWST-Nr."},
        {8, 11, TabCase::Type, "1'300", "Voreinst", "Memobreite", "1300", "1300"},
        {8, 15, TabCase::Option, "", "Voreinst", "NK2", "1", nullptr},
        {9, 2, TabCase::Type, "12", "EANCode", "ArtTxtoben-kl", "12", "12"},
    };
    for (const TabCase& c : cases) {
        SCOPED_TRACE("tab " + std::to_string(c.tab) + " row " + std::to_string(c.row));
        {
            TpFrmVoreinst2 w;
            w.show();
            clickTab(w.pTSVorein2, c.tab);
            ASSERT_EQ(ShownTabCode, c.tab);
            widgets::StringGrid* g = w.pAdvSGTypA;
            ASSERT_EQ(g->cell(5, c.row), c.key);
            if (c.action == TabCase::Type) type(g, c.row, c.typed);
            else if (c.action == TabCase::Box) clickBox(g, c.row);
            else click(g, 3, c.row);
            // Stored at once, before the window closes.
            EXPECT_EQ(stored(c.section, c.key), c.stored);
            QTest::mouseClick(w.pBBok, Qt::LeftButton);
            EXPECT_FALSE(w.isVisible());
        }
        TpFrmVoreinst2 again;
        again.show();  // reopens the tab used last
        EXPECT_EQ(ShownTabCode, c.tab);
        widgets::StringGrid* g = again.pAdvSGTypA;
        if (c.shown) {
            EXPECT_EQ(g->cell(3, c.row), c.shown);
        } else if (c.action == TabCase::Box) {
            EXPECT_TRUE(g->checkBoxState(3, c.row));
        }
    }
    // The options of a group are written as one: the other three variants are off.
    EXPECT_EQ(stored("Regie", "HB"), "0");
    EXPECT_EQ(stored("Regie", "UT"), "0");
    EXPECT_EQ(stored("Voreinst", "NK0"), "0");
    EXPECT_EQ(stored("Voreinst", "NK3"), "0");
}

TEST_F(SettingsWindow, AnEditOpenWhenTheWindowClosesIsStored) {
    TpFrmVoreinst2 w;
    w.show();
    clickTab(w.pTSVorein2, 9);
    widgets::StringGrid* g = w.pAdvSGTypA;
    click(g, 3, 3);
    QTest::keyClicks(g->editorWidget(), "7");
    w.close();  // by the window's close button, not OK
    EXPECT_EQ(stored("EANCode", "ArtTxtlinks-kl"), "7");
}

TEST_F(SettingsWindow, DropDownChoiceOfACostTypeIsStoredAsNumber) {
    JoxAppData().WriteString("Spaltentext", "LohTyp", true, "Lohn");
    JoxAppData().WriteString("Spaltentext", "Loh-0", true, "h");
    TpFrmVoreinst2 w;
    w.show();
    clickTab(w.pTSVorein2, 2);
    widgets::StringGrid* g = w.pAdvSGTypA;
    ASSERT_EQ(g->cell(5, 23), "PrimKE1");
    EXPECT_EQ(g->cell(1, 23), "Lohn (h)");
    click(g, 3, 23);
    auto* combo = qobject_cast<QComboBox*>(g->editorWidget());
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 10);
    QTest::keyClick(combo, Qt::Key_End);  // "10"
    QTest::keyClick(combo, Qt::Key_Return);
    click(g, 3, 24);
    EXPECT_EQ(stored("Regie", "PrimKE1"), "10");
}

TEST_F(SettingsWindow, TextConstantsFollowTheLanguageButtons) {
    JoxAppData().WriteString("Voreinst", "MWStTxt", true, "MWST");
    TpFrmVoreinst2 w;
    w.show();
    clickTab(w.pTSVorein2, 7);
    widgets::StringGrid* g = w.pAdvSGTypA;
    EXPECT_TRUE(w.pRBDe->isChecked());
    EXPECT_EQ(g->cell(3, 2), "MWST");
    EXPECT_EQ(g->cell(3, 19), IniTexte::Text("T_112"));  // the fallback, shown only
    QTest::mouseClick(w.pRBFr, Qt::LeftButton);
    EXPECT_EQ(g->cell(3, 2), "");  // never the German text in place of the French one
    type(g, 2, "TVA");
    EXPECT_EQ(stored("Voreinst", "MWStTxt-fr"), "TVA");
    EXPECT_EQ(stored("Voreinst", "MWStTxt"), "MWST");
    EXPECT_EQ(stored("Voreinst", "PosNrTxt"), "<none>");
}

TEST_F(SettingsWindow, StandardWritesTheFactoryValuesOfTheShownTab) {
    TpFrmVoreinst2 w;
    w.show();
    clickTab(w.pTSVorein2, 1);
    widgets::StringGrid* g = w.pAdvSGTypA;
    type(g, 4, "5");
    ASSERT_EQ(stored("EZ", "Ob1"), "5");

    // "Nein" keeps the value.
    answerNextMessage("Nein");
    QTest::mouseClick(w.pBBStandard, Qt::LeftButton);
    EXPECT_EQ(stored("EZ", "Ob1"), "5");

    std::string question;
    answerNextMessage("Ja", &question);
    QTest::mouseClick(w.pBBStandard, Qt::LeftButton);
    EXPECT_EQ(question, IniTexte::Text("T_2294") + "?");
    EXPECT_EQ(stored("EZ", "Ob1"), "200");
    EXPECT_EQ(g->cell(3, 4), "200");
    EXPECT_EQ(voreinst2::RestartRequired, 0);

    // The position table's factory values need a restart.
    clickTab(w.pTSVorein2, 4);
    ASSERT_TRUE(w.pBBStandard->isVisible());
    question.clear();
    answerNextMessage("Ja", &question);
    QTest::mouseClick(w.pBBStandard, Qt::LeftButton);
    EXPECT_EQ(question, IniTexte::Text("T_2294") + "?");
    EXPECT_EQ(g->cell(3, 4), "82.2");
    EXPECT_EQ(w.pPrechts->text(), "12.8");
    EXPECT_EQ(voreinst2::RestartRequired, 1);
}

TEST_F(SettingsWindow, WrongValuesAreRefusedAndNotStored) {
    struct Wrong {
        int tab, row;
        QString typed;
        const char* section;
        const char* key;
        const char* message;
    };
    const Wrong wrongs[] = {
        {5, 18, "abc", "Titel", "PosNrKorrektur", "T_V2GanzzahlVZ"},
        {4, 26, "1.2.3", "Positionen", "PosAbstand", "T_V2Zahl"},
        {4, 26, "1,5.", "Positionen", "PosAbstand", "T_V2Zahl"},
    };
    TpFrmVoreinst2 w;
    w.show();
    for (const Wrong& c : wrongs) {
        SCOPED_TRACE(c.typed.toStdString());
        clickTab(w.pTSVorein2, c.tab);
        widgets::StringGrid* g = w.pAdvSGTypA;
        ASSERT_EQ(g->cell(5, c.row), c.key);
        const std::string before = g->cell(3, c.row);
        const std::string storedBefore = stored(c.section, c.key);
        std::string message;
        answerNextMessage("OK", &message);
        type(g, c.row, c.typed);
        settle();
        EXPECT_EQ(message, IniTexte::Text(c.message) + ".");
        EXPECT_EQ(stored(c.section, c.key), storedBefore);
        EXPECT_EQ(g->cell(3, c.row), before);
    }
}

TEST_F(SettingsWindow, AFontThatDoesNotExistIsRefused) {
    const voreinst2::FontGroup unknown{"Keine Solche Schrift", 12, true, false, false};
    const voreinst2::Outcome out = voreinst2::StorePickedFont("Titel Font", unknown, {"Arial", "DejaVu Sans"});
    EXPECT_FALSE(out.stored);
    EXPECT_EQ(out.message, IniTexte::Text("T_V2Schrift"));
    EXPECT_EQ(stored("Titel Font", "Schriftart"), "<none>");
    EXPECT_EQ(voreinst2::RestartRequired, 0);
    EXPECT_TRUE(voreinst2::StorePickedFont("Titel Font", {"arial", 12, true, false, true}, {"Arial"}).stored);
    EXPECT_EQ(stored("Titel Font", "Grad"), "12");
    EXPECT_EQ(stored("Titel Font", "Schriftgrad Unterstrichen"), "1");
    EXPECT_EQ(voreinst2::RestartRequired, 1);
}

TEST_F(SettingsWindow, APickedFontIsStoredInItsGroup) {
    const QStringList families = QFontDatabase::families();
    ASSERT_FALSE(families.isEmpty());
    QString face = families.first();
    for (const QString& f : families)
        if (QFontDatabase::styles(f).contains(QStringLiteral("Bold"))) {
            face = f;
            break;
        }
    TpFrmVoreinst2 w;
    w.show();
    clickTab(w.pTSVorein2, 5);
    widgets::StringGrid* g = w.pAdvSGTypA;
    ASSERT_EQ(g->cell(4, 4), "Adressen Font");
    click(g, 1, 4);
    QTimer::singleShot(50, [&] {
        QFont f(face);
        f.setPointSize(11);
        f.setBold(true);
        w.pFDBTitel->setCurrentFont(f);
        w.pFDBTitel->accept();
    });
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, cellRect(g, 1, 4).center());
    EXPECT_EQ(stored("Adressen Font", "Schriftart"), w.pFDBTitel->selectedFont().family().toStdString());
    EXPECT_EQ(stored("Adressen Font", "Grad"), "11");
    EXPECT_EQ(stored("Adressen Font", "Schriftgrad Fett"), "1");
    EXPECT_EQ(g->cell(3, 4), "11");
    EXPECT_EQ(voreinst2::RestartRequired, 1);
}

TEST_F(SettingsWindow, APickedColourIsStoredAsColourText) {
    TpFrmVoreinst2 w;
    w.show();
    clickTab(w.pTSVorein2, 4);
    widgets::StringGrid* g = w.pAdvSGTypA;
    ASSERT_EQ(g->cell(5, 10), "SpaltenTxtFarbe");
    QTimer::singleShot(50, [&] {
        w.pColorDialog1->setCurrentColor(QColor(192, 220, 192));
        w.pColorDialog1->accept();
    });
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, cellRect(g, 1, 10).center());
    EXPECT_EQ(stored("Positionen", "SpaltenTxtFarbe"), "clMoneyGreen");
    EXPECT_EQ(g->cellColor(3, 10), QColor(192, 220, 192));
    EXPECT_EQ(g->row(), 11);
    EXPECT_EQ(voreinst2::RestartRequired, 1);
}

TEST_F(SettingsWindow, FirstOpeningAndTheLetterheadTabFallBackToTheFirstTab) {
    {
        TpFrmVoreinst2 w;
        w.show();
        EXPECT_EQ(ShownTabCode, 0);
        EXPECT_EQ(w.windowTitle().toStdString(), IniTexte::Text("T_441"));
        // The page-layout tabs tell the user they are not there yet and leave the grid alone.
        std::string notice;
        answerNextMessage("OK", &notice);
        clickTab(w.pTSVorein2b, 2);
        EXPECT_EQ(notice, IniTexte::Text("T_V2Folgt") + ".");
        EXPECT_EQ(ShownTabCode, 0);
        answerNextMessage("OK");
        clickTab(w.pTSVorein2, 10);
        settle();
        EXPECT_EQ(stored("Voreinst2", "Tab"), "10");
    }
    TpFrmVoreinst2 w;
    w.show();
    EXPECT_EQ(ShownTabCode, 0);
    EXPECT_EQ(w.pAdvSGTypA->cell(5, 2), "DefaultBlatt");

    // The help opens the page of the shown tab, by button and by F1 in the grid.
    std::vector<int> topics;
    TpFrmVoreinst2::SetHelpOpener([&](int topic) { topics.push_back(topic); });
    clickTab(w.pTSVorein2, 6);
    QTest::mouseClick(w.pLMDCaptionButtons1, Qt::LeftButton);
    clickTab(w.pTSVorein2, 9);
    QTest::keyClick(w.pAdvSGTypA, Qt::Key_F1);
    TpFrmVoreinst2::SetHelpOpener({});
    EXPECT_EQ(topics, (std::vector<int>{6, 9}));
}

TEST_F(SettingsWindow, OpenerReportsARestartAfterARestartRow) {
    voreinst2::RestartRequired = 1;  // left from earlier: the opener clears it
    JoxAppData().WriteInteger("Voreinst2", "TabSet", true, 1);
    JoxAppData().WriteInteger("Voreinst2", "Tab", true, 6);
    QWidget owner;
    owner.setGeometry(100, 100, 800, 600);
    owner.show();
    QTimer::singleShot(100, [] {
        auto* w = qobject_cast<TpFrmVoreinst2*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(voreinst2::RestartRequired, 0);
        QTest::mouseClick(w->pBBok, Qt::LeftButton);
    });
    EXPECT_FALSE(OpenSettingsWindow(&owner));

    QTimer::singleShot(100, [] {
        auto* w = qobject_cast<TpFrmVoreinst2*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        widgets::StringGrid* g = w->pAdvSGTypA;
        ASSERT_EQ(g->cell(5, 37), "Lokal");
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cellRect(g, 3, 37).center());
        QTest::mouseClick(w->pBBok, Qt::LeftButton);
    });
    EXPECT_TRUE(OpenSettingsWindow(&owner));
    EXPECT_EQ(stored("LL", "Lokal"), "1");
}

TEST_F(SettingsWindow, Screenshot) {
    JoxAppData().WriteInteger("Voreinst2", "TabSet", true, 1);
    JoxAppData().WriteInteger("Voreinst2", "Tab", true, 4);
    Voreinst2Defaults::Default_Tabelle();
    TpFrmVoreinst2 w;
    w.show();
    QTest::qWait(50);
    const fs::path out = kSource / "build" / "samples";
    fs::create_directories(out);
    EXPECT_TRUE(w.grab().save(QString::fromStdString((out / "settings.png").string())));
    clickTab(w.pTSVorein2, 8);
    EXPECT_TRUE(w.grab().save(QString::fromStdString((out / "settings-general.png").string())));
    w.close();
    // The French window on the text constants, with its language buttons.
    JoxAppData().WriteString("Orvel Rudud", "Sprache", true, "fr");
    TpFrmVoreinst2 fr;
    fr.show();
    clickTab(fr.pTSVorein2, 7);
    EXPECT_TRUE(fr.pRBFr->isChecked());
    EXPECT_TRUE(fr.grab().save(QString::fromStdString((out / "settings-fr.png").string())));
}

}  // namespace
