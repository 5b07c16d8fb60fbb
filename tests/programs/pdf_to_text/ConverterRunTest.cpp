// Conversion runs in the converter's own window offscreen: the PDF files dropped on the queue, the
// options chosen in the option tree, Start and Stop clicked, the program's message boxes answered
// from inside their modal loop. Only what a finished run opens is kept from the shell.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <filesystem>
#include <functional>

#include "platform/os/Paths.h"
#include "platform/pdf/PdfDocument.h"
#include "programs/pdf_to_text/CConvertPanel.h"
#include "programs/pdf_to_text/CMainFrame.h"
#include "programs/pdf_to_text/CRightView.h"
#include "programs/pdf_to_text/LumvexControls.h"
#include "ConverterPaths.h"
#include "TestEnv.h"

namespace fs = std::filesystem;

namespace {

// Rows of the option tree.
enum Row { PageRange = 2, StartPage = 3, EndPage = 4, OpenResult = 5, OutputFolder = 7, OutputMode = 8, HtmlMeta = 9,
           EndOfLine = 12, Encoding = 14 };

struct RunWindow : ::testing::Test {
    fs::path dir = testenv::freshDir("run");
    CConverterApp app;
    std::unique_ptr<CMainFrame> frame;
    std::vector<std::string> messages;
    std::vector<std::string> labelsAtMessages;  // the current label while each message was shown
    std::vector<std::pair<std::string, bool>> opened;
    // Runs on a message box before it is closed with OK.
    std::function<void(QMessageBox*)> onMessage;
    QTimer poll;
    std::vector<QPointer<QWidget>> handled;

    void SetUp() override {
        app.InitInstance(dir / "prog", win(dir / "appdata"));
        frame = std::make_unique<CMainFrame>(app);
        // The outside world: the shell that opens a finished run's result.
        panel()->openHook = [this](const std::string& t, bool explore) { opened.emplace_back(t, explore); };
        frame->show();
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [this] { answerModal(); });
        poll.start();
    }
    void TearDown() override {
        poll.stop();
        frame.reset();
    }
    CConvertPanel* panel() const { return frame->Panel(); }
    CRightView* options() const { return frame->OptionView(); }

    std::string copy(const char* fixture, const char* name) {
        fs::copy_file(testenv::fixture(std::string("pdf/") + fixture), dir / name);
        return win(dir / name);
    }
    // The files dropped on the queue, as the user drags them from a folder window.
    void drop(const std::vector<std::string>& paths) {
        QMimeData mime;
        QList<QUrl> urls;
        for (const std::string& p : paths) urls << QUrl::fromLocalFile(QString::fromStdString(os::toHostPath(p).string()));
        mime.setUrls(urls);
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel(), &enter);
        ASSERT_TRUE(enter.isAccepted()) << "the queue refuses the drag";
        QDropEvent e(QPointF(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel(), &e);
    }
    // Start clicked; the run is over when the click returns.
    void start() {
        ASSERT_GT(panel()->FileRows(), 0) << "nothing queued";
        ASSERT_TRUE(panel()->Button(cmd::StartConvert)->isVisible());
        ASSERT_TRUE(panel()->Button(cmd::StartConvert)->isEnabled());
        QTest::mouseClick(panel()->Button(cmd::StartConvert), Qt::LeftButton);
        QApplication::processEvents();
    }
    std::string label() const { return panel()->CurrentLabel()->text().toStdString(); }

    void answerModal() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        for (const auto& h : handled)
            if (h == box) return;
        handled.emplace_back(box);
        QApplication::processEvents();  // the labels the run set before its message
        messages.push_back(box->text().toStdString());
        labelsAtMessages.push_back(label());
        if (onMessage) onMessage(box);
        if (box->isVisible()) QMetaObject::invokeMethod(box->button(QMessageBox::Ok), "click", Qt::QueuedConnection);
    }
};

TEST_F(RunWindow, OneTextFileBesideThePdfIsOpenedAndReplacedNextTime) {
    const std::string plan = copy("text2.pdf", "Plan.pdf");
    options()->SetRowIndex(EndOfLine, 1);
    drop({plan});
    start();
    EXPECT_EQ(label(), kConvertFinished);
    EXPECT_EQ(opened, (std::vector<std::pair<std::string, bool>>{{win(dir / "Plan.txt"), false}}));
    const auto doc = pdf::Document::open(dir / "Plan.pdf");
    pdf::TextOptions t;
    t.physicalLayout = true;
    EXPECT_EQ(testenv::readFile(dir / "Plan.txt"), doc->text(1, 2, t));

    testenv::writeFile(dir / "Plan.txt", "stale");
    start();
    EXPECT_EQ(testenv::readFile(dir / "Plan.txt"), doc->text(1, 2, t));
    EXPECT_TRUE(messages.empty());
}

TEST_F(RunWindow, HtmlIntoTheOutputDirectoryWithItsHead) {
    const std::vector<std::string> plans = {copy("text2.pdf", "Plan.pdf"), copy("text2.pdf", "Plan2.pdf"),
                                            copy("text2.pdf", "Plan3.pdf")};
    const auto out = testenv::freshDir("out");
    options()->SetRowIndex(OutputMode, 1);
    options()->SetRowIndex(Encoding, 2);  // UTF-8
    options()->SetRowText(OutputFolder, QString::fromStdString(win(out)));  // no final backslash
    options()->SetRowIndex(EndOfLine, 1);
    drop(plans);
    start();
    EXPECT_EQ(label(), kConvertFinished);
    // More than one file: the output folder is opened.
    EXPECT_EQ(opened, (std::vector<std::pair<std::string, bool>>{{win(out), true}}));
    const std::string html = testenv::readFile(out / "Plan.htm");
    const std::string head =
        "<html>\n<head>\n<title>Plan \xC3\x9C</title>\n<meta name=\"Subject\" content=\"Offerte\">\n"
        "<meta name=\"Author\" content=\"Anna Muster\">\n<meta name=\"Producer\" content=\"Hand\">\n"
        "<meta name=\"CreationDate\" content=\"20240102030405\">\n<meta name=\"ModDate\" content=\"20240203\">\n"
        "</head>\n<body>\n<pre>\n";
    EXPECT_EQ(html.substr(0, head.size()), head);
    EXPECT_NE(html.find("Fassade streichen"), std::string::npos);
    EXPECT_EQ(html.substr(html.size() - 23), "</pre>\n</body>\n</html>\n");
    EXPECT_TRUE(fs::exists(out / "Plan3.htm"));

    options()->SetRowIndex(HtmlMeta, 1);
    start();
    EXPECT_EQ(testenv::readFile(out / "Plan.htm").rfind("<html>\n<head>\n</head>\n<body>\n<pre>\n", 0), 0u);
}

TEST_F(RunWindow, PageRangesAndTheirError) {
    const std::string plan = copy("text2.pdf", "Plan.pdf");
    drop({plan});
    options()->SetRowIndex(PageRange, 1);
    options()->SetRowText(StartPage, "0");
    options()->SetRowText(EndPage, "1");
    options()->SetRowIndex(OpenResult, 1);
    start();
    EXPECT_EQ(label(), kConvertFinished);
    EXPECT_TRUE(opened.empty());
    const std::string page1 = testenv::readFile(dir / "Plan.txt");
    EXPECT_EQ(std::count(page1.begin(), page1.end(), '\f'), 1);
    EXPECT_EQ(page1.find("Seite zwei"), std::string::npos);

    options()->SetRowText(StartPage, "3");
    options()->SetRowText(EndPage, "1000");
    drop({copy("v17.pdf", "Other.pdf")});
    start();
    EXPECT_EQ(messages, std::vector<std::string>{"The '" + plan +
                                                 "' file only contain 2 pages, please correct the page range in the "
                                                 "setting dialog and try again."});
    EXPECT_FALSE(fs::exists(dir / "Other.txt"));
    EXPECT_TRUE(panel()->Button(cmd::StartConvert)->isEnabled());
}

TEST_F(RunWindow, BadFilesAreSkippedWithTheirMessage) {
    drop({copy("broken.pdf", "Broken.pdf"), copy("nocopy.pdf", "NoCopy.pdf"), copy("userpw.pdf", "Locked.pdf"),
          copy("nocopy.pdf", "NoCopy2.pdf"), copy("userpw.pdf", "Locked2.pdf"), copy("v17.pdf", "Good.pdf")});
    panel()->SetPasswords(3, "", "wrong");
    panel()->SetPasswords(4, "own", "");
    panel()->SetPasswords(5, "", "user");
    const std::string before = label();
    start();
    EXPECT_EQ(messages, (std::vector<std::string>{kNotValidPdf, kCopyNotAllowed, kNotValidPdf}));
    // A skipped file shows no progress of its own.
    EXPECT_EQ(labelsAtMessages, std::vector<std::string>(3, before));
    EXPECT_EQ(label(), kConvertFinished);
    EXPECT_FALSE(fs::exists(dir / "NoCopy.txt"));
    EXPECT_TRUE(fs::exists(dir / "NoCopy2.txt"));
    EXPECT_FALSE(fs::exists(dir / "Locked.txt"));
    EXPECT_TRUE(fs::exists(dir / "Locked2.txt"));
    EXPECT_TRUE(fs::exists(dir / "Good.txt"));
    EXPECT_FALSE(fs::exists(dir / "Broken.txt"));
    EXPECT_EQ(opened, (std::vector<std::pair<std::string, bool>>{{win(dir) + "\\", true}}));
}

TEST_F(RunWindow, ASkippedFileNeverOpensAnOldResult) {
    drop({copy("broken.pdf", "Broken.pdf")});
    testenv::writeFile(dir / "Broken.txt", "from an earlier run");
    start();
    EXPECT_EQ(messages, std::vector<std::string>{kNotValidPdf});
    EXPECT_EQ(label(), kConvertFinished);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(testenv::readFile(dir / "Broken.txt"), "from an earlier run");
}

TEST_F(RunWindow, HtmlEscapesThePdfsTextAndInformation) {
    // A page whose text and title look like markup.
    const std::string pdfText =
        "%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
        "2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n"
        "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 595 842]/Resources<</Font<</F1 5 0 R>>>>/Contents 4 0 R>>endobj\n"
        "4 0 obj<</Length 52>>stream\nBT /F1 12 Tf 72 700 Td (a <b>&\"c\" </p>) Tj ET\nendstream endobj\n"
        "5 0 obj<</Type/Font/Subtype/Type1/BaseFont/Helvetica>>endobj\n"
        "6 0 obj<</Title(T<script>x</script>)/Author(\"A&B\")>>endobj\n"
        "trailer<</Root 1 0 R/Info 6 0 R>>\n%%EOF\n";
    testenv::writeFile(dir / "Mark.pdf", pdfText);
    drop({win(dir / "Mark.pdf")});
    options()->SetRowIndex(OutputMode, 1);
    options()->SetRowIndex(OpenResult, 1);
    for (int encoding : {0, 1, 2}) {  // Latin1, Latin2, UTF-8
        SCOPED_TRACE(encoding);
        options()->SetRowIndex(Encoding, encoding);
        start();
        ASSERT_EQ(label(), kConvertFinished);
        const std::string html = testenv::readFile(dir / "Mark.htm");
        EXPECT_NE(html.find("<title>T&lt;script&gt;x&lt;/script&gt;</title>"), std::string::npos) << html;
        EXPECT_NE(html.find("content=\"&quot;A&amp;B&quot;\""), std::string::npos) << html;
        EXPECT_NE(html.find("a &lt;b&gt;&amp;&quot;c&quot; &lt;/p&gt;"), std::string::npos) << html;
        EXPECT_EQ(html.find("<script>"), std::string::npos);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(RunWindow, EveryEncodingOfferedGivesText) {
    drop({copy("text2.pdf", "Plan.pdf")});
    options()->SetRowIndex(OpenResult, 1);
    int offered = 0;
    for (int e = 0; e < kEncodingCount; ++e) {
        SCOPED_TRACE(GetEncodingName(e));
        if (!pdf::encodingAvailable(EngineEncodingName(e))) continue;
        ++offered;
        options()->SetRowIndex(Encoding, e);
        fs::remove(dir / "Plan.txt");
        start();
        ASSERT_EQ(label(), kConvertFinished);
        // More than the two form feeds of the pages: the words came through (the Asian encodings
        // write Latin letters as full-width characters, as pdftotext does).
        const std::string text = testenv::readFile(dir / "Plan.txt");
        EXPECT_GT(text.size(), 20u);
        if (e <= 3) EXPECT_NE(text.find("Fassade"), std::string::npos);
    }
    // With the language-support data installed, all but one of the list are there; ASCII among them.
    EXPECT_GE(offered, kEncodingCount - 1);
    EXPECT_TRUE(pdf::encodingAvailable(EngineEncodingName(3)));
    EXPECT_TRUE(messages.empty());
}

// A stored encoding whose map is not there: the tree shows the one the run writes, and the run
// says so before it writes Latin1.
TEST_F(RunWindow, AStoredEncodingWithoutMapIsToldAndLatin1Written) {
    int missing = -1;
    for (int e = 0; e < kEncodingCount && missing < 0; ++e)
        if (!pdf::encodingAvailable(EngineEncodingName(e))) missing = e;
    if (missing < 0) GTEST_SKIP() << "every encoding has its map here";
    frame.reset();
    app.Options.textEncoding = missing;   // as the settings file of an earlier run left it
    frame = std::make_unique<CMainFrame>(app);
    panel()->openHook = [this](const std::string& t, bool explore) { opened.emplace_back(t, explore); };
    frame->show();
    EXPECT_EQ(options()->RowIndex(Encoding), 0);
    drop({copy("text2.pdf", "Plan.pdf")});
    options()->SetRowIndex(OpenResult, 1);
    start();
    EXPECT_EQ(messages, std::vector<std::string>{EncodingMissingMessage(missing)});
    EXPECT_NE(messages.front().find(GetEncodingName(missing)), std::string::npos);
    EXPECT_EQ(label(), kConvertFinished);
    EXPECT_NE(testenv::readFile(dir / "Plan.txt").find("Fassade"), std::string::npos);
}

TEST_F(RunWindow, StopBeforeAFileEndsTheRun) {
    drop({copy("broken.pdf", "Broken.pdf"), copy("v17.pdf", "A.pdf"), copy("v17.pdf", "B.pdf")});
    // The user closes the first file's message and clicks Stop before the run reaches the next file.
    onMessage = [this](QMessageBox* box) {
        box->button(QMessageBox::Ok)->click();
        QTest::mouseClick(panel()->Button(cmd::StopConvert), Qt::LeftButton);
    };
    start();
    EXPECT_EQ(messages, std::vector<std::string>{kNotValidPdf});
    EXPECT_FALSE(fs::exists(dir / "A.txt"));
    EXPECT_FALSE(fs::exists(dir / "B.txt"));
    EXPECT_EQ(panel()->CurrentBar()->Text().toStdString(), kStopped);
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(panel()->IsConverting());
    EXPECT_FALSE(panel()->WorkerRunning());
    EXPECT_TRUE(panel()->Button(cmd::StartConvert)->isEnabled());

    // The next start converts them.
    onMessage = {};
    start();
    EXPECT_TRUE(fs::exists(dir / "A.txt"));
    EXPECT_TRUE(fs::exists(dir / "B.txt"));
}

TEST_F(RunWindow, AnUnwritableResultStillReachesTheNextFile) {
    const std::string a = copy("v17.pdf", "A.pdf");
    testenv::writeFile(dir / "A.txt" / "keep", "x");  // a folder in the result's place
    drop({a, copy("v17.pdf", "B.pdf")});
    start();
    EXPECT_EQ(label(), kConvertFinished);
    EXPECT_TRUE(fs::exists(dir / "B.txt"));
    EXPECT_TRUE(fs::is_directory(dir / "A.txt"));
}

}  // namespace
