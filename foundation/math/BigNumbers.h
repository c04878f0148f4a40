#pragma once

#include "foundation/math/NumericExtension.h"

#include <gmpxx.h>

namespace Tarnex {

using BigInteger = mpz_class;

// Dividing by zero throws Error, except where a double can say what comes of it.
namespace NumericExtension {

// Below a million, grouped as FormatNumber(int) groups it. From there on, three decimals after a comma and a suffix:
// 1,234,567 is "1,235M".
std::string FormatNumber(const BigInteger& n);

// Also when `x` or `y` is too large for a double.
double DivideAndReturnDouble(const BigInteger& x, const BigInteger& y);
bool SafeCastToDouble(const BigInteger& value);

// The binary digits it takes; for a negative number, the whole bytes of its two's complement.
int BitCount(const BigInteger& value);
// Throws Error when `value` has no inverse.
BigInteger ModInverse(const BigInteger& value, const BigInteger& mod);

} // namespace NumericExtension
} // namespace Tarnex
