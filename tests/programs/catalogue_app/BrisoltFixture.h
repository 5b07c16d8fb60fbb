#pragma once
// A temporary tenant "Firma" with a catalogue index and catalogue files built through the
// executor, the language files in the program folder, and the main window offscreen with the
// program's own message window and catalogue picker, answered from inside their modal loop. Only
// the outside world is the test's: the system's file chooser and the mail client.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TestEnv.h"
#include "datastore/TableKinds.h"
#include "datastore/TpFrmSQLite.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "foundation/IniTexte.h"
#include "foundationui/MessagePresenter.h"
#include "foundationui/TpMessagefrm.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"
#include "programs/catalogue_app/BrisoltGlobals.h"
#include "programs/catalogue_app/TpFrmKatSuchen.h"
#include "programs/catalogue_app/TpMainfrm.h"

struct Article {
    std::string number, text;
    double vk1 = 0, vk2 = 0;
    int typ = 0;
    std::string search = "";
};

class BrisoltTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        root = testenv::freshDir("brisolt");
        data = root / "Daten" / "Firma";
        fs::create_directories(data / "Kataloge");
        prog = root / "prog";
        fs::create_directories(prog / "Sprache");
        fs::copy(fs::path(TESSARO_FIXTURES) / ".." / ".." / "resources" / "Sprache", prog / "Sprache",
                 fs::copy_options::overwrite_existing | fs::copy_options::recursive);
        os::setProgramFolder(prog);
        os::setDecimalSign(".");
        os::setThousandsSeparator("'");
        tenants("[Firma]\r\nRududIniPfad=" + os::toWindowsPath(data) + "\r\n");
        appdata = os::toHostPath(JoxPfade().AppDataPath(true));
        testenv::writeFile(appdata / "AktMandant.jox", "[Mandant]\r\naktiv=Firma\r\n");
        settings("");
        messages.clear();
        // The message window as the program's start installs it; the poll answers it.
        InstallMessagePresenter();
        modalTimer = std::make_unique<QTimer>();
        modalTimer->setInterval(10);
        QObject::connect(modalTimer.get(), &QTimer::timeout, [this] { pollModal(); });
        modalTimer->start();
        Brisolt().bTabelleGeaendert = Brisolt().bPruefFehler = false;
        Brisolt().aKatalogNr.clear();
        Brisolt().aKatKurzName.clear();
        Brisolt().aKatBezeichnung.clear();
        Brisolt().KatSortNumerisch = 1;
        Brisolt().pZeilenKopie.clear();
    }
    void TearDown() override {
        pMainfrm = nullptr;
        window.reset();
        expectModalsAnswered();
        modalTimer.reset();
        TpSQLitefrm::CloseDataBase();
        JoxMessage::SetPresenter(nullptr);
        os::setProgramFolder({});
    }

    // Queues the answer to the next modal window other than a message (the handlers run in
    // order); a message window is answered by `answer` and its text kept in `messages`.
    void whenModal(std::function<void(QWidget*)> act) { pending.push_back(std::move(act)); }
    void expectModalsAnswered() {
        EXPECT_TRUE(pending.empty()) << pending.size() << " expected window(s) never opened";
        pending.clear();
    }
    // The catalogue picker answered as the user does: the number typed into its search box and
    // Enter, which takes the row the search found.
    void pick(const std::string& number) {
        whenModal([number](QWidget* m) {
            auto* p = qobject_cast<TpFrmKatSuchen*>(m);
            ASSERT_NE(p, nullptr) << m->metaObject()->className();
            p->pEKatVerName->setFocus();
            QTest::keyClicks(p->pEKatVerName, QString::fromStdString(number));
            QTest::keyClick(p->pEKatVerName, Qt::Key_Return);
        });
    }
    // The picker left by its Back button.
    void pickNothing() {
        whenModal([](QWidget* m) {
            auto* p = qobject_cast<TpFrmKatSuchen*>(m);
            ASSERT_NE(p, nullptr) << m->metaObject()->className();
            QTest::mouseClick(p->pBBzurueck, Qt::LeftButton);
        });
    }

    void tenants(const std::string& text) { testenv::writeFile(prog / "Mandanten.ini", text); }
    void settings(const std::string& text) { testenv::writeFile(appdata / "RududAppData_Firma.jox", text); }

    // The catalogue index with (number, name, type) rows.
    void catalogueIndex(const std::vector<std::tuple<std::string, std::string, int>>& rows) {
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(15, "", ""));
        TpSQLitefrm::CreateTable(15);
        for (const auto& [nr, name, typ] : rows) {
            SqlDataSet& ds = TpSQLitefrm::dataSet();
            ds.setCommandText(TpSQLitefrm::InsertSqlKatalog());
            for (const std::string& c : tablekinds::columnNames(15)) ds.setParam(c, db::Value());
            ds.setParam("KT_KATNR", nr).setParam("KT_KATNAME", name).setParam("KT_KATTYP", typ);
            ASSERT_TRUE(ds.execSql()) << ds.lastError();
        }
        TpSQLitefrm::CloseDataBase();
    }

    // The article file of a catalogue.
    void catalogue(const std::string& number, const std::vector<Article>& articles) {
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(80, number, ""));
        TpSQLitefrm::CreateTable(80);
        for (const Article& a : articles) {
            SqlDataSet& ds = TpSQLitefrm::dataSet();
            ds.setCommandText(TpFrmSQLite::InsertSqlArticle());
            for (const std::string& c : tablekinds::columnNames(80)) ds.setParam(c, db::Value());
            ds.setParam("ARTNR1", a.number).setParam("ARTTXT", a.text).setParam("TYP", a.typ);
            ds.setParam("SUCHTXT", a.search).setParam("ARTNR2", "N" + a.number);
            ds.setParam("VK1", a.vk1).setParam("VK2", a.vk2).setParam("MEH1", "m2").setParam("STXT1", "Preis");
            ASSERT_TRUE(ds.execSql()) << ds.lastError();
        }
        TpSQLitefrm::CloseDataBase();
    }

    TpMainfrm& open() {
        window = std::make_unique<TpMainfrm>();
        pMainfrm = window.get();
        window->SetFileDialogHook([this](int which) {
            dialogs.push_back(which);
            return chosenFile;
        });
        window->SetMailHook([this](const std::string& subject, const std::string& file) {
            mails.push_back(subject + "|" + file);
        });
        return *window;
    }
    widgets::StringGrid& grid() { return *window->pAdvSGArtikel; }
    // Fills grid rows from (number, text, unit 1, price 1) and normalises them.
    void rows(const std::vector<std::vector<std::string>>& rs) {
        grid().setRowCount(static_cast<int>(rs.size()) + 1);
        for (int r = 1; r <= static_cast<int>(rs.size()); ++r) {
            const auto& v = rs[static_cast<std::size_t>(r - 1)];
            grid().setCell(1, r, v[0]);
            grid().setCell(3, r, v.size() > 1 ? v[1] : "");
            if (v.size() > 2) grid().setCell(6, r, v[2]);
            if (v.size() > 3) grid().setCell(7, r, v[3]);
            window->Nachbearbeiten(r);
        }
    }
    static std::string T(const std::string& key) { return IniTexte::Text(key, "", 99); }
    // A notice as the box shows it (with its final sign).
    static std::string Notice(const std::string& key) { return T(key) + "."; }
    static std::string Question(const std::string& key) { return T(key) + "?"; }

    std::filesystem::path root, data, prog, appdata;
    std::unique_ptr<TpMainfrm> window;
    std::vector<std::string> messages;
    std::vector<int> dialogs;
    std::vector<std::string> mails;
    std::string chosenFile;
    int answer = JoxMessage::kYes;

private:
    void pollModal() {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || !m->isVisible()) return;
        for (const auto& h : handled)
            if (h == m) return;
        handled.emplace_back(m);
        QPointer<QWidget> target(m);
        if (auto* box = qobject_cast<TpMessagefrm*>(m)) {
            messages.push_back(box->pMemo1->toPlainText().toStdString());
            // Yes is the left button of a question; a notice has its one button on the right.
            QPushButton* b = answer == JoxMessage::kYes && box->pBlinks->isVisible() ? box->pBlinks : box->pBrechts;
            QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection);
            return;
        }
        if (pending.empty()) {
            ADD_FAILURE() << "an unexpected window opened: " << m->metaObject()->className();
            QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
            return;
        }
        auto act = std::move(pending.front());
        pending.erase(pending.begin());
        QTimer::singleShot(0, m, [act = std::move(act), target] {
            if (target) act(target);
        });
    }
    std::unique_ptr<QTimer> modalTimer;
    std::vector<std::function<void(QWidget*)>> pending;
    std::vector<QPointer<QWidget>> handled;
};
