/*
 * Adds the hints to the stock at once, while the label catches up behind a screen block that its
 * final callback lifts.
 */
#include "play/retired/HintStageRewardAct.h"

#include "engine/scene/Fields.h"
#include "platform/trace/Vendor.h"
#include "play/coins/NumberPlusActor.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/manager/GameManager.h"

static const Engine::Registration<HintStageRewardAct> registration;

void HintStageRewardAct::Play(int rewardNum) {
    GameManager::instance->OpenBlock();
    // The label must start from the old stock, so this comes before the addition: 3 hints plus 2
    // count from 3 to 5.
    hintNumActor->Init(UserStorage::Hint);
    UserStorage::Hint += rewardNum;
    hintNumActor->Plus(rewardNum, [] { GameManager::instance->CloseBlock(); });
    // The publisher knows the second key with its trailing space.
    Vendor::TraceEvent(TraceEvent::get_item_str, {{"item", "hint"}, {"source ", "HintStageRewardAct"}});
}

void HintStageRewardAct::DeclareFields(Engine::Fields& fields) {
    fields.Add("hintNumActor", hintNumActor);
}
