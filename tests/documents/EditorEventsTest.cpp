// The rules below the address panels: the master's highest and next number and the splitting of a
// directory record. The panels themselves are walked through in the real main window
// (tests/acceptance).
#include "EditorTenant.h"

#include "documents/AdressStamm.h"
#include "editor/Basisadressen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

class AddressMaster : public EditorTenant {};

// Without automatic numbering there is no next number; the highest is the highest in text order.
TEST_F(AddressMaster, TheHighestNumberIsTheLastInTextOrder) {
    EXPECT_EQ(AdrNr_naechste(), "");
    run(10, 10, {"INSERT INTO JoxTable (AD_NR, AD_SUCHTEXT) VALUES ('99', 'A'), ('100000', 'B')"});
    EXPECT_EQ(AdrNr_hoechste(), "99");
}

TEST(AddressNumbers, TheNextNumberKeepsTheWidth) {
    EXPECT_EQ(adressstamm::NaechsteNummer("99", 6), "000100");
    EXPECT_EQ(adressstamm::NaechsteNummer("", 6), "000001");
    EXPECT_EQ(adressstamm::NaechsteNummer("000123", 8), "00000124");
    EXPECT_EQ(adressstamm::NaechsteNummer("123", 0), "124");
}

TEST(SubstringTokenSplit, TokensOfOneAndSeveralCharacterDelimiters) {
    const struct {
        const char* text;
        const char* delimiter;
        std::vector<std::string> want;
    } cases[] = {{"a;;b", ";", {"a", "", "b"}}, {"a;b;", ";", {"a", "b"}}, {"", ";", {""}}, {"a, b", ", ", {"a", "b"}}};
    for (const auto& c : cases) {
        std::vector<std::string> got;
        for (auto t = SubstringToken(std::string(c.text), c.delimiter); t; t = SubstringToken(std::nullopt, c.delimiter))
            got.push_back(*t);
        EXPECT_EQ(got, c.want) << c.text;
    }
}

}  // namespace
