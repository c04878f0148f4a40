/*
 * Carries requests to two Java classes through the engine's bridge, one for analytics and one for
 * ads. Each wrapper's Install looks up its class and keeps the handle, and as long as there is
 * none, requests to the library are dropped without an error to the caller. Answers do not return
 * from these calls; they come in separately and reach the listener that SetDelegate stored.
 */
#include "platform/bridge/wrappers/AndroidWrappers.h"

#include "platform/bridge/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace PellanArt::Android {
namespace {

constexpr std::string_view SDK_CLASS = "com.vaskor.android.qwcore.QWSdk";
constexpr std::string_view AD_SDK_CLASS = "com.vaskor.android.qwcore.QWAdSdk";

// The library numbers the two ads that share the screen with the game.
int WindowKind(AdType type) {
    // One test is enough, because PellanAdSDK sends only Banner and Feeds this way.
    return type == AdType::Banner ? 0 : 1;
}

} // namespace

void PellanSDKAndroid::SetDelegate(PellanSDK::IDelegate* callback) {
    mCallback = callback;
    // Null takes the listener away, and nobody is left to answer.
    if (!callback)
        return;
    // Tells how the install stands at this moment and does not repeat it later, so Install has to
    // run before a listener is set.
    if (installed)
        callback->OnSdkInstallSuccess("");
    else
        callback->OnSdkInstallError("Can't find SDK JavaClass");
}

void PellanSDKAndroid::Install() {
    // Only a successful lookup sets the flag, so a call after a failed one tries again.
    if (installed)
        return;
    library = Engine::Bridge::FindClass(SDK_CLASS);
    installed = library != nullptr;
    Log::D("[Android]:: installed.");
}

void PellanSDKAndroid::SetDebug(bool isDebug) {
    Log::D("[Android]::Debug Mode: {}", isDebug);
    isDebugMode = isDebug;
}

void PellanSDKAndroid::TraceEvent(const std::string& eventName, const std::string& jsonData) {
    Log::D("[Android]::Trace Event: {} Data:{}", eventName, jsonData);
    // Empty means no text at all. An event without fields comes from PellanSDK as "{}" and so
    // still takes the form with two arguments.
    if (jsonData.empty())
        Call("onEvent", {eventName});
    else
        Call("onEvent", {eventName, jsonData});
}

void PellanSDKAndroid::ReportLevel(int level) {
    Log::D("[Android]::ReportLevel: {}", level);
    Call("reportLevel", {level});
}

void PellanSDKAndroid::UmengEvent(const std::string& eventName, const std::string& jsonData) {
    // Unlike onEvent, this method is given its data argument every time, with an empty object
    // standing in for an empty text.
    const std::string data = jsonData.empty() ? "{}" : jsonData;
    Log::D("[Android]::UmengEvent: [{}]: {}", eventName, data);
    Call("onUMEvent", {eventName, data});
}

void PellanSDKAndroid::OnGetCallback(std::string_view jsonData) {
    if (mCallback)
        mCallback->OnSdkCallback(jsonData);
}

void PellanSDKAndroid::Call(std::string_view method, const Engine::Bridge::Arguments& arguments) const {
    // The null test lives here, so the methods above can log and call without checking for the
    // library themselves.
    if (library)
        library->Call(method, arguments);
}

void PellanAdSDKAndroid::Install() {
    if (installed)
        return;
    Log::D("--- Android call::[Install]");
    library = Engine::Bridge::FindClass(AD_SDK_CLASS);
    installed = library != nullptr;
    if (installed)
        Log::D("--- Android::[Install]: found {}", AD_SDK_CLASS);
    else
        Log::E("--- Android::[Install]: the handle to {} is missing", AD_SDK_CLASS);
}

void PellanAdSDKAndroid::SetDelegate(PellanAdSDK::IDelegate* callback) {
    Log::D("--- Android call::[SetDelegate] : {}", fmt::ptr(callback));
    mCallback = callback;
}

void PellanAdSDKAndroid::ShowAd(AdType type, const std::string& source) {
    Log::D("--- Android call::[ShowAd]: {} source:{}", NameOf(type), source);
    // The flag is true only when the handle is not null, which is what makes the call below valid.
    // The same holds for the banner methods.
    if (!installed)
        return;
    // The placement goes out under two names, and "ad_id" is the one that OnAdCallback reads back
    // as the source. A reward video for "hint" is sent as
    // {"ad_id":"hint","ad_source":"hint","ad_type":"reward_video"}.
    const nlohmann::ordered_json request{
        {"ad_id", source}, {"ad_source", source}, {"ad_type", PellanAdSDK::ADTypeToKey(type)}};
    library->Call("showAd", {request.dump()});
}

void PellanAdSDKAndroid::ShowBanner(AdType type, const std::string& source) {
    if (!installed)
        return;
    Log::D("--- Android::[ShowBanner]: {} : {}", NameOf(type), source);
    library->Call("onGameWindowShow", {source, WindowKind(type)});
}

void PellanAdSDKAndroid::HideBanner(AdType type, const std::string& source) {
    if (!installed)
        return;
    Log::D("--- Android::[HideBanner]: {} : {}", NameOf(type), source);
    library->Call("onGameWindowClose", {source, WindowKind(type)});
}

void PellanAdSDKAndroid::ShowLazyBanner() {
    if (!installed || isLazyBannerOn)
        return;
    // Set only after the install test, so a call that comes too early does not use up the single
    // request.
    isLazyBannerOn = true;
    Log::D("--- Android::[ShowLazyBanner]");
    library->Call("onGameLoadOver");
}

} // namespace PellanArt::Android
