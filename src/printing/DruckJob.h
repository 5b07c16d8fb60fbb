#pragma once
// The frame of a print job on the report engine: the job start with its options and media, the
// page loop of the first page, the table rows and the table end (calling again while the engine
// answers "page full"), and the collection of the documents' preview files into one preview.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/os/FileStamp.h"
#include "printing/DokDruckStatus.h"

struct DruckLauf;
#include "printing/DruckDatenAnschluss.h"

namespace report {
class Engine;
}

struct JobStart {
    std::string projekt;                          // Windows form
    std::string listenOrdner;                     // the printer-defaults folder
    Druckmodus modus = Druckmodus::Drucken;
    bool regieDoku = false;
    bool franzoesischesGebietsschema = false;     // locale 1036: "." as decimal sign
    std::function<std::string()> exportDateiName; // computed when the job needs it
    std::function<DruckZugferd()> zugferdXml;     // writes the e-invoice XML; may be empty
    // The e-invoice is written by ZugferdNachZahlteil once the slip is filled, not by ExportStart:
    // the slip gives it the payment reference and the account.
    bool zugferdNachZahlteil = false;
};

// Starts the job; false with `meldung` (project, ": " and the text of T_1216) when the engine
// refuses the start, the export file or the medium. `medium` gets the job's medium read back.
bool ExportStart(report::Engine& engine, const JobStart& job, std::string& medium, std::string& meldung);
// For a started job with zugferdNachZahlteil in mode Drucken: writes the e-invoice and sets the PDF
// parameters with it as ExportStart sets them for a job without.
void ZugferdNachZahlteil(report::Engine& engine, const JobStart& job);
// The e-invoice that ZugferdNachZahlteil last wrote for `engine`'s running job, while its file is
// still the one written then; empty otherwise. The preview's export attaches it instead of writing
// the same document's invoice once more.
std::string ZugferdDesLaufs(const report::Engine& engine);

// The first page: print() while the page is full.
void PrintErsteSeite(report::Engine& engine);
// One table row whose fields are filled: printFields(), and while the row did not fit or the fill
// asked for a new page (fillResult 1, cleared here), print() and printFields() again.
void PrintZeile(report::Engine& engine, int& fillResult);
// The end of the table: "iWasserSeitenZaehler" and printFieldsEnd() while it needs a page.
void PrintTabellenEnde(report::Engine& engine);

// A document of a run's preview as the user knows it.
struct VorschauDokument {
    std::string alias;
    std::string titel;  // its short name and name
};

// The preview files of one run: each document's file moved out beside the project into the
// user's folder and appended to the first document's, which the preview shows at the end.
class VorschauSammlung {
public:
    explicit VorschauSammlung(std::filesystem::path ordner) : ordner_(std::move(ordner)) {}
    // After a document's job: moves the preview file beside `projekt` to "<name><stamp>.ll" and adds
    // it, with the e-invoice that job wrote. false (and AbbruchMarke set) when no file was there or
    // it could not be appended.
    bool Sammeln(const std::filesystem::path& projekt, const std::string& name, const std::string& stempel,
                 const VorschauDokument& dokument = {});
    const std::filesystem::path& Erste() const { return erste_; }
    const std::vector<std::filesystem::path>& Dateien() const { return dateien_; }
    // How many documents the preview holds.
    size_t Dokumente() const;
    // The e-invoice the preview's one PDF may carry: that of its one invoice meant to carry one
    // (missing when its file is gone or changed since its print); none when it holds no such
    // invoice, or several, whose names then go into `mehrere`.
    DruckZugferd EineRechnung(std::vector<std::string>& mehrere) const;
    // Deletes every file of the run.
    void Loeschen();

private:
    struct Rechnung {
        VorschauDokument dokument;
        DruckZugferd rechnung;
        os::FileStamp stamp;
    };
    std::filesystem::path ordner_;
    std::filesystem::path erste_;
    std::vector<std::filesystem::path> dateien_;
    std::vector<Rechnung> rechnungen_;
};

// While it lives, the run shows its collected preview: its export asks it.
class VorschauZeigen {
public:
    VorschauZeigen(DruckLauf& lauf, const VorschauSammlung& sammlung);
    ~VorschauZeigen();
    VorschauZeigen(const VorschauZeigen&) = delete;
    VorschauZeigen& operator=(const VorschauZeigen&) = delete;

private:
    DruckLauf& lauf_;
};
// The collection whose preview the running print run shows now; null outside such a preview.
const VorschauSammlung* GezeigteSammlung();
