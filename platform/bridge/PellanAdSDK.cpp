/*
 * Passes ad requests to the Android wrapper and brings the answers back. Init registers
 * OnAdCallback, which parses an answer, maps its action and type to enumerators and gives the
 * result to the wrapper for the listener.
 */
#include "platform/bridge/PellanAdSDK.h"

#include "platform/bridge/LibraryAnswer.h"
#include "platform/bridge/wrappers/AndroidWrappers.h"

namespace PellanArt::PellanAdSDK {
namespace {

Abstract::BaseAdSDKWrapper& Wrapper() {
    return Android::PellanAdSDKAndroid::instance();
}

// Reverses ADTypeToKey by trying the full-screen types in turn: "full_video" matches on the second
// try. A key that matches none of them comes out as Banner.
AdType TypeOfKey(std::string_view key) {
    for (const AdType type : {AdType::RewardVideo, AdType::FullVideo, AdType::Interstitial}) {
        if (key == ADTypeToKey(type))
            return type;
    }
    return AdType::Banner;
}

// The match is exact. Unknown is the mark by which OnAdCallback drops an answer.
AdResult ResultOfAction(std::string_view action) {
    if (action == "ad_play")
        return AdResult::Play;
    if (action == "ad_error")
        return AdResult::Error;
    return action == "ad_over" ? AdResult::Over : AdResult::Unknown;
}

} // namespace

void Init() {
    // Registered before the install, so that an answer which comes that early already finds its
    // handler.
    PellanSDK::SetADCallback(OnAdCallback);
    Wrapper().Install();
}

void SetDelegate(IDelegate* callback) {
    Wrapper().SetDelegate(callback);
}

void ShowRV(const std::string& source) {
    Wrapper().ShowAd(AdType::RewardVideo, source);
}

void ShowVideo(const std::string& source) {
    Wrapper().ShowAd(AdType::FullVideo, source);
}

void ShowInterstitial(const std::string& source) {
    Wrapper().ShowAd(AdType::Interstitial, source);
}

void ShowBanner(const std::string& source) {
    Wrapper().ShowBanner(AdType::Banner, source);
}

void HideBanner(const std::string& source) {
    Wrapper().HideBanner(AdType::Banner, source);
}

void ShowFeeds(const std::string& source) {
    Wrapper().ShowBanner(AdType::Feeds, source);
}

void HideFeeds(const std::string& source) {
    Wrapper().HideBanner(AdType::Feeds, source);
}

void ShowLazyBanner() {
    Wrapper().ShowLazyBanner();
}

std::string_view ADTypeToKey(AdType type) {
    switch (type) {
    case AdType::Banner:
        return "banner";
    case AdType::Feeds:
        return "feeds";
    case AdType::Interstitial:
        return "interstitial";
    case AdType::FullVideo:
        return "full_video";
    // RewardVideo and Default both end here, so a request always carries a usable key.
    default:
        return "reward_video";
    }
}

void OnAdCallback(std::string_view jsonData) {
    const std::optional<LibraryAnswer> answer = LibraryAnswer::Parse(jsonData);
    const AdResult result = answer ? ResultOfAction(answer->action) : AdResult::Unknown;
    if (result == AdResult::Unknown)
        return;
    // Only "ad_over" counts as a success. "ad_play" arrives with success false as well, so a
    // listener has to look at the result to tell a start from an error. An answer without
    // "ad_type" keeps the type Default.
    Wrapper().OnPlayResult({.success = result == AdResult::Over,
                            .result = result,
                            .type = answer->adType ? TypeOfKey(*answer->adType) : AdType::Default,
                            .source = answer->adId});
}

} // namespace PellanArt::PellanAdSDK
