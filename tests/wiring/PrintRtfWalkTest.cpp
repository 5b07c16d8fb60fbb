// A preface with what the editor's format bar makes (a superscript, a numbered list, a picture)
// through the real print of the program's own window on the demo offer: "Drucken", OK, the
// preview, the PDF the user exports from it.
#include "PrintDialogWalk.h"

#include "platform/report/PreviewWindow.h"
#include "platform/richtext/RtfWriter.h"
#include "platform/widgets/RichEdit.h"
#include "TestShots.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

namespace acceptance {
namespace {

struct Word {
    double xMin, yMin, xMax, yMax;
    std::string text;
};

std::string runTool(const char* tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    p.waitForFinished(60000);
    return p.readAllStandardOutput().toStdString();
}

// The words of the first page with their boxes (points, from the top).
std::vector<Word> words(const std::filesystem::path& pdf) {
    const QString html = QString::fromStdString(
        runTool("pdftotext", {"-bbox", "-f", "1", "-l", "1", QString::fromStdString(pdf.string()), "-"}));
    static const QRegularExpression re(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<Word> out;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                       m.captured(4).toDouble(), m.captured(5).toStdString()});
    }
    return out;
}

const Word* find(const std::vector<Word>& ws, const std::string& text, const Word* after = nullptr) {
    bool passed = after == nullptr;
    for (const Word& w : ws) {
        if (passed && w.text == text) return &w;
        if (&w == after) passed = true;
    }
    return nullptr;
}

std::string smallPng() {
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(QColor(0, 90, 200));
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes.toStdString();
}

std::string preface() {
    richtext::Document d;
    auto runOf = [](std::string t, richtext::VerticalAlign v = richtext::VerticalAlign::Normal) {
        richtext::Run r;
        r.format.font = "Arial";
        r.format.halfPoints = 20;
        r.format.vertical = v;
        r.text = std::move(t);
        return r;
    };
    richtext::Paragraph area;
    area.runs = {runOf("Fläche 12 m"), runOf("2", richtext::VerticalAlign::Super), runOf(" gestrichen")};
    d.paragraphs.push_back(area);
    for (const char* item : {"Wände waschen", "Decken streichen"}) {
        richtext::Paragraph p;
        p.numbered = true;
        p.runs = {runOf(item)};
        d.paragraphs.push_back(p);
    }
    richtext::Paragraph pic;
    richtext::Run r;
    richtext::Picture p;
    p.kind = richtext::Picture::Kind::Png;
    p.data = smallPng();
    p.width = 40;
    p.height = 20;
    p.goalWidth = 1134;   // 20 mm
    p.goalHeight = 567;   // 10 mm
    r.picture = p;
    pic.runs = {r};
    d.paragraphs.push_back(pic);
    richtext::Paragraph after;
    after.runs = {runOf("Nach dem Bild")};
    d.paragraphs.push_back(after);
    return richtext::writeRtf(d);
}

class PrintRtfWalk : public PrintDialogWalk {};

TEST_F(PrintRtfWalk, APrefaceWithASuperscriptANumberedListAndAPicturePrintsThemAll) {
    for (const char* tool : {"pdftotext", "pdfimages", "pdftoppm"})
        if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << tool << " missing";
    SetDruckEngine(nullptr);  // the report engine and its preview
    start();
    openFromBrowser("OF-001");
    // The preface as the format bar leaves it in the editor of the preface tab.
    chooseTab(window().pTSVortxt);
    auto* editor = window().pTSVortxt->findChild<widgets::RichEdit*>("pLMDREVortxt");
    ASSERT_NE(editor, nullptr);
    editor->loadRtf(preface());
    editor->grab().save(testenv::shot("rtfprint", "preface-editor.png"));  // beside the print, to compare
    const std::filesystem::path pdf = print("rtf-preface");
    ASSERT_FALSE(pdf.empty());

    const std::vector<Word> ws = words(pdf);
    std::string all;
    for (const Word& w : ws) all += w.text + " ";
    // The superscript: smaller than the text beside it and raised above its baseline.
    const Word* m = find(ws, "m");
    ASSERT_NE(m, nullptr) << all;
    const Word* two = find(ws, "2", m);
    ASSERT_NE(two, nullptr) << all;
    EXPECT_LT(two->yMax - two->yMin, (m->yMax - m->yMin) * 0.8) << all;
    EXPECT_LT(two->yMax, m->yMax - 1) << "raised";
    EXPECT_NEAR(two->xMin, m->xMax, 1.5) << "right behind the m";
    // The numbers stand left of their items, the items at one indent, one below the other.
    const Word* one = find(ws, "1.");
    const Word* second = find(ws, "2.");
    const Word* first = find(ws, "Wände");
    const Word* next = find(ws, "Decken");
    ASSERT_TRUE(one && second && first && next) << all;
    EXPECT_LT(one->xMax, first->xMin);
    EXPECT_NEAR(one->xMin, second->xMin, 0.5);
    EXPECT_NEAR(first->xMin, next->xMin, 0.5);
    EXPECT_NEAR(one->yMax, first->yMax, 0.5);
    EXPECT_GT(second->yMin, one->yMax);
    // The picture: in the PDF, and the text after it a picture's height (10 mm) further down.
    const std::string images = runTool("pdfimages", {"-list", "-f", "1", "-l", "1", QString::fromStdString(pdf.string())});
    bool listed = false;
    for (const QString& line : QString::fromStdString(images).split('\n')) {
        const QStringList f = line.simplified().split(' ');
        if (f.size() > 4 && f[2] == "image" && f[3] == "40" && f[4] == "20") listed = true;
    }
    EXPECT_TRUE(listed) << images;
    const Word* below = find(ws, "Nach");
    ASSERT_NE(below, nullptr) << all;
    EXPECT_GT(below->yMin - next->yMax, 10 * 72 / 25.4) << all;
}

}  // namespace
}  // namespace acceptance
