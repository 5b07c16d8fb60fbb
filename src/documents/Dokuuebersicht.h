#pragma once
// The document overview's rows and sort style: every document's short name, designation and
// project, by short name. Nothing here writes data.
#include "platform/widgets/GridFormat.h"

#include <string>
#include <vector>

namespace dokuuebersicht {

struct Row {
    std::string kbez, bez, gruppe;
};

// Every index row ordered by short name; the table is created when missing.
std::vector<Row> Load();

// The grid's sort style for a stored "DokuSort"/"reinNumerisch" code (10 to 17; Automatic else).
widgets::SortStyle SortStyleForCode(int code);
// The same read from the settings.
widgets::SortStyle SortStyleFromSettings();

}  // namespace dokuuebersicht
