#pragma once

#include "engine/animation/Animation.h"

// Plays the clips of the Animation on its own object, and calls back when the playing stops. A clip that loops never
// stops, so its callback never comes; each play replaces the callback of the one before.
class AnimationPlayer final : public Engine::Component {
public:
    // The player of the first Animation at or below `object`, added if need be. Null when there is no Animation.
    static AnimationPlayer* Of(Engine::SceneObject& object);

    // Without a name, the default clip plays from where it is.
    void Play(std::string_view name, bool rewind, Action onEnd = {});
    void Play(std::string_view name, Action onEnd = {}) { Play(name, true, std::move(onEnd)); }
    void Play(Action onEnd) { Play("", true, std::move(onEnd)); }
    // Only a real bool, because a literal name would convert to one.
    void Play(std::same_as<bool> auto rewind, Action onEnd) { Play("", rewind, std::move(onEnd)); }
    void CrossFade(std::string_view name, float fadeLength, Action onEnd = {});
    // The callback never runs.
    void Stop();

    // Holds the clip at its first frame.
    void Pause(std::string_view name);
    void Resume(std::string_view name, Action onEnd = {});
    // Jumps to the end of the clip last started by name.
    void Skip();

    void SetWrapMode(std::string_view name, Engine::WrapMode mode);
    void SetAniTime(std::string_view name, float time);
    void SetAniSpeed(float speed);
    std::vector<std::string> GetClipNames() const;

private:
    void OnCreated() override { Bind(); }
    void OnUpdate() override;

    void Bind();
    void Begin(std::string_view name, Action callback);

    Engine::Handle<Engine::Animation> anim;
    bool isPlaying = false;
    std::string aniName;
    Action onEnd;
};
