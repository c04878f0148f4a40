#pragma once

#include "engine/host/Bridge.h"
#include "engine/host/Phone.h"

#include <vector>

// The phone of a headless run. It answers as its script says, keeps a record of what it was asked, and reaches nothing
// outside the process.
class ScriptedPhone final : public Engine::Phone {
public:
    enum class Permission { Granted, GrantedWhenAsked, Refused };

    // Makes `phone` the engine's, and the one behind the Android classes.
    static void InstallWithAndroidClasses(const std::shared_ptr<ScriptedPhone>& phone);

    // The script.
    bool online = false;
    Permission permission = Permission::Granted;
    // Without one, the request cannot be made.
    std::optional<AdvertisingId> advertisingId;
    bool signInSucceeds = false;
    bool storeReady = true;
    bool purchasesSucceed = true;

    // The record.
    std::vector<std::string> links;
    std::vector<Share> shares;
    std::vector<Haptic> haptics;
    std::vector<std::string> purchases;
    std::vector<std::string> permissionRequests;
    // Their fields are listed in AndroidClasses.h.
    std::vector<Engine::Bridge::Object> startedIntents;
    std::string clipboard;
    int signInAttempts = 0;
    int leaderboardsShown = 0;
    int achievementsShown = 0;

    std::string DeviceModel() const override { return "Scripted phone"; }
    std::string DeviceName() const override { return "playtest"; }
    bool IsNetworkReachable() const override { return online; }
    bool RequestAdvertisingId(std::function<void(const AdvertisingId&)> answer) override;

    void Vibrate(Haptic haptic) override { haptics.push_back(haptic); }
    void OpenUrl(const std::string& url) override { links.push_back(url); }
    void ShowShareSheet(const Share& share, ShareAnswer answer) override;

    bool HasPermission(const std::string&) const override { return permission == Permission::Granted; }
    void RequestPermission(const std::string& name) override;

    bool IsSignedIn() const override { return signedIn; }
    void SignIn(std::function<void(bool success)> answer) override;
    void SignOut() override { signedIn = false; }
    void ShowLeaderboard() override { ++leaderboardsShown; }
    void ShowAchievements() override { ++achievementsShown; }

    bool IsStoreReady() const override { return storeReady; }
    std::string PriceOf(const std::string& product) const override;
    std::string PriceInSentence(const std::string& product) const override;
    void Purchase(const std::string& product, std::function<void(bool success)> answer) override;

private:
    bool signedIn = false;
};
