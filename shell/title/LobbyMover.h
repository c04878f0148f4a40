#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Sprite;
}

// Scenery that drifts left at `speed` units a second. Once past `maxL` it starts again at `maxR`, on its parent's axis.
class LobbyMover : public Engine::Component {
protected:
    LobbyMover(float maxR, float maxL) : maxR(maxR), maxL(maxL) {}

    void DeclareFields(Engine::Fields& fields) override;

private:
    void OnLateUpdate() override;

    float maxR;
    float maxL;
    float speed = 30;
};

// For a strip whose pattern repeats.
class LobbyBeltMover final : public LobbyMover {
public:
    LobbyBeltMover() : LobbyMover(0, -81) {}
};

// For something that crosses the whole screen.
class LobbyTambloMover final : public LobbyMover {
public:
    LobbyTambloMover() : LobbyMover(1439, -1024) {}

private:
    void DeclareFields(Engine::Fields& fields) override;

    Engine::Handle<Engine::Sprite> sprTamblo;
};
