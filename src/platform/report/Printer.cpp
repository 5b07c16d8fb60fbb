/*
 * Prints a page set through QPrinter and keeps the chosen printer and copy tray in a small text
 * file. printPages finds the printer and checks the tray against what lpoptions lists, printOn
 * decides between one run and two, and paintAll draws one run page by page. The tray travels as an
 * option pair on the print engine and stays there until setTray removes it.
 */
#include "platform/report/Printer.h"

#include <QPainter>
#include <algorithm>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <fstream>
#include <sstream>

#include "platform/os/AtomicFile.h"
#include "platform/report/PagePainter.h"

namespace report {
namespace {
// Qt's CUPS print engine takes extra job options ("InputSlot", value) through this property.
const auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

void setTray(QPrinter& printer, const std::string& tray) {
    if (printer.outputFormat() != QPrinter::NativeFormat || !printer.printEngine()) return;
    QStringList options = printer.printEngine()->property(kCupsOptions).toStringList();
    const int at = options.indexOf(QStringLiteral("InputSlot"));
    // The list is flat, name then value, so names sit at even indexes; an "InputSlot" at an odd
    // one is another option's value and stays. An empty tray only removes the pair, which leaves
    // the choice to the printer's own setting.
    if (at >= 0 && at % 2 == 0) options.remove(at, std::min<qsizetype>(2, options.size() - at));
    if (!tray.empty()) options << QStringLiteral("InputSlot") << QString::fromStdString(tray);
    printer.printEngine()->setProperty(kCupsOptions, options);
}

bool paintAll(QPrinter& printer, const PageSet& pages, std::string& error) {
    if (pages.pages.empty()) return true;
    printer.setFullPage(true);
    const Page& first = pages.pages.front();
    // The layout has to be set before begin, which opens the job with its first page; later pages
    // set theirs before newPage for the same reason.
    printer.setPageLayout(QPageLayout(QPageSize(QSizeF(first.width, first.height), QPageSize::Millimeter),
                                      QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter p;
    if (!p.begin(&printer)) { error = "the printer cannot be opened"; return false; }
    // Page sizes are in millimetres: at 600 dpi, k is 600 / 25.4, about 23.6 device pixels per
    // millimetre.
    const double k = printer.resolution() / 25.4;
    for (size_t i = 0; i < pages.pages.size(); ++i) {
        if (i > 0) {
            printer.setPageLayout(QPageLayout(QPageSize(QSizeF(pages.pages[i].width, pages.pages[i].height), QPageSize::Millimeter),
                                              QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
            printer.newPage();
        }
        paintPage(p, pages.pages[i], k);
    }
    if (!p.end()) { error = "the print job failed"; return false; }
    return true;
}
}  // namespace

std::filesystem::path printerFileOf(const std::filesystem::path& defaultsDir, const std::filesystem::path& project) {
    const std::filesystem::path dir = defaultsDir.empty() ? project.parent_path() : defaultsDir;
    return dir / (project.stem().string() + ".printer");
}

// A file that cannot be opened gives empty settings, and so the default printer. Lines with other
// keys, the [Printer] heading among them, are skipped.
PrinterSettings readPrinterSettings(const std::filesystem::path& file) {
    PrinterSettings s;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("Printer=", 0) == 0) s.printer = line.substr(8);
        else if (line.rfind("CopyTray=", 0) == 0) s.copyTray = line.substr(9);
    }
    return s;
}

bool writePrinterSettings(const std::filesystem::path& file, const PrinterSettings& s, std::string& error) {
    std::string why;
    if (!os::writeFileAtomically(file, "[Printer]\nPrinter=" + s.printer + "\nCopyTray=" + s.copyTray + "\n", why)) {
        error = file.string() + ": the printer choice cannot be kept (" + why + ")";
        return false;
    }
    return true;
}

std::vector<std::string> inputSlots(const std::string& printer) {
    std::vector<std::string> out;
    if (printer.empty()) return out;
    QProcess lp;
    lp.start(QStringLiteral("lpoptions"), {QStringLiteral("-p"), QString::fromStdString(printer), QStringLiteral("-l")});
    // Also taken when lpoptions cannot be started. The wait after kill lets the process end before
    // its QProcess is destroyed.
    if (!lp.waitForFinished(3000)) { lp.kill(); lp.waitForFinished(); return out; }
    for (const QString& line : QString::fromLocal8Bit(lp.readAllStandardOutput()).split('\n')) {
        if (!line.startsWith(QStringLiteral("InputSlot/"))) continue;
        const int colon = line.indexOf(':');
        // "InputSlot/Media Source: Auto *Tray1 Manual" gives Auto, Tray1 and Manual; the star
        // marks the current choice and is not part of the name.
        for (QString v : line.mid(colon + 1).split(' ', Qt::SkipEmptyParts)) {
            if (v.startsWith('*')) v.remove(0, 1);
            out.push_back(v.toStdString());
        }
    }
    return out;
}

bool printOn(QPrinter& printer, const PageSet& pages, int copies, const std::string& copyTray, std::string& error) {
    copies = std::max(1, copies);
    if (copyTray.empty() || copies == 1) {
        printer.setCopyCount(copies);
        return paintAll(printer, pages, error);
    }
    // Two runs: 3 copies with a copy tray print once from the normal tray, then twice from the
    // copy tray. A failed first run prints no copies.
    printer.setCopyCount(1);
    if (!paintAll(printer, pages, error)) return false;
    printer.setCopyCount(copies - 1);
    setTray(printer, copyTray);
    const bool ok = paintAll(printer, pages, error);
    // The printer belongs to the caller, so the tray is taken off again even after a failed run.
    setTray(printer, "");
    return ok;
}

bool printPages(const PageSet& pages, const PrinterSettings& s, int copies, const std::string& jobName, std::string& error) {
    QPrinter printer(QPrinter::HighResolution);
    if (!s.printer.empty()) {
        const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(s.printer));
        // A chosen printer that is gone is an error; the job does not move to the default printer.
        if (info.isNull()) { error = s.printer + ": the printer is not installed"; return false; }
        printer.setPrinterName(info.printerName());
    } else if (QPrinterInfo::defaultPrinter().isNull()) {
        error = "no printer is installed";
        return false;
    }
    printer.setDocName(QString::fromStdString(jobName));
    // The copies' tray only where CUPS offers it for this printer; otherwise one tray for all.
    std::string tray = s.copyTray;
    if (!tray.empty()) {
        const auto offered = inputSlots(printer.printerName().toStdString());
        if (std::find(offered.begin(), offered.end(), tray) == offered.end()) tray.clear();
    }
    return printOn(printer, pages, copies, tray, error);
}

}  // namespace report
