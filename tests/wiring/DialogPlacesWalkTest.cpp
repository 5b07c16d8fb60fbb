// Where the toolbar and menu commands open their dialogs, in the program's own window on the demo
// tenant with its registrations: every dialog is the program's own form, answered in its modal loop.
#include "AcceptanceWiring.h"

#include "documents/TpFrmProjekt.h"
#include "editor/TpTSAdressen.h"
#include "exchange/BackupFrame.h"
#include "editor/TpTSBasisdaten.h"
#include "positions/TpTSPositionen.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxForm.h"
#include "foundation/JoxHelp.h"
#include "foundation/MainGlobals.h"
#include "foundationui/WebAddresses.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainMenu.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"
#include "platform/widgets/ResizeKit.h"
#include "positions/PosiRaster.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace acceptance {
namespace {

class DialogPlacesWalk : public WiringWalk {
protected:
    struct Seen {
        std::string form;  // the class of the modal window
        QPoint pos;        // of its frame
        QPoint at;         // of its inside, as its place keeper stores and restores it
        std::string name;
        QSize size, minimum;
        int maximumHeight = 0;
    };
    void SetUp() override {
        WiringWalk::SetUp();
        TpMainfrm& w = start();
        w.setWindowState(Qt::WindowNoState);
        w.move(200, 150);
        JoxForm().ResetAll();
    }
    // The place the window keeps for a form, as its form-size component writes it on closing.
    static void savePlace(const std::string& key, int left, int top, int width, int height) {
        ini::IniFile f(os::toHostPath(JoxForm::FilePath()));
        f.writeString(key, "Left", std::to_string(left));
        f.writeString(key, "Top", std::to_string(top));
        f.writeString(key, "Right", std::to_string(left + width));
        f.writeString(key, "Bottom", std::to_string(top + height));
    }
    // Beside the main window: ten pixels right and down of its place.
    QPoint beside() { return window().pos() + QPoint(10, 10); }
    // Runs `open`, takes down the modal window it opens and closes it with Escape (rejected).
    // `inside` runs while the window is open.
    Seen opened(const std::function<void()>& open, const std::function<void(QWidget*)>& inside = {}) {
        Seen seen{"<none>", {}, {}, {}, {}, {}, 0};
        whenModal([&seen, inside](QWidget* m) {
            seen = {m->metaObject()->className(), m->pos(), m->geometry().topLeft(), m->objectName().toStdString(),
                    m->size(), m->minimumSize(), m->maximumHeight()};
            if (inside) inside(m);
            QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
        });
        open();
        settle();
        expectModalsAnswered();
        return seen;
    }
    Seen opened(QAction* item, const std::function<void(QWidget*)>& inside = {}) {
        return opened([item] { item->trigger(); }, inside);
    }
    // A cell of the positions grid's text column is current, on the positions tab.
    void intoTheTextColumn() {
        openPositionsTab();
        clickCell(window().pTSPositionen->pAdvSGPosiB, posi::cText, 2);
        ASSERT_EQ(window().pTSPositionen->pAdvSGPosiB->col(), posi::cText);
    }
};

TEST_F(DialogPlacesWalk, CataloguesResetTheFilterAndOpenAtTheSavedPlaceOrBesideTheWindow) {
    JoxAppData settings;
    settings.WriteInteger("Katalog", "Filter", true, 3);
    FehlerStatus = 4;
    savePlace("pFrmKatVerwaltung", 3, 400, 500, 300);
    Seen s = opened([this] { click(window().pTBTarif); });
    EXPECT_EQ(settings.ReadInteger("Katalog", "Filter", -1), 0);  // also when the manager is cancelled
    EXPECT_EQ(FehlerStatus, 0);
    EXPECT_EQ(s.form, "TpFrmKatVerwaltung");
    EXPECT_EQ(s.pos, beside());

    savePlace("pFrmKatVerwaltung", 320, 240, 500, 300);
    s = opened([this] { click(window().pTBTarif); });
    EXPECT_EQ(s.at, QPoint(320, 240));
}

TEST_F(DialogPlacesWalk, AddressesTakeTheSavedSizeAndLeaveTheTextColumn) {
    openFromBrowser("OF-001");
    // Without a saved place: beside the window, at least 100 x 80 and the form's own minimum.
    Seen s = opened([this] { click(window().pTBAdressen); });
    EXPECT_EQ(s.form, "TpFrmAdressen");
    EXPECT_EQ(s.pos, beside());
    EXPECT_GE(s.size.width(), std::max(100, s.minimum.width()));
    EXPECT_GE(s.size.height(), std::max(80, s.minimum.height()));

    savePlace("pFrmAdressen", 300, 200, 1000, 700);
    intoTheTextColumn();
    s = opened([this] { click(window().pTBAdressen); });
    widgets::StringGrid* g = window().pTSPositionen->pAdvSGPosiB;
    EXPECT_EQ(g->col(), 1);
    EXPECT_EQ(g->row(), 2);
    EXPECT_EQ(s.at, QPoint(300, 200));
    EXPECT_EQ(s.size, QSize(1000, 700).expandedTo(s.minimum));

}

TEST_F(DialogPlacesWalk, PrintOpensAtTheHeightOfTheSeparateSlipSetting) {
    openFromBrowser("OF-001");
    const std::string alias = ::Dokument().aAliasDoku, project = ::Dokument().aKBezOrdner;
    JoxAppData settings;
    for (const char* value : {"0", "1", "0.5"}) {
        SCOPED_TRACE(value);
        settings.WriteString("EZ", "printseparat", true, value);
        const Seen s = opened([this] { click(window().pTBFormular); });
        EXPECT_EQ(s.form, "TpFrmPrnDoku1folge");
        ASSERT_LT(s.minimum.height(), s.maximumHeight);
        // Only "0" leaves the separate slip out: the short dialog; any other value the tall one.
        EXPECT_EQ(s.size.height(), std::string(value) == "0" ? s.minimum.height() : s.maximumHeight);
        EXPECT_EQ(s.pos, beside());
    }
    EXPECT_EQ(::Dokument().aKBezOrdner, project);
    EXPECT_EQ(DruckDokListe, std::vector<std::string>{alias});
}

// A visible top-level window of that object name.
QWidget* shownWindow(const char* name) {
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == name && t->isVisible()) return t;
    return nullptr;
}

TEST_F(DialogPlacesWalk, ProjectBrowserClosesTheSearchAndTakeOverWindowsAndEndsTheDocumentView) {
    openFromBrowser("OF-001");
    TpMainfrm& w = window();
    ASSERT_TRUE(w.pPCDokument->isVisible());
    // The article search and the take-over window beside the positions.
    openPositionsTab();
    click(w.pTSPositionen->pSBArtikel);
    settle();
    click(w.pTSPositionen->pLmdSBPosiDragDrop);
    settle();
    ASSERT_NE(shownWindow("pFrmArtSuchenCloud"), nullptr);
    ASSERT_NE(shownWindow("pFrmPosiDragDrop"), nullptr);
    savePlace("pFrmProjekt", 50, 60, 800, 600);
    const Seen s = opened([&] { click(w.pTBOrdner); }, [&](QWidget*) {
        EXPECT_EQ(shownWindow("pFrmArtSuchenCloud"), nullptr);
        EXPECT_EQ(shownWindow("pFrmPosiDragDrop"), nullptr);
        // While the browser is open the document is put away.
        EXPECT_TRUE(w.pPProjekt->isHidden());
        EXPECT_TRUE(w.pPCDokument->isHidden());
        EXPECT_TRUE(w.pTBFormular->isHidden());
        EXPECT_TRUE(w.pTBDruckenRegie->isHidden());
        EXPECT_EQ(maincommands::Tag(w.pTSPositionen->pSBArtikel), 0);
        EXPECT_EQ(maincommands::Tag(w.pTSPositionen->pLmdSBPosiDragDrop), 0);
        EXPECT_EQ(os::processFormat().shortDateFormat, "dd.MM.yyyy");
    });
    EXPECT_EQ(s.form, "TpFrmProjekt");
    EXPECT_EQ(s.at, QPoint(50, 60));
    EXPECT_EQ(s.size, QSize(800, 600).expandedTo(s.minimum));
}

TEST_F(DialogPlacesWalk, TextBlockAndReportPrintLeaveTheTextColumnFirst) {
    newRegieDocument("RG-TEXT", "Regie Text");
    newReportOnTab("1.3.2024");
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(window().pTBTextbau),
                               static_cast<QAbstractButton*>(window().pTBDruckenRegie)}) {
        SCOPED_TRACE(b->objectName().toStdString());
        intoTheTextColumn();
        const Seen s = opened([b] { click(b); });
        EXPECT_NE(s.form, "<none>");
        EXPECT_EQ(window().pTSPositionen->pAdvSGPosiB->col(), 1);
    }
}

TEST_F(DialogPlacesWalk, MenuDialogsTakeTheirSavedPlaceAndTheFallbackOfTheirRow) {
    TpMainfrm& w = window();
    const struct {
        QAction* item;
        const char* form;
        const char* key;  // "" none saved
        int left, top;
        QPoint expected;  // (-1, -1): beside the main window
        bool sized;       // the saved size is taken
    } cases[] = {
        // Left 3 moves next to the main window where the row has the fallback ...
        {w.pMMenuGrunddatenRabattTxt, "TpFrmRabatttexte", "pFrmRabatttexte", 3, 400, {-1, -1}, false},
        // ... and stays where it has none.
        {w.pMMenuSicherungBasisdaten, "TpFrmBasisSichern", "pFrmBasisSichern", 3, 400, {3, 400}, false},
        {w.pMMenuGrunddatenRabattTxt, "TpFrmRabatttexte", "pFrmRabatttexte", 5, 400, {5, 400}, false},
        {w.pMMenuGrunddatenKundenart, "TpFrmAdressTyp", "pFrmAdressTyp", 300, 220, {300, 220}, true},
        {w.pMMenuSicherungAdressen, "TpFrmAdrSicherung", "pFrmAdrSicherung", 40, 50, {40, 50}, true},
        {w.pMMenuEinlesenAdressen, "TpFrmAdrEinlesen", "pFrmAdrEinlesen", 0, 0, {0, 0}, true},
        {w.pMMenuEinlesenKatAlle, "TpFrmKatAllEinlesen1", "pFrmKatAllEinlesen1", 700, 10, {700, 10}, false},
        {w.pMMenuVoreinstDokuNr, "TpFrmDokuNr", "pFrmDokuNr", 100, 90, {100, 90}, false},
        // Rows without a saved place: beside the window with the fallback.
        {w.pMMenuGrunddatenMwst, "TpFrmMwst", "", 0, 0, {-1, -1}, false},
        {w.pMMenuEinlesenJahrgang, "TpFrmEinlesenJahrgang", "", 0, 0, {-1, -1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        JoxForm().ResetAll();
        if (*c.key) savePlace(c.key, c.left, c.top, 640, 480);
        const Seen s = opened(c.item);
        EXPECT_EQ(s.form, c.form);
        if (c.expected == QPoint(-1, -1))
            EXPECT_EQ(s.pos, beside());
        else  // by its frame where the command places it, by its inside where its own keeper does
            EXPECT_TRUE(s.pos == c.expected || s.at == c.expected) << s.pos.x() << "," << s.pos.y();
        if (c.sized) EXPECT_EQ(s.size, QSize(640, 480).expandedTo(s.minimum));
    }
}

// The backup dialogs take their keys before the path field that has the focus: Ctrl+X sizes the
// address backup and centres it over the window without cutting the path, Ctrl+F12 centres the
// full backup at its size, and Enter in the folder backup's path moves on to its browse button.
TEST_F(DialogPlacesWalk, BackupDialogKeysComeBeforeTheirPathField) {
    TpMainfrm& w = window();
    auto offCentre = [&w](QWidget* d) {
        return (d->frameGeometry().center() - w.frameGeometry().center()).manhattanLength();
    };
    int off = -1;
    QSize size;
    std::string path;
    Seen s = opened(w.pMMenuSicherungAdressen, [&](QWidget* m) {
        auto* d = qobject_cast<TpFrmBackupFrame*>(m);
        ASSERT_NE(d, nullptr);
        d->move(3, 400);
        d->resize(700, 420);
        d->pEPath->setFocus();
        d->pEPath->setText("C:\\Sicherung\\Adressen.zip");
        d->pEPath->selectAll();
        key(d->pEPath, Qt::Key_X, Qt::ControlModifier);
        off = offCentre(d);
        size = d->size();
        path = d->pEPath->text().toStdString();
    });
    EXPECT_EQ(s.form, "TpFrmAdrSicherung");
    EXPECT_LE(off, 3);
    EXPECT_EQ(size, QSize(650, 295).expandedTo(s.minimum));
    EXPECT_EQ(path, "C:\\Sicherung\\Adressen.zip");

    off = -1;
    s = opened(w.pMMenuSicherungVollsicherung, [&](QWidget* m) {
        auto* d = qobject_cast<TpFrmBackupFrame*>(m);
        ASSERT_NE(d, nullptr);
        d->move(3, 400);
        d->resize(700, 420);
        size = d->size();
        d->pEPath->setFocus();
        key(d->pEPath, Qt::Key_F12, Qt::ControlModifier);
        off = offCentre(d);
        EXPECT_EQ(d->size(), size);
    });
    EXPECT_EQ(s.form, "TpFrmSichVoll");
    EXPECT_LE(off, 3);

    std::string focusedAfterEnter;
    inBrowserDialog([](TpFrmProjekt* b) { return b->pBBSichern1; }, [&](QWidget* d) {
        auto* backup = qobject_cast<TpFrmBackupFrame*>(d);
        ASSERT_NE(backup, nullptr) << d->metaObject()->className();
        backup->pEPath->setFocus();
        key(backup->pEPath, Qt::Key_Return);
        settleInput();
        if (QWidget* f = QApplication::focusWidget()) focusedAfterEnter = f->objectName().toStdString();
    });
    EXPECT_EQ(focusedAfterEnter, "pSBTarget");
}

// The catalogue manager's article list opens where the user left it; its "?" opens its help page.
TEST_F(DialogPlacesWalk, TheArticleListKeepsItsPlaceAndOpensItsHelp) {
    std::vector<std::string> pages;
    SetShellOpenHook([&](const std::string& target) {   // the user's web browser
        pages.push_back(target);
        return true;
    });
    auto inList = [&](const std::function<void(QWidget*)>& work) {
        opened([this] { click(window().pTBTarif); }, [&](QWidget* manager) {
            whenModal([&](QWidget* list) {
                EXPECT_EQ(std::string(list->metaObject()->className()), "TpFrmArtDrucken1");
                work(list);
                list->close();
            });
            auto* print = manager->findChild<QAbstractButton*>("pBBdrucken");
            ASSERT_NE(print, nullptr);
            click(print);
            settleInput();
        });
    };
    QPoint moved;
    inList([&](QWidget* list) {
        auto* help = list->findChild<QToolButton*>("pLMDCaptionButtons1");
        ASSERT_NE(help, nullptr);
        click(help);
        list->move(333, 222);
        moved = list->geometry().topLeft();
    });
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], maincommands::WebAddress(maincommands::Web::Help) + JoxHelp().TopicPage(477));
    QPoint at;
    inList([&](QWidget* list) { at = list->geometry().topLeft(); });
    EXPECT_EQ(at, moved);
    EXPECT_NE(at, beside());
    SetShellOpenHook(nullptr);
}

// The currency list stands over the middle of the main window, wherever that is moved.
TEST_F(DialogPlacesWalk, TheCurrencyListOpensCentredOverTheWindow) {
    for (const QPoint at : {QPoint(200, 150), QPoint(60, 320)}) {
        SCOPED_TRACE(at.x());
        window().move(at);
        waitUntil([&] { return window().pos() == at; });
        settle();
        QPoint centre;
        const Seen s = opened(window().pMMenuGrunddatenWaehrung, [&](QWidget* m) { centre = m->geometry().center(); });
        EXPECT_EQ(s.form, "TpFrmWaehrung");
        EXPECT_LE((centre - window().geometry().center()).manhattanLength(), 4);   // halves of odd sizes
    }
}

TEST_F(DialogPlacesWalk, DocumentTypesOpenAtTheWidthOfTheMultilingualSwitch) {
    JoxAppData settings;
    for (const auto& [multilingual, width] : {std::pair{false, 570}, {true, 807}}) {
        SCOPED_TRACE(multilingual);
        settings.WriteBool("Allgemein", "KdMehrsprachig", true, multilingual);
        const Seen s = opened(window().pMMenuGrunddatenDokuart);
        EXPECT_EQ(s.form, "TpFrmDokTyp2");
        EXPECT_EQ(s.size.width(), width);
        EXPECT_NE(s.pos, beside());  // its designed place, no fallback
    }
}

TEST_F(DialogPlacesWalk, SettingsEditorIsNoHigherThanTheScreenLessAHundredAndTheCompanyNameOpensItsTab) {
    Seen s = opened(window().pMMenuVoreinstDoku);
    EXPECT_EQ(s.form, "TpFrmVoreinst2");
    EXPECT_EQ(s.maximumHeight, QGuiApplication::primaryScreen()->size().height() - 100);

    JoxAppData settings;
    settings.WriteInteger("Voreinst2", "TabSet", true, 1);
    settings.WriteInteger("Voreinst2", "Tab", true, 3);
    int tabSet = 0, tab = 0;
    s = opened(window().pMMenuVoreinstIhreFirma, [&](QWidget*) {
        tabSet = settings.ReadInteger("Voreinst2", "TabSet", 0);
        tab = settings.ReadInteger("Voreinst2", "Tab", 0);
    });
    EXPECT_EQ(s.form, "TpFrmVoreinst2");
    EXPECT_EQ(tabSet, 2);
    EXPECT_EQ(tab, 6);
}

TEST_F(DialogPlacesWalk, StatusTextsRefillTheStatusListAfterClosing) {
    openFromBrowser("OF-001");
    QComboBox* status = window().pTSBasisdaten->pCBStatus;
    const int before = status->count();
    status->clear();
    const Seen s = opened(window().pMMenuGrunddatenDokustatus);
    EXPECT_EQ(s.form, "TpFrmDokustatus");
    // The list is filled anew from the tenant's status texts, its empty first entry first.
    EXPECT_EQ(status->count(), before);
    ASSERT_GE(status->count(), 1);
    EXPECT_EQ(status->itemText(0), "");
}

TEST_F(DialogPlacesWalk, TenantManagementOpensOnlyAfterYes) {
    const std::string question = IniTexte::Text("T_2068");
    // No (preselected, the right button): nothing opens.
    whenModal([](QWidget* m) {
        auto* no = child<QPushButton>(m, "pBrechts");
        ASSERT_NE(no, nullptr) << m->metaObject()->className();
        EXPECT_TRUE(no->hasFocus());
        QMetaObject::invokeMethod(no, "click", Qt::QueuedConnection);
    });
    window().pMMenuMandantBewirtschaften->trigger();
    settle();
    expectModalsAnswered();
    ASSERT_FALSE(messages().empty());
    EXPECT_NE(messages().back().find(question + "?"), std::string::npos) << messages().back();

    savePlace("pFrmMandEroeffnen", 2, 30, 500, 400);
    whenModal([](QWidget* m) {
        auto* yes = child<QPushButton>(m, "pBlinks");
        ASSERT_NE(yes, nullptr) << m->metaObject()->className();
        QMetaObject::invokeMethod(yes, "click", Qt::QueuedConnection);
    });
    // Its buttons by their own keys: a key the language file lacks shows "xx-xx" and fails.
    const Seen s = opened(window().pMMenuMandantBewirtschaften, [](QWidget* m) {
        const std::pair<const char*, const char*> buttons[] = {
            {"pBBneu", "T_76"}, {"pBBaendern", "T_9984"}, {"pBBloeschen", "T_79"}, {"pBBzurueck", "T_7"}};
        for (const auto& [name, key] : buttons) {
            SCOPED_TRACE(name);
            auto* b = child<QPushButton>(m, name);
            ASSERT_NE(b, nullptr);
            EXPECT_NE(IniTexte::Text(key, "", 99), "xx-xx");
            EXPECT_EQ(b->text().toStdString(), IniTexte::Text(key, "", 99));
        }
    });
    EXPECT_EQ(s.form, "TpFrmMandEroeffnen");
    EXPECT_EQ(s.at, QPoint(2, 30));  // no fallback
}

TEST_F(DialogPlacesWalk, DirectoryServiceItemSwitchesTheServiceOnAndOpensItsKeyDialog) {
    TpMainfrm& w = window();
    JoxAppData settings;
    settings.WriteFloat(kDirectoryServiceName, "aktiv", true, 0.0f);
    w.pMMenuVoreinstAdrWebAPI->setChecked(false);
    const Seen s = opened(w.pMMenuVoreinstAdrWebAPI);
    EXPECT_TRUE(w.pMMenuVoreinstAdrWebAPI->isChecked());
    EXPECT_FLOAT_EQ(settings.ReadFloat(kDirectoryServiceName, "aktiv"), 1.0f);
    EXPECT_EQ(w.pTSAdressen->pBBTwixtel->text(), QString::fromUtf8(kDirectoryServiceName).toLower());
    EXPECT_EQ(MenuImage(w.pMMenuVoreinstAdrWebAPI), 21);
    EXPECT_EQ(s.name, "pFrmTelSearchAPI");
    EXPECT_EQ(s.pos, beside());
}


TEST_F(DialogPlacesWalk, DocumentTypesStoredByOkEndTheProgramAfterTheRestartNotice) {
    TpMainfrm& w = window();
    for (const char* button : {"pBBzurueck", "pBBok"}) {
        SCOPED_TRACE(button);
        const bool stored = std::string(button) == "pBBok";
        DialogOk = 1;  // left from before: the dialog's own answer counts
        whenModal([button, stored](QWidget* m) {
            EXPECT_STREQ(m->metaObject()->className(), "TpFrmDokTyp2");
            if (stored) {  // a name typed into the first row's first column
                auto* g = child<widgets::StringGrid>(m, "pAdvCGDokTyp");
                ASSERT_NE(g, nullptr);
                clickCell(g, 1, 1);
                type(g, "x");
            }
            auto* b = child<QPushButton>(m, button);
            ASSERT_NE(b, nullptr);
            QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection);
        });
        if (stored)
            whenModal([](QWidget* m) {  // the restart notice
                auto* ok = qobject_cast<QMessageBox*>(m);
                ASSERT_NE(ok, nullptr) << m->metaObject()->className();
                EXPECT_EQ(ok->text().toStdString(), IniTexte::Text("T_839"));
                QMetaObject::invokeMethod(ok, "accept", Qt::QueuedConnection);
            });
        w.pMMenuGrunddatenDokuart->trigger();
        settle();
        expectModalsAnswered();
        EXPECT_EQ(w.pTimerClose->isActive(), stored);
        w.pTimerClose->stop();
        w.pResizeKit1->setEnabled(true);
    }
}

}  // namespace
}  // namespace acceptance
