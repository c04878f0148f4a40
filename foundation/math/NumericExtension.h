#pragma once

#include <cmath>
#include <string>
#include <string_view>

namespace Engine {
class Label;
}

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

// Numbers are grouped in threes the way the player's language writes them: 12,345 in most, 12.345 in Vietnamese,
// and 12 345 in Russian, with a no-break space so that a number never breaks across lines. Until the language switch
// says otherwise, with commas.
void SetCulture(std::string_view language);

// With the culture's mark between the thousands.
std::string FormatNumber(int n);
// The same for an integer that is already written out.
std::string GroupThousands(std::string text);
// Shows `n` grouped on the label, after `prefix`, and groups it afresh when the language changes.
void ShowNumber(Engine::Label& label, int n, std::string prefix = {});

// The suffix for numbers of the order 10^exp: none, K, M, B, T, then aa to cz. Throws Error beyond those.
std::string GetExponent(int exp);

} // namespace Tarnex::NumericExtension
