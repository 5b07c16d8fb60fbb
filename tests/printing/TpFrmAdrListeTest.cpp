// The address list print by clicks: the address window's print button opens it, a choice shows
// the address-type selection, and the list of the ticked types comes up in the preview, from
// which it is exported to PDF.
#include "ListenTenant.h"

#include "datastore/TpSQLitefrm.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxMessage.h"
#include "foundationui/DialogPlacement.h"
#include "masterdata/AddressBook.h"
#include "masterdata/Adresstyp.h"
#include "masterdata/TpFrmAdressen.h"
#include "platform/os/Paths.h"
#include "platform/report/LayoutDesigner.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/Printer.h"
#include "platform/report/core/Pages.h"
#include "platform/widgets/StringGrid.h"
#include "printing/AdrListe.h"
#include "printing/ListenDialog.h"
#include "printing/RegisterPrinting.h"
#include "printing/TpFrmAdrListe.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

class TpFrmAdrListeTest : public ListenTenant {
protected:
    void SetUp() override {
        ListenTenant::SetUp();
        exec("INSERT INTO JoxTable (AY_NR, AY_BEZEICHNUNG) VALUES ('1', 'Kunde'), ('2', 'Lieferant')", 7);
        exec("INSERT INTO JoxTable (AD_NR, AD_SUCHTEXT, AD_ART, AD_NAME, AD_ORT) VALUES "
             "('1001', 'Keller', '1', 'Keller Sanitaer', 'Bern'), ('1002', 'Amsel', '2', 'Amsel Handel', 'Thun')", 10);
    }
    void exec(const char* sql, int kind) {
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(kind, "", ""));
        TpSQLitefrm::CreateTable(kind);
        ASSERT_TRUE(TpSQLitefrm::connection().exec(sql)) << TpSQLitefrm::connection().lastError();
        TpSQLitefrm::CloseDataBase();
    }
};

TEST_F(TpFrmAdrListeTest, ChoiceTypeSelectionPreviewAndPdf) {
    // The selection: type 2 unticked, then OK clicked.
    modals.when([](QWidget* d) {
        auto* select = qobject_cast<TpFrmAdressTypSelect*>(d);
        ASSERT_NE(select, nullptr) << modal::shownText(d);
        select->pAdvSGAdressTyp->setCheckBoxState(0, 2, false);
        QTest::mouseClick(select->pBBok, Qt::LeftButton);
    });
    const fs::path pdf = t.root / "Liste.pdf";
    exportFromPreview(pdf);
    TpFrmAdrListe dialog;
    dialog.show();
    QTest::mouseClick(dialog.pBBAlphabetisch, Qt::LeftButton);
    modals.expectAnswered();
    EXPECT_TRUE(exported);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Adressen().AdrListeSort, 2);
    EXPECT_EQ(Adressen().AdrTypFilter[2], 0);
    EXPECT_EQ(Adressen().AdrTypFilter[1], 1);
    ASSERT_TRUE(fs::exists(pdf));
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "no pdftotext";
    const std::string text = pdfText(pdf);
    EXPECT_NE(text.find("Adressliste nach Suchtext"), std::string::npos) << text;
    EXPECT_NE(text.find("Keller Sanitaer"), std::string::npos) << text;
    EXPECT_EQ(text.find("Amsel"), std::string::npos) << text;
    // The preview's files are gone after it closed.
    EXPECT_FALSE(fs::exists(report::previewFileOf(t.root / "prog" / "Listen" / "AdressListe.lst")));
}

// The print button pops up "Numerisch" and "Alphabetisch"; the choice runs the registered list
// print: the type selection, then the list in the preview.
TEST_F(TpFrmAdrListeTest, AddressWindowPrintMenuRunsTheListByName) {
    RegisterPrintingForms();
    bool selection = false;
    // The type selection closed by its close box as it stands, then the preview.
    modals.when([&selection](QWidget* d) {
        selection = qobject_cast<TpFrmAdressTypSelect*>(d) != nullptr;
        ASSERT_TRUE(selection) << modal::shownText(d);
        d->close();
    });
    const fs::path pdf = t.root / "Numerisch.pdf";
    exportFromPreview(pdf);
    TpFrmAdressen window;
    window.show();
    auto* print = window.findChild<QPushButton*>("pBBDrucken");
    ASSERT_NE(print, nullptr);
    QTest::mouseClick(print, Qt::LeftButton);
    ASSERT_TRUE(window.pPMalpha->isVisible());
    QAction* numerisch = window.pPMalpha->findChild<QAction*>("Numerisch1");
    ASSERT_NE(numerisch, nullptr);
    window.pPMalpha->close();
    numerisch->trigger();
    modals.expectAnswered();
    EXPECT_TRUE(selection);
    EXPECT_TRUE(exported);
    EXPECT_EQ(Adressen().AdrListeSort, 1);
}

TEST_F(TpFrmAdrListeTest, DesignerOpensOurLayoutWithTheListNames) {
    std::string title;
    bool loaded = false, ok = false;
    modals.when([&](QWidget* d) {
        auto* designer = qobject_cast<report::LayoutDesigner*>(d);
        ASSERT_NE(designer, nullptr) << modal::shownText(d);
        title = designer->windowTitle().toStdString();
        loaded = designer->loaded();
        ok = designer->layout().table.has_value() && designer->layout().table->rows.size() == 4;
        designer->reject();
    });
    TpFrmAdrListe dialog;
    dialog.show();
    QTest::mouseClick(dialog.pLLDesigner, Qt::LeftButton);
    modals.expectAnswered();
    EXPECT_EQ(title, "Adressliste");
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(shown.empty());
}

// A list whose preview cannot be shown (its preview file is gone, as when a second program on
// the same program folder ends its own list and clears the folder): "T_940", the layout's
// printer settings are deleted and the printer set-up opens; a set-up whose choice cannot be
// stored (a folder where the settings go) ends with "T_954".
TEST_F(TpFrmAdrListeTest, AFailedPreviewDeletesThePrinterSettingsAndOpensThePrinterSetUp) {
    const fs::path project = AdressListe_Project();
    const fs::path lsp = project.parent_path() / "AdressListe.lsp";
    const fs::path printer = report::printerFileOf({}, project);
    const struct {
        bool storable;
        std::vector<std::string> told;
    } cases[] = {
        {true, {IniTexte::Text("T_940")}},
        {false, {IniTexte::Text("T_940"), IniTexte::Text("T_954")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storable);
        testenv::writeFile(lsp, "[Printer]\n");
        fs::remove_all(printer);
        if (!c.storable) fs::create_directories(printer / "in-use");
        std::vector<std::string> told;
        acceptPrinterDialog();
        AdrListeAuswahl auswahl;
        auswahl.typen = Adressen().AdrTypFilter;
        TpFrmAdrListe dialog;
        dialog.show();
        listen::inVorschau(
            &dialog, project, "Adressliste",
            [&](report::Engine& ll) {
                const int r = AdressListe_Run(ll, project, auswahl);
                fs::remove(report::previewFileOf(project));  // the other program's clean-up
                return r;
            },
            [&told](const std::string& text) { told.push_back(text); });
        EXPECT_EQ(told, c.told);
        EXPECT_TRUE(asked);
        EXPECT_FALSE(fs::exists(lsp));
        EXPECT_EQ(fs::is_regular_file(printer), c.storable);
    }
    fs::remove_all(printer);
}

}  // namespace
