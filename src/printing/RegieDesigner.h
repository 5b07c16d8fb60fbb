#pragma once
// The designers of the document layouts: the offer and invoice layout Devis.lst, and the
// time-and-material layouts (mode 1 the invoice RegRech01.lst with every block and its samples,
// mode 2 the summary RegZusammenzug01.lst with its list page frame).
#include <string>

#include "platform/report/core/Engine.h"

class QWidget;

// Declares what the designer of the mode shows (with the copies and the watermark) and sets the
// job's options; gives the layout path, empty for any other mode.
std::string RegieDesignerDeklarieren(report::Engine& ll, int mode);

// Opens our designer on the mode's layout; a layout that cannot be read is told to the user.
void RegieDesigner(int mode, QWidget* parent);

// Declares what the offer and invoice designer shows (watermark, document frame, variables,
// positions, slip, page) in the order of a print run, and gives the path of Devis.lst.
std::string DevisDesignerDeklarieren(report::Engine& ll);

// Opens our designer on Devis.lst under the title "Devis".
void DevisDesigner(QWidget* parent);
