// The addresses, letterhead, copies, standard button, cost types and closing of the print dialog.
#include "PrintFixture.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QApplication>

#include "platform/widgets/StringGrid.h"

namespace {

class DialogControls : public PrintFixture {
protected:
    void address(char slot, const char* first, const char* name, const char* plz, const char* town) {
        auto f = [&](const char* field) { return host->pages->findChild<QLineEdit*>(QString("pE%1%2").arg(slot).arg(field)); };
        f("Vorname")->setText(first);
        f("Name")->setText(name);
        f("Plz")->setText(plz);
        f("Ort")->setText(town);
    }
};

// The hidden slip-picture box follows its stored switch; opening and closing the dialog keep it.
TEST_F(DialogControls, OpeningKeepsTheStoredSlipPictureSwitch) {
    for (const float stored : {1.0f, 0.0f}) {
        SCOPED_TRACE(stored);
        JoxAppData().WriteFloat("EZ", "LLdrucken", true, stored);
        auto d = open();
        EXPECT_EQ(d->pCBoxEsrPic->isChecked(), stored != 0);
        EXPECT_EQ(JoxAppData().ReadFloat("EZ", "LLdrucken"), stored);
        d->close();
        EXPECT_EQ(JoxAppData().ReadFloat("EZ", "LLdrucken"), stored);
    }
}

TEST(AdressBlock, LinesWithoutEmptyOnes) {
    struct Case {
        const char *first, *name, *extra, *line1, *line2, *plz, *town, *expected;
    } cases[] = {
        {"Anna", "Muster", "", "Weg 1", "", "8000", "Bern", "Anna Muster\r\nWeg 1\r\n8000 Bern"},
        {"   ", "Muster", "", "", "", "8000", "Bern", "Muster\r\n8000 Bern"},
        {"Anna", "Muster", "c/o Meier", "Weg 1", "Postfach", "", "Bern", "Anna Muster\r\nc/o Meier\r\nWeg 1\r\nPostfach\r\nBern"},
        {"", "Muster AG", "", "Weg 1", "", "", "", "Muster AG\r\nWeg 1\r\n"},
        {"", "", "", "", "", "", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TpFrmPrnDoku1folge::AdressBlock(c.first, c.name, c.extra, c.line1, c.line2, c.plz, c.town), c.expected);
}

TEST_F(DialogControls, TheArrowsStepThroughTheFourAddresses) {
    address('D', "Anna", "Muster", "8000", "Bern");
    address('G', "", "Lager Nord", "3000", "Bern");
    address('Z', "", "Kopie AG", "4000", "Basel");
    address('A', "", "Maler GmbH", "6000", "Luzern");
    for (const char* b : {"pCBDausdrucken", "pCBGausdrucken", "pCBZausdrucken", "pCBAausdrucken"})
        host->pages->findChild<QCheckBox*>(b)->setChecked(true);
    auto d = open();
    ASSERT_EQ(DruckStatus().FensterAdrNr, 1);
    const char* shownAfter[] = {"Lager Nord\n3000 Bern", "Kopie AG\n4000 Basel", "Maler GmbH\n6000 Luzern", "Maler GmbH\n6000 Luzern"};
    for (const char* expected : shownAfter) {
        QTest::mouseClick(d->pBBup, Qt::LeftButton);
        EXPECT_EQ(d->pMAdresse->toPlainText().toStdString(), expected);
    }
    EXPECT_EQ(DruckStatus().FensterAdrNr, 4);
    // The copy recipient became the addressee in the editor; the sender leaves the radios alone.
    EXPECT_TRUE(host->basis->pRBZzustellen->isChecked());
    for (int i = 0; i < 4; ++i) QTest::mouseClick(d->pBBdown, Qt::LeftButton);
    EXPECT_EQ(DruckStatus().FensterAdrNr, 1);
    EXPECT_EQ(d->pMAdresse->toPlainText().toStdString(), "Anna Muster\n8000 Bern");
    d->close();
    // Closing stores the slip address.
    EXPECT_EQ(JoxAppData().ReadInteger("EZ", "lastEzAdrNr", -1), DruckStatus().EzAdrNr);
}

TEST_F(DialogControls, AWindowStepOntoAnUnprintedPanelShowsNothingAndKeepsTheRadio) {
    address('G', "", "Lager Nord", "3000", "Bern");
    auto d = open();
    QTest::mouseClick(d->pBBup, Qt::LeftButton);
    EXPECT_TRUE(d->pMAdresse->toPlainText().isEmpty());
    EXPECT_TRUE(host->basis->pRBDzustellen->isChecked());
}

TEST_F(DialogControls, TheSlipAddressComesFromTheStoredSlot) {
    address('D', "Anna", "Muster", "8000", "Bern");
    address('Z', "", "Kopie AG", "4000", "Basel");
    JoxAppData().WriteFloat("EZ", "printseparat", true, 1);
    for (int stored : {0, 3, 7}) {
        SCOPED_TRACE(stored);
        JoxAppData().WriteInteger("EZ", "lastEzAdrNr", true, stored);
        auto d = open();
        EXPECT_TRUE(d->pMEZAdresse->isVisible());
        EXPECT_EQ(d->pMEZAdresse->toPlainText().toStdString(), stored == 3 ? "Kopie AG\n4000 Basel" : "Anna Muster\n8000 Bern");
        d->close();
    }
}

TEST_F(DialogControls, LetterheadStepsStopAtOneAndTen) {
    JoxAppData().WriteBool("Briefkopf101", "erste Seite", true, true);
    JoxAppData().WriteString("Briefkopf110", "Bezeichnung", true, "Filiale Basel");
    JoxAppData().WriteInteger("Briefkopf", "Lastdruck", true, 9);
    auto d = open();
    EXPECT_TRUE(d->pPKopf->isVisible());
    for (int i = 0; i < 3; ++i) QTest::mouseClick(d->LMDSpeedButton2, Qt::LeftButton);
    EXPECT_EQ(d->pLMDLKopf->text(), "10");
    EXPECT_EQ(d->pLKopfBezeichnung->text(), "Filiale Basel");
    for (int i = 0; i < 12; ++i) QTest::mouseClick(d->LMDSpeedButton1, Qt::LeftButton);
    EXPECT_EQ(d->pLMDLKopf->text(), "1");
    EXPECT_TRUE(d->pLKopfBezeichnung->text().isEmpty());
}

TEST_F(DialogControls, CopiesShowTheSpecialTrayAndAreStored) {
    auto d = open();
    EXPECT_FALSE(d->pCBSonderSchacht->isVisible());
    d->pSECopies->setFocus();
    QTest::keyClick(d->pSECopies, Qt::Key_Up);
    EXPECT_TRUE(d->pCBSonderSchacht->isVisible());
    EXPECT_EQ(JoxAppData().ReadInteger("Kopien", "Anzahl", -1), 1);
    QTest::keyClick(d->pSECopies, Qt::Key_Down);
    EXPECT_FALSE(d->pCBSonderSchacht->isVisible());
}

TEST_F(DialogControls, TheStandardButtonPutsTheStoredOptionsBack) {
    set("Voreinst", "PosNr", true);
    const bool titelNr = JoxAppData().ReadBool("Voreinst", "TitelNr", false);   // as the factory settings have it
    auto d = open();
    QTest::mouseClick(d->pCBPosNr, Qt::LeftButton, {}, QPoint(4, 5));
    QTest::mouseClick(d->pCBTitelNr, Qt::LeftButton, {}, QPoint(4, 5));
    EXPECT_NE(d->pCBTitelNr->isChecked(), titelNr);
    d->pCBWhrng->setCurrentIndex(1);
    QTest::mouseClick(d->pBStandard, Qt::LeftButton);
    EXPECT_TRUE(d->pCBPosNr->isChecked());
    EXPECT_EQ(d->pCBTitelNr->isChecked(), titelNr);
    EXPECT_EQ(d->pCBWhrng->currentIndex(), 0);
    EXPECT_EQ(DruckStatus().DruckWaehrung, "SFr");   // the empty currency table's first item
}

TEST_F(DialogControls, EsrPlusFollowsACommaInThePaymentTerms) {
    for (const char* terms : {"30 Tage netto", "10 Tage 2%, 30 Tage netto"}) {
        SCOPED_TRACE(terms);
        host->basis->pCBZahlKond->clear();
        host->basis->pCBZahlKond->addItem(terms);
        auto d = open();
        const bool comma = std::string(terms).find(',') != std::string::npos;
        EXPECT_EQ(d->pCBoxEsrPlus->isChecked(), comma);
        EXPECT_EQ(JoxAppData().ReadBool("EZ", "ESR+", !comma), comma);
        d->close();
    }
}

TEST_F(DialogControls, EveryWayOfClosingPutsTheLogoKeysBack) {
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape);
        JoxAppData().WriteInteger("Logo1", "drucken", true, 1);
        JoxAppData().WriteInteger("Logo2", "drucken", true, 0);
        auto d = open();
        JoxAppData().WriteInteger("Logo1", "drucken", true, 0);   // as a logo box click would
        JoxAppData().WriteInteger("Logo2", "drucken", true, 1);
        if (escape) QTest::keyClick(d.get(), Qt::Key_Escape);
        else d->close();
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(JoxAppData().ReadInteger("Logo1", "drucken", -1), 1);
        EXPECT_EQ(JoxAppData().ReadInteger("Logo2", "drucken", -1), 0);
    }
}

TEST_F(DialogControls, CostTypesOfATimeAndMaterialInvoice) {
    DruckStatus().RegieDoku = true;
    set("Regie", "aktiv", true);
    struct Case {
        std::vector<int> ticked;
        bool confirm;
        int mask;
        bool filter;
    } cases[] = {{{}, true, 1023, false}, {{0, 2}, false, 1023, false}, {{0, 2}, true, 5, true},
                 {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, true, 1023, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        DruckStatus().RegieDoku = true;
        auto d = open();
        EXPECT_TRUE(d->pPRegie->isVisible());
        // The cost kinds ticked, then OK, or the list closed by its close box.
        modals.when([&](QWidget* list) {
            ASSERT_EQ(list->objectName(), "pLMDCheckListDlg1") << modal::shownText(list);
            for (int i : c.ticked) {
                auto* item = list->findChild<QCheckBox*>(QString("pItem%1").arg(i));
                QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));
            }
            if (c.confirm)
                QTest::mouseClick(list->findChild<QPushButton*>("pBBok"), Qt::LeftButton);
            else
                list->close();
        });
        QTest::mouseClick(d->pBBKe, Qt::LeftButton);
        modals.expectAnswered();
        EXPECT_EQ(DruckStatus().KostenartenMaske, c.mask);
        EXPECT_EQ(DruckStatus().KostenartenFilter, c.filter);
        d->close();
    }
}

TEST_F(DialogControls, ABatchPrintGetsTheOrdinaryPanelsForATimeAndMaterialDocument) {
    DruckStatus().RegieDoku = true;
    DruckStatus().Stapeldruck = true;
    set("Regie", "aktiv", true);
    auto d = open();
    EXPECT_FALSE(d->pPRegie->isVisible());
    EXPECT_FALSE(DruckStatus().RegieDoku);
}

}  // namespace

namespace {

TEST_F(DialogControls, TheVatBadgeShowsTheModeAndRateAndClosesTheDialog) {
    widgets::StringGrid* g = conditions->pAdvSGKond;
    g->setColCount(11);
    g->setRowCount(40);
    g->setCell(1, 20, "TT");
    g->setCell(3, 21, "8.1");
    inclusive->setChecked(true);
    auto d = open();
    EXPECT_FALSE(d->pMwstAnzeige->isVisible());
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(d->pBBok, &enter);   // the mouse enters the OK button
    EXPECT_TRUE(d->pMwstAnzeige->isVisible());
    EXPECT_EQ(d->pMwstAnzeige->text().toStdString(), IniTexte::Text("T_214") + "8.1%");
    QTest::mouseClick(d->pMwstAnzeige, Qt::LeftButton);
    EXPECT_FALSE(d->isVisible());
}

}  // namespace

namespace {

TEST_F(DialogControls, FormatEntriesOfATimeAndMaterialInvoice) {
    DruckStatus().RegieDoku = true;
    set("Regie", "aktiv", true);
    auto d = open();
    ASSERT_EQ(d->pCBFormat->count(), 4);
    EXPECT_TRUE(d->pRBmRapTxt->isChecked());   // neither stored: with texts
    d->pCBFormat->setFocus();
    QTest::keyClick(d->pCBFormat, Qt::Key_End);   // the summary
    EXPECT_TRUE(DruckStatus().RegieFormatZusammenzug);
    EXPECT_TRUE(DruckStatus().KeinEZ);
    EXPECT_TRUE(d->pRBoRapTxt->isChecked());
    EXPECT_FALSE(d->pRBoRapTxt->isEnabled());
    EXPECT_TRUE(JoxAppData().ReadBool("Regie", "Rapport ohne Text", false));
    EXPECT_FALSE(JoxAppData().ReadBool("Regie", "Rapport mit Text", true));
    EXPECT_EQ(JoxAppData().ReadInteger("Regie", "Rapport Format", -1), 3);
    QTest::keyClick(d->pCBFormat, Qt::Key_Home);
    EXPECT_FALSE(DruckStatus().RegieFormatZusammenzug);
    EXPECT_TRUE(d->pRBmRapTxt->isEnabled());
    EXPECT_TRUE(d->pRBoRapTxt->isChecked());   // entry 0 leaves the choice as it was
    EXPECT_FALSE(d->pCBPreisePosweg->isEnabled());
}

}  // namespace

namespace {

// The slip boxes as the user clicks them: each stores its switch at once; advertising asks for a
// page of its own and ticks that box; the run state follows.
TEST_F(DialogControls, TheSlipBoxesStoreTheirSwitchesAndAdvertisingTicksTheNewPage) {
    auto d = open();
    d->pCBoxWerbung->setEnabled(true);
    d->pCBoxNeueSeite->setChecked(false);
    QTest::mouseClick(d->pCBoxWerbung, Qt::LeftButton);
    EXPECT_TRUE(d->pCBoxNeueSeite->isChecked());
    EXPECT_TRUE(JoxAppData().ReadBool("EZ", "Werbung", false));
    EXPECT_TRUE(JoxAppData().ReadBool("EZ", "NeueSeite", false));
    EXPECT_TRUE(DruckStatus().EzWerbung);
    EXPECT_TRUE(DruckStatus().EzNeueSeite);
    struct Case {
        QCheckBox* box;
        const char *section, *key;
    } cases[] = {{d->pCBnoQrLinien, "Allgemein", "QRnoLinien"}, {d->pCBoxEsrPlus, "EZ", "ESR+"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const bool before = c.box->isChecked();
        c.box->setEnabled(true);
        c.box->show();
        QTest::mouseClick(c.box, Qt::LeftButton);
        EXPECT_EQ(JoxAppData().ReadBool(c.section, c.key, before), !before);
    }
}

}  // namespace
