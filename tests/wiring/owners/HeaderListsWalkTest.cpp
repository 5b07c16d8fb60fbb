// The header's lists refilled by a dialog, worked as the user works them: the document keeps its
// type by its text (also one typed by hand, or one the interface language's list does not hold),
// its status and payment term by their row, and a dialog left without a change changes nothing in
// the document window. "Ordner" afterwards stores what the header shows, in the header row and in
// the index alike.
#include "OwnersWalk.h"

#include "conditions/Zahlkond.h"
#include "documents/Dokustatus.h"
#include "foundation/IniTexte.h"
#include "printing/TpFrmPrnDoku1folge.h"
#include "reports/RapVerlagern.h"
#include "reports/TpTSRapport.h"

#include <QCheckBox>

namespace acceptance {
namespace {

class HeaderListsWalk : public OwnersWalk {
protected:
    // What the header's three lists show, and whether the header counts as changed.
    std::vector<std::string> shown() {
        std::vector<std::string> out;
        for (QComboBox* box : {header()->pCBStatus, header()->pCBZahlKond, header()->pCBDokTyp})
            out.push_back(box->objectName().toStdString() + " " + std::to_string(box->currentIndex()) + " " +
                          box->currentText().toStdString());
        out.push_back("BasisGeaendert " + std::to_string(::Dokument().BasisGeaendert));
        return out;
    }
    // The take-over window of the positions, its pickers gone through and left by "Zurück", the
    // window closed.
    void takeOverAndBack() {
        TpFrmPosiDragDrop* d = openTakeOver();
        ASSERT_NE(d, nullptr);
        pickNothingThroughTheTakeOver(d);
        d->close();
        settle();
    }
    // The status other than the list's first entries, chosen by the arrow keys.
    void chooseAStatus() {
        chooseTab(header());
        QComboBox* s = header()->pCBStatus;
        s->setFocus();
        for (int i = 0; i < 3; ++i) key(s, Qt::Key_Down);
        ASSERT_GT(s->currentIndex(), 0);
    }
};

// A type typed by hand, then the take-over window's document picker left by "Zurück": the header
// still shows the typed type, and "Ordner" stores it in the header row and in the index.
TEST_F(HeaderListsWalk, TheTakeOverPickerKeepsATypeTypedByHand) {
    openPositions("OF-001");
    typeDocumentType("Nachtragsofferte");
    takeOverAndBack();
    EXPECT_EQ(header()->pCBDokTyp->currentText().toStdString(), "Nachtragsofferte");
    leaveByOrdner();
    EXPECT_EQ(storedType(), "Nachtragsofferte");
    EXPECT_EQ(indexedType(), "Nachtragsofferte");
}

// The print reads the header's type: a letter typed as the type, the picker gone through, and the
// print dialog opens with the letter function, as for the type typed.
TEST_F(HeaderListsWalk, APrintAfterThePickerTakesTheTypedType) {
    openPositions("OF-001");
    const std::string letter = IniTexte::Text("T_1531") + " an Kunde";
    typeDocumentType(letter);
    takeOverAndBack();
    bool letterFunction = false;
    whenModal([&](QWidget* m) {
        auto* d = qobject_cast<TpFrmPrnDoku1folge*>(m);
        ASSERT_NE(d, nullptr) << m->metaObject()->className();
        auto* b = d->findChild<QCheckBox*>("pCBBrieffunktion");
        ASSERT_NE(b, nullptr);
        letterFunction = b->isChecked();
        QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
    });
    click(window().pTBFormular);
    settle();
    expectModalsAnswered();
    EXPECT_TRUE(letterFunction) << "the print took " << header()->pCBDokTyp->currentText().toStdString();
    leaveByOrdner();
    EXPECT_EQ(indexedType(), letter);
}

// The work-report mover's picker of a time-and-material document left by "Zurück": the typed type
// stays.
TEST_F(HeaderListsWalk, TheReportMoversPickerKeepsATypeTypedByHand) {
    begin();
    newRegieDocument("RG-TYP", "Regie Typ");
    newReportOnTab("1.3.2024");
    chooseTab(header());
    typeOver(header()->pCBDokTyp->lineEdit(), "Regie Nachtrag");
    chooseTab(window().pTSRapport);
    whenModal([this](QWidget* m) {
        auto* chooser = qobject_cast<TpFrmRapVerlagern*>(m);
        ASSERT_NE(chooser, nullptr) << m->metaObject()->className();
        whenModal([](QWidget* p) {
            auto* picker = qobject_cast<TpFrmDokuAuflisten2*>(p);
            ASSERT_NE(picker, nullptr) << p->metaObject()->className();
            QTimer::singleShot(0, picker, [picker] { click(picker->pBBzurueck); });
        });
        QTimer::singleShot(0, chooser, [chooser] {
            click(chooser->pSBUntenRechnung);
            settleInput();
            if (chooser->isVisible()) click(chooser->pBBzurueck);
        });
    });
    click(window().pTSRapport->panelButton[4]);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(header()->pCBDokTyp->currentText().toStdString(), "Regie Nachtrag");
    leaveByOrdner();
    EXPECT_EQ(storedType(), "Regie Nachtrag");
    EXPECT_EQ(indexedType(), "Regie Nachtrag");
}

// The interface in French: the demo offer's type "Offerte" is none of the French list's, and the
// picker keeps it.
TEST_F(HeaderListsWalk, ATypeTheInterfaceLanguagesListLacksIsKept) {
    TpMainfrm& w = start();
    // The notice that the program ends; the next start speaks French.
    whenModal([](QWidget* m) {
        auto* notice = qobject_cast<TpMessagefrm*>(m);
        ASSERT_NE(notice, nullptr) << m->metaObject()->className();
        click(notice->pBrechts);
    });
    chooseMenuItem(w.menuBar(), w.pMMenuSpracheFR);
    ASSERT_TRUE(QTest::qWaitFor([&w] { return !w.isVisible(); }, 5000));
    expectModalsAnswered();
    closeWindow();
    start();
    started_ = true;
    ASSERT_TRUE(window().pMMenuSpracheFR->isChecked());
    openPositions("OF-001");
    QComboBox* typ = header()->pCBDokTyp;
    ASSERT_EQ(typ->currentText().toStdString(), "Offerte");
    ASSERT_LT(typ->findText("Offerte"), 0) << "the French list holds the German type";
    takeOverAndBack();
    EXPECT_EQ(typ->currentText().toStdString(), "Offerte");
    leaveByOrdner();
    EXPECT_EQ(storedType(), "Offerte");
    EXPECT_EQ(indexedType(), "Offerte");
}

// Each dialog that refills a header list, left without a change: the header shows what it showed,
// nothing counts as changed, and "Ordner" stores the status chosen before.
TEST_F(HeaderListsWalk, DialogsLeftWithoutAChangeChangeNothingInTheHeader) {
    openPositions("OF-001");
    chooseAStatus();
    typeDocumentType("Nachtragsofferte");
    const int status = header()->pCBStatus->currentIndex();
    struct Dialog {
        const char* name;
        std::function<void()> leave;
    };
    const Dialog dialogs[] = {
        {"status texts", [this] {
             whenModal([](QWidget* m) {
                 ASSERT_NE(qobject_cast<TpFrmDokustatus*>(m), nullptr) << m->metaObject()->className();
                 QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
             });
             chooseMenuItem(window().menuBar(), window().pMMenuGrunddatenDokustatus);
         }},
        {"payment terms", [this] {
             whenModal([](QWidget* m) {
                 auto* z = qobject_cast<TpFrmZahlKond*>(m);
                 ASSERT_NE(z, nullptr) << m->metaObject()->className();
                 QTimer::singleShot(0, z, [z] { click(z->pBBzurueck); });
             });
             chooseMenuItem(window().menuBar(), window().pMMenuGrunddatenZK);
         }},
        {"take-over picker", [this] { takeOverAndBack(); }},
    };
    for (const Dialog& d : dialogs) {
        SCOPED_TRACE(d.name);
        const std::vector<std::string> before = shown();
        d.leave();
        settle();
        expectModalsAnswered();
        EXPECT_EQ(shown(), before);
    }
    leaveByOrdner();
    EXPECT_EQ(walkdata::stored("SELECT STAT FROM JoxBasis WHERE PKEY = 'B01'"), std::to_string(status));
    EXPECT_EQ(indexed("DK_STATUS"), std::to_string(status));
    EXPECT_EQ(indexedType(), "Nachtragsofferte");
}

}  // namespace
}  // namespace acceptance
