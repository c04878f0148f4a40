/*
 * Pins down the text helpers on edge cases: cutting by characters, reading number lists, and
 * falling back to defaults for vectors and colours.
 */
#include "foundation/text/StringExtension.h"

#include "engine/core/Error.h"

#include <gmock/gmock.h>

namespace {

using namespace Tarnex::StringExtension;
using Engine::Color;
using Engine::Vec3;
using testing::ElementsAre;

TEST(Texts, AreCutBetweenCharacters) {
    // Each of these characters takes three bytes in UTF-8, so a cut by bytes would split one. A
    // count of -2 keeps two characters, just as 2 would.
    EXPECT_EQ(Left("小猫咪", -2), "小猫");
    EXPECT_EQ(Right("小猫咪", 1), "咪");
    EXPECT_EQ(Right("abc", 5), "abc");
    EXPECT_EQ(Left("", 1), "");
    EXPECT_EQ(EnsureNotStartWith("--a", "-"), "-a");
}

TEST(Texts, ListNumbersByCommasOrByDigits) {
    EXPECT_THAT(ToIntArray("12, 3"), ElementsAre(12, 3));
    EXPECT_THAT(ToIntArray("45"), ElementsAre(4, 5));
    EXPECT_THAT(ToFloatArray("45.5"), ElementsAre(45.5f));
    EXPECT_THROW(ToFloatArray("1,,2"), Engine::Error);
}

TEST(Texts, GiveVectorsThatKeepTheirFirstDefaults) {
    EXPECT_EQ(ToVector3("1,,2"), Vec3(1, 0, 2));
    EXPECT_EQ(ToVector3("2"), Vec3(0, 180, 0));
    EXPECT_EQ(ToVector3(",5", Vec3(7)), Vec3(7, 5, 7));
    // The default from the call above is still in force, so 8 is ignored; swapping the two lines
    // would change both results.
    EXPECT_EQ(ToVector3(",5", Vec3(8)), Vec3(7, 5, 7));
}

TEST(Texts, GiveColoursOrTransparentBlack) {
    // A short form doubles each digit: 8 becomes 0x88, which is 136.
    EXPECT_EQ(ToColor("#f80"), Color::FromBytes(255, 136, 0));
    EXPECT_EQ(ToColor("#f808"), Color::FromBytes(255, 136, 0, 136));
    EXPECT_EQ(ToColor("#10203040"), Color::FromBytes(16, 32, 48, 64));
    EXPECT_EQ(ToColor("navy"), Color::FromBytes(0, 0, 128));
    for (const std::string_view bad : {"", "#12", "#12345", "#ggg", "tabby"})
        EXPECT_EQ(ToColor(bad), (Color{0, 0, 0, 0})) << bad;
}

} // namespace
