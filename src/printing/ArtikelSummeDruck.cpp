/*
 * Prints the totals list from texts the totals window has already formatted, so nothing is
 * calculated or read from a database here. The registered callback turns the window's string
 * tables into a heading record and line records, runs the print job into a preview file, shows it
 * and deletes it. Headings, title and time travel as variables, the lines as fields.
 */
#include "printing/ArtikelSummeDruck.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "masterdata/TpFrmArtikelSumme.h"
#include "platform/os/Paths.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/core/Pages.h"
#include "platform/report/core/Engine.h"
#include "platform/report/core/Types.h"
#include "printing/LLWerte.h"
#include "printing/ListenFelder.h"
#include "printing/ListenTabelle.h"

#include <QWidget>

#include <ctime>
#include <exception>

namespace {
using listen::fld;
using listen::fldBool;
using listen::printLine;

// The buffer holds 31 characters and the terminator; the two formats in use need 10 and 5. A
// longer format must fit too, since strftime leaves the buffer's contents undefined when it does
// not.
std::string Jetzt(const char* format) {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char buf[32] = {};
    std::strftime(buf, sizeof buf, format, &local);
    return buf;
}

// Serves the sample line and the real lines alike, so both use the same field names.
void Felder(report::Engine& ll, const ArtSummeZeile& z) {
    fld(ll, "vPosNr", z.posnr);
    fld(ll, "vText", z.text);
    fld(ll, "vMeh", z.meh);
    fld(ll, "vMenge", z.menge);
    fld(ll, "vTotal", z.total);
    fldBool(ll, "bFett", z.fett);
}

}  // namespace

std::filesystem::path ArtikelSumme_Project() {
    return os::toHostPath(JoxStrings::NormalizePath(JoxPfade().ProgramPath() + "\\Listen\\ArtikelSumme.lst"));
}

int ArtikelSumme_Run(report::Engine& ll, const std::filesystem::path& project, const std::string& titel,
                     const ArtSummeKopf& kopf, const std::vector<ArtSummeZeile>& zeilen, const std::string& medium,
                     const std::filesystem::path& datei) {
    ll.defineVariableStart();
    ll.defineFieldStart();
    // Runs once for the declaration and is handed to listen::lauf for the real values. Date and
    // time are read anew on each run, so the page shows the moment of the later one.
    auto variablen = [&] {
        listen::var(ll, "vTitel", titel);
        listen::var(ll, "vDatum", Jetzt("%d/%m/%Y"));
        listen::var(ll, "vZeit", Jetzt("%H:%M"));
        listen::var(ll, "vTPosNr", kopf.posnr);
        listen::var(ll, "vTText", kopf.text);
        listen::var(ll, "vTMeh", kopf.meh);
        listen::var(ll, "vTMenge", kopf.menge);
        listen::var(ll, "vTTotal", kopf.total);
    };
    variablen();
    // This sample line makes the fields and their types known before the job starts.
    Felder(ll, {"1.100", "Position", "m2", "1.00", "10.00", false});
    ll.setPrinterDefaultsDir(os::toHostPath(JoxPfade().ListsPath()));
    return listen::lauf(ll, project, medium, datei, variablen, [&] {
        for (const ArtSummeZeile& z : zeilen) {
            Felder(ll, z);
            printLine(ll);
        }
    });
}

void RegisterArticleTotalsPrint() {
    // The callback captures nothing, so it can outlive this function; the owner window comes in
    // with each call.
    TpFrmArtikelSumme::SetDruck([](QWidget* owner, const std::string& titel, const std::vector<std::vector<std::string>>& kopf,
                                   const std::vector<std::vector<std::string>>& zeilen, const std::vector<bool>& fett) {
        // Without an owner the rectangle is empty, and the message gets 0 for position and size.
        auto tell = [owner](const std::string& text) {
            const QRect r = owner ? owner->frameGeometry() : QRect();
            JoxMessage::Show(1, 2, text, r.x(), r.y(), r.width(), r.height());
        };
        try {
            // A row with fewer than five columns gives empty texts for the rest instead of reading
            // past its end.
            auto spalte = [](const std::vector<std::string>& z, std::size_t i) { return i < z.size() ? z[i] : std::string(); };
            const std::vector<std::string> k = kopf.empty() ? std::vector<std::string>{} : kopf.front();
            const ArtSummeKopf h{spalte(k, 0), spalte(k, 1), spalte(k, 2), spalte(k, 3), spalte(k, 4)};
            std::vector<ArtSummeZeile> liste;
            for (std::size_t i = 0; i < zeilen.size(); ++i) {
                const auto& z = zeilen[i];
                // The bold flags may be fewer than the lines; a line without a flag is printed
                // plain.
                liste.push_back({spalte(z, 0), spalte(z, 1), spalte(z, 2), spalte(z, 3), spalte(z, 4), i < fett.size() && fett[i]});
            }
            const std::filesystem::path project = ArtikelSumme_Project();
            report::ReportEngine engine;
            engine.setParent(owner);
            engine.setOption(25, LLWerte().VorschauZoom());
            if (ArtikelSumme_Run(engine, project, titel, h, liste) < 0) {
                JoxLogfile::WriteLog("Artikelsumme", project.string(), engine.lastError());
                tell(engine.lastError());
                return;
            }
            // The result is kept and tested after the deletion, so the preview files are removed
            // whether or not the display worked. They have to exist until previewDisplay returns.
            const int shown = engine.previewDisplay(report::previewFileOf(project), owner);
            report::deletePreviewFiles(project.filename().string(), project.parent_path());
            if (shown != 0) tell(IniTexte::Text("T_940"));
        } catch (const std::exception& e) {
            tell(e.what());
        }
    });
}
