// .xls (BIFF) through freexl: every sheet, cells as text or number; dates as freexl gives them.
#include <freexl.h>

#include "platform/excel/Workbook.h"

namespace excel {

bool readXls(const std::filesystem::path& file, Workbook& out, std::string& error) {
    out = {};
    const void* handle = nullptr;
    int rc = freexl_open(file.c_str(), &handle);
    if (rc != FREEXL_OK) {
        if (handle) freexl_close(handle);
        error = "not a readable .xls file (" + std::to_string(rc) + "): " + file.string();
        return false;
    }
    unsigned int count = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) count = 0;
    for (unsigned int i = 0; i < count && i < 4096; ++i) {
        Sheet sheet;
        const char* name = nullptr;
        if (freexl_get_worksheet_name(handle, (unsigned short)i, &name) == FREEXL_OK && name) sheet.name = name;
        unsigned int rows = 0;
        unsigned short cols = 0;
        if (freexl_select_active_worksheet(handle, (unsigned short)i) != FREEXL_OK ||
            freexl_worksheet_dimensions(handle, &rows, &cols) != FREEXL_OK) {
            freexl_close(handle);
            out = {};
            error = "broken sheet in " + file.string();
            return false;
        }
        for (unsigned int r = 0; r < rows; ++r) {
            for (unsigned short c = 0; c < cols; ++c) {
                FreeXL_CellValue v;
                if (freexl_get_cell_value(handle, r, c, &v) != FREEXL_OK) continue;
                switch (v.type) {
                    case FREEXL_CELL_INT: sheet.set(r, c, Cell::ofNumber(v.value.int_value)); break;
                    case FREEXL_CELL_DOUBLE: sheet.set(r, c, Cell::ofNumber(v.value.double_value)); break;
                    case FREEXL_CELL_TEXT:
                    case FREEXL_CELL_SST_TEXT:
                    case FREEXL_CELL_DATE:
                    case FREEXL_CELL_DATETIME:
                    case FREEXL_CELL_TIME:
                        if (v.value.text_value && *v.value.text_value) sheet.set(r, c, Cell::ofText(v.value.text_value));
                        break;
                    default: break;
                }
            }
        }
        out.sheets.push_back(std::move(sheet));
    }
    freexl_close(handle);
    if (out.sheets.empty()) {
        error = "the workbook has no sheets: " + file.string();
        return false;
    }
    return true;
}

}  // namespace excel
