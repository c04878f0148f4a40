#pragma once

#include "engine/host/Bridge.h"
#include "foundation/singleton/SingletonClass.h"
#include "platform/bridge/wrappers/BaseWrappers.h"

// The wrappers that the game runs on. They call the library's two classes by name, through the engine's bridge; on a
// phone without those classes they call nothing.
namespace PellanArt::Android {

class PellanSDKAndroid final : public Abstract::BaseSdkWrapper, public Tarnex::SingletonClass<PellanSDKAndroid> {
public:
    // Tells the new listener at once whether the library is there.
    void SetDelegate(PellanSDK::IDelegate* callback) override;
    void Install() override;
    void SetDebug(bool isDebug) override;
    void TraceEvent(const std::string& eventName, const std::string& jsonData) override;
    void ReportLevel(int level) override;
    void UmengEvent(const std::string& eventName, const std::string& jsonData) override;

    void OnGetCallback(std::string_view jsonData);

private:
    friend SingletonClass;
    PellanSDKAndroid() = default;

    void Call(std::string_view method, const Engine::Bridge::Arguments& arguments) const;

    Engine::Bridge::ObjectPtr library;
};

class PellanAdSDKAndroid final : public Abstract::BaseAdSDKWrapper, public Tarnex::SingletonClass<PellanAdSDKAndroid> {
public:
    void Install() override;
    void SetDelegate(PellanAdSDK::IDelegate* callback) override;
    void ShowAd(AdType type, const std::string& source) override;
    void ShowBanner(AdType type, const std::string& source) override;
    void HideBanner(AdType type, const std::string& source) override;
    void ShowLazyBanner() override;

private:
    friend SingletonClass;
    PellanAdSDKAndroid() = default;

    Engine::Bridge::ObjectPtr library;
};

} // namespace PellanArt::Android
