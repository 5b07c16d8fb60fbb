#pragma once
// The app's report workbook as a test writes it: rows of cells, column A first; a text starting with
// "#" becomes a number cell.
#include "platform/excel/Workbook.h"
#include "platform/os/NumberText.h"

#include <string>
#include <vector>

namespace appworkbook {

inline excel::Sheet sheet(const std::vector<std::vector<std::string>>& rows) {
    excel::Sheet s;
    s.name = "Rapporte";
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const std::string& v = rows[r][c];
            if (v.empty()) continue;
            s.set(r, c, v[0] == '#' ? excel::Cell::ofNumber(os::parseNumber(v.substr(1))) : excel::Cell::ofText(v));
        }
    return s;
}

}  // namespace appworkbook
