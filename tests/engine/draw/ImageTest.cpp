/*
 * Checks that an image survives PNG encoding unchanged, and how sampling, blocks and pixel access
 * behave at the edges.
 */
#include "engine/draw/Image.h"

#include "engine/core/Error.h"

#include <gtest/gtest.h>

#include <random>

using namespace Engine;

TEST(Image, SurvivesPngEvenWhenItDoesNotCompress) {
    Image noise(97, 61);
    // The fixed seed gives the same noise on every run.
    std::mt19937 generator(1);
    for (std::uint8_t& byte : noise.Bytes())
        byte = generator();

    const std::string png = noise.EncodePng();
    const std::optional<Image> decoded = Image::DecodePng(png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Width(), 97);
    EXPECT_EQ(decoded->Bytes(), noise.Bytes());

    for (const std::string& damaged : {std::string(), std::string("not a picture"), png.substr(0, png.size() / 2)})
        EXPECT_FALSE(Image::DecodePng(damaged));
}

TEST(Image, SamplesBetweenPixelCentresAndRefusesWhatIsOutside) {
    Image image(2, 1);
    image.SetPixel(1, 0, {1, 1, 1, 1});
    // Beyond the edge the nearest pixel counts, here the black one; halfway between black and
    // white gives 0.5.
    EXPECT_FLOAT_EQ(image.SampleBilinear(-1, 0).r, 0);
    EXPECT_FLOAT_EQ(image.SampleBilinear(0.5f, 0.5f).r, 0.5f);
    EXPECT_FLOAT_EQ(image.SampleBilinear(1, 1).r, 1);
    // The block starts at column 1, so its first pixel is the white one. This relies on a default
    // Color being opaque white.
    EXPECT_EQ(image.Block(1, 0, 1, 1).GetPixel(0, 0), Color{});

    EXPECT_THROW(image.GetPixel(2, 0), Error);
    EXPECT_THROW(image.SetPixel(0, -1, {}), Error);
    EXPECT_THROW(image.Block(1, 0, 2, 1), Error);
}
