#pragma once
// The world of the list and label prints: the tenant "Firma" with empty settings, the program's
// language files and layouts, the program's message windows answered and kept for the test, the
// catalogue index; the outside tools that read a printed PDF; and the user who answers the preview,
// the designer and the printer dialog.
#include "ModalAnswers.h"
#include "TenantSetup.h"

#include "foundation/JoxAppData.h"
#include "foundation/JoxMessage.h"
#include "platform/db/Connection.h"
#include "platform/os/Paths.h"
#include "platform/report/LayoutDesigner.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/core/RecordingEngine.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPrintDialog>
#include <QProcess>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

class ListenTenant : public ::testing::Test {
protected:
    void SetUp() override {
        t = testenv::setUpTenant();
        JoxAppData();   // each test starts from empty settings
        std::filesystem::remove(os::toHostPath(JoxAppData::FilePath()));
        const std::filesystem::path resources = testenv::fixture("../../resources");
        for (const char* sub : {"Sprache", "Listen"})
            std::filesystem::copy(resources / sub, t.root / "prog" / sub, std::filesystem::copy_options::recursive);
        modals.answerMessagesWith([this](TpMessagefrm* m) {
            shown.push_back(m->request().text);
            return JoxMessage::kNo;
        });
    }
    void TearDown() override {
        modals.expectAnswered();
        testenv::tearDownTenant();
    }

    // The catalogue index with the one catalogue "100" "Sanitaer".
    void katalogIndex() {
        db::Connection c;
        ASSERT_TRUE(c.open(t.data / "Kataloge" / "Katalog.3db", db::OpenMode::CreateIfMissing));
        ASSERT_TRUE(c.exec("CREATE TABLE JoxTable (KT_KATNR TEXT, KT_KATNAME TEXT, KT_KATTYP INTEGER, KT_KATARCHIV "
                           "INTEGER, PRIMARY KEY (KT_KATNR))"));
        ASSERT_TRUE(c.exec("INSERT INTO JoxTable VALUES ('100', 'Sanitaer', 0, 0)"));
    }

    // What an outside tool (pdftotext, pdftoppm, zbarimg) writes to its standard output.
    static std::string run(const QString& program, const QStringList& args) {
        QProcess p;
        p.start(program, args);
        p.waitForFinished(60000);
        return p.readAllStandardOutput().toStdString();
    }
    static std::string pdfText(const std::filesystem::path& pdf) {
        return run("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
    }

    // The fields of each printed table line: the values declared last before it.
    static std::vector<std::map<std::string, std::string>> printedLines(const report::RecordingEngine& e) {
        std::vector<std::map<std::string, std::string>> out;
        std::map<std::string, std::string> now;
        for (const auto& l : e.log()) {
            if (l.kind == "field") now[l.name] = l.value;
            if (l.kind == "call" && l.name == "printFields") out.push_back(now);
        }
        return out;
    }

    // During the next click the user exports the preview, once it shows, to `pdf` and closes it.
    void exportFromPreview(const std::filesystem::path& pdf) {
        exported = false;
        modals.when([this, pdf](QWidget* w) {
            auto* preview = qobject_cast<report::PreviewWindow*>(w);
            ASSERT_NE(preview, nullptr) << modal::shownText(w);
            exported = preview->exportTo("PDF", pdf);
            preview->accept();
        });
    }
    // During the next click the user confirms the printer dialog once it shows.
    void acceptPrinterDialog() {
        asked = false;
        modals.when([this](QWidget* w) {
            auto* p = qobject_cast<QPrintDialog*>(w);
            ASSERT_NE(p, nullptr) << modal::shownText(w);
            asked = true;
            p->accept();
        });
    }

    // During the next click our designer opens: its title and whether it read its layout are
    // noted, then the user closes it.
    void closeDesigner() {
        modals.when([this](QWidget* w) {
            auto* designer = qobject_cast<report::LayoutDesigner*>(w);
            ASSERT_NE(designer, nullptr) << modal::shownText(w);
            designerTitle = designer->windowTitle().toStdString();
            designerLoaded = designer->loaded();
            designer->reject();
        });
    }

    testenv::TenantFolders t;
    modal::Answers modals;
    std::vector<std::string> shown;
    bool exported = false, asked = false;
    std::string designerTitle;
    bool designerLoaded = false;
};
