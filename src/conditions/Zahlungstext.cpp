/*
 * Builds the payment-terms block from a stored condition and the values of the open document.
 * Zahlungskondition_Text reads the condition, gathers amount, invoice date, currency and captions
 * from the window and settings, and hands both to Zahlungstext_bauen, which touches neither window
 * nor database. That function splits the condition's text into three stages, works out each due
 * date through a day count, and throws on an unreadable date; the caller turns the exception into
 * a message and an empty text. The due-date caption is shared with ZahlbarBis_einfuegen, which
 * puts it into the closing text.
 */
#include "foundation/MainGlobals.h"
#include "conditions/Zahlungstext.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <cstdio>
#include <stdexcept>

#include "datastore/TpSQLitefrm.h"
#include "documents/DocumentEditor.h"
#include "documents/Services.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxDatum.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxStrings.h"
#include "conditions/TpTSKonditionen.h"
#include "documents/DocumentWindow.h"
#include "documents/OpenDocument.h"
#include "foundationui/WebAddresses.h"
#include "platform/ini/Cp1252.h"
#include "platform/os/Regional.h"
#include "platform/widgets/GridFormat.h"
#include "platform/widgets/RichEdit.h"
#include "platform/widgets/StringGrid.h"

namespace kondi {

namespace {
// Days since 1.1.1970 of a civil date and back (proleptic Gregorian).
long long tageAusDatum(int y, int m, int d) {
    // The year is counted from March, so a leap day falls at its end and January and February
    // belong to the year before. 1.1.1970 becomes day 306 of year 1969, and the function returns 0
    // for it.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void datumAusTagen(long long z, int& y, int& m, int& d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    // The corrections take out the leap days before dividing by 365; without them the last days of
    // a leap year would land in the next year.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts months from March = 0, so 10 and 11 are January and February, and the next line
    // moves those two back into the following civil year.
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// The invoice date plus the stage's days as "dd/mm/yyyy" with the regional date separator.
std::string faelligkeit(const std::string& fakdat, int tage) {
    // A blank date skips the conversion and fails the length check below, so it throws like any
    // other unreadable date.
    const std::string norm = JoxStrings::Trim(fakdat).empty() ? "" : JoxDatum::ConvertDate(fakdat, 0);
    int d = 0, m = 0, y = 0;
    if (norm.size() != 10 || std::sscanf(norm.c_str(), "%2d.%2d.%4d", &d, &m, &y) != 3 || m < 1 || m > 12 || d < 1 ||
        d > 31)
        throw std::invalid_argument("'" + fakdat + "' is not a valid date");
    // Going through the day count carries over month and year ends: 20.12.2023 plus 30 days gives
    // 19.01.2024.
    datumAusTagen(tageAusDatum(y, m, d) + tage, y, m, d);
    std::string sep = os::processFormat().dateSeparator;
    if (sep.empty()) sep = ".";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d%s%02d%s%04d", d, sep.c_str(), m, sep.c_str(), y);
    return buf;
}

std::string betragText(double v) {
    const os::RegionalSettings r = os::processFormat();
    widgets::NumberSigns s;
    s.decimal = r.decimalSign.empty() ? '.' : r.decimalSign[0];
    s.thousands = r.thousandsSeparator;
    return widgets::formatNumber("#,###,##0.00", v, s);
}

void alleEntfernen(std::string& text, const std::string& what) {
    // An empty search text is found at position 0 every time, so the loop would never end. Each
    // search starts again at the front, which also catches a match formed by an earlier removal.
    if (what.empty()) return;
    for (std::size_t p; (p = text.find(what)) != std::string::npos;) text.erase(p, what.size());
}

// The text up to the delimiter (the rest when it is missing); the position moves past it.
std::string teil(const std::string& text, std::size_t& pos, char delim) {
    if (pos >= text.size()) return {};
    std::size_t e = text.find(delim, pos);
    if (e == std::string::npos) e = text.size();
    std::string part = text.substr(pos, e - pos);
    // With the delimiter missing this lies beyond the end, and the next call returns an empty
    // part.
    pos = e + 1;
    part = JoxStrings::Trim(part);
    // The last part is cut at ";" and may still hold commas: "a," with the appended ",,;" leaves
    // "," for stage 3, which becomes empty here.
    alleEntfernen(part, ",");
    return part;
}
}  // namespace

std::optional<Zahlkondition> Zahlkondition_lesen(int index) {
    std::optional<Zahlkondition> out;
    if (TpSQLitefrm::JoxSqlConnect_DB(1, "", "")) {
        TpSQLitefrm::CreateTable(1);
        // The index counts from 0 and ZK_NR from 1, so index 0 reads condition 1. An index of -1
        // looks for number 0.
        if (TpSQLitefrm::SelectRecord("ZK_NR", std::to_string(index + 1), "JoxTable")) {
            const SqlDataSet& d = TpSQLitefrm::dataSet();
            Zahlkondition z;
            for (int i = 0; i < 3; ++i) {
                z.tage[i] = static_cast<int>(d.fieldByName("ZK_TAGE" + std::to_string(i + 1)).asInteger());
                z.proz[i] = d.fieldByName("ZK_PROZ" + std::to_string(i + 1)).asFloat();
            }
            z.text = d.fieldByName("ZK_TEXT").asString();
            out = z;
        }
        // The values have been copied into the result by now, so it stays usable after the data
        // set and the database are closed.
        TpSQLitefrm::dataSet().close();
    }
    TpSQLitefrm::CloseDataBase();
    return out;
}

std::string Zahlungstext_bauen(const std::optional<Zahlkondition>& zk, const ZahlungstextWerte& w) {
    const Zahlkondition z = zk.value_or(Zahlkondition{});
    // The added delimiters give a text with fewer than three stages empty parts for the rest.
    const std::string text = z.text + ",,;";
    std::size_t pos = 0;
    std::string teile[3];
    teile[0] = teil(text, pos, ',');
    teile[1] = teil(text, pos, ',');
    teile[2] = teil(text, pos, ';');

    const double f = w.endbetrag;
    // Written as a negation so that a NaN amount gives an empty block too. It comes before any
    // date is parsed, so without an amount a bad invoice date goes unnoticed.
    if (!(f > 0)) return {};

    std::string block;
    for (int n = 0; n < 3; ++n) {
        // A stage without days is not printed, and the heading goes with stage 1.
        if (z.tage[n] <= 0) continue;
        if (n == 0) block += w.ueberschrift + ":\r\n";
        block += teile[n];
        if (n < 2 || z.proz[n] > 0) block += "\t";
        block += w.zahlbarBis + ": \t";
        block += faelligkeit(w.fakdat, z.tage[n]);
        block += " \t";
        // A discount stage is rounded to 0.01 or 0.05: 200.00 less 2% gives 196.00. A stage
        // without discount shows the final amount as it is.
        const double betrag = z.proz[n] > 0 ? JoxStrings::RoundTo5(f * 0.01 * (100 - z.proz[n]), 2, w.runden) : f;
        block += w.waehrung + "  " + betragText(betrag) + " ";
        block += "\r\n";
    }
    alleEntfernen(block, w.entfernen1);
    // The default caption has to go before the loop below adds one after each "%", or a stage text
    // that already names it would show it twice.
    alleEntfernen(block, w.skontoStandard);
    const std::string caption = w.skonto.empty() ? w.skontoStandard : w.skonto;
    std::string out;
    for (char c : block) {
        out += c;
        if (c == '%') out += " " + caption;
    }
    // Lowering comes last so that the inserted captions are covered as well.
    if (w.kleinschrift) out = cp1252::lower(out);
    return out;
}

std::string ZahlbarBis_Text(const std::string& sprache, const std::string& fallback) {
    // Any other language has no settings key and takes the fallback, as does a language whose
    // setting is empty.
    const char* key = sprache == "de" ? "ZahlbarBis" : sprache == "fr" ? "ZahlbarBis-fr" : sprache == "it" ? "ZahlbarBis-it" : nullptr;
    const std::string v = key ? JoxAppData().ReadString("Voreinst", key, "") : std::string();
    return v.empty() ? fallback : v;
}

}  // namespace kondi

std::string ZahlbarBis_Text() {
    // The language the main window's menu ticks; none without a window.
    const std::string sprache = CurrentDocumentWindow() ? InterfaceLanguage() : std::string();
    return kondi::ZahlbarBis_Text(sprache, IniTexte::Text("T_1422"));
}

void ZahlbarBis_einfuegen() {
    DocumentWindow* w = CurrentDocumentWindow();
    auto* closing = w ? w->Control<widgets::RichEdit>("pLMDRESchlusstxt") : nullptr;
    const auto* dueDate = w ? w->Control<QLabel>("pLAblaufdat") : nullptr;
    if (!closing || !dueDate) return;
    const std::string caption = ZahlbarBis_Text();
    // Runs before the label is read below, so the inserted date is the one the label shows after
    // this call.
    if (DocumentEditor* editor = CurrentDocumentEditor()) editor->Ablaufdatum_anzeigen();
    closing->insertPlainText(QString::fromStdString(caption + ": ") + dueDate->text());
    closing->setFocus();
}

std::string Zahlungskondition_Text(int index) {
    kondi::ZahlungstextWerte w;
    w.entfernen1 = IniTexte::Text("T_599");
    w.skontoStandard = IniTexte::Text("T_2721");
    const auto zk = kondi::Zahlkondition_lesen(index);
    if (DocumentWindow* window = CurrentDocumentWindow()) {
        // Without a conditions tab there is no final amount, and so no block.
        if (const TpTSKonditionen* kt = window->Tab<TpTSKonditionen>()) {
            // Without a window or tab endbetrag keeps its 0, which makes Zahlungstext_bauen return
            // an empty text.
            w.endbetrag = JoxStrings::ToNumber(kt->pAdvSGKond->cell(10, Kondi_Blockzeile(7)), false);
            w.runden = kt->pCBrunden->isChecked();
        }
        const auto* invoiceDate = window->Control<QLineEdit>("pEFakdat");
        w.fakdat = invoiceDate ? invoiceDate->text().toStdString() : std::string();
    }
    w.waehrung = Dokument().aDruckWaehrung;
    w.zahlbarBis = ZahlbarBis_Text();
    w.ueberschrift = IniTexte::Text("T_2716");
    w.skonto = JoxAppData().ReadString("Voreinst", "Skonto", "");
    w.kleinschrift = Hauptlayout().aKleinschrift != 0;
    try {
        return kondi::Zahlungstext_bauen(zk, w);
    } catch (const std::invalid_argument&) {
        // The print run calls this from a button: an unreadable invoice date is told to the user and
        // the block is left out; the document itself is not touched.
        const QWidget* over = DocumentWindowWidget();
        JoxMessage::Show(1, 2, IniTexte::Text("T_3952") + "\n" + w.fakdat, over ? over->x() : 0, over ? over->y() : 0,
                         over ? over->width() : 0, over ? over->height() : 0);
        return {};
    }
}
