// A value the checks refuse stops every way out: a quantity typed for a unit that takes none and
// left open is told ("T_3060") and stays in its cell; nothing is stored, and the program, the
// document, its tab, the tenant and the language stay as they were. Escape drops the value, and
// the way out goes on.
#include "LeavingWalk.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "positions/PosiRaster.h"

namespace acceptance::leaving {
namespace {

class Refusal : public LeavingWalk {};

TEST_F(Refusal, AQuantityForAUnitThatTakesNoneStopsEveryWayOutWithTheValueOnScreen) {
    TpMainfrm& w = begin();
    open("OF-001");
    tab(w.pTSPositionen);
    widgets::StringGrid* g = w.pTSPositionen->pAdvSGPosiB;
    // Below the demo's rows a row whose unit is the title's: it takes no quantity.
    const int row = 7;
    clickCell(g, posi::cMeh, row);
    type(g, IniTexte::Text("T_34"));
    key(g->editorWidget(), Qt::Key_Return);
    QApplication::processEvents();
    const std::string pkey = g->cell(posi::cPKey, row);
    ASSERT_FALSE(pkey.empty());
    ASSERT_EQ(stored("SELECT MEH FROM JoxPosi WHERE PKEY = " + pkey), IniTexte::Text("T_34"));
    const std::string language = JoxAppData().ReadString("Orvel Rudud", "Sprache", "de");
    for (WayOut way : {WayOut::TabChange, WayOut::Ordner, WayOut::CloseBox, WayOut::Ende, WayOut::Drucken,
                       WayOut::Language, WayOut::Tenant, WayOut::Backup}) {
        SCOPED_TRACE(Name(way));
        if (!g->isEditing()) {
            clickCell(g, posi::cMenge, row);
            type(g, "5");
        }
        ASSERT_TRUE(g->isEditing());
        ASSERT_EQ(g->col(), posi::cMenge);
        std::string told;
        whenModal([&told](QWidget* m) {
            auto* box = qobject_cast<TpMessagefrm*>(m);
            ASSERT_NE(box, nullptr) << m->metaObject()->className();
            told = box->pMemo1->toPlainText().toStdString();
            click(box->pBrechts);
        });
        trigger(way);
        settle();
        expectModalsAnswered();
        EXPECT_NE(told.find(IniTexte::Text("T_3060")), std::string::npos) << told;
        // Stopped where it was: the value on screen, nothing stored, nothing left.
        EXPECT_TRUE(w.isVisible());
        EXPECT_FALSE(w.pTimerClose->isActive());
        EXPECT_TRUE(w.pPCDokument->isVisible());
        EXPECT_EQ(w.pPCDokument->currentWidget(), w.pTSPositionen);
        EXPECT_EQ(::Dokument().aKBezDoku, "OF-001");
        EXPECT_TRUE(g->isEditing());
        EXPECT_EQ(g->editorText(), "5");
        EXPECT_NE(stored("SELECT MENGE FROM JoxPosi WHERE PKEY = " + pkey), "5");
        EXPECT_EQ(JoxAppData().ReadString("Orvel Rudud", "Sprache", "de"), language);
    }
    // Escape takes the value back: the way out goes on.
    key(g->editorWidget(), Qt::Key_Escape);
    EXPECT_FALSE(g->isEditing());
    takeWayOut(WayOut::Ordner);
    EXPECT_FALSE(w.pPCDokument->isVisible());
    EXPECT_EQ(stored("SELECT MENGE FROM JoxPosi WHERE PKEY = " + pkey), "0");
}

}  // namespace
}  // namespace acceptance::leaving
