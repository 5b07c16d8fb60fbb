// Fresh equals after: each document prints, carries its e-invoice and QR-bill and opens the same
// whatever the user did before. For every row of the table a walk does what the row says and then
// looks at each document again: its print from the invoice control's batch, its opening (what every
// tab shows) and its own print. Everything is compared with the document's own print and opening
// right after a first start. A row is a name and what the user does before; add one to the table.
#include "DocumentStateWalk.h"
#include "TenderImportSteps.h"

#include "TestEnv.h"

#include "accounting/TpFrmFakKontrolle.h"
#include "datastore/TpSQLitefrm.h"
#include "documents/Dokuneu.h"
#include "documents/OpenDocument.h"
#include "documents/TpFrmProjekt.h"
#include "documents/ZtotDeckblatt.h"
#include "editor/TpTSAdressen.h"
#include "editor/TpTSBasisdaten.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxMessage.h"
#include "foundationui/TpMessagefrm.h"
#include "mainwindow/TpMainfrm.h"
#include "ModalAnswers.h"
#include "platform/db/Connection.h"
#include "platform/os/Paths.h"
#include "platform/report/PreviewWindow.h"
#include "platform/widgets/StringGrid.h"
#include "printing/TpFrmPrnDoku1folge.h"
#include "settings/TpFrmVoreinst2.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace acceptance {
namespace {

// What a print gives: the PDF's text of the document's pages, the e-invoice it carries, the QR
// payloads of its pages; the date and time of the print masked.
struct Printed {
    std::string text, einvoice;
    std::vector<std::string> qr;
    int pages = 0;
};

// A document as the walks look at it: its print in a batch, its opening, its own print.
struct Seen {
    Printed batch, single;
    std::map<std::string, std::string> opening;  // what every tab shows, as OpeningWalk reads it
};

// The documents the table looks at, in the order each row looks at them: the invoice first, so that
// what a row leaves reaches the document that carries a slip and an e-invoice.
struct Document {
    const char* kbez;
    const char* name;
};
constexpr Document kDocuments[] = {
    {"RE-001", "Rechnung Malerarbeiten"}, {"OF-001", "Offerte Malerarbeiten"}, {"RG-500", "Regie Frisch"}};

class FreshEqualsAfterWalk : public TenderImportSteps<DocumentStateWalk> {
public:
    // What the rows of the table use.
    using RegieWalkBase::batchPrint;
    using RegieWalkBase::nextPaymentTerms;
    using RegieWalkBase::openDocument;
    using RegieWalkBase::openPositionsTab;
    using RegieWalkBase::typePosition;
    using WiringWalk::newDocument;
    using Walk::click;
    using DocumentStateWalk::addressSearchCancelled;
    using DocumentStateWalk::articleWindowFromTheSearchClosed;
    using DocumentStateWalk::cataloguePickerCancelled;
    using DocumentStateWalk::paymentConditionsOkAndBack;
    using DocumentStateWalk::pickThroughTheArticleWindow;
    using DocumentStateWalk::repricingLeftByBack;
    using PosiTabWalk::openPositions;
    using TenderImportSteps::importTender;
    using TenderImportSteps::tenderFile;
    // Where the walk's prints go: this process's own folder (the shards run side by side).
    static fs::path printFile(const std::string& name) {
        const fs::path dir = testenv::root() / "fresh-after";
        fs::create_directories(dir);
        return dir / (name + ".pdf");
    }
    // --- what a row does --------------------------------------------------------------------------

    // The 0.00 invoice of the zero rows: a new invoice to the demo's debtor without positions.
    void newZeroInvoice() {
        newDocument("RE-000", "Rechnung Null");
        invoiceTo("Rechnung", "000101");
    }

    // "Drucken" of the open document; `choose` works the dialog, `answer` what the run shows.
    void printWith(const std::function<void(TpFrmPrnDoku1folge&)>& choose, const std::function<void()>& answer) {
        whenModal([=](QWidget* m) {
            auto* dialog = qobject_cast<TpFrmPrnDoku1folge*>(m);
            ASSERT_NE(dialog, nullptr) << m->metaObject()->className();
            if (choose) choose(*dialog);
            if (answer) answer();
            QAbstractButton* ok = buttonCaptioned(dialog, IniTexte::Text("T_83"));
            ASSERT_NE(ok, nullptr);
            QTimer::singleShot(0, ok, [ok] { click(ok); });
        });
        click(window().pTBFormular);
        wait(50);
        expectModalsAnswered();
    }

    // A cover-sheet print of the open document that ends before it prints: Yes to printing the
    // document after its cover sheet, then the subtotal choice left by "zurück", or (without a
    // subtotal row) the notice that there is none.
    void coverSheetEndedEarly(bool subtotals) {
        printWith([](TpFrmPrnDoku1folge& d) {
            if (!d.pCBDeckblatt->isChecked()) click(d.pCBDeckblatt);
            ASSERT_TRUE(d.pCBDeckblatt->isChecked());
        },
                  [=, this] {
                      whenModal([](QWidget* m) {
                          auto* box = qobject_cast<TpMessagefrm*>(m);
                          ASSERT_NE(box, nullptr) << modal::shownText(m);
                          EXPECT_NE(modal::messageText(box).find(IniTexte::Text("T_1646")), std::string::npos);
                          modal::answerMessage(box, JoxMessage::kYes);
                      });
                      whenModal([=](QWidget* m) {
                          if (subtotals) {
                              auto* choice = qobject_cast<TpFrmZtotDeckblatt*>(m);
                              ASSERT_NE(choice, nullptr) << modal::shownText(m);
                              click(choice->pBBzurueck);
                          } else {
                              EXPECT_NE(modal::shownText(m).find(IniTexte::Text("T_1362")), std::string::npos)
                                  << modal::shownText(m);
                              QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
                          }
                      });
                  });
    }

    // The settings window's position width typed as `value`, stored by OK; the value shown before.
    std::string positionWidth(const std::string& value) {
        std::string before;
        inDocumentSettings(4, [&](TpFrmVoreinst2& s) {
            widgets::StringGrid* g = s.pAdvSGTypA;
            ASSERT_EQ(g->cell(5, 4), "Breite");
            before = g->cell(3, 4);
            retypeCell(g, 3, 4, value);
            click(s.pBBok);
        });
        return before;
    }

    // --- how a document is looked at ------------------------------------------------------------

    // The alias of a document of the demo project, as the document index holds it.
    static std::string aliasOf(const std::string& kbez) {
        db::Connection c;
        const std::optional<std::string> index = TpSQLitefrm::DatabasePath(14, "", "");
        if (!index || !c.open(os::toHostPath(*index))) return {};
        db::Params p;
        p.set(1, kbez);
        const db::DataSet d = c.select("SELECT DK_ALIASDOKU FROM JoxTable WHERE DK_KBEZ = ?1", p);
        return d.rows().empty() ? std::string() : d.rows().front()[0].toString();
    }

    // What every walk starts with: the window, the second catalogue the dialog rows pick, and the
    // time-and-material invoice made as the time-and-material walks do.
    void startWalk() {
        begin();
        secondCatalogue();
        newRegieDocument(kDocuments[2].kbez, kDocuments[2].name);
        invoiceTo("Rechnung", "000101");
        newReportOnTab("7.12.2026");
        openPositionsTab();
        typePosition(1, "Abdecken", "h", "2", "50");
    }

    // Answers a print run: the preview is exported to `pdf` and closed; "T_795" (a print without
    // amounts) gets `totals`; what the e-invoice lacks is noted and the run goes on; any other
    // window stops the answers and is kept in `stopped`.
    // `notice`: the export of a PDF of several invoices tells why it carries no e-invoice; its text
    // goes there.
    void answerRun(const fs::path& pdf, int totals, std::shared_ptr<std::string> stopped,
                   std::shared_ptr<std::string> notice = {}) {
        whenModal([=, this](QWidget* m) {
            if (auto* preview = qobject_cast<report::PreviewWindow*>(m)) {
                previewQr_.clear();
                for (const report::Page& page : preview->pages().pages) {
                    std::vector<std::string> codes;
                    for (const report::DrawItem& item : page.items)
                        if (item.kind == report::DrawItem::Kind::Qr) codes.push_back(item.text);
                    previewQr_.push_back(std::move(codes));
                }
                if (notice)
                    whenModal([notice](QWidget* n) {
                        *notice = modal::shownText(n);
                        QMetaObject::invokeMethod(n, qobject_cast<TpMessagefrm*>(n) ? "close" : "reject",
                                                  Qt::QueuedConnection);
                    });
                fs::remove(pdf);
                EXPECT_TRUE(preview->exportTo("PDF", pdf)) << preview->lastError();
                QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
                return;
            }
            const std::string text = modal::shownText(m);
            if (auto* box = qobject_cast<TpMessagefrm*>(m);
                box && modal::messageText(box).find(IniTexte::Text("T_795")) != std::string::npos && totals) {
                answerRun(pdf, totals, stopped, notice);
                modal::answerMessage(box, totals);
                return;
            }
            QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
            if (text.find(IniTexte::Text("T_ZR01")) != std::string::npos) {
                answerRun(pdf, totals, stopped, notice);
                return;
            }
            *stopped = text;
        });
    }

    Printed readPrint(const fs::path& pdf, int lastPages = 0) {
        Printed p;
        if (!fs::exists(pdf)) return p;
        std::smatch m;
        const std::string info = run("pdfinfo " + quoted(pdf));
        const int pages = std::regex_search(info, m, std::regex(R"(Pages:\s+(\d+))")) ? std::stoi(m[1]) : 0;
        const int first = lastPages > 0 && lastPages < pages ? pages - lastPages + 1 : 1;
        p.pages = pages - first + 1;
        const std::string range = " -f " + std::to_string(first) + " -l " + std::to_string(pages) + " ";
        p.text = masked(run("pdftotext -layout" + range + quoted(pdf) + " - 2>/dev/null"));
        const fs::path dir = testenv::freshDir("attached");
        run("pdfdetach -saveall -o " + quoted(dir) + " " + quoted(pdf) + " 2>/dev/null");
        for (const auto& e : fs::directory_iterator(dir)) p.einvoice += masked(testenv::readFile(e.path()));
        // The QR payloads the print laid on these pages; the PDF draws the preview's pages.
        EXPECT_EQ(static_cast<int>(previewQr_.size()), pages) << "the preview and its PDF differ in pages";
        for (int page = first; page <= pages && page <= static_cast<int>(previewQr_.size()); ++page)
            for (const std::string& code : previewQr_[page - 1]) p.qr.push_back(code);
        previewQr_.clear();
        return p;
    }

    // The payloads the QR codes on the PDF's pages decode to, rendered as a scanner sees them.
    static std::vector<std::string> decodedQr(const fs::path& pdf) {
        const fs::path pngs = testenv::freshDir("qr");
        run("pdftoppm -r 300 -png " + quoted(pdf) + " " + quoted(pngs / "page"));
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(pngs)) files.push_back(e.path());
        std::sort(files.begin(), files.end());
        std::vector<std::string> codes;
        for (const auto& f : files)
            if (std::string q = run("zbarimg --nodbus -q --raw -Sbinary " + quoted(f) + " 2>/dev/null"); !q.empty())
                codes.push_back(q);
        return codes;
    }

    // The open document's own print.
    Printed printSingle(const std::string& sample) {
        const fs::path pdf = printFile(sample);
        auto stopped = std::make_shared<std::string>();
        printWith({}, [=, this] { answerRun(pdf, 0, stopped); });
        EXPECT_EQ(*stopped, "") << "the print stopped";
        return readPrint(pdf);
    }

    // The batch print of the invoice control: the document, after (`zeroFirst`) the 0.00 invoice,
    // answered "no totals", which the list sorted by amount puts first; the document's pages of it.
    // `notice` gets what the export of a PDF of two invoices tells.
    Printed printBatch(const std::string& kbez, const std::string& sample, bool zeroFirst, int pages,
                       std::shared_ptr<std::string> notice = {}) {
        const fs::path pdf = printFile(sample);
        fs::remove(pdf);
        auto stopped = std::make_shared<std::string>();
        std::vector<std::string> aliases;
        if (zeroFirst) aliases.push_back(aliasOf("RE-000"));
        aliases.push_back(aliasOf(kbez));
        auto answer = [=, this] { answerRun(pdf, zeroFirst ? JoxMessage::kNo : 0, stopped, notice); };
        // The list sorted by number, then by amount (equal amounts keep their order); a second
        // click on a heading sorts the other way round.
        auto sorted = [=](TpFrmFakKontrolle* control) {
            widgets::StringGrid* g = control->pAdvSGFakKontrolle;
            QHeaderView* head = g->horizontalHeader();
            auto before = [&](const std::string& a, const std::string& b) {
                int ra = -1, rb = -1;
                for (int r = 1; r < g->rowCount(); ++r) {
                    if (g->cell(10, r) == a) ra = r;
                    if (g->cell(10, r) == b) rb = r;
                }
                return ra > 0 && ra < rb;
            };
            auto sortBy = [&](int col, const std::function<bool()>& done) {
                for (int i = 0; i < 3 && !done(); ++i)
                    QTest::mouseClick(head->viewport(), Qt::LeftButton, Qt::NoModifier,
                                      QPoint(head->sectionViewportPosition(col) + head->sectionSize(col) / 2, head->height() / 2));
            };
            sortBy(2, [&] { return before(aliases[0], aliasOf("RG-500")) && before(aliasOf("OF-001"), aliases[0]); });
            sortBy(7, [&] { return before(aliases[0], aliases[1]); });
            EXPECT_TRUE(before(aliases[0], aliases[1])) << "the 0.00 invoice is not listed first";
        };
        batchPrint(aliases, answer, zeroFirst ? std::function<void(TpFrmFakKontrolle*)>(sorted) : nullptr);
        EXPECT_EQ(*stopped, "") << "the batch stopped";
        return readPrint(pdf, zeroFirst ? pages : 0);
    }

    // A document as a first start shows it: its opening and its own print, in a walk of its own;
    // under ctest taken once for every shard (the file of the fixture that takes them).
    const Seen& fresh(const Document& d) {
        static std::map<std::string, Seen> seen;
        // The demo's documents carry the day they were laid down: results of another day (a run
        // across midnight) are taken again.
        static std::string seenDay;
        if (seenDay != today()) seen.clear();
        seenDay = today();
        if (seen.empty()) readSeen(seen);
        if (auto it = seen.find(d.kbez); it != seen.end()) return it->second;
        Walk::TearDown();
        Walk::SetUp();
        startWalk();
        Seen s;
        s.opening = captureOpening(d.kbez);
        const std::string sample = std::string("fresh-") + d.kbez;
        s.single = printSingle(sample);
        // The codes on paper are the payloads the print laid out, as a scanner reads them.
        EXPECT_EQ(decodedQr(printFile(sample)), s.single.qr) << d.kbez;
        // What a first start gives is the document's own e-invoice, which receivers accept.
        if (!s.single.einvoice.empty()) {
            const fs::path xml = testenv::freshDir("fresh-einvoice") / "factur-x.xml";
            testenv::writeFile(xml, s.single.einvoice);
            EXPECT_EQ(einvoiceCheck(xml), "") << d.kbez;
        }
        Walk::TearDown();
        Walk::SetUp();
        started_ = false;
        return seen.emplace(d.kbez, std::move(s)).first->second;
    }

    // The file the fresh results are shared through: set by ctest for the fixture and its shards.
    static fs::path seenFile() {
        const char* file = std::getenv("TESSARO_FRESH_SEEN");
        return file && *file ? fs::path(file) : fs::path();
    }
    static void putText(std::ostream& out, const std::string& text) { out << text.size() << '\n' << text << '\n'; }
    static bool getText(std::istream& in, std::string& text) {
        std::size_t size = 0;
        if (!(in >> size) || in.get() != '\n') return false;
        text.assign(size, '\0');
        if (size && !in.read(text.data(), static_cast<std::streamsize>(size))) return false;
        return in.get() == '\n';
    }
    static void putPrinted(std::ostream& out, const Printed& p) {
        putText(out, p.text);
        putText(out, p.einvoice);
        putText(out, std::to_string(p.pages));
        putText(out, std::to_string(p.qr.size()));
        for (const std::string& q : p.qr) putText(out, q);
    }
    static bool getPrinted(std::istream& in, Printed& p) {
        std::string pages, count;
        if (!getText(in, p.text) || !getText(in, p.einvoice) || !getText(in, pages) || !getText(in, count)) return false;
        p.pages = std::stoi(pages);
        p.qr.resize(std::stoul(count));
        for (std::string& q : p.qr)
            if (!getText(in, q)) return false;
        return true;
    }
    static std::string today() { return QDate::currentDate().toString(Qt::ISODate).toStdString(); }
    static void readSeen(std::map<std::string, Seen>& seen) {
        const fs::path file = seenFile();
        if (file.empty() || !fs::exists(file)) return;
        std::ifstream in(file, std::ios::binary);
        std::map<std::string, Seen> read;
        std::string kbez, count, day;
        if (!getText(in, day) || day != today()) return;
        while (getText(in, kbez)) {
            Seen s;
            if (!getPrinted(in, s.single) || !getText(in, count)) return;
            for (unsigned long i = std::stoul(count); i > 0; --i) {
                std::string key, value;
                if (!getText(in, key) || !getText(in, value)) return;
                s.opening.emplace(std::move(key), std::move(value));
            }
            read.emplace(kbez, std::move(s));
        }
        if (read.size() == std::size(kDocuments)) seen = std::move(read);
    }

    // Takes every document's fresh results and writes them for the shards.
    void writeSeen() {
        const fs::path file = seenFile();
        ASSERT_FALSE(file.empty()) << "TESSARO_FRESH_SEEN names no file";
        fs::remove(file);
        std::ostringstream out;
        putText(out, today());
        for (const Document& d : kDocuments) {
            const Seen& s = fresh(d);
            ASSERT_GT(s.single.pages, 0) << d.kbez << ": the first start printed nothing";
            putText(out, d.kbez);
            putPrinted(out, s.single);
            putText(out, std::to_string(s.opening.size()));
            for (const auto& [key, value] : s.opening) {
                putText(out, key);
                putText(out, value);
            }
        }
        const fs::path part = file.string() + ".part";
        { std::ofstream o(part, std::ios::binary); o << out.str(); }
        fs::rename(part, file);
    }

    static void expectSame(const Printed& fresh, const Printed& after, const std::string& what) {
        EXPECT_EQ(after.pages, fresh.pages) << what;
        EXPECT_TRUE(after.text == fresh.text) << what << ": the text differs at " << firstDifference(fresh.text, after.text);
        EXPECT_TRUE(after.einvoice == fresh.einvoice)
            << what << ": the e-invoice differs at " << firstDifference(fresh.einvoice, after.einvoice);
        EXPECT_EQ(after.qr, fresh.qr) << what << ": the QR-bill";
    }

private:
    std::vector<std::vector<std::string>> previewQr_;  // the QR payloads of the last preview, per page
};

// One row of the table: what the user does first, and whether each batch prints the 0.00 invoice
// before the document, answered "no totals".
struct Row {
    const char* name;
    std::function<void(FreshEqualsAfterWalk&)> before;
    bool zeroInvoiceFirst = false;
};

const Row kRows[] = {
    {"NothingBefore", {}},
    {"AnotherDocumentOpenedAndEdited",
     [](FreshEqualsAfterWalk& w) {
         // An offer of other payment terms, prices inclusive of VAT, with a position typed.
         w.newDocument("OF-077", "Andere Offerte");
         w.nextPaymentTerms();
         w.openPositionsTab();
         w.typePosition(1, "Spachteln", "m2", "3", "40");
     }},
    {"APrintOfEachKind",
     [](FreshEqualsAfterWalk& w) {
         w.openDocument("RG-500");
         w.printSingle("before-regie");
         w.openDocument("OF-001");
         w.printWith([](TpFrmPrnDoku1folge& d) { FreshEqualsAfterWalk::click(d.pCBMenge); },
                     [&w] { w.answerRun(FreshEqualsAfterWalk::printFile("before-quantities"), 0,
                                        std::make_shared<std::string>()); });
     }},
    {"ABatchOfAll",
     [](FreshEqualsAfterWalk& w) {
         std::vector<std::string> aliases;
         for (const Document& d : kDocuments) aliases.push_back(FreshEqualsAfterWalk::aliasOf(d.kbez));
         // Two invoices in its one PDF: its export tells why it carries no e-invoice.
         w.batchPrint(aliases, [&w] {
             w.answerRun(FreshEqualsAfterWalk::printFile("before-batch"), 0, std::make_shared<std::string>(),
                         std::make_shared<std::string>());
         });
     }},
    {"ACoverSheetRunLeftAtItsSubtotals",
     [](FreshEqualsAfterWalk& w) {
         w.openDocument("OF-001");
         w.coverSheetEndedEarly(true);
     }},
    {"ACoverSheetRunWithoutSubtotals",
     [](FreshEqualsAfterWalk& w) {
         w.newZeroInvoice();
         w.coverSheetEndedEarly(false);
     }},
    {"AZeroInvoiceAnsweredNoTotals", [](FreshEqualsAfterWalk& w) { w.newZeroInvoice(); }, true},
    {"ASettingsChangedAndBack",
     [](FreshEqualsAfterWalk& w) {
         const std::string width = w.positionWidth("120");
         w.positionWidth(width);
     }},
    // The dialogs of the document tabs, each cancelled or closed.
    {"TheAddressSearchCancelled", [](FreshEqualsAfterWalk& w) { w.addressSearchCancelled(); }},
    {"TheArticleWindowOpenedFromTheSearchAndClosed", [](FreshEqualsAfterWalk& w) { w.articleWindowFromTheSearchClosed(); }},
    {"AnArticleOpenedFromTheArticleWindowsSearchAndOK",
     [](FreshEqualsAfterWalk& w) {
         // Kataloge, the search of the article window's number, an article opened from it, OK.
         w.openPositions("OF-001");
         w.pickThroughTheArticleWindow();
     }},
    {"ThePaymentConditionEditorLeftByOKAndByBack", [](FreshEqualsAfterWalk& w) { w.paymentConditionsOkAndBack(); }},
    {"RepricingWithACataloguePickedLeftByBack", [](FreshEqualsAfterWalk& w) { w.repricingLeftByBack(); }},
    {"TheCataloguePickerCancelledAfterAnotherRow", [](FreshEqualsAfterWalk& w) { w.cataloguePickerCancelled(); }},
    {"ATenderImportedTwice",
     [](FreshEqualsAfterWalk& w) {
         // Into an offer of its own: the same tender twice, as the user imports it.
         w.newDocument("OF-LV", "Offerte Leistungsverzeichnis");
         const fs::path file = FreshEqualsAfterWalk::tenderFile();
         for (int round = 0; round < 2; ++round) w.importTender("OF-LV", file);
     }},
};

class FreshEqualsAfter : public FreshEqualsAfterWalk, public ::testing::WithParamInterface<Row> {};

TEST_P(FreshEqualsAfter, EachDocumentPrintsAndOpensAsAfterAFirstStart) {
    const Row& row = GetParam();
    std::map<std::string, const Seen*> first;
    for (const Document& d : kDocuments) first[d.kbez] = &fresh(d);
    startWalk();
    if (row.before) row.before(*this);
    expectModalsAnswered();
    for (const Document& d : kDocuments) {
        SCOPED_TRACE(d.kbez);
        const Seen& f = *first[d.kbez];
        ASSERT_GT(f.single.pages, 0) << "the first start printed nothing to compare with";
        const std::string sample = std::string(row.name) + "-" + d.kbez;
        // A batch after the 0.00 invoice is one PDF of both: of two invoices it carries no e-invoice,
        // and the user is told; beside an offer, the 0.00 invoice's own.
        const bool twoInvoices = row.zeroInvoiceFirst && !f.single.einvoice.empty();
        auto notice = twoInvoices ? std::make_shared<std::string>() : nullptr;
        Printed batch = printBatch(d.kbez, sample + "-batch", row.zeroInvoiceFirst, f.single.pages, notice);
        if (twoInvoices) {
            EXPECT_EQ(batch.einvoice, "") << "a PDF of two invoices carries an e-invoice";
            EXPECT_NE(notice->find(IniTexte::Text("T_StapelZugferd")), std::string::npos) << *notice;
            EXPECT_NE(notice->find("RE-000"), std::string::npos) << *notice;
            batch.einvoice = f.single.einvoice;
        } else if (row.zeroInvoiceFirst) {
            EXPECT_NE(batch.einvoice, "") << "the 0.00 invoice's e-invoice is missing";
            EXPECT_NE(batch.einvoice, first["RE-001"]->single.einvoice);
            batch.einvoice = f.single.einvoice;
        }
        expectSame(f.single, batch, std::string("batch after ") + row.name);
        const std::vector<std::string> differ = differences(f.opening, captureOpening(d.kbez));
        EXPECT_TRUE(differ.empty()) << "the opening after " << row.name << " shows " << differ.size()
                                    << " value(s) its fresh opening did not:\n"
                                    << join(differ);
        expectSame(f.single, printSingle(sample), std::string("print after ") + row.name);
    }
}

// Run by ctest before the shards: the fresh results every shard compares with.
TEST_F(FreshEqualsAfterWalk, FreshResultsForTheShards) { writeSeen(); }

INSTANTIATE_TEST_SUITE_P(Table, FreshEqualsAfter, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace acceptance

