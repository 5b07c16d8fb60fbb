// The address window as the user opens it from the main window's toolbar: its hints and help,
// Ctrl+X, the place it keeps, the Word/Excel hand-over menu, the print menu, the export's file
// proposal, and the help of the address types.
#include "MainWindowTenant.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxForm.h"
#include "foundation/JoxHelp.h"
#include "foundationui/DialogPlacement.h"
#include "foundationui/TpMessagefrm.h"
#include "foundationui/WebAddresses.h"
#include "mainwindow/MainCommands.h"
#include "masterdata/AddressBook.h"
#include "masterdata/Adresstyp.h"
#include "masterdata/TpFrmAdrExport.h"
#include "masterdata/TpFrmAdressen.h"
#include "platform/excel/Workbook.h"
#include "platform/report/PreviewWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

class AddressWindow : public MainWindowTenant {
protected:
    void SetUp() override {
        MainWindowTenant::SetUp();
        namespace fs = std::filesystem;
        fs::copy(fs::path(TESSARO_RESOURCES) / "Listen", root / "prog" / "Listen",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    void TearDown() override {
        SetShellOpenHook({});  // the desktop's opener of web pages
        MainWindowTenant::TearDown();
    }
    // "Adressen" in the toolbar; `work` runs on the shown window, then the window is left with "zurück".
    void inAddressWindow(TpMainfrm& w, const std::function<void(TpFrmAdressen&)>& work) {
        bool seen = false;
        modal->when([&](QWidget* d) {
            auto* a = qobject_cast<TpFrmAdressen*>(d);
            ASSERT_NE(a, nullptr) << d->metaObject()->className();
            seen = true;
            QApplication::processEvents();
            work(*a);
            QTest::mouseClick(a->findChild<QPushButton*>("pBBZurueck"), Qt::LeftButton);
        });
        QTest::mouseClick(w.pTBAdressen, Qt::LeftButton);
        modal->expectAnswered();
        EXPECT_TRUE(seen);
    }
};

TEST_F(AddressWindow, ButtonsCarryTheirHintsAndHelpOpensItsTopic) {
    auto w = shownWindow(true);
    std::vector<std::string> pages;
    SetShellOpenHook([&](const std::string& target) {
        pages.push_back(target);
        return true;
    });
    inAddressWindow(*w, [&](TpFrmAdressen& a) {
        const std::pair<const char*, const char*> hints[] = {
            {"pBBNeu", "H_501"},      {"pBBSpeicher", "H_502"}, {"pBBLoeschen", "H_503"},   {"pBBDrucken", "H_504"},
            {"pBBExport", "H_505"},   {"pBBImport", "H_506"},   {"pBBUebernahme", "H_507"}, {"pEBriefAnrede", "H_510"},
            {"pSBtnNrRech", "H_511"}, {"pBBTwixtel", "H_508"}};
        for (const auto& [name, key] : hints) {
            auto* c = a.findChild<QWidget*>(name);
            ASSERT_NE(c, nullptr) << name;
            EXPECT_FALSE(c->toolTip().isEmpty()) << name;
            EXPECT_EQ(c->toolTip().toStdString(), IniTexte::Text(key, "", 99)) << name;
            EXPECT_NE(c->toolTip().toStdString(), key) << name;
        }
        QTest::mouseClick(a.findChild<QPushButton*>("pLMDCaptionButtons1"), Qt::LeftButton);
        shot(&a, "address-window.png");
    });
    ASSERT_EQ(pages.size(), 1u);
    const std::string page = JoxHelp().TopicPage(1171);
    EXPECT_EQ(pages[0].substr(pages[0].size() - page.size()), page);
}

// Ctrl+X in a field sets the window to 895 x 700 over the middle of the main window; the place
// the user leaves it at is where it opens next time.
TEST_F(AddressWindow, CtrlXResetsTheWindowAndThePlaceIsKept) {
    auto w = shownWindow(true);
    inAddressWindow(*w, [&](TpFrmAdressen& a) {
        a.resize(1000, 760);
        a.field("AD_NAME")->setFocus();
        QTest::keyClick(a.field("AD_NAME"), Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(a.size(), QSize(895, 700));
        const QPoint mid = a.geometry().center();
        EXPECT_LE(std::abs(mid.x() - w->frameGeometry().center().x()), 2);
        EXPECT_LE(std::abs(mid.y() - w->frameGeometry().center().y()), 2);
        a.move(123, 77);
        QApplication::processEvents();
    });
    EXPECT_GT(JoxForm().Left("pFrmAdressen"), 100);
    QPoint again;
    inAddressWindow(*w, [&](TpFrmAdressen& a) { again = a.pos(); });
    EXPECT_EQ(again, QPoint(123, 77));
}

// "Word / Excel" pops up the hand-over menu; "Word" puts the address on the clipboard in lines.
TEST_F(AddressWindow, TheHandOverMenuCopiesTheAddressForWordOrExcel) {
    auto w = shownWindow(true);
    inAddressWindow(*w, [&](TpFrmAdressen& a) {
        a.field("AD_VORNAME")->setText("Anna");
        a.field("AD_NAME")->setText("Huber");
        a.field("AD_PLZ")->setText("8000");
        a.field("AD_ORT")->setText("Zürich");
        QTest::mouseClick(a.pBBUebernahme, Qt::LeftButton);
        ASSERT_TRUE(a.pPMKopie->isVisible());
        a.pPMKopie->findChild<QAction*>("pWord1")->trigger();
        a.pPMKopie->close();
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "Anna Huber\n8000 Zürich\n\n");
        QTest::mouseClick(a.pBBUebernahme, Qt::LeftButton);
        a.pPMKopie->findChild<QAction*>("pExcel1")->trigger();
        a.pPMKopie->close();
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "Anna\tHuber\t8000\tZürich\t");
    });
}

// The print button pops up "Numerisch" and "Alphabetisch": each shows the type selection and
// then the list in the preview, in its order.
TEST_F(AddressWindow, ThePrintMenuPrintsTheListInTheChosenOrder) {
    auto w = shownWindow(true);
    int selections = 0;
    int previews = 0;
    for (const auto& [item, order] : {std::pair{"Numerisch1", 1}, std::pair{"Alphabetisch1", 2}}) {
        SCOPED_TRACE(item);
        Adressen().AdrListeSort = 0;
        inAddressWindow(*w, [&](TpFrmAdressen& a) {
            QTest::mouseClick(a.findChild<QPushButton*>("pBBDrucken"), Qt::LeftButton);
            ASSERT_TRUE(a.pPMalpha->isVisible());
            QAction* act = a.pPMalpha->findChild<QAction*>(item);
            a.pPMalpha->close();
            // The type selection left by "zurück" as it stands, then the preview, closed once it is up.
            modal->when([&](QWidget* d) {
                auto* s = qobject_cast<TpFrmAdressTypSelect*>(d);
                ASSERT_NE(s, nullptr) << d->metaObject()->className();
                ++selections;
                s->reject();
            });
            modal->when([&](QWidget* d) {
                auto* p = qobject_cast<report::PreviewWindow*>(d);
                ASSERT_NE(p, nullptr) << d->metaObject()->className();
                ++previews;
                p->close();
            });
            act->trigger();
        });
        EXPECT_EQ(Adressen().AdrListeSort, order);
    }
    EXPECT_EQ(selections, 2);
    EXPECT_EQ(previews, 2);
}

// The export proposes "AdrExport.xls", an Excel 97-2003 workbook.
TEST_F(AddressWindow, TheExportProposesAnXlsFile) {
    auto w = shownWindow(true);
    QStringList filters, files;
    QString suffix;
    inAddressWindow(*w, [&](TpFrmAdressen& a) {
        // The export window, its search button's file dialog looked at and cancelled, then closed.
        modal->when([&](QWidget* d) {
            auto* e = qobject_cast<TpFrmAdrExport*>(d);
            ASSERT_NE(e, nullptr) << d->metaObject()->className();
            QTest::mouseClick(e->pBBSuchen, Qt::LeftButton);
            e->close();
        });
        modal->when([&](QWidget* d) {
            auto* f = qobject_cast<QFileDialog*>(d);
            ASSERT_NE(f, nullptr) << d->metaObject()->className();
            filters = f->nameFilters();
            files = f->selectedFiles();
            suffix = f->defaultSuffix();
            f->close();
        });
        QTest::mouseClick(a.findChild<QPushButton*>("pBBExport"), Qt::LeftButton);
    });
    ASSERT_EQ(filters.size(), 1);
    EXPECT_TRUE(filters[0].endsWith("(*.xls)")) << filters[0].toStdString();
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].endsWith("/AdrExport.xls")) << files[0].toStdString();
    EXPECT_EQ(suffix, "xls");
}

// Saving without search text or without name is refused with a notice under the program's
// caption; nothing is stored.
TEST_F(AddressWindow, SavingWithoutSearchTextOrNameIsToldUnderTheProgramsCaption) {
    auto w = shownWindow(true);
    const struct {
        const char *search, *name, *key;
    } cases[] = {{"", "Huber", "T_349"}, {"Huber", "", "T_574"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        std::string caption, text;
        const int before = addressbook::ReadCounter().count;
        inAddressWindow(*w, [&](TpFrmAdressen& a) {
            QTest::mouseClick(a.findChild<QPushButton*>("pBBNeu"), Qt::LeftButton);
            a.field("AD_SUCHTEXT")->setText(c.search);
            a.field("AD_NAME")->setText(c.name);
            modal->when([&](QWidget* d) {
                auto* m = qobject_cast<TpMessagefrm*>(d);
                ASSERT_NE(m, nullptr) << d->metaObject()->className();
                caption = m->windowTitle().toStdString();
                text = m->pMemo1->toPlainText().toStdString();
                QTest::mouseClick(m->pBrechts, Qt::LeftButton);
            });
            QTest::mouseClick(a.findChild<QPushButton*>("pBBSpeicher"), Qt::LeftButton);
        });
        EXPECT_EQ(caption, IniTexte::Text("T_24"));
        EXPECT_NE(text.find(IniTexte::Text(c.key, "", 99)), std::string::npos) << text;
        EXPECT_EQ(addressbook::ReadCounter().count, before);
    }
}

// The import button offers "Excel-Import" only; while the rows go in, the count and the number
// just stored follow them, and afterwards the highest number stands there.
TEST_F(AddressWindow, TheImportMenuAndTheRunningCountOfTheExcelImport) {
    auto w = shownWindow(true);
    excel::Workbook book;
    book.sheets.emplace_back();
    excel::Sheet& sheet = book.sheets.back();
    sheet.rows.push_back({excel::Cell::ofText("Nr")});
    for (int nr : {5, 9, 7}) {
        std::vector<excel::Cell> row(20, excel::Cell::ofText(""));
        row[0] = excel::Cell::ofNumber(nr);
        row[1] = excel::Cell::ofText("Adresse " + std::to_string(nr));
        row[19] = excel::Cell::ofNumber(0);
        sheet.rows.push_back(row);
    }
    const std::filesystem::path file = root / "adressen.xlsx";
    std::string error;
    ASSERT_TRUE(excel::writeXlsx(file, book, error)) << error;
    std::string countWhenDone, numberWhenDone;
    inAddressWindow(*w, [&](TpFrmAdressen& a) {
        QTest::mouseClick(a.findChild<QPushButton*>("pBBImport"), Qt::LeftButton);
        ASSERT_TRUE(a.pPMenuImport->isVisible());
        auto* excelItem = a.pPMenuImport->findChild<QAction*>("pPMImportExcel");
        ASSERT_NE(excelItem, nullptr);
        EXPECT_EQ(excelItem->text().toStdString(), "Excel-Import");
        EXPECT_TRUE(excelItem->isVisible());
        EXPECT_FALSE(a.pPMenuImport->findChild<QAction*>("pPMImportTxt")->isVisible());
        a.pPMenuImport->close();
        modal->when([&](QWidget* d) {
            auto* f = qobject_cast<QFileDialog*>(d);
            ASSERT_NE(f, nullptr) << d->metaObject()->className();
            // The file's path typed into the name field, then Enter.
            auto* name = f->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            name->setText(QString::fromStdString(file.string()));
            QTest::keyClick(name, Qt::Key_Return);
        });
        modal->when([&](QWidget* d) {   // every address replaced: yes
            auto* m = qobject_cast<TpMessagefrm*>(d);
            ASSERT_NE(m, nullptr) << d->metaObject()->className();
            QTest::mouseClick(m->pBlinks, Qt::LeftButton);
        });
        modal->when([&](QWidget* d) {   // done: what the window showed then
            auto* m = qobject_cast<TpMessagefrm*>(d);
            ASSERT_NE(m, nullptr) << d->metaObject()->className();
            countWhenDone = a.pLTotal->text().toStdString();
            numberWhenDone = a.pPnlLNr->text().toStdString();
            QTest::mouseClick(m->pBrechts, Qt::LeftButton);
        });
        excelItem->trigger();
        EXPECT_EQ(a.pLTotal->text().toStdString(), "3");
        EXPECT_EQ(a.pPnlLNr->text().toStdString(), "000009");
    });
    EXPECT_EQ(countWhenDone, "3");
    EXPECT_EQ(numberWhenDone, "000007");   // the last row's, as it went in
}

// The export window's title-bar button does what the toolbar's training button does: it starts
// the training program, which is not installed here, and the user is told so with its name.
TEST_F(AddressWindow, TheExportWindowsTitleButtonStartsTheTraining) {
    auto w = shownWindow(true);
    std::string told;
    inAddressWindow(*w, [&](TpFrmAdressen& a) {
        modal->when([&](QWidget* d) {
            auto* e = qobject_cast<TpFrmAdrExport*>(d);
            ASSERT_NE(e, nullptr) << d->metaObject()->className();
            modal->when([&](QWidget* m) {
                if (auto* msg = qobject_cast<TpMessagefrm*>(m)) told = msg->pMemo1->toPlainText().toStdString();
                else if (auto* box = qobject_cast<QMessageBox*>(m)) told = box->text().toStdString();
                QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
            });
            auto* button = e->findChild<QToolButton*>("pLMDCaptionButtons1");
            ASSERT_NE(button, nullptr);
            QTest::mouseClick(button, Qt::LeftButton);
            e->close();
        });
        QTest::mouseClick(a.findChild<QPushButton*>("pBBExport"), Qt::LeftButton);
    });
    EXPECT_NE(told.find(maincommands::kTrainingProgram), std::string::npos) << told;
}

TEST_F(AddressWindow, TheAddressTypesHelpOpensTopic50) {
    auto w = shownWindow(true);
    std::vector<std::string> pages;
    SetShellOpenHook([&](const std::string& target) {
        pages.push_back(target);
        return true;
    });
    TpFrmAdressTyp types(w.get());
    types.show();
    QTest::mouseClick(types.pLMDCaptionButtons1, Qt::LeftButton);
    ASSERT_EQ(pages.size(), 1u);
    const std::string page = JoxHelp().TopicPage(50);
    EXPECT_EQ(pages[0].substr(pages[0].size() - page.size()), page);
}

}  // namespace
