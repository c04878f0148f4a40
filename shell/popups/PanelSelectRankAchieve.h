#pragma once

#include "shell/framework/PopupBase.h"

// Lets the player choose between the leaderboard and the achievements of the phone's game services.
class PanelSelectRankAchieve : public PopupBase {
public:
    void Init(PopupType type) override;

private:
    void DeclareFields(Engine::Fields& fields) override;

    Engine::Handle<Engine::UiButton> btnClose;
    Engine::Handle<Engine::UiButton> btnRank;
    Engine::Handle<Engine::UiButton> btnAchieve;
};
