#pragma once

#include <string_view>

// Tests of a text that may never have been set.
namespace PellanArt::LanguageExtension {

constexpr bool IsNullOrEmpty(std::string_view text) {
    return text.empty();
}

constexpr bool IsNotNullOrEmpty(std::string_view text) {
    return !text.empty();
}

} // namespace PellanArt::LanguageExtension
