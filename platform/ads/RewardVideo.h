#pragma once

#include "engine/core/Action.h"
#include "platform/ads/AdLocation.h"

#include <string_view>

// What a video button does: plays a rewarded video, and tells the analytics under the button's tag of the press and of
// the video's end. At most one of the two actions runs, and neither when the library reports an error.
void PlayRewardVideo(std::string_view tag, PellanArt::AdLocation location, Action onWatched, Action onFailed = {});
