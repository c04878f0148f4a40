/*
 * Reports the press before requesting the video, and a successful end before running the caller's
 * action.
 */
#include "platform/ads/RewardVideo.h"

#include "foundation/events/EventBus.h"
#include "platform/ads/AdsManager.h"

void PlayRewardVideo(std::string_view tag, AdLocation location, Action onWatched, Action onFailed) {
    EventBus::Dispatch(GameEventType::CLICK_AD, tag);
    // The tag is copied, since the view's text may be gone by then.
    const auto onComplete = [tag = std::string(tag), onWatched, onFailed](bool success) {
        if (success)
            EventBus::Dispatch(GameEventType::AD_END, tag);
        Engine::Call(success ? onWatched : onFailed);
    };
    AdsManager::instance().ShowRewardVideo(onComplete, location);
}
