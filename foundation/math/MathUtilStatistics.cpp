/*
 * Summarises spans of floats and inverts the normal distribution. Overloads without a mean compute
 * it first and pass it on, and a deviation is the root of a variance. NormsInv settles the two
 * ends itself, so StandardQuantile, which picks one of three rational approximations by the
 * distance from the median, is never given 0 or 1.
 */
#include "foundation/math/MathUtil.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace Tarnex::MathUtil {
namespace {

// Coefficients from the constant term up.
using Polynomial = std::array<double, 8>;

struct Rational {
    Polynomial numerator;
    Polynomial denominator;

    double operator()(double x) const {
        // The terms run from the constant up, so they are taken from the back: 1 + 2x is worked
        // out as (0 * x + 2) * x + 1.
        const auto horner = [x](const Polynomial& terms) {
            return std::accumulate(terms.rbegin(), terms.rend(), 0.0,
                                   [x](double sum, double c) { return sum * x + c; });
        };
        return horner(numerator) / horner(denominator);
    }
};

// The three branches of Wichura's algorithm AS 241.
constexpr Rational CENTRE = {
    {3.387132872796366608, 133.14166789178437745, 1971.5909503065514427, 13731.693765509461125, 45921.953931549871457,
     67265.770927008700853, 33430.575583588128105, 2509.0809287301226727},
    {1, 42.313330701600911252, 687.1870074920579083, 5394.1960214247511077, 21213.794301586595867, 39307.89580009271061,
     28729.085735721942674, 5226.495278852854561},
};
constexpr Rational NEAR_TAIL = {
    {1.42343711074968357734, 4.6303378461565452959, 5.7694972214606914055, 3.64784832476320460504,
     1.27045825245236838258, 0.24178072517745061177, 0.0227238449892691845833, 7.7454501427834140764e-4},
    {1, 2.05319162663775882187, 1.6763848301838038494, 0.68976733498510000455, 0.14810397642748007459,
     0.0151986665636164571966, 5.475938084995344946e-4, 1.05075007164441684324e-9},
};
constexpr Rational FAR_TAIL = {
    {6.6579046435011037772, 5.4637849111641143699, 1.7848265399172913358, 0.29656057182850489123,
     0.026532189526576123093, 0.0012426609473880784386, 2.71155556874348757815e-5, 2.01033439929228813265e-7},
    {1, 0.59983220655588793769, 0.13692988092273580531, 0.0148753612908506148525, 7.868691311456132591e-4,
     1.8463183175100546818e-5, 1.4215117583164458887e-7, 2.04426310338993978564e-15},
};

double StandardQuantile(double p) {
    const double offset = p - 0.5;
    // This branch covers p from 0.075 to 0.925. 0.180625 is 0.425 squared, so the argument falls
    // from there at the median to 0 at the edge.
    if (std::abs(offset) <= 0.425)
        return offset * CENTRE(0.180625 - offset * offset);
    // Both tails share coefficients by using the smaller side, and the sign comes back from the
    // offset. For p = 0.975 the depth is sqrt(-ln 0.025), about 1.92, and the result about 1.96.
    // At p = 0 or 1 the logarithm would be infinite.
    const double depth = std::sqrt(-std::log(std::min(p, 1 - p)));
    return std::copysign(depth <= 5 ? NEAR_TAIL(depth - 1.6) : FAR_TAIL(depth - 5), offset);
}

} // namespace

float Mean(std::span<const float> values) {
    return std::accumulate(values.begin(), values.end(), 0.0f) / static_cast<float>(values.size());
}

float Median(std::span<const float> values) {
    if (values.empty())
        throw Engine::Error("There is no median of no values");
    std::vector<float> copy(values.begin(), values.end());
    // With an even count this is the lower of the two middle values, not their average: 1, 2, 3, 4
    // gives 2. The copy is needed because nth_element reorders what it works on.
    const auto middle = copy.begin() + (std::ssize(copy) - 1) / 2;
    std::ranges::nth_element(copy, middle);
    return *middle;
}

float Variance(std::span<const float> values) {
    return Variance(values, Mean(values));
}

float Variance(std::span<const float> values, float mean) {
    float squares = 0;
    for (const float value : values)
        squares += (mean - value) * (mean - value);
    // Dividing by one less than the count gives the sample variance: 2, 4, 6 with mean 4 gives 8 /
    // 2 = 4.
    return squares / static_cast<float>(std::ssize(values) - 1);
}

float StdDev(float variance) {
    return std::sqrt(variance);
}

float StdDev(std::span<const float> values) {
    return StdDev(Variance(values));
}

float StdDev(std::span<const float> values, float mean) {
    return StdDev(Variance(values, mean));
}

float NormsInv(float p, float mu, float sigma) {
    if (p < 0 || p > 1)
        throw Engine::Error("The probality p must be bigger than 0 and smaller than 1");
    if (sigma < 0)
        throw Engine::Error("The standard deviation sigma must be positive");
    // The ends give minus and plus infinity whatever mu and sigma are.
    if (p == 0 || p == 1)
        return std::copysign(std::numeric_limits<float>::infinity(), p - 0.5f);
    return static_cast<float>(StandardQuantile(p)) * sigma + mu;
}

} // namespace Tarnex::MathUtil
