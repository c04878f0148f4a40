/*
 * Passes the game's ad requests to AdsManager and handles the callbacks that come back. While an
 * ad is awaited, TryShowingAD has the sound muted, a cover open and a timer running. Either
 * ShowingAD stops the timer and restores the sound, or OnAdTimeOut clears everything away and
 * reports failure. InitAds has to run first, since it connects these callbacks. A purchase that
 * ends the ads sets UserStorage::NoAds, which InitAds reads.
 */
#include "shell/manager/GameManager.h"

#include "economy/shop/Product.h"
#include "engine/core/Log.h"
#include "foundation/events/EventBus.h"
#include "platform/ads/AdsManager.h"
#include "platform/ads/AdsPlayControl.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/time/TimeUtil.h"
#include "shell/framework/PanelLoading.h"
#include "shell/framework/PopupControl.h"

namespace {

constexpr float BANNER_DELAY_SECONDS = 30;

AdsManager::Answer WhateverTheResult(Action onEnd) {
    // Holds its own copy of onEnd, because the answer comes after this function has returned.
    return [onEnd](bool) { Engine::Call(onEnd); };
}

} // namespace

void GameManager::InitAds() {
    Engine::Log::Info("[trel Debug] InitAds");
    // NoAds holds back only the play control and the banner. The callbacks below are set either
    // way.
    if (!UserStorage::NoAds) {
        adsPlayControl->Init();
        CallAfter(BANNER_DELAY_SECONDS, [this] { ShowBanner(); });
    }

    AdsManager& ads = AdsManager::instance();
    ads.SetCallback_TryShowingAD([](AdsManager::Answer onEnd) { instance->TryShowingAD(std::move(onEnd)); });
    ads.SetCallback_ShowingAD([] { instance->ShowingAD(); });
    ads.SetCallback_HandleADEnd([] { instance->HandleADEnd(); });
    ads.SetCallback_LostAD([](AdsManager::Answer onEnd) { instance->OnAdTimeOut(std::move(onEnd)); });
}

void GameManager::ShowBanner() {
    AdsManager::instance().ShowBanner(AdLocation::title);
}

void GameManager::HideBanner() {
    AdsManager::instance().HideBanner();
}

void GameManager::ForcePlayInterstitial(Action onEnd, AdLocation location) {
    AdsManager::instance().ForceShowInterstitial(WhateverTheResult(std::move(onEnd)), location);
}

void GameManager::HandleInterstitial(Action onEnd, AdLocation location) {
    AdsManager::instance().ShowInterstitial(WhateverTheResult(std::move(onEnd)), location);
}

void GameManager::TryShowingAD(AdsManager::Answer onEnd) {
    // The timeout gets a copy of onEnd, so the caller is answered even if the ad never shows.
    timer.Play(AdsManager::RVPlayTimeout, [onEnd] { instance->OnAdTimeOut(onEnd); });
    MuteAllSound();
    popupControl->OpenAdLoading();
}

void GameManager::ShowingAD() {
    UserStorage::AdWatchTime = TimeUtil::Now().ToString(UserStorage::TIME_FORMAT);
    Engine::Log::Info("[trel Debug] ShowingAD");
    EventBus::Dispatch(GameEventType::OnShowAD);
    ResumeSound();
    timer.Stop();
    // What follows an interstitial expects the game as it was left, however early the library answers. A rewarded
    // video's end brings its gift, which opens over the cover, not after a moment without it; meanwhile the cover
    // only dims, since nothing is being fetched any more.
    const AdsManager& ads = AdsManager::instance();
    if (ads.IsRewardVideoPlaying()) {
        if (auto* loading = GetOpeningPopup<PanelLoading>(PopupType::adLoading))
            loading->HideCardWhileAway();
    } else if (!ads.IsInterstitialRunning()) {
        popupControl->CloseAdLoading();
    }
}

void GameManager::HandleADEnd() {
    Engine::Log::Info("[trel] SetCallback_HandleADEnd");
    ResumeSound();
}

// Reached from the timer and from AdsManager's report of a lost ad. Stopping the timer first keeps
// a reported loss from being followed by a timeout for the same ad.
void GameManager::OnAdTimeOut(AdsManager::Answer onEnd) {
    timer.Stop();
    ResumeSound();
    // Nothing here tells which kind of ad was awaited, so both are dropped.
    AdsManager::instance().DestroyInterstitial();
    AdsManager::instance().DestroyVideo();
    popupControl->CloseAdLoading();
    // The caller hears of the failure once the notice closes, or at once if the notice is refused.
    // Only then does a chain that waited for the video go on.
    OpenPopupOrGoOn(PopupType::adLoadingFail, [onEnd] {
        Engine::Call(onEnd, false);
        instance->GoOnAfterRewardVideo();
    });
}

// A plan brings membership and also ends the ads, the no-ads product only ends them, and any other
// key changes nothing.
void GameManager::OnProcessPurchase(std::string_view key) {
    if (Product::IsPlan(key))
        UserStorage::IsMembership = true;
    else if (key != Constants::PID_NO_ADS)
        return;
    UserStorage::NoAds = true;
    HideBanner();
}
