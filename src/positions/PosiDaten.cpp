// Loading the positions of the current report into the grid and storing them back.
#include <algorithm>
#include <cmath>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <thread>

#include "datastore/Base64.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/ColourText.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxDatum.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"
#include "platform/ini/Cp1252.h"
#include "foundation/JoxPfade.h"
#include "platform/os/NumberText.h"
#include "platform/os/Paths.h"
#include "platform/richtext/PlainText.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"
#include "positions/Positionen.h"
#include "positions/Zahlformat.h"

namespace posi {

namespace {

const char* const kSpaltenJoxPosi[] = {"PKEY",    "RAPNR",   "POSNR",   "KETYP",    "POSTXT", "SPNR",
                                       "SPTXT",   "MEH",     "MENGE",   "PREIS",    "PREISCOLOR", "TOTAL",
                                       "NETTO",   "KATALOG", "VERBAND", "FALL",     "MWSTTYP", "RABFAKT",
                                       "PICTURE", "PICWEITE", "PICHOEHE", "AUSMASS", "TOTAL2"};

bool zahlText(const std::string& s) {
    if (s.empty()) return false;
    char* end = nullptr;
    os::parseNumber(s.c_str(), &end);
    while (end && (*end == ' ')) ++end;
    return end && *end == '\0';
}

// The tab stops (points) on every paragraph of a rich text. Only a text with tabs is rewritten:
// without one the stops change nothing it shows, and reading every text again would slow a load.
// A text with formatting the small model drops (strike-through, highlight, spacing, tables) stays
// as it is: written through the model it would lose them at the next store of its row.
void tabsSetzen(std::string& rtf, const std::vector<int>& punkte) {
    if (rtf.find("\\tab") == std::string::npos) return;
    std::vector<richtext::TabStop> stops;
    for (int p : punkte) stops.push_back({p * 20, richtext::TabStop::Kind::Left});
    bool ganz = true;
    richtext::Document d = richtext::readRtf(rtf, ganz);
    if (!ganz) return;
    bool anders = false;
    for (richtext::Paragraph& p : d.paragraphs)
        if (p.tabs != stops) {
            p.tabs = stops;
            anders = true;
        }
    if (anders) rtf = richtext::writeRtf(d);
}

// Braces of an RTF text balance (escaped braces left out).
bool rtfGanz(const std::string& t) {
    int tiefe = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\\') {
            ++i;
            continue;
        }
        if (t[i] == '{') ++tiefe;
        if (t[i] == '}' && --tiefe < 0) return false;
    }
    return tiefe == 0;
}

bool bekannterFall(std::int64_t f) {
    return f <= 0 || f == kPreisRot || f == kBild || f == kUmbruch || f == kZwischen1 || f == kZwischen ||
           f == kVonOben || f == kKlammer;
}

// "0" or digits without a leading zero, a minus before them, at most 15: exact as a double.
bool schlichteGanzzahl(std::string_view t) {
    const bool minus = !t.empty() && t[0] == '-';
    if (minus) t.remove_prefix(1);
    if (t.empty() || t.size() > 15 || (t[0] == '0' && (minus || t.size() > 1))) return false;
    for (const char c : t)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string ganz(double v) { return std::to_string(static_cast<std::int64_t>(v)); }

// Zahl(t) == 0 for a text just formatted with a plain picture ("#,###,##0.00": no brackets, no
// digits beside the number's): its digits tell, without reading it again. Every row asks on loading.
bool nullText(const std::string& t) {
    if (t.find_first_of("123456789") != std::string::npos) return false;
    return t.find('0') != std::string::npos || Zahl(t) == 0;
}

// Cloud mode names the local working copy; the executor reads the switch when it opens.
bool dokOeffnen(const Dokument& doc) {
    const bool alt = Tenant().CloudModus;
    Tenant().CloudModus = doc.cloud;
    const bool ok = TpSQLitefrm::JoxSqlConnect_DB(30, doc.ordner, doc.alias);
    Tenant().CloudModus = alt;
    // The table's presence from the schema: the executor's own test reads every row of it.
    if (ok && TpSQLitefrm::connection()
                  .select("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'JoxPosi'")
                  .rows()
                  .empty())
        TpSQLitefrm::CreateTable(32);
    return ok;
}

}  // namespace

std::string Bild_fehlt_Datei() { return JoxPfade().ProgramPath() + "\\Bilder\\Bild_fehlt.bmp"; }

std::string Umbruchtext() {
    std::string s;
    for (int i = 0; i < 30; ++i) s += ": ";
    return s;
}

bool Base64_gueltig(const std::string& t) {
    static const std::array<bool, 256> imAlphabet = [] {
        std::array<bool, 256> a{};
        for (char c : Base64Alphabet) a[static_cast<unsigned char>(c)] = true;
        return a;
    }();
    if (t.size() % 4 != 0) return false;
    std::size_t pad = 0;
    for (const char c : t) {
        if (c == '=') {
            ++pad;
            continue;
        }
        if (pad || !imAlphabet[static_cast<unsigned char>(c)]) return false;
    }
    return pad <= 2;
}

namespace {
// Eight bytes at a time: every text of the grid passes here on a store.
bool nurAscii(std::string_view t) {
    std::uint64_t oder = 0;
    std::size_t i = 0;
    for (; i + 8 <= t.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, t.data() + i, 8);
        oder |= w;
    }
    for (; i < t.size(); ++i) oder |= static_cast<unsigned char>(t[i]);
    return (oder & 0x8080808080808080ull) == 0;
}
}  // namespace

// ASCII reads the same in both encodings: most texts need no conversion.
std::string Text_kodieren(const std::string& utf8) {
    return nurAscii(utf8) ? Base64Encode(utf8) : Base64Encode(cp1252::fromUtf8(utf8));
}

namespace {
// The text of valid base64 (as Base64_gueltig has it) into `text`, whose memory it reuses; false
// for any other, and `text` is then to be set by the caller.
// Every stored text passes here on loading: checked and decoded in one pass, four characters at a time.
bool dekodieren(const std::string& b64, std::string& text) {
    static const std::array<int, 256> wert = [] {
        std::array<int, 256> a;
        a.fill(-1);
        for (std::size_t i = 0; i < Base64Alphabet.size(); ++i) a[static_cast<unsigned char>(Base64Alphabet[i])] = static_cast<int>(i);
        a[static_cast<unsigned char>('=')] = -2;
        return a;
    }();
    if (b64.size() % 4 != 0) return false;
    std::string& out = text;
    out.resize(b64.size() / 4 * 3);
    const auto* in = reinterpret_cast<const unsigned char*>(b64.data());
    std::size_t o = 0;
    unsigned oder = 0;  // the decoded bytes' high bits: ASCII needs no conversion
    for (std::size_t i = 0; i < b64.size(); i += 4) {
        const int a = wert[in[i]], b = wert[in[i + 1]], c = wert[in[i + 2]], d = wert[in[i + 3]];
        if ((a | b | c | d) >= 0) {
            const unsigned v = static_cast<unsigned>(a) << 18 | static_cast<unsigned>(b) << 12 |
                               static_cast<unsigned>(c) << 6 | static_cast<unsigned>(d);
            oder |= v;
            out[o++] = static_cast<char>(v >> 16);
            out[o++] = static_cast<char>(v >> 8 & 0xFF);
            out[o++] = static_cast<char>(v & 0xFF);
            continue;
        }
        // Padding: one or two "=" closing the last group, nothing else.
        if (i + 4 != b64.size() || a < 0 || b < 0 || d != -2 || c == -1) return false;
        const unsigned v = static_cast<unsigned>(a) << 18 | static_cast<unsigned>(b) << 12 |
                           (c >= 0 ? static_cast<unsigned>(c) << 6 : 0u);
        oder |= v & (c >= 0 ? 0xFFFF00u : 0xFF0000u);
        out[o++] = static_cast<char>(v >> 16);
        if (c >= 0) out[o++] = static_cast<char>(v >> 8 & 0xFF);
    }
    out.resize(o);
    if (oder & 0x808080u) out = cp1252::toUtf8(out);
    return true;
}
}  // namespace

namespace {
// Text_kodieren(utf8) == b64, without the encoding's string: the whole-grid store asks it of every row.
bool kodiertAls(const std::string& utf8, const std::string& b64) {
    if (!nurAscii(utf8)) return Text_kodieren(utf8) == b64;
    const std::size_t n = utf8.size();
    if (b64.size() != (n + 2) / 3 * 4) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const char* a = Base64Alphabet.data();
    const char* o = b64.data();
    std::size_t i = 0;
    for (; i + 3 <= n; i += 3, o += 4) {
        const unsigned v = (p[i] << 16) | (p[i + 1] << 8) | p[i + 2];
        const char k[4] = {a[(v >> 18) & 63], a[(v >> 12) & 63], a[(v >> 6) & 63], a[v & 63]};
        if (std::memcmp(k, o, 4) != 0) return false;
    }
    const std::size_t rest = n - i;
    if (!rest) return true;
    const unsigned v = (p[i] << 16) | (rest == 2 ? p[i + 1] << 8 : 0);
    return o[0] == a[(v >> 18) & 63] && o[1] == a[(v >> 12) & 63] && o[2] == (rest == 2 ? a[(v >> 6) & 63] : '=') &&
           o[3] == '=';
}
}  // namespace

std::string Text_dekodieren(const std::string& b64) {
    std::string text;
    if (!dekodieren(b64, text)) return cp1252::toUtf8(Base64Decode(b64));
    return text;
}

std::string RtfNachText(const std::string& rtf) { return richtext::rtfToPlainText(rtf); }

bool Positionen::oeffnen() {
    const std::uint64_t aktion = SqlAktion::nummer();
    const db::Connection& c = TpSQLitefrm::connection();
    const AktionsDatei& a = aktionsDatei_;
    if (aktion && a.aktion == aktion && a.doc == doc && c.isOpen() && c.path() == a.pfad) return true;
    const bool ok = dokOeffnen(doc);
    if (ok && aktion) aktionsDatei_ = {aktion, doc, c.path()};
    return ok;
}
void Positionen::schliessen() { TpSQLitefrm::CloseDataBase(); }

void Positionen::meldenEinmal(const std::string& text) {
    for (const auto& m : meldungen)
        if (m == text) return;
    meldungen.push_back(text);
}

bool Positionen::fragen(const std::string& key) { return !frage || frage(IniTexte::Text(key)); }

double Positionen::rund(double v) const { return JoxStrings::RoundTo5(v, 2, runden); }

bool Positionen::einheitLeerOderTitel(const std::string& meh) const {
    if (meh.empty()) return true;
    // Asked for every row on loading: the title word is upper-cased once, not per row.
    thread_local std::string wort, wortGross;
    if (wort != w.titelwort) {
        wort = w.titelwort;
        wortGross = cp1252::upper(wort);
    }
    const std::string u = cp1252::upper(meh);
    return (!wortGross.empty() && u.find(wortGross) != std::string::npos) || u.find("T*") != std::string::npos ||
           u.find("Z*") != std::string::npos;
}

std::int64_t Positionen::find_Posi_LastPKey(int report) {
    if (!oeffnen()) return 0;
    db::DataSet d = TpSQLitefrm::connection().select(
        "SELECT PKEY FROM JoxPosi WHERE RAPNR = ?1 ORDER BY PKEY DESC LIMIT 1", {{1, report}});
    if (!d.ok()) {
        JoxLogfile::WriteLog("Error", "find_Posi_LastPKey", "SELECT PKEY FROM JoxPosi");
        return 0;
    }
    return d.isEmpty() ? 0 : d.fieldByName("PKEY").asInteger();
}

void Positionen::Posi_Dokument_laden() {
    LoadPositions(1);
    Posi_Preisgruppen_beschriften();
    Posi_Preisfelder_leeren();
    PosiSpalte = PosiZeile = 1;
    Posi_Total_anzeigen();
}

void Positionen::LoadPositions(int topRow) {
    const Zahlenstand stand;
    (void)topRow;  // the window scrolls
    ladenFehlgeschlagen_ = false;
    // The records of the last read lend their memory to this one (fresh memory costs more than the
    // read itself); until this read is done nothing is known of the file.
    std::vector<PosiSatz> saetze = std::move(gespeichert_.saetze);
    gespeichert_.saetze.clear();
    gespeichert_.stand.reset();
    gespeichert_.aktionsTransaktion = 0;
    offen_.clear();  // the grid shows the file's rows again
    std::size_t gelesen = 0;
    std::optional<db::Connection::FileStamp> bekanntStand;
    std::string bekanntDatei;
    if (oeffnen()) {
        db::Connection& verbindung = TpSQLitefrm::connection();
        const auto vorher = verbindung.fileStamp();
        // The rows go straight into their records: a document may hold thousands of positions.
        int ix[23];
        bool spalten = false;
        const bool ok = verbindung.eachRow(
            "SELECT * FROM JoxPosi WHERE RAPNR = ?1 ORDER BY PKEY ASC", {{1, rapNr}}, [&](const db::RowView& row) {
                if (!spalten) {
                    for (int i = 0; i < 23; ++i) ix[i] = row.find(kSpaltenJoxPosi[i]);
                    spalten = true;
                }
                auto v = [&](int i) { return ix[i] < 0 ? db::Value() : row.value(ix[i]); };
                // Numbers as SQLite holds them are read without a value in between; a text or blob
                // in a number column takes the value's own conversion. A missing column reads as NULL.
                using T = db::Value::Type;
                auto feld = [&](int i) { return ix[i] < 0 ? db::RowView::Field{} : row.field(ix[i]); };
                auto ganzzahl = [&](int i) -> std::int64_t {
                    const db::RowView::Field f = feld(i);
                    switch (f.type) {
                    case T::Integer: return f.integer;
                    case T::Null: return 0;
                    case T::Float: return db::Value(f.real).toInteger();
                    default: return v(i).toInteger();
                    }
                };
                auto zahlAus = [&](const db::RowView::Field& f, int i) -> double {
                    switch (f.type) {
                    case T::Float: return f.real;
                    case T::Null: return 0;
                    case T::Integer: return static_cast<double>(f.integer);
                    default: return v(i).toFloat();
                    }
                };
                auto zahl = [&](int i) { return zahlAus(feld(i), i); };
                // Into the memory the field had: the record is refilled on every load.
                auto text = [&](int i, std::string& ziel) {
                    const db::RowView::Field f = feld(i);
                    if (f.type == T::Text) ziel.assign(f.text);
                    else if (f.type == T::Null) ziel.clear();
                    else ziel = row.string(ix[i]);
                };
                PosiSatz& s = gelesen < saetze.size() ? saetze[gelesen] : saetze.emplace_back();
                ++gelesen;
                // Every field is set: the record may hold a row of the last read. (A field added to
                // the record must be set here too.)
                static_assert(sizeof(PosiSatz) == 448);
                s.preisLesbar = true;
                s.preisText.clear();
                s.total2.reset();
                s.pkey = ganzzahl(0);
                s.rapnr = ganzzahl(1);
                text(2, s.posnr);
                text(3, s.ketyp);
                text(4, s.postxt);
                s.spnr = ganzzahl(5);
                text(6, s.sptxt);
                text(7, s.meh);
                s.menge = zahl(8);
                if (const db::RowView::Field preis = feld(9); preis.type == T::Text) {
                    const db::Value p = v(9);
                    s.preis = p.toFloat();
                    if (!zahlText(p.toString())) {
                        s.preisLesbar = false;
                        s.preisText = p.toString();
                    }
                } else {
                    s.preis = zahlAus(preis, 9);
                }
                s.preiscolor = ganzzahl(10);
                s.total = zahl(11);
                s.netto = ganzzahl(12);
                text(13, s.katalog);
                s.verband = ganzzahl(14);
                s.fall = ganzzahl(15);
                text(16, s.mwsttyp);
                s.rabfakt = zahl(17);
                text(18, s.picture);
                s.picweite = ganzzahl(19);
                s.pichoehe = ganzzahl(20);
                text(21, s.ausmass);
                if (const db::RowView::Field t2 = feld(22); t2.type != T::Null) s.total2 = zahlAus(t2, 22);
            });
        saetze.resize(gelesen);
        if (!ok) {
            ladenFehlgeschlagen_ = true;
            saetze.clear();
        } else {
            // Only a file that did not change during the select is known row by row.
            const auto nachher = verbindung.fileStamp();
            if (vorher && vorher == nachher) {
                bekanntStand = nachher;
                bekanntDatei = verbindung.path().string();
            }
        }
    } else {
        ladenFehlgeschlagen_ = true;
        saetze.clear();
    }
    schliessen();
    const int c = static_cast<int>(saetze.size());
    grid.setRowCount(c + 1);
    grid.row(0) = Zeile{};
    std::vector<int> schlecht;
    for (int i = 0; i < c; ++i) {
        if (saetze[static_cast<std::size_t>(i)].pkey == 0) grid.row(i + 1).leeren();
        const std::size_t vorher = unlesbar_;
        FillPositionsGrid(i + 1, saetze[static_cast<std::size_t>(i)]);
        if (ladefortschritt) ladefortschritt(c, i + 1);
        if (unlesbar_ != vorher) schlecht.push_back(i + 1);
    }
    // The records are kept as read (not copied): the grid holds their texts now. A store between
    // the select and here changed the file, so its stamp no longer matches the one kept.
    if (bekanntStand) {
        gespeichert_.saetze = std::move(saetze);
        gespeichert_.datei = std::move(bekanntDatei);
        gespeichert_.rapNr = rapNr;
        gespeichert_.aktionsTransaktion = SqlAktion::transaktion();  // read inside it
        if (!gespeichert_.aktionsTransaktion) gespeichert_.stand = bekanntStand;
    }
    if (!schlecht.empty()) {
        std::string rows;
        for (int r : schlecht) rows += (rows.empty() ? "" : ", ") + std::to_string(r);
        meldenEinmal(IniTexte::Text("T_3932") + " " + rows);
    }
    if (ladenFehlgeschlagen_) meldenEinmal(IniTexte::Text("T_3933"));
    if (!RegieDoku) Posi_Titel_Totale_rechnen();
    if (PosiNachLadenSpeichern) Posi_alle_speichern(1);
    if (c < 30) Posi_Zeilen_einfuegen(c + 1, 30 - c, 1);
    Posi_Ausmassschluessel_vergeben(0);
}

void Positionen::FillPositionsGrid(int r, const PosiSatz& s) {
    if (s.pkey == 0) return;
    Zeile& z = grid.row(r);
    z.leeren();
    // Copies go into the memory the cell had: most rows of a document are loaded more than once.
    auto set = [&](int c, auto&& t) { z.z[static_cast<std::size_t>(c)].text = std::forward<decltype(t)>(t); };
    auto font = [&](int c, std::int64_t f) { z.z[static_cast<std::size_t>(c)].schrift = f; };
    auto text = [&](int c) -> std::string& { return z.z[static_cast<std::size_t>(c)].text; };
    bool defekt = false;
    set(cPKey, std::to_string(s.pkey));
    set(cPosNr, s.posnr);
    if (s.pichoehe == 1) {
        if (!dekodieren(s.postxt, text(cText))) {
            set(cText, s.postxt);  // shown as stored: the next store keeps it readable
            defekt = true;
        }
    } else {
        set(cText, s.postxt);
    }
    if (richtext::looksLikeRtf(text(cText)) && !rtfGanz(text(cText))) defekt = true;
    if (w.tabsAn && !defekt && richtext::looksLikeRtf(text(cText))) tabsSetzen(text(cText), w.tabs);
    ZeilenhoeheGesperrt = false;
    Posi_RowHoehe_bestimmen(r);
    if (!s.picture.empty()) {
        std::string pfad = JoxStrings::NormalizePath(s.picture);
        if (!w.fotoNeu.empty() && !w.fotoAlt.empty()) {
            const std::string alt = cp1252::upper(w.fotoAlt);
            for (std::size_t p = cp1252::upper(pfad).find(alt); p != std::string::npos;
                 p = cp1252::upper(pfad).find(alt, p + w.fotoNeu.size()))
                pfad.replace(p, w.fotoAlt.size(), w.fotoNeu);
        }
        z.z[cKeTyp].kommentar = pfad;
        z.z[cSpNr].kommentar = std::to_string(s.picweite);
        JoxLogfile::WriteLog("PicturePdad", pfad, "");
        // The stored path stays the row's; a lost file is shown as the program's "missing" picture.
        const std::string fehlt = Bild_fehlt_Datei();
        std::error_code ec;
        std::string datei = std::filesystem::exists(os::toHostPath(pfad), ec) ? pfad : fehlt;
        const int breite = static_cast<int>(static_cast<double>(s.picweite) * 3.7795275590549999);
        int h = bildHoehe ? bildHoehe(datei, breite) : -1;
        if (h < 0) {
            fehler.push_back(IniTexte::Text("T_2315") + "  " + datei);
            datei = fehlt;
            h = bildHoehe ? bildHoehe(datei, breite) : -1;
        }
        z.bild = datei;
        if (h > 0) z.hoehe = h;
        set(cMark, ".");
    }
    z.knopf = true;
    z.knopfText = ".";
    z.mark.da = z.netto.da = true;
    z.farbe = kWeiss;
    if (s.spnr > 0) set(cSpNr, std::to_string(s.spnr));
    z.z[cSpNr].farbe = z.z[cSpTxt].farbe = w.spaltenFarbe;
    set(cSpTxt, s.sptxt);
    set(cRabatt, s.rabfakt == 0 ? "" : Format("#,###,##0.00", s.rabfakt));
    set(cMeh, s.meh);
    if (!bekannterFall(s.fall)) defekt = true;
    const std::int64_t fall = bekannterFall(s.fall) ? s.fall : 0;  // an unknown code counts as an ordinary row
    set(cFall, std::to_string(s.fall));
    font(cPreis, fall == kPreisRot ? kRot : kSchwarz);
    if (!s.preisLesbar) defekt = true;
    set(cPreis, s.preisLesbar ? Format("#,###,##0.00", s.preis) : s.preisText);
    set(cMenge, fall == kVonOben ? w.vonOben : Format(w.mengenFormat, s.menge));
    const std::string klammer = fall == kKlammer ? Format("(#,###,##0.00)", rund(s.preis * s.menge)) : "";
    set(cTotal, fall == kKlammer ? klammer : Format("#,###,##0.00", rund(s.total)));
    if (s.rabfakt != 0) {
        if (RegieDoku) {
            const bool prozent = s.sptxt.find('%') != std::string::npos;
            set(cTotal, Format("#,###,##0.00", rund(s.menge * s.preis * s.rabfakt * (prozent ? 0.01 : 1))));
            font(cTotal, prozent ? kBlau : kFuchsia);
            if (prozent) font(cRabatt, kSchwarz);
        } else {
            font(cTotal, kRot);
            font(cRabatt, kSchwarz);
            set(cTotal, fall == kKlammer ? klammer : Format("#,###,##0.00", s.total));
        }
    } else {
        font(cTotal, kSchwarz);
    }
    z.z[cRabatt].fett = false;
    if (fall == kVonOben) set(cTotal, "");
    z.z[cTotal].farbe = w.totalFarbe;
    if (s.meh.empty()) {
        set(cKeTyp, "");
    } else {
        bool ziffer = false;
        for (char ch : s.ketyp) ziffer = ziffer || (ch >= '0' && ch <= '9');
        set(cKeTyp, ziffer ? Posi_Kostenart_aus_Typ(s.ketyp, r) : s.ketyp);
    }
    z.netto.an = s.netto != 0;
    set(cKatalog, s.katalog);
    set(cVerband, std::to_string(s.verband));
    set(cMwst, einheitLeerOderTitel(s.meh) ? "" : s.mwsttyp);
    // A stored whole number of up to 15 digits reads back as itself: kept, not read and written again.
    if (schlichteGanzzahl(s.ausmass))
        set(cAusmass, s.ausmass);
    else
        set(cAusmass, std::to_string(static_cast<std::int64_t>(Zahl(s.ausmass))));
    if (fall != kZwischen1 && fall != kZwischen && fall != kKlammer) {
        if (s.preisLesbar && nullText(text(cPreis))) set(cPreis, "");
        if (fall != kVonOben && Zahl(text(cMenge)) == 0) set(cMenge, "");
        if (nullText(text(cTotal))) set(cTotal, "");
        if (s.meh.empty())
            for (int c : {cMeh, cMenge, cPreis, cTotal, cRabatt}) set(c, "");
    }
    if (fall == kZwischen1 || fall == kZwischen) {
        for (int c : {cKeTyp, cMenge, cPreis}) set(c, "");
        z.knopf = false;
        z.netto = Kasten{};
        z.z[cTotal].fett = true;
        z.farbe = w.totalFarbe;
        for (auto& zelle : z.z) zelle.farbe = kKeineFarbe;
    }
    if (fall == kUmbruch) {
        set(cKeTyp, "");
        z.farbe = w.umbruchFarbe;
        for (auto& zelle : z.z) zelle.farbe = kKeineFarbe;
        z.hoehe = 17;
        z.knopf = false;
        z.netto = Kasten{};
        set(cText, Umbruchtext());
    }
    Posi_Verband_markieren(2, r);
    if (defekt) ++unlesbar_;
}

PosiSatz Positionen::Zeile_als_Satz(int r, bool einzeln) const {
    PosiSatz s;
    Satz_fuellen(r, einzeln, s);
    return s;
}

void Positionen::Satz_fuellen(int r, bool einzeln, PosiSatz& s, bool textKodieren) const {
    const Zeile& z = grid.row(r);
    auto t = [&](int c) -> const std::string& { return z.z[static_cast<std::size_t>(c)].text; };
    auto n = [&](int c) { return Zahl(t(c)); };
    // Every field is set: the record may hold another row. (A field added to the record must be set here too.)
    static_assert(sizeof(PosiSatz) == 448);
    s.preisLesbar = true;
    s.preisText.clear();
    s.picture.clear();
    s.picweite = 0;
    s.total2.reset();
    s.pkey = static_cast<std::int64_t>(n(cPKey));
    s.rapnr = rapNr;
    s.posnr = t(cPosNr);
    s.ketyp = einzeln ? cp1252::upper(t(cKeTyp)) : t(cKeTyp);
    if (textKodieren) s.postxt = Text_kodieren(t(cText));
    else s.postxt.clear();
    s.pichoehe = 1;
    s.spnr = static_cast<std::int64_t>(n(cSpNr));
    s.sptxt = t(cSpTxt);
    s.meh = t(cMeh);
    s.menge = n(cMenge);
    s.preis = n(cPreis);
    // A price that could not be read stays as it was stored, never becomes 0.
    if (s.preis == 0 && t(cPreis).find_first_of("0123456789") == std::string::npos && !t(cPreis).empty()) {
        s.preisLesbar = false;
        s.preisText = t(cPreis);
    }
    s.total = einzeln && t(cMeh).find('*') != std::string::npos ? 0.0 : n(cTotal);
    s.netto = z.netto.an ? 1 : 0;
    s.katalog = t(cKatalog);
    s.verband = static_cast<std::int64_t>(n(cVerband));
    s.fall = static_cast<std::int64_t>(n(cFall));
    s.mwsttyp = t(cMwst);
    s.rabfakt = n(cRabatt);
    s.preiscolor = z.z[cPreis].schrift == kRot ? 1 : 0;
    // The single-row store keeps a picture only for picture rows; the whole-grid store every comment.
    if (!einzeln || s.fall == kBild) {
        s.picture = z.z[cKeTyp].kommentar;
        s.picweite = static_cast<std::int64_t>(Zahl(z.z[cSpNr].kommentar));
    }
    // A stored whole number of up to 15 digits reads back as itself: kept, not read and written again.
    s.ausmass = einzeln || schlichteGanzzahl(t(cAusmass)) ? t(cAusmass) : ganz(n(cAusmass));
    // A "%" row's factor is a percentage, as its row total takes it.
    if (einzeln)
        s.total2 = s.preis * s.menge *
                   (s.rabfakt == 0 ? 1 : s.sptxt.find('%') != std::string::npos ? s.rabfakt * 0.01 : s.rabfakt);
}

namespace {
// The 23 columns in table order; the whole-grid store leaves TOTAL2 out.
std::string einfuegen(bool mitTotal2) {
    std::string cols, vals;
    for (int i = 0; i < (mitTotal2 ? 23 : 22); ++i) {
        cols += (i ? ", " : "") + std::string(kSpaltenJoxPosi[i]);
        vals += (i ? ", ?" : "?") + std::to_string(i + 1);
    }
    return "INSERT OR REPLACE INTO JoxPosi (" + cols + ") VALUES (" + vals + ")";
}

void binden(db::Query& q, const PosiSatz& s, bool mitTotal2) {
    const db::Value v[] = {s.pkey,     s.rapnr,   s.posnr,   s.ketyp,      s.postxt,   s.spnr,
                           s.sptxt,    s.meh,     s.menge,   s.preisLesbar ? db::Value(s.preis) : db::Value(s.preisText),
                           s.preiscolor, s.total, s.netto,   s.katalog,    s.verband,  s.fall,
                           s.mwsttyp,  s.rabfakt, s.picture, s.picweite,   s.pichoehe, s.ausmass,
                           s.total2 ? db::Value(*s.total2) : db::Value()};
    for (int i = 0; i < (mitTotal2 ? 23 : 22); ++i) q.setParam(i + 1, v[i]);
}
}  // namespace

void Positionen::Posi_Zeile_speichern(int r) { Posi_Zeilen_speichern({r}); }

void Positionen::Posi_Zeilen_speichern(const std::vector<int>& zeilen) {
    if (!PosiGeaendert || nurLesen) return;
    std::vector<PosiSatz> saetze;
    saetze.reserve(zeilen.size());
    for (int r : zeilen) saetze.push_back(Zeile_als_Satz(r, true));
    Saetze_speichern(std::move(saetze));
}

void Positionen::vormerken(std::int64_t key) {
    if (key != 0 && std::find(offen_.begin(), offen_.end(), key) == offen_.end()) offen_.push_back(key);
}

void Positionen::geschrieben(const std::vector<std::int64_t>& keys) {
    if (!SqlAktion::offen()) {
        for (std::int64_t key : keys) std::erase(offen_, key);
        return;
    }
    // On file with the action's commit.
    if (inAktionNummer_ != SqlAktion::nummer()) inAktion_.clear();
    inAktionNummer_ = SqlAktion::nummer();
    inAktion_.insert(inAktion_.end(), keys.begin(), keys.end());
}

void Positionen::offeneAnhaengen(std::vector<PosiSatz>& saetze) const {
    for (std::int64_t key : offen_) {
        if (std::any_of(saetze.begin(), saetze.end(), [&](const PosiSatz& s) { return s.pkey == key; })) continue;
        const std::string text = std::to_string(key);
        for (int r = 1; r < grid.rowCount(); ++r)
            if (grid.cell(cPKey, r) == text) {
                saetze.push_back(Zeile_als_Satz(r, true));
                break;
            }
    }
}

void Positionen::Saetze_speichern(std::vector<PosiSatz> saetze) {
    if (!PosiGeaendert || nurLesen) return;
    for (std::size_t i = 0; i < saetze.size(); ++i) JoxLogfile::WriteLog("PositionsRow", "nach DB", "");
    std::erase_if(saetze, [](const PosiSatz& s) { return s.pkey == 0; });
    if (saetze.empty()) {
        PosiGeaendert = false;
        return;
    }
    if (!oeffnen()) {
        for (const PosiSatz& s : saetze) vormerken(s.pkey);  // the next store writes them
        return;
    }
    offeneAnhaengen(saetze);
    std::vector<std::int64_t> schluessel;
    schluessel.reserve(saetze.size());
    for (const PosiSatz& s : saetze) schluessel.push_back(s.pkey);
    db::Connection& c = TpSQLitefrm::connection();
    // One transaction, so one sync however many rows: all of them are written or, after a failure, none.
    SqlSchreiben t(c);
    const bool bekannt = t.ok() && dateiBekannt(c);
    gespeichert_.stand.reset();
    gespeichert_.aktionsTransaktion = 0;
    db::Query q(c, einfuegen(true));
    bool ok = t.ok();
    for (std::size_t i = 0; i < saetze.size() && ok; ++i) {
        binden(q, saetze[i], true);
        ok = q.exec();
    }
    q.close();
    ok = ok && t.commit();
    if (!ok) t.rollback();
    if (ok && bekannt) {
        // The file holds the known rows with these: it stays known.
        auto& alt = gespeichert_.saetze;
        for (PosiSatz& s : saetze) {
            auto it = std::lower_bound(alt.begin(), alt.end(), s.pkey,
                                       [](const PosiSatz& a, std::int64_t k) { return a.pkey < k; });
            if (it != alt.end() && it->pkey == s.pkey)
                *it = std::move(s);
            else
                alt.insert(it, std::move(s));
        }
        bekanntSetzen(c);
    }
    schliessen();
    if (ok) {
        geschrieben(schluessel);
        PosiGeaendert = false;
    } else {
        for (std::int64_t key : schluessel) vormerken(key);
        meldenEinmal(IniTexte::Text("T_3080"));
    }
}

void Positionen::Posi_alle_speichern(int mode) {
    const Zahlenstand stand;
    if (nurLesen || (mode == 0 && !PositionenSichtbar)) return;
    // After a failed load the grid does not hold the stored rows: never replace them by it.
    if (ladenFehlgeschlagen_) {
        PosiNachLadenSpeichern = false;
        return;
    }
    if (grid.rowCount() < 20) {
        // Set-up without emptying: the rows' contents stay.
        const int alt = grid.rowCount();
        grid.setRowCount(31);
        for (int r = alt; r < 31; ++r) leereZeile(r);
    }
    for (int i = 1; i < grid.rowCount(); ++i) {
        char key[24];
        const auto ende = std::to_chars(key, key + sizeof key, i + 100).ptr;
        grid.row(i).z[cPKey].text.assign(key, ende);
    }
    bool ok = false;
    // A failed action writes nothing more: trying again cannot help.
    for (int versuch = 0; versuch < 5 && !ok && !SqlAktion::gescheitert(); ++versuch) {
        if (versuch) std::this_thread::sleep_for(std::chrono::milliseconds(500));
        ok = SaveAllPositions();
    }
    if (ok) geschrieben(std::vector<std::int64_t>(offen_));  // every row went
    if (!ok) {
        meldenEinmal(IniTexte::Text("T_3080"));
        PosiNachLadenSpeichern = false;
        LoadPositions(1);
    }
    schliessen();
    PosiNachLadenSpeichern = false;
}

bool Positionen::dateiBekannt(const db::Connection& c) const {
    if (gespeichert_.rapNr != rapNr || gespeichert_.datei != c.path().string()) return false;
    // Inside the action's transaction no other connection can have written since.
    if (gespeichert_.aktionsTransaktion) return gespeichert_.aktionsTransaktion == SqlAktion::transaktion();
    return gespeichert_.stand && c.fileStamp() == gespeichert_.stand;
}

void Positionen::bekanntSetzen(const db::Connection& c) {
    // Inside an action the stores are on file with its commit.
    gespeichert_.aktionsTransaktion = SqlAktion::transaktion();
    if (!gespeichert_.aktionsTransaktion) gespeichert_.stand = c.fileStamp();
}

Positionen::Aktion::~Aktion() {
    if (!sql_.aussen()) return;
    Gespeichert& g = e_.gespeichert_;
    const bool inDieser = g.aktionsTransaktion != 0 && g.aktionsTransaktion == SqlAktion::transaktion();
    g.aktionsTransaktion = 0;
    std::vector<std::int64_t> geschrieben;
    if (e_.inAktionNummer_ == SqlAktion::nummer()) geschrieben.swap(e_.inAktion_);
    e_.inAktion_.clear();
    e_.inAktionNummer_ = 0;
    const bool ok = sql_.abschliessen();
    // The rows it wrote are on file now, or after a failure wait for the next store.
    for (std::int64_t key : geschrieben) {
        if (ok) std::erase(e_.offen_, key);
        else e_.vormerken(key);
    }
    if (ok) {
        // Committed: the rows known inside its transaction stand for the file as it is now.
        const db::Connection& c = TpSQLitefrm::connection();
        if (inDieser && c.isOpen() && g.datei == c.path().string()) g.stand = c.fileStamp();
        return;
    }
    g.stand.reset();
    e_.PosiGeaendert = true;
    e_.meldenEinmal(IniTexte::Text("T_3080"));
}

bool Positionen::SaveAllPositions() {
    if (!oeffnen()) return false;
    db::Connection& c = TpSQLitefrm::connection();
    // One transaction: a failure keeps the stored rows as they were.
    SqlSchreiben t(c);
    if (!t.ok()) {
        schliessen();
        return false;
    }
    const int zeilen = std::max(0, grid.rowCount() - 1);
    // The write lock is held: the file cannot change between this look and the writes.
    const bool bekannt = dateiBekannt(c);
    gespeichert_.stand.reset();
    gespeichert_.aktionsTransaktion = 0;
    bool ok = true;
    db::Query q(c, einfuegen(false));
    // While the grid holds the known keys in their order (a store after edits in place), each row is
    // compared with its own record, and only the records of the rows written are replaced.
    std::vector<PosiSatz>& bisher = gespeichert_.saetze;
    bool gleicheSchluessel = bekannt && static_cast<std::size_t>(zeilen) == bisher.size();
    std::vector<std::pair<std::size_t, PosiSatz>> ersetzt;
    PosiSatz satz;
    for (int r = 1; r <= zeilen && gleicheSchluessel && ok; ++r) {
        const std::size_t i = static_cast<std::size_t>(r - 1);
        // Into the memory of the row before: most rows are only compared, their texts without
        // encoding them.
        Satz_fuellen(r, false, satz, false);
        const std::string& text = grid.row(r).z[cText].text;
        if (kodiertAls(text, bisher[i].postxt)) satz.postxt = bisher[i].postxt;
        else satz.postxt = Text_kodieren(text);
        if (satz.pkey != bisher[i].pkey) {
            gleicheSchluessel = false;
        } else if (!(satz == bisher[i])) {
            binden(q, satz, false);
            ok = q.exec();
            ersetzt.emplace_back(i, std::move(satz));
        }
    }
    // Otherwise the grid's rows are matched by key (rows that came or went move the keys below them).
    std::vector<PosiSatz> neu;
    if (!gleicheSchluessel) {
        neu.reserve(static_cast<std::size_t>(zeilen));
        for (int r = 1; r <= zeilen; ++r) neu.push_back(Zeile_als_Satz(r, false));
        if (bekannt) {
            // Rows equal to the stored ones stay as they are; the others are replaced, keys gone deleted.
            const std::vector<PosiSatz>& alt = gespeichert_.saetze;
            auto finde = [&](std::int64_t key) -> const PosiSatz* {
                auto it = std::lower_bound(alt.begin(), alt.end(), key,
                                           [](const PosiSatz& s, std::int64_t k) { return s.pkey < k; });
                return it != alt.end() && it->pkey == key ? &*it : nullptr;
            };
            std::vector<std::int64_t> neueSchluessel;
            neueSchluessel.reserve(neu.size());
            for (const PosiSatz& s : neu) neueSchluessel.push_back(s.pkey);
            if (!std::is_sorted(neueSchluessel.begin(), neueSchluessel.end()))
                std::sort(neueSchluessel.begin(), neueSchluessel.end());
            // Both key lists ascend: one walk finds the keys gone.
            db::Query weg(c, "DELETE FROM JoxPosi WHERE RAPNR = ?1 AND PKEY = ?2");
            auto weiter = neueSchluessel.begin();
            for (const PosiSatz& s : alt) {
                while (weiter != neueSchluessel.end() && *weiter < s.pkey) ++weiter;
                if (ok && (weiter == neueSchluessel.end() || *weiter != s.pkey)) {
                    weg.setParam(1, rapNr).setParam(2, s.pkey);
                    ok = weg.exec();
                }
            }
            weg.close();
            // The grid's keys ascend as a rule: the row known under the next key is looked at first.
            std::size_t naechster = 0;
            for (std::size_t i = 0; i < neu.size() && ok; ++i) {
                const PosiSatz* vorher = naechster < alt.size() && alt[naechster].pkey == neu[i].pkey
                                             ? &alt[naechster]
                                             : finde(neu[i].pkey);
                if (vorher) naechster = static_cast<std::size_t>(vorher - alt.data()) + 1;
                if (vorher && *vorher == neu[i]) continue;
                binden(q, neu[i], false);
                ok = q.exec();
            }
        } else {
            ok = c.exec("DELETE FROM JoxPosi WHERE RAPNR = ?1", {{1, rapNr}});
            for (std::size_t i = 0; i < neu.size() && ok; ++i) {
                binden(q, neu[i], false);
                ok = q.exec();
            }
        }
    }
    q.close();
    ok = ok && t.commit();
    if (!ok) {
        t.rollback();
    } else if (gleicheSchluessel) {
        for (auto& [i, s] : ersetzt) bisher[i] = std::move(s);
        bekanntSetzen(c);
    } else {
        // A key given twice leaves one row on file: such a grid is not known row by row.
        auto vorKey = [](const PosiSatz& a, const PosiSatz& b) { return a.pkey < b.pkey; };
        if (!std::is_sorted(neu.begin(), neu.end(), vorKey)) std::stable_sort(neu.begin(), neu.end(), vorKey);
        const bool eindeutig =
            std::adjacent_find(neu.begin(), neu.end(), [](const PosiSatz& a, const PosiSatz& b) {
                return a.pkey == b.pkey;
            }) == neu.end();
        if (eindeutig) {
            gespeichert_.saetze = std::move(neu);
            gespeichert_.datei = c.path().string();
            gespeichert_.rapNr = rapNr;
            bekanntSetzen(c);
        }
    }
    schliessen();
    return ok;
}

void Positionen::leereZeile(int r) {
    Zeile& z = grid.row(r);
    z.leeren();
    z.z[cPKey].text = std::to_string(r);
    z.knopf = true;
    z.mark.da = z.netto.da = true;
    z.z[cSpNr].farbe = z.z[cSpTxt].farbe = w.spaltenFarbe;
    z.z[cTotal].farbe = w.totalFarbe;
    z.hoehe = 30;
}

void Positionen::Posi_Zeilenhoehe_sichern() {
    const JoxAppData ad;
    if (ad.ReadInteger("RowHightPos", "Hoehe", 0) != 0) return;
    const int h = ad.GridRowHeight();
    ad.WriteInteger("RowHightPos", "Hoehe", true, h > 17 ? h : 18);
}

void Positionen::Posi_Grid_leeren() {
    Posi_Zeilenhoehe_sichern();
    PosiZeile = PosiSpalte = 1;
    offen_.clear();  // their rows are gone
    grid.setRowCount(31);
    for (int r = 1; r < 31; ++r) leereZeile(r);
    grid.row(0) = Zeile{};
}

void Positionen::Posi_Zeile_anhaengen(int count, int nurSchluessel) {
    const std::int64_t last = find_Posi_LastPKey(rapNr);
    schliessen();
    int start, key;
    // Rows the grid holds but the database not yet (nothing stored) are kept, not replaced.
    if (last != 0 || grid.rowCount() > 1) {
        start = grid.rowCount();
        key = static_cast<int>(grid.number(cPKey, grid.rowCount() - 1));
        grid.setRowCount(start + count);
    } else {
        start = 1;
        key = 0;
        grid.setRowCount(count);
    }
    for (int r = start; r < grid.rowCount(); ++r) {
        leereZeile(r);
        grid.setCell(cPKey, r, std::to_string(++key));
    }
    Posi_Ausmassschluessel_vergeben(nurSchluessel);
    PosiNachLadenSpeichern = true;
    Posi_alle_speichern(1);
    schliessen();
}

namespace {
// A code that no cell of the grid (or the measurement list) begins with; at most 5000 draws.
std::string neuerSchluessel(const PosiRaster& g, const std::function<bool(const std::string&)>& vergeben) {
    std::string code;
    for (int i = 0; i < 5000; ++i) {
        code = JoxDatum::UniqueTimeCode();
        bool gefunden = false;
        if (vergeben) {
            gefunden = vergeben(code);
        } else {
            for (int r = 1; r < g.rowCount() && !gefunden; ++r)
                for (int c = 0; c < kSpalten && !gefunden; ++c) gefunden = g.cell(c, r).rfind(code, 0) == 0;
        }
        if (!gefunden) break;
    }
    return code;
}
}  // namespace

void Positionen::Posi_Zeilen_anfuegen(int count) {
    if (count < 1) count = 1;
    for (int i = 0; i < count; ++i) {
        const int r = grid.rowCount();
        grid.setRowCount(r + 1);
        leereZeile(r);
        if (!RegieDoku)
            for (int j = 1; j < grid.rowCount(); ++j)
                if (grid.number(cAusmass, j) == 0) grid.setCell(cAusmass, j, neuerSchluessel(grid, nullptr));
    }
    Posi_alle_speichern(1);
    schliessen();
}

void Positionen::Posi_Ausmassschluessel_vergeben(int nurSchluessel) {
    const Zahlenstand stand;
    if (RegieDoku) return;
    std::vector<int> neu;
    for (int r = 1; r < grid.rowCount(); ++r)
        if (grid.number(cAusmass, r) == 0) {
            grid.setCell(cAusmass, r, neuerSchluessel(grid, ausmassVergeben));
            neu.push_back(r);
        }
    if (nurSchluessel != 0 || neu.empty() || ladenFehlgeschlagen_ || nurLesen) return;
    // Every row that got a key is stored, in one transaction.
    PosiGeaendert = true;
    Posi_Zeilen_speichern(neu);
}

Werte Werte_lesen() {
    const JoxAppData ad;
    Werte w;
    w.kostenarten = Posi_Spalten_Kostenarten();
    w.mengenFormat = Hauptlayout().aZahlenFormat;  // the layout values' format, read at tenant activation
    // The settings keep colours as the settings editor writes them ("0x00EEEEEE") or as plain numbers;
    // anything else (a system colour's name) keeps the factory colour.
    auto farbe = [&](const char* key, const char* def) {
        return static_cast<std::int64_t>(
            colourtext::ParseOr(ad.ReadString("Positionen", key, def), colourtext::ParseOr(def, 0)));
    };
    w.totalFarbe = farbe("TotalFarbe", "16508897");
    w.umbruchFarbe = farbe("SeitenumbruchFarbe", "12774354");
    w.spaltenFarbe = farbe("SpaltenTxtFarbe", "15658734");
    w.titelwort = IniTexte::Text("T_34");
    w.vonOben = IniTexte::Text("T_793");
    // The markers as the language table spells them; a missing text keeps the marker itself.
    auto marke = [](const char* key, const std::string& def) {
        const std::string t = IniTexte::Text(key);
        return t == "xx-xx" || t.empty() ? def : t;
    };
    w.zwischen2 = marke("T_1298", "Z**");
    w.titelMarken = {marke("T_1300", "T**"), marke("T_1305", "T***"), marke("T_1306", "T****"),
                     marke("T_1307", "T*****")};
    w.totalWort = IniTexte::Text("T_123");
    w.kleinschrift = ad.ReadInteger("Rudud", "Kleinschrift", 0) == 1;
    w.fotoNeu = ad.ReadString("Rudud", "FotoNeuerOrdner", "");
    w.fotoAlt = ad.ReadString("Rudud", "FotoAlterOrdner", "");
    w.mwstNeu = ad.ReadBool("MWSTSatzNeu", "aktiv", false);
    w.tabsAn = ad.ValueExists("Positionen", "TabAktiv") && ad.ReadBool("Positionen", "TabAktiv", false);
    const int t3 = ad.ReadInteger("Positionen", "Tab3", 180);
    w.tabs = {ad.ReadInteger("Positionen", "Tab1", 6), ad.ReadInteger("Positionen", "Tab2", 144), t3,
              ad.ReadInteger("Positionen", "Tab4", t3), ad.ReadInteger("Positionen", "Tab5", t3),
              ad.ReadInteger("Positionen", "Tab6", t3)};
    return w;
}

}  // namespace posi
