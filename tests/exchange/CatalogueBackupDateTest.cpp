// The backup of one catalogue sets the program's short date format to day, month and year with
// points, whatever an earlier window left.
#include "exchange/CatalogueForms.h"

#include "ModalAnswers.h"
#include "TenantSetup.h"
#include "foundation/JoxMessage.h"
#include "platform/os/Regional.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(CatalogueBackupDate, TheOneCatalogueBackupSetsTheShortDateFormat) {
    testenv::setUpTenant();
    auto modal = std::make_unique<modal::Answers>();
    modal->answerMessages(JoxMessage::kNo);
    for (const char* before : {"d.M.yyyy", "dd/MM/yyyy", "dd.MM.yyyy"}) {
        SCOPED_TRACE(before);
        os::setProcessShortDateFormat(before);
        TpFrmKatSicherung1 d;
        EXPECT_EQ(os::processFormat().shortDateFormat, "dd.MM.yyyy");
    }
    modal->expectAnswered();
    modal.reset();
    os::clearProcessFormat();
    testenv::tearDownTenant();
}

}  // namespace
