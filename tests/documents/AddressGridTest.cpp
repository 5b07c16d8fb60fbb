// The address grid file's bytes as rows of cells: text lines of tab-separated cells, and no grid
// for bytes that are no text or would make more cells than a few documents' addresses.
#include "documents/DokWerte.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(AddressGrid, BytesReadAsRowsOfCellsWithinTheBound) {
    const std::string atBound = std::string(dokwerte::kAdressRasterZellen - 1, '\t');
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<Rows> rows;
    };
    const Case cases[] = {
        {"lines of cells, the last without an end", "K\tNr\nA1\t7\r\nA4", Rows{{"K", "Nr"}, {"A1", "7"}, {"A4"}}},
        {"empty cells kept in their place", "\tA1\t\t\n", Rows{{"", "A1", "", ""}}},
        {"nothing", "", std::nullopt},
        {"a NUL: not a text grid", std::string("A1\t7\n\0\0", 7), std::nullopt},
        {"one line of as many cells as the bound", atBound, Rows{std::vector<std::string>(dokwerte::kAdressRasterZellen)}},
        {"one cell more than the bound", atBound + "\n\t", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(dokwerte::AdressRasterZeilen(c.bytes), c.rows) << c.what;
}

}  // namespace
