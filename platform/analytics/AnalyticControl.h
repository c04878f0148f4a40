/*
 * Declares the free functions through which game code reports errors, users, ads, purchases and
 * progress without holding a back end object. The back end itself sits in the implementation, so
 * all callers share one. Init may be called again to exchange it. The alias at the end lets code
 * outside Tarnex write AnalyticControl:: directly.
 */
#pragma once

#include "platform/analytics/AnalyticsImpl.h"

#include <memory>

// The developer's own analytics, apart from the publisher's. Each call goes to the installed back end; the game
// installs only the one that drops everything, so nothing leaves the device this way.
namespace Tarnex::AnalyticControl {

// Installs a fresh base AnalyticsImpl, whose tracking operations do nothing.
void Init(const AnalyticOptions& options);
// Shares ownership of backEnd, which must not be null, and hands it the options.
void Init(std::shared_ptr<AnalyticsImpl> backEnd, const AnalyticOptions& options);

void TrackClientError(std::string_view code, std::string_view where, std::string_view desc);
void TrackServerError(std::string_view code, std::string_view where, std::string_view desc);
void RecordCustomException(std::string_view name, std::string_view reason, std::string_view stackTrace);
// For a trace already split into frames, each a map of texts.
void RecordCustomException(std::string_view name, std::string_view reason, const StackTrace& stackTrace);

void SetUserId(std::string_view uid, std::string_view name);
void TrackLogin(std::string_view uid, std::string_view platformType);
void TrackView(std::string_view view, std::string_view extra);
void TrackPromotionClickDownload(std::string_view appId);
void TrackPromotionInstalled(std::string_view appId);
void TrackSocial(std::string_view action, int amount);

void TrackWatchAds(std::string_view view);
// Values may be empty, bool, int, float or text; a back end of the StringString form gets them as
// text.
void TrackWatchAds(std::string_view view, const ValueParameters& parameters);
void TrackWatchAds(std::string_view view, const TextParameters& parameters);
void TrackWatchAdsComplete(std::string_view view);
void TrackWatchAdsComplete(std::string_view view, const ValueParameters& parameters);
void TrackWatchAdsComplete(std::string_view view, const TextParameters& parameters);

void TrackBuy(std::string_view item, int amount, std::string_view where);
void TrackBuyComplete(std::string_view item, int amount, std::string_view where);
void TrackUse(std::string_view item, int amount, std::string_view where);
void TrackPurchasing(std::string_view productId, float price, std::string_view desc);
void TrackPurchaseComplete(std::string_view productId, float price, std::string_view desc);

void TrackTutorial(int tutorialId);
void TrackTutorialStart(int tutorialId);
void TrackTutorialEnd(int tutorialId);
void TrackPlaying(int gameId);
void TrackPlayingStart(int gameId);
void TrackPlayingEnd(int gameId, float score, bool clear);
// Extra parameters travel beside the three fixed arguments and are the only part that is
// converted.
void TrackPlayingEnd(int gameId, float score, bool clear, const ValueParameters& parameters);
void TrackPlayingEnd(int gameId, float score, bool clear, const TextParameters& parameters);

void TrackCustomEvent(std::string_view eventName);
void TrackCustomEvent(std::string_view eventName, const ValueParameters& parameters);
// Order and repeated keys survive, as the parameters are a list of pairs.
void TrackCustomEvent(std::string_view eventName, const TextParameters& parameters);

} // namespace Tarnex::AnalyticControl

namespace AnalyticControl = Tarnex::AnalyticControl;
