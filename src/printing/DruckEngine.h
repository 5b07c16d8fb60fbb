#pragma once
// The one report engine every print of the program drives (one job at a time, on the user-interface
// thread), and how a collected preview file is shown.
#include <filesystem>
#include <functional>

#include "platform/report/core/Engine.h"

class QWidget;

report::Engine& DruckEngine();
// Another engine for the run (tests: the recording engine); nullptr puts the program's back.
void SetDruckEngine(report::Engine* engine);
// Shows a preview file modally over `parent`; 0, or an error code when it cannot be shown.
int VorschauAnzeigen(const std::filesystem::path& file, QWidget* parent);
// The printer choice of the started job, kept for its project; 0, or -1 when cancelled.
int DruckerWahl(QWidget* parent);
// The window over which the program's engine shows its progress box (nullptr: none).
void SetDruckFenster(QWidget* window);
// A job refused after its start (its export file, its medium): what it shows goes before the user is told.
void DruckJobVerwerfen(report::Engine& engine);
