// Changing a tenant ends the other running "Rudud.exe" and then the program itself with code 0. Run
// for real in a child process named "Rudud" inside its own pid namespace, so no other program of
// this user is ever touched and the child sees only itself and one other "Rudud".
#include "mainwindow/TpFrmMandEroeffnen.h"
#include "mainwindow/TpFrmMandNeu.h"
#include "mainwindow/TpMainfrm.h"
#include "foundation/MainGlobals.h"
#include "platform/os/Processes.h"
#include "TenantTestSupport.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr const char* kChildSwitch = "TESSARO_SELF_END_CHILD";

class SelfEnding : public TenantTest {};

// In the child: the real change path, with no hook set; it must not return.
void changeTenantForReal() {
    // Wait for the other "Rudud" the parent's shell starts beside this one.
    for (int i = 0; i < 500 && os::findByImageName("Rudud.exe").size() < 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    MandAenderung().AendernModus = 1;
    MandAenderung().aMandNameAlt = "Alt";
    MandAenderung().aMandPfadAlt = "d:\\Daten\\Alt";
    TpFrmMandNeu form;
    form.FormActivate();
    form.pEMandName->setText("Neu");
    form.pEMandPfad->setText("d:\\Daten\\Neu");
    form.pBBokClick();
}

bool namespacesAvailable() {
    const os::StartResult r = os::startProgram(
        "unshare", {"--user", "--map-root-user", "--pid", "--fork", "--mount-proc", "true"}, {}, true, true);
    return r.started && r.exitCode == 0;
}

fs::path linkOrCopy(const fs::path& from, const fs::path& to) {
    fs::create_directories(to.parent_path());
    std::error_code ec;
    fs::create_hard_link(from, to, ec);
    if (ec) fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    return to;
}

TEST_F(SelfEnding, ChangingATenantEndsTheOtherRududAndThenItselfWithCodeZero) {
    tenants("[Alt]\r\nRududIniPfad=d:\\Daten\\Alt\r\n");
    testenv::writeFile(host("d:\\Daten\\Alt\\x.3db"), "x");
    if (std::getenv(kChildSwitch)) {
        changeTenantForReal();
        ADD_FAILURE() << "the change returned instead of ending the program";
        std::_Exit(3);
    }
    if (!namespacesAvailable()) GTEST_SKIP() << "no pid namespaces here";

    const fs::path dir = testenv::freshDir("self");
    const fs::path rudud = linkOrCopy(fs::read_symlink("/proc/self/exe"), dir / "a" / "Rudud");
    const fs::path other = linkOrCopy(fs::path("/bin/sleep"), dir / "b" / "Rudud");
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string(info->test_suite_name()) + "." + info->name();
    // 99: the other "Rudud" still runs after the child ended.
    const std::string script =
        "TESSARO_SELF_END_CHILD=1 \"$1\" --gtest_filter=\"$2\" >/dev/null 2>&1 & c=$!\n"
        "\"$3\" 60 & s=$!\n"
        "wait $c; rc=$?\n"
        "if grep -q ') [^ZX]' /proc/$s/stat 2>/dev/null; then kill $s; exit 99; fi\n"
        "exit $rc\n";
    const os::StartResult r = os::startProgram(
        "unshare",
        {"--user", "--map-root-user", "--pid", "--fork", "--mount-proc", "sh", "-c", script, "sh", rudud.string(),
         filter, other.string()},
        {}, false, true);
    ASSERT_TRUE(r.started) << r.error;
    EXPECT_EQ(r.exitCode, 0) << "143: the program ended itself by a signal; 99: the other one still runs";
}

}  // namespace
