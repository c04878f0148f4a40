#include "platform/ads/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/host/Phone.h"
#include "foundation/events/EventBus.h"
#include "foundation/timing/TaskUtil.h"
#include "platform/trace/Vendor.h"
#include "puzzle/profile/EncryptedPrefs.h"

using PellanArt::AdResult;
using PellanArt::AdType;
namespace PellanAdSDK = PellanArt::PellanAdSDK;

namespace {

constexpr float INTERSTITIAL_SECONDS = 1;

// The library and the time-out may both answer a request, and the library may repeat itself. Only the first call of
// the result, through whichever copy, reaches `answer`.
AdsManager::Answer AtMostOnce(AdsManager::Answer answer) {
    return [pending = std::make_shared<AdsManager::Answer>(std::move(answer))](bool success) {
        Engine::Call(std::exchange(*pending, nullptr), success);
    };
}

std::string_view PlayedTypeKey(AdType type) {
    return type == AdType::Default || type == AdType::Feeds ? "unknown" : Vendor::AdTypeToKey(type);
}

} // namespace

void AdsManager::Init(bool /*checkGDPRConsent*/, bool /*autoFetch*/, Answer onInitialized) {
    _onInitialized.Add(std::move(onInitialized));
    PellanAdSDK::SetDelegate(this);
}

bool AdsManager::GetGDPRConsent() const {
    return EncryptedPrefs::GetInt(PF_KEY_GDPR_CONSENT, 0) == 1;
}

void AdsManager::SetGDPRConsent(bool confirm) {
    EncryptedPrefs::SetInt(PF_KEY_GDPR_CONSENT, confirm ? 1 : 0);
}

bool AdsManager::IsRewardVideoAvailable() const {
    return Engine::Phone::Current().IsNetworkReachable();
}

void AdsManager::ShowRewardVideo(Answer onComplete, AdLocation location) {
    rewardVideoRunning = true;
    // The video runs on until whatever its answer opens is open, so that nobody takes the moment between for its end.
    onCompleteRewardVideo = AtMostOnce([self = Engine::Handle(this), request = ++rewardVideoRequests,
                                        onComplete = std::move(onComplete)](bool success) {
        Engine::Call(onComplete, success);
        if (self && self->rewardVideoRequests == request)
            self->rewardVideoRunning = false;
    });
    Engine::Call(onTryShowingAD, onCompleteRewardVideo);
    Vendor::TraceAdEvent(AdType::RewardVideo, location);
    Vendor::ResetInterstitialViewTime();
    PellanAdSDK::ShowRV(std::string(NameOf(location)));
    Engine::Log::Info(fmt::format("[Ad] ShowRewardVideo: {}", NameOf(location)));
}

void AdsManager::ShowInterstitial(Answer onEnd, AdLocation location, bool forceShow) {
    if (!forceShow && !Vendor::CanShowInterstital()) {
        Engine::Call(std::move(onEnd), false);
        return;
    }

    ++runningInterstitials;
    Engine::Call(onTryShowingAD, onEnd);
    Engine::Log::Info(fmt::format("[Ad] ShowInterstitial, forced: {}", forceShow));
    PellanAdSDK::ShowVideo(std::string(NameOf(location)));
    Vendor::TraceAdEvent(AdType::FullVideo, location);
    Vendor::ResetInterstitialViewTime();
    TaskUtil::DelayCall(INTERSTITIAL_SECONDS, [self = Engine::Handle(this), onEnd] {
        Engine::Log::Info("[Ad] Interstitial ended");
        --self->runningInterstitials;
        self->RunShowAndEndHooks();
        Engine::Call(onEnd, false);
    });
}

void AdsManager::ForceShowInterstitial(Answer onEnd, AdLocation location) {
    Engine::Log::Info("[TARNEX::AdsManager] ForceShowInterstitial");
    ShowInterstitial(std::move(onEnd), location, true);
}

void AdsManager::ShowBanner(AdLocation location) {
    Vendor::TraceAdEvent(AdType::Banner, location);
    PellanAdSDK::ShowLazyBanner();
    EventBus::Dispatch(GameEventType::BannerLoaded);
}

void AdsManager::HideBanner() {
    Engine::Log::Info("[Ad] HideBanner -> Empty");
}

void AdsManager::DestroyInterstitial() {
    Engine::Log::Info("[Ad] DestroyInterstitial -> Empty");
}

void AdsManager::DestroyVideo() {
    Engine::Log::Info("[Ad] DestroyVide -> Empty");
}

void AdsManager::OnPlayResult(const PellanArt::AdPlayResult& playRes) {
    // An error is the video's end, also when the library does not say which ad it was about: its requester gets no
    // answer, and the hooks close the loading popup.
    if (playRes.result == AdResult::Error && (playRes.type == AdType::RewardVideo || playRes.type == AdType::Default))
        rewardVideoRunning = false;
    RunShowAndEndHooks();
    if (playRes.result == AdResult::Play)
        Vendor::TraceAdPlay(PlayedTypeKey(playRes.type), playRes.source);
    else if (playRes.result == AdResult::Over && playRes.type == AdType::RewardVideo)
        Engine::Call(onCompleteRewardVideo, playRes.success);
}

void AdsManager::RunShowAndEndHooks() {
    Engine::Call(onShowAD);
    Engine::Call(onHandleADEnd);
}
