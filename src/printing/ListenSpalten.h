#pragma once
// The generic column list: the job set-up (debug, printer defaults, options, copies, zoom), the
// page frame, the title block and up to six columns whose titles and rows the calling window
// supplies; designer samples and the values of a print.
#include <string>

namespace report {
class Engine;
}

void Liste_PrintSetup(report::Engine& ll);
void Liste_DefinePage(report::Engine& ll);
void Liste_DefineHeader(report::Engine& ll);
void Liste_DefineColumns(report::Engine& ll);
void Liste_Design(report::Engine& ll);
void Liste_FillPage(report::Engine& ll);
void Liste_FillHeader(report::Engine& ll, const std::string& listenTitel, const std::string& titel);
