#include "Acceptance.h"
#include "AcceptancePrint.h"

#include "foundation/MainGlobals.h"

#include "ModalAnswers.h"
#include "TestEnv.h"
#include "documents/OpenDocument.h"
#include "documents/TpFrmProjekt.h"
#include "foundationui/KatalogWahlFenster.h"
#include "masterdata/TpFrmArtSuchenCloud.h"
#include "mainwindow/TessaroProgram.h"
#include "mainwindow/TpMainfrm.h"
#include "printing/TpFrmKopfFuss.h"
#include "settings/TpFrmVoreinst2.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"
#include "platform/widgets/StringGrid.h"
#include "positions/TpPosiGrid.h"
#include "reports/TpTSAusmass.h"
#include "tools/DemoMandant.h"

#include <QAbstractButton>
#include <QApplication>
#include <QProgressDialog>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QElapsedTimer>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>

namespace fs = std::filesystem;

namespace acceptance {

namespace {

// The folders a first start of the user finds: the settings, the local data and the drives.
constexpr const char* kUserFolders[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "RUDUD_DRIVES"};

void copyInto(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from))
        fs::copy(entry.path(), to / entry.path().filename(), fs::copy_options::recursive);
}

// The host's locale, which the laying down reads into the program's regional copy.
std::string hostLocale() {
    std::string key;
    for (const char* var : {"LC_ALL", "LC_NUMERIC", "LC_TIME", "LANG"}) {
        const char* value = std::getenv(var);
        key += std::string(var) + "=" + (value ? value : "") + ";";
    }
    return key;
}

// The demo tenant as TessaroDemo lays it down, laid down once in this test program for each host
// locale a walk starts under and kept: the program folder, the user's settings, local data and
// drives right after the laying down. Every walk starts on a copy of it, so each start has its own
// folders and none lays it down again.
const fs::path& demoTemplate() {
    static std::map<std::string, fs::path> kept;
    const std::string locale = hostLocale();
    if (auto it = kept.find(locale); it != kept.end()) return it->second;
    return kept[locale] = [] {
        const fs::path dir = testenv::freshDir("demo-template");
        const fs::path prog = dir / "prog";
        fs::create_directories(prog);
        for (const auto& entry : fs::directory_iterator(TESSARO_RESOURCES)) {
            const fs::path built = fs::path(TESSARO_PROGRAM_DIR) / entry.path().filename();
            fs::copy(built, prog / entry.path().filename(), fs::copy_options::recursive);
        }
        os::setProgramFolder(prog);
        for (const char* var : kUserFolders)
            for (const auto& entry : fs::directory_iterator(std::getenv(var))) fs::remove_all(entry.path());
        std::string error;
        if (tools::DemoMandantAnlegen(error) != tools::DemoResult::LaidDown) {
            ADD_FAILURE() << "the demo tenant was not laid down: " << error;
            return fs::path();
        }
        for (const char* var : kUserFolders) copyInto(std::getenv(var), dir / var);
        os::setProgramFolder({});
        return dir;
    }();
}

}  // namespace

void Walk::SetUp() {
    for (const char* var : kUserFolders) ASSERT_NE(std::getenv(var), nullptr) << var;
    // Nor what an earlier walk's tenant left in the process: its cloud mode and folders.
    Tenant().CloudModus = false;
    Tenant().CloudDbFolder.clear();
    Tenant().CloudExchangeFolder.clear();
    Tenant().aMandantOrdner.clear();
    const fs::path& demo = demoTemplate();
    ASSERT_FALSE(demo.empty());
    // The program folder as the build lays it out beside the executables, with the tenant list.
    root_ = testenv::freshDir("walk");
    prog_ = root_ / "prog";
    copyInto(demo / "prog", prog_);
    ASSERT_TRUE(fs::exists(prog_ / "Mandant" / "MasterCloud.zip"));
    os::setProgramFolder(prog_);
    // A first start of this user: what an earlier test left in the settings, the local data and on
    // the drives (the data folder among them) is gone; the demo tenant is there as laid down.
    for (const char* var : kUserFolders) {
        const fs::path dir = std::getenv(var);
        for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
        copyInto(demo / var, dir);
    }
    // The outside world: the test process is not ended, and no other process is killed.
    TpMainfrm::SetEndProgramHook([](int) {});
    TpMainfrm::SetTerminateHook([](const std::string&) {});
    modalTimer_ = new QTimer;
    modalTimer_->setInterval(15);
    QObject::connect(modalTimer_, &QTimer::timeout, [this] { pollModal(); });
    modalTimer_->start();
}

void Walk::TearDown() {
    if (main_) closeWindow();
    delete modalTimer_;
    modalTimer_ = nullptr;
    TpMainfrm::SetEndProgramHook({});
    TpMainfrm::SetTerminateHook({});
    os::setProgramFolder({});
    // A passed walk's folders go with it, so that a long run of walks keeps only the failed ones'.
    if (!HasFailure() && !root_.empty()) {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
}

TpMainfrm& Walk::start() {
    main_ = OpenTessaroWindow();
    if (!main_) ADD_FAILURE() << "Tessaro ended while it started";
    // The first activation and its timer, as the shown window gets them.
    main_->activateWindow();
    QApplication::setActiveWindow(main_);
    // Activated, its tabs built after the first paint, the after-activation timer run; an answer
    // queued for a later window may stay.
    const bool started = waitUntil([this] {
        if (!main_ || !main_->isVisible()) return true;
        return main_->Tag >= 1 && main_->DocumentTabsBuilt() && !QApplication::activeModalWidget() && timersIdle();
    });
    if (!started) ADD_FAILURE() << "the start did not end";
    QApplication::processEvents();
    return *main_;
}

void Walk::closeWindow() {
    if (!main_) return;
    main_->close();
    QApplication::processEvents();
    delete main_;
    main_ = nullptr;
}

ModalAction Walk::pickCatalogue(const std::string& catalogue) {
    return [catalogue](QWidget* p) {
        auto* picker = qobject_cast<KatalogWahlFenster*>(p);
        ASSERT_NE(picker, nullptr) << p->metaObject()->className();
        widgets::StringGrid* list = picker->pAdvSGKatSuch;
        int row = -1;
        for (int r = 1; r < list->rowCount(); ++r)
            if (list->cell(1, r) == catalogue || list->cell(2, r) == catalogue) row = r;
        ASSERT_GT(row, 0) << catalogue << " is not listed";
        doubleClickCell(list, 1, row);
    };
}

void Walk::openFromBrowser(const std::string& kbez) {
    whenModal([kbez](QWidget* m) {
        auto* browser = qobject_cast<TpFrmProjekt*>(m);
        ASSERT_NE(browser, nullptr) << m->metaObject()->className();
        widgets::StringGrid* docs = browser->pAdvSGDoku;
        int row = -1;
        for (int r = 1; r < docs->rowCount(); ++r)
            if (docs->cell(1, r) == kbez || docs->cell(2, r) == kbez) row = r;
        ASSERT_GT(row, 0) << kbez << " is not listed";
        doubleClickCell(docs, 1, row);
    });
    click(main_->pTBOrdner);
    settle();
    expectModalsAnswered();
    ASSERT_EQ(Dokument().aKBezDoku, kbez);
}

void Walk::whenModal(ModalAction act) { pending_.push_back(std::move(act)); }

void Walk::expectModalsAnswered() {
    EXPECT_TRUE(pending_.empty()) << pending_.size() << " expected window(s) never opened";
    pending_.clear();
}

void Walk::inLetterheadEditor(const std::function<void(TpFrmKopfFuss&)>& work) {
    QPointer<QWidget> settings;
    whenModal([&](QWidget* m) {
        auto* s = qobject_cast<TpFrmVoreinst2*>(m);
        ASSERT_NE(s, nullptr) << m->metaObject()->className();
        settings = m;
        QTest::mouseClick(s->pTSVorein2, Qt::LeftButton, {}, s->pTSVorein2->tabRect(10).center());
    });
    whenModal([&](QWidget* m) {
        auto* k = dynamic_cast<TpFrmKopfFuss*>(m);
        ASSERT_NE(k, nullptr) << m->metaObject()->className();
        work(*k);
        QTimer::singleShot(200, [&] {
            if (settings) QMetaObject::invokeMethod(settings, "reject", Qt::QueuedConnection);
        });
    });
    window().pMMenuVoreinstDoku->trigger();
    settle();
    expectModalsAnswered();
}

void Walk::inDocumentSettings(int tab, const std::function<void(TpFrmVoreinst2&)>& work) {
    whenModal([&](QWidget* m) {
        auto* s = qobject_cast<TpFrmVoreinst2*>(m);
        ASSERT_NE(s, nullptr) << m->metaObject()->className();
        QTest::mouseClick(s->pTSVorein2, Qt::LeftButton, {}, s->pTSVorein2->tabRect(tab).center());
        work(*s);
    });
    main_->pMMenuVoreinstDoku->trigger();
    settle();
    expectModalsAnswered();
}

void Walk::pollModal() {
    QWidget* m = QApplication::activeModalWidget();
    if (!m || !m->isVisible()) return;
    // A progress window shows how far a run is; it closes itself and asks nothing. A loaded machine
    // shows it where a quick one does not.
    if (qobject_cast<QProgressDialog*>(m)) return;
    for (const auto& h : handled_)
        if (h == m) return;
    handled_.emplace_back(m);
    // The message window shows its text in a read-only text box, which the shown text takes too.
    const std::string text = modal::shownText(m);
    messages_.push_back(text);
    if (pending_.empty()) {
        ADD_FAILURE() << "an unexpected window opened: " << text;
        // Rejected, so the walk goes on and the test reports the window.
        QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
        return;
    }
    ModalAction act = std::move(pending_.front());
    pending_.erase(pending_.begin());
    // Outside this timer's slot, so that a handler may open the next modal window itself.
    QPointer<QWidget> target(m);
    QTimer::singleShot(0, m, [act = std::move(act), target] {
        if (target) act(target);
    });
}

void Walk::click(QWidget* w) {
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton);
}

void Walk::clickTab(QTabBar* bar, int index) {
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isTabVisible(index)) << index;
    // The part of the tab that the arrow buttons leave free; an arrow towards it until it shows.
    auto free = [bar, index] {
        QRect r = bar->tabRect(index) & bar->rect();
        for (auto* arrow : bar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
            if (arrow->isVisible() && r.intersects(arrow->geometry())) {
                const QRect a = arrow->geometry();
                if (a.left() > r.left()) r.setRight(a.left() - 1);
                else r.setLeft(a.right() + 1);
            }
        return r;
    };
    for (int step = 0; step < bar->count() && free().width() < bar->tabRect(index).width(); ++step) {
        const bool right = bar->tabRect(index).center().x() > bar->width() / 2;
        auto* arrow = bar->findChild<QToolButton*>(right ? "ScrollRightButton" : "ScrollLeftButton");
        if (!arrow || !arrow->isVisible() || !arrow->isEnabled()) break;
        QTest::mouseClick(arrow, Qt::LeftButton);
    }
    ASSERT_FALSE(free().isEmpty()) << "the tab " << index << " has no room on its bar";
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, free().center());
}

void Walk::click(QAbstractButton* b) {
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isVisible()) << b->objectName().toStdString() << " is not visible";
    ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString() << " is not enabled";
    // A check box or radio button takes the click on its box: the middle of a wide one is empty.
    QStyleOptionButton opt;
    opt.initFrom(b);
    QPoint at = b->rect().center();
    if (qobject_cast<QCheckBox*>(b))
        at = b->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, b).center();
    else if (qobject_cast<QRadioButton*>(b))
        at = b->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, b).center();
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, at);
}

void Walk::clickCell(widgets::StringGrid* g, int col, int row) {
    ASSERT_NE(g, nullptr);
    const QRect r = g->cellRect(col, row);
    ASSERT_FALSE(r.isEmpty()) << "cell " << col << "," << row << " is not on the grid";
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

void Walk::doubleClickCell(widgets::StringGrid* g, int col, int row) {
    ASSERT_NE(g, nullptr);
    const QRect r = g->cellRect(col, row);
    ASSERT_FALSE(r.isEmpty()) << "cell " << col << "," << row << " is not on the grid";
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

void Walk::retypeCell(widgets::StringGrid* g, int col, int row, const std::string& text) {
    clickCell(g, col, row);
    QWidget* editor = g->editorWidget();
    ASSERT_NE(editor, nullptr);
    key(editor, Qt::Key_A, Qt::ControlModifier);
    type(editor, text);
    key(editor, Qt::Key_Return);
    settleInput();
}

void Walk::type(QWidget* w, const std::string& text) {
    ASSERT_NE(w, nullptr);
    QTest::keyClicks(w, QString::fromStdString(text));
}

void Walk::key(QWidget* w, int qtKey, Qt::KeyboardModifiers mods) {
    ASSERT_NE(w, nullptr);
    QTest::keyClick(w, static_cast<Qt::Key>(qtKey), mods);
}

QAbstractButton* Walk::buttonCaptioned(QWidget* top, const std::string& caption) {
    for (QAbstractButton* b : top->findChildren<QAbstractButton*>()) {
        if (!b->isVisible()) continue;
        QString t = b->text();
        t.remove('&');
        if (t.trimmed().toStdString() == caption) return b;
    }
    return nullptr;
}

bool Walk::timersIdle() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        const auto* w = qobject_cast<const TpMainfrm*>(top);
        if (!w || !w->isVisible()) continue;
        for (const QTimer* t : {w->pTimerNachActivate, w->pTimerPreise1_6, w->pTimerAusmass})
            if (t && t->isActive()) return false;
        if (const TpTSAusmass* a = w->pTSAusmass.built(); a && a->pTimerAusmass.isActive()) return false;
    }
    if (TpPosiGrid* grid = AktivesPosiGrid()) {
        if (grid->pTimerPreise1_6.isActive()) return false;
        // Its loading ends with the first timer; a catalogue that cannot be read leaves it unloaded.
        if (auto* s = qobject_cast<TpFrmArtSuchenCloud*>(grid->Suchfenster());
            s && (s->pTimer1->isActive() || s->pTimer2->isActive()))
            return false;
    }
    return true;
}

void Walk::settle() {
    const bool done = waitUntil([this] { return !QApplication::activeModalWidget() && !answersAwaited() && timersIdle(); });
    if (!done)
        ADD_FAILURE() << (answersAwaited() ? "an awaited window never opened" : "a window stays open or a timer runs on");
    QApplication::processEvents();
}

void Walk::settleInput() {
    std::vector<QPointer<QWidget>> open;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->isModal()) open.emplace_back(top);
    const bool done = waitUntil([&open] {
        QWidget* m = QApplication::activeModalWidget();
        return (!m || std::find(open.begin(), open.end(), m) != open.end()) && timersIdle();
    });
    if (!done) ADD_FAILURE() << "a window stays open or a timer runs on";
    QApplication::processEvents();
}

bool Walk::waitUntil(const std::function<bool()>& ready, int mostMs) {
    QElapsedTimer t;
    t.start();
    while (!ready()) {
        if (t.elapsed() > mostMs) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qWait(5);
    }
    return true;
}

void Walk::wait(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qWait(5);
    }
}

fs::path Walk::dataFolder() { return os::toHostPath(tools::kDemoDataFolder); }

fs::path Walk::samplePdf(const std::string& name) {
    const fs::path dir = TESSARO_SAMPLES;
    fs::create_directories(dir);
    return dir / ("acceptance-" + name + ".pdf");
}

std::string Walk::run(const std::string& commandLine, int* rc) {
    std::string out;
    FILE* p = ::popen(commandLine.c_str(), "r");
    if (!p) {
        if (rc) *rc = -1;
        return out;
    }
    std::array<char, 4096> buf;
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    const int status = ::pclose(p);
    if (rc) *rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

std::vector<std::string> Walk::qrPayloads(const fs::path& pdf) {
    const fs::path dir = testenv::freshDir("qr");
    run("pdftoppm -r 300 -png " + quoted(pdf) + " " + quoted(dir / "page"));
    std::vector<fs::path> pages;
    for (const auto& e : fs::directory_iterator(dir)) pages.push_back(e.path());
    std::sort(pages.begin(), pages.end());
    std::vector<std::string> found;
    for (const auto& page : pages) {
        const std::string payload = run("zbarimg --nodbus -q --raw -Sbinary " + quoted(page) + " 2>/dev/null");
        if (!payload.empty()) found.push_back(payload);
    }
    return found;
}

std::string Walk::einvoiceCheck(const fs::path& xml) {
    int rc = 0;
    const std::string out = run(std::string(TESSARO_EINVOICE_CHECK) + " " + quoted(xml) + " 2>&1", &rc);
    return rc == 0 ? std::string() : (out.empty() ? std::string("the check did not run") : out);
}

}  // namespace acceptance
