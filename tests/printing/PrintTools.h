#pragma once
// What the print tests do around a print: the user exporting the preview, the tables a print
// reads, the outside tools that read a PDF, and the QR-bill read from the page image.
#include <gtest/gtest.h>

#include "ModalAnswers.h"

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <filesystem>
#include <string>

#include "conditions/KondiRaster.h"
#include "datastore/TpSQLitefrm.h"
#include "platform/report/PreviewWindow.h"
#include "platform/widgets/StringGrid.h"

// Output of an outside program (waits at most two minutes); rc gets its exit code.
inline std::string RunTool(const char* name, const QStringList& args, int* rc = nullptr) {
    QProcess p;
    p.start(name, args);
    p.waitForFinished(120000);
    if (rc) *rc = p.exitCode();
    return p.readAllStandardOutput().toStdString();
}

// The user in the preview the print opens: accepts any message box on the way (its text kept),
// exports to PDF (to `file`, or the export name of the print) and closes the preview. It answers
// the dialogs of `modals` until the caller clears them (whenEachDialog({})).
struct PreviewExport {
    bool tried = false, exported = false;
    std::string message, error;
    std::filesystem::path file;
};
inline void ExportFromPreview(modal::Answers& modals, PreviewExport& state) {
    modals.whenEachDialog([&state](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            state.message = box->text().toStdString();
            box->accept();
        } else if (auto* w = qobject_cast<report::PreviewWindow*>(modal); w && !state.tried) {
            state.tried = true;
            state.exported = w->exportTo("PDF", state.file);
            state.error = w->lastError();
            w->accept();
        } else {
            ADD_FAILURE() << "an unexpected window opened: " << modal::shownText(modal);
            modal->close();
        }
    });
}

// One statement on a tenant table of a database kind (created when missing); the bank table
// gets its slip-type column.
inline void PrintTable(int kind, const char* insert) {
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(kind, "", ""));
    TpSQLitefrm::CreateTable(kind);
    if (kind == 8) TpSQLitefrm::connection().exec("ALTER TABLE JoxTable ADD COLUMN BA_TYP INTEGER");
    ASSERT_TRUE(TpSQLitefrm::connection().exec(insert));
    TpSQLitefrm::CloseDataBase();
}

// The QR-bill of the PDF's last page, read with the Swiss cross over its middle; "SPC" without
// the tools. top: the slip's top in pixels at 300 dpi (portrait 192 mm, landscape 105 mm).
inline std::string LastPageQr(const std::filesystem::path& pdf, int top = 2268) {
    if (QStandardPaths::findExecutable("zbarimg").isEmpty() || QStandardPaths::findExecutable("pdfinfo").isEmpty()) return "SPC";
    const QString pages = QString::fromStdString(RunTool("pdfinfo", {QString::fromStdString(pdf.string())}))
                              .section("Pages:", 1).section('\n', 0, 0).trimmed();
    const QString png = QString::fromStdString((pdf.parent_path() / "slip").string());
    RunTool("pdftoppm", {"-r", "300", "-png", "-singlefile", "-f", pages, "-l", pages, "-y", QString::number(top), "-H", "1240",
                         "-W", "2480", QString::fromStdString(pdf.string()), png});
    if (QImage(png + ".png").isNull()) return {};
    return RunTool("zbarimg", {"--nodbus", "-q", "--raw", "-Sbinary", png + ".png"});
}

// The conditions grid of the document window showing a computed grid.
inline void ShowConditions(const kondi::TextRaster& k, widgets::StringGrid* grid) {
    grid->setColCount(kondi::kSpalten);
    grid->setRowCount(k.rowCount());
    for (int r = 0; r < k.rowCount(); ++r)
        for (int c = 0; c < kondi::kSpalten; ++c) grid->setCell(c, r, k.cell(c, r));
}
