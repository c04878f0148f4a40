#pragma once

#include "engine/draw/Picture.h"
#include "engine/scene/Component.h"

namespace Engine {
class Sprite;
}

// The stock portrait of a cat.
Engine::Picture CatThumbnail(int catID);

// Shows a cat's stock portrait; the template is "Cat/Image".
class CatImageView final : public Engine::Component {
public:
    void Set(int catID);
    // The part of the portrait that shows, from 0 to 1.
    void SetFillAmount(float value);

private:
    void DeclareFields(Engine::Fields& fields) override;

    Engine::Handle<Engine::Sprite> tex;
};
