#pragma once

#include "engine/scene/Component.h"

// On a screen taller than 16:9, lets the camera on its object see further up and down, so that the world keeps its
// width.
class CameraFieldOfViewModifier final : public Engine::Component {
private:
    void OnCreated() override;
};
