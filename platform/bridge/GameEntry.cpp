/*
 * Starts the parts of the publisher's layer in order from one persistent object, which also
 * listens to the library and logs what it says.
 */
#include "platform/bridge/GameEntry.h"

#include "platform/bridge/DebugEntry.h"
#include "platform/bridge/Log.h"
#include "platform/bridge/PersistentObject.h"
#include "platform/content/TutoManager.h"
#include "platform/trace/RunningTime.h"

namespace PellanArt {

void GameEntry::Init() {
    if (instance)
        return;
    instance = Create();
    PellanSDK::Init();
    TutoManager::Init();
    DebugEntry::Init();
    Vendor::OnAppStart();
}

GameEntry& GameEntry::Create() {
    return CreatePersistent<GameEntry>("GameEntry");
}

bool GameEntry::Delay(float time, Action callback) {
    if (!instance)
        instance = Create();
    // The lambda holds its own copy of the callback, because the parameter is gone when the wait
    // ends.
    return instance->CallAfter(time, [callback] { Engine::Call(callback); }).IsRunning();
}

void GameEntry::OnSdkInstallSuccess(std::string_view config) {
    Log::D("[SDK]:OnSdkInstallSuccess: {}", config);
}

void GameEntry::OnSdkInstallError(std::string_view error) {
    Log::D("[SDK]:OnSdkInstallError: {}", error);
}

void GameEntry::OnSdkCallback(std::string_view jsonData) {
    Log::D("[SDK]:OnSdkCallback: {}", jsonData);
}

void GameEntry::OnStarted() {
    // SetDelegate answers from inside this call, with OnSdkInstallSuccess or OnSdkInstallError,
    // depending on whether the library has been found by then.
    PellanSDK::SetDelegate(this);
}

} // namespace PellanArt
