// The step lists themselves: one seed gives one list, a list reads back as it was written, no
// typed date shares a part with today, and the shrinking keeps only what makes a list fail.
#include "StepList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace generated {
namespace {

Choices SomeChoices() {
    Choices c;
    c.documents = {{"OF-001", DocKind::Offer}, {"RE-001", DocKind::Invoice}};
    c.demoOffer = "OF-001";
    c.fields = {{"pERef", true, true, true, false, false, "B-4711"},
                {"pEFakdat", true, true, true, false, true, "15.03.2024"},
                {"pLMDRERaptxt", false, false, true, false, false, "Fassade gestrichen"},
                {"pAdvSGPosiB[8,102]", true, true, true, true, false, "300"}};
    c.tabs = {"pTSBasisdaten", "pTSPositionen"};
    c.articles = {"1030"};
    return c;
}

TEST(GeneratedSteps, OneSeedGivesOneListThatReadsBackAsWritten) {
    const Date today{29, 12, 2026};
    const std::vector<Step> a = Generate(77, 60, SomeChoices(), today);
    EXPECT_EQ(a, Generate(77, 60, SomeChoices(), today));
    EXPECT_NE(a, Generate(78, 60, SomeChoices(), today));
    std::vector<Step> back;
    ASSERT_EQ(Parse(ToText(a), back), "");
    EXPECT_EQ(back, a);
}

TEST(GeneratedSteps, StepsFitTheOpenDocument) {
    // A field of the demo offer's positions is typed only there, the report's only in a
    // time-and-material document; nothing is typed before a document is open.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        std::map<std::string, std::string> kinds = {{"OF-001", "offer"}, {"RE-001", "invoice"}};
        std::string open;
        std::string kind;
        for (const Step& s : Generate(seed, 40, SomeChoices(), {29, 12, 2026})) {
            if (s.kind == Kind::Make) kinds[s.target] = s.how;
            if (s.kind == Kind::Make || s.kind == Kind::Open) {
                open = s.target;
                kind = kinds[s.target];
            } else if (s.kind == Kind::Tenant || s.kind == Kind::Language) {
                open.clear();
            }
            if (s.kind == Kind::Type) {
                ASSERT_FALSE(open.empty()) << seed;
                if (s.target == "pAdvSGPosiB[8,102]") EXPECT_EQ(open, "OF-001") << seed;
                if (s.target == "pLMDRERaptxt") EXPECT_EQ(kind, "regie") << seed;
            }
            if (s.kind == Kind::Take) EXPECT_NE(kind, "regie") << seed;
        }
    }
}

TEST(GeneratedSteps, ACommandIsDrawnAsANumberTheWalkNames) {
    // The walk takes the command from what the window offers at that moment: the list holds a
    // number for it and a way out of its window, and a list naming the command reads back as well.
    bool drawn = false;
    for (const Step& s : Generate(9, 80, SomeChoices(), {29, 12, 2026})) {
        if (s.kind != Kind::Command) continue;
        drawn = true;
        EXPECT_TRUE(IsDrawn(s)) << ToText(s);
        EXPECT_TRUE(s.how == "escape" || s.how == "back" || s.how == "ok") << ToText(s);
    }
    EXPECT_TRUE(drawn);
    std::vector<Step> steps;
    ASSERT_EQ(Parse("command #417 ok\ncommand pTBAdressen ok\ncommand pTBTextbau\n", steps), "");
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_TRUE(IsDrawn(steps[0]));
    EXPECT_EQ(DrawnNumber(steps[0]), 417u);
    EXPECT_FALSE(IsDrawn(steps[1]));
    EXPECT_EQ(steps[1].how, "ok");
    EXPECT_EQ(steps[2].how, "");
}

TEST(GeneratedSteps, NoTypedDateSharesAPartWithToday) {
    // Today as each part of the table's dates, and as the edges of the ranges drawn from.
    for (const Date today : {Date{15, 3, 2024}, Date{1, 1, 2021}, Date{28, 12, 2026}, Date{1, 4, 2024}}) {
        for (std::uint64_t seed = 1; seed <= 30; ++seed)
            for (const Step& s : Generate(seed, 50, SomeChoices(), today)) {
                const bool dated = s.target == "pEFakdat" || (s.kind == Kind::Make && s.how == "regie");
                if (!dated) continue;
                ASSERT_EQ(s.value.size(), 10u) << s.value;
                EXPECT_NE(std::stoi(s.value.substr(0, 2)), today.day) << s.value;
                EXPECT_NE(std::stoi(s.value.substr(3, 2)), today.month) << s.value;
                EXPECT_NE(std::stoi(s.value.substr(6, 4)), today.year) << s.value;
            }
    }
}

TEST(GeneratedSteps, ShrinkingKeepsOnlyWhatMakesTheListFail) {
    const std::vector<Step> day = Generate(5, 40, SomeChoices(), {29, 12, 2026});
    // Fails while it holds both a print and a tenant switch after it.
    const auto fails = [](const std::vector<Step>& l) {
        const auto print = std::find_if(l.begin(), l.end(), [](const Step& s) { return s.kind == Kind::Print; });
        return print != l.end() && std::any_of(print, l.end(), [](const Step& s) { return s.kind == Kind::Tenant; });
    };
    ASSERT_TRUE(fails(day)) << ToText(day);
    const std::vector<Step> shortest = Shrink(day, fails, 0);
    ASSERT_EQ(shortest.size(), 2u) << ToText(shortest);
    EXPECT_EQ(shortest[0].kind, Kind::Print);
    EXPECT_EQ(shortest[1].kind, Kind::Tenant);
    // A bound on the lists tried gives a list that still fails, maybe longer.
    const std::vector<Step> bounded = Shrink(day, fails, 3);
    EXPECT_TRUE(fails(bounded));
    EXPECT_LE(bounded.size(), day.size());
}

TEST(GeneratedSteps, AListThatCannotBeReadSaysWhere) {
    std::vector<Step> steps;
    EXPECT_EQ(Parse("open OF-001\n# a comment\n\ntype pERef confirm B 47\n", steps), "");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[1].value, "B 47");
    EXPECT_NE(Parse("open OF-001\njump high\n", steps).find("line 2"), std::string::npos);
    EXPECT_NE(Parse("type pERef sometimes 4\n", steps).find("line 1"), std::string::npos);
    EXPECT_NE(Parse("open\n", steps).find("line 1"), std::string::npos);
    EXPECT_NE(Parse("command pTBAdressen twice\n", steps).find("line 1"), std::string::npos);
}

}  // namespace
}  // namespace generated
