#pragma once

#include "engine/draw/Image.h"
#include "engine/scene/SceneObject.h"

#include <span>

namespace Engine {

// An upright orthographic view of one layer, centred on its object. Screen points are pixels from the bottom left of
// the game's picture (Screen::Size).
// Fields: layer (Default, UI); size (half the height seen); width (if given, the width seen, and size follows the
// screen); order (higher draws later); onScreen (false: it draws only for RenderToImage); background (a colour).
class Camera final : public Component {
public:
    // The live on-screen camera of the world, and of the UI. Throw Error when there is none.
    static Camera& Main();
    static Camera& Ui();

    // Draws what `cameras` see, in that order, into a picture of the given size. An off-screen camera's `size` spans
    // its height, as an on-screen one's spans the screen's.
    static Image RenderToImage(std::span<Camera* const> cameras, int width, int height);

    float OrthographicSize() const;
    void SetOrthographicSize(float halfHeight);

    Vec2 WorldToScreen(Vec2 point) const;
    // The result has z 0.
    Vec3 ScreenToWorld(Vec2 point) const;

    void DeclareFields(Fields& fields) override;
};

// Where a point of the world appears among the objects of the UI.
inline Vec3 WorldToUi(Vec3 point) {
    return Camera::Ui().ScreenToWorld(Camera::Main().WorldToScreen(point));
}

} // namespace Engine
