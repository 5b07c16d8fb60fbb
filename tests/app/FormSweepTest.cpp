// Every form the program registers, opened on the demo tenant with the real main window and the
// sample invoice open, as a user reaches it: shown, Tab pressed a few times, Escape. No exception
// escapes, nothing is written outside the test's folders, no caption is a bare text key, an
// empty button or cut off, no control lies outside its window or has no size. Each form is photographed into
// the folder "qa" of the test's pictures (testenv::shotsDir) as <class>.png for a person to look at.
#include "documents/Beispieldaten.h"
#include "documents/TpFrmProjekt.h"
#include "foundation/IniMandant.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxMessage.h"
#include "foundationui/DialogPlacement.h"
#include "mainwindow/Registrations.h"
#include "mainwindow/TpMainfrm.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"
#include "platform/widgets/StringGrid.h"
#include "platform/zip/Zip.h"
#include "documents/Services.h"

#include "ModalAnswers.h"
#include "TestEnv.h"
#include "TestShots.h"
#include "tools/DemoKatalog.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Forms that only a particular caller can open sensibly are left out here, each with its reason.
const std::set<std::string> kNeedsItsCaller = {
};

// Faults seen by the sweep in controls whose forms are being reworked elsewhere, by control name:
// reported on the output, not failed, until their glyphs and places land.
const std::set<std::string> kOpenElsewhere = {
};


std::set<std::string> filesUnder(const fs::path& dir) {
    std::set<std::string> out;
    std::error_code ec;
    if (!fs::exists(dir, ec)) return out;
    for (auto it = fs::recursive_directory_iterator(dir, fs::directory_options::skip_permission_denied, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (ec) break;
        if (it->is_regular_file(ec)) out.insert(it->path().string());
    }
    return out;
}

std::string describe(const QWidget* w) {
    return std::string(w->metaObject()->className()) + " '" + w->objectName().toStdString() + "'";
}

// A caption whose text is missing: a bare key, or what the text table gives for a key it lacks.
bool missingText(const QString& caption) {
    static const QRegularExpression key("^[THM]_[0-9A-Za-z]+$");
    return key.match(caption.trimmed()).hasMatch() || caption.contains("xx-xx");
}

// The captions a user reads on a form, by the widget that shows them.
std::vector<std::pair<const QWidget*, QString>> captions(QWidget* form) {
    std::vector<std::pair<const QWidget*, QString>> out;
    out.emplace_back(form, form->windowTitle());
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) out.emplace_back(w, l->text());
        else if (auto* b = qobject_cast<QAbstractButton*>(w)) out.emplace_back(w, b->text());
        else if (auto* g = qobject_cast<QGroupBox*>(w)) out.emplace_back(w, g->title());
        else if (auto* t = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabVisible(i)) out.emplace_back(w, t->tabText(i));
    }
    return out;
}

// A button a user is meant to press that shows neither a text nor a picture.
bool blankButton(const QWidget* w) {
    const auto* b = qobject_cast<const QAbstractButton*>(w);
    if (!b || !b->isVisible()) return false;
    if (!qobject_cast<const QPushButton*>(b) && !qobject_cast<const QToolButton*>(b)) return false;
    if (auto* t = qobject_cast<const QToolButton*>(b); t && t->arrowType() != Qt::NoArrow) return false;
    for (const QObject* p = b->parent(); p; p = p->parent())  // the inner buttons of Qt's own controls
        if (qobject_cast<const QTabBar*>(p) || qobject_cast<const QCalendarWidget*>(p) ||
            qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p))
            return false;
    return b->text().trimmed().isEmpty() && b->icon().isNull();
}

// Captions wider than their control, which the user sees cut off (a pixel of the style's margins
// is allowed).
std::vector<std::string> cutCaptions(QWidget* form) {
    std::vector<std::string> out;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        QString text;
        int room = 0;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->wordWrap() || l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text())) continue;
            text = l->text();
            room = l->contentsRect().width() - 2 * l->margin();
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (qobject_cast<const QToolButton*>(b)) continue;
            text = b->text();
            room = b->width() - (qobject_cast<QPushButton*>(b) ? 8 : 22);
        } else {
            continue;
        }
        text.remove('&');
        if (text.isEmpty() || text.contains('\n')) continue;
        if (w->fontMetrics().horizontalAdvance(text) > room + 1)
            out.push_back(describe(w) + " cuts \"" + text.toStdString() + "\"");
    }
    return out;
}

// Column headers of the lists wider than their column: noted on the output for a person to judge,
// since many lists keep the widths they were designed with and show a cut header whole as a hint.
std::vector<std::string> cutHeaders(QWidget* form) {
    std::vector<std::string> out;
    for (widgets::StringGrid* g : form->findChildren<widgets::StringGrid*>()) {
        if (!g->isVisible() || g->rowCount() == 0) continue;
        for (int c = 0; c < g->colCount(); ++c) {
            const QString text = QString::fromStdString(g->cell(c, 0));
            if (text.isEmpty() || g->colWidth(c) == 0 || g->isColumnHidden(c)) continue;
            if (g->fontMetrics().horizontalAdvance(text) + 6 > g->colWidth(c))
                out.push_back(describe(g) + " column " + std::to_string(c) + " cuts \"" + text.toStdString() + "\"");
        }
    }
    return out;
}

std::vector<std::string> layoutFaults(QWidget* form) {
    std::vector<std::string> out;
    const QRect inside = form->rect().adjusted(-2, -2, 2, 2);
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->isWindow()) continue;
        bool scrolled = false;  // what lies in a scrolled viewport may reach beyond the window
        for (QWidget* p = w->parentWidget(); p && p != form; p = p->parentWidget())
            if (qobject_cast<QAbstractScrollArea*>(p)) scrolled = true;
        if (scrolled) continue;
        if (w->width() <= 0 || w->height() <= 0) {
            out.push_back(describe(w) + " has no size");
            continue;
        }
        const QRect r(w->mapTo(form, QPoint(0, 0)), w->size());
        if (!inside.contains(r))
            out.push_back(describe(w) + " lies outside the window: " + std::to_string(r.x()) + "," +
                          std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" + std::to_string(r.height()) +
                          " in " + std::to_string(form->width()) + "x" + std::to_string(form->height()));
    }
    return out;
}

class FormSweep : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        root_ = testenv::freshDir("sweep");
        const fs::path prog = root_ / "prog";
        os::setProgramFolder(prog);
        for (const char* sub : {"Sprache", "Listen"}) {
            fs::create_directories(prog / sub);
            fs::copy(fs::path(TESSARO_RESOURCES) / sub, prog / sub, fs::copy_options::recursive);
        }
        fs::create_directories(prog / "Mandant");
        fs::copy_file(TESSARO_MASTER_CLOUD, prog / "Mandant" / "MasterCloud.zip");
        // The demo tenant as a first start lays it down.
        const std::string dataFolder = "c:\\TessaroData\\Muster";
        tenant_ = os::toHostPath(dataFolder);
        ASSERT_TRUE(ziparc::extractAll(prog / "Mandant" / "MasterCloud.zip", tenant_));
        IniMandant tenants;
        tenants.WriteString("Muster", "RududIniPfad", dataFolder);
        tenants.WriteString("Muster", "pCloud", "0");
        tenants.WriteString("Muster", "Update", "0");
        fs::create_directories(os::toHostPath(os::getEnv("APPDATA")) / "Rudud");
        tenants.SetActiveTenant("Muster");
        ASSERT_TRUE(beispieldaten::BeispielProjektAnlegen());
        ASSERT_TRUE(tools::DemoKatalogAnlegen());
        JoxAppData().WriteString("Orvel Rudud", "Sprache", true, GetParam());

        TpMainfrm::SetEndProgramHook([](int) {});
        TpMainfrm::SetTerminateHook([](const std::string&) {});
        TpMainfrm::SetScreenSizeOverride(1366, 768);
        modals_.answerMessagesWith([this](TpMessagefrm* m) {
            messages_.push_back(m->request().text);
            return JoxMessage::kNo;
        });
        services::ResetHooks();
        RegisterSubsystems();
        // A dialog a form leaves open beside itself (shown without its modal loop) while the sweep
        // runs is closed, so nothing waits.
        guard_.setInterval(300);
        QObject::connect(&guard_, &QTimer::timeout, [this] {
            for (QWidget* t : QApplication::topLevelWidgets()) {
                auto* d = qobject_cast<QDialog*>(t);
                if (d && d->isVisible() && !d->isModal() && d != current_ && !openedNested_.count(d)) {
                    strays_.push_back(d->objectName().toStdString());
                    d->reject();
                }
            }
        });
        guard_.start();
    }
    void TearDown() override {
        guard_.stop();
        modals_.expectAnswered();
        TpMainfrm::SetEndProgramHook({});
        TpMainfrm::SetTerminateHook({});
        TpMainfrm::SetScreenSizeOverride(0, 0);
        services::ResetHooks();
        os::setProgramFolder({});
    }

    std::unique_ptr<TpMainfrm> windowWithTheInvoice() {
        auto w = std::make_unique<TpMainfrm>();
        w->FormCreate(w.get());
        w->setWindowState(Qt::WindowNoState);
        w->resize(1280, 760);
        w->show();
        w->pTimerNachActivateTimer(w.get());
        TpFrmProjekt browser(w.get());
        int invoice = 1;
        for (int r = 1; r < browser.pAdvSGDoku->rowCount(); ++r)
            if (browser.pAdvSGDoku->cell(1, r) == "RE-001") invoice = r;
        browser.pAdvSGDokuRowChanging(invoice);
        browser.pAdvSGDoku->onDblClickCell(1, invoice);
        QApplication::processEvents();
        return w;
    }

    static std::vector<std::string> faultsOf(QWidget* d) {
        std::vector<std::string> faults;
        for (const auto& [w, text] : captions(d)) {
            if (missingText(text)) faults.push_back(describe(w) + " has no text: " + text.toStdString());
            if (blankButton(w)) faults.push_back(describe(w) + " has neither text nor picture");
        }
        for (const std::string& f : layoutFaults(d)) faults.push_back(f);
        return faults;
    }
    void report(const std::string& form, const std::string& fault) {
        const auto a = fault.find('\''), b = fault.find('\'', a + 1);
        if (a != std::string::npos && b != std::string::npos && kOpenElsewhere.count(fault.substr(a + 1, b - a - 1))) {
            std::printf("open elsewhere: %s: %s\n", form.c_str(), fault.c_str());
            return;
        }
        ADD_FAILURE() << form << ": " << fault;
    }

    // What one form shows wrongly; empty when it passes.
    std::vector<std::string> work(QDialog* d, const std::string& form) {
        d->show();
        QApplication::processEvents();
        d->grab().save(testenv::shot("qa", form + suffix() + ".png"));
        std::vector<std::string> faults = faultsOf(d);
        for (const std::string& c : cutCaptions(d)) faults.push_back("cut caption: " + c);
        for (const std::string& c : cutHeaders(d)) std::printf("cut header: %s: %s\n", form.c_str(), c.c_str());
        for (int i = 0; i < 3 && d->isVisible(); ++i) {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : d;
            QTest::keyClick(target, Qt::Key_Tab);
        }
        QApplication::processEvents();
        if (d->isVisible()) {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : d;
            QTest::keyClick(target, Qt::Key_Escape);
        }
        QApplication::processEvents();
        d->close();
        QApplication::processEvents();
        return faults;
    }

    // German shots carry the class alone, the other languages a suffix.
    static std::string suffix() { return std::string(GetParam()) == "de" ? "" : std::string("-") + GetParam(); }

    fs::path root_, tenant_;
    modal::Answers modals_;
    std::vector<std::string> messages_;
    std::vector<std::string> strays_;
    QDialog* current_ = nullptr;
    std::set<QDialog*> openedNested_;
    QTimer guard_;
};

TEST_P(FormSweep, EveryRegisteredFormOpensShowsItsTextsAndClosesCleanly) {
    auto w = windowWithTheInvoice();
    ASSERT_FALSE(w->pPCDokument->isHidden());
    for (int i = 0; i < w->pPCDokument->count(); ++i) {  // the editor's tabs, for the eye
        w->pPCDokument->setCurrentIndex(i);
        QApplication::processEvents();
        w->grab().save(testenv::shot("qa", "%1-Editor-%2.png").arg(GetParam()).arg(i));
        const std::string tab = "editor tab " + w->pPCDokument->tabText(i).toStdString();
        for (const std::string& f : faultsOf(w.get())) report(tab, f);
    }
    w->pPCDokument->setCurrentIndex(0);

    const fs::path cwd = testenv::freshDir("cwd");
    const fs::path before = fs::current_path();
    fs::current_path(cwd);
    const fs::path home = os::toHostPath(os::getEnv("USERPROFILE"));
    const std::set<std::string> homeFiles = filesUnder(home);
    const fs::path drives = std::getenv("RUDUD_DRIVES");
    const std::set<std::string> driveFiles = filesUnder(drives);

    std::set<std::string> outside;
    const std::string choices = tenant_.string() + ".ini";  // the dialogs' last choices, named after the folder
    const std::vector<std::string> forms = RegisteredDialogs();
    ASSERT_FALSE(forms.empty());
    for (const std::string& form : forms) {
        if (kNeedsItsCaller.count(form)) continue;
        SCOPED_TRACE(form);
        std::vector<std::string> faults;
        int depth = 0;
        modals_.whenEachDialog([&](QWidget* shown) {
            auto* d = qobject_cast<QDialog*>(shown);
            if (depth > 0 || !d) {  // what the form opens by itself is shut at once
                if (d) openedNested_.insert(d);
                shown->close();
                return;
            }
            ++depth;
            current_ = d;
            faults = work(d, form);
            current_ = nullptr;
            --depth;
        });
        messages_.clear();
        strays_.clear();
        try {
            OpenPlacedDialog(w.get(), form, form.substr(form.rfind("Tp", 0) == 0 ? 2 : 0), false);
        } catch (const std::exception& e) {
            ADD_FAILURE() << form << " threw: " << e.what();
        } catch (...) {
            ADD_FAILURE() << form << " threw";
        }
        modals_.whenEachDialog({});
        openedNested_.clear();
        for (const std::string& f : faults) report(form, f);
        for (const std::string& m : messages_) std::printf("message: %s: %s\n", form.c_str(), m.c_str());
        for (const std::string& m : messages_)
            if (missingText(QString::fromStdString(m))) ADD_FAILURE() << form << ": a message has no text: " << m;
        for (const std::string& s : strays_) ADD_FAILURE() << form << " left " << s << " open beside itself";
        EXPECT_TRUE(filesUnder(cwd).empty()) << form << " wrote into the working folder";
        for (const std::string& f : filesUnder(drives))
            if (!driveFiles.count(f) && f.rfind(tenant_.string() + "/", 0) != 0 && f != choices && !outside.count(f)) {
                outside.insert(f);
                ADD_FAILURE() << form << " wrote outside the tenant's folder: " << f;
            }
    }
    fs::current_path(before);
    // What a form writes belongs in the tenant, the settings or the temporary folder, not the home.
    std::set<std::string> added;
    for (const std::string& f : filesUnder(home))
        if (!homeFiles.count(f) && f.find("/.config/") == std::string::npos && f.find("/.local/") == std::string::npos)
            added.insert(f);
    EXPECT_TRUE(added.empty()) << *added.begin();
}

INSTANTIATE_TEST_SUITE_P(Languages, FormSweep, ::testing::Values("de", "fr", "it"));

}  // namespace
