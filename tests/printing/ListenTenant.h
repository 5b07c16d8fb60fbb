#pragma once
// The world of the list and label prints: the tenant "Firma" with empty settings, the program's
// language files and layouts, the messages kept for the test, the catalogue index; the outside
// tools that read a printed PDF; and the user who answers the preview and the printer dialog.
#include "TenantSetup.h"

#include "foundation/JoxAppData.h"
#include "foundation/JoxMessage.h"
#include "foundationui/DialogPlacement.h"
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
        JoxMessage::SetPresenter([this](const JoxMessage::Request& r) {
            shown.push_back(r.text);
            return 1;
        });
    }
    void TearDown() override {
        SetDialogShowHook(nullptr);
        JoxMessage::SetPresenter({});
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
        whenModal([this, pdf](QWidget* w) {
            auto* preview = qobject_cast<report::PreviewWindow*>(w);
            if (!preview) return false;
            exported = preview->exportTo("PDF", pdf);
            preview->accept();
            return true;
        });
    }
    // During the next click the user confirms the printer dialog once it shows.
    void acceptPrinterDialog() {
        asked = false;
        whenModal([this](QWidget* w) {
            auto* p = qobject_cast<QPrintDialog*>(w);
            if (!p) return false;
            asked = true;
            p->accept();
            return true;
        });
    }

    // In a dialog hook: notes our designer's title and whether it read its layout; true when `d` is it.
    bool noteDesigner(QDialog* d) {
        auto* designer = qobject_cast<report::LayoutDesigner*>(d);
        if (!designer) return false;
        designerTitle = designer->windowTitle().toStdString();
        designerLoaded = designer->loaded();
        return true;
    }

    testenv::TenantFolders t;
    std::vector<std::string> shown;
    bool exported = false, asked = false;
    std::string designerTitle;
    bool designerLoaded = false;

private:
    // Looks at the modal window every 10 ms until `answer` has dealt with it.
    void whenModal(std::function<bool(QWidget*)> answer) {
        auto* timer = new QTimer(&timers_);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, answer = std::move(answer)] {
            if (QWidget* w = QApplication::activeModalWidget(); w && answer(w)) timer->stop();
        });
        timer->start(10);
    }
    QObject timers_;
};
