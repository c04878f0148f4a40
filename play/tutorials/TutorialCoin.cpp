/*
 * Waits for FinishPuttingCoinStep on the third puzzle, has a coin placed and shows the overlay on
 * it.
 */
#include "play/tutorials/TutorialCoin.h"

#include "engine/draw/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "foundation/events/EventBus.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/framework/GlobalData.h"

static const Engine::Registration<TutorialCoin> registration;

bool TutorialCoin::IsCoinTutorialStage() {
    return GlobalData::CurLevelID == Constants::LEVEL_ID_BEGIN && GlobalData::CurPuzzleID == 3;
}

void TutorialCoin::OnGameEvent_NoParam(GameEventType type) {
    if (type != GameEventType::FinishPuttingCoinStep || !IsCoinTutorialStage() || UserStorage::CoinTutorial)
        return;
    // The request goes out before Show, because Show calls SetPosition, which looks for the coin
    // by its tag.
    EventBus::Dispatch(GameEventType::RequestPutCoin, COIN_INDEX);
    Show();
}

void TutorialCoin::SetPosition() {
    // If no coin is found, the overlay stays where it is.
    if (const Engine::SceneObject* coin = Engine::Scene::FindByTag("Coin"))
        Object().SetPosition(Engine::WorldToUi(coin->Position()));
}

void TutorialCoin::CheckTutorialPlaying() {
    // The event handler tests this flag, so a later event does not show the overlay again.
    UserStorage::CoinTutorial = true;
}
