#pragma once

#include "engine/host/Phone.h"

namespace Desktop {

// The phone's services as a desktop supplies them. What it has none of, it says so on a SystemCard.
class DesktopPhone : public Engine::Phone {
public:
    // Puts this phone, the Android classes and the publisher's stand-in under the engine.
    static void InstallAll();

    std::string DeviceModel() const override { return "Linux desktop"; }
    std::string DeviceName() const override;
    bool IsNetworkReachable() const override;

    void OpenUrl(const std::string& url) override;
    void ShowShareSheet(const Share& share, ShareAnswer answer) override;

    void SignIn(std::function<void(bool success)> answer) override;
    void ShowLeaderboard() override;
    void ShowAchievements() override;

    // Everything in the shop is free, and granted at once.
    bool IsStoreReady() const override { return true; }
    std::string PriceOf(const std::string& product) const override;
    std::string PriceInSentence(const std::string& product) const override;
    void Purchase(const std::string& product, std::function<void(bool success)> answer) override;

protected:
    // Hands the address to the user's browser or viewer.
    virtual bool Launch(const std::string& url);

private:
    // When nothing can open `url`, a card tells the player where to find it: at `place`.
    bool Open(const std::string& url, const std::string& place);
};

} // namespace Desktop
