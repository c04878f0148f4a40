/*
 * Plays the fixed stage through to its clear popup, then compares the recorded events that carry a
 * stage id with an exact, ordered list.
 */
#include "tests/play/DrawnStage.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

using testing::ElementsAre;

namespace {

// Every event that names the stage, in the order the library heard them, as "name data".
std::vector<std::string> StageEvents(const ScriptedPublisher& publisher) {
    std::vector<std::string> events;
    for (const std::vector<std::string>& arguments : publisher.CallsOf("onUMEvent")) {
        // Other events are dropped here, so the test does not depend on them. An event with fewer
        // than two arguments throws from at().
        if (arguments.at(1).find("stageid") != std::string::npos)
            events.push_back(fmt::format("{} {}", arguments.at(0), arguments.at(1)));
    }
    return events;
}

TEST(StageTrace, FollowsAStageFromItsLayoutToItsClear) {
    DrawnStage game;
    // These 40 seconds, and the time that solving takes, make up the passtime of 41.
    game.Wait(40);
    game.SolveStage();
    game.WaitForPopup(PopupType::clear);
    EXPECT_THAT(StageEvents(game.Publisher()),
                ElementsAre(R"(start_stage_str {"stageid":"1_10"})", R"(first_start_stage_str {"stageid":"1_10"})",
                            R"(end_stage_str {"stageid":"1_10","result":"3"})",
                            R"(stage_pass_time {"stageid":"1_10","passtime":41})",
                            R"(stage_clear_str {"stageid":"1_10","result":"3"})"));
}

} // namespace
