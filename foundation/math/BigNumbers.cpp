/*
 * Formats and divides GMP integers of any size, counts their bits and finds modular inverses.
 * Division uses plain doubles while both operands fit and exact arithmetic beyond that. Formatting
 * relies on this division to scale a number down to its suffix.
 */
#include "foundation/math/BigNumbers.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <limits>

namespace Tarnex::NumericExtension {
namespace {

BigInteger PowerOfTen(int exponent) {
    BigInteger power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}

// The order of magnitude once the number is rounded to four digits, so that 999,999,999 counts as a billion.
int RoundedOrder(const BigInteger& n) {
    const std::string digits = n.get_str();
    return static_cast<int>(digits.size()) - (digits.compare(0, 5, "99995") >= 0 ? 0 : 1);
}

int BinaryDigits(const BigInteger& magnitude) {
    return static_cast<int>(mpz_sizeinbase(magnitude.get_mpz_t(), 2));
}

} // namespace

std::string FormatNumber(const BigInteger& n) {
    // Negative numbers of every size end here, so RoundedOrder sees only positive ones with at
    // least seven digits.
    if (n < 1'000'000)
        return GroupThousands(n.get_str());
    const int order = RoundedOrder(n);
    std::string text = fmt::format("{:.3f}", DivideAndReturnDouble(n, PowerOfTen(RoundTo(order, 3))));
    std::ranges::replace(text, '.', ',');
    return text + GetExponent(order);
}

double DivideAndReturnDouble(const BigInteger& x, const BigInteger& y) {
    if (SafeCastToDouble(x) && SafeCastToDouble(y))
        return x.get_d() / y.get_d();
    // Reached only when `x` is too large for a double; a smaller one over zero has already given
    // an infinity or NaN.
    if (y == 0)
        throw Engine::Error("A number cannot be divided by zero");
    const double sign = (x < 0) != (y < 0) ? -1 : 1;
    if (!SafeCastToDouble(x / y))
        return sign * std::numeric_limits<double>::infinity();
    return sign * mpq_class(abs(x), abs(y)).get_d();
}

bool SafeCastToDouble(const BigInteger& value) {
    return mpz_cmpabs_d(value.get_mpz_t(), std::numeric_limits<double>::max()) <= 0;
}

int BitCount(const BigInteger& value) {
    // -128 inverts to 127, whose 7 bits need one byte: 8. -129 inverts to 128, whose 8 bits leave
    // no room for the sign: 16.
    return value >= 0 ? BinaryDigits(value) : (BinaryDigits(~value) / 8 + 1) * 8;
}

BigInteger ModInverse(const BigInteger& value, const BigInteger& mod) {
    BigInteger inverse;
    // Zero is ruled out first because GMP leaves inversion modulo zero undefined.
    if (mod == 0 || !mpz_invert(inverse.get_mpz_t(), value.get_mpz_t(), mod.get_mpz_t()))
        throw Engine::Error("{} has no inverse modulo {}", value.get_str(), mod.get_str());
    return inverse;
}

} // namespace Tarnex::NumericExtension
