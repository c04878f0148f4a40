#pragma once

#include "engine/animation/Animation.h"

// How an obstacle looks at rest, under the finger or just let go.
class BlockState final : public Engine::Component {
public:
    // Plays the default clip of every Animation at and below its object.
    void Play();

private:
    void OnCreated() override;

    std::vector<Engine::Handle<Engine::Animation>> animList;
};
