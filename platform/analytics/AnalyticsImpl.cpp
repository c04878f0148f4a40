/*
 * Converts event parameters between the text form and the value form, so that a back end need
 * override only one of them. Each overload here acts only when parameterType names the opposite
 * form; it then converts and calls its sibling, which the back end is expected to override. If it
 * does not, the sibling's own test fails and the call ends there instead of looping. With Any,
 * both forms are dropped.
 */
#include "platform/analytics/AnalyticsImpl.h"

#include <fmt/core.h>

namespace Tarnex {

TextParameters AnalyticsImpl::ConvertParameters(const ValueParameters& parameters) {
    const auto asText = []<class T>(const T& value) {
        // An empty value has nothing to format, and if constexpr keeps the fmt call from being
        // compiled for it. An int 3 becomes "3" and true becomes "true".
        if constexpr (std::is_same_v<T, std::monostate>)
            return std::string();
        else
            return fmt::format("{}", value);
    };
    TextParameters texts;
    for (const auto& [key, value] : parameters)
        texts.emplace_back(key, std::visit(asText, value));
    return texts;
}

ValueParameters AnalyticsImpl::ConvertParameters(const TextParameters& parameters) {
    // Each text is stored as the string alternative and is not parsed, so "3" stays text.
    return ValueParameters(parameters.begin(), parameters.end());
}

void AnalyticsImpl::TrackWatchAds(std::string_view view, const ValueParameters& parameters) {
    // For a StringString back end, the pair n and 3 reaches the text overload as n and "3".
    if (parameterType() == AnalyticParameterType::StringString)
        TrackWatchAds(view, ConvertParameters(parameters));
}

void AnalyticsImpl::TrackWatchAds(std::string_view view, const TextParameters& parameters) {
    if (parameterType() == AnalyticParameterType::StringObject)
        TrackWatchAds(view, ConvertParameters(parameters));
}

void AnalyticsImpl::TrackWatchAdsComplete(std::string_view view, const ValueParameters& parameters) {
    if (parameterType() == AnalyticParameterType::StringString)
        TrackWatchAdsComplete(view, ConvertParameters(parameters));
}

void AnalyticsImpl::TrackWatchAdsComplete(std::string_view view, const TextParameters& parameters) {
    if (parameterType() == AnalyticParameterType::StringObject)
        TrackWatchAdsComplete(view, ConvertParameters(parameters));
}

void AnalyticsImpl::TrackPlayingEnd(int gameId, float score, bool clear, const ValueParameters& parameters) {
    if (parameterType() == AnalyticParameterType::StringString)
        TrackPlayingEnd(gameId, score, clear, ConvertParameters(parameters));
}

void AnalyticsImpl::TrackPlayingEnd(int gameId, float score, bool clear, const TextParameters& parameters) {
    if (parameterType() == AnalyticParameterType::StringObject)
        TrackPlayingEnd(gameId, score, clear, ConvertParameters(parameters));
}

// The call is virtual, so the converted parameters land in the derived class's override.
void AnalyticsImpl::TrackCustomEvent(std::string_view eventName, const ValueParameters& parameters) {
    if (parameterType() == AnalyticParameterType::StringString)
        TrackCustomEvent(eventName, ConvertParameters(parameters));
}

void AnalyticsImpl::TrackCustomEvent(std::string_view eventName, const TextParameters& parameters) {
    if (parameterType() == AnalyticParameterType::StringObject)
        TrackCustomEvent(eventName, ConvertParameters(parameters));
}

} // namespace Tarnex
