// The .xlsx reader on arbitrary bytes: it must answer true or false, never crash or hang.
// Input starting with "PK" goes in as it is; any other input is split at "\n====\n" into the
// worksheet, shared strings, workbook and workbook relations, which are zipped first, so that
// the fuzzer reaches the XML handling behind the ZIP layer.
#include <zip.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/excel/Workbook.h"

namespace {

const char* kDefaults[] = {
    "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row></sheetData></worksheet>",
    "<sst><si><t>x</t></si></sst>",
    "<workbook xmlns:r=\"r\"><sheets><sheet name=\"S\" r:id=\"rId1\"/></sheets></workbook>",
    "<Relationships><Relationship Id=\"rId1\" Type=\"/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
    "<Relationship Id=\"rId2\" Type=\"/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>",
};
const char* kNames[] = {"xl/worksheets/sheet1.xml", "xl/sharedStrings.xml", "xl/workbook.xml",
                        "xl/_rels/workbook.xml.rels"};

std::string zipParts(std::string_view input) {
    std::vector<std::string> parts;
    const std::string_view sep = "\n====\n";
    while (parts.size() < 4) {
        auto p = input.find(sep);
        parts.emplace_back(input.substr(0, p));
        if (p == std::string_view::npos) break;
        input.remove_prefix(p + sep.size());
    }
    for (std::size_t i = parts.size(); i < 4; ++i) parts.emplace_back(kDefaults[i]);

    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* src = zip_source_buffer_create(nullptr, 0, 0, &err);
    std::string out;
    if (!src) return out;
    zip_source_keep(src);
    if (zip_t* z = zip_open_from_source(src, ZIP_TRUNCATE, &err)) {
        for (std::size_t i = 0; i < 4; ++i) {
            zip_source_t* s = zip_source_buffer(z, parts[i].data(), parts[i].size(), 0);
            zip_int64_t idx = s ? zip_file_add(z, kNames[i], s, ZIP_FL_OVERWRITE) : -1;
            if (idx < 0 && s) zip_source_free(s);
            if (idx >= 0) zip_set_file_compression(z, zip_uint64_t(idx), ZIP_CM_STORE, 0);
        }
        if (zip_close(z) == 0 && zip_source_open(src) == 0) {
            char buf[65536];
            zip_int64_t n;
            while ((n = zip_source_read(src, buf, sizeof buf)) > 0) out.append(buf, std::size_t(n));
            zip_source_close(src);
        } else {
            zip_discard(z);
        }
    }
    zip_source_free(src);
    zip_error_fini(&err);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string zipped;
    if (!(size >= 2 && data[0] == 'P' && data[1] == 'K')) {
        zipped = zipParts(input);
        input = zipped;
    }
    excel::Workbook book;
    std::string error;
    if (excel::readXlsxData(input, book, error)) {
        for (const auto& s : book.sheets)
            for (std::size_t r = 0; r < s.rows.size() && r < 64; ++r) (void)s.text(r, 0);
    }
    return 0;
}
