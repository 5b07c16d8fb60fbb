// Ctrl+X in the windows of the article search, the article export, the bulk price change and the
// three address-type windows, opened from the program's own window on the demo tenant: the window
// takes its designed size again, centred over the main window, wherever the focus is; the field
// with the focus cuts nothing.
#include "AcceptanceWiring.h"

#include "foundationui/DialogPlacement.h"
#include "mainwindow/TpMainfrm.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <cstdlib>

namespace acceptance {
namespace {

class CtrlXSizesWalk : public WiringWalk {};

TEST_F(CtrlXSizesWalk, CtrlXPutsEachWindowBackToItsSizeOverTheMainWindow) {
    start();
    openFromBrowser("RE-001");
    struct Case {
        const char* form;
        const char* key;
        QSize size;
    };
    const Case cases[] = {
        {"TpFrmArtSuchenCloud", "pFrmArtSuchenCloud", {480, 713}},
        {"TpFrmArtExport", "pFrmArtExport", {690, 278}},
        {"TpFrmArtPreis", "pFrmArtPreis", {595, 554}},
        {"TpFrmAdressTyp", "pFrmAdressTyp", {260, 560}},
        {"TpFrmAdressTypAuswahl", "pFrmAdressTypAuswahl", {210, 290}},
        {"TpFrmAdressTypSelect", "pFrmAdressTypSelect", {270, 470}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        bool seen = false;
        whenModal([&](QWidget* m) {
            seen = true;
            // Moved to a corner and made larger, as the user may leave it.
            m->move(3, 4);
            m->resize(m->size().expandedTo(c.size) + QSize(37, 41));
            QApplication::processEvents();
            // The key goes to the field with the focus (a text field, where one has it).
            QWidget* field = m->focusWidget();
            if (QLineEdit* text = m->findChild<QLineEdit*>(); text && text->isVisible() && text->isEnabled()) field = text;
            ASSERT_NE(field, nullptr);
            field->setFocus();
            auto* text = qobject_cast<QLineEdit*>(field);
            if (text) {
                text->setText("Muster");
                text->selectAll();
            }
            QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
            EXPECT_EQ(m->size(), c.size);
            const QPoint centre = window().geometry().center() - m->geometry().center();
            EXPECT_LE(std::abs(centre.x()), 2);
            EXPECT_LE(std::abs(centre.y()), 2);
            if (text) EXPECT_EQ(text->text(), "Muster");
            QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
        });
        OpenPlacedDialog(&window(), c.form, c.key, false);
        EXPECT_TRUE(seen);
        expectModalsAnswered();
    }
}

}  // namespace
}  // namespace acceptance
