#pragma once

#include "foundation/singleton/SingletonMB.h"

#include <span>

namespace Tarnex {

enum class RatePromptType { None, Once, ConditionPassed };
// Until when the player is prompted: until they have been asked once, or until they have rated.
enum class RatePromptRepeatType { Once, Rated };
// What a rule's amount counts: seconds since the first launch, checks made, or seconds since the last ask.
enum class RateCondition { LaunchTime, Count, Time };

struct RatePromptRule {
    RateCondition condition = RateCondition::LaunchTime;
    int amount = 0;
};

// Opens the store's review page, and can tell when it is time to ask for a review.
class RateControl final : public SingletonMB<RateControl> {
public:
    static constexpr std::string_view LAST_VERSION = "_RATE_LAST_VERSION";
    static constexpr std::string_view FIRST_LAUNCH_TIME = "_RATE_FIRST_LAUNCH_TIME";
    static constexpr std::string_view CHECK_COUNT = "_RATE_CHECK_COUNT";
    static constexpr std::string_view ASKED = "_RATE_ASKED";
    static constexpr std::string_view LAST_ASKED_TIME = "_RATE_LAST_ASKED_TIME";
    static constexpr std::string_view RATED = "_RATE_RATED";

    // An empty id is the game's own.
    void ShowPrompt(std::string_view appId = "");

    // A new version starts every count afresh.
    void Init(int version);
    // Asking counts as a check. With the repeat type Rated, a rule that passes starts over.
    bool ShouldPrompt(RatePromptType type, RatePromptRepeatType repeat, std::span<const RatePromptRule> rules);

private:
    static bool Passes(RatePromptRule rule, bool startOver);
};

} // namespace Tarnex

using Tarnex::RateControl;
