// The addresses, letterhead, copies, standard button, cost types, VAT badge and closing of the
// print dialog, worked in the program's own window on the demo tenant's documents.
#include "PrintDialogWalk.h"

#include "TestEnv.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxHelp.h"
#include "foundation/JoxPfade.h"
#include "foundationui/WebAddresses.h"
#include "platform/os/Paths.h"
#include "printing/DokDruckStatus.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

namespace acceptance {
namespace {

class PrintDialogControlsWalk : public PrintDialogWalk {
protected:
    // A control of the document, its tab chosen first as the user does.
    template <class T>
    T* onItsTab(const QString& name) {
        auto* w = window().pPCDokument->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        if (!w) return nullptr;
        QWidget* page = w;
        while (page && window().pPCDokument->indexOf(page) < 0) page = page->parentWidget();
        if (page) chooseTab(page);
        return w;
    }
    // An address panel of the addresses tab typed in, its street emptied: D debtor, G second, Z copy,
    // A sender.
    void address(char slot, const char* first, const char* name, const char* plz, const char* town) {
        for (const auto& [field, text] : {std::pair{"Vorname", first}, {"Name", name}, {"Adr1", ""}, {"Plz", plz}, {"Ort", town}}) {
            QLineEdit* e = onItsTab<QLineEdit>(QString("pE%1%2").arg(slot).arg(field));
            ASSERT_NE(e, nullptr);
            if (*text) retype(e, text);
            else typeOver(e);
            key(e, Qt::Key_Tab);
        }
    }
    // Empties a line as the user does: all selected, deleted.
    static void typeOver(QLineEdit* e) {
        e->setFocus();
        e->selectAll();
        key(e, Qt::Key_Delete);
    }
    void printed(const char* box, bool on) {
        auto* b = onItsTab<QCheckBox>(box);
        ASSERT_NE(b, nullptr);
        if (b->isChecked() != on) click(b);
        ASSERT_EQ(b->isChecked(), on) << box;
    }
    static void set(const char* section, const char* key, bool on) { JoxAppData().WriteBool(section, key, true, on); }
};

// The hidden slip-picture box follows its stored switch; opening and closing the dialog keep it.
TEST_F(PrintDialogControlsWalk, OpeningKeepsTheStoredSlipPictureSwitch) {
    start();
    openFromBrowser("RE-001");
    for (const float stored : {1.0f, 0.0f}) {
        SCOPED_TRACE(stored);
        JoxAppData().WriteFloat("EZ", "LLdrucken", true, stored);
        printDialog([&](TpFrmPrnDoku1folge& d) {
            EXPECT_EQ(d.pCBoxEsrPic->isChecked(), stored != 0);
            EXPECT_EQ(JoxAppData().ReadFloat("EZ", "LLdrucken"), stored);
        });
        EXPECT_EQ(JoxAppData().ReadFloat("EZ", "LLdrucken"), stored);
    }
}

TEST_F(PrintDialogControlsWalk, TheArrowsStepThroughTheFourAddresses) {
    start();
    openFromBrowser("OF-001");
    address('D', "Anna", "Muster", "8000", "Bern");
    address('G', "", "Lager Nord", "3000", "Bern");
    address('Z', "", "Kopie AG", "4000", "Basel");
    address('A', "", "Maler GmbH", "6000", "Luzern");
    for (const char* b : {"pCBDausdrucken", "pCBGausdrucken", "pCBZausdrucken", "pCBAausdrucken"}) printed(b, true);
    int slip = 0;
    printDialog([this, &slip](TpFrmPrnDoku1folge& d) {
        ASSERT_EQ(d.dialogDokument().FensterAdrNr, 1);
        const char* shownAfter[] = {"Lager Nord\n3000 Bern", "Kopie AG\n4000 Basel", "Maler GmbH\n6000 Luzern", "Maler GmbH\n6000 Luzern"};
        for (const char* expected : shownAfter) {
            click(d.pBBup);
            EXPECT_EQ(d.pMAdresse->toPlainText().toStdString(), expected);
        }
        EXPECT_EQ(d.dialogDokument().FensterAdrNr, 4);
        // The copy recipient became the addressee in the editor; the sender leaves the radios alone.
        EXPECT_TRUE(window().pTSBasisdaten->pRBZzustellen->isChecked());
        for (int i = 0; i < 4; ++i) click(d.pBBdown);
        EXPECT_EQ(d.dialogDokument().FensterAdrNr, 1);
        EXPECT_EQ(d.pMAdresse->toPlainText().toStdString(), "Anna Muster\n8000 Bern");
        slip = d.dialogDokument().EzAdrNr;
    });
    // Closing stores the slip address.
    EXPECT_GT(slip, 0);
    EXPECT_EQ(JoxAppData().ReadInteger("EZ", "lastEzAdrNr", -1), slip);
}

TEST_F(PrintDialogControlsWalk, AWindowStepOntoAnUnprintedPanelShowsNothingAndKeepsTheRadio) {
    start();
    openFromBrowser("OF-001");
    address('G', "", "Lager Nord", "3000", "Bern");
    printed("pCBGausdrucken", false);
    printDialog([this](TpFrmPrnDoku1folge& d) {
        click(d.pBBup);
        EXPECT_TRUE(d.pMAdresse->toPlainText().isEmpty()) << d.pMAdresse->toPlainText().toStdString();
        EXPECT_TRUE(window().pTSBasisdaten->pRBDzustellen->isChecked());
    });
}

TEST_F(PrintDialogControlsWalk, TheSlipAddressComesFromTheStoredSlot) {
    start();
    openFromBrowser("RE-001");
    address('D', "Anna", "Muster", "8000", "Bern");
    address('Z', "", "Kopie AG", "4000", "Basel");
    JoxAppData().WriteFloat("EZ", "printseparat", true, 1);
    for (int stored : {0, 3, 7}) {
        SCOPED_TRACE(stored);
        JoxAppData().WriteInteger("EZ", "lastEzAdrNr", true, stored);
        printDialog([&](TpFrmPrnDoku1folge& d) {
            EXPECT_TRUE(d.pMEZAdresse->isVisible());
            EXPECT_EQ(d.pMEZAdresse->toPlainText().toStdString(), stored == 3 ? "Kopie AG\n4000 Basel" : "Anna Muster\n8000 Bern");
        });
    }
}

TEST_F(PrintDialogControlsWalk, LetterheadStepsStopAtOneAndTen) {
    start();
    openFromBrowser("OF-001");
    JoxAppData().WriteBool("Briefkopf101", "erste Seite", true, true);
    JoxAppData().WriteString("Briefkopf110", "Bezeichnung", true, "Filiale Basel");
    JoxAppData().WriteInteger("Briefkopf", "Lastdruck", true, 9);
    printDialog([](TpFrmPrnDoku1folge& d) {
        EXPECT_TRUE(d.pPKopf->isVisible());
        for (int i = 0; i < 3; ++i) click(d.LMDSpeedButton2);
        EXPECT_EQ(d.pLMDLKopf->text(), "10");
        EXPECT_EQ(d.pLKopfBezeichnung->text(), "Filiale Basel");
        for (int i = 0; i < 12; ++i) click(d.LMDSpeedButton1);
        EXPECT_EQ(d.pLMDLKopf->text(), "1");
        EXPECT_EQ(d.pLKopfBezeichnung->text().toStdString(), JoxAppData().ReadString("Briefkopf101", "Bezeichnung", ""));
    });
}

TEST_F(PrintDialogControlsWalk, CopiesShowTheSpecialTrayAndAreStored) {
    start();
    openFromBrowser("OF-001");
    printDialog([](TpFrmPrnDoku1folge& d) {
        EXPECT_FALSE(d.pCBSonderSchacht->isVisible());
        d.pSECopies->setFocus();
        key(d.pSECopies, Qt::Key_Up);
        EXPECT_TRUE(d.pCBSonderSchacht->isVisible());
        EXPECT_EQ(JoxAppData().ReadInteger("Kopien", "Anzahl", -1), 1);
        key(d.pSECopies, Qt::Key_Down);
        EXPECT_FALSE(d.pCBSonderSchacht->isVisible());
    });
}

TEST_F(PrintDialogControlsWalk, TheStandardButtonPutsTheStoredOptionsBack) {
    set("Voreinst", "PosNr", true);
    const bool titelNr = JoxAppData().ReadBool("Voreinst", "TitelNr", false);  // as the factory settings have it
    start();
    openFromBrowser("OF-001");
    printDialog([&](TpFrmPrnDoku1folge& d) {
        click(d.pCBPosNr);
        click(d.pCBTitelNr);
        EXPECT_NE(d.pCBTitelNr->isChecked(), titelNr);
        if (d.pCBWhrng->count() > 1) d.pCBWhrng->setCurrentIndex(1);
        click(d.pBStandard);
        EXPECT_TRUE(d.pCBPosNr->isChecked());
        EXPECT_EQ(d.pCBTitelNr->isChecked(), titelNr);
        EXPECT_EQ(d.pCBWhrng->currentIndex(), 0);
        EXPECT_EQ(DruckStatus().DruckWaehrung, d.pCBWhrng->itemText(0).toStdString());  // the currency table's first
    });
}

TEST_F(PrintDialogControlsWalk, EveryWayOfClosingPutsTheLogoKeysBack) {
    start();
    openFromBrowser("OF-001");
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape);
        JoxAppData().WriteInteger("Logo1", "drucken", true, 1);
        JoxAppData().WriteInteger("Logo2", "drucken", true, 0);
        printDialog([&](TpFrmPrnDoku1folge& d) {
            JoxAppData().WriteInteger("Logo1", "drucken", true, 0);  // as a logo box click would
            JoxAppData().WriteInteger("Logo2", "drucken", true, 1);
            if (escape) key(&d, Qt::Key_Escape);
            else d.close();
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_EQ(JoxAppData().ReadInteger("Logo1", "drucken", -1), 1);
        EXPECT_EQ(JoxAppData().ReadInteger("Logo2", "drucken", -1), 0);
    }
}

// The "?" of the title bar opens the print's help page; with local layouts the layout copies of
// the user's roaming folder go when the dialog closes, those of the local folder stay.
TEST_F(PrintDialogControlsWalk, HelpButtonAndTheLocalLayoutsOnClosing) {
    std::vector<std::string> opened;
    SetShellOpenHook([&](const std::string& target) {   // the user's web browser
        opened.push_back(target);
        return true;
    });
    start();
    openFromBrowser("OF-001");
    set("LL", "Lokal", true);
    const std::filesystem::path roaming = os::toHostPath(JoxPfade().AppDataPath(true));
    const std::filesystem::path local = os::toHostPath(JoxPfade().AppDataPath(false));
    for (const char* f : {"Devis.lst", "alt/Rapport1.ll"}) testenv::writeFile(roaming / f, "x");
    testenv::writeFile(roaming / "notiz.txt", "x");
    printDialog([&](TpFrmPrnDoku1folge& d) {
        auto* help = d.findChild<QToolButton*>("pLMDCaptionButtons1");
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        click(help);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], maincommands::WebAddress(maincommands::Web::Help) + JoxHelp().TopicPage(552));
        EXPECT_TRUE(std::filesystem::exists(local / "Devis.lst"));   // copied when the dialog showed
        d.close();
    });
    SetShellOpenHook(nullptr);
    EXPECT_FALSE(std::filesystem::exists(roaming / "Devis.lst"));
    EXPECT_FALSE(std::filesystem::exists(roaming / "alt/Rapport1.ll"));
    EXPECT_TRUE(std::filesystem::exists(roaming / "notiz.txt"));
    EXPECT_TRUE(std::filesystem::exists(local / "Devis.lst"));
}

// Leaving the format list stores what it shows, also when a stored entry it does not have left
// it without one; the next dialog then starts with the first entry.
TEST_F(PrintDialogControlsWalk, LeavingTheFormatListStoresItsEntry) {
    start();
    newRegieDocument("RG-VERLASSEN", "Format verlassen");
    JoxAppData().WriteInteger("Regie", "Rapport Format", true, 7);
    printDialog([](TpFrmPrnDoku1folge& d) {
        ASSERT_EQ(d.pCBFormat->currentIndex(), -1);
        d.pCBFormat->setFocus();
        key(d.pCBFormat, Qt::Key_Tab);
        EXPECT_FALSE(d.pCBFormat->hasFocus());
        EXPECT_EQ(JoxAppData().ReadInteger("Regie", "Rapport Format", 99), -1);
        d.close();
    });
    printDialog([](TpFrmPrnDoku1folge& d) {
        EXPECT_EQ(d.pCBFormat->currentIndex(), 0);
        d.close();
    });
}

TEST_F(PrintDialogControlsWalk, CostTypesOfATimeAndMaterialInvoice) {
    start();
    newRegieDocument("RG-KOSTEN", "Kostenarten");
    struct Case {
        std::vector<int> ticked;
        bool confirm;
        int mask;
        bool filter;
    } cases[] = {{{}, true, 1023, false}, {{0, 2}, false, 1023, false}, {{0, 2}, true, 5, true},
                 {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, true, 1023, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        printDialog([&](TpFrmPrnDoku1folge& d) {
            EXPECT_TRUE(d.pPRegie->isVisible());
            // The cost kinds ticked, then OK, or the list closed by its close box.
            whenModal([&](QWidget* list) {
                if (list->objectName() != "pLMDCheckListDlg1") QMetaObject::invokeMethod(list, "reject", Qt::QueuedConnection);
                ASSERT_EQ(list->objectName(), "pLMDCheckListDlg1") << list->metaObject()->className();
                for (int i : c.ticked) {
                    auto* item = list->findChild<QCheckBox*>(QString("pItem%1").arg(i));
                    ASSERT_NE(item, nullptr) << i;
                    click(item);
                }
                if (c.confirm) click(list->findChild<QPushButton*>("pBBok"));
                else list->close();
            });
            click(d.pBBKe);
            settleInput();
            EXPECT_EQ(DruckStatus().KostenartenMaske, c.mask);
            EXPECT_EQ(DruckStatus().KostenartenFilter, c.filter);
        });
    }
}

// The VAT choice of the conditions tab "inclusive" with the demo's rate: the badge over OK shows
// mode and rate, and a click on it closes the dialog.
TEST_F(PrintDialogControlsWalk, TheVatBadgeShowsTheModeAndRateAndClosesTheDialog) {
    start();
    openFromBrowser("OF-001");
    chooseTab(window().pTSKonditionen);
    const auto radios = window().pTSKonditionen->pRGMWSt->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    ASSERT_GE(radios.size(), 2);
    click(radios[1]);
    ASSERT_TRUE(radios[1]->isChecked());
    printDialog([](TpFrmPrnDoku1folge& d) {
        EXPECT_FALSE(d.pMwstAnzeige->isVisible());
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(d.pBBok, &enter);  // the mouse enters the OK button
        EXPECT_TRUE(d.pMwstAnzeige->isVisible());
        EXPECT_EQ(d.pMwstAnzeige->text().toStdString(), IniTexte::Text("T_214") + "8.1%");
        click(d.pMwstAnzeige);
        EXPECT_FALSE(d.isVisible());
    });
}

TEST_F(PrintDialogControlsWalk, FormatEntriesOfATimeAndMaterialInvoice) {
    start();
    newRegieDocument("RG-FORMAT", "Format");
    printDialog([](TpFrmPrnDoku1folge& d) {
        ASSERT_EQ(d.pCBFormat->count(), 4);
        EXPECT_TRUE(d.pRBmRapTxt->isChecked());  // neither stored: with texts
        d.pCBFormat->setFocus();
        key(d.pCBFormat, Qt::Key_End);  // the summary
        EXPECT_TRUE(d.dialogDokument().FormatZusammenzug());
        EXPECT_TRUE(d.dialogDokument().KeinEZ);
        EXPECT_TRUE(d.pRBoRapTxt->isChecked());
        EXPECT_FALSE(d.pRBoRapTxt->isEnabled());
        EXPECT_TRUE(JoxAppData().ReadBool("Regie", "Rapport ohne Text", false));
        EXPECT_FALSE(JoxAppData().ReadBool("Regie", "Rapport mit Text", true));
        EXPECT_EQ(JoxAppData().ReadInteger("Regie", "Rapport Format", -1), 3);
        key(d.pCBFormat, Qt::Key_Home);
        EXPECT_FALSE(d.dialogDokument().FormatZusammenzug());
        EXPECT_TRUE(d.pRBmRapTxt->isEnabled());
        EXPECT_TRUE(d.pRBoRapTxt->isChecked());  // entry 0 leaves the choice as it was
        EXPECT_FALSE(d.pCBPreisePosweg->isEnabled());
    });
}

// The slip boxes of an invoice as the user clicks them: each stores its switch at once;
// advertising asks for a page of its own and ticks that box; the run state follows.
TEST_F(PrintDialogControlsWalk, TheSlipBoxesStoreTheirSwitchesAndAdvertisingTicksTheNewPage) {
    start();
    openFromBrowser("RE-001");
    printDialog([](TpFrmPrnDoku1folge& d) {
        ASSERT_TRUE(d.pCBoxWerbung->isEnabled());  // the invoice's slip
        if (d.pCBoxNeueSeite->isChecked()) click(d.pCBoxNeueSeite);
        ASSERT_FALSE(d.pCBoxNeueSeite->isChecked());
        click(d.pCBoxWerbung);
        EXPECT_TRUE(d.pCBoxNeueSeite->isChecked());
        EXPECT_TRUE(JoxAppData().ReadBool("EZ", "Werbung", false));
        EXPECT_TRUE(JoxAppData().ReadBool("EZ", "NeueSeite", false));
        EXPECT_TRUE(DruckStatus().EzWerbung);
        EXPECT_TRUE(DruckStatus().EzNeueSeite);
        struct Case {
            QCheckBox* box;
            const char *section, *key;
        } cases[] = {{d.pCBnoQrLinien, "Allgemein", "QRnoLinien"}, {d.pCBoxEsrPlus, "EZ", "ESR+"}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.key);
            const bool before = c.box->isChecked();
            ASSERT_TRUE(c.box->isVisible());
            ASSERT_TRUE(c.box->isEnabled());
            click(c.box);
            EXPECT_EQ(JoxAppData().ReadBool(c.section, c.key, before), !before);
        }
    });
}

}  // namespace
}  // namespace acceptance
