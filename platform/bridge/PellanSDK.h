#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/SceneObject.h"
#include "platform/bridge/Relay.h"
#include "platform/bridge/TraceData.h"

namespace PellanArt::Abstract {
class BaseSdkWrapper;
}

// The analytics side of the publisher's library, with the layer's one-second tick and its time stamps.
namespace PellanArt::PellanSDK {

class IDelegate {
public:
    virtual void OnSdkInstallSuccess(std::string_view config) = 0;
    virtual void OnSdkInstallError(std::string_view error) = 0;
    virtual void OnSdkCallback(std::string_view jsonData) = 0;

protected:
    ~IDelegate() = default;
};

inline constexpr std::string_view VERSION = "0.9.0.5";
inline constexpr float SECOND_INTERVAL = 1;

inline Relay<> OnAwake;
inline Relay<> OnUpdate;
inline Relay<bool> OnPause;
inline Relay<> OnQuit;
// Once a second of game time.
inline Relay<> OnSecond;

// Makes the object that receives the library's answers, starts the tick and installs both wrappers.
void Init();
// The listener must live as long as the game runs.
void SetDelegate(IDelegate* callback);
void SetADCallback(std::function<void(std::string_view jsonData)> callback);
// Takes the answers that are not about ads.
void OnSDKCallback(std::string_view jsonData);

Abstract::BaseSdkWrapper& Wrapper();
bool IsDebug();

// The object that hosts the tick; null before Init.
Engine::SceneObject* RuntimeObject();
template <class T>
T& Attach() {
    return Engine::Handle<Engine::SceneObject>(RuntimeObject())->Add<T>();
}

// Sends the event twice: first with each value in its own type, then with every value as a text.
void TraceEvent(std::string_view eventName, const TraceData& dataDict = {});
// The typed half alone.
void TraceUmengEvent(std::string_view eventName, const TraceData& dataDict = {});
// A member without a value becomes the empty text.
TraceData CopyStringDict(const TraceData& dataDict);
void ReportLevel(int level);

// Stamps are whole seconds of the local clock, good only for comparing with one another.
int DateToTimeStamp(Engine::DateTime date);
Engine::DateTime TimeStampToDate(int seconds);
int TimeStampNow();
int TimeStampSinceAppStart();
// Never negative, even when the clock has been set back.
int GetRunningSeconds(int startStamp = TimeStampSinceAppStart());
int GetRunningSeconds(Engine::DateTime date);

} // namespace PellanArt::PellanSDK
