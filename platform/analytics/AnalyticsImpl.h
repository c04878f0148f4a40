#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Tarnex {

// The two forms that an event's parameters come in. Both keep their order.
using TextParameters = std::vector<std::pair<std::string, std::string>>;
using ValueParameters =
    std::vector<std::pair<std::string, std::variant<std::monostate, bool, int, float, std::string>>>;

// Which form a back end takes: StringString is TextParameters, StringObject is ValueParameters.
enum class AnalyticParameterType { Any, StringString, StringObject };

using AnalyticOptions = std::map<std::string, std::string>;
// The frames as DeviceUtil::ParseStackTrace gives them.
using StackTrace = std::vector<std::map<std::string, std::string>>;

// A back end for the developer's own analytics. This base drops everything. A back end names its parameterType and
// overrides the operations of that form; calls in the other form are converted for it.
class AnalyticsImpl {
public:
    static constexpr std::string_view EVENT_ERROR_CLIENT = "ERROR_CLIENT";
    static constexpr std::string_view EVENT_ERROR_SEREVR = "ERROR_SEREVR";
    static constexpr std::string_view EVENT_CUSTOM_EXCEPTION = "CUSTOM_EXCEPTION";
    static constexpr std::string_view EVENT_LOGIN = "LOGIN";
    static constexpr std::string_view EVENT_PAGE_VIEW = "PAGE_VIEW";
    static constexpr std::string_view EVENT_PROMOTION_CLICK = "PROMOTION_CLICK";
    static constexpr std::string_view EVENT_PROMOTION_INSTALLED = "PROMOTION_INSTALLED";
    static constexpr std::string_view EVENT_SOCIAL = "SOCIAL";
    static constexpr std::string_view EVENT_WATCH = "WATCH";
    static constexpr std::string_view EVENT_WATCH_COMPLETE = "WATCH_COMPLETE";
    static constexpr std::string_view EVENT_BUY = "BUY";
    static constexpr std::string_view EVENT_BUY_COMPLETE = "BUY_COMPLETE";
    static constexpr std::string_view EVENT_USE = "USE";
    static constexpr std::string_view EVENT_PURCHASING = "PURCHASING";
    static constexpr std::string_view EVENT_TUTORIAL_COMPLETE = "TUTORIAL_COMPLETE";
    static constexpr std::string_view EVENT_GAME_PLAYING = "GAME_PLAYING";
    static constexpr std::string_view EVENT_GAME_CLEAR = "GAME_CLEAR";

    // A parameter without a value becomes the empty text.
    static TextParameters ConvertParameters(const ValueParameters& parameters);
    static ValueParameters ConvertParameters(const TextParameters& parameters);

    virtual ~AnalyticsImpl() = default;

    virtual AnalyticParameterType parameterType() const { return AnalyticParameterType::Any; }
    virtual AnalyticsImpl& Init(const AnalyticOptions& /*options*/) { return *this; }

    virtual void TrackClientError(std::string_view /*code*/, std::string_view /*where*/, std::string_view /*desc*/) {}
    virtual void TrackServerError(std::string_view /*code*/, std::string_view /*where*/, std::string_view /*desc*/) {}
    virtual void RecordCustomException(std::string_view /*name*/, std::string_view /*reason*/,
                                       std::string_view /*stackTrace*/) {}
    virtual void RecordCustomException(std::string_view /*name*/, std::string_view /*reason*/,
                                       const StackTrace& /*stackTrace*/) {}

    virtual void SetUserId(std::string_view /*uid*/, std::string_view /*name*/) {}
    virtual void TrackLogin(std::string_view /*uid*/, std::string_view /*platformType*/) {}
    virtual void TrackView(std::string_view /*view*/, std::string_view /*extra*/) {}
    virtual void TrackPromotionClickDownload(std::string_view /*appId*/) {}
    virtual void TrackPromotionInstalled(std::string_view /*appId*/) {}
    virtual void TrackSocial(std::string_view /*action*/, int /*amount*/) {}

    virtual void TrackWatchAds(std::string_view /*view*/) {}
    virtual void TrackWatchAds(std::string_view view, const ValueParameters& parameters);
    virtual void TrackWatchAds(std::string_view view, const TextParameters& parameters);
    virtual void TrackWatchAdsComplete(std::string_view /*view*/) {}
    virtual void TrackWatchAdsComplete(std::string_view view, const ValueParameters& parameters);
    virtual void TrackWatchAdsComplete(std::string_view view, const TextParameters& parameters);

    virtual void TrackBuy(std::string_view /*item*/, int /*amount*/, std::string_view /*where*/) {}
    virtual void TrackBuyComplete(std::string_view /*item*/, int /*amount*/, std::string_view /*where*/) {}
    virtual void TrackUse(std::string_view /*item*/, int /*amount*/, std::string_view /*where*/) {}
    virtual void TrackPurchasing(std::string_view /*productId*/, float /*price*/, std::string_view /*desc*/) {}
    virtual void TrackPurchaseComplete(std::string_view /*productId*/, float /*price*/, std::string_view /*desc*/) {}

    virtual void TrackTutorial(int /*tutorialId*/) {}
    virtual void TrackTutorialStart(int /*tutorialId*/) {}
    virtual void TrackTutorialEnd(int /*tutorialId*/) {}
    virtual void TrackPlaying(int /*gameId*/) {}
    virtual void TrackPlayingStart(int /*gameId*/) {}
    virtual void TrackPlayingEnd(int /*gameId*/, float /*score*/, bool /*clear*/) {}
    virtual void TrackPlayingEnd(int gameId, float score, bool clear, const ValueParameters& parameters);
    virtual void TrackPlayingEnd(int gameId, float score, bool clear, const TextParameters& parameters);

    virtual void TrackCustomEvent(std::string_view /*eventName*/) {}
    virtual void TrackCustomEvent(std::string_view eventName, const ValueParameters& parameters);
    virtual void TrackCustomEvent(std::string_view eventName, const TextParameters& parameters);
};

} // namespace Tarnex
