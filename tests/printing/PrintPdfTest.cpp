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

// Prints a document through the dialog's OK button, exports the preview to PDF and reads that file
// back with outside tools. The fixture supplies the document window; the helpers here fill its
// address fields, positions and conditions. The answer to the preview must be queued before OK is
// clicked, and its outcome is left in `preview`, which the tests read afterwards. pdfText returns
// an empty text when pdftotext is not installed, so a caller has to take empty as "not checked"
// and not as an empty page.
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
        // Compared with column 1 of the raster to find the row; a key that has no row there writes
        // nothing.
        const char* key;
        const char* rate;
        const char* basis;
        // Entered as given, nothing is calculated here. The caller has to pass figures that agree:
        // 20500.00 at 8.1 percent is 1660.50, which makes the final total 22160.50.
        const char* vat;
    };
    static void layConditions(widgets::StringGrid* grid, double positions, std::vector<VatRow> vat, const char* end) {
        kondi::TextRaster k;
        // Lays down the rows first, since the key search and Blockzeile below work on rows that
        // already exist. Cells are addressed by column, then row.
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
        // The values are gathered in a raster without a window and reach the visible grid only
        // with this call.
        ShowConditions(k, grid);
    }
    // The user exports the preview to PDF, reads any message and closes the preview.
    void exportFromPreview() { ExportFromPreview(modals, preview); }
    static std::filesystem::path documentFolder() {
        // The program builds its paths with backslashes, so the result is turned into a path of
        // the machine the test runs on.
        return os::toHostPath(JoxPfade().DataPath() + "\\Dokumente\\Meier\\D0001");
    }
    static std::string tool(const char* name, const QStringList& args, int* rc = nullptr) { return RunTool(name, args, rc); }
    void table(int kind, const char* insert) { PrintTable(kind, insert); }
    static std::string lastPageQr(const std::filesystem::path& pdf, int top = 2268) { return LastPageQr(pdf, top); }
    // The document of the sample prints: sender, debtor, texts, 40 positions and the cascade.
    void fillDocument(const std::string& kind) {
        host->document.aBezDoku = kind + " Meier";
        // Finds the input by its object name anywhere in the tabs. The ASSERT leaves only this
        // lambda, so after a missing field the others are still filled in.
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
        // Emptied first, so that index 0 is certain to be the kind added here.
        host->basis->pCBDokTyp->clear();
        host->basis->pCBDokTyp->addItem(QString::fromStdString(kind));
        host->basis->pCBDokTyp->setCurrentIndex(0);
        host->basis->pCBAausdrucken->setChecked(true);
        edit("pEDoknr", "2025-017");
        // Only "Rechnung" gets an invoice number; for other kinds the field is explicitly emptied.
        edit("pEFakNr", kind == "Rechnung" ? "RE-2025/017" : "");
        edit("pEFakdat", "16.12.2025");
        host->pages->findChild<widgets::RichEdit*>("pLMDREVortxt")->setPlainText("Wir danken für Ihren Auftrag und verrechnen:");
        host->pages->findChild<widgets::RichEdit*>("pLMDRESchlusstxt")->setPlainText("Freundliche Grüsse\nMaler Muster GmbH");
        // Letterhead 1 on the first page and its footer.
        table(16, "INSERT OR REPLACE INTO XY_JoxRudud (NR1, TEXT) VALUES ('101', '{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}"
                  "\\f0\\fs20 {\\b Maler Muster GmbH}\\line Farbweg 3, 3000 Bern\\line Tel. 031 123 45 67\\par}'), "
                  "('201', 'Maler Muster GmbH | Berner Bank | IBAN CH44 3199 9123 0008 8901 2')");
        // The numbers in the section names match the keys of the two rows stored above, 101 and
        // 201. The letterhead is switched on for the first page only, the footer for the following
        // pages as well.
        JoxAppData().WriteInteger("Briefkopf101", "erste Seite", true, 1);
        JoxAppData().WriteInteger("Fusszeile201", "erste Seite", true, 1);
        JoxAppData().WriteInteger("Fusszeile201", "folgende Seiten", true, 1);
        widgets::StringGrid* g = host->positions->pAdvSGPosiB;
        g->setColCount(21);
        // Row 0 is left for the headings, so 40 positions need 41 rows.
        g->setRowCount(41);
        for (int r = 1; r <= 40; ++r) {
            g->setCell(1, r, std::to_string(r));
            g->setCell(4, r, "Wand streichen, Raum " + std::to_string(r));
            g->setCell(7, r, "m2");
            g->setCell(8, r, std::to_string(2 * r));
            g->setCell(9, r, "12.50");
            // Quantity times price: row 40 has 80 at 12.50, which is 1000.00. Over all 40 rows
            // this adds up to 25 times 820, the 20500.00 handed to layConditions below. Changing a
            // quantity or the price means changing those totals too.
            g->setCell(10, r, os::numberText(25.0 * r, 'f', 2));
        }
        layConditions(conditions->pAdvSGKond, 20500.00, {{"T1", "8.1", "20500.00", "1660.50"}}, "22160.50");
    }
    PreviewExport preview;
    // This and the following members are references into `preview`, not copies, so they show what
    // the export wrote there while the click was still running.
    bool& tried = preview.tried;
    std::string& message = preview.message;
    bool& exported = preview.exported;
    std::string& error = preview.error;
};

// A picture position prints its picture at the width the user gave it, and no text of the row
// above it.
TEST_F(PrintPdf, APicturePositionPrintsItsPictureAndNotTheTextAbove) {
    // Skipped at the start, because the main check, that the picture is in the PDF, cannot be made
    // without this tool.
    if (QStandardPaths::findExecutable("pdfimages").isEmpty()) GTEST_SKIP() << "pdfimages missing";
    const std::filesystem::path out = testenv::freshDir("export");
    // Written before the print run, in the Windows form of the path.
    JoxAppData().WriteString("Export", "Pfad", true, os::toWindowsPath(out));
    QImage picture(120, 60, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 40));
    // Saved beside the export folder and not in it, since exportedFile takes whatever files it
    // finds there.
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
    // This row gets no text in column 4, so a second "Fassade streichen" in the PDF could only
    // have come from the row above.
    g->setCell(0, 2, ".");   // as the positions engine marks a picture row
    g->setCell(13, 2, "666");
    // The picture's path and the 60 are stored as cell comments, not as cell texts.
    g->setComment(3, 2, os::toWindowsPath(file));
    g->setComment(5, 2, "60");
    auto d = open();
    // Must come before the click: the click returns only after the preview has been dealt with, so
    // a handler queued later would be too late.
    exportFromPreview();
    QTest::mouseClick(d->pBBok, Qt::LeftButton);
    ASSERT_TRUE(exported) << error;
    const std::filesystem::path pdf = exportedFile(out);
    ASSERT_FALSE(pdf.empty());
    const std::string images = tool("pdfimages", {"-list", QString::fromStdString(pdf.string())});
    // The listing gives the size of the stored image in pixels, not its width on paper. The blanks
    // around 120 keep it from matching inside a longer number such as 1120.
    EXPECT_NE(images.find(" 120 "), std::string::npos) << images;   // the picture, at its pixel size
    const std::string text = pdfText(pdf);
    if (!text.empty()) {
        size_t n = 0;
        // Counts every occurrence by searching on from one character past the last find. The text
        // of row 1 has to appear exactly once; a second find would mean the picture row had
        // repeated it.
        for (size_t at = text.find("Fassade streichen"); at != std::string::npos; at = text.find("Fassade streichen", at + 1)) ++n;
        EXPECT_EQ(n, 1u) << text;
    }
    std::filesystem::create_directories("/tmp/shots-print");
    // Keeps a copy for viewing. Without overwrite_existing, copy_file would throw on the second
    // run because the file is already there.
    std::filesystem::copy_file(pdf, "/tmp/shots-print/picture-row.pdf", std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
