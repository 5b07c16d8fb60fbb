/*
 * Paints the pages into a PDF/A-1b with Qt and, when mode 3 is asked for, has qpdf turn it into a
 * PDF/A-3 with embedded files. The finishing step attaches each file, links it from the catalog
 * and replaces the XMP metadata, taking the date and producer from the PDF's own Info dictionary.
 * An attached e-invoice also decides the Factur-X part of that metadata. Qt's result reaches qpdf
 * through memory, or from a file when an existing PDF is finished. When pages are exported, the
 * target name is given by a rename at the end, after the writing is complete.
 */
#include "platform/report/PdfExport.h"

#include <qpdf/qpdf-c.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "platform/report/PagePainter.h"

namespace report {
namespace {

// Dots per inch of the PDF's painting grid; writePdf() derives its 47.24 units per millimetre from
// it, so the writer and the painter agree.
constexpr int kResolution = 1200;
constexpr const char* kInvoiceName = "factur-x.xml";

// The orientation stays Portrait for wide pages too: the size is taken as given, and Landscape
// would swap its sides. Zero margins put the painter's origin at the paper's corner, where the
// page's coordinates start.
QPageLayout layoutOf(const Page& p) {
    return QPageLayout(QPageSize(QSizeF(p.width, p.height), QPageSize::Millimeter), QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// Escapes in one pass over the input, so the & of an inserted entity is not escaped again: "A & B"
// becomes "A &amp; B". UTF-8 bytes pass through unchanged.
std::string xmlEscape(const std::string& s) {
    std::string o;
    for (char c : s) {
        if (c == '<') o += "&lt;";
        else if (c == '>') o += "&gt;";
        else if (c == '&') o += "&amp;";
        else if (c == '"') o += "&quot;";
        else o.push_back(c);
    }
    return o;
}

// "D:20261217020900+01'00'" -> "2026-12-17T02:09:00+01:00"
std::string isoDate(const std::string& pdfDate) {
    std::string d = pdfDate.rfind("D:", 0) == 0 ? pdfDate.substr(2) : pdfDate;
    // Fewer than the 14 digits of a full date and time give a fixed valid date, so the metadata
    // keeps a well-formed value and the substr calls below stay in range.
    if (d.size() < 14) return "2000-01-01T00:00:00Z";
    std::string iso = d.substr(0, 4) + "-" + d.substr(4, 2) + "-" + d.substr(6, 2) + "T" + d.substr(8, 2) + ":" +
                      d.substr(10, 2) + ":" + d.substr(12, 2);
    // For the example above this is +01'00': characters 0 to 2 are the signed hours, 3 is the
    // apostrophe and 4 to 5 are the minutes.
    const std::string tz = d.substr(14);
    if (tz.empty() || tz[0] == 'Z') return iso + "Z";
    if ((tz[0] == '+' || tz[0] == '-') && tz.size() >= 6) return iso + tz.substr(0, 3) + ":" + tz.substr(4, 2);
    return iso + "Z";
}

// ok tells whether the file could be opened, so an empty file returns an empty string with ok
// true.
std::string readAll(const std::filesystem::path& p, bool& ok) {
    std::ifstream in(p, std::ios::binary);
    ok = static_cast<bool>(in);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The Factur-X conformance level of the guideline that the e-invoice declares
// (GuidelineSpecifiedDocumentContextParameter/ID); EN 16931 when it names none of the profiles.
std::string conformanceLevel(const std::string& invoiceXml) {
    std::string id;
    const size_t context = invoiceXml.find("GuidelineSpecifiedDocumentContextParameter");
    // The search starts at the guideline element, so IDs earlier in the invoice are not taken, and
    // "ID>" matches whatever namespace prefix the tag has. If a part is missing, id stays empty
    // and the result is EN 16931.
    const size_t open = context == std::string::npos ? context : invoiceXml.find("ID>", context);
    if (open != std::string::npos) {
        const size_t end = invoiceXml.find('<', open + 3);
        if (end != std::string::npos) id = invoiceXml.substr(open + 3, end - open - 3);
    }
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes of UTF-8 text can be.
    for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The most specific first: "extended" and "xrechnung" name EN 16931 before themselves.
    static const std::pair<const char*, const char*> levels[] = {
        {"xrechnung", "XRECHNUNG"}, {":extended", "EXTENDED"}, {":basicwl", "BASIC WL"},
        {":basic", "BASIC"}, {":minimum", "MINIMUM"}};
    // The first hit wins, so the order of the table matters: "urn:factur-x.eu:1p0:basicwl" also
    // contains ":basic" and would be reported as BASIC if that entry came first.
    for (const auto& [part, level] : levels)
        if (id.find(part) != std::string::npos) return level;
    return "EN 16931";
}

// Builds the XMP packet that declares the file as PDF/A-3, conformance B. The date must already be
// in ISO form, as from isoDate(). An empty invoiceName leaves out the Factur-X part, and level is
// then unused.
std::string xmp(const std::string& title, const std::string& created, const std::string& producer,
                const std::string& invoiceName, const std::string& level) {
    std::ostringstream x;
    x << "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
      << "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
      << "<rdf:Description rdf:about=\"\" xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\">\n"
      << "<pdfaid:part>3</pdfaid:part>\n<pdfaid:conformance>B</pdfaid:conformance>\n</rdf:Description>\n"
      << "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
      << "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">" << xmlEscape(title) << "</rdf:li></rdf:Alt></dc:title>\n"
      << "</rdf:Description>\n"
      << "<rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">\n"
      << "<xmp:CreateDate>" << created << "</xmp:CreateDate>\n<xmp:ModifyDate>" << created << "</xmp:ModifyDate>\n"
      << "<xmp:MetadataDate>" << created << "</xmp:MetadataDate>\n<xmp:CreatorTool>Tessaro</xmp:CreatorTool>\n"
      << "</rdf:Description>\n"
      << "<rdf:Description rdf:about=\"\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">\n"
      << "<pdf:Producer>" << xmlEscape(producer) << "</pdf:Producer>\n</rdf:Description>\n";
    // The fx properties are not among those PDF/A predefines, so the packet must also carry an
    // extension schema that describes them; validators reject undescribed properties.
    if (!invoiceName.empty()) {
        x << "<rdf:Description rdf:about=\"\" xmlns:fx=\"urn:factur-x:pdfa:CrossIndustryDocument:invoice:1p0#\">\n"
          << "<fx:DocumentType>INVOICE</fx:DocumentType>\n<fx:DocumentFileName>" << xmlEscape(invoiceName)
          << "</fx:DocumentFileName>\n<fx:Version>1.0</fx:Version>\n<fx:ConformanceLevel>" << level << "</fx:ConformanceLevel>\n"
          << "</rdf:Description>\n"
          << "<rdf:Description rdf:about=\"\" xmlns:pdfaExtension=\"http://www.aiim.org/pdfa/ns/extension/\"\n"
          << " xmlns:pdfaSchema=\"http://www.aiim.org/pdfa/ns/schema#\" xmlns:pdfaProperty=\"http://www.aiim.org/pdfa/ns/property#\">\n"
          << "<pdfaExtension:schemas><rdf:Bag><rdf:li rdf:parseType=\"Resource\">\n"
          << "<pdfaSchema:schema>Factur-X PDFA Extension Schema</pdfaSchema:schema>\n"
          << "<pdfaSchema:namespaceURI>urn:factur-x:pdfa:CrossIndustryDocument:invoice:1p0#</pdfaSchema:namespaceURI>\n"
          << "<pdfaSchema:prefix>fx</pdfaSchema:prefix>\n<pdfaSchema:property><rdf:Seq>\n";
        // One entry for each fx property written above; a property added there needs its
        // description here as well.
        const char* props[][2] = {{"DocumentFileName", "The name of the embedded XML document"},
                                  {"DocumentType", "The type of the hybrid document in capital letters, e.g. INVOICE or ORDER"},
                                  {"Version", "The actual version of the standard applying to the embedded XML document"},
                                  {"ConformanceLevel", "The conformance level of the embedded XML document"}};
        for (const auto& pr : props)
            x << "<rdf:li rdf:parseType=\"Resource\"><pdfaProperty:name>" << pr[0] << "</pdfaProperty:name>"
              << "<pdfaProperty:valueType>Text</pdfaProperty:valueType><pdfaProperty:category>external</pdfaProperty:category>"
              << "<pdfaProperty:description>" << pr[1] << "</pdfaProperty:description></rdf:li>\n";
        x << "</rdf:Seq></pdfaSchema:property>\n</rdf:li></rdf:Bag></pdfaExtension:schemas>\n</rdf:Description>\n";
    }
    x << "</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end=\"w\"?>";
    return x.str();
}

// One document in qpdf's C interface (QpdfLibrary.cpp opens qpdf on first use). qpdf keeps an
// error until it is asked for; check() turns it into an exception with qpdf's text.
class QpdfDocument {
public:
    // Errors are to be reported through check(), not by qpdf's own output.
    QpdfDocument() : q_(qpdf_init()) { qpdf_silence_errors(q_); }
    // Object handles (qpdf_oh) belong to this document and are void after the cleanup. Copying is
    // deleted because two owners would clean up the same handle twice.
    ~QpdfDocument() { qpdf_cleanup(&q_); }
    QpdfDocument(const QpdfDocument&) = delete;
    QpdfDocument& operator=(const QpdfDocument&) = delete;
    // Lets the object be passed straight to the C functions.
    operator qpdf_data() const { return q_; }
    void check() const {
        if (qpdf_has_error(q_)) throw std::runtime_error(qpdf_get_error_full_text(q_, qpdf_get_error(q_)));
    }
    // A dictionary's text entry as UTF-8, or def when there is none.
    std::string text(qpdf_oh dict, const char* key, const std::string& def) const {
        // A missing key yields a null object, which has no text value, so it ends in def like a
        // dict that is no dictionary.
        const char* value = nullptr;
        std::size_t size = 0;
        if (!qpdf_oh_is_dictionary(q_, dict) || !qpdf_oh_get_value_as_utf8(q_, qpdf_oh_get_key(q_, dict, key), &value, &size))
            return def;
        return std::string(value, size);
    }
    // Takes UTF-8 and stores it as a PDF text string, for names and descriptions that people read;
    // bytes() stores its input as it is, for checksums and dates.
    qpdf_oh unicode(const std::string& s) const { return qpdf_oh_new_binary_unicode_string(q_, s.data(), s.size()); }
    qpdf_oh bytes(const std::string& s) const { return qpdf_oh_new_binary_string(q_, s.data(), s.size()); }
    // The name is given with its leading slash, as in "/Metadata".
    qpdf_oh name(const std::string& n) const { return qpdf_oh_new_name(q_, n.c_str()); }
    qpdf_oh stream(const std::string& data) const {
        const qpdf_oh s = qpdf_oh_new_stream(q_);
        // The two nulls stand for filter and decode parameters: the data is handed over as plain
        // bytes.
        qpdf_oh_replace_stream_data(q_, s, reinterpret_cast<const unsigned char*>(data.data()), data.size(),
                                    qpdf_oh_new_null(q_), qpdf_oh_new_null(q_));
        return s;
    }
    // A stream of `data` compressed here, quickly: qpdf leaves a Flate stream as it is, and its own
    // compression of a large e-invoice took longer than the rest of the finishing.
    qpdf_oh flateStream(const std::string& data) const {
        const QByteArray packed = qCompress(reinterpret_cast<const uchar*>(data.data()), static_cast<qsizetype>(data.size()), 1);
        // qCompress gives nothing on failure and just the 4-byte length for empty input; both are
        // stored as a plain stream instead.
        if (packed.size() <= 4) return stream(data);
        const qpdf_oh s = qpdf_oh_new_stream(q_);
        // qCompress puts the length before the zlib stream that FlateDecode reads.
        qpdf_oh_replace_stream_data(q_, s, reinterpret_cast<const unsigned char*>(packed.constData() + 4),
                                    static_cast<size_t>(packed.size() - 4), name("/FlateDecode"), qpdf_oh_new_null(q_));
        return s;
    }
    qpdf_oh dictionary(std::initializer_list<std::pair<const char*, qpdf_oh>> entries) const {
        const qpdf_oh d = qpdf_oh_new_dictionary(q_);
        set(d, entries);
        return d;
    }
    // Replaces the given keys and keeps the others, so a stream's dictionary can be extended
    // without losing its filter.
    void set(qpdf_oh dict, std::initializer_list<std::pair<const char*, qpdf_oh>> entries) const {
        for (const auto& [key, value] : entries) qpdf_oh_replace_key(q_, dict, key, value);
    }

private:
    qpdf_data q_;
};

}  // namespace

namespace {

// `read` opens the PDF/A-1b in the qpdf handle it is given.
template <class Read>
bool finish(Read&& read, const std::filesystem::path& out, const PdfOptions& options, std::string& error) {
    try {
        // qpdf keeps the file names it is given (the output's seeds the /ID): they outlive the handle.
        const std::string outName = out.string();
        QpdfDocument pdf;
        // The C calls do not throw: a failed read shows up only in the check() that follows, which
        // must come before the document is used.
        read(pdf);
        pdf.check();
        const qpdf_oh root = qpdf_get_root(pdf);
        const qpdf_oh trailerInfo = qpdf_oh_get_key(pdf, qpdf_get_trailer(pdf), "/Info");
        // The PDF's own date and producer are reused for the XMP packet, since PDF/A wants the
        // metadata to agree with the Info dictionary. The defaults serve a PDF without these
        // entries.
        const std::string created = pdf.text(trailerInfo, "/CreationDate", "D:20000101000000Z");
        const std::string producer = pdf.text(trailerInfo, "/Producer", "Tessaro");
        const qpdf_oh af = qpdf_oh_new_array(pdf);
        // A PDF name tree must list its keys in order, which the map provides whatever the order
        // of the attachments.
        std::map<std::string, qpdf_oh> embedded;  // the embedded files' name tree, sorted by name
        std::string invoiceName, level;
        for (const PdfAttachment& a : options.attachments) {
            bool ok = false;
            const std::string data = readAll(a.file, ok);
            // Leaves before any output is opened, so an unreadable attachment creates no file.
            if (!ok) { error = a.file.string() + ": the attachment cannot be read"; return false; }
            // Receivers look for the e-invoice under the standard's name, whatever the file is called.
            const std::string name = a.invoice ? std::string(kInvoiceName) : a.file.filename().string();
            if (a.invoice) level = conformanceLevel(data);
            // Checksum and size describe the file's original bytes, not the compressed stream.
            const QByteArray md5 = QCryptographicHash::hash(QByteArrayView(data.data(), static_cast<qsizetype>(data.size())),
                                                            QCryptographicHash::Md5);
            // The stream starts with its filter alone; the set() below adds the type, the media
            // type and the parameters. The dates there stay in PDF form, unlike those in the XMP
            // packet.
            const qpdf_oh file = pdf.flateStream(data);
            pdf.set(qpdf_oh_get_dict(pdf, file),
                    {{"/Type", pdf.name("/EmbeddedFile")},
                     {"/Subtype", pdf.name(a.invoice || a.file.extension() == ".xml" ? "/text/xml" : "/application/octet-stream")},
                     {"/Params", pdf.dictionary({{"/Size", qpdf_oh_new_integer(pdf, static_cast<long long>(data.size()))},
                                                 {"/CheckSum", pdf.bytes(md5.toStdString())},
                                                 {"/CreationDate", pdf.bytes(created)},
                                                 {"/ModDate", pdf.bytes(created)}})}});
            // Made an indirect object because both the name tree and the /AF array refer to it.
            const qpdf_oh entry = qpdf_make_indirect_object(
                pdf, pdf.dictionary({{"/Type", pdf.name("/Filespec")},
                                     {"/F", pdf.unicode(name)},
                                     {"/UF", pdf.unicode(name)},
                                     {"/EF", pdf.dictionary({{"/F", file}, {"/UF", file}})},
                                     {"/Desc", pdf.unicode(a.description)},
                                     {"/AFRelationship", pdf.name(a.invoice ? "/Alternative" : "/Data")}}));
            embedded[name] = entry;
            qpdf_oh_append_item(pdf, af, entry);
            // A name set here makes xmp() write the Factur-X part, and being the embedded name it
            // matches the DocumentFileName declared there.
            if (a.invoice) invoiceName = name;
        }
        if (!embedded.empty()) {
            // The tree is a single flat list that alternates name and file entry, for example
            // "factur-x.xml", entry, "terms.pdf", entry.
            const qpdf_oh names = qpdf_oh_new_array(pdf);
            for (const auto& [name, entry] : embedded) {
                qpdf_oh_append_item(pdf, names, pdf.unicode(name));
                qpdf_oh_append_item(pdf, names, entry);
            }
            // An existing /Names dictionary is extended, not replaced, because it may hold other
            // trees such as named destinations.
            qpdf_oh catalogNames = qpdf_oh_get_key(pdf, root, "/Names");
            if (!qpdf_oh_is_dictionary(pdf, catalogNames)) {
                catalogNames = qpdf_oh_new_dictionary(pdf);
                qpdf_oh_replace_key(pdf, root, "/Names", catalogNames);
            }
            pdf.set(catalogNames, {{"/EmbeddedFiles", qpdf_make_indirect_object(pdf, pdf.dictionary({{"/Names", names}}))}});
        }
        // Without a title in the options the one already in the PDF is kept.
        const std::string title = options.title.empty() ? pdf.text(trailerInfo, "/Title", "") : options.title;
        const qpdf_oh meta = pdf.stream(xmp(title, isoDate(created), producer, invoiceName, level));
        pdf.set(qpdf_oh_get_dict(pdf, meta), {{"/Type", pdf.name("/Metadata")}, {"/Subtype", pdf.name("/XML")}});
        // The new packet takes the place of the one from the PDF/A-1b, which declares part 1. /AF
        // ties the attachments to the document as a whole, as PDF/A-3 requires of embedded files.
        pdf.set(root, {{"/AF", af}, {"/Metadata", meta}});
        // Collects errors from building the objects before the output file is opened.
        pdf.check();
        qpdf_init_write(pdf, outName.c_str());
        pdf.check();
        // PDF/A-3 is based on PDF 1.7, while the PDF/A-1b it started from is a 1.4 file.
        qpdf_set_minimum_pdf_version(pdf, "1.7");
        qpdf_set_object_stream_mode(pdf, qpdf_o_disable);   // PDF/A-1 readers and validators prefer plain objects
        qpdf_write(pdf);
        // Write errors such as a full disk are reported here; without this check the method would
        // return true for a broken file.
        pdf.check();
        return true;
    } catch (const std::exception& e) {
        error = std::string("PDF/A-3: ") + e.what();
        return false;
    }
}

}  // namespace

// The input and output must be different files: qpdf reads objects from the input while it writes.
// The output is written in place, without a temporary.
bool finishPdfA3(const std::filesystem::path& in, const std::filesystem::path& out, const PdfOptions& options,
                 std::string& error) {
    const std::string inName = in.string();
    return finish([&](qpdf_data q) { qpdf_read(q, inName.c_str(), nullptr); }, out, options, error);
}

bool writePdf(const PageSet& pages, const std::filesystem::path& file, const PdfOptions& options, std::string& error) {
    // The temporary lies beside the target, so the final rename stays on one file system: "a.pdf"
    // is first written as "a.pdf.part.pdf".
    const std::filesystem::path tmp = file.string() + ".part.pdf";
    // A PDF that qpdf finishes is handed over in memory, not written to a file and read back.
    const bool finished = options.pdfaMode == 3;
    // Declared outside the block because qpdf reads from this memory without copying it, until
    // finish() has returned.
    QByteArray bytes;
    {
        // The order of declaration matters: painter, writer and buffer are destroyed in reverse,
        // so each goes before the one it writes to.
        QBuffer buffer(&bytes);
        if (finished) buffer.open(QIODevice::WriteOnly);
        std::optional<QPdfWriter> device;
        if (finished) device.emplace(&buffer);
        else device.emplace(QString::fromStdString(tmp.string()));
        QPdfWriter& writer = *device;
        writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
        writer.setResolution(kResolution);
        writer.setTitle(QString::fromStdString(options.title));
        writer.setCreator(QStringLiteral("Tessaro"));
        const Page blank;
        // The first page's layout must be set before the painter begins, because begin() opens
        // that page. An empty page set gives a single blank page of the default size.
        writer.setPageLayout(layoutOf(pages.pages.empty() ? blank : pages.pages.front()));
        QPainter painter;
        if (!painter.begin(&writer)) {
            error = file.string() + ": the PDF file cannot be written";
            return false;
        }
        // Units per millimetre, about 47.24, so an A4 width of 210 mm is 9921 units.
        const double k = kResolution / 25.4;
        for (size_t i = 0; i < pages.pages.size(); ++i) {
            // The first page is already open. For the others the layout comes before newPage(),
            // which applies it to the page it starts.
            if (i > 0) {
                writer.setPageLayout(layoutOf(pages.pages[i]));
                writer.newPage();
            }
            paintPage(painter, pages.pages[i], k);
        }
        // Completes the PDF; the bytes or the temporary file can be used only after this and the
        // end of the block.
        painter.end();
    }
    std::error_code ec;
    if (finished) {
        const std::filesystem::path tmp3 = file.string() + ".part3.pdf";
        // Only a label for the PDF in memory, used in qpdf's messages; it is kept in a variable so
        // that it outlives the qpdf handle.
        const std::string name = file.string();
        const bool ok = finish(
            [&](qpdf_data q) { qpdf_read_memory(q, name.c_str(), bytes.constData(), static_cast<unsigned long long>(bytes.size()), nullptr); },
            tmp3, options, error);
        // A failed finish can leave a partial file behind; it is removed, and the target stays as
        // it was.
        if (!ok) { std::filesystem::remove(tmp3, ec); return false; }
        // Replaces an existing target in one step, so readers see the old file or the complete new
        // one. With ec passed, a failure is returned and not thrown.
        std::filesystem::rename(tmp3, file, ec);
    } else {
        std::filesystem::rename(tmp, file, ec);
    }
    if (ec) {
        error = file.string() + ": " + ec.message();
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace report
