#pragma once

#include "foundation/singleton/SingletonMB.h"
#include "platform/ads/AdLocation.h"
#include "platform/bridge/PellanAdSDK.h"
#include "platform/bridge/Relay.h"

// The one door through which the game asks for an ad. What the player sees and hears around it (the silence, the
// loading popup, the time-out) belongs to three hooks that the game manager installs; this decides when they run.
class AdsManager : public SingletonMB<AdsManager>, public PellanArt::PellanAdSDK::IDelegate {
public:
    using Answer = std::function<void(bool success)>;

    // How many seconds an ad may take to show before it is given up.
    static constexpr float RVPlayTimeout = 60;
    static constexpr std::string_view PF_KEY_GDPR_CONSENT = "_GDPR_CONSENT";

    // Starts listening to the library. It has no use for the flags, and never reports that it is initialised.
    void Init(bool checkGDPRConsent, bool autoFetch, Answer onInitialized);

    bool GetGDPRConsent() const;
    virtual void SetGDPRConsent(bool confirm);

    bool IsRewardVideoAvailable() const;
    // onComplete runs at most once: with true at the video's end, or with false after the time-out. It does not run at
    // all when the library reports an error, or when a later request takes this one's place.
    void ShowRewardVideo(Answer onComplete, AdLocation location);
    // From the request of the latest video until its requester has been answered, or the library has reported an
    // error for it: the requester may still have something to show.
    bool IsRewardVideoRunning() const { return rewardVideoRunning; }

    // onEnd always gets false: at once when it is too soon for another ad, and otherwise a second after the request.
    void ShowInterstitial(Answer onEnd, AdLocation location, bool forceShow = false);
    void ForceShowInterstitial(Answer onEnd, AdLocation location);
    bool IsInterstitialRunning() const { return runningInterstitials > 0; }

    void ShowBanner(AdLocation location);

    // The library can take nothing back, so these only log.
    void HideBanner();
    void DestroyInterstitial();
    void DestroyVideo();

    // Runs before a video is asked for, and gets the means to give the requester up.
    void SetCallback_TryShowingAD(std::function<void(Answer)> hook) { onTryShowingAD = std::move(hook); }
    // These two run, in this order, on every answer of the library and at the end of an interstitial's second.
    void SetCallback_ShowingAD(Action hook) { onShowAD = std::move(hook); }
    void SetCallback_HandleADEnd(Action hook) { onHandleADEnd = std::move(hook); }

    void OnPlayResult(const PellanArt::AdPlayResult& playRes) override;

private:
    void RunShowAndEndHooks();

    Relay<bool> _onInitialized;
    Answer onCompleteRewardVideo;
    std::function<void(Answer)> onTryShowingAD;
    Action onShowAD;
    Action onHandleADEnd;
    int runningInterstitials = 0;
    bool rewardVideoRunning = false;
    // Tells the answers of a replaced request from those of the latest.
    int rewardVideoRequests = 0;
};
