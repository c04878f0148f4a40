/*
 * Draws small scenes and compares single pixels, collider picks and texture sizes with expected
 * values. Lay builds the objects from XML and gives their sprites one picture, often made by
 * Painted; ExpectPixels then captures the screen, and PickAt asks which collider a press would
 * hit. Both turn scene points into screen points through OnScreen, so a test can ask about sight
 * and touch at the same place.
 */
#include "engine/draw/Camera.h"
#include "engine/draw/PictureData.h"
#include "engine/draw/Sprite.h"
#include "engine/input/BoxCollider.h"
#include "tests/support/ScreenTest.h"

#include <thread>

using namespace Engine;

namespace {

constexpr Color BLACK{0, 0, 0};
constexpr Color WHITE{1, 1, 1};
constexpr Color RED{1, 0, 0};
constexpr Color GREEN{0, 1, 0};
constexpr Color BLUE{0, 0, 1};

Picture Painted(int width, int height, const std::function<Color(int x, int y)>& colorAt) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.SetPixel(x, y, colorAt(x, y));
    }
    return Picture(std::move(image));
}

class Drawing : public ScreenTest {
protected:
    struct Probe {
        Vec2 point;
        Color color;
    };

    // Every sprite shows `picture`.
    void Lay(std::string_view objects, const Picture& picture = Painted(4, 4, [](int, int) { return WHITE; })) {
        for (Sprite* sprite : BuildUi(objects).FindAllBelow<Sprite>(Search::All))
            sprite->SetPicture(picture);
    }

    static void ExpectPixels(std::initializer_list<Probe> probes) {
        // One capture serves all the probes, so they describe the same image.
        const Image screen = Renderer::Capture();
        for (const auto& [point, expected] : probes) {
            SCOPED_TRACE(fmt::format("at ({}, {})", point.x, point.y));
            const Color seen = screen.GetPixel(OnScreen(point).x, OnScreen(point).y);
            // The tolerance of 0.03 is nearly 8 of the 255 steps in a colour channel.
            EXPECT_NEAR(seen.r, expected.r, 0.03);
            EXPECT_NEAR(seen.g, expected.g, 0.03);
            EXPECT_NEAR(seen.b, expected.b, 0.03);
        }
    }

    static std::string PickAt(Vec2 point) {
        const BoxCollider* collider = BoxCollider::Pick(OnScreen(point));
        // An empty name stands for a press that hits nothing.
        return collider ? collider->Object().Name() : "";
    }
};

TEST_F(Drawing, PixelsAndPressesAgreeOnPanelThenDepthThenTreeOrder) {
    Lay(R"(
      <Object name="Popup"><UiPanel depth="1"/><Sprite width="20" height="20" depth="-9" color="#ff0000"/><BoxCollider/></Object>
      <Object name="Deep"><Sprite width="60" height="20" depth="5" color="#00ff00"/><BoxCollider/></Object>
      <Object name="Early"><Sprite width="140" height="20"/><BoxCollider/></Object>
      <Object name="Late"><Sprite width="100" height="20" color="#0000ff"/><BoxCollider/></Object>
      <Object name="Hidden" active="false"><Sprite width="400" height="20" depth="99"/><BoxCollider/></Object>
      <Object name="World" layer="Default"><Sprite width="400" height="20" depth="99"/><BoxCollider/></Object>)");
    // The sprites reach 10, 30, 50 and 70 units from the centre, so each probe meets one layer
    // less. Popup wins despite its depth of -9 because its panel lies higher; Late beats Early,
    // equal in depth, by coming later in the tree. The inactive object and the one on another
    // layer would reach 200, yet 80 is black.
    ExpectPixels({{{0, 0}, RED}, {{20, 0}, GREEN}, {{40, 0}, BLUE}, {{60, 0}, WHITE}, {{80, 0}, BLACK}});
    for (const auto& [x, name] : {std::pair{0, "Popup"}, {20, "Deep"}, {40, "Late"}, {60, "Early"}, {80, ""}})
        EXPECT_EQ(PickAt({x, 0}), name);

    // The shift lifts the sprite even above the panel in front, for pixels and presses alike.
    Named<Sprite>("Late").queueShift = 2;
    ExpectPixels({{{0, 0}, BLUE}});
    EXPECT_EQ(PickAt({0, 0}), "Late");
}

TEST_F(Drawing, NestedPanelsClipPixelsAndPressesAndASoftOneFades) {
    Lay(R"(
      <Object scale="2"><UiPanel clipSize="100 100" softness="0 20"/>
        <Object><UiPanel clipSize="100 400" clipCenter="50 0"/>
          <Object name="Turned" rz="30"><Sprite width="900" height="900"/><BoxCollider/></Object>
        </Object>
      </Object>)");
    // Doubled by the outer scale, the two clips leave x from 0 to 100 and y from -100 to 100. The
    // soft edge becomes 40 units deep and starts at 60, so 80 shows half the white and 90 a
    // quarter.
    ExpectPixels({{{-1, 0}, BLACK},
                  {{0, 0}, WHITE},
                  {{99, 0}, WHITE},
                  {{100, 0}, BLACK},
                  {{50, 58}, WHITE},
                  {{50, 80}, {0.5f, 0.5f, 0.5f}},
                  {{50, -90}, {0.25f, 0.25f, 0.25f}},
                  {{50, 100}, BLACK}});
    // A press counts in full inside the faded edge and ends only with the clip itself.
    EXPECT_EQ(PickAt({50, 90}), "Turned");
    EXPECT_EQ(PickAt({-5, 0}), "");
    EXPECT_EQ(PickAt({50, 105}), "");
}

TEST_F(Drawing, AMirroredSpriteIsDrawnAndPickedAcrossTheDiagonal) {
    Lay(R"(<Object name="Block" ry="180" rz="-90"><Sprite pivot="0 1"/><BoxCollider/></Object>)",
        Painted(100, 40, [](int x, int y) { return x < 50   ? RED
                                                   : y < 20 ? GREEN
                                                            : BLUE; }));
    // Turned, the picture of 100 by 40 covers 40 across and 100 down. The point (80, -20) would
    // lie inside it unturned, so black there shows that the turn took effect.
    ExpectPixels({{{20, -20}, RED}, {{10, -80}, BLUE}, {{30, -80}, GREEN}, {{80, -20}, BLACK}});
    EXPECT_EQ(PickAt({20, -80}), "Block");
    EXPECT_EQ(PickAt({80, -20}), "");
}

TEST_F(Drawing, ANineSliceKeepsItsBordersAndAFillCutsWithoutStretching) {
    const Picture frame = Painted(40, 40, [](int x, int y) { return x < 10 ? RED : y >= 34 ? GREEN : BLUE; });
    // The borders are wider than the painted stripes, 12 against 10 and 8 against 6, so the
    // stripes keep their size: red ends at 10 and green starts at 200 - 6 = 194. Stretched with
    // the rest, red would reach 75.
    frame.Data()->lowBorder = {12, 0};
    frame.Data()->highBorder = {0, 8};
    Lay(R"(<Object name="Frame"><Sprite width="300" height="200" pivot="0 0" fillFrom="right"/></Object>)", frame);
    ExpectPixels({{{9, 50}, RED}, {{10, 50}, BLUE}, {{150, 193}, BLUE}, {{150, 194}, GREEN}, {{299, 199}, GREEN}});

    Named<Sprite>("Frame").fill = 0.5f;
    // The right half remains, from 150 on. Blue at 152 shows that the sprite was cut; squeezed
    // into that half, it would have its red border there.
    ExpectPixels({{{5, 50}, BLACK}, {{149, 50}, BLACK}, {{152, 50}, BLUE}});
}

TEST_F(Drawing, OpacityAndGreyGoDownTheTree) {
    Lay(R"(<Object opacity="0.5"><Object opacity="0.5"><Sprite width="20"/></Object></Object>
           <Object name="Grey" x="40"><Object><Sprite width="20" color="#ffff00"/></Object></Object>)",
        Painted(4, 4, [](int, int) { return GREEN; }));
    Named("Grey").SetGreyed(true);
    // Opacities multiply: 0.5 * 0.5 leaves a quarter of the green. Greying reaches the sprite from
    // two levels above it.
    ExpectPixels({{{0, 0}, {0, 0.25f, 0}}, {{40, 0}, {0.52f, 0.52f, 0.52f}}});
}

TEST_F(Drawing, AReducedPictureNeitherShimmersNorDarkensAtItsEdges) {
    // One column in eight is white and the rest transparent black, which skipping pixels would hit or miss.
    Lay(R"(<Object x="0.3"><Sprite width="32"/></Object>)", Painted(256, 256, [](int x, int) {
            return x % 8 == 0 ? WHITE : Color{0, 0, 0, 0};
        }));
    const Image shot = Camera::RenderToImage(Camera::OnScreen(), 720, 1280);
    for (int x = 350; x < 370; ++x) {
        // Eight columns shrink into one, so alpha is an eighth. The colour must stay white,
        // because averaging in the black of the transparent pixels would darken it.
        EXPECT_NEAR(shot.GetPixel(x, 640).a, 0.125, 0.01);
        EXPECT_NEAR(shot.GetPixel(x, 640).r, 1, 0.04);
    }
    EXPECT_EQ(shot.GetPixel(0, 0).a, 0);
    // Only the reduced picture of 32 by 32 pixels, with 4 bytes each, is held as a texture.
    EXPECT_EQ(Renderer::GetStatistics().textureBytes, 32u * 32 * 4);
}

TEST_F(Drawing, OnlyWhatShowsGetsATextureAndLosesItWhenLongUnseen) {
    Lay(R"(<Object x="400"><Sprite width="20"/></Object>
           <Object><UiPanel clipSize="10 10"/><Object name="Row" y="50"><Sprite width="20"/></Object></Object>)");
    Renderer::Capture();
    // Neither sprite shows: one starts at 390, beyond the screen edge at 360, and the other lies
    // outside its panel's clip.
    EXPECT_EQ(Renderer::GetStatistics().textureBytes, 0u);

    Named("Row").SetLocalPosition(Vec3(0));
    Renderer::Capture();
    Named("Row").Hide();
    // The picture was drawn a moment ago, so being hidden now does not yet cost it its texture.
    Renderer::ReleaseUnused();
    EXPECT_GT(Renderer::GetStatistics().textureBytes, 0u);

    // Lets many frames pass without the sprite; the tiny images keep them cheap.
    for (int frame = 0; frame < 130; ++frame)
        Camera::RenderToImage(Camera::OnScreen(), 9, 16);
    Renderer::ReleaseUnused();
    EXPECT_EQ(Renderer::GetStatistics().textureBytes, 0u);
}

TEST_F(Drawing, TheWindowShowsAPreviewOfALargePictureUntilItHasBeenRead) {
    const Picture backdrop("Title/backdrop");
    const auto wholeBytes = static_cast<std::size_t>(backdrop.Size().x * backdrop.Size().y) * Image::CHANNELS;
    const auto bytesAfterAFrame = [] {
        Renderer::BuildFrame();
        Renderer::DrawFrame();
        return Renderer::GetStatistics().textureBytes;
    };
    Lay("<Object><Sprite/></Object>", backdrop);
    // The preview has a quarter of the width and height, hence a sixteenth of the bytes.
    const std::size_t previewBytes = wholeBytes / 16;
    // Waits up to 20 seconds for the whole picture. Each try draws a frame, and the loop ends as
    // soon as the byte count changes.
    for (int tries = 0; tries < 2000 && bytesAfterAFrame() == previewBytes; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(bytesAfterAFrame(), previewBytes + wholeBytes);

    // A capture cannot wait, and must not be blurred.
    Renderer::Shutdown();
    Renderer::Capture();
    // With the textures gone, the capture loads the whole picture at once and no preview beside
    // it.
    EXPECT_EQ(Renderer::GetStatistics().textureBytes, wholeBytes);
}

TEST_F(Drawing, TheScreenIsLetterboxedOutsideItsShapes) {
    const struct {
        glm::ivec2 window;
        Vec2 size;
        Vec2 bottomLeft;
    } cases[] = {
        {{540, 1100}, {540, 1100}, {0, 1100}},
        {{1000, 960}, {540, 960}, {230, 960}},
        {{360, 1000}, {360, 840}, {0, 920}},
    };
    for (const auto& [window, size, bottomLeft] : cases) {
        Screen::SetWindowSize(window.x, window.y);
        EXPECT_EQ(Screen::Size(), size);
        EXPECT_EQ(Screen::ToWindow({0, 0}), bottomLeft);
        // Window y runs downwards and screen y upwards, hence the change of sign.
        EXPECT_EQ(Screen::FromWindow(bottomLeft + Vec2(3, -4)), Vec2(3, 4));
        // The visible width stays 720 units, from -360 to 360, whatever the window measures.
        EXPECT_NEAR(Camera::Ui().ScreenToWorld({0, 0}).x, -360, 0.01);
        EXPECT_NEAR(Camera::Ui().WorldToScreen({360, 0}).x, size.x, 0.01);
    }
}

} // namespace
