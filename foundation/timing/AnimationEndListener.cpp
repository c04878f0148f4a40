/*
 * Gives a clip an event at its end when something is to follow, and turns that event's message
 * into the callback and the end action. Playing and resuming both come down to Start, which
 * attaches the event through AddEndEventTo; OnMessage receives it and runs OnEnd. Meanwhile the
 * callback waits in pendingOnEnd, where a newer one replaces it and Stop drops it.
 */
#include "foundation/timing/AnimationEndListener.h"

#include "engine/scene/Fields.h"
#include "foundation/timing/TaskUtil.h"

namespace Tarnex {

static const Engine::Registration<AnimationEndListener> registration;

static constexpr std::string_view END_MESSAGE = "OnEnd";

void AnimationEndListener::Play(Action onEnd, Speed speed) {
    if (anim)
        Play(anim->DefaultClip(), std::move(onEnd), speed);
}

void AnimationEndListener::Play(const std::string& name, Action onEnd, Speed speed) {
    KillDelayCall();
    if (anim && !IsDestroyed())
        Start(0, name, std::move(onEnd), speed);
}

void AnimationEndListener::Play(float delay, Action onEnd, float speed) {
    if (anim)
        Play(delay, anim->DefaultClip(), std::move(onEnd), speed);
}

void AnimationEndListener::Play(float delay, const std::string& name, Action onEnd, float speed) {
    KillDelayCall();
    // The lambda holds its own copies of the name and callback, since the caller's arguments may
    // be gone when it runs. A delay of zero or less plays within this call.
    if (delay > 0 && !IsDestroyed())
        delayCall = TaskUtil::DelayCall(delay, [=, this] { Play(name, onEnd, speed); });
    else
        Play(name, std::move(onEnd), speed);
}

void AnimationEndListener::Resume(float progress, Action onEnd, float speed) {
    Resume(progress, anim->DefaultClip(), std::move(onEnd), speed);
}

void AnimationEndListener::Resume(float progress, const std::string& name, Action onEnd, float speed) {
    KillDelayCall();
    Start(progress, name, std::move(onEnd), speed);
}

void AnimationEndListener::Stop() {
    KillDelayCall();
    // Comes before the check of anim, so the callback is dropped even without an animation to
    // stop.
    pendingOnEnd = nullptr;
    if (!anim)
        return;
    if (!clip.empty())
        anim->GetState(clip).events.clear();
    anim->Stop();
}

float AnimationEndListener::duration() const {
    return anim->GetState(anim->DefaultClip()).Length();
}

bool AnimationEndListener::isPlaying() const {
    return anim && Object().IsActive() && anim->IsPlaying();
}

void AnimationEndListener::DeclareFields(Engine::Fields& fields) {
    fields.Add("anim", anim);
    fields.Add("clip", clip);
    fields.AddEnum("onEndAction", onEndAction, {"None", "Deactivate", "Destroy"});
}

void AnimationEndListener::OnMessage(std::string_view method, std::string_view /*text*/) {
    if (method == END_MESSAGE)
        OnEnd();
}

void AnimationEndListener::Start(float progress, const std::string& name, Action callback, Speed speed) {
    Show();
    Engine::Animation::State& state = anim->GetState(name);
    AddEndEventTo(state, std::move(callback));
    // A progress of 0.25 in a clip of 2 seconds starts at 0.5 seconds.
    state.time = progress * state.Length();
    state.speed = speed.value_or(state.speed);
    anim->Play(name);
    lastPlayedClip = name;
}

void AnimationEndListener::AddEndEventTo(Engine::Animation::State& state, Action callback) {
    // Without this, replaying a clip would add a second end event. It removes the clip's other
    // events too.
    state.events.clear();
    if (callback || onEndAction != ActionPreset::None)
        state.events.push_back({state.Length(), std::string(END_MESSAGE)});
    if (callback)
        pendingOnEnd = std::move(callback);
}

void AnimationEndListener::OnEnd() {
    // The field is emptied before the callback runs, so a callback that plays again can store a
    // new one here. It may also destroy this component, hence the check that follows.
    Engine::Call(std::exchange(pendingOnEnd, nullptr));
    if (IsDestroyed())
        return;
    if (onEndAction == ActionPreset::Destroy)
        Object().Destroy();
    else if (onEndAction == ActionPreset::Deactivate)
        Hide();
}

} // namespace Tarnex
