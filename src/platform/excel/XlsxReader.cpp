// A small .xlsx reader: the workbook's sheet list, shared strings and cell values, nothing else.
// Outside files are hostile: entry sizes are capped, the XML parser never touches the network,
// never loads external entities and entity references are not expanded. Sheets and shared strings
// are read as a stream straight from the archive, and what they put in memory is counted against
// a budget that grows with the file: a small file that claims a huge sheet or huge strings is
// refused before it is held.
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlreader.h>
#include <zip.h>

#include <algorithm>
#include <cstdint>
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

// The parts read whole (workbook, relationships) are small in any real file.
constexpr zip_uint64_t kMaxEntryBytes = 8u * 1024u * 1024u;
// Also keeps the products in Budget far from overflow: 64 MiB times 512 is 2^35.
constexpr std::uint64_t kMaxFileBytes = 64u << 20;
// Counted in entries of the sheet list, which cost budget only when they have content; without
// this limit a long list of empty sheets would go uncounted.
constexpr std::size_t kMaxSheets = 4096;

// What a file may unpack to and hold in cells, by its size: a real workbook packs its XML about
// ten to thirty to one, and a cell of the sheet grid costs less than its XML.
struct Budget {
    // Two separate counts for the whole workbook: XML bytes as they are unpacked, and bytes held
    // for strings and cells. Shared strings and sheets draw on the same object, so what one sheet
    // uses is gone for the next.
    std::uint64_t inflatedLeft;
    std::uint64_t bytesLeft;
    bool tooLarge = false;

    // The floors let small files through and the caps bind large ones. A file of 100 KiB would get
    // about 20 MB of XML and is lifted to 64 MiB, while its 50 MiB for cells stands. A file of 10
    // MiB reaches the cap of 1 GiB on both.
    explicit Budget(std::uint64_t fileBytes)
        : inflatedLeft(std::clamp<std::uint64_t>(fileBytes * 200, 64u << 20, std::uint64_t(1) << 30)),
          bytesLeft(std::clamp<std::uint64_t>(fileBytes * 512, 24u << 20, std::uint64_t(1) << 30)) {}

    // Compares before subtracting, so the unsigned count cannot wrap. A refused charge takes
    // nothing, but tooLarge stays set and later tells a file over budget from a broken one.
    bool charge(std::uint64_t bytes) {
        if (bytes > bytesLeft) {
            tooLarge = true;
            return false;
        }
        bytesLeft -= bytes;
        return true;
    }
};

// A null input tells libxml2 that the entity could not be loaded.
xmlParserInputPtr refuseEntity(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }
void quiet(void*, const char*, ...) {}

// Must run before the first parse. The entity loader is one setting for the whole process, so
// other users of libxml2 in it get this one too; call_once keeps threads from setting it at the
// same time.
void setUpXml() {
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        xmlSetExternalEntityLoader(refuseEntity);
        xmlSetGenericErrorFunc(nullptr, quiet);
    });
}

// zip_discard closes the archive without writing anything back, which is what a read-only one
// needs.
struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct DocFreer {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using Doc = std::unique_ptr<xmlDoc, DocFreer>;

// Opens the parts of one .xlsx held in memory. Small parts are read whole with read(), large ones
// come through stream(), one at a time.
class Archive {
public:
    bool open(std::string_view bytes, std::string& error) {
        zip_error_t ze;
        zip_error_init(&ze);
        // The 0 leaves the buffer with the caller: libzip reads from it as parts are unpacked, so
        // `bytes` must outlive the Archive.
        zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &ze);
        if (!src) {
            error = "cannot read the workbook";
            zip_error_fini(&ze);
            return false;
        }
        zip_t* z = zip_open_from_source(src, ZIP_RDONLY, &ze);
        if (!z) {
            // The archive takes over the source only when the open succeeds, so on failure it has
            // to be freed here.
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
        // Part names are matched without regard to case, as the relationships may spell them
        // differently from the archive.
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
            // Counts the bytes really unpacked and does not rely on the size the archive states.
            // On failure `out` may hold the part read so far.
            if (out.size() + zip_uint64_t(n) > kMaxEntryBytes) { ok = false; break; }
            out.append(buf, std::size_t(n));
        }
        zip_fclose(f);
        return ok;
    }

    // A reader over the part's XML as it is unpacked; nullptr when the part is missing.
    xmlTextReaderPtr stream(const std::string& name, Budget& budget) {
        const zip_int64_t idx = zip_name_locate(zip_.get(), name.c_str(), ZIP_FL_NOCASE);
        if (idx < 0) return nullptr;
        zip_file_t* f = zip_fopen_index(zip_.get(), zip_uint64_t(idx), 0);
        if (!f) return nullptr;
        // There is one slot, and the reader keeps its address. The previous reader must be freed
        // before the next call, and the Archive must stay in place while a reader lives.
        part_ = {f, &budget};
        return xmlReaderForIO(
            [](void* ctx, char* buf, int len) -> int {
                auto* p = static_cast<Part*>(ctx);
                const zip_int64_t n = zip_fread(p->file, buf, zip_uint64_t(len));
                if (n < 0) return -1;
                // The -1 reaches the caller as an ordinary read error; tooLarge is what tells that
                // the budget was the cause.
                if (zip_uint64_t(n) > p->budget->inflatedLeft) {
                    p->budget->tooLarge = true;
                    return -1;
                }
                p->budget->inflatedLeft -= zip_uint64_t(n);
                return int(n);
            },
            [](void* ctx) -> int {
                auto* p = static_cast<Part*>(ctx);
                if (p->file) zip_fclose(p->file);
                p->file = nullptr;
                return 0;
            },
            &part_, "part.xml", nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA);
    }

private:
    struct Part {
        zip_file_t* file = nullptr;
        Budget* budget = nullptr;
    };
    std::unique_ptr<zip_t, ZipCloser> zip_;
    Part part_;
};

struct ReaderFreer {
    void operator()(xmlTextReader* r) const { xmlFreeTextReader(r); }
};
using Reader = std::unique_ptr<xmlTextReader, ReaderFreer>;

// Without the namespace prefix, so "x:row" and "row" are treated alike.
std::string localName(xmlTextReaderPtr r) {
    const xmlChar* n = xmlTextReaderConstLocalName(r);
    return n ? reinterpret_cast<const char*>(n) : std::string();
}

std::string readerAttr(xmlTextReaderPtr r, const char* local) {
    // This call returns a copy that belongs to the caller, hence the xmlFree; a missing attribute
    // and an empty one both come out as "".
    xmlChar* v = xmlTextReaderGetAttribute(r, reinterpret_cast<const xmlChar*>(local));
    if (!v) return {};
    std::string out = reinterpret_cast<const char*>(v);
    xmlFree(v);
    return out;
}

// White space counts too, or a <t> that holds nothing but spaces would come out empty.
bool isText(int type) {
    return type == XML_READER_TYPE_TEXT || type == XML_READER_TYPE_CDATA ||
           type == XML_READER_TYPE_SIGNIFICANT_WHITESPACE || type == XML_READER_TYPE_WHITESPACE;
}

std::string value(xmlTextReaderPtr r) {
    // The pointer belongs to the reader and is good only until it moves on, so the text is copied
    // at once.
    const xmlChar* v = xmlTextReaderConstValue(r);
    return v ? reinterpret_cast<const char*>(v) : std::string();
}

// The text of the <t> elements of a string item (<si> or <is>), phonetic runs left out; the
// reader stands on the item's start and is left on its end.
bool readStringItem(xmlTextReaderPtr r, std::string& out, Budget& budget) {
    // An element written as <si/> has no end event; without this return the loop would run on into
    // the next item.
    if (xmlTextReaderIsEmptyElement(r)) return true;
    const int depth = xmlTextReaderDepth(r);
    // Empty elements are not counted, as no end event would take them off again. Runs are joined:
    // <r><t>Ab</t></r><r><t>c</t></r> gives "Abc", and a <t> inside <rPh> adds nothing.
    int inT = 0, inPhonetic = 0;
    int ret;
    while ((ret = xmlTextReaderRead(r)) == 1) {
        const int type = xmlTextReaderNodeType(r);
        if (type == XML_READER_TYPE_END_ELEMENT && xmlTextReaderDepth(r) == depth) return true;
        if (type == XML_READER_TYPE_ELEMENT && !xmlTextReaderIsEmptyElement(r)) {
            const std::string n = localName(r);
            if (n == "rPh") ++inPhonetic;
            else if (n == "t") ++inT;
        } else if (type == XML_READER_TYPE_END_ELEMENT) {
            const std::string n = localName(r);
            if (n == "rPh" && inPhonetic) --inPhonetic;
            else if (n == "t" && inT) --inT;
        } else if (isText(type) && inT && !inPhonetic) {
            const std::string t = value(r);
            // Charged before the text is added, so a long string is stopped while it is still
            // growing.
            if (!budget.charge(t.size())) return false;
            out += t;
        }
    }
    // The XML broke off or ended inside the item. The caller tells this from a refused charge by
    // budget.tooLarge.
    return false;
}

Doc parseXml(const std::string& bytes) {
    // xmlReadMemory takes its length as an int.
    if (bytes.size() > size_t(INT32_MAX)) return nullptr;
    return Doc(xmlReadMemory(bytes.data(), int(bytes.size()), "part.xml", nullptr,
                             XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA));
}

bool named(const xmlNode* n, const char* local) {
    return n->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(n->name), local) == 0;
}

std::string attr(const xmlNode* n, const char* local) {
    for (xmlAttr* a = n->properties; a; a = a->next) {
        // The prefix is not part of the name compared, so "id" finds r:id on a <sheet>; its
        // sheetId is a different name.
        if (std::strcmp(reinterpret_cast<const char*>(a->name), local) != 0) continue;
        std::string v;
        for (xmlNode* c = a->children; c; c = c->next)
            if (c->type == XML_TEXT_NODE && c->content) v += reinterpret_cast<const char*>(c->content);
        return v;
    }
    return {};
}

// Takes a null parent and then returns null, so lookups can be chained without a check in between.
const xmlNode* child(const xmlNode* n, const char* local) {
    for (const xmlNode* c = n ? n->children : nullptr; c; c = c->next)
        if (named(c, local)) return c;
    return nullptr;
}

// Keeps the slash, so a file name can be put right behind it: "xl/workbook.xml" gives "xl/", a
// name without a folder gives "".
std::string dirOf(const std::string& path) {
    auto p = path.rfind('/');
    return p == std::string::npos ? std::string() : path.substr(0, p + 1);
}

// Resolves a relationship target against the folder of its source part.
std::string resolve(const std::string& base, const std::string& target) {
    std::string t = target;
    // A leading slash means the root of the archive; part names in the archive have none, so it is
    // taken off. With base "xl/", both "worksheets/a.xml" and "/xl/worksheets/a.xml" give
    // "xl/worksheets/a.xml".
    std::string path = (!t.empty() && t[0] == '/') ? t.substr(1) : base + t;
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        auto end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string seg = path.substr(start, end - start);
        // A ".." with nothing left to remove is dropped, so the path stays within the archive:
        // "../../a.xml" against "xl/" gives "a.xml".
        if (seg == "..") { if (!parts.empty()) parts.pop_back(); }
        else if (!seg.empty() && seg != ".") parts.push_back(seg);
        start = end + 1;
    }
    std::string out;
    for (auto& s : parts) out += (out.empty() ? "" : "/") + s;
    return out;
}

// Relationship types are compared by their end, because the part before it differs between the two
// variants of the format.
bool endsWith(const std::string& s, const char* suffix) {
    std::size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

struct Rel {
    std::string id, type, target;
};

// A missing or broken part gives an empty list, not an error: the callers then keep the usual
// paths for the workbook and the shared strings.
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

// Puts the cell, first charging what the sheet grid grows by: the rows and the columns it spans
// and the text.
bool place(Sheet& sheet, std::size_t& width, std::size_t row, std::size_t col, Cell cell, Budget& budget) {
    // The grid is charged as a full rectangle. With 2 rows and a width of 3, a cell at row index 4
    // and column index 5 makes it 5 by 6: 30 - 6 = 24 new cells, 3 new rows and the text. A cell
    // inside the rectangle costs just its text.
    const std::uint64_t rows = std::max<std::uint64_t>(sheet.rows.size(), row + 1);
    const std::uint64_t cols = std::max<std::uint64_t>(width, col + 1);
    const std::uint64_t grown = rows * cols - std::uint64_t(sheet.rows.size()) * width;
    const std::uint64_t cost = grown * sizeof(Cell) + (rows - sheet.rows.size()) * sizeof(sheet.rows[0]) +
                               cell.text.size();
    // Before set(), so that one cell far down the sheet is refused before the rows above it are
    // made.
    if (!budget.charge(cost)) return false;
    width = std::size_t(cols);
    sheet.set(row, col, std::move(cell));
    return true;
}

bool readSheet(xmlTextReaderPtr r, const std::vector<std::string>& shared, Sheet& sheet, Budget& budget,
               std::string& error) {
    // Returns false so that it can stand in a return statement and set the message on the way.
    const auto tooLarge = [&] {
        error = "the sheet holds more cells than can be read";
        return false;
    };
    // The position carries over from one element to the next, because a row or cell may leave out
    // its own. `width` is the widest row so far, as place() needs it.
    std::size_t width = 0, rowIdx = 0, colIdx = 0;
    bool inData = false, firstRow = true, firstCell = true, inCell = false, inV = false, hasV = false;
    std::string t, v, inline_;
    bool hasInline = false;

    // Turns what was gathered since <c> into a cell by its type. Runs at </c>, or at once for a
    // cell without content.
    const auto endCell = [&]() -> bool {
        inCell = false;
        Cell cell;
        if (t == "s") {
            char* end = nullptr;
            const unsigned long i = std::strtoul(v.c_str(), &end, 10);
            // The value of a shared string cell is an index. One that is no plain number or lies
            // beyond the table leaves the cell empty and does not fail the sheet.
            if (!v.empty() && *end == '\0' && i < shared.size()) cell = Cell::ofText(shared[i]);
        } else if (t == "inlineStr") {
            cell = Cell::ofText(inline_);
        } else if (t == "b") {
            if (hasV) cell = Cell::ofText(v == "1" || v == "true" ? "TRUE" : "FALSE");
        } else if (t == "str" || t == "e" || t == "d") {
            if (hasV) cell = Cell::ofText(v);
        } else if (hasV) {
            char* end = nullptr;
            // The whole value must be a number; otherwise it is kept as text, so "12abc" stays
            // visible and does not turn into 12.
            const double d = os::parseNumber(v.c_str(), &end);
            if (!v.empty() && *end == '\0') cell = Cell::ofNumber(d);
            else cell = Cell::ofText(v);
        }
        // Cells without content, such as those that carry just a style, are not placed and so do
        // not enlarge the grid.
        if (cell.kind == Cell::Kind::Empty) return true;
        if (cell.kind == Cell::Kind::Text && cell.text.empty()) return true;
        return place(sheet, width, rowIdx, colIdx, std::move(cell), budget) || tooLarge();
    };

    int ret;
    while ((ret = xmlTextReaderRead(r)) == 1) {
        const int type = xmlTextReaderNodeType(r);
        if (type == XML_READER_TYPE_ELEMENT) {
            const std::string n = localName(r);
            const bool empty = xmlTextReaderIsEmptyElement(r);
            if (n == "sheetData") {
                // An empty <sheetData/> has no end event to reset the flag. Elements outside the
                // data, such as column settings, are skipped.
                inData = !empty;
            } else if (!inData) {
                continue;
            } else if (n == "row" && !inCell) {
                const std::string rAttr = readerAttr(r, "r");
                if (!rAttr.empty()) {
                    char* end = nullptr;
                    const long num = std::strtol(rAttr.c_str(), &end, 10);
                    // Covers overflow as well, since strtol then returns its largest or smallest
                    // value, which lies outside the range.
                    if (*end != '\0' || num < 1 || num > 1048576) {
                        error = "bad row number \"" + rAttr + "\"";
                        return false;
                    }
                    rowIdx = std::size_t(num - 1);
                } else if (!firstRow) {
                    // A row without a number follows the one before: after row 3, at index 2, it
                    // gets index 3. The very first one stays at index 0.
                    ++rowIdx;
                }
                firstRow = false;
                firstCell = true;
                colIdx = 0;
            } else if (n == "c" && !inCell) {
                const std::string ref = readerAttr(r, "r");
                std::size_t col = 0, row = 0;
                if (!ref.empty()) {
                    if (!parseCellRef(ref, col, row)) {
                        error = "bad cell reference \"" + ref + "\"";
                        return false;
                    }
                    // A reference sets the row as well and wins over the number on <row>.
                    colIdx = col;
                    rowIdx = row;
                } else if (!firstCell) {
                    // A cell without a reference stands right of the one before: after C1 it is
                    // D1. The first in a row stays at column index 0.
                    ++colIdx;
                }
                firstCell = false;
                // Checked here for both ways of finding the column; the last one allowed is index
                // 16383, column XFD.
                if (colIdx >= 16384) {
                    error = "too many columns";
                    return false;
                }
                t = readerAttr(r, "t");
                v.clear();
                inline_.clear();
                hasV = hasInline = false;
                inCell = true;
                // <c/> gives no end event, so it is closed here; otherwise inCell would stay set
                // and the following cells would be ignored.
                if (empty && !endCell()) return false;
            } else if (inCell && n == "v" && !hasV) {
                // The first <v> of a cell counts and later ones are ignored. A formula's text is
                // not taken, as inV is set for <v> alone.
                hasV = true;
                inV = !empty;
            } else if (inCell && n == "is" && !hasInline) {
                hasInline = true;
                // Reads on to the end of <is>, so the elements inside it do not come up in this
                // loop.
                if (!readStringItem(r, inline_, budget)) {
                    if (budget.tooLarge) return tooLarge();
                    error = "broken worksheet XML";
                    return false;
                }
            }
        } else if (type == XML_READER_TYPE_END_ELEMENT) {
            const std::string n = localName(r);
            if (n == "sheetData") inData = false;
            else if (n == "v") inV = false;
            else if (n == "c" && inCell && !endCell()) return false;
        } else if (inV && isText(type)) {
            const std::string text = value(r);
            // A value may come in several pieces. They are charged as they arrive, since place()
            // sees the text only once the cell is complete.
            if (!budget.charge(text.size())) return tooLarge();
            v += text;
        }
    }
    // 0 is the regular end of the part. A negative result means broken XML or a stream stopped by
    // the budget, which tooLarge tells apart.
    if (ret < 0) {
        error = budget.tooLarge ? "the sheet unpacks to more than can be read" : "broken worksheet XML";
        return false;
    }
    return true;
}

}  // namespace

bool readXlsxData(std::string_view bytes, Workbook& out, std::string& error) {
    ReadFailure ignored;
    return readXlsxData(bytes, out, error, ignored);
}

bool readXlsxData(std::string_view bytes, Workbook& out, std::string& error, ReadFailure& failure) {
    out = {};
    // Broken is the answer unless a later step knows better, so a return that sets nothing reports
    // a broken file. None is set at the very end.
    failure = ReadFailure::Broken;
    setUpXml();
    if (bytes.size() > kMaxFileBytes) {
        failure = ReadFailure::TooLarge;
        error = "the file is too large";
        return false;
    }
    Budget budget(bytes.size());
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
    // The relationships of a part lie in a _rels folder beside it: "xl/workbook.xml" has
    // "xl/_rels/workbook.xml.rels".
    const std::string relsName = base + "_rels/" + bookPath.substr(base.size()) + ".rels";
    std::vector<Rel> rels = readRels(zip, relsName);

    std::vector<std::string> shared;
    std::string sharedPath = base + "sharedStrings.xml";
    for (const Rel& r : rels)
        if (endsWith(r.type, "/sharedStrings")) sharedPath = resolve(base, r.target);
    // A workbook may have no shared strings, so a missing part is no error. The reader ends with
    // this block and frees the archive's single slot before the sheets are streamed.
    if (Reader sst{zip.stream(sharedPath, budget)}) {
        int ret;
        while ((ret = xmlTextReaderRead(sst.get())) == 1) {
            if (xmlTextReaderNodeType(sst.get()) != XML_READER_TYPE_ELEMENT || xmlTextReaderDepth(sst.get()) != 1 ||
                localName(sst.get()) != "si")
                continue;
            std::string text;
            // The string object is charged as well as its text, so a table of countless empty
            // items also runs into the budget.
            if (!budget.charge(sizeof text) || !readStringItem(sst.get(), text, budget)) {
                ret = -1;
                break;
            }
            // Empty strings are kept too: cells refer to their text by position, and leaving one
            // out would shift those after it.
            shared.push_back(std::move(text));
        }
        if (ret < 0) {
            if (budget.tooLarge) failure = ReadFailure::TooLarge;
            error = budget.tooLarge ? "the shared strings hold more text than can be read" : "broken shared strings XML";
            return false;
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
        if (out.sheets.size() >= kMaxSheets) {
            out = {};
            failure = ReadFailure::TooLarge;
            error = "the workbook has too many sheets";
            return false;
        }
        // Freed at the end of each turn, before the next sheet takes the archive's slot. A sheet
        // listed without a matching relationship has no target and no reader.
        Reader part{target.empty() ? nullptr : zip.stream(target, budget)};
        if (part) {
            if (!readSheet(part.get(), shared, sheet, budget, error)) {
                out = {};
                // Other errors in a sheet leave the failure at Broken. `out` is emptied so that
                // the caller does not get half a workbook.
                if (budget.tooLarge) failure = ReadFailure::TooLarge;
                error = "sheet \"" + sheet.name + "\": " + error;
                return false;
            }
        } else if (!endsWith(target, ".bin") && !target.empty()) {
            out = {};
            error = "sheet \"" + sheet.name + "\" is missing";
            return false;
        }
        // A sheet without a target, or with a .bin target that could not be opened, is kept as an
        // empty sheet, so that the positions still match the active tab.
        out.sheets.push_back(std::move(sheet));
    }
    if (out.sheets.empty()) {
        error = "the workbook has no sheets";
        out = {};
        return false;
    }
    if (out.activeSheet >= out.sheets.size()) out.activeSheet = 0;
    failure = ReadFailure::None;
    return true;
}

bool readXlsx(const std::filesystem::path& file, Workbook& out, std::string& error) {
    ReadFailure ignored;
    return readXlsx(file, out, error, ignored);
}

bool readXlsx(const std::filesystem::path& file, Workbook& out, std::string& error, ReadFailure& failure) {
    out = {};
    std::ifstream f(file, std::ios::binary);
    if (!f) {
        failure = ReadFailure::Missing;
        error = "cannot open " + file.string();
        return false;
    }
    std::error_code ec;
    // On an error file_size returns the largest value, which would look like a huge file; the
    // check of ec, made after the call, lets such a file go on to be read. readXlsxData() checks
    // the size again on the bytes themselves.
    if (std::filesystem::file_size(file, ec) > kMaxFileBytes && !ec) {
        failure = ReadFailure::TooLarge;
        error = "the file is too large";
        return false;
    }
    // The extra parentheses keep this from being taken as the declaration of a function.
    std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    return readXlsxData(bytes, out, error, failure);
}

}  // namespace excel
