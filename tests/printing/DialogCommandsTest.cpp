// The print dialog's commands that open other dialogs: the report selection of a time-and-material
// invoice and the EAN labels of the document's articles, each as the user reaches it.
#include "PrintFixture.h"

#include "foundation/MainGlobals.h"
#include "masterdata/Artikel.h"
#include "foundation/JoxRegistry.h"
#include "platform/db/Connection.h"
#include "platform/report/LayoutDesigner.h"
#include "platform/widgets/StringGrid.h"
#include "printing/TpFrmEtikettEan.h"
#include "reports/RegisterReports.h"
#include "reports/RapportDialoge.h"
#include "reports/TpTSRapport.h"

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

namespace {

class DialogCommands : public PrintFixture {
protected:
    // The special menu as the user opens it, then a click on one of its entries.
    void menuEntry(TpFrmPrnDoku1folge& d, QAction* action) {
        QTimer::singleShot(0, [&] {
            QMenu* m = d.pPopupMenu;
            if (!m->isVisible()) return;
            QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(action).center());
        });
        QTest::mouseClick(d.pBBsonder, Qt::LeftButton);
    }
};

TEST_F(DialogCommands, TheReportSelectionReplacesTheChosenReportsAndTheCaption) {
    RegisterReports();
    auto* reports = new TpTSRapport(host->document);
    host->pages->addTab(reports, "Rapporte");
    widgets::StringGrid* list = reports->pAdvSGRapportListeK;
    list->setRowCount(6);
    const std::pair<const char*, const char*> rows[] = {{"000005", "Mai"}, {"000007", "Juni"}, {"000009", "Juli"}};
    for (int i = 0; i < 3; ++i) {
        list->setCell(1, i + 1, rows[i].first);
        list->setCell(2, i + 1, rows[i].second);
    }
    RapportNrListe = {"5", "7", "9"};
    DruckStatus().RegieDoku = true;
    set("Regie", "aktiv", true);
    auto d = open();
    const std::string caption = IniTexte::Text("T_431");
    // Without a choice of its own the print takes every report of the document.
    EXPECT_EQ(d->pBBRapportSelektion->text().toStdString(), "3 " + caption);
    EXPECT_EQ(d->pBBRapportSelektion->toolTip().toStdString(), "5\n7\n9\n");

    std::string opened;
    modals.when([&](QWidget* dialog) {
        opened = dialog->objectName().toStdString();
        auto* choice = qobject_cast<TpFrmRapportAuswahlPrn*>(dialog);
        ASSERT_NE(choice, nullptr) << modal::shownText(dialog);
        QListWidget* l = choice->pAdvSGRapportListe;
        // Click the last report, Ctrl+click the first: two of the three.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(2)).center());
        QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::ControlModifier, l->visualItemRect(l->item(0)).center());
        QTest::mouseClick(choice->pBBzurueck, Qt::LeftButton);
    });
    QTest::mouseClick(d->pBBRapportSelektion, Qt::LeftButton);
    modals.expectAnswered();
    EXPECT_EQ(opened, "pFrmRapportAuswahlPrn");
    EXPECT_TRUE(shown.empty());   // no "not available yet"
    EXPECT_EQ(DruckStatus().RapportAuswahl, (std::vector<std::string>{"000005", "000009"}));
    EXPECT_TRUE(DruckStatus().RapportAuswahlGeaendert);
    EXPECT_EQ(d->pBBRapportSelektion->text().toStdString(), "2 " + caption);
    EXPECT_EQ(d->pBBRapportSelektion->toolTip().toStdString(), "000005\n000009\n");
    d->close();
    // Closing hands the choice back: the next print starts with every report again.
    EXPECT_TRUE(DruckStatus().RapportAuswahl.empty());
    DruckStatus().RegieDoku = false;
}

TEST_F(DialogCommands, TheLabelsEntryFillsTheLabelDialogWithTheDocumentsArticles) {
    {
        db::Connection c;
        ASSERT_TRUE(c.open(t.data / "Kataloge" / "Katalog.3db", db::OpenMode::CreateIfMissing));
        ASSERT_TRUE(c.exec("CREATE TABLE JoxTable (KT_KATNR TEXT, KT_KATNAME TEXT, KT_KATTYP INTEGER, KT_KATARCHIV "
                           "INTEGER, PRIMARY KEY (KT_KATNR))"));
        ASSERT_TRUE(c.exec("INSERT INTO JoxTable VALUES ('100', 'Sanitaer', 0, 0), ('200', 'Heizung', 0, 0)"));
    }
    const struct { const char* kat; const char* nr; const char* such; const char* ean; int gross; const char* etikett; } articles[] = {
        {"100", "R15", "Kupferrohr 15", "4260180590449", 0, "{\\rtf1 Rohr 15\\par}"},
        {"100", "7612345678900", "Pressbogen", "", 0, ""},    // the number is the code
        {"200", "HK1", "Heizkoerper", "7612345678917", 1, ""},
    };
    for (const auto& a : articles) {
        artikel::ArtikelKatalog k(a.kat);
        artikel::Artikel r;
        r.artnr1 = a.nr;
        r.suchtxt = a.such;
        r.ean = a.ean;
        r.eanGrkl = a.gross;
        r.eanTxt = a.etikett;
        artikel::Speichern wie;
        wie.eanTextSpeichern = true;
        ASSERT_TRUE(k.Speichere(r, wie)) << k.Fehler();
    }
    Dokument().aKatalogNr = "100";
    widgets::StringGrid* g = host->positions->pAdvSGPosiB;
    g->setColCount(21);
    g->setRowCount(8);
    const struct { const char* nr; const char* kat; const char* meh; const char* menge; } positions[] = {
        {"T**", "", "", ""},              // a title: no article
        {"R15", "100", "m", "12"},
        {"HK1", "200", "Stk", "1"},
        {"7612345678900", "", "Stk", "4"},   // no catalogue of its own: the current one
        {"R15", "100", "m", "3.5"},        // the same article again: its quantity adds up
        {"FREI", "100", "", "1"},          // not in the catalogue
        {"HK1", "999", "Stk", "1"},        // a catalogue that is not there
    };
    for (int i = 0; i < 7; ++i) {
        g->setCell(1, i + 1, positions[i].nr);
        g->setCell(12, i + 1, positions[i].kat);
        g->setCell(7, i + 1, positions[i].meh);
        g->setCell(8, i + 1, positions[i].menge);
    }
    auto d = open();
    std::vector<std::vector<std::string>> grid;
    std::set<int> selected;
    std::string opened;
    modals.when([&](QWidget* dialog) {
        opened = dialog->objectName().toStdString();
        auto* labels = qobject_cast<TpFrmEANprintDoku*>(dialog);
        ASSERT_NE(labels, nullptr) << modal::shownText(dialog);
        for (int r = 1; r <= 4; ++r) grid.push_back(labels->pAdvSGEtiketten->rowTexts(r));
        for (int r : labels->pAdvSGEtiketten->selectedRows())
            if (labels->RowHasArticle(r)) selected.insert(r);
        labels->grab().save("/tmp/shots-printdlg/etiketten.png");
        QTest::mouseClick(labels->pBBzurueck, Qt::LeftButton);
    });
    menuEntry(*d, d->pBBEtiketten);
    modals.expectAnswered();
    EXPECT_EQ(opened, "pFrmEANprintDoku");
    EXPECT_TRUE(shown.empty());
    ASSERT_EQ(grid.size(), 4u);
    EXPECT_EQ(grid[0], (std::vector<std::string>{"", "R15", "Kupferrohr 15", "m", "15.5", "1", "4260180590449",
                                                 "{\\rtf1 Rohr 15\\par}", ""}));
    EXPECT_EQ(grid[1], (std::vector<std::string>{"", "HK1", "Heizkoerper", "Stk", "1", "1", "7612345678917", "", "X"}));
    EXPECT_EQ(grid[2], (std::vector<std::string>{"", "7612345678900", "Pressbogen", "Stk", "4", "1", "7612345678900", "", ""}));
    EXPECT_EQ(grid[3][1], "");
    EXPECT_EQ(selected, (std::set<int>{1, 3}));   // the small labels
    Dokument().aKatalogNr.clear();
}

// The developer's designer button on an offer or invoice opens Devis.lst under "Devis" with the names
// of every declaring block: watermark, frame, variables, positions and page.
TEST_F(DialogCommands, TheDesignerOfAnInvoiceOpensDevisWithEveryBlocksNames) {
    JoxRegistry::WriteBool("JoX", "testen", true, true);
    std::string title, names;
    bool loaded = false;
    modals.when([&](QWidget* dlg) {
        auto* designer = qobject_cast<report::LayoutDesigner*>(dlg);
        ASSERT_NE(designer, nullptr) << modal::shownText(dlg);
        title = designer->windowTitle().toStdString();
        loaded = designer->loaded();
        if (auto* t = designer->findChild<QTableWidget*>())
            for (int r = 0; r < t->rowCount(); ++r)
                if (t->item(r, 1)) names += t->item(r, 1)->text().toStdString() + " ";
        designer->reject();
    });
    auto d = open();
    ASSERT_TRUE(d->pBBDesigner->isVisible());
    QTest::mouseClick(d->pBBDesigner, Qt::LeftButton);
    modals.expectAnswered();
    JoxRegistry::WriteBool("JoX", "testen", false, true);
    EXPECT_EQ(title, "Devis");
    EXPECT_TRUE(loaded);
    for (const char* name : {"bWasserZeiOrig ", "iLogS1PosX ", "vTitelS1 ", "iTabRand ", "Bezeichnung ", "iAbstTabObFS "})
        EXPECT_NE(names.find(name), std::string::npos) << name << "\n" << names;
    EXPECT_TRUE(shown.empty());
}

}  // namespace
