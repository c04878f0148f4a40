#pragma once

#include "shell/framework/PopupBase.h"

class TweenAct;

// A banner that sweeps across a stage as it begins, and closes itself when its tweens have run.
class StageBanner : public PopupBase {
public:
    void Open(Action onFinishOpening, Action onClose) override;

protected:
    Engine::Handle<TweenAct> act;
};

// Tells the aim of the game, on its first stage.
class PanelTutorialStageEnter final : public StageBanner {
private:
    void DeclareFields(Engine::Fields& fields) override;
};

// Announces a stage that carries a gift.
class PanelRewardStageEnter final : public StageBanner {
private:
    void DeclareFields(Engine::Fields& fields) override;
};
