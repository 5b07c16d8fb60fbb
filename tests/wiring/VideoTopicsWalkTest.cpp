// The training-video topics that the browser, the header and the positions of a time-and-material
// document announce, in the program's own window on the demo tenant with the video player open
// (a window of that title listening), and the payment terms' lines in the micro log.
#include "AcceptanceDocuments.h"

#include "editor/TpTSBasisdaten.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxPfade.h"
#include "platform/os/Paths.h"
#include "platform/os/WindowMessage.h"
#include "positions/PosiRaster.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTimer>

#include <chrono>
#include <fstream>
#include <memory>

namespace acceptance {
namespace {

class VideoTopicsWalk : public DocumentWalk {
protected:
    void SetUp() override {
        DocumentWalk::SetUp();
        player_ = std::make_unique<os::WindowMessageReceiver>(JoxLogfile::kVideoTitle);
        ASSERT_TRUE(player_->listening());
        // The player takes every message as it comes, as the running player does.
        taking_ = std::make_unique<QTimer>();
        QObject::connect(taking_.get(), &QTimer::timeout, [this] {
            while (player_->receive(std::chrono::milliseconds(0))) {
            }
        });
        taking_->start(2);
    }
    void TearDown() override {
        DocumentWalk::TearDown();
        taking_.reset();
        player_.reset();
    }
    // The topic the player was told last.
    static std::string topic() { return JoxAppData().ReadString("Schulung", "Point", ""); }

private:
    std::unique_ptr<os::WindowMessageReceiver> player_;
    std::unique_ptr<QTimer> taking_;
};

// The tender import and the year filter of the project browser.
TEST_F(VideoTopicsWalk, TheBrowsersTenderImportAndYearFilterAnnounceTheirTopics) {
    start();
    std::string tender, filter;
    whenModal([&](QWidget* m) {
        auto* b = qobject_cast<TpFrmProjekt*>(m);
        ASSERT_NE(b, nullptr) << m->metaObject()->className();
        // The import asks first whether the offer is to take the tender (answered no); the topic
        // is told before.
        whenModal([&](QWidget* question) {
            tender = topic();
            auto* msg = qobject_cast<TpMessagefrm*>(question);
            ASSERT_NE(msg, nullptr) << question->metaObject()->className();
            QMetaObject::invokeMethod(msg->pBrechts, "click", Qt::QueuedConnection);
        });
        click(b->pBDokuSiaImport);
        settleInput();
        // The browser is the active window, as the desktop makes a modal window.
        b->activateWindow();
        QApplication::setActiveWindow(b);
        click(b->pRBaktuelles);
        filter = topic();
        click(b->pBBzurueck);
    });
    click(window().pTBOrdner);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(tender, "DOKU12");
    EXPECT_EQ(filter, "DOKU13");
}

// The surcharge button of a time-and-material document, and the factor column: its own topic
// unless the surcharge's was the last one told.
TEST_F(VideoTopicsWalk, TheSurchargeAndTheFactorColumnOfATimeAndMaterialDocumentAnnounceTheirTopics) {
    start();
    newRegieDocument("RG-VIDEO", "Videothemen");
    newReportOnTab("Mai 2026");
    openPositionsTab();
    widgets::StringGrid* g = window().pTSPositionen->pAdvSGPosiB;
    // On an empty row under empty rows there is nothing to take a surcharge from: the button only
    // announces its topic.
    clickCell(g, posi::cPosNr, 10);
    click(window().pTSPositionen->pLMDSBZuschlag);
    EXPECT_EQ(topic(), "REG20");
    struct Step {
        int col;
        const char* told;
    } const steps[] = {
        {posi::cRabatt, "POSI47"},  // right after the surcharge: the column's topic alone
        {posi::cPosNr, "POSI47"},   // column 1 has none
        {posi::cRabatt, "REG21"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.col);
        clickCell(g, s.col, 10);
        EXPECT_EQ(g->col(), s.col);
        EXPECT_EQ(topic(), s.told);
    }
}

// The payment terms of the header: their topic on entering, and a line in the micro log on
// entering, on a choice and on leaving.
TEST_F(VideoTopicsWalk, ThePaymentTermsAnnounceTheirTopicAndLogEnterChoiceAndExit) {
    start();
    JoxAppData().WriteInteger("Allgemein", "MikroDebugPosiTabelle", true, 1);
    openFromBrowser("OF-001");
    TpTSBasisdaten* header = window().pTSBasisdaten;
    chooseTab(header);
    QComboBox* terms = header->pCBZahlKond;
    ASSERT_GT(terms->count(), 0);
    reactivate();
    header->pEFakdat->setFocus();
    const std::string first = terms->currentText().trimmed().toStdString();
    // A click into the box opens its list; the last entry taken with Enter.
    click(terms);
    EXPECT_EQ(topic(), "BASIS06");
    const std::string chosen = terms->itemText(terms->count() - 1).trimmed().toStdString();
    ASSERT_TRUE(terms->view()->isVisible());
    key(terms->view(), Qt::Key_End);
    key(terms->view(), Qt::Key_Return);
    EXPECT_EQ(terms->currentText().trimmed().toStdString(), chosen);
    key(terms, Qt::Key_Tab);
    ASSERT_FALSE(terms->hasFocus());
    std::ifstream in(os::toHostPath(JoxPfade().MicroLogPath()), std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (line.find("BA: ZKondi [") != std::string::npos) lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u);
    const std::pair<const char*, std::string> expected[] = {
        {"BA: ZKondi [Enter]", first}, {"BA: ZKondi [Click]", chosen}, {"BA: ZKondi [Exit]", chosen}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NE(lines[i].find(expected[i].first), std::string::npos) << lines[i];
        EXPECT_NE(lines[i].find(expected[i].second), std::string::npos) << lines[i];
    }
}

}  // namespace
}  // namespace acceptance
