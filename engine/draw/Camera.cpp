/*
 * Converts between world units and pixels, and keeps the active on-screen cameras sorted in
 * drawing order. Activation inserts a camera into that list and deactivation removes it; Of, Main
 * and Ui search it.
 */
#include "engine/draw/Camera.h"

#include "engine/draw/Renderer.h"
#include "engine/draw/Screen.h"
#include "engine/scene/Fields.h"

#include <algorithm>

namespace Engine {
namespace {

const Registration<Camera> registration;

// Never destroyed, since cameras may still be leaving it while the program exits.
std::vector<Camera*>& LiveOnScreen() {
    static auto& cameras = *new std::vector<Camera*>;
    return cameras;
}

Camera& Require(Layer layer, std::string_view what) {
    Camera* camera = Camera::Of(layer);
    if (!camera)
        throw Error("no camera shows {}", what);
    return *camera;
}

} // namespace

Camera& Camera::Main() {
    return Require(Layer::Default, "the world");
}

Camera& Camera::Ui() {
    return Require(Layer::UI, "the UI");
}

Camera* Camera::Of(Layer layer) {
    // If several cameras show the layer, the one that draws first is found.
    const auto found = std::ranges::find(OnScreen(), layer, &Camera::layer);
    return found == OnScreen().end() ? nullptr : *found;
}

const std::vector<Camera*>& Camera::OnScreen() {
    return LiveOnScreen();
}

Image Camera::RenderToImage(std::span<Camera* const> cameras, int width, int height) {
    return Renderer::Capture(cameras, width, height);
}

float Camera::OrthographicSize() const {
    // A width of 10 on a 1920 x 1080 screen gives 5 * 1080 / 1920 = 2.8125.
    return width > 0 ? width / 2 * Screen::Size().y / Screen::Size().x : size;
}

void Camera::SetOrthographicSize(float halfHeight) {
    size = halfHeight;
    // A width above 0 would override the new size.
    width = 0;
}

Affine Camera::ToPixels(Vec2 targetSize) const {
    const float scale = targetSize.y / (2 * OrthographicSize());
    // The pixel at which the world's origin falls. With half height 5, a target of 1920 x 1080 has
    // scale 108; a camera at x = 2 gives 960 - 216 = 744, so its own position lands on 744 + 216 =
    // 960, the centre.
    const Vec2 origin = targetSize / 2.0f - Vec2(Object().Position()) * scale;
    return {{scale, 0, 0}, {0, scale, 0}, {0, 0, 1}, {origin, 0}};
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    return ToPixels(Screen::Size()).Point({point, 0});
}

Vec3 Camera::ScreenToWorld(Vec2 point) const {
    // Undoes WorldToScreen, so both must use the same screen size and scale.
    const Vec2 fromCenter = (point - Screen::Size() / 2.0f) * (2 * OrthographicSize()) / Screen::Size().y;
    return {Vec2(Object().Position()) + fromCenter, 0};
}

void Camera::DeclareFields(Fields& fields) {
    fields.AddEnum("layer", layer, {"Default", "UI"});
    fields.Add("size", size);
    fields.Add("width", width);
    fields.Add("order", order);
    fields.Add("onScreen", onScreen);
    fields.Add("background", background);
}

void Camera::OnActivated() {
    if (!onScreen)
        return;
    const auto rank = [](const Camera* camera) { return std::pair(camera->order, camera->layer); };
    std::vector<Camera*>& cameras = LiveOnScreen();
    // Cameras of equal rank stay in order of activation. The place is chosen only here, so the
    // list does not follow a later change of `order`.
    cameras.insert(std::ranges::upper_bound(cameras, rank(this), {}, rank), this);
}

void Camera::OnDeactivated() {
    // Does nothing for an off-screen camera, which was never inserted.
    std::erase(LiveOnScreen(), this);
}

} // namespace Engine
