// Every window the program registers, found at run time, opened on the demo tenant with the real
// main window at 1024 x 770 and the demo invoice open, in German, French and Italian: through the
// main window's command that only opens it where there is one (chosen in the menus as the user
// chooses it), else as its callers open a registered window. Each is given what it works on (a
// bank file, an app-import log, a time-and-material document), photographed on every tab and held
// to the screen's rules; no button that changes data, starts a run or another program is pressed.
// A registered window the walk cannot open is listed below with its reason; a new registration is
// walked, or the walk fails on it.
#include "ScreenWalk.h"
#include "WindowCommands.h"

#include "AppWorkbook.h"
#include "TestEnv.h"

#include "accounting/TpFrmBankV11c.h"
#include "exchange/AppImport.h"
#include "exchange/AppRapLog.h"
#include "foundationui/DialogPlacement.h"
#include "masterdata/TpFrmAdressen.h"
#include "mainwindow/Registrations.h"

#include <QFileDialog>
#include <QLineEdit>

#include <filesystem>
#include <tuple>

namespace fs = std::filesystem;

namespace acceptance {
namespace {

// Registered windows the walk does not open, each with its reason.
const std::map<std::string, std::string> kNotWalked = {
};

// Windows that work on a time-and-material document: walked with one open.
const std::set<std::string> kOnARegieDocument = {
    "TpFrmPrnRapport1",        // the work-report print
    "TpFrmRapportAuswahlPrn",  // the choice of the reports to print
};

// What a window's opening shows where it is more than the window: the messages its command shows
// before it, and those its closing asks after what the walk gave it (answered as the user answers).
using Step = ScreenWalk::Step;
const std::map<std::string, std::vector<Step>> kSteps = {
    {"TpFrmEsrWerbung2", {Step::Notice, Step::Window}},
    {"TpFrmMandEroeffnen", {Step::Yes, Step::Window}},
    {"TpFrmAdressen", {Step::Window, Step::Notice}},  // the account typed: keep it? no
};

// The walk in parts: each language in kParts shares of the windows, one program start each.
constexpr int kParts = 2;

class RegisteredWindowsWalk : public ScreenWalk, public ::testing::WithParamInterface<std::tuple<const char*, int>> {
protected:
    // A camt notification of one payment of the demo invoice's kind, as the bank sends it.
    static fs::path bankFile() {
        const std::string reference = std::string(16, '0') + "0000000815" + "7";
        const fs::path file = testenv::freshDir("screen-bank") / "camt.xml";
        testenv::writeFile(file, "<?xml version=\"1.0\"?><Document><BkToCstmrDbtCdtNtfctn><Ntfctn><Ntry><ValDt><Dt>2026-03-11"
                                 "</Dt></ValDt><NtryDtls><TxDtls><Amt Ccy=\"CHF\">1234.55</Amt><RmtInf><Strd><CdtrRefInf><Ref>" +
                                     reference +
                                     "</Ref></CdtrRefInf></Strd></RmtInf></TxDtls></NtryDtls></Ntry></Ntfctn>"
                                     "</BkToCstmrDbtCdtNtfctn></Document>");
        return file;
    }
    // An app-import workbook of one site, logged as its import logs it.
    static void appImportLog() {
        std::string error;
        const auto list = appimport::BuildList(appworkbook::sheet({{"B", "4711", "Schulhaus Au"},
                                                                   {"K", "5", "Maler"},
                                                                   {"R", "#12", "03.03.2025", "Waende"},
                                                                   {"P", "10000", "Dispersion", "#2", "", "m2", "#2.5", ""}}),
                                               false);
        ASSERT_TRUE(applog::WriteLog(list, "c:\\Daten\\App\\rapport.xls", error)) << error;
    }
    // The bank window reads the file the user picks in its open dialog.
    void giveWindows() {
        const fs::path file = bankFile();
        given_["TpFrmBankV11c"] = [this, file](QWidget* m) {
            auto* bank = qobject_cast<TpFrmBankV11c*>(m);
            ASSERT_NE(bank, nullptr) << m->metaObject()->className();
            whenModal([file](QWidget* d) {
                auto* dialog = qobject_cast<QFileDialog*>(d);
                ASSERT_NE(dialog, nullptr) << d->metaObject()->className();
                auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
                ASSERT_NE(name, nullptr);
                name->setFocus();
                type(name, file.string());
                key(name, Qt::Key_Return);
            });
            click(bank->pBBoeffnen);
            EXPECT_TRUE(waitUntil([bank] { return bank->Listed() > 0; })) << "the bank file was not listed";
        };
        // The address window at its least size, a bank's address with its account number (an
        // IBAN with its blanks) typed into the bank panel.
        given_["TpFrmAdressen"] = [](QWidget* m) {
            auto* a = qobject_cast<TpFrmAdressen*>(m);
            ASSERT_NE(a, nullptr) << m->metaObject()->className();
            a->resize(a->minimumSize());
            a->pCBAdressTyp->setFocus();
            key(a->pCBAdressTyp, Qt::Key_End);
            ASSERT_TRUE(waitUntil([a] { return a->pPaBankdaten->isVisible(); }))
                << "type " << a->pCBAdressTyp->currentText().toStdString();
            a->pEKonto->setFocus();
            type(a->pEKonto, "CH93 0076 2011 6238 5295 7");
        };
    }
    // The windows of this part, in name order.
    std::vector<std::string> share(int part) const {
        std::vector<std::string> out;
        int i = 0;
        for (const std::string& form : RegisteredDialogs())
            if (!kNotWalked.count(form) && i++ % kParts == part) out.push_back(form);
        return out;
    }
    // The window opened as the user reaches it, looked at, closed.
    void walk(const std::string& form, const std::map<std::string, WindowCommand>& commands) {
        std::vector<Step> steps = {Step::Window};
        if (auto known = kSteps.find(form); known != kSteps.end()) steps = known->second;
        if (auto c = commands.find(form); c != commands.end()) {
            QAction* item = c->second.item;
            opens(form, [&] { chooseMenuItem(window().menuBar(), item); }, steps);
        } else {
            const std::string key = form.rfind("Tp", 0) == 0 ? "p" + form.substr(2) : form;
            opens(form, [&] { OpenPlacedDialog(&window(), form, key, DialogOpening{}); }, steps);
        }
        EXPECT_TRUE(opened_.count(form)) << form << " did not open";
    }
};

TEST_P(RegisteredWindowsWalk, EveryRegisteredWindowShowsEverythingItHolds) {
    const auto [language, part] = GetParam();
    language_ = language;
    JoxAppData().WriteString("Orvel Rudud", "Sprache", true, language);
    startSmall();
    appImportLog();
    giveWindows();
    // The commands of the main window that only open a window, by the window they open.
    std::map<std::string, WindowCommand> commands;
    for (const WindowCommand& c : windowOnlyCommands(window())) commands.emplace(c.formClass, c);
    openFromBrowser("RE-001");
    std::vector<std::string> onRegie;
    for (const std::string& form : share(part)) {
        if (kOnARegieDocument.count(form)) onRegie.push_back(form);
        else walk(form, commands);
    }
    if (onRegie.empty()) return;
    newRegieDocument("RG-SCREEN", "Regie Bildschirm");
    newReportOnTab("1.4.2024");
    for (const std::string& form : onRegie) walk(form, commands);
}

INSTANTIATE_TEST_SUITE_P(Parts, RegisteredWindowsWalk,
                         ::testing::Combine(::testing::Values("de", "fr", "it"), ::testing::Range(0, kParts)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + "_" + std::to_string(std::get<1>(info.param));
                         });

// Each listed window is still registered, and every window the walk reaches through a command is
// registered: a list that names what is gone, or a command whose window is not there, fails.
TEST(RegisteredWindowsList, NamesOnlyRegisteredWindows) {
    RegisterSubsystems();
    const std::vector<std::string> forms = RegisteredDialogs();
    const std::set<std::string> registered(forms.begin(), forms.end());
    for (const auto& [form, why] : kNotWalked) EXPECT_TRUE(registered.count(form)) << form << " (" << why << ")";
    for (const std::string& form : kOnARegieDocument) EXPECT_TRUE(registered.count(form)) << form;
    for (const auto& [form, steps] : kSteps) EXPECT_TRUE(registered.count(form)) << form;
    for (const auto& [item, form] : TpMainfrm::MenuDialogItems()) EXPECT_TRUE(registered.count(form)) << item << ": " << form;
}

}  // namespace
}  // namespace acceptance
