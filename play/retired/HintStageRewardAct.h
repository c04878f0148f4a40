#pragma once

#include "engine/scene/Component.h"

class NumberPlusActor;

// Grants hints won on a stage, and blocks the screen while a label counts them in. Retired: nothing plays it.
// Fields: hintNumActor.
class HintStageRewardAct final : public Engine::Component {
public:
    void Play(int rewardNum);

    void DeclareFields(Engine::Fields& fields) override;

private:
    Engine::Handle<NumberPlusActor> hintNumActor;
};
