/*
 * Passes each free function on to the one back end held in impl. That pointer starts out on a base
 * AnalyticsImpl, so tracking works without a null check even before Init. The functions neither
 * change nor store their arguments; how parameters are converted is decided inside the back end.
 * Nothing here takes a lock, so Init must not run while another thread is tracking.
 */
#include "platform/analytics/AnalyticControl.h"

namespace Tarnex::AnalyticControl {
namespace {

// Calls that come before Init are dropped like any other.
std::shared_ptr<AnalyticsImpl> impl = std::make_shared<AnalyticsImpl>();

} // namespace

// Also replaces a back end that was installed earlier, so a custom one has to go in through the
// other overload.
void Init(const AnalyticOptions& options) {
    Init(std::make_shared<AnalyticsImpl>(), options);
}

// The pointer must not be null, because it is used on the next line and by every later call.
void Init(std::shared_ptr<AnalyticsImpl> backEnd, const AnalyticOptions& options) {
    // The swap comes before the back end's own Init, so anything tracked from within that Init
    // already reaches the new one. The former back end is destroyed here unless someone else still
    // shares it.
    impl = std::move(backEnd);
    impl->Init(options);
}

// The text arrives as views, here and in the functions below, so a back end that keeps it beyond
// the call has to copy it.
void TrackClientError(std::string_view code, std::string_view where, std::string_view desc) {
    impl->TrackClientError(code, where, desc);
}

void TrackServerError(std::string_view code, std::string_view where, std::string_view desc) {
    impl->TrackServerError(code, where, desc);
}

void RecordCustomException(std::string_view name, std::string_view reason, std::string_view stackTrace) {
    impl->RecordCustomException(name, reason, stackTrace);
}

// Takes the trace as parsed frames, where the overload above takes it as one text.
void RecordCustomException(std::string_view name, std::string_view reason, const StackTrace& stackTrace) {
    impl->RecordCustomException(name, reason, stackTrace);
}

void SetUserId(std::string_view uid, std::string_view name) {
    impl->SetUserId(uid, name);
}

void TrackLogin(std::string_view uid, std::string_view platformType) {
    impl->TrackLogin(uid, platformType);
}

void TrackView(std::string_view view, std::string_view extra) {
    impl->TrackView(view, extra);
}

void TrackPromotionClickDownload(std::string_view appId) {
    impl->TrackPromotionClickDownload(appId);
}

void TrackPromotionInstalled(std::string_view appId) {
    impl->TrackPromotionInstalled(appId);
}

void TrackSocial(std::string_view action, int amount) {
    impl->TrackSocial(action, amount);
}

void TrackWatchAds(std::string_view view) {
    impl->TrackWatchAds(view);
}

// The static type of the parameters picks the virtual overload. If a back end declares the other
// form and does not override this one, the base class converts and calls again.
void TrackWatchAds(std::string_view view, const ValueParameters& parameters) {
    impl->TrackWatchAds(view, parameters);
}

void TrackWatchAds(std::string_view view, const TextParameters& parameters) {
    impl->TrackWatchAds(view, parameters);
}

void TrackWatchAdsComplete(std::string_view view) {
    impl->TrackWatchAdsComplete(view);
}

void TrackWatchAdsComplete(std::string_view view, const ValueParameters& parameters) {
    impl->TrackWatchAdsComplete(view, parameters);
}

void TrackWatchAdsComplete(std::string_view view, const TextParameters& parameters) {
    impl->TrackWatchAdsComplete(view, parameters);
}

void TrackBuy(std::string_view item, int amount, std::string_view where) {
    impl->TrackBuy(item, amount, where);
}

void TrackBuyComplete(std::string_view item, int amount, std::string_view where) {
    impl->TrackBuyComplete(item, amount, where);
}

void TrackUse(std::string_view item, int amount, std::string_view where) {
    impl->TrackUse(item, amount, where);
}

void TrackPurchasing(std::string_view productId, float price, std::string_view desc) {
    impl->TrackPurchasing(productId, price, desc);
}

void TrackPurchaseComplete(std::string_view productId, float price, std::string_view desc) {
    impl->TrackPurchaseComplete(productId, price, desc);
}

void TrackTutorial(int tutorialId) {
    impl->TrackTutorial(tutorialId);
}

void TrackTutorialStart(int tutorialId) {
    impl->TrackTutorialStart(tutorialId);
}

void TrackTutorialEnd(int tutorialId) {
    impl->TrackTutorialEnd(tutorialId);
}

void TrackPlaying(int gameId) {
    impl->TrackPlaying(gameId);
}

void TrackPlayingStart(int gameId) {
    impl->TrackPlayingStart(gameId);
}

// Without parameters there is nothing to convert, so this goes straight to the back end's plain
// overload.
void TrackPlayingEnd(int gameId, float score, bool clear) {
    impl->TrackPlayingEnd(gameId, score, clear);
}

void TrackPlayingEnd(int gameId, float score, bool clear, const ValueParameters& parameters) {
    impl->TrackPlayingEnd(gameId, score, clear, parameters);
}

void TrackPlayingEnd(int gameId, float score, bool clear, const TextParameters& parameters) {
    impl->TrackPlayingEnd(gameId, score, clear, parameters);
}

void TrackCustomEvent(std::string_view eventName) {
    impl->TrackCustomEvent(eventName);
}

void TrackCustomEvent(std::string_view eventName, const ValueParameters& parameters) {
    impl->TrackCustomEvent(eventName, parameters);
}

// A StringObject back end that relies on the base conversion receives these texts as string
// values; a text "3" does not become a number.
void TrackCustomEvent(std::string_view eventName, const TextParameters& parameters) {
    impl->TrackCustomEvent(eventName, parameters);
}

} // namespace Tarnex::AnalyticControl
