#pragma once

#include "platform/bridge/PersistentObject.h"

namespace PellanArt {

// Gives the publisher's static layer a place in the frame loop: it hosts the one-second tick, and passes on the
// engine's frame, pause and quit notices.
class SDKRuntime final : public Engine::Component {
public:
    static SDKRuntime& Create() { return CreatePersistent<SDKRuntime>("PellanSDK"); }

    Action onAwake;
    Action onUpdate;
    std::function<void(bool paused)> onPause;
    Action onQuit;
    Action onSecond;

private:
    void OnCreated() override { Engine::Call(onAwake); }
    void OnUpdate() override { Engine::Call(onUpdate); }
    void OnApplicationPause(bool paused) override { Engine::Call(onPause, paused); }
    void OnApplicationQuit() override { Engine::Call(onQuit); }
};

} // namespace PellanArt
