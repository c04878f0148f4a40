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
    // A video that has played but not said that it ended is given up once the game has been back in front for this
    // long, and at the latest once it has been playing this long. Only time in which the game runs frames counts, so
    // that after a stall the library still has the grace to deliver its end.
    static constexpr float LATE_END_GRACE = 5;
    static constexpr float LONGEST_VIDEO = 90;
    static constexpr std::string_view PF_KEY_GDPR_CONSENT = "_GDPR_CONSENT";

    // Starts listening to the library. It has no use for the flags, and never reports that it is initialised.
    void Init(bool checkGDPRConsent, bool autoFetch, Answer onInitialized);

    bool GetGDPRConsent() const;
    virtual void SetGDPRConsent(bool confirm);

    bool IsRewardVideoAvailable() const;
    // onComplete runs at most once: with the video's success at its own end, or with false once it has been given up.
    // It does not run at all when the library reports an error, or when a later request takes this one's place. The end
    // of a video that was given up pays nothing, and neither does one that names another place.
    void ShowRewardVideo(Answer onComplete, AdLocation location);
    // From the request of the latest video until its requester has been answered, or the library has reported an
    // error for it: the requester may still have something to show.
    bool IsRewardVideoRunning() const { return rewardVideoRunning; }
    // From the start of that video until its end has been answered, or it has been given up.
    bool IsRewardVideoPlaying() const { return rewardVideoRunning && rewardVideoStarted && !rewardVideoGivenUp; }

    // onEnd always gets false: at once when it is too soon for another ad, and otherwise a second after the request.
    void ShowInterstitial(Answer onEnd, AdLocation location, bool forceShow = false);
    void ForceShowInterstitial(Answer onEnd, AdLocation location);
    bool IsInterstitialRunning() const { return runningInterstitials > 0; }

    void ShowBanner(AdLocation location);

    // The library can take nothing back, so these only log.
    void HideBanner();
    void DestroyInterstitial();
    // The game stops waiting for the running video: nothing that the library says of it from now on pays.
    void DestroyVideo();

    // Runs before a video is asked for, and gets the means to give the requester up.
    void SetCallback_TryShowingAD(std::function<void(Answer)> hook) { onTryShowingAD = std::move(hook); }
    // These two run, in this order, on every answer of the library and at the end of an interstitial's second.
    void SetCallback_ShowingAD(Action hook) { onShowAD = std::move(hook); }
    void SetCallback_HandleADEnd(Action hook) { onHandleADEnd = std::move(hook); }
    // Runs when a video that has started is given up, and gets the means to answer its requester.
    void SetCallback_LostAD(std::function<void(Answer)> hook) { onLostAD = std::move(hook); }

    // An answer that belongs to another ad while a video is awaited leaves the hooks alone: they would end the wait.
    void OnPlayResult(const PellanArt::AdPlayResult& playRes) override;

private:
    void RunShowAndEndHooks();
    // Whether an answer of the library is about the video asked for last. Not every library says which ad it means;
    // while a video runs and no interstitial does, an answer that does not say means the video. One that names another
    // place does not.
    bool IsAboutTheRewardVideo(const PellanArt::AdPlayResult& playRes) const;
    // Whether it may be about a video that was given up, whose end has not come.
    bool IsAboutTheLostVideo(const PellanArt::AdPlayResult& playRes) const;
    void GiveUpRewardVideo();
    // A phone's library may end a video late, or never: once the game is back in front, it waits a little for the end.
    Engine::Routine WatchRewardVideo();

    Relay<bool> _onInitialized;
    Answer onCompleteRewardVideo;
    std::function<void(Answer)> onTryShowingAD;
    Action onShowAD;
    Action onHandleADEnd;
    std::function<void(Answer)> onLostAD;
    int runningInterstitials = 0;
    bool rewardVideoRunning = false;
    bool rewardVideoStarted = false;
    bool rewardVideoGivenUp = false;
    std::string rewardVideoPlace;
    // The place of the last video given up before its end came. The library may still end it, and may then play the
    // next: until the next video has started, an end from that place is the lost video's.
    std::optional<std::string> lostVideoPlace;
    Engine::Task watch;
    // Tells the answers of a replaced request from those of the latest.
    int rewardVideoRequests = 0;
};
