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

// Whether an answer may be about a rewarded video asked for at `place`: one that names no place may be about any.
bool MayBeAVideoFrom(const PellanArt::AdPlayResult& playRes, std::string_view place, bool untypedIsAVideo) {
    const bool ofItsType = playRes.type == AdType::RewardVideo || (playRes.type == AdType::Default && untypedIsAVideo);
    return ofItsType && (!playRes.source || playRes.source->empty() || *playRes.source == place);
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
    rewardVideoPlace = NameOf(location);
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
    if (rewardVideoRunning && !rewardVideoGivenUp)
        GiveUpRewardVideo();
}

void AdsManager::GiveUpRewardVideo() {
    rewardVideoGivenUp = true;
    lostVideoPlace = rewardVideoPlace;
    watch.Stop();
}

void AdsManager::OnPlayResult(const PellanArt::AdPlayResult& playRes) {
    const bool awaited = rewardVideoRunning && !rewardVideoGivenUp;
    bool aboutTheVideo = awaited && IsAboutTheRewardVideo(playRes);
    // A start is the awaited video's own; an end that comes before it may be the lost video's.
    if (IsAboutTheLostVideo(playRes) && (!aboutTheVideo || (playRes.result == AdResult::Over && !rewardVideoStarted))) {
        aboutTheVideo = false;
        if (playRes.result != AdResult::Play) {
            Engine::Log::Info(
                fmt::format("[Ad] The end of a video that was given up, from {}: it pays nothing", *lostVideoPlace));
            lostVideoPlace.reset();
        }
    }
    if (awaited && !aboutTheVideo) {
        Engine::Log::Info(fmt::format("[Ad] An answer about another ad, from {}, while the video from {} is awaited",
                                      playRes.source.value_or("nowhere"), rewardVideoPlace));
        if (playRes.result == AdResult::Play)
            Vendor::TraceAdPlay(PlayedTypeKey(playRes.type), playRes.source);
        return;
    }

    switch (playRes.result) {
    case AdResult::Play:
        // Before the hooks, which leave the game covered until the video has ended.
        if (aboutTheVideo && !std::exchange(rewardVideoStarted, true)) {
            lostVideoPlace.reset();
            watch = StartRoutine(WatchRewardVideo());
        }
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

bool AdsManager::IsAboutTheRewardVideo(const PellanArt::AdPlayResult& playRes) const {
    return MayBeAVideoFrom(playRes, rewardVideoPlace, rewardVideoRunning && !IsInterstitialRunning());
}

bool AdsManager::IsAboutTheLostVideo(const PellanArt::AdPlayResult& playRes) const {
    return lostVideoPlace && MayBeAVideoFrom(playRes, *lostVideoPlace, !IsInterstitialRunning());
}

// Only time in which frames run counts, each frame's as the frame clock caps it: a phone runs none while its video is
// in front, and a stalled computer none at all, and the first frame after must still find the end that has come.
Engine::Routine AdsManager::WatchRewardVideo() {
    float playing = 0;
    float inFront = 0;
    do {
        co_await Engine::NextFrame;
        playing += Engine::Time::RealDelta();
        if (Engine::Application::HasFocus())
            inFront += Engine::Time::RealDelta();
    } while (inFront < LATE_END_GRACE && playing < LONGEST_VIDEO);

    Engine::Log::Info("[Ad] The video never said that it ended: it counts as not watched");
    const Answer answer = onCompleteRewardVideo;
    GiveUpRewardVideo();
    if (onLostAD)
        Engine::Call(onLostAD, answer);
    else
        Engine::Call(answer, false);
}

void AdsManager::RunShowAndEndHooks() {
    Engine::Call(onShowAD);
    Engine::Call(onHandleADEnd);
}
