// The format bars of the three rich-text editors of the program's own window on the demo tenant:
// the preface's text bar, the letterhead editor (from the document settings) and the slip
// advertising ("Werbung über Bankschein"). Each action the bar carries, pressed on a selected
// paragraph, does in every editor what the user sees; the advertising set centred and right, in
// a size and a font, is what its file keeps and what the slip's advertising area prints. The
// advertising editor's and the letterhead editor's "?" open their help pages.
#include "PrintDialogWalk.h"

#include "FakeOpener.h"
#include "TestEnv.h"
#include "TestShots.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxHelp.h"
#include "foundationui/WebAddresses.h"
#include "platform/os/Paths.h"
#include "platform/richtext/RtfReader.h"
#include "platform/widgets/RichEdit.h"
#include "printing/TpFrmEzWerbung.h"
#include "printing/TpFrmKopfFuss.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontComboBox>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <map>
#include <set>

namespace acceptance {
namespace {

using richtext::Align;
using richtext::Document;
using richtext::Paragraph;

// A visible button of the window bound to the shared action of that name.
QToolButton* actionButton(QWidget* top, const std::string& action) {
    for (QToolButton* b : top->findChildren<QToolButton*>())
        if (b->defaultAction() && b->defaultAction()->objectName().toStdString() == action && b->isVisible()) return b;
    return nullptr;
}

// The first run's format of the paragraph.
const richtext::CharFormat& first(const Paragraph& p) { return p.runs.at(0).format; }

// What an action does to the first of the two paragraphs "Eins" and "Zwei" when "Eins" is selected,
// in the order the user presses them; the second paragraph keeps its plain form throughout.
struct Step {
    const char* action;
    std::function<bool(const Paragraph&)> done;
};
const Step kSteps[] = {
    {"LMDRichEditParaAlignCenter1", [](const Paragraph& p) { return p.align == Align::Center; }},
    {"LMDRichEditParaAlignRight1", [](const Paragraph& p) { return p.align == Align::Right; }},
    {"LMDRichEditParaAlign1", [](const Paragraph& p) { return p.align == Align::Justify; }},
    {"LMDRichEditParaAlignLeft1", [](const Paragraph& p) { return p.align == Align::Left; }},
    {"LMDRichEditNumberingBullet1", [](const Paragraph& p) { return p.bullet && !p.numbered; }},
    {"LMDRichEditNumberingArabicNumbers1", [](const Paragraph& p) { return p.numbered && !p.bullet; }},
    {"LMDRichEditIndent1", [](const Paragraph& p) { return p.leftIndent == 360; }},
    {"LMDRichEditIndent1", [](const Paragraph& p) { return p.leftIndent == 720; }},
    {"LMDRichEditUnindent1", [](const Paragraph& p) { return p.leftIndent == 360; }},
    {"LMDRichEditTextSuperscript1", [](const Paragraph& p) { return first(p).vertical == richtext::VerticalAlign::Super; }},
    {"LMDRichEditTextSubscript1", [](const Paragraph& p) { return first(p).vertical == richtext::VerticalAlign::Sub; }},
    {"LMDRichEditTextBold1", [](const Paragraph& p) { return first(p).bold; }},
    {"LMDRichEditTextItalic1", [](const Paragraph& p) { return first(p).italic; }},
    {"LMDRichEditTextUnderline1", [](const Paragraph& p) { return first(p).underline; }},
    {"LMDRichEditTextBold1", [](const Paragraph& p) { return !first(p).bold && first(p).italic; }},
};

std::string plain(const Paragraph& p) {
    std::string s;
    for (const auto& r : p.runs) s += r.text;
    return s;
}

class FormatBarsWalk : public PrintDialogWalk {
protected:
    void TearDown() override {
        TpFrmEsrWerbung2::SetFileDialogHook(nullptr);
        PrintDialogWalk::TearDown();
    }
    // "Werbung über Bankschein": `work` runs on the advertising editor, which it leaves; without a
    // stored file the window first says the file is missing.
    void inAdvertisingEditor(const std::function<void(TpFrmEsrWerbung2&)>& work) {
        const std::string last = JoxAppData().ReadString("EZ", "letzteDatei", "");
        if (last.empty() || !std::filesystem::exists(os::toHostPath(last)))
            whenModal([](QWidget* m) { QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection); });
        whenModal([&](QWidget* m) {
            auto* f = qobject_cast<TpFrmEsrWerbung2*>(m);
            ASSERT_NE(f, nullptr) << m->metaObject()->className();
            work(*f);
            if (f->isVisible()) QMetaObject::invokeMethod(f, "reject", Qt::QueuedConnection);
        });
        window().pMMenuVoreinstEsrWerbung->trigger();
        settle();
        expectModalsAnswered();
    }
    // Two paragraphs typed, the first selected; each action the bar carries pressed in turn.
    // `without`: the actions the bar has none of.
    static void pressEachAction(QWidget* top, widgets::RichEdit* e, const std::set<std::string>& without) {
        click(e->viewport());
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, "Eins");
        QTest::keyClick(e, Qt::Key_Return);
        QTest::keyClicks(e, "Zwei");
        QTest::keyClick(e, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_End, Qt::ShiftModifier);
        const Paragraph second = richtext::readRtf(e->rtf()).paragraphs.at(1);
        for (const Step& s : kSteps) {
            SCOPED_TRACE(s.action);
            QToolButton* b = actionButton(top, s.action);
            if (without.count(s.action)) {
                EXPECT_EQ(b, nullptr);
                continue;
            }
            ASSERT_NE(b, nullptr);
            EXPECT_FALSE(b->toolTip().isEmpty());
            QTest::mouseClick(b, Qt::LeftButton);
            const Document d = richtext::readRtf(e->rtf());
            ASSERT_EQ(d.paragraphs.size(), 2u);
            EXPECT_TRUE(s.done(d.paragraphs[0])) << e->rtf();
            EXPECT_EQ(d.paragraphs[1], second);
            EXPECT_EQ(e->textCursor().selectedText(), "Eins");  // the selection stays
        }
        // Cut, paste, undo and redo of the selected word; a copy pasted at the end.
        const auto press = [&](const char* action) {
            QToolButton* b = actionButton(top, action);
            ASSERT_NE(b, nullptr) << action;
            QTest::mouseClick(b, Qt::LeftButton);
        };
        press("LMDRichEditCut1");
        EXPECT_EQ(e->plainText(), "\nZwei");
        press("LMDRichEditPaste1");
        EXPECT_EQ(e->plainText(), "Eins\nZwei");
        press("LMDRichEditUndo1");
        EXPECT_EQ(e->plainText(), "\nZwei");
        press("LMDRichEditRedo1");
        EXPECT_EQ(e->plainText(), "Eins\nZwei");
        QTest::keyClick(e, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Home, Qt::ShiftModifier);
        press("LMDRichEditCopy1");
        QTest::keyClick(e, Qt::Key_End);
        press("LMDRichEditPaste1");
        EXPECT_EQ(e->plainText(), "Eins\nZweiZwei");
    }
    // An entry of a format box chosen from the keyboard: the size typed into its box, the font
    // name typed and taken with Enter.
    static void choose(QComboBox* box, const QString& entry) {
        ASSERT_GE(box->findText(entry), 0) << entry.toStdString();
        box->setFocus();
        if (QLineEdit* typed = box->lineEdit()) {
            typed->selectAll();
            QTest::keyClicks(typed, entry);
            QTest::keyClick(typed, Qt::Key_Return);
        } else {
            QTest::keyClicks(box, entry);
        }
        EXPECT_EQ(box->currentText(), entry);
    }
};

TEST_F(FormatBarsWalk, EveryActionOfTheBarDoesTheSameInTheTextsTheLetterheadAndTheAdvertising) {
    start();
    openFromBrowser("RE-001");
    chooseTab(window().pTSVortxt);
    {
        SCOPED_TRACE("preface");
        pressEachAction(window().pTSVortxt, window().pTSVortxt->pLMDREVortxt, {});
    }
    inLetterheadEditor([&](TpFrmKopfFuss& k) {
        SCOPED_TRACE("letterhead");
        pressEachAction(k.kopf.page, k.kopf.editor,
                        {"LMDRichEditParaAlign1", "LMDRichEditIndent1", "LMDRichEditUnindent1"});
        click(k.pBBok);
    });
    inAdvertisingEditor([&](TpFrmEsrWerbung2& f) {
        SCOPED_TRACE("advertising");
        pressEachAction(&f, f.pLMDRichEdit1, {});
        // Load opens a file (the desktop's dialog answered); New empties the text and forgets the
        // file: OK then proposes none.
        const std::filesystem::path old = dataFolder() / "alt.rtf";
        testenv::writeFile(old, "{\\rtf1\\ansi Alt\\par}");
        std::string proposed = "<not asked>";
        TpFrmEsrWerbung2::SetFileDialogHook([&](bool save, const std::string& p) {
            if (!save) return os::toWindowsPath(old);
            proposed = p;
            return std::string();
        });
        click(actionButton(&f, "LMDRichEditLoad1"));
        EXPECT_EQ(f.pLMDRichEdit1->plainText(), "Alt");
        click(actionButton(&f, "LMDRichEditNew1"));
        EXPECT_EQ(f.pLMDRichEdit1->plainText(), "");
        click(f.pBBok);
        EXPECT_EQ(proposed, "");
    });
}

TEST_F(FormatBarsWalk, TheAdvertisingSetCentredAndRightInASizeAndAFontIsWhatTheSlipPrints) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext missing";
    SetDruckEngine(nullptr);  // the report engine and its preview
    start();
    openFromBrowser("RE-001");
    // The text the user opens with the bar's Load, and the file OK saves it to (the desktop's
    // file dialogs answered).
    const std::filesystem::path source = dataFolder() / "vorlage.rtf";
    const std::filesystem::path saved = dataFolder() / "werbung.rtf";
    testenv::writeFile(source, "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Arial;}}\\pard\\f0\\fs16 Fr\\'fchlingsaktion\\par"
                               "\\pard\\f0\\fs16 Fassaden im Sonderangebot\\par}");
    TpFrmEsrWerbung2::SetFileDialogHook([&](bool save, const std::string&) {
        return os::toWindowsPath(save ? saved : source);
    });
    inAdvertisingEditor([&](TpFrmEsrWerbung2& f) {
        widgets::RichEdit* e = f.pLMDRichEdit1;
        click(actionButton(&f, "LMDRichEditLoad1"));
        ASSERT_EQ(e->plainText(), "Frühlingsaktion\nFassaden im Sonderangebot");
        EXPECT_EQ(EzWerbungAktuelleDatei(), os::toWindowsPath(source));
        // The title centred, large and in a serif font; the offer to the right.
        click(e->viewport());
        QTest::keyClick(e, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_End, Qt::ShiftModifier);
        click(actionButton(&f, "LMDRichEditParaAlignCenter1"));
        choose(f.LMDRichFontSizeComboBox1, "20");
        choose(f.LMDRichFontComboBox1, "DejaVu Serif");
        EXPECT_EQ(f.LMDRichFontSizeComboBox1->currentText(), "20");  // the boxes show the selection's
        QTest::keyClick(e, Qt::Key_Down);
        click(actionButton(&f, "LMDRichEditParaAlignRight1"));
        f.grab().save(testenv::shot("format-bars", "advertising-editor.png"));
        click(f.pBBok);
    });
    ASSERT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(JoxAppData().ReadString("EZ", "letzteDatei", ""), os::toWindowsPath(saved));
    const Document stored = richtext::readRtf(testenv::readFile(saved));
    ASSERT_EQ(stored.paragraphs.size(), 2u);
    EXPECT_EQ(stored.paragraphs[0].align, Align::Center);
    EXPECT_EQ(first(stored.paragraphs[0]).halfPoints, 40);
    EXPECT_EQ(first(stored.paragraphs[0]).font, "DejaVu Serif");
    EXPECT_EQ(stored.paragraphs[1].align, Align::Right);
    EXPECT_EQ(first(stored.paragraphs[1]).halfPoints, 16);

    // The invoice printed with its advertising: the slip's page shows the title centred in the
    // area (20 to 190 mm), twice as high as the offer, which ends at the area's right edge.
    const std::filesystem::path pdf = dataFolder() / "werbung.pdf";
    const std::string all = printToPdf(pdf, [](TpFrmPrnDoku1folge& d) {
        if (!d.pCBoxWerbung->isChecked()) click(d.pCBoxWerbung);
    });
    ASSERT_NE(all.find("Frühlingsaktion"), std::string::npos) << all;
    QProcess bbox;
    bbox.start("pdftotext", {"-bbox", QString::fromStdString(pdf.string()), "-"});
    ASSERT_TRUE(bbox.waitForFinished(60000));
    const QString html = QString::fromUtf8(bbox.readAllStandardOutput());
    struct Box {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    std::map<std::string, Box> words;
    static const QRegularExpression re(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words[m.captured(5).toStdString()] = {m.captured(1).toDouble(), m.captured(2).toDouble(),
                                              m.captured(3).toDouble(), m.captured(4).toDouble()};
    }
    ASSERT_TRUE(words.count("Frühlingsaktion") && words.count("Sonderangebot")) << html.toStdString();
    const double mm = 72 / 25.4;
    const Box title = words["Frühlingsaktion"], end = words["Sonderangebot"];
    EXPECT_NEAR((title.x0 + title.x1) / 2, 105 * mm, 2 * mm);
    EXPECT_NEAR(end.x1, 190 * mm, 2 * mm);
    EXPECT_GT(title.y1 - title.y0, 2 * (end.y1 - end.y0));
    QProcess fonts;
    fonts.start("pdffonts", {QString::fromStdString(pdf.string())});
    ASSERT_TRUE(fonts.waitForFinished(60000));
    EXPECT_TRUE(QString::fromUtf8(fonts.readAllStandardOutput()).contains("DejaVuSerif"));
    // The page for the eye.
    if (!QStandardPaths::findExecutable("pdftoppm").isEmpty()) {
        const std::filesystem::path png = testenv::shot("format-bars", "advertising-page").toStdString();
        QProcess::execute("pdftoppm", {"-png", "-r", "60", QString::fromStdString(pdf.string()), QString::fromStdString(png.string())});
    }
}

TEST_F(FormatBarsWalk, TheAdvertisingAndTheLetterheadEditorsHelpButtonsOpenTheirPages) {
    testenv::FakeOpener opener;  // the user's web browser
    start();
    std::vector<int> topics;
    inAdvertisingEditor([&](TpFrmEsrWerbung2& f) {
        auto* help = f.findChild<QToolButton*>("pLMDCaptionButtons1");
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        click(help);
        topics.push_back(80);
    });
    inLetterheadEditor([&](TpFrmKopfFuss& k) {
        auto* help = k.findChild<QToolButton*>("pLMDCaptionButtons1");
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        click(help);  // the letterhead page
        topics.push_back(701);
        clickTab(k.pPCVoreinstellungen->tabBar(), 1);
        click(help);  // the footer page
        topics.push_back(725);
        click(k.pBBok);
    });
    std::vector<std::string> expected;
    for (int t : topics) expected.push_back(maincommands::WebAddress(maincommands::Web::Help) + JoxHelp().TopicPage(t));
    ASSERT_TRUE(waitUntil([&] { return opener.opened(0).size() >= expected.size(); }, 20000));
    EXPECT_EQ(opener.opened(), expected);
}

}  // namespace
}  // namespace acceptance
