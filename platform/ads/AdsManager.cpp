#include "platform/ads/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/Application.h"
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
    rewardVideoStarted = false;
    rewardVideoGivenUp = false;
    watch.Stop();
    // The video runs on until whatever its answer opens is open, so that nobody takes the moment between for its end.
    onCompleteRewardVideo = AtMostOnce([self = Engine::Handle(this), request = ++rewardVideoRequests,
                                        onComplete = std::move(onComplete)](bool success) {
        Engine::Call(onComplete, success);
        if (self && self->rewardVideoRequests == request) {
            self->rewardVideoRunning = false;
            self->watch.Stop();
        }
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
    rewardVideoGivenUp = rewardVideoRunning;
    watch.Stop();
}

void AdsManager::OnPlayResult(const PellanArt::AdPlayResult& playRes) {
    const bool aboutTheVideo = IsAboutTheRewardVideo(playRes.type) && !rewardVideoGivenUp;
    switch (playRes.result) {
    case AdResult::Play:
        // Before the hooks, which leave the game covered until the video has ended.
        if (aboutTheVideo && rewardVideoRunning && !std::exchange(rewardVideoStarted, true))
            watch = StartRoutine(WatchRewardVideo());
        RunShowAndEndHooks();
        Vendor::TraceAdPlay(PlayedTypeKey(playRes.type), playRes.source);
        break;
    case AdResult::Over:
        // Whatever the end brings opens over the cover, which the hooks then take away.
        if (aboutTheVideo)
            Engine::Call(onCompleteRewardVideo, playRes.success);
        RunShowAndEndHooks();
        break;
    default:
        // An error is the video's end: its requester gets no answer, and the hooks close the loading popup.
        if (aboutTheVideo && playRes.result == AdResult::Error) {
            rewardVideoRunning = false;
            watch.Stop();
        }
        RunShowAndEndHooks();
        break;
    }
}

bool AdsManager::IsAboutTheRewardVideo(AdType type) const {
    return type == AdType::RewardVideo || (type == AdType::Default && rewardVideoRunning && !IsInterstitialRunning());
}

Engine::Routine AdsManager::WatchRewardVideo() {
    const double startedAt = Engine::Time::RealElapsed();
    float inFront = 0;
    do {
        co_await Engine::NextFrame;
        if (Engine::Application::HasFocus())
            inFront += Engine::Time::RealDelta();
    } while (inFront < LATE_END_GRACE && Engine::Time::RealElapsed() - startedAt < LONGEST_VIDEO);

    Engine::Log::Info("[Ad] The video never said that it ended: it counts as not watched");
    const Answer answer = onCompleteRewardVideo;
    rewardVideoGivenUp = true;
    if (onLostAD)
        Engine::Call(onLostAD, answer);
    else
        Engine::Call(answer, false);
}

void AdsManager::RunShowAndEndHooks() {
    Engine::Call(onShowAD);
    Engine::Call(onHandleADEnd);
}
