#pragma once

#include "engine/animation/Ease.h"
#include "engine/animation/WrapMode.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {

// Moves one property of its object between two values, as scene data describes. Disabling it holds it where it is,
// and playing it enables it.
// Fields: duration, delay, ease, wrap, from, to; autoPlay (default true: it starts afresh whenever it becomes live).
class Tweener : public Component {
public:
    float duration = 1;
    float delay = 0;
    // Runs each time a tween that plays once arrives, in either direction.
    Action onFinished;

    // Both go on from where the tween is. The delay counts only when going forward from the beginning.
    void PlayForward();
    void PlayReverse();
    // Shows the `from` value, and goes on from there if it is running.
    void ResetToBeginning();
    void Restart();
    // Jumps to the end that it is heading for, if it is running, and reports it.
    void Finish();
    bool IsPlaying() const { return playing && IsEnabled(); }

    void DeclareFields(Fields& fields) override;

protected:
    // `amount` is 0 at `from` and 1 at `to`.
    virtual void Apply(float amount) = 0;

private:
    void OnActivated() override;
    void OnAnimate() override;

    void Play(bool forward);
    void Sample();
    void Arrive();

    Ease ease = Ease::inOutSine;
    WrapMode wrap = WrapMode::once;
    bool autoPlay = true;
    bool playing = false;
    bool goingForward = true;
    float time = 0;
    float waited = 0;
};

template <class Value>
class TweenerOf : public Tweener {
public:
    Value from;
    Value to;

    void DeclareFields(Fields& fields) override;

protected:
    explicit TweenerOf(Value rest) : from(rest), to(rest) {}
};

// The local position.
class TweenPosition final : public TweenerOf<Vec3> {
public:
    TweenPosition() : TweenerOf(Vec3(0)) {}

private:
    void Apply(float amount) override;
};

// The local scale; one number stands for all three axes.
class TweenScale final : public TweenerOf<Vec3> {
public:
    TweenScale() : TweenerOf(Vec3(1)) {}

private:
    void Apply(float amount) override;
};

// The local angle about z, in degrees.
class TweenRotation final : public TweenerOf<float> {
public:
    TweenRotation() : TweenerOf(0.0f) {}

private:
    void Apply(float amount) override;
};

// The object's opacity, and so that of everything below it.
class TweenAlpha final : public TweenerOf<float> {
public:
    TweenAlpha() : TweenerOf(1.0f) {}

private:
    void Apply(float amount) override;
};

// The fill of the object's sprite.
class TweenFill final : public TweenerOf<float> {
public:
    TweenFill() : TweenerOf(1.0f) {}

private:
    void Apply(float amount) override;
};

} // namespace Engine
