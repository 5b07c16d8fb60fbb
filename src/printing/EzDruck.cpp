/*
 * Supplies the layout variables of the payment slip, for the slips with numbered fields as well as
 * for the QR-bill. Define declares the variables with settings, samples or empty values; Fill then
 * reads the chosen bank, overwrites them with the document's data and adds a row to the ESR table.
 * The bank values in werte_ link the steps of Fill: bank lines, coding line, reference and QR
 * payload come from them, so the bank has to be read first. EzOberkante works the other way round
 * and finds from the declared variables where on the page the slip begins.
 */
#include "platform/os/Numbers.h"
#include "printing/EzDruck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "datastore/TpSQLitefrm.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "platform/os/Paths.h"
#include "platform/report/core/Engine.h"
#include "platform/report/core/Types.h"
#include "platform/richtext/Document.h"
#include "platform/richtext/RtfWriter.h"
#include "printing/EzDaten.h"

namespace {

using report::kTypeBool;
using report::kTypeNumber;
using report::kTypePicture;
using report::kTypeQr;
using report::kTypeRtf;
using report::kTypeText;

constexpr int kUserLanguage = 99;
const char* const kQrSample = "SPC\n0200\n1\nCH4431999123000889012";

std::string boolText(bool b) { return b ? "true" : "false"; }
std::string num(int v) { return std::to_string(v); }

std::string bilder(const std::string& file) { return JoxPfade().ProgramPath() + "\\Bilder\\" + file; }

bool fileExists(const std::string& windowsPath) {
    if (windowsPath.empty()) return false;
    // With the error code the check does not throw; a path that cannot be examined counts as
    // missing.
    std::error_code ec;
    return std::filesystem::exists(os::toHostPath(windowsPath), ec);
}

std::string readAll(const std::string& windowsPath) {
    // Binary mode keeps the bytes of the file unchanged. A file that cannot be opened gives an
    // empty text, not an error.
    std::ifstream in(os::toHostPath(windowsPath), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string nameLine(const EzPanel& p) {
    const std::string first = JoxStrings::Trim(p.vorname);
    // Without a first name the name stands alone, so that the line does not begin with a blank.
    return first.empty() ? p.name : first + " " + p.name;
}

// The lines of a panel as the QR-bill blocks show them: name, the non-empty additional and
// address lines, then postal code and town (both appended even when empty).
std::vector<std::string> panelLines(const EzPanel& p) {
    std::vector<std::string> l{nameLine(p)};
    for (const std::string* s : {&p.zusatz, &p.adresse1, &p.adresse2})
        if (!JoxStrings::Trim(*s).empty()) l.push_back(JoxStrings::Trim(*s));
    l.push_back(JoxStrings::Trim(p.plz) + " " + JoxStrings::Trim(p.ort));
    return l;
}

// The block of an address slot as the page's address blocks print it; the sender's is empty while
// the letterhead stands in for it ([Absender] "Platzhalter").
std::vector<std::string> blockLines(const EzDokumentDaten& dok, int slot, bool salutation) {
    // A document that brings its own adressBlock decides alone: neither the placeholder setting
    // nor the panels are looked at then.
    if (dok.adressBlock) return dok.adressBlock(slot, salutation);
    if (slot == 4 && JoxAppData().ReadInteger("Absender", "Platzhalter", 0) != 0) return {};
    // Slots count from 1 and panels from 0, so the sender's slot 4 is panels[3]. The slot is not
    // checked here; callers have to pass 1 to 4.
    const EzPanel& p = dok.panels[static_cast<size_t>(slot - 1)];
    std::vector<std::string> l;
    if (salutation && !JoxStrings::Trim(p.anrede).empty()) l.push_back(JoxStrings::Trim(p.anrede));
    for (const std::string& s : panelLines(p))
        if (!JoxStrings::Trim(s).empty()) l.push_back(s);
    return l;
}

// Lines joined by carriage returns alone (the line feeds of the memo are dropped).
std::string joinCr(const std::vector<std::string>& lines) {
    std::string s;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        std::erase(line, '\n');
        s += (i ? "\r" : "") + line;
    }
    return s;
}

// Only adresse1 reaches the payload, as the street. The additional line and adresse2 appear in the
// printed blocks alone.
QrAdresse qrAdresse(const EzPanel& p) {
    QrAdresse a;
    a.vorname = p.vorname;
    a.name = p.name;
    a.strasse = JoxStrings::Trim(p.adresse1);
    a.plz = p.plz;
    a.ort = JoxStrings::Trim(p.ort);
    return a;
}

}  // namespace

// The upper edge of the slip, taken from the variables as they are declared at the time of the
// call. A variable that is not declared reads as 0, so without "iEZ" the result is 0, as for a
// page without a slip. Fill may change "iEZ" after Define, so the result can differ before and
// after it.
double EzOberkante(const report::Declarations& d) {
    auto number = [&d](const std::string& name) {
        const report::Value* v = d.find(report::DeclKind::Variable, name);
        return v ? report::numberValue(v->content) : 0.0;
    };
    const double kind = number("iEZ");
    if (kind >= 3) return number("iQR1Ob") - 5;
    if (kind < 1) return 0;
    // The edge starts at 191 and can only move up: the form picture and the numbered fields pull
    // it higher when they begin above it.
    double top = 297 - 106;
    if (const double form = number("iEzY"); form > 0) top = std::min(top, form);
    // A field at 0 or below counts as not placed. The others move by the common offset and keep a
    // margin of 1: a field at 180 with offset 2 gives 181.
    for (int n = 1; n <= 16; ++n)
        if (const double line = number("iEZOb" + std::to_string(n)); line > 0)
            top = std::min(top, line + number("iEZObA") - 1);
    return top;
}

std::string EzText(const std::string& key, int language) { return IniTexte::Text(key, "", language); }

LLA4Ez::LLA4Ez(report::Engine& engine, EzWerte& werte) : engine_(engine), werte_(werte) {}

void LLA4Ez::var(const std::string& name, const std::string& value, unsigned type) {
    engine_.defineVariable(name, value, static_cast<std::uint32_t>(type));
}

int LLA4Ez::ZahlerSlot(const EzLaufstatus& lauf, int printSeparat) {
    // Another slot than 1 needs all three: an address text, the switch for separate printing, and
    // a number from 2 to 4. The result can therefore index the panels after subtracting 1.
    if (lauf.EzAdressText.empty() || printSeparat == 0 || lauf.EzAdrNr < 2 || lauf.EzAdrNr > 4) return 1;
    return lauf.EzAdrNr;
}

// Groups a reference for reading, whatever blanks it came with. One that begins with R is cut into
// fours from the left: "RF18539007547034" gives "RF18 5390 0754 7034". Any other is cut into fives
// counted from the right, so a short group can only stand in front.
std::string LLA4Ez::ReferenzGruppiert(const std::string& referenz) {
    const std::string r = EzOhneLeerzeichen(referenz);
    if (r.empty()) return {};
    if (r.size() >= 2 && (r[0] == 'R' || r[0] == 'r')) {
        std::string s;
        for (size_t i = 0; i < r.size(); ++i) s += (i && i % 4 == 0 ? " " : "") + std::string(1, r[i]);
        return s;
    }
    std::string s;
    // The length of the short first group: "1234567" has head 2 and gives "12 34567". A length
    // divisible by five has head 0, and the test on i keeps a blank from being put before the
    // first character.
    const size_t head = r.size() % 5;
    for (size_t i = 0; i < r.size(); ++i) {
        if (i && (i == head || (i > head && (i - head) % 5 == 0))) s += ' ';
        s += r[i];
    }
    return s;
}

// Declares the variables before any bank or document data is needed. Fill relies on this for what
// it leaves out, such as an advertising picture whose file is missing: the value set here then
// stays.
void LLA4Ez::Define(const EzLaufstatus& lauf) {
    const JoxAppData s;
    var("vWSFlaeche", bilder("WSFlaeche.png"), kTypePicture);

    var("bEZWerbung", boolText(lauf.EzWerbung), kTypeBool);
    // Documents of the Regie kind have a switch of their own; all others use the one kept with the
    // logo settings.
    const bool beiWerbung = lauf.RegieDoku ? s.ReadBool("RegieRechnung", "beiWerbung", false)
                                           : s.ReadBool("Logo2", "beiWerbung", false);
    var("bAuchBeiWerbung", boolText(beiWerbung), kTypeBool);
    // KeinEZ overrides the bank's slip kind with 0, which EzOberkante takes as no slip. Fill
    // applies the same rule again once it has read the bank.
    var("iEZ", num(lauf.KeinEZ ? 0 : werte_.EzTyp), kTypeNumber);
    var("bEZneueSeite", boolText(lauf.EzNeueSeite), kTypeBool);

    var("iEZLiA", num(s.ReadInteger("EZ", "LiA", 0)), kTypeNumber);
    var("iEZObA", num(s.ReadInteger("EZ", "ObA", 0)), kTypeNumber);
    var("iEZ1Groesse", num(s.ReadInteger("EZ", "SchriftEZ1EZ2", 10)), kTypeNumber);

    for (int n = 1; n <= 16; ++n) {
        const std::string i = num(n);
        var("iEZLi" + i, num(s.ReadInteger("EZ", "Li" + i, 0)), kTypeNumber);
        var("iEZOb" + i, num(s.ReadInteger("EZ", "Ob" + i, 0)), kTypeNumber);
        const bool rtf = n <= 4 || n == 12 || n == 14;
        var("vEZ" + i, "", rtf ? kTypeRtf : kTypeText);
    }

    for (int p = 1; p <= 2; ++p) {
        const std::string k = "Picture" + num(p);
        var("bEsrPic" + num(p), boolText(s.ReadInteger("ESR", k + "Drucken", 0) != 0), kTypeBool);
        if (p == 1) var("vRTFWerbung", "", kTypeRtf);
        var("vEsrPicture" + num(p), "", kTypePicture);
        var("iPic" + num(p) + "X", num(s.ReadInteger("ESR", k + "Li", 0) - 3), kTypeNumber);
        var("iPic" + num(p) + "Y", num(s.ReadInteger("ESR", k + "Ob", 0) - 10), kTypeNumber);
        var("iPic" + num(p) + "B", num(s.ReadInteger("ESR", k + "Breite", 0)), kTypeNumber);
        var("iPic" + num(p) + "H", num(s.ReadInteger("ESR", k + "Hoehe", 0)), kTypeNumber);
    }

    var("bEzPicDrucken", boolText(s.ReadFloat("EZ", "LLdrucken") != 0), kTypeBool);
    var("vEzPicturePfad", s.ReadString("EZ", "Pfad", ""), kTypePicture);
    var("iEzX", num(s.ReadInteger("EZ", "LLPosX", 0)), kTypeNumber);
    var("iEzY", num(s.ReadInteger("EZ", "LLPosY", 0)), kTypeNumber);
    var("iEzB", num(s.ReadInteger("EZ", "LLBreite", 0)), kTypeNumber);
    var("iEzH", num(s.ReadInteger("EZ", "LLHoehe", 0)), kTypeNumber);

    // The QR-bill part.
    var("iQR1Li", num(s.ReadInteger("QR", "A6PosX", 1)), kTypeNumber);
    var("iQR1LiS", num(s.ReadInteger("QR", "A6PosXs", 5)), kTypeNumber);
    // EzOberkante takes 5 off this value, so the default of 192 puts the upper edge of the QR-bill
    // at 187.
    var("iQR1Ob", num(s.ReadInteger("QR", "A6PosY", 192)), kTypeNumber);
    var("bQRnoLine", boolText(lauf.QrOhneLinien), kTypeBool);
    var("bESRp", boolText(false), kTypeBool);
    var("vQRSchere", bilder("QRSchere.png"), kTypePicture);
    var("vQR_AbtrennTxt", EzText("T_1087", kUserLanguage), kTypeText);
    var("vQRKreuz", bilder("QRKreuz.png"), kTypePicture);
    var("vQRHandZahlteil", bilder("Feld_Betrag_40x15mm.png"), kTypePicture);
    var("vQRHandEmpfangsteil", bilder("Betragsfeld_Eckmarke.png"), kTypePicture);
    var("vQRHandPic", bilder("QRHand.png"), kTypePicture);
    // The titles and amounts from here on are samples. They stand until Fill replaces them, and
    // stay when Fill returns early for want of a bank.
    var("vQR_E_Titel_Txt", "Empfangsschein", kTypeText);
    var("vQR_E_KontoZahlbarAn_Rtf", "Konto / Zahlbar an", kTypeRtf);
    var("vQR_E_Waehrung_Titel", "Währung", kTypeText);
    var("vQR_E_Betrag_Titel", "Betrag", kTypeText);
    var("vQR_E_Waehrung_Txt", "CHF", kTypeText);
    var("vQR_E_Betrag_Txt", "1213.12", kTypeText);
    var("vQR_E_Annahmestelle_Txt", "Annahmestelle", kTypeText);
    var("vQR_Z_Titel_Txt", "Zahlteil", kTypeText);
    var("vQR_Z_KontoZahlbarAn_Rtf", "Konto / Zahlbar an", kTypeRtf);
    var("vQR_Z_Waehrung_Titel", "Währung", kTypeText);
    var("vQR_Z_Betrag_Titel", "Betrag", kTypeText);
    var("vQR_Z_Waehrung_Txt", "Währung", kTypeText);
    var("vQR_Z_Betrag_Txt", "Betrag", kTypeText);
    var("vQRZ_Ueberschrift_Z_Txt", "QRZ_Ueberschrift_Z_Txt", kTypeText);
    var("vQRZ_Wert_Z_Rtf", "QRZ_Wert_Z_Rtf", kTypeRtf);
    var("vQRZ_Waehrung_Z_Rtf", "QRZ_Waehrung", kTypeRtf);
    var("vQRZ_Betrag_Z_Rtf", "QRZ_Betrag_Z_Rtf", kTypeRtf);

    // Option 70 is 178 only while the code's text is declared and 226 for whatever follows. Fill
    // brackets the real payload with the same pair, so the two places have to change together.
    engine_.setOption(70, 178);
    var("vQRCodeTxt", kQrSample, kTypeQr);
    engine_.setOption(70, 226);
}

// Overwrites the declared variables with the data of one document and returns the reference, the
// QR result and whether the slip was filled. The order matters: bank, amount and invoice number,
// coding line, payload, then the printed QR blocks, since each stage uses results of earlier ones.
EzFillErgebnis LLA4Ez::Fill(const EzLaufstatus& lauf, const EzDokumentDaten& dok, int bankIndex,
                            const std::string& bankText, int addressSlot, const std::string& currencyText,
                            bool withoutAmount) {
    EzFillErgebnis out;
    // Without a chosen bank nothing is written to the engine, so the values of Define stand, "iEZ"
    // included.
    if (bankIndex <= 0) return out;
    out.gefuellt = true;
    const JoxAppData s;
    const int lang = lauf.DruckSprache;

    if (lauf.EzWerbung) {
        const std::string file = s.ReadString("EZ", "letzteDatei", "");
        // A missing file is passed over; the variable keeps the empty value Define gave it.
        if (fileExists(file)) var("vRTFWerbung", readAll(file), kTypeRtf);
        for (int p = 1; p <= 2; ++p) {
            const std::string k = "Picture" + num(p);
            const std::string pic = s.ReadString("ESR", k + "Name", "");
            if (s.ReadInteger("ESR", k + "Drucken", 0) != 0 && fileExists(pic))
                var("vEsrPicture" + num(p), pic, kTypePicture);
        }
    }

    BANKTabelle::BankDaten_lesen(werte_, bankText, EzText("T_2020", kUserLanguage), dok.bank);
    // A bank without its row has no account to pay into: no slip, as without a bank.
    if (!dok.bank) {
        // Slip kind 0 also makes EzOberkante return 0. The caller recognises this case by
        // ohneBankeintrag, and no ESR row is written for it.
        var("iEZ", "0", kTypeNumber);
        out.gefuellt = false;
        out.ohneBankeintrag = true;
        return out;
    }
    // The slip kind of the bank just read: the declaration saw the one read before.
    var("iEZ", num(lauf.KeinEZ ? 0 : werte_.EzTyp), kTypeNumber);
    const std::string bankLines = werte_.aBankZeile1 + "\r\n" + werte_.aBankZeile2;
    var("vEZ1", bankLines, kTypeText);
    var("vEZ2", bankLines, kTypeText);
    var("iEZ1Groesse", num(s.ReadInteger("EZ", "SchriftEZ1EZ2", 10)), kTypeNumber);

    // Creditor block: the sender with the invoice-number line as the settings ask.
    const std::string safeNr = EzRechnungsnummer(dok.fakNr, dok.dokNr);
    EzBlockSchalter sw;
    sw.fakNrPrint = s.ReadFloat("EZ", "FakNrPrint") != 0;
    sw.fakNrUnterAdr = s.ReadFloat("EZ", "FakNrUnterAdr") != 0;
    sw.zuGunstenVon = s.ReadFloat("EZ", "ZuGunstenVon") != 0;
    std::vector<std::string> sender = blockLines(dok, 4, true);
    // EzKreditorBlock joins the lines with carriage returns alone, so line feeds inside a line
    // have to go first, as joinCr does for the payer.
    for (std::string& l : sender) std::erase(l, '\n');
    const std::string kreditor = EzKreditorBlock(sender, safeNr, sw, EzText("T_2045", lang), EzText("T_2741", lang));
    var("vEZ3", kreditor, kTypeRtf);
    var("vEZ4", kreditor, kTypeRtf);
    var("vEZ5", werte_.aBankTNR, kTypeText);
    var("vEZ6", werte_.aBankTNR, kTypeText);

    const EzBetrag betrag = EzBetragTeilen(dok.endTotalText);
    // Without an amount the fields are empty rather than "0" and "00", which leaves room to write
    // one in. With "1213.10" fields 7 and 9 get "1213", fields 8 and 10 "10".
    for (const char* n : {"vEZ7", "vEZ9"}) var(n, withoutAmount ? "" : betrag.frankenText, kTypeText);
    for (const char* n : {"vEZ8", "vEZ10"}) var(n, withoutAmount ? "" : betrag.centimesText, kTypeText);
    // Anything that does not come out as EUR is coded as 1.
    const int currency = QrWaehrung(currencyText) == "EUR" ? 2 : 1;

    const EzReferenzNummer refNr = EzReferenzRechnungsnummer(safeNr);
    // Has to run before fields 11, 13 and 15 and before the QR data, which read aESR2a, aESR2b and
    // aESR3 from the werte_ handed over here.
    out.referenz = BANKTabelle::EsrCodierzeile(werte_, currency, withoutAmount, betrag.franken, betrag.centimes,
                                               refNr.nummer, werte_.aBankTNR, werte_.aBankKID, "", dok.debitorNr);
    var("vEZ11", werte_.aESR2a, kTypeText);
    // A slot outside 1 to 4 falls back to slot 1, because blockLines indexes the panels without a
    // check.
    const std::string zahler = joinCr(blockLines(dok, addressSlot >= 1 && addressSlot <= 4 ? addressSlot : 1, false));
    var("vEZ12", zahler, kTypeRtf);
    var("vEZ14", zahler, kTypeRtf);
    var("vEZ13", werte_.aESR2b, kTypeText);
    var("vEZ15", werte_.aESR3, kTypeText);
    var("vEZ16", EzRechnungsnummerZeile(EzText("T_262", lang), dok.fakNr, dok.dokNr), kTypeText);

    // The payload first: the printed blocks show the reference it writes (none for "NON").
    const int payer = ZahlerSlot(lauf, os::toInteger<int>(s.ReadFloat("EZ", "printseparat")).value_or(0));
    QrZahlteilDaten q;
    q.einstellungen.type = s.ReadString("QR", "Type", "");
    q.einstellungen.version = s.ReadString("QR", "Version", "");
    q.einstellungen.codingType = s.ReadString("QR", "CodingType", "");
    q.einstellungen.refType = s.ReadString("QR", "RefType", "");
    q.iban = werte_.aBankNr;
    q.kreditor = qrAdresse(dok.panels[3]);
    q.debitor = qrAdresse(dok.panels[static_cast<size_t>(payer - 1)]);
    q.ohneBetrag = withoutAmount;
    // Taken from the rounded centimes and not from the typed text, so the payload and the printed
    // blocks carry the same amount: 121310 gives 1213.10.
    q.betrag = static_cast<double>(betrag.rappen) / 100.0;
    q.waehrung = lauf.DruckWaehrung;
    q.referenz = werte_.aESR2b;
    out.qr = QRCodeText(q);

    var("vQR_E_Titel_Txt", EzText("T_1617", kUserLanguage), kTypeText);
    FillKontoZahlbarAn(1, lauf, dok, out.qr);
    FillWaehrung(1, lauf);
    // An amount the payload cannot carry is left for the payer to write, as on a slip without one.
    FillBetrag(1, lauf, betrag.rappen, withoutAmount || out.qr.betragUngueltig);
    var("vQR_E_Annahmestelle_Txt", EzText("T_1619", kUserLanguage), kTypeText);
    var("vQR_Z_Titel_Txt", EzText("T_3087", kUserLanguage), kTypeText);
    FillKontoZahlbarAn(2, lauf, dok, out.qr);
    FillWaehrung(2, lauf);
    FillBetrag(2, lauf, betrag.rappen, withoutAmount || out.qr.betragUngueltig);

    engine_.setOption(70, 178);
    var("vQRCodeTxt", out.qr.payload, kTypeQr);
    engine_.setOption(70, 226);

    // The ESR row: a failure is logged by the executor and the print goes on.
    if (TpSQLitefrm::JoxSqlConnect_DB(40, dok.ordner, dok.alias)) {
        // The table is prepared before the insert. If the connection fails the whole block is
        // skipped, and the slip is still returned as filled.
        TpSQLitefrm::CreateTable(43);
        SqlDataSet& ds = TpSQLitefrm::dataSet();
        // The data set is shared, so it is closed before it gets a new statement, and again before
        // the database is closed.
        ds.close();
        ds.setCommandText(TpSQLitefrm::InsertSqlESRTable());
        ds.setParam("ESR_FAKNR", safeNr);
        ds.setParam("ESR_ZEILE", werte_.aESR2a);
        ds.setParam("ESR_TEILNEHMERNR", werte_.aBankTNR);
        ds.setParam("ESR_KUNDENID", werte_.aBankKID);
        ds.setParam("ESR_KONTO", std::string());
        ds.setParam("ESR_IBANNR", std::string());
        ds.execSql();
        ds.close();
        TpSQLitefrm::CloseDataBase();
    }
    return out;
}

// Writes the account and payer block of one part as rich text: part 1 is the receipt, any other
// value the payment part. It takes the finished payload result, because the reference shown is the
// one the payload carries.
void LLA4Ez::FillKontoZahlbarAn(int part, const EzLaufstatus& lauf, const EzDokumentDaten& dok,
                                const QrCodeErgebnis& qr) {
    const int lang = lauf.DruckSprache;
    const bool receipt = part == 1;
    auto format = [](int halfPoints, bool bold) {
        richtext::CharFormat f;
        f.font = "Arial";
        f.halfPoints = halfPoints;
        f.bold = bold;
        return f;
    };
    // Sizes are in half points: the receipt has titles of 6 and text of 8 points, the payment part
    // 8 and 10. The gap lines are a point larger than the text.
    const richtext::CharFormat head = format(receipt ? 12 : 16, true);
    const richtext::CharFormat value = format(receipt ? 16 : 20, false);
    const richtext::CharFormat gap = format(receipt ? 18 : 22, false);
    richtext::Document doc;
    auto line = [&](const richtext::CharFormat& f, const std::string& text) {
        richtext::Paragraph p;
        richtext::appendText(p, f, text);
        doc.paragraphs.push_back(std::move(p));
    };
    auto panel = [&](const EzPanel& p) {
        for (const std::string& l : panelLines(p)) line(value, l);
    };

    line(head, EzText("T_1616", lang));
    line(value, werte_.aBankNr);
    panel(dok.panels[3]);
    // Without a reference its gap and title are left out too, so no title stands over nothing.
    if (!qr.referenz.empty()) {
        line(gap, " ");
        line(head, EzText("T_260", lang));
        line(value, ReferenzGruppiert(qr.referenz));
    }
    line(gap, " ");
    line(head, EzText("T_1618", lang));
    // Worked out by the same rule as in Fill, so the payer printed here is the one in the payload.
    // A change to one call has to be made in the other.
    const int payer = ZahlerSlot(lauf, os::toInteger<int>(JoxAppData().ReadFloat("EZ", "printseparat")).value_or(0));
    panel(dok.panels[static_cast<size_t>(payer - 1)]);
    var(receipt ? "vQR_E_KontoZahlbarAn_Rtf" : "vQR_Z_KontoZahlbarAn_Rtf", richtext::writeRtf(doc), kTypeRtf);
}

void LLA4Ez::FillWaehrung(int part, const EzLaufstatus& lauf) {
    const std::string p = part == 1 ? "E" : "Z";
    var("vQR_" + p + "_Waehrung_Titel", EzText("T_56", lauf.DruckSprache), kTypeText);
    // The currency comes from lauf.DruckWaehrung, which Fill also puts into the payload, and not
    // from the currency text used for the coding line.
    var("vQR_" + p + "_Waehrung_Txt", QrWaehrung(lauf.DruckWaehrung), kTypeText);
}

// Writes the amount of one part. An empty amount is also used when the payload could not carry the
// figure, so code and print do not contradict each other.
void LLA4Ez::FillBetrag(int part, const EzLaufstatus& lauf, long long rappen, bool withoutAmount) {
    const std::string p = part == 1 ? "E" : "Z";
    if (!withoutAmount) var("vQR_" + p + "_Betrag_Titel", EzText("T_468", lauf.DruckSprache), kTypeText);
    // There is one "bESRp" for both parts and the later call overwrites the earlier, so both have
    // to be given the same withoutAmount.
    var("bESRp", boolText(withoutAmount), kTypeBool);
    var("vQR_" + p + "_Betrag_Txt", withoutAmount ? "" : EzBetragGruppiert(rappen), kTypeText);
}
