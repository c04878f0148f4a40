#pragma once

#include "engine/scene/Component.h"
#include "platform/bridge/PellanSDK.h"

namespace PellanArt {

// Where the publisher's layer starts: its library, the tutorial bookkeeping, the debug overlay and the meters.
class GameEntry final : public Engine::Component, public PellanSDK::IDelegate {
public:
    // Only the first call of a process does anything.
    static void Init();
    // Null before Init.
    static GameEntry* Inst() { return instance.Get(); }
    static GameEntry& Create();

    // Runs `callback` after that much game time, whichever scene is loaded by then. True when the wait has begun.
    static bool Delay(float time, Action callback);

    void OnSdkInstallSuccess(std::string_view config) override;
    void OnSdkInstallError(std::string_view error) override;
    void OnSdkCallback(std::string_view jsonData) override;

private:
    void OnStarted() override;

    static inline Engine::Handle<GameEntry> instance;
};

} // namespace PellanArt
