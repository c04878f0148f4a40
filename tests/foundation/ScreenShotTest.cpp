/*
 * Checks the crop and overlay arithmetic on its own, then takes a real picture of a small scene
 * and blends an overlay into another. Known colours at chosen pixels show whether position, scale
 * and direction are right. A shot is delivered through a callback when the frame runs, so the test
 * must run a frame before looking at it.
 */
#include "engine/draw/Screen.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Fields.h"
#include "foundation/screenshot/ScreenShotMaker.h"
#include "tests/support/SceneTest.h"

namespace {

using namespace Tarnex;
using namespace Tarnex::ScreenShotOptionExtension;
using enum AnchorHorizontal;
using enum AnchorVertical;
using Engine::Color;
using Engine::Image;

constexpr Color RED{1, 0, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};

Image Filled(int width, int height, Color color) {
    Image image(width, height);
    // One counter walks the picture row by row: the remainder is the column and the quotient the
    // row.
    for (int i = 0; i < width * height; ++i)
        image.SetPixel(i % width, i / width, color);
    return image;
}

class ScreenShots : public SceneTest {
protected:
    // Its camera sees one unit a screen pixel: a red square of 100 whose lower left corner is the centre, on blue.
    static ScreenShotMaker& MakeStudio(std::string_view fields) {
        Engine::Screen::SetWindowSize(360, 640);
        auto& studio = Build(fmt::format(R"(
            <Object name="Studio">
              <Camera size="320" onScreen="false" background="#0000ff"/>
              <ScreenShotMaker cameras="." {}/>
              <Object name="Square" x="50" y="50"><Sprite width="100" height="100"/></Object>
            </Object>)",
                                         fields));
        // The small picture is stretched to the sprite's 100 by 100, so its own size does not
        // matter.
        studio.GetBelow<Engine::Sprite>().SetPicture(Engine::Picture(Filled(4, 4, RED)));
        return studio.Get<ScreenShotMaker>();
    }
};

TEST_F(ScreenShots, CropsAndOverlaysStayInsideThePicture) {
    EXPECT_EQ(Crop({0.5f, 0.5f, Left, 0, Top, 0}, 100, 100), (PixelRect{0, 0, 50, 50}));
    // Half of 101 is cut down to 50. The lower edge already puts the top at 75, and the offset
    // cannot push the crop out of the picture.
    EXPECT_EQ(Crop({0.5f, 0.25f, Center, 0.125f, Bottom, 0.5f}, 101, 100), (PixelRect{37, 75, 50, 25}));
    EXPECT_EQ(Crop({2, 1, Right, 0, Middle, -1}, 100, 100), (PixelRect{0, 0, 100, 100}));
    // Here y counts upwards, so an overlay of 20 at the top starts at 80, whereas a crop at the
    // top starts at 0.
    EXPECT_EQ(Place({1, 1, Left, 0, Top, 0}, 100, 100, 100, 20), (PixelRect{0, 80, 100, 20}));
    // Offsets are shares of the free space: a width of 50 leaves 50, and half of that in from the
    // right is 25; a height of 20 leaves 80, and half down from the top is 40.
    EXPECT_EQ(Place({0.5f, 1, Right, 0.5f, Top, 0.5f}, 100, 100, 100, 20), (PixelRect{25, 40, 50, 20}));
    EXPECT_EQ(Place({0.5f, 1, Center, 1, Bottom, 0.25f}, 100, 100, 100, 20), (PixelRect{50, 20, 50, 20}));
}

TEST_F(ScreenShots, TheMiddleOfTheViewArrivesAtTheEndOfTheFrameAtHalfSize) {
    ScreenShotMaker& maker = MakeStudio(R"(cropWidth="1" cropHeight="1")");
    Image shot;
    maker.TakeScreenShot(120, 9000, [&](const Image& image) { shot = image; });
    EXPECT_EQ(shot.Width(), 0);
    RunFrames();
    // The 9000 is limited to the window's 640, and 120 by 640 is then halved.
    ASSERT_EQ(shot.Width(), 60);
    ASSERT_EQ(shot.Height(), 320);
    // A pixel covers two units and the view's centre is at 30, 160, so red begins there and runs
    // right and up. The next two points lie just left of it and just below it.
    EXPECT_EQ(shot.GetPixel(40, 170), RED);
    EXPECT_EQ(shot.GetPixel(27, 170), BLUE);
    EXPECT_EQ(shot.GetPixel(40, 157), BLUE);
    EXPECT_TRUE(maker.LastScreenShot());
}

TEST_F(ScreenShots, AnOverlayIsFittedToTheWidthAndBlendedByItsAlpha) {
    ScreenShotMaker& maker = MakeStudio(R"(mergeWidth="1" mergeHeight="1" mergeAnchorY="Top")");
    Engine::Picture overlay(Filled(4, 1, {1, 0, 0, 0.2f}));
    // The overlay is handed over through the declared fields: one set names the local picture, the
    // other the maker's own field, and the copy goes between them by name.
    Engine::Fields given;
    Engine::Fields fields;
    given.Add("overlay", overlay);
    maker.DeclareFields(fields);
    fields.Find("overlay")->CopyFrom(*given.Find("overlay"), {});

    Image picture = Filled(8, 8, BLUE);
    maker.MergeOverlay(picture);
    EXPECT_EQ(picture.GetPixel(7, 5), BLUE);
    // Fitted to a width of 8, the 4 by 1 overlay is two rows high and covers rows 6 and 7. At an
    // alpha of 0.2, red is 0.2 × 255 = 51, blue 0.8 × 255 = 204, and alpha 0.2 × 0.2 + 0.8 = 0.84,
    // which is 214.
    EXPECT_EQ(picture.GetPixel(7, 6), Color::FromBytes(51, 0, 204, 214));
}

} // namespace
