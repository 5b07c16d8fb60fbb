// Notices of the index writers and the document dialogs carry the caption of the language text "T_24"
// in the real message box.
#include "DokuIndexTenant.h"

#include "documents/DocumentDialogs.h"
#include "documents/DokuCopy.h"
#include "documents/OpenDocument.h"
#include "foundationui/MessagePresenter.h"
#include "foundationui/TpMessagefrm.h"

#include <QApplication>
#include <QTimer>

#include <functional>

namespace {

class MessageCaption : public DokuIndexTenant {
protected:
    void SetUp() override {
        DokuIndexTenant::SetUp();
        testenv::writeFile(root / "prog" / "Sprache" / "Texte.de", "[Texte]\r\nT_24=Titel24\r\nT_1642=N1642\r\n");
    }
    // The caption of the message box the call shows (answered by the tenant's watch).
    std::string captionShownBy(const std::function<void()>& call) {
        const std::size_t before = modal->captions().size();
        call();
        return modal->captions().size() > before ? modal->captions().back() : "(no box)";
    }
};

TEST_F(MessageCaption, NoticesTakeTheCaptionOfTheLanguageText) {
    Dokument().aKBezOrdner.clear();
    const struct {
        const char* what;
        std::function<void()> call;
    } cases[] = {
        {"index without short name", [] { Doku_insert_Index("1", "Bau", "", "x", "11", "", ""); }},
        {"copy without project", [] { Doku_insert_Copy("K", "x", "1", 0, 0, 0, 0, "", "", 0, "", 0, "", "", ""); }},
        {"document dialog notice", [] { documentdialogs::Notice(nullptr, "N"); }},
    };
    for (const auto& c : cases) EXPECT_EQ(captionShownBy(c.call), "Titel24") << c.what;
    // Without a caption the box keeps its own.
    EXPECT_EQ(captionShownBy([] { JoxMessage::Show(1, 0, "x", 0, 0, 0, 0); }), "Orvel Message");
}

}  // namespace
