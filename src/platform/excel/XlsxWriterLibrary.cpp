// libxlsxwriter opened on first use (platform/os/SharedLibrary.h): with it linked, every start
// would load it and the zip and crypto libraries it brings.
#include <xlsxwriter.h>

#include "platform/os/SharedLibrary.h"

#define XLSX_FORWARD(ret, name, params, args) TESSARO_FORWARD("libxlsxwriter.so.4", ret, name, params, args)

extern "C" {
XLSX_FORWARD(lxw_workbook*, workbook_new, (const char* file), (file))
XLSX_FORWARD(lxw_worksheet*, workbook_add_worksheet, (lxw_workbook* w, const char* name), (w, name))
XLSX_FORWARD(lxw_error, workbook_close, (lxw_workbook* w), (w))
XLSX_FORWARD(void, worksheet_activate, (lxw_worksheet* s), (s))
XLSX_FORWARD(lxw_error, worksheet_write_number, (lxw_worksheet* s, lxw_row_t r, lxw_col_t c, double v, lxw_format* f),
             (s, r, c, v, f))
XLSX_FORWARD(lxw_error, worksheet_write_string,
             (lxw_worksheet* s, lxw_row_t r, lxw_col_t c, const char* v, lxw_format* f), (s, r, c, v, f))
XLSX_FORWARD(char*, lxw_strerror, (lxw_error e), (e))
}
