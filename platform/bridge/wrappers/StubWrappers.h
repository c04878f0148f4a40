/*
 * Stands in for the library so that the game's start can run through on such a host. Setting a
 * listener stores it and installs at once, and the SDK stub also reports success to it before
 * SetDelegate returns. Showing an ad produces no result by itself: the ad listener hears of one
 * when OnPlayResult is called from outside.
 */
#pragma once

#include "foundation/singleton/SingletonClass.h"
#include "platform/bridge/Log.h"
#include "platform/bridge/wrappers/BaseWrappers.h"

// For a host with no library at all. These write each call to the log, and count as installed once they have a
// listener.
namespace PellanArt::Stub {

class PellanSDKStub final : public Abstract::BaseSdkWrapper, public Tarnex::SingletonClass<PellanSDKStub> {
public:
    static constexpr std::string_view INSTALL_ANSWER = R"({"message":"success"})";

    void SetDelegate(PellanSDK::IDelegate* callback) override {
        Log::D("[Stub] SetDelegate");
        mCallback = callback;
        // Comes before the listener is called, so a listener that asks IsSdkInstalled() during its
        // callback already gets true.
        Install();
        // Passing null still leaves the stub installed; just the answer is left out.
        if (callback)
            callback->OnSdkInstallSuccess(INSTALL_ANSWER);
    }
    void Install() override {
        Log::D("[Stub] Install");
        installed = true;
    }
    void SetDebug(bool isDebug) override {
        isDebugMode = isDebug;
        Log::Enabled = true;
        Log::D("[Stub] SetDebug: {}", isDebug);
    }
    void TraceEvent(const std::string& eventName, const std::string& jsonData) override {
        Log::D("[Stub] TraceEvent: {} {}", eventName, jsonData);
    }
    void ReportLevel(int level) override { Log::D("[Stub] ReportLevel: {}", level); }
    void UmengEvent(const std::string& eventName, const std::string& jsonData) override {
        Log::D("[Stub] UmengEvent: {} {}", eventName, jsonData);
    }

private:
    friend SingletonClass;
    PellanSDKStub() = default;
};

class PellanAdSDKStub final : public Abstract::BaseAdSDKWrapper, public Tarnex::SingletonClass<PellanAdSDKStub> {
public:
    void Install() override {
        Log::D("--- Editor call::[Install]");
        installed = true;
    }
    void SetDelegate(PellanAdSDK::IDelegate* callback) override {
        Log::D("--- Editor call::[SetDelegate]");
        mCallback = callback;
        // Installs without telling the listener, unlike the SDK stub, which sends an install
        // answer.
        Install();
    }
    void ShowAd(AdType type, const std::string& source) override {
        Log::D("--- Editor call::[ShowAd]: {} {}", NameOf(type), source);
    }
    void ShowBanner(AdType type, const std::string& source) override {
        Log::D("--- Editor call::[ShowBanner]: {} {}", NameOf(type), source);
    }
    void HideBanner(AdType type, const std::string& source) override {
        Log::D("--- Editor call::[HideBanner]: {} {}", NameOf(type), source);
    }
    void ShowLazyBanner() override { Log::D("--- Editor call::[ShowLazyBanner]"); }
    void OnPlayResult(const AdPlayResult& result) override {
        Log::D("--- Editor [OnPlayResult]: {}", result.success);
        // The base hands the result to the listener. Without this call it would go no further than
        // the log.
        BaseAdSDKWrapper::OnPlayResult(result);
    }

private:
    friend SingletonClass;
    PellanAdSDKStub() = default;
};

} // namespace PellanArt::Stub
