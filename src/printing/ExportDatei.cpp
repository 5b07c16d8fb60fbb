/*
 * Builds the path of an export file and works out the copies of a print job.
 * ExportNamensEinstellungen fills the settings half of the data, the caller adds the document's
 * names, and ExportDateiName joins both, creating a folder level before it goes down into the
 * next. SetKopien takes the stored count through Kopien and hands one half of the result to the
 * layout and the other to the print options.
 */
#include "printing/ExportDatei.h"

#include <filesystem>
#include <system_error>

#include "foundation/JoxAppData.h"
#include "foundation/JoxFiles.h"
#include "foundation/JoxStrings.h"
#include "platform/os/Paths.h"
#include "platform/report/core/Engine.h"

namespace {

std::string without(std::string s, char c) {
    std::string out;
    for (char ch : s)
        if (ch != c) out.push_back(ch);
    return out;
}

std::string replaced(std::string s, char from, char to) {
    for (char& ch : s)
        if (ch == from) ch = to;
    return s;
}

// One level; an existing folder stays, a failure is not reported here.
void createFolder(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directory(os::toHostPath(folder), ec);
}

}  // namespace

ExportNamensDaten ExportNamensEinstellungen() {
    const JoxAppData app;
    ExportNamensDaten d;
    d.pfad = app.ReadString("Export", "Pfad", "");
    // A switch is on only when it reads exactly 1; any other number leaves it off.
    d.unterordnerProjekt = app.ReadFloat("Export", "ExportUnterordner") == 1.0f;
    d.unterordnerDokNr = app.ReadFloat("Export", "ExportUnterordnerDokNr") == 1.0f;
    d.unterordnerDokName = app.ReadFloat("Export", "ExportUnterordnerDokName") == 1.0f;
    d.inklDokuNr = app.ReadFloat("Voreinst", "PDFinklDokuNr") == 1.0f;
    d.inklDokuKBez = app.ReadFloat("Voreinst", "PDFinklDokuKBez") == 1.0f;
    return d;
}

std::string ExportDateiName(const ExportNamensDaten& d, Druckmodus modus, const std::tm& when) {
    std::string folder = (d.pfad.empty() || d.pfad == "0") ? d.tempOrdner : d.pfad;
    // A name is typed by the user: its separators must not lead the file out of the export folder.
    std::string base = replaced(replaced(without(d.dokName, ','), '\\', ' '), '/', ' ');
    // A subfolder is one below the export folder: a name of dots only gets "_", as in the archive.
    if (d.unterordnerProjekt) folder += "\\" + JoxStrings::OwnFolderName(d.projektOrdner);
    folder = JoxStrings::NormalizePath(folder);
    // createFolder makes a single level, so this folder has to exist before a subfolder can be
    // made in it.
    createFolder(folder);
    if (d.unterordnerDokNr) {
        folder = JoxStrings::NormalizePath(folder + "\\" + JoxStrings::OwnFolderName(JoxStrings::CleanFileName(d.dokKurzname)));
        createFolder(folder);
    }
    if (d.unterordnerDokName) {
        folder = JoxStrings::NormalizePath(folder + "\\" + JoxStrings::OwnFolderName(JoxStrings::CleanFileName(d.dokName)));
        createFolder(folder);
    }
    // The number brings separators of its own, so the joined name is cleaned again: "2024/17" and
    // "Offerte" give "2024 17_Offerte".
    if (d.inklDokuNr) base = replaced(replaced(d.dokNr + "_" + base, '/', ' '), '\\', ' ');
    std::string file = base + JoxFiles::TimeStampOf(false, when);
    // The type is added last and so stands first: type, number, name, time stamp.
    if (d.inklDokuKBez) file = replaced(replaced(d.dokTyp, '\\', ' '), '/', ' ') + "_" + file;
    switch (modus) {
    case Druckmodus::Drucken: folder += "\\" + file + ".pdf"; break;
    case Druckmodus::RTF: folder += "\\" + file + ".RTF"; break;
    case Druckmodus::XLS: folder += "\\" + file + ".XLS"; break;
    case Druckmodus::Keiner: break;
    }
    return JoxStrings::NormalizePath(folder);
}

KopienWerte Kopien(int anzahl, bool sonderSchacht) {
    // One of the two values is always 1, because the layout's prints and the printer's copies
    // multiply. A stored 2 means 3 prints: {1, 3} with the special tray, {3, 1} without.
    const int n = anzahl + 1;
    if (sonderSchacht) return {1, n};
    return {n, 1};
}

void SetKopien(report::Engine& engine) {
    const JoxAppData app;
    const KopienWerte k = Kopien(app.ReadInteger("Kopien", "Anzahl", 0), app.ReadBool("Kopien", "SonderSchacht", false));
    engine.defineVariable("iAnzCopies", std::to_string(k.iAnzCopies), report::kTypeNumber);
    engine.printSetOption(report::opt::kCopies, k.printOption0);
}
