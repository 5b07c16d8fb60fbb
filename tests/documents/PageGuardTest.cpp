// The document page control's guards as the user meets them: a time-and-material document without
// work reports keeps its positions (with a notice) and conditions (silently) closed, and the
// address tab checks the sender every time it is chosen.
#include "EditorHost.h"

#include "editor/DocumentPages.h"
#include "documents/TpFrmProjekt.h"

#include <QApplication>

namespace {

// Opens a document in the editor window, puts the page guard on its tabs and records what the
// guard says. Tests then choose pages and compare where they land with the notices in told.
class PageGuard : public EditorTenant {
protected:
    // The order counts: the lists are loaded before the browser opens the document, the conditions
    // tab exists before the guard is installed, and the presenter is set last, so told starts
    // without anything said while opening.
    void open(EditorHost& host) {
        DokTypen_laden();
        Status_Liste_laden();
        Zahlkond_Liste_laden();
        TpFrmProjekt browser(&host);
        browser.pAdvSGDoku->onDblClickCell(1, 1);
        QApplication::processEvents();
        conditions = new QWidget;
        conditions->setObjectName("pTSKonditionen");
        host.pages->addTab(conditions, "Konditionen");
        documentpages::InstallPageGuard(host.pages);
        JoxMessage::SetPresenter([this](const JoxMessage::Request& r) {
            told.push_back(r.text);
            return 1;
        });
    }
    void TearDown() override {
        // The presenter's lambda holds this fixture; left in place, a later message would write
        // into a destroyed object.
        JoxMessage::SetPresenter(nullptr);
        EditorTenant::TearDown();
    }
    QWidget* conditions = nullptr;
    std::vector<std::string> told;
};

TEST_F(PageGuard, ATimeAndMaterialDocumentWithoutReportsKeepsPositionsAndConditionsClosed) {
    EditorHost host(Dokument());
    host.show();
    open(host);
    testenv::writeFile(root / "prog" / "Sprache" / "Texte.de", "[Texte]\r\nT_EDT02=Noch kein Rapport\r\n");
    Dokument().RegieModus = true;
    // The preface is not guarded, so it is the page a refused change has to leave current.
    host.pages->setCurrentWidget(host.preface);
    host.pages->setCurrentWidget(host.positions);
    EXPECT_EQ(host.pages->currentWidget(), host.preface);
    ASSERT_EQ(told.size(), 1u);
    // rfind with position 0 asks whether the text begins so; more may follow it.
    EXPECT_EQ(told[0].rfind("Noch kein Rapport", 0), 0u);
    host.pages->setCurrentWidget(conditions);
    EXPECT_EQ(host.pages->currentWidget(), host.preface);
    EXPECT_EQ(told.size(), 1u);  // refused without a word
    host.pages->setCurrentWidget(host.closing);
    EXPECT_EQ(host.pages->currentWidget(), host.closing);
    // With a report both open.
    run(20, 34, {"INSERT INTO JoxRapKopf (PKEY, IFOLGE) VALUES (1, 1)"}, "P-1", kAlias);
    host.pages->setCurrentWidget(host.positions);
    EXPECT_EQ(host.pages->currentWidget(), host.positions);
    host.pages->setCurrentWidget(conditions);
    EXPECT_EQ(host.pages->currentWidget(), conditions);
    // An ordinary document is never guarded.
    Dokument().RegieModus = false;
    // The report goes too, so only the cleared RegieModus can explain why the positions open.
    run(20, 34, {"DELETE FROM JoxRapKopf"}, "P-1", kAlias);
    host.pages->setCurrentWidget(host.positions);
    EXPECT_EQ(host.pages->currentWidget(), host.positions);
}

TEST_F(PageGuard, ASenderPostcode9999IsColouredAndToldEachTimeTheAddressesAreChosen) {
    EditorHost host(Dokument());
    host.show();
    open(host);
    host.addresses->pEAPlz->setText("9999");
    // The way over the basis page makes each choice a real change of page; two rounds must give
    // two notices, which rules out a check made only once.
    for (int i = 0; i < 2; ++i) {
        host.pages->setCurrentWidget(host.basis);
        host.pages->setCurrentWidget(host.addresses);
    }
    EXPECT_EQ(told.size(), 2u);
    EXPECT_TRUE(host.addresses->pEAPlz->styleSheet().contains("#FFF2F2"));
    EXPECT_TRUE(host.addresses->pEAName->styleSheet().contains("#FFF2F2"));
    told.clear();
    host.addresses->pEAPlz->setText("3000");
    host.pages->setCurrentWidget(host.basis);
    host.pages->setCurrentWidget(host.addresses);
    EXPECT_TRUE(told.empty());
}

}  // namespace
