#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

// A developer's read-out of the device's time beside the trusted time. It starts hidden.
// Fields: lblLocal, lblServer.
class NTPTimeTest final : public Engine::Component {
private:
    void DeclareFields(Engine::Fields& fields) override;
    void OnCreated() override { Hide(); }
    void OnUpdate() override;

    Engine::Handle<Engine::Label> lblLocal;
    Engine::Handle<Engine::Label> lblServer;
};
