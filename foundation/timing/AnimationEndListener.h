#pragma once

#include "engine/animation/Animation.h"

#include <optional>

namespace Tarnex {

// Plays a clip and calls back at its end; then it can hide or destroy its object. It sits on the Animation's object,
// where the clip's events arrive.
// Fields: anim, clip (the clip whose events Stop removes), onEndAction (None, Deactivate, Destroy).
class AnimationEndListener : public Engine::Component {
public:
    enum class ActionPreset { None, Deactivate, Destroy };
    // Without one, the clip keeps the speed it has.
    using Speed = std::optional<float>;

    // Each activates the object and cancels a delayed play. Without a name they play the default clip. Without a
    // callback, the one that is still waiting stays.
    void Play(Action onEnd = {}, Speed speed = {});
    void Play(const std::string& name, Action onEnd, Speed speed = {});
    void Play(float delay, Action onEnd, float speed);
    void Play(float delay, const std::string& name, Action onEnd, float speed);
    // From `progress` of the way through the clip.
    void Resume(float progress, Action onEnd, float speed);
    void Resume(float progress, const std::string& name, Action onEnd, float speed);

    // The callback never runs.
    void Stop();
    void KillDelayCall() { delayCall.Stop(); }

    Engine::Handle<Engine::Animation> targetAnimation() const { return anim; }
    const std::string& targetClip() const { return clip; }
    const std::string& LastPlayedClip() const { return lastPlayedClip; }
    // Of the default clip, in seconds.
    float duration() const;
    bool isPlaying() const;

    void DeclareFields(Engine::Fields& fields) override;

private:
    void OnDestroyed() override { KillDelayCall(); }
    void OnMessage(std::string_view method, std::string_view text) override;

    void Start(float progress, const std::string& name, Action callback, Speed speed);
    void AddEndEventTo(Engine::Animation::State& state, Action callback);
    void OnEnd();

    Engine::Handle<Engine::Animation> anim;
    std::string clip;
    ActionPreset onEndAction = ActionPreset::None;
    std::string lastPlayedClip;
    Action pendingOnEnd;
    Engine::Task delayCall;
};

} // namespace Tarnex

using Tarnex::AnimationEndListener;
