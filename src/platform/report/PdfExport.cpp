#include "platform/report/PdfExport.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEFStreamObjectHelper.hh>
#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>
#include <qpdf/QPDFFileSpecObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <qpdf/QUtil.hh>

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cctype>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/report/PagePainter.h"

namespace report {
namespace {

constexpr int kResolution = 1200;
constexpr const char* kInvoiceName = "factur-x.xml";

QPageLayout layoutOf(const Page& p) {
    return QPageLayout(QPageSize(QSizeF(p.width, p.height), QPageSize::Millimeter), QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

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
    if (d.size() < 14) return "2000-01-01T00:00:00Z";
    std::string iso = d.substr(0, 4) + "-" + d.substr(4, 2) + "-" + d.substr(6, 2) + "T" + d.substr(8, 2) + ":" +
                      d.substr(10, 2) + ":" + d.substr(12, 2);
    const std::string tz = d.substr(14);
    if (tz.empty() || tz[0] == 'Z') return iso + "Z";
    if ((tz[0] == '+' || tz[0] == '-') && tz.size() >= 6) return iso + tz.substr(0, 3) + ":" + tz.substr(4, 2);
    return iso + "Z";
}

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
    const size_t open = context == std::string::npos ? context : invoiceXml.find("ID>", context);
    if (open != std::string::npos) {
        const size_t end = invoiceXml.find('<', open + 3);
        if (end != std::string::npos) id = invoiceXml.substr(open + 3, end - open - 3);
    }
    for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The most specific first: "extended" and "xrechnung" name EN 16931 before themselves.
    static const std::pair<const char*, const char*> levels[] = {
        {"xrechnung", "XRECHNUNG"}, {":extended", "EXTENDED"}, {":basicwl", "BASIC WL"},
        {":basic", "BASIC"}, {":minimum", "MINIMUM"}};
    for (const auto& [part, level] : levels)
        if (id.find(part) != std::string::npos) return level;
    return "EN 16931";
}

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

}  // namespace

bool finishPdfA3(const std::filesystem::path& in, const std::filesystem::path& out, const PdfOptions& options,
                 std::string& error) {
    try {
        QPDF pdf;
        pdf.processFile(in.string().c_str());
        QPDFObjectHandle root = pdf.getRoot();
        QPDFObjectHandle trailerInfo = pdf.getTrailer().getKey("/Info");
        std::string created = "D:20000101000000Z", producer = "Tessaro";
        if (trailerInfo.isDictionary()) {
            if (trailerInfo.getKey("/CreationDate").isString()) created = trailerInfo.getKey("/CreationDate").getUTF8Value();
            if (trailerInfo.getKey("/Producer").isString()) producer = trailerInfo.getKey("/Producer").getUTF8Value();
        }
        const std::string modDate = created;
        QPDFEmbeddedFileDocumentHelper files(pdf);
        QPDFObjectHandle af = QPDFObjectHandle::newArray();
        std::string invoiceName, level;
        for (const PdfAttachment& a : options.attachments) {
            bool ok = false;
            const std::string data = readAll(a.file, ok);
            if (!ok) { error = a.file.string() + ": the attachment cannot be read"; return false; }
            // Receivers look for the e-invoice under the standard's name, whatever the file is called.
            const std::string name = a.invoice ? std::string(kInvoiceName) : a.file.filename().string();
            if (a.invoice) level = conformanceLevel(data);
            auto ef = QPDFEFStreamObjectHelper::createEFStream(pdf, data);
            ef.setSubtype(a.invoice || a.file.extension() == ".xml" ? "text/xml" : "application/octet-stream");
            ef.setCreationDate(created);
            ef.setModDate(modDate);
            auto fileSpec = QPDFFileSpecObjectHelper::createFileSpec(pdf, name, ef);
            fileSpec.setDescription(a.description);
            QPDFObjectHandle fileObject = fileSpec.getObjectHandle();
            fileObject.replaceKey("/AFRelationship", QPDFObjectHandle::newName(a.invoice ? "/Alternative" : "/Data"));
            if (!fileObject.isIndirect()) fileObject = pdf.makeIndirectObject(fileObject);
            files.replaceEmbeddedFile(name, QPDFFileSpecObjectHelper(fileObject));
            af.appendItem(fileObject);
            if (a.invoice) invoiceName = name;
        }
        root.replaceKey("/AF", af);
        std::string title = options.title;
        if (trailerInfo.isDictionary() && trailerInfo.getKey("/Title").isString() && title.empty())
            title = trailerInfo.getKey("/Title").getUTF8Value();
        QPDFObjectHandle meta = pdf.newStream(xmp(title, isoDate(created), producer, invoiceName, level));
        meta.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/Metadata"));
        meta.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/XML"));
        root.replaceKey("/Metadata", meta);
        QPDFWriter w(pdf, out.string().c_str());
        w.setMinimumPDFVersion("1.7");
        w.setObjectStreamMode(qpdf_o_disable);   // PDF/A-1 readers and validators prefer plain objects
        w.write();
        return true;
    } catch (const std::exception& e) {
        error = std::string("PDF/A-3: ") + e.what();
        return false;
    }
}

bool writePdf(const PageSet& pages, const std::filesystem::path& file, const PdfOptions& options, std::string& error) {
    const std::filesystem::path tmp = file.string() + ".part.pdf";
    {
        QPdfWriter writer(QString::fromStdString(tmp.string()));
        writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
        writer.setResolution(kResolution);
        writer.setTitle(QString::fromStdString(options.title));
        writer.setCreator(QStringLiteral("Tessaro"));
        const Page blank;
        writer.setPageLayout(layoutOf(pages.pages.empty() ? blank : pages.pages.front()));
        QPainter painter;
        if (!painter.begin(&writer)) {
            error = file.string() + ": the PDF file cannot be written";
            return false;
        }
        const double k = kResolution / 25.4;
        for (size_t i = 0; i < pages.pages.size(); ++i) {
            if (i > 0) {
                writer.setPageLayout(layoutOf(pages.pages[i]));
                writer.newPage();
            }
            paintPage(painter, pages.pages[i], k);
        }
        painter.end();
    }
    std::error_code ec;
    if (options.pdfaMode == 3) {
        const std::filesystem::path tmp3 = file.string() + ".part3.pdf";
        const bool ok = finishPdfA3(tmp, tmp3, options, error);
        std::filesystem::remove(tmp, ec);
        if (!ok) { std::filesystem::remove(tmp3, ec); return false; }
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
