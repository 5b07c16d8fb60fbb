#pragma once
// A generated working day walked through the program's own window on the demo tenant: each step as
// the user takes it, every window it opens answered from inside its loop, and after each step the
// checks of the day: nothing typed lost, each stored document's index row agreeing with it, no
// window of a document that is not open. Each document reopened, and at the end each document worked
// on, opens as it does after a fresh start into which only what was kept until then was typed and
// stored.
#include "../documents/OpeningWalk.h"
#include "../leaving/LeavingControls.h"
#include "../leaving/LeavingTable.h"
#include "AcceptanceMenu.h"
#include "FakeOpener.h"
#include "ModalAnswers.h"
#include "StepList.h"
#include "WalkCommands.h"
#include "WindowOwnership.h"

#include "conditions/TpTSKonditionen.h"
#include "datastore/TpSQLitefrm.h"
#include "documents/Dokuneu.h"
#include "documents/Dokumentfenster.h"
#include "documents/OpenDocument.h"
#include "documents/TpFrmProjekt.h"
#include "exchange/DocumentForms.h"
#include "editor/TpTSAdressen.h"
#include "editor/TpTSBasisdaten.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "foundationui/TpMessagefrm.h"
#include "mainwindow/TenantOps.h"
#include "mainwindow/TpFrmMandWaehlen.h"
#include "masterdata/Artikel.h"
#include "masterdata/TpFrmArtSuchenCloud.h"
#include "platform/db/Connection.h"
#include "platform/os/Paths.h"
#include "platform/zip/Zip.h"
#include "platform/widgets/InspectorBar.h"
#include "positions/PosiRaster.h"
#include "positions/Positionen.h"
#include "printing/TpFrmPrnDoku1folge.h"
#include "reports/RapportDialoge.h"
#include "reports/TpTSAusmass.h"
#include "reports/TpTSRapport.h"
#include "foundation/IniMandant.h"
#include "foundation/MainGlobals.h"
#include "TestEnv.h"
#include "platform/os/Regional.h"
#include "tools/DemoMandant.h"

#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QGroupBox>
#include <QRadioButton>
#include <QTreeWidget>

#include <gtest/gtest-spi.h>

#include <cmath>
#include <deque>
#include <iostream>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

namespace acceptance::generated_walk {

using generated::Kind;
using generated::Step;
using leaving::Input;
using leaving::Row;
using leaving::Want;

// A field's name in a step: the control's, and for a cell its column and its row's key.
inline std::string FieldName(const Row& r) {
    return r.col < 0 ? r.widget : r.widget + "[" + std::to_string(r.col) + "," + r.key + "]";
}

// The second tenant a tenant switch goes to, made as the tenant dialog makes one.
inline constexpr const char* kSecondTenant = "Zweit";
inline constexpr const char* kSecondFolder = "c:\\TessaroData\\Zweit";
inline constexpr const char* kDemoOffer = "OF-001";

class GeneratedWalk : public OpeningWalk {
protected:
    struct Outcome {
        std::vector<std::string> failures;  // what failed, in order
        std::string log;                    // the steps as they ran
        std::string kind;                   // the first failure without its documents, numbers and step
        std::vector<Step> ran;              // the steps as they ran: each drawn command named
    };

    // What kind of failure a message is: where it failed and what, whichever document and value.
    static std::string KindOf(const std::string& where, const std::string& message) {
        std::string m = message;
        if (const std::size_t said = m.find("Expected: true\n"); said != std::string::npos) m = m.substr(said + 15);
        const std::size_t end = m.find('\n');
        std::string first = m.substr(0, end);
        // The step it failed after is not the kind; an opening's first difference is, by its control.
        first = std::regex_replace(first, std::regex(" after (make|open|type|take|command|tab|print|tenant|language|reopen)\\b.*$"), "");
        if (end != std::string::npos && m.compare(end + 1, 2, "  ") == 0) {
            const std::string second = m.substr(end + 1, m.find('\n', end + 1) - end - 1);
            first += " " + second.substr(0, second.find(':'));
        }
        first = std::regex_replace(first, std::regex("[A-Z]{2}-[0-9]+"), "DOC");
        first = std::regex_replace(first, std::regex("[0-9]+"), "#");
        return where + " " + first;
    }

    // --- the day's choices ----------------------------------------------------------------------

    // What a step can name, read from a start of the program: the leaving walk's table, the
    // commands and tabs of the window, the demo catalogue's articles, the demo project's documents.
    generated::Choices choices() {
        generated::Choices c;
        c.documents = {{"OF-001", generated::DocKind::Offer}, {"RE-001", generated::DocKind::Invoice}};
        c.demoOffer = kDemoOffer;
        std::set<std::string> names;
        for (const Row& r : rows_) {
            generated::Field f;
            f.name = FieldName(r);
            if (!names.insert(f.name).second) continue;
            f.value = r.value;
            f.demoOfferOnly = r.part == leaving::Part::Positions || r.part == leaving::Part::Measurement;
            f.offer = f.invoice = r.part != leaving::Part::Report;
            f.regie = true;
            f.date = r.widget == "pEBezDatum" || r.widget == "pEFakdat";
            c.fields.push_back(f);
        }
        prepare();
        begin();
        QTabWidget* pages = window().pPCDokument;
        for (int i = 0; i < pages->count(); ++i) c.tabs.push_back(pages->widget(i)->objectName().toStdString());
        closeWindow();
        c.articles = {"1001", "1010", "1030", "1031", "1050", "1060"};
        return c;
    }

    static generated::Date today() {
        const QDate d = QDate::currentDate();
        return {d.day(), d.month(), d.year()};
    }

    // --- a whole attempt ------------------------------------------------------------------------

    // The steps walked on fresh folders and checked, then the fresh start with only what was kept;
    // what failed is caught and given back, not reported.
    Outcome attempt(const std::vector<Step>& steps) {
        ::testing::TestPartResultArray results;
        Outcome out;
        out.ran = steps;
        {
            ::testing::ScopedFakeTestPartResultReporter catcher(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
            const auto failed = [&] { return results.size() > 0; };
            results_ = &results;
            log_.str("");
            restartFolders();
            begin();
            std::vector<Reopened> reopened;
            for (std::size_t i = 0; i < out.ran.size() && !failed(); ++i) {
                log_ << i + 1 << ". " << generated::ToText(out.ran[i]) << "\n";
                runStep(out.ran[i], false);
                if (failed()) break;
                checkDay(out.ran[i]);
                // What the document reopened shows, to be compared with its fresh start once the day is over.
                if (out.ran[i].kind == Kind::Reopen && !open_.empty())
                    reopened.push_back({i + 1, open_, applied_, captureOpen()});
            }
            if (!failed()) {
                endOfDay();
                const std::map<std::string, Shown> walked = captureWorked(applied_);
                const std::vector<Applied> kept = applied_;
                for (const Reopened& r : reopened) {
                    if (failed()) break;
                    // The documents reopened after the same kept steps, read from one start.
                    std::set<std::string> same;
                    for (const Reopened& o : reopened)
                        if (o.kept.size() == r.kept.size() && std::equal(o.kept.begin(), o.kept.end(), r.kept.begin())) same.insert(o.doc);
                    const Shown& fresh = freshOpening(r.kept, r.doc, same, false);
                    const std::vector<std::string> differ = differences(fresh, r.shown);
                    EXPECT_TRUE(differ.empty()) << r.doc << " reopened in step " << r.step
                                                << " opens otherwise than after a fresh start with what was kept until then ("
                                                << differ.size() << "):\n"
                                                << join(differ);
                }
                for (const auto& [kbez, shown] : walked) {
                    if (failed()) break;
                    std::set<std::string> worked;
                    for (const auto& w : walked) worked.insert(w.first);
                    const std::vector<std::string> differ = differences(freshOpening(kept, kbez, worked, true), shown);
                    EXPECT_TRUE(differ.empty()) << kbez << " opens otherwise than after a fresh start with what was kept ("
                                                << differ.size() << "):\n"
                                                << join(differ);
                }
            }
            if (hasWindow()) closeWindow();
            results_ = nullptr;
        }
        for (int i = 0; i < results.size(); ++i) {
            const ::testing::TestPartResult& r = results.GetTestPartResult(i);
            if (!r.failed()) continue;
            std::string where = r.file_name() ? std::string(r.file_name()) + ":" + std::to_string(r.line_number()) + ": " : "";
            if (out.failures.empty()) out.kind = KindOf(where, r.summary());
            out.failures.push_back(where + r.summary());
        }
        out.log = log_.str();
        return out;
    }

    // Runs the seed's day; on a failure prints the seed and the whole list, then the shortest list
    // that still fails (at most `budget` lists tried; 0: no bound), and fails with both.
    void walkSeed(std::uint64_t seed, int count, int budget) {
        const std::vector<Step> drawn = generated::Generate(seed, count, choices(), today());
        const Outcome first = attempt(drawn);
        // The list as it ran, each drawn command named: what a replay walks again.
        const std::vector<Step>& steps = first.ran;
        if (const char* v = std::getenv("TESSARO_WALK_VERBOSE"); v && *v)
            std::cout << "seed " << seed << ":\n" << first.log << std::flush;
        if (first.failures.empty()) return;
        std::ostringstream report;
        report << "generated walk, seed " << seed << ", " << steps.size() << " steps:\n"
               << generated::ToText(steps) << "as drawn:\n"
               << generated::ToText(drawn) << "walked:\n"
               << first.log << "failed:\n";
        for (const std::string& f : first.failures) report << "  " << f << "\n";
        std::cout << report.str() << std::flush;
        // A shorter list is kept only when it fails the same way.
        const std::vector<Step> shortest = generated::Shrink(
            steps, [this, &first](const std::vector<Step>& c) { return attempt(c).kind == first.kind; }, budget);
        // As it ran: a drawn command after the failure of a longer list is named now.
        const Outcome last = attempt(shortest);
        report << "shortest list that still fails (" << shortest.size() << " steps; replay it as a test):\n"
               << generated::ToText(last.ran) << "its failures:\n";
        for (const std::string& f : last.failures) report << "  " << f << "\n";
        std::cout << "shortest list that still fails (" << shortest.size() << " steps):\n" << generated::ToText(last.ran) << std::flush;
        ADD_FAILURE() << report.str();
    }

    // A list given as text walked once; its failures reported.
    void replay(const std::string& text) {
        std::vector<Step> steps;
        const std::string error = generated::Parse(text, steps);
        ASSERT_EQ(error, "");
        const Outcome o = attempt(steps);
        if (const char* v = std::getenv("TESSARO_WALK_VERBOSE"); v && *v) std::cout << o.log << std::flush;
        std::string all;
        for (const std::string& f : o.failures) all += "  " + f + "\n";
        EXPECT_TRUE(o.failures.empty()) << "walked:\n" << o.log << "failed:\n" << all;
    }

private:
    using Shown = OpeningWalk::Shown;
    struct Applied {
        Step step;
        std::string doc;  // the document it went into
        bool operator==(const Applied&) const = default;
    };
    // What the day kept of a field: every text it must hold.
    struct Kept {
        const Row* row = nullptr;
        std::vector<std::string> holds;
    };
    // A document reopened in a step, with what was kept until then and what it showed.
    struct Reopened {
        std::size_t step = 0;
        std::string doc;
        std::vector<Applied> kept;
        Shown shown;
    };
    struct Doc {
        std::string folder, alias;
        std::map<std::string, Kept> kept;
        std::vector<std::string> articles;
    };

    // --- folders and starts ---------------------------------------------------------------------

    bool hasWindow() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TpMainfrm*>(w)) return true;
        return false;
    }

    // The walk's own folders copied from the template anew, the second tenant beside the demo's and
    // the timers of the daily backup and the snapshots off.
    void restartFolders() {
        if (hasWindow()) closeWindow();
        Walk::TearDown();
        Walk::SetUp();
        prepare();
        docs_.clear();
        applied_.clear();
        opened_.clear();
        open_.clear();
        script_.clear();
    }

    // Where this program keeps the second tenant's data folder as it was laid down.
    static std::filesystem::path& secondTenantKept() {
        static std::filesystem::path kept;
        return kept;
    }

    void prepare() {
        if (!dispatching_) {
            dispatching_ = true;
            whenModal([this](QWidget* m) { dispatch(m); });
        }
        // The second tenant: laid down once in this program as the tenant dialog lays one down, its
        // data folder kept; each walk gets a copy and its line in the tenant list.
        namespace fs = std::filesystem;
        const fs::path data = os::toHostPath(kSecondFolder);
        fs::path& kept = secondTenantKept();
        if (kept.empty()) {
            const tenantops::Outcome made = tenantops::CreateTenant(kSecondTenant, kSecondFolder, tenantops::TemplateArchive());
            ASSERT_TRUE(made.ok) << made.error;
            const fs::path copy = testenv::freshDir("second-tenant") / "data";
            fs::copy(data, copy, fs::copy_options::recursive);
            kept = copy;
        } else {
            fs::remove_all(data);
            fs::create_directories(data.parent_path());
            fs::copy(kept, data, fs::copy_options::recursive);
            IniMandant().WriteString(kSecondTenant, "RududIniPfad", kSecondFolder);
        }
        JoxAppData settings;
        settings.WriteBool("Rudud", "VollSichTaeglich", true, false);
        // The snapshot's minutes as an int of milliseconds can hold: longer than any walk.
        settings.WriteInteger("Allgemein", "Debug3DBTimeDelta", true, 30000);
    }

    // The program started, its window not the active one (another window of the desktop is), the
    // activation's timer run.
    void begin() {
        start();
        started_ = true;
        if (!other_) {
            other_ = std::make_unique<QWidget>();
            other_->setObjectName("otherWindow");
            other_->resize(40, 40);
            FensterOhneDokument(other_.get());
            other_->show();
        }
        QApplication::setActiveWindow(other_.get());
        settle();
        EXPECT_FALSE(window().pTimerSicherung->isActive()) << "the daily backup's timer runs";
        observe();
    }

    // Every window the step opened has been answered and the timers it armed have fired.
    void settle() {
        const bool done = waitUntil([this] {
            if (QApplication::activeModalWidget() || !script_.empty()) return false;
            if (!hasWindow() || !window().isVisible()) return true;
            TpMainfrm& w = window();
            if (w.pTimerNachActivate->isActive() || w.pTimerPreise1_6->isActive() || w.pTimerAusmass->isActive()) return false;
            if (w.pTSAusmass->pTimerAusmass.isActive()) return false;
            if (TpPosiGrid* grid = AktivesPosiGrid()) {
                // The price panel of the row chosen is filled by the grid's own timer.
                if (grid->pTimerPreise1_6.isActive()) return false;
                if (auto* s = qobject_cast<TpFrmArtSuchenCloud*>(grid->Suchfenster()); s && (s->ArtSucheLaedt || s->pTimer1->isActive()))
                    return false;
            }
            return true;
        });
        if (!done) {
            ADD_FAILURE() << "the step did not end: " << (script_.empty() ? "a window stays open" : "an awaited window never opened");
            script_.clear();
            if (QWidget* m = QApplication::activeModalWidget()) answerByEscape(m);
        }
        QApplication::processEvents();
    }

    // What the program shows open now.
    void observe() {
        open_.clear();
        if (!hasWindow() || !window().isVisible() || !window().pPCDokument->isVisible()) return;
        open_ = ::Dokument().aKBezDoku;
        Doc& d = docs_[open_];
        d.folder = ::Dokument().aKBezOrdner;
        d.alias = ::Dokument().aAliasDoku;
    }

    // --- modal windows --------------------------------------------------------------------------

    // Every modal window passes here: the step's own answer when it awaits one, else Escape.
    void dispatch(QWidget* m) {
        whenModal([this](QWidget* n) { dispatch(n); });
        ++modals_;
        std::string text = modal::shownText(m);
        if (text.size() > 100) text = text.substr(0, 100) + "...";
        for (char& c : text)
            if (c == '\n' || c == '\r') c = ' ';
        log_ << "      " << m->metaObject()->className() << ": " << text << "\n";
        if (!script_.empty()) {
            ModalAction act = std::move(script_.front());
            script_.pop_front();
            act(m);
            return;
        }
        // A command's window left by its OK, or by its "Zurück" where it has one; what opens after it
        // by Escape.
        if (ok_) {
            // A notice before the command's window (a file it lacks) is taken by its OK, and the
            // command's window still gets its own.
            const bool notice = qobject_cast<TpMessagefrm*>(m) != nullptr;
            if (!notice) ok_ = false;
            if (pressOk(m)) return;
        }
        if (back_) {
            back_ = false;
            for (QAbstractButton* b : m->findChildren<QAbstractButton*>("pBBzurueck"))
                if (b->isVisible() && b->isEnabled()) {
                    click(b);
                    return;
                }
        }
        answerByEscape(m);
    }

    // The window's OK button clicked; what it leaves open taken back by Escape. False: it has none.
    bool pressOk(QWidget* m) {
        QAbstractButton* ok = nullptr;
        for (const char* name : {"pBBok", "pBBOk", "pBBOK", "pBOk", "pBBfertig", "pBBschliessen"})
            for (QAbstractButton* b : m->findChildren<QAbstractButton*>(name))
                if (!ok && b->isVisible() && b->isEnabled()) ok = b;
        // A notice's one button; a question is not answered for the user.
        if (auto* notice = qobject_cast<TpMessagefrm*>(m); !ok && notice && notice->pBrechts->isVisible() != notice->pBlinks->isVisible())
            ok = notice->pBrechts->isVisible() ? notice->pBrechts : notice->pBlinks;
        if (!ok) {
            log_ << "      no OK in " << m->metaObject()->className() << "\n";
            return false;
        }
        log_ << "      OK in " << m->metaObject()->className() << "\n";
        // A full backup writes into the walk's own folder, to be read back.
        if (auto* backup = qobject_cast<TpFrmSichVoll*>(m)) {
            const std::string target = "d:\\GenSich\\Voll" + std::to_string(++archives_) + ".zip";
            std::filesystem::create_directories(os::toHostPath("d:\\GenSich"));
            backup->pEPath->setText(QString::fromStdString(target));
            archive_ = os::toHostPath(target);
        }
        QPointer<QWidget> left(m);
        click(static_cast<QWidget*>(ok));
        if (left && left->isVisible()) {
            log_ << "      " << m->metaObject()->className() << " stays after its OK\n";
            answerByEscape(left);
        }
        return true;
    }

    static void answerByEscape(QWidget* m) {
        key(m, Qt::Key_Escape);
        QPointer<QWidget> left(m);
        QTimer::singleShot(0, m, [left] {
            if (!left || !left->isVisible()) return;
            if (!QMetaObject::invokeMethod(left, "reject", Qt::QueuedConnection)) left->close();
        });
    }
    // A window of that class awaited: `work` answers it; another window fails the step and is left
    // by Escape, so that the walk goes on.
    template <class Window, class Work>
    static ModalAction expecting(const char* what, Work work) {
        return [what, work](QWidget* m) {
            auto* w = qobject_cast<Window*>(m);
            if (!w) {
                ADD_FAILURE() << "no " << what << " but " << m->metaObject()->className();
                answerByEscape(m);
                return;
            }
            work(w);
        };
    }

    // The browser from "Ordner": `inside` works it (the browser is given; nullptr for another window).
    void inBrowser(std::function<void(TpFrmProjekt*)> inside) {
        script_.push_back(expecting<TpFrmProjekt>("browser", [inside](TpFrmProjekt* browser) {
            // After this handler: what the browser's buttons open is a modal window of its own.
            QTimer::singleShot(0, browser, [inside, browser] { inside(browser); });
        }));
        click(window().pTBOrdner);
        settle();
    }

    static int documentRow(TpFrmProjekt* b, const std::string& kbez) {
        for (int r = 1; r < b->pAdvSGDoku->rowCount(); ++r)
            if (b->pAdvSGDoku->cell(1, r) == kbez || b->pAdvSGDoku->cell(2, r) == kbez) return r;
        return -1;
    }

    // "Ordner" and a double click on the document's row; "Zurück" when it is not listed.
    bool openDocument(const std::string& kbez) {
        bool listed = false;
        inBrowser([&listed, kbez](TpFrmProjekt* b) {
            const int row = documentRow(b, kbez);
            if (row < 0) {
                click(b->pBBzurueck);
                return;
            }
            listed = true;
            doubleClickCell(b->pAdvSGDoku, 1, row);
        });
        observe();
        if (listed) EXPECT_EQ(open_, kbez) << "the double click did not open " << kbez;
        return listed;
    }

    // --- the steps ------------------------------------------------------------------------------

    // The program running: after the language switch ended it, the next step starts it again.
    void running() {
        if (hasWindow() && window().isVisible()) return;
        if (hasWindow()) closeWindow();
        begin();
    }

    void runStep(Step& s, bool fresh) {
        fresh_ = fresh;
        running();
        observe();
        switch (s.kind) {
        case Kind::Make: make(s); break;
        case Kind::Open:
            openDocument(s.target);
            // A document's first opening of the day stores its addresses as they show (every store
            // writes them again), a title the window preselects included: kept as a step of its own.
            if (!fresh && open_ == s.target && opened_.insert(s.target).second) applied_.push_back({s, s.target});
            break;
        case Kind::Reopen:
            if (!open_.empty()) openDocument(open_);
            break;
        case Kind::Type: typeField(s, fresh); break;
        case Kind::Take: takeArticle(s, fresh); break;
        case Kind::Command:
            command(s);
            break;
        case Kind::Tab: tab(s.target); break;
        case Kind::Print: print(); break;
        case Kind::Tenant: tenantRoundTrip(); break;
        case Kind::Language: switchLanguage(); break;
        }
        settle();
        observe();
        // What a failure on the screen needs to be read: the window's size when it changed.
        if (hasWindow() && window().isVisible()) {
            const QSize size = window().size();
            if (size != shownSize_) log_ << "      the window is " << size.width() << "x" << size.height() << "\n";
            shownSize_ = size;
        }
    }

    void make(const Step& s) {
        const bool regie = s.how == "regie";
        const std::string kbez = s.target;
        inBrowser([this, kbez, regie](TpFrmProjekt* b) {
            script_.push_front([kbez](QWidget* d) {
                auto* neu = qobject_cast<TpFrmDokuNeu*>(d);
                if (!neu) {
                    ADD_FAILURE() << "no new-document window but " << d->metaObject()->className();
                    answerByEscape(d);
                    return;
                }
                neu->pEKBez->clear();
                type(neu->pEKBez, kbez);
                neu->pEBez->clear();
                type(neu->pEBez, "Tag " + kbez);
                click(neu->pBBok);
            });
            click(regie ? b->pBDokuRegieNeu : b->pBDokuNeu);
            const int row = documentRow(b, kbez);
            if (row < 0) {
                ADD_FAILURE() << kbez << " is not listed after Neu";
                click(b->pBBzurueck);
                return;
            }
            doubleClickCell(b->pAdvSGDoku, 1, row);
        });
        observe();
        ASSERT_EQ(open_, kbez) << "the new document is not open";
        if (!fresh_) applied_.push_back({s, kbez});
        opened_.insert(kbez);
        if (s.how == "invoice") {
            // An invoice to the demo's debtor: the type chosen by the arrow keys, the debtor by its number.
            chooseTab(window().pTSBasisdaten);
            QComboBox* kind = window().pTSBasisdaten->pCBDokTyp;
            kind->setFocus();
            // The invoice's type in the language of the start.
            int wanted = -1;
            for (const char* name : {"Rechnung", "Facture", "Fattura"})
                if (wanted < 0) wanted = kind->findText(name);
            for (int i = 0; i < kind->count() && wanted >= 0 && kind->currentIndex() != wanted; ++i)
                key(kind, kind->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
            EXPECT_GE(wanted, 0) << "no invoice type in the list";
            TpTSAdressen* a = window().pTSAdressen;
            chooseTab(a);
            click(static_cast<QWidget*>(a->pEDAdrnr));
            a->pEDAdrnr->selectAll();
            type(a->pEDAdrnr, "000101");
            key(a->pEDAdrnr, Qt::Key_Return);
            settle();
            EXPECT_FALSE(a->pEDName->text().isEmpty()) << "the demo's debtor was not taken";
        } else if (regie) {
            chooseTab(window().pTSRapport);
            const std::string period = s.value;
            script_.push_back(expecting<TpFrmRapNr>("new-report window", [period](TpFrmRapNr* d) {
                click(d->pLMDBneueNr);
                type(d->pERapDat, period);
                click(d->pLMDBok);
            }));
            click(window().pTSRapport->panelButton[0]);
            settle();
        }
    }

    // The row of the table a field's name stands for.
    const Row* rowNamed(const std::string& name) const {
        for (const Row& r : rows_)
            if (FieldName(r) == name) return &r;
        return nullptr;
    }
    QWidget* control(const Row& r) { return leaving::RowControl(window(), r); }
    widgets::StringGrid* gridOf(const Row& r) { return leaving::RowGrid(window(), r); }
    TpTSAusmass* measurement() { return window().pTSAusmass; }
    int rowOf(const Row& r) { return leaving::GridRowOf(window(), r); }

    // The row's tab chosen; for a measurement line its position chosen above it, automatic mode for
    // the second position only, and the first line made where the row types into another column.
    bool reach(const Row& r) {
        QWidget* page = window().findChild<QWidget*>(r.page);
        QTabWidget* pages = window().pPCDokument;
        const int at = page ? pages->indexOf(page) : -1;
        if (at < 0 || !pages->isTabVisible(at)) return false;
        if (pages->currentIndex() != at) chooseTab(page);
        settle();
        if (std::string(r.page) != "pTSAusmass") return true;
        widgets::StringGrid* up = measurement()->pAdvSGAusPos;
        int pos = -1;
        for (int i = 1; i < up->rowCount(); ++i)
            if (up->cell(TpTSAusmass::uPosNr, i) == r.key) pos = i;
        if (pos < 0) return false;
        if (up->row() != pos) clickCell(up, 1, pos);
        settle();
        QCheckBox* automatic = window().pTSKonditionen->pCBoxAutoNachrechnen;
        if (automatic->isChecked() != (std::string(r.key) == "1.2")) click(automatic);
        if (r.col != TpTSAusmass::aA && !measurement()->IsLine(1)) {
            widgets::StringGrid* lines = measurement()->pAdvSGAus;
            clickCell(lines, TpTSAusmass::aA, 1);
            type(lines, "6");
            key(lines->editorWidget() ? lines->editorWidget() : lines, Qt::Key_Return);
            settle();
        }
        return true;
    }

    static std::string numberTyped(const std::string& v) {
        const bool number = !v.empty() && v.find_first_not_of("0123456789.") == std::string::npos;
        if (!number) return v;
        std::string t = v;
        const std::string sign = os::processFormat().decimalSign;
        if (const std::size_t at = t.find('.'); at != std::string::npos && !sign.empty()) t.replace(at, 1, sign);
        return t;
    }

    // The value typed as the user types it; left open, or confirmed (Enter in a cell, Tab in a line).
    void typeField(const Step& s, bool fresh) {
        const Row* row = rowNamed(s.target);
        ASSERT_NE(row, nullptr) << "no field " << s.target;
        if (open_.empty()) return;
        const Row& r = *row;
        if (!reach(r)) return;
        QWidget* w = control(r);
        // What the tab does not show the user cannot type into (the received amount of a document
        // not paid).
        if (!w || !w->isVisible() || !w->isEnabled()) return;
        const bool confirm = s.how == "confirm";
        const std::string value = numberTyped(s.value);
        if (r.col >= 0) {
            widgets::StringGrid* g = gridOf(r);
            const int at = rowOf(r);
            if (!g || at < 0) return;
            // A row the grid hides the user cannot type into (the cost types a print hid, which stay
            // hidden until the grid is built again).
            if (g->isRowHidden(at)) {
                log_ << "      its row is hidden\n";
                return;
            }
            g->scrollTo(g->model()->index(at - g->fixedRows(), r.col));
            clickCell(g, r.col, at);
            if (r.input == Input::NextItem) {
                if (!g->isEditing()) clickCell(g, r.col, at);
                auto* date = qobject_cast<QDateEdit*>(g->editorWidget());
                ASSERT_NE(date, nullptr) << s.target << " opens no date editor";
                key(date, Qt::Key_Home);
                key(date, date->date().day() < 28 ? Qt::Key_Up : Qt::Key_Down);
            } else if (r.input != Input::Click) {
                // Each key goes where the user's goes: into the cell's editor once one is open (the
                // article search beside the grid opens it anew as it filters).
                const auto at = [g] { return g->isEditing() && g->editorWidget() ? g->editorWidget() : static_cast<QWidget*>(g); };
                const auto typeOn = [&at](const std::string& text) {
                    for (char c : text) QTest::keyClicks(at(), QString(QChar::fromLatin1(c)));
                };
                const bool after = r.input == Input::After;
                const bool opened = !g->isEditing();
                const int told = modals_;
                if (opened) typeOn((after ? std::string(" ") : value).substr(0, 1));
                // A cell the program refuses with a notice (a deduction of an e-invoice whose prices
                // include the VAT) takes nothing: the user types nothing there.
                if (!g->isEditing() && modals_ > told) {
                    log_ << "      refused with a notice\n";
                    return;
                }
                ASSERT_TRUE(g->isEditing()) << s.target << " opens no editor";
                if (after) {
                    key(at(), Qt::Key_End, Qt::ControlModifier);
                    typeOn(" " + value);
                } else {
                    // The editor the first key opened has its caret after that key: End only for one
                    // that opened on the cell's text (beside an open search, End in the first three
                    // columns moves the search's list and the cursor to the number).
                    if (!opened) key(at(), Qt::Key_End);
                    for (std::size_t n = g->editorText().size(); n > 0; --n) key(at(), Qt::Key_Backspace);
                    typeOn(value);
                }
            }
            if (confirm && g->isEditing()) key(g->editorWidget(), Qt::Key_Return);
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            const auto items = group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
            if (items.size() > 1) click(items[1]);
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            click(b);
        } else if (auto* c = qobject_cast<QComboBox*>(w); c && r.input == Input::NextItem) {
            click(static_cast<QWidget*>(c));
            key(c, Qt::Key_Escape);  // the list the click opened
            if (!s.value.empty()) {
                const int wanted = std::stoi(s.value);
                for (int i = 0; i < c->count() && c->currentIndex() != wanted; ++i)
                    key(c, c->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
            } else {
                key(c, c->currentIndex() + 1 < c->count() ? Qt::Key_Down : Qt::Key_Up);
            }
        } else {
            QWidget* target = w;
            if (auto* c = qobject_cast<QComboBox*>(w)) target = c->lineEdit();
            if (!target) return;
            leaving::TypeIntoField(target, value, r.input);
            // A text box has no key that ends its edit: confirmed or not, it stays open.
            if (confirm && qobject_cast<QLineEdit*>(target)) key(target, Qt::Key_Tab);
        }
        if (!fresh) applied_.push_back({s, open_});
        // What the field must hold from now on.
        // A discount, surcharge or deduction counts from its percent or its fixed amount: the one
        // typed empties the other.
        const char block = r.key ? r.key[0] : ' ';
        if (r.widget == "pAdvSGKond" && (r.col == 3 || r.col == 4) && (block == 'A' || block == 'L' || block == 'N') && !s.value.empty()) {
            Row other = r;
            other.col = r.col == 3 ? 4 : 3;
            docs_[open_].kept.erase(FieldName(other));
        }
        if (r.input == Input::Over || r.input == Input::After) {
            Kept& k = docs_[open_].kept[s.target];
            k.row = &r;
            if (r.input == Input::Over) k.holds.clear();
            k.holds.push_back(s.value);
        }
    }

    // F4 in the number cell of the first empty row, the article's number typed into the search
    // and Enter: the article is the row's.
    void takeArticle(const Step& s, bool fresh) {
        if (open_.empty() || ::Dokument().RegieModus) return;
        chooseTab(window().pTSPositionen);
        settle();
        widgets::StringGrid* g = window().pTSPositionen->pAdvSGPosiB;
        int row = g->rowCount() - 1;
        while (row > 1 && g->cell(posi::cPosNr, row - 1).empty() && posi::RtfNachText(g->cell(posi::cText, row - 1)).empty()) --row;
        if (row < 1 || !g->cell(posi::cPosNr, row).empty()) return;
        clickCell(g, posi::cPosNr, row);
        TpPosiGrid* pg = AktivesPosiGrid();
        ASSERT_NE(pg, nullptr);
        // F4 opens the search, or closes the one a take before left open beside the grid.
        const auto shown = [pg] { return pg->Suchfenster() && pg->Suchfenster()->isVisible(); };
        if (!shown()) key(g, Qt::Key_F4);
        settle();
        auto* search = qobject_cast<TpFrmArtSuchenCloud*>(pg->Suchfenster());
        ASSERT_NE(search, nullptr) << "F4 opened no article search";
        for (char c : s.target) QTest::keyClick(g->isEditing() && g->editorWidget() ? g->editorWidget() : static_cast<QWidget*>(g), c);
        settle();
        EXPECT_TRUE(waitUntil([&] { return artikel::Fenster().aArtWahlNr == s.target; }, 10000))
            << "the search did not select " << s.target << " but " << artikel::Fenster().aArtWahlNr;
        key(g->isEditing() && g->editorWidget() ? g->editorWidget() : static_cast<QWidget*>(g), Qt::Key_Return);
        settle();
        EXPECT_EQ(g->cell(posi::cPosNr, row), s.target) << "the article was not taken";
        key(g->isEditing() && g->editorWidget() ? g->editorWidget() : static_cast<QWidget*>(g), Qt::Key_Escape);
        settle();
        if (!fresh) applied_.push_back({s, open_});
        docs_[open_].articles.push_back(s.target);
    }

    // The step's command as the user reaches it now; a drawn one is taken from those reached that the
    // walk can answer so, and named from then on. What the window holds and the command layer does
    // not declare fails.
    void command(Step& s) {
        const Answer how = s.how == "ok" ? Answer::Ok : s.how == "back" ? Answer::Back : Answer::Escape;
        const std::vector<std::string> undeclared = Undeclared(window());
        EXPECT_TRUE(undeclared.empty()) << "the window holds commands without a declaration: " << join(undeclared);
        const std::vector<Command> reached = Reachable(window(), how);
        std::optional<Command> c;
        if (generated::IsDrawn(s)) {
            if (reached.empty()) {
                s.target = "none";
                log_ << "      no command reached\n";
                return;
            }
            c = DrawnFrom(reached, generated::DrawnNumber(s));
            s.target = c->name();
            log_ << "      " << s.target << "\n";
        } else {
            for (const Command& r : reached)
                if (r.name() == s.target) c = r;
            if (!c) return;
        }
        before_.clear();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) before_.emplace_back(w);
        back_ = how == Answer::Back;
        ok_ = how == Answer::Ok;
        if (c->item) {
            chooseMenuItem(window().menuBar(), c->item);
        } else if (c->popup) {
            EXPECT_TRUE(commandscan::ChoosePopup(*c->declared, c->popup, [](const std::function<bool()>& done) { return waitUntil(done); }))
                << c->name() << ": its control " << c->declared->control << " shows no menu";
        } else if (c->button) {
            click(static_cast<QWidget*>(c->button));
        } else {
            // A key where the user presses it: in the control, or in its editor when one is open there.
            QWidget* at = c->control;
            if (QWidget* f = QApplication::focusWidget(); f && (f == at || at->isAncestorOf(f))) at = f;
            else at->setFocus();
            QTest::keyClick(at, static_cast<Qt::Key>(c->declared->key), c->declared->modifiers);
        }
        settle();
        commandRan_ = true;
        back_ = false;
    }

    // What a command left shown beside the windows of before, closed as the user closes it.
    void closeWhatTheCommandLeft() {
        if (!commandRan_) {
            ok_ = false;
            return;
        }
        commandRan_ = false;
        bool ok = ok_;
        ok_ = false;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w == other_.get() || qobject_cast<TpMainfrm*>(w)) continue;
            if (std::any_of(before_.begin(), before_.end(), [w](const QPointer<QWidget>& p) { return p == w; })) continue;
            if (w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) continue;
            // A window of an OK step: its OK; else closed as the user closes it.
            if (ok) {
                ok = false;
                if (pressOk(w)) continue;
            }
            log_ << "      closed " << windowownership::Describe(w) << "\n";
            w->close();
        }
        settle();
    }

    void tab(const std::string& name) {
        if (open_.empty()) return;
        QTabWidget* pages = window().pPCDokument;
        QWidget* page = pages->findChild<QWidget*>(QString::fromStdString(name));
        const int at = page ? pages->indexOf(page) : -1;
        if (at < 0 || !pages->isTabVisible(at) || pages->currentIndex() == at) return;
        chooseTab(page);
    }

    // "Drucken" and its OK: the preview shows and is closed.
    void print() {
        if (open_.empty()) return;
        script_.push_back(expecting<TpFrmPrnDoku1folge>("print window", [](TpFrmPrnDoku1folge* d) {
            QTimer::singleShot(0, d, [d] { click(d->pBBok); });
        }));
        click(window().pTBFormular);
        settle();
    }

    // The tenant dialog: the item of the tenant double-clicked.
    void chooseTenant(const std::string& tenant) {
        script_.push_back(expecting<TpFrmMandWaehlen>("tenant window", [tenant](TpFrmMandWaehlen* d) {
            QTreeWidget* tree = d->pInspectorBar1->view();
            const auto found = tree->findItems(QString::fromStdString(tenant), Qt::MatchExactly | Qt::MatchRecursive);
            if (found.isEmpty()) {
                ADD_FAILURE() << "the tenant " << tenant << " is not listed";
                answerByEscape(d);
                return;
            }
            tree->scrollToItem(found.front());
            const QPoint at = tree->visualItemRect(found.front()).center();
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        }));
        chooseMenuItem(window().menuBar(), window().pMMenuMandantWaehlen);
        settle();
    }

    // To the second tenant and back: what the first one's documents hold is checked between.
    void tenantRoundTrip() {
        chooseTenant(kSecondTenant);
        EXPECT_EQ(Tenant().aMandant, kSecondTenant) << "the second tenant is not active";
        observe();
        EXPECT_TRUE(open_.empty()) << "a document of the first tenant is open in the second";
        EXPECT_EQ(::Dokument().aKBezOrdner + ::Dokument().aKBezDoku, "")
            << "the second tenant names the first one's document " << ::Dokument().aKBezOrdner << " / " << ::Dokument().aKBezDoku;
        EXPECT_TRUE(windowownership::ShownWindowsOwned()) << "in the second tenant";
        EXPECT_FALSE(window().pTimerSicherung->isActive()) << "the daily backup's timer runs in the second tenant";
        chooseTenant(tools::kDemoTenant);
        EXPECT_EQ(Tenant().aMandant, tools::kDemoTenant) << "the demo tenant is not active again";
    }

    static std::string languageNow() { return JoxAppData().ReadString("Orvel Rudud", "Sprache", "de"); }

    // The other language chosen (German from French): its notice says the program ends.
    void switchLanguage() {
        TpMainfrm& w = window();
        script_.push_back(expecting<TpMessagefrm>("notice", [](TpMessagefrm* notice) {
            click(notice->pBrechts);
        }));
        chooseMenuItem(w.menuBar(), languageNow() == "de" ? w.pMMenuSpracheFR : w.pMMenuSpracheDE);
        settle();
        EXPECT_TRUE(waitUntil([&w] { return !w.isVisible(); })) << "the program did not end";
        if (!fresh_) applied_.push_back({{Kind::Language, "", "", ""}, ""});
    }

    // The day ends as it began: the program running in German, no document open.
    void endOfDay() {
        running();
        if (languageNow() != "de") {
            const bool wasFresh = fresh_;
            fresh_ = true;
            switchLanguage();
            fresh_ = wasFresh;
            closeWindow();
            begin();
        }
    }

    // Each document worked on, opened from the browser, and what every tab of it shows.
    std::map<std::string, Shown> captureWorked(const std::vector<Applied>& applied) {
        std::set<std::string> worked;
        for (const Applied& a : applied)
            if (!a.doc.empty()) worked.insert(a.doc);
        std::map<std::string, Shown> out;
        for (const std::string& kbez : worked)
            if (openDocument(kbez)) out[kbez] = captureOpen();
        return out;
    }

    // What every tab of the open document shows, each chosen in turn; the tab shown before chosen again.
    Shown captureOpen() {
        Shown shown;
        QTabWidget* pages = window().pPCDokument;
        QWidget* was = pages->currentWidget();
        for (int i = 0; i < pages->count(); ++i) {
            shown["tabs/" + pages->widget(i)->objectName().toStdString()] =
                pages->isTabVisible(i) ? pages->tabText(i).toStdString() : "(hidden)";
            if (!pages->isTabVisible(i)) continue;
            chooseTab(pages->widget(i));
            settle();
            read(pages->widget(i), shown);
        }
        if (was && pages->currentWidget() != was) {
            chooseTab(was);
            settle();
        }
        return shown;
    }

    bool failedNow() const { return results_ && results_->size() > 0; }

    // What a document shows after a fresh start into which only the kept steps were typed and stored
    // (at the day's end the program back in German, as the day ends). One start per list of kept
    // steps reads the documents asked for together; what it read is kept for the same question
    // again, also from a shorter list the shrinking tries.
    const Shown& freshOpening(const std::vector<Applied>& kept, const std::string& kbez, const std::set<std::string>& together,
                              bool end) {
        std::string key = end ? "end\n" : "reopen\n";
        for (const Applied& a : kept) key += generated::ToText(a.step) + " in " + a.doc + "\n";
        std::map<std::string, Shown>& read = freshStarts_[key];
        if (const auto it = read.find(kbez); it != read.end()) return it->second;
        restartFolders();
        log_ << "fresh start with what was kept" << (end ? "" : " until a reopening") << ":\n";
        begin();
        for (const Applied& a : kept) {
            if (failedNow()) break;
            log_ << "   " << generated::ToText(a.step) << (a.doc.empty() ? "" : " (in " + a.doc + ")") << "\n";
            if (a.step.kind != Kind::Make && a.step.kind != Kind::Language && a.step.kind != Kind::Open) {
                running();
                if (open_ != a.doc) openDocument(a.doc);
            }
            Step step = a.step;
            runStep(step, true);
        }
        std::map<std::string, Shown> shown;
        if (!failedNow()) {
            if (end) endOfDay();
            running();
            std::set<std::string> docs = together;
            docs.insert(kbez);
            for (const std::string& d : docs)
                if (openDocument(d)) shown[d] = captureOpen();
        }
        // A start that failed is not kept: the failure is the attempt's.
        if (failedNow()) {
            scratch_ = shown[kbez];
            return scratch_;
        }
        for (auto& [d, s] : shown) read[d] = std::move(s);
        return read[kbez];
    }

    // --- the checks after each step -------------------------------------------------------------

    // A value of a document's working database (or of its index row), as text.
    // `archive`: the copy of its working database in a backup's archive, unpacked.
    std::string storedIn(const Doc& d, const std::string& select, bool index, bool archive = false) {
        const std::optional<std::string> path = index ? TpSQLitefrm::DatabasePath(14, "", "")
                                                      : TpSQLitefrm::DatabasePath(30, d.folder, d.alias);
        if (!path) return "<no database>";
        std::filesystem::path file = os::toHostPath(*path);
        if (archive) {
            file = archivedDatabase(d.alias);
            if (file.empty()) return "<not in the archive>";
        }
        db::Connection c;
        if (!c.open(file)) return "<no database>";
        db::Params p;
        p.set(1, d.alias);
        db::DataSet rows = c.select(select, p);
        std::string v = "<none>";
        if (rows.ok() && !rows.isEmpty()) v = rows.rows().front()[0].toString();
        c.close();
        return v;
    }

    static bool holds(const Row& r, const std::string& got, const std::string& want) {
        const bool number = !want.empty() && want.find_first_not_of("0123456789.") == std::string::npos;
        if (number && r.input == Input::Over)
            return !got.empty() && std::abs(JoxStrings::ToNumber(got, false) - JoxStrings::ToNumber(want, false)) < 0.0005;
        auto lower = [](std::string s) {
            for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return s;
        };
        return lower(got).find(lower(want)) != std::string::npos;
    }

    // What the control shows of the open document.
    std::string shownIn(const Row& r) {
        QWidget* w = control(r);
        if (r.col >= 0) {
            widgets::StringGrid* g = gridOf(r);
            const int at = rowOf(r);
            if (!g || at < 0) return "<no cell>";
            if (g->isEditing() && g->col() == r.col && g->row() == at) return g->editorText();
            if (g == window().pTSPositionen->pAdvSGPosiB && r.col == posi::cText) return posi::RtfNachText(g->cell(r.col, at));
            return g->shownText(r.col, at);
        }
        if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().toStdString();
        if (auto* e = qobject_cast<widgets::RichEdit*>(w)) return e->plainText();
        if (auto* e = qobject_cast<QTextEdit*>(w)) return e->toPlainText().toStdString();
        if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return e->toPlainText().toStdString();
        if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText().toStdString();
        return "<no control>";
    }

    // What the stored select gives for a kept value, in the form the field was typed.
    std::string storedForm(const Doc& d, const Row& r, bool archive = false) {
        std::string got = storedIn(d, r.select, r.index, archive);
        // A position's text is stored in base64.
        if (r.widget == "pAdvSGPosiB" && r.col == posi::cText) got = posi::Text_dekodieren(got);
        if (r.want == Want::Holds) got = posi::RtfNachText(got);
        // A date of the index is stored year first.
        if (r.index && got.size() == 10 && got[4] == '.') got = got.substr(8, 2) + "." + got.substr(5, 2) + "." + got.substr(0, 4);
        return got;
    }

    // The document's working database in the archive of the backup the step made; "" for none.
    std::filesystem::path archivedDatabase(const std::string& alias) {
        namespace fs = std::filesystem;
        const fs::path out = archive_.parent_path() / (archive_.stem().string() + "-unpacked");
        std::error_code error;
        if (!fs::exists(out) && !ziparc::extractAll(archive_, out)) return {};
        for (const auto& e : fs::recursive_directory_iterator(out, error))
            if (e.path().filename() == "DokWerte.3db" && e.path().parent_path().filename() == alias) return e.path();
        return {};
    }

    // A full backup's OK: its archive holds every value kept of every stored document.
    void checkArchive(const Step& s) {
        if (archive_.empty()) return;
        EXPECT_TRUE(std::filesystem::exists(archive_)) << "the backup wrote no archive after " << generated::ToText(s);
        for (const auto& [kbez, d] : docs_) {
            if (d.alias.empty() || !std::filesystem::exists(archive_)) continue;
            for (const auto& [name, k] : d.kept) {
                const Row& r = *k.row;
                if (r.index || (r.want != Want::Typed && r.want != Want::Holds)) continue;
                const std::string got = storedForm(d, r, true);
                for (const std::string& want : k.holds)
                    EXPECT_TRUE(holds(r, got, want)) << kbez << ": the backup's archive lacks \"" << want << "\" of " << name
                                                     << " (it holds \"" << got << "\") after " << generated::ToText(s);
            }
        }
        archive_.clear();
    }

    void checkDay(const Step& s) {
        const bool running = hasWindow() && window().isVisible();
        EXPECT_TRUE(windowownership::ShownWindowsOwned()) << "after " << generated::ToText(s);
        closeWhatTheCommandLeft();
        checkArchive(s);
        for (const auto& [kbez, d] : docs_) {
            const bool open = running && kbez == open_;
            if (d.alias.empty()) continue;
            for (const auto& [name, k] : d.kept) {
                const Row& r = *k.row;
                const bool onScreen = open && r.part != leaving::Part::Measurement && r.part != leaving::Part::Report;
                // Only a stored value whose select gives what was typed is read on disk.
                const bool onDisk = !open && (r.want == Want::Typed || r.want == Want::Holds || r.index);
                if (!onScreen && !onDisk) continue;
                const std::string got = onScreen ? shownIn(r) : storedForm(d, r);
                for (const std::string& want : k.holds)
                    EXPECT_TRUE(holds(r, got, want)) << kbez << ": " << name << " lost \"" << want << "\" ("
                                                     << (onScreen ? "shown" : "stored") << ": \"" << got << "\") after "
                                                     << generated::ToText(s);
            }
            if (open) continue;
            for (const std::string& article : d.articles)
                EXPECT_NE(storedIn(d, "SELECT count(*) FROM JoxPosi WHERE POSNR = '" + article + "'", false), "0")
                    << kbez << ": the article " << article << " taken into a position is gone after " << generated::ToText(s);
            // The index row of a stored document says what the document says.
            const std::string base = "SELECT %s FROM JoxBasis WHERE PKEY = 'B01'";
            const std::string index = "SELECT %s FROM JoxTable WHERE DK_ALIASDOKU = ?1";
            const std::pair<const char*, const char*> pairs[] = {{"DART", "DK_DOKUTYP"}, {"FNUM", "DK_FAKNR"}, {"STAT", "DK_STATUS"}};
            for (const auto& [column, indexed] : pairs) {
                auto fill = [](std::string q, const char* c) { return q.replace(q.find("%s"), 2, c); };
                const std::string inDoc = JoxStrings::Trim(storedIn(d, fill(base, column), false));
                const std::string inIndex = JoxStrings::Trim(storedIn(d, fill(index, indexed), true));
                EXPECT_EQ(inIndex, inDoc) << kbez << ": the index's " << indexed << " and the document's " << column
                                          << " differ after " << generated::ToText(s);
            }
        }
    }

    const std::vector<Row> rows_ = leaving::Table();
    const ::testing::TestPartResultArray* results_ = nullptr;  // the failures of the attempt running
    // The fresh starts' readings by the kept steps they started from, then by document.
    std::map<std::string, std::map<std::string, Shown>> freshStarts_;
    Shown scratch_;
    std::filesystem::path archive_;  // the archive of the backup the step ran, to be read back
    int archives_ = 0;
    int modals_ = 0;  // the modal windows answered so far
    std::map<std::string, Doc> docs_;
    std::vector<Applied> applied_;
    std::set<std::string> opened_;  // the documents opened or made this day
    std::string open_;
    std::deque<ModalAction> script_;
    std::ostringstream log_;
    std::unique_ptr<QWidget> other_;
    std::vector<QPointer<QWidget>> before_;
    QSize shownSize_;
    bool dispatching_ = false, commandRan_ = false, fresh_ = false, back_ = false, ok_ = false;
    testenv::FakeOpener opener_;  // the desktop's opener: nothing leaves the test
};

}  // namespace acceptance::generated_walk
