#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Sprite;
}

// The plate icon of the current pack, on the stage screen.
// Fields: iconLevel (for a normal pack), icon (for any other).
class LevelMark final : public Engine::Component {
public:
    void Set();

private:
    void DeclareFields(Engine::Fields& fields) override;

    Engine::Handle<Engine::Sprite> iconLevel;
    Engine::Handle<Engine::Sprite> icon;
};
