#pragma once

#include "engine/animation/Tweener.h"
#include "engine/ui/Label.h"

// The "+1" that floats up from a coin just found.
// Fields: lblDesc, tweenAlpha, tweenPos.
class IngameCoinPlus final : public Engine::Component {
public:
    void Init();

    // `target` is an object of the world.
    void Play(const Engine::SceneObject& target, int count);
    bool IsActing() const { return acting; }

    void DeclareFields(Engine::Fields& fields) override;

private:
    static constexpr float MOVE_DISTANCE = 200;

    Engine::Handle<Engine::Label> lblDesc;
    Engine::Handle<Engine::TweenAlpha> tweenAlpha;
    Engine::Handle<Engine::TweenPosition> tweenPos;
    bool acting = false;
};
