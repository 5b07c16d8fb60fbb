// The statement texts are the write format of every stored file: compared byte for byte.
#include "datastore/Base64.h"
#include "datastore/TableKinds.h"
#include "datastore/TpFrmSQLite.h"
#include "datastore/TpSQLitefrm.h"

#include <gtest/gtest.h>

namespace {

// Counts occurrences that do not overlap, since the search resumes behind each hit. The piece must
// not be empty: p would then never advance and the loop would not end.
int countOf(const std::string& s, const std::string& piece) {
    int n = 0;
    for (size_t p = 0; (p = s.find(piece, p)) != std::string::npos; p += piece.size()) ++n;
    return n;
}

// The length is compared first because the sizes are unsigned. With a tail longer than the text,
// the subtraction would wrap to a huge position.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

struct Golden {
    int kind;
    const char* text;
};

// The type words are compared as they stand, INTEGET included, since they decide how SQLite stores
// the values. Kinds 0 and 43 have no primary key, so a replacing insert into them has nothing to
// replace and adds a row. Kinds 14 and 32 have a key of two columns.
TEST(CreationTexts, WholeTextsOfSmallTables) {
    const Golden cases[] = {
        {0, "CREATE TABLE JoxTable (TEXTFELD1 TEXT,TEXTFELD2 TEXT,INTFELD1 SMALLINT,INTFELD2 SMALLINT)"},
        {1, "CREATE TABLE JoxTable (ZK_NR TEXT,ZK_TEXT TEXT,ZK_TAGE1 INTEGER,ZK_TAGE2 INTEGER,ZK_TAGE3 INTEGER,"
            "ZK_PROZ1 REAL,ZK_PROZ2 REAL,ZK_PROZ3 REAL,ZK_BHALIAS TEXT,PRIMARY KEY (ZK_NR))"},
        {8, "CREATE TABLE JoxTable (BA_NR TEXT,BA_ESR TEXT,BA_ZEILE1 TEXT,BA_ZEILE2 TEXT,BA_TNR TEXT,BA_KID TEXT,"
            "BA_KONTO TEXT,BA_BANKNR TEXT,PRIMARY KEY (BA_NR))"},
        {9, "CREATE TABLE JoxTable (DS_NR INTEGET,DS_STATUSTXT TEXT,PRIMARY KEY (DS_NR))"},
        {12, "CREATE TABLE JoxTable (PR_KBEZ TEXT,PR_BEZ TEXT,PR_STATUS INTEGER,PR_ALIASINT TEXT,PR_ORDNER TEXT,"
             "PRIMARY KEY (PR_ALIASINT))"},
        {14, "CREATE TABLE JoxTable (DK_GRUPPE TEXT,DK_KBEZ TEXT,DK_BEZ TEXT,DK_STATUS INTEGER,DK_ALIASINT TEXT,"
             "DK_ALIASDOKU TEXT,DK_FAKDAT TEXT,DK_ERFDAT TEXT,DK_BEZDAT TEXT,DK_BRUTTO REAL,DK_NETTO REAL,"
             "DK_BRUTTO2 REAL,DK_NETTO2 REAL,DK_TAGE INTEGER,DK_FAKNR TEXT,DK_REGIE INTEGER,DK_DOKUTYP TEXT,"
             "DK_SITRECHNUNG INTEGER,DK_INUSEFROM TEXT,DK_PFAD TEXT,DK_KATALOG TEXT,"
             "PRIMARY KEY (DK_ALIASDOKU, DK_GRUPPE))"},
        {16, "CREATE TABLE XY_JoxRudud (NR1 TEXT,SUCHTXT TEXT,TEXT BLOB,INTZAHL1 INTEGER,PRIMARY KEY (NR1))"},
        {17, "CREATE TABLE JoxZUGFeRD (ZUG_KEY TEXT,ZUG_TEXT TEXT,PRIMARY KEY (ZUG_KEY))"},
        {32, "CREATE TABLE JoxPosi (PKEY INTEGER,RAPNR INTEGER,POSNR TEXT,KETYP TEXT,POSTXT BLOB,SPNR INTEGER,"
             "SPTXT TEXT,MEH TEXT,MENGE REAL,PREIS REAL,PREISCOLOR INTEGER,TOTAL REAL,NETTO INTEGER,KATALOG TEXT,"
             "VERBAND INTEGER,FALL INTEGET,MWSTTYP TEXT,RABFAKT REAL,PICTURE TEXT,PICWEITE INTEGER,"
             "PICHOEHE INTEGER,AUSMASS INTEGER,TOTAL2 DOUBLE,PRIMARY KEY (PKEY, RAPNR))"},
        {34, "CREATE TABLE JoxRapKopf (PKEY INTEGER,IFOLGE INTEGER,PERIODE TEXT,HINWEIS TEXT,BESCHRIEB BLOB,"
             "PRIMARY KEY (PKEY))"},
        {43, "CREATE TABLE ESRTable (ESR_FAKNR TEXT,ESR_ZEILE TEXT,ESR_TEILNEHMERNR TEXT,ESR_KUNDENID TEXT,"
             "ESR_KONTO TEXT,ESR_IBANNR TEXT)"},
    };
    for (const auto& c : cases) EXPECT_EQ(TpSQLitefrm::CreateTableSql(c.kind), c.text) << "kind " << c.kind;
}

TEST(CreationTexts, LongTablesKeepOrderAndTypeWords) {
    std::string kondi = TpSQLitefrm::CreateTableSql(31);
    // Searching backwards from position 0 can only match at the very start, so a result of 0 means
    // "starts with". The long tables are checked by their head, their end or a middle piece, and
    // some also by their column count.
    EXPECT_EQ(kondi.rfind("CREATE TABLE JoxKondi (PKEY TEXT,TXT01 TEXT,PRO01 REAL,FIX01 REAL,TXT02 TEXT,", 0), 0u);
    EXPECT_NE(kondi.find("TXT10 TEXT,PRO10 REAL,FIX10 REAL,STRA INTEGER,MERA INTEGER,RAB2 INTEGER,NETT INTEGER,"
                         "EXKL INTEGER,RUND INTEGER,PRIMARY KEY (PKEY))"),
              std::string::npos);
    // PKEY, ten groups of TXT, PRO and FIX, and six integer columns: 1 + 30 + 6 = 37.
    EXPECT_EQ(tablekinds::columnNames(31).size(), 37u);

    std::string log = TpSQLitefrm::CreateTableSql(42);
    EXPECT_EQ(log.rfind("CREATE TABLE JoxAppRapLog (AL_RAPNR INTEGER,", 0), 0u);
    EXPECT_TRUE(endsWith(log, ",AL_FAKTOR REAL,AL_ROWNR INTEGER,AL_XLSNAME TEXT)")) << log;

    std::string art = TpSQLitefrm::CreateTableSql(80);
    // Both classes must give the same text for the article table. Its IF NOT EXISTS, which the
    // other creation texts shown here lack, is what lets the statement run on a file that already
    // has the table.
    EXPECT_EQ(art, TpFrmSQLite::CreateArticleTable());
    EXPECT_EQ(art.rfind("CREATE TABLE IF NOT EXISTS ART_JoxRudud (ARTNR1 TEXT,ARTNR2 TEXT,SUCHTXT TEXE,ARTTXT BLOB,"
                        "STXT1 TEXT,",
                        0),
              0u);
    EXPECT_NE(art.find("VK10 DOUBLE,VK1B DOUBLE,"), std::string::npos);
    EXPECT_NE(art.find("KSTEENT TEXT,ORI1 SMALLINT,"), std::string::npos);
    EXPECT_TRUE(endsWith(art, ",ORI10 SMALLINT,EU_LINK TEXT,PROD_LINK TEXT,EAN_TXT BLOB,EAN_GRKL SMALLINT,"
                              "PRIMARY KEY (ARTNR1))"))
        << art;
    EXPECT_EQ(tablekinds::columnNames(80).size(), 77u);
    EXPECT_EQ(TpSQLitefrm::CreateTableSql(20), "");  // the working database itself has no table
}

TEST(InsertTexts, WholeTexts) {
    // These texts do not all follow one pattern, so they are spelled out. The bank insert names
    // BA_TYP, which the creation text lacks. The document insert has a blank after :DK_BRUTTO and
    // no closing semicolon. With false it stops at "VALUES (", leaving the values to be appended.
    const std::pair<std::string, const char*> cases[] = {
        {TpSQLitefrm::InsertSqlZahlkond(),
         "INSERT OR REPLACE INTO JoxTable (ZK_NR,ZK_TEXT,ZK_TAGE1,ZK_TAGE2,ZK_TAGE3,ZK_PROZ1,ZK_PROZ2,ZK_PROZ3,"
         "ZK_BHALIAS) VALUES (:ZK_NR,:ZK_TEXT,:ZK_TAGE1,:ZK_TAGE2,:ZK_TAGE3,:ZK_PROZ1,:ZK_PROZ2,:ZK_PROZ3,"
         ":ZK_BHALIAS);"},
        {TpSQLitefrm::InsertSqlMwSt(),
         "INSERT OR REPLACE INTO JoxTable (MW_TYP,MW_SATZ,MW_ALIAS) VALUES (:MW_TYP,:MW_SATZ,:MW_ALIAS)"},
        {TpSQLitefrm::InsertSqlBank(),
         "INSERT OR REPLACE INTO JoxTable (BA_NR,BA_ESR,BA_ZEILE1,BA_ZEILE2,BA_TNR,BA_KID,BA_KONTO,BA_BANKNR,BA_TYP) "
         "VALUES (:BA_NR,:BA_ESR,:BA_ZEILE1,:BA_ZEILE2,:BA_TNR,:BA_KID,:BA_KONTO,:BA_BANKNR,:BA_TYP);"},
        {TpSQLitefrm::InsertSqlKopfFuss(),
         "INSERT OR REPLACE INTO XY_JoxRudud (NR1,SUCHTXT,TEXT,INTZAHL1) VALUES (:NR1,:SUCHTXT,:TEXT,:INTZAHL1)"},
        {TpSQLitefrm::InsertSqlZUGFeRDStamm(),
         "INSERT OR REPLACE INTO JoxZUGFeRD (ZUG_KEY,ZUG_TEXT) VALUES (:ZUG_KEY,:ZUG_TEXT)"},
        {TpSQLitefrm::InsertSqlJoxRapKopf(),
         "INSERT OR REPLACE INTO JoxRapKopf (PKEY,IFOLGE,PERIODE,HINWEIS,BESCHRIEB) VALUES "
         "(:PKEY,:IFOLGE,:PERIODE,:HINWEIS,:BESCHRIEB);"},
        {TpSQLitefrm::InsertSqlDoku(true),
         "INSERT OR REPLACE INTO JoxTable (DK_GRUPPE,DK_KBEZ,DK_BEZ,DK_STATUS,DK_ALIASINT,DK_ALIASDOKU,DK_FAKDAT,"
         "DK_ERFDAT,DK_BEZDAT,DK_BRUTTO,DK_NETTO,DK_BRUTTO2,DK_NETTO2,DK_TAGE,DK_FAKNR,DK_REGIE,DK_DOKUTYP,"
         "DK_SITRECHNUNG,DK_INUSEFROM,DK_PFAD,DK_KATALOG) VALUES (:DK_GRUPPE,:DK_KBEZ,:DK_BEZ,:DK_STATUS,"
         ":DK_ALIASINT,:DK_ALIASDOKU,:DK_FAKDAT,:DK_ERFDAT,:DK_BEZDAT,:DK_BRUTTO ,:DK_NETTO,:DK_BRUTTO2,"
         ":DK_NETTO2,:DK_TAGE,:DK_FAKNR,:DK_REGIE,:DK_DOKUTYP,:DK_SITRECHNUNG,:DK_INUSEFROM,:DK_PFAD,"
         ":DK_KATALOG)"},
        {TpSQLitefrm::InsertSqlDoku(false),
         "INSERT OR REPLACE INTO JoxTable (DK_GRUPPE,DK_KBEZ,DK_BEZ,DK_STATUS,DK_ALIASINT,DK_ALIASDOKU,DK_FAKDAT,"
         "DK_ERFDAT,DK_BEZDAT,DK_BRUTTO,DK_NETTO,DK_BRUTTO2,DK_NETTO2,DK_TAGE,DK_FAKNR,DK_REGIE,DK_DOKUTYP,"
         "DK_SITRECHNUNG,DK_INUSEFROM,DK_PFAD,DK_KATALOG) VALUES ("},
    };
    for (const auto& [got, want] : cases) EXPECT_EQ(got, want);
}

TEST(InsertTexts, EveryColumnHasItsParameterAndTheSemicolonRule) {
    struct Case {
        std::string text;
        int kind;
        bool semicolon;
    };
    const Case cases[] = {
        {TpSQLitefrm::InsertSqlZUGFeRDFall(), 23, false}, {TpSQLitefrm::InsertSqlStaffelrabatt(), 3, true},
        {TpSQLitefrm::InsertSqlMengenrabatt(), 2, true},  {TpSQLitefrm::InsertSqlWaehrung(), 4, true},
        {TpSQLitefrm::InsertSqlRabatttext(), 5, true},    {TpSQLitefrm::InsertSqlDoktyp(), 6, true},
        {TpSQLitefrm::InsertSqlAdresstyp(), 7, true},     {TpSQLitefrm::InsertSqlAdressen(), 10, true},
        {TpSQLitefrm::InsertSqlDokustatus(), 9, true},    {TpSQLitefrm::InsertSqlProjekt(), 12, false},
        {TpSQLitefrm::InsertSqlTextbau(), 13, false},     {TpSQLitefrm::InsertSqlKatalog(), 15, false},
        {TpSQLitefrm::InsertSqlJoxBasis(), 21, true},     {TpSQLitefrm::InsertSqlJoxAdressen(), 22, true},
        {TpSQLitefrm::InsertSqlJoxKondi(), 31, true},     {TpSQLitefrm::InsertSqlJoxPosi(), 32, true},
        {TpSQLitefrm::InsertSqlJoxAusmass(), 41, true},   {TpSQLitefrm::InsertSqlJoxAppRapLog(), 42, true},
        {TpSQLitefrm::InsertSqlESRTable(), 43, true},     {TpSQLitefrm::InsertSqlArticle(), 80, true},
    };
    // The expected text is built from the column definitions, so a column added there without its
    // insert parameter shows up here. Kind 9 gives the list "DS_NR,DS_STATUSTXT" and the
    // parameters ":DS_NR,:DS_STATUSTXT". The first name goes in without a comma, each later one
    // with a comma before it. The semicolon follows the flag, as the texts differ in it.
    for (const auto& c : cases) {
        std::vector<std::string> cols = tablekinds::columnNames(c.kind);
        std::string list, params;
        for (const auto& n : cols) {
            list += (list.empty() ? "" : ",") + n;
            params += (params.empty() ? ":" : ",:") + n;
        }
        std::string want = "INSERT OR REPLACE INTO " + std::string(tablekinds::find(c.kind)->realTable) + " (" +
                           list + ") VALUES (" + params + ")" + (c.semicolon ? ";" : "");
        EXPECT_EQ(c.text, want) << "kind " << c.kind;
    }
    EXPECT_EQ(TpFrmSQLite::InsertSqlArticle(), TpSQLitefrm::InsertSqlArticle());
    // Each parameter has one colon, so this is one parameter for each of the 77 article columns.
    EXPECT_EQ(countOf(TpSQLitefrm::InsertSqlArticle(), ":"), 77);
    EXPECT_NE(TpSQLitefrm::InsertSqlJoxKondi().find(",TXT09,PRO09,FIX09,TXT10,PRO10,FIX10,STRA,"), std::string::npos);
}

TEST(UpdateTexts, ArticlePricesAndBuiltUpdates) {
    std::string prices = TpSQLitefrm::UpdateSqlArticlePrices("A'1");
    // Each of the ten price groups takes three numbered parameters: STXTn is 3n-2, MEHn is 3n-1
    // and VKn is 3n, which ends with VK10 as ?30. Values must be bound in that order. The article
    // number is no parameter but part of the text, with its quote doubled.
    EXPECT_EQ(prices.rfind("UPDATE ART_JoxRudud SET STXT1 = ?1,MEH1 = ?2,VK1 = ?3,STXT2 = ?4,", 0), 0u);
    EXPECT_NE(prices.find(",STXT10 = ?28,MEH10 = ?29,VK10 = ?30 WHERE ARTNR1 = 'A''1'"), std::string::npos);
    EXPECT_TRUE(endsWith(prices, "VK10 = ?30 WHERE ARTNR1 = 'A''1'")) << prices;

    // The first line names the table. The second is the key: it is set like the other columns and
    // also forms the WHERE. A line is split at its first "=", so "AD_MEMO=a=b" keeps "a=b" as its
    // value. Every value is written as quoted text, numbers included.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"Tabelle=JoxTable", "DK_ALIASDOKU=D1", "DK_BEZDAT=2024.05.17"},
         "UPDATE JoxTable SET DK_ALIASDOKU='D1',DK_BEZDAT='2024.05.17' WHERE DK_ALIASDOKU = 'D1'"},
        {{"Tabelle=JoxTable", "AD_NR=O'Neil", "AD_MEMO=a=b"},
         "UPDATE JoxTable SET AD_NR='O''Neil',AD_MEMO='a=b' WHERE AD_NR = 'O''Neil'"},
        {{"Tabelle=JoxTable", "TB_NR=7"}, "UPDATE JoxTable SET TB_NR='7' WHERE TB_NR = '7'"},
    };
    for (const auto& [lines, want] : cases) EXPECT_EQ(TpSQLitefrm::BuildUpdateSql(lines), want);
}

TEST(CopyText, ReportPositionsWithAndWithoutQuantities) {
    // In the select the new report number takes the place of RAPNR, and the other columns stand in
    // the same order as in the insert list. Values are assigned by position, so a column added to
    // one list must go to the same place in the other.
    const std::string head =
        "INSERT INTO JoxPosi (PKEY,RAPNR,POSNR,KETYP,POSTXT,SPNR,SPTXT,MEH,MENGE,PREIS,PREISCOLOR,TOTAL,NETTO,"
        "KATALOG,VERBAND,FALL,MWSTTYP,RABFAKT,PICTURE,PICWEITE,PICHOEHE,AUSMASS,TOTAL2) SELECT PKEY,7,POSNR,KETYP,"
        "POSTXT,SPNR,SPTXT,MEH,";
    EXPECT_EQ(TpSQLitefrm::CopyRapPositions(7, 3, false),
              head + "MENGE,PREIS,PREISCOLOR,TOTAL,NETTO,KATALOG,VERBAND,FALL,MWSTTYP,RABFAKT,PICTURE,PICWEITE,"
                     "PICHOEHE,AUSMASS,TOTAL2 FROM JoxPosi WHERE JoxPosi.RAPNR LIKE 3");
    // Clearing puts the constant 0 in the places of MENGE and TOTAL. TOTAL2 is still read from the
    // source row, just as the prices are.
    EXPECT_EQ(TpSQLitefrm::CopyRapPositions(7, 3, true),
              head + "0,PREIS,PREISCOLOR,0,NETTO,KATALOG,VERBAND,FALL,MWSTTYP,RABFAKT,PICTURE,PICWEITE,"
                     "PICHOEHE,AUSMASS,TOTAL2 FROM JoxPosi WHERE JoxPosi.RAPNR LIKE 3");
}

TEST(ArticleStatements, Selects) {
    std::string list = TpFrmSQLite::ArticleColumnList();
    EXPECT_EQ(list.rfind("ARTNR1,ARTNR2,SUCHTXT,ARTTXT,STXT1,", 0), 0u);
    EXPECT_EQ(list.substr(list.size() - 9), ",EAN_GRKL");
    // 76 commas separate 77 names, the column count of the article table. The list must hold every
    // column exactly once even though it ends with EAN_GRKL.
    EXPECT_EQ(countOf(list, ","), 76);
    EXPECT_EQ(TpFrmSQLite::ArticleSelectSql(), "SELECT " + list + " FROM ART_JoxRudud order by ARTNR1");
    EXPECT_EQ(TpFrmSQLite::ArticleSelectAscSql(), "select " + list + " from ART_JoxRudud order by ARTNR1 asc");
    // The list select fetches 34 columns: four leading ones, then all units, all prices and all
    // scale texts. The groups stand one after another, unlike in the price update, so reading by
    // position would need a different order there.
    EXPECT_EQ(TpFrmSQLite::ArticleListSql(),
              "SELECT ARTNR1,ARTNR2,SUCHTXT,ARTTXT,MEH1,MEH2,MEH3,MEH4,MEH5,MEH6,MEH7,MEH8,MEH9,MEH10,VK1,VK2,VK3,"
              "VK4,VK5,VK6,VK7,VK8,VK9,VK10,STXT1,STXT2,STXT3,STXT4,STXT5,STXT6,STXT7,STXT8,STXT9,STXT10 FROM "
              "ART_JoxRudud order by ARTNR1");
    EXPECT_EQ(TpFrmSQLite::ArticlePrefixSql("O'1"),
              "SELECT ARTNR1,SUCHTXT FROM ART_JoxRudud WHERE ARTNR1 LIKE 'O''1%' ORDER BY ARTNR1");
}

TEST(Base64, Encoding) {
    const std::pair<std::string, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"foobar", "Zm9vYmFy"},
        {std::string("\0\xff\xfe", 3), "AP/+"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64Encode(bytes), text);
        EXPECT_EQ(Base64Decode(text), bytes);
    }
}

// Decoding takes the characters up to the first one outside the alphabet and returns the whole
// bytes they hold. Five characters carry 30 bits, which make three bytes with six bits dropped.
// Seven carry 42 bits and make five bytes. Malformed input raises no error, so a short result is
// the only sign of it.
TEST(Base64, LenientDecoding) {
    const std::pair<const char*, std::string> cases[] = {
        {"Zm9vYg", "foob"},         // padding left out
        {"Zm9vY", "foo"},           // five characters: the bytes of the first four
        {"Zm9vYmE", "fooba"},       // seven: five bytes
        {"Zm9v\nYmFy", "foo"},      // a line break ends decoding
        {"Zm9v YmFy", "foo"},       // so does a blank
        {"Zm=9vYmFy", "f"},         // and the first "="
        {"*Zm9v", ""},              // nothing before the first foreign character
        {"Zh==", "f"},              // unused low bits are not checked
    };
    for (const auto& [text, bytes] : cases) EXPECT_EQ(Base64Decode(text), bytes) << text;

    std::string all;
    // All 256 byte values go through, the zero byte included, so neither direction may treat the
    // data as a text that ends at zero.
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    std::string longText = Base64Encode(all);
    EXPECT_EQ(Base64Decode(longText), all);
    EXPECT_EQ(longText.find('\n'), std::string::npos);
    // The 76 characters before the line break are 19 groups of four and hold 19 × 3 = 57 bytes.
    // Everything behind the break is lost, so wrapped text has to be joined before it is decoded.
    EXPECT_EQ(Base64Decode(longText.substr(0, 76) + "\r\n" + longText.substr(76)), all.substr(0, 57));
}

}  // namespace
