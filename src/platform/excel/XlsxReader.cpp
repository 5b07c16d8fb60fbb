// A small .xlsx reader: the workbook's sheet list, shared strings and cell values, nothing else.
// Outside files are hostile: entry sizes are capped, the XML parser never touches the network,
// never loads external entities and entity references are not expanded.
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>

#include "platform/excel/Workbook.h"
#include "platform/os/NumberText.h"

namespace excel {

namespace {

constexpr zip_uint64_t kMaxEntryBytes = 64u * 1024u * 1024u;

xmlParserInputPtr refuseEntity(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }
void quiet(void*, const char*, ...) {}

void setUpXml() {
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        xmlSetExternalEntityLoader(refuseEntity);
        xmlSetGenericErrorFunc(nullptr, quiet);
    });
}

struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct DocFreer {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using Doc = std::unique_ptr<xmlDoc, DocFreer>;

class Archive {
public:
    bool open(std::string_view bytes, std::string& error) {
        zip_error_t ze;
        zip_error_init(&ze);
        zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &ze);
        if (!src) {
            error = "cannot read the workbook";
            zip_error_fini(&ze);
            return false;
        }
        zip_t* z = zip_open_from_source(src, ZIP_RDONLY, &ze);
        if (!z) {
            zip_source_free(src);
            error = std::string("not a valid .xlsx file (") + zip_error_strerror(&ze) + ")";
            zip_error_fini(&ze);
            return false;
        }
        zip_error_fini(&ze);
        zip_.reset(z);
        return true;
    }

    // false when missing, too large or unreadable
    bool read(const std::string& name, std::string& out) const {
        out.clear();
        zip_int64_t idx = zip_name_locate(zip_.get(), name.c_str(), ZIP_FL_NOCASE);
        if (idx < 0) return false;
        zip_file_t* f = zip_fopen_index(zip_.get(), zip_uint64_t(idx), 0);
        if (!f) return false;
        char buf[65536];
        bool ok = true;
        for (;;) {
            zip_int64_t n = zip_fread(f, buf, sizeof buf);
            if (n < 0) { ok = false; break; }
            if (n == 0) break;
            if (out.size() + zip_uint64_t(n) > kMaxEntryBytes) { ok = false; break; }
            out.append(buf, std::size_t(n));
        }
        zip_fclose(f);
        return ok;
    }

private:
    std::unique_ptr<zip_t, ZipCloser> zip_;
};

Doc parseXml(const std::string& bytes) {
    if (bytes.size() > size_t(INT32_MAX)) return nullptr;
    return Doc(xmlReadMemory(bytes.data(), int(bytes.size()), "part.xml", nullptr,
                             XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA));
}

bool named(const xmlNode* n, const char* local) {
    return n->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(n->name), local) == 0;
}

std::string attr(const xmlNode* n, const char* local) {
    for (xmlAttr* a = n->properties; a; a = a->next) {
        if (std::strcmp(reinterpret_cast<const char*>(a->name), local) != 0) continue;
        std::string v;
        for (xmlNode* c = a->children; c; c = c->next)
            if (c->type == XML_TEXT_NODE && c->content) v += reinterpret_cast<const char*>(c->content);
        return v;
    }
    return {};
}

// Text of the element's own text children; entity references stay unexpanded.
std::string ownText(const xmlNode* n) {
    std::string v;
    for (const xmlNode* c = n->children; c; c = c->next)
        if ((c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) && c->content)
            v += reinterpret_cast<const char*>(c->content);
    return v;
}

// Text of every <t> below n, phonetic runs left out.
void collectT(const xmlNode* n, std::string& out, int depth = 0) {
    if (depth > 64) return;
    for (const xmlNode* c = n->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE) continue;
        if (named(c, "rPh")) continue;
        if (named(c, "t")) out += ownText(c);
        else collectT(c, out, depth + 1);
    }
}

const xmlNode* child(const xmlNode* n, const char* local) {
    for (const xmlNode* c = n ? n->children : nullptr; c; c = c->next)
        if (named(c, local)) return c;
    return nullptr;
}

std::string dirOf(const std::string& path) {
    auto p = path.rfind('/');
    return p == std::string::npos ? std::string() : path.substr(0, p + 1);
}

// Resolves a relationship target against the folder of its source part.
std::string resolve(const std::string& base, const std::string& target) {
    std::string t = target;
    std::string path = (!t.empty() && t[0] == '/') ? t.substr(1) : base + t;
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        auto end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string seg = path.substr(start, end - start);
        if (seg == "..") { if (!parts.empty()) parts.pop_back(); }
        else if (!seg.empty() && seg != ".") parts.push_back(seg);
        start = end + 1;
    }
    std::string out;
    for (auto& s : parts) out += (out.empty() ? "" : "/") + s;
    return out;
}

bool endsWith(const std::string& s, const char* suffix) {
    std::size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

struct Rel {
    std::string id, type, target;
};

std::vector<Rel> readRels(const Archive& zip, const std::string& name) {
    std::vector<Rel> rels;
    std::string bytes;
    if (!zip.read(name, bytes)) return rels;
    Doc doc = parseXml(bytes);
    if (!doc) return rels;
    const xmlNode* root = xmlDocGetRootElement(doc.get());
    for (const xmlNode* c = root ? root->children : nullptr; c; c = c->next)
        if (named(c, "Relationship")) rels.push_back({attr(c, "Id"), attr(c, "Type"), attr(c, "Target")});
    return rels;
}

bool readSheet(const std::string& bytes, const std::vector<std::string>& shared, Sheet& sheet,
               std::string& error) {
    Doc doc = parseXml(bytes);
    if (!doc) {
        error = "broken worksheet XML";
        return false;
    }
    const xmlNode* data = child(xmlDocGetRootElement(doc.get()), "sheetData");
    if (!data) return true;
    std::size_t rowIdx = 0;
    bool firstRow = true;
    for (const xmlNode* r = data->children; r; r = r->next) {
        if (!named(r, "row")) continue;
        std::string rAttr = attr(r, "r");
        if (!rAttr.empty()) {
            char* end = nullptr;
            long v = std::strtol(rAttr.c_str(), &end, 10);
            if (*end != '\0' || v < 1 || v > 1048576) {
                error = "bad row number \"" + rAttr + "\"";
                return false;
            }
            rowIdx = std::size_t(v - 1);
        } else if (!firstRow) {
            ++rowIdx;
        }
        firstRow = false;
        std::size_t colIdx = 0;
        bool firstCell = true;
        for (const xmlNode* c = r->children; c; c = c->next) {
            if (!named(c, "c")) continue;
            std::string ref = attr(c, "r");
            std::size_t col = 0, row = 0;
            if (!ref.empty()) {
                if (!parseCellRef(ref, col, row)) {
                    error = "bad cell reference \"" + ref + "\"";
                    return false;
                }
                colIdx = col;
                rowIdx = row;
            } else if (!firstCell) {
                ++colIdx;
            }
            firstCell = false;
            if (colIdx >= 16384) {
                error = "too many columns";
                return false;
            }
            std::string t = attr(c, "t");
            const xmlNode* v = child(c, "v");
            std::string value = v ? ownText(v) : std::string();
            Cell cell;
            if (t == "s") {
                char* end = nullptr;
                unsigned long i = std::strtoul(value.c_str(), &end, 10);
                if (!value.empty() && *end == '\0' && i < shared.size()) cell = Cell::ofText(shared[i]);
            } else if (t == "inlineStr") {
                std::string text;
                if (const xmlNode* is = child(c, "is")) collectT(is, text);
                cell = Cell::ofText(text);
            } else if (t == "b") {
                if (v) cell = Cell::ofText(value == "1" || value == "true" ? "TRUE" : "FALSE");
            } else if (t == "str" || t == "e" || t == "d") {
                if (v) cell = Cell::ofText(value);
            } else if (v) {
                char* end = nullptr;
                double d = os::parseNumber(value.c_str(), &end);
                if (!value.empty() && *end == '\0') cell = Cell::ofNumber(d);
                else cell = Cell::ofText(value);
            }
            if (cell.kind == Cell::Kind::Empty) continue;
            if (cell.kind == Cell::Kind::Text && cell.text.empty()) continue;
            sheet.set(rowIdx, colIdx, std::move(cell));
        }
    }
    return true;
}

}  // namespace

bool readXlsxData(std::string_view bytes, Workbook& out, std::string& error) {
    out = {};
    setUpXml();
    Archive zip;
    if (!zip.open(bytes, error)) return false;

    std::string bookPath = "xl/workbook.xml";
    for (const Rel& r : readRels(zip, "_rels/.rels"))
        if (endsWith(r.type, "/officeDocument")) bookPath = resolve("", r.target);
    std::string bookBytes;
    if (!zip.read(bookPath, bookBytes)) {
        error = "the file holds no workbook";
        return false;
    }
    Doc book = parseXml(bookBytes);
    if (!book) {
        error = "broken workbook XML";
        return false;
    }
    const std::string base = dirOf(bookPath);
    const std::string relsName = base + "_rels/" + bookPath.substr(base.size()) + ".rels";
    std::vector<Rel> rels = readRels(zip, relsName);

    std::vector<std::string> shared;
    std::string sharedPath = base + "sharedStrings.xml";
    for (const Rel& r : rels)
        if (endsWith(r.type, "/sharedStrings")) sharedPath = resolve(base, r.target);
    std::string sharedBytes;
    if (zip.read(sharedPath, sharedBytes)) {
        Doc sst = parseXml(sharedBytes);
        if (!sst) {
            error = "broken shared strings XML";
            return false;
        }
        const xmlNode* root = xmlDocGetRootElement(sst.get());
        for (const xmlNode* si = root ? root->children : nullptr; si; si = si->next) {
            if (!named(si, "si")) continue;
            std::string text;
            collectT(si, text);
            shared.push_back(std::move(text));
        }
    }

    const xmlNode* root = xmlDocGetRootElement(book.get());
    if (const xmlNode* views = child(root, "bookViews"))
        if (const xmlNode* view = child(views, "workbookView"))
            out.activeSheet = std::size_t(std::strtoul(attr(view, "activeTab").c_str(), nullptr, 10));
    const xmlNode* sheets = child(root, "sheets");
    for (const xmlNode* s = sheets ? sheets->children : nullptr; s; s = s->next) {
        if (!named(s, "sheet")) continue;
        Sheet sheet;
        sheet.name = attr(s, "name");
        std::string id = attr(s, "id");
        std::string target;
        for (const Rel& r : rels)
            if (r.id == id) target = resolve(base, r.target);
        std::string sheetBytes;
        if (!target.empty() && zip.read(target, sheetBytes)) {
            if (!readSheet(sheetBytes, shared, sheet, error)) {
                out = {};
                error = "sheet \"" + sheet.name + "\": " + error;
                return false;
            }
        } else if (!endsWith(target, ".bin") && !target.empty()) {
            out = {};
            error = "sheet \"" + sheet.name + "\" is missing";
            return false;
        }
        out.sheets.push_back(std::move(sheet));
    }
    if (out.sheets.empty()) {
        error = "the workbook has no sheets";
        out = {};
        return false;
    }
    if (out.activeSheet >= out.sheets.size()) out.activeSheet = 0;
    return true;
}

bool readXlsx(const std::filesystem::path& file, Workbook& out, std::string& error) {
    std::ifstream f(file, std::ios::binary);
    if (!f) {
        out = {};
        error = "cannot open " + file.string();
        return false;
    }
    std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    return readXlsxData(bytes, out, error);
}

}  // namespace excel
