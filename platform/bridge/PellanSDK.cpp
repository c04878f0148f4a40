/*
 * Runs the analytics side of the layer. Init makes the object that receives answers, starts the
 * runtime that feeds the relays, and installs the wrappers. Events are written as JSON and leave
 * through Wrapper, while the time functions count whole seconds from a local epoch, with the stamp
 * taken in StartRuntime as their default start.
 */
#include "platform/bridge/PellanSDK.h"

#include "platform/bridge/Log.h"
#include "platform/bridge/QWSDKObject.h"
#include "platform/bridge/SDKRuntime.h"
#include "platform/bridge/wrappers/AndroidWrappers.h"

#include <nlohmann/json.hpp>

namespace PellanArt::PellanSDK {
namespace {

Engine::Handle<QWSDKObject> callbackObject;
Engine::Handle<SDKRuntime> runtime;
int startStamp = 0;

// Raises before it waits, so the first tick does not come a second late.
Engine::Routine SecondEvent() {
    while (true) {
        OnSecond.Raise();
        co_await Engine::Seconds(SECOND_INTERVAL);
    }
}

void StartRuntime() {
    // A second living runtime would raise OnUpdate and OnSecond twice as often, and would move the
    // start stamp.
    if (runtime)
        return;
    runtime = SDKRuntime::Create();
    runtime->StartRoutine(SecondEvent());
    runtime->onQuit = [] { OnQuit.Raise(); };
    runtime->onUpdate = [] { OnUpdate.Raise(); };
    runtime->onSecond = [] { OnSecond.Raise(); };
    runtime->onPause = [](bool paused) { OnPause.Raise(paused); };
    startStamp = TimeStampNow();
}

// The ordered object keeps the fields in the order of TraceData, where the plain json type would
// sort them by key. A level of 3 and a tag without a value give {"level":3,"tag":null}.
std::string ToJson(const TraceData& data) {
    auto object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : data) {
        if (const int* number = std::get_if<int>(&value))
            object[key] = *number;
        else if (const std::string* text = std::get_if<std::string>(&value))
            object[key] = *text;
        else
            object[key] = nullptr;
    }
    return object.dump();
}

// Both conversions share this epoch, so TimeStampToDate undoes DateToTimeStamp except for the
// fraction: 12.9 seconds after it becomes stamp 12.
Engine::DateTime LocalEpoch() {
    return Engine::DateTime::UnixEpoch().ToLocalTime();
}

} // namespace

void Init() {
    // Has to come first: PellanAdSDK::Init, at the end, calls SetADCallback, which stores its
    // handler in this object.
    callbackObject = QWSDKObject::Create();
    callbackObject->onSDKCallback = OnSDKCallback;
    Log::D("--- callbackObject: {}", callbackObject->Object().Name());
    StartRuntime();
    Wrapper().Install();
    PellanAdSDK::Init();
}

void SetDelegate(IDelegate* callback) {
    Wrapper().SetDelegate(callback);
}

void SetADCallback(std::function<void(std::string_view)> callback) {
    callbackObject->onAdCallback = std::move(callback);
}

void OnSDKCallback(std::string_view jsonData) {
    Log::D("--[SDK] get callback: {}", jsonData);
}

Abstract::BaseSdkWrapper& Wrapper() {
    return Android::PellanSDKAndroid::instance();
}

bool IsDebug() {
    return Wrapper().IsDebug();
}

Engine::SceneObject* RuntimeObject() {
    return runtime ? &runtime->Object() : nullptr;
}

void TraceEvent(std::string_view eventName, const TraceData& dataDict) {
    TraceUmengEvent(eventName, dataDict);
    // The same data again, now as texts: a level that went out above as 3 is "3" here.
    Wrapper().TraceEvent(std::string(eventName), ToJson(CopyStringDict(dataDict)));
}

void TraceUmengEvent(std::string_view eventName, const TraceData& dataDict) {
    Wrapper().UmengEvent(std::string(eventName), ToJson(dataDict));
}

TraceData CopyStringDict(const TraceData& dataDict) {
    // Works on a copy, so the caller's data keep their types.
    TraceData texts = dataDict;
    for (TraceField& field : texts) {
        if (const int* number = std::get_if<int>(&field.value))
            field.value = std::to_string(*number);
        else if (std::holds_alternative<std::monostate>(field.value))
            field.value = std::string();
    }
    return texts;
}

void ReportLevel(int level) {
    Log::D("---[SDK] ReportLevel: {}", level);
    Wrapper().ReportLevel(level);
}

int DateToTimeStamp(Engine::DateTime date) {
    return static_cast<int>((date - LocalEpoch()) / std::chrono::seconds(1));
}

Engine::DateTime TimeStampToDate(int seconds) {
    return LocalEpoch() + std::chrono::seconds(seconds);
}

int TimeStampNow() {
    return DateToTimeStamp(Engine::DateTime::Now());
}

int TimeStampSinceAppStart() {
    return startStamp;
}

int GetRunningSeconds(int since) {
    // Subtracts in 64 bits, because two stamps far apart could overflow an int. If the clock says
    // 100 and the start was 160, the difference of -60 becomes 0.
    return static_cast<int>(std::max<std::int64_t>(0, std::int64_t{TimeStampNow()} - since));
}

int GetRunningSeconds(Engine::DateTime date) {
    return GetRunningSeconds(DateToTimeStamp(date));
}

} // namespace PellanArt::PellanSDK
