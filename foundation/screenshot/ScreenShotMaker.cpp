/*
 * Renders the cameras to an image, crops it and blends an overlay on top. TakeScreenShot starts a
 * routine that waits for the end of the frame, runs those steps through TakeCroppedScreenShot,
 * stores the picture and then hands it to the callback. The steps can also be called directly,
 * which leaves the stored picture alone.
 */
#include "foundation/screenshot/ScreenShotMaker.h"

#include "engine/draw/Screen.h"
#include "engine/scene/Fields.h"
#include "foundation/collections/ListUtil.h"

namespace Tarnex {
namespace {

using Engine::Image;

const Engine::Registration<ScreenShotMaker> registration;

void DeclareOption(Engine::Fields& fields, const std::string& prefix, ScreenShotOption& option) {
    fields.Add(prefix + "Width", option.width);
    fields.Add(prefix + "Height", option.height);
    fields.AddEnum(prefix + "AnchorX", option.anchorX, {"Left", "Center", "Right"});
    fields.Add(prefix + "OffsetX", option.offsetX);
    fields.AddEnum(prefix + "AnchorY", option.anchorY, {"Top", "Middle", "Bottom"});
    fields.Add(prefix + "OffsetY", option.offsetY);
}

} // namespace

void ScreenShotMaker::TakeScreenShot(Callback callback) {
    // The screen size is read now, not at the end of the frame when the picture is taken.
    TakeScreenShot(Engine::Screen::Width(), Engine::Screen::Height(), std::move(callback));
}

void ScreenShotMaker::TakeScreenShot(int width, int height, Callback callback) {
    StartRoutine(DoTakeScreenShot(width, height, std::move(callback)));
}

Image ScreenShotMaker::TakeCroppedScreenShot(int width, int height) const {
    return TakeCroppedScreenShot(width, height, crop);
}

Image ScreenShotMaker::TakeCroppedScreenShot(int width, int height, const ScreenShotOption& option) const {
    Image picture = CropImage(CaptureFrame(width, height), option);
    // The option given here governs the crop alone; the overlay is placed by the merge field. It
    // goes on after cropping, so it is fitted to the width that was kept.
    MergeOverlay(picture);
    return picture;
}

Image ScreenShotMaker::CaptureFrame(int width, int height) const {
    // With a reference width the screen's own width cancels out: at sizeRate 0.5 and reference
    // 960, a screen 1920 wide has rate 0.25 and a picture 480 wide.
    const float rate = referenceWidth > 0 ? sizeRate * referenceWidth / Engine::Screen::Size().x : sizeRate;
    const glm::ivec2 whole = Engine::Screen::Size() * rate;
    // The clamp keeps the block inside the rendered picture: too large a request gets the whole of
    // it, a negative one nothing.
    const glm::ivec2 size = glm::clamp(glm::ivec2(Engine::Vec2(width, height) * rate), glm::ivec2(0), whole);
    const glm::ivec2 corner = (whole - size) / 2;
    const auto views = ListUtil::Select(cameras, [](const auto& camera) { return &*camera; });
    return Engine::Camera::RenderToImage(views, whole.x, whole.y).Block(corner.x, corner.y, size.x, size.y);
}

Image ScreenShotMaker::CropImage(const Image& source, const ScreenShotOption& option) {
    const PixelRect kept = ScreenShotOptionExtension::Crop(option, source.Width(), source.Height());
    return source.Block(kept.x, kept.y, kept.width, kept.height);
}

Image ScreenShotMaker::ResizeImage(const Image& source, int width, int height) {
    Image resized(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            resized.SetPixel(x, y,
                             source.SampleBilinear(static_cast<float>(x) / width, static_cast<float>(y) / height));
    }
    return resized;
}

void ScreenShotMaker::MergeOverlay(Image& source, const ScreenShotOption& option) const {
    if (!overlay)
        return;
    const Image pixels = overlay.Pixels();
    // Keeps the overlay's proportions: 200 by 100 on a source 400 wide becomes 200 high.
    // Multiplying first matters, as 100 / 200 in whole numbers is 0. The overlay's width must not
    // be 0.
    const int fittedHeight = pixels.Height() * source.Width() / pixels.Width();
    const PixelRect place =
        ScreenShotOptionExtension::Place(option, source.Width(), source.Height(), source.Width(), fittedHeight);
    const Image resized = ResizeImage(pixels, place.width, place.height);
    for (int y = 0; y < place.height; ++y) {
        for (int x = 0; x < place.width; ++x) {
            const Engine::Color under = source.GetPixel(place.x + x, place.y + y);
            const Engine::Color over = resized.GetPixel(x, y);
            // The overlay's own alpha is the weight, so its transparent pixels leave the picture
            // as it was.
            source.SetPixel(place.x + x, place.y + y, Lerp(under, over, over.a));
        }
    }
}

void ScreenShotMaker::DeclareFields(Engine::Fields& fields) {
    fields.Add("cameras", cameras);
    fields.Add("sizeRate", sizeRate);
    fields.Add("referenceWidth", referenceWidth);
    fields.Add("overlay", overlay);
    DeclareOption(fields, "crop", crop);
    DeclareOption(fields, "merge", merge);
}

// The callback is taken by value so that it lives in the routine across the wait.
Engine::Routine ScreenShotMaker::DoTakeScreenShot(int width, int height, Callback callback) {
    co_await Engine::EndOfFrame;
    // The callback gets a picture of its own, since it may clear or destroy the maker.
    const Image picture = TakeCroppedScreenShot(width, height);
    // Stored before the call, so the callback can already read LastScreenShot. Nothing may touch
    // the maker's members after the call.
    lastScreenShot = picture;
    Engine::Call(std::move(callback), picture);
}

} // namespace Tarnex
