// GameManager: the pieces of a stage, from the pool.

#include "play/board/BlockThemeInfos.h"
#include "play/board/GameBlockPool.h"
#include "play/coins/IngameCoinControl.h"
#include "play/stage/GameControllerBase.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/tables/TableLevelPack.h"
#include "shell/framework/GlobalData.h"
#include "shell/manager/GameManager.h"

using Engine::SceneObject;
using Tarnex::BlockType;

// Hands out the pieces of a stage by passing requests on to gameBlockPool, while templates come
// from blockThemeInfos and the kind of a fixed obstacle from the level pack table. The player's
// piece is the one request with work of its own, because the state that the pool draws on is set
// up before the pool is refreshed and asked. Blocks and coins are cleared by separate calls.
Engine::Template GameManager::GetBlockTemplate(const std::string& theme, BlockOrientation::Orientation orientation,
                                               BlockType type, int length) const {
    return blockThemeInfos->GetBlockTemplate(theme, orientation, type, length);
}

SceneObject& GameManager::GetBlock(int modeType, BlockOrientation::Orientation orientation, BlockType type,
                                   int length) {
    // A fixed obstacle is picked by its pack alone, so orientation and length are ignored here;
    // for other types it is modeType that is ignored.
    if (type == BlockType::obstacleFixed)
        return gameBlockPool->GetObstacleFixedBlock(GetObstacleFixedType(modeType));
    return gameBlockPool->GetBlock(orientation, type, length);
}

std::string GameManager::GetObstacleFixedType(int levelID) const {
    return TableLevelPack::instance().GetFixedBlock(levelID);
}

SceneObject& GameManager::GetPlayerBlock() {
    SetCurPlayer();
    SetRunAway();
    // Stored before the pool is refreshed. CreatePlayer reads the same value when it dresses a
    // cat.
    UserStorage::CurCushion = TableLevelPack::instance().GetCushionID(GlobalData::CurLevelID);
    gameBlockPool->UpdatePlayer();
    return gameBlockPool->GetPlayerBlock();
}

SceneObject& GameManager::GetDailyPlayerBlock(int index) {
    return gameBlockPool->GetDailyPlayerBlock(index);
}

SceneObject& GameManager::GetHintBlock_2() {
    return gameBlockPool->GetHintBlock_2();
}

SceneObject& GameManager::GetHintBlock_3() {
    return gameBlockPool->GetHintBlock_3();
}

void GameManager::ClearBlocks() {
    gameBlockPool->Clear();
}

void GameManager::UpdateCatBlock() {
    gameBlockPool->UpdatePlayerBlock();
}

void GameManager::ClearCoins() {
    coinControl->Clear();
}

void GameManager::OnChangePlayer() {
    gameController->DetachHintArrow();
    // Refreshed before the event goes out, so that a listener finds the pool up to date.
    gameBlockPool->UpdatePlayer();
    EventBus::Dispatch(GameEventType::ChangePlayer);
}
