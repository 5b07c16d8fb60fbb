// The batch print as the user runs it: the invoice control list, two invoices marked, its batch
// entry, OK in the print dialog; each invoice is opened in turn and printed with its own positions,
// and the previews come together into one that the user exports.
#include "PrintFixture.h"
#include "RegionalScope.h"

#include "accounting/TpFrmFakKontrolle.h"
#include "datastore/TpSQLitefrm.h"
#include "documents/Services.h"
#include "positions/TpTSPositionen.h"
#include "platform/report/PreviewWindow.h"
#include "platform/widgets/StringGrid.h"
#include "printing/DruckDatenAnschluss.h"

#include <QApplication>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <chrono>

namespace {

class BatchPrint : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        // The whole program's forms and services, and a document window built after them, so that
        // its positions tab has the positions grid that opening a document fills.
        RegisterSubsystems();
        host.reset();
        host = std::make_unique<HostWindow>();
        host->pages->addTab(new TpTSAdressen(host->document), "Adressen");
        conditions = new TpTSKonditionen(host->document);
        host->pages->addTab(conditions, "Konditionen");
        host->pages->addTab(new TpTSVortxt(host->document), "Vortext");
        host->pages->addTab(new TpTSSchlusstxt(host->document), "Schlusstext");
        auto* group = conditions->pRGMWSt;
        if (!group->layout()) new QVBoxLayout(group);
        exclusive = new QRadioButton(group);
        inclusive = new QRadioButton(group);
        group->layout()->addWidget(exclusive);
        group->layout()->addWidget(inclusive);
        exclusive->setChecked(true);
        host->basis->pCBDokTyp->addItem("Rechnung");
        TpFrmFakKontrolle::SetToday(std::chrono::sys_days{std::chrono::year{2026} / 3 / 20});
        exec(14, "", "", 14,
             "INSERT INTO JoxTable (DK_ALIASDOKU, DK_GRUPPE, DK_KBEZ, DK_BEZ, DK_FAKNR, DK_FAKDAT, DK_BEZDAT, DK_BRUTTO, "
             "DK_NETTO, DK_STATUS, DK_TAGE) VALUES "
             "('D1', 'Bau', 'R1', 'Fassade Meier', 'RE-41', '2026.03.10', '', 250, 0, 1, 30),"
             "('D2', 'Bau', 'R2', 'Treppenhaus Huber', 'RE-42', '2026.03.12', '', 90, 0, 1, 30),"
             "('D3', 'Bau', 'R3', 'Keller Frei', 'RE-43', '2026.03.14', '', 10, 0, 1, 30)");
        document("D1", "RE-41", "('1', 0, '1', 'S', 'Fassade waschen', 'm2', 10, 25, 250, 0)");
        document("D2", "RE-42", "('1', 0, '1', 'S', 'Treppenhaus streichen', 'Std', 1, 90, 90, 0)");
        document("D3", "RE-43", "('1', 0, '1', 'S', 'Keller kalken', 'Std', 1, 10, 10, 0)");
    }
    void TearDown() override {
        TpFrmFakKontrolle::ClearToday();
        TpSQLitefrm::CloseDataBase();
        PrintFixture::TearDown();
        services::ResetHooks();   // the other prints' tests run without the whole program's services
    }
    void exec(int kind, const std::string& group, const std::string& alias, int table, const std::string& sql) {
        if (!alias.empty()) std::filesystem::create_directories(os::toHostPath(JoxPfade().DataPath() + "\\Dokumente\\" + group + "\\" + alias));
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(kind, group, alias));
        TpSQLitefrm::CreateTable(table);
        ASSERT_TRUE(TpSQLitefrm::connection().exec(sql)) << sql;
        TpSQLitefrm::CloseDataBase();
    }
    void document(const std::string& alias, const std::string& invoice, const std::string& positions) {
        exec(20, "Bau", alias, 21,
             "INSERT INTO JoxBasis (PKEY, DART, FNUM, FDAT, STAT) VALUES ('B01', 'Rechnung', '" + invoice + "', '10.03.2026', 1)");
        exec(30, "Bau", alias, 32,
             "INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, KETYP, POSTXT, MEH, MENGE, PREIS, TOTAL, FALL) VALUES " + positions);
    }
};

TEST_F(BatchPrint, TheMarkedInvoicesArePrintedOneAfterAnotherIntoOnePreview) {
    if (!DruckDaten().Devis_FillPosition) GTEST_SKIP() << "the document print data are not connected";
    RegionalScope swiss(".", "'");
    DruckListe() = {"D_OLD"};   // left by the document printed before
    const std::filesystem::path out = testenv::freshDir("batch");
    JoxAppData().WriteString("Export", "Pfad", true, os::toWindowsPath(out));
    bool exported = false;
    std::string error;
    std::vector<std::string> printList;
    // The list: two invoices marked, its batch entry; the print dialog: OK; the preview of both:
    // exported; then the list closed.
    modals.when([&](QWidget* w) {
        auto* list = qobject_cast<TpFrmFakKontrolle*>(w);
        ASSERT_NE(list, nullptr) << modal::shownText(w);
        QTest::qWait(400);   // the list fills itself after it shows
        widgets::StringGrid* g = list->pAdvSGFakKontrolle;
        g->clearRowSelection();
        for (int r = 1; r < g->rowCount(); ++r)
            if (g->cell(10, r) == "D1" || g->cell(10, r) == "D2") g->selectRow(r);
        list->findChild<QAction*>("pStappel")->trigger();
        list->close();
        EXPECT_FALSE(DruckStatus().Stapeldruck);   // closing the list ends the batch
    });
    modals.when([&](QWidget* w) {
        auto* dialog = qobject_cast<TpFrmPrnDoku1folge*>(w);
        ASSERT_NE(dialog, nullptr) << modal::shownText(w);
        printList = DruckListe();
        EXPECT_TRUE(DruckStatus().Stapeldruck);
        QTest::mouseClick(dialog->pBBok, Qt::LeftButton);
    });
    modals.when([&](QWidget* w) {
        auto* preview = qobject_cast<report::PreviewWindow*>(w);
        ASSERT_NE(preview, nullptr) << modal::shownText(w);
        exported = preview->exportTo("PDF");
        error = preview->lastError();
        preview->accept();
    });
    QWidget owner;
    OpenPlacedDialog(&owner, "TpFrmFakKontrolle", "pFrmFakKontrolle", true);
    modals.expectAnswered();
    EXPECT_EQ(printList, (std::vector<std::string>{"D1", "D2"}));
    ASSERT_TRUE(exported) << error;
    EXPECT_EQ(Dokument().aAliasDoku, "D2");   // the last one stays open
    const std::filesystem::path pdf = exportedFile(out);
    ASSERT_FALSE(pdf.empty());
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "no pdftotext";
    QProcess p;
    p.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
    p.waitForFinished(60000);
    const std::string text = p.readAllStandardOutput().toStdString();
    std::size_t at = 0;
    for (const char* want : {"Fassade waschen", "250.00", "Treppenhaus streichen", "90.00"}) {
        const std::size_t f = text.find(want, at);
        ASSERT_NE(f, std::string::npos) << want << "\n" << text;
        at = f + 1;
    }
    EXPECT_EQ(text.find("Keller kalken"), std::string::npos) << "an invoice that was not marked";
    std::filesystem::create_directories("/tmp/shots-printdlg");
    std::filesystem::copy_file(pdf, "/tmp/shots-printdlg/batch.pdf", std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
