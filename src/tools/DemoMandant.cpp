#include "tools/DemoMandant.h"

#include "datastore/TpSQLitefrm.h"
#include "documents/Beispieldaten.h"
#include "foundation/IniMandant.h"
#include "foundation/JoxAppData.h"
#include "platform/richtext/Document.h"
#include "platform/richtext/RtfWriter.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"
#include "platform/zip/Zip.h"
#include "tools/DemoKatalog.h"

#include <filesystem>
#include <utility>
#include <vector>

namespace tools {

namespace {

// The firm of the demo tenant: the sender of its documents, the bank its customers pay into
// (a QR-IBAN, so the QR-bill carries a QR reference), its VAT number and its letterhead.
constexpr const char* kFirma = "Malerei Muster AG";
constexpr const char* kFirmaAdr = "Werkstrasse 5";
constexpr const char* kFirmaPlz = "3000";
constexpr const char* kFirmaOrt = "Bern";
constexpr const char* kFirmaNr = "000001";
constexpr const char* kMwstNr = "CHE-123.456.789 MWST";
constexpr const char* kBank = "Musterbank Bern";
constexpr const char* kBankNr = "000002";
constexpr const char* kQrIban = "CH44 3199 9123 0008 8901 2";

bool Run(int kind, const std::string& sql, const std::vector<std::pair<const char*, db::Value>>& params) {
    if (!TpSQLitefrm::JoxSqlConnect_DB(kind, "", "")) return false;
    TpSQLitefrm::CreateTable(kind);
    if (kind == 8) TpSQLitefrm::Spalte_einfuegen_BA_Typ();
    if (kind == 10) TpSQLitefrm::Spalte_einfuegen_AdrDB_Sprache();
    SqlDataSet& ds = TpSQLitefrm::dataSet();
    ds.close();
    ds.clearParams();
    ds.setCommandText(sql);
    for (const auto& [name, value] : params) ds.setParam(name, value);
    const bool ok = ds.execSql();
    ds.close();
    TpSQLitefrm::CloseDataBase();
    return ok;
}

bool Adresse(const char* nr, const char* such, const char* name, const char* adr1, const char* plz, const char* ort,
             const char* art) {
    return Run(10, TpSQLitefrm::InsertSqlAdressen(),
               {{"AD_NR", std::string(nr)}, {"AD_SUCHTEXT", std::string(such)}, {"AD_VORNAME", std::string()},
                {"AD_NAME", std::string(name)}, {"AD_ZUSATZ", std::string()}, {"AD_ADRESSE1", std::string(adr1)},
                {"AD_ADRESSE2", std::string()}, {"AD_PLZ", std::string(plz)}, {"AD_ORT", std::string(ort)},
                {"AD_TELEFON", std::string()}, {"AD_TELEFON2", std::string()}, {"AD_FAX", std::string()},
                {"AD_NATEL", std::string()}, {"AD_EMAIL", std::string()}, {"AD_WEBSEITE", std::string()},
                {"AD_MEMO", std::string()}, {"AD_ANREDE", std::string()}, {"AD_ART", std::string(art)},
                {"AD_BRIEFANREDE", std::string()}, {"AD_SPRACHE", 0}});
}

// The letterhead as its editor stores it: the firm in bold, its address and VAT number below.
std::string BriefkopfRtf() {
    richtext::CharFormat name;
    name.font = "Arial";
    name.halfPoints = 28;
    name.bold = true;
    richtext::CharFormat line = name;
    line.halfPoints = 18;
    line.bold = false;
    richtext::Document doc;
    auto add = [&doc](const richtext::CharFormat& f, const std::string& text) {
        richtext::Paragraph p;
        richtext::appendText(p, f, text);
        doc.paragraphs.push_back(std::move(p));
    };
    add(name, kFirma);
    add(line, "Maler- und Gipserarbeiten");
    add(line, std::string(kFirmaAdr) + ", " + kFirmaPlz + " " + kFirmaOrt);
    add(line, std::string("MWST ") + kMwstNr);
    return richtext::writeRtf(doc);
}

bool FirmaAnlegen() {
    bool ok = Adresse(kFirmaNr, "MUSTER", kFirma, kFirmaAdr, kFirmaPlz, kFirmaOrt, "1");
    // Type 20 is a bank: the print dialog lists it, the bank file holds its slip data.
    ok = ok && Adresse(kBankNr, kBank, kBank, "Bankgasse 1", kFirmaPlz, kFirmaOrt, "20");
    ok = ok && Run(8, TpSQLitefrm::InsertSqlBank(),
                   {{"BA_NR", std::string(kBankNr)}, {"BA_ZEILE1", std::string(kBank)},
                    {"BA_ZEILE2", std::string(kFirmaPlz) + " " + kFirmaOrt}, {"BA_TNR", std::string()},
                    {"BA_KID", std::string()}, {"BA_KONTO", std::string()}, {"BA_BANKNR", std::string(kQrIban)},
                    {"BA_TYP", 2}});   // "QR weiss"
    ok = ok && Run(16, TpSQLitefrm::InsertSqlKopfFuss(),
                   {{"NR1", 101}, {"SUCHTXT", std::string(kFirma)}, {"TEXT", BriefkopfRtf()}});
    if (!ok) return false;

    const JoxAppData s;
    s.WriteInteger("Briefkopf101", "oben", true, 10);
    s.WriteInteger("Briefkopf101", "erste Seite", true, 1);
    s.WriteInteger("Briefkopf101", "folgende Seite", true, 0);
    s.WriteString("Briefkopf101", "Bezeichnung", true, kFirma);
    s.WriteInteger("Briefkopf", "Lastdruck", true, 1);
    // The bank list of the print dialog: entry 0 is "no bank", 1 the only bank.
    s.WriteInteger("EZ", "Bank", true, 1);
    s.WriteString("Mwst", "Nummer", true, kMwstNr);
    s.WriteBool("ZUGFeRD", "aktiv", true, true);
    // The default sender that a new document takes.
    s.WriteInteger("Absender", "Nr", true, 1);
    for (const auto& [key, value] : {std::pair<const char*, const char*>{"Such", "MUSTER"}, {"Anrede", ""},
                                     {"Vorname", ""}, {"Name", kFirma}, {"Zusatz", ""}, {"Adr1", kFirmaAdr},
                                     {"Adr2", ""}, {"PLZ", kFirmaPlz}, {"Ort", kFirmaOrt}})
        s.WriteString("Absender", key, true, value);
    s.WriteInteger("Absender", "drucken", true, 0);
    // The demo's addresses have six digits, as the address master numbers them; its width is laid
    // down with them, so that a number typed short is filled up from the first start, not only once
    // the address master has been opened (its set-up writes the width where none is).
    s.WriteInteger("Rudud", "LAdrNr", true, 6);
    return true;
}

}  // namespace

DemoResult DemoMandantAnlegen(std::string& error) {
    namespace fs = std::filesystem;
    const std::string tenant = kDemoTenant;
    const std::string dataFolder = kDemoDataFolder;
    const fs::path target = os::toHostPath(dataFolder);
    IniMandant tenants;
    const int count = tenants.TenantCount();
    const bool onlyDemo = count == 1 && tenants.ReadString(tenant, "RududIniPfad") == dataFolder;
    std::error_code ec;
    // The program folder can be shared by users with their own drive maps: a user whose copy of the
    // demo data is missing gets it laid down again.
    if (count > 0 && !(onlyDemo && !fs::exists(target / "Stammdaten" / "Projekt.3db", ec))) return DemoResult::AlreadyThere;

    const fs::path archive = os::programFolder() / "Mandant" / "MasterCloud.zip";
    const ziparc::Result r = ziparc::extractAll(archive, target);
    if (!r) {
        error = r.error;
        return DemoResult::Failed;
    }
    tenants.WriteString(tenant, "RududIniPfad", dataFolder);
    tenants.WriteString(tenant, "pCloud", "0");
    tenants.WriteString(tenant, "Update", "0");
    fs::create_directories(os::toHostPath(os::getEnv("APPDATA")) / "Rudud", ec);
    tenants.SetActiveTenant(tenant);
    // A project with an offer and an invoice, so the first start shows a real document.
    if (!beispieldaten::BeispielProjektAnlegen()) {
        error = "the sample project was not written";
        return DemoResult::Failed;
    }
    // A catalogue to pick articles from, made the main catalogue.
    if (!DemoKatalogAnlegen()) {
        error = "the demo catalogue was not written";
        return DemoResult::Failed;
    }
    // After the catalogue, whose lay-down writes the factory values the firm's settings go beside.
    if (!FirmaAnlegen()) {
        error = "the demo firm was not written";
        return DemoResult::Failed;
    }
    return DemoResult::LaidDown;
}

}  // namespace tools
