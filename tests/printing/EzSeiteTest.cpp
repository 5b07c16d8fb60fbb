// The slip on its page of the document layouts: the size of the bank lines from the settings, the
// orange slip's form picture at its place, and the white advertising field; what the engine lays
// out and what the PDF shows.
#include "printing/EzDruck.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>

#include <map>

#include "TenantSetup.h"
#include "TestEnv.h"
#include "TestShots.h"
#include "foundation/JoxAppData.h"
#include "platform/os/Paths.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/core/RecordingEngine.h"
#include "settings/Voreinst2Defaults.h"

namespace {

namespace fs = std::filesystem;
using report::DrawItem;

const fs::path kResources = fs::path(TESSARO_FIXTURES).parent_path().parent_path() / "resources";

bool haveTools() {
    return !QStandardPaths::findExecutable("pdftoppm").isEmpty();
}

// Renders one page of a PDF at the given resolution.
QImage render(const fs::path& pdf, int dpi, const std::string& shot = {}) {
    const fs::path png = pdf.parent_path() / "page";
    QProcess p;
    p.start("pdftoppm", {"-r", QString::number(dpi), "-png", "-singlefile", QString::fromStdString(pdf.string()),
                         QString::fromStdString(png.string())});
    p.waitForFinished(60000);
    QImage img(QString::fromStdString(png.string() + ".png"));
    if (!shot.empty() && !img.isNull()) {
        img.save(testenv::shot("slipfont", shot + ".png"));
    }
    return img;
}

struct SlipPage : ::testing::Test {
    testenv::TenantFolders t;
    fs::path out;

    void SetUp() override {
        t = testenv::setUpTenant();
        for (const char* folder : {"Sprache", "Listen", "Bilder"})
            fs::copy(kResources / folder, t.root / "prog" / folder, fs::copy_options::recursive);
        JoxAppData a;
        for (const char* section : {"EZ", "ESR", "QR", "Logo2", "RegieRechnung", "Absender"}) a.EraseSection(section);
        a.WriteString("Orvel Rudud", "Sprache", true, "0");
        Voreinst2Defaults::Default_EZ();   // the slip lines' places of a new tenant
        fs::create_directories(t.data / "Dokumente" / "Bau" / "RE1");
        out = testenv::freshDir("slippage");
    }
    void TearDown() override { testenv::tearDownTenant(); }

    static EzDokumentDaten invoice(int typ) {
        EzDokumentDaten d;
        d.panels[0] = {"Anna", "Meier", "", "Seestrasse 12", "", "8002", "Zürich"};
        d.panels[3] = {"", "Maler Muster GmbH", "", "Farbweg 3", "", "3000", "Bern"};
        d.endTotalText = "1'213.10";
        d.fakNr = "RE-2025/017";
        d.ordner = "Bau";
        d.alias = "RE1";
        d.bank = BankZeile{"Berner Bank", "3000 Bern", "01-12345-6", "", "CH44 3199 9123 0008 8901 2", typ};
        return d;
    }

    // The slip of a document printed on a page of its own (or below the totals) with the portrait
    // document layout, to a PDF; the laid-out page comes back.
    report::Page print(int typ, const EzLaufstatus& lauf, const std::string& name, bool ownPage = true,
                       const std::vector<std::pair<std::string, std::string>>& more = {},
                       const char* layoutFile = "Devis.lst") {
        report::ReportEngine e;
        EzWerte werte;
        LLA4Ez ez(e, werte);
        e.defineVariableStart();
        ez.Define(lauf);
        ez.Fill(lauf, invoice(typ), 1, "Berner Bank", 1, "CHF", false);
        e.defineVariable(ownPage ? "bEzSeite" : "bEzLetzteSeite", "true", report::kTypeBool);
        e.defineVariable(ownPage ? "bEzLetzteSeite" : "bEzSeite", "false", report::kTypeBool);
        for (const auto& [n, v] : more) e.defineVariable(n, v, n[0] == 'b' ? report::kTypeBool : report::kTypeText);
        const fs::path layout = t.root / "prog" / "Listen" / layoutFile;
        EXPECT_EQ(e.start(layout, "Rechnung"), 0) << e.lastError();
        EXPECT_EQ(e.printSetOptionString(report::opt::kMedium, "PDF"), 0);
        EXPECT_EQ(e.setOptionString(report::opt::kExportFile, (out / (name + ".pdf")).string()), 0);
        e.print();
        EXPECT_EQ(e.printEnd(), 0) << e.lastError();
        return e.pages().pages.empty() ? report::Page{} : e.pages().pages.back();
    }
    fs::path pdf(const std::string& name) const { return out / (name + ".pdf"); }
};

// The items of a page whose text starts with the given one.
std::vector<DrawItem> textsStartingWith(const report::Page& p, const std::string& start) {
    std::vector<DrawItem> r;
    for (const DrawItem& d : p.items)
        if (d.kind == DrawItem::Kind::Text && d.text.rfind(start, 0) == 0) r.push_back(d);
    return r;
}

const DrawItem* picture(const report::Page& p, const std::string& fileName) {
    for (const DrawItem& d : p.items)
        if (d.kind == DrawItem::Kind::Picture && fs::path(d.text).filename() == fileName) return &d;
    return nullptr;
}

// The height in pixels of the dark ink inside a box (mm) of a rendered page.
int inkHeight(const QImage& img, int dpi, double x, double y, double w, double h) {
    auto px = [dpi](double mm) { return static_cast<int>(mm / 25.4 * dpi + 0.5); };
    int top = -1, bottom = -1;
    for (int yy = px(y); yy < px(y + h) && yy < img.height(); ++yy)
        for (int xx = px(x); xx < px(x + w) && xx < img.width(); ++xx)
            if (qGray(img.pixel(xx, yy)) < 128) {
                if (top < 0) top = yy;
                bottom = yy;
                break;
            }
    return top < 0 ? 0 : bottom - top + 1;
}

// The light grey of the watermark between the advertising's first lines (from 60 mm) and the
// bottom of the field, in a page rendered at 50 dpi.
int watermarkInk(const QImage& img, double bottom) {
    int grey = 0;
    for (int y = static_cast<int>(60 / 25.4 * 50); y < static_cast<int>(bottom / 25.4 * 50) - 2 && y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const int g = qGray(img.pixel(x, y));
            grey += g > 150 && g < 240;
        }
    return grey;
}

// [EZ] "SchriftEZ1EZ2" sets the size of the bank lines 1 and 2 of the orange and red slips.
TEST_F(SlipPage, TheBankLinesTakeTheirSizeFromTheSettings) {
    struct Case {
        int size;        // stored; 0: the key is missing
        double printed;  // points
    };
    std::map<int, int> heights;
    for (const Case c : {Case{8, 8}, Case{12, 12}, Case{0, 10}}) {
        SCOPED_TRACE(c.size);
        if (c.size) JoxAppData().WriteInteger("EZ", "SchriftEZ1EZ2", true, c.size);
        else JoxAppData().DeleteKey("EZ", "SchriftEZ1EZ2");
        const std::string name = "bank-" + std::to_string(c.size);
        const report::Page page = print(0, EzLaufstatus{}, name);
        const auto bank = textsStartingWith(page, "Berner Bank");
        ASSERT_EQ(bank.size(), 2u) << "lines 1 and 2";
        for (const DrawItem& d : bank) EXPECT_DOUBLE_EQ(d.font.size, c.printed);
        // Other slip lines keep the sizes of the layout.
        const auto tnr = textsStartingWith(page, "01-12345-6");
        ASSERT_FALSE(tnr.empty());
        EXPECT_DOUBLE_EQ(tnr[0].font.size, 10);
        if (!haveTools()) continue;
        // The ink of line 1 (bank name over town) at its place: 5 mm left, 200 mm down.
        const QImage img = render(pdf(name), 300);
        ASSERT_FALSE(img.isNull());
        img.copy(0, 2300, 1400, 300).save(testenv::shot("slipfont", name + ".png"));
        heights[c.size] = inkHeight(img, 300, 5, 199, 52, 12);
        EXPECT_GT(heights[c.size], 0);
    }
    if (heights.size() == 3) {
        EXPECT_LT(heights[8], heights[0]);
        EXPECT_LT(heights[0], heights[12]);
        // Two lines of 12 points are half as tall again as two of 8.
        EXPECT_NEAR(static_cast<double>(heights[12]) / heights[8], 1.5, 0.15);
    }
}

// The orange slip printed on plain paper carries the slip form's own picture at the place and
// size of the settings, under the slip lines.
TEST_F(SlipPage, TheOrangeSlipFormPictureIsDrawnAtItsPlaceAndSize) {
    // A form picture of 208 x 105 mm: orange with a dark frame.
    const fs::path form = out / "EZorange.png";
    QImage img(832, 420, QImage::Format_RGB32);
    img.fill(QColor(255, 160, 60));
    {
        QPainter p(&img);
        p.setPen(QPen(Qt::black, 8));
        p.drawRect(4, 4, 824, 412);
    }
    ASSERT_TRUE(img.save(QString::fromStdString(form.string())));
    JoxAppData a;
    a.WriteString("EZ", "Pfad", true, os::toWindowsPath(form));
    a.WriteString("EZ", "LLdrucken", true, "1");

    // What the declaration hands the layout.
    {
        report::RecordingEngine rec;
        EzWerte werte;
        LLA4Ez ez(rec, werte);
        ez.Define(EzLaufstatus{});
        EXPECT_EQ(rec.value(report::DeclKind::Variable, "bEzPicDrucken"), "true");
        EXPECT_EQ(rec.value(report::DeclKind::Variable, "vEzPicturePfad"), os::toWindowsPath(form));
        for (const auto& [n, v] : {std::pair{"iEzX", "1"}, {"iEzY", "191"}, {"iEzB", "208"}, {"iEzH", "105"}})
            EXPECT_EQ(rec.value(report::DeclKind::Variable, n), v) << n;
    }

    struct Case {
        const char* name;
        int typ;
        const char* drucken;
        bool drawn;
    };
    for (const Case c : {Case{"orange-form", 0, "1", true}, Case{"red-form", 1, "1", true},
                         Case{"orange-form-off", 0, "0", false}, Case{"qr-no-form", 2, "1", false}}) {
        SCOPED_TRACE(c.name);
        a.WriteString("EZ", "LLdrucken", true, c.drucken);
        const report::Page page = print(c.typ, EzLaufstatus{}, c.name);
        const DrawItem* d = picture(page, "EZorange.png");
        ASSERT_EQ(d != nullptr, c.drawn);
        if (!d) continue;
        EXPECT_DOUBLE_EQ(d->x, 1);
        EXPECT_DOUBLE_EQ(d->y, 191);
        EXPECT_DOUBLE_EQ(d->w, 208);
        EXPECT_DOUBLE_EQ(d->h, 105);
        // The slip lines lie over it.
        const auto at = [&page](const DrawItem* item) { return item - page.items.data(); };
        const auto bank = textsStartingWith(page, "Berner Bank");
        ASSERT_FALSE(bank.empty());
        for (const DrawItem& item : page.items)
            if (item == bank[0]) EXPECT_GT(at(&item), at(d));
        if (!haveTools() || c.typ != 0) continue;
        const QImage shown = render(pdf(c.name), 100, "orange-slip-form");
        ASSERT_FALSE(shown.isNull());
        auto px = [](double mm) { return static_cast<int>(mm / 25.4 * 100 + 0.5); };
        auto orange = [&](double x, double y) {
            const QColor k = shown.pixelColor(px(x), px(y));
            return k.red() > 200 && k.green() > 110 && k.green() < 200 && k.blue() < 110;
        };
        auto white = [&](double x, double y) { return qGray(shown.pixel(px(x), px(y))) > 245; };
        // Inside its corners the form; outside them the paper.
        for (const auto& [x, y] : {std::pair{4.0, 194.0}, {205.0, 194.0}, {4.0, 292.0}, {205.0, 292.0}, {180.0, 238.0}})
            EXPECT_TRUE(orange(x, y)) << x << "/" << y;
        for (const auto& [x, y] : {std::pair{100.0, 189.0}, {209.7, 250.0}, {100.0, 150.0}})
            EXPECT_TRUE(white(x, y)) << x << "/" << y;
        // Its frame on the form's edges: 1 mm from the left, 191 mm from the top.
        EXPECT_LT(qGray(shown.pixel(px(1.3), px(250))), 100);
        EXPECT_LT(qGray(shown.pixel(px(100), px(191.3))), 100);
        EXPECT_LT(qGray(shown.pixel(px(208.7), px(250))), 100);
    }
}

// The advertising field of the slip's own page is white over the page's watermark, from below
// the page's head down to the slip; not where the slip goes below the totals.
TEST_F(SlipPage, TheWhiteAdvertisingFieldLiesOverThePageAboveTheSlip) {
    const fs::path werbung = out / "werbung.rtf";
    testenv::writeFile(werbung, "{\\rtf1\\ansi Fr\\'fchlingsaktion\\par}");
    JoxAppData().WriteString("EZ", "letzteDatei", true, os::toWindowsPath(werbung));
    const std::vector<std::pair<std::string, std::string>> watermark{{"bWasserZeiOrig", "true"},
                                                                     {"vWasserZeiOrig", "ORIGINAL"}};
    struct Case {
        const char* name;
        int typ;
        bool werbung;
        bool ownPage;
        bool auchBeiWerbung;
        double bottom;   // 0: no white field
    };
    const Case cases[] = {
        {"orange slip with advertising", 0, true, true, false, 191},
        {"QR-bill with advertising", 2, true, true, false, 187},
        {"QR-bill without advertising", 2, false, true, false, 0},
        {"advertising below the totals", 2, true, false, false, 0},
        {"the logo with the advertising: it stays in the head", 2, true, true, true, 187},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JoxAppData().WriteBool("Logo2", "beiWerbung", true, c.auchBeiWerbung);
        EzLaufstatus lauf;
        lauf.EzWerbung = c.werbung;
        lauf.EzNeueSeite = c.ownPage;
        const std::string name = "white-" + std::to_string(&c - cases);
        const report::Page page = print(c.typ, lauf, name, c.ownPage, watermark);
        const DrawItem* field = picture(page, "WSFlaeche.png");
        ASSERT_EQ(field != nullptr, c.bottom > 0);
        EXPECT_EQ(!textsStartingWith(page, "Frühlingsaktion").empty(), c.werbung);
        if (!field) continue;
        EXPECT_DOUBLE_EQ(field->x, 0);
        EXPECT_DOUBLE_EQ(field->y, c.bottom - 162);
        EXPECT_DOUBLE_EQ(field->w, 210);
        EXPECT_DOUBLE_EQ(field->h, 162);
        // Over the watermark, under the advertising.
        const auto index = [&page](const std::string& start) {
            for (size_t i = 0; i < page.items.size(); ++i)
                if (page.items[i].text.rfind(start, 0) == 0) return static_cast<long>(i);
            return -1L;
        };
        const long at = field - page.items.data();
        EXPECT_LT(index("ORIGINAL"), at);
        EXPECT_GT(index("Frühlingsaktion"), at);
        if (!haveTools()) continue;
        const QImage shown = render(pdf(name), 50, c.typ == 2 ? "white-field-qr" : "white-field-orange");
        ASSERT_FALSE(shown.isNull());
        // The watermark runs through the middle of the page: hidden above the slip.
        EXPECT_EQ(watermarkInk(shown, c.bottom), 0);
    }
    // The landscape layout lays the field from the head to its slip 87 mm higher, as wide as the page.
    {
        EzLaufstatus lauf;
        lauf.EzWerbung = true;
        const report::Page page = print(2, lauf, "white-landscape", true, watermark, "Devis_Quer.lst");
        double right = 0;
        for (const DrawItem& d : page.items)
            if (d.kind == DrawItem::Kind::Picture && fs::path(d.text).filename() == "WSFlaeche.png") {
                EXPECT_DOUBLE_EQ(d.y, 25);
                EXPECT_DOUBLE_EQ(d.h, 100 - 25);
                right = std::max(right, d.x + 75.0 * 210 / 162);
            }
        EXPECT_GE(right, 297);
        if (haveTools()) {
            const QImage shown = render(pdf("white-landscape"), 50, "white-field-landscape");
            int grey = 0;
            for (int y = static_cast<int>(30 / 25.4 * 50); y < static_cast<int>(98 / 25.4 * 50); ++y)
                for (int x = 0; x < shown.width(); ++x) {
                    const int g = qGray(shown.pixel(x, y));
                    grey += g > 150 && g < 240;
                }
            EXPECT_EQ(grey, 0);
        }
    }
    // Without the white field the watermark shows.
    if (haveTools()) {
        fs::remove(t.root / "prog" / "Bilder" / "WSFlaeche.png");
        EzLaufstatus lauf;
        lauf.EzWerbung = true;
        print(2, lauf, "watermark", true, watermark);
        EXPECT_GT(watermarkInk(render(pdf("watermark"), 50), 187), 50);
    }
}

// The QR-bill on the document page: its titles in the user's language, the headings of its
// blocks in the print language (that of the addressed panel).
TEST_F(SlipPage, QrBillTitlesInTheUsersLanguageHeadingsInThePrintLanguage) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext missing";
    struct Case {
        const char* name;
        const char* user;
        int print;
        std::vector<const char*> shown, absent;
    };
    const Case cases[] = {
        {"qr-user-de-print-fr", "de", 1,
         {"Empfangsschein", "Zahlteil", "Annahmestelle", "Vor der Einzahlung abzutrennen", "Compte / Payable",
          "Payable par", "Monnaie", "Montant"},
         {"Récépissé", "Währung", "Konto / Zahlbar"}},
        {"qr-user-fr-print-it", "fr", 2,
         {"Récépissé", "Section paiement", "Point de dépôt", "Conto / Pagabile a", "Pagabile da", "Valuta", "Importo"},
         {"Empfangsschein", "Zahlteil", "Monnaie"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JoxAppData().WriteString("Orvel Rudud", "Sprache", true, c.user);
        EzLaufstatus lauf;
        lauf.DruckSprache = c.print;
        print(2, lauf, c.name);
        QProcess p;
        p.start("pdftotext", {"-layout", QString::fromStdString(pdf(c.name).string()), "-"});
        p.waitForFinished(60000);
        const std::string text = p.readAllStandardOutput().toStdString();
        for (const char* t : c.shown) EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
        for (const char* t : c.absent) EXPECT_EQ(text.find(t), std::string::npos) << t << "\n" << text;
        if (haveTools()) render(pdf(c.name), 100, c.name);
    }
}

}  // namespace
