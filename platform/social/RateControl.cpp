/*
 * Decides from counts and times kept in EncryptedPrefs whether to ask for a review. Init sets the
 * starting values, and ShouldPrompt runs the rules through Passes, which also updates them, so
 * asking has side effects.
 */
#include "platform/social/RateControl.h"

#include "foundation/device/DeviceUtil.h"
#include "puzzle/profile/EncryptedPrefs.h"
#include "puzzle/time/DeviceTimeUtil.h"

namespace Tarnex {

using EncryptedPrefs::GetInt;
using EncryptedPrefs::SetInt;

void RateControl::ShowPrompt(std::string_view appId) {
    DeviceUtil::OpenMarketForReview(appId);
}

void RateControl::Init(int version) {
    // A stored time of 0 counts as never set and forces a fresh start even for the same version.
    if (GetInt(LAST_VERSION) == version && GetInt(FIRST_LAUNCH_TIME) != 0)
        return;
    SetInt(LAST_VERSION, version);
    SetInt(FIRST_LAUNCH_TIME, TimeUtil::GetTimeStamp());
    for (const std::string_view key : {CHECK_COUNT, ASKED, LAST_ASKED_TIME, RATED})
        SetInt(key, 0);
}

bool RateControl::ShouldPrompt(RatePromptType type, RatePromptRepeatType repeat,
                               std::span<const RatePromptRule> rules) {
    const bool untilRated = repeat == RatePromptRepeatType::Rated;
    if (type == RatePromptType::None || GetInt(untilRated ? RATED : ASKED) != 0)
        return false;
    if (type == RatePromptType::Once)
        return true;
    if (GetInt(RATED) != 0)
        return false;

    // A rule is still looked at after another has failed, so that the check is counted.
    bool passed = true;
    for (const RatePromptRule rule : rules)
        passed = Passes(rule, untilRated && passed) && passed;
    return passed;
}

bool RateControl::Passes(RatePromptRule rule, bool startOver) {
    const int now = TimeUtil::GetTimeStamp();
    switch (rule.condition) {
    case RateCondition::LaunchTime:
        return now - GetInt(FIRST_LAUNCH_TIME) >= rule.amount;
    case RateCondition::Count: {
        const int checks = GetInt(CHECK_COUNT) + 1;
        const bool passes = checks >= rule.amount;
        // With amount 3, two checks store 1 and 2; the third passes and stores 0 when starting
        // over, otherwise 3, so the fourth passes too.
        SetInt(CHECK_COUNT, passes && startOver ? 0 : checks);
        return passes;
    }
    case RateCondition::Time: {
        // Init stores 0, which makes the first wait count as long over.
        const bool passes = now - GetInt(LAST_ASKED_TIME) >= rule.amount;
        if (passes && startOver)
            SetInt(LAST_ASKED_TIME, now);
        return passes;
    }
    }
    return false;
}

} // namespace Tarnex
