#pragma once
// The screen walks' fixture: the main window at its smallest size, 1024 x 770, on the demo tenant,
// each window it opens photographed into build/samples/ and held to its rules (ScreenCheck); the
// captions of each window kept by language.
#include "AcceptanceMenu.h"
#include "AcceptanceWiring.h"
#include "PopupScan.h"
#include "ScreenCheck.h"
#include "ScreenExpectations.h"

#include "ModalAnswers.h"

#include "documents/OpenDocument.h"
#include "foundation/IniTexte.h"
#include "foundationui/TpMessagefrm.h"
#include "masterdata/TpFrmAdressen.h"
#include "foundation/JoxAppData.h"
#include "mainwindow/TpMainfrm.h"
#include "settings/TpFrmVoreinst2.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace acceptance {

// The controls whose texts are not the user's language's: the tenant's own texts, which stay as the
// tenant keeps them (its name and data folder, its document types and status texts, the role names
// of its address blocks, its banks, currencies and catalogues, the letterhead's name, what the
// browser and the status bar tell of the open document), the fonts of the machine, and the yes and
// no of a message, which follow the language of the installation.
const std::set<std::string> kNotTranslated = {"pBlinks", "pBrechts",
    "pCBoxMandant", "pLDPfad",  "pLmdLBasisdaten", "pCBStatus",     "pCBAbsender", "pCBDebitor",       "pCBgehtan",
    "pCBzk",        "pCBBank",  "pCBWhrng",        "pLKopfBezeichnung", "pLPKatalog", "pLaKBezOrdner", "pCBFont",
    "QStatusBar#0", "QLabel#0", "QLabel#1"};

class ScreenWalk : public WiringWalk {
public:
    // What a command opens, in order: a window, a notice (answered by its button), a question
    // answered yes.
    enum class Step { Window, Notice, Yes };

protected:
    void SetUp() override {
        WiringWalk::SetUp();
        TpMainfrm::SetScreenSizeOverride(1024, 768);
    }
    void TearDown() override {
        for (const std::string& f : popups_.listedNotMet()) ADD_FAILURE() << f;
        WiringWalk::TearDown();
        TpMainfrm::SetScreenSizeOverride(0, 0);
    }
    // The walk in German, French and Italian, each from a fresh demo tenant; then the captions of
    // the French and Italian walks are held against the German walk's.
    void inEveryLanguage(const std::function<void()>& walk) {
        for (const char* code : {"de", "fr", "it"}) {
            SCOPED_TRACE(code);
            if (!language_.empty()) {
                WiringWalk::TearDown();
                WiringWalk::SetUp();
            }
            language_ = code;
            told_.clear();
            JoxAppData().WriteString("Orvel Rudud", "Sprache", true, code);
            walk();
        }
        for (const char* code : {"fr", "it"}) {
            const std::set<std::string> alike = sameInEveryLanguage(code);
            std::set<std::string> told;
            for (const auto& [shot, own] : captions_[code]) {
                const auto german = captions_["de"].find(shot);
                if (german == captions_["de"].end()) continue;
                for (const std::string& f : screencheck::germanLeft(german->second, own, alike, kNotTranslated))
                    if (told.insert(f).second) ADD_FAILURE() << code << "-" << shot << ": " << f;
            }
        }
    }
    // The texts the language files give alike in German and in the language, and the names and
    // codes that no language translates.
    std::set<std::string> sameInEveryLanguage(const std::string& code) const {
        // The product, its designed about title and version line and the caption of a message
        // without one, the tenant's name, services and file formats, the signs of the text bars
        // (the font "A", the spelling "ABC", copy and paste by their keys "C" and "V", "x²"), the
        // codes of the conditions rows ("KT") and the article ("Art."); "D" is the language code
        // of German in every language.
        std::set<std::string> alike = {"OK",  "PDF",     "Excel",  "Word",    "Orvel", "RUDUD", "Auftragsbearbeitung",
                                       "Version", "Orvel Message", "Muster", "TelSearch", "telsearch", "ZUGFeRD", "www",
                                       "Search-API-Key", "A-Z", "A", "ABC", "C", "V", "x", "D", "T", "KT", "Art"};
        const int language = code == "fr" ? 1 : 2;
        for (const char* base : {"Texte", "Hinweise"}) {
            std::ifstream in(programFolder() / "Sprache" / (std::string(base) + ".de"), std::ios::binary);
            for (std::string line; std::getline(in, line);) {
                const auto eq = line.find('=');
                if (eq == std::string::npos || line.empty() || line[0] == '[') continue;
                const std::string key = line.substr(0, eq);
                const std::string de = screencheck::normal(QString::fromStdString(IniTexte::Text(key, base, 0)));
                if (de == screencheck::normal(QString::fromStdString(IniTexte::Text(key, base, language)))) alike.insert(de);
            }
        }
        return alike;
    }
    TpMainfrm& startSmall() {
        TpMainfrm& w = start();
        w.showNormal();
        w.resize(1024, 770);
        wait(100);
        return w;
    }
    // The window photographed and checked; its findings fail the walk.
    void look(QWidget* top, const std::string& name) {
        const std::string shot = language_ + "-" + name;
        screencheck::shot(top, shot);
        for (auto& [where, text] : screencheck::captions(top)) captions_[language_][name][where] = text;
        std::set<std::string> wider;
        for (const auto& [grid, why] : kWiderByDesign) wider.insert(grid);
        // The main window's own controls are the same on every tab: each finding is told once.
        for (const std::string& f : screencheck::hidden(top, wider)) {
            if (!told_.insert(f).second) continue;
            const auto known = std::find_if(kExpectedFaults.begin(), kExpectedFaults.end(), [&](const ExpectedFault& e) {
                return name.find(e.window) != std::string::npos && f.find(e.finding) != std::string::npos;
            });
            if (known != kExpectedFaults.end()) std::printf("expected (%s): %s: %s\n", known->what.c_str(), shot.c_str(), f.c_str());
            else ADD_FAILURE() << shot << ": " << f;
        }
        for (const std::string& f : popups_.scan(top, shot)) ADD_FAILURE() << f;
    }
    // Every tab the open document shows, chosen by a click on it.
    void everyTab(const std::string& document) {
        QTabWidget* pages = window().pPCDokument;
        for (int i = 0; i < pages->count(); ++i) {
            if (!pages->isTabVisible(i)) continue;
            chooseTab(pages->widget(i));
            wait(100);
            look(&window(), document + "-" + pages->widget(i)->objectName().toStdString());
        }
    }
    std::set<std::string> told_;
    std::string language_;
    // The pop-up menus of every window looked at.
    PopupScan popups_;
    // The windows opened (by the names they were looked at under), and what a window is given by
    // name before it is looked at.
    std::set<std::string> opened_;
    std::map<std::string, std::function<void(QWidget*)>> given_;
    // The captions of each window the walk looked at, by language and window.
    std::map<std::string, std::map<std::string, screencheck::Captions>> captions_;
    // A handler for the next modal window, counted when it has run; `until` waits for the count.
    int handled_ = 0;
    void expect(ModalAction act) {
        whenModal([this, act = std::move(act)](QWidget* m) {
            act(m);
            ++handled_;
        });
    }
    // A window is looked at once it is shown and its layout has run: the posted layout requests
    // and show events are delivered until none is left, whatever the machine's speed.
    static void settle(QWidget* w) {
        if (w && w->isVisible()) (void)QTest::qWaitForWindowExposed(w, 5000);
        for (int round = 0; round < 5; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
    }
    void until(int handled) {
        // The windows open in the command's own loop; this waits only for one a timer opens.
        QElapsedTimer t;
        t.start();
        while (handled_ < handled && t.elapsed() < 20000) wait(20);
    }
    // Closes the window its handler was given when the handler ends, also when it stops early.
    struct ClosedAtTheEnd {
        QWidget* window;
        ~ClosedAtTheEnd() {
            QPointer<QWidget> w(window);
            QTimer::singleShot(0, [w] {
                if (w) QMetaObject::invokeMethod(w, "reject");
            });
        }
    };
    // What a command opens, in order: its windows (photographed on each of their tabs, then
    // closed) and its messages (photographed, then answered).
    ModalAction lookAt(const std::string& name, Step step) {
        return [this, name, step](QWidget* m) {
            settle(m);
            auto* message = qobject_cast<TpMessagefrm*>(m);
            // What the window works on, given as the user gives it, before it is looked at.
            if (!message && step == Step::Window) {
                opened_.insert(name);
                if (auto g = given_.find(name); g != given_.end()) g->second(m);
            }
            look(m, message ? name + "-message" : name);
            if (message) {
                EXPECT_NE(step, Step::Window) << name << " told: " << modal::messageText(message);
                modal::answerMessage(message, step == Step::Yes ? JoxMessage::kYes : JoxMessage::kNo);
                return;
            }
            EXPECT_EQ(step, Step::Window) << name << " opened " << m->metaObject()->className();
            auto* settings = qobject_cast<TpFrmVoreinst2*>(m);
            int shot = 0;
            for (QTabBar* bar : m->findChildren<QTabBar*>()) {
                if (!bar->isVisible() || bar->window() != m) continue;
                for (int i = 0; i < bar->count(); ++i) {
                    if (!bar->isTabVisible(i) || !bar->isTabEnabled(i) || i == bar->currentIndex()) continue;
                    // The settings' letterhead tab opens the letterhead editor after a moment.
                    const bool letterhead = settings && bar == settings->pTSVorein2 && i == 10;
                    const int before = handled_;
                    if (letterhead) expect(lookAt(name + "-letterhead", Step::Window));
                    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(i).center());
                    if (letterhead) until(before + 1);
                    else settle(m);
                    look(m, name + "-" + std::to_string(++shot));
                }
            }
            inside(m, name);
            QTimer::singleShot(0, m, [m] {
                if (qobject_cast<QDialog*>(m)) QMetaObject::invokeMethod(m, "reject");
                else m->close();
            });
        };
    }
    // What a walk does inside each window it has looked at, before the window is closed.
    virtual void inside(QWidget* window, const std::string& name) {
        (void)window;
        (void)name;
    }
    void opens(const std::string& name, const std::function<void()>& command, const std::vector<Step>& steps) {
        SCOPED_TRACE(name);
        const int before = handled_;
        for (Step s : steps) expect(lookAt(name, s));
        command();
        until(before + int(steps.size()));
        expectModalsAnswered();
    }
        void throughMenu(QAction* item, std::initializer_list<Step> steps = {Step::Window}) {
        opens(item->objectName().toStdString(), [&] { chooseMenuItem(window().menuBar(), item); }, steps);
    }
    void throughToolbar(QAbstractButton* b, std::initializer_list<Step> steps = {Step::Window}) {
        opens(b->objectName().toStdString(), [&] { click(b); }, steps);
    }
};

}  // namespace acceptance
