#pragma once

#include <cmath>
#include <string>

// Comparing, mapping and writing numbers. BigNumbers.h adds what works on integers of any size.
namespace Tarnex::NumericExtension {

inline bool SafeEquals(float a, float b, float threshold) {
    return std::abs(a - b) <= threshold;
}

inline bool Tolerance(float n, float other, float tolerance) {
    return SafeEquals(n, other, tolerance);
}

// Both ends are included.
template <class Number>
bool Between(Number n, Number min, Number max) {
    return min <= n && n <= max;
}

// Where `n` falls in the second range when the first is laid over it. Integers round halves to the even one.
float MapRange(float n, float min1, float max1, float min2, float max2);
int MapRange(int n, int min1, int max1, int min2, int max2);

// Towards zero, to a multiple of `to`.
inline int RoundTo(int n, int to) {
    return to * (n / to);
}

// With commas between the thousands.
std::string FormatNumber(int n);
// The same for an integer that is already written out.
std::string GroupThousands(std::string text);

// The suffix for numbers of the order 10^exp: none, K, M, B, T, then aa to cz. Throws Error beyond those.
std::string GetExponent(int exp);

} // namespace Tarnex::NumericExtension
