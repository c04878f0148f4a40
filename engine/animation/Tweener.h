#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class WrapMode { once, loop, pingPong };

// Moves one property of its object between two values, as scene data describes. It runs while it is enabled, and
// disables itself when it arrives.
// Fields: duration, delay, ease, wrap, autoPlay (default true: it runs as soon as its object is active), from, to.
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

    void DeclareFields(Fields& fields) override;

protected:
    // `amount` is 0 at `from` and 1 at `to`.
    virtual void Apply(float amount) = 0;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnAnimate() override;

    void Play(bool forward);
    void Sample();

    Ease ease = Ease::inOutSine;
    WrapMode wrap = WrapMode::once;
    bool autoPlay = true;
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

} // namespace Engine
