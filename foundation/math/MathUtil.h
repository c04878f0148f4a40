#pragma once

#include "engine/core/Geometry.h"

#include <span>
#include <vector>

// Chance, angles, jump arcs and statistics.
namespace Tarnex::MathUtil {

// The game's draws. Each seeds the engine's generator from the wall clock's millisecond first, so draws within one
// millisecond are alike.

// From `min` up to but not including `max`.
int GetRandom(int min, int max);
// `valueOffset + i`, as often as `randomRates[i]` says. Throws Error unless some rate is positive.
int GetRandom(std::span<const int> randomRates, int valueOffset);

// Draws from the library's own generator. Integer ranges include both ends, which may come in either order.

float Random();
int RandomRange(int max);
int RandomRange(int min, int max);
// From the two ranges laid end to end, with `min2` falling on `max1`.
int RandomRange(int min1, int max1, int min2, int max2);
float RandomRangeFloat(float max);
float RandomRangeFloat(float min, float max);
float RandomRangeFloat(float min1, float max1, float min2, float max2);
bool RandomBool();
bool RandomBool(float prob);
// 1 or -1.
int RandomPN();
// Throws Error when there are none.
int RandomChoice(std::span<const int> nums);
// The index at which the running sum of the positive weights passes a draw from 0 to `max`, or else the last of them.
// Throws Error when none is positive.
int RandomChoice(std::span<const int> weight, int max);

// A sequence that is the same on every machine; both ends are included.
int SeedRandomRange(int max);
int SeedRandomRange(int min, int max);
int SeedRandomRange(int min, int max, int seed);

// A direction index is 0 toward -z, 1 toward -x, 2 toward +z or 3 toward +x. Any other leads nowhere.

int AddDirectionIndex(int currDir, int offset);
Engine::Vec3 MoveByDirectionIndex(int currDir, float dist);
Engine::Vec3 MoveByDirectionIndex(int currDir, Engine::Vec3 from, float dist);
bool IsPast(int dirIndex, Engine::Vec3 pos, Engine::Vec3 target);

// Angles are in degrees.

Engine::Vec3 CalcPostionOnCircle(float radius, float deg, float cx, float cy);
// From 0 to 360. Whole turns forward give 360, and whole turns backward 0.
float ToPositiveAngle(float angle);
// How far `v1` tilts when it is raised to the height of `v2`.
float AngleY(Engine::Vec3 v1, Engine::Vec3 v2);
float BetweeenAngle(float a, float b);
// Whether `x` lies strictly inside the shorter arc from `a` to `b`.
bool IsAngleBetween(float x, float a, float b);

// Halves go to the even multiple.
float RoundToNearest(float v, float roundToNearest);
bool IsSame(float a, float b, float threshold);
bool IsSame(Engine::Vec3 a, Engine::Vec3 b, float threshold);

float CalcJumpDistance(float velocityX, float velocityY, float gravity);
// `length` points, evenly spread over the jump's first second.
std::vector<Engine::Vec3> GetJumpTrajectory(float velocityX, float velocityY, float gravity, int length,
                                            Engine::Vec3 initialPos = Engine::Vec3(0));

float Mean(std::span<const float> values);
// The lower of the middle two when the count is even. Throws Error when there are none.
float Median(std::span<const float> values);
// Of a sample: the squares are divided by one less than the count.
float Variance(std::span<const float> values);
float Variance(std::span<const float> values, float mean);
float StdDev(float variance);
float StdDev(std::span<const float> values);
float StdDev(std::span<const float> values, float mean);
// The value below which the share `p` of a normal distribution lies. Throws Error for a `p` outside 0 to 1, or a
// negative `sigma`.
float NormsInv(float p, float mu, float sigma);

} // namespace Tarnex::MathUtil

namespace MathUtil = Tarnex::MathUtil;
