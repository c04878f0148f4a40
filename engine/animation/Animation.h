#pragma once

#include "engine/animation/Tweener.h"

#include <array>
#include <string>

namespace Engine {

struct Clip;

// Plays keyframe clips on its object and those below it. Deactivating the object stops them.
// Fields: clips (a clip file), clip (the default clip; else the first), autoPlay (the default clip plays on
// activation).
class Animation final : public Component {
public:
    // Sends `method` as a message to the Animation's object when the clip passes `time`.
    struct Event {
        float time = 0;
        std::string method;
    };

    // How one clip stands on this object.
    class State {
    public:
        float time = 0;
        float speed = 1;
        WrapMode wrapMode = WrapMode::once;
        std::vector<Event> events;

        const std::string& Name() const;
        float Length() const;

    private:
        friend class Animation;

        const Clip* clip = nullptr;
        std::vector<std::size_t> targetOfTrack;
    };

    const std::string& DefaultClip() const { return defaultClip; }
    std::vector<State>& States() { return states; }
    // Throws Error for a clip that it does not have.
    State& GetState(std::string_view name);

    // Stops the other clips. One that is already playing goes on; a clip that stops is rewound.
    void Play(std::string_view name);
    void Play() { Play(defaultClip); }
    // The same, easing out of the present pose.
    void CrossFade(std::string_view name, float seconds);
    // Leaves the objects as they are.
    void Stop();
    bool IsPlaying() const { return current != nullptr; }

    void DeclareFields(Fields& fields) override;

private:
    // How far each property is from its resting value.
    using Offsets = std::array<float, 7>;

    // An object that some clip moves, and its resting pose.
    struct Target {
        Handle<SceneObject> object;
        Vec3 position;
        Vec3 angles;
        Vec3 scale;
        float opacity;
        unsigned movedProperties = 0;
        Offsets shown{};
        Offsets fadingFrom{};
    };

    void OnCreated() override;
    void OnActivated() override;
    void OnAnimate() override;
    void OnDeactivated() override;

    std::size_t TargetIndex(std::string_view path);
    void Pose();
    static void Apply(const Target& target);

    std::string clipFile;
    std::string defaultClip;
    bool autoPlay = false;
    std::vector<State> states;
    std::vector<Target> targets;
    State* current = nullptr;
    float fadeSeconds = 0;
    float fadeTime = 0;
};

} // namespace Engine
