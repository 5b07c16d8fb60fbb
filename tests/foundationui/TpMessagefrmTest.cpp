#include "ModalAnswers.h"
#include "foundation/JoxForm.h"
#include "foundation/JoxMessage.h"
#include "foundationui/DialogPlacement.h"
#include "foundationui/MessagePresenter.h"
#include "foundationui/TpMessagefrm.h"
#include "platform/os/Regional.h"
#include "platform/widgets/FormSize.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

JoxMessage::Request request(int set, int picture, const std::string& text, int left = 10, int top = 10,
                            int width = 300, int height = 150) {
    JoxMessage::Request r;
    r.set = set;
    r.picture = picture;
    r.text = JoxMessage::TextWithSign(text, picture);
    r.left = left;
    r.top = top;
    r.width = width;
    r.height = height;
    return r;
}

constexpr int kSwissGerman = 0x0807;

TEST(TpMessagefrm, QuestionWithNoOnTheRight) {
    TpMessagefrm f(request(766, 1, "Dokument löschen"), kSwissGerman);
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.windowTitle(), "Orvel Message");
    EXPECT_EQ(f.size(), QSize(395, 187));
    EXPECT_EQ(f.pMemo1->toPlainText(), "Dokument löschen?");
    EXPECT_EQ(f.pBrechts->text(), "Nein");
    EXPECT_EQ(f.pBlinks->text(), "Ja");
    EXPECT_EQ(f.pBlinks->x(), 80);
    EXPECT_EQ(f.pBrechts->x(), 184);
    EXPECT_EQ(f.focusWidget(), f.pBlinks);
    EXPECT_EQ(f.answer(), 7);
    f.pBlinks->click();
    EXPECT_EQ(f.answer(), 6);
    EXPECT_FALSE(f.isVisible());

    TpMessagefrm g(request(766, 1, "Dokument löschen"), kSwissGerman);
    g.show();
    QApplication::processEvents();
    g.pBrechts->click();
    EXPECT_EQ(g.answer(), 7);
}

TEST(TpMessagefrm, NoticeHasOneOkButton) {
    TpMessagefrm f(request(1, 2, "Datei fehlt"), kSwissGerman);
    f.show();
    QApplication::processEvents();
    EXPECT_TRUE(f.pBrechts->isVisible());
    EXPECT_FALSE(f.pBlinks->isVisible());
    EXPECT_EQ(f.pBrechts->text(), "OK");
    EXPECT_EQ(f.pBrechts->x(), 120);
    EXPECT_EQ(f.pMemo1->toPlainText(), "Datei fehlt.");
    f.pBrechts->click();
    EXPECT_EQ(f.answer(), 7);
}

TEST(TpMessagefrm, CaptionsByTheInstallationsLanguage) {
    struct Case {
        int id;
        const char* yes;
        const char* no;
    };
    for (const Case& c : {Case{0x100C, "Oui", "Non"}, Case{0x040C, "Ja", "Nein"}, Case{0x0810, "Si", "No"}}) {
        TpMessagefrm f(request(764, 1, "Weiter"), c.id);
        f.show();
        QApplication::processEvents();
        EXPECT_EQ(f.pBrechts->text(), c.yes) << c.id;
        EXPECT_EQ(f.pBlinks->text(), c.no) << c.id;
        EXPECT_EQ(f.focusWidget(), f.pBrechts) << c.id;
    }
}

TEST(TpMessagefrm, PlacesItselfOverTheCaller) {
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    ASSERT_GE(screen.width(), 800);
    ASSERT_GE(screen.height(), 600);
    {
        TpMessagefrm f(request(1, 0, "x", 10, 10, 300, 150), kSwissGerman);
        EXPECT_EQ(f.pos(), QPoint(10, 10));
    }
    {
        TpMessagefrm f(request(1, 0, "x", 100, 50, 600, 400), kSwissGerman);
        EXPECT_EQ(f.pos(), QPoint(200, 147));
    }
    {
        TpMessagefrm f(request(1, 0, "x", 0, 0, 0, 0), kSwissGerman);
        EXPECT_EQ(f.pos(), QPoint((screen.width() - 400) / 2, (screen.height() - 205) / 2));
    }
}

TEST(TpMessagefrm, MemoPositionByLines) {
    struct Case {
        std::string text;
        int top;
        bool centred;
    };
    const Case cases[] = {
        {"Eine Zeile", 45, true},
        {"Zeile 1\nZeile 2", 35, false},
        {"1\n2\n3\n4\n5\n6", 10, false},
    };
    for (const Case& c : cases) {
        TpMessagefrm f(request(1, 0, c.text), kSwissGerman);
        f.show();
        QApplication::processEvents();
        EXPECT_EQ(f.pMemo1->y(), c.top) << c.text;
        EXPECT_EQ(f.pMemo1->x(), 16) << c.text;
        EXPECT_EQ(f.pMemo1->document()->begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                  c.centred ? Qt::AlignHCenter : Qt::AlignLeft)
            << c.text;
    }
    // A long line wraps and counts as the lines it shows.
    TpMessagefrm f(request(1, 0, std::string(300, 'w').insert(150, " ").insert(75, " ").insert(225, " ")), kSwissGerman);
    f.show();
    QApplication::processEvents();
    EXPECT_GT(f.memoLineCount(), 1);
    EXPECT_EQ(f.pMemo1->y(), JoxMessage::MemoTop(f.memoLineCount()));
}

TEST(TpMessagefrm, CountdownAfterTheClickOnlyForSet772) {
    std::vector<std::string> captions;
    int waited = 0;
    TpMessagefrm::SetCountdownWait([&](int ms) {
        waited += ms;
        captions.push_back({});
    });
    {
        TpMessagefrm f(request(772, 0, "Gesichert"), kSwissGerman);
        f.show();
        QApplication::processEvents();
        TpMessagefrm::SetCountdownWait([&, &form = f](int ms) {
            waited += ms;
            captions.push_back(form.pBrechts->text().toStdString());
        });
        f.pBrechts->click();
        EXPECT_EQ(captions, (std::vector<std::string>{"( 5 )", "( 4 )", "( 3 )", "( 2 )", "( 1 )"}));
        EXPECT_EQ(waited, 5000);
        EXPECT_EQ(f.answer(), 7);
        EXPECT_FALSE(f.isVisible());
    }
    captions.clear();
    waited = 0;
    {
        TpMessagefrm f(request(772, 0, "Gesichert"), kSwissGerman);
        f.show();
        QApplication::processEvents();
        f.close();  // the close box: no countdown
        EXPECT_EQ(f.answer(), 7);
    }
    {
        TpMessagefrm f(request(1, 0, "Danach"), kSwissGerman);
        f.show();
        QApplication::processEvents();
        f.pBrechts->click();
    }
    EXPECT_TRUE(captions.empty());
    EXPECT_EQ(waited, 0);
    TpMessagefrm::SetCountdownWait({});
}

// Clicks a button of the modal box once it is up.
void clickWhenShown(const char* button) {
    QTimer::singleShot(50, [button] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<TpMessagefrm*>(w); f && f->isVisible()) {
                f->findChild<QPushButton*>(button)->click();
                return;
            }
    });
}

TEST(TpMessagefrm, ShowThroughTheInstalledPresenter) {
    const int before = os::regional().defaultLanguageId;
    os::setDefaultLanguageId(0x100C);
    InstallMessagePresenter();
    ASSERT_TRUE(JoxMessage::HasPresenter());
    clickWhenShown("pBlinks");
    EXPECT_EQ(JoxMessage::Show(767, 1, "Continuer", 0, 0, 0, 0), 6);
    clickWhenShown("pBrechts");
    EXPECT_EQ(JoxMessage::Show(767, 1, "Continuer", 0, 0, 0, 0), 7);
    clickWhenShown("pBrechts");
    EXPECT_EQ(JoxMessage::Show(770, 1, "Continuer", 0, 0, 0, 0), 6);
    JoxMessage::SetPresenter({});
    os::setDefaultLanguageId(before);
}

// What a caller asks for reaches the program's window: the set, the picture, the text with its
// sign and the caller's window; the answer is the button the user clicks.
TEST(TpMessagefrm, ShowHandsTheCallersRequestToTheWindow) {
    modal::Answers modals;
    JoxMessage::Request seen;
    modals.when([&](QWidget* w) {
        auto* m = qobject_cast<TpMessagefrm*>(w);
        ASSERT_NE(m, nullptr) << modal::shownText(w);
        seen = m->request();
        EXPECT_EQ(modal::messageText(m), "Löschen?");
        modal::answerMessage(m, JoxMessage::kYes);
    });
    EXPECT_EQ(JoxMessage::Show(766, 1, "Löschen", 1, 2, 3, 4), 6);
    EXPECT_EQ(seen.set, 766);
    EXPECT_EQ(seen.picture, 1);
    EXPECT_EQ(seen.text, "Löschen?");
    EXPECT_EQ(seen.left + seen.top + seen.width + seen.height, 10);
    // A notice has OK alone, which answers no.
    std::string text;
    modals.whenMessage(JoxMessage::kYes, &text);
    EXPECT_EQ(JoxMessage::Show(1, 0, "x", 0, 0, 0, 0), 7);
    EXPECT_EQ(text, "x.");
    modals.expectAnswered();
}

TEST(WindowPlaces, JoxFormReadsWhatTheFormSizeWriterSaved) {
    QWidget form;
    form.setObjectName("pFrmPlaceProbe");
    auto* size = new widgets::FormSize(&form);
    form.setGeometry(120, 90, 640, 480);
    form.show();
    QApplication::processEvents();
    form.setGeometry(120, 90, 640, 480);
    size->save();
    JoxForm f;
    ASSERT_TRUE(f.HasForm("pFrmPlaceProbe"));
    EXPECT_EQ(f.Left("pFrmPlaceProbe"), form.normalGeometry().left());
    EXPECT_EQ(f.Top("pFrmPlaceProbe"), form.normalGeometry().top());
    EXPECT_EQ(f.Width("pFrmPlaceProbe", 100), 640);
    EXPECT_EQ(f.Height("pFrmPlaceProbe", 80), 480);
}

// A window opened with its saved size takes it where one is saved, at least 100 x 80; a window
// never placed keeps its designed size instead of shrinking to that least size.
TEST(WindowPlaces, AWindowNeverPlacedKeepsItsDesignedSize) {
    QDialog saved;
    saved.setObjectName("pFrmPlacedSmall");
    auto* size = new widgets::FormSize(&saved);
    saved.setGeometry(120, 90, 60, 40);
    size->save();
    QDialog placed;
    placed.resize(650, 290);
    PlaceSavedDialog(nullptr, &placed, "pFrmPlacedSmall", true);
    EXPECT_EQ(placed.size(), QSize(100, 80));
    QDialog never;
    never.resize(650, 290);
    PlaceSavedDialog(nullptr, &never, "pFrmNeverPlaced", true);
    EXPECT_EQ(never.size(), QSize(650, 290));
}

}  // namespace
