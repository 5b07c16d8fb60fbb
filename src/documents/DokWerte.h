#pragma once
// The base-data rows of a document's working database: the header, preface, closing text and
// cover sheet (JoxBasis B01, V01, S01, D01) and the four addresses (JoxAdressen A01 to A04), read
// all at once and written whole, and the payment date kept in the document index. Plain C++ on the
// executor's connection, which every call leaves closed.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dokwerte {

struct BasisZeile {
    std::string pkey;  // "B01", "V01", "S01", "D01"
    std::string dart, erfd, dnum, fdat, fnum, refe, memo, tite;
    int zkon = 0;
    int stat = 0;
    double nett = 0;
    std::string rtft;  // the RTF of a text row
    int seit = 0;
};

struct AdressZeile {
    std::string pkey;  // "A01" debtor, "A02" sender, "A03" delivery, "A04" copy
    std::string adrn, such, anre, vorn, name, zusa, adr1, adr2, plz, ort;
    bool prin = false;
    bool fens = false;
    int adrt = 0;
    std::string adrtit;
    std::optional<int> sprache;  // none: the column holds no value
};

struct Gelesen {
    bool ok = false;     // the database could be read
    std::string error;   // why not
    std::map<std::string, BasisZeile> basis;
    std::map<std::string, AdressZeile> adressen;
};

// Reads every base-data and address row of the document (tables created and old address tables
// given their two later columns first). A file that is not a database gives ok false.
Gelesen Lesen(const std::string& group, const std::string& alias);

// Replaces the rows whole, in one transaction: either every row is written or none (error set).
bool Schreiben(const std::string& group, const std::string& alias, const std::vector<BasisZeile>& basis,
               const std::vector<AdressZeile>& adressen, std::string& error);

// Deletes one address row at once (the clear buttons of the panels).
bool AdresseLoeschen(const std::string& group, const std::string& alias, const std::string& pkey);

// DK_BEZDAT ("yyyy.mm.dd") of the index row of the alias; nullopt without a row.
std::optional<std::string> BezahltDatum(const std::string& alias);
// Sets DK_BEZDAT of the alias's index row; in cloud mode the same update goes out as a change text.
void BezahltDatumSetzen(const std::string& alias, const std::string& date);
std::string BezahltDatumAenderung(const std::string& alias, const std::string& date);

}  // namespace dokwerte

namespace dokwerte {
// The document's address grid file DOKa_<alias>.bin beside its working database, read as our own
// grid file: one line per grid row (row 0 the heading), cells separated by tabs, UTF-8. Nullopt
// when it is missing, too large or not text.
std::optional<std::vector<std::vector<std::string>>> AdressRaster(const std::string& group, const std::string& alias);
// The rows of such a file's bytes; nullopt when they are no text grid or hold more than
// kAdressRasterZellen cells (a few addresses of 70 columns are a few hundred).
std::optional<std::vector<std::vector<std::string>>> AdressRasterZeilen(const std::string& bytes);
inline constexpr std::size_t kAdressRasterMax = 4 * 1024 * 1024;
inline constexpr std::size_t kAdressRasterZellen = 200000;
}  // namespace dokwerte
