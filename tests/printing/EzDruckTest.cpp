// The payment slip of a printed invoice: the declared and filled slip values, the ESR rows, and a
// QR-bill page printed to PDF through the report engine whose symbol decodes to the payload.
#include "printing/EzDruck.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include "TenantSetup.h"
#include "TestEnv.h"
#include "TestShots.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxAppData.h"
#include "platform/report/PdfExport.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/core/LayoutEngine.h"
#include "platform/report/core/RecordingEngine.h"

namespace {

namespace fs = std::filesystem;

// Two steps up from the fixture folder, then into resources. A trailing slash in the macro would
// use up one of the steps, because parent_path then strips only the slash.
const fs::path kResources = fs::path(TESSARO_FIXTURES).parent_path().parent_path() / "resources";

struct SlipTest : ::testing::Test {
    testenv::TenantFolders t;
    fs::path docFolder;
    void SetUp() override {
        t = testenv::setUpTenant();
        fs::copy(kResources / "Sprache", t.root / "prog" / "Sprache", fs::copy_options::recursive);
        // Has to agree with ordner and alias in invoice() and with the pair esrRows() opens, since
        // the ESR rows of the document are looked up under these names.
        docFolder = t.data / "Dokumente" / "Bau" / "RE1";
        fs::create_directories(docFolder);
        JoxAppData a;
        // The settings file lives in the user's folder, shared by the tests of this run.
        for (const char* section : {"EZ", "ESR", "QR", "Logo2", "RegieRechnung", "Absender"}) a.EraseSection(section);
        // With this value the slip titles come out in German, as the title checks expect. Writing
        // it in every set-up keeps a language stored by an earlier test from carrying over.
        a.WriteString("Orvel Rudud", "Sprache", true, "0");
    }
    void TearDown() override { testenv::tearDownTenant(); }

    // Panels are addressed from outside by numbers counted from one: the 1 passed to Fill means
    // panels[0], the payer, and a 3 means panels[2], the copy. panels[3] is the sender and becomes
    // the creditor. The "DE-" prefix on the payer's postcode is deliberate input, as the payload
    // has to carry the country on a line of its own.
    EzDokumentDaten invoice() const {
        EzDokumentDaten d;
        d.panels[0] = {"Anna", "Müller", "", "Seeweg 3", "", "DE-79539", "Lörrach"};
        d.panels[2] = {"", "Kopie AG", "", "Nebenweg 1", "", "3000", "Bern"};
        d.panels[3] = {"", "Muster Maler AG", "", "Bahnhofstrasse 12", "", "8001", "Zürich"};
        d.endTotalText = "1'213.10";
        d.fakNr = "RE-2024/017";
        d.dokNr = "D17";
        d.ordner = "Bau";
        d.alias = "RE1";
        // The last value is the slip kind. Fill declares it one higher as iEZ, so that 0 is left
        // for "no slip"; kind 2 becomes iEZ 3, a QR-bill.
        d.bank = BankZeile{"Musterbank", "8001 Zürich", "01-12345-6", "", "CH44 3199 9123 0008 8901 2", 2};
        return d;
    }
};

// The marker tells a variable that was never declared from one declared with empty content, which
// several tests expect.
std::string var(const report::Engine& e, const std::string& name) {
    const report::Value* v = e.declarations().find(report::DeclKind::Variable, name);
    return v ? v->content : "<none>";
}

// Opens the invoice's own database, counts, and closes it again so that a following Fill or query
// does not meet a connection left open here.
int esrRows() {
    TpSQLitefrm::JoxSqlConnect_DB(40, "Bau", "RE1");
    const int n = TpSQLitefrm::CountAllRecordsInTable("ESRTable");
    TpSQLitefrm::CloseDataBase();
    return n;
}

TEST_F(SlipTest, FillSplitsTheAmountAndBuildsReferenceLinesAndPayload) {
    report::RecordingEngine e;
    EzWerte werte;
    EzLaufstatus lauf;
    LLA4Ez ez(e, werte);
    ez.Define(lauf);
    EXPECT_EQ(var(e, "iQR1Ob"), "192");
    EXPECT_EQ(var(e, "vQRCodeTxt"), "SPC\n0200\n1\nCH4431999123000889012");
    // The declaration carries sample values. This one is two centimes off the invoice's total, so
    // a Fill that left the sample standing would fail the "1 213.10" check further down.
    EXPECT_EQ(var(e, "vQR_E_Betrag_Txt"), "1213.12");

    // The last three arguments are the number of the payer's panel, the currency and whether the
    // amount is left blank.
    const EzFillErgebnis r = ez.Fill(lauf, invoice(), 1, "Musterbank", 1, "CHF", false);
    ASSERT_TRUE(r.gefuellt);
    EXPECT_EQ(var(e, "vEZ7"), "1213");
    EXPECT_EQ(var(e, "vEZ8"), "10");
    EXPECT_EQ(var(e, "vEZ1"), "Musterbank\r\n8001 Zürich");
    EXPECT_EQ(var(e, "vEZ16"), "FakNr: RE-2024/017");
    EXPECT_EQ(var(e, "vEZ11"), werte.aESR2a);
    // A QR or ESR reference has 27 digits, the last of them a check digit.
    EXPECT_EQ(werte.aESR2a.size(), 27u);
    // The invoice number "RE020240017" counts in the reference with its digits.
    EXPECT_NE(werte.aESR2a.find("20240017"), std::string::npos);
    // One amount appears in three forms: grouped with a space on the slip, split into 1213 and 10
    // for the older slip fields, and as plain 1213.10 in the payload.
    EXPECT_EQ(var(e, "vQR_E_Betrag_Txt"), "1 213.10");
    EXPECT_EQ(var(e, "vQR_Z_Waehrung_Txt"), "CHF");
    EXPECT_EQ(var(e, "bESRp"), "false");
    EXPECT_EQ(var(e, "vQR_E_Titel_Txt"), "Empfangsschein");
    EXPECT_EQ(var(e, "vQR_Z_Titel_Txt"), "Zahlteil");
    EXPECT_EQ(var(e, "vQRCodeTxt"), r.qr.payload);
    // A reader finds the payload's fields by line position, so an empty field must still keep its
    // line: the seven blank lines before the amount are the unused ultimate creditor. The account
    // loses its spaces, umlauts are written out ("Zürich" as "Zuerich"), and "DE-79539" is divided
    // into postcode 79539 and country DE.
    EXPECT_EQ(r.qr.payload,
              "SPC\n0200\n1\nCH4431999123000889012\n"
              "S\nMuster Maler AG\nBahnhofstrasse 12\n\n8001\nZuerich\nCH\n"
              "\n\n\n\n\n\n\n1213.10\nCHF\n"
              "S\nAnna Mueller\nSeeweg 3\n\n79539\nLoerrach\nDE\n"
              "QRR\n" + werte.aESR2a + "\n\nEPD");
    const std::string block = var(e, "vQR_Z_KontoZahlbarAn_Rtf");
    EXPECT_NE(block.find("Konto / Zahlbar an"), std::string::npos);
    EXPECT_NE(block.find("Zahlbar durch"), std::string::npos);
    EXPECT_NE(block.find("Seeweg 3"), std::string::npos);
}

TEST_F(SlipTest, EsrPlusEuroAndPayerPanel) {
    JoxAppData().WriteFloat("EZ", "printseparat", true, 1);
    report::RecordingEngine e;
    EzWerte werte;
    EzLaufstatus lauf;
    lauf.DruckWaehrung = "€";
    lauf.DruckSprache = 1;
    // Names the same payer as the 3 given to Fill below, which is panels[2], and the text repeats
    // that panel's name.
    lauf.EzAdrNr = 3;
    lauf.EzAdressText = "Kopie AG";
    LLA4Ez ez(e, werte);
    ez.Define(lauf);
    const EzFillErgebnis r = ez.Fill(lauf, invoice(), 1, "Musterbank", 3, "€", true);
    // The last argument of Fill is true here, so the francs and centimes of both slip parts and
    // the two QR amounts must be emptied, not left with their sample values.
    for (const char* n : {"vEZ7", "vEZ8", "vEZ9", "vEZ10", "vQR_E_Betrag_Txt", "vQR_Z_Betrag_Txt"})
        EXPECT_EQ(var(e, n), "") << n;
    EXPECT_EQ(var(e, "bESRp"), "true");
    EXPECT_EQ(var(e, "vQR_Z_Betrag_Titel"), "Betrag");  // the declared heading stays
    EXPECT_EQ(var(e, "vQR_E_Waehrung_Txt"), "EUR");
    EXPECT_NE(var(e, "vEZ12").find("Kopie AG"), std::string::npos);
    // The missing amount keeps its blank line ahead of the currency, and "€" is written as EUR.
    // The postcode "3000" has no country prefix, so the country becomes CH.
    EXPECT_NE(r.qr.payload.find("\n\nEUR\nS\nKopie AG\nNebenweg 1\n\n3000\nBern\nCH\n"), std::string::npos);
    // The titles follow the user's language, the headings inside the block the print language.
    EXPECT_EQ(var(e, "vQR_Z_Titel_Txt"), "Zahlteil");
    EXPECT_EQ(var(e, "vQR_Z_Waehrung_Titel"), "Monnaie");
}

TEST_F(SlipTest, NoBankLeavesTheDeclarationAndEveryFillAddsAnEsrRow) {
    report::RecordingEngine e;
    EzWerte werte;
    EzLaufstatus lauf;
    LLA4Ez ez(e, werte);
    ez.Define(lauf);
    // Bank number 0 means that no bank was chosen. Fill then returns without a slip, and the
    // checks below make sure that it wrote no ESR row either.
    EXPECT_FALSE(ez.Fill(lauf, invoice(), 0, "keine Bank", 1, "CHF", false).gefuellt);
    EXPECT_EQ(var(e, "vEZ7"), "");
    EXPECT_EQ(esrRows(), 0);
    for (int i = 0; i < 3; ++i) ez.Fill(lauf, invoice(), 1, "Musterbank", 1, "CHF", false);
    EXPECT_EQ(esrRows(), 3);
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(40, "Bau", "RE1"));
    SqlDataSet& ds = TpSQLitefrm::dataSet();
    // The three rows come from the same invoice, so whichever record is returned first can be
    // compared.
    ds.setCommandText("select * from ESRTable");
    ASSERT_TRUE(ds.open());
    // The table stores the safe form with underscores, whereas the slip's vEZ16 line shows the
    // number as typed.
    EXPECT_EQ(ds.fieldByName("ESR_FAKNR").asString(), "RE_2024_017");
    EXPECT_EQ(ds.fieldByName("ESR_ZEILE").asString(), werte.aESR2a);
    EXPECT_EQ(ds.fieldByName("ESR_TEILNEHMERNR").asString(), "01-12345-6");
    ds.close();
    TpSQLitefrm::CloseDataBase();
}

// A bank without its row in the bank table: no slip, the fill says why, and nothing of the bank
// read before (its account, participant number, slip type) reaches this document's slip.
TEST_F(SlipTest, ABankWithoutItsRowPrintsNoSlipAndKeepsNothingOfTheBankBefore) {
    // Declared outside the inner block on purpose: the values outlive the first engine and slip
    // object, so whatever the first bank left in them would show up in the second document.
    EzWerte werte;
    EzLaufstatus lauf;
    {
        report::RecordingEngine e;
        LLA4Ez ez(e, werte);
        ez.Define(lauf);
        ASSERT_TRUE(ez.Fill(lauf, invoice(), 1, "Musterbank", 1, "CHF", false).gefuellt);
        // Guards the point of the test: unless the first bank's account was really stored, finding
        // it empty later would prove nothing.
        ASSERT_EQ(werte.aBankNr, "CH44 3199 9123 0008 8901 2");
    }
    report::RecordingEngine e;
    LLA4Ez ez(e, werte);
    ez.Define(lauf);
    EzDokumentDaten d = invoice();
    d.bank.reset();
    const EzFillErgebnis r = ez.Fill(lauf, d, 2, "Ohne Eintrag", 1, "CHF", false);
    EXPECT_FALSE(r.gefuellt);
    EXPECT_TRUE(r.ohneBankeintrag);
    EXPECT_EQ(var(e, "iEZ"), "0");
    EXPECT_EQ(var(e, "vEZ5"), "");
    EXPECT_EQ(werte.aBankNr, "");
    EXPECT_EQ(werte.aBankTNR, "");
    EXPECT_EQ(werte.EzTyp, 0);
    // The one row belongs to the first document, whose slip was filled.
    EXPECT_EQ(esrRows(), 1) << "a slip that is not printed leaves no ESR row";
}

TEST_F(SlipTest, WorkedEsrExampleInTheSlipLines) {
    report::RecordingEngine e;
    EzWerte werte;
    EzLaufstatus lauf;
    LLA4Ez ez(e, werte);
    ez.Define(lauf);
    EzDokumentDaten d = invoice();
    d.bank->kid = "123456";
    d.bank->tnr = "01-12345-6";
    d.debitorNr = "42";
    d.fakNr = "2024017";
    d.endTotalText = "1250.40";
    ez.Fill(lauf, d, 1, "Musterbank", 1, "CHF", false);
    EXPECT_EQ(var(e, "vEZ5"), "01-12345-6");
    EXPECT_EQ(var(e, "vEZ7"), "1250");
    EXPECT_EQ(var(e, "vEZ10"), "40");
    // Made of the customer id 123456, the debtor 42 padded to ten digits (0000000042), the invoice
    // number padded to ten (0002024017) and the check digit 4: 6 + 10 + 10 + 1 = 27 digits.
    EXPECT_EQ(var(e, "vEZ11"), "123456000000004200020240174");
    EXPECT_EQ(var(e, "vEZ13"), "12 34560 00000 00420 00202 40174");
    // The code line starts with 01, the amount in centimes padded to ten digits (0000125040) and
    // its check digit 6. The reference follows, and then the participant number 01-12345-6 with
    // its middle part padded to six digits: 010123456.
    EXPECT_EQ(var(e, "vEZ15"), "0100001250406>123456000000004200020240174+ 010123456>");
    EXPECT_EQ(var(e, "vEZ16"), "FakNr: 2024017");
    EXPECT_NE(var(e, "vQRCodeTxt").find("\nQRR\n123456000000004200020240174\n\nEPD"), std::string::npos);

    // A second Fill on the same engine has to replace the first one's values. The centimes keep
    // their leading zero, so 0.05 gives "0" and "05".
    d.endTotalText = "0.05";
    ez.Fill(lauf, d, 1, "Musterbank", 1, "CHF", false);
    EXPECT_EQ(var(e, "vEZ7"), "0");
    EXPECT_EQ(var(e, "vEZ8"), "05");
}

TEST_F(SlipTest, OnlyTheQrSlipKindsDrawTheQrBill) {
    report::Layout layout;
    std::string error;
    ASSERT_TRUE(report::loadLayout(kResources / "Listen" / "EzQR.lst", layout, error)) << error;
    for (const auto& [typ, expected] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{2, 1}, std::pair{4, 1}}) {
        // Lays out a sample page in memory, so the drawn items can be counted without printing a
        // file.
        report::LayoutEngine e;
        EzWerte werte;
        EzLaufstatus lauf;
        LLA4Ez ez(e, werte);
        ez.Define(lauf);
        EzDokumentDaten d = invoice();
        d.bank->typ = typ;
        ez.Fill(lauf, d, 1, "Musterbank", 1, "CHF", false);
        EXPECT_EQ(var(e, "iEZ"), std::to_string(typ + 1));
        const report::Page page = e.sample(layout);
        int qr = 0, texts = 0;
        for (const auto& item : page.items) {
            qr += item.kind == report::DrawItem::Kind::Qr;
            texts += item.kind == report::DrawItem::Kind::Text;
        }
        EXPECT_EQ(qr, expected) << typ;
        // For kinds 0 and 1 not even a text may appear, so an object in the layout that is not
        // tied to the slip kind would fail here.
        EXPECT_EQ(texts > 0, expected == 1) << typ;
    }
}

// The sender's block of the slip shows its salutation, the payer's does not; while the letterhead
// stands in for the sender, the sender's block holds only what the settings add.
TEST_F(SlipTest, SenderBlockWithSalutationPayerWithout) {
    struct Case {
        const char* name;
        int platzhalter;
        const char* kreditor;
    };
    for (const Case c : {Case{"salutation", 0, "Firma\rMuster Maler AG\rBahnhofstrasse 12\r8001 Zürich"},
                         Case{"letterhead as sender", 1, ""}}) {
        SCOPED_TRACE(c.name);
        JoxAppData().WriteInteger("Absender", "Platzhalter", true, c.platzhalter);
        report::RecordingEngine e;
        EzWerte werte;
        EzLaufstatus lauf;
        LLA4Ez ez(e, werte);
        ez.Define(lauf);
        EzDokumentDaten d = invoice();
        // Both panels get a salutation, so its absence from vEZ12 shows that the payer's block
        // drops it and not that there was none.
        d.panels[3].anrede = "Firma";
        d.panels[0].anrede = "Frau";
        ez.Fill(lauf, d, 1, "Musterbank", 1, "CHF", false);
        EXPECT_EQ(var(e, "vEZ3"), c.kreditor);
        EXPECT_EQ(var(e, "vEZ12"), "Anna Müller\rSeeweg 3\rDE-79539 Lörrach");
        // The QR-bill's creditor is the sender's panel whatever the letterhead does.
        EXPECT_NE(var(e, "vQRCodeTxt").find("\nS\nMuster Maler AG\nBahnhofstrasse 12\n"), std::string::npos);
    }
}

// Where the page must end for the slip to go below it.
TEST(EzOberkante, FromTheDeclaredSlipKindAndPlaces) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> vars;
        double top;
    };
    // For a QR-bill the top is iQR1Ob less 5 mm: 192 gives 187. For the other kinds it is the
    // highest of three places: 297 - 106 = 191, the form's own iEzY if set, and the topmost line
    // with its shift less 1 mm, as in 180 - 5 - 1 = 174.
    const Case cases[] = {
        {"no slip", {{"iEZ", "0"}, {"iQR1Ob", "192"}}, 0},
        {"nothing declared", {}, 0},
        {"QR-bill: its cut text above A6PosY", {{"iEZ", "3"}, {"iQR1Ob", "192"}}, 187},
        {"QR-bill placed higher", {{"iEZ", "5"}, {"iQR1Ob", "180"}}, 175},
        {"orange slip: 106 mm at the foot", {{"iEZ", "1"}, {"iEzY", "0"}, {"iEZOb1", "200"}}, 191},
        {"red slip whose form starts higher", {{"iEZ", "2"}, {"iEzY", "185"}, {"iEZOb1", "200"}}, 185},
        {"a line placed higher and moved", {{"iEZ", "1"}, {"iEZOb3", "180"}, {"iEZObA", "-5"}}, 174},
    };
    for (const Case& c : cases) {
        report::RecordingEngine e;
        for (const auto& [n, v] : c.vars) e.defineVariable(n, v, report::kTypeNumber);
        EXPECT_DOUBLE_EQ(EzOberkante(e.declarations()), c.top) << c.name;
    }
}

TEST(LLA4Ez, ReferenceGroupsAsPrinted) {
    // Digits are grouped in fives from the right, so 27 of them begin with a group of two. A
    // reference starting with RF is grouped in fours.
    EXPECT_EQ(LLA4Ez::ReferenzGruppiert("210000000003139471430009017"), "21 00000 00003 13947 14300 09017");
    EXPECT_EQ(LLA4Ez::ReferenzGruppiert("RF18539007547034"), "RF18 5390 0754 7034");
    EXPECT_EQ(LLA4Ez::ReferenzGruppiert(""), "");
}

// Failures come back as marker texts, which can't equal a payload, so a comparison fails visibly.
// After a timeout the process is killed and waited for, because a QProcess must not be destroyed
// while it runs. The exit code is set only when the tool finished.
std::string runTool(const QString& program, const QStringList& args, int* code = nullptr) {
    if (QStandardPaths::findExecutable(program).isEmpty()) return "<missing>";
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000)) { p.kill(); p.waitForFinished(); return "<timeout>"; }
    if (code) *code = p.exitCode();
    return p.readAllStandardOutput().toStdString();
}

TEST_F(SlipTest, QrBillPagePrintedToPdfDecodesToThePayloadInTheBottom105mm) {
    if (QStandardPaths::findExecutable("zbarimg").isEmpty() || QStandardPaths::findExecutable("pdftoppm").isEmpty())
        GTEST_SKIP() << "zbarimg or pdftoppm missing";
    struct Case {
        const char* name;
        bool withoutAmount, noLines;
        const char* currency;
    };
    for (const Case c : {Case{"qrbill", false, false, "CHF"}, Case{"qrbill-ohne-betrag", true, true, "€"}}) {
        SCOPED_TRACE(c.name);
        const fs::path out = testenv::freshDir(c.name);
        fs::copy_file(kResources / "Listen" / "EzQR.lst", out / "EzQR.lst");
        report::ReportEngine e;
        EzWerte werte;
        EzLaufstatus lauf;
        lauf.QrOhneLinien = c.noLines;
        lauf.DruckWaehrung = c.currency;
        LLA4Ez ez(e, werte);
        e.defineVariableStart();
        ez.Define(lauf);
        const EzFillErgebnis r = ez.Fill(lauf, invoice(), 1, "Musterbank", 1, c.currency, c.withoutAmount);
        ASSERT_EQ(e.start(out / "EzQR.lst", "QR-Rechnung"), 0) << e.lastError();
        ASSERT_EQ(e.printSetOptionString(report::opt::kMedium, "PDF"), 0);
        ASSERT_EQ(e.setOptionString(report::opt::kExportFile, (out / "slip.pdf").string()), 0);
        // Ends the loop after ten calls at the latest, should the engine keep reporting a full
        // page.
        int guard = 0;
        while (e.print() == report::kPageFull && ++guard < 10) {}
        ASSERT_EQ(e.printEnd(), 0) << e.lastError();
        const QString pdf = QString::fromStdString((out / "slip.pdf").string());

        // 300 dpi: the slip's 105 mm start at 192 mm = 2268 pixels.
        const QString png = QString::fromStdString((out / "slip").string());
        // Cuts out 2480 x 1240 pixels, which is 210 x 105 mm at 300 dpi. Row 0 of the picture is
        // therefore the slip's upper edge, and the millimetres passed to px() below count from
        // there.
        runTool("pdftoppm", {"-r", "300", "-png", "-singlefile", "-y", "2268", "-H", "1240", "-W", "2480", pdf, png});
        QImage slip(png + ".png");
        ASSERT_FALSE(slip.isNull());
        auto px = [](double mm) { return static_cast<int>(mm / 25.4 * 300 + 0.5); };
        // The Swiss cross in the middle of the symbol: a 7 mm black square with a white cross,
        // on a thin white border.
        EXPECT_LT(qGray(slip.pixel(px(86.7), px(36.7))), 60);
        EXPECT_LT(qGray(slip.pixel(px(93.3), px(43.3))), 60);
        // The symbol's centre is at 90/40 mm, so the 7 mm square runs from 86.5 to 93.5: 86.4
        // falls on the white border, 86.7 just inside. The next points are the centre and the left
        // arm of the cross, both white, and the black between two arms.
        EXPECT_GT(qGray(slip.pixel(px(86.4), px(40))), 200);
        EXPECT_GT(qGray(slip.pixel(px(90), px(40))), 200);
        EXPECT_GT(qGray(slip.pixel(px(88), px(40))), 200);
        EXPECT_LT(qGray(slip.pixel(px(88), px(38))), 60);
        // The separation lines, or none; the blank amount field's corner without an amount.
        EXPECT_EQ(qGray(slip.pixel(px(62), px(50))) < 128, !c.noLines);
        EXPECT_EQ(qGray(slip.pixel(px(79), px(72))) < 128, c.withoutAmount);
        // The symbol reads with the cross over its middle, as a slip scanner reads it.
        EXPECT_EQ(runTool("zbarimg", {"--nodbus", "-q", "--raw", "-Sbinary", png + ".png"}), r.qr.payload);
        EXPECT_NE(r.qr.payload.find(c.withoutAmount ? "\n\nEUR\nS\n" : "\n1213.10\nCHF\nS\n"), std::string::npos);

        // Nothing of the slip above it: the upper part of the page is blank.
        runTool("pdftoppm", {"-r", "50", "-png", "-singlefile", "-H", "370", pdf, png + "-top"});
        QImage top(png + "-top.png");
        ASSERT_FALSE(top.isNull());
        // 370 rows at 50 dpi reach down to 188 mm. Without the last ten the scan ends near 183 mm,
        // above the cut text.
        bool blank = true;
        for (int y = 0; y < top.height() - 10 && blank; ++y)  // 10 px above the line hold the cut text
            for (int x = 0; x < top.width(); ++x)
                if (qGray(top.pixel(x, y)) < 200) { blank = false; break; }
        EXPECT_TRUE(blank);
        // Keeps a picture of the slip for looking at; row 756 at 100 dpi is again 192 mm. Its
        // result is not checked.
        runTool("pdftoppm", {"-r", "100", "-png", "-singlefile", "-y", "756", pdf,
                             testenv::shot("slips", c.name)});
    }
}

}  // namespace
