// The preview collection of a print run over several documents: the previews merged in order into
// the first, and removed afterwards.
#include "TestEnv.h"

#include "platform/report/core/Pages.h"
#include "printing/DokDruckStatus.h"
#include "printing/DruckJob.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(VorschauSammlung, ThePreviewsOfTheListAreMergedInOrderAndRemoved) {
    const auto dir = testenv::freshDir("collect");
    const auto lists = dir / "Listen";
    std::filesystem::create_directories(lists);
    VorschauSammlung s(dir / "Rudud");
    for (int doc = 1; doc <= 3; ++doc) {
        report::PageSet pages;
        // Document n gets n pages, so the merge must hold 1 + 2 + 3 = 6, and indexes 0, 1 and 5
        // fall on the first pages of documents 1 and 2 and on the last page of document 3.
        for (int p = 0; p < doc; ++p) {
            report::Page page;
            report::DrawItem item;
            item.text = "Dokument " + std::to_string(doc);
            page.items.push_back(item);
            pages.pages.push_back(page);
        }
        std::string error;
        ASSERT_TRUE(report::writePreview(report::previewFileOf(lists / "Devis.lst"), pages, error)) << error;
        // Each round writes the preview to the same path and passes the same suffix, so collecting
        // must keep the three apart under names of their own.
        ASSERT_TRUE(s.Sammeln(lists / "Devis.lst", "Offerte", "_16.12.2025_09.05.07"));   // the same second each time
    }
    report::PageSet merged;
    std::string error;
    ASSERT_TRUE(report::readPreview(s.Erste(), merged, error)) << error;
    ASSERT_EQ(merged.pages.size(), 6u);
    EXPECT_EQ(merged.pages[0].items[0].text, "Dokument 1");
    EXPECT_EQ(merged.pages[1].items[0].text, "Dokument 2");
    EXPECT_EQ(merged.pages[5].items[0].text, "Dokument 3");
    // The mark is reset first so that the refusal itself has to set it. The third round wrote a
    // preview at this path, so the refusal also shows that collecting takes it away.
    AbbruchMarke = 0;
    EXPECT_FALSE(s.Sammeln(lists / "Devis.lst", "Offerte", "_x"));   // no preview beside the layout
    EXPECT_NE(AbbruchMarke, 0);
    AbbruchMarke = 0;
    const auto files = s.Dateien();
    s.Loeschen();
    for (const auto& f : files) EXPECT_FALSE(std::filesystem::exists(f));
}

}  // namespace
