#pragma once

#include "engine/animation/Tweener.h"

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

        std::shared_ptr<const Clip> clip;
        std::vector<std::size_t> channelOfTrack;
        float weight = 0;
        float fadeRate = 0;
        bool playing = false;
    };

    const std::string& DefaultClip() const { return defaultClip; }
    std::vector<State>& States() { return states; }
    // Throws Error for a clip that it does not have.
    State& GetState(std::string_view name);

    // Stops the other clips. One that is already playing goes on; a clip that stops is rewound.
    void Play(std::string_view name);
    void Play() { Play(defaultClip); }
    void CrossFade(std::string_view name, float seconds);
    // Leaves the objects as they are.
    void Stop();
    bool IsPlaying() const;

    void DeclareFields(Fields& fields) override;

private:
    // One property of one object that some clip moves.
    struct Channel {
        Handle<SceneObject> target;
        int property = 0;
        float rest = 0;
    };

    void OnCreated() override;
    void OnActivated() override;
    void OnAnimate() override;
    void OnDeactivated() override;

    void Bind();
    void Pose();

    std::string clipFile;
    std::string defaultClip;
    bool autoPlay = false;
    std::vector<State> states;
    std::vector<Channel> channels;
};

} // namespace Engine
