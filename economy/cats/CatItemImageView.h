#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Sprite;
}

// The picture of a cushion, a worn item or a sticker on its own; the template is "Cat/ItemImage".
// Fields: spCushion, itemPivot; spCushionShadow (may be left out).
class CatItemImageView final : public Engine::Component {
public:
    void Set(int itemId);

private:
    void DeclareFields(Engine::Fields& fields) override;
    void OnDeactivated() override;

    Engine::Handle<Engine::Sprite> spCushion;
    Engine::Handle<Engine::Sprite> spCushionShadow;
    Engine::Handle<Engine::SceneObject> itemPivot;
};
