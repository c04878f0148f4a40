#pragma once

#include "engine/ui/Label.h"
#include "foundation/events/GameEventType.h"

// Keeps the first label below its object at the number of coins that the player has.
class CurCoinView final : public Engine::Component {
private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

    void OnGameEvent_NoParam(GameEventType type);
    void UpdateCoin();

    Engine::Handle<Engine::Label> lblCoin;
};
