/*
 * Answers the wrapper calls with log lines and nothing else. The listeners handed in are not
 * stored, so mCallback stays null and no answer comes back to the game; code that waits for one
 * would wait forever.
 */
#pragma once

#include "foundation/singleton/SingletonClass.h"
#include "platform/bridge/Log.h"
#include "platform/bridge/wrappers/BaseWrappers.h"

// The library has no build for iOS: these write each call to the log, and never become installed.
namespace PellanArt::iOS {

class PellanSDKiOS final : public Abstract::BaseSdkWrapper, public Tarnex::SingletonClass<PellanSDKiOS> {
public:
    // The listener is neither kept nor called, so no install success is reported from here.
    void SetDelegate(PellanSDK::IDelegate*) override { Log::D("[SDK] iOS call::[SetDelegate]"); }
    void Install() override { Log::D("[SDK] iOS call::[Install]"); }
    // The value goes to the log alone: isDebugMode keeps its false, and IsDebug() answers false
    // even after SetDebug(true).
    void SetDebug(bool isDebug) override { Log::D("[SDK] iOS call::[SetDebug]: {}", isDebug); }
    void TraceEvent(const std::string& eventName, const std::string& jsonData) override {
        Log::D("[SDK] iOS call::[TraceEvent]: {} {}", eventName, jsonData);
    }
    void ReportLevel(int level) override { Log::D("[SDK] iOS call::[ReportLevel]: {}", level); }
    void UmengEvent(const std::string& eventName, const std::string& jsonData) override {
        Log::D("[SDK] iOS call::[UmengEvent]: {} {}", eventName, jsonData);
    }

private:
    // Lets the singleton base reach the private constructor, which keeps other code from making a
    // second wrapper.
    friend SingletonClass;
    PellanSDKiOS() = default;
};

class PellanAdSDKiOS final : public Abstract::BaseAdSDKWrapper, public Tarnex::SingletonClass<PellanAdSDKiOS> {
public:
    void Install() override { Log::D("[AD] iOS call::[Install]"); }
    void SetDelegate(PellanAdSDK::IDelegate*) override { Log::D("[AD] iOS call::[SetDelegate]"); }
    void ShowAd(AdType type, const std::string& source) override {
        Log::D("[AD] iOS call::[ShowAd]: {} {}", NameOf(type), source);
    }
    void ShowBanner(AdType type, const std::string& source) override {
        Log::D("[AD] iOS call::[ShowBanner]: {} {}", NameOf(type), source);
    }
    void HideBanner(AdType type, const std::string& source) override {
        Log::D("[AD] iOS call::[HideBanner]: {} {}", NameOf(type), source);
    }
    void ShowLazyBanner() override { Log::D("[AD] iOS call::[ShowLazyBanner]"); }
    // Replaces the base version without calling it, so a result ends in the log, and of the result
    // just its success flag.
    void OnPlayResult(const AdPlayResult& result) override {
        Log::D("[AD] iOS call::[OnPlayResult]: {}", result.success);
    }

private:
    friend SingletonClass;
    PellanAdSDKiOS() = default;
};

} // namespace PellanArt::iOS
