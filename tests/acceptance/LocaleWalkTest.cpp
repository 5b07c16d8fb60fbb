// The walk on hosts of other regions: a new user's number format comes from the host's locale (Swiss
// German where the host names none), and a C library that writes "," never changes what is stored.
#include "Acceptance.h"

#include "ScopedCLocale.h"
#include "TestEnv.h"
#include "documents/TpFrmProjekt.h"
#include "foundation/JoxAppData.h"
#include "mainwindow/RegionalCheck.h"
#include "mainwindow/TpMainfrm.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"
#include "platform/widgets/StringGrid.h"
#include "settings/TpFrmVoreinst2.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <regex>

namespace fs = std::filesystem;

namespace acceptance {
namespace {

// A user who starts the program for the first time on a host with this locale: the program's own
// copy of the regional settings is made afresh, and the suite's copy comes back at the end.
class FirstStart {
public:
    explicit FirstStart(const char* locale) : all_("LC_ALL", locale), kept_(testenv::readFile(file())) {
        fs::remove(file());
        regional_check::SetRunSeparators("", "");  // what an earlier walk of this process set for its run
    }
    ~FirstStart() {
        testenv::writeFile(file(), kept_);
        regional_check::SetRunSeparators("", "");
    }

private:
    static fs::path file() { return os::configFolder() / "regional.ini"; }
    testenv::ScopedEnv all_;
    std::string kept_;
};

struct HostCase {
    const char* locale;
    const char* thousands;  // the signs the browser shows amounts with
    const char* decimal;
};

std::string escaped(const std::string& s) { return std::regex_replace(s, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)"); }

class LocaleWalk : public Walk, public ::testing::WithParamInterface<HostCase> {
protected:
    // The amount column of the project browser for the demo project, as "Ordner" shows it.
    std::vector<std::string> browserAmounts(TpMainfrm& w) {
        std::vector<std::string> amounts;
        whenModal([&](QWidget* m) {
            auto* browser = qobject_cast<TpFrmProjekt*>(m);
            ASSERT_NE(browser, nullptr) << m->metaObject()->className();
            for (int r = 1; r < browser->pAdvSGDoku->rowCount(); ++r)
                if (!browser->pAdvSGDoku->cell(4, r).empty()) amounts.push_back(browser->pAdvSGDoku->cell(4, r));
            click(browser->pBBzurueck);
        });
        click(w.pTBOrdner);
        settle();
        expectModalsAnswered();
        return amounts;
    }
};

TEST_P(LocaleWalk, ANewUsersBrowserShowsAmountsInTheHostsFormat) {
    const HostCase& c = GetParam();
    const os::RegionalSettings before = [&] {
        FirstStart first(c.locale);
        TpMainfrm& w = start();
        const std::vector<std::string> amounts = browserAmounts(w);
        const std::regex form("-?[0-9]{1,3}(" + escaped(c.thousands) + "[0-9]{3})*" + escaped(c.decimal) + "[0-9]{2}");
        bool grouped = false;
        for (const std::string& a : amounts) {
            EXPECT_TRUE(std::regex_match(a, form)) << a;
            grouped = grouped || a.find(c.thousands) != std::string::npos;
        }
        EXPECT_TRUE(grouped) << "no amount of four digits in the demo project";
        closeWindow();
        return os::regional();
    }();
    if (std::string(c.locale) == "fr_FR.UTF-8") {
        // French (France) works with "." and " " for the run; the closing puts the region's own back.
        EXPECT_EQ(before.decimalSign, ",");
        EXPECT_EQ(before.thousandsSeparator, "\u00A0");
    } else {
        EXPECT_EQ(before.decimalSign, c.decimal);
        EXPECT_EQ(before.thousandsSeparator, c.thousands);
    }
}

INSTANTIATE_TEST_SUITE_P(Hosts, LocaleWalk,
                         ::testing::Values(HostCase{"de_CH.UTF-8", "'", "."}, HostCase{"C", "'", "."},
                                           HostCase{"POSIX", "'", "."}, HostCase{"de_DE.UTF-8", ".", ","},
                                           HostCase{"fr_FR.UTF-8", " ", "."}),
                         [](const auto& info) {
                             const std::string n = info.param.locale;
                             return n.substr(0, n.find('.'));
                         });

// A decimal typed into the settings window keeps its fraction while the C library writes ",", and the
// column panel shows the rest of the page width the same.
class SettingsOnACommaHost : public Walk {};

TEST_F(SettingsOnACommaHost, ATypedWidthKeepsItsFraction) {
    FirstStart first("de_CH.UTF-8");
    testenv::ScopedCLocale comma("de_DE.UTF-8", LC_NUMERIC);
    ASSERT_TRUE(comma.active());
    start();
    std::string panel, shown;
    inDocumentSettings(4, [&](TpFrmVoreinst2& s) {
        widgets::StringGrid* g = s.pAdvSGTypA;
        ASSERT_EQ(g->cell(5, 4), "Breite");
        retypeCell(g, 3, 4, "80.4");
        shown = g->cell(3, 4);
        panel = s.pPrechts->text().toStdString();
        click(s.pBBok);
    });
    EXPECT_EQ(JoxAppData().ReadString("Positionen", "Breite", ""), "80.4");
    EXPECT_EQ(shown, "80.4");
    EXPECT_EQ(panel, "14.6");
}

}  // namespace
}  // namespace acceptance
