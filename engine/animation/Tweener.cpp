/*
 * Moves a value between two ends over time, forward or back. OnAnimate advances time, Sample turns
 * it into an eased amount, and the subclass's Apply writes that to the object; a run that does not
 * loop ends in Arrive.
 */
#include "engine/animation/Tweener.h"

#include "engine/core/Time.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Fields.h"

namespace Engine {

static const Registration<TweenPosition> positionRegistration;
static const Registration<TweenScale> scaleRegistration;
static const Registration<TweenRotation> rotationRegistration;
static const Registration<TweenAlpha> alphaRegistration;
static const Registration<TweenFill> fillRegistration;

void Tweener::DeclareFields(Fields& fields) {
    fields.Add("duration", duration);
    fields.Add("delay", delay);
    fields.Add("ease", ease);
    fields.Add("wrap", wrap);
    fields.Add("autoPlay", autoPlay);
}

void Tweener::PlayForward() {
    Play(true);
}

void Tweener::PlayReverse() {
    Play(false);
}

// The present time is kept, so turning round midway goes on from there.
void Tweener::Play(bool forward) {
    SetEnabled(true);
    playing = true;
    goingForward = forward;
    Sample();
}

void Tweener::ResetToBeginning() {
    time = 0;
    waited = 0;
    Apply(0);
}

void Tweener::Restart() {
    ResetToBeginning();
    PlayForward();
}

void Tweener::Finish() {
    if (IsPlaying())
        Arrive();
}

void Tweener::OnActivated() {
    if (autoPlay)
        Restart();
}

void Tweener::OnAnimate() {
    if (!playing)
        return;
    // Only a forward run from the very start waits. Arrive clears waited, so the next such run
    // waits again.
    if (goingForward && time == 0 && waited < delay) {
        waited += Time::Delta();
        return;
    }
    time += goingForward ? Time::Delta() : -Time::Delta();
    if (wrap == WrapMode::once && (goingForward ? time >= duration : time <= 0)) {
        Arrive();
        return;
    }
    // A whole number of round trips is dropped, so that hours of looping cost no precision.
    if (duration > 0)
        time = glm::mod(time, 2 * duration);
    Sample();
}

void Tweener::Sample() {
    // With a duration of 0, looping stays at the start and nothing is divided by 0.
    Apply(duration > 0 ? Evaluate(ease, WrapTime(wrap, time, duration) / duration) : 0);
}

void Tweener::Arrive() {
    // The state is settled before onFinished is called, so a listener can start the tween again.
    playing = false;
    waited = 0;
    time = goingForward ? duration : 0;
    Apply(goingForward ? 1 : 0);
    Call(onFinished);
}

template <class Value>
void TweenerOf<Value>::DeclareFields(Fields& fields) {
    Tweener::DeclareFields(fields);
    fields.Add("from", from);
    fields.Add("to", to);
}

// DeclareFields is defined only here, so a tween of another value type needs its own line.
template class TweenerOf<float>;
template class TweenerOf<Vec3>;

void TweenPosition::Apply(float amount) {
    Object().SetLocalPosition(glm::mix(from, to, amount));
}

void TweenScale::Apply(float amount) {
    Object().SetLocalScale(glm::mix(from, to, amount));
}

void TweenRotation::Apply(float amount) {
    Object().SetLocalAngles({0, 0, glm::mix(from, to, amount)});
}

void TweenAlpha::Apply(float amount) {
    // An ease such as outBack goes past 1, which would carry the opacity out of its range.
    Object().SetOpacity(glm::clamp(glm::mix(from, to, amount), 0.0f, 1.0f));
}

void TweenFill::Apply(float amount) {
    Object().Get<Sprite>().fill = glm::clamp(glm::mix(from, to, amount), 0.0f, 1.0f);
}

} // namespace Engine
