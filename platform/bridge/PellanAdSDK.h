#pragma once

#include "platform/bridge/AdType.h"

// The ad side of the publisher's library. Requests are fire and forget; answers come later, to the listener.
// Game code asks AdsManager, not this.
namespace PellanArt::PellanAdSDK {

class IDelegate {
public:
    virtual void OnPlayResult(const AdPlayResult& playRes) = 0;

protected:
    ~IDelegate() = default;
};

void Init();
// The listener must live as long as the game runs.
void SetDelegate(IDelegate* callback);

// `source` names the placement, and comes back in the answers.
void ShowRV(const std::string& source);
void ShowVideo(const std::string& source);
void ShowInterstitial(const std::string& source);
void ShowBanner(const std::string& source);
void HideBanner(const std::string& source);
void ShowFeeds(const std::string& source);
void HideFeeds(const std::string& source);
// Lets the library bring its banner when it likes. Only the first call reaches it.
void ShowLazyBanner();

// How a request spells the type.
std::string_view ADTypeToKey(AdType type);

// Takes an answer about an ad, and tells the listener if it is "ad_play", "ad_error" or "ad_over".
void OnAdCallback(std::string_view jsonData);

} // namespace PellanArt::PellanAdSDK
