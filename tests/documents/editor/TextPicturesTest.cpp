// Pictures put into the document texts through the picture buttons of the real main window: the
// size dialog limits the width to the position text and keeps the proportions, and the pictures
// are there again when the document is opened anew.
#include "MainWindowTenant.h"

#include "documents/TextBilder.h"
#include "editor/TextTabs.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxMessage.h"
#include "foundation/MainGlobals.h"
#include "foundationui/DialogPlacement.h"
#include "positions/TpFrmPicGroesse.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QTextFragment>

#include <cstdlib>

namespace {
class TextPictures : public MainWindowTenant {
protected:
    std::unique_ptr<TpMainfrm> opened() {
        auto w = shownWindow(true);
        openFromBrowser(*w);
        return w;
    }
    void TearDown() override {
        texttabs::SetDateiwahl(nullptr);  // the desktop's file dialog
        Hauptlayout().PosiSchriftart.clear();
        Hauptlayout().PosiGrad = 0;
        MainWindowTenant::TearDown();
    }
    // The pictures of an editor with their pixel sizes, in text order.
    static std::vector<QSize> pictures(const widgets::RichEdit& e) {
        std::vector<QSize> out;
        for (QTextBlock b = e.document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                if (!f.isImageFormat()) continue;
                const QVariant v = e.document()->resource(QTextDocument::ImageResource, QUrl(f.toImageFormat().name()));
                const QImage img = v.value<QImage>();
                out.push_back(img.isNull() ? QSize(int(f.toImageFormat().width()), int(f.toImageFormat().height())) : img.size());
            }
        return out;
    }
    // What the size dialog showed when it opened.
    struct Shown {
        QString title, widthCaption;
        int width = 0, maxWidth = 0;
        bool heightHidden = false, proportionHidden = false;
    };
    // Answers the next size dialogs in turn: a width typed and OK, or 0 for "zurück".
    void answerSizeDialogs(std::vector<int> widths) {
        for (const int width : widths)
            modal->when([this, width](QWidget* d) {
                auto* f = qobject_cast<TpFrmPicGroesse*>(d);
                ASSERT_NE(f, nullptr) << d->metaObject()->className();
                shown.push_back({f->windowTitle(), f->pLBreite->text(), f->pEBreite->value(), f->pEBreite->maximum(),
                                 !f->pEHoehe->isVisible() && !f->pLHoehe->isVisible(), !f->pCBoxPrpoporz->isVisible()});
                if (width == 0) {
                    QTest::mouseClick(f->pBBzurueck, Qt::LeftButton);
                } else {
                    f->pEBreite->setFocus();
                    QTest::keyClick(f->pEBreite, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClicks(f->pEBreite, QString::number(width));
                    QTest::mouseClick(f->pBBok, Qt::LeftButton);
                }
            });
    }
    std::vector<Shown> shown;
};

// 1772 x 1181 pixels at 300 per inch propose 150 x 99 mm: "zurück" keeps that size (1771 x 1169
// pixels); the dialog limits the width to the position text's 82 mm, and 70 mm typed give the
// height in the picture's proportions (46 mm: 826 x 543 pixels).
TEST_F(TextPictures, APictureInTheClosingTextIsSizedInTheDialogAndSurvivesStoreAndReload) {
    const std::filesystem::path jpg = root / "Plan.jpg";
    QImage img(1772, 1181, QImage::Format_RGB888);
    img.fill(QColor(200, 30, 30));
    ASSERT_TRUE(img.save(QString::fromStdString(jpg.string()), "JPEG"));
    texttabs::SetDateiwahl([&](const std::string&) { return jpg.string(); });
    answerSizeDialogs({0, 70});
    {
        auto w = opened();
        w->pPCDokument->setCurrentWidget(w->pTSSchlusstxt);
        widgets::RichEdit* e = w->pTSSchlusstxt->pLMDRESchlusstxt;
        QApplication::processEvents();
        ASSERT_TRUE(w->pTSSchlusstxt->pTBBitmapSchlussTxt->isVisible());
        e->moveCursor(QTextCursor::End);
        QTest::mouseClick(w->pTSSchlusstxt->pTBBitmapSchlussTxt, Qt::LeftButton);
        e->moveCursor(QTextCursor::End);
        QTest::mouseClick(w->pTSSchlusstxt->pTBBitmapSchlussTxt, Qt::LeftButton);
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0].title.toStdString(), IniTexte::Text("T_1447"));
        EXPECT_EQ(shown[0].widthCaption.toStdString(), IniTexte::Text("T_1448"));
        EXPECT_EQ(shown[0].maxWidth, 82);
        EXPECT_EQ(shown[0].width, 82);
        EXPECT_TRUE(shown[0].heightHidden);
        EXPECT_TRUE(shown[0].proportionHidden);
        EXPECT_EQ(pictures(*e), (std::vector<QSize>{QSize(1771, 1169), QSize(826, 543)}));
        EXPECT_EQ(JoxAppData().ReadInteger("PosPictures", "Width", 0), 70);
        EXPECT_EQ(Dokument().SchlusstextGeaendert, 1);
        w->pPCDokument->setCurrentWidget(w->pTSBasisdaten);
        QApplication::processEvents();
        bool canClose = false;
        w->FormCloseQuery(w.get(), canClose);
        ASSERT_TRUE(canClose);
    }
    auto again = opened();
    EXPECT_EQ(again->pTSSchlusstxt->pLMDRESchlusstxt->plainText().rfind("Schluss-ORIGINAL", 0), 0u);
    EXPECT_EQ(pictures(*again->pTSSchlusstxt->pLMDRESchlusstxt).size(), 2u);
    again->pPCDokument->setCurrentWidget(again->pTSSchlusstxt);
    shot(again.get(), "closing-pictures.png");
}

// The last width chosen is the next picture's, in that picture's proportions; "zurück" leaves the
// stored width alone.
TEST_F(TextPictures, TheSizeDialogProposesTheLastWidthInTheNewPicturesProportions) {
    JoxAppData().WriteInteger("PosPictures", "Width", true, 60);
    const std::filesystem::path bmp = root / "Quer.bmp";
    QImage img(600, 300, QImage::Format_RGB888);
    img.fill(QColor(30, 90, 200));
    ASSERT_TRUE(img.save(QString::fromStdString(bmp.string()), "BMP"));
    texttabs::SetDateiwahl([&](const std::string&) { return bmp.string(); });
    int hoehe = 0;
    modal->when([&](QWidget* d) {
        auto* f = qobject_cast<TpFrmPicGroesse*>(d);
        ASSERT_NE(f, nullptr) << d->metaObject()->className();
        shown.push_back({{}, {}, f->pEBreite->value(), f->pEBreite->maximum(), true, true});
        hoehe = f->pEHoehe->value();
        QTest::mouseClick(f->pBBok, Qt::LeftButton);
    });
    auto w = opened();
    w->pPCDokument->setCurrentWidget(w->pTSDeckblatt);
    QTest::mouseClick(w->pTSDeckblatt->ppTBBitmapDeckTxt, Qt::LeftButton);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].width, 60);
    EXPECT_EQ(hoehe, 30);  // 600 x 300: half as high
    answerSizeDialogs({0});
    QTest::mouseClick(w->pTSDeckblatt->ppTBBitmapDeckTxt, Qt::LeftButton);
    EXPECT_EQ(JoxAppData().ReadInteger("PosPictures", "Width", 0), 60);
}

}  // namespace
