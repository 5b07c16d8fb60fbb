// The preface, closing text and cover sheet as their user works them in the program's own window on
// the demo tenant: entering a tab, emptying a text, the title supplement's line count, and a file
// that is no picture.
#include "AcceptanceDocuments.h"

#include "TestEnv.h"
#include "editor/TpTSBasisdaten.h"
#include "editor/TpTSDeckblatt.h"
#include "editor/TpTSSchlusstxt.h"
#include "editor/TpTSVortxt.h"
#include "foundation/MainGlobals.h"
#include "platform/widgets/RichEdit.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace acceptance {
namespace {

class TextTabsWalk : public DocumentWalk {
protected:
    static std::string preface(TpMainfrm& w) { return w.pTSVortxt->pLMDREVortxt->plainText(); }
};

TEST_F(TextTabsWalk, AFileThatIsNoPictureChangesNothingAndTellsTheUser) {
    const std::filesystem::path bad = testenv::freshDir("pictures") / "kaputt.JPG";
    testenv::writeFile(bad, "no picture");
    TpMainfrm& w = start();
    openFromBrowser("OF-001");
    chooseTab(w.pTSVortxt);
    const std::string before = preface(w);
    ASSERT_EQ(before.rfind("Sehr geehrte", 0), 0u) << before;
    ASSERT_EQ(::Dokument().VortextGeaendert, 0);
    whenModal([&](QWidget* m) {
        auto* d = qobject_cast<QFileDialog*>(m);
        ASSERT_NE(d, nullptr) << m->metaObject()->className();
        // The file's whole name typed into the name line and Enter.
        auto* name = d->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setFocus();
        type(name, bad.string());
        key(name, Qt::Key_Return);
    });
    const std::size_t from = messages().size();
    answerMessage();
    click(w.pTSVortxt->pToolButton9);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(messages().size(), from + 2);  // the file window and the notice
    EXPECT_EQ(preface(w), before);
    EXPECT_EQ(::Dokument().VortextGeaendert, 0);
}

TEST_F(TextTabsWalk, EmptyingThePrefaceStoresAnEmptyTextAndANewTextStartsInThePositionFont) {
    TpMainfrm& w = start();
    openFromBrowser("OF-001");
    ASSERT_FALSE(Hauptlayout().PosiSchriftart.empty());
    ASSERT_GT(Hauptlayout().PosiGrad, 0);
    // The header's delete button of the preface, which the window shows on the preface tab.
    chooseTab(w.pTSVortxt);
    click(w.pTSBasisdaten->pBBVorDel);
    widgets::RichEdit* text = w.pTSVortxt->pLMDREVortxt;
    EXPECT_TRUE(text->toPlainText().isEmpty());
    EXPECT_EQ(text->currentFont().pointSize(), Hauptlayout().PosiGrad);
    EXPECT_EQ(text->currentFont().family().toStdString(), Hauptlayout().PosiSchriftart);
    EXPECT_EQ(::Dokument().VortextGeaendert, 1);
    chooseTab(w.pTSSchlusstxt);  // leaving the preface stores it
    const std::string stored = walkdata::stored("SELECT RTFT FROM JoxBasis WHERE PKEY = 'V01'");
    EXPECT_EQ(stored.find("Sehr geehrte"), std::string::npos) << stored;
    EXPECT_EQ(stored.rfind("{\\rtf", 0), 0u) << stored;
    // The closing text with blanks keeps its font; the empty cover sheet gets the position font.
    typeOver(w.pTSSchlusstxt->pLMDRESchlusstxt, "   ");
    const int size = w.pTSSchlusstxt->pLMDRESchlusstxt->currentFont().pointSize();
    chooseTab(w.pTSBasisdaten);
    chooseTab(w.pTSSchlusstxt);
    EXPECT_EQ(w.pTSSchlusstxt->pLMDRESchlusstxt->currentFont().pointSize(), size);
    chooseTab(w.pTSDeckblatt);
    ASSERT_TRUE(w.pTSDeckblatt->pLMDREDecktxt->toPlainText().isEmpty());
    EXPECT_EQ(w.pTSDeckblatt->pLMDREDecktxt->currentFont().pointSize(), Hauptlayout().PosiGrad);
}

TEST_F(TextTabsWalk, TheTitleSupplementCountsItsLines) {
    TpMainfrm& w = start();
    openFromBrowser("OF-001");
    widgets::RichEdit* title = w.pTSBasisdaten->pLMDRETiterg;
    typeOver(title, "Zeile 1");
    for (const char* line : {"Zeile 2", "Zeile 3"}) {
        key(title, Qt::Key_Return);
        type(title, line);
    }
    EXPECT_TRUE(w.pTSBasisdaten->pLTitErgAnzZeilen->text().endsWith(": 3"))
        << w.pTSBasisdaten->pLTitErgAnzZeilen->text().toStdString();
    EXPECT_EQ(::Dokument().BasisGeaendert, 1);
}

}  // namespace
}  // namespace acceptance
