#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace PellanArt {

enum class AdType { Default, Banner, Feeds, Interstitial, FullVideo, RewardVideo };
std::string_view NameOf(AdType type);

enum class AdResult { Unknown, Play, Error, Over, Cooldown, PauseMusic, ResumeMusic, Others = 999 };

// One answer of the publisher's library about an ad.
struct AdPlayResult {
    bool success = false;
    AdResult result = AdResult::Unknown;
    AdType type = AdType::Default;
    // The id that the ad was asked for with, if the answer names it.
    std::optional<std::string> source;
};

} // namespace PellanArt
