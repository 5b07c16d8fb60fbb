// An exception thrown by an event handler is caught where the event is delivered, told to the user
// in their language with its reason, and the program goes on.
#include "ModalAnswers.h"
#include "TestEnv.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxMessage.h"
#include "foundationui/GuardedApplication.h"
#include "platform/os/Environment.h"

#include <QApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class Throwing : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw std::runtime_error("Datum unlesbar");
        return QObject::event(e);
    }
};

TEST(GuardedApplication, AHandlerThatThrowsIsToldInTheUsersLanguageAndTheProgramGoesOn) {
    const auto prog = testenv::root() / "guarded" / "prog";
    testenv::writeFile(prog / "Sprache" / "Texte.fr", "[Texte]\r\nT_9902=Une erreur s'est produite:\r\n");
    testenv::writeFile(prog / "Sprache" / "Texte.de", "[Texte]\r\nT_9902=Ein Fehler ist aufgetreten:\r\n");
    os::setProgramFolder(prog);
    JoxAppData().WriteString("Orvel Rudud", "Sprache", true, "fr");
    modal::Answers modals;
    modals.answerMessages(JoxMessage::kNo);
    const std::vector<std::string>& told = modals.texts();

    Throwing target;
    QEvent event(QEvent::User);
    EXPECT_FALSE(DeliverGuarded([&] { return qApp->notify(&target, &event); }));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].rfind("Une erreur s'est produite:\nDatum unlesbar", 0), 0u) << told[0];

    // The next event is delivered as usual.
    QEvent other(static_cast<QEvent::Type>(QEvent::User + 1));
    DeliverGuarded([&] { return qApp->notify(&target, &other); });
    EXPECT_EQ(told.size(), 1u);

    os::setProgramFolder({});
}

}  // namespace
