// The landscape layout of the positions carries the QR-bill as the portrait one does: on the last
// page of the demo invoice and on no other.
#include "PrintDialogWalk.h"

#include "foundation/JoxAppData.h"

#include <QStandardPaths>

namespace acceptance {
namespace {

class PrintLandscapeWalk : public PrintDialogWalk {};

TEST_F(PrintLandscapeWalk, TheLandscapeLayoutCarriesTheQrBillOnItsLastPage) {
    for (const char* tool : {"pdftotext", "pdftoppm", "zbarimg"})
        if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << tool << " missing";
    SetDruckEngine(nullptr);  // the report engine and its preview
    start();
    openFromBrowser("RE-001");
    JoxAppData().WriteBool("A4Quer", "NurPositionen", true, true);
    const std::filesystem::path pdf = dataFolder() / "landscape.pdf";
    const std::string all = printToPdf(pdf);
    std::vector<std::string> pages;
    for (std::size_t from = 0, ff; (ff = all.find('\f', from)) != std::string::npos; from = ff + 1)
        pages.push_back(all.substr(from, ff - from));
    ASSERT_FALSE(pages.empty()) << all;
    const std::string& last = pages.back();
    EXPECT_NE(last.find("Zahlteil"), std::string::npos) << last;
    EXPECT_NE(last.find("Empfangsschein"), std::string::npos) << last;
    for (std::size_t i = 0; i + 1 < pages.size(); ++i) EXPECT_EQ(pages[i].find("Zahlteil"), std::string::npos) << i;
    // Landscape: the page is wider than high.
    const std::string info = run("pdfinfo " + quoted(pdf));
    EXPECT_NE(info.find("842 x 595 pts"), std::string::npos) << info;
    const std::vector<std::string> qr = qrPayloads(pdf);
    ASSERT_EQ(qr.size(), 1u);
    EXPECT_EQ(qr.front().rfind("SPC\n0200\n1\nCH4431999123000889012\n", 0), 0u) << qr.front();
}

}  // namespace
}  // namespace acceptance
