#pragma once

#include "engine/core/Action.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {

// What a phone supplies beyond the screen and the speaker. The desktop implements it, and tests script it. This base
// is a phone that is offline, grants what it is asked and otherwise does nothing. Answers come on the main thread.
class Phone {
public:
    enum class Platform {
        Editor,
        IPhone,
        Android,
        Windows,
        MacOS,
        Linux,
        PlayStation4,
        XboxOne,
        Switch,
        WebGL,
        TvOS,
        WindowsStore,
        Other
    };
    enum class Haptic { Selection, Success };

    struct AdvertisingId {
        std::string id;
        bool trackingEnabled = false;
        std::string error;
    };
    struct Share {
        std::string file;
        std::string subject;
        std::string text;
    };
    using ShareAnswer = std::function<void(const std::string& result, const std::string& target)>;

    static Phone& Current();
    static void Install(std::shared_ptr<Phone> phone);

    virtual ~Phone() = default;

    virtual Platform GetPlatform() const { return Platform::Linux; }
    virtual std::string DeviceModel() const { return ""; }
    virtual std::string DeviceName() const { return ""; }
    virtual bool IsNetworkReachable() const { return false; }
    // False when the request cannot be made at all; `answer` then never runs.
    virtual bool RequestAdvertisingId(std::function<void(const AdvertisingId&)> /*answer*/) { return false; }

    virtual void Vibrate(Haptic) {}
    // A web address, a store link, or the path of a page among the resources.
    virtual void OpenUrl(const std::string& /*url*/) {}
    virtual void ShowShareSheet(const Share&, ShareAnswer /*answer*/) {}

    virtual bool HasPermission(const std::string& /*permission*/) const { return true; }
    virtual void RequestPermission(const std::string& /*permission*/) {}

    virtual bool IsSignedIn() const { return false; }
    virtual void SignIn(std::function<void(bool success)> answer) { answer(false); }
    virtual void SignOut() {}
    virtual void ShowLeaderboard() {}
    virtual void ShowAchievements() {}
    virtual void ReportScore(const std::string& /*leaderboard*/, int /*score*/,
                             std::function<void(bool success)> answer) {
        Call(std::move(answer), false);
    }
    virtual void ReportProgress(const std::string& /*achievement*/, float /*progress*/,
                                std::function<void(bool success)> answer) {
        Call(std::move(answer), false);
    }

    virtual bool IsStoreReady() const { return false; }
    // The store's own price text, and taking a product from it.
    virtual std::string PriceOf(const std::string& /*product*/) const { return ""; }
    // The same price where it stands inside a sentence; a word such as "free" may take a small letter there.
    virtual std::string PriceInSentence(const std::string& product) const { return PriceOf(product); }
    virtual void Purchase(const std::string& /*product*/, std::function<void(bool success)> answer) { answer(false); }
};

} // namespace Engine
