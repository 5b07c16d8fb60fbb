#include "printing/RegieZusammenzug.h"

#include <gtest/gtest.h>

#include "platform/report/core/RecordingEngine.h"

namespace {

struct MediumCase {
    Druckmodus modus;
    const char* medium;
};

TEST(RegieZusammenzug, TheJobFramesTheSummaryRowsAndGoesToItsMedium) {
    for (const MediumCase& c : {MediumCase{Druckmodus::Drucken, "PRV"}, MediumCase{Druckmodus::RTF, "RTF"},
                                MediumCase{Druckmodus::XLS, "XLS"}}) {
        SCOPED_TRACE(c.medium);
        report::RecordingEngine ll;
        int seiten = 0;
        RegieZusammenzugJob job;
        job.projekt = "/tmp/RegZusammenzug01.lst";
        job.modus = c.modus;
        job.zoom = 80;
        job.listenSeite = [&](report::Engine&) { ++seiten; };
        RegieZusammenzugZeilenAnschluss() = [](report::Engine& e) {
            e.defineField("vPosNr", "1.10", report::kTypeText);
            e.printFields();
        };
        EXPECT_EQ(RegieZusammenzugDrucken(ll, job), c.medium);
        RegieZusammenzugZeilenAnschluss() = nullptr;
        EXPECT_EQ(seiten, 2);  // the page frame before and after the start
        std::vector<std::string> calls;
        for (const auto& e : ll.log())
            if (e.kind == "call" || e.kind == "start") calls.push_back(e.name);
        const std::vector<std::string> tail(calls.end() - 4, calls.end());
        EXPECT_EQ(tail, (std::vector<std::string>{"print", "printFields", "printFieldsEnd", "printEnd"}));
        EXPECT_EQ(ll.printOptionString(report::opt::kMedium), c.medium);
    }
}

TEST(RegieZusammenzug, ARefusedStartPrintsNothing) {
    report::RecordingEngine ll;
    ll.scriptStart(-1);
    RegieZusammenzugJob job;
    job.projekt = "/tmp/RegZusammenzug01.lst";
    EXPECT_EQ(RegieZusammenzugDrucken(ll, job), "");
    for (const auto& e : ll.log()) EXPECT_NE(e.name, "printEnd");
}

}  // namespace
