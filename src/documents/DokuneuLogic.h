#pragma once
// What the new-document dialog decides and does, without a window: the numbering modes and their
// proposals, the catalogue of a time-and-material document, and creating a document in the open
// project (index row, folder, working database, positions grid). The form TpFrmDokuNeu collects the
// input and shows the boxes these functions ask for.
#include <functional>
#include <string>

namespace dokuneu {

// The numbering modes of the three grouped buttons; None until one is clicked.
enum class NumberMode { None, Absolut, Intern, Faktura };

// The proposal of a mode (the counters are only read); "" for None.
std::string Proposal(NumberMode mode);
// The training-video topic a mode's button announces in the new-document dialog.
std::string ModeVideoTopic(NumberMode mode);
// Stores the short name as the counter of the mode: Faktura/FakNr or Dokument/DokNr; nothing for
// Intern and None.
void RecordNumber(NumberMode mode, const std::string& shortName);

struct Catalogue {
    std::string number;
    std::string name;
    int type = 0;
};
// The catalogue index row of the number; without one the first row of the index; all empty (type
// 0) when the index is empty.
Catalogue FindCatalogueOrFirst(const std::string& number);
// The catalogue a time-and-material document starts with: the main catalogue setting looked up.
Catalogue MainCatalogueForRegie();
// Makes the catalogue the main window's current one.
void SetCurrentCatalogue(const Catalogue& catalogue);

struct VatRates {
    double a = 8.0;
    double b = 7.7;
    double c = 0.0;
};
// The rates a new document starts with: the VAT rows "A"/"B", or "AN"/"BN" while the new rates are
// on; a missing row keeps the preset.
VatRates NewDocumentVatRates();

// DT_BEZEICHNUNG of document type 1, else the text of "T_2702".
std::string FirstDocumentType();

// The folder of a document of the project (Windows form), "" when the names cannot be one folder.
std::string DocumentFolder(const std::string& projectShortName, const std::string& alias);

struct Input {
    std::string shortName;
    std::string longName;
    NumberMode mode = NumberMode::None;
    bool duplicateCheck = false;
};

// What the creation asks of the dialog. Unset callbacks do nothing (ask answers "no").
struct Ui {
    std::function<void(const std::string& text)> notice;  // information box with OK
    std::function<bool(const std::string& text)> ask;     // yes/no question, "no" preselected
    std::function<void(bool show)> waitPanel;             // show (and paint) or paint once more and hide
    std::function<void()> resetReportDisplay;             // report number "0", no period, empty report text
};

enum class Outcome {
    Created,
    EmptyShortName,
    EmptyLongName,
    DuplicateRefused,
    NoAlias,
    NoCatalogue,   // time-and-material document without a current catalogue; index row already written
    WriteFailed,   // a row of the working database could not be written; what was written stays
    NoFolder,      // the document's folder could not be made; nothing is written
};

struct Result {
    Outcome outcome = Outcome::Created;
    std::string shortName;  // trimmed, for the dialog's fields
    std::string longName;
    std::string alias;      // the drawn alias (empty before that step)
    std::string error;      // WriteFailed: the database's message
    std::string cloudMessage;  // what the copy back to the cloud drive has to tell
};

// Creates a document of the open project (aKBezOrdner, aAliasOrdner; RegieModus). Every refusal
// leaves the dialog to stay open; nothing written before a refusal is undone.
Result CreateDocument(const Input& input, const Ui& ui);

}  // namespace dokuneu
