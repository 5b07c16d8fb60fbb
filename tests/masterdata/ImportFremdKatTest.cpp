// The catalogue manager's and the take-over window's buttons in our language files. The price list
// import itself is walked in the program's own window (tests/wiring/ImportPriceListWalkTest.cpp).
#include "../positions/PosiTenant.h"
#include "ModalAnswers.h"

#include <QApplication>
#include <QPushButton>
#include <QToolButton>

#include "masterdata/RegisterMasterdata.h"
#include "masterdata/TpFrmKatVerwaltung.h"
#include "masterdata/TpFrmWerkzeugAngebot.h"
#include "documents/Services.h"
#include "positions/PosiSuchfenster.h"
#include "TestShots.h"

namespace {

class ImportFremdKat : public PosiTenant {
protected:
    void SetUp() override {
        PosiTenant::SetUp();
        const std::filesystem::path src = std::filesystem::path(TESSARO_FIXTURES) / ".." / ".." / "resources" / "Sprache";
        std::filesystem::create_directories(t.root / "prog" / "Sprache");
        for (const auto& f : std::filesystem::directory_iterator(src))
            std::filesystem::copy_file(f.path(), t.root / "prog" / "Sprache" / f.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        RegisterCatalogueForms();
        RegisterArticleForms();
    }
    void TearDown() override {
        // The registrations reach past this test: undone.
        services::ResetHooks();
        posi::ArtikelSuchfenster() = {};
        PosiTenant::TearDown();
    }
    modal::Answers modals;
};

// Buttons whose older text key reads as something else in our language files.
TEST_F(ImportFremdKat, TheChangeAndTakeOverButtonsSayWhatTheyDo) {
    TpFrmKatVerwaltung m(nullptr);
    m.show();
    QApplication::processEvents();
    EXPECT_EQ(m.pBBaendern->text().toStdString(), "Ändern");
    EXPECT_EQ(m.pBBkopieren->text().toStdString(), "Kopieren");
    m.grab().save(testenv::shot("finish", "catalogue-manager.png"));
    TpFrmArtUebernehmen u(nullptr, "Elektro");
    u.show();
    EXPECT_EQ(u.pBBok->text().toStdString(), "Übernehmen");
}

}  // namespace
