// A batch of the invoice control prints each of its documents as the document's own print does.
// The program makes a tenant once, through its windows: the demo tenant with two more document
// types, a stored time-and-material format, and documents of every type that differ in what a print
// takes from them (type, addresses and languages, payment terms, VAT mode and classes, "%" rows,
// time-and-material reports). Each seed starts from a copy of that tenant, opens a document it
// chooses, and prints a small batch of documents it chooses, in the order the invoice control shows
// them after the sort it chooses. Each document's pages in the batch (their text but the print's date
// and time, their QR payload) and the e-invoice written into its folder equal its own print after a
// first start, and so does a print after the batch of a member and of a time-and-material invoice
// outside it. A time-and-material member is compared with its own print in format entry 0, the
// batch's. A failure names its seed and the smallest batch that still fails.
//
// TESSARO_BATCH_SEEDS: the seeds, ranges and single ones ("1-6,25,28", the default: 25 and 28 open a
// delivery note and a letter before the batch);
// TESSARO_BATCH_SHRINK: how many smaller batches a failure tries (default 3).
#include "AcceptanceWiring.h"
#include "ModalAnswers.h"
#include "TestEnv.h"

#include "accounting/TpFrmFakKontrolle.h"
#include "conditions/TpTSKonditionen.h"
#include "datastore/TpSQLitefrm.h"
#include "documents/OpenDocument.h"
#include "documents/TpFrmDokTyp2.h"
#include "documents/TpFrmProjekt.h"
#include "editor/TpTSAdressen.h"
#include "editor/TpTSBasisdaten.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"
#include "foundationui/TpMessagefrm.h"
#include "mainwindow/TpMainfrm.h"
#include "platform/db/Connection.h"
#include "platform/os/Paths.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/core/Pages.h"
#include "platform/widgets/StringGrid.h"
#include "positions/PosiRaster.h"
#include "positions/Positionen.h"
#include "positions/TpTSPositionen.h"
#include "printing/TpFrmPrnDoku1folge.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QMessageBox>
#include <QProgressDialog>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace acceptance {
namespace {

// What a print gives: per page its text (the print's date and time masked) and its QR payload ("" on
// a page without one); the e-invoice attached to its PDF, and the one it wrote into the folder of
// each of its documents.
struct Printed {
    std::vector<std::string> pages, qr;
    std::string attached;
    std::map<std::string, std::string> written;  // by short name
    std::string notice;                           // what the export told before the PDF went out
    std::string stopped;                          // a window in place of the preview
    std::vector<std::string> order;               // a batch: its documents as the list showed them
};

// A document of the tenant as the user reads it in the lists.
struct Doc {
    std::string kbez, alias, gruppe;
    bool regie = false;
};

// One seed's batch: its documents (before the sort), the sort of the list, the document open before,
// the member printed again after it and the time-and-material invoice outside it printed after it.
struct Plan {
    std::uint32_t seed = 0;
    std::vector<std::string> members;
    int sortColumn = 2, clicks = 1;
    std::string before, after, outside;
};

std::string describe(const Plan& p) {
    std::string s = "batch";
    for (const std::string& m : p.members) s += " " + m;
    s += " (list sorted by column " + std::to_string(p.sortColumn) + ", " + std::to_string(p.clicks) + " click(s)), " +
         p.before + " open before, then " + p.outside + " and " + p.after + " printed on their own";
    return s;
}

std::string masked(std::string s) {
    static const std::regex time(R"(\b\d{1,2}:\d{2}(:\d{2})?\b)");
    s = std::regex_replace(s, time, "<time>");
    const QDate today = QDate::currentDate();
    for (const char* f : {"dd.MM.yyyy", "d.M.yyyy", "yyyy-MM-dd", "yyyyMMdd"}) {
        const std::string t = today.toString(QString::fromLatin1(f)).toStdString();
        for (size_t at = s.find(t); at != std::string::npos; at = s.find(t, at)) s.replace(at, t.size(), "<today>");
    }
    return s;
}

// Where the document's own print and the print now first differ.
std::string differs(const std::string& own, const std::string& now) {
    return firstDifference(own, now, "    own print", "    now:     ");
}

// "a-b,c,...": ranges and single seeds.
std::vector<std::uint32_t> seeds() {
    std::string list = "1-6,25,28";
    if (const char* e = std::getenv("TESSARO_BATCH_SEEDS"); e && *e) list = e;
    std::vector<std::uint32_t> out;
    std::istringstream parts(list);
    for (std::string part; std::getline(parts, part, ',');) {
        if (part.empty()) continue;
        const size_t dash = part.find('-');
        const auto first = static_cast<std::uint32_t>(std::stoul(part.substr(0, dash)));
        const auto last = dash == std::string::npos ? first : static_cast<std::uint32_t>(std::stoul(part.substr(dash + 1)));
        for (std::uint32_t s = first; s <= last; ++s) out.push_back(s);
    }
    return out;
}

int shrinkLimit() {
    const char* e = std::getenv("TESSARO_BATCH_SHRINK");
    return e && *e ? std::atoi(e) : 3;
}

const char* const kEnvFolders[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "RUDUD_DRIVES"};

void replaceContents(const fs::path& from, const fs::path& to) {
    for (const auto& e : fs::directory_iterator(to)) fs::remove_all(e.path());
    for (const auto& e : fs::directory_iterator(from))
        fs::copy(e.path(), to / e.path().filename(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// What the program run keeps for every seed: the tenant, its documents, their own prints.
struct Kept {
    fs::path tenant;  // a copy of the three folders, one subfolder each
    std::vector<Doc> docs;
    std::map<std::string, Printed> own, ownFormat0;  // by short name
};
Kept& kept() {
    static Kept k;
    return k;
}

class BatchEqualsSingleWalk : public WiringWalk {
protected:
    // --- the tenant --------------------------------------------------------------------------------

    // The tenant's documents, found in its document index.
    static std::vector<Doc> documents() {
        std::vector<Doc> out;
        db::Connection c;
        const std::optional<std::string> index = TpSQLitefrm::DatabasePath(14, "", "");
        if (!index || !c.open(os::toHostPath(*index))) return out;
        const db::DataSet d = c.select("SELECT DK_KBEZ, DK_ALIASDOKU, DK_GRUPPE, DK_REGIE FROM JoxTable ORDER BY DK_KBEZ");
        for (const auto& r : d.rows()) out.push_back({r[0].toString(), r[1].toString(), r[2].toString(), r[3].toInteger() == 1});
        return out;
    }
    static Doc indexRow(const std::string& kbez) {
        for (const Doc& d : documents())
            if (d.kbez == kbez) return d;
        return {};
    }
    static const Doc& doc(const std::string& kbez) {
        for (const Doc& d : kept().docs)
            if (d.kbez == kbez) return d;
        static const Doc none;
        ADD_FAILURE() << kbez << " is no document of the tenant";
        return none;
    }

    // The first start again, on a copy of the kept tenant.
    void startFromTenant() {
        closeWindow();
        for (const char* var : kEnvFolders) replaceContents(kept().tenant / var, std::getenv(var));
        Tenant().CloudModus = false;
        Tenant().CloudDbFolder.clear();
        Tenant().CloudExchangeFolder.clear();
        Tenant().aMandantOrdner.clear();
        start();
    }

    // A menu dialog that stores what changed and ends the program for its next start, which follows.
    void storeAndStartAgain(QAction* item, const ModalAction& work) {
        whenModal(work);
        whenModal([](QWidget* m) {
            auto* box = qobject_cast<QMessageBox*>(m);
            ASSERT_NE(box, nullptr) << modal::shownText(m);
            box->accept();
        });
        item->trigger();
        settle();
        expectModalsAnswered();
        closeWindow();
        start();
    }

    // A position row turned into a surcharge of `percent` %: F8 in its number column, the factor typed.
    void surchargeRow(int row, const std::string& percent) {
        widgets::StringGrid* g = window().pTSPositionen->pAdvSGPosiB;
        clickCell(g, posi::cPosNr, row);
        key(g, Qt::Key_F8);
        settle();
        ASSERT_NE(g->cell(posi::cSpTxt, row).find('%'), std::string::npos) << g->cell(posi::cSpTxt, row);
        clickCell(g, posi::cRabatt, row);
        type(g, percent);
        key(g, Qt::Key_Return);
        settle();
    }
    // The VAT class of a position of a closed document set to `klasse`, as another user's program
    // could; its text names the position.
    static void vatClass(const std::string& kbez, const std::string& text, const std::string& klasse) {
        const Doc d = indexRow(kbez);
        db::Connection c;
        ASSERT_TRUE(c.open(os::toHostPath(JoxPfade().DocumentDbPath(JoxStrings::CleanFileName(d.gruppe), d.alias))));
        const db::DataSet rows = c.select("SELECT PKEY, POSTXT FROM JoxPosi");
        int changed = 0;
        for (const auto& r : rows.rows())
            if (posi::RtfNachText(posi::Text_dekodieren(r[1].toString())).find(text) != std::string::npos)
                changed += c.exec("UPDATE JoxPosi SET MWSTTYP = ?1 WHERE PKEY = ?2", {{1, klasse}, {2, r[0].toInteger()}}) ? 1 : 0;
        EXPECT_EQ(changed, 1) << kbez << " " << text;
    }
    // The addresses tab: the copy recipient taken from the address master and made the addressee.
    void toCopyRecipient(const std::string& number) {
        TpTSAdressen* a = window().pTSAdressen;
        chooseTab(a);
        click(static_cast<QWidget*>(a->pEZAdrnr));
        a->pEZAdrnr->selectAll();
        type(a->pEZAdrnr, number);
        key(a->pEZAdrnr, Qt::Key_Return);
        settle();
        auto* radio = window().findChild<QRadioButton*>("pRBZzustellen");
        ASSERT_NE(radio, nullptr);
        click(radio);
        EXPECT_TRUE(radio->isChecked());
    }
    // The debtor's panel with French ticked.
    void inFrench() {
        TpTSAdressen* a = window().pTSAdressen;
        chooseTab(a);
        // The click gives the box the focus: the window the user clicks into is the active one.
        QApplication::setActiveWindow(&window());
        a->pCBDFr->setFocus();
        if (!a->pCBDFr->isChecked()) click(a->pCBDFr);
        ASSERT_TRUE(a->pCBDFr->hasFocus());
        EXPECT_TRUE(a->pCBDFr->isChecked());
        EXPECT_FALSE(a->pCBDDe->isChecked());  // the panel's language is the one ticked
    }
    void pricesInclusiveOfVat() {
        chooseTab(window().pTSKonditionen);
        const auto items = window().pTSKonditionen->pRGMWSt->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
        ASSERT_GT(items.size(), 1);
        click(items[1]);
        settle();
    }

    // Made once per program run, then kept.
    void makeTenant() {
        if (!kept().tenant.empty()) return;
        start();
        // The types a letter and a delivery note are written with.
        storeAndStartAgain(window().findChild<QAction*>("pMMenuGrunddatenDokuart"), [](QWidget* m) {
            auto* types = qobject_cast<TpFrmDokTyp2*>(m);
            ASSERT_NE(types, nullptr) << m->metaObject()->className();
            widgets::StringGrid* g = types->pAdvCGDokTyp;
            int row = 1;
            while (row < g->rowCount() && !g->cell(1, row).empty()) ++row;
            retypeCell(g, 1, row, "Brief");
            retypeCell(g, 1, row + 1, "Lieferschein");
            click(types->pBBok);
        });
        // A firm that works with several VAT rates and customers of several languages, as its
        // settings keep it.
        closeWindow();
        JoxAppData().WriteFloat("MWSTMehrere", "aktiv", true, 1);
        JoxAppData().WriteBool("Allgemein", "KdMehrsprachig", true, true);
        start();

        // Documents of every type, each differing from the demo's in what its print takes from it.
        struct Position {
            const char *text, *unit, *quantity, *price;
        };
        struct NewDocument {
            const char *kbez, *name, *type, *debtor;
            std::vector<Position> positions;
            std::function<void()> more;  // after the positions
        };
        const NewDocument kinds[] = {
            {"AB-100", "Auftrag Fassade", "Auftragsbestätigung", "000101",
             {{"Fassade waschen", "m2", "80", "4.50"}, {"Grundieren", "m2", "80", "6.20"}}, {}},
            // To a firm in French, on other payment terms, its paint in VAT class B.
            {"RE-200", "Rechnung Treppenhaus", "Rechnung", "000102",
             {{"Treppenhaus streichen", "m2", "40", "18"}, {"Farbe", "kg", "12", "9.80"}},
             [this] {
                 inFrench();
                 nextPaymentTerms();
                 openFromBrowser("RE-001");  // written while the document is closed
                 vatClass("RE-200", "Farbe", "B");
             }},
            // To the copy recipient, prices inclusive of VAT.
            {"RE-300", "Rechnung Garage", "Rechnung", "000101",
             {{"Garage streichen", "m2", "30", "22"}, {"Boden versiegeln", "m2", "30", "15"}},
             [this] {
                 toCopyRecipient("000102");
                 pricesInclusiveOfVat();
             }},
            {"BR-100", "Brief Mieter", "Brief", "000101", {{"Treppenhaus gesperrt", "Stk", "1", "0"}}, {}},
            {"LS-100", "Lieferschein Farbe", "Lieferschein", "000101",
             {{"Farbe weiss", "kg", "25", "8.40"}, {"Pinsel", "Stk", "4", "6.50"}}, {}},
            {"RA-100", "Regierapport Keller", "Regierapport", "000101", {{"Kellerwand", "m2", "12", "15"}}, {}},
        };
        for (const NewDocument& d : kinds) {
            newDocument(d.kbez, d.name);
            invoiceTo(d.type, d.debtor);
            openPositionsTab();
            int row = 0;
            for (const Position& p : d.positions) typePosition(++row, p.text, p.unit, dec(p.quantity), dec(p.price));
            if (d.more) d.more();
        }

        newRegieDocument("RG-100", "Regie Keller");
        invoiceTo("Rechnung", "000101");
        newReportWith("7.12.2026", "Abdecken", "h", "2", "50");

        newRegieDocument("RG-200", "Regie Dach");
        invoiceTo("Rechnung", "000101");
        newReportWith("8.12.2026", "Dach reinigen", "h", "3", "60");
        newReportWith("9.12.2026", "Rinne streichen", "h", dec("1.5"), "70");

        newRegieDocument("RG-300", "Regie Estrich");
        invoiceTo("Rechnung", "000102");
        inFrench();
        newReportWith("10.12.2026", "Estrich reinigen", "h", "4", "55");
        newReportWith("11.12.2026", "Zuschlag Geruest", "h", "1", "100");
        surchargeRow(1, "5");
        typePosition(2, "Treppe streichen", "h", "2", "55");
        // The format the firm prints its time-and-material invoices in: per report without head,
        // chosen in the print dialog, which is then closed.
        whenModal([](QWidget* m) {
            auto* d = qobject_cast<TpFrmPrnDoku1folge*>(m);
            ASSERT_NE(d, nullptr) << m->metaObject()->className();
            chooseFormat(*d, 2);
            QTimer::singleShot(0, d, [d] { d->close(); });
        });
        click(window().pTBFormular);
        settle();
        expectModalsAnswered();
        ASSERT_EQ(JoxAppData().ReadInteger("Regie", "Rapport Format", 0), 2);

        openFromBrowser("RE-001");
        closeWindow();
        kept().docs = documents();
        kept().tenant = testenv::root() / "batch-tenant";
        for (const char* var : kEnvFolders) {
            fs::create_directories(kept().tenant / var);
            replaceContents(std::getenv(var), kept().tenant / var);
        }
    }

    // --- prints ------------------------------------------------------------------------------------

    static void chooseFormat(TpFrmPrnDoku1folge& d, int format) {
        ASSERT_TRUE(d.pCBFormat->isVisible());
        d.pCBFormat->setFocus();
        for (int i = 0; i < 4 && d.pCBFormat->currentIndex() != format; ++i)
            key(d.pCBFormat, d.pCBFormat->currentIndex() < format ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(d.pCBFormat->currentIndex(), format);
    }

    static fs::path documentFolder(const Doc& d) {
        return os::toHostPath(JoxPfade().DocumentDbPath(JoxStrings::CleanFileName(d.gruppe), d.alias)).parent_path();
    }
    // The e-invoice a print wrote into the document's folder ("" without one); forgotten before a print.
    static std::string writtenInvoice(const Doc& d, bool forget = false) {
        std::string xml;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(documentFolder(d), ec)) {
            const std::string name = e.path().filename().string();
            if (name.rfind("Factur_", 0) != 0 || e.path().extension() != ".xml") continue;
            if (forget) fs::remove(e.path(), ec);
            else xml += masked(testenv::readFile(e.path()));
        }
        return xml;
    }

    // The QR payloads of the pages the preview shows, read from the preview file it shows (the
    // run's collected file, which holds every page of the run).
    static std::vector<std::string> previewQr() {
        std::vector<std::string> best;
        size_t pages = 0;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(os::toHostPath(JoxPfade().AppDataPath(true)), ec)) {
            if (e.path().extension() != ".ll") continue;
            report::PageSet set;
            std::string error;
            if (!report::readPreview(e.path(), set, error) || set.pages.size() <= pages) continue;
            pages = set.pages.size();
            best.clear();
            for (const report::Page& p : set.pages) {
                std::string qr;
                for (const report::DrawItem& i : p.items)
                    if (i.kind == report::DrawItem::Kind::Qr) qr += i.text;
                best.push_back(qr);
            }
        }
        return best;
    }

    // Answers a print run: the preview's QR payloads read and the preview exported to `pdf`; what the
    // export tells when `notice` (the PDF of several invoices) is kept; an e-invoice's missing values
    // and the question about a print without totals ("yes") are answered on the way; any other
    // window stops the answers.
    void answerRun(const fs::path& pdf, bool notice, std::shared_ptr<Printed> seen) {
        whenModal([=, this](QWidget* m) {
            if (qobject_cast<QProgressDialog*>(m)) return answerRun(pdf, notice, seen);
            if (auto* preview = qobject_cast<report::PreviewWindow*>(m)) {
                seen->qr = previewQr();
                if (notice)
                    whenModal([seen](QWidget* n) {
                        seen->notice = modal::shownText(n);
                        QMetaObject::invokeMethod(n, qobject_cast<TpMessagefrm*>(n) ? "close" : "reject", Qt::QueuedConnection);
                    });
                fs::remove(pdf);
                EXPECT_TRUE(preview->exportTo("PDF", pdf)) << preview->lastError();
                QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
                return;
            }
            const std::string text = modal::shownText(m);
            auto* box = qobject_cast<TpMessagefrm*>(m);
            if (box && modal::messageText(box).find(IniTexte::Text("T_795")) != std::string::npos) {
                answerRun(pdf, notice, seen);
                modal::answerMessage(box, JoxMessage::kYes);
                return;
            }
            QMetaObject::invokeMethod(m, box ? "close" : "reject", Qt::QueuedConnection);
            if (text.find(IniTexte::Text("T_ZR01")) != std::string::npos) return answerRun(pdf, notice, seen);
            seen->stopped = text;
        });
    }

    // The PDF's pages as text, its attached e-invoice.
    static void readPdf(const fs::path& pdf, Printed& p) {
        if (!fs::exists(pdf)) return;
        std::string text = run("pdftotext -layout " + quoted(pdf) + " - 2>/dev/null");
        std::string page;
        for (char c : text) {
            if (c != '\f') {
                page += c;
                continue;
            }
            p.pages.push_back(masked(page));
            page.clear();
        }
        const fs::path dir = testenv::freshDir("attached");
        run("pdfdetach -saveall -o " + quoted(dir) + " " + quoted(pdf) + " 2>/dev/null");
        for (const auto& e : fs::directory_iterator(dir)) p.attached += masked(testenv::readFile(e.path()));
    }

    static fs::path printFile(const std::string& name) {
        const fs::path dir = testenv::root() / "batch-prints";
        fs::create_directories(dir);
        return dir / (name + ".pdf");
    }

    // The document's own print: opened from the project browser, "Drucken", "drucken"; a
    // time-and-material invoice in format entry 0 when `format0`.
    Printed printOwn(const std::string& kbez, bool format0, const std::string& sample) {
        openFromBrowser(kbez);
        const Doc& d = doc(kbez);
        writtenInvoice(d, true);
        const fs::path pdf = printFile(sample);
        auto seen = std::make_shared<Printed>();
        whenModal([=, this](QWidget* m) {
            auto* dialog = qobject_cast<TpFrmPrnDoku1folge*>(m);
            if (!dialog) {
                seen->stopped = modal::shownText(m);
                QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
                return;
            }
            if (format0) chooseFormat(*dialog, 0);
            answerRun(pdf, false, seen);
            QTimer::singleShot(0, dialog, [dialog] { click(dialog->pBBok); });
        });
        click(window().pTBFormular);
        settle();
        expectModalsAnswered();
        readPdf(pdf, *seen);
        seen->written[kbez] = writtenInvoice(d);
        return *seen;
    }

    // The print after a first start, made once and kept.
    const Printed& own(const std::string& kbez, bool format0) {
        std::map<std::string, Printed>& cache = format0 ? kept().ownFormat0 : kept().own;
        if (auto it = cache.find(kbez); it != cache.end()) return it->second;
        startFromTenant();
        Printed p = printOwn(kbez, format0, "own-" + kbez + (format0 ? "-format0" : ""));
        EXPECT_EQ(p.stopped, "") << kbez << ": its own print stopped";
        EXPECT_FALSE(p.pages.empty()) << kbez << ": its own print printed nothing";
        return cache.emplace(kbez, std::move(p)).first->second;
    }
    // What a batch member is compared with: its own print, in format entry 0 for a time-and-material invoice.
    const Printed& ownInBatch(const std::string& kbez) { return own(kbez, doc(kbez).regie); }

    // "Ordner", the invoice control, its list sorted by a click (or two) on the heading of the
    // plan's column, the members marked, the batch print of the print menu and "drucken"; the
    // control and the browser left after. The order is the list's, read by the short names.
    Printed printBatch(const Plan& plan, bool notice) {
        auto seen = std::make_shared<Printed>();
        const fs::path pdf = printFile("batch-" + std::to_string(plan.seed));
        std::vector<std::string> aliases;
        for (const std::string& m : plan.members) aliases.push_back(doc(m).alias);
        auto sorted = [plan, seen](TpFrmFakKontrolle* control) {
            widgets::StringGrid* g = control->pAdvSGFakKontrolle;
            QHeaderView* head = g->horizontalHeader();
            const int col = plan.sortColumn;
            for (int i = 0; i < plan.clicks; ++i)
                QTest::mouseClick(head->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  QPoint(head->sectionViewportPosition(col) + head->sectionSize(col) / 2, head->height() / 2));
            for (int r = 1; r < g->rowCount(); ++r)
                if (std::find(plan.members.begin(), plan.members.end(), g->cell(2, r)) != plan.members.end())
                    seen->order.push_back(g->cell(2, r));
        };
        batchPrint(aliases, [=, this] { answerRun(pdf, notice, seen); }, sorted);
        readPdf(pdf, *seen);
        for (const std::string& m : plan.members) seen->written[m] = writtenInvoice(doc(m));
        return *seen;
    }

    // The settings a print of one document leaves for the next ("section/key=value", in file order).
    static std::vector<std::string> settingsForTheNextPrint() {
        static const std::set<std::string> sections = {"Adressen", "Regie", "Voreinst", "Briefkopf", "Kopien", "EZ"};
        JoxAppData();  // the shared store points at the tenant's file
        std::istringstream in(testenv::readFile(os::toHostPath(JoxAppData::FilePath())));
        std::vector<std::string> out;
        std::string section;
        for (std::string line; std::getline(in, line);) {
            while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
            if (line.size() > 1 && line.front() == '[' && line.back() == ']') section = line.substr(1, line.size() - 2);
            // ESR plus is stored at every set-up of the dialog, for no print to read.
            else if (sections.count(section) && !line.empty() && line.rfind("ESR+=", 0) != 0) out.push_back(section + "/" + line);
        }
        return out;
    }

    // --- one seed ----------------------------------------------------------------------------------

    // The seed's plan: a fixed engine's raw output picks the time-and-material invoice printed on
    // its own after the batch, a time-and-material member (of the others) and one or two more
    // members, the sort, the document open before and the member printed again after.
    static Plan planOf(std::uint32_t seed) {
        std::mt19937 pick(seed);
        const auto below = [&pick](size_t n) { return static_cast<size_t>(pick() % n); };
        const std::vector<Doc>& docs = kept().docs;
        Plan p;
        p.seed = seed;
        std::vector<std::string> regie;
        for (const Doc& d : docs)
            if (d.regie) regie.push_back(d.kbez);
        const size_t outside = below(regie.size());
        p.outside = regie[outside];
        regie.erase(regie.begin() + static_cast<long>(outside));
        p.members.push_back(regie[below(regie.size())]);
        std::vector<std::string> candidates;
        for (const Doc& d : docs)
            if (d.kbez != p.outside && d.kbez != p.members.front()) candidates.push_back(d.kbez);
        const size_t size = 2 + below(2);
        while (p.members.size() < size) {
            const size_t i = below(candidates.size());
            p.members.push_back(candidates[i]);
            candidates.erase(candidates.begin() + static_cast<long>(i));
        }
        const int columns[] = {2, 3, 7};
        p.sortColumn = columns[below(3)];
        p.clicks = 1 + static_cast<int>(below(2));
        p.before = docs[below(docs.size())].kbez;
        p.after = p.members[below(p.members.size())];
        return p;
    }

    static void compare(const std::string& what, const Printed& fresh, const std::vector<std::string>& pages,
                        const std::vector<std::string>& qr, std::vector<std::string>& faults) {
        if (pages.size() != fresh.pages.size()) {
            faults.push_back(what + ": " + std::to_string(pages.size()) + " page(s), its own print " +
                             std::to_string(fresh.pages.size()));
            return;
        }
        for (size_t i = 0; i < pages.size(); ++i)
            if (pages[i] != fresh.pages[i])
                faults.push_back(what + ", page " + std::to_string(i + 1) + ", " + differs(fresh.pages[i], pages[i]));
        if (qr != fresh.qr) {
            std::string q = what + ": the QR-bill differs:";
            for (size_t i = 0; i < std::max(qr.size(), fresh.qr.size()); ++i) {
                const std::string a = i < fresh.qr.size() ? fresh.qr[i] : "(no page)", b = i < qr.size() ? qr[i] : "(no page)";
                if (a != b) q += "\n      page " + std::to_string(i + 1) + ": " + differs(a, b);
            }
            faults.push_back(q);
        }
    }

    // Runs the plan from a first start; what differs from the documents' own prints.
    std::vector<std::string> runPlan(const Plan& plan) {
        std::vector<std::string> faults;
        // Every print compared with, made first: each from a first start of its own.
        std::vector<std::string> invoices;
        for (const std::string& m : plan.members)
            if (!ownInBatch(m).attached.empty()) invoices.push_back(m);
        own(plan.after, false);
        own(plan.outside, false);
        startFromTenant();
        openFromBrowser(plan.before);
        const std::vector<std::string> settings = settingsForTheNextPrint();
        const Printed batch = printBatch(plan, invoices.size() > 1);
        // A batch changes none of the settings a print of one document leaves for the next.
        const std::vector<std::string> settingsAfter = settingsForTheNextPrint();
        for (const std::string& l : settingsAfter)
            if (std::find(settings.begin(), settings.end(), l) == settings.end()) faults.push_back("the batch stored " + l);
        if (!batch.stopped.empty()) faults.push_back("the batch stopped: " + batch.stopped);
        // The batch's pages, split by its documents' page counts in the list's order.
        size_t at = 0;
        for (const std::string& m : batch.order) {
            const Printed& fresh = ownInBatch(m);
            const size_t n = fresh.pages.size();
            const auto slice = [&](const std::vector<std::string>& v) {
                std::vector<std::string> out;
                for (size_t i = at; i < at + n && i < v.size(); ++i) out.push_back(v[i]);
                return out;
            };
            compare(m + " in the batch", fresh, slice(batch.pages), slice(batch.qr), faults);
            at += n;
            if (batch.written.at(m) != fresh.written.at(m))
                faults.push_back(m + " in the batch: its e-invoice in its folder, " +
                                 differs(fresh.written.at(m), batch.written.at(m)));
        }
        std::cout << "  the batch printed " << batch.pages.size() << " page(s) in the order";
        for (const std::string& m : batch.order) std::cout << " " << m;
        std::cout << std::endl;
        if (at != batch.pages.size())
            faults.push_back("the batch printed " + std::to_string(batch.pages.size()) + " page(s), its documents' own prints " +
                             std::to_string(at));
        // One invoice among others carries its own e-invoice; several carry none, and the user is told.
        if (invoices.size() == 1) {
            if (batch.attached != ownInBatch(invoices.front()).attached)
                faults.push_back("the batch's PDF does not carry " + invoices.front() + "'s e-invoice, " +
                                 differs(ownInBatch(invoices.front()).attached, batch.attached));
        } else if (!batch.attached.empty()) {
            faults.push_back("the batch's PDF of " + std::to_string(invoices.size()) + " invoices carries an e-invoice");
        }
        if (invoices.size() > 1) {
            if (batch.notice.find(IniTexte::Text("T_StapelZugferd")) == std::string::npos)
                faults.push_back("the batch's export did not tell why it carries no e-invoice: " + batch.notice);
            for (const std::string& i : invoices)
                if (batch.notice.find(i) == std::string::npos) faults.push_back("the batch's notice does not name " + i);
        }
        // Prints of one document after the batch.
        for (const auto& [kbez, sample] : {std::pair{plan.outside, std::string("outside")}, std::pair{plan.after, std::string("member")}}) {
            const Printed after = printOwn(kbez, false, "after-" + std::to_string(plan.seed) + "-" + sample);
            const Printed& fresh = own(kbez, false);
            if (!after.stopped.empty()) faults.push_back(kbez + " printed after the batch stopped: " + after.stopped);
            compare(kbez + " printed after the batch", fresh, after.pages, after.qr, faults);
            if (after.attached != fresh.attached)
                faults.push_back(kbez + " printed after the batch: its e-invoice, " + differs(fresh.attached, after.attached));
        }
        return faults;
    }
};

class BatchEqualsSingle : public BatchEqualsSingleWalk, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(BatchEqualsSingle, EachDocumentOfTheBatchPrintsAsItsOwnPrint) {
    for (const char* tool : {"pdftotext", "pdfdetach"})
        if (run(std::string("command -v ") + tool).empty()) GTEST_SKIP() << tool << " missing";
    makeTenant();
    ASSERT_GE(std::count_if(kept().docs.begin(), kept().docs.end(), [](const Doc& d) { return d.regie; }), 2);
    Plan plan = planOf(GetParam());
    std::cout << "seed " << plan.seed << ": " << describe(plan) << std::endl;
    std::vector<std::string> faults = runPlan(plan);
    if (faults.empty()) return;
    // The smallest batch that still fails: a member left out at a time, while one fails.
    Plan smallest = plan;
    std::vector<std::string> smallestFaults = faults;
    for (int tries = shrinkLimit(); tries > 0 && smallest.members.size() > 1;) {
        bool smaller = false;
        for (size_t i = 0; i < smallest.members.size() && tries > 0; ++i, --tries) {
            Plan p = smallest;
            p.members.erase(p.members.begin() + static_cast<long>(i));
            if (std::find(p.members.begin(), p.members.end(), p.after) == p.members.end()) p.after = p.members.front();
            std::vector<std::string> f = runPlan(p);
            if (f.empty()) continue;
            smallest = p;
            smallestFaults = f;
            smaller = true;
            break;
        }
        if (!smaller) break;
    }
    const auto lines = [](const std::vector<std::string>& f) {
        std::string text;
        for (const std::string& l : f) text += "  " + l + "\n";
        return text;
    };
    ADD_FAILURE() << "seed " << plan.seed << ": " << describe(plan) << " fails:\n" << lines(faults)
                  << "the smallest batch that still fails: " << describe(smallest) << "\n"
                  << (smallest.members == plan.members ? std::string() : lines(smallestFaults));
}

INSTANTIATE_TEST_SUITE_P(Seeds, BatchEqualsSingle, ::testing::ValuesIn(seeds()),
                         [](const ::testing::TestParamInfo<std::uint32_t>& i) { return "Seed" + std::to_string(i.param); });

}  // namespace
}  // namespace acceptance
