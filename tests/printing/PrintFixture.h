#pragma once
// The print dialog's world for a test: the tenant "Firma" with the program's language files and
// layouts and the factory settings its activation lays down, the document window with the tabs the
// dialog reads (basic data, addresses, positions, conditions, texts), and the program's message
// window answered by the test as the user does.
#include "HostWindow.h"
#include "ModalAnswers.h"
#include "TenantSetup.h"
#include "platform/os/Paths.h"

#include "conditions/TpTSKonditionen.h"
#include "editor/TpTSAdressen.h"
#include "editor/TpTSSchlusstxt.h"
#include "editor/TpTSVortxt.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxMessage.h"
#include "foundationui/DialogPlacement.h"
#include "printing/DokDruckStatus.h"
#include "mainwindow/Registrations.h"
#include "printing/RegisterPrinting.h"
#include "printing/TpFrmPrnDoku1folge.h"
#include "settings/Voreinst2Defaults.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <filesystem>
#include <memory>

class PrintFixture : public ::testing::Test {
protected:
    void SetUp() override {
        t = testenv::setUpTenant();
        JoxAppData();
        std::filesystem::remove(os::toHostPath(JoxAppData::FilePath()));
        const std::filesystem::path resources = testenv::fixture("../../resources");
        std::filesystem::copy(resources / "Sprache", t.root / "prog" / "Sprache", std::filesystem::copy_options::recursive);
        std::filesystem::copy(resources / "Listen", t.root / "prog" / "Listen", std::filesystem::copy_options::recursive);
        // Each test starts from the factory settings, as a user's first print does (their texts
        // come from the language files).
        Voreinst2Defaults::LayDownMissingGroups();
        modals.answerMessagesWith([this](TpMessagefrm* m) {
            shown.push_back(m->request());
            return answer;
        });
        host = std::make_unique<HostWindow>();
        addresses = new TpTSAdressen(host->document);
        conditions = new TpTSKonditionen(host->document);
        host->pages->addTab(addresses, "Adressen");
        host->pages->addTab(conditions, "Konditionen");
        host->pages->addTab(new TpTSVortxt(host->document), "Vortext");
        host->pages->addTab(new TpTSSchlusstxt(host->document), "Schlusstext");
        // The VAT choice's two items, as the main window lays them down.
        auto* group = conditions->pRGMWSt;
        if (!group->layout()) new QVBoxLayout(group);
        exclusive = new QRadioButton(group);
        inclusive = new QRadioButton(group);
        group->layout()->addWidget(exclusive);
        group->layout()->addWidget(inclusive);
        exclusive->setChecked(true);
        host->basis->pRBDzustellen->setChecked(true);
        host->basis->pCBDausdrucken->setChecked(true);
        DruckStatus() = DokDruckStatus{};
        Flags() = DruckFlags{};
        DruckListe() = {"D0001"};
        RegisterPrintingForms();   // as the program start does
        RegisterEInvoicePrint();
    }
    void TearDown() override {
        host.reset();
        modals.expectAnswered();
        DruckListe().clear();
        testenv::tearDownTenant();
    }
    void set(const char* section, const char* key, bool on) { JoxAppData().WriteBool(section, key, true, on); }
    std::unique_ptr<TpFrmPrnDoku1folge> open() {
        auto d = std::make_unique<TpFrmPrnDoku1folge>(host.get());
        d->show();
        return d;
    }
    QCheckBox* box(TpFrmPrnDoku1folge& d, const std::string& name) {
        auto* b = d.findChild<QCheckBox*>(QString::fromStdString(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    // The file an export wrote under `out`: the factory settings put it in the project's subfolder.
    static std::vector<std::filesystem::path> exportedFiles(const std::filesystem::path& out) {
        std::vector<std::filesystem::path> files;
        for (const auto& f : std::filesystem::recursive_directory_iterator(out))
            if (f.is_regular_file()) files.push_back(f.path());
        return files;
    }
    static std::filesystem::path exportedFile(const std::filesystem::path& out) {
        const auto files = exportedFiles(out);
        return files.empty() ? std::filesystem::path() : files.back();
    }
    bool asked(const char* key) const {
        const std::string text = IniTexte::Text(key);
        for (const auto& r : shown)
            if (r.text.find(text) != std::string::npos) return true;
        return false;
    }

    testenv::TenantFolders t;
    std::unique_ptr<HostWindow> host;
    TpTSAdressen* addresses = nullptr;
    TpTSKonditionen* conditions = nullptr;
    QRadioButton *exclusive = nullptr, *inclusive = nullptr;
    modal::Answers modals;
    std::vector<JoxMessage::Request> shown;
    int answer = JoxMessage::kNo;
};
