#pragma once
// What the document copy dialog decides and does, without a window: the numbering proposals with
// their document-log lines, and the copy itself (index row, working database, browser selection).
// The form TpFrmDokuKopieren collects the input and shows the boxes these functions ask for.
#include "documents/DokuneuLogic.h"

#include <functional>
#include <string>

namespace dokukopieren {

// The proposal of a mode, written to the document log with tag "DokuCopy" ("" for None).
std::string ProposalLogged(dokuneu::NumberMode mode);

// Activation: the log line that opens a copy.
void LogCopyStart();

// The options stored at every OK, read at activation.
struct Options {
    bool dateToday = false;
    bool keepStatus = false;
};
Options ReadOptions();
void WriteOptions(const Options& options);

struct Input {
    std::string shortName;
    std::string longName;
    dokuneu::NumberMode mode = dokuneu::NumberMode::None;
    Options options;
};

struct Ui {
    std::function<void(const std::string& text)> notice;  // information box with OK
    std::function<void()> storeBrowserSelection;          // the browser's "Aktiv" selection (document, project)
};

enum class Outcome {
    Copied,
    EmptyShortName,   // the dialog stays open
    EmptyLongName,    // the dialog stays open
    NoAlias,          // the dialog closes, nothing written
    InsertRefused,    // no open project: the dialog closes, nothing copied
    InsertFailed,     // the index insert failed: the dialog stays open, nothing copied
};

struct Result {
    Outcome outcome = Outcome::Copied;
    std::string shortName;  // trimmed
    std::string longName;
    std::string alias;      // the copy's alias
    std::string error;      // InsertFailed: the database's message
};

// Copies the document aAliasDoku (of project CopySourceFolder) to CopyTargetFolder, whose row goes
// to the project aKBezOrdner/aAliasOrdner. Success leaves aAliasDoku naming the copy.
Result CopyDocument(const Input& input, const Ui& ui);

}  // namespace dokukopieren
