/*
 * Counts ClearLevel events and weighs them, with the time since the last ad, to decide whether an
 * interstitial is due. HandleInterstitial acts on that decision and restarts the count; without
 * Init the count stays at zero.
 */
#include "platform/ads/AdsPlayControl.h"

#include "engine/scene/Fields.h"
#include "foundation/events/EventBus.h"
#include "foundation/settings/Constants.h"
#include "platform/ads/AdsManager.h"
#include "puzzle/profile/UserStorage.h"

namespace {

const Engine::Registration<AdsPlayControl> registration;

constexpr int BEGINNER_CLEARS = 6;
constexpr int BEGINNER_BASE_STAGE = 5;
constexpr int BASE_STAGE = 3;

} // namespace

void AdsPlayControl::Init() {
    EventBus::Subscribe(this, &AdsPlayControl::OnGameEvent_NoParam);
}

bool AdsPlayControl::CanInterstitialPlay() const {
    if (UserStorage::NoAds)
        return false;
    // Either condition is enough: a long wait makes an ad due even with no stage cleared.
    return UserStorage::PassedSecAfterWatchAD() >= Constants::INTERSTITIAL_UNLOCK_SEC ||
           clearStageNum >= GetBaseStage();
}

int AdsPlayControl::GetBaseStage() const {
    // A player with 5 clears on record needs 5 new ones; from 6 on record, 3 are enough.
    return UserStorage::ClearNum < BEGINNER_CLEARS ? BEGINNER_BASE_STAGE : BASE_STAGE;
}

void AdsPlayControl::HandleInterstitial(Action onEnd) {
    if (!CanInterstitialPlay()) {
        Engine::Call(std::move(onEnd));
        return;
    }
    PlayInterstitial(std::move(onEnd));
    // Reached only when an interstitial was due, so clears made before that keep adding up.
    clearStageNum = 0;
}

void AdsPlayControl::PlayInterstitial(Action onEnd) {
    AdsManager::instance().ShowInterstitial([onEnd](bool) { Engine::Call(onEnd); }, AdLocation::unknown);
}

void AdsPlayControl::ForcePlayInterstitial(Action onEnd) {
    if (UserStorage::NoAds)
        Engine::Call(std::move(onEnd));
}

void AdsPlayControl::OnGameEvent_NoParam(GameEventType type) {
    if (type == GameEventType::ClearLevel)
        ++clearStageNum;
}
