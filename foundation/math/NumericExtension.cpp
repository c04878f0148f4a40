/*
 * Maps numbers between ranges and writes them as text. SetCulture sets the one shared mark that
 * GroupThousands reads, and FormatNumber and ShowNumber both go through it, so a string made
 * earlier keeps the old mark.
 */
#include "foundation/math/NumericExtension.h"

#include "engine/core/Error.h"
#include "engine/ui/Label.h"

namespace Tarnex::NumericExtension {
namespace {

constexpr std::string_view NO_BREAK_SPACE = "\u00A0";

// What goes between the groups of three digits.
std::string groupMark = ",";

} // namespace

void SetCulture(std::string_view language) {
    if (language == "ru")
        groupMark = NO_BREAK_SPACE;
    else if (language == "vi")
        groupMark = ".";
    else
        groupMark = ",";
}

float MapRange(float n, float min1, float max1, float min2, float max2) {
    // Nothing is clamped: 15 mapped from 0..10 to 0..100 gives 150. The first range must not be
    // empty, as its width is the divisor.
    return (n - min1) / (max1 - min1) * (max2 - min2) + min2;
}

int MapRange(int n, int min1, int max1, int min2, int max2) {
    const auto real = [](int value) { return static_cast<float>(value); };
    return static_cast<int>(std::lrint(MapRange(real(n), real(min1), real(max1), real(min2), real(max2))));
}

std::string FormatNumber(int n) {
    return GroupThousands(std::to_string(n));
}

std::string GroupThousands(std::string text) {
    const int firstDigit = text.starts_with('-') ? 1 : 0;
    // Working from the right keeps the places still to come valid, however many bytes the mark
    // has. In -123456 the mark goes in at 4, and the loop stops at 1 rather than put one after the
    // minus.
    for (auto place = std::ssize(text) - 3; place > firstDigit; place -= 3)
        text.insert(place, groupMark);
    return text;
}

void ShowNumber(Engine::Label& label, int n, std::string prefix) {
    label.SetTextFrom([n, prefix = std::move(prefix)] { return prefix + FormatNumber(n); });
}

std::string GetExponent(int exp) {
    constexpr const char* NAMED[] = {"", "K", "M", "B", "T"};
    constexpr int LETTERS = 26;
    const int group = exp / 3;
    // Counts groups past T: 10^15 is group 5, lettered 0, "aa", and 10^93 is lettered 26, "ba".
    const int lettered = group - static_cast<int>(std::size(NAMED));
    if (group < 0 || lettered >= 3 * LETTERS)
        throw Engine::Error("There is no suffix for numbers of the order 10^{}", exp);
    if (lettered < 0)
        return NAMED[group];
    return {static_cast<char>('a' + lettered / LETTERS), static_cast<char>('a' + lettered % LETTERS)};
}

} // namespace Tarnex::NumericExtension
