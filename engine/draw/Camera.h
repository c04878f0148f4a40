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
    // Null when there is none.
    static Camera* Of(Layer layer);
    // The live on-screen cameras, in the order in which they draw.
    static const std::vector<Camera*>& OnScreen();

    // Draws what `cameras` see, in that order, into a picture of the given size. An off-screen camera's `size` spans
    // its height, as an on-screen one's spans the screen's.
    static Image RenderToImage(std::span<Camera* const> cameras, int width, int height);

    Layer SeenLayer() const { return layer; }
    const std::optional<Color>& Background() const { return background; }

    float OrthographicSize() const;
    void SetOrthographicSize(float halfHeight);

    // From the world to the pixels of a target of that size.
    Affine ToPixels(Vec2 targetSize) const;
    Vec2 WorldToScreen(Vec2 point) const;
    // The result has z 0.
    Vec3 ScreenToWorld(Vec2 point) const;

    void DeclareFields(Fields& fields) override;

private:
    void OnActivated() override;
    void OnDeactivated() override;

    Layer layer = Layer::Default;
    float size = 5;
    float width = 0;
    int order = 0;
    bool onScreen = true;
    std::optional<Color> background;
};

// Where a point of the world appears among the objects of the UI.
inline Vec3 WorldToUi(Vec3 point) {
    return Camera::Ui().ScreenToWorld(Camera::Main().WorldToScreen(point));
}

} // namespace Engine
