/*
 * Turns an invoice given as plain data into Cross Industry Invoice XML, stores it as a file and
 * supplies the parameters that attach it to a PDF. A Builder serves one invoice: run() settles the
 * header values, computeSums() turns amounts into centimes and groups them by VAT class, and
 * writeXml() prints the result through XmlOut, which keeps the stack of open elements. The sums
 * must stand before the XML is written, because the writer reads line amounts, VAT groups and
 * totals from the builder's members. Values that do not fit are replaced or left out on the way,
 * with the corrections collected in the result's hinweise.
 */
#include "accounting/ZugferdXml.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <fmt/format.h>
#include <map>
#include <set>
#include <string_view>
#include <system_error>
#include <tuple>

#include "foundation/JoxStrings.h"
#include "platform/os/AtomicFile.h"
#include "platform/ini/Cp1252.h"
#include "printing/EzDaten.h"
#include "printing/QrZahlteil.h"

namespace {

constexpr const char* kRsm = "urn:un:unece:uncefact:data:standard:CrossIndustryInvoice:100";
constexpr const char* kRam = "urn:un:unece:uncefact:data:standard:ReusableAggregateBusinessInformationEntity:100";
constexpr const char* kQdt = "urn:un:unece:uncefact:data:standard:QualifiedDataType:100";
constexpr const char* kUdt = "urn:un:unece:uncefact:data:standard:UnqualifiedDataType:100";
constexpr const char* kXsi = "http://www.w3.org/2001/XMLSchema-instance";

// A plain range test does not depend on the locale and is defined for negative chars too, which
// the bytes of an umlaut can be; std::isdigit is not.
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }

// A value as the file carries it: UTF-8 of at most 253 bytes, no control characters (XML 1.0
// cannot hold most of them), trimmed.
std::string clean(const std::string& text) {
    // Converted before the loop: the bytes of a multi-byte UTF-8 character are all 128 or more, so
    // the test below cannot hit the middle of one.
    std::string s = JoxStrings::ToUtf8(text);
    // Where char is signed, the bytes of "ü" are negative. Without the cast to unsigned they would
    // count as below 32 and turn into blanks.
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 32) c = ' ';
    // Trimmed last, so that a line break at the end, a blank by now, falls away as well.
    return JoxStrings::Trim(s);
}

// An empty string fails here, unlike with std::all_of.
bool allOf(const std::string& s, bool (*pred)(char)) {
    for (char c : s)
        if (!pred(c)) return false;
    return !s.empty();
}

std::string amount(long long rappen) { return EzBetragPunkt(rappen); }

// Rates are kept in hundredths of a percent, so that classes compare exactly.
long long basisPoints(double rate) { return EzRappen(rate); }
std::string rateText(long long bp) { return EzBetragPunkt(bp); }

// basis x rate, rounded half away from zero to centimes.
long long taxOf(long long basis, long long bp) {
    // Centimes times hundredths of a percent is 10000 times the tax in centimes. 100.30 at 8.1 %:
    // 10030 x 810 = 8124300, plus 5000, divided by 10000 gives 812, that is 8.12.
    const long long t = basis * bp;
    // Integer division cuts toward zero, so the half is added to the absolute value and the sign
    // put back afterwards: 25000 gives 3 and -25000 gives -3. Adding 5000 to -25000 itself would
    // give -2.
    const long long q = (std::llabs(t) + 5000) / 10000;
    return t < 0 ? -q : q;
}

// Compares the whole text with a set built on the first call. An empty code is not in it, so run()
// replaces that one as well.
bool isDocumentType(const std::string& code) {
    static const std::set<std::string> codes = {"326", "380", "381", "383", "384", "386", "389", "261", "262",
                                                "296", "308", "325", "395", "456", "457", "527", "575", "623",
                                                "751", "780", "875", "876", "877", "935"};
    return codes.count(code) != 0;
}

// Categories that carry no VAT and need a reason: the rate stays out only for "O".
bool needsExemptionReason(const std::string& category) {
    return category == "E" || category == "AE" || category == "K" || category == "G" || category == "O";
}

// The key under which amounts are added up. Category and rate both count, so "S" at 2.6 % and "S"
// at 8.1 % are two classes. Keys come from Builder::klasse(), so that lines, surcharges and VAT
// rows written differently still meet in one entry.
struct Klasse {
    std::string kategorie;
    long long bp = 0;
    // This also sets the order of the VAT blocks in the XML: by category text, then by rising
    // rate.
    bool operator<(const Klasse& o) const { return std::tie(kategorie, bp) < std::tie(o.kategorie, o.bp); }
};

// What belongs to one class, in centimes. The basis is signed: credit lines and discounts lower
// it.
struct Gruppe {
    long long basis = 0;
    long long steuer = 0;
    std::string grund;
};

// The e-invoice's text laid out as libxml2's writer lays it out (two blanks a level, an element a
// line, empty elements closed short), written straight into a string: the writer's calls cost more
// than the invoice's values. Texts are valid UTF-8 (clean() makes them so) and pass as they are.
class XmlOut {
public:
    XmlOut() { s_ = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"; }
    // The start tag stays open behind the name so that attribute() can add to it; the first child
    // or text() closes it. The name is kept as a pointer, not copied, so it must outlive the
    // element; the builder passes string literals.
    void start(const char* name) {
        if (!open_.empty() && open_.back().tagOpen) {
            s_ += ">\n";
            open_.back().tagOpen = false;
        }
        s_.append(2 * open_.size(), ' ');
        open_.push_back(Node{name});
        s_ += '<';
        s_ += name;
    }
    // Only right after start().
    void attribute(const char* name, std::string_view value) {
        s_ += ' ';
        s_ += name;
        s_ += "=\"";
        escape(value, true);
        s_ += '"';
    }
    // Even an empty text closes the start tag, so such an element gets a separate end tag and not
    // the short form. An element takes either text or children: a child after text would bring its
    // indentation into the value.
    void text(std::string_view t) {
        Node& n = open_.back();
        if (n.tagOpen) {
            s_ += '>';
            n.tagOpen = false;
        }
        // Tells end() not to indent before the end tag, where the blanks would become part of the
        // value.
        n.text = true;
        escape(t, false);
    }
    // Each start() needs its own end(). Nothing counts them, and a call with no element open would
    // read from an empty stack.
    void end() {
        // Copied, because pop_back() destroys the entry. After the pop the stack size is the depth
        // of this element, which lines the end tag up with its start tag.
        const Node n = open_.back();
        open_.pop_back();
        if (n.tagOpen) {
            s_ += "/>\n";
            return;
        }
        if (!n.text) s_.append(2 * open_.size(), ' ');
        s_ += "</";
        s_ += n.name;
        s_ += ">\n";
    }
    // Moves the buffer out, so this is the last call on a writer.
    std::string take() { return std::move(s_); }

private:
    struct Node {
        const char* name;
        bool tagOpen = true;
        bool text = false;
    };
    // A parser reads a raw line break or tab in an attribute as a blank, so there they become
    // character references; in text they stay. A carriage return is a reference in both, since a
    // parser would otherwise make it a line feed.
    void escape(std::string_view t, bool attribute) {
        for (char c : t) {
            switch (c) {
            case '&': s_ += "&amp;"; break;
            case '<': s_ += "&lt;"; break;
            case '>': s_ += "&gt;"; break;
            case '"': s_ += "&quot;"; break;
            case '\r': s_ += "&#13;"; break;
            case '\n': attribute ? s_ += "&#10;" : s_ += c; break;
            case '\t': attribute ? s_ += "&#9;" : s_ += c; break;
            default: s_ += c;
            }
        }
    }
    std::string s_;
    std::vector<Node> open_;
};

// Good for one run(): the result and the XML text are moved out at its end. The invoice is held by
// reference and has to live as long as the builder.
class Builder {
public:
    explicit Builder(const ZugferdRechnung& r) : r_(r) {}

    ZugferdErgebnis run();

private:
    void note(ZugferdKorrektur art, const std::string& detail) { out_.hinweise.push_back({art, detail}); }
    // A problem the receiver's checks refuse, or an amount that differs from the print: told.
    void tell(ZugferdKorrektur art, const char* key, const std::string& detail = {}) {
        out_.hinweise.push_back({art, detail, key});
    }
    // Both sides are cleaned before they are compared, so blanks around the placeholder do not
    // matter. A placeholder comes back empty, which makes opt() skip the element and lets the
    // fallbacks for empty values take hold.
    std::string value(const std::string& text) const {
        const std::string s = clean(text);
        return !r_.platzhalter.empty() && s == clean(r_.platzhalter) ? std::string() : s;
    }
    Klasse klasse(const ZugferdSteuer& s);
    std::string date(const std::string& text, const char* what);
    void computeSums();
    void writeXml();

    // Writer helpers; an empty optional element is left out, as the profile allows no empty ones.
    void start(const char* name) { x_.start(name); }
    void end() { x_.end(); }
    // Writes the element even when the text is empty, which keeps mandatory elements in place;
    // opt() is the one that skips.
    void el(const char* name, const std::string& text) {
        x_.start(name);
        x_.text(text);
        x_.end();
    }
    void opt(const char* name, const std::string& text) {
        if (!text.empty()) el(name, text);
    }
    // The attribute has to come before the text, as text() closes the start tag.
    void elAttr(const char* name, const char* attr, const std::string& attrValue, const std::string& text) {
        start(name);
        x_.attribute(attr, attrValue);
        x_.text(text);
        end();
    }
    // Format 102 announces eight digits without separators, the form date() returns.
    void dateEl(const char* name, const std::string& yyyymmdd) {
        start(name);
        elAttr("udt:DateTimeString", "format", "102", yyyymmdd);
        end();
    }
    void tax(const Klasse& k, const std::string& grund, const long long* basis, const long long* steuer);
    void party(const ZugferdPartei& p, bool seller);

    const ZugferdRechnung& r_;
    ZugferdErgebnis out_;
    XmlOut x_;
    // klasse() runs for every line, surcharge and VAT row; this keeps the zero-rate entry to one
    // per invoice.
    bool nullSatzNoted_ = false;

    std::string currency_, typeCode_, guideline_, issueDate_, dueDate_, deliveryDate_;
    // Runs parallel to r_.positionen, as lineKlassen_ does: computeSums() adds one entry per line,
    // and writeXml() reads them back by the line's index.
    std::vector<long long> lineNets_;
    // A discount or surcharge after its sign is settled: the amount is not negative, and the
    // direction lies in charge alone. percentBp 0 means that no percentage was given.
    struct AllowanceCharge {
        bool charge;
        long long amount;
        long long percentBp;
        long long basis;
        std::string reason;
        Klasse k;
    };
    std::vector<AllowanceCharge> ac_;
    std::vector<Klasse> lineKlassen_;
    std::map<Klasse, Gruppe> groups_;
};

Klasse Builder::klasse(const ZugferdSteuer& s) {
    // Upper case and trimming make " s" and "S" the same key; an empty category counts as "S".
    Klasse k{cp1252::upper(JoxStrings::Trim(s.kategorie)), basisPoints(s.satz)};
    if (k.kategorie.empty()) k.kategorie = "S";
    if (k.kategorie == "S" && k.bp == 0) {
        // Standard rate 0 is no standard rate: zero-rated goods.
        k.kategorie = "Z";
        if (!nullSatzNoted_) note(ZugferdKorrektur::NullSatz, "S 0.00 -> Z");
        nullSatzNoted_ = true;
    }
    return k;
}

std::string Builder::date(const std::string& text, const char* what) {
    const std::string t = JoxStrings::Trim(text);
    int d = 0, m = 0, y = 0;
    char tail = 0;
    // The extra %c must find nothing: "5.3.2024" reads three values and gives "20240305", while
    // "5.3.2024x" reads four and is refused. It does not skip blanks, hence the trim above. The
    // lower limit for the year refuses "05.03.24".
    if (std::sscanf(t.c_str(), "%2d.%2d.%4d%c", &d, &m, &y, &tail) == 3 && d >= 1 && d <= 31 && m >= 1 &&
        m <= 12 && y >= 1000)
        return fmt::format("{:04}{:02}{:02}", y, m, d);
    // An unreadable date does not stop the invoice: the entry names the field, and the fixed date
    // takes its place.
    note(ZugferdKorrektur::Datum, what);
    return "19000101";
}

// Fills the members that writeXml() reads. Each amount is turned into centimes before it is added,
// so the totals match the sum of the line amounts as they are written.
void Builder::computeSums() {
    ZugferdSummen& s = out_.summen;
    for (const ZugferdPosition& p : r_.positionen) {
        const Klasse k = klasse(p.steuer);
        const long long net = EzRappen(p.nettoBetrag);
        lineNets_.push_back(net);
        lineKlassen_.push_back(k);
        // A class seen for the first time starts with zeros, as operator[] creates the entry.
        groups_[k].basis += net;
        s.positionen += net;
    }
    for (const ZugferdZuAbschlag& a : r_.zuAbschlaege) {
        long long amt = EzRappen(a.betrag);
        bool charge = a.zuschlag;
        // A discount of -5.00 becomes a surcharge of 500 centimes: it goes into zuschlaege and
        // raises the basis of its class by 500.
        if (amt < 0) {  // a negative discount is a surcharge, and the other way round
            amt = -amt;
            charge = !charge;
        }
        const Klasse k = klasse(a.steuer);
        // The percentage loses its sign for the same reason: charge already carries the direction.
        ac_.push_back({charge, amt, a.prozent != 0 ? basisPoints(std::abs(a.prozent)) : 0, EzRappen(a.basis),
                       value(a.grund), k});
        (charge ? s.zuschlaege : s.abschlaege) += amt;
        groups_[k].basis += charge ? amt : -amt;
    }
    // Only an invoice without any line, discount or surcharge gets here without a group.
    if (groups_.empty()) tell(ZugferdKorrektur::PflichtFehlt, "T_ZR07");

    std::map<Klasse, const ZugferdMwstZeile*> given;
    // The rows go through klasse() too; a row given as "S" at 0 would otherwise miss its group,
    // which is kept under "Z". The pointers lead into r_.mwst, which does not change meanwhile.
    for (const ZugferdMwstZeile& m : r_.mwst) given[klasse(m.steuer)] = &m;
    for (auto& [k, g] : groups_) {
        // The remaining categories carry no tax, so whatever the basis, 0 is expected for them.
        const long long computed = k.kategorie == "S" || k.kategorie == "Z" || k.kategorie == "L" ||
                                           k.kategorie == "M"
                                       ? taxOf(g.basis, k.bp)
                                       : 0;
        // Without any VAT rows the computed tax is taken silently; with some, a class that lacks
        // its row is noted.
        const auto it = given.find(k);
        if (it == given.end()) {
            if (!r_.mwst.empty()) note(ZugferdKorrektur::MwstZeileFehlt, k.kategorie + " " + rateText(k.bp));
            g.steuer = computed;
        } else {
            const long long doc = EzRappen(it->second->steuerBetrag);
            g.grund = value(it->second->befreiungsGrund);
            // With a basis of 100.30 at 8.1 % the computed tax is 8.12. A printed 8.10 is 2
            // centimes off and stays; a printed 8.20 is 8 off, so 8.12 is written and the user is
            // told.
            if (std::llabs(doc - computed) <= 3) {
                // The cascade rounds its own way, to 0.05 where the document rounds so: the few
                // centimes stay as printed (the rules allow a whole unit).
                if (doc != computed) note(ZugferdKorrektur::SteuerRundung, k.kategorie + " " + rateText(k.bp));
                g.steuer = doc;
            } else {
                tell(ZugferdKorrektur::SteuerBetrag, "T_ZR09",
                     fmt::format("{} %: {} -> {}", rateText(k.bp), amount(doc), amount(computed)));
                g.steuer = computed;
            }
            // Rows that found their group leave the map, so what remains after the loop belongs to
            // no line, discount or surcharge.
            given.erase(it);
        }
        if (needsExemptionReason(k.kategorie) && g.grund.empty())
            tell(ZugferdKorrektur::PflichtFehlt, "T_ZR04", k.kategorie);
        s.steuer += g.steuer;
    }
    // Left-over rows do not enter the totals. One with an amount is reported, because the print
    // shows a tax that the XML lacks; one of zero changes nothing.
    for (const auto& [k, m] : given)
        if (EzRappen(m->steuerBetrag) != 0)
            tell(ZugferdKorrektur::SteuerBetrag, "T_ZR10", rateText(k.bp) + " %: " + amount(EzRappen(m->steuerBetrag)));

    s.steuerBasis = s.positionen - s.abschlaege + s.zuschlaege;
    s.gesamt = s.steuerBasis + s.steuer;
    s.bezahlt = EzRappen(r_.bereitsBezahlt);
    s.zahlbar = s.gesamt - s.bezahlt;
    if (r_.zahlbetragGegeben) {
        const long long doc = EzRappen(r_.zahlbetrag);
        // The difference is taken before zahlbar is overwritten. With 108.42 still due and a
        // printed total of 108.40, rundung is -2 and zahlbar 10840, so grand total less prepaid
        // plus rounding gives the amount due.
        s.rundung = doc - s.zahlbar;
        s.zahlbar = doc;
        if (s.rundung != 0) note(ZugferdKorrektur::Rundung, amount(s.rundung));
    }
}

// Serves lines and header alike: a line passes null for both amounts and gets category and rate
// only, while the header passes both and gets the exemption reason too. The schema fixes the order
// of the elements, so new ones cannot simply go at the end.
void Builder::tax(const Klasse& k, const std::string& grund, const long long* basis, const long long* steuer) {
    start("ram:ApplicableTradeTax");
    if (steuer) el("ram:CalculatedAmount", amount(*steuer));
    el("ram:TypeCode", "VAT");
    if (basis) opt("ram:ExemptionReason", grund);
    if (basis) el("ram:BasisAmount", amount(*basis));
    el("ram:CategoryCode", k.kategorie);
    if (k.kategorie != "O") el("ram:RateApplicablePercent", rateText(k.bp));
    end();
}

// Writes one party; the flag picks the element name and the rules that differ. Only the seller
// gets an ID and is reported for a missing VAT number, and the contact's e-mail comes from email
// for the seller but from kontaktEmail for the buyer.
void Builder::party(const ZugferdPartei& p, bool seller) {
    const char* who = seller ? "Verkäufer" : "Käufer";
    start(seller ? "ram:SellerTradeParty" : "ram:BuyerTradeParty");
    if (seller) opt("ram:ID", value(p.id));
    const std::string gid = EzOhneLeerzeichen(value(p.globalId));
    if (!gid.empty()) {
        std::string scheme = value(p.globalIdSchema);
        // A scheme has to be four digits. Failing that, an identifier of 13 digits is taken for a
        // GLN and gets "0088"; any other is dropped, since the cleared scheme skips the element
        // below.
        if (!(scheme.size() == 4 && allOf(scheme, isDigit))) {
            if (gid.size() == 13 && allOf(gid, isDigit)) {
                note(ZugferdKorrektur::GlobalIdSchema, std::string(who) + ": 0088");
                scheme = "0088";
            } else {
                note(ZugferdKorrektur::GlobalIdSchema, std::string(who) + ": ohne GlobalID");
                scheme.clear();
            }
        }
        if (!scheme.empty()) elAttr("ram:GlobalID", "schemeID", scheme, gid);
    }
    const std::string name = value(p.name);
    if (name.empty()) tell(ZugferdKorrektur::PflichtFehlt, seller ? "T_ZR05" : "T_ZR06");
    el("ram:Name", name);
    const std::string person = value(p.kontaktName), dept = value(p.abteilung);
    const std::string mail = seller ? value(p.email) : value(p.kontaktEmail);
    // The contact block is opened only when it will have content, as an empty one would break the
    // rule against empty elements.
    if (!person.empty() || !dept.empty() || !mail.empty()) {
        start("ram:DefinedTradeContact");
        opt("ram:PersonName", person);
        opt("ram:DepartmentName", dept);
        if (!mail.empty()) {
            start("ram:EmailURIUniversalCommunication");
            el("ram:URIID", mail);
            end();
        }
        end();
    }
    // The postal code supplies the first guess for the country. A given two-letter code overrides
    // it; something like "Schweiz" is noted and the guess stays.
    QrPlzLand pl = QrPlzUndLand(value(p.plz));
    const std::string given = cp1252::upper(value(p.land));
    if (!given.empty()) {
        if (given.size() == 2 && allOf(given, isUpper)) pl.land = given;
        else note(ZugferdKorrektur::Land, std::string(who) + ": " + given + " -> " + pl.land);
    }
    // Last resort, after both sources: the country element is mandatory, so pl.land must hold two
    // capital letters from here on.
    if (pl.land.size() != 2 || !allOf(pl.land, isUpper)) {
        note(ZugferdKorrektur::Land, std::string(who) + ": " + pl.land + " -> CH");
        pl.land = "CH";
    }
    start("ram:PostalTradeAddress");
    opt("ram:PostcodeCode", pl.plz);
    // The supplement goes before the street; without one the street is the first line.
    std::string line1 = value(p.zusatz), line2 = value(p.strasse);
    // With no supplement the street moves up and line2 becomes empty, so opt() leaves LineTwo out.
    if (line1.empty()) std::swap(line1, line2);
    opt("ram:LineOne", line1);
    opt("ram:LineTwo", line2);
    opt("ram:CityName", value(p.ort));
    el("ram:CountryID", pl.land);
    end();
    const std::string vat = value(p.mwstNummer);
    if (!vat.empty()) {
        std::string scheme = cp1252::upper(value(p.mwstSchema));
        if (scheme != "VA" && scheme != "FC") scheme = "VA";
        start("ram:SpecifiedTaxRegistration");
        elAttr("ram:ID", "schemeID", scheme, vat);
        end();
    } else if (seller) {
        tell(ZugferdKorrektur::PflichtFehlt, "T_ZR02");
    }
    end();
}

// Writes the elements in the order the schema demands; moving a block can make the file invalid.
// It also reports mandatory values found empty while writing, so hinweise is complete only after
// this call.
void Builder::writeXml() {
    start("rsm:CrossIndustryInvoice");
    // The namespaces must follow the root's start() directly, before its first child closes the
    // tag.
    x_.attribute("xmlns:qdt", kQdt);
    x_.attribute("xmlns:ram", kRam);
    x_.attribute("xmlns:rsm", kRsm);
    x_.attribute("xmlns:udt", kUdt);
    x_.attribute("xmlns:xsi", kXsi);

    start("rsm:ExchangedDocumentContext");
    start("ram:GuidelineSpecifiedDocumentContextParameter");
    el("ram:ID", guideline_);
    end();
    end();

    const std::string number = value(r_.nummer);
    if (number.empty()) tell(ZugferdKorrektur::PflichtFehlt, "T_ZR03");
    start("rsm:ExchangedDocument");
    el("ram:ID", number);
    el("ram:TypeCode", typeCode_);
    dateEl("ram:IssueDateTime", issueDate_);
    end();

    start("rsm:SupplyChainTradeTransaction");
    for (std::size_t i = 0; i < r_.positionen.size(); ++i) {
        const ZugferdPosition& p = r_.positionen[i];
        start("ram:IncludedSupplyChainTradeLineItem");
        start("ram:AssociatedDocumentLineDocument");
        const std::string id = value(p.id);
        // An empty number is replaced by the position in the list, counted from 1.
        el("ram:LineID", id.empty() ? std::to_string(i + 1) : id);
        end();
        start("ram:SpecifiedTradeProduct");
        opt("ram:SellerAssignedID", value(p.artikelNr));
        const std::string name = value(p.name);
        if (name.empty()) tell(ZugferdKorrektur::PflichtFehlt, "T_ZR08", id.empty() ? std::to_string(i + 1) : id);
        el("ram:Name", name);
        end();
        // A price is never negative: a credit line has a negative quantity.
        const long long price = EzRappen(p.nettoPreis);
        double qty = p.menge;
        // The sign moves from price to quantity: 2 pieces at -12.50 become -2.0000 at 12.50. The
        // product stays the same, also when both were negative.
        if (price < 0) qty = -qty;
        start("ram:SpecifiedLineTradeAgreement");
        start("ram:NetPriceProductTradePrice");
        el("ram:ChargeAmount", amount(std::llabs(price)));
        end();
        end();
        start("ram:SpecifiedLineTradeDelivery");
        const std::string unit = value(p.einheit);
        elAttr("ram:BilledQuantity", "unitCode", unit.empty() ? "C62" : unit, fmt::format("{:.4f}", qty));
        end();
        start("ram:SpecifiedLineTradeSettlement");
        // Null amounts: the line names its class, and the tax itself appears once per class in the
        // header.
        tax(lineKlassen_[i], {}, nullptr, nullptr);
        start("ram:SpecifiedTradeSettlementLineMonetarySummation");
        el("ram:LineTotalAmount", amount(lineNets_[i]));
        end();
        end();
        end();
    }

    start("ram:ApplicableHeaderTradeAgreement");
    opt("ram:BuyerReference", value(r_.kaeuferReferenz));
    party(r_.verkaeufer, true);
    party(r_.kaeufer, false);
    const std::string order = value(r_.bestellNummer);
    if (!order.empty()) {
        start("ram:BuyerOrderReferencedDocument");
        el("ram:IssuerAssignedID", order);
        end();
    }
    end();

    start("ram:ApplicableHeaderTradeDelivery");
    start("ram:ActualDeliverySupplyChainEvent");
    dateEl("ram:OccurrenceDateTime", deliveryDate_);
    end();
    end();

    start("ram:ApplicableHeaderTradeSettlement");
    opt("ram:PaymentReference", EzOhneLeerzeichen(value(r_.referenz)));
    el("ram:InvoiceCurrencyCode", currency_);
    const std::string iban = cp1252::upper(EzOhneLeerzeichen(value(r_.iban)));
    const std::string participant = value(r_.teilnehmerNr);
    // The payment block needs an account to point to; with neither number it is left out as a
    // whole.
    if (!iban.empty() || !participant.empty()) {
        start("ram:SpecifiedTradeSettlementPaymentMeans");
        const std::string code = value(r_.zahlungsartCode);
        el("ram:TypeCode", code.empty() ? "1" : code);
        start("ram:PayeePartyCreditorFinancialAccount");
        // The participant number identifies the account only where there is no IBAN.
        opt("ram:IBANID", iban);
        const std::string accountName = value(r_.kontoName);
        opt("ram:AccountName", accountName.empty() ? value(r_.verkaeufer.name) : accountName);
        if (iban.empty()) el("ram:ProprietaryID", participant);
        end();
        end();
    }
    for (const auto& [k, g] : groups_) tax(k, g.grund, &g.basis, &g.steuer);
    for (const AllowanceCharge& a : ac_) {
        start("ram:SpecifiedTradeAllowanceCharge");
        start("ram:ChargeIndicator");
        el("udt:Indicator", a.charge ? "true" : "false");
        end();
        // The percentage and its basis are information only. ActualAmount is the amount as given
        // and is not recomputed from them.
        if (a.percentBp != 0) {
            el("ram:CalculationPercent", rateText(a.percentBp));
            el("ram:BasisAmount", amount(a.basis));
        }
        el("ram:ActualAmount", amount(a.amount));
        // A code stands in where no reason text was given, so one of the two is present.
        if (a.reason.empty()) el("ram:ReasonCode", a.charge ? "ZZZ" : "95");
        opt("ram:Reason", a.reason);
        start("ram:CategoryTradeTax");
        el("ram:TypeCode", "VAT");
        el("ram:CategoryCode", a.k.kategorie);
        if (a.k.kategorie != "O") el("ram:RateApplicablePercent", rateText(a.k.bp));
        end();
        end();
    }
    start("ram:SpecifiedTradePaymentTerms");
    opt("ram:Description", value(r_.zahlungsbedingungen));
    dateEl("ram:DueDateDateTime", dueDate_);
    end();
    const ZugferdSummen& s = out_.summen;
    start("ram:SpecifiedTradeSettlementHeaderMonetarySummation");
    el("ram:LineTotalAmount", amount(s.positionen));
    el("ram:ChargeTotalAmount", amount(s.zuschlaege));
    el("ram:AllowanceTotalAmount", amount(s.abschlaege));
    el("ram:TaxBasisTotalAmount", amount(s.steuerBasis));
    elAttr("ram:TaxTotalAmount", "currencyID", currency_, amount(s.steuer));
    // Rounding and prepayment appear only when they are not zero; the other totals are written
    // even at 0.
    if (s.rundung != 0) el("ram:RoundingAmount", amount(s.rundung));
    el("ram:GrandTotalAmount", amount(s.gesamt));
    if (s.bezahlt != 0) el("ram:TotalPrepaidAmount", amount(s.bezahlt));
    el("ram:DuePayableAmount", amount(s.zahlbar));
    end();
    end();
    end();
    end();
    out_.xml = x_.take();
}

// The issue date has to be settled before the due and delivery dates, which fall back on it.
ZugferdErgebnis Builder::run() {
    guideline_ = value(r_.guideline);
    if (guideline_.empty()) {
        guideline_ = "urn:cen.eu:en16931:2017";
        note(ZugferdKorrektur::Guideline, guideline_);
    }
    typeCode_ = value(r_.typCode);
    if (!isDocumentType(typeCode_)) {
        note(ZugferdKorrektur::TypCode, typeCode_ + " -> 380");
        typeCode_ = "380";
    }
    currency_ = cp1252::upper(value(r_.waehrung));
    if (currency_ == "€") currency_ = "EUR";
    // Spellings of the franc become "CHF" without an entry, as does an empty currency below.
    // Anything else is checked for its form, three letters A to Z: "EURO" fails and is noted.
    if (currency_ == "FR." || currency_ == "SFR." || currency_ == "SFR") currency_ = "CHF";
    if (currency_.empty()) {
        currency_ = "CHF";
    } else if (currency_.size() != 3 || !allOf(currency_, isUpper)) {
        note(ZugferdKorrektur::Waehrung, currency_ + " -> CHF");
        currency_ = "CHF";
    }
    issueDate_ = date(r_.datum, "Rechnungsdatum");
    // Tested for empty before date() is called, which would otherwise note an error and return the
    // fixed date.
    dueDate_ = JoxStrings::Trim(r_.faelligAm).empty() ? issueDate_ : date(r_.faelligAm, "Fälligkeitsdatum");
    deliveryDate_ = JoxStrings::Trim(r_.lieferDatum).empty() ? issueDate_ : date(r_.lieferDatum, "Lieferdatum");
    computeSums();
    writeXml();
    // out_ is a member, so without std::move the return would copy the whole XML text.
    return std::move(out_);
}

}  // namespace

bool ZugferdErgebnis::hat(ZugferdKorrektur art) const {
    for (const ZugferdHinweis& h : hinweise)
        if (h.art == art) return true;
    return false;
}

// "2024/17" gives "Factur_2024_17.xml". Replacing the separators also keeps the number from naming
// another folder.
std::string ZugferdDateiname(const std::string& nummer) {
    std::string n = clean(nummer);
    for (char& c : n)
        if (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' ||
            c == '|')
            c = '_';
    if (n == "." || n == "..") n = "_";
    return "Factur_" + n + ".xml";
}

ZugferdErgebnis ZugferdXmlText(const ZugferdRechnung& rechnung) { return Builder(rechnung).run(); }

namespace {
// Whether `file` is a plain file (not a link) holding exactly `bytes`.
bool holdsExactly(const std::filesystem::path& file, const std::string& bytes) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a link counts as no match. The size is compared
    // next, which spares reading a file that cannot be equal; ec comes last because file_size sets
    // it.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file, ec)) ||
        std::filesystem::file_size(file, ec) != bytes.size() || ec)
        return false;
    std::ifstream in(file, std::ios::binary);
    const std::string held{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return held == bytes;  // a failed read holds fewer bytes
}
}  // namespace

ZugferdErgebnis WriteZugferdInvoice(const ZugferdRechnung& rechnung, const std::filesystem::path& ordner) {
    ZugferdErgebnis out = ZugferdXmlText(rechnung);
    std::error_code ec;
    const std::filesystem::path target = ordner / ZugferdDateiname(rechnung.nummer);
    // Set before anything can fail, so that the caller can name the file in a message; pfad is set
    // only on success.
    out.ziel = target;
    // The folder is not created here. On failure the result still carries the XML text, the sums
    // and the entries.
    if (!std::filesystem::is_directory(ordner, ec)) {
        out.fehler = ordner.string() + ": the folder does not exist";
        return out;
    }
    // A print asks for its invoice at its start and again at the export: what the file already
    // holds is not written and flushed a second time. Written beside and renamed: a full disk or
    // a refusing folder leaves the old file or none, never half of one.
    std::string error;
    if (!holdsExactly(target, out.xml) && !os::writeFileAtomically(target, out.xml, error)) {
        out.fehler = error;
        return out;
    }
    out.pfad = target;
    return out;
}

// Both branches set the same three keys, so no value from the print before survives. The path
// decides as well as the switch: pfad is empty after a failed write, which leads to a plain
// PDF/A-1.
std::vector<std::pair<std::string, std::string>> ZugferdPdfParameter(bool aktiv, const std::string& xmlPfad) {
    std::vector<std::pair<std::string, std::string>> p = {{"PDF.FontMode", "1"}, {"PDF.Title", "Rudud PDF"}};
    if (aktiv && !xmlPfad.empty()) {
        p.emplace_back("PDF.FileAttachments", xmlPfad + "|Die ist die Rechnung");
        p.emplace_back("PDF.PDFAMode", "3");
        p.emplace_back("PDF.ZUGFeRDXmlPath", xmlPfad);
    } else {
        // Nothing of an earlier invoice's e-invoice stays attached.
        p.emplace_back("PDF.FileAttachments", "");
        p.emplace_back("PDF.ZUGFeRDXmlPath", "");
        p.emplace_back("PDF.PDFAMode", "1");
    }
    return p;
}
