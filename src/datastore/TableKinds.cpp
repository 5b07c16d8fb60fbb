#include "datastore/TableKinds.h"

#include <algorithm>
#include <map>
#include <memory>

namespace tablekinds {
namespace {

using Cols = std::vector<Column>;

// Strings built at start-up (numbered groups) must outlive the string_views that point at them.
std::vector<std::unique_ptr<std::string>>& namePool() {
    static std::vector<std::unique_ptr<std::string>> pool;
    return pool;
}

std::string_view keep(std::string s) {
    namePool().push_back(std::make_unique<std::string>(std::move(s)));
    return *namePool().back();
}

void addNumbered(Cols& c, std::string_view prefix, std::string_view type, std::string_view suffix = "") {
    for (int i = 1; i <= 10; ++i)
        c.push_back({keep(std::string(prefix) + std::to_string(i) + std::string(suffix)), type});
}

Cols kondiColumns() {
    Cols c{{"PKEY", "TEXT"}};
    for (int i = 1; i <= 10; ++i) {
        std::string nn = (i < 10 ? "0" : "") + std::to_string(i);
        c.push_back({keep("TXT" + nn), "TEXT"});
        c.push_back({keep("PRO" + nn), "REAL"});
        c.push_back({keep("FIX" + nn), "REAL"});
    }
    for (auto n : {"STRA", "MERA", "RAB2", "NETT", "EXKL", "RUND"}) c.push_back({n, "INTEGER"});
    return c;
}

Cols articleColumns() {
    Cols c{{"ARTNR1", "TEXT"}, {"ARTNR2", "TEXT"}, {"SUCHTXT", "TEXE"}, {"ARTTXT", "BLOB"}};
    addNumbered(c, "STXT", "TEXT");
    c.push_back({"VERBAND", "SMALLINT"});
    c.push_back({"TYP", "SMALLINT"});
    c.push_back({"WAEHRUNG", "TEXT"});
    addNumbered(c, "MEH", "TEXT");
    addNumbered(c, "MWST", "SMALLINT");
    addNumbered(c, "VK", "DOUBLE");
    addNumbered(c, "VK", "DOUBLE", "B");
    for (auto n : {"EAN", "LIEFADR", "KARTBEL", "KARTENT", "KSTEBEL", "KSTEENT"}) c.push_back({n, "TEXT"});
    addNumbered(c, "ORI", "SMALLINT");
    c.push_back({"EU_LINK", "TEXT"});
    c.push_back({"PROD_LINK", "TEXT"});
    c.push_back({"EAN_TXT", "BLOB"});
    c.push_back({"EAN_GRKL", "SMALLINT"});
    return c;
}

Cols allOf(std::initializer_list<std::string_view> names, std::string_view type) {
    Cols c;
    for (auto n : names) c.push_back({n, type});
    return c;
}

std::map<int, TableDef> buildDefs() {
    std::map<int, TableDef> m;
    auto add = [&](int kind, std::string_view table, Cols cols, std::vector<std::string_view> keys,
                   std::string_view head = "") {
        TableDef d;
        d.kind = kind;
        d.table = table;
        d.realTable = table;
        d.head = head.empty() ? keep("CREATE TABLE " + std::string(table) + " (") : head;
        d.columns = std::move(cols);
        d.keys = std::move(keys);
        m[kind] = std::move(d);
    };
    add(0, "JoxTable",
        {{"TEXTFELD1", "TEXT"}, {"TEXTFELD2", "TEXT"}, {"INTFELD1", "SMALLINT"}, {"INTFELD2", "SMALLINT"}}, {});
    add(1, "JoxTable",
        {{"ZK_NR", "TEXT"}, {"ZK_TEXT", "TEXT"}, {"ZK_TAGE1", "INTEGER"}, {"ZK_TAGE2", "INTEGER"},
         {"ZK_TAGE3", "INTEGER"}, {"ZK_PROZ1", "REAL"}, {"ZK_PROZ2", "REAL"}, {"ZK_PROZ3", "REAL"},
         {"ZK_BHALIAS", "TEXT"}},
        {"ZK_NR"});
    add(2, "JoxTable", {{"MR_BETRAG", "REAL"}, {"MR_PROZENT", "REAL"}}, {"MR_BETRAG"});
    add(3, "JoxTable", {{"SR_BETRAG", "REAL"}, {"SR_PROZENT", "REAL"}}, {"SR_BETRAG"});
    add(4, "JoxTable", {{"WA_NR", "INTEGER"}, {"WA_WAEHRUNG", "TEXT"}}, {"WA_NR"});
    add(5, "JoxTable", {{"RT_NR", "INTEGER"}, {"RT_TEXT", "TEXT"}, {"RT_PROZENT", "REAL"}, {"RT_FESTBETR", "REAL"}},
        {"RT_NR"});
    add(6, "JoxTable",
        {{"DT_NR", "TEXT"}, {"DT_BEZEICHNUNG", "TEXT"}, {"DT_BEZEICHNUNGFR", "TEXT"}, {"DT_BEZEICHNUNGIT", "TEXT"},
         {"DT_BS", "INTEGER"}, {"DT_PO", "INTEGER"}},
        {"DT_NR"});
    add(7, "JoxTable", {{"AY_NR", "TEXT"}, {"AY_BEZEICHNUNG", "TEXT"}}, {"AY_NR"});
    add(8, "JoxTable",
        allOf({"BA_NR", "BA_ESR", "BA_ZEILE1", "BA_ZEILE2", "BA_TNR", "BA_KID", "BA_KONTO", "BA_BANKNR"}, "TEXT"),
        {"BA_NR"});
    add(9, "JoxTable", {{"DS_NR", "INTEGET"}, {"DS_STATUSTXT", "TEXT"}}, {"DS_NR"});
    {
        Cols c = allOf({"AD_NR", "AD_SUCHTEXT", "AD_VORNAME", "AD_NAME", "AD_ZUSATZ", "AD_ADRESSE1", "AD_ADRESSE2",
                        "AD_PLZ", "AD_ORT", "AD_TELEFON", "AD_TELEFON2", "AD_FAX", "AD_NATEL", "AD_EMAIL",
                        "AD_WEBSEITE", "AD_MEMO", "AD_ANREDE", "AD_ART", "AD_BRIEFANREDE"},
                       "TEXT");
        c.push_back({"AD_SPRACHE", "INTEGER"});
        add(10, "JoxTable", std::move(c), {"AD_NR"});
    }
    add(11, "JoxTable", {{"MW_TYP", "TEXT"}, {"MW_SATZ", "REAL"}, {"MW_ALIAS", "TEXT"}}, {"MW_TYP"});
    add(12, "JoxTable",
        {{"PR_KBEZ", "TEXT"}, {"PR_BEZ", "TEXT"}, {"PR_STATUS", "INTEGER"}, {"PR_ALIASINT", "TEXT"},
         {"PR_ORDNER", "TEXT"}},
        {"PR_ALIASINT"});
    add(13, "JoxTable", {{"TB_NR", "TEXT"}, {"TB_SUCHTEXT", "TEXT"}, {"TB_TEXT", "BLOB"}, {"TB_HATPICTURE", "INTEGER"}},
        {"TB_NR"});
    add(14, "JoxTable",
        {{"DK_GRUPPE", "TEXT"},    {"DK_KBEZ", "TEXT"},   {"DK_BEZ", "TEXT"},          {"DK_STATUS", "INTEGER"},
         {"DK_ALIASINT", "TEXT"},  {"DK_ALIASDOKU", "TEXT"}, {"DK_FAKDAT", "TEXT"},    {"DK_ERFDAT", "TEXT"},
         {"DK_BEZDAT", "TEXT"},    {"DK_BRUTTO", "REAL"}, {"DK_NETTO", "REAL"},        {"DK_BRUTTO2", "REAL"},
         {"DK_NETTO2", "REAL"},    {"DK_TAGE", "INTEGER"}, {"DK_FAKNR", "TEXT"},       {"DK_REGIE", "INTEGER"},
         {"DK_DOKUTYP", "TEXT"},   {"DK_SITRECHNUNG", "INTEGER"}, {"DK_INUSEFROM", "TEXT"}, {"DK_PFAD", "TEXT"},
         {"DK_KATALOG", "TEXT"}},
        {"DK_ALIASDOKU", "DK_GRUPPE"});
    add(15, "JoxTable",
        {{"KT_KATNR", "TEXT"}, {"KT_KATNAME", "TEXT"}, {"KT_KATTYP", "INTEGER"}, {"KT_KATARCHIV", "INTEGER"}},
        {"KT_KATNR"});
    add(16, "XY_JoxRudud", {{"NR1", "TEXT"}, {"SUCHTXT", "TEXT"}, {"TEXT", "BLOB"}, {"INTZAHL1", "INTEGER"}}, {"NR1"});
    add(17, "JoxZUGFeRD", {{"ZUG_KEY", "TEXT"}, {"ZUG_TEXT", "TEXT"}}, {"ZUG_KEY"});
    add(21, "JoxBasis",
        {{"PKEY", "TEXT"}, {"DART", "TEXT"}, {"ERFD", "TEXT"}, {"DNUM", "TEXT"}, {"FDAT", "TEXT"}, {"FNUM", "TEXT"},
         {"REFE", "TEXT"}, {"MEMO", "TEXT"}, {"TITE", "TEXT"}, {"ZKON", "INTEGER"}, {"STAT", "INTEGER"},
         {"NETT", "REAL"}, {"RTFT", "BLOB"}, {"SEIT", "INTEGER"}},
        {"PKEY"});
    {
        Cols c = allOf({"PKEY", "ADRN", "SUCH", "ANRE", "VORN", "NAME", "ZUSA", "ADR1", "ADR2", "PLZ", "ORT"}, "TEXT");
        for (auto n : {"PRIN", "FENS", "ADRT"}) c.push_back({n, "INTEGER"});
        c.push_back({"ADRTIT", "TEXT"});
        c.push_back({"SPRACHE", "INTEGER"});
        add(22, "JoxAdressen", std::move(c), {"PKEY"});
    }
    add(23, "JoxZUGFeRD",
        allOf({"ZUG_FALL", "ZUG_ANW_ID", "ZUG_RECH_TYP", "ZUG_DAT_TYP", "ZUG_KWF_MAIL1", "ZUG_KRED_NR",
               "ZUG_GLN_RENR", "ZUG_GLN_RETYP", "ZUG_MWST_RETYP", "ZUG_GLN_DEBINR", "ZUG_GS1_NR", "ZUG_KWF_NAME",
               "ZUG_KWF_ABT", "ZUG_KWF_MAIL2", "ZUG_MWST_DEBI", "ZUG_MWST_DEBITYP", "ZUG_KWF_BESTNR",
               "ZUG_EMAIL_FIRMA"},
              "TEXT"),
        {"ZUG_FALL"});
    add(31, "JoxKondi", kondiColumns(), {"PKEY"});
    add(32, "JoxPosi",
        {{"PKEY", "INTEGER"},    {"RAPNR", "INTEGER"},  {"POSNR", "TEXT"},      {"KETYP", "TEXT"},
         {"POSTXT", "BLOB"},     {"SPNR", "INTEGER"},   {"SPTXT", "TEXT"},      {"MEH", "TEXT"},
         {"MENGE", "REAL"},      {"PREIS", "REAL"},     {"PREISCOLOR", "INTEGER"}, {"TOTAL", "REAL"},
         {"NETTO", "INTEGER"},   {"KATALOG", "TEXT"},   {"VERBAND", "INTEGER"}, {"FALL", "INTEGET"},
         {"MWSTTYP", "TEXT"},    {"RABFAKT", "REAL"},   {"PICTURE", "TEXT"},    {"PICWEITE", "INTEGER"},
         {"PICHOEHE", "INTEGER"}, {"AUSMASS", "INTEGER"}, {"TOTAL2", "DOUBLE"}},
        {"PKEY", "RAPNR"});
    add(34, "JoxRapKopf",
        {{"PKEY", "INTEGER"}, {"IFOLGE", "INTEGER"}, {"PERIODE", "TEXT"}, {"HINWEIS", "TEXT"}, {"BESCHRIEB", "BLOB"}},
        {"PKEY"});
    add(41, "JoxAusmass",
        {{"PKEY", "TEXT"}, {"IFOLGE", "INTEGER"}, {"BLATT", "INTEGER"}, {"LAGE", "TEXT"}, {"MASSA", "REAL"},
         {"MASSB", "REAL"}, {"MASSC", "REAL"}, {"FAKTOR", "REAL"}, {"TOTAL", "REAL"}, {"AUSDAT", "TEXT"},
         {"BEMERKUNG", "TEXT"}, {"FREIEERF", "TEXT"}},
        {"PKEY", "IFOLGE"});
    add(42, "JoxAppRapLog",
        {{"AL_RAPNR", "INTEGER"}, {"AL_RAPDAT", "TEXT"}, {"AL_RAPKBEZ", "TEXT"}, {"AL_BSKBEZ", "TEXT"},
         {"AL_BSBEZ", "TEXT"}, {"AL_POSNR", "TEXT"}, {"AL_POSTXT", "TEXT"}, {"AL_SPTXT", "TEXT"}, {"AL_MEH", "TEXT"},
         {"AL_MENGE", "REAL"}, {"AL_FAKTOR", "REAL"}, {"AL_ROWNR", "INTEGER"}, {"AL_XLSNAME", "TEXT"}},
        {});
    add(43, "ESRTable",
        allOf({"ESR_FAKNR", "ESR_ZEILE", "ESR_TEILNEHMERNR", "ESR_KUNDENID", "ESR_KONTO", "ESR_IBANNR"}, "TEXT"), {});
    add(80, "ART_JoxRudud", articleColumns(), {"ARTNR1"}, "CREATE TABLE IF NOT EXISTS ART_JoxRudud (");
    m[80].table = "";  // the existence test has no name for the article table: its text runs every time
    return m;
}

const std::map<int, TableDef>& defs() {
    static const std::map<int, TableDef> d = buildDefs();
    return d;
}

}  // namespace

const TableDef* find(int tableKind) {
    auto it = defs().find(tableKind);
    return it == defs().end() ? nullptr : &it->second;
}

std::string tableName(int tableKind) {
    // Kinds below 21 without a definition of their own still name JoxTable.
    if (const TableDef* d = find(tableKind)) return std::string(d->table);
    if (tableKind < 21) return "JoxTable";
    return "";
}

std::string creationText(int tableKind) {
    const TableDef* d = find(tableKind);
    if (!d) return "";
    std::string s(d->head);
    for (size_t i = 0; i < d->columns.size(); ++i) {
        s += d->columns[i].name;
        s += ' ';
        s += d->columns[i].type;
        if (!d->keys.empty() || i + 1 < d->columns.size()) s += ',';
    }
    if (!d->keys.empty()) {
        s += "PRIMARY KEY (";
        for (size_t i = 0; i < d->keys.size(); ++i) {
            if (i) s += ", ";
            s += d->keys[i];
        }
        s += ')';
    }
    s += ')';
    return s;
}

std::vector<std::string> columnNames(int tableKind) {
    std::vector<std::string> out;
    if (const TableDef* d = find(tableKind))
        for (const auto& c : d->columns) out.emplace_back(c.name);
    return out;
}

bool hasColumn(int tableKind, std::string_view column) {
    const TableDef* d = find(tableKind);
    if (!d) return false;
    return std::any_of(d->columns.begin(), d->columns.end(), [&](const Column& c) { return c.name == column; });
}

}  // namespace tablekinds
