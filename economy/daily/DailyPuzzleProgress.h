#pragma once

#include "engine/scene/Component.h"

// The strip that shows how far the player has come in today's set. It has one look for each step, and shows one.
class DailyPuzzleProgress final : public Engine::Component {
public:
    enum class StepType { Step1, Step2, Step3, Clear };

    void Set();
    bool IsAllClear() const;

private:
    void DeclareFields(Engine::Fields& fields) override;

    // In the order of StepType.
    std::vector<Engine::Handle<Engine::SceneObject>> steps;
};
