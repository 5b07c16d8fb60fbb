// The catalogue manager, the new-catalogue dialog, the picker and the column mapping, worked by
// keys and clicks.
#include "foundation/IniTexte.h"
#include "KatalogTenant.h"

#include "foundationui/DialogPlacement.h"
#include "masterdata/TpFrmKatAendern.h"
#include "masterdata/TpFrmKatAktualisieren.h"
#include "masterdata/TpFrmKatImport.h"
#include "masterdata/TpFrmKatKopieren.h"
#include "masterdata/TpFrmKatImportSpalten.h"
#include "masterdata/TpFrmKatSuchen.h"
#include "masterdata/TpFrmKatHaupt.h"
#include "masterdata/TpFrmKatNeu.h"
#include "masterdata/TpFrmKatVerwaltung.h"
#include "platform/widgets/StringGrid.h"
#include "TestShots.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QCoreApplication>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>

namespace {

// Works the catalogue dialogs with keys and clicks and then checks what reached the index, the
// catalogue files, the settings and the current document. A test first creates catalogues and
// settings, then builds the window, since the windows take up both as they open. Messages collect
// in shown and questions are answered with the value in answer, so both are set or cleared just
// before the click they belong to. Dialogs opened from another window are worked by a handler
// given to modals, which must be in place before that click. Rows from index() read
// number|name|association|archive.
class KatalogForms : public KatalogTenant {
protected:
    // The program's language files, for what a screenshot shows.
    void echteTexte() {
        // The files are taken from the Sprache folder beside the executable's own folder and
        // replace the fixture's texts. Call this before building a window whose labels should show
        // them.
        const std::filesystem::path sprache = std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / ".." / "Sprache";
        for (const char* f : {"Texte.de", "Hinweise.de"})
            std::filesystem::copy_file(sprache / f, root / "prog" / "Sprache" / f, std::filesystem::copy_options::overwrite_existing);
    }
    // The empty file name yields the folder, to which the name is appended. Tests using the same
    // name write the same picture, so in declared order the screenshot test, with the real texts,
    // leaves the final one.
    void shot(QWidget& w, const char* name) {
        w.grab().save(testenv::shot("catalogues", "") + name);
    }
};

// The three catalogues are created out of order, so the order in the grid can only come from its
// sort.
TEST_F(KatalogForms, NewCatalogueFromTheManagerByKeysBecomesTheCurrentRow) {
    katalog("2", "Zwei");
    katalog("10", "Zehn", 1);
    katalog("1", "Eins");
    TpFrmKatVerwaltung w(nullptr);
    w.show();
    QApplication::processEvents();
    // cell() takes the column first and then the row. Sorted as text, "10" would stand in row 2;
    // the automatic sort compares numbers and puts it in row 3.
    EXPECT_EQ(w.pAdvSGKat->cell(1, 1), "1");  // automatic sort: 1, 2, 10
    EXPECT_EQ(w.pAdvSGKat->cell(1, 3), "10");
    EXPECT_EQ(Dokument().aKatalogNr, "1");
    // The change button reads as a change ("T_77" reads as a copy in our language files).
    EXPECT_EQ(w.pBBaendern->text().toStdString(), IniTexte::Text("T_FIN05"));
    shot(w, "catalogue-manager.png");

    // The number is typed as "A-1" and still reads so after Enter; it becomes "A_1" in the index
    // once the dialog has saved it.
    modals.when([](QWidget* d) {
        auto* neu = qobject_cast<TpFrmKatNeu*>(d);
        ASSERT_NE(neu, nullptr) << modal::shownText(d);
        QApplication::processEvents();
        QTest::keyClicks(neu->pEKatNr, "A-1");
        QTest::keyClick(neu->pEKatNr, Qt::Key_Return);  // Enter moves on, it does not save
        EXPECT_EQ(neu->pEKatNr->text(), "A-1");
        QTest::keyClicks(neu->pEKatName, "Fassaden");
        neu->pRBVerband->click();
        neu->pBBspeichern->click();
    });
    w.pBBneu->click();
    modals.expectAnswered();
    // index() lists in text order, so "10" comes before "2" here although the grid shows them the
    // other way round. The 1 in the last row is the association choice clicked in the dialog.
    EXPECT_EQ(index(), (std::vector<std::string>{"1|Eins|0|0", "10|Zehn|1|0", "2|Zwei|0|0", "A_1|Fassaden|1|0"}));
    EXPECT_EQ(w.pAdvSGKat->cell(1, w.pAdvSGKat->row()), "A_1");
    EXPECT_EQ(Dokument().aKatalogNr, "A_1");

    // Typing in the filter field finds by the start of the number, case ignored.
    QTest::keyClicks(w.pEKatVerName, "a_");
    EXPECT_EQ(Dokument().aKatalogNr, "A_1");
    // In name order the filter runs over the names, and the number still comes from its column.
    QTest::keyClick(w.pEKatVerName, Qt::Key_F7);
    EXPECT_TRUE(w.pRBKatVerAlpha->isChecked());
    // keyClicks adds to what the field holds; without clearing, the filter would be "a_ze" and
    // match no name.
    w.pEKatVerName->clear();
    QTest::keyClicks(w.pEKatVerName, "ze");
    EXPECT_EQ(Dokument().aKatalogNr, "10");
    // The type must follow the selected row as well: "Zehn" was created with type 1, "Eins" and
    // "Zwei" with 0.
    EXPECT_EQ(::Dokument().aKatalogTyp, 1);
}

// Goes through three answers in turn: yes on the main catalogue, no on another one, yes on that
// same one. Only the last may remove anything.
TEST_F(KatalogForms, DeletingAsksAndRefusesTheMainCatalogue) {
    katalog("Eigener", "Eigen");
    katalog("B", "Zweiter");
    settings("[Hauptkatalog]\r\nNr=\"Eigener\"\r\n");
    TpFrmKatVerwaltung w(nullptr);
    w.show();
    QApplication::processEvents();
    QTest::keyClicks(w.pEKatVerName, "Eig");
    answer = JoxMessage::kYes;
    w.pBBloeschen->click();
    // Two messages: the question, answered with yes, and then the refusal. rfind(text, 0) == 0
    // tests that the message starts with the text.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].rfind("Hauptkatalog", 0), 0u);
    w.pEKatVerName->clear();
    QTest::keyClicks(w.pEKatVerName, "b");
    answer = JoxMessage::kNo;
    w.pBBloeschen->click();
    EXPECT_EQ(index().size(), 2u);
    answer = JoxMessage::kYes;
    w.pBBloeschen->click();
    EXPECT_EQ(index(), std::vector<std::string>{"Eigener|Eigen|0|0"});
    EXPECT_FALSE(std::filesystem::exists(file("B")));
}

// Five headings are offered but only three get assigned, so the stored mapping shows both filled
// and empty fields.
TEST_F(KatalogForms, TheMappingNeedsTheArticleNumberAndStoresEveryField) {
    TpFrmKatImportSpalten w(nullptr, {"ArtNr", "Suchtext", "Text", "Preis", "Einheit"});
    w.show();
    QApplication::processEvents();
    // Nothing is assigned yet, so this click must be refused with one message that names the
    // article number.
    w.pBBok->click();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("ArtNr fehlt", 0), 0u);
    // Row 1 of the fields takes heading 1, and so on: each assignment moves one field down.
    for (int h = 1; h <= 3; ++h) {
        w.pAdvSGxls->setCurrentCell(0, h);
        w.pBBli->click();
    }
    // The field grid starts at row 1 and three assignments move it on by three, to row 4.
    EXPECT_EQ(w.pAdvSGSpalten->row(), 4);
    shot(w, "import-mapping.png");
    w.pBBok->click();
    const std::string s = settingsText();
    EXPECT_NE(s.find("ARTNR1=\"ArtNr\""), std::string::npos) << s;
    EXPECT_NE(s.find("ARTTXT=\"Text\""), std::string::npos);
    // A field without a heading is stored as an empty value; its key is not left out.
    EXPECT_NE(s.find("VK10=\"\""), std::string::npos);
}

// The same window reads a broken file first and a good one afterwards, so the second part also
// shows that a failed read does not block the next.
TEST_F(KatalogForms, ThePriceListImportByTheWindowAndABrokenFileChangesNothing) {
    katalog("K", "Katalog");
    settings("[xlsSpalten]\r\nARTNR1=\"ArtNr\"\r\nSUCHTXT=\"Suchtext\"\r\nARTTXT=\"Text\"\r\nVK1=\"Preis\"\r\n");
    testenv::writeFile(root / "liste.csv", "ArtNr;Suchtext;Text;Preis\n1;Farbe;Farbe weiss;12.50\n2;Rolle;Rolle;4.20\n");
    testenv::writeFile(root / "kaputt.csv", "ArtNr;Suchtext;Text;Preis\n1;Farbe;\"offen;12.50\n");
    {
        TpFrmKatImport w(nullptr, "K");
        w.show();
        QApplication::processEvents();
        QTest::keyClicks(w.pEDatei, QString::fromStdString(os::toWindowsPath(root / "kaputt.csv")));
        // Enter in the file field triggers the reading; the path typed before it does not report
        // anything yet.
        QTest::keyClick(w.pEDatei, Qt::Key_Return);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NE(shown[0].find("Zeile 2, Spalte 3"), std::string::npos) << shown[0];
        w.pBBok->click();
        EXPECT_EQ(column("K", "SELECT COUNT(*) FROM ART_JoxRudud"), std::vector<std::string>{"0"});
        EXPECT_EQ(w.result(), QDialog::Rejected);  // the window stays open

        shown.clear();
        // The field still holds the broken file's path, and typing would be appended to it.
        w.pEDatei->clear();
        QTest::keyClicks(w.pEDatei, QString::fromStdString(os::toWindowsPath(root / "liste.csv")));
        QTest::keyClick(w.pEDatei, Qt::Key_Return);
        EXPECT_TRUE(shown.empty());
        // Column 2 of the first data row is the search text, which shows that the preview was
        // filled from the new file.
        EXPECT_EQ(w.pAdvSGVorschau->cell(2, 1), "Farbe");
        w.pBBok->click();
        EXPECT_EQ(w.result(), QDialog::Accepted);
        EXPECT_EQ(w.importiert, 2u);
    }
    // The file has 12.50 and 4.20, the table gives 12.5 and 4.2: the prices are stored as numbers,
    // not as the text of the file.
    EXPECT_EQ(column("K", "SELECT ARTNR1 || '=' || VK1 FROM ART_JoxRudud ORDER BY ARTNR1"),
              (std::vector<std::string>{"1=12.5", "2=4.2"}));
    EXPECT_NE(settingsText().find("liste.csv"), std::string::npos);  // the file is remembered
}

// The type in the document is first set to 7, a value that none of the three catalogues has, so a
// later 1 can only come from the picker.
TEST_F(KatalogForms, PickerSortsTypesAndHandsBackTheRowLastSelected) {
    katalog("1", "Eins");
    katalog("2", "Zwei", 1);
    katalog("10", "Zehn");
    ::Dokument().aKatalogTyp = 7;
    // Setting 0 sorts numerically (1, 2, 10), setting 2 sorts as text (1, 10, 2). The setting is
    // written before each picker is built.
    for (const auto& [item, expected] : std::vector<std::pair<int, std::vector<std::string>>>{
             {0, {"1", "2", "10"}}, {2, {"1", "10", "2"}}}) {
        settings("[KatVerwaltung]\r\nKatNrSort=" + std::to_string(item) + "\r\n");
        TpFrmKatSuchen w(nullptr);
        w.show();
        QApplication::processEvents();
        std::vector<std::string> got;
        for (int r = 1; r <= 3; ++r) got.push_back(w.pAdvSGKatSuch->cell(1, r));
        EXPECT_EQ(got, expected) << item;
    }
    settings("[KatVerwaltung]\r\nKatNrSort=0\r\n");
    // A marker that no catalogue uses. It must survive both the opening of the picker and a filter
    // without a hit; the manager, in contrast, takes a row as soon as it opens.
    Dokument().aKatalogNr = "alt";
    {
        TpFrmKatSuchen w(nullptr);
        w.show();
        QApplication::processEvents();
        QTest::keyClicks(w.pEKatVerName, "zz");  // no hit: nothing taken
        EXPECT_EQ(Dokument().aKatalogNr, "alt");
        w.pEKatVerName->clear();
        QTest::keyClicks(w.pEKatVerName, "2");
        EXPECT_EQ(Dokument().aKatalogNr, "2");
        // Catalogue "2" is the one created with type 1, so number and type were taken from the
        // same row.
        EXPECT_EQ(::Dokument().aKatalogTyp, 1);
        w.pBBzurueck->click();
    }
    EXPECT_EQ(settingsText().find("AktKatInt"), std::string::npos);  // only OK writes it
    {
        TpFrmKatSuchen w(nullptr);
        w.show();
        QApplication::processEvents();
        QTest::keyClick(w.pEKatVerName, Qt::Key_F7);
        // By name the order is Eins, Zehn, Zwei. "ze" therefore finds Zehn, and the number handed
        // back is its "10".
        EXPECT_EQ(w.pAdvSGKatSuch->cell(1, 1), "Eins");
        QTest::keyClicks(w.pEKatVerName, "ze");
        QTest::keyClick(w.pEKatVerName, Qt::Key_Return);
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    EXPECT_EQ(Dokument().aKatalogNr, "10");
    EXPECT_NE(settingsText().find("AktKatInt=\"10\""), std::string::npos) << settingsText();
}

// The dialog reads the stored main catalogue when it is built, lets the picker replace it, and
// writes the choice on OK.
TEST_F(KatalogForms, TheMainCatalogueIsChosenWithThePickerAndStored) {
    katalog("Eigener", "Ihr eigener Katalog");
    katalog("B", "Bau");
    settings("[Hauptkatalog]\r\nNr=\"Eigener\"\r\nBezeichnung=\"Ihr eigener Katalog\"\r\n");
    TpFrmKatHaupt w(nullptr);
    EXPECT_EQ(w.pEKatNr->text(), "Eigener");
    modals.when([](QWidget* d) {
        auto* p = qobject_cast<TpFrmKatSuchen*>(d);
        ASSERT_NE(p, nullptr) << modal::shownText(d);
        QApplication::processEvents();
        QTest::keyClicks(p->pEKatVerName, "b");
        p->pBBok->click();
    });
    w.pSBKat->click();
    modals.expectAnswered();
    // The handler chose the catalogue by number; the name beside it has to follow without being
    // typed.
    EXPECT_EQ(w.pEKattxt->text(), "Bau");
    w.pBBok->click();
    EXPECT_NE(settingsText().find("Nr=\"B\""), std::string::npos) << settingsText();
    // The second argument is the number of the main catalogue. Deleting that same number is
    // refused, so the catalogue just chosen stays.
    EXPECT_EQ(katalog::Loeschen("B", "B").textKey, "T_1504");
}

TEST_F(KatalogForms, ScreenshotsOfTheManagerAndTheImportMapping) {
    echteTexte();
    katalog("Eigener", "Ihr eigener Katalog");
    katalog("SMGV24", "Malerverband 2024", 1);
    katalog("Gips", "Gipserarbeiten");
    TpFrmKatVerwaltung m(nullptr);
    m.show();
    QApplication::processEvents();
    shot(m, "catalogue-manager.png");
    testenv::writeFile(root / "liste.csv", "ArtNr;Suchtext;Text;Einheit;Preis\n100;Dispersion;Dispersion weiss;l;12.50\n"
                                           "101;Grundierung;Tiefgrund;l;8.40\n");
    TpFrmKatImport i(nullptr, "Gips");
    i.show();
    // setText() sends no Enter, so the file is not read by itself and Datei_lesen() is called
    // directly in the next step.
    i.pEDatei->setText(QString::fromStdString(os::toWindowsPath(root / "liste.csv")));
    // An ASSERT, because a picture of an empty preview would be of no use.
    ASSERT_TRUE(i.Datei_lesen());
    QApplication::processEvents();
    shot(i, "import-window.png");
    TpFrmKatImportSpalten s(nullptr, {"ArtNr", "Suchtext", "Text", "Einheit", "Preis"});
    s.show();
    QApplication::processEvents();
    for (int h = 1; h <= 3; ++h) {
        s.pAdvSGxls->setCurrentCell(0, h);
        s.pBBli->click();
    }
    QApplication::processEvents();
    shot(s, "import-mapping.png");
}

// Runs change, copy and difference on one catalogue in sequence. Each step starts from the result
// of the one before: "abc" becomes "A_1", which is copied to "K1" and then reduced to "Diff_A_1".
TEST_F(KatalogForms, ChangeCopyAndDifferenceFromTheManagerByClicks) {
    katalog("abc", "Alt", 1);
    // Article 1 is marked as an association article and article 2 is not, with the six prices VK1B
    // to VK6B at 0 in both. A plain copy must take both, the difference catalogue only article 2.
    sql("abc", "INSERT INTO ART_JoxRudud (ARTNR1, VERBAND, VK1B, VK2B, VK3B, VK4B, VK5B, VK6B) VALUES ('1', 1, 0, 0, 0, 0, 0, 0)");
    sql("abc", "INSERT INTO ART_JoxRudud (ARTNR1, VERBAND, VK1B, VK2B, VK3B, VK4B, VK5B, VK6B) VALUES ('2', 0, 0, 0, 0, 0, 0, 0)");
    TpFrmKatVerwaltung w(nullptr);
    w.show();
    QApplication::processEvents();
    // Each of the manager's dialogs worked as it opens; what stays open is closed.
    modals.whenEachDialog([this](QWidget* d) {
        QApplication::processEvents();
        if (auto* a = qobject_cast<TpFrmKatAendern*>(d)) {
            EXPECT_EQ(a->pEKBez->text(), "abc");
            EXPECT_TRUE(a->pCBoxVerband->isChecked());
            a->pEKatAendernName->clear();
            a->pBBspeichern->click();  // an empty name is refused and the typing stays
            EXPECT_TRUE(a->pEKatAendernName->text().isEmpty());
            EXPECT_EQ(a->pEKBez->text(), "abc");
            QTest::keyClicks(a->pEKatAendernName, "Neu");
            a->pEKBez->selectAll();
            // The blank is turned into an underscore on saving: "A 1" is found below as "A_1" in
            // the index, in the grid and in the file name.
            QTest::keyClicks(a->pEKBez, "A 1");
            a->pCBoxArchiv->click();
            a->pBBspeichern->click();
        } else if (auto* k = qobject_cast<TpFrmKatKopierenDiff*>(d)) {
            // The proposal puts "Diff-" before the selected number. Its hyphen is replaced on
            // saving, so the catalogue is stored as "Diff_A_1".
            EXPECT_EQ(k->pEKBez->text(), "Diff-A_1");
            k->pBBspeichern->click();
        } else if (auto* k = qobject_cast<TpFrmKatKopieren*>(d)) {
            EXPECT_TRUE(k->pCBoxVerband->isChecked());  // the source is an association catalogue
            answer = JoxMessage::kNo;
            k->pCBoxVerband->click();  // clearing asks; "Nein" ticks it again
            // The click had cleared the tick; with the answer no it must be back, and so the copy
            // is stored with association 1.
            EXPECT_TRUE(k->pCBoxVerband->isChecked());
            QTest::keyClicks(k->pEKBez, "K1");
            QTest::keyClicks(k->pEKName, "Kopie");
            k->pBBspeichern->click();
        } else {
            // A dialog of another kind is an error here, but it still has to reach the close
            // below.
            ADD_FAILURE() << modal::shownText(d);
        }
        // A dialog left open would keep the manager's click from returning, and the test would
        // hang instead of failing.
        if (d->isVisible()) d->close();
    });
    w.pBBaendern->click();
    EXPECT_EQ(index(), std::vector<std::string>{"A_1|Neu|1|1"});
    EXPECT_EQ(w.pAdvSGKat->cell(1, w.pAdvSGKat->row()), "A_1");
    EXPECT_TRUE(std::filesystem::exists(file("A_1")));
    w.pBBkopieren->click();
    EXPECT_EQ(w.pAdvSGKat->cell(1, w.pAdvSGKat->row()), "K1");
    EXPECT_EQ(column("K1", "SELECT COUNT(*) FROM ART_JoxRudud"), std::vector<std::string>{"2"});
    // Copying moved the selection to "K1", so the source has to be selected again first.
    QTest::keyClicks(w.pEKatVerName, "A_");
    w.pBBDifferenz->click();
    EXPECT_EQ(column("Diff_A_1", "SELECT ARTNR1 FROM ART_JoxRudud"), std::vector<std::string>{"2"});
    // The difference catalogue has association 0 although its source has 1, since it holds no
    // association articles. The copy keeps the 1.
    EXPECT_EQ(index(), (std::vector<std::string>{"A_1|Neu|1|1", "Diff_A_1|Differenzkat-A_1|0|0", "K1|Kopie|1|0"}));
    // Replaces the handler, which captured this, with an empty one.
    modals.whenEachDialog({});
}

// The source comes in through the constructor and the target through the picker. The OK button is
// pressed once without a target and once with one.
TEST_F(KatalogForms, TheUpdateWindowTakesSourceAndTargetFromThePicker) {
    katalog("Q", "Quelle");
    katalog("Z", "Ziel");
    sql("Q", "INSERT INTO ART_JoxRudud (ARTNR1, VK1) VALUES ('1', 5)");
    Dokument().aKatalogNr = "Q";
    TpFrmKatAktualisieren w(nullptr, "Q");
    w.show();
    EXPECT_EQ(w.quelle, "Q");
    EXPECT_NE(w.pPSource->text().toStdString().find("Quelle"), std::string::npos);
    // Must end with one message and leave the window usable, because the same window goes on to
    // pick its target.
    w.pBBok->click();  // no target yet
    ASSERT_EQ(shown.size(), 1u);
    modals.when([](QWidget* d) {
        auto* p = qobject_cast<TpFrmKatSuchen*>(d);
        ASSERT_NE(p, nullptr) << modal::shownText(d);
        QApplication::processEvents();
        QTest::keyClicks(p->pEKatVerName, "z");
        p->pBBok->click();
    });
    w.SpeedButton1->click();
    modals.expectAnswered();
    EXPECT_EQ(w.ziel, "Z");
    // Any question asked during the run gets a no. The target is empty, so only the missing
    // article has to be copied.
    answer = JoxMessage::kNo;
    w.pBBok->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // The 5 reads as 5.0 because the price column holds floating-point numbers.
    EXPECT_EQ(column("Z", "SELECT ARTNR1 || '=' || VK1 FROM ART_JoxRudud"), std::vector<std::string>{"1=5.0"});
}

// Covers what the windows do with nothing to work on: no catalogue in the index, and later no main
// catalogue in the settings.
TEST_F(KatalogForms, AnEmptyIndexAnswersEveryCatalogueCommandAndTheSortChoiceIsKept) {
    Dokument().aKatalogNr = "alt";
    {
        TpFrmKatVerwaltung w(nullptr);
        w.show();
        QApplication::processEvents();
        // Opening the manager on an empty index clears the number left from before; otherwise the
        // commands below would act on "alt", which does not exist.
        EXPECT_EQ(Dokument().aKatalogNr, "");
        // The list is emptied before each click, so each of the five commands must give its own
        // single message.
        for (QToolButton* b : {w.pBBbearbeiten, w.pBBaendern, w.pBBaktuali, w.pBBApp, w.pBBloeschen}) {
            shown.clear();
            b->click();
            ASSERT_EQ(shown.size(), 1u) << b->objectName().toStdString();
            EXPECT_EQ(shown[0].rfind("Kein Katalog", 0), 0u);
        }
        w.pUM_A_1[1]->trigger();
    }
    // The sort choice is written without an OK button, and a manager built afterwards reads it
    // back and ticks the same entry.
    EXPECT_NE(settingsText().find("KatNrSort=1"), std::string::npos);
    TpFrmKatVerwaltung again(nullptr);
    EXPECT_TRUE(again.pUM_A_1[1]->isChecked());

    // The main-catalogue dialog with empty settings: two empty fields, and "ok" asks for a number.
    shown.clear();
    TpFrmKatHaupt h(nullptr);
    EXPECT_TRUE(h.pEKatNr->text().isEmpty());
    h.pBBok->click();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("Nummer fehlt", 0), 0u);
    // The refused OK must not create the section, not even with an empty number.
    EXPECT_EQ(settingsText().find("Hauptkatalog"), std::string::npos);
}

TEST_F(KatalogForms, TheManagersImportMenuOpensTheImportOnTheSelectedCatalogue) {
    katalog("A", "Erster");
    katalog("B", "Zweiter");
    TpFrmKatVerwaltung w(nullptr);
    w.show();
    QApplication::processEvents();
    QTest::keyClicks(w.pEKatVerName, "b");
    // Filled by reference inside the handler, which runs during the trigger() call below, so the
    // string is still alive.
    std::string opened;
    modals.when([&opened](QWidget* d) {
        auto* i = qobject_cast<TpFrmKatImport*>(d);
        ASSERT_NE(i, nullptr) << modal::shownText(d);
        opened = i->pLKatalog->text().toStdString();
        // Closed without a file: only the catalogue shown in the label matters here.
        i->close();
    });
    w.pPMExcelImport1->trigger();
    modals.expectAnswered();
    // The filter "b" had selected the second row, so the label must name that catalogue and not
    // "A", which stands first.
    EXPECT_NE(opened.find("B   Zweiter"), std::string::npos) << opened;
}

}  // namespace
