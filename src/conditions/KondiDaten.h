#pragma once
// The conditions record of a document (table JoxKondi of its working database) and the reads of
// the cascade that go to a database: the position sums of JoxPosi and the quantity and
// graduated discount tables. Every function opens its file on the executor's connection and
// closes it again; values reach SQL only as bound parameters.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "conditions/KondiBerechnen.h"

namespace kondi {

// One JoxKondi row: "TK", "TA", "TM", "TL", "TT", "TN" or "TZ".
struct KondiSatz {
    std::string pkey;
    std::array<std::string, 10> txt{};
    std::array<double, 10> pro{}, fix{};
    int stra = 0, mera = 0, rab2 = 0, nett = 0, exkl = 0, rund = 0;
};

// The working database of a document (kind 30): folder and alias of the document.
struct Dokument {
    std::string ordner, alias;
};

// The stored rows by key, ASCII letters upper-case; a key that several rows match without case
// keeps the first row in the table (the one a single row's lookup finds).
using KondiSaetze = std::map<std::string, KondiSatz>;
// All rows of the document in one select; none when the file or the select fails.
KondiSaetze Saetze_lesen(const Dokument& doc);
std::optional<KondiSatz> Satz_aus(const KondiSaetze& saetze, const std::string& key);
// The row of one key (its case ignored).
std::optional<KondiSatz> Satz_lesen(const Dokument& doc, const std::string& key);
// Replaces the row of the record's key; false when the file or the insert fails.
bool Satz_schreiben(const Dokument& doc, const KondiSatz& satz);

// The record of one block of the grid, rows strictly between first and last; the entries that
// have no row in the grid come from the stored record.
KondiSatz Block_Satz(const TextRaster& kond, const std::string& key, int first, int last,
                     const std::optional<KondiSatz>& gespeichert = std::nullopt);
KondiSatz Schalter_Satz(const Schalter& s);

// Kondi_Block_speichern: writes only while the cascade's change flag is set.
void Kondi_Block_speichern(const Dokument& doc, const Kaskade& k, const std::string& key, int first, int last);
void Kondi_Schalter_speichern(const Dokument& doc, const Schalter& s);

// Kondi_Positionssummen: fills k.dKeSumme from JoxPosi (TOTAL or, with total2, TOTAL2) of the
// reports in the list ("000000" or an empty list: report 0); letters are the ten cost-type
// letters. Sets empty and unknown VAT classes to "A" in the database. Then writes Total 1.
void Kondi_Positionssummen(const Dokument& doc, Kaskade& k, const std::vector<std::string>& rapNrListe,
                           bool total2, const std::array<std::string, 10>& letters);

// CountReportHeaders: the work-report headers (JoxRapKopf) of the document; the table is made
// when missing. A time-and-material document without any shows no figures.
int Kondi_Rapportkoepfe_zaehlen(const Dokument& doc);

// The percent of the first stored row whose amount lies strictly above the amount; 0 when none.
double Mengenrabatt_Prozent(double amount);
double Staffelrabatt_Prozent(double amount);

// Kondi_MengenStaffel_schalten: the clicked box of row M1 or M2 with its new state; fills both
// rows, stores flag and percent in the "TM" row (a failure is ignored) and recomputes from the row.
void Kondi_MengenStaffel_schalten(const Dokument& doc, Kaskade& k, int row, bool state);

}  // namespace kondi
