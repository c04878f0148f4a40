// The phone's game services and the cloud.
#include "shell/manager/GameManager.h"

#include "platform/social/SocialControl.h"
#include "shell/cloud/GameStorage.h"

void GameManager::LoginSocial(std::function<void(bool)> onResult, bool forceRetry) {
    SocialControl::instance().Check(std::move(onResult), forceRetry);
}

bool GameManager::IsSocialLoggedIn() const {
    return SocialControl::instance().canUse();
}

void GameManager::LogoutSocial(Action onEnd) {
    SocialControl::instance().Logout([onEnd = std::move(onEnd)](bool) { Engine::Call(onEnd); });
}

bool GameManager::IsSavedDataInCloud() const {
    // A profile may have no players of the old kind, but every save holds at least the first stage's record.
    return gameStorage->IsMyPlayersInCloud() || gameStorage->IsStageDataInCloud();
}
