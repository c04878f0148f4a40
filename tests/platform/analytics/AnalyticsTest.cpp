/*
 * Checks which events reach an analytics back end as stages start, and how their parameters are
 * written. A recording back end is handed to AnalyticControl, the game enters stages, and each
 * check takes the events noted since the last one. The order of the stages matters, because the
 * rule for later stages counts starts.
 */
#include "platform/analytics/AnalyticControl.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/manager/GameManager.h"
#include "tools/playtest/game/GameDriver.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// A back end that takes its parameters as texts, and notes each custom event as "NAME key=value ...".
class RecordingAnalytics final : public Tarnex::AnalyticsImpl {
public:
    std::vector<std::string> events;

    // Asks for parameters as texts, so they arrive through the TextParameters overload below,
    // already converted.
    Tarnex::AnalyticParameterType parameterType() const override { return Tarnex::AnalyticParameterType::StringString; }
    void TrackCustomEvent(std::string_view eventName) override { events.emplace_back(eventName); }
    void TrackCustomEvent(std::string_view eventName, const Tarnex::TextParameters& parameters) override {
        std::vector<std::string> pairs;
        for (const auto& [key, value] : parameters)
            pairs.push_back(fmt::format("{}={}", key, value));
        events.push_back(fmt::format("{} {}", eventName, fmt::join(pairs, " ")));
    }
    using AnalyticsImpl::TrackCustomEvent;

    // Leaves the list empty, so each check sees only what came after the previous one.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

// Each of the first five stages says that a stage has started; elsewhere every fifth start does, wherever it is.
TEST(Analytics, TellOfEveryStartAndOfEveryFifthBeyondTheFirstStages) {
    GameDriver game(Save().AtStage(2, 10));
    const auto analytics = std::make_shared<RecordingAnalytics>();
    AnalyticControl::Init(analytics, {});

    // Level 2 is visited three times between first stages, too few for a fifth start, so these
    // visits give PLAY_GAME alone.
    for (const auto& [level, stage] : {std::pair{1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {1, 4}, {1, 5}})
        game.EnterStage(level, stage);
    EXPECT_THAT(analytics->Take(),
                ElementsAre("PLAY_GAME level=1 stage=2", "START_STAGE level=1 stage=2", "PLAY_GAME level=1 stage=3",
                            "START_STAGE level=1 stage=3", "PLAY_GAME level=2 stage=1", "PLAY_GAME level=2 stage=2",
                            "PLAY_GAME level=2 stage=3", "PLAY_GAME level=1 stage=4", "START_STAGE level=1 stage=4",
                            "PLAY_GAME level=1 stage=5", "START_STAGE level=1 stage=5"));

    for (int stage = 1; stage <= 5; ++stage)
        game.EnterStage(2, stage);
    // The count runs from the last START_STAGE, at level 1 stage 5. Had the three earlier visits
    // to level 2 still counted, stage 2 would have been the fifth start instead of stage 5.
    EXPECT_EQ(std::ranges::count(analytics->Take(), "START_STAGE level=2 stage=5"), 1);
    game.EnterStage(1, 6);
    EXPECT_THAT(analytics->Take(), ElementsAre("PLAY_GAME level=1 stage=6")) << "the sixth is no longer a first stage";

    // Set before the change of screen, since the start event carries the day.
    UserStorage::CurDailyDay = 17;
    game.Manager().ChangeToDailyPuzzle();
    game.WaitForScreen(SceneType::DailyPuzzle);
    EXPECT_THAT(analytics->Take(), testing::Contains("PLAY_GAME level=500000 stage=1 day=17"));

    // Covers a number, a truth value and an empty value; the empty one keeps its key and becomes
    // an empty text.
    AnalyticControl::TrackCustomEvent("SCORE", Tarnex::ValueParameters{{"points", 3}, {"best", true}, {"none", {}}});
    EXPECT_THAT(analytics->Take(), ElementsAre("SCORE points=3 best=true none="));
}

} // namespace
