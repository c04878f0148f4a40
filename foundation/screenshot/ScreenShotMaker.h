#pragma once

#include "engine/draw/Camera.h"
#include "engine/draw/Picture.h"
#include "foundation/screenshot/ScreenShotOption.h"

namespace Tarnex {

// Takes a picture of the middle of what its cameras see, crops it, and lays an overlay on it.
// Fields: cameras; sizeRate (pixels of the picture for each of the screen); referenceWidth (if given, the screen
// counts as that wide, so that the picture is the same in any window); overlay (a picture); cropWidth, cropHeight,
// cropAnchorX (Left, Center, Right), cropOffsetX, cropAnchorY (Top, Middle, Bottom), cropOffsetY; and the same six
// beginning with "merge", which place the overlay. To keep the whole frame, give cropWidth and cropHeight as 1.
class ScreenShotMaker final : public Engine::Component {
public:
    using Callback = std::function<void(const Engine::Image&)>;

    // The maker that started last.
    static inline Engine::Handle<ScreenShotMaker> instance;

    bool isEnabled() const { return !cameras.empty(); }

    // At the end of this frame. Sizes are in screen pixels; without them, it is the whole screen.
    void TakeScreenShot(Callback callback = {});
    void TakeScreenShot(int width, int height, Callback callback);

    const std::optional<Engine::Image>& LastScreenShot() const { return lastScreenShot; }
    void Clear() { lastScreenShot.reset(); }

    // The steps of a screenshot, each done at once.
    Engine::Image TakeCroppedScreenShot(int width, int height) const;
    Engine::Image TakeCroppedScreenShot(int width, int height, const ScreenShotOption& option) const;
    Engine::Image CaptureFrame(int width, int height) const;
    static Engine::Image CropImage(const Engine::Image& source, const ScreenShotOption& option);
    static Engine::Image ResizeImage(const Engine::Image& source, int width, int height);
    // The option's size is a fraction of the overlay scaled to the source's width. Without an overlay, nothing changes.
    void MergeOverlay(Engine::Image& source) const { MergeOverlay(source, merge); }
    void MergeOverlay(Engine::Image& source, const ScreenShotOption& option) const;

    void DeclareFields(Engine::Fields& fields) override;

private:
    void OnStarted() override { instance = this; }
    void OnDestroyed() override { Clear(); }

    Engine::Routine DoTakeScreenShot(int width, int height, Callback callback);

    std::vector<Engine::Handle<Engine::Camera>> cameras;
    float sizeRate = 0.5f;
    float referenceWidth = 0;
    ScreenShotOption crop;
    Engine::Picture overlay;
    ScreenShotOption merge;
    std::optional<Engine::Image> lastScreenShot;
};

} // namespace Tarnex

using Tarnex::ScreenShotMaker;
