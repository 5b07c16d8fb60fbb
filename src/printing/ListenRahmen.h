#pragma once
// The page frame of plain lists (logos of first and following pages, margins, company, title,
// page caption): designer samples, and the values of the list settings.
namespace report {
class Engine;
}

void Listen_DefineListFrame(report::Engine& ll);
void Listen_FillListFrame(report::Engine& ll);
