/*
 * Checks random draws, statistics, angles, vectors, the sine table, easing curves and number
 * formatting against values worked out by hand or by the standard library. Random rates are judged
 * over many draws, with the wall clock or the frame moved on between them, because draws at one
 * moment repeat. Tests that change process-wide state, such as the wall clock and the number
 * culture, put it back at the end, since later tests share it.
 */
#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "foundation/math/BigNumbers.h"
#include "foundation/math/EasingUtil.h"
#include "foundation/math/MathUtil.h"
#include "foundation/math/RandomUtil.h"
#include "foundation/math/SinLookup.h"
#include "foundation/math/Vector3Extension.h"

#include <gmock/gmock.h>

#include <climits>
#include <map>
#include <set>

namespace {

using namespace Tarnex;
using Engine::Vec3;
using testing::ElementsAre;
using testing::Pair;

// Allows fewer than fifty either way, so a count expected to be 600 may run from 551 to 649.
auto About(int count) {
    return testing::AllOf(testing::Gt(count - 50), testing::Lt(count + 50));
}

TEST(Chance, RatesAreKeptOverASecondWhileOneMillisecondRepeats) {
    std::map<int, int> counts;
    for (int ms = 0; ms < 1000; ++ms) {
        // The clock stands still within a round, so two equal calls must agree. Between rounds it
        // moves on by one millisecond, which is what varies the results.
        Engine::Time::ReplaceWallClock([ms] { return Engine::Time::Instant(std::chrono::milliseconds(ms)); });
        ASSERT_EQ(MathUtil::GetRandom(0, 1000), MathUtil::GetRandom(0, 1000));
        // Results are positions shifted by 10. Negative and zero weights have no share, so 6, 3
        // and 1 out of 10 give about 600, 300 and 100 draws for 10, 13 and 14.
        ++counts[MathUtil::GetRandom(std::vector{6, 0, -2, 3, 1}, 10)];
    }
    // Gives the real clock back. Otherwise later tests would stay at the last millisecond.
    Engine::Time::ReplaceWallClock({});
    EXPECT_THAT(counts, ElementsAre(Pair(10, About(600)), Pair(13, About(300)), Pair(14, About(100))));
    EXPECT_THROW(MathUtil::GetRandom(std::vector{0}, 0), Engine::Error);
}

TEST(Chance, WeightsAreKeptOverTimeWhileOneFrameRepeats) {
    const std::vector<float> weights = {40, 0, 60};
    std::map<int, int> counts;
    for (int frame = 0; frame < 1000; ++frame) {
        // A new frame gives a new draw, while calls inside one frame repeat it.
        Engine::Time::BeginFrame(0.02);
        ASSERT_EQ(RandomUtil::Choose(weights), RandomUtil::Choose(weights));
        ++counts[RandomUtil::Choose(weights)];
    }
    EXPECT_THAT(counts, ElementsAre(Pair(0, About(400)), Pair(2, About(600))));
    // With no weight to go by, the last position is returned; an empty list gives -1, which is not
    // a position.
    EXPECT_EQ(RandomUtil::Choose(std::vector<float>{0, 0}), 1);
    EXPECT_EQ(RandomUtil::Choose({}), -1);
}

TEST(Chance, RangesReachBothEndsAndNothingElse) {
    // Five hundred draws make it all but certain that each possible value turns up, so the sorted
    // set shows exactly what can be drawn.
    const auto valuesOf = [](auto draw) {
        std::set<int> values;
        for (int i = 0; i < 500; ++i)
            values.insert(draw());
        return values;
    };
    // Bounds in the wrong order are accepted, and both ends can come up.
    EXPECT_THAT(valuesOf([] { return MathUtil::RandomRange(3, 1); }), ElementsAre(1, 2, 3));
    // The second range leaves out its lower end: 7 is not drawn, but 8 and 9 are.
    EXPECT_THAT(valuesOf([] { return MathUtil::RandomRange(0, 1, 7, 9); }), ElementsAre(0, 1, 8, 9));
    EXPECT_THAT(valuesOf([] { return MathUtil::RandomChoice(std::vector{0, 1, 1, 0}, 5); }), ElementsAre(1, 2));
}

TEST(Chance, TheSeededSequenceIsFixedAndStaysInRangeFromAnySeed) {
    EXPECT_EQ(MathUtil::SeedRandomRange(0, 99, 6), 45);
    // Negative seeds and the ends of int are where a product or remainder most easily goes wrong,
    // so the result must still fall within 5 to 9.
    for (const int seed : {230'883, 233'279, INT_MAX, -1'000, INT_MIN})
        EXPECT_TRUE(NumericExtension::Between(MathUtil::SeedRandomRange(5, 9, seed), 5, 9)) << seed;
}

TEST(Statistics, TheMedianIsTheLowerMiddleValue) {
    using Values = std::vector<float>;
    EXPECT_EQ(MathUtil::Median(Values{5, 1, 4, 2, 3}), 3);
    // With an even count the lower of the two middle values is taken, not their mean: 1, 2, 3, 4
    // gives 2.
    EXPECT_EQ(MathUtil::Median(Values{4, 1, 3, 2}), 2);
    EXPECT_EQ(MathUtil::Median(Values{7}), 7);
    EXPECT_THROW(MathUtil::Median({}), Engine::Error);
    // The squares 4, 0 and 4 are divided by one less than the count: 8 / 2 = 4, whose root is 2.
    EXPECT_EQ(MathUtil::StdDev(Values{1, 3, 5}), 2);
}

TEST(Statistics, TheInverseNormalUndoesTheDistributionInEveryBranch) {
    for (const float p : {1e-30f, 1e-12f, 1e-9f, 0.01f, 0.08f, 0.3f, 0.5f, 0.975f}) {
        // Undoes the mean of 10 and the deviation of 2. The normal distribution, written with
        // erfc, must then lead back to p.
        const double z = (MathUtil::NormsInv(p, 10, 2) - 10) / 2;
        // Dividing by p makes the error relative; as a plain difference, a p of 1e-30 would pass
        // with almost any result.
        EXPECT_NEAR(std::erfc(-z / std::sqrt(2)) / 2 / p, 1, 2e-5) << p;
    }
    EXPECT_EQ(MathUtil::NormsInv(0, 0, 0), -INFINITY);
    EXPECT_THROW(MathUtil::NormsInv(1.5f, 0, 1), Engine::Error);
    EXPECT_THROW(MathUtil::NormsInv(0.5f, 0, -1), Engine::Error);
}

TEST(Angles, WrapRoundTheCircle) {
    // Positive whole turns come out as 360, while 0 and negative whole turns come out as 0.
    for (const auto& [angle, positive] : {std::pair{-90, 270}, {0, 0}, {360, 360}, {720, 360}, {-360, 0}, {725, 5}})
        EXPECT_EQ(MathUtil::ToPositiveAngle(angle), positive) << angle;
    // The angle is rounded to quarters, halves going to the even one: 45 is half a quarter and
    // gives 0, 135 is 1.5 and gives 2, 315 is 3.5 and gives 4, which is 0 again.
    for (const auto& [angle, quarter] : {std::pair{-90, 3}, {315, 0}, {135, 2}, {45, 0}, {-810, 3}})
        EXPECT_EQ(Vector3Extension::ToDirIndex({0, angle, 0}), quarter) << angle;
    // The range from 350 to 10 runs across zero, so its start may be larger than its end.
    EXPECT_TRUE(MathUtil::IsAngleBetween(0, 350, 10));
    EXPECT_FALSE(MathUtil::IsAngleBetween(180, 350, 10));
}

TEST(Directions, AgreeBetweenMovingPassingAndLooking) {
    for (int direction = 0; direction < 4; ++direction) {
        // One step in each direction must be recognised as that same direction from the two
        // points, from passing the start and from the rotation that looks along it.
        const Vec3 moved = MathUtil::MoveByDirectionIndex(direction, 2);
        EXPECT_EQ(Vector3Extension::ToDirIndex(Vec3(0), moved), direction);
        EXPECT_TRUE(MathUtil::IsPast(direction, moved, Vec3(0)));
        EXPECT_EQ(Vector3Extension::ToDirIndex(Vector3Extension::LookRotationY(Vec3(0), Vec3(0), moved)), direction);
    }
}

TEST(Vectors, ARayMeetsOnlyAPlaneAheadOfIt) {
    // A normal pointing up with a distance of -1 describes the plane y = 1. The falling ray meets
    // it there, the rising one moves away, and the level one runs parallel.
    const Plane floor{{0, 1, 0}, -1};
    EXPECT_EQ(Vector3Extension::RayIntersectionPoint(floor, {{2, 5, 0}, {0, -1, 0}}), Vec3(2, 1, 0));
    EXPECT_FALSE(Vector3Extension::RayIntersectionPoint(floor, {{2, 5, 0}, {0, 1, 0}}));
    EXPECT_FALSE(Vector3Extension::RayIntersectionPoint(floor, {{2, 5, 0}, {1, 0, 0}}));
}

TEST(Vectors, AreWrittenWithoutNeedlessDigits) {
    // The small negative number becomes 0 and not -0.
    EXPECT_EQ(Vector3Extension::ToStringCode({1.26f, -0.01f, 3}, 1, "_"), "1.3_0_3");
    // Rounding comes before the added offsets: 2.5 goes to the even 2 and then plus 1 gives 3,
    // while 3.5 goes to 4.
    EXPECT_EQ(Vector3Extension::ToStringCodeRound({2.5f, 3.5f, 0}, 1, 0, -1, ","), "3,4,-1");
    // With the flag set, a part that rounds to zero is left blank but keeps its separator; if all
    // parts are zero, the separators go too.
    EXPECT_EQ(Vector3Extension::ToStringCodeCompact({1.23456f, 0.0001f, 2}, ",", true), "1.235,,2");
    EXPECT_EQ(Vector3Extension::ToStringCodeCompact(Vec3(0), ",", true), "");
    EXPECT_EQ(Vector3Extension::ToStringCodeCompact(Vec3(0), ",", false), "0,0,0");
}

TEST(SineTable, FollowsTheTrueCurvesAtAnyAngle) {
    for (float deg = -2000; deg < 2000; deg += 7.25f) {
        EXPECT_NEAR(SinLookup::Sin(deg), std::sin(deg * M_PI / 180), 2e-6) << deg;
        EXPECT_NEAR(SinLookup::Cos(deg), std::cos(deg * M_PI / 180), 2e-6) << deg;
    }
    EXPECT_EQ(SinLookup::Sin(-30), -0.499999f);
    EXPECT_EQ(SinLookup::Sin(0.004f), 0);
    // The angle goes to the nearest hundredth of a degree: 0.004 reads the entry for 0, and 0.005
    // the one for 0.01, whose sine is kept to six decimals.
    EXPECT_EQ(SinLookup::Sin(0.005f), 0.000174f);
    EXPECT_TRUE(std::isinf(SinLookup::Tan(90.009f)));
}

TEST(Easing, EveryFamilyPassesThroughItsKnownPoints) {
    using namespace EasingUtil;
    // Each curve's share of the change, at three quarters of the time.
    const struct {
        Curve curves[4];
        float shares[4];
    } families[] = {
        {{SineIn, SineOut, SineInOut, SineOutIn}, {0.61732f, 0.92388f, 0.85355f, 0.64645f}},
        {{QuadIn, QuadOut, QuadInOut, QuadOutIn}, {0.5625f, 0.9375f, 0.875f, 0.625f}},
        {{CubicIn, CubicOut, CubicInOut, CubicOutIn}, {0.42188f, 0.98438f, 0.9375f, 0.5625f}},
        {{QuartIn, QuartOut, QuartInOut, QuartOutIn}, {0.31641f, 0.99609f, 0.96875f, 0.53125f}},
        {{QuintIn, QuintOut, QuintInOut, QuintOutIn}, {0.2373f, 0.99902f, 0.98438f, 0.51563f}},
        {{ExpoIn, ExpoOut, ExpoInOut, ExpoOutIn}, {0.17678f, 0.99448f, 0.98438f, 0.51563f}},
        {{CircIn, CircOut, CircInOut, CircOutIn}, {0.33856f, 0.96825f, 0.93301f, 0.56699f}},
        {{BackIn, BackOut, BackInOut, BackOutIn}, {0.18259f, 1.06414f, 1.09968f, 0.45615f}},
        {{BounceIn, BounceOut, BounceInOut, BounceOutIn}, {0.52734f, 0.97266f, 0.88281f, 0.61719f}},
        {{ElasticIn, ElasticOut, ElasticInOut, ElasticOutIn}, {0.08839f, 1.00552f, 0.98803f, 0.49219f}},
    };
    for (const auto& family : families) {
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(fmt::format("family {}, curve {}", &family - families, i));
            // The arguments are time, start, change and duration, so the value runs from 5 to 7 in
            // 4. The ends have a wider tolerance than the middle because the exponential formula
            // starts at 1/1024 of the change, which is 0.00195 here.
            EXPECT_NEAR(family.curves[i](0, 5, 2, 4), 5, 0.002);
            EXPECT_NEAR(family.curves[i](3, 5, 2, 4), 5 + 2 * family.shares[i], 3e-5);
            EXPECT_NEAR(family.curves[i](4, 5, 2, 4), 7, 0.002);
        }
    }
    EXPECT_EQ(ElasticOut(1, 0, 1, 1), 1);
    // The second argument is the end point and the last two points are the controls. At a quarter,
    // the end weighs 1/64 and the controls 27/64 and 9/64; times 8 this gives 0.125, 3.375 and
    // 1.125.
    EXPECT_EQ(Bezier3({0, 0, 0}, {8, 0, 0}, {0, 8, 0}, {0, 0, 8}, 0.25f), Vec3(0.125f, 3.375f, 1.125f));
}

TEST(Easing, ASpringCountsWholeMillisecondsWhateverTheFrameRate) {
    using EasingUtil::SpringLerp;
    // A strength of 10 closes a hundredth of the gap each millisecond, so 100 of them leave
    // 0.99^100 = 0.366. Two steps of 50 must therefore match one of 100.
    EXPECT_NEAR(SpringLerp(SpringLerp(0.0f, 1.0f, 10, 0.05f), 1.0f, 10, 0.05f), 0.634f, 1e-3);
    EXPECT_NEAR(SpringLerp(10, 0.1f), 0.634f, 1e-3);
    // Less than half a millisecond counts as none, and a strength that would overshoot stops at
    // the target.
    EXPECT_EQ(SpringLerp(10, 0.0004f), 0);
    EXPECT_EQ(SpringLerp(2000, 0.1f), 1);
}

TEST(Numbers, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(MathUtil::RoundToNearest(25, 10), 20);
    // The exact value is 2.5, which goes to 2, and 7.5 below goes to 8.
    EXPECT_EQ(NumericExtension::MapRange(1, 0, 4, 0, 10), 2);
    EXPECT_EQ(NumericExtension::MapRange(3, 0, 4, 0, 10), 8);
}

TEST(Numbers, LargeOnesAreShortenedWithASuffix) {
    // From a million on, the number is cut by thousands but may keep up to six digits before its
    // suffix. Rounding can carry into the next suffix: 999999999 would be 1,000,000M and so
    // becomes 1,000B. The last case uses the largest exponent that has a suffix, 248.
    const std::pair<std::string, std::string> cases[] = {
        {"-123456", "-123,456"},
        {"999999", "999,999"},
        {"1000000", "1,000M"},
        {"12345678", "12,346M"},
        {"999949999", "999,950M"},
        {"999999999", "1,000B"},
        {"1" + std::string(15, '0'), "1,000aa"},
        {"1" + std::string(248, '0'), "100,000cz"},
    };
    for (const auto& [digits, text] : cases)
        EXPECT_EQ(NumericExtension::FormatNumber(BigInteger(digits)), text);
    EXPECT_THROW(NumericExtension::GetExponent(249), Engine::Error);
}

TEST(Numbers, AreGroupedTheWayTheLanguageWritesThem) {
    const std::pair<const char*, std::string_view> marks[] = {
        {"en", ","}, {"zh-cn", ","}, {"zh-tw", ","}, {"ja", ","},
        {"ko", ","}, {"th", ","},    {"vi", "."},    {"ru", "\u00A0"},
    };
    for (const auto& [language, mark] : marks) {
        SCOPED_TRACE(language);
        NumericExtension::SetCulture(language);
        // Puts the language's mark where the expected text has an underscore. The search ends
        // because no mark contains an underscore itself.
        const auto grouped = [&](std::string text) {
            for (std::size_t at = 0; (at = text.find('_', at)) != std::string::npos;)
                text.replace(at, 1, mark);
            return text;
        };
        for (const auto& [n, text] : {std::pair{0, "0"},
                                      {999, "999"},
                                      {-999, "-999"},
                                      {1000, "1_000"},
                                      {-1000, "-1_000"},
                                      {1234567, "1_234_567"},
                                      {-1234567, "-1_234_567"},
                                      {INT_MIN, "-2_147_483_648"}})
            EXPECT_EQ(NumericExtension::FormatNumber(n), grouped(text)) << n;
        EXPECT_EQ(NumericExtension::FormatNumber(BigInteger(-123456)), grouped("-123_456"));
    }
    NumericExtension::SetCulture("en");
}

TEST(Numbers, ArithmeticGoesBeyondTheRangeOfADouble) {
    using namespace NumericExtension;
    // Ten to the power of 700 does not fit in a double, so the division cannot simply convert both
    // sides first. The ratio of -2.5 is still exact; a quotient that is itself too large becomes
    // infinite.
    const BigInteger huge("1" + std::string(700, '0'));
    EXPECT_EQ(DivideAndReturnDouble(huge * 5, huge * -2), -2.5);
    EXPECT_EQ(DivideAndReturnDouble(huge, -1), -INFINITY);
    EXPECT_EQ(DivideAndReturnDouble(1, huge), 0);
    EXPECT_THROW(DivideAndReturnDouble(huge, 0), Engine::Error);
    // 3 × 4 = 12 leaves 1 when divided by 11. For 2 and 4 no such number exists, because they
    // share a factor.
    EXPECT_EQ(ModInverse(3, 11), 4);
    EXPECT_THROW(ModInverse(2, 4), Engine::Error);
    // Zero takes one bit and positive numbers run up to their highest set bit. Negative ones take
    // whole bytes of two's complement: -128 still fits in one, -129 needs two.
    for (const auto& [value, bits] : {std::pair{0, 1}, {255, 8}, {256, 9}, {-1, 8}, {-128, 8}, {-129, 16}})
        EXPECT_EQ(BitCount(value), bits) << value;
}

} // namespace
