// The print run on the program's report engine: OK, the collected preview, and the PDF the user
// exports from it under the export name, as a person would see it.
#include "PrintFixture.h"
#include "PrintTools.h"
#include "RegionalScope.h"

#include "conditions/KondiRaster.h"
#include "datastore/TpSQLitefrm.h"
#include "platform/os/NumberText.h"
#include "platform/os/Paths.h"
#include "platform/report/PreviewWindow.h"
#include "platform/widgets/RichEdit.h"
#include "printing/DruckEngine.h"
#include "printing/DruckDatenAnschluss.h"
#include "printing/TpFrmKopfFuss.h"
#include <QCheckBox>
#include <QToolButton>
#include "printing/LLWerte.h"
#include "printing/QrZahlteil.h"
#include "settings/Voreinst2Defaults.h"
#include "platform/widgets/StringGrid.h"
#include "foundation/JoxPfade.h"
#include <QPlainTextEdit>

#include <algorithm>

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QMessageBox>

namespace {

std::string pdfText(const std::filesystem::path& pdf) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) return {};
    QProcess p;
    p.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
    p.waitForFinished(60000);
    return p.readAllStandardOutput().toStdString();
}

class PrintPdf : public PrintFixture {
protected:
    // The conditions grid as the document window lays it down, with the positions total, the
    // VAT rows (key, rate, basis, VAT) and the final total of the cascade.
    struct VatRow {
        const char* key;
        const char* rate;
        const char* basis;
        const char* vat;
    };
    static void layConditions(widgets::StringGrid* grid, double positions, std::vector<VatRow> vat, const char* end) {
        kondi::TextRaster k;
        kondi::Raster_aufbauen(k, 0, {}, "MWST");
        k.setCell(10, 0, kondi::Zahltext(positions));
        for (const VatRow& v : vat)
            for (int r = 0; r < k.rowCount(); ++r)
                if (k.cell(1, r) == v.key) {
                    k.setCell(3, r, v.rate);
                    k.setCell(4, r, v.basis);
                    k.setCell(9, r, v.vat);
                }
        k.setCell(10, kondi::Blockzeile(k, 7), end);
        ShowConditions(k, grid);
    }
    // The user exports the preview to PDF, reads any message and closes the preview.
    void exportFromPreview() { ExportFromPreview(modals, preview); }
    static std::filesystem::path documentFolder() {
        return os::toHostPath(JoxPfade().DataPath() + "\\Dokumente\\Meier\\D0001");
    }
    static std::string tool(const char* name, const QStringList& args, int* rc = nullptr) { return RunTool(name, args, rc); }
    void table(int kind, const char* insert) { PrintTable(kind, insert); }
    static std::string lastPageQr(const std::filesystem::path& pdf, int top = 2268) { return LastPageQr(pdf, top); }
    // The document of the sample prints: sender, debtor, texts, 40 positions and the cascade.
    void fillDocument(const std::string& kind) {
        host->document.aBezDoku = kind + " Meier";
        auto edit = [this](const char* name, const char* value) {
            auto* e = host->pages->findChild<QLineEdit*>(name);
            ASSERT_NE(e, nullptr) << name;
            e->setText(QString::fromUtf8(value));
        };
        edit("pEAName", "Maler Muster GmbH");
        edit("pEAAdr1", "Farbweg 3");
        edit("pEAPlz", "3000");
        edit("pEAOrt", "Bern");
        edit("pEDAnrede", "Frau");
        edit("pEDVorname", "Anna");
        edit("pEDName", "Meier");
        edit("pEDAdr1", "Seestrasse 12");
        edit("pEDPlz", "8002");
        edit("pEDOrt", "Zürich");
        host->basis->pCBDokTyp->clear();
        host->basis->pCBDokTyp->addItem(QString::fromStdString(kind));
        host->basis->pCBDokTyp->setCurrentIndex(0);
        host->basis->pCBAausdrucken->setChecked(true);
        edit("pEDoknr", "2025-017");
        edit("pEFakNr", kind == "Rechnung" ? "RE-2025/017" : "");
        edit("pEFakdat", "16.12.2025");
        host->pages->findChild<widgets::RichEdit*>("pLMDREVortxt")->setPlainText("Wir danken für Ihren Auftrag und verrechnen:");
        host->pages->findChild<widgets::RichEdit*>("pLMDRESchlusstxt")->setPlainText("Freundliche Grüsse\nMaler Muster GmbH");
        // Letterhead 1 on the first page and its footer.
        table(16, "INSERT OR REPLACE INTO XY_JoxRudud (NR1, TEXT) VALUES ('101', '{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}"
                  "\\f0\\fs20 {\\b Maler Muster GmbH}\\line Farbweg 3, 3000 Bern\\line Tel. 031 123 45 67\\par}'), "
                  "('201', 'Maler Muster GmbH | Berner Bank | IBAN CH44 3199 9123 0008 8901 2')");
        JoxAppData().WriteInteger("Briefkopf101", "erste Seite", true, 1);
        JoxAppData().WriteInteger("Fusszeile201", "erste Seite", true, 1);
        JoxAppData().WriteInteger("Fusszeile201", "folgende Seiten", true, 1);
        widgets::StringGrid* g = host->positions->pAdvSGPosiB;
        g->setColCount(21);
        g->setRowCount(41);
        for (int r = 1; r <= 40; ++r) {
            g->setCell(1, r, std::to_string(r));
            g->setCell(4, r, "Wand streichen, Raum " + std::to_string(r));
            g->setCell(7, r, "m2");
            g->setCell(8, r, std::to_string(2 * r));
            g->setCell(9, r, "12.50");
            g->setCell(10, r, os::numberText(25.0 * r, 'f', 2));
        }
        layConditions(conditions->pAdvSGKond, 20500.00, {{"T1", "8.1", "20500.00", "1660.50"}}, "22160.50");
    }
    PreviewExport preview;
    bool& tried = preview.tried;
    std::string& message = preview.message;
    bool& exported = preview.exported;
    std::string& error = preview.error;
};

// Every slip kind of the bank prints its slip: below the totals on the last page where they end
// high enough, on a page of its own when they do not or when the dialog asks for it. The sender's
// block on the orange and red slips carries the salutation, the payer's does not.
TEST_F(PrintPdf, EachSlipKindPrintsOnTheLastPageWhereItFitsElseOnAPageOfItsOwn) {
    if (!DruckDaten().Devis_FillPosition) GTEST_SKIP() << "the document print data are not connected";
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext missing";
    RegionalScope swiss(".", "'");
    struct Case {
        const char* name;
        int typ;          // BA_TYP: 0 orange, 1 red, 2 QR-bill
        int positions;
        bool neueSeite;
        int pages;        // pages of the PDF; the slip is on the last one
        bool alone;       // the slip's page holds no position
        bool werbung = false;   // the advertising box: its text above the slip, on a page of its own
        int vortext = 1;        // lines of the pre-text
        const char* total = "22'160.50";   // the end total over the slip (the grid's VAT on one position's total)
        bool neueSeiteWeg = false;   // the new-page box unticked again after the advertising ticked it
    };
    const Case cases[] = {
        {"orange slip below 40 positions", 0, 40, false, 2, false},
        {"red slip below 40 positions", 1, 40, false, 2, false},
        {"QR-bill below 40 positions", 2, 40, false, 2, false},
        {"QR-bill after one position below a short pre-text: all on one page", 2, 1, false, 1, false, false, 1, "1'685.50"},
        {"QR-bill after one position below a long pre-text: the totals end too low", 2, 1, false, 2, true, false, 14},
        {"QR-bill on a page of its own as asked", 2, 40, true, 3, true},
        {"orange slip with its advertising", 0, 40, false, 3, true, true},
        {"QR-bill with its advertising, the new page unticked: still a page of its own", 2, 40, false, 3, true, true, 1,
         "22'160.50", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exported = tried = false;
        const std::filesystem::path out = testenv::freshDir("slip-kind");
        JoxAppData().WriteString("Export", "Pfad", true, os::toWindowsPath(out));
        fillDocument("Rechnung");
        host->pages->findChild<QLineEdit*>("pEAAnrede")->setText("Firma");
        host->positions->pAdvSGPosiB->setRowCount(c.positions + 1);
        QString vortext = "Wir danken für Ihren Auftrag und verrechnen:";
        for (int l = 1; l < c.vortext; ++l) vortext += "\nZeile " + QString::number(l + 1) + " des Vortextes";
        host->pages->findChild<widgets::RichEdit*>("pLMDREVortxt")->setPlainText(vortext);
        table(6, "INSERT OR REPLACE INTO JoxTable (DT_NR, DT_BEZEICHNUNG, DT_BS) VALUES ('1', 'Rechnung', 2)");
        table(10, "INSERT OR REPLACE INTO JoxTable (AD_NR, AD_SUCHTEXT, AD_ART) VALUES ('900', 'Berner Bank', '20')");
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(8, "", ""));
        TpSQLitefrm::CreateTable(8);
        TpSQLitefrm::connection().exec("ALTER TABLE JoxTable ADD COLUMN BA_TYP INTEGER");
        TpSQLitefrm::connection().exec("DELETE FROM JoxTable");
        ASSERT_TRUE(TpSQLitefrm::connection().exec(
            "INSERT INTO JoxTable (BA_NR, BA_ZEILE1, BA_ZEILE2, BA_TNR, BA_KID, BA_BANKNR, BA_TYP) VALUES ('900', "
            "'Berner Bank', '3000 Bern', '01-12345-6', '', 'CH44 3199 9123 0008 8901 2', " + std::to_string(c.typ) + ")"));
        TpSQLitefrm::CloseDataBase();
        Voreinst2Defaults::Default_EZ();   // the slip lines' places of a new tenant
        JoxAppData().WriteInteger("EZ", "Bank", true, 1);
        set("EZ", "NeueSeite", c.neueSeite);
        set("EZ", "Werbung", false);   // as the case before left it: the box is clicked below
        const std::filesystem::path werbung = out.parent_path() / "werbung.rtf";
        testenv::writeFile(werbung, "{\\rtf1\\ansi Fr\\'fchlingsaktion: Fassaden 10% g\\'fcnstiger\\par}");
        JoxAppData().WriteString("EZ", "letzteDatei", true, os::toWindowsPath(werbung));
        answer = JoxMessage::kYes;
        shown.clear();
        auto d = open();
        d->pCBoxNeueSeite->setChecked(c.neueSeite);
        if (c.werbung) QTest::mouseClick(d->pCBoxWerbung, Qt::LeftButton);   // which ticks the new page too
        if (c.neueSeiteWeg) QTest::mouseClick(d->pCBoxNeueSeite, Qt::LeftButton);
        ASSERT_EQ(d->pCBoxNeueSeite->isChecked(), (c.neueSeite || c.werbung) && !c.neueSeiteWeg);
        ASSERT_EQ(d->pCBoxWerbung->isChecked(), c.werbung);
        exportFromPreview();
        QTest::mouseClick(d->pBBok, Qt::LeftButton);
        ASSERT_TRUE(exported) << error;
        EXPECT_FALSE(asked("T_2023")) << "the coding line's font is there";
        const std::filesystem::path pdf = exportedFile(out);
        const std::string all = pdfText(pdf);
        std::vector<std::string> pages;
        for (size_t from = 0, ff; (ff = all.find('\f', from)) != std::string::npos; from = ff + 1)
            pages.push_back(all.substr(from, ff - from));
        ASSERT_EQ(static_cast<int>(pages.size()), c.pages) << all;
        std::filesystem::create_directories("/tmp/shots-slips");
        std::filesystem::copy_file(pdf, "/tmp/shots-slips/slip-" + std::to_string(&c - cases) + ".pdf",
                                   std::filesystem::copy_options::overwrite_existing);
        const std::string& last = pages.back();
        EXPECT_EQ(last.find("Wand streichen") == std::string::npos, c.alone) << last;
        if (!c.alone) EXPECT_NE(last.find(c.total), std::string::npos) << "the totals above the slip\n" << last;
        EXPECT_EQ(last.find("IBAN CH44 3199"), std::string::npos) << "no footer over the slip\n" << last;
        EXPECT_EQ(last.find("Frühlingsaktion") != std::string::npos, c.werbung) << last;
        EXPECT_EQ(all.find("Frühlingsaktion") == all.rfind("Frühlingsaktion"), true) << "on the slip's page only";
        for (size_t i = 0; i + 1 < pages.size(); ++i) {
            EXPECT_NE(pages[i].find("IBAN CH44 3199"), std::string::npos) << "the footer of page " << i + 1;
            EXPECT_NE(pages[i].find("Seite"), std::string::npos) << "the number of page " << i + 1;
            EXPECT_EQ(pages[i].find("Zahlteil"), std::string::npos) << i;
            EXPECT_EQ(pages[i].find("01-12345-6"), std::string::npos) << i;
        }
        if (c.typ == 2) {
            EXPECT_NE(last.find("Zahlteil"), std::string::npos) << last;
            EXPECT_NE(last.find("Empfangsschein"), std::string::npos) << last;
            continue;
        }
        // The orange and the red slip: bank, participant number, francs and centimes, the
        // sender with its salutation, the payer without, and (orange) the coding line.
        EXPECT_EQ(last.find("Zahlteil"), std::string::npos) << last;
        for (const char* t : {"Berner Bank", "3000 Bern", "01-12345-6", "22160", "50", "Firma", "Maler Muster GmbH",
                              "Anna Meier", "Seestrasse 12"})
            EXPECT_NE(last.find(t), std::string::npos) << t << "\n" << last;
        EXPECT_EQ(last.find("Frau"), std::string::npos) << "the payer without salutation\n" << last;
        ASSERT_FALSE(host->document.aESR3.empty());
        std::string grouped = host->document.aESR2b;
        while (!grouped.empty() && grouped.back() == ' ') grouped.pop_back();
        ASSERT_GT(grouped.size(), 5u);
        EXPECT_NE(last.find(grouped.substr(grouped.size() - 5)), std::string::npos)
            << "the reference in groups to its last group\n" << last;
        EXPECT_NE(last.find(host->document.aESR3.substr(0, 12)), std::string::npos) << host->document.aESR3 << "\n" << last;
    }
}

// A picture position prints its picture at the width the user gave it, and no text of the row
// above it.
TEST_F(PrintPdf, APicturePositionPrintsItsPictureAndNotTheTextAbove) {
    if (QStandardPaths::findExecutable("pdfimages").isEmpty()) GTEST_SKIP() << "pdfimages missing";
    const std::filesystem::path out = testenv::freshDir("export");
    JoxAppData().WriteString("Export", "Pfad", true, os::toWindowsPath(out));
    QImage picture(120, 60, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 40));
    const std::filesystem::path file = out.parent_path() / "Fassade.png";
    ASSERT_TRUE(picture.save(QString::fromStdString(file.string())));
    widgets::StringGrid* g = host->positions->pAdvSGPosiB;
    g->setColCount(21);
    g->setRowCount(3);
    g->setCell(1, 1, "1");
    g->setCell(4, 1, "Fassade streichen");
    g->setCell(7, 1, "m2");
    g->setCell(8, 1, "10");
    g->setCell(9, 1, "25.00");
    g->setCell(10, 1, "250.00");
    g->setCell(0, 2, ".");   // as the positions engine marks a picture row
    g->setCell(13, 2, "666");
    g->setComment(3, 2, os::toWindowsPath(file));
    g->setComment(5, 2, "60");
    auto d = open();
    exportFromPreview();
    QTest::mouseClick(d->pBBok, Qt::LeftButton);
    ASSERT_TRUE(exported) << error;
    const std::filesystem::path pdf = exportedFile(out);
    ASSERT_FALSE(pdf.empty());
    const std::string images = tool("pdfimages", {"-list", QString::fromStdString(pdf.string())});
    EXPECT_NE(images.find(" 120 "), std::string::npos) << images;   // the picture, at its pixel size
    const std::string text = pdfText(pdf);
    if (!text.empty()) {
        size_t n = 0;
        for (size_t at = text.find("Fassade streichen"); at != std::string::npos; at = text.find("Fassade streichen", at + 1)) ++n;
        EXPECT_EQ(n, 1u) << text;
    }
    std::filesystem::create_directories("/tmp/shots-print");
    std::filesystem::copy_file(pdf, "/tmp/shots-print/picture-row.pdf", std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
